#include "ui/richtext.h"

#include "runtime/files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <cmath>
#include <sstream>

#include "runtime/error.h"
#include "runtime/path_resolver.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/form.h"

namespace ui {

std::vector<int> Backend::layoutRichText(RichTextBox& box) {
  return box.fixedCellLayout();
}

RichTextBox::RichTextBox(Form& f, std::string name, Place p, Control* container)
    : Control(f, ControlKind::RichTextBox, std::move(name), container) {
  s_.rect = Rect{p.left, p.top, p.width, p.height};
  s_.backColor = vbWindowBackground;
  s_.foreColor = vbWindowText;
  s_.multiLine = true;
  s_.borderStyle = 1;
}

unsigned short RichTextBox::formatIndex(const CharFormat& f) {
  for (size_t i = 0; i < formats_.size(); ++i)
    if (formats_[i] == f) return static_cast<unsigned short>(i);
  formats_.push_back(f);
  return static_cast<unsigned short>(formats_.size() - 1);
}

CharFormat RichTextBox::formatAt(int pos) const {
  if (charFormat_.empty()) return formats_[typingFormat_];
  pos = std::clamp(pos, 0, static_cast<int>(charFormat_.size()) - 1);
  return formats_[charFormat_[static_cast<size_t>(pos)]];
}

void RichTextBox::replaceRange(int start, int length, const std::string& with, unsigned short fmt) {
  auto s = static_cast<size_t>(start), n = static_cast<size_t>(length);
  s_.text.replace(s, n, with);
  charFormat_.erase(charFormat_.begin() + static_cast<long>(s),
                    charFormat_.begin() + static_cast<long>(s + n));
  charFormat_.insert(charFormat_.begin() + static_cast<long>(s), with.size(), fmt);
  layoutValid_ = false;
}

void RichTextBox::setText(const std::string& t) {
  ensureFormLoaded();
  CharFormat base = formats_[typingFormat_];
  formats_.assign(1, base);
  typingFormat_ = 0;
  bool changed = t != s_.text;
  s_.text = t;
  charFormat_.assign(t.size(), 0);
  s_.selStart = 0;
  s_.selLength = 0;
  modified = false;
  layoutValid_ = false;
  firstVisible_ = 0;
  notify(Prop::Text);
  if (changed) fireChange();
  viewChanged();
}

void RichTextBox::setLocked(bool b) {
  s_.locked = b;
  notify(Prop::Style);
}

void RichTextBox::setScrollBars(int v) {
  s_.scrollBars = v;
  layoutValid_ = false;
  notify(Prop::Style);
}

void RichTextBox::setRightMargin(double twips) {
  rightMargin_ = twips;
  layoutValid_ = false;
  notify(Prop::Style);
  viewChanged();
}

void RichTextBox::setSelStart(int v) {
  if (v < 0) runtime::raise(errInvalidPropertyValue, "Invalid property value");
  s_.selStart = std::min(v, static_cast<int>(s_.text.size()));
  s_.selLength = 0;
  typingFormat_ = formatIndex(formatAt(s_.selStart > 0 ? s_.selStart - 1 : 0));
  scrollCaretIntoView();
  notify(Prop::Selection);
  fireSelChange();
  viewChanged();
}

void RichTextBox::setSelLength(int v) {
  if (v < 0) runtime::raise(errInvalidPropertyValue, "Invalid property value");
  s_.selLength = std::min(v, static_cast<int>(s_.text.size()) - s_.selStart);
  notify(Prop::Selection);
  fireSelChange();
  viewChanged();
}

std::string RichTextBox::selText() const {
  return s_.text.substr(static_cast<size_t>(s_.selStart), static_cast<size_t>(s_.selLength));
}

void RichTextBox::setSelText(const std::string& t) {
  ensureFormLoaded();
  unsigned short fmt = s_.selLength > 0 && !charFormat_.empty()
                           ? charFormat_[static_cast<size_t>(s_.selStart)]
                           : typingFormat_;
  bool changed = s_.selLength > 0 || !t.empty();
  replaceRange(s_.selStart, s_.selLength, t, fmt);
  s_.selStart += static_cast<int>(t.size());
  s_.selLength = 0;
  typingFormat_ = fmt;
  scrollCaretIntoView();
  if (changed) modified = true;
  notify(Prop::Text);
  // The caret moved before the change is told, as the platform's box reports them.
  fireSelChange();
  if (changed) fireChange();
  viewChanged();
}

void RichTextBox::applyToSelection(const std::function<void(CharFormat&)>& change) {
  ensureFormLoaded();
  if (s_.selLength == 0) {
    CharFormat f = formats_[typingFormat_];
    change(f);
    typingFormat_ = formatIndex(f);
    return;
  }
  for (int i = s_.selStart; i < s_.selStart + s_.selLength; ++i) {
    CharFormat f = formats_[charFormat_[static_cast<size_t>(i)]];
    change(f);
    charFormat_[static_cast<size_t>(i)] = formatIndex(f);
  }
  notify(Prop::Text);
}

Color RichTextBox::selColor() const {
  return s_.selLength == 0 ? formats_[typingFormat_].color : formatAt(s_.selStart).color;
}
void RichTextBox::setSelColor(Color c) {
  applyToSelection([c](CharFormat& f) { f.color = c; });
}
bool RichTextBox::selBold() const {
  return s_.selLength == 0 ? formats_[typingFormat_].bold : formatAt(s_.selStart).bold;
}
void RichTextBox::setSelBold(bool b) {
  applyToSelection([b](CharFormat& f) { f.bold = b; });
}
bool RichTextBox::selItalic() const {
  return s_.selLength == 0 ? formats_[typingFormat_].italic : formatAt(s_.selStart).italic;
}
void RichTextBox::setSelItalic(bool b) {
  applyToSelection([b](CharFormat& f) { f.italic = b; });
}
std::string RichTextBox::selFontName() const {
  return s_.selLength == 0 ? formats_[typingFormat_].fontName : formatAt(s_.selStart).fontName;
}
void RichTextBox::setSelFontName(const std::string& n) {
  applyToSelection([&n](CharFormat& f) { f.fontName = n; });
}
double RichTextBox::selFontSize() const {
  return s_.selLength == 0 ? formats_[typingFormat_].fontSize : formatAt(s_.selStart).fontSize;
}
void RichTextBox::setSelFontSize(double sz) {
  applyToSelection([sz](CharFormat& f) { f.fontSize = sz; });
}

namespace {
bool isWordChar(unsigned char c) {
  return std::isalnum(c) || c == '_' || c >= 0xC0;
}
unsigned char lowerLatin1(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}
}  // namespace

namespace {
// The first occurrence of `what` in t from `start` to `end` (-1: the end) under the find's
// options, or -1.
int findIn(const std::string& t, const std::string& what, int start, int end, int options) {
  int n = static_cast<int>(t.size());
  if (end < 0 || end > n) end = n;
  if (what.empty() || start < 0 || start >= end) return -1;
  int m = static_cast<int>(what.size());
  bool matchCase = options & rtfMatchCase;
  bool whole = options & rtfWholeWord;
  for (int i = start; i + m <= end; ++i) {
    bool ok = true;
    for (int k = 0; k < m && ok; ++k) {
      auto a = static_cast<unsigned char>(t[static_cast<size_t>(i + k)]);
      auto b = static_cast<unsigned char>(what[static_cast<size_t>(k)]);
      ok = matchCase ? a == b : lowerLatin1(a) == lowerLatin1(b);
    }
    if (!ok) continue;
    if (whole) {
      if (i > 0 && isWordChar(static_cast<unsigned char>(t[static_cast<size_t>(i - 1)]))) continue;
      if (i + m < n && isWordChar(static_cast<unsigned char>(t[static_cast<size_t>(i + m)])))
        continue;
    }
    return i;
  }
  return -1;
}
}  // namespace

int RichTextBox::Find(const std::string& what, int start, int end, int options) {
  const int i = findIn(s_.text, what, start, end, options);
  if (i >= 0 && !(options & rtfNoHighlight)) {
    s_.selStart = i;
    s_.selLength = static_cast<int>(what.size());
    scrollCaretIntoView();
    notify(Prop::Selection);
    fireSelChange();
    viewChanged();
  }
  return i;
}

int RichTextBox::replaceAll(const std::string& what, const std::string& with, int start, int end,
                            int options, const std::function<void(int)>& before) {
  ensureFormLoaded();
  // The text is edited in place and told once: a layout per replacement would take minutes in a
  // long report.
  int count = 0, caret = -1;
  const int grow = static_cast<int>(with.size()) - static_cast<int>(what.size());
  for (int p; (p = findIn(s_.text, what, start, end, options)) >= 0;) {
    if (before) before(count);
    replaceRange(p, static_cast<int>(what.size()), with, charFormat_[static_cast<size_t>(p)]);
    start = caret = p + static_cast<int>(with.size());
    if (end >= 0) end += grow;
    ++count;
  }
  if (count == 0) return 0;
  s_.selStart = caret;
  s_.selLength = 0;
  typingFormat_ = formatIndex(formatAt(caret > 0 ? caret - 1 : 0));
  modified = true;
  scrollCaretIntoView();
  notify(Prop::Text);
  fireSelChange();
  fireChange();
  viewChanged();
  return count;
}

void RichTextBox::replacePieces(const std::vector<Piece>& pieces) {
  ensureFormLoaded();
  bool changed = false;
  // From the last to the first, so that each piece's place still holds.
  for (auto p = pieces.rbegin(); p != pieces.rend(); ++p) {
    if (p->length == 0 && p->with.empty()) continue;
    const unsigned short fmt = p->length > 0 ? charFormat_[static_cast<size_t>(p->start)]
                               : p->start > 0 ? charFormat_[static_cast<size_t>(p->start) - 1]
                                              : typingFormat_;
    replaceRange(p->start, p->length, p->with, fmt);
    changed = true;
  }
  if (!changed) return;
  s_.selStart = std::min(s_.selStart, static_cast<int>(s_.text.size()));
  s_.selLength = std::min(s_.selLength, static_cast<int>(s_.text.size()) - s_.selStart);
  modified = true;
  notify(Prop::Text);
  fireChange();
  viewChanged();
}

bool RichTextBox::LoadFile(const std::string& path) {
  auto real = runtime::resolvePath(path, runtime::PathUse::Read);
  std::ifstream in(real, std::ios::binary);
  if (!in) runtime::raise(runtime::errFileNotFound);
  std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A byte-order mark another editor put at the start is no character of the text: kept, it would
  // sit unseen before the first letter and be written back with it. A "Unicode" (UTF-16) file
  // shows its text, not every other byte a NUL.
  const bool lost = runtime::asCodePageText(raw);
  // A lone CR, or CRs doubled before an LF, end one paragraph in the box, which keeps every
  // paragraph end as CR LF.
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\r') {
      text += raw[i];
      continue;
    }
    text += "\r\n";
    i += runtime::lineEndLength(raw, i) - 1;
  }
  setText(text);
  return lost;
}

