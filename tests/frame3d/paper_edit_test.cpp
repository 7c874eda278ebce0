// A finished drawing reopened for editing, a member removed and the set saved again.
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "frame3d/frame_files.h"
#include "host/attributes.h"
#include "../support/full_disk.h"
#include "paper_fixture.h"

namespace kvt {
namespace {

using namespace testing;

constexpr const char* kSet = R"(C:\KVT\QUBREN\frame.ddg)";

// Member k of the storey frame carries a uniform load of k kN/m and, member 2, a point load.
std::string loadRecord(int k) {
  std::string r = std::to_string(k) + "," + std::to_string(k);
  for (int c = 2; c <= 34; ++c) r += (k == 2 && c == 2) ? ",-5" : (k == 2 && c == 8) ? ",1.5" : ",0";
  return r + "\r\n";
}

// The storey frame finished, then given its geometry file and load file as the geometry and
// load forms save them, and a slab panel file.
void savedStorey(Suite& s) {
  auto& f = openPaper(s);
  drawStorey(s, f);
  sizeAll(s, f, "0.3", "0.45");
  numberAndFinish(s, f, "8", kSet);
  std::string ccc = "16\r\n8\r\n", ccl;
  const std::string handOver = s.drive().read(R"(C:\KVT\threedim.cvl)");
  ccc += handOver.substr(0, handOver.rfind("0,0,0,0,0,0,0,0"));
  ccc += "0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n";
  for (int k = 1; k <= 16; ++k) ccl += loadRecord(k);
  std::string end = "0";
  for (int c = 1; c <= 34; ++c) end += ",0";
  s.drive().write(R"(C:\KVT\QUBREN\frame.CCC)", ccc);
  s.drive().write(R"(C:\KVT\QUBREN\frame.CCL)", ccl + end + "\r\n");
  s.drive().write(R"(C:\KVT\QUBREN\frame.COR)", "2\r\n1\r\n4\r\n0\r\n");
}

EXAMPLEFRM& editSaved(Suite& s) {
  auto& f = openPaper(s, 0);
  s->expectFileDialog().answerPaths({kSet});
  s->click(f.Command43);
  return f;
}

TEST(PaperEdit, ReopensEveryValueOfTheSetAndKeepsItsSlabPanels) {
  Suite s;
  savedStorey(s);
  auto& f = editSaved(s);
  EXPECT_EQ(f.paper.nextMember, 17);
  EXPECT_EQ(f.paper.editDrawingMode, -1);
  EXPECT_EQ(f.POSITXT(24).text(), "1");
  EXPECT_EQ(f.POSITXT(8).text(), "9");
  EXPECT_EQ(f.SDLBL(15).caption(), "M16");
  EXPECT_EQ(f.paper.sectionDepth(7), .45);
  EXPECT_EQ(f.paper.memberFloor(9), 2);
  EXPECT_EQ(f.paper.memberTotal, 8);
  EXPECT_EQ(f.paper.editLoad(1)(5), 5);
  EXPECT_EQ(f.paper.editLoad(8)(2), 1.5);
  EXPECT_TRUE(s.drive().exists(R"(C:\KVT\QUBREN\frame.COR)"));
  for (ui::CommandButton* b : {&f.Command44, &f.Command45, &f.Command46})
    EXPECT_TRUE(b->visible());
  EXPECT_FALSE(f.Command2.enabled());
}

TEST(PaperEdit, AMissingFileOfTheSetIsNamedAndNothingIsLoaded) {
  Suite s;
  savedStorey(s);
  std::filesystem::remove(s.drive().real(R"(C:\KVT\QUBREN\frame.ANG)"));
  auto& f = openPaper(s, 0);
  s->expectFileDialog().answerPaths({kSet});
  s->expectMsgBox(
      "The file C:\\KVT\\QUBREN\\frame.ANG of this drawing is missing, so the drawing cannot be "
      "edited.");
  s->click(f.Command43);
  EXPECT_EQ(f.paper.nextMember, 1);
  EXPECT_TRUE(lines(f).empty());
  EXPECT_TRUE(s.drive().exists(R"(C:\KVT\QUBREN\frame.COR)"));
}

TEST(PaperEdit, RemovingAMemberAndSavingLosesNothingElse) {
  Suite s;
  savedStorey(s);
  const frame3d::DrawingFile before = frame3d::ReadDrawingFile(kSet);
  const std::string handOverBefore = s.drive().read(R"(C:\KVT\threedim.cvl)");
  auto& f = editSaved(s);
  // A pick outside the drawing's members is no pick.
  f.paper.memberToRemove = 40;
  s->expectMsgBox("PLEASE SELECT MEMBER THAT IS TO BE REMOVED");
  s->click(f.Command44);
  // Member 16 picked on the paper by pointing at its middle; a click after the pointer left it
  // for empty paper picks nothing (an unasked message would fail the test).
  const double mx = f.paper.memberScreen(16, 0);
  const double my = (f.paper.memberScreen(16, 1) + f.paper.memberScreen(16, 3)) / 2;
  f.userMouseMove(0, 0, mx, my);
  const double toRemove = f.paper.memberToRemove;
  f.userMouseMove(0, 0, 100, 100);
  f.userClick();
  EXPECT_EQ(f.paper.memberToRemove, toRemove);
  f.userMouseMove(0, 0, mx, my);
  EXPECT_EQ(f.paper.hoverMember, 16);
  s->expectMsgBox("SELECTED MEMBER NUMBER TO BE REMOVED =16");
  f.userClick();
  EXPECT_EQ(lines(f).back().color, kBlue);
  s->expectMsgBox("Are you sure want to delete selected line?").answer(ui::vbYes);
  s->click(f.Command44);
  EXPECT_EQ(f.paper.nextMember, 16);
  EXPECT_EQ(f.paper.memberToRemove, 0);
  EXPECT_EQ(f.POSITXT(24).text(), "");  // laid again empty, without a question per box
  EXPECT_EQ(f.paper.jointRowCount, 0);
  // Saved before the boxes are numbered again: the first member without a number is named.
  s->expectMsgBox("HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?").answer(ui::vbYes);
  s->expectMsgBox("Member M1 has no joint number at an end: PLEASE CLICK COMMAND :FILL TEXT "
                  "BOX: AND NUMBER THE TEXT BOX");
  s->click(f.Command46);
  EXPECT_TRUE(f.loaded());
  s->expectMsgBox("Please click command *FINISH/SAVE EDIT FILE*");
  s->click(f.Command20);
  s->expectMsgBox("HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?").answer(ui::vbYes);
  s->expectInputBox("Write  Total number of frame joints excluding support joints in the frame")
      .answer("8");
  s->click(f.Command46);
  EXPECT_FALSE(f.loaded());

  const frame3d::DrawingFile after = frame3d::ReadDrawingFile(kSet);
  ASSERT_EQ(after.members.size(), 15u);
  for (int m = 0; m < 15; ++m) EXPECT_EQ(after.members[m], before.members[m]) << m + 1;
  const std::string handOverAfter = s.drive().read(R"(C:\KVT\threedim.cvl)");
  EXPECT_EQ(handOverAfter, handOverBefore.substr(0, handOverBefore.find("16,")) +
                               "0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\threedim1.cvl)"), "15\r\n8\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\frame.mac)"), "8,2,8\r\n");
  std::string ccl;
  for (int k = 1; k <= 15; ++k) ccl += loadRecord(k);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\frame.CCL)").substr(0, ccl.size()), ccl);
  const std::string lod = s.drive().read(R"(C:\KVT\input6.lod)");
  const std::string firstTwo = "1,1\r\n0,0\r\n1,2\r\n2,-5\r\n8,1.5\r\n0,0\r\n";
  EXPECT_EQ(lod.substr(0, firstTwo.size()), firstTwo);
  // Its slab panels named members by the old numbers: they went with the save.
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\QUBREN\frame.COR)"));
  EXPECT_EQ(spaceFrameProject().paperDrawingPath, R"(C:\KVT\QUBREN\frame.ddg)");
}

