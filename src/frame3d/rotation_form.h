// The load-arrow check form ("CHECK FILE"): sixteen buttons each draw a sample member (a beam,
// a column, a member rising to the right or to the left) with the six load patterns of the
// space-frame loads as arrows, vertical or lateral, on either side; CIRCLE draws a small circle
// and ROTATE moves a set of six lines one step about their centre. No window opens it; it is
// reached by name.
#pragma once

#include <array>
#include <vector>

#include "runtime/array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class ROTATIONFRM : public ui::Form {
 public:
  ROTATIONFRM();

  ui::Line Line1, Line2, Line3, Line4, Line5, Line6;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8,
      Command9, Command10, Command11, Command12, Command13, Command14, Command15, Command16,
      Command17, Command18;

  // Form state, afresh at every loading.
  using Table = runtime::FixedArray<double, 0, 500>;
  runtime::FixedArray2D<double, 0, 500, 0, 3> lineTable;  // x1, y1, x2, y2 of each line
  double lineXMin = 0, lineXMax = 0, lineYMin = 0, lineYMax = 0;
  double centerX = 0, centerY = 0;
  Table firstEndDistance, secondEndDistance;
  Table arrowTipX, arrowTipY, arrowTailX, arrowTailY;

  void Form_Load() override;
  void Command17_Click();  // CIRCLE
  void Command18_Click();  // ROTATE
  // A sample member with its six load patterns: 0 the beam, 1 the column, 2 the member rising
  // to the right, 3 the one rising to the left; `button` 0 to 3 in caption order (+L VER, -L
  // VER, +L LAT, -L LAT).
  void drawSamples(int member, int button);
  // The angle of an offset from a centre, the same for the same offset.
  static float ATan3(float dx, float dy);
};

}  // namespace kvt
