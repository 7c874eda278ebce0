// The rich text box's display lines, scrolling, caret, message hook and RTF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/headless/session.h"
#include "ui/richtext.h"

using namespace ui;

namespace {

// A box 60 characters wide (7200 twips at 8 pixels of 10 pt) and 5 lines high.
class RichForm : public Form {
 public:
  RichForm() : Form("RichForm") {
    setClientSize(9000, 3000);
    Rich1.setFont(Font{"Courier New", 10});
    Rich1.MessageHook = [this](int msg) { messages.push_back(msg); };
  }
  RichTextBox Rich1{*this, "Rich1", {0, 0, 7200, 1200}};
  std::vector<int> messages;
};

class RichText : public ::testing::Test {
 protected:
  headless::Session s;
  RichForm& f = s.form<RichForm>("RichForm");
  RichTextBox& r = f.Rich1;
  void SetUp() override { f.Show(); }
};

TEST_F(RichText, WrapsAtTheLastBlankThatFitsOrInsideALongWord) {
  // 60 columns: "aaa... " (58 + blank) then a word that does not fit.
  std::string para = std::string(58, 'a') + " " + std::string(10, 'b') + " " + std::string(130, 'c');
  r.setText(para + "\r\nend");
  EXPECT_EQ(r.lineStarts(), (std::vector<int>{0, 59, 70, 130, 190, 202}));
  EXPECT_EQ(r.lineCount(), 6);
  EXPECT_EQ(r.lineFromChar(60), 1);
  EXPECT_EQ(r.lineIndex(5), 202);
  EXPECT_EQ(r.lineIndex(6), -1);
  EXPECT_EQ(r.lineLength(135), 60);
  EXPECT_EQ(r.lineLength(195), 10);  // the paragraph's last piece, without its line break
  EXPECT_EQ(r.line(5), "end");
  // No wrap with a horizontal scroll bar and no right margin; a right margin wraps again.
  r.setScrollBars(3);
  EXPECT_EQ(r.lineCount(), 2);
  r.setRightMargin(1200);  // 10 columns
  EXPECT_EQ(r.lineStarts()[1], 10);
  r.setText("");
  EXPECT_EQ(r.lineCount(), 1);
  EXPECT_EQ(r.lineIndex(0), 0);
}

TEST_F(RichText, SelectingScrollsTheCaretIntoViewAndScrollingStaysInTheText) {
  std::string t;
  for (int i = 0; i < 30; ++i) t += "x\r\n";
  r.setText(t);
  EXPECT_EQ(r.visibleLineCount(), 5);
  r.setSelStart(20 * 3);
  EXPECT_EQ(r.firstVisibleLine(), 16);
  r.lineScroll(-100);
  EXPECT_EQ(r.firstVisibleLine(), 0);
  r.lineScroll(1000);
  EXPECT_EQ(r.firstVisibleLine(), 30);
  r.setText("new");
  EXPECT_EQ(r.firstVisibleLine(), 0);
}

TEST_F(RichText, CaretPlaceFollowsTheFixedCells) {
  r.setLeftMargin(45);
  r.setText("abc\r\ndefgh");
  r.setSelStart(8);
  EXPECT_EQ(r.caretX(), 45 + 3 * 8);
  EXPECT_EQ(r.caretY(), 16);
  r.createCaret(8, 16);
  EXPECT_EQ(r.caretWidth(), 8);
}

TEST_F(RichText, TheHookHearsPaintsOnlyWhileRedrawingIsOn) {
  r.setText("a\r\nb");
  EXPECT_EQ(f.messages, std::vector<int>{WM_PAINT});
  f.messages.clear();
  r.setRedraw(false);
  r.setSelStart(2);
  r.lineScroll(1);
  EXPECT_TRUE(f.messages.empty());
  r.setRedraw(true);
  EXPECT_EQ(f.messages, std::vector<int>{WM_PAINT});
  f.messages.clear();
  r.userScrolled(0);
  EXPECT_EQ(f.messages, (std::vector<int>{WM_VSCROLL, WM_PAINT}));
}

TEST_F(RichText, RtfKeepsColoursHighlightsAndTheTextExactly) {
  r.setText("plain {x}\\ \xE9\r\nnext\r\n");
  r.setSelStart(0);
  r.setSelLength(5);
  r.setSelColor(RGB(255, 0, 0));
  r.setSelBold(true);
  std::string rtf = r.textRTF();
  r.setText("other");
  r.setTextRTF(rtf);
  EXPECT_EQ(r.text(), "plain {x}\\ \xE9\r\nnext\r\n");
  EXPECT_EQ(r.formatAt(0).color, RGB(255, 0, 0));
  EXPECT_TRUE(r.formatAt(0).bold);
  EXPECT_FALSE(r.formatAt(6).bold);

  // Colour numbers count from the table's first entry; the closing paragraph mark is the box's.
  r.setTextRTF(
      "{\\rtf1{\\fonttbl{\\f0\\fmodern Courier New;}}{\\colortbl\\red1\\green2\\blue3;"
      "\\red9\\green9\\blue9;}\\pard\\fs20\\plain\\cf1\\highlight0 ab\\par }");
  EXPECT_EQ(r.text(), "ab");
  EXPECT_EQ(r.formatAt(0).color, RGB(9, 9, 9));
  EXPECT_EQ(r.formatAt(0).highlight, RGB(1, 2, 3));
  EXPECT_EQ(r.formatAt(0).fontName, "Courier New");
  EXPECT_EQ(r.formatAt(0).fontSize, 10);
}

}  // namespace

