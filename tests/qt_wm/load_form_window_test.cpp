// The 3D load form in a real window on a laptop's screen (1366 x 768, openbox's frame round it):
// "Apply", "Calculate Loads" and "Earthquack load" can be brought into sight, and while a slab is
// picked on the drawing every press on a member asks about it, after a press that missed and
// after the form was scrolled. The presses go to the window as the window system gives them, so
// that the scroll area, not the test, finds the drawing under the pointer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "frame3d/load_form.h"
#include "qt/qt_suite.h"
#include "qt_wm/wm_display.h"
#include "ui/form.h"

namespace {

using namespace wm;

// Two bays of a storey in plan, as the drawing paper saved them (twips on the drawing): members
// 1-4 the beams along X at y = 4000 and 2000, members 5-7 those across at x = 1000, 3000, 5000.
struct Member {
  int x1, y1, x2, y2;
};
const std::vector<Member> kTwoBays = {{1000, 4000, 3000, 4000}, {3000, 4000, 5000, 4000},
                                      {1000, 2000, 3000, 2000}, {3000, 2000, 5000, 2000},
                                      {1000, 4000, 1000, 2000}, {3000, 4000, 3000, 2000},
                                      {5000, 4000, 5000, 2000}};

void saveTwoBays(host::TempDrive& drive) {
  drive.makeFolder(R"(C:\KVT\QUBREN)");
  const std::string n = std::to_string(kTwoBays.size());
  std::string ddg = "1\r\n", apm12 = "2\r\n";
  for (std::size_t i = 0; i < kTwoBays.size(); ++i) {
    const Member& m = kTwoBays[i];
    const std::string no = std::to_string(i + 1);
    ddg += no + "," + std::to_string(m.x1) + "," + std::to_string(m.y1) + "," +
           std::to_string(m.x2) + "," + std::to_string(m.y2) + ",1,2,4\r\n";
    apm12 += no + ",1,2,4,0,0,.3,.45\r\n";
  }
  ddg += "0,0,0,0,0,0,0,0\r\n";
  apm12 += "0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n";
  drive.write(R"(C:\KVT\QUBREN\frame.ddg)", ddg);
  drive.write(R"(C:\KVT\QUBREN\frame.mac)", "8,1," + n + "\r\n");
  drive.write(R"(C:\KVT\QUBREN\frame.CCC)", n + "\r\n2\r\n" + apm12.substr(3));
  drive.write(R"(C:\KVT\apm11.cvl)", n + "\r\n");
  drive.write(R"(C:\KVT\APM12.CVL)", apm12);
  kvt::spaceFrameProject().frameBaseName = R"(C:\KVT\QUBREN\frame)";
  kvt::spaceFrameProject().frameDrawingPath = R"(C:\KVT\QUBREN\frame.ddg)";
}

// Answers every message box as it shows (Yes where it asks), keeping its text.
class Answerer {
 public:
  Answerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) {
        // Any other dialog (a file dialog) is cancelled.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        return;
      }
      if (!box->isVisible()) return;
      texts_.push_back(box->text().toStdString());
      QAbstractButton* b = box->button(QMessageBox::Yes);
      if (!b) b = box->defaultButton();
      if (!b) b = box->escapeButton();
      if (b)
        b->click();
      else
        box->reject();
    });
    timer_.start(20);
  }
  // The texts shown since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> t;
    t.swap(texts_);
    return t;
  }

 private:
  QTimer timer_;
  std::vector<std::string> texts_;
};

std::string asked(int member) {
  return "DO YOU WANT TO SELECT MEMBER NO=" + std::to_string(member) +
         " FOR LOAD DISTRIBUTION FOR SELECTED SLAB";
}

