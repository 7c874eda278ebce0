#include "design/members/torsion.h"

#include <cmath>
#include <string>

#include "design/core/is456.h"
#include "design/core/is456_tables.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::members {

using runtime::divide;

namespace {

constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kGrid = ui::RGB(192, 192, 192);
constexpr ui::Color kAxis = ui::RGB(0, 0, 0);
// Colours as the graphs write them, blue-green-red longs.
constexpr ui::Color kRed = 255, kGreen = 65280, kBlue = 16711680;

std::string singleText(double v) {
  return runtime::CStr(runtime::CSng(v));
}

struct Row {
  int n;
  const char* caption;
};

}  // namespace

// ---- closed stirrups under torsion ---------------------------------------------------------

STIRRUPTORSIONFRM::STIRRUPTORSIONFRM()
    : DesignForm("STIRRUPTORSIONFRM",
                 "REQUIREMENT OF 2 LEGGED CLOSED STIRRUPS WHEN TORSIONAL STIFFNESS IS "
                 "CONSIDERED.(WHEN Tve > Tc)",
                 15480, 9720),
      Command1(*this, "Command1", {120, 8880, 1455, 435}, "DRAW GRAPH"),
      Command2(*this, "Command2", {1680, 8880, 1455, 435}, "REFRESH") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  text(120, 120, 6840, "ALWAYS USE TAB-KEY TO FILL THE INPUT DATA IN TEXTBOX", kNote, true);
  const Row boxes[] = {{1, "Design Torsional moment KN-M"}, {2, "Effective Depth in MM (d)"},
                       {3, "Effective Breath in MM (B)"},   {4, "FY in N/mm2"},
                       {5, "Design shear force in KN"},     {9, "Effective cover d1 in MM"},
                       {11, "FCK in N/mm2"},
                       {6, "Area of stirrup legs in MM2"},  {7, "Spacing required in MM"},
                       {8, "Tve in N/MM2 ="},               {10, "Spacing must be <"}};
  double top = 480;
  int tab = 0;
  for (const Row& r : boxes) {
    text(120, top, 2880, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{3120, top, 1215, 285});
    if (r.n == 6 || r.n == 7 || r.n == 8 || r.n == 10)
      text_[r.n]->setLocked(true);
    else
      text_[r.n]->setTabIndex(tab++);
    top += r.n == 11 ? 600 : 360;
  }
  Command1.setTabIndex(tab);
  // The section: a closed stirrup with a bar in each corner.
  rect(4800, 600, 1440, 2160, kText);
  rect(4920, 720, 1200, 1920, kNote);
  for (double x : {4980.0, 5940.0})
    for (double y : {780.0, 2460.0}) rect(x, y, 120, 120, kNote, 3).setFillStyle(0);
  word(5280, 360, "B", kText);
  word(6300, 1560, "d", kText);
  word(6300, 2520, "d1", kText);
  // Below the table of bar areas, whose last row it would run into.
  text(120, 5040, 7200,
       "Asv = (Tu * SV)/(d * B * (0.87*Fy)) + (Vu * SV)/(d * 2.5 * (0.87*Fy))", kText, true);
  word(120, 5280, "Spacing <=", kText, true);
  word(1200, 5280, "B", kText);
  word(1200, 5520, "( B + d ) /4", kText);
  word(1200, 5760, "300 mm", kText);
  word(120, 6060, "and also < (0.87*FY*ASV)/((Tve - Tc)*B)", kText);
  // Narrow enough to end short of the graph's scale.
  text(120, 6420, 6840,
       "When Tc > Tve then:- TOTAL AREA OF STIRRUP LEGS >= {[Tve-Tc]*B*Spacing} / 0.87FY  WHERE "
       "Tve = EQUIVALENT NOMINAL SHEAR STRESS.               WHERE Tc= PERMISSIBLE SHEAR STRESS "
       "OF CONCRETE.",
       kText);
  text(120, 7440, 7200, "NOTE:- THIS PROGRAM IS VALID FOR RECTANGULAR SECTION.", kNote, true);
  word(4560, 3120, "MOVE POINTER ON THE GRAPH", kNote, true);
  word(4560, 3480, "DETAILS OF BAR AREA:-", kText, true);
  const char* bars[][2] = {{"DIA. OF BAR", "2 LEGGED STIRRUP"},
                           {"6   MM", "56.54866776 IN MM2"},
                           {"8   MM", "100.5309649 IN MM2"},
                           {"10 MM", "157.0796327 IN MM2"},
                           {"12 MM", "226.1946711 IN MM2"}};
  for (int i = 0; i < 5; ++i) {
    word(4560, 3780 + 240 * i, bars[i][0], kText);
    word(5640, 3780 + 240 * i, bars[i][1], kText);
  }
  // The graph frame.
  for (double x = 7800; x <= 15240; x += 240) line(x, 1680, x, 8880, kGrid);
  for (double y = 8640; y >= 1680; y -= 240) line(7560, y, 15240, y, kGrid);
  line(7560, 8880, 7560, 1680, kAxis, 2);
  line(7560, 8880, 15240, 8880, kAxis, 2);
  for (double x : {9960.0, 12360.0, 14760.0}) line(x, 8880, x, 9000, kAxis);
  for (double y : {6480.0, 4080.0, 1680.0}) line(7440, y, 7560, y, kAxis);
  word(9840, 9000, "200", kAxis);
  word(14640, 9000, "600", kAxis);
  word(7080, 6360, "100", kAxis);
  word(7080, 1560, "300", kAxis);
  arrow(10800, 9360, 12600, 9360, kAxis);
  word(7800, 9240, "Area of stirrup legs in MM2", kAxis, true);
  arrow(6960, 3600, 6960, 2400, kAxis);
  word(6360, 1200, "Spacing in MM", kAxis, true);

  clear();
  Command1.Click = [this] { drawGraph(); };
  Command2.Click = [this] {
    graphDrawn = false;
    Cls();
    for (int n = 1; n <= 11; ++n) Text(n).setText("");
    clear();
    Text(1).setFocus();
  };
}

