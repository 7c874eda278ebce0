#include "host/path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/drive.h"
#include "host/temp_drive.h"
#include "runtime/path_resolver.h"
#include "test_util.h"

namespace fs = std::filesystem;
using runtime::PathUse;

TEST(Path, FindsExistingEntriesWhateverTheirCaseAndSpelling) {
  host::TempDrive drive;
  drive.write(R"(C:\KVT\TINPUT2.DAT)", "x");
  fs::path file = drive.root() / "KVT" / "TINPUT2.DAT";
  drive.makeFolder(R"(C:\KVT\QUBREN)");
  host::ChDir(R"(C:\KVT\QUBREN)");
  for (const char* spelling : {
           R"(C:\KVT\TINPUT2.DAT)", R"(c:\kvt\tinput2.dat)", R"(C:\KVT\Tinput2.dat)",
           "C:/KVT/TINPUT2.DAT", R"(C:\\KVT\\TINPUT2.DAT)", R"(\KVT\TINPUT2.DAT)",
           R"(..\TINPUT2.DAT)", R"(C:..\tinput2.dat)", R"(C:\KVT\.\QUBREN\..\TINPUT2.DAT)",
           R"(C:\KVT\TINPUT2.DAT.)",  // trailing points are dropped, as the platform does
       }) {
    SCOPED_TRACE(spelling);
    EXPECT_EQ(host::resolve(spelling, PathUse::Read), file);
    EXPECT_EQ(host::resolve(spelling, PathUse::Create), file);
  }
}

TEST(Path, NewNamesAreMadeAsSpelledInTheExistingFolder) {
  host::TempDrive drive;
  drive.makeFolder(R"(C:\KVT)");
  EXPECT_EQ(host::resolve(R"(c:\kvt\NewFile.Txt)", PathUse::Create),
            drive.root() / "KVT" / "NewFile.Txt");
  EXPECT_EQ(errorOf([] { host::resolve(R"(C:\KVT\NewFile.Txt)", PathUse::Read); }), 53);
  EXPECT_EQ(errorOf([] { host::resolve(R"(C:\NOFOLDER\X.DAT)", PathUse::Create); }), 76);
  EXPECT_EQ(errorOf([] { host::resolve(R"(C:\NOFOLDER\X.DAT)", PathUse::Read); }), 76);
}

TEST(Path, OfTwoNamesDifferingInCaseTheExactOneWinsElseTheFirstInByteOrder) {
  host::TempDrive drive;
  drive.write(R"(C:\data.txt)", "lower");
  drive.write(R"(C:\DATA.TXT)", "upper");
  drive.write(R"(C:\Data.txt)", "mixed");
  EXPECT_EQ(host::resolve(R"(C:\data.txt)", PathUse::Read).filename(), "data.txt");
  EXPECT_EQ(host::resolve(R"(C:\Data.txt)", PathUse::Read).filename(), "Data.txt");
  EXPECT_EQ(host::resolve(R"(C:\dATA.txt)", PathUse::Read).filename(), "DATA.TXT");
}

TEST(Path, LatinOneNamesAreUtf8OnDiskAndMatchWithoutCase) {
  host::TempDrive drive;
  fs::path made = host::resolve("C:\\Gr\xFC\xDF.txt", PathUse::Create);  // "Grüß.txt"
  EXPECT_EQ(made.filename().string(), "Gr\xC3\xBC\xC3\x9F.txt");
  std::ofstream(made) << "x";
  EXPECT_EQ(host::resolve("C:\\GR\xDC\xDF.TXT", PathUse::Read), made);
  EXPECT_EQ(host::programPath(made), std::optional<std::string>("C:\\Gr\xFC\xDF.txt"));
}

