#include "design/core/bar_lengths.h"

#include <algorithm>
#include <cmath>

#include "design/core/is456.h"
#include "design/core/report.h"

namespace kvt::design {

TopBarRun topBarRun(double contraflexureM, double dMm, double diaMm, double spanM, double fck,
                    double fy, double leastM, double wholeM) {
  TopBarRun t;
  t.contraflexure = std::max(0.0, contraflexureM);
  t.past = std::max({dMm / 1000, 12 * diaMm / 1000, spanM / 16});
  t.ld = developmentLength(diaMm, fck, fy) / 1000;
  t.least = leastM;
  t.whole = wholeM;
  const double byContraflexure = t.contraflexure > 0 ? t.contraflexure + t.past : 0;
  double length = byContraflexure;
  if (t.ld > length) length = t.ld, t.governs = TopBarRun::Governs::Ld;
  if (t.least > length) length = t.least, t.governs = TopBarRun::Governs::Least;
  if (t.hogsThroughout() || length >= wholeM) {
    t.length = wholeM;
    t.governs = TopBarRun::Governs::Whole;
  } else {
    t.length = std::min(wholeM, std::ceil(length * 1000 - 1e-6) / 1000);
  }
  return t;
}

std::string TopBarRun::why(const std::string& leastName) const {
  std::string s = contraflexure > 0 ? "contraflexure " + withUnit(contraflexure, 3, "m") +
                                          " from the support + " + withUnit(past, 3, "m")
                                    : std::string("no hogging moment on this side");
  switch (governs) {
    case Governs::Contraflexure:
      break;
    case Governs::Ld:
      s += "; Ld governs";
      break;
    case Governs::Least:
      s += "; " + leastName + " governs";
      break;
    case Governs::Whole:
      s += "; to the far support";
      break;
  }
  return s;
}

BottomBarAnchorage bottomBarAnchorage(double diaMm, double areaMm2, double bMm, double dMm,
                                      double fck, double fy, bool simple, double vKn,
                                      double l0Mm, bool confined) {
  BottomBarAnchorage a;
  a.share = simple ? 1.0 / 3 : 1.0 / 4;
  a.ld = developmentLength(diaMm, fck, fy);
  a.into = a.ld / 3;
  a.simple = simple;
  a.m1 = momentOfResistance(areaMm2, bMm, dMm, fck, fy);
  a.v = std::abs(vKn);
  a.l0 = l0Mm;
  a.confined = confined;
  // No shear at the support leaves no bond to develop there.
  a.limit = (confined ? 1.3 : 1.0) * a.m1 * 1e6 / (std::max(a.v, 1e-9) * 1e3) + l0Mm;
  return a;
}

bool checkBottomAnchorage(Report& r, const std::string& where, const BottomBarAnchorage& a,
                          const std::string& remedy) {
  return r.check("26.2.3.3(c)",
                 where + (a.confined ? ": Ld <= 1.3 M1 / V + L0" : ": Ld <= M1 / V + L0"), a.ld,
                 "<=", a.limit, 0, "mm", remedy);
}

}  // namespace kvt::design
