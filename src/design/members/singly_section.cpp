#include "design/members/singly_section.h"

#include <string>

#include "app/file_function.h"
#include "design/core/flexure_tables.h"
#include "design/members/doubly_beams.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"

namespace kvt::members {

using runtime::divide;

namespace {

constexpr ui::Color kSketch = ui::RGB(0, 0, 128);
constexpr ui::Color kAxis = ui::RGB(0, 128, 0);
constexpr ui::Color kStrain = ui::RGB(0, 0, 255);
constexpr ui::Color kText = ui::RGB(128, 0, 0);
constexpr ui::Color kCurve = ui::RGB(255, 0, 0);
constexpr double kBoxW = 1215, kBoxH = 285;

}  // namespace

SINGLYFRM::SINGLYFRM()
    : DesignForm("SINGLYFRM",
                 "ANALYSIS OF SINGLY REINFORCED  SECTION / DOUBLY REINFORCED RECTANGULAR SECTION",
                 15240, 10440),
      Option1(*this, "Option1", {7560, 120, 2415, 255}, "Singly reinforced section"),
      Option2(*this, "Option2", {7560, 5400, 3015, 255}, "Balance doubly reinforced section"),
      Option3(*this, "Option3", {10080, 120, 1575, 255}, "Change option"),
      Option4(*this, "Option4", {11760, 120, 1575, 255}, "Under reinforced"),
      Option5(*this, "Option5", {13440, 120, 1695, 255}, "Over reinforced"),
      Option6(*this, "Option6", {11760, 420, 1575, 255}, "Balance"),
      Command3(*this, "Command3", {11760, 9840, 1575, 435}, "CALCULATE"),
      Command4(*this, "Command4", {13440, 9840, 1575, 435}, "REFRESH"),
      Line19(*this, "Line19", 240, 1440, 7200, 1440),
      Line56(*this, "Line56", 240, 1920, 7200, 1920),
      Line21(*this, "Line21", 3120, 2400, 3840, 2400),
      Line17(*this, "Line17"),
      Line20(*this, "Line20"),
      Line27(*this, "Line27"),
      Line28(*this, "Line28"),
      Line29(*this, "Line29"),
      Label2(*this, "Label2", {5520, 1065, 1215, 255}, "Actual N.A"),
      Label1(*this, "Label1"),
      Label10(*this, "Label10") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  // ---- the singly reinforced sketch (upper left): section, strains, stress block, forces ----
  rect(600, 480, 1200, 2160, kSketch);
  for (double x : {720.0, 1080.0, 1440.0}) {
    ui::Shape& bar = rect(x, 2340, 120, 120, kSketch, 3);
    bar.setFillStyle(0);
    bar.setFillColor(kSketch);
  }
  line(360, 480, 360, 2400, kText);
  word(120, 1320, " d", kText);
  line(600, 2760, 1800, 2760, kText);
  word(1020, 2820, " B", kText);
  word(1860, 2400, " d'", kText);
  line(3120, 360, 3120, 2520, kStrain);  // zero-strain line
  Line21.setBorderColor(kStrain);
  Line17.add(0, 3120, 480, 2400, 480).setBorderColor(kStrain);
  Line20.add(0, 2400, 480, 3840, 2400).setBorderColor(kStrain);
  word(2280, 240, " Ec", kStrain);
  word(3900, 2280, " Es", kStrain);
  line(4080, 360, 4080, 2520, kText);  // base line of the stress block
  arrow(4080, 2400, 5160, 2400, kText);
  Label10.add(0, ui::Place{5220, 2280, 255, 255}, "T").setBackStyle(0);
  Line27.add(0, 4200, 720, 5160, 720).setBorderColor(kText);
  Line28.add(0, 4200, 720, 4320, 840).setBorderColor(kText);
  Line29.add(0, 4200, 720, 4320, 600).setBorderColor(kText);
  Label10.add(1, ui::Place{5220, 720, 255, 255}, "C").setBackStyle(0);
  Line19.setBorderColor(kAxis);
  Line56.setBorderColor(kAxis);
  Line56.setBorderStyle(2);
  Label2.setForeColor(kAxis);
  Label2.setBackStyle(0);
  ui::Label& balance = Label1.add(0, ui::Place{5520, 2040, 1215, 255}, "Balance N.A");
  balance.setForeColor(kAxis);
  balance.setBackStyle(0);

