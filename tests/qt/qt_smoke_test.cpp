// The Qt backend in real (offscreen) windows: widgets mirror the controls, drawings reach the
// screen, the user's mouse and keys raise the events once, modal loops keep the timers going.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "../support/read_only_drive.h"
#include "host/temp_drive.h"
#include "qt_fixture.h"
#include "ui/application.h"
#include "ui/common_controls.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/printer.h"
#include "ui/qt/internal.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/render.h"
#include "ui/richtext.h"

namespace {

// A form with one control of each common kind, placed as a form table places them.
class SmokeForm : public ui::Form {
 public:
  SmokeForm() : Form("smokefrm") {
    setCaption("Smoke test");
    setClientSize(6000, 4500);
    setStartUpPosition(ui::StartUpPosition::Manual);
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setAutoRedraw(true);
    Label1.setBackColor(ui::vbYellow);
    Picture1.setAutoRedraw(true);
    Shape1.setFillStyle(0);
    Shape1.setFillColor(ui::vbBlue);
    StatusBar1.AddPanel({"msg", "Ready", ui::PanelStyle::Text, ui::PanelAutoSize::Spring});
    StatusBar1.AddPanel({"caps", "", ui::PanelStyle::Caps});
    TabStrip1.AddTab("Loads");
    TabStrip1.AddTab("Results");
    Command1.MouseDown = [this](int, int, float, float) { ++downs; };
    Command1.MouseUp = [this](int, int, float, float) { ++ups; };
    Command1.Click = [this] { ++clicks; };
    mnuSave.Click = [this] { ++saves; };
  }
  ui::Menu mnuFile{*this, "mnuFile", "&File"};
  ui::Menu mnuSave{*this, "mnuSave", "&Save", &mnuFile, "Ctrl+S"};
  ui::Menu mnuSep{*this, "mnuSep", "-", &mnuFile};
  ui::Menu mnuHidden{*this, "mnuHidden", "&Hidden", &mnuFile, "F3"};
  ui::Menu mnuUndo{*this, "mnuUndo", "&Undo", &mnuFile, "Ctrl+Z"};
  ui::Label Label1{*this, "Label1", {120, 120, 1800, 255}, "Name:"};
  ui::TextBox Text1{*this, "Text1", {2040, 120, 1800, 285}, "abc"};
  ui::CommandButton Command1{*this, "Command1", {4080, 120, 1200, 375}, "&OK"};
  ui::Frame Frame1{*this, "Frame1", {120, 600, 2400, 1200}, "Units"};
  ui::OptionButton Option1{*this, "Option1", {120, 240, 1800, 255}, "Metric", &Frame1};
  ui::OptionButton Option2{*this, "Option2", {120, 600, 1800, 255}, "Imperial", &Frame1};
  ui::PictureBox Picture1{*this, "Picture1", {2760, 600, 3000, 1500}};
  ui::Line Line1{*this, "Line1", 120, 2000, 5760, 2000};
  ui::Shape Shape1{*this, "Shape1", {120, 2200, 900, 600}, 0};
  ui::ComboBox Combo1{*this, "Combo1", {1200, 2200, 1800, 315}};
  ui::TabStrip TabStrip1{*this, "TabStrip1", {3120, 2200, 2640, 900}};
  ui::RichTextBox Rich1{*this, "Rich1", {3120, 3200, 2640, 900}};
  ui::StatusBar StatusBar1{*this, "StatusBar1", {}};
  ui::ControlArray<ui::TextBox> Cells{*this, "Cells"};
  ui::TextBox& Cell0 = Cells.add(0, ui::Place{120, 3300, 600, 285});
  int downs = 0, ups = 0, clicks = 0, saves = 0;

