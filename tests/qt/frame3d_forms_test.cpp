// The space-frame paper and its pages in real (offscreen) windows: every control at its place,
// and a member drawn on the paper showing its line, boxes and label. With
// KVT_SCREENSHOTS=<folder> each window is also written there as a PNG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "app/shared_state.h"
#include "frame3d/drawing_paper.h"
#include "frame3d/paper_geometry.h"
#include "frame3d/frame_window.h"
#include "frame3d/member_results.h"
#include "frame3d/sway_window.h"
#include "frame3d/turning.h"
#include "suite_windows.h"

namespace {

// Answers every message box with its first button and every input box with `answer`.
class AnswerAll {
 public:
  explicit AnswerAll(std::string answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        shown.push_back(box->text().toStdString());
        QMessageBox::StandardButton first =
            box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
        box->button(first)->click();
      } else if (auto* input = qobject_cast<QInputDialog*>(w)) {
        shown.push_back(input->labelText().toStdString());
        input->setTextValue(QString::fromStdString(answer_));
        input->accept();
      }
    });
    timer_.start(10);
  }
  std::vector<std::string> shown;

 private:
  QTimer timer_;
  std::string answer_;
};

class Frame3dWindows : public SuiteWindows {};

TEST_F(Frame3dWindows, PagesShowEveryControlAtItsPlace) {
  for (const char* name : {"ldfrm", "ANAL3DFRM", "LOADPREVIEWFRM", "explianationfrm",
                           "ROTATIONFRM"})
    showAndCheck(name);
}

TEST_F(Frame3dWindows, TheResultWindowsShowTheAnalysedFrame) {
  AnswerAll answers("");
  drive_.makeFolder(R"(C:\KVT\QUBREN)");
  // A column and a 6 m beam rising to the right, carrying 10 kN/m.
  drive_.write(R"(C:\KVT\QUBREN\frame.ddg)",
               "1\r\n1,3000,6000,3000,3600,3,1,2.5\r\n2,3000,3600,5000,2445.3,1,2,6\r\n"
               "0,0,0,0,0,0,0,0\r\n");
  kvt::spaceFrameProject().frameDrawingPath = R"(C:\KVT\QUBREN\frame.ddg)";
  drive_.write(R"(C:\KVT\APM12.CVL)", "2\r\n");
  const std::string forces =
      "1,0,4,-4\r\n0.15,2.5,25000000,0\r\n2,0,0,0\r\n0.15,6,25000000,0\r\n"
      "0,0,0,0\r\n0,0,0,0\r\n";
  const std::string loads =
      "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,300\r\n10,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,300\r\n";
  for (const char* f : {R"(C:\KVT\ELE.DAT)", R"(C:\KVT\COL14.CVL)"}) drive_.write(f, forces);
  for (const char* f : {R"(C:\KVT\ELE1.DAT)", R"(C:\KVT\COL15.CVL)"}) drive_.write(f, loads);
  std::string displ;
  for (int i = 1; i <= 12; ++i)
    displ += std::to_string(i) + (i == 4 || i == 10 ? ",0.002\r\n" : ",0\r\n");
  drive_.write(R"(C:\KVT\DISPL.DAT)", displ);
  const char* dir = std::getenv("KVT_SCREENSHOTS");
  auto snap = [&](ui::Form& f, const std::string& name) {
    backend().flush();
    QCoreApplication::processEvents();
    if (dir) {
      EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/" + name + ".png"));
    }
  };
  for (const char* name : {"HIFRM", "SWAYFRM"}) {
    ui::Form& f = showAndCheck(name);
    int drawn = 0;
    for (const ui::DrawOp& op : f.displayList()) drawn += op.kind == ui::DrawOp::Kind::Line;
    EXPECT_EQ(drawn, 2) << name;
  }
  auto& view = static_cast<kvt::HIFRM&>(*ui::forms().find("HIFRM"));
  view.Text1.setText("2");
  int enter = ui::vbKeyReturn;
  view.Text1_KeyPress(enter);
  view.frameDiagram(kvt::frame3d::kPlane11, false, true);
  EXPECT_EQ(view.displayList().size(), 2u + 2 * 302u);
  snap(view, "HIFRM-frame-bmd");
  view.memberDiagram(false, true, 0);
  EXPECT_TRUE(backend().widgetOf(view.Picture1)->isVisible());
  snap(view, "HIFRM-bmd1");
  view.elasticCurve(false, 0);
  snap(view, "HIFRM-curve1");
  auto& sway = static_cast<kvt::SWAYFRM&>(*ui::forms().find("SWAYFRM"));
  sway.Command3_Click();
  EXPECT_TRUE(backend().widgetOf(sway.Picture1)->isVisible());
  EXPECT_EQ(sway.Picture1.displayList().size(), 2u);
  snap(sway, "SWAYFRM-sway");
  EXPECT_TRUE(answers.shown.empty());
}

