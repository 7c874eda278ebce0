#include "runtime/save_together.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/temporary_ledger.h"
#include "../support/without_locks.h"

using namespace runtime;
namespace fs = std::filesystem;

namespace {

class SavedTogether : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("kvt_together_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const char* name : {"a.dat", "b.dat", "c.sup"}) make(name, std::string("old ") + name);
    // The ledgers of the temporaries made, beside the folder as the drive's root is beside the
    // suite's folders.
    fs::create_directories(ledgers());
    setTemporaryLedgerFolder(ledgers());
  }
  fs::path ledgers() const { return dir_.string() + "_ledgers"; }
  void TearDown() override {
    setTemporaryLedgerFolder({});
    fs::remove_all(ledgers());
    setFileReplacer(nullptr);
    Close();
    fs::remove_all(dir_);
  }
  std::string folder() const { return dir_.string() + "/"; }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string contents(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void make(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::set<std::string> entries() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }
  void write(const std::string& name) const {
    Open(path(name), OpenMode::Output, 1);
    Print(1, "new " + name);
    Close(1);
  }
  // The save of a.dat and b.dat with c.sup removed, as an editor's Finish makes it.
  void save(bool commit) const {
    SaveTogether together(folder());
    write("a.dat");
    EXPECT_EQ(contents("a.dat"), "old a.dat") << "put in place before the others";
    write("b.dat");
    together.remove(path("c.sup"));
    if (commit) together.commit();
  }
  bool allOld() const {
    return entries() == std::set<std::string>{"a.dat", "b.dat", "c.sup"} &&
           contents("a.dat") == "old a.dat" && contents("b.dat") == "old b.dat";
  }
  bool allNew() const {
    return entries() == std::set<std::string>{"a.dat", "b.dat"} &&
           contents("a.dat") == "new a.dat\r\n" && contents("b.dat") == "new b.dat\r\n";
  }

  fs::path dir_;
};

}  // namespace

TEST_F(SavedTogether, FilesGoInPlaceOnlyAllTogetherAndAnErrorReplacesNone) {
  save(false);
  EXPECT_TRUE(allOld()) << "a save given up on the way left no file of its own";
  save(true);
  EXPECT_TRUE(allNew());
  // Outside a save together a file goes in place at its Close, as always.
  write("a.dat");
  EXPECT_EQ(contents("a.dat"), "new a.dat\r\n");
}

// The process killed before the n-th rename of the burst (n = 0: while the files were still
// being written): the next start settles the save whole, one way or the other. A save kept through
// a machine stop tells each file in its note as it is written; one kept only through a kill (a
// run's results) tells them as its burst begins, and the temporaries of a save cut before that
// are cleared with the ended process's ledger, as the runs clear them when they begin.
TEST_F(SavedTogether, ASaveCutShortIsSettledWholeAtTheNextStart) {
  for (const SaveTogether::Through through :
       {SaveTogether::Through::MachineStop, SaveTogether::Through::Kill})
    for (int cut = 0; cut <= 2; ++cut) {
      SCOPED_TRACE(std::string(through == SaveTogether::Through::Kill ? "kept through a kill"
                                                                      : "kept through a stop") +
                   ", cut at rename " + std::to_string(cut));
      SetUp();
      const pid_t child = ::fork();
      if (child == 0) {
        int renames = 0;
        setFileReplacer([&](const fs::path& from, const fs::path& to) {
          if (++renames == cut) ::_exit(9);
          fs::rename(from, to);
        });
        SaveTogether together(folder(), through);
        write("a.dat");
        write("b.dat");
        together.remove(path("c.sup"));
        if (cut == 0) ::_exit(9);
        together.commit();
        ::_exit(0);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status));
      ASSERT_EQ(WEXITSTATUS(status), 9);
      EXPECT_FALSE(allOld() || allNew()) << "the cut left nothing to settle";
      if (through == SaveTogether::Through::MachineStop)
        FinishCutSaves(folder());
      else
        ClearEndedTemporaries(folder());
      if (cut == 0)
        EXPECT_TRUE(allOld());
      else
        EXPECT_TRUE(allNew());
      for (const std::string& name : entries()) EXPECT_EQ(name.find('~'), std::string::npos) << name;
    }
}

