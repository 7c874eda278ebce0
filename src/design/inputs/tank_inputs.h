// The slab and water-tank inputs: the rectangular slab (also the tanks' cover slab), the
// tanks' bottom slab and container wall (row tables written to sb*.cvl and sbs*.cvl), the
// strip footing of the underground tank (fbt.cvl), the Intz tank's two pages, and the picture
// pages these forms show.
#pragma once

#include <string>
#include <vector>

#include "design/inputs/engine_input_form.h"

namespace kvt::inputs {

// slabfrm, CTANKFRM and TANKFRM: the grades once, then one row per panel or wall in the boxes
// r1c1 (the row number, filled by the form) to r1cN; the last box's Enter stores the row.
class PanelTableForm : public RowTableForm {
 public:
  ui::TextBox& r1c(int k) const { return Box("r1c" + std::to_string(k)); }
  std::vector<ParameterFile> parameterFiles() override;
  std::string savedSummary() override;

 protected:
  struct Files {
    const char* grades;  // fck, fy
    const char* rows;    // one record per row, then the end record of zeros
  };
  PanelTableForm(const std::string& name, const std::string& caption, int columns, Files files,
                 const std::string& closeMessage, bool focusAfterPage);
  // The grade boxes and the row boxes under their headings from `top`.
  double entryRow(const char* fckLabel, const char* fyLabel,
                  const std::vector<std::string>& headings, double top);
  // The listing under its heading with the note beside it.
  double listing(double top, const std::string& heading, const std::string& note);
  // The edge-condition table: two blocks of five conditions.
  double conditions(double top, const char* numberHeading, const char* typeHeading1,
                    const char* typeHeading2, const std::vector<std::string>& texts);
  void onLoad() override;

  int columns_;
  Files files_;
  bool focusAfterPage_;  // the page buttons give the focus back to Text1
  std::string closeMessage_;
  std::unique_ptr<ui::RichTextBox> listingBox_;

  // The entry chain, "Edit data", "Finish" and "Close", once the form has made its buttons.
  void wire();
  // What the slab engines take from the grade boxes and the panel row.
  void checkSlabBoxes(Check fck, Check fy);

 private:
  void lastBoxEnter();
  void editData();
};

class slabfrm : public PanelTableForm {
 public:
  slabfrm();
  // The rectangular slab program and the tanks' cover slab keep their panels in the same files.
  std::string namedOnClose() override;
};

class CTANKFRM : public PanelTableForm {
 public:
  CTANKFRM();
};

class TANKFRM : public PanelTableForm {
 public:
  TANKFRM();
};

class FOOTFRM : public EngineInputForm {
 public:
  FOOTFRM();
  std::vector<ParameterFile> parameterFiles() override;
};

class intzfrm : public EngineInputForm {
 public:
  intzfrm();
  std::vector<ParameterFile> parameterFiles() override;
  std::string savedSummary() override;

 private:
  void finished() override;
  void afterUnload() override;
  ui::Form* secondPageOwner_ = nullptr;
};

class contiintzfrm : public EngineInputForm {
 public:
  contiintzfrm();
  runtime::Integer containerOption = 0;  // 1 YES, 2 NO, 0 while neither was clicked
  double containerFlag = 0;              // what INTZ2.CVL gets
  std::vector<ParameterFile> parameterFiles() override;
  std::string savedSummary() override;

 private:
  void onLoad() override;
  void showGroup(bool yes);
  void finishClicked();
};

}  // namespace kvt::inputs
