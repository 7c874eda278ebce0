#include "design/core/foundations/combined_footing.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "design/core/foundations/footing.h"
#include "design/core/foundations/run.h"
#include "design/core/is456.h"
#include "design/core/params.h"
#include "design/core/placed_steel.h"
#include "design/core/report.h"
#include "design/core/ranges.h"
#include "runtime/numbers.h"

namespace kvt::design {

double TwoColumnBeam::eccentricMoment() const {
  return p[0] * x[0] + p[1] * x[1] + couple[0] + couple[1] - total() * length / 2;
}

double TwoColumnBeam::lineLoad(double at) const {
  const double L = length;
  return total() / L + 12 * eccentricMoment() * (at - L / 2) / (L * L * L);
}

double TwoColumnBeam::shear(double at) const {
  const double L = length, a = total() / L, k = 12 * eccentricMoment() / (L * L * L);
  double v = a * at + k * (at * at / 2 - L * at / 2);
  for (int i = 0; i < 2; ++i)
    if (x[i] <= at) v -= p[i];
  return v;
}

double TwoColumnBeam::moment(double at) const {
  const double L = length, a = total() / L, k = 12 * eccentricMoment() / (L * L * L);
  double m = a * at * at / 2 + k * (at * at * at / 6 - L * at * at / 4);
  for (int i = 0; i < 2; ++i)
    if (x[i] <= at) m += -p[i] * (at - x[i]) + couple[i];
  return m;
}

double TwoColumnBeam::torsion(double at) const {
  double t = (twist[0] + twist[1]) / length * at;
  for (int i = 0; i < 2; ++i)
    if (x[i] <= at) t -= twist[i];
  return t;
}

std::vector<double> TwoColumnBeam::peakPlaces() const {
  const double L = length, a = total() / L, k = 12 * eccentricMoment() / (L * L * L);
  std::vector<double> at{0, L};
  for (int i = 0; i < 2; ++i)
    if (x[i] >= 0 && x[i] <= L) at.insert(at.end(), {x[i], std::nextafter(x[i], 0.0)});
  // Between breaks the shear is k t^2 / 2 + (a - k L / 2) t - (the column loads passed).
  std::vector<double> breaks{0, L};
  for (double b : x)
    if (b > 0 && b < L) breaks.push_back(b);
  std::sort(breaks.begin(), breaks.end());
  for (std::size_t s = 0; s + 1 < breaks.size(); ++s) {
    const double from = breaks[s], to = breaks[s + 1];
    double passed = 0;
    for (int i = 0; i < 2; ++i)
      if (x[i] <= from) passed += p[i];
    const double qa = k / 2, qb = a - k * L / 2, qc = -passed;
    std::vector<double> roots;
    if (std::abs(qa) * L < 1e-12 * std::abs(qb)) {
      if (qb != 0) roots.push_back(-qc / qb);
    } else if (const double disc = qb * qb - 4 * qa * qc; disc >= 0) {
      roots.push_back((-qb + std::sqrt(disc)) / (2 * qa));
      roots.push_back((-qb - std::sqrt(disc)) / (2 * qa));
    }
    for (double r : roots)
      if (r > from && r < to) at.push_back(r);
  }
  return at;
}

namespace {

constexpr double kEffectiveCover = 75;  // mm: 50 mm clear (footings), bar and stirrup
constexpr double kSelfWeight = 0.10;    // of the service load, footing and backfill
constexpr double kClearCover = 50;      // mm, footings
constexpr double kStirrupDia = 10;      // mm
constexpr double kMinEdgeDepth = 150;   // mm
constexpr double kDeepestBeam = 3000;   // mm: the depth searches stop here
constexpr double kDeepestSlab = 3000;   // mm

struct CombinedInput {
  double member = 0, fy = 0, fck = 0, sbc = 0, length = 0;
  double depth[2] = {0, 0}, width[2] = {0, 0};  // column sizes, mm (depth along the length)
  double beamWidth = 0, x = 0, y = 0;           // mm, m, m
  double pu[2] = {0, 0}, mWidth[2] = {0, 0}, mDepth[2] = {0, 0};  // factored kN, kN.m
  int factorCode = 0;
  double factor = 0;
};

CombinedInput readCombinedInput(const std::string& folder) {
  const std::string form = "the combined footing form (launcher button Combine)";
  CombinedInput in;
  {
    ParameterFile file(folder, "cmf.cvl", form);
    const analysis::RecordLine l = file.next("the twelve values of the footing");
    l.require(12);
    in.member = l.value(0);
    in.fy = l.value(1);
    in.fck = l.value(2);
    requireSteelGrade(l, in.fy);
    requireConcreteGrade(l, in.fck);
    in.sbc = measured(l, 3, "the safe bearing capacity in kN/m2", Range::BearingCapacity);
    in.length = measured(l, 4, "the length of the footing XL in m", Range::PlanSize);
    in.depth[0] = measured(l, 5, "the depth T1 of column 1 in mm", Range::SectionSize);
    in.depth[1] = measured(l, 6, "the depth T2 of column 2 in mm", Range::SectionSize);
    in.width[0] = measured(l, 7, "the width W1 of column 1 in mm", Range::SectionSize);
    in.width[1] = measured(l, 8, "the width W2 of column 2 in mm", Range::SectionSize);
    in.beamWidth = measured(l, 9, "the width W of the beam in mm", Range::SectionSize);
    in.x = measured(l, 10, "the distance X to the centre of column 1 in m", Range::Offset);
    in.y = measured(l, 11, "the distance Y between the columns in m", Range::Offset);
    // The places are decimals read in binary: a column flush with an end of the footing, or
    // two columns touching, must not read as a hair past it (0.15 + 5.7 + 0.15 sums to
    // 6.000000000000001). Only that round-off is forgiven: a column reaching beyond the footing
    // by any length typed stands partly on nothing.
    const double slack = 1e-9 * in.length;  // m
    // Columns closer than half their depths overlap: no footing can be designed under them.
    if (in.y * 1000 < (in.depth[0] + in.depth[1]) / 2 - 1000 * slack)
      l.fault("the columns overlap: Y = " + runtime::CStr(in.y) +
              " m is less than (T1 + T2) / 2 = " +
              runtime::CStr((in.depth[0] + in.depth[1]) / 2) + " mm (T1 = " +
              runtime::CStr(in.depth[0]) + " mm, T2 = " + runtime::CStr(in.depth[1]) +
              " mm): give the distance between the column centres");
    if (in.x - in.depth[0] / 2000 < -slack)
      l.fault("column 1 (X = " + runtime::CStr(in.x) + " m, T1 = " + runtime::CStr(in.depth[0]) +
              " mm) reaches beyond the left end of the footing");
    if (in.x + in.y + in.depth[1] / 2000 > in.length + slack)
      l.fault("column 2 (X + Y = " + runtime::CStr(in.x + in.y) + " m, T2 = " +
              runtime::CStr(in.depth[1]) + " mm) reaches beyond the right end of the footing XL = " +
              runtime::CStr(in.length) + " m");
  }
  {
    ParameterFile file(folder, "cmf1.cvl", form);
    const analysis::RecordLine l = file.next("the six loads and moments");
    in.pu[0] = number(l, 0, "the factored load on column 1 in kN", 0, 1e6);
    in.pu[1] = number(l, 1, "the factored load on column 2 in kN", 0, 1e6);
    in.mWidth[0] = number(l, 2, "the moment on column 1 about its width in kN-m", -1e6, 1e6);
    in.mDepth[0] = number(l, 3, "the moment on column 1 about its depth in kN-m", -1e6, 1e6);
    in.mWidth[1] = number(l, 4, "the moment on column 2 about its width in kN-m", -1e6, 1e6);
    in.mDepth[1] = number(l, 5, "the moment on column 2 about its depth in kN-m", -1e6, 1e6);
    if (!(in.pu[0] + in.pu[1] > 0))
      l.fault("the two column loads are both 0: there is nothing to design for");
  }
  {
    ParameterFile file(folder, "COMFOT1.CVL",
                       "the load factor page that follows the combined footing form");
    const analysis::RecordLine l = file.next("the load factor code");
    in.factorCode = wholeNumber(l, 0, "the load factor code", 0, 2);
    if (in.factorCode == 1) {
      in.factor = 1.5;
    } else if (in.factorCode == 0) {
      in.factor = 1.2;
    } else {
      const analysis::RecordLine f = file.next("the load factor of the screen");
      f.require(1);
      in.factor = f.value(0);
      if (in.factor < 0)
        f.fault("the load factor " + runtime::CStr(in.factor) +
                " is negative: it would lift the footing, which a footing on soil cannot take");
      if (!(in.factor >= 1 && in.factor <= 3))
        f.fault("the load factor " + runtime::CStr(in.factor) + " is outside 1 to 3");
    }
  }
  return in;
}

class CombinedDesign {
 public:
  CombinedDesign(const CombinedInput& in, Report& r) : in_(in), r_(r) {}
  void write();

