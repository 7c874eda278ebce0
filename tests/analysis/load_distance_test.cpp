// A load's distance from a member's initial point against the member's length worked out from
// its projections: both are typed to their places, so a distance that passes the end by no more
// than their rounding is the end, and one beyond it is refused naming the rounding allowed. The
// plane and space preparers and analyses alike.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/frame_input.h"
#include "analysis/plane_frame.h"
#include "analysis/space_frame.h"
#include "analysis/space_input.h"
#include "plane_fixture.h"
#include "space_fixture.h"

namespace kvt::analysis {
namespace {

using testing::lines;
using testing::rows;

bool hasLine(const std::vector<std::string>& text, const std::string& line) {
  for (const std::string& l : text)
    if (l == line) return true;
  return false;
}

// A rafter at 30° typed by its projections 5 across and 2.887 up (1.1547 x 2.5 to the mm), a
// cantilever from its fixed support at joint 2. Its length by the projections is
// sqrt(25 + 8.334769) = 5.773627 m; rounding 2.887 to its millimetre and 5 to the same gives at
// most sqrt(5.0005² + 2.8875²) - 5.773627 = 0.000683 m more, and a distance typed to the mm is
// good to 0.0005 m: 0.001183 m past the end in all. A distance of 5.774 passes it by 0.000373.
testing::PlaneFrameFiles rafter(const std::vector<std::string>& loads, const std::string& dy = "2.887") {
  std::vector<std::string> lod = loads;
  lod.push_back("0,0");
  return {{"1", "1,2,1,5," + dy + ",.3,.5"}, {"2,0,0,0"}, lod};
}

constexpr double kRafter = 5.773627022938007;

struct PlaneCase {
  const char* what;
  testing::PlaneFrameFiles frame;
  const char* refused;   // the preparer's refusal, or nullptr
  const char* takenAt;   // the input report's line for a load taken at the end, or nullptr
  double baseMoment;     // M at the fixed end, kN m (ELE.DAT), when prepared
};

TEST(LoadDistances, APlaceTypedPastTheEndWithinTheRoundingOfItsFiguresIsTheEnd) {
  const PlaneCase cases[] = {
      // 10 kN across the rafter at its tip: 10 x 5.773627 at the support, the tip free.
      {"P1 at 5.774 on the 30° rafter", rafter({"3,10", "11,5.774"}), nullptr,
       "MEMBER 1: P1 (10 KN), TYPED AT 5.774 M FROM IP, IS TAKEN AT THE MEMBER'S END, 5.77363 M "
       "FROM IP: 0.00037 M PAST ITS END, WITHIN THE 0.00118 M THAT ROUNDING THE FIGURES TYPED "
       "GIVES",
       -10 * kRafter},
      // A triangle rising to 8 kN/m at the tip: 8 L / 2 at 2 L / 3, 8 L² / 3 = 88.8927 kN m.
      {"the triangle's apex at 5.774 on the 30° rafter", rafter({"2,8", "10,5.774"}), nullptr,
       "MEMBER 1: THE TRIANGULAR LOAD'S APEX, TYPED AT 5.774 M FROM IP, IS TAKEN AT THE MEMBER'S "
       "END, 5.77363 M FROM IP: 0.00037 M PAST ITS END, WITHIN THE 0.00118 M THAT ROUNDING THE "
       "FIGURES TYPED GIVES",
       -8 * kRafter * kRafter / 3},
      // 26 mm past: more than the 0.005 m of 5.80 and the 0.000683 m of the length.
      {"P1 at 5.80 on the 30° rafter", rafter({"3,10", "11,5.80"}),
       "TINPUT2.LOD LINE 2: MEMBER 1: P1 (10 KN) IS AT 5.8 M FROM IP, BEYOND THE MEMBER, WHICH IS "
       "5.77363 M LONG: 0.02637 M PAST ITS END, WHERE ROUNDING THE FIGURES TYPED GIVES AT MOST "
       "0.00568 M: GIVE A DISTANCE FROM 0 TO 5.77363 M",
       nullptr, 0},
      // 1.4 mm past a length good to 1.2 mm.
      {"P1 at 5.775 on the 30° rafter", rafter({"3,10", "11,5.775"}),
       "TINPUT2.LOD LINE 2: MEMBER 1: P1 (10 KN) IS AT 5.775 M FROM IP, BEYOND THE MEMBER, WHICH "
       "IS 5.77363 M LONG: 0.00137 M PAST ITS END, WHERE ROUNDING THE FIGURES TYPED GIVES AT MOST "
       "0.00118 M: GIVE A DISTANCE FROM 0 TO 5.77363 M",
       nullptr, 0},
      // Typed to every digit the length needs, it is on the member and moves nowhere.
      {"P1 at the rafter's length to the micrometre", rafter({"3,10", "11,5.773627"}), nullptr,
       nullptr, -10 * 5.773627},
      // A level member of 6 and a distance of 6.0 as before: at the end, nothing moved.
      {"P1 at 6.0 on a level member of 6", {{"1", "1,2,1,6,0,.3,.5"}, {"2,0,0,0"}, {"3,10", "11,6.0", "0,0"}},
       nullptr, nullptr, -60},
      // Whole numbers are exact: 4 and 5 leave nothing to round.
      {"P1 at 5 on a level member of 4", {{"1", "1,2,1,4,0,.3,.5"}, {"2,0,0,0"}, {"3,10", "11,5", "0,0"}},
       "TINPUT2.LOD LINE 2: MEMBER 1: P1 (10 KN) IS AT 5 M FROM IP, BEYOND THE MEMBER, WHICH IS 4 M "
       "LONG: GIVE A DISTANCE FROM 0 TO 4 M",
       nullptr, 0},
      // Before the start only the distance's own rounding counts: -0.0004 typed to 0.1 mm is
      // 0.4 mm before it, where its rounding gives 0.05 mm.
      {"P1 at -0.0004 on the rafter", rafter({"3,10", "11,-.0004"}),
       "TINPUT2.LOD LINE 2: MEMBER 1: P1 (10 KN) IS AT -0.0004 M FROM IP, BEYOND THE MEMBER, WHICH "
       "IS 5.773627 M LONG: 0.0004 M BEFORE ITS START, WHERE ROUNDING THE FIGURES TYPED GIVES AT "
       "MOST 0.00005 M: GIVE A DISTANCE FROM 0 TO 5.773627 M",
       nullptr, 0},
  };
  for (const PlaneCase& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive drive;
    c.frame.write(drive);
    const FrameInputOutcome prepared = prepareFrameInput();
    const std::vector<std::string> report = lines(drive, "INPUT.DOC");
    if (c.refused) {
      EXPECT_EQ(prepared.status, FrameInputOutcome::BadInput);
      EXPECT_EQ(prepared.message, std::string("THE 2D FRAME INPUT WAS NOT PREPARED: ") + c.refused);
      continue;
    }
    ASSERT_TRUE(prepared.completed()) << prepared.message;
    EXPECT_EQ(hasLine(report, "LOADS TAKEN AT AN END OF THEIR MEMBER, TYPED PAST IT BY NO MORE "
                              "THAN THE ROUNDING OF THE FIGURES TYPED:"),
              c.takenAt != nullptr);
    if (c.takenAt) {
      EXPECT_TRUE(hasLine(report, c.takenAt));
    }
    testing::writeParameters(drive, {"2", "1", "1"});
    const PlaneRunOutcome run = runPlaneFrameAnalysis();
    ASSERT_TRUE(run.completed()) << run.message;
    // The input the analysis read held the load at the end: none of it moved to be told again.
    for (const std::string& l : lines(drive, "APK12.DOC")) EXPECT_EQ(l.find("TAKEN AT"), std::string::npos) << l;
    const std::vector<double> member = rows(drive, "ELE.DAT")[0];
    EXPECT_NEAR(member[2], c.baseMoment, 1e-6);
    EXPECT_NEAR(member[3], 0, 1e-6);
  }
}

// INP.DOC is the preparer's, but the analysis holds its figures to the same rule: a distance
// written past the end within rounding is analysed at the end and told at the head of the
// report; beyond it, refused.
TEST(LoadDistances, ThePlaneAnalysisTakesItsInputsDistancesByTheSameRule) {
  struct Case {
    const char* distance;
    const char* refused;
  } cases[] = {
      {"5.774", nullptr},
      {"5.80",
       "INP.DOC LINE 6: MEMBER 1: P1 (10 KN) IS AT 5.8 M FROM IP, BEYOND THE MEMBER, WHICH IS "
       "5.77363 M LONG: 0.02637 M PAST ITS END, WHERE ROUNDING THE FIGURES TYPED GIVES AT MOST "
       "0.00568 M: GIVE A DISTANCE FROM 0 TO 5.77363 M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    host::TempDrive drive;
    rafter({"3,10", "11,4"}).write(drive);
    ASSERT_TRUE(prepareFrameInput().completed());
    std::string inp = drive.read("C:\\KVT\\INP.DOC");
    const std::string from = "0,0,4,0";
    ASSERT_NE(inp.find(from), std::string::npos) << inp;
    inp.replace(inp.find(from), from.size(), std::string("0,0,") + c.distance + ",0");
    drive.write("C:\\KVT\\INP.DOC", inp);
    testing::writeParameters(drive, {"2", "1", "1"});
    const PlaneRunOutcome run = runPlaneFrameAnalysis();
    const std::vector<std::string> report = lines(drive, "APK12.DOC");
    if (c.refused) {
      EXPECT_EQ(run.status, PlaneRunOutcome::BadInput);
      EXPECT_NE(run.message.find(c.refused), std::string::npos) << run.message;
      continue;
    }
    ASSERT_TRUE(run.completed()) << run.message;
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.front(),
              "\"MEMBER 1: P1 (10 KN), TYPED AT 5.774 M FROM IP, IS TAKEN AT THE MEMBER'S END, "
              "5.77363 M FROM IP: 0.00037 M PAST ITS END, WITHIN THE 0.00118 M THAT ROUNDING THE "
              "FIGURES TYPED GIVES\"");
    EXPECT_NEAR(rows(drive, "ELE.DAT")[0][2], -10 * kRafter, 1e-6);
  }
}

// The same rafter in space: 5 along X, 2.887 up Z, from the supports to joint 1, PX1 10 kN.
void writeSpaceRafter(const host::TempDrive& d, const std::string& distance) {
  d.write("C:\\KVT\\APM11.CVL", "1\r\n");
  d.write("C:\\KVT\\APM12.CVL", "1\r\n1,2,1,5,0,2.887,.3,.3\r\n0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n");
  d.write("C:\\KVT\\input6.lod", "2,10\r\n8," + distance + "\r\n0,0\r\n");
}

TEST(LoadDistances, TheSpacePreparerAndAnalysisHoldTheirDistancesToTheSameRule) {
  {
    host::TempDrive d;
    writeSpaceRafter(d, "5.774");
    const RunEnd prepared = prepareSpaceFrameInput();
    ASSERT_TRUE(prepared.completed()) << prepared.message;
    EXPECT_TRUE(hasLine(testing::fileLines(d.read("C:\\KVT\\INPUT3.DOC")),
                        "MEMBER 1: PX1 (10 KN), TYPED AT 5.774 M FROM I.P, IS TAKEN AT THE "
                        "MEMBER'S END, 5.77363 M FROM I.P: 0.00037 M PAST ITS END, WITHIN THE "
                        "0.00118 M THAT ROUNDING THE FIGURES TYPED GIVES"));
    // The load record holds the length in place of the distance typed.
    const auto input4 = testing::records(d.read("C:\\KVT\\INPUT4.DOC"));
    ASSERT_GE(input4.size(), 4u);
    EXPECT_NEAR(input4[3][3], kRafter, 1e-12);  // value 8, the last of the second load line
    d.write("C:\\KVT\\APM13.CVL", "20000000,8000000\r\n3\r\n");
    const SpaceRunOutcome run = runSpaceFrame();
    ASSERT_TRUE(run.completed()) << run.message;
    // The load at the tip goes to the joint whole: no fixed-end moment at either end.
    const auto fixed = testing::records(d.read("C:\\KVT\\MOMENT.FIX"));
    ASSERT_FALSE(fixed.empty());
    EXPECT_EQ(fixed[0][0], 0);
    EXPECT_EQ(fixed[0][1], 0);
  }
  {
    host::TempDrive d;
    writeSpaceRafter(d, "5.80");
    const RunEnd prepared = prepareSpaceFrameInput();
    EXPECT_EQ(prepared.message,
              "THE 3D FRAME INPUT WAS NOT PREPARED: INPUT6.LOD LINE 2: MEMBER 1: PX1 (10 KN) IS AT "
              "5.8 M FROM I.P, BEYOND THE MEMBER, WHICH IS 5.77363 M LONG: 0.02637 M PAST ITS END, "
              "WHERE ROUNDING THE FIGURES TYPED GIVES AT MOST 0.00568 M: GIVE A DISTANCE FROM 0 TO "
              "5.77363 M");
  }
  // The analysis's own input written by hand: at 5.774 analysed and told; at 5.9, 126 mm past
  // where 5.9 and the length are good to 51 mm, refused.
  for (const char* distance : {"5.774", "5.9"}) {
    SCOPED_TRACE(distance);
    host::TempDrive d;
    testing::SpaceFrame f;
    auto& m = f.add(0, 1, {5, 0, 2.887});
    m.loads[2] = 10;
    m.loads[8] = runtime::Val(distance);
    f.write(d);
    const SpaceRunOutcome run = runSpaceFrame();
    const std::vector<std::string> report = testing::fileLines(d.read("C:\\KVT\\APM1.DOC"));
    if (std::string(distance) == "5.9") {
      EXPECT_EQ(run.status, SpaceRunOutcome::BadInput);
      EXPECT_NE(run.message.find(
                    "Member 1 in INPUT4.DOC (line 4): PX1 (10 kN) is at 5.9 m from I.P, beyond the "
                    "member, which is 5.77363 m long: 0.12637 m past its end, where rounding the "
                    "figures typed gives at most 0.05068 m: give a distance from 0 to 5.77363 m."),
                std::string::npos)
          << run.message;
      continue;
    }
    ASSERT_TRUE(run.completed()) << run.message;
    EXPECT_TRUE(hasLine(report,
                        "\"MEMBER 1 IN INPUT4.DOC: PX1 (10 KN), TYPED AT 5.774 M FROM I.P, IS "
                        "TAKEN AT THE MEMBER'S END, 5.77363 M FROM I.P: 0.00037 M PAST ITS END, "
                        "WITHIN THE 0.00118 M THAT ROUNDING THE FIGURES TYPED GIVES\""));
  }
}

}  // namespace
}  // namespace kvt::analysis