// A second copy of the suite starting while this one saves leaves the save under way alone, and
// a file staged under a temporary name of its own is not held back.
TEST_F(SavedTogether, ASaveUnderWayIsLeftToItsProcess) {
  {
    SaveTogether together(folder());
    write("a.dat");
    const pid_t child = ::fork();
    if (child == 0) {
      FinishCutSaves(folder());
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    write("a.dat~STAGED");
    EXPECT_EQ(contents("a.dat~STAGED"), "new a.dat~STAGED\r\n");
    together.commit();
  }
  EXPECT_EQ(contents("a.dat"), "new a.dat\r\n");
}

// A note that names anything but a temporary beside its own file (a planted or changed note)
// moves nothing when it is settled, and goes.
TEST_F(SavedTogether, ANoteNamingAnotherFileMovesNothing) {
  make("KVTSAVE.JNL~PLANTD", "KVT SAVE\nT\t" + path("a.dat") + "\tb.dat\nT\t" + path("a.dat") +
                                 "\t../a.dat~ABCDEF\nBURST\n");
  FinishCutSaves(folder());
  EXPECT_TRUE(allOld());
}

// At a start the temporaries of saves that ended part-way go, wherever those saves wrote (in the
// folder, three folders below it, in another folder altogether); files named like temporaries
// that no save of the suite made (the user's) stay byte for byte, whatever their names; and so do
// the temporaries of a save under way in a process that still runs.
TEST_F(SavedTogether, TemporariesOfEndedSavesAreClearedAndTheUsersKept) {
  const fs::path other = dir_.string() + "_elsewhere";
  fs::create_directories(dir_ / "Qubren/a/b/c");
  fs::create_directories(other);
  const std::vector<fs::path> users = {
      dir_ / "a.dat~ABC123", dir_ / "m1.CRT~E62NX8~IB3JJ2", dir_ / "Qubren/column.CCC~Q1W2E3",
      dir_ / "Qubren/note~FINAL1", dir_ / "Qubren/a/b/c/deep~XYZ789", dir_ / "notes~x",
      dir_ / "~ABCDEF", other / "report.DOC~Q1W2E3"};
  for (const fs::path& p : users) std::ofstream(p, std::ios::binary) << "kept " << p.filename();
  const auto runChild = [](const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
      body();
      ::_exit(9);  // killed: nothing closed, nothing cleaned up
    }
    int status = 0;
    ::waitpid(child, &status, 0);
  };
  // Saves killed while they wrote, each in a folder of its own.
  for (const fs::path& target : {dir_ / "b.dat", dir_ / "Qubren/a/b/c/note.DOC", other / "note.DOC"})
    runChild([&] {
      Open(target.string(), OpenMode::Output, 1);
      Print(1, "never saved");
      Close();
      Open(target.string(), OpenMode::Output, 1);
      Print(1, "half");
    });
  // One killed in the burst of a save together: the start finishes it first.
  runChild([&] {
    setFileReplacer([&](const fs::path& from, const fs::path& to) {
      if (to.filename() == "b.dat") ::_exit(9);
      fs::rename(from, to);
    });
    SaveTogether together(folder());
    write("a.dat");
    write("b.dat");
    together.commit();
  });
  const auto leftTemporaries = [&] {
    int n = 0;
    for (const fs::path& root : {dir_, other})
      for (const auto& e : fs::recursive_directory_iterator(root)) {
        n += e.path().filename().string().find('~') != std::string::npos &&
             std::find(users.begin(), users.end(), e.path()) == users.end();
      }
    return n;
  };
  ASSERT_GE(leftTemporaries(), 4);
  {
    SaveTogether together(folder());
    write("c.sup");  // closed, waiting for the burst
    Open(path("a.dat"), OpenMode::Output, 2);  // being written
    Print(2, "newer a.dat");
    runChild([&] {
      ClearEndedTemporaries(folder());
      ::_exit(0);
    });
    EXPECT_EQ(contents("a.dat"), "new a.dat\r\n") << "the save killed in its burst was finished";
    EXPECT_EQ(contents("b.dat"), "new b.dat\r\n");
    // Its two files and its note.
    EXPECT_EQ(leftTemporaries(), 3) << "the save under way lost a file, or one of the killed "
                                       "ones was left";
    Close(2);
    together.commit();
  }
  EXPECT_EQ(contents("a.dat"), "newer a.dat\r\n");
  EXPECT_EQ(contents("c.sup"), "new c.sup\r\n");
  EXPECT_EQ(leftTemporaries(), 0);
  for (const fs::path& p : users) {
    std::ifstream in(p, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "kept \"" + p.filename().string() + "\"")
        << p;
  }
  fs::remove_all(other);
}