 private:
  void echo();
  bool sizeAndPressures();
  void beamActions();
  void designBeam();
  void designSlab();
  void punchingAndBearing();

  CombinedInput in_;
  Report& r_;
  double B_ = 0;         // footing width, m
  TwoColumnBeam beam_;   // factored
  double mB_ = 0;        // factored moment across the width, kN.m
  double hog_ = 0, sag_ = 0, hogAt_ = 0, sagAt_ = 0, vFace_ = 0;
  double Db_ = 0, Ds_ = 0;  // mm
  // With moments about the columns' depths the beam is twisted: its faces and the stations
  // outside the columns, where torsion and bending are taken together.
  bool twisted_ = false;
  struct Section {
    std::string name;
    double x = 0, vu = 0, tu = 0, mu = 0;  // m, kN, kN.m, kN.m
  };
  std::vector<Section> faces_, stations_;
  // 41.4.2: the moment each face of the beam takes on a depth D, mm: bending alone, or with
  // torsion Me1 = M + Mt on the face M puts in tension and Me2 = Mt - M on the other.
  struct FaceMoments {
    double top = 0, bottom = 0;                   // kN.m, the larger of the two below
    double topTwisted = 0, bottomTwisted = 0;     // the largest Mt - M and Mt + M
    const Section *topAt = nullptr, *bottomAt = nullptr;
  };
  FaceMoments faceMoments(double D) const;
  // 41.3 and 41.4.3 at the column faces: closed stirrups of `dia` mm for Tu and Vu.
  struct TwistedShear {
    const Section* at = nullptr;  // the face that asks the closest stirrups
    double ve = 0, tauVe = 0, tauC = 0;
    double b1 = 0, d1 = 0;        // the corner bars apart, mm
    TorsionStirrups stirrups;
    bool adequate = true;         // tau,ve within tau,c,max at every face
  };
  TwistedShear twistedShear(double D, double dShear, double pt, double barDia) const;
  void designShear(double dShear, double pt);
  void designTwistedShear(double dShear, double pt, double barDia);
};

void CombinedDesign::echo() {
  const CombinedInput& in = in_;
  r_.title("COMBINED FOOTING OF TWO COLUMNS ON AN INVERTED T-BEAM - IS 456:2000");
  r_.heading("Input (cmf.cvl, cmf1.cvl, COMFOT1.CVL)");
  r_.value("Member number", in.member, 0, "");
  r_.value("fy", in.fy, 0, "N/mm2");
  r_.value("fck", in.fck, 0, "N/mm2");
  r_.value("Safe bearing capacity", in.sbc, 2, "kN/m2");
  r_.value("Length of footing XL", in.length, 3, "m");
  r_.value("Column 1 depth T1 (along the footing)", in.depth[0], 0, "mm");
  r_.value("Column 1 width W1", in.width[0], 0, "mm");
  r_.value("Column 2 depth T2 (along the footing)", in.depth[1], 0, "mm");
  r_.value("Column 2 width W2", in.width[1], 0, "mm");
  r_.value("Width of beam W", in.beamWidth, 0, "mm");
  r_.value("Left end to column 1 X", in.x, 3, "m");
  r_.value("Column 1 to column 2 Y", in.y, 3, "m");
  for (int i = 0; i < 2; ++i) {
    const std::string c = "Column " + std::to_string(i + 1);
    r_.value(c + " factored load", in.pu[i], 2, "kN");
    r_.value(c + " factored moment about its width", in.mWidth[i], 2, "kN.m");
    r_.value(c + " factored moment about its depth", in.mDepth[i], 2, "kN.m");
  }
  r_.value("Load factor code of COMFOT1.CVL", in.factorCode, 0, "");
  r_.value("Load factor", in.factor, 2, "");
  r_.note(in.factorCode == 1   ? "code 1: no wind or earthquake load, factor 1.5"
          : in.factorCode == 0 ? "code 0: wind or earthquake load included, factor 1.2"
                               : "code 2: the factor given on the screen");
  r_.note("sign convention: x from the left end of the footing; a clockwise moment (in the"
          " elevation) is positive; bending moments are positive when sagging (tension at the"
          " bottom)");
  r_.note("a moment about the column's width bends the footing along its length; a moment about"
          " its depth bends it across its width");
}

bool CombinedDesign::sizeAndPressures() {
  const CombinedInput& in = in_;
  const double L = in.length;
  r_.heading("Service loads, resultant and area");
  r_.assume("the loads given are factored; service loads = factored / " + fixed(in.factor, 2));
  TwoColumnBeam service;
  service.length = L;
  for (int i = 0; i < 2; ++i) {
    service.p[i] = in.pu[i] / in.factor;
    service.couple[i] = in.mWidth[i] / in.factor;
  }
  service.x[0] = in.x;
  service.x[1] = in.x + in.y;
  const double P = service.total();
  r_.value("Service load P = (P1 + P2) / factor", P, 2, "kN");
  const double xbar = (service.p[0] * service.x[0] + service.p[1] * service.x[1] +
                       service.couple[0] + service.couple[1]) /
                      P;
  r_.value("Resultant from the left end (P1 X + P2 (X + Y) + M1 + M2) / P", xbar, 3, "m");
  r_.value("Its offset from the footing's centre e = x - XL/2", xbar - L / 2, 3, "m");
  const double mL = service.eccentricMoment();
  const double mB = (in.mDepth[0] + in.mDepth[1]) / in.factor;
  r_.value("Service moment along the length M = P e", mL, 2, "kN.m");
  r_.value("Service moment across the width", mB, 2, "kN.m");
  r_.assume("footing and backfill weigh " + fixed(100 * kSelfWeight, 0) +
            " % of the service load, acting at the footing's centre");
  const double gross = (1 + kSelfWeight) * P;
  r_.value("Gross service load", gross, 2, "kN");
  const double minWidth = in.beamWidth / 1000;
  // The moment across the width lifts the base less on a wider footing; the one along the length
  // is the same on every width, and where it alone takes the resultant out of the kern no width
  // keeps the base down (the kern check below says so).
  const bool widthKeepsDown = std::abs(mL) / gross / L < 1.0 / 6;
  auto fits = [&](double width) {
    const FootingPressure f = footingPressure(gross, mL, mB, L, width);
    return withinBearing(f.qmax, in.sbc) && (f.noTension || !widthKeepsDown);
  };
  // The beam's own width or a multiple of 50 mm above it, each a whole number of steps, never a
  // sum of steps that drifts.
  int step = std::max(static_cast<int>(std::ceil(gross / (in.sbc * L) / 0.05 - 1e-9)),
                      static_cast<int>(std::floor(minWidth / 0.05 + 1e-9)));
  double B = std::max(minWidth, step / 20.0);
  while (B < 1000 && !fits(B)) B = ++step / 20.0;
  B_ = B;
  r_.line(std::string("  Width B: the least multiple of 50 mm (at least the beam width) with qmax <="
                      " SBC") +
          (widthKeepsDown ? " and no tension under the base:" : ":"));
  r_.value("B", B, 3, "m");
  r_.value("Area A = XL B", L * B, 3, "m2");
  const FootingPressure f = footingPressure(gross, mL, mB, L, B);
  r_.value("Z along the length B XL^2 / 6", B * L * L / 6, 3, "m3");
  r_.value("P/A", f.mean, 2, "kN/m2");
  r_.value("qmax = P/A + M/Z (both ways)", f.qmax, 2, "kN/m2");
  r_.value("qmin = P/A - M/Z (both ways)", f.qmin, 2, "kN/m2");
  // Near the kern's edge the ratio is printed with the places that show its verdict.
  const double kernRatio = std::abs(f.eL) / L + std::abs(f.eB) / B;
  const int places = placesToShow(kernRatio, "<=", f.noTension ? kernRatio : 1.0 / 6, 4);
  const bool kern = r_.verdict(
      "34.1",
      "no tension under the base (gross load, with the assumed " + fixed(100 * kSelfWeight, 0) +
          " % self weight at the centre): |e|/XL + |eB|/B = " + fixed(kernRatio, places) +
          " <= 1/6" + (places > 4 ? " = " + fixed(1.0 / 6, places) : "") + " (e < L/6)",
      f.noTension,
      "move the footing so that the resultant is nearer "
      "its centre (change X or XL)");
  checkBearing(r_, "", "qmax within the safe bearing capacity", f.qmax, in.sbc,
               "increase the footing size");
  if (!kern) {
    r_.note("the design stops here: with the base partly lifted P/A +- M/Z does not hold");
    return false;
  }
  return true;
}

void CombinedDesign::beamActions() {
  const CombinedInput& in = in_;
  const double L = in.length;
  beam_.length = L;
  for (int i = 0; i < 2; ++i) {
    beam_.p[i] = in.pu[i];
    beam_.couple[i] = in.mWidth[i];
    beam_.twist[i] = in.mDepth[i];
  }
  twisted_ = in.mDepth[0] != 0 || in.mDepth[1] != 0;
  beam_.x[0] = in.x;
  beam_.x[1] = in.x + in.y;
  mB_ = in.mDepth[0] + in.mDepth[1];
  r_.heading("Beam: shear force and bending moment along its length (factored, net)");
  r_.note("the net upward pressure leaves out the footing's own weight, which bends nothing");
  r_.value("Net line load at the left end", beam_.lineLoad(0), 2, "kN/m");
  r_.value("Net line load at the right end", beam_.lineLoad(L), 2, "kN/m");
  if (twisted_) {
    r_.assume("the footing is rigid: the soil's couple across its width, from the columns' moments"
              " about their depths, is uniform along its length and comes into the beam through"
              " the slabs; each column takes its own moment back at its centre");
    r_.value("Torsion from the soil t = (M1 + M2) / XL, about the depths",
             (in.mDepth[0] + in.mDepth[1]) / L, 2, "kN.m/m");
    r_.line("  Torsion T(x) = t x - the moments of the columns passed");
  }
  r_.line(std::string("       x (m)    shear V (kN)   moment M (kN.m)") +
          (twisted_ ? "   torsion T (kN.m)" : ""));
  std::vector<double> points;
  for (int k = 0; k <= 10; ++k) points.push_back(L * k / 10);
  for (int i = 0; i < 2; ++i) {
    const double h = in.depth[i] / 2000;
    points.insert(points.end(), {beam_.x[i] - h, beam_.x[i], beam_.x[i] + h});
  }
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end(),
                           [](double a, double b) { return std::abs(a - b) < 1e-9; }),
               points.end());
  r_.note(twisted_ ? "at a column's centre the shear and the torsion shown are those just beyond it"
                   : "at a column's centre the shear shown is the one just beyond it");
  for (double x : points) {
    const std::string v = fixed(beam_.shear(x), 2), m = fixed(beam_.moment(x), 2);
    r_.line("  " + fixed(x, 3) + std::string(std::max<std::size_t>(1, 12 - fixed(x, 3).size()), ' ') +
            v + std::string(std::max<std::size_t>(1, 16 - v.size()), ' ') + m +
            (twisted_ ? std::string(std::max<std::size_t>(1, 18 - m.size()), ' ') +
                            fixed(beam_.torsion(x), 2)
                      : std::string()));
  }
  // The peaks stand at the columns and where the shear is zero; a search by stations alone
  // would read a column's moment a step off its centre.
  std::vector<double> search = beam_.peakPlaces();
  const int steps = 4000;
  for (int k = 0; k <= steps; ++k) search.push_back(k == steps ? L : L * k / steps);
  for (double at : search) {
    const double m = beam_.moment(at);
    if (m < hog_) hog_ = m, hogAt_ = at;
    if (m > sag_) sag_ = m, sagAt_ = at;
  }
  for (int i = 0; i < 2; ++i) {
    const double h = in.depth[i] / 2000;
    vFace_ = std::max({vFace_, std::abs(beam_.shear(std::max(0.0, beam_.x[i] - h))),
                       std::abs(beam_.shear(std::min(L, beam_.x[i] + h)))});
  }
  // The sections where torsion is taken with shear and bending: the column faces (a face at an
  // end of the footing carries nothing), and for the bending every station outside the columns,
  // where within a column the moment alone is taken.
  faces_.clear();
  stations_.clear();
  auto section = [&](const std::string& name, double x) {
    return Section{name, x, beam_.shear(x), beam_.torsion(x), beam_.moment(x)};
  };
  for (int i = 0; i < 2; ++i) {
    const double h = in.depth[i] / 2000, c = beam_.x[i];
    const std::string column = " of column " + std::to_string(i + 1);
    if (c - h > 0) faces_.push_back(section("the left face" + column, c - h));
    if (c + h < L) faces_.push_back(section("the right face" + column, c + h));
  }
  auto insideAColumn = [&](double x) {
    for (int i = 0; i < 2; ++i)
      if (std::abs(x - beam_.x[i]) < in.depth[i] / 2000 - 1e-9) return true;
    return false;
  };
  for (double at : search)
    if (!insideAColumn(at)) stations_.push_back(section("", at));
  for (const Section& f : faces_) stations_.push_back(f);
  r_.value("Largest hogging moment (tension at the top)", hog_, 2, "kN.m");
  r_.value("  at x", hogAt_, 3, "m");
  r_.value("Largest sagging moment (tension at the bottom)", sag_, 2, "kN.m");
  r_.value("  at x", sagAt_, 3, "m");
  r_.value("Largest shear at a column face", vFace_, 2, "kN");
  r_.value("Closure: moment at the right end (should be 0)", beam_.moment(L), 2, "kN.m");
}

