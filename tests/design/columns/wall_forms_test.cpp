// The wall windows: the interaction page's run of the channel section and its shear strength
// box, the in-plane shear window, the braced wall report and the rectangular wall check with
// the engine's parameter file, against the worked numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/engine_launch.h"
#include "design/columns/wall_calcs.h"
#include "design/columns/wall_page.h"
#include "page_fixture.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::enter;
using testing::Suite;
using testing::textLines;

void fill(std::initializer_list<std::pair<ui::TextBox*, const char*>> boxes) {
  for (auto [b, t] : boxes) b->setText(t);
}

// The channel wall's section and cover, and the count of its layers.
void channel(Suite& s, SHWALLANALYSISFRM& f, const char* layers) {
  for (auto [box, text] :
       std::initializer_list<std::pair<ui::TextBox*, const char*>>{{&f.Text1, "1500"},
                                                                   {&f.Text2, "150"},
                                                                   {&f.Text3, "900"},
                                                                   {&f.Text4, "200"},
                                                                   {&f.Text5, "50"},
                                                                   {&f.Text6, layers}})
    enter(s, *box, text);
}

TEST(WallPage, ChannelSectionRunsToItsNegativeRowAndPlotsTheRest) {
  Suite s;
  auto& f = s.form<SHWALLANALYSISFRM>("SHWALLANALYSISFRM");
  f.Show();
  s->expectMsgBox("please select the option");
  enter(s, f.Text1, "1500");
  s->click(f.Option1);
  EXPECT_FALSE(f.Command4.enabled());
  channel(s, f, "5");
  for (auto [d, a] : std::initializer_list<std::pair<const char*, const char*>>{
           {"50", "402"}, {"150", "402"}, {"1125", "1964"}, {"1275", "1964"}, {"1425", "1964"}}) {
    enter(s, f.Text7, d);
    enter(s, f.Text8, a);
  }
  EXPECT_TRUE(f.Text9.hasFocus());
  EXPECT_EQ(textLines(f.RichTextBox1.text())[0], "1)Distance of row1=50Area of steel=402");
  for (auto [box, text] : std::initializer_list<std::pair<ui::TextBox*, const char*>>{
           {&f.Text9, "415"}, {&f.Text10, "25"}, {&f.Text11, "3000"}, {&f.Text12, "1000"}})
    enter(s, *box, text);
  s->click(f.Command1);
  auto rows = textLines(f.RichTextBox1.text());
  ASSERT_EQ(rows.size(), 168u);
  EXPECT_EQ(rows[0], "           15.00        -2253.48         1467.92         -651.40 ");
  EXPECT_EQ(rows.back().substr(0, 16), "         1685.00");
  EXPECT_NEAR(f.balancedDepth, 694.55, 1e-9);
  // 167 rows plotted: 166 blue segments, the black balanced line to the row at 695, two axes.
  const auto& ops = f.displayList();
  ASSERT_EQ(ops.size(), 166u + 3u);
  const ui::DrawOp& balanced = ops[166];
  EXPECT_EQ(balanced.color, ui::RGB(0, 0, 0));
  double pu695 = f.rowPu((695 - 15) / 10 + 1);
  // The axes stay at 9960, 5000 twips a unit: the first row's tension (-2253 kN) lies 715
  // twips below them.
  EXPECT_EQ(ops[167].y1, 9960);
  EXPECT_NEAR(ops[0].y1, 9960 + 2253.48 * 1000 / (25 * 630000.0) * 5000, 0.1);
  EXPECT_NEAR(balanced.y2, 9960 - pu695 * 1000 / (25 * 630000.0) * 5000, 0.01);
  EXPECT_TRUE(f.Shape15.visible());
  EXPECT_NEAR(f.Shape15.top(), 9960 - 3000 * 1000 / (25 * 630000.0) * 5000, 0.01);

  // The concrete's shear strength from Hw and Lw.
  enter(s, f.Text13, "6");
  enter(s, f.Text14, "3");
  EXPECT_EQ(f.Text15.text(), "0.75");
  enter(s, f.Text13, "3");
  enter(s, f.Text14, "6");
  EXPECT_EQ(f.Text15.text(), "2.5");
  // A length of no size is refused, and the Tcw of the length before goes with it.
  s->expectMsgBox("Please give the wall length Lw in M (above 0).");
  enter(s, f.Text14, "0");
  EXPECT_EQ(f.Text15.text(), "");
  enter(s, f.Text14, "6");
  EXPECT_EQ(f.Text15.text(), "2.5");

  // REFRESH clears the drawing, the rows and the layers; stored values stay.
  s->click(f.Command2);
  EXPECT_TRUE(f.displayList().empty());
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_EQ(f.layerIndex, 1);
  EXPECT_EQ(f.sectionDepth, 1500);
}

