// The suite's own records at the drive root: out of reach of the user's saves, written whole and
// never through a link planted beside them; and the run lock that keeps two copies of the suite
// on one drive from running at once.
#include "host/records.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/attributes.h"
#include "host/path.h"
#include "host/run_lock.h"
#include "../support/other_copy.h"
#include "../support/without_locks.h"
#include "host/temp_drive.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "test_util.h"

namespace fs = std::filesystem;
using namespace host;

namespace {

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Records, AreOutOfReachOfProgramPathsAndNeverWrittenThroughALink) {
  TempDrive drive;
  const fs::path outside = drive.root().parent_path() / (drive.root().filename().string() + "-x");
  std::ofstream(outside) << "outside";
  for (const char* name : {".kvt-engines", ".kvt-attributes", ".kvt-run", ".KVT-ENGINES.tmp"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string("C:\\") + name;
    EXPECT_EQ(errorOf([&] { runtime::SaveWholeFile(path, "user text"); }),
              runtime::errPathFileAccess);
  }
  // Links planted where the records and their temporaries go are replaced, never followed.
  for (const char* name : {".kvt-engines", ".kvt-engines.tmp", ".kvt-attributes.tmp"})
    fs::create_symlink(outside, drive.root() / name);
  writeRecordFile(drive.root() / ".kvt-engines", "SLABRECT.EXE 1f\n");
  EXPECT_FALSE(fs::is_symlink(drive.root() / ".kvt-engines"));
  EXPECT_EQ(bytesOf(drive.root() / ".kvt-engines"), "SLABRECT.EXE 1f\n");
  setAttributeStore(AttributeStore::SideFile);
  drive.write(R"(C:\a.txt)", "a");
  SetAttr(R"(C:\a.txt)", vbHidden);
  EXPECT_EQ(GetAttr(R"(C:\a.txt)"), vbHidden);
  setAttributeStore(AttributeStore::Automatic);
  EXPECT_EQ(bytesOf(outside), "outside");
  // A record that is a link is not read through either.
  fs::remove(drive.root() / ".kvt-engines");
  fs::create_symlink(outside, drive.root() / ".kvt-engines");
  EXPECT_FALSE(readRecordFile(drive.root() / ".kvt-engines"));
  fs::remove(outside);
}

TEST(RunLock, ASecondProcessOnTheDriveIsToldTheRunUnderWay) {
  TempDrive drive;
  kvt::testing::OtherCopyRun child("PREP3DF.EXE");
  const auto holder = holdRunLock("FRAME3D.EXE");
  ASSERT_TRUE(holder);
  EXPECT_TRUE(holder->busy);
  EXPECT_EQ(holder->text.rfind("PREP3DF.EXE, process " + std::to_string(child.pid()) + ", since ",
                               0),
            0u)
      << holder->text;
  EXPECT_EQ(runLockHolds(), 0);
  child.release();
  // The other copy's end lets the lock go, however it ended; holds of one process add up.
  EXPECT_FALSE(holdRunLock("FRAME3D.EXE"));
  EXPECT_FALSE(holdRunLock("FRAME3D.EXE"));
  EXPECT_EQ(runLockHolds(), 2);
  releaseRunLock();
  releaseRunLock();
  EXPECT_EQ(runLockHolds(), 0);
}

// A lock that cannot be had never lets a run go ahead unguarded, but for a drive that is
// read-only, where nothing can be made and the user is told the run is not guarded.
TEST(RunLock, ALockThatCannotBeHadRefusesTheRunButOnAReadOnlyDrive) {
  struct Case {
    const char* what;
    void (*plant)(const fs::path& record);
    const char* told;
  };
  const Case cases[] = {
      {"a link planted in its place",
       [](const fs::path& record) { fs::create_symlink("/tmp", record); },
       "the run lock C:\\.kvt-run is a link, which KVT does not follow"},
      {"a folder of its name", [](const fs::path& record) { fs::create_directory(record); },
       "the run lock C:\\.kvt-run is a folder or a device, not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDrive drive;
    c.plant(drive.root() / ".kvt-run");
    const auto refusal = holdRunLock("FRAME2D.EXE");
    ASSERT_TRUE(refusal);
    EXPECT_FALSE(refusal->busy);
    EXPECT_EQ(refusal->text, c.told);
    EXPECT_EQ(runLockHolds(), 0);
  }

  // The drive made read-only: its write bits cleared and, for a user who writes anywhere, the
  // immutable flag set.
  TempDrive drive;
  const fs::path root = drive.root();
  ::chmod(root.c_str(), 0555);
  const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int flags = 0;
  const bool immutable = ::access(root.c_str(), W_OK) == 0 && fd >= 0 &&
                         ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                         (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
  const bool readOnly = ::access(root.c_str(), W_OK) != 0;
  const auto held = holdRunLock("FRAME2D.EXE");
  const int holds = runLockHolds();
  const std::string because = runLockMissingBecause();
  releaseRunLock();
  if (immutable) {
    flags &= ~FS_IMMUTABLE_FL;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
  }
  if (fd >= 0) ::close(fd);
  ::chmod(root.c_str(), 0755);
  if (!readOnly) GTEST_SKIP() << "the drive could not be made read-only here";
  EXPECT_FALSE(held);
  EXPECT_EQ(holds, 1);
  EXPECT_EQ(because, "the drive is read-only, so its run lock C:\\.kvt-run cannot be made");
  EXPECT_EQ(runLockMissingBecause(), "");
}

// A drive whose file system keeps no locks is treated as a read-only one: the run goes ahead, told
// that it is not guarded, rather than being refused as if another copy held the lock.
TEST(RunLock, WithoutFileLocksARunGoesAheadAndIsToldItIsNotGuarded) {
  KVT_ONLY_WITHOUT_FILE_LOCKS();
  TempDrive drive;
  EXPECT_FALSE(holdRunLock("PREP2DF.EXE"));
  EXPECT_FALSE(holdRunLock("FRAME2D.EXE"));
  EXPECT_EQ(runLockHolds(), 2);
  EXPECT_EQ(runLockMissingBecause(),
            "the drive's file system keeps no file locks, so its run lock C:\\.kvt-run cannot be "
            "held");
  releaseRunLock();
  releaseRunLock();
  EXPECT_EQ(runLockHolds(), 0);
  EXPECT_EQ(runLockMissingBecause(), "");
}

}  // namespace
