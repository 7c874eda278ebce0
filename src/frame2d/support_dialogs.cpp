#include "frame2d/support_dialogs.h"

#include "app/shared_state.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

// OK closes a support dialog only once an option is chosen.
void closeWhenAnswered(ui::Form& dialog, runtime::Integer answer) {
  if (answer == 0)
    ui::MsgBox(kChooseSupportMessage, ui::vbOKOnly);
  else
    dialog.Unload();
}

}  // namespace

supportfrm::supportfrm()
    : ui::Form("supportfrm"),
      Label1(*this, "Label1", {240, 240, 3255, 375}),
      Option1(*this, "Option1", {480, 720, 1455, 375}, "Roller"),
      Option2(*this, "Option2", {480, 1200, 1455, 375}, "Hinge"),
      Option3(*this, "Option3", {480, 1680, 1455, 375}, "Fix"),
      Command1(*this, "Command1", {1200, 2280, 1215, 495}, "OK") {
  setCaption("Support Joints");
  setClientSize(3735, 3000);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  setBorderStyle(ui::BorderStyle::FixedDialog);
  SupportQuery& q = shared().supportQuery;
  Option1.Click = [&q] { q.supportType = 1; };
  Option2.Click = [&q] { q.supportType = 2; };
  Option3.Click = [&q] { q.supportType = 3; };
  Command1.Click = [this] { Command1_Click(); };
}

void supportfrm::Form_Load() {
  SupportQuery& q = shared().supportQuery;
  q.supportType = 0;
  Label1.setCaption("Support Number " + runtime::CStr(q.currentSupport) + " is");
  Option1.setValue(false);
  Option2.setValue(false);
  Option3.setValue(false);
}

void supportfrm::Command1_Click() {
  closeWhenAnswered(*this, shared().supportQuery.supportType);
}

RollerSupport::RollerSupport()
    : ui::Form("RollerSupport"),
      Label1(*this, "Label1", {240, 240, 4215, 615}),
      Option1(*this, "Option1", {480, 960, 1935, 375}, "Horizontally"),
      Option2(*this, "Option2", {480, 1440, 1935, 375}, "Veritically"),
      Command1(*this, "Command1", {1680, 2040, 1215, 495}, "OK") {
  setCaption("Roller Support");
  setClientSize(4695, 2760);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  setBorderStyle(ui::BorderStyle::FixedDialog);
  Label1.setWordWrap(true);
  SupportQuery& q = shared().supportQuery;
  Option1.Click = [&q] { q.rollerDirection = 10; };
  Option2.Click = [&q] { q.rollerDirection = 20; };
  Command1.Click = [this] { Command1_Click(); };
}

void RollerSupport::Form_Load() {
  SupportQuery& q = shared().supportQuery;
  q.rollerDirection = 0;
  Label1.setCaption("The Roller Support Number" + runtime::CStr(q.currentSupport) +
                    "allows the Frame to displace ");
  Option1.setValue(false);
  Option2.setValue(false);
}

void RollerSupport::Command1_Click() {
  closeWhenAnswered(*this, shared().supportQuery.rollerDirection);
}

}  // namespace kvt
