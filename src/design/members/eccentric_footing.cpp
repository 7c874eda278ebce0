#include "design/members/eccentric_footing.h"

#include <algorithm>
#include <string>

#include "design/core/foundations/footing.h"
#include "design/core/is456_tables.h"
#include "design/members/footing_formulas.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"

namespace kvt::members {

using runtime::divide;
using runtime::Sqr;

namespace {

constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kSketch = ui::RGB(0, 0, 192);
constexpr ui::Color kAxis = ui::RGB(255, 0, 0);
constexpr double kBoxW = 1215, kBoxH = 285;
constexpr int kTrialLimit = 10000;

// Limiting moment factor Mu,lim / (fck b d^2) by the steel grade; 0 for a grade not held.
double momentFactor(double fy) {
  if (fy == 250) return 0.149;
  if (fy == 415) return 0.138;
  if (fy == 500) return 0.133;
  return 0;
}

struct GradeShear {
  double fck, tauCMax, lowestTauC;
};
constexpr GradeShear kGradeShear[] = {{15, 2.5, 0.28}, {20, 2.8, 0.28}, {25, 3.1, 0.29},
                                      {30, 3.5, 0.29}, {35, 3.7, 0.29}, {40, 4.0, 0.3}};
const GradeShear* gradeShear(double fck) {
  for (const GradeShear& g : kGradeShear)
    if (g.fck == fck) return &g;
  return nullptr;
}

// The singly reinforced steel ratio as a fraction of b d.
double steelRatio(double r, double fck, double fy) {
  return 0.5 * divide(fck, fy) * (1 - Sqr(1 - divide(4.598 * r, fck)));
}

}  // namespace

ECCENTRICFRM::ECCENTRICFRM()
    : DesignForm("ECCENTRICFRM", "DESIGN OF ECCENTRIC FOOTING(Such footing are not advisable)",
                 15240, 9480),
      Command1(*this, "Command1", {1200, 8640, 1575, 495}, "CALCULATE"),
      Command2(*this, "Command2", {3000, 8640, 1575, 495}, "REFRESH"),
      RichTextBox1(*this, "RichTextBox1", {5280, 120, 9840, 4455}) {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  struct Row {
    int n;
    const char* caption;
  };
  const Row inputs[] = {{1, "S.B.C in KN/M2"},
                        {2, "Factored Load in KN"},
                        {3, "Factored Moment @ X-Axis in KN-M"},
                        {4, "Factored Moment @ Y-Axis in KN-M"},
                        {5, "FY in N/MM2"},
                        {6, "FCK in N/MM2"},
                        {7, "Effective cover in M(in cantilever slab)"},
                        {8, "PL in M"},
                        {9, "PW in M"},
                        {10, "Assumed load factor"},
                        {11, " L in M"},
                        {12, " B in M"}};
  const Row outputs[] = {{14, "Assumed d in MM"},
                         {15, "Steel in mm2 along short span(Total)"},
                         {16, "Steel in mm2 along long span(Total) "},
                         {13, "Assumed D in MM"},
                         {17, "Bottom steel of beam mm2"},
                         {18, "Top steel of beam mm2"},
                         {19, "Spacing of stirrups in beam"}};
  text(120, 120, 4920, "Always use Tab Key to fill data in text box box.", kNote, true);
  double top = 480;
  for (const Row& r : inputs) {
    text(120, top, 3300, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{3600, top, kBoxW, kBoxH});
    top += 390;
  }
  top += 120;
  for (const Row& r : outputs) {
    text(120, top, 3300, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{3600, top, kBoxW, kBoxH});
    text_[r.n]->setLocked(true);
    top += 390;
  }
  for (int n = 1; n <= 12; ++n) text_[n]->setTabIndex(n - 1);
  Command1.setTabIndex(12);

  // The notes stand one under another, each as deep as its words wrap to.
  double noteTop = 4680;
  for (const char* note :
       {"Such type of footing are not advisable and if used then only for small load i.e upto "
        "200KN,and where lateral load due to wind/earthquake are negligible.",
        "NOTE:- With a moment about X alone the resultant force may fall outside the middle "
        "third of the footing: the soil then takes no tension and the design uses that pressure. "
        "With a moment about Y it must fall within, or the design is refused.",
        "Width \"B\" of the footing is widened, where needed, so that the column's centre line "
        "takes ex; beyond the middle third part of the footing lifts off the soil.",
        "Factored load and Moments to be given in input are those acting on the c.g of the "
        "footing. (+ve Moments to be given in input)"})
    noteTop += text(5280, noteTop, 4800, note, kNote).height() + 120;

  // Plan: the footing L by B with the column at the middle of one long edge.
  rect(10440, 4800, 3600, 2160, kSketch);
  ui::Shape& column = rect(12000, 4800, 480, 480, kSketch);
  column.setFillStyle(6);
  line(10200, 5880, 14280, 5880, kAxis);  // X-Axis along L
  line(12240, 4560, 12240, 7200, kAxis);  // Y-Axis along B
  word(14280, 5760, "X-Axis", kAxis);
  word(11760, 7260, "Y-Axis", kAxis);  // below L, at the axis' end
  word(12300, 5940, "c.g of footing", kSketch);
  word(12540, 5040, "c.g", kSketch);
  word(11520, 5400, "ex", kSketch);
  word(12600, 5520, " ey", kSketch);
  word(12120, 7020, "L", kSketch);
  word(14100, 6000, "B", kSketch);
  word(12120, 4575, "PL", kSketch);  // under the report box
  word(11520, 4920, "PW", kSketch);
  // Section across B: slab with the edge beam under the column.
  line(10440, 7800, 14040, 7800, kSketch);
  line(10440, 8160, 14040, 8160, kSketch);
  line(10440, 7800, 10440, 8160, kSketch);
  line(14040, 7800, 14040, 8520, kSketch);
  line(13560, 8160, 13560, 8520, kSketch);
  line(13560, 8520, 14040, 8520, kSketch);
  line(13560, 7320, 13560, 7800, kSketch);
  line(14040, 7320, 14040, 7800, kSketch);
  line(10560, 8040, 13920, 8040, kAxis);
  word(10080, 7860, "d", kSketch);
  word(14160, 8160, "D", kSketch);
  word(10560, 8220, "steel along short span", kSketch);
  word(10560, 7560, "steel along long span", kSketch);
  word(13080, 8760, "side face bars", kSketch);

  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);
  RichTextBox1.setFontName("Courier New");
  results_.setBoxes({text_[13].get(), text_[14].get(), text_[15].get(),
                     text_[16].get(), text_[17].get(), text_[18].get(), text_[19].get()});

  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
}

