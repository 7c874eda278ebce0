// The combined footing of two columns on an inverted T-beam: the footing's width from the safe
// bearing capacity under service loads, pressures by P/A +- M/Z with no tension, the beam's shear
// and bending along its length under the factored net pressure and the two columns, and its
// torsion from the columns' moments across the width, the beam and the slab cantilevers designed
// to IS 456, punching at each column (with its moments) and bearing under it.
#pragma once

#include <string>
#include <vector>

#include "analysis/run_end.h"

namespace kvt::design {

// The beam's shear and bending at x (m from the left end) under a net upward line load that
// varies linearly, qL(x) = Pu/L + 12 Mu (x - L/2) / L^3, with two downward column loads and
// their clockwise moments. Sagging positive; shear is the sum of upward forces left of x.
struct TwoColumnBeam {
  double length = 0;
  double p[2] = {0, 0}, x[2] = {0, 0}, couple[2] = {0, 0};  // kN, m, kN.m clockwise
  // The columns' moments about their depths (across the width), kN.m.
  double twist[2] = {0, 0};
  double total() const { return p[0] + p[1]; }
  // The moment of the column loads about the footing's centre, kN.m (the resultant's offset
  // times the total load).
  double eccentricMoment() const;
  double lineLoad(double at) const;  // kN/m
  double shear(double at) const;     // kN, just right of `at`
  double moment(double at) const;    // kN.m
  // The beam's torsion at x, kN.m: a rigid footing's soil couple across its width is uniform
  // along it, (twist 1 + twist 2) / length per metre, carried into the beam by the slabs; each
  // column takes its own back at its centre (just right of `at`, as the shear).
  double torsion(double at) const;
  // Where the moment can peak: the ends, each column's centre and the point just before it
  // (the moment has a kink there, and a jump where the column has a moment), and each point of
  // zero shear between them. Every peak stands on one of these, whatever the spacing of a
  // search.
  std::vector<double> peakPlaces() const;
};

// FOOT2COL: reads cmf.cvl, cmf1.cvl and COMFOT1.CVL of `folder` and writes Comfot.DOC there.
analysis::RunEnd runCombinedFooting(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::design
