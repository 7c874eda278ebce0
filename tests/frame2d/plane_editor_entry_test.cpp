// Member entry by joint numbers: the walk over the drawn members, the member table for each one
// taken, the labels, and the save that ends the entry.
#include <gtest/gtest.h>

#include <map>

#include "editor_fixture.h"

namespace kvt {
namespace {

using testing::drawMember;
using testing::drawPortal;
using testing::DrawnLine;
using testing::enter;
using testing::expectSave;
using testing::fillTable;
using testing::finish;
using testing::lines;
using testing::openEditor;
using testing::Suite;

const char* const kSelect = "Do you want to select member?";
const char* const kFill = "Fill the Property table and load table";

// The portal finished (joint 3 hinge, joint 4 fixed) with "Manually" chosen.
Analisisfrm& portalManually(Suite& s) {
  auto& f = openEditor(s);
  drawPortal(s, f);
  finish(s, f, "2", 2, {2, 3});
  s->expectMsgBox("close this message box, and press 'Enter key' to continue...");
  s->click(f.Option2);
  return f;
}

// Each member table opened fills the next of these rows.
void tablesFill(Suite& s, std::vector<std::map<int, std::string>> loads) {
  auto queue = std::make_shared<std::vector<std::map<int, std::string>>>(std::move(loads));
  s->onModal("PropertyTable", [&s, queue](ui::Form& table) {
    fillTable(s, table, "0.3", "0.45", queue->front());
    queue->erase(queue->begin());
  });
}

TEST(MemberEntry, TakesTheMembersInTurnAndSavesTheFrameAtTheEnd) {
  Suite s;
  auto& f = portalManually(s);
  tablesFill(s, {{{3, "-5"}, {11, "1.5"}}, {}, {{1, "10"}}});
  for (int i = 0; i < 3; ++i) {
    s->expectMsgBox(kSelect).answer(ui::vbYes);
    s->expectMsgBox(kFill);
  }
  s.drive().makeFolder(R"(C:\frames)");
  expectSave(s, R"(C:\frames\portal.dat)");
  s->pressKey(f.membernotxt, ui::vbKeyReturn);

  FrameModel2D& m = frameModel2D();
  EXPECT_EQ(m.currentMember, 3);
  EXPECT_EQ(m.memberCount, 3);
  EXPECT_EQ(m.memberIp(2), 1);
  EXPECT_EQ(m.memberTp(2), 2);
  EXPECT_EQ(f.selectedmemberno.text(), "3");
  EXPECT_EQ(f.membersToEnter, 0);
  // The same frame by hand gives the same files as by mouse.
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.DAT)"),
            "2\r\n1,3,1,0,3,.3,.45\r\n2,4,2,0,3,.3,.45\r\n3,1,2,5,0,.3,.45\r\n0,0,0,0,0,0,0\r\n"
            "-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.LOD)"),
            "3,-5\r\n11,1.5\r\n0,0\r\n0,0\r\n1,10\r\n0,0\r\n0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\frames\portalxy.txt)"),
            "2\r\n0,0,0,30000,3,1,.3,.45,25\r\n50000,0,50000,30000,4,2,.3,.45,25\r\n"
            "0,30000,50000,30000,1,2,.3,.45,25\r\n-1\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\frames\portal.sup)"), "3,7,0,0\r\n4,0,0,0\r\n-1,0,0,0\r\n");
  EXPECT_TRUE(f.Editcmd.enabled());
  EXPECT_FALSE(f.finishedbtn.enabled());
  // Entered members are green with their labels.
  EXPECT_EQ(lines(f).back(), (DrawnLine{360, 8280, 2360, 8280, ui::RGB(0, 255, 0)}));
  EXPECT_EQ(f.lblShow(2).caption(), "M3");
  EXPECT_EQ(f.lblShow(2).rect(), (ui::Rect{1135, 7980, f.TextWidth("M3"), f.TextHeight("M3")}));
}

