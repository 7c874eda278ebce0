// The effective-length window: the end restraint factors Kt and Kb of a column from the
// members that meet it, placed as a dot on the chart of Le/L for a frame with or without sway.
#pragma once

#include "design/columns/page_kit.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class EFFLENGTHFRM : public ui::Form {
 public:
  EFFLENGTHFRM();

  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12,
      Text13, Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21;
  ui::OptionButton Option1, Option2;
  ui::CommandButton Command1, Command5, Command6, Command4, Command2, Command7, Command3;
  ui::Label Label11, Label6;  // the legends of the two charts
  ui::Label markNoSway;       // "1.0" at the hinged corner
  ui::Label mark101, mark2, mark3, markInfinity;
  ui::Shape Shape20;  // the dot at (Kb, Kt)
  columns::Texts texts;
  columns::Sketch sketch;

  int frameType = 0;  // 0 none chosen, 1 no sway (braced), 2 sway (unbraced)
  double K = 0, Ku = 0, Kcb = 0, Kbt = 0, Kbb = 0, Kt = 0, Kb = 0;
  double topBeams[3] = {}, bottomBeams[3] = {};

  // Le/L of a column with end restraint factors kt and kb (0 fixed, 1 hinged).
  static double effectiveLengthRatio(bool sway, double kt, double kb);

 private:
  void Form_Load() override;
  void layout();
  void choose(int type);
  void drawChart(bool sway);
  void Command1_Click();
};

}  // namespace kvt
