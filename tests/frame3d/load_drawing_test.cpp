// The load drawing of the load form: opening it, hover and pick, loads by mouse, pan and zoom
// with the end labels, slab panels with their diagrams and loads, and the storey seismic loads.
#include <gtest/gtest.h>

#include <filesystem>

#include <cmath>

#include "../support/drawn_lines.h"
#include "frame3d/load_generation.h"
#include "load_fixture.h"

namespace kvt {
namespace {

using testing::answer;
using testing::calculateLoads;
using testing::DrawnLine;
using testing::openSeismicFrame;
using testing::parallelogram;
using testing::Suite;

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);

::testing::AssertionResult drawn(const ui::Surface& s, DrawnLine want, double tolerance = 0.05) {
  return testing::hasLine(s, want, tolerance);
}

TEST(LoadDrawing, OpenDrawingColoursEachMemberAgainstTheMemberInHand) {
  struct Case {
    const char* text1;
    std::vector<ui::Color> colours;
  } cases[] = {
      {"3", {kGreen, kGreen, kBlue, kRed, kRed}},
      {"4.5", {kGreen, kGreen, kGreen, kGreen, kRed}},
      {"", {kRed, kRed, kRed, kRed, kRed}},
  };
  for (const Case& c : cases) {
    Suite s;
    testing::saveFrame(s, testing::fiveMembers());
    auto& f = testing::openLoadForm(s);
    f.Text1.setText(c.text1);
    s->expectMsgBox("USE COMMAND :ASSIGN: TO APPLY LOAD TO FRAME");
    s->click(f.Command6);
    const auto lines = testing::lines(f.Picture1);
    ASSERT_EQ(lines.size(), 5u) << c.text1;
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i].color, c.colours[i]) << c.text1 << i;
    EXPECT_EQ(lines[1], (DrawnLine{2000, 3000, 3000, 2000, c.colours[1]}));
    EXPECT_TRUE(f.Picture1.visible());
    EXPECT_TRUE(f.Command20.visible());
    EXPECT_TRUE(f.Combo1.enabled());
    EXPECT_TRUE(f.state.drawingLoaded);
    EXPECT_EQ(f.state.drawingMemberCount, 5);
    EXPECT_EQ(f.state.drawingMemberLength(3), 3);
  }
}

// The drawing stands beside the boxes, never over them: every box and caption of the load
// components (the second column's joint loads and moments too) stays in sight and within reach
// while the drawing is open, and a frame drawn beyond the drawing's edge is brought into it.
TEST(LoadDrawing, TheOpenDrawingCoversNoBoxAndShowsTheWholeFrame) {
  Suite s;
  std::vector<testing::DrawnMember> members = testing::fiveMembers();
  members.push_back({9000, 3000, 14000, 3000, 5});  // as far right as the paper reaches
  testing::saveFrame(s, members);
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  ASSERT_TRUE(f.Picture1.visible());
  auto overlap = [](const ui::Control& a, const ui::Control& b) {
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
           a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
  };
  for (int k = 1; k <= kLoadComponentCount; ++k) {
    EXPECT_FALSE(overlap(f.Picture1, f.componentBox(k))) << f.componentBox(k).name();
    EXPECT_FALSE(overlap(f.Picture1, *f.componentLabels[k - 1]))
        << f.componentLabels[k - 1]->name();
  }
  EXPECT_LE(f.Picture1.left() + f.Picture1.width(), f.scaleWidth());
  for (const testing::DrawnLine& l : testing::lines(f.Picture1))
    for (double x : {l.x1, l.x2}) {
      EXPECT_GE(x, 0) << l;
      EXPECT_LE(x, f.Picture1.scaleWidth()) << l;
    }
  for (ui::CommandButton* b : {&f.Command8, &f.Command13, &f.Command20, &f.Command17})
    EXPECT_LE(b->left() + b->width(), f.Picture1.scaleWidth()) << b->name();
}

TEST(LoadDrawing, WithoutADrawingTheWindowStaysHidden) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  s.drive().write(R"(C:\KVT\QUBREN\frame.CCL)", "0\r\n");
  spaceFrameProject().frameDrawingPath.clear();
  auto& f = testing::openLoadForm(s);
  s->expectMsgBox("CLICK COMMAND :OPEN EXISTING FILE: AS FILE ALREADY EXISTS");
  s->expectMsgBox("No Drawing for  the selected frame is availabe");
  s->click(f.Command6);
  EXPECT_FALSE(f.Picture1.visible());
  EXPECT_TRUE(f.state.drawingWindowOpen);
  EXPECT_FALSE(f.state.drawingLoaded);
  EXPECT_TRUE(f.Command8.enabled());
  EXPECT_FALSE(f.Command8.visible());
}

