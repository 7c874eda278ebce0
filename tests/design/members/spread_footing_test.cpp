// The spread footing page: the worked design, its report and store, the trial sizes proposed on
// the F.Y box, the loads of a column of the last plane frame, and the cost chart's read-out.
#include <gtest/gtest.h>

#include <string>

#include "app/shared_state.h"
#include "app/suite.h"
#include "design/members/report_rows.h"
#include "design/members/spread_footing.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;
using testing::rowValue;
using testing::textLines;

INDIVIDUALFOOTINGFRM& open(Suite& s) {
  auto& f = s.form<INDIVIDUALFOOTINGFRM>("INDIVIDUALFOOTINGFRM");
  f.Show();
  return f;
}

double value(INDIVIDUALFOOTINGFRM& f, int n) {
  return runtime::Val(f.Text(n).text());
}


// S.B.C 200, the load and moments given, a 0.4 x 0.4 column, then 415 typed, which proposes.
INDIVIDUALFOOTINGFRM& proposeFor(Suite& s, const char* p, const char* mz, const char* mx) {
  auto& f = open(s);
  f.Text(1).setText("200");
  f.Text(2).setText(p);
  f.Text(3).setText(mz);
  f.Text(4).setText(mx);
  f.Text(5).setText("0.4");
  f.Text(6).setText("0.4");
  s->type(f.Text(7), "415");
  return f;
}

// The worked footing without moments; the assumed values go in after the F.Y box, whose change
// proposes sizes of its own.
void enterWorkedCase(INDIVIDUALFOOTINGFRM& f) {
  f.Text(2).setText("1000");
  f.Text(5).setText("0.4");
  f.Text(6).setText("0.4");
  f.Text(7).setText("415");
  f.Text(8).setText("20");
  const std::pair<int, const char*> assumed[] = {
      {9, "2.72321"}, {10, "1.83607"}, {11, "0.15"}, {12, "1"},   {13, "1"},
      {14, "0.428689"}, {15, "1.5"},   {16, "100"},  {17, "0.075"}, {43, "2500"}, {44, "45"}};
  for (auto [n, t] : assumed) f.Text(n).setText(t);
}

TEST(SpreadFooting, WorkedFootingIsDesignedReportedAndStored) {
  Suite s;
  auto& f = open(s);
  enterWorkedCase(f);
  s->click(f.Command1);
  std::vector<std::string> r = textLines(f.RichTextBox1.text());
  ASSERT_GE(r.size(), 20u);
  EXPECT_EQ(r[0], "Bearing stress =9.375 is less then permissible stress =18");
  EXPECT_EQ(r[1], "Check for assumed depth in fluxure along longer span");
  EXPECT_EQ(r[2], "Assumed depth is ok in fluxure D =0.428689");
  EXPECT_EQ(r[3].rfind("Assumed percent of steel =0.5000", 0), 0u) << r[3];
  EXPECT_EQ(r[6], "Assumed percent of steel =0.2");
  EXPECT_EQ(r[7], "--------------------------------------");
  EXPECT_EQ(r[8], "Check for one-way shear @ longer span");
  // Five passes of the longer span's one-way check, two lines each.
  EXPECT_EQ(r[19].rfind("Actual one-way shear stress is < then permissible so depth =0.5536", 0),
            0u)
      << r[19];
  EXPECT_EQ(r[r.size() - 5].rfind("Actual two-way shear stress is < then permissible so depth =", 0),
            0u);
  EXPECT_NEAR(value(f, 14), 0.55369, 0.00001);
  EXPECT_NEAR(value(f, 26), 6124.05, 0.01);
  EXPECT_NEAR(value(f, 27), 2190.74, 0.01);
  EXPECT_NEAR(value(f, 41), 130.92, 0.01);
  EXPECT_NEAR(value(f, 42), 31.58, 0.01);
  EXPECT_NEAR(value(f, 30), 1.8583, 0.0001);
  EXPECT_EQ(f.Text(33).text(), "55");
  EXPECT_NEAR(value(f, 22), 31.1, 0.05);
  EXPECT_EQ(f.Text(38).text(), "20");
  EXPECT_NEAR(value(f, 23), 132.8, 0.05);
  EXPECT_EQ(f.store.altCount, 1);
  EXPECT_EQ(f.store.altPL[1], 1);
  EXPECT_NEAR(f.store.altAstL[1], 6124.05, 0.01);
  EXPECT_EQ(f.store.altConcreteRate[1], 2500);
}

