// Bad working folders given to the engine programs as the suite starts them, after a good run
// has left its results: each run ends with a failure status and a report whose last line says
// why, no result file keeps the earlier run's contents, and no file holds a number that is not
// finite.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <regex>
#include <string>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/engine_launch.h"
#include "host/attributes.h"
#include "host/engine_table.h"
#include "host/temp_drive.h"
#include "plane_fixture.h"
#include "space_fixture.h"

namespace kvt {
namespace {

struct Engine {
  const char* program;
  std::vector<const char*> files;  // the report first
  bool quoted;                     // report rows written as quoted texts
};

const Engine kPrep2df{"PREP2DF.EXE", {"INPUT.DOC", "INP.DOC", "P.CVL", "CUUD.DAT"}, false};
const Engine kFrame2d{"FRAME2D.EXE",
                      {"APK12.DOC", "ELE.DAT", "ELE1.DAT", "MOMENT.FIX", "LOAD.FAC", "TRI.CVL",
                       "M1.CVL", "M2.CVL", "M3.CVL", "M4.CVL", "APK.CVL", "DISPL.CVL"},
                      true};
const Engine kFrame3d{"FRAME3D.EXE",
                      {"APM1.DOC", "APM1.CVL", "ELE.DAT", "ELE1.DAT", "MOMENT.FIX", "COL13.CVL",
                       "COL14.CVL", "COL15.CVL", "DISPL.DAT"},
                      true};

const Engine kCylshell{"CYLSHELL.EXE", {"CSHELL.DOC"}, true};
const Engine kFoldplt{"FOLDPLT.EXE",
                      {"FOLDCT.DOC", "FOLDED.CVL", "FOLDED.DT", "FOLDED.DAT", "FOLDED.DT1",
                       "FOLDED.DT6", "FOLDED.DT7", "CONDIT.CVL", "GEN2.CVL", "T1.CVL", "CHECK.DOC"},
                      true};
const Engine kZfold{"ZFOLD.EXE",
                    {"FOLDCT.DOC", "FOLDED.CVL", "FOLDED.DT", "FOLDED.DAT", "FOLDED.DT1",
                     "FOLDED.DT6", "FOLDED.DT7", "CONDIT.CVL", "SHADE.CVL", "T1.CVL"},
                    true};
// A second stage refused before it starts continues no file but the report.
const Engine kFoldstg2{"FOLDSTG2.EXE", {"FOLDCT.DOC"}, true};
const Engine kEqframe{"EQFRAME.EXE",
                      {"FLAT.DOC", "MOMENT.FIX", "DISPL.CVL", "ELE.DAT", "ELE1.DAT", "COF.CVL",
                       "APK.CVL", "CONDI.CVL", "STF.CVL"},
                      true};
const Engine kPrepbeam{"PREPBEAM.EXE", {"INPUT.DOC", "INP.DOC", "P.CVL", "CUUD.DAT"}, false};

int run(const host::TempDrive& drive, const Engine& engine) {
  const std::string command = "cd '" + drive.real("C:\\KVT").string() +
                              "' && env -u KVT_DRIVE_C '" + KVT_ENGINES_DIR + "/" +
                              engine.program + "' 2>/dev/null";
  return WEXITSTATUS(std::system(command.c_str()));
}

std::string path(const char* name) {
  return std::string("C:\\KVT\\") + name;
}

// A good 2D run (prepared and analysed) or 3D run, whose results the bad run must not leave.
void goodPlaneRun(const host::TempDrive& d) {
  testing::portalFrame().write(d);
  testing::writeParameters(d, {"2", "1", "1"});
  ASSERT_EQ(run(d, kPrep2df), 0);
  ASSERT_EQ(run(d, kFrame2d), 0);
  ASSERT_FALSE(d.read(path("ELE.DAT")).empty());
}
void goodSpaceRun(const host::TempDrive& d) {
  testing::cantilever().write(d);
  ASSERT_EQ(run(d, kFrame3d), 0);
  ASSERT_FALSE(d.read(path("DISPL.DAT")).empty());
}

void goodShell(const host::TempDrive& d) {
  d.write(path("SHELL1.CVL"), testing::crlf({"60", "25", "50,20", "40", ".25"}));
  ASSERT_EQ(run(d, kCylshell), 0);
}
// Half a symmetrical roof of four plates, analysed in both stages.
void goodFolded(const host::TempDrive& d) {
  using testing::crlf;
  d.write(path("GEN1.CVL"), crlf({"60", "1"}));
  d.write(path("ANGLE.CVL"), crlf({"3,4,3,.33", "36.87,73.74", "1,2,2,.33", "45,98.13",
                                   "4,4,-3,.33", "36.87,50", "2,4,-3,.33", "36.87,73.74"}));
  d.write(path("DISP.CVL"), crlf({"12,4,1"}));
  d.write(path("TINPUT2.DAT"), crlf({"5", "1,1,2,2,2,.33,.33", "2,2,3,4,-3,.33,.33",
                                     "3,3,4,4,3,.33,.33", "4,4,5,4,-3,.33,.33", "0,0,0,0,0,0,0",
                                     "-1,0,0,0,0,0,0"}));
  d.write(path("TINPUT2.LOD"),
          crlf({"1,30", "0,0", "1,20", "5,40", "0,0", "0,0", "1,25", "0,0", "0,0"}));
  ASSERT_EQ(run(d, kFoldplt), 0);
  ASSERT_EQ(run(d, kFoldstg2), 0);
}
void goodNorthlight(const host::TempDrive& d) {
  using testing::crlf;
  d.write(path("NORTH1.CVL"), crlf({"1", "40", "100,2", "80,1.5"}));
  d.write(path("DISP.CVL"), crlf({"15,5,1"}));
  d.write(path("TINPUT2.DAT"), crlf({"6", "1,1,2,3,-1,.33,.33", "2,2,3,2,6,.33,.33",
                                     "3,3,4,12,-4,.33,.33", "4,4,5,2,6,.33,.33",
                                     "5,5,6,3,-1,.33,.33", "0,0,0,0,0,0,0", "-1,0,0,0,0,0,0"}));
  d.write(path("ANGLE.CVL"), crlf({"1,3,-1,.33", "18.43,100", "2,2,6,.33", "71.57,80",
                                   "3,12,-4,.33", "18.43,100", "4,2,6,.33", "71.57,80",
                                   "5,3,-1,.33", "18.43,60"}));
  d.write(path("TINPUT2.LOD"),
          crlf({"1,20", "0,0", "1,20", "0,0", "1,20", "0,0", "1,20", "0,0", "1,20", "0,0", "0,0"}));
  ASSERT_EQ(run(d, kZfold), 0);
}
// One bay of 6 m on two columns of 4 m from fixed bases, 10 kN/m2 on the slab-beam.
void goodFlat(const host::TempDrive& d) {
  using testing::crlf;
  const std::vector<std::string> heads = {"1,1,2,3,4,5,6,6,0,1.25,.0065104166666667",
                                          "2,7,7,7,1,2,3,0,4,.25,.0052083333333333",
                                          "3,7,7,7,4,5,6,0,4,.25,.0052083333333333"};
  std::vector<std::string> inp = heads;
  inp.push_back("0,0,0,0,0,0,0,0,0,0,0");
  for (std::size_t i = 0; i < heads.size(); ++i)
    inp.insert(inp.end(), {heads[i], i == 0 ? "10,0,0,0" : "0,0,0,0", "0,0,0,0", "0,0,0,0",
                           "0,0,0,0", "0,0,0,0", "0,5000"});
  inp.push_back("0,0,0,0,0,0,0,0,0,0,0");
  d.write(path("INP.DOC"), crlf(inp));
  d.write(path("P.CVL"), crlf({"1,2", "3,1", "4,2"}));
  d.write(path("SELCT.CVL"), crlf({"0", "1", "1"}));
  d.write(path("DISP.CVL"), crlf({"6,3,1"}));
  d.write(path("CFF.CVL"), crlf({"3.7,3.3", "20000000", "1", "1", "415,25"}));
  d.write(path("SHEAR.CVL"), crlf({"1,4,2,2,6", "0,0,0,0,0"}));
  ASSERT_EQ(run(d, kEqframe), 0);
}
void goodBeam(const host::TempDrive& d) {
  using testing::crlf;
  d.write(path("TINPUT2.DAT"), crlf({"1", "1,1,2,4,0,.3,.5", "0,0,0,0,0,0,0", "-1,0,0,0,0,0,0"}));
  d.write(path("TINPUT2.LOD"), crlf({"1,10", "0,0", "0,0"}));
  ASSERT_EQ(run(d, kPrepbeam), 0);
}

void replaceIn(const host::TempDrive& d, const char* name, const std::string& from,
               const std::string& to) {
  std::string text = d.read(path(name));
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  d.write(path(name), text.replace(at, from.size(), to));
}

// INP.DOC with the member section whole and the loads of its first member only, then the end.
void keepFirstLoads(const host::TempDrive& d) {
  std::vector<std::string> lines;
  const std::string text = d.read(path("INP.DOC"));
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  std::size_t close = 0;
  while (close < lines.size() && std::stod(lines[close]) > 0) ++close;
  ASSERT_LT(close + 7, lines.size());
  std::vector<std::string> kept(lines.begin(), lines.begin() + close + 8);
  kept.push_back(lines[close]);
  d.write(path("INP.DOC"), testing::crlf(kept));
}

void spaceFrame(const host::TempDrive& d, const std::function<void(testing::SpaceFrame&)>& spoil) {
  testing::SpaceFrame frame = testing::cantilever();
  spoil(frame);
  frame.write(d);
}

void planeFrame(const host::TempDrive& d,
                const std::function<void(testing::PlaneFrameFiles&)>& spoil) {
  testing::PlaneFrameFiles frame = testing::portalFrame();
  spoil(frame);
  frame.write(d);
}

TEST(EngineFailures, EachSaysWhyAndLeavesNothingStaleOrNonFinite) {
  struct Step {
    const Engine& engine;
    int status;
    const char* says;  // in the report's last line
  };
  struct Case {
    const char* what;
    void (*earlier)(const host::TempDrive&);
    std::function<void(const host::TempDrive&)> spoil;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"a freedom number of 2147483647 in COOD.DAT", goodPlaneRun,
       [](const host::TempDrive& d) { planeFrame(d, [](auto& f) { f.cood[0] = "3,2147483647,0,0"; }); },
       {{kPrep2df, 1, "COOD.DAT LINE 1: FREEDOM NUMBER 2147483647 IS NOT FROM 7 TO 7"},
        {kFrame2d, 1, "INP.DOC IS NOT CURRENT"}}},
      {"a freedom number of 1e8 in INP.DOC", goodPlaneRun,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "1,7,7,7,", "1,1E8,7,7,"); },
       {{kFrame2d, 1,
         "INP.DOC LINE 1: FREEDOM NUMBER 100000000 IS ABOVE 19, THE HIGHEST THAT 3 MEMBERS CAN "
         "REACH"}}},
      {"a frame joint count beyond what the members reach", goodPlaneRun,
       [](const host::TempDrive& d) { planeFrame(d, [](auto& f) { f.tinput2[0] = "2147483647"; }); },
       {{kPrep2df, 1, "TINPUT2.DAT LINE 1: THE NUMBER OF FRAME JOINTS 2147483647 IS NOT FROM 0 TO 6"}}},
      {"a space member projection of 1e-170", goodSpaceRun,
       [](const host::TempDrive& d) {
         spaceFrame(d, [](auto& f) { f.members[0].proj = {1e-170, 0, 0}; });
       },
       {{kFrame3d, 1, "Member 1 in INPUT4.DOC (line 1) has zero length"}}},
      {"a plane member projection of 1e-170", goodPlaneRun,
       [](const host::TempDrive& d) { planeFrame(d, [](auto& f) { f.tinput2[2] = "2,1,2,1e-170,0,.3,.5"; }); },
       {{kPrep2df, 1, "TINPUT2.DAT LINE 3: MEMBER 2 HAS NO LENGTH (DX = 1E-170, DY = 0)"},
        {kFrame2d, 1, "INP.DOC IS NOT CURRENT"}}},
      {"a short P.CVL", goodPlaneRun,
       [](const host::TempDrive& d) { d.write(path("P.CVL"), "3,1\r\n"); },
       {{kFrame2d, 1, "P.CVL ENDS BEFORE LINE 2, WHICH SHOULD HOLD THE JOINTS OF MEMBER 2"}}},
      {"a section of 1e308 for the preparer", goodPlaneRun,
       [](const host::TempDrive& d) { planeFrame(d, [](auto& f) { f.tinput2[1] = "1,3,1,0,4,1e308,.5"; }); },
       {{kPrep2df, 1, "TINPUT2.DAT LINE 2: THE SECTION OF MEMBER 1 IS TOO LARGE"},
        {kFrame2d, 1, "INP.DOC IS NOT CURRENT"}}},
      {"an area of 1e308 in INP.DOC", goodPlaneRun,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", ".15,", "1E308,"); },
       {{kFrame2d, 1, "INP.DOC LINE 1: THE STIFFNESS OF MEMBER 1 IS NOT A FINITE NUMBER"}}},
      {"a load of 1e308 in INP.DOC", goodPlaneRun,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "0,0,10,0", "1E308,0,10,0"); },
       {{kFrame2d, 1, "INP.DOC LINE 5: THE LOADS OF MEMBER 1 ARE TOO LARGE"}}},
      {"a load of 1e308 on a space member", goodSpaceRun,
       [](const host::TempDrive& d) { spaceFrame(d, [](auto& f) { f.members[0].loads[1] = 1e308; }); },
       {{kFrame3d, 1, "its loads give fixed-end actions that are not finite numbers"}}},
      {"a read-only INP.DOC", goodPlaneRun,
       [](const host::TempDrive& d) {
         planeFrame(d, [](auto& f) { f.tinput2[1] = "1,3,1,0,4,.3,.6"; });
         host::SetAttr(path("INP.DOC"), host::vbReadOnly);
       },
       {{kPrep2df, 3, "INP.DOC IS READ-ONLY, SO IT COULD NOT BE WRITTEN"},
        {kFrame2d, 1, "INP.DOC IS NOT CURRENT"}}},
      {"a read-only space result file", goodSpaceRun,
       [](const host::TempDrive&) { host::SetAttr(path("ELE.DAT"), host::vbReadOnly); },
       {{kFrame3d, 3, "The 3D analysis stopped: ELE.DAT is read-only, so it could not be written"}}},
      // Files of the temporary names a killed run may leave are never taken as results.
      {"a killed run's read-only APK12.DOC~ and a folder ELE.DAT~", goodPlaneRun,
       [](const host::TempDrive& d) {
         d.write(path("APK12.DOC~"), "\"LEFT BY A KILLED RUN\"\r\n");
         host::SetAttr(path("APK12.DOC~"), host::vbReadOnly);
         d.makeFolder(path("ELE.DAT~"));
         d.write(path("P.CVL"), "3,1\r\n");
       },
       {{kFrame2d, 1, "P.CVL ENDS BEFORE LINE 2"}}},
      {"a shell span of 1e300", goodShell,
       [](const host::TempDrive& d) { replaceIn(d, "SHELL1.CVL", "60\r\n", "1E300\r\n"); },
       {{kCylshell, 1, "GIVE FORCES THAT ARE NOT FINITE NUMBERS"}}},
      {"a plate thickness of 1e307", goodFolded,
       [](const host::TempDrive& d) { replaceIn(d, "ANGLE.CVL", "3,4,3,.33", "3,4,3,1E307"); },
       {{kFoldplt, 1, "PLATE 3 OF ANGLE.CVL"}}},
      {"a northlight plate thickness of 1e307", goodNorthlight,
       [](const host::TempDrive& d) { replaceIn(d, "ANGLE.CVL", "3,12,-4,.33", "3,12,-4,1E307"); },
       {{kZfold, 1, "PLATE 3 OF ANGLE.CVL"}}},
      {"an edge flag of 1e300 for the second stage", goodFolded,
       [](const host::TempDrive& d) { d.write(path("CONDIT.CVL"), "1E300\r\n1\r\n1\r\n1\r\n"); },
       {{kFoldstg2, 1, "THE EDGE FLAG OF PLATE 1 1E+300 IS NOT FROM 0 TO 1"}}},
      {"a plate table whose plates meet at no angle", goodFolded,
       [](const host::TempDrive& d) { replaceIn(d, "FOLDED.CVL", ",98.13,", ",0,"); },
       {{kFoldstg2, 1, "THE PLATES MUST MEET AT AN ANGLE"}}},
      {"no report of the first stage", goodFolded,
       [](const host::TempDrive& d) { std::filesystem::remove(d.real(path("FOLDCT.DOC"))); },
       {{kFoldstg2, 1, "FOLDCT.DOC, THE REPORT OF THE FIRST STAGE, IS MISSING"}}},
      {"a slab-beam of 1,000,000 m", goodFlat,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "6,0,1.25", "1000000,0,1.25"); },
       {{kEqframe, 1, "MEMBER 1 IS 1000000 M LONG"}}},
      // A count of one takes its noun in the singular.
      {"a flat slab load section cut after one member", goodFlat, keepFirstLoads,
       {{kEqframe, 1, "THE LOAD SECTION ENDS AFTER 1 MEMBER; THE MEMBER SECTION HAS 3"}}},
      {"a plane frame load block cut after one member", goodPlaneRun, keepFirstLoads,
       {{kFrame2d, 1, "THE LOAD BLOCK ENDS AFTER 1 MEMBER; THE MEMBER BLOCK HAS 3"}}},
      {"a column height beyond the stiffness table", goodFlat,
       [](const host::TempDrive& d) { replaceIn(d, "CFF.CVL", "3.7,3.3", "3.7,9"); },
       {{kEqframe, 1, "OUTSIDE THE COLUMN STIFFNESS TABLE"}}},
      // A modulus of nothing is bad input, never a frame that cannot stand.
      {"a flat slab frame without stiffness", goodFlat,
       [](const host::TempDrive& d) { replaceIn(d, "CFF.CVL", "20000000", "0"); },
       {{kEqframe, 1, "CFF.CVL LINE 2: E 0 IS NOT A MODULUS OF ELASTICITY: GIVE E IN KN/M2"}}},
      {"a plane frame of E 0", goodPlaneRun,
       [](const host::TempDrive& d) { replaceIn(d, "CONTI2D.CVL", "20000000", "0"); },
       {{kFrame2d, 1, "CONTI2D.CVL LINE 2: E 0 IS NOT A MODULUS OF ELASTICITY"}}},
      {"a plane frame of negative E", goodPlaneRun,
       [](const host::TempDrive& d) { replaceIn(d, "CONTI2D.CVL", "20000000", "-25000000"); },
       {{kFrame2d, 1, "CONTI2D.CVL LINE 2: E -25000000 IS NOT A MODULUS OF ELASTICITY"}}},
      {"a plane frame of a vanishing E", goodPlaneRun,
       [](const host::TempDrive& d) { replaceIn(d, "CONTI2D.CVL", "20000000", "1E-300"); },
       {{kFrame2d, 1, "CONTI2D.CVL LINE 2: E 1E-300 IS NOT A MODULUS OF ELASTICITY"}}},
      {"a space frame of E 0", goodSpaceRun,
       [](const host::TempDrive& d) { spaceFrame(d, [](auto& f) { f.moduli = "0,8000000"; }); },
       {{kFrame3d, 1, "Line 1 of APM13.CVL gives E as 0: the modulus of elasticity must be"}}},
      {"a space frame of negative G", goodSpaceRun,
       [](const host::TempDrive& d) { spaceFrame(d, [](auto& f) { f.moduli = "20000000,-8000000"; }); },
       {{kFrame3d, 1, "Line 1 of APM13.CVL gives G as -8000000: the modulus of rigidity must be"}}},
      {"a space frame of a vanishing G", goodSpaceRun,
       [](const host::TempDrive& d) { spaceFrame(d, [](auto& f) { f.moduli = "20000000,1E-310"; }); },
       {{kFrame3d, 1, "the modulus of rigidity must be a number of kN/m2, at least 1."}}},
      {"a joint class of 1e300 in SHEAR.CVL", goodFlat,
       [](const host::TempDrive& d) { d.write(path("SHEAR.CVL"), "1,1E300,2,2,6\r\n0,0,0,0,0\r\n"); },
       {{kEqframe, 1, "THE JOINT CLASS 1E+300 IS NOT FROM -32768 TO 32767"}}},
      {"a beam joint number of 2147483647", goodBeam,
       [](const host::TempDrive& d) { replaceIn(d, "TINPUT2.DAT", "1,1,2,4", "1,1,2147483647,4"); },
       {{kPrepbeam, 1, "JOINT NO. 2 IS AT THE END OF NO MEMBER: NUMBER THE JOINTS 1 TO 2147483647"}}},
      // Every distance from IP lies on its member, 0 to L: member 1 is 4 m long, its P1 at 4 m.
      {"a point load at 5 m on a 4 m member", goodPlaneRun,
       [](const host::TempDrive& d) { planeFrame(d, [](auto& f) { f.lod[1] = "11,5"; }); },
       {{kPrep2df, 1,
         "TINPUT2.LOD LINE 2: MEMBER 1: P1 (10 KN) IS AT 5 M FROM IP, BEYOND THE MEMBER, WHICH IS "
         "4 M LONG: GIVE A DISTANCE FROM 0 TO 4 M"},
        {kFrame2d, 1, "INP.DOC IS NOT CURRENT"}}},
      {"a point load at -1 m in INP.DOC", goodPlaneRun,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "0,0,4,0", "0,0,-1,0"); },
       {{kFrame2d, 1,
         "INP.DOC LINE 8: MEMBER 1: P1 (10 KN) IS AT -1 M FROM IP, BEYOND THE MEMBER, WHICH IS 4 M LONG"}}},
      {"a triangle's apex beyond a beam", goodBeam,
       [](const host::TempDrive& d) { d.write(path("TINPUT2.LOD"), testing::crlf({"2,8", "10,5", "0,0", "0,0"})); },
       {{kPrepbeam, 1,
         "TINPUT2.LOD LINE 2: MEMBER 1: THE TRIANGULAR LOAD'S APEX IS AT 5 M FROM IP, BEYOND THE "
         "MEMBER, WHICH IS 4 M LONG"}}},
      {"a point load beyond a slab-beam", goodFlat,
       [](const host::TempDrive& d) {
         replaceIn(d, "INP.DOC", "10,0,0,0\r\n0,0,0,0\r\n0,0,0,0",
                   "10,0,5,0\r\n0,0,0,0\r\n0,0,7,0");
       },
       {{kEqframe, 1,
         "INP.DOC LINE 8: MEMBER 1: P1 (5 KN) IS AT 7 M FROM IP, BEYOND THE MEMBER, WHICH IS 6 M LONG"}}},
      {"a point load beyond a space member", goodSpaceRun,
       [](const host::TempDrive& d) {
         spaceFrame(d, [](auto& f) { f.members[0].loads[2] = 10, f.members[0].loads[8] = 5; });
       },
       {{kFrame3d, 1,
         "Member 1 in INPUT4.DOC (line 4): PX1 (10 kN) is at 5 m from I.P, beyond the member, which "
         "is 4 m long: give a distance from 0 to 4 m."}}},
      // A combination whose every factor is 0 carries no load: it is a typing slip, never a
      // frame to design unloaded.
      {"load factors of 0 and 0 for a plane frame", goodPlaneRun,
       [](const host::TempDrive& d) { testing::writeParameters(d, {"2", "0", "0"}); },
       {{kFrame2d, 1,
         "CONTI2D.CVL LINE 4: THE LOAD FACTORS OF COMBINATION 1 ARE 0 (VERTICAL, LINE 4) AND 0 "
         "(LATERAL, LINE 5): A COMBINATION NEEDS A FACTOR OTHER THAN 0"}}},
      {"a second combination of factors 0 and 0", goodPlaneRun,
       [](const host::TempDrive& d) { testing::writeParameters(d, {"3", "2", "1.5", "0", "0", "-0"}); },
       {{kFrame2d, 1,
         "CONTI2D.CVL LINE 7: THE LOAD FACTORS OF COMBINATION 2 ARE 0 (VERTICAL, LINE 7) AND 0 "
         "(LATERAL, LINE 8)"}}},
      // A factor of nothing carries no load either, and the designs divide by it.
      {"a vertical load factor of 1e-310 for a plane frame", goodPlaneRun,
       [](const host::TempDrive& d) { testing::writeParameters(d, {"2", "1E-310", "1"}); },
       {{kFrame2d, 1,
         "CONTI2D.CVL LINE 4: THE VERTICAL LOAD FACTOR OF COMBINATION 1 IS 1E-310: A LOAD FACTOR "
         "IS 0 (THE LOADS LEFT OUT) OR OF A SIZE FROM 0.1 TO 10"}}},
      {"a second load factor of 1e-310 for a space frame", goodSpaceRun,
       [](const host::TempDrive& d) { spaceFrame(d, [](auto& f) { f.factorLines = "2\r\n1.5\r\n1E-310"; }); },
       {{kFrame3d, 1,
         "Line 4 of APM13.CVL gives the load factor 9.99999999999997E-311: a load factor is 0 (the loads left "
         "out) or of a size from 0.1 to 10."}}},
      {"load factors of 0 and 0 for a space frame", goodSpaceRun,
       [](const host::TempDrive& d) { spaceFrame(d, [](auto& f) { f.factorLines = "2\r\n0\r\n0"; }); },
       {{kFrame3d, 1,
         "Lines 3 and 4 of APM13.CVL give the load factors 0 and 0: a load combination needs a "
         "factor other than 0, or it carries no load."}}},
      {"load factors of 0 and 0 for a flat slab frame", goodFlat,
       [](const host::TempDrive& d) {
         replaceIn(d, "CFF.CVL", "20000000\r\n1\r\n", "20000000\r\n2\r\n0\r\n0\r\n");
       },
       {{kEqframe, 1,
         "CFF.CVL LINE 4: THE LOAD FACTORS ARE 0 (VERTICAL, LINE 4) AND 0 (LATERAL, LINE 5): A "
         "COMBINATION NEEDS A FACTOR OTHER THAN 0"}}},
      // Bad input is bad input, never a frame that cannot stand.
      {"a blank INP.DOC for the flat slab", goodFlat,
       [](const host::TempDrive& d) { d.write(path("INP.DOC"), "\r\n"); },
       {{kEqframe, 1,
         "INP.DOC LINE 1: THE MEMBER SECTION ENDS BEFORE ITS FIRST MEMBER (THE LINE GIVES MEMBER "
         "NUMBER 0): NUMBER THE MEMBERS FROM 1"}}},
      {"a first member number of 0 for the flat slab", goodFlat,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "1,1,2,3,4,5,6,6,0", "0,1,2,3,4,5,6,6,0"); },
       {{kEqframe, 1, "INP.DOC LINE 1: THE MEMBER SECTION ENDS BEFORE ITS FIRST MEMBER"}}},
      {"a first member number abc for the flat slab", goodFlat,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "1,1,2,3,4,5,6,6,0", "abc,1,2,3,4,5,6,6,0"); },
       {{kEqframe, 1, "INP.DOC LINE 1: THE MEMBER SECTION ENDS BEFORE ITS FIRST MEMBER"}}},
      {"a first member number left empty for the flat slab", goodFlat,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "1,1,2,3,4,5,6,6,0", ",1,2,3,4,5,6,6,0"); },
       {{kEqframe, 1, "INP.DOC LINE 1: THE MEMBER SECTION ENDS BEFORE ITS FIRST MEMBER"}}},
      {"a slab-beam area of 1e15 m2", goodFlat,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "6,0,1.25,", "6,0,1E15,"); },
       {{kEqframe, 1,
         "INP.DOC LINE 1: MEMBER 1 HAS A = 1E+15 M2 AND I = 0.0065104166666667 M4: A SLAB-BEAM "
         "OR COLUMN HAS AN AREA ABOVE 0 UP TO 10000 M2 AND A SECOND MOMENT ABOVE 0 UP TO 10000 M4"}}},
      {"a column second moment of 1e15 m4", goodFlat,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "0,4,.25,.0052083333333333", "0,4,.25,1E15"); },
       {{kEqframe, 1, "INP.DOC LINE 2: MEMBER 2 HAS A = 0.25 M2 AND I = 1E+15 M4"}}},
      {"a freedom count in DISP.CVL above the frame's", goodFlat,
       [](const host::TempDrive& d) { d.write(path("DISP.CVL"), "9,3,1\r\n"); },
       {{kEqframe, 1,
         "DISP.CVL LINE 1: THE FRAME'S 9 FREE DEGREES OF FREEDOM ARE NOT THOSE OF INP.DOC: NO "
         "MEMBER HAS FREEDOM NUMBER 8"}}},
      // The frame has 6 free movements: a count of 5 is DISP.CVL's fault, not INP.DOC's.
      {"a freedom count in DISP.CVL below the frame's", goodFlat,
       [](const host::TempDrive& d) { d.write(path("DISP.CVL"), "5,3,1\r\n"); },
       {{kEqframe, 1,
         "DISP.CVL LINE 1: THE FRAME'S 5 FREE DEGREES OF FREEDOM ARE NOT THOSE OF INP.DOC: MEMBER "
         "2 (INP.DOC LINE 2) HAS FREEDOM NUMBER 7, ABOVE 6, THE NUMBER OF THE RESTRAINED ONES"}}},
      {"a slab-beam second moment of nan", goodFlat,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "1.25,.0065104166666667\r\n", "1.25,nan\r\n"); },
       {{kEqframe, 1, "INP.DOC LINE 1: MEMBER 1 HAS A = 1.25 M2 AND I = NAN (READ AS 0) M4"}}},
      {"a first member number of 0 for the plane frame", goodPlaneRun,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "1,7,7,7,", "0,7,7,7,"); },
       {{kFrame2d, 1,
         "INP.DOC LINE 1: THE MEMBER BLOCK ENDS BEFORE ITS FIRST MEMBER (THE LINE GIVES MEMBER "
         "NUMBER 0): NUMBER THE MEMBERS FROM 1"}}},
      // A later member line without a number ends the member block early: the frame would be
      // analysed without the members after it, and found unable to stand.
      {"a second member number of 0 for the plane frame", goodPlaneRun,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "2,1,2,3,", "0,1,2,3,"); },
       {{kFrame2d, 1,
         "INP.DOC LINE 2: THE MEMBER BLOCK ENDS HERE AFTER 1 MEMBER (THE LINE GIVES MEMBER NUMBER "
         "0), BUT ITS LOAD BLOCK FROM LINE 5 HOLDS THE LOADS OF 3 MEMBERS: NUMBER EVERY MEMBER "
         "LINE FROM 1 ON"}}},
      {"a second member number of -1 for the plane frame", goodPlaneRun,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "2,1,2,3,", "-1,1,2,3,"); },
       {{kFrame2d, 1, "INP.DOC LINE 2: THE MEMBER BLOCK ENDS HERE AFTER 1 MEMBER (THE LINE GIVES "
                      "MEMBER NUMBER -1), BUT ITS LOAD BLOCK FROM LINE 5 HOLDS THE LOADS OF 3"}}},
      {"a second member number abc for the plane frame", goodPlaneRun,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "2,1,2,3,", "abc,1,2,3,"); },
       {{kFrame2d, 1, "INP.DOC LINE 2: THE MEMBER BLOCK ENDS HERE AFTER 1 MEMBER (THE LINE GIVES "
                      "MEMBER NUMBER ABC), BUT ITS LOAD BLOCK FROM LINE 5 HOLDS THE LOADS OF 3"}}},
      {"a blank line after the first plane member", goodPlaneRun,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", ".003125\r\n2,1,2,3,", ".003125\r\n\r\n2,1,2,3,"); },
       {{kFrame2d, 1, "INP.DOC LINE 2: THE MEMBER BLOCK ENDS HERE AFTER 1 MEMBER (THE LINE IS "
                      "BLANK), BUT ITS LOAD BLOCK FROM LINE 6 HOLDS THE LOADS OF 3 MEMBERS"}}},
      // The same for the editor's files: members, supports or loads after a line that ends
      // their list early would be left out of the frame.
      {"a member number of 0 on the second member row", goodPlaneRun,
       [](const host::TempDrive& d) { planeFrame(d, [](auto& f) { f.tinput2[2] = "0,1,2,6,0,.3,.5"; }); },
       {{kPrep2df, 1,
         "TINPUT2.DAT LINE 3: THE MEMBERS END HERE AFTER 1 MEMBER (THE LINE GIVES MEMBER NUMBER "
         "0), BUT LINE 4 HOLDS MEMBER 3: GIVE EVERY MEMBER ITS NUMBER"},
        {kFrame2d, 1, "INP.DOC IS NOT CURRENT"}}},
      {"a blank line between the supports", goodPlaneRun,
       [](const host::TempDrive& d) { planeFrame(d, [](auto& f) { f.cood.insert(f.cood.begin() + 1, ""); }); },
       {{kPrep2df, 1,
         "COOD.DAT LINE 2: THE SUPPORTS END HERE AFTER 1 SUPPORT (THE LINE IS BLANK), BUT LINE 3 "
         "HOLDS SUPPORT JOINT 4: GIVE EVERY SUPPORT ITS JOINT NUMBER"},
        {kFrame2d, 1, "INP.DOC IS NOT CURRENT"}}},
      {"a load number of 0 among a member's loads", goodPlaneRun,
       [](const host::TempDrive& d) { planeFrame(d, [](auto& f) { f.lod.insert(f.lod.begin() + 1, "0,0"); }); },
       {{kPrep2df, 1,
         "TINPUT2.LOD LINE 8: THE FILE GOES ON AFTER THE LOADS OF ITS 3 MEMBERS AND ITS END LINE "
         "(LINE 7): A LOAD NUMBER OF 0 ENDED THE LOADS OF A MEMBER EARLY, OR THE LOADS ARE OF "
         "ANOTHER FRAME"},
        {kFrame2d, 1, "INP.DOC IS NOT CURRENT"}}},
      {"a second member number of 0 for the flat slab", goodFlat,
       [](const host::TempDrive& d) { replaceIn(d, "INP.DOC", "2,7,7,7,", "0,7,7,7,"); },
       {{kEqframe, 1,
         "INP.DOC LINE 2: THE MEMBER SECTION ENDS HERE AFTER 1 MEMBER (THE LINE GIVES MEMBER "
         "NUMBER 0), BUT ITS LOAD SECTION FROM LINE 5 HOLDS THE LOADS OF 3 MEMBERS: NUMBER EVERY "
         "MEMBER LINE FROM 1 ON"}}},
      {"a blank third line for the flat slab", goodFlat,
       [](const host::TempDrive& d) {
         replaceIn(d, "INP.DOC", "3,7,7,7,4,5,6,0,4,.25,.0052083333333333\r\n0,0", "\r\n0,0");
       },
       {{kEqframe, 1, "INP.DOC LINE 3: THE MEMBER SECTION ENDS HERE AFTER 2 MEMBERS (THE LINE IS "
                      "BLANK), BUT ITS LOAD SECTION FROM LINE 5 HOLDS THE LOADS OF 3 MEMBERS"}}},
  };
  const std::regex nonFinite(R"(\b(inf|nan)\b|#IND|#INF)", std::regex::icase);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive drive;
    c.earlier(drive);
    c.spoil(drive);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.engine.program);
      EXPECT_EQ(run(drive, step.engine), step.status);
      const std::vector<std::string> report =
          testing::fileLines(drive.read(path(step.engine.files[0])));
      ASSERT_FALSE(report.empty());
      const std::string last = step.engine.quoted ? report.back().substr(1, report.back().size() - 2)
                                                  : report.back();
      EXPECT_NE(last.find(step.says), std::string::npos) << last;
      for (const char* name : step.engine.files) {
        std::string text = drive.read(path(name));
        // The report's last line may quote the input as written ("I = NAN (READ AS 0)").
        if (name == step.engine.files[0]) text.resize(text.rfind('\n', text.size() - 2) + 1);
        EXPECT_FALSE(std::regex_search(text, nonFinite)) << name;
        if (name == step.engine.files[0]) text = drive.read(path(name));
        const bool readOnly = host::GetAttr(path(name)) & host::vbReadOnly;
        if (name != step.engine.files[0] && !readOnly) {
          EXPECT_EQ(text, "") << name;
        }
      }
    }
  }
}