TEST(LoadDrawing, ABadDrawingRowRefusesTheFile) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  s.drive().write(R"(C:\KVT\QUBREN\frame.ddg)",
                  "1\r\n1,1000,3000,2000,3000,1,2,4\r\n1600,0,0,0,0,1,2,4\r\n0,0,0,0,0,0,0,0\r\n");
  auto& f = testing::openLoadForm(s);
  s->expectMsgBox("USE COMMAND :ASSIGN: TO APPLY LOAD TO FRAME");
  s->expectMsgBox("The drawing file C:\\KVT\\QUBREN\\frame.ddg cannot be used: line 3 names "
                  "member 1600, not one of 1 to 1500. Save the drawing again on the drawing "
                  "paper.");
  s->click(f.Command6);
  EXPECT_EQ(f.state.drawingMemberCount, 0);
  EXPECT_TRUE(testing::lines(f.Picture1).empty());
}

TEST(LoadDrawing, HoverNamesTheMemberAndAClickShowsItsLoads) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  testing::enterLoads(s, f, {{1, "12.5"}});
  testing::openDrawing(s, f);
  // The hint goes by member 1's line (1000 to 2000 at y = 3000), anywhere along it: 121 twips
  // off it names nothing, 120 twips off names it.
  f.Picture1.userMouseMove(0, 0, 1200, 3121);
  EXPECT_FALSE(f.Text36.visible());
  f.Picture1.userMouseMove(0, 0, 1200, 3120);
  EXPECT_EQ(f.Text36.text(), "Click M1");
  EXPECT_EQ(f.Text36.left(), 1400);
  EXPECT_EQ(testing::lines(f.Picture1)[0].color, kGreen);
  const std::size_t drawn = f.Picture1.displayList().size();
  for (int i = 0; i < 20; ++i) f.Picture1.userMouseMove(0, 0, 1200, 3119 + (i % 2));
  EXPECT_EQ(f.Picture1.displayList().size(), drawn);
  // Off every member a click shows no member's loads; back on member 1 it shows its own.
  f.Picture1.userMouseMove(0, 0, 9000, 9000);
  s->click(f.Picture1);
  EXPECT_FALSE(f.state.editMode);
  f.Picture1.userMouseMove(0, 0, 1200, 3120);
  s->click(f.Picture1);
  EXPECT_EQ(f.Text1.text(), "1");
  EXPECT_EQ(f.Text2.text(), "12.5");
  EXPECT_EQ(spaceFrameLoads().loadComponent(1)(1), 12.5);
  EXPECT_TRUE(f.state.editMode);
  EXPECT_TRUE(f.Text2.hasFocus());
  EXPECT_EQ(testing::lines(f.Picture1)[0].color, kBlue);
  // Its end labels: a level member drawn left to right.
  EXPECT_EQ(f.Label62.left(), 1000);
  EXPECT_EQ(f.Label62.top(), 3050);
  EXPECT_EQ(f.Label63.left(), 2000);
}

TEST(LoadDrawing, LoadsGivenByMouseGoToTheClickedMember) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  s->expectInputBox("WRITE THE MAGNITUDE OF FIRST POINT LOAD IN KN").answer("10");
  s->expectInputBox("WRITE THE DISTANCE OF POINT LOAD FROM INITIAL POINT").answer("2.5");
  s->select(f.Combo1, 1);
  EXPECT_TRUE(f.state.assignByMouse);
  EXPECT_TRUE(f.Command21.enabled());
  f.Picture1.userMouseMove(0, 0, 3000, 2500);  // member 3
  s->click(f.Picture1);
  EXPECT_EQ(f.state.loadRowValue[1](3), 10);
  EXPECT_EQ(f.state.loadRowValue[7](3), 2.5);
  EXPECT_EQ(f.state.loadRowValue[0](3), 0);
  EXPECT_TRUE(drawn(f.Picture1, {3000, 3000, 3000, 2000, kBlue}));
  EXPECT_EQ(f.RichTextBox1.text(), "");
  // Hovering another member keeps the loaded one blue.
  f.Picture1.userMouseMove(0, 0, 1500, 3000);
  EXPECT_TRUE(drawn(f.Picture1, {3000, 3000, 3000, 2000, kBlue}));
  EXPECT_TRUE(drawn(f.Picture1, {1000, 3000, 2000, 3000, kGreen}));
  EXPECT_FALSE(drawn(f.Picture1, {3000, 3000, 3000, 2000, kRed}));
  // A cancelled prompt keeps the kind in force.
  s->expectInputBox("WRITE THE MAGNITUDE OF U.D.L IN KN/MT").cancel();
  s->select(f.Combo1, 0);
  EXPECT_EQ(f.state.assignKind, 1);
  f.Picture1.userMouseMove(0, 0, 3000, 2500);
  s->click(f.Command21);  // Cancel: the kind's components of member 3 back to 0
  EXPECT_EQ(f.state.loadRowValue[1](3), 0);
  s->click(f.Command18);  // Assign
  EXPECT_FALSE(f.state.assignByMouse);
  EXPECT_EQ(f.formatInputTableRow(3).substr(0, 6), "3)0,0,");
  EXPECT_EQ(f.RichTextBox1.text().substr(0, 3), "1)0");
}

