// The continuous beam editor: drawing by coordinates, UNDO, joint numbering, Finish, the member
// walk and its files, Edit Data, and the refusals that keep the drawing and the files whole.
#include <gtest/gtest.h>

#include <cmath>

#include "../../support/text_lines.h"
#include "beam_fixture.h"

namespace kvt {
namespace {

using namespace testing;

std::vector<double> rowOf(const Analisisfrmbeam& f, int r) {
  std::vector<double> row;
  for (int c = 0; c < 7; ++c) row.push_back(f.drawnMemberTable(r, c));
  return row;
}

TEST(BeamEditor, OpensInPlaceOfTheMainFormAndClosingClearsTheLoads) {
  Suite s;
  ui::forms().show("mainfrm");
  FrameModel2D& m = frameModel2D();
  auto& f = openBeamEditor(s);
  EXPECT_EQ(s.loaded("mainfrm"), nullptr);
  EXPECT_EQ(shared().memberDiagramRequest.frame2dKind, 2);
  EXPECT_FALSE(f.Command11.enabled());
  EXPECT_FALSE(f.Editcmd.enabled());
  EXPECT_FALSE(f.Command5.visible());
  EXPECT_EQ(f.noofjointstxt.text(), "0");
  EXPECT_EQ(f.cmdscalefactor.ListCount(), 9);

  m.memberCount = 2;
  m.memberUdl(1) = 10;
  m.memberMomentTp(0) = 3;
  m.memberDx(0) = 4;
  m.memberWidth(0) = 0.3;
  m.memberX2(1) = 80000;
  s->expectMsgBox("Please Open *Program list* on *design form* to design elements of this frame");
  s->closeBox(f);
  EXPECT_EQ(m.memberUdl(1), 0);
  EXPECT_EQ(m.memberMomentTp(0), 0);
  EXPECT_EQ(m.memberDx(0), 0);
  EXPECT_EQ(m.memberWidth(0), 0.3);
  EXPECT_EQ(m.memberX2(1), 80000);
  EXPECT_NE(s.loaded("mainfrm"), nullptr);
}

TEST(BeamEditor, DrawsMembersLeftToRightOrUpwardAtItsScale) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    bool swapped;
    std::vector<double> row;
  };
  const Case cases[] = {
      {"typed right to left", 6, 0, 2, 0, true, {20000, 0, 60000, 0, 4, 0, 4}},
      {"vertical typed downward", 1, 3, 1, 0, true, {10000, 0, 10000, 30000, 0, 3, 3}},
      {"up and to the left", 5, 0, 1, 2, true, {10000, 20000, 50000, 0, 4, -2, std::sqrt(20.0)}},
      {"a dot", 2, 2, 2, 2, false, {20000, 20000, 20000, 20000, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Suite s;
    auto& f = openBeamEditor(s);
    drawBeamMember(s, f, c.x1, c.y1, c.x2, c.y2, c.swapped);
    EXPECT_EQ(rowOf(f, 0), c.row) << c.what;
    EXPECT_EQ(f.noofjointstxt.text(), "1") << c.what;
  }
  // At the opening scale 25, 4 m along the base line: boxes under both ends.
  Suite s;
  auto& f = openBeamEditor(s);
  drawBeamMember(s, f, 0, 0, 4, 0);
  EXPECT_EQ(lines(f).back(), (DrawnLine{360, 9480, 1960, 9480, ui::RGB(255, 0, 0)}));
  EXPECT_EQ(f.positiontxt(0).rect(), (ui::Rect{360, 9530, 400, 255}));
  EXPECT_EQ(f.positiontxt(1).rect(), (ui::Rect{1960, 9530, 400, 255}));
  EXPECT_TRUE(f.positiontxt(1).visible());
  EXPECT_FALSE(f.cmdscalefactor.enabled());
}

TEST(BeamEditor, TheScaleIsChosenBeforeTheFirstCoordinate) {
  Suite s;
  auto& f = openBeamEditor(s);
  s->select(f.cmdscalefactor, 1);  // "1:1.5"
  EXPECT_EQ(f.beamDrawingScale, 75);
  s->select(f.cmdscalefactor, 3);  // "1:3"
  EXPECT_EQ(f.beamDrawingScale, 30);
  s->expectMsgBox("value of x1 can not be less than zero");
  enterValue(s, f.x1txt, "-1");
  EXPECT_FALSE(f.cmdscalefactor.enabled());
  EXPECT_EQ(f.x1txt.text(), "");
  s->expectMsgBox("value of y2 can not be less than zero");
  enterValue(s, f.y2txt, "-2");
  EXPECT_EQ(f.y2txt.text(), "");
}

TEST(BeamEditor, RefusesWhatWouldCorruptTheDrawing) {
  Suite s;
  auto& f = openBeamEditor(s);
  s->expectMsgBox("There is no member to take back.");
  s->click(f.undocmd);
  EXPECT_EQ(f.drawnMemberCount, 0);
  EXPECT_EQ(f.noofjointstxt.text(), "0");

  drawBeamMember(s, f, 0, 0, 4, 0);
  // A second press without new coordinates would lay the same member again.
  s->expectMsgBox(
      "Please write X1, Y1, X2 and Y2 of the member, pressing the Enter key in each box, before "
      "\"Draw Member\"");
  s->click(f.drawlinecmd);
  EXPECT_EQ(f.drawnMemberCount, 1);

  // The joint boxes hold 250 members.
  f.drawnMemberCount = Analisisfrmbeam::maxDrawnMembers;
  for (ui::TextBox* b : {&f.x1txt, &f.y1txt, &f.x2txt, &f.y2txt}) enterValue(s, *b, "1");
  s->expectMsgBox("The beam can hold at most 250 members: this member is not drawn.");
  s->click(f.drawlinecmd);
  EXPECT_EQ(f.drawnMemberCount, 250);

  // The click record holds 1001 joints.
  f.clickedJointCount = Analisisfrmbeam::maxClickedJoints;
  s->expectMsgBox(
      "No more than 1001 joint boxes can be numbered in one beam: this box is not numbered.");
  s->click(f.positiontxt(0));
  EXPECT_EQ(f.positiontxt(0).text(), "");
  EXPECT_EQ(f.nextJointNumber, 1);
}

TEST(BeamEditor, UndoTakesBackTheLastMemberAndItsBoxesKeepTheirNumbers) {
  Suite s;
  auto& f = openBeamEditor(s);
  drawSpans(s, f, 3);
  s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbNo);
  s->click(f.undocmd);
  EXPECT_EQ(f.drawnMemberCount, 3);
  for (int i = 0; i < 2; ++i) {
    s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbYes);
    s->click(f.undocmd);
  }
  EXPECT_EQ(f.noofjointstxt.text(), "1");
  // Drawn over in the colour of the window, the two members are gone from the drawing.
  EXPECT_EQ(lines(f).back(), (DrawnLine{360, 9480, 1960, 9480, ui::RGB(255, 0, 0)}));
  EXPECT_FALSE(f.positiontxt(2).visible());
  EXPECT_EQ(rowOf(f, 1), (std::vector<double>{0, 0, 0, 0, 4, 0, 4}));
  // The next member takes the undone row and its boxes, numbers and all.
  drawBeamMember(s, f, 4, 0, 8, 0);
  EXPECT_TRUE(f.positiontxt(3).visible());
  EXPECT_EQ(f.positiontxt(3).text(), "3");
  // Every member undone, the scale can be chosen again: a scale that ran the beam off the window
  // is mended without closing the editor.
  EXPECT_FALSE(f.cmdscalefactor.enabled());
  for (int i = 0; i < 2; ++i) {
    s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbYes);
    s->click(f.undocmd);
  }
  EXPECT_EQ(f.drawnMemberCount, 0);
  EXPECT_TRUE(f.cmdscalefactor.enabled());
  s->select(f.cmdscalefactor, 1);
  EXPECT_EQ(f.beamDrawingScale, 75);
}