void STIRRUPTORSIONFRM::clear() {
  spacingPoints.assign(10001, 0);
  areaPoints.assign(10001, 0);
}

void STIRRUPTORSIONFRM::Form_Load() {
  graphDrawn = false;
  for (int n = 1; n <= 11; ++n) Text(n).setText("");
  clear();
  loadIconQuietly();
}

void STIRRUPTORSIONFRM::drawGraph() {
  // A torsion, a size or a grade left empty would draw the stirrups of nothing; the shear may be
  // 0 (torsion alone) but must be given.
  Results finals({&Text(8), &Text(10)});
  double tve = 0;
  if (!runCalculation(finals, [&] {
        torsion = sizeIn(Text(1), "Design Torsional moment KN-M");
        depth = sizeIn(Text(2), "Effective Depth in MM (d)");
        breadth = sizeIn(Text(3), "Effective Breath in MM (B)");
        fy = sizeIn(Text(4), "FY in N/mm2");
        shear = givenIn(Text(5), "Design shear force in KN");
        cover = sizeIn(Text(9), "Effective cover d1 in MM");
        fck = sizeIn(Text(11), "FCK in N/mm2");
        // The section is B + 2 d1 wide and d + d1 deep to its tension bars.
        const double b = breadth + 2 * cover;
        tve = design::equivalentShear(shear, torsion, b) * 1000 / (b * (depth + cover));
        const TauCMaxCheck c =
            checkTauCMax("Tve", tve, fck, "40.2.3, 41.3.1", "enlarge the section or use a "
                                                            "higher grade of concrete");
        if (!c.passes) {
          // No line of stirrups is drawn for a section that fails; an earlier one goes too.
          Cls();
          finals.show(Text(8), tve);
          stopWith(c.text);
        }
      })) {
    // No line of stirrups of the section before is left to be read beside the message.
    Cls();
    graphDrawn = false;
    return;
  }
  graphDrawn = true;
  for (int i = 0; i <= 299; ++i) {
    double sv = i + 1;
    spacingPoints[i] = sv;
    // A shear typed with its sign needs the legs of its size, as Tve takes it.
    areaPoints[i] = torsion * 1000000 * sv / (depth * breadth * 0.87 * fy) +
                    std::fabs(shear) * 1000 * sv / (depth * 2.5 * 0.87 * fy);
  }
  drawCurve();
  Text(8).setText(num(tve));
  double limit = (breadth + depth) / 4 < breadth ? (breadth + depth) / 4 : breadth;
  if (limit >= 300) limit = 300;
  Text(10).setText(num(limit));
}

void STIRRUPTORSIONFRM::drawCurve() {
  for (int i = 0; i < 299; ++i)
    Line(7560 + areaPoints[i] * 120 / 10, 8880 - spacingPoints[i] * 120 / 5,
         7560 + areaPoints[i + 1] * 120 / 10, 8880 - spacingPoints[i + 1] * 120 / 5, kRed);
}

void STIRRUPTORSIONFRM::Form_MouseMove(int, int, float xs, float ys) {
  double x = xs, y = ys;
  if (7560 <= x && x <= 15240 && 1680 <= y && y <= 8880 && graphDrawn) {
    Cls();
    drawCurve();
    Line(7560, y, x, y, kGreen);
    Line(x, 8880, x, y, kGreen);
    Text(6).setText(singleText((x - 7560) * 10 / 120));
    Text(7).setText(singleText((8880 - y) * 5 / 120));
  } else {
    Text(6).setText("");
    Text(7).setText("");
  }
}

