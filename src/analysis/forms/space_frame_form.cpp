#include "analysis/forms/space_frame_form.h"

#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

SPACEFRAMEFRM::SPACEFRAMEFRM()
    : ui::Form("SPACEFRAMEFRM"),
      Command1(*this, "Command1", {480, 360, 1815, 615}, "BM DIA"),
      Command2(*this, "Command2", {2520, 360, 1815, 615}, "SWAY DIA") {
  setCaption("RUN 3D ANALYSIS");
  setClientSize(4800, 1335);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  Command1.setTabIndex(0);
  Command2.setTabIndex(1);
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
}

void SPACEFRAMEFRM::Form_Load() {
  loadProgramIcon();
  ui::app().setMousePointer(ui::vbHourglass);
  lastRun_ = analysis::runSpaceFrame();
  ui::app().setMousePointer(ui::vbDefault);
  // An unstable frame or a run that stopped leaves no results to look at: say why.
  if (lastRun_.status == analysis::RunEnd::Unstable)
    ui::MsgBox(lastRun_.message, ui::vbOKOnly + ui::vbExclamation);
  else if (!lastRun_.completed())
    ui::MsgBox(lastRun_.message, ui::vbOKOnly + ui::vbCritical);
}

void SPACEFRAMEFRM::Command1_Click() {
  ui::forms().show("HIFRM", ui::vbModal, this);
}

void SPACEFRAMEFRM::Command2_Click() {
  ui::forms().show("SWAYFRM", ui::vbModal, this);
}

}  // namespace kvt
