// The column section tutorial: a rectangular section with its steel layers, FINISH working out
// the strain, stress, force and moment of every layer and of the concrete at a chosen neutral
// axis, pictures of the forces, the stress block and the strains, a read-out of distances from
// the centroid, and the points of the interaction curve plotted on a small graph.
#pragma once

#include "design/columns/page_kit.h"
#include "runtime/array.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

class COLUMNTUTORIAL : public ui::Form {
 public:
  COLUMNTUTORIAL();

  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9;  // inputs
  ui::TextBox Text10, Text11, Text15, Text13, Text14, Text12;                 // results
  ui::RichTextBox RichTextBox1, RichTextBox2, RichTextBox3, RichTextBox4, RichTextBox5,
      RichTextBox6, RichTextBox7, RichTextBox8;
  ui::CommandButton Command1, Command9, Command10, Command8, Command7, Command12, Command2,
      Command3, Command4, Command5, Command6, Command11, Command13;
  ui::PictureBox Picture1;
  ui::ControlArray<ui::Line> graphLines;
  ui::ControlArray<ui::Label> graphTexts;
  columns::Texts texts;
  columns::Sketch sketch;

  // ColumnTutorialState: it lives as long as the program.
  double fy = 0, fck = 0, sectionDepth = 0, sectionWidth = 0, naDepth = 0, layerCount = 0;
  double layerCursor = 0;
  runtime::FixedArray<double, 0, 10000> layerNumber, layerDistance, layerArea;
  bool editMode = false;
  double editLayer = 0;
  bool distanceMode = false;
  runtime::FixedArray<double, 0, 10000> layerStrain, steelStress, concreteStressAtLayer, layerForce,
      layerMoment;
  double concreteForce = 0, concreteLever = 0, totalForce = 0, totalMoment = 0;
  double plotCount = 0;
  runtime::FixedArray<double, 0, 100> plotPu, plotMu;

  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void Form_Load() override;
  void layout();
  void clearResults();
  void valueBoxes();
  void layerBoxes();
  bool refusesLayer();
  void appendLayerLine(double n);
  void drawingButtons(bool enabled);
  double xAt(double distance) const;
  void forcePicture();
  void stressBlock();
  void strainDiagram();
  void Command1_Click();
  void Command8_Click();
  void Command12_Click();
};

}  // namespace kvt
