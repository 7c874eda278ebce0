// Whole reports of the report-writing calculators for their worked examples, line for line:
// the fixed texts with their spellings, the order and repetition of the rows, and the values in
// their general text of up to 15 significant digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/suite.h"
#include "design/members/eccentric_footing.h"
#include "design/members/retaining_wall.h"
#include "design/members/serviceability.h"
#include "design/members/spread_footing.h"
#include "design/members/strap_footing.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;

std::string report(const std::vector<std::string>& lines) {
  std::string r;
  for (const std::string& l : lines) r += l + "\r\n";
  return r;
}

TEST(WholeReports, SpreadFooting) {
  Suite s;
  auto& f = s.form<INDIVIDUALFOOTINGFRM>("INDIVIDUALFOOTINGFRM");
  f.Show();
  const std::pair<int, const char*> values[] = {
      {2, "1000"},     {5, "0.4"},   {6, "0.4"}, {7, "415"}, {8, "20"},        {9, "2.72321"},
      {10, "1.83607"}, {11, "0.15"}, {12, "1"},  {13, "1"},  {14, "0.428689"}, {15, "1.5"},
      {16, "100"},     {17, "0.075"}, {43, "2500"}, {44, "45"}};
  for (auto [n, t] : values) f.Text(n).setText(t);
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(), report({
      "Bearing stress =9.375 is less then permissible stress =18",
      "Check for assumed depth in fluxure along longer span",
      "Assumed depth is ok in fluxure D =0.428689",
      "Assumed percent of steel =0.500034427461746",
      "Check for assumed depth in fluxure along shorter span",
      "Assumed depth is ok in fluxure D =0.428689",
      "Assumed percent of steel =0.2",
      "--------------------------------------",
      "Check for one-way shear @ longer span",
      "Actual one-way shear stress is > then permissible so increase steel% =0.550034427461746",
      "Actual one-way shear stress is > then permissible so increase depth =0.453689",
      "Actual one-way shear stress is > then permissible so increase steel% =0.600034427461746",
      "Actual one-way shear stress is > then permissible so increase depth =0.478689",
      "Actual one-way shear stress is > then permissible so increase steel% =0.650034427461746",
      "Actual one-way shear stress is > then permissible so increase depth =0.503689",
      "Actual one-way shear stress is > then permissible so increase steel% =0.700034427461746",
      "Actual one-way shear stress is > then permissible so increase depth =0.528689",
      "Actual one-way shear stress is > then permissible so increase steel% =0.750034427461746",
      "Actual one-way shear stress is > then permissible so increase depth =0.553689",
      "Actual one-way shear stress is < then permissible so depth =0.553689",
      "--------------------------------------",
      "Check for one-way shear @ shorter span",
      "Actual one-way shear stress is < then permissible so depth =0.553689",
      "--------------------------------------",
      "Check for two-way shear",
      "Actual two-way shear stress is < then permissible so depth =0.553689",
      "--------------------------------------",
      "Check for soil pressure under the footing (service load P + weight of footing W, with "
      "the moments)",
      "Max. soil pressure = (P + W)/(L x B) + 6 Mz/(B x L^2) + 6 Mx/(L x B^2) = "
      "219.999815873354 KN/M2",
      "S.B.C is not given (0): the soil pressure is not checked; write the S.B.C in KN/M2 and "
      "calculate again",
  }));
}

