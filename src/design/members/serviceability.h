// Serviceability: the effective second moment of area of a cracked rectangular or T section
// (EFFECTIVEIFRM), and the probable maximum width of a surface crack, or the tensile force of a
// section at a chosen crack width (CALCRACKWIDTHFRM).
#pragma once

#include <array>
#include <memory>

#include "design/members/calc_support.h"
#include "design/members/design_form.h"
#include "ui/richtext.h"

namespace kvt::members {

class EFFECTIVEIFRM : public DesignForm {
 public:
  EFFECTIVEIFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text15
  ui::OptionButton Option1, Option2, Option3;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6;
  ui::RichTextBox RichTextBox1;

  int sectionType = 0;  // 0 none, 1 rectangular, 2 T
  // Results of the last calculation.
  double ycg = 0, igross = 0, yt = 0, modularRatio = 0, fcr = 0, mcr = 0, d = 0;
  double x = 0, z = 0, icr = 0, ieff = 0;

 private:
  void Form_Load() override;
  void calculate();
  void resetResults();
  void tabOrder(bool typeOneFirst);
  void needType(int n, int& key);

  std::array<std::unique_ptr<ui::TextBox>, 16> text_;
};

class CALCRACKWIDTHFRM : public DesignForm {
 public:
  CALCRACKWIDTHFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text15
  ui::OptionButton Option1, Option2, Option3, Option4;
  ui::CommandButton Command1, Command2, Command3, Command4;

  int crackCase = 0;  // 0 none, 1 singly, 2 doubly reinforced, 3 pure tension
  double sigmaCbc = 0, neutralAxis = 0;
  int scanSteps = 0;  // trial depths of the last neutral-axis scan
  // In pure tension, the force typed against the force the section carries at the crack width.
  const ui::Label& tensionCheck() const { return *tensionCheck_; }

 private:
  void Form_Load() override;
  void calculate();
  void crackWidth(double depth, double d, double cover, double spacing, double dia, double fs);

  std::array<std::unique_ptr<ui::TextBox>, 16> text_;
  Results results_;
  ui::Label* tensionCheck_ = nullptr;
};

}  // namespace kvt::members
