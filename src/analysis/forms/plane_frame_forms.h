// The parameter form of every plane analysis (modulus and load factors, written to
// CONTI2D.CVL) and the in-process plane-frame run form.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/engine_launch.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class conti2dfrm : public ui::Form {
 public:
  conti2dfrm();

  ui::Label Label1;
  ui::TextBox Text1;
  ui::OptionButton Option1;
  ui::OptionButton Option2;
  ui::OptionButton Option3;
  ui::Label Label6;
  ui::Label Label8;
  ui::TextBox Text2;
  ui::Label Label9;
  ui::TextBox Text3;
  ui::OptionButton Option4;
  ui::Label Label2;
  ui::Label Label3;
  ui::TextBox Text4;
  ui::Label Label7;
  ui::TextBox Text5;
  ui::Label Label4;
  ui::TextBox Text6;
  ui::Label Label5;
  ui::TextBox Text7;
  ui::Line Line1;
  ui::Label Label10;
  ui::CommandButton Command1;

 private:
  std::optional<int> factorCase;               // the option clicked last, 1..4
  // The factors as stored with Enter, read strictly at FINISH (an empty one was never stored).
  std::array<std::string, 5> verticalFactors;
  std::array<std::string, 5> lateralFactors;
  int combinationEntry = 1;
  // Closing the form after a refused FINISH, or with values typed and not finished, asks first.
  CloseRoad closeRoad_;
  std::vector<double> keptValues() const;

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  // An Enter in an empty box is answered and the box keeps the focus; false then.
  bool enteredIn(ui::TextBox& box, int keyAscii);
  // Whether the box holds a factor that serves (a number; a vertical one not 0; negative
  // reverses the load); the user is told otherwise, naming the box by `caption`.
  static bool factorIn(ui::TextBox& box, const std::string& caption, bool vertical);
  // Whether the factors stored for the chosen case serve; the first that does not is named and
  // its box takes the focus.
  bool factorsServe(int count);
  // Whether the modulus is a number above 0; the user is told otherwise, naming the box.
  bool modulusServes();
  void Text1_KeyPress(int& keyAscii);
  void Text2_KeyPress(int& keyAscii);
  void Text3_KeyPress(int& keyAscii);
  void Text4_KeyPress(int& keyAscii);
  void Text6_KeyPress(int& keyAscii);
  void Text7_KeyPress(int& keyAscii);
  void Command1_Click();
};

// Runs the whole plane-frame analysis while it loads; shows nothing but its caption.
class analfrm : public ui::Form {
 public:
  analfrm();

 private:
  void Form_Load() override;
};

}  // namespace kvt
