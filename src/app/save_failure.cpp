#include "app/save_failure.h"

#include "app/file_function.h"
#include "host/fileops.h"
#include "host/path.h"
#include "host/unwritable.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "ui/dialogs.h"

namespace kvt {

std::string saveFailedText(const std::string& path, const runtime::Error& error,
                           const std::string& failed, bool noneChanged) {
  const std::string& refused = failed.empty() ? path : failed;
  const std::string why = host::whyNotWritten(refused, error);
  if (!failed.empty() && !runtime::equalsText(failed, path))
    return "The file " + path + " could not be saved: " + failed +
           ", a file saved with it, could not be written (" + why +
           (noneChanged ? "). Every file is as it was before."
                        : "). Every file not written is as it was before.");
  return "The file " + path + " could not be saved (" + why +
         "). The file as it was before is kept.";
}

void tellSaveFailed(const std::string& path, const runtime::Error& error,
                    const std::string& failed, bool noneChanged) {
  ui::MsgBox(saveFailedText(path, error, failed, noneChanged), ui::vbOKOnly + ui::vbExclamation);
}

bool confirmReplacingFiles(const std::string& name, const std::vector<std::string>& paths,
                           const std::string& kind, const std::string& with) {
  std::string found;
  for (const std::string& path : paths)
    if (host::fileExists(path)) found += (found.empty() ? "" : ", ") + path;
  if (found.empty()) return true;
  // One file asked about is the thing itself; a set is its files.
  if (ui::MsgBox(kind + " named " + name + " is already saved (" + found + "). Replace " +
                     (paths.size() == 1 ? "it" : "its files") + " with " + with + "?",
                 ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2) == ui::vbYes)
    return true;
  // "A load file" -> "the load file".
  const std::size_t article = kind.find(' ');
  const std::string what = article == std::string::npos ? kind : kind.substr(article + 1);
  ui::MsgBox("Nothing was saved: the " + what + " " + name +
                 " is kept as it was. Save again under a name of its own to keep " + with + ".",
             ui::vbOKOnly + ui::vbInformation);
  return false;
}

bool confirmDeleting(const std::string& question) {
  return ui::MsgBox(question, ui::vbYesNo + ui::vbDefaultButton2) == ui::vbYes;
}

bool confirmReplacingSet(const std::string& base, const std::vector<std::string>& extensions,
                         const std::string& openedBase) {
  if (!openedBase.empty() && runtime::equalsText(base, openedBase)) return true;
  std::vector<std::string> paths;
  for (const std::string& extension : extensions) paths.push_back(base + extension);
  const std::size_t cut = base.find_last_of("\\/");
  const std::string name = cut == std::string::npos ? base : base.substr(cut + 1);
  return confirmReplacingFiles(name, paths, "A frame", "this frame");
}

bool confirmReplacingFile(const std::string& path, const std::string& opened,
                          const std::string& kind, const std::string& with) {
  if (!opened.empty() && runtime::equalsText(path, opened)) return true;
  std::string name = FrameBaseName(path);
  if (const std::size_t cut = name.find_last_of("\\/"); cut != std::string::npos)
    name.erase(0, cut + 1);
  return confirmReplacingFiles(name, {path}, kind, with);
}

void tellNotOpened(const std::string& path, const std::string& why, const std::string& kept) {
  ui::MsgBox("The file " + path + " cannot be opened: " + why + ". " + kept,
             ui::vbOKOnly + ui::vbExclamation);
}

bool toldNotThere(const std::string& path, const std::string& kept) {
  if (IsReadableFile(path)) return false;
  tellNotOpened(path, "it does not exist", kept);
  return true;
}

bool saveOrTell(const std::string& path, const std::function<void()>& write) {
  runtime::takeLastSaveFailure();
  const std::uint64_t changedBefore = runtime::filesChangedBySaves();
  try {
    write();
    return true;
  } catch (const runtime::Error& e) {
    // The file of the set that failed, when it was one being written, and whether the save had
    // changed any file before it failed.
    tellSaveFailed(path, e,
                   std::string(runtime::withoutTemporarySuffixes(
                       runtime::takeLastSaveFailure().value_or(path))),
                   runtime::filesChangedBySaves() == changedBefore);
    return false;
  }
}

}  // namespace kvt
