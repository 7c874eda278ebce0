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
#include <algorithm>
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
  // A press and release of the left button at a point of the screen, given to the window as the
  // window system gives them (the release where the press was, wherever the form has moved).
  std::vector<std::string> clickAt(QPoint global) {
    answers_->take();
    QWindow* handle = window_->windowHandle();
    const QPointF at = handle->mapFromGlobal(global);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, at, QPointF(global), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
      QCoreApplication::sendEvent(handle, &e);
      QApplication::processEvents();
    }
    waitFor([] { return false; }, 100);
    return answers_->take();
  }
  QPoint onDrawing(double x, double y) {
    return widget(form_->Picture1)->mapToGlobal(QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15)));
  }
  // A press and release of the left button at (x, y) twips on the drawing, given to the window.
  std::vector<std::string> press(double x, double y) {
    const QPoint global = onDrawing(x, y);
    EXPECT_TRUE(seenPart().contains(global)) << "the point " << x << "," << y << " is out of sight";
    return clickAt(global);
  }
  // The pointer moved to (x, y) twips on the drawing, as the window system tells it.
  void hover(double x, double y) {
    QWindow* handle = window_->windowHandle();
    const QPoint global = onDrawing(x, y);
    const QPointF at = handle->mapFromGlobal(global);
    QMouseEvent e(QEvent::MouseMove, at, at, QPointF(global), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &e);
    waitFor([] { return false; }, 50);
  }
  // A click in the middle of the part of a button in sight.
  std::vector<std::string> click(QWidget* w) {
    const QRect seen = onScreen(w).intersected(seenPart());
    EXPECT_FALSE(seen.isEmpty()) << "the button is out of sight";
    return clickAt(seen.center());
  }
  int scrolled() { return area_ ? area_->verticalScrollBar()->value() : 0; }
  void openDrawing() {
    auto* open = qobject_cast<QAbstractButton*>(widget(form_->Command6));
    ASSERT_NE(open, nullptr);
    open->click();
    ASSERT_TRUE(waitFor([&] { return form_->state.drawingLoaded; }));
    answers_->take();
    if (area_) area_->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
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

// The member each press asks about is the one the hint named there; the form stays where the
// user scrolled it after every answer, after "Apply" and the Yes to "IS FURTHER SLAB TO BE
// SLECTED?", and the first press after that asks at once.
TEST_F(LoadFormWindow, AfterApplyAndYesTheFirstPressAsksAndTheFormStaysPut) {
  openDrawing();
  ASSERT_NE(area_, nullptr) << "the form is taller than the screen, yet nothing scrolls";
  QScrollBar* bar = area_->verticalScrollBar();
  const struct {
    int member;
    double x, y;
  } picks[] = {{1, 1400, 4050}, {3, 2000, 2000}, {5, 1060, 2500}, {6, 2950, 3400}};
  for (const auto& p : picks) {
    SCOPED_TRACE(p.member);
    hover(p.x, p.y);
    EXPECT_TRUE(form_->Text36.visible());
    EXPECT_EQ(form_->Text36.text(), "Click M" + std::to_string(p.member));
    EXPECT_EQ(press(p.x, p.y), std::vector<std::string>{asked(p.member)});
    EXPECT_EQ(scrolled(), 0) << "the form moved after the answer";
  }
  // Scrolled down by the bar, as far as it goes, to reach "Apply".
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  const int where = scrolled();
  EXPECT_GT(where, 0);
  EXPECT_EQ(click(widget(form_->Command14)),
            std::vector<std::string>{"IS FURTHER SLAB TO BE SLECTED?"});
  EXPECT_EQ(form_->state.panelCount, 1);
  EXPECT_EQ(scrolled(), where) << "the form moved after Apply and its question";
  hover(4000, 4050);
  EXPECT_EQ(form_->Text36.text(), "Click M2");
  EXPECT_EQ(press(4000, 4050), std::vector<std::string>{asked(2)}) << "the first press was lost";
  EXPECT_EQ(scrolled(), where);
}

// A button of which only the top half is in sight acts on its first click: the form does not
// scroll under the pointer between the press and the release.
TEST_F(LoadFormWindow, AHalfHiddenButtonActsOnItsFirstClick) {
  openDrawing();
  ASSERT_NE(area_, nullptr);
  EXPECT_EQ(press(2000, 4000), std::vector<std::string>{asked(1)});
  QWidget* apply = widget(form_->Command14);
  ASSERT_TRUE(apply->isEnabled());
  // Scrolled so that the viewport ends in the middle of the button.
  QScrollBar* bar = area_->verticalScrollBar();
  const int top = onScreen(apply).top() + scrolled();
  bar->setValue(std::clamp(top + apply->height() / 2 - seenPart().bottom(), 0, bar->maximum()));
  QApplication::processEvents();
  const QRect seen = onScreen(apply).intersected(seenPart());
  ASSERT_FALSE(seen.isEmpty());
  ASSERT_LT(seen.height(), apply->height()) << "the button is in sight whole";
  const int where = scrolled();
  const std::vector<std::string> said = click(apply);
  ASSERT_FALSE(said.empty()) << "the first click only scrolled the form";
  EXPECT_EQ(said.back(), "IS FURTHER SLAB TO BE SLECTED?");
  EXPECT_EQ(form_->state.panelCount, 1);
  EXPECT_EQ(scrolled(), where);
}

}  // namespace
