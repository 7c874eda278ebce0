// A plane frame from drawing to saved files: joint numbering, Finish with its supports, load
// entry by mouse with the rubber band, pointer feedback, Save, and the edits after it.
#include <gtest/gtest.h>

#include <map>

#include "editor_fixture.h"
#include "frame2d/unsaved_frame.h"

namespace kvt {
namespace {

using testing::answerSupports;
using testing::chooseLoad;
using testing::drag;
using testing::drawMember;
using testing::drawPortal;
using testing::DrawnLine;
using testing::expectSave;
using testing::fillTable;
using testing::finish;
using testing::generateFrame;
using testing::lines;
using testing::loadPortal;
using testing::openEditor;
using testing::portalByMouse;
using testing::Suite;

constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);

// 22 lines of a member in the saved load file: loads by k, the others 0.
std::string propLines(const std::map<int, std::string>& loads) {
  std::string text;
  for (int k = 1; k <= 21; ++k)
    text += std::to_string(k) + "," + (loads.count(k) ? loads.at(k) : "0") + "\r\n";
  return text + "0,0\r\n";
}

const std::string kPortalMembers =
    "1,3,1,0,3,.3,.45\r\n2,4,2,0,3,.3,.45\r\n3,1,2,5,0,.3,.45\r\n0,0,0,0,0,0,0\r\n"
    "-1,0,0,0,0,0,0\r\n";
const std::string kPortalLoads = "3,-5\r\n11,1.5\r\n0,0\r\n0,0\r\n1,10\r\n0,0\r\n0,0\r\n";
const std::string kPortalProp =
    propLines({{3, "-5"}, {11, "1.5"}}) + propLines({}) + propLines({{1, "10"}});
const std::string kPortalXy =
    "2\r\n0,0,0,30000,3,1,.3,.45,25\r\n50000,0,50000,30000,4,2,.3,.45,25\r\n"
    "0,30000,50000,30000,1,2,.3,.45,25\r\n-1\r\n";
const std::string kPortalSupports = "3,7,0,0\r\n4,0,0,0\r\n-1,0,0,0\r\n";

TEST(JointNumbering, ClicksNumberTheBoxesAndAnEmptiedBoxGivesItsNumberBack) {
  Suite s;
  auto& f = openEditor(s);
  drawMember(s, f, 0, 0, 4, 0);
  s->click(f.positiontxt(1));
  s->click(f.positiontxt(0));
  EXPECT_EQ(f.positiontxt(1).text(), "1");
  EXPECT_EQ(f.positiontxt(0).text(), "2");
  EXPECT_EQ(f.numberedJoints(0, 0), 1960);
  EXPECT_EQ(f.numberedJoints(0, 1), 9530);
  EXPECT_EQ(f.numberedJoints(1, 2), 2);
  f.positiontxt(0).setText("");
  EXPECT_EQ(f.nextJointNumber, 2);
  EXPECT_EQ(f.numberedJointCount, 1);
  s->click(f.positiontxt(0));
  EXPECT_EQ(f.positiontxt(0).text(), "2");
  EXPECT_EQ(f.numberedJointCount, 2);
}

// A joint box holds only the number its click gave it: typing after the number ("1" then "1",
// "1O") is refused and the number put back, a second click keeps it, and an emptied box takes
// its own number back at its next click, even after later numbers were given.
TEST(JointNumbering, ABoxHoldsOnlyItsClicksNumberAndAnEmptiedOneGetsItsOwnBack) {
  Suite s;
  auto& f = openEditor(s);
  drawMember(s, f, 0, 0, 4, 0);
  drawMember(s, f, 4, 0, 8, 0);
  for (int box : {0, 1, 3}) s->click(f.positiontxt(box));
  const std::string mend =
      " is not taken, and the box shows 1 again. To number this joint otherwise, empty its box "
      "(its number is given back) and click the joint boxes in the order wanted: a click takes "
      "the smallest number given back first.";
  // The box shows its number again while the refusal, which says so, is on show.
  for (const char* typed : {"1", "O"}) {
    s->expectMsgBox(std::string("A joint box holds only the number its click gives it: \"") +
                    (typed[0] == '1' ? "11" : "O1") + "\"" + mend)
        .during([&] { EXPECT_EQ(f.positiontxt(0).text(), "1"); });
    s->type(f.positiontxt(0), typed);
    EXPECT_EQ(f.positiontxt(0).text(), "1");
  }
  s->click(f.positiontxt(0));
  EXPECT_EQ(f.positiontxt(0).text(), "1");
  EXPECT_EQ(f.numberedJointCount, 3);
  // A box never clicked takes no typed number.
  s->expectMsgBox(
      "A joint box holds only the number its click gives it: \"5\" is not taken. Click the box "
      "to number its joint.")
      .during([&] { EXPECT_EQ(f.positiontxt(2).text(), ""); });
  s->type(f.positiontxt(2), "5");
  EXPECT_EQ(f.positiontxt(2).text(), "");
  // Box 1 (joint 2) emptied: its row goes, and its next click gives 2 again, not 4.
  f.positiontxt(1).setText("");
  EXPECT_EQ(f.numberedJointCount, 2);
  EXPECT_EQ(f.nextJointNumber, 4);
  s->click(f.positiontxt(1));
  EXPECT_EQ(f.positiontxt(1).text(), "2");
  s->click(f.positiontxt(2));
  EXPECT_EQ(f.positiontxt(2).text(), "4");
  std::map<double, std::pair<double, double>> rows;
  for (int r = 0; r < f.numberedJointCount; ++r)
    rows[f.numberedJoints(r, 2)] = {f.numberedJoints(r, 0), f.numberedJoints(r, 1)};
  EXPECT_EQ(rows, (std::map<double, std::pair<double, double>>{{1, {360, 9530}},
                                                               {2, {1960, 9530}},
                                                               {3, {3560, 9530}},
                                                               {4, {1960, 9530}}}));
}

TEST(Finish, NumbersTheFreeMovementsOfTheSupportsAndColoursThem) {
  Suite s;
  auto& f = openEditor(s);
  drawPortal(s, f);
  finish(s, f, "4", 3, {2, 3, 1}, {10});
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.NEW)"),
            "5,13,0,0\r\n6,0,0,0\r\n7,14,15,0\r\n-1,0,0,0\r\n");
  // The working file the analysis reads takes them only with the frame's save.
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\COOD.DAT)"));
  EXPECT_EQ(f.membernotxt.text(), "4");
  EXPECT_EQ(f.selectedmemberno.text(), "1");
  EXPECT_FALSE(f.undocmd.enabled());
  EXPECT_FALSE(f.drawlinecmd.enabled());
  EXPECT_FALSE(f.Command4.enabled());
  EXPECT_TRUE(f.Option1.enabled());
  EXPECT_TRUE(f.Option2.enabled());
  // The empty boxes read "0" once a support has its colour.
  EXPECT_EQ(f.positiontxt(4).text(), "0");

  // Two rollers in a row; supports of the portal coloured by kind.
  finish(s, f, "2", 2, {1, 1}, {10, 20});
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.NEW)"), "3,7,8,0\r\n4,9,0,10\r\n-1,0,0,0\r\n");
  EXPECT_EQ(f.positiontxt(0).foreColor(), ui::Color(255));
  finish(s, f, "2", 2, {2, 3});
  EXPECT_EQ(f.positiontxt(0).foreColor(), ui::Color(65280));
  EXPECT_EQ(f.positiontxt(2).foreColor(), kBlue);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.NEW)"), kPortalSupports);

  // Folded plates: no supports.
  finish(s, f, "2", 0, {});
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.NEW)"), "-1,0,0,0\r\n");
}