QRect onScreen(QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

class LoadFormWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!noWindowManager().empty()) GTEST_SKIP() << noWindowManager();
    suite_.emplace();
    answers_.emplace();  // its timer needs the application the suite has made
    saveTwoBays(suite_->drive());
    form_ = dynamic_cast<kvt::apmloadfrm*>(ui::forms().find("apmloadfrm"));
    ASSERT_NE(form_, nullptr);
    form_->Show();
    backend().flush();
    window_ = backend().windowOf(*form_);
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(waitFor([&] { return window_->isActiveWindow(); }));
    waitFor([] { return false; }, 300);  // the window manager's placing settles
    QWidget* client = backend().clientOf(*form_);
    area_ = client ? qobject_cast<QScrollArea*>(client->parentWidget()->parentWidget()) : nullptr;
  }
  void TearDown() override {
    if (form_) form_->Unload();
    QApplication::processEvents();
    answers_.reset();
    suite_.reset();
    QApplication::processEvents();
  }
  QWidget* widget(ui::Control& c) { return backend().widgetOf(c); }
  void bringIntoSight(QWidget* w) {
    if (area_) area_->ensureWidgetVisible(w, 0, 0);
    QApplication::processEvents();
  }
  // The part of the screen where the form's inside shows.
  QRect seenPart() {
    QWidget* inside = area_ ? area_->viewport() : backend().clientOf(*form_);
    return onScreen(inside).intersected(QGuiApplication::primaryScreen()->geometry());
  }
  // A press and release of the left button at (x, y) twips on the drawing, given to the window.
  std::vector<std::string> press(double x, double y) {
    answers_->take();
    QWidget* picture = widget(form_->Picture1);
    const QPoint local(static_cast<int>(x / 15), static_cast<int>(y / 15));
    const QPoint global = picture->mapToGlobal(local);
    EXPECT_TRUE(seenPart().contains(global)) << "the point " << x << "," << y << " is out of sight";
    QWindow* handle = window_->windowHandle();
    const QPointF at = handle->mapFromGlobal(global);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, at, QPointF(global), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
      QCoreApplication::sendEvent(handle, &e);
    }
    waitFor([] { return false; }, 100);
    return answers_->take();
  }

  // The pointer of the window system: moved to the point, or pressed and released there, by
  // xdotool, so that the window manager, the focus and the scroll area see what a hand does.
  static const char* noXdotool() {
    static std::string why = [] {
      for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
        if (::access((std::string(dir) + "xdotool").c_str(), X_OK) == 0) {
          xdotool() = std::string(dir) + "xdotool";
          return std::string();
        }
      return std::string("needs xdotool (scripts/bootstrap.sh installs it)");
    }();
    return why.empty() ? nullptr : why.c_str();
  }
  static std::string& xdotool() {
    static std::string path;
    return path;
  }
  void pointer(std::vector<std::string> args) {
    args.insert(args.begin(), xdotool());
    const pid_t pid = spawn(args);
    int status = 0;
    waitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 5000);
    waitFor([] { return false; }, 150);  // what the press started settles
  }
  void moveTo(QPoint global) {
    pointer({"mousemove", std::to_string(global.x()), std::to_string(global.y())});
  }
  void clickAt(QPoint global) {
    moveTo(global);
    pointer({"click", "1"});
  }
  QPoint onDrawing(double x, double y) {
    return widget(form_->Picture1)->mapToGlobal(QPoint(static_cast<int>(x / 15),
                                                       static_cast<int>(y / 15)));
  }
  // The pointer moved to (x, y) twips on the drawing: the hint it shows, "" when none.
  std::string hover(double x, double y) {
    moveTo(onDrawing(x, y));
    return form_->Text36.visible() ? form_->Text36.text() : std::string();
  }
  // The hand's press at (x, y) twips on the drawing, the pointer brought there first: the texts
  // of the boxes it showed.
  std::vector<std::string> handPress(double x, double y) {
    answers_->take();
    clickAt(onDrawing(x, y));
    waitFor([] { return false; }, 150);
    return answers_->take();
  }
  int scrolled() { return area_ ? area_->verticalScrollBar()->value() : 0; }
  void screenshot(const std::string& name) {
    if (const char* dir = std::getenv("KVT_SCREENSHOTS"))
      QGuiApplication::primaryScreen()->grabWindow(0).save(
          QString::fromStdString(std::string(dir) + "/" + name + ".png"));
  }

  std::optional<QtSuite> suite_;
  std::optional<Answerer> answers_;
  kvt::apmloadfrm* form_ = nullptr;
  QWidget* window_ = nullptr;
  QScrollArea* area_ = nullptr;
};

TEST_F(LoadFormWindow, ApplyCalculateLoadsAndEarthquackLoadCanBeBroughtIntoSight) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = window_->frameGeometry();
  EXPECT_TRUE(screen.contains(frame))
      << "the window with its frame lies at " << frame.x() << "," << frame.y() << " "
      << frame.width() << "x" << frame.height() << " on a screen of " << screen.width() << "x"
      << screen.height();
  for (ui::CommandButton* b : {&form_->Command14, &form_->Command15, &form_->Command16}) {
    SCOPED_TRACE(b->caption());
    QWidget* w = widget(*b);
    ASSERT_NE(w, nullptr);
    bringIntoSight(w);
    EXPECT_TRUE(seenPart().contains(onScreen(w)))
        << "the button lies at " << onScreen(w).y() << " to " << onScreen(w).bottom()
        << ", the form shows from " << seenPart().y() << " to " << seenPart().bottom();
  }
}

