// The viewer's small helpers: path parts, the colour split, the stopwatch, the command line.
#include <gtest/gtest.h>

#include "viewer/command_line.h"
#include "viewer/file_dialogs.h"
#include "viewer/general.h"

namespace kvt {
namespace {

TEST(PathParts, SplitAtTheLastBackslashOnly) {
  struct {
    const char *path, *name, *folder;
  } cases[] = {
      {R"(C:\KVT\APK12.DOC)", "APK12.DOC", R"(C:\KVT)"},
      {R"(C:\APK12.DOC)", "APK12.DOC", "C:"},
      {"APK12.DOC", "APK12.DOC", ""},
      {R"(C:\KVT\)", "", R"(C:\KVT)"},
      {"", "", ""},
      {R"(\\server\share\file.txt)", "file.txt", R"(\\server\share)"},
      {"C:/KVT/a.txt", "C:/KVT/a.txt", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileNameFromPath(c.path), c.name) << c.path;
    EXPECT_EQ(FolderFromPath(c.path), c.folder) << c.path;
  }
}

TEST(General, ClampAndColourParts) {
  EXPECT_EQ(ClampToPositive(-5), 0);
  EXPECT_EQ(ClampToPositive(0), 0);
  EXPECT_EQ(ClampToPositive(7), 7);
  RgbParts grey = ColorToRgb(ui::RGB(230, 230, 230));
  EXPECT_EQ(grey.r, 230);
  EXPECT_EQ(grey.g, 230);
  EXPECT_EQ(grey.b, 230);
  RgbParts red = ColorToRgb(255);
  EXPECT_EQ(red.r, 255);
  EXPECT_EQ(red.g, 0);
  EXPECT_EQ(red.b, 0);
  EXPECT_FALSE(IsRunningInIde());
}

TEST(Profiler, MillisecondsRoundHalvesToEven) {
  EXPECT_EQ(clsProfiler::countsToMs(1235, 1'000'000), 1);
  EXPECT_EQ(clsProfiler::countsToMs(1500, 1'000'000), 2);
  EXPECT_EQ(clsProfiler::countsToMs(2500, 1'000'000), 2);
  clsProfiler fresh;
  EXPECT_EQ(fresh.StopProfiler(), 0);  // no start yet: no frequency either
  clsProfiler p;
  EXPECT_TRUE(p.StartProfiler());
  EXPECT_GE(p.StopProfiler(), 0);
  EXPECT_GE(p.getAPIOverhead(), 0);
}

TEST(CommandLine, WordsStopAfterTheMaximum) {
  EXPECT_EQ(ParseCommandString("x  y  z\t", 2), (std::vector<std::string>{"", "x", "y"}));
  EXPECT_EQ(ParseCommandString(""), (std::vector<std::string>{""}));
  EXPECT_EQ(ParseCommandString(" \t "), (std::vector<std::string>{""}));
}

TEST(CommandLine, SwitchAndFileName) {
  const std::string app = "/opt/kvt";
  struct {
    const char* line;
    bool readOnly;
    std::string file;
  } cases[] = {
      {"", false, ""},
      {"-readonly", true, ""},
      {"-READONLY", true, ""},
      {"-readonly notes.txt", true, app + "\\notes.txt"},
      {"-readonly  notes.txt", true, app + "\\ notes.txt"},  // exactly ten characters are cut
      {"\"C:\\My Files\\a.txt\"", false, "C:\\My Files\\a.txt"},
      {"a.txt b.txt", false, app + "\\a.txt b.txt"},
      {"sub\\a.txt", false, "sub\\a.txt"},
      {"C:\\Work\\a.txt", false, "C:\\Work\\a.txt"},
      {"/home/u/a.txt", false, "/home/u/a.txt"},
  };
  for (const auto& c : cases) {
    ViewerCommand cmd = parseViewerCommand(c.line, app);
    EXPECT_EQ(cmd.readOnly, c.readOnly) << c.line;
    EXPECT_EQ(cmd.fileName, c.file) << c.line;
  }
}

}  // namespace
}  // namespace kvt
