#include "frame2d/truss/truss_panels.h"

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/engine_launch.h"
#include "app/file_function.h"
#include "app/save_failure.h"
#include "app/shared_state.h"
#include "frame2d/support_dialogs.h"
#include "frame2d/truss/truss_editor.h"
#include "host/fileops.h"
#include "host/path.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/save_together.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

// Starts an engine of the panel and names its report for the output viewer; false when the
// engine could not be started (the request and the buttons then stay as they were).
bool runEngine(const char* engine, Integer outputCode) {
  if (!startEngine(engine)) return false;
  outputRequest().outputSelector = outputCode;
  outputRequest().outputSubCode = outputCode;
  return true;
}

// A file's bytes as they stand.
std::string wholeFile(const std::string& programPath) {
  const auto real = host::realPath(programPath);
  if (!real) runtime::raise(runtime::errFileNotFound);
  std::ifstream in(*real, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) runtime::raise(runtime::errDeviceIo);
  return bytes;
}

}  // namespace

// ---- the run panel ---------------------------------------------------------------------------

frmtrussprop::frmtrussprop()
    : ui::Form("frmtrussprop"),
      minertcmd(*this, "minertcmd", {960, 0, 1575, 615}, "Find M.I"),
      runinputcmd(*this, "runinputcmd", {0, 720, 1575, 615}, "Run Input"),
      runappcmd(*this, "runappcmd", {1920, 720, 1575, 615}, "Run Analysis"),
      outputcmd(*this, "outputcmd", {1080, 2280, 1575, 615}, "Output"),
      Label1(*this, "Label1", {600, 1440, 2895, 735},
             "Note: For Flat slab only Run Input then Run program \"Flat\" from program list ") {
  setCaption("2D Truss");
  setClientSize(3900, 2985);
  setStartUpPosition(ui::StartUpPosition::WindowsDefault);
  minertcmd.setToolTipText("program to calculate area/moment of inertia for members");
  runinputcmd.setToolTipText("program to creat input for analysis ");
  runappcmd.setToolTipText("program to run analysis of frame");
  outputcmd.setToolTipText("shows result for the respective command button clicked");
  Label1.setWordWrap(true);
  runinputcmd.setEnabled(false);
  runappcmd.setEnabled(false);
  outputcmd.setEnabled(false);
  minertcmd.Click = [this] { minertcmd_Click(); };
  runinputcmd.Click = [this] { runinputcmd_Click(); };
  runappcmd.Click = [this] { runappcmd_Click(); };
  outputcmd.Click = [] { ui::forms().show("frmMain", ui::vbModeless); };
}

void frmtrussprop::Form_Load() {
  loadProgramIcon();
  runinputcmd.setEnabled(false);
}

void frmtrussprop::minertcmd_Click() {
  SectionInputRequest& s = shared().sectionInputRequest;
  const bool newSections = s.sectionInputMode == -1;
  // A close that chose not to run starts nothing.
  if (!showInputForm(newSections ? "MINERTFRM" : "minerteditfrm", *this, "SECPROP.EXE")) return;
  // The section input of a truss just drawn writes the working section files at its Finish,
  // which puts the mode back to 0. Closed before it, the working files are those of the last
  // Finish, perhaps another model's: the section program then reads this truss's own section
  // files, saved at an earlier Finish, or is not started.
  const bool finishedNow = newSections && s.sectionInputMode != -1;
  if (!finishedNow) {
    for (const std::string* file : {&s.sectionFile1, &s.sectionFile2, &s.sectionFile3}) {
      if (!file->empty() && PathExists(*file)) continue;
      if (newSections)
        ui::MsgBox("No sections of this truss were saved: the section input was closed before "
                   "its Finish, and the sections left in the working folder are another "
                   "model's. The section program was not started: please give the sections "
                   "with \"Find M.I\" and click \"Finish\".",
                   ui::vbOKOnly);
      else
        ui::MsgBox("The section file \"" + *file +
                       "\" of this model is missing. Please give the sections of its members "
                       "with \"Find M.I\" from the truss editor.",
                   ui::vbOKOnly);
      return;
    }
    ui::app().setMousePointer(ui::vbHourglass);
    // The three section files go into the working folder together: a copy cut short leaves
    // the program the sections of one model, never two.
    const char* targets[3] = {"C:\\KVT\\mnt.cvl", "C:\\KVT\\mnt1.cvl", "C:\\KVT\\mnt2.cvl"};
    const std::string* sources[3] = {&s.sectionFile1, &s.sectionFile2, &s.sectionFile3};
    std::vector<std::string> sections;
    for (const std::string* source : sources) sections.push_back(wholeFile(*source));
    // A copy that cannot be made (a read-only drive, a full disk) is told, and the section
    // program is not started on the sections left there.
    const bool copied = saveOrTell(targets[0], [&] {
      runtime::SaveTogether together(kWorkingFolder);
      for (int i = 0; i < 3; ++i) runtime::SaveWholeFile(targets[i], sections[i]);
      together.commit();
    });
    if (!copied) {
      ui::app().setMousePointer(ui::vbDefault);
      return;
    }
  }
  if (!runEngine("SECPROP.EXE", 1)) return;
  runinputcmd.setEnabled(true);
  runappcmd.setEnabled(false);
  outputcmd.setEnabled(true);
  ui::app().setMousePointer(ui::vbDefault);
}