const char* const kJointsPrompt =
    "Write Total number of frame joints excluding (Roller/Hinge/Fix) support joints(For folded "
    "plates support joint=0)";
const char* const kSupportsPrompt = "Write Total number of (Roller/Hinge/Fix) supports of the frame";

TEST(Finish, ASupportDialogClosedWithoutAChoiceIsAskedAgain) {
  Suite s;
  auto& f = openEditor(s);
  drawPortal(s, f);
  s->expectMsgBox("Is Drawing Complete? No Futher Editing is to be Done?").answer(ui::vbYes);
  s->expectAnyMsgBox().answer(ui::vbYes);
  s->expectInputBox(kJointsPrompt).answer("2");
  s->expectInputBox(kSupportsPrompt).answer("2");
  answerSupports(s, {0, 2, 1}, {0, 20});
  s->expectMsgBox("No support type was chosen for support joint 3. Please choose one.")
      .answer(ui::vbRetry);
  s->expectMsgBox("No roller direction was chosen for support joint 4. Please choose one.")
      .answer(ui::vbRetry);
  s->expectAnyMsgBox();
  s->click(f.finishedbtn);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.NEW)"), "3,7,0,0\r\n4,8,0,9\r\n-1,0,0,0\r\n");

  // Cancel ends Finish and leaves the load options closed.
  s->expectMsgBox("Is Drawing Complete? No Futher Editing is to be Done?").answer(ui::vbYes);
  s->expectAnyMsgBox().answer(ui::vbYes);
  s->expectInputBox(kJointsPrompt).answer("2");
  s->expectInputBox(kSupportsPrompt).answer("2");
  answerSupports(s, {0});
  s->expectMsgBox("No support type was chosen for support joint 3. Please choose one.")
      .answer(ui::vbCancel);
  f.Option1.setEnabled(false);
  s->click(f.finishedbtn);
  EXPECT_FALSE(f.Option1.enabled());
}