  void Form_Load() override {
    // Under the shape: the shape lies above the form's drawings.
    Box(0, 2100, 1500, 3000, ui::vbGreen, true);
    Picture1.Line(0, 300, 2000, 300, ui::vbRed);
    Combo1.AddItem("Dead load");
    Combo1.AddItem("Live load");
    Combo1.setListIndex(1);
    Option2.setValue(true);
    mnuHidden.setVisible(false);
  }
};

// Hidden controls under and over visible ones, as the drawing paper's thousands of boxes are.
class HiddenForm : public ui::Form {
 public:
  HiddenForm() : Form("hiddenfrm") {
    setClientSize(3000, 1500);
    setStartUpPosition(ui::StartUpPosition::Manual);
    setBorderStyle(ui::BorderStyle::FixedSingle);
    Label1.setVisible(false);
    Text1.setVisible(false);
  }
  ui::Label Label1{*this, "Label1", {120, 120, 900, 255}, "first"};
  ui::TextBox Text1{*this, "Text1", {120, 120, 900, 285}};
  ui::Label Label2{*this, "Label2", {120, 120, 900, 255}, "second"};
  ui::CommandButton Command1{*this, "Command1", {120, 120, 900, 375}, "OK"};
};

// A modal form that closes itself from its timer.
class TimedForm : public ui::Form {
 public:
  TimedForm() : Form("timedfrm") {
    setClientSize(3000, 1500);
    Timer1.TimerEvent = [this] {
      if (++ticks == 3) Unload();
    };
  }
  ui::Timer Timer1{*this, "Timer1", 30};
  int ticks = 0;
};

// The form that stays behind a modal one, with a timer of its own.
class OwnerForm : public ui::Form {
 public:
  OwnerForm() : Form("ownerfrm") {
    setClientSize(3000, 1500);
    Timer1.TimerEvent = [this] { ++ticks; };
  }
  ui::Timer Timer1{*this, "Timer1", 20};
  int ticks = 0;
  bool keepOpen = false;
  int closeMode = -1, resizes = 0;
  void Form_QueryUnload(int& cancel, int mode) override {
    closeMode = mode;
    if (keepOpen) cancel = 1;
  }
  void Form_Resize() override { ++resizes; }
};

// A form whose unloading shows another form, one the registry has already unloaded.
class ReloadingForm : public ui::Form {
 public:
  ReloadingForm() : Form("zreloadingfrm") { setClientSize(3000, 1500); }
  void Form_Unload(int&) override { ui::forms().find("areloadedfrm")->Show(); }
};

class QtSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    backend();
    ui::app().reset();
    ui::app().setBackend(&backend());
    ui::app().info().path = drive_.programFolder().string();
  }
  void TearDown() override {
    ui::app().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  template <class T>
  T& show(const std::string& name) {
    if (!ui::forms().isBuilt(name)) ui::forms().add<T>(name);
    auto& f = static_cast<T&>(*ui::forms().find(name));
    f.Show();
    settle();
    return f;
  }

  static void settle() {
    backend().flush();
    QCoreApplication::processEvents();
  }

  template <class W>
  static W* widget(const ui::Control& c) {
    return dynamic_cast<W*>(backend().widgetOf(c));
  }

  static void click(QWidget* w, std::optional<QPointF> where = std::nullopt) {
    QPointF at = where.value_or(QPointF(w->width() / 2.0, w->height() / 2.0));
    QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }

  static void key(QWidget* w, int qtKey, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
  }

  static void type(QWidget* w, const std::string& text) {
    for (char ch : text) {
      int k = std::isalpha(static_cast<unsigned char>(ch))
                  ? Qt::Key_A + (std::toupper(static_cast<unsigned char>(ch)) - 'A')
              : std::isdigit(static_cast<unsigned char>(ch)) ? Qt::Key_0 + (ch - '0')
              : ch == '-'                                    ? Qt::Key_Minus
                                                             : Qt::Key_Space;
      key(w, k, QString(QChar(ch)));
    }
  }

  // Runs `action` once the next modal dialog is on show.
  static void whenModal(std::function<void(QWidget*)> action, int delayMs = 0) {
    QTimer::singleShot(delayMs, qApp, [action] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      action(modal);
    });
  }

  host::TempDrive drive_;
};

