// Loading a truss by mouse: the load kinds, the rubber band, the pointer read-out, Save, the
// edit after save, and the load view.
#include <gtest/gtest.h>

#include <algorithm>

#include "truss_fixture.h"

namespace kvt {
namespace {

using testing::DrawnLine;
using testing::Suite;

Analisisfrmtruss& threeSpansByMouse(Suite& s) {
  auto& f = testing::openTruss(s);
  testing::drawThreeSpans(s, f);
  s->click(f.Option1);
  return f;
}

void chooseKind(Suite& s, Analisisfrmtruss& f, int index,
                const std::vector<std::pair<std::string, std::string>>& answers) {
  for (const auto& [prompt, answer] : answers) s->expectInputBox(prompt).answer(answer);
  s->select(f.Combo1, index);
}

TEST(TrussByMouse, TakesTheDrawingOverWithJointsByPosition) {
  Suite s;
  auto& f = threeSpansByMouse(s);
  const FrameModel2D& m = frameModel2D();
  EXPECT_EQ(m.memberCount, 3);
  EXPECT_EQ((std::vector<double>{m.memberIp(0), m.memberTp(0), m.memberIp(2), m.memberTp(2)}),
            (std::vector<double>{3, 1, 2, 4}));
  EXPECT_EQ(f.memberScreenEnds(1, 0), 1560);
  EXPECT_EQ(f.memberScreenEnds(1, 2), 2760);
  EXPECT_TRUE(f.Command8.enabled());
  EXPECT_FALSE(f.runcmd.enabled());
  EXPECT_FALSE(f.Option2.enabled());
}

TEST(TrussByMouse, AnEndWithoutANumberedJointIsNamed) {
  Suite s;
  auto& f = testing::openTruss(s);
  testing::drawTrussMember(s, f, 0, 0, 3, 0);
  testing::drawTrussMember(s, f, 3, 0, 6, 0);
  s->click(f.positiontxt(0));
  s->click(f.positiontxt(1));
  testing::finishTruss(s, f, "1", 1, {3});
  s->expectMsgBox(
      "The terminal end of member 2 has no numbered joint box. Please number it and choose \"By "
      "Mouse\" again.");
  s->click(f.Option1);
  EXPECT_EQ(f.loadByMouse, 0);
  EXPECT_FALSE(f.Combo1.enabled());
}

TEST(TrussByMouse, BandClickAndDoubleClickGiveAndTakeLoads) {
  Suite s;
  auto& f = threeSpansByMouse(s);
  FrameModel2D& m = frameModel2D();
  s->click(f.Command6);
  chooseKind(s, f, 2, {{"WRITE THE MAGNITUDE OF U.D.L IN KN/MT", "10"}});
  // From lower right to upper left over the midpoints of members 2 and 3.
  f.userMouseDown(1, 0, 3600, 9700);
  f.userMouseMove(1, 0, 1800, 9300);
  f.userMouseUp(1, 0, 1800, 9300);
  EXPECT_EQ((std::vector<double>{m.memberUdl(0), m.memberUdl(1), m.memberUdl(2)}),
            (std::vector<double>{0, 10, 10}));
  auto drawn = testing::lines(f);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(),
                      DrawnLine{1560, 9480, 2760, 9480, ui::RGB(0, 0, 255)}),
            drawn.end());
  EXPECT_EQ(f.ape1.width(), 0);  // the band collapses on release
  s->click(f.Command7);
  EXPECT_EQ(testing::lines(f).back(), (DrawnLine{2760, 9480, 3960, 9480, ui::RGB(255, 0, 0)}));

  // The section kinds only set 0.
  s->expectMsgBox("WIDTH OF MEMBER IS TO GIVEN AFTER COMMAND :RUN ANALYSIS:");
  s->select(f.Combo1, 0);
  // A cancelled distance keeps the magnitude held and the previous kind.
  s->expectInputBox("WRITE THE MAGNITUDE OF FIRST POINT LOAD IN KN").answer("5");
  s->expectInputBox("WRITE THE DISTANCE OF POINT LOAD FROM INITIAL POINT (YELLOW TEXT BOX)")
      .cancel();
  s->select(f.Combo1, 4);
  EXPECT_EQ(f.assignP1, 5);
  EXPECT_EQ(f.loadKind, 0);

  chooseKind(s, f, 4,
             {{"WRITE THE MAGNITUDE OF FIRST POINT LOAD IN KN", "-5"},
              {"WRITE THE DISTANCE OF POINT LOAD FROM INITIAL POINT (YELLOW TEXT BOX)", "1.5"}});
  f.userMouseMove(0, 0, 960, 9400);
  EXPECT_EQ(f.Text36.text(), "Click M1");
  EXPECT_TRUE(f.Text36.visible());
  EXPECT_EQ(f.positiontxt(0).backColor(), ui::RGB(255, 255, 0));  // joint 3, member 1's IP
  EXPECT_EQ(f.positiontxt(1).backColor(), ui::RGB(255, 255, 255));
  EXPECT_FALSE(f.RichTextBox1.visible());
  s->clickForm(f, 960, 9400);
  EXPECT_EQ(m.memberP1(0), -5);
  EXPECT_EQ(m.memberP1Dist(0), 1.5);

  f.userMouseMove(0, 0, 2160, 9480);  // member 2
  f.userDblClick();
  EXPECT_EQ(m.memberUdl(1), 0);
  EXPECT_EQ(m.memberIp(1), 1);
}

