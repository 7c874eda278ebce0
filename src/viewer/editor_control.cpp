#include "viewer/editor_control.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/file_function.h"
#include "app/save_failure.h"
#include "host/attributes.h"
#include "runtime/error.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/path_resolver.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "viewer/colorizer.h"
#include "viewer/file_dialogs.h"
#include "viewer/general.h"
#include "viewer/sel_pos_saver.h"
#include "viewer/undo.h"

namespace kvt {

namespace {
constexpr int kTwips = ui::kTwipsPerPixel;
constexpr ui::Color kReadOnlyBack = ui::RGB(230, 230, 230);
constexpr ui::Color kEditableBack = ui::RGB(255, 255, 255);
constexpr int kKeyC = 67, kKeyV = 86, kKeyX = 88, kKeyInsert = 45, kKeyDelete = 46;
}  // namespace

// ---- the word at the caret -----------------------------------------------------------------

CurrentWord::CurrentWord(std::string text, long selStart, long selEnd)
    : filled_(true), text_(std::move(text)), selStart_(selStart), selEnd_(selEnd) {}

const std::string& CurrentWord::Text() const {
  if (!filled_) runtime::raise(runtime::errInvalidCall);
  return text_;
}

long CurrentWord::SelStart() const {
  if (!filled_) runtime::raise(runtime::errInvalidCall);
  return selStart_;
}

long CurrentWord::SelEnd() const {
  if (!filled_) runtime::raise(runtime::errInvalidCall);
  return selEnd_;
}

// ---- the control's own rewriting -----------------------------------------------------------

uctMyRichTextBox::InternalChange::InternalChange(uctMyRichTextBox& c, bool hideBody) : c_(c) {
  c_.isInternalChange = true;
  if (hideBody) c_.rtbBody.setVisible(false);
}

uctMyRichTextBox::InternalChange::~InternalChange() {
  c_.rtbBody.setVisible(true);
  c_.isInternalChange = false;
}

// ---- making and laying out -----------------------------------------------------------------

uctMyRichTextBox::uctMyRichTextBox(ui::Form& host, std::string name, ui::Place place,
                                   ui::Control* container)
    : rtbBody(host, "rtbBody", place, container),
      picLines(host, "picLines", {place.left + 2 * kTwips, place.top + 2 * kTwips, 44 * kTwips, 0},
               container),
      host_(host),
      name_(std::move(name)),
      place_(place),
      RTFUndo(std::make_unique<clsUndo>()) {
  rtbBody.setFont(ui::Font{"Courier New", 10});
  rtbBody.setScrollBars(3);
  picLines.setBorderStyle(0);
  picLines.setAutoRedraw(true);
  picLines.setBackColor(ui::vbButtonFace);

  rtbBody.Change = [this] { rtbBody_Change(); };
  rtbBody.SelChange = [this] { rtbBody_SelChange(); };
  rtbBody.KeyDown = [this](int& KeyCode, int Shift) { rtbBody_KeyDown(KeyCode, Shift); };
  rtbBody.KeyPress = [this](int& KeyAscii) { rtbBody_KeyPress(KeyAscii); };
  rtbBody.GotFocus = [this] { rtbBody_GotFocus(); };
  rtbBody.MouseDown = [this](int b, int s, float x, float y) { MouseDown.fire(&host_, b, s, x, y); };
  rtbBody.MouseMove = [this](int b, int s, float x, float y) { MouseMove.fire(&host_, b, s, x, y); };
  rtbBody.MouseUp = [this](int b, int s, float x, float y) { MouseUp.fire(&host_, b, s, x, y); };
  picLines.MouseDown = [this](int b, int s, float x, float y) { picLines_MouseDown(b, s, x, y); };
  picLines.MouseMove = [this](int b, int s, float x, float y) { picLines_MouseMove(b, s, x, y); };
  picLines.MouseUp = [this](int b, int s, float x, float y) { picLines_MouseUp(b, s, x, y); };
  RTFUndo->StateChanged = [this] { UndoStateChanged.fire(&host_); };
}

uctMyRichTextBox::~uctMyRichTextBox() = default;

void uctMyRichTextBox::UserControl_Initialize() {
  // Word wrap starts off; the body keeps its margin from an earlier opening of the window, so
  // it goes back to the designed one (none) as well.
  wordWrap_ = false;
  rtbBody.setRightMargin(0);
  isLineSelecting = false;
  lineSelectAnchor = 0;
  setReadOnlyState(false);
  colorizing_ = true;
  RTFUndo->AssignToRichTextBox(host_, rtbBody, 250);
  FileNew();
  Overwrite = false;
  isInternalChange = false;
  rtbBody.setLeftMargin(45);
  picLines.setFont(ui::Font{"Courier New", 10});
}

void uctMyRichTextBox::move(ui::Place place) {
  place_ = place;
  UserControl_Resize();
}

void uctMyRichTextBox::UserControl_Resize() {
  rtbBody.move(place_.left, place_.top, place_.width, place_.height);
  if (wordWrap_) rtbBody.setRightMargin(rtbBody.width() - 1000);
  DrawLineNumbers();
}

void uctMyRichTextBox::setFocus() {
  focusBody();
}

// The focus goes to the body when its window can take it; a window not yet shown (a file
// opened while the viewer loads) keeps the work done.
void uctMyRichTextBox::focusBody() {
  if (!host_.visible() || !rtbBody.effectivelyVisible() || !rtbBody.effectivelyEnabled()) return;
  rtbBody.setFocus();
}

// ---- properties ----------------------------------------------------------------------------

void uctMyRichTextBox::setIsWordWrapEnabled(bool enabled) {
  wordWrap_ = enabled;
  rtbBody.setRightMargin(enabled ? rtbBody.width() - 1000 : 9999999);
}

void uctMyRichTextBox::setIsColorizingEnabled(bool enabled) {
  colorizing_ = enabled;
  if (enabled) {
    Colorize();
  } else {
    InternalChange internal(*this);
    clsRTBSelPosSaver saver;
    saver.AssignToRichTextBox(rtbBody);
    saver.Save();
    std::string plain = rtbBody.text();
    bool modified = getModify();
    rtbBody.setVisible(false);
    rtbBody.setTextRTF(colorizer().getRTFTemplate());
    rtbBody.setText(plain);
    setModify(modified);
    rtbBody.setVisible(true);
    saver.Restore();
  }
  RTFUndo->Reset();
}

bool uctMyRichTextBox::isEmpty() const {
  return rtbBody.text().empty();
}

bool uctMyRichTextBox::getModify() const {
  return rtbBody.modified;
}

void uctMyRichTextBox::setModify(bool IsModified) {
  rtbBody.modified = IsModified;
}

void uctMyRichTextBox::setReadOnlyState(bool iisReadOnly) {
  readOnlyState_ = iisReadOnly;
  ui::Color back = iisReadOnly ? kReadOnlyBack : kEditableBack;
  rtbBody.setBackColor(back);
  colorizer().setBackgroundColor(back);
  rtbBody.setLocked(iisReadOnly);
}

ui::Color uctMyRichTextBox::BackColor() const {
  return rtbBody.backColor();
}

void uctMyRichTextBox::setBackColor(ui::Color BBackColor) {
  rtbBody.setBackColor(BBackColor);
}

long uctMyRichTextBox::SelStart() const {
  return rtbBody.selStart();
}

void uctMyRichTextBox::setSelStart(long v) {
  rtbBody.setSelStart(static_cast<int>(v));
}

long uctMyRichTextBox::SelLength() const {
  return rtbBody.selLength();
}

void uctMyRichTextBox::setSelLength(long v) {
  rtbBody.setSelLength(static_cast<int>(v));
}

std::string uctMyRichTextBox::SelText() const {
  return rtbBody.selText();
}

void uctMyRichTextBox::setSelText(const std::string& t) {
  rtbBody.setSelText(t);
}

std::string uctMyRichTextBox::Text() const {
  return rtbBody.text();
}

void uctMyRichTextBox::setText(const std::string& t) {
  rtbBody.setText(t);
}

std::string uctMyRichTextBox::TextRTF() const {
  return rtbBody.textRTF();
}

void uctMyRichTextBox::setTextRTF(const std::string& rtf) {
  rtbBody.setTextRTF(rtf);
}

bool uctMyRichTextBox::canPaste() const {
  return !ui::app().clipboardText().empty() && !readOnlyState_;
}

bool uctMyRichTextBox::canCopy() const {
  return rtbBody.selLength() != 0;
}

bool uctMyRichTextBox::canCut() const {
  return rtbBody.selLength() != 0 && !readOnlyState_;
}

bool uctMyRichTextBox::canUndo() const {
  return RTFUndo->canUndo() && !readOnlyState_;
}

bool uctMyRichTextBox::canRedo() const {
  return RTFUndo->canRedo() && !readOnlyState_;
}

void uctMyRichTextBox::setDropEnabled(bool enabled) {
  dropEnabled_ = enabled;
}

int uctMyRichTextBox::caretWidth() const {
  return rtbBody.caretWidth();
}

int uctMyRichTextBox::caretHeight() const {
  return rtbBody.caretHeight();
}

// ---- methods -------------------------------------------------------------------------------

void uctMyRichTextBox::setFirstVisibleLine(long line) {
  LineScroll(line - getFirstVisibleLine());
}

void uctMyRichTextBox::LineScroll(long Lines) {
  rtbBody.lineScroll(static_cast<int>(Lines));
}

void uctMyRichTextBox::Clear() {
  if (readOnlyState_) return;
  rtbBody.setSelText("");
}

void uctMyRichTextBox::Copy() {
  ui::app().clearClipboard();
  ui::app().setClipboardText(rtbBody.selText());
  focusBody();
}

void uctMyRichTextBox::Cut() {
  if (readOnlyState_) return;
  ui::app().clearClipboard();
  ui::app().setClipboardText(rtbBody.selText());
  rtbBody.setSelText("");
  focusBody();
}

// Always plain text, in the editor's plain black type; each step goes on past a failure.
void uctMyRichTextBox::Paste() {
  if (readOnlyState_) return;
  try {
    rtbBody.setSelText(ui::app().clipboardText());
  } catch (const runtime::Error&) {
  }
  try {
    rtbBody.setSelBold(false);
  } catch (const runtime::Error&) {
  }
  try {
    rtbBody.setSelColor(ui::vbBlack);
  } catch (const runtime::Error&) {
  }
}

void uctMyRichTextBox::Undo() {
  if (readOnlyState_) return;
  RTFUndo->Undo(1);
}

void uctMyRichTextBox::Redo() {
  if (readOnlyState_) return;
  RTFUndo->Redo(1);
}

void uctMyRichTextBox::SelectAll() {
  rtbBody.setSelStart(0);
  rtbBody.setSelLength(static_cast<int>(rtbBody.text().size()));
}

void uctMyRichTextBox::Colorize() {
  if (!colorizing_) {
    Message.fire(&host_, std::string("Colorizing not enabled."));
    return;
  }
  Message.fire(&host_, std::string("Colorizing in progress..."));
  clsProfiler profiler;
  profiler.StartProfiler();
  bool modified = getModify();
  {
    InternalChange internal(*this);
    clsRTBSelPosSaver saver;
    saver.AssignToRichTextBox(rtbBody);
    saver.Save();
    rtbBody.setVisible(false);
    rtbBody.setTextRTF(colorizer().Colorize(rtbBody.text()));
    saver.Restore();
    Message.fire(&host_, "Colorizing ... Done in " +
                             runtime::CStr(static_cast<double>(profiler.StopProfiler()) / 1000) +
                             "s");
    rtbBody.setVisible(true);
    focusBody();
  }
  setModify(modified);
}

void uctMyRichTextBox::MessageHandle(int msg) {
  switch (msg) {
    case ui::WM_PAINT:
      DrawLineNumbers();
      break;
    case ui::WM_HSCROLL:
      HScroll.fire(&host_);
      break;
    case ui::WM_VSCROLL:
    case ui::WM_MOUSEWHEEL:
      VScroll.fire(&host_);
      break;
    default:
      break;
  }
}

// ---- files ---------------------------------------------------------------------------------

void uctMyRichTextBox::FileNew() {
  InternalChange internal(*this);
  FileName = "Untitled";
  FilePath.clear();
  rtbBody.setTextRTF(colorizer().getRTFTemplate());
  rtbBody.setSelStart(0);
  rtbBody.setSelLength(0);
  rtbBody.setSelFontName("Courier New");
  rtbBody.setSelFontSize(10);
  rtbBody.setSelBold(false);
  rtbBody.setSelColor(ui::vbBlack);
  setModify(false);
  RTFUndo->Reset();
}

bool uctMyRichTextBox::FileOpen(const std::string& sFile) {
  // The box keeps a format index for every character, its layout, an undo copy and the coloured
  // text beside the text itself, some fifteen times the file in all: beyond this size the
  // machine could run out of memory on the way.
  constexpr std::uintmax_t kLargestFile = 64u << 20;
  std::error_code error;
  std::uintmax_t size = 0;
  try {
    size = std::filesystem::file_size(runtime::resolvePath(sFile, runtime::PathUse::Read), error);
  } catch (const runtime::Error&) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);  // the load below says why
  }
  if (!error && size > kLargestFile) {
    ui::MsgBox("The file " + sFile + " was not opened: it holds " +
                   runtime::Format(static_cast<double>(size) / (1 << 20), "0.0") +
                   " MB, and the viewer opens files of up to 64 MB, which it can hold in memory "
                   "safely. Please open it in another editor.",
               ui::vbOKOnly | ui::vbExclamation, ui::app().info().productName);
    return false;
  }
  FileNew();
  InternalChange internal(*this);
  Message.fire(&host_, "Loading " + sFile + " ...");
  FileName = FileNameFromPath(sFile);
  FilePath = FolderFromPath(sFile);
  const bool lost = rtbBody.LoadFile(sFile);
  Colorize();
  isInternalChange = true;
  UserControl_Resize();
  rtbBody.setSelStart(0);
  RTFUndo->Reset();
  // The editor writes the code page: the user hears before a save could cost those characters.
  if (lost)
    ui::MsgBox("The file " + sFile + " holds characters that this editor cannot show: they show "
                   "as \"?\", and a save over the file writes \"?\" in their place. Save it under "
                   "another name to keep the file as it is.",
               ui::vbOKOnly | ui::vbExclamation, ui::app().info().productName);
  return true;
}

