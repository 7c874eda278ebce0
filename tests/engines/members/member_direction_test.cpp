// A member gives the same analysis whichever of its ends the input names first: each frame is
// analysed as given and with members turned round (their ends swapped, their loads measured from
// the other end), and the displacements, the end forces and the moments the beam designs read
// must agree; the space analysis is held to the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../analysis/plane_fixture.h"
#include "../../analysis/space_fixture.h"
#include "analysis/frame_input.h"
#include "analysis/last_analysis.h"
#include "analysis/plane_frame.h"
#include "runtime/numbers.h"
#include "analysis/space_frame.h"
#include "design/core/members/member_run.h"
#include "host/temp_drive.h"

namespace kvt {
namespace {

// How a member's own moments turn in the frame's axes: a member given right to left is seen from
// the frame's other face (-1), any other from its front (1).
double sense(double dx) {
  return dx < 0 ? -1 : 1;
}

// A member as the editors' files give it, its loads by their number in the load file.
struct Member {
  int ip, tp;
  double dx, dy;
  std::map<int, double> loads;  // load number 1..21: value
};

struct Frame {
  const char* what;
  int frameJoints;
  std::vector<Member> members;
  std::vector<std::string> supports;  // COOD.DAT rows
  std::set<int> turned;               // members (from 1) given the other way round
  double tolerance = 1e-9;            // relative
};

// The same member from its other end. Loads keep their places and their senses: a member
// turned left for right is seen from the frame's other face, so its transverse loads keep
// their sign and its applied moments change theirs; one turned up for down (vertical) is seen
// from the same face, so its transverse loads change sign and its moments keep theirs. The
// axial loads P3 (towards the initial point) and P4 (away from it) trade places.
Member turned(const Member& m) {
  const double L = std::hypot(m.dx, m.dy);
  const double flip = sense(m.dx) * sense(-m.dx);  // -1 mirrored
  Member r{m.tp, m.ip, -m.dx, -m.dy, {}};
  for (const auto& [k, v] : m.loads) {
    switch (k) {
      case 1: case 2: case 3: case 4: case 7: case 8: case 9:  // uniform, triangle, point loads
        r.loads[k] = -flip * v;
        break;
      case 10: case 11: case 12: case 15: case 16: case 17:  // their distances
        r.loads[k] = L - v;
        break;
      case 5: case 6:  // P3 and P4
        r.loads[11 - k] = v;
        break;
      case 13: case 14:  // their distances
        r.loads[27 - k] = L - v;
        break;
      case 18: case 19:  // the varying load's ordinates at the two ends
        r.loads[37 - k] = -flip * v;
        break;
      case 20: case 21:  // applied end moments
        r.loads[41 - k] = flip * v;
        break;
    }
  }
  return r;
}

struct Results {
  std::vector<double> displacements;
  std::vector<std::array<double, 3>> ends;  // N, M1, M2 of each member as ELE.DAT gives them
  analysis::LastAnalysis last;
  std::vector<std::string> report;  // APK12.DOC
};

Results analyse(const Frame& f, bool turnThem) {
  host::TempDrive d;
  testing::PlaneFrameFiles files;
  files.tinput2.push_back(std::to_string(f.frameJoints));
  for (std::size_t i = 0; i < f.members.size(); ++i) {
    const Member m = turnThem && f.turned.count(static_cast<int>(i) + 1) ? turned(f.members[i])
                                                                           : f.members[i];
    files.tinput2.push_back(std::to_string(i + 1) + "," + std::to_string(m.ip) + "," +
                            std::to_string(m.tp) + "," + runtime::CStr(m.dx) + "," +
                            runtime::CStr(m.dy) + ",.3,.5");
    for (const auto& [k, v] : m.loads)
      files.lod.push_back(std::to_string(k) + "," + runtime::CStr(v));
    if (i + 1 < f.members.size()) files.lod.push_back("0,0");
  }
  files.cood = f.supports;
  files.write(d);
  EXPECT_TRUE(analysis::prepareFrameInput().completed());
  // E 25000000 kN/m2 and the load code 1 (all loads times 1.5), as the run form writes them.
  d.write("C:\\KVT\\CONTI2D.CVL", testing::crlf({"10", "25000000", "1"}));
  d.write("C:\\KVT\\FRAMETYPE.CVL", "1\r\n");
  const analysis::PlaneRunOutcome end = analysis::runPlaneFrameAnalysis();
  EXPECT_TRUE(end.completed()) << end.message;
  Results r;
  for (const auto& row : testing::rows(d, "DISPL.CVL")) r.displacements.push_back(row[1]);
  const auto ele = testing::rows(d, "ELE.DAT");
  for (std::size_t i = 0; i < f.members.size(); ++i)
    r.ends.push_back({ele[2 * i][1], ele[2 * i][2], ele[2 * i][3]});
  r.last = analysis::readLastAnalysis();
  r.report = testing::lines(d, "APK12.DOC");
  return r;
}

// Within `tolerance` of b's size, or of `floor` (1 kN or kN.m, 1 micron) where b is smaller.
void expectNear(double a, double b, double tolerance, double floor, const std::string& what) {
  EXPECT_NEAR(a, b, tolerance * std::max(std::abs(b), floor)) << what;
}

// 300 x 500, E 25e6 kN/m2: EI = 78125 kN.m2; every load below is factored by 1.5.
const double kEI = 25e6 * 0.3 * 0.125 / 12;

std::vector<Frame> frames() {
  return {
      // 6 m simply supported (pin at joint 2, roller at 3) as two members meeting at joint 1
      // in the middle, 20 kN/m: mid-span 5 w L^4 / 384 EI = 6.48 mm, ends w L^3 / 24 EI.
      {"simply supported beam of two members",
       1,
       {{3, 1, -3, 0, {{1, 20}}}, {1, 2, -3, 0, {{1, 20}}}},
       {"2,4,0,0", "3,5,6,0"},
       {1, 2}},
      // 3.5 m fixed at joint 2, free at joint 1: w L^2 / 2 = 183.75 kN.m of hogging.
      {"cantilever", 1, {{2, 1, 3.5, 0, {{1, 20}}}}, {"2,0,0,0"}, {1}},
      // The portal of 4 m columns and a 6 m beam, 20 kN/m on the beam and 10 kN across the
      // head of the left column; the beam turned, and a column top for bottom.
      {"portal, beam and column turned",
       2,
       {{3, 1, 0, 4, {{3, 10}, {11, 4}}}, {1, 2, 6, 0, {{1, 20}}}, {4, 2, 0, 4, {}}},
       {"3,0,0,0", "4,0,0,0"},
       {1, 2, 3}},
      // A 5 m member from a fixed support carrying point loads, a triangle with its apex at 2 m,
      // moments at its ends and axial loads, then a sloping member to a pin.
      {"point, triangular, axial loads and end moments; a sloping member",
       1,
       {{2, 1, 5, 0, {{3, 40}, {11, 1.5}, {7, 25}, {15, 4}, {2, 12}, {10, 2}, {20, 6}, {21, -9},
                      {5, 8}, {13, 1}, {6, 5}, {14, 3.5}}},
        {1, 3, 3, 2, {{1, 10}, {4, 15}, {12, 1}}}},
       {"2,0,0,0", "3,4,0,0"},
       {1, 2}},
      // The varying load's lever arms are the results' rounded 0.333 and 0.166 of L, which
      // shift its end shears by up to 0.001 w L: its two ways differ by that (about 1 % here),
      // not by its direction (ends swapped wrongly would differ by half).
      {"varying load", 1, {{2, 1, 4, 0, {{18, 12}, {19, 3}}}}, {"2,0,0,0"}, {1}, 0.02},
      // End couples, clockwise positive as the member sees itself: one at the IP of a simply
      // supported 4 m beam; one at the TP of a span over a support, whose next span is given
      // right to left with a couple at its own IP (the beam's far end).
      {"a couple at IP", 0, {{1, 2, 4, 0, {{20, 10}}}}, {"1,1,0,0", "2,2,3,0"}, {1}},
      {"a couple at TP over a support; the next span right to left with one at its IP",
       0,
       {{1, 2, 4, 0, {{1, 10}, {21, 15}}}, {3, 2, -5, 0, {{1, 10}, {20, 8}}}},
       {"1,1,0,0", "2,2,0,0", "3,3,4,0"},
       {1, 2}},
  };
}

// The moments and shears the beam designs read: sagging, hogging near each end, end shears.
std::array<double, 6> designed(const analysis::AnalysedMember& m, bool swapEnds) {
  const design::BendingEnvelope e = design::bendingEnvelope(m);
  std::array<double, 6> v{e.sagging.value,    e.hogLeft.value,    e.hogRight.value,
                          e.shearLeft.value, e.shearRight.value, 0};
  if (swapEnds) std::swap(v[1], v[2]), std::swap(v[3], v[4]);
  return v;
}

TEST(MemberDirection, EveryFrameGivesTheSameResultsEitherWayRound) {
  for (const Frame& f : frames()) {
    SCOPED_TRACE(f.what);
    const Results a = analyse(f, false), b = analyse(f, true);
    ASSERT_EQ(a.displacements.size(), b.displacements.size());
    for (std::size_t i = 0; i < a.displacements.size(); ++i)
      expectNear(b.displacements[i], a.displacements[i], f.tolerance, 1e-6,
                 "displacement " + std::to_string(i + 1));
    for (std::size_t i = 0; i < f.members.size(); ++i) {
      const bool t = f.turned.count(static_cast<int>(i) + 1) > 0;
      const double dx = f.members[i].dx, s = sense(dx);
      const double st = t ? sense(-dx) : s;
      // End moments turned into the frame's clockwise sense, then compared end for end.
      const std::array<double, 3>& p = a.ends[i];
      const std::array<double, 3>& q = b.ends[i];
      const std::string member = "member " + std::to_string(i + 1);
      expectNear(q[0], p[0], f.tolerance, 1, member + " axial force");
      expectNear(st * (t ? q[2] : q[1]), s * p[1], f.tolerance, 1, member + " moment at its IP");
      expectNear(st * (t ? q[1] : q[2]), s * p[2], f.tolerance, 1, member + " moment at its TP");
      if (std::abs(f.members[i].dx) > 0) {
        const auto da = designed(a.last.members[i], false), db = designed(b.last.members[i], t);
        for (int k = 0; k < 5; ++k)
          expectNear(db[k], da[k], f.tolerance, 1,
                     member + " design value " + std::to_string(k));
      }
    }
  }
}

// The hand values: the two-member beam given right to left sags 5 w L^4 / 384 EI = 6.48 mm at
// mid-span and turns w L^3 / 24 EI = 0.003456 at its supports, and its mid-span moment is
// w L^2 / 8 = 135 kN.m sagging in the members' own sense (so a beam design puts its steel at
// the bottom); the cantilever given right to left hogs w L^2 / 2 = 183.75 kN.m at its fixed end
// and its tip drops w L^4 / 8 EI.
TEST(MemberDirection, FramesGivenRightToLeftMatchTheHandValues) {
  const std::vector<Frame> f = frames();
  const Results beam = analyse(f[0], false);  // both members right to left
  const double w = 30, L = 6;
  EXPECT_NEAR(5 * w * std::pow(L, 4) / (384 * kEI), 0.00648, 1e-12);
  EXPECT_NEAR(w * L * L * L / (24 * kEI), 0.003456, 1e-12);
  EXPECT_NEAR(beam.displacements[2], -0.00648, 1e-12);   // joint 1 vertically
  EXPECT_NEAR(beam.displacements[3], 0.003456, 1e-12);   // joint 2 (x = 0), clockwise
  EXPECT_NEAR(beam.displacements[4], -0.003456, 1e-12);  // joint 3 (x = 6)
  EXPECT_NEAR(beam.ends[0][2], -135, 1e-9);  // TP of member 1 at mid-span: -M2 = 135 sagging
  EXPECT_NEAR(beam.ends[1][1], 135, 1e-9);   // IP of member 2 at mid-span
  for (const analysis::AnalysedMember& m : beam.last.members) {
    const design::BendingEnvelope e = design::bendingEnvelope(m);
    EXPECT_NEAR(e.sagging.value, 135, 1e-9);
    EXPECT_NEAR(std::max(e.hogLeft.value, e.hogRight.value), 0, 1e-9);
  }
  const Results cantilever = analyse(f[1], true);  // from the free end, dx = -3.5
  const design::BendingEnvelope e = design::bendingEnvelope(cantilever.last.members[0]);
  EXPECT_NEAR(e.hogRight.value, w * 3.5 * 3.5 / 2, 1e-9);  // the fixed end is its TP
  EXPECT_NEAR(e.hogRight.value, 183.75, 1e-9);
  EXPECT_NEAR(e.hogLeft.value, w * 1.75 * 1.75 / 2, 1e-9);  // the free half's largest, at mid-span
  EXPECT_NEAR(e.sagging.value, 0, 1e-9);
  EXPECT_NEAR(cantilever.displacements[2], -w * std::pow(3.5, 4) / (8 * kEI), 1e-12);
}

// A couple typed at a member's end turns clockwise when positive, as the load table's captions
// say, and the analysis reports it so. By hand, with the 1.5 factor (15 kN.m) on the 4 m beam,
// EI 78125 kN.m2: simply supported, the loaded end turns M L / 3 EI = 0.000256 clockwise and the
// other M L / 6 EI = 0.000128 back, the end moment is the couple; propped (the far end fixed),
// the near end turns M L / 4 EI = 0.000192 and half the couple is carried over, in the same
// sense, to the fixed end; a couple at a fixed end goes into its support.
TEST(MemberDirection, EndCouplesTurnClockwiseWhenPositive) {
  const double M = 15, L = 4;
  EXPECT_NEAR(M * L / (3 * kEI), 0.000256, 1e-15);
  EXPECT_NEAR(M * L / (4 * kEI), 0.000192, 1e-15);
  struct Case {
    Frame frame;
    double ip, tp;        // rotations of joints 1 and 2, clockwise positive
    double m1, m2;        // end moments on the member, clockwise positive
    double sagging, hogLeft, hogRight;  // as the beam design reads them
  } cases[] = {
      {{"simply supported, at IP", 0, {{1, 2, 4, 0, {{20, 10}}}}, {"1,1,0,0", "2,2,3,0"}, {}},
       0.000256, -0.000128, 15, 0, 15, 0, 0},
      {{"simply supported, at TP", 0, {{1, 2, 4, 0, {{21, 10}}}}, {"1,1,0,0", "2,2,3,0"}, {}},
       -0.000128, 0.000256, 0, 15, 0, 7.5, 15},  // the left half's largest at mid-span
      {{"propped, at the turning IP", 0, {{1, 2, 4, 0, {{20, 10}}}}, {"1,1,0,0", "2,0,0,0"}, {}},
       0.000192, 0, 15, 7.5, 15, 0, 7.5},
      {{"propped, at the fixed TP", 0, {{1, 2, 4, 0, {{21, 10}}}}, {"1,1,0,0", "2,0,0,0"}, {}},
       0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame.what);
    const Results r = analyse(c.frame, false);
    ASSERT_GE(r.displacements.size(), 1u);
    EXPECT_NEAR(r.displacements[0], c.ip, 1e-12);
    if (r.displacements.size() > 2) {
      EXPECT_NEAR(r.displacements[1], c.tp, 1e-12);
    }
    EXPECT_NEAR(r.ends[0][1], c.m1, 1e-9);
    EXPECT_NEAR(r.ends[0][2], c.m2, 1e-9);
    // A clockwise couple sags the beam at IP and hogs it at TP.
    const design::BendingEnvelope e = design::bendingEnvelope(r.last.members[0]);
    EXPECT_NEAR(e.sagging.value, c.sagging, 1e-9);
    EXPECT_NEAR(e.hogLeft.value, c.hogLeft, 1e-9);
    EXPECT_NEAR(e.hogRight.value, c.hogRight, 1e-9);
  }
  // The report of the first: the joint turning clockwise, the end moment the couple's.
  const Results r = analyse(cases[0].frame, false);
  auto has = [&](const std::string& text) {
    return std::any_of(r.report.begin(), r.report.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("      1    .0002560000000  IS ROTATIONAL DISPLACEMENT-MT , CLOCKWISE IF +VE"));
  EXPECT_TRUE(has("      2   -.0001280000000  IS ROTATIONAL DISPLACEMENT-MT , CLOCKWISE IF +VE"));
  EXPECT_TRUE(has("                1              15.00                   .00"));
}

// The report says which members it took as given right to left, and in what sense it signs
// their moments.
TEST(MemberDirection, TheReportNamesTheMembersGivenRightToLeft) {
  const std::vector<std::string> report = analyse(frames()[0], false).report;
  EXPECT_NE(std::find(report.begin(), report.end(),
                      "\"MEMBERS GIVEN RIGHT TO LEFT (DX < 0): 1, 2; THEIR LOADS AND MOMENTS ARE "
                      "TAKEN AS SEEN WITH THEIR INITIAL POINT ON THE LEFT (CLOCKWISE IF +VE IN "
                      "THAT VIEW)\""),
            report.end());
  // A frame given left to right says nothing of it.
  for (const std::string& l : analyse(frames()[0], true).report)
    EXPECT_EQ(l.find("RIGHT TO LEFT"), std::string::npos) << l;
}

// The space analysis: a 6 m beam fixed at both ends as two members, 20 kN/m on both and 15 kN at
// 1 m from the left support, moves alike with its first member turned round. At mid-span, by
// hand: w L^4 / 384 EI + P a^2 x^2 (3 b L - 3 b x - a x) / (6 EI L^3) with a = 1, b = 5 and
// x = 3 from the right support: (67.5 + 4.375) / EI, EI = 2e7 x 2e-4 = 4000 kN.m2.
TEST(MemberDirection, TheSpaceFrameGivesTheSameDisplacementsEitherWayRound) {
  auto run = [](bool turn) {
    host::TempDrive d;
    testing::SpaceFrame frame;
    auto& first = frame.add(0, 1, {3, 0, 0});
    first.loads[1] = 20, first.loads[2] = 15, first.loads[8] = 1;  // w, P1 at 1 m from IP
    frame.add(1, 0, {3, 0, 0}).loads[1] = 20;
    if (turn) {
      testing::SpaceFrame::Member& m = frame.members[0];
      m.jointI = 1, m.jointT = 0, m.proj = {-3, 0, 0}, m.loads[8] = 2;
    }
    frame.write(d);
    EXPECT_TRUE(analysis::runSpaceFrame().completed());
    std::map<int, double> moved;
    for (const auto& r : testing::records(d.read("C:\\KVT\\DISPL.DAT")))
      moved[static_cast<int>(r[0])] = r[1];
    return moved;
  };
  const std::map<int, double> a = run(false), b = run(true);
  ASSERT_EQ(a.size(), 6u);
  for (const auto& [n, v] : a) EXPECT_NEAR(b.at(n), v, 1e-12 + 1e-9 * std::abs(v)) << n;
  EXPECT_NEAR(a.at(6), -(67.5 + 4.375) / 4000, 1e-12);  // joint 1 along Z
}

}  // namespace
}  // namespace kvt
