#include "design/members/retaining_wall.h"

#include <cmath>
#include <optional>
#include <string>

#include "design/core/foundations/footing.h"
#include "design/core/is456_tables.h"
#include "design/members/calc_support.h"
#include "design/members/footing_formulas.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::members {

using runtime::divide;
using runtime::Sqr;

namespace {

constexpr ui::Color kHeading = ui::RGB(128, 0, 0);
constexpr ui::Color kWall = ui::RGB(0, 0, 160);
constexpr ui::Color kLoad = ui::RGB(255, 0, 0);
constexpr ui::Color kSoil = ui::RGB(128, 64, 0);
const char* const kStars = "*****************************************";

// The moment about the underside of the base of the surcharge's thrust pa1 (at H/2) and the
// soil's pa2 (at H/3).
double overturningMoment(double pa1, double pa2, double H) {
  return pa2 * H * 0.3333333333 + pa1 * H * 0.5;
}

// The wall's weights on a base of toe lt, heel lh (m), heel depth dh and stem ts (mm), and their
// moment about the toe's edge: soil and surcharge over the heel, the stem, and the base slab
// taken at the heel's depth over its whole width.
struct WallBase {
  double L, w1, w2, w3, w4, mr;
  double weight() const { return w1 + w2 + w3 + w4; }
  // The base reaction's distance from the middle of the base.
  double eccentricity(double mo) const { return std::fabs(L / 2 - divide(mr - mo, weight())); }
  double pmax(double e) const { return divide(weight(), L) * (1 + 6 * e / L); }
  double pmin(double e) const { return (1 - 6 * e / L) * (weight() / L); }
};
WallBase wallBase(double H, double gamma, double gammaS, double hs, double lt, double lh,
                  double dh, double ts) {
  WallBase b;
  b.L = lt + lh + ts / 1000;
  b.w1 = (H - dh / 1000) * lh * gamma;
  b.w2 = gammaS * lh * hs;
  b.w3 = (H - dh / 1000) * (ts / 1000) * 25;
  b.w4 = (dh / 1000) * b.L * 25;
  b.mr = (b.L - lh / 2) * b.w2 + (b.L - lh / 2) * b.w1 + (lt + ts / 2000) * b.w3 +
         (b.L / 2) * b.w4;
  return b;
}

}  // namespace

// ---- tutorial -----------------------------------------------------------------------------

