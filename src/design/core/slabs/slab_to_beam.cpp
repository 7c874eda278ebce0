#include "design/core/slabs/slab_to_beam.h"

#include <cmath>

#include "design/core/slabs/table26.h"

namespace kvt::design {

double slabSideUdl(double w, double lk, double ls, bool longSide, double third) {
  if (!longSide) {
    const double W = w * 0.25 * ls * ls;
    const double R = 0.5 * W;
    const double q = W / (0.5 * ls);
    const double M = std::abs(0.5 * R * ls - 0.25 * ls * q * third * 0.5 * ls);
    return 8 * M / (ls * ls);
  }
  const double W = 0.5 * (lk / ls - 0.5) * w * ls * ls;
  const double R = 0.5 * W;
  const double q = 0.5 * w * ls;
  const double half = 0.5 * lk - 0.5 * ls;
  const double M = std::abs(0.5 * R * lk - 0.5 * ls * 0.5 * q * (0.5 * lk - ls / 3) -
                            0.5 * q * half * half);
  return 8 * M / (lk * lk);
}

std::string shapeName(EdgeShare::Shape s) {
  switch (s) {
    case EdgeShare::Shape::Triangle: return "triangle";
    case EdgeShare::Shape::Trapezoid: return "trapezoid";
    case EdgeShare::Shape::Uniform: return "uniform";
    case EdgeShare::Shape::None: break;
  }
  return "none";
}

EdgeShare shortEdgeShare(double w, double lx, double ly, bool oneWay) {
  EdgeShare e;
  e.length = lx;
  if (oneWay) return e;  // a one-way panel spans onto its long edges only
  (void)ly;
  e.shape = EdgeShare::Shape::Triangle;
  e.peak = w * lx / 2;
  e.total = w * lx * lx / 4;
  e.forBending = slabSideUdl(w, lx, lx, false);
  e.forShear = e.total / lx;
  return e;
}

EdgeShare longEdgeShare(double w, double lx, double ly, bool oneWay) {
  EdgeShare e;
  e.length = ly;
  e.peak = w * lx / 2;
  if (oneWay) return oneWayLongEdgeShare(w, lx, ly, 0, false);
  // A square panel's long edge is a triangle too; the trapezoid's sums hold for it.
  e.shape = ly > lx ? EdgeShare::Shape::Trapezoid : EdgeShare::Shape::Triangle;
  e.total = w * lx * (ly - lx / 2) / 2;
  e.forBending = slabSideUdl(w, ly, lx, true);
  e.forShear = e.total / ly;
  return e;
}

int oneWayContinuousLongEdges(int condition) {
  return condition == 10 ? 0 : table26Edges(condition).continuousLong;
}

double oneWayEdgeCoefficient(int continuousLongEdges, bool continuousEdge) {
  if (continuousLongEdges != 1) return 0.5;
  return continuousEdge ? 0.6 : 0.4;
}

EdgeShare oneWayLongEdgeShare(double w, double lx, double ly, int continuousLongEdges,
                              bool continuousEdge) {
  EdgeShare e;
  e.length = ly;
  e.shape = EdgeShare::Shape::Uniform;
  e.peak = oneWayEdgeCoefficient(continuousLongEdges, continuousEdge) * w * lx;
  e.total = e.peak * ly;
  e.forBending = e.forShear = e.peak;
  return e;
}

}  // namespace kvt::design
