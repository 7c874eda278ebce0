// What the drawing paper asks before a drawing not saved is lost: its close, and the buttons
// that show another drawing in its place.
#include "frame2d/unsaved_frame.h"
#include "frame3d/drawing_paper.h"
#include "ui/dialogs.h"

namespace kvt {

const EXAMPLEFRM::LosingDrawing EXAMPLEFRM::kClosingPaper{
    "closing the paper loses it", "closing the paper loses the changes", "OK closes all the same"};
const EXAMPLEFRM::LosingDrawing EXAMPLEFRM::kOpeningDrawing{
    "opening a saved drawing replaces it", "opening a saved drawing loses the changes",
    "OK goes on to open one"};

std::uint64_t EXAMPLEFRM::drawingPrint() {
  frame2d::DrawingPrint print{frame2d::DrawingPrint::Bare{}};
  const DrawingPaperModel& p = paper;
  print.add(p.frameType).add(p.scaleFactor).add(p.nextMember).add(p.memberTotal);
  print.add(p.storeyCount);
  for (int i = 1; i < p.nextMember && i <= DrawingPaperModel::lastSlot; ++i) {
    for (int c = 0; c < 4; ++c) print.add(p.memberScreen(i, c));
    for (const DrawingPaperModel::Slots* s :
         {&p.memberLength, &p.memberCos, &p.memberSin, &p.memberFloor, &p.memberNumber,
          &p.sectionWidth, &p.sectionDepth})
      print.add((*s)(i));
  }
  print.add(POSITXT);
  return print.value();
}

void EXAMPLEFRM::drawingKept(const std::string& openedAs, bool saves) {
  savedPrint_ = drawingPrint();
  openedAs_ = openedAs;
  saves_ = saves;
}

bool EXAMPLEFRM::drawingUnsaved() {
  // An empty paper has nothing to lose; a drawing only shown has no save of the paper to lose.
  return saves_ && paper.nextMember > 1 && drawingPrint() != savedPrint_;
}

bool EXAMPLEFRM::drawingMayGo(const LosingDrawing& how) {
  if (!drawingUnsaved()) return true;
  const std::string question =
      openedAs_.empty()
          ? std::string("The frame drawn on the paper is not saved: ") + how.notSaved + ". " +
                how.goOn + "; Cancel goes back to the drawing, to save it with :FINISH:."
          : "The drawing " + openedAs_ + " has changed since it was opened: " + how.changed +
                ". " + how.goOn +
                "; Cancel goes back to the drawing, to save it with :Save Edit File:.";
  return ui::MsgBox(question, ui::vbOKCancel + ui::vbExclamation + ui::vbDefaultButton2) ==
         ui::vbOK;
}

void EXAMPLEFRM::Form_QueryUnload(int& cancel, int unloadMode) {
  // The user's close box asks first. FINISH and Save Edit File close the paper once the drawing
  // is saved, and the end of the session (the paper, modal, leaves no other way to end the suite
  // while it is open) asks nothing, as the sketch's does not.
  if (unloadMode == ui::vbFormControlMenu && !drawingMayGo(kClosingPaper)) cancel = 1;
}

}  // namespace kvt
