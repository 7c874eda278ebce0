// The editor control of the output viewer: a rich text box that holds a plain-text document,
// with a gutter of line numbers over its left edge, an undo history, PHP colouring, and the
// line, word and search operations the viewer's commands need. The forms layer has no user
// controls, so the editor owns its two children on the host form and the host calls
// UserControl_Initialize from its Form_Load and move() from its Form_Resize.
#pragma once

#include <memory>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

class clsUndo;

// The word at the caret: a collection that is either empty or holds the items "Text",
// "SelStart" and "SelEnd". Reading an item of an empty collection raises error 5.
class CurrentWord {
 public:
  CurrentWord() = default;
  CurrentWord(std::string text, long selStart, long selEnd);
  int Count() const { return filled_ ? 3 : 0; }
  const std::string& Text() const;
  long SelStart() const;
  long SelEnd() const;

 private:
  bool filled_ = false;
  std::string text_;
  long selStart_ = 0, selEnd_ = 0;
};

class uctMyRichTextBox {
 public:
  // `place` is the control's area on the host form, twips.
  uctMyRichTextBox(ui::Form& host, std::string name, ui::Place place,
                   ui::Control* container = nullptr);
  ~uctMyRichTextBox();
  uctMyRichTextBox(const uctMyRichTextBox&) = delete;
  uctMyRichTextBox& operator=(const uctMyRichTextBox&) = delete;

  // Runs when the host form loads (before the rest of its Form_Load): read-only off, colouring
  // on, the undo history, a new document, margins and the gutter's font.
  void UserControl_Initialize();
  // The control's area changed: the body fills it, the gutter is redrawn.
  void move(ui::Place place);
  const ui::Place& place() const { return place_; }
  void UserControl_Resize();
  void UserControl_Show() { UserControl_Resize(); }
  void setFocus();
  const std::string& name() const { return name_; }

  // Children.
  ui::RichTextBox rtbBody;
  ui::PictureBox picLines;

  // Public variables.
  std::string FileName = "Untitled";
  std::string FilePath;
  bool Overwrite = false;

  // Properties.
  bool isWordWrapEnabled() const { return wordWrap_; }
  void setIsWordWrapEnabled(bool enabled);
  bool isColorizingEnabled() const { return colorizing_; }
  void setIsColorizingEnabled(bool enabled);
  // The body's window: the host hooks its messages (RichTextBox::MessageHook).
  ui::RichTextBox& hwnd() { return rtbBody; }
  long getFirstVisibleLine();
  std::string getLine(long LineNumber);
  long getLineNumber(long charPos);
  long getLineCount();
  long getLineIndex(long lineNumber);
  long getCurrentLineNumber();
  long getCurrentColumnNumber();
  long getColumnCount();
  bool isEmpty() const;
  bool getModify() const;
  void setModify(bool IsModified);
  bool getReadOnlyState() const { return readOnlyState_; }
  void setReadOnlyState(bool iisReadOnly);
  ui::Color BackColor() const;
  void setBackColor(ui::Color BBackColor);
  CurrentWord getCurrentWord();
  long SelStart() const;
  void setSelStart(long v);
  long SelLength() const;
  void setSelLength(long v);
  std::string SelText() const;
  void setSelText(const std::string& t);
  std::string Text() const;
  void setText(const std::string& t);
  std::string TextRTF() const;
  void setTextRTF(const std::string& rtf);
  bool canPaste() const;
  bool canCopy() const;
  bool canCut() const;
  bool canUndo() const;
  bool canRedo() const;
  void setDropEnabled(bool enabled);
  bool dropEnabled() const { return dropEnabled_; }

  // Methods.
  void setFirstVisibleLine(long line);
  void LineScroll(long Lines);
  void Clear();
  void Cut();
  void Copy();
  void Paste();
  void Undo();
  void Redo();
  void SelectAll();
  void Colorize();
  void MessageHandle(int msg);
  void FileNew();
  // Opens a file into the box; a file too large to hold safely is refused, the user told why,
  // and the text shown stays as it was (false). Raises the file errors of the runtime.
  bool FileOpen(const std::string& sFile);
  // 1 saved, 2 cancelled, 4 the target is read-only and the user chose OK.
  long FileSave(const std::string& sFile = {});
  void GoToLine(long line);
  long Find(const std::string& SearchText, long StartPos, bool DirectionDown, long Options);
  // Every occurrence from StartPos to EndPos (-1: the end of the text), as one edit.
  long ReplaceAll(const std::string& SearchText, const std::string& ReplaceText, long Options,
                  long StartPos = 0, long EndPos = -1);
  void BlockIntend();
  void BlockUnIntend();

  // Events, raised under the host form's trap.
  ui::Event<> Change;
  ui::Event<> SelChange;
  ui::Event<> UndoStateChanged;
  ui::Event<> VScroll;
  ui::Event<> HScroll;
  ui::Event<int&> KeyPress;           // KeyAscii; 0 keeps the key from the body
  ui::Event<std::string> Message;     // status texts
  ui::Event<int, int, float, float> MouseUp;  // Button, Shift, X, Y (twips of the body)
  ui::Event<int, int, float, float> MouseMove;
  ui::Event<int, int, float, float> MouseDown;

  // The undo history bound to the body (tests look into it).
  clsUndo& undoHistory() { return *RTFUndo; }
  // Caret size last set (pixels): 1 x 16 bar, 8 x 16 block.
  int caretWidth() const;
  int caretHeight() const;

 private:
  void DrawLineNumbers();
  void setCaretShape(int w, int h);
  void rtbBody_Change();
  void rtbBody_SelChange();
  void rtbBody_KeyDown(int& KeyCode, int Shift);
  void rtbBody_KeyPress(int& KeyAscii);
  void rtbBody_GotFocus();
  void picLines_MouseDown(int Button, int Shift, float X, float Y);
  void picLines_MouseMove(int Button, int Shift, float X, float Y);
  void picLines_MouseUp(int Button, int Shift, float X, float Y);
  long lineUnderPointer(float Y);
  bool IsWholeWord(const std::string& text, const std::string& searched, long pos) const;
  void focusBody();
  // While the control rewrites its body, the body's Change and SelChange stay with the control.
  // Whatever ends the work, an error included, the flag is cleared and the body shown again,
  // so that the host hears of the user's next edit.
  struct InternalChange {
    explicit InternalChange(uctMyRichTextBox& c, bool hideBody = false);
    ~InternalChange();
    InternalChange(const InternalChange&) = delete;
    InternalChange& operator=(const InternalChange&) = delete;
    uctMyRichTextBox& c_;
  };
  ui::Form& host_;
  std::string name_;
  ui::Place place_;
  std::unique_ptr<clsUndo> RTFUndo;
  bool wordWrap_ = false;
  bool colorizing_ = true;
  bool readOnlyState_ = false;
  bool isInternalChange = false;
  long lineSelectAnchor = 0;
  bool isLineSelecting = false;
  bool dropEnabled_ = false;
  bool keySwallowed_ = false;  // the key going down was taken from the body
};

}  // namespace kvt
