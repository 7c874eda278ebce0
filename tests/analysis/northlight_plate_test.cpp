// The northlight folded plate: the five-plate section from its files to the pass results, with
// its sun-shades and support types; sections it refuses; ZFOLD then FOLDSTG2 leaving the files of
// the run form.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sys/wait.h>

#include "../app/suite.h"
#include "analysis/folded_plate.h"
#include "analysis/forms/run_forms.h"
#include "plane_fixture.h"
#include "second_stage_fixture.h"

namespace kvt::analysis {
namespace {

using testing::crlf;
using testing::lines;
using testing::rows;

// Five plates from the eave: the cantilever 1 with a 2 ft sun-shade, two glazed faces 2 and 4,
// the long roof plate 3, the cantilever 5 with a 1.5 ft sun-shade; 40 ft simply supported.
struct Northlight {
  std::string north1 = crlf({"1", "40", "100,2", "80,1.5"});
  std::string disp = crlf({"15,5,1"});
  std::string members = crlf({"6", "1,1,2,3,-1,.33,.33", "2,2,3,2,6,.33,.33",
                              "3,3,4,12,-4,.33,.33", "4,4,5,2,6,.33,.33", "5,5,6,3,-1,.33,.33",
                              "0,0,0,0,0,0,0", "-1,0,0,0,0,0,0"});
  std::string angle = crlf({"1,3,-1,.33", "18.43,100", "2,2,6,.33", "71.57,80", "3,12,-4,.33",
                            "18.43,100", "4,2,6,.33", "71.57,80", "5,3,-1,.33", "18.43,60"});
  std::string loads = crlf({"1,20", "0,0", "1,20", "0,0", "1,20", "0,0", "1,20", "0,0", "1,20",
                            "0,0", "0,0"});
  void write(const host::TempDrive& d) const {
    d.write("C:\\KVT\\NORTH1.CVL", north1);
    d.write("C:\\KVT\\DISP.CVL", disp);
    d.write("C:\\KVT\\TINPUT2.DAT", members);
    d.write("C:\\KVT\\ANGLE.CVL", angle);
    d.write("C:\\KVT\\TINPUT2.LOD", loads);
  }
};

TEST(NorthlightFoldedPlate, FivePlatesFromTheirFilesToThePassResults) {
  for (int support : {1, 2}) {
    SCOPED_TRACE(support);
    host::TempDrive d;
    Northlight f;
    f.north1 = crlf({std::to_string(support), "40", "100,2", "80,1.5"});
    f.write(d);
    const RunEnd end = runNorthlightFoldedPlate();
    ASSERT_TRUE(end.completed()) << end.message;
    // Both outer plates are cantilevers; their sun-shades go to SHADE.CVL.
    EXPECT_EQ(d.read("C:\\KVT\\FOLDCT.DOC"), crlf({"0", "1", "1", "1", "0"}));
    EXPECT_EQ(d.read("C:\\KVT\\CONDIT.CVL"), crlf({"0", "1", "1", "1", "0"}));
    EXPECT_EQ(d.read("C:\\KVT\\SHADE.CVL"), crlf({"100,2", "80,1.5"}));
    EXPECT_EQ(d.read("C:\\KVT\\T1.CVL"), crlf({"2,40,0"}));
    // A cantilever carries its sun-shade load at dx + XL / 2, its own load at dx / 2.
    const auto table = rows(d, "FOLDED.CVL");
    ASSERT_EQ(table.size(), 5u);
    const double b1 = std::sqrt(10.0), a1 = b1 * .33, w1 = 158.415 * a1 + b1 * 20 + 100;
    EXPECT_NEAR(table[0][6], w1, 1e-9);
    EXPECT_NEAR(table[0][2], 0.5 * 3 * (w1 - 100) + (3 + 0.5 * 2) * 100, 1e-9);
    const double b3 = std::sqrt(160.0), w3 = 158.415 * b3 * .33 + b3 * 20;
    EXPECT_NEAR(table[2][2], 12 * w3 / 12, 1e-9);
    EXPECT_EQ(table[4][7], 0);  // the last plate's joint angle
    // The load case and three displacement cases: n + 1 end moments, n + 1 final stresses.
    const auto dt6 = rows(d, "FOLDED.DT6"), dt7 = rows(d, "FOLDED.DT7"),
               dt1 = rows(d, "FOLDED.DT1");
    ASSERT_EQ(dt6.size(), 4u);
    ASSERT_EQ(dt7.size(), 4u);
    ASSERT_EQ(dt1.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(dt6[k].size(), 6u);
      ASSERT_EQ(dt7[k].size(), 6u);
      EXPECT_EQ(dt1[k].size(), 5u);
      EXPECT_EQ(dt6[k][0], 0);
    }
    EXPECT_NEAR(dt6[0][1], -table[0][2], 1e-9);  // the cantilever's moment at its fold
    EXPECT_NE(dt1[0][4], 0);  // every plate has a deflection term here, the last one too
    // The last displacement case: the unit moment on plate 4, its edge stresses equal and
    // opposite.
    const auto step = rows(d, "FOLDED.DT");
    ASSERT_EQ(step.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(step[i][2], i == 3 ? 6 : 0);
    const auto dat = rows(d, "FOLDED.DAT");
    ASSERT_EQ(dat.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(dat[i][2], -dat[i][1]);
  }
}

TEST(NorthlightFoldedPlate, SectionsItCannotAnalyseAreRefused) {
  struct Case {
    const char* file;
    std::string content;
    const char* says;
  } const cases[] = {
      {"DISP.CVL", crlf({"12,4,1"}), "WITH ITS 5 PLATES ONLY"},
      {"DISP.CVL", crlf({"18,6,1"}), "WITH ITS 5 PLATES ONLY"},
      {"NORTH1.CVL", crlf({"3", "40", "100,2", "80,1.5"}), "THE TYPE OF SUPPORT 3 IS NEITHER"},
      {"NORTH1.CVL", crlf({"1.4", "40", "100,2", "80,1.5"}), "THE TYPE OF SUPPORT 1.4 IS NEITHER"},
      {"NORTH1.CVL", crlf({"1", "40", "100,2"}), "NORTH1.CVL ENDS BEFORE LINE 4"},
      {"NORTH1.CVL", crlf({"1", "0", "100,2", "80,1.5"}), "THE SPAN 0 FT MUST BE ABOVE 0"},
      {"TINPUT2.DAT", crlf({"5"}), "IS NOT THE 6 OF THE FIVE NORTHLIGHT PLATES"},
      {"ANGLE.CVL", crlf({"1,3,-1,.33", "18.43,100"}), "ANGLE.CVL HOLDS NO LINES FOR PLATE 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    Northlight().write(d);
    ASSERT_TRUE(runNorthlightFoldedPlate().completed());
    d.write(std::string("C:\\KVT\\") + c.file, c.content);
    const RunEnd end = runNorthlightFoldedPlate();
    EXPECT_EQ(end.status, RunEnd::BadInput);
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
    EXPECT_EQ(lines(d, "FOLDCT.DOC"), std::vector<std::string>{"\"" + end.message + "\""});
    EXPECT_EQ(d.read("C:\\KVT\\FOLDED.DT1"), "");
  }
}

int runEngine(testing::Suite& s, const char* program) {
  const std::string command = "cd '" + s.drive().real("C:\\KVT").string() +
                              "' && env -u KVT_DRIVE_C '" + KVT_ENGINES_DIR + "/" + program +
                              "' 2>/dev/null";
  return WEXITSTATUS(std::system(command.c_str()));
}

TEST(NorthlightFoldedPlate, ZfoldThenFoldstg2LeaveTheFilesOfTheRunForm) {
  testing::Suite s;
  Northlight().write(s.drive());
  ASSERT_EQ(runEngine(s, "ZFOLD.EXE"), 0);
  EXPECT_EQ(rows(s.drive(), "FOLDED.DT1").size(), 1u);
  ASSERT_EQ(runEngine(s, "FOLDSTG2.EXE"), 0);
  const char* files[] = {"FOLDCT.DOC", "FOLDED.CVL", "FOLDED.DT", "FOLDED.DAT", "FOLDED.DT1",
                         "FOLDED.DT6", "FOLDED.DT7", "CONDIT.CVL", "SHADE.CVL", "T1.CVL"};
  std::map<std::string, std::string> byEngine;
  for (const char* f : files) byEngine[f] = s.drive().read(std::string("C:\\KVT\\") + f);
  EXPECT_EQ(rows(s.drive(), "FOLDED.DT1").size(), 4u);

  auto& form = s.form<NFOLDEDFRM>("NFOLDEDFRM");
  form.Show();
  EXPECT_EQ(form.caption(), "ANALYSIS OF 2D \"N-TYPE\" NORTHLIGHT FOLDED PLATE");
  for (const char* f : files)
    EXPECT_EQ(s.drive().read(std::string("C:\\KVT\\") + f), byEngine[f]) << f;
}

// A first stage's record files whose last line lost its line end (an editor, a copy): the second
// stage starts its records on lines of their own, so no two numbers share a field, and gives
// the same files as from the files as written.
TEST(NorthlightFoldedPlate, TheSecondStageStartsItsRecordsOnLinesOfTheirOwn) {
  testing::expectSecondStageReadsCutFilesTheSame([](const host::TempDrive& d) {
    Northlight().write(d);
    ASSERT_TRUE(runNorthlightFoldedPlate("C:\\KVT\\", FoldedStage::First).completed());
  });
}

}  // namespace
}  // namespace kvt::analysis