CombinedDesign::FaceMoments CombinedDesign::faceMoments(double D) const {
  FaceMoments f;
  f.top = -hog_;
  f.bottom = sag_;
  if (!twisted_) return f;
  const double b = in_.beamWidth;
  for (const Section& s : stations_) {
    const double mt = std::abs(s.tu) * (1 + D / b) / 1.7;
    if (!f.topAt || mt - s.mu > f.topTwisted) f.topTwisted = mt - s.mu, f.topAt = &s;
    if (!f.bottomAt || mt + s.mu > f.bottomTwisted) f.bottomTwisted = mt + s.mu, f.bottomAt = &s;
  }
  f.top = std::max(f.top, f.topTwisted);
  f.bottom = std::max(f.bottom, f.bottomTwisted);
  return f;
}

CombinedDesign::TwistedShear CombinedDesign::twistedShear(double D, double dShear, double pt,
                                                          double barDia) const {
  const CombinedInput& in = in_;
  const double b = in.beamWidth;
  TwistedShear t;
  t.tauC = tauC(in.fck, pt);
  // Closed stirrups at the footing's 50 mm clear cover, the corner bars inside them.
  const double x1 = b - 2 * kClearCover - kStirrupDia, y1 = D - 2 * kClearCover - kStirrupDia;
  t.b1 = b - 2 * (kClearCover + kStirrupDia) - barDia;
  t.d1 = D - 2 * (kClearCover + kStirrupDia) - barDia;
  double worstTau = -1;
  for (const Section& f : faces_) {
    const double ve = equivalentShear(f.vu, f.tu, b), tauVe = ve * 1000 / (b * dShear);
    t.adequate = t.adequate && tauVe <= tauCMax(in.fck);
    const TorsionStirrups s = designTorsionStirrups(f.tu, f.vu, b, t.b1, t.d1, x1, y1,
                                                    2 * barArea(kStirrupDia), tauVe, t.tauC, in.fy);
    // The face that asks the closest stirrups governs; where one is beyond tau,c,max, the face
    // with the largest stress, which no stirrups can mend.
    const bool governs = !t.at || (t.adequate ? s.spacing < t.stirrups.spacing ||
                                                    (s.spacing == t.stirrups.spacing &&
                                                     tauVe > t.tauVe)
                                              : tauVe > worstTau);
    if (governs) t.at = &f, t.ve = ve, t.tauVe = tauVe, t.stirrups = s;
    worstTau = std::max(worstTau, tauVe);
  }
  return t;
}

