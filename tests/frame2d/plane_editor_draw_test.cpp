// Drawing members in the plane-frame editor: typed coordinates, the turn of members drawn the
// other way, joint boxes, UNDO, and the bays-and-storeys generator with its stand-alone page.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "frame2d/regular_frame_form.h"

namespace kvt {
namespace {

using testing::drawMember;
using testing::drawnRow;
using testing::DrawnLine;
using testing::enter;
using testing::generateFrame;
using testing::lines;
using testing::openEditor;
using testing::Suite;

constexpr ui::Color kRed = ui::RGB(255, 0, 0);

TEST(PlaneEditorWindow, OpensWithItsCaptionScaleAndDisabledCommands) {
  Suite s;
  frameModel2D().currentMember = 7;
  auto& f = openEditor(s);
  EXPECT_EQ(f.caption(),
            "Drawing for 2D Frame/Flat Slab(with rectangular/square section)/Folded Plate.(Note:- "
            "Analysis for settlement and  yeilding of support is not applicable)");
  EXPECT_EQ(frameModel2D().drawingScale, 25);
  EXPECT_EQ(frameModel2D().currentMember, 0);
  EXPECT_EQ(shared().memberDiagramRequest.frame2dKind, 2);
  EXPECT_EQ(f.noofjointstxt.text(), "0");
  for (const ui::Control* c : std::initializer_list<const ui::Control*>{
           &f.Command43, &f.Command41, &f.Command31, &f.Command32, &f.Command1, &f.Combo1,
           &f.Option1, &f.Option2, &f.Command2, &f.drawlinecmd, &f.Editcmd})
    EXPECT_FALSE(c->enabled()) << c->name();
  EXPECT_TRUE(f.membernotxt.enabled());
  EXPECT_FALSE(f.positiontxt(1000).visible());
  EXPECT_FALSE(f.lblShow(500).visible());
  EXPECT_EQ(f.lblShow(0).caption(), "M");
  EXPECT_EQ(f.Combo1.List(1), "DEPTH IN MT\t\t\t\t");
  EXPECT_EQ(f.Combo1.List(10), "POINT LOAD P7 IN KN" + std::string(21, ' '));

  // The scale is chosen before the first coordinate; afterwards the combo stays disabled.
  s->select(f.cmdscalefactor, 9);
  EXPECT_EQ(frameModel2D().drawingScale, 5);
  s->expectMsgBox("value of x1 can not be less than zero");
  enter(s, f.x1txt, "-1");
  EXPECT_FALSE(f.cmdscalefactor.enabled());
  EXPECT_FALSE(f.Command3.visible());
  EXPECT_TRUE(f.drawlinecmd.enabled());
}

TEST(PlaneEditorWindow, DesignOnlyTellsAndClosingClearsLoadsButNotGeometry) {
  Suite s;
  ui::forms().show("mainfrm");
  auto& f = openEditor(s);
  EXPECT_EQ(s.loaded("mainfrm"), nullptr);
  const char* design =
      "Please Open *Program list* on *design form* to design elements of this frame";
  s->expectMsgBox(design);
  f.Command43.setEnabled(true);
  s->click(f.Command43);
  EXPECT_EQ(s.journal("show").back(), "show Analisisfrm");  // nothing opened

  FrameModel2D& m = frameModel2D();
  m.memberCount = 2;
  for (int i = 0; i < 3; ++i) {
    m.memberDx(i) = 4;
    m.memberUdl(i) = 10;
    m.memberMomentTp(i) = 3;
    m.memberWidth(i) = 0.3;
  }
  s->expectMsgBox(design);
  s->closeBox(f);
  EXPECT_EQ(m.memberDx(1), 0);
  EXPECT_EQ(m.memberUdl(1), 0);
  EXPECT_EQ(m.memberMomentTp(0), 0);
  EXPECT_EQ(m.memberWidth(1), 0.3);
  EXPECT_EQ(m.memberUdl(2), 10);  // beyond the members of the model
  EXPECT_NE(s.loaded("mainfrm"), nullptr);
}

TEST(PlaneEditorWindow, RunAnalysisOpensTheRunPanelAndTextBoxButtonsShowTheDetails) {
  Suite s;
  auto& f = openEditor(s);
  drawMember(s, f, 0, 0, 4, 0);
  // Before Finish only the details box follows the buttons.
  s->click(f.Command22);
  EXPECT_TRUE(f.RichTextBox1.visible());
  s->click(f.Command21);
  EXPECT_FALSE(f.RichTextBox1.visible());
  EXPECT_TRUE(f.positiontxt(0).visible());
  f.Option2.setEnabled(true);
  frameModel2D().memberCount = 1;
  s->click(f.Command21);
  EXPECT_FALSE(f.positiontxt(0).visible());
  EXPECT_FALSE(f.positiontxt(1).visible());

  s->click(f.runcmd);
  EXPECT_NE(s.loaded("frm2Dframe"), nullptr);
  EXPECT_TRUE(f.Command5.visible());
  EXPECT_TRUE(f.Command6.visible());
  EXPECT_TRUE(f.Command43.enabled());
}

struct DrawCase {
  double x1, y1, x2, y2;
  bool swapped;
  std::vector<double> row;  // x1 y1 x2 y2 (drawing units), dx dy length (m)
};

TEST(PlaneEditorDrawing, MembersAreTurnedToRunRightOrUpward) {
  const DrawCase cases[] = {
      {0, 0, 4, 0, false, {0, 0, 40000, 0, 4, 0, 4}},
      {4, 0, 0, 0, true, {0, 0, 40000, 0, 4, 0, 4}},
      {0, 3, 0, 0, true, {0, 0, 0, 30000, 0, 3, 3}},
      {4, 3, 0, 0, true, {0, 0, 40000, 30000, 4, 3, 5}},
      {0, 3, 4, 0, false, {0, 30000, 40000, 0, 4, -3, 5}},
      {4, 0, 0, 3, true, {0, 30000, 40000, 0, 4, -3, 5}},
  };
  for (const DrawCase& c : cases) {
    Suite s;
    auto& f = openEditor(s);
    drawMember(s, f, c.x1, c.y1, c.x2, c.y2, c.swapped);
    s->verifyAllShown();
    EXPECT_EQ(drawnRow(f, 0), c.row) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(f.membersToEnter, 1);
    EXPECT_EQ(f.noofjointstxt.text(), "1");
    EXPECT_EQ(f.x1txt.text(), "");
  }
}

TEST(PlaneEditorDrawing, MemberIsDrawnRedWithAJointBoxAtEachEnd) {
  Suite s;
  auto& f = openEditor(s);
  drawMember(s, f, 0, 0, 4, 0);
  EXPECT_EQ(lines(f), (std::vector<DrawnLine>{{360, 9480, 1960, 9480, kRed}}));
  EXPECT_TRUE(f.positiontxt(0).visible());
  EXPECT_EQ(f.positiontxt(0).rect(), (ui::Rect{360, 9530, 400, 255}));
  EXPECT_EQ(f.positiontxt(1).rect(), (ui::Rect{1960, 9530, 400, 255}));
  EXPECT_FALSE(f.positiontxt(2).visible());
}

TEST(PlaneEditorDrawing, NegativeValueIsRefusedAndTheHeldValueStays) {
  Suite s;
  auto& f = openEditor(s);
  enter(s, f.y2txt, "2");
  s->expectMsgBox("value of y2 can not be less than zero");
  enter(s, f.y2txt, "-2");
  EXPECT_EQ(f.y2txt.text(), "");
  EXPECT_EQ(f.activeControl(), &f.y2txt);
  EXPECT_EQ(f.entryY2, 2);
}

TEST(PlaneEditorDrawing, DrawMemberWithoutFourNewValuesDrawsNothing) {
  Suite s;
  auto& f = openEditor(s);
  drawMember(s, f, 0, 0, 4, 0);
  s->expectMsgBox(
      "Please write X1, Y1, X2 and Y2 of the member, pressing the Enter key in each box, before "
      "\"Draw Member\"");
  s->click(f.drawlinecmd);
  EXPECT_EQ(f.drawnMemberCount, 1);
  EXPECT_EQ(f.entryX2, 40000);  // not scaled a second time
  drawMember(s, f, 4, 0, 4, 3);
  EXPECT_EQ(drawnRow(f, 1), (std::vector<double>{40000, 0, 40000, 30000, 0, 3, 3}));
}

TEST(PlaneEditorDrawing, UndoTakesTheLastMemberAndItsBoxesBack) {
  Suite s;
  auto& f = openEditor(s);
  // Nothing drawn: no question, and the counters stay at 0.
  s->click(f.undocmd);
  EXPECT_EQ(f.drawnMemberCount, 0);
  EXPECT_EQ(f.membersToEnter, 0);
  EXPECT_EQ(f.jointBoxOffset, 0);

  drawMember(s, f, 0, 0, 0, 3);
  drawMember(s, f, 0, 3, 4, 3);
  s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbNo);
  s->click(f.undocmd);
  EXPECT_EQ(f.drawnMemberCount, 2);
  s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbYes);
  s->click(f.undocmd);
  EXPECT_EQ(f.drawnMemberCount, 1);
  EXPECT_EQ(f.membersToEnter, 1);
  EXPECT_EQ(f.noofjointstxt.text(), "1");
  EXPECT_FALSE(f.positiontxt(2).visible());
  EXPECT_FALSE(f.positiontxt(3).visible());
  EXPECT_EQ(drawnRow(f, 1), (std::vector<double>{0, 0, 0, 0, 4, 0, 4}));
  // The line is wiped in the window's colour: nothing of it is left in the picture.
  EXPECT_EQ(lines(f).back(), (DrawnLine{360, 9480, 360, 8280, ui::RGB(255, 0, 0)}));
  for (const DrawnLine& l : lines(f)) EXPECT_NE(l.x2, 1960);