TEST_F(QtSmoke, WidgetsMirrorTheControlsAtFifteenTwipsToThePixel) {
  auto& f = show<SmokeForm>("smokefrm");
  QWidget* client = backend().clientOf(f);
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->size(), QSize(400, 300));
  EXPECT_EQ(backend().windowOf(f)->windowTitle(), QString("Smoke test"));

  auto* text = widget<QLineEdit>(f.Text1);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), QString("abc"));
  EXPECT_EQ(text->geometry(), QRect(136, 8, 120, 19));

  auto* ok = widget<QPushButton>(f.Command1);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), QString("&OK"));
  EXPECT_EQ(ok->geometry(), QRect(272, 8, 80, 25));

  // Options live in their frame, at the frame's coordinates; the form keeps one on.
  auto* metric = widget<QRadioButton>(f.Option1);
  auto* imperial = widget<QRadioButton>(f.Option2);
  ASSERT_NE(metric, nullptr);
  EXPECT_EQ(metric->parentWidget(), backend().widgetOf(f.Frame1));
  EXPECT_EQ(metric->geometry(), QRect(8, 16, 120, 17));
  EXPECT_FALSE(metric->isChecked());
  EXPECT_TRUE(imperial->isChecked());
  click(metric, QPointF(6, 8));
  EXPECT_TRUE(f.Option1.value());
  EXPECT_FALSE(f.Option2.value());
  EXPECT_TRUE(metric->isChecked());
  EXPECT_FALSE(imperial->isChecked());

  auto* combo = widget<QComboBox>(f.Combo1);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentText(), QString("Live load"));

  auto* tabs = widget<QTabWidget>(f.TabStrip1);
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 2);
  tabs->setCurrentIndex(1);
  EXPECT_EQ(f.TabStrip1.selectedCaption(), "Results");

  // The status bar lies along the bottom edge of the client area.
  EXPECT_EQ(backend().widgetOf(f.StatusBar1)->geometry(), QRect(0, 280, 400, 20));

  // A member loaded into a control array gets its widget, hidden until shown.
  auto& cell = f.Cells.Load(1);
  cell.move(840, 3300);
  settle();
  auto* cellWidget = widget<QLineEdit>(cell);
  ASSERT_NE(cellWidget, nullptr);
  EXPECT_TRUE(cellWidget->isHidden());
  EXPECT_EQ(cellWidget->geometry(), QRect(56, 220, 40, 19));
  cell.setVisible(true);
  EXPECT_FALSE(cellWidget->isHidden());

  // Menus: a click raises Click; a hidden item is hidden with its shortcut.
  QAction* save = nullptr;
  QAction* hidden = nullptr;
  for (QAction* a : backend().windowOf(f)->actions()) {
    if (a->text() == "&Save") save = a;
    if (a->text() == "&Hidden") hidden = a;
  }
  ASSERT_NE(save, nullptr);
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(save->shortcut(), QKeySequence("Ctrl+S"));
  save->trigger();
  EXPECT_EQ(f.saves, 1);
  EXPECT_FALSE(hidden->isVisible());

  // A menu's shortcut wins over the text box's own key; keys no menu has stay the box's.
  auto overridden = [&](QKeyCombination keys) {
    QKeyEvent e(QEvent::ShortcutOverride, keys.key(), keys.keyboardModifiers());
    e.setAccepted(false);
    QApplication::sendEvent(text, &e);
    return e.isAccepted();
  };
  EXPECT_FALSE(overridden(Qt::CTRL | Qt::Key_Z));
  EXPECT_TRUE(overridden(Qt::CTRL | Qt::Key_A));
}

// A hidden control's widget is made when the control is first shown, with what was set while it
// was hidden, and stacked where it would have stood had it been made with the others.
TEST_F(QtSmoke, AHiddenControlGetsItsWidgetWhenFirstShown) {
  auto& f = show<HiddenForm>("hiddenfrm");
  auto made = [](const ui::Control& c) {
    auto* p = static_cast<ui::qt::ControlPeer*>(c.peer);
    return p && p->w;
  };
  EXPECT_FALSE(made(f.Label1));
  EXPECT_FALSE(made(f.Text1));
  f.Text1.setText("set while hidden");
  f.Text1.setVisible(true);
  f.Label1.setVisible(true);
  settle();
  auto* text = widget<QLineEdit>(f.Text1);
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isVisible());
  EXPECT_EQ(text->text(), QString("set while hidden"));
  EXPECT_EQ(text->geometry(), QRect(8, 8, 60, 19));
  // Labels beneath the windowed controls, each layer in the order the controls were made.
  const QObjectList order = text->parentWidget()->children();
  auto at = [&](const ui::Control& c) { return order.indexOf(backend().widgetOf(c)); };
  EXPECT_LT(at(f.Label1), at(f.Label2));
  EXPECT_LT(at(f.Label2), at(f.Text1));
  EXPECT_LT(at(f.Text1), at(f.Command1));
  // A control moved past the client area after the form opened is reached at the next layout.
  EXPECT_EQ(backend().clientOf(f)->width(), 200);
  f.Command1.move(2700, 120);
  f.setClientSize(3000, 1600);
  settle();
  EXPECT_EQ(backend().clientOf(f)->width(), 240);
}