TEST(LoadByMouse, TakesEveryDrawnMemberWithTheJointsOfItsBoxes) {
  Suite s;
  FrameModel2D& m = frameModel2D();
  m.memberWidth(2) = 0.9;
  m.memberUdl(1) = 4;
  auto& f = portalByMouse(s);
  EXPECT_EQ(m.memberCount, 3);
  EXPECT_EQ(m.currentMember, 3);
  const double joints[3][2] = {{3, 1}, {4, 2}, {1, 2}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m.memberIp(i), joints[i][0]) << i;
    EXPECT_EQ(m.memberTp(i), joints[i][1]) << i;
  }
  EXPECT_EQ(m.memberWidth(2), 0);
  EXPECT_EQ(m.memberUdl(1), 0);
  EXPECT_EQ(m.memberDx(2), 5);
  EXPECT_EQ(f.memberScreenTable(2, 2), 2360);
  EXPECT_EQ(f.memberEndsInMetres(1, 0), 5);
  EXPECT_TRUE(f.Command2.enabled());
  EXPECT_TRUE(f.Combo1.enabled());
  EXPECT_FALSE(f.runcmd.enabled());
  EXPECT_FALSE(f.Option2.enabled());
}

// Clicks a joint box standing at the joint (x, y) in metres (the drawing scale of 25).
void numberJointAt(Suite& s, Analisisfrm& f, double x, double y) {
  for (auto& [i, box] : f.positiontxt)
    if (box->visible() && box->left() == x * 400 + 360 && box->top() == 9480 - y * 400 + 50) {
      s->click(*box);
      return;
    }
  ADD_FAILURE() << "no joint box at (" << x << ", " << y << ")";
}

