// The section edit form: changes the dimensions of the members of a saved truss in its section
// file set, one member at a time, and writes the dimension and member files of the set back.
#pragma once

#include <string>

#include "design/inputs/engine_input_form.h"
#include "runtime/array.h"
#include "ui/controls.h"
#include "ui/richtext.h"

namespace kvt::sections {

class minerteditfrm : public inputs::EngineInputForm {
 public:
  static constexpr int kLastRow = 500;
  minerteditfrm();

  ui::RichTextBox RichTextBox1;

  using Column = runtime::FixedArray<inputs::Value, 0, kLastRow>;
  Column sectionMember, sectionCondition, sectionDim1, sectionDim2, sectionDim3, sectionDim4,
      sectionDim5;
  runtime::FixedArray<double, 0, kLastRow> sectionDim6;
  runtime::Integer memberTotal = 0;
  int editRow = 0;  // the member chosen by "Edit data"; after a listing, the one past the last
  runtime::Integer editRowMember = 0;
  inputs::Value hiddenValue1, hiddenValue2, hiddenValue3, hiddenValue4, hiddenValue5;
  // True once "Open" has read the member count and every member's row.
  bool readInFull() const { return readInFull_; }

  void Command3_Click();  // Open
  void Command1_Click();  // Edit data
  void Command2_Click();  // Exit

 private:
  void onLoad() override;
  void text1Enter();
  // Enter in a value box of the group whose condition box is `conditionBox`: moves on to `next`
  // for the conditions in `movesOn`, stores for those in `stores`.
  void valueEnter(int box, const char* emptyMessage, const std::string& movesOn, int next,
                  const std::string& stores);
  void store(int conditionBox, const std::vector<int>& boxes);
  void listTable();
  double value(int r, int column) const;  // column 1..8 of row r
  int currentCondition() const;

  bool readInFull_ = false;
};

}  // namespace kvt::sections