TEST(BeamEditor, ClickedBoxesNumberTheJointsAndAnEmptiedBoxGivesItsNumberBack) {
  Suite s;
  auto& f = openBeamEditor(s);
  drawSpans(s, f, 2);
  EXPECT_EQ(f.positiontxt(0).text(), "1");
  EXPECT_EQ(f.positiontxt(3).text(), "3");
  EXPECT_EQ(f.clickedJoints(1, 0), 1960);
  EXPECT_EQ(f.clickedJoints(1, 1), 9530);
  f.positiontxt(3).setText("");
  EXPECT_EQ(f.clickedJointCount, 2);
  s->click(f.positiontxt(3));
  EXPECT_EQ(f.positiontxt(3).text(), "3");
  // A numbered box keeps its number at a second click, and an emptied one gets its own back
  // even when later numbers were given.
  s->click(f.positiontxt(3));
  EXPECT_EQ(f.positiontxt(3).text(), "3");
  EXPECT_EQ(f.clickedJointCount, 3);
  f.positiontxt(0).setText("");
  s->click(f.positiontxt(2));
  EXPECT_EQ(f.positiontxt(2).text(), "1");
  EXPECT_EQ(f.clickedJoints(2, 0), 1960);
  EXPECT_EQ(f.clickedJoints(2, 2), 1);
}