  // ---- case 1 boxes and formulas (upper right) ---------------------------------------------
  struct Row {
    int n;
    const char* caption;
  };
  auto box = [&](int n, double left, double top) {
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{left, top, kBoxW, kBoxH});
  };
  const Row case1[] = {{1, "Eff. Depth in MM"},
                       {2, "Width B in MM"},
                       {3, "PT = (100*Ast) / (B *d)"},
                       {4, "FY in N/MM2"},
                       {5, "FCK in N/MM2"}};
  double top = 720;
  for (const Row& r : case1) {
    text(7560, top, 2520, r.caption);
    box(r.n, 10200, top);
    top += 360;
  }
  text(7560, 2640, 2520, "Strain on concrete face ");
  box(6, 10200, 2640);
  text(11640, 720, 1920, "Ultimate Moment of resistance->");
  text(11640, 1200, 1920, "Mur of the section KN-M");
  box(14, 13680, 1200);
  word(11640, 1680, "Est = 200000 N/MM2", kText);
  text(11640, 1980, 3480,
       "When Xu > Xu-Bal then section is over reinforced so revise.", kText);
  text(120, 3000, 7200,
       "Lever arm is distance between C and T              Mur = (0.87 * Fy * Ast * Lever arm)  "
       "or  (0.362 * Fck * Xu * B * Lever arm)",
       kText);
  text(120, 3480, 7200,
       "For Tensile failure strain in steel  Es >= 0.002 + ( 0.87 Fy / Est)  for under "
       "reinforced section (i.e Xu < Xu-Bal)",
       kText);
  text(120, 3960, 7200,
       "Note :- For high strength deformed bars in slab minimum % of tensile steel = 0.0012 * "
       "1000 * d",
       kText);
  text(120, 4380, 7200,
       "Note :- For high strength deformed bars in beam minimum area of tensile steel = ( 0.85 "
       "* B *d ) / Fy",
       kText);

  // ---- the formulas of both cases around Text20 to Text22 ------------------------------------
  text(7560, 3060, 7560, "Calculation of Balance N.A distance from compression face in MM",
       kText, true);
  word(7560, 3420, "Xu - Bal =", kText);
  word(8760, 3300, "0.0035", kText);
  line(8640, 3540, 11040, 3540, kText);
  word(8760, 3580, "0.0055 + (( 0.87 * Fy) / 200000)", kText);
  word(11100, 3420, " * d", kText);
  word(11640, 3420, " =", kText);
  box(20, 12000, 3420);
  text(7560, 3960, 7560,
       "For equllibrium C = T i.e (0.362 * Fck * Xu * B) = (0.87 * Fy * Ast)", kText);
  word(7560, 4440, "Xu  =", kText);
  word(8640, 4320, "( 0.87 * Fy * Ast )", kText);
  line(8520, 4560, 10560, 4560, kText);
  word(8640, 4600, "( 0.362 * Fck * B )", kText);
  word(11640, 4440, " =", kText);
  box(21, 12000, 4440);
  word(7560, 4980, "0.447 * Fck  =", kText);
  box(22, 12000, 4980);

  // ---- case 2 (lower half): boxes, fixed sketch and formulas ---------------------------------
  const Row case2[] = {{7, "Eff. Depth in MM"},
                       {8, "Width B in MM"},
                       {9, "FY in N/MM2"},
                       {10, "FCK in N/MM2"},
                       {11, "Design Moment KN-M"},
                       {12, "Eff. cover d' in MM"},
                       {13, "Eff. cover d'' in MM"}};
  top = 5760;
  for (const Row& r : case2) {
    text(7560, top, 2520, r.caption);
    box(r.n, 10200, top);
    top += 360;
  }
  const Row results2[] = {{15, "Mu-Limit in KN-M"},
                          {16, "PT-Limit in %"},
                          {17, "Total tensile steel Ast in MM2"},
                          {18, "Stress in Asc in N/MM2"},
                          {19, "Total compressive steel Asc in MM2"}};
  top = 5760;
  for (const Row& r : results2) {
    text(11640, top, 2040, r.caption);
    box(r.n, 13800, top);
    top += 480;
  }
  rect(600, 5400, 1200, 2160, kSketch);
  line(360, 5400, 360, 5640, kText);
  word(120, 5400, "d''", kText);
  word(1860, 7320, " d'", kText);
  word(1020, 7620, " B", kText);
  dotted(240, 6240, 4800, 6240, kAxis);
  word(4860, 6120, "Balance N.A", kAxis);
  word(2040, 5760, "Xu", kAxis);
  word(2040, 5520, "  Asc", kSketch);
  word(2040, 7200, "  Ast", kSketch);
  line(3120, 5400, 3120, 7560, kStrain);
  line(3120, 5400, 2640, 5400, kStrain);
  line(2640, 5400, 3840, 7560, kStrain);
  word(2160, 5160, " Ec = 0.0035", kStrain);
  word(3240, 7620, "Es >= 0.002 + ( 0.87 Fy / Est)", kStrain);
  line(4080, 5400, 4080, 7560, kText);
  line(4080, 5400, 4560, 5400, kText);
  line(4560, 5400, 4560, 6000, kText);
  line(4560, 6000, 4080, 6240, kText);
  word(4620, 5280, "0.447 Fck", kText);
  word(4620, 5760, "0.416 Xu", kText);
  word(5400, 5520, "Cc", kText);
  word(5400, 5880, "C", kText);
  word(5400, 7320, "T + Tt", kText);
  word(5640, 6480, " d - 0.416 Xu", kText);
  word(5640, 6780, "( D - d' - d'' )", kText);
  const char* formulas[] = {
      "Mu-Limit = ( 0.87 * Fy * Ast * ( d - ( 0.416 * Xu-Bal))) in KN-M",
      "Pt-limit =( Ast-limit*100)/(B*d)  where  Ast-limit=(0.362*Fck* Xu-Bal * B ) / ( 0.87 * FY "
      ")",
      "Mt = ( Design moment - Mu-limit )  ",
      "Tt = (Mt / ( D - d' - d'') and Cc = Tt",
      "Ast1 = Tt / ( 0.87 * Fy )",
      "Asc =  Cc / ( Fy  - ( 0.447 * Fck )) ",
      "Ast = Ast-limit + Ast1"};
  top = 8040;
  for (const char* f : formulas) {
    text(120, top, 7200, f, kText);
    top += 300;
  }
  word(7560, 9960, "Use Tab key to enter the data in text-box", kText, true);

  for (int n : {1, 2, 3, 4, 5}) text_[n]->setTabIndex(n - 1);
  for (int n : {7, 8, 9, 10, 11, 12, 13}) text_[n]->setTabIndex(n - 2);
  Command3.setTabIndex(12);
  singlyResults_.setBoxes({text_[6].get(), text_[14].get(), text_[20].get(), text_[21].get(),
                           text_[22].get()});
  doublyResults_.setBoxes({text_[15].get(), text_[16].get(), text_[17].get(), text_[18].get(),
                           text_[19].get(), text_[20].get(), text_[21].get(), text_[22].get()});

  Option1.Click = [this] {
    sectionCase = 1;
    Text(1).setFocus();
  };
  Option2.Click = [this] {
    sectionCase = 2;
    Text(7).setFocus();
  };
  Option3.Click = [this] {
    sectionCase = 0;
    Text(1).setFocus();
  };
  Option4.Click = [] {
    ui::MsgBox(
        "An under-reinforced section is one in which the area of tensile steel reaches the "
        "ultimate limit strain before the ultimate compressive strain is reached in extreme "
        "fiber of concrete. After once the steel reaches it's yield ponit the strain in concrete "
        "reaches it's ultimate limit strian and failure occurs due to crushing of concrete.",
        ui::vbOKOnly);
  };
  Option5.Click = [] {
    ui::MsgBox(
        "An over-reinforced section is one in which the area of extreme fiber of concrete "
        "reaches the ultimate limit strain before the tensile steel reaches it yield strength",
        ui::vbOKOnly);
  };
  Option6.Click = [] {
    ui::MsgBox(
        "Is the section in which the ultimate strain in tensile steel and extreme fiber of "
        "concrete reaches simultaneously",
        ui::vbOKOnly);
  };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
}

