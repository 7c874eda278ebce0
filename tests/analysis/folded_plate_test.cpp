// The general folded plate run: a half roof of four plates from its input files to the plate
// table, the pass results and the report heading; the symmetry conditions; input that is
// refused before anything is written; the FOLDPLT engine leaving the files of the run form.
#include "analysis/folded_plate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sys/wait.h>

#include "../app/suite.h"
#include "analysis/forms/run_forms.h"
#include "plane_fixture.h"
#include "second_stage_fixture.h"

namespace kvt::analysis {
namespace {

using testing::crlf;
using testing::lines;
using testing::rows;

// Half of a symmetrical roof: an inclined edge plate 1, then three plates of 4 ft by 3 ft
// zig-zagging to the axis, 4 in thick, joints 1 to 5 from the free edge. The pairs of ANGLE.CVL
// stand out of plate order.
struct FourPlates {
  std::string gen1 = crlf({"60", "1"});
  std::string angle = crlf({"3,4,3,.33", "36.87,73.74", "1,2,2,.33", "45,98.13", "4,4,-3,.33",
                            "36.87,50", "2,4,-3,.33", "36.87,73.74"});
  std::string disp = crlf({"12,4,1"});
  std::string members = crlf({"5", "1,1,2,2,2,.33,.33", "2,2,3,4,-3,.33,.33",
                              "3,3,4,4,3,.33,.33", "4,4,5,4,-3,.33,.33", "0,0,0,0,0,0,0",
                              "-1,0,0,0,0,0,0"});
  // Plate 2 has two loads (the last counts), plate 3 none (it keeps plate 2's).
  std::string loads = crlf({"1,30", "0,0", "1,20", "5,40", "0,0", "0,0", "1,25", "0,0", "0,0"});

  void write(const host::TempDrive& d) const {
    d.write("C:\\KVT\\GEN1.CVL", gen1);
    d.write("C:\\KVT\\ANGLE.CVL", angle);
    d.write("C:\\KVT\\DISP.CVL", disp);
    d.write("C:\\KVT\\TINPUT2.DAT", members);
    d.write("C:\\KVT\\TINPUT2.LOD", loads);
  }
};

TEST(GeneralFoldedPlate, FourPlatesFromTheirFilesToThePassResults) {
  host::TempDrive d;
  FourPlates().write(d);
  const RunEnd end = runGeneralFoldedPlate();
  ASSERT_TRUE(end.completed()) << end.message;

  // The plate table: width, area, modulus; a free-edged plate loaded on its projection and
  // bending as a cantilever, the others loaded on their width and fixed at both edges.
  const auto table = rows(d, "FOLDED.CVL");
  ASSERT_EQ(table.size(), 4u);
  const double b1 = std::sqrt(8.0), a1 = b1 * 0.33, w1 = 158.415 * a1 + 2 * 30;
  const double w2 = 158.415 * 1.65 + 5 * 40, w4 = 158.415 * 1.65 + 5 * 25;
  const std::vector<std::vector<double>> expected = {
      {2, 2, w1, .33, a1, a1 * b1 / 6, w1, 98.13, 45},
      {4, -3, 4 * w2 / 12, .33, 1.65, 1.375, w2, 73.74, 36.87},
      {4, 3, 4 * w2 / 12, .33, 1.65, 1.375, w2, 73.74, 36.87},
      {4, -3, 4 * w4 / 12, .33, 1.65, 1.375, w4, 0, 36.87}};
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 9; ++j)
      EXPECT_NEAR(table[i][j], expected[i][j], 1e-9 * (1 + std::abs(expected[i][j])))
          << "plate " << i + 1 << " field " << j + 1;
  EXPECT_EQ(d.read("C:\\KVT\\GEN2.CVL"), crlf({"0", "1", "1", "1"}));
  EXPECT_EQ(d.read("C:\\KVT\\CONDIT.CVL"), crlf({"0", "1", "1", "1"}));