long uctMyRichTextBox::FileSave(const std::string& sFile) {
  std::string target = sFile.empty() ? FilePath + "\\" + FileName : sFile;
  if (PathExists(target) && (host::GetAttr(target) & host::vbReadOnly)) {
    int answer = ui::MsgBox("This file is read only. You must save to a different filename.",
                            ui::vbOKCancel | ui::vbExclamation, ui::app().info().productName);
    return answer == ui::vbOK ? 4 : 2;
  }
  try {
    rtbBody.SaveFile(target);
  } catch (const runtime::Error& e) {
    // Not saved: the user is told why, and the text stays here, unsaved, to save elsewhere.
    tellSaveFailed(target, e);
    return 2;
  }
  FileName = FileNameFromPath(target);
  FilePath = FolderFromPath(target);
  setModify(false);
  return 1;
}

// ---- the body's events ---------------------------------------------------------------------

void uctMyRichTextBox::rtbBody_Change() {
  if (isInternalChange) return;
  Change.fire(&host_);
}

void uctMyRichTextBox::rtbBody_SelChange() {
  if (isInternalChange) return;
  // The body makes its own caret when the selection moves.
  if (Overwrite) setCaretShape(8, 16);
  DrawLineNumbers();
  SelChange.fire(&host_);
}

void uctMyRichTextBox::rtbBody_GotFocus() {
  if (Overwrite) setCaretShape(8, 16);
}

