// The result files of a run: written under temporaries of this run alone, so that files left by
// a killed run (or the user's files of such names) are never taken as results, and removed on
// every path; a failure ends the report with its reason and leaves no earlier data in place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/result_set.h"
#include "host/attributes.h"
#include "host/temp_drive.h"
#include "runtime/files.h"
#include "runtime/save_together.h"

namespace kvt::analysis {
namespace {

const std::string kFolder = "C:\\KVT\\";

// The run before: a good report and data file in place.
void goodRun() {
  ResultSet r(kFolder, {"R.DOC", "A.DAT"}, "R.DOC", ResultSet::ReportRows::Plain);
  runtime::Print(r.open("R.DOC"), "GOOD REPORT");
  runtime::Print(r.open("A.DAT"), "1,2,3");
  r.commit();
}

// Entries in C:\KVT besides the results and the files put there before the run.
int strayEntries(const host::TempDrive& d) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(d.real("C:\\KVT"))) {
    const std::string name = e.path().filename().string();
    if (name != "R.DOC" && name != "A.DAT" && name != "R.DOC~" && name != "A.DAT~") ++n;
  }
  return n;
}

TEST(ResultSet, LeftoversOfAKilledRunAreNeverTakenAndFailuresSayWhy) {
  struct Case {
    const char* what;
    std::function<void(const host::TempDrive&)> leftovers;  // put there before the run
    bool fails;
  };
  // Files of the names the run writes under before: a killed run's, read-only, or folders.
  const auto killedRun = [](const host::TempDrive& d) {
    d.write("C:\\KVT\\R.DOC~", "LEFT REPORT\r\n");
    d.write("C:\\KVT\\A.DAT~", "LEFT DATA\r\n");
    host::SetAttr("C:\\KVT\\A.DAT~", host::vbReadOnly);
  };
  const auto folders = [](const host::TempDrive& d) {
    d.makeFolder("C:\\KVT\\R.DOC~");
    d.makeFolder("C:\\KVT\\A.DAT~");
  };
  const Case cases[] = {{"a killed run's files, completed", killedRun, false},
                        {"a killed run's files, failed", killedRun, true},
                        {"folders of the temporary names, completed", folders, false},
                        {"folders of the temporary names, failed", folders, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    goodRun();
    c.leftovers(d);
    {
      ResultSet r(kFolder, {"R.DOC", "A.DAT"}, "R.DOC", ResultSet::ReportRows::Plain);
      runtime::Print(r.open("R.DOC"), "NEW REPORT");  // A.DAT is never opened
      if (c.fails)
        r.fail("STOPPED: BECAUSE");
      else
        r.commit();
    }
    EXPECT_EQ(d.read("C:\\KVT\\R.DOC"),
              c.fails ? "NEW REPORT\r\nSTOPPED: BECAUSE\r\n" : "NEW REPORT\r\n");
    EXPECT_EQ(d.read("C:\\KVT\\A.DAT"), "");
    EXPECT_FALSE(host::GetAttr("C:\\KVT\\A.DAT") & host::vbReadOnly);
    EXPECT_EQ(strayEntries(d), 0) << "a temporary was left";
  }
}

// The temporaries of runs killed before are cleared by the next run; files of other names, and
// the user's named like temporaries, stay.
TEST(ResultSet, ARunClearsTheTemporariesKilledRunsLeft) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  const std::vector<std::string> kept = {"R.DOC~",       "A.DAT~notes",  "A.DAT~AB12C",
                                         "B.DAT~AB12CD", "A.DAT.bak",    "R.DOC~AB12CD",
                                         "a.dat~backup", "A.DAT~QWERTY~ASDFGH"};
  for (const std::string& name : kept) d.write(kFolder + name, "KEPT\r\n");
  const pid_t child = ::fork();
  if (child == 0) {
    ResultSet r(kFolder, {"R.DOC", "A.DAT"}, "R.DOC", ResultSet::ReportRows::Plain);
    runtime::Print(r.open("R.DOC"), "HALF A REPORT");
    runtime::Print(r.open("A.DAT"), "1,2");
    r.close("A.DAT");
    ::_exit(9);  // killed before its files were put in place
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  const auto names = [&] {
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(d.real("C:\\KVT")))
      found.push_back(e.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  };
  ASSERT_EQ(names().size(), kept.size() + 2) << "the killed run left no temporaries";
  goodRun();
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {"A.DAT", "R.DOC"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names(), expected);
  for (const std::string& name : kept) EXPECT_EQ(d.read(kFolder + name), "KEPT\r\n") << name;
}

// A result file is written straight into the run's own temporary: no second temporary beside it
// to make and rename over it at every close.
TEST(ResultSet, AResultFileIsWrittenStraightIntoItsTemporary) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  ResultSet r(kFolder, {"R.DOC"}, "R.DOC", ResultSet::ReportRows::Plain);
  const int n = r.open("R.DOC");
  runtime::Print(n, "PART OF A REPORT");
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(d.real("C:\\KVT")))
    names.push_back(e.path().filename().string());
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(kFolder + names[0], r.path("R.DOC"));
  r.close("R.DOC");
  EXPECT_EQ(d.read(r.path("R.DOC")), "PART OF A REPORT\r\n");
  r.commit();
  EXPECT_EQ(d.read("C:\\KVT\\R.DOC"), "PART OF A REPORT\r\n");
}

