#include "analysis/forms/run_forms.h"

#include "analysis/cylindrical_shell.h"
#include "analysis/folded_plate.h"
#include "analysis/forms/shell_tutorial.h"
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

GFOLDEDFRM::GFOLDEDFRM() : ui::Form("GFOLDEDFRM") {
  setCaption("ANALYSIS FOR FOLDED PLATE (EXCLUDING NORTHLIGHT TYPE)");
  setClientSize(4680, 3090);
}

void GFOLDEDFRM::Form_Load() {
  loadProgramIcon();
  const analysis::RunEnd end = analysis::runGeneralFoldedPlate();
  if (!end.completed()) ui::MsgBox(end.message);
}

NFOLDEDFRM::NFOLDEDFRM() : ui::Form("NFOLDEDFRM") {
  setCaption("ANALYSIS OF 2D \"N-TYPE\" NORTHLIGHT FOLDED PLATE");
  setClientSize(4680, 3090);
}

void NFOLDEDFRM::Form_Load() {
  loadProgramIcon();
  const analysis::RunEnd end = analysis::runNorthlightFoldedPlate();
  if (!end.completed()) ui::MsgBox(end.message);
}

SHELLFRM::SHELLFRM() : ui::Form("SHELLFRM") {
  setCaption("ANALYSIS OF CYLINDRICAL SHELL");
  setClientSize(4680, 3090);
}

void SHELLFRM::Form_Load() {
  loadProgramIcon();
  const analysis::RunEnd end = analysis::runCylindricalShell();
  if (!end.completed()) ui::MsgBox(end.message);
}

void registerRunForms() {
  ui::forms().add<FLATSLABFRM>("FLATSLABFRM");
  ui::forms().add<GFOLDEDFRM>("GFOLDEDFRM");
  ui::forms().add<NFOLDEDFRM>("NFOLDEDFRM");
  ui::forms().add<SHELLFRM>("SHELLFRM");
  ui::forms().add<CSHELLTUTORIALFRM>("CSHELLTUTORIALFRM");
}

}  // namespace kvt
