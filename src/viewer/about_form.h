// The editor's About box: product name and version, the legal line, the home-page link and the
// terms of use.
#pragma once

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class frmAbout : public ui::Form {
 public:
  frmAbout();

  ui::PictureBox Picture1;
  ui::Label Label1;
  ui::Label Label2;
  ui::Label label_Homepage;
  ui::TextBox txtLicense;
  ui::CommandButton cmdOK;
  ui::ControlArray<ui::Line> Line1;

 private:
  void Form_Load() override;
  void cmdOK_Click();
  void label_Homepage_Click();
};

}  // namespace kvt
