// The editor control: documents, keys, the gutter, colouring on and off, read-only state.
#include <gtest/gtest.h>

#include "editor_host.h"
#include "host/attributes.h"
#include "runtime/error.h"
#include "../support/utf16.h"
#include "viewer/undo.h"

namespace kvt {
namespace {

using testing::EditorHost;
using testing::numberedLines;
using testing::openEditor;
using testing::Suite;

TEST(EditorControl, StartsWithAnEmptyUntitledEditableDocument) {
  Suite s;
  auto& f = openEditor(s);
  auto& e = f.rtbMain;
  EXPECT_EQ(e.FileName, "Untitled");
  EXPECT_EQ(e.FilePath, "");
  EXPECT_FALSE(e.getModify());
  EXPECT_FALSE(e.isWordWrapEnabled());
  EXPECT_TRUE(e.isColorizingEnabled());
  EXPECT_FALSE(e.getReadOnlyState());
  EXPECT_EQ(e.BackColor(), ui::RGB(255, 255, 255));
  EXPECT_TRUE(e.isEmpty());
  EXPECT_EQ(e.getLineCount(), 1);
  EXPECT_EQ(e.rtbBody.leftMargin(), 45);
  EXPECT_EQ(e.rtbBody.formatAt(0).fontName, "Courier New");
}

// A report another editor saved as "Unicode" (UTF-16 with its mark, either byte order) shows its
// text, not a NUL between letters, and a save writes that text, which reads the same.
TEST(EditorControl, AUnicodeFileShowsItsTextAndSavesItUnspoilt) {
  const std::string text = "Beam B1\r\nMu = 118.13 kN.m\r\n";
  for (const bool little : {true, false}) {
    SCOPED_TRACE(little ? "low byte first" : "high byte first");
    Suite s;
    s.drive().write("C:\\Work\\note.txt", testing::utf16(text, little));
    auto& f = openEditor(s);
    auto& e = f.rtbMain;
    e.FileOpen("C:\\Work\\note.txt");
    EXPECT_EQ(e.Text(), text);
    EXPECT_EQ(e.FileSave(), 1);
    EXPECT_EQ(s.drive().read("C:\\Work\\note.txt"), text);
  }
}

// A character of such a file that the code page lacks shows as "?", and the user hears, as the
// file opens, that a save over it writes "?" in its place; a file with none is opened silently.
TEST(EditorControl, AUnicodeFileWithCharactersTheEditorLacksSaysSo) {
  Suite s;
  const std::u16string text = u"\u03C3 = 12 N/mm\u00B2\r\n";
  std::string bytes = "\xFF\xFE";
  for (const char16_t u : text) bytes += std::string{char(u & 0xFF), char(u >> 8)};
  s.drive().write("C:\\Work\\stress.txt", bytes);
  auto& f = openEditor(s);
  auto& e = f.rtbMain;
  s->expectAnyMsgBox();
  e.FileOpen("C:\\Work\\stress.txt");
  EXPECT_EQ(e.Text(), "? = 12 N/mm\xB2\r\n");
  ASSERT_EQ(s->msgBoxTexts().size(), 1u);
  const std::string told = s->msgBoxTexts().back();
  EXPECT_NE(told.find("C:\\Work\\stress.txt"), std::string::npos) << told;
  EXPECT_NE(told.find("\"?\""), std::string::npos) << told;
}

TEST(EditorControl, OpensEditsAndSavesPlainText) {
  Suite s;
  s.drive().write("C:\\Work\\report.txt", "first line\r\nsecond <?php $x ?>\r\n");
  auto& f = openEditor(s);
  auto& e = f.rtbMain;
  e.FileOpen("C:\\Work\\report.txt");
  EXPECT_EQ(e.Text(), "first line\r\nsecond <?php $x ?>\r\n");
  EXPECT_EQ(e.FileName, "report.txt");
  EXPECT_EQ(e.FilePath, "C:\\Work");
  EXPECT_FALSE(e.getModify());
  EXPECT_EQ(e.SelStart(), 0);
  EXPECT_EQ(f.messages.front(), "Loading C:\\Work\\report.txt ...");
  EXPECT_TRUE(f.events.empty()) << "the control's own loading is not a change";
  // Colours are on screen only: the variable is blue, the file stays plain.
  EXPECT_EQ(e.rtbBody.formatAt(static_cast<int>(e.Text().find('$'))).color, ui::RGB(0, 0, 255));

  s->type(e.rtbBody, "X");
  EXPECT_TRUE(e.getModify());
  EXPECT_EQ(f.events, std::vector<std::string>{"Change"});
  EXPECT_EQ(e.FileSave(), 1);
  EXPECT_EQ(s.drive().read("C:\\Work\\report.txt"), "Xfirst line\r\nsecond <?php $x ?>\r\n");
  EXPECT_FALSE(e.getModify());

  // Save as: the document takes the new name.
  EXPECT_EQ(e.FileSave("C:\\Work\\copy.txt"), 1);
  EXPECT_EQ(e.FileName, "copy.txt");
  EXPECT_EQ(s.drive().read("C:\\Work\\copy.txt"), "Xfirst line\r\nsecond <?php $x ?>\r\n");
}

// A byte-order mark another editor left is no letter of the document: it neither shows as an
// unseen first character nor goes back into the file on a save.
TEST(EditorControl, AByteOrderMarkIsNeitherShownNorWrittenBack) {
  Suite s;
  s.drive().write("C:\\Work\\marked.txt", "\xEF\xBB\xBF" "first line\r\n");
  auto& e = openEditor(s).rtbMain;
  e.FileOpen("C:\\Work\\marked.txt");
  EXPECT_EQ(e.Text(), "first line\r\n");
  s->type(e.rtbBody, "X");
  EXPECT_EQ(e.FileSave(), 1);
  EXPECT_EQ(s.drive().read("C:\\Work\\marked.txt"), "Xfirst line\r\n");
}

TEST(EditorControl, SavingOverAReadOnlyFileAsksAndWritesNothing) {
  Suite s;
  s.drive().write("C:\\ro.txt", "keep");
  host::SetAttr("C:\\ro.txt", host::vbReadOnly);
  auto& e = openEditor(s).rtbMain;
  e.setText("new text");
  e.setModify(true);
  const char* msg = "This file is read only. You must save to a different filename.";
  s->expectMsgBox(msg).answer(ui::vbOK);
  EXPECT_EQ(e.FileSave("C:\\ro.txt"), 4);
  s->expectMsgBox(msg).answer(ui::vbCancel);
  EXPECT_EQ(e.FileSave("C:\\ro.txt"), 2);
  EXPECT_EQ(s.drive().read("C:\\ro.txt"), "keep");
  EXPECT_EQ(e.FileName, "Untitled");
  EXPECT_TRUE(e.getModify());
}

TEST(EditorControl, AFileThatCannotBeOpenedLeavesAnEmptyDocumentThatStillReportsEdits) {
  Suite s;
  auto& f = openEditor(s);
  auto& e = f.rtbMain;
  e.setText("old");
  try {
    e.FileOpen("C:\\missing.txt");
    FAIL() << "no error";
  } catch (const runtime::Error& err) {
    EXPECT_EQ(err.number(), 53);
  }
  EXPECT_EQ(e.Text(), "");
  EXPECT_EQ(e.FileName, "missing.txt");
  EXPECT_TRUE(e.rtbBody.visible());
  f.events.clear();
  s->type(e.rtbBody, "a");
  EXPECT_EQ(f.events, std::vector<std::string>{"Change"});
}

TEST(EditorControl, TabIndentsOrInsertsAndShiftTabOnlyUnindents) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  e.setText("ab");
  e.setSelStart(1);
  s->pressKey(e.rtbBody, ui::vbKeyTab);
  EXPECT_EQ(e.Text(), "a\tb");
  s->pressKey(e.rtbBody, ui::vbKeyTab, ui::vbShiftMask);
  EXPECT_EQ(e.Text(), "a\tb");
}

TEST(EditorControl, ClipboardKeysAndTheReadOnlyState) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  e.setText("hello world");
  e.setSelStart(0);
  e.setSelLength(5);
  s->pressKey(e.rtbBody, 'C', ui::vbCtrlMask);
  EXPECT_EQ(ui::app().clipboardText(), "hello");
  e.setSelStart(11);
  s->pressKey(e.rtbBody, ui::vbKeyInsert, ui::vbShiftMask);  // pastes, caret unchanged
  EXPECT_EQ(e.Text(), "hello worldhello");
  EXPECT_EQ(e.caretWidth(), 1);
  s->pressKey(e.rtbBody, 'V', ui::vbCtrlMask | ui::vbShiftMask);  // no paste
  EXPECT_EQ(e.Text(), "hello worldhello");

