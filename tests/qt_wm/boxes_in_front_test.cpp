// Boxes in front of the form that asked, in real windows on an X server under a window manager
// (Xvfb with openbox, started by this program for its own run): a message box, an input box and
// a file dialog shown when no form of the suite is active (a page just closed, another program's
// window in front or just gone) are transient for the form on show and stacked above it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qt/qt_suite.h"
#include "qt_wm/wm_display.h"
#include "ui/dialogs.h"
#include "ui/form.h"


namespace {

using namespace wm;

// ---- the suite's side ----------------------------------------------------------------------

// A window that stands on its own (as the start form does), the form it opens and a page that
// form opens in turn.
class TestForm : public ui::Form {
 public:
  TestForm(const char* name, double left, double top, double width, double height)
      : ui::Form(name) {
    setCaption(name);
    move(left, top, width, height);
  }
};
class Launcher : public TestForm {
 public:
  Launcher() : TestForm("BoxTestLauncher", 0, 0, 6000, 4500) {}
};
class Editor : public TestForm {
 public:
  Editor() : TestForm("BoxTestEditor", 1500, 1500, 12000, 7500) {}
};
class Page : public TestForm {
 public:
  Page() : TestForm("BoxTestPage", 3000, 3000, 4500, 3000) {}
};

xcb_window_t xid(QWidget* w) { return static_cast<xcb_window_t>(w->window()->winId()); }

struct Seen {
  bool shown = false;
  xcb_window_t transient = XCB_WINDOW_NONE;
  bool above = false;
};

// Shows a box by `ask` and, once the window manager has it, reads where it stands against
// `form`; then closes it.
Seen whereTheBoxStands(QWidget* form, const std::function<void()>& ask) {
  Seen seen;
  QTimer probe;
  QElapsedTimer clock;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (!clock.isValid()) clock.start();
    const auto order = stacking();
    const auto boxAt = std::find(order.begin(), order.end(), xid(box));
    const auto formAt = std::find(order.begin(), order.end(), xid(form));
    seen.shown = boxAt != order.end();
    seen.transient = transientFor(xid(box));
    seen.above = seen.shown && formAt != order.end() && boxAt > formAt;
    // The window manager's answer settles within a moment of the map.
    if ((seen.above && seen.transient == xid(form) && clock.elapsed() > 300) ||
        clock.elapsed() > 3000) {
      probe.stop();
      box->reject();
    }
  });
  probe.start(20);
  ask();
  return seen;
}

struct Kind {
  const char* name;
  std::function<void()> ask;
};

std::vector<Kind> kinds() {
  return {
      {"message box", [] { ui::MsgBox("Is Drawing Complete?", ui::vbYesNo); }},
      {"input box", [] { ui::InputBox("Give Data File Name"); }},
      {"file dialog",
       [] {
         ui::FileDialogRequest r;
         r.kind = ui::FileDialogKind::Save;
         r.initDir = "C:\\KVT";
         r.filter = "Data (*.dat)|*.dat";
         ui::app().backend().fileDialog(r);
       }},
  };
}

bool activeSoon(ui::Form& f) {
  backend().flush();
  QWidget* w = backend().windowOf(f);
  return w && waitFor([w] { return w->isActiveWindow(); });
}

