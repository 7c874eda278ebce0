#include "design/forms.h"
#include "design/slabs/bar_spacing.h"
#include "design/slabs/flat_slab.h"
#include "design/slabs/flat_slab_run_form.h"
#include "design/slabs/pages.h"
#include "design/slabs/slab_coefficients.h"
#include "design/slabs/yield_line.h"
#include "ui/application.h"

namespace kvt {

void registerSlabForms() {
  auto& r = ui::forms();
  r.add<slabs::SLABGRAPHFRM>("SLABGRAPHFRM");
  r.add<slabs::SLABSPACINGFRM>("SLABSPACINGFRM");
  r.add<slabs::YLINEFRM>("YLINEFRM");
  r.add<slabs::SLABONTWOTHREEEDGEFRM>("SLABONTWOTHREEEDGEFRM");
  r.add<slabs::DDMFRM>("DDMFRM");
  r.add<FLATSLABFRM>("FLATSLABFRM");
  slabs::registerSlabPages();
}

}  // namespace kvt