void RichTextBox::SaveFile(const std::string& path) const {
  // Written whole beside the old file before it replaces it: a failed save keeps the old one.
  runtime::SaveWholeFile(path, s_.text);
}

std::string RichTextBox::textRTF() const {
  // Colour table of the colours in use, then runs of equal format.
  std::vector<Color> colors;
  auto colorIndex = [&colors](Color c) {
    auto it = std::find(colors.begin(), colors.end(), c);
    if (it != colors.end()) return static_cast<int>(it - colors.begin()) + 1;
    colors.push_back(c);
    return static_cast<int>(colors.size());
  };
  std::string body;
  int prev = -1;
  for (size_t i = 0; i < s_.text.size(); ++i) {
    int fi = charFormat_.empty() ? 0 : charFormat_[i];
    if (fi != prev) {
      const CharFormat& f = formats_[static_cast<size_t>(fi)];
      body += "\\plain\\f0\\fs" + std::to_string(static_cast<int>(f.fontSize * 2 + 0.5)) + "\\cf" +
              std::to_string(colorIndex(f.color));
      if (f.highlight != kNoHighlight) body += "\\highlight" + std::to_string(colorIndex(f.highlight));
      body += std::string(f.bold ? "\\b" : "") + " ";
      prev = fi;
    }
    char c = s_.text[i];
    // A lone CR ends a paragraph, as in the box itself; CR LF is one paragraph end.
    bool loneCr = c == '\r' && (i + 1 == s_.text.size() || s_.text[i + 1] != '\n');
    if (c == '\r' && !loneCr) continue;
    if (c == '\n' || loneCr) {
      body += "\\par\n";
    } else if (c == '\\' || c == '{' || c == '}') {
      body += '\\';
      body += c;
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\'%02x", static_cast<unsigned char>(c));
      body += buf;
    } else {
      body += c;
    }
  }
  std::string table = "{\\colortbl ;";
  for (Color c : colors)
    table += "\\red" + std::to_string(redOf(c)) + "\\green" + std::to_string(greenOf(c)) +
             "\\blue" + std::to_string(blueOf(c)) + ";";
  table += "}";
  const CharFormat& base = formats_[0];
  // The document ends with the box's own paragraph mark, which a reader drops again.
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 " + base.fontName + ";}}" + table + "\n" + body +
         "\\par\n}";
}

