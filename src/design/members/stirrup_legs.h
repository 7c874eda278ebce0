// The shear carried by vertical stirrups of 6, 8, 10 and 12 mm bars at every spacing from 50 to
// 450 mm, tabulated and plotted against the spacing.
#pragma once

#include <vector>

#include "design/members/design_form.h"
#include "ui/richtext.h"

namespace kvt::members {

class STIRRUPLEGSFRM : public DesignForm {
 public:
  STIRRUPLEGSFRM();

  ui::TextBox Text1, Text2, Text3;
  ui::RichTextBox RichTextBox1;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7,
      Command8, Command9, Command10, Command11, Command12;

  double stirrupLegs = 0, effectiveDepth = 0, fy = 0;
  double stirrupSpacing = 47.5, spacingStep = 2.5, rowCount = 0;
  std::vector<double> rowSpacings, vus6, vus8, vus10, vus12;  // 0 .. 10000

 private:
  void Form_Load() override;
  void reset();
  void calculate();
};

}  // namespace kvt::members
