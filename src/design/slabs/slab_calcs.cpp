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

double rightTriangleLoad(const YieldMoments& m, double l1, double l2, double l3, double x,
                         double y) {
  double mx = m.xPos + m.xNeg, my = m.yPos + m.yNeg;
  double we1 = l1 * x * 0.5 * (1.0 / 3.0);
  double wi1 = mx * l1 * divide(1, x);
  double we2 = l2 * y * 0.5 * (1.0 / 3.0);
  double wi2 = my * l2 * divide(1, y);
  double t = (divide((l1 - y) * l2, l1) - x) * divide(l1, l3);
  double we3 = t * l3 * 0.5 * (1.0 / 3.0);
  double wi3 = (divide(l2, l3) * my + divide(l1, l3) * mx) * l3 * divide(1, t);
  return divide(wi1 + wi2 + wi3, we1 + we2 + we3);
}

double equilateralTriangleLoad(const YieldMoments& m, double l) {
  double mx = m.xPos + m.xNeg, my = m.yPos + m.yNeg;
  double r = l / 3.464101615;
  double we = l * r * 0.5 * (1.0 / 3.0);
  double sloping = (0.5 * my + 0.866025403 * mx) * l * divide(1, r);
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
}  // namespace

double hexagonLoad(const YieldMoments& m, double l) {
  return regularPolygonLoad(m, l, 0.866025403);
}
double octagonLoad(const YieldMoments& m, double l) {
  return regularPolygonLoad(m, l, 1.2071);
}

EdgeMechanisms edgeSupportedLoad(int condition, const YieldMoments& m, double lx, double ly) {
  EdgeMechanisms e;
  double mu = divide(m.yPos, m.xPos);
  double rho = divide(ly, lx);
  double lx2 = lx * lx;
  if (condition == 1) {
    e.k1 = divide(rho * rho * lx2, 24 * mu) * (Sqr(divide(9 * mu, rho * rho) + 4) - 2);
    double b = Sqr(divide(mu, 4 * rho * rho) + 3) - divide(Sqr(mu), 2 * rho);
    e.k2 = (lx2 / 24) * b * b;
  } else {
    double i1 = divide(m.xNeg, m.xPos);
    double i2 = divide(m.yNeg, m.yPos);
    double phi = divide((i2 + 3) * mu, rho * rho * (i1 + 1));
    if (condition == 2) {
      double psi = divide(4 * (i1 + 1), mu * (i2 + 1));
      double beta1 = divide(4 * (Sqr(3 * phi + 4) - 2), phi);
      double beta2 = divide(Sqr(3 * psi + 1) - 1, psi);
      e.k1 = divide(ly * ly * (3 - beta1), 6 * (beta1 + i2));
      e.k2 = divide(ly * ly * beta2 * beta2, 6 * (i2 + 1));
    } else {
      double beta = divide(Sqr(3 * phi + 1) - 1, phi);
      e.k1 = divide(lx2 / 6, divide(i1 + 1, beta * beta) + divide(mu, rho * rho));
      e.k2 = divide(lx2 / 6, divide(i2 * mu, rho * rho) + i1);
    }
  }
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
