// The two shear design aids: the design shear strength of concrete against the steel
// percentage (SHEARGRAPHFRM) and the permissible punching shear stress against the ratio of a
// column's sides (TWOWAYSHEARFRM). Both read the graph off under the pointer.
#pragma once

#include <vector>

#include "design/members/design_form.h"

namespace kvt::members {

class SHEARGRAPHFRM : public DesignForm {
 public:
  SHEARGRAPHFRM();

  ui::TextBox Text1, Text2, Text3;
  ui::CommandButton Command1, Command2, Command3;

  double fck = 0;
  std::vector<double> ptPoints, tcPoints;  // 0 .. 1000; 0 .. 59 used
  bool graphDrawn = false;

  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void Form_Load() override;
  void drawGraph();
  void drawCurve();
};

class TWOWAYSHEARFRM : public DesignForm {
 public:
  TWOWAYSHEARFRM();

  ui::TextBox Text1, Text2, Text3;
  ui::CommandButton Command3, Command1, Command2;

  double fck = 0;
  std::vector<double> sideRatios, ksFactors, punchingStresses;  // 0 .. 10000; 0 .. 999 used
  bool graphDrawn = false;

  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void Form_Load() override;
  void calculate();
  void drawLine();
  void clearArrays();
};

}  // namespace kvt::members
