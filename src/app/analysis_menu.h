// The analysis menu: one column of buttons leading to the plane drawing editors, the 3D frame
// input chain and the calculators and information pages of the analysis side. It never stays
// behind what it opens: it unloads itself, and the main menu takes its place.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class mainanalysisfrm : public ui::Form {
 public:
  mainanalysisfrm();

  ui::CommandButton Command10;
  ui::CommandButton cmdexplanation;
  ui::CommandButton Command9;
  ui::CommandButton Command2;
  ui::CommandButton framebtn;
  ui::CommandButton beambtn;
  ui::CommandButton Analysistrusscmd;
  ui::CommandButton Command1;
  ui::CommandButton Command3;
  ui::CommandButton Command4;
  ui::CommandButton Command5;
  ui::CommandButton Command6;
  ui::CommandButton Command7;
  ui::CommandButton Command8;
  ui::CommandButton Command11;
  ui::CommandButton exitbtn;

 private:
  void Form_Load() override;
  // A calculator or page: modal over the menu; the main menu follows it.
  void openPage(const std::string& target);
  // A drawing editor: modeless; it brings the main menu back itself when it closes.
  void openEditor(const std::string& editor);
  void Command1_Click();
  void exitbtn_Click();
};

}  // namespace kvt
