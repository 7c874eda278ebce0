// The space-frame report and result files, the runs that end early, and the run form.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "analysis/forms/space_frame_form.h"
#include "analysis/space_frame.h"
#include "app/suite.h"
#include "runtime/files.h"
#include "space_fixture.h"

namespace kvt {
namespace {

using analysis::RunEnd;
using testing::fileLines;
using testing::records;
using testing::SpaceFrame;

std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

TEST(SpaceFrameReport, CantileverReportLineByLine) {
  host::TempDrive drive;
  testing::cantilever().write(drive);
  ASSERT_EQ(analysis::runSpaceFrame().status, RunEnd::Completed);
  const std::string blank = quoted("\r");
  auto displacement = [](int n, const char* value, const char* label) {
    return quoted("  FOR MEMBER NO.:-     " + std::to_string(n) + "  @ JOINT NO.:-     1  " + value +
                  "   " + label);
  };
  auto member = [](const char* label, const char* value, int joint, const char* cosines) {
    return quoted(std::string("   FOR MEMNO     1  ") + label + "  " + value + "     @ JOINT =       " +
                  std::to_string(joint) + "     " + cosines);
  };
  const char* const alongX = "  .00    1.00     .00";
  const std::vector<std::string> expected = {
      quoted(std::string(30, ' ') + "THE DISPLACEMENT MATRIX X IN Mt"),
      blank,
      displacement(1, " .0000000000000", "ROTATIONAL DISPLACEMENT +VE ALONG X"),
      displacement(2, " .0200000000000", "ROTATIONAL DISPLACEMENT +VE ALONG Y"),
      displacement(3, " .0000000000000", "ROTATIONAL DISPLACEMENT +VE ALONG Z"),
      displacement(4, " .0000000000000", "LINEAR DISPACEMENT +VE ALONG X"),
      displacement(5, " .0000000000000", "LINEAR DISPACEMENT +VE ALONG Y"),
      displacement(6, "-.0533333333333", "LINEAR DISPACEMENT +VE ALONG Z"),
      blank,
      blank,
      quoted(std::string(78, ' ') + "BELOW WRITTEN ARE COSINE VALUES IN DIRECTION"),
      blank,
      quoted(std::string(82, ' ') + "X        Y       Z"),
      blank,
      member("AXIAL FORCE =    ", "            .00", 2, "-1.00     .00     .00"),
      member("AXIAL FORCE =    ", "            .00", 1, " 1.00     .00     .00"),
      member("TWISTING MOMENT =", "            .00", 2, "-1.00     .00     .00"),
      member("TWISTING MOMENT =", "            .00", 1, " 1.00     .00     .00"),
      member("BENDING MOMENT 1=", "         -40.00", 2, alongX),
      member("BENDING MOMENT 1=", "            .00", 1, alongX),
      member("SHEAR FORCE1 =   ", "         -10.00", 2, "  .00     .00   -1.00"),
      member("SHEAR FORCE1 =   ", "         -10.00", 1, "  .00     .00    1.00"),
      member("BENDING MOMENT 2=", "            .00", 2, "  .00     .00   -1.00"),
      member("BENDING MOMENT 2=", "            .00", 1, "  .00     .00   -1.00"),
      member("SHEAR FORCE2 =   ", "            .00", 2, "  .00   -1.00     .00"),
      member("SHEAR FORCE2 =   ", "            .00", 1, "  .00    1.00     .00"),
      blank,
      quoted("LOAD FACTORS OF THIS RUN (APM13.CVL, FACTOR CODE 3)"),
      quoted("  NONE: EVERY LOAD AS TYPED"),
      quoted("  DISTANCES ARE NOT FACTORED"),
  };
  EXPECT_EQ(fileLines(drive.read("C:\\KVT\\APM1.DOC")), expected);

  const auto d = records(drive.read("C:\\KVT\\DISPL.DAT"));
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d[5][0], 6);
  EXPECT_NEAR(d[5][1], -0.0533333333333333, 1e-15);
  // The member's records, then the same once more under member number 0.
  const auto ele = records(drive.read("C:\\KVT\\ELE.DAT"));
  ASSERT_EQ(ele.size(), 4u);
  EXPECT_EQ(ele[0][0], 1);
  EXPECT_EQ(ele[2][0], 0);
  for (int r : {0, 2}) EXPECT_NEAR(ele[r][2], -40, 1e-9);
  for (int r : {1, 3}) EXPECT_EQ(ele[r], (std::vector<double>{0.06, 4, 20000000, 0}));
  EXPECT_EQ(records(drive.read("C:\\KVT\\COL14.CVL")).size(), 4u);
  EXPECT_EQ(records(drive.read("C:\\KVT\\COL13.CVL")).size(), 2u);
}

// With no free joint nothing is solved: the end forces are the fixed-end actions, both ends
// report the joint after the (no) free ones, and the summary values take I or T on a tie.
TEST(SpaceFrameReport, MembersBetweenSupportsCarryTheirFixedEndActions) {
  host::TempDrive drive;
  SpaceFrame frame;
  frame.freeJoints = 0;
  frame.moduli = "20000000.5,8000000.25";  // E is used as a whole number
  frame.add(0, 0, {4, 0, 0}).loads[1] = 12;
  auto& second = frame.add(0, 0, {0, -4, 0});
  second.loads[12] = 3.75;                     // bending moments 2 of +5 and -5
  second.loads[5] = 10, second.loads[11] = 2;  // axial forces of +5 and -5
  frame.write(drive);
  ASSERT_EQ(analysis::runSpaceFrame().status, RunEnd::Completed);

  std::vector<std::string> report;
  for (const std::string& line : fileLines(drive.read("C:\\KVT\\APM1.DOC")))
    report.push_back(line.substr(1, line.size() - 2));
  ASSERT_EQ(report.size(), 2u + 6u + 2u * 13u + 3u);  // no displacement lines; the factors
  EXPECT_EQ(report[2], "\r");
  EXPECT_NE(report[4].find("BELOW WRITTEN ARE COSINE VALUES"), std::string::npos);
  EXPECT_EQ(report[12].substr(20, 17), "BENDING MOMENT 1=");
  EXPECT_EQ(report[12].substr(39, 15), "         -16.00");
  EXPECT_EQ(report[12].substr(70, 6), "     1");
  EXPECT_EQ(report[13].substr(39, 15), "          16.00");
  EXPECT_EQ(report[14].substr(39, 15), "         -24.00");
  EXPECT_EQ(report[15].substr(39, 15), "          24.00");
  EXPECT_TRUE(drive.read("C:\\KVT\\DISPL.DAT").empty());

  const auto ele = records(drive.read("C:\\KVT\\ELE.DAT"));
  ASSERT_EQ(ele.size(), 6u);
  EXPECT_EQ(ele[0], (std::vector<double>{1, 0, -16, 16}));
  EXPECT_EQ(ele[2][1], 5);          // axial +5 at I and -5 at T: I
  EXPECT_EQ(ele[3][2], 20000000);   // E rounded, half to even
  std::vector<double> closing = ele[2];
  closing[0] = 0;
  EXPECT_EQ(ele[4], closing);
  EXPECT_EQ(ele[5], ele[3]);
  const auto col13 = records(drive.read("C:\\KVT\\COL13.CVL"));
  ASSERT_EQ(col13.size(), 3u);
  EXPECT_EQ(col13[1], (std::vector<double>{2, -5}));  // +5 at I and -5 at T: T
  EXPECT_EQ(col13[2], (std::vector<double>{0, -5}));
}

// ---- runs that end early ---------------------------------------------------------------------

TEST(SpaceFrameRun, BadInputEndsTheRunWithAReasonInTheReport) {
  struct Case {
    const char* what;
    std::function<void(const host::TempDrive&)> spoil;
    const char* reason;
  } cases[] = {
      {"missing input", [](const host::TempDrive& d) { std::filesystem::remove(d.real("C:\\KVT\\INPUT4.DOC")); },
       "INPUT4.DOC is missing from the working folder C:\\KVT"},
      {"only E", [](const host::TempDrive& d) { d.write("C:\\KVT\\APM13.CVL", "20000000\r\n3\r\n"); },
       "Line 1 of APM13.CVL should hold E and G (2 values) but holds 1."},
      {"factor code 2 without factors",
       [](const host::TempDrive& d) { d.write("C:\\KVT\\APM13.CVL", "20000000,8000000\r\n2\r\n"); },
       "APM13.CVL ends before line 3, which should hold the first load factor."},
      {"more members counted than written",
       [](const host::TempDrive& d) { d.write("C:\\KVT\\APM11.CVL", "2\r\n"); },
       "Line 3 of INPUT4.DOC should hold a member record (20 values) but holds 4."},
      {"freedom number beyond the restrained one",
       [](const host::TempDrive& d) {
         d.write("C:\\KVT\\INPUT4.DOC", "1,1,2,3,4,5,9,7,7,7,4,5,6,4,0,0,.06,1,1,1\r\n");
       },
       "Member 1 in INPUT4.DOC (line 1) has the freedom number 9; freedom numbers run from 1 to 7"},
      {"load section shorter than the member list",
       [](const host::TempDrive& d) {
         SpaceFrame two;
         two.freeJoints = 2;
         two.add(0, 1, {2, 0, 0});
         two.add(1, 2, {2, 0, 0}).loads[28] = -10;
         two.write(d);
         auto lines = fileLines(two.input4());
         lines.erase(lines.begin() + 12, lines.begin() + 22);  // the second member's block
         std::string text;
         for (const std::string& line : lines) text += line + "\r\n";
         d.write("C:\\KVT\\INPUT4.DOC", text);
       },
       "APM1.CVL ends before line 2, which should hold the fixed-end record of member 2"},
      {"member of zero length",
       [](const host::TempDrive& d) {
         d.write("C:\\KVT\\INPUT4.DOC", "1,7,7,7,1,2,3,7,7,7,4,5,6,0,0,0,.06,1,1,1\r\n");
       },
       "Member 1 in INPUT4.DOC (line 1) has zero length"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive drive;
    testing::cantilever().write(drive);
    c.spoil(drive);
    const auto outcome = analysis::runSpaceFrame();
    // A missing file is a failure to read; everything else is input that is wrong.
    const bool missing = std::string(c.reason).find("is missing") != std::string::npos;
    EXPECT_EQ(outcome.status, missing ? RunEnd::Failed : RunEnd::BadInput);
    EXPECT_NE(outcome.message.find(c.reason), std::string::npos) << outcome.message;
    const auto report = fileLines(drive.read("C:\\KVT\\APM1.DOC"));
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), quoted(outcome.message));
    for (int n : {3, 4, 5, 6, 7, 21, 22, 24, 25}) EXPECT_FALSE(runtime::isOpen(n)) << n;
    EXPECT_EQ(runtime::FreeFile(), 1) << "an input file was left open";
  }
}

