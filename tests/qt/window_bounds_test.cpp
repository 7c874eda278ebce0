// The bounds a user's windows keep: a window shown by a form stays in front of it, and the
// file dialogs keep to drive C:.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStyledItemDelegate>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "host/drive.h"
#include "host/path.h"
#include "qt_suite.h"
#include "ui/dialogs.h"
#include "ui/application.h"

namespace {

bool runUntil(const std::function<bool()>& done) {
  QDeadlineTimer deadline(10000);
  while (!done() && !deadline.hasExpired())
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  return done();
}

QWindow* handleOf(ui::Form& f) {
  backend().flush();
  QWidget* w = backend().windowOf(f);
  return w ? w->windowHandle() : nullptr;
}

// Whether the window manager keeps `w` in front of `parent`: X11 names the transient parent of
// a dialog or tool window alone.
bool keptAbove(QWindow* w, QWindow* parent) {
  return w && parent && w->transientParent() == parent &&
         (w->type() == Qt::Dialog || w->type() == Qt::Tool);
}

// The main menu comes over the maximised start form, a window shown from the menu over the
// menu, and a modal form over its owner; when the menu closes, the window it showed stays over
// the start form, and so does a window shown by a form as it closes.
TEST(WindowStacking, AWindowShownByAFormStaysInFrontOfIt) {
  QtSuite suite;
  suite.drive().makeFolder("C:\\KVT");
  ui::Form& start = *ui::forms().find("flashform");
  start.Show();
  ASSERT_TRUE(runUntil([&] { return ui::app().activeForm() == &start; }));
  ASSERT_TRUE(backend().windowOf(start)->isMaximized());
  ui::forms().show("mainfrm", ui::vbModeless);
  ui::Form& menu = *ui::forms().find("mainfrm");
  EXPECT_TRUE(keptAbove(handleOf(menu), handleOf(start)));

  ASSERT_TRUE(runUntil([&] { return ui::app().activeForm() == &menu; }));
  ui::forms().show("ROTATIONFRM", ui::vbModeless);
  ui::Form& shown = *ui::forms().find("ROTATIONFRM");
  EXPECT_TRUE(keptAbove(handleOf(shown), handleOf(menu)));
  // The start form, the first window, stands on its own.
  EXPECT_EQ(handleOf(start)->transientParent(), nullptr);
  EXPECT_EQ(handleOf(start)->type(), Qt::Window);

  bool modalAbove = false;
  QTimer::singleShot(0, [&] {
    ui::Form& modal = *ui::forms().find("explianationfrm");
    modalAbove = keptAbove(handleOf(modal), handleOf(shown));
    modal.Unload();
  });
  ui::forms().show("explianationfrm", ui::vbModal, &shown);
  EXPECT_TRUE(modalAbove);

  // The menu closes: what it showed stays in front of the start form.
  menu.Unload();
  EXPECT_TRUE(keptAbove(handleOf(shown), handleOf(start)));

  // A form that shows another as it closes (a page bringing the menu back): the new window is
  // kept in front of the window that the closing form was kept in front of.
  ui::app().setActiveForm(&shown);
  shown.Hide();
  ui::forms().show("LOADPREVIEWFRM", ui::vbModeless);
  ui::Form& next = *ui::forms().find("LOADPREVIEWFRM");
  EXPECT_TRUE(keptAbove(handleOf(next), handleOf(start)));
  next.Unload();
  // ... and when it has gone already, in front of the one window that stands on its own.
  ui::app().setActiveForm(&next);
  ui::forms().show("mainfrm", ui::vbModeless);
  EXPECT_TRUE(keptAbove(handleOf(*ui::forms().find("mainfrm")), handleOf(start)));
  ui::forms().find("mainfrm")->Unload();

  // Shown again with nobody in front, the window stands on its own.
  start.Hide();
  ui::app().setActiveForm(nullptr);
  shown.Show();
  EXPECT_EQ(handleOf(shown)->transientParent(), nullptr);
  EXPECT_EQ(handleOf(shown)->type(), Qt::Window);
}

// Runs `inside` on the file dialog once it is on show; the dialog's answer is returned.
std::optional<ui::FileDialogResult> withDialog(const ui::FileDialogRequest& r,
                                               std::function<void(QFileDialog&)> inside) {
  QTimer timer;
  bool ran = false;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (ran || !dlg || !dlg->isVisible()) return;
    ran = true;
    inside(*dlg);
  });
  timer.start(10);
  return backend().fileDialog(r);
}

