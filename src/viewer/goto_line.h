// The dialog that asks for a line number to go to.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class frmGoToLine : public ui::Form {
 public:
  frmGoToLine();

  ui::Label lblLine;
  ui::TextBox txtLine;
  ui::CommandButton cmdOK;
  ui::CommandButton cmdCancel;

  // 0 while no button was pressed, 2 after OK, 1 after Cancel.
  long Button = 0;

 private:
  void Form_Load() override;
  void cmdOK_Click();
  void cmdCancel_Click();
};

}  // namespace kvt
