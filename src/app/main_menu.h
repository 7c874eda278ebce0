// The main menu: the hub of the suite. Each of its three choices opens the first window of one
// side of the suite and closes the menu; that window brings the menu back when it closes.
#pragma once

#include <string>

#include "ui/common_controls.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class mainfrm : public ui::Form {
 public:
  mainfrm();

  ui::TabStrip selectedmodtab;
  ui::CommandButton QUANTITYANALYSIS;

 private:
  void Form_Load() override;
  void selectedmodtab_Click();
  void QUANTITYANALYSIS_Click();
  // Shows `target` modelessly without owner and closes the menu once it is on show.
  void openInstead(const std::string& target);
};

}  // namespace kvt
