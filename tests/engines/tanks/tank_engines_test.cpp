// The four water-tank programs on small working folders: their key numbers against hand values
// (shell theory's closed forms, the approximate method's formulas, statics of the footing), the
// folders they refuse, and the engine programs themselves.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/run_end.h"
#include "design/core/tanks/circular_tank.h"
#include "design/core/tanks/rectangular_tank.h"
#include "host/temp_drive.h"

namespace kvt::design::tanks {
namespace {

using analysis::RunEnd;

struct Folder {
  std::string cover = "25,415\r\n", coverRows = "1,4,3,10,9,0\r\n0,0,0,0,0,0\r\n";
  // The bottom slab's load holds 2 m of water and a slab up to 400 mm thick.
  std::string bottom = "25,415\r\n", bottomRows = "1,4,3,45,1,0\r\n0,0,0,0,0,0\r\n";
  std::string walls = "30,415\r\n", wallRows;
  std::string footing = "100,3,4,25,415,2\r\n";
  void write(const host::TempDrive& d) const {
    auto put = [&](const char* name, const std::string& text) {
      if (text != "-") d.write(std::string("C:\\KVT\\") + name, text);
    };
    d.makeFolder("C:\\KVT");
    put("sb.cvl", cover);
    put("sbs.cvl", coverRows);
    put("sb1.cvl", bottom);
    put("sbs1.cvl", bottomRows);
    put("sb2.cvl", walls);
    put("sbs2.cvl", wallRows);
    put("fbt.cvl", footing);
  }
};

std::vector<std::string> reportLines(const host::TempDrive& d, const std::string& name) {
  std::vector<std::string> out;
  std::istringstream in(d.read("C:\\KVT\\" + name));
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

// The number after "label = " on the first line (from `from`) holding the label.
double valueOf(const std::vector<std::string>& lines, const std::string& label,
               std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    const auto at = lines[i].find(label + " = ");
    if (at != std::string::npos) return std::stod(lines[i].substr(at + label.size() + 3));
  }
  ADD_FAILURE() << "no line with " << label;
  return NAN;
}

std::size_t lineWith(const std::vector<std::string>& lines, const std::string& text,
                     std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return i;
  ADD_FAILURE() << "no line with " << text;
  return lines.size();
}

// The fields of the table row of a tenth of the height ("1.0H ...").
std::vector<double> tableRow(const std::vector<std::string>& lines, const std::string& point,
                             std::size_t from = 0) {
  std::vector<double> v;
  std::istringstream in(lines[lineWith(lines, "  " + point + "  ", from)]);
  std::string first;
  in >> first;
  for (double x; in >> x;) v.push_back(x);
  return v;  // depth, T coef, T, M coef, M, ratio
}

// Lays the folder, runs TANKFIX (`circular`) or TANKOVHD on it and returns the report's lines.
std::vector<std::string> fixedOrOverhead(const host::TempDrive& d, const Folder& f, bool circular) {
  f.write(d);
  const RunEnd end = circular ? runCircularTank(BaseJoint::Fixed) : runRectangularTank(false);
  EXPECT_EQ(end.status, RunEnd::Completed) << end.message;
  return reportLines(d, circular ? "CFTank.DOC" : "OHTank.DOC");
}

// A shear table's tau c (N/mm2) at pt (%) by straight lines between its rows, its first row's
// below them and its last row's above.
using ShearTable = std::vector<std::pair<double, double>>;
double byLines(const ShearTable& rows, double pt) {
  if (pt <= rows.front().first) return rows.front().second;
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (pt <= rows[i].first)
      return rows[i - 1].second + (rows[i].second - rows[i - 1].second) *
                                      (pt - rows[i - 1].first) / (rows[i].first - rows[i - 1].first);
  return rows.back().second;
}
// IS 456 Table 19 (limit state) for M25, Table 23 (working stress) for M30 and M35.
const ShearTable kTable19M25 = {{0.15, 0.29}, {0.25, 0.36}, {0.50, 0.49},
                                {0.75, 0.57}, {1.0, 0.64},  {1.25, 0.70}};
const ShearTable kTable23M30 = {{0.15, 0.20}, {0.25, 0.23}, {0.50, 0.31}, {0.75, 0.37}, {1.0, 0.41}};
const ShearTable kTable23M35 = {{0.15, 0.20}, {0.25, 0.23}, {0.50, 0.31}, {0.75, 0.37}, {1.0, 0.42}};

TEST(CircularTanks, BaseForcesMeetShellTheorysClosedForms) {
  // H = 4 m, inner diameter 12 m, water 10 kN/m3, M30: beta H is near 5, where the base sees a
  // semi-infinite shell: fixed base M0 = -wH (1 - 1/(beta H)) / (2 beta^2), shear
  // V0 = wH (2 - 1/(beta H)) / (2 beta); hinged base V0 = wH / (2 beta). A second wall, 6 m of
  // water in 4 m, has beta H near 11: far from its base the ring carries the membrane tension
  // w (H - x) R. The bottom slab's edges are simply supported (condition 9): the first table is
  // the fixed base's.
  for (BaseJoint base : {BaseJoint::Fixed, BaseJoint::Hinged}) {
    SCOPED_TRACE(base == BaseJoint::Fixed ? "fixed" : "hinged");
    host::TempDrive d;
    Folder f;
    f.bottomRows = "1,4,3,45,9,0\r\n0,0,0,0,0,0\r\n";
    f.wallRows = "1,4,12,10\r\n2,6,4,10\r\n0,0,0,0\r\n";
    f.write(d);
    const RunEnd end = runCircularTank(base);
    ASSERT_EQ(end.status, RunEnd::Completed) << end.message;
    const auto r = reportLines(d, base == BaseJoint::Fixed ? "CFTank.DOC" : "CTank.DOC");
    const double H = 4, w = 10;
    const double D = valueOf(r, "Thickness adopted D");
    const double R = valueOf(r, "Mid-surface radius R");
    EXPECT_NEAR(R, (12 + D / 1000) / 2, 0.001);
    const double beta = std::pow(3 * 0.96, 0.25) / std::sqrt(R * D / 1000);
    EXPECT_NEAR(valueOf(r, "beta"), beta, 0.001);
    const double l = beta * H;
    const auto base0 = tableRow(r, "1.0H");
    EXPECT_NEAR(base0[2], 0, 0.01);  // no ring tension where the base holds the wall
    const double shear = valueOf(r, "Shear at the base");
    if (base == BaseJoint::Fixed) {
      EXPECT_NEAR(base0[4], -w * H * (1 - 1 / l) / (2 * beta * beta), 0.02 * std::abs(base0[4]));
      EXPECT_NEAR(shear, w * H * (2 - 1 / l) / (2 * beta), 0.02 * shear);
    } else {
      EXPECT_NEAR(base0[4], 0, 1e-3);
      EXPECT_NEAR(shear, w * H / (2 * beta), 0.02 * shear);
    }
    // The bottom slab's edges take the base's moment and its shear as a pull.
    const std::string& onSlab = r[lineWith(r, "wall 1 (line 1 of sbs2.cvl), tank full: moment ")];
    EXPECT_NEAR(std::stod(onSlab.substr(onSlab.find("moment ") + 7)), -base0[4], 0.002);
    EXPECT_NEAR(std::stod(onSlab.substr(onSlab.find("pull ") + 5)), shear, 0.006);
    const auto second = lineWith(r, "Wall 2 (line 2 of sbs2.cvl)");
    const double R2 = valueOf(r, "Mid-surface radius R", second);
    for (const char* point : {"0.1H", "0.3H", "0.5H"}) {
      const auto row = tableRow(r, point, second);
      EXPECT_NEAR(row[2], w * row[0] * R2, 0.01 * row[2]) << point;
    }
    // Each wall's crack width is left to the calculator, and counted apart, with the bottom
    // slab's load, which the form does not say holds the liquid.
    EXPECT_NE(r.back().find("checks PASS; 3 are not checked"), std::string::npos) << r.back();
  }
}

// A fixed base on a bottom slab whose own edge moment is less than the base's: the joint turns
// towards the slab's, so the wall is designed for the base fixed and for the base taking only the
// slab's moment. D 8 m, H 4 m on a slab typed simply supported (condition 9, no edge moment): the
// hoops take the hinged wall's ring tension, by shell theory T = w R ((H - z) - H e^-bz cos bz)
// (z up from the base, beta = (3 x 0.96)^0.25 / sqrt(R t)), 122.82 kN/m at 2.92 m below the top
// with t = 170 mm, where the base fixed gives 104.28; the base's moment stays the fixed base's.
TEST(CircularTanks, AFixedBaseOnASlabOfLessMomentIsDesignedForTheBaseTurningToo) {
  host::TempDrive d;
  Folder f;
  f.bottomRows = "1,8,8,60,9,0\r\n0,0,0,0,0,0\r\n";
  f.wallRows = "1,4,8,10\r\n0,0,0,0\r\n";
  f.write(d);
  ASSERT_EQ(runCircularTank(BaseJoint::Fixed).status, RunEnd::Completed);
  const auto r = reportLines(d, "CFTank.DOC");
  const auto wall = lineWith(r, "Wall 1 (line 1 of sbs2.cvl)");
  const double t = valueOf(r, "Thickness adopted D", wall) / 1000, H = 4;
  const double R = (8 + t) / 2, beta = std::pow(3 * 0.96, 0.25) / std::sqrt(R * t);
  double hinged = 0, at = 0;
  for (int i = 0; i <= 4000; ++i) {
    const double z = H * i / 4000;
    const double T = 10 * R * ((H - z) - H * std::exp(-beta * z) * std::cos(beta * z));
    if (T > hinged) hinged = T, at = H - z;
  }
  EXPECT_NEAR(t, 0.17, 1e-9);
  EXPECT_NEAR(hinged, 122.82, 0.01);
  EXPECT_NE(lineWith(r, "is less than the fixed base's", wall), r.size());
  EXPECT_NE(lineWith(r, "lambda = 0.000 / ", wall), r.size());
  const std::string& greatest = r[lineWith(r, "Greatest ring tension ", wall)];
  EXPECT_NEAR(std::stod(greatest.substr(greatest.find("tension ") + 8)), hinged, 0.01) << greatest;
  EXPECT_NEAR(std::stod(greatest.substr(greatest.find(" at ") + 4)), at, 0.021) << greatest;
  const double fixedBase = -tableRow(r, "1.0H", wall)[4];
  const std::string& liquid = r[lineWith(r, "Greatest moment, liquid face in tension ", wall)];
  EXPECT_NEAR(std::stod(liquid.substr(liquid.find("tension ") + 8)), fixedBase, 0.0005);
  for (const std::string& l : r) EXPECT_EQ(l.find("FAILS"), std::string::npos) << l;
}

TEST(CircularTanks, TheTrialThicknessFollowsTheStepsPageAndGrowsOnlyToPass) {
  host::TempDrive d;
  Folder f;
  // 3 m of water in a 6 m tank: trial 30 x 3 + 50 = 140, held to 150 mm; a deep 8 m wall in a
  // wide tank needs more than its trial 290 mm to stay uncracked. The walls stand on slabs typed
  // simply supported (no edge moment of their own; the 20 m round slab itself, a flat plate on
  // no other support, fails and is not what this test reads).
  f.bottomRows = "1,4,3,45,9,0\r\n0,0,0,0,0,0\r\n";
  f.wallRows = "1,3,6,10\r\n2,8,20,10\r\n0,0,0,0\r\n";
  f.write(d);
  ASSERT_EQ(runCircularTank(BaseJoint::Fixed).status, RunEnd::Completed);
  const auto r = reportLines(d, "CFTank.DOC");
  const auto second = lineWith(r, "Wall 2 (line 2 of sbs2.cvl)");
  EXPECT_EQ(valueOf(r, "Trial thickness D = 30 H + 50, rounded up to 10 mm"), 150);
  EXPECT_EQ(valueOf(r, "Trial thickness D = 30 H + 50, rounded up to 10 mm", second), 290);
  EXPECT_GE(valueOf(r, "Thickness adopted D", second), 290);
  for (std::size_t i = lineWith(r, "Container walls: materials"); i < r.size(); ++i)
    EXPECT_EQ(r[i].find("FAILS"), std::string::npos) << r[i];
}

// The search for a wall's thickness: the least passing thickness; when none passes, the one at
// which the worst check is least, so that a check thickening makes worse stops the search.
TEST(TankEngines, TheThicknessSearchStopsAtTheBestWhenNothingPasses) {
  auto checks = [](double slope) {
    return [slope](double t) {
      return std::vector<WallCheck>{{"improves", 2 - t / 1000, "a"}, {"worsens", t / slope, "b"}};
    };
  };
  // max(2 - t/1000, t/480): 1.36 at 640, 1.354 at 650, 1.375 at 660 mm.
  const ThicknessChoice none = chooseThickness(400, 1000, 10, checks(480));
  EXPECT_FALSE(none.passes);
  EXPECT_DOUBLE_EQ(none.adopted, 650);
  EXPECT_NEAR(none.atAdopted[1].ratio, 650 / 480.0, 1e-12);
  EXPECT_NEAR(none.atLimit[1].ratio, 1000 / 480.0, 1e-12);
  EXPECT_DOUBLE_EQ(none.othersPassFrom, 400);  // "worsens" passes below 480 mm
  // With the second check always passing the first passes from 1000 mm.
  const ThicknessChoice last = chooseThickness(400, 1000, 10, checks(1e9));
  EXPECT_TRUE(last.passes);
  EXPECT_DOUBLE_EQ(last.adopted, 1000);
}

// A search that ends at its limit says so, what still fails and what else to change; it never
// reads as the least thickness that passes. The fixed-base circular tank 15 m high and 60 m
// across in M35, on a slab typed simply supported, fails the base shear at every thickness
// (544.43 / 883 = 0.617 N/mm2 at 1000 mm against 0.433, Table 23 at the liquid face's 25 @ 50,
// pt 1.11 %: the 2.9 % that would carry it does not fit), while the shear itself grows 403.18
// to 544.43 kN/m. The 20 x 12 m
// rectangular tank 8 m high once had its bars touching (25 mm @ 25 mm, reported as passing):
// they go into two layers on a face where the wall holds them (IS 456 26.3.2 (c)), the long
// wall's 1520e6 / (130 x 0.8607 x 857.5) + 360e3 / 130 = 18611 mm2/m as 2 x 9306, 25 mm @ 50 mm
// with 25 mm clear; the short wall's 20458 (its pull 600 kN/m) as 2 x 10229, 25 mm @ 45 mm,
// still 20 mm clear, FAILS with what else to change; a layer is 50 / spacing of the gap it
// needs (10 mm at 290 mm). d = 1000 - 30 - 1.5 x 25 - 1.5 x 50 = 857.5 mm: the inner direction
// lies a whole outer bar in, its two layers and the outer direction's second 50 mm apart.
TEST(TankEngines, AThicknessSearchAtItsLimitSaysWhatStillFails) {
  struct Case {
    const char* what;
    const char* walls;
    const char* rows;
    bool circular;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"circular, fixed base", "35,415\r\n", "1,15,60,10\r\n0,0,0,0\r\n", true,
       {"no thickness from 500 mm to 1000 mm (10 mm steps) passes every check: the search "
        "reached its limit of 1000 mm and the wall FAILS",
        "still FAILS: shear stress at the base (IS 456 Table 23), demand / capacity 1.819 at "
        "500 mm, 1.423 at 1000 mm",
        "every other check passes from 750 mm",
        "what else to change: shear reinforcement at the base (IS 456 B-5.4) or a haunch at the "
        "base joint (no vertical bars up to 25 mm that fit there",
        "from 403.18 kN/m at 500 mm to 544.43 kN/m at 1000 mm",
        "shear stress at the base V / (b d), V = 544.43 kN/m, d = 883 mm, tau c with pt = 1.112 % "
        "of the liquid face's vertical bars, in tension there: 0.617 N/mm2 <= 0.433 N/mm2  FAILS"}},
      {"rectangular, hoops touching", "30,415\r\n", "1,8,20,10\r\n2,8,12,10\r\n0,0,0,0\r\n",
       false,
       {"the search reached its limit of 1000 mm",
        "Horizontal, liquid face: required 18611 mm2/m, provided 25 mm dia @ 50 mm c/c in 2 "
        "layers (19635 mm2/m)",
        "Effective depth d (inner layer) = 857.5 mm",
        "still FAILS: clear gap between bars (IS 456 26.3.2), demand / capacity 5.000 at 290 mm, "
        "1.111 at 1000 mm",
        "provided 25 mm dia @ 45 mm c/c in 2 layers (21817 mm2/m) - clear gap 20 mm < 25 mm: "
        "FAILS IS 456 26.3.2",
        "what else to change: shorter spans (intermediate walls or buttresses) for less steel",
        "Cl. IS 456 26.3.2  clear gap between 25 mm bars, at least max(bar, 20 mm aggregate + 5) "
        "(the tightest, @ 45 mm): 20 mm >= 25 mm  FAILS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    Folder f;
    f.walls = c.walls;
    f.wallRows = c.rows;
    if (c.circular) f.bottomRows = "1,4,3,45,9,0\r\n0,0,0,0,0,0\r\n";
    f.write(d);
    const RunEnd end = c.circular ? runCircularTank(BaseJoint::Fixed) : runRectangularTank(false);
    ASSERT_EQ(end.status, RunEnd::Completed) << end.message;
    const auto r = reportLines(d, c.circular ? "CFTank.DOC" : "OHTank.DOC");
    for (const std::string& l : c.lines) EXPECT_NE(lineWith(r, l), r.size()) << l;
    for (const std::string& l : r) EXPECT_EQ(l.find("at which every check passes"), l.npos) << l;
    EXPECT_NE(r.back().find("checks FAIL"), std::string::npos) << r.back();
  }
}

TEST(RectangularTanks, ApproximateMethodMomentsAndPulls) {
  struct Case {
    const char* rows;
    std::vector<std::pair<std::string, double>> values;
  };
  // w = 10, H = 2: h = 1 m, p = 10 kN/m2.
  const Case cases[] = {
      // L = 4, B = 3 (L/B < 2): FEMs 13.333 and 7.5; corner p (L^3 + B^3) / (12 (L + B)) = 10.833;
      // mid-spans 20 - 10.833 and 11.25 - 10.833; cantilever wHh^2/6 = 3.333.
      {"1,2,4,10\r\n2,2,3,10\r\n0,0,0,0\r\n",
       {{"Fixed-end moment, long wall p L^2 / 12", 13.333},
        {"Fixed-end moment, short wall p B^2 / 12", 7.5},
        {"Balanced corner moment", 10.833},
        {"Long wall mid-span p L^2 / 8 - corner", 9.167},
        {"Short wall mid-span p B^2 / 8 - corner", 0.417},
        {"Cantilever moment at the base w H h^2 / 6", 3.333}}},
      // L = 6, B = 3 (L/B = 2): long walls wH^3/6 = 13.333; short wall pB^2/12, pB^2/16.
      {"1,2,3,10\r\n2,2,6,10\r\n0,0,0,0\r\n",
       {{"Long wall base w H^3 / 6", 13.333},
        {"Short wall at the supports p B^2 / 12", 7.5},
        {"Short wall at mid-span p B^2 / 16", 5.625},
        {"Short wall base w H h^2 / 6", 3.333}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    host::TempDrive d;
    Folder f;
    f.wallRows = c.rows;
    f.write(d);
    const RunEnd end = runRectangularTank(false);
    ASSERT_EQ(end.status, RunEnd::Completed) << end.message;
    const auto r = reportLines(d, "OHTank.DOC");
    EXPECT_EQ(valueOf(r, "Height of the cantilever zone h = greater of H/4 and 1 m (at most H)"),
              1);
    for (const auto& [label, v] : c.values) EXPECT_NEAR(valueOf(r, label), v, 0.001) << label;
    EXPECT_EQ(r.back(), r[lineWith(r, "checks PASS; 1 is not checked")]);
  }
  // The pulls beside the moments: long wall pB/2 = 15, short wall pL/2 = 20 (L/B < 2).
  const auto a = approximateActions(4, 3, 2, 10, "tank full", false);
  EXPECT_NEAR(a.longWall[0].tension, 15, 1e-9);
  EXPECT_NEAR(a.shortWall[0].tension, 20, 1e-9);
  EXPECT_LT(a.longWall[0].moment, 0);  // corners: the liquid face in tension
  EXPECT_GT(a.longWall[1].moment, 0);  // mid-span of the long wall: the outer face
  // L/B >= 2: the short wall carries the pull of a metre of long wall, p x 1 m.
  const auto b = approximateActions(6, 3, 2, 10, "tank full", false);
  EXPECT_NEAR(b.shortWall[0].tension, 10, 1e-9);
  EXPECT_NEAR(b.longWall[1].tension, 15, 1e-9);
  // The earth outside an empty tank turns the faces round and pulls nothing.
  const auto e = approximateActions(4, 3, 2, 6, "tank empty", true);
  EXPECT_NEAR(e.corner, 6.5, 1e-9);
  EXPECT_GT(e.longWall[0].moment, 0);
  EXPECT_EQ(e.longWall[0].tension, 0);
}

// The number after "label = " on the first line holding the label anywhere in it.
double valueAfter(const std::vector<std::string>& lines, const std::string& label,
                  std::size_t from = 0) {
  const auto at = lineWith(lines, label, from);
  if (at == lines.size()) return NAN;
  const std::string& l = lines[at];
  return std::stod(l.substr(l.find(" = ", l.find(label)) + 3));
}

std::string fixed3(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

// The steel a bottom slab section's rows end with (mm2/m): the last steel row below the section's
// line at `at`, before the next section.
double placedSteel(const std::vector<std::string>& r, std::size_t at) {
  std::size_t steel = at;
  for (std::size_t i = at + 1; i < r.size() && r[i].find(": M = ") == std::string::npos &&
                               r[i].find("by limit state (IS 456 40.2)") == std::string::npos;
       ++i)
    if (r[i].find("steel") != std::string::npos && r[i].find("mm2/m >=") != std::string::npos)
      steel = i;
  if (steel == at) {
    ADD_FAILURE() << "no steel row after " << r[at];
    return NAN;
  }
  const std::string& l = r[steel];
  return std::stod(l.substr(l.rfind(": ", l.find("mm2/m >=")) + 2));
}

// The vertical moment at the base of a rectangular wall is the plate's (fixed at the base and
// sides, free at the top, under the liquid's pressure) where that exceeds the cantilever's, and
// the liquid-face vertical bars work within 130 N/mm2 under it: M = c w H^3 with c by b/a
// (0.0716 at 1.714, 0.0495 at 1.286, 0.0691 at 1.667, 0.0519 at 1.333, 0.0227 at 0.75). The
// long walls of the 20 x 6 x 8 m tank (L/B >= 2) stay cantilevers, w H^3 / 6 = 853.3. The
// earth outside the empty tank, Ka gamma = 6 kN/m3, the same on the outer face. The bottom
// slab's edges are simply supported (condition 9): no edge moment of its own turns the joints.
TEST(RectangularTanks, TheBaseMomentIsThePlatesWhereItIsLarger) {
  struct Wall {
    const char* name;
    double full, empty;  // kN.m/m, by hand
  };
  struct Case {
    const char* what;
    const char* rows;
    bool underground;
    std::vector<Wall> walls;
  };
  const Case cases[] = {
      {"6 x 4.5 x 3.5 m", "1,3.5,6,10\r\n2,3.5,4.5,10\r\n0,0,0,0\r\n", false,
       {{"Long wall", 30.70, 0}, {"Short wall", 21.24, 0}}},
      {"5 x 4 x 3 m, underground", "1,3,5,10\r\n2,3,4,10\r\n0,0,0,0\r\n", true,
       {{"Long wall", 18.67, 18.67 * 0.6}, {"Short wall", 14.03, 14.03 * 0.6}}},
      {"20 x 6 x 8 m", "1,8,20,10\r\n2,8,6,10\r\n0,0,0,0\r\n", false,
       {{"Long wall", 10 * 512 / 6.0, 0}, {"Short wall", 116, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    Folder f;
    f.bottomRows = "1,4,3,45,9,0\r\n0,0,0,0,0,0\r\n";
    f.wallRows = c.rows;
    f.write(d);
    ASSERT_EQ(runRectangularTank(c.underground).status, RunEnd::Completed);
    const auto r = reportLines(d, c.underground ? "UGtank.DOC" : "OHTank.DOC");
    const double j = valueOf(r, "j = 1 - k / 3");
    for (const Wall& w : c.walls) {
      SCOPED_TRACE(w.name);
      const std::string wall = w.name;
      EXPECT_NEAR(valueAfter(r, wall + " vertical moment at the base designed, tank full"),
                  w.full, 0.003 * w.full);
      const auto here = lineWith(r, wall + ", ");
      const double dd = valueOf(r, "Effective depth d (inner layer)", here);
      for (const auto& [face, m] : {std::pair{"Vertical, liquid face", w.full},
                                    std::pair{"Vertical, outer face", w.empty}}) {
        if (m == 0) continue;
        const std::string& bars = r[lineWith(r, face, here)];
        const double area = std::stod(bars.substr(bars.rfind('(') + 1));
        EXPECT_LE(m * 1e6 / (area * j * dd), 130 * 1.003) << bars;
      }
      if (w.empty > 0) {
        EXPECT_NEAR(valueAfter(r, wall + " vertical moment at the base designed, tank empty"),
                    w.empty, 0.003 * w.empty);
      }
    }
  }
}

TEST(RectangularTanks, EveryWallRowIsCoveredByTheTallestAndHeaviest) {
  // Rows 3 x 6, 3 x 4 and 5 x 5 m: the plan spans 6 by 4 m, but the 5 m row is the tallest, so
  // every wall is designed for H = 5 m (h = H/4 = 1.25 m, p = 10 x 3.75 = 37.5 kN/m2), and the
  // heavier liquid of a row likewise.
  host::TempDrive d;
  Folder f;
  f.wallRows = "1,3,6,10\r\n2,3,4,10\r\n3,5,5,12\r\n0,0,0,0\r\n";
  f.write(d);
  ASSERT_EQ(runRectangularTank(false).status, RunEnd::Completed);
  const auto r = reportLines(d, "OHTank.DOC");
  EXPECT_NE(lineWith(r, "Height of the walls H (the greatest of all the rows, wall 3 (line 3 of "
                        "sbs2.cvl); liquid up to the top) = 5.00 m"),
            r.size());
  EXPECT_NE(lineWith(r, "Density of the liquid w (the greatest of all the rows, wall 3 (line 3 "
                        "of sbs2.cvl)) = 12.00 kN/m3"),
            r.size());
  EXPECT_NE(lineWith(r, "every wall is designed for the greatest of each, H = 5.00 m"), r.size());
  EXPECT_EQ(valueOf(r, "Height of the cantilever zone h = greater of H/4 and 1 m (at most H)"),
            1.25);
  EXPECT_NEAR(valueOf(r, "Fixed-end moment, long wall p L^2 / 12"), 12 * 3.75 * 36 / 12, 0.001);
}

TEST(RectangularTanks, UndergroundTankTakesTheEarthAndSitsOnItsStripFooting) {
  host::TempDrive d;
  Folder f;
  f.wallRows = "1,2,4,10\r\n2,2,3,10\r\n0,0,0,0\r\n";
  f.write(d);
  const RunEnd end = runRectangularTank(true);
  ASSERT_EQ(end.status, RunEnd::Completed) << end.message;
  const auto r = reportLines(d, "UGtank.DOC");
  EXPECT_NE(lineWith(r, "Rankine Ka"), r.size());
  EXPECT_NE(lineWith(r, "tank empty, earth outside   corner"), r.size());
  // Footing: cover 10 / 1.5 = 6.667 kN/m2 over 4 x 3 shared along 14 m of wall: 5.714 kN/m;
  // wall 25 x D x 2; 10 % for the footing; width from SBC 100, at least D + 300 mm.
  const double t = valueOf(r, "Wall thickness (the thicker of the walls designed above)") / 1000;
  EXPECT_NEAR(valueOf(r, "Cover slab w L B / (2 (L + B))"), 10 / 1.5 * 12 / 14, 0.01);
  EXPECT_NEAR(valueOf(r, "Wall 25 x D x H"), 25 * t * 2, 0.01);
  const double total = 1.1 * (25 * t * 2 + 10 / 1.5 * 12 / 14);
  EXPECT_NEAR(valueOf(r, "Total service load"), total, 0.01);
  const double width = std::max(std::ceil(total / 100 / 0.05 - 1e-9) * 0.05,
                                std::ceil((t + 0.3) / 0.05 - 1e-9) * 0.05);
  EXPECT_NEAR(valueOf(r, "Width (at least the wall + 2 x 150 mm, rounded up to 50 mm)"), width,
              1e-6);
  const double a = (width - t) / 2, qu = 1.5 * (total / 1.1) / width;
  EXPECT_NEAR(valueOf(r, "Moment at the wall face qu a^2 / 2"), qu * a * a / 2, 0.002);
  EXPECT_NE(lineWith(r, "uplift of the empty tank (flotation): not checked"), r.size());
}

// The strip footing's depth search raises its bars for the one-way shear before it deepens: the
// 8 x 10 x 10 m underground tank's walls and roof (6.25 kN/m2 taken, no cover slab typed),
// 290.28 kN/m with the footing's 10 %, on 100 and 150
// kN/m2. On 150 the strip is 1.95 m wide, qu = 1.5 x 263.89 / 1.95 = 202.99 kN/m2 over a = 0.475
// m; at 200 mm (d 145 to the 10 mm bars placed) Vu = 202.99 (0.475 - 0.145) = 66.99 kN/m, 0.462
// N/mm2, carried at pt about 0.45 % (Table 19, M25: 0.36 at 0.25 %, 0.49 at 0.50 %), where the
// flexure's 466 mm2/m had made it 250 mm. On 100, 2.95 m wide, qu = 134.18 over 0.975 m: at 200
// mm Vu = about 111 kN/m (0.77 N/mm2) needs about 1.7 %, past the 1.19 % of xu,max (Fe 415, M25);
// at 225 mm (d 167 to the 16 mm bars) 108.42 kN/m, 0.649 N/mm2, about 1.04 %, where it had been
// 300 mm.
TEST(RectangularTanks, TheStripFootingRaisesItsBarsForShearBeforeDeepening) {
  const struct {
    const char* sbc;
    double D, qu, a, d;
  } cases[] = {{"150", 200, 202.99, 0.475, 145}, {"100", 225, 134.18, 0.975, 167}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sbc);
    host::TempDrive d;
    Folder f;
    f.bottomRows = "1,10,8,100,1,0\r\n0,0,0,0,0,0\r\n";
    f.wallRows = "1,10,8,10\r\n2,10,10,10\r\n0,0,0,0\r\n";
    f.footing = std::string(c.sbc) + ",8,10,25,415,10\r\n";
    f.cover = f.coverRows = "-";  // the roof's 6.25 kN/m2 taken
    f.write(d);
    ASSERT_EQ(runRectangularTank(true).status, RunEnd::Completed);
    const auto r = reportLines(d, "UGtank.DOC");
    const auto at = lineWith(r, "Strip footing under the walls");
    EXPECT_NEAR(valueOf(r, "Factored net upward pressure 1.5 x load / width", at), c.qu, 0.005);
    EXPECT_EQ(valueOf(r, "Depth D (from 200 mm, 25 mm steps, the least that passes)", at), c.D);
    const std::string& depth = r[lineWith(r, "Effective depth d", at)];
    EXPECT_EQ(std::stod(depth.substr(depth.rfind(" = ") + 3)), c.d) << depth;
    EXPECT_NE(lineWith(r, "Raised for the one-way shear", at), r.size());
    const std::string& bars = r[lineWith(r, "steel provided ", at)];
    const double pt = 100 * std::stod(bars.substr(bars.find('(') + 1)) / (1000 * c.d);
    const double vu = c.qu * (c.a - c.d / 1000), tauV = vu / c.d;
    const std::string& shear = r[lineWith(r, "one-way shear at d from the wall face", at)];
    EXPECT_NEAR(std::stod(shear.substr(shear.find("Vu = ") + 5)), vu, 0.01) << shear;
    EXPECT_NE(shear.find("PASS"), std::string::npos) << shear;
    EXPECT_GE(byLines(kTable19M25, pt) + 0.015, tauV) << bars;
  }
}

// The strip footing's effective depth is taken to the bars it places, not to a 12 mm bar: the 8 x
// 10 x 10 m tank on 60 kN/m2 is 4.85 m wide, qu = 1.5 x 263.89 / 4.85 = 81.615 kN/m2 over a =
// 1.925 m, Mu = 151.218 kN.m/m. At 250 mm even 12 mm bars leave Mu,lim 130.1 short; at 275 mm the
// 20 mm bars sit at d = 275 - 50 - 10 = 215 mm (Mu,lim 0.138 x 25 x 215^2 = 159.8), where G-1.1
// asks 2390 mm2/m: 20 @ 130 (2417), where d = 219 (12 mm bars) had given 20 @ 135 (2327, 2.6 %
// short). The shear there: Vu = 81.615 (1.925 - 0.215) = 139.56 kN/m, 0.649 N/mm2 against tau c
// 0.670 at pt 1.124 %. The line of the depth names the bars it is taken to.
TEST(RectangularTanks, TheStripFootingTakesItsDepthToTheBarsItPlaces) {
  host::TempDrive d;
  Folder f;
  f.bottomRows = "1,10,8,100,1,0\r\n0,0,0,0,0,0\r\n";
  f.wallRows = "1,10,8,10\r\n2,10,10,10\r\n0,0,0,0\r\n";
  f.footing = "60,8,10,25,415,10\r\n";
  f.cover = f.coverRows = "-";
  f.write(d);
  ASSERT_EQ(runRectangularTank(true).status, RunEnd::Completed);
  const auto r = reportLines(d, "UGtank.DOC");
  const auto at = lineWith(r, "Strip footing under the walls");
  EXPECT_NEAR(valueOf(r, "Moment at the wall face qu a^2 / 2", at), 151.218, 0.001);
  EXPECT_EQ(valueOf(r, "Depth D (from 200 mm, 25 mm steps, the least that passes)", at), 275);
  const std::string& depth = r[lineWith(r, "Effective depth d", at)];
  EXPECT_NE(depth.find("20 mm bars"), std::string::npos) << depth;
  EXPECT_EQ(std::stod(depth.substr(depth.rfind(" = ") + 3)), 215) << depth;
  EXPECT_NEAR(valueOf(r, "Steel across the strip, Annex G", at), 2390, 0.5);
  EXPECT_NE(lineWith(r, "steel provided 20 mm dia @ 130 mm c/c (2417 mm2/m)", at), r.size());
  const std::string& shear = r[lineWith(r, "one-way shear at d from the wall face", at)];
  EXPECT_NE(shear.find("Vu = 139.56 kN/m: 0.649 N/mm2 <= 0.670 N/mm2  PASS"), std::string::npos)
      << shear;
  for (std::size_t i = at; i < r.size(); ++i)
    EXPECT_EQ(r[i].find("bars 12 mm for d"), std::string::npos) << r[i];
}

// A wall's two directions of bars cross on each face: the inner layer's centre lies a whole outer
// bar and half its own in from the cover. The 4 x 3 x 2 m overhead tank's long wall, 200 mm
// with bars up to 10 mm: d = 200 - 30 - 1.5 x 10 = 155 mm (not 200 - 30 - 10 = 160). Its base
// moment 13.050 kN.m/m on the liquid face (M30: sigma cbc 10, m = 9.333, sigma st 130, j =
// 0.8607) asks 13.050e6 / (130 x 0.8607 x 155) = 752 mm2/m: 10 @ 100 (785), where d = 160 had
// given 729 and 10 @ 105 (748), 0.6 % short of it at the depth the bars have.
TEST(RectangularTanks, TheWallsDepthIsToTheInnerOfItsTwoLayers) {
  host::TempDrive d;
  Folder f;
  f.wallRows = "1,2,4,10\r\n2,2,3,10\r\n0,0,0,0\r\n";
  f.write(d);
  ASSERT_EQ(runRectangularTank(false).status, RunEnd::Completed);
  const auto r = reportLines(d, "OHTank.DOC");
  const auto wall = lineWith(r, "Long wall, 4.00 m long");
  EXPECT_EQ(valueOf(r, "Thickness adopted D", wall), 200);
  const std::string& depth = r[lineWith(r, "Effective depth d (inner layer", wall)];
  EXPECT_EQ(std::stod(depth.substr(depth.rfind(" = ") + 3)), 155) << depth;
  EXPECT_NE(lineWith(r, "Vertical, liquid face: required 752 mm2/m, provided 10 mm dia @ 100 mm "
                        "c/c (785 mm2/m)",
                     wall),
            r.size());
}

// The bottom slab's working-stress steel is worked on the depth of the bars it provides: the 4 x
// 3 m panel 460 mm thick under 150 kN/m2, walls 6 m high: its long span's short edges carry M =
// 28.80 kN.m/m with the pull T = 180 kN/m on d = 412 mm (12 mm bars). 16 mm bars sit 2 mm deeper
// in, and on d = 410 the steel 28.80e6 / (130 x 0.8607 x 410) + 180000 / 130 = 2012 mm2/m asks
// 20 mm bars, which sit 4 mm deeper in: on d = 408 it is 2015 mm2/m, which 20 @ 155 (2027) still
// gives. The check once read 2012 beside bars said to stand at 408 mm.
TEST(TankEngines, TheBottomSlabsSteelIsWorkedOnTheDepthOfItsBars) {
  host::TempDrive d;
  Folder f;
  f.bottomRows = "1,4,3,150,1,0\r\n0,0,0,0,0,0\r\n";
  f.wallRows = "1,6,4,10\r\n2,6,3,10\r\n0,0,0,0\r\n";
  f.write(d);
  ASSERT_EQ(runRectangularTank(false).status, RunEnd::Completed);
  const auto r = reportLines(d, "OHTank.DOC");
  const auto at = lineWith(r, "long span, short edges (top face), tank full: M = 28.80 kN.m/m");
  ASSERT_LT(at, r.size());
  EXPECT_NE(r[at].find("d = 412 mm"), std::string::npos) << r[at];
  EXPECT_NE(lineWith(r, "provide instead 20 mm dia @ 155 mm c/c (2027 mm2/m) (d 408 mm with them)",
                     at),
            r.size());
  EXPECT_NE(lineWith(r, "steel provided, long span, short edges (top face), tank full: 2027 mm2/m "
                        ">= 2015 mm2/m  PASS",
                     at),
            r.size());
}

TEST(TankEngines, TheBottomSlabHoldsTheLiquidByWorkingStress) {
  // A bottom slab given 150 mm is raised to 200 mm. Interior panel 4 x 3 m under 30 kN/m2
  // factored, 20 at service: the walls' base moments (6.88 on the long edges, 4.84 on the short,
  // less than the slab's own) leave the plate simply supported at Mx = 7.74 kN.m/m at mid-span,
  // more than Table 26's 0.037 x 30 x 9 / 1.5 = 6.66, with the walls' pull w H^2 / 2 = 20 kN/m
  // across it; with d = 164 mm and j = 0.8607 it needs
  // 7.74e6 / (130 x 0.8607 x 164) + 20000 / 130 = 422 + 154 = 576 mm2/m, more than the
  // limit-state bars, and 20000 / (1000 x 200) / 1.3 + 1.161 / 1.8 = 0.722 with
  // M / Z = 7.74e6 / (1000 x 200^2 / 6) = 1.161 N/mm2 (M25). The load given holds less than
  // the 2 m of water over it and its own weight, 1.5 (10 x 2 + 25 x 0.2) = 37.5 kN/m2.
  host::TempDrive d;
  Folder f;
  f.bottomRows = "1,4,3,30,1,150\r\n0,0,0,0,0,0\r\n";
  f.wallRows = "1,2,4,10\r\n2,2,3,10\r\n0,0,0,0\r\n";
  f.write(d);
  ASSERT_EQ(runRectangularTank(false).status, RunEnd::Completed);
  const auto r = reportLines(d, "OHTank.DOC");
  const auto bottom = lineWith(r, "Bottom slab row 1 (line 1):");
  EXPECT_NE(lineWith(r, "is raised to the least of a bottom slab, 200 mm", bottom), r.size());
  EXPECT_NE(lineWith(r, "Thickness D = 200 mm", bottom), r.size());
  EXPECT_NE(lineWith(r, "short span, mid-span (bottom face), tank full: M = 7.74 kN.m/m (the "
                        "plate's, more than the slab's own 6.66), T = 20.00 kN/m, d = 164 mm",
                     bottom),
            r.size());
  EXPECT_NE(lineWith(r, "mid-span (bottom face), tank full: 0.722 <= 1.000  PASS", bottom),
            r.size());
  EXPECT_NE(lineWith(r, "less than the 576 mm2/m", bottom), r.size());
  EXPECT_NE(lineWith(r, "= 37.50 kN/m2: 30.00 kN/m2 >= 37.50 kN/m2  FAILS", bottom), r.size());
  // The cover slab is the slab design's own: four edges discontinuous, Mx = 0.081 x 10 x 9.
  EXPECT_NE(lineWith(r, "Mx at mid-span = 7.29 kN.m/m"), r.size());
}

// The bottom slab's thickness search reads its uncracked check as the check's row prints it. The
// 7 x 3 x 3 m tank with a liquid of 10.2379968942 kN/m3: the long wall's base, w H^3 / 6 =
// 46.07 kN.m/m with the pull w H^2 / 2 = 46.07 kN/m, leaves the slab's long edges at 410 mm
// (M25) with 46.07 / 410 / 1.3 + 6 x 46.07e3 / 410^2 / 1.8 = 1 + 2e-7: a ratio that prints
// 1.000000 <= 1.000000 and passes, so 410 mm is the thickness taken, not 420.
TEST(RectangularTanks, TheBottomSlabsSearchTakesTheThicknessItsChecksPass) {
  host::TempDrive d;
  Folder f;
  f.bottomRows = "1,7,3,52.5,1,0\r\n0,0,0,0,0,0\r\n";
  f.wallRows = "1,3,3,10.2379968942\r\n2,3,7,10.2379968942\r\n0,0,0,0\r\n";
  f.write(d);
  ASSERT_EQ(runRectangularTank(false).status, RunEnd::Completed);
  const auto r = reportLines(d, "OHTank.DOC");
  const auto slab = lineWith(r, "Bottom slab row 1 (line 1):");
  EXPECT_NE(lineWith(r, "the thickness the slab design chose is raised to 410 mm", slab),
            r.size());
  EXPECT_NE(lineWith(r, "short span, long edges (top face), tank full: 1.000000 <= 1.000000  PASS",
                     slab),
            r.size());
}

// The joint below the walls. The 7 x 3 x 3 m tank (L/B 2.33): the long walls are cantilevers,
// w H^3 / 6 = 45 kN.m/m at the base with the pull w H^2 / 2 = 45 kN/m; the earth outside the
// empty underground tank 6 x 27 / 6 = 27 kN.m/m on the outer face. The bottom slab's long edges
// carry them: As = M / (130 j d) + T / 130 (M25: k = 93.33 / 223.33, j = 0.8607) and
// T / (1000 D) / 1.3 + 6 M / (1000 D^2) / 1.8 <= 1, where the overhead slab's own edge moment,
// 52.5 x 9 / 9 / 1.5 = 35, left 12 @ 120 at 370 mm (166 N/mm2, 1.97 N/mm2). The underground
// slab bends up under the soil: its span bars go to the top face, its edge bars to the bottom;
// in the full tank the walls' moments, equal at both ends of the span, cross it on the top
// face. The overhead slab's load is set against the water the walls hold, 1.5 (w H + 25 D).
TEST(RectangularTanks, TheBottomSlabCarriesTheWallsBaseAtItsEdges) {
  struct Row {
    const char* where;
    double m, t;
  };
  struct Case {
    bool underground;
    const char* slab;
    std::vector<Row> rows;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {false,
       "1,7,3,52.5,1,0\r\n0,0,0,0,0,0\r\n",
       {{"short span, long edges (top face), tank full", 45, 45}},
       {"Main steel along Lx (bottom)", "Top bars run ",
        "1.5 (w H + 25 D) = 1.5 x (10.00 x 3.00 + 25 x "}},
      {true,
       "1,7,3,30,1,0\r\n0,0,0,0,0,0\r\n",
       {{"short span, edges and mid-span (top face), tank full", 45, 45},
        {"short span, long edges (bottom face), tank empty, earth outside", 27, 0}},
       {"Main steel along Lx (top", "Bottom bars run ", "the load pushes up",
        "the base slab gives the walls their fixity"}},
  };
  const double k = 10.98 * 8.5 / (10.98 * 8.5 + 130), j = 1 - k / 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.underground ? "underground" : "overhead");
    host::TempDrive d;
    Folder f;
    f.coverRows = "1,4,3,7.5,9,0\r\n0,0,0,0,0,0\r\n";
    f.bottomRows = c.slab;
    f.wallRows = "1,3,3,10\r\n2,3,7,10\r\n0,0,0,0\r\n";
    f.footing = "100,3,7,25,415,3\r\n";
    f.write(d);
    ASSERT_EQ(runRectangularTank(c.underground).status, RunEnd::Completed);
    const auto r = reportLines(d, c.underground ? "UGtank.DOC" : "OHTank.DOC");
    const auto slab = lineWith(r, "Bottom slab row 1 (line 1):");
    const double D = valueOf(r, "Thickness D", slab);
    for (const std::string& l : c.lines) EXPECT_NE(lineWith(r, l, slab), r.size()) << l;
    for (const Row& row : c.rows) {
      SCOPED_TRACE(row.where);
      const auto at = lineWith(r, std::string(row.where) + ": M = ", slab);
      ASSERT_LT(at, r.size());
      EXPECT_NEAR(valueAfter(r, std::string(row.where) + ": M", slab), row.m, 0.01);
      EXPECT_NEAR(valueAfter(r, ", T", at), row.t, 0.01);
      const double dd = valueAfter(r, ", d", at);
      EXPECT_LE(row.t / (1000 * D) * 1000 / 1.3 + 6 * row.m * 1e6 / (1000 * D * D) / 1.8, 1);
      const double area = placedSteel(r, at);
      EXPECT_GE(area, row.m * 1e6 / (130 * j * dd) + row.t * 1e3 / 130) << r[at];
    }
  }
}

// At a monolithic joint the wall's base and the slab's edge carry one moment, between the wall's
// with its base fixed and the slab's own with its edge fixed. The span takes the plate simply
// supported with the smaller at each edge, taken whole along it (Levy's series, nu = 0.2, under
// the service load); the edge and the wall's base the greater.
// - The 6 x 4 x 2.5 m overhead tank (52.5 kN/m2 factored, 35 at service): the walls' bases
//   16.35 (long) and 10.27 (short) are less than the slab's own, Table 26's 0.053 and 0.032 x
//   52.5 x 16 / 1.5 = 29.68 and 17.92: the plate gives Mx 32.28 (at least 32.24) and My 17.56
//   at mid-span, where Table 26's 0.041 and 0.024 give 22.96 and 13.44; the walls' bases are
//   designed for 29.68 and 17.92.
// - The round tank 4 m across, 2 m deep (42.38 factored, 28.25 at service): its slab is the round
//   plate under the wall, spanning to the wall's centre line. Hinged, the 150 mm wall gives
//   b = 2.075 m, the slab's edge has no moment from the wall and its centre is the simply
//   supported round plate's, (3 + nu) q b^2 / 16 = 0.2 x 28.2533 x 2.075^2 = 24.33 (22.60 at the
//   inner face); fixed, the 220 mm wall gives b = 2.110 m and its fixed-base moment M0 along the
//   edge comes off 25.16 whole (23.14 for the wall's 2.016, the wall designed for the slab's own
//   q b^2 / 8 = 15.723 at its base).
TEST(TankEngines, TheBottomSlabsSpanTakesThePlateTheJointsLeaveIt) {
  struct Case {
    const char* what;
    int engine;  // 0 TANKOVHD, 1 TANKHING, 2 TANKFIX
    const char* slab;
    const char* walls;
    double mx, my;  // kN.m/m at mid-span; < 0: the round plate's, off the wall's thickness
    std::vector<std::pair<std::string, double>> bases;
  };
  const Case cases[] = {
      {"6 x 4 x 2.5 m overhead", 0, "1,6,4,52.5,1,0\r\n0,0,0,0,0,0\r\n",
       "1,2.5,4,10\r\n2,2.5,6,10\r\n0,0,0,0\r\n", 32.28, 17.56,
       {{"Long wall", 29.68}, {"Short wall", 17.92}}},
      {"round 4 x 2 m, hinged", 1, "1,4,4,42.38,1,0\r\n0,0,0,0,0,0\r\n",
       "1,2,4,10\r\n0,0,0,0\r\n", -1, -1, {}},
      {"round 4 x 2 m, fixed", 2, "1,4,4,42.38,1,0\r\n0,0,0,0,0,0\r\n",
       "1,2,4,10\r\n0,0,0,0\r\n", -1, -1, {}},
  };
  const double k = 10.98 * 8.5 / (10.98 * 8.5 + 130), j = 1 - k / 3;  // M25
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    Folder f;
    f.bottomRows = c.slab;
    f.wallRows = c.walls;
    f.write(d);
    const RunEnd end = c.engine == 0   ? runRectangularTank(false)
                       : c.engine == 1 ? runCircularTank(BaseJoint::Hinged)
                                       : runCircularTank(BaseJoint::Fixed);
    ASSERT_EQ(end.status, RunEnd::Completed) << end.message;
    const auto r =
        reportLines(d, c.engine == 0 ? "OHTank.DOC" : c.engine == 1 ? "CTank.DOC" : "CFTank.DOC");
    double mx = c.mx, my = c.my;
    if (mx < 0) {
      const auto wall = lineWith(r, "Wall 1 (line 1 of sbs2.cvl)");
      const double t = valueOf(r, "Thickness adopted D", wall) / 1000, b = (4 + t) / 2;
      const double q = 42.38 / 1.5;
      if (c.engine == 1) {
        EXPECT_NEAR(t, 0.150, 1e-9);
        mx = my = 0.2 * q * b * b;
        EXPECT_NEAR(mx, 24.33, 0.005);
      } else {
        EXPECT_NEAR(t, 0.220, 1e-9);
        const double m0 = -tableRow(r, "1.0H", wall)[4];
        EXPECT_NEAR(m0, 2.016, 0.0005);
        mx = my = 0.2 * q * b * b - m0;
        EXPECT_NEAR(mx, 23.14, 0.005);
        // The wall's base takes the slab's own edge moment, its liquid face's bars within 130.
        const double own = q * b * b / 8;
        EXPECT_NEAR(own, 15.723, 0.0005);
        EXPECT_NE(lineWith(r, "lambda = 15.723 / " + fixed3(m0) + " = ", wall), r.size());
        const std::string& greatest = r[lineWith(r, "Greatest moment, liquid face in tension ")];
        EXPECT_NE(greatest.find("15.723 kN.m/m at 2.00 m"), std::string::npos) << greatest;
        const double dw = valueAfter(r, "hoop bar - half the vertical bar", wall);
        const double jw = valueOf(r, "j = 1 - k / 3");
        const std::string& bars = r[lineWith(r, "Liquid face, for 15.723 kN.m/m", wall) + 1];
        EXPECT_LE(15.723e6 / (std::stod(bars.substr(bars.rfind('(') + 1)) * jw * dw), 130.05)
            << bars;
      }
    }
    if (c.engine == 1) {
      for (const std::string& l : r) EXPECT_EQ(l.find("lambda"), l.npos) << l;
    }
    const auto slab = lineWith(r, "Bottom slab row 1 (line 1):");
    const bool round = c.engine != 0;
    for (const auto& [way, m] : {std::pair{round ? "outer layer" : "short span", mx},
                                 std::pair{round ? "inner layer" : "long span", my}}) {
      const std::string where =
          std::string(way) + (round ? ", centre" : ", mid-span") + " (bottom face), tank full: M";
      const auto at = lineWith(r, where, slab);
      ASSERT_LT(at, r.size());
      EXPECT_NEAR(valueAfter(r, where, slab), m, 0.011) << r[at];
      EXPECT_NE(r[at].find(round ? "(the round plate's, more than the slab's own"
                                 : "(the plate's, more than the slab's own"),
                std::string::npos)
          << r[at];
      const double t = valueAfter(r, ", T", at), dd = valueAfter(r, ", d", at);
      // The bars placed there work within sigma st = 130 N/mm2 under the plate's moment.
      EXPECT_GE(placedSteel(r, at), m * 1e6 / (130 * j * dd) + t * 1e3 / 130 - 1) << r[at];
    }
    for (const auto& [wall, m] : c.bases) {
      EXPECT_NEAR(valueAfter(r, wall + " vertical moment at the base designed, tank full"), m,
                  0.005)
          << wall;
      const auto here = lineWith(r, wall + ", ");
      const double dd = valueOf(r, "Effective depth d (inner layer)", here);
      const double jw = valueOf(r, "j = 1 - k / 3");
      const std::string& bars = r[lineWith(r, "Vertical, liquid face", here)];
      EXPECT_LE(m * 1e6 / (std::stod(bars.substr(bars.rfind('(') + 1)) * jw * dd), 130.05)
          << bars;
    }
  }
}

// The bottom slab of a round tank is the round plate under its wall, simply supported where the
// wall's line load and the slab's reaction stand, on the wall's centre line: it spans D + t, the
// circle the wall's shell (radius R = (D + t) / 2) meets it on and its base moment M0 turns. So
// b = (D + t) / 2, at the centre (3 + nu) q b^2 / 16 less the smaller of M0 and the slab's own
// q b^2 / 8 (condition 1 holds its edge), the edge for the greater; the shear at d in from the
// wall's inner face carries the load inside that circle, w (D / 2 - d) / 2 (Timoshenko, nu = 0.2:
// simply supported Mr = Mt = (3 + nu) q b^2 / 16 at the centre, the greatest sagging anywhere, a
// uniform edge moment M0 bending it by M0 everywhere; held fixed, Mr(b) = q ((1 + nu) - (3 + nu))
// b^2 / 16 = -q b^2 / 8). The 6 m tank 3 m deep under 40 kN/m2 of service load, hinged: its
// 150 mm wall gives b = 3.075 m, 3.2 x 40 x 3.075^2 / 16 = 75.65 kN.m/m, where the plate to the
// inner face gave 72.00 and the square plate of side 6 m 63.65 (16 @ 170 then worked at 142-145
// N/mm2), and the bars placed for 72.00 (16 @ 135, 1489 mm2/m) fall short of the 1516 it needs;
// fixed, the centre less the wall's base moment M0, the edge the slab's own 40 b^2 / 8. A 4 x 3 m
// panel typed under the 6 m tank is said and replaced; condition 9 typed (no edge continuous)
// leaves the slab's own edge without moment. The 2 m tank 6 m deep, fixed, whose wall is thick
// against its diameter, spans 1.115 m or more where its inner face is 1 m away (24 % more moment).
// A round wall's vertical bars sit inside the hoops: d = D - cover - hoop layers - the vertical
// layers to their centroid, taken to the bars placed last, after the shear at the base has
// raised them. M25, fixed base:
// - 12 m deep, 10 m across, 600 mm: hoops of 16 mm; the base's 159.08 kN/m asks on d = 600 - 30 -
//   16 - 20 / 2 = 544 mm, 0.292 N/mm2, pt 0.445 % (Table 23, M25: 0.23 at 0.25 %, 0.31 at
//   0.50 %), 2421 mm2/m: 20 @ 125 (2513, tau c 0.298). d had been taken to the 16 mm bars placed
//   before the raise, 546 mm, with 20 @ 130 (2417), whose tau c at the real depth, 0.2922, falls
//   short of the 0.2924 there.
// - 3 m deep, 30 m across (too thin at 1000 mm, failing as designed): the liquid face's 25 mm
//   bars in two layers 50 mm apart, d = 1000 - 30 - 12 - 12.5 - 25 = 920.5 mm, where the second
//   layer had been left out (945.5).
TEST(CircularTanks, TheWallsDepthIsTakenToTheVerticalBarsPlacedLast) {
  const struct {
    const char* rows;
    double thickness, d;
    const char* bars;
    const char* shear;
  } cases[] = {
      {"1,12,10,10\r\n0,0,0,0\r\n", 600, 544, "provided 20 mm dia @ 125 mm c/c (2513 mm2/m)",
       "V = 159.08 kN/m, d = 544 mm, tau c with pt = 0.462 % of the liquid face's vertical bars, "
       "in tension there: 0.292 N/mm2 <= 0.298 N/mm2  PASS"},
      {"1,3,30,10\r\n0,0,0,0\r\n", 1000, 921,
       "provided 25 mm dia @ 50 mm c/c in 2 layers (19635 mm2/m)", "d = 921 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    host::TempDrive d;
    Folder f;
    f.walls = "25,415\r\n";
    f.wallRows = c.rows;
    f.write(d);
    ASSERT_EQ(runCircularTank(BaseJoint::Fixed).status, RunEnd::Completed);
    const auto r = reportLines(d, "CFTank.DOC");
    const auto wall = lineWith(r, "Wall 1 (line 1 of sbs2.cvl)");
    EXPECT_EQ(valueOf(r, "Thickness adopted D", wall), c.thickness);
    const std::string& depth = r[lineWith(r, "Effective depth d = D - cover - hoop", wall)];
    EXPECT_EQ(std::stod(depth.substr(depth.rfind(" = ") + 3)), c.d) << depth;
    EXPECT_EQ(r[lineWith(r, "Liquid face, for ", wall) + 1], std::string("    ") + c.bars);
    EXPECT_NE(lineWith(r, c.shear, wall), r.size());
  }
}

TEST(CircularTanks, TheBottomSlabIsTheRoundPlateUnderItsWall) {
  struct Case {
    const char* what;
    BaseJoint base;
    const char* slab;
    const char* walls;
    double D, w;        // m, kN/m2 factored
    bool held;          // the condition typed holds the slab's edge
    const char* typed;  // the panel typed where it is not the tank's
  };
  const double nu = 0.2;
  EXPECT_NEAR((3 + nu) * 40 * 3.075 * 3.075 / 16, 75.645, 1e-3);
  EXPECT_NEAR(-40 * ((1 + nu) - (3 + nu)) / 16, 40.0 / 8, 1e-12);  // clamped edge q b^2 / 8
  const Case cases[] = {
      {"hinged", BaseJoint::Hinged, "1,6,6,60,1,0\r\n0,0,0,0,0,0\r\n",
       "1,3,6,10\r\n0,0,0,0\r\n", 6, 60, true, nullptr},
      {"fixed", BaseJoint::Fixed, "1,6,6,60,1,0\r\n0,0,0,0,0,0\r\n",
       "1,3,6,10\r\n0,0,0,0\r\n", 6, 60, true, nullptr},
      {"hinged, a 4 x 3 m panel typed", BaseJoint::Hinged, "1,4,3,60,1,0\r\n0,0,0,0,0,0\r\n",
       "1,3,6,10\r\n0,0,0,0\r\n", 6, 60, true,
       "the panel typed, 4.00 x 3.00 m, is not the tank's: the slab under the round wall is the "
       "round plate of the tank's diameter 6.00 m"},
      {"fixed, simply supported typed", BaseJoint::Fixed, "1,6,6,60,9,0\r\n0,0,0,0,0,0\r\n",
       "1,3,6,10\r\n0,0,0,0\r\n", 6, 60, false, nullptr},
      {"fixed, 2 m across and 6 m deep", BaseJoint::Fixed, "1,2,2,120,1,0\r\n0,0,0,0,0,0\r\n",
       "1,6,2,10\r\n0,0,0,0\r\n", 2, 120, true, nullptr},
  };
  const double k = 10.98 * 8.5 / (10.98 * 8.5 + 130), j = 1 - k / 3;  // M25
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    Folder f;
    f.bottomRows = c.slab;
    f.wallRows = c.walls;
    f.write(d);
    ASSERT_EQ(runCircularTank(c.base).status, RunEnd::Completed);
    const auto r = reportLines(d, c.base == BaseJoint::Fixed ? "CFTank.DOC" : "CTank.DOC");
    const auto wall = lineWith(r, "Wall 1 (line 1 of sbs2.cvl)");
    const double t = valueOf(r, "Thickness adopted D", wall) / 1000;
    const double q = c.w / 1.5, b = (c.D + t) / 2, R = valueOf(r, "Mid-surface radius R", wall);
    EXPECT_NEAR(R, b, 0.0005);
    const double own = c.held ? q * b * b / 8 : 0, simple = (3 + nu) * q * b * b / 16;
    const double m0 = c.base == BaseJoint::Fixed ? -tableRow(r, "1.0H", wall)[4] : 0;
    if (c.base == BaseJoint::Fixed) {
      EXPECT_GT(m0, 1);
      // The fixed base meets the slab's own edge moment at the same circle.
      if (c.held) {
        EXPECT_NEAR(valueAfter(r, "The bottom slab's own edge moment, its edge held fixed, q R^2 / 8",
                               wall),
                    own, 0.0006);
      }
    }
    char span[64];
    std::snprintf(span, sizeof span, "D + t = %.2f + %.3f = %.3f m", c.D, t, 2 * b);
    EXPECT_NE(lineWith(r, std::string("the bottom slab is taken as the round plate under the "
                                      "wall, simply supported on the wall's centre line, where "
                                      "the wall's shell meets it and its line load and the "
                                      "slab's reaction stand: it spans ") +
                              span),
              r.size());
    const auto slab = lineWith(r, "Bottom slab row 1 (line 1):");
    if (c.typed) {
      EXPECT_NE(lineWith(r, c.typed, slab), r.size());
    }
    // The limit-state rows as the square that circumscribes the round plate.
    EXPECT_NEAR(valueOf(r, "Shorter span Lx", slab), 2 * b, 1e-9);
    EXPECT_NEAR(valueOf(r, "Longer span Ly", slab), 2 * b, 1e-9);
    // The centre, each layer of the mesh, for the smaller of the wall's and the slab's own at the
    // edge taken whole; the edge for the greater.
    const double centre = simple - std::min(m0, own), edge = std::max(m0, own);
    for (const char* layer : {"outer layer", "inner layer"}) {
      SCOPED_TRACE(layer);
      const std::string where = std::string(layer) + ", centre (bottom face), tank full: M";
      const auto at = lineWith(r, where, slab);
      ASSERT_LT(at, r.size());
      EXPECT_NEAR(valueAfter(r, where, slab), centre, 0.006) << r[at];
      // Typed simply supported the slab's own centre is the round plate's.
      EXPECT_NE(r[at].find(c.held ? "(the round plate's, more than the slab's own"
                                  : "(the slab's own, not less than the round plate's"),
                std::string::npos)
          << r[at];
      const double tt = valueAfter(r, ", T", at), dd = valueAfter(r, ", d", at);
      EXPECT_GE(placedSteel(r, at), centre * 1e6 / (130 * j * dd) + tt * 1e3 / 130 - 1) << r[at];
      const std::string edgeAt = std::string(layer) + ", edge (top face), tank full: M";
      EXPECT_NEAR(valueAfter(r, edgeAt, slab), edge, 0.006);
    }
    // The shear at d in from the wall's inner face, w (D / 2 - d) / 2 factored.
    const auto shear = lineWith(r, "Shear at the edge by limit state", slab);
    ASSERT_LT(shear, r.size());
    const std::string& tauLine = r[lineWith(r, "tau v = Vu / (b d), d = ", shear)];
    const double dd = std::stod(tauLine.substr(tauLine.find(", d = ") + 6));
    const std::string& vu = r[lineWith(r, "Vu = w (r - d) / 2", shear)];
    EXPECT_NEAR(std::stod(vu.substr(vu.rfind(" = ") + 3)), c.w * (c.D / 2 - dd / 1000) / 2, 0.006)
        << vu;
    for (std::size_t i = slab; i < wall; ++i)
      EXPECT_EQ(r[i].find("FAILS"), std::string::npos) << r[i];
  }
}

// The bottom slab's limit-state shear at its long edges takes tau c with the bars the
// liquid-retaining checks place there, at d from the support (IS 456 22.6.2.1, 40.2): the
// 6 x 4 x 4 m tank once read "Vu = w Lx / 2 = 157.50 kN/m ... 0.339 <= 0.290 FAILS" at the
// limit-state bars' pt 0.13 % while 16 @ 135 (pt 0.32 %, tau c about 0.40) stood there. Vu at d
// is the face's less w d; tau c read from Table 19 (M25: 0.36 at 0.25 %, 0.49 at 0.50 %, 0.57 at
// 0.75 %) by a straight line, the library's fit within 0.015 of it.
TEST(TankEngines, TheBottomSlabsShearTakesTheBarsPlacedAtItsEdges) {
  struct Case {
    const char* what;
    bool circular;
    const char* slab;
    const char* walls;
  };
  const Case cases[] = {
      {"6 x 4 x 4 m", false, "1,6,4,78.75,1,0\r\n0,0,0,0,0,0\r\n",
       "1,4,4,10\r\n2,4,6,10\r\n0,0,0,0\r\n"},
      {"9 x 4.5 x 3 m", false, "1,9,4.5,63,1,0\r\n0,0,0,0,0,0\r\n",
       "1,3,4.5,10\r\n2,3,9,10\r\n0,0,0,0\r\n"},
      {"12 x 4 x 4 m", false, "1,12,4,84,1,0\r\n0,0,0,0,0,0\r\n",
       "1,4,4,10\r\n2,4,12,10\r\n0,0,0,0\r\n"},
      {"round 5 x 4 m", true, "1,5,5,78.75,1,0\r\n0,0,0,0,0,0\r\n", "1,4,5,10\r\n0,0,0,0\r\n"},
      {"round 8 x 4 m", true, "1,8,8,78.75,1,0\r\n0,0,0,0,0,0\r\n", "1,4,8,10\r\n0,0,0,0\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    Folder f;
    f.bottomRows = c.slab;
    f.wallRows = c.walls;
    const auto r = fixedOrOverhead(d, f, c.circular);
    const auto slab = lineWith(r, "Bottom slab row 1 (line 1):");
    const double w = valueOf(r, "Total factored load w", slab), lx = valueOf(r, "Shorter span Lx", slab);
    // At the face w Lx / 2 (two way), Table 13's 0.6 w Lx one way over continuous edges; the
    // round plate's w r / 2 at the wall's inner face, r = D / 2 (its limit-state square spans to
    // the wall's centre line).
    const double inner = c.circular ? std::stod(std::string(c.walls).substr(4)) : 0;
    if (c.circular) {
      EXPECT_NEAR(lx, inner + valueOf(r, "Thickness adopted D") / 1000, 1e-9);
    }
    const double face = c.circular ? w * inner / 4 : valueOf(r, "  Vu", slab);
    if (!c.circular) {
      EXPECT_NEAR(face, w * lx * (lx * 2 < valueOf(r, "Longer span Ly", slab) ? 0.6 : 0.5), 0.006);
    }
    // The bars at the long edges after the checks there.
    const double placed = placedSteel(
        r, lineWith(r, c.circular ? "outer layer, edge (top face), tank full: M = "
                                  : "short span, long edges (top face), tank full: M = ",
                    slab));
    const auto at = lineWith(
        r, c.circular ? "Shear at the edge by limit state" : "Shear at the long edges by limit state",
        slab);
    ASSERT_LT(at, r.size());
    const std::string& head = r[at];
    EXPECT_NEAR(std::stod(head.substr(head.rfind('(') + 1)), placed, 0.5) << head;
    // The number after the last " = " of the first line from `at` holding `label`.
    auto last = [&](const std::string& label) {
      const std::string& l = r[lineWith(r, label, at)];
      return std::stod(l.substr(l.rfind(" = ") + 3));
    };
    const std::string& tauLine = r[lineWith(r, "tau v = Vu / (b d), d = ", at)];
    const double dd = std::stod(tauLine.substr(tauLine.find(", d = ") + 6));
    // Less w d, or the round plate's w r / 2 at r = a - d.
    const double vu = face - w * dd / 1000 / (c.circular ? 2 : 1);
    EXPECT_NEAR(last("    Vu = "), vu, 0.006);
    const double tauV = vu / dd, pt = 100 * placed / (1000 * dd);
    EXPECT_NEAR(last("tau v = Vu / (b d)"), tauV, 0.0006);
    EXPECT_NEAR(last("pt = 100 As / (b d)"), pt, 0.0006);
    const std::string& check = r[lineWith(r, "tau v <= k tau c, with the bars placed", at)];
    const double tauC = std::stod(check.substr(check.find("<= ", check.find(": ")) + 3));
    EXPECT_NEAR(tauC, byLines(kTable19M25, pt), 0.015) << check;
    EXPECT_NE(check.find("PASS"), std::string::npos) << check;
  }
}

// A search for a thickness whose shear check takes tau c by the bars' pt raises the bars on the
// face in tension there before it thickens the concrete, so that it stops at the thickness the
// other checks allow: IS 456 Table 19 (limit state, M25) and Table 23 (working stress, M30 and
// M35), by straight lines between their rows, give tau c at the pt the bars placed make.
// - The 8 x 8 x 6 m overhead tank's slab (130 kN/m2 factored) once grew 260 -> 1000 mm and still
//   read 0.412 <= 0.410 FAILS with 20 @ 100 at the edge (pt 0.33 %); it stays uncracked from
//   850 mm, where Vu = 520 - 130 d at d from the wall needs pt about 0.57 %.
// - The 8 x 6 x 8 m tank's long wall went to 1000 mm and failed the base shear at 0.19 % of
//   vertical bars (0.222 > 0.211); its other checks pass from 950 mm, where V = 209.86 kN/m on
//   d = 950 - 30 - 1.5 x 25 = 882.5 needs pt 0.274 %.
// - The 12 m deep round tank 15 m across (M35, base fixed) failed the base shear up to 1000 mm;
//   its other checks pass from 800 mm, where the slab held at the wall's mid-surface radius
//   R = 7.9 m turns its base with q R^2 / 8 = 30 x 7.9^2 / 8 = 234.04 kN.m/m (760 mm with the
//   slab's edge taken at the inner face, 210.94).
TEST(TankEngines, TheThicknessSearchesRaiseTheBarsForShearBeforeTheConcrete) {
  // The stress and the permissible stress of a check row ("...: 0.222 N/mm2 <= 0.211 N/mm2  X").
  auto sides = [](const std::string& l) {
    const auto colon = l.rfind(": ");
    return std::pair{std::stod(l.substr(colon + 2)), std::stod(l.substr(l.find("<= ", colon) + 3))};
  };
  {
    SCOPED_TRACE("8 x 8 x 6 m slab");
    host::TempDrive d;
    Folder f;
    f.bottomRows = "1,8,8,130,1,0\r\n0,0,0,0,0,0\r\n";
    f.wallRows = "1,6,8,10\r\n2,6,8,10\r\n0,0,0,0\r\n";
    const auto r = fixedOrOverhead(d, f, false);
    const auto slab = lineWith(r, "Bottom slab row 1 (line 1):");
    EXPECT_EQ(valueOf(r, "Thickness D", slab), 850);
    const auto at = lineWith(r, "Shear at the long edges by limit state", slab);
    ASSERT_LT(at, r.size());
    const std::string& tauLine = r[lineWith(r, "tau v = Vu / (b d), d = ", at)];
    const double dd = std::stod(tauLine.substr(tauLine.find(", d = ") + 6));
    const double tauV = (520 - 130 * dd / 1000) / dd;
    const std::string& pt = r[lineWith(r, "pt = 100 As / (b d)", at)];
    const double p = std::stod(pt.substr(pt.rfind(" = ") + 3));
    EXPECT_NE(lineWith(r, "raised for the shear", slab), r.size());
    const std::string& check = r[lineWith(r, "tau v <= k tau c, with the bars placed", at)];
    EXPECT_NEAR(sides(check).first, tauV, 0.0006) << check;
    EXPECT_NEAR(sides(check).second, byLines(kTable19M25, p), 0.015) << check;
    EXPECT_GE(byLines(kTable19M25, p) + 0.015, tauV);
    EXPECT_NE(check.find("PASS"), std::string::npos) << check;
    for (std::size_t i = slab; i < lineWith(r, "Container walls: materials"); ++i)
      EXPECT_EQ(r[i].find("FAILS"), std::string::npos) << r[i];
  }
  struct Wall {
    const char* what;
    const char* grade;
    const char* rows;
    bool circular;
    const char* heading;
    double thickness;  // mm
    const ShearTable* table23;
    const char* slab;
  };
  const Wall walls[] = {
      {"8 x 6 x 8 m, long wall", "30,415\r\n", "1,8,8,10\r\n2,8,6,10\r\n0,0,0,0\r\n", false,
       "Long wall, 8.00 m long", 950, &kTable23M30, "1,8,6,150,1,0\r\n0,0,0,0,0,0\r\n"},
      {"round 15 x 12 m, fixed", "35,415\r\n", "1,12,15,10\r\n0,0,0,0\r\n", true,
       "Wall 1 (line 1 of sbs2.cvl)", 800, &kTable23M35, "1,4,3,45,1,0\r\n0,0,0,0,0,0\r\n"},
  };
  for (const Wall& c : walls) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    Folder f;
    f.bottomRows = c.slab;
    f.walls = c.grade;
    f.wallRows = c.rows;
    const auto r = fixedOrOverhead(d, f, c.circular);
    const auto wall = lineWith(r, c.heading);
    ASSERT_LT(wall, r.size());
    EXPECT_EQ(valueOf(r, "Thickness adopted D", wall), c.thickness);
    const auto at = lineWith(r, "shear stress at the base V / (b d)", wall);
    ASSERT_LT(at, r.size());
    const std::string& check = r[at];
    EXPECT_NE(check.find("PASS"), std::string::npos) << check;
    EXPECT_NE(lineWith(r, "raised for the shear at the base", wall), r.size());
    // tau v = V / d with the wall's own V and d; tau c of the pt of the face's bars.
    const std::string& depth =
        r[lineWith(r, c.circular ? "Effective depth d = D - cover - hoop"
                                 : "Effective depth d (inner layer) = ",
                   wall)];
    const double dd = std::stod(depth.substr(depth.rfind(" = ") + 3));
    const double V = c.circular ? valueOf(r, "Shear at the base", wall)
                                : std::stod(check.substr(check.find("V = ") + 4));
    EXPECT_NEAR(sides(check).first, std::abs(V) / dd, 0.0006) << check;
    const std::string& bars =
        r[lineWith(r, c.circular ? "Liquid face, for " : "Vertical, liquid face", wall) +
          (c.circular ? 1 : 0)];
    const double p = 100 * std::stod(bars.substr(bars.rfind('(') + 1)) / (1000 * dd);
    EXPECT_NEAR(sides(check).second, byLines(*c.table23, p), 0.0006) << check << " / " << bars;
    EXPECT_GE(byLines(*c.table23, p), std::abs(V) / dd);
  }
}

// At L/B of 2 and above the short wall spans between the long walls with p B^2 / 12 at its
// supports, and that moment meets the long wall at the corner: the long wall's horizontal bars
// take it with the short wall's pull p B / 2 (no horizontal load of its own, it keeps it between
// its corners). 9 x 4.5 x 3 m: h = 1 m, p = 10 x 2 = 20 kN/m2, 20 x 4.5^2 / 12 = 33.75 kN.m/m
// with 45 kN/m on the liquid face; the earth outside the empty underground tank, 6 x 2 = 12
// kN/m2, 20.25 kN.m/m on the outer face with no pull.
TEST(RectangularTanks, TheLongWallsCornerTakesTheShortWallsSupportMoment) {
  for (bool underground : {false, true}) {
    SCOPED_TRACE(underground ? "underground" : "overhead");
    host::TempDrive d;
    Folder f;
    f.bottomRows = "1,9,4.5,63,1,0\r\n0,0,0,0,0,0\r\n";
    f.wallRows = "1,3,4.5,10\r\n2,3,9,10\r\n0,0,0,0\r\n";
    f.footing = "100,3,9,25,415,3\r\n";
    f.write(d);
    ASSERT_EQ(runRectangularTank(underground).status, RunEnd::Completed);
    const auto r = reportLines(d, underground ? "UGtank.DOC" : "OHTank.DOC");
    EXPECT_NEAR(valueAfter(r, "Long wall at the corner, the short wall's support moment"), 33.75,
                0.001);
    const auto wall = lineWith(r, "Long wall, 9.00 m long");
    const double dd = valueOf(r, "Effective depth d (inner layer)", wall);
    const double j = valueOf(r, "j = 1 - k / 3");
    const struct {
      const char* row;
      const char* face;
      double m, t, sigma;
    } corners[] = {{"tank full                   corner     horizontal    -33.750    45.00",
                    "Horizontal, liquid face", 33.75, 45, 130},
                   {"tank empty, earth outside   corner     horizontal     20.250     0.00",
                    "Horizontal, outer face", 20.25, 0,
                    valueOf(r, "Permissible steel stress, face away from the liquid")}};
    for (const auto& c : corners) {
      if (!underground && c.t == 0) continue;
      EXPECT_NE(lineWith(r, c.row, wall), r.size());
      const std::string& bars = r[lineWith(r, c.face, wall)];
      const double required = std::stod(bars.substr(bars.find("required ") + 9));
      EXPECT_NEAR(required, c.m * 1e6 / (c.sigma * j * dd) + c.t * 1e3 / c.sigma, 1) << bars;
      EXPECT_GE(std::stod(bars.substr(bars.rfind('(') + 1)), required) << bars;
    }
  }
}

// The shear at the base of every rectangular wall, each load case it is designed for, taken as a
// cantilever from the base: V = w H^2 / 2 (Ka gamma = 6 kN/m3 for the earth outside the empty
// tank), tau v = V / (1000 d), tau c of IS 456 Table 23 (M30, working stress) at pt of the
// vertical bars on the face in tension at the base. Hand values; d and the bars are the walls'
// as designed for their moments.
TEST(RectangularTanks, TheShearAtTheBaseOfEveryWallIsChecked) {
  // V = Cv w H^2 at each wall's base, Cv the plate's greatest along it by the wall's length over
  // H (wall_plate_test.cpp); a long wall at L/B of 2 and above, designed as a vertical
  // cantilever, at least the cantilever's w H^2 / 2; tau c (M30) by pt between 0.15 % (0.20),
  // 0.25 % (0.23), 0.50 % (0.31), 0.75 % (0.37) and 1.00 % (0.41).
  struct Shear {
    const char* wall;
    const char* loadCase;
    double Cv, V, d, area, pt, tauV, tauC;  // -, kN/m, mm, mm2/m, %, N/mm2, N/mm2
    bool passes;
  };
  struct Case {
    const char* what;
    const char* rows;
    const char* bottom;
    bool underground;
    std::vector<Shear> shears;
    // A wall's thickness adopted, and where the shear alone sets it the thickness its other
    // checks pass at (0: the shear does not set it, no note).
    const char* wall = nullptr;
    double adopted = 0, others = 0;  // mm
    std::vector<std::string> lines = {};
  };
  const Case cases[] = {
      // Issue 71's overhead tank: 0.48679 x 10 x 2.5^2 = 30.42 and 0.42029 x 62.5 = 26.27 kN/m on
      // d = 340 - 30 - 1.5 x 16 = 286: 0.106 and 0.092 N/mm2; pt 942 / 2860 and 561 / 2860.
      {"6 x 4 x 2.5 m", "1,2.5,4,10\r\n2,2.5,6,10\r\n0,0,0,0\r\n",
       "1,6,4,52.5,1,0\r\n0,0,0,0,0,0\r\n", false,
       {{"Long wall", "tank full", 0.48679, 30.42, 286, 942, 0.330, 0.106, 0.255, true},
        {"Short wall", "tank full", 0.42029, 26.27, 286, 561, 0.196, 0.092, 0.214, true}}},
      // Under ground, both load cases: the empty tank's V = Cv x 6 x 9 on the outer face's bars.
      {"9 x 4.5 x 3 m, underground", "1,3,4.5,10\r\n2,3,9,10\r\n0,0,0,0\r\n",
       "1,9,4.5,63,1,0\r\n0,0,0,0,0,0\r\n", true,
       {{"Long wall", "tank full", 0.50672, 45.60, 316, 1297, 0.410, 0.144, 0.281, true},
        {"Long wall", "tank empty, earth outside", 0.50672, 27.36, 316, 785, 0.249, 0.087, 0.230,
         true},
        {"Short wall", "tank full", 0.40793, 36.71, 276, 542, 0.196, 0.133, 0.214, true},
        {"Short wall", "tank empty, earth outside", 0.40793, 22.03, 276, 905, 0.328, 0.080, 0.255,
         true}}},
      // 8 m deep and 1.5 m wide: the short wall (b/a 0.1875, taken at 0.25) spans across to the
      // long walls; 0.10738 x 640 = 68.73 kN/m on d = 400 - 30 - 1.5 x 16 = 346, 16 @ 145 (pt
      // 0.401 %).
      {"6 x 1.5 x 8 m", "1,8,1.5,10\r\n2,8,6,10\r\n0,0,0,0\r\n",
       "1,6,1.5,150,1,0\r\n0,0,0,0,0,0\r\n", false,
       {{"Long wall", "tank full", 0.27101, 320.00, 932.5, 8181, 0.877, 0.343, 0.390, true},
        {"Short wall", "tank full", 0.10738, 68.73, 346, 1387, 0.401, 0.199, 0.278, true}},
       "Short wall", 400},
      // Narrow and deep: the short walls keep the thickness their other checks pass at (a
      // cantilever's w H^2 / 2 would have made them 440 and 940 mm).
      {"6 x 2 x 4 m", "1,4,2,10\r\n2,4,6,10\r\n0,0,0,0\r\n",
       "1,6,2,100,1,0\r\n0,0,0,0,0,0\r\n", false,
       {{"Long wall", "tank full", 0.40793, 80.00, 516, 1915, 0.371, 0.155, 0.269, true},
        {"Short wall", "tank full", 0.19782, 31.65, 142, 479, 0.337, 0.223, 0.258, true}},
       "Short wall", 190},
      {"6 x 1 x 6 m", "1,6,1,10\r\n2,6,6,10\r\n0,0,0,0\r\n",
       "1,6,1,100,1,0\r\n0,0,0,0,0,0\r\n", false,
       {{"Long wall", "tank full", 0.32791, 180.00, 932.5, 3506, 0.376, 0.193, 0.270, true},
        {"Short wall", "tank full", 0.10738, 38.66, 212, 983, 0.464, 0.182, 0.298, true}},
       "Short wall", 260},
      // 10 m deep: the short wall's 0.16369 x 1000 = 163.69 kN/m, which on the least steel
      // (tau c 0.20) once set 870 mm, stays at the 580 mm its other checks pass at: on d = 580 -
      // 30 - 1.5 x 20 = 520 (0.315 N/mm2) its vertical bars are raised to pt 0.520 %, 20 @ 115
      // (0.525 %, 0.316).
      {"20 x 4 x 10 m", "1,10,4,10\r\n2,10,20,10\r\n0,0,0,0\r\n",
       "1,20,4,250,1,0\r\n0,0,0,0,0,0\r\n", false,
       {{"Short wall", "tank full", 0.16369, 163.69, 520, 2732, 0.525, 0.315, 0.316, true}},
       "Short wall", 580},
      // 12 m deep: 0.13942 x 1440 = 200.76 kN/m, which once failed at 1000 mm on 16 @ 115
      // (0.2104 > 0.20998), passes at 740 mm on d = 680 (0.295 N/mm2) with 20 @ 100 (pt 0.462 %,
      // tau c 0.298).
      {"20 x 4 x 12 m", "1,12,4,10\r\n2,12,20,10\r\n0,0,0,0\r\n",
       "1,20,4,250,1,0\r\n0,0,0,0,0,0\r\n", false,
       {{"Short wall", "tank full", 0.13942, 200.76, 680, 3142, 0.462, 0.295, 0.298, true}},
       "Short wall", 740},
      // A long wall of b/a = 10: its middle a cantilever's w H^2 / 2 = 20 kN/m, its greatest
      // shear, about 1.9 H from its ends, 0.50625 x 40 = 20.25 kN/m on d = 162 (0.125 N/mm2).
      {"20 x 4 x 2 m", "1,2,4,10\r\n2,2,20,10\r\n0,0,0,0\r\n",
       "1,20,4,40,1,0\r\n0,0,0,0,0,0\r\n", false,
       {{"Long wall", "tank full", 0.50625, 20.25, 162, 748, 0.462, 0.125, 0.298, true},
        {"Short wall", "tank full", 0.46029, 18.41, 162, 387, 0.239, 0.114, 0.227, true}}},
      // At L/B 2.5 the long wall is a vertical cantilever for its moment, w H^3 / 6 = 360
      // kN.m/m, and so for its shear, w H^2 / 2 = 180 kN/m, where the plate fixed at its sides
      // gives 0.42796 x 360 = 154.07; on d = 1000 - 30 - 1.5 x 25 = 932.5, 0.193 N/mm2 against
      // 0.270 at 25 @ 140 (pt 0.376 %).
      {"10 x 4 x 6 m", "1,6,4,10\r\n2,6,10,10\r\n0,0,0,0\r\n",
       "1,10,4,100,1,0\r\n0,0,0,0,0,0\r\n", false,
       {{"Long wall", "tank full", 0.42796, 180.00, 932.5, 3506, 0.376, 0.193, 0.270, true}},
       nullptr, 0, 0,
       {"the greater of the vertical cantilever's w H^2 / 2 = 180.00 (the model of its moment) "
        "and the plate's 154.07",
        "V = 180.00 kN/m (the cantilever's), tau c with pt = 0.376 %"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    Folder f;
    f.bottomRows = c.bottom;
    f.wallRows = c.rows;
    f.footing = "100,3,9,25,415,3\r\n";
    f.write(d);
    ASSERT_EQ(runRectangularTank(c.underground).status, RunEnd::Completed);
    const auto r = reportLines(d, c.underground ? "UGtank.DOC" : "OHTank.DOC");
    int fails = 0;
    for (const Shear& v : c.shears) {
      SCOPED_TRACE(std::string(v.wall) + ", " + v.loadCase);
      const std::string& plate =
          r[lineWith(r, std::string(v.wall) + " shear at the base, " + v.loadCase + ", ")];
      EXPECT_NE(plate.find("from the plate fixed at its base and sides, free at its top: V = Cv w "
                           "H^2 with Cv = "),
                std::string::npos)
          << plate;
      EXPECT_NEAR(std::stod(plate.substr(plate.find("Cv = ") + 5)), v.Cv, 0.000005) << plate;
      EXPECT_NEAR(std::stod(plate.substr(plate.rfind("= ") + 2)), v.V, 0.005) << plate;
      const auto wall = lineWith(r, std::string(v.wall) + ", ");
      EXPECT_EQ(valueOf(r, "Effective depth d (inner layer)", wall), v.d);
      const std::string& bars =
          r[lineWith(r, std::string("Vertical, ") + (std::string(v.loadCase) == "tank full"
                                                         ? "liquid face"
                                                         : "outer face"),
                     wall)];
      EXPECT_EQ(std::stod(bars.substr(bars.rfind('(') + 1)), v.area) << bars;
      const auto at =
          lineWith(r, std::string("shear stress at the base V / (b d), ") + v.loadCase, wall);
      ASSERT_LT(at, r.size());
      const std::string& line = r[at];
      EXPECT_NE(line.find("Cl. IS 456 Table 23"), std::string::npos) << line;
      EXPECT_NEAR(std::stod(line.substr(line.find("V = ") + 4)), v.V, 0.005) << line;
      EXPECT_NEAR(std::stod(line.substr(line.find("pt = ") + 5)), v.pt, 0.0005) << line;
      const auto colon = line.rfind(": ");
      EXPECT_NEAR(std::stod(line.substr(colon + 2)), v.tauV, 0.0005) << line;
      EXPECT_NEAR(std::stod(line.substr(line.find("<= ", colon) + 3)), v.tauC, 0.0005) << line;
      EXPECT_NE(line.find(v.passes ? "  PASS" : "  FAILS"), std::string::npos) << line;
      if (!v.passes) {
        ++fails;
        EXPECT_NE(r[at + 1].find("thicken the wall at the base, or more vertical steel on the "
                                 "face in tension at the base"),
                  std::string::npos);
      }
    }
    for (const std::string& l : c.lines) EXPECT_NE(lineWith(r, l), r.size()) << l;
    if (c.wall) {
      const auto wall = lineWith(r, std::string(c.wall) + ", ");
      EXPECT_EQ(valueOf(r, "Thickness adopted D", wall), c.adopted);
      const bool noted = std::any_of(r.begin() + wall, r.end(), [](const std::string& l) {
        return l.find("Note: the shear at the base sets this thickness") != std::string::npos;
      });
      EXPECT_EQ(noted, c.others > 0);
      if (c.others > 0) {
        EXPECT_LT(lineWith(r, "Note: the shear at the base sets this thickness: every other "
                              "check passes from " + std::to_string(int(c.others)) + " mm",
                           wall),
                  lineWith(r, "Thickness adopted D", wall));
      }
    }
    // The summary counts a failing shear with the other checks (the deep tanks' slabs fail
    // apart from it).
    if (fails > 0) {
      EXPECT_NE(r.back().find("checks FAIL"), std::string::npos) << r.back();
    }
  }
}

// The underground base slab under the soil's pressure has its span bars in the top face, and the
// full tank's walls put that face in tension at the edges too (their base moments cross the
// span): its top bars run the whole span and into the walls at every edge. A continuous edge
// would otherwise let them stop within 0.25 L of it (two-way) or leave part of them short (one
// way), with no bar left there for the walls' moment that the checks below count on.
TEST(RectangularTanks, TheUndergroundSlabsTopBarsRunThroughItsEdges) {
  for (const char* slab : {"1,7,3,30,1,0\r\n0,0,0,0,0,0\r\n", "1,4,3,30,1,0\r\n0,0,0,0,0,0\r\n"}) {
    SCOPED_TRACE(slab);
    host::TempDrive d;
    Folder f;
    f.bottomRows = slab;
    f.wallRows = "1,3,3,10\r\n2,3,7,10\r\n0,0,0,0\r\n";
    f.footing = "100,3,7,25,415,3\r\n";
    f.write(d);
    ASSERT_EQ(runRectangularTank(true).status, RunEnd::Completed);
    const auto r = reportLines(d, "UGtank.DOC");
    const auto at = lineWith(r, "Bottom slab row 1 (line 1):");
    EXPECT_NE(lineWith(r, "Top bars run the whole span and on into the supports at every edge, "
                          "none stopped short",
                       at),
              r.size());
    for (std::size_t i = at; i < r.size(); ++i)
      EXPECT_EQ(r[i].find("Top bars stop within"), std::string::npos) << r[i];
  }
}

// A round tank's cover slab rests on its round wall: it is the round plate of the tank's
// diameter spanning to the wall's centre line, D + t (the distance between the supports'
// centres, IS 456 22.2), designed as the square of that side which circumscribes it (Table 26
// for the condition typed) and checked against the round plate's own moments (Timoshenko,
// nu = 0.2), whatever panel was typed. 6 m across with its 150 mm wall, a = 3.075 m, under
// 10 kN/m2 factored: simply supported, (3 + nu) w a^2 / 16 = 0.2 x 10 x 9.4556 = 18.91 kN.m/m
// at the centre (18.00 at the inner face), within Table 26's 0.056 x 10 x 6.15^2 = 21.18 of the
// square with four edges discontinuous (condition 9); condition 2 (one short edge
// discontinuous) gives the square 0.028 x 378.23 = 10.59 at mid-span, short of the round plate
// that no edge of it holds all round: FAILS. Held all round (condition 1): centre (1 + nu) w a^2
// / 16 = 7.09 within 0.024 x 378.23 = 9.08, edge w a^2 / 8 = 11.82 within 0.032 x 378.23 = 12.10.
// A panel typed as the tank's inner diameter or its span to the centre line is the tank's.
TEST(CircularTanks, TheCoverSlabIsTheRoundPlateOnItsWall) {
  const struct {
    const char* rows;
    std::vector<std::string> lines;
    bool passes;
  } cases[] = {
      {"1,4,4,10,9,0\r\n0,0,0,0,0,0\r\n",
       {"spanning to the wall's centre line, D + t = 6.00 + 0.150 = 6.150 m (IS 456 22.2, the "
        "distance between the supports' centres",
        "the panel typed, 4.00 x 4.00 m, is not the tank's: the cover slab on the round wall is "
        "the round plate of the tank's diameter 6.00 m, designed below as the square of its span "
        "6.150 m",
        "the round plate simply supported on the wall, at its centre (3 + nu) w a^2 / 16 <= the "
        "square's mid-span moment: 18.91 kN.m/m <= 21.18 kN.m/m  PASS"},
       true},
      {"1,6,6,10,2,0\r\n0,0,0,0,0,0\r\n",
       {"the round plate simply supported on the wall, at its centre (3 + nu) w a^2 / 16 <= the "
        "square's mid-span moment: 18.91 kN.m/m <= 10.59 kN.m/m  FAILS"},
       false},
      {"1,6,6,10,1,0\r\n0,0,0,0,0,0\r\n",
       {"the round plate held at the wall all round, at its centre (1 + nu) w a^2 / 16 <= the "
        "square's mid-span moment: 7.09 kN.m/m <= 9.08 kN.m/m  PASS",
        "the round plate held at the wall all round, at its edge w a^2 / 8 <= the square's edge "
        "moment: 11.82 kN.m/m <= 12.10 kN.m/m  PASS"},
       true},
      {"1,6.15,6.15,10,9,0\r\n0,0,0,0,0,0\r\n",
       {"the round plate simply supported on the wall, at its centre (3 + nu) w a^2 / 16 <= the "
        "square's mid-span moment: 18.91 kN.m/m <= 21.18 kN.m/m  PASS"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    host::TempDrive d;
    Folder f;
    f.coverRows = c.rows;
    f.wallRows = "1,3,6,10\r\n0,0,0,0\r\n";
    f.write(d);
    ASSERT_EQ(runCircularTank(BaseJoint::Hinged).status, RunEnd::Completed);
    const auto r = reportLines(d, "CTank.DOC");
    const auto cover = lineWith(r, "Cover slab (sb.cvl, sbs.cvl)");
    const auto bottom = lineWith(r, "Bottom slab (sb1.cvl, sbs1.cvl)");
    EXPECT_EQ(valueOf(r, "Shorter span Lx", cover), 6.15);
    EXPECT_EQ(valueOf(r, "Longer span Ly", cover), 6.15);
    for (const std::string& l : c.lines) EXPECT_LT(lineWith(r, l, cover), bottom) << l;
    // Typed as the tank's, inner diameter or span, the panel is not said to differ.
    if (std::string(c.rows).rfind("1,4,4", 0) != 0) {
      EXPECT_EQ(lineWith(r, "is not the tank's", cover) >= bottom, true);
    }
    bool fails = false;
    for (std::size_t i = cover; i < bottom; ++i) fails = fails || r[i].find("FAILS") != r[i].npos;
    EXPECT_EQ(fails, !c.passes);
  }
}

TEST(TankEngines, MissingCoverSlabIsSaidAndTheRestDesigned) {
  host::TempDrive d;
  Folder f;
  f.cover = "-";
  f.coverRows = "-";
  f.wallRows = "1,3,6,10\r\n0,0,0,0\r\n";
  f.write(d);
  ASSERT_EQ(runCircularTank(BaseJoint::Hinged).status, RunEnd::Completed);
  const auto r = reportLines(d, "CTank.DOC");
  EXPECT_NE(lineWith(r, "the cover slab: not checked (sb.cvl or sbs.cvl is missing"), r.size());
  EXPECT_NE(lineWith(r, "Wall 1 (line 1 of sbs2.cvl)"), r.size());
}

// What a tank design leaves to the engineer is counted apart from the checks it made, so that
// no summary reads "All N checks PASS" while a check stands undone: the crack width in every
// tank, the uplift of the tank in the ground, a cover slab whose files are missing.
TEST(TankEngines, WhatIsLeftUncheckedIsCountedApart) {
  struct Case {
    const char* what;
    bool underground, cover;
    const char* report;
    std::vector<std::string> rows;
    const char* summary;
  };
  const Case cases[] = {
      {"overhead",
       false,
       true,
       "OHTank.DOC",
       {"Cl. IS 3370 (Part 2)  crack width, at most 0.2 mm: not checked (work it with the crack "
        "width calculator)"},
       "checks PASS; 1 is not checked (marked \"not checked\" above) and must be made before "
       "the design is complete."},
      {"underground",
       true,
       true,
       "UGtank.DOC",
       {"crack width, at most 0.2 mm: not checked",
        "  uplift of the empty tank (flotation): not checked (no form gives the level of the "
        "water table",
        // Dry soil outside, Ka gamma = 18 / 3 = 6; under water (18 - 9.81) / 3 + 9.81 = 12.54.
        "  the walls of the empty tank under ground water: not checked (the walls are designed "
        "for dry soil outside, Ka gamma = 6.00 kN/m3; with the ground water near the top, the "
        "submerged soil and the water press Ka (gamma - gamma w) + gamma w = 12.54 kN/m3, 2.1 "
        "times as hard"},
       "checks PASS; 3 are not checked"},
      {"no cover slab",
       false,
       false,
       "OHTank.DOC",
       {"crack width, at most 0.2 mm: not checked", "  the cover slab: not checked"},
       "checks PASS; 2 are not checked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    Folder f;
    if (!c.cover) f.cover = "-", f.coverRows = "-";
    f.wallRows = "1,2,4,10\r\n2,2,3,10\r\n0,0,0,0\r\n";
    f.write(d);
    ASSERT_EQ(runRectangularTank(c.underground).status, RunEnd::Completed);
    const auto r = reportLines(d, c.report);
    for (const std::string& row : c.rows) EXPECT_NE(lineWith(r, row), r.size());
    EXPECT_NE(r.back().find(c.summary), std::string::npos) << r.back();
    EXPECT_EQ(r.back().find("All "), std::string::npos) << r.back();
  }
}

TEST(TankEngines, BadFoldersAreRefusedWithTheReason) {
  struct Case {
    const char* what;
    Folder folder;
    bool underground;
    const char* says;
  };
  auto with = [](auto change) {
    Folder f;
    f.wallRows = "1,3,6,10\r\n0,0,0,0\r\n";
    change(f);
    return f;
  };
  const Case cases[] = {
      {"no wall file", with([](Folder& f) { f.wallRows = "-"; }), false, "sbs2.cvl is missing"},
      {"empty wall file", with([](Folder& f) { f.wallRows = ""; }), false, "sbs2.cvl is empty"},
      {"no wall row", with([](Folder& f) { f.wallRows = "0,0,0,0\r\n"; }), false, "holds no wall"},
      {"short row", with([](Folder& f) { f.wallRows = "1,3\r\n0,0,0,0\r\n"; }), false, "sbs2.cvl"},
      {"no end line", with([](Folder& f) { f.wallRows = "1,3,6,10\r\n"; }), false, "end line"},
      {"zero height", with([](Folder& f) { f.wallRows = "1,0,6,10\r\n0,0,0,0\r\n"; }), false,
       "wall height"},
      {"grade outside the table", with([](Folder& f) { f.walls = "20,415\r\n"; }), false,
       "M25, M30, M35, M40, M45 and M50"},
      {"mild steel", with([](Folder& f) { f.walls = "30,250\r\n"; }), false, "HYSD"},
      {"no bottom slab", with([](Folder& f) { f.bottomRows = "-"; }), false, "sbs1.cvl is missing"},
      {"condition 11", with([](Folder& f) { f.bottomRows = "1,4,3,30,11,0\r\n0,0,0,0,0,0\r\n"; }),
       false, "condition number"},
      {"fractional condition",
       with([](Folder& f) { f.bottomRows = "1,4,3,30,2.5,0\r\n0,0,0,0,0,0\r\n"; }), false,
       "not a whole number"},
      {"bottom slab grade", with([](Folder& f) { f.bottom = "20,415\r\n"; }), false,
       "M25, M30, M35, M40, M45 and M50"},
      {"no footing", with([](Folder& f) { f.footing = "-"; }), true, "fbt.cvl is missing"},
      {"zero SBC", with([](Folder& f) { f.footing = "0,3,4,25,415,2\r\n"; }), true,
       "safe bearing capacity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    c.folder.write(d);
    const RunEnd end = c.underground ? runRectangularTank(true) : runCircularTank(BaseJoint::Fixed);
    EXPECT_EQ(end.status, RunEnd::BadInput);
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
    const auto r = reportLines(d, c.underground ? "UGtank.DOC" : "CFTank.DOC");
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back(), end.message);
  }
}

TEST(TankEngines, AWallNoBarsCanReinforceIsRefusedNotCrashed) {
  // 15 m of a 30 kN/m3 liquid against a 60 m wall whose partner is 0.5 m: the long walls are
  // cantilevers needing more steel than 25 mm bars give even 1000 mm thick.
  host::TempDrive d;
  Folder f;
  f.wallRows = "1,15,60,30\r\n2,15,0.5,30\r\n0,0,0,0\r\n";
  f.write(d);
  const RunEnd end = runRectangularTank(false);
  EXPECT_EQ(end.status, RunEnd::BadInput);
  EXPECT_NE(end.message.find("Long wall: no bar size up to 25 mm"), std::string::npos)
      << end.message;
  EXPECT_EQ(reportLines(d, "OHTank.DOC").back(), end.message);
}

TEST(TankEngines, TheProgramsRunInTheWorkingFolder) {
  struct Case {
    const char* program;
    const char* report;
  };
  for (const Case& c : {Case{"TANKHING.EXE", "CTank.DOC"}, Case{"TANKFIX.EXE", "CFTank.DOC"},
                        Case{"TANKOVHD.EXE", "OHTank.DOC"}, Case{"TANKGRND.EXE", "UGtank.DOC"}}) {
    SCOPED_TRACE(c.program);
    host::TempDrive d;
    Folder f;
    f.wallRows = "1,2,4,10\r\n2,2,3,10\r\n0,0,0,0\r\n";
    f.write(d);
    const std::string command = "cd '" + d.real("C:\\KVT").string() + "' && env -u KVT_DRIVE_C '" +
                                KVT_ENGINES_DIR + "/" + c.program + "' >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
    const auto r = reportLines(d, c.report);
    ASSERT_FALSE(r.empty());
    EXPECT_NE(r.back().find("checks PASS"), std::string::npos) << r.back();
    // A missing wall file: status 1 and the reason last.
    d.write("C:\\KVT\\sbs2.cvl", "");
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
    EXPECT_NE(reportLines(d, c.report).back().find("sbs2.cvl is empty"), std::string::npos);
  }
}

}  // namespace
}  // namespace kvt::design::tanks
