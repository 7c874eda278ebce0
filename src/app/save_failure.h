// Telling the user that a save failed: the file's name, the reason, and that the file as it was
// before is kept (every save writes the new file whole beside the old one before replacing it).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/error.h"

namespace kvt {

// "The file C:\KVT\QUBREN\column.CCC could not be saved (Disk full). The file as it was before
// is kept." When another file of its set failed (`failed`), that one is named too, and the text
// says that every file is as it was when the save changed none (`noneChanged`), else that every
// file not written is.
std::string saveFailedText(const std::string& path, const runtime::Error& error,
                           const std::string& failed = {}, bool noneChanged = false);
void tellSaveFailed(const std::string& path, const runtime::Error& error,
                    const std::string& failed = {}, bool noneChanged = false);

// Before a file is opened: when `path` is no file there to read (it is missing, or its folder is),
// the user is told "The file <path> cannot be opened: it does not exist." and then `kept` (what
// stays as it was), and true comes back.
bool toldNotThere(const std::string& path, const std::string& kept);
// Tells "The file <path> cannot be opened: <why>." and then `kept`.
void tellNotOpened(const std::string& path, const std::string& why, const std::string& kept);

// Runs `write`, which saves `path`; when it raises a run-time error the user is told (as above)
// and false comes back.
bool saveOrTell(const std::string& path, const std::function<void()>& write);

// Before a set of files is saved under `base` (a path without its extension): when a file of the
// set (base and one of `extensions`) is there already and the set is not the one the form opened
// (`openedBase`, "" for none), the user is asked whether to replace that frame's files. True to
// go on.
bool confirmReplacingSet(const std::string& base, const std::vector<std::string>& extensions,
                         const std::string& openedBase);

// The same question for any set of files: when one of `paths` is there already, the user is asked
// whether to replace the files of `kind` ("An estimate") named `name` (or, for one path, it) with
// `with` ("this estimate"). The caller asks only for files the form did not open. True to go on. No is the
// default (a slip of the Enter key keeps the other files), and after No the user is told that
// nothing was saved.
bool confirmReplacingFiles(const std::string& name, const std::vector<std::string>& paths,
                           const std::string& kind, const std::string& with);
// A question that deletes a file or a set of files ("Are You Sure Want to Delete this File?"):
// Yes and No, with No the default, as a slip of the Enter key must not cost a file. True on Yes.
bool confirmDeleting(const std::string& question);

// The question for one file `path`, asked only when it is not `opened` (the file the form opened or
// saved last, "" for none); the name shown is the file's name without its extension.
bool confirmReplacingFile(const std::string& path, const std::string& opened,
                          const std::string& kind, const std::string& with);

}  // namespace kvt
