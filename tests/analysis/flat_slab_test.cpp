// The flat slab by the equivalent frame: the column factor table, a two-bay frame against a hand
// calculation at its outer support, the strip design and drop sizes in the report, the faults of
// the parameter file, column flags, several loading conditions and more than thirty members, and
// the EQFRAME engine and the run form leaving the same files.
#include "analysis/flat_slab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <sys/wait.h>

#include "../app/suite.h"
#include "design/core/slabs/flat_slab_punching.h"
#include "design/slabs/flat_slab_run_form.h"
#include "plane_fixture.h"

namespace kvt::analysis {
namespace {

using testing::crlf;
using testing::lines;
using testing::rows;

TEST(ColumnFactors, TheWorkedColumnAndTheBandsOfTheTable) {
  // L = 4.0, c = 3.7, h = 3.3: r = 1.212, the upper end 0.55 / 0.15, the lower 0.15 / 0.55.
  const ColumnEnds ends = columnEndFactors(4.0, 3.7, 3.3);
  EXPECT_DOUBLE_EQ(ends.upper.stiffness, 8.60);
  EXPECT_DOUBLE_EQ(ends.upper.carryOver, 0.53);
  EXPECT_DOUBLE_EQ(ends.lower.stiffness, 6.85);
  EXPECT_DOUBLE_EQ(ends.lower.carryOver, 0.67);

  struct Case {
    double rho, r;
    double k, c;  // 0, 0: outside the table
  } const cases[] = {
      {0.2, 1.05, 4.31, 0.56},    // both upper limits belong to their bands
      {0.2000001, 1.0500001, 5.01, 0.58},
      {0.1, 0.5, 4.31, 0.56},     // the first column has no lower limit
      {10, 1.5, 17.90, 0.44},     // the last cell
      {3.7, 1.12, 5.45, 0.52},    // the odd cells are used as they stand
      {5.5, 1.12, 5.63, 0.51},
      {9, 1.23, 10.61, 0.48},
      {0, 1.0, 0, 0},
      {10.0001, 1.0, 0, 0},
      {1, 1.5000001, 0, 0},
      {std::nan(""), 1.0, 0, 0},
  };
  for (const Case& c : cases) {
    const auto cell = columnTableCell(c.rho, c.r);
    EXPECT_EQ(cell.has_value(), c.k != 0) << c.rho << " " << c.r;
    if (cell) {
      EXPECT_DOUBLE_EQ(cell->stiffness, c.k) << c.rho << " " << c.r;
      EXPECT_DOUBLE_EQ(cell->carryOver, c.c) << c.rho << " " << c.r;
    }
  }
  // Outside the table the upper end gets 0 and 0 and the lower end repeats the upper one.
  const ColumnEnds steep = columnEndFactors(6.0, 3.7, 3.3);  // r = 1.82
  EXPECT_EQ(steep.upper.stiffness, 0);
  EXPECT_EQ(steep.lower.carryOver, 0);
  // A zero height or a clear length equal to the member gives no number: still two ends.
  EXPECT_EQ(columnEndFactors(4.0, 3.7, 0).upper.stiffness, 0);
  EXPECT_EQ(columnEndFactors(4.0, 4.0, 3.3).lower.stiffness, 0);
}

// A flat slab frame of `bays` slab-beams of `span` m on columns of 4 m from fixed bases: slab
// joints 1 to bays + 1 (three free movements each), bases after them. Slab 5000 x 250 mm,
// columns 500 x 500 mm, E = 2e7 kN/m2, w kN/m2 on every slab-beam.
struct FlatFrame {
  int bays = 2;
  double span = 6, w = 10;
  int conditions = 1;
  int dropFlag = 1;
  std::vector<std::string> shear = {"0,0,0,0,0"};
  bool withColumns = true;
  double columnArea = 0.25, slabArea = 1.25, slabI = kSlabI, columnI = kColumnI;
  double outerCouple = 0;  // kN.m clockwise at joint 1 and anticlockwise at the last slab joint
  // Point loads of the first slab-beam in slots P1, P2 and P5: load (kN) and distance (m).
  std::vector<std::pair<double, double>> points;

  static constexpr double kSlabI = 5 * 0.25 * 0.25 * 0.25 / 12, kColumnI = 0.5 * 0.5 * 0.5 * 0.5 / 12;

  int joints() const { return bays + 1; }
  int members() const { return bays + (withColumns ? joints() : 0); }
  std::string cff() const {
    return crlf({"3.7,3.3", "20000000", "1", std::to_string(dropFlag), "415,25"});
  }

