// The design graphs of Mu / (b d^2) against the steel percentage: of a singly reinforced
// rectangular beam (BEAMGRAPHFRM) and of a singly reinforced T-beam (TBEAMFRM). Each sweeps the
// percentage from 0.02 to 3.98 in steps of 0.02, tabulates neutral axis, moment and percentage,
// and draws the curve green up to the limiting percentage and red beyond.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "design/members/calc_support.h"
#include "design/members/design_form.h"
#include "ui/richtext.h"

namespace kvt::members {

// The state of one sweep: its step, its trial depth and the curve's points (index 0 is the
// graph's origin).
struct BeamSweep {
  double sweepPercent = 0;
  double trialDepth = 0;
  int pointCount = 1;
  std::vector<double> curveX, curveY, curvePercent;

  void reset(double originX, double originY);
  void addPoint(double x, double y, double percent);
  // The table line of a step: one blank, Xu, seven blanks, Mu (kN-m), four blanks, the
  // percentage, each right-aligned in 15 characters with two decimals.
  static std::string tableLine(double xu, double muKnm, double percent);
  // Joins the points, green up to the limiting percentage, red beyond.
  void draw(ui::Surface& s, double ptLim) const;
};

class BEAMGRAPHFRM : public DesignForm {
 public:
  BEAMGRAPHFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text8
  ui::RichTextBox RichTextBox1;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7,
      Command8, Command9, Command10, Command11, Command12, Command13;

  BeamSweep graph;
  double ptLim = 0;

 private:
  void Form_Load() override;
  void drawGraph();
  void refresh();

  std::array<std::unique_ptr<ui::TextBox>, 9> text_;
  Results results_;
};

class TBEAMFRM : public DesignForm {
 public:
  TBEAMFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text10
  ui::RichTextBox RichTextBox1;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7,
      Command8, Command9, Command10, Command11;

  BeamSweep graph;
  double xuMax = 0, ptLim = 0;

 private:
  void Form_Load() override;
  void calculate();
  void refresh();

  std::array<std::unique_ptr<ui::TextBox>, 11> text_;
  Results results_;
};

}  // namespace kvt::members
