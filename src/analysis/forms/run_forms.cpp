#include "analysis/forms/run_forms.h"

#include "analysis/cylindrical_shell.h"
#include "analysis/folded_plate.h"
#include "analysis/forms/shell_tutorial.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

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
  ui::forms().add<GFOLDEDFRM>("GFOLDEDFRM");
  ui::forms().add<NFOLDEDFRM>("NFOLDEDFRM");
  ui::forms().add<SHELLFRM>("SHELLFRM");
  ui::forms().add<CSHELLTUTORIALFRM>("CSHELLTUTORIALFRM");
}

}  // namespace kvt
