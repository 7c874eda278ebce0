// The ledger of the temporaries a process makes: every file made beside another to be written
// whole before it takes that file's place is named here before it is made, and then with the
// identity it was made with. A process that ends in the middle of a save (killed, the machine
// stopped) leaves its temporaries and its ledger behind; the next start removes exactly those,
// wherever they were made, and never a file of the user's, whatever its name.
#pragma once

#include <filesystem>

namespace runtime {

// The folder (a real path) where this process keeps its ledger; empty: no ledger is kept. The
// host puts it at the root of the drive, among its own records. A ledger kept elsewhere before is
// closed and goes.
void setTemporaryLedgerFolder(const std::filesystem::path& folder);

// Makes the new file `path` (never through a link, never over an entry that is there) for
// writing with the permission bits `mode`, named in the ledger first. Returns the descriptor, or
// -1 with errno set.
int openNewTemporary(const std::filesystem::path& path, unsigned mode);

// Removes the temporaries that the ledgers of processes that have ended name and that are still
// the files those processes made, then the ledgers. A ledger still held (its process runs: a
// second copy of the suite, an engine) is left alone, and so is a temporary still held (a save
// writing it). Saves cut short must be settled first (FinishCutSaves): their temporaries are
// among those named. Where the file system keeps no locks a ledger names its process, and is
// left alone while that process runs. Never raises.
void clearTemporariesOfEndedProcesses() noexcept;

}  // namespace runtime