  drawMember(s, f, 0, 3, 5, 3);
  EXPECT_EQ(drawnRow(f, 1), (std::vector<double>{0, 30000, 50000, 30000, 5, 0, 5}));
  EXPECT_TRUE(f.positiontxt(2).visible());
  EXPECT_EQ(f.positiontxt(3).rect(), (ui::Rect{2360, 8330, 400, 255}));
  // Every member undone, the scale can be chosen again.
  EXPECT_FALSE(f.cmdscalefactor.enabled());
  for (int i = 0; i < 2; ++i) {
    s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbYes);
    s->click(f.undocmd);
  }
  EXPECT_TRUE(f.cmdscalefactor.enabled());
}

TEST(PlaneEditorDrawing, TheFiveHundredFirstMemberIsRefused) {
  Suite s;
  auto& f = openEditor(s);
  f.drawnMemberCount = Analisisfrm::maxDrawnMembers;
  f.jointBoxOffset = Analisisfrm::maxDrawnMembers;
  s->expectMsgBox(
      "The drawing can hold at most 500 members; a frame of 501 members is not drawn. Please "
      "draw a smaller frame.");
  drawMember(s, f, 0, 0, 4, 0);
  EXPECT_EQ(f.drawnMemberCount, 500);
  EXPECT_EQ(f.membersToEnter, 0);
}

