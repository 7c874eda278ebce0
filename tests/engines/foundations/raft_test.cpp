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
