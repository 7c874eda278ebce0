// The space-frame input preparer: from the geometry and load files of the 3D input forms to the
// analysis input, its counts and its report.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/space_frame.h"
#include "analysis/space_input.h"
#include "host/temp_drive.h"
#include "space_fixture.h"

namespace kvt::analysis {
namespace {

constexpr const char* kZeroRows = "0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n";

// A portal of one bay: columns from the supports (joint 3) up 3 m to joints 1 and 2, a beam
// 4 m along X between them. The beam carries a vertical U.D.L of 12.5 kN/m, column 1 a joint
// load of 10 kN along X at its top.
void writeOneBay(const host::TempDrive& d) {
  d.write("C:\\KVT\\APM11.CVL", "3\r\n");
  d.write("C:\\KVT\\APM12.CVL", std::string("2\r\n1,3,1,0,0,3,.3,.3\r\n2,1,2,4,0,0,.3,.45\r\n"
                                            "3,3,2,0,0,3,.3,.3\r\n") +
                                    kZeroRows);
  d.write("C:\\KVT\\input6.lod", "26,10\r\n0,0\r\n1,12.5\r\n0,0\r\n0,0\r\n");
}

// The same frame as the analysis input should hold it, worked out by hand.
testing::SpaceFrame oneBayByHand() {
  testing::SpaceFrame f;
  f.freeJoints = 2;
  // 0.3 x 0.3: area .09, b d^3 / 12 = .000675, torsion .3^4 (1/3 - .21 (1 - 1/12)).
  const double column[] = {0.09, 0.000675, 0.000675, 0.0081 * (1.0 / 3 - 0.21 * (1 - 1.0 / 12))};
  f.add(0, 1, {0, 0, 3});
  f.add(1, 2, {4, 0, 0});
  f.add(0, 2, {0, 0, 3});
  auto& beam = f.members[1];
  for (auto* c : {&f.members[0], &f.members[2]}) {
    c->area = column[0], c->inertia1 = column[1], c->inertia2 = column[2], c->torsion = column[3];
    c->loads[35] = 300;
  }
  // 0.3 wide, 0.45 deep: .135, .3 x .45^3 / 12, .45 x .3^3 / 12; b/a = 2/3.
  const double r = 0.3 / 0.45;
  beam.area = 0.135, beam.inertia1 = 0.3 * 0.091125 / 12, beam.inertia2 = 0.0010125;
  beam.torsion = 0.45 * 0.027 * (1.0 / 3 - 0.21 * r * (1 - r * r * r * r / 12));
  beam.loads[1] = 12.5;
  beam.loads[35] = 300;
  f.members[0].loads[26] = 10;
  return f;
}

void expectSameRecords(const std::string& actual, const std::string& expected) {
  const auto a = testing::records(actual), e = testing::records(expected);
  ASSERT_EQ(a.size(), e.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].size(), e[i].size()) << "line " << i + 1;
    for (std::size_t k = 0; k < a[i].size(); ++k)
      EXPECT_NEAR(a[i][k], e[i][k], 1e-8 * std::max(1.0, std::abs(e[i][k])))
          << "line " << i + 1 << " value " << k + 1;
  }
}

TEST(SpaceInput, OneBayFrameGivesTheInputWrittenByHand) {
  host::TempDrive d;
  writeOneBay(d);
  const RunEnd end = prepareSpaceFrameInput();
  ASSERT_TRUE(end.completed()) << end.message;
  expectSameRecords(d.read("C:\\KVT\\INPUT4.DOC"), oneBayByHand().input4());
  // Freedoms 6j-5 to 6j for joint j, 13 for the supports.
  EXPECT_EQ(testing::fileLines(d.read("C:\\KVT\\INPUT4.DOC"))[0].substr(0, 28),
            "1,13,13,13,1,2,3,13,13,13,4,");
  EXPECT_EQ(d.read("C:\\KVT\\DISP.CVL"), "12,3,1\r\n1,2\r\n13\r\n");
  const std::string report = d.read("C:\\KVT\\INPUT3.DOC");
  EXPECT_NE(report.find("FRAME JOINTS: 2   SUPPORT JOINTS (ALL FIXED) NUMBERED: 3   MEMBERS: 3"),
            std::string::npos);
  EXPECT_NE(report.find("     2  U.D.L ACTING VERTICALLY DOWN (KN/M) = 12.5"), std::string::npos);
  EXPECT_NE(report.find("     1  JOINT LOAD ALONG +X AT T.P (KN) = 10"), std::string::npos);
  EXPECT_EQ(report.find("EARTHQUACKLOAD"), std::string::npos);
}

