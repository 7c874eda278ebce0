#include "frame2d/support_dialogs.h"

#include "app/save_failure.h"
#include "app/shared_state.h"
#include "frame2d/frame_files.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

std::optional<frame2d::JointCounts> frame2d::askJointCounts(const std::string& jointsPrompt,
                                                           const std::string& supportsPrompt,
                                                           ui::TextBox& jointCountBox) {
  const std::optional<double> joints =
      ui::InputWhole(jointsPrompt, "Total number of frame joints", 0, kMostJointBoxes);
  jointCountBox.setText(joints ? runtime::CStr(*joints) : std::string());
  if (!joints) return std::nullopt;
  const std::optional<double> supports =
      ui::InputWhole(supportsPrompt, "Total number of supports", 0, kMostJointBoxes - *joints);
  if (!supports) return std::nullopt;
  return JointCounts{*joints, *supports};
}

frame2d::FinishSupportFile::FinishSupportFile() {
  const int fn = runtime::FreeFile();
  try {
    runtime::Open(kCoodFromFinish, runtime::OpenMode::Output, fn);
    number_ = fn;
  } catch (const runtime::Error& e) {
    tellSaveFailed(kCoodFromFinish, e);
  }
}

frame2d::FinishSupportFile::~FinishSupportFile() {
  if (number_ != 0) runtime::Abandon(number_);
}

bool frame2d::FinishSupportFile::close(bool endRow) {
  const int fn = number_;
  number_ = 0;
  if (fn == 0) return false;
  try {
    if (endRow) {
      try {
        runtime::Write(fn, runtime::Integer(-1), runtime::Integer(0), runtime::Integer(0),
                       runtime::Integer(0));
      } catch (...) {
        runtime::Abandon(fn);
        throw;
      }
    }
    runtime::Close(fn);
    return true;
  } catch (const runtime::Error& e) {
    tellSaveFailed(kCoodFromFinish, e);
    return false;
  }
}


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
  loadProgramIcon();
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
      Label1(*this, "Label1", {240, 240, 2775, 375}),
      Label2(*this, "Label2", {240, 600, 2775, 375}, "allows the Frame to displace "),
      Option1(*this, "Option1", {480, 1080, 1935, 375}, "Horizontally"),
      Option2(*this, "Option2", {480, 1560, 1935, 375}, "Veritically"),
      Command1(*this, "Command1", {1680, 2160, 1215, 495}, "OK"),
      // A column foot on a plate carried by three rollers over hatched ground.
      Line1(*this, "Line1", 3600, 240, 3600, 840),
      Line2(*this, "Line2", 3840, 240, 3840, 840),
      Line3(*this, "Line3", 3120, 1560, 4320, 1560),
      Line4(*this, "Line4", 3240, 1560, 3120, 1740),
      Line5(*this, "Line5", 3720, 1560, 3600, 1740),
      Line6(*this, "Line6", 4200, 1560, 4080, 1740),
      Shape1(*this, "Shape1", {3240, 840, 960, 240}, 0),
      Shape2(*this, "Shape2", {3300, 1080, 240, 240}, 3),
      Shape3(*this, "Shape3", {3600, 1080, 240, 240}, 3),
      Shape4(*this, "Shape4", {3900, 1080, 240, 240}, 3),
      Shape5(*this, "Shape5", {3480, 600, 480, 240}, 0),
      Shape6(*this, "Shape6", {3120, 1320, 1200, 240}, 0) {
  setCaption("Roller Support");
  setClientSize(4695, 2880);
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
  loadProgramIcon();
  Label1.setCaption("The Roller Support Number" + runtime::CStr(q.currentSupport));
  Option1.setValue(false);
  Option2.setValue(false);
}

void RollerSupport::Command1_Click() {
  closeWhenAnswered(*this, shared().supportQuery.rollerDirection);
}

}  // namespace kvt
