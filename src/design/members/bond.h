// Bond: the development length table of deformed bars by diameter and grade (BONDFRM), and the
// calculator of the anchorage at a cantilever section with the permissible shear, punching,
// bearing and tensile stresses of concrete (BONDSTRESSFRM).
#pragma once

#include <array>
#include <memory>

#include "design/members/calc_support.h"
#include "design/members/design_form.h"

namespace kvt::members {

class BONDFRM : public DesignForm {
 public:
  BONDFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text68
  ui::OptionButton Option1, Option2, Option3;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7,
      Command8, Command9, Command10, Command11;

  double barCase = 0;  // 0 none, 1 tension, 2 compression
  double barStress = 0;
  double compressionFactor = 1;

 private:
  void Form_Load() override;
  void calculate();
  void emptyTable();

  std::array<std::unique_ptr<ui::TextBox>, 69> text_;
  ui::Color cellColor_{};  // a cell's colour where no grade picks out its column
};

class BONDSTRESSFRM : public DesignForm {
 public:
  BONDSTRESSFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text20
  ui::OptionButton Option1, Option2;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6;

  // Values stored by Enter in their boxes.
  double bars = 0, shear = 0, dia = 0, fy = 0, fck = 0, depth = 0, span = 0, lo = 0;
  double pt = 0, shearFck = 0, shorterSide = 0, longerSide = 0;
  int barCase = 1;
  double plainBondStress = 0, designBondStress = 0, minimumLo = 0, ld = 0;
  // Whether Lo is the length typed at the support (else the least Lo, taken by the design).
  bool loTyped = false;
  // The line that tells the anchorage check with its verdict.
  const ui::Label& anchorageCheck() const { return *anchorageCheck_; }

 private:
  void Form_Load() override;
  void finish();
  // The anchorage check Ld <= M1/V + Lo on the figures FINISH found, told beside them.
  void checkAnchorage();
  void calculate();
  // Enter in a value box: an empty box is refused, a value is stored and the focus moves on.
  void valueBox(int n, double& target, double scale, int next);

  std::array<std::unique_ptr<ui::TextBox>, 21> text_;
  Results anchorage_, stresses_;
  ui::Label* anchorageCheck_ = nullptr;
};

}  // namespace kvt::members