void RichTextBox::setTextRTF(const std::string& rtf) {
  // Reads the subset this program writes: a colour table, \plain, \b, \b0, \cfN,
  // \highlightN, \fsN, \par, \tab, \'hh and the escapes of backslash and braces. Other groups
  // are skipped. \cfN names entry N of the table, counted from 0; an empty first entry is the
  // automatic colour.
  std::vector<Color> colors{vbBlack};
  std::string text;
  // One format index a character (a whole format each would take some seventy bytes a
  // character: a long report would need gigabytes); the formats seen are numbered as they come.
  const CharFormat base = formats_[0];
  formats_.assign(1, base);
  std::vector<unsigned short> charIndex;
  CharFormat cur = base;
  bool curChanged = true;
  unsigned short curIndex = 0;
  const auto put = [&](char ch) {
    if (curChanged) {
      curIndex = formatIndex(cur);
      curChanged = false;
    }
    text += ch;
    charIndex.push_back(curIndex);
  };
  // The document's font: the first entry of the font table.
  if (size_t ft = rtf.find("{\\fonttbl"); ft != std::string::npos) {
    size_t semi = rtf.find(';', ft);
    size_t word = semi == std::string::npos ? semi : rtf.rfind('\\', semi);
    if (word != std::string::npos && word > ft) {
      size_t k = word + 1;
      while (k < semi && std::isalnum(static_cast<unsigned char>(rtf[k]))) ++k;
      if (k < semi && rtf[k] == ' ') ++k;
      if (k < semi) cur.fontName = rtf.substr(k, semi - k);
    }
  }
  size_t i = 0, n = rtf.size();
  int depth = 0;
  int skipDepth = -1;
  auto readWord = [&](std::string& word, int& num, bool& hasNum) {
    word.clear();
    hasNum = false;
    num = 0;
    while (i < n && std::isalpha(static_cast<unsigned char>(rtf[i]))) word += rtf[i++];
    bool neg = false;
    if (i < n && rtf[i] == '-') {
      neg = true;
      ++i;
    }
    while (i < n && std::isdigit(static_cast<unsigned char>(rtf[i]))) {
      hasNum = true;
      num = num * 10 + (rtf[i++] - '0');
    }
    if (neg) num = -num;
    if (i < n && rtf[i] == ' ') ++i;
  };
  std::vector<CharFormat> stack;
  int r = 0, g = 0, b = 0;
  bool inColorTable = false;
  bool autoFirst = false, sawRgb = false;
  size_t afterLastPar = std::string::npos;
  int colorTableDepth = -1;
  while (i < n) {
    char c = rtf[i];
    if (c == '{') {
      ++depth;
      stack.push_back(cur);
      ++i;
      continue;
    }
    if (c == '}') {
      curChanged = true;
      if (depth == skipDepth) skipDepth = -1;
      if (depth == colorTableDepth) {
        inColorTable = false;
        colorTableDepth = -1;
      }
      --depth;
      if (!stack.empty()) {
        cur = stack.back();
        stack.pop_back();
      }
      ++i;
      continue;
    }
    if (c == '\\') {
      ++i;
      if (i >= n) break;
      char e = rtf[i];
      if (e == '\\' || e == '{' || e == '}') {
        if (skipDepth < 0 && !inColorTable) put(e);
        ++i;
        continue;
      }
      if (e == '\'') {
        // Two hexadecimal digits; anything else is not a character of the text.
        const auto hex = [&](size_t k) {
          return k < n && std::isxdigit(static_cast<unsigned char>(rtf[k]));
        };
        if (hex(i + 1) && hex(i + 2) && skipDepth < 0 && !inColorTable)
          put(static_cast<char>(std::stoi(rtf.substr(i + 1, 2), nullptr, 16)));
        i += 3;
        continue;
      }
      std::string word;
      int num;
      bool hasNum;
      readWord(word, num, hasNum);
      if (skipDepth >= 0) continue;
      curChanged = true;
      if (word == "fonttbl" || word == "stylesheet" || word == "info") {
        skipDepth = depth;
      } else if (word == "colortbl") {
        inColorTable = true;
        colorTableDepth = depth;
        colors.clear();
      } else if (inColorTable) {
        if (word == "red") r = num;
        if (word == "green") g = num;
        if (word == "blue") b = num;
        sawRgb = true;
      } else if (word == "par" || word == "line") {
        put('\r');
        put('\n');
        afterLastPar = text.size();
      } else if (word == "tab") {
        put('\t');
      } else if (word == "plain") {
        cur.bold = cur.italic = cur.underline = false;
        cur.color = vbBlack;
        cur.highlight = kNoHighlight;
      } else if (word == "b") {
        cur.bold = !hasNum || num != 0;
      } else if (word == "i") {
        cur.italic = !hasNum || num != 0;
      } else if (word == "cf") {
        cur.color = num >= 0 && num < static_cast<int>(colors.size())
                        ? colors[static_cast<size_t>(num)]
                        : vbBlack;
      } else if (word == "highlight") {
        cur.highlight = num > 0 || (num == 0 && !autoFirst)
                            ? (num < static_cast<int>(colors.size())
                                   ? colors[static_cast<size_t>(num)]
                                   : kNoHighlight)
                            : kNoHighlight;
      } else if (word == "fs" && hasNum) {
        cur.fontSize = num / 2.0;
      }
      continue;
    }
    if (inColorTable) {
      if (c == ';') {
        if (colors.empty() && !sawRgb) autoFirst = true;
        colors.push_back(RGB(r, g, b));
        r = g = b = 0;
        sawRgb = false;
      }
      ++i;
      continue;
    }
    if (skipDepth < 0 && c != '\r' && c != '\n') put(c);
    ++i;
  }
  // The first entry of a colour table is the automatic colour; keep the numbering 1-based
  // as \cfN counts from the entry after it.
  // The paragraph mark that ends the document belongs to the box, not to its text.
  typingFormat_ = charIndex.empty() ? formatIndex(cur) : charIndex.front();
  if (afterLastPar == text.size() && afterLastPar >= 2) {
    text.resize(text.size() - 2);
    charIndex.resize(charIndex.size() - 2);
  }
  s_.text = std::move(text);
  charFormat_ = std::move(charIndex);
  s_.selStart = 0;
  s_.selLength = 0;
  layoutValid_ = false;
  firstVisible_ = 0;
  notify(Prop::Text);
  fireChange();
  viewChanged();
}

