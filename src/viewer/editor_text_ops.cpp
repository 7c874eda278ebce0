// The editor's operations by lines, words and occurrences.
#include <cmath>

#include "runtime/text.h"
#include "viewer/editor_control.h"

namespace kvt {

using runtime::Compare;

long uctMyRichTextBox::getFirstVisibleLine() {
  return rtbBody.firstVisibleLine() + 1;
}

std::string uctMyRichTextBox::getLine(long LineNumber) {
  std::string line = rtbBody.line(static_cast<int>(LineNumber - 1));
  return line.size() > 255 ? line.substr(0, 255) : line;
}

long uctMyRichTextBox::getLineNumber(long charPos) {
  return rtbBody.lineFromChar(static_cast<int>(charPos)) + 1;
}

long uctMyRichTextBox::getLineCount() {
  return rtbBody.lineCount();
}

long uctMyRichTextBox::getLineIndex(long lineNumber) {
  return rtbBody.lineIndex(static_cast<int>(lineNumber - 1));
}

long uctMyRichTextBox::getCurrentLineNumber() {
  return getLineNumber(rtbBody.selStart());
}

// Every character is taken as 8 pixels wide, the first column's caret lying near the left
// margin.
long uctMyRichTextBox::getCurrentColumnNumber() {
  return static_cast<long>(std::nearbyint((rtbBody.caretX() - 38) / 8.0));
}

long uctMyRichTextBox::getColumnCount() {
  long longest = 0;
  for (long i = 0, n = getLineCount(); i < n; ++i)
    longest = std::max<long>(longest, rtbBody.lineLength(rtbBody.lineIndex(static_cast<int>(i))));
  return longest + 1;
}

CurrentWord uctMyRichTextBox::getCurrentWord() {
  const std::string& text = rtbBody.text();
  long s = rtbBody.selStart();
  // No character before the caret: the empty word.
  if (text.empty() || s == 0) return CurrentWord("", 0, 0);
  std::string t = runtime::LCase(text);
  long len = static_cast<long>(t.size());
  auto isWord = [&](long p) {  // 1-based
    char c = t[static_cast<size_t>(p - 1)];
    return (c >= 'a' && c <= 'z') || (c >= '1' && c <= '9') || c == '_' || c == '$';
  };
  long i = s;
  while (i > 1 && isWord(i)) --i;
  long start = isWord(i) ? i : i + 1;
  i = s;
  while (i < len && isWord(i)) ++i;
  long end = isWord(i) ? i : i - 1;
  if (end < start) return CurrentWord();
  return CurrentWord(text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(end - start + 1)),
                     start - 1, end);
}

bool uctMyRichTextBox::IsWholeWord(const std::string& text, const std::string& searched,
                                   long pos) const {
  static const std::string letters = runtime::LCase("1234567890abcdefghijklmnopqrstuvwxyz\xE4\xF6\xFC\xDF");
  auto neighbourIsWord = [&](long p) {  // 1-based; outside the text counts as a blank
    if (p < 1 || p > static_cast<long>(text.size())) return false;
    char c = runtime::LCase(std::string(1, text[static_cast<size_t>(p - 1)]))[0];
    return letters.find(c) != std::string::npos;
  };
  return !neighbourIsWord(pos - 1) && !neighbourIsWord(pos + static_cast<long>(searched.size()));
}

long uctMyRichTextBox::Find(const std::string& SearchText, long StartPos, bool DirectionDown,
                            long Options) {
  const std::string& text = rtbBody.text();
  Compare cmp = (Options & 4) ? Compare::Binary : Compare::Text;
  long n = static_cast<long>(text.size());
  auto forward = [&](long from) -> long {  // 1-based start
    return from > n ? 0 : runtime::InStr(std::max(1L, from), text, SearchText, cmp);
  };
  // The last occurrence ending at or before `upTo` (-1: the end); nothing before the text.
  auto backward = [&](long upTo) -> long {
    if (upTo == 0 || upTo < -1) return 0;
    return runtime::InStrRev(text, SearchText, upTo > n ? -1 : upTo, cmp);
  };
  long r = DirectionDown ? forward(std::max(0L, StartPos) + 1) : backward(StartPos);
  if (r == 0) return -1;
  if (!(Options & 2)) return r - 1;
  while (r > 0 && !IsWholeWord(text, SearchText, r)) r = DirectionDown ? forward(r + 1) : backward(r - 1);
  return r > 0 ? r - 1 : -1;
}

long uctMyRichTextBox::ReplaceAll(const std::string& SearchText, const std::string& ReplaceText,
                                  long Options, long StartPos, long EndPos) {
  const long count = rtbBody.replaceAll(
      SearchText, ReplaceText, static_cast<int>(StartPos), static_cast<int>(EndPos),
      static_cast<int>(Options), [this](int replaced) {
        Message.fire(&host_,
                     (replaced > 0 ? std::to_string(replaced) : std::string()) + " items replaced");
      });
  rtbBody.setSelStart(0);
  return count;
}

void uctMyRichTextBox::GoToLine(long line) {
  long p = rtbBody.lineIndex(static_cast<int>(line - 1));
  if (p == -1) return;
  rtbBody.setSelStart(static_cast<int>(p));
  rtbBody.setSelLength(0);
  rtbBody.Refresh();
}

namespace {
enum class Block { Indent, Unindent };
}

static void blockShift(uctMyRichTextBox& c, bool wordWrap, Block how) {
  long firstVisible = c.getFirstVisibleLine();
  if (wordWrap) c.setIsWordWrapEnabled(false);
  long first = c.getLineNumber(c.SelStart());
  long last = c.getLineNumber(c.SelStart() + c.SelLength() - 1);
  // Every line's tab put in or taken out as one edit: the text is laid out once, not once a line.
  std::vector<ui::RichTextBox::Piece> tabs;
  const std::string& text = c.rtbBody.text();
  for (long n = first; n <= last; ++n) {
    const int at = static_cast<int>(c.getLineIndex(n));
    if (how == Block::Indent)
      tabs.push_back({at, 0, "\t"});
    else if (at < static_cast<int>(text.size()) && text[static_cast<size_t>(at)] == '\t')
      tabs.push_back({at, 1, ""});
  }
  c.rtbBody.replacePieces(tabs);
  c.rtbBody.setSelStart(static_cast<int>(c.getLineIndex(first)));
  if (last == c.getLineCount())
    c.rtbBody.setSelLength(static_cast<int>(c.rtbBody.text().size()));
  else
    c.rtbBody.setSelLength(static_cast<int>(c.getLineIndex(last + 1) - c.getLineIndex(first) - 1));
  if (wordWrap) c.setIsWordWrapEnabled(true);
  c.setFirstVisibleLine(firstVisible);
}

void uctMyRichTextBox::BlockIntend() {
  InternalChange internal(*this, true);
  blockShift(*this, wordWrap_, Block::Indent);
}

void uctMyRichTextBox::BlockUnIntend() {
  InternalChange internal(*this, true);
  blockShift(*this, wordWrap_, Block::Unindent);
}

}  // namespace kvt
