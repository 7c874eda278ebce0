// The rich-text box: a text with per-character colour, weight and font, a selection, search,
// and plain-text files. Positions are 0-based character counts of Text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/controls.h"

namespace ui {

// A character without a highlight shows the box's background.
constexpr Color kNoHighlight = 0xFFFFFFFFu;

struct CharFormat {
  Color color = vbBlack;
  Color highlight = kNoHighlight;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::string fontName = "MS Sans Serif";
  double fontSize = 8.25;
  bool operator==(const CharFormat&) const = default;
};

// Find options.
constexpr int rtfWholeWord = 2, rtfMatchCase = 4, rtfNoHighlight = 8;

// The window messages a host that hooks a rich text box's window is told of, before the box
// handles them.
constexpr int WM_PAINT = 0x0F, WM_HSCROLL = 0x114, WM_VSCROLL = 0x115, WM_MOUSEWHEEL = 0x20A;

class RichTextBox : public Control {
 public:
  RichTextBox(Form& f, std::string name, Place p = {}, Control* container = nullptr);

  const std::string& text() const { return s_.text; }
  // Replaces the whole text in the current default format; raises Change.
  void setText(const std::string& t);
  bool locked() const { return s_.locked; }
  void setLocked(bool b);
  bool multiLine() const { return s_.multiLine; }
  void setMultiLine(bool b) { s_.multiLine = b; }
  int scrollBars() const { return s_.scrollBars; }
  void setScrollBars(int s);
  double rightMargin() const { return rightMargin_; }
  void setRightMargin(double twips);

  int selStart() const { return s_.selStart; }
  void setSelStart(int v);
  int selLength() const { return s_.selLength; }
  void setSelLength(int v);
  std::string selText() const;
  void setSelText(const std::string& t);  // replaces the selection in the format at its start

  // Formatting of the selection (or of what is typed next, when nothing is selected). Reading
  // gives the format at the selection's start.
  Color selColor() const;
  void setSelColor(Color c);
  bool selBold() const;
  void setSelBold(bool b);
  bool selItalic() const;
  void setSelItalic(bool b);
  std::string selFontName() const;
  void setSelFontName(const std::string& n);
  double selFontSize() const;
  void setSelFontSize(double s);
  CharFormat formatAt(int pos) const;
  const std::vector<CharFormat>& formats() const { return formats_; }
  const std::vector<unsigned short>& charFormats() const { return charFormat_; }

  // Find(text, start, end, options): the position of the match (selected unless
  // rtfNoHighlight), or -1.
  int Find(const std::string& what, int start = 0, int end = -1, int options = 0);
  // Every occurrence of `what` from `start` to `end` (-1: the end of the text) replaced by
  // `with` as one edit: found as Find finds them, each replaced as a selection of it would be
  // (in the format at its start), the search going on behind each replacement. `before` hears
  // the number replaced so far before each replacement. The caret ends behind the last one;
  // Change is raised once, and the text laid out once. Gives the number replaced.
  int replaceAll(const std::string& what, const std::string& with, int start, int end,
                 int options, const std::function<void(int)>& before = {});
  // Pieces of the text, in rising order and apart, replaced as one edit: each in the format at
  // its start, an insertion in the format before it, as its selection replaced would be. The
  // selection is left where it was; Change is raised once, and the text laid out once.
  struct Piece {
    int start, length;
    std::string with;
  };
  void replacePieces(const std::vector<Piece>& pieces);
  // Plain-text files: raise the file errors of the runtime. True when the file (one saved with a
  // byte-order mark) held characters the code page lacks, which the text holds as "?".
  bool LoadFile(const std::string& path);
  void SaveFile(const std::string& path) const;
  // A small subset of RTF: text, \par, \b, \cfN and \highlightN with a colour table, \fsN,
  // escapes.
  std::string textRTF() const;
  void setTextRTF(const std::string& rtf);