// The drawing, its loads and the removal of its slab panels are one save: loads that cannot be
// written keep the drawing and the slab panels as they were too, never a drawing of 15 members
// over loads of 16.
TEST(PaperEdit, SaveEditFileSavesNothingWhenItsLoadsCannotBeWritten) {
  Suite s;
  savedStorey(s);
  const std::vector<std::string> set = {R"(C:\KVT\QUBREN\frame.ddg)", R"(C:\KVT\QUBREN\frame.CCL)",
                                        R"(C:\KVT\QUBREN\frame.COR)", R"(C:\KVT\QUBREN\frame.mac)",
                                        R"(C:\KVT\threedim.cvl)", R"(C:\KVT\threedim1.cvl)"};
  std::vector<std::string> before;
  for (const std::string& p : set) before.push_back(s.drive().read(p));
  host::SetAttr(R"(C:\KVT\QUBREN\frame.CCL)", host::vbReadOnly);
  auto& f = editSaved(s);
  f.paper.memberToRemove = 9;
  s->expectMsgBox("Are you sure want to delete selected line?").answer(ui::vbYes);
  s->click(f.Command44);
  fillTextBoxes(s, f);
  s->expectMsgBox("HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?").answer(ui::vbYes);
  s->expectInputBox("Write  Total number of frame joints excluding support joints in the frame")
      .answer("8");
  s->expectMsgBox("The drawing was not saved: C:\\KVT\\QUBREN\\frame.CCL cannot be written: it is "
                  "read-only. The drawing and its load files are as they were.");
  s->click(f.Command46);
  EXPECT_TRUE(f.loaded());
  for (std::size_t k = 0; k < set.size(); ++k) EXPECT_EQ(s.drive().read(set[k]), before[k]) << set[k];
}

