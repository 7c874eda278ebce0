// The 2D frame run panel: runs the input preparer, the analysis and the seismic loads of one
// plane frame in their order, each button opening the next, and opens the output viewer.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class frm2Dframe : public ui::Form {
 public:
  frm2Dframe();

  ui::CommandButton runinputcmd;
  ui::CommandButton runappcmd;
  ui::Label Label1;
  ui::Label Label39;
  ui::CommandButton earthcmd;
  ui::CommandButton windcmd;
  ui::CommandButton outputcmd;

 private:
  void Form_Load() override;
  void runinputcmd_Click();
  void runappcmd_Click();
  void earthcmd_Click();
  void windcmd_Click();
  void outputcmd_Click();
};

}  // namespace kvt