void CombinedDesign::designBeam() {
  const CombinedInput& in = in_;
  const double b = in.beamWidth;
  r_.heading("Beam design (web width W, rectangular section)");
  r_.assume("effective cover " + fixed(kEffectiveCover, 0) +
            " mm (50 mm clear cover of footings, stirrups and half a bar)");
  r_.assume("the beam is designed as a rectangle of the web width for both signs of moment"
            " (the slab's help in compression is left out)");
  r_.assume(std::string("shear ") + (twisted_ ? "and torsion " : "") +
            "taken at the column faces (22.6.2 would allow d from the face: on the safe side)");
  const double mmax = std::max(-hog_, sag_);
  const double dFlexure = std::sqrt(mmax * 1e6 / (limitingMomentFactor(in.fck, in.fy) * b));
  r_.value("d needed for the largest moment at Mu,lim", dFlexure, 0, "mm");
  // From the depth the moment needs, deeper in steps of 25 mm until 2-legged 10 mm stirrups
  // carry the shear at 100 mm or more (and, with torsion, closed ones carry it with the torsion
  // at 75 mm or more).
  auto steelFor = [&](double moment, double d) {
    return std::max(flexuralSteel(moment, b, d, kEffectiveCover, in.fck, in.fy).ast,
                    minBeamSteel(b, d, in.fy));
  };
  const double start = std::max(300.0, roundUp(dFlexure + kEffectiveCover, 25));
  const double deepest = std::max(start, kDeepestBeam);
  // Each face's steel on the depth to the bars it places: worked on d first, and again where
  // its bars sit deeper than the effective cover taken (32 mm bars, two layers).
  auto face = [&](double moment) {
    return steelOnPlacedBars(Db_, kEffectiveCover, b, 50, 10,
                             [&](double depth) { return steelFor(moment, depth); });
  };
  // Bars beyond the steel at xu,max leave the section over-reinforced (38.1).
  auto withinXuMax = [&](const PlacedSteel& f) {
    return f.bars.area <= limitingSteel(b, f.d, in.fck, in.fy);
  };
  bool carried = false;
  for (Db_ = start; Db_ <= deepest && !carried; Db_ += 25) {
    const double d = Db_ - kEffectiveCover;
    const FaceMoments fm = faceMoments(Db_);
    const double pt = 100 * std::min(steelFor(fm.top, d), steelFor(fm.bottom, d)) / (b * d);
    const Stirrups s = designStirrups(vFace_, b, d, pt, in.fck, in.fy, 2, 10);
    const PlacedSteel top = face(fm.top), bottom = face(fm.bottom);
    carried = s.sectionAdequate && s.spacing >= 100 && withinXuMax(top) && withinXuMax(bottom);
    if (carried && twisted_) {
      const TwistedShear t = twistedShear(Db_, std::min(top.d, bottom.d), pt,
                                          std::max(top.bars.dia, bottom.bars.dia));
      carried = t.adequate && (!t.at || t.stirrups.spacing >= 75);
    }
  }
  Db_ = carried ? Db_ - 25 : deepest;
  const double d = Db_ - kEffectiveCover;
  if (carried) {
    r_.line(std::string("  Overall depth of beam D: from what the moment needs, the least multiple"
                        " of 25 mm (at least 300 mm) whose shear 2-legged 10 mm stirrups carry at"
                        " 100 mm or more") +
            (twisted_ ? ", and its shear with the torsion closed ones at 75 mm or more" : "") +
            ", its bars keeping xu <= xu,max:");
    r_.value("D", Db_, 0, "mm");
  } else {
    depthSearchAtItsLimit(r_, Db_,
                          "No multiple of 25 mm from " + withUnit(start, 0, "mm") + " to " +
                              withUnit(deepest, 0, "mm") +
                              " lets 2-legged 10 mm stirrups carry the shear at 100 mm or more" +
                              (twisted_ ? " (and closed ones the shear with the torsion at 75 mm"
                                          " or more)"
                                        : "") +
                              " with bars that keep xu <= xu,max",
                          "beam",
                          "widen the beam (W), give the shear more stirrup legs, or spread the"
                          " column loads (larger columns, a longer footing)");
  }
  r_.value("d", d, 0, "mm");
  const FaceMoments fm = faceMoments(Db_);
  if (twisted_) {
    const double k = (1 + Db_ / b) / 1.7;
    r_.line("  Cl. 41.4.2  with torsion each face takes Me1 = M + Mt where M puts it in tension, and"
            " Me2 = Mt - M where Mt exceeds M; Mt = Tu (1 + D/b) / 1.7 = " + fixed(k, 3) +
            " Tu, along the beam outside the columns (M sagging positive):");
    // Which of the two a face's figure is depends on the sign of M where it stands.
    auto row = [&](const std::string& what, double m, const Section* at, bool tensionWhenSagging) {
      r_.value(what, m, 2, "kN.m");
      const bool tension = at->mu == 0 || (at->mu > 0) == tensionWhenSagging;
      r_.line("    at x = " + withUnit(at->x, 3, "m") + ": M = " + withUnit(at->mu, 2, "kN.m") +
              ", Tu = " + withUnit(std::abs(at->tu), 2, "kN.m") +
              (tension ? ": Me1 = |M| + Mt, M puts this face in tension"
                       : ": Me2 = Mt - |M|, this face in compression (41.4.2.1)"));
    };
    row("Top face: the largest Mt - M", fm.topTwisted, fm.topAt, false);
    row("Bottom face: the largest M + Mt", fm.bottomTwisted, fm.bottomAt, true);
  }
  const PlacedSteel top = face(fm.top), bottom = face(fm.bottom);
  r_.check("38.1, G-1.1", twisted_ ? "largest moment of a face within Mu,lim" : "largest moment within Mu,lim",
           std::max(fm.top, fm.bottom), "<=",
           limitingMoment(b, fm.top >= fm.bottom ? top.d : bottom.d, in.fck, in.fy), 2, "kN.m",
           "deepen the beam");
  auto placedDepth = [&](const std::string& name, const PlacedSteel& f) {
    if (!(f.d < d - 0.05)) return;
    const BarLayers l = barLayers(f.bars, b, 50, 10);
    r_.line("  Effective depth to the " + name + " bars placed (" +
            (l.second > 0 ? std::to_string(l.first) + " + " + std::to_string(l.second) +
                                " bars of " + fixed(f.bars.dia, 0) + " mm in two layers"
                          : fixed(f.bars.dia, 0) + " mm bars") +
            "): d = D - " + fixed(Db_ - f.d, 1) + " = " + withUnit(f.d, 0, "mm") +
            "; the steel is worked on it");
  };
  placedDepth("top", top);
  r_.value(twisted_ ? "Top steel for the larger of the hogging moment and Mt - M (at least 0.85 b"
                      " d / fy)"
                    : "Top steel for the hogging moment (at least 0.85 b d / fy)",
           top.steel, 0, "mm2");
  auto checkXu = [&](const std::string& name, const PlacedSteel& f) {
    r_.check("38.1", name + " bars: xu = 0.87 fy Ast / (0.36 fck b) <= xu,max = " +
                         fixed(xuMaxRatio(in.fy), 3) + " d",
             neutralAxisDepth(f.bars.area, 0, 0, b, in.fck, in.fy), "<=",
             xuMaxRatio(in.fy) * f.d, 0, "mm", "an over-reinforced section: deepen the beam");
  };
  r_.line("  Top bars: " + top.bars.text());
  checkClearGap(r_, top.bars, "widen the beam (W)");
  checkXu("top", top);
  placedDepth("bottom", bottom);
  r_.value(twisted_ ? "Bottom steel for the larger of the sagging moment and M + Mt (at least 0.85"
                      " b d / fy)"
                    : "Bottom steel for the sagging moment (at least 0.85 b d / fy)",
           bottom.steel, 0, "mm2");
  r_.line("  Bottom bars: " + bottom.bars.text());
  checkClearGap(r_, bottom.bars, "widen the beam (W)");
  checkXu("bottom", bottom);
  r_.check("26.5.1.1", "steel at a face within 0.04 b D", std::max(top.bars.area, bottom.bars.area),
           "<=", maxBeamSteel(b, Db_), 0, "mm2", "deepen or widen the beam");
  // The shear on the lesser depth of the two faces' bars.
  const double dShear = std::min(top.d, bottom.d);
  const double pt = 100 * std::min(top.bars.area, bottom.bars.area) / (b * dShear);
  if (dShear < d - 0.05)
    r_.line("  Shear on d = " + withUnit(dShear, 0, "mm") + ", the depth of the bars placed");
  if (twisted_)
    designTwistedShear(dShear, pt, std::max(top.bars.dia, bottom.bars.dia));
  else
    designShear(dShear, pt);
  if (Db_ > 750 || (twisted_ && Db_ > 450))
    r_.value(twisted_ ? "Cl. 26.5.1.7(b)  side face steel with torsion (D > 450 mm), 0.1 % of"
                        " the web, each face"
                      : "Cl. 26.5.1.3  side face steel 0.1 % of the web, each face",
             0.001 * b * Db_ / 2, 0, "mm2");
  r_.notChecked("26.2.1, 26.2.3",
                "the anchorage of the beam's top and bottom bars beyond the columns and at the "
                "footing's ends, and where bars may be stopped",
                "the bars are designed for the greatest moments only; run them the footing's "
                "full length and check Ld = " +
                    fixed(developmentLength(std::max(top.bars.dia, bottom.bars.dia), in.fck,
                                            in.fy),
                          0) +
                    " mm of the larger bar beyond each column face by hand");
}