void ECCENTRICFRM::clearPage() {
  RichTextBox1.setText("");
  for (int n = 1; n <= 19; ++n) Text(n).setText("");
  Text(7).setText("0.075");
  Text(10).setText("1.5");
}

void ECCENTRICFRM::Form_Load() {
  clearPage();
  loadIconQuietly();
}

void ECCENTRICFRM::Command2_Click() {
  clearPage();
}

void ECCENTRICFRM::Command1_Click() {
  runCalculation(results_, [this] { calculate(); });
}

void ECCENTRICFRM::calculate() {
  RichTextBox1.setText("");
  double* values[] = {&sbc, &p,  &mx,     &my,    &fy,         &fck,
                      &cover, &pl, &pw, &length, &width, &loadFactor};
  const int order[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 10};
  for (int i = 0; i < 12; ++i) {
    ui::TextBox& box = Text(order[i]);
    if (box.text().empty()) box.setText("0");
    *values[i] = boxValue(box);
  }
  double& L = length;
  double& B = width;
  const double k = momentFactor(fy);
  if (k == 0) refuseGrade("The steel grade FY", fy, "250, 415 and 500 N/mm2");
  requireNonZero(p, "Factored Load in KN");
  requirePositive(fck, "FCK in N/MM2");
  requireNonZero(L, " L in M");
  requireNonZero(pw, "PW in M");
  // The load factor turns the factored pressure into the service one the S.B.C is for.
  requirePositive(loadFactor, "Assumed load factor");
  // An uplift or a size below 0 is named here, not met later as the root of a negative number
  // or a slab that no depth makes safe.
  requirePositive(p, "Factored Load in KN");
  requirePositive(L, " L in M");
  requirePositive(pw, "PW in M");
  // A column of no length or a slab without cover has no footing to design (an empty box was
  // made 0 above).
  requirePositive(pl, "PL in M");
  requirePositive(cover, "Effective cover in M(in cantilever slab)");
  // The pressures are worked with the greatest at the column's edge, as the moments are given
  // positive: a negative one would put it where the design does not look.
  require(mx, "Factored Moment @ X-Axis in KN-M", ui::Need::ZeroOrMore);
  require(my, "Factored Moment @ Y-Axis in KN-M", ui::Need::ZeroOrMore);

  // Width check: the distance from the footing's centre to the column's centre line must take
  // the eccentricity ex.
  double ex = mx * 1000000 / (1000 * p);
  if (500 * B - 500 * pw - ex < 0) B = B + 2 * (ex - 500 * (B - pw)) / 1000;
  Text(12).setText(num(B));
  requireNonZero(B, " B in M");
  double ey = divide(my, p) == 0 ? 0 : my * 1000000 / (1000 * p);

  appendLine(RichTextBox1,
             "Lot of assumption are made in this program which may differ from user to user.All "
             "the stress/moments/loads/torsion taken in account are written below.");
  appendLine(RichTextBox1, "Assumed length of footing in M =", L);
  appendLine(RichTextBox1, "Assumed width of footing in M =", B);

  // Soil stresses. Within the middle third P/A +- M/Z holds over the whole base; beyond it the
  // soil takes no tension, and with a moment about X alone the pressure falls straight from
  // 2P / (3L (B/2 - ex)) at the column's edge to nil 3 (B/2 - ex) from it.
  double qmax = design::cornerPressure(1000 * p, 1000 * B, 1000 * L, ex, ey);
  double qmin = design::cornerPressure(1000 * p, 1000 * B, 1000 * L, -ex, -ey);
  double qc = design::cornerPressure(1000 * p, 1000 * B, 1000 * L, -ex, ey);
  double qf = qc + (B - pw) * (qmax - qc) / B;
  // The slab across B cantilevers a from the column face; the soil loads `loaded` of it, from
  // qf at the face to qEnd, the pressure falling by `rise` over `run` (mm).
  const double a = 1000 * (B - pw);
  double loaded = a, qEnd = qc, rise = qmax - qc, run = 1000 * B;
  if (!design::footingPressure(p, my, mx, L, B).noTension) {
    // The no-tension pressure is worked for a moment about X alone. With a moment about Y the
    // refusal says what brings the resultant within: the least B for this L, if one does.
    const double alongL = 6 * ey / (1000 * L);
    if (ey != 0 && !(alongL < 1))
      stopWith("The resultant lies beyond the middle third along L (6 ey/L = " +
               runtime::Format(alongL, "0.000") +
               " >= 1): part of the footing would lift and its soil pressure is not worked here. "
               "Increase L, or reduce the moment about Y.");
    if (ey != 0)
      stopWith("The resultant lies beyond the middle third with moments about both axes (6 ex/B "
               "+ 6 ey/L = " +
               runtime::Format(6 * ex / (1000 * B) + alongL, "0.000") +
               " > 1): part of the footing would lift and its soil pressure is not worked here. "
               "Increase L and B (with L " + num(L) + " M, B at least 6 ex/(1 - 6 ey/L) = " +
               runtime::Format(6 * ex / (1000 * (1 - alongL)), "0.000") +
               " M), or reduce the moments.");
    if (!(500 * B - ex > 0))
      stopWith("The resultant lies outside the footing (ex = " + runtime::Format(ex, "0.0") +
               " mm, B/2 = " + num(500 * B) + " mm): widen the footing.");
    const double contact = 3 * (500 * B - ex);
    qmax = divide(2 * 1000 * p, 3 * 1000 * L * (500 * B - ex));
    qmin = qc = qEnd = 0;
    loaded = std::max(0.0, contact - 1000 * pw);
    qf = qmax * loaded / contact;
    rise = qmax;
    run = contact;
    appendLine(RichTextBox1, "The resultant lies beyond the middle third (ex = " + num(ex) +
                                 " mm > B/6 = " + num(1000 * B / 6) +
                                 " mm): the soil takes no tension, so the pressure is "
                                 "2P/(3L(B/2 - ex)) over " +
                                 num(contact) + " mm from the column's edge and nil beyond");
  }
  appendLine(RichTextBox1, "Maximum stress below footing in N/MM2 =", qmax);
  appendLine(RichTextBox1, "Minimum stress below footing in N/MM2 =", qmin);
  appendLine(RichTextBox1, "Corner stress below footing in N/MM2 =", qc);
  appendLine(RichTextBox1, "Stress @ column face in N/MM2 =", qf);

  // The load and moments given are factored: over the load factor they give the service
  // pressure the S.B.C is for.
  const double service = qmax * 1000 / loadFactor;
  appendLine(RichTextBox1, "Soil pressure at service load = max. stress x 1000 / load factor " +
                               num(loadFactor) + " = " + num(service) +
                               " KN/M2 (the footing's own weight is not in the load given)");
  appendLine(RichTextBox1, soilPressureVerdict(service, sbc,
                                               "increase L and B until the pressure is within "
                                               "the S.B.C"));

  // The slab cantilevers across B from the column face.
  double ms = 1000 * L * loaded * loaded * (0.166666 * (qf - qEnd) + 0.5 * qEnd);
  appendLine(RichTextBox1, "Bending moment @ column face in N-MM =", ms);
  double d = Sqr(divide(ms, k * fck * 1000 * L));
  if (d < 300) d = 300;
  // The steel across B at a depth: what the moment at the face needs there, at least 0.25 %.
  auto slabSteel = [&](double depth) {
    return std::max(steelRatio(divide(ms, 1000 * L * depth * depth), fck, fy), 0.0025);
  };
  double r = slabSteel(d);
  const GradeShear* grade = gradeShear(fck);
  double tauCMax = grade ? grade->tauCMax : 0;
  auto raiseToLowest = [&](double tc) { return grade && tc < grade->lowestTauC ? grade->lowestTauC : tc; };
  double tauC = raiseToLowest(is456::concreteShearStrength(fck, 100 * r));

  // One-way shear at d from the column face; the shear is taken once.
  appendLine(RichTextBox1, "--------------------------------------");
  appendLine(RichTextBox1, "Check for one-way shear @ longer span");
  double qd = qEnd + (loaded - d) * rise / run;
  double v1 = (qd + qEnd) / 2 * (loaded - d) * 1000 * L;
  if (divide(v1, 1000 * L * d) > tauC)
    appendLine(RichTextBox1,
               "At each depth tried the steel is the greater of the steel the bending moment needs "
               "at that depth (IS 456 G-1.1) and 0.25 %, and Tc (IS 456 Table 19) is taken with "
               "that steel");
  while (divide(v1, 1000 * L * d) > tauC) {
    d += 100;
    if (d > 4000) {
      ui::MsgBox("PLEASE REVISE THE LENGTH/BREATH OF FOOTING", ui::vbOKOnly);
      return;
    }
    // A deeper slab needs less steel for the moment, but never less than that: 0.25 % alone
    // would leave it short of the bending steel, and its Tc too low.
    r = slabSteel(d);
    appendLine(RichTextBox1,
               "Actual one-way shear stress is > then permissible so increase steel% =", 100 * r);
    appendLine(RichTextBox1,
               "Actual one-way shear stress is > then permissible so increase depth =", d);
    tauC = raiseToLowest(is456::concreteShearStrength(fck, 100 * r));
  }
  appendLine(RichTextBox1, "Actual one-way shear stress is < then permissible so depth =", d);

  // Two-way shear on the column's three inner sides; the outer face lies on the edge.
  // beta_c: the column's short side over its long, whichever of PL and PW is the longer.
  double tauP = design::punchingShearStrength(fck, design::columnSideRatio(pl, pw));
  appendLine(RichTextBox1, "--------------------------------------");
  appendLine(RichTextBox1, "Check for two-way shear");
  int trials = 0;
  while (true) {
    double u = 2 * (1000 * pw + d / 2) + (1000 * pl + d);
    if (!(divide(1000 * p, u * d) > tauP)) break;
    if (++trials > kTrialLimit)
      stopWith("The two-way shear check does not pass however deep the slab grows: increase the "
               "column size.");
    d += 50;
    appendLine(RichTextBox1,
               "Actual two-way shear stress is > then permissible so increase depth =", d);
  }
  double D = d + 1000 * cover;
  appendLine(RichTextBox1,
             "Actual two-way shear stress is < then permissible so depth + eff.cover =", D);

  // Bottom steel across B, and along L for the slab beside the beam.
  double astS = r * d * 1000 * L;
  appendLine(RichTextBox1, "Total Bottom steel required along shorter span in MM2 =", astS);
  double a2 = 500 * (L - pl);
  double ml = a2 * a2 * 0.5 * (qEnd + qmax) / 2 * loaded;
  double r2 = steelRatio(divide(ml, 1000 * B * d * d), fck, fy);
  if (r2 < 0.0012) r2 = 0.0012;
  double astL = r2 * d * 1000 * B;
  if (0.0012 * 1000 * B * D > astL) astL = 0.0012 * 1000 * B * D;
  appendLine(RichTextBox1, "Total percent of steel along longer span in MM2 =", 100 * r2);
  appendLine(RichTextBox1, "Total Bottom steel required @ longer span in MM2 =", astL);
  results_.show(Text(14), D);
  results_.show(Text(15), astS);
  results_.show(Text(16), astL);

  designBeam(qmax, tauCMax, k);
}

