// The input forms of the dome, the cylindrical shell and the folded plates: single sets of
// values written to dome1.cvl, shell1.cvl, gen1.cvl and north1.cvl.
#pragma once

#include "design/inputs/engine_input_form.h"

namespace kvt::inputs {

class DOMEFRM : public EngineInputForm {
 public:
  DOMEFRM();
  std::vector<ParameterFile> parameterFiles() override;
};

// Its boxes are locked and its "Finish" and "Close" disabled as the form is designed: the form
// shows the shell's figure and notes and opens the tutorial; the handlers behind the boxes and
// buttons work as on every input form when they are reached.
class cshellfrm : public EngineInputForm {
 public:
  cshellfrm();
  std::vector<ParameterFile> parameterFiles() override;

 private:
  // Its boxes are locked, so the form never saves: closing it would start the shell program on
  // whatever shell1.cvl held before. Nothing starts where no shell was saved; otherwise the user
  // is asked, with what the file holds, whether that shell is to be analysed.
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

// The folded-plate forms show how the cross-section is drawn in the 2D frame editor.
class FoldedPlateForm : public EngineInputForm {
 protected:
  using EngineInputForm::EngineInputForm;
  // A cross-section through `points`: joints numbered from left to right in red, the members
  // between them in green.
  void section(const std::vector<std::pair<double, double>>& points);
  // "Draw folded plates and create input" tells the order of work.
  void bindAdvice();
};

class genfoldfrm : public FoldedPlateForm {
 public:
  genfoldfrm();
  std::vector<ParameterFile> parameterFiles() override;
};

class northlitfrm : public FoldedPlateForm {
 public:
  northlitfrm();
  std::vector<ParameterFile> parameterFiles() override;
};

}  // namespace kvt::inputs
