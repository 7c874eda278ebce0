// The statics of one member as the viewer works them out again: the worked numbers of the
// station walk and of the values at a distance, with their truncated thirds and sixths.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame2d/diagrams/member_statics.h"

namespace kvt::frame2d {
namespace {

std::vector<Station> walk(const MemberResults& r, double L, bool beyondEnd,
                          EndShears* shears = nullptr) {
  std::vector<Station> s;
  EndShears e = WalkMemberStations(r, L, beyondEnd, [&s](const Station& st) { s.push_back(st); });
  if (shears) *shears = e;
  return s;
}

MemberResults udl(double w) {
  MemberResults r;
  r.w = w;
  return r;
}

TEST(MemberStatics, EndShearsUseTheTruncatedThirdsAndSixths) {
  struct Case {
    const char* what;
    MemberResults r;
    double L, V1, V2;
  };
  MemberResults q1, q2, tri3, tri6, moments;
  q1.q1 = 12;
  q2.q2 = 12;
  tri3.wt = 10, tri3.c = 3;
  tri6.wt = 10, tri6.c = 6;
  moments.M1 = 20, moments.M2 = 10;
  const Case cases[] = {{"uniform", udl(10), 6, 30, 30},
                        {"varying from IP", q1, 6, 23.976, 12.024},
                        {"varying to TP", q2, 6, 11.952, 24.048},
                        {"triangle at midspan", tri3, 6, 15, 15},
                        {"triangle at TP", tri6, 6, 10.02, 19.98},
                        {"end moments only", moments, 5, -6, 6}};
  for (const Case& c : cases) {
    EndShears e;
    walk(c.r, c.L, false, &e);
    EXPECT_NEAR(e.V1, c.V1, 1e-12) << c.what;
    EXPECT_NEAR(e.V2, c.V2, 1e-12) << c.what;
  }
}

TEST(MemberStatics, StationsComeByRepeatedAddition) {
  const auto sf = walk(udl(10), 6, false);
  ASSERT_EQ(sf.size(), 301u);
  EXPECT_EQ(sf[150].x, 3.000000000000002);
  EXPECT_NEAR(sf[150].V, 0, 1e-13);
  EXPECT_NEAR(sf[150].M, 45, 1e-13);
  EXPECT_NEAR(sf.back().x, 5.99999999999996, 1e-14);
  EXPECT_NEAR(sf.back().V, -30, 1e-12);
  EXPECT_NEAR(sf.back().M, 0, 1e-10);

  const auto bm = walk(udl(10), 6, true);
  ASSERT_EQ(bm.size(), 302u);
  EXPECT_NEAR(bm.back().x, 6.02, 1e-12);
  EXPECT_NEAR(bm.back().M, -0.6, 1e-2);
  EXPECT_EQ(walk(udl(10), 7, true).size(), 301u);

  // At 7.5 m the sums pass L by a hair at the last step: the drawing keeps its points and still
  // reaches the far end, with the end's shear.
  for (double L : {1.2, 3.5, 7.0, 7.5}) {
    const auto sf7 = walk(udl(4), L, false);
    ASSERT_EQ(sf7.size(), 301u) << L;
    EXPECT_EQ(sf7.back().x, L);
    EXPECT_EQ(sf7.back().index, 301);
    EXPECT_NEAR(sf7.back().V, -2 * L, 1e-12) << L;
  }
  const auto long_ = walk(udl(4), 7.5, false);
  EXPECT_EQ(long_[299].x, 7.475000000000039);
  EXPECT_NEAR(long_[299].V, -14.9, 1e-12);
}

TEST(MemberStatics, MomentsAlongTheMember) {
  MemberResults fixed = udl(10);
  fixed.M1 = -30, fixed.M2 = 30;
  const auto f = walk(fixed, 6, true);
  EXPECT_NEAR(f[0].M, -30, 1e-12);
  EXPECT_NEAR(f[150].M, 15, 1e-12);
  EXPECT_NEAR(f[300].M, -30, 1e-9);

  MemberResults tri;
  tri.wt = 10, tri.c = 3;
  const auto t = walk(tri, 6, false);
  EXPECT_NEAR(t[150].M, 30.0015, 1e-9);  // 0.6666 and 0.3333 on the falling side
  EXPECT_NEAR(t.back().M, 0.0045, 1e-9);
  EXPECT_NEAR(t[100].M, 25.56, 1e-9);    // x = 2 with 0.333 for a third

  MemberResults ends;
  ends.M1 = 20, ends.M2 = 10;
  const auto e = walk(ends, 5, false);
  for (const Station& s : e) EXPECT_NEAR(s.V, -6, 1e-12);
  EXPECT_NEAR(e.front().M, 20, 1e-12);
  EXPECT_NEAR(e.back().M, -10, 1e-9);
}

TEST(MemberStatics, PointLoadsAreTakenOffPastTheirPlace) {
  MemberResults at2;
  at2.P[0] = 20, at2.a[0] = 2;
  const auto s = walk(at2, 6, false);
  EXPECT_NEAR(s[99].V, 13.333333333333334, 1e-12);  // x = 1.98
  EXPECT_NEAR(s[100].V, -6.666666666666666, 1e-12);  // x just past 2
  EXPECT_NEAR(s[100].M, 26.666666666666668, 1e-9);

  MemberResults at0;
  at0.P[0] = 5, at0.a[0] = 0;
  EndShears e;
  const auto z = walk(at0, 6, false, &e);
  EXPECT_NEAR(e.V1, 5, 1e-12);
  EXPECT_NEAR(e.V2, 0, 1e-12);
  EXPECT_NEAR(z[0].V, 0, 1e-12);  // the load at the station counts as passed
  EXPECT_NEAR(z[1].V, 0, 1e-12);  // and stays so: it stands on the IP joint
  EXPECT_NEAR(z.back().M, 0, 1e-9);

  MemberResults atEnd;
  atEnd.P[0] = 20, atEnd.a[0] = 6;
  const auto t = walk(atEnd, 6, false);
  for (std::size_t i = 0; i + 1 < t.size(); ++i) EXPECT_NEAR(t[i].V, 0, 1e-12);
  EXPECT_NEAR(t.back().V, 20, 1e-12);  // the terminal reaction shows at the last station
}

// Point loads in any slot order, at 0 and at L included, each taken at its own distance: the
// diagrams and the values at a distance against the statics of a simply supported member (no
// lever-arm constant enters). A slot is empty when its load is 0, whatever its distance.
TEST(MemberStatics, PointLoadsCountAtTheirOwnDistanceInAnyOrder) {
  struct Load {
    int slot;
    double P, a;
  };
  struct Case {
    const char* what;
    std::vector<Load> loads;
    double x, M, V;  // a hand value at x
  };
  const double L = 4;
  const Case cases[] = {
      // RA = (10 x 1 + 20 x 3) / 4 = 17.5; M(2) = 35 - 20 = 15 (slot order gave 35).
      {"later load first", {{0, 10, 3}, {1, 20, 1}}, 2, 15, -2.5},
      // RA = (10 x 4 + 20 x 2) / 4 = 20; M(3) = 60 - 30 - 20 = 10 (slot order gave 60).
      {"a load at 0 before another", {{0, 10, 0}, {1, 20, 2}}, 3, 10, -10},
      // RA = (30 + 20) / 4 = 12.5; M(3.5) = 43.75 - 25 - 10 = 8.75.
      {"an empty slot between", {{0, 10, 1}, {1, 0, 0}, {2, 20, 3}}, 3.5, 8.75, -17.5},
      // RA = (5 x 3 + 7 x 1) / 4 = 5.5 with 9 on TP; M(2) = 11 - 5 = 6.
      {"a load at L listed first", {{0, 9, 4}, {3, 7, 3}, {4, 5, 1}}, 2, 6, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemberResults r;
    for (const Load& l : c.loads) r.P[l.slot] = l.P, r.a[l.slot] = l.a;
    double RA = 0;
    for (const Load& l : c.loads) RA += l.P * (L - l.a) / L;
    const auto statics = [&](double x, bool shearPast) {
      double M = RA * x, V = RA;
      for (const Load& l : c.loads) {
        if (l.a < x) M -= l.P * (x - l.a);
        if (l.a < x || (shearPast && l.a == x)) V -= l.P;
      }
      return std::pair{M, V};
    };
    const auto at = ValuesAtDistance(r, L, c.x);
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->M, c.M, 1e-9);
    EXPECT_NEAR(at->V, c.V, 1e-9);
    EXPECT_NEAR(statics(c.x, true).first, c.M, 1e-12);  // the table's hand values
    for (const Station& s : walk(r, L, true)) {
      if (s.x > L) continue;
      EXPECT_NEAR(s.M, statics(s.x, true).first, 1e-9) << s.x;
      // The last three-hundredth before a load on TP shows the terminal reaction (below).
      if (s.x <= L - L / 300) {
        EXPECT_NEAR(s.V, statics(s.x, true).second, 1e-9) << s.x;
      }
    }
  }
}

TEST(MemberStatics, ATrianglePeakingAtTheEndEndsTheWalkBeyondIt) {
  MemberResults tri;
  tri.wt = 10, tri.c = 6;
  const auto s = walk(tri, 6, true);  // the moment walk reaches past L
  ASSERT_EQ(s.size(), 302u);
  EXPECT_TRUE(std::isfinite(s.back().M));
}

TEST(MemberStatics, AMemberWithoutLengthHasNoStations) {
  EXPECT_ANY_THROW(walk(udl(10), 0, false));
}

TEST(MemberStatics, ValuesAtADistance) {
  MemberResults fixed = udl(10);
  fixed.M1 = -30, fixed.M2 = 30;
  auto mid = ValuesAtDistance(fixed, 6, 3);
  ASSERT_TRUE(mid);
  EXPECT_NEAR(mid->M, 15, 1e-12);
  EXPECT_EQ(mid->V, 0);
  auto end = ValuesAtDistance(fixed, 6, 6);  // M = -M2, V = -RB
  EXPECT_NEAR(end->M, -30, 1e-9);
  EXPECT_NEAR(end->V, -30, 1e-9);
  EXPECT_FALSE(ValuesAtDistance(fixed, 6, 6.01));

  MemberResults at2;
  at2.P[0] = 20, at2.a[0] = 2;
  EXPECT_NEAR(ValuesAtDistance(at2, 6, 2)->V, -6.666666666666666, 1e-12);  // just past the load
  EXPECT_NEAR(ValuesAtDistance(at2, 6, 2)->M, 26.666666666666668, 1e-9);

  MemberResults q1;
  q1.q1 = 12;
  EXPECT_NEAR(ValuesAtDistance(q1, 6, 0)->V, 23.976, 1e-12);
}

TEST(MemberStatics, SmallValuesGoToTheMiddleOfTheirTenth) {
  const double cases[][2] = {{0.05, 0},    {0.12, 0.15}, {0.1, 0.1},   {-0.34, -0.35},
                             {1.04, 1.04}, {0.95, 0.95}, {0.99, 0.95}, {-0.09, 0},
                             {-0.2, -0.2}, {-1, -1},     {0.5, 0.5},   {0.51, 0.55}};
  for (const auto& c : cases) EXPECT_EQ(SnapSmallValue(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace kvt::frame2d
