#include "viewer/undo.h"

#include <algorithm>

#include "runtime/error.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

clsUndo::clsUndo() = default;
clsUndo::~clsUndo() = default;

// ---- the attached control ------------------------------------------------------------------

std::string clsUndo::controlText() const {
  return MyTB ? MyTB->text() : MyRTB->textRTF();
}

void clsUndo::setControlText(const std::string& t) {
  if (MyTB)
    MyTB->setText(t);
  else
    MyRTB->setTextRTF(t);
}

long clsUndo::controlSelStart() const {
  return MyTB ? MyTB->selStart() : MyRTB->selStart();
}

long clsUndo::controlSelLength() const {
  return MyTB ? MyTB->selLength() : MyRTB->selLength();
}

void clsUndo::setControlSelection(long start, long length) {
  if (MyTB) {
    MyTB->setSelStart(static_cast<int>(start));
    MyTB->setSelLength(static_cast<int>(length));
  } else {
    MyRTB->setSelStart(static_cast<int>(start));
    MyRTB->setSelLength(static_cast<int>(length));
  }
}

long clsUndo::controlFirstVisibleLine() const {
  return MyRTB ? MyRTB->firstVisibleLine() : 0;
}

void clsUndo::controlLineScroll(long lines) {
  if (MyRTB) MyRTB->lineScroll(static_cast<int>(lines));
}

void clsUndo::setRedraw(bool on) {
  if (!MyRTB) return;
  MyRTB->setRedraw(on);
  if (on) MyRTB->Refresh();
}

void clsUndo::raiseStateChanged() {
  StateChanged.fire(owner_);
}

// ---- attaching -----------------------------------------------------------------------------

bool clsUndo::AssignToRichTextBox(ui::Form& Controls, ui::RichTextBox& box, long Delay) {
  MyTB = nullptr;
  MyRTB = &box;
  return attach(Controls, box, Delay);
}

bool clsUndo::AssignToTextBox(ui::Form& Controls, ui::TextBox& box, long Delay) {
  MyTB = &box;
  MyRTB = nullptr;
  return attach(Controls, box, Delay);
}

bool clsUndo::attach(ui::Form& Controls, ui::Control& box, long Delay) {
  textControl = &box;
  owner_ = &Controls;
  attachEvents();
  bool timerMade = CreateUndoTimer(Controls, box.name(), Delay);
  bool reset = Reset();
  return timerMade && reset;
}

// The control's events reach the history besides its form's handlers. Each control is
// followed once, however often it is attached.
void clsUndo::attachEvents() {
  if (std::find(followed_.begin(), followed_.end(), textControl) != followed_.end()) return;
  followed_.push_back(textControl);
  ui::Control* c = textControl;
  auto mine = [this, c] { return textControl == c; };
  c->Change.listen([this, mine] {
    if (mine()) RestartUndoTimer();
  });
  c->KeyDown.listen([this, mine](int& KeyCode, int Shift) {
    if (!mine()) return;
    if (MyTB) TrackSelection();
    HandleUndoKeys(KeyCode, Shift);
  });
  c->MouseDown.listen([this, mine](int, int, float, float) {
    if (!mine()) return;
    if (MyTB) TrackSelection();
    FlushPendingSnapshot();
  });
  if (auto* rtb = dynamic_cast<ui::RichTextBox*>(c))
    rtb->SelChange.listen([this, mine] {
      if (mine()) TrackSelection();
    });
}

bool clsUndo::CreateUndoTimer(ui::Form& Controls, const std::string& name, long Delay) {
  try {
    if (!MyTimer) {
      MyTimer = std::make_unique<ui::Timer>(Controls, "UndoTimer_" + name, 0, false);
      MyTimer->TimerEvent = [this] { MyTimer_Timer(); };
    }
    MyTimer->setEnabled(false);
    MyTimer->setInterval(static_cast<int>(Delay));
    return true;
  } catch (const runtime::Error& e) {
    ui::MsgBox(e.description(), ui::vbExclamation | ui::vbMsgBoxHelpButton,
               "KVT - Unexpected Error No. " + std::to_string(e.number()));
    return false;
  }
}

