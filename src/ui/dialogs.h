// Message box, input box and the common dialogs, as the forms call them. The backend shows
// them; tests answer them from a script.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/types.h"

namespace ui {

// MsgBox buttons, icons and defaults (add them together).
constexpr int vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
              vbRetryCancel = 5;
constexpr int vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64;
constexpr int vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512;
constexpr int vbApplicationModal = 0, vbSystemModal = 4096, vbMsgBoxHelpButton = 16384;
// MsgBox results.
constexpr int vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7;

struct MsgBoxRequest {
  std::string prompt;
  int buttons = vbOKOnly;
  std::string title;  // already defaulted to the application title
  std::string helpFile;
  int context = 0;
};

struct InputBoxRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
  std::optional<double> xPos, yPos;  // twips
};

// Shows a message box; the title defaults to the application title ("KVT").
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = {});
// Shows an input box; Cancel gives the empty text.
std::string InputBox(const std::string& prompt, const std::string& title = {},
                     const std::string& defaultText = {});

// The number of one of the `what`s (a row, a layer, a load ...) held in slots lo to hi, answered
// in an input box and read as the suite reads a whole-number box (InputWhole): an answer that
// is no whole number, or outside lo to hi, is refused, quoting it, and asked again. Cancel or an
// empty answer gives nothing without a word.
std::optional<double> InputSlot(const std::string& prompt, const std::string& what, long lo,
                                long hi, const std::string& title = {});

// The common dialogs.
enum class FileDialogKind { Open, Save };
struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::string title;
  std::string initDir;   // program path (C:\...)
  std::string fileName;  // initial name or pattern
  std::string filter;    // "Text (*.txt)|*.txt|All (*.*)|*.*"
  int filterIndex = 1;
  std::string defaultExt;
  long flags = 0;
};
struct FileDialogResult {
  std::vector<std::string> paths;  // program paths; several for a multi-select open
  int filterIndex = 1;
  bool readOnly = false;
  // A chosen name held letters the Windows code page has not: its path has '?' for them.
  bool lostLetters = false;
};
// The backend's file dialog, asked again after a name the drive cannot take (too long, a tab, a
// quote, letters outside the code page), each refusal told with its reason, and after a No to
// replacing an existing file where the request asks first (cdlOFNOverwritePrompt); none when the
// user cancels.
std::optional<FileDialogResult> AskFileDialog(const FileDialogRequest& request);
// Asks whether the existing file a save dialog chose may be replaced; true on Yes. The question is
// the suite's own rather than the platform dialog's, so every backend asks it the same way and a
// script can answer it.
bool ReplaceAsked(const std::string& programPath, const std::string& title = {});
// Why a chosen program path cannot name a file ("" when it can).
std::string UnusableFileName(const std::string& programPath, bool lostLetters = false);
struct ColorDialogRequest {
  Color color = 0;
  long flags = 0;
};
struct FontDialogRequest {
  Font font;
  Color color = 0;
  long flags = 0;
  int minSize = 0, maxSize = 0;
};
struct FontDialogResult {
  Font font;
  Color color = 0;
  // The weight chosen, 100 to 900 (400 normal, 600 semi-bold, 700 bold); 0: 700 when
  // font.bold, else 400.
  int weight = 0;
};
// The printer's page settings, as a print dialog starts from them and hands them back.
struct PrinterSettings {
  int orientation = 1;   // 1 portrait, 2 landscape
  int duplex = 1;        // 1 one-sided, 2 flipped on the long edge, 3 on the short edge
  int paperBin = 7;      // 7 the printer's choice
  int paperSize = 9;     // 9 A4, 1 Letter, 5 Legal, 8 A3, 11 A5, 256 paperWidth x paperHeight
  int printQuality = -4;  // -4 high to -1 draft, or dots per inch
  double paperWidth = 0, paperHeight = 0;  // twips, upright, for the size 256
  bool operator==(const PrinterSettings&) const = default;
};
struct PrintDialogRequest {
  int fromPage = 0, toPage = 0, minPage = 0, maxPage = 0, copies = 1;
  long flags = 0;
  PrinterSettings settings;  // the printer's, as the dialog opens
};
struct PrintDialogResult {
  int fromPage = 0, toPage = 0, copies = 1;
  bool selection = false, pageRange = false;
  std::string printerName;
  std::string outputFileName;  // a real path when the user chose to print to a PDF file
  std::optional<PrinterSettings> settings;  // none: left as the dialog opened with them
};

// Flags of the file dialogs the suite passes.
constexpr long cdlOFNReadOnly = 0x1, cdlOFNOverwritePrompt = 0x2, cdlOFNHideReadOnly = 0x4,
               cdlOFNNoChangeDir = 0x8, cdlOFNAllowMultiselect = 0x200, cdlOFNPathMustExist = 0x800,
               cdlOFNFileMustExist = 0x1000, cdlOFNCreatePrompt = 0x2000, cdlOFNExplorer = 0x80000,
               cdlOFNLongNames = 0x200000;

}  // namespace ui
