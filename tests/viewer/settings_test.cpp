// The settings file and the recent-file list it keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/process.h"
#include "app/suite.h"
#include "ui/menu.h"
#include "viewer/ini_file.h"
#include "viewer/mru.h"

namespace kvt {
namespace {

using testing::Suite;
namespace fs = std::filesystem;

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SettingsFile, LivesBesideTheProgramNamedAfterIt) {
  Suite suite;
  clsIniFile ini;
  EXPECT_EQ(fs::path(ini.filePath()),
            host::programFolderPath() / (host::exeName() + ".ini"));
  EXPECT_FALSE(ini.Exists());
  EXPECT_EQ(ini.ReadFrom("Misc", "isColorizingEnabled", "1"), "1");
  EXPECT_TRUE(ini.WriteTo("Misc", "isColorizingEnabled", "0"));
  EXPECT_TRUE(ini.WriteTo("SearchReplace", "ReplaceString", ""));
  EXPECT_TRUE(ini.Exists());
  EXPECT_EQ(clsIniFile().ReadFrom("Misc", "isColorizingEnabled", "1"), "0");
  EXPECT_NE(fileText(ini.filePath()).find("ReplaceString=\r\n"), std::string::npos);

  clsIniFile syn;
  syn.setFileExtension("syn");
  EXPECT_EQ(fs::path(syn.filePath()).extension(), ".syn");

  // A long value comes back cut to the reading buffer.
  ini.WriteTo("MRUs", "File1", std::string(6000, 'x'));
  EXPECT_EQ(ini.ReadFrom("MRUs", "File1", "").size(), 4999u);
}

TEST(SettingsFile, GoesToTheUserFolderWhenTheProgramFolderIsReadOnly) {
  Suite suite;
  fs::path config = fs::path(suite.drive().root()).parent_path() / "config";
  const char* before = std::getenv("XDG_CONFIG_HOME");
  std::string saved = before ? before : "";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  // A program folder that cannot be written (installed by the system; made-up here, since a
  // test may run with rights to write anywhere).
  host::setProgramFolder(fs::path(suite.drive().root()).parent_path() / "not-writable");
  clsIniFile ini;
  ini.WriteTo("Misc", "isWordWrapEnabled", "1");
  std::string readBack = clsIniFile().ReadFrom("Misc", "isWordWrapEnabled", "0");
  host::setProgramFolder(suite.drive().programFolder());
  if (before) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");

  EXPECT_EQ(fs::path(ini.filePath()), config / "kvt" / (host::exeName() + ".ini"));
  EXPECT_NE(fileText(ini.filePath()).find("isWordWrapEnabled=1"), std::string::npos);
  EXPECT_EQ(readBack, "1");
}

class RecentFiles : public ::testing::Test {
 protected:
  Suite suite;
  clsIniFile ini;
  void seed(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
      ini.WriteTo("MRUs", "File" + std::to_string(i + 1), names[i]);
  }
};

TEST_F(RecentFiles, NewestFirstWithoutRepeatsSurvivingARestart) {
  seed({R"(C:\a.txt)", R"(C:\b.txt)", R"(C:\c.txt)"});
  clsMRU mru;
  mru.AddEntry(R"(C:\c.txt)");  // third moves to the top
  EXPECT_EQ(mru.getAllItems(),
            (std::vector<std::string>{R"(C:\c.txt)", R"(C:\a.txt)", R"(C:\b.txt)"}));
  mru.AddEntry(R"(C:\A.TXT)");  // another letter case is another entry
  EXPECT_EQ(mru.getAllItems().size(), 4u);

  clsMRU later;  // a new run reads the same list
  later.LOAD();
  EXPECT_EQ(later.getAllItems(), mru.getAllItems());

  later.removeEntry(R"(C:\a.txt)");  // from memory only
  EXPECT_EQ(later.getAllItems().size(), 3u);
  clsMRU again;
  again.LOAD();
  EXPECT_EQ(again.getAllItems().size(), 4u);
}

TEST_F(RecentFiles, GapsCloseUpAndAFullListDropsItsOldest) {
  ini.WriteTo("MRUs", "File1", "");
  ini.WriteTo("MRUs", "File2", R"(C:\only.txt)");
  clsMRU mru;
  mru.LOAD();
  EXPECT_EQ(mru.getAllItems(), std::vector<std::string>{R"(C:\only.txt)"});
  mru.Save();
  EXPECT_EQ(ini.ReadFrom("MRUs", "File1", "?"), R"(C:\only.txt)");
  EXPECT_EQ(ini.ReadFrom("MRUs", "File2", "?"), "");

  std::vector<std::string> full;
  for (int i = 1; i <= clsMRU::kMaxEntries; ++i) full.push_back("C:\\f" + std::to_string(i));
  mru.getAllItems() = full;
  mru.Save();
  mru.AddEntry(R"(C:\new.txt)");
  EXPECT_EQ(ini.ReadFrom("MRUs", "File1", ""), R"(C:\new.txt)");
  EXPECT_EQ(ini.ReadFrom("MRUs", "File500", ""), R"(C:\f499)");
  clsMRU reread;
  reread.LOAD();
  EXPECT_EQ(reread.getAllItems().size(), 500u);
}

TEST_F(RecentFiles, MenuShowsTheFirstNamesAndTheSeparatorOnlyWithNames) {
  ui::Form form("host");
  ui::Menu file(form, "mnuFile", "&File");
  ui::Menu e1(form, "mnuMRU", "MRU1", &file), e2(form, "mnuMRU", "MRU2", &file);
  ui::Menu sep(form, "mnuSeparatorMRU", "-", &file);
  form.finishDesign();
  clsMRU mru;
  mru.AssignMenuEntry(&e1);
  mru.AssignMenuEntry(&e2);
  mru.AssignMenuSeparator(&sep);
  mru.LOAD();
  mru.UpdateMenu();
  EXPECT_FALSE(sep.visible());
  EXPECT_FALSE(e1.visible());
  mru.AddEntry(R"(C:\KVT\APK12.DOC)");
  EXPECT_TRUE(sep.visible());
  EXPECT_TRUE(e1.visible());
  EXPECT_EQ(e1.tag(), R"(C:\KVT\APK12.DOC)");
  EXPECT_EQ(e1.caption(), R"(&1 C:\KVT\APK12.DOC)");
  EXPECT_FALSE(e2.visible());
}

}  // namespace
}  // namespace kvt