TEST(WholeReports, EccentricFootingAndItsBeam) {
  Suite s;
  auto& f = s.form<ECCENTRICFRM>("ECCENTRICFRM");
  f.Show();
  const std::pair<int, const char*> values[] = {{2, "200"}, {3, "20"}, {4, "10"},
                                                {5, "415"}, {6, "20"}, {8, "0.3"},
                                                {9, "0.3"}, {11, "2"}, {12, "1.5"}};
  for (auto [n, t] : values) f.Text(n).setText(t);
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(), report({
      "Lot of assumption are made in this program which may differ from user to user.All the stress/moments/loads/torsion taken in account are written below.",
      "Assumed length of footing in M =2",
      "Assumed width of footing in M =1.5",
      "Maximum stress below footing in N/MM2 =0.103333333333333",
      "Minimum stress below footing in N/MM2 =0.03",
      "Corner stress below footing in N/MM2 =0.05",
      "Stress @ column face in N/MM2 =0.0926666666666666",
      "Soil pressure at service load = max. stress x 1000 / load factor 1.5 = 68.8888888888889 "
      "KN/M2 (the footing's own weight is not in the load given)",
      "S.B.C is not given (0): the soil pressure is not checked; write the S.B.C in KN/M2 and "
      "calculate again",
      "Bending moment @ column face in N-MM =92479918.08",
      "--------------------------------------",
      "Check for one-way shear @ longer span",
      "Actual one-way shear stress is < then permissible so depth =300",
      "--------------------------------------",
      "Check for two-way shear",
      "Actual two-way shear stress is < then permissible so depth + eff.cover =375",
      "Total Bottom steel required along shorter span in MM2 =1500",
      "Total percent of steel along longer span in MM2 =0.12",
      "Total Bottom steel required @ longer span in MM2 =675",
      "-----------------------",
      "Check for shear in beam",
      "Shear force @ column face in N =87833.3333333333",
      "Torsion acting on beam in N-MM =70000000",
      "Total Shear force on beam in N =461166.666666667",
      "Depth of beam in MM =675",
      "Percentage of Tensile steel in beam =1.02972288376648",
      "Spacing of4-legged 12mm dia stirrups in MM =170.800106018334",
      "-------------------------",
      "Check for fluxure in beam",
      "Bending moment @ column face in N-MM =47329166.6666667",
      "Torsion acting on beam in N-MM =70000000",
      "Total Bending moment @ column face in N-MM =150270343.137255",
      "Total area of bottom steel in MM2 =1853.50119077966",
      "Total area of top steel in MM2 =556.050357233897",
      "Provide 4-10mm dia. bar as side face bar, two on each face ",
  }));
}

TEST(WholeReports, RetainingWall) {
  Suite s;
  auto& f = s.form<RTWALLTUTORIALFRM>("RTWALLTUTORIALFRM");
  f.Show();
  const char* data[] = {"415", "20", "18", "150", "4", "0.33", "0.33", "10"};
  for (int n = 1; n <= 8; ++n) f.Text(n).setText(data[n - 1]);
  s->type(f.Text(9), "18");
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(), report({
      "*****************************************",
      "CHECK FOR STABILITY AGAINST OVERTURNING",
      "ACTIVE FORCE DUE TO SURCHARGE IN KN (PA1)=13.2",
      "ACTIVE FORCE DUE TO SOIL IN KN (PA2)=47.52",
      "RESULTANT ACTIVE FORCE IN KN (PA)=60.72",
      "DISTANCE OF RESULTANT ACTIVE FORCE FROM BOTTOM IN M (Y)=1.47826086946087",
      "OVERTURNING MOMENT IN KN-M (MO)=89.759999993664",
      "WEIGHT OF SOIL W1 KN=75.0244997501685",
      "WEIGHT OF SURCHARGE W2 KN=11.4646240449524",
      "WEIGHT OF STEM W3 KN=33.1239506172839",
      "WEIGHT OF FOOTING W4 KN=20.6490602688423",
      "RESISTING MOMENT IN KN-M (MR)=200.895876591169",
      "FACTOR OF SAFETY(SF) IN OVERTURNING =2.01433031355632",
      "*****************************************",
      "CALCULATION OF SOIL PRESSURE AT FOOTING BASE",
      "RESULTANT FORCE IS @ DISTANCE IN M FROM CENTER OF FOOTING =0.340836024374893",
      "MAXIMUM SOIL PRESSURE UNDER FOOTING KN/M2 =117.733075340906",
      "MINIMUM SOIL PRESSURE UNDER FOOTING KN/M2 =6.04436315984602",
      "Max. soil pressure 117.733075340906 <= S.B.C 150 KN/M2: PASS",
      "*****************************************",
      "SAFETY FACTOR AGAINST SLIDING (0.9*W/PA)=1.14344131533625",
      "PROVIDE A SHEAR KEY AS SLIDING SAFETY FACTOR < 1.4",
      "*****************************************",
      "DESIGN OF TOE SLAB",
      "% OF MAIN STEEL FOR TOE SLAB =0.150111176028053",
      "PERMISSIBLE SHEAR IN N/MM2=0.287603451492996",
      "ACTUAL SHEAR IN N/MM2=0.253258905582117",
      "MOMENT ACTING ON TOE KN-M =41.0015729152915",
      "STEEL IN MM2 @ BOTTOM OF TOE PER 1M=419.477341900615",
      "*****************************************",
      "DESIGN OF HEAL SLAB",
      "% OF MAIN STEEL FOR HEAL SLAB =0.220249279671149",
      "PERMISSIBLE SHEAR IN N/MM2=0.340167317287192",
      "ACTUAL SHEAR IN N/MM2=0.236942393132713",
      "MOMENT ACTING ON HEAL KN-M =59.2555067148976",
      "STEEL IN MM2 @ TOP OF HEAL PER 1M=615.474375969931",
      "*****************************************",
      "DESIGN OF VERTICAL STEM",
      "% OF MAIN STEEL FOR STEM SLAB =0.334180262636169",
      "PERMISSIBLE SHEAR IN N/MM2=0.405997498213029",
      "ACTUAL SHEAR IN N/MM2=0.252521973722628",
      "MOMENT ACTING ON STEM KN-M =104.070094767161",
      "STEEL IN MM2 @ BACK FACE PER 1M=1017.39324402567",
      "*****************************************",
      "DISTRIBUTION STEEL IN MM2 FOR TOE/HEAL PER 1M=437.333333333333",
      "DISTRIBUTION STEEL IN MM2 FOR STEM PER 1M=437.333333333333",
  }));
}