void RichTextBox::userEdited(const std::string& newText, int caret) {
  if (newText == s_.text) return;
  // Keep the formats of the unchanged head and tail; the new middle takes the typing format.
  const std::string& old = s_.text;
  size_t head = 0;
  while (head < old.size() && head < newText.size() && old[head] == newText[head]) ++head;
  size_t tail = 0;
  while (tail < old.size() - head && tail < newText.size() - head &&
         old[old.size() - 1 - tail] == newText[newText.size() - 1 - tail])
    ++tail;
  replaceRange(static_cast<int>(head), static_cast<int>(old.size() - head - tail),
               newText.substr(head, newText.size() - head - tail), typingFormat_);
  s_.selStart = std::clamp(caret, 0, static_cast<int>(s_.text.size()));
  s_.selLength = 0;
  modified = true;
  layoutValid_ = false;
  // A typed character moves the caret too: the box tells that first, as for code's edits,
  // so that a window marking its unsaved changes there sees the change at once.
  fireSelChange();
  fireChange();
  viewChanged();
}

void RichTextBox::userSelect(int start, int length) {
  int n = static_cast<int>(s_.text.size());
  s_.selStart = std::clamp(start, 0, n);
  s_.selLength = std::clamp(length, 0, n - s_.selStart);
  scrollCaretIntoView();
  fireSelChange();
  viewChanged();
}