namespace {

// A window system that counts the layouts of rich text it is asked for.
class CountingLayouts : public headless::Backend {
 public:
  std::vector<int> layoutRichText(RichTextBox& box) override {
    ++layouts;
    return headless::Backend::layoutRichText(box);
  }
  int layouts = 0;
};

// Every occurrence in a range replaced as one edit: one change told, one layout, the formats of
// the text around each occurrence kept, and the search going on behind each replacement, as the
// box's own find and a selection replaced would give.
TEST_F(RichText, ReplacingEveryOccurrenceIsOneEdit) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "beam B" + std::to_string(i) + " carries the slab\r\n";
  r.setText(text);
  r.setSelStart(5);
  r.setSelLength(2);
  r.setSelColor(vbRed);  // "B0" red
  int changes = 0;
  r.Change.listen([&] { ++changes; });
  CountingLayouts counting;
  app().setBackend(&counting);
  std::vector<int> told;
  EXPECT_EQ(r.replaceAll("beam", "girder", 0, -1, 0, [&](int n) { told.push_back(n); }), 300);
  app().setBackend(&s.ui());
  EXPECT_EQ(changes, 1);
  EXPECT_LE(counting.layouts, 1);
  EXPECT_EQ(told.size(), 300u);
  EXPECT_EQ(told.back(), 299);
  EXPECT_EQ(r.text().substr(0, 30), "girder B0 carries the slab\r\ngi");
  EXPECT_EQ(r.formatAt(7).color, vbRed);  // "B0" keeps its colour
  EXPECT_EQ(r.formatAt(9).color, vbBlack);
  EXPECT_EQ(r.formatAt(0).color, vbBlack);
  EXPECT_EQ(r.lineCount(), 301);
  EXPECT_TRUE(r.modified);

  // Within a range only, whole words and case as the find takes them; a replacement holding the
  // search text is not searched again.
  r.setText("Cat cat cats cat cat");
  EXPECT_EQ(r.replaceAll("cat", "a cat", 4, 16, rtfWholeWord | rtfMatchCase), 2);
  EXPECT_EQ(r.text(), "Cat a cat cats a cat cat");
  r.setText("aaa");
  EXPECT_EQ(r.replaceAll("a", "aa", 0, -1, 0), 3);
  EXPECT_EQ(r.text(), "aaaaaa");
  changes = 0;
  EXPECT_EQ(r.replaceAll("x", "y", 0, -1, 0), 0);
  EXPECT_EQ(changes, 0);
}

}  // namespace
