// Names that come back from a file dialog: the platform's dialog never hands back a name its file
// system cannot take, so a name the drive would refuse is told here with its reason, before a
// handler that traps errors could end on it without a word.
#include <string>
#include <string_view>

#include "host/fileops.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace ui {

namespace {

constexpr std::size_t kLongestName = 255;  // one name of a path
constexpr std::size_t kLongestPath = 259;  // the whole path, C:\ included
constexpr std::size_t kShownLength = 70;   // of a name in a message

std::string shown(const std::string& path) {
  std::string s;
  for (char ch : path) s += static_cast<unsigned char>(ch) < 0x20 ? ' ' : ch;
  if (s.size() > kShownLength) s = s.substr(0, kShownLength) + "...";
  return s;
}

// What is wrong with one character of a name, or "".
std::string badCharacter(char ch) {
  switch (ch) {
    case '\t':
      return "a tab";
    case '\r':
    case '\n':
      return "a line end";
    case '"':
      return "a quote (\")";
    case '<':
    case '>':
    case ':':
    case '|':
    case '*':
    case '?':
      return std::string("the character ") + ch;
    default:
      return static_cast<unsigned char>(ch) < 0x20 ? "a control character" : "";
  }
}

}  // namespace

std::string UnusableFileName(const std::string& programPath, bool lostLetters) {
  if (lostLetters)
    return "it holds letters that file names of KVT cannot keep (only the letters of Western "
           "European languages)";
  std::string_view rest = programPath;
  if (rest.size() >= 2 && rest[1] == ':') rest.remove_prefix(2);
  std::size_t nameLength = 0;
  for (char ch : rest) {
    if (ch == '\\' || ch == '/') {
      nameLength = 0;
      continue;
    }
    if (std::string what = badCharacter(ch); !what.empty())
      return "it holds " + what + ", which no file name may hold";
    if (++nameLength > kLongestName)
      return "a name in it is longer than " + std::to_string(kLongestName) + " characters";
  }
  if (programPath.size() > kLongestPath)
    return "it is " + std::to_string(programPath.size()) + " characters long; a path may have at most " +
           std::to_string(kLongestPath);
  return "";
}

bool ReplaceAsked(const std::string& programPath, const std::string& title) {
  std::string name = programPath.substr(programPath.find_last_of("\\/") + 1);
  return MsgBox(shown(name) + " already exists.\nDo you want to replace it?",
                vbYesNo + vbExclamation + vbDefaultButton2,
                title.empty() ? std::string("Save As") : title) == vbYes;
}

std::optional<FileDialogResult> AskFileDialog(const FileDialogRequest& request) {
  for (;;) {
    std::optional<FileDialogResult> result = app().backend().fileDialog(request);
    if (!result) return result;
    std::string refusal;
    for (const std::string& path : result->paths) {
      if (std::string why = UnusableFileName(path, result->lostLetters); !why.empty()) {
        refusal = "The name " + shown(path) + " cannot be used: " + why +
                  ". Please choose another name.";
        break;
      }
    }
    if (!refusal.empty()) {
      MsgBox(refusal, vbOKOnly + vbExclamation);
      continue;
    }
    if (request.kind == FileDialogKind::Save && (request.flags & cdlOFNOverwritePrompt) &&
        !result->paths.empty() && host::fileExists(result->paths.front()) &&
        !ReplaceAsked(result->paths.front(), request.title))
      continue;  // the dialog stays open for another name, as after a refusal
    return result;
  }
}

}  // namespace ui
