// The raft by the rigid method: pressures and strip moments of a symmetric raft by hand, the
// reconciliation of the two forms' y directions, and bad folders.
#include "design/core/foundations/raft.h"

#include <gtest/gtest.h>

#include "analysis/run_end.h"
#include "host/temp_drive.h"
#include "report_values.h"

namespace kvt::design {
namespace {

using testing::reported;
using testing::reportLines;

// A 12 x 8 m raft with nine columns on bays of 5.5 m along the length and 3.5 m along the width,
// 0.5 m cantilevers all round: corners 600 kN, edges 900 kN, the middle 1400 kN (7400 kN).
struct Raft {
  std::string tfl = "1.5\r\n";
  std::string raft = "12,8,150,9\r\n";
  std::string ra =
      "1,.5,.5,600\r\n2,6,.5,900\r\n3,11.5,.5,600\r\n"
      "4,.5,4,900\r\n5,6,4,1400\r\n6,11.5,4,900\r\n"
      "7,.5,7.5,600\r\n8,6,7.5,900\r\n9,11.5,7.5,600\r\n";
  std::string raf = "600,.4,.4,0\r\n900,.4,.4,0\r\n1400,.45,.45,0\r\n";
  std::string rg1 = "25\r\n2\r\n1\r\n5.5\r\n5.5\r\n1\r\n2\r\n1\r\n3.5\r\n3.5\r\n1\r\n";
  void write(host::TempDrive& d) const {
    d.write("C:\\KVT\\tfl.cvl", tfl);
    d.write("C:\\KVT\\raft.cvl", raft);
    d.write("C:\\KVT\\ra.cvl", ra);
    d.write("C:\\KVT\\raf.cvl", raf);
    d.write("C:\\KVT\\rg1.cvl", rg1);
  }
};

TEST(Raft, SymmetricRaftByHand) {
  host::TempDrive d;
  Raft().write(d);
  ASSERT_TRUE(runRaft().completed());
  const auto lines = reportLines(d, "Raft.DOC");
  EXPECT_NEAR(reported(lines, "Total column load P"), 7400, 0.005);
  EXPECT_NEAR(reported(lines, "Eccentricity ex along the length"), 0, 0.0005);
  EXPECT_NEAR(reported(lines, "Pressure at the top right corner P/A + Mx y/Ix + My x/Iy"),
              7400.0 / 96, 0.005);
  EXPECT_NEAR(reported(lines, "Factored mean net pressure qu = factor P / A"), 115.625, 0.005);
  // Two spans l with overhangs a under an upward q: q (l^2/8 - a^2/4) a metre over the middle
  // column (bottom steel): 115.625 (5.5^2/8 - 0.25/4) = 429.98 along the length and
  // 115.625 (3.5^2/8 - 0.25/4) = 169.82 along the width.
  EXPECT_NEAR(reported(lines, "Largest moment at the columns along the length"), 429.98, 0.01);
  EXPECT_NEAR(reported(lines, "Largest moment at the columns along the width"), 169.82, 0.01);
  // The middle strip along the length is 3.5 m wide: its middle column's reaction is
  // 5/4 ... of two propped spans with overhangs: by statics the strip carries 12 x 404.69.
  EXPECT_TRUE(testing::has(lines, "Strip on the bay line at 4.000 m, width 3.500 m"));
  EXPECT_TRUE(testing::has(lines, "column at 6.000 m: factored load 2100.00 kN"));
  EXPECT_TRUE(testing::has(lines, "Cl. 31.6.3.1  interior column"));
  EXPECT_TRUE(testing::has(lines, "Assumed: fy = 415 N/mm2 (Fe 415): no form gives the steel grade"));
  // The rigidity condition asks what no input gives: it is counted apart, never passed over.
  EXPECT_TRUE(testing::has(lines, "Cl. IS 2950  the rigidity condition, column spacing within "
                                  "1.75 / lambda: not checked (it needs the modulus of subgrade "
                                  "reaction, which no input gives"));
  EXPECT_TRUE(testing::has({lines.back()}, "; 1 is not checked")) << lines.back();
  EXPECT_NEAR(reported(lines, "Overall thickness D"), reported(lines, "d") + 75, 0.5);
}

// A light raft on long bays: 15 x 15 m, nine columns on 6 m bays with 1.5 m cantilevers (corners
// 250, edges 400, the middle 650 kN; 1.2 m square columns), M20. qu = 1.5 x 3250 / 225 = 21.67
// kN/m2 and the middle strips carry qu (l^2 / 8 - a^2 / 4) = 21.67 x 3.9375 = 85.31 kN.m/m over
// the middle column. Punching and shear pass at d = 175 mm, where Mu,lim along the width (d =
// 155 mm) is 2.758 x 155^2 = 66.2 kN.m/m: the raft must be deeper for its moments. At d = 200
// mm (180 along the width) 85.31 needs 1613 mm2/m there, 16 mm @ 120 (1676) within Ast,lim =
// 0.36 x 20 x 1000 x 0.479 x 180 / 361.05 = 1720 mm2/m.
TEST(Raft, TheDepthCarriesTheMomentsSinglyReinforcedWithTheBarsWithinXuMax) {
  host::TempDrive d;
  Raft r;
  r.raft = "15,15,400,9\r\n";
  r.ra = "1,1.5,1.5,250\r\n2,7.5,1.5,400\r\n3,13.5,1.5,250\r\n"
         "4,1.5,7.5,400\r\n5,7.5,7.5,650\r\n6,13.5,7.5,400\r\n"
         "7,1.5,13.5,250\r\n8,7.5,13.5,400\r\n9,13.5,13.5,250\r\n";
  r.raf = "250,1.2,1.2,0\r\n400,1.2,1.2,0\r\n650,1.2,1.2,0\r\n";
  r.rg1 = "20\r\n2\r\n1\r\n6\r\n6\r\n1\r\n2\r\n1\r\n6\r\n6\r\n1\r\n";
  r.write(d);
  ASSERT_TRUE(runRaft().completed());
  const auto lines = reportLines(d, "Raft.DOC");
  EXPECT_NEAR(reported(lines, "Largest moment at the columns along the width"), 85.31, 0.005);
  EXPECT_NEAR(reported(lines, "d"), 200, 1e-9);
  EXPECT_TRUE(testing::has(lines, "Provided: 16 mm dia @ 120 mm c/c (1676 mm2/m)"));
  EXPECT_EQ(testing::failingChecks(lines).count, 0);
  // Each face's bars, as provided, within the steel of xu,max on that face's depth.
  const double xuMax = 0.0035 / (0.0055 + 0.87 * 415 / 2e5);
  int faces = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const auto at = lines[i].find("    d = ");
    if (at == std::string::npos) continue;
    const double depth = std::strtod(lines[i].c_str() + at + 8, nullptr);
    for (std::size_t j = i + 1; j < lines.size() && j < i + 8; ++j) {
      const auto p = lines[j].find("Provided: ");
      if (p == std::string::npos) continue;
      const auto open = lines[j].find('(', p);
      const double area = std::strtod(lines[j].c_str() + open + 1, nullptr);
      EXPECT_LE(area, 0.36 * 20 * 1000 * xuMax * depth / (0.87 * 415)) << lines[j];
      ++faces;
      break;
    }
  }
  EXPECT_EQ(faces, 4);