// The wall page lists the layers its run takes: a layer beyond the count is refused as it is
// typed, the count typed again starts the list afresh, and a run waits for its layers.
TEST(WallPage, TheLayersListedAreTheLayersTaken) {
  Suite s;
  auto& f = s.form<SHWALLANALYSISFRM>("SHWALLANALYSISFRM");
  f.Show();
  s->click(f.Option1);
  channel(s, f, "2");
  for (const char* d : {"50", "1425"}) {
    enter(s, f.Text7, d);
    enter(s, f.Text8, "1964");
  }
  EXPECT_TRUE(f.Text9.hasFocus());
  const std::string count = "\"Number of steel layers\"";
  s->expectMsgBox("Layer 3 is beyond the 2 given in " + count + ": give " + count +
                  " again to list more layers (the list then starts afresh).");
  enter(s, f.Text7, "750");
  EXPECT_EQ(textLines(f.RichTextBox1.text()).size(), 2u);
  enter(s, f.Text6, "3");
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_EQ(f.layerIndex, 1);
  for (auto [box, text] : std::initializer_list<std::pair<ui::TextBox*, const char*>>{
           {&f.Text9, "415"}, {&f.Text10, "25"}, {&f.Text11, "3000"}, {&f.Text12, "1000"}})
    enter(s, *box, text);
  s->expectMsgBox("Layer 1 of the 3 given in " + count +
                  " is not entered yet: please type its distance and area, pressing Enter in "
                  "each, or give " + count + " again.");
  s->click(f.Command1);
  EXPECT_TRUE(f.displayList().empty());
}

TEST(WallPage, RefusesAGradeWithoutACurve) {
  Suite s;
  auto& f = s.form<SHWALLANALYSISFRM>("SHWALLANALYSISFRM");
  f.Show();
  s->click(f.Option5);
  enter(s, f.Text1, "2000");
  enter(s, f.Text9, "250");
  enter(s, f.Text10, "25");
  s->expectMsgBox(
      "Only Fe 415 and Fe 500 have a design stress-strain curve: please give FY as 415 or 500.");
  s->click(f.Command4);
  EXPECT_TRUE(f.displayList().empty());
}

struct ShearCase {
  const char* inputs[7];   // fy, fck, Hw, Lw, t, d, Vu
  const char* results[6];  // Text8 to Text13
};