void uctMyRichTextBox::rtbBody_KeyDown(int& KeyCode, int Shift) {
  keySwallowed_ = false;
  auto swallow = [&] {
    KeyCode = 0;
    keySwallowed_ = true;
  };
  if (KeyCode == ui::vbKeyTab) {
    if (Shift == 0 && SelLength() != 0)
      BlockIntend();
    else if (Shift == 0)
      rtbBody.setSelText("\t");
    else if (SelLength() != 0)
      BlockUnIntend();
    swallow();
  } else if ((KeyCode == kKeyV && Shift == ui::vbCtrlMask) ||
             (KeyCode == kKeyInsert && Shift == ui::vbShiftMask)) {
    Paste();
    swallow();
  } else if ((KeyCode == kKeyC && Shift == ui::vbCtrlMask) ||
             (KeyCode == kKeyInsert && Shift == ui::vbCtrlMask)) {
    Copy();
    swallow();
  } else if ((KeyCode == kKeyX && Shift == ui::vbCtrlMask) ||
             (KeyCode == kKeyDelete && Shift == ui::vbShiftMask)) {
    Cut();
    swallow();
  } else if (KeyCode == kKeyInsert) {
    Overwrite = !Overwrite;
    if (!Overwrite) setCaretShape(1, 16);
  }
  if (Overwrite) setCaretShape(8, 16);
}