  // Where no depth up to the search's limit passes, the report says so and never calls the
  // deepest one the least that passes: 100000 kN on 0.2 m columns punches through 3 m.
  host::TempDrive deep;
  Raft heavy;
  heavy.raft = "12,8,5000,9\r\n";
  heavy.ra = "1,.5,.5,60000\r\n2,6,.5,90000\r\n3,11.5,.5,60000\r\n"
             "4,.5,4,90000\r\n5,6,4,100000\r\n6,11.5,4,90000\r\n"
             "7,.5,7.5,60000\r\n8,6,7.5,90000\r\n9,11.5,7.5,60000\r\n";
  heavy.raf = "60000,.2,.2,0\r\n90000,.2,.2,0\r\n100000,.2,.2,0\r\n";
  heavy.write(deep);
  ASSERT_TRUE(runRaft().completed());
  const auto limit = reportLines(deep, "Raft.DOC");
  EXPECT_NEAR(reported(limit, "d"), 3000, 1e-9);
  EXPECT_TRUE(testing::has(limit, "No effective depth (from 150 mm in steps of 25 mm, at most "
                                  "3000 mm) passes punching"));
  EXPECT_FALSE(testing::has(limit, "The least effective depth"));
  EXPECT_GT(testing::failingChecks(limit).count, 0);
}

// The raft form measures y from the top, the load page counts bays from the bottom: a single
// bay line 1 m from the bottom (cantilever at the top only) holds the columns typed 7 m from
// the top of an 8 m raft.
TEST(Raft, YFromTheTopMeetsBaysFromTheBottom) {
  host::TempDrive d;
  Raft r;
  r.raft = "12,8,150,2\r\n";
  r.ra = "1,1,7,500\r\n2,11,7,500\r\n";
  r.rg1 = "25\r\n1\r\n1\r\n10\r\n1\r\n1\r\n0\r\n1\r\n1\r\n";
  r.write(d);
  // One bay of 10 m with 1 m cantilevers both sides along the length; along the width one bay
  // of 1 m from the bottom, no bottom cantilever and one of 6 m at the top.
  const analysis::RunEnd end = runRaft();
  ASSERT_TRUE(end.completed()) << end.message;
  const auto lines = reportLines(d, "Raft.DOC");
  EXPECT_TRUE(testing::has(lines, "1    1.000    7.000    1.000    500.00"));
  EXPECT_TRUE(testing::has(lines, "Strip on the bay line at 1.000 m"));
}

TEST(Raft, BadFoldersStopWithTheReason) {
  struct Case {
    std::string Raft::*file;
    const char* text;  // nullptr: the file is missing
    const char* says;
  } cases[] = {
      {&Raft::rg1, nullptr, "rg1.cvl is missing from the working folder C:\\KVT\\: fill in the raft load page"},
      {&Raft::tfl, "0\r\n", "the design load factor 0 is outside 1 to 3"},
      {&Raft::raft, "12,8,150,8\r\n", "ra.cvl holds 9 column rows but raft.cvl gives 8 columns"},
      {&Raft::raf, "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n", "the largest corner column load in kN 0 is outside the range of a column's or joint's load, 0.1 to 100000 kN"},
      {&Raft::raf, "600,.4,0,0\r\n900,.4,.4,0\r\n1400,.45,.45,0\r\n", "neither a width and a depth nor a diameter"},
      {&Raft::rg1, "25\r\n2\r\n0\r\n5.5\r\n5.5\r\n0\r\n2\r\n1\r\n3.5\r\n3.5\r\n1\r\n",
       "the spans along the length add up to 11 m but the raft's length is 12 m and no cantilever"},
      {&Raft::rg1, "25\r\n2\r\n1\r\n6.5\r\n6.5\r\n1\r\n2\r\n1\r\n3.5\r\n3.5\r\n1\r\n",
       "more than the raft's length 12 m"},
      {&Raft::rg1, "25\r\n2\r\n1\r\n5.5\r\n5.5\r\n1\r\n2\r\n1\r\n3.5\r\n", "rg1.cvl"},
      {&Raft::rg1, "25\r\n1.5\r\n", "the number of bays along the length 1.5 is not a whole number"},
      {&Raft::ra, "1,.5,.5,600\r\n2,6,.5,900\r\n3,11.5,.5,600\r\n4,.5,4,900\r\n5,6,4,1400\r\n"
                  "6,11.5,4,900\r\n7,.5,7.5,600\r\n8,6,7.5,900\r\n9,9,7.5,600\r\n",
       "column 9 at 9.000 m from the left and 7.500 m from the top stands on no bay line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    Raft r;
    if (c.text) r.*c.file = c.text;
    r.write(d);
    if (!c.text) d.write("C:\\KVT\\rg1.cvl", "");  // written, then taken away below
    if (!c.text) std::filesystem::remove(d.real("C:\\KVT\\rg1.cvl"));
    const analysis::RunEnd end = runRaft();
    EXPECT_EQ(end.status, analysis::RunEnd::BadInput);
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
    EXPECT_EQ(reportLines(d, "Raft.DOC").back(), end.message);
  }
}

TEST(Raft, TheProgramWritesTheReport) {
  host::TempDrive d;
  Raft().write(d);
  EXPECT_EQ(testing::runEngine(d, "RAFTFDN.EXE"), 0);
  EXPECT_TRUE(testing::has(reportLines(d, "Raft.DOC"), "RAFT FOUNDATION BY THE CONVENTIONAL"));
}

}  // namespace
}  // namespace kvt::design
