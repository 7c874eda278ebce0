// The plane-frame analysis: fixed-end actions against their closed forms, whole analyses
// against hand-computable frames, the result files and report, combinations, failures.
#include "analysis/plane_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>

#include "analysis/frame_input.h"
#include "analysis/record_lines.h"
#include "plane_fixture.h"
#include "runtime/error.h"
#include "runtime/numbers.h"

namespace kvt::analysis {
namespace {

using testing::lines;
using testing::rows;

MemberLoads loadsOf(std::initializer_list<std::pair<LoadSlot, double>> values) {
  MemberLoads v{};
  for (auto [slot, value] : values) v[slot] = value;
  return v;
}

TEST(FixedEndActions, MatchTheClosedFormsOfEachLoadKind) {
  const double third = 40.0 / 3;
  struct Case {
    const char* what;
    double dx, dy;
    MemberLoads loads;
    int code;
    double vertical, lateral;
    std::array<double, 6> jointLoads;
    double m1, m2, v1, v2, n1, n2;
  };
  const Case cases[] = {
      {"udl, code 1 factors by 1.5",
       5,
       0,
       loadsOf({{kUdl, 12}}),
       1,
       0,
       0,
       {37.5, 0, -45, -37.5, 0, -45},
       37.5,
       37.5,
       45,
       45,
       0,
       0},
      // Seen with its initial point on the left, from the frame's other face: the load still
      // acts downward and its fixed-end moments turn the other way in the frame's axes.
      {"the same member drawn right to left",
       -5,
       0,
       loadsOf({{kUdl, 12}}),
       1,
       0,
       0,
       {-37.5, 0, -45, 37.5, 0, -45},
       37.5,
       37.5,
       45,
       45,
       0,
       0},
      // 5 m sloping up to the left: the load stays square to the member and downward.
      {"a sloping member drawn right to left",
       -3,
       4,
       loadsOf({{kUdl, 12}}),
       1,
       0,
       0,
       {-37.5, -36, -27, 37.5, -36, -27},
       37.5,
       37.5,
       45,
       45,
       0,
       0},
      {"upward column",
       0,
       4,
       loadsOf({{kUdl, 10}}),
       2,
       1,
       1,
       {third, 20, 0, -third, 20, 0},
       third,
       third,
       20,
       20,
       0,
       0},
      {"downward column",
       0,
       -4,
       loadsOf({{kUdl, 10}}),
       2,
       1,
       1,
       {third, -20, 0, -third, -20, 0},
       third,
       third,
       20,
       20,
       0,
       0},
      {"axial load on a downward column",
       0,
       -4,
       loadsOf({{kP3, 10}, {kP3Dist, 1}}),
       2,
       1,
       1,
       {0, 0, 7.5, 0, 0, 2.5},
       0,
       0,
       0,
       0,
       7.5,
       2.5},
      {"central point load",
       6,
       0,
       loadsOf({{kP5, 8}, {kP5Dist, 3}}),
       2,
       1,
       1,
       {6, 0, -4, -6, 0, -4},
       6,
       6,
       4,
       4,
       0,
       0},
      {"triangle with its apex at the second end",
       6,
       0,
       loadsOf({{kTriPeak, 4}, {kTriApex, 6}}),
       2,
       1,
       1,
       {12.0 * 6 / 15, 0, -3.6, -12.0 * 6 / 10, 0, -8.4},
       12.0 * 6 / 15,
       12.0 * 6 / 10,
       3.6,
       8.4,
       0,
       0},
      {"triangle with its apex in the middle",
       6,
       0,
       loadsOf({{kTriPeak, 4}, {kTriApex, 3}}),
       2,
       1,
       1,
       {5 * 12.0 * 6 / 48, 0, -6, -5 * 12.0 * 6 / 48, 0, -6},
       5 * 12.0 * 6 / 48,
       5 * 12.0 * 6 / 48,
       6,
       6,
       0,
       0},
      // The rounded lever arms of the varying load give 0.499 w L and 0.501 w L.
      {"even varying load",
       10,
       0,
       loadsOf({{kVdlIp, 1}, {kVdlTp, 1}}),
       2,
       1,
       1,
       {100.0 / 12, 0, -4.99, -100.0 / 12, 0, -5.01},
       100.0 / 12,
       100.0 / 12,
       4.99,
       5.01,
       0,
       0},
      // Clockwise positive, as the load table's captions give them, like the joint rotations.
      {"applied end moments reach the joints only",
       4,
       0,
       loadsOf({{kMomentIp, 3}, {kMomentTp, 5}}),
       2,
       1,
       1,
       {3, 0, 0, 5, 0, 0},
       0,
       0,
       0,
       0,
       0,
       0},
      // A column's axial load acts down, not sideways: the vertical factor.
      {"a column's axial load takes the vertical factor",
       0,
       4,
       loadsOf({{kP3, 10}, {kP3Dist, 1}}),
       3,
       1.5,
       -1,
       {0, 0, -11.25, 0, 0, -3.75},
       0,
       0,
       0,
       0,
       11.25,
       3.75},
      {"lateral factor reverses the axial loads only",
       4,
       0,
       loadsOf({{kUdl, 2}, {kP4, 8}, {kP4Dist, 1}}),
       3,
       1.5,
       -1,
       {4, -6, -6, -4, -2, -6},
       4,
       4,
       6,
       6,
       6,
       2},
  };
  for (const Case& c : cases) {
    MemberLoads v = c.loads;
    double factor = 0;
    factorMemberLoads(v, c.code, c.vertical, c.lateral, factor, c.dx, c.dy);
    const FixedEndActions a = fixedEndActions(c.dx, c.dy, v);
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(a.jointLoads[i], c.jointLoads[i], 1e-9) << c.what << " " << i;
    EXPECT_NEAR(a.m1, c.m1, 1e-9) << c.what;
    EXPECT_NEAR(a.m2, c.m2, 1e-9) << c.what;
    EXPECT_NEAR(a.v1, c.v1, 1e-9) << c.what;
    EXPECT_NEAR(a.v2, c.v2, 1e-9) << c.what;
    EXPECT_NEAR(a.n1, c.n1, 1e-9) << c.what;
    EXPECT_NEAR(a.n2, c.n2, 1e-9) << c.what;
  }
}

TEST(FixedEndActions, FactorsLoadsButNeverDistances) {
  MemberLoads v = loadsOf({{kUdl, 2}, {kP1, 4}, {kP1Dist, 1}, {kP3, 6}, {kWidthMm, 300}});
  double factor = 7;
  factorMemberLoads(v, 9, 0, 0, factor, 1, 0);  // an unknown code factors nothing
  EXPECT_EQ(factor, 7);
  EXPECT_EQ(v[kUdl], 2);
  factorMemberLoads(v, 0, 0, 0, factor, 1, 0);
  EXPECT_EQ(factor, 1.2);
  EXPECT_DOUBLE_EQ(v[kP3], 7.2);
  EXPECT_EQ(v[kP1Dist], 1);
  EXPECT_EQ(v[kWidthMm], 300);
  EXPECT_THROW(fixedEndActions(0, 0, v), runtime::Error);
}

class PlaneFrameRun : public ::testing::Test {
 protected:
  host::TempDrive drive;

