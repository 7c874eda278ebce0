// The suite with its working folder, and the steps a person takes on an estimate form: type
// into a box and press Enter, type a whole row, finish into a file, open a file.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/suite.h"
#include "quantity/estimate_form.h"
#include "support/text_lines.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::quantity::testing {

using kvt::testing::textLines;

// The notes of the forms with an opening list, shown by the Enter that leads to the list.
inline constexpr const char* kDeductionArrow =
    "Please follow the arrow which will allow you to fill data easily and will help you in "
    "calculation of total deduction";
inline constexpr const char* kWallArrow =
    "Please follow the arrow which will allow you to fill data easily and will help you in "
    "calculation of squarefeet of wall.";

// The question an Open file asks before it replaces rows never saved.
inline constexpr const char* kOpenNotSaved =
    "The rows of this estimate are not saved: opening a file replaces them. OK goes on to open a "
    "file; Cancel goes back to the estimate, to save it with Finish.";

// The questions asked before rows changed since `file` was saved or opened are let go.
inline std::string changedQuestion(const std::string& file, const std::string& loses,
                                   const std::string& goOn) {
  return "The rows of this estimate have changed since " + file + " was saved or opened: " +
         loses + ". " + goOn + "; Cancel goes back to the estimate, to save it again with Finish.";
}
inline std::string closeChanged(const std::string& file) {
  return changedQuestion(file, "closing the form loses the changes", "OK closes all the same");
}
inline std::string openChanged(const std::string& file) {
  return changedQuestion(file, "opening a file loses the changes", "OK goes on to open a file");
}
inline std::string deleteChanged(const std::string& file) {
  return changedQuestion(file, "deleting the file empties the form and loses the changes",
                         "OK deletes it all the same");
}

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

// The controls a drawing must keep clear of: everything shown with a place of its own.
inline std::vector<const ui::Control*> placedControls(const ui::Form& f) {
  std::vector<const ui::Control*> r;
  for (const ui::Control* c : f.controls()) {
    switch (c->kind()) {
      case ui::ControlKind::Line:
      case ui::ControlKind::Shape:
      case ui::ControlKind::CommonDialog:
      case ui::ControlKind::Timer:
      case ui::ControlKind::Menu:
      case ui::ControlKind::ImageList:
        continue;
      default:
        if (c->effectivelyVisible()) r.push_back(c);
    }
  }
  return r;
}

// Whether the segment runs through the inside of the control's rectangle (touching its edge
// is not crossing it).
inline bool crosses(const ui::Line& l, const ui::Control& c) {
  const double x0 = c.left() + 1, y0 = c.top() + 1, x1 = c.left() + c.width() - 1,
               y1 = c.top() + c.height() - 1;
  double t0 = 0, t1 = 1;
  const double dx = l.X2() - l.X1(), dy = l.Y2() - l.Y1();
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {l.X1() - x0, x1 - l.X1(), l.Y1() - y0, y1 - l.Y1()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else if (p[i] < 0) {
      t0 = std::max(t0, q[i] / p[i]);
    } else {
      t1 = std::min(t1, q[i] / p[i]);
    }
  }
  return t0 <= t1;
}

// The lines of an estimate form that run over one of its controls, as "Line3 over Text4".
inline std::vector<std::string> linesOverControls(const EstimateForm& f) {
  std::vector<std::string> r;
  for (const auto& l : f.lines())
    for (const ui::Control* c : placedControls(f))
      if (crosses(*l, *c)) r.push_back(l->fullName() + " over " + c->fullName());
  return r;
}

}  // namespace kvt::quantity::testing