// On a full disk nothing of the set is written: the failure says that every file is as it was,
// not only those not written.
TEST(PaperEdit, SaveEditFileOnAFullDiskSaysEveryFileIsAsItWas) {
  Suite s;
  savedStorey(s);
  const std::vector<std::string> set = {R"(C:\KVT\QUBREN\frame.ddg)", R"(C:\KVT\QUBREN\frame.CCL)",
                                        R"(C:\KVT\QUBREN\frame.COR)", R"(C:\KVT\QUBREN\frame.mac)",
                                        R"(C:\KVT\threedim.cvl)", R"(C:\KVT\threedim1.cvl)"};
  std::vector<std::string> before;
  for (const std::string& p : set) before.push_back(s.drive().read(p));
  auto& f = editSaved(s);
  f.paper.memberToRemove = 9;
  s->expectMsgBox("Are you sure want to delete selected line?").answer(ui::vbYes);
  s->click(f.Command44);
  fillTextBoxes(s, f);
  s->expectMsgBox("HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?").answer(ui::vbYes);
  s->expectInputBox("Write  Total number of frame joints excluding support joints in the frame")
      .answer("8");
  s->expectMsgBox("The file C:\\KVT\\QUBREN\\frame.ddg could not be saved: C:\\KVT\\threedim1.cvl, "
                  "a file saved with it, could not be written (Disk full). Every file is as it "
                  "was before.");
  {
    FullDisk full;
    s->click(f.Command46);
  }
  EXPECT_TRUE(f.loaded());
  for (std::size_t k = 0; k < set.size(); ++k) EXPECT_EQ(s.drive().read(set[k]), before[k]) << set[k];
}

TEST(PaperEdit, AddEmptiesTheBoxesSilentlyAndDrawsAgain) {
  Suite s;
  savedStorey(s);
  auto& f = editSaved(s);
  s->expectMsgBox("CLIK INSERT BEAM OR COLUMN SO AS TO INSERT BEAM/COLUMN");
  s->click(f.Command45);
  EXPECT_EQ(f.POSITXT(24).text(), "");
  EXPECT_EQ(f.paper.drawingEnabled, -1);
  EXPECT_EQ(f.paper.editDrawingMode, 0);
  EXPECT_TRUE(f.Command48.visible());
}

}  // namespace
}  // namespace kvt
