// The equivalent rectangular section: a rectangle whose second moments of area about both
// axes come near those of an irregular column section, for a plane-frame analysis.
#pragma once

#include <optional>

#include "design/columns/page_kit.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

namespace columns {

struct EquivalentRectangle {
  double width = 0, depth = 0;
  long trials = 0;
};
// Steps the depth down from D + 50 mm by 0.0001 mm (by repeated addition) until the rectangle
// that keeps Ixx has an Iyy within 5 % of the one given; none when the depth reaches 0. The
// second moments are in m^4, the lengths in mm.
std::optional<EquivalentRectangle> searchEquivalentRectangle(double D, double ixx, double iyy);

}  // namespace columns

class EQUISECTIONFRM : public ui::Form {
 public:
  EQUISECTIONFRM();

  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8;
  ui::OptionButton Option1, Option2, Option3, Option4, Option5;
  ui::CommandButton Command1, Command2;
  columns::Texts texts;
  columns::Sketch sketch;

  int sectionKind = 0;  // 0 none chosen, 1 circular, 2 any other shape
  double diameter = 0, sectionWidth = 0, sectionDepth = 0, ixx = 0, iyy = 0;
  double resultWidth = 0, resultDepth = 0, resultArea = 0;

 private:
  void Form_Load() override;
  void layout();
  void choose(int kind, ui::TextBox& focus);
  void Command2_Click();
};

}  // namespace kvt
