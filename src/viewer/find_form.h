// The find and replace dialog of the editor window: steps through the occurrences of a text in
// either direction, offers to go on from the other end, notices when it has come round to where
// it began, and replaces one occurrence or all of them.
#pragma once

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class uctMyRichTextBox;

class frmFind : public ui::Form {
 public:
  frmFind();

  ui::Label Label1;
  ui::ComboBox comboSearchString;
  ui::Label Label2;
  ui::ComboBox comboReplaceString;
  ui::Frame Frame1;
  ui::ControlArray<ui::OptionButton> optDirection;
  ui::Frame Frame2;
  ui::ControlArray<ui::OptionButton> optStartposition;
  ui::CheckBox chkMatchCase;
  ui::CheckBox chkWholeWord;
  ui::CommandButton cmdFindNext;
  ui::CommandButton cmdReplace;
  ui::CommandButton cmdReplaceAll;
  ui::CommandButton cmdClose;

  bool AppIsClosing = false;

 private:
  void Form_Load() override;
  void Form_GotFocus() override { newSearch_ = true; }
  void Form_LostFocus() override { newSearch_ = true; }
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void cmdFindNext_Click();
  void cmdReplace_Click();
  void cmdReplaceAll_Click();
  void cmdClose_Click();
  void escapeHides(int& keyAscii);

  uctMyRichTextBox& editor();
  long optionBits() const;
  void findStep();

  // The search under way, kept between presses of the buttons.
  std::string searchText_, replaceText_;
  long options_ = 0;
  bool searchingDown_ = true;
  long startPos_ = 0, nextPos_ = 0, foundPos_ = -1, firstFoundPos_ = -1;
  bool wrapped_ = false;
  bool newSearch_ = true;
};

}  // namespace kvt