// Every engine the launcher starts tells the user why it stopped: the failure message carries
// the last line of the report the engine names in the suite's table of engines.
TEST(EngineFailures, TheFailureMessageCarriesTheReasonFromTheReport) {
  for (const char* program :
       {"PREPTRUS.EXE", "SECPROP.EXE", "EQFRAME.EXE", "FOLDPLT.EXE", "FOLDSTG2.EXE", "ZFOLD.EXE",
        "CYLSHELL.EXE"}) {
    SCOPED_TRACE(program);
    host::TempDrive drive;
    drive.makeFolder("C:\\KVT");  // a working folder without any input
    const int status = run(drive, Engine{program, {}, false});
    ASSERT_NE(status, 0);
    const char* report = host::reportOfEngine(program);
    ASSERT_NE(report, nullptr);
    std::vector<std::string> lines = testing::fileLines(drive.read(path(report)));
    while (!lines.empty() && lines.back().find_first_not_of(" \t\"") == std::string::npos)
      lines.pop_back();
    ASSERT_FALSE(lines.empty());
    std::string reason = lines.back();
    if (reason.size() >= 2 && reason.front() == '"' && reason.back() == '"')
      reason = reason.substr(1, reason.size() - 2);
    const std::string message = engineFailureText(program, status);
    EXPECT_EQ(message.rfind(std::string(program) + " stopped", 0), 0u) << message;
    EXPECT_EQ(message.substr(message.size() - reason.size()), reason) << message;
    EXPECT_NE(message.find("\r\n\r\n"), std::string::npos) << message;
  }
}

