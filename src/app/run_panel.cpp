#include "app/run_panel.h"

#include <initializer_list>

#include "app/engine_launch.h"
#include "app/shared_state.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

// A launch of the panel: the engine starts, and only then does the output request name its
// report (the same code twice, so that the viewer clears it after use). When the engine
// cannot be started the request and the buttons stay as they were.
bool runEngine(const char* engine, Integer outputCode) {
  ui::app().setMousePointer(ui::vbHourglass);
  if (!startEngine(engine)) return false;
  outputRequest().outputSelector = outputCode;
  outputRequest().outputSubCode = outputCode;
  return true;
}

}  // namespace

frm2Dframe::frm2Dframe()
    : ui::Form("frm2Dframe"),
      runinputcmd(*this, "runinputcmd", {0, 0, 1575, 615}, "Run Input"),
      runappcmd(*this, "runappcmd", {1560, 0, 1575, 615}, "Run Analysis"),
      Label1(*this, "Label1", {120, 720, 2895, 975},
             "Note: For Flat slab/ Folded Plates only Run Input then Run program \"Flat/Folded "
             "Plates\" from program list "),
      Label39(*this, "Label39", {120, 1920, 3255, 1095},
              "For Calculation of lateral loads that are to be applied for analysis of 2D frame, "
              "Run following program. "),
      earthcmd(*this, "earthcmd", {120, 2880, 1575, 615}, "Earth Quake"),
      windcmd(*this, "windcmd", {1680, 2880, 1575, 615}, "Wind Load"),
      outputcmd(*this, "outputcmd", {960, 3480, 1575, 615}, "Output") {
  setCaption("2D Frame");
  setClientSize(3465, 4080);
  setStartUpPosition(ui::StartUpPosition::WindowsDefault);

  const ui::Font bold{"MS Sans Serif", 9.75, true};
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &runinputcmd, &runappcmd, &Label1, &Label39, &earthcmd, &windcmd, &outputcmd})
    c->setFont(bold);
  Label1.setForeColor(ui::RGB(0, 0, 255));
  Label39.setForeColor(ui::RGB(255, 0, 0));

  runinputcmd.setToolTipText("program to creat input file to run analysis");
  runappcmd.setToolTipText("program to do analysis of frame");
  earthcmd.setToolTipText("program to calculate lateral load due to earth quake");
  windcmd.setToolTipText("program to calculate lateral load due to wind");
  outputcmd.setToolTipText("will show result for the respective command button clicked");

  // Each step opens the next: only the preparer can run on a fresh panel.
  runappcmd.setEnabled(false);
  earthcmd.setEnabled(false);
  windcmd.setEnabled(false);
  outputcmd.setEnabled(false);

  runinputcmd.setTabIndex(0);
  runappcmd.setTabIndex(1);
  outputcmd.setTabIndex(2);
  windcmd.setTabIndex(3);
  earthcmd.setTabIndex(4);
  Label1.setTabIndex(5);
  Label39.setTabIndex(6);

  runinputcmd.Click = [this] { runinputcmd_Click(); };
  runappcmd.Click = [this] { runappcmd_Click(); };
  earthcmd.Click = [this] { earthcmd_Click(); };
  windcmd.Click = [this] { windcmd_Click(); };
  outputcmd.Click = [this] { outputcmd_Click(); };
}

void frm2Dframe::Form_Load() {
  loadProgramIcon();
  runinputcmd.setVisible(true);
}

void frm2Dframe::runinputcmd_Click() {
  if (!runEngine("PREP2DF.EXE", 2)) return;
  // A new input makes the lateral loads of the last analysis stale.
  earthcmd.setEnabled(false);
  windcmd.setEnabled(false);
  outputcmd.setEnabled(true);
  runappcmd.setEnabled(true);
  ui::app().setMousePointer(ui::vbDefault);
}

void frm2Dframe::runappcmd_Click() {
  // The analysis runs on the parameters last finished, unless the form was closed choosing
  // that nothing is to run.
  if (!showInputForm("conti2dfrm", *this, "FRAME2D.EXE")) return;
  if (!runEngine("FRAME2D.EXE", 6)) return;
  earthcmd.setEnabled(true);
  windcmd.setEnabled(true);
  ui::app().setMousePointer(ui::vbDefault);
}

void frm2Dframe::earthcmd_Click() {
  if (!showInputForm("earthldfrm", *this, "SEISFORC.EXE")) return;
  if (!runEngine("SEISFORC.EXE", 8)) return;
  ui::app().setMousePointer(ui::vbDefault);
}

void frm2Dframe::windcmd_Click() {
  ui::MsgBox("THIS PROGRAM IS YET TO BE UPLOADED", ui::vbOKOnly);
}

void frm2Dframe::outputcmd_Click() {
  ui::forms().show("frmMain", ui::vbModeless);
}

}  // namespace kvt
