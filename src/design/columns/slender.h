// The slender column window: the additional moment method for a rectangular column bent about
// both axes, its steps printed in a report and the final design moments of a braced or an
// unbraced frame.
#pragma once

#include "design/columns/page_kit.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

class slendercolfrm : public ui::Form {
 public:
  slendercolfrm();

  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12,
      Text13, Text14, Text15, Text16, Text17, Text18, Text21, Text19, Text20;
  ui::OptionButton Option1, Option2, Option3;
  ui::CommandButton Command2, Command3, Command1, Command4, Command5, Command10, Command6, Command9,
      Command7, Command8;
  ui::RichTextBox RichTextBox1;
  columns::Texts texts;
  columns::Sketch sketch;

  // What the boxes gave at the last reading.
  double wd = 0, wb = 0, cover = 0, lex = 0, ley = 0, fy = 0, fck = 0, pu = 0;
  double muxTop = 0, muxBottom = 0, muyTop = 0, muyBottom = 0, asc = 0, plx = 0, ply = 0;
  double lx = 0, ly = 0;
  double balanceStrain = 0.002;
  int frameType = 0;  // 0 none chosen, 1 braced, 2 unbraced

 private:
  void Form_Load() override;
  void layout();
  void clear();
  void readBoxes();
  // readBoxes for the design: a box where 0 has no meaning is refused by name, the finals emptied.
  bool designBoxesRead();
  void Text6_Change();
  void Command2_Click();
  void line(const std::string& text);
  void line(const std::string& text, double value);
};

}  // namespace kvt