RTWALLTUTORIALFRM::RTWALLTUTORIALFRM()
    : DesignForm("RTWALLTUTORIALFRM", "TUTORIAL FOR CANTILEVER TYPE RETAINING WALL.", 15240,
                 10320),
      Command1(*this, "Command1", {120, 8400, 1455, 495}, "CALCULATE"),
      Command2(*this, "Command2", {1680, 8400, 1335, 495}, "REFRESH"),
      Command3(*this, "Command3", {120, 9000, 2055, 495}, "BASIC INFORMATION"),
      Command4(*this, "Command4", {2280, 9000, 1335, 495}, "THEORY"),
      RichTextBox1(*this, "RichTextBox1", {4080, 5160, 11040, 5040}) {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  text(120, 60, 8000,
       "ALL DIMENSIONS IN M. (ALWAYS USE TAB-KEY TO FILL THE DATA IN TEXT-BOX)", kHeading, true);
  const char* captions[] = {"Fy  in  N/mm2",
                            "Fck  in  N/mm2",
                            "Soil density KN/M3",
                            "S.B.C in KN/M2",
                            " Height (H) in M",
                            " Ca for Soil",
                            " Ca for Surcharge",
                            "Surcharge  KN/M2",
                            "Soil density KN/M3 of surcharge. ",
                            "Assumed Eff. cover1 in MM",
                            "Assumed Eff. cover2 in MM",
                            "Assumed depth of Toe MM",
                            "Assumed length of Toe M",
                            "Assumed depth of Heel MM",
                            "Assumed length of Heel M",
                            "Assumed Stem thickness MM",
                            "Assumed co-eff. of friction"};
  for (int n = 1; n <= 17; ++n) {
    double top = 420 + 450 * (n - 1) + (n >= 10 ? 120 : 0);
    text(120, top, 2700, captions[n - 1]);
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{2880, top, 1095, 285});
    text_[n]->setTabIndex(n - 1);
  }
  Command1.setTabIndex(17);

  // The work sheet's figure: stem on a base of toe and heel, soil and surcharge behind, the
  // weights and the earth pressure diagram.
  word(4200, 420, "Details of the work sheet:-", kHeading, true);
  const double base = 4320, top = 1080;  // underside of the base, top of the retained soil
  line(5400, base, 9000, base, kWall, 2);        // underside of the base
  line(5400, base, 5400, base - 480, kWall, 2);  // toe edge
  line(5400, base - 480, 6480, base - 480, kWall, 2);
  line(6480, base - 480, 6480, top, kWall, 2);   // stem front
  line(6480, top, 6960, top, kWall, 2);
  line(6960, top, 6960, base - 480, kWall, 2);   // stem back
  line(6960, base - 480, 9000, base - 480, kWall, 2);
  line(9000, base - 480, 9000, base, kWall, 2);  // heel edge
  line(6960, top, 9000, top, kSoil);             // top of the soil
  line(6960, top - 360, 9000, top - 360, kSoil);  // top of the surcharge
  word(6540, 2400, "STEM", kWall, true);
  word(5640, 3960, "TOE", kWall, true);
  word(7800, 3960, "HEEL", kWall, true);
  word(6960, 4380, "FOOTING", kWall);
  word(7800, 1800, "SOIL", kSoil);
  word(9360, 4680, "Surcharge in KN/M  (Surcharge=Hs*density of surcharge)", kSoil);
  arrow(8040, 2400, 8040, 2880, kLoad);
  word(8100, 2460, "W1", kLoad);
  arrow(8520, 600, 8520, 1020, kLoad);
  word(8580, 540, "W2", kLoad);
  arrow(6720, 2760, 6720, 3240, kLoad);
  word(6000, 2760, "W3", kLoad);
  arrow(7320, 3600, 7320, 3960, kLoad);
  word(7380, 3540, "W4", kLoad);
  // Active pressure: a rectangle for the surcharge and a triangle for the soil.
  line(9480, top, 9480, base, kLoad);
  line(9480, top, 9840, top, kLoad);
  line(9840, top, 9840, base, kLoad);
  line(9840, top, 10920, base, kLoad);
  line(9480, base, 10920, base, kLoad);
  word(9420, top - 300, "(Ca * Surcharge)", kLoad);
  word(10200, base + 60, "(Ca * H * S.D)", kLoad);
  arrow(11280, 2700, 10440, 2700, kLoad);
  word(11340, 2580, "Pa1", kLoad);
  arrow(11280, 3360, 10440, 3360, kLoad);
  word(11340, 3240, "Pa2", kLoad);
  arrow(12120, 3000, 11640, 3000, kLoad);
  word(12180, 2880, "Pa", kLoad);
  word(12180, 2580, "H/2", kLoad);
  word(12180, 3480, "H/3", kLoad);
  word(11760, 3720, "Y", kLoad);
  line(13200, top, 13200, base, kWall);
  word(13260, 2520, "H", kWall);
  word(13260, 840, "Hs", kSoil);
  word(5760, 4560, "L1", kWall);
  word(7920, 4560, "L3", kWall);
  word(4920, 3960, "D1", kWall);
  word(6480, 720, "D2", kWall);
  word(4440, 1560, "Eff.cover1", kWall);
  word(4440, 4680, "Eff.cover2", kWall);

  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);
  RichTextBox1.setFontName("Courier New");

  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] {
    ui::forms().show("RETAININGWALLINFORMATIONFRM", ui::vbModal, this);
  };
  Command4.Click = [this] {
    ui::forms().show("RTWALLTHEORYFRM", ui::vbModal, this);
    Text(1).setFocus();
  };
  Text(9).Change = [this] { Text9_Change(); };
}

void RTWALLTUTORIALFRM::Form_Load() {
  RichTextBox1.setText("");
  for (int n = 1; n <= 17; ++n) Text(n).setText("");
  loadIconQuietly();
}

void RTWALLTUTORIALFRM::Command2_Click() {
  RichTextBox1.setText("");
  for (int n = 1; n <= 17; ++n) Text(n).setText("");
  Text(1).setFocus();
}

