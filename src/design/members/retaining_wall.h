// The cantilever retaining wall tutorial: trial sizes proposed from the data block, the wall
// checked against overturning (the heel lengthened until it passes), its base pressures and
// sliding, and the toe, heel and stem designed for bending and thickened until their one-way
// shear passes, every step a line of the report. Beside it the theory page of the design steps
// and its two figure pages.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "design/members/design_form.h"
#include "ui/richtext.h"

namespace kvt::members {

class RTWALLTUTORIALFRM : public DesignForm {
 public:
  RTWALLTUTORIALFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text17
  ui::CommandButton Command1, Command2, Command3, Command4;
  ui::RichTextBox RichTextBox1;

  // The values last read (kN, m, mm as the boxes give them) and the surcharge height, which
  // only a change of the surcharge density box sets.
  double fy = 0, fck = 0, soilDensity = 0, sbc = 0, height = 0, ca = 0, caSurcharge = 0;
  double surcharge = 0, surchargeDensity = 0, cover1 = 0, cover2 = 0, toeDepth = 0;
  double toeLength = 0, heelDepth = 0, heelLength = 0, stemThickness = 0, friction = 0;
  double surchargeHeight = 0, baseWidth = 0;

  // Passes of one retry loop beyond which the wall is declared unworkable with its data.
  static constexpr int kRetryLimit = 1000;
  // The step (m) of the proposal's a: its base grows by 1.5 times it, a third to the toe.
  static constexpr double kBaseStep = 0.1;

 private:
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void Text9_Change();
  // The proposal's first a and stem t (m), from the height and the surcharge.
  std::pair<double, double> proportionsOfTheHeight() const;
  // The a from `a` up, in steps, whose base passes the checks "CALCULATE" makes; none up to
  // the bound gives nothing.
  std::optional<double> grownBase(double a, double t) const;
  std::string widestBaseTried(double a) const;
  double baseWithinTheSbc(double a, double t);
  void calculate();
  void row(const std::string& text);
  void row(const std::string& text, double value);

  std::array<std::unique_ptr<ui::TextBox>, 18> text_;
};

class RTWALLTHEORYFRM : public DesignForm {
 public:
  RTWALLTHEORYFRM();

  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7;
  ui::RichTextBox RichTextBox1;
  ui::PictureBox Picture1;

 private:
  void Form_Load() override;
  void showBlock(std::initializer_list<const char*> lines);
};

}  // namespace kvt::members