// ---- recording -----------------------------------------------------------------------------

bool clsUndo::Reset() {
  if (!textControl) return false;
  undoStack.clear();
  redoStack.clear();
  lastText = controlText();
  TrackSelection();
  isTracking = true;
  bool taken = TakeUndoSnapShot();
  raiseStateChanged();
  return taken;
}

long clsUndo::CountMatchingChars(const std::string& a, const std::string& b, bool fromRight) {
  long hi = static_cast<long>(std::min(a.size(), b.size()));
  if (hi == 0) return 0;
  long lo = 1, known = 0;
  auto equal = [&](long from, long to) {  // characters from..to, 1-based
    size_t len = static_cast<size_t>(to - from + 1);
    if (!fromRight)
      return a.compare(static_cast<size_t>(from - 1), len, b, static_cast<size_t>(from - 1), len) == 0;
    return a.compare(a.size() - static_cast<size_t>(to), len, b, b.size() - static_cast<size_t>(to),
                     len) == 0;
  };
  while (true) {
    long mid = lo + (hi - lo) / 2;
    if (equal(known + 1, mid)) {
      known = mid;
      lo = mid + 1;
      if (lo > hi) break;
    } else {
      hi = mid - 1;
      if (hi == 0 || lo > hi) break;
    }
  }
  return hi;
}

bool clsUndo::TakeUndoSnapShot() {
  if (!textControl) return false;
  std::string now = controlText();
  auto e = std::make_shared<clsUndoElement>();
  e->MatchingCharsFromLeft = CountMatchingChars(lastText, now, false);
  size_t left = static_cast<size_t>(e->MatchingCharsFromLeft);
  e->MatchingCharsFromRight = CountMatchingChars(lastText.substr(left), now.substr(left), true);
  size_t right = static_cast<size_t>(e->MatchingCharsFromRight);
  e->TextBlock_BeforeChange = lastText.substr(left, lastText.size() - left - right);
  e->TextBlock_AfterChange = now.substr(left, now.size() - left - right);
  e->SelStart_BeforeChange = selStartBefore;
  e->SelLength_BeforeChange = selLengthBefore;
  e->SelStart_AfterChange = controlSelStart();
  e->SelLength_AfterChange = controlSelLength();
  e->Time = runtime::Now();
  if (!undoStack.empty() && now.size() == lastText.size() &&
      e->MatchingCharsFromLeft == static_cast<long>(lastText.size()))
    return false;
  e->FirstVisibleLine = controlFirstVisibleLine();
  undoStack.push_back(e);
  redoStack.clear();
  lastText = now;
  selStartBefore = selStartNow = controlSelStart();
  selLengthBefore = selLengthNow = controlSelLength();
  raiseStateChanged();
  return true;
}

// ---- undo and redo -------------------------------------------------------------------------

bool clsUndo::Undo(long UndoSteps) {
  return restore(true, UndoSteps);
}

bool clsUndo::Redo(long RedoSteps) {
  return restore(false, RedoSteps);
}

bool clsUndo::restore(bool undo, long steps) {
  if (!textControl || steps < 1) return false;
  // Edits still waiting for the pause become a step of their own first: the entries' counts
  // were taken against the text as last recorded, and applying them to a text with newer
  // edits would mix the two.
  if (MyTimer && MyTimer->enabled()) FlushPendingSnapshot();
  auto& from = undo ? undoStack : redoStack;
  auto& to = undo ? redoStack : undoStack;
  long available = static_cast<long>(from.size()) - (undo ? 1 : 0);
  if (available < 1) return false;
  isTracking = false;
  if (MyTimer) MyTimer->setEnabled(false);
  steps = std::min(steps, available);
  setRedraw(false);
  std::shared_ptr<clsUndoElement> e;
  for (long k = 0; k < steps; ++k) {
    e = from.back();
    std::string t = controlText();
    size_t left = static_cast<size_t>(e->MatchingCharsFromLeft);
    size_t right = static_cast<size_t>(e->MatchingCharsFromRight);
    const std::string& block = undo ? e->TextBlock_BeforeChange : e->TextBlock_AfterChange;
    setControlText(t.substr(0, left) + block + t.substr(t.size() - right));
    lastText = controlText();
    to.push_back(e);
    from.pop_back();
  }
  controlLineScroll(e->FirstVisibleLine);
  if (undo)
    setControlSelection(e->SelStart_BeforeChange, e->SelLength_BeforeChange);
  else
    setControlSelection(e->SelStart_AfterChange, e->SelLength_AfterChange);
  setRedraw(true);
  isTracking = true;
  // The restoration's own change events started nothing: the text is as recorded.
  if (MyTimer) MyTimer->setEnabled(false);
  selStartBefore = selStartNow = controlSelStart();
  selLengthBefore = selLengthNow = controlSelLength();
  raiseStateChanged();
  return true;
}

