#include "host/find.h"

#include <gtest/gtest.h>

#include "host/attributes.h"
#include "host/names.h"
#include "host/path.h"
#include "host/temp_drive.h"
#include "test_util.h"

using namespace host;

TEST(Wildcards, MatchLikeTheFileSystemsSearch) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"TINPUT2.DAT", "*.*", true},
      {"README", "*.*", true},
      {"README", "*", true},
      {"tinput2.dat", "TINPUT?.DAT", true},
      {"TINPUT.DAT", "TINPUT?.DAT", true},  // '?' before the point may match nothing
      {"TINPUT12.DAT", "TINPUT?.DAT", false},
      {"M1.CVL", "M?.CVL", true},
      {"APK12.DOC", "*.doc", true},
      {"APK12.DOCX", "*.DOC", false},
      {"a.b.txt", "*.txt", true},
      {"README", "*.", true},
      {"README.TXT", "*.", false},
      {"TINPUT", "TINPUT?.*", true},
      {"x.dat", "?.DAT", true},
      {"xy.dat", "?.DAT", false},
      {"portal.sup", "p*l.s?p", true},
      {"portal.sup", "*l", false},
      {"Gr\xFC\xDF.TXT", "GR\xDC*", true},  // Latin-1 letters match without case
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*a*c", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
    EXPECT_EQ(matchesPattern(c.name, c.pattern), c.match);
  }
}

class Find : public ::testing::Test {
 protected:
  void SetUp() override {
    drive.write(R"(C:\KVT\TINPUT2.DAT)", "12345");
    drive.write(R"(C:\KVT\tinput1.dat)", "1");
    drive.write(R"(C:\KVT\ReadOnly.dat)", "");
    drive.write(R"(C:\KVT\HIDDEN.DAT)", "");
    drive.write(R"(C:\KVT\SYSTEM.DAT)", "");
    drive.write(R"(C:\KVT\NOEXT)", "");
    drive.makeFolder(R"(C:\KVT\QUBREN)");
    drive.makeFolder(R"(C:\KVT\Icons)");
    SetAttr(R"(C:\KVT\ReadOnly.dat)", vbReadOnly | vbArchive);
    SetAttr(R"(C:\KVT\HIDDEN.DAT)", vbHidden | vbArchive);
    SetAttr(R"(C:\KVT\SYSTEM.DAT)", vbSystem);
    SetAttr(R"(C:\KVT\Icons)", vbHidden);
  }

  static std::vector<std::string> all(std::string_view pattern, int filter) {
    std::vector<std::string> names;
    for (auto n = Dir(pattern, filter); !n.empty(); n = Dir()) names.push_back(n);
    return names;
  }

  TempDrive drive;
};

TEST_F(Find, DirFiltersAsThePlatformLanguageDoes) {
  using V = std::vector<std::string>;
  EXPECT_EQ(all(R"(C:\KVT\*.*)", vbNormal),
            (V{"NOEXT", "ReadOnly.dat", "tinput1.dat", "TINPUT2.DAT"}));
  EXPECT_EQ(all(R"(c:\kvt\*.dat)", vbHidden),
            (V{"HIDDEN.DAT", "ReadOnly.dat", "tinput1.dat", "TINPUT2.DAT"}));
  EXPECT_EQ(all(R"(C:\KVT\*)", vbDirectory),
            (V{".", "..", "NOEXT", "QUBREN", "ReadOnly.dat", "tinput1.dat", "TINPUT2.DAT"}));
  EXPECT_EQ(all(R"(C:\KVT\*)", vbDirectory | vbHidden | vbSystem).size(), 10u);
  EXPECT_EQ(all(R"(C:\KVT\)", vbNormal), all(R"(C:\KVT\*)", vbNormal));
  EXPECT_EQ(all(R"(C:\KVT\TINPUT?.DAT)", vbNormal), (V{"tinput1.dat", "TINPUT2.DAT"}));
  EXPECT_EQ(all("C:\\*", vbDirectory), (V{"KVT"}));        // no "." or ".." at the root
  EXPECT_EQ(Dir(R"(C:\KVT\tinput2.dat)"), "TINPUT2.DAT");  // named as stored
  EXPECT_EQ(Dir(R"(C:\KVT\HIDDEN.DAT)"), "");
  EXPECT_EQ(Dir(R"(C:\KVT\QUBREN)"), "");  // a folder is no plain file
  EXPECT_EQ(Dir(R"(C:\KVT\QUBREN)", vbDirectory), "QUBREN");
  EXPECT_EQ(Dir(R"(C:\KVT\Icons)", vbDirectory), "");  // hidden folder needs vbHidden too
  EXPECT_EQ(Dir(R"(C:\KVT\Icons)", vbDirectory | vbHidden), "Icons");
}

TEST_F(Find, BadPathsGiveNothingAndDirWithoutArgumentsNeedsAListing) {
  EXPECT_EQ(Dir(R"(C:\MISSING\*.*)"), "");
  EXPECT_EQ(Dir(R"(D:\KVT\*.*)"), "");
  EXPECT_EQ(errorOf([] { Dir(); }), 5);  // the listing above is used up
  EXPECT_EQ(errorOf([] { Dir(R"(C:\K*\X.DAT)"); }), 52);
  EXPECT_EQ(errorOf([] { Dir(R"(C:\..\*)"); }), 75);
  EXPECT_EQ(Dir(R"(C:\KVT\TINPUT?.DAT)"), "tinput1.dat");
  EXPECT_EQ(Dir(), "TINPUT2.DAT");
  EXPECT_EQ(Dir(), "");
  EXPECT_EQ(errorOf([] { Dir(); }), 5);
}

TEST_F(Find, DirWithAnEmptyPatternListsTheCurrentFolder) {
  drive.write(R"(C:\ROOT.TXT)", "");
  EXPECT_EQ(Dir(""), "ROOT.TXT");
  ChDir(R"(C:\KVT)");
  EXPECT_EQ(Dir(""), "NOEXT");
}

TEST_F(Find, FindFilesReportsEveryKindWithSizeAndAttributes) {
  auto found = findFiles(R"(C:\KVT\*.DAT)");
  ASSERT_EQ(found.size(), 5u);
  EXPECT_EQ(found[0].name, "HIDDEN.DAT");
  EXPECT_EQ(found[0].attributes, vbHidden | vbArchive);
  EXPECT_EQ(found[4].name, "TINPUT2.DAT");
  EXPECT_EQ(found[4].size, 5u);
  EXPECT_GT(found[4].modified.time_since_epoch().count(), 0);

  auto folder = findFiles(R"(C:\kvt)");
  ASSERT_EQ(folder.size(), 1u);
  EXPECT_EQ(folder[0].name, "KVT");
  EXPECT_EQ(folder[0].attributes, vbDirectory);
  for (const char* none :
       {R"(C:\KVT\)", "C:\\", "", R"(C:\MISSING\*)", R"(C:\KVT\NO.DAT)", R"(E:\X)", R"(C:\..\X)"}) {
    SCOPED_TRACE(none);
    EXPECT_TRUE(findFiles(none).empty());
  }
}