TEST(ResultSet, ARunThatNeitherCommitsNorFailsLeavesNoTemporaryAndTheEarlierFiles) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  goodRun();
  {
    ResultSet r(kFolder, {"R.DOC", "A.DAT"}, "R.DOC", ResultSet::ReportRows::Plain);
    runtime::Print(r.open("A.DAT"), "HALF");
    EXPECT_NE(r.path("A.DAT"), r.path("R.DOC"));
  }
  EXPECT_EQ(d.read("C:\\KVT\\A.DAT"), "1,2,3\r\n");
  EXPECT_EQ(strayEntries(d), 0);
}

TEST(ResultSet, AReadOnlyDataFileFailsTheRunAndTheReportSaysSo) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  goodRun();
  host::SetAttr("C:\\KVT\\A.DAT", host::vbReadOnly);
  ResultSet r(kFolder, {"R.DOC", "A.DAT"}, "R.DOC", ResultSet::ReportRows::Quoted);
  runtime::Print(r.open("R.DOC"), "NEW REPORT");
  try {
    r.commit();
    FAIL() << "a read-only result committed";
  } catch (const std::exception& e) {
    r.fail(e.what());
  }
  EXPECT_EQ(d.read("C:\\KVT\\R.DOC"),
            "NEW REPORT\r\n\"A.DAT is read-only, so it could not be written\"\r\n");
  EXPECT_EQ(strayEntries(d), 0);
}

// The files of a Finish (an estimate's rows, report and bar lines; an element form's user file
// and working files) killed before each rename that puts them in place: once the next start has
// settled the save they are all as they were or all as saved, and no temporary is left.
TEST(WriteAllOrNone, AFinishKilledBetweenItsRenamesIsSettledWholeAtTheNextStart) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"C:\\KVT\\QUBREN\\m1.CBS", "new rows\r\n"},
      {"C:\\KVT\\QUBREN\\m1.CRT", "new report\r\n"},
      {"C:\\KVT\\QUBREN\\m1.CVL", "new bar lines\r\n"}};
  for (int cut = 1; cut <= 3; ++cut) {
    SCOPED_TRACE("killed before rename " + std::to_string(cut));
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    d.makeFolder("C:\\KVT\\QUBREN");
    for (const auto& [path, bytes] : files) d.write(path, "old" + bytes.substr(3));
    const pid_t child = ::fork();
    if (child == 0) {
      int renames = 0;
      runtime::setFileReplacer([&](const std::filesystem::path& from, const std::filesystem::path& to) {
        if (++renames == cut) ::_exit(9);
        std::filesystem::rename(from, to);
      });
      writeAllOrNone(files);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9);
    runtime::FinishCutSaves("C:\\KVT\\");
    std::string seen;
    for (const auto& [path, bytes] : files) seen += d.read(path);
    EXPECT_TRUE(seen == "new rows\r\nnew report\r\nnew bar lines\r\n" ||
                seen == "old rows\r\nold report\r\nold bar lines\r\n")
        << seen;
    for (const char* folder : {"C:\\KVT", "C:\\KVT\\QUBREN"})
      for (const auto& e : std::filesystem::directory_iterator(d.real(folder)))
        EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
  }
}

// A set whose file lies off the drive is refused before anything is written, with that reason.
TEST(WriteAllOrNone, AFileOffTheDriveIsRefusedWithThatReason) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT\\QUBREN");
  d.write("C:\\KVT\\QUBREN\\m1.CBS", "old rows\r\n");
  for (const char* off : {"D:\\m1.CRT", "C:\\KVT\\..\\..\\m1.CRT", "\\\\server\\share\\m1.CRT"}) {
    try {
      writeAllOrNone({{"C:\\KVT\\QUBREN\\m1.CBS", "new rows\r\n"}, {off, "new report\r\n"}});
      ADD_FAILURE() << off << " was written";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string(off) +
                    " cannot be written: it lies outside drive C:, where the suite keeps every "
                    "file it writes");
    }
    EXPECT_EQ(d.read("C:\\KVT\\QUBREN\\m1.CBS"), "old rows\r\n");
  }
}

// A set saved where the user chose is refused, before anything is written, naming the folder
// that is not there or the folder that stands under the file's name, never the working folder:
// an estimate's Finish to C:\KVT\NOPE\pits.QTY, or onto a folder named pits.QTY.
TEST(WriteAllOrNone, AFolderNotThereOrAFolderForTheFileIsNamed) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT\\QUBREN\\pits.QTY");
  d.write("C:\\KVT\\qaexcavation.doc", "old report\r\n");
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\KVT\\NOPE\\pits.QTY",
       "pits.QTY cannot be written: its folder C:\\KVT\\NOPE does not exist"},
      {"C:\\KVT\\QUBREN\\pits.QTY", "pits.QTY cannot be written: it is a folder"}};
  for (const auto& [file, why] : cases) {
    try {
      writeAllOrNone({{file, "new rows\r\n"}, {"C:\\KVT\\qaexcavation.doc", "new report\r\n"}});
      ADD_FAILURE() << file << " was written";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), why);
    }
    EXPECT_EQ(d.read("C:\\KVT\\qaexcavation.doc"), "old report\r\n");
  }
}