void frmtrussprop::runinputcmd_Click() {
  ui::forms().show("linkfrm", ui::vbModal, this);
  ui::app().setMousePointer(ui::vbHourglass);
  if (!runEngine("PREPTRUS.EXE", 2)) return;
  runappcmd.setEnabled(true);
  ui::app().setMousePointer(ui::vbDefault);
}

void frmtrussprop::runappcmd_Click() {
  // The analysis runs on the parameters last finished, unless the form was closed choosing
  // that nothing is to run.
  if (!showInputForm("conti2dfrm", *this, "FRAME2D.EXE")) return;
  ui::app().setMousePointer(ui::vbHourglass);
  if (!runEngine("FRAME2D.EXE", 6)) return;
  ui::app().setMousePointer(ui::vbDefault);
}

// ---- explanation pages -----------------------------------------------------------------------

explainfrm::explainfrm()
    : ui::Form("explainfrm"),
      Command1(*this, "Command1", {600, 240, 2055, 495}, "2D Frame"),
      Command2(*this, "Command2", {600, 960, 2055, 495}, "Continous Beam"),
      Command3(*this, "Command3", {600, 1680, 2055, 495}, "2D Truss") {
  setCaption("Explaination For:->");
  setClientSize(3420, 2250);
  Command1.Click = [] { ui::forms().show("exp2dframe", ui::vbModeless); };
  Command2.Click = [] { ui::forms().show("expforbeam", ui::vbModeless); };
  Command3.Click = [] { ui::forms().show("exptrussfrm", ui::vbModeless); };
}

void explainfrm::Form_Load() {
  loadProgramIcon();
}

void explainfrm::Form_Unload(int& /*cancel*/) {
  ui::forms().show("mainanalysisfrm", ui::vbModeless);
}

ExplanationPage::ExplanationPage(const char* name, const char* caption, double width,
                                 double height)
    : ui::Form(name) {
  setCaption(caption);
  setClientSize(width, height);
}

void ExplanationPage::Form_Load() {
  loadProgramIcon();
}

namespace {

// A document held in the page: its paragraphs, wrapped, one blank line between them.
void fillDocument(ui::RichTextBox& document, const std::vector<std::string>& paragraphs) {
  document.setMultiLine(true);
  document.setScrollBars(2);
  document.setLocked(true);
  std::string text;
  for (const std::string& p : paragraphs) text += p + "\r\n\r\n";
  document.setText(text);
}

}  // namespace

exp2dframe::exp2dframe()
    : ExplanationPage("exp2dframe", "Explaination for 2D Frame", 10500, 8715),
      OLE1(*this, "OLE1", {480, 360, 10095, 8415}) {
  fillDocument(
      OLE1,
      {"ANALYSIS OF A 2D FRAME",
       "1. Draw every member by the co-ordinates of its two ends in metres (X1, Y1, X2, Y2), "
       "pressing Enter after each value, then press \"Draw Member\"; or press \"Draw Frame\" for "
       "a regular frame of bays and storeys.",
       "2. Number the joints by clicking the small boxes at the member ends: first all the "
       "frame joints, then the support joints.",
       "3. Press \"Finish\" and give the number of frame joints, the number of supports and the "
       "kind of every support (roller, hinge or fixed).",
       "4. Give the section and the loads of every member, either member by member in the "
       "property table (\"Manually\") or with the mouse (\"By Mouse\"), and save the frame.",
       "5. Press \"Run Analysis\": run the input program, give the modulus of elasticity and "
       "the load factors, run the analysis and read its report with \"Output\".",
       "Members run from their initial point (IP) to their terminal point (TP); loads and "
       "distances are measured from the initial point."});
}

expforload::expforload()
    : ExplanationPage("expforload", "INFORMATION REGARDING LOAD TABLE", 9525, 8775),
      OLE1(*this, "OLE1", {0, 1410, 9525, 7365}) {
  fillDocument(
      OLE1,
      {"THE LOAD TABLE OF A MEMBER",
       "U.D.L: a uniformly distributed load over the whole member, kN/m.",
       "Triangular load: its peak intensity in kN/m and the distance of the apex from the "
       "initial point in m; the load is zero at both ends.",
       "P1, P2, P5, P6, P7: point loads across the member in kN, each with its distance from the "
       "initial point in m.",
       "P3, P4: axial loads in kN along the member, pointing to the initial or the terminal "
       "point, each with its distance from the initial point.",
       "V.D.L: the intensities in kN/m of a linearly varying load at the initial and at the "
       "terminal point.",
       "Moments at the initial and terminal points in kN-m, positive when clockwise.",
       "Press Enter after every value; Enter in the last box closes the table."});
}

void registerTrussForms() {
  auto& r = ui::forms();
  r.add<Analisisfrmtruss>("Analisisfrmtruss");
  r.add<frmtrussprop>("frmtrussprop");
  r.add<explainfrm>("explainfrm");
  r.add<exp2dframe>("exp2dframe");
  r.add<expforload>("expforload");
  r.add("expforbeam", [] {
    return std::make_unique<ExplanationPage>("expforbeam", "EXPLIANATION FOR CONTINUES BEAM ANALYSIS",
                                             10515, 8805);
  });
  r.add("exptrussfrm", [] {
    return std::make_unique<ExplanationPage>("exptrussfrm", "EXPLAINATION FOR 2D TRUSS / FRAME",
                                             9660, 8655);
  });
  r.add("empgeneral", [] {
    return std::make_unique<ExplanationPage>("empgeneral", "EXPLAINATION  IN  GENERAL", 9585,
                                             8610);
  });
}

}  // namespace kvt
