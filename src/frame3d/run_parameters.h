// The run parameters of a space-frame analysis: modulus of elasticity and of rigidity and the
// load-factor option, written for the 3D analysis engine as APM13.CVL, load.fac (one row per
// load case of the last analysis input) and FRAMETYPE.CVL.
#pragma once

#include "app/engine_launch.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class ANAL3DFRM : public ui::Form {
 public:
  ANAL3DFRM();

  ui::Label Label1, Label2, Label3;
  ui::TextBox Text1;
  ui::Label Label4;
  ui::TextBox Text2;
  ui::OptionButton Option1, Option2, Option3;
  ui::Label Label5, Label6;
  ui::TextBox Text3;
  ui::Label Label7;
  ui::TextBox Text4;
  ui::Label Label8;
  ui::Line Line1;
  ui::CommandButton Command1;

  // The option chosen last (0: none) and the code APM13.CVL gets for it.
  int chosenOption = 0;
  int optionCode = 0;

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Command1_Click();

 private:
  // Closing the form after a refused FINISH, or with values typed and not finished, asks first.
  CloseRoad closeRoad_;
  // Whether the modulus serves() took lies within what the analysis takes; the user is told
  // otherwise, naming it.
  bool modulusIn(ui::TextBox& box, const ui::Label& label);
  void choose(int option, int code);
  // Enter in a box: an empty box is answered and keeps the focus (false then).
  bool entered(ui::TextBox& box, int keyAscii);
  // The boxes FINISH writes that are empty, in order.
  ui::TextBox* firstMissingValue();
  // Whether the box's text is a value it takes (a modulus above 0, a vertical factor not 0, a
  // lateral factor); the user is told otherwise, naming the box, and it takes the focus.
  bool serves(ui::TextBox& box);
};

}  // namespace kvt