// The report checks the pressure under the size the design ends with, the footing's weight and
// the moments included.
TEST(SpreadFooting, TheSoilPressureIsCheckedAgainstTheSbc) {
  struct Case {
    const char* sbc;
    const char* mz;
    const char* verdict;
  } cases[] = {
      {"200", "0",
       "Max. soil pressure 220 > S.B.C 200 KN/M2: FAILS, increase L and B so that L x B is at "
       "least (P + W)/S.B.C = 5.5 M2"},
      {"230", "0", "Max. soil pressure 220 <= S.B.C 230 KN/M2: PASS"},
      {"230", "50",
       "Max. soil pressure 244 > S.B.C 230 KN/M2: FAILS, increase L and B until the pressure "
       "is within the S.B.C"},
      {"", "0",
       "S.B.C is not given (0): the soil pressure is not checked; write the S.B.C in KN/M2 and "
       "calculate again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verdict);
    Suite s;
    auto& f = open(s);
    enterWorkedCase(f);  // P = 1000 kN, W = 100 kN
    f.Text(9).setText("2.5");  // L x B = 5 m2, the area of P alone at 200 kN/m2
    f.Text(10).setText("2");
    f.Text(1).setText(c.sbc);
    f.Text(3).setText(c.mz);
    s->click(f.Command1);
    const std::vector<std::string> r = textLines(f.RichTextBox1.text());
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[r.size() - 3],
              "Check for soil pressure under the footing (service load P + weight of footing W, "
              "with the moments)");
    EXPECT_EQ(r.back(), c.verdict);
  }
}

// The column bears on the footing with the factored load, LF x P over its own area.
TEST(SpreadFooting, BearingUnderTheColumnTakesTheFactoredLoad) {
  struct Case {
    const char* load;
    const char* line;
    bool fails;
  } cases[] = {
      {"1000", "Bearing stress =9.375 is less then permissible stress =18", false},
      {"2500", "Bearing stress =23.4375 is greater then permissible stress =18", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    Suite s;
    auto& f = open(s);
    enterWorkedCase(f);  // column 0.4 x 0.4, M20, load factor 1.5
    f.Text(2).setText(c.load);
    s->click(f.Command1);
    const std::vector<std::string> r = textLines(f.RichTextBox1.text());
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0], c.line);
    const bool failLine = r[1].find("FAILS") != std::string::npos;
    EXPECT_EQ(failLine, c.fails) << r[1];
    if (c.fails) {
      EXPECT_EQ(r[1],
                "Bearing under the column with the factored load 1.5 x 2500 KN on 0.4 x 0.4 M: "
                "FAILS (IS 456 34.4), carry the excess by dowels or column bars taken into the "
                "footing, or enlarge the column");
    }
  }
}

TEST(SpreadFooting, MomentAboutXAloneIsDesignedWithItsPressures) {
  Suite s;
  auto& f = open(s);
  enterWorkedCase(f);
  s->click(f.Command1);
  double withoutMoment = value(f, 27);
  enterWorkedCase(f);
  f.Text(4).setText("150");
  s->click(f.Command1);
  EXPECT_NE(f.RichTextBox1.text().find("Resultant force falls within L/6 from C.G of footing"),
            std::string::npos);
  EXPECT_GT(value(f, 27), withoutMoment);
}

