// The cylindrical shell: the 87 lines of the report of one shell against the lines written out
// by hand (the numbers the method gives for it where they are known, the layout elsewhere); the
// input that is refused before the report is touched; the CYLSHELL engine and the run form.
#include "analysis/cylindrical_shell.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include "../app/suite.h"
#include "analysis/forms/run_forms.h"
#include "plane_fixture.h"

namespace kvt::analysis {
namespace {

using testing::crlf;
using testing::lines;

// L = 100 ft, R = 30 ft, g = 50 psf, q = 30 psf, 40 degrees, T = 0.25 ft.
const std::string kShell = crlf({"100", "30", "50,30", "40", ".25"});

std::string b(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// The report lines; a line ending in '*' stands for every line that begins with what is before
// it and is as long as `width` says (0: any length).
struct Expected {
  std::string text;
  std::size_t width = 0;
};

std::vector<Expected> expectedReport() {
  const std::string cr = "\r";
  std::vector<Expected> e = {{cr},
                             {"  CALCULATION OF FORCES FOR BEAM ACTION OF SHELL"},
                             {"  " + std::string(46, '-')},
                             {cr},
                             {"  TABLE FOR Q - STATIC MOMENT FOR CALCULATION OF SHEAR IN FT3"},
                             {cr},
                             {b(10) + "POINT" + b(4) + " STATIC MOMENT"},
                             {b(12) + "1" + b(4) + "*"},
                             {b(12) + "2" + b(4) + "5.01180918211432"},
                             {b(12) + "3" + b(4) + "*"},
                             {b(12) + "4" + b(4) + "*"},
                             {b(12) + "5" + b(4) + "9.28191610175828"}};
  for (int k = 6; k <= 9; ++k) e.push_back({b(12) + std::to_string(k) + b(4) + "*"});
  e.insert(e.end(),
           {{cr},
            {cr},
            {"  BENDING MOMENT @ MID-SPAN OF LONGITUDNAL LENGTH IN LB-FT = *"},
            {"  SHEAR FORCE @ TRAVERSE IN LB= *"},
            {cr},
            {cr},
            {"  z = DISTANCE OF POINT FROM C.G"},
            {"  XN = AXIAL LONGITUDNAL FORCE"},
            {"  XXQN = FORCE PARALLEL TO XN @ PERPENDICULAR FACE"},
            {"  NOTE:-DISTANCE ARE IN FEET & FORCES ARE IN LB/FT"},
            {"  TABLE FOR CALCULATION OF ABOVE WRITTEN FORCES"},
            {cr},
            {cr},
            {b(5) + "POINT" + b(4) + "DIST Z" + b(6) + "FORCE XN" + b(4) + "FORCE XXQN"}});
  const std::size_t forceRow = 5 + 5 + 4 + 6 + 4 + 10 + 4 + 10;
  e.push_back({b(9) + "1" + b(4) + "  4.64" + b(4) + "*", forceRow});
  for (int k = 2; k <= 8; ++k)
    e.push_back({b(9) + std::to_string(k) + b(4) + (k == 5 ? "  -.57" + b(4) + "*" : "*"),
                 forceRow});
  e.push_back({b(9) + "9" + b(4) + " -2.38" + b(4) + "*", forceRow});
  e.insert(e.end(), {{cr},
                     {cr},
                     {"  CALCULATION OF FORCES FOR ARCH ACTION OF SHELL"},
                     {"  " + std::string(46, '-')},
                     {cr},
                     {"  DS = LENGTH OF SEGMENT"},
                     {"  DY = HORIZONTAL PROJECTION OF SEGMENT"},
                     {"  DZ = VERTICAL PROJECTON OF SEGMENT"},
                     {"  H2 = HORIZONTAL COMPONENT OF SPECIFIC SHEAR"},
                     {"  VV = VERTICAL COMPONENT OF SPECIFIC SHEAR"},
                     {cr},
                     {"  POINT" + b(4) + "LENGTH DS" + b(4) + "PROJ. DY" + b(4) + "PROJ. DZ" +
                      b(7) + "FORCE H" + b(6) + "FORCE VV"}});
  auto segment = [](int k, const char* ds, const char* dy, const char* dz, const char* h,
                    const char* vv) {
    return "  " + b(4) + std::to_string(k) + b(4) + ds + b(4) + dy + b(4) + dz + b(4) + h +
           b(4) + vv;
  };
  e.push_back({segment(1, "   1.3090", "  1.0209", "   .8193", "       .00", "     96.08")});
  e.push_back({segment(2, "   2.6180", "  2.1445", "  1.5016", "    376.59", "    -68.45")});
  for (int k = 3; k <= 8; ++k)
    e.push_back({"  " + b(4) + std::to_string(k) + b(4) + "   2.6180" + b(4) + "*",
                 2 + 5 + 4 + 9 + 4 + 8 + 4 + 8 + 4 + 10 + 4 + 10});
  e.push_back({segment(9, "   1.3090", "  1.3087", "   .0286", "       .00", "    104.71")});
  e.insert(e.end(), {{cr},
                     {"  VV IS +VE DOWN & H IS +VE TOWARD MIDPOINT OF SHELL"},
                     {"  PMP = MOMENT ACTING ON ARCH SECTION"},
                     {cr},
                     {"  POINT" + b(10) + "MOMENT PMP"}});
  for (int k = 1; k <= 8; ++k) e.push_back({"  " + b(4) + std::to_string(k) + b(5) + "*", 27});
  e.push_back({"  " + b(4) + "9" + b(5) + b(8) + "-823.76"});
  e.insert(e.end(), {{cr},
                     {cr},
                     {"  PNT = AXIAL FORCE OF ARCH SECTION"},
                     {"  POINT" + b(10) + "FORCE   PNT"}});
  e.push_back({"  " + b(4) + "1" + b(5) + b(9) + "757.35"});
  for (int k = 2; k <= 9; ++k) e.push_back({"  " + b(4) + std::to_string(k) + b(5) + "*", 27});
  return e;
}

TEST(CylindricalShell, TheReportOfOneShellLineByLine) {
  host::TempDrive d;
  d.write("C:\\KVT\\SHELL1.CVL", kShell);
  const RunEnd end = runCylindricalShell();
  ASSERT_TRUE(end.completed()) << end.message;
  const std::vector<std::string> got = lines(d, "CSHELL.DOC");
  const std::vector<Expected> want = expectedReport();
  ASSERT_EQ(want.size(), 87u);
  ASSERT_EQ(got.size(), 96u);
  for (std::size_t i = 0; i < 87; ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    const std::string& g = got[i];
    ASSERT_GE(g.size(), 2u);
    ASSERT_EQ(g.front(), '"');
    ASSERT_EQ(g.back(), '"');
    const std::string text = g.substr(1, g.size() - 2);
    const std::string& w = want[i].text;
    if (!w.empty() && w.back() == '*') {
      EXPECT_EQ(text.substr(0, w.size() - 1), w.substr(0, w.size() - 1)) << text;
      if (want[i].width) {
        EXPECT_EQ(text.size(), want[i].width) << text;
      }
    } else {
      EXPECT_EQ(text, w);
    }
  }
  // XXQN at the edge and the crown; a CR line as it stands in the file.
  EXPECT_EQ(got[30].substr(got[30].size() - 11), "       .00\"");
  EXPECT_EQ(got[38].substr(got[38].size() - 11), "       .00\"");
  EXPECT_EQ(d.read("C:\\KVT\\CSHELL.DOC").substr(0, 5), "\"\r\"\r\n");
  // After the tables: the input as taken, the method's range and where this shell lies in it,
  // and what the engineer is left to check.
  EXPECT_EQ(got[88], "\"  INPUT (SHELL1.CVL): SPAN 100 FT, RADIUS 30 FT, THICKNESS 0.25 FT,\"");
  EXPECT_EQ(got[89], "\"  SEMI-CENTRAL ANGLE 40 DEGREES, SURFACE LOAD 50 PSF, LOAD ON THE PLAN 30 PSF\"");
  EXPECT_NE(got[91].find("> 1.67 FOR AN"), std::string::npos) << got[91];
  EXPECT_EQ(got[93], "\"  SPAN/RADIUS = 3.333: NOT FOR A SINGLE SHELL WITHOUT EDGE BEAM\"");
  EXPECT_NE(got[94].find("NOT CHECKED"), std::string::npos);
}

TEST(CylindricalShell, InputThatCannotBeAnalysedLeavesOnlyTheReason) {
  struct Case {
    std::string input;
    const char* says;
  } const cases[] = {
      {crlf({"100", "30", "20", "40", ".25"}), "SHELL1.CVL LINE 3: HOLDS 1 VALUE WHERE 2"},
      {crlf({"100", "30", "50,30", "0", ".25"}), "THE SEMI-CENTRAL ANGLE IS 0"},
      {crlf({"100", "0", "50,30", "40", ".25"}), "THE RADIUS IS 0"},
      {crlf({"100", "30", "50,30", "40", "0"}), "THE THICKNESS IS 0"},
      {crlf({"0", "30", "50,30", "40", ".25"}), "THE SPAN IS 0"},
      {crlf({"100", "30", "50,30", "40"}), "SHELL1.CVL ENDS BEFORE LINE 5"},
      // What the beam method cannot take.
      {crlf({"100", "-25", "50,30", "40", ".25"}), "LINE 2: THE RADIUS -25 FT MUST BE MORE THAN 0"},
      {crlf({"-100", "30", "50,30", "40", ".25"}), "LINE 1: THE SPAN -100 FT MUST BE MORE THAN 0"},
      {crlf({"100", "30", "50,30", "120", ".25"}),
       "LINE 4: THE SEMI-CENTRAL ANGLE 120 DEGREES MUST LIE ABOVE 0 AND BELOW 90"},
      {crlf({"100", "30", "50,30", "-40", ".25"}), "LINE 4: THE SEMI-CENTRAL ANGLE -40 DEGREES"},
      {crlf({"100", "30", "50,30", "40", "-.25"}), "LINE 5: THE THICKNESS -0.25 FT MUST BE MORE"},
      {crlf({"100", "30", "50,30", "40", "3"}), "LINE 5: THE THICKNESS 3 FT MUST BE LESS THAN A TENTH"},
      {crlf({"30", "30", "50,30", "40", ".25"}),
       "LINE 1: THE SPAN 30 FT OVER THE RADIUS 30 FT IS 1.000: THE BEAM METHOD HOLDS ONLY ABOVE 1.67"},
      {crlf({"50", "30", "50,30", "40", ".25"}), "OVER THE RADIUS 30 FT IS 1.667"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    d.write("C:\\KVT\\SHELL1.CVL", kShell);
    ASSERT_TRUE(runCylindricalShell().completed());
    d.write("C:\\KVT\\SHELL1.CVL", c.input);
    const RunEnd end = runCylindricalShell();
    EXPECT_EQ(end.status, RunEnd::BadInput);
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
    EXPECT_EQ(lines(d, "CSHELL.DOC"), std::vector<std::string>{"\"" + end.message + "\""});
  }
}

TEST(CylindricalShell, TheEngineAndTheRunFormWriteTheSameReport) {
  testing::Suite s;
  s.drive().write("C:\\KVT\\shell1.cvl", kShell);
  const std::string command = "cd '" + s.drive().real("C:\\KVT").string() +
                              "' && env -u KVT_DRIVE_C '" + KVT_ENGINES_DIR + "/CYLSHELL.EXE'";
  ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
  const std::string byEngine = s.drive().read("C:\\KVT\\CSHELL.DOC");
  EXPECT_EQ(lines(s.drive(), "CSHELL.DOC").size(), 96u);
  s.drive().write("C:\\KVT\\CSHELL.DOC", "");
  auto& form = s.form<SHELLFRM>("SHELLFRM");
  form.Show();
  EXPECT_EQ(form.caption(), "ANALYSIS OF CYLINDRICAL SHELL");
  EXPECT_EQ(s.drive().read("C:\\KVT\\CSHELL.DOC"), byEngine);
}

}  // namespace
}  // namespace kvt::analysis