TEST(SpaceInput, TheSeismicFileIsNotReadAndTheReportSaysSo) {
  host::TempDrive d;
  writeOneBay(d);
  d.write("C:\\KVT\\EARTHQUACKLOAD.CVL", "27000,1,9\r\n12000,2,6\r\n3000,3,3\r\n");
  ASSERT_TRUE(prepareSpaceFrameInput().completed());
  const auto lines = testing::fileLines(d.read("C:\\KVT\\INPUT3.DOC"));
  EXPECT_EQ(lines.back().substr(0, 34), "EARTHQUACKLOAD.CVL IS NOT READ: IT");
  EXPECT_NE(lines.back().find("AS JOINT LOADS ALONG X OR Y: THE ANALYSIS PUTS ITS WIND/EARTHQUAKE "
                              "FACTOR ON THOSE."),
            std::string::npos);
}

// A gable of 8 m on two 3 m columns as the geometry form gives it, typed to the millimetre: one
// rafter rises 1.155 in each of two pieces of 2 m at 30 degrees, the king post stands 2.309 on the
// middle of the tie, so that by the rafter the ridge (joint 5) lies a millimetre above the post's
// top. It is prepared and analysed; a post mistyped 2.39 is refused.
TEST(SpaceInput, ProjectionsTypedToTheMillimetreCloseToTheirRounding) {
  const auto gable = [](const std::string& post) {
    return std::string("5\r\n1,6,1,0,0,3,.3,.3\r\n2,6,4,0,0,3,.3,.3\r\n3,1,2,2,0,1.155,.2,.3\r\n"
                       "4,2,5,2,0,1.155,.2,.3\r\n5,1,3,4,0,0,.2,.3\r\n6,3,4,4,0,0,.2,.3\r\n"
                       "7,3,5,0,0,") +
           post + ",.2,.2\r\n8,5,4,4,0,-2.309,.2,.3\r\n" + kZeroRows;
  };
  host::TempDrive d;
  d.write("C:\\KVT\\APM11.CVL", "8\r\n");
  d.write("C:\\KVT\\APM12.CVL", gable("2.309"));
  d.write("C:\\KVT\\input6.lod",
          "0,0\r\n0,0\r\n1,10\r\n0,0\r\n1,10\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n1,10\r\n0,0\r\n");
  const RunEnd prepared = prepareSpaceFrameInput();
  ASSERT_TRUE(prepared.completed()) << prepared.message;
  d.write("C:\\KVT\\APM13.CVL", "25000000,10000000\r\n3\r\n");
  const RunEnd analysed = runSpaceFrame();
  EXPECT_TRUE(analysed.completed()) << analysed.message;
  d.write("C:\\KVT\\APM12.CVL", gable("2.39"));
  EXPECT_EQ(prepareSpaceFrameInput().message,
            "THE 3D FRAME INPUT WAS NOT PREPARED: APM12.CVL LINE 8: MEMBERS 3, 4, 5 AND 7 DO NOT "
            "CLOSE: BY THEIR PROJECTIONS JOINT 5 LIES IN TWO PLACES 0.08 APART IN THE UNITS OF THE "
            "PROJECTIONS (0.08 ALONG Z), WHERE ROUNDING THE PROJECTIONS AS TYPED GIVES AT MOST "
            "0.002 ALONG X, 0.002 ALONG Y AND 0.0065 ALONG Z: CORRECT THE PROJECTIONS OF THESE "
            "MEMBERS");
}

