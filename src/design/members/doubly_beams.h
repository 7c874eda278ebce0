// Balanced doubly reinforced beams: the rectangular section (BEAMDOUBLYFRM) and the T section
// (TBEAMDOUBLYFRM). Each shows the limiting values of the singly reinforced section and, for a
// design moment above the limit, the total tension steel and the compression steel.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "design/members/calc_support.h"
#include "design/members/design_form.h"

namespace kvt::members {

// The stress fsc (N/mm2) of compression steel `dPrime` mm below the compression face of a
// section of effective depth d (mm) whose neutral axis is at xu,max, for a grade the fsc table
// holds. Stops naming the cover's box where the steel lies at or below that axis, or takes no
// more stress than the concrete it displaces (0.447 fck), so that no Asc comes of it.
double compressionSteelStressAt(double fy, double fck, double dPrime, double d,
                                const std::string& coverCaption);

class BEAMDOUBLYFRM : public DesignForm {
 public:
  BEAMDOUBLYFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text13
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7,
      Command8, Command9, Command10;

 private:
  void Form_Load() override;
  void calculate();

  std::array<std::unique_ptr<ui::TextBox>, 14> text_;
  Results results_;
};

class TBEAMDOUBLYFRM : public DesignForm {
 public:
  TBEAMDOUBLYFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text16
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6;

 private:
  void Form_Load() override;
  void calculate();

  std::array<std::unique_ptr<ui::TextBox>, 17> text_;
  Results results_;
};

}  // namespace kvt::members
