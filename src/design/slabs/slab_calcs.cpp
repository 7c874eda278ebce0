#include "design/slabs/slab_calcs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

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
// The sides of a regular polygon lie at every angle in turn: over all its panels sin2 and cos2
// of their angles average a half, so each panel works with the mean of the two ways' moments.
double regularPolygonLoad(const YieldMoments& m, double l, double apothem) {
  double a = l * apothem;
  double we = l * a * 0.5 * (1.0 / 3.0);
  double wi = (m.xPos + m.xNeg + m.yPos + m.yNeg) / 2 * l * divide(1, a);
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

// A slab of two fixed adjacent edges (x = 0 and y = 0) and two free ones whose deflection is
// w = max(0, min(ax x, by y, cx x + cy y + c0)): the two panels turning about the fixed edges, a
// third turning about the hogging line where its plane meets the slab, and the part of the slab
// beyond that line at rest. Each part is a convex polygon; the collapse load is the work of the
// moments in every hinge over the work of a unit load.
struct Plane {
  double gx, gy, c;
  double at(double x, double y) const { return gx * x + gy * y + c; }
};
struct Point {
  double x, y;
};

// The part of a convex polygon where p(x, y) <= 0.
std::vector<Point> keepBelow(const std::vector<Point>& poly, const Plane& p) {
  std::vector<Point> out;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Point a = poly[i], b = poly[(i + 1) % poly.size()];
    const double fa = p.at(a.x, a.y), fb = p.at(b.x, b.y);
    if (fa <= 0) out.push_back(a);
    if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
      const double t = fa / (fa - fb);
      out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  return out;
}

double cornerCollapseLoad(const std::array<Plane, 3>& planes, const YieldMoments& m, double lx,
                          double ly) {
  const std::vector<Point> slab = {{0, 0}, {lx, 0}, {lx, ly}, {0, ly}};
  auto deflection = [&](double x, double y) {
    double w = planes[0].at(x, y);
    for (const Plane& p : planes) w = std::min(w, p.at(x, y));
    return w;
  };
  double external = 0, internal = 0, moving = 0;
  for (std::size_t i = 0; i < planes.size(); ++i) {
    // The part where plane i is the least and not below 0.
    std::vector<Point> part = slab;
    for (std::size_t j = 0; j < planes.size() && part.size() >= 3; ++j)
      if (j != i)
        part = keepBelow(part, {planes[i].gx - planes[j].gx, planes[i].gy - planes[j].gy,
                                planes[i].c - planes[j].c});
    if (part.size() >= 3) part = keepBelow(part, {-planes[i].gx, -planes[i].gy, -planes[i].c});
    if (part.size() < 3) continue;
    double area2 = 0, cx = 0, cy = 0;
    for (std::size_t k = 0; k < part.size(); ++k) {
      const Point a = part[k], b = part[(k + 1) % part.size()];
      const double cross = a.x * b.y - b.x * a.y;
      area2 += cross;
      cx += (a.x + b.x) * cross;
      cy += (a.y + b.y) * cross;
    }
    if (std::fabs(area2) < 1e-14) continue;
    moving += std::fabs(area2) / 2;
    external += area2 / 2 * planes[i].at(cx / (3 * area2), cy / (3 * area2));
    const double orientation = area2 > 0 ? 1 : -1;
    for (std::size_t k = 0; k < part.size(); ++k) {
      const Point a = part[k], b = part[(k + 1) % part.size()];
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      if (len < 1e-12) continue;
      const double nx = orientation * (b.y - a.y) / len, ny = -orientation * (b.x - a.x) / len;
      const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
      const double edge = 1e-9 * (lx + ly);
      const bool onX0 = a.x < edge && b.x < edge, onY0 = a.y < edge && b.y < edge;
      const bool onFree = (a.x > lx - edge && b.x > lx - edge) || (a.y > ly - edge && b.y > ly - edge);
      if (onFree) continue;
      // The slope's change across the side, outwards: a ridge (sagging) where it falls.
      double jump, share;
      if (onX0 || onY0) {
        jump = -(planes[i].gx * nx + planes[i].gy * ny);
        share = 1;
      } else {
        const double px = mx + 1e-7 * (lx + ly) * nx, py = my + 1e-7 * (lx + ly) * ny;
        double gx = 0, gy = 0;
        const double wOut = deflection(px, py);
        if (wOut > 0) {
          for (const Plane& p : planes)
            if (p.at(px, py) == wOut) gx = p.gx, gy = p.gy;
          share = 0.5;  // the part beyond counts this side too
        } else {
          share = 1;  // the part beyond is at rest and counts nothing
        }
        jump = (gx - planes[i].gx) * nx + (gy - planes[i].gy) * ny;
      }
      const double moment = jump < 0 ? m.xPos * nx * nx + m.yPos * ny * ny
                                     : m.xNeg * nx * nx + m.yNeg * ny * ny;
      internal += share * moment * std::fabs(jump) * len;
    }
  }
  // A part that moves must be a part of the slab, not a sliver along a line.
  if (!(moving > 1e-3 * lx * ly && external > 0)) return std::numeric_limits<double>::infinity();
  return internal / external;
}

// The least of cornerCollapseLoad over the hogging line's ends (a, 0) and (0, b) and the turning
// rates of the two edge panels, by the simplex search from a few starts: the line near the fixed
// corner, where the mechanism is one sagging line from it, and near the far ends.
double leastCornerLoad(const YieldMoments& m, double lx, double ly) {
  // v holds the logarithms of a / Lx, b / Ly and the rates times Lx and Ly. Beyond 50 times or a
  // fiftieth of these the parts turn to slivers whose works are lost in rounding; the
  // mechanisms they approach are the hogging line at the far ends or the single sagging line.
  auto load = [&](const std::array<double, 4>& v) {
    for (double d : v)
      if (!(std::fabs(d) < 4)) return std::numeric_limits<double>::infinity();
    const double a = lx * std::exp(v[0]), b = ly * std::exp(v[1]);
    return cornerCollapseLoad({Plane{std::exp(v[2]) / lx, 0, 0}, Plane{0, std::exp(v[3]) / ly, 0},
                               Plane{1 / a, 1 / b, -1}},
                              m, lx, ly);
  };
  double best = std::numeric_limits<double>::infinity();
  for (double fa : {0.3, 1.0})
    for (double fb : {0.3, 1.0})
      for (double g : {0.5, 2.0}) {
        // Nelder and Mead's simplex on the logarithms of a, b and the two rates.
        std::array<std::array<double, 4>, 5> x;
        x[0] = {std::log(fa), std::log(fb), std::log(g / fa), std::log(g / fb)};
        for (int k = 1; k < 5; ++k) {
          x[k] = x[0];
          x[k][k - 1] += 0.25;
        }
        std::array<double, 5> f;
        for (int k = 0; k < 5; ++k) f[k] = load(x[k]);
        for (int iteration = 0; iteration < 2000; ++iteration) {
          std::array<int, 5> order = {0, 1, 2, 3, 4};
          std::sort(order.begin(), order.end(), [&](int p, int q) { return f[p] < f[q]; });
          const int lo = order[0], hi = order[4], next = order[3];
          if (f[hi] - f[lo] <= 1e-11 * std::max(1.0, std::fabs(f[lo]))) break;
          std::array<double, 4> centre{};
          for (int k : order)
            if (k != hi)
              for (int d = 0; d < 4; ++d) centre[d] += x[k][d] / 4;
          auto toward = [&](double t) {
            std::array<double, 4> p;
            for (int d = 0; d < 4; ++d) p[d] = centre[d] + t * (x[hi][d] - centre[d]);
            return p;
          };
          const std::array<double, 4> r = toward(-1);
          const double fr = load(r);
          if (fr < f[lo]) {
            const std::array<double, 4> e = toward(-2);
            const double fe = load(e);
            if (fe < fr) x[hi] = e, f[hi] = fe;
            else x[hi] = r, f[hi] = fr;
          } else if (fr < f[next]) {
            x[hi] = r, f[hi] = fr;
          } else {
            const std::array<double, 4> c = fr < f[hi] ? toward(-0.5) : toward(0.5);
            const double fc = load(c);
            if (fc < std::min(fr, f[hi])) {
              x[hi] = c, f[hi] = fc;
            } else {
              for (int k : order)
                if (k != lo) {
                  for (int d = 0; d < 4; ++d) x[k][d] = x[lo][d] + 0.5 * (x[k][d] - x[lo][d]);
                  f[k] = load(x[k]);
                }
            }
          }
        }
        best = std::min(best, *std::min_element(f.begin(), f.end()));
      }
  return best;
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
    // The free corner beyond the line joining the fixed edges' far ends turns about a hogging
    // line there, which the top steel alone resists (nothing without it), or about one nearer
    // the fixed corner with a sagging line from each of its ends to the free edges.
    const double diagonal = 6 * (divide(m.xNeg, lx * lx) + divide(m.yNeg, ly * ly));
    e.corner = std::min(diagonal, leastCornerLoad(m, lx, ly));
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
  if (e.corner) e.wu = std::min(e.wu, *e.corner);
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
  // Beyond Mu,lim the neutral axis passes xu,max: the strip is over-reinforced. (Mu,lim stays
  // below fck b d2 / 4.598, so the root below is never of a negative number.)
  if (moment > design::limitingMoment(width * 1000, d, fck, fy)) return std::nullopt;
  return divide(fck, 2 * fy) * (1 - Sqr(1 - k)) * width * 1000 * d;
}

}  // namespace kvt::slabs
