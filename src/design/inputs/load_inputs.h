// The lateral load inputs of the current plane frame: earthquake (earthld1.cvl) and wind
// (wind1.cvl).
#pragma once

#include "design/inputs/engine_input_form.h"

namespace kvt::inputs {

class earthldfrm : public EngineInputForm {
 public:
  earthldfrm();
  std::vector<ParameterFile> parameterFiles() override;

 private:
  void finished() override;
};

class WINDLOADFRM : public EngineInputForm {
 public:
  WINDLOADFRM();
  std::vector<ParameterFile> parameterFiles() override;
};

}  // namespace kvt::inputs
