// Writing the result files of a run so that they are never a mixture of two runs: each file is
// written under a temporary name beside it and renamed into place when the run has ended. The
// temporary is a name made for this run alone (no file of an earlier, killed run and no file of
// the user can hold it) and is removed on every path. A run that completed puts its files in
// place as they are; a run that failed empties them and ends its report with the line saying
// why. A read-only result file is a failure, never a success.
//
// RunMark lets the engine that reads another engine's output refuse it while that engine's last
// run has not completed: the mark is made when the run starts and removed once its output is in
// place.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace runtime {
class SaveTogether;
}

namespace kvt::analysis {

class ResultSet {
 public:
  // How the report's rows are written: quoted text rows (Write #) or plain lines (Print #).
  enum class ReportRows { Quoted, Plain };

  // The files `names` of `folder` (which ends in a backslash); `report` is one of them.
  ResultSet(std::string folder, std::vector<std::string> names, std::string report,
            ReportRows rows = ReportRows::Quoted);
  ~ResultSet();  // closes its files and removes what was not put in place
  ResultSet(const ResultSet&) = delete;
  ResultSet& operator=(const ResultSet&) = delete;

  // Opens the file for output, emptying it, under `fileNumber` (a free number when 0); returns
  // the number.
  int open(const std::string& name, int fileNumber = 0);
  void close(const std::string& name);
  // Where the file is being written, for a run that reads back what it wrote.
  std::string path(const std::string& name) const;

  // Puts every file in place, a file the run never opened empty, and on the disk (its data and
  // its entry) before it returns, so that a mark cleared after it never outlives them through a
  // machine stop. Raises, putting nothing in place, when a result file is read-only or a folder,
  // or when a file's data cannot be put on the disk (its write-back failed); and, the files put in
  // place, when their renames cannot be, so that the run's mark stays over them.
  void commit();
  // The run stopped with `line`: the report keeps what it holds and ends with `line`, every
  // other file is emptied, and each is put in place where that can be done. Never raises.
  void fail(const std::string& line) noexcept;
  bool committed() const { return done_; }

 private:
  struct Entry {
    std::string name;
    int number = 0;         // open under this number when not 0
    std::string temporary;  // program path of this run's own temporary, "" until made
  };
  const std::string& temporaryOf(const Entry& e) const;
  // Puts the entry's written temporary in place of its file at the commit of `together`.
  void includeIn(runtime::SaveTogether& together, const Entry& e) const;
  Entry& entry(const std::string& name);
  const Entry& entry(const std::string& name) const;
  void closeAll() noexcept;

  std::string folder_, report_;
  ReportRows rows_;
  mutable std::vector<Entry> entries_;
  bool done_ = false;
};

// Removes the temporaries that runs and saves ended part-way (killed) left, once the saves cut
// short that the notes in `folder` tell of are settled: a run starts by clearing them, so that they
// do not pile up. Only what those runs made goes, never a file named like a temporary. Never
// raises.
void clearLeftTemporaries(const std::string& folder);

// An engine program marks its run at its start, and the run it calls (which the suite's run forms
// call without a program around it) marks its own: while one mark of the same file is held in
// this program, another is the same mark, written and synced once, and a line already in it is
// not written again.
// A mark written whose write-back failed: it may not be on the disk, so a machine stop could take
// away what refuses the results of a run cut short. The run must not go on.
struct RunMarkNotOnDisk : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class RunMark {
 public:
  // Marks `engine`'s run as not complete in `folder`; raises when the mark cannot be made, and
  // RunMarkNotOnDisk when it cannot be put on the disk.
  RunMark(std::string folder, const std::string& engine);
  ~RunMark();
  RunMark(const RunMark&) = delete;
  RunMark& operator=(const RunMark&) = delete;
  // The run's output is in place (and on the disk: ResultSet::commit).
  void clear();
  // Puts `line` in the mark, saying why the run stopped.
  void fail(const std::string& line) noexcept;
  // Removes `engine`'s mark from `folder`, without making it first: the input it guarded is
  // complete.
  static void remove(const std::string& folder, const std::string& engine);
  // True while the last run of `engine` in `folder` has not completed.
  static bool present(const std::string& folder, const std::string& engine);
  // Why that run stopped, as its mark tells it: the line it left, or that it was ended before it
  // could leave one (killed, or the machine stopped).
  static std::string reason(const std::string& folder, const std::string& engine);

 private:
  std::string path_;
};

// Writes each file (program path, bytes) beside its place, then puts them all in place: the
// files are all replaced, or when one cannot be written none is and the error says which.
void writeAllOrNone(const std::vector<std::pair<std::string, std::string>>& files);

// The name of the frame set a set note (GEOMETRY.SET, LOADS.SET, PLANE.SET) was written for: its
// first line, trimmed; empty when there is no note or its writer left no name (files made by
// hand, or before the names were kept).
std::string setNameOf(const std::string& path);

}  // namespace kvt::analysis
