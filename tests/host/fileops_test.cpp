#include "host/fileops.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/attributes.h"
#include "host/find.h"
#include "host/temp_drive.h"
#include "runtime/disk_sync.h"
#include "test_util.h"

namespace fs = std::filesystem;
using namespace host;

class FileOps : public ::testing::Test {
 protected:
  TempDrive drive;
};

TEST_F(FileOps, ExistenceTests) {
  drive.write(R"(C:\KVT\A.DAT)", "x");
  drive.write(R"(C:\KVT\H.DAT)", "x");
  SetAttr(R"(C:\KVT\H.DAT)", vbHidden);
  EXPECT_TRUE(folderExists(R"(c:\kvt)"));
  EXPECT_TRUE(folderExists(R"(C:\KVT\)"));
  EXPECT_TRUE(folderExists("C:\\"));
  EXPECT_FALSE(folderExists(R"(C:\KVT\A.DAT)"));
  EXPECT_FALSE(folderExists(R"(C:\..)"));
  EXPECT_TRUE(fileExists(R"(C:\KVT\a.dat)"));
  EXPECT_TRUE(fileExists(R"(C:\KVT\H.DAT)"));  // hidden files count here
  EXPECT_FALSE(fileExists(R"(C:\KVT)"));
  EXPECT_FALSE(fileExists(R"(C:\KVT\*.DAT)"));
  EXPECT_FALSE(fileExists(R"(D:\KVT\A.DAT)"));
}

TEST_F(FileOps, MakingAndRemovingFolders) {
  MkDir(R"(C:\KVT)");
  createFolder(R"(C:\kvt\Qubren\)");
  EXPECT_TRUE(fs::is_directory(drive.root() / "KVT" / "Qubren"));
  EXPECT_EQ(errorOf([] { MkDir(R"(C:\kvt)"); }), 75);
  EXPECT_EQ(errorOf([] { MkDir(R"(C:\MISSING\SUB)"); }), 76);
  EXPECT_EQ(errorOf([] { createFolder(R"(C:\KVT)"); }), 58);
  EXPECT_EQ(errorOf([] { createFolder(R"(C:\MISSING\SUB)"); }), 76);
  EXPECT_EQ(errorOf([] { RmDir(R"(C:\KVT)"); }), 75);  // not empty
  EXPECT_EQ(errorOf([] { RmDir(R"(C:\NONE)"); }), 76);
  RmDir(R"(C:\KVT\QUBREN)");
  EXPECT_FALSE(folderExists(R"(C:\KVT\QUBREN)"));
}