TEST(MemberEntry, AMemberAnsweredNoComesBackAfterTheOthers) {
  Suite s;
  auto& f = portalManually(s);
  tablesFill(s, {{}, {}, {}});
  s->expectMsgBox(kSelect).answer(ui::vbNo).during([&] {
    // On show: cyan, with the box of its initial end yellow.
    EXPECT_EQ(lines(f).back(), (DrawnLine{360, 9480, 360, 8280, ui::RGB(0, 255, 255)}));
    EXPECT_EQ(f.positiontxt(0).backColor(), ui::Color(0xFFFF));
  });
  s->expectMsgBox(kSelect).answer(ui::vbYes);
  s->expectMsgBox(kFill);
  s->expectMsgBox(kSelect).answer(ui::vbYes);
  s->expectMsgBox(kFill);
  s->expectMsgBox(kSelect).answer(ui::vbYes);
  s->expectMsgBox(kFill);
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().cancel();
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
  FrameModel2D& m = frameModel2D();
  // The first column became the third member.
  EXPECT_EQ(m.memberX1(0), 50000);
  EXPECT_EQ(m.memberIp(2), 3);
  EXPECT_EQ(f.positiontxt(0).backColor(), ui::Color(0xFFFFFF));
  // A cancelled save keeps the member count and restarts the joint numbers.
  EXPECT_EQ(m.currentMember, 3);
  EXPECT_EQ(m.memberCount, 0);
  EXPECT_EQ(f.nextJointNumber, 1);
  EXPECT_FALSE(f.Editcmd.enabled());

  // Enter again: nothing waits, so the save comes at once.
  expectSave(s, R"(C:\portal.dat)");
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
  EXPECT_EQ(m.memberCount, 3);
  EXPECT_TRUE(s.drive().exists(R"(C:\portalxy.txt)"));
}

TEST(MemberEntry, AnEndWithoutAJointNumberIsNamedAndTheMemberWaits) {
  Suite s;
  auto& f = openEditor(s);
  testing::generateFrame(s, f, 1, 0, 3, {5});
  for (int box : {1, 3, 0}) s->click(f.positiontxt(box));  // the joint at (5, 0) left out
  finish(s, f, "2", 2, {3, 3});
  s->expectMsgBox("close this message box, and press 'Enter key' to continue...");
  s->click(f.Option2);
  tablesFill(s, {{}});
  s->expectMsgBox(kSelect).answer(ui::vbYes);
  s->expectMsgBox(kFill);
  s->expectMsgBox(kSelect).answer(ui::vbYes);
  s->expectMsgBox(
      "The joint at the initial end of this member has no number. Click its joint box to number "
      "it, then press Enter in the joint count box again.");
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
  EXPECT_EQ(frameModel2D().currentMember, 1);
  EXPECT_EQ(f.membersToEnter, 2);
  EXPECT_EQ(frameModel2D().memberCount, 1);

  // Numbered now, the walk goes on from the member left waiting.
  s->click(f.positiontxt(2));
  tablesFill(s, {{}, {}});
  for (int i = 0; i < 2; ++i) {
    s->expectMsgBox(kSelect).answer(ui::vbYes);
    s->expectMsgBox(kFill);
  }
  expectSave(s, R"(C:\portal.dat)");
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
  EXPECT_EQ(frameModel2D().memberIp(1), 4);
  EXPECT_EQ(frameModel2D().memberCount, 3);
}

TEST(MemberEntry, AnEmptyJointCountIsAskedForAndAMemberWithoutLengthAtTheOriginEndsTheWalk) {
  Suite s;
  auto& f = openEditor(s);
  s->expectMsgBox("Write no of Joints");
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
  EXPECT_EQ(f.activeControl(), &f.membernotxt);

  // Its row reads as entered already: the walk must not go round it for ever.
  drawMember(s, f, 0, 0, 0, 0);
  f.membernotxt.setText("0");
  expectSave(s, R"(C:\empty.dat)");
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.DAT)"), "0\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.LOD)"), "0,0\r\n");
}

}  // namespace
}  // namespace kvt
