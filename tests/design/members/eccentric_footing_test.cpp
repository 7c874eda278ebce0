// The eccentric footing: the slab and edge beam of the reference runs, and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "app/suite.h"
#include "design/members/eccentric_footing.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::members {
namespace {

using testing::Suite;

ECCENTRICFRM& open(Suite& s) {
  auto& f = s.form<ECCENTRICFRM>("ECCENTRICFRM");
  f.Show();
  return f;
}

void enter(ECCENTRICFRM& f, const char* load) {
  const std::pair<int, const char*> values[] = {{2, load}, {3, "20"},  {4, "10"},  {5, "415"},
                                                {6, "20"}, {8, "0.3"}, {9, "0.3"}, {11, "2"},
                                                {12, "1.5"}};
  for (auto [n, t] : values) f.Text(n).setText(t);
}

double value(ECCENTRICFRM& f, int n) {
  return runtime::Val(f.Text(n).text());
}

bool hasLine(const std::string& report, const std::string& line) {
  return report.find(line + "\r\n") != std::string::npos;
}

TEST(EccentricFooting, OpensWithItsDefaults) {
  Suite s;
  auto& f = open(s);
  EXPECT_EQ(f.caption(), "DESIGN OF ECCENTRIC FOOTING(Such footing are not advisable)");
  EXPECT_EQ(f.Text(7).text(), "0.075");
  EXPECT_EQ(f.Text(10).text(), "1.5");
  EXPECT_EQ(f.Text(2).text(), "");
}

TEST(EccentricFooting, ReferenceRunDesignsSlabAndBeam) {
  Suite s;
  auto& f = open(s);
  enter(f, "200");
  s->click(f.Command1);
  const std::string& r = f.RichTextBox1.text();
  EXPECT_TRUE(hasLine(r, "Assumed width of footing in M =1.5"));
  EXPECT_TRUE(hasLine(r, "Minimum stress below footing in N/MM2 =0.03"));
  EXPECT_TRUE(hasLine(r, "Corner stress below footing in N/MM2 =0.05"));
  EXPECT_EQ(r.find("increase"), std::string::npos);  // no one-way or two-way trial
  EXPECT_TRUE(hasLine(r, "Actual two-way shear stress is < then permissible so depth + eff.cover =375"));
  EXPECT_TRUE(hasLine(r, "Total percent of steel along longer span in MM2 =0.12"));
  EXPECT_EQ(f.Text(14).text(), "375");
  EXPECT_EQ(f.Text(15).text(), "1500");
  EXPECT_EQ(f.Text(16).text(), "675");
  // The edge beam: three deepenings to 675, four-legged stirrups, four side-face bars.
  EXPECT_EQ(f.Text(13).text(), "675");
  EXPECT_TRUE(hasLine(r, "Torsion acting on beam in N-MM =70000000"));
  EXPECT_NE(r.find("Spacing of4-legged 12mm dia stirrups in MM =170.8"), std::string::npos);
  EXPECT_NEAR(value(f, 19), 170.8, 0.05);
  EXPECT_NEAR(value(f, 17), 1853.5, 0.05);
  EXPECT_NEAR(value(f, 18), 556.05, 0.005);
  EXPECT_TRUE(hasLine(r, "Provide 4-10mm dia. bar as side face bar, two on each face "));
}

TEST(EccentricFooting, HeavierLoadMakesOneOneWayTrial) {
  Suite s;
  auto& f = open(s);
  enter(f, "400");
  s->click(f.Command1);
  const std::string& r = f.RichTextBox1.text();
  EXPECT_TRUE(
      hasLine(r, "Actual one-way shear stress is > then permissible so increase steel% =0.25"));
  EXPECT_TRUE(
      hasLine(r, "Actual one-way shear stress is > then permissible so increase depth =400"));
  EXPECT_EQ(f.Text(14).text(), "475");
  EXPECT_EQ(f.Text(15).text(), "2000");
  EXPECT_EQ(f.Text(16).text(), "855");
}

TEST(EccentricFooting, GradeOutsideTheTableAndZeroLoadAreRefused) {
  Suite s;
  auto& f = open(s);
  enter(f, "200");
  s->click(f.Command1);
  f.Text(5).setText("400");
  s->expectMsgBox(
      "The steel grade FY 400 is not in the table of this design, which holds 250, 415 and 500 "
      "N/mm2 only.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(17).text(), "");
  EXPECT_EQ(f.Text(12).text(), "1.5");  // an input stays as typed
  f.Text(5).setText("415");
  f.Text(2).setText("");
  s->expectMsgBox("\"Factored Load in KN\" must not be 0 or empty.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(2).text(), "0");
  EXPECT_EQ(f.RichTextBox1.text(), "");
}

TEST(EccentricFooting, WidthGrowsForALargeEccentricity) {
  Suite s;
  auto& f = open(s);
  enter(f, "200");
  f.Text(3).setText("200");  // ex = 1000 mm, beyond 500 (B - PW) = 600
  s->allowUnscriptedMsgBoxes(true);
  s->click(f.Command1);
  EXPECT_EQ(f.Text(12).text(), "2.3");
  EXPECT_TRUE(hasLine(f.RichTextBox1.text(), "Assumed width of footing in M =2.3"));
}

}  // namespace
}  // namespace kvt::members