// ---- equivalent moment for torsion ---------------------------------------------------------

TORTIONMOMENTFRM::TORTIONMOMENTFRM()
    : DesignForm("TORTIONMOMENTFRM",
                 "FIND EQUIVALENT MOMENT FOR TORSION IN BEAM (UNDER REINFORCED SECTION)", 15360,
                 10200),
      Command1(*this, "Command1", {12600, 600, 1215, 375}, "CALCULATE"),
      Command2(*this, "Command2", {13920, 600, 1215, 375}, "REFRESH"),
      Command3(*this, "Command3", {120, 9840, 1215, 315}, "THEORY") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  const Row inputs[] = {{1, "DESIGN MOMENT[Mu] IN KN-M"}, {2, "D IN MM"},
                        {3, "B IN MM"},                   {4, "FY IN N / MM2"},
                        {5, "FCK IN N / MM2"},            {9, "Eff.cover MM"}};
  double left = 120;
  int tab = 0;
  for (const Row& r : inputs) {
    text(left, 60, 1920, r.caption, kText);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{left, 300, 1095, 285});
    text_[r.n]->setTabIndex(tab++);
    left += 2040;
  }
  Command1.setTabIndex(tab);
  const Row readouts[] = {{6, " [Mt]  KN - M"},        {11, " [TU]  KN - M"},
                          {8, " IF (MT>Mu)  ASC MM2"}, {10, "M KN-M"},
                          {7, " AST MM2"}};
  left = 120;
  for (const Row& r : readouts) {
    word(left, 660, r.caption, kNote);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{left + 1320, 660, 1095, 285});
    text_[r.n]->setLocked(true);
    left += 2520;
  }
  // The two frames with their grids every 1200 twips.
  for (double x = 2040; x <= 8040; x += 1200) line(x, 1080, x, 9480, kGrid);
  for (double y = 8280; y >= 1080; y -= 1200) line(840, y, 8040, y, kGrid);
  for (double x = 10320; x <= 15120; x += 1200) line(x, 1080, x, 9480, kGrid);
  for (double y = 8280; y >= 1080; y -= 1200) line(9120, y, 15120, y, kGrid);
  line(840, 1080, 840, 9480, kAxis, 2);
  line(840, 9480, 8040, 9480, kAxis, 2);
  line(9120, 1080, 9120, 9480, kAxis, 2);
  line(9120, 9480, 15120, 9480, kAxis, 2);
  for (double x = 2040; x <= 8040; x += 1200) line(x, 9480, x, 9600, kAxis);
  for (double y = 8280; y >= 1080; y -= 1200) line(720, y, 840, y, kAxis);
  for (double x = 10320; x <= 15120; x += 1200) line(x, 9480, x, 9600, kAxis);
  for (double y = 8280; y >= 1080; y -= 1200) line(9000, y, 9120, y, kAxis);
  word(1920, 9600, "100", kAxis);
  word(7920, 9600, "600", kAxis);
  word(360, 8160, "500", kAxis);
  word(240, 1000, "3500", kAxis);
  word(10080, 9600, "0.5%", kAxis);
  word(14880, 9600, "2.5%", kAxis);
  word(8640, 8160, "100", kAxis);
  word(8640, 1000, "700", kAxis);
  word(2400, 9840, "DESIGN TORSION [TU] IN KN - M", kAxis, true);
  arrow(5160, 9960, 6360, 9960, kAxis);
  word(10800, 9840, "% OF TENSILE STEEL [Pt]", kAxis, true);
  arrow(13200, 9960, 14400, 9960, kAxis);
  word(60, 3600, "Equi. Mt  KN - M", kAxis);
  word(8160, 3600, " Mt + Mu    KN - M", kAxis);
  // The section between the graphs.
  rect(8280, 4440, 600, 960, kText);
  word(8460, 4200, "B", kText);
  word(8940, 4800, "D", kText);
  word(8340, 4500, "Asc", kNote);
  word(8340, 5100, "Ast", kNote);
  word(8160, 5460, "Eff-cover", kText);

  clear();
  Command1.Click = [this] { calculate(); };
  Command2.Click = [this] {
    Cls();
    for (int n = 1; n <= 11; ++n) Text(n).setText("");
    clear();
    Text(1).setFocus();
    graphDrawn = false;
  };
  Command3.Click = [this] {
    ui::forms().show("TORSIONTHEORYFRM", ui::vbModal, this);
    Text(1).setFocus();
  };
}

void TORTIONMOMENTFRM::clear() {
  for (auto* v : {&torsionPoints, &equivalentMomentPoints, &steelPercentPoints,
                  &neutralAxisPoints, &resistingMomentPoints})
    v->assign(100001, 0);
  xuMax = 0;
  resistancePoints = 0;
}

