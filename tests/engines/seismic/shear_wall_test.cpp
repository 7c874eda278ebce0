// The shear wall's capacity (WALLSHR) against the closed forms: the axial point of the whole
// section at 0.002, the balanced depth of IS 456, pure tension, IS 13920 Annex A for pure bending
// and under load; the detailing of clause 9; the files it refuses.
#include "design/core/seismic/shear_wall.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/temp_drive.h"
#include "report_lines.h"

namespace kvt::design::seismic {
namespace {

using analysis::RunEnd;
using testing::crlf;
using testing::hasLine;

std::vector<std::string> reportLines(const host::TempDrive& d) {
  return testing::reportLines(d, "SHWALL.DOC");
}

// The form's worked wall: M25, Fe 415, 0.25 %, 200 x 3000 mm; As = 1500 mm2.
const ShearWall kWall{25, 415, 0.0025, 200, 3000};

TEST(ShearWall, KeyPointsAgainstTheClosedForms) {
  const WallCapacity cap = wallCapacity(kWall);
  // Fe 415 at 0.002: 324.8 + 18 x 0.00008 / 0.00049 = 327.74 N/mm2;
  // 0.447 x 25 x 598500 + 327.74 x 1500 = 6688.24 + 491.61 = 7179.85 kN.
  EXPECT_NEAR(cap.axial.pu, 7179.85, 0.005 * 7179.85);
  EXPECT_NEAR(cap.axial.mu, 0, 1);
  EXPECT_NEAR(cap.tension, -415 / 1.15 * 1500 / 1000, 1e-9);  // -541.30 kN
  EXPECT_NEAR(cap.balanced.xu, 0.479 * 2985, 2);
  EXPECT_NEAR(cap.bending.pu, 0, 0.01);
  // Annex A: phi = 0.87 x 415 x 0.0025 / 25 = 0.036105, xu/L = 0.08354, Mu = 753.0 kN.m; the
  // design curve and the parabolic block stay within a few per cent of it.
  EXPECT_NEAR(annexAMoment(kWall, 0), 752.99, 0.01);
  EXPECT_NEAR(cap.bending.mu, 753.0, 0.05 * 753.0);
  EXPECT_NEAR(cap.bending.xu / 3000, 0.0835, 0.02);
  // Under lambda = Pu / (fck L T) = 0.1 (1500 kN) Annex A gives 2218.67 kN.m (the same as the
  // smeared elastic-plastic steel integrated by hand); beyond xu* it does not apply.
  EXPECT_NEAR(annexAMoment(kWall, 1500), 2218.67, 0.01);
  EXPECT_LT(annexAMoment(kWall, 6000), 0);
  // The curve runs from pure bending to the axial point with Pu rising.
  for (std::size_t i = 1; i < cap.curve.size(); ++i)
    EXPECT_GT(cap.curve[i].pu, cap.curve[i - 1].pu);
  // A point of the curve under load lies near Annex A's moment at its Pu.
  for (const WallPoint& p : cap.curve)
    if (p.xu < 0.5 * 3000 && p.pu > 0) {
      EXPECT_NEAR(p.mu, annexAMoment(kWall, p.pu), 0.06 * p.mu);
    }
}

TEST(ShearWall, ReportWithDetailingOfClauseNine) {
  struct Case {
    std::string file;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // 500 mm2/m in one curtain: 8 mm bars at 50.27 x 1000 / 500 = 100.5, so 100 mm.
      {"25,415,.0025,200,3000\r\n",
       {"one curtain of bars", "Vertical bars: 8 mm dia @ 100 mm c/c in each of 1 curtain",
        "Cl. 9.1.2  thickness of the wall T: 200 mm >= 150 mm  PASS",
        "Pure bending, IS 13920 Annex A", "= 753.0 kN.m", "axial   infinite",
        // What needs the loads the program is not given is listed, never passed over.
        "(IS 456:2000, IS 13920:1993)", "  Cl. 9.2  shear: tau,v = Vu / (T x 0.8 L)",
        "  Cl. 9.4  boundary elements: needed where the extreme fibre compressive stress",
        "exceeds 0.2 fck = 5.00 N/mm2", "  Cl. 9.3  flexural strength",
        "  Cl. 26.3.2  clear gap between 8 mm bars, at least max(bar, 20 mm aggregate + 5): "
        "92 mm >= 25 mm  PASS",
        "6 checks PASS; 7 are not checked"}},
      // 250 thick: two curtains of 250 mm2/m, 8 mm at 201, so 200 mm; 0.2 % fails the minimum.
      {"30,500,.002,250,2000\r\n",
       {"two curtains of bars", "8 mm dia @ 200 mm c/c in each of 2 curtains",
        "Cl. 9.1.4  vertical steel ratio: 0.0020 >= 0.0025  FAILS",
        "give at least 0.25 % vertical steel", "1 of 6 checks FAIL"}},
      // 6 % in 300 mm: 9000 mm2/m in each curtain, which even 25 mm bars give only at 491 x
      // 1000 / 9000 = 54.5, so 50 mm: the rule of 100 mm is not met, and the gap is printed.
      {"20,415,.06,300,3000\r\n",
       {"Vertical bars: 25 mm dia @ 50 mm c/c in each of 2 curtains",
        "  bar spacing at least 100 mm (the rule of the bars above): no bar up to 25 mm meets "
        "it at this ratio: 50 mm >= 100 mm  FAILS",
        "  Cl. 26.3.2  clear gap between 25 mm bars, at least max(bar, 20 mm aggregate + 5): "
        "25 mm >= 25 mm  PASS",
        "1 of 7 checks FAIL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    host::TempDrive d;
    d.write("C:\\KVT\\shw.cvl", c.file);
    const RunEnd end = runShearWall();
    ASSERT_EQ(end.status, RunEnd::Completed) << end.message;
    const std::vector<std::string> lines = reportLines(d);
    for (const std::string& l : c.lines) EXPECT_TRUE(hasLine(lines, l)) << l;
    EXPECT_TRUE(hasLine(lines, "are not passed to this program"));
  }
}

TEST(ShearWall, BadFilesStopWithTheReason) {
  struct Bad {
    std::string file;  // empty: no file
    std::string says;
  };
  const Bad cases[] = {
      {"", "shw.cvl is missing from the working folder"},
      {"1,3,415,25,3,2,1,200,500,100\r\n0,0,0,0,0,0,0,0,0,0\r\n",
       "shw.cvl holds a row of ten values"},
      {"25,450,.0025,200,3000\r\n", "Only Fe 415 and Fe 500"},
      {"25,415,.0025,200\r\n", "not 4"},
      // The steel ratio has a real least, that of any reinforced wall: a ratio that vanishes
      // (the least numbers a file can hold) is refused before it divides anything.
      {"25,415,0,200,3000\r\n",
       "shw.cvl line 1: the steel ratio As/Ag 0 is outside the range of a wall's vertical steel "
       "ratio, 0.0012 to 0.06"},
      {"40,415,.00251E-308,201,3000\r\n", "shw.cvl line 1: the steel ratio As/Ag 2.5"},
      {"40,415,5E-324,201,3000\r\n", "shw.cvl line 1: the steel ratio As/Ag 4.9"},
      {"25,415,.001,200,3000\r\n", "the steel ratio As/Ag 0.001 is outside"},
      {"25,415,.07,200,3000\r\n", "the steel ratio As/Ag 0.07 is outside"},
      {"25,415,.0025,400,300\r\n", "give the longer side as L"},
      {"10,415,.0025,200,3000\r\n", "fck in N/mm2 10 is outside 15 to 60"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    if (!c.file.empty()) d.write("C:\\KVT\\shw.cvl", c.file);
    testing::expectBadInput(runShearWall(), d, "SHWALL.DOC", c.says);
  }
}

TEST(ShearWall, TheEngineProgramWritesTheReport) {
  host::TempDrive d;
  d.write("C:\\KVT\\shw.cvl", "25,415,.0025,200,3000\r\n");
  const std::string command = testing::engineCommand(d, "WALLSHR.EXE");
  ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
  EXPECT_TRUE(hasLine(reportLines(d), "Pure bending, curve"));
}

}  // namespace
}  // namespace kvt::design::seismic
