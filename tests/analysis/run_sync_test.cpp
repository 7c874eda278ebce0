// A run's results are on the disk before its mark goes: the data of every file the run put in
// place, and the folder's entries after its renames, are synced while the mark still stands. A
// machine stop after the mark's removal then finds the results whole; one before it finds the
// mark, which refuses them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analysis/frame_input.h"
#include "analysis/plane_frame.h"
#include "analysis/result_set.h"
#include "analysis/space_frame.h"
#include "analysis/space_input.h"
#include "host/fileops.h"
#include "host/temp_drive.h"
#include "plane_fixture.h"
#include "runtime/disk_sync.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "space_fixture.h"

namespace kvt::analysis {
namespace {

namespace fs = std::filesystem;

// The files of a folder by name, each with its inode.
std::map<std::string, ino_t> entriesOf(const fs::path& folder) {
  std::map<std::string, ino_t> found;
  for (const auto& e : fs::directory_iterator(folder)) {
    struct stat st {};
    if (e.is_regular_file() && ::stat(e.path().c_str(), &st) == 0)
      found[e.path().filename().string()] = st.st_ino;
  }
  return found;
}

// Watches the syncs of a run in `folder` whose mark is `mark`: what each sync put on the disk
// and whether the mark stood then.
class SyncTrace {
 public:
  SyncTrace(fs::path folder, std::string mark)
      : folder_(std::move(folder)), mark_(std::move(mark)), before_(entriesOf(folder_)) {
    runtime::watchDiskSyncs([this](runtime::DiskSync kind, const fs::path& path) {
      Seen seen{kind, 0, {}, fs::exists(folder_ / mark_)};
      struct stat st {};
      if (kind == runtime::DiskSync::File && ::stat(path.c_str(), &st) == 0) seen.file = st.st_ino;
      if (kind == runtime::DiskSync::Folder && fs::equivalent(path, folder_))
        seen.entries = entriesOf(folder_);
      seen_.push_back(std::move(seen));
    });
  }
  ~SyncTrace() { runtime::watchDiskSyncs({}); }
  SyncTrace(const SyncTrace&) = delete;
  SyncTrace& operator=(const SyncTrace&) = delete;

  // The files the run put in place (new, or another file than before under the name).
  std::vector<std::string> placed() const {
    std::vector<std::string> names;
    for (const auto& [name, inode] : entriesOf(folder_)) {
      const auto was = before_.find(name);
      if (name != mark_ && (was == before_.end() || was->second != inode)) names.push_back(name);
    }
    return names;
  }
  // Each placed file that was not on the disk, data and entry, while the mark stood; what of it
  // was not.
  std::vector<std::string> notOnTheDiskUnderTheMark() const {
    std::vector<std::string> missing;
    const auto now = entriesOf(folder_);
    for (const std::string& name : placed()) {
      const ino_t inode = now.at(name);
      bool data = false, entry = false;
      for (const Seen& s : seen_) {
        if (!s.markStood) continue;
        data = data || (s.kind == runtime::DiskSync::File && s.file == inode);
        const auto e = s.entries.find(name);
        entry = entry || (e != s.entries.end() && e->second == inode);
      }
      if (!data) missing.push_back(name + " (its data)");
      if (!entry) missing.push_back(name + " (its entry)");
    }
    return missing;
  }