TEST(Path, NothingAboveTheDriveRootCanBeReached) {
  host::TempDrive drive;
  drive.makeFolder(R"(C:\KVT)");
  fs::path outside = drive.root().parent_path() / "outside";
  fs::create_directories(outside);
  std::ofstream(outside / "secret.txt") << "x";
  fs::create_directory_symlink(outside, drive.root() / "KVT" / "link");
  fs::create_symlink(outside / "secret.txt", drive.root() / "KVT" / "file.lnk");
  fs::create_symlink(outside / "new.txt", drive.root() / "KVT" / "dangling.lnk");
  fs::create_symlink("dangling.lnk", drive.root() / "KVT" / "chain.lnk");
  for (const char* path :
       {R"(C:\..\outside\secret.txt)", R"(..\secret.txt)", R"(C:\KVT\..\..\outside\secret.txt)",
        R"(C:\KVT\link\secret.txt)", R"(C:\kvt\LINK\new.txt)", R"(C:\KVT\file.lnk)",
        R"(C:\KVT\dangling.lnk)", R"(C:\KVT\chain.lnk)"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(errorOf([&] { host::resolve(path, PathUse::Read); }), 75);
    EXPECT_EQ(errorOf([&] { host::resolve(path, PathUse::Create); }), 75);
  }
  EXPECT_FALSE(fs::exists(outside / "new.txt"));
}

TEST(Path, LinksInsideTheDriveAreFollowed) {
  host::TempDrive drive;
  drive.write(R"(C:\KVT\QUBREN\A.DAT)", "x");
  fs::create_directory_symlink(drive.root() / "KVT" / "QUBREN", drive.root() / "short");
  EXPECT_EQ(host::resolve(R"(C:\SHORT\a.dat)", PathUse::Read),
            drive.root() / "KVT" / "QUBREN" / "A.DAT");
}

TEST(Path, MalformedPathsOtherDrivesAndFoldersRaise) {
  host::TempDrive drive;
  drive.makeFolder(R"(C:\KVT)");
  struct Case {
    const char* path;
    int error;
  } cases[] = {
      {"", 52},
      {R"(C:\KVT\A*.DAT)", 52},
      {R"(C:\KVT\A?.DAT)", 52},
      {R"(C:\KVT\A|B.DAT)", 52},
      {R"(C:\KVT\A:B.DAT)", 52},
      {"C:\\KVT\\A\tB", 52},
      {R"(D:\KVT\X.DAT)", 76},
      {R"(\\server\share\X.DAT)", 76},
      {R"(C:\KVT)", 75},  // a folder is not a file
      {R"(C:\)", 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(errorOf([&] { host::resolve(c.path, PathUse::Create); }), c.error);
  }
}

TEST(Path, CurrentFolderStartsAtTheRootAndFollowsChDir) {
  host::TempDrive drive;
  drive.makeFolder(R"(C:\KVT\Qubren)");
  EXPECT_EQ(host::CurDir(), "C:\\");
  host::ChDir(R"(c:\kvt\QUBREN\)");
  EXPECT_EQ(host::CurDir(), R"(C:\KVT\Qubren)");
  EXPECT_EQ(host::resolve("X.DAT", PathUse::Create), drive.root() / "KVT" / "Qubren" / "X.DAT");
  EXPECT_EQ(errorOf([] { host::ChDir(R"(C:\MISSING)"); }), 76);
  EXPECT_EQ(host::CurDir(), R"(C:\KVT\Qubren)");
}

TEST(Path, RealPathsInsideTheDriveOrTheProgramFolderAreTakenAsTheyAre) {
  host::TempDrive drive;
  drive.write(R"(C:\KVT\A.DAT)", "x");
  std::ofstream(drive.programFolder() / "kvt.ini") << "[Misc]\n";
  std::string program = drive.programFolder().string();
  EXPECT_EQ(host::resolve(program + "\\KVT.INI", PathUse::Read), drive.programFolder() / "kvt.ini");
  EXPECT_EQ(host::resolve((drive.root() / "kvt" / "a.dat").string(), PathUse::Read),
            drive.root() / "KVT" / "A.DAT");
  // Any other path from '/' is a path from the root of C:, never a file outside the drive.
  EXPECT_EQ(host::resolve("/passwd", PathUse::Create), drive.root() / "passwd");
  EXPECT_EQ(errorOf([] { host::resolve("/etc/passwd", PathUse::Read); }), 76);
  EXPECT_EQ(host::resolve("/KVT/a.dat", PathUse::Read), drive.root() / "KVT" / "A.DAT");
  EXPECT_EQ(errorOf([&] { host::resolve(program + "/../../etc/passwd", PathUse::Read); }), 75);
}

TEST(Path, ProgramPathOfARealPath) {
  host::TempDrive drive;
  drive.write(R"(C:\KVT\QUBREN\Sheet1.obj)", "x");
  EXPECT_EQ(host::programPath(drive.root() / "KVT" / "QUBREN" / "Sheet1.obj"),
            std::optional<std::string>(R"(C:\KVT\QUBREN\Sheet1.obj)"));
  EXPECT_EQ(host::programPath(drive.root()), std::optional<std::string>("C:\\"));
  EXPECT_EQ(host::programPath(drive.root() / "KVT" / ".." / "new.txt"),
            std::optional<std::string>(R"(C:\new.txt)"));
  EXPECT_EQ(host::programPath("/etc/passwd"), std::nullopt);
}

TEST(Path, TheDriveIsTheRuntimesPathMapping) {
  host::TempDrive drive;
  drive.write(R"(C:\KVT\TINPUT2.DAT)", "x");
  EXPECT_EQ(runtime::resolvePath(R"(c:\kvt\tinput2.dat)", PathUse::Read),
            drive.root() / "KVT" / "TINPUT2.DAT");
  EXPECT_EQ(errorOf([] { runtime::resolvePath(R"(C:\KVT\..\..\x)", PathUse::Create); }), 75);
}

TEST(Drive, OptionEnvironmentAndDefault) {
  struct Case {
    std::vector<const char*> argv;
    std::optional<fs::path> dir;
  } cases[] = {
      {{"kvt"}, std::nullopt},
      {{"kvt", "--drive-c", "/tmp/d"}, fs::path("/tmp/d")},
      {{"kvt", "--drive-c=/tmp/e", "x"}, fs::path("/tmp/e")},
      {{"kvt", "--drive-c"}, std::nullopt},  // no folder follows
  };
  for (auto& c : cases)
    EXPECT_EQ(host::driveOption(static_cast<int>(c.argv.size()), c.argv.data()), c.dir);

  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto savedDrive = saved("KVT_DRIVE_C"), savedXdg = saved("XDG_DATA_HOME");
  ::setenv("KVT_DRIVE_C", "/tmp/from-env", 1);
  EXPECT_EQ(host::Drive::defaultRoot(), fs::path("/tmp/from-env"));
  ::unsetenv("KVT_DRIVE_C");
  ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(host::Drive::defaultRoot(), fs::path("/tmp/xdg/kvt/drive_c"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(host::Drive::defaultRoot().filename(), "drive_c");
  if (savedDrive) ::setenv("KVT_DRIVE_C", savedDrive->c_str(), 1);
  if (savedXdg) ::setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
}

TEST(Drive, SetRootMakesTheFolder) {
  host::TempDrive drive;
  fs::path other = drive.root().parent_path() / "second" / "drive";
  host::Drive::setRoot(other);
  EXPECT_TRUE(fs::is_directory(other));
  EXPECT_EQ(host::Drive::root(), other);
}
