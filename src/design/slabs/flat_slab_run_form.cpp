#include "design/slabs/flat_slab_run_form.h"

#include "design/core/slabs/flat_slab_punching.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

FLATSLABFRM::FLATSLABFRM() : ui::Form("FLATSLABFRM") {
  setCaption("RUN  2D FLAT SLAB FRAME");
  setClientSize(4680, 3090);
}

void FLATSLABFRM::Form_Load() {
  loadProgramIcon();
  const analysis::RunEnd end = design::runEquivalentFrame();
  // A run without results says why, as its report does.
  if (!end.completed()) ui::MsgBox(end.message);
}

}  // namespace kvt