TEST(LoadByMouse, TakesTheNumbersTheBoxesShowAfterALargerFrameWasNumbered) {
  Suite s;
  auto& f = openEditor(s);
  // Two storeys of two bays, supports numbered last as 7, 8 and 9.
  generateFrame(s, f, 2, 1, 3, {5, 5});
  for (double y : {6, 3, 0})
    for (double x : {0, 5, 10}) numberJointAt(s, f, x, y);
  s->expectMsgBox(frame2d::kCloseNeverSavedQuestion).answer(ui::vbOK);
  s->expectMsgBox(frame2d::kDesignFrameMessage);
  s->closeBox(f);

  f.Show();
  generateFrame(s, f, 2, 0, 3, {5, 5});
  std::map<std::pair<double, double>, int> number;
  for (double y : {3, 0})
    for (double x : {0, 5, 10}) {
      numberJointAt(s, f, x, y);
      number[{x, y}] = static_cast<int>(number.size()) + 1;
    }
  finish(s, f, "3", 3, {3, 3, 3});
  s->click(f.Option1);
  FrameModel2D& m = frameModel2D();
  ASSERT_EQ(m.memberCount, 5);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m.memberIp(i), (number[{f.memberEndsInMetres(i, 0), f.memberEndsInMetres(i, 1)}]));
    EXPECT_EQ(m.memberTp(i), (number[{f.memberEndsInMetres(i, 2), f.memberEndsInMetres(i, 3)}]));
  }
}

TEST(LoadByMouse, AMemberEndWithoutANumberIsNamedAndNothingIsTaken) {
  Suite s;
  auto& f = openEditor(s);
  generateFrame(s, f, 1, 0, 3, {5});
  for (int box : {1, 3, 0}) s->click(f.positiontxt(box));  // joint at (5, 0) left out
  finish(s, f, "2", 1, {3});
  s->expectMsgBox(
      "Member 2 has an end whose joint box is not numbered. Please number it and choose \"By "
      "Mouse \" again.");
  s->click(f.Option1);
  EXPECT_EQ(f.mouseMode, 0);
  EXPECT_FALSE(f.Command2.enabled());
  EXPECT_FALSE(f.Option1.value());
}

TEST(RubberBand, CatchesMembersByTheirMidpointAndGivesTheHeldValue) {
  Suite s;
  auto& f = portalByMouse(s);
  FrameModel2D& m = frameModel2D();
  s->click(f.Command31);
  chooseLoad(s, f, 2, {{"WRITE THE MAGNITUDE OF U.D.L IN KN/MT", "10"}});
  // The beam's midpoint is (1360, 8280): on the band's top edge it is not caught.
  drag(f, 1000, 8280, 1700, 8500);
  EXPECT_EQ(m.memberUdl(2), 0);
  drag(f, 1000, 8279, 1700, 8500);
  EXPECT_EQ(m.memberUdl(2), 10);
  EXPECT_EQ(lines(f).back(), (DrawnLine{360, 8280, 2360, 8280, kBlue}));
  EXPECT_EQ(m.memberUdl(0), 0);
  // A second value replaces the first.
  chooseLoad(s, f, 2, {{"WRITE THE MAGNITUDE OF U.D.L IN KN/MT", "20"}});
  drag(f, 1700, 8500, 1000, 8000);
  EXPECT_EQ(m.memberUdl(2), 20);
  // A triangular load gives both its values; a cancelled distance keeps the type chosen before.
  chooseLoad(s, f, 3,
             {{"WRITE THE MAGNITUDE OF TRIANGULAR LOAD IN KN/MT", "6"},
              {"WRITE THE DISTANCE OF APEX OF TRIANGULAR LOAD IN MT FROM INITIAL POINT (YELLOW "
               "TEXT BOX)",
               "2"}});
  drag(f, 100, 7000, 3000, 9900);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m.memberTriLoad(i), 6);
    EXPECT_EQ(m.memberTriApexDist(i), 2);
  }
  EXPECT_EQ(m.memberUdl(2), 20);
  s->expectInputBox("WRITE THE MAGNITUDE OF FIRST POINT LOAD IN KN").answer("7");
  s->expectInputBox("WRITE THE DISTANCE OF POINT LOAD FROM INITIAL POINT (YELLOW TEXT BOX)")
      .cancel();
  s->select(f.Combo1, 4);
  EXPECT_EQ(f.assignP1, 7);
  EXPECT_EQ(f.loadTypeIndex, 3);

  // Assign draws every member red again and ends the selection.
  s->click(f.Command1);
  EXPECT_EQ(f.selectOn, 0);
  EXPECT_FALSE(f.ape1.visible());
  auto drawn = lines(f);
  EXPECT_EQ(drawn.back(), (DrawnLine{360, 8280, 2360, 8280, kRed}));
}