TEST(InPlaneShear, ResultsCurveAndTheWallThatFailsInShear) {
  Suite s;
  auto& f = s.form<SHEARWALLSHEARFRM>("SHEARWALLSHEARFRM");
  f.Show();
  ui::TextBox* in[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.Text7};
  ui::TextBox* out[] = {&f.Text8, &f.Text9, &f.Text10, &f.Text11, &f.Text12, &f.Text13};
  const ShearCase cases[] = {
      {{"415", "20", "3", "3", "0.2", "8", "1200"},
       {"  3.4000", "   .6708", "  1.7889", "255.198822635829", "  2.5000", "  341.35"}},
      // Nominal steel: Vsw is not computed and its box stays empty.
      {{"415", "20", "3", "3", "0.2", "8", "500"},
       {"  3.4000", "   .6708", "  1.7889", "450", "  1.0417", ""}},
      {{"415", "20", "3", "3", "0.12", "8", "100"}, {nullptr, nullptr, nullptr, "360"}},
      {{"415", "20", "3", "3", "0.15", "8", "100"}, {nullptr, nullptr, nullptr, "450"}},
      {{"415", "25", "6", "3", "0.15", "10", "900"},
       {"  4.2500", "   .7500", "   .7500", nullptr, "  2.5000", "  630.00"}},
  };
  for (const ShearCase& c : cases) {
    for (int i = 0; i < 7; ++i) in[i]->setText(c.inputs[i]);
    s->click(f.Command1);
    for (int i = 0; i < 6; ++i)
      if (c.results[i]) {
        EXPECT_EQ(out[i]->text(), c.results[i]) << c.inputs[6] << " box " << i;
      }
  }
  EXPECT_NEAR(runtime::Val(f.Text11.text()), 216.05, 0.005);
  // The curve: 3799 segments from Tcw 0.6 sqrt(fck) at Hw/Lw 0.
  const auto& ops = f.displayList();
  // Each curve is 3799 segments; a curve drawn again over itself is kept once.
  ASSERT_EQ(ops.size() % 3799, 0u);
  EXPECT_NEAR(ops.back().x2, 3.799 * 2400 + 960, 1e-6);
  EXPECT_NEAR(ops[ops.size() - 3799].y1, 9600 - 0.6 * 5 * 1200, 1e-6);

  // A stress above 0.17 fck fails the wall; no spacing or Vsw is given.
  for (int i = 0; i < 7; ++i)
    in[i]->setText(std::vector<const char*>{"415", "20", "3", "3", "0.2", "8", "2200"}[i]);
  s->expectMsgBox(
      "Tvw 4.5833 N/MM2 is above Tcw-max = 0.17 * Fck = 3.4000 N/MM2: the "
      "wall fails in shear. Please revise T or Lw.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text11.text(), "");
  EXPECT_EQ(f.Text13.text(), "");
  EXPECT_EQ(f.Text12.text(), "  4.5833");
  // The shear's sign is its direction only: -2200 fails as 2200 does.
  f.Text7.setText("-2200");
  s->expectMsgBox(
      "Tvw 4.5833 N/MM2 is above Tcw-max = 0.17 * Fck = 3.4000 N/MM2: the "
      "wall fails in shear. Please revise T or Lw.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text11.text(), "");
}

// Tvw exactly at Tcw leaves the bars no shear: the spacing is the nominal one, as just below and
// just above. M25, Hw 2, Lw 4 (Hw/Lw 0.5): Tcw = 0.2 x 5 x (3 - 0.5) = 2.5 N/mm2; t 0.2, Vu 1600:
// Tvw = 1600000 / (200 x 0.8 x 4000) = 2.5 N/mm2; 1601 leaves Vsw 1 kN, whose spacing 0.87 x
// 415 x 100.53 x 3200 / 1000 = 116 150 mm is held to 450 (3t = 600).
TEST(InPlaneShear, TvwAtTcwTakesTheNominalSpacing) {
  Suite s;
  auto& f = s.form<SHEARWALLSHEARFRM>("SHEARWALLSHEARFRM");
  f.Show();
  ui::TextBox* in[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6};
  const char* given[] = {"415", "25", "2", "4", "0.2", "8"};
  for (int i = 0; i < 6; ++i) in[i]->setText(given[i]);
  const struct {
    const char *vu, *tvw, *vsw;
  } cases[] = {{"1599", "  2.4984", ""}, {"1600", "  2.5000", "     .00"}, {"1601", "  2.5016", "    1.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vu);
    f.Text7.setText(c.vu);
    s->click(f.Command1);
    EXPECT_EQ(f.Text10.text(), "  2.5000");
    EXPECT_EQ(f.Text12.text(), c.tvw);
    EXPECT_EQ(f.Text11.text(), "450");
    EXPECT_EQ(f.Text13.text(), c.vsw);
  }
  s->verifyAllShown();
}

TEST(BracedWall, ReportOfTheWorkedWallAndItsRefusals) {
  Suite s;
  auto& f = s.form<SHEARWALLFRM>("SHEARWALLFRM");
  f.Show();
  s->expectMsgBox("Please select the option");
  s->click(f.Command1);
  s->click(f.Option1);
  fill({{&f.Text1, "4"},
        {&f.Text2, "3"},
        {&f.Text3, "4"},
        {&f.Text4, "200"},
        {&f.Text5, "50"},
        {&f.Text6, "20"},
        {&f.Text7, "300"},
        {&f.Text9, "415"},
        {&f.Text10, "20"}});
  s->click(f.Command1);
  const std::string stars = "*****************************************";
  std::vector<std::string> want = {
      "EFFECTIVE HEIGHT OF WALL IN M =2.25",
      stars,
      "SLENDERNESS RATIO =11.25",
      "WALL IS NOT SLENDER ABOUT MINOR AXIS",
      " ADDITIONAL ECCENTRICITY IN MM DUE TO SLEDERNESS=10.125",
      stars,
      "ECCENTRICITY IN MM =23.8142857142857",
      stars,
      "(0.04*FCK*AREA OF CONCRERET)IN KN =640",
      "ACTUAL VERTICAL LOAD IN KN =280",
      "AS ACTUAL VERTICAL LOAD <(0.04*FCK*AREA OF CONCRERET) WALL CAN BE DESIGNED AS SLAB FOR "
      "LOAD *HP* IF EXIST",
      stars,
      "ACTUAL VERTICAL LOAD ON WALL IN KN/M =70",
      "DESIGN AXIAL STRENGTH OF WALL IN KN/M =907.037142857143",
      stars,
      "ACTUAL SHEAR STRESS N/MM2 =0.46875",
      "MAXIMUM ALLOWABLE SHEAR STRESS N/MM2 =3.4",
      stars,
      "PERMISSIBLE SHEAR STRESS N/MM2 =2.01246117974981",
      "MINIMUM SHEAR STRESS N/MM2(0.15*\\/FCK) =0.670820393249937",
      "MINIMUN SHEAR REINFORCEMENT IS REQUIRED AS PERMISSIBLE SHEAR STRESS > ACTUAL SHEAR STRESS",
      stars,
      "FY IN N/MM2 =415",
      "IF DIA. OF BAR <= 16MM THEN AREA OF VERTICAL REINFORCEMENT IN MM2/M =240",
      "IF DIA. OF BAR > 16MM THEN AREA OF VERTICAL REINFORCEMENT IN MM2/M =300",
      "SPACING SHOULD BE < THEN SMALLER OF (3*T) / 450 MM ",
      "ABOVE SPACING CRITERIA HAS TO BE SATISFIED EVEN IF YOU HAVE TO INCREASE STEEL %",
      "IF T >= 200 MM THEN REINFORCEMENT HAS TO BE PROVIDED ON BOTH FACE",
      stars,
      "FY IN N/MM2 =415",
      "IF DIA. OF BAR <= 16MM THEN AREA OF HORIZONTAL REINFORCEMENT IN MM2/M =400",
      "IF DIA. OF BAR > 16MM THEN AREA OF HORIZONTAL REINFORCEMENT IN MM2/M =500",
      "SPACING SHOULD BE < THEN SMALLER OF (3*T) / 450 MM ",
      "ABOVE SPACING CRITERIA HAS TO BE SATISFIED EVEN IF YOU HAVE TO INCREASE STEEL %",
      "IF T >= 200 MM THEN REINFORCEMENT HAS TO BE PROVIDED ON BOTH FACE",
      stars,
      "PRATICALLY VERTICAL REINFORCEMENT SHOULD BE > 0.25% IN MM2/M =500",
      "PRATICALLY HORIZONTAL REINFORCEMENT SHOULD BE > 0.25% IN MM2/M =500",
      stars,
  };
  EXPECT_EQ(textLines(f.RichTextBox1.text()), want);
  EXPECT_EQ(f.Text8.text(), "0");

  // A second calculation appends: more shear needs a spacing.
  f.Text7.setText("1500");
  s->click(f.Command1);
  auto lines = textLines(f.RichTextBox1.text());
  EXPECT_EQ(lines.size(), 2 * want.size());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "REQUIRED SPACING FOR SHEAR CRITERIA, VERTICAL STEEL OF 8MM DIA IN MM "
                      "=273.766437187668"),
            lines.end());

  // Slender walls, restrained and not.
  struct Slender {
    double edge;
    const char *lw, *hw, *length, *t;
    const char* ratio;
    const char* ea;
  };
  for (Slender c : {Slender{1, "3", "4.5", "3", "150", "15", "13.5"},
                    Slender{2, "8", "4", "8", "150", "26.6666666666667", "42.6666666666667"}}) {
    s->click(f.Command2);
    s->click(c.edge == 1 ? f.Option1 : f.Option2);
    fill({{&f.Text1, c.lw},
          {&f.Text2, c.hw},
          {&f.Text3, c.length},
          {&f.Text4, c.t},
          {&f.Text5, "50"},
          {&f.Text6, "20"},
          {&f.Text7, "100"},
          {&f.Text9, "415"},
          {&f.Text10, "20"}});
    s->click(f.Command1);
    auto r = textLines(f.RichTextBox1.text());
    ASSERT_GT(r.size(), 8u);
    EXPECT_EQ(r[2], std::string("SLENDERNESS RATIO =") + c.ratio);
    EXPECT_EQ(r[3], "WALL IS SLENDER ABOUT MINOR AXIS");
    EXPECT_EQ(r[6], std::string(" ADDITIONAL ECCENTRICITY IN MM DUE SLEDERNESS=") + c.ea);
  }

  // A Length beyond Lw has no effective height.
  f.Text3.setText("9");
  s->expectMsgBox(
      "The Length between transverse walls or columns cannot be more than Lw: give Length = Lw "
      "when nothing braces the wall in between.");
  std::string before = f.RichTextBox1.text();
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(), before);
}

