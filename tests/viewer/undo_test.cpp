// The undo history on a plain text box: steps, grouping by the pause, undo and redo.
#include <gtest/gtest.h>

#include "app/suite.h"
#include "runtime/error.h"
#include "ui/application.h"
#include "viewer/undo.h"

namespace kvt {
namespace {

using testing::Suite;

// A form with nothing but a text box holding "abc", the starting text that the positions and
// results in the tests below count from.
class UndoHost : public ui::Form {
 public:
  UndoHost() : ui::Form("UndoHost"), Text1(*this, "Text1", {0, 0, 4000, 1000}, "abc") {
    Text1.setMultiLine(true);
  }
  ui::TextBox Text1;
};

// Sets up a form and an undo history bound to its text box. The suite must outlive it, and it must
// not be copied or moved, because the StateChanged handler holds its address.
struct History {
  explicit History(Suite& s) : suite(s) {
    ui::forms().add<UndoHost>("UndoHost");
    f = &s.form<UndoHost>("UndoHost");
    f->Show();
    // Hooked up before the text box is assigned, so the notices sent during the assignment are
    // counted too.
    undo.StateChanged = [this] { ++stateChanges; };
    // Puts the caret behind "abc", so that typed keys are appended.
    f->Text1.setSelStart(3);
    // A group of keys is closed after a pause of 250 ms. The 100 ms between keys in type() stay
    // below that, so typed keys remain pending until a test advances the clock further.
    undo.AssignToTextBox(*f, f->Text1, 250);
  }
  // Typing with 100 ms between keys.
  void type(const std::string& keys) {
    for (char c : keys) {
      suite->type(f->Text1, std::string(1, c));
      suite->advance(100);
    }
  }
  // The newest entry. It needs a history that has been reset at least once, because before that
  // the list has no entry to return.
  const clsUndoElement& top() const { return *undo.undoEntries().back(); }
  Suite& suite;
  UndoHost* f = nullptr;
  clsUndo undo;
  int stateChanges = 0;
};

TEST(Undo, BeforeAndAfterTheFirstReset) {
  Suite s;
  clsUndo none;
  // Minus one means there is no base entry yet. Assigning a text box creates it, and the count
  // becomes 0: the base entry is not a step that can be undone.
  EXPECT_EQ(none.getUndoCount(), -1);
  EXPECT_FALSE(none.canUndo());
  EXPECT_FALSE(none.Reset());
  EXPECT_FALSE(none.Undo(1));

  History h(s);
  EXPECT_EQ(h.undo.getUndoCount(), 0);
  EXPECT_EQ(h.undo.getRedoCount(), 0);
  EXPECT_FALSE(h.undo.canUndo());
  EXPECT_FALSE(h.undo.canRedo());
  EXPECT_EQ(h.stateChanges, 2);
  EXPECT_EQ(h.top().MatchingCharsFromLeft, 3);
  EXPECT_EQ(h.undo.getUndoActionType(0), 3);
  // Asking for the type of a step beyond the history gives 3, the same as for the base entry,
  // whereas asking for its time throws.
  EXPECT_EQ(h.undo.getUndoActionType(1), 3);
  EXPECT_THROW(h.undo.getUndoActionTime(1), runtime::Error);
}

TEST(Undo, TypingUpToAPauseIsOneStepThatUndoesAndRedoes) {
  Suite s;
  History h(s);
  h.type("xy");
  EXPECT_EQ(h.undo.getUndoCount(), 0) << "still pending";
  // The typing helper already let 100 ms pass after the "y"; with these 200 the pause is 300 ms
  // and exceeds the limit of 250.
  s->advance(200);
  ASSERT_EQ(h.undo.getUndoCount(), 1);
  EXPECT_EQ(h.undo.getUndoActionType(1), 0);
  EXPECT_EQ(h.top().TextBlock_AfterChange, "xy");
  EXPECT_EQ(h.top().SelStart_BeforeChange, 3);
  EXPECT_EQ(h.top().SelStart_AfterChange, 5);

  EXPECT_TRUE(h.undo.Undo(1));
  EXPECT_EQ(h.f->Text1.text(), "abc");
  EXPECT_EQ(h.f->Text1.selStart(), 3);
  EXPECT_TRUE(h.undo.canRedo());
  EXPECT_TRUE(h.undo.Redo(1));
  EXPECT_EQ(h.f->Text1.text(), "abcxy");
  EXPECT_EQ(h.f->Text1.selStart(), 5);
  // A pause after the restoration records nothing.
  s->advance(500);
  EXPECT_EQ(h.undo.getUndoCount(), 1);
}

// An entry stores how many characters match at both ends and only the text between them. From "the
// cat sat" to "the dog sat", four match on the left and four on the right, leaving "cat" and
// "dog". The action is 0 for an insertion, 1 for a replacement and 2 for a deletion.
TEST(Undo, EntriesHoldOnlyTheChangedStretch) {
  Suite s;
  History h(s);
  struct Case {
    const char* before;
    const char* after;
    long left, right;
    const char* oldBlock;
    const char* newBlock;
    int action;
  };
  for (Case c : {Case{"the cat sat", "the dog sat", 4, 4, "cat", "dog", 1},
                 Case{"aaa", "aaaa", 3, 0, "", "a", 0}, Case{"abcd", "ad", 1, 1, "bc", "", 2}}) {
    SCOPED_TRACE(c.after);
    h.f->Text1.setText(c.before);
    // Makes the text just set the new base, so the snapshot compares against it and not against
    // the previous case.
    h.undo.Reset();
    h.f->Text1.setText(c.after);
    ASSERT_TRUE(h.undo.TakeUndoSnapShot());
    EXPECT_EQ(h.top().MatchingCharsFromLeft, c.left);
    EXPECT_EQ(h.top().MatchingCharsFromRight, c.right);
    EXPECT_EQ(h.top().TextBlock_BeforeChange, c.oldBlock);
    EXPECT_EQ(h.top().TextBlock_AfterChange, c.newBlock);
    EXPECT_EQ(h.undo.getUndoActionType(1), c.action);
  }
  // Nothing changed since the last entry: nothing recorded, nothing told.
  int told = h.stateChanges;
  EXPECT_FALSE(h.undo.TakeUndoSnapShot());
  EXPECT_EQ(h.stateChanges, told);
}

TEST(Undo, ASpaceEndsTheGroupBeforeItIsTyped) {
  Suite s;
  History h(s);
  h.type("a ");
  ASSERT_EQ(h.undo.getUndoCount(), 1);
  // Index 0 is the base entry, so the first recorded step is at 1. It was closed by the space,
  // only 100 ms after the "a", without waiting for the pause.
  EXPECT_EQ(h.undo.undoEntries()[1]->TextBlock_AfterChange, "a");
  s->advance(300);
  EXPECT_EQ(h.top().TextBlock_AfterChange, " ");
}

TEST(Undo, UndoWhileAGroupIsPendingKeepsTheText) {
  Suite s;
  History h(s);
  h.type("x");
  s->advance(300);
  h.type("yz");  // no pause yet
  // The pending "yz" is recorded first and then undone, so it is not lost: the text returns to
  // "abcx", and the two redos at the end bring back "abcxyz".
  s->pressKey(h.f->Text1, 'Z', ui::vbCtrlMask);
  EXPECT_EQ(h.f->Text1.text(), "abcx");
  s->pressKey(h.f->Text1, 'Z', ui::vbCtrlMask);
  EXPECT_EQ(h.f->Text1.text(), "abc");
  s->pressKey(h.f->Text1, 'Y', ui::vbCtrlMask);
  s->pressKey(h.f->Text1, 'Y', ui::vbCtrlMask);
  EXPECT_EQ(h.f->Text1.text(), "abcxyz");
}

TEST(Undo, StepCountsAreCutToTheHistory) {
  Suite s;
  History h(s);
  for (const char* step : {"1", "2", "3"}) {
    h.type(step);
    s->advance(300);
  }
  EXPECT_FALSE(h.undo.Undo(0));
  // Ten steps are asked for and three exist, so all three are undone and the call still succeeds.
  // Zero steps is refused.
  EXPECT_TRUE(h.undo.Undo(10));
  EXPECT_EQ(h.f->Text1.text(), "abc");
  EXPECT_FALSE(h.undo.canUndo());
  EXPECT_EQ(h.undo.getRedoCount(), 3);
  EXPECT_EQ(h.undo.getRedoActionType(3), 0);
  EXPECT_EQ(h.undo.getRedoActionType(4), 3);
  // A new recorded edit empties the redo list.
  h.type("n");
  s->advance(300);
  EXPECT_FALSE(h.undo.canRedo());
}

TEST(Undo, OnlyExactCtrlZAndCtrlYAreTaken) {
  Suite s;
  History h(s);
  h.type("x");
  s->advance(300);
  int key = 'Z';
  // The form's own handler notes the key code that reaches it. A shortcut the history has taken
  // arrives as 0, while other key combinations arrive unchanged.
  h.f->Text1.KeyDown = [&key](int& k, int) { key = k; };
  s->pressKey(h.f->Text1, 'Z', ui::vbCtrlMask | ui::vbShiftMask);
  EXPECT_EQ(key, 'Z');
  s->pressKey(h.f->Text1, 'Y', ui::vbCtrlMask | ui::vbAltMask);
  EXPECT_EQ(key, 'Y');
  EXPECT_EQ(h.f->Text1.text(), "abcx");
  s->pressKey(h.f->Text1, 'Z', ui::vbCtrlMask);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(h.f->Text1.text(), "abc");
}

TEST(Undo, IgnoredChangesBecomeOneStepWhenTrackingResumes) {
  Suite s;
  History h(s);
  h.undo.setIgnoreChange(true);
  EXPECT_FALSE(h.undo.canUndo());
  h.type("pq");
  s->advance(300);
  EXPECT_EQ(h.undo.getUndoCount(), 0);
  // Resuming takes a snapshot at once, without a pause, so everything typed meanwhile becomes a
  // single step.
  h.undo.setIgnoreChange(false);
  ASSERT_EQ(h.undo.getUndoCount(), 1);
  EXPECT_EQ(h.top().TextBlock_AfterChange, "pq");
}

}  // namespace
}  // namespace kvt
