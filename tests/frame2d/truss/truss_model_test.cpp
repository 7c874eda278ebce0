// Finishing a truss with its supports, the member entry by table and the files it writes, and
// the re-saves of "Edit Data".
#include <gtest/gtest.h>

#include "truss_fixture.h"

namespace kvt {
namespace {

using testing::Suite;

TEST(TrussFinish, SupportRowsNumberTheFreeMovementsAfterTheFrameJoints) {
  Suite s;
  auto& f = testing::openTruss(s);
  // Six members; boxes 0..11; joints 6, 7 and 8 are the supports.
  for (int i = 0; i < 6; ++i) testing::drawTrussMember(s, f, i, 0, i + 1, 0);
  for (int box : {1, 2, 4, 5, 6, 0, 3, 11}) s->click(f.positiontxt(box));
  testing::finishTruss(s, f, "5", 3, {1, 2, 3}, {10});
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.NEW)"), "6,16,17,0\r\n7,18,0,0\r\n8,0,0,0\r\n-1,0,0,0\r\n");
  EXPECT_EQ(f.positiontxt(0).foreColor(), ui::RGB(255, 0, 0));
  EXPECT_EQ(f.positiontxt(3).foreColor(), ui::RGB(0, 255, 0));
  EXPECT_EQ(f.positiontxt(11).foreColor(), ui::RGB(0, 0, 255));
  EXPECT_EQ(f.positiontxt(12).text(), "0");  // the boxes up to 2 x members read as numbers
  EXPECT_EQ(f.membernotxt.text(), "5");
  EXPECT_TRUE(f.Option1.enabled());
  EXPECT_FALSE(f.drawlinecmd.enabled());
  EXPECT_FALSE(f.undocmd.enabled());
}

TEST(TrussFinish, VerticalRollerAndNoSupports) {
  {
    Suite s;
    auto& f = testing::openTruss(s);
    testing::drawTrussMember(s, f, 0, 0, 3, 0);
    testing::finishTruss(s, f, "2", 1, {1}, {20});
    EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.NEW)"), "3,7,0,8\r\n-1,0,0,0\r\n");
  }
  Suite s;
  auto& f = testing::openTruss(s);
  testing::drawTrussMember(s, f, 0, 0, 3, 0);
  testing::finishTruss(s, f, "2", 0, {});
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.NEW)"), "-1,0,0,0\r\n");
}

TEST(TrussFinish, ABoxTypedIntoIsRefusedAndTheFileAlwaysEnds) {
  Suite s;
  auto& f = testing::openTruss(s);
  testing::drawTrussMember(s, f, 0, 0, 3, 0);
  s->expectMsgBox(
      "A joint box holds only the number its click gives it: \"x\" is not taken. Click the box "
      "to number its joint.");
  f.positiontxt(0).setText("x");
  EXPECT_EQ(f.positiontxt(0).text(), "");
  for (int box : {0, 1}) s->click(f.positiontxt(box));
  testing::finishTruss(s, f, "1", 1, {3});
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.NEW)"), "2,0,0,0\r\n-1,0,0,0\r\n");
  EXPECT_EQ(f.positiontxt(1).foreColor(), ui::RGB(0, 0, 255));

  // Giving up on a support dialog ends Finish; what was written is still ended.
  s->expectMsgBox("Is Drawing Complete? No Futher Editing is to be Done?").answer(ui::vbYes);
  s->expectMsgBox(
       "Have U Fill Joint numbers in textbox? (Roller/Hinge/Fix) support joints to be numbered "
       "last after frame joints")
      .answer(ui::vbYes);
  s->expectInputBox(
       "Write Total number of frame joints excluding (Roller/Hinge/Fix) support joints ")
      .answer("2");
  s->expectInputBox("Write Total number of (Roller/Hinge/Fix) supports of the frame ").answer("2");
  testing::answerSupports(s, {3, 0});
  s->expectMsgBox("No support type was chosen for support joint 4. Please choose one.")
      .answer(ui::vbCancel);
  s->click(f.finishedbtn);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.NEW)"), "3,0,0,0\r\n-1,0,0,0\r\n");
}

// Walks the members, answering Yes to each offer, and saves under `path`.
void enterAll(Suite& s, Analisisfrmtruss& f, int members, const std::string& path) {
  for (int i = 0; i < members; ++i) {
    s->expectMsgBox("Do you want to select member?").answer(ui::vbYes);
    s->expectMsgBox("Fill the Property table and load table");
  }
  testing::expectSave(s, path);
  testing::enter(s, f.membernotxt, std::string(f.membernotxt.text()));
}

