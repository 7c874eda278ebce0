// A plane frame or beam member whose section comes from its width and depth is refused by name
// when either is missing: the input is not prepared, and the report's last line says which
// member and what it has, rather than the analysis later finding the frame unstable.
#include <gtest/gtest.h>

#include "analysis/frame_input.h"
#include "plane_fixture.h"

namespace kvt::analysis {
namespace {

using testing::lines;

TEST(MemberSections, AMemberWithoutWidthOrDepthIsRefusedByName) {
  struct Case {
    const char* row;  // member 2 of the portal
    const char* reason;
  } cases[] = {
      {"2,1,2,6,0,0,0", "MEMBER 2 HAS NO SECTION THE ANALYSIS CAN TAKE (WIDTH 0 M, DEPTH 0 M)"},
      {"2,1,2,6,0,.3,0", "MEMBER 2 HAS NO SECTION THE ANALYSIS CAN TAKE (WIDTH 0.3 M, DEPTH 0 M)"},
      {"2,1,2,6,0,-.3,.5",
       "MEMBER 2 HAS NO SECTION THE ANALYSIS CAN TAKE (WIDTH -0.3 M, DEPTH 0.5 M)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    host::TempDrive drive;
    testing::PlaneFrameFiles frame = testing::portalFrame();
    frame.tinput2[2] = c.row;
    frame.write(drive);
    const FrameInputOutcome end = prepareFrameInput();
    EXPECT_EQ(end.status, FrameInputOutcome::BadInput);
    EXPECT_NE(end.message.find("TINPUT2.DAT"), std::string::npos) << end.message;
    EXPECT_NE(end.message.find(c.reason), std::string::npos) << end.message;
    EXPECT_EQ(lines(drive, "INPUT.DOC").back(), end.message);
    EXPECT_TRUE(lines(drive, "INP.DOC").empty());
  }
}

}  // namespace
}  // namespace kvt::analysis