void TORTIONMOMENTFRM::Form_Load() {
  for (int n = 1; n <= 11; ++n) Text(n).setText("");
  clear();
  graphDrawn = false;
  loadIconQuietly();
}

void TORTIONMOMENTFRM::calculate() {
  // The moment may be 0 (torsion alone) but must be given; an emptied size or grade would be
  // worked out as 0.
  Results none;
  if (!runCalculation(none, [this] {
        mu = givenIn(Text(1), "DESIGN MOMENT[Mu] IN KN-M");
        overallDepth = sizeIn(Text(2), "D IN MM");
        breadth = sizeIn(Text(3), "B IN MM");
        fy = sizeIn(Text(4), "FY IN N / MM2");
        fck = sizeIn(Text(5), "FCK IN N / MM2");
        cover = sizeIn(Text(9), "Eff.cover MM");
        d = overallDepth - cover;
        // The cover must leave a depth: a section refused leaves no curves of the one before
        // to be read.
        require(d, "D IN MM", ui::Need::AboveZero);
      })) {
    Cls();
    graphDrawn = false;
    return;
  }
  graphDrawn = true;
  xuMax = 0.0035 / (0.87 * fy / 200000 + 0.0055) * d;
  muLim = 0.362 * fck * breadth * xuMax * (d - 0.416 * xuMax);
  astLim = muLim / (0.87 * fy * (d - 0.416 * xuMax));
  ptLim = 100 * astLim / (breadth * d);
  torsionPoints[0] = equivalentMomentPoints[0] = 0;
  for (int i = 1; i <= 599; ++i) {
    torsionPoints[i] = i;
    equivalentMomentPoints[i] = i * (1 + overallDepth / breadth) / 1.7;
  }
  resistancePoints = static_cast<int>(runtime::Int(ptLim / 0.01 - 1));
  steelPercentPoints[0] = resistingMomentPoints[0] = 0;
  double pt = 0;
  for (int j = 1; j <= resistancePoints; ++j) {
    pt += 0.01;
    double xu = 0.87 * fy * (pt * breadth * d / 100) / (0.362 * fck * breadth);
    steelPercentPoints[j] = pt;
    neutralAxisPoints[j] = xu;
    resistingMomentPoints[j] = 0.362 * fck * breadth * xu * (d - 0.416 * xu) / 1000000;
  }
  drawCurves();
}

void TORTIONMOMENTFRM::drawCurves() {
  for (int i = 0; i < 599; ++i)
    Line(840 + 12 * torsionPoints[i], 9480 - 2.4 * equivalentMomentPoints[i],
         840 + 12 * torsionPoints[i + 1], 9480 - 2.4 * equivalentMomentPoints[i + 1], kBlue);
  for (int i = 0; i < resistancePoints; ++i)
    Line(9120 + 2400 * steelPercentPoints[i], 9480 - 12 * resistingMomentPoints[i],
         9120 + 2400 * steelPercentPoints[i + 1], 9480 - 12 * resistingMomentPoints[i + 1],
         kGreen);
}

void TORTIONMOMENTFRM::Form_MouseMove(int, int, float xs, float ys) {
  double x = xs, y = ys;
  if (840 < x && x <= 8040 && 1080 < y && y <= 9480 && graphDrawn) {
    Cls();
    drawCurves();
    Line(x, y, 840, y, kRed);
    Line(x, y, x, 9480, kRed);
    Text(11).setText(singleText((x - 840) * 10 / 120));
    double tu = boxValue(Text(11));
    double mt = tu * (overallDepth / breadth + 1) / 1.7;
    Text(6).setText(num(mt));
    if (boxValue(Text(6)) > mu) {
      double r = (boxValue(Text(6)) - mu) * 1000000 / (breadth * d * d);
      double q = 1 - 4.598 * r / fck;
      if (q < 0) {
        Text(8).setText("");
        return;
      }
      double pt = fck / (2 * fy) * (1 - runtime::Sqr(q)) * 100;
      double asc = pt * breadth * d / 100;
      if (asc < 0.85 * breadth * d / fy) asc = 0.85 * breadth * d / fy;
      Text(8).setText(num(asc));
    } else {
      Text(8).setText("");
    }
  } else {
    Text(6).setText("");
    Text(8).setText("");
    Text(11).setText("");
  }
  if (9120 < x && x <= 15120 && 1080 < y && y <= 9480 && graphDrawn) {
    Cls();
    drawCurves();
    Line(x, y, 9120, y, kRed);
    Line(x, y, x, 9480, kRed);
    double pt = (x - 9120) * 0.05 / 120;
    Text(7).setText(num(pt * breadth * d / 100));
    Text(10).setText(singleText((9480 - y) * 10 / 120));
  } else {
    Text(7).setText("");
    Text(10).setText("");
  }
}