void CombinedDesign::designShear(double dShear, double pt) {
  const CombinedInput& in = in_;
  const Stirrups s = designStirrups(vFace_, in.beamWidth, dShear, pt, in.fck, in.fy, 2, 10);
  r_.value("tau,v = V / (b d)", s.tauV, 3, "N/mm2");
  r_.value("Table 19  tau,c at pt = " + fixed(pt, 2) + " %", s.tauC, 3, "N/mm2");
  r_.check("40.2.3, Table 20", "tau,v within tau,c,max", s.tauV, "<=", s.tauCMax, 3, "N/mm2",
           "widen or deepen the beam");
  // Stirrups for a section that cannot carry its shear, or closer than any can be placed, would
  // read as a design: none is given.
  if (!s.sectionAdequate) {
    r_.line(
        "  Cl. 40.4  stirrups: none designed: tau,v beyond tau,c,max, no shear steel makes "
        "the section carry the shear; the section must change");
  } else if (!(s.spacing >= 5)) {
    r_.verdict("40.4",
               "2-legged " + fixed(s.dia, 0) +
                   " mm stirrups would be closer than 5 mm: "
                   "none can be placed",
               false, "use more legs or larger stirrups, or widen the beam");
  } else {
    r_.line("  Cl. 40.4  2-legged " + fixed(s.dia, 0) + " mm stirrups @ " + fixed(s.spacing, 0) +
            " mm c/c" + (s.nominalOnly ? " (least steel of 26.5.1.6 governs)" : "") +
            " (26.5.1.5 limit " + fixed(s.maxSpacing, 0) + " mm)");
    r_.check("40.4", "stirrup spacing at least 75 mm", s.spacing, ">=", 75, 0, "mm",
             "use more legs or larger stirrups, or widen the beam");
  }
}