TEST(SpaceInput, BadInputIsReportedAndLeavesNoStaleInput) {
  struct Case {
    const char* name;
    const char* file;
    std::string text;
    RunEnd::Status status;
    std::string lastLine;
  } cases[] = {
      {"joint beyond the supports", "APM12.CVL",
       std::string("2\r\n1,4,1,0,0,3,.3,.3\r\n2,1,2,4,0,0,.3,.45\r\n3,3,2,0,0,3,.3,.3\r\n") +
           kZeroRows,
       RunEnd::BadInput, "APM12.CVL LINE 2: THE I.P JOINT NUMBER 4 IS NOT FROM 1 TO 3"},
      // A member number is a whole number as the plane frame's are: one past any int was cast
      // to one, with no meaning, to name the member in the loops' closure.
      {"a member number past any", "APM12.CVL",
       std::string("2\r\n1,3,1,0,0,3,.3,.3\r\n2,1,2,4,0,0,.3,.45\r\n3.1E+16,3,2,0,0,3,.3,.3\r\n") +
           kZeroRows,
       RunEnd::BadInput, "APM12.CVL LINE 4: MEMBER NUMBER 3.1E+16 IS NOT FROM 1 TO 32767"},
      {"member never entered", "APM12.CVL",
       std::string("2\r\n1,3,1,0,0,3,.3,.3\r\n,,,,,,,0\r\n3,3,2,0,0,3,.3,.3\r\n") + kZeroRows,
       RunEnd::BadInput,
       "APM12.CVL LINE 3: THE MEMBERS END AFTER 1 ROW, BUT APM11.CVL COUNTS 3 MEMBERS: GIVE "
       "EVERY MEMBER IN THE GEOMETRY FORM AND FINISH IT AGAIN"},
      {"no section", "APM12.CVL",
       std::string("2\r\n1,3,1,0,0,3,.3,0\r\n2,1,2,4,0,0,.3,.45\r\n3,3,2,0,0,3,.3,.3\r\n") +
           kZeroRows,
       RunEnd::BadInput,
       "APM12.CVL LINE 2: MEMBER 1 HAS NO SECTION THE ANALYSIS CAN TAKE (WIDTH 0.3 M, DEPTH 0 M)"},
      // A field that is no number is quoted as written beside the 0 it was read as.
      {"a depth that is no number", "APM12.CVL",
       std::string("2\r\n1,3,1,0,0,3,.3,abc\r\n2,1,2,4,0,0,.3,.45\r\n3,3,2,0,0,3,.3,.3\r\n") +
           kZeroRows,
       RunEnd::BadInput,
       "APM12.CVL LINE 2: MEMBER 1 HAS NO SECTION THE ANALYSIS CAN TAKE (WIDTH 0.3 M, DEPTH ABC "
       "(READ AS 0) M)"},
      {"projections that are no numbers", "APM12.CVL",
       std::string("2\r\n1,3,1,0,,nan,.3,.3\r\n2,1,2,4,0,0,.3,.45\r\n3,3,2,0,0,3,.3,.3\r\n") +
           kZeroRows,
       RunEnd::BadInput,
       "APM12.CVL LINE 2: MEMBER 1 HAS NO LENGTH (X = 0, Y = BLANK (READ AS 0), Z = NAN (READ AS "
       "0))"},
      {"joint of no member", "APM12.CVL",
       std::string("3\r\n1,4,1,0,0,3,.3,.3\r\n2,1,2,4,0,0,.3,.45\r\n3,4,2,0,0,3,.3,.3\r\n") +
           kZeroRows,
       RunEnd::BadInput,
       "APM12.CVL LINE 1: FRAME JOINT 3 OF 3 IS AT THE END OF NO MEMBER: NUMBER THE JOINTS AGAIN"},
      // Beams of 4 m along X and 3 m along Y from joint 1 round to joint 3, and a diagonal that
      // reaches 2 mm past it.
      {"members that do not close", "APM12.CVL",
       std::string("3\r\n1,1,2,4,0,0,.3,.3\r\n2,2,3,0,3,0,.3,.3\r\n3,1,3,4,3.002,0,.3,.3\r\n") +
           kZeroRows,
       RunEnd::BadInput,
       "APM12.CVL LINE 4: MEMBERS 1, 2 AND 3 DO NOT CLOSE: BY THEIR PROJECTIONS JOINT 3 LIES IN TWO "
       "PLACES 0.002 APART IN THE UNITS OF THE PROJECTIONS (0.002 ALONG Y), WHERE ROUNDING THE "
       "PROJECTIONS AS TYPED GIVES AT MOST 0.0015 ALONG EACH AXIS: CORRECT THE PROJECTIONS OF THESE "
       "MEMBERS"},
      {"component 35", "input6.lod", "35,1\r\n0,0\r\n0,0\r\n0,0\r\n", RunEnd::BadInput,
       "INPUT6.LOD LINE 1: THE LOAD COMPONENT NUMBER 35 IS NOT FROM 0 TO 34"},
      {"loads of a larger frame", "input6.lod", "0,0\r\n0,0\r\n0,0\r\n0,0\r\n", RunEnd::BadInput,
       "INPUT6.LOD LINE 4: THE FILE HOLDS LOADS OF MORE MEMBERS THAN APM11.CVL COUNTS (3): GIVE "
       "THE LOADS IN THE LOAD FORM AGAIN"},
      {"loads of a smaller frame", "input6.lod", "0,0\r\n0,0\r\n", RunEnd::BadInput,
       "INPUT6.LOD ENDS BEFORE LINE 3, WHICH SHOULD HOLD THE LOADS OF MEMBER 3"},
      // Every distance from I.P lies on the member: 0 to its length, 4 m for the beam.
      {"a point load beyond its member", "input6.lod",
       "26,10\r\n0,0\r\n2,10\r\n8,5\r\n0,0\r\n0,0\r\n", RunEnd::BadInput,
       "INPUT6.LOD LINE 4: MEMBER 2: PX1 (10 KN) IS AT 5 M FROM I.P, BEYOND THE MEMBER, WHICH IS 4 M "
       "LONG: GIVE A DISTANCE FROM 0 TO 4 M"},
      {"an axial load before its member's start", "input6.lod",
       "26,10\r\n0,0\r\n15,3\r\n21,-1\r\n0,0\r\n0,0\r\n", RunEnd::BadInput,
       "INPUT6.LOD LINE 4: MEMBER 2: PY3 AXIAL (3 KN) IS AT -1 M FROM I.P, BEYOND THE MEMBER, WHICH IS "
       "4 M LONG: GIVE A DISTANCE FROM 0 TO 4 M"},
  };
  for (const Case& c : cases) {
    host::TempDrive d;
    writeOneBay(d);
    ASSERT_TRUE(prepareSpaceFrameInput().completed());
    d.write(std::string("C:\\KVT\\") + c.file, c.text);
    const RunEnd end = prepareSpaceFrameInput();
    EXPECT_EQ(end.status, c.status) << c.name;
    const std::string expected = "THE 3D FRAME INPUT WAS NOT PREPARED: " + c.lastLine;
    EXPECT_EQ(end.message, expected) << c.name;
    EXPECT_EQ(testing::fileLines(d.read("C:\\KVT\\INPUT3.DOC")).back(), expected) << c.name;
    EXPECT_EQ(d.read("C:\\KVT\\INPUT4.DOC"), "") << c.name;
  }
  host::TempDrive d;
  writeOneBay(d);
  std::filesystem::remove(d.real("C:\\KVT\\input6.lod"));
  const RunEnd end = prepareSpaceFrameInput();
  EXPECT_EQ(end.status, RunEnd::BadInput);
  EXPECT_EQ(end.message,
            "THE 3D FRAME INPUT WAS NOT PREPARED: INPUT6.LOD IS MISSING FROM THE WORKING FOLDER");
}

