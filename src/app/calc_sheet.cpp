#include "app/calc_sheet.h"

#include <algorithm>

#include "app/file_function.h"
#include "app/save_failure.h"
#include "host/fileops.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/printer.h"
#include "ui/richtext.h"

namespace kvt {

namespace {

constexpr const char* kSheetFolder = "c:\\kvt\\qubren";

// Closes a file number however the statements between end, so that a file that is not a
// sheet does not keep its number in use.
class OpenFileGuard {
 public:
  explicit OpenFileGuard(int fileNumber) : fileNumber_(fileNumber) {}
  OpenFileGuard(const OpenFileGuard&) = delete;
  OpenFileGuard& operator=(const OpenFileGuard&) = delete;
  // Never raises: a Binary file holds what was put already, and the number is freed.
  ~OpenFileGuard() { runtime::Abandon(fileNumber_); }

 private:
  int fileNumber_;
};

}  // namespace

excelfrm::excelfrm()
    : ui::Form("excelfrm"),
      Label1(*this, "Label1", {240, 120, 4215, 375}, "Calculating Sheet"),
      Label2(*this, "Label2", {240, 600, 4215, 255}, "Double click on sheet to activate"),
      Label3(*this, "Label3", {4680, 600, 5055, 255},
             "To Print Active Sheet , Right Click ON TOP Border "),
      OLE1(*this, "OLE1", {240, 960, 9495, 5775}),
      Opencmd(*this, "Opencmd", {240, 6960, 1575, 495}, "open"),
      Savebtn(*this, "Savebtn", {1920, 6960, 1575, 495}, "Save"),
      delbtn(*this, "delbtn", {3600, 6960, 1575, 495}, "Delete File"),
      exitcmd(*this, "exitcmd", {8160, 6960, 1575, 495}, "Exit"),
      CommonDialog1(*this, "CommonDialog1") {
  setCaption("Sheet for Calculation");
  setClientSize(9975, 7635);
  Label1.setFont(ui::Font{"MS Sans Serif", 12, true});
  // Cancel in a file dialog raises 32755, which ends the handler with nothing changed.
  CommonDialog1.CancelError = true;

  Opencmd.setTabIndex(0);
  Savebtn.setTabIndex(1);
  delbtn.setTabIndex(2);
  exitcmd.setTabIndex(3);

  Opencmd.Click = [this] { Opencmd_Click(); };
  Savebtn.Click = [this] { Savebtn_Click(); };
  delbtn.Click = [this] { delbtn_Click(); };
  exitcmd.Click = [this] { exitcmd_Click(); };
  OLE1.MouseDown = [this](int button, int, float, float y) { OLE1_MouseDown(button, y); };
}

void excelfrm::Form_Load() {
  // Every showing starts on an empty workbook of one sheet, even when the icon is missing.
  OLE1.CreateEmbed("Excel.Sheet.8");
  loadProgramIcon();
}

void excelfrm::Opencmd_Click() {
  CommonDialog1.InitDir = kSheetFolder;
  CommonDialog1.FileName = "*.obj";
  CommonDialog1.ShowOpen();
  currentSheetFile = CommonDialog1.FileName;
  // Opening for binary access would make a missing file; an open must not leave one behind.
  if (!host::fileExists(currentSheetFile)) runtime::raise(runtime::errFileNotFound);
  int fileNumber = runtime::FreeFile();
  runtime::Open(currentSheetFile, runtime::OpenMode::Binary, fileNumber);
  OpenFileGuard guard(fileNumber);
  if (OLE1.oleType() == ui::OLE::vbOLENone) return;
  try {
    OLE1.ReadFromFile(fileNumber);
  } catch (const runtime::Error& e) {
    if (e.number() != ui::OLE::errLoadingFromFile) throw;
    // Told, where the open used to end without a word and the user took the sheet for opened.
    ui::MsgBox("The file " + currentSheetFile +
                   " is not a calculation sheet saved by KVT, so nothing was taken from it: the "
                   "sheet shown is as it was.",
               ui::vbOKOnly + ui::vbExclamation);
  }
}

void excelfrm::Savebtn_Click() {
  CommonDialog1.InitDir = kSheetFolder;
  CommonDialog1.FileName = "*.obj";
  CommonDialog1.Filter = "*.obj";
  CommonDialog1.DefaultExt = "obj";
  CommonDialog1.ShowSave();
  const std::string opened = currentSheetFile;
  currentSheetFile = CommonDialog1.FileName;
  // The grid keeps every edit as it is made, so the sheet as shown needs no commit step. The
  // sheet is written whole beside the file it replaces, which stays as it was if that fails.
  const std::string bytes = OLE1.oleType() != ui::OLE::vbOLENone ? OLE1.savedBytes() : "";
  if (currentSheetFile.find_first_of("*?") != std::string::npos) {
    runtime::SaveWholeFile(currentSheetFile, bytes);  // the name's own error, as before
    return;
  }
  if (!confirmReplacingFile(currentSheetFile, opened, "A calculation sheet", "this sheet")) {
    currentSheetFile = opened;
    return;
  }
  saveOrTell(currentSheetFile, [&] { runtime::SaveWholeFile(currentSheetFile, bytes); });
}

void excelfrm::delbtn_Click() {
  if (!confirmDeleting("Are You Sure Want to Delete this File?")) return;
  // Only the one file: a name with wildcards would match others.
  bool oneFile = currentSheetFile.find_first_of("*?") == std::string::npos;
  if (oneFile && PathExists(currentSheetFile)) {
    host::deleteFile(currentSheetFile);  // refuses a read-only file (70)
    Unload();
  } else {
    ui::MsgBox("File Not Found", ui::vbOKOnly);
  }
}

void excelfrm::OLE1_MouseDown(int button, float y) {
  if (button == ui::vbRightButton && OLE1.onTopBorder(y)) printSheet();
}

// The cells in use, in columns of an inch with a grid, page after page; where the machine has
// no printer the pages become a PDF file.
void excelfrm::printSheet() {
  if (OLE1.oleType() == ui::OLE::vbOLENone) return;
  int lastRow = -1, lastCol = -1;
  for (int r = 0; r < OLE1.rows(); ++r)
    for (int c = 0; c < OLE1.cols(); ++c)
      if (!OLE1.cell(r, c).empty()) {
        lastRow = std::max(lastRow, r);
        lastCol = std::max(lastCol, c);
      }
  ui::Printer& printer = ui::app().printer();
  printer.KillDoc();
  printer.documentName = "Sheet for Calculation";
  constexpr double kMargin = 720, kColumn = 1440, kPad = 60;
  const double rowHeight = printer.TextHeight("X") + 2 * kPad;
  const int columnsPerPage =
      std::max(1, static_cast<int>((printer.Width() - 2 * kMargin) / kColumn));
  const int shownCols = std::min(lastCol + 1, columnsPerPage);
  double y = kMargin;
  for (int r = 0; r <= lastRow; ++r) {
    if (y + rowHeight > printer.Height() - kMargin) {
      printer.NewPage();
      y = kMargin;
    }
    for (int c = 0; c < shownCols; ++c) {
      const double x = kMargin + c * kColumn;
      printer.Box(x, y, x + kColumn, y + rowHeight, ui::vbBlack);
      std::string text = OLE1.cell(r, c);
      // A cell's text stays within its column, as the sheet shows it.
      while (!text.empty() && printer.TextWidth(text) > kColumn - 2 * kPad) text.pop_back();
      printer.setCurrentX(x + kPad);
      printer.setCurrentY(y + kPad);
      printer.Print(text, false);
    }
    y += rowHeight;
  }
  printer.EndDoc();
}

void excelfrm::exitcmd_Click() {
  if (ui::MsgBox("Are you sure want to exit?", ui::vbYesNo) == ui::vbYes) Unload();
}

}  // namespace kvt