// "View Drawing" zoomed until the frame runs past the bottom of its window: a scroll bar brings
// the lowest line into sight.
TEST_F(Frame3dWindows, AZoomedViewDrawingScrollsToItsLowestLine) {
  AnswerAll answers("");
  drive_.makeFolder(R"(C:\KVT\QUBREN)");
  drive_.write(R"(C:\KVT\QUBREN\frame.ddg)",
               "1\r\n1,3000,6000,3000,3600,3,1,2.5\r\n2,3000,3600,5000,2445.3,1,2,6\r\n"
               "0,0,0,0,0,0,0,0\r\n");
  kvt::spaceFrameProject().frameDrawingPath = R"(C:\KVT\QUBREN\frame.ddg)";
  drive_.write(R"(C:\KVT\APM12.CVL)", "2\r\n");
  auto& view = static_cast<kvt::HIFRM&>(showAndCheck("HIFRM"));
  for (int i = 0; i < 12; ++i) view.Command5.userClick();  // Zoom +ve
  backend().flush();
  QCoreApplication::processEvents();
  double bottom = 0;
  for (const ui::DrawOp& op : view.displayList())
    if (op.kind == ui::DrawOp::Kind::Line) bottom = std::max({bottom, op.y1, op.y2});
  QWidget* client = backend().clientOf(view);
  ASSERT_NE(client, nullptr);
  auto* area = qobject_cast<QScrollArea*>(client->parentWidget()->parentWidget());
  ASSERT_NE(area, nullptr);
  ASSERT_GT(bottom / ui::kTwipsPerPixel, area->viewport()->height()) << "the frame fits still";
  QScrollBar* bar = area->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible()) << "no scroll bar";
  bar->setValue(bar->maximum());
  QCoreApplication::processEvents();
  EXPECT_LE(bottom / ui::kTwipsPerPixel - bar->value(), area->viewport()->height())
      << "the lowest line stays out of sight";
}

// Both open maximised with their client areas at one place on the screen (each scrolls what
// its own design needs beyond the screen).
TEST_F(Frame3dWindows, TheFrameWindowSharesThePapersClientArea) {
  AnswerAll answers("2");
  ui::Form& paper = showAndCheck("EXAMPLEFRM");
  ui::Form& view = showAndCheck("HIFRM");
  QWidget* a = backend().clientOf(paper);
  QWidget* b = backend().clientOf(view);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(backend().windowOf(paper)->isMaximized());
  EXPECT_TRUE(backend().windowOf(view)->isMaximized());
  // A window manager maximises in its own time; without one the platform does it at once.
  QDeadlineTimer deadline(3000);
  while (a->mapToGlobal(QPoint(0, 0)) != b->mapToGlobal(QPoint(0, 0)) && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(a->mapToGlobal(QPoint(0, 0)), b->mapToGlobal(QPoint(0, 0)));
}

TEST_F(Frame3dWindows, ThePaperOpensAndAMemberDrawnShowsItsMarks) {
  AnswerAll answers("2");
  auto& f = static_cast<kvt::EXAMPLEFRM&>(showAndCheck("EXAMPLEFRM"));
  ASSERT_FALSE(answers.shown.empty());
  f.Option1.setValue(true);
  f.userMouseDown(1, 0, 4920, 8160);
  f.userMouseDown(1, 0, 6840, 8160);
  backend().flush();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.paper.nextMember, 2);
  for (ui::Control* c : {static_cast<ui::Control*>(&f.POSITXT(0)),
                         static_cast<ui::Control*>(&f.POSITXT(1)),
                         static_cast<ui::Control*>(&f.SDLBL(0))}) {
    QWidget* w = backend().widgetOf(*c);
    ASSERT_NE(w, nullptr) << c->fullName();
    EXPECT_TRUE(w->isVisible()) << c->fullName();
    EXPECT_EQ(w->x(), static_cast<int>(c->left() / ui::kTwipsPerPixel + 0.5)) << c->fullName();
  }
  if (const char* dir = std::getenv("KVT_SCREENSHOTS")) {
    EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/EXAMPLEFRM-member.png"));
  }
}