TEST_F(LoadFormWindow, EveryPressOnAMemberAsksAfterAMissAndAfterAScroll) {
  auto* open = qobject_cast<QAbstractButton*>(widget(form_->Command6));
  ASSERT_NE(open, nullptr);
  open->click();
  ASSERT_TRUE(waitFor([&] { return form_->state.drawingLoaded; }));
  answers_->take();
  if (area_) area_->verticalScrollBar()->setValue(0);
  QApplication::processEvents();

  EXPECT_EQ(press(2000, 4000), std::vector<std::string>{asked(1)});
  EXPECT_EQ(press(9000, 9000), std::vector<std::string>{}) << "a press beside every member";
  EXPECT_EQ(press(2000, 2000), std::vector<std::string>{asked(3)});
  // Scrolled down as far as member 5 stays in sight; a press a few pixels off its line.
  ASSERT_NE(area_, nullptr) << "the form is taller than the screen, yet nothing scrolls";
  QScrollBar* bar = area_->verticalScrollBar();
  bar->setValue(std::min(bar->maximum(), 60));
  QApplication::processEvents();
  EXPECT_GT(bar->value(), 0) << "the form did not scroll";
  EXPECT_EQ(press(1060, 2700), std::vector<std::string>{asked(5)});
  EXPECT_EQ(press(3000, 3000), std::vector<std::string>{asked(6)});
  EXPECT_EQ(form_->state.panelMemberCount, 4);
  // Apply lists the panel; the next slab is picked the same way.
  QWidget* apply = widget(form_->Command14);
  bringIntoSight(apply);
  qobject_cast<QAbstractButton*>(apply)->click();
  waitFor([] { return false; }, 200);
  EXPECT_EQ(answers_->take(), std::vector<std::string>{"IS FURTHER SLAB TO BE SLECTED?"});
  QWidget* picture = widget(form_->Picture1);
  const QPoint member2 = picture->mapTo(backend().clientOf(*form_), QPoint(4000 / 15, 4000 / 15));
  area_->ensureVisible(member2.x(), member2.y());
  QApplication::processEvents();
  EXPECT_EQ(press(4000, 4000), std::vector<std::string>{asked(2)});
}

// While the drawing is open every load box is where the hand finds it: the widget under each
// box's middle, once scrolled into sight, is the box itself, not the drawing.
TEST_F(LoadFormWindow, TheOpenDrawingLeavesEveryBoxInSight) {
  auto* open = qobject_cast<QAbstractButton*>(widget(form_->Command6));
  ASSERT_NE(open, nullptr);
  open->click();
  ASSERT_TRUE(waitFor([&] { return form_->state.drawingLoaded; }));
  answers_->take();
  for (int k = 1; k <= kvt::kLoadComponentCount; ++k) {
    QWidget* box = widget(form_->componentBox(k));
    ASSERT_NE(box, nullptr);
    bringIntoSight(box);
    const QPoint middle = onScreen(box).center();
    QWidget* under = QApplication::widgetAt(middle);
    EXPECT_TRUE(under == box || (under && box->isAncestorOf(under)))
        << form_->componentBox(k).name() << " lies under "
        << (under ? under->metaObject()->className() : "nothing");
  }
  if (area_) area_->verticalScrollBar()->setValue(0);
  QApplication::processEvents();
  screenshot("drawing-open");
}