// A click with the pointer beside every member, after it named one, gives that member no load
// and, once loads are assigned, opens no member's loads.
TEST(LoadDrawing, AClickBesideEveryMemberGivesNoLoadAndOpensNoMember) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  s->expectInputBox("WRITE THE MAGNITUDE OF U.D.L IN KN/MT").answer("10");
  s->select(f.Combo1, 0);
  f.Picture1.userMouseMove(0, 0, 3000, 2500);  // member 3
  f.Picture1.userMouseMove(0, 0, 9000, 9000);
  EXPECT_FALSE(f.Text36.visible());
  s->click(f.Picture1);
  EXPECT_EQ(f.state.loadRowValue[0](3), 0);
  EXPECT_FALSE(drawn(f.Picture1, {3000, 3000, 3000, 2000, kBlue}));
  s->click(f.Command18);  // Assign
  f.Picture1.userMouseMove(0, 0, 3000, 2500);
  f.Picture1.userMouseMove(0, 0, 9000, 9000);
  s->click(f.Picture1);
  EXPECT_EQ(f.state.editingMember, "");
  f.Picture1.userMouseMove(0, 0, 3000, 2500);
  s->click(f.Picture1);
  EXPECT_EQ(f.state.editingMember, "3");
}

// A prompt of loading by mouse is read as strictly as a box: "1,0" is never held as 10, nor "2O"
// ends the command unseen with the kind held before still in force.
TEST(LoadDrawing, APromptAnsweredWithNoNumberIsQuotedAndAskedAgain) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  const std::string magnitude = "WRITE THE MAGNITUDE OF FIRST POINT LOAD IN KN";
  const std::string distance = "WRITE THE DISTANCE OF POINT LOAD FROM INITIAL POINT";
  const std::string named = "\"Point load  Px1 vertically down";
  s->expectInputBox("WRITE THE MAGNITUDE OF U.D.L IN KN/MT").answer("2.5");
  s->select(f.Combo1, 0);
  s->expectInputBox(magnitude).answer("1,0");
  s->expectMsgBox(named + "\" holds \"1,0\", which is no number: please write a value, with a "
                          "point for the decimals.");
  s->expectInputBox(magnitude).answer("2O");
  s->expectMsgBox(named + "\" holds \"2O\", which is no number: please write a value.");
  s->expectInputBox(magnitude).answer("10");
  s->expectInputBox(distance).answer("-1");
  s->expectMsgBox(named + ", distance from the initial point in MT\" must not be negative.");
  s->expectInputBox(distance).answer("2,5");
  s->expectMsgBox(named + ", distance from the initial point in MT\" holds \"2,5\", which is no "
                          "number: please write a value, with a point for the decimals.");
  s->expectInputBox(distance).cancel();
  s->select(f.Combo1, 1);
  EXPECT_NO_THROW(s->verifyAllShown());
  // Given up: the magnitude answered is held, the U.D.L stays the kind a pick gives, and the
  // list shows it again.
  EXPECT_EQ(f.state.assignValue[1], 10);
  EXPECT_EQ(f.state.assignValue[7], 0);
  EXPECT_EQ(f.state.assignKind, 0);
  EXPECT_EQ(f.Combo1.listIndex(), 0);
  f.Picture1.userMouseMove(0, 0, 3000, 2500);  // member 3
  s->click(f.Picture1);
  EXPECT_EQ(f.state.loadRowValue[0](3), 2.5);
  EXPECT_EQ(f.state.loadRowValue[1](3), 0);
}

