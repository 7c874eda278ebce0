// The undo and redo history of one text box. An entry keeps only the stretch that changed and
// how much stayed equal on either side, so long documents with many small edits stay cheap.
// Edits are grouped into one step until the user pauses for the delay, clicks, or presses a
// key that moves the caret or ends a word.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/date.h"
#include "ui/controls.h"
#include "ui/richtext.h"

namespace kvt {

struct clsUndoElement {
  std::string TextBlock_BeforeChange;
  std::string TextBlock_AfterChange;
  long MatchingCharsFromLeft = 0;
  long MatchingCharsFromRight = 0;
  long SelStart_BeforeChange = 0;
  long SelLength_BeforeChange = 0;
  long SelStart_AfterChange = 0;
  long SelLength_AfterChange = 0;
  long FirstVisibleLine = 0;
  runtime::DateTime Time;
};

class clsUndo {
 public:
  clsUndo();
  ~clsUndo();
  clsUndo(const clsUndo&) = delete;
  clsUndo& operator=(const clsUndo&) = delete;

  // `Controls` is the owner form: the pause timer is added to it.
  bool AssignToRichTextBox(ui::Form& Controls, ui::RichTextBox& box, long Delay);
  bool AssignToTextBox(ui::Form& Controls, ui::TextBox& box, long Delay);
  bool Reset();
  bool TakeUndoSnapShot();
  bool Undo(long UndoSteps);
  bool Redo(long RedoSteps);
  bool canUndo() const;
  bool canRedo() const;
  bool IgnoreChange() const { return !isTracking; }
  void setIgnoreChange(bool IIgnoreChange);
  long getUndoCount() const { return static_cast<long>(undoStack.size()) - 1; }
  long getRedoCount() const { return static_cast<long>(redoStack.size()); }
  // 0 insertion, 1 replacement, 2 deletion, 3 no such step.
  int getUndoActionType(long undoStep) const;
  runtime::DateTime getUndoActionTime(long undoStep) const;
  int getRedoActionType(long redoStep) const;
  runtime::DateTime getRedoActionTime(long redoStep) const;

  ui::Event<> StateChanged;

  // The entries, oldest first (tests).
  const std::vector<std::shared_ptr<clsUndoElement>>& undoEntries() const { return undoStack; }
  const std::vector<std::shared_ptr<clsUndoElement>>& redoEntries() const { return redoStack; }
  ui::Timer* timer() const { return MyTimer.get(); }

  // The longest common start (or end) of two texts.
  static long CountMatchingChars(const std::string& a, const std::string& b, bool fromRight);

 private:
  std::string controlText() const;
  void setControlText(const std::string& t);
  long controlSelStart() const;
  long controlSelLength() const;
  void setControlSelection(long start, long length);
  long controlFirstVisibleLine() const;
  void controlLineScroll(long lines);
  void setRedraw(bool on);
  bool CreateUndoTimer(ui::Form& Controls, const std::string& name, long Delay);
  // Follows `box` (the one set as MyTB or MyRTB) with the pause timer on `Controls`.
  bool attach(ui::Form& Controls, ui::Control& box, long Delay);
  void attachEvents();
  void RestartUndoTimer();
  void MyTimer_Timer();
  void FlushPendingSnapshot();
  void HandleUndoKeys(int& KeyCode, int Shift);
  void TrackSelection();
  void raiseStateChanged();
  bool restore(bool undo, long steps);

  ui::Form* owner_ = nullptr;
  std::vector<ui::Control*> followed_;  // controls whose events reach the history
  ui::Control* textControl = nullptr;
  ui::RichTextBox* MyRTB = nullptr;
  ui::TextBox* MyTB = nullptr;
  std::unique_ptr<ui::Timer> MyTimer;
  std::vector<std::shared_ptr<clsUndoElement>> undoStack;
  std::vector<std::shared_ptr<clsUndoElement>> redoStack;
  bool isTracking = false;
  std::string lastText;
  long selStartBefore = 0, selLengthBefore = 0, selStartNow = 0, selLengthNow = 0;
};

}  // namespace kvt
