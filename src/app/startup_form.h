// The first window of the suite: a disclaimer, the first-run set-up of the working folder, and
// "Continue" to the start form.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class Startupfrm : public ui::Form {
 public:
  Startupfrm();

  ui::Label Label1;
  ui::Label Label9;
  ui::Label Label2;
  ui::Label Label3;
  ui::Label Label10;
  ui::Label Label7;
  ui::Label Label8;
  ui::Label Label4;
  ui::Label Label5;
  ui::Label Label11;
  ui::Label Label6;
  ui::CommandButton Command1;

  bool canContinue = false;  // true once the load steps got past the icon and found no block

 private:
  // The start-up steps belong to the start of the session: a later showing of the form in the
  // same session (the forms driver shows it after its own start) does not take them again, and
  // would otherwise find the folder it renamed itself.
  bool startedUp_ = false;
  bool blocked_ = false;  // C:\Documentclientfolder was there at the start
  void Form_Load() override;
  void clearTemporariesOfEndedSaves();
  void Command1_Click();
};

}  // namespace kvt
