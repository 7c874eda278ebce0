// The settings file and the recent-file list it keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/process.h"
#include "app/suite.h"
#include "ui/menu.h"
#include "viewer/colorizer.h"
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

// Each user keeps settings of their own: the program's folder is shared by every user (or
// cannot be written), so nothing is written there.
TEST(SettingsFile, LivesInTheUsersSettingsFolderNamedAfterTheProgram) {
  Suite suite;
  clsIniFile ini;
  EXPECT_EQ(fs::path(ini.filePath()), suite.drive().settingsFolder() / (host::exeName() + ".ini"));
  EXPECT_FALSE(ini.Exists());
  EXPECT_EQ(ini.ReadFrom("Misc", "isColorizingEnabled", "1"), "1");
  EXPECT_TRUE(ini.WriteTo("Misc", "isColorizingEnabled", "0"));
  EXPECT_TRUE(ini.WriteTo("SearchReplace", "ReplaceString", ""));
  EXPECT_TRUE(ini.Exists());
  EXPECT_EQ(clsIniFile().ReadFrom("Misc", "isColorizingEnabled", "1"), "0");
  EXPECT_NE(fileText(ini.filePath()).find("ReplaceString=\r\n"), std::string::npos);
  EXPECT_EQ(fs::status(suite.drive().settingsFolder()).permissions() & fs::perms::all,
            fs::perms::owner_all);

  clsIniFile syn;
  syn.setFileExtension("syn");
  EXPECT_EQ(fs::path(syn.filePath()), suite.drive().settingsFolder() / (host::exeName() + ".syn"));
  clsColorizer colorizer;  // writes the word lists on first use
  EXPECT_TRUE(syn.Exists());
  clsMRU mru;
  mru.AddEntry(R"(C:\KVT\APK12.DOC)");
  for (const auto& entry : fs::directory_iterator(suite.drive().programFolder()))
    EXPECT_NE(entry.path().extension(), ".ini") << entry.path();
  EXPECT_FALSE(fs::exists(suite.drive().programFolder() / (host::exeName() + ".syn")));

  // A long value comes back cut to the reading buffer.
  ini.WriteTo("MRUs", "File1", std::string(6000, 'x'));
  EXPECT_EQ(ini.ReadFrom("MRUs", "File1", "").size(), 4999u);
}

// Settings an earlier version wrote beside the program are taken over by a user who has none
// yet, once: what the user changes stays theirs, and the old file is not touched.
TEST(SettingsFile, AnOlderFileBesideTheProgramIsReadOnce) {
  Suite suite;
  const fs::path older = suite.drive().programFolder() / (host::exeName() + ".ini");
  const std::string olderText = "[MRUs]\r\nFile1=C:\\KVT\\OLD.DOC\r\n[Misc]\r\nisColorizingEnabled=0\r\n";
  std::ofstream(older, std::ios::binary) << olderText;
  clsMRU mru;
  mru.LOAD();
  EXPECT_EQ(mru.getAllItems(), std::vector<std::string>{R"(C:\KVT\OLD.DOC)"});
  mru.AddEntry(R"(C:\KVT\NEW.DOC)");
  EXPECT_EQ(fileText(older.string()), olderText);

  // A later change beside the program no longer reaches the user.
  std::ofstream(older, std::ios::binary | std::ios::trunc) << "[Misc]\r\nisColorizingEnabled=1\r\n";
  clsIniFile ini;
  EXPECT_EQ(ini.ReadFrom("Misc", "isColorizingEnabled", "?"), "0");
  EXPECT_EQ(ini.ReadFrom("MRUs", "File1", ""), R"(C:\KVT\NEW.DOC)");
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
