// The space-frame run form: runs the whole 3D analysis while it loads and then offers the two
// windows of the 3D result viewer.
#pragma once

#include "analysis/space_frame.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class SPACEFRAMEFRM : public ui::Form {
 public:
  SPACEFRAMEFRM();

  ui::CommandButton Command1;
  ui::CommandButton Command2;

  // How the last run ended (what its message box said).
  const analysis::SpaceRunOutcome& lastRun() const { return lastRun_; }

 private:
  analysis::SpaceRunOutcome lastRun_;
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
};

}  // namespace kvt
