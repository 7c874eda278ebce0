#include "frame2d/unsaved_frame.h"

#include <cstring>

#include "app/shared_state.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace kvt::frame2d {

void tellHowToDesign(bool lastSaveFailed) {
  ui::MsgBox(lastSaveFailed ? kNotSavedDesignMessage : kDesignFrameMessage, ui::vbOKOnly, "");
}

std::string closeChangedQuestion(const std::string& savedAs) {
  return "This frame has changed since it was saved as " + savedAs +
         ": closing the editor loses the changes. OK closes all the same; Cancel goes back to the "
         "drawing, to save it again.";
}

bool mayCloseUnsaved(bool lastSaveFailed, bool unsaved, const std::string& savedAs) {
  if (lastSaveFailed)
    return ui::MsgBox(kCloseNotSavedQuestion, ui::vbYesNo + ui::vbDefaultButton2) == ui::vbYes;
  if (unsaved)
    return ui::MsgBox(savedAs.empty() ? std::string(kCloseNeverSavedQuestion)
                                      : closeChangedQuestion(savedAs),
                      ui::vbOKCancel + ui::vbExclamation + ui::vbDefaultButton2) == ui::vbOK;
  return true;
}

DrawingPrint::DrawingPrint() {
  const FrameModel2D& m = frameModel2D();
  using Slots = FrameModel2D::Slots;
  for (const Slots* s : {&m.memberX1, &m.memberY1, &m.memberX2, &m.memberY2, &m.memberIp,
                         &m.memberTp, &m.memberDx, &m.memberDy, &m.memberWidth, &m.memberDepth})
    for (int i = 0; i <= FrameModel2D::lastSlot; ++i) add((*s)(i));
  for (int k = 1; k <= FrameModel2D::loadCount; ++k)
    for (int i = 0; i <= FrameModel2D::lastSlot; ++i) add(m.load(k)(i));
}

DrawingPrint& DrawingPrint::add(double v) {
  unsigned char bytes[sizeof v];
  std::memcpy(bytes, &v, sizeof v);
  for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
  return *this;
}

DrawingPrint& DrawingPrint::add(const std::string& text) {
  for (unsigned char b : text) hash_ = (hash_ ^ b) * 1099511628211ull;
  return add(static_cast<double>(text.size()));
}

DrawingPrint& DrawingPrint::add(ui::ControlArray<ui::TextBox>& boxes) {
  for (auto& [index, box] : boxes) add(static_cast<double>(index)).add(box->text());
  return *this;
}

std::uint64_t EditorDrawingPrint(int drawn, const std::function<double(int, int)>& cell,
                                 ui::ControlArray<ui::TextBox>& joints,
                                 const std::string& supports) {
  DrawingPrint print;
  print.add(drawn).add(joints).add(supports);
  for (int r = 0; r < drawn; ++r)
    for (int c = 0; c <= 6; ++c) print.add(cell(r, c));
  return print.value();
}

bool editorMayClose(int unloadMode, bool lastSaveFailed, int drawn, std::uint64_t print,
                    std::uint64_t savedPrint, const std::string& savedAs) {
  const bool unsaved = unloadMode != ui::vbFormCode && drawn > 0 && print != savedPrint;
  return mayCloseUnsaved(lastSaveFailed, unsaved, savedAs);
}

}  // namespace kvt::frame2d
