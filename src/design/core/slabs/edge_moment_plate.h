// A rectangular thin plate simply supported on its four edges under a uniform load, with uniform
// hogging moments along its edges: the bottom slab of a tank with the walls' base moments at its
// edges. Levy's single series, one for the load with the short edges' moments and one for the
// long edges' moments, summed; the strip's own moment q x (Lx - x) / 2 is taken out of the first
// in closed form, so that what is left decays away from the edges.
#pragma once

namespace kvt::design {

// Moments per unit width, positive sagging (the face away from the load in tension).
struct PlateBending {
  double mx = 0, my = 0;  // bending across Lx (the short span) and across Ly
};

// At (x, y) of the plate 0 <= x <= lx, 0 <= y <= ly (lx the short span): the load q, the moments
// `mLong` along the two long edges (x = 0 and x = lx) and `mShort` along the two short ones, both
// hogging, Poisson's ratio nu. Units as given (kN/m2 and kN.m/m give kN.m/m).
PlateBending edgeMomentPlate(double lx, double ly, double q, double mLong, double mShort,
                             double nu, double x, double y);

// The greatest sagging moment each way over the plate (on a grid of a sixteenth of each span;
// by symmetry a quarter of it), and the moments at its centre.
struct PlateSpanMoments {
  PlateBending greatest, centre;
};
PlateSpanMoments plateSpanMoments(double lx, double ly, double q, double mLong, double mShort,
                                  double nu);

}  // namespace kvt::design
