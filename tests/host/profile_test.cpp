#include "host/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/attributes.h"
#include "host/temp_drive.h"

using namespace host;
using namespace std::string_literals;

class Profile : public ::testing::Test {
 protected:
  void SetUp() override {
    drive.write(kIni,
                "; settings of the editor\r\n"
                "[Misc]\r\n"
                "isColorizingEnabled = 1 \r\n"
                "Quoted=\" padded \"\r\n"
                "Single='x'\r\n"
                "Lonely=\"\r\n"
                "NoEquals\r\n"
                ";Commented=1\r\n"
                "\r\n"
                "[ MRUs ]\r\n"
                "File1=C:\\KVT\\APK12.DOC\r\n"
                "File2=\r\n");
  }
  static std::string get(std::string_view section, std::string_view key,
                         std::string_view def = "dflt") {
    return GetPrivateProfileString(section, key, def, kIni);
  }
  static constexpr const char* kIni = R"(C:\KVT\kvt.ini)";
  TempDrive drive;
};

TEST_F(Profile, ReadsWithThePlatformsRules) {
  struct Case {
    const char* section;
    const char* key;
    std::string expected;
  } cases[] = {
      {"Misc", "isColorizingEnabled", "1"},
      {"MISC", "ISCOLORIZINGENABLED", "1"},  // names without case
      {"mrus", "file1", R"(C:\KVT\APK12.DOC)"},
      {"MRUs", "File2", ""},  // present but empty: not the default
      {"MRUs", "File3", "dflt"},
      {"Other", "File1", "dflt"},
      {"Misc", "Quoted", " padded "},  // one pair of quotes goes, what is inside stays
      {"Misc", "Single", "x"},
      {"Misc", "Lonely", "\""},
      {"Misc", "NoEquals", "dflt"},
      {"Misc", "Commented", "dflt"},
      {"Misc", ";Commented", "dflt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(get(c.section, c.key), c.expected);
  }
  EXPECT_EQ(GetPrivateProfileString("Misc", std::nullopt, "", kIni),
            "isColorizingEnabled\0Quoted\0Single\0Lonely\0"s);
  EXPECT_EQ(GetPrivateProfileString(std::nullopt, std::nullopt, "", kIni), "Misc\0MRUs\0"s);
  EXPECT_EQ(GetPrivateProfileString("Misc", "x", "trailing  ", kIni), "trailing");
  EXPECT_EQ(GetPrivateProfileString("Misc", "x", "dflt", R"(C:\KVT\missing.ini)"), "dflt");
  EXPECT_EQ(GetPrivateProfileString("Misc", "x", "dflt", R"(C:\NOFOLDER\kvt.ini)"), "dflt");
}

TEST_F(Profile, LongValuesAreCutToTheBuffer) {
  std::string longValue(6000, 'v');
  ASSERT_TRUE(WritePrivateProfileString("Misc", "Long", longValue, kIni));
  EXPECT_EQ(get("Misc", "Long"), std::string(4999, 'v'));
  EXPECT_EQ(get("Misc", "Missing", longValue), std::string(4999, 'v'));
  EXPECT_EQ(GetPrivateProfileString("Misc", std::nullopt, "", kIni, 10), "isColori");
}

TEST_F(Profile, WritesReplaceInPlaceAndKeepTheRest) {
  EXPECT_TRUE(WritePrivateProfileString("misc", "ISCOLORIZINGENABLED", "0", kIni));
  EXPECT_TRUE(WritePrivateProfileString("Misc", "isWordWrapEnabled", "1", kIni));
  EXPECT_TRUE(WritePrivateProfileString("MRUs", "File2", std::nullopt, kIni));
  EXPECT_TRUE(WritePrivateProfileString("SearchReplace", "SearchString", "", kIni));
  EXPECT_EQ(drive.read(kIni),
            "; settings of the editor\r\n"
            "[Misc]\r\n"
            "isColorizingEnabled=0\r\n"
            "Quoted=\" padded \"\r\n"
            "Single='x'\r\n"
            "Lonely=\"\r\n"
            "NoEquals\r\n"
            ";Commented=1\r\n"
            "isWordWrapEnabled=1\r\n"
            "\r\n"
            "[ MRUs ]\r\n"
            "File1=C:\\KVT\\APK12.DOC\r\n"
            "\r\n"
            "[SearchReplace]\r\n"
            "SearchString=\r\n");
  EXPECT_EQ(get("SearchReplace", "SearchString"), "");
  EXPECT_TRUE(WritePrivateProfileString("MISC", std::nullopt, std::nullopt, kIni));
  EXPECT_EQ(get("Misc", "isWordWrapEnabled"), "dflt");
  EXPECT_EQ(GetPrivateProfileString(std::nullopt, std::nullopt, "", kIni),
            "MRUs\0SearchReplace\0"s);
}

TEST_F(Profile, MakesTheFileBesideTheExecutableOrRefuses) {
  std::string beside = drive.programFolder().string() + "\\host_tests.ini";
  EXPECT_TRUE(WritePrivateProfileString("Misc", "isColorizingEnabled", "1", beside));
  EXPECT_EQ(GetPrivateProfileString("MISC", "iscolorizingenabled", "", beside), "1");
  std::ifstream in(drive.programFolder() / "host_tests.ini");
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "[Misc]\r");

  EXPECT_TRUE(WritePrivateProfileString("Gone", std::nullopt, std::nullopt, R"(C:\none.ini)"));
  EXPECT_FALSE(drive.exists(R"(C:\none.ini)"));  // deleting nothing makes no file
  EXPECT_FALSE(WritePrivateProfileString("A", "B", "C", R"(C:\NOFOLDER\x.ini)"));
  SetAttr(kIni, vbReadOnly);
  EXPECT_FALSE(WritePrivateProfileString("Misc", "isColorizingEnabled", "0", kIni));
  EXPECT_EQ(get("Misc", "isColorizingEnabled"), "1");
}

// A profile another editor has touched reads as the one the suite wrote, whatever ends its lines.
TEST_F(Profile, ReadsTheSameWhateverEndsItsLines) {
  for (const char* end : {"\n", "\r", "\r\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    drive.write(kIni, "[Misc]"s + end + "isColorizingEnabled = 1 " + end + "[MRUs]" + end +
                          "File1=C:\\KVT\\APK12.DOC" + end + "File2=" + end);
    EXPECT_EQ(get("Misc", "isColorizingEnabled"), "1");
    EXPECT_EQ(get("MRUs", "File1"), R"(C:\KVT\APK12.DOC)");
    EXPECT_EQ(get("MRUs", "File2"), "");
    EXPECT_EQ(GetPrivateProfileString(std::nullopt, std::nullopt, "", kIni), "Misc\0MRUs\0"s);
  }
}
