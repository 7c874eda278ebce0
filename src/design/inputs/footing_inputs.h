// The footing and ring-beam inputs: the combined footing (cmf.cvl, cmf1.cvl) with its load
// factor page (COMFOT1.CVL), the pile arrangement page before the pile engine, and the ring
// beam (rbm.cvl).
#pragma once

#include "design/inputs/engine_input_form.h"

namespace kvt::inputs {

class CMFFRM : public EngineInputForm {
 public:
  CMFFRM();
  std::vector<ParameterFile> parameterFiles() override;
  std::string savedSummary() override;
};

class comfotfrm : public EngineInputForm {
 public:
  comfotfrm();
  runtime::Integer loadFactorCase = 0;  // 1, 2 or 3 for the option clicked last; 0: none
  std::vector<ParameterFile> parameterFiles() override;
  std::string savedSummary() override;

 private:
  void onLoad() override;
  bool caseReads(const ui::TextBox& box) const override;
  void finishClicked();
};

class pilefrm : public EngineInputForm {
 public:
  pilefrm();
};

class cbeamfrm : public EngineInputForm {
 public:
  cbeamfrm();
  std::vector<ParameterFile> parameterFiles() override;
};

}  // namespace kvt::inputs
