// The picture pages of the input forms that only these forms open: the effective depth guide of
// the cover slab, the minimum steel of base slabs and the yield-line formula of circular slabs.
// They have no behaviour of their own.
#pragma once

namespace kvt::inputs {

void registerInputPages();

}  // namespace kvt::inputs
