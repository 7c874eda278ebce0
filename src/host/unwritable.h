// Why a file cannot be written, in the words a user is told: one wording for every save, so that
// a read-only drive or folder reads as such wherever a save is refused, never as the bare error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {
class Error;
}

namespace host {

// Why the file `programPath` cannot be written, looked for before or after a save tries: "it lies
// outside drive C:, ...", "the drive is read-only", "its folder C:\W does not exist", "its folder
// C:\W is read-only", "it is a folder", "it is read-only". Nothing when none of these holds.
// Never raises.
std::optional<std::string> whyUnwritable(std::string_view programPath);

// Why a write of `programPath` failed with `error`: for a file or path that could not be opened
// for writing, the reason whyUnwritable finds ("the file or its folder cannot be written" when it
// finds none); otherwise the error's own description ("Disk full"). Never raises.
std::string whyNotWritten(std::string_view programPath, const runtime::Error& error);

}  // namespace host