TEST(SpaceFrameRun, AMechanismIsReportedAndLeavesNoResults) {
  struct Case {
    const char* what;
    int freeJoints;
    bool noMembers;
    const char* where;
  } cases[] = {
      {"a free joint that no member reaches", 2, false, "JOINT NO. 2 (ROTATIONAL"},
      {"free joints without members", 1, true, "JOINT NO. 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive drive;
    SpaceFrame frame = testing::cantilever();
    frame.freeJoints = c.freeJoints;
    if (c.noMembers) frame.members.clear();
    frame.write(drive);
    const auto outcome = analysis::runSpaceFrame();
    EXPECT_EQ(outcome.status, RunEnd::Unstable);
    EXPECT_NE(outcome.message.find("STRUCTURE IS UNSTABLE (A MECHANISM)"), std::string::npos);
    EXPECT_NE(outcome.message.find(c.where), std::string::npos) << outcome.message;
    EXPECT_EQ(drive.read("C:\\KVT\\APM1.DOC"), quoted(outcome.message) + "\r\n");
    for (const char* name : {"APM1.CVL", "ELE.DAT", "ELE1.DAT", "MOMENT.FIX", "COL13.CVL",
                             "COL14.CVL", "COL15.CVL", "DISPL.DAT"})
      EXPECT_TRUE(drive.exists(std::string("C:\\KVT\\") + name) &&
                  drive.read(std::string("C:\\KVT\\") + name).empty())
          << name;
  }
}

// ---- the run form ----------------------------------------------------------------------------

TEST(SpaceFrameForm, RunsOnLoadAndOpensTheResultViewer) {
  testing::Suite suite;
  testing::cantilever().write(suite.drive());
  auto& form = suite.form<SPACEFRAMEFRM>("SPACEFRAMEFRM");
  form.Show();
  EXPECT_EQ(form.caption(), "RUN 3D ANALYSIS");
  EXPECT_EQ(form.lastRun().status, RunEnd::Completed);
  EXPECT_FALSE(suite.drive().read("C:\\KVT\\ELE.DAT").empty());
  suite->expectMsgBox("No Drawing for  the selected frame is availabe");
  form.Command1.userClick();
  suite->expectMsgBox("No Drawing for  the selected frame is availabe");
  form.Command2.userClick();
  EXPECT_EQ(suite.journal("show modal"),
            (std::vector<std::string>{"show modal HIFRM", "show modal SWAYFRM"}));
}

TEST(SpaceFrameForm, SaysWhyThereAreNoResults) {
  for (bool unstable : {true, false}) {
    testing::Suite suite;
    SpaceFrame frame = testing::cantilever();
    if (unstable) frame.freeJoints = 2;
    frame.write(suite.drive());
    if (!unstable) std::filesystem::remove(suite.drive().real("C:\\KVT\\APM12.CVL"));
    suite->expectMsgBox(unstable ? "STRUCTURE IS UNSTABLE (A MECHANISM): NO RESULTS. CHECK THE "
                                   "SUPPORTS AND MEMBER CONNECTIONS AT JOINT NO. 2 (ROTATIONAL "
                                   "DISPLACEMENT +VE ALONG X)"
                                 : "The 3D analysis stopped: APM12.CVL is missing from the working "
                                   "folder C:\\KVT, so the number of free joints could not be read.");
    suite.form<SPACEFRAMEFRM>("SPACEFRAMEFRM").Show();
  }
}

}  // namespace
}  // namespace kvt
