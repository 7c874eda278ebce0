// FINISH: a drawing turned into the 3D frame file set, against files written by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "app/file_function.h"
#include "app/shared_state.h"
#include "frame3d/frame_files.h"
#include "paper_fixture.h"

namespace kvt {
namespace {

using namespace testing;

TEST(PaperFinish, OneColumnGivesTheWholeSet) {
  Suite s;
  auto& f = openPaper(s);
  member(s, f, X(2), Y(0), X(2), Y(3), "3");
  sizeAll(s, f, "0.3", "0.45");
  numberAndFinish(s, f, "1", R"(C:\KVT\QUBREN\col.ddg)");
  auto& d = s.drive();
  EXPECT_EQ(d.read(R"(C:\KVT\QUBREN\col.ddg)"),
            "1\r\n1,5880,10080,5880,7200,2,1,3\r\n0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(d.read(R"(C:\KVT\threedim.cvl)"), "1,2,1,0,0,3,.3,.45\r\n0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(d.read(R"(C:\KVT\threedim1.cvl)"), "1\r\n1\r\n");
  EXPECT_EQ(d.read(R"(C:\KVT\QUBREN\col.mac)"), "8,0,0\r\n");
  EXPECT_EQ(d.read(R"(C:\KVT\QUBREN\col.max)"), "0,0\r\n-1,0\r\n");
  EXPECT_EQ(d.read(R"(C:\KVT\QUBREN\col.ANG)"), "1,1\r\n");
  EXPECT_EQ(d.read(R"(C:\KVT\DIV.CVL)"), "8\r\n");
  EXPECT_EQ(spaceFrameProject().paperDrawingPath, R"(C:\KVT\QUBREN\col.ddg)");
  EXPECT_EQ(spaceFrameProject().viewFilePath, R"(C:\KVT\QUBREN\col.mac)");
  EXPECT_EQ(spaceFrameProject().projectFileName, R"(C:\KVT\QUBREN\col.ddg)");
  EXPECT_FALSE(f.loaded());
}

// A column drawn, sized and numbered, FINISH about to ask the count of frame joints.
EXAMPLEFRM& numberedColumn(Suite& s) {
  auto& f = openPaper(s);
  member(s, f, X(2), Y(0), X(2), Y(3), "3");
  sizeAll(s, f, "0.3", "0.45");
  fillTextBoxes(s, f);
  s->expectMsgBox("HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?").answer(ui::vbYes);
  return f;
}

// FINISH, with the answers expected already, writes nothing and leaves the paper open; given
// again with the right count, it writes the set.
void refusedThenFinished(Suite& s, EXAMPLEFRM& f) {
  s->click(f.Command2);
  s->verifyAllShown();
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\threedim.cvl)"));
  EXPECT_TRUE(f.loaded());
  finish(s, f, "1", R"(C:\KVT\QUBREN\col.ddg)");
  EXPECT_TRUE(s.drive().exists(R"(C:\KVT\threedim.cvl)"));
}

// The count of frame joints given at FINISH must be one the joint boxes are numbered for (frame
// joints 1 to the count, the supports above): a count that reaches a number no box holds is told,
// with the first number missing, before any file is written, and FINISH can be given again.
TEST(PaperFinish, AJointCountThatIsNotTheJointsNumberedIsToldBeforeAnyFile) {
  const struct {
    const char* count;
    const char* missing;
  } cases[] = {{"3", "3"}, {"48", "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Suite s;
    auto& f = numberedColumn(s);
    s->expectInputBox("Write  Total number of frame joints excluding support joints in the frame")
        .answer(c.count);
    s->expectMsgBox(std::string("The count given at FINISH, ") + c.count +
                    " frame joints, is more than the joints numbered in the joint boxes: no box "
                    "is numbered " + c.missing +
                    " (the joint boxes are numbered 1 to 2, the supports above the frame "
                    "joints). Give the number of frame joints numbered, or number joint " +
                    c.missing + " with :FILL TEXT BOX: first.");
    refusedThenFinished(s, f);
  }
}

// The count of frame joints is a whole number: "2.5" or "-1" is refused, quoting it, and asked
// again, never written as the count of the analysis input; Cancel then ends FINISH quietly.
TEST(PaperFinish, AJointCountThatIsNoWholeNumberIsAskedAgain) {
  const std::string prompt =
      "Write  Total number of frame joints excluding support joints in the frame";
  const std::string wanted = ": please write a whole number from 0 to 5461.";
  Suite s;
  auto& f = numberedColumn(s);
  s->expectInputBox(prompt).answer("2.5");
  s->expectMsgBox("\"" + prompt + "\" holds \"2.5\", which is no whole number" + wanted);
  s->expectInputBox(prompt).answer("-1");
  s->expectMsgBox("\"" + prompt + "\" cannot be -1" + wanted);
  s->expectInputBox(prompt).cancel();
  refusedThenFinished(s, f);
}

TEST(PaperFinish, AStoreyTurnedGivenColumnsRepeatedSizedAndNumbered) {
  Suite s;
  auto& f = openPaper(s);
  drawStorey(s, f);
  EXPECT_EQ(f.paper.nextMember, 17);
  EXPECT_EQ(f.paper.memberTotal, 8);
  sizeAll(s, f, "0.3", "0.45");
  numberAndFinish(s, f, "8", R"(C:\KVT\QUBREN\frame.ddg)");
  auto& d = s.drive();
  const std::string sized = ",.3,.45\r\n";
  EXPECT_EQ(d.read(R"(C:\KVT\threedim.cvl)"),
            "1,1,2,4,0,0" + sized + "2,1,3,0,3,0" + sized + "3,2,4,0,3,0" + sized +
                "4,3,4,4,0,0" + sized + "5,9,1,0,0,2.5" + sized + "6,10,2,0,0,2.5" + sized +
                "7,11,4,0,0,2.5" + sized + "8,12,3,0,0,2.5" + sized + "9,5,6,4,0,0" + sized +
                "10,5,7,0,3,0" + sized + "11,6,8,0,3,0" + sized + "12,7,8,4,0,0" + sized +
                "13,1,5,0,0,2.5" + sized + "14,2,6,0,0,2.5" + sized + "15,4,8,0,0,2.5" + sized +
                "16,3,7,0,0,2.5" + sized + "0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(d.read(R"(C:\KVT\threedim1.cvl)"), "16\r\n8\r\n");
  EXPECT_EQ(d.read(R"(C:\KVT\QUBREN\frame.mac)"), "8,2,8\r\n");
  std::string floors, directions;
  for (int m = 1; m <= 16; ++m) {
    floors += (m <= 8 ? "1," : "2,") + std::to_string(m) + "\r\n";
    directions += "1,1\r\n";
  }
  EXPECT_EQ(d.read(R"(C:\KVT\QUBREN\frame.max)"), floors + "-1,0\r\n");
  EXPECT_EQ(d.read(R"(C:\KVT\QUBREN\frame.ANG)"), directions);
  const frame3d::DrawingFile drawing = frame3d::ReadDrawingFile(R"(C:\KVT\QUBREN\frame.ddg)");
  ASSERT_EQ(drawing.members.size(), 16u);
  const Storey g;
  EXPECT_EQ(drawing.members[0].x1, g.ax);
  EXPECT_NEAR(drawing.members[0].x2, g.bx(), 1e-6);
  EXPECT_NEAR(drawing.members[0].y2, g.by(), 1e-6);
  EXPECT_EQ(drawing.members[4].length, 2.5);
  EXPECT_EQ(drawing.members[12].ip, 1);
  EXPECT_EQ(drawing.members[12].tp, 5);
}

}  // namespace
}  // namespace kvt

namespace kvt {
namespace {

using namespace testing;

// A beam drawn up to the right at 45 degrees in the oblique view: its line does not tell its
// height, so FINISH asks.
EXAMPLEFRM& slantingBeam(Suite& s, const std::string& length) {
  auto& f = openPaper(s);
  s->click(f.Command6);
  member(s, f, X(0), Y(1), X(2), Y(3), length);
  sizeAll(s, f, "0.3", "0.45");
  f.Command20.setEnabled(true);
  s->expectMsgBox("Please click command *FINISH/SAVE EDIT FILE*");
  s->click(f.Command20);
  s->expectMsgBox("HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?").answer(ui::vbYes);
  s->expectInputBox("Write  Total number of frame joints excluding support joints in the frame")
      .answer("2");
  s->expectMsgBox("Are you sure no further lines are to be drawn?").answer(ui::vbYes);
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\beam.ddg)"});
  return f;
}

const char* zQuestion(const char* z) {
  static std::string text;
  text = std::string("The Z-Coordinate for Green line number M1=") + z +
         ",if the member is on X-Y plane then click :YES: so Z-Coodinate=0 else click :NO:";
  return text.c_str();
}

TEST(PaperFinish, AMemberOnTheXYPlaneTakesItsPlanFromItsLengthAndDirection) {
  Suite s;
  auto& f = slantingBeam(s, "5");
  s->expectMsgBox(zQuestion("2")).answer(ui::vbYes);
  s->click(f.Command2);
  const double c = f.paper.memberCos(1), sn = f.paper.memberSin(1);
  EXPECT_NEAR(c, std::cos(15.0176 * 6.2808 / 360), 1e-4);
  auto fields = recordFields(s.drive().read(R"(C:\KVT\threedim.cvl)").substr(0, 60));
  ASSERT_GE(fields.size(), 8u);
  EXPECT_EQ(fields[1], 1);
  EXPECT_EQ(fields[2], 2);
  EXPECT_NEAR(fields[3], 5 * c, 1e-9);
  EXPECT_NEAR(fields[4], 5 * sn, 1e-9);
  EXPECT_EQ(fields[5], 0);
}

TEST(PaperFinish, AMemberShorterThanItsHeightStopsTheSaveBeforeAnyFile) {
  Suite s;
  auto& f = slantingBeam(s, "1");
  s->expectMsgBox(zQuestion("2")).answer(ui::vbNo);
  s->expectMsgBox(
         " Assume for a while that the Initial point(I.P) No. =1  has X,Y,Z coordinate (0,0,0) "
         "and  if Terminal point(T.P) No. =2  falls in 3rd or 4rth quadrent then coordinate Y "
         "has to be :-ve: so click :Yes:")
      .answer(ui::vbNo);
  s->expectMsgBox("Member M1 is shorter (1 m) than the height it keeps: its record cannot be "
                  "worked out. Please correct the drawing; nothing has been written.");
  s->click(f.Command2);
  EXPECT_TRUE(f.loaded());
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\QUBREN\beam.ddg)"));
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\threedim.cvl)"));
}

}  // namespace
}  // namespace kvt
