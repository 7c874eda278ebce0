// Picture pages of the shell: pages that only show a drawing and are read and closed. The flow
// chart shows how the suite is worked, from the choice of structure to the design output; the
// detailing page shows how stirrups are tied at beam-column junctions.
#pragma once

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class flowfrm : public ui::Form {
 public:
  flowfrm();

  ui::ControlArray<ui::Shape> Shape1;  // one box (or head circle) per step of the chart
  ui::ControlArray<ui::Label> Label1;  // the texts of the boxes, box by box, top to bottom
  ui::ControlArray<ui::Line> Line1;    // the connections and their arrowheads

  // The area the chart is drawn in, in twips.
  static constexpr double kChartWidth = 15135;
  static constexpr double kChartHeight = 10575;

 private:
  void Form_Load() override;
};

class detailfrm : public ui::Form {
 public:
  detailfrm();

  ui::Label Label1;
  ui::Label Label2;
  ui::ControlArray<ui::Shape> Shape1;  // member outlines and bars of the five pictures
  ui::ControlArray<ui::Line> Line1;    // faces, stirrups and ties of the five pictures

 private:
  void Form_Load() override;
};

}  // namespace kvt
