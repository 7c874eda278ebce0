// What a new user meets in real (offscreen) windows: where a modal form opens, what a key does
// after the dialog it opened is gone, where the focus starts, how list items with tabs read,
// the viewer's title after a change, and the ends of started engines collected while the
// suite runs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "analysis/forms/plane_frame_forms.h"
#include "app/engine_launch.h"
#include "app/run_panel.h"
#include "app/startup_form.h"
#include "frame2d/plane_editor.h"
#include "frame2d/property_table.h"
#include "host/process.h"
#include "qt_suite.h"
#include "ui/controls.h"
#include "ui/qt/widgets.h"
#include "viewer/main_form.h"

namespace {

// Runs the event loop until `done` holds or ten seconds have passed.
bool runUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 10000)
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  return done();
}

// A key as the window system delivers it: to the widget with the focus, on up to its parents
// while nobody takes it.
void sendKey(QWidget* to, QEvent::Type type, int key, const QString& text = {}) {
  QKeyEvent e(type, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &e);
}

// Handles the next message box once it is on show.
// Message boxes a test is waiting to answer itself.
int boxesAwaited = 0;

class OnNextBox {
 public:
  explicit OnNextBox(std::function<void(QMessageBox&)> f) : f_(std::move(f)) {
    ++boxesAwaited;
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      done();
      f_(*box);
    });
    timer_.start(10);
  }
  ~OnNextBox() { done(); }

 private:
  void done() {
    if (!timer_.isActive()) return;
    timer_.stop();
    --boxesAwaited;
  }
  std::function<void(QMessageBox&)> f_;
  QTimer timer_;
};

// Answers every other message box with its Escape button (the questions a form asks as the
// test's end closes it).
class AnswerTheRest {
 public:
  AnswerTheRest() {
    backend();  // the application the timer runs in
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (boxesAwaited > 0) return;
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        if (QAbstractButton* b = box->escapeButton()) b->click();
    });
    timer_.start(50);
  }

 private:
  QTimer timer_;
};

QWidget* widget(const ui::Control& c) {
  backend().flush();
  return backend().widgetOf(c);
}

TEST(RealWindows, AModalFormCentredOnItsOwnerStaysWhollyOnTheScreen) {
  QtSuite suite;
  suite.drive().write("C:\\KVT\\CUUD.DAT", "");
  auto& panel = ui::forms().get<kvt::frm2Dframe>();
  panel.Show();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The owner in the screen's bottom right corner: centred on it, the form would hang out.
  panel.move((screen.right() - 100) * ui::kTwipsPerPixel, (screen.bottom() - 100) * ui::kTwipsPerPixel);
  QRect placed;
  QTimer::singleShot(0, [&] {
    auto& f = ui::forms().get<kvt::conti2dfrm>();
    if (QWidget* w = backend().windowOf(f)) placed = w->frameGeometry();
    f.Unload();
  });
  ui::forms().show("conti2dfrm", ui::vbModal, &panel);
  ASSERT_FALSE(placed.isNull());
  EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width()
                                       << "x" << placed.height();
}

