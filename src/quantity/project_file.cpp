#include "quantity/project_file.h"

#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/save_failure.h"
#include "app/shared_state.h"
#include "host/fileops.h"
#include "host/path.h"
#include "host/unwritable.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::quantity {

const char* const kDeleteQuestion = "Are You Sure Want to Delete this File?";
const char* const kFileNotFound = "File Not Found";

namespace {
constexpr int kCancelled = 32755;
}

bool showFileDialog(ui::CommonDialog& dialog, bool save) {
  dialog.CancelError = true;
  try {
    if (save)
      dialog.ShowSave();
    else
      dialog.ShowOpen();
  } catch (const runtime::Error& e) {
    if (e.number() == kCancelled) return false;
    throw;
  }
  return !dialog.FileName.empty();
}

void showOutput(int code) {
  outputRequest().outputSelector = static_cast<runtime::Integer>(code);
  ui::forms().show("frmMain", ui::vbModeless);
}

bool openProjectFile(ui::CommonDialog& dialog, std::string& projectFilePath, bool withFilter) {
  ui::MsgBox(
      "COPY / PASTE THE REQUIRED DATA FROM DETAIL CALCULATION AND SAVE IT IN REQUIRED FILE.",
      ui::vbOKOnly);
  dialog.InitDir = "c:\\KVT\\qubren";
  dialog.DialogTitle = "project quantity";
  dialog.DefaultExt = "PRJ";
  dialog.FileName = "*.PRJ";
  dialog.Filter = withFilter ? "qubren files(*.PRJ)|*.PRJ" : "*.PRJ";
  if (!showFileDialog(dialog, true)) return false;
  projectFilePath = dialog.FileName;
  outputRequest().projectQuantityPath = dialog.FileName;
  if (!FileExists(projectFilePath)) {
    try {
      runtime::ScopedFile made(projectFilePath, runtime::OpenMode::Output);
      made.close();
    } catch (const runtime::Error& e) {
      ui::MsgBox("The project file " + projectFilePath + " could not be made: " +
                     host::whyNotWritten(projectFilePath, e) + ".",
                 ui::vbOKOnly + ui::vbExclamation);
      return false;
    }
  }
  showOutput(59);
  return true;
}

bool deleteOrReport(const std::string& path) {
  if (path.empty() || !PathExists(path)) {
    ui::MsgBox(kFileNotFound, ui::vbOKOnly);
    return true;
  }
  try {
    host::deleteFile(path);
  } catch (const runtime::Error& e) {
    ui::MsgBox("The file " + path + " could not be deleted: " + e.description() + ".",
               ui::vbOKOnly + ui::vbExclamation);
    return false;
  }
  return true;
}

bool deleteAsked(const std::string& path, const std::function<bool()>& mayGoOn) {
  if (!confirmDeleting(kDeleteQuestion)) return false;
  // A file that is not there is told, and is no deletion: the caller empties nothing.
  if (path.empty() || !PathExists(path)) {
    ui::MsgBox(kFileNotFound, ui::vbOKOnly);
    return false;
  }
  if (mayGoOn && !mayGoOn()) return false;
  return deleteOrReport(path);
}

}  // namespace kvt::quantity