// A held distance beyond a member's length is given to no member it does not fit: a click says
// so for the member, the rubber band once for every member it caught that is too short.
TEST(LoadByMouse, ADistanceBeyondAMemberIsRefusedNamingTheMember) {
  Suite s;
  auto& f = portalByMouse(s);
  FrameModel2D& m = frameModel2D();
  chooseLoad(s, f, 4,
             {{"WRITE THE MAGNITUDE OF FIRST POINT LOAD IN KN", "-5"},
              {"WRITE THE DISTANCE OF POINT LOAD FROM INITIAL POINT (YELLOW TEXT BOX)", "4"}});
  f.userMouseMove(0, 0, 360, 8880);
  s->expectMsgBox(
      "Member 1: the distance of P(1) from IP, 4 m, is beyond the member, which is 3 m long. "
      "Give a distance from 0 to 3 m.");
  s->clickForm(f, 360, 8880);
  EXPECT_EQ(m.memberP1(0), 0);
  EXPECT_EQ(m.memberP1Dist(0), 0);
  // The beam of 5 m takes it; the two columns of 3 m are named in one message.
  s->click(f.Command31);
  s->expectMsgBox(
      "Member 1: the distance of P(1) from IP, 4 m, is beyond the member, which is 3 m long. "
      "Give a distance from 0 to 3 m.\r\nMember 2: the distance of P(1) from IP, 4 m, is beyond "
      "the member, which is 3 m long. Give a distance from 0 to 3 m.");
  drag(f, 100, 7000, 3000, 9900);
  EXPECT_EQ(m.memberP1(2), -5);
  EXPECT_EQ(m.memberP1Dist(2), 4);
  EXPECT_EQ(m.memberP1(0), 0);
  EXPECT_EQ(m.memberP1(1), 0);
}

TEST(PointerFeedback, NamesTheMemberUnderThePointerAndMarksItsInitialJoint) {
  Suite s;
  auto& f = portalByMouse(s);
  // Hit square of the beam: (1110, 8030) to (1610, 8530), edges excluded.
  f.userMouseMove(0, 0, 1110, 8280);
  EXPECT_FALSE(f.Text36.visible());
  f.userMouseMove(0, 0, 1360, 8280);
  EXPECT_TRUE(f.Text36.visible());
  EXPECT_EQ(f.Text36.text(), "Click M3");
  EXPECT_EQ(f.Text36.left(), 1560);
  EXPECT_EQ(f.pointedMember, 2);
  EXPECT_EQ(f.positiontxt(1).backColor(), ui::RGB(255, 255, 0));  // joint 1
  EXPECT_EQ(f.positiontxt(3).backColor(), ui::RGB(255, 255, 255));
  EXPECT_FALSE(f.RichTextBox1.visible());  // not before Save
  // The hint is the form's beneath it: the pointer moved onto it is still on the beam, and the
  // hint keeps beside it; it takes no focus.
  EXPECT_FALSE(f.Text36.tabStop());
  s->mouseMove(f.Text36, 0, 0, 20, 10);  // (1580, 8290) on the form
  EXPECT_EQ(f.Text36.left(), 1780);
  EXPECT_EQ(f.Text36.top(), 8290);
  // Off every member the hint goes, and no member is pointed at.
  f.userMouseMove(0, 0, 5000, 5000);
  EXPECT_FALSE(f.Text36.visible());
  EXPECT_FALSE(f.pointedMember);
  // An emptied joint box shows no joint and never stops the hover: the boxes after it are
  // still marked.
  f.userMouseMove(0, 0, 360, 8880);  // the first column, from joint 3
  EXPECT_EQ(f.positiontxt(1).backColor(), ui::RGB(255, 255, 255));
  f.positiontxt(0).setText("");  // joint 3's box
  f.userMouseMove(0, 0, 1360, 8280);
  EXPECT_EQ(f.positiontxt(0).backColor(), ui::RGB(255, 255, 255));
  EXPECT_EQ(f.positiontxt(1).backColor(), ui::RGB(255, 255, 0));
}

