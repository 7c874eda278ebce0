// The section-property input: member by member, the shape of each member's cross-section (its
// condition 1 to 9) and the shape's dimensions in mm, typed row by row or, for a truss just
// drawn, given by picking members on its drawing. "Finish" writes the working files the
// section-property engine reads and, for a truss, the truss's own section file set.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "design/inputs/engine_input_form.h"
#include "runtime/array.h"
#include "ui/controls.h"
#include "ui/richtext.h"

namespace kvt::sections {

using inputs::Value;

class MINERTFRM : public inputs::EngineInputForm {
 public:
  static constexpr int kLastRow = 500;
  MINERTFRM();

  ui::RichTextBox RichTextBox1;  // the input table
  ui::PictureBox Picture1;       // the truss drawing
  ui::CommandButton Command10, Command9, Command8, Command7, Command5;  // DOWN, UP, ZOOM +/-, EXIT
  ui::TextBox Text36;  // the caption naming the member under the pointer

  // Rows 1 to 500 (slot 0 is never written by "Finish").
  using Column = runtime::FixedArray<Value, 0, kLastRow>;
  Column sectionMember, sectionCondition, sectionDim1, sectionDim2, sectionDim3, sectionDim4,
      sectionDim5;
  runtime::FixedArray<double, 0, kLastRow> sectionDim6;

  runtime::Integer currentRow = 1;
  double memberTotal = 0;
  runtime::Integer editRow = 0;
  runtime::Integer editMode = 0;    // -1: a completed entry replaces row editRow
  runtime::Integer pickToEdit = 0;  // -1: a click on the drawing fetches a member to edit
  runtime::Integer lastDrawnMember = -1;
  double hoverMember = 0;
  // Drawn ends of the truss members in Picture1, twips, by slot.
  runtime::FixedArray<double, 0, kLastRow> screenX1, screenY1, screenX2, screenY2;

  // The boxes of a condition's dimensions in entry order (empty for any other condition).
  static const std::vector<int>& groupBoxes(double condition);

  // Handlers, public so that a test or a script can press them.
  void Command1_Click();  // Edit data
  void Command4_Click();  // Repeat
  void Command2_Click();  // Finish
  void Command5_Click();  // EXIT
  void Command6_Click();  // Open drg
  void Command7_Click();  // ZOOM -VE
  void Command8_Click();  // ZOOM +VE
  void Command9_Click();  // UP
  void Command10_Click();  // DOWN
  void Picture1_MouseMove(int button, int shift, float x, float y);
  void Picture1_Click();

 private:
  void onLoad() override;
  void declined() override;
  void finished() override;
  std::vector<inputs::ParameterFile> parameterFiles() override;

  void buildPanels();
  void loadTruss();
  void text1Enter();
  void text3Enter();
  // Enter in a group's last box: the group's boxes, the last of them the one pressed.
  void storeEntry(const std::vector<int>& boxes);
  void storeRow(int r, const std::vector<int>& boxes);
  void fillBoxes(int r, bool memberToo);
  std::string tableLine(int r, int dims) const;
  void rebuildTable(int lastRow);
  void redraw();
  void drawMember(int slot, ui::Color color);
  int rowAsked(const std::string& prompt);  // -1 when the answer names no row

  void drawTruss(const std::string& path);
  bool trussMode_ = false;
  bool rowChosen_ = false;    // "Edit data" or a pick chose the row an edit entry replaces
  bool overMember_ = false;  // the pointer was over a member at its last move
};

}  // namespace kvt::sections
