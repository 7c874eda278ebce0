#include "app/analysis_menu.h"

#include "app/engine_launch.h"
#include "app/plane_model.h"
#include "ui/application.h"

namespace kvt {

namespace {
// Every button of the column has the same left edge and size.
ui::Place at(double top) {
  return {960, top, 1935, 495};
}
}  // namespace

mainanalysisfrm::mainanalysisfrm()
    : ui::Form("mainanalysisfrm"),
      Command10(*this, "Command10", at(120), "RESOLVE FORCES"),
      cmdexplanation(*this, "cmdexplanation", at(720), "Explaination for Matrix analysis"),
      Command9(*this, "Command9", at(1320), "Select Beam/Column Section"),
      Command2(*this, "Command2", at(1920), "Single  Member Analysis"),
      framebtn(*this, "framebtn", at(2520), "Analysis  2D Frame/Folded plate"),
      beambtn(*this, "beambtn", at(3120), "Analysis for cont. Beam"),
      Analysistrusscmd(*this, "Analysistrusscmd", at(3720), "Analysis for Truss"),
      Command1(*this, "Command1", at(4320), "3D Analysis"),
      Command3(*this, "Command3", at(4920), "Unit Convertion"),
      Command4(*this, "Command4", at(5520), "Calculation Of Bond/Shear Stress"),
      Command5(*this, "Command5", at(6120), "Caliculation of fix end Moments"),
      Command6(*this, "Command6", at(6720), "How to replace cantilever in frame"),
      Command7(*this, "Command7", at(7320), "Calculation of Eff.length of column"),
      Command8(*this, "Command8", at(7920), "TORSION -> SHEAR"),
      Command11(*this, "Command11", at(8640), "Eff. span of flexural member"),
      exitbtn(*this, "exitbtn", at(9360), "Exit") {
  setCaption("Analysis form");
  setClientSize(3750, 10005);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setMinButton(false);
  setMaxButton(false);

  cmdexplanation.setToolTipText("explaination of kvt system");
  framebtn.setToolTipText(
      "analysis for 2d frame with square/rectangular section,Flat slab with square/rectangular "
      "section,Folded plates /waist slab staircase and continuous beams.");
  beambtn.setToolTipText("analysis for continuous beam");
  Analysistrusscmd.setToolTipText(
      "ananlysis for 2d truss & non-rectangular section 2d frame & Flat slab with  "
      "non-rectangular section");

  Command10.Click = [this] { openPage("RESULTENTFRM"); };
  cmdexplanation.Click = [this] { openPage("MATRIXINFORMATIONFRM"); };
  Command9.Click = [this] { openPage("BEAMCOLUMNSELECTIONFRM"); };
  Command2.Click = [this] { openPage("SINGLESTATICMEMBERFRM"); };
  framebtn.Click = [this] { openEditor("Analisisfrm"); };
  // Enabled: without it the only road to a continuous beam is the plane-frame editor, whose
  // files the beam's input preparer cannot read as a beam.
  beambtn.Click = [this] { openEditor("Analisisfrmbeam"); };
  Analysistrusscmd.Click = [this] { openEditor("Analisisfrmtruss"); };
  Command1.Click = [this] { Command1_Click(); };
  Command3.Click = [this] { openPage("DIMENSIONCONVERTIONFRM"); };
  Command4.Click = [this] { openPage("BONDSTRESSFRM"); };
  Command5.Click = [this] { openPage("FIXEDMOMENTFRM"); };
  Command6.Click = [this] { openPage("CANTIDEMOFRM"); };
  Command7.Click = [this] { openPage("EFFLENGTHFRM"); };
  Command8.Click = [this] { openPage("TORSIONALFRM"); };
  Command11.Click = [this] { openPage("EFFECTIVESPANFRM"); };
  exitbtn.Click = [this] { exitbtn_Click(); };
}

void mainanalysisfrm::Form_Load() {
  loadProgramIcon();
}

void mainanalysisfrm::openPage(const std::string& target) {
  // The single member works on the plane model an editor open may hold unsaved.
  if (!mayShowOnPlaneModel(target)) return;
  ui::forms().show(target, ui::vbModal, this);
  Unload();
  ui::forms().show("mainfrm", ui::vbModeless);
}

void mainanalysisfrm::openEditor(const std::string& editor) {
  showOnPlaneModel(editor);
  // An editor that could not be shown leaves the menu, so that the user is not left without one.
  if (!ui::forms().isLoaded(editor)) return;
  Unload();
}

// The 3D frame chain: geometry, load pattern and loads, then the 3D input engine.
void mainanalysisfrm::Command1_Click() {
  EngineLaunch launch;
  launch.engine = "PREP3DF.EXE";
  launch.outputCode = 5;
  launch.inputForms = {"apmfrm", "ldfrm", "apmloadfrm"};
  // Without its engine the user has been told and the menu is back in its window: it stays,
  // so that the chain can be run again once the engine is in place.
  if (!launchEngine(*this, launch)) return;
  Unload();
  ui::forms().show("mainfrm", ui::vbModeless);
}

void mainanalysisfrm::exitbtn_Click() {
  ui::forms().show("mainfrm", ui::vbModeless);
  Unload();
}

}  // namespace kvt