TEST_F(QtSmoke, DrawingsAndControlsShowInThePicture) {
  auto& f = show<SmokeForm>("smokefrm");
  std::string png = (drive_.root() / "smoke.png").string();
  ASSERT_TRUE(ui::qt::renderFormToPng(f, png));
  QImage img(QString::fromStdString(png));
  ASSERT_FALSE(img.isNull());
  int menu = img.height() - 300;  // the menu bar above the client area
  auto at = [&](int x, int y) { return img.pixelColor(x, y + menu); };
  // The picture box's red line, 300 twips down its client area (inside a 2-pixel border).
  EXPECT_EQ(at(184 + 2 + 50, 40 + 2 + 20), QColor(255, 0, 0));
  EXPECT_EQ(at(184 + 2 + 50, 40 + 2 + 24), QColor(240, 240, 240));
  // The Line control, black across the form.
  EXPECT_EQ(at(100, 133), QColor(0, 0, 0));
  // The shape's blue fill lies above the green box drawn on the form.
  EXPECT_EQ(at(8 + 30, 146 + 20), QColor(0, 0, 255));
  EXPECT_EQ(at(70 + 5, 146 + 20), QColor(0, 255, 0));
  // The label's yellow back colour behind its short caption.
  EXPECT_EQ(at(8 + 110, 8 + 14), QColor(255, 255, 0));
}

TEST_F(QtSmoke, AButtonClickRaisesEachEventOnce) {
  auto& f = show<SmokeForm>("smokefrm");
  auto* ok = widget<QPushButton>(f.Command1);
  ASSERT_NE(ok, nullptr);
  click(ok);
  EXPECT_EQ(f.downs, 1);
  EXPECT_EQ(f.ups, 1);
  EXPECT_EQ(f.clicks, 1);
  // Space on the button clicks it once more, without mouse events.
  key(ok, Qt::Key_Space, " ");
  EXPECT_EQ(f.clicks, 2);
  EXPECT_EQ(f.downs, 1);
  EXPECT_EQ(f.activeControl(), &f.Command1);
}

TEST_F(QtSmoke, KeyPressDecidesWhatTheTextBoxGets) {
  auto& f = show<SmokeForm>("smokefrm");
  // Digits pass, letters become capitals, anything else is dropped.
  f.Text1.KeyPress = [](int& k) {
    if (std::isdigit(k)) return;
    k = std::isalpha(k) ? std::toupper(k) : 0;
  };
  int changes = 0;
  f.Text1.Change = [&] { ++changes; };
  f.Text1.setText("");
  changes = 0;
  auto* text = widget<QLineEdit>(f.Text1);
  ASSERT_NE(text, nullptr);
  type(text, "1a-2");
  EXPECT_EQ(f.Text1.text(), "1A2");
  EXPECT_EQ(text->text(), QString("1A2"));
  EXPECT_EQ(f.Text1.selStart(), 3);
  EXPECT_EQ(changes, 3);

  // Typing inside an editable combo box's text keeps the caret where it is.
  auto* combo = widget<QComboBox>(f.Combo1);
  ASSERT_NE(combo, nullptr);
  combo->lineEdit()->setCursorPosition(4);
  type(combo, "s");
  EXPECT_EQ(f.Combo1.text(), "Lives load");
  EXPECT_EQ(f.Combo1.listIndex(), -1);
  EXPECT_EQ(combo->currentText(), QString("Lives load"));
  EXPECT_EQ(combo->lineEdit()->cursorPosition(), 5);
}

TEST_F(QtSmoke, ModalFormReturnsWhileTimersKeepFiring) {
  auto& owner = show<OwnerForm>("ownerfrm");
  if (!ui::forms().isBuilt("timedfrm")) ui::forms().add<TimedForm>("timedfrm");
  auto& timed = static_cast<TimedForm&>(*ui::forms().find("timedfrm"));
  bool rescued = false;
  QTimer rescue;  // goes with the test, so it never fires into a later one
  rescue.setSingleShot(true);
  QObject::connect(&rescue, &QTimer::timeout, [&] {
    if (timed.loaded()) {
      rescued = true;
      timed.Unload();
    }
  });
  rescue.start(5000);
  timed.ShowModal(&owner);
  EXPECT_FALSE(rescued);
  EXPECT_FALSE(timed.loaded());
  EXPECT_EQ(timed.ticks, 3);
  EXPECT_GE(owner.ticks, 2);  // the owner's timer ran on inside the modal loop
}

