// The cantilever replacement page: a teaching half that shows how a cantilever sticking out of a
// plane frame is replaced by the force and the moment it puts on its support, and a calculator
// half that sums the reaction and the moment of the loads typed in for a cantilever.
#pragma once

#include <array>

#include "runtime/array.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

class CANTIDEMOFRM : public ui::Form {
 public:
  CANTIDEMOFRM();

  ui::ControlArray<ui::Label> Label1;  // every fixed text of both halves
  ui::ControlArray<ui::Line> Line1;    // the teaching drawings and the load sketches
  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11,
      Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19;
  ui::CommandButton Command1;  // Calculate
  ui::RichTextBox RichTextBox1;
  ui::CommandButton Command2;  // Edit point load
  ui::CommandButton Command5;  // Refresh
  ui::CommandButton Command3;
  ui::CommandButton Command4;

  // An ordinate (or intensity) with the lengths that place it on the cantilever.
  struct SpanLoad {
    double maximum = 0;
    double x = 0, y = 0, z = 0;
  };

  double cantileverSpan = 0;
  double pointLoadCount = 0;
  double pointLoadIndex = 0;
  runtime::FixedArray<double, 0, 25> pointLoadMagnitudes, pointLoadDistances;
  // The slots whose load has been typed since the page was opened or refreshed: Calculate takes
  // no slot an earlier case left, which the page does not show.
  std::array<bool, 26> pointLoadTyped{};
  SpanLoad triangularLoad, varyingLoad1, varyingLoad2, uniformLoad;
  double supportReaction = 0, supportMoment = 0;
  bool pointLoadEditMode = false;

 private:
  void Form_Load() override;
  void Command1_Click();
  // The span loads as their boxes show them; false (with a message naming the box) when a load
  // is given without a length or a place it needs.
  bool spanLoadsRead();
  bool refusesLoadBeyondCount();
  void Command2_Click();
  void Command5_Click();
  void Command3_Click();
  void Command4_Click();
  void Text2_KeyPress(int& keyAscii);
  void Text3_KeyPress(int& keyAscii);
  void Text4_KeyPress(int& keyAscii);

  // The boxes of the span loads all follow one rule: a value is stored and the focus moves on;
  // an empty box is either refused or, in the first box of a load, answered with 0 and skipped.
  void spanLoadBox(ui::TextBox& box, double& target, ui::TextBox& next, ui::TextBox* skipTo);
  void clearState();
  std::array<ui::TextBox*, 19> boxes();
};

}  // namespace kvt
