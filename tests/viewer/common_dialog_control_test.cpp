// The reusable dialog control: the lists it fills, what Cancel does, the font it reads back.
#include <gtest/gtest.h>

#include "app/suite.h"
#include "ui/application.h"
#include "ui/printer.h"
#include "viewer/common_dialog_control.h"

namespace kvt {
namespace {

using testing::Suite;

TEST(CommonDialogControl, FileListsAndCancel) {
  Suite s;
  uctCmDlg d;
  d.Filter = "Text files|*.txt|All files|*.*";
  d.FilterIndex = 2;
  s->expectFileDialog().cancel();
  d.ShowOpen();
  EXPECT_FALSE(d.cFileName.has_value());  // absent before the first success

  d.MultiSelect = true;
  s->expectFileDialog().answerPaths(
      {R"(C:\Data\a.txt)", R"(C:\Data\b.txt)", R"(C:\Data\c.txt)"});
  d.ShowOpen();
  EXPECT_EQ(*d.cFileName,
            (std::vector<std::string>{R"(C:\Data\a.txt)", R"(C:\Data\b.txt)", R"(C:\Data\c.txt)"}));
  EXPECT_EQ(*d.cFileTitle, (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));

  s->expectFileDialog().cancel();
  d.ShowSave();
  EXPECT_EQ(d.cFileName->size(), 3u);  // a cancel keeps the last lists

  d.CancelError = true;
  s->expectFileDialog().cancel();
  try {
    d.ShowSave();
    FAIL() << "no error";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), 32755);
    EXPECT_EQ(e.description(), "Cancel was selected.");
  }
}

TEST(CommonDialogControl, ANameLongerThanTheBufferFailsBeforeAnyDialog) {
  Suite s;
  uctCmDlg d;
  d.DefaultFilename = std::string(260, 'a');
  s->expectFileDialog().answerPaths({R"(C:\a.txt)"});
  d.ShowSave();
  EXPECT_EQ(*d.cFileTitle, std::vector<std::string>{"a.txt"});
  d.DefaultFilename += 'a';
  try {
    d.ShowSave();
    FAIL() << "no error";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), 5);
  }
}

TEST(CommonDialogControl, FontAndColour) {
  Suite s;
  uctCmDlg d;
  s->expectFontDialog().font = ui::FontDialogResult{{"Georgia", 11.5, false, true, true, false}, 255};
  d.ShowFont();
  EXPECT_EQ(d.FontName, "Georgia");
  EXPECT_EQ(d.FontSize, 12);
  EXPECT_TRUE(d.FontItalic && d.FontUnderline);
  EXPECT_FALSE(d.FontBold || d.FontStrikeThru);
  EXPECT_EQ(d.FontColor, 255);
  s->expectFontDialog().font = ui::FontDialogResult{{"Georgia", 10.5, true}, 0};
  d.ShowFont();
  EXPECT_EQ(d.FontSize, 10);
  EXPECT_TRUE(d.FontBold);
  EXPECT_FALSE(d.FontItalic);
  s->expectFontDialog().font = ui::FontDialogResult{{"Georgia", 10, true}, 0, 600};
  d.ShowFont();
  EXPECT_FALSE(d.FontBold);  // semi-bold is not bold

  ui::PrintDialogResult printed;
  printed.settings = ui::PrinterSettings{ui::vbPRORLandscape, 3, 2, ui::vbPRPSLetter, -1};
  s->expectPrintDialog().print = printed;
  d.ShowPrinter();
  EXPECT_EQ(ui::app().printer().settings(), *printed.settings);

  s->expectColorDialog().cancel();
  EXPECT_FALSE(d.ShowColor().has_value());
  EXPECT_EQ(d.FontColor, 0);
  s->expectColorDialog().answerColor(ui::RGB(1, 2, 3));
  EXPECT_EQ(d.ShowColor(), ui::RGB(1, 2, 3));

  uctCmDlg loaded;
  d.FilterIndex = 3;
  loaded.ReadProperties(d.WriteProperties());
  EXPECT_EQ(loaded.FilterIndex, 3);
  EXPECT_EQ(loaded.FontName, "");
}

}  // namespace
}  // namespace kvt