  // Display lines, as the box lays its text out: with word wrap a paragraph gives several
  // lines. Lines are 0-based here, as the rich edit messages count them.
  int lineCount();                  // at least 1
  int lineIndex(int line);          // first position of a line; -1 the caret's line; -1 if none
  int lineLength(int pos);          // length of the line holding `pos`, without its line break
  int lineFromChar(int pos);        // the line holding `pos`; -1 the caret's line
  std::string line(int line);       // its text, without the line break
  int firstVisibleLine();
  void lineScroll(int lines);       // positive towards the end; stays within the text
  int visibleLineCount() const;     // whole lines the box shows at once
  const std::vector<int>& lineStarts();
  // The deterministic layout of the headless backend: every character one cell of
  // 0.8 x 1.6 times the font's point size in pixels (8 x 16 for 10 pt); a paragraph wraps after
  // the last blank that fits the wrap width, or in the middle of a word longer than a line.
  // The wrap width is the right margin when one is set, otherwise (without a horizontal scroll
  // bar) the box's width less the left margin.
  std::vector<int> fixedCellLayout() const;
  double charWidthPx() const;
  double lineHeightPx() const;
  // Where the text starts, in pixels from the box's left edge.
  int leftMargin() const { return leftMarginPx_; }
  void setLeftMargin(int px);
  // Redrawing off keeps repaints (and the paint message) back until it is switched on again.
  bool redraw() const { return redraw_; }
  void setRedraw(bool on);
  void Refresh();
  // The caret: its size as last created, and its place in the client area (pixels).
  void createCaret(int widthPx, int heightPx);
  int caretWidth() const { return caretWidth_; }
  int caretHeight() const { return caretHeight_; }
  int caretX();
  int caretY();
  // Typing replaces the character after the caret; the Insert key switches it.
  bool overwriteMode() const { return overwrite_; }
  void setOverwriteMode(bool on);
  // A new layout is needed (the backend's text layout changed, e.g. a new width).
  void invalidateLayout() { layoutValid_ = false; }

  bool modified = false;
  Event<> SelChange;
  // The hook on the box's window: told the number of every message above before the box
  // handles it (a repaint, a scroll by the user).
  std::function<void(int msg)> MessageHook;

  void userEdited(const std::string& newText, int caret);
  void userSelect(int start, int length);
  // The user scrolled (scroll bar or wheel) until `firstLine` is at the top.
  void userScrolled(int firstLine, int msg = WM_VSCROLL);

 protected:
  void applyKeyPress(char ch) override;
  void applyKeyDown(int keyCode, int shift) override;
  void saveDesignExtra() override;
  void restoreDesignExtra() override;
  void geometryChanged(const Rect& before) override;
  void fontChanged() override { layoutValid_ = false; }

 private:
  // The view changed: a repaint, told to the hook unless redrawing is off.
  void viewChanged();
  void scrollCaretIntoView();
  void fireSelChange();
  unsigned short formatIndex(const CharFormat& f);
  void replaceRange(int start, int length, const std::string& with, unsigned short fmt);
  void applyToSelection(const std::function<void(CharFormat&)>& change);
  std::vector<CharFormat> formats_{CharFormat{}};
  std::vector<unsigned short> charFormat_;  // one per character of Text
  unsigned short typingFormat_ = 0;
  double rightMargin_ = 0;
  std::vector<int> lineStarts_;
  bool layoutValid_ = false;
  int firstVisible_ = 0;
  int leftMarginPx_ = 0;
  bool redraw_ = true;
  bool paintPending_ = false;
  int caretWidth_ = 1, caretHeight_ = 16;
  bool overwrite_ = false;
};

// The stand-in for an OLE container: it holds a grid of cells that the suite opens and saves
// in files of its own.
class OLE : public Control {
 public:
  OLE(Form& f, std::string name, Place p = {}, Control* container = nullptr);
  static constexpr int vbOLENone = 3, vbOLEEmbedded = 1, vbOLELinked = 0;
  // What ReadFromFile raises for a file that holds no object ("Error loading from file").
  static constexpr int errLoadingFromFile = 31037;
  int oleType() const { return oleType_; }
  void CreateEmbed(const std::string& className);
  void Delete();
  // Cells, 0-based row and column.
  std::string cell(int row, int col) const;
  void setCell(int row, int col, const std::string& text);
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  void resize(int rows, int cols);
  // Writes and reads the object to and from a file opened for binary access.
  void SaveToFile(int fileNumber) const;
  std::string savedBytes() const;  // what SaveToFile puts
  void ReadFromFile(int fileNumber);
  void DoVerb(int verb = 0);
  // A sheet takes typing only once activated: a double click activates it, as the platform's
  // container does; a new or deleted object starts inactive.
  bool active() const { return active_; }
  void userDblClick() override;
  // The top border: the band of column headings above the cells, in twips from the top.
  static constexpr double kTopBorder = 345;
  bool onTopBorder(double y) const { return y >= 0 && y < kTopBorder; }
  Event<> Updated;

 protected:
  void saveDesignExtra() override;
  void restoreDesignExtra() override;

 private:
  int oleType_ = vbOLENone;
  bool active_ = false;
  int rows_ = 0, cols_ = 0;
  std::vector<std::string> cells_;
};

}  // namespace ui