// A press on the x axis of the paper, or within the few pixels below it that snap to y = 0, is
// the paper's own, anywhere along the drawing: no box or label of the bottom row lies over it.
TEST_F(Frame3dWindows, APressOnTheXAxisReachesThePaper) {
  AnswerAll answers("2");
  auto& f = static_cast<kvt::EXAMPLEFRM&>(showAndCheck("EXAMPLEFRM"));
  backend().flush();
  QCoreApplication::processEvents();
  QWidget* client = backend().clientOf(f);
  ASSERT_NE(client, nullptr);
  const int axis = static_cast<int>(kvt::paper::kOriginY / ui::kTwipsPerPixel);
  // The part of y = 0 m that snaps to 0 at the first scale: 0.05 m of 120 twips at factor 8.
  const int below = static_cast<int>(0.05 * 120 * 8 / ui::kTwipsPerPixel);
  for (int x = 0; x < static_cast<int>(f.Command1.left() / ui::kTwipsPerPixel); ++x)
    for (int y = axis; y <= axis + below; ++y) {
      QWidget* hit = client->childAt(x, y);
      ASSERT_TRUE(hit == nullptr || hit->testAttribute(Qt::WA_TransparentForMouseEvents))
          << "(" << x << ", " << y << ") falls on "
          << (hit ? hit->objectName().toStdString() : std::string());
    }
  // Two presses along the axis draw a member on it.
  f.Option1.setValue(true);
  answers.shown.clear();
  f.userMouseDown(1, 0, kvt::paper::kOriginX, kvt::paper::kOriginY);
  f.userMouseDown(1, 0, kvt::paper::kOriginX + 1920, kvt::paper::kOriginY);
  EXPECT_EQ(f.paper.nextMember, 2);
  EXPECT_EQ(f.paper.memberScreen(1, 1), kvt::paper::kOriginY);
}

// What the user sees of a control: it shows, and nothing of its form lies over its middle.
bool seen(const ui::Control& c) {
  backend().flush();
  QCoreApplication::processEvents();
  QWidget* w = backend().widgetOf(c);
  if (!w || !w->isVisible()) return false;
  QWidget* top = w->window()->childAt(w->mapTo(w->window(), w->rect().center()));
  return top == w || w->isAncestorOf(top);
}

