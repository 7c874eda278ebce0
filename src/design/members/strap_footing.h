// The strap footing: two columns on footings of their own joined by a strap beam. Typing the
// distance between the columns proposes the footing and beam sizes; "Finish" checks the soil
// pressure, designs the footing slab and then the two cantilever ends and the strap beam.
#pragma once

#include <array>
#include <memory>

#include "design/members/calc_support.h"
#include "design/members/design_form.h"
#include "ui/richtext.h"

namespace kvt::members {

class STRAPFOOTFRM : public DesignForm {
 public:
  STRAPFOOTFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text26
  ui::CommandButton Command1, Command2, Command3;
  ui::RichTextBox RichTextBox1, RichTextBox2;

  // Inputs as last read (kN, kN-m, kN/m2, N/mm2, mm for columns, m for the rest).
  double p1 = 0, mx1 = 0, p2 = 0, mx2 = 0, sbc = 0, fy = 0, fck = 0;
  double c1w = 0, c1d = 0, c2w = 0, c2d = 0, x = 0, y = 0, z = 0;
  double l1 = 0, b1 = 0, l2 = 0, b2 = 0, slabDepth = 0, cover = 0.075;
  double beamWidth = 0, beamDepth = 0, loadFactor = 0, selfWeight = 0;
  double resultant = 0, resultantOffset = 0;  // R and U
  double ru = 0;                              // the limiting moment coefficient
  double netPressure1 = 0, netPressure2 = 0;  // Qn under footing 1 and under footing 2
  double zeroShearDistance = 0;

  // Passes of the proposal's growth loop beyond which no footing size is found.
  static constexpr int kGrowthLimit = 2000;
  // The step (m) in which the proposal lengthens footing 1 at each breadth.
  static constexpr double kLengthStep = 0.05;

 private:
  void Form_Load() override;
  void Text13_Change();
  void propose();
  void finish();
  void designStrapBeam();
  void readBoxes();
  // Tension steel of the strap section for a moment (kN-m), at least the beam minimum.
  double beamSteel(double moment, double b, double dB) const;
  double stirrupSpacing(double asv, double vus, double b, double dB) const;

  std::array<std::unique_ptr<ui::TextBox>, 27> text_;
  Results results_;
};

// tc of the strap beam: the first row of IS 456 Table 19 for the grades 15 to 40 when pt is up
// to 0.15, else the formula.
double strapConcreteShear(double fck, double pt);

}  // namespace kvt::members