// False for the engines that write no run of their own (the stand-ins) and for the pile group,
// which asks for its data in a window.
bool runsWindowless(const std::string& program) {
  for (const char* name :
       {"DOMEROOF.EXE", "WINDFORC.EXE", "WALLRET.EXE", "GENCOL.EXE", "PILEGRP.EXE"})
    if (program == name) return false;
  return true;
}

// A report left read-only by an earlier run, or a folder of the report's name: every engine that
// ends through the shared run tells why through its run mark, the failure message never carries
// the earlier report's last line, and the viewer does not take that report for the run's.
TEST(EngineFailures, AReportTheRunCouldNotWriteIsNeverShownAsItsResult) {
  const std::string stale = "All 99 checks PASS.";
  int tried = 0;
  for (const host::EngineEntry& e : host::engineTable()) {
    const std::string program = e.name;
    if (!runsWindowless(program)) continue;
    for (const bool folder : {false, true}) {
      SCOPED_TRACE(program + (folder ? " (a folder)" : " (read-only)"));
      host::TempDrive drive;
      drive.makeFolder("C:\\KVT");
      const std::string report = path(e.report);
      if (folder) {
        drive.makeFolder(report);
      } else {
        drive.write(report, "EARLIER RUN\r\n" + stale + "\r\n");
        host::SetAttr(report, host::vbReadOnly);
      }
      const ReportStamp before = stampOfReport(program);
      const int status = run(drive, Engine{e.name, {}, false});
      EXPECT_NE(status, 0);
      const std::string message = engineFailureText(program, status, before);
      EXPECT_EQ(message.find(stale), std::string::npos) << message;
      EXPECT_NE(message.find("\r\n\r\n"), std::string::npos) << message;  // with a reason
      const auto unfinished = host::unfinishedRunOf(report);
      ASSERT_TRUE(unfinished.has_value());
      EXPECT_EQ(message.substr(message.size() - unfinished->size()), *unfinished) << message;
      ++tried;
    }
  }
  EXPECT_GE(tried, 2 * 25);
}