void RTWALLTUTORIALFRM::Text9_Change() {
  if (!Text(9).text().empty()) {
    soilDensity = boxValue(Text(3));
    height = boxValue(Text(5));
    ca = boxValue(Text(6));
    surcharge = boxValue(Text(8));
    // The base is proposed for the checks "CALCULATE" makes, which take these too.
    sbc = boxValue(Text(4));
    caSurcharge = boxValue(Text(7));
    surchargeDensity = boxValue(Text(9));
  }
  // The proposal divides by the density and takes the root of Ca: a value it cannot take is
  // named instead of ending the proposal without a word.
  if (!ui::valueServes(soilDensity, "Soil density KN/M3") ||
      !ui::valueServes(ca, " Ca for Soil", ui::Need::ZeroOrMore))
    return;
  surchargeHeight = divide(surcharge, soilDensity);
  const auto [first, t] = proportionsOfTheHeight();
  double a = baseWithinTheSbc(first, t);
  Text(10).setText("60");
  Text(11).setText("85");
  Text(12).setText(num(t * 1000));
  Text(13).setText(num(1.5 * a - a));
  Text(14).setText(num(t * 1000));
  Text(15).setText(num(a - t));
  Text(16).setText(num(t * 1000));
  Text(17).setText("0.55");
}

std::pair<double, double> RTWALLTUTORIALFRM::proportionsOfTheHeight() const {
  double a = Sqr(ca / 3) * (height + surchargeHeight);
  double t = 0.08 * (height + surchargeHeight);
  if (t < 0.3) t = 0.3;
  return {a, t};
}

// The base of width 1.5 a (toe a/2, stem t and heel a - t) grows by the same proportions until
// "CALCULATE" will find it safe against overturning, its reaction within the middle third and
// its pressure within the S.B.C, so that the page does not propose a wall its own checks fail.
std::optional<double> RTWALLTUTORIALFRM::grownBase(double a, double t) const {
  const double H = height, ts = t * 1000;
  const double mo =
      overturningMoment(surcharge * caSurcharge * H, 0.5 * soilDensity * ca * (H * H), H);
  // Without an overturning moment or a weight there is no resultant to place.
  if (!(mo > 0)) return a;
  for (int pass = 0; pass <= kRetryLimit; ++pass) {
    const double grown = a + kBaseStep * pass;
    const WallBase b = wallBase(H, soilDensity, surchargeDensity, surchargeHeight,
                                1.5 * grown - grown, grown - t, ts, ts);
    if (!(b.weight() > 0)) return a;
    const double e = b.eccentricity(mo);
    if (0.9 * b.mr / mo >= 1.4 && e <= b.L / 6 &&
        (!(sbc > 0) || design::withinBearing(b.pmax(e), sbc)))
      return grown;
  }
  return std::nullopt;
}

std::string RTWALLTUTORIALFRM::widestBaseTried(double a) const {
  return runtime::Format(1.5 * (a + kBaseStep * kRetryLimit), "0.00");
}

double RTWALLTUTORIALFRM::baseWithinTheSbc(double a, double t) {
  // The note of an earlier keystroke goes when this proposal is made.
  if (RichTextBox1.text().rfind("NO BASE UP TO ", 0) == 0) RichTextBox1.setText("");
  if (const std::optional<double> grown = grownBase(a, t)) return *grown;
  RichTextBox1.setText("NO BASE UP TO " + widestBaseTried(a) +
                       " M WIDE KEEPS THE SOIL PRESSURE WITHIN THE S.B.C " + num(sbc) +
                       " KN/M2 WITH THE RESULTANT WITHIN L/6: THE TRIAL SIZES SHOWN ARE THOSE OF "
                       "THE HEIGHT; A LARGER S.B.C OR A PILED BASE IS NEEDED\r\n");
  return a;
}

void RTWALLTUTORIALFRM::row(const std::string& text) {
  appendLine(RichTextBox1, text);
}
void RTWALLTUTORIALFRM::row(const std::string& text, double value) {
  appendLine(RichTextBox1, text, value);
}

void RTWALLTUTORIALFRM::Command1_Click() {
  Results none;
  runCalculation(none, [this] { calculate(); });
}

