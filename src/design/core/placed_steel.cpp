#include "design/core/placed_steel.h"

#include "design/core/report.h"

namespace kvt::design {

double placedBarDepth(double D, double dc, const std::function<double(double d)>& place) {
  for (int pass = 0; pass < 4; ++pass) {
    const double placed = place(D - dc);
    // The last pass is kept as worked: its steel, bars and depth belong together.
    if (placed <= dc + 0.05 || pass == 3) break;
    dc = placed;
  }
  return dc;
}

PlacedSteel steelOnPlacedBars(double D, double dc, double b, double cover, double stirrupDia,
                              const std::function<double(double d)>& steelFor) {
  PlacedSteel s;
  s.dc = placedBarDepth(D, dc, [&](double d) {
    s.d = d;
    s.steel = steelFor(d);
    s.bars = chooseBeamBars(s.steel, b, cover, stirrupDia);
    return barLayers(s.bars, b, cover, stirrupDia).centroid;
  });
  return s;
}

PlacedSlabSteel slabSteelOnPlacedBars(
    double D, double dc, double cover, const std::function<double(double d)>& steelFor,
    const std::function<SlabBars(double steel, double d)>& barsFor) {
  PlacedSlabSteel s;
  s.dc = placedBarDepth(D, dc, [&](double d) {
    s.d = d;
    s.steel = steelFor(d);
    s.bars = barsFor(s.steel, d);
    return cover + s.bars.dia / 2 + s.bars.centroidShift();
  });
  return s;
}

std::string placedDepth(double dc, double d) {
  return "d = D - " + fixed(dc, 1) + " = " + withUnit(d, 0, "mm");
}

std::string placedDepthText(const BeamBars& bars, const BarLayers& l, double dc, double d) {
  return (l.second > 0 ? "(" + std::to_string(l.first) + " + " + std::to_string(l.second) +
                             " bars of " + mm(bars.dia) + " mm in two layers, " + mm(l.gap) +
                             " mm clear between them, 26.3.2 b)"
                       : "(" + mm(bars.dia) + " mm bars)") +
         ": " + placedDepth(dc, d) + "; the steel is worked on it";
}

}  // namespace kvt::design
