// The suite with its working folder, and the steps a person takes on an estimate form: type
// into a box and press Enter, type a whole row, finish into a file, open a file.
#pragma once

#include <string>
#include <vector>

#include "app/suite.h"
#include "quantity/estimate_form.h"
#include "support/text_lines.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::quantity::testing {

using kvt::testing::textLines;

class QuantitySuite : public kvt::testing::Suite {
 public:
  QuantitySuite() { drive().makeFolder("C:\\KVT\\QUBREN"); }

  template <class T = EstimateForm>
  T& show(const std::string& name) {
    ui::Form* f = ui::forms().find(name);
    f->Show();
    return static_cast<T&>(*f);
  }
  void enter(ui::TextBox& box, const std::string& text) {
    box.setText(text);
    if (box.effectivelyVisible() && box.effectivelyEnabled()) box.setFocus();
    (*this)->pressKey(box, ui::vbKeyReturn);
  }
  // Types the values into the entry boxes in field order, each with Enter.
  void row(EstimateForm& f, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) enter(f.entry(int(i) + 1), values[i]);
  }
  // Finish answered Yes and saved as `path`.
  template <class F>
  void finish(F& f, int button, const std::string& path) {
    (*this)->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
    (*this)->expectMsgBox(kGiveFileName);
    (*this)->expectFileDialog().answerPaths({path});
    (*this)->click(f.Command(button));
  }
  template <class F>
  void open(F& f, int button, const std::string& path) {
    (*this)->expectMsgBox(kGiveFileName);
    (*this)->expectFileDialog().answerPaths({path});
    (*this)->click(f.Command(button));
  }
  std::vector<std::string> lines(const std::string& path) { return textLines(drive().read(path)); }
};

}  // namespace kvt::quantity::testing