// Keeps a folder from taking new entries for the length of a scope: its write bits cleared and,
// where that does not stop the test (run with rights to write anywhere), the immutable flag.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(const std::filesystem::path& folder) : folder_(folder) {
    ::chmod(folder_.c_str(), 0555);
    if (refusesNewFiles()) return;
    fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      immutable_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
  }
  ~UnwritableFolder() {
    if (immutable_) {
      int flags = 0;
      if (::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
      }
    }
    if (fd_ >= 0) ::close(fd_);
    ::chmod(folder_.c_str(), 0755);
  }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  bool refusesNewFiles() const {
    const std::filesystem::path probe = folder_ / "probe.tmp";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }

 private:
  std::filesystem::path folder_;
  int fd_ = -1;
  bool immutable_ = false;
};

// A working folder in which nothing can be made: no engine can leave a mark or a report, and the
// failure message says that the folder cannot be written and why, never an earlier verdict.
TEST(EngineFailures, AWorkingFolderThatCannotBeWrittenIsNamed) {
  const std::string stale = "All 99 checks PASS.";
  int tried = 0;
  for (const host::EngineEntry& e : host::engineTable()) {
    const std::string program = e.name;
    if (!runsWindowless(program)) continue;
    for (const bool earlier : {false, true}) {
      SCOPED_TRACE(program + (earlier ? " (an earlier report)" : " (no report)"));
      host::TempDrive drive;
      drive.makeFolder("C:\\KVT");
      if (earlier) drive.write(path(e.report), "EARLIER RUN\r\n" + stale + "\r\n");
      const ReportStamp before = stampOfReport(program);
      UnwritableFolder locked(drive.real("C:\\KVT"));
      if (!locked.refusesNewFiles()) GTEST_SKIP() << "no way to keep a folder from being written";
      const int status = run(drive, Engine{e.name, {}, false});
      EXPECT_NE(status, 0);
      const std::string message = engineFailureText(program, status, before);
      EXPECT_EQ(message.find(stale), std::string::npos) << message;
      // An engine that writes its report in place can still give its reason there; any other
      // says nothing the suite can read, and the message names the folder.
      const std::vector<std::string> own = testing::fileLines(drive.read(path(e.report)));
      std::string reason = own.empty() ? std::string() : own.back();
      if (reason.size() >= 2 && reason.front() == '"' && reason.back() == '"')
        reason = reason.substr(1, reason.size() - 2);
      if (earlier && !reason.empty() && reason != stale) {
        EXPECT_EQ(message.substr(message.size() - reason.size()), reason) << message;
      } else {
        EXPECT_NE(message.find("he working folder C:\\KVT\\ cannot be written ("),
                  std::string::npos)
            << message;
      }
      ++tried;
    }
  }
  EXPECT_GE(tried, 2 * 25);
}

