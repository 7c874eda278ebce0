// The eccentric footing: a rectangular footing under a column at one of its long edges, with a
// beam of the column's width along that edge. One CALCULATE widens the footing for the load's
// eccentricity, sizes the slab for bending, one-way and two-way shear and gives its steel, then
// designs the edge beam for shear with torsion and for bending.
#pragma once

#include <array>
#include <memory>

#include "design/members/calc_support.h"
#include "design/members/design_form.h"
#include "ui/richtext.h"

namespace kvt::members {

class ECCENTRICFRM : public DesignForm {
 public:
  ECCENTRICFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text19
  ui::CommandButton Command1, Command2;
  ui::RichTextBox RichTextBox1;

  // Inputs of the last CALCULATE (kN, kN-m, N/mm2, m).
  double sbc = 0, p = 0, mx = 0, my = 0, fy = 0, fck = 0, cover = 0, pl = 0, pw = 0;
  double loadFactor = 0, length = 0, width = 0;

 private:
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void clearPage();
  void calculate();
  void designBeam(double qmax, double tauCMax, double k);

  std::array<std::unique_ptr<ui::TextBox>, 20> text_;
  Results results_;
};

}  // namespace kvt::members
