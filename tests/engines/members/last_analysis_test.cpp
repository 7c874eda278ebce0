// Reading the last analysis back for the member designs: statics along a member with the exact
// lever arms, the member tables and combinations of real runs, and the result sets refused.
#include "analysis/last_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "analysed_folders.h"
#include "analysis/result_set.h"
#include "analysis/run_end.h"
#include "design/core/members/member_run.h"

namespace kvt {
namespace {

using analysis::MemberLoading;

// Simply supported spans (no end moments) under each load the results carry: end reactions
// and the largest moment by hand.
TEST(MemberStaticsExact, SimpleSpansByHand) {
  struct Case {
    const char* what;
    MemberLoading r;
    double L, V1, V2, Mmax;
  };
  MemberLoading udl, point, atIp, atTp, q1, tri;
  udl.w = 10;                                 // wL/2, wL^2/8
  point.P[2] = 30, point.a[2] = 2;            // in a later slot, after empty ones
  atIp.P[0] = 12, atIp.a[0] = 0, atIp.w = 4;  // a load standing on the IP joint
  atTp.P[4] = 12, atTp.a[4] = 6, atTp.w = 4;  // on the TP joint, in the last slot
  atTp.P[1] = 6, atTp.a[1] = 3;               // listed after a load at mid-span
  q1.q1 = 12;                                 // q L / 3 and q L / 6; q L^2 / (9 sqrt 3)
  tri.wt = 10, tri.c = 2;                     // peak 10 at 2 m of 6 m: total 30 at (6 + 2) / 3
  const Case cases[] = {
      {"uniform", udl, 6, 30, 30, 45},
      {"point load at 2 m of 6 m", point, 6, 20, 10, 40},
      {"point load on the IP joint", atIp, 6, 24, 12, 18},
      {"point load on the TP joint", atTp, 6, 15, 27, 27},
      {"varying from IP", q1, 6, 24, 12, 12 * 36 / (9 * std::sqrt(3.0))},
      {"triangle, apex at 2 m", tri, 6, 30 - 30 * (6 + 2) / 3.0 / 6, 30 * (6 + 2) / 3.0 / 6, 0},
  };
  for (const Case& c : cases) {
    double mmax = 0;
    const analysis::EndShears e = analysis::walkMemberStations(
        c.r, c.L, false, [&](const analysis::Station& s) { mmax = std::max(mmax, s.M); });
    EXPECT_NEAR(e.V1, c.V1, 1e-9) << c.what;
    EXPECT_NEAR(e.V2, c.V2, 1e-9) << c.what;
    if (c.Mmax > 0) {
      EXPECT_NEAR(mmax, c.Mmax, 2e-3 * c.Mmax) << c.what;
    }
  }
  // The triangle's apex moment: V1 c - (peak c / 2) (c / 3), V1 = 30 - 30 (8 / 3) / 6.
  const auto at = analysis::valuesAtDistance(tri, 6, 2);
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->M, (30 - 30 * 8 / 3.0 / 6) * 2 - 10.0 * 2 / 2 * 2 / 3, 1e-9);
  EXPECT_NEAR(analysis::valuesAtDistance(atIp, 6, 3)->M, 24 * 3 - 12 * 3 - 4 * 9 / 2.0, 1e-9);
}

// The walk the designs read stands at i L / 300 and ends at L itself, for lengths whose steps of
// L / 300 added up pass L by a hair: a symmetric fixed beam of 7 m under 30.495 kN/m (20.33
// factored by 1.5) hogs w L^2 / 12 = 124.52 kN.m at both ends, not 122.04 at the last station
// short of the end.
TEST(MemberStaticsExact, TheWalkEndsAtTheFarEndForEveryLength) {
  for (double L : {1.2, 3.5, 7.0, 7.5, 6.0}) {
    SCOPED_TRACE(L);
    MemberLoading r;
    r.w = 30.495;
    r.M1 = -r.w * L * L / 12, r.M2 = r.w * L * L / 12;
    std::vector<analysis::Station> s;
    analysis::walkMemberStations(r, L, false,
                                 [&](const analysis::Station& st) { s.push_back(st); });
    ASSERT_EQ(s.size(), 301u);
    EXPECT_EQ(s.front().x, 0);
    EXPECT_EQ(s.back().x, L);
    EXPECT_EQ(s[150].x, L / 2);
    EXPECT_EQ(s[100].x, L * 100 / 300);
    EXPECT_NEAR(s.back().M, -r.w * L * L / 12, 1e-9);
    analysis::AnalysedMember m;
    m.length = L;
    m.cases.push_back({});
    m.cases[0].plane1 = r;
    const design::BendingEnvelope e = design::bendingEnvelope(m);
    EXPECT_NEAR(e.hogLeft.value, r.w * L * L / 12, 1e-9);
    EXPECT_NEAR(e.hogRight.value, r.w * L * L / 12, 1e-9);
    EXPECT_NEAR(e.sagging.value, r.w * L * L / 24, 1e-9);
  }
  EXPECT_NEAR(30.495 * 49 / 12, 124.52, 0.005);
}

// Three equal spans on four simple supports under w: the three-moment equation gives 0.1 w L^2
// over the inner supports, 0.08 w L^2 in the end spans and 0.025 w L^2 in the middle one, end
// shears 0.4 w L and 0.6 w L (end spans) and 0.5 w L (middle).
TEST(LastAnalysis, ThreeSpanBeamByHandAndItsCombinations) {
  host::TempDrive d;
  testing::threeSpanBeam(d, {"3", "2", "1.5", "0", "0.9", "0"});
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  EXPECT_EQ(a.kind, analysis::FrameKind::Plane);
  EXPECT_EQ(a.table, analysis::MemberTable::Rectangular);
  ASSERT_EQ(a.combinations, 2);
  ASSERT_EQ(a.members.size(), 3u);
  const double wl2 = 30 * 25, wl = 30 * 5;  // the first combination's 1.5 x 20 kN/m
  const design::BendingEnvelope end = design::bendingEnvelope(a.members[0]);
  const design::BendingEnvelope mid = design::bendingEnvelope(a.members[1]);
  EXPECT_NEAR(end.hogRight.value, 0.1 * wl2, 1e-3);
  EXPECT_EQ(end.hogRight.combination, 1);
  EXPECT_NEAR(end.hogLeft.value, 0, 1e-3);
  EXPECT_NEAR(end.sagging.value, 0.08 * wl2, 0.01);
  EXPECT_NEAR(mid.sagging.value, 0.025 * wl2, 0.01);
  EXPECT_NEAR(end.shearLeft.value, 0.4 * wl, 1e-3);
  EXPECT_NEAR(end.shearRight.value, 0.6 * wl, 1e-3);
  EXPECT_NEAR(mid.shearLeft.value, 0.5 * wl, 1e-3);
  // Each combination rebuilt from its own files: the second carries 0.9 / 1.5 of the first.
  const analysis::MemberForces& second = a.members[0].cases[1];
  EXPECT_NEAR(second.plane1.M2, 0.1 * 0.9 * 20 * 25, 1e-3);
  EXPECT_NEAR(second.plane1.w, 18, 1e-12);
  EXPECT_EQ(second.loadFactor, 0.9);
}

// The portal: the beam's loads balance its end shears, the columns' compressions balance the
// load on the beam, and the moment at midspan is wL^2/8 below the mean of the end moments.
TEST(LastAnalysis, PortalByStatics) {
  host::TempDrive d;
  testing::portal(d);
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  ASSERT_EQ(a.members.size(), 3u);
  const analysis::AnalysedMember &left = a.members[0], &beam = a.members[1], &right = a.members[2];
  EXPECT_TRUE(left.vertical());
  EXPECT_TRUE(beam.horizontal());
  EXPECT_DOUBLE_EQ(beam.width, 0.3);
  EXPECT_DOUBLE_EQ(beam.depth, 0.5);
  const auto& f = beam.cases[0];
  EXPECT_NEAR(-left.cases[0].axial - right.cases[0].axial, 30 * 6, 1e-6);
  double mid = 0;
  const analysis::EndShears e =
      analysis::walkMemberStations(f.plane1, 6, false, [&](const analysis::Station& s) {
        if (s.index == 151) mid = s.M;
      });
  EXPECT_NEAR(e.V1 + e.V2, 180, 1e-9);
  EXPECT_NEAR(mid, 30 * 36 / 8.0 + (f.plane1.M1 - f.plane1.M2) / 2, 1e-6);
}

// What the reader refuses, and the line that says what to run first: among them every change of
// the member table (or of the input prepared from it) since the run, on each property the
// analysis used, so that no member is designed for forces of another frame.
TEST(LastAnalysis, RefusesResultsItCannotTrust) {
  using Folder = void (*)(const host::TempDrive&);
  struct Case {
    const char* what;
    Folder analyse;
    Folder spoil;
    const char* says;
  };
  const Folder portal = [](const host::TempDrive& d) { testing::portal(d); };
  // A truss whose rafter (member 2) is a 100 x 75 x 8 angle, its long leg upright.
  const Folder truss = [](const host::TempDrive& d) { testing::truss(d, "8", "100,8,75"); };
  const Folder rafterTurned = [](const host::TempDrive& d) {
    d.write("C:\\KVT\\mnt2.cvl", testing::crlf({"90,8,90", "75,8,100", "90,8,90"}));
  };
  const Case cases[] = {
      {"no analysis yet", portal,
       [](const host::TempDrive& d) {
         d.write("C:\\KVT\\FRAMETYPE.CVL", "");
         std::filesystem::remove(d.real("C:\\KVT\\FRAMETYPE.CVL"));
       },
       "no analysis has been run"},
      {"a fresh drive's empty working files", [](const host::TempDrive&) {},
       [](const host::TempDrive& d) { testing::freshWorkingFiles(d); },
       "no analysis has been run: analyse the frame first"},
      {"a run that did not complete", portal,
       [](const host::TempDrive&) { analysis::RunMark("C:\\KVT\\", "FRAME2D"); },
       "did not complete (it was ended before it finished: its run mark FRAME2D.RUN holds no "
       "reason)"},
      {"a space run that stopped and said why",
       [](const host::TempDrive& d) { testing::spaceBeam(d); },
       [](const host::TempDrive&) {
         analysis::RunMark("C:\\KVT\\", "FRAME3D").fail("THE STRUCTURE IS UNSTABLE");
       },
       "did not complete (its run mark FRAME3D.RUN says \"THE STRUCTURE IS UNSTABLE\")"},
      {"the frame changed after the run", portal,
       [](const host::TempDrive& d) {
         testing::PlaneFrameFiles f = testing::portalFrame();
         f.tinput2[2] = "2,1,2,6,0,.3,.6";
         f.write(d);
       },
       "no longer matches"},
      {"a beam's width and depth swapped after the run (the same area)", portal,
       [](const host::TempDrive& d) {
         testing::PlaneFrameFiles f = testing::portalFrame();
         f.tinput2[2] = "2,1,2,6,0,.5,.3";
         f.write(d);
       },
       "member 2 is 500 x 300 mm (b x D) in TINPUT2.DAT: A = 0.15 m2, I = 0.001125 m4, where the "
       "last analysis used A = 0.15 m2, I = 0.003125 m4; the frame was changed after the run: "
       "run the analysis again"},
      {"the swapped beam's input prepared again, but not analysed", portal,
       [](const host::TempDrive& d) {
         testing::PlaneFrameFiles f = testing::portalFrame();
         f.tinput2[2] = "2,1,2,6,0,.5,.3";
         f.write(d);
         if (testing::runEngine(d, "PREP2DF.EXE") != 0) throw std::runtime_error("PREP2DF");
       },
       "INP.DOC (the analysis input) was prepared again after the last analysis"},
      {"a truss member's section turned and worked again after the run (the same area)", truss,
       [](const host::TempDrive& d) {
         d.write("C:\\KVT\\mnt2.cvl", testing::crlf({"90,8,90", "75,8,100", "90,8,90"}));
         if (testing::runEngine(d, "SECPROP.EXE") != 0) throw std::runtime_error("SECPROP");
       },
       "member 2 is a ANGLE (L) SECTION in MINERT.CVL"},
      {"a truss member's section given again but not worked", truss, rafterTurned,
       "member 2: the dimensions in mnt2.cvl give A = "},
      {"the truss's section dimensions gone", truss,
       [](const host::TempDrive& d) { std::filesystem::remove(d.real("C:\\KVT\\mnt.cvl")); },
       "the dimensions of the sections of the last analysis cannot be read: mnt.cvl is missing"},
      {"a space beam's width and depth swapped after the run",
       [](const host::TempDrive& d) { testing::spaceBeam(d); },
       [](const host::TempDrive& d) {
         d.write("C:\\KVT\\APM12.CVL", testing::crlf({"1", "1,2,1,4,0,0,.3,.2", "2,1,2,4,0,0,.3,.2",
                                                      "0,0,0,0,0,0,0,0", "-1,0,0,0,0,0,0,0"}));
       },
       "member 1 is 300 x 200 mm (b x D) in APM12.CVL"},
      {"results of a space frame claimed", portal,
       [](const host::TempDrive& d) { d.write("C:\\KVT\\FRAMETYPE.CVL", "2\r\n"); },
       "COL14.CVL is missing"},
      {"a failed run's empty results", portal,
       [](const host::TempDrive& d) { d.write("C:\\KVT\\ELE.DAT", "0,0,0,0\r\n0,0,0,0\r\n"); },
       "holds no member"},
      {"a member force of 1E+300 in ELE.DAT", portal,
       [](const host::TempDrive& d) {
         std::string ele = d.read("C:\\KVT\\ELE.DAT");
         ele.replace(ele.find(','), 1, ",1E+300,");
         d.write("C:\\KVT\\ELE.DAT", ele);
       },
       "ELE.DAT line 1: the value 1E+300 is outside -1000000000 to 1000000000, the range of a "
       "value of an analysis file"},
      // Member 1 is 4 m long, its point load at 4 m: a distance beyond it has no statics.
      {"a point load beyond its member in ELE1.DAT", portal,
       [](const host::TempDrive& d) {
         std::string ele1 = d.read("C:\\KVT\\ELE1.DAT");
         const std::size_t at = ele1.find("\r\n0,0,4,0\r\n");
         if (at == std::string::npos) throw std::runtime_error("ELE1.DAT");
         d.write("C:\\KVT\\ELE1.DAT", ele1.replace(at, 11, "\r\n0,0,5,0\r\n"));
       },
       "ELE1.DAT line 2: member 1: P1 (15 kN) is at 5 m from IP, beyond the member, which is 4 m "
       "long: give a distance from 0 to 4 m and run the analysis again"},
      // A factor of nothing makes the service forces, the analysed ones over it, beyond any.
      {"a load factor of 1E-310 in LOAD.FAC", portal,
       [](const host::TempDrive& d) {
         std::string fac = d.read("C:\\KVT\\LOAD.FAC");
         fac.replace(fac.find(',') + 1, fac.find('\r') - fac.find(',') - 1, "1E-310");
         d.write("C:\\KVT\\LOAD.FAC", fac);
       },
       "LOAD.FAC line 1: the load factor 1E-310 of member 1 is neither 0 (none applied) nor of a "
       "size from 0.1 to 10: run the analysis again with the factors of a load combination"},
      {"a joint at 2^31 m in the member table", portal,
       [](const host::TempDrive& d) {
         testing::PlaneFrameFiles f = testing::portalFrame();
         f.tinput2[2] = "2,1,2,2147483648,0,.3,.6";
         f.write(d);
       },
       "TINPUT2.DAT line 3: the value 2147483648 is outside"},
  };
  for (const Case& c : cases) {
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    c.analyse(d);
    c.spoil(d);
    try {
      analysis::readLastAnalysis();
      ADD_FAILURE() << c.what << ": read";
    } catch (const analysis::InputFault& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
}

// A single combination under load factor code 3 is analysed as one load case: it leaves no
// M1.CVL, and reads as the same run under code 1 does.
TEST(LastAnalysis, OneCombinationUnderCode3) {
  host::TempDrive d;
  testing::threeSpanBeam(d, {"3", "1", "1.5", "0"});
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  EXPECT_EQ(a.loadCode, 3);
  ASSERT_EQ(a.combinations, 1);
  const analysis::MemberForces& end = a.members[0].cases.at(0);
  EXPECT_NEAR(end.plane1.M2, 0.1 * 30 * 25, 1e-3);  // 0.1 w L^2 over the inner support
  EXPECT_DOUBLE_EQ(end.plane1.w, 30);
  EXPECT_EQ(end.loadFactor, 1.5);
  d.write("C:\\KVT\\bem.cvl", "415,20,600,3\r\n");
  ASSERT_EQ(testing::runEngine(d, "RECTBEAM.EXE"), 0);
  EXPECT_NE(d.read("C:\\KVT\\Desbm.DOC")
                .find("Load basis: one load case, load factor code 3 (one combination of the "
                      "factors given on the screen)"),
            std::string::npos);
}

// The spans of the beams, found from the joints the analysis numbered: members in line through a
// joint no support or other member meets make one span; a column's head, a support and a free end
// end it.
TEST(LastAnalysis, BeamSpansBetweenSupports) {
  using Folder = void (*)(const host::TempDrive&);
  using design::BeamEnd;
  struct Case {
    const char* what;
    Folder analyse;
    std::size_t member;  // index
    double length;
    const char* members;
    bool cantilever;
    BeamEnd ip, tp;
  };
  const Case cases[] = {
      {"two members between a pin and a roller",
       [](const host::TempDrive& d) { testing::twoMemberSpan(d); }, 1, 10, "members 1 and 2", false,
       BeamEnd::Joined, BeamEnd::Supported},
      {"a portal's beam between the column heads",
       [](const host::TempDrive& d) { testing::portal(d); }, 1, 6, "member 2", false,
       BeamEnd::Supported, BeamEnd::Supported},
      {"a continuous beam on simple supports",
       [](const host::TempDrive& d) { testing::threeSpanBeam(d, {"1"}); }, 1, 5, "member 2", false,
       BeamEnd::Supported, BeamEnd::Supported},
      {"a cantilever", [](const host::TempDrive& d) { testing::cantileverBeam(d); }, 0, 4.5,
       "member 1", true, BeamEnd::Supported, BeamEnd::Free},
      {"a cantilever beyond a column's head, in line with the beam",
       [](const host::TempDrive& d) {
         testing::PlaneFrameFiles f{
             {"3", "1,4,1,0,4,.3,.5", "2,1,2,6,0,.3,.5", "3,5,2,0,4,.3,.5", "4,2,3,2,0,.3,.5"},
             {"4,0,0,0", "5,0,0,0"},
             {"0,0", "1,20", "0,0", "0,0", "1,20"}};
         f.write(d);
         testing::analysePlane(d, "PREP2DF.EXE", {"1"});
       },
       3, 2, "member 4", true, BeamEnd::Supported, BeamEnd::Free},
      {"a stair's landing beside the flight", [](const host::TempDrive& d) { testing::stair(d); },
       1, 1.5, "member 2", false, BeamEnd::Supported, BeamEnd::Supported},
      {"a space beam of two members between fixed ends",
       [](const host::TempDrive& d) { testing::spaceBeam(d); }, 0, 8, "members 1 and 2", false,
       BeamEnd::Supported, BeamEnd::Joined},
  };
  for (const Case& c : cases) {
    host::TempDrive d;
    c.analyse(d);
    const analysis::LastAnalysis a = analysis::readLastAnalysis();
    const design::BeamRuns runs = design::beamRuns(a);
    ASSERT_TRUE(runs.placed.at(c.member)) << c.what;
    const design::BeamPlace& place = runs.place[c.member];
    const design::BeamRun& run = runs.runs.at(place.run);
    EXPECT_NEAR(run.length, c.length, 1e-9) << c.what;
    EXPECT_EQ(run.membersText(a), c.members) << c.what;
    EXPECT_EQ(run.cantilever, c.cantilever) << c.what;
    EXPECT_EQ(place.ip, c.ip) << c.what;
    EXPECT_EQ(place.tp, c.tp) << c.what;
  }
}

// A plane run that stops leaves its mark, so no design reads the half-old results.
TEST(LastAnalysis, AnUnstableRunLeavesItsMark) {
  host::TempDrive d;
  testing::PlaneFrameFiles f{
      {"2", "1,3,1,0,4,.3,.5", "2,1,2,6,0,.3,.5"}, {"3,7,0,0"}, {"1,10", "0,0"}};
  f.write(d);
  ASSERT_EQ(testing::runEngine(d, "PREP2DF.EXE"), 0);
  testing::writeParameters(d, {"1"});
  EXPECT_NE(testing::runEngine(d, "FRAME2D.EXE"), 0);
  EXPECT_TRUE(analysis::RunMark::present("C:\\KVT\\", "FRAME2D"));
}

}  // namespace
}  // namespace kvt
