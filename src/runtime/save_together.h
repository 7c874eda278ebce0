// Files that must change together (a saved set and the working files made from it): while a
// SaveTogether stands, every file opened for Output is written whole beside its place at Close,
// as always, but put in its place only by commit(), with all the others in one burst. While the
// save runs, a note in the working folder lists the files written so far and then the renames, so
// that a save cut short (the program killed, the machine stopped) is settled at the next start by
// FinishCutSaves: the files are then all as they were or all as saved, never a mixture of the two.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class SaveTogether {
 public:
  // What the save is kept whole through. A machine stop: each file, and the note at each step, is
  // put on the disk before the save goes on (the user's own files). A kill of the program: the
  // note and the files are left in the system's care, which a killed program does not lose, and
  // the note is written once, whole, as the burst begins (a run's results: the run's mark, put on
  // the disk as it began and taken away once its results are on the disk in place, keeps them
  // refused through a machine stop). Such a save is made by a run that settled the saves cut short as it
  // began, and does not settle them again.
  enum class Through { MachineStop, Kill };

  // `noteFolder` (a program path ending in a backslash) holds the note while the burst runs.
  // A SaveTogether made while another stands joins it: the outer one commits for both. One made
  // alone and kept through a machine stop first settles a save an earlier session left cut short
  // (FinishCutSaves).
  explicit SaveTogether(std::string noteFolder, Through through = Through::MachineStop);
  // Without commit (an error on the way) no file is replaced and the written files go.
  ~SaveTogether();
  SaveTogether(const SaveTogether&) = delete;
  SaveTogether& operator=(const SaveTogether&) = delete;

  // The file goes at the commit (a set saved again without one of its files).
  void remove(std::string_view path);
  // `temporary`, a file written whole beside `target` under a temporary name of it (real paths),
  // takes the place of `target` at the commit, with the others; `programPath` names `target` as
  // the program does. Raises runtime::Error when the note cannot be written (the temporary goes).
  void include(const std::filesystem::path& temporary, const std::filesystem::path& target,
               const std::string& programPath);
  // Puts every file closed meanwhile in its place. Raises runtime::Error when the note cannot be
  // written (nothing is replaced then) or when a file cannot be put in place.
  void commit();

  // Called by Close for a file written beside its place.
  static bool deferPlacement(const std::filesystem::path& temporary,
                             const std::filesystem::path& target, const std::string& programPath);

 private:
  struct Step {
    std::filesystem::path temporary, target;  // no temporary: the target is removed
    std::string programPath;
  };
  std::string noteFolder_;
  Through through_ = Through::MachineStop;
  SaveTogether* outer_ = nullptr;
  std::vector<Step> steps_;
  bool done_ = false;
};

// Settles the saves that notes in `noteFolder` tell of: a burst that had begun is finished (the
// renames whose written files are still there), the files of a save cut short before its burst
// are removed; then the notes go. A note another process holds (a save under way in a second
// copy of the suite) is left alone. Never raises.
void FinishCutSaves(std::string_view noteFolder) noexcept;

// Settles the saves cut short that notes in `noteFolder` tell of, then removes the temporaries
// that processes which have ended made and left, wherever they made them (told by the ledgers of
// those processes, runtime/temporary_ledger.h). A file the user saved or laid is never among them,
// whatever its name; those of saves under way in a process that runs are left alone. Never
// raises.
void ClearEndedTemporaries(std::string_view noteFolder) noexcept;

}  // namespace runtime
