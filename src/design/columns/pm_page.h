// The P-M interaction page: nine typical column sections, their dimensions, steel layers,
// materials and design load entered with the Enter key, and an Analyse button per group of
// types that lists the interaction rows and plots the non-dimensional curve.
#pragma once

#include "design/columns/page_kit.h"
#include "runtime/array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

class PMDIAFRM : public ui::Form {
 public:
  PMDIAFRM();

  ui::OptionButton Option1, Option2, Option7, Option3, Option4, Option5, Option8, Option6, Option9,
      Option10;
  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12,
      Text13, Text14, Text15, Text16, Text17, Text26, Text27, Text28, Text18, Text19, Text20,
      Text21, Text22, Text23, Text24, Text25;
  ui::CommandButton Command3, Command8, Command1, Command4, Command5, Command6, Command11,
      Command12, Command10, Command2, Command7, Command9;
  ui::RichTextBox RichTextBox1;
  ui::Shape Shape15;
  columns::Texts texts;
  columns::Sketch sketch;

  // The section record the Analyse buttons read; it outlives the page's showings.
  double sectionType = 0;  // 0 none; 1 T-1, 2 T-2, 3 T-3, 4 T-4, 5 T-5, 7 T-6, 8 T-7, 9 T-8, 10 T-9
  double sectionDepth = 0, webWidth = 0, flangeWidth1 = 0, flangeWidth2 = 0, flangeDepth = 0;
  double effectiveCover = 0, steelLayerCount = 0, fy = 0, fck = 0, designPu = 0, designMu = 0;
  runtime::FixedArray<double, 0, 10000> steelLayerDepth, steelLayerArea;

  // Steel entry.
  double layerCursor = 1;
  bool editSteelMode = false;
  double editLayerNumber = 0;

  // Results of the last analysis.
  runtime::FixedArray<double, 0, 10000> curvePu, curveMu, layerStrain, layerSteelStress,
      layerConcreteStress;
  double balancedDepth = 0, balancedPu = 0, balancedMu = 0;
  int balancedFound = 0;

 private:
  columns::SteelLayerEntry steel{Text20,          Text21,         RichTextBox1, Text22,
                                 steelLayerDepth, steelLayerArea, layerCursor,  steelLayerCount,
                                 Text19,          editSteelMode,  editLayerNumber};
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command10_Click();
  void Command11_Click();
  void Command12_Click();

  void layout();
  void wireEntry();
  void chooseType(int code, ui::TextBox& first, std::initializer_list<ui::CommandButton*> off);
  void resetPage();
  void flangeCheck(ui::TextBox& box);

  // The run of one Analyse button: `codes` are the section types it serves.
  enum class Circular { No, Segment, Strips };
  void analyse(std::initializer_list<int> codes, Circular circular = Circular::No);
  bool refuses(Circular circular);
};

}  // namespace kvt
