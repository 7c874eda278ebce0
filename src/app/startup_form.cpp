#include "app/startup_form.h"

#include "app/settings.h"
#include "host/attributes.h"
#include "host/fileops.h"
#include "host/run_lock.h"
#include "runtime/error.h"
#include "runtime/save_together.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kDarkGreen = ui::RGB(0, 64, 0);
const std::string kWorkingFolder = "C:\\KVT";
}  // namespace

Startupfrm::Startupfrm()
    : ui::Form("Startupfrm"),
      Label1(*this, "Label1", {840, 120, 5655, 375}, "Thank you for evaluating KVT Programs. "),
      Label9(*this, "Label9", {480, 600, 6495, 375},
             "Some of R.C.C structural elements commonly used in Residential/Commertial project "
             "are covered by this software."),
      Label2(*this, "Label2", {480, 1080, 6735, 615},
             "The motive and purpose of this Software is to help the User by giving preliminary "
             "solution, so the User can reach to final solution and save lot of time and energy. "),
      Label3(*this, "Label3", {480, 1680, 6615, 615},
             "As lot of practical aspects are taken in account in this software which may differ "
             "from user to user, so it will be complete responsibility of User to check and "
             "varify the results of this software thoroughly and then give his/her final "
             "solution for execution."),
      Label10(*this, "Label10", {480, 2400, 6615, 375},
              "It will be the  user who will give the final solution for execution."),
      Label7(*this, "Label7", {480, 2760, 6615, 375},
             "In case the User needs help for execution of software, then may correspond on "
             "below E-mail address"),
      Label8(*this, "Label8", {480, 3240, 6495, 255},
             "To my best knowledge the limitation of this software are highlighted were ever "
             "required."),
      Label4(*this, "Label4", {480, 3600, 6615, 255},
             "Send E-mail on below address and give chance to this software to assist and help "
             "you."),
      Label5(*this, "Label5", {480, 3960, 3495, 255}, "Thank you for evaluating KVT Programs."),
      Label11(*this, "Label11", {480, 4320, 6615, 495},
              "Before working with this software please read the agreement conditions with the "
              "\"*.Condition\" button of the start form."),
      Label6(*this, "Label6", {480, 4920, 4575, 255},
             "E-mail : - " + contactSettings().supportEmail),
      Command1(*this, "Command1", {5640, 4920, 1095, 495}, "Continue") {
  setCaption("KVT Program (solutions for simple civil engg. problems) ");
  setClientSize(7170, 5460);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setBorderStyle(ui::BorderStyle::FixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setBackColor(ui::vbHighlightText);
  for (ui::Label* l : {&Label1, &Label9, &Label2, &Label3, &Label10, &Label7, &Label8, &Label4,
                       &Label5, &Label11, &Label6}) {
    l->setBackColor(ui::vbHighlightText);
    l->setForeColor(kBlue);
  }
  Label1.setForeColor(kDarkGreen);
  Label1.setFont(ui::Font{"Verdana", 12, true});
  Label6.setForeColor(kDarkGreen);
  Label6.setFont(ui::Font{"MS Sans Serif", 9.75});
  Command1.Click = [this] { Command1_Click(); };
}

void Startupfrm::Form_Load() {
  loadProgramIcon();
  canContinue = true;
  if (startedUp_ && !blocked_) return;
  startedUp_ = true;
  blocked_ = host::folderExists("C:\\Documentclientfolder");
  if (blocked_) {
    ui::MsgBox("Folder  -Documentclientfolder-  already exist in C-Drive so please rename it",
               ui::vbOKOnly);
    canContinue = false;
    return;
  }
  if (host::folderExists("C:\\Document")) host::Name("C:\\Document", "C:\\Documentclientfolder");
  if (host::folderExists(kWorkingFolder)) {
    // A save that the last session could not end (it was killed, the machine stopped) is
    // settled before anything reads its files.
    runtime::FinishCutSaves(kWorkingFolder + "\\");
    clearTemporariesOfEndedSaves();
    // The user folder every file dialog opens in, made again if it went: every save into it
    // would fail otherwise.
    if (!host::folderExists(kWorkingFolder + "\\Qubren")) {
      try {
        host::createFolder(kWorkingFolder + "\\Qubren");
      } catch (const runtime::Error&) {
        // A drive that cannot take it: the saves into it say why, one by one.
      }
    }
    return;  // not the first run
  }
  host::createFolder(kWorkingFolder);
  host::createFolder(kWorkingFolder + "\\Qubren");
  host::createFolder(kWorkingFolder + "\\Icons");
  host::copyFile(ui::app().info().path + "\\logo.ico", kWorkingFolder + "\\Icons\\logo.ico", true);
  host::SetAttr(kWorkingFolder, host::vbHidden);
  // Saves killed outside the working folder before it was made again leave their temporaries too.
  clearTemporariesOfEndedSaves();
}

// The temporaries that saves and runs killed part-way left in the suite's folders go, so that
// they do not pile up; while another copy of the suite runs an engine on this drive they are left
// for a later start (its run's temporaries are among them).
void Startupfrm::clearTemporariesOfEndedSaves() {
  if (host::runLockHolds() != 0 || host::holdRunLock("the start of the suite")) return;
  runtime::ClearEndedTemporaries(kWorkingFolder + "\\");
  host::releaseRunLock();
}

void Startupfrm::Command1_Click() {
  if (canContinue) {
    ui::forms().show("flashform", ui::vbModeless);
    Unload();
  } else {
    Command1.setEnabled(false);
  }
}

}  // namespace kvt
