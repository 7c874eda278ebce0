// The interaction diagram of a rectangular column: its section, steel and grades entered with
// the Enter key (or taken from a column of the last plane-frame run), FINISH listing the rows
// and drawing the curve with the balanced and minimum-eccentricity lines, and a cross-hair
// read-out of the plot's co-ordinates under the mouse.
#pragma once

#include <vector>

#include "design/columns/interaction.h"
#include "design/columns/page_kit.h"
#include "runtime/array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

class DRAWINTERACTIONDIAGRAMFRM : public ui::Form {
 public:
  DRAWINTERACTIONDIAGRAMFRM();

  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text14, Text15;  // inputs
  ui::TextBox Text13, Text10, Text11, Text12, Text8, Text9;                     // outputs
  ui::Shape Shape2;
  ui::RichTextBox RichTextBox1;
  ui::CommandButton Command6;
  ui::ListBox List1;
  ui::CommandButton Command5, Command3, Command2, Command1, Command4;
  columns::Texts texts;
  columns::Sketch sketch;

  // The stored inputs: a box stores on Enter.
  double effectiveCover = 0, steelPercent = 0, layerCount = 0, width = 0, depth = 0;
  double fy = 0, fck = 0, actualPu = 0, actualMu = 0;

  // The last run: its listed rows, the minimum-eccentricity point and the plot scale.
  std::vector<columns::InteractionRow> rows;
  int plottedRows = 0;
  double eMinPu = 0, eMinMu = 0;
  double plotScale = 20000;
  bool readOut = false;

  // The member table of the last plane frame and its columns.
  struct MemberRow {
    double member = 0, ip = 0, tp = 0, dx = 0, dy = 0, width = 0, depth = 0;
  };
  runtime::FixedArray<MemberRow, 0, 2000> memberRows;
  runtime::FixedArray<double, 0, 2000> columnMembers;
  int columnCount = 0;

  // Redraws the last run's plot, as a mouse move over the page does.
  void drawPlot();
  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void Form_Load() override;
  void Command1_Click();
  void Command4_Click();
  void Command6_Click();
  void List1_Click();
  void layout();
  void hideList();
  // The section's concrete and steel at a neutral-axis depth.
  columns::PuMu rowAt(double xu, double D, double n, double layerArea) const;
  double x(double mu) const;
  double y(double pu) const;
};

}  // namespace kvt