void CombinedDesign::designTwistedShear(double dShear, double pt, double barDia) {
  const CombinedInput& in = in_;
  const double b = in.beamWidth;
  const TwistedShear t = twistedShear(Db_, dShear, pt, barDia);
  r_.line("  Shear with torsion at the column faces (41.3.1: Ve = Vu + 1.6 Tu / b):");
  r_.line("    section                          x (m)     Vu (kN)    Tu (kN.m)    Ve (kN)");
  for (const Section& f : faces_) {
    const std::string name = "    " + f.name;
    r_.line(name + std::string(std::max<std::size_t>(1, 36 - name.size()), ' ') +
            fixedColumn(f.x, 3, 6) + fixedColumn(std::abs(f.vu), 2, 12) +
            fixedColumn(std::abs(f.tu), 2, 13) +
            fixedColumn(equivalentShear(f.vu, f.tu, b), 2, 11));
  }
  if (!t.at) return;  // both columns' faces at the ends: nothing to twist or shear
  r_.line("  Governing section: " + t.at->name + ", x = " + withUnit(t.at->x, 3, "m"));
  r_.value("Governing section: Vu", std::abs(t.at->vu), 2, "kN");
  r_.value("Governing section: Tu", std::abs(t.at->tu), 2, "kN.m");
  r_.value("Cl. 41.3.1  Ve = Vu + 1.6 Tu / b", t.ve, 2, "kN");
  r_.value("tau,ve = Ve / (b d)", t.tauVe, 3, "N/mm2");
  r_.value("Table 19  tau,c at pt = " + fixed(pt, 2) + " %", t.tauC, 3, "N/mm2");
  r_.check("41.3.2, Table 20", "tau,ve within tau,c,max", t.tauVe, "<=", tauCMax(in.fck), 3,
           "N/mm2", "widen or deepen the beam");
  if (!t.adequate) {
    r_.line("  Cl. 41.4.3  stirrups: none designed: tau,ve beyond tau,c,max, no shear steel makes "
            "the section carry the shear and torsion; the section must change");
    return;
  }
  r_.line("  Closed stirrups with their corner bars b1 = " + withUnit(t.b1, 0, "mm") + " and d1 = " +
          withUnit(t.d1, 0, "mm") + " apart: Asv = Tu sv / (b1 d1 0.87 fy) + Vu sv / (2.5 d1 0.87"
          " fy)");
  reportTorsionStirrups(r_, t.stirrups, kStirrupDia, true, t.tauVe > t.tauC,
                        "widen or deepen the beam");
}

