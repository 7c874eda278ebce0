// The suite with its working folder, and the steps a person takes on an input form: type into a
// box and press Enter, answer "Finish" with Yes, read a parameter file.
#pragma once

#include <string>

#include "app/suite.h"
#include "design/inputs/engine_input_form.h"
#include "ui/application.h"
#include "support/text_lines.h"
#include "ui/dialogs.h"

namespace kvt::inputs::testing {

class InputSuite : public kvt::testing::Suite {
 public:
  InputSuite() { drive().makeFolder("C:\\KVT\\QUBREN"); }

  template <class T = EngineInputForm>
  T& show(const std::string& name) {
    ui::Form* f = ui::forms().find(name);
    f->Show();
    return static_cast<T&>(*f);
  }
  // Types the text into the box (replacing it) and presses Enter.
  void enter(ui::TextBox& box, const std::string& text) {
    box.setText(text);
    if (box.effectivelyVisible() && box.effectivelyEnabled()) box.setFocus();
    (*this)->pressKey(box, ui::vbKeyReturn);
  }
  void pressEnter(ui::TextBox& box) { (*this)->pressKey(box, ui::vbKeyReturn); }
  // "Finish" answered Yes.
  void finish(ui::CommandButton& button) {
    (*this)->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
    (*this)->click(button);
  }
  // The combined footing form filled (6.5 m, SBC 200, columns of 900 and 1200 kN) and finished.
  void finishCombinedFooting(EngineInputForm& f) {
    const std::pair<int, const char*> footing[] = {
        {2, "415"}, {3, "20"},  {4, "200"},  {5, "6.5"}, {6, "400"},  {7, "450"},
        {8, "300"}, {9, "300"}, {10, "250"}, {17, "1"},  {18, "4.5"}, {11, "900"},
        {12, "1200"}};
    for (auto [n, text] : footing) f.Text(n).setText(text);
    finish(f.Command(1));
  }
  std::string file(const std::string& name) { return drive().read("C:\\KVT\\" + name); }
  bool exists(const std::string& name) { return drive().exists("C:\\KVT\\" + name); }
};

}  // namespace kvt::inputs::testing