TEST(WholeReports, StrapFootingSlabAndBeam) {
  Suite s;
  auto& f = s.form<STRAPFOOTFRM>("STRAPFOOTFRM");
  f.Show();
  const char* data[] = {"800", "0",   "1200", "0",   "200", "415",
                        "20",  "400", "400",  "400", "400", "0.2"};
  for (int n = 1; n <= 12; ++n) f.Text(n).setText(data[n - 1]);
  s->type(f.Text(13), "5");
  // The sizes of the proposal that centres the two footings on the resultant (the proposal now
  // lengthens footing 1 first, to 2.2 m at a breadth of 2.569).
  const std::pair<int, const char*> sizes[] = {{14, "1.28452325786651"},
                                               {15, "2.47149873111418"},
                                               {16, "2.71904651573303"},
                                               {17, "2.56904651573303"},
                                               {18, "2.71904651573303"}};
  for (auto [n, t] : sizes) f.Text(n).setText(t);
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(), report({
      "Footing 1 carries F1 in KN (factored, from statics of the sizes) =1513.52690666673",
      "Footing 2 carries F2 in KN (factored, from statics of the sizes) =1486.47309333327",
      "The centroid of the two footings lies 0.056 m from the resultant of the loads: each footing takes the pressure statics gives it",
      "The upward soil pressure below footing 1, Q1 in KN/m2=172.037856709476",
      "The upward soil pressure below footing 2, Q2 in KN/m2=163.754688523261",
      "The upward soil pressure below the footing, Q in KN/m2=172.037856709476",
      "The uniform upward soil pressure below the footing, Q in KN/m2< sbc , so ok",
      "The net factored upward soil pressure below footing 1, Qn1 in KN/m2=225.223195959586",
      "The net factored upward soil pressure below footing 2, Qn2 in KN/m2=212.798443680263",
      "The net factored uniform upward soil pressure below the footing, Q in KN/m2=225.223195959586",
      "Assumed % of tensile steel =0.25",
      "From one way shear criterion required D =502.000118678558",
      "Design moment @ face of beam for slab design, M in KN-m/1m width =138.629591006095",
      "*****check for minimum depth required for slab footing*****",
      "Required overall depth D =298.469491149951",
      "As required D < provided D, section is singly under reinforced section, so ok ",
      "*****calculation of tensile steel for slab part of footing*****",
      "As required %Pt < assumed %Pt for one way shear criterion, provide ptslab =0.25",
      "main steel required in slab of footing, Ast in mm2/1m width =1067.5002966964",
      "distribution steel required in slab of footing, Ast-minimum in mm2/1m width =602.40014241427",
  }));
  EXPECT_EQ(f.RichTextBox2.text(), report({
      "*****cantilever X does not exist*****",
      "",
      "Design moment for cantilever Z in KN-m =340.277183148357",
      "Tensile reinforcement area required for cantilever Z in mm2 =1144.43954704648",
      "% of Tensile reinforcement required for cantilever Z =0.262767925415358",
      "shear force at the face of column for cantilever Z in KN =627.514773298187",
      "permissible shear stress of concrete Tc in N/mm2 =0.366909567896304",
      "Nominal shear stress Tv = V/(b d) = 1.441 N/mm2 <= Tc,max = 2.8 N/mm2 of M20 (IS 456 40.2.3): PASS",
      "*****c/c spacing of 2-legged 10mm dia. stirrups in cantilever Z in mm =105.569231321467",
      "*****c/c spacing of 2-legged 12mm dia. stirrups in cantilever Z in mm =151.965899864023",
      "",
      "Design of beam between C1 and C2 ",
      "Reaction at c.g of column C1 in KN = 1077.52153075277",
      "Reaction at c.g of column C2 in KN = 1056.76345333337",
      "Distance where shear force is zero in m from c.g of C1 =  1.759",
      "Maximum moment in beam in KN-m =  935.716764152016",
      "Required overall depth of beam in mm =921.064872348829",
      "Tensile reinforcement area required for beam in mm2 =3589.22522936256",
      "% of Tensile reinforcement required for beam =0.824100556295929",
      "Maximum shear force at the face of column for beam in KN =1077.52153075277",
      "permissible shear stress of concrete Tc in N/mm2 =0.366909567896304",
      "Nominal shear stress Tv = V/(b d) = 2.474 N/mm2 <= Tc,max = 2.8 N/mm2 of M20 (IS 456 40.2.3): PASS",
      "*****c/c spacing of 2-legged 10mm dia. stirrups in beam at both support ends in mm =53.8030706965327",
      "*****c/c spacing of 2-legged 12mm dia. stirrups in beam at both support ends in mm =77.4490062255822",
      "*****provide 2-legged stirrups (minimum shear reinforcement) in beam at midspan*****",
  }));
}

