// Message box, input box and the common dialogs in Qt's own dialogs. Paths go in and out as
// program paths on drive C:.
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QHelpEvent>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QLineEdit>
#include <QUrl>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <filesystem>

#include "host/drive.h"
#include "host/path.h"
#include "ui/qt/internal.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/widgets.h"

namespace ui::qt {

namespace {
struct MsgButton {
  QMessageBox::StandardButton qt;
  int result;
};

std::vector<MsgButton> buttonsOf(int style) {
  switch (style) {
    case vbOKCancel:
      return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
      return {{QMessageBox::Abort, vbAbort},
              {QMessageBox::Retry, vbRetry},
              {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
      return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo:
      return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel:
      return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default:
      return {{QMessageBox::Ok, vbOK}};
  }
}

QString realText(const std::filesystem::path& p) {
  return QString::fromStdString(p.string());
}

// The real folder a dialog opens in: the initial folder, else the folder of the initial name,
// else the current folder of the drive.
QString startFolder(const FileDialogRequest& r) {
  if (!r.initDir.empty())
    if (auto real = host::realPath(r.initDir)) return realText(*real);
  auto slash = r.fileName.find_last_of("\\/");
  if (slash != std::string::npos)
    if (auto real = host::realPath(r.fileName.substr(0, slash + 1))) return realText(*real);
  if (auto real = host::realPath(host::CurDir())) return realText(*real);
  return realText(host::Drive::root());
}
// Files of the suite live on its drive C:.
void refuseOffDrive(QWidget* parent, const QString& what) {
  QMessageBox::information(parent, qs(app().info().title),
                           QStringLiteral("Please choose a file on drive C:\\.\n\n%1 is not on it.")
                               .arg(what));
}

// The side bar names the drive's folders as the suite does (C:\, C:\KVT), row by row, where
// the dialog would give the machine's names and paths.
class DriveFolderNames : public QStyledItemDelegate {
 public:
  DriveFolderNames(QStringList names, QObject* parent)
      : QStyledItemDelegate(parent), names_(std::move(names)) {}

  QString nameOf(const QModelIndex& index) const {
    return index.row() < names_.size() ? names_[index.row()] : QString();
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (QString name = nameOf(index); !name.isEmpty()) option->text = name;
  }
  bool helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (QString name = nameOf(index); e->type() == QEvent::ToolTip && !name.isEmpty()) {
      QToolTip::showText(e->globalPos(), name, view);
      return true;
    }
    return QStyledItemDelegate::helpEvent(e, view, option, index);
  }

 private:
  QStringList names_;
};

// The suite's files live on its drive C:, a folder of this machine: the dialog shows that
// drive alone. Its side bar holds C:\ and the working folder, the folder it shows is named as a
// C:\ path, and a step outside the drive, however it is taken (the side bar, the parent button,
// a folder typed into the name box), comes back to the drive's top.
void keepWithinDrive(QFileDialog& dlg) {
  const std::filesystem::path root = host::Drive::root();
  QList<QUrl> side{QUrl::fromLocalFile(realText(root))};
  QStringList names{QStringLiteral("C:\\")};
  if (auto work = host::realPath("C:\\KVT")) {
    side.push_back(QUrl::fromLocalFile(realText(*work)));
    names.push_back(QStringLiteral("C:\\KVT"));
  }
  dlg.setSidebarUrls(side);
  if (auto* bar = dlg.findChild<QListView*>(QStringLiteral("sidebar")))
    bar->setItemDelegate(new DriveFolderNames(names, bar));
  dlg.setHistory({});
  // The name box would complete a name typed from / among the machine's folders.
  if (auto* edit = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) edit->setCompleter(nullptr);
  // The machine's path of the folder stays out of sight: the label names it on drive C:.
  if (auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("lookInCombo"))) combo->hide();
  auto name = [&dlg](const QString& dir) {
    std::error_code ec;
    auto program = host::programPath(std::filesystem::weakly_canonical(dir.toStdString(), ec));
    dlg.setLabelText(QFileDialog::LookIn,
                     QStringLiteral("Look in:  ") + qs(program ? *program : std::string("C:\\")));
    return program.has_value();
  };
  // Every change of folder passes through the dialog's model; the way back is queued, out of
  // the dialog's own change.
  if (auto* model = dlg.findChild<QFileSystemModel*>())
    QObject::connect(
        model, &QFileSystemModel::rootPathChanged, &dlg,
        [&dlg, name, root] {
          if (!name(dlg.directory().absolutePath())) dlg.setDirectory(realText(root));
        },
        Qt::QueuedConnection);
  if (!name(dlg.directory().absolutePath())) dlg.setDirectory(realText(root));
}

// The dialog's own widths cut the side bar's "C:\KVT" and the files' size, type and date short
// ("181...tes"): the side bar keeps the width of its longest name, the details columns follow
// their contents, the name takes the rest, and the dialog is wide enough for them all.
void showDetailsWhole(QFileDialog& dlg) {
  if (auto* bar = dlg.findChild<QListView*>(QStringLiteral("sidebar"))) {
    QAbstractItemView& names = *bar;
    bar->setMinimumWidth(names.sizeHintForColumn(0) + 2 * bar->frameWidth() +
                         bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  }
  if (auto* tree = dlg.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  int width = 820;
  if (QScreen* screen = dlg.screen()) width = std::min(width, screen->availableGeometry().width());
  if (dlg.width() < width) dlg.resize(width, dlg.height());
}

// A name typed as a program path (C:\KVT\FRAME.DAT, or KVT\FRAME.DAT below the folder shown) is
// the file it names on the drive; a folder so typed is opened. A path that cannot be on the drive
// (another drive, a folder that does not exist) is refused with a message.
class DriveFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const std::string typed = edit ? ls(edit->text().trimmed()) : std::string();
    const bool absolute = (typed.size() >= 2 && typed[1] == ':') || typed.starts_with('\\');
    if (!absolute && typed.find('\\') == std::string::npos) return QFileDialog::accept();
    std::string program = typed;
    if (!absolute) {
      std::error_code ec;
      auto here = host::programPath(std::filesystem::weakly_canonical(
          directory().absolutePath().toStdString(), ec));
      program = here.value_or("C:\\");
      if (!program.ends_with('\\')) program += '\\';
      program += typed;
    }
    std::optional<std::filesystem::path> real;
    try {
      host::Located at = host::locate(program);
      if (at.presence != host::Presence::FolderMissing) real = at.real;
    } catch (...) {
    }
    if (!real) {
      refuseOffDrive(this, qs(typed));
      return;
    }
    if (std::filesystem::is_directory(*real)) {
      setDirectory(realText(*real));
      edit->clear();
      return;
    }
    edit->setText(realText(*real));
    QFileDialog::accept();
  }
};
// A dialog comes in front of the window it is kept in front of and takes the focus as it opens,
// whichever window (of the suite or another program) was active before.
class InFrontOnShow : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      QTimer::singleShot(0, w, [w] {
        w->raise();
        w->activateWindow();
      });
    }
    return false;
  }
};