void RTWALLTUTORIALFRM::calculate() {
  RichTextBox1.setText("");
  double* values[] = {&fy,        &fck,        &soilDensity, &sbc,           &height, &ca,
                      &caSurcharge, &surcharge, &surchargeDensity, &cover1,  &cover2, &toeDepth,
                      &toeLength, &heelDepth,  &heelLength,  &stemThickness};
  for (int n = 1; n <= 16; ++n) *values[n - 1] = boxValue(Text(n));
  // A wall without soil, cover, toe or stem depth, or friction has nothing to design: such a box
  // left empty would be worked out as 0. A toe, a heel or a surcharge may be nil.
  const std::pair<int, const char*> sizes[] = {
      {1, "Fy  in  N/mm2"},
      {2, "Fck  in  N/mm2"},
      {3, "Soil density KN/M3"},
      {5, " Height (H) in M"},
      {6, " Ca for Soil"},
      {10, "Assumed Eff. cover1 in MM"},
      {11, "Assumed Eff. cover2 in MM"},
      {12, "Assumed depth of Toe MM"},
      {14, "Assumed depth of Heel MM"},
      {16, "Assumed Stem thickness MM"},
      {17, "Assumed co-eff. of friction"}};
  for (auto [n, caption] : sizes) sizeIn(Text(n), caption);
  // The surcharge's terms are taken with their sign, as they always were.
  const std::pair<int, const char*> surchargeBoxes[] = {
      {7, " Ca for Surcharge"}, {8, "Surcharge  KN/M2"}, {9, "Soil density KN/M3 of surcharge. "}};
  for (auto [n, caption] : surchargeBoxes) optionalIn(Text(n), caption, ui::Need::AnySign);
  optionalIn(Text(13), "Assumed length of Toe M");
  optionalIn(Text(15), "Assumed length of Heel M");
  const double H = height, gamma = soilDensity, hs = surchargeHeight;
  const double c1 = cover1, c2 = cover2, lt = toeLength;
  double& dt = toeDepth;
  double& dh = heelDepth;
  double& lh = heelLength;
  double& ts = stemThickness;
  double& L = baseWidth;
  L = lt + lh + ts / 1000;
  requireNonZero(H, " Height (H) in M");
  requirePositive(fck, "Fck  in  N/mm2");
  requireNonZero(fy, "Fy  in  N/mm2");
  row(kStars);
  row("CHECK FOR STABILITY AGAINST OVERTURNING");

  // A retry loop that cannot pass with the data given ends the report with what to change.
  auto giveUp = [this](const std::string& what) {
    row(what);
    throw CalculationStopped{};
  };

  // Earth pressure: the surcharge's thrust at H/2, the soil's at H/3.
  double pa1 = surcharge * caSurcharge * H;
  double pa2 = 0.5 * gamma * ca * (H * H);
  double pa = pa1 + pa2;
  double y = divide(pa2 * H * 0.3333333333 + pa1 * H * 0.5, pa1 + pa2);
  double mo = overturningMoment(pa1, pa2, H);

  // The heel grows until the wall is safe against overturning and the base reaction lies
  // within the middle third.
  WallBase base{};
  double e;
  for (int pass = 1;; ++pass) {
    if (pass > kRetryLimit)
      giveUp("THE WALL IS NOT STABLE AFTER " + std::to_string(kRetryLimit) +
             " INCREASES OF THE HEEL: CHECK THAT THE DENSITIES, HEIGHT AND SURCHARGE ARE "
             "POSITIVE, OR INCREASE THE TOE OR THE STEM");
    base = wallBase(H, gamma, surchargeDensity, hs, lt, lh, dh, ts);
    const double w1 = base.w1, w2 = base.w2, w3 = base.w3, w4 = base.w4, mr = base.mr;
    double sf = divide(0.9 * mr, mo);
    if (sf < 1.4) {
      lh += 0.15;
      L = lh + lt + ts / 1000;
      row("LENGTH OF HEAL IS INCREASED SF FOR OVERTURNING <1.4 (SF)=", sf);
      Text(15).setText(num(lh));
      continue;
    }
    row("ACTIVE FORCE DUE TO SURCHARGE IN KN (PA1)=", pa1);
    row("ACTIVE FORCE DUE TO SOIL IN KN (PA2)=", pa2);
    row("RESULTANT ACTIVE FORCE IN KN (PA)=", pa);
    row("DISTANCE OF RESULTANT ACTIVE FORCE FROM BOTTOM IN M (Y)=", y);
    row("OVERTURNING MOMENT IN KN-M (MO)=", mo);
    row("WEIGHT OF SOIL W1 KN=", w1);
    row("WEIGHT OF SURCHARGE W2 KN=", w2);
    row("WEIGHT OF STEM W3 KN=", w3);
    row("WEIGHT OF FOOTING W4 KN=", w4);
    row("RESISTING MOMENT IN KN-M (MR)=", mr);
    row("FACTOR OF SAFETY(SF) IN OVERTURNING =", sf);
    row(kStars);
    row("CALCULATION OF SOIL PRESSURE AT FOOTING BASE");
    e = base.eccentricity(mo);
    if (e <= L / 6) break;
    lh += 0.15;
    L = lh + lt + ts / 1000;
    Text(15).setText(num(lh));
    row("LENGTH OF HEAL IS INCREASED AS RESULTANT FALLS BEYOND L/6=", e);
    RichTextBox1.setText("");
  }

  // Base pressures and sliding.
  const double w1 = base.w1, w2 = base.w2, w = base.weight();
  row("RESULTANT FORCE IS @ DISTANCE IN M FROM CENTER OF FOOTING =", e);
  double pmax = base.pmax(e);
  double pmin = base.pmin(e);
  row("MAXIMUM SOIL PRESSURE UNDER FOOTING KN/M2 =", pmax);
  row("MINIMUM SOIL PRESSURE UNDER FOOTING KN/M2 =", pmin);
  // The weights and the earth's thrust are at service, as the S.B.C is. Lengthening the toe or
  // the heel helps only where some base does: where none up to the proposal's bound keeps the
  // pressure within the S.B.C (the soil over the heel alone may press more), that is said.
  std::string remedy = "lengthen the toe or the heel until the pressure is within the S.B.C";
  if (sbc > 0 && !design::withinBearing(pmax, sbc)) {
    const auto [first, t] = proportionsOfTheHeight();
    if (!grownBase(first, t))
      remedy = "and no base up to " + widestBaseTried(first) +
               " M wide (toe a/2, heel a - t) keeps it within: the S.B.C cannot be met by "
               "lengthening the toe or the heel; a larger S.B.C or a piled base is needed";
  }
  row(soilPressureVerdict(pmax, sbc, remedy));
  row(kStars);
  friction = boxValue(Text(17));
  double sfs = divide(w * (0.9 * friction), pa);
  row("SAFETY FACTOR AGAINST SLIDING (0.9*W/PA)=", sfs);
  if (sfs < 1.4) row("PROVIDE A SHEAR KEY AS SLIDING SAFETY FACTOR < 1.4");
  row(kStars);
  row("DESIGN OF TOE SLAB");

  // Toe and heel: one loop, each slab's shear retry thickening both.
  auto percentFor = [&](double moment, double effDepth) {
    double pt = is456::tensionSteelPercent(divide(moment * 1000000, 1000 * effDepth * effDepth),
                                           fck, fy);
    return pt < 0.15 ? 0.15 : pt;
  };
  double p1 = pmax - (lt / L) * (pmax - pmin);
  double wt = dt * 0.001 * 25;
  double mt = 1.5 * ((2 * pmax + p1) * (lt * lt) * 0.166 - lt * lt * wt * 0.5);
  // Each slab keeps its own steel: the heel's would otherwise stand for the toe's bars and the
  // toe's shear strength once a heel retry had passed through the loop.
  double ptToe = percentFor(mt, dt - c2), ptHeel = 0;
  row("% OF MAIN STEEL FOR TOE SLAB =", ptToe);
  double mh = 0;
  int retries = 0;
  auto retry = [&](double& pt) {
    if (++retries > kRetryLimit)
      giveUp("TOE/HEEL SHEAR IS NOT SATISFIED AFTER " + std::to_string(kRetryLimit) +
             " INCREASES OF THICKNESS: REVISE THE LENGTHS OF TOE AND HEEL OR THE DATA");
    if (pt < 4) pt += 0.01;
  };
  while (true) {
    double tc = is456::concreteShearStrength(fck, ptToe);
    double deff = dt - c2;
    double tv = divide(1.5 * (lt - deff / 1000) * ((pmax + p1) / 2) * 1000, 1000 * deff);
    row("PERMISSIBLE SHEAR IN N/MM2=", tc);
    row("ACTUAL SHEAR IN N/MM2=", tv);
    if (tv > tc) {
      dt += 50;
      retry(ptToe);
      RichTextBox1.setText(RichTextBox1.text() +
                           "TOE-SECTION FAILS IN SHEAR SO INCREASED THICHNESS OF TOE/% OF STEEL=" +
                           num(dt) + "/" + num(ptToe) + "\r\n");
      dh = dt;
      Text(14).setText(num(dh));
      Text(12).setText(num(dt));
      continue;
    }
    row("MOMENT ACTING ON TOE KN-M =", mt);
    row("STEEL IN MM2 @ BOTTOM OF TOE PER 1M=", (ptToe / 100) * 1000 * (dt - c2));
    row(kStars);
    row("DESIGN OF HEAL SLAB");
    double p2 = pmin + ((L - lh) / L) * (pmax - pmin);
    double wh = dh * 0.001 * 25;
    mh = 1.5 * (lh * wh * lh * 0.5 + lh * (w1 + w2) * 0.5 - (2 * pmin + p2) * (lh * lh) / 6);
    double dhEff = dh - c2;
    ptHeel = percentFor(mh, dhEff);
    row("% OF MAIN STEEL FOR HEAL SLAB =", ptHeel);
    tc = is456::concreteShearStrength(fck, ptHeel);
    double u = divide(w1 + w2, lh) + wh;
    tv = divide(1.5 * (lh - dhEff / 1000) * ((u - pmin) + (u - p2)) / 2 * 1000, 1000 * dhEff);
    row("PERMISSIBLE SHEAR IN N/MM2=", tc);
    row("ACTUAL SHEAR IN N/MM2=", tv);
    if (tv <= tc) break;
    dh += 50;
    retry(ptHeel);
    RichTextBox1.setText(RichTextBox1.text() +
                         "HEAL-SECTION FAILS IN SHEAR SO INCREASED THICHNESS OF HEAL/% OF STEEL=" +
                         num(dh) + "/" + num(ptHeel) + "\r\n");
    dt = dh;
    // The toe, now as deep as the heel, takes the steel its moment needs at that depth.
    ptToe = percentFor(mt, dt - c2);
    Text(14).setText(num(dh));
    Text(12).setText(num(dt));
  }
  row("MOMENT ACTING ON HEAL KN-M =", mh);
  row("STEEL IN MM2 @ TOP OF HEAL PER 1M=", (dh - c2) * (ptHeel / 100) * 1000);
  row(kStars);
  row("DESIGN OF VERTICAL STEM");

  // Stem: its moment at the base, then thicker until its shear passes.
  double h = H - dh / 1000;
  double sp1 = h * surcharge * caSurcharge;
  double sp2 = 0.5 * gamma * ca * (h * h);
  double ms = 1.5 * (sp1 * h * 0.5 + sp2 * h * 0.333333333);
  double pt = percentFor(ms, ts - c1);
  row("% OF MAIN STEEL FOR STEM SLAB =", pt);
  retries = 0;
  while (true) {
    double tc = is456::concreteShearStrength(fck, pt);
    double ds = ts - c1;
    double tv = divide(1.5 * (sp1 + sp2) * 1000, 1000 * ds);
    row("PERMISSIBLE SHEAR IN N/MM2=", tc);
    row("ACTUAL SHEAR IN N/MM2=", tv);
    if (!(tv > tc)) break;
    if (++retries > kRetryLimit)
      giveUp("STEM SHEAR IS NOT SATISFIED AFTER " + std::to_string(kRetryLimit) +
             " INCREASES OF THICKNESS: REVISE THE DATA");
    ts += 50;
    if (pt < 4) pt += 0.01;
    RichTextBox1.setText(RichTextBox1.text() +
                         "STEM-SECTION FAILS IN SHEAR SO INCREASED THICHNESS OF STEM/% OF STEEL=" +
                         num(ts) + "/" + num(pt) + "\r\n");
    Text(16).setText(num(ts));
  }
  row("MOMENT ACTING ON STEM KN-M =", ms);
  row("STEEL IN MM2 @ BACK FACE PER 1M=", (pt / 100) * 1000 * (ts - c1));
  row(kStars);
  // The least steel is a share of the whole section, not of its effective depth.
  row("DISTRIBUTION STEEL IN MM2 FOR TOE/HEAL PER 1M=", 0.0012 * 1000 * dh);
  row("DISTRIBUTION STEEL IN MM2 FOR STEM PER 1M=", 0.0012 * 1000 * ts);
}

