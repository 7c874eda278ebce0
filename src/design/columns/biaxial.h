// The biaxial column window: a rectangular section, its steel listed about each axis, a
// strength table about X-X and Y-Y, the moment capacities at the design load and the check
// (Mux/Murx)^n + (Muy/Mury)^n.
#pragma once

#include <vector>

#include "design/columns/interaction.h"
#include "design/columns/page_kit.h"
#include "runtime/array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

class BIAXIALCOLFRM : public ui::Form {
 public:
  BIAXIALCOLFRM();

  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12,
      Text13;
  ui::TextBox Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21;
  ui::RichTextBox RichTextBox1, RichTextBox2;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8;
  columns::Texts texts;
  columns::Sketch sketch;

  // BiaxialColumnState.
  double sectionDepth = 0, sectionWidth = 0, fy = 0, fck = 0;
  double layerCountX = 0, layerCountY = 0;
  runtime::FixedArray<double, 0, 10000> layerDistanceX, layerAreaX, layerDistanceY, layerAreaY;
  double designPu = 0, designMux = 0, designMuy = 0;
  double layerCursorX = 1, layerCursorY = 1, editLayer = 0;
  bool editModeX = false, editModeY = false;
  int calcPhase = 1;
  double grossArea = 0, steelArea = 0, murx = 0, mury = 0;
  bool murxTaken = false, muryTaken = false;
  runtime::FixedArray<double, 0, 10000> tablePu, tableMu;

 private:
  columns::SteelLayerEntry steelX{Text6,       Text7,       RichTextBox1, Text8,
                                  layerDistanceX, layerAreaX, layerCursorX, layerCountX,
                                  Text5,       editModeX,   editLayer};
  columns::SteelLayerEntry steelY{Text9,       Text10,      RichTextBox2, Text11,
                                  layerDistanceY, layerAreaY, layerCursorY, layerCountY,
                                  Text8,       editModeY,   editLayer};
  // The section, grades and steel the tables were computed for: a change runs them again.
  std::vector<double> tablesFor_;
  std::vector<columns::InteractionRow> rowsX_, rowsY_;

  void Form_Load() override;
  void layout();
  void refresh();
  void Command1_Click();
  std::vector<double> sectionNow() const;
  // One strength table, listed and kept.
  void pass(bool aboutX);
  // The capacities at the design load from the tables kept.
  void takeCapacities();
  void check();
};

}  // namespace kvt