// A run that completes clears its mark: its report is shown, and a failure after it names its
// own reason, also when the report then holds it.
TEST(EngineFailures, AFailedRunsOwnReportIsShown) {
  host::TempDrive drive;
  drive.makeFolder("C:\\KVT");
  EXPECT_EQ(run(drive, Engine{"RINGBEAM.EXE", {}, false}), 1);
  // The report ends with the reason the mark holds: it is this run's, and the viewer shows it.
  EXPECT_FALSE(host::unfinishedRunOf("C:\\KVT\\Cbeam.DOC").has_value());
  EXPECT_NE(engineFailureText("RINGBEAM.EXE", 1).find("rbm.cvl"), std::string::npos);
}

// Without its working folder an engine names the folder it looked for: every engine of the
// suite, the analyses, preparers and shells as well as the design programs.
TEST(EngineFailures, AMissingWorkingFolderIsNamed) {
  int tried = 0;
  for (const host::EngineEntry& e : host::engineTable()) {
    const std::string program = e.name;
    // The stand-ins run no calculation of their own.
    if (program == "DOMEROOF.EXE" || program == "WINDFORC.EXE" || program == "WALLRET.EXE" ||
        program == "GENCOL.EXE")
      continue;
    ++tried;
    SCOPED_TRACE(program);
    host::TempDrive drive;
    const std::string err = drive.real("C:\\").string() + "/err.txt";
    const std::string command = "cd / && KVT_DRIVE_C='" + drive.real("C:\\").string() + "' '" +
                                KVT_ENGINES_DIR + "/" + program + "' 2>'" + err + "'";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 3);
    std::ifstream in(err);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("the working folder C:\\KVT\\ ("), std::string::npos) << said;
    EXPECT_NE(said.find("KVT) is missing"), std::string::npos) << said;
  }
  EXPECT_GE(tried, 30);
}

}  // namespace
}  // namespace kvt