void RichTextBox::applyKeyPress(char ch) {
  if (s_.locked) return;
  if (ch == 8) {
    if (s_.selLength == 0 && s_.selStart > 0) {
      s_.selStart -= 1;
      s_.selLength = 1;
    }
    if (s_.selLength > 0) setSelText("");
    return;
  }
  if (ch == '\r') {
    setSelText("\r\n");
    return;
  }
  if (static_cast<unsigned char>(ch) < 32 && ch != '\t') return;
  // Overwriting stops at the end of a line.
  if (overwrite_ && s_.selLength == 0 && s_.selStart < static_cast<int>(s_.text.size())) {
    char next = s_.text[static_cast<size_t>(s_.selStart)];
    if (next != '\r' && next != '\n') s_.selLength = 1;
  }
  setSelText(std::string(1, ch));
}

void RichTextBox::applyKeyDown(int keyCode, int shift) {
  int n = static_cast<int>(s_.text.size());
  switch (keyCode) {
    case vbKeyLeft:
      userSelect(std::max(0, s_.selStart - 1), 0);
      break;
    case vbKeyRight:
      userSelect(std::min(n, s_.selStart + s_.selLength + 1), 0);
      break;
    case vbKeyHome:
      userSelect(0, 0);
      break;
    case vbKeyEnd:
      userSelect(n, 0);
      break;
    case vbKeyInsert:
      if (shift == 0) setOverwriteMode(!overwrite_);
      return;
    case vbKeyDelete:
      if (s_.locked) return;
      if (s_.selLength == 0 && s_.selStart < n) s_.selLength = 1;
      if (s_.selLength > 0) setSelText("");
      break;
    default:
      return;
  }
  notify(Prop::Selection);
}

