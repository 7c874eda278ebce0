// A circular plate of radius b under a uniform load q over its whole face, carried along one
// circle of radius c inside it, its outer edge free: a raft on the ring of a shaft, a gallery
// round a ring beam. Timoshenko's axisymmetric thin plate, D lap(lap(w)) = q, solved exactly in
// each region (the solid disc inside the ring, the annulus outside) and fitted at the ring and
// the free edge.
#pragma once

#include "design/core/slabs/circular.h"

namespace kvt::design {

// What the ring does to the plate's slope: a line support the plate bends over freely, the disc
// and the annulus continuous across it; or a clamp that holds the slope at nil, each region then
// bending as though built in there.
enum class RingHold { Pinned, Clamped };

class RingSupportedPlate {
 public:
  // q in kN/m2, radii in m (0 < ring < outer).
  RingSupportedPlate(double q, double outer, double ring, RingHold hold, double nu = kSlabPoisson);

  // Moments per unit width (kN.m/m) at radius r, positive with the face away from the load in
  // tension; at the ring itself, the annulus's side.
  double radialMoment(double r) const;
  double tangentialMoment(double r) const;
  // The shear per unit length of the circle of radius r (kN/m), by statics: the load inside r
  // for the disc, outside r for the annulus.
  double shear(double r) const;

  double outer() const { return b_; }
  double ring() const { return c_; }

 private:
  double q_, b_, c_, nu_;
  // Per region the constants of w = A + B r^2 + C ln r + E r^2 ln r + q r^4 / (64 D), D = 1:
  // the disc's B (A moves no moment; C and E are nil at the centre), the annulus's B, C, E.
  double discB_ = 0, annulusB_ = 0, annulusC_ = 0, annulusE_ = 0;
};

}  // namespace kvt::design
