// The continuous beam's input preparer: simple supports turn, fixed ones hold, the plane analysis
// then gives the beam's support moments, and input it cannot number is refused with its reason.
#include <gtest/gtest.h>

#include "analysis/frame_input.h"
#include "analysis/plane_frame.h"
#include "plane_fixture.h"

namespace kvt::analysis {
namespace {

using testing::crlf;
using testing::lines;
using testing::rows;

class BeamInput : public ::testing::Test {
 protected:
  host::TempDrive drive;

  // TINPUT2.DAT from its first line and member rows, TINPUT2.LOD from each member's loads.
  void writeBeam(const std::string& simpleSupports, const std::vector<std::string>& members,
                 const std::vector<std::vector<std::string>>& loads) {
    std::vector<std::string> dat{simpleSupports};
    dat.insert(dat.end(), members.begin(), members.end());
    dat.insert(dat.end(), {"0,0,0,0,0,0,0", "-1,0,0,0,0,0,0"});
    std::vector<std::string> lod;
    for (const auto& member : loads) {
      lod.insert(lod.end(), member.begin(), member.end());
      lod.push_back("0,0");
    }
    lod.push_back("0,0");
    drive.write("C:\\KVT\\TINPUT2.DAT", crlf(dat));
    drive.write("C:\\KVT\\TINPUT2.LOD", crlf(lod));
  }
  PlaneRunOutcome analyse() {
    testing::writeParameters(drive, {"2", "1", "1"});
    return runPlaneFrameAnalysis();
  }
  // ELE.DAT row 1 of a member: number, Nmax, M1, M2.
  std::vector<double> endForces(int member) { return rows(drive, "ELE.DAT")[2 * (member - 1)]; }
};

TEST_F(BeamInput, TwoEqualSpansUnderWGiveWL2Over8AtTheMiddleSupport) {
  writeBeam("3", {"1,1,2,4,0,.3,.5", "2,2,3,4,0,.3,.5"}, {{"1,10"}, {"1,10"}});
  ASSERT_TRUE(prepareBeamInput().completed());
  // Only the rotations of the three simple supports are free: 1 to 3, the held number 4.
  EXPECT_EQ(lines(drive, "INP.DOC")[0], "1,1,4,4,2,4,4,4,0,.15,.003125");
  EXPECT_EQ(lines(drive, "P.CVL"), (std::vector<std::string>{"1,2", "2,3"}));
  EXPECT_EQ(lines(drive, "CUUD.DAT"), std::vector<std::string>{"3"});
  ASSERT_EQ(analyse().status, PlaneRunOutcome::Completed);
  EXPECT_NEAR(std::abs(endForces(1)[3]), 20, 1e-9);  // 10 x 4^2 / 8
  EXPECT_NEAR(std::abs(endForces(2)[2]), 20, 1e-9);
  EXPECT_NEAR(endForces(1)[2], 0, 1e-9);
  EXPECT_NEAR(endForces(2)[3], 0, 1e-9);
}

TEST_F(BeamInput, AFixedEndIsNumberedAfterTheSimpleSupportsAndHolds) {
  // Propped cantilever: the simple support 1 turns, joint 2 is fixed; w L^2 / 8 at the wall.
  writeBeam("1", {"1,1,2,4,0,.3,.5"}, {{"1,10"}});
  ASSERT_TRUE(prepareBeamInput().completed());
  EXPECT_EQ(lines(drive, "INP.DOC")[0].substr(0, 14), "1,1,2,2,2,2,2,");
  EXPECT_EQ(lines(drive, "CUUD.DAT"), std::vector<std::string>{"2"});
  const std::vector<std::string> report = lines(drive, "INPUT.DOC");
  EXPECT_NE(std::find(report.begin(), report.end(),
                      "            1   SIMPLE         1              0              0"),
            report.end());
  EXPECT_NE(std::find(report.begin(), report.end(),
                      "            2    FIXED         0              0              0"),
            report.end());
  ASSERT_EQ(analyse().status, PlaneRunOutcome::Completed);
  EXPECT_NEAR(std::abs(endForces(1)[3]), 20, 1e-9);
  EXPECT_NEAR(endForces(1)[2], 0, 1e-9);
}

TEST_F(BeamInput, InputThatCannotBeNumberedIsRefusedWithItsReason) {
  struct Case {
    const char* count;
    std::vector<std::string> members;
    const char* reason;
  };
  const Case cases[] = {
      {"4", {"1,1,2,4,0,.3,.5"}, "THE NUMBER OF SIMPLE SUPPORTS"},
      {"2", {"1,1,3,4,0,.3,.5"}, "JOINT NO. 2 IS AT THE END OF NO MEMBER"},
      {"2", {"1,0,2,4,0,.3,.5"}, "MEMBER 1 HAS NO JOINT NUMBER AT ITS INITIAL END"},
      {"2", {"1,2,2,4,0,.3,.5"}, "MEMBER 1 STARTS AND ENDS AT JOINT 2"},
      {"2", {}, "THE BEAM HAS NO MEMBERS"},
      {"2", {"1,1,2,4,0,0,0"}, "MEMBER 1 HAS NO SECTION THE ANALYSIS CAN TAKE (WIDTH 0 M, DEPTH 0 M)"},
      // A field that is no number is quoted as written beside the 0 it was read as.
      {"2", {"1,1,2,4,0,.3,"},
       "MEMBER 1 HAS NO SECTION THE ANALYSIS CAN TAKE (WIDTH 0.3 M, DEPTH BLANK (READ AS 0) M)"},
      {"2", {"1,1,2,four,0,.3,.5"}, "MEMBER 1 HAS NO LENGTH (DX = FOUR (READ AS 0), DY = 0)"},
      // Joint 3 would stand 1 m back from joint 2, over span 1: the beam folded on itself.
      {"2", {"1,1,2,4,0,.3,.5", "2,2,3,-1,0,.3,.5"},
       "TINPUT2.DAT LINE 3: MEMBER 2 (JOINT 2 TO JOINT 3, DX = -1 M) RUNS BACK OVER MEMBER 1 "
       "FROM JOINT 2"},
      {"2", {"1,1,2,4,0,.3,.5", "2,3,2,1,0,.3,.5"}, "MEMBER 2 (JOINT 3 TO JOINT 2, DX = 1 M) RUNS "
       "BACK OVER MEMBER 1 FROM JOINT 2"},
      // Spans of 4 m and 5 m, and a third from joint 1 to joint 3 of 8 m.
      {"3", {"1,1,2,4,0,.3,.5", "2,2,3,5,0,.3,.5", "3,1,3,8,0,.3,.5"},
       "TINPUT2.DAT LINE 4: MEMBERS 1, 2 AND 3 DO NOT CLOSE: BY THEIR PROJECTIONS JOINT 3 LIES IN "
       "TWO PLACES 1 APART IN THE UNITS OF THE PROJECTIONS (1 ALONG X), WHERE PROJECTIONS TYPED IN "
       "WHOLE NUMBERS MUST CLOSE EXACTLY"},
  };
  for (const Case& c : cases) {
    writeBeam(c.count, c.members, std::vector<std::vector<std::string>>(c.members.size()));
    const FrameInputOutcome end = prepareBeamInput();
    EXPECT_EQ(end.status, FrameInputOutcome::BadInput) << c.reason;
    EXPECT_NE(end.message.find(c.reason), std::string::npos) << end.message;
    EXPECT_EQ(lines(drive, "INPUT.DOC").back(), end.message);
    EXPECT_EQ(drive.read("C:\\KVT\\INP.DOC"), "");
    // The analysis refuses the input that was not prepared.
    const PlaneRunOutcome run = analyse();
    EXPECT_NE(run.message.find("THE LAST RUN OF PREPBEAM DID NOT COMPLETE"), std::string::npos)
        << run.message;
  }
  // A good run of either preparer puts the input back in place; a span given right to left
  // runs on along the beam.
  writeBeam("3", {"1,2,1,-4,0,.3,.5", "2,2,3,4,0,.3,.5"}, {{"1,10"}, {"1,10"}});
  ASSERT_TRUE(prepareBeamInput().completed());
  EXPECT_EQ(analyse().status, PlaneRunOutcome::Completed);
}

// The plane-frame editor writes TINPUT2.DAT with the count of frame joints on line 1 (0 for a
// beam whose joints are all supports) and its supports in COOD.DAT: read as a beam set it would
// be fixed at every support. Its support rows tell it apart; an end row alone (a beam reopened
// in the design workspace) does not.
TEST_F(BeamInput, APlaneFrameEditorSetIsRefusedNamingTheRightRoad) {
  writeBeam("0", {"1,1,2,5,0,.3,.5", "2,2,3,5,0,.3,.5"}, {{"1,10"}, {"1,10"}});
  drive.write("C:\\KVT\\COOD.DAT", crlf({"1,1,0,0", "2,2,3,0", "3,4,5,0", "-1,0,0,0"}));
  const FrameInputOutcome end = prepareBeamInput();
  EXPECT_EQ(end.status, FrameInputOutcome::BadInput);
  for (const char* says : {"PLANE-FRAME EDITOR", "COOD.DAT, LINE 1", "CREATE INPUT FOR - 2D FRAME"})
    EXPECT_NE(end.message.find(says), std::string::npos) << end.message;
  EXPECT_EQ(lines(drive, "INPUT.DOC").back(), end.message);
  EXPECT_EQ(drive.read("C:\\KVT\\INP.DOC"), "");

  writeBeam("3", {"1,1,2,5,0,.3,.5", "2,2,3,5,0,.3,.5"}, {{"1,10"}, {"1,10"}});
  drive.write("C:\\KVT\\COOD.DAT", crlf({"-1,0,0,0"}));
  ASSERT_TRUE(prepareBeamInput().completed());
  ASSERT_EQ(analyse().status, PlaneRunOutcome::Completed);
  EXPECT_NEAR(endForces(1)[2], 0, 1e-9);
  EXPECT_NEAR(std::abs(endForces(1)[3]), 10 * 25 / 8.0, 1e-9);
}

// A cantilever replaced by the moment it puts on its support, typed as the last span's "Moment @
// TP" clockwise positive as the cantilever page gives it (1.5 m under 20 kN/m: 22.5 kN.m), holds
// that support as the cantilever itself does. Spans 4, 5, 5, 4 m on simple supports, 20 kN/m
// throughout, 50 kN at 2.5 m on span 2, all times 1.5. By the three-moment equation (one
// section) the hogging moments over the inner supports B, C, D solve
//   18 B + 5 C = 30 (4^3 + 5^3) / 4 + 75 (2.5)(2.5)(7.5) / 5 = 2120.625
//   5 B + 20 C + 5 D = 30 (5^3 + 5^3) / 4 + 703.125 = 2578.125
//   5 C + 18 D = 30 (5^3 + 4^3) / 4 - 4 (33.75) = 1282.5
// B = 91.4768, C = 94.8085, D = 44.9143, with 33.75 hogging over the last support.
TEST_F(BeamInput, ACantileverReplacedByItsSupportMomentHoldsThatSupportAsTheCantileverDoes) {
  const double B = 91.47681451612902, C = 94.80846774193549, D = 44.91431451612903;
  EXPECT_NEAR(18 * B + 5 * C, 2120.625, 1e-9);
  EXPECT_NEAR(5 * B + 20 * C + 5 * D, 2578.125, 1e-9);
  EXPECT_NEAR(5 * C + 18 * D, 1282.5, 1e-9);
  const std::vector<std::vector<std::string>> loads = {
      {"1,20"}, {"1,20", "3,50", "11,2.5"}, {"1,20"}, {"1,20", "21,22.5"}};
  writeBeam("5", {"1,1,2,4,0,.3,.5", "2,2,3,5,0,.3,.5", "3,3,4,5,0,.3,.5", "4,4,5,4,0,.3,.5"},
            loads);
  ASSERT_TRUE(prepareBeamInput().completed());
  const std::vector<std::string> input = lines(drive, "INPUT.DOC");
  EXPECT_NE(std::find(input.begin(), input.end(),
                      "     4  MOMENT AT TP (KN-M, CLOCKWISE +VE, IP ON THE LEFT) = 22.5"),
            input.end());
  testing::writeParameters(drive, {"1"});
  ASSERT_EQ(runPlaneFrameAnalysis().status, PlaneRunOutcome::Completed);
  // End moments clockwise positive: hogging is clockwise at a span's TP, anticlockwise at its IP.
  const double hogging[] = {B, C, D, 33.75};
  for (int span = 1; span <= 4; ++span) {
    SCOPED_TRACE(span);
    EXPECT_NEAR(endForces(span)[3], hogging[span - 1], 1e-9);
    if (span > 1) {
      EXPECT_NEAR(endForces(span)[2], -hogging[span - 2], 1e-9);
    }
  }
  EXPECT_NEAR(endForces(1)[2], 0, 1e-9);

  // The plane frame with the cantilever as its fifth member, to the free joint 1.
  writeBeam("1", {"1,2,3,4,0,.3,.5", "2,3,4,5,0,.3,.5", "3,4,5,5,0,.3,.5", "4,5,6,4,0,.3,.5",
                  "5,6,1,1.5,0,.3,.5"},
            {{"1,20"}, {"1,20", "3,50", "11,2.5"}, {"1,20"}, {"1,20"}, {"1,20"}});
  drive.write("C:\\KVT\\COOD.DAT",
              crlf({"2,4,0,0", "3,5,0,0", "4,6,0,0", "5,7,0,0", "6,8,0,0", "-1,0,0,0"}));
  ASSERT_TRUE(prepareFrameInput().completed());
  testing::writeParameters(drive, {"1"});
  ASSERT_EQ(runPlaneFrameAnalysis().status, PlaneRunOutcome::Completed);
  for (int span = 1; span <= 4; ++span) {
    SCOPED_TRACE(span);
    EXPECT_NEAR(endForces(span)[3], hogging[span - 1], 1e-9);
  }
  EXPECT_NEAR(endForces(5)[2], -33.75, 1e-9);  // the cantilever's root
  EXPECT_NEAR(endForces(5)[3], 0, 1e-9);
}

}  // namespace
}  // namespace kvt::analysis