  void write(const host::TempDrive& d) const {
    const int fixed = 3 * joints() + 1;
    std::vector<std::string> section1, section2, p, selct;
    auto dofs = [&](int joint) {
      if (joint > joints()) return std::to_string(fixed) + "," + std::to_string(fixed) + "," +
                                   std::to_string(fixed);
      return std::to_string(3 * joint - 2) + "," + std::to_string(3 * joint - 1) + "," +
             std::to_string(3 * joint);
    };
    std::ostringstream num;
    num.precision(15);
    auto text = [&](double v) {
      num.str("");
      num << v;
      return num.str();
    };
    int member = 0;
    auto add = [&](int from, int to, double dx, double dy, double a, double i, double load,
                   double flag, double atIp = 0, double atTp = 0) {
      ++member;
      const std::string head = std::to_string(member) + "," + dofs(from) + "," + dofs(to) + "," +
                               text(dx) + "," + text(dy) + "," + text(a) + "," + text(i);
      section1.push_back(head);
      double P[3] = {}, at[3] = {};
      for (std::size_t k = 0; member == 1 && k < points.size() && k < 3; ++k)
        P[k] = points[k].first, at[k] = points[k].second;
      section2.insert(section2.end(),
                      {head, text(load) + ",0," + text(P[0]) + "," + text(P[1]),
                       "0,0," + text(P[2]) + ",0", "0,0," + text(at[0]) + "," + text(at[1]),
                       "0,0," + text(at[2]) + ",0", "0,0,0," + text(atIp), text(atTp) + ",5000"});
      p.push_back(std::to_string(from) + "," + std::to_string(to));
      selct.push_back(text(flag));
    };
    for (int b = 1; b <= bays; ++b)
      add(b, b + 1, span, 0, slabArea, slabI, w, 0, b == 1 ? outerCouple : 0,
          b == bays ? -outerCouple : 0);
    if (withColumns)
      for (int j = 1; j <= joints(); ++j) add(joints() + j, j, 0, 4, columnArea, columnI, 0, 1);
    section1.push_back("0,0,0,0,0,0,0,0,0,0,0");
    section2.push_back("0,0,0,0,0,0,0,0,0,0,0");
    section1.insert(section1.end(), section2.begin(), section2.end());
    d.write("C:\\KVT\\INP.DOC", crlf(section1));
    d.write("C:\\KVT\\P.CVL", crlf(p));
    d.write("C:\\KVT\\SELCT.CVL", crlf(selct));
    d.write("C:\\KVT\\DISP.CVL", crlf({std::to_string(3 * joints()) + "," +
                                       std::to_string(members()) + "," +
                                       std::to_string(conditions)}));
    d.write("C:\\KVT\\CFF.CVL", cff());
    d.write("C:\\KVT\\SHEAR.CVL", crlf(shear));
  }
};

// The report's lines without their quotes.
std::vector<std::string> report(const host::TempDrive& d) {
  std::vector<std::string> r;
  for (std::string l : lines(d, "FLAT.DOC")) {
    if (l.size() >= 2 && l.front() == '"' && l.back() == '"') l = l.substr(1, l.size() - 2);
    r.push_back(l);
  }
  return r;
}

struct MemberRow {
  double n, m1, m2;
};

// The member rows of loading condition `condition`.
std::map<int, MemberRow> memberRows(const std::vector<std::string>& doc, int condition = 1) {
  std::map<int, MemberRow> r;
  const std::string heading = "  FOR LOADING CONDITION" + formatWhole(condition, 6);
  std::size_t i = 0;
  while (i < doc.size() && doc[i] != heading) ++i;
  for (i += 3; i + 1 < doc.size() && doc[i].size() == 2 + 6 + 8 + 15 + 9 + 6 + 3 + 15; i += 2) {
    std::istringstream first(doc[i]), second(doc[i + 1]);
    double member, n, j1, m1, j2, m2;
    first >> member >> n >> j1 >> m1;
    second >> j2 >> m2;
    r[static_cast<int>(member)] = {n, m1, m2};
  }
  return r;
}

int runEngine(const host::TempDrive& d, const char* program) {
  const std::string command = "cd '" + d.real("C:\\KVT").string() + "' && env -u KVT_DRIVE_C '" +
                              KVT_ENGINES_DIR + "/" + program + "' 2>/dev/null";
  return WEXITSTATUS(std::system(command.c_str()));
}

// By symmetry the middle joint of two equal bays neither turns nor sways; with members that do
// not shorten the outer joint neither sways nor settles, and turns by FEM / (Ks + Kc), where Ks
// is the slab-beam's end
// stiffness (EI/L times 4.78 with drops, 4 without) and Kc the upper end of the column (EI/L
// times 8.60, the worked column). The slab-beam's far end carries 0.54 of its near end.
TEST(FlatSlabFrame, TwoBaysAgreeWithTheHandCalculationAtTheOuterSupport) {
  for (int drop : {1, 0}) {
    SCOPED_TRACE(drop);
    host::TempDrive d;
    FlatFrame frame;
    frame.dropFlag = drop;
    frame.columnArea = frame.slabArea = 1000;  // members that do not shorten
    frame.write(d);
    const RunEnd end = runFlatSlabFrame();
    ASSERT_TRUE(end.completed()) << end.message;

    const double fem = (drop ? 0.088 : 0.083) * 1.5 * 10 * 5 * 36;
    const double ks = 2e7 * FlatFrame::kSlabI / 6 * (drop ? 4.78 : 4);
    const double kc = 2e7 * FlatFrame::kColumnI / 4 * 8.60;
    const double theta = fem / (ks + kc);
    const auto doc = report(d);
    auto m = memberRows(doc);
    ASSERT_EQ(m.size(), 5u);
    EXPECT_NEAR(m[1].m1, ks * theta - fem, 0.02);
    EXPECT_NEAR(m[3].m2, kc * theta, 0.02);
    EXPECT_NEAR(m[1].m2, 0.54 * ks * theta + fem, 0.02);
    EXPECT_NEAR(m[4].m2, 0, 0.005);  // the middle column takes no moment
    EXPECT_NEAR(m[1].m1, -m[2].m2, 0.005);
    // Vertical equilibrium: the columns carry the factored slab load, 2 x 6 m x 5 m x 15 kN/m2.
    EXPECT_NEAR(-(m[3].n + m[4].n + m[5].n), 900, 0.01);

    // The displacement rows: the outer joint's rotation, the middle joint's none.
    EXPECT_EQ(doc[1], std::string(24, ' ') + "THE DISPLACEMENT MATRIX IN MT" + std::string(21, ' '));
    ASSERT_EQ(doc[5].size(), 20u + 15 + 2 + 43);
    EXPECT_EQ(doc[5].substr(0, 20), "  @ NODE NO.     1  ");
    EXPECT_EQ(doc[5].substr(35), "  ROTATIONAL DISPLACEMENT-MT CLOCKWISE IF +VE");
    EXPECT_NEAR(std::stod(doc[5].substr(20, 15)), theta, 1e-3 * theta);
    EXPECT_EQ(doc[8].substr(0, 20), "  @ NODE NO.     2  ");
    EXPECT_NEAR(std::stod(doc[8].substr(20, 15)), 0, 1e-12);
    EXPECT_EQ(rows(d, "DISPL.CVL").size(), 9u);
    EXPECT_EQ(rows(d, "DISPL.CVL")[0][0], 0);

    // ELE.DAT: the moments times 1.1, the axial force as it is; the closing record.
    const auto ele = rows(d, "ELE.DAT");
    ASSERT_EQ(ele.size(), 6u);
    EXPECT_NEAR(ele[0][2], 1.1 * m[1].m1, 0.01);
    EXPECT_NEAR(ele[0][1], m[1].n, 0.005);
    EXPECT_EQ(ele[0][6], 20000000);
    EXPECT_EQ(ele[5][0], 0);
    EXPECT_NEAR(ele[5][3], 1.1 * m[5].m2, 0.01);

    // Every column has its two table records, with drops or without; the parameter file
    // stays as the input pages wrote it.
    EXPECT_EQ(d.read("C:\\KVT\\COF.CVL"),
              crlf({"8.6,.53", "6.85,.67", "8.6,.53", "6.85,.67", "8.6,.53", "6.85,.67"}));
    EXPECT_EQ(d.read("C:\\KVT\\STF.CVL"), crlf({"8.6,.53", "6.85,.67"}));
    EXPECT_EQ(d.read("C:\\KVT\\CFF.CVL"), frame.cff());
    EXPECT_EQ(d.read("C:\\KVT\\CONDI.CVL"), crlf({"0", "0", "1", "1", "1"}));
    EXPECT_EQ(lines(d, "APK.CVL")[0], lines(d, "MOMENT.FIX")[0] + ",0,0");

    // A second run reads the same parameters and gives the same report.
    const std::string first = d.read("C:\\KVT\\FLAT.DOC");
    ASSERT_TRUE(runFlatSlabFrame().completed());
    EXPECT_EQ(d.read("C:\\KVT\\FLAT.DOC"), first);
  }
}

// Couples at the outer joints, clockwise positive as the load table gives them: 20 kN.m (30
// factored) clockwise at joint 1 and anticlockwise at joint 3 keep the frame symmetric, and the
// outer joint turns by (FEM + 30) / (Ks + Kc), clockwise, the couple adding to the slab-beam's
// reversed fixed-end moment there.
TEST(FlatSlabFrame, CouplesAtTheOuterJointsTurnThemClockwiseWhenPositive) {
  host::TempDrive d;
  FlatFrame frame;
  frame.columnArea = frame.slabArea = 1000;
  frame.outerCouple = 20;
  frame.write(d);
  ASSERT_TRUE(runFlatSlabFrame().completed());
  const double fem = 0.088 * 1.5 * 10 * 5 * 36;
  const double ks = 2e7 * FlatFrame::kSlabI / 6 * 4.78, kc = 2e7 * FlatFrame::kColumnI / 4 * 8.60;
  const double theta = (fem + 30) / (ks + kc);
  const auto doc = report(d);
  EXPECT_NEAR(std::stod(doc[5].substr(20, 15)), theta, 1e-3 * theta);
  EXPECT_NEAR(std::stod(doc[8].substr(20, 15)), 0, 1e-12);
  const auto m = memberRows(doc);
  EXPECT_NEAR(m.at(3).m2, kc * theta, 0.02);  // the outer column's head
}

TEST(FlatSlabFrame, StripDesignOfEachSlabBeam) {
  host::TempDrive d;
  FlatFrame frame;
  frame.write(d);
  ASSERT_TRUE(runFlatSlabFrame().completed());
  const auto doc = report(d);
  const auto ele = rows(d, "ELE.DAT");
  std::size_t at = 0;
  while (at < doc.size() && doc[at] != "MEMBER NUMBER =  1") ++at;
  ASSERT_LT(at, doc.size());
  // Statics of the span under its load and the end moments of ELE.DAT.
  const double ml = ele[0][2], mr = ele[0][3], we = 15 * 5;
  const double vl = (-ml + we * 36 / 2 - mr) / 6;
  EXPECT_NEAR(std::stod(doc[at + 1].substr(22)), vl, 1e-9);
  EXPECT_EQ(doc[at + 5], "FY IN N/MM2 =  415");
  EXPECT_EQ(doc[at + 6].rfind("DEPTH OF SLAB IN MM =  ", 0), 0u);
  const double depth = std::stod(doc[at + 6].substr(23));
  EXPECT_GE(depth, 250);
  EXPECT_EQ(std::fmod(depth - 250, 25), 0);
  const std::string dropLine = lines(d, "FLAT.DOC")[at + 9];
  EXPECT_EQ(dropLine, "\"DEPTH OF DROP INCLUDING SLAB IN MM =  " + runtime::CStr(1.25 * depth) +
                          "\",\"");
  EXPECT_EQ(doc[at + 10], "\"");  // the second field is a line end of its own
  EXPECT_EQ(doc[at + 11], "NOTE :- WHETHER IT IS TOP/BOTTOM STEEL SHOULD NOT BE <(.0012*DEPTH*WIDTH)");
  std::size_t table = at + 12 + (depth > 250 ? 1 : 0);
  EXPECT_EQ(doc[table], "\r");
  EXPECT_EQ(doc[table + 1], "  DIST IN MT" + std::string(12, ' ') + "BM KN/M" + std::string(18, ' ') +
                                "SF KN" + std::string(16, ' ') + "AST MM" + std::string(11, ' ') +
                                "COL-STRIP" + std::string(14, ' ') + "MID-STRIP");
  // A 6 m span has 24 stations, the last at the far support; each row 119 characters.
  const std::size_t first = table + 4;
  for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(doc[first + i].size(), 119u) << i;
  EXPECT_EQ(doc[first].substr(0, 8), "     .25");
  EXPECT_EQ(doc[first + 23].substr(0, 8), "    6.00");
  EXPECT_NE(doc[first + 24].substr(0, 8), "    6.25");
  // At the far support the moment is the end moment of ELE.DAT and the bottom steel the least.
  std::istringstream last(doc[first + 23]);
  double x, mx, vx, ast, column, middle;
  last >> x >> mx >> vx >> ast >> column >> middle;
  EXPECT_NEAR(mx, -mr, 0.01);
  const double astMin = 0.0012 * depth * (2 * 5000.0 / 3);
  EXPECT_NEAR(column, astMin, 0.01);
  EXPECT_NEAR(middle, astMin, 0.01);
  EXPECT_NEAR(ast, -mr * 1e6 / ((depth * 0.82) * (415 * 0.87)), 0.01);
  // Mid-span sags: 60 % of the steel to the column strip, 40 % to the middle strip.
  std::istringstream mid(doc[first + 11]);
  mid >> x >> mx >> vx >> ast >> column >> middle;
  EXPECT_EQ(x, 3);
  ASSERT_GT(mx, 0);
  EXPECT_NEAR(column, std::max(0.6 * ast, astMin), 0.01);
  EXPECT_NEAR(middle, std::max(0.4 * ast, astMin), 0.01);
  // The columns get no section.
  for (const std::string& l : doc) EXPECT_NE(l, "MEMBER NUMBER =  3");
}

// The station table of a slab-beam takes every point load at its own distance, listed in any
// order and one at 0 among them: against the statics of the span from its printed end shear and
// moment (the frame's times 1.1), or from the frame's own where that sags more, a load standing on
// a station counted in the shear there and not in the moment.
TEST(FlatSlabFrame, StationsTakePointLoadsInAnyOrder) {
  const std::vector<std::pair<double, double>> cases[] = {
      {{20, 4.5}, {30, 1.5}},          // the farther load listed first
      {{20, 3}, {30, 0}, {10, 5.25}},  // a load on the first support after one within the span
  };
  for (const auto& points : cases) {
    SCOPED_TRACE(points.front().second);
    host::TempDrive d;
    FlatFrame frame;
    frame.points = points;
    frame.write(d);
    ASSERT_TRUE(runFlatSlabFrame().completed());
    const auto doc = report(d);
    std::size_t at = 0;
    while (at < doc.size() && doc[at] != "MEMBER NUMBER =  1") ++at;
    ASSERT_LT(at, doc.size());
    const double vl = std::stod(doc[at + 1].substr(22)), vr = std::stod(doc[at + 2].substr(22));
    const double ml = std::stod(doc[at + 3].substr(27)), mr = std::stod(doc[at + 4].substr(28));
    // The frame's own end moments and the left shear they give.
    const double ml0 = ml / 1.1, mr0 = mr / 1.1, vl0 = vl + (ml - ml0 + mr - mr0) / 6;
    const double we = 15 * 5;  // kN/m2 x 1.5 over the 5 m width
    double total = we * 6;
    for (const auto& [P, a] : points) total += 1.5 * P;
    EXPECT_NEAR(vl + vr, total, 1e-6);
    std::size_t first = at;
    while (first < doc.size() && doc[first].rfind("     .25", 0) != 0) ++first;
    ASSERT_LT(first + 23, doc.size());
    for (std::size_t i = 0; i < 24; ++i) {
      std::istringstream row(doc[first + i]);
      double x, mx, vx;
      row >> x >> mx >> vx;
      double M = ml + vl * x - we * x * x / 2, V = vl - we * x;
      double M0 = ml0 + vl0 * x - we * x * x / 2, V0 = vl0 - we * x;
      for (const auto& [P, a] : points) {
        if (a < x) M -= 1.5 * P * (x - a), M0 -= 1.5 * P * (x - a);
        if (a <= x) V -= 1.5 * P, V0 -= 1.5 * P;
      }
      const bool own = std::max(M, M0) > 0 ? M0 > M : M0 < M;
      EXPECT_NEAR(mx, own ? M0 : M, 0.006) << x;
      EXPECT_NEAR(vx, own ? V0 : V, 0.006) << x;
    }
  }
}

// One bay of 6 m, 18 kN/m2 factored on 5 m (90 kN/m), columns 500 mm: the frame's end moments
// are 234.88 kN.m, ELE.DAT's 1.1 times that 258.37. The top steel is at the column's face, 0.25 m
// from the centre: -258.37 + 270 x 0.25 - 90 x 0.25^2 / 2 = -193.68 kN.m, 2616.75 mm2 at D = 250
// mm (it was taken 0.5 m out, 1818.77 mm2). Mid-span sags 405 - 234.88 = 170.12 kN.m by the
// frame's own moments; the allowance would have lowered it to 146.63. A 300 mm column has its
// face 0.15 m out; a 2400 mm one is held to 0.175 L = 1.05 m.
TEST(FlatSlabFrame, TopSteelAtTheColumnFacesAndSpanMomentsNotLoweredByTheAllowance) {
  for (const double column : {0.5, 0.3, 2.4}) {
    SCOPED_TRACE(column);
    host::TempDrive d;
    FlatFrame frame;
    frame.bays = 1;
    frame.w = 12;
    frame.columnArea = column * column;
    frame.columnI = std::pow(column, 4) / 12;
    frame.write(d);
    ASSERT_TRUE(runFlatSlabFrame().completed());
    const auto doc = report(d);
    std::size_t at = 0;
    while (at < doc.size() && doc[at] != "MEMBER NUMBER =  1") ++at;
    ASSERT_LT(at + 8, doc.size());
    const double vl = std::stod(doc[at + 1].substr(22)), ml = std::stod(doc[at + 3].substr(27));
    const double depth = std::stod(doc[at + 6].substr(23));
    const double face = std::min(column / 2, 0.175 * 6);
    const double mFace = ml + vl * face - 90 * face * face / 2;
    const double steel = mFace * 1e6 / ((depth * 0.82) * (415 * 0.87));
    EXPECT_EQ(doc[at + 7].rfind("AREA OF TOP STEEL @ LEFTHAND SUPPORT MM2 =  ", 0), 0u);
    EXPECT_NEAR(std::stod(doc[at + 7].substr(44)), steel, 1e-6);
    EXPECT_NEAR(std::stod(doc[at + 8].substr(45)), -steel, 1e-6);  // the right face, by symmetry
    std::size_t first = at;
    while (first < doc.size() && doc[first].rfind("     .25", 0) != 0) ++first;
    ASSERT_LT(first + 11, doc.size());
    std::istringstream mid(doc[first + 11]);
    double x, mx;
    mid >> x >> mx;
    EXPECT_EQ(x, 3);
    EXPECT_NEAR(mx, 405 - std::abs(ml) / 1.1, 0.006);
    if (column == 0.5) {
      EXPECT_NEAR(ml, -258.37, 0.005);
      EXPECT_EQ(depth, 250);
      EXPECT_NEAR(steel, -2616.75, 0.005);
      EXPECT_NEAR(mx, 170.12, 0.005);
      std::istringstream row(doc[first]);  // the station at the face reads the same steel
      double xf, mf, vf, astf;
      row >> xf >> mf >> vf >> astf;
      EXPECT_NEAR(astf, steel, 0.005);
    }
  }
}

// Punching at every column (two bays of 6 m, columns 500 mm, drops 1.25 x 250 mm, d = 312.5 - 50
// = 262.5 mm, as the direct design page takes it). The middle joint: no unbalanced moment, V = 2
// x 244.71 kN on 4 x 762.5 mm: tau v 489.41e3 / (3050 x 262.5) = 0.61 <= 1.25. The end joint, the
// slab's edge at the column's outer face: three sides 631.25, 631.25 and 762.5 mm; V 207.09 kN
// (the frame's, above the allowance's 205.29), M 182.63 kN.m; alpha = 1 - 1 / (1 + 2/3 sqrt(631.25
// / 762.5)) = 0.378, the centroid (2 x 631.25 x 65.625 + 762.5 x 381.25) / 2025 = 184.47 mm inside
// the centre, J = 2 (262.5 x 631.25^3 / 12 + 631.25 x 262.5^3 / 12 + 631.25 x 262.5 x 118.85^2) +
// 762.5 x 262.5 x 196.78^2 = 2.534e10 mm4. The slab hogs over the column: the moment's part pushes
// down at the inner face, 381.25 - 184.47 = 196.78 mm from the centroid, and lifts the edge: tau
// v = 207.09e3 / (2025 x 262.5) + 0.378 x 182.63e6 x 196.78 / 2.534e10 = 0.39 + 0.54 = 0.93 <=
// 1.25 (at the edge, 434.47 mm away, it is negative). Couples of 500 kN.m at the outer joints make
// the end span sag there, V 146.79 kN and M 77.04 kN.m: the part adds at the edge, 146.79e3 /
// (2025 x 262.5) + 0.378 x 77.04e6 x 434.47 / 2.534e10 = 0.28 + 0.50 = 0.77.
TEST(FlatSlabFrame, PunchingIsCheckedAtEveryColumn) {
  host::TempDrive d;
  FlatFrame frame;
  frame.write(d);
  ASSERT_TRUE(design::runEquivalentFrame().completed());
  const auto doc = report(d);
  auto line = [&](const std::string& start) {
    for (const std::string& l : doc)
      if (l.rfind(start, 0) == 0) return l;
    return std::string();
  };
  EXPECT_EQ(line("JOINT 2: "),
            "JOINT 2: COLUMN 500 x 500 MM (ALONG x ACROSS), D 312.50 MM, d 262.50 MM, b0 3050.00 "
            "MM: V 489.41 KN, M 0.00 KN-M (ALPHA 0.40, J 7.988E+10 MM4, c 381.25 MM): TAU V = "
            "0.61 + 0.00 = 0.61 <= KS TAU C = 1.00 x 0.25 SQR(FCK) = 1.25 N/MM2: PASS");
  for (const char* end : {"JOINT 1: ", "JOINT 3: "})
    EXPECT_EQ(line(end).substr(9),
              "COLUMN 500 x 500 MM (ALONG x ACROSS), D 312.50 MM, d 262.50 MM, b0 2025.00 MM: V "
              "207.09 KN, M 182.63 KN-M (ALPHA 0.38, J 2.534E+10 MM4, c 196.78 MM): TAU V = 0.39 "
              "+ 0.54 = 0.93 <= KS TAU C = 1.00 x 0.25 SQR(FCK) = 1.25 N/MM2: PASS");
  EXPECT_EQ(line("PUNCHING: "), "PUNCHING: ALL 3 COLUMNS PASS");
  EXPECT_NE(line("NOT CHECKED: PUNCHING AT d/2 OUTSIDE THE DROPS"), "");
  EXPECT_NE(line("PUNCHING SHEAR AT THE COLUMNS (IS 456 31.6): THE SECTION AT d/2 FROM THE "
                 "COLUMN'S FACES, d = D - 50 MM OF THE SLAB'S DROP"),
            "");
  // The frame is solved for one set of loads, whatever the number of its loading conditions.
  EXPECT_EQ(line("NOT CHECKED: LIVE LOAD ON SOME SPANS"),
            "NOT CHECKED: LIVE LOAD ON SOME SPANS AND NOT OTHERS (IS 456 31.5.2.3, NEEDED WHERE "
            "THE LIVE LOAD EXCEEDS 0.75 OF THE DEAD LOAD): THE FRAME'S LOADING CONDITIONS ALL "
            "CARRY THE SAME LOADS, SO THE STRIPS AND COLUMNS ABOVE ARE DESIGNED FOR THE WHOLE LOAD "
            "ON EVERY SPAN ONLY");
  {
    FlatFrame sagging;
    sagging.outerCouple = 500;
    sagging.write(d);
    ASSERT_TRUE(design::runEquivalentFrame().completed());
    const auto doc2 = report(d);
    for (const char* end : {"JOINT 1: ", "JOINT 3: "}) {
      std::string l;
      for (const std::string& row : doc2)
        if (row.rfind(end, 0) == 0) l = row;
      EXPECT_NE(l.find("M 77.04 KN-M (ALPHA 0.38, J 2.534E+10 MM4, c 434.47 MM): TAU V = 0.28 + "
                       "0.50 = 0.77 <= "),
                std::string::npos)
          << l;
    }
  }
  // Without drops the slab's own depth: d = 200 mm, b0 = 4 x 700 mm at the middle joint.
  frame.dropFlag = 0;
  frame.write(d);
  ASSERT_TRUE(design::runEquivalentFrame().completed());
  const auto flat = report(d);
  std::string middle;
  for (const std::string& l : flat)
    if (l.rfind("JOINT 2: ", 0) == 0) middle = l;
  EXPECT_NE(middle.find("D 250.00 MM, d 200.00 MM, b0 2800.00 MM"), std::string::npos) << middle;
  for (const std::string& l : flat) EXPECT_EQ(l.find("OUTSIDE THE DROPS"), std::string::npos);
  // The analysis alone says it has not checked them.
  ASSERT_TRUE(runFlatSlabFrame().completed());
  const auto bare = report(d);
  EXPECT_NE(std::find(bare.begin(), bare.end(),
                      "PUNCHING SHEAR AT THE COLUMNS (IS 456 31.6): NOT CHECKED BY THIS RUN"),
            bare.end());
}

// The punching summary counts as English does: one column alone, one of several failing.
TEST(FlatSlabFrame, ThePunchingSummaryTakesItsCountInTheSingular) {
  FlatSlabJoint passing;
  passing.joint = 1;
  passing.slabBeams = 2;
  passing.columnAlong = passing.columnAcross = 500;
  passing.slabDepth = 250;
  passing.shear = 100;
  FlatSlabJoint failing = passing;
  failing.joint = 2;
  failing.shear = 1000;
  auto summary = [](const std::vector<FlatSlabJoint>& joints) {
    for (const std::string& l : design::flatSlabPunching(joints, 25, false))
      if (l.rfind("PUNCHING: ", 0) == 0) return l;
    return std::string();
  };
  EXPECT_EQ(summary({passing}), "PUNCHING: THE COLUMN PASSES");
  EXPECT_EQ(summary({failing}), "PUNCHING: THE COLUMN FAILS");
  EXPECT_EQ(summary({passing, failing, passing}), "PUNCHING: 1 OF 3 COLUMNS FAILS");
  EXPECT_EQ(summary({failing, failing, passing}), "PUNCHING: 2 OF 3 COLUMNS FAIL");
  EXPECT_EQ(summary({passing, passing}), "PUNCHING: ALL 2 COLUMNS PASS");
}

TEST(FlatSlabFrame, DropsSizedFromPunchingShearOrTheirMinimum) {
  host::TempDrive d;
  FlatFrame frame;
  // Equal members carry equal forces: no shear, the minimum side; class 4 a third of the span,
  // 3 a sixth (1666.67 rounded to 1667).
  frame.shear = {"1,4,3,3,6", "1,3,3,3,6", "3,4,5,5,5", "2,4,4,0,6", "0,0,0,0,0", "9,4,1,1,1"};
  frame.write(d);
  ASSERT_TRUE(runFlatSlabFrame().completed());
  const auto doc = report(d);
  const auto ele = rows(d, "ELE.DAT");
  std::size_t depthLine = 0;
  for (std::size_t i = 0; i < doc.size(); ++i)
    if (doc[i].rfind("DEPTH OF SLAB IN MM =  ", 0) == 0) depthLine = i;
  const double depth = std::stod(doc[depthLine].substr(23));
  auto line = [](const char* m1, const char* m2, const std::string& a, const char* j,
                 const std::string& v) {
    return std::string("  FOR JUNCTION NO. =") + m1 + " & " + m2 + "  SIZE OF DROP IN MM IS  " +
           a + "*" + a + "   @ JOINT" + j + "  FOR SHEAR IN KN  " + v;
  };
  const double v = std::abs(ele[3][1]);  // the middle column's axial force against member 0
  const double side =
      std::max(v * 1000 / ((0.75 * 0.25 * std::sqrt(25.0)) * (depth - 25)) / 4, 2000.0);
  const std::vector<std::string> expected = {
      "\r",
      "\r",
      line("   3", "   3", "2000.00", "   1", std::string(12, ' ') + ".00"),
      line("   3", "   3", "1000.00", "   1", std::string(12, ' ') + ".00"),
      line("   5", "   5", "1667.00", "   3", std::string(12, ' ') + ".00"),
      line("   4", "    ", formatFixed(side, 2, 6), "   2", formatFixed(v, 2, 15))};
  ASSERT_GE(doc.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(doc.end() - 6, doc.end()), expected);

  // Without drops nothing is sized; an empty joint list sizes nothing either.
  frame.dropFlag = 0;
  frame.write(d);
  ASSERT_TRUE(runFlatSlabFrame().completed());
  EXPECT_NE(report(d).back().rfind("  FOR JUNCTION", 0), 0u);
  frame.dropFlag = 1;
  frame.shear = {};
  frame.write(d);
  ASSERT_TRUE(runFlatSlabFrame().completed());
  EXPECT_EQ(report(d).back(), "\r");
}

TEST(FlatSlabFrame, ManyMembersAndSeveralLoadingConditions) {
  host::TempDrive d;
  FlatFrame frame;
  frame.bays = 16;  // 16 slab-beams and 17 columns: more than thirty members
  frame.conditions = 3;
  frame.shear = {"17,4,33,32,6", "0,0,0,0,0"};
  frame.write(d);
  const RunEnd end = runFlatSlabFrame();
  ASSERT_TRUE(end.completed()) << end.message;
  const auto doc = report(d);
  // Every condition reads its members from the start: three equal tables.
  const auto first = memberRows(doc, 1);
  ASSERT_EQ(first.size(), 33u);
  for (int c : {2, 3}) {
    const auto again = memberRows(doc, c);
    ASSERT_EQ(again.size(), 33u);
    for (const auto& [member, row] : first) EXPECT_EQ(again.at(member).m1, row.m1);
  }
  EXPECT_EQ(rows(d, "ELE.DAT").size(), 3u * 33 + 1);
  // The strips of every slab-beam once, and a drop from members 33 and 32.
  int sections = 0;
  for (const std::string& l : doc) sections += l.rfind("MEMBER NUMBER =  ", 0) == 0;
  EXPECT_EQ(sections, 16);
  const auto ele = rows(d, "ELE.DAT");
  const double v = std::abs(ele[32][1] - ele[31][1]);
  EXPECT_GT(v, 0);
  EXPECT_EQ(doc.back().substr(doc.back().size() - 15), formatFixed(v, 2, 15));
}

TEST(FlatSlabFrame, AnUnloadedFrameIsDesignedWithoutSupportSteel) {
  host::TempDrive d;
  FlatFrame frame;
  frame.w = 0;
  frame.write(d);
  const RunEnd end = runFlatSlabFrame();
  ASSERT_TRUE(end.completed()) << end.message;
  const auto doc = report(d);
  int sections = 0;
  for (const std::string& l : doc) {
    sections += l == "DEPTH OF SLAB IN MM =  250";
    EXPECT_EQ(l.find("FAILS IN SHEAR"), std::string::npos);
  }
  EXPECT_EQ(sections, 2);
}

TEST(FlatSlabFrame, AFrameWithoutSupportsIsReportedSingular) {
  host::TempDrive d;
  FlatFrame frame;
  frame.withColumns = false;
  frame.write(d);
  const RunEnd end = runFlatSlabFrame();
  EXPECT_EQ(end.status, RunEnd::Unstable);
  EXPECT_NE(end.message.find("STRUCTURE IS UNSTABLE"), std::string::npos);
  EXPECT_EQ(report(d), std::vector<std::string>{end.message});
  // No file keeps a part of the run: the frame was never solved.
  for (const char* name : {"ELE.DAT", "DISPL.CVL", "CONDI.CVL", "COF.CVL"})
    EXPECT_EQ(d.read(std::string("C:\\KVT\\") + name), "") << name;
}

// Four members rigidly joined in a loop on one pin turn about it; typed projections that put the
// pinned joint 2 mm apart in x and in y by the two ways round hold it only to round-off: its
// rotations came out in thousands of radians, past what a linear analysis means.
TEST(FlatSlabFrame, ANearMechanismIsRefusedForItsTurns) {
  host::TempDrive d;
  const std::vector<std::string> heads = {"1,7,8,9,1,2,3,1.294,-.748,.222562,.00347732723483333",
                                          "2,1,2,3,10,11,11,-4.238,-4.178,.289562,.00874486892066667",
                                          "3,7,8,9,4,5,6,-5.573,2.533,.353191,.0120932892725833",
                                          "4,4,5,6,10,11,11,2.631,-7.457,.089145,.00059496115875"};
  std::vector<std::string> inp = heads;
  inp.push_back("0,0,0,0,0,0,0,0,0,0,0");
  for (const std::string& head : heads)
    inp.insert(inp.end(), {head, "10,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0", "0,500"});
  inp.push_back("0,0,0,0,0,0,0,0,0,0,0");
  d.write("C:\\KVT\\INP.DOC", crlf(inp));
  d.write("C:\\KVT\\P.CVL", crlf({"3,1", "1,4", "3,2", "2,4"}));
  d.write("C:\\KVT\\SELCT.CVL", crlf({"0", "0", "0", "0"}));
  d.write("C:\\KVT\\DISP.CVL", crlf({"10,4,1"}));
  d.write("C:\\KVT\\CFF.CVL", crlf({"3.7,3.3", "25000000", "1", "0", "415,25"}));
  d.write("C:\\KVT\\SHEAR.CVL", crlf({"0,0,0,0,0"}));
  const RunEnd end = runFlatSlabFrame();
  EXPECT_EQ(end.status, RunEnd::BadInput) << end.message;
  EXPECT_EQ(end.message.find("THE FLAT SLAB ANALYSIS STOPPED: JOINT NO. 2 (ROTATION) TURNS 21970 "
                             "RAD"),
            0u)
      << end.message;
  EXPECT_NE(end.message.find("PAST WHAT A LINEAR ANALYSIS MEANS"), std::string::npos);
  EXPECT_EQ(report(d), std::vector<std::string>{end.message});
  EXPECT_EQ(d.read("C:\\KVT\\DISPL.CVL"), "");
}

// A slab-beam 0.1 mm deep, by its area over the frame's width of 5000 mm or by its second moment,
// is a typing slip, not a frame that cannot stand: the run names the value. One of 60 mm, thin as
// it is, is analysed (its strips then fail their checks), and so is one of 50 mm whose I is typed
// to the digits a person types, 5.2083E-05 or 5.208E-05 m4 for 5 x 0.05^3 / 12 = 5.20833...E-05
// (49.9999 and 49.997 mm by it); 49.9 mm is refused as 49.9.
TEST(FlatSlabFrame, ASlabBeamThinnerThanAnySlabIsBadInput) {
  struct Case {
    double depthByArea, depthByInertia;  // m
    const char* says;                     // nothing: analysed
    double typedInertia = 0;              // m4, in place of the depth's
  } const cases[] = {
      {0.05, 0.05, nullptr, 5.2083e-05},
      {0.05, 0.05, nullptr, 5.208e-05},
      {0.05, 0.0499,
       "SLAB-BEAM MEMBER 1 IS 49.9 MM DEEP BY ITS I = 5.17714579166667E-05 M4 OVER THE FRAME WIDTH "
       "OF 5000 MM"},
      {0.0001, 0.0001,
       "SLAB-BEAM MEMBER 1 IS 0.1 MM DEEP BY ITS A = 0.0005 M2 OVER THE FRAME WIDTH OF 5000 MM"},
      {0.25, 0.0001,
       "SLAB-BEAM MEMBER 1 IS 0.1 MM DEEP BY ITS I = 4.16666666666667E-13 M4 OVER THE FRAME WIDTH "
       "OF 5000 MM"},
      {0.06, 0.06, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depthByInertia);
    host::TempDrive d;
    FlatFrame frame;
    frame.slabArea = 5 * c.depthByArea;
    frame.slabI = c.typedInertia > 0 ? c.typedInertia : 5 * std::pow(c.depthByInertia, 3) / 12;
    frame.write(d);
    const RunEnd end = runFlatSlabFrame();
    if (!c.says) {
      EXPECT_TRUE(end.completed()) << end.message;
      continue;
    }
    EXPECT_EQ(end.status, RunEnd::BadInput) << end.message;
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
    EXPECT_NE(end.message.find("NO SLAB-BEAM IS LESS THAN 50 MM DEEP"), std::string::npos);
    EXPECT_EQ(report(d).back(), end.message);
  }
}

// A slab-beam 0.1 mm long (DX 1E-04 in the member line of both sections), 250 mm deep by its A
// and I, is a typing slip, not a frame that cannot stand: the run names the length. Spans as long
// as the slab is deep and longer are analysed.
TEST(FlatSlabFrame, ASlabBeamShorterThanItIsDeepIsBadInput) {
  for (const double span : {1e-4, 0.25, 0.3, 6.0}) {
    SCOPED_TRACE(span);
    host::TempDrive d;
    FlatFrame frame;
    frame.span = span;
    frame.write(d);
    const RunEnd end = runFlatSlabFrame();
    if (span >= 0.25) {
      EXPECT_TRUE(end.completed()) << end.message;
      continue;
    }
    EXPECT_EQ(end.status, RunEnd::BadInput) << end.message;
    EXPECT_EQ(end.message,
              "THE FLAT SLAB ANALYSIS STOPPED: INP.DOC LINE 1: MEMBER 1 IS 0.0001 M LONG (DX = "
              "0.0001, DY = 0), LESS THAN ITS DEPTH OF 0.25 M BY ITS A AND I (SQR(12 I / A)): NO "
              "SLAB-BEAM OR COLUMN IS SHORTER THAN IT IS DEEP: CHECK ITS DX AND DY");
    EXPECT_EQ(report(d), std::vector<std::string>{end.message});
    EXPECT_EQ(d.read("C:\\KVT\\ELE.DAT"), "");
  }
}

TEST(FlatSlabFrame, BadInputStopsTheRunAndSaysWhy) {
  struct Case {
    const char* file;
    std::string content;
    const char* says;
  } const cases[] = {
      {"CFF.CVL", crlf({"3.7,3.3", "20000000", "1"}), "CFF.CVL ENDS BEFORE LINE 4"},
      {"CFF.CVL", crlf({"3.7,3.3", "20000000", "1", "2", "415,25"}), "THE DROP CODE 2 IS NEITHER"},
      {"CFF.CVL", crlf({"3.7,3.3", "20000000", "1", "1", "0,25"}), "MUST BOTH BE ABOVE 0"},
      {"DISP.CVL", crlf({"9,5,7"}), "THE NUMBER OF LOADING CONDITIONS 7 IS NOT FROM 1 TO 6"},
      {"DISP.CVL", crlf({"1,5,1"}),
       "THE FRAME'S 1 FREE DEGREE OF FREEDOM IS NOT THAT OF INP.DOC: MEMBER 1 (INP.DOC LINE 1) HAS "
       "FREEDOM NUMBER 3, ABOVE 2"},
      {"SELCT.CVL", crlf({"0", "0"}), "SELCT.CVL ENDS BEFORE LINE 3"},
      {"P.CVL", "", "P.CVL ENDS BEFORE LINE 1"},
      // A joint number past any the frame's input takes, which matched no column's and left
      // the punching unchecked.
      {"P.CVL", crlf({"1,2.1E+16", "2,3", "4,1", "5,2", "6,3"}),
       "P.CVL LINE 1: JOINT NUMBER 2.1E+16 IS NOT FROM -2147483648 TO 2147483647"},
      {"INP.DOC", crlf({"1,1,2,3,4,5,6,0,0,1,1", "0"}), "MEMBER 1 HAS NO LENGTH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    FlatFrame().write(d);
    d.write(std::string("C:\\KVT\\") + c.file, c.content);
    const RunEnd end = runFlatSlabFrame();
    EXPECT_EQ(end.status, RunEnd::BadInput);
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
    EXPECT_EQ(report(d).back(), end.message);
    EXPECT_EQ(d.read("C:\\KVT\\ELE.DAT"), "");
  }
  host::TempDrive d;
  const RunEnd end = runFlatSlabFrame();
  EXPECT_NE(end.message.find("CFF.CVL"), std::string::npos) << end.message;
}

TEST(FlatSlabFrame, TheEngineAndTheRunFormLeaveTheSameFiles) {
  testing::Suite s;
  FlatFrame frame;
  frame.shear = {"2,4,4,1,6", "0,0,0,0,0"};
  frame.write(s.drive());
  const char* files[] = {"FLAT.DOC", "MOMENT.FIX", "DISPL.CVL", "ELE.DAT", "ELE1.DAT",
                         "COF.CVL",  "APK.CVL",    "CONDI.CVL", "STF.CVL"};
  ASSERT_EQ(runEngine(s.drive(), "EQFRAME.EXE"), 0);
  std::map<std::string, std::string> byEngine;
  for (const char* name : files) byEngine[name] = s.drive().read(std::string("C:\\KVT\\") + name);
  EXPECT_GT(lines(s.drive(), "FLAT.DOC").size(), 60u);

  auto& form = s.form<FLATSLABFRM>("FLATSLABFRM");
  form.Show();
  EXPECT_EQ(form.caption(), "RUN  2D FLAT SLAB FRAME");
  for (const char* name : files)
    EXPECT_EQ(s.drive().read(std::string("C:\\KVT\\") + name), byEngine[name]) << name;
  form.Unload();

  // A run that stops says so to the user; the engine ends with a failure status.
  s.drive().write("C:\\KVT\\DISP.CVL", "");
  s->expectMsgBox(
      "THE FLAT SLAB ANALYSIS STOPPED: DISP.CVL ENDS BEFORE LINE 1, WHICH SHOULD HOLD THE SIZE OF "
      "THE FRAME");
  form.Show();
  EXPECT_EQ(runEngine(s.drive(), "EQFRAME.EXE"), RunEnd::BadInput);
}

}  // namespace
}  // namespace kvt::analysis
