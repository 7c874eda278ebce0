// The earthquake loads of a plane frame (SEISFORC) against hand values: floor weights from the
// member sizes and loads, the period, Sa/g, Ah, the base shear and the storey forces by Wi hi².
#include "design/core/seismic/seismic_forces.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "design/core/seismic/is1893.h"
#include "host/temp_drive.h"
#include "report_lines.h"

namespace kvt::design::seismic {
namespace {

using analysis::RunEnd;
using testing::crlf;
using testing::hasLine;
using testing::hasRow;

std::vector<std::string> reportLines(const host::TempDrive& d) {
  return testing::reportLines(d, "EARTHLD.DOC");
}

// A one-bay frame 4 m wide of `storeys` storeys 3 m high: columns 300 x 300, beams 300 wide
// and 500 deep, each floor beam with its uniform load. Frame joints 1, 2 (first floor), 3, 4 ...;
// the supports are the last two joints.
void writeFrame(const host::TempDrive& d, const std::vector<double>& beamUdl) {
  const int n = static_cast<int>(beamUdl.size());
  const int supportL = 2 * n + 1, supportR = 2 * n + 2;
  std::vector<std::string> dat = {std::to_string(2 * n)}, lod;
  int member = 0;
  for (int k = 1; k <= n; ++k) {
    const int belowL = k == 1 ? supportL : 2 * k - 3, belowR = k == 1 ? supportR : 2 * k - 2;
    for (auto [ip, tp] : {std::pair{belowL, 2 * k - 1}, std::pair{belowR, 2 * k}}) {
      dat.push_back(std::to_string(++member) + "," + std::to_string(ip) + "," +
                    std::to_string(tp) + ",0,3,.3,.3");
      lod.push_back("0,0");
    }
    dat.push_back(std::to_string(++member) + "," + std::to_string(2 * k - 1) + "," +
                  std::to_string(2 * k) + ",4,0,.3,.5");
    if (beamUdl[k - 1] != 0) lod.push_back("1," + std::to_string(beamUdl[k - 1]));
    lod.push_back("0,0");
  }
  dat.push_back("0,0,0,0,0,0,0");
  dat.push_back("-1,0,0,0,0,0,0");
  lod.push_back("0,0");
  d.write("C:\\KVT\\TINPUT2.DAT", crlf(dat));
  d.write("C:\\KVT\\TINPUT2.LOD", crlf(lod));
}

TEST(SeismicCode, SpectrumFactorsAndPeriods) {
  EXPECT_EQ(spectrum(1, 0.4), 2.5);
  EXPECT_DOUBLE_EQ(spectrum(1, 0.5), 2.0);
  EXPECT_EQ(spectrum(3, 0.67), 2.5);
  EXPECT_DOUBLE_EQ(spectrum(3, 0.8), 1.67 / 0.8);
  EXPECT_DOUBLE_EQ(spectrum(2, 0.05), 1.75);
  EXPECT_EQ(spectrum(4, 0.3), 0);
  EXPECT_EQ(spectrum(2, 4.5), 0);                     // the code's spectrum ends at 4 s
  EXPECT_DOUBLE_EQ(spectrum(2, 4.5, 6), 1.36 / 4.5);  // the 3D listing carries it to 6 s
  EXPECT_EQ(zoneFactor(6), 0);
  EXPECT_EQ(zoneFactor(5), 0.36);
  EXPECT_EQ(importanceFactor(1.2), 1.2);
  EXPECT_EQ(liveLoadClassFactor(3), 1);
  EXPECT_DOUBLE_EQ(horizontalCoefficient(0.24, 1.5, 5, 2.5), 0.09);
  EXPECT_DOUBLE_EQ(infilledFramePeriod(30, 9), 0.9);
  EXPECT_NEAR(bareFramePeriod(30), 0.075 * 12.819, 1e-4);  // 30^0.75 = 12.819
  EXPECT_EQ(storeyWeightMoments(3.5, 3, 100).size(), 3u);
  const std::vector<double> q = floorForces(100, {200, 100}, {3, 6});  // 1800 : 3600
  EXPECT_NEAR(q[0], 100.0 / 3, 1e-9);
  EXPECT_NEAR(q[1], 200.0 / 3, 1e-9);
  EXPECT_TRUE(floorForces(100, {0}, {3}).empty());
}

// Floor 1: four half columns 4 x 3.375, beam 15 and 20 x 4 = 108.5 kN; floor 2: two half
// columns 6.75, beam 15 and 10 x 4 = 61.75 kN; the base keeps the lower half columns, 6.75 kN.
TEST(SeismicForces, FloorWeightsFromTheMembersAndTheirLoads) {
  host::TempDrive d;
  writeFrame(d, {20, 10});
  const FrameWeights w = frameWeights("C:\\KVT\\");
  ASSERT_EQ(w.floors.size(), 2u);
  EXPECT_NEAR(w.floors[0].height, 3, 1e-12);
  EXPECT_NEAR(w.floors[0].weight, 108.5, 1e-9);
  EXPECT_NEAR(w.floors[1].height, 6, 1e-12);
  EXPECT_NEAR(w.floors[1].weight, 61.75, 1e-9);
  EXPECT_NEAR(w.atBase, 6.75, 1e-9);
  EXPECT_NEAR(w.memberTotal, 4 * 6.75 + 2 * 15, 1e-9);
  EXPECT_NEAR(w.loadTotal, 120, 1e-9);
}

struct Working {
  const char* what;
  std::vector<double> udl;
  std::string building;  // earthld1.cvl
  std::vector<std::string> lines;
  std::vector<std::vector<std::string>> rows = {};  // floor rows of the table
};

TEST(SeismicForces, BaseShearAndStoreyForcesByHand) {
  const Working cases[] = {
      // W = 0.9 (108.5 + 61.75) = 153.225 kN; Ta = 0.09 x 6 / 2 = 0.27 s; Sa/g = 2.5;
      // Ah = 0.16 x 2.5 / 6 = 0.06667 and 0.04; VB = 10.215 and 6.129 kN;
      // Wi hi^2 = 878.85 and 2000.70: Q2 = 7.097 / 4.258, Q1 = 3.118 / 1.871.
      {"medium soil, zone III, class 1",
       {20, 10},
       crlf({"6", "2,3", "1", "3", "1", "4", "2"}),
       {"Seismic weight W = 0.90 x floor weights = 153.23 kN", "Ta = 0.09 H / sqrt(d)",
        "= 0.270 s", "Sa/g (Fig. 2, medium soil, 5 % damping) = 2.500",
        "R = 3:  Ah = Z I Sa / (2 R g) = 0.06667", "R = 5:  Ah = Z I Sa / (2 R g) = 0.04000",
        "Base shear VB = Ah W, R = 3 = 10.22 kN", "Base shear VB = Ah W, R = 5 = 6.13 kN"},
       {{"2", "6.000", "55.58", "2000.7", "7.10", "7.10", "4.26", "4.26"},
        {"1", "3.000", "97.65", "878.9", "3.12", "10.22", "1.87", "6.13"}}},
      // Soft soil, zone V, importance 2, class 2: W = 170.25 kN; Ta = 0.09 x 6 / 0.5 = 1.08 s;
      // Sa/g = 1.67 / 1.08 = 1.5463; Ah = 0.36 x 1.5 x 1.5463 / 6 = 0.13917, / 10 = 0.08350;
      // VB = 23.69 and 14.22 kN.
      {"soft soil, long period",
       {20, 10},
       crlf({"6", "2,3", "2", "5", "2", ".25", "3"}),
       {"= 1.080 s", "Sa/g (Fig. 2, soft soil, 5 % damping) = 1.546",
        "R = 3:  Ah = Z I Sa / (2 R g) = 0.13917", "Base shear VB = Ah W, R = 3 = 23.69 kN",
        "Base shear VB = Ah W, R = 5 = 14.22 kN"}},
      // One storey 3 m on 9 m: Ta = 0.09 s, Sa/g = 1 + 15 x 0.09 = 2.35; Ah = 0.16 x 2.35 / 6
      // = 0.0627 is below Z / 2 = 0.08, which holds for R = 3 and R = 5 alike.
      // W = 0.9 x (13.5 / 2 + 15 + 80) = 91.575 kN; VB = 0.08 x 91.575 = 7.33 kN.
      {"very stiff: Ah not below Z / 2",
       {20},
       crlf({"3", "1,3", "1", "3", "1", "9", "1"}),
       {"Sa/g (Fig. 2, rock or hard soil, 5 % damping) = 2.350",
        "R = 3:  Ah = Z I Sa / (2 R g) = 0.08000", "R = 5:  Ah = Z I Sa / (2 R g) = 0.08000",
        "Base shear VB = Ah W, R = 5 = 7.33 kN", "not taken below Z / 2"}},
  };
  for (const Working& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    writeFrame(d, c.udl);
    d.write("C:\\KVT\\earthld1.cvl", c.building);
    const RunEnd end = runSeismicForces();
    ASSERT_EQ(end.status, RunEnd::Completed) << end.message;
    const std::vector<std::string> lines = reportLines(d);
    for (const std::string& l : c.lines) EXPECT_TRUE(hasLine(lines, l)) << l;
    for (const auto& r : c.rows) EXPECT_TRUE(hasRow(lines, r)) << r.front();
    EXPECT_NE(lines.back().find("Give the storey forces Qi as horizontal joint loads"),
              std::string::npos);
  }
}

bool hasRowOf(const std::vector<std::string>& lines, std::size_t cells, const std::string& first,
              const std::string& second) {
  for (const std::string& l : lines) {
    std::istringstream in(l);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() == cells && words[0] == first && words[1] == second) return true;
  }
  return false;
}

// The importance factor's source, a form height that is not the frame's, and table columns kept
// apart whatever the size of a value.
TEST(SeismicForces, LabelsWarningsAndWideValues) {
  const auto run = [](const std::vector<double>& udl, const std::string& building,
                      const std::string& wideBeam = {}) {
    host::TempDrive d;
    writeFrame(d, udl);
    if (!wideBeam.empty()) {
      std::string dat = d.read("C:\\KVT\\TINPUT2.DAT");
      dat.replace(dat.find(",4,0,.3,.5"), 10, "," + wideBeam + ",0,.3,.5");
      d.write("C:\\KVT\\TINPUT2.DAT", dat);
    }
    d.write("C:\\KVT\\earthld1.cvl", building);
    const RunEnd end = runSeismicForces();
    EXPECT_EQ(end.status, RunEnd::Completed) << end.message;
    return reportLines(d);
  };
  // Importance code 3 is the suite's 2.0, not a value of Table 6.
  auto lines = run({20, 10}, crlf({"6", "2,3", "1", "3", "3", "4", "2"}));
  EXPECT_TRUE(hasLine(lines, "Importance factor I (the suite's importance code 3; IS 1893:2002 "
                             "Table 6 gives only 1.0 and 1.5) = 2.00"));
  EXPECT_FALSE(hasLine(lines, "(Table 6) = 2.00"));
  EXPECT_FALSE(hasLine(lines, "Warning"));
  lines = run({20, 10}, crlf({"6.2", "2,3", "1", "3", "2", "4", "2"}));  // 3.3 %: no warning
  EXPECT_TRUE(hasLine(lines, "Importance factor I (Table 6, importance code 2) = 1.50"));
  EXPECT_FALSE(hasLine(lines, "Warning"));
  // The frame stands 6 m, the form says 9 m: Ta = 0.09 x 9 / 2 = 0.405 s from the form's H.
  lines = run({20, 10}, crlf({"9", "3,3", "1", "3", "1", "4", "2"}));
  EXPECT_TRUE(hasLine(lines, "Warning: the building height H = 9.000 m of the form differs from "
                             "the frame's height 6.000 m (its top floor above its base) by "
                             "50.0 %: Ta below uses the form's H"));
  EXPECT_TRUE(hasLine(lines, "= 0.405 s"));
  // The longest beam and the largest load the ranges take: 25 x 0.3 x 0.5 x 100 = 375 kN of self
  // weight, 100000 x 100 of load.
  lines = run({100000}, crlf({"3", "1,3", "1", "3", "1", "4", "2"}), "100");
  EXPECT_TRUE(hasRow(lines, {"3", "100.000", "375.00", "10000000.00"}));
  EXPECT_TRUE(hasRowOf(lines, 8, "1", "3.000"));  // the floor row: eight cells apart
}

TEST(SeismicForces, BadFoldersStopWithTheReason) {
  const std::string good = crlf({"6", "2,3", "1", "3", "1", "4", "2"});
  struct Bad {
    std::string building, dat;  // an empty dat keeps the good frame
    bool noFrame;
    std::string says;
  };
  const Bad cases[] = {
      {"", "", false, "earthld1.cvl is missing from the working folder"},
      {crlf({"6", "2,3", "1", "6", "1", "4", "2"}), "", false,
       "line 4: the earthquake zone 6 is outside 1 to 5"},
      {crlf({"6", "2.5,3", "1", "3", "1", "4", "2"}), "", false, "the number of storeys"},
      {crlf({"6", "2", "1", "3", "1", "4", "2"}), "", false, "line 2"},
      {crlf({"6", "2,3", "1", "3", "1", "0", "2"}), "", false, "the total width of the frame"},
      {crlf({"6", "2,3", "1", "3", "1", "4"}), "", false, "earthld1.cvl"},
      {crlf({"300", "2,3", "1", "3", "1", "0.2", "2"}), "", false, "beyond the 4 s"},
      {crlf({"900", "2,3", "1", "3", "1", "4", "2"}), "", false,
       "earthld1.cvl line 1: the total height of the building in m 900 is outside the range of "
       "a building's or shaft's height, 2 to 300 m"},
      // A beam 2^31 m long is no member: refused, never designed for.
      {good,
       crlf({"2", "1,3,1,0,3,.3,.3", "2,4,2,0,3,.3,.3", "3,1,2,2147483648,0,.3,.5",
             "0,0,0,0,0,0,0", "-1,0,0,0,0,0,0"}),
       false,
       "TINPUT2.DAT line 4: member 3: the length in m 2147483648 is outside the range of a "
       "member's span or length, 0.3 to 100 m"},
      {good, "", true, "TINPUT2.DAT is missing from the working folder"},
      {good, crlf({"2", "1,3,1,0,3,.3,.3", "2,4,2,0,3,.3,.3", "0,0,0,0,0,0,0"}), false,
       "member 2 is not connected to member 1"},
      {good,
       crlf({"2", "1,3,1,0,3,.3,.3", "2,1,2,4,0,.3,.5", "3,4,2,0,2,.3,.3", "4,3,4,4,0,.3,.3",
             "0,0,0,0,0,0,0"}),
       false, "member 4 (DX 4, DY 0) does not reach joint 4"},
      // The frame reader's own faults read in the report's sentence case.
      {good, crlf({"2", "1,3,1,0,0,.3,.3", "0,0,0,0,0,0,0"}), false,
       "TINPUT2.DAT line 2: member 1 has no length (dx = 0, dy = 0)"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    if (!c.noFrame) writeFrame(d, {20, 10});
    if (!c.dat.empty()) {
      d.write("C:\\KVT\\TINPUT2.DAT", c.dat);
      d.write("C:\\KVT\\TINPUT2.LOD", crlf({"0,0", "0,0", "0,0", "0,0"}));
    }
    if (!c.building.empty()) d.write("C:\\KVT\\earthld1.cvl", c.building);
    testing::expectBadInput(runSeismicForces(), d, "EARTHLD.DOC", c.says);
  }
}

// Projections miss by their rounding round a loop: a brace from a support up to joint 2 typed to
// reach a millimetre above where the column and the beam put it is taken; so is a gable on
// columns typed 3.725 whose ridge by the rafters (2 x 1.15) is 10 mm below the post's top (2.31),
// its four figures along Y each good to 5 mm. A rafter typed 1.5 for 1.15 is refused.
TEST(SeismicForces, ProjectionsMissingByTheirRoundingAreTaken) {
  const auto gable = [](const std::string& firstRise) {
    return std::vector<std::string>{
        "6",                   "1,7,1,0,3.725,.3,.3", "2,8,5,0,3.725,.3,.3",
        "3,1,2,2," + firstRise + ",.2,.3", "4,2,3,2,1.15,.2,.3", "5,6,3,-2,1.15,.2,.3",
        "6,5,6,-2,1.15,.2,.3", "7,1,4,4,0,.2,.3", "8,4,5,4,0,.2,.3", "9,4,3,0,2.31,.15,.15"};
  };
  const std::vector<std::string> gableLoads = {"0,0", "0,0", "1,10", "0,0", "1,10", "0,0", "1,10",
                                               "0,0", "1,10", "0,0", "0,0", "0,0", "0,0", "0,0"};
  const struct {
    const char* what;
    std::vector<std::string> dat, lod;
    const char* refused;  // nullptr: worked out
  } cases[] = {
      {"a brace a millimetre long",
       {"4", "1,5,1,0,3,.3,.3", "2,6,2,0,3,.3,.3", "3,1,2,4,0,.3,.5", "4,1,3,0,3,.3,.3",
        "5,2,4,0,3,.3,.3", "6,3,4,4,0,.3,.5", "7,5,2,4,3.001,.2,.2"},
       {"0,0", "0,0", "1,20", "0,0", "0,0", "0,0", "1,10", "0,0", "0,0", "0,0"},
       nullptr},
      {"a gable on columns typed 3.725", gable("1.15"), gableLoads, nullptr},
      {"a gable with a rafter typed 1.5", gable("1.5"), gableLoads,
       "TINPUT2.DAT line 9: member 8 (DX 4, DY 0) does not reach joint 5 where the other members "
       "put it: correct its projections"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    std::vector<std::string> dat = c.dat;
    dat.insert(dat.end(), {"0,0,0,0,0,0,0", "-1,0,0,0,0,0,0"});
    d.write("C:\\KVT\\TINPUT2.DAT", crlf(dat));
    d.write("C:\\KVT\\TINPUT2.LOD", crlf(c.lod));
    d.write("C:\\KVT\\earthld1.cvl", crlf({"6", "2,3", "1", "3", "1", "4", "2"}));
    const RunEnd end = runSeismicForces();
    if (c.refused)
      testing::expectBadInput(end, d, "EARTHLD.DOC", c.refused);
    else
      EXPECT_TRUE(end.completed()) << end.message;
  }
}

TEST(SeismicForces, TheEngineProgramWritesTheReport) {
  host::TempDrive d;
  writeFrame(d, {20, 10});
  d.write("C:\\KVT\\earthld1.cvl", crlf({"6", "2,3", "1", "3", "1", "4", "2"}));
  const std::string command = testing::engineCommand(d, "SEISFORC.EXE");
  ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
  EXPECT_TRUE(hasLine(reportLines(d), "Base shear VB = Ah W, R = 3 = 10.22 kN"));
  d.write("C:\\KVT\\earthld1.cvl", "");
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
  EXPECT_TRUE(hasLine(reportLines(d), "earthld1.cvl is empty"));
}

}  // namespace
}  // namespace kvt::design::seismic