// Puw = 0.3 (T - 1.2 e - 2 ea) fck with ea = Hwe^2 / 2500 T for a wall of any Hwe / T: 2 %
// more height past Hwe / T 12 loses 0.7 % of the strength, not 14 %.
TEST(BracedWall, AStockyWallTakesTheAdditionalEccentricityToo) {
  struct Case {
    const char* hw;
    const char* verdict;
    double ea, strength;
  };
  // Lw 4, T 200, VL 400, VD 100, M25, not restrained: e = 26.67 mm.
  const Case cases[] = {{"2.4", "WALL IS NOT SLENDER ABOUT MINOR AXIS", 11.52, 1087.152},
                        {"2.45", "WALL IS SLENDER ABOUT MINOR AXIS", 12.005, 1079.877}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hw);
    Suite s;
    auto& f = s.form<SHEARWALLFRM>("SHEARWALLFRM");
    f.Show();
    s->click(f.Option2);
    fill({{&f.Text1, "4"},
          {&f.Text2, c.hw},
          {&f.Text3, "4"},
          {&f.Text4, "200"},
          {&f.Text5, "400"},
          {&f.Text6, "100"},
          {&f.Text9, "415"},
          {&f.Text10, "25"}});
    s->click(f.Command1);
    auto r = textLines(f.RichTextBox1.text());
    auto valueAfter = [&r](const std::string& text) {
      for (const std::string& l : r)
        if (l.rfind(text, 0) == 0) return runtime::Val(l.substr(text.size()));
      return -1.0;
    };
    ASSERT_GT(r.size(), 3u);
    EXPECT_EQ(r[3], c.verdict);
    EXPECT_NEAR(std::max(valueAfter(" ADDITIONAL ECCENTRICITY IN MM DUE TO SLEDERNESS="),
                         valueAfter(" ADDITIONAL ECCENTRICITY IN MM DUE SLEDERNESS=")),
                c.ea, 1e-9);
    EXPECT_NEAR(valueAfter("DESIGN AXIAL STRENGTH OF WALL IN KN/M ="), c.strength, 0.0005);
  }
}

