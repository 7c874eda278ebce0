// FINISH: a drawing turned into the 3D frame file set, against files written by hand.
#include <gtest/gtest.h>

#include <cmath>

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