// A negative X1 is refused with a message; the Enter that closes the message, and the Enter
// that opened it, reach no control after it: the box keeps its focus and its old value.
TEST(RealWindows, EnterOnAMessageBoxReachesNoOtherControl) {
  AnswerTheRest closing;
  QtSuite suite;
  suite.drive().makeFolder("C:\\KVT");
  auto& editor = ui::forms().get<kvt::Analisisfrm>();
  editor.Show();
  QWidget* x1 = widget(editor.x1txt);
  ASSERT_NE(x1, nullptr);
  ASSERT_TRUE(runUntil([&] { return x1->isActiveWindow(); }));
  editor.x1txt.setFocus();
  editor.x1txt.setText("5");
  sendKey(x1, QEvent::KeyPress, Qt::Key_Return, "\r");
  sendKey(widget(editor.y1txt), QEvent::KeyRelease, Qt::Key_Return, "\r");
  EXPECT_EQ(editor.entryX1, 5);
  ASSERT_TRUE(editor.y1txt.hasFocus());

  editor.x1txt.setFocus();
  editor.x1txt.setText("-3");
  std::string shown;
  int keyUps = 0;
  editor.x1txt.KeyUp = [&](int&, int) { ++keyUps; };
  OnNextBox answer([&](QMessageBox& box) {
    shown = box.text().toStdString();
    sendKey(box.focusWidget() ? box.focusWidget() : &box, QEvent::KeyPress, Qt::Key_Return, "\r");
    // The box is gone: its key's release goes to whatever has the focus now.
    QTimer::singleShot(0, [x1] {
      QWidget* w = QApplication::focusWidget();
      sendKey(w ? w : x1, QEvent::KeyRelease, Qt::Key_Return, "\r");
    });
  });
  sendKey(x1, QEvent::KeyPress, Qt::Key_Return, "\r");
  QApplication::processEvents();
  EXPECT_EQ(shown, "value of x1 can not be less than zero");
  EXPECT_TRUE(editor.x1txt.hasFocus());
  EXPECT_EQ(editor.x1txt.text(), "");
  EXPECT_EQ(editor.entryX1, 5);
  EXPECT_EQ(keyUps, 0);
}

TEST(RealWindows, PropertyTableStartsInTheWidthBox) {
  QtSuite suite;
  auto& f = ui::forms().get<kvt::PropertyTable>();
  f.Show();
  QWidget* width = widget(f.selectedmemberwidth);
  ASSERT_NE(width, nullptr);
  EXPECT_TRUE(runUntil([&] { return QApplication::focusWidget() == width; }));
  EXPECT_EQ(f.activeControl(), &f.selectedmemberwidth);
}

// A tab in an item goes on to the next tab stop; what the list shows keeps its words.
TEST(RealWindows, ATabInAComboItemMovesToTheNextTabStop) {
  AnswerTheRest closing;
  QtSuite suite;
  suite.drive().makeFolder("C:\\KVT");
  auto& editor = ui::forms().get<kvt::Analisisfrm>();
  editor.Show();
  editor.Combo1.AddItem("A\tB");
  auto* combo = qobject_cast<QComboBox*>(widget(editor.Combo1));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->itemText(1).toStdString(), "DEPTH IN MT");
  const QString tabbed = combo->itemText(combo->count() - 1);
  ASSERT_FALSE(tabbed.contains(QLatin1Char('\t')));
  ASSERT_TRUE(tabbed.endsWith(QLatin1Char('B')));
  const QFontMetrics fm(combo->font());
  const int stop = 8 * fm.averageCharWidth();
  EXPECT_NEAR(fm.horizontalAdvance(tabbed.left(tabbed.size() - 1)), stop,
              fm.horizontalAdvance(QLatin1Char(' ')));
}

TEST(RealWindows, TheViewersTitleMarksAChangeAtOnce) {
  AnswerTheRest closing;
  QtSuite suite;
  suite.drive().makeFolder("C:\\KVT");
  auto& viewer = ui::forms().get<kvt::frmMain>();
  viewer.Show();
  QWidget* box = widget(viewer.rtbMain.rtbBody);
  ASSERT_NE(box, nullptr);
  viewer.rtbMain.rtbBody.setFocus();
  const std::string before = viewer.caption();
  ASSERT_EQ(before.rfind("* ", 0), std::string::npos);
  sendKey(box, QEvent::KeyPress, Qt::Key_A, "a");
  sendKey(box, QEvent::KeyRelease, Qt::Key_A, "a");
  QApplication::processEvents();
  EXPECT_EQ(viewer.caption(), "* " + before);
  EXPECT_EQ(backend().windowOf(viewer)->windowTitle().toStdString(), "* " + before);
}

