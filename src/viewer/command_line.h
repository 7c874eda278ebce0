// The viewer's command line: an optional "-readonly" switch and an optional file name.
#pragma once

#include <string>
#include <vector>

namespace kvt {

// The words of the command line (runs of characters other than blank and tab; quotes mean
// nothing here): element 0 empty, then at most `maximum` words.
std::vector<std::string> ParseCommandString(const std::string& commandLine, int maximum = 10);

struct ViewerCommand {
  bool readOnly = false;
  std::string fileName;  // empty: a new empty document
};

// The switch and the file name as the viewer takes them; a bare name is looked for in the
// program folder `programFolder`.
ViewerCommand parseViewerCommand(const std::string& commandLine, const std::string& programFolder);

}  // namespace kvt