void ECCENTRICFRM::designBeam(double qmax, double tauCMax, double k) {
  const double L = length, B = width;
  appendLine(RichTextBox1, "-----------------------");
  appendLine(RichTextBox1, "Check for shear in beam");
  double a2 = 500 * (L - pl);
  double v = 1000 * qmax * a2;
  double mb = 0.5 * 1000 * qmax * a2 * a2 + 1000000 * my;
  double t = 0.5 * (1000 * p * 500 * (B - pw) + 1000000 * mx);

  double bb = 1000 * pw;
  double db = 1000 * pw + 150;
  double me = mb + t * (1 + db / bb) / 1.7;
  double asMin = 0.85 * bb * db / fy;
  double dEff = db - 1000 * cover;
  double astB = divide(me, 0.87 * fy * (dEff - 0.42 * 0.48 * dEff));
  if (astB < asMin) astB = asMin;
  double ptB = 100 * astB / (bb * db);
  double tauCB = is456::concreteShearStrength(fck, ptB);
  double ve = v + 1.6 * t / bb;

  // The beam deepens until its shear stress is within the grade's maximum.
  auto stress = [&] { return divide(ve, (db - 1000 * cover) * bb); };
  double tauVe = stress();
  int trials = 0;
  while (tauVe > tauCB && tauVe > tauCMax) {
    if (++trials > kTrialLimit)
      stopWith("The beam's shear stress stays above the concrete's strength however deep the "
               "beam grows: increase PW.");
    db += 75;
    if (ptB < 0.035) ptB += 0.005;
    tauCB = is456::concreteShearStrength(fck, ptB);
    tauVe = stress();
  }

  // Stirrups of 12 mm bars with the final depth, their steel's strength taken at most 415 N/mm2
  // (IS 456 40.4), whatever grade the main bars are.
  const double fyv = std::min(fy, 415.0);
  double sMax = bb <= 300 ? bb : 300;
  double n = 2, sv;
  if (tauCB < tauVe && tauVe <= tauCMax) {
    double b1 = bb - 2000 * cover, d1 = db - 2000 * cover;
    auto spacing = [&] {
      return divide(113.04 * n,
                    divide(t, b1 * d1 * 0.87 * fyv) + divide(v, 2.5 * d1 * 0.87 * fyv));
    };
    sv = spacing();
    while (sv < 100) {
      if (sv <= 0 || n >= 100)
        stopWith("No stirrup spacing of 100 mm or more carries this torsion: increase PW.");
      n += 2;
      sv = spacing();
    }
  } else if (tauVe > tauCB) {
    sv = 113.04 * n * 0.87 * fyv / ((tauVe - tauCB) * bb);
  } else {
    // The concrete carries the shear: minimum stirrups at the largest spacing allowed.
    sv = sMax;
  }
  if (sv > sMax) sv = sMax;
  if (sv == 0) sv = 300;
  appendLine(RichTextBox1, "Shear force @ column face in N =", v);
  appendLine(RichTextBox1, "Torsion acting on beam in N-MM =", t);
  appendLine(RichTextBox1, "Total Shear force on beam in N =", ve);
  appendLine(RichTextBox1, "Depth of beam in MM =", db);
  appendLine(RichTextBox1, "Percentage of Tensile steel in beam =", ptB);
  RichTextBox1.setText(RichTextBox1.text() + "Spacing of" + num(n) +
                       "-legged 12mm dia stirrups in MM =" + num(sv) + "\r\n");
  results_.show(Text(13), db);

  // Bending with the torsion's equivalent moment.
  appendLine(RichTextBox1, "-------------------------");
  appendLine(RichTextBox1, "Check for fluxure in beam");
  double apt = (db - 1000 * cover) * bb * ptB / 100;
  double dreq = Sqr(divide(me, k * fck * 1000 * L));
  double asc = 0.85 * bb * db / fy;
  if (0.4 * astB > asc) asc = 0.4 * astB;
  if (astB < apt) astB = apt;
  if (dreq > db) ui::MsgBox("DESIGN AS DOUBLE REINFORCED BEAM", ui::vbOKOnly);
  appendLine(RichTextBox1, "Bending moment @ column face in N-MM =", mb);
  appendLine(RichTextBox1, "Torsion acting on beam in N-MM =", t);
  appendLine(RichTextBox1, "Total Bending moment @ column face in N-MM =", me);
  appendLine(RichTextBox1, "Total area of bottom steel in MM2 =", astB);
  appendLine(RichTextBox1, "Total area of top steel in MM2 =", asc);
  if (db >= 450) {
    double q = 0.001 * bb * db;
    if (q <= 157)
      appendLine(RichTextBox1, "Provide 2-10mm dia. bar as side face bar, one on each face ");
    else if (q <= 314)
      appendLine(RichTextBox1, "Provide 4-10mm dia. bar as side face bar, two on each face ");
    else if (q <= 471)
      appendLine(RichTextBox1, "Provide 6-10mm dia. bar as side face bar, three on each face ");
  }
  results_.show(Text(17), astB);
  results_.show(Text(18), asc);
  results_.show(Text(19), sv);
}

}  // namespace kvt::members