TEST(SpreadFooting, ValuesTheDesignCannotTakeAreRefusedWithTheirNames) {
  struct Case {
    int box;
    const char* text;
    const char* message;
  } cases[] = {
      {7, "400",
       "The steel grade F.Y 400 is not in the table of this design, which holds 250, 360, 415 "
       "and 500 N/mm2 only."},
      {12, "", "\"Assumed PL in M =\" must not be 0 or empty."},
      {5, "0", "\"Length of col. in M (L)\" must not be 0 or empty."},
      // Sizes below 0 are named.
      {9, "-0.568", "\"Assumed \"L\" of footing in M\" must be greater than 0."},
      {10, "-0.129", "\"Assumed \"B\" of footing in M\" must be greater than 0."},
      {6, "-0.4", "\"Width of col. in M (W)\" must be greater than 0."},
      // A load factor of 0 would design the footing, and pass its bearing, for no load.
      {15, "0", "\"Assumed load factor\" must be greater than 0."},
      {15, "-1.5", "\"Assumed load factor\" must be greater than 0."},
      {2, "-1000", "\"Service Point load (P) in KN\" must not be negative."},
      // A moment below 0 would lower the pressures and pass the middle third unchecked.
      {3, "-50", "\"Moment (M) @ Z-axis KN-M\" must not be negative."},
      {4, "-50", "\"Moment (M) @ X-axis KN-M\" must not be negative."},
  };
  for (const Case& c : cases) {
    Suite s;
    auto& f = open(s);
    enterWorkedCase(f);
    s->click(f.Command1);  // results of a good design stand in the boxes
    f.Text(c.box).setText(c.text);
    s->expectMsgBox(c.message);
    s->click(f.Command1);
    EXPECT_EQ(f.RichTextBox1.text(), "") << c.box;
    EXPECT_EQ(f.Text(26).text(), "") << c.box;  // no old figure beside the refused input
    EXPECT_EQ(f.store.altCount, 1) << c.box;
  }
}

TEST(SpreadFooting, SixteenthDesignIsShownButNotStored) {
  Suite s;
  auto& f = open(s);
  for (int i = 0; i < 16; ++i) {
    enterWorkedCase(f);
    s->click(f.Command1);
  }
  EXPECT_EQ(f.store.altCount, 15);
  EXPECT_NEAR(value(f, 26), 6124.05, 0.01);
  s->click(f.Command2);
  EXPECT_EQ(f.store.altCount, 0);
  EXPECT_EQ(f.store.altPL[15], 0);
  EXPECT_EQ(f.Text(11).text(), "0.15");
  EXPECT_EQ(f.Text(43).text(), "2500");
  EXPECT_EQ(f.Text(44).text(), "45");
}

TEST(SpreadFooting, TypingTheSteelGradeProposesTrialSizes) {
  Suite s;
  auto& f = open(s);
  EXPECT_EQ(f.Text(43).text(), "");
  f.Text(1).setText("150");
  f.Text(2).setText("1000");
  f.Text(5).setText("0.45");
  f.Text(6).setText("0.3");
  s->type(f.Text(7), "415");
  // The area takes P and the footing's weight 0.1 P: 1100 / 150 m2.
  EXPECT_NEAR(value(f, 10), 2.408012, 0.000001);
  EXPECT_NEAR(value(f, 9), 3.045389, 0.000001);
  EXPECT_NEAR(value(f, 9) * value(f, 10), 1100.0 / 150, 1e-12);
  EXPECT_EQ(f.Text(12).text(), "1.05");
  EXPECT_EQ(f.Text(13).text(), "0.9");
  EXPECT_NEAR(value(f, 14), (2.408012 / 2 - 0.45) / 1.5 + 0.15, 0.000001);
  EXPECT_EQ(f.Text(15).text(), "1.5");
  EXPECT_EQ(f.Text(16).text(), "100");
  EXPECT_EQ(f.Text(17).text(), "0.075");
  EXPECT_EQ(f.Text(43).text(), "2500");
  EXPECT_EQ(f.Text(44).text(), "45");
  EXPECT_EQ(f.design.steelGrade, 415);
  // Without a column size the F.Y box only sets the grade.
  f.Text(9).setText("7");
  f.Text(6).setText("");
  f.Text(7).setText("500");
  EXPECT_EQ(f.Text(9).text(), "7");
  EXPECT_EQ(f.design.steelGrade, 500);
}

// The size proposed for a load without moments passes the soil pressure check that adds the
// footing's weight.
TEST(SpreadFooting, TheProposedSizeCarriesTheWeightItAdds) {
  Suite s;
  auto& f = proposeFor(s, "1000", "", "");
  f.Text(8).setText("20");
  s->click(f.Command1);
  const std::vector<std::string> r = textLines(f.RichTextBox1.text());
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.back(), "Max. soil pressure 200 <= S.B.C 200 KN/M2: PASS");
}