// ---- generator -------------------------------------------------------------------------------

TEST(FrameGenerator, ColumnsLineByLineThenBeamsFloorByFloor) {
  Suite s;
  auto& f = openEditor(s);
  // Every bay's width is asked before the first member is drawn, so that a Cancel at any
  // question leaves the drawing as it was.
  int drawnAtBay1 = -1, drawnAtBay2 = -1;
  s->expectInputBox("write number of bays in the frame").answer("2");
  s->expectInputBox(
       "write number of storey in the frame,(number of storey =0 if frame has only one floor)")
      .answer("1");
  s->expectInputBox("write typical height of the storey").answer("3");
  s->expectInputBox("WRITE WIDTH OF BAY1").answer("4").during([&] {
    drawnAtBay1 = f.drawnMemberCount;
  });
  s->expectInputBox("WRITE WIDTH OF BAY2").answer("6").during([&] {
    drawnAtBay2 = f.drawnMemberCount;
  });
  s->expectMsgBox("Are there further member's to be drawn?").answer(ui::vbNo);
  s->expectMsgBox("Please click :Finish: command");
  s->click(f.Command3);
  EXPECT_EQ(drawnAtBay1, 0);
  EXPECT_EQ(drawnAtBay2, 0);

  const double ends[10][4] = {{0, 0, 0, 3},  {0, 3, 0, 6},  {4, 0, 4, 3},  {4, 3, 4, 6},
                              {10, 0, 10, 3}, {10, 3, 10, 6}, {0, 3, 4, 3},  {4, 3, 10, 3},
                              {0, 6, 4, 6},  {4, 6, 10, 6}};
  ASSERT_EQ(f.drawnMemberCount, 10);
  for (int r = 0; r < 10; ++r) {
    auto row = drawnRow(f, r);
    EXPECT_EQ(std::vector<double>(row.begin(), row.begin() + 4),
              (std::vector<double>{ends[r][0] * 10000, ends[r][1] * 10000, ends[r][2] * 10000,
                                   ends[r][3] * 10000}))
        << "row " << r;
  }
  EXPECT_EQ(f.membersToEnter, 10);
  EXPECT_EQ(f.noofjointstxt.text(), "10");
  EXPECT_TRUE(f.positiontxt(19).visible());
  EXPECT_FALSE(f.positiontxt(20).visible());
  EXPECT_FALSE(f.Command3.visible());
  EXPECT_FALSE(f.cmdscalefactor.enabled());
  EXPECT_FALSE(f.drawlinecmd.enabled());
  EXPECT_FALSE(f.x1txt.enabled());
  // The last member's ends stay held, in drawing units.
  EXPECT_EQ(f.entryX2, 100000);
}