void RichTextBox::saveDesignExtra() {}
void RichTextBox::restoreDesignExtra() {
  formats_.assign(1, CharFormat{});
  charFormat_.assign(s_.text.size(), 0);
  typingFormat_ = 0;
  modified = false;
  layoutValid_ = false;
  firstVisible_ = 0;
  leftMarginPx_ = 0;
  redraw_ = true;
  paintPending_ = false;
  caretWidth_ = 1;
  caretHeight_ = 16;
  overwrite_ = false;
}

void RichTextBox::geometryChanged(const Rect&) {
  layoutValid_ = false;
}

void RichTextBox::fireSelChange() {
  SelChange.fire(&form());
}

void RichTextBox::viewChanged() {
  if (!redraw_) {
    paintPending_ = true;
    return;
  }
  paintPending_ = false;
  if (MessageHook) MessageHook(WM_PAINT);
}

void RichTextBox::setRedraw(bool on) {
  redraw_ = on;
  notify(Prop::Style);
  if (on && paintPending_) viewChanged();
}

void RichTextBox::Refresh() {
  if (redraw_) viewChanged();
}

// ---- display lines ------------------------------------------------------------------------

double RichTextBox::charWidthPx() const {
  return s_.font.size * 0.8;
}

double RichTextBox::lineHeightPx() const {
  return std::round(s_.font.size * 1.6);
}