TEST(LoadDrawing, PanAndZoomMoveTheMembersAndTheEndLabels) {
  struct Case {
    double x1, y1, x2, y2;
    double ipLeft, ipTop, tpLeft, tpTop;  // -1: the labels do not move
  } cases[] = {
      {1000, 3000, 1100, 1000, 1050, 3000, 1150, 1000},  // steep
      {1000, 3000, 1150, 1000, 1050, 3000, 1200, 1000},  // rising to the right
      {2000, 3000, 1000, 1000, 1700, 3000, 700, 1000},   // rising to the left
      {1000, 2000, 3000, 2100, 1000, 2050, 3000, 2150},  // nearly level, left to right
      {1000, 1000, 1000, 3000, -1, -1, -1, -1},          // drawn downwards
  };
  for (const Case& c : cases) {
    Suite s;
    testing::saveFrame(s, {{c.x1, c.y1, c.x2, c.y2, 4}});
    auto& f = testing::openLoadForm(s);
    testing::openDrawing(s, f);
    f.Label62.move(50, 50);
    f.Label63.move(50, 50);
    s->click(f.Command9);  // Move Right
    EXPECT_EQ(testing::lines(f.Picture1)[0],
              (DrawnLine{c.x1 + 120, c.y1, c.x2 + 120, c.y2, kBlue}));
    s->click(f.Command8);  // Move Left
    if (c.ipLeft < 0) {
      EXPECT_EQ(f.Label62.left(), 50);
      continue;
    }
    EXPECT_EQ(f.Label62.left(), c.ipLeft);
    EXPECT_EQ(f.Label62.top(), c.ipTop);
    EXPECT_EQ(f.Label63.left(), c.tpLeft);
    EXPECT_EQ(f.Label63.top(), c.tpTop);
    EXPECT_EQ(f.Label62.width(), 255);
  }
  Suite s;
  testing::saveFrame(s, {{1000, 2000, 3000, 2000, 4}});
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  s->click(f.Command12);  // Zoom +ve
  EXPECT_NEAR(f.state.memberScreenCoords.x1(1), 1100, 1e-9);
  EXPECT_NEAR(f.state.memberScreenCoords.y2(1), 2200, 1e-9);
  s->click(f.Command13);  // Zoom -ve
  s->click(f.Command10);  // Move Up
  s->click(f.Command11);  // Move Down
  EXPECT_NEAR(f.state.memberScreenCoords.x2(1), 3000, 1e-9);
  EXPECT_NEAR(f.state.memberScreenCoords.y1(1), 2000, 1e-9);
}

// A grid of two square bays in plan: beams 1 to 4 along X, 5 to 7 along Y (drawn upwards).
std::vector<testing::DrawnMember> twoBays() {
  return {{1000, 4000, 3000, 4000, 4}, {3000, 4000, 5000, 4000, 4}, {1000, 2000, 3000, 2000, 4},
          {3000, 2000, 5000, 2000, 4}, {1000, 4000, 1000, 2000, 4}, {3000, 4000, 3000, 2000, 4},
          {5000, 4000, 5000, 2000, 4}};
}
const double kMiddles[8][2] = {{0, 0},       {2000, 4000}, {4000, 4000}, {2000, 2000},
                               {4000, 2000}, {1000, 3000}, {3000, 3000}, {5000, 3000}};

void pick(Suite& s, apmloadfrm& f, int member, int answer = ui::vbYes) {
  s->expectMsgBox("DO YOU WANT TO SELECT MEMBER NO=" + std::to_string(member) +
                  " FOR LOAD DISTRIBUTION FOR SELECTED SLAB")
      .answer(answer);
  s->mouseDown(f.Picture1, ui::vbLeftButton, 0, kMiddles[member][0], kMiddles[member][1]);
  // Its click belongs to the pick: it opens no member for editing.
  s->mouseUp(f.Picture1, ui::vbLeftButton, 0, kMiddles[member][0], kMiddles[member][1]);
}