// With moments typed before the grade the proposal grows its size as the design grows a footing
// for the middle third, 0.15 m on L and B together, until the pressure the design then checks is
// within the S.B.C and the resultant within the middle third. P 1000 kN, W 100, 200 kN/m2:
// the area 5.5 m2 gives 2.8275 x 1.9452; with Mz 100 its pressure is 1100 / 5.5 + 600 / (1.9452 x
// 2.8275^2) = 238.58, after two steps 1100 / (3.1275 x 2.2452) + 600 / (2.2452 x 3.1275^2) =
// 156.65 + 27.32 = 183.98. P 100, Mz 60 on 1 x 1 m (the flat top) has e = 60 / 110 = 0.545 m
// beyond L/6 until L = 3.4 m.
TEST(SpreadFooting, TheProposedSizePassesTheChecksOfItsMoments) {
  struct Case {
    const char *p, *mz, *mx;
    double L, B, q;
  } cases[] = {
      {"1000", "100", "0", 3.127461, 2.245208, 183.977},
      {"1000", "0", "100", 3.127461, 2.245208, 194.713},
      {"1000", "100", "100", 3.277461, 2.395208, 195.354},
      {"100", "60", "0", 3.4, 3.4, 18.675},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.p) + " " + c.mz + " " + c.mx);
    Suite s;
    auto& f = proposeFor(s, c.p, c.mz, c.mx);
    f.Text(8).setText("20");
    EXPECT_NEAR(value(f, 9), c.L, 0.000001);
    EXPECT_NEAR(value(f, 10), c.B, 0.000001);
    s->click(f.Command1);
    const std::string& r = f.RichTextBox1.text();
    EXPECT_EQ(r.find("Length and Width of footing is increased"), std::string::npos) << r;
    const std::vector<std::string> l = textLines(r);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back().rfind("Max. soil pressure ", 0), 0u) << l.back();
    EXPECT_NEAR(runtime::Val(l.back().substr(19)), c.q, 0.001);
    EXPECT_NE(l.back().find(" <= S.B.C 200 KN/M2: PASS"), std::string::npos) << l.back();
  }
}

// A moment no footing of a sensible size carries: the growth stops at its bound, says so and
// leaves the size of the load alone.
TEST(SpreadFooting, AProposalThatCannotCarryTheMomentSaysSo) {
  Suite s;
  auto& f = proposeFor(s, "1000", "10000000000", "");
  EXPECT_NEAR(value(f, 9), 2.827461, 0.000001);
  EXPECT_NEAR(value(f, 10), 1.945208, 0.000001);
  EXPECT_EQ(f.RichTextBox1.text().rfind("No trial size up to 302.", 0), 0u) << f.RichTextBox1.text();
  f.Text(3).setText("100");  // a moment it can carry: the next proposal says nothing
  f.Text(7).setText("500");
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_NEAR(value(f, 9), 3.127461, 0.000001);
}

// On a strong soil the area the load needs is less than the column's flat top, so the footing
// proposed from the area alone would be narrower than its column, or of no size at all. The
// proposal takes at least the flat top (the column and 0.3 m beyond each face); a footing typed
// smaller than its flat top, or a flat top smaller than its column, is refused naming both.
TEST(SpreadFooting, TheFootingTakesItsColumnOnAStrongSoil) {
  struct Case {
    const char* sbc;
    const char* load;
  } strong[] = {{"1000", "500"}, {"2000", "500"}, {"3000", "500"}};
  for (const Case& c : strong) {
    SCOPED_TRACE(c.sbc);
    Suite s;
    auto& f = open(s);
    f.Text(1).setText(c.sbc);
    f.Text(2).setText(c.load);
    f.Text(5).setText("0.5");
    f.Text(6).setText("0.5");
    s->type(f.Text(7), "415");
    EXPECT_EQ(f.Text(12).text(), "1.1");
    EXPECT_EQ(f.Text(13).text(), "1.1");
    EXPECT_EQ(f.Text(9).text(), "1.1");
    EXPECT_EQ(f.Text(10).text(), "1.1");
    EXPECT_EQ(f.Text(14).text(), "0.15");
  }
  struct Refused {
    int box;
    const char* text;
    const char* message;
  } refused[] = {
      {10, "0.9",
       "The footing (L 2.72321 m, B 0.9 m) does not take its flat top (PL 1 m, PW 1 m): give L "
       "at least PL and B at least PW."},
      {9, "0.6",
       "The footing (L 0.6 m, B 1.83607 m) does not take its flat top (PL 1 m, PW 1 m): give L "
       "at least PL and B at least PW."},
      {13, "0.35",
       "The flat top (PL 1 m, PW 0.35 m) does not take the column (L 0.4 m, W 0.4 m): give PL at "
       "least the column's length and PW at least its width."},
  };
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.box);
    Suite s;
    auto& f = open(s);
    enterWorkedCase(f);
    f.Text(c.box).setText(c.text);
    s->expectMsgBox(c.message);
    s->click(f.Command1);
    EXPECT_EQ(f.Text(26).text(), "");
    EXPECT_EQ(f.store.altCount, 0);
  }
}

