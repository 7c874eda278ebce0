// The continuous beam's run panel: the input preparer, the analysis and the output viewer.
#include <initializer_list>

#include "app/engine_launch.h"
#include "app/shared_state.h"
#include "frame2d/beam/beam_editor.h"
#include "ui/application.h"

namespace kvt {

namespace {

// The engine starts, and only then does the output request name its report. When it cannot be
// started the request and the buttons stay as they were.
bool runEngine(const char* engine, Integer outputCode) {
  ui::app().setMousePointer(ui::vbHourglass);
  if (!startEngine(engine)) return false;
  outputRequest().outputSelector = outputCode;
  outputRequest().outputSubCode = outputCode;
  ui::app().setMousePointer(ui::vbDefault);
  return true;
}

}  // namespace

frmCbeamframe::frmCbeamframe()
    : ui::Form("frmCbeamframe"),
      runinputcmd(*this, "runinputcmd", {0, 0, 1575, 615}, "Run Input"),
      runappcmd(*this, "runappcmd", {1560, 0, 1575, 615}, "Run Analysis"),
      outputcmd(*this, "outputcmd", {840, 840, 1575, 615}, "Output") {
  setCaption("2D Conti. Beam ");
  setClientSize(3465, 1560);
  setStartUpPosition(ui::StartUpPosition::WindowsDefault);
  const ui::Font bold{"MS Sans Serif", 9.75, true};
  for (ui::Control* c : std::initializer_list<ui::Control*>{&runinputcmd, &runappcmd, &outputcmd})
    c->setFont(bold);
  runinputcmd.setToolTipText("program to creat input for analysis");
  runappcmd.setToolTipText("program to run analysis");
  outputcmd.setToolTipText("shows result for the respective command button clicked");
  runappcmd.setEnabled(false);
  outputcmd.setEnabled(false);
  runinputcmd.setTabIndex(0);
  runappcmd.setTabIndex(1);
  outputcmd.setTabIndex(2);
  runinputcmd.Click = [this] { runinputcmd_Click(); };
  runappcmd.Click = [this] { runappcmd_Click(); };
  outputcmd.Click = [this] { outputcmd_Click(); };
}

void frmCbeamframe::Form_Load() {
  loadProgramIcon();
}

void frmCbeamframe::runinputcmd_Click() {
  if (!runEngine("PREPBEAM.EXE", 2)) return;
  runappcmd.setEnabled(true);
  outputcmd.setEnabled(true);
}

void frmCbeamframe::runappcmd_Click() {
  // The analysis runs on the parameters last finished, unless the form was closed choosing
  // that nothing is to run.
  if (!showInputForm("conti2dfrm", *this, "FRAME2D.EXE")) return;
  runEngine("FRAME2D.EXE", 6);
}

void frmCbeamframe::outputcmd_Click() {
  ui::forms().show("frmMain", ui::vbModeless);
}

}  // namespace kvt
