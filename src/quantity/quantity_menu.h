// The quantity estimate menu: opens the estimate forms, the calculation sheet and the project
// quantity file, and gives the main menu back when it closes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/common_dialog.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt::quantity {

class QUANTITYANALYSISFRM : public ui::Form {
 public:
  QUANTITYANALYSISFRM();

  std::string projectFilePath;  // the project file chosen on the menu; its delete button's file

  ui::CommandButton& QACommand(int n) const { return *qa_.at(static_cast<std::size_t>(n - 1)); }
  ui::CommandButton Command1;
  ui::CommandButton Command2;
  ui::CommonDialog CommonDialog2;

 private:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Command1_Click();
  void Command2_Click();

  std::vector<std::unique_ptr<ui::CommandButton>> qa_;
  std::vector<std::unique_ptr<ui::Label>> notes_;
};

}  // namespace kvt::quantity