bool clsUndo::canUndo() const {
  return undoStack.size() >= 2 && isTracking;
}

bool clsUndo::canRedo() const {
  return !redoStack.empty() && isTracking;
}

void clsUndo::setIgnoreChange(bool IIgnoreChange) {
  if (!IIgnoreChange && !isTracking) TakeUndoSnapShot();
  isTracking = !IIgnoreChange;
  raiseStateChanged();
}

// ---- grouping ------------------------------------------------------------------------------

void clsUndo::RestartUndoTimer() {
  if (!MyTimer) return;
  MyTimer->setEnabled(false);
  if (isTracking) MyTimer->setEnabled(true);
}

void clsUndo::MyTimer_Timer() {
  MyTimer->setEnabled(false);
  if (isTracking) TakeUndoSnapShot();
}

void clsUndo::FlushPendingSnapshot() {
  if (MyTimer && MyTimer->enabled()) MyTimer_Timer();
}

void clsUndo::HandleUndoKeys(int& KeyCode, int Shift) {
  if (KeyCode == 90 && Shift == ui::vbCtrlMask) {
    Undo(1);
    KeyCode = 0;
  } else if (KeyCode == 89 && Shift == ui::vbCtrlMask) {
    Redo(1);
    KeyCode = 0;
  } else if (KeyCode == 13 || (KeyCode >= 32 && KeyCode <= 44) ||
             (KeyCode >= 112 && KeyCode <= 123)) {
    FlushPendingSnapshot();
  }
}

void clsUndo::TrackSelection() {
  if (MyTimer && MyTimer->enabled()) return;
  selStartBefore = selStartNow;
  selLengthBefore = selLengthNow;
  if (!textControl) return;
  selStartNow = controlSelStart();
  selLengthNow = controlSelLength();
}

// ---- the steps -----------------------------------------------------------------------------

namespace {
int actionOf(const clsUndoElement& e) {
  if (!e.TextBlock_AfterChange.empty() && e.TextBlock_BeforeChange.empty()) return 0;
  if (!e.TextBlock_BeforeChange.empty() && e.TextBlock_AfterChange.empty()) return 2;
  return 1;
}
}  // namespace

int clsUndo::getUndoActionType(long undoStep) const {
  if (undoStep < 1 || undoStack.size() < 2 || undoStep >= static_cast<long>(undoStack.size()))
    return 3;
  return actionOf(*undoStack[static_cast<size_t>(undoStep)]);
}

runtime::DateTime clsUndo::getUndoActionTime(long undoStep) const {
  if (undoStep < 1 || undoStack.size() < 2 || undoStep >= static_cast<long>(undoStack.size()))
    runtime::raise(runtime::errSubscript);
  return undoStack[static_cast<size_t>(undoStep)]->Time;
}

int clsUndo::getRedoActionType(long redoStep) const {
  if (redoStep < 1 || redoStack.empty() || redoStep > static_cast<long>(redoStack.size())) return 3;
  return actionOf(*redoStack[static_cast<size_t>(redoStep - 1)]);
}

runtime::DateTime clsUndo::getRedoActionTime(long redoStep) const {
  if (redoStep < 1 || redoStack.empty() || redoStep > static_cast<long>(redoStack.size()))
    runtime::raise(runtime::errSubscript);
  return redoStack[static_cast<size_t>(redoStep - 1)]->Time;
}

}  // namespace kvt