// A wall of 3000 x 200 mm in M25 and Fe 415 with 0.25 % steel, under 1500 kN, 2000 kN m and
// 600 kN of shear.
void fillWall(RECTSHWALLFRM& f) {
  fill({{&f.Text1, "25"},
        {&f.Text2, "415"},
        {&f.Text3, "0.0025"},
        {&f.Text4, "3000"},
        {&f.Text5, "200"},
        {&f.Text6, "1500"},
        {&f.Text7, "2000"},
        {&f.Text13, "600"}});
}

RECTSHWALLFRM& wallFilled(Suite& s) {
  s.drive().makeFolder(R"(C:\KVT)");
  auto& f = s.form<RECTSHWALLFRM>("RECTSHWALLFRM");
  f.Show();
  fillWall(f);
  return f;
}

TEST(RectangularWall, FinishShowsTheCheckAndWritesTheEngineFile) {
  Suite s;
  auto& f = wallFilled(s);
  s->click(f.Command2);
  EXPECT_EQ(f.Text8.text(), "600000");
  EXPECT_EQ(f.Text9.text(), "450000000000");
  EXPECT_EQ(f.Text10.text(), "1500");
  EXPECT_EQ(f.Text11.text(), "9.16666666666667");
  EXPECT_EQ(f.Text12.text(), "-4.16666666666667");
  EXPECT_EQ(f.Text14.text(), "1.25");
  EXPECT_EQ(f.Text15.text(), "0.364750675666652");
  EXPECT_EQ(f.Text16.text(), "3.15");
  EXPECT_EQ(f.Text17.text(), "424.919675680007");
  EXPECT_EQ(f.Text18.text(), "1.3");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\shw.cvl)"), "25,415,0.0025,200,3000\r\n");

  f.Text13.setText("100");
  s->click(f.Command2);
  EXPECT_EQ(f.Text17.text(), "87.5401621599965");
  f.Text1.setText("20");
  f.Text3.setText("0.01");
  s->click(f.Command2);
  EXPECT_EQ(f.Text15.text().substr(0, 14), "0.622546260556");

  // A shear stress above 0.63 sqrt(fck) fails the wall: no Vus, and the file stays as it was.
  fill({{&f.Text1, "25"}, {&f.Text3, "0.0025"}, {&f.Text4, "1000"}, {&f.Text13, "900"}});
  s->expectMsgBox(
      "The shear stress Tv 5.625 N/mm2 is above the maximum allowable 3.150 N/mm2: the wall fails "
      "in shear. Please revise T or L.");
  s->click(f.Command2);
  EXPECT_EQ(f.Text17.text(), "");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\shw.cvl)"), "20,415,0.01,200,3000\r\n");

  // The output button closes the window; after a refused FINISH it asks first.
  s->expectMsgBox(kNotSavedQuestion).answer(ui::vbYes);
  s->click(f.Command3);
  EXPECT_FALSE(f.loaded());
}