TEST(SlabPanels, PickedPanelsAreDrawnAndListedInTheSlabPanelFile) {
  Suite s;
  testing::saveFrame(s, twoBays());
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  pick(s, f, 1);
  EXPECT_TRUE(f.Command14.enabled());
  EXPECT_FALSE(f.Command8.enabled());
  EXPECT_FALSE(f.Command20.visible());
  for (int m : {3, 5, 6}) pick(s, f, m);
  EXPECT_FALSE(f.state.editMode);
  EXPECT_EQ(f.state.panelMemberCount, 4);
  s->expectMsgBox("IS FURTHER SLAB TO BE SLECTED?").answer(ui::vbYes);
  s->click(f.Command14);
  // Equal lengths: the lines between the extreme ends, first found (here along two sides).
  EXPECT_TRUE(drawn(f.Picture1, {1000, 4000, 3000, 4000, kGreen}));
  EXPECT_TRUE(drawn(f.Picture1, {1000, 2000, 1000, 4000, kGreen}));
  EXPECT_TRUE(f.Command15.enabled());
  // Apply again without a new pick lists nothing.
  s->expectMsgBox("No member of a new slab has been picked: click the members that bound the "
                  "slab on the drawing, then click :APPLY:.");
  s->click(f.Command14);
  for (int m : {2, 4, 6, 7}) pick(s, f, m);
  s->expectMsgBox("IS FURTHER SLAB TO BE SLECTED?").answer(ui::vbNo);
  s->click(f.Command14);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\frame.COR)"),
            "4\r\n1\r\n3\r\n5\r\n6\r\n4\r\n2\r\n4\r\n6\r\n7\r\n0\r\n");
  EXPECT_TRUE(f.Command8.enabled());
  EXPECT_TRUE(f.Command20.visible());
  EXPECT_FALSE(f.Command14.enabled());
  // A pan draws both panels again at the new place.
  s->click(f.Command9);
  EXPECT_TRUE(drawn(f.Picture1, {1120, 4000, 3120, 4000, kGreen}));
  EXPECT_TRUE(drawn(f.Picture1, {3120, 2000, 3120, 4000, kGreen}));
}

TEST(SlabPanels, AKeptFileIsNotAskedAgainAndAPanKeepsThePicks) {
  Suite s;
  testing::saveFrame(s, twoBays());
  s.drive().write(R"(C:\KVT\QUBREN\frame.COR)", "4\r\n1\r\n3\r\n5\r\n6\r\n0\r\n");
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  s->expectMsgBox("FILE C:\\KVT\\QUBREN\\frame.COR OF LOAD DIAGRAM ALREADY EXIST,DO YOU WANT TO "
                  "DELET IT?")
      .answerDefault();  // Enter: No, the file kept
  s->mouseDown(f.Picture1, ui::vbLeftButton, 0, 2000, 4000);
  EXPECT_EQ(f.state.panelFileKept, 1);
  EXPECT_TRUE(s.drive().exists(R"(C:\KVT\QUBREN\frame.COR)"));
  pick(s, f, 2);
  pick(s, f, 4);
  s->click(f.Command9);  // the view buttons stayed enabled
  EXPECT_EQ(f.state.panelMemberCount, 2);
  EXPECT_TRUE(drawn(f.Picture1, {1120, 4000, 3120, 4000, kGreen}));
  s->expectMsgBox("FILE ALREADY EXIST");
  s->click(f.Command14);
}

TEST(SlabPanels, APressBesideEveryMemberAsksNothingAndClosingEndsAnOpenList) {
  Suite s;
  testing::saveFrame(s, twoBays());
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  s->mouseDown(f.Picture1, ui::vbLeftButton, 0, 9000, 9000);
  EXPECT_EQ(f.state.panelMemberCount, 0);
  for (int m : {1, 3, 5, 6}) pick(s, f, m);
  s->expectMsgBox("IS FURTHER SLAB TO BE SLECTED?").answer(ui::vbYes);
  s->click(f.Command14);
  f.Unload();
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\frame.COR)"), "4\r\n1\r\n3\r\n5\r\n6\r\n0\r\n");
}

// While a slab is being picked, a press beside every member opens no member's loads and the next
// press still asks; a press anywhere along a member's line, a few pixels off it, asks about
// that member. The list is saved whole at every Apply: no temporary of it waits in the folder.
TEST(SlabPanels, EveryPressWhilePickingAsksAboutTheMemberUnderThePointer) {
  Suite s;
  testing::saveFrame(s, twoBays());
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  pick(s, f, 1);
  f.Picture1.userMouseMove(0, 0, kMiddles[1][0], kMiddles[1][1]);  // member 1 hovered
  s->mouseDown(f.Picture1, ui::vbLeftButton, 0, 9000, 9000);
  s->mouseUp(f.Picture1, ui::vbLeftButton, 0, 9000, 9000);
  EXPECT_FALSE(f.state.editMode);
  EXPECT_EQ(f.state.panelMemberCount, 1);
  struct Press {
    int member;
    double x, y;
  } presses[] = {{3, 1300, 2060}, {5, 1060, 2500}, {6, 2950, 3500}};
  for (const Press& p : presses) {
    s->expectMsgBox("DO YOU WANT TO SELECT MEMBER NO=" + std::to_string(p.member) +
                    " FOR LOAD DISTRIBUTION FOR SELECTED SLAB")
        .answer(ui::vbYes);
    s->mouseDown(f.Picture1, ui::vbLeftButton, 0, p.x, p.y);
    s->mouseUp(f.Picture1, ui::vbLeftButton, 0, p.x, p.y);
  }
  EXPECT_NO_THROW(s->verifyAllShown());
  ASSERT_EQ(f.state.panelMemberCount, 4);
  EXPECT_EQ(f.state.panelMembers(3), 6);
  s->expectMsgBox("IS FURTHER SLAB TO BE SLECTED?").answer(ui::vbYes);
  s->click(f.Command14);
  const std::string list = "4\r\n1\r\n3\r\n5\r\n6\r\n0\r\n";
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\frame.COR)"), list);
  for (const auto& e : std::filesystem::directory_iterator(s.drive().real(R"(C:\KVT\QUBREN)")))
    EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
  f.Unload();
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\frame.COR)"), list);
}

