// A circular plate on a ring, its edge free, against hand values: a raft 19.40 m across on a
// shaft of outer radius 4.188 m under a net 149.6 kN/m2, the limits where the ring reaches the
// edge or clamps the plate, and the plate's equilibrium tying its moments to the shear.
#include "design/core/slabs/ring_plate.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kvt::design {
namespace {

// Over a pinned ring the disc and the annulus bend as one plate: at the ring Mr = -2401.5 and
// Mt = -2139.1 kN.m/m (the loaded face in tension), the centre -1876.7; clamped there the
// annulus carries -3401.9, the disc -q c^2 / 8 at its edge and (1 + nu) q c^2 / 16 at the
// centre. The shear at 5.514 m is q (b^2 - r^2) / (2 r) = 149.6 x 63.686 / 11.028 = 863.9 kN/m.
TEST(RingSupportedPlate, RaftOnAShaftByHand) {
  const double q = 149.6, b = 9.70, c = 4.188;
  const RingSupportedPlate pinned(q, b, c, RingHold::Pinned);
  EXPECT_NEAR(pinned.radialMoment(c), -2401.5, 0.1);
  EXPECT_NEAR(pinned.tangentialMoment(c), -2139.1, 0.1);
  EXPECT_NEAR(pinned.radialMoment(c - 1e-9), pinned.radialMoment(c), 1e-3);  // continuous
  EXPECT_NEAR(pinned.radialMoment(0), -1876.7, 0.1);
  EXPECT_NEAR(pinned.tangentialMoment(0), pinned.radialMoment(0), 1e-9);
  EXPECT_NEAR(pinned.radialMoment(b), 0, 1e-6);  // the free edge
  EXPECT_NEAR(pinned.shear(5.514), 863.9, 0.1);
  EXPECT_NEAR(pinned.shear(b), 0, 1e-9);

  const RingSupportedPlate clamped(q, b, c, RingHold::Clamped);
  EXPECT_NEAR(clamped.radialMoment(c), -3401.9, 0.1);
  EXPECT_NEAR(clamped.tangentialMoment(c), 0.2 * clamped.radialMoment(c), 1e-6);
  EXPECT_NEAR(clamped.radialMoment(c - 1e-9), -q * c * c / 8, 1e-3);
  EXPECT_NEAR(clamped.radialMoment(0), 1.2 * q * c * c / 16, 1e-6);
  EXPECT_NEAR(clamped.radialMoment(b), 0, 1e-6);
}

// A ring at the very edge is a simply supported disc: (3 + nu) q a^2 / 16 = 8 at the centre and
// (1 - nu) q a^2 / 8 = 4 tangential at the edge for q = 10, a = 2. A gallery 1 m wide round a
// ring of 6 m, built in there, carries 1.093 q l^2 / 2 at its root: the straight cantilever's
// q l^2 / 2 falls short as the slab widens outward.
TEST(RingSupportedPlate, LimitsAndAGalleryBuiltInAtItsRing) {
  const RingSupportedPlate edge(10, 2, 2 - 1e-7, RingHold::Pinned);
  EXPECT_NEAR(edge.radialMoment(0), 8, 1e-5);
  EXPECT_NEAR(edge.tangentialMoment(2 - 2e-7), 4, 1e-5);

  const RingSupportedPlate gallery(1, 7, 6, RingHold::Clamped);
  EXPECT_NEAR(gallery.radialMoment(6), -0.54646, 1e-5);
  EXPECT_GT(-gallery.radialMoment(6), 0.5);

  EXPECT_THROW(RingSupportedPlate(1, 2, 2, RingHold::Pinned), std::invalid_argument);
  EXPECT_THROW(RingSupportedPlate(1, 2, 0, RingHold::Clamped), std::invalid_argument);
}

// Equilibrium of an axisymmetric plate: d(r Mr)/dr - Mt = r V in the annulus, -r V in the disc,
// V the shear by statics; both holds, in every region.
TEST(RingSupportedPlate, MomentsAndShearAreInEquilibrium) {
  for (RingHold hold : {RingHold::Pinned, RingHold::Clamped}) {
    const RingSupportedPlate p(149.6, 9.70, 4.188, hold);
    for (double r : {1.0, 2.5, 3.9, 4.5, 6.0, 9.0}) {
      SCOPED_TRACE(r);
      const double h = 1e-5;
      const double slope =
          ((r + h) * p.radialMoment(r + h) - (r - h) * p.radialMoment(r - h)) / (2 * h);
      const double sign = r < 4.188 ? -1 : 1;
      EXPECT_NEAR(slope - p.tangentialMoment(r), sign * r * p.shear(r), 1e-3 * r * p.shear(r));
    }
  }
}

}  // namespace
}  // namespace kvt::design
