// The run forms of the element programs' analyses: forms without controls that perform their
// whole run when they load, in the suite's own process, as the engines do started on their own.
#pragma once

#include "ui/form.h"

namespace kvt {

class GFOLDEDFRM : public ui::Form {
 public:
  GFOLDEDFRM();

 private:
  void Form_Load() override;
};

class NFOLDEDFRM : public ui::Form {
 public:
  NFOLDEDFRM();

 private:
  void Form_Load() override;
};

class SHELLFRM : public ui::Form {
 public:
  SHELLFRM();

 private:
  void Form_Load() override;
};

void registerRunForms();

}  // namespace kvt