TEST(TrussSave, WritesTheSetAndTheDetailsPanelShowsASavedMember) {
  Suite s;
  auto& f = threeSpansByMouse(s);
  chooseKind(s, f, 2, {{"WRITE THE MAGNITUDE OF U.D.L IN KN/MT", "10"}});
  f.userMouseMove(0, 0, 2160, 9480);
  s->clickForm(f, 2160, 9480);
  s.drive().makeFolder(R"(C:\truss)");
  testing::expectSave(s, R"(C:\truss\roof.dat)");
  s->click(f.Command2);

  std::string lod;
  for (int member = 0; member < 3; ++member) {
    for (int k = 1; k <= 21; ++k)
      lod += std::to_string(k) + "," + (member == 1 && k == 1 ? "10" : "0") + "\r\n";
    lod += "0,0\r\n";
  }
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT1.LOD)"), lod + "0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\truss\roofprop.txt)"), lod);
  EXPECT_EQ(s.drive().read(R"(C:\truss\roof.sup)"), "3,7,0,0\r\n4,8,9,0\r\n-1,0,0,0\r\n");
  EXPECT_EQ(f.lblShow(0).caption(), "M1");
  EXPECT_EQ(f.lblShow(0).left(), 1.5 * 400 + 360 - 225);
  EXPECT_EQ(f.lblShow(0).top(), 9480 - 300);
  EXPECT_TRUE(f.runcmd.enabled());
  EXPECT_FALSE(f.Command2.enabled());
  EXPECT_FALSE(f.Combo1.enabled());
  EXPECT_FALSE(f.Command6.enabled());
  EXPECT_EQ(frameModel2D().memberCount, 3);

  f.userMouseMove(0, 0, 2160, 9480);
  EXPECT_TRUE(f.RichTextBox1.visible());
  EXPECT_EQ(f.RichTextBox1.left(), 12120);
  const std::string text = f.RichTextBox1.text();
  EXPECT_EQ(text.substr(0, text.find("4)")),
            "DETAILS FOR MEMBER:- 2\r\n1) MEMBER WIDTH =0\r\n2) MEMBER DEPTH =0\r\n"
            "3) U.D.L        =10\r\n");

  // A click now edits the member and writes the whole set again under the chosen name.
  testing::tableLoads(s, {{{1, "7"}}});
  testing::expectSave(s, R"(C:\truss\roof2.dat)");
  s->clickForm(f, 2160, 9480);
  EXPECT_EQ(frameModel2D().memberUdl(1), 7);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT1.LOD)"), "0,0\r\n1,7\r\n0,0\r\n0,0\r\n0,0\r\n");
  EXPECT_TRUE(s.drive().exists(R"(C:\truss\roof2xy.txt)"));
  EXPECT_TRUE(s.drive().exists(R"(C:\truss\roof2.sup)"));
  EXPECT_EQ(shared().sectionInputRequest.sectionFile3, R"(C:\truss\roof23.cvl)");
  EXPECT_EQ(shared().sectionInputRequest.sectionInputMode, -1);
}

// A joint box emptied to renumber its joint shows no joint and never stops the read-out: the
// boxes after it are still marked, and the details are those of the member under the pointer.
TEST(TrussSave, AnEmptiedJointBoxNeverStopsTheReadOut) {
  Suite s;
  auto& f = threeSpansByMouse(s);
  s.drive().makeFolder(R"(C:\truss)");
  testing::expectSave(s, R"(C:\truss\roof.dat)");
  s->click(f.Command2);
  f.userMouseMove(0, 0, 960, 9400);  // member 1, from joint 3 (box 0)
  EXPECT_EQ(f.positiontxt(0).backColor(), ui::RGB(255, 255, 0));
  f.positiontxt(0).setText("");
  f.userMouseMove(0, 0, 2160, 9480);  // member 2, from joint 1 (box 1)
  EXPECT_EQ(f.positiontxt(0).backColor(), ui::RGB(255, 255, 255));
  EXPECT_EQ(f.positiontxt(1).backColor(), ui::RGB(255, 255, 0));
  EXPECT_EQ(f.RichTextBox1.text().substr(0, 24), "DETAILS FOR MEMBER:- 2\r\n");
}

TEST(TrussLoadView, ShowsTheMembersAtTheEditorsScaleAndZoomsAboutTheCorner) {
  Suite s;
  auto& f = testing::openTruss(s);
  testing::drawTrussMember(s, f, 0, 0, 5, 0);
  s->click(f.positiontxt(0));
  s->click(f.positiontxt(1));
  testing::finishTruss(s, f, "0", 2, {2, 3});
  s->click(f.Option1);
  frameModel2D().memberUdl(0) = 10;
  s->click(f.Command8);
  EXPECT_TRUE(f.Picture2.visible());
  EXPECT_EQ(f.Picture2.width(), 12135);
  EXPECT_EQ(testing::lines(f.Picture2),
            (std::vector<DrawnLine>{{360, 9480, 2360, 9480, ui::RGB(255, 0, 0)}}));
  s->click(f.Command111);
  const DrawnLine zoomed = testing::lines(f.Picture2).back();
  EXPECT_NEAR(zoomed.x1, 396, 1e-9);
  EXPECT_NEAR(zoomed.y1, 10428, 1e-9);
  EXPECT_NEAR(zoomed.x2, 2596, 1e-9);
  EXPECT_EQ(zoomed.color, ui::RGB(255, 0, 0));
  s->click(f.Command114);  // UP
  EXPECT_NEAR(f.loadViewY1(0), 10308, 1e-9);
  s->click(f.Option3);
  auto drawn = testing::lines(f.Picture2);
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                          [](const DrawnLine& l) { return l.color == ui::RGB(0, 255, 255); }));
  f.Picture2.userMouseMove(0, 0, 1400, 10308);
  EXPECT_EQ(f.Text1.text(), "M1");
  s->click(f.Command15);
  EXPECT_FALSE(f.Picture2.visible());
}

}  // namespace
}  // namespace kvt
