// The help page of the drawing paper on filling the joint boxes: a two-storey frame of one bay
// each way in the oblique view, its frame joints numbered first and its supports last, and the
// sections that tell which way a member's depth runs.
#pragma once

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class explianationfrm : public ui::Form {
 public:
  explianationfrm();

  ui::ControlArray<ui::Line> Line1;     // the sample frame, sections and axes
  ui::ControlArray<ui::TextBox> Text1;  // joint boxes 1 to 12
  ui::ControlArray<ui::Label> Label1;   // captions and notes

 private:
  void Form_Load() override;
};

}  // namespace kvt