void SINGLYFRM::Form_Load() {
  sectionCase = 0;
  mur = 0;
  fsc = 0;
  loadIconQuietly();
}

void SINGLYFRM::Command4_Click() {
  Cls();
  for (int n = 1; n <= 22; ++n) Text(n).setText("");
  sectionCase = 0;
  mur = 0;
  fsc = 0;
}

void SINGLYFRM::Command3_Click() {
  Cls();
  if (sectionCase == 0) {
    ui::MsgBox("Please select the option", ui::vbOKOnly);
    return;
  }
  if (sectionCase == 1) runCalculation(singlyResults_, [this] { singly(); });
  if (sectionCase == 2) runCalculation(doublyResults_, [this] { doubly(); });
}

void SINGLYFRM::singly() {
  double d = sizeIn(Text(1), "Eff. Depth in MM"), b = sizeIn(Text(2), "Width B in MM");
  double pt = sizeIn(Text(3), "PT = (100*Ast) / (B *d)");
  double fy = sizeIn(Text(4), "FY in N/MM2"), fck = sizeIn(Text(5), "FCK in N/MM2");
  double xuBal = balancedDepthRatio(fy) * d;
  double ast = pt * b * d / 100;
  double xu = divide(0.87 * fy * ast, 0.362 * fck * b);
  double strain = divide((0.87 * fy / 200000 + 0.002) * xu, d - xu);
  singlyResults_.show(Text(6), FormatFixed4(strain, 6));
  if (xu >= xuBal) {
    singlyResults_.show(Text(20), xuBal);
    singlyResults_.show(Text(21), xu);
    singlyResults_.show(Text(22), 0.447 * fck);
    // No moment of resistance belongs to an over-reinforced section: the box stays empty
    // rather than show a figure of an earlier section.
    singlyResults_.show(Text(14), "");
    ui::MsgBox(
        "Please reduce the value of steel % as section is over reinforced or increase the depth "
        "or go for doubly reinforced section",
        ui::vbOKOnly);
    Text(3).setFocus();
    return;
  }
  mur = 0.87 * fy * ast * (d - 0.416 * xu) / 1000000;
  singlyResults_.show(Text(20), xuBal);
  singlyResults_.show(Text(21), xu);
  singlyResults_.show(Text(22), 0.447 * fck);
  singlyResults_.show(Text(14), mur);
  redrawSketch(d, xu, xuBal, fck);
}