// A disk that fills at any byte of a save, the note's included, is told as "Disk full" and
// leaves every file as it was.
TEST_F(SavedTogether, ADiskFullAtAnyByteIsToldAsSuchAndReplacesNothing) {
  int failures = 0;
  // Within the first file, just past it (the note's first line), then along the note.
  for (std::uintmax_t room = 0;; room = room < 12 ? room + 6 : room + 20) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    ASSERT_LT(room, 2000u) << "the save never went through";
    limitWriteRoom(room);
    try {
      save(true);
    } catch (const Error& e) {
      limitWriteRoom(std::nullopt);
      Close();
      EXPECT_EQ(e.number(), errDiskFull) << e.description();
      ASSERT_TRUE(allOld());
      ++failures;
      continue;
    }
    limitWriteRoom(std::nullopt);
    EXPECT_TRUE(allNew());
    break;
  }
  EXPECT_GT(failures, 4) << "the note was not among the writes cut short";
}

// On a drive whose file system keeps no locks: a save cut short in its burst is finished at the
// next start, one under way in a process that still runs (another copy, or this one while a save
// nested in it clears) is left to it, and no ledger of the temporaries is left behind.
TEST_F(SavedTogether, WithoutFileLocksCutSavesAreSettledAndLiveOnesKept) {
  KVT_ONLY_WITHOUT_FILE_LOCKS();
  const auto ledgerCount = [&] {
    int n = 0;
    for (const auto& e : fs::directory_iterator(ledgers())) n += e.is_regular_file();
    return n;
  };
  const pid_t killed = ::fork();
  if (killed == 0) {
    setFileReplacer([&](const fs::path& from, const fs::path& to) {
      if (to.filename() == "b.dat") ::_exit(9);
      fs::rename(from, to);
    });
    save(true);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(killed, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
  EXPECT_LE(ledgerCount(), 1) << "a ledger for every name tried";
  ClearEndedTemporaries(folder());
  EXPECT_EQ(ledgerCount(), 0) << "the killed process's ledger was not cleared";
  EXPECT_TRUE(allNew());
  for (const std::string& name : entries()) EXPECT_EQ(name.find('~'), std::string::npos) << name;

  // A save under way in another process: its note and files stay until it commits.
  make("c.sup", "old c.sup");
  int ready[2], go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  const pid_t other = ::fork();
  if (other == 0) {
    char c = 'x';
    {
      SaveTogether together(folder());
      write("c.sup");
      (void)!::write(ready[1], &c, 1);
      (void)!::read(go[0], &c, 1);
      together.commit();
    }
    ::_exit(0);
  }
  char c = 'x';
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ClearEndedTemporaries(folder());
  EXPECT_EQ(ledgerCount(), 1) << "the ledger of a process that runs was cleared";
  (void)!::write(go[1], &c, 1);
  ::waitpid(other, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(contents("c.sup"), "new c.sup\r\n") << "the other process's save was undone";
  for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);

  // This process's own save, while a save nested in it clears what ended saves left.
  {
    SaveTogether together(folder());
    write("a.dat");
    FinishCutSaves(folder());
    together.commit();
  }
  EXPECT_EQ(contents("a.dat"), "new a.dat\r\n");
  for (const std::string& name : entries()) EXPECT_EQ(name.find('~'), std::string::npos) << name;

  // A ledger left empty by a process stopped before it could name itself goes at the next start;
  // one that names no process (made where locks were kept) is left alone.
  std::ofstream(ledgers() / ".kvt-temporaries-EMPTY1");
  std::ofstream(ledgers() / ".kvt-temporaries-NAMES1") << "+\t" << path("a.dat~ABCDEF") << "\n";
  clearTemporariesOfEndedProcesses();
  EXPECT_FALSE(fs::exists(ledgers() / ".kvt-temporaries-EMPTY1"));
  EXPECT_TRUE(fs::exists(ledgers() / ".kvt-temporaries-NAMES1"));
}
