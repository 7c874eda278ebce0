// Remembers the selection and the first visible line of a rich text box and puts them back,
// so that replacing the whole content (colouring) leaves the view where it was.
#pragma once

#include "ui/richtext.h"

namespace kvt {

class clsRTBSelPosSaver {
 public:
  void AssignToRichTextBox(ui::RichTextBox& theRichTextBox) { box_ = &theRichTextBox; }
  void Save();
  void Restore();

  long SelStart = 0;
  long SelLength = 0;
  long FirstVisibleLine = 0;  // 1-based

 private:
  ui::RichTextBox* box_ = nullptr;
};

}  // namespace kvt