  e.setReadOnlyState(true);
  EXPECT_EQ(e.BackColor(), ui::RGB(230, 230, 230));
  e.setSelStart(0);
  e.setSelLength(5);
  EXPECT_TRUE(e.canCopy());
  EXPECT_FALSE(e.canCut());
  EXPECT_FALSE(e.canPaste());
  s->pressKey(e.rtbBody, 'V', ui::vbCtrlMask);
  s->pressKey(e.rtbBody, 'X', ui::vbCtrlMask);
  EXPECT_EQ(e.Text(), "hello worldhello");
}

TEST(EditorControl, InsertSwitchesBetweenBarAndBlockCaretAndTheBodyOverwrites) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  e.setText("abc\r\nd");
  e.setSelStart(1);
  s->pressKey(e.rtbBody, ui::vbKeyInsert);
  EXPECT_TRUE(e.Overwrite);
  EXPECT_EQ(e.caretWidth(), 8);
  EXPECT_EQ(e.caretHeight(), 16);
  s->type(e.rtbBody, "xyz");
  EXPECT_EQ(e.Text(), "axyz\r\nd");
  s->pressKey(e.rtbBody, ui::vbKeyInsert);
  EXPECT_FALSE(e.Overwrite);
  EXPECT_EQ(e.caretWidth(), 1);
}

