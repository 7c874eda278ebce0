// The stand-alone generator page: draws a regular frame of bays and storeys with its joint
// boxes on a page of its own, and nothing more.
#pragma once

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class ifrm : public ui::Form {
 public:
  ifrm();

  // Two joint boxes a member: the page can draw this many members.
  static constexpr int maxMembers = 251;

  ui::CommandButton Command1;
  ui::ControlArray<ui::TextBox> positiontxt;

  void Form_Load() override;
  void Command1_Click();

 private:
  int membersDrawn_ = 0;
};

}  // namespace kvt
