// Torsion: the closed-stirrup area against spacing graph (STIRRUPTORSIONFRM), the equivalent
// moment and steel graphs (TORTIONMOMENTFRM), and the torsional resistance of rectangular, T, L
// and I sections with their stirrup spacings (TORSIONALFRM).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "design/members/calc_support.h"
#include "design/members/design_form.h"

namespace kvt::members {

class STIRRUPTORSIONFRM : public DesignForm {
 public:
  STIRRUPTORSIONFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text11
  ui::CommandButton Command1, Command2;

  bool graphDrawn = false;
  std::vector<double> spacingPoints, areaPoints;  // 0 .. 10000; 0 .. 299 used
  double torsion = 0, depth = 0, breadth = 0, fy = 0, shear = 0, cover = 0, fck = 0;

  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void Form_Load() override;
  void drawGraph();
  void drawCurve();
  void clear();

  std::array<std::unique_ptr<ui::TextBox>, 12> text_;
};

class TORTIONMOMENTFRM : public DesignForm {
 public:
  TORTIONMOMENTFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text11
  ui::CommandButton Command1, Command2, Command3;

  bool graphDrawn = false;
  double mu = 0, overallDepth = 0, breadth = 0, fy = 0, fck = 0, cover = 0, d = 0;
  double xuMax = 0, muLim = 0, astLim = 0, ptLim = 0;
  int resistancePoints = 0;  // N, the last point of the resistance curve
  std::vector<double> torsionPoints, equivalentMomentPoints, steelPercentPoints,
      neutralAxisPoints, resistingMomentPoints;  // 0 .. 100000

  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void Form_Load() override;
  void calculate();
  void drawCurves();
  void clear();

  std::array<std::unique_ptr<ui::TextBox>, 12> text_;
};

class TORSIONALFRM : public DesignForm {
 public:
  TORSIONALFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text32
  ui::OptionButton Option1, Option2, Option3, Option4, Option8;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7,
      Command8;

  int selectedOption = 0;
  // The section as the last CALCULATE read it, and the torsion it shared out.
  double tu = 0, sectionDepth = 0, sectionWidth = 0, fb = 0, fd = 0, wd = 0, wb = 0;
  double webTorsion = 0, flangeTorsion = 0;

 private:
  void Form_Load() override;
  void calculate();
  void calculateSpacing();

  std::array<std::unique_ptr<ui::TextBox>, 33> text_;
  Results sectionResults_, spacingResults_;
};

}  // namespace kvt::members