TEST_F(QtSmoke, RichTextBoxShowsItsFormatsAndReportsEdits) {
  auto& f = show<SmokeForm>("smokefrm");
  auto& r = f.Rich1;
  r.setText("Dim x\r\nx = 1");
  r.setSelStart(0);
  r.setSelLength(3);
  r.setSelColor(ui::vbBlue);
  r.setSelBold(true);
  r.setSelStart(3);
  r.setSelColor(ui::vbRed);  // what is typed next is red
  settle();
  auto* edit = widget<QTextEdit>(r);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->toPlainText(), QString("Dim x\nx = 1"));
  auto colorOf = [&](int pos) {  // the colour of the character at a position of the widget
    QTextCursor cur(edit->document());
    cur.setPosition(pos + 1);
    return cur.charFormat().foreground().color();
  };
  EXPECT_EQ(colorOf(1), QColor(0, 0, 255));
  EXPECT_EQ(colorOf(4), QColor(0, 0, 0));
  EXPECT_EQ(edit->textCursor().position(), 3);

  key(edit, Qt::Key_Y, "y");
  EXPECT_EQ(r.text(), "Dimy x\r\nx = 1");
  EXPECT_EQ(r.selStart(), 4);
  settle();
  EXPECT_EQ(colorOf(3), QColor(255, 0, 0));
  EXPECT_EQ(colorOf(2), QColor(0, 0, 255));

  // A line end typed in the widget is CR LF in the text.
  QTextCursor end = edit->textCursor();
  end.movePosition(QTextCursor::End);
  edit->setTextCursor(end);
  EXPECT_EQ(r.selStart(), 13);
  key(edit, Qt::Key_Return, "\r");
  EXPECT_EQ(r.text(), "Dimy x\r\nx = 1\r\n");
  EXPECT_EQ(r.selStart(), 15);
}

TEST_F(QtSmoke, WithoutAPrinterThePagesBecomeAPdfOnDriveC) {
  if (backend().hasPrinter()) GTEST_SKIP() << "this machine has a printer";
  auto& printer = ui::app().printer();
  printer.documentName = "Slab";
  printer.Print("Slab design");
  printer.NewPage();
  printer.Print("Page two");
  QString told;
  whenModal([&](QWidget* box) {
    told = static_cast<QMessageBox*>(box)->text();
    key(box, Qt::Key_Escape);
  });
  printer.EndDoc();
  std::string pdf = drive_.read(R"(C:\KVT\QUBREN\Slab1.pdf)");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
  EXPECT_TRUE(told.contains(R"(C:\KVT\QUBREN\Slab1.pdf)")) << told.toStdString();
}

// On a drive that takes no writes the printout is told as every failed save is, naming the
// file and why; no file is left behind.
TEST_F(QtSmoke, WithoutAPrinterAReadOnlyDriveIsToldAndNothingIsLeft) {
  if (backend().hasPrinter()) GTEST_SKIP() << "this machine has a printer";
  drive_.makeFolder(R"(C:\KVT\QUBREN)");
  auto& printer = ui::app().printer();
  printer.documentName = "Slab";
  printer.Print("Slab design");
  QString told;
  whenModal([&](QWidget* box) {
    told = static_cast<QMessageBox*>(box)->text();
    key(box, Qt::Key_Escape);
  });
  {
    kvt::testing::ReadOnlyDrive readOnly(
        {drive_.root(), drive_.real(R"(C:\KVT)"), drive_.real(R"(C:\KVT\QUBREN)")});
    if (!readOnly.readOnly()) GTEST_SKIP() << "the drive could not be made read-only here";
    printer.EndDoc();
  }
  EXPECT_EQ(told.toStdString(),
            "The file C:\\KVT\\QUBREN\\Slab1.pdf could not be saved (the drive is read-only), so "
            "the pages were not printed.");
  EXPECT_FALSE(drive_.exists(R"(C:\KVT\QUBREN\Slab1.pdf)"));
}

TEST_F(QtSmoke, TheWindowReportsResizeAndCloseToItsForm) {
  auto& f = show<OwnerForm>("ownerfrm");
  QWidget* window = backend().windowOf(f);
  ASSERT_NE(window, nullptr);
  int resizes = f.resizes;
  window->resize(500, 200);
  EXPECT_EQ(f.clientWidth(), 7500);
  EXPECT_EQ(f.clientHeight(), 3000);
  EXPECT_EQ(f.resizes, resizes + 1);

  // The close box asks the form, which may say no; the window stays until the form unloads.
  f.keepOpen = true;
  window->close();
  EXPECT_EQ(f.closeMode, ui::vbFormControlMenu);
  EXPECT_TRUE(f.loaded());
  EXPECT_TRUE(window->isVisible());
  f.keepOpen = false;
  window->close();
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(backend().windowOf(f), nullptr);
}

