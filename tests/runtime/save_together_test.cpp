#include "runtime/save_together.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "runtime/error.h"
#include "runtime/files.h"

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
  }
  void TearDown() override {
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
// being written): the next start settles the save whole, one way or the other.
TEST_F(SavedTogether, ASaveCutShortIsSettledWholeAtTheNextStart) {
  for (int cut = 0; cut <= 2; ++cut) {
    SCOPED_TRACE("cut at rename " + std::to_string(cut));
    SetUp();
    const pid_t child = ::fork();
    if (child == 0) {
      int renames = 0;
      setFileReplacer([&](const fs::path& from, const fs::path& to) {
        if (++renames == cut) ::_exit(9);
        fs::rename(from, to);
      });
      SaveTogether together(folder());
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
    FinishCutSaves(folder());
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

// At a start the temporaries of saves that ended part-way go, in the folder and below it; those
// of saves under way (a file being written, a closed one a held note names) stay, as do names
// that are not the suite's own pattern, links, and the notes left to FinishCutSaves.
TEST_F(SavedTogether, TemporariesOfEndedSavesAreClearedAndThoseUnderWayKept) {
  fs::create_directories(dir_ / "Qubren");
  for (const char* name : {"a.dat~ABC123", "m1.CRT~E62NX8~IB3JJ2", "Qubren/column.CCC~Q1W2E3",
                           "notes~x", "~ABCDEF"})
    make(name, "left");
  fs::create_symlink(dir_ / "a.dat", dir_ / "b.dat~LINK01");
  const auto clearInChild = [&] {
    const pid_t child = ::fork();
    if (child == 0) {
      ClearEndedTemporaries(folder(), folder());
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
  };
  {
    SaveTogether together(folder());
    make("KVTSAVE.JNL~ZZZZZZ", "KVT SAVE\n");  // a note of a save cut short, not yet settled
    write("a.dat");  // closed, waiting for the burst: its note names it
    Open(path("b.dat"), OpenMode::Output, 2);  // being written
    Print(2, "new b.dat");
    clearInChild();
    std::set<std::string> names = entries();
    EXPECT_EQ(names.count("a.dat~ABC123") + names.count("m1.CRT~E62NX8~IB3JJ2"), 0u);
    EXPECT_FALSE(fs::exists(dir_ / "Qubren/column.CCC~Q1W2E3"));
    for (const char* kept : {"notes~x", "~ABCDEF", "KVTSAVE.JNL~ZZZZZZ", "b.dat~LINK01"})
      EXPECT_EQ(names.count(kept), 1u) << kept;
    int underWay = 0, notes = 0;
    for (const std::string& n : names) {
      underWay += n.rfind("a.dat~", 0) == 0 || n.rfind("b.dat~", 0) == 0;
      notes += n.rfind("KVTSAVE.JNL~", 0) == 0;
    }
    EXPECT_EQ(underWay, 3) << "the save under way lost a file";  // two, and the planted link
    EXPECT_EQ(notes, 2);
    Close(2);
    together.commit();
  }
  EXPECT_EQ(contents("a.dat"), "new a.dat\r\n");
  EXPECT_EQ(contents("b.dat"), "new b.dat\r\n");
}