TEST(SaveByMouse, WritesTheWholeSetAndTheAnalysisInputExactly) {
  Suite s;
  auto& f = portalByMouse(s);
  loadPortal(s, f);
  EXPECT_EQ(frameModel2D().memberP1(0), -5);
  EXPECT_EQ(lines(f).back(), (DrawnLine{360, 9480, 360, 8280, kBlue}));

  s.drive().makeFolder(R"(C:\my.frames)");
  expectSave(s, R"(C:\my.frames\portal.dat)");
  s->click(f.Command2);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.DAT)"), "2\r\n" + kPortalMembers);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.LOD)"), kPortalLoads);
  EXPECT_EQ(s.drive().read(R"(C:\my.frames\portal.dat)"), kPortalMembers);
  EXPECT_EQ(s.drive().read(R"(C:\my.frames\portalprop.txt)"), kPortalProp);
  EXPECT_EQ(s.drive().read(R"(C:\my.frames\portalxy.txt)"), kPortalXy);
  EXPECT_EQ(s.drive().read(R"(C:\my.frames\portal.sup)"), kPortalSupports);
  EXPECT_FALSE(s.drive().exists(R"(C:\my.dat)"));

  // Labels beside the members; the vertical one at 1.5 m up, 400 twips to the right.
  EXPECT_EQ(f.lblShow(0).caption(), "M1");
  EXPECT_EQ(f.lblShow(0).rect(), (ui::Rect{760, 8880, f.TextWidth("M1"), f.TextHeight("M1")}));
  EXPECT_EQ(f.lblShow(2).rect(), (ui::Rect{1135, 7980, f.TextWidth("M3"), f.TextHeight("M3")}));
  EXPECT_TRUE(f.lblShow(2).visible());
  for (const ui::Control* c : std::initializer_list<const ui::Control*>{
           &f.Command2, &f.Command1, &f.Combo1, &f.Command31, &f.Command32, &f.Command41,
           &f.finishedbtn})
    EXPECT_FALSE(c->enabled()) << c->name();
  EXPECT_TRUE(f.Editcmd.enabled());
  EXPECT_TRUE(f.runcmd.enabled());
  EXPECT_EQ(frameModel2D().memberCount, 3);

  // After Save the pointer shows the details of the member under it.
  f.userMouseMove(0, 0, 1360, 8280);
  EXPECT_TRUE(f.RichTextBox1.visible());
  EXPECT_EQ(f.RichTextBox1.left(), 12120);
  const std::string details = f.RichTextBox1.text();
  EXPECT_EQ(details.rfind(
                "DETAILS FOR MEMBER:- 3\r\n1) MEMBER WIDTH =0.3\r\n2) MEMBER DEPTH =0.45\r\n", 0),
            0u);
  EXPECT_NE(details.find("\r\n3) U.D.L        =10\r\n"), std::string::npos);
  EXPECT_NE(details.find("\r\n5) 1rst POINTLOAD=0 @ 0 MT \r\n"), std::string::npos);
}

