// The load a slab panel gives its edge beams by the 45-degree rule of IS 456 (24.5): lines at
// 45 degrees from the corners share the panel, a triangle on each short edge and a trapezoid on
// each long one. The 3D load form and the slab-to-beam engine take the rule from here.
#pragma once

#include <string>

namespace kvt::design {

// The equivalent uniform load on one side of a slab panel under w kN/m2, giving the beam the
// same moment at mid-span: a triangular share over the shortest side length `shortest` on a
// short side, a trapezoidal one over the side's own length on a long side. `third` is the
// lever-arm fraction of the triangle's centroid (the 3D load form keeps its 0.333).
double slabSideUdl(double w, double sideLength, double shortest, bool longSide,
                   double third = 1.0 / 3.0);

// What one edge of a panel carries (kN/m on the beam, kN in all).
struct EdgeShare {
  enum class Shape { Triangle, Trapezoid, Uniform, None };
  Shape shape = Shape::None;
  double length = 0;      // m, the edge
  double peak = 0;        // kN/m, the greatest intensity
  double total = 0;       // kN
  double forBending = 0;  // kN/m, the uniform load with the same mid-span moment
  double forShear = 0;    // kN/m, the uniform load with the same end reactions
};
std::string shapeName(EdgeShare::Shape s);

// The share of a short edge (length lx) and of a long edge (length ly) of a two-way panel
// lx <= ly under w kN/m2; a one-way panel spans lx onto its long edges only, w Lx / 2 to each.
EdgeShare shortEdgeShare(double w, double lx, double ly, bool oneWay);
EdgeShare longEdgeShare(double w, double lx, double ly, bool oneWay);

// How many long edges of a one-way panel are continuous: none for condition 10 (one way on
// simple supports), else as Table 26's case 1..9 gives them.
int oneWayContinuousLongEdges(int condition);
// The coefficient of w Lx that a long edge of a one-way panel carries per metre, by the
// continuity of its long edges (0, 1 or 2 continuous), as IS 456 Table 13 shares a continuous
// slab's load: 0.6 at the continuous edge and 0.4 at the discontinuous one beside it where one
// is continuous, 0.5 each where both are alike.
double oneWayEdgeCoefficient(int continuousLongEdges, bool continuousEdge);
// The uniform share of such a long edge.
EdgeShare oneWayLongEdgeShare(double w, double lx, double ly, int continuousLongEdges,
                              bool continuousEdge);

}  // namespace kvt::design
