// The load pattern page shown between the geometry form and the load form of a space frame:
// which loads a member carries and in which directions they count positive, and how a
// cantilever is entered (its end load moved to the joint with the moment it makes there).
#pragma once

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class ldfrm : public ui::Form {
 public:
  ldfrm();

  ui::ControlArray<ui::Line> Line1;    // members, load ordinates, arrows, the cantilever frames
  ui::ControlArray<ui::Shape> Shape1;  // the two frames and the moment circles
  ui::ControlArray<ui::Label> Label1;  // titles, notes and load names
  ui::CommandButton Command1;

 private:
  void Form_Load() override;
};

}  // namespace kvt