struct EscapeCase {
  int style;
  int qtKey;
  int expected;
};

TEST_F(QtSmoke, MessageBoxesAnswerAsThePlatformDoes) {
  auto& owner = show<OwnerForm>("ownerfrm");
  const EscapeCase cases[] = {
      {ui::vbOKOnly, Qt::Key_Escape, ui::vbOK},
      {ui::vbOKCancel, Qt::Key_Escape, ui::vbCancel},
      {ui::vbYesNo, Qt::Key_Escape, ui::vbNo},
      {ui::vbYesNoCancel | ui::vbExclamation, Qt::Key_Escape, ui::vbCancel},
      {ui::vbRetryCancel, Qt::Key_Escape, ui::vbCancel},
      {ui::vbYesNo, Qt::Key_Return, ui::vbYes},
      {ui::vbYesNo | ui::vbDefaultButton2, Qt::Key_Return, ui::vbNo},
      {ui::vbYesNoCancel | ui::vbDefaultButton3, Qt::Key_Return, ui::vbCancel},
  };
  for (const auto& c : cases) {
    whenModal([&](QWidget* box) { key(box, c.qtKey); });
    EXPECT_EQ(ui::MsgBox("Save the changes?", c.style), c.expected) << c.style << " " << c.qtKey;
  }
  // The owner's timer fires while a message box waits.
  // Waits until three ticks have come (ten seconds at most, for a busy machine), then closes it.
  int before = owner.ticks;
  QTimer poll;
  QElapsedTimer waited;
  waited.start();
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box && (owner.ticks - before >= 3 || waited.elapsed() > 10000)) {
      poll.stop();
      key(box, Qt::Key_Escape);
    }
  });
  poll.start(20);
  ui::MsgBox("Please wait");
  EXPECT_GE(owner.ticks - before, 3);
}

TEST_F(QtSmoke, SaveDialogAnswersWithAProgramPath) {
  drive_.makeFolder(R"(C:\KVT)");
  whenModal([](QWidget* w) {
    auto* dlg = dynamic_cast<QFileDialog*>(w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->directory().dirName(), QString("KVT"));
    dlg->selectFile("frame1");
    QMetaObject::invokeMethod(dlg, "accept");
  });
  ui::FileDialogRequest r;
  r.kind = ui::FileDialogKind::Save;
  r.initDir = R"(C:\KVT)";
  r.filter = "Frame files (*.dat)|*.dat|All files (*.*)|*.*";
  r.defaultExt = "dat";
  auto result = backend().fileDialog(r);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->paths.size(), 1u);
  EXPECT_EQ(result->paths[0], R"(C:\KVT\frame1.dat)");
  EXPECT_EQ(result->filterIndex, 1);
}

TEST(QtFilters, FileDialogFiltersBecomeQtNameFilters) {
  EXPECT_EQ(ui::qt::qtNameFilters("Frame files (*.dat)|*.dat|All files (*.*)|*.*"),
            QStringList({"Frame files (*.dat)", "All files (*)"}));
  EXPECT_EQ(ui::qt::qtNameFilters("Text|*.txt;*.rpt"), QStringList({"Text (*.txt *.rpt)"}));
  EXPECT_EQ(ui::qt::qtNameFilters("*.obj"), QStringList({"*.obj (*.obj)"}));
  EXPECT_TRUE(ui::qt::qtNameFilters("").isEmpty());
}

// Clearing the forms leaves no window behind, even for a form that another form's unloading
// loaded again after its own turn had passed: such a window outlived its form and took the next
// activation into freed memory.
TEST_F(QtSmoke, ClearingTheFormsLeavesNoWindowOfAFormLoadedAgainOnTheWay) {
  if (!ui::forms().isBuilt("areloadedfrm")) ui::forms().add<SmokeForm>("areloadedfrm");
  show<SmokeForm>("areloadedfrm");
  show<ReloadingForm>("zreloadingfrm");
  ui::app().reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible()) << "a window outlived its form: " << w->windowTitle().toStdString();
}

}  // namespace
