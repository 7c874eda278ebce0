// The steel of one face worked on the depth to the bars it places.
#pragma once

#include <functional>
#include <string>

#include "design/core/is456.h"

namespace kvt::design {

// The depth from a face to the bars it places, found by working the face again: `place(d)`
// chooses the bars for the steel the face needs on the effective depth d and gives the depth
// from the face to their centroid. Worked first on D - dc, then again on D - (the depth to the
// bars chosen) wherever they sit deeper (larger bars, two layers), until they sit no deeper
// than the depth taken (four passes at most). Returns the dc of the last pass worked.
double placedBarDepth(double D, double dc, const std::function<double(double d)>& place);

struct PlacedSteel {
  double dc = 0;     // mm, from the face to the centroid of the bars placed (as taken)
  double d = 0;      // mm, the effective depth the steel was worked on: D - dc
  double steel = 0;  // mm2, what `steelFor` gave on d
  BeamBars bars;
};

// A beam's face: `steelFor(d)` (the steel the face needs on the effective depth d) worked by
// placedBarDepth, the bars chosen by chooseBeamBars and placed by barLayers.
PlacedSteel steelOnPlacedBars(double D, double dc, double b, double cover, double stirrupDia,
                              const std::function<double(double d)>& steelFor);

struct PlacedSlabSteel {
  double dc = 0, d = 0;  // mm, as in PlacedSteel
  double steel = 0;      // mm2/m, what `steelFor` gave on d
  SlabBars bars;
};

// A slab's face per metre width: `steelFor(d)` worked by placedBarDepth, the bars chosen by
// `barsFor(steel, d)`, their centre `cover` + half a bar (and the shift of a second layer) from
// the face.
PlacedSlabSteel slabSteelOnPlacedBars(
    double D, double dc, double cover, const std::function<double(double d)>& steelFor,
    const std::function<SlabBars(double steel, double d)>& barsFor);

// "d = D - 28.0 = 172 mm": the depth the steel was worked on.
std::string placedDepth(double dc, double d);

// The depth of bars placed deeper than the one layer first taken, as the reports give it: "(3 + 1
// bars of 32 mm in two layers, 32 mm clear between them, 26.3.2 b): d = D - 72.0 = 1203 mm; the
// steel is worked on it".
std::string placedDepthText(const BeamBars& bars, const BarLayers& layers, double dc, double d);

}  // namespace kvt::design