class BoxesInFront : public testing::Test {
 protected:
  void SetUp() override {
    if (!noWindowManager().empty()) GTEST_SKIP() << noWindowManager();
    suite_.emplace();
    suite_->drive().makeFolder("C:\\KVT");
    ui::forms().add<Launcher>("BoxTestLauncher");
    ui::forms().add<Editor>("BoxTestEditor");
    ui::forms().add<Page>("BoxTestPage");
    auto& launcher = ui::forms().get<Launcher>();
    launcher.Show();
    ASSERT_TRUE(activeSoon(launcher));
    auto& editor = ui::forms().get<Editor>();
    editor.Show();
    ASSERT_TRUE(activeSoon(editor));
    window_ = backend().windowOf(editor);
  }
  void TearDown() override {
    endOtherProgram();
    suite_.reset();
    QApplication::processEvents();
  }
  void showPage() {
    auto& page = ui::forms().get<Page>();
    page.Show();
    ASSERT_TRUE(activeSoon(page));
  }
  void closePage() { ui::forms().get<Page>().Unload(); }
  // Each box in turn, asked just after a page shown from the form has closed: no form of the
  // suite is active for a moment. With `otherInFront`, another program's window comes in front
  // of the page before it closes.
  void expectEachBoxInFront(bool otherInFront) {
    for (const Kind& k : kinds()) {
      SCOPED_TRACE(k.name);
      showPage();
      if (otherInFront) startOtherProgram();
      closePage();
      Seen seen = whereTheBoxStands(window_, k.ask);
      ASSERT_TRUE(seen.shown);
      EXPECT_EQ(seen.transient, xid(window_))
          << "transient for 0x" << std::hex << seen.transient << ", the form is 0x" << xid(window_);
      EXPECT_TRUE(seen.above);
      endOtherProgram();
    }
  }
  void startOtherProgram() {
    other_ = spawn({selfPath(), "--other-window"});
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == nullptr; }))
        << "the other program's window did not come in front";
  }
  void endOtherProgram() {
    if (other_ <= 0) return;
    ::kill(other_, SIGTERM);
    ::waitpid(other_, nullptr, 0);
    other_ = 0;
    waitFor([&] { return QApplication::activeWindow() != nullptr; }, 2000);
  }

  std::optional<QtSuite> suite_;
  QWidget* window_ = nullptr;
  pid_t other_ = 0;
};

TEST_F(BoxesInFront, AfterAPageFromTheFormCloses) { expectEachBoxInFront(false); }

TEST_F(BoxesInFront, WhileAnotherProgramsWindowIsInFront) { expectEachBoxInFront(true); }

// The other program's window has gone (an engine's window closed) before the page does.
TEST_F(BoxesInFront, AfterAnotherProgramsWindowClosed) {
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    showPage();
    startOtherProgram();
    endOtherProgram();
    closePage();
    Seen seen = whereTheBoxStands(window_, k.ask);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.transient, xid(window_));
    EXPECT_TRUE(seen.above);
  }
}

// The message shown as an engine starts that opens a window of its own (the pile engine asks for
// its data in one): the other program's window maps while the box is up, and the box stays in
// front of it.
TEST_F(BoxesInFront, ASystemModalBoxStaysAboveAWindowThatOpensWhileItAsks) {
  bool shown = false, above = false, otherSeen = false;
  QTimer probe;
  QElapsedTimer clock;
  std::vector<xcb_window_t> ours;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (!clock.isValid()) {
      clock.start();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) ours.push_back(xid(w));
      other_ = spawn({selfPath(), "--other-window"});
    }
    const auto order = stacking();
    const auto boxAt = std::find(order.begin(), order.end(), xid(box));
    shown = boxAt != order.end();
    auto otherAt = order.end();
    for (auto it = order.begin(); it != order.end(); ++it)
      if (std::find(ours.begin(), ours.end(), *it) == ours.end() && *it != xid(box)) otherAt = it;
    otherSeen = otherAt != order.end();
    above = shown && otherSeen && boxAt > otherAt;
    if ((otherSeen && clock.elapsed() > 800) || clock.elapsed() > 5000) {
      probe.stop();
      box->reject();
    }
  });
  probe.start(20);
  ui::MsgBox("Please click command **output** on programlist form to see result after carefully "
             "giving data on openscreen",
             ui::vbOKOnly + ui::vbSystemModal);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(otherSeen) << "the other program's window never mapped";
  EXPECT_TRUE(above) << "the other program's window came over the box";
}

}  // namespace

