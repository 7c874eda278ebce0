// A reusable control that puts the open, save, font, colour, page set-up and printer dialogs
// behind a set of properties, for a form that wants them without preparing each dialog itself.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/numbers.h"
#include "ui/types.h"

namespace kvt {

class uctCmDlg {
 public:
  // The size the control keeps on a form, whatever it is given (twips).
  static constexpr double kWidth = 375, kHeight = 360;

  // The result of the last successful open or save dialog: full paths and their names alone.
  // Absent until the first success.
  std::optional<std::vector<std::string>> cFileName, cFileTitle;

  bool CancelError = false;
  bool MultiSelect = false;
  std::string DefaultFilename;
  std::string DialogTitle;
  std::string InitialDir;
  std::string Filter;  // "Text files|*.txt|All files|*.*"
  runtime::Integer FilterIndex = 1;
  std::string FontName = "Arial";
  runtime::Integer FontSize = 10;
  runtime::Long FontColor = 0;
  bool FontBold = false, FontItalic = false, FontUnderline = false, FontStrikeThru = false;

  void ShowOpen();
  void ShowSave();
  void ShowFont();
  // The chosen colour; none when cancelled.
  std::optional<ui::Color> ShowColor();
  void ShowPageSetup();
  void ShowPrinter();

  // The seven properties kept with the hosting form, by key, and read back with their
  // defaults. A control read back from a form has no font yet (empty face, zeros).
  std::map<std::string, std::string> WriteProperties() const;
  void ReadProperties(const std::map<std::string, std::string>& bag);

 private:
  void fileDialog(bool save);
  void cancelled();
};

}  // namespace kvt