TEST(FrameGenerator, OneBayFrameAndAStackOfColumns) {
  {
    Suite s;
    auto& f = openEditor(s);
    generateFrame(s, f, 1, 0, 3, {5});
    EXPECT_EQ(f.drawnMemberCount, 3);
    EXPECT_EQ(drawnRow(f, 2), (std::vector<double>{0, 30000, 50000, 30000, 5, 0, 5}));
    EXPECT_EQ(lines(f)[0], (DrawnLine{360, 9480, 360, 8280, kRed}));
    EXPECT_EQ(f.positiontxt(1).rect(), (ui::Rect{360, 8330, 400, 255}));
    EXPECT_TRUE(f.positiontxt(5).visible());
  }
  {
    Suite s;
    auto& f = openEditor(s);
    generateFrame(s, f, 0, 2, 3, {});
    EXPECT_EQ(f.drawnMemberCount, 3);
    EXPECT_EQ(drawnRow(f, 2), (std::vector<double>{0, 60000, 0, 90000, 0, 3, 3}));
  }
}

TEST(FrameGenerator, YesLetsMembersBeDrawnByCoordinatesAfterTheFrame) {
  Suite s;
  auto& f = openEditor(s);
  s->expectInputBox("write number of bays in the frame").answer("1");
  s->expectInputBox(
       "write number of storey in the frame,(number of storey =0 if frame has only one floor)")
      .answer("0");
  s->expectInputBox("write typical height of the storey").answer("3");
  s->expectInputBox("WRITE WIDTH OF BAY1").answer("5");
  s->expectMsgBox("Are there further member's to be drawn?").answer(ui::vbYes);
  s->click(f.Command3);
  EXPECT_TRUE(f.drawlinecmd.enabled());
  // The held ends are the last beam's in drawing units: a press now would scale them again.
  s->expectMsgBox(
      "Please write X1, Y1, X2 and Y2 of the member, pressing the Enter key in each box, before "
      "\"Draw Member\"");
  s->click(f.drawlinecmd);
  drawMember(s, f, 5, 3, 8, 3);
  EXPECT_EQ(f.drawnMemberCount, 4);
  EXPECT_EQ(f.membersToEnter, 4);
  EXPECT_EQ(f.positiontxt(6).rect(), (ui::Rect{2360, 8330, 400, 255}));
}