TEST(EditorControl, TheHostCanKeepAKeyFromTheBody) {
  Suite s;
  auto& f = openEditor(s);
  f.dropKey = 'q';
  s->type(f.rtbMain.rtbBody, "aqb");
  EXPECT_EQ(f.rtbMain.Text(), "ab");
}

// The gutter's numbers as printed, in order.
std::vector<std::string> gutterNumbers(ui::PictureBox& p) {
  std::vector<std::string> r;
  for (const auto& item : p.displayList())
    if (item.kind == ui::DrawOp::Kind::Text) r.push_back(item.text());
  return r;
}

TEST(EditorControl, TheGutterNumbersTheVisibleDisplayLines) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  e.setText(std::string(200, 'w') + "\r\nshort");
  EXPECT_EQ(gutterNumbers(e.picLines), (std::vector<std::string>{"    1", "    2"}));
  // With word wrap the long paragraph takes several numbers: (9000 - 1000) / 120 = 66 columns.
  e.setIsWordWrapEnabled(true);
  EXPECT_EQ(e.getLineCount(), 5);
  e.rtbBody.Refresh();
  EXPECT_EQ(gutterNumbers(e.picLines).size(), 5u);
  e.setIsWordWrapEnabled(false);
  EXPECT_EQ(e.getLineCount(), 2);

  // Scrolled far down, numbers keep their last five digits.
  e.setText(std::string(100050, '\n'));
  e.setFirstVisibleLine(100001);
  EXPECT_EQ(e.getFirstVisibleLine(), 100001);
  e.rtbBody.Refresh();
  EXPECT_EQ(gutterNumbers(e.picLines).front(), "00001");
}

TEST(EditorControl, DraggingInTheGutterSelectsWholeLines) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  e.setText(numberedLines(12));
  auto at = [&](int line) { return static_cast<float>((line - 1) * 240 + 10); };
  struct Case {
    int from, to;
    long start, end;  // positions
  };
  long l3 = e.getLineIndex(3), l6 = e.getLineIndex(6), l10 = e.getLineIndex(10);
  long n = static_cast<long>(e.Text().size());
  for (Case c : {Case{3, 5, l3, l6}, Case{3, 12, l3, n}, Case{10, 5, l6, l10}}) {
    SCOPED_TRACE(c.from);
    s->mouseDown(e.picLines, 1, 0, 100, at(c.from));
    EXPECT_EQ(e.getCurrentLineNumber(), c.from);
    s->mouseMove(e.picLines, 1, 0, 100, at(c.to));
    s->mouseUp(e.picLines, 1, 0, 100, at(c.to));
    EXPECT_EQ(e.SelStart(), c.start);
    EXPECT_EQ(e.SelStart() + e.SelLength(), c.end);
  }
}

TEST(EditorControl, ColouringOffAndOnKeepsTextSelectionViewAndModifiedFlag) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  std::string text = "<?php\r\n" + numberedLines(60);
  e.setText(text);
  e.Colorize();
  s->type(e.rtbBody, "z");
  s->advance(300);
  ASSERT_TRUE(e.canUndo());
  e.setFirstVisibleLine(30);
  e.setSelStart(static_cast<long>(e.getLineIndex(35)));
  e.setSelLength(4);
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    e.setIsColorizingEnabled(on);
    EXPECT_EQ(e.Text(), "z" + text);
    EXPECT_EQ(e.SelStart(), e.getLineIndex(35));
    EXPECT_EQ(e.SelLength(), 4);
    EXPECT_EQ(e.getFirstVisibleLine(), 30);
    EXPECT_TRUE(e.getModify());
    EXPECT_FALSE(e.canUndo());
    EXPECT_EQ(e.rtbBody.formatAt(0).highlight, on ? ui::RGB(245, 245, 245) : ui::kNoHighlight);
  }
}

TEST(EditorControl, ColouringOffSaysSo) {
  Suite s;
  auto& f = openEditor(s);
  f.rtbMain.setIsColorizingEnabled(false);
  f.messages.clear();
  f.rtbMain.Colorize();
  EXPECT_EQ(f.messages, std::vector<std::string>{"Colorizing not enabled."});
}

TEST(EditorControl, UndoAndRedoThroughTheControl) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  s->type(e.rtbBody, "abc");
  s->advance(300);
  EXPECT_TRUE(e.canUndo());
  e.Undo();
  EXPECT_EQ(e.Text(), "");
  EXPECT_TRUE(e.canRedo());
  e.Redo();
  EXPECT_EQ(e.Text(), "abc");
  e.setReadOnlyState(true);
  EXPECT_FALSE(e.canUndo());
  e.Undo();
  EXPECT_EQ(e.Text(), "abc");
}

}  // namespace
}  // namespace kvt
