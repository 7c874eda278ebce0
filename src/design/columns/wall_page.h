// The wall-section interaction page: five lift-pit wall sections, their steel layers,
// materials and design forces entered with the Enter key, the interaction rows and plot of
// "Analysis of T 1-3" and "Analysis of T 4-5", and a calculator of the wall's concrete shear
// strength.
#pragma once

#include "design/columns/page_kit.h"
#include "runtime/array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

class SHWALLANALYSISFRM : public ui::Form {
 public:
  SHWALLANALYSISFRM();

  ui::OptionButton Option1, Option2, Option3, Option5, Option6, Option4;
  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12,
      Text13, Text14, Text15;
  ui::CommandButton Command3, Command7, Command1, Command4, Command2, Command5, Command6;
  ui::RichTextBox RichTextBox1;
  ui::Shape Shape15;
  columns::Texts texts;
  columns::Sketch sketch;

  // What the boxes stored; it stays when a box is emptied.
  double sectionType = 0;  // 0 none, 1 to 5 for T-1 to T-5
  double sectionDepth = 0, webWidth = 0, flangeWidth = 0, flangeDepth = 0, effectiveCover = 0;
  double layerCount = 0, fy = 0, fck = 0, designPu = 0, designMu = 0;
  double wallHeight = 0, wallLength = 0, tauCw = 0;
  runtime::FixedArray<double, 0, 10000> layerDepth, layerArea;
  double layerIndex = 1;
  bool editMode = false;
  double editRow = 0;

  // The analysis.
  runtime::FixedArray<double, 0, 10000> layerStrain, layerSteelStress, layerConcreteStress, rowPu,
      rowMu;
  double balancedDepth = 0, balancedPu = 0, balancedMu = 0, grossArea = 0, centroidDepth = 0;
  int balancedFound = 0;

 private:
  columns::SteelLayerEntry steel{Text7,     Text8,      RichTextBox1, Text9,    layerDepth,
                                 layerArea, layerIndex, layerCount,   Text6,    editMode,
                                 editRow};
  void Form_Load() override;
  void layout();
  void reset();
  void wallShearStrength();
  void analyse(std::initializer_list<int> types);
};

}  // namespace kvt