void comeInFront(QWidget& dialog) { dialog.installEventFilter(new InFrontOnShow(&dialog)); }
}  // namespace

int Backend::msgBox(const MsgBoxRequest& r) {
  impl_->beforeNestedLoop();
  QMessageBox box(impl_->dialogParent());
  box.setWindowTitle(qs(r.title));
  box.setTextFormat(Qt::PlainText);
  box.setText(toQtLines(r.prompt));
  switch (r.buttons & 0x70) {
    case vbCritical:
      box.setIcon(QMessageBox::Critical);
      break;
    case vbQuestion:
      box.setIcon(QMessageBox::Question);
      break;
    case vbExclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case vbInformation:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  std::vector<MsgButton> buttons = buttonsOf(r.buttons & 7);
  for (const auto& b : buttons) box.addButton(b.qt);
  size_t def = static_cast<size_t>((r.buttons & 0x300) >> 8);
  box.setDefaultButton(buttons[def < buttons.size() ? def : 0].qt);
  // Escape and the close box answer Cancel where there is one, else OK or No.
  for (auto want : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
    if (QAbstractButton* b = box.button(want)) {
      box.setEscapeButton(b);
      break;
    }
  frameDialog(box);
  // A system-modal box stays above every window, another program's too (an engine that opens a
  // window of its own just as the box asks).
  if (r.buttons & vbSystemModal) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  comeInFront(box);
  box.exec();
  QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
  for (const auto& b : buttons)
    if (b.qt == clicked) return b.result;
  return buttons.size() > 1 ? buttons.back().result : vbOK;
}

std::optional<std::string> Backend::inputBox(const InputBoxRequest& r) {
  impl_->beforeNestedLoop();
  QInputDialog dlg(impl_->dialogParent());
  dlg.setWindowTitle(qs(r.title));
  dlg.setInputMode(QInputDialog::TextInput);
  dlg.setLabelText(toQtLines(r.prompt));
  dlg.setTextValue(qs(r.defaultText));
  frameDialog(dlg);
  comeInFront(dlg);
  if (r.xPos && r.yPos) dlg.move(px(*r.xPos), px(*r.yPos));
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return ls(dlg.textValue());
}

std::optional<FileDialogResult> Backend::fileDialog(const FileDialogRequest& r) {
  impl_->beforeNestedLoop();
  bool save = r.kind == FileDialogKind::Save;
  QStringList filters = qtNameFilters(r.filter);
  QString folder = startFolder(r);
  std::string name = r.fileName.substr(r.fileName.find_last_of("\\/") + 1);
  if (name.find_first_of("*?") != std::string::npos) name.clear();
  QString title =
      r.title.empty() ? (save ? QStringLiteral("Save As") : QStringLiteral("Open")) : qs(r.title);
  for (;;) {
    DriveFileDialog dlg(impl_->dialogParent(), title, folder);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
      dlg.setFileMode(QFileDialog::AnyFile);
    else if (r.flags & cdlOFNAllowMultiselect)
      dlg.setFileMode(QFileDialog::ExistingFiles);
    else if (r.flags & cdlOFNFileMustExist)
      dlg.setFileMode(QFileDialog::ExistingFile);
    else
      dlg.setFileMode(QFileDialog::AnyFile);
    // Replacing an existing file is asked by the forms layer after the dialog closes, the same
    // in every backend.
    if (save) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (!filters.isEmpty()) {
      dlg.setNameFilters(filters);
      int index = std::clamp(r.filterIndex, 1, static_cast<int>(filters.size())) - 1;
      dlg.selectNameFilter(filters[index]);
    }
    std::string ext = r.defaultExt;
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    if (!ext.empty()) dlg.setDefaultSuffix(qs(ext));
    if (!name.empty()) dlg.selectFile(qs(name));
    keepWithinDrive(dlg);
    showDetailsWhole(dlg);
    comeInFront(dlg);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;

    FileDialogResult result;
    QString outside;
    for (const QString& file : dlg.selectedFiles()) {
      // The drive holds any name, but the suite's names are the code page's: a letter outside
      // it comes back as '?', which the caller refuses with its reason.
      for (QChar ch : file)
        if (ch.unicode() > 0xFF) result.lostLetters = true;
      std::filesystem::path real(file.toStdString());
      auto program = host::programPath(real);
      if (!program) {
        std::error_code ec;
        program = host::programPath(std::filesystem::weakly_canonical(real, ec));
      }
      if (!program) {
        outside = file;
        break;
      }
      result.paths.push_back(*program);
    }
    if (!outside.isEmpty()) {
      refuseOffDrive(impl_->dialogParent(), outside);
      folder = realText(host::Drive::root());
      continue;
    }
    result.filterIndex = filters.isEmpty()
                             ? r.filterIndex
                             : static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1;
    if (result.filterIndex < 1) result.filterIndex = r.filterIndex;
    return result;
  }
}

std::optional<Color> Backend::colorDialog(const ColorDialogRequest& r) {
  impl_->beforeNestedLoop();
  QColor c = QColorDialog::getColor(qcolor(r.color), impl_->dialogParent(), QString(),
                                    QColorDialog::DontUseNativeDialog);
  if (!c.isValid()) return std::nullopt;
  return RGB(c.red(), c.green(), c.blue());
}

std::optional<FontDialogResult> Backend::fontDialog(const FontDialogRequest& r) {
  impl_->beforeNestedLoop();
  QFont initial = qfont(r.font);
  initial.setPointSizeF(r.font.size);
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, initial, impl_->dialogParent(), QString(),
                                      QFontDialog::DontUseNativeDialog);
  if (!ok) return std::nullopt;
  FontDialogResult result;
  result.font = fromQFont(chosen);
  result.weight = chosen.weight();  // Qt's weights are the platform's: 400 normal, 700 bold
  if (r.minSize > 0 && result.font.size < r.minSize) result.font.size = r.minSize;
  if (r.maxSize > 0 && result.font.size > r.maxSize) result.font.size = r.maxSize;
  result.color = r.color;
  return result;
}

std::optional<PrintDialogResult> Backend::printDialog(const PrintDialogRequest& r) {
  impl_->beforeNestedLoop();
  QPrinter printer;
  printer.setCopyCount(std::max(1, r.copies));
  applyPrinterSettings(printer, r.settings);
  QPrintDialog dlg(&printer, impl_->dialogParent());
  // Print-to-file can be switched off only where a real printer is left to print on.
  constexpr long kDisablePrintToFile = 0x80000;
  if ((r.flags & kDisablePrintToFile) && hasPrinter())
    dlg.setOption(QAbstractPrintDialog::PrintToFile, false);
  if (r.minPage > 0 || r.maxPage > 0) dlg.setMinMax(r.minPage, std::max(r.minPage, r.maxPage));
  if (r.fromPage > 0 || r.toPage > 0) {
    printer.setFromTo(r.fromPage, std::max(r.fromPage, r.toPage));
    dlg.setPrintRange(QAbstractPrintDialog::PageRange);
  }
  comeInFront(dlg);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  PrintDialogResult result;
  result.fromPage = printer.fromPage();
  result.toPage = printer.toPage();
  result.copies = printer.copyCount();
  result.selection = dlg.printRange() == QAbstractPrintDialog::Selection;
  result.pageRange = dlg.printRange() == QAbstractPrintDialog::PageRange;
  result.printerName = ls(printer.printerName());
  result.settings = printerSettingsOf(printer, r.settings);
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    result.outputFileName = printer.outputFileName().toStdString();
  return result;
}

bool Backend::pageSetupDialog() {
  impl_->beforeNestedLoop();
  static QPrinter printer;
  QPageSetupDialog dlg(&printer, impl_->dialogParent());
  comeInFront(dlg);
  return dlg.exec() == QDialog::Accepted;
}

}  // namespace ui::qt
