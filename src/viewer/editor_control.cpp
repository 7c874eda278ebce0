#include "viewer/editor_control.h"

#include "runtime/error.h"
#include "viewer/undo.h"

namespace kvt {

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

uctMyRichTextBox::uctMyRichTextBox(ui::Form& host, std::string name, ui::Place place,
                                   ui::Control* container)
    : rtbBody(host, "rtbBody", place, container),
      picLines(host, "picLines", {}, container),
      host_(host),
      name_(std::move(name)),
      place_(place),
      RTFUndo(std::make_unique<clsUndo>()) {}
uctMyRichTextBox::~uctMyRichTextBox() = default;
void uctMyRichTextBox::UserControl_Initialize() {}
void uctMyRichTextBox::move(ui::Place place) { place_ = place; }
void uctMyRichTextBox::UserControl_Resize() {}
void uctMyRichTextBox::setFocus() {}
void uctMyRichTextBox::setIsWordWrapEnabled(bool enabled) { wordWrap_ = enabled; }
void uctMyRichTextBox::setIsColorizingEnabled(bool enabled) { colorizing_ = enabled; }
long uctMyRichTextBox::getFirstVisibleLine() { return 1; }
std::string uctMyRichTextBox::getLine(long) { return {}; }
long uctMyRichTextBox::getLineNumber(long) { return 1; }
long uctMyRichTextBox::getLineCount() { return 1; }
long uctMyRichTextBox::getLineIndex(long) { return 0; }
long uctMyRichTextBox::getCurrentLineNumber() { return 1; }
long uctMyRichTextBox::getCurrentColumnNumber() { return 1; }
long uctMyRichTextBox::getColumnCount() { return 1; }
bool uctMyRichTextBox::isEmpty() const { return rtbBody.text().empty(); }
bool uctMyRichTextBox::getModify() const { return rtbBody.modified; }
void uctMyRichTextBox::setModify(bool m) { rtbBody.modified = m; }
void uctMyRichTextBox::setReadOnlyState(bool r) { readOnlyState_ = r; }
ui::Color uctMyRichTextBox::BackColor() const { return rtbBody.backColor(); }
void uctMyRichTextBox::setBackColor(ui::Color c) { rtbBody.setBackColor(c); }
CurrentWord uctMyRichTextBox::getCurrentWord() { return {}; }
long uctMyRichTextBox::SelStart() const { return rtbBody.selStart(); }
void uctMyRichTextBox::setSelStart(long v) { rtbBody.setSelStart(static_cast<int>(v)); }
long uctMyRichTextBox::SelLength() const { return rtbBody.selLength(); }
void uctMyRichTextBox::setSelLength(long v) { rtbBody.setSelLength(static_cast<int>(v)); }
std::string uctMyRichTextBox::SelText() const { return rtbBody.selText(); }
void uctMyRichTextBox::setSelText(const std::string& t) { rtbBody.setSelText(t); }
std::string uctMyRichTextBox::Text() const { return rtbBody.text(); }
void uctMyRichTextBox::setText(const std::string& t) { rtbBody.setText(t); }
std::string uctMyRichTextBox::TextRTF() const { return rtbBody.textRTF(); }
void uctMyRichTextBox::setTextRTF(const std::string& r) { rtbBody.setTextRTF(r); }
bool uctMyRichTextBox::canPaste() const { return false; }
bool uctMyRichTextBox::canCopy() const { return false; }
bool uctMyRichTextBox::canCut() const { return false; }
bool uctMyRichTextBox::canUndo() const { return false; }
bool uctMyRichTextBox::canRedo() const { return false; }
void uctMyRichTextBox::setDropEnabled(bool e) { dropEnabled_ = e; }
void uctMyRichTextBox::setFirstVisibleLine(long) {}
void uctMyRichTextBox::LineScroll(long) {}
void uctMyRichTextBox::Clear() {}
void uctMyRichTextBox::Cut() {}
void uctMyRichTextBox::Copy() {}
void uctMyRichTextBox::Paste() {}
void uctMyRichTextBox::Undo() {}
void uctMyRichTextBox::Redo() {}
void uctMyRichTextBox::SelectAll() {}
void uctMyRichTextBox::Colorize() {}
void uctMyRichTextBox::MessageHandle(int) {}
void uctMyRichTextBox::FileNew() {}
void uctMyRichTextBox::FileOpen(const std::string&) {}
long uctMyRichTextBox::FileSave(const std::string&) { return 1; }
void uctMyRichTextBox::GoToLine(long) {}
long uctMyRichTextBox::Find(const std::string&, long, bool, long) { return -1; }
long uctMyRichTextBox::ReplaceAll(const std::string&, const std::string&, long) { return 0; }
void uctMyRichTextBox::BlockIntend() {}
void uctMyRichTextBox::BlockUnIntend() {}
int uctMyRichTextBox::caretWidth() const { return 1; }
int uctMyRichTextBox::caretHeight() const { return 16; }

}  // namespace kvt