// The geometry and the loads name the frame set each was finished for; loads left by another
// frame (its load form closed without Finish) are refused, however the member counts agree.
TEST(SpaceInput, LoadsOfAnotherFrameAreRefused) {
  struct Case {
    const char* geometry;  // nullptr: no name kept
    const char* loads;
    const char* refusal;   // nullptr: prepared
  } cases[] = {
      {"C:\\KVT\\QUBREN\\portal", "c:\\kvt\\qubren\\PORTAL", nullptr},
      {nullptr, nullptr, nullptr},
      {"C:\\KVT\\QUBREN\\portal", "C:\\KVT\\QUBREN\\old",
       "THE MEMBER LOADS IN INPUT6.LOD WERE GIVEN FOR THE FRAME C:\\KVT\\QUBREN\\OLD, BUT THE "
       "GEOMETRY IN APM12.CVL IS OF THE FRAME C:\\KVT\\QUBREN\\PORTAL: GIVE THE LOADS OF THIS "
       "FRAME IN THE LOAD FORM AND FINISH THEM UNDER ITS NAME (C:\\KVT\\QUBREN\\PORTAL.CCL)"},
      {"C:\\KVT\\QUBREN\\portal", nullptr,
       "THE MEMBER LOADS IN INPUT6.LOD WERE GIVEN FOR A FRAME WITHOUT A SAVED NAME, BUT THE "
       "GEOMETRY IN APM12.CVL IS OF THE FRAME C:\\KVT\\QUBREN\\PORTAL: GIVE THE LOADS OF THIS "
       "FRAME IN THE LOAD FORM AND FINISH THEM UNDER ITS NAME (C:\\KVT\\QUBREN\\PORTAL.CCL)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal ? c.refusal : "prepared");
    host::TempDrive d;
    writeOneBay(d);
    if (c.geometry) d.write("C:\\KVT\\GEOMETRY.SET", std::string(c.geometry) + "\r\n");
    if (c.loads) d.write("C:\\KVT\\LOADS.SET", std::string(c.loads) + "\r\n");
    const RunEnd end = prepareSpaceFrameInput();
    if (!c.refusal) {
      EXPECT_TRUE(end.completed()) << end.message;
      continue;
    }
    EXPECT_EQ(end.status, RunEnd::BadInput);
    EXPECT_EQ(end.message, std::string("THE 3D FRAME INPUT WAS NOT PREPARED: ") + c.refusal);
    EXPECT_EQ(d.read("C:\\KVT\\INPUT4.DOC"), "");
  }
}

// The working files must be what the user's files they name hold: a save cut short between its
// files (or a file changed since) is refused, never analysed as the other frame.
TEST(SpaceInput, WorkingFilesOtherThanTheSavedFrameAreRefused) {
  const std::string ccc = std::string("3\r\n2\r\n1,3,1,0,0,3,.3,.3\r\n2,1,2,4,0,0,.3,.45\r\n"
                                      "3,3,2,0,0,3,.3,.3\r\n") +
                          kZeroRows;
  const std::string ccl = "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,10,0,0,0,0,0,0,0,0\r\n"
                          "2,12.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
                          "3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
                          "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  const std::string geometryRefusal =
      "THE GEOMETRY IN APM11.CVL AND APM12.CVL IS NOT THE FRAME SAVED IN "
      "C:\\KVT\\QUBREN\\PORTAL.CCC (ITS SAVE DID NOT COMPLETE, OR THE FILE WAS CHANGED SINCE): "
      "OPEN C:\\KVT\\QUBREN\\PORTAL.CCC IN THE GEOMETRY FORM AND FINISH IT AGAIN";
  const std::string loadRefusal =
      "THE MEMBER LOADS IN INPUT6.LOD ARE NOT THOSE SAVED IN C:\\KVT\\QUBREN\\PORTAL.CCL (ITS "
      "SAVE DID NOT COMPLETE, OR THE FILE WAS CHANGED SINCE): OPEN C:\\KVT\\QUBREN\\PORTAL.CCL "
      "IN THE LOAD FORM AND FINISH IT AGAIN";
  struct Case {
    std::string ccc, ccl;  // empty: no such file
    std::string refusal;   // empty: prepared
  } cases[] = {
      {ccc, ccl, ""},
      {"", "", ""},
      // Line ends and a blank after a number read the same.
      {replaced(ccc, "\r\n2\r\n", "\n2 \n"), ccl, ""},
      {replaced(ccc, "0,0,3,.3,.3\r\n2", "0,0,9,.3,.3\r\n2"), ccl, geometryRefusal},
      {replaced(ccc, "3\r\n2\r\n", "2\r\n2\r\n"), ccl, geometryRefusal},
      {ccc, replaced(ccl, "2,12.5", "2,20"), loadRefusal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal.empty() ? "prepared" : c.refusal);
    host::TempDrive d;
    writeOneBay(d);
    d.makeFolder("C:\\KVT\\QUBREN");
    d.write("C:\\KVT\\GEOMETRY.SET", "C:\\KVT\\QUBREN\\portal\r\n");
    d.write("C:\\KVT\\LOADS.SET", "C:\\KVT\\QUBREN\\portal\r\n");
    if (!c.ccc.empty()) d.write("C:\\KVT\\QUBREN\\portal.CCC", c.ccc);
    if (!c.ccl.empty()) d.write("C:\\KVT\\QUBREN\\portal.CCL", c.ccl);
    // A file named like a temporary beside the working files, which no save of the suite made,
    // stays.
    d.write("C:\\KVT\\APM12.CVL~K3Q9ZA", "9\r\n");
    const RunEnd end = prepareSpaceFrameInput();
    EXPECT_TRUE(d.exists("C:\\KVT\\APM12.CVL~K3Q9ZA"));
    if (c.refusal.empty()) {
      EXPECT_TRUE(end.completed()) << end.message;
      continue;
    }
    EXPECT_EQ(end.status, RunEnd::BadInput);
    EXPECT_EQ(end.message, "THE 3D FRAME INPUT WAS NOT PREPARED: " + c.refusal);
  }
}

TEST(SpaceInput, TheAnalysisRefusesAnInputWhosePreparationFailed) {
  host::TempDrive d;
  writeOneBay(d);
  d.write("C:\\KVT\\APM13.CVL", "25000000,10000000\r\n3\r\n");
  ASSERT_TRUE(prepareSpaceFrameInput().completed());
  ASSERT_TRUE(runSpaceFrame().completed());
  const std::string good = d.read("C:\\KVT\\INPUT4.DOC");
  d.write("C:\\KVT\\APM11.CVL", "4\r\n");
  ASSERT_FALSE(prepareSpaceFrameInput().completed());
  // Even an input put back by hand is not analysed until the preparer completes again.
  d.write("C:\\KVT\\INPUT4.DOC", good);
  const RunEnd end = runSpaceFrame();
  EXPECT_EQ(end.status, RunEnd::BadInput);
  EXPECT_NE(end.message.find("PREP3DF"), std::string::npos) << end.message;
}

// A cantilever column 3 m high, 0.3 wide and 0.45 deep (the depth along X for a column), pushed
// along X at its top by a storey force of 10 kN and by 2 kN/m of wind across it, along -Y by a
// point load of 5 kN across it at its top, and loaded down there by 100 kN at the joint and
// 20 kN along the column. What acts along X or Y takes the wind/earthquake factor f2: the top
// moves f2 (P L^3 / 3 + w L^4 / 8) / (E I1) along X and f2 Q L^3 / (3 E I2) along -Y. The loads
// down take the other factor f1: the top sinks f1 (100 + 20) L / (E A).
TEST(SpaceInput, CantileverColumnTakesEachFactorOnItsOwnLoads) {
  struct Case {
    const char* factorLines;  // line 2 on of APM13.CVL
    double first, second;     // on the loads down, on the loads sideways
    const char* told;         // the report's line on the loads sideways
  } cases[] = {
      {"2\r\n0.9\r\n1.5", 0.9, 1.5, "  1.5 ON THE WIND/EARTHQUAKE LOADS, EVERY LOAD"},
      {"2\r\n1.5\r\n0", 1.5, 0, "  0 ON THE WIND/EARTHQUAKE LOADS, EVERY LOAD"},
      {"2\r\n0\r\n1.5", 0, 1.5, "  1.5 ON THE WIND/EARTHQUAKE LOADS, EVERY LOAD"},
      {"2\r\n1.2\r\n-1.2", 1.2, -1.2, "  -1.2 ON THE WIND/EARTHQUAKE LOADS, EVERY LOAD"},
      {"1", 1.5, 1.5, "  1.5 ON EVERY LOAD"},
      {"0", 1.2, 1.2, "  1.2 ON EVERY LOAD"},
      {"3", 1, 1, "  NONE: EVERY LOAD AS TYPED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factorLines);
    host::TempDrive d;
    d.write("C:\\KVT\\APM11.CVL", "1\r\n");
    d.write("C:\\KVT\\APM12.CVL", std::string("1\r\n1,2,1,0,0,3,.3,.45\r\n") + kZeroRows);
    d.write("C:\\KVT\\input6.lod",
            "26,10\r\n1,2\r\n13,5\r\n19,3\r\n28,-100\r\n4,20\r\n10,3\r\n0,0\r\n");
    d.write("C:\\KVT\\APM13.CVL", std::string("25000000,10000000\r\n") + c.factorLines + "\r\n");
    ASSERT_TRUE(prepareSpaceFrameInput().completed());
    const RunEnd end = runSpaceFrame();
    ASSERT_TRUE(end.completed()) << end.message;
    const double e = 25000000, a = 0.3 * 0.45, i1 = 0.3 * 0.45 * 0.45 * 0.45 / 12,
                 i2 = 0.45 * 0.3 * 0.3 * 0.3 / 12, l = 3;
    const auto displ = testing::records(d.read("C:\\KVT\\DISPL.DAT"));
    ASSERT_GE(displ.size(), 6u);
    EXPECT_EQ(displ[3][0], 4);  // freedom 4: joint 1 along X
    EXPECT_NEAR(displ[3][1], c.second * (10 * l * l * l / 3 + 2 * l * l * l * l / 8) / (e * i1),
                1e-12);
    EXPECT_NEAR(displ[4][1], -c.second * 5 * l * l * l / (3 * e * i2), 1e-12);
    EXPECT_NEAR(displ[5][1], -c.first * 120 * l / (e * a), 1e-12);
    const auto lines = testing::fileLines(d.read("C:\\KVT\\APM1.DOC"));
    bool told = false;
    for (const std::string& line : lines) told = told || line.find(c.told) == 1;
    EXPECT_TRUE(told) << c.told;
  }
}

}  // namespace
}  // namespace kvt::analysis
