// The bar spacing design aid of a slab strip 1000 mm wide: the moment of resistance against the
// spacing of six bar sizes, read off under the pointer, and the one-way shear check at d from
// the support.
#pragma once

#include <array>
#include <vector>

#include "design/members/design_form.h"

namespace kvt::slabs {

class SLABSPACINGFRM : public members::DesignForm {
 public:
  SLABSPACINGFRM();

  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11,
      Text12, Text13, Text14, Text20;
  ui::Frame Frame1;
  ui::TextBox Text15, Text16, Text17, Text18, Text19;
  ui::CommandButton Command4;
  ui::CommandButton Command6, Command1, Command2, Command5, Command10, Command11, Command9,
      Command8, Command3, Command7;
  ui::OptionButton Option1, Option2, Option3, Option4, Option5, Option6;

  struct Curve {
    double xuMax = 0;
    // Points 0 .. 10000; 0 .. 399 carry the spacings 51 .. 450 mm. A spacing of 0 is absent.
    std::vector<double> spacing, ast, mu;
  };
  std::array<Curve, 6> curves;
  double depth = 0, cover = 0, fy = 0, fck = 0;
  double largestBar = 0;
  double spacingStart = 50;
  bool readOut = false;
  int selectedBar = 0;
  double span = 0, load = 0, shearSteel = 0, halfBar = 0, pt = 0, tauC = 0, depthFactor = 0,
         tauV = 0;

  ui::TextBox& astBox(int bar);  // 1 .. 6
  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void Form_Load() override;
  void calculate();
  void drawCurves();
  void shearCheck();
  void reset();
  void page(const char* name);
};

}  // namespace kvt::slabs
