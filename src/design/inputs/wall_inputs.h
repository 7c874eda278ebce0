// The wall inputs: the cantilever retaining wall (RTWL.cvl) with its earth pressure calculator,
// and the shear wall table (its own layout of shw.cvl).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "design/inputs/engine_input_form.h"

namespace kvt::inputs {

// One row per wall in Text1 (the row number, never typed) to the last box; the boxes after
// `lastAsked` are read as 0 when left empty; the last box's Enter stores the row.
class WallTableForm : public RowTableForm {
 public:
  std::vector<ParameterFile> parameterFiles() override;

 protected:
  WallTableForm(const std::string& name, const std::string& caption, int fields, int lastAsked,
                const char* file);
  // The boxes with their labels from `top` at `x`, then the listing under its heading.
  double boxes(const std::vector<std::string>& labels, double x, double top, double labelWidth);
  double listing(double x, double top, double width, const std::string& heading);
  // The buttons Finish (1), Close (2) and Edit data (3) are made; wires the row table.
  void wire();
  void onLoad() override;

  int fields_;
  int lastAsked_;
  const char* file_;
  std::unique_ptr<ui::RichTextBox> table_;

 private:
  void lastBoxEnter();
};

class RTWALLFRM : public WallTableForm {
 public:
  RTWALLFRM();

 private:
  void onLoad() override;
  void calculate();
};

class shwallfrm : public WallTableForm {
 public:
  shwallfrm();
};

}  // namespace kvt::inputs
