// The open and save-as dialogs of the editor, the two path parts it splits every file name
// into, and a stopwatch for timing the colouring.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/numbers.h"

namespace ui {
class Form;
}

namespace kvt {

// The chosen full path, or "" when the dialog was cancelled. The filter is in the dialog's own
// form: description, NUL, pattern for each type, and one more NUL at the end.
std::string ShowFileOpenDialog(ui::Form* owner, const std::string& title,
                               const std::string& initialFolder, const std::string& fileName,
                               const std::string& filter);
std::string ShowFileSaveAsDialog(ui::Form* owner, const std::string& title,
                                 const std::string& fileName, const std::string& initialFolder,
                                 const std::string& defaultExtension, const std::string& filter);

// The part after the last backslash (the whole path when there is none).
std::string FileNameFromPath(const std::string& path);
// The part before the last backslash ("" when there is none).
std::string FolderFromPath(const std::string& path);

class clsProfiler {
 public:
  bool StartProfiler();
  runtime::Long StopProfiler();  // milliseconds since the last start
  runtime::Long getAPIOverhead();
  // Counts at a frequency as whole milliseconds, halves to the even neighbour.
  static runtime::Long countsToMs(std::int64_t counts, std::int64_t frequency);

 private:
  std::int64_t frequency_ = 0, start_ = 0, stop_ = 0;
};

}  // namespace kvt
