#include "app/start_form.h"

#include "app/mod_file_functions.h"
#include "app/settings.h"
#include "runtime/files.h"
#include "ui/application.h"

extern const unsigned char kSplashPicture[];
extern const std::size_t kSplashPictureSize;

namespace kvt {

const char* const flashform::kWorkingFiles[101] = {
    "MINERT.DAT", "MINERT.DOC", "MINERT.CVL", "INPUT.DOC",  "INPUTL.DOC",   "SELCT.CVL",
    "DISP.CVL",   "SHEAR.CVL",  "ANGLE.CVL",  "CUUD.DAT",   "P.CVL",        "INPUT5.DAT",
    "DATA.CVL",   "INPUT3.DAT", "INPUT3.DOC", "APK12.DOC",  "APK.CVL",      "ELE.DAT",
    "ELE1.DAT",   "MOMENT.FIX", "DISPL.CVL",  "LOAD.FAC",   "TRI.CVL",      "M1.CVL",
    "M2.CVL",     "M3.CVL",     "M4.CVL",     "SPREAD.DAT", "SPREAD.DOC",   "CHARTF.DOC",
    "COMFOT.DAT", "COMFOT.DOC", "STRUCT.DAT", "INPUT.CVL",  "EARTHLD.DOC",  "WINDLOAD.DOC",
    "RAFT.DOC",   "SPRING.CVL", "DSPILE.DOC", "ELL.DOC",    "CFTANK.DAT",   "CFTANK.DOC",
    "CTANK.DAT",  "CTANK.DOC",  "OHTANK.DAT", "OHTANK.DOC", "UGTANK.DOC",   "INTZ.DAT",
    "INTZ.DOC",   "APM1.DOC",   "APM1.CVL",   "SLAB.DAT",   "SLAB.DOC",     "CHARTS.DOC",
    "SLABC.DOC",  "CTSLAB.DOC", "FLAT.DOC",   "CONDI.CVL",  "STF.CVL",      "COF.CVL",
    "CFF.CVL",    "LOAD.DOC",   "STRUCT.BM",  "DESBM.DOC",  "CHART.CVL",    "CHART.DOC",
    "CBEAM.DOC",  "DESCOL.DOC", "DESCOL.CVL", "COL.DAT",    "COLUNM.DAT",   "COLUNM.DOC",
    "CSHELL.DOC", "FOLDED.DAT", "FOLDCT.DOC", "FOLDED.CVL", "FOLDED.DT",    "FOLDED.DT1",
    "FOLDED.DT6", "FOLDED.DT7", "CONDIT.CVL", "SHADE.CVL",  "T1.CVL",       "FOLDED.DT2",
    "FOLDED.DT3", "FOLDED.DT4", "FOLDED.DT5", "FOLDED.DT8", "RTWALL.DAT",   "RTWALL.DOC",
    "TRUSS.DOC",  "SHWALL.DOC", "SHWALL.DAT", "DOME.DOC",   "INPUT3.LOD",   "GEN2.CVL",
    "DATA3.CVL",  "COL13.CVL",  "COL14.CVL",  "COL15.CVL",  "FRAMETYPE.CVL"};

namespace {
constexpr ui::Color kOlive = ui::RGB(128, 128, 0);
}

flashform::flashform()
    : ui::Form("flashform"),
      Picture1(*this, "Picture1", {3960, 1920, 6855, 4575}),
      Label3(*this, "Label3", {4440, 6720, 6135, 255},
             "WELCOME TO K.V.T PROGRAMS (CIVIL ENGINEERING SERIES)"),
      Label6(*this, "Label6", {3000, 7080, 9135, 255},
             "SOLUTIONS TO SIMPLE STRUCTURAL ELLEMENTS. (FOLLOWS PROVISION OF IS 456-2000)"),
      Label2(*this, "Label2"),
      ProgressBar1(*this, "ProgressBar1", {5760, 8640, 6090, 375}),
      Command4(*this, "Command4", {10680, 8400, 1695, 495}, "Show KVT Form"),
      Command1(*this, "Command1", {12600, 8400, 1095, 495}, "Contents"),
      btn_condition(*this, "btn_condition", {11280, 1440, 1215, 375}, "*.Condition"),
      Command3(*this, "Command3", {960, 720, 975, 255}, "ROTATE"),
      Timer1(*this, "Timer1", 1000, true),
      Timer2(*this, "Timer2", 100, true) {
  setCaption("KVT System");
  setClientSize(15210, 10935);
  setCentredClientArea(true);  // the maximised window shows the splash in its middle
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setWindowState(ui::WindowState::Maximized);
  setBackColor(ui::vbHighlightText);

  ContactSettings contact = contactSettings();
  Label2.add(0, ui::Place{4680, 7440, 5535, 255}, "Email I.D :- " + contact.supportEmail);
  Label2.add(1, ui::Place{4680, 7800, 5535, 255}, "Email I.D :- " + contact.secondEmail);
  Label2.add(2, ui::Place{4680, 8160, 5535, 255}, "website:- " + contact.website);
  std::vector<ui::Label*> labels{&Label3, &Label6, &Label2(0), &Label2(1), &Label2(2)};
  for (ui::Label* l : labels) {
    l->setForeColor(kOlive);
    l->setBackColor(ui::vbHighlightText);
    l->setFontBold(true);
  }
  Picture1.setPicture(ui::pictureFromMemory(kSplashPicture, kSplashPictureSize, "splash.png"));
  Picture1.setBorderStyle(0);
  ProgressBar1.setMax(45);
  ProgressBar1.setMin(1);
  Command4.setToolTipText("OPENS THE MAIN FORM.");

  Command1.Click = [] {
    ui::forms().show("PROGRAMCONTEINTFRM", ui::vbModal, ui::forms().find("flashform"));
  };
  btn_condition.Click = [] {
    ui::forms().show("DECLARATIONFRM", ui::vbModal, ui::forms().find("flashform"));
  };
  Command4.Click = [] { ui::forms().show("mainfrm", ui::vbModeless); };
  Command3.Click = [] {
    ui::forms().show("STRAPFOOTFRM", ui::vbModal, ui::forms().find("flashform"));
  };
  Timer1.TimerEvent = [this] { Timer1_Timer(); };
  Timer2.TimerEvent = [this] { Timer2_Timer(); };
}

void flashform::Form_Load() {
  loadProgramIcon();
  Command1.setVisible(true);
  Command4.setVisible(false);
  btn_condition.setVisible(false);
  Command3.setVisible(false);
  for (const char* name : kWorkingFiles) {
    std::string path = std::string("C:\\KVT\\") + name;
    if (!FileExists(path)) {
      runtime::Open(path, runtime::OpenMode::Output, 1);
      runtime::Close(1);
    }
  }
  splashSecondCount = 0;
  progressTickCount = 0;
}

void flashform::Form_Unload(int&) {
  ui::forms().unload("ProgramList");
  ui::forms().unload("mainfrm");
}

void flashform::Timer2_Timer() {
  progressTickCount = runtime::CInt(double(progressTickCount) + 1);
  if (splashSecondCount < 5 && progressTickCount < 45)
    ProgressBar1.setValue(ProgressBar1.value() + 1);
}

void flashform::Timer1_Timer() {
  splashSecondCount += 1;
  if (splashSecondCount == 5) {
    ProgressBar1.setEnabled(false);
    ProgressBar1.setVisible(false);
    Label3.setVisible(false);
    btn_condition.setVisible(true);
    Command4.setVisible(true);
  }
}

}  // namespace kvt
