// The Intz tank (ELEVTANK) against hand values: the volumes of the cylinder, the cone's frustum
// and the bottom dome's cap; the membrane forces of the domes, the wall and the cone; the ring
// thrusts; the classical proportions with the thrusts balanced at the bottom ring; bad folders.
#include "design/core/intz/intz_tank.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "host/temp_drive.h"
#include "report_lines.h"

namespace kvt::design::intz {
namespace {

using analysis::RunEnd;
using testing::crlf;
using testing::hasLine;

std::vector<std::string> reportLines(const host::TempDrive& d) {
  return testing::reportLines(d, "INTZ.DOC");
}
using std::numbers::pi;

// 450 000 litres of water, M30 / Fe 415, 1.5 kN/m2 on the top dome, a gallery 1 m wide with
// 3 kN/m2, the cone at 45 degrees, a shaft 15 m high, zone III, SBC 200 kN/m2.
const std::string kIntz1 = crlf({"450000,10,415,30", "1.5", "1,3", "45", "15", "3", "200"});
// D 10 m, top dome rise 1.5 m, wall 5 m, bottom dome rise 1.2 m, R0 3.5 m; medium soil, 5 %.
const std::string kGiven = crlf({"10", "1.5", "5", "1.2", "3.5", "2", "1"});

IntzInput givenInput() {
  IntzInput in;
  in.capacity = 450000, in.density = 10, in.fy = 415, in.fck = 30, in.topLive = 1.5;
  in.galleryWidth = 1, in.galleryLive = 3, in.coneAngle = 45, in.shaftHeight = 15, in.zone = 3;
  in.sbc = 200, in.soil = 2, in.damping = 1;
  return in;
}

Geometry givenGeometry() {
  Geometry g;
  g.R = 5, g.H = 5, g.h1 = 1.5, g.R0 = 3.5, g.h2 = 1.2, g.theta = pi / 4, g.h0 = 1.5;
  return g;
}

TEST(IntzTank, VolumesOfTheContainer) {
  const Geometry g = givenGeometry();
  EXPECT_NEAR(cylinderVolume(g), pi * 25 * 5, 1e-9);                   // 392.70
  EXPECT_NEAR(frustumVolume(g), pi * 1.5 * (25 + 17.5 + 12.25) / 3, 1e-9);  // 86.00
  EXPECT_NEAR(capVolume(3.5, 1.2), pi * 1.2 * (3 * 12.25 + 1.44) / 6, 1e-9);  // 24.00
  EXPECT_NEAR(storedVolume(g), 454.70, 0.01);
  // A hemisphere's cap is half a sphere.
  EXPECT_NEAR(capVolume(2, 2), 2 * pi * 8 / 3, 1e-9);
}

TEST(IntzTank, MembraneForcesAndRingThrustsByHand) {
  const IntzForces f = analyseTank(givenInput(), givenGeometry());
  // Top dome: r1 = (25 + 2.25) / 3 = 9.0833 m, sin(phi) = 0.55046, cos(phi) = 0.83486;
  // q = 0.1 x 25 + 1.5 = 4 kN/m2.
  EXPECT_NEAR(f.topSphere, 9.08333, 1e-4);
  EXPECT_NEAR(f.topCrown, 18.1667, 1e-3);
  EXPECT_NEAR(f.topEdgeMeridian, 4 * 9.08333 / 1.83486, 1e-3);  // 19.802
  EXPECT_NEAR(f.topEdgeHoop, 36.3333 * (0.83486 - 1 / 1.83486), 1e-3);  // 10.53, compression
  EXPECT_NEAR(f.topRingTension, 19.802 * 0.83486 * 5, 0.01);     // 82.66 kN
  // Wall: gamma H R = 10 x 5 x 5.
  EXPECT_NEAR(f.wallHoop, 250, 1e-9);
  // Middle ring: the cone's thrust V cot 45 and the pressure 10 x 5 on its 0.6 m face, x R.
  EXPECT_NEAR(f.middleRingTension, (f.coneTopLoad + 10 * 5 * 0.6) * 5, 1e-6);
  // Cone: the meridian carries what is at its top; at its foot also the liquid over it,
  // pi (25 - 12.25) 5 + the wedge 2 pi (5 x 12.75 / 2 - (125 - 42.875) / 3) = 228.55 m3,
  // and its own weight 25 t pi (5 + 3.5) x 1.5 / cos 45.
  const double s45 = std::sin(pi / 4);
  EXPECT_NEAR(f.coneTopMeridian * s45, f.coneTopLoad, 1e-9);
  const double cone = 25 * f.thick.cone / 1000 * pi * 8.5 * 1.5 / s45;
  EXPECT_NEAR(f.coneBottomMeridian * 2 * pi * 3.5 * s45,
              f.coneTopLoad * 2 * pi * 5 + 10 * 228.55 + cone, 0.1);
  // Hoop: (p + g cos 45) r / sin 45, p = 50 kN/m2 at the top and 65 at the foot.
  const double g = 25 * f.thick.cone / 1000 * s45;
  EXPECT_NEAR(f.coneTopHoop, (50 + g) * 5 / s45, 1e-6);
  EXPECT_NEAR(f.coneBottomHoop, (65 + g) * 3.5 / s45, 1e-6);
  // Bottom dome, 200 mm: r2 = (12.25 + 1.44) / 2.4 = 5.7042 m, sin(phi) = 0.61359;
  // W = 10 (pi 12.25 x 6.5 - 24.00) + 5 x 2 pi 5.7042 x 1.2 = 2261.5 + 215.0 kN.
  EXPECT_EQ(f.thick.bottomDome, 200);
  EXPECT_NEAR(f.bottomSphere, 5.70417, 1e-4);
  EXPECT_NEAR(f.bottomLoadTotal, 2476.6, 0.2);
  EXPECT_NEAR(f.bottomEdgeMeridian, 2476.6 / (2 * pi * 3.5 * 0.61359), 0.05);  // 183.5
  EXPECT_NEAR(f.domeThrust, f.bottomEdgeMeridian * 0.78962, 0.01);            // 144.9
  EXPECT_NEAR(f.coneThrust, f.coneBottomMeridian * s45, 1e-9);
  EXPECT_NEAR(f.bottomRingTension, (f.domeThrust - f.coneThrust) * 3.5, 1e-9);
  // All of it stands on the shaft: the liquid is 10 x 454.70 kN.
  EXPECT_NEAR(f.liquidWeight, 4547.0, 0.1);
  EXPECT_GT(f.containerWeight, f.liquidWeight);
}

TEST(IntzTank, ClassicalProportionsHoldTheCapacityWithTheThrustsBalanced) {
  for (double capacity : {300000.0, 1000000.0}) {
    SCOPED_TRACE(capacity);
    IntzInput in = givenInput();
    in.capacity = capacity;
    const Geometry g = proportion(in);
    EXPECT_NEAR(storedVolume(g), capacity / 1000, 0.001 * capacity / 1000);
    EXPECT_NEAR(g.R0, 0.625 * g.R, 1e-9);
    EXPECT_NEAR(g.H, g.R, 1e-9);        // H = D / 2
    EXPECT_NEAR(g.h1, g.R / 4, 1e-9);   // h1 = D / 8
    EXPECT_NEAR(g.h0, g.R - g.R0, 1e-9);  // 45 degrees
    const IntzForces f = analyseTank(in, g);
    EXPECT_NEAR(f.domeThrust, f.coneThrust, 0.001 * f.coneThrust);
    EXPECT_NEAR(f.bottomRingTension, 0, 0.002 * f.coneThrust * g.R0);
  }
}

TEST(IntzTank, ReportsGivenAndProportionedTanks) {
  struct Case {
    std::string choice, intz3;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"1\r\n", kGiven,
       {"The container's dimensions are given (INTZ2.CVL = 1).",
        "Stored volume = cylinder + frustum - cap = 454.70 m3",
        "stored volume against the capacity: 454.70 m3 >= 450.00 m3  PASS",
        "Hoop tension at the foot gamma H R = 250.00 kN/m",
        "Meridional = hoop force at the crown q r1 / 2 = 18.17 kN/m",
        "Seismic: single-mass model", "wind on the container and the shaft: not checked"}},
      {"0\r\n", crlf({"2", "1"}),
       {"The container is proportioned by the program (INTZ2.CVL = 0).",
        "rules of practice and not of a code", "Stored volume = cylinder + frustum - cap = 450.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    host::TempDrive d;
    d.write("C:\\KVT\\intz1.cvl", kIntz1);
    d.write("C:\\KVT\\INTZ2.CVL", c.choice);
    d.write("C:\\KVT\\INTZ3.CVL", c.intz3);
    const RunEnd end = runIntzTank();
    ASSERT_EQ(end.status, RunEnd::Completed) << end.message;
    const std::vector<std::string> lines = reportLines(d);
    for (const std::string& l : c.lines) EXPECT_TRUE(hasLine(lines, l)) << l;
  }
}

// Two proportioned tanks of the same materials (M30 / Fe 415, 1.5 kN/m2 on the top dome, a
// gallery 1 m wide with 3 kN/m2, the cone at 45 degrees, SBC 200 kN/m2, medium soil): 1 000 m3
// on a 15 m shaft in zone III, and 2 000 m3 in M25 on a 25 m shaft in zone V, whose raft once
// had "32 mm dia @ 45 mm" (13 mm between bars) in a report that read "All 13 checks PASS".
const std::string kIntz1000 =
    crlf({"1000000,10,415,30", "1.5", "1,3", "45", "15", "3", "200"});
const std::string kIntz2000 =
    crlf({"2000000,10,415,25", "1.5", "1,3", "45", "25", "5", "200"});

std::vector<std::string> proportioned(const host::TempDrive& d, const std::string& intz1) {
  d.write("C:\\KVT\\intz1.cvl", intz1);
  d.write("C:\\KVT\\INTZ2.CVL", "0\r\n");
  d.write("C:\\KVT\\INTZ3.CVL", crlf({"2", "1"}));
  const RunEnd end = runIntzTank();
  EXPECT_EQ(end.status, RunEnd::Completed) << end.message;
  return reportLines(d);
}

// Every bar arrangement of the tank (domes, rings, wall, cone, gallery, shaft, raft) is followed
// by the check of its clear gap with its clause; the raft's bars go into two layers vertically
// in line when one layer cannot keep the gap: the 2 000 m3 raft's 23869 mm2/m in two layers of
// 32 mm at 1000 x 804.2 / 11935 = 67 -> 65 mm, 33 mm clear, d = 4040 - 75 - 32 - 32 = 3901 mm
// to the centroid of the mesh's inner way, its two layers crossing on the outer way's (each way
// carries the moment alike). The middle ring's 11947 mm2 are 39 - 20 mm round its 1800 x 600 mm section: the
// bars' centres go round 2 (1800 + 600 - 4 x 38 - 40) = 4416 mm, 113 mm apart, 93 mm clear.
TEST(IntzTank, EveryBarArrangementKeepsTheClearGapWithItsClause) {
  struct Case {
    const char* what;
    std::string intz1;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"1 000 m3", kIntz1000,
       {"Bottom steel 3411 mm2/m, at least 0.12 % (IS 456 26.5.2.1) 2340 mm2/m: 25 mm dia @ "
        "140 mm c/c (3506 mm2/m) each way",
        "clear gap between 25 mm bars, at least max(bar, 20 mm aggregate + 5) (the tightest, @ "
        "140 mm): 115 mm >= 25 mm  PASS"}},
      {"2 000 m3", kIntz2000,
       {"Bottom face effective depth d, to the inner way of its mesh (D - cover to the outer way "
        "- bar - the layers' shift = 4040 - 75 - 32 - 32.0) = 3901 mm",
        "raised to 23869 mm2/m so that tau c carries the shear below: 32 mm dia @ 65 mm c/c in 2 "
        "layers (24746 mm2/m) each way",
        "(the tightest, @ 65 mm): 33 mm >= 32 mm  PASS",
        "Section 1800 x 600 mm, hoop steel 11947 mm2: 39 - 20 mm dia round the section (12252 "
        "mm2)",
        "Cl. IS 456 26.3.2  clear gap between 20 mm bars, at least max(bar, 20 mm aggregate + 5) "
        "round the section: 93 mm >= 25 mm  PASS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    const std::vector<std::string> r = proportioned(d, c.intz1);
    for (const std::string& l : c.lines) EXPECT_TRUE(hasLine(r, l)) << l;
    int arrangements = 0;
    for (std::size_t i = 0; i + 1 < r.size(); ++i) {
      if (r[i].find(" mm dia ") == std::string::npos) continue;
      ++arrangements;
      EXPECT_NE(r[i + 1].find("Cl. IS 456 26.3.2  clear gap between"), std::string::npos)
          << r[i] << " / " << r[i + 1];
      EXPECT_EQ(r[i].find("FAILS"), std::string::npos) << r[i];
    }
    // dome, 3 rings, wall 2, gallery 2, cone, dome, shaft 2, raft 2
    EXPECT_EQ(arrangements, 14);
  }
}

// The empty tank under earthquake: no liquid and no live load leave the shaft and the raft less
// axial load. 2 000 m3: 31109.7 kN full less 20000.0 of water, 1.5 x 2 pi 17.075 x 2.009 =
// 323.3 kN on the top dome and 3 x 1 x 2 pi (8.036 + 0.45 + 0.5) = 169.4 kN on the gallery
// leave 10617.3 kN; W = 10617.3 + 11985.0 / 3, VB = 0.375 x 14612.3 = 5479.6 kN. Under the
// direct stress a and the bending stress b the thin tube's tension begins at theta0 =
// acos(-a / b); tension over compression (b sin theta0 - a (pi - theta0)) / (a theta0 +
// b sin theta0): full a 2.247, b 7.945, theta0 1.8574: 4.735 / 11.794 = 0.401 > 0.25, empty
// 1.179 and 3.217: 0.300; the 1 000 m3 tank's 3.173 and 4.687 (net -1.514 N/mm2) give 0.076.
// The interaction check is B-4.1 (a), with the 33 % increase of B-2.3.
TEST(IntzTank, TheEmptyTankIsCheckedUnderEarthquakeToo) {
  {
    host::TempDrive d;
    const std::vector<std::string> r = proportioned(d, kIntz2000);
    for (const char* l :
         {"Weight on the shaft = 31109.7 kN", "Weight on the shaft = 10617.3 kN",
          "Seismic weight W = 14612.3 kN", "Base shear VB = Ah W = 5479.6 kN",
          "Cl. IS 456 B-4.1 (a)  direct / (4/3 sigma cc) + bending / (4/3 sigma cbc), the 33 1/3 % "
          "increase of B-2.3 with the earthquake (tank empty): 0.431 <= 1.000  PASS",
          "resultant tension against 25 % of the resultant compression, uniaxial (tank full): "
          "0.401 <= 0.250  FAILS",
          "uniaxial (tank empty): 0.300 <= 0.250  FAILS",
          "design it as a cracked section (IS 456 B-4.2)",
          "Cl. IS 456 B-4.2  the stresses of the shaft as a cracked section: not checked",
          "least pressure with the earthquake (no uplift), tank empty: 81.29 kN/m2 >= 0.00 kN/m2  "
          "PASS",
          "2 of 39 checks FAIL"})
      EXPECT_TRUE(hasLine(r, l)) << l;
    EXPECT_FALSE(hasLine(r, "Cl. B-2.3"));
  }
  host::TempDrive d;
  const std::vector<std::string> r = proportioned(d, kIntz1000);
  for (const char* l : {"Extreme fibre P / A - M / Z (tank full) = -1.514 N/mm2",
                        "uniaxial (tank full): 0.076 <= 0.250  PASS",
                        "Extreme fibre P / A - M / Z (tank empty) = -0.254 N/mm2",
                        "least pressure with the earthquake (no uplift), tank empty:",
                        "39 checks PASS; 5 are not checked"})
    EXPECT_TRUE(hasLine(r, l)) << l;
  EXPECT_FALSE(hasLine(r, "cracked section: not checked"));
}

// The raft is an axisymmetric plate on the shaft's ring, not a straight cantilever, and its shear
// and punching are checked. 1 000 m3 on a 20 m shaft in zone III: a raft 19.40 m across and
// 1400 mm thick, designed for p a^2 / 2 = 2273 kN.m/m, once read "All 30 checks PASS" with
// "shear and punching of the raft" left under "Not checked here"; at d = 1325 mm from the
// shaft's face (r = 5.514 m) it shears q (a^2 - r^2) / (2 r) = 864 kN/m, 0.652 N/mm2 against
// 1.33 x 0.343 = 0.458 for pt 0.64 % (IS 456 Table 23, M30): it fails. The design now thickens
// the raft until it passes, 2230 mm (and so 17.80 m across is clear of uplift):
//   q = 247.15 - 25 x 2.23 = 191.40 kN/m2 (the tank full with the earthquake governs: 191.40 /
//   1.33 = 143.6 > 68.09 without it); plate on a pinned ring at 4.188 m, b = 8.90 m, nu 0.2:
//   Mr = 2248.2, Mt = 1912.5 at the ring, 1576.8 at the centre (Timoshenko's closed forms, q as
//   printed); each way of the bottom mesh carries Mr alike, so d is the inner way's, a 25 mm bar
//   within the outer: d = 2230 - 75 - 25 = 2130 mm; As = 2248.27e6 / (306.7 x 0.9038 x 2130) =
//   3808 mm2/m; r = 4.188 + 2.130 = 6.318 m: V = 191.40 (79.21 - 39.92) / 12.636 = 595.2 kN/m,
//   tau v = 0.279 N/mm2; pt = 3927 / 2130 000 = 0.184 %, tau c = 1.333 x (0.20 + 0.03 x 0.034 /
//   0.10) = 0.280; punching at r = 5.253 m: 191.40 (79.21 - 27.59) / (10.506 x 2130) = 0.441 <=
//   1.333 x 0.16 sqrt(30) = 1.168 N/mm2. What stays unmade is counted apart.
TEST(IntzTank, TheRaftIsAPlateOnTheShaftsRingCheckedForShearAndPunching) {
  host::TempDrive d;
  const std::vector<std::string> r =
      proportioned(d, crlf({"1000000,10,415,30", "1.5", "1,3", "45", "20", "3", "200"}));
  for (const char* l :
       {"Diameter = 17.80 m", "Thickness = 2230 mm",
        "tank full, with the earthquake, at 4/3 x the permissible stresses (IS 456 B-2.3) = "
        "191.40 kN/m2",
        "tank full, no earthquake, at the permissible stresses = 68.09 kN/m2",
        "on a line support round the shaft's outer face, r = 4.188 m, its edge free; the shaft is "
        "taken to give it no rotational restraint",
        "Radial moment at the ring Mr, bottom in tension = 2248.27 kN.m/m",
        "Tangential moment at the ring Mt, bottom in tension = 1912.58 kN.m/m",
        "Moment at the centre Mr = Mt, bottom in tension = 1576.90 kN.m/m",
        "Bottom face effective depth d, to the inner way of its mesh (D - cover to the outer way "
        "- bar = 2230 - 75 - 25) = 2130 mm",
        "Bottom steel 3808 mm2/m, at least 0.12 % (IS 456 26.5.2.1) 2676 mm2/m: 25 mm dia @ 125 "
        "mm c/c (3927 mm2/m) each way",
        "One-way shear at d from the shaft's outer face, r = 6.318 m: V = q (b^2 - r^2) / (2 r) = "
        "595.20 kN/m, tau v = V / d = 0.279 N/mm2",
        "Cl. IS 456 B-5.2.1.1  tau v <= k tau c (Table 23, pt = 0.18 % of the bottom bars placed; "
        "k = 1, the raft 300 mm or more thick) x 4/3 (B-2.3), outside the shaft: 0.279 N/mm2 <= "
        "0.280 N/mm2  PASS",
        "inside the shaft: 0.083 N/mm2 <= 0.280 N/mm2  PASS",
        "Cl. IS 456 31.6.3.1  punching at r = 5.253 m, outside the shaft: tau v <= ks tau c x 4/3 "
        "(B-2.3): 0.441 N/mm2 <= 1.168 N/mm2  PASS",
        "Cl. IS 875 (Part 3)  wind on the container and the shaft: not checked",
        "39 checks PASS; 5 are not checked (marked \"not checked\" above) and must be made before "
        "the design is complete."})
    EXPECT_TRUE(hasLine(r, l)) << l;
  EXPECT_FALSE(hasLine(r, "All "));
  // The stresses are raised by 33 1/3 % and the rows say so: a limit computed with 4/3 and
  // printed as 1.33 would pass what the printed factor fails.
  for (const std::string& l : r) {
    EXPECT_EQ(l.find("1.33 x"), std::string::npos) << l;
    EXPECT_EQ(l.find("x 1.33"), std::string::npos) << l;
    EXPECT_EQ(l.find("(1.33 sigma"), std::string::npos) << l;
  }
  EXPECT_TRUE(hasLine(r, "direct / (4/3 sigma cc) + bending / (4/3 sigma cbc), the 33 1/3 % "
                         "increase of B-2.3 with the earthquake (tank full)"));
  EXPECT_FALSE(hasLine(r, "shear and punching of the raft"));
  EXPECT_FALSE(hasLine(r, "p a^2 / 2"));
}

// The gallery widens outward from its root: as an annulus built in at the wall's outer face
// (r = 6.631 m for the 1 000 m3 tank, 1 m wide, q = 25 x 0.1 + 3 = 5.5 kN/m2) its root carries
// 1.085 x q l^2 / 2 = 2.98 kN.m/m radially and nu times that, 0.60, round it; the straight
// cantilever's 2.75 fell short.
TEST(IntzTank, TheGalleryIsAnAnnulusBuiltInAtItsRoot) {
  host::TempDrive d;
  const std::vector<std::string> r = proportioned(d, kIntz1000);
  for (const char* l : {"Radial moment at the root, top in tension = 2.98 kN.m/m",
                        "Tangential moment at the root, top in tension = 0.60 kN.m/m",
                        "Radial top steel 205 mm2/m: 8 mm dia @ 245 mm c/c (205 mm2/m)",
                        "Hoop top steel 46 mm2/m, under the radial bars: 8 mm dia @ 300 mm c/c"})
    EXPECT_TRUE(hasLine(r, l)) << l;
  EXPECT_FALSE(hasLine(r, "Cantilever moment = 2.75"));
}

// A search that passes nowhere says that it reached its limit, that the part fails and what
// else to change: a wide flat bottom dome (D 30 m, R0 14 m, rise 0.3 m) needs more than 600 mm,
// the shaft more than 1000 mm, the raft more than 60 m across and 5000 mm thick; its bars, even
// in two layers of 32 mm at 35 mm, keep 3 mm between them.
TEST(IntzTank, SearchesThatPassNowhereSaySo) {
  host::TempDrive d;
  d.write("C:\\KVT\\intz1.cvl", crlf({"450000,10,415,25", "1.5", "1,3", "45", "15", "3", "200"}));
  d.write("C:\\KVT\\INTZ2.CVL", "1\r\n");
  d.write("C:\\KVT\\INTZ3.CVL", crlf({"30", "1.5", "15", "0.3", "14", "2", "1"}));
  ASSERT_EQ(runIntzTank().status, RunEnd::Completed);
  const std::vector<std::string> r = reportLines(d);
  for (const char* l :
       {"no thickness from 200 mm to 600 mm (25 mm steps) keeps the dome's compression within "
        "sigma cc: the search reached its limit and the dome FAILS below",
        "largest compressive stress: 48.060 N/mm2 <= 6.000 N/mm2  FAILS",
        "no shaft thickness from 200 mm to 1000 mm (25 mm steps) passes IS 456 B-4.1 (a) full and "
        "empty and the direct stress without the earthquake: the search reached its limit",
        "direct stress P / A without the earthquake (tank full) against sigma cc: 9.096 N/mm2 <= "
        "6.000 N/mm2  FAILS",
        "Shaft thickness = 1000 mm", "(tank full): 1.531 <= 1.000  FAILS",
        "no raft up to 60.0 m across keeps the pressures within the SBC and clear of uplift, full "
        "and empty: the search reached its limit and the raft FAILS below; what else to change: "
        "piles",
        "Diameter = 60.00 m",
        "no thickness up to 5000 mm passes the raft's depth, bars, shear and punching below: the "
        "search reached its limit and the raft FAILS below",
        "Thickness = 5000 mm",
        "32 mm dia @ 35 mm c/c in 2 layers (45957 mm2/m) - clear gap 3 mm < 32 mm: FAILS",
        "12 of 37 checks FAIL"})
    EXPECT_TRUE(hasLine(r, l)) << l;
}

// Where even two layers of the largest bar would stand closer than a bar's width, no bar fits:
// the 5000 mm raft of a 40 m bottom dome on a 15 m ring needs 64115 mm2/m in its bottom face (on
// d = 5000 - 75 - 12, the inner way of the smallest bars, where it is first worked), 32 mm bars
// at 1000 x 804.2 / 32058 = 25 mm in each of two layers, which overlap by 7 mm (the
// report once printed them "- clear gap -12 mm" with the shear steel raised on them). It says no
// bar fits, with no layout and no negative clear gap, and leaves the shear that those bars would
// carry not checked.
TEST(IntzTank, BarsThatWouldOverlapAreNoBarsThatFit) {
  host::TempDrive d;
  d.write("C:\\KVT\\intz1.cvl", crlf({"450000,10,415,25", "1.5", "1,3", "45", "15", "3", "200"}));
  d.write("C:\\KVT\\INTZ2.CVL", "1\r\n");
  d.write("C:\\KVT\\INTZ3.CVL", crlf({"40", "1.5", "15", "0.3", "15", "2", "1"}));
  ASSERT_EQ(runIntzTank().status, RunEnd::Completed);
  const std::vector<std::string> r = reportLines(d);
  for (const std::string& l : r) {
    EXPECT_EQ(l.find("clear gap -"), l.npos) << l;
    EXPECT_EQ(l.find("): -"), l.npos) << l;
  }
  EXPECT_TRUE(hasLine(r, "Bottom steel: no bar size up to 32 mm fits 64115 mm2/m: even in two "
                         "layers 32 mm bars at 25 mm c/c would overlap each way  FAILS"));
  EXPECT_TRUE(hasLine(r, "the raft's one-way shear and punching: not checked"));
}

// A 52 m tank on a 2 m radius and a 7 m shaft: the shaft's tension steel (188878 mm2/m a face)
// is more than any bar gives. That is a failing check of the design, counted, with what to
// change, and the rest of the tank (the raft) is still designed; the run completes.
TEST(IntzTank, AShaftNoBarCanReinforceFailsAndTheRestIsDesigned) {
  host::TempDrive d;
  d.write("C:\\KVT\\intz1.cvl", crlf({"450000,10,415,30", "1.5", "1,3", "45", "7", "3", "200"}));
  d.write("C:\\KVT\\INTZ2.CVL", "1\r\n");
  d.write("C:\\KVT\\INTZ3.CVL", crlf({"52", "1.5", "4", "1.2", "2", "2", "1"}));
  const RunEnd end = runIntzTank();
  ASSERT_EQ(end.status, RunEnd::Completed) << end.message;
  const std::vector<std::string> r = reportLines(d);
  for (const char* l :
       {"Vertical bars in two faces: no bar size up to 32 mm can give 188878 mm2 per metre each "
        "face  FAILS",
        "-> thicken the shaft", "Circular raft", "Diameter = "})
    EXPECT_TRUE(hasLine(r, l)) << l;
  int failing = 0;
  for (const std::string& l : r)
    failing += l.size() >= 7 && l.compare(l.size() - 7, 7, "  FAILS") == 0;
  EXPECT_GT(failing, 0);
  EXPECT_TRUE(hasLine(r, std::to_string(failing) + " of ")) << failing;
}

TEST(IntzTank, BadFoldersStopWithTheReason) {
  struct Bad {
    std::string intz1, choice, intz3;  // empty: the file is missing
    std::string says;
  };
  const Bad cases[] = {
      {"", "1\r\n", kGiven, "intz1.cvl is missing from the working folder"},
      {kIntz1, "", kGiven, "INTZ2.CVL is missing"},
      {crlf({"450000,10,415,20", "1.5", "1,3", "45", "15", "3", "200"}), "1\r\n", kGiven,
       "has no permissible stresses"},
      {crlf({"450000,10,415,30", "1.5", "1,3", "45", "15", "6", "200"}), "1\r\n", kGiven,
       "the earthquake zone 6 is outside 1 to 5"},
      {kIntz1, "2\r\n", kGiven, "the choice of dimensions 2"},
      {kIntz1, "1\r\n", crlf({"10", "1.5", "5", "1.2", "5", "2", "1"}), "leaves no cone"},
      {kIntz1, "1\r\n", crlf({"10", "1.5", "5", "3.6", "3.5", "2", "1"}), "less than a hemisphere"},
      {kIntz1, "0\r\n", crlf({"4", "1"}), "the soil type 4 is outside 1 to 3"},
      {kIntz1, "0\r\n", crlf({"2"}), "INTZ3.CVL"},
      {kIntz1, "0\r\n", crlf({"2", "0"}), "the multiplying factor for damping 0"},
      // A gallery too narrow to be one stands for none, and is a typing slip: its outer edge
      // would fall on the wall's face.
      {crlf({"450000,10,415,30", "1.5", "1E-16,3", "45", "15", "3", "200"}), "1\r\n", kGiven,
       "intz1.cvl line 3: the length of the gallery in m 1E-16 is neither 0 (no gallery) nor "
       "from 0.1 to 5"},
      {crlf({"450000,10,415,30", "1.5", "4.9E-324,3", "45", "15", "3", "200"}), "1\r\n", kGiven,
       "the length of the gallery in m 4.94065645841247E-324 is neither 0 (no gallery) nor"},
      {crlf({"450000,10,415,30", "1.5", "1E-15,3", "45", "15", "3", "200"}), "1\r\n", kGiven,
       "the length of the gallery in m 1E-15 is neither 0 (no gallery) nor"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    if (!c.intz1.empty()) d.write("C:\\KVT\\intz1.cvl", c.intz1);
    if (!c.choice.empty()) d.write("C:\\KVT\\INTZ2.CVL", c.choice);
    if (!c.intz3.empty()) d.write("C:\\KVT\\INTZ3.CVL", c.intz3);
    testing::expectBadInput(runIntzTank(), d, "INTZ.DOC", c.says);
  }
}

TEST(IntzTank, TheEngineProgramWritesTheReport) {
  host::TempDrive d;
  d.write("C:\\KVT\\intz1.cvl", kIntz1);
  d.write("C:\\KVT\\INTZ2.CVL", "1\r\n");
  d.write("C:\\KVT\\INTZ3.CVL", kGiven);
  const std::string command = testing::engineCommand(d, "ELEVTANK.EXE");
  ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
  EXPECT_TRUE(hasLine(reportLines(d), "Stored volume"));
}

}  // namespace
}  // namespace kvt::design::intz
