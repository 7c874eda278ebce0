// The start-up form's first-run set-up and its "Continue".
#include <gtest/gtest.h>

#include "app/startup_form.h"
#include "host/attributes.h"
#include "suite.h"
#include "ui/application.h"

namespace kvt {
namespace {

using testing::Suite;

Startupfrm& start(Suite& s) {
  auto& f = s.form<Startupfrm>("Startupfrm");
  f.Show();
  return f;
}

TEST(StartupForm, FirstStartMakesTheWorkingFolderHiddenWithItsSubFoldersAndIcon) {
  Suite s;
  auto& f = start(s);
  EXPECT_TRUE(f.canContinue);
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\QUBREN"));
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\Icons"));
  EXPECT_EQ(s.drive().read("C:\\KVT\\Icons\\logo.ico"),
            s.drive().read(s.drive().programFolder().string() + "/logo.ico"));
  EXPECT_EQ(host::GetAttr("C:\\KVT"), host::vbDirectory | host::vbHidden);
  EXPECT_EQ(f.caption(), "KVT Program (solutions for simple civil engg. problems) ");
  EXPECT_EQ(f.clientWidth(), 7170);
  EXPECT_EQ(f.clientHeight(), 5460);
}

// A second start changes nothing but a missing QUBREN, which it makes as a first start does:
// every save into it (the file dialogs open there) would otherwise fail.
TEST(StartupForm, ASecondStartMakesOnlyAMissingQubren) {
  Suite s;
  s.drive().makeFolder("C:\\KVT");
  auto& f = start(s);
  EXPECT_TRUE(f.canContinue);
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\Icons"));
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\QUBREN"));
  EXPECT_EQ(host::GetAttr("C:\\KVT"), host::vbDirectory);
  EXPECT_EQ(host::GetAttr("C:\\KVT\\QUBREN"), host::vbDirectory);
}

TEST(StartupForm, ADocumentFolderIsRenamedWithItsContentsAndContinueOpensTheStartForm) {
  Suite s;
  s.drive().write("C:\\Document\\letter.txt", "keep me");
  auto& f = start(s);
  EXPECT_FALSE(s.drive().exists("C:\\Document"));
  EXPECT_EQ(s.drive().read("C:\\Documentclientfolder\\letter.txt"), "keep me");
  s->click(f.Command1);
  EXPECT_TRUE(ui::forms().isLoaded("flashform"));
  EXPECT_FALSE(f.loaded());
}

TEST(StartupForm, ADocumentclientfolderBlocksTheStart) {
  Suite s;
  s.drive().makeFolder("C:\\Documentclientfolder");
  s.drive().makeFolder("C:\\Document");
  s->expectMsgBox("Folder  -Documentclientfolder-  already exist in C-Drive so please rename it");
  auto& f = start(s);
  EXPECT_EQ(s->msgBoxTexts().size(), 1u);
  EXPECT_TRUE(s.drive().exists("C:\\Document"));
  EXPECT_FALSE(s.drive().exists("C:\\KVT"));
  s->click(f.Command1);
  EXPECT_FALSE(f.Command1.enabled());
  EXPECT_FALSE(ui::forms().isLoaded("flashform"));
  EXPECT_TRUE(f.loaded());
}

TEST(StartupForm, AHiddenWorkingFolderStartsNormally) {
  Suite s;
  s.drive().makeFolder("C:\\KVT");
  host::SetAttr("C:\\KVT", host::vbHidden);
  auto& f = start(s);
  s->click(f.Command1);
  EXPECT_TRUE(ui::forms().isLoaded("flashform"));
}

TEST(StartupForm, WithoutTheIconNothingIsMadeAndContinueDisablesItself) {
  Suite s(false);
  s.drive().makeFolder("C:\\Document");
  auto& f = start(s);
  EXPECT_FALSE(f.canContinue);
  EXPECT_FALSE(s.drive().exists("C:\\KVT"));
  EXPECT_TRUE(s.drive().exists("C:\\Document"));
  s->click(f.Command1);
  EXPECT_FALSE(f.Command1.enabled());
}

}  // namespace
}  // namespace kvt