// The hint of the hover and the question of the press go by one rule: wherever the pointer
// names a member, a press there asks about that very member, and where it names none (a point
// between two lines, out of reach of both), a press asks nothing.
TEST(SlabPanels, APressAsksAboutTheMemberTheHintNamed) {
  Suite s;
  testing::saveFrame(s, twoBays());
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  struct Point {
    double x, y;
    int member;  // the one named and asked about, 0 for none
  } points[] = {
      {1400, 3960, 1},  {2600, 2050, 3}, {1050, 2400, 5}, {2960, 3600, 6}, {4950, 2300, 7},
      {3000, 3880, 6},  // on member 6, 120 twips from the ends of members 1 and 2
      {1090, 3910, 5},  // as near member 1 as member 5: the later member
      {2000, 3000, 0},  {4000, 2121, 0}, {1121, 3000, 0},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    f.Text36.setVisible(false);
    f.Picture1.userMouseMove(0, 0, p.x, p.y);
    const std::string hint = f.Text36.visible() ? f.Text36.text() : "";
    EXPECT_EQ(hint, p.member ? "Click M" + std::to_string(p.member) : "");
    if (p.member)
      s->expectMsgBox("DO YOU WANT TO SELECT MEMBER NO=" + std::to_string(p.member) +
                      " FOR LOAD DISTRIBUTION FOR SELECTED SLAB")
          .answer(ui::vbNo);
    s->mouseDown(f.Picture1, ui::vbLeftButton, 0, p.x, p.y);
    s->mouseUp(f.Picture1, ui::vbLeftButton, 0, p.x, p.y);
    EXPECT_NO_THROW(s->verifyAllShown());
    EXPECT_FALSE(f.state.editMode);
  }
  EXPECT_EQ(f.state.panelMemberCount, 0);
}

// The hint is read, never typed in: it goes when the pointer leaves every member, and a press
// that lands on it is a press on the drawing beneath, asking about the member there.
TEST(SlabPanels, AHintTakesNoPressAndGoesWithThePointer) {
  Suite s;
  testing::saveFrame(s, twoBays());
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  f.Picture1.userMouseMove(0, 0, 1200, 3950);
  ASSERT_TRUE(f.Text36.visible());
  EXPECT_EQ(f.Text36.text(), "Click M1");
  EXPECT_FALSE(f.Text36.tabStop());
  s->expectMsgBox("DO YOU WANT TO SELECT MEMBER NO=1 FOR LOAD DISTRIBUTION FOR SELECTED SLAB")
      .answer(ui::vbYes);
  s->mouseDown(f.Text36, ui::vbLeftButton, 0, 200, 30);  // (1600, 3980) on the drawing
  s->mouseUp(f.Text36, ui::vbLeftButton, 0, 200, 30);
  s->verifyAllShown();
  EXPECT_FALSE(f.Text36.hasFocus());
  EXPECT_EQ(f.state.panelMemberCount, 1);
  f.Picture1.userMouseMove(0, 0, 2000, 3000);  // between the lines, out of reach of both
  EXPECT_FALSE(f.Text36.visible());
}