void SINGLYFRM::redrawSketch(double d, double xu, double xuBal, double fck) {
  double yA = 2400 - 1920 * (d - xu) / d;
  Line19.setY1(yA);
  Line19.setY2(yA);
  Label2.setTop(yA - 375);
  double yB = 2400 - 1920 * (d - xuBal) / d;
  Line56.setY1(yB);
  Line56.setY2(yB);
  Label1(0).setTop(yB + 120);
  double a = 720 * xu / (d - xu);
  Line17(0).setX2(3120 - a);
  Line20(0).setX1(3120 - a);

  // The parabolic-rectangular stress block, strain 0 on the actual axis and 0.0035 on the
  // compression face, 60 twips to the N/mm2.
  double strain = 0, px[70], py[70];
  for (int i = 0; i < 70; ++i) {
    strain += 0.00005;
    double e = strain / 0.002;
    double sigma = strain >= 0.002 ? 0.447 * fck : 0.447 * fck * (2 * e - e * e);
    px[i] = 4080 + 60 * sigma;
    py[i] = yA - (yA - 480) * strain / 0.0035;
  }
  Line(4080, yA, px[0], py[0], kCurve);
  for (int i = 0; i < 69; ++i) Line(px[i], py[i], px[i + 1], py[i + 1], kCurve);
  Line(4080, 480, px[68], 480, kCurve);

  double yC = 480 + 1920 * 0.416 * xu / d;
  Line27(0).setY1(yC);
  Line27(0).setY2(yC);
  Line28(0).setY1(yC);
  Line28(0).setY2(yC + 120);
  Line29(0).setY1(yC);
  Line29(0).setY2(yC - 120);
  Label10(1).setTop(yC);
}

void SINGLYFRM::doubly() {
  double d = sizeIn(Text(7), "Eff. Depth in MM"), b = sizeIn(Text(8), "Width B in MM");
  double fy = sizeIn(Text(9), "FY in N/MM2");
  double fck = sizeIn(Text(10), "FCK in N/MM2"), mu = sizeIn(Text(11), "Design Moment KN-M");
  // Text12, the tension cover, enters no formula
  double dcc = sizeIn(Text(13), "Eff. cover d'' in MM");
  if (!isSteelGrade(fy)) refuseGrade("The steel grade FY", fy, kFscGrades);
  double xuBal = balancedDepthRatio(fy) * d;
  double astLim = 0.362 * fck * b * xuBal / (0.87 * fy);
  double muLim = 0.87 * fy * astLim * (d - 0.416 * xuBal) / 1000000;
  double ptLim = 100 * astLim / (b * d);
  if (mu < muLim) {
    ui::MsgBox(
        "As design moment is less then Mu-Limit no need to design the section as doubly "
        "reinforced",
        ui::vbOKOnly);
    return;
  }
  double ast1 = divide((mu - muLim) * 1000000, (d - dcc) * 0.87 * fy);
  doublyResults_.show(Text(15), muLim);
  doublyResults_.show(Text(16), ptLim);
  doublyResults_.show(Text(17), astLim + ast1);
  doublyResults_.show(Text(20), xuBal);
  doublyResults_.show(Text(21), xuBal);
  doublyResults_.show(Text(22), 0.447 * fck);
  fsc = compressionSteelStressAt(fy, fck, dcc, d, "Eff. cover d'' in MM");
  double asc = divide(0.87 * fy * ast1, fsc - 0.447 * fck);
  doublyResults_.show(Text(18), fsc - 0.447 * fck);
  doublyResults_.show(Text(19), asc);
}

}  // namespace kvt::members
