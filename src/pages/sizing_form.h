// CHOOSING OF PRELIMINARY SECTION FOR BEAM / COLUMN AND SLAB: three panels that give trial
// sizes, the column one with a load-area curve that the mouse pointer reads.
#pragma once

#include "pages/sizing.h"
#include "runtime/array.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/value_check.h"

namespace kvt::pages {

class BEAMCOLUMNSELECTIONFRM : public ui::Form {
 public:
  BEAMCOLUMNSELECTIONFRM();

  // Column panel.
  ui::Label lblStoreys, lblBeams, lblBeamLoad, lblSteel, lblFy, lblFck, lblColumnLoad;
  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text8;
  ui::Label lblForColumn, lblLoad, lblArea, lblMove;
  ui::TextBox Text11, Text12;
  ui::CommandButton Command3, Command4;
  ui::CommandButton Command7;  // "#": the note page on the beam load
  ui::Label lblHint;
  ui::Line linHint;
  // Beam panel.
  ui::Shape shpBeam;
  ui::Label lblForBeam, lblSpan, lblDepth, lblBreadth;
  ui::OptionButton Option1, Option2, Option3, Option4;
  ui::TextBox Text7, Text9, Text10;
  ui::CommandButton Command1, Command2;
  // Slab panel.
  ui::Shape shpSlab;
  ui::Label lblForSlab, lblShortSpan, lblOneWay, lblTwoWay, lblHeading;
  ui::TextBox Text13, Text14, Text15, Text16, Text17;
  ui::CommandButton Command5, Command6;
  // The fixed drawings: the plan sketch by the beam load, the slab span sketches, the graph's
  // axes, ticks and grid, and their texts.
  ui::ControlArray<ui::Line> linSketch;
  ui::ControlArray<ui::Label> lblSketch;
  ui::ControlArray<ui::Line> linGraph;
  ui::ControlArray<ui::Label> lblGraph;

  // The graph: origin, top of the load axis, end of the area axis (twips), and its scale.
  static constexpr double kOriginX = 1320, kOriginY = 9600, kTop = 2400, kRight = 13320;

  BeamSupport beamSupportType = BeamSupport::None;
  double columnFactor = 0;  // the factor of the last column calculation; kept for the run
  int columnCurveDrawn = 0;
  runtime::FixedArray<double, 0, 10000> curveLoads, curveAreas;

 private:
  void Form_Load() override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  bool usable(double value, ui::TextBox& box, const char* caption,
              ui::Need need = ui::Need::AboveZero);
  void Command1_Click();
  void Command3_Click();
  void Command5_Click();
  void refresh();
  void clearPage();
  void drawCurve();
};

}  // namespace kvt::pages
