// The saved-input reader: an empty window whose loading reads the member rows of the run input
// report back into the plane-frame model, showing every value it takes.
#pragma once

#include "ui/form.h"

namespace kvt {

class readfrm : public ui::Form {
 public:
  readfrm();

 private:
  void Form_Load() override;
};

}  // namespace kvt