 private:
  struct Seen {
    runtime::DiskSync kind;
    ino_t file;                           // the file synced
    std::map<std::string, ino_t> entries;  // the folder's entries, when it was the one synced
    bool markStood;
  };
  fs::path folder_;
  std::string mark_;
  std::map<std::string, ino_t> before_;
  std::vector<Seen> seen_;
};

TEST(RunSync, EveryRunPutsItsResultsOnTheDiskBeforeItsMarkGoes) {
  struct Case {
    const char* run;
    const char* mark;
    std::function<void(const host::TempDrive&)> before;
    std::function<bool()> start;  // true when the run completed
    std::size_t files;            // that it puts in place
  };
  const std::string gable =
      "5\r\n1,6,1,0,0,3,.3,.3\r\n2,6,4,0,0,3,.3,.3\r\n3,1,2,2,0,1.155,.2,.3\r\n"
      "4,2,5,2,0,1.155,.2,.3\r\n5,1,3,4,0,0,.2,.3\r\n6,3,4,4,0,0,.2,.3\r\n7,3,5,0,0,2.309,.2,.2\r\n"
      "8,5,4,4,0,-2.309,.2,.3\r\n0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n";
  const auto planeFrame = [](const host::TempDrive& d) {
    testing::portalFrame().write(d);
    testing::writeParameters(d, {"2", "1", "1"});
  };
  const auto spaceFrame = [&gable](const host::TempDrive& d) {
    d.write("C:\\KVT\\APM11.CVL", "8\r\n");
    d.write("C:\\KVT\\APM12.CVL", gable);
    d.write("C:\\KVT\\input6.lod",
            "0,0\r\n0,0\r\n1,10\r\n0,0\r\n1,10\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n1,10\r\n0,0\r\n");
    d.write("C:\\KVT\\APM13.CVL", "25000000,10000000\r\n3\r\n");
  };
  const Case cases[] = {
      {"the plane frame's input (PREP2DF)", "PREP2DF.RUN", planeFrame,
       [] { return prepareFrameInput().completed(); }, 5},
      {"the plane frame's analysis (FRAME2D)", "FRAME2D.RUN",
       [&](const host::TempDrive& d) {
         planeFrame(d);
         ASSERT_TRUE(prepareFrameInput().completed());
       },
       [] { return runPlaneFrameAnalysis().completed(); }, 12},
      {"the space frame's input (PREP3DF)", "PREP3DF.RUN", spaceFrame,
       [] { return prepareSpaceFrameInput().completed(); }, 4},
      {"the space frame's analysis (FRAME3D)", "FRAME3D.RUN",
       [&](const host::TempDrive& d) {
         spaceFrame(d);
         ASSERT_TRUE(prepareSpaceFrameInput().completed());
       },
       [] { return runSpaceFrame().completed(); }, 9},
      // The design engines' runs: a result set committed, then the mark cleared.
      {"a design engine's run", "SLABX.RUN", nullptr,
       [] {
         RunMark mark("C:\\KVT\\", "SLABX");
         ResultSet r("C:\\KVT\\", {"SLABX.DOC", "SLABX.DAT"}, "SLABX.DOC",
                     ResultSet::ReportRows::Plain);
         runtime::Print(r.open("SLABX.DOC"), "REPORT");
         runtime::Print(r.open("SLABX.DAT"), "1,2,3");
         r.commit();
         mark.clear();
         return true;
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    if (c.before) c.before(d);
    // A run before this one, so that each result replaces a file.
    ASSERT_TRUE(c.start());
    SyncTrace trace(d.real("C:\\KVT"), c.mark);
    ASSERT_TRUE(c.start());
    EXPECT_FALSE(std::filesystem::exists(d.real("C:\\KVT") / c.mark));
    EXPECT_EQ(trace.placed().size(), c.files);
    EXPECT_EQ(trace.notOnTheDiskUnderTheMark(), std::vector<std::string>{});
  }
}

// A Finish's files saved where no suite has made its working folder (so with no save note) are on
// the disk before they replace the files saved before, and their renames after.
TEST(RunSync, AFinishWithoutAWorkingFolderIsOnTheDiskBeforeAndAfterItsRenames) {
  host::TempDrive d;
  d.write("C:\\Work\\A.CVL", "old a");
  d.write("C:\\Work\\B.CVL", "old b");
  std::vector<std::string> seen;
  runtime::watchDiskSyncs([&](runtime::DiskSync kind, const fs::path& synced) {
    seen.push_back(std::string(kind == runtime::DiskSync::File ? "file " : "folder ") +
                   synced.filename().string().substr(0, 6) + ": " + d.read("C:\\Work\\A.CVL") +
                   ", " + d.read("C:\\Work\\B.CVL"));
  });
  writeAllOrNone({{"C:\\Work\\A.CVL", "new a"}, {"C:\\Work\\B.CVL", "new b"}});
  runtime::watchDiskSyncs({});
  EXPECT_EQ(seen, (std::vector<std::string>{"file A.CVL~: old a, old b", "file B.CVL~: old a, old b",
                                            "folder Work: new a, new b"}));
}

}  // namespace
}  // namespace kvt::analysis

namespace kvt::analysis {
namespace {

// A write-back that fails (the disk reports an I/O error, or a full disk it had not reported to
// the writes) leaves a file's data off the disk: a save then replaces nothing and says why, as a
// write that failed does, and a run keeps its mark with the reason, so that its results are
// refused after a machine stop as at once.
TEST(RunSync, AWriteBackThatFailsIsToldAndReplacesNothing) {
  struct FailedSyncs {
    FailedSyncs() {
      // The run marks aside (their own failure is told below): the files' data.
      runtime::failDiskSyncs([](runtime::DiskSync kind, const fs::path& path) {
        return kind == runtime::DiskSync::File && path.extension() != ".RUN" ? EIO : 0;
      });
    }
    ~FailedSyncs() { runtime::failDiskSyncs({}); }
  };
  {
    SCOPED_TRACE("the plane frame's analysis (FRAME2D)");
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    testing::portalFrame().write(d);
    testing::writeParameters(d, {"2", "1", "1"});
    ASSERT_TRUE(prepareFrameInput().completed());
    ASSERT_TRUE(runPlaneFrameAnalysis().completed());
    PlaneRunOutcome outcome;
    {
      FailedSyncs failing;
      outcome = runPlaneFrameAnalysis();
    }
    EXPECT_FALSE(outcome.completed());
    EXPECT_EQ(outcome.message,
              "THE 2D ANALYSIS STOPPED: APK12.DOC COULD NOT BE PUT ON THE DISK (DEVICE I/O ERROR)");
    EXPECT_TRUE(RunMark::present("C:\\KVT\\", "FRAME2D"));
  }
  {
    // The mark is what refuses a run's results after a machine stop: a run whose mark cannot be
    // put on the disk does not go on as if it could.
    SCOPED_TRACE("the plane frame's analysis, its mark not on the disk");
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    testing::portalFrame().write(d);
    testing::writeParameters(d, {"2", "1", "1"});
    ASSERT_TRUE(prepareFrameInput().completed());
    runtime::failDiskSyncs([](runtime::DiskSync, const fs::path& path) {
      return path.extension() == ".RUN" ? EIO : 0;
    });
    const PlaneRunOutcome outcome = runPlaneFrameAnalysis();
    runtime::failDiskSyncs({});
    EXPECT_FALSE(outcome.completed());
    EXPECT_EQ(outcome.message,
              "THE 2D ANALYSIS STOPPED: FRAME2D.RUN COULD NOT BE PUT ON THE DISK (DEVICE I/O ERROR)");
    EXPECT_TRUE(RunMark::present("C:\\KVT\\", "FRAME2D"));
    EXPECT_EQ(d.read("C:\\KVT\\DISPL.CVL"), "");
  }
  for (const char* folder : {"C:\\KVT\\", "C:\\Work\\"}) {
    SCOPED_TRACE(std::string("a Finish's files in ") + folder + " (with and without a save note)");
    host::TempDrive d;
    d.write(std::string(folder) + "A.CVL", "old a");
    d.write(std::string(folder) + "B.CVL", "old b");
    FailedSyncs failing;
    try {
      writeAllOrNone({{std::string(folder) + "A.CVL", "new a"}, {std::string(folder) + "B.CVL", "new b"}});
      ADD_FAILURE() << "saved";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), "A.CVL could not be written (Device I/O error)");
    }
    EXPECT_EQ(d.read(std::string(folder) + "A.CVL"), "old a");
    EXPECT_EQ(d.read(std::string(folder) + "B.CVL"), "old b");
  }
  {
    SCOPED_TRACE("a file saved over another, and a copy over another");
    host::TempDrive d;
    d.write("C:\\Work\\A.CVL", "old a");
    d.write("C:\\Work\\B.CVL", "old b");
    FailedSyncs failing;
    try {
      runtime::SaveWholeFile("C:\\Work\\A.CVL", "new a");
      ADD_FAILURE() << "saved";
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.number(), runtime::errDeviceIo);
    }
    try {
      host::FileCopy("C:\\Work\\A.CVL", "C:\\Work\\B.CVL");
      ADD_FAILURE() << "copied";
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.number(), runtime::errDeviceIo);
    }
    EXPECT_EQ(d.read("C:\\Work\\A.CVL"), "old a");
    EXPECT_EQ(d.read("C:\\Work\\B.CVL"), "old b");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.real("C:\\Work")), fs::directory_iterator()),
              2);
  }
}

}  // namespace
}  // namespace kvt::analysis