TEST(SaveByMouse, ATwoBayTwoStoreyGeneratedFrameKeepsTheGeneratorsMemberOrder) {
  Suite s;
  auto& f = openEditor(s);
  generateFrame(s, f, 2, 1, 3, {4, 6});
  // Frame joints floor by floor, then the three supports: (0,3) (4,3) (10,3) (0,6) (4,6)
  // (10,6) (0,0) (4,0) (10,0), each by one of the boxes standing there.
  for (int box : {1, 5, 9, 3, 7, 11, 0, 4, 8}) s->click(f.positiontxt(box));
  finish(s, f, "6", 3, {3, 3, 3});
  s->click(f.Option1);
  s->click(f.Command31);
  chooseLoad(s, f, 0, {{"WRITE THE WIDTH OF THE MEMBER IN MT", "0.3"}});
  drag(f, 100, 6900, 4600, 9450);
  chooseLoad(s, f, 1, {{"WRITE THE DEPTH OF THE MEMBER IN MT", "0.45"}});
  drag(f, 100, 6900, 4600, 9450);
  expectSave(s, R"(C:\frame.dat)");
  s->click(f.Command2);

  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.DAT)"),
            "6\r\n"
            "1,7,1,0,3,.3,.45\r\n2,1,4,0,3,.3,.45\r\n3,8,2,0,3,.3,.45\r\n4,2,5,0,3,.3,.45\r\n"
            "5,9,3,0,3,.3,.45\r\n6,3,6,0,3,.3,.45\r\n7,1,2,4,0,.3,.45\r\n8,2,3,6,0,.3,.45\r\n"
            "9,4,5,4,0,.3,.45\r\n10,5,6,6,0,.3,.45\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
  std::string noLoads;
  for (int i = 0; i < 11; ++i) noLoads += "0,0\r\n";
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.LOD)"), noLoads);
  EXPECT_EQ(s.drive().read(R"(C:\framexy.txt)"),
            "6\r\n"
            "0,0,0,30000,7,1,.3,.45,25\r\n0,30000,0,60000,1,4,.3,.45,25\r\n"
            "40000,0,40000,30000,8,2,.3,.45,25\r\n40000,30000,40000,60000,2,5,.3,.45,25\r\n"
            "100000,0,100000,30000,9,3,.3,.45,25\r\n100000,30000,100000,60000,3,6,.3,.45,25\r\n"
            "0,30000,40000,30000,1,2,.3,.45,25\r\n40000,30000,100000,30000,2,3,.3,.45,25\r\n"
            "0,60000,40000,60000,4,5,.3,.45,25\r\n40000,60000,100000,60000,5,6,.3,.45,25\r\n"
            "-1\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\frame.sup)"), "7,0,0,0\r\n8,0,0,0\r\n9,0,0,0\r\n-1,0,0,0\r\n");
  std::string prop;
  for (int i = 0; i < 10; ++i) prop += propLines({});
  EXPECT_EQ(s.drive().read(R"(C:\frameprop.txt)"), prop);
}

// The joints are saved only when they run 1 to the joints and supports Finish was told, each
// once: a frame of 3 joints and 2 supports numbered 1 to 4 is refused before anything is asked
// or written, saying how to mend it, rather than saved with a joint the analysis refuses.
TEST(SaveByMouse, ANumberingThatDoesNotRunToTheJointsAndSupportsIsRefused) {
  Suite s;
  auto& f = openEditor(s);
  drawPortal(s, f);
  finish(s, f, "3", 2, {2, 3});
  s->click(f.Option1);
  s->expectMsgBox(
      "The joints must be numbered 1 to 5, each once (3 frame joints, then 2 support joints), "
      "but no joint box holds 5. To mend a number, empty its joint box (its number is given "
      "back) and click the joint boxes in the order wanted: a click takes the smallest number "
      "given back first.");
  s->click(f.Command2);
  EXPECT_NO_THROW(s->verifyAllShown());
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\TINPUT2.DAT)"));
  EXPECT_TRUE(f.Command2.enabled());
}