// A window has the buttons its form asks for, whatever the window manager would add: one that
// leaves some out draws its own caption with only those.
ui::qt::CaptionBar* captionOf(QWidget& window) {
  for (QObject* child : window.children())
    if (auto* bar = dynamic_cast<ui::qt::CaptionBar*>(child)) return bar;
  return nullptr;
}

class NoControlBox : public ui::Form {
 public:
  NoControlBox() : ui::Form("NoControlBox") { setControlBox(false); }
};

TEST(RealWindows, WindowsHaveOnlyTheButtonsTheirFormsAskFor) {
  QtSuite suite;
  ui::forms().add<NoControlBox>("NoControlBox");
  using SC = QStyle::SubControl;
  struct Case {
    const char* form;
    QStyle::SubControls buttons;  // none: the window manager's own frame
    bool ownCaption;
  } cases[] = {
      {"Startupfrm", SC::SC_TitleBarCloseButton, true},
      {"PropertyTable", SC::SC_TitleBarCloseButton, true},
      {"NoControlBox", SC::SC_None, true},
      {"frmMain", SC::SC_None, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    ui::Form& f = *ui::forms().find(c.form);
    // The viewer opened with no report says so first.
    OnNextBox told([](QMessageBox& box) { box.accept(); });
    f.Show();
    backend().flush();
    QWidget* window = backend().windowOf(f);
    ASSERT_NE(window, nullptr);
    ui::qt::CaptionBar* bar = captionOf(*window);
    EXPECT_EQ(bool(window->windowFlags() & Qt::FramelessWindowHint), c.ownCaption);
    if (!c.ownCaption) {
      EXPECT_TRUE(!bar || !bar->isVisible());
      continue;
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->buttons(), c.buttons);
    // The client area lies under the caption, inside the frame.
    EXPECT_GE(backend().clientOf(f)->mapTo(window, QPoint(0, 0)).y(), bar->geometry().bottom());
  }
  // A message box too has only its close box.
  bool framed = false;
  QStyle::SubControls boxButtons;
  OnNextBox answer([&](QMessageBox& box) {
    framed = box.windowFlags() & Qt::FramelessWindowHint;
    if (ui::qt::CaptionBar* bar = captionOf(box)) boxButtons = bar->buttons();
    box.accept();
  });
  ui::MsgBox("framed?");
  EXPECT_TRUE(framed);
  EXPECT_EQ(boxButtons, SC::SC_TitleBarCloseButton);
  // The close button asks the form, as the window manager's close box does.
  ui::Form& startup = *ui::forms().find("Startupfrm");
  captionOf(*backend().windowOf(startup))->clickButton(
      QStyle::SC_TitleBarCloseButton);
  QApplication::processEvents();
  EXPECT_FALSE(startup.loaded());
}

// The suite goes on while an engine runs; once the engine has ended it is waited for (no
// zombie stays), and its failure is told with the reason its report ends with.
TEST(RealWindows, AnEngineThatEndedIsReapedAndItsFailureShown) {
  QtSuite suite;
  suite.drive().write("C:\\KVT\\FRAME2D.EXE",
                      "#!/bin/sh\nprintf 'RESULTS\\r\\nSTRUCTURE IS UNSTABLE AT JOINT 3\\r\\n' > "
                      "APK12.DOC\nexit 2\n");
  std::filesystem::permissions(suite.drive().real("C:\\KVT\\FRAME2D.EXE"),
                               std::filesystem::perms::owner_all);
  std::string shown;
  OnNextBox answer([&](QMessageBox& box) {
    shown = box.text().toStdString();
    box.accept();
  });
  ASSERT_TRUE(kvt::startEngine("FRAME2D.EXE"));
  const int pid = host::startedPrograms().back().pid;
  EXPECT_TRUE(runUntil([&] { return !shown.empty(); }));
  EXPECT_EQ(shown,
            "FRAME2D.EXE stopped: the structure is unstable.\n\nSTRUCTURE IS UNSTABLE AT JOINT 3");
  EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1);  // collected already
}

}  // namespace