  // The pass with the loads and two correction steps, in order.
  const auto dt6 = rows(d, "FOLDED.DT6");
  ASSERT_EQ(dt6.size(), 3u);
  for (const auto& r : dt6) EXPECT_EQ(r.size(), 4u);
  EXPECT_EQ(dt6[0][0], 0);
  EXPECT_NEAR(dt6[0][1], -w1, 1e-9);  // the cantilever's moment at its joint
  EXPECT_NEAR(dt6[1][1], 0, 1e-12);   // no moment on plate 1 in a step
  const auto dt1 = rows(d, "FOLDED.DT1"), dt7 = rows(d, "FOLDED.DT7");
  ASSERT_EQ(dt1.size(), 3u);
  ASSERT_EQ(dt7.size(), 3u);
  for (const auto& r : dt1) {
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3], 0);  // the last plate has no deflection term
  }
  // S1(n) = S2(n - 1): the deflection term of plate 3 closes on the last stress.
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(dt7[k].size(), 4u);
  EXPECT_NE(dt1[0][0], 0);

  // The last step's table: no load, the unit moment on plate 3.
  const auto step = rows(d, "FOLDED.DT");
  ASSERT_EQ(step.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(step[i][2], i == 2 ? 6 : 0);
    EXPECT_EQ(step[i][6], 0);
    EXPECT_EQ(step[i][0], table[i][0]);
  }
  // FOLDED.DAT: the last slab-action pass; the plate at the axis takes no plate load.
  const auto dat = rows(d, "FOLDED.DAT");
  ASSERT_EQ(dat.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(dat[i][0], i + 1);
    EXPECT_EQ(dat[i][2], -dat[i][1]);
  }
  EXPECT_EQ(dat[3][1], 0);

  EXPECT_EQ(d.read("C:\\KVT\\FOLDCT.DOC"),
            crlf({"\"\t\t\tWELCOME TO K.V.T PROGRAM FOR ANALYSIS OF FOLDED PLATES\"",
                  "\"\t\t\t" + std::string(54, '-') + "\""}));
  EXPECT_EQ(d.read("C:\\KVT\\T1.CVL"), crlf({"1,60,1"}));
  EXPECT_EQ(d.read("C:\\KVT\\CHECK.DOC"), "");
}

TEST(GeneralFoldedPlate, TheAxisThroughAJointMirrorsTheLastSpan) {
  host::TempDrive d;
  FourPlates f;
  f.gen1 = crlf({"60", "0"});
  f.write(d);
  ASSERT_TRUE(runGeneralFoldedPlate().completed());
  EXPECT_EQ(d.read("C:\\KVT\\T1.CVL"), crlf({"1,60,0"}));
  // The axis plate carries end moments now; its plate load is still none.
  const auto dat = rows(d, "FOLDED.DAT");
  EXPECT_EQ(dat[3][1], 0);
  const auto dt7 = rows(d, "FOLDED.DT7");
  ASSERT_EQ(dt7.size(), 3u);

  // A first plate joined at both edges: no distribution, no end-moment records, no stresses.
  f.members = crlf({"5", "1,2,1,2,2,.33,.33", "2,2,3,4,-3,.33,.33", "3,3,4,4,3,.33,.33",
                    "4,4,5,4,-3,.33,.33"});
  f.write(d);
  ASSERT_TRUE(runGeneralFoldedPlate().completed());
  EXPECT_EQ(d.read("C:\\KVT\\CONDIT.CVL"), crlf({"1", "1", "1", "1"}));
  EXPECT_EQ(d.read("C:\\KVT\\FOLDED.DT6"), "");
  EXPECT_EQ(d.read("C:\\KVT\\FOLDED.DT7"), "");
  EXPECT_EQ(d.read("C:\\KVT\\FOLDED.DT1"), crlf({"0,0,0,0", "0,0,0,0", "0,0,0,0"}));
  EXPECT_EQ(d.read("C:\\KVT\\FOLDED.DAT"), crlf({"1,0,0", "2,0,0", "3,0,0", "4,0,0"}));
}

