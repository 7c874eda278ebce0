// The start form: the working-file set and the splash.
#include "app/start_form.h"

#include <gtest/gtest.h>

#include "app/startup_form.h"
#include "runtime/files.h"
#include "suite.h"
#include "ui/application.h"

namespace kvt {
namespace {

using testing::Suite;

flashform& open(Suite& s) {
  s.drive().makeFolder("C:\\KVT");
  auto& f = s.form<flashform>("flashform");
  f.Show();
  return f;
}

TEST(StartForm, MakesEveryMissingWorkingFileEmptyAndReadyForWriting) {
  Suite s;
  open(s);
  for (const char* name : flashform::kWorkingFiles) {
    std::string path = std::string("C:\\KVT\\") + name;
    ASSERT_TRUE(s.drive().exists(path)) << name;
    EXPECT_EQ(s.drive().read(path), "") << name;
  }
  runtime::Open("C:\\KVT\\APK12.DOC", runtime::OpenMode::Output, 2);
  runtime::Close(2);
}

TEST(StartForm, LeavesExistingFilesAsTheyAre) {
  Suite s;
  s.drive().write("C:\\KVT\\apk12.doc", "last report");
  s.drive().write("C:\\KVT\\CUUD.DAT", "1,2,3\r\n");
  open(s);
  EXPECT_EQ(s.drive().read("C:\\KVT\\APK12.DOC"), "last report");
  EXPECT_EQ(s.drive().read("C:\\KVT\\CUUD.DAT"), "1,2,3\r\n");
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\FRAMETYPE.CVL"));
}

TEST(StartForm, TheSplashFillsTheBarThenShowsTheButtons) {
  Suite s;
  auto& f = open(s);
  EXPECT_TRUE(f.Command1.visible());
  EXPECT_FALSE(f.Command4.visible());
  EXPECT_FALSE(f.btn_condition.visible());
  EXPECT_FALSE(f.Command3.visible());
  EXPECT_EQ(f.ProgressBar1.value(), 1);
  s->advance(4500);
  EXPECT_EQ(f.ProgressBar1.value(), 45);
  EXPECT_TRUE(f.ProgressBar1.visible());
  EXPECT_TRUE(f.Label3.visible());
  s->advance(500);
  EXPECT_FALSE(f.ProgressBar1.visible());
  EXPECT_FALSE(f.ProgressBar1.enabled());
  EXPECT_FALSE(f.Label3.visible());
  EXPECT_TRUE(f.Command4.visible());
  EXPECT_TRUE(f.btn_condition.visible());
  s->advance(60000);
  EXPECT_FALSE(f.ProgressBar1.visible());
  EXPECT_TRUE(f.Command4.visible());
  EXPECT_EQ(f.splashSecondCount, 65);
}

TEST(StartForm, TheSplashRunsOnWhileAPageIsOpenOverIt) {
  Suite s;
  auto& f = open(s);
  ui::forms().add<Startupfrm>("PROGRAMCONTEINTFRM");  // any modal page will do
  s->onModal("PROGRAMCONTEINTFRM", [&](ui::Form&) { s->advance(6000); });
  s->click(f.Command1);
  EXPECT_TRUE(f.Command4.visible());
}

TEST(StartForm, WithoutTheIconNoFileIsMadeAndTheButtonsShowAtOnce) {
  Suite s(false);
  auto& f = open(s);
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\MINERT.DAT"));
  EXPECT_TRUE(f.Command4.visible());
  EXPECT_TRUE(f.Command3.visible());
  s->advance(5000);
  EXPECT_FALSE(f.ProgressBar1.visible());
}

TEST(StartForm, WithoutTheWorkingFolderTheSplashStillRuns) {
  Suite s;
  auto& f = s.form<flashform>("flashform");
  f.Show();
  EXPECT_FALSE(s.drive().exists("C:\\KVT"));
  s->advance(5000);
  EXPECT_TRUE(f.Command4.visible());
}

TEST(StartForm, ClosingItUnloadsTheMainMenuAndTheLauncher) {
  Suite s;
  auto& f = open(s);
  ui::forms().add<Startupfrm>("mainfrm");
  ui::forms().add<Startupfrm>("ProgramList");
  ui::forms().show("mainfrm");
  ui::forms().show("ProgramList");
  s->closeBox(f);
  EXPECT_FALSE(ui::forms().isLoaded("mainfrm"));
  EXPECT_FALSE(ui::forms().isLoaded("ProgramList"));
  EXPECT_FALSE(f.loaded());
}

}  // namespace
}  // namespace kvt