TEST(FrameGenerator, CancelOrATooLargeFrameDrawsNothing) {
  // Cancel at the first question or at a bay's width leaves the editor as it was: nothing
  // drawn, and the coordinates and the generator still there to use.
  for (int cancelAt : {1, 4}) {
    SCOPED_TRACE(cancelAt);
    Suite s;
    auto& f = openEditor(s);
    const char* prompts[] = {
        "write number of bays in the frame",
        "write number of storey in the frame,(number of storey =0 if frame has only one floor)",
        "write typical height of the storey", "WRITE WIDTH OF BAY1"};
    const char* answers[] = {"2", "0", "3"};
    for (int i = 0; i < cancelAt; ++i)
      if (i + 1 == cancelAt)
        s->expectInputBox(prompts[i]).cancel();
      else
        s->expectInputBox(prompts[i]).answer(answers[i]);
    s->click(f.Command3);
    EXPECT_EQ(f.drawnMemberCount, 0);
    EXPECT_EQ(f.membersToEnter, 0);
    EXPECT_TRUE(lines(f).empty());
    EXPECT_TRUE(f.Command3.visible());
    EXPECT_TRUE(f.x1txt.enabled());
    EXPECT_TRUE(f.cmdscalefactor.enabled());
  }
  {
    Suite s;
    auto& f = openEditor(s);
    s->expectInputBox("write number of bays in the frame").answer("20");
    s->expectInputBox(
         "write number of storey in the frame,(number of storey =0 if frame has only one "
         "floor)")
        .answer("20");
    s->expectInputBox("write typical height of the storey").answer("3");
    s->expectMsgBox(
        "The drawing can hold at most 500 members; a frame of 861 members is not drawn. Please "
        "draw a smaller frame.");
    s->click(f.Command3);
    EXPECT_EQ(f.drawnMemberCount, 0);
    EXPECT_EQ(f.membersToEnter, 0);
    EXPECT_TRUE(f.Command3.visible());
    EXPECT_TRUE(f.x1txt.enabled());
  }
}

// The generator page opened and its three first questions answered.
ifrm& regularFramePage(Suite& s, const char* bays, const char* storeys) {
  auto& f = s.form<ifrm>("ifrm");
  f.Show();
  s->expectInputBox("write number of bays in the frame").answer(bays);
  s->expectInputBox("write number of storey in the frame").answer(storeys);
  s->expectInputBox("write typical height of the storey").answer("3");
  return f;
}

TEST(RegularFramePage, DrawsTheFrameInTheEditorsOrderAndTouchesNoModel) {
  Suite s;
  auto& f = regularFramePage(s, "2", "1");
  s->expectInputBox("WRITE WIDTH OF BAY1").answer("4");
  s->expectInputBox("WRITE WIDTH OF BAY2").answer("6");
  s->expectMsgBox("Please click :Finish: command ");
  s->click(f.Command1);
  auto drawn = lines(f);
  ASSERT_EQ(drawn.size(), 10u);
  EXPECT_EQ(drawn[0], (DrawnLine{360, 9480, 360, 8280, kRed}));
  EXPECT_EQ(drawn[7], (DrawnLine{1960, 8280, 4360, 8280, kRed}));
  EXPECT_EQ(f.positiontxt(19).rect(), (ui::Rect{4360, 7130, 400, 255}));
  EXPECT_FALSE(f.Command1.visible());
  EXPECT_EQ(frameModel2D().memberCount, 0);
}

TEST(RegularFramePage, RefusesAFrameBeyondItsJointBoxes) {
  Suite s;
  auto& f = regularFramePage(s, "10", "11");
  s->expectMsgBox(
      "This page can draw at most 251 members; a frame of 252 members is not drawn. Please "
      "choose fewer bays or storeys.");
  s->click(f.Command1);
  EXPECT_TRUE(lines(f).empty());
  EXPECT_TRUE(f.Command1.visible());
}

}  // namespace
}  // namespace kvt