TEST_F(FileOps, NameRenamesFoldersWithTheirContents) {
  drive.write(R"(C:\Document\report.txt)", "kept");
  drive.write(R"(C:\Document\sub\deep.txt)", "deep");
  Name(R"(C:\Document)", R"(C:\Documentclientfolder)");
  EXPECT_FALSE(folderExists(R"(C:\Document)"));
  EXPECT_EQ(drive.read(R"(C:\Documentclientfolder\REPORT.TXT)"), "kept");
  EXPECT_EQ(drive.read(R"(C:\Documentclientfolder\sub\deep.txt)"), "deep");

  drive.write(R"(C:\a.txt)", "a");
  drive.write(R"(C:\b.txt)", "b");
  struct Case {
    const char* from;
    const char* to;
    int error;
  } cases[] = {
      {R"(C:\a.txt)", R"(C:\B.TXT)", 58},
      {R"(C:\missing.txt)", R"(C:\c.txt)", 53},
      {R"(C:\a.txt)", R"(C:\NOFOLDER\c.txt)", 76},
      {R"(C:\Documentclientfolder)", R"(C:\Documentclientfolder\sub\inner)", 75},
      {R"(C:\a.txt)", R"(C:\..\a.txt)", 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    EXPECT_EQ(errorOf([&] { Name(c.from, c.to); }), c.error);
  }
  Name(R"(C:\a.txt)", R"(C:\Documentclientfolder\moved.txt)");  // moves between folders
  EXPECT_EQ(drive.read(R"(C:\Documentclientfolder\moved.txt)"), "a");
  Name(R"(C:\b.txt)", R"(C:\B.TXT)");  // a new spelling of the same name
  EXPECT_EQ(Dir(R"(C:\b.txt)"), "B.TXT");
}

TEST_F(FileOps, CopiesOverwriteButNeverAReadOnlyTarget) {
  drive.write(R"(C:\KVT\Icons\old.ico)", "old");
  std::ofstream(drive.programFolder() / "logo.ico") << "icon";
  std::string logo = drive.programFolder().string() + "\\logo.ico";
  FileCopy(logo, R"(C:\KVT\Icons\logo.ico)");
  copyFile(logo, R"(C:\KVT\Icons\OLD.ICO)", true);
  EXPECT_EQ(drive.read(R"(C:\KVT\Icons\logo.ico)"), "icon");
  EXPECT_EQ(drive.read(R"(C:\KVT\Icons\old.ico)"), "icon");
  copyFile(R"(C:\KVT\Icons\logo.ico)", R"(C:\KVT\)");  // into a folder, under its own name
  EXPECT_EQ(drive.read(R"(C:\KVT\logo.ico)"), "icon");

  SetAttr(R"(C:\KVT\Icons\old.ico)", vbReadOnly);
  struct Case {
    void (*copy)(std::string_view, std::string_view);
    const char* from;
    const char* to;
    int error;
  } cases[] = {
      {FileCopy, R"(C:\KVT\logo.ico)", R"(C:\KVT\Icons\old.ico)", 75},
      {[](auto a, auto b) { copyFile(a, b); }, R"(C:\KVT\logo.ico)", R"(C:\KVT\Icons\old.ico)", 70},
      {[](auto a, auto b) { copyFile(a, b, false); }, R"(C:\KVT\logo.ico)",
       R"(C:\KVT\Icons\logo.ico)", 58},
      {FileCopy, R"(C:\KVT\logo.ico)", R"(C:\KVT\LOGO.ICO)", 75},  // itself
      {FileCopy, R"(C:\KVT\missing.ico)", R"(C:\KVT\x.ico)", 53},
      {FileCopy, R"(C:\KVT\Icons)", R"(C:\KVT\x.ico)", 53},
      {FileCopy, R"(C:\KVT\logo.ico)", R"(C:\NOFOLDER\x.ico)", 76},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    EXPECT_EQ(errorOf([&] { c.copy(c.from, c.to); }), c.error);
  }
  EXPECT_EQ(drive.read(R"(C:\KVT\Icons\old.ico)"), "icon");
  EXPECT_EQ(drive.read(R"(C:\KVT\logo.ico)"), "icon");
}

// A copy over a file is on the disk before its rename, and the rename after it; a copy to a new
// name replaces nothing and waits on no disk.
TEST_F(FileOps, ACopyOverAFileIsOnTheDiskBeforeAndAfterItsRename) {
  drive.write(R"(C:\KVT\SRC.TXT)", "new");
  drive.write(R"(C:\KVT\DST.TXT)", "old");
  std::vector<std::string> seen;  // each sync, with what the target held then
  runtime::watchDiskSyncs([&](runtime::DiskSync kind, const fs::path& synced) {
    const bool temporary = synced.filename().string().starts_with("DST.TXT~");
    seen.push_back(std::string(kind == runtime::DiskSync::File
                                   ? (temporary ? "temporary" : "file")
                                   : (synced == drive.real(R"(C:\KVT)") ? "folder" : "other")) +
                   ": " + drive.read(R"(C:\KVT\DST.TXT)"));
  });
  FileCopy(R"(C:\KVT\SRC.TXT)", R"(C:\KVT\NEW.TXT)");
  EXPECT_EQ(seen, std::vector<std::string>{});
  FileCopy(R"(C:\KVT\SRC.TXT)", R"(C:\KVT\DST.TXT)");
  runtime::watchDiskSyncs({});
  EXPECT_EQ(seen, (std::vector<std::string>{"temporary: old", "folder: new"}));
}

TEST_F(FileOps, CopiesCarryTheSourcesAttributes) {
  drive.write(R"(C:\SRC.TXT)", "x");
  SetAttr(R"(C:\SRC.TXT)", vbHidden | vbReadOnly);
  FileCopy(R"(C:\SRC.TXT)", R"(C:\DST.TXT)");
  EXPECT_EQ(GetAttr(R"(C:\DST.TXT)"), vbHidden | vbReadOnly | vbArchive);
}

TEST_F(FileOps, KillAndDeleteFile) {
  drive.write(R"(C:\W\M1.CVL)", "");
  drive.write(R"(C:\W\M2.CVL)", "");
  drive.write(R"(C:\W\M3.CVL)", "");
  drive.write(R"(C:\W\HID.CVL)", "");
  drive.write(R"(C:\W\RO.DAT)", "");
  SetAttr(R"(C:\W\HID.CVL)", vbHidden);
  SetAttr(R"(C:\W\RO.DAT)", vbReadOnly);
  SetAttr(R"(C:\W\M3.CVL)", vbReadOnly);

  EXPECT_EQ(errorOf([] { Kill(R"(C:\W\RO.DAT)"); }), 75);
  EXPECT_TRUE(fileExists(R"(C:\W\RO.DAT)"));
  EXPECT_EQ(errorOf([] { Kill(R"(C:\W\M?.CVL)"); }), 75);  // stops at M3, the first read-only
  EXPECT_FALSE(fileExists(R"(C:\W\M1.CVL)"));
  EXPECT_FALSE(fileExists(R"(C:\W\M2.CVL)"));
  EXPECT_EQ(errorOf([] { Kill(R"(C:\W\HID.CVL)"); }), 53);  // Kill leaves hidden files alone
  EXPECT_EQ(errorOf([] { Kill(R"(C:\W\NONE*.*)"); }), 53);
  EXPECT_EQ(errorOf([] { Kill(R"(C:\W)"); }), 53);
  EXPECT_EQ(errorOf([] { Kill(R"(C:\NOFOLDER\*.*)"); }), 76);

  EXPECT_EQ(errorOf([] { deleteFile(R"(C:\W\RO.DAT)"); }), 70);
  deleteFile(R"(C:\W\RO.DAT)", true);
  deleteFile(R"(C:\W\hid.cvl)");
  EXPECT_EQ(errorOf([] { deleteFile(R"(C:\W\*.DAT)"); }), 53);
  EXPECT_EQ(Dir(R"(C:\W\*)", vbHidden | vbSystem), "M3.CVL");
  EXPECT_EQ(Dir(), "");
}

TEST_F(FileOps, LengthAndTime) {
  drive.write(R"(C:\KVT\APK12.DOC)", "twelve bytes");
  EXPECT_EQ(FileLen(R"(C:\kvt\apk12.doc)"), 12);
  EXPECT_EQ(FileLen(R"(C:\KVT)"), 0);
  EXPECT_EQ(errorOf([] { FileLen(R"(C:\KVT\NONE.DOC)"); }), 53);
  auto age = std::chrono::system_clock::now() - FileDateTime(R"(C:\KVT\APK12.DOC)");
  EXPECT_LT(std::chrono::abs(age), std::chrono::hours(1));
  EXPECT_EQ(errorOf([] { FileDateTime(R"(C:\KVT\NONE.DOC)"); }), 53);
}
