// The find and replace dialog over the viewer's document.
#include <gtest/gtest.h>

#include "app/suite.h"
#include "ui/application.h"
#include "viewer/find_form.h"
#include "viewer/ini_file.h"
#include "viewer/main_form.h"

namespace kvt {
namespace {

using testing::Suite;

class FindReplace : public ::testing::Test {
 protected:
  Suite s;
  frmMain* viewer = nullptr;
  frmFind* find = nullptr;

  void openWith(const std::string& text) {
    s.drive().write(R"(C:\KVT\APK12.DOC)", text);
    outputRequest().outputSelector = 6;
    viewer = &s.form<frmMain>("frmMain");
    viewer->Show();
    s->click(viewer->mnuEdit_Replace);
    find = &s.form<frmFind>("frmFind");
  }
  void search(const std::string& what, int start, bool down = true) {
    find->comboSearchString.setText(what);
    find->optStartposition[start].setValue(true);
    find->optDirection[down ? 1 : 0].setValue(true);
  }
  long selected() { return viewer->rtbMain.SelStart(); }
  void findNext() { s->click(find->cmdFindNext); }
  void expectNote(const std::string& text, int answer = ui::vbOK) {
    s->expectMsgBox(text).answer(answer);
  }
};

constexpr int kTop = 0, kCursor = 1, kBottom = 2;

TEST_F(FindReplace, DownFromTopStepsThroughAndStartsOverAfterTheEnd) {
  openWith("beam one, beam two");
  search("beam", kTop);
  findNext();
  EXPECT_EQ(selected(), 0);
  EXPECT_EQ(viewer->rtbMain.SelLength(), 4);
  findNext();
  EXPECT_EQ(selected(), 10);
  expectNote("Search finished.");
  findNext();
  findNext();  // no question: the search goes on from the top
  EXPECT_EQ(selected(), 0);
  EXPECT_EQ(find->comboSearchString.ListCount(), 1);  // the history holds the text once
}

TEST_F(FindReplace, DownFromTheCursorWrapsOnceAndStopsWhereItBegan) {
  openWith("beam one, beam two, beam three");
  viewer->rtbMain.setSelStart(12);
  search("beam", kCursor);
  findNext();
  EXPECT_EQ(selected(), 20);
  expectNote("Reached end of file. Continue searching from top?", ui::vbOK);
  findNext();
  EXPECT_EQ(selected(), 0);
  findNext();
  EXPECT_EQ(selected(), 10);
  expectNote("Search finished.");
  findNext();  // the occurrence after the start ends the search
}

TEST_F(FindReplace, UpFromBottomAndSwitchingDirection) {
  openWith("column and beam");
  search("slab", kBottom, false);
  expectNote("Search string not found.");
  findNext();

  search("beam", kBottom, false);
  findNext();
  EXPECT_EQ(selected(), 11);
  // Down again begins a new search from the start option.
  find->optDirection[1].setValue(true);
  find->optStartposition[kTop].setValue(true);
  findNext();
  EXPECT_EQ(selected(), 11);
}

TEST_F(FindReplace, ReplaceFindsFirstThenReplacesAndReplaceAllCounts) {
  openWith("a cat here");
  search("cat", kTop);
  find->comboReplaceString.setText("dog");
  s->click(find->cmdReplace);
  EXPECT_EQ(viewer->rtbMain.Text(), "a cat here");  // the first press only finds
  expectNote("Search finished.");
  s->click(find->cmdReplace);
  EXPECT_EQ(viewer->rtbMain.Text(), "a dog here");

  viewer->rtbMain.setText("Cat cat cats cat");
  find->comboSearchString.setText("cat");
  find->chkWholeWord.setValue(1);
  find->chkMatchCase.setValue(1);
  expectNote("Replaced 2 item(s).");
  s->click(find->cmdReplaceAll);
  EXPECT_EQ(viewer->rtbMain.Text(), "Cat dog cats dog");
  find->comboSearchString.setText("slab");
  expectNote("Replaced 0 item(s).");
  s->click(find->cmdReplaceAll);
}

// Replace all starts where "Start at" says: from the top or the bottom the whole text, from the
// cursor on in the direction chosen. It is one edit: one Undo takes it all back.
TEST_F(FindReplace, ReplaceAllStartsWhereStartAtSaysAndIsOneEdit) {
  const std::string text = "beam 1\r\nbeam 2\r\nbeam 3\r\nbeam 4\r\n";
  struct Case {
    int start;
    bool down;
    const char* replaced;
    const char* result;
  } cases[] = {
      {kTop, true, "4", "B 1\r\nB 2\r\nB 3\r\nB 4\r\n"},
      {kBottom, false, "4", "B 1\r\nB 2\r\nB 3\r\nB 4\r\n"},
      {kCursor, true, "2", "beam 1\r\nbeam 2\r\nB 3\r\nB 4\r\n"},
      {kCursor, false, "2", "B 1\r\nB 2\r\nbeam 3\r\nbeam 4\r\n"},
  };
  openWith(text);
  int changes = 0;
  viewer->rtbMain.rtbBody.Change.listen([&] { ++changes; });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + (c.down ? " down" : " up"));
    viewer->rtbMain.setText(text);
    viewer->rtbMain.setSelStart(16);  // the start of line 3
    search("beam", c.start, c.down);
    find->comboReplaceString.setText("B");
    expectNote(std::string("Replaced ") + c.replaced + " item(s).");
    changes = 0;
    s->click(find->cmdReplaceAll);
    EXPECT_EQ(viewer->rtbMain.Text(), c.result);
    EXPECT_EQ(changes, 1);
  }
  s->advance(1000);  // the undo history takes the edit
  s->click(viewer->mnuEdit_Undo);
  EXPECT_EQ(viewer->rtbMain.Text(), text);
}

TEST_F(FindReplace, EscHidesAndTheTextsSurviveToTheNextRun) {
  openWith("text");
  search("beam", kTop);
  expectNote("Search string not found.");  // from the top: no question first
  findNext();
  s->pressKey(find->comboSearchString, ui::vbKeyEscape);
  EXPECT_FALSE(find->visible());
  EXPECT_TRUE(find->loaded());
  s->click(viewer->mnuEdit_Find);
  EXPECT_TRUE(find->visible());
  EXPECT_EQ(find->comboSearchString.text(), "beam");
  s->closeBox(*find);  // its close box only hides it
  EXPECT_TRUE(find->loaded());

  s->closeBox(*viewer);
  EXPECT_FALSE(find->loaded());
  EXPECT_EQ(clsIniFile().ReadFrom("SearchReplace", "SearchString", ""), "beam");
  viewer->Show();
  s->click(viewer->mnuEdit_Find);
  EXPECT_EQ(find->comboSearchString.text(), "beam");
}

}  // namespace
}  // namespace kvt