void CombinedDesign::designSlab() {
  const CombinedInput& in = in_;
  const double L = in.length, B = B_;
  r_.heading("Slab cantilevers either side of the beam (per metre along the footing)");
  const double c = (B - in.beamWidth / 1000) / 2;
  r_.value("Projection from the beam face c = (B - W) / 2", c, 3, "m");
  const double Pu = beam_.total();
  const FootingPressure f = footingPressure(Pu, beam_.eccentricMoment(), mB_, L, B);
  const double q = f.qmax;
  r_.value("Largest factored net pressure (corner)", q, 2, "kN/m2");
  if (!(c > 0)) {
    r_.note("the footing is no wider than the beam: there is no slab to design");
    Ds_ = 0;
    return;
  }
  const double m = q * c * c / 2;
  r_.value("Cl. 34.2.3.2  moment at the beam face q c^2 / 2", m, 2, "kN.m/m");
  r_.assume("slab of uniform depth, at least " + fixed(kMinEdgeDepth, 0) +
            " mm (34.1.2); effective cover " + fixed(kEffectiveCover, 0) + " mm");
  double D = kMinEdgeDepth;
  double ast = 0, tv = 0, tc = 0, d = 0, forShear = 0;
  SlabBars main;
  bool carried = false;
  // The bars a raise may use: those the projection beyond the beam face anchors.
  const double anchorage = c * 1000 - 50;
  const std::vector<double> anchored =
      barsAnchoredWithin(anchorage, {8, 10, 12, 16, 20}, in.fck, in.fy);
  for (; D <= kDeepestSlab; D += 25) {
    d = D - kEffectiveCover;
    if (m > limitingMoment(1000, d, in.fck, in.fy)) continue;
    ast = std::max(flexuralSteel(m, 1000, d, kEffectiveCover, in.fck, in.fy).ast,
                   minSlabSteel(1000, D, in.fy));
    const double v = q * std::max(0.0, c - d / 1000);
    tv = v * 1000 / (1000 * d);
    main = chooseSlabBars(ast, slabMainSpacingLimit(d));
    forShear = 0;
    // tau c rises with the pt of the main bars: where the moment's leave it short they are
    // raised to the pt that carries the shear, in bars that keep their clear gap, stay within
    // xu,max and develop within the projection, before a deeper slab is tried. A footing takes
    // no k of 40.2.1.1.
    if (!anchored.empty())
      if (const auto raised =
              slabBarsForShear(tv, 1, in.fck, d, main, slabMainSpacingLimit(d), anchored,
                               limitingSteel(1000, d, in.fck, in.fy)))
        main = raised->bars, forShear = raised->steel;
    tc = tauC(in.fck, 100 * main.area / (1000 * d));
    // Bars that cannot keep their clear gap fail the depth as the shear would.
    if (tv <= tc && main.gapOk && main.area <= limitingSteel(1000, d, in.fck, in.fy)) {
      carried = true;
      break;
    }
  }
  Ds_ = std::min(D, kDeepestSlab);
  d = Ds_ - kEffectiveCover;
  if (carried) {
    r_.line("  Depth D: the least multiple of 25 mm from 150 mm carrying the moment and the"
            " one-way shear without stirrups (the main bars raised to the pt whose tau c carries"
            " it, where bars that develop in the projection give it), its bars at their clear"
            " gap and within xu,max:");
    r_.value("D", Ds_, 0, "mm");
  } else {
    depthSearchAtItsLimit(r_, Ds_,
                          "No multiple of 25 mm from 150 mm to " + withUnit(kDeepestSlab, 0, "mm") +
                              " carries the moment and the one-way shear without stirrups, its"
                              " bars at their clear gap and within xu,max",
                          "slab",
                          "a wider beam (shorter cantilevers), a larger safe bearing capacity or"
                          " a higher concrete grade");
  }
  r_.value("d", d, 0, "mm");
  r_.check("38.1, G-1.1", "moment within Mu,lim", m, "<=", limitingMoment(1000, d, in.fck, in.fy),
           2, "kN.m/m", "enlarge the footing or deepen the slab");
  r_.value("One-way shear at d from the beam face q (c - d)", q * std::max(0.0, c - d / 1000), 2,
           "kN/m");
  r_.value("tau,v", tv, 3, "N/mm2");
  r_.value("Table 19  tau,c at pt = 100 As / (b d) = " + fixed(100 * main.area / (1000 * d), 3) +
               " % of the main bars",
           tc, 3, "N/mm2");
  r_.check("34.2.4.1(a), Table 19", "one-way shear tau,v within tau,c", tv, "<=", tc, 3, "N/mm2",
           "deepen the slab");
  r_.value("Main steel across the footing (bottom; at least 0.12 % of b D, 26.5.2.1)", ast, 0,
           "mm2/m");
  if (forShear > 0)
    r_.line("  raised for the one-way shear to " + withUnit(forShear, 0, "mm2/m") + " (pt " +
            fixed(forShear / (10 * d), 3) + " %, whose tau c of Table 19 carries it), in bars "
            "that develop within the projection, before a deeper slab");
  r_.line("  Main bars: " + main.text());
  checkClearGap(r_, main, "a deeper slab (less steel) or larger bars");
  r_.check("38.1", "main bars: xu = 0.87 fy Ast / (0.36 fck b) <= xu,max = " +
                       fixed(xuMaxRatio(in.fy), 3) + " d",
           neutralAxisDepth(main.area, 0, 0, 1000, in.fck, in.fy), "<=", xuMaxRatio(in.fy) * d, 0,
           "mm", "an over-reinforced section: deepen the slab");
  const double dist = minSlabSteel(1000, Ds_, in.fy);
  r_.value("Distribution steel along the footing (0.12 % of b D)", dist, 0, "mm2/m");
  const SlabBars distribution = chooseSlabBars(dist, slabDistributionSpacingLimit(d));
  r_.line("  Distribution bars: " + distribution.text());
  checkClearGap(r_, distribution, "larger bars");
  r_.value("Cl. 26.2.1  development length of the main bars", developmentLength(main.dia, in.fck, in.fy),
           0, "mm");
  r_.check("26.2.1", "development length available in the projection (less 50 mm cover)",
           c * 1000 - 50, ">=", developmentLength(main.dia, in.fck, in.fy), 0, "mm",
           "bend the bars up at the edge or use smaller bars");
}

