#include "frame2d/unsaved_frame.h"

#include "ui/dialogs.h"

namespace kvt::frame2d {

void tellHowToDesign(bool lastSaveFailed) {
  ui::MsgBox(lastSaveFailed ? kNotSavedDesignMessage : kDesignFrameMessage, ui::vbOKOnly, "");
}

bool mayCloseUnsaved(bool lastSaveFailed) {
  return !lastSaveFailed || ui::MsgBox(kCloseNotSavedQuestion, ui::vbYesNo) == ui::vbYes;
}

}  // namespace kvt::frame2d