TEST(WholeReports, EffectiveMomentOfInertia) {
  Suite s;
  auto& f = s.form<EFFECTIVEIFRM>("EFFECTIVEIFRM");
  f.Show();
  s->click(f.Option1);
  const std::pair<int, const char*> values[] = {{1, "500"},  {2, "300"},  {3, "50"},
                                                {4, "50"},   {12, "25"},  {13, "100"},
                                                {14, "1500"}, {15, "0"}};
  for (auto [n, t] : values) f.Text(n).setText(t);
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(), report({
      "CALCULATION OF I-EFFECTIVE FOR A RECTANGULAR SECTION",
      "DIST. OF C.G FROM TOP IN MM = 250",
      "MI OF THE GROSS SECTION IN MM4 = 3125000000",
      "DIST. OF C.G FROM BOTTOM IN MM = 250",
      "(M = ES/EC) = 8",
      "(FCR = 0.7*sqr(FCK) IN N/MM2 = 3.5",
      "MCR = ((FCR * I) / YT) IN N-MM = 43750000",
      "EFFECTIVE DEPTH = (D - D1) IN MM = 450",
      "(WEB WIDTH/FLANGE WIDTH) IN MM = 1",
      "DISTANCE OF N.A FROM TOP IN MM = 153.907194296653",
      "MI OF CRACKED SECTION ICR IN MM4 = 1416617898.88917",
      "LEVER ARM Z IN MM = 398.697601901116",
      "I-EFFECTIVE IN MM4 = 1499145116.19652",
      "NOTE:- ICR <= I-EFFECTIVE < Igross",
      "NOTE:- IF MOMENT < MCR THEN UNCRACKED SECTION",
  }));
}

}  // namespace
}  // namespace kvt::members
