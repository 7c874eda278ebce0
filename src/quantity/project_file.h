// The project quantity file: a plain text file, chosen or made on the quantity menu or on any
// estimate form, into which the user pastes extracts of the reports in the output viewer.
#pragma once

#include <functional>
#include <string>

#include "ui/common_dialog.h"

namespace kvt::quantity {

extern const char* const kDeleteQuestion;  // "Are You Sure Want to Delete this File?"
extern const char* const kFileNotFound;    // "File Not Found"

// Shows a file dialog; false when the user cancelled it.
bool showFileDialog(ui::CommonDialog& dialog, bool save);

// Asks for the project file (`withFilter`: the menu's dialog lists only *.PRJ files), makes it
// empty when it is new, and opens it in the output viewer. True when the viewer was shown.
bool openProjectFile(ui::CommonDialog& dialog, std::string& projectFilePath, bool withFilter);

// Asks, then deletes the file; "File Not Found" when it is not there. A file that cannot be
// deleted is reported. `mayGoOn`, asked once the file is found, may still keep it (false). True
// when the file was deleted.
bool deleteAsked(const std::string& path, const std::function<bool()>& mayGoOn = {});
// Deletes without asking: "File Not Found" when missing, a message when it cannot be deleted.
// False when the deletion failed (a missing file is not a failure).
bool deleteOrReport(const std::string& path);

// Shows the output viewer for an output code.
void showOutput(int code);

}  // namespace kvt::quantity