// ---- theory page --------------------------------------------------------------------------

RTWALLTHEORYFRM::RTWALLTHEORYFRM()
    : DesignForm("RTWALLTHEORYFRM", "DESIGN STEPS FOR CANTILEVER RETAINING WALL", 9255, 10080),
      Command1(*this, "Command1", {1080, 120, 1215, 375}, "Over turning"),
      Command2(*this, "Command2", {2400, 120, 1215, 375}, "Sliding"),
      Command3(*this, "Command3", {3720, 120, 1575, 375}, "Net soil pressure"),
      Command4(*this, "Command4", {5400, 120, 1695, 375}, "S.F / B.M (heel,toe)"),
      Command5(*this, "Command5", {7200, 120, 1815, 375}, "S.F / B.M for Stem"),
      Command6(*this, "Command6", {6600, 5040, 2415, 375}, "SHOW CROSS SECTION"),
      Command7(*this, "Command7", {120, 5640, 2415, 375}, "STRESS-STRAIN DIAGRAM"),
      RichTextBox1(*this, "RichTextBox1", {120, 600, 9015, 4335}),
      Picture1(*this, "Picture1", {5040, 9120, 4095, 855}) {
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);
  // The base slab under the stem with the pressures, depths and critical sections.
  const ui::Color c = kWall;
  line(1320, 7200, 6600, 7200, c, 2);
  line(1320, 7200, 1320, 7560, c, 2);
  line(1320, 7560, 6600, 7560, c, 2);
  line(6600, 7200, 6600, 7560, c, 2);
  line(3000, 6000, 3000, 7200, c, 2);
  line(3480, 6000, 3480, 7200, c, 2);
  word(1800, 7260, "TOE", c, true);
  word(4800, 7260, "HEEL", c, true);
  line(1320, 7800, 6600, 8400, kLoad);  // net pressure under the base
  line(1320, 7800, 1320, 8400, kLoad);
  line(6600, 7800, 6600, 8400, kLoad);
  line(1320, 8400, 6600, 8400, kLoad);
  word(360, 8040, "Q-max", kLoad);
  word(6720, 8160, "Q-min", kLoad);
  word(1440, 6840, "Q1", kLoad);
  word(5400, 6840, "Q2", kLoad);
  word(2520, 8460, "Qf1", kLoad);
  word(3600, 8460, "Qf2", kLoad);
  word(2040, 8760, "Qc1", kLoad);
  word(4320, 8760, "Qc2", kLoad);
  word(3960, 7920, "Q", kLoad);
  word(120, 8760, "(Q-max - Q1)", kLoad);
  word(5280, 8760, "(Q2 - Q-min)", kLoad);
  word(3600, 9000, "L / 2", kLoad);
  word(2760, 7620, "d", c);
  word(960, 7260, "D1", c);
  word(3540, 6240, "D2", c);
  word(2520, 6240, "Hz", c);
  word(3960, 6000, "Hzz", c);
  text(120, 6000, 1800, "c/s for maxi. S.F for Toe", c);
  text(3600, 6480, 1800, "c/s for maxi. B.M", c);
  text(5280, 6000, 1800, "c/s for maxi. S.F for Heel", c);
  text(6960, 5520, 2160, "c/s for maxi. S.F for Stem", c);
  text(6960, 6000, 2160, "c/s for maxi. B.M for Stem", c);
  text(6960, 6480, 2160, "Net pressure acting on the footing width in kn/m2", kHeading);
  text(6960, 7200, 2160, "pressure due to toe(Q1)", kHeading);
  text(6960, 7560, 2160,
       " Pressure(Q2) due to backfill + surcharge + weight of heel=sum of (material unit "
       "weight * Height)",
       kHeading);
  word(2640, 5160, "Check for :-", kHeading, true);
  word(2640, 5640, "S.F/B.M for Stem", kHeading);
  text(120, 9120, 4800,
       "Formula for finding tenslie steel Ast/1M in case of Heel / Toe / Stem   ", kHeading,
       true);

  Command1.Click = [this] {
    showBlock({"Pa1 = Ca * surcharge * H", "Pa2 = Ca * unit weight of soil * H * H * 0.5",
               "Resultent active force Pa = Pa1 + Pa2",
               "W1 = (H-D1) * L3 * 1M * unit weight of soil (1M = unit length of wall)",
               "W2 = (Surcharge/unit weight of surcharge) * L3 * 1M * unit weight of surcharge",
               "Hs-height of surcharge = (Surcharge/unit weight of surcharge)",
               "W3 = (H-D1) * D2 * 1M * 25.0 KN/M3", "W4 = (L1 + D2 + L3) * D1 * 1M * 25.0 KN/M3",
               "Overturning moment(Mo) = (Pa1 * H/2) + (Pa2 * H/3)",
               "Resisting moment(Mr) = (W1 * X1) + (W2 * X2) + (W3 * X3) + (W4 * X4)",
               "Where X1, X2, X3, X4 are distance between loads and free edge of toe",
               "Factor of safety = 0.9Mr/Mo > 1.4 (As per code we have to take only 90% of Mr)"});
  };
  Command2.Click = [this] {
    showBlock({"R = W1 + W2 + W3 + W4", "W = co-efficent of friction * R", "Pa = Pa1 + Pa2",
               "Factor of safety = 0.9W/PA > 1.4 (As per code we have take only 90% of W)",
               "If factor of safety <= 1.4 provide shear key"});
  };
  Command3.Click = [this] {
    showBlock({"W = W1 + W2 + W3 + W4",
               "Resultant force distance(Rf) from free edge of toe = (Mr-Mo)/W",
               "Mr is the resisting moment", "Mo is the overturning moment",
               "Eccenticity e = (L/2) - Rf", "Eccenticity e should be <= (L/6)",
               "L = L1 + D2 + L3", "Q-max = W/L * (1 + (6e/L))", "Q-min = W/L * (1 - (6e/L))",
               "Q1 = D1 * 25.0",
               "Q2 = (unit weight of backfill , surcharge * height of (backfill , surcharge) + "
               "(D1 * 25.0))",
               "Qc1 = Qf1 - Q1", "Qc2 = Q2 - Qf2",
               "Q @ distance d from stem face can be found out"});
  };
  Command4.Click = [this] {
    showBlock({"d = D1 - Effective cover",
               "S.F = 1.5 * ((length of (toe , heel) - d) * stress area) ,d is the effective "
               "depth of Toe,Heel",
               "Actual shear stress = S.F / (1000 * d)",
               "B.M = 1.5 * ((Force due to stress block area * distance between c.g of stress "
               "block and stem face)",
               "Z = (B.M *1000000) / (1000 * d * d)",
               "Ast-estimate = ((FCK/(2*FY))*[1 - SQRT(1 - ((Z*4.598)/FCK))] * 1000 * d)"});
  };
  Command5.Click = [this] {
    showBlock({"d = D2 - Effective cover", "Hz = H - D1 - d",
               "S.F-base = 1.5 * ((Ca * surcharge * Hz) + (Ca * unit weight of soil * Hz * Hz * "
               "0.5)) ",
               "Actual shear stress = S.F-base / (1000 * d)", "Hzz = H - D1",
               "B.M-base = 1.5 * ((Ca * surcharge * Hzz * Hzz * 0.5) + (Ca * unit weight of soil "
               "* ((Hzz)^3/6))",
               "Z = (B.M-base *1000000) / (1000 * d * d)",
               "Ast-estimate = ((FCK/(2*FY))*[1 - SQRT(1 - ((Z*4.598)/FCK))] * 1000 * d)"});
  };
  Command6.Click = [this] { ui::forms().show("RTWALLDIAFRM", ui::vbModal, this); };
  Command7.Click = [this] { ui::forms().show("RTSTRESSFRM", ui::vbModal, this); };
}

