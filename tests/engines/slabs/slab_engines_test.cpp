// The slab engines over small working folders in the layouts the input forms write: key numbers
// against hand values (statics, Table 26, plate formulas), and bad folders ending with status 1
// and a last line naming the file, the line and the value.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/run_end.h"
#include "design/core/slabs/slab_engines.h"
#include "host/temp_drive.h"
#include "runtime/numbers.h"

namespace kvt::design {
namespace {

using analysis::RunEnd;

std::string crlf(const std::vector<std::string>& rows) {
  std::string s;
  for (const std::string& r : rows) s += r + "\r\n";
  return s;
}

std::vector<std::string> lines(const host::TempDrive& d, const std::string& name) {
  std::istringstream in(d.read("C:\\KVT\\" + name));
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

std::string lastLine(const host::TempDrive& d, const std::string& name) {
  const std::vector<std::string> all = lines(d, name);
  return all.empty() ? std::string() : all.back();
}

std::string fixedText(double v, int places) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", places, v);
  return buf;
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Runs the engine program in the drive's working folder; its exit status.
int runProgram(const host::TempDrive& d, const std::string& program) {
  const std::string command = "cd '" + d.real("C:\\KVT").string() + "' && env -u KVT_DRIVE_C '" +
                              KVT_ENGINES_DIR + "/" + program + "' 2>/dev/null";
  return WEXITSTATUS(std::system(command.c_str()));
}

// The rows of a report's 23.2.1 checks, each "Cl. 23.2.1  ...".
std::vector<std::string> deflectionRows(const host::TempDrive& d, const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& l : lines(d, name))
    if (has(l, "Cl. 23.2.1  ")) out.push_back(l);
  return out;
}

// A span whose section fails 38.1 has no steel designed, so the kt of its deflection check has
// nothing to be worked on: the check is listed as not checked, never as a PASS or FAILS.
void expectDeflectionNotChecked(const std::string& row) {
  EXPECT_TRUE(has(row, " x kt: not checked (no steel is designed for this span: its section "
                       "fails 38.1)"))
      << row;
  EXPECT_FALSE(has(row, "PASS") || has(row, "FAILS")) << row;
}

const std::string kGrades = crlf({"20,415"});
const std::string kPanels = crlf({"1,6,4,10,1,150", "2,3,4.2,11,9,0", "3,7,3,9,10,0",
                                  "0,0,0,0,0,0"});

TEST(SlabRect, PanelsDesignedScheduledAndHandedToTheBeamLoads) {
  host::TempDrive d;
  d.write("C:\\KVT\\sb.cvl", kGrades);
  d.write("C:\\KVT\\sbs.cvl", kPanels);
  ASSERT_EQ(runProgram(d, "SLABRECT.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\SLAB.DOC");
  // Panel 1: 0.041 x 10 x 4 x 4 = 6.56 and 0.053 x 160 = 8.48 kN.m/m (Table 26, case 1, 1.5).
  EXPECT_TRUE(has(report, "Mx at mid-span = 6.56 kN.m/m"));
  EXPECT_TRUE(has(report, "Mx at continuous long edges = 8.48 kN.m/m"));
  // Panel 2 was typed with its spans the wrong way round: swapped and said so.
  EXPECT_TRUE(has(report, "they are swapped, Lx = 3.000 m, Ly = 4.200 m"));
  // Panel 3: one way, 9 x 3 x 3 / 8 = 10.13 kN.m/m.
  EXPECT_TRUE(has(report, "Mu = w Lx2 / 8 = 10.13 kN.m/m"));
  EXPECT_TRUE(has(report, "Cl. 23.2.1"));
  EXPECT_FALSE(has(report, "FAILS"));
  // What the design leaves to the engineer is listed, not passed over.
  EXPECT_TRUE(has(report, "Not checked here\r\n"));
  // and counted apart: the summary never reads "All N checks PASS" while it stands.
  EXPECT_TRUE(has(report, "  pattern loading and unlike neighbours: not checked (each panel is "
                          "designed alone"));
  EXPECT_TRUE(has(report, "Cl. 26.3.2  clear gap between 8 mm bars"));
  EXPECT_TRUE(has(lastLine(d, "SLAB.DOC"), "checks PASS; 1 is not checked"))
      << lastLine(d, "SLAB.DOC");
  const std::vector<std::string> chart = lines(d, "CHARTS.DOC");
  int rows = 0;
  for (const std::string& l : chart) rows += l.rfind("1 ", 0) == 0 || l.rfind("2 ", 0) == 0 ||
                                             l.rfind("3 ", 0) == 0;
  EXPECT_EQ(rows, 3);
  const std::vector<std::string> dat = lines(d, "SLAB.DAT");
  ASSERT_EQ(dat.size(), 4u);
  EXPECT_EQ(dat[0], "3");
  EXPECT_EQ(dat[1], "1,4,6,10,1,150,0");
  EXPECT_EQ(dat[3].substr(0, 11), "3,3,7,9,10,");
  EXPECT_EQ(dat[3].back(), '1');

  // The beam loads of the same panels: panel 1's trapezoid (w Lx / 2)(1 - 1 / (3 x 1.5^2)) =
  // 17.04 kN/m for bending, 80 kN in all; the one-way panel 3 puts 13.5 kN/m on its long edges.
  ASSERT_EQ(runProgram(d, "SLABTOBM.EXE"), 0);
  const std::string load = d.read("C:\\KVT\\LOAD.DOC");
  EXPECT_TRUE(has(load, "Long edge 1     6.000  trapezoid       20.00      80.00        17.04"));
  EXPECT_TRUE(has(load, "Short edge 1    4.000  triangle        20.00      40.00        13.33"));
  EXPECT_TRUE(has(load, "Long edge 2     7.000  uniform         13.50      94.50        13.50"));
  EXPECT_FALSE(has(load, "FAILS"));
}

TEST(SlabRect, BadFoldersEndWithTheReason) {
  struct Case {
    std::string sb, sbs, says;
  };
  const Case cases[] = {
      {"", kPanels, "sb.cvl is missing from the working folder"},
      {kGrades, crlf({"0,0,0,0,0,0"}), "sbs.cvl holds no panel"},
      {kGrades, crlf({"1,6,4,10,11,150", "0,0,0,0,0,0"}),
       "sbs.cvl line 1: the condition number (1 to 10) 11 is outside 1 to 10"},
      {kGrades, crlf({"1,6,4,10,1,0", "2,6,4,10,2.5,0", "0,0,0,0,0,0"}),
       "sbs.cvl line 2: the condition number (1 to 10) 2.5 is not a whole number"},
      {kGrades, crlf({"1,0,4,10,1,0", "0,0,0,0,0,0"}), "sbs.cvl line 1: the longer span in m 0"},
      {kGrades, crlf({"1,6,4,10,1,30", "0,0,0,0,0,0"}),
       "sbs.cvl line 1: the thickness in mm (0 to let the design choose it) 30 is outside the "
       "range of a slab's thickness, 75 to 1500 mm"},
      // The thickness is echoed as typed, not rounded to a whole millimetre.
      {kGrades, crlf({"1,6,4,10,1,12.5", "0,0,0,0,0,0"}), "the thickness in mm (0 to let the design choose it) 12.5 is outside"},
      {kGrades, crlf({"1,6,4,10,1,150"}), "sbs.cvl"},
      {crlf({"20,300"}), kPanels, "sb.cvl line 1: fy 300 N/mm2 is not a grade"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    if (!c.sb.empty()) d.write("C:\\KVT\\sb.cvl", c.sb);
    d.write("C:\\KVT\\sbs.cvl", c.sbs);
    d.write("C:\\KVT\\SLAB.DAT", "stale");
    const RunEnd end = runSlabRect();
    EXPECT_EQ(end.status, RunEnd::BadInput);
    EXPECT_TRUE(has(end.message, c.says)) << end.message;
    EXPECT_EQ(lastLine(d, "SLAB.DOC"), end.message);
    EXPECT_EQ(d.read("C:\\KVT\\SLAB.DAT"), "");  // never left from an earlier run
    // The beam loads refuse to run on a design that did not complete.
    const RunEnd loads = runSlabToBeam();
    EXPECT_EQ(loads.status, RunEnd::BadInput);
    EXPECT_TRUE(has(loads.message, "run \"Rectangular\"")) << loads.message;
  }
}

TEST(SlabRect, OneWayPanelsGetTopSteelForTheirContinuousLongEdges) {
  // Ly / Lx = 2.25, Lx = 4 m, w = 10 kN/m2: the bottom steel for w Lx2 / 8 = 20 kN.m/m; a
  // continuous long edge takes Table 12's w Lx2 / 9 = 17.78 kN.m/m and Table 13's shear
  // 0.6 w Lx = 24 kN/m. Top bars run past the contraflexure (Lx / 3 = 1.333 m with both edges
  // continuous, 2 Lx / 9 = 0.889 m with one) by Lx / 16 = 0.25 m, at least 0.3 Lx = 1.2 m.
  struct Case {
    std::string row;
    std::vector<std::string> says, never;
  };
  const Case cases[] = {
      {"1,9,4,10,1,0",
       {"continuous over both long edges (condition 1)", "Mu = w Lx2 / 9 = 17.78 kN.m/m",
        "Top steel at the continuous long edges", "Vu = 0.6 w Lx per metre",
        "Vu = 24.00 kN/m", "Top bars run 1.584 m into the span",
        "design the slab as a continuous one-way slab"},
       {"simply supported over Lx", "against unintended restraint"}},
      {"1,9,4,10,3,0",
       {"continuous over one long edge (condition 3)", "Top bars run 1.200 m into the span",
        "The discontinuous long edge takes the same top bars"},
       {"simply supported over Lx"}},
      // Both long edges discontinuous: simply supported as before.
      {"1,9,4,10,6,0",
       {"simply supported over Lx", "Vu = 20.00 kN/m", "against unintended restraint"},
       {"w Lx2 / 9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    host::TempDrive d;
    d.write("C:\\KVT\\sb.cvl", kGrades);
    d.write("C:\\KVT\\sbs.cvl", crlf({c.row, "0,0,0,0,0,0"}));
    ASSERT_TRUE(runSlabRect().completed());
    const std::string r = d.read("C:\\KVT\\SLAB.DOC");
    for (const std::string& t : c.says) EXPECT_TRUE(has(r, t)) << t;
    for (const std::string& t : c.never) EXPECT_FALSE(has(r, t)) << t;
    EXPECT_FALSE(has(r, "FAILS"));
  }
}

TEST(SlabRect, ASectionPastMuLimGetsNoSteelAndASearchAtItsLimitSaysSo) {
  host::TempDrive d;
  d.write("C:\\KVT\\sb.cvl", kGrades);
  // Panel 1, one way, D = 150 mm given: 60 x 16 / 8 = 120 kN.m/m against Mu,lim = 0.138 x 20 x
  // 124^2 = 42.4 kN.m/m. Panel 2, Lx = 10 m, 300 kN/m2, thickness to be chosen: no slab up to
  // 500 mm carries it.
  d.write("C:\\KVT\\sbs.cvl", crlf({"1,4.5,4,60,10,150", "2,12,10,300,1,0", "0,0,0,0,0,0"}));
  ASSERT_TRUE(runSlabRect().completed());
  const std::vector<std::string> r = lines(d, "SLAB.DOC");
  const std::string all = d.read("C:\\KVT\\SLAB.DOC");
  // After a failed Mu,lim check no steel is printed for the section, nor a steel check.
  int failedSections = 0;
  for (std::size_t i = 0; i + 2 < r.size(); ++i) {
    if (!has(r[i], "Mu <= Mu,lim") || !has(r[i], "FAILS")) continue;
    ++failedSections;
    EXPECT_TRUE(has(r[i + 2], "No steel is designed for this section")) << r[i + 2];
    EXPECT_TRUE(has(r[i + 2], "increase the depth"));
    EXPECT_FALSE(has(r[i + 3], "Ast") || has(r[i + 3], "Provided") ||
                 has(r[i + 3], "steel provided >= steel needed")) << r[i + 3];
  }
  EXPECT_GE(failedSections, 2);
  // Panel 2's search ended at its limit: said so, with the checks that fail and what to change.
  EXPECT_TRUE(has(all, "Thickness D = 500 mm: the search reached its limit. No thickness from "
                       "100 mm to 500 mm in 5 mm steps passes"));
  EXPECT_TRUE(has(all, "these checks still FAIL: Mu <= Mu,lim (38.1), short-span bottom steel"));
  EXPECT_TRUE(has(all, "-> a thicker slab is not the answer here: shorten the span"));
  EXPECT_FALSE(has(all, "500 mm (chosen"));
  EXPECT_TRUE(has(lines(d, "CHARTS.DOC")[3], "Mu > Mu,lim")) << lines(d, "CHARTS.DOC")[3];
  EXPECT_TRUE(has(r.back(), "checks FAIL"));
}

// The steel a panel takes as a share of its mid-span steel (the edge steel against unintended
// restraint, the corner meshes) has nothing to be a share of where the mid-span section fails
// 38.1, and the span's kt no steel to be worked on: both are left not checked, and the largest
// bar is of the steel designed. Lx = 6 m, D 115 given, 55.5 kN/m2: w Lx2 / 8 = 249.75 kN.m/m
// one way and alpha x w Lx2 two way (all edges discontinuous, Ly = 7 m) against Mu,lim = 21.83
// kN.m/m on d = 89 mm; the only steel designed is the least steel of 8 mm bars.
TEST(SlabRect, SteelTakenAsAShareOfAnUndesignedSpanIsNotChecked) {
  const char* const why = ": not checked (the mid-span steel it is a share of is not designed: its "
                          "section fails 38.1)";
  struct Case {
    std::string row;
    std::vector<std::string> shares;
  };
  const Case cases[] = {
      {"1,15,6,55.5,10,115", {"Top steel at the supports along Lx"}},
      {"1,7,6,55.5,9,115",
       {"Short-span top steel at the long edges", "Long-span top steel at the short edges",
        "Full mesh (D-1.8), top and bottom, two layers each"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    host::TempDrive d;
    d.write("C:\\KVT\\sb.cvl", kGrades);
    d.write("C:\\KVT\\sbs.cvl", crlf({c.row, "0,0,0,0,0,0"}));
    ASSERT_TRUE(runSlabRect().completed());
    const std::string r = d.read("C:\\KVT\\SLAB.DOC");
    for (const std::string& share : c.shares) {
      const std::size_t at = r.find("  " + share);
      ASSERT_NE(at, std::string::npos) << share << "\n" << r;
      const std::string row = r.substr(at, r.find('\n', at) - at);
      EXPECT_TRUE(has(row, why)) << row;
    }
    EXPECT_TRUE(has(r, "Cl. 26.5.2.2  largest bar <= D / 8: 8.0 mm <= 14.4 mm  PASS")) << r;
    EXPECT_TRUE(has(r, "Cl. 23.2.1  Lx / d <= basic x kt: not checked (no steel is designed for "
                       "this span: its section fails 38.1)"))
        << r;
    EXPECT_FALSE(has(r, "kt = ")) << r;
  }
}

TEST(SlabToBeam, RefusesWithoutACompleteSlabDesign) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "SLAB.DAT is empty"},
      {crlf({"2", "1,4,6,10,1,150,0"}), "SLAB.DAT holds 1 of its 2 panels"},
  };
  for (const auto& [dat, says] : cases) {
    SCOPED_TRACE(says);
    host::TempDrive d;
    d.write("C:\\KVT\\SLAB.DAT", dat);
    const RunEnd end = runSlabToBeam();
    EXPECT_EQ(end.status, RunEnd::BadInput);
    EXPECT_TRUE(has(end.message, says)) << end.message;
    EXPECT_EQ(lastLine(d, "LOAD.DOC"), end.message);
  }
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  EXPECT_EQ(runProgram(d, "SLABTOBM.EXE"), 1);
  EXPECT_TRUE(has(lastLine(d, "LOAD.DOC"), "SLAB.DAT is missing"));
}

TEST(SlabToBeam, AOneWayPanelSharesItsLoadByTheContinuityOfItsLongEdges) {
  // Lx = 4 m, Ly = 8.04 m (Ly / Lx = 2.01, one way), 10 kN/m2: 0.6 w Lx = 24 kN/m to a
  // continuous long edge and 0.4 w Lx = 16 to the discontinuous one beside it (IS 456 Table
  // 13, the slab design's own shear); w Lx / 2 = 20 to each where both are alike. The edges
  // carry 10 x 4 x 8.04 = 321.6 kN in all.
  struct Case {
    int condition;
    std::string first, second;  // the long edges' rows from their length on
  };
  const Case cases[] = {
      {4, "8.040  uniform         24.00     192.96        24.00       24.00  continuous",
       "8.040  uniform         16.00     128.64        16.00       16.00  discontinuous"},
      {7, "8.040  uniform         24.00     192.96        24.00       24.00  continuous",
       "8.040  uniform         16.00     128.64        16.00       16.00  discontinuous"},
      {1, "8.040  uniform         20.00     160.80        20.00       20.00  continuous",
       "8.040  uniform         20.00     160.80        20.00       20.00  continuous"},
      {6, "8.040  uniform         20.00     160.80        20.00       20.00  discontinuous",
       "8.040  uniform         20.00     160.80        20.00       20.00  discontinuous"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    host::TempDrive d;
    d.write("C:\\KVT\\sb.cvl", kGrades);
    d.write("C:\\KVT\\sbs.cvl",
            crlf({"1,8.04,4,10," + std::to_string(c.condition) + ",0", "0,0,0,0,0,0"}));
    ASSERT_TRUE(runSlabRect().completed());
    ASSERT_TRUE(runSlabToBeam().completed());
    const std::string load = d.read("C:\\KVT\\LOAD.DOC");
    EXPECT_TRUE(has(load, "Long edge 1     " + c.first)) << load;
    EXPECT_TRUE(has(load, "Long edge 2     " + c.second)) << load;
    EXPECT_TRUE(has(load, "Sum of the four edges 321.60 kN, panel load w Lx Ly 321.60 kN"));
    EXPECT_FALSE(has(load, "FAILS"));
    // The slab design's shear at its continuous long edge is the beam's load there.
    if (c.condition == 4) {
      EXPECT_TRUE(has(d.read("C:\\KVT\\SLAB.DOC"), "Vu = 24.00 kN/m"));
    }
  }
}

// A panel whose shear the top bars at its continuous long edges leave short has them raised to
// the pt whose tau c carries it before it thickens: the interior 3 x 3 m panel under 80 kN/m2
// (M20), Vu = w Lx / 2 = 120 kN/m. At 190 mm, d = 190 - 20 - 6 = 164: tau v = 0.732 N/mm2, k =
// 1.22 (40.2.1.1): Table 19 (0.56 at 0.75 %, 0.62 at 1.00 %) asks pt about 0.90 %, 12 @ 75
// (0.92 %); on the moment's bars the slab grew to 455 mm, where the least steel's tau c 0.28
// met 0.280.
TEST(SlabRect, AShearTheTopBarsCanCarryRaisesThemBeforeTheSlabThickens) {
  host::TempDrive d;
  d.write("C:\\KVT\\sb.cvl", kGrades);
  d.write("C:\\KVT\\sbs.cvl", crlf({"1,3,3,80,1,0", "0,0,0,0,0,0"}));
  ASSERT_TRUE(runSlabRect().completed());
  const std::string r = d.read("C:\\KVT\\SLAB.DOC");
  EXPECT_TRUE(has(r, "Thickness D = 190 mm (chosen")) << r;
  EXPECT_TRUE(has(r, "Vu = 120.00 kN/m"));
  EXPECT_TRUE(has(r, "tau v = Vu / (b d) = 0.732 N/mm2"));
  EXPECT_TRUE(has(r, "the top bars at the long edges for the moment, 8 mm dia @ 120 mm c/c (419 "
                     "mm2/m), leave k tau c below tau v: raised for the shear to "));
  EXPECT_TRUE(has(r, "Provided: 12 mm dia @ 75 mm c/c (1508 mm2/m)"));
  const double pt = 100 * 1508 / (1000 * 164.0), tc = 0.56 + (pt - 0.75) / 0.25 * 0.06;
  EXPECT_GE(1.22 * tc, 120 / 164.0);
  EXPECT_TRUE(has(r, "Cl. 40.2.1.1  tau v <= k tau c: 0.732 N/mm2 <= "));
  EXPECT_FALSE(has(r, "FAILS"));
}

TEST(SlabDisc, PlateMomentsOfEachSlab) {
  host::TempDrive d;
  d.write("C:\\KVT\\csl.cvl", crlf({"2"}));
  d.write("C:\\KVT\\csl1.cvl", crlf({"1,4,10,415,20,2", "2,5,12,415,25,1"}));
  ASSERT_EQ(runProgram(d, "SLABDISC.EXE"), 0);
  const std::string r = d.read("C:\\KVT\\SLABC.DOC");
  // Slab 1, simply supported, a = 2: 3.2 x 10 x 4 / 16 = 8, edge 0.8 x 40 / 8 = 4, q a2 / 6.
  EXPECT_TRUE(has(r, "Centre, radial = circumferential = 8.00 kN.m/m"));
  EXPECT_TRUE(has(r, "Edge, circumferential = 4.00 kN.m/m"));
  EXPECT_TRUE(has(r, "(isotropic slab; for comparison) = 6.67 kN.m/m"));
  // Slab 2, clamped, a = 2.5, q = 12: 1.2 x 75 / 16 = 5.625, -75 / 8 = -9.375.
  EXPECT_TRUE(has(r, "Centre, radial = circumferential = 5.63 kN.m/m"));
  EXPECT_TRUE(has(r, "Edge, radial = -9.38 kN.m/m"));
  EXPECT_TRUE(has(r, "Radial top bars at the clamped edge"));
  EXPECT_TRUE(has(r, "Shear at the edge: Vu = q a / 2 = 15.00 kN/m"));
  EXPECT_TRUE(has(r, "Poisson's ratio 0.2"));
  EXPECT_FALSE(has(r, "FAILS"));
}

// Top bars at a clamped edge run past the circle where the radial moment changes sign by the
// greatest of d, 12 dia and the span / 16, not by Ld alone. 10 m across, clamped, 12 kN/m2: the
// circle lies at 5 sqrt(1.2 / 3.2) = 3.062 m, 1.938 m in from the edge; 10 / 16 = 0.625 m exceeds
// d and 12 dia, so the bars run 2.5631 m, rounded up to 2.564 m (Ld of 10 mm bars, 0.470 m, gave
// 2.408 m).
TEST(SlabDisc, ClampedEdgeTopBarsRunPastContraflexure) {
  host::TempDrive d;
  d.write("C:\\KVT\\csl.cvl", crlf({"1"}));
  d.write("C:\\KVT\\csl1.cvl", crlf({"1,10,12,415,20,1"}));
  ASSERT_EQ(runProgram(d, "SLABDISC.EXE"), 0);
  const std::string r = d.read("C:\\KVT\\SLABC.DOC");
  EXPECT_TRUE(has(r, "changes sign at r = 3.062 m, 1.938 m in from the edge: top bars run 2.564 m "
                     "in from the edge (past that circle by the greatest of d, 12 dia and the "
                     "diameter / 16, 0.625 m, 26.2.3.4"))
      << r;
  EXPECT_FALSE(has(r, "2.408 m"));
}

TEST(SlabDisc, LongSpanRatioIsPrintedAsUsedAndASearchAtItsLimitSaysSo) {
  host::TempDrive d;
  // Slab 1, 12 m simply supported: basic 20 x 10 / 12 = 16.67 (23.2.1 b). Slab 2, the same at
  // 100 kN/m2: 3.2 x 100 x 36 / 16 = 720 kN.m/m exceeds Mu,lim at 500 mm (about 574).
  d.write("C:\\KVT\\csl.cvl", crlf({"2"}));
  d.write("C:\\KVT\\csl1.cvl", crlf({"1,12,10,415,20,2", "2,12,100,415,20,2"}));
  ASSERT_TRUE(runSlabDisc().completed());
  const std::string r = d.read("C:\\KVT\\SLABC.DOC");
  EXPECT_TRUE(has(r, "basic 20 x 10 / 12.000 = 16.67 (23.2.1 b, span above 10 m)"));
  EXPECT_FALSE(has(r, "basic 17"));
  EXPECT_TRUE(has(r, "(chosen: the least multiple of 5 mm from 100 mm that passes"));
  EXPECT_TRUE(has(r, "Thickness D = 500 mm: the search reached its limit"));
  EXPECT_TRUE(has(r, "these checks still FAIL: Mu <= Mu,lim (38.1) of the bottom mesh"));
  EXPECT_TRUE(has(r, "-> a thicker slab is not the answer here: a smaller diameter"));
  EXPECT_TRUE(has(r, "No steel is designed for this section"));
  EXPECT_TRUE(has(lastLine(d, "SLABC.DOC"), "checks FAIL"));
  // Slab 1's deflection is checked on its mesh; slab 2's, past Mu,lim, is not.
  const std::vector<std::string> deflection = deflectionRows(d, "SLABC.DOC");
  ASSERT_EQ(deflection.size(), 2u);
  EXPECT_TRUE(has(deflection[0], "PASS")) << deflection[0];
  expectDeflectionNotChecked(deflection[1]);
  // Nor is the anchorage of a mesh that is not designed.
  EXPECT_TRUE(has(r, "Cl. 26.2.3.3(c)  the edge: anchorage of the bottom bars: not checked (no "
                     "steel is designed for this section"));
  EXPECT_TRUE(has(lastLine(d, "SLABC.DOC"), "; 2 are not checked")) << lastLine(d, "SLABC.DOC");
  EXPECT_FALSE(has(r, "span / effective depth (23.2.1)"));
}

// A disc whose shear the bars at its edge leave short has them raised to the pt whose tau c
// carries it before its thickness grows: 2 m across under 300 kN/m2 simply supported (Vu = q a /
// 2 = 150 kN/m) and 400 kN/m2 clamped (200 kN/m) once grew to 500 mm and still failed 40.2.1.1
// on the least steel (10 @ 130, 0.318 <= 0.280 and 0.424 <= 0.280). tau c by Table 19 (M20:
// 0.28 at 0.15 %, 0.36 at 0.25 %, 0.48 at 0.50 %, 0.56 at 0.75 %, 0.62 at 1.00 %, 0.67 at 1.25 %)
// on a straight line, k of 40.2.1.1 by D.
TEST(SlabDisc, AShearTheBarsCanCarryRaisesThemBeforeTheSlabThickens) {
  const std::vector<std::pair<double, double>> table19 = {
      {0.15, 0.28}, {0.25, 0.36}, {0.50, 0.48}, {0.75, 0.56}, {1.0, 0.62}, {1.25, 0.67}};
  auto line = [&](double pt) {
    for (std::size_t i = 1; i < table19.size(); ++i)
      if (pt <= table19[i].first)
        return table19[i - 1].second + (table19[i].second - table19[i - 1].second) *
                                           (std::max(pt, 0.15) - table19[i - 1].first) /
                                           (table19[i].first - table19[i - 1].first);
    return table19.back().second;
  };
  auto number = [](const std::string& r, const std::string& label) {
    const auto at = r.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    return at == std::string::npos ? NAN : std::stod(r.substr(at + label.size()));
  };
  for (const auto& [row, vu] : {std::pair{"1,2,300,415,20,2", 150.0},
                                std::pair{"1,2,400,415,20,1", 200.0}}) {
    SCOPED_TRACE(row);
    host::TempDrive d;
    d.write("C:\\KVT\\csl.cvl", crlf({"1"}));
    d.write("C:\\KVT\\csl1.cvl", crlf({row}));
    ASSERT_TRUE(runSlabDisc().completed());
    const std::string r = d.read("C:\\KVT\\SLABC.DOC");
    const double D = number(r, "Thickness D = ");
    EXPECT_LT(D, 500);
    EXPECT_TRUE(has(r, "(chosen: the least multiple of 5 mm from 100 mm that passes")) << r;
    EXPECT_TRUE(has(r, "raised for the shear at the edge to ")) << r;
    EXPECT_TRUE(has(r, "Shear at the edge: Vu = q a / 2 = " + fixedText(vu, 2) + " kN/m"));
    const double dOuter = number(r, "outer layer d = "), dInner = number(r, "inner layer d = ");
    const double tauV = vu / dOuter;
    EXPECT_NEAR(number(r, "  tau v = "), tauV, 0.0006);
    // The bars at the edge: the clamped edge's top bars (outer layer), else the mesh (inner).
    const bool clamped = row[std::strlen(row) - 1] == '1';
    const std::string bars = clamped ? "Radial top bars at the clamped edge" : "Bottom mesh";
    const auto at = r.find("Provided: ", r.find(bars));
    const double area = std::stod(r.substr(r.find('(', at) + 1));
    const double pt = 100 * area / (1000 * (clamped ? dOuter : dInner));
    const double k = D >= 300 ? 1.0 : D <= 150 ? 1.3 : 1.3 - (D - 150) / 25 * 0.05;
    EXPECT_GE(k * (line(pt) + 0.015), tauV) << pt;
    EXPECT_TRUE(has(r, "Cl. 40.2.1.1  tau v <= k tau c (k = " + fixedText(k, 2) + "): " +
                           fixedText(tauV, 3) + " N/mm2 <= "));
    const auto check = r.find("Cl. 40.2.1.1  tau v <= k tau c");
    EXPECT_TRUE(has(r.substr(check, r.find('\n', check) - check), "PASS"));
  }
}

TEST(SlabDisc, BadFoldersEndWithTheReason) {
  const std::pair<std::pair<std::string, std::string>, std::string> cases[] = {
      {{"", ""}, "csl.cvl is missing"},
      {{crlf({"2"}), crlf({"1,4,10,415,20,2"})}, "csl1.cvl ends"},
      {{crlf({"1"}), crlf({"1,4,10,415,20,3"})}, "csl1.cvl line 1: the condition number"},
      {{crlf({"1"}), crlf({",,,,,0"})}, "csl1.cvl line 1: the diameter in m 0"},
      {{crlf({"1.5"}), crlf({"1,4,10,415,20,1"})}, "csl.cvl line 1: the number of slabs 1.5"},
  };
  for (const auto& [files, says] : cases) {
    SCOPED_TRACE(says);
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    if (!files.first.empty()) d.write("C:\\KVT\\csl.cvl", files.first);
    if (!files.second.empty()) d.write("C:\\KVT\\csl1.cvl", files.second);
    const RunEnd end = runSlabDisc();
    EXPECT_EQ(end.status, RunEnd::BadInput);
    EXPECT_TRUE(has(end.message, says)) << end.message;
    EXPECT_EQ(lastLine(d, "SLABC.DOC"), end.message);
  }
}

// The continuous-beam data of a strip: line 1 the number of simple supports, members, end line;
// the loads of each member then 0,0.
struct Beam {
  std::string dat, lod;
};

// Lays the strip's grades (the depth left to the design) and its beam data, and runs the engine.
RunEnd runStrip(const host::TempDrive& d, const Beam& beam) {
  d.write("C:\\KVT\\ctslab1.cvl", crlf({"415,20", "0"}));
  d.write("C:\\KVT\\TINPUT2.DAT", beam.dat);
  d.write("C:\\KVT\\TINPUT2.LOD", beam.lod);
  return runSlabOneWay();
}

std::string momentsRow(const host::TempDrive& d, int span) {
  for (const std::string& l : lines(d, "CTSLAB.DOC"))
    if (l.rfind("  " + std::string(3, ' ') + std::to_string(span) + " ", 0) == 0 &&
        l.find("kN/m") == std::string::npos)
      return l;
  return "";
}

TEST(Slab1Way, StripMomentsByTheStiffnessMethod) {
  struct Case {
    const char* what;
    Beam beam;
    std::vector<std::string> rows;  // span rows of the moment table
    std::string shear = "";         // a row of the shear checks, where one is looked for
    std::string echo = "";          // a text of the echoed loads
  };
  // Loads as the beam data give them, factored by 1.5.
  const Case cases[] = {
      // Two equal spans on three simple supports, 8 kN/m (12 factored): -wL2/8 = -24 over the
      // middle support, 9/128 wL2 = 13.5 at 3L/8, reactions 3wL/8 = 18 and 5wL/8 = 30.
      {"two spans",
       {crlf({"3", "1,1,2,4,0,1,0.15", "2,2,3,4,0,1,0.15", "0,0,0,0,0,0,0"}),
        crlf({"1,8", "0,0", "1,8", "0,0"})},
       {"     1             0.00            13.50   1.500            -24.00         18.00          "
        "-30.00",
        "     2           -24.00            13.50   2.500              0.00         30.00          "
        "-18.00"},
       // Shear at the middle support with tau c of the top bars in tension there, 10 @ 115
       // (683 mm2/m on d = 112 mm, 0.61 %), not the end supports' nominal top bars: 30 / 112 =
       // 0.268 N/mm2 against 1.3 x 0.517.
       "  Span 1: at its support at joint 2 (the end nearer its limit), V = 30.00 kN/m, tau c "
       "with pt = 0.61 % of the bars in tension there, the top bars over the support: tau c = "
       "0.517 N/mm2"},
      // One span fixed at both ends (no simple supports): -wL2/12 = -20, +wL2/24 = 10.
      {"fixed ends",
       {crlf({"0", "1,1,2,4,0,1,0.15", "0,0,0,0,0,0,0"}), crlf({"1,10", "0,0"})},
       {"     1           -20.00            10.00   2.000            -20.00         30.00          "
        "-30.00"}},
      // Propped cantilever drawn right to left (joint 2 simple, joint 1 fixed), 2 m wide: the
      // load per metre is 7.5 kN/m, -wL2/8 = -15 at the fixed end, 9wL2/128 = 8.44.
      {"propped, mirrored, 2 m wide",
       {crlf({"1", "1,2,1,-4,0,2,0.15", "0,0,0,0,0,0,0"}), crlf({"1,10", "0,0"})},
       {"     1             0.00             8.44   1.500            -15.00         11.25          "
        "-18.75"}},
      // A 4 m span on two simple supports, 10 kN/m (15 factored), with a cantilever's moment of
      // 10 kN.m (15 factored) clockwise on its right end, hogging there: R = 30 - 15/4 = 26.25
      // and 33.75, the peak 26.25^2 / (2 x 15) = 22.97 at 1.75 m (the table's station 1.76 m).
      // Given right to left, the same
      // couple is anticlockwise as that span sees itself, at its IP: -10.
      {"a couple at TP",
       {crlf({"2", "1,1,2,4,0,1,0.15", "0,0,0,0,0,0,0"}), crlf({"1,10", "21,10", "0,0"})},
       {"     1             0.00            22.97   1.760            -15.00         26.25          -33.75"},
       "",
       "couples at the left and right ends 0.00 and 15.00 kN.m (clockwise +, the span seen from its left support)"},
      {"a couple at the IP of a span given right to left",
       {crlf({"2", "1,2,1,-4,0,1,0.15", "0,0,0,0,0,0,0"}), crlf({"1,10", "20,-10", "0,0"})},
       {"     1             0.00            22.97   1.760            -15.00         26.25          -33.75"},
       "",
       "couples at the left and right ends 0.00 and 15.00 kN.m (clockwise +, the span seen from its left support)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    const RunEnd end = runStrip(d, c.beam);
    ASSERT_TRUE(end.completed()) << end.message;
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(momentsRow(d, static_cast<int>(i + 1)), c.rows[i]);
    EXPECT_FALSE(has(d.read("C:\\KVT\\CTSLAB.DOC"), "FAILS"));
    if (!c.shear.empty()) {
      EXPECT_TRUE(has(d.read("C:\\KVT\\CTSLAB.DOC"), c.shear));
    }
    EXPECT_TRUE(has(d.read("C:\\KVT\\CTSLAB.DOC"), c.echo));
  }
}

// A strip whose shear at a support the bars in tension there leave short has them raised to the
// pt whose tau c carries it before it thickens: two 2 m spans on three simple supports under
// 60 kN/m (90 factored) hog wL2 / 8 = 45 kN.m/m over the middle support and shear 5 wL / 8 =
// 112.50 kN/m there. At 180 mm, d = 180 - 20 - 8 = 152: tau v = 0.740 N/mm2, k = 1.24; the
// moment's 12 @ 120 (0.62 %) give 1.24 x 0.518 = 0.643 by Table 19 (M20: 0.48 at 0.50 %, 0.56
// at 0.75 %, 0.62 at 1.00 %), 16 @ 145 (0.91 %) 1.24 x 0.599 = 0.743; the moment's bars had
// kept the slab growing to 430 mm.
TEST(Slab1Way, AShearTheBarsCanCarryRaisesThemBeforeTheSlabThickens) {
  host::TempDrive d;
  ASSERT_TRUE(runStrip(d, {crlf({"3", "1,1,2,2,0,1,0.15", "2,2,3,2,0,1,0.15", "0,0,0,0,0,0,0"}),
                           crlf({"1,60", "0,0", "1,60", "0,0"})})
                  .completed());
  const std::string r = d.read("C:\\KVT\\CTSLAB.DOC");
  EXPECT_TRUE(has(r, "Thickness D = 180 mm (chosen")) << r;
  EXPECT_TRUE(has(r, "V = 112.50 kN/m, tau c with pt = 0.91 % of the bars in tension there, the "
                     "top bars over the support"))
      << r;
  EXPECT_TRUE(has(r, "the bars there for the moment, 12 mm dia @ 120 mm c/c (942 mm2/m), leave k "
                     "tau c below tau v: raised for the shear to "));
  EXPECT_TRUE(has(r, "Provided: 16 mm dia @ 145 mm c/c (1387 mm2/m)"));
  const double tauV = 112.5 / 152, pt = 100 * 1387 / 1520.0;
  EXPECT_GE(1.24 * (0.56 + (pt - 0.75) / 0.25 * 0.06), tauV);
  EXPECT_TRUE(has(r, "Cl. 40.2.1.1  tau v <= k tau c: 0.740 N/mm2 <= "));
  EXPECT_FALSE(has(r, "FAILS"));
}

// The upward reaction of each simple support as the report prints it, left to right (kN/m).
std::vector<double> simpleReactions(const host::TempDrive& d) {
  std::vector<double> out;
  const std::string tag = "(simple support): reaction >= 0 (the slab rests on it, nothing holds "
                          "it down): ";
  for (const std::string& l : lines(d, "CTSLAB.DOC")) {
    const std::size_t at = l.find(tag);
    if (at != std::string::npos) out.push_back(std::stod(l.substr(at + tag.size())));
  }
  return out;
}

// A point load standing on a support, at 0 or at L of a span and with the span given either
// way, is carried by that support: the reactions add up to the loads. The moments alone would
// not show a lost load, as a load on a support bends nothing.
TEST(Slab1Way, ReactionsAddUpToTheLoadsWithPointLoadsOnTheSupports) {
  struct Case {
    const char* what;
    Beam beam;
    double total;                    // factored, kN/m
    std::vector<double> reactions;   // left to right
    std::string row = "";            // a text of the moment table, where one is looked for
  };
  // Two 4 m spans on three simple supports under 8 kN/m (12 factored) take 3wL/8 = 18 at the
  // ends and 5wL/4 = 60 in the middle; a load of 20 (30 factored) on a support adds to it alone.
  const std::string twoSpans = crlf({"3", "1,1,2,4,0,1,0.15", "2,2,3,4,0,1,0.15", "0,0,0,0,0,0,0"});
  const std::string secondMirrored =
      crlf({"3", "1,1,2,4,0,1,0.15", "2,3,2,-4,0,1,0.15", "0,0,0,0,0,0,0"});
  const Case cases[] = {
      // Spans 3, 4, 3.5 m, 8 kN/m, 10 kN at 0 of span 1, 40 kN at 0.3 m and 20 kN at exactly 4 m
      // of span 2: 1.5 x (8 x 10.5 + 70) = 231, a stiffness solution 25.36 / 105.87 / 84.50 /
      // 15.28, and span 2's end shear 57.77 beside the 20 kN on joint 3 (30 factored).
      {"a load at L inside the strip and one at 0 of its first span",
       {crlf({"4", "1,1,2,3,0,1,0.16", "2,2,3,4,0,1,0.16", "3,3,4,3.5,0,1,0.16",
              "0,0,0,0,0,0,0"}),
        crlf({"1,8", "3,10", "11,0", "0,0", "1,8", "3,40", "11,0.3", "4,20", "12,4", "0,0", "1,8",
              "0,0"})},
       231,
       {25.36, 105.87, 84.50, 15.28},
       "-57.77"},
      {"a load at L of the last span", {twoSpans, crlf({"1,8", "0,0", "1,8", "3,20", "11,4", "0,0"})},
       126, {18, 60, 48}},
      {"a load at 0 of a span given right to left (at its right end)",
       {secondMirrored, crlf({"1,8", "0,0", "1,8", "3,20", "11,0", "0,0"})}, 126, {18, 60, 48}},
      {"a load at L of a span given right to left (at its left end)",
       {secondMirrored, crlf({"1,8", "0,0", "1,8", "3,20", "11,4", "0,0"})}, 126, {18, 90, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    const RunEnd end = runStrip(d, c.beam);
    ASSERT_TRUE(end.completed()) << end.message;
    const std::vector<double> r = simpleReactions(d);
    ASSERT_EQ(r.size(), c.reactions.size());
    double sum = 0;
    for (std::size_t j = 0; j < r.size(); ++j) {
      EXPECT_NEAR(r[j], c.reactions[j], 0.005) << "joint " << j + 1;
      sum += r[j];
    }
    EXPECT_NEAR(sum, c.total, 0.02);
    if (!c.row.empty()) {
      EXPECT_TRUE(has(momentsRow(d, 2), c.row)) << momentsRow(d, 2);
    }
  }
}

// Spans of 10/3 m typed to the cm, 3.33, and a load at the support typed to the mm, 3.333: 3 mm
// past span 1's end, where 3.33 is good to 5 mm and 3.333 to 0.5 mm. It is the support's load,
// said in the report's assumptions: 8 kN/m (12 factored) gives 3wL/8 = 14.985 at the ends and
// 5wL/4 = 49.95 in the middle, and the 20 kN (30 factored) goes to the middle support whole.
TEST(Slab1Way, ALoadTypedAtTheSupportPastItsSpanByRoundingIsTheSupportsAndSaidSo) {
  host::TempDrive d;
  const RunEnd end =
      runStrip(d, {crlf({"3", "1,1,2,3.33,0,1,0.15", "2,2,3,3.33,0,1,0.15", "0,0,0,0,0,0,0"}),
                   crlf({"1,8", "3,20", "11,3.333", "0,0", "1,8", "0,0"})});
  ASSERT_TRUE(end.completed()) << end.message;
  const std::vector<double> r = simpleReactions(d);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_NEAR(r[0], 14.985, 0.0051);  // as printed, to the hundredth
  EXPECT_NEAR(r[1], 79.95, 0.0051);
  EXPECT_NEAR(r[2], 14.985, 0.0051);
  EXPECT_TRUE(has(d.read("C:\\KVT\\CTSLAB.DOC"),
                  "  Assumed: member 1: P1 (20 kN), typed at 3.333 m from IP, is taken at the "
                  "member's end, 3.33 m from IP: 0.003 m past its end, within the 0.0055 m that "
                  "rounding the figures typed gives"));
}

std::string rowStarting(const host::TempDrive& d, const std::string& file,
                        const std::string& start) {
  for (const std::string& l : lines(d, file))
    if (l.rfind(start, 0) == 0) return l;
  return "";
}

TEST(Slab1Way, TopBarsRunPastTheContraflexureByASixteenthOfTheSpan) {
  // Three equal spans, 10 kN/m (15 factored), joints 1 and 4 simple, 2 and 3 continuous: the
  // support moment is -w L2 / 10, the end span's moment 0.4 w L x - w x2 / 2 is zero 0.2 L from
  // the inner support, the middle span's -0.1 w L2 + w L x / 2 - w x2 / 2 is zero
  // L (1 - sqrt(0.2)) / 2 = 0.27639 L from each support. L/16 beyond governs d and 12 dia.
  struct Case {
    double span;
    std::string outer, inner;  // the end span's side, the middle span's side
  };
  const Case cases[] = {
      // 0.8 + 0.25 and 1.10557 + 0.25 = 1.35557.
      {4, "1.050 m (contraflexure 0.800 m from the support + 0.250 m)",
       "1.356 m (contraflexure 1.106 m from the support + 0.250 m)"},
      // 1.0 + 0.3125 and 1.38197 + 0.3125 = 1.69447, rounded up.
      {5, "1.313 m (contraflexure 1.000 m from the support + 0.313 m)",
       "1.695 m (contraflexure 1.382 m from the support + 0.313 m)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    const std::string l = runtime::CStr(c.span);
    host::TempDrive d;
    d.write("C:\\KVT\\ctslab1.cvl", crlf({"415,20", "1", "150"}));
    d.write("C:\\KVT\\TINPUT2.DAT",
            crlf({"4", "1,1,2," + l + ",0,1,.15", "2,2,3," + l + ",0,1,.15",
                  "3,3,4," + l + ",0,1,.15", "0,0,0,0,0,0,0"}));
    d.write("C:\\KVT\\TINPUT2.LOD", crlf({"1,10", "0,0", "1,10", "0,0", "1,10", "0,0"}));
    ASSERT_TRUE(runSlabOneWay().completed());
    const std::string j2 = rowStarting(d, "CTSLAB.DOC", "  Joint 2:");
    const std::string j3 = rowStarting(d, "CTSLAB.DOC", "  Joint 3:");
    EXPECT_TRUE(has(j2, "left " + c.outer)) << j2;
    EXPECT_TRUE(has(j2, "right " + c.inner)) << j2;
    EXPECT_TRUE(has(j3, "left " + c.inner)) << j3;
    EXPECT_TRUE(has(j3, "right " + c.outer)) << j3;
    const std::string r = d.read("C:\\KVT\\CTSLAB.DOC");
    EXPECT_TRUE(has(r, "Not checked here\r\n"));
    EXPECT_TRUE(has(r, "Cl. 22.4.1  pattern loading: not checked (every span carries"));
    EXPECT_TRUE(has(lastLine(d, "CTSLAB.DOC"), "; 1 is not checked")) << lastLine(d, "CTSLAB.DOC");
    EXPECT_TRUE(has(r, "Cl. 26.3.2  clear gap between"));
  }
}

TEST(Slab1Way, RestrainedDepthIsCheckedAndReportedFailing) {
  host::TempDrive d;
  d.write("C:\\KVT\\ctslab1.cvl", crlf({"415,20", "1", "100"}));
  d.write("C:\\KVT\\TINPUT2.DAT", crlf({"2", "1,1,2,6,0,1,0.15", "0,0,0,0,0,0,0"}));
  d.write("C:\\KVT\\TINPUT2.LOD", crlf({"1,10", "0,0"}));
  ASSERT_EQ(runProgram(d, "SLAB1WAY.EXE"), 0);
  const std::string r = d.read("C:\\KVT\\CTSLAB.DOC");
  EXPECT_TRUE(has(r, "Thickness D = 100 mm (restrained, checked)"));
  // 15 x 36 / 8 = 67.5 kN.m/m on d = 72 mm is far past Mu,lim: the report says so.
  EXPECT_TRUE(has(r, "Mu = 67.50 kN.m/m"));
  EXPECT_TRUE(has(r, "FAILS"));
  EXPECT_TRUE(has(r, "-> increase the slab thickness"));
  // The section cannot be singly reinforced: no steel is printed for it as if designed.
  EXPECT_TRUE(has(r, "No steel is designed for this section"));
  EXPECT_FALSE(has(r, "Ast required"));
  const std::vector<std::string> deflection = deflectionRows(d, "CTSLAB.DOC");
  ASSERT_EQ(deflection.size(), 1u);
  expectDeflectionNotChecked(deflection[0]);
  // Deflection, pattern loading, and the anchorage at both ends and the top steel of both
  // supports of steel not designed.
  EXPECT_TRUE(has(r, "Cl. 26.2.3.3(c)  Joint 2 (simple support), span 1's bars: anchorage of the "
                     "bottom bars: not checked"));
  EXPECT_TRUE(has(lastLine(d, "CTSLAB.DOC"), "; 6 are not checked")) << lastLine(d, "CTSLAB.DOC");
}

// One 6 m span, D 115 restrained, 37 kN/m (55.5 factored): Mu = 249.75 kN.m/m is far past
// Mu,lim = 20.86 on d = 87 mm, so the span has no steel designed. The nominal top steel of its
// free ends is half that span's steel, never designed either: it is not checked, and no figure
// reads against its verdict.
TEST(Slab1Way, TopSteelFromAnUndesignedSpanIsNotChecked) {
  host::TempDrive d;
  d.write("C:\\KVT\\ctslab1.cvl", crlf({"415,20", "1", "115"}));
  d.write("C:\\KVT\\TINPUT2.DAT", crlf({"2", "1,1,2,6,0,1,0.115", "0,0,0,0,0,0,0"}));
  d.write("C:\\KVT\\TINPUT2.LOD", crlf({"1,37", "0,0"}));
  ASSERT_TRUE(runSlabOneWay().completed());
  const std::string r = d.read("C:\\KVT\\CTSLAB.DOC");
  EXPECT_TRUE(has(r, "249.75 kN.m/m <= 20.86 kN.m/m  FAILS")) << r;
  for (const char* joint : {"1", "2"})
    EXPECT_TRUE(has(r, std::string("  Support at joint ") + joint +
                           ": top steel (half the span's bottom steel against unintended "
                           "restraint): not checked (span 1's bottom steel is not designed: its "
                           "section fails 38.1)"))
        << r;
  EXPECT_FALSE(has(r, "use closer or larger bars")) << r;
  EXPECT_FALSE(has(r, "418.879")) << r;
  // Deflection, pattern loading, both ends' anchorage and both supports' top steel.
  EXPECT_TRUE(has(lastLine(d, "CTSLAB.DOC"), "; 6 are not checked")) << lastLine(d, "CTSLAB.DOC");
}

TEST(Slab1Way, ASearchAtItsLimitSaysSoAndNamesWhatFails) {
  // One 12 m span, 40 kN/m (60 factored): 60 x 144 / 8 = 1080 kN.m/m, past Mu,lim at 500 mm.
  host::TempDrive d;
  d.write("C:\\KVT\\ctslab1.cvl", crlf({"415,20", "0"}));
  d.write("C:\\KVT\\TINPUT2.DAT", crlf({"2", "1,1,2,12,0,1,0.15", "0,0,0,0,0,0,0"}));
  d.write("C:\\KVT\\TINPUT2.LOD", crlf({"1,40", "0,0"}));
  ASSERT_TRUE(runSlabOneWay().completed());
  const std::string r = d.read("C:\\KVT\\CTSLAB.DOC");
  EXPECT_TRUE(has(r, "Thickness D = 500 mm: the search reached its limit. No thickness from "
                     "100 mm to 500 mm in 5 mm steps passes"));
  EXPECT_TRUE(has(r, "these checks still FAIL: Mu <= Mu,lim (38.1) in span 1"));
  EXPECT_TRUE(has(r, "-> a thicker slab is not the answer here: shorten the spans"));
  EXPECT_FALSE(has(r, "(chosen"));
  // 23.2.1 (b): the basic ratio for a 12 m span as used.
  EXPECT_TRUE(has(r, "basic 20 x 10 / 12.000 = 16.67 (23.2.1 b, span above 10 m)"));
  EXPECT_TRUE(has(lastLine(d, "CTSLAB.DOC"), "checks FAIL"));
  const std::vector<std::string> deflection = deflectionRows(d, "CTSLAB.DOC");
  ASSERT_EQ(deflection.size(), 1u);
  expectDeflectionNotChecked(deflection[0]);
  EXPECT_FALSE(has(r, "span / effective depth (23.2.1) in span 1"));
}

TEST(Slab1Way, ASupportThatWouldHoldTheSlabDownFailsAndTheLiftedMomentsAreTold) {
  // Factored loads (x 1.5). Spans 2 + 6 + 2 m, 15 kN/m, four simple supports: by three moments
  // 22 M = -(15 x 8 + 15 x 216) / 4 gives M = -38.18 over joints 2 and 3, so the end reactions
  // are 15 - 38.18 / 2 = -4.09 kN/m and the middle span sags 67.5 - 38.18 = 29.32. Lifted off
  // joints 1 and 4 the end spans are cantilevers: M = -15 x 4 / 2 = -30, the middle span sags
  // 67.5 - 30 = 37.50 (+28 %). Spans 6 + 6 + 6 m, 15 kN/m on the first and 0.6 on the others:
  // M2 = -36.72, M3 = +6.48, joint 3 takes -5.40 + 0.72 = -4.68 kN/m; lifted off it, spans 2
  // and 3 are one 12 m span: 36 M2 = -(810 + 259.2) gives M2 = -29.70, span 1's reaction 45 -
  // 4.95 = 40.05 and its sagging moment 40.05^2 / 30 = 53.47 (50.39 held down).
  struct Case {
    const char* what;
    Beam beam;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {"end spans",
       {crlf({"4", "1,1,2,2,0,1,.15", "2,2,3,6,0,1,.15", "3,3,4,2,0,1,.15", "0,0,0,0,0,0,0"}),
        crlf({"1,10", "0,0", "1,10", "0,0", "1,10", "0,0"})},
       {"Joint 1 (simple support): reaction >= 0 (the slab rests on it, nothing holds it down): "
        "-4.09 kN/m >= 0.00 kN/m  FAILS",
        "Joint 4 (simple support): reaction >= 0 (the slab rests on it, nothing holds it down): "
        "-4.09 kN/m >= 0.00 kN/m  FAILS",
        "hold the slab down at joint 1 with 4.09 kN/m",
        "Joint 2 (simple support): reaction >= 0 (the slab rests on it, nothing holds it down): "
        "79.09 kN/m >= 0.00 kN/m  PASS",
        "If nothing holds it down, the slab lifts off joints 1 and 4",
        "span 2: sagging moment 37.50 kN.m/m (29.32 kN.m/m held down, +28 %)"}},
      {"interior support",
       {crlf({"4", "1,1,2,6,0,1,.15", "2,2,3,6,0,1,.15", "3,3,4,6,0,1,.15", "0,0,0,0,0,0,0"}),
        crlf({"1,10", "0,0", "1,0.4", "0,0", "1,0.4", "0,0"})},
       {"Joint 3 (simple support): reaction >= 0 (the slab rests on it, nothing holds it down): "
        "-4.68 kN/m >= 0.00 kN/m  FAILS",
        "If nothing holds it down, the slab lifts off joint 3",
        "span 1: sagging moment 53.47 kN.m/m (50.39 kN.m/m held down, +6 %)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    ASSERT_TRUE(runStrip(d, c.beam).completed());
    const std::string r = d.read("C:\\KVT\\CTSLAB.DOC");
    for (const std::string& t : c.says) EXPECT_TRUE(has(r, t)) << t << "\n" << r;
    EXPECT_TRUE(has(lastLine(d, "CTSLAB.DOC"), "checks FAIL")) << lastLine(d, "CTSLAB.DOC");
    EXPECT_FALSE(has(r, "All ")) << lastLine(d, "CTSLAB.DOC");
  }
}

TEST(Slab1Way, ABuiltInSupportHoldingTheSlabDownIsStatedAndLeftOpen) {
  // Spans 2 + 6 + 2 m, 15 kN/m, joints 1 to 3 simple, joint 4 built in. By three moments
  // 16 M2 + 6 M3 = -840, 6 M2 + 16 M3 + 2 M4 = -840 and 2 M3 + 4 M4 = -30: M2 = -37.5,
  // M3 = -40, M4 = +12.5. Joint 1 takes 15 - 37.5 / 2 = -3.75 kN/m; the built-in joint 4
  // 30 - (30 + 12.5 + 40) / 2 = -11.25, a pull its wall must take. Lifted off joint 1, M2 = -30
  // and 15 M3 = -645: M3 = -43, span 2's greatest moment 31.16 (28.76 held down).
  host::TempDrive d;
  ASSERT_TRUE(runStrip(d, {crlf({"3", "1,1,2,2,0,1,.15", "2,2,3,6,0,1,.15", "3,3,4,2,0,1,.15",
                                 "0,0,0,0,0,0,0"}),
                           crlf({"1,10", "0,0", "1,10", "0,0", "1,10", "0,0"})})
                  .completed());
  // The greatest sagging moment of span 3 is at its built-in end, 2 m from joint 3.
  EXPECT_EQ(momentsRow(d, 3), "     3           -40.00            12.50   2.000             12.50"
                              "         41.25           11.25");
  const std::string r = d.read("C:\\KVT\\CTSLAB.DOC");
  for (const char* t :
       {"Joint 1 (simple support): reaction >= 0 (the slab rests on it, nothing holds it down): "
        "-3.75 kN/m >= 0.00 kN/m  FAILS",
        "Joint 4 (built in): the support holds the slab down with 11.25 kN/m: not checked (the "
        "beam or wall it is built into, and the top bars' anchorage there, must take this pull)",
        "the slab lifts off joint 1 and",
        "span 2: sagging moment 31.16 kN.m/m (28.76 kN.m/m held down, +8 %)",
        "joint 3: hogging moment 43.00 kN.m/m (40.00 kN.m/m held down, +7 %)"})
    EXPECT_TRUE(has(r, t)) << t << "\n" << r;
  EXPECT_TRUE(has(lastLine(d, "CTSLAB.DOC"), "checks FAIL")) << lastLine(d, "CTSLAB.DOC");
  // The pull and pattern loading are the two left open.
  EXPECT_TRUE(has(lastLine(d, "CTSLAB.DOC"), "2 are not checked")) << lastLine(d, "CTSLAB.DOC");
}

// Bottom bars at a simple edge are held to a size whose Ld fits within 1.3 M1 / V (26.2.3.3 c),
// all of them running into the support. A one-way strip of 1.4 m, 150 mm restrained, under 60
// kN/m (x 1.5 = 90): Mu = 90 x 1.4^2 / 8 = 22.05 kN.m/m on d = 122 mm needs 553 mm2/m, 10 mm @ 140
// (561); M1 = 0.87 x 415 x 561 (122 - 0.42 x 28.1) = 22.32 kN.m/m, V = 63.00 kN/m, 1.3 M1 / V =
// 461 mm < Ld = 0.87 x 415 x 10 / (4 x 1.2 x 1.6) = 470 mm at both ends. Where the slab would
// lift (end spans of 3 m beside a 7 m span that is loaded far more) nothing presses on the bar
// ends: M1 / V is not raised. Each simple edge of a rectangular panel and the edge of a simply
// supported disc are checked alike, and a clamped or continuous edge is not.
TEST(SlabEngines, SimpleEdgesHoldTheBottomBarsToTheirAnchorage) {
  struct Case {
    const char* engine;
    std::vector<std::pair<const char*, std::string>> files;
    std::vector<const char*> rows;  // each in the report
    int checks;                     // 26.2.3.3(c) rows
  } cases[] = {
      {"SLAB1WAY.EXE",
       {{"ctslab1.cvl", crlf({"415,20", "1", "150"})},
        {"TINPUT2.DAT", crlf({"2", "1,1,2,1.4,0,1,.15", "0,0,0,0,0,0,0"})},
        {"TINPUT2.LOD", crlf({"1,60", "0,0"})}},
       {"Joint 1 (simple support), span 1's bars: all the bottom bars (10 mm dia @ 140 mm c/c "
        "(561 mm2/m)) run into the support; Ld = 470 mm (26.2.1), M1 = 22.32 kN.m/m (G-1.1 b, d "
        "= 122 mm), V = 63.00 kN/m",
        "Cl. 26.2.3.3(c)  Joint 1 (simple support), span 1's bars: Ld <= 1.3 M1 / V + L0: 470 mm "
        "<= 461 mm  FAILS",
        "Cl. 26.2.3.3(c)  Joint 2 (simple support), span 1's bars: Ld <= 1.3 M1 / V + L0: 470 mm "
        "<= 461 mm  FAILS",
        "-> use smaller bars, or bend or hook them beyond the support's centre line"},
       2},
      {"SLAB1WAY.EXE",
       {{"ctslab1.cvl", crlf({"415,20", "0"})},
        {"TINPUT2.DAT", crlf({"4", "1,1,2,3,0,1,.15", "2,2,3,7,0,1,.15", "3,3,4,3,0,1,.15",
                              "0,0,0,0,0,0,0"})},
        {"TINPUT2.LOD", crlf({"1,4", "0,0", "1,14", "0,0", "1,4", "0,0"})}},
       {"V = 13.73 kN/m; the support pulls, so nothing confines the bar ends: M1 / V is not raised",
        "Cl. 26.2.3.3(c)  Joint 4 (simple support), span 3's bars: Ld <= M1 / V + L0: "},
       2},
      {"SLABRECT.EXE",
       {{"sb.cvl", crlf({"20,415"})}, {"sbs.cvl", crlf({"1,5,4,10,9,0", "2,5,4,10,1,0",
                                                        "3,9,4,10,4,0", "0,0,0,0,0,0"})}},
       {"Cl. 26.2.3.3(c)  short-span bars at a discontinuous long edge: Ld <= 1.3 M1 / V + L0: ",
        "Cl. 26.2.3.3(c)  long-span bars at a discontinuous short edge: Ld <= 1.3 M1 / V + L0: ",
        "V = 20.00 kN/m", "V = 16.00 kN/m"},
       3},
      {"SLABDISC.EXE",
       {{"csl.cvl", crlf({"2"})}, {"csl1.cvl", crlf({"1,4,10,415,20,2", "2,5,12,415,25,1"})}},
       {"V = 10.00 kN/m", "Cl. 26.2.3.3(c)  the edge: Ld <= 1.3 M1 / V + L0: "},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.engine + std::string(" ") + c.rows.front());
    host::TempDrive d;
    for (const auto& [name, text] : c.files) d.write("C:\\KVT\\" + std::string(name), text);
    ASSERT_EQ(runProgram(d, c.engine), 0);
    const std::string report = std::string(c.engine) == "SLAB1WAY.EXE" ? "CTSLAB.DOC"
                               : std::string(c.engine) == "SLABRECT.EXE" ? "SLAB.DOC"
                                                                         : "SLABC.DOC";
    const std::string text = d.read("C:\\KVT\\" + report);
    for (const char* row : c.rows) EXPECT_TRUE(has(text, row)) << row << "\n" << text;
    int checks = 0;
    for (const std::string& l : lines(d, report)) {
      if (!has(l, "Cl. 26.2.3.3(c)")) continue;
      ++checks;
      // The limit printed is 1.3 M1 / V (M1 / V where unconfined) of the row above it.
      EXPECT_TRUE(has(l, "PASS") || has(l, "FAILS")) << l;
    }
    EXPECT_EQ(checks, c.checks) << text;
    EXPECT_TRUE(has(text, "all the bottom bars run into the support")) << text;
  }
}

TEST(Slab1Way, BadFoldersEndWithTheReason) {
  const std::string oneSpan = crlf({"2", "1,1,2,4,0,1,0.15", "0,0,0,0,0,0,0"});
  struct Case {
    std::string ct, dat, says;
    std::vector<std::string> lod = {"1,10", "0,0", "1,10", "0,0", "1,10", "0,0"};
  };
  const Case cases[] = {
      {"", oneSpan, "ctslab1.cvl is missing"},
      // A load beyond its span would be listed and carried by no support.
      {crlf({"415,20", "0"}), oneSpan,
       "TINPUT2.LOD line 3: member 1: P1 (10 kN) is at 5 m from IP, beyond the member, which is 4 "
       "m long: give a distance from 0 to 4 m",
       {"1,10", "3,10", "11,5", "0,0", "0,0"}},
      {crlf({"415,20", "0"}), "", "TINPUT2.DAT is missing or empty"},
      {crlf({"415,12", "0"}), oneSpan, "ctslab1.cvl line 1: fck 12"},
      {crlf({"415,20", "1"}), oneSpan, "ctslab1.cvl"},
      {crlf({"415,20", "0"}), crlf({"2", "1,1,2,4,1,1,0.15", "0,0,0,0,0,0,0"}),
       "TINPUT2.DAT line 2: member 1 rises"},
      {crlf({"415,20", "0"}), crlf({"3", "1,1,3,4,0,1,0.15", "0,0,0,0,0,0,0"}),
       "joint no. 2 is at the end of no member"},
      {crlf({"415,20", "0"}),
       crlf({"4", "1,1,2,4,0,1,0.15", "2,2,3,4,0,1,0.15", "3,2,4,4,0,1,0.15", "0,0,0,0,0,0,0"}),
       "joint 2 ends 3 members"},
      {crlf({"415,20", "0"}),
       crlf({"2", "1,1,2,4,0,1,0.15", "2,2,3,-1,0,1,0.15", "0,0,0,0,0,0,0"}),
       "TINPUT2.DAT line 3: member 2 (joint 2 to joint 3, dx = -1 m) runs back over member 1 "
       "from joint 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    if (!c.ct.empty()) d.write("C:\\KVT\\ctslab1.cvl", c.ct);
    d.makeFolder("C:\\KVT");
    if (!c.dat.empty()) d.write("C:\\KVT\\TINPUT2.DAT", c.dat);
    d.write("C:\\KVT\\TINPUT2.LOD", crlf(c.lod));
    const RunEnd end = runSlabOneWay();
    EXPECT_EQ(end.status, RunEnd::BadInput);
    EXPECT_TRUE(has(end.message, c.says)) << end.message;
    EXPECT_EQ(lastLine(d, "CTSLAB.DOC"), end.message);
  }
}

}  // namespace
}  // namespace kvt::design
