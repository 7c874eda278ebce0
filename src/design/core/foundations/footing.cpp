#include "design/core/foundations/footing.h"

#include <algorithm>
#include <cmath>

#include "runtime/numbers.h"

namespace kvt::design {

double cornerPressure(double p, double a, double b, double ea, double eb) {
  return p / (a * b) * (1 + 6 * ea / a + 6 * eb / b);
}

FootingPressure footingPressure(double p, double mL, double mB, double L, double B) {
  FootingPressure f;
  f.mean = p / (L * B);
  f.eL = p != 0 ? mL / p : 0;
  f.eB = p != 0 ? mB / p : 0;
  const double eL = std::abs(f.eL), eB = std::abs(f.eB);
  f.qmax = cornerPressure(p, L, B, eL, eB);
  f.qmin = cornerPressure(p, L, B, -eL, -eB);
  // A tolerance of a part in a million keeps a resultant exactly on the kern's edge inside it.
  f.noTension = eL / L + eB / B <= 1.0 / 6 + 1e-9;
  return f;
}

bool withinBearing(double q, double capacity) {
  return q <= capacity + 1e-9 * std::abs(capacity);
}

double punchingShearStrength(double fck, double betaC) {
  if (betaC > 1) betaC = 1 / betaC;
  double ks = 0.5 + betaC;
  if (ks > 1) ks = 1;
  return ks * 0.25 * std::sqrt(fck);
}

const char* const kSoilCarriesTheColumn =
    "the soil pressure inside the critical section carries more than the column's load, so the"
    " column cannot punch through";

double columnSideRatio(double a, double b) {
  // A column of no size raises Division by zero, as the ratio of the typed sides did.
  return runtime::divide(std::min(a, b), std::max(a, b));
}

MomentByShear momentByShear(const std::vector<PunchingSide>& sides, double d, double moment,
                            bool alongX) {
  MomentByShear m;
  if (sides.empty()) return m;
  // In the frame of the moment: u along its span, v across.
  struct Side {
    double u0, v0, u1, v1;
  };
  std::vector<Side> s;
  for (const PunchingSide& p : sides)
    s.push_back(alongX ? Side{p.x0, p.y0, p.x1, p.y1} : Side{p.y0, p.x0, p.y1, p.x1});
  double uMin = s[0].u0, uMax = uMin, vMin = s[0].v0, vMax = vMin, length = 0, first = 0;
  for (const Side& e : s) {
    uMin = std::min({uMin, e.u0, e.u1});
    uMax = std::max({uMax, e.u0, e.u1});
    vMin = std::min({vMin, e.v0, e.v1});
    vMax = std::max({vMax, e.v0, e.v1});
    const double l = std::abs(e.u1 - e.u0) + std::abs(e.v1 - e.v0);
    length += l;
    first += l * (e.u0 + e.u1) / 2;
  }
  m.a1 = uMax - uMin;
  m.b1 = vMax - vMin;
  if (!(length > 0) || !(m.b1 > 0)) return m;
  const double centroid = m.centroid = first / length;
  for (const Side& e : s) {
    const double lu = std::abs(e.u1 - e.u0), lv = std::abs(e.v1 - e.v0);
    if (lu > 0) {
      const double a = std::min(e.u0, e.u1) - centroid, b = std::max(e.u0, e.u1) - centroid;
      m.j += d * (b * b * b - a * a * a) / 3 + lu * d * d * d / 12;
    }
    if (lv > 0) m.j += lv * d * (e.u0 - centroid) * (e.u0 - centroid);
  }
  m.c = std::max(uMax - centroid, centroid - uMin);
  m.alpha = 1 - 1 / (1 + 2.0 / 3 * std::sqrt(m.a1 / m.b1));
  m.stress = m.j > 0 ? m.alpha * std::abs(moment) * 1e6 * m.c / m.j : 0;
  return m;
}

double punchingPerimeter(double a, double b, double d) {
  return 2 * (a + d) + 2 * (b + d);
}

double bearingStrength(double fck, double a1, double a2) {
  const double root = std::clamp(std::sqrt(a1 / a2), 1.0, 2.0);
  return 0.45 * fck * root;
}

}  // namespace kvt::design