// ---- torsional resistance of beam sections -------------------------------------------------

TORSIONALFRM::TORSIONALFRM()
    : DesignForm("TORSIONALFRM",
                 "TORSIONAL RESISTANCE (TORSIONAL MOMENT-Tu)  FOR BEAM ELEMENT.", 15360, 10560),
      Option1(*this, "Option1", {240, 2520, 855, 255}, "T - 1"),
      Option2(*this, "Option2", {1920, 2520, 855, 255}, "T - 2"),
      Option3(*this, "Option3", {3600, 2520, 855, 255}, "T - 3"),
      Option4(*this, "Option4", {5280, 2520, 855, 255}, "T - 4"),
      Option8(*this, "Option8", {6960, 2520, 1695, 255}, "CHANGE OPTION"),
      Command1(*this, "Command1", {120, 5520, 1455, 435}, "CALCULATE"),
      Command2(*this, "Command2", {1680, 5520, 1455, 435}, "REFRESH"),
      Command3(*this, "Command3", {8760, 9960, 2535, 435}, "CALCULATE SPACING"),
      Command4(*this, "Command4", {120, 9480, 5535, 375},
               "Graph:- Area of two legged stirrup VS Spacing required"),
      Command5(*this, "Command5", {120, 9960, 5535, 375},
               "Graph:- Equivalent moment and steel area   VS  Torsion"),
      Command6(*this, "Command6", {3240, 5520, 1815, 435}, "IMPORTANT NOTE"),
      Command7(*this, "Command7", {5880, 9480, 2295, 375}, "Explaining Figure"),
      Command8(*this, "Command8", {5880, 9960, 2295, 375}, "FIGURE") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  text(120, 60, 8280, "ALWAYS USE TAB KEY TO FILL THE DATA IN TEXT BOX.", kNote, true);
  // The four section figures.
  rect(360, 480, 480, 960, kText);
  rect(1680, 480, 1200, 240, kText);
  rect(2040, 720, 480, 960, kText);
  rect(3360, 480, 840, 240, kText);
  rect(3360, 720, 480, 960, kText);
  rect(5040, 480, 1200, 240, kText);
  rect(5400, 720, 480, 720, kText);
  rect(5040, 1440, 1200, 240, kText);
  word(360, 1560, "D, B", kText);
  word(1680, 1800, "FB, FD, WD, WB", kText);
  arrow(7200, 1200, 7920, 960, kNote);
  word(7980, 840, "Tu", kNote, true);

  const Row section[] = {{1, "Tu in KN-M"}, {2, "D in MM"},  {3, "B in MM"},
                         {4, "Tu in KN-M"}, {5, "FB in MM"}, {6, "FD in MM"},
                         {7, "WD in MM"},   {8, "WB in MM"}};
  for (int i = 0; i < 8; ++i) {
    const Row& r = section[i];
    double left = i < 3 ? 120 : 4320, top = 2880 + 300 * (i < 3 ? i : i - 3);
    text(left, top, 1320, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{left + 1440, top, 1095, 285});
    text_[r.n]->setTabIndex(r.n - 1);
  }
  const Row results[] = {
      {9, "SELECTED OPTION NUMBER ="},
      {10, "TORSIONAL MOMENT IN WEB AS ACCORDING TO IT'S TORSIONAL RIGIDITY IN KN-M"},
      {11, "TORSIONAL MOMENT IN FLANGE(FB) ACCORDING TO IT'S TORSIONAL RIGIDITY IN KN-M"},
      {12, "MAXIMUM TORSIONAL SHEAR  STRESS IN SECTION IN N/MM2 (ELASTIC BEHAVIOUR)"},
      {13, "ADDITIONAL SHEAR FORCE IN KN DUE TO TORSION IN WEB(WD) OF THE SECTION"},
      {14, "ADDITIONAL SHEAR FORCE IN KN DUE TO TORSION IN FLANGE(FB) OF THE SECTION"},
      {15, "ADDITIONAL MOMENT IN KN-M DUE TO TORSION IN WEB(WD) OF THE SECTION"},
      {16, "ADDITIONAL MOMENT IN KN-M DUE TO TORSION IN FLANGE(FB) OF THE SECTION"}};
  double top = 120;
  for (const Row& r : results) {
    text(8760, top, 5040, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{13920, top, 1215, 285});
    text_[r.n]->setLocked(true);
    top += 480;
  }
  word(12240, top, "MT KN-M =", kNote, true);
  text_[24] = std::make_unique<ui::TextBox>(*this, "Text24", ui::Place{13920, top, 1215, 285});
  text_[24]->setLocked(true);
  arrow(13800, 3720, 13560, top + 60, kNote);

  text(120, 6120, 8400,
       "CALCULATION OF REQU. SPACING OF STIRRUPS FOR SHEAR FORCE WHEN Tve > Tc [ permi. shear "
       "stress]",
       kNote, true);
  const Row spacing[] = {{17, " COVER IN MM ( CLEAR COVER + DIA. OF STIRRUP)"},
                         {18, "SHEAR FORCE DUE TO BENDING MOMENT IN KN"},
                         {19, "FY IN N/MM2"},
                         {20, "DIA. OF BAR USED FOR STIRRUP IN MM"},
                         {21, " % OF TENSILE STEEL [(100*AST)/(B*d)] "}};
  top = 6600;
  int tab = 8;
  for (const Row& r : spacing) {
    text(120, top, 4320, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{4560, top, 1095, 285});
    text_[r.n]->setTabIndex(tab++);
    top += 360;
  }
  word(5760, 8040, "Fck", kText);
  text_[27] = std::make_unique<ui::TextBox>(*this, "Text27", ui::Place{6240, 8040, 855, 285});
  text_[27]->setTabIndex(tab++);
  // The corner bars, on the stirrup's row: b1 and d1 run between their centres.
  word(5760, 7680, "CORNER BAR DIA. MM", kText);
  text_[32] = std::make_unique<ui::TextBox>(*this, "Text32", ui::Place{7560, 7680, 855, 285});
  text_[32]->setTabIndex(tab++);
  Command1.setTabIndex(tab);
  const Row spacingResults[] = {{22, "SPACING REQUIRED FOR STIRRUP IN WEB (MM) ="},
                                {23, "SPACING REQUIRED FOR STIRRUP IN FLANGE (MM) ="},
                                {25, "Tve in N/MM2 ="},
                                {26, "Tc in N/MM2"}};
  top = 6600;
  for (const Row& r : spacingResults) {
    text(8760, top, 3600, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{12480, top, 1215, 285});
    text_[r.n]->setLocked(true);
    top += 420;
  }
  word(8760, 8280, "SPACING SHOULD BE LESS THEN:-", kNote, true);
  const Row limits[] = {{28, "1]  < X1"},
                        {29, "2] < ( X1+Y1 ) / 4"},
                        {30, "3] < 300 MM"},
                        {31, "4] < (0.87*FY*ASV)/((Tve - Tc)*B)"}};
  top = 8580;
  for (const Row& r : limits) {
    text(8760, top, 2640, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{11520, top, 1095, 285});
    text_[r.n]->setLocked(true);
    top += 330;
  }
  text(12720, 8280, 2520, "Tve=[(SF+Addi SF)*1000/Area] N/MM2", kText);
  text(12720, 8760, 2520, "Tc=Permissible shear stress N/MM2", kText);
  rect(13920, 9240, 720, 600, kText);
  word(14160, 9840, "X1", kText);
  word(14700, 9480, "Y1", kText);
  text(120, 8400, 8400,
       "For 2 legged closed stirrups :- Asv = (Tu * SV)/(b1 * d1 * (0.87 * Fy)) + (Vu * "
       "SV)/(2.5 * d1 * (0.87 * Fy))",
       kText);
  text(120, 8700, 4200, "Tve = (Vu + (1.6 * (Tu/b)))/(b * d)", kText);
  text(4320, 8700, 4200, "MT = (Tu * (1 + (D/b)))/1.7", kText);
  text(120, 8940, 8400,
       "Vu = Factored shear force, Tu = Torsional moment, D = Over all depth, d =Eff. depth and "
       "b = width",
       kText);
  text(120, 4440, 8400,
       "When torsion acts with bending and the depth exceeds 450 mm, face bars of at least 0.1 % "
       "of the web area are provided on both faces, spaced at most 300 mm or the web width. "
       "Longitudinal steel is designed for M = Mu + MT on the flexural tension face and, if MT > "
       "Mu, for MT - Mu on the flexural compression face.",
       kNote);

  sectionResults_.setBoxes({text_[9].get(), text_[10].get(), text_[11].get(), text_[12].get(),
                            text_[13].get(), text_[14].get(), text_[15].get(), text_[16].get(),
                            text_[24].get()});
  spacingResults_.setBoxes({text_[22].get(), text_[23].get(), text_[25].get(), text_[26].get(),
                            text_[28].get(), text_[29].get(), text_[30].get(), text_[31].get()});

  auto option = [this](ui::OptionButton& o, int n, int focus) {
    o.Click = [this, n, focus] {
      selectedOption = n;
      Text(focus).setFocus();
    };
  };
  option(Option1, 1, 1);
  option(Option2, 2, 4);
  option(Option3, 3, 4);
  option(Option4, 4, 4);
  option(Option8, 0, 1);
  for (int n : {1, 4})
    Text(n).Change = [this, n] {
      if (selectedOption == 0 && !Text(n).text().empty())
        ui::MsgBox("PLEASE SELECT THE OPTION", ui::vbOKOnly);
    };
  Command1.Click = [this] {
    if (runCalculation(sectionResults_, [this] { calculate(); })) {
      Text(17).setFocus();
      Command3.setEnabled(true);
    }
  };
  // The spacings are for the section the boxes show: a section or torsion changed since
  // CALCULATE is worked out again first, so the stirrups never stand beside another section.
  Command3.Click = [this] {
    if (runCalculation(sectionResults_, [this] { calculate(); }))
      runCalculation(spacingResults_, [this] { calculateSpacing(); });
  };
  Command2.Click = [this] {
    for (int n = 1; n <= 32; ++n) Text(n).setText("");
    Text(1).setFocus();
    selectedOption = 0;
    Command3.setEnabled(false);
  };
  Command6.Click = [] {
    ui::MsgBox(
        "Refering clause B-6.1.1 IS 456-2000 page 86 shear and Torsion formula's for solid "
        "rectangular section are applied to flange sections by substituting B by WB, and results "
        "are generally conservative",
        ui::vbOKOnly);
  };
  auto page = [this](ui::CommandButton& b, const char* name) {
    b.Click = [this, name] {
      ui::forms().show(name, ui::vbModal, this);
      Text(1).setFocus();
    };
  };
  page(Command4, "STIRRUPTORSIONFRM");
  page(Command5, "TORTIONMOMENTFRM");
  page(Command7, "TORSIONCRACKFRM");
  page(Command8, "TWISTINGFRM");
}