TEST(SlabPanels, OblongPanelGetsTrianglesOnItsShortSides) {
  Suite s;
  testing::saveFrame(s, twoBays());
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  LoadFormState& st = f.state;
  auto set = [&](int m, double x1, double y1, double x2, double y2, double length) {
    st.memberScreenCoords.x1(m) = x1, st.memberScreenCoords.y1(m) = y1;
    st.memberScreenCoords.x2(m) = x2, st.memberScreenCoords.y2(m) = y2;
    st.drawingMemberLength(m) = length;
  };
  // Member 1 rises to the left from L's initial end; member 2 rises to the right to L's
  // terminal end; member 3 is the longest, L; member 4 lies level.
  set(1, 1120, 2000, 1000, 1840, 4);
  set(2, 1000, 2000, 1120, 1840, 4);
  set(3, 1120, 2000, 1200, 1950, 6);
  set(4, 5000, 5000, 6000, 5000, 4);
  f.DrawSlabPanelDiagram({1, 2, 3, 4}, 7);
  EXPECT_NEAR(st.panelApex1X(7), 1110.0460, 1e-3);  // member 2 came last
  EXPECT_NEAR(st.panelApex1Y(7), 2006.5760, 1e-3);
  set(2, 5000, 5000, 6000, 5000, 4);
  f.DrawSlabPanelDiagram({1, 2, 3, 4}, 8);
  EXPECT_NEAR(st.panelApex1X(8), 1146.6158, 1e-3);
  EXPECT_NEAR(st.panelApex1Y(8), 1870.0230, 1e-3);
  EXPECT_TRUE(drawn(f.Picture1, {1146.6158, 1870.0230, 1120, 2000, kGreen}, 1e-3));
  // A ratio above 4 draws nothing; three members say so.
  set(3, 1120, 2000, 1200, 1950, 16.1);
  const std::size_t before = f.Picture1.displayList().size();
  f.DrawSlabPanelDiagram({1, 2, 3, 4}, 9);
  EXPECT_EQ(f.Picture1.displayList().size(), before);
  s->expectMsgBox("ONLY LOAD DISTRIBUTION DIAGRAM FOR RECTANGLE SLAB IS SHOWN");
  f.DrawSlabPanelDiagram({1, 2, 3}, 9);
}

TEST(SlabLoads, AParallelogramSharesItsLoadOntoItsFourSides) {
  Suite s;
  testing::saveFrame(s, parallelogram());
  s.drive().write(R"(C:\KVT\QUBREN\frame.COR)", "4\r\n11\r\n12\r\n13\r\n14\r\n0\r\n");
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  calculateLoads(s, f, "10");
  EXPECT_EQ(f.RichTextBox2.text(),
            "UDL FROM SLAB ON MEMBER NO. 14 =17.037037037037\r\n"
            "UDL FROM SLAB ON MEMBER NO. 13 =13.34\r\n"
            "UDL FROM SLAB ON MEMBER NO. 12 =17.037037037037\r\n"
            "UDL FROM SLAB ON MEMBER NO. 11 =13.34\r\n"
            // Two long sides of 80 kN and two short of 40 kN: 240 kN of slab, where the UDLs
            // carry 2 x 17.037 x 6 + 2 x 13.34 x 4.
            "NOTE: EACH UDL GIVES A SIMPLY SUPPORTED SPAN THE MID-SPAN MOMENT OF ITS TRIANGULAR "
            "(SHORT SIDE) OR TRAPEZOIDAL (LONG SIDE) SHARE OF THE SLAB. ON CONTINUOUS BEAMS IT "
            "GIVES SPAN MOMENTS 3 TO 15 % BELOW THOSE OF THE REAL SHARES, AND SHEARS AND COLUMN "
            "LOADS ABOVE THEM: THESE UDLS PUT 311.16 KN ON THE MEMBERS FOR 240.00 KN OF SLAB.\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\SSUPPORT1.CVL)"), "14\r\n6\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\SSUPPORT4.CVL)"), "11\r\n4\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\DETAIL.CVL)"),
            "14,17.037037037037\r\n13,13.34\r\n12,17.037037037037\r\n11,13.34\r\n0,0\r\n");
  EXPECT_TRUE(f.RichTextBox2.visible());
}

TEST(SlabLoads, ASideWithoutMembersOrALoadThatIsNoNumberIsSaid) {
  Suite s;
  testing::saveFrame(s, parallelogram());
  s.drive().write(R"(C:\KVT\QUBREN\frame.COR)", "4\r\n14\r\n13\r\n12\r\n11\r\n0\r\n");
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  calculateLoads(s, f, "10",
                 "The load of slab panel 1 (members 14, 13, 12, 11): no member of length lies on "
                 "its side 1. Its load was not shared: apply the slab again with the members of "
                 "all four sides.");
  EXPECT_EQ(f.RichTextBox2.text(), "");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\DETAIL.CVL)"), "0,0\r\n");
  calculateLoads(s, f, "ten",
                 "The load on the slab must be a number, not \"ten\": nothing was calculated.");
}