TEST(GeneralFoldedPlate, InputThatCannotBeAnalysedIsRefusedBeforeAnythingIsWritten) {
  FourPlates good;
  struct Case {
    const char* file;
    std::string content;
    const char* says;
  } const cases[] = {
      {"ANGLE.CVL", crlf({"1,2,2,.33", "45,98.13", "2,4,-3,.33", "36.87,73.74"}),
       "ANGLE.CVL HOLDS NO LINES FOR PLATE 3: NO FORM OF THE SUITE WRITES ANGLE.CVL, IT IS WRITTEN BY HAND"},
      {"ANGLE.CVL", crlf({"1,2,2,0", "45,98.13"}), "PLATE 1 HAS WIDTH"},
      {"ANGLE.CVL", crlf({"3,4,3,.33", "36.87,73.74", "1,2,2,.33", "45,0", "4,4,-3,.33",
                          "36.87,50", "2,4,-3,.33", "36.87,73.74"}),
       "THE ANGLE BETWEEN PLATES 1 AND 2 IS 0"},
      {"DISP.CVL", crlf({"12,21,1"}), "THE NUMBER OF PLATES 21 IS NOT FROM 1 TO 20"},
      {"DISP.CVL", crlf({"12,3,1"}), "ANALYSED WITH 4 PLATES OR MORE"},
      {"GEN1.CVL", crlf({"0", "1"}), "THE SPAN 0 FT MUST BE ABOVE 0"},
      {"GEN1.CVL", crlf({"60"}), "GEN1.CVL ENDS BEFORE LINE 2"},
      {"TINPUT2.LOD", crlf({"1,30", "0,0", "1,20"}), "TINPUT2.LOD ENDS BEFORE LINE 4"},
      {"TINPUT2.DAT", crlf({"5", "1,1,2,2,2,.33,.33"}), "TINPUT2.DAT ENDS BEFORE LINE 3"},
      {"TINPUT2.DAT", "", "TINPUT2.DAT ENDS BEFORE LINE 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    good.write(d);
    ASSERT_TRUE(runGeneralFoldedPlate().completed());
    d.write(std::string("C:\\KVT\\") + c.file, c.content);
    const RunEnd end = runGeneralFoldedPlate();
    EXPECT_EQ(end.status, RunEnd::BadInput);
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
    EXPECT_EQ(lines(d, "FOLDCT.DOC"), std::vector<std::string>{"\"" + end.message + "\""});
    for (const char* f : {"FOLDED.CVL", "FOLDED.DAT", "FOLDED.DT1", "T1.CVL"})
      EXPECT_EQ(d.read(std::string("C:\\KVT\\") + f), "") << f;
  }
  host::TempDrive d;
  EXPECT_NE(runGeneralFoldedPlate().message.find("DISP.CVL"), std::string::npos);
  // No form writes ANGLE.CVL: where it is gone, the refusal says how to write it too.
  good.write(d);
  std::filesystem::remove(d.real("C:\\KVT\\ANGLE.CVL"));
  const RunEnd gone = runGeneralFoldedPlate();
  EXPECT_EQ(gone.status, RunEnd::BadInput);
  EXPECT_NE(gone.message.find("ANGLE.CVL IS MISSING FROM THE WORKING FOLDER: NO FORM OF THE SUITE "
                              "WRITES ANGLE.CVL, IT IS WRITTEN BY HAND"),
            std::string::npos)
      << gone.message;
}

int runEngine(testing::Suite& s, const char* program) {
  const std::string command = "cd '" + s.drive().real("C:\\KVT").string() +
                              "' && env -u KVT_DRIVE_C '" + KVT_ENGINES_DIR + "/" + program +
                              "' 2>/dev/null";
  return WEXITSTATUS(std::system(command.c_str()));
}

// FOLDPLT does the plate table and the passes with the loads, FOLDSTG2 the correction steps:
// together they leave what the run form leaves.
TEST(GeneralFoldedPlate, TheTwoEngineStagesLeaveTheFilesOfTheRunForm) {
  testing::Suite s;
  FourPlates().write(s.drive());
  // Without a first stage the second refuses and says so at the end of the report: its input
  // is missing, which is bad input like any other.
  ASSERT_EQ(runEngine(s, "FOLDSTG2.EXE"), RunEnd::BadInput);
  EXPECT_NE(lines(s.drive(), "FOLDCT.DOC").back().find("T1.CVL IS MISSING"), std::string::npos);

  ASSERT_EQ(runEngine(s, "FOLDPLT.EXE"), 0);
  EXPECT_EQ(rows(s.drive(), "FOLDED.DT1").size(), 1u);
  EXPECT_EQ(rows(s.drive(), "FOLDED.DT6").size(), 1u);
  ASSERT_EQ(runEngine(s, "FOLDSTG2.EXE"), 0);
  const char* files[] = {"FOLDCT.DOC", "FOLDED.CVL", "FOLDED.DT", "FOLDED.DAT", "FOLDED.DT1",
                         "FOLDED.DT6", "FOLDED.DT7", "CONDIT.CVL", "GEN2.CVL",  "T1.CVL"};
  std::map<std::string, std::string> byEngine;
  for (const char* f : files) byEngine[f] = s.drive().read(std::string("C:\\KVT\\") + f);
  EXPECT_EQ(rows(s.drive(), "FOLDED.DT1").size(), 3u);

  auto& form = s.form<GFOLDEDFRM>("GFOLDEDFRM");
  form.Show();
  EXPECT_EQ(form.caption(), "ANALYSIS FOR FOLDED PLATE (EXCLUDING NORTHLIGHT TYPE)");
  for (const char* f : files)
    EXPECT_EQ(s.drive().read(std::string("C:\\KVT\\") + f), byEngine[f]) << f;
  form.Unload();

  s.drive().write("C:\\KVT\\GEN1.CVL", "");
  s->expectMsgBox(
      "THE FOLDED PLATE ANALYSIS STOPPED: GEN1.CVL ENDS BEFORE LINE 1, WHICH SHOULD HOLD THE SPAN");
  form.Show();
}

// A first stage's record files whose last line lost its line end (an editor, a copy): the second
// stage starts its records on lines of their own, so no two numbers share a field, and gives
// the same files as from the files as written.
TEST(GeneralFoldedPlate, TheSecondStageStartsItsRecordsOnLinesOfTheirOwn) {
  testing::expectSecondStageReadsCutFilesTheSame([](const host::TempDrive& d) {
    FourPlates().write(d);
    ASSERT_TRUE(runGeneralFoldedPlate("C:\\KVT\\", FoldedStage::First).completed());
  });
}

}  // namespace
}  // namespace kvt::analysis