// The beam is saved only with its joints numbered 1 up, each once, and as far as its simple
// supports: four simple supports on three numbered joints are refused before the file name is
// asked.
TEST(BeamWalk, ANumberingShortOfTheSimpleSupportsIsRefusedBeforeTheSave) {
  Suite s;
  auto& f = openBeamEditor(s);
  drawSpans(s, f, 2);
  finishBeam(s, f, "4");
  for (int i = 0; i < 2; ++i) {
    s->expectMsgBox(kSelectMember).answer(ui::vbYes);
    s->expectMsgBox(kFillTable);
  }
  s->expectMsgBox(
      "The joints must be numbered 1 to 4, each once (4 simple supports), but no joint box holds "
      "4. To mend a number, empty its joint box (its number is given back) and click the joint "
      "boxes in the order wanted: a click takes the smallest number given back first.");
  fillTables(s, {{}, {}});
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
  EXPECT_NO_THROW(s->verifyAllShown());
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\TINPUT2.DAT)"));
}

TEST(BeamEditor, FinishFixesTheMembersAndAsksForTheSimpleSupports) {
  Suite s;
  auto& f = openBeamEditor(s);
  drawSpans(s, f, 1);
  s->expectMsgBox(kBeamFinishQuestion).answer(ui::vbNo);
  s->click(f.finishedbtn);
  EXPECT_TRUE(f.drawlinecmd.enabled());
  EXPECT_TRUE(f.undocmd.enabled());
  EXPECT_FALSE(f.Command4.enabled());

  // A count that is no whole number is refused, quoting it, and asked again.
  s->expectMsgBox(kBeamFinishQuestion).answer(ui::vbYes);
  for (const char* slip : {"2.6", "1,0", "9o"}) {
    s->expectInputBox(kSupportPrompt).answer(slip);
    s->expectMsgBox(std::string("\"Number of supports excluding fix supports\" holds \"") + slip +
                    "\", which is no whole number: please write a whole number from 0 to 1001.");
  }
  s->expectInputBox(kSupportPrompt).answer("3");
  s->click(f.finishedbtn);
  EXPECT_EQ(f.membernotxt.text(), "3");
  EXPECT_FALSE(f.drawlinecmd.enabled());
  EXPECT_FALSE(f.undocmd.enabled());
  EXPECT_TRUE(f.Command11.enabled());
  EXPECT_EQ(f.selectedmemberno.text(), "1");

  // A cancelled count leaves the box as it was.
  s->expectMsgBox(kBeamFinishQuestion).answer(ui::vbYes);
  s->expectInputBox(kSupportPrompt).cancel();
  s->click(f.finishedbtn);
  EXPECT_EQ(f.membernotxt.text(), "3");

  EXPECT_FALSE(f.Command5.visible());
  s->click(f.runcmd);
  EXPECT_TRUE(f.Command5.visible());
  EXPECT_NE(s.loaded("frmCbeamframe"), nullptr);
}