// REFRESH over values typed and not finished asks first, as the close does: Cancel (the default)
// keeps every box, OK empties them; values as FINISH saved them are emptied unasked.
TEST(RectangularWall, RefreshAsksBeforeItEmptiesValuesNotFinished) {
  Suite s;
  auto& f = wallFilled(s);
  const std::string refresh =
      "The values typed in this form were not saved: only Finish saves them. Refreshing the page "
      "empties them.\r\n\r\nOK: empty it all the same.\r\nCancel: go back to the form.";
  s->expectMsgBox(refresh).answerDefault();
  s->click(f.Command1);
  s->verifyAllShown();
  EXPECT_EQ(f.Text4.text(), "3000");
  EXPECT_EQ(f.Text13.text(), "600");
  s->expectMsgBox(refresh).answer(ui::vbOK);
  s->click(f.Command1);
  s->verifyAllShown();
  EXPECT_EQ(f.Text4.text(), "");

  fillWall(f);
  s->click(f.Command2);  // FINISH: Vus 424.92 kN, saved in shw.cvl
  ASSERT_EQ(f.Text17.text(), "424.919675680007");
  s->click(f.Command1);
  s->verifyAllShown();
  EXPECT_EQ(f.Text17.text(), "");
}

// The page asks for the values to be stored with the Tab key: the steel ratio is checked as the
// focus leaves its box, by whatever key or click, against the least ratio the page's own note
// gives (0.0025); a ratio that serves lets the focus go on. FINISH, clicked from the box, tells
// it once.
TEST(RectangularWall, TheSteelRatioIsCheckedAsTheFocusLeavesItsBox) {
  const std::string below =
      "\"Ratio of steel area (As) / area of cross section (Ag)\" 0.0015 is outside what the design "
      "takes: please write a number from 0.0025, the least ratio of steel of a shear wall, to "
      "0.06 (a fraction of the section: 0.0025 for 0.25 %).";
  struct Case {
    const char* ratio;
    const char* how;  // "tab", "click" (into the next box) or "finish"
    std::string message;  // empty: taken
  };
  const Case cases[] = {
      {"0.0015", "tab", below},
      {"0.0015", "click", below},
      {"0.0015", "finish", below},
      {"0.25", "tab",
       "\"Ratio of steel area (As) / area of cross section (Ag)\" 0.25 is outside what the design "
       "takes: please write a number from 0.0025, the least ratio of steel of a shear wall, to "
       "0.06 (a fraction of the section: 0.0025 for 0.25 %)."},
      {"0.0025", "tab", ""},
      {"0.003", "click", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ratio) + " by " + c.how);
    Suite s;
    s.drive().makeFolder(R"(C:\KVT)");
    auto& f = s.form<RECTSHWALLFRM>("RECTSHWALLFRM");
    f.Show();
    fill({{&f.Text1, "25"}, {&f.Text2, "415"}, {&f.Text4, "3000"}, {&f.Text5, "200"},
          {&f.Text6, "1500"}, {&f.Text7, "2000"}, {&f.Text13, "600"}});
    f.Text3.setFocus();
    f.Text3.setText(c.ratio);
    if (!c.message.empty()) s->expectMsgBox(c.message);
    const std::string how = c.how;
    if (how == "tab") s->pressKey(f.Text3, ui::vbKeyTab);
    if (how == "click") s->click(f.Text4);
    if (how == "finish") s->click(f.Command2);
    s->verifyAllShown();
    EXPECT_EQ(f.Text3.hasFocus(), !c.message.empty());
    EXPECT_EQ(s.drive().exists(R"(C:\KVT\shw.cvl)"), how == "finish" && c.message.empty());
  }
}

}  // namespace
}  // namespace kvt
