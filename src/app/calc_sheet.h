// The calculation sheet: a scratch worksheet for the engineer's side calculations, opened from
// and saved to sheet files (by default in C:\KVT\QUBREN\), with the last such file deletable.
#pragma once

#include <string>

#include "ui/common_dialog.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

class excelfrm : public ui::Form {
 public:
  excelfrm();

  ui::Label Label1;
  ui::Label Label2;
  ui::Label Label3;
  ui::OLE OLE1;
  ui::CommandButton Opencmd;
  ui::CommandButton Savebtn;
  ui::CommandButton delbtn;
  ui::CommandButton exitcmd;
  ui::CommonDialog CommonDialog1;

  // The file last chosen in the open or save dialog; kept when the window closes, so that
  // Delete File in a later showing acts on it.
  std::string currentSheetFile;

 private:
  void Form_Load() override;
  void Opencmd_Click();
  void Savebtn_Click();
  void delbtn_Click();
  void exitcmd_Click();
  void OLE1_MouseDown(int button, float y);
  void printSheet();
};

}  // namespace kvt