QString lookIn(QFileDialog& d) {
  auto* label = d.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  return label ? label->text() : QString();
}

// Types `text` into the name box and presses the dialog's accept button.
void typeAndAccept(QFileDialog& d, const QString& text) {
  auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  name->setText(text);
  auto* buttons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(buttons, nullptr);
  QPushButton* ok = buttons->button(d.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                : QDialogButtonBox::Open);
  ASSERT_NE(ok, nullptr);
  ok->click();
}

// The text a view's delegate draws for an item.
QString shownText(QAbstractItemView& view, const QModelIndex& index) {
  struct Probe : QStyledItemDelegate {
    static QString text(QStyledItemDelegate& d, const QModelIndex& i) {
      QStyleOptionViewItem o;
      (d.*(&Probe::initStyleOption))(&o, i);
      return o.text;
    }
  };
  auto* delegate = qobject_cast<QStyledItemDelegate*>(view.itemDelegateForIndex(index));
  return delegate ? Probe::text(*delegate, index) : QString();
}

QString real(const std::string& programPath) {
  return QString::fromStdString(host::realPath(programPath)->string());
}

// The side bar holds the drive's folders alone, the folder is named as a C:\ path and the
// machine's path is out of sight; a step to a folder outside the drive comes back to it.
TEST(FileDialogBounds, TheDialogShowsTheDriveAlone) {
  QtSuite suite;
  suite.drive().makeFolder("C:\\KVT\\QUBREN");
  const QString root = QString::fromStdString(host::Drive::root().string());
  ui::FileDialogRequest r;
  r.initDir = "C:\\KVT\\QUBREN";
  r.filter = "Data (*.DAT)|*.DAT";
  std::vector<QString> seen;
  auto answer = withDialog(r, [&](QFileDialog& d) {
    for (const QUrl& u : d.sidebarUrls()) {
      EXPECT_TRUE(u.toLocalFile().startsWith(root)) << u.toLocalFile().toStdString();
    }
    EXPECT_FALSE(d.sidebarUrls().isEmpty());
    // Named as the suite names them, not by the machine's name of the drive's folder.
    auto* bar = d.findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(bar, nullptr);
    QStringList names;
    for (int row = 0; row < bar->model()->rowCount(); ++row)
      names.push_back(shownText(*bar, bar->model()->index(row, 0)));
    EXPECT_EQ(names.join(QLatin1Char('|')).toStdString(), "C:\\|C:\\KVT");
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->completer(), nullptr);
    seen.push_back(lookIn(d));
    auto* combo = d.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    EXPECT_TRUE(!combo || !combo->isVisible());
    // To the drive's top, to a folder of the machine, and to one typed into the name box.
    auto settle = [] {
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
    };
    d.setDirectory(real("C:\\"));
    settle();
    seen.push_back(lookIn(d));
    d.setDirectory(QStringLiteral("/"));
    settle();
    seen.push_back(d.directory().absolutePath());
    typeAndAccept(d, QStringLiteral("/usr"));
    settle();
    seen.push_back(d.directory().absolutePath());
    seen.push_back(lookIn(d));
    // A folder typed as a program path opens.
    typeAndAccept(d, QStringLiteral("C:\\KVT\\QUBREN"));
    settle();
    seen.push_back(lookIn(d));
    d.reject();
  });
  EXPECT_FALSE(answer.has_value());
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0].toStdString(), "Look in:  C:\\KVT\\QUBREN");
  EXPECT_EQ(seen[1].toStdString(), "Look in:  C:\\");
  EXPECT_EQ(seen[2], root);
  EXPECT_EQ(seen[3], root);
  EXPECT_EQ(seen[4].toStdString(), "Look in:  C:\\");
  EXPECT_EQ(seen[5].toStdString(), "Look in:  C:\\KVT\\QUBREN");
}