TEST(TrussEntry, TheWalkWritesTheTrussInputAndTheWholeSet) {
  Suite s;
  auto& f = testing::openTruss(s);
  testing::drawThreeSpans(s, f);
  s->expectMsgBox("close this message box, and press 'Enter key' to continue...");
  s->click(f.Option2);
  testing::tableLoads(s, {{{1, "10"}}, {}, {}});
  s.drive().makeFolder(R"(C:\KVT\QUBREN)");
  enterAll(s, f, 3, R"(C:\KVT\QUBREN\bridge.dat)");

  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT1.DAT)"),
            "2\r\n1,3,1,3,0,0,0\r\n2,1,2,3,0,0,0\r\n3,2,4,3,0,0,0\r\n0,0,0,0,0,0,0\r\n"
            "-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\bridge.dat)"),
            "1,3,1,3,0,0,0\r\n2,1,2,3,0,0,0\r\n3,2,4,3,0,0,0\r\n0,0,0,0,0,0,0\r\n"
            "-1,0,0,0,0,0,0\r\n");
  std::string block1 = "1,10\r\n", block0 = "1,0\r\n";
  for (int k = 2; k <= 21; ++k) {
    block1 += std::to_string(k) + ",0\r\n";
    block0 += std::to_string(k) + ",0\r\n";
  }
  const std::string prop = block1 + "0,0\r\n" + block0 + "0,0\r\n" + block0 + "0,0\r\n";
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\bridgeprop.txt)"), prop);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT1.LOD)"), prop + "0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\bridgexy.txt)"),
            "2\r\n0,0,30000,0,3,1,0,0,25\r\n30000,0,60000,0,1,2,0,0,25\r\n"
            "60000,0,90000,0,2,4,0,0,25\r\n-1\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\bridge.sup)"), "3,7,0,0\r\n4,8,9,0\r\n-1,0,0,0\r\n");
  const SectionInputRequest& r = shared().sectionInputRequest;
  EXPECT_EQ(r.sectionFile1, R"(C:\KVT\QUBREN\bridge1.cvl)");
  EXPECT_EQ(r.sectionFile4, R"(C:\KVT\QUBREN\bridge4.cvl)");
  EXPECT_EQ(r.trussXyFilePath, R"(C:\KVT\QUBREN\bridgexy.txt)");
  EXPECT_EQ(frameModel2D().memberCount, 3);
  EXPECT_TRUE(f.Editcmd.enabled());
  EXPECT_FALSE(f.finishedbtn.enabled());
  EXPECT_EQ(f.lblShow(2).caption(), "M3");
  EXPECT_TRUE(f.lblShow(2).visible());
}

TEST(TrussEntry, MembersDrawnAfterAnEarlierWalkAreOfferedAndAnEndWithoutAJointStops) {
  Suite s;
  auto& f = testing::openTruss(s);
  testing::drawThreeSpans(s, f);
  s->expectMsgBox("close this message box, and press 'Enter key' to continue...");
  s->click(f.Option2);
  testing::tableLoads(s, {{}, {}, {}, {}});
  enterAll(s, f, 3, R"(C:\KVT\one.dat)");
  // Drawing is possible again: a fourth member, one end on joint 4, the other unnumbered.
  testing::drawTrussMember(s, f, 9, 0, 12, 0);
  s->expectMsgBox("Do you want to select member?").answer(ui::vbYes);
  s->expectMsgBox(
      "The terminal end of the member from (9, 0) to (12, 0) has no numbered joint box. Click "
      "its box to number it, then press Enter in the joint count box again.");
  testing::enter(s, f.membernotxt, "3");  // joint 5 makes three frame joints
  EXPECT_EQ(frameModel2D().currentMember, 3);
  s->click(f.positiontxt(7));  // joint 5
  enterAll(s, f, 1, R"(C:\KVT\two.dat)");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\two.dat)"),
            "1,3,1,3,0,0,0\r\n2,1,2,3,0,0,0\r\n3,2,4,3,0,0,0\r\n4,4,5,3,0,0,0\r\n"
            "0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(frameModel2D().memberCount, 4);
}

TEST(TrussEditData, AReSaveWritesTheWholeSetAndAStrayKeyKeepsTheCount) {
  Suite s;
  auto& f = testing::openTruss(s);
  testing::drawThreeSpans(s, f);
  s->expectMsgBox("close this message box, and press 'Enter key' to continue...");
  s->click(f.Option2);
  testing::tableLoads(s, {{}, {}, {}});
  enterAll(s, f, 3, R"(C:\KVT\one.dat)");

  // Member 2 gets a U.D.L of 4 by number.
  s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbNo);
  s->expectInputBox("Enter the Randomly Selected Member no:").answer("2");
  testing::tableLoads(s, {{{1, "4"}}});
  testing::expectSave(s, R"(C:\KVT\two.dat)");
  s->click(f.Editcmd);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT1.LOD)"), "0,0\r\n1,4\r\n0,0\r\n0,0\r\n0,0\r\n");
  for (const char* file : {R"(C:\KVT\two.dat)", R"(C:\KVT\twoprop.txt)", R"(C:\KVT\twoxy.txt)",
                           R"(C:\KVT\two.sup)"})
    EXPECT_TRUE(s.drive().exists(file)) << file;
  EXPECT_EQ(shared().sectionInputRequest.trussXyFilePath, R"(C:\KVT\twoxy.txt)");
  EXPECT_EQ(shared().sectionInputRequest.sectionInputMode, -1);

  // A key typed in the joint-count box after the edit leaves the member count alone.
  s->type(f.membernotxt, "2");
  EXPECT_EQ(frameModel2D().memberCount, 3);

  // A joint count that is no number is refused before any file is emptied.
  f.membernotxt.setText("two");
  s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbYes);
  for (int i = 1; i <= 3; ++i)
    s->expectMsgBox("Member no:" + std::to_string(i)).answer(ui::vbNo);
  s->expectMsgBox(
      "The number of joints (without the support joints) is not a number: \"two\". Please write "
      "it in the box and save again.");
  s->click(f.Editcmd);
  EXPECT_NE(s.drive().read(R"(C:\KVT\TINPUT1.DAT)"), "");
}

}  // namespace
}  // namespace kvt