// A run's mark is made where it stands, never through a temporary and a rename: from the start
// of the run there is a mark at every moment, so a run killed at any point is never read as
// complete. An old mark made read-only is replaced; a pipe or a link under its name is refused
// at once (no wait on the pipe).
TEST(RunMark, IsMadeInPlaceAndThereAtEveryMoment) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  int renames = 0;
  runtime::setFileReplacer([&](const std::filesystem::path& from, const std::filesystem::path& to) {
    ++renames;
    std::filesystem::rename(from, to);
  });
  d.write("C:\\KVT\\PREP3DF.RUN", "THE 3D FRAME INPUT WAS NOT PREPARED: NO MEMBERS\r\n");
  std::filesystem::permissions(d.real("C:\\KVT\\PREP3DF.RUN"), std::filesystem::perms::owner_read);
  {
    RunMark mark(kFolder, "PREP3DF");
    EXPECT_EQ(d.read("C:\\KVT\\PREP3DF.RUN"), "PREP3DF HAS NOT COMPLETED\r\n");
    mark.fail("THE 3D FRAME INPUT WAS NOT PREPARED: KILLED");
    EXPECT_EQ(d.read("C:\\KVT\\PREP3DF.RUN"), "THE 3D FRAME INPUT WAS NOT PREPARED: KILLED\r\n");
    mark.clear();
  }
  EXPECT_FALSE(RunMark::present(kFolder, "PREP3DF"));
  EXPECT_EQ(renames, 0);
  runtime::setFileReplacer(nullptr);
  ASSERT_EQ(::mkfifo(d.real("C:\\KVT\\FRAME3D.RUN").c_str(), 0644), 0);
  EXPECT_ANY_THROW(RunMark(kFolder, "FRAME3D"));
  std::filesystem::create_symlink("/tmp", d.real("C:\\KVT\\FRAME2D.RUN"));
  EXPECT_ANY_THROW(RunMark(kFolder, "FRAME2D"));
}

// An engine marks its run at its start, and the run it calls marks its own, the same mark: it is
// written (and synced) once, and a reason already in it is not written again.
TEST(RunMark, IsWrittenOnceWhereARunInsideMarksItAgain) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  const auto untouched = [&] { d.write("C:\\KVT\\FRAME2D.RUN", "UNTOUCHED\r\n"); };
  {
    RunMark engine(kFolder, "FRAME2D");
    untouched();
    {
      RunMark run(kFolder, "FRAME2D");
      EXPECT_EQ(d.read("C:\\KVT\\FRAME2D.RUN"), "UNTOUCHED\r\n");
      run.fail("THE 2D ANALYSIS STOPPED: NO MEMBERS");
      EXPECT_EQ(d.read("C:\\KVT\\FRAME2D.RUN"), "THE 2D ANALYSIS STOPPED: NO MEMBERS\r\n");
    }
    untouched();
    engine.fail("THE 2D ANALYSIS STOPPED: NO MEMBERS");
    EXPECT_EQ(d.read("C:\\KVT\\FRAME2D.RUN"), "UNTOUCHED\r\n");
    engine.fail("FRAME2D STOPPED: OUT OF MEMORY");  // another reason is written
    EXPECT_EQ(d.read("C:\\KVT\\FRAME2D.RUN"), "FRAME2D STOPPED: OUT OF MEMORY\r\n");
  }
  // A run of its own again marks itself.
  untouched();
  RunMark next(kFolder, "FRAME2D");
  EXPECT_EQ(d.read("C:\\KVT\\FRAME2D.RUN"), "FRAME2D HAS NOT COMPLETED\r\n");
}

// A mark still held but cleared (its run's output in place) or removed is gone: a run that starts
// then marks itself again, or it would read as complete while it runs.
TEST(RunMark, IsMadeAgainOnceTheMarkHeldIsCleared) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  RunMark engine(kFolder, "FRAME2D");
  for (const auto& [what, end] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"cleared", [&] { engine.clear(); }},
           {"removed", [] { RunMark::remove(kFolder, "FRAME2D"); }}}) {
    end();
    ASSERT_FALSE(RunMark::present(kFolder, "FRAME2D")) << what;
    RunMark again(kFolder, "FRAME2D");
    EXPECT_EQ(d.read("C:\\KVT\\FRAME2D.RUN"), "FRAME2D HAS NOT COMPLETED\r\n") << what;
    again.fail("THE 2D ANALYSIS STOPPED: NO MEMBERS");
    EXPECT_EQ(d.read("C:\\KVT\\FRAME2D.RUN"), "THE 2D ANALYSIS STOPPED: NO MEMBERS\r\n") << what;
  }
}

}  // namespace
}  // namespace kvt::analysis
