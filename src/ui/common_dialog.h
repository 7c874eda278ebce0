// The common dialog control: properties set before one of the Show methods, results read
// after. With CancelError set, Cancel raises error 32755.
#pragma once

#include <string>

#include "ui/control.h"
#include "ui/dialogs.h"

namespace ui {

class CommonDialog : public Control {
 public:
  CommonDialog(Form& f, std::string name);
  std::string DialogTitle;
  std::string InitDir;
  std::string FileName;   // program path after ShowOpen/ShowSave
  std::string FileTitle;  // the name alone
  std::string Filter;
  int FilterIndex = 1;
  std::string DefaultExt;
  long Flags = 0;
  bool CancelError = false;
  Color color = 0;
  std::string FontName = "MS Sans Serif";
  double FontSize = 8.25;
  bool FontBold = false, FontItalic = false, FontUnderline = false, FontStrikethru = false;
  int FromPage = 0, ToPage = 0, Min = 0, Max = 0, Copies = 1;
  int MaxFileSize = 260;

  void ShowOpen();
  void ShowSave();
  void ShowColor();
  void ShowFont();
  void ShowPrinter();

 private:
  void fileDialog(FileDialogKind kind);
  void cancelled();
};

}  // namespace ui
