// RESOLVE FORCES ABOUT X,Y,Z AXIS: forces in space are entered box by box into a numbered force
// table, resolved into components and moments about the axes, summed into the resultant, drawn
// on an oblique sketch of the axes and reported force by force.
#pragma once

#include "pages/resultant.h"
#include "runtime/array.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt::pages {

class RESULTENTFRM : public ui::Form {
 public:
  RESULTENTFRM();

  // The boxes, as their labels name them.
  ui::Label Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12;
  ui::TextBox Text1;  // number of forces N
  ui::TextBox Text2, Text3, Text4, Text5, Text6, Text7;  // X1, Y1, Z1, X2, Y2, Z2
  ui::TextBox Text8;  // magnitude
  ui::Label Label13, Label14, Label15, Label16, Label17, Label18;
  ui::TextBox Text9, Text10, Text11, Text12, Text13, Text14;  // RX, RY, RZ, MX, MY, MZ
  ui::Label Label20, Label21, Label22;
  ui::TextBox Text16, Text17;  // the point of RZ
  ui::Label Label23;
  ui::TextBox Text15;  // drawing scale, metres per unit
  ui::Label Label24;
  ui::RichTextBox RichTextBox2;  // the force table
  ui::CommandButton Command3;    // EDIT DATA
  ui::Label Label26;
  ui::CommandButton Command5;    // the note
  ui::RichTextBox RichTextBox1;  // the report per force
  ui::Label Label19;
  ui::Line Line23;
  ui::CommandButton Command4;  // the free-body help page
  ui::CommandButton Command1;  // CALCULATE
  ui::CommandButton Command2;  // REFRESH

  // The fixed sketch of the axes.
  ui::ControlArray<ui::Line> Line1, Line2;
  ui::Line Line3, Line4, Line5, Line6, Line7, Line8, Line9, Line10;
  ui::Label Label1, Label2, Label3;
  ui::ControlArray<ui::Shape> Shape2;  // the unit points
  ui::Line Line45, Line46, Line47, Line48;
  ui::Label Label25;
  ui::Shape Shape1;
  ui::ControlArray<ui::Line> legend;  // Line11 to Line22: the positive directions
  ui::Label Label4;

  using Rows = runtime::FixedArray<double, 0, 1000>;
  double forceCount = 0;
  double nextRow = 0;
  int editMode = 0;
  double editRow = 0;
  Rows forceX1, forceY1, forceZ1, forceX2, forceY2, forceZ2, forceLoad;
  Rows planLength, forceLength, forceFx, forceFy, forceFz, forceMx, forceMy, forceMz;
  Rows mzFromFy, mzFromFx;
  double RX = 0, RY = 0, RZ = 0, MX = 0, MY = 0, MZ = 0, rzX = 0, rzY = 0;
  double drawScale = 1;

  // The force of a row as entered.
  SpaceForce force(double row) const;

 private:
  void Form_Load() override;
  void clearState();
  void enter(ui::TextBox& box, int& keyAscii, Rows& into, ui::TextBox& next);
  void Text1_KeyPress(int& keyAscii);
  void Text2_KeyPress(int& keyAscii);
  void Text4_KeyPress(int& keyAscii);
  void Text8_KeyPress(int& keyAscii);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void appendTableLine(double row);
  void emptyEntryBoxes();
  void drawForce(double row);
  double& rowOf(Rows& a) { return a(editMode ? editRow : nextRow); }
};

}  // namespace kvt::pages