TEST(SaveByMouse, CancelWritesNothingAndKeepsTheButtons) {
  Suite s;
  auto& f = portalByMouse(s);
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().cancel();
  s->click(f.Command2);
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\TINPUT2.DAT)"));
  EXPECT_TRUE(f.Command2.enabled());
  EXPECT_FALSE(f.Editcmd.enabled());
}

TEST(EditAfterSave, AClickOnAMemberEditsItAndSavesTheWholeSetAgain) {
  Suite s;
  auto& f = portalByMouse(s);
  loadPortal(s, f);
  expectSave(s, R"(C:\frames\portal.dat)");
  s.drive().makeFolder(R"(C:\frames)");
  s->click(f.Command2);

  s->onModal("PropertyTable", [&](ui::Form& table) { fillTable(s, table, "0.4", "0.45"); });
  f.userMouseMove(0, 0, 1360, 8280);
  expectSave(s, R"(C:\frames\portal.dat)");
  s->clickForm(f, 1360, 8280);
  // The new width reaches every file of the set, the coordinate file too.
  std::string xy = s.drive().read(R"(C:\frames\portalxy.txt)");
  EXPECT_NE(xy.find("0,30000,50000,30000,1,2,.4,.45,25"), std::string::npos);
  EXPECT_NE(s.drive().read(R"(C:\KVT\TINPUT2.DAT)").find("3,1,2,5,0,.4,.45"), std::string::npos);
  EXPECT_EQ(s.drive().read(R"(C:\frames\portal.sup)"), kPortalSupports);
  EXPECT_EQ(frameModel2D().currentMember, 2);
}

TEST(EditAfterSave, EditDataByANumberBeyondTheFrameStillRewritesTheWholeSet) {
  Suite s;
  auto& f = portalByMouse(s);
  loadPortal(s, f);
  s.drive().makeFolder(R"(C:\frames)");
  expectSave(s, R"(C:\frames\portal.dat)");
  s->click(f.Command2);

  s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbNo);
  s->expectInputBox("Enter the Randomly Selected Member no:").answer("5");
  expectSave(s, R"(C:\frames\second.dat)");
  s->click(f.Editcmd);
  EXPECT_EQ(s.drive().read(R"(C:\frames\second.dat)"), kPortalMembers);
  EXPECT_EQ(s.drive().read(R"(C:\frames\secondxy.txt)"), kPortalXy);
  EXPECT_EQ(s.drive().read(R"(C:\frames\secondprop.txt)"), kPortalProp);
  EXPECT_EQ(s.drive().read(R"(C:\frames\second.sup)"), kPortalSupports);

  // In order: only the members answered Yes open in the table.
  int opened = 0;
  s->onModal("PropertyTable", [&](ui::Form&) { ++opened; });
  s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbYes);
  s->expectMsgBox("Member no:1").answer(ui::vbNo);
  s->expectMsgBox("Member no:2").answer(ui::vbYes);
  s->expectMsgBox("Member no:3").answer(ui::vbNo);
  expectSave(s, R"(C:\frames\second.dat)");
  s->click(f.Editcmd);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(frameModel2D().currentMember, 1);
}

TEST(EditAfterSave, DoubleClickClearsTheMemberUnderThePointer) {
  Suite s;
  auto& f = portalByMouse(s);
  loadPortal(s, f);
  s->expectMsgBox(
      "Double click on member that is to be dis-selected (All properties of the member will "
      "become zero)");
  s->click(f.Command41);
  f.userMouseMove(0, 0, 360, 8880);
  s->clickForm(f, 360, 8880);
  f.userDblClick();
  FrameModel2D& m = frameModel2D();
  EXPECT_EQ(m.memberWidth(0), 0);
  EXPECT_EQ(m.memberDepth(0), 0);
  EXPECT_EQ(m.memberP1(0), 0);
  EXPECT_EQ(m.memberWidth(1), 0.3);
  EXPECT_EQ(lines(f).back(), (DrawnLine{360, 9480, 360, 8280, kRed}));
}

}  // namespace
}  // namespace kvt