std::vector<int> RichTextBox::fixedCellLayout() const {
  double wrapTwips = 0;
  if (rightMargin_ > 0)
    wrapTwips = rightMargin_;
  else if (!(s_.scrollBars & 1))
    wrapTwips = s_.rect.width - leftMarginPx_ * kTwipsPerPixel;
  int cols = wrapTwips > 0
                 ? std::max(1, static_cast<int>(wrapTwips / (charWidthPx() * kTwipsPerPixel)))
                 : std::numeric_limits<int>::max();
  std::vector<int> starts;
  const std::string& t = s_.text;
  int n = static_cast<int>(t.size());
  int p = 0;
  while (true) {
    int end = p;  // end of the paragraph, before its line break
    while (end < n && t[static_cast<size_t>(end)] != '\n') ++end;
    int contentEnd = end > p && t[static_cast<size_t>(end - 1)] == '\r' ? end - 1 : end;
    int i = p;
    starts.push_back(i);
    while (contentEnd - i > cols) {
      int brk = -1;
      for (int k = i + cols; k > i; --k) {
        char c = t[static_cast<size_t>(k)];
        if (c == ' ' || c == '\t') {
          brk = k + 1;
          break;
        }
      }
      i = brk > 0 ? brk : i + cols;
      if (i >= contentEnd) break;
      starts.push_back(i);
    }
    if (end >= n) break;
    p = end + 1;
  }
  return starts;
}

const std::vector<int>& RichTextBox::lineStarts() {
  if (!layoutValid_) {
    lineStarts_ = app().hasBackend() ? app().backend().layoutRichText(*this) : fixedCellLayout();
    if (lineStarts_.empty()) lineStarts_.push_back(0);
    layoutValid_ = true;
  }
  return lineStarts_;
}

int RichTextBox::lineCount() {
  return static_cast<int>(lineStarts().size());
}

int RichTextBox::lineFromChar(int pos) {
  if (pos < 0) pos = s_.selStart;
  const auto& starts = lineStarts();
  auto it = std::upper_bound(starts.begin(), starts.end(), pos);
  return std::max(0, static_cast<int>(it - starts.begin()) - 1);
}

int RichTextBox::lineIndex(int line) {
  if (line < 0) line = lineFromChar(-1);
  const auto& starts = lineStarts();
  if (line >= static_cast<int>(starts.size())) return -1;
  return starts[static_cast<size_t>(line)];
}

int RichTextBox::lineLength(int pos) {
  const auto& starts = lineStarts();
  int line = lineFromChar(std::clamp(pos, 0, static_cast<int>(s_.text.size())));
  int start = starts[static_cast<size_t>(line)];
  int end = line + 1 < static_cast<int>(starts.size()) ? starts[static_cast<size_t>(line + 1)]
                                                        : static_cast<int>(s_.text.size());
  const std::string& t = s_.text;
  // A paragraph's last line ends before its line break.
  if (end > start && t[static_cast<size_t>(end - 1)] == '\n') --end;
  if (end > start && t[static_cast<size_t>(end - 1)] == '\r') --end;
  return end - start;
}

std::string RichTextBox::line(int line) {
  int start = lineIndex(line);
  if (start < 0) return {};
  return s_.text.substr(static_cast<size_t>(start), static_cast<size_t>(lineLength(start)));
}

int RichTextBox::firstVisibleLine() {
  firstVisible_ = std::clamp(firstVisible_, 0, lineCount() - 1);
  return firstVisible_;
}

