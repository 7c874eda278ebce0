#include "design/core/slabs/ring_plate.h"

#include <cmath>
#include <stdexcept>

namespace kvt::design {

// With D = 1 and w along the load: w' = 2 B r + C / r + E r (2 ln r + 1) + q r^3 / 16,
// Mr = -(w'' + nu w' / r) = -(2 B (1 + nu) - C (1 - nu) / r^2 + E (2 (1 + nu) ln r + 3 + nu)
//      + q r^2 (3 + nu) / 16),
// Mt = -(w' / r + nu w'') = -(2 B (1 + nu) + C (1 - nu) / r^2 + E (2 (1 + nu) ln r + 1 + 3 nu)
//      + q r^2 (1 + 3 nu) / 16),
// Q = -(lap w)' = -(4 E / r + q r / 2).
// The free edge: Q(b) = 0 gives E = -q b^2 / 8, and Mr(b) = 0 then fixes B once C is known.
// Over a pinned ring the slope and Mr run on across it; the two conditions give C = E c^2 and
// the disc's B. A clamp holds the slope at nil on both sides: the annulus's C from its slope
// and its free edge, the disc as one built in at its edge.
RingSupportedPlate::RingSupportedPlate(double q, double outer, double ring, RingHold hold,
                                       double nu)
    : q_(q), b_(outer), c_(ring), nu_(nu) {
  if (!(ring > 0 && outer > ring))
    throw std::invalid_argument("a ring-supported plate needs 0 < ring < outer radius");
  const double b = b_, c = c_;
  const double E = -q * b * b / 8;
  annulusE_ = E;
  // 2 B (1 + nu) with Mr(b) = 0, for a given C.
  auto edgeB = [&](double C) {
    return (C * (1 - nu) / (b * b) - E * (2 * (1 + nu) * std::log(b) + 3 + nu) -
            q * b * b * (3 + nu) / 16) /
           (2 * (1 + nu));
  };
  if (hold == RingHold::Pinned) {
    annulusC_ = E * c * c;
    annulusB_ = edgeB(annulusC_);
    discB_ = annulusB_ + annulusC_ / (2 * c * c) + E * (2 * std::log(c) + 1) / 2;
  } else {
    const double rhs = -(1 + nu) * E * (2 * std::log(c) + 1) - (1 + nu) * q * c * c / 16 +
                       E * (2 * (1 + nu) * std::log(b) + 3 + nu) + q * b * b * (3 + nu) / 16;
    annulusC_ = rhs / ((1 + nu) / (c * c) + (1 - nu) / (b * b));
    annulusB_ = edgeB(annulusC_);
    discB_ = -q * c * c / 32;
  }
}

double RingSupportedPlate::radialMoment(double r) const {
  const double nu = nu_;
  if (r < c_) return -(2 * discB_ * (1 + nu) + q_ * r * r * (3 + nu) / 16);
  return -(2 * annulusB_ * (1 + nu) - annulusC_ * (1 - nu) / (r * r) +
           annulusE_ * (2 * (1 + nu) * std::log(r) + 3 + nu) + q_ * r * r * (3 + nu) / 16);
}

double RingSupportedPlate::tangentialMoment(double r) const {
  const double nu = nu_;
  if (r < c_) return -(2 * discB_ * (1 + nu) + q_ * r * r * (1 + 3 * nu) / 16);
  return -(2 * annulusB_ * (1 + nu) + annulusC_ * (1 - nu) / (r * r) +
           annulusE_ * (2 * (1 + nu) * std::log(r) + 1 + 3 * nu) + q_ * r * r * (1 + 3 * nu) / 16);
}

double RingSupportedPlate::shear(double r) const {
  if (r < c_) return q_ * r / 2;
  return q_ * (b_ * b_ - r * r) / (2 * r);
}

}  // namespace kvt::design