TEST(BeamWalk, ThreeSpansOnFourSimpleSupportsSaveTheirFiles) {
  Suite s;
  auto& f = openBeamEditor(s);
  drawSpans(s, f, 3);
  finishBeam(s, f, "4");
  fillTables(s, {{{1, "10"}, {3, "-5"}, {11, "1.5"}}, {}, {}});
  s.drive().makeFolder(R"(C:\beams)");
  walkAndSave(s, f, 3, R"(C:\beams\b1.dat)");

  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.DAT)"),
            "4\r\n1,1,2,4,0,.3,.5\r\n2,2,3,4,0,.3,.5\r\n3,3,4,4,0,.3,.5\r\n0,0,0,0,0,0,0\r\n"
            "-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\beams\b1.dat)"),
            "1,1,2,4,0,.3,.5\r\n2,2,3,4,0,.3,.5\r\n3,3,4,4,0,.3,.5\r\n0,0,0,0,0,0,0\r\n"
            "-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.LOD)"),
            "1,10\r\n3,-5\r\n11,1.5\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n");
  std::string prop;
  for (int member = 0; member < 3; ++member) {
    for (int k = 1; k <= 21; ++k) {
      std::string v = "0";
      if (member == 0 && k == 1) v = "10";
      if (member == 0 && k == 3) v = "-5";
      if (member == 0 && k == 11) v = "1.5";
      prop += std::to_string(k) + "," + v + "\r\n";
    }
    prop += "0,0\r\n";
  }
  EXPECT_EQ(s.drive().read(R"(C:\beams\b1prop.txt)"), prop);
  EXPECT_EQ(s.drive().read(R"(C:\beams\b1xy.txt)"),
            "4\r\n0,0,40000,0,1,2,.3,.5,25\r\n40000,0,80000,0,2,3,.3,.5,25\r\n"
            "80000,0,120000,0,3,4,.3,.5,25\r\n-1\r\n");
  EXPECT_FALSE(s.drive().exists(R"(C:\beams\b1.sup)"));
  // No support rows: the beam's supports follow from its joint numbering.
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.DAT)"), "-1,0,0,0\r\n");

  const FrameModel2D& m = frameModel2D();
  EXPECT_EQ(m.memberCount, 3);
  EXPECT_EQ(f.selectedmemberno.text(), "3");
  EXPECT_EQ(f.noofjointstxt.text(), "3");  // the walk leaves the drawn count
  EXPECT_TRUE(f.Editcmd.enabled());
  EXPECT_FALSE(f.finishedbtn.enabled());
  EXPECT_EQ(lines(f).back(), (DrawnLine{3560, 9480, 5160, 9480, ui::RGB(0, 255, 0)}));
  EXPECT_EQ(f.lblShow(0).caption(), "M1");
  EXPECT_EQ(f.lblShow(0).rect(), (ui::Rect{935, 9180, 500, 255}));
}

TEST(BeamWalk, MembersAreNumberedInTheOrderPickedAndNoComesBackLater) {
  Suite s;
  auto& f = openBeamEditor(s);
  drawSpans(s, f, 3);
  finishBeam(s, f, "4");
  fillTables(s, {});
  s->expectMsgBox(kSelectMember).answer(ui::vbNo).during([&] {
    EXPECT_EQ(lines(f).back(), (DrawnLine{360, 9480, 1960, 9480, ui::RGB(0, 255, 255)}));
    EXPECT_EQ(f.positiontxt(0).backColor(), ui::RGB(255, 255, 0));
  });
  s->expectMsgBox(kSelectMember).answer(ui::vbYes);  // the second drawn becomes member 1
  s->expectMsgBox(kFillTable);
  s->expectMsgBox(kSelectMember).answer(ui::vbNo);
  s->expectMsgBox(kSelectMember).answer(ui::vbYes);
  s->expectMsgBox(kFillTable);
  s->expectMsgBox(kSelectMember).answer(ui::vbYes);
  s->expectMsgBox(kFillTable);
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\order.dat)"});
  s.drive().makeFolder(R"(C:\KVT\QUBREN)");
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.DAT)"),
            "4\r\n1,2,3,4,0,.3,.5\r\n2,1,2,4,0,.3,.5\r\n3,3,4,4,0,.3,.5\r\n0,0,0,0,0,0,0\r\n"
            "-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(f.lblShow(0).caption(), "M1");
  EXPECT_EQ(f.lblShow(0).left(), 2535);  // over the second span
  EXPECT_EQ(f.positiontxt(0).backColor(), ui::vbWhite);
}

