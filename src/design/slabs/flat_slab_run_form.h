// The run form of the flat slab by the equivalent frame: a form without controls that performs
// the whole run when it loads, in the suite's own process, as the EQFRAME program does started on
// its own, the punching at its columns checked by the design library.
#pragma once

#include "ui/form.h"

namespace kvt {

class FLATSLABFRM : public ui::Form {
 public:
  FLATSLABFRM();

 private:
  void Form_Load() override;
};

}  // namespace kvt