void TORSIONALFRM::Form_Load() {
  Command3.setEnabled(false);
  for (int n = 1; n <= 32; ++n) Text(n).setText("");
  selectedOption = 0;
  loadIconQuietly();
}

void TORSIONALFRM::calculate() {
  if (selectedOption == 0) return;
  // A torsion left empty would be designed as none at all.
  if (selectedOption == 1) {
    tu = givenIn(Text(1), "Tu in KN-M");
    sectionDepth = boxValue(Text(2));
    sectionWidth = boxValue(Text(3));
  } else {
    tu = givenIn(Text(4), "Tu in KN-M");
    fb = boxValue(Text(5));
    fd = boxValue(Text(6));
    wd = boxValue(Text(7));
    wb = boxValue(Text(8));
  }
  if (selectedOption == 0) return;
  double tauMax, shearWeb, shearFlange, momentWeb, momentFlange;
  if (selectedOption == 1) {
    require(tu, "Tu in KN-M", ui::Need::AnySign);
    require(sectionDepth, "D in MM", ui::Need::AboveZero);
    require(sectionWidth, "B in MM", ui::Need::AboveZero);
    const double b = sectionWidth, d = sectionDepth;
    tauMax = (3 + 2 * b / d) * tu * 1000000 / (b * b * d);
    webTorsion = tu;
    flangeTorsion = 0;
    shearWeb = 1.6 * tu / (b / 1000);
    shearFlange = 0;
    momentWeb = tu * (1 + d / b) / 1.7;
    momentFlange = 0;
  } else {
    require(tu, "Tu in KN-M", ui::Need::AnySign);
    require(fb, "FB in MM", ui::Need::AboveZero);
    require(fd, "FD in MM", ui::Need::AboveZero);
    require(wd, "WD in MM", ui::Need::ZeroOrMore);
    require(wb, "WB in MM", ui::Need::AboveZero);
    const double n = selectedOption == 2 ? 2 : selectedOption == 3 ? 1 : 4;
    const double s = n * fb * fd * fd * fd + wd * wb * wb * wb;
    const double t = fd > wb ? fd : wb;
    tauMax = divide(3 * tu * 1000000 * t, s);
    flangeTorsion = divide(tu * fb * fd * fd * fd, s);
    webTorsion = divide(tu * wd * wb * wb * wb, s);
    shearWeb = 1.6 * tu / (wb / 1000);
    shearFlange = 1.6 * flangeTorsion / (fd / 1000);
    momentWeb = tu * (1 + wd / wb) / 1.7;
    momentFlange = flangeTorsion * (1 + fd / fb) / 1.7;
  }
  sectionResults_.show(Text(9), num(selectedOption));
  sectionResults_.show(Text(10), webTorsion);
  sectionResults_.show(Text(11), flangeTorsion);
  sectionResults_.show(Text(12), tauMax);
  sectionResults_.show(Text(13), shearWeb);
  sectionResults_.show(Text(14), shearFlange);
  sectionResults_.show(Text(15), momentWeb);
  sectionResults_.show(Text(16), momentFlange);
  sectionResults_.show(Text(24), momentWeb);
}

