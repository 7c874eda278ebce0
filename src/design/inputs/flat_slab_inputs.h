// The flat slab program's two input pages: the figure page rtfrm (clear length of column and
// height) and the run-parameter page contiflatfrm (modulus, load factors, drop, grades). Together
// they write CFF.CVL, which the equivalent-frame engine and the flat slab run form read.
#pragma once

#include <string>

#include "design/inputs/engine_input_form.h"

namespace kvt::inputs {

class rtfrm : public EngineInputForm {
 public:
  rtfrm();
  std::vector<ParameterFile> parameterFiles() override;
  std::string savedSummary() override;

 private:
  void onLoad() override;
  void finished() override;
  void afterUnload() override;
  ui::Form* secondPageOwner_ = nullptr;  // the launcher, which owns the second page too
};

class contiflatfrm : public EngineInputForm {
 public:
  contiflatfrm();

  runtime::Integer loadFactorOption = 0;  // 1, 2 or 3 for the option clicked last; 0: none
  std::string verticalLoadFactorText;     // as stored by Enter in Text2
  double lateralLoadFactor = 0;           // as stored by Enter in Text3

  std::vector<ParameterFile> parameterFiles() override;
  // The run parameters under line 1 of CFF.CVL, which this page writes.
  bool savedBefore() override;
  std::string savedSummary() override;

 private:
  void onLoad() override;
  // The load factors stored by Enter go with the boxes of a refused run shown again.
  std::vector<double> typedState() const override;
  void restoreTypedState(const std::vector<double>& state) override;
  bool caseReads(const ui::TextBox& box) const override;
  void finishClicked();
  // The clear length and height that rtfrm wrote on line 1; false (the user told) when the
  // file does not hold them.
  bool firstLine(double& clearLength, double& height);
  double clearLength_ = 0, height_ = 0;
  bool lateralStored_ = false;  // lateralLoadFactor was stored by Enter in Text3
};

}  // namespace kvt::inputs