// What the dialog names shows whole: the side bar's folders and, in the detailed list, each
// file's size, type and date, not cut short to "C:\KV", "181...tes" or "29 Dec...:47:04".
TEST(FileDialogBounds, TheFoldersAndTheFilesDetailsShowWhole) {
  QtSuite suite;
  suite.drive().makeFolder("C:\\KVT\\QUBREN");
  suite.drive().write("C:\\KVT\\QUBREN\\frame.CCC", std::string(181, 'x'));
  ui::FileDialogRequest r;
  r.kind = ui::FileDialogKind::Save;
  r.initDir = "C:\\KVT\\QUBREN";
  r.filter = "*.CCC (*.CCC)|*.CCC";
  withDialog(r, [&](QFileDialog& d) {
    auto* bar = d.findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_GE(bar->viewport()->width(), bar->sizeHintForColumn(0)) << "the side bar cuts its names";
    auto* tree = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(tree, nullptr);
    QAbstractItemView& list = *tree;  // its widths wanted, which the tree keeps to itself
    d.setViewMode(QFileDialog::Detail);
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(runUntil([&] { return model->rowCount(tree->rootIndex()) > 0; }));
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QHeaderView* header = tree->header();
    for (int column = 1; column < header->count(); ++column) {
      if (header->isSectionHidden(column)) continue;
      SCOPED_TRACE(model->headerData(column, Qt::Horizontal).toString().toStdString());
      EXPECT_GE(header->sectionSize(column), list.sizeHintForColumn(column));
      EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
    }
    // The name keeps a fair part of the list.
    EXPECT_GE(header->sectionSize(0), list.sizeHintForColumn(0));
    d.reject();
  });
}

// A file typed as its C:\ path comes back as that path. One on another drive is refused in the
// dialog; a file of the machine outside the drive is refused once chosen, and the dialog asks again.
TEST(FileDialogBounds, AChoiceOutsideTheDriveIsRefused) {
  QtSuite suite;
  suite.drive().makeFolder("C:\\KVT");
  suite.drive().write("C:\\KVT\\FRAME.DAT", "1\r\n");
  ui::FileDialogRequest r;
  r.kind = ui::FileDialogKind::Save;
  r.initDir = "C:\\KVT";
  std::vector<std::string> messages;
  QTimer boxes;
  QObject::connect(&boxes, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      messages.push_back(box->text().toStdString());
      box->button(QMessageBox::Ok)->click();
    }
  });
  boxes.start(10);
  int shown = 0;
  QTimer dialogs;
  QObject::connect(&dialogs, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible() || d->property("seen").toBool()) return;
    d->setProperty("seen", true);
    if (++shown == 1) {
      // Another drive is refused in the dialog; a file of the machine once it is chosen.
      typeAndAccept(*d, QStringLiteral("D:\\FRAME.DAT"));
      EXPECT_TRUE(d->isVisible());
      typeAndAccept(*d, QStringLiteral("/tmp/outside.DAT"));
    } else {
      typeAndAccept(*d, QStringLiteral("C:\\KVT\\FRAME2.DAT"));
    }
  });
  dialogs.start(10);
  auto answer = backend().fileDialog(r);
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Please choose a file on drive C:\\.\n\nD:\\FRAME.DAT is not on it.");
  EXPECT_EQ(messages[1], "Please choose a file on drive C:\\.\n\n/tmp/outside.DAT is not on it.");
  ASSERT_TRUE(answer.has_value());
  ASSERT_EQ(answer->paths.size(), 1u);
  EXPECT_EQ(answer->paths[0], "C:\\KVT\\FRAME2.DAT");
}

}  // namespace