void RTWALLTHEORYFRM::Form_Load() {
  // The two formulas of the steel estimate, typeset with a fraction bar and a root sign.
  Picture1.Cls();
  Picture1.setCurrentX(60);
  Picture1.setCurrentY(60);
  Picture1.Print("Z = (Mu x 1000000)", false);
  Picture1.Line(600, 300, 1740, 300);
  Picture1.setCurrentX(660);
  Picture1.setCurrentY(330);
  Picture1.Print("(1000 x d x d)", false);
  Picture1.setCurrentX(1920);
  Picture1.setCurrentY(120);
  Picture1.Print("Ast/1M = FCK/(2 x FY) x [1 -", false);
  Picture1.Line(3600, 180, 3660, 300);  // the root sign
  Picture1.Line(3660, 300, 3720, 60);
  Picture1.Line(3720, 60, 4050, 60);
  Picture1.setCurrentX(3720);
  Picture1.setCurrentY(120);
  Picture1.Print("(1 - Z x 4.598 / FCK)]", false);
  Picture1.setCurrentX(1920);
  Picture1.setCurrentY(480);
  Picture1.Print("x (1000 x d)", false);
  loadIconQuietly();
}

void RTWALLTHEORYFRM::showBlock(std::initializer_list<const char*> lines) {
  RichTextBox1.setText("");
  for (const char* l : lines) RichTextBox1.setText(RichTextBox1.text() + " " + l + "\r\n");
}

}  // namespace kvt::members