TEST(BeamWalk, AnEndWithoutAClickedJointStopsTheWalkAndSaysWhich) {
  Suite s;
  auto& f = openBeamEditor(s);
  drawBeamMember(s, f, 0, 0, 4, 0);
  s->click(f.positiontxt(0));  // the right end is never numbered
  finishBeam(s, f, "2");
  fillTables(s, {});
  s.drive().write(R"(C:\KVT\TINPUT2.DAT)", "earlier");
  s->expectMsgBox(kSelectMember).answer(ui::vbYes);
  s->expectMsgBox(
      "The joint at the right (terminal) end of this member has no number. Click its joint box "
      "to number it, then press the Enter key in the number of supports box again.");
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
  EXPECT_EQ(frameModel2D().memberCount, 0);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.DAT)"), "earlier");
  // Numbered now, the walk takes it up again and saves.
  s->click(f.positiontxt(1));
  walkAndSave(s, f, 1, R"(C:\KVT\one.dat)");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.DAT)"),
            "2\r\n1,1,2,4,0,.3,.5\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
}

TEST(BeamWalk, ASupportCountThatIsNoNumberIsRefusedBeforeAnythingIsWritten) {
  Suite s;
  auto& f = openBeamEditor(s);
  drawSpans(s, f, 1);
  finishBeam(s, f, "2");
  s.drive().write(R"(C:\KVT\TINPUT2.DAT)", "earlier");
  f.membernotxt.setText("two");
  s->expectMsgBox(
      "The number of supports excluding fix supports must be a whole number, not \"two\". Please "
      "write it and press the Enter key.");
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.DAT)"), "earlier");
  EXPECT_EQ(f.tabledMemberCount, 0);
  s->expectMsgBox("Write no of Joints");
  enterValue(s, f.membernotxt, "");
}

TEST(BeamEdit, EditsByNumberOrInTurnAndEverySaveWritesEveryMember) {
  Suite s;
  auto& f = openBeamEditor(s);
  drawSpans(s, f, 3);
  finishBeam(s, f, "4");
  fillTables(s, {{{1, "10"}}, {}, {}});
  walkAndSave(s, f, 3, R"(C:\KVT\b.dat)");

  // In turn: every member offered once; the second one gets a new width and a load.
  int opened = 0;
  s->onModal("PropertyTable", [&](ui::Form& form) {
    ++opened;
    auto& t = static_cast<PropertyTable&>(form);
    EXPECT_EQ(t.iptxt.text(), "2");
    enterValue(s, t.selectedmemberwidth, "0.4");
    enterValue(s, *t.loadprop[19], "7");  // moment at IP
  });
  s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbYes);
  s->expectMsgBox("Member no:1").answer(ui::vbNo);
  s->expectMsgBox("Member no:2").answer(ui::vbYes);
  s->expectMsgBox("Member no:3").answer(ui::vbNo);
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().answerPaths({R"(C:\KVT\b.dat)"});
  s->click(f.Editcmd);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.DAT)"),
            "4\r\n1,1,2,4,0,.3,.5\r\n2,2,3,4,0,.4,.5\r\n3,3,4,4,0,.3,.5\r\n0,0,0,0,0,0,0\r\n"
            "-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.LOD)"),
            "1,10\r\n0,0\r\n20,7\r\n0,0\r\n0,0\r\n0,0\r\n");
  EXPECT_NE(s.drive().read(R"(C:\KVT\bxy.txt)").find("40000,0,80000,0,2,3,.4,.5,25"),
            std::string::npos);

  // A key in the support box after the edit leaves the member count whole.
  EXPECT_EQ(frameModel2D().currentMember, 1);
  s->type(f.membernotxt, "4");
  EXPECT_EQ(frameModel2D().memberCount, 3);

  // A number naming no member edits nothing and still saves all three.
  s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbNo);
  s->expectInputBox("Enter the Randomly Selected Member no:").answer("7");
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().answerPaths({R"(C:\KVT\c.dat)"});
  s->click(f.Editcmd);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(textLines(s.drive().read(R"(C:\KVT\c.dat)")).size(), 5u);

  // Cancelling the number edits and saves nothing.
  s.drive().write(R"(C:\KVT\Tinput2.dat)", "kept");
  s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbNo);
  s->expectInputBox("Enter the Randomly Selected Member no:").cancel();
  s->click(f.Editcmd);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.DAT)"), "kept");
}

}  // namespace
}  // namespace kvt
