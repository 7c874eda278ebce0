#include "design/core/slabs/edge_moment_plate.h"

#include <algorithm>
#include <cmath>

namespace kvt::design {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Terms are summed until the edge's wave has died to e^-40 at the point; no more than these.
constexpr int kMostTerms = 4001;

// One Levy series: w = sum over odd m of Y_m(t) sin(m pi s / span), simply supported at s = 0
// and s = span, the edges t = +-c simply supported with the hogging moment `edge` along them,
// under the load q. Y_m = alpha cosh(lambda t) + beta lambda t sinh(lambda t) + P, with P the
// strip's term; both coefficients scaled by cosh(lambda c) so that nothing overflows. Returns
// the moments along s and across it (sagging positive), the strip's moment in closed form.
struct Along {
  double along = 0, across = 0;
};

Along levy(double span, double c, double q, double edge, double nu, double s, double t) {
  const double strip = q * s * (span - s) / 2;
  double along = strip, across = nu * strip;
  const double a = std::abs(t);
  for (int m = 1; m <= kMostTerms; m += 2) {
    const double lambda = m * kPi / span, u = lambda * c;
    const double P = 4 * q / (m * kPi) / std::pow(lambda, 4);
    // The edge moment's sine term, -D Y'' = -edge_m at t = c (D taken as 1).
    const double R = 4 * edge / (m * kPi) / (lambda * lambda);
    const double beta = (R + P) / 2, alpha = -P - beta * u * std::tanh(u);
    const double at = lambda * a;
    const double fall = std::exp(at - u) / (1 + std::exp(-2 * u));
    const double ch = fall * (1 + std::exp(-2 * at)), sh = fall * (1 - std::exp(-2 * at));
    const double Y = alpha * ch + beta * at * sh;  // without P: the strip is in closed form
    const double Ypp = lambda * lambda * (alpha * ch + beta * (2 * ch + at * sh));
    const double sn = std::sin(lambda * s);
    along += (lambda * lambda * Y - nu * Ypp) * sn;
    across += (nu * lambda * lambda * Y - Ypp) * sn;
    if (u - at > 40 && m > 9) break;
  }
  return {along, across};
}

}  // namespace

PlateBending edgeMomentPlate(double lx, double ly, double q, double mLong, double mShort,
                             double nu, double x, double y) {
  // The load and the short edges' moments by the series across Lx; the long edges' moments by
  // the series across Ly, whose moment along its sine is My.
  const Along a = levy(lx, ly / 2, q, mShort, nu, x, y - ly / 2);
  const Along b = levy(ly, lx / 2, 0, mLong, nu, y, x - lx / 2);
  return {a.along + b.across, a.across + b.along};
}

PlateSpanMoments plateSpanMoments(double lx, double ly, double q, double mLong, double mShort,
                                  double nu) {
  PlateSpanMoments out;
  out.centre = edgeMomentPlate(lx, ly, q, mLong, mShort, nu, lx / 2, ly / 2);
  out.greatest = out.centre;
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j) {
      const PlateBending p = edgeMomentPlate(lx, ly, q, mLong, mShort, nu, i * lx / 16, j * ly / 16);
      out.greatest.mx = std::max(out.greatest.mx, p.mx);
      out.greatest.my = std::max(out.greatest.my, p.my);
    }
  return out;
}

}  // namespace kvt::design