int RichTextBox::visibleLineCount() const {
  double h = s_.rect.height - ((s_.scrollBars & 1) ? 315 : 0);
  return std::max(1, static_cast<int>(h / (lineHeightPx() * kTwipsPerPixel)));
}

void RichTextBox::lineScroll(int lines) {
  int before = firstVisibleLine();
  firstVisible_ = std::clamp(before + lines, 0, lineCount() - 1);
  if (firstVisible_ == before) return;
  notify(Prop::Selection);
  viewChanged();
}

void RichTextBox::scrollCaretIntoView() {
  int line = lineFromChar(s_.selStart);
  int first = firstVisibleLine();
  if (line < first)
    firstVisible_ = line;
  else if (line >= first + visibleLineCount())
    firstVisible_ = line - visibleLineCount() + 1;
}

void RichTextBox::userScrolled(int firstLine, int msg) {
  if (MessageHook) MessageHook(msg);
  firstVisible_ = std::clamp(firstLine, 0, lineCount() - 1);
  viewChanged();
}

void RichTextBox::setLeftMargin(int px) {
  leftMarginPx_ = px;
  layoutValid_ = false;
  notify(Prop::Style);
}

void RichTextBox::setOverwriteMode(bool on) {
  overwrite_ = on;
  notify(Prop::Style);
}

void RichTextBox::createCaret(int widthPx, int heightPx) {
  caretWidth_ = widthPx;
  caretHeight_ = heightPx;
  notify(Prop::Style);
}

int RichTextBox::caretX() {
  int start = lineIndex(lineFromChar(s_.selStart));
  return leftMarginPx_ + static_cast<int>(std::lround((s_.selStart - start) * charWidthPx()));
}

int RichTextBox::caretY() {
  return (lineFromChar(s_.selStart) - firstVisibleLine()) * static_cast<int>(lineHeightPx());
}

// ---- OLE stand-in -----------------------------------------------------------------------

OLE::OLE(Form& f, std::string name, Place p, Control* container)
    : Control(f, ControlKind::OLE, std::move(name), container) {
  s_.rect = Rect{p.left, p.top, p.width, p.height};
}

void OLE::CreateEmbed(const std::string&) {
  oleType_ = vbOLEEmbedded;
  active_ = false;
  if (rows_ == 0) resize(50, 26);
  notify(Prop::All);
}

void OLE::Delete() {
  oleType_ = vbOLENone;
  active_ = false;
  rows_ = cols_ = 0;
  cells_.clear();
  notify(Prop::All);
}

std::string OLE::cell(int row, int col) const {
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return {};
  return cells_[static_cast<size_t>(row * cols_ + col)];
}

void OLE::setCell(int row, int col, const std::string& text) {
  if (row < 0 || col < 0) runtime::raise(runtime::errInvalidCall);
  if (row >= rows_ || col >= cols_) resize(std::max(rows_, row + 1), std::max(cols_, col + 1));
  cells_[static_cast<size_t>(row * cols_ + col)] = text;
  notify(Prop::Text);
  Updated.fire(&form());
}

void OLE::resize(int rows, int cols) {
  std::vector<std::string> cells(static_cast<size_t>(rows * cols));
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      cells[static_cast<size_t>(r * cols + c)] = cells_[static_cast<size_t>(r * cols_ + c)];
  rows_ = rows;
  cols_ = cols;
  cells_ = std::move(cells);
  notify(Prop::All);
}

void OLE::DoVerb(int) {
  if (oleType_ == vbOLENone) return;
  active_ = true;
  notify(Prop::Style);
  notify(Prop::Focus);
}

void OLE::userDblClick() {
  if (!effectivelyEnabled() || !effectivelyVisible()) return;
  DoVerb(0);
  Control::userDblClick();
}

void OLE::saveDesignExtra() {}
void OLE::restoreDesignExtra() {
  oleType_ = vbOLENone;
  active_ = false;
  rows_ = cols_ = 0;
  cells_.clear();
}

}  // namespace ui
