// The wall calculators: in-plane shear of walls with the curve of the concrete's shear strength,
// the braced wall by the empirical method, and the rectangular shear-wall check that writes the
// shear-wall engine's parameter file.
#pragma once

#include "app/engine_launch.h"
#include "design/columns/page_kit.h"
#include "runtime/array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

class SHEARWALLSHEARFRM : public ui::Form {
 public:
  SHEARWALLSHEARFRM();
  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7;  // inputs
  ui::TextBox Text8, Text9, Text10, Text11, Text12, Text13;     // results
  ui::CommandButton Command1, Command2, Command3;
  columns::Texts texts;
  columns::Sketch sketch;

  double inPlaneFy = 0, inPlaneFck = 0, inPlaneHw = 0, inPlaneLw = 0, inPlaneThickness = 0;
  double stirrupDiameter = 0, designShear = 0;
  double tcwMax = 0, tcwMin = 0, tcwPermissible = 0, stirrupSpacing = 0, tvw = 0, vsw = 0;
  double stirrupLegArea = 0, sweepRatio = 0;
  runtime::FixedArray<double, 0, 10000> curveRatio, curveTcw;

 private:
  void Form_Load() override;
  void Command1_Click();
  void reset();
};

class SHEARWALLFRM : public ui::Form {
 public:
  SHEARWALLFRM();
  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10;
  ui::OptionButton Option1, Option2, Option3;
  ui::CommandButton Command1, Command2, Command3;
  ui::RichTextBox RichTextBox1;
  columns::Texts texts;
  columns::Sketch sketch;

  double bracedWallLength = 0, bracedWallHeight = 0, restraintLength = 0, bracedWallThickness = 0;
  double slabLoad = 0, wallDeadLoad = 0, inPlaneLoad = 0, perpendicularLoad = 0;
  double bracedFy = 0, bracedFck = 0;
  double edgeRestraint = 0;  // 1 restrained against rotation, 2 not, 0 none chosen
  double effectiveHeight = 0, slendernessRatio = 0, loadEccentricity = 0,
         additionalEccentricity = 0, totalVerticalLoad = 0, slabDesignLimit = 0, axialStrength = 0,
         bracedShearStress = 0, bracedMaxShear = 0, bracedPermissibleShear = 0, bracedMinShear = 0,
         shearSteelForce = 0, shearBarSpacing = 0;

 private:
  void Form_Load() override;
  void Command1_Click();
  void reset();
  void line(const std::string& text);
  void line(const std::string& text, double value);
  void separator();
};

class RECTSHWALLFRM : public ui::Form {
 public:
  RECTSHWALLFRM();
  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text13;  // inputs
  ui::TextBox Text8, Text9, Text10, Text11, Text12, Text14, Text15, Text18, Text16, Text17;
  ui::CommandButton Command1, Command2, Command3;
  columns::Texts texts;
  columns::Sketch sketch;

 private:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Command2_Click();
  void Text3_LostFocus();
  void clear();
  // Whether the user may close the window now: after a FINISH of this showing that wrote no
  // parameters, or with values typed since the last parameters were written, the user chooses
  // whether the engine is to run on those written before.
  bool mayClose();
  CloseRoad closeRoad_;
};

}  // namespace kvt