TEST(SlabLoads, SideSharesByTheMomentAtMidSpan) {
  EXPECT_NEAR(frame3d::slabSideUdl(10, 4, 4, false), 13.34, 1e-12);
  EXPECT_NEAR(frame3d::slabSideUdl(10, 6, 4, true), 17.037037037037, 1e-9);
  EXPECT_NEAR(frame3d::slabSideUdl(10, 6, 4, true) + frame3d::slabSideUdl(10, 6, 4, true),
              34.0740740740741, 1e-9);
  EXPECT_NEAR(frame3d::slabSideUdl(-10, 4, 4, false), 13.34, 1e-12);
}

TEST(SeismicLoads, StoreyLoadsShareTheBaseShearByWeightAndHeightSquared) {
  Suite s;
  auto& f = openSeismicFrame(s);
  answer(s, {{" WRITE CLASS (1/2/3) FOR REDUCTION OF LIVE LOAD OF THE BUILDING", "2"},
             {"WRITE THE EARTHQUACK ZONE TYPE 1/2/3/4/5", "3"},
             {"WRITE THE IMPORTANCE FACTOR OF THE STRUCTURE i.e 1/2/3", "1"},
             {"WRITE WIDTH OF FRAME IN Mt (i.e in direction of earth-quack load applied)", "9"},
             {"WRITE TYPE SOIL i.e 1/2/3", "2"}});
  s->click(f.Command16);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\EARTHQUACKLOAD.CVL)"),
            "27000,1,9\r\n12000,2,6\r\n3000,3,3\r\n");
  EXPECT_EQ(f.RichTextBox2.text(),
            "EARTHQUACK LOAD AT HEIGTH 9Mt = 42.8571428571429\r\n"
            "EARTHQUACK LOAD AT HEIGTH 6Mt = 19.047619047619\r\n"
            "EARTHQUACK LOAD AT HEIGTH 3Mt = 4.76190476190476\r\n"
            // 1000 kN x 2.5 x (1 / 3) x (0.16 / 2); T = 0.09 x 9 / 3.
            "NOTE: BASE SHEAR 66.67 KN FROM A SEISMIC WEIGHT OF 1000.00 KN, WITH THE RESPONSE "
            "REDUCTION FACTOR R = 3 (AN ORDINARY MOMENT-RESISTING FRAME), THE PERIOD 0.09 H / "
            "SQRT(WIDTH) = 0.270 S AND THE WEIGHT SHARED EQUALLY BETWEEN THE 3 STOREYS, HOWEVER "
            "THEIR FLOORS DIFFER. GIVE EACH LOAD AS JOINT LOADS ALONG X OR Y AT ITS FLOOR: THE 3D "
            "ANALYSIS PUTS ITS WIND/EARTHQUAKE FACTOR ON THOSE.\r\n");
}

TEST(SeismicLoads, AWidthOfNothingOrAnAnswerThatIsNoNumberIsSaid) {
  Suite s;
  auto& f = openSeismicFrame(s);
  answer(s, {{" WRITE CLASS (1/2/3) FOR REDUCTION OF LIVE LOAD OF THE BUILDING", "2"},
             {"WRITE THE EARTHQUACK ZONE TYPE 1/2/3/4/5", "3"},
             {"WRITE THE IMPORTANCE FACTOR OF THE STRUCTURE i.e 1/2/3", "1"},
             {"WRITE WIDTH OF FRAME IN Mt (i.e in direction of earth-quack load applied)", "0"}});
  s->expectMsgBox("The width of the frame must be more than 0 m, not 0: nothing was calculated.");
  s->click(f.Command16);
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\EARTHQUACKLOAD.CVL)"));
  s->expectMsgBox("Nmber of storey =3  Typical height =3  open C:\\KVT\\QUBREN\\frame.CVL which "
                  "shows --no. of storey,typical height--. Want to edit?")
      .answer(ui::vbNo);
  answer(s, {{" WRITE CLASS (1/2/3) FOR REDUCTION OF LIVE LOAD OF THE BUILDING", "two"}});
  s->expectMsgBox("The class must be a number, not \"two\": nothing was calculated.");
  s->click(f.Command16);
}

TEST(SeismicLoads, RefusedWithoutTheLoadFileOrTheDrawing) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  f.Command16.setEnabled(true);
  s->expectMsgBox("THIS COMMAND IS NOT APPLICABLE TO 2D GRID FRAME OR YOU HAVE NOT OPEN DRAWING");
  s->click(f.Command16);
  testing::openDrawing(s, f);
  s->expectMsgBox(" COMMAND 'OPEN EXISTING FILE' OR 'OPEN DRAWING' IS NOT EXECUTED");
  s->click(f.Command16);
}

}  // namespace
}  // namespace kvt
