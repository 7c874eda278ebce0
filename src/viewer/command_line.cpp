#include "viewer/command_line.h"

#include "runtime/text.h"
#include "viewer/file_dialogs.h"

namespace kvt {

std::vector<std::string> ParseCommandString(const std::string& commandLine, int maximum) {
  std::vector<std::string> words(1);
  bool insideWord = false;
  for (char c : commandLine) {
    if (c != ' ' && c != '\t') {
      if (!insideWord) {
        if (static_cast<int>(words.size()) - 1 == maximum) break;
        words.emplace_back();
        insideWord = true;
      }
      words.back() += c;
    } else {
      insideWord = false;
    }
  }
  return words;
}

ViewerCommand parseViewerCommand(const std::string& commandLine, const std::string& programFolder) {
  ViewerCommand cmd;
  auto words = ParseCommandString(commandLine, 2);
  const auto n = words.size() - 1;
  std::string name;
  if (n > 0) {
    if (runtime::LCase(words[1]) == "-readonly") {
      cmd.readOnly = true;
      // Exactly the switch and one blank are cut, whatever blanks surround them.
      if (n >= 2) name = commandLine.size() > 10 ? commandLine.substr(10) : std::string();
    } else {
      name = commandLine;
    }
  }
  if (!name.empty() && name.front() == '"') name.erase(0, 1);
  if (!name.empty() && name.back() == '"') name.pop_back();
  // A bare name is a file of the program folder; a Linux path (with slashes) is a path already.
  if (!name.empty() && FileNameFromPath(name) == name && name.find('/') == std::string::npos)
    name = programFolder + "\\" + name;
  cmd.fileName = name;
  return cmd;
}

}  // namespace kvt
