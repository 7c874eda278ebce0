// The circular and continuous slab inputs (csl.cvl, csl1.cvl, ctslab1.cvl), and the beam and
// column inputs of the frame analysed last (bem.cvl, col11.cvl, col12.cvl) and of short columns
// (COLUMN1.cvl, COLUMN2.cvl).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "design/inputs/engine_input_form.h"

namespace kvt::inputs {

// One row per circular slab: member number, diameter, load, fy, fck, condition.
class cslabfrm : public RowTableForm {
 public:
  cslabfrm();
  double memberTotal = 0;  // the number of slabs, as confirmed with Enter in Text1
  std::vector<ParameterFile> parameterFiles() override;

 private:
  void onLoad() override;
  bool readyToFinish() override;
  bool wantsMoreRows() const override;
  int slabCount() const;  // memberTotal as a whole number
  void lastBoxEnter();
  void editData();
  std::unique_ptr<ui::RichTextBox> table_;
};

// Grades and an optional prescribed depth; the same page serves the continuous slab and the
// waist-slab stair.
class CTSLABFRM : public EngineInputForm {
 public:
  CTSLABFRM();
  std::vector<ParameterFile> parameterFiles() override;

 private:
  void onLoad() override;
  bool caseReads(const ui::TextBox& box) const override;
  bool depthRestrained() const;
  void finishClicked();
};

class BEMFRM : public EngineInputForm {
 public:
  BEMFRM();
  std::vector<ParameterFile> parameterFiles() override;
};

// Grades and a table of biaxial moments by column number.
class colfrm : public RowTableForm {
 public:
  colfrm();
  std::vector<ParameterFile> parameterFiles() override;

 private:
  void onLoad() override;
  void lastBoxEnter();
  std::unique_ptr<ui::RichTextBox> table_;
};

// The short columns: from the last analysis (grades only) or typed row by row.
class COLUMNFRM : public RowTableForm {
 public:
  COLUMNFRM();
  runtime::Integer inputSource = 0;  // 1 analysis, 2 screen, 0 while neither was chosen
  std::vector<ParameterFile> parameterFiles() override;

 private:
  void onLoad() override;
  bool readyToFinish() override;
  std::string rowLine(int r) const override;
  void showSource(int source);
  void lastBoxEnter();
  std::unique_ptr<ui::RichTextBox> table_;
};

}  // namespace kvt::inputs
