#include "viewer/sel_pos_saver.h"

namespace kvt {

void clsRTBSelPosSaver::Save() {
  if (!box_) return;
  SelStart = box_->selStart();
  SelLength = box_->selLength();
  FirstVisibleLine = box_->firstVisibleLine() + 1;
}

// The selection first, since setting it scrolls the caret into view; then the scroll position;
// one repaint at the end.
void clsRTBSelPosSaver::Restore() {
  if (!box_) return;
  box_->setRedraw(false);
  int n = static_cast<int>(box_->text().size());
  box_->setSelStart(std::min(static_cast<int>(SelStart), n));
  box_->setSelLength(static_cast<int>(SelLength));
  int c = box_->firstVisibleLine();
  box_->lineScroll(static_cast<int>(FirstVisibleLine) - c - 1);
  box_->setRedraw(true);
  box_->Refresh();
}

}  // namespace kvt