// A footing size below 0 (typed, since the proposal now keeps at least the flat top) is named,
// not left to stop the design at the root of a negative number.
TEST(SpreadFooting, AProposedSizeBelowZeroIsNotDesigned) {
  Suite s;
  auto& f = open(s);
  f.Text(1).setText("300");
  f.Text(2).setText("20");
  f.Text(5).setText("0.4");
  f.Text(6).setText("0.4");
  s->type(f.Text(7), "415");
  f.Text(8).setText("20");
  EXPECT_GT(value(f, 10), 0);  // the proposal: at least the flat top
  f.Text(9).setText("-0.568");
  s->expectMsgBox("\"Assumed \"L\" of footing in M\" must be greater than 0.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(26).text(), "");
  EXPECT_EQ(f.store.altCount, 0);
}

TEST(SpreadFooting, LoadsOfAColumnOfTheLastPlaneFrame) {
  Suite s;
  s.drive().makeFolder(R"(C:\KVT)");
  s.drive().write(R"(C:\KVT\TINPUT2.DAT)",
                  "6\r\n1,1,2,4,0,.3,.45\r\n2,2,3,4,0,.3,.45\r\n3,2,7,0,3,.3,.45\r\n"
                  "4,3,8,0,3,.3,.45\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
  s.drive().write(R"(C:\KVT\ELE.DAT)",
                  "1,10,1,2\r\n0,0,0,0\r\n2,10,1,2\r\n0,0,0,0\r\n3,-812.5,40.2,-65.1\r\n"
                  "0,0,0,0\r\n4,-700,10,20\r\n0,0,0,0\r\n0,0,0,0\r\n");
  auto& f = open(s);
  s->click(f.Command5);
  ASSERT_EQ(f.List1.ListCount(), 2);
  EXPECT_EQ(f.List1.List(0), "Footing of col.-3");
  EXPECT_EQ(f.List1.List(1), "Footing of col.-4");
  EXPECT_FALSE(f.Command5.enabled());
  s->select(f.List1, 0);
  EXPECT_EQ(f.Text(1).text(), "150");
  EXPECT_EQ(f.Text(2).text(), "812.5");
  EXPECT_EQ(f.Text(3).text(), "65.1");
  EXPECT_EQ(f.Text(4).text(), "0");
  EXPECT_EQ(f.Text(5).text(), "0.45");
  EXPECT_EQ(f.Text(6).text(), "0.3");
  EXPECT_EQ(f.Text(7).text(), "415");
  EXPECT_EQ(f.Text(8).text(), "20");
  EXPECT_EQ(f.Text(15).text(), "1.5");  // the grade proposed trial sizes
  EXPECT_EQ(f.Text(16).text(), "81.25");
  EXPECT_FALSE(f.List1.visible());
  s->click(f.Command2);
  EXPECT_TRUE(f.Command5.enabled());
}

TEST(SpreadFooting, ThreeDimensionalReportOpensTheViewerWithCodeNine) {
  Suite s;
  auto& f = open(s);
  s.drive().write("C:\\KVT\\APM1.DOC", "");  // the report of the last space analysis
  s->click(f.Command6);
  EXPECT_EQ(outputRequest().outputSelector, 0);
  EXPECT_TRUE(ui::forms().isLoaded("frmMain"));
}

// One stored alternative as the chart and the read-out see it.
void storeAlternative(INDIVIDUALFOOTINGFRM& f, int n) {
  auto& a = f.store;
  a.altCount = n;
  a.altPL[n] = 1.05, a.altPW[n] = 0.9, a.altD[n] = 0.6, a.altL[n] = 2.9, a.altB[n] = 2.3;
  a.altLoadFactor[n] = 1.5, a.altFy[n] = 500, a.altFck[n] = 25;
  a.altConcreteRate[n] = 2500, a.altSteelRate[n] = 45;
  a.altSteelMassL[n] = 120, a.altSteelMassB[n] = 110, a.altConcreteVolume[n] = 3.2;
  a.altFootingWeight[n] = 100, a.altCover[n] = 0.075, a.altEdgeDepth[n] = 0.15;
  a.altAstL[n] = 1200, a.altAstB[n] = 1100;
}

TEST(SpreadFooting, CostChartAndReadOutByPointer) {
  Suite s;
  auto& f = open(s);
  storeAlternative(f, 1);
  storeAlternative(f, 2);
  f.store.altCount = 2;
  f.design.serviceLoad = 1200;
  f.Text(5).setText("0.4");
  f.Text(6).setText("0.4");
  f.Text(2).setText("1200");
  f.Text(1).setText("150");
  s->click(f.Command3);
  EXPECT_EQ(f.chartScale, 1500);
  EXPECT_NEAR(f.Shape(1).height(), 1223.333, 0.001);
  EXPECT_NEAR(f.Shape(1).top(), 8976.667, 0.001);
  EXPECT_EQ(f.Shape(1).left(), 9840);
  EXPECT_TRUE(f.Shape(2).visible());
  EXPECT_FALSE(f.Shape(3).visible());
  EXPECT_EQ(f.Text(45).text(), ".1835000000");
  EXPECT_TRUE(f.Text(46).visible());
  EXPECT_FALSE(f.Text(47).visible());
  EXPECT_FALSE(f.RichTextBox1.visible());
  EXPECT_FALSE(f.Command1.enabled());

  f.userMouseMove(0, 0, 10096, 500);  // between the bars: nothing
  EXPECT_EQ(f.Text(18).text(), "");
  f.userMouseMove(0, 0, 10095, 9900);
  EXPECT_EQ(f.Text(18).text(), "90.0133333333333");
  EXPECT_EQ(f.Text(19).text(), "125.6");
  EXPECT_EQ(f.Text(31).text(), "24");
  EXPECT_EQ(f.Text(36).text(), "22");
  EXPECT_EQ(f.Text(41).text(), "27.318");
  EXPECT_EQ(f.Text(42).text(), "19.8605");
  EXPECT_EQ(f.Text(30).text(), "2.51934112443073");
  EXPECT_EQ(f.Text(7).text(), "500");
  EXPECT_EQ(f.Text(9).text(), "2.9");  // the grade written back proposed nothing
  EXPECT_EQ(f.design.footingDepth, 0.6);

  s->click(f.Command4);
  EXPECT_TRUE(f.RichTextBox1.visible());
  EXPECT_FALSE(f.Shape(1).visible());
  EXPECT_FALSE(f.Command5.enabled());
  f.Text(18).setText("");
  f.userMouseMove(0, 0, 9900, 500);  // the chart is down: no read-out
  EXPECT_EQ(f.Text(18).text(), "");
}

TEST(SpreadFooting, ChartScaleFollowsTheServiceLoad) {
  Suite s;
  auto& f = open(s);
  const std::pair<double, double> cases[] = {
      {0, 1000}, {1000, 1000}, {1000.5, 1500}, {1500, 1500}, {2000, 2000}, {2000.1, 3000}};
  for (auto [p, scale] : cases) {
    f.design.serviceLoad = p;
    s->click(f.Command3);
    EXPECT_EQ(f.chartScale, scale) << p;
  }
}

}  // namespace
}  // namespace kvt::members