void TORSIONALFRM::calculateSpacing() {
  if (selectedOption == 0) stopWith("PLEASE SELECT THE OPTION");
  // The cover holds the stirrup's own diameter and the shear and the steel may be 0, but none of
  // them may be left empty.
  const double c = sizeIn(Text(17), "COVER IN MM ( CLEAR COVER + DIA. OF STIRRUP)");
  const double vu = givenIn(Text(18), "SHEAR FORCE DUE TO BENDING MOMENT IN KN");
  const double fy = boxValue(Text(19));
  const double phi = boxValue(Text(20));
  const double pt = givenIn(Text(21), "% OF TENSILE STEEL [(100*AST)/(B*d)]");
  const double fck = boxValue(Text(27));
  require(fy, "FY IN N/MM2", ui::Need::AboveZero);
  require(phi, "DIA. OF BAR USED FOR STIRRUP IN MM", ui::Need::AboveZero);
  require(pt, "% OF TENSILE STEEL [(100*AST)/(B*d)]", ui::Need::ZeroOrMore);
  require(fck, "Fck", ui::Need::AboveZero);
  const double bar = sizeIn(Text(32), "CORNER BAR DIA. MM");
  const double asv = 3.14 * phi * phi / 4 * 2;
  const double fyd = 0.87 * fy;
  const bool rect = selectedOption == 1;
  const double b = rect ? sectionWidth : wb, depth = rect ? sectionDepth : wd;
  // The web carries the whole Tu with its equivalent shear on the depth to the bars' centres; a
  // stress past tau c,max is not carried by any stirrups, so none are given.
  const double tve = design::equivalentShear(vu, tu, b) * 1000 / (b * (depth - c - bar / 2));
  const double tc = is456::tabulatedShearStrength(fck, pt);
  const TauCMaxCheck limit = checkTauCMax(
      "Tve", tve, fck, "40.2.3, 41.3.1", "enlarge the section or use a higher grade of concrete");
  if (!limit.passes) {
    spacingResults_.show(Text(22), "FAILS");
    spacingResults_.show(Text(23), rect ? "0" : "FAILS");
    spacingResults_.show(Text(25), tve);
    spacingResults_.show(Text(26), tc);
    stopWith(limit.text);
  }
  // b1 and d1 run between the centres of the corner bars, which lie inside the stirrup: the
  // cover box reaches the bars' faces, so each dimension loses 2c and one bar diameter.
  const double inside = 2 * c + bar;
  if (!(b - inside > 0 && depth - inside > 0 && (rect || fd - inside > 0)))
    stopWith("The cover and the corner bars take the whole section: twice the cover and one "
             "bar, " + num(inside) + " MM, leave no core inside the stirrups.");
  // The stirrups carry the torsion and the shear whichever way they act, as Ve takes them.
  auto spacing = [&](double t, double v, double b1, double d1, double lever) {
    return divide(asv, divide(std::fabs(t) * 1000000, b1 * d1 * fyd) +
                           divide(std::fabs(v) * 1000, 2.5 * lever * fyd));
  };
  double webSpacing, flangeSpacing = 0;
  if (rect) {
    webSpacing = spacing(webTorsion, vu, sectionWidth - inside, sectionDepth - inside,
                         sectionDepth - inside);
  } else {
    webSpacing = spacing(tu, vu, wb - inside, wd - inside, wd - inside);
    if (selectedOption == 2)
      flangeSpacing = spacing(flangeTorsion, vu, fb - inside + wb / 2, fd - inside,
                              2 * fb + wb - inside);
    else if (selectedOption == 3)
      flangeSpacing = spacing(flangeTorsion, vu, fb + wb - inside, fd - inside, fb + wb - inside);
    else
      flangeSpacing = spacing(flangeTorsion, vu / 2, fb - inside + wb / 2, fd - inside,
                              2 * fb + wb - inside);
  }
  spacingResults_.show(Text(22), webSpacing);
  spacingResults_.show(Text(23), flangeSpacing);
  spacingResults_.show(Text(25), tve);
  spacingResults_.show(Text(26), tc);
  const double k = 2 * (c - phi / 2);
  const double x1 = b - k, y1 = depth - k;
  spacingResults_.show(Text(28), x1);
  spacingResults_.show(Text(29), (x1 + y1) / 4);
  spacingResults_.show(Text(30), "300");
  double tveShown = boxValue(Text(25)), tcShown = boxValue(Text(26));
  // Where the concrete takes the equivalent shear no spacing follows from the excess.
  if (tcShown >= tveShown)
    spacingResults_.show(Text(31), "-");
  else
    spacingResults_.show(Text(31), 0.87 * fy * asv / ((tveShown - tcShown) * b));
  Text(1).setFocus();
}

}  // namespace kvt::members