  PlaneRunOutcome prepareAndRun(const testing::PlaneFrameFiles& frame,
                                const std::vector<std::string>& factors) {
    frame.write(drive);
    EXPECT_TRUE(prepareFrameInput().completed());
    testing::writeParameters(drive, factors);
    return runPlaneFrameAnalysis();
  }
  // ELE.DAT row 1 of a member: number, Nmax, M1, M2.
  std::vector<double> endForces(int member) { return rows(drive, "ELE.DAT")[2 * (member - 1)]; }
  double displacement(int dof) { return rows(drive, "DISPL.CVL")[dof - 1][1]; }
};

TEST_F(PlaneFrameRun, ProppedCantileverUnderAUniformLoad) {
  ASSERT_EQ(prepareAndRun(testing::proppedCantilever(), {"2", "1", "1"}).status,
            PlaneRunOutcome::Completed);
  // Fixed-end moment w L^2 / 8 (hogging), nothing at the prop, which turns by w L^3 / 48 EI.
  const std::vector<double> m = endForces(1);
  EXPECT_NEAR(m[2], -20, 1e-9);
  EXPECT_NEAR(m[3], 0, 1e-9);
  EXPECT_NEAR(displacement(1), -10 * 64 / (48 * testing::kEI), 1e-12);
  ASSERT_EQ(rows(drive, "DISPL.CVL").size(), 2u);
}

TEST_F(PlaneFrameRun, FixedBeamUnderACentralPointLoad) {
  // Joint 1 in the middle of a 6 m beam fixed at joints 2 and 3; 60 kN on it.
  const testing::PlaneFrameFiles beam{{"1", "1,2,1,3,0,.3,.5", "2,1,3,3,0,.3,.5"},
                                      {"2,0,0,0", "3,0,0,0"},
                                      {"3,60", "11,3", "0,0", "0,0"}};
  ASSERT_EQ(prepareAndRun(beam, {"2", "1", "1"}).status, PlaneRunOutcome::Completed);
  // P L / 8 at the ends and under the load, deflection P L^3 / 192 EI.
  EXPECT_NEAR(endForces(1)[2], -45, 1e-9);
  EXPECT_NEAR(endForces(1)[3], -45, 1e-9);
  EXPECT_NEAR(endForces(2)[2], 45, 1e-9);
  EXPECT_NEAR(endForces(2)[3], 45, 1e-9);
  EXPECT_NEAR(displacement(1), 0, 1e-15);
  EXPECT_NEAR(displacement(3), -60 * 216 / (192 * testing::kEI), 1e-12);
}

TEST_F(PlaneFrameRun, PortalFrameSwaysAsSlopeDeflectionSays) {
  // Axially rigid members (A = 100000 m2) so that slope-deflection holds.
  const std::string a = ",100000,.003125";
  drive.write("C:\\KVT\\INP.DOC", testing::crlf({"1,7,7,7,1,2,3,0,4" + a,
                                                 "2,1,2,3,4,5,6,6,0" + a,
                                                 "3,7,7,7,4,5,6,0,4" + a,
                                                 "0,0,0,0,0,0,0,0,0,0,0",
                                                 "1,7,7,7,1,2,3,0,4" + a,
                                                 "0,0,10,0",
                                                 "0,0,0,0",
                                                 "0,0,4,0",
                                                 "0,0,0,0",
                                                 "0,0,0,0",
                                                 "0,300",
                                                 "2,1,2,3,4,5,6,6,0" + a,
                                                 "0,0,0,0",
                                                 "0,0,0,0",
                                                 "0,0,0,0",
                                                 "0,0,0,0",
                                                 "0,0,0,0",
                                                 "0,300",
                                                 "3,7,7,7,4,5,6,0,4" + a,
                                                 "0,0,0,0",
                                                 "0,0,0,0",
                                                 "0,0,0,0",
                                                 "0,0,0,0",
                                                 "0,0,0,0",
                                                 "0,300",
                                                 "0,0,0,0,0,0,0,0,0,0,0"}));
  drive.write("C:\\KVT\\P.CVL", testing::crlf({"3,1", "1,2", "4,2"}));
  // The 10 kN across the column's head is a lateral load: the lateral factor, whatever the
  // vertical one.
  const struct {
    const char *vertical, *lateral;
    double factor;
  } factors[] = {{"1", "1", 1}, {"0.9", "1.5", 1.5}, {"1.5", "0", 0}, {"0", "-1.2", -1.2}};
  for (const auto& f : factors) {
    SCOPED_TRACE(std::string(f.vertical) + " / " + f.lateral);
    testing::writeParameters(drive, {"2", f.vertical, f.lateral});
    ASSERT_EQ(runPlaneFrameAnalysis().status, PlaneRunOutcome::Completed);
    // H = 10, h = 4, k = (I/6) / (I/4): sway H h^3 (2 + 3k) / (12 EI (1 + 6k)), base moments
    // H h (1 + 3k) / (2 (1 + 6k)), top moments 3 k H h / (2 (1 + 6k)).
    const double k = 4.0 / 6, h = 4, hf = 10 * f.factor,
                 sway = hf * h * h * h * (2 + 3 * k) / (12 * testing::kEI * (1 + 6 * k));
    EXPECT_NEAR(displacement(2), sway, std::abs(sway) * 1e-6 + 1e-15);
    EXPECT_NEAR(displacement(5), sway, std::abs(sway) * 1e-6 + 1e-15);
    const double base = hf * h * (1 + 3 * k) / (2 * (1 + 6 * k)),
                 top = 3 * k * hf * h / (2 * (1 + 6 * k));
    for (int member : {1, 3}) {
      EXPECT_NEAR(std::abs(endForces(member)[2]), std::abs(base), 1e-5) << member;
      EXPECT_NEAR(std::abs(endForces(member)[3]), std::abs(top), 1e-5) << member;
    }
  }
}

// Two bays, three storeys, fixed bases (joints 10 to 12): 20 kN/m on the beams, 10 kN at the
// head of every left-hand column.
testing::PlaneFrameFiles twoBayThreeStoreyFrame() {
  testing::PlaneFrameFiles f{{"9"}, {"10,0,0,0", "11,0,0,0", "12,0,0,0"}, {}};
  auto joint = [](int level, int column) {
    return level == 0 ? 10 + column : 3 * (level - 1) + column + 1;
  };
  int number = 0;
  for (int level = 1; level <= 3; ++level) {
    for (int c = 0; c < 3; ++c) {
      f.tinput2.push_back(std::to_string(++number) + "," + std::to_string(joint(level - 1, c)) +
                          "," + std::to_string(joint(level, c)) + ",0,3.2,.3,.45");
      if (c == 0) f.lod.insert(f.lod.end(), {"3,10", "11,3.2"});
      f.lod.push_back("0,0");
    }
    for (int c = 0; c < 2; ++c) {
      f.tinput2.push_back(std::to_string(++number) + "," + std::to_string(joint(level, c)) + "," +
                          std::to_string(joint(level, c + 1)) + ",5,0,.3,.6");
      f.lod.insert(f.lod.end(), {"1,20", "0,0"});
    }
  }
  return f;
}

// The displacements to every digit the report prints, against a dense Gauss-Jordan inversion
// with diagonal pivots of the same stiffness matrix times the same joint loads.
TEST_F(PlaneFrameRun, DisplacementsMatchAGaussJordanInversionToThePrintedDigits) {
  ASSERT_EQ(prepareAndRun(twoBayThreeStoreyFrame(), {"2", "1", "1"}).status,
            PlaneRunOutcome::Completed);
  RecordLines inp("C:\\KVT\\INP.DOC");
  std::vector<PlaneMember> members;
  for (RecordLine f = inp.next(); f.value(0) > 0; f = inp.next())
    members.push_back({static_cast<int>(f.value(0)),
                       {int(f.value(1)), int(f.value(2)), int(f.value(3)), int(f.value(4)),
                        int(f.value(5)), int(f.value(6))},
                       f.value(7),
                       f.value(8),
                       f.value(9),
                       f.value(10)});
  const int n = 27;
  Eigen::MatrixXd k = Eigen::MatrixXd::Zero(n, n);
  Eigen::VectorXd loads = Eigen::VectorXd::Zero(n + 1);
  for (const PlaneMember& m : members) {
    const PlaneMemberStiffness st = planeMemberStiffness(m, testing::kE);
    for (int p = 0; p < 6; ++p)
      for (int q = 0; q < 6; ++q)
        if (m.dof[p] <= n && m.dof[q] <= n) k(m.dof[p] - 1, m.dof[q] - 1) += st.global(p, q);
    inp.next();  // the member line again
    MemberLoads v{};
    for (int line = 0; line < 6; ++line) {
      RecordLine f = inp.next();
      for (int i = 0; i < (line < 5 ? 4 : 2); ++i) v[line * 4 + i] = f.value(i);
    }
    const FixedEndActions a = fixedEndActions(m.dx, m.dy, v);
    for (int p = 0; p < 6; ++p) loads(m.dof[p] - 1) += a.jointLoads[p];
  }
  std::vector<bool> done(n, false);
  for (int step = 0; step < n; ++step) {
    int t = -1;
    for (int i = 0; i < n; ++i)
      if (!done[i] && (t < 0 || std::abs(k(i, i)) > std::abs(k(t, t)))) t = i;
    done[t] = true;
    const double pivot = k(t, t);
    k(t, t) = 1;
    k.row(t) /= pivot;
    for (int i = 0; i < n; ++i) {
      if (i == t) continue;
      const double f = k(i, t);
      k(i, t) = 0;
      k.row(i) -= f * k.row(t);
    }
  }
  const Eigen::VectorXd reference = k * loads.head(n);
  const auto displ = rows(drive, "DISPL.CVL");
  ASSERT_EQ(displ.size(), static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    EXPECT_EQ(formatFixed(displ[i][1], 13, 15), formatFixed(reference(i), 13, 15))
        << "freedom " << i + 1;
}

TEST_F(PlaneFrameRun, HasNoLimitOfFiveHundredFreedoms) {
  // A mast of 200 members of 0.5 m, 2 m square, on a fixed base (joint 201): 600 free freedoms,
  // 10 kN across its head, which moves P H^3 / 3 EI = 0.125 m.
  testing::PlaneFrameFiles mast{{"200", "1,201,1,0,.5,2,2"}, {"201,0,0,0"}, {"0,0"}};
  for (int j = 2; j <= 200; ++j) {
    mast.tinput2.push_back(std::to_string(j) + "," + std::to_string(j - 1) + "," +
                           std::to_string(j) + ",0,.5,2,2");
    if (j == 200) mast.lod.insert(mast.lod.end(), {"3,10", "11,.5"});
    mast.lod.push_back("0,0");
  }
  ASSERT_EQ(prepareAndRun(mast, {"2", "1", "1"}).status, PlaneRunOutcome::Completed);
  ASSERT_EQ(rows(drive, "DISPL.CVL").size(), 600u);
  const double h = 100;
  EXPECT_NEAR(displacement(599), 10 * h * h * h / (3 * testing::kE * 2 * 8 / 12), 1e-12);
  EXPECT_NEAR(endForces(1)[2], -10 * h, 1e-6);  // the base moment
}

// Support movements are numbered after those of the frame joints: each is reported under the
// joint and in the direction that own it, not as if it were a frame joint's.
TEST_F(PlaneFrameRun, SupportMovementsAreReportedUnderTheirOwnJoints) {
  // Frame joints 1 to 5 along a beam; a horizontal roller (6) under joint 1, a hinge (7) under
  // joint 3, a fixed base (8) under joint 5.
  testing::PlaneFrameFiles frame{{"5", "1,1,2,2,0,.3,.5", "2,2,3,2,0,.3,.5", "3,3,4,2,0,.3,.5",
                                  "4,4,5,2,0,.3,.5", "5,6,1,0,3,.3,.5", "6,7,3,0,3,.3,.5",
                                  "7,8,5,0,3,.3,.5"},
                                 {"6,16,17,0", "7,18,0,0", "8,0,0,0"},
                                 {"1,10", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0"}};
  frame.write(drive);
  ASSERT_TRUE(prepareFrameInput().completed());
  EXPECT_EQ(lines(drive, "CUUD.DAT"), std::vector<std::string>{"8"});
  testing::writeParameters(drive, {"1"}, 8);
  ASSERT_EQ(runPlaneFrameAnalysis().status, PlaneRunOutcome::Completed);
  const std::vector<std::string> report = lines(drive, "APK12.DOC");
  ASSERT_GE(report.size(), 3u + 18);
  for (int dof = 1; dof <= 15; ++dof)
    EXPECT_EQ(report[2 + dof].substr(0, 22), "\"  @ JOINT NO:-      " + std::to_string((dof + 2) / 3))
        << dof;
  EXPECT_NE(report[3 + 15].find("JOINT NO:-      6") , std::string::npos);
  EXPECT_NE(report[3 + 15].find("ROTATIONAL"), std::string::npos);
  EXPECT_NE(report[3 + 16].find("JOINT NO:-      6"), std::string::npos);
  EXPECT_NE(report[3 + 16].find("LATERAL"), std::string::npos);
  EXPECT_EQ(report[3 + 17].find("\"  @ JOINT NO:-      7"), 0u);
  EXPECT_NE(report[3 + 17].find("IS ROTATIONAL DISPLACEMENT"), std::string::npos);
}

TEST_F(PlaneFrameRun, WritesTheReportAndResultFilesInTheirLayouts) {
  ASSERT_EQ(prepareAndRun(testing::proppedCantilever(), {"2", "1", "1"}).status,
            PlaneRunOutcome::Completed);
  const std::vector<std::string> report = lines(drive, "APK12.DOC");
  ASSERT_EQ(report.size(), 3u + 2 + 8 + 2 + 5);
  // Closing with which factor went on which loads, after a blank record: an empty text, which
  // reads as one line where a carriage return in quotes reads as two.
  EXPECT_EQ(report[report.size() - 5], "\"\"");
  const std::vector<std::string> factors(report.end() - 4, report.end());
  EXPECT_EQ(factors,
            (std::vector<std::string>{
                "\"LOAD FACTORS OF THIS RUN (CONTI2D.CVL, FACTOR CODE 2)\"",
                "\"  1 ON THE LATERAL LOADS, THAT ACT ALONG X: THE LOADS ACROSS A COLUMN, THE AXIAL "
                "LOADS OF A BEAM\"",
                "\"  1 ON THE VERTICAL LOADS: THE LOADS ACROSS A BEAM OR A SLOPING MEMBER, THE AXIAL "
                "LOADS OF A COLUMN OR A SLOPING MEMBER, THE END MOMENTS\"",
                "\"  DISTANCES ARE NOT FACTORED\""}));
  EXPECT_EQ(report[2], "\"\r\"");
  // The prop, support joint 2, turns and slides: both movements are its own.
  EXPECT_EQ(report[3].substr(0, 37), "\"  @ JOINT NO:-      2   -.0002133333");
  EXPECT_EQ(report[4].find("\"  @ JOINT NO:-      2    .0000000000000  IS LATERAL DISPLACEMENT"),
            0u);
  EXPECT_EQ(report[5], "\"\r\"");
  EXPECT_EQ(report[13], "\"" + std::string(7 + 5, ' ') + "1" + std::string(15 + 7, ' ') + ".00" +
                            std::string(11 + 5, ' ') + "1" + std::string(4 + 9, ' ') + "-20.00" +
                            std::string(7 + 12, ' ') + ".00\"");
  EXPECT_EQ(report[14].substr(0, 58), "\"" + std::string(49 + 5, ' ') + "2  ");
  EXPECT_EQ(lines(drive, "ELE.DAT")[1], ".15,4,20000000,0");
  EXPECT_EQ(lines(drive, "ELE.DAT")[2], "0,0,0,0");
  EXPECT_EQ(lines(drive, "LOAD.FAC"), std::vector<std::string>{"2,1"});
  EXPECT_EQ(lines(drive, "MOMENT.FIX"),
            std::vector<std::string>{"13.3333333333333,13.3333333333333"});
  EXPECT_EQ(lines(drive, "ELE1.DAT"),
            (std::vector<std::string>{"10,0,0,0", "0,0,0,0", "0,0,0,0", "0,300"}));
  EXPECT_EQ(lines(drive, "TRI.CVL"), std::vector<std::string>{"0,0"});
  EXPECT_EQ(lines(drive, "M1.CVL").size(), 0u);
}

TEST_F(PlaneFrameRun, SeveralCombinationsGiveTheEnvelope) {
  // Loads by 1.5, then reversed: the fixed-end moment -30 of the first wins over +20.
  ASSERT_EQ(prepareAndRun(testing::proppedCantilever(), {"3", "2", "1.5", "1", "-1", "1"}).status,
            PlaneRunOutcome::Completed);
  EXPECT_NEAR(rows(drive, "M1.CVL")[0][3], -30, 1e-9);
  EXPECT_NEAR(rows(drive, "M2.CVL")[0][3], 20, 1e-9);
  EXPECT_EQ(rows(drive, "M1.CVL")[0].size(), 14u);
  EXPECT_TRUE(lines(drive, "M3.CVL").empty());
  EXPECT_TRUE(lines(drive, "DISPL.CVL").empty());
  EXPECT_EQ(lines(drive, "ELE1.DAT").size(), 8u);
  EXPECT_EQ(lines(drive, "LOAD.FAC"), std::vector<std::string>{"3,1.5"});
  EXPECT_NEAR(endForces(1)[2], -30, 1e-9);
  const std::vector<double> end = rows(drive, "ELE.DAT")[2];
  EXPECT_EQ(end[0], 0);
  EXPECT_NEAR(end[2], -30, 1e-9);
  // The report shows the last combination's rows as plain numbers.
  const std::vector<std::string> report = lines(drive, "APK12.DOC");
  ASSERT_EQ(report.size(), 8u + 2 + 7);  // and the factors of both combinations
  EXPECT_EQ(report[14], "\"  COMBINATION 2: 1 ON THE LATERAL LOADS, THAT ACT ALONG X: THE LOADS "
                        "ACROSS A COLUMN, THE AXIAL LOADS OF A BEAM\"");
  EXPECT_EQ(report[15].substr(0, 24), "\"                 -1 ON ");
  EXPECT_EQ(report[8].substr(0, 24), "\"       1               ");
  EXPECT_NE(report[8].find("         1        20      "), std::string::npos);
}

TEST_F(PlaneFrameRun, AMechanismIsReportedInsteadOfResults) {
  struct Case {
    const char* what;
    testing::PlaneFrameFiles frame;
    const char* where;  // the joint and movement the report names
  };
  const Case cases[] = {
      {"beam on two sliding rollers",
       {{"0", "1,1,2,4,0,.3,.5"}, {"1,1,2,0", "2,3,4,0"}, {"1,10", "0,0"}},
       "X-TRANSLATION)"},
      {"column on a hinge, free at the top",
       {{"1", "1,2,1,0,4,.3,.5"}, {"2,4,0,0"}, {"3,5", "11,2", "0,0"}},
       "JOINT NO. "},
  };
  for (const Case& c : cases) {
    const PlaneRunOutcome outcome = prepareAndRun(c.frame, {"2", "1", "1"});
    EXPECT_EQ(outcome.status, PlaneRunOutcome::Unstable) << c.what;
    EXPECT_EQ(lines(drive, "APK12.DOC"), std::vector<std::string>{"\"" + outcome.message + "\""})
        << c.what;
    EXPECT_EQ(outcome.message.find("STRUCTURE IS UNSTABLE"), 0u) << c.what;
    EXPECT_NE(outcome.message.find(c.where), std::string::npos) << outcome.message;
    EXPECT_EQ(lines(drive, "ELE.DAT").size(), 2u) << c.what;
    EXPECT_TRUE(lines(drive, "DISPL.CVL").empty()) << c.what;
  }
}

// A loop of four rigidly joined members on one pin, as the preparer wrote it before it checked
// that the members' projections close (they put joint 4 1 mm apart in x and in y by the two ways
// round): the loop turns about the pin, held only by the millimetre, and its results were
// rotations of 77,252 rad and moments of 664,000 kN-m. No pivot is lost: its turns, past what a
// linear analysis means, refuse it.
TEST_F(PlaneFrameRun, ANearMechanismIsReportedInsteadOfResults) {
  const std::vector<std::string> heads = {"1,7,8,9,1,2,3,1.294,-.748,.222562,.00347732723483333",
                                          "2,1,2,3,10,11,11,-4.238,-4.178,.289562,.00874486892066667",
                                          "3,7,8,9,4,5,6,-5.573,2.533,.353191,.0120932892725833",
                                          "4,4,5,6,10,11,11,2.628,-7.46,.089145,.00059496115875"};
  const char* loads[] = {"10,0,0,0", "10,0,0,0", "0,0,0,0", "0,0,0,0"};
  const char* widths[] = {"0,514", "0,481", "0,551", "0,315"};
  std::vector<std::string> inp = heads;
  inp.push_back("0,0,0,0,0,0,0,0,0,0,0");
  for (std::size_t i = 0; i < heads.size(); ++i)
    inp.insert(inp.end(),
               {heads[i], loads[i], "0,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0", widths[i]});
  inp.push_back("0,0,0,0,0,0,0,0,0,0,0");
  drive.write("C:\\KVT\\INP.DOC", testing::crlf(inp));
  drive.write("C:\\KVT\\P.CVL", testing::crlf({"3,1", "1,4", "3,2", "2,4"}));
  drive.write("C:\\KVT\\CONTI2D.CVL", testing::crlf({"3", "25000000", "5"}));
  const PlaneRunOutcome outcome = runPlaneFrameAnalysis();
  EXPECT_EQ(outcome.status, PlaneRunOutcome::BadInput) << outcome.message;
  EXPECT_EQ(outcome.message.find("THE 2D ANALYSIS STOPPED: JOINT NO. 4 (ROTATION) TURNS 77260 RAD"),
            0u)
      << outcome.message;
  EXPECT_NE(outcome.message.find("PAST WHAT A LINEAR ANALYSIS MEANS"), std::string::npos)
      << outcome.message;
  EXPECT_EQ(lines(drive, "APK12.DOC"), std::vector<std::string>{"\"" + outcome.message + "\""});
  EXPECT_TRUE(lines(drive, "DISPL.CVL").empty());
}

TEST_F(PlaneFrameRun, AMissingInputEndsTheRunWithItsReasonInTheReport) {
  testing::writeParameters(drive, {"1"});
  const PlaneRunOutcome outcome = runPlaneFrameAnalysis();
  // An input nobody saved is the user's to give: bad input, naming the file.
  EXPECT_EQ(outcome.status, PlaneRunOutcome::BadInput);
  EXPECT_EQ(outcome.message, "THE 2D ANALYSIS STOPPED: INP.DOC IS MISSING FROM THE WORKING FOLDER");
  EXPECT_EQ(lines(drive, "APK12.DOC"), std::vector<std::string>{"\"" + outcome.message + "\""});
  EXPECT_TRUE(drive.exists("C:\\KVT\\ELE.DAT") && drive.read("C:\\KVT\\ELE.DAT").empty());
}

TEST(FrameInput, NumbersFreeJointsFirstAndRestrainedMovementsLast) {
  host::TempDrive drive;
  testing::portalFrame().write(drive);
  ASSERT_TRUE(prepareFrameInput().completed());
  const std::vector<std::string> inp = lines(drive, "INP.DOC");
  ASSERT_EQ(inp.size(), 4u + 3 * 7 + 1);
  EXPECT_EQ(inp[0], "1,7,7,7,1,2,3,0,4,.15,.003125");
  EXPECT_EQ(inp[1], "2,1,2,3,4,5,6,6,0,.15,.003125");
  EXPECT_EQ(inp[3], "0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(inp[4], inp[0]);
  EXPECT_EQ(inp[5], "0,0,10,0");
  EXPECT_EQ(inp[7], "0,0,4,0");
  EXPECT_EQ(inp[10], "0,300");
  EXPECT_EQ(inp[12], "20,0,0,0");
  EXPECT_EQ(lines(drive, "P.CVL"), (std::vector<std::string>{"3,1", "1,2", "4,2"}));
  EXPECT_EQ(lines(drive, "CUUD.DAT"), std::vector<std::string>{"4"});  // the highest joint

  // A joint that is neither a frame joint nor a support leaves no input behind.
  testing::PlaneFrameFiles stray = testing::portalFrame();
  stray.tinput2[2] = "2,1,9,6,0,.3,.5";
  stray.write(drive);
  const FrameInputOutcome outcome = prepareFrameInput();
  EXPECT_FALSE(outcome.completed());
  EXPECT_TRUE(lines(drive, "INP.DOC").empty());
  EXPECT_EQ(lines(drive, "INPUT.DOC"), std::vector<std::string>{outcome.message});
  EXPECT_NE(outcome.message.find("JOINT NO. 9 OF MEMBER 2"), std::string::npos);
}

// A loop of four rigidly joined members on one pin (support joint 4, free to turn), its members'
// projections given as `last`, the projections of member 4 from joint 2 to joint 4.
testing::PlaneFrameFiles loopOnOnePin(const std::string& last) {
  return {{"3", "1,3,1,1.294,-0.748,0.514,0.433", "2,1,4,-4.238,-4.178,0.481,0.602",
           "3,3,2,-5.573,2.533,0.551,0.641", "4,2,4," + last + ",0.315,0.283"},
          {"4,10,0,0"},
          {"1,10", "0,0", "1,10", "0,0", "0,0", "0,0"}};
}

// A roof truss of two rafters at 45 degrees and a tie, rigidly joined, pinned at joint 2 and on a
// roller at joint 3, 10 kN/m on each rafter: `rafter` and `tie` are the projections as typed.
testing::PlaneFrameFiles roofTriangle(const std::string& rafter, const std::string& tie) {
  return {{"1", "1,2,1," + rafter + "," + rafter + ",.3,.5", "2,1,3," + rafter + ",-" + rafter + ",.3,.5",
           "3,2,3," + tie + ",0,.3,.5"},
          {"2,4,0,0", "3,5,6,0"},
          {"1,10", "0,0", "1,10", "0,0", "0,0"}};
}

// A length typed to the millimetre.
std::string millimetres(double metres) {
  const double rounded = std::round(metres * 1000) / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", rounded == 0 ? 0.0 : rounded);
  return text;
}

// Members added one by one to a frame's files, each with its width and depth and its loads.
struct FrameBuilder {
  testing::PlaneFrameFiles files;
  int members = 0;
  FrameBuilder(int frameJoints, std::vector<std::string> supports) {
    files.tinput2 = {std::to_string(frameJoints)};
    files.cood = std::move(supports);
  }
  void add(int ip, int tp, const std::string& dx, const std::string& dy,
           const std::vector<std::string>& loads = {}, const std::string& section = ".3,.5") {
    files.tinput2.push_back(std::to_string(++members) + "," + std::to_string(ip) + "," +
                            std::to_string(tp) + "," + dx + "," + dy + "," + section);
    files.lod.insert(files.lod.end(), loads.begin(), loads.end());
    files.lod.push_back("0,0");
  }
};

// A roof truss of six panels of 2 m at 30 degrees, pinned at one end and on a roller at the
// other, 10 kN/m on its rafters, its projections typed to the millimetre as a designer works them
// out: each rafter piece rises 1.155, the posts stand 1.155, 2.309 and 3.464, so that round a
// panel the rafters reach a millimetre past the post. Pratt: the diagonals fall towards the
// middle; Howe: they rise towards it.
testing::PlaneFrameFiles roofTruss(bool pratt) {
  // Bottom joints 1 to 5, the top joints above them 6 to 10; the ends are supports 11 and 12.
  const auto bottom = [](int i) { return i == 0 ? 11 : i == 6 ? 12 : i; };
  const auto top = [&](int i) { return i == 0 || i == 6 ? bottom(i) : 5 + i; };
  const double rise = 2 * std::tan(std::acos(-1.0) / 6);
  const auto height = [&](int i) { return std::min(i, 6 - i) * rise; };
  FrameBuilder f(10, {"11,31,0,0", "12,32,33,0"});
  for (int i = 0; i < 6; ++i) f.add(bottom(i), bottom(i + 1), "2", "0");
  for (int i = 0; i < 6; ++i)
    f.add(top(i), top(i + 1), "2", millimetres(i < 3 ? rise : -rise), {"1,10"});
  for (int i = 1; i <= 5; ++i) f.add(bottom(i), top(i), "0", millimetres(height(i)));
  for (int i : {1, 2}) {
    if (pratt)
      f.add(top(i), bottom(i + 1), "2", millimetres(-height(i)));
    else
      f.add(bottom(i), top(i + 1), "2", millimetres(height(i + 1)));
  }
  for (int i : {4, 5}) {
    if (pratt)
      f.add(bottom(i - 1), top(i), "2", millimetres(height(i)));
    else
      f.add(top(i - 1), bottom(i), "2", millimetres(-height(i - 1)));
  }
  return f.files;
}

// A king-post truss: two rafters of two pieces each rising `rise` (1.155 at 30 degrees), the post
// of `post` (2.309) from the middle of the tie to the ridge (joint 3, a millimetre below where the
// rafters put it).
testing::PlaneFrameFiles kingPostTruss(const std::string& rise = "1.155",
                                       const std::string& post = "2.309") {
  FrameBuilder f(4, {"5,13,0,0", "6,14,15,0"});
  f.add(5, 1, "2", rise, {"1,10"});
  f.add(1, 3, "2", rise, {"1,10"});
  f.add(3, 4, "2", "-" + rise, {"1,10"});
  f.add(4, 6, "2", "-" + rise, {"1,10"});
  f.add(5, 2, "4", "0");
  f.add(2, 6, "4", "0");
  f.add(2, 3, "0", post);
  return f.files;
}

// A tied arch of 24 m rising 6 m (a circle of radius 15 m) in 24 equal pieces and a tie, pinned
// at joint 24 and on a roller at joint 25, its projections typed to the millimetre: round the
// arch and back along the tie they miss by `miss` along X.
testing::PlaneFrameFiles tiedArch(double& miss) {
  const double radius = 15, half = std::asin(12 / radius);
  const auto point = [&](int i) {
    const double angle = -half + 2 * half * i / 24;
    return std::array<double, 2>{radius * std::sin(angle), radius * std::cos(angle)};
  };
  FrameBuilder f(23, {"24,70,0,0", "25,71,72,0"});
  miss = 0;
  for (int i = 0; i < 24; ++i) {
    const std::string dx = millimetres(point(i + 1)[0] - point(i)[0]);
    f.add(i == 0 ? 24 : i, i == 23 ? 25 : i + 1, dx,
          millimetres(point(i + 1)[1] - point(i)[1]), {"1,5"}, ".4,.6");
    miss += std::stod(dx);
  }
  f.add(24, 25, "24", "0", {}, ".3,.3");
  miss -= 24;
  return f.files;
}

// The preparer places every joint by each way round the frame's loops: projections that put one
// joint in two places further apart than rounding them as typed can are refused, naming the
// members, the gap and what the rounding gives; frames typed to the millimetre, whose ways round
// miss by the rounding, are prepared and analysed.
TEST_F(PlaneFrameRun, MemberProjectionsMustCloseRoundEveryLoopToTheirRounding) {
  double archMiss = 0;
  const testing::PlaneFrameFiles arch = tiedArch(archMiss);
  EXPECT_NEAR(std::abs(archMiss), 0.002, 1e-9);
  struct Case {
    const char* what;
    testing::PlaneFrameFiles frame;
    const char* refused;  // the input report's last line, or nullptr when prepared
    PlaneRunOutcome::Status analysis;
  };
  const Case cases[] = {
      {"a Pratt roof truss typed to the millimetre", roofTruss(true), nullptr,
       PlaneRunOutcome::Completed},
      {"a Howe roof truss typed to the millimetre", roofTruss(false), nullptr,
       PlaneRunOutcome::Completed},
      {"a king-post truss whose rafters reach 1 mm past the post", kingPostTruss(), nullptr,
       PlaneRunOutcome::Completed},
      {"a tied arch in 24 pieces missing by 2 mm over 24 m", arch, nullptr,
       PlaneRunOutcome::Completed},
      // A figure written to the millimetre was rounded there, whatever finer figures stand beside
      // it: the rafters typed to a tenth of a millimetre, or as a calculator shows them, reach
      // 0.4 mm past the post.
      {"a king-post truss, rafters to 0.1 mm, post to the millimetre",
       kingPostTruss("1.1547", "2.309"), nullptr, PlaneRunOutcome::Completed},
      {"a king-post truss, rafters to six places, post to the millimetre",
       kingPostTruss("1.154701", "2.309"), nullptr, PlaneRunOutcome::Completed},
      {"the roof typed to a tenth of a millimetre (0.1 mm apart)", roofTriangle("2.1213", "4.2427"),
       nullptr, PlaneRunOutcome::Completed},
      // Within what typing to the millimetre gives, the loop is prepared and then refused by the
      // analysis: it turns about its pin.
      {"the loop on one pin, joint 4 1 mm apart in x and in y", loopOnOnePin("2.628,-7.46"),
       nullptr, PlaneRunOutcome::BadInput},
      {"the loop on one pin closed", loopOnOnePin("2.629,-7.459"), nullptr,
       PlaneRunOutcome::Unstable},
      {"the loop on one pin mistyped", loopOnOnePin("2.682,-7.46"),
       "THE 2D FRAME INPUT WAS NOT PREPARED: TINPUT2.DAT LINE 5: MEMBERS 1, 2, 3 AND 4 DO NOT "
       "CLOSE: BY THEIR PROJECTIONS JOINT 4 LIES IN TWO PLACES 0.053009 APART IN THE UNITS OF THE "
       "PROJECTIONS (0.053 ALONG X, 0.001 ALONG Y), WHERE ROUNDING THE PROJECTIONS AS TYPED GIVES "
       "AT MOST 0.002 ALONG X AND 0.0065 ALONG Y: CORRECT THE PROJECTIONS OF THESE MEMBERS",
       PlaneRunOutcome::BadInput},
      // Whole numbers are exact: a brace typed 4 across and 4 up in a bay 3 high is a metre out.
      {"a frame typed in whole numbers",
       {{"2", "1,3,1,0,3,.3,.5", "2,1,2,4,0,.3,.5", "3,4,2,0,3,.3,.5", "4,3,2,4,4,.3,.5"},
        {"3,0,0,0", "4,0,0,0"},
        {"1,10", "0,0", "0,0", "0,0", "0,0"}},
       "TINPUT2.DAT LINE 5: MEMBERS 1, 2 AND 4 DO NOT CLOSE: BY THEIR PROJECTIONS JOINT 2 LIES IN "
       "TWO PLACES 1 APART IN THE UNITS OF THE PROJECTIONS (1 ALONG Y), WHERE PROJECTIONS TYPED IN "
       "WHOLE NUMBERS MUST CLOSE EXACTLY",
       PlaneRunOutcome::BadInput},
      {"a member from a joint to itself", {{"1", "1,2,1,0,4,.3,.5", "2,1,1,4,0,.3,.5"}, {"2,0,0,0"}, {"0,0", "0,0"}},
       "TINPUT2.DAT LINE 3: MEMBER 2 STARTS AND ENDS AT JOINT 1: NUMBER ITS JOINTS AGAIN",
       PlaneRunOutcome::BadInput},
      // A joint numbered 0 is placed like any other, and then refused for its number.
      {"a member from joint 0", {{"1", "1,0,1,4,0,.3,.5"}, {"2,0,0,0"}, {"0,0"}},
       "TINPUT2.DAT LINE 2: JOINT NO. 0 OF MEMBER 1 IS NEITHER A FRAME JOINT NOR A SUPPORT JOINT",
       PlaneRunOutcome::BadInput},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.frame.write(drive);
    const FrameInputOutcome prepared = prepareFrameInput();
    if (c.refused) {
      EXPECT_EQ(prepared.status, FrameInputOutcome::BadInput);
      EXPECT_NE(prepared.message.find(c.refused), std::string::npos) << prepared.message;
      EXPECT_TRUE(lines(drive, "INP.DOC").empty());
    } else {
      EXPECT_TRUE(prepared.completed()) << prepared.message;
    }
    testing::writeParameters(drive, {"2", "1", "1"});
    const PlaneRunOutcome analysed = runPlaneFrameAnalysis();
    EXPECT_EQ(analysed.status, c.analysis) << analysed.message;
  }
  // The rounded roof gives the moments of the roof typed to every digit, to the rounding.
  auto moments = [&] {
    std::vector<double> m;
    for (int member = 1; member <= 3; ++member)
      for (int end : {2, 3}) m.push_back(endForces(member)[end]);
    return m;
  };
  ASSERT_TRUE(prepareAndRun(roofTriangle("2.1213", "4.2427"), {"2", "1", "1"}).completed());
  const std::vector<double> rounded = moments();
  ASSERT_TRUE(prepareAndRun(roofTriangle("2.1213203435596424", "4.242640687119285"), {"2", "1", "1"})
                  .completed());
  const std::vector<double> exact = moments();
  for (std::size_t i = 0; i < exact.size(); ++i) EXPECT_NEAR(rounded[i], exact[i], 1e-3) << i;
}

// A clamped cantilever of `pieces` members of `length` / `pieces`, along X or (`upright`) up Y,
// from support joint pieces + 1, with `tip` kN across its free end or `udl` kN/m across every
// piece.
testing::PlaneFrameFiles clampedCantilever(int pieces, double length, bool upright, double tip,
                                           double udl, const std::string& section) {
  FrameBuilder f(pieces, {std::to_string(pieces + 1) + ",0,0,0"});
  const std::string step = runtime::writeNumberText(length / pieces);
  for (int j = 1; j <= pieces; ++j) {
    std::vector<std::string> loads;
    if (udl != 0) loads.push_back("1," + runtime::CStr(udl));
    if (tip != 0 && j == pieces) loads.insert(loads.end(), {"3," + runtime::CStr(tip), "11," + step});
    f.add(j == 1 ? pieces + 1 : j - 1, j, upright ? "0" : step, upright ? step : "0", loads,
          section);
  }
  return f.files;
}

// Frames that stand, however many pieces their members are cut into and however stiff a short
// member is beside the others, are analysed to their closed forms; beside them the loop on one
// pin, whose only stiffness against turning is the millimetre its typed projections miss by, is
// refused, naming a joint that turns past what a linear analysis means.
TEST_F(PlaneFrameRun, StableChainsAndStiffLinksAreAnalysedWhereTheLoopOnOnePinIsRefused) {
  // A cantilever of 2 m, a stiff link 0.25 m long and 20 m square, and 2 m more, 10 kN at its
  // tip: the tip moves P / 3EI (4.25^3 - 2.25^3 + 2^3), the link bending and stretching nothing.
  FrameBuilder link(3, {"4,0,0,0"});
  link.add(4, 1, "2", "0");
  link.add(1, 2, "0.25", "0", {}, "20,20");
  link.add(2, 3, "2", "0", {"3,10", "11,2"});
  const double chimneyI = 2.0 * 8 / 12;  // 2 m square
  struct Case {
    const char* what;
    testing::PlaneFrameFiles frame;
    int dof;          // the tip's movement across the member
    double expected;  // its size, m; 0: refused for its turns
    double digits;    // to this relative difference
  };
  // At the link's joints the beams' stiffness is 1e-10 of the link's, so that K holds it to about
  // six digits.
  const Case cases[] = {
      {"a clamped 10 m cantilever in 280 pieces", clampedCantilever(280, 10, false, 10, 0, ".3,.5"),
       3 * 280, 10 * 1000 / (3 * testing::kEI), 1e-7},
      {"a 60 m chimney in 300 pieces under wind", clampedCantilever(300, 60, true, 0, 1.5, "2,2"),
       3 * 300 - 1, 1.5 * std::pow(60, 4) / (8 * testing::kE * chimneyI), 1e-7},
      {"a stiff link 0.25 m long of 20 m square", link.files, 9,
       10 * (std::pow(4.25, 3) - std::pow(2.25, 3) + 8) / (3 * testing::kEI), 1e-5},
      {"the loop on one pin", loopOnOnePin("2.628,-7.46"), 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlaneRunOutcome outcome = prepareAndRun(c.frame, {"2", "1", "1"});
    if (c.expected == 0) {
      EXPECT_EQ(outcome.status, PlaneRunOutcome::BadInput);
      EXPECT_EQ(outcome.message.find("THE 2D ANALYSIS STOPPED: JOINT NO. "), 0u) << outcome.message;
      EXPECT_NE(outcome.message.find("(ROTATION) TURNS "), std::string::npos) << outcome.message;
      EXPECT_NE(outcome.message.find("PAST WHAT A LINEAR ANALYSIS MEANS"), std::string::npos)
          << outcome.message;
      EXPECT_TRUE(lines(drive, "DISPL.CVL").empty());
      continue;
    }
    EXPECT_EQ(outcome.status, PlaneRunOutcome::Completed) << outcome.message;
    if (outcome.completed()) {
      EXPECT_NEAR(std::abs(displacement(c.dof)) / c.expected, 1, c.digits);
    }
  }
}

// The loop on one pin turns only under load: a first combination of its lateral loads alone (it
// has none) turns no joint, and the next one with its vertical loads turns it past what a linear
// analysis means. Nothing of the first combination's results (its member forces, fixed-end
// moments, loads' files) stays beside the line that says there are none, as where the frame is
// refused at once.
TEST_F(PlaneFrameRun, AFrameRefusedInALaterCombinationLeavesNoResultsOfTheEarlierOnes) {
  const std::vector<std::vector<std::string>> factorLines = {
      {"2", "1", "1"},
      {"3", "2", "0", "1", "1", "1"},
      {"3", "3", "0", "1", "0", "1.5", "1.5", "1"}};
  for (const auto& factors : factorLines) {
    SCOPED_TRACE(factors.size());
    const PlaneRunOutcome outcome = prepareAndRun(loopOnOnePin("2.628,-7.46"), factors);
    ASSERT_EQ(outcome.status, PlaneRunOutcome::BadInput) << outcome.message;
    EXPECT_EQ(lines(drive, "APK12.DOC"), std::vector<std::string>{"\"" + outcome.message + "\""});
    for (const char* file : {"ELE.DAT", "ELE1.DAT", "MOMENT.FIX", "LOAD.FAC", "TRI.CVL", "M1.CVL",
                             "M2.CVL", "M3.CVL", "APK.CVL", "DISPL.CVL"})
      EXPECT_TRUE(lines(drive, file).empty()) << file;
  }
}

// The editor's working files changed after the input was prepared (a frame saved, or its
// supports given, and the suite stopped before the preparer ran again): the analysis refuses the
// old INP.DOC, for every preparer, rather than computing the frame before.
TEST_F(PlaneFrameRun, AnInputPreparedBeforeItsFilesChangedIsRefused) {
  const testing::PlaneFrameFiles portal = testing::portalFrame();
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
  };
  const Case cases[] = {
      {"other supports", "C:\\KVT\\COOD.DAT", testing::crlf({"3,7,0,0", "4,0,0,0", "-1,0,0,0"})},
      {"other members", "C:\\KVT\\TINPUT2.DAT",
       testing::crlf({"2", "1,3,1,0,4,.3,.5", "2,1,2,8,0,.3,.5", "3,4,2,0,4,.3,.5",
                      "0,0,0,0,0,0,0", "-1,0,0,0,0,0,0"})},
      {"other loads", "C:\\KVT\\TINPUT2.LOD",
       testing::crlf({"3,10", "0,0", "1,30", "0,0", "0,0", "0,0"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(prepareAndRun(portal, {"2", "1", "1"}).completed());
    drive.write(c.file, c.bytes);
    const PlaneRunOutcome refused = runPlaneFrameAnalysis();
    EXPECT_EQ(refused.status, PlaneRunOutcome::BadInput);
    EXPECT_NE(refused.message.find("INP.DOC IS NOT CURRENT"), std::string::npos) << refused.message;
    // Prepared again, the same files are analysed.
    ASSERT_TRUE(prepareFrameInput().completed());
    EXPECT_TRUE(runPlaneFrameAnalysis().completed());
  }
  // The continuous beam's preparer the same way.
  testing::proppedCantilever().write(drive);
  drive.write("C:\\KVT\\COOD.DAT", testing::crlf({"-1,0,0,0"}));
  drive.write("C:\\KVT\\TINPUT2.DAT",
              testing::crlf({"1", "1,1,2,4,0,.3,.5", "0,0,0,0,0,0,0", "-1,0,0,0,0,0,0"}));
  ASSERT_TRUE(prepareBeamInput().completed());
  EXPECT_TRUE(runPlaneFrameAnalysis().completed());
  drive.write("C:\\KVT\\TINPUT2.LOD", testing::crlf({"1,20", "0,0", "0,0"}));
  EXPECT_EQ(runPlaneFrameAnalysis().status, PlaneRunOutcome::BadInput);
}

}  // namespace
}  // namespace kvt::analysis