void uctMyRichTextBox::rtbBody_KeyPress(int& KeyAscii) {
  // The character of a key taken in KeyDown (the tab) does not reach the body either.
  if (keySwallowed_) {
    keySwallowed_ = false;
    KeyAscii = 0;
    return;
  }
  KeyPress.fire(&host_, KeyAscii);
}

void uctMyRichTextBox::setCaretShape(int w, int h) {
  rtbBody.createCaret(w, h);
}

// ---- the gutter ----------------------------------------------------------------------------

void uctMyRichTextBox::DrawLineNumbers() {
  picLines.setVisible(false);
  double height = ClampToPositive(static_cast<Long>(place_.height - 315));
  picLines.move(place_.left + 2 * kTwips, place_.top + 2 * kTwips, 44 * kTwips, height);
  picLines.Cls();
  picLines.setCurrentX(0);
  picLines.setCurrentY(0);
  long current = getCurrentLineNumber();
  long count = getLineCount();
  for (long n = getFirstVisibleLine(); n <= count; ++n) {
    bool here = n == current;
    picLines.setForeColor(here ? ui::vbWindowText : ui::vbButtonShadow);
    picLines.setFontBold(here);
    std::string digits = "    " + std::to_string(n);
    picLines.Print(digits.substr(digits.size() - 5));
    if (picLines.currentY() > height) break;
  }
  double w = 44 * kTwips;
  picLines.Line(w - 2 * kTwips, 0, w - 2 * kTwips, height, ui::vbWhite);
  picLines.Line(w - kTwips, 0, w - kTwips, height, ui::RGB(100, 100, 100));
  picLines.setVisible(true);
}

long uctMyRichTextBox::lineUnderPointer(float Y) {
  long lineHeight = static_cast<long>(picLines.TextHeight("0"));
  long line = getFirstVisibleLine() + static_cast<long>(Y) / std::max(1L, lineHeight);
  return std::min(line, getLineCount());
}

void uctMyRichTextBox::picLines_MouseDown(int, int, float, float Y) {
  long line = lineUnderPointer(Y);
  lineSelectAnchor = line;
  isLineSelecting = true;
  GoToLine(line);
}

void uctMyRichTextBox::picLines_MouseMove(int, int, float, float Y) {
  if (!isLineSelecting) return;
  long line = lineUnderPointer(Y);
  long a = getLineIndex(lineSelectAnchor), b = getLineIndex(line + 1);
  long n = static_cast<long>(rtbBody.text().size());
  if (b < 0) b = n;
  if (a < 0) a = n;
  rtbBody.setSelStart(static_cast<int>(std::min(a, b)));
  rtbBody.setSelLength(static_cast<int>(std::abs(b - a)));
}

void uctMyRichTextBox::picLines_MouseUp(int, int, float, float) {
  isLineSelecting = false;
}

}  // namespace kvt