// The road of a hand at 1366 x 768: the members of a slab picked on the drawing, "Apply" (half
// in sight at the window's foot) clicked once, "IS FURTHER SLAB TO BE SLECTED?" answered Yes,
// and the next slab picked. The form stays where the hand left it through every answer, the
// first press after Yes asks, and every question names the member the hint named.
TEST_F(LoadFormWindow, AHandPicksTwoSlabsWithApplyBetween) {
  if (noXdotool()) GTEST_SKIP() << noXdotool();
  ASSERT_NE(area_, nullptr) << "the form is taller than the screen, yet nothing scrolls";
  clickAt(onScreen(widget(form_->Command6)).center());  // Open  Drawing
  ASSERT_TRUE(waitFor([&] { return form_->state.drawingLoaded; }));
  answers_->take();
  // The wheel over the drawing scrolls the form down, as far as it goes.
  moveTo(onDrawing(6000, 6000));
  pointer({"click", "5"});
  const int top = scrolled();
  EXPECT_GT(top, 0) << "the wheel did not scroll the form";
  screenshot("opened");
  // Near each line, away from its middle: the hint and the question go by the same rule.
  struct Pick {
    int member;
    double x, y;
  } first[] = {{1, 1400, 3960}, {3, 2600, 2050}, {5, 1050, 2400}, {6, 2960, 3600}};
  for (const Pick& p : first) {
    SCOPED_TRACE(p.member);
    EXPECT_EQ(hover(p.x, p.y), "Click M" + std::to_string(p.member));
    EXPECT_EQ(handPress(p.x, p.y), std::vector<std::string>{asked(p.member)});
    EXPECT_EQ(scrolled(), top) << "the answer scrolled the form";
  }
  EXPECT_EQ(form_->state.panelMemberCount, 4);
  // "Apply" shows at the window's foot, maybe in part: one click on what shows of it applies.
  QWidget* apply = widget(form_->Command14);
  const QRect seen = onScreen(apply).intersected(seenPart());
  ASSERT_FALSE(seen.isEmpty()) << "Apply is out of sight";
  const int before = scrolled();
  screenshot("before-apply");
  answers_->take();
  clickAt(QPoint(seen.center().x(), seen.bottom() - 1));
  waitFor([] { return false; }, 200);
  EXPECT_EQ(answers_->take(), std::vector<std::string>{"IS FURTHER SLAB TO BE SLECTED?"})
      << "the first click on Apply did not apply";
  EXPECT_EQ(scrolled(), before) << "the click or its answer scrolled the form";
  screenshot("after-apply");
  // The next slab: its first press asks, with the form where it was.
  const Pick second[] = {{2, 4400, 3960}, {4, 3600, 2050}, {6, 3040, 2600}, {7, 4950, 3400}};
  for (const Pick& p : second) {
    SCOPED_TRACE(p.member);
    EXPECT_EQ(hover(p.x, p.y), "Click M" + std::to_string(p.member));
    EXPECT_EQ(handPress(p.x, p.y), std::vector<std::string>{asked(p.member)});
    EXPECT_EQ(scrolled(), before) << "the answer scrolled the form";
  }
  EXPECT_EQ(form_->state.panelMemberCount, 4);
  screenshot("second-slab");
}

// The hint named a member and the hand goes to press on the hint itself: the press is the
// drawing's, and asks about the member beneath; no caret is left in the hint.
TEST_F(LoadFormWindow, APressOnTheHintAsksAboutTheMemberBeneath) {
  if (noXdotool()) GTEST_SKIP() << noXdotool();
  clickAt(onScreen(widget(form_->Command6)).center());  // Open  Drawing
  ASSERT_TRUE(waitFor([&] { return form_->state.drawingLoaded; }));
  if (area_) area_->verticalScrollBar()->setValue(0);
  QApplication::processEvents();
  EXPECT_EQ(hover(1200, 3950), "Click M1");
  QWidget* hint = widget(form_->Text36);
  ASSERT_NE(hint, nullptr);
  // 200 twips into the hint, 30 down: on member 1's line, within reach of it.
  const QPoint onHint = hint->mapToGlobal(QPoint(200 / 15, 30 / 15));
  answers_->take();
  clickAt(onHint);
  waitFor([] { return false; }, 150);
  EXPECT_EQ(answers_->take(), std::vector<std::string>{asked(1)});
  EXPECT_FALSE(form_->Text36.hasFocus());
}

// A button that shows only in part, at the window's foot, acts on its first click: the click
// does not scroll it away from under the pointer first.
TEST_F(LoadFormWindow, AHalfHiddenButtonActsOnItsFirstClick) {
  if (noXdotool()) GTEST_SKIP() << noXdotool();
  ASSERT_NE(area_, nullptr);
  for (ui::CommandButton* b : {&form_->Command15, &form_->Command16}) {
    SCOPED_TRACE(b->caption());
    b->setEnabled(true);
    area_->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    QWidget* w = widget(*b);
    const QRect seen = onScreen(w).intersected(seenPart());
    ASSERT_FALSE(seen.isEmpty());
    answers_->take();
    clickAt(QPoint(seen.center().x(), seen.bottom() - 1));
    waitFor([] { return false; }, 200);
    const std::vector<std::string> shown = answers_->take();
    EXPECT_FALSE(shown.empty()) << "the first click showed nothing";
    EXPECT_EQ(scrolled(), 0) << "the click scrolled the form";
  }
}

}  // namespace
