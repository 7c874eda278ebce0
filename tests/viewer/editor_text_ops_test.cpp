// The editor's operations by lines, words and occurrences.
#include <gtest/gtest.h>

#include "editor_host.h"
#include "runtime/error.h"

namespace kvt {
namespace {

using testing::numberedLines;
using testing::openEditor;
using testing::Suite;

TEST(EditorTextOps, WordAtTheCaret) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  struct Case {
    const char* text;
    long caret;
    int count;
    std::string word;
    long start, end;
  };
  for (Case c : {Case{"foo_bar$1 x", 7, 3, "foo_bar$1", 0, 9}, Case{"foo_bar$1 x", 10, 0, "", 0, 0},
                 Case{"a0b", 3, 3, "b", 2, 3}, Case{"", 0, 3, "", 0, 0},
                 // Nothing before the caret: the empty word, not a read before the text.
                 Case{"word", 0, 3, "", 0, 0}}) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.caret));
    e.setText(c.text);
    e.setSelStart(c.caret);
    CurrentWord w = e.getCurrentWord();
    ASSERT_EQ(w.Count(), c.count);
    if (c.count == 0) {
      EXPECT_THROW(w.Text(), runtime::Error);
      continue;
    }
    EXPECT_EQ(w.Text(), c.word);
    EXPECT_EQ(w.SelStart(), c.start);
    EXPECT_EQ(w.SelEnd(), c.end);
  }
}

TEST(EditorTextOps, FindForwardsBackwardsWholeWordsAndCase) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  struct Case {
    const char* text;
    const char* what;
    long start;
    bool down;
    long options;
    long found;
  };
  for (Case c : {Case{"concat cat", "cat", 0, true, 2, 7}, Case{"concat cat", "cat", 0, true, 0, 3},
                 Case{"\xFC" "ber", "ber", 0, true, 2, -1}, Case{"abcdecat", "cat", 5, true, 0, 5},
                 Case{"Cat cat", "cat", 0, true, 4, 4}, Case{"cat cat", "cat", -1, false, 0, 4},
                 Case{"cat cat", "cat", 6, false, 0, 0}, Case{"cat concat", "cat", -1, false, 2, 0},
                 Case{"cat", "cat", 0, false, 0, -1}, Case{"cat", "dog", 0, true, 0, -1}}) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.what);
    e.setText(c.text);
    EXPECT_EQ(e.Find(c.what, c.start, c.down, c.options), c.found);
  }
}

TEST(EditorTextOps, ReplaceAllResumesBehindTheInsertedText) {
  Suite s;
  auto& f = openEditor(s);
  auto& e = f.rtbMain;
  e.setText("aaa");
  e.setSelStart(2);
  f.messages.clear();
  EXPECT_EQ(e.ReplaceAll("a", "aa", 0), 3);
  EXPECT_EQ(e.Text(), "aaaaaa");
  EXPECT_EQ(f.messages, (std::vector<std::string>{" items replaced", "1 items replaced",
                                                  "2 items replaced"}));
  EXPECT_EQ(e.SelStart(), 0);
  f.messages.clear();
  EXPECT_EQ(e.ReplaceAll("x", "y", 0), 0);
  EXPECT_TRUE(f.messages.empty());
}

TEST(EditorTextOps, BlockIndentAndUnindentWorkOnWholeLines) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  std::string text = "one\r\ntwo\r\nthree\r\nfour\r\nfive";
  e.setText(text);
  e.setSelStart(e.getLineIndex(2) + 1);
  e.setSelLength(e.getLineIndex(4) + 2 - e.SelStart());
  int edits = 0;
  e.rtbBody.Change.listen([&] { ++edits; });
  e.BlockIntend();
  EXPECT_EQ(e.Text(), "one\r\n\ttwo\r\n\tthree\r\n\tfour\r\nfive");
  EXPECT_EQ(edits, 1);  // one edit, laid out once, however many lines
  EXPECT_EQ(e.SelStart(), e.getLineIndex(2));
  EXPECT_EQ(e.SelStart() + e.SelLength(), e.getLineIndex(5) - 1);
  EXPECT_FALSE(e.isWordWrapEnabled());

  // A selection that ends just after the line break of line 4 leaves line 5 alone.
  e.setText("\t\ta\r\n  b\r\nc\r\n");
  e.setSelStart(0);
  e.setSelLength(e.getLineIndex(4));
  e.BlockUnIntend();
  EXPECT_EQ(e.Text(), "\ta\r\n  b\r\nc\r\n");
  e.setSelStart(0);
  e.setSelLength(static_cast<long>(e.Text().size()));
  e.setIsWordWrapEnabled(true);
  e.BlockIntend();
  EXPECT_EQ(e.Text(), "\t\ta\r\n\t  b\r\n\tc\r\n");
  EXPECT_TRUE(e.isWordWrapEnabled());
}

TEST(EditorTextOps, BlockIndentKeepsTheFirstVisibleLine) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  e.setText(numberedLines(80));
  e.setSelStart(e.getLineIndex(70));
  e.setSelLength(3);
  e.setFirstVisibleLine(40);
  e.BlockIntend();
  EXPECT_EQ(e.getFirstVisibleLine(), 40);
}

TEST(EditorTextOps, GoToLineAndLineArithmetic) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  e.setText("ab\r\n" + std::string(80, 'x') + "\r\n" + std::string(300, 'y'));
  e.GoToLine(2);
  EXPECT_EQ(e.SelStart(), 4);
  EXPECT_EQ(e.getCurrentLineNumber(), 2);
  e.setSelStart(7);
  e.GoToLine(0);  // the start of the caret's line
  EXPECT_EQ(e.SelStart(), 4);
  e.GoToLine(e.getLineCount() + 1);
  EXPECT_EQ(e.SelStart(), 4);
  EXPECT_EQ(e.getColumnCount(), 301);
  EXPECT_EQ(e.getLine(1), "ab");
  EXPECT_EQ(e.getLine(3).size(), 255u);
  // Columns from the caret's place: 8 pixels a character after the 45-pixel margin.
  e.setSelStart(4 + 9);
  EXPECT_EQ(e.getCurrentColumnNumber(), 10);
  e.GoToLine(1);
  EXPECT_EQ(e.getCurrentColumnNumber(), 1);
}

}  // namespace
}  // namespace kvt
