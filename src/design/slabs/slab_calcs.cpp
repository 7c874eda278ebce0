#include "design/slabs/slab_calcs.h"

#include "design/core/is456.h"
#include "runtime/numbers.h"

namespace kvt::slabs {

using runtime::divide;
using runtime::Sqr;

std::optional<double> limitingDepthFactor(double fy) {
  if (fy == 250) return 0.531;
  if (fy == 415) return 0.479;
  if (fy == 500) return 0.456;
  return std::nullopt;
}

double neutralAxisDepth(double fy, double fck, double ast) {
  return divide(0.87 * fy * ast, 0.36 * fck * 1000);
}

double slabMomentOfResistance(double fy, double fck, double d, double ast) {
  double x = neutralAxisDepth(fy, fck, ast);
  return (d - 0.416 * x) * 0.87 * fy * ast / 1e6;
}

// A panel turning about a side at angle a to x turns by 1 / h about that line, that is by
// cos a / h about x and sin a / h about y; each component works over the side's projection on
// its own axis, so the side does (Mx sin2 a + My cos2 a) L / h.
double rightTriangleLoad(const YieldMoments& m, double l1, double l2, double l3, double x,
                         double y) {
  double mx = m.xPos + m.xNeg, my = m.yPos + m.yNeg;
  double we1 = l1 * x * 0.5 * (1.0 / 3.0);
  double wi1 = mx * l1 * divide(1, x);
  double we2 = l2 * y * 0.5 * (1.0 / 3.0);
  double wi2 = my * l2 * divide(1, y);
  double t = (divide((l1 - y) * l2, l1) - x) * divide(l1, l3);
  double we3 = t * l3 * 0.5 * (1.0 / 3.0);
  double wi3 = divide(l2 * l2 * my + l1 * l1 * mx, l3) * divide(1, t);
  return divide(wi1 + wi2 + wi3, we1 + we2 + we3);
}

double equilateralTriangleLoad(const YieldMoments& m, double l) {
  double mx = m.xPos + m.xNeg, my = m.yPos + m.yNeg;
  double r = l / 3.464101615;
  double we = l * r * 0.5 * (1.0 / 3.0);
  // The sloping sides lie at 60 degrees to the base: sin2 0.75, cos2 0.25.
  double sloping = (0.25 * my + 0.75 * mx) * l * divide(1, r);
  double base = my * l * divide(1, r);
  return divide(2 * sloping + base, 3 * we);
}

namespace {
double regularPolygonLoad(const YieldMoments& m, double l, double apothem) {
  double a = l * apothem;
  double we = l * a * 0.5 * (1.0 / 3.0);
  double wi = (m.yPos + m.yNeg) * l * divide(1, a);
  return divide(wi, we);
}

// Every mechanism family of these slabs has one free size t (0 < t <= tMax) and a load
// w(t) = (A t + B + C / t) / (K (L / 2 - t / n)). Its one stationary point solves
// (A L / 2 + B / n) t2 + (2 C / n) t - C L / 2 = 0; past tMax the family's least is at tMax,
// where it meets the other family.
double leastLoad(double a, double b, double c, double k, double l, double n, double tMax) {
  double p = a * l / 2 + b / n, q = 2 * c / n, r = c * l / 2;
  double t = divide(2 * r, q + Sqr(q * q + 4 * p * r));
  if (t > tMax) t = tMax;
  return divide(a * t + b + divide(c, t), k * (l / 2 - t / n));
}
}  // namespace

double hexagonLoad(const YieldMoments& m, double l) {
  return regularPolygonLoad(m, l, 0.866025403);
}
double octagonLoad(const YieldMoments& m, double l) {
  return regularPolygonLoad(m, l, 1.2071);
}

// Lx runs along the free edge (x), Ly across it (y); the supported Lx edge is at y = 0. Mx+ and
// Mx- resist yield lines along y, My+ and My- those along x; a simply supported edge has no
// hogging moment.
EdgeMechanisms edgeSupportedLoad(int condition, const YieldMoments& m, double lx, double ly) {
  EdgeMechanisms e;
  double w1, w2;
  if (condition == 3) {
    // Fixed on the Ly edge at x = 0 and the Lx edge: one sagging line from their corner, to the
    // free Lx edge at p from the fixed Ly edge, or to the free Ly edge at q from the fixed Lx edge.
    w1 = leastLoad(divide(m.yPos, ly), divide(m.yNeg * lx, ly), (m.xPos + m.xNeg) * ly, ly, lx,
                   6, lx);
    w2 = leastLoad(divide(m.xPos, lx), divide(m.xNeg * ly, lx), (m.yPos + m.yNeg) * lx, lx, ly,
                   6, ly);
  } else {
    double xNeg = condition == 2 ? m.xNeg : 0, yNeg = condition == 2 ? m.yNeg : 0;
    // Lines from the supported corners reaching the free edge at a from each Ly edge (a <= Lx/2).
    w1 = leastLoad(divide(2 * m.yPos, ly), divide(yNeg * lx, ly), 2 * (m.xPos + xNeg) * ly, ly,
                   lx, 3, lx / 2);
    // Lines from the supported corners meeting at y0 on the centre line, one line on from there
    // to the free edge (y0 <= Ly).
    w2 = leastLoad(0, divide(4 * (m.xPos + xNeg) * ly, lx), (m.yPos + yNeg) * lx, lx, ly, 6, ly);
  }
  e.k1 = divide(m.xPos, w1);
  e.k2 = divide(m.xPos, w2);
  double k = e.k2 > e.k1 ? e.k2 : e.k1;
  e.wu = divide(m.xPos, k);
  return e;
}

int punchingStirrupLegs(double asv) {
  int legs = runtime::CInt(asv / 201.12 + 1);
  if (legs % 2 != 0 && legs >= 1 && legs <= 29) legs += 1;
  return legs;
}

std::optional<double> stripSteel(double moment, double width, double d, double fck, double fy) {
  double r = divide(moment * 1e6, width * 1000 * d * d);
  double k = divide(4.598 * r, fck);
  // Beyond Mu,lim the neutral axis passes xu,max: the strip is over-reinforced.
  if (k > 1 || moment > design::limitingMoment(width * 1000, d, fck, fy)) return std::nullopt;
  return divide(fck, 2 * fy) * (1 - Sqr(1 - k)) * width * 1000 * d;
}

}  // namespace kvt::slabs
