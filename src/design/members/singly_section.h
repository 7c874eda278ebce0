// Analysis of a rectangular section: singly reinforced (neutral axes, the concrete strain at
// steel yield, the moment of resistance, with the sketch's axes, strains and stress block moved
// to the result) or balanced doubly reinforced (limiting moment and steel, compression steel).
#pragma once

#include <array>
#include <memory>

#include "design/members/calc_support.h"
#include "design/members/design_form.h"

namespace kvt::members {

class SINGLYFRM : public DesignForm {
 public:
  SINGLYFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text22
  ui::OptionButton Option1, Option2, Option3, Option4, Option5, Option6;
  ui::CommandButton Command3, Command4;
  // The moving parts of the singly reinforced sketch.
  ui::Line Line19, Line56, Line21;
  ui::ControlArray<ui::Line> Line17, Line20, Line27, Line28, Line29;
  ui::Label Label2;
  ui::ControlArray<ui::Label> Label1, Label10;

  int sectionCase = 0;  // 0 none, 1 singly reinforced, 2 balanced doubly reinforced
  double mur = 0;       // kN-m, of the last under-reinforced section
  double fsc = 0;       // N/mm2, of the last doubly reinforced section

 private:
  void Form_Load() override;
  void Command3_Click();
  void Command4_Click();
  void singly();
  void doubly();
  void redrawSketch(double d, double xu, double xuBal, double fck);

  std::array<std::unique_ptr<ui::TextBox>, 23> text_;
  Results singlyResults_, doublyResults_;
};

}  // namespace kvt::members
