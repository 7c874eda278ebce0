// The two-way slab design aid: bending-moment coefficients of a rectangular panel for nine
// edge conditions or simple supports, tabulated and drawn against Ly/Lx, and the panel's
// design moments.
#pragma once

#include <vector>

#include "design/members/design_form.h"
#include "ui/richtext.h"

namespace kvt::slabs {

class SLABGRAPHFRM : public members::DesignForm {
 public:
  SLABGRAPHFRM();

  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7;
  ui::CommandButton Command9, Command7, Command5, Command3, Command1, Command2, Command4,
      Command6, Command8;
  ui::OptionButton Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8,
      Option9, Option10;
  ui::RichTextBox RichTextBox1;

  int slabCase = 0;
  // Rows 0 .. 10000; the drawings fill 0 .. 50.
  std::vector<double> ratioTable, alphaXPosTable, alphaXNegTable, alphaYSimpleTable;
  double alphaYPos = 0, alphaYNeg = 0;
  // Whether a set of curves stands since the last load or REFRESH.
  bool drawn = false;

  ui::TextBox& box(int n);

 private:
  void Form_Load() override;
  void chooseCase(int c);
  void restrainedSlab();
  void simplySupportedSlab();
  void appendRow(double r, double c2, double c3, double c4, double c5);
  void enableEntry();
  void calculateMoments();
  void refresh();
};

}  // namespace kvt::slabs
