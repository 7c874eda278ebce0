// The effective depth a flat slab is designed on, by the direct design page and by the
// equivalent-frame run alike.
#pragma once

namespace kvt::design {

// The bars run both ways over the columns: the depth is taken to the inner layer, 50 mm below
// the face for the cover and the bars of both layers, so that either layer is safe.
constexpr double kFlatSlabFaceToSteel = 50;  // mm

// d (mm) of a slab, or of a drop, D mm thick.
constexpr double flatSlabEffectiveDepth(double depth) { return depth - kFlatSlabFaceToSteel; }

}  // namespace kvt::design
