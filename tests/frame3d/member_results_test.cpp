// The statics and the elastic curve of one member of the space-frame results, the reading of the
// result files by member number, and the turning step of the solid views.
#include "frame3d/member_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame3d/turning.h"
#include "host/temp_drive.h"

namespace kvt {
namespace {

using frame3d::ElasticCurve;
using frame3d::EndForces;
using frame3d::MemberStatics;
using frame3d::SpanLoads;

SpanLoads udl(double w) {
  SpanLoads q;
  q.w = w;
  return q;
}

SpanLoads pointLoads(std::vector<std::pair<double, double>> loads) {
  SpanLoads q;
  for (std::size_t k = 0; k < loads.size(); ++k) {
    q.P[k] = loads[k].first;
    q.a[k] = loads[k].second;
  }
  return q;
}

TEST(MemberStatics, WorkedValuesOfTheResultWindow) {
  SpanLoads falling;
  falling.wS = 10;
  struct Case {
    const char* what;
    double M1, M2, L;
    SpanLoads q;
    double x, V, M;
  } cases[] = {
      // 4 m, 10 kN at 2 m: the shear just past the load at the load, the moment PL/4.
      {"point load at the section", 0, 0, 4, pointLoads({{10, 2}}), 2, -5, 10},
      {"point load, just before it", 0, 0, 4, pointLoads({{10, 2}}), 1.96, 5, 9.8},
      {"uniform load, mid-span", 0, 0, 6, udl(10), 3, 0, 45},
      {"uniform load, first end", 0, 0, 6, udl(10), 0, 30, 0},
      {"uniform load, second end", 0, 0, 6, udl(10), 6, -30, 0},
      {"held ends, first end", -30, 30, 6, udl(10), 0, 30, -30},
      {"held ends, mid-span", -30, 30, 6, udl(10), 3, 0, 15},
      {"held ends, second end", -30, 30, 6, udl(10), 6, -30, -30},
      {"falling load: 0.333 w L", 0, 0, 3, falling, 0, 9.99, 0},
      {"end moments alone", 12, 8, 4, SpanLoads{}, 2, -5, 2},
      {"a load at distance 0 only at the first end", 0, 0, 4, pointLoads({{10, 0}}), 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MemberStatics s(c.M1, c.M2, c.q, c.L);
    const MemberStatics::Values v = s.at(c.x);
    EXPECT_NEAR(v.V, c.V, 1e-9);
    EXPECT_NEAR(v.M, c.M, 1e-9);
  }
}

TEST(MemberStatics, LoadsOutOfOrderStillCloseTheDiagram) {
  // Listed far load first: every load the section has passed is taken off, whatever its slot.
  const MemberStatics s(0, 0, pointLoads({{10, 3}, {10, 1}}), 4);
  EXPECT_NEAR(s.endShear(), 10, 1e-12);
  EXPECT_NEAR(s.at(2).M, 10 * 2 - 10 * 1, 1e-12);
  EXPECT_NEAR(s.at(3.5).V, 10 - 20, 1e-12);
  EXPECT_NEAR(s.at(4).M, 0, 1e-9);
}

// A load at 0 stands on the first joint: it enters the end shear and is passed at once, so
// the diagram still closes at the second end. A slot is empty when its load is 0.
TEST(MemberStatics, ALoadAtTheFirstEndIsPassedAtEverySection) {
  struct Case {
    const char* what;
    SpanLoads q;
    double x, V, M;
  };
  const Case cases[] = {
      // RA = (10 x 4 + 20 x 2) / 4 = 20: M(3) = 60 - 30 - 20 = 10, V(3) = 20 - 30 = -10.
      {"a load at 0 before another", pointLoads({{10, 0}, {20, 2}}), 3, -10, 10},
      {"a load at 0 after another", pointLoads({{20, 2}, {10, 0}}), 3, -10, 10},
      {"the same at the second end", pointLoads({{10, 0}, {20, 2}}), 4, -10, 0},
      {"an empty slot with a distance", pointLoads({{0, 1}, {20, 2}}), 3, -10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MemberStatics s(0, 0, c.q, 4);
    EXPECT_NEAR(s.at(c.x).V, c.V, 1e-9);
    EXPECT_NEAR(s.at(c.x).M, c.M, 1e-9);
  }
}

TEST(MemberStatics, NoLengthRaises) {
  EXPECT_ANY_THROW(MemberStatics(0, 0, udl(10), 0));
}

TEST(ElasticCurve, SixMetreBeamUnderAUniformLoad) {
  EndForces f;
  f.A = 0.15;
  f.E = 25000000;
  SpanLoads q = udl(10);
  q.width = 300;
  const ElasticCurve c(f, q, 6);
  EXPECT_NEAR(c.constant(), 90.0000008, 1e-7);
  std::vector<ElasticCurve::Station> st;
  c.walk([&](const ElasticCurve::Station& s) { st.push_back(s); });
  ASSERT_EQ(st.size(), 301u);
  EXPECT_NEAR(st.back().x, 6.02, 1e-9);
  EXPECT_NEAR(c.sum(st[149].x), 168.75, 1e-5);  // 5 w L^4 / 384 at station 150
  EXPECT_NEAR(c.sum(st[74].x), 120.234, 1e-3);
  EXPECT_NEAR(c.sum(st[224].x), 120.234, 1e-3);
  // (y / E) I with b 0.3, d 0.5, I 0.003125: 2.11 twips at the scale of 1e-8.
  EXPECT_NEAR(st[149].v / 1e-8, 2.109375, 1e-4);
}

TEST(ElasticCurve, StationsAndAPointLoad) {
  EndForces f;
  f.A = 0.15;
  f.E = 1;
  SpanLoads q = pointLoads({{20, 2.5}});
  q.width = 300;
  const ElasticCurve five(f, q, 5);
  std::vector<ElasticCurve::Station> st;
  five.walk([&](const ElasticCurve::Station& s) { st.push_back(s); });
  EXPECT_NEAR(five.sum(st[149].x), 52.083, 1e-3);  // P L^3 / 48
  int seven = 0;
  SpanLoads w = udl(1);
  w.width = 300;
  ElasticCurve(f, w, 7).walk([&](const ElasticCurve::Station&) { ++seven; });
  EXPECT_EQ(seven, 300);
}

TEST(MemberRecord, FoundByNumberOrNamedMissing) {
  host::TempDrive drive;
  drive.write(R"(C:\KVT\ELE.DAT)",
              "2,5,-3,4\r\n.15,6,25000000,0\r\n5,5,-7,8\r\n.15,6,25000000,0\r\n"
              "0,5,-7,8\r\n.15,6,25000000,0\r\n");
  std::string groups;
  for (int k = 1; k <= 5; ++k)
    groups += std::to_string(k) + ",0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,300\r\n";
  drive.write(R"(C:\KVT\ELE1.DAT)", groups);
  const frame3d::MemberRecord five = frame3d::ReadMemberRecord(frame3d::kPlane11, 5);
  EXPECT_TRUE(five.missingFrom.empty());
  EXPECT_EQ(five.forces.M1, -7);
  EXPECT_EQ(five.loads.w, 5);
  // Member 3 has loads but no end forces: it is not given member 5's.
  const frame3d::MemberRecord three = frame3d::ReadMemberRecord(frame3d::kPlane11, 3);
  EXPECT_EQ(three.missingFrom, R"(C:\KVT\ELE.DAT)");
  const frame3d::PlaneResults all = frame3d::ReadPlaneResults(frame3d::kPlane11);
  EXPECT_EQ(all.endForces.size(), 2u);
  EXPECT_EQ(all.loads.size(), 5u);
  EXPECT_EQ(all.forcesOf(3), nullptr);
  EXPECT_EQ(frame3d::MissingMembersMessage({3}, R"(C:\KVT\ELE.DAT)"),
            "Member 3 is not in the results of the last 3D analysis (C:\\KVT\\ELE.DAT): nothing "
            "is shown for it.");
}

// ---- the turning step --------------------------------------------------------------------------

TEST(TurningStep, OneStepFromEachSideOfTheCentre) {
  struct Case {
    double dx, dy, r, half, ex, ey;
  } cases[] = {
      // ROTATE, 5 degrees either side of the chord.
      {1000, 0, 1000, 5, 984.716, 173.574},
      {0, 1000, 1000, 5, -173.574, 984.716},
      {-1000, 0, 1000, 5, -984.716, -173.574},
      {0, -1000, 1000, 5, 173.574, -984.716},
      {1000, 1000, 1414.2136, 5, 811.142, 1158.290},
      {-1000, 1000, 1414.2136, 5, -1158.290, 811.142},
      {-1000, -1000, 1414.2136, 5, -811.142, -1158.290},
      {1000, -1000, 1414.2136, 5, 1158.290, -811.142},
      {600, 800, 1000, 5, 451.970, 891.917},
      // The elevations: FRONT, RIGHT, REAR and LEFT.
      {1000, 0, 1000, 15, 865.827, 499.748},
      {0, 1000, 1000, 15, -499.748, 865.827},
      {1000, 1000, std::sqrt(2e6), 15, 366.079, 1365.575},
      {1000, 0, 1000, 60, -499.828, 865.528},
      {0, 1000, 1000, 60, -865.528, -499.828},
      {1000, 1000, std::sqrt(2e6), 60, -1365.356, 365.701},
      {1000, 0, 1000, 105, -866.423, -499.908},
      {1000, 1000, std::sqrt(2e6), 105, -366.515, -1366.330},
      {1000, 0, 1000, 150, 498.795, -867.317},
      {1000, 1000, std::sqrt(2e6), 150, 1366.111, -368.522},
  };
  for (const Case& c : cases) {
    double x = 5000 + c.dx, y = 4000 + c.dy;
    frame3d::turnEnd(x, y, 5000, 4000, c.r, c.half);
    EXPECT_NEAR(x - 5000, c.ex, 5e-4) << c.dx << "," << c.dy << " half " << c.half;
    EXPECT_NEAR(y - 4000, c.ey, 5e-4) << c.dx << "," << c.dy << " half " << c.half;
  }
  double x = 5000, y = 4000;
  frame3d::turnEnd(x, y, 5000, 4000, 1000, 5);
  EXPECT_EQ(x, 5000);
  EXPECT_EQ(y, 4000);
}

TEST(TurningStep, StepsAddUpAndDoNotComeBackExactly) {
  double x = 6000, y = 4000;
  frame3d::turnEnd(x, y, 5000, 4000, 1000, 5);
  frame3d::turnEnd(x, y, 5000, 4000, 1000, 5);
  EXPECT_NEAR(x - 5000, 939.533, 1e-3);
  EXPECT_NEAR(y - 4000, 341.859, 1e-3);
  for (int i = 2; i < 36; ++i) frame3d::turnEnd(x, y, 5000, 4000, 1000, 5);
  EXPECT_NEAR(x, 5997.086, 1e-3);
  EXPECT_NEAR(y, 4007.530, 1e-3);
}

}  // namespace
}  // namespace kvt