void CombinedDesign::punchingAndBearing() {
  const CombinedInput& in = in_;
  const double L = in.length;
  const double d = Db_ - kEffectiveCover;
  r_.heading("Punching shear at the columns (31.6) and bearing (34.4)");
  r_.assume("the critical section at d/2 from the column faces uses the beam's effective depth,"
            " its sides across the footing held within the beam width; a side beyond the"
            " footing's end is left out");
  // A section that reaches an end of the footing is open there, and its centroid stands off the
  // column's centre.
  auto openAtAnEnd = [&](int i) {
    const double x = beam_.x[i] * 1000, h = (in.depth[i] + d) / 2;
    return x - h <= 0 || x + h >= L * 1000;
  };
  if (in.mWidth[0] != 0 || in.mWidth[1] != 0 || in.mDepth[0] != 0 || in.mDepth[1] != 0 ||
      openAtAnEnd(0) || openAtAnEnd(1))
    r_.assume("a column's whole moments go into its punching check; a section open at the"
              " footing's end takes the moment along the footing about its own centroid x0, off"
              " which the column's load and the soil inside stand: M + Pu (x - x0) - q A (xa - x0),"
              " xa the centre of the area inside; the stresses of the two moments are added, as at"
              " the worst corner");
  for (int i = 0; i < 2; ++i) {
    const std::string c = "Column " + std::to_string(i + 1);
    const double T = in.depth[i], Wc = in.width[i], x = beam_.x[i] * 1000;
    const double x1 = std::max(0.0, x - (T + d) / 2), x2 = std::min(L * 1000, x + (T + d) / 2);
    const bool open = openAtAnEnd(i);
    const double across = std::min(Wc + d, in.beamWidth);
    double b0 = 2 * (x2 - x1);
    if (x1 > 0) b0 += across;
    if (x2 < L * 1000) b0 += across;
    const double q = beam_.lineLoad(beam_.x[i]) / B_;  // kN/m2 at the column
    const double soil = q * (x2 - x1) * across / 1e6;  // kN
    const double vp = in.pu[i] - soil;
    const double beta = columnSideRatio(T, Wc);
    r_.value(c + " critical perimeter b0", b0, 0, "mm");
    r_.value(c + " punching force Pu - q A (A inside the perimeter)", vp, 2, "kN");
    if (!(vp > 0)) {
      r_.verdict("31.6.3.1", c + ": " + kSoilCarriesTheColumn, true, "");
    } else {
      double tv = vp * 1000 / (b0 * d);
      r_.value(c + " tau,v = V / (b0 d)", tv, 3, "N/mm2");
      // The sides of the section, x along the footing from the left end and y across it.
      std::vector<PunchingSide> sides = {{x1, -across / 2, x2, -across / 2},
                                         {x1, across / 2, x2, across / 2}};
      if (x1 > 0) sides.push_back({x1, -across / 2, x1, across / 2});
      if (x2 < L * 1000) sides.push_back({x2, -across / 2, x2, across / 2});
      // About the width, along the footing, the moment a section open at an end takes about its
      // centroid (clockwise positive, as the column's): the column's own, its load's and the
      // soil's inside the section. Across the footing every section is symmetric.
      const double x0 = momentByShear(sides, d, 0, true).centroid;
      const double byLoad = in.pu[i] * (x - x0) / 1000, bySoil = -soil * ((x1 + x2) / 2 - x0) / 1000;
      const double mWidth = open ? in.mWidth[i] + byLoad + bySoil : in.mWidth[i];
      const bool moments = mWidth != 0 || in.mDepth[i] != 0;
      auto signedTerm = [](double v) { return (v < 0 ? " - " : " + ") + fixed(std::abs(v), 2); };
      const std::string aboutWidth =
          open ? "width about the centroid of the section open at the footing's end, x0 = " +
                     withUnit(x0 / 1000, 3, "m") + ": M + Pu (x - x0) - q A (xa - x0) = " +
                     fixed(in.mWidth[i], 2) + signedTerm(byLoad) + signedTerm(bySoil) + " = " +
                     withUnit(mWidth, 2, "kN.m")
               : "width " + withUnit(std::abs(mWidth), 2, "kN.m");
      for (const auto& [m, alongX, about] :
           {std::tuple{mWidth, true, aboutWidth},
            std::tuple{in.mDepth[i], false, "depth " + withUnit(std::abs(in.mDepth[i]), 2, "kN.m")}}) {
        if (m == 0) continue;
        const MomentByShear e = momentByShear(sides, d, m, alongX);
        r_.value(c + " Cl. 31.6.2.2  moment about its " + about +
                     " by eccentric shear: alpha = 1 - 1 / (1 + 2/3 sqrt(a1/b1)) = " +
                     fixed(e.alpha, 3) + " (a1 = " + withUnit(e.a1, 0, "mm") + ", b1 = " +
                     withUnit(e.b1, 0, "mm") + "), J = " + fixed(e.j / 1e9, 2) + "E9 mm4, c = " +
                     withUnit(e.c, 0, "mm") + ": alpha M c / J",
                 e.stress, 3, "N/mm2");
        tv += e.stress;
      }
      r_.check("31.6.3.1",
               c + (moments ? " tau,v with the moments' parts" : " tau,v") +
                   " within ks 0.25 sqrt(fck), ks = min(0.5 + beta_c, 1) = " +
                   fixed(std::min(0.5 + beta, 1.0), 3) + " (beta_c = short / long side = " +
                   fixed(beta, 3) + ")",
               tv, "<=", punchingShearStrength(in.fck, beta), 3, "N/mm2", "deepen the beam");
    }
    // The column stands on the beam: a column wider than the beam's web would overhang its
    // sides, and bears only on the part of it over the web.
    const bool overhangs = !r_.check(
        "",
        c + " width W" + std::to_string(i + 1) +
            " within the beam's width W (the column "
            "stands on the beam)",
        Wc, "<=", in.beamWidth, 0, "mm",
        "widen the beam to at least the column's width: the column would overhang the beam's "
        "sides");
    const double bearing = std::min(Wc, in.beamWidth);
    const double room = std::min(x, L * 1000 - x) * 2 / T;
    const double k = std::clamp(std::min(in.beamWidth / bearing, room), 1.0, 2.0);
    const double a2 = T * bearing, a1 = k * k * a2;
    const double stress = in.pu[i] * 1000 / a2;
    r_.value(c + (overhangs ? " bearing stress Pu / (T W), on the beam's width W only"
                            : " bearing stress Pu / (T W)"),
             stress, 3, "N/mm2");
    r_.check("34.4", c + " bearing within 0.45 fck sqrt(A1/A2), sqrt(A1/A2) = " + fixed(k, 3),
             stress, "<=", bearingStrength(in.fck, a1, a2), 3, "N/mm2",
             "carry the excess by dowels or column bars taken into the footing (34.4.1)");
  }
}

void CombinedDesign::write() {
  echo();
  if (sizeAndPressures()) {
    beamActions();
    designBeam();
    designSlab();
    punchingAndBearing();
  }
  r_.summary();
}

}  // namespace

analysis::RunEnd runCombinedFooting(const std::string& folder) {
  return runFoundationDesign(folder, "Comfot.DOC", "The combined footing design stopped: ",
                             [&](Report& report, analysis::ResultSet&) {
                               const CombinedInput in = readCombinedInput(folder);
                               CombinedDesign(in, report).write();
                             });
}

}  // namespace kvt::design
