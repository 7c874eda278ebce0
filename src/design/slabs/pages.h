// The picture pages of the slab design aids and of the flat slab page: figures drawn by us,
// without behaviour.
#pragma once

namespace kvt::slabs {

void registerSlabPages();

}  // namespace kvt::slabs