// While the property panel or the 3D view covers the paper the joint-number boxes and the member
// labels under it are out of sight and out of reach, ROTATE or not; they come back with the paper.
TEST_F(Frame3dWindows, TheJointBoxesHideUnderThePanelsAndComeBack) {
  AnswerAll answers("2");
  auto& f = static_cast<kvt::EXAMPLEFRM&>(showAndCheck("EXAMPLEFRM"));
  f.Option1.setValue(true);
  f.userMouseDown(1, 0, 4920, 8160);
  f.userMouseDown(1, 0, 6840, 8160);
  f.userMouseDown(1, 0, 6840, 8160);
  f.userMouseDown(1, 0, 6840, 6240);
  ASSERT_EQ(f.paper.nextMember, 3);
  const std::vector<const ui::Control*> marks{&f.POSITXT(0), &f.POSITXT(2), &f.POSITXT(3),
                                              &f.SDLBL(0), &f.SDLBL(1)};
  auto noneSeen = [&](const char* when) {
    for (const ui::Control* c : marks) {
      EXPECT_FALSE(seen(*c)) << when << " " << c->fullName();
      // A box that is only covered still takes the focus by Tab, and the keys after it.
      QWidget* w = backend().widgetOf(*c);
      EXPECT_FALSE(w && w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
          << when << ": Tab reaches " << c->fullName();
    }
  };
  for (const ui::Control* c : marks) ASSERT_TRUE(seen(*c)) << c->fullName();
  f.Command23_Click();  // Fill Property
  noneSeen("panel");
  f.Text8.setText("0.3");
  f.Text9.setText("0.45");
  f.Command33.userClick();  // SELECT ALL: the band over the whole panel sizes both members
  f.Picture2.userMouseDown(ui::vbLeftButton, 0, 1, 1);
  f.Picture2.userMouseMove(ui::vbLeftButton, 0, 15300, 11500);
  f.Picture2.userMouseUp(ui::vbLeftButton, 0, 15300, 11500);
  f.Command34_Click();  // R.C.C. FRAME
  noneSeen("solid view");
  f.Command36_Click();  // ROTATE
  noneSeen("turned");
  f.Command35_Click();  // the solid view's EXIT: back to the panel
  noneSeen("panel again");
  f.Command30_Click();  // the panel's EXIT, answered Yes
  for (const ui::Control* c : marks) EXPECT_TRUE(seen(*c)) << "paper " << c->fullName();
}

// A column and a beam as solids in the 3D view panel, then one ROTATE: the panel shows over the
// paper and is drawn again, turned.
TEST_F(Frame3dWindows, TheSolidViewShowsAndTurns) {
  AnswerAll answers("2");
  auto& f = static_cast<kvt::EXAMPLEFRM&>(showAndCheck("EXAMPLEFRM"));
  f.Option1.setValue(true);
  auto& p = f.paper;
  const double ends[2][4] = {{6000, 7000, 6000, 4600}, {6000, 4600, 9000, 4600}};
  for (int m = 1; m <= 2; ++m) {
    for (int c = 0; c < 4; ++c) p.memberScreen(m, c) = p.panelMemberScreen(m, c) = ends[m - 1][c];
    p.sectionWidth(m) = 0.3;
    p.sectionDepth(m) = 0.45;
    p.memberFloor(m) = 1;
  }
  p.nextMember = 3;
  p.panelFrameCentre = {7500, 5800};
  for (int m = 1; m <= 2; ++m) {
    p.panelRadius1(m) = kvt::frame3d::distanceFrom(ends[m - 1][0], ends[m - 1][1], 7500, 5800);
    p.panelRadius2(m) = kvt::frame3d::distanceFrom(ends[m - 1][2], ends[m - 1][3], 7500, 5800);
  }
  f.Command34_Click();
  backend().flush();
  QCoreApplication::processEvents();
  QWidget* panel = backend().widgetOf(f.Picture3);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  const std::size_t solid = f.Picture3.displayList().size();
  EXPECT_GT(solid, 2u * 20);
  const char* dir = std::getenv("KVT_SCREENSHOTS");
  if (dir) {
    EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/EXAMPLEFRM-solid.png"));
  }
  const double before = p.rotateMemberEnds(2, 2);
  f.Command36_Click();
  backend().flush();
  QCoreApplication::processEvents();
  EXPECT_NE(p.rotateMemberEnds(2, 2), before);
  EXPECT_GT(f.Picture3.displayList().size(), 2u * 20);
  if (dir) {
    EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/EXAMPLEFRM-rotated.png"));
  }
}

}  // namespace
