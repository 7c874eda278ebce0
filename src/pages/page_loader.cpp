/*
 * Turns the text that describes the information pages into laid-out `PageDescription`s, with
 * labels, buttons and drawings at their places in twips. The text is walked line by line; each
 * statement is cut into tokens and handed to the builder of the current page, which places things
 * down a column in the order they come and is finished when the next page, the next file or the
 * end of the text arrives. One reader carries file and line throughout, so errors can say where
 * they arose. Stored pages can be indexed by position first and laid out singly when asked for.
 */
#include "pages/page_loader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "pages/text_fit.h"
#include "runtime/text.h"

// Declared outside the namespace so that they name the global array. The size comes separately, so
// reading the text does not depend on a closing zero byte.
extern const unsigned char kPageTexts[];
extern const std::size_t kPageTextsSize;

namespace kvt::pages {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- tokens ---------------------------------------------------------------------------------

// One word of a statement: a bare word, a quoted text, or key=value (the value bare or quoted).
struct Token {
  std::string text;  // the word, the quoted text, or the value
  std::string key;   // set for key=value
  bool quoted = false;
};

// The position for messages, with the lexical helpers that need it. `walkStatements` advances
// `line` and the builder holds a reference to the same object, so a failure raised deep inside a
// statement still names the line being read.
struct Reader {
  std::string file;
  int line = 0;

  // Marked as never returning, which lets the value-returning helpers end in a call to it without
  // a return of their own.
  [[noreturn]] void fail(const std::string& what) const {
    throw PageSyntaxError(file + ":" + std::to_string(line) + ": " + what);
  }

  // Expects `i` on the opening quote and leaves it just past the closing one, so the caller can go
  // on from there. A text must close on its own line, because the walker hands over one line at a
  // time.
  std::string quotedAt(std::string_view s, size_t& i) const {
    std::string out;
    ++i;  // the opening quote
    for (; i < s.size(); ++i) {
      char c = s[i];
      if (c == '"') {
        ++i;
        return out;
      }
      // The two characters \n in the description become a CR LF pair. A backslash before any other
      // character is dropped and that character kept, so \" does not end the text.
      if (c == '\\' && i + 1 < s.size()) {
        char n = s[++i];
        if (n == 'n')
          out += "\r\n";
        else
          out += n;  // \" and \\ stand for themselves
      } else {
        out += c;
      }
    }
    fail("a text has no closing quote");
  }

  // Splits at blanks, except inside quotes. The first "=" in a bare word makes it a key:
  // `at=120,300` gives key "at" and text "120,300", while `mark="A B"` gives key "mark" and the
  // quoted text "A B". Only blanks end an unquoted value, so it may itself hold a "=".
  std::vector<Token> tokens(std::string_view s) const {
    std::vector<Token> out;
    size_t i = 0;
    while (i < s.size()) {
      if (s[i] == ' ' || s[i] == '\t') {
        ++i;
        continue;
      }
      Token t;
      if (s[i] == '"') {
        t.text = quotedAt(s, i);
        t.quoted = true;
      } else {
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '=') ++i;
        std::string word(s.substr(start, i - start));
        if (i < s.size() && s[i] == '=') {
          t.key = word;
          ++i;
          if (i < s.size() && s[i] == '"') {
            t.text = quotedAt(s, i);
            t.quoted = true;
          } else {
            size_t vs = i;
            while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
            t.text = std::string(s.substr(vs, i - vs));
          }
        } else {
          t.text = word;
        }
      }
      out.push_back(std::move(t));
    }
    return out;
  }

  double number(const std::string& s) const {
    try {
      size_t used = 0;
      double v = std::stod(s, &used);
      // The whole word must be used up, so "12x" is refused and not read as 12. The failure is
      // raised after the try block; thrown inside it, the catch-all would swallow it.
      if (used == s.size()) return v;
    } catch (...) {
    }
    fail("\"" + s + "\" is not a number");
  }

  // Reads a comma list such as "120,300,2000" and checks how many numbers it holds. An empty part,
  // as in "1,,2", fails in `number`, so positions cannot shift unnoticed.
  std::vector<double> numbers(const std::string& s, size_t atLeast, size_t atMost) const {
    std::vector<double> v;
    size_t start = 0;
    for (;;) {
      auto comma = s.find(',', start);
      v.push_back(
          number(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (v.size() < atLeast || v.size() > atMost) fail("\"" + s + "\": wrong count of numbers");
    return v;
  }
};

// Looks at the first character only, to tell a number from a name or word. Something like "-x"
// therefore counts as a number here and is then refused by `number` with a message.
bool isNumber(const std::string& s) {
  if (s.empty()) return false;
  char c = s[0];
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// Keys must be lower case, because both lookups lower the word first. A name added here also
// becomes a bare word that `options` takes as a colour.
const std::map<std::string, ui::Color>& namedColours() {
  static const std::map<std::string, ui::Color> colours = {
      {"black", ui::RGB(0, 0, 0)},         {"white", ui::RGB(255, 255, 255)},
      {"red", ui::RGB(255, 0, 0)},         {"darkred", ui::RGB(192, 0, 0)},
      {"maroon", ui::RGB(128, 0, 0)},      {"green", ui::RGB(0, 128, 0)},
      {"lime", ui::RGB(0, 255, 0)},        {"darkgreen", ui::RGB(0, 96, 0)},
      {"blue", ui::RGB(0, 0, 255)},        {"darkblue", ui::RGB(0, 0, 192)},
      {"navy", ui::RGB(0, 0, 128)},        {"orange", ui::RGB(255, 128, 0)},
      {"darkorange", ui::RGB(192, 64, 0)}, {"brown", ui::RGB(128, 64, 0)},
      {"purple", ui::RGB(128, 0, 128)},    {"violet", ui::RGB(192, 0, 192)},
      {"magenta", ui::RGB(255, 0, 255)},   {"pink", ui::RGB(255, 128, 255)},
      {"teal", ui::RGB(0, 128, 128)},      {"cyan", ui::RGB(0, 192, 192)},
      {"grey", ui::RGB(128, 128, 128)},    {"lightgrey", ui::RGB(192, 192, 192)},
      {"mark", ui::RGB(255, 224, 192)},    {"lightred", ui::RGB(255, 192, 192)},
      {"salmon", ui::RGB(255, 128, 128)},  {"olive", ui::RGB(128, 128, 0)},
      {"windowtext", ui::vbWindowText},    {"buttontext", ui::vbButtonText},
      {"buttonface", ui::vbButtonFace},    {"highlighttext", ui::vbHighlightText},
  };
  return colours;
}

// ---- options of a statement -----------------------------------------------------------------

// The words after a statement's fixed part: flags, key=value pairs, a colour name and texts.
struct Options {
  std::set<std::string> flags;
  std::map<std::string, std::string> values;
  std::optional<ui::Color> colour;
  std::vector<std::string> texts;  // quoted texts, in order
  std::vector<std::string> words;  // bare words that are neither flags nor colours, in order
  std::vector<double> nums;        // bare numbers, in order

  bool has(const std::string& f) const { return flags.count(f) != 0; }
  const std::string* value(const std::string& k) const {
    auto it = values.find(k);
    return it == values.end() ? nullptr : &it->second;
  }
};

// `options` tests flags before colours and numbers, so a word added here can no longer serve as a
// colour name in any statement.
const std::set<std::string>& knownFlags() {
  static const std::set<std::string> flags = {
      "bold",   "regular", "italic", "underline", "center", "right",    "left",
      "closes", "locked",  "border", "mark",      "fill",   "dot",      "dash",
      "up",     "down",    "inert",  "maximized", "header", "noborder", "mid"};
  return flags;
}

class PageBuilder;

// ---- the page being read --------------------------------------------------------------------

class PageBuilder {
 public:
  // Takes file and line from the reader while it stands on the "page" statement, so later errors
  // about the whole page can point back there. The reader is kept by reference and must outlive
  // the builder.
  PageBuilder(Reader& r, std::string name) : r_(r) {
    page_.name = std::move(name);
    page_.file = r.file;
    page_.line = r.line;
    labelFont_.name = "MS Sans Serif";
    labelFont_.size = 8.25;
  }

  void statement(const std::string& keyword, const std::vector<Token>& t) {
    // While a figure is open, every statement belongs to it until "end". The same keyword can thus
    // differ by place: "font" sets the label font on the page but the drawing font inside a
    // figure.
    if (figure_ >= 0) {
      figureStatement(keyword, t);
      return;
    }
    if (keyword == "caption") {
      page_.caption = quoted(t, 0, "caption");
    } else if (keyword == "size") {
      sizeW_ = r_.number(word(t, 0));
      sizeH_ = r_.number(word(t, 1));
    } else if (keyword == "maximized") {
      page_.maximized = true;
    } else if (keyword == "load") {
      page_.loadStep = true;
    } else if (keyword == "back") {
      page_.back = colourOf(word(t, 0));
    } else if (keyword == "font") {
      fontStatement(t, labelFont_);
    } else if (keyword == "color") {
      labelColour_ = colourOf(word(t, 0));
    } else if (keyword == "gap") {
      gap_ = r_.number(word(t, 0));
    } else if (keyword == "space") {
      y_ += r_.number(word(t, 0));
    } else if (keyword == "column") {
      column(t);
    } else if (keyword == "label" || keyword == "button" || keyword == "option" ||
               keyword == "combo") {
      control(keyword, t, -1);
    } else if (keyword == "explain") {
      explain(t);
    } else if (keyword == "figure") {
      beginFigure(t);
    } else {
      r_.fail("unknown statement \"" + keyword + "\"");
    }
  }

  // Closes the page: checks it, names what has no name and works out the client size. The
  // description is moved out, so the builder must be dropped or replaced afterwards, as
  // `readPagesFrom` does.
  PageDescription finish() {
    // These errors come to light only when the next page or the end of the text is reached, and
    // the reader's line has moved on by then. The stored line of the page or figure is used
    // instead.
    auto failAt = [&](int line, const std::string& what) {
      throw PageSyntaxError(page_.file + ":" + std::to_string(line) + ": " + what);
    };
    if (figure_ >= 0)
      failAt(page_.figures[static_cast<size_t>(figure_)].line,
             "figure of page " + page_.name + " has no end");
    if (page_.caption.empty()) failAt(page_.line, "page " + page_.name + " has no caption");
    nameControls();
    double right = 0, bottom = 0;
    // Controls on a figure are left out of the extent, since their rectangles count from the
    // figure's corner and not the page's; the figure's own rectangle covers them.
    for (const PageControl& c : page_.controls)
      if (c.figure < 0) {
        right = std::max(right, c.rect.left + c.rect.width);
        bottom = std::max(bottom, c.rect.top + c.rect.height);
      }
    for (const PageFigure& f : page_.figures) {
      right = std::max(right, f.rect.left + f.rect.width);
      bottom = std::max(bottom, f.rect.top + f.rect.height);
    }
    // The "size" statement sets a minimum, not a fixed size. With size 6000 wide and content
    // reaching to 7000, the page becomes 7120 wide, the margin included.
    page_.width = std::max(sizeW_, right + kMargin);
    page_.height = std::max(sizeH_, bottom + kMargin);
    return std::move(page_);
  }

  bool inFigure() const { return figure_ >= 0; }

 private:
  static constexpr double kMargin = 120;
  static constexpr double kButtonHeight = 375;

  // -- words --

  std::string quoted(const std::vector<Token>& t, size_t i, const char* what) const {
    // A key=value token does not count even when its value is quoted, so an option cannot slip in
    // where a caption or note text is due.
    if (i >= t.size() || !t[i].quoted || !t[i].key.empty())
      r_.fail(std::string(what) + " wants a quoted text");
    return t[i].text;
  }
  std::string word(const std::vector<Token>& t, size_t i) const {
    if (i >= t.size()) r_.fail("a value is missing");
    return t[i].text;
  }

  // Tries the names first, in any case, then three numbers: "255,128,0" gives the same colour as
  // "orange". Parts are checked against 0 to 255 before their fractions are cut off.
  ui::Color colourOf(const std::string& s) const {
    auto it = namedColours().find(runtime::LCase(s));
    if (it != namedColours().end()) return it->second;
    std::vector<double> v = r_.numbers(s, 3, 3);
    for (double c : v)
      if (c < 0 || c > 255) r_.fail("a colour part lies outside 0 to 255");
    return ui::RGB(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
  }

  // Sorts the words from index `from` on by kind, whatever their order in the line. The tests run
  // in a fixed order: key, quoted text, flag, colour, number, then any other word. Texts and
  // numbers keep their order, which the drawings rely on to tell x from y or numerator from
  // denominator.
  Options options(const std::vector<Token>& t, size_t from) const {
    Options o;
    for (size_t i = from; i < t.size(); ++i) {
      const Token& k = t[i];
      if (!k.key.empty()) {
        // Both spellings of the colour key go to `colour` and never reach `values`, so callers
        // must look in `colour`. When a statement gives several colours, the last one counts.
        if (k.key == "c" || k.key == "color")
          o.colour = colourOf(k.text);
        else
          o.values[k.key] = k.text;
      } else if (k.quoted) {
        o.texts.push_back(k.text);
      } else if (knownFlags().count(k.text)) {
        o.flags.insert(k.text);
      } else if (namedColours().count(runtime::LCase(k.text))) {
        o.colour = colourOf(k.text);
      } else if (isNumber(k.text)) {
        o.nums.push_back(r_.number(k.text));
      } else {
        o.words.push_back(k.text);
      }
    }
    return o;
  }

  // Starts from the font passed in and changes only what the options name, so settings carry over.
  // "regular" is there to undo an inherited bold, and it is tested after "bold", so it wins if
  // both are given.
  ui::Font fontWith(const Options& o, ui::Font f) const {
    if (o.has("bold")) f.bold = true;
    if (o.has("regular")) f.bold = false;
    if (o.has("italic")) f.italic = true;
    if (o.has("underline")) f.underline = true;
    if (const std::string* s = o.value("size")) f.size = r_.number(*s);
    if (const std::string* s = o.value("font")) f.name = *s;
    return f;
  }

  void fontStatement(const std::vector<Token>& t, ui::Font& f) const {
    Options o = options(t, 0);
    f = fontWith(o, f);
  }

  // -- flow --

  void column(const std::vector<Token>& t) {
    // Starts a column at X with width W. Y is a number, or a word relative to what stands already;
    // `bandTop_` remembers where a band of side-by-side columns begins, so a later column can
    // return to it.
    if (t.size() != 3) r_.fail("column wants X, Y and W");
    x_ = r_.number(t[0].text);
    const std::string& y = t[1].text;
    if (y == "below") {
      // "below" starts a new band under the lowest thing placed so far in any column. If the
      // columns end at 3000 and 4200 and the gap is 60, the new band starts at 4260.
      y_ = bottom_ + gap_;
      bandTop_ = y_;
    } else if (y == "same") {
      // "same" goes back up to the top of the current band, which sets this column beside the
      // previous one.
      y_ = bandTop_;
    } else if (y == "here") {
      // "here" keeps the current height and makes it the top of a new band, for later columns that
      // say "same".
      bandTop_ = y_;
    } else {
      y_ = r_.number(y);
      bandTop_ = y_;
    }
    w_ = r_.number(t[2].text);
  }

  // Keeps the lowest edge reached. It never moves back up, so "column ... below" clears the
  // tallest column and not just the last one.
  void grow(const ui::Rect& r) { bottom_ = std::max(bottom_, r.top + r.height); }

  // Places a block of the given size in the flow, or where `at` says.
  ui::Rect place(const Options& o, double width, double height, bool advance = true) {
    ui::Rect r;
    // A block with `at` stands outside the flow: `y_` stays where it was, though the lowest edge
    // still takes the block into account. A third and fourth number replace the width and height
    // the caller worked out.
    if (const std::string* at = o.value("at")) {
      std::vector<double> v = r_.numbers(*at, 2, 4);
      r = {v[0], v[1], v.size() > 2 ? v[2] : width, v.size() > 3 ? v[3] : height};
      grow(r);
      return r;
    }
    double indent = 0;
    if (const std::string* s = o.value("indent")) indent = r_.number(*s);
    double left = x_ + indent;
    if (o.has("center")) left = x_ + (w_ - width) / 2;
    if (o.has("right")) left = x_ + w_ - width;
    r = {left, y_, width, height};
    // A caller passes `advance` as false when a second control shares the row, and then moves `y_`
    // itself once it knows which of the two is taller.
    if (advance) y_ += height + gap_;
    grow(r);
    return r;
  }

  double widthOption(const Options& o, double otherwise) const {
    if (const std::string* s = o.value("w")) return r_.number(*s);
    return otherwise;
  }

  // -- controls --

  double labelHeight(const ui::Font& f, const std::string& text, double width) const {
    // The height follows from the wrapped line count, so the width must be settled first. Anything
    // that changes the width has to be applied before this call, or the box would not fit its
    // text.
    return static_cast<double>(wrapText(f, text, width).size()) * lineHeight(f) + 30;
  }

  ui::Font buttonFont(const Options& o) const {
    ui::Font f;
    f.name = "MS Sans Serif";
    f.size = 8.25;
    return fontWith(o, f);
  }

  double buttonWidth(const ui::Font& f, const std::string& caption) const {
    double longest = 0;
    // The huge width keeps long lines from being wrapped, so only breaks in the caption itself
    // split it, and the longest line decides.
    for (const std::string& l : wrapText(f, caption, 1e9))
      longest = std::max(longest, textWidth(f, l));
    return std::max(855.0, std::ceil((longest + 420) / 15) * 15);
  }
  double buttonHeight(const ui::Font& f, const std::string& caption, double width) const {
    // Wraps to 300 less than the button's width, which leaves room beside the caption. One or more
    // lines then set the height, never below the standard 375.
    double lines = static_cast<double>(wrapText(f, caption, width - 300).size());
    return std::max(kButtonHeight, lines * lineHeight(f) + 180);
  }

  // The action words of a button: open TARGET | note "text" | inert.
  void actionOf(const std::vector<Token>& t, size_t& i, PageControl& c) const {
    // Moves `i` past the words it used, so that the caller can read the rest as options. A button
    // without an action word is refused; one that does nothing has to say "inert".
    if (i >= t.size()) r_.fail("a button wants open, note or inert");
    const std::string& a = t[i].text;
    if (a == "open") {
      c.action = PageAction::Open;
      c.target = word(t, i + 1);
      i += 2;
    } else if (a == "note") {
      c.action = PageAction::Note;
      c.target = quoted(t, i + 1, "note");
      i += 2;
    } else if (a == "inert") {
      c.action = PageAction::None;
      i += 1;
    } else {
      r_.fail("a button wants open, note or inert, not \"" + a + "\"");
    }
  }

  // Splits "[Name] "text" rest..." into the name, the text and the index after them.
  size_t nameAndText(const std::vector<Token>& t, PageControl& c, const char* what) const {
    size_t i = 0;
    // An unquoted first word is the control's name. Without one the name stays empty here and
    // `nameControls` fills it in when the page is finished.
    if (i < t.size() && !t[i].quoted && t[i].key.empty()) c.name = t[i++].text;
    c.text = quoted(t, i++, what);
    return i;
  }

  void control(const std::string& keyword, const std::vector<Token>& all, int figure) {
    // A label may carry its row's button after "->".
    std::vector<Token> t = all, buttonPart;
    // The cut at "->" must come before the options are read: the arrow begins with "-", so
    // `options` would take it for a number and fail. Only a bare arrow counts, so one inside a
    // caption does no harm.
    for (size_t i = 0; i < all.size(); ++i)
      if (!all[i].quoted && all[i].key.empty() && all[i].text == "->") {
        t.assign(all.begin(), all.begin() + static_cast<long>(i));
        buttonPart.assign(all.begin() + static_cast<long>(i) + 1, all.end());
        break;
      }
    if (!buttonPart.empty() && keyword != "label") r_.fail("only a label takes a button after ->");

    PageControl c;
    c.line = r_.line;
    c.figure = figure;
    size_t i = nameAndText(t, c, keyword.c_str());
    if (keyword == "button") {
      c.kind = PageControl::Kind::Button;
      actionOf(t, i, c);
    } else if (keyword == "option") {
      c.kind = PageControl::Kind::Option;
    } else if (keyword == "combo") {
      c.kind = PageControl::Kind::Combo;
    }
    Options o = options(t, i);
    // The flow belongs to the page, so a control on a figure must bring its own place, given in
    // the figure's twips.
    if (figure >= 0 && !o.value("at")) r_.fail("a control on a figure needs at=");

    if (c.kind == PageControl::Kind::Label) {
      // Labels start from the font and colour last set by the page's "font" and "color"
      // statements, also when they stand on a figure. The figure's own pen and drawing font do not
      // affect them.
      c.font = fontWith(o, labelFont_);
      c.color = o.colour.value_or(labelColour_);
      if (o.has("closes")) {
        c.action = PageAction::Close;
      }
      c.alignment = o.has("center") ? 2 : o.has("right") ? 1 : 0;
      PageControl button;
      bool withButton = !buttonPart.empty();
      double bw = 0, bh = 0;
      // The button is measured before the label, because the label gets only the width the button
      // leaves over.
      if (withButton) {
        button.line = r_.line;
        button.figure = figure;
        button.kind = PageControl::Kind::Button;
        size_t j = nameAndText(buttonPart, button, "button");
        actionOf(buttonPart, j, button);
        Options bo = options(buttonPart, j);
        button.font = buttonFont(bo);
        bw = widthOption(bo, buttonWidth(button.font, button.text));
        bh = buttonHeight(button.font, button.text, bw);
      }
      // Leaves 120 between label and button. In a column 11760 wide with a button of 855, the
      // label gets 10785 and wraps to that.
      double width = widthOption(o, w_ - (withButton ? bw + 120 : 0));
      if (const std::string* at = o.value("at")) {
        // A width given in `at` overrides `w=` and must be known now, since the height is reckoned
        // from it. `place` would apply it too, but only after the wrapping.
        std::vector<double> v = r_.numbers(*at, 2, 4);
        if (v.size() > 2) width = v[2];
      }
      double height = labelHeight(c.font, c.text, width);
      if (const std::string* s = o.value("h")) height = r_.number(*s);
      Options po = o;
      // The copy without these flags keeps the label's box at the left of the column; with them it
      // would be shifted into the button's place. The text's alignment inside the box was stored
      // in `c.alignment` above and stays.
      if (withButton) po.flags.erase("right"), po.flags.erase("center");
      c.rect = place(po, width, height, !withButton);
      if (withButton) {
        // The button ends flush with the column's right edge and shares the label's top, so
        // buttons of several such rows line up on the right.
        button.rect = {x_ + w_ - bw, c.rect.top, bw, bh};
        // The next row starts under the taller of the two: a label 420 high beside a button of 375
        // moves the flow by 420 plus the gap.
        y_ = c.rect.top + std::max(c.rect.height, bh) + gap_;
        grow(button.rect);
        page_.controls.push_back(c);
        page_.controls.push_back(button);
        return;
      }
      page_.controls.push_back(c);
      return;
    }

    c.font = buttonFont(o);
    c.color = o.colour.value_or(ui::vbButtonText);
    c.locked = o.has("locked");
    // An option or combo gets 600 more than its text, to leave room for the mark or the drop-down
    // arrow; its height is a fixed 315, whereas a button's grows with its caption.
    double width =
        widthOption(o, c.kind == PageControl::Kind::Button ? buttonWidth(c.font, c.text)
                                                           : textWidth(c.font, c.text) + 600);
    if (const std::string* at = o.value("at")) {
      std::vector<double> v = r_.numbers(*at, 2, 4);
      if (v.size() > 2) width = v[2];
    }
    double height =
        c.kind == PageControl::Kind::Button ? buttonHeight(c.font, c.text, width) : 315.0;
    if (const std::string* s = o.value("h")) height = r_.number(*s);
    c.rect = place(o, width, height);
    page_.controls.push_back(c);
  }

  // A copied control with the line that explains it beside it.
  void explain(const std::vector<Token>& t) {
    // The copied control keeps the default action, so clicking it does nothing. Font and colour
    // options on the statement go to the explaining label; the copy uses only `locked` and `cw`.
    if (t.size() < 3) r_.fail("explain wants a kind, the control's caption and its explanation");
    PageControl c;
    c.line = r_.line;
    const std::string& kind = t[0].text;
    // The comma expression gives the failing branch a value of the right type. It is never used,
    // as `fail` throws first.
    c.kind = kind == "button"   ? PageControl::Kind::Button
             : kind == "option" ? PageControl::Kind::Option
             : kind == "combo"
                 ? PageControl::Kind::Combo
                 : (r_.fail("explain wants button, option or combo"), PageControl::Kind::Button);
    c.text = quoted(t, 1, "explain");
    PageControl l;
    l.line = r_.line;
    l.text = quoted(t, 2, "explain");
    Options o = options(t, 3);
    c.font = buttonFont(Options{});
    c.color = ui::vbButtonText;
    c.locked = o.has("locked");
    double cw = 2895;
    if (const std::string* s = o.value("cw")) cw = r_.number(*s);
    l.font = fontWith(o, labelFont_);
    l.color = o.colour.value_or(labelColour_);
    // The explanation takes what the control and the 120 between them leave. With the starting
    // column of 11760 and the default control width of 2895, that is 8745.
    double lw = w_ - cw - 120;
    double lh = labelHeight(l.font, l.text, lw);
    double ch = c.kind == PageControl::Kind::Button ? buttonHeight(c.font, c.text, cw) : 315.0;
    c.rect = {x_, y_, cw, ch};
    // The label is set a little lower than the control, more so beside a button, so that its first
    // line sits nearer the control's caption.
    l.rect = {x_ + cw + 120, y_ + (c.kind == PageControl::Kind::Button ? 60 : 30), lw, lh};
    grow(c.rect);
    grow(l.rect);
    y_ = std::max(c.rect.top + c.rect.height, l.rect.top + l.rect.height) + gap_;
    page_.controls.push_back(c);
    page_.controls.push_back(l);
  }

  // -- figures --

  void beginFigure(const std::vector<Token>& t) {
    PageFigure f;
    f.line = r_.line;
    size_t i = 0;
    // The name is optional, so the first word is taken as one only if it does not look like a
    // number; otherwise it is the width.
    if (i < t.size() && !t[i].quoted && t[i].key.empty() && !isNumber(t[i].text))
      f.name = t[i++].text;
    if (i + 2 > t.size()) r_.fail("figure wants its width and height");
    double w = r_.number(t[i].text), h = r_.number(t[i + 1].text);
    Options o = options(t, i + 2);
    f.rect = place(o, w, h);
    f.border = o.has("border");
    if (o.colour) f.back = *o.colour;
    if (const std::string* b = o.value("back")) f.back = colourOf(*b);
    // The mark comes in two forms: `mark="..."` gives its label, while the bare flag uses the
    // standard one. The key goes into `values` and the flag into `flags`, so both must be looked
    // for.
    if (const std::string* m = o.value("mark"))
      f.mark = *m;
    else if (o.has("mark"))
      f.mark = "K V T PROGRAMS";
    page_.figures.push_back(std::move(f));
    figure_ = static_cast<int>(page_.figures.size()) - 1;
    // Pen and drawing font start afresh for each figure, so one figure's "pen" or "font" statement
    // cannot leak into the next.
    pen_ = ui::vbBlack;
    penWidth_ = 1;
    textFont_ = ui::Font{"MS Sans Serif", 8.25, false, false, false, false};
  }

  // What all drawing operations share: colour and width from the options, or else from the current
  // pen. Inside a drawing `w=` is the pen width in pixels, not a width in twips as it is for
  // controls.
  FigureOp opBase(const Options& o) const {
    FigureOp op;
    op.color = o.colour.value_or(pen_);
    op.width = penWidth_;
    if (const std::string* s = o.value("w")) op.width = static_cast<int>(r_.number(*s));
    if (o.has("dot")) op.style = 2;
    if (o.has("dash")) op.style = 1;
    return op;
  }

  void push(FigureOp op) {
    page_.figures[static_cast<size_t>(figure_)].ops.push_back(std::move(op));
  }

  void lineOp(const Options& o, double x1, double y1, double x2, double y2) {
    FigureOp op = opBase(o);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    push(op);
  }

  // Measures the text when the page is read, so alignment is already worked into the stored left
  // edge: 2 centres the text on `x`, 1 ends it there, 0 starts it there. The far corner is stored
  // as well.
  void textOp(const Options& o, double x, double y, const std::string& text, int align) {
    FigureOp op = opBase(o);
    op.kind = FigureOp::Kind::Text;
    op.font = fontWith(o, textFont_);
    op.text = text;
    double width = 0;
    for (const std::string& l : wrapText(op.font, text, 1e9))
      width = std::max(width, textWidth(op.font, l));
    if (align == 2) x -= width / 2;
    if (align == 1) x -= width;
    op.x1 = x, op.y1 = y;
    op.x2 = x + width;
    op.y2 = y + static_cast<double>(wrapText(op.font, text, 1e9).size()) * drawnLineHeight(op.font);
    push(op);
  }

  int alignOf(const Options& o) const { return o.has("center") ? 2 : o.has("right") ? 1 : 0; }

  // An arrowhead at (x2, y2) for a shaft from (x1, y1).
  void head(const Options& o, double x1, double y1, double x2, double y2, double size) {
    // The vector points from the tip back along the shaft and is brought to length 1, so `size`
    // alone sets the head's length. A shaft without length has no direction and gets no head;
    // dividing by its length would spoil the coordinates.
    double dx = x1 - x2, dy = y1 - y2, len = std::hypot(dx, dy);
    if (len == 0) return;
    dx /= len, dy /= len;
    // The two strokes are the shaft's direction turned by a seventh of pi, about 26 degrees, to
    // either side. For a shaft from (0, 0) to (600, 0) and size 120 they end near (492, -52) and
    // (492, 52).
    double c = std::cos(kPi / 7), s = std::sin(kPi / 7);
    lineOp(o, x2, y2, x2 + size * (dx * c - dy * s), y2 + size * (dy * c + dx * s));
    lineOp(o, x2, y2, x2 + size * (dx * c + dy * s), y2 + size * (dy * c - dx * s));
  }

  // Checks for at least `n` numbers and returns all of them, so callers can test for optional ones
  // after the required, such as the radius of "bar".
  std::vector<double> need(const Options& o, size_t n, const char* what) const {
    if (o.nums.size() < n) r_.fail(std::string(what) + " wants " + std::to_string(n) + " numbers");
    return o.nums;
  }

  void figureStatement(const std::string& k, const std::vector<Token>& t) {
    // Only the flow of statements changes here; the figure was stored at its start and is complete
    // as it stands.
    if (k == "end") {
      figure_ = -1;
      return;
    }
    if (k == "label" || k == "button" || k == "option" || k == "combo") {
      control(k, t, figure_);
      return;
    }
    Options o = options(t, 0);
    if (k == "pen") {
      if (o.colour) pen_ = *o.colour;
      if (const std::string* s = o.value("w")) penWidth_ = static_cast<int>(r_.number(*s));
    } else if (k == "font") {
      textFont_ = fontWith(o, textFont_);
    } else if (k == "line" || k == "lines" || k == "poly") {
      std::vector<double> v = need(o, 4, k.c_str());
      if (v.size() % 2) r_.fail(k + " wants pairs of numbers");
      // Each pair after the first is joined to the one before it: six numbers make two strokes.
      // "poly" then adds the stroke from the last point back to the first.
      for (size_t i = 2; i + 1 < v.size(); i += 2) lineOp(o, v[i - 2], v[i - 1], v[i], v[i + 1]);
      if (k == "poly") lineOp(o, v[v.size() - 2], v[v.size() - 1], v[0], v[1]);
    } else if (k == "rect") {
      std::vector<double> v = need(o, 4, "rect");
      FigureOp op = opBase(o);
      op.kind = FigureOp::Kind::Box;
      // The statement gives a corner, a width and a height, but the operation stores two opposite
      // corners.
      op.x1 = v[0], op.y1 = v[1], op.x2 = v[0] + v[2], op.y2 = v[1] + v[3];
      op.filled = o.has("fill");
      push(op);
    } else if (k == "circle" || k == "ellipse" || k == "arc") {
      std::vector<double> v = need(o, k == "circle" ? 3 : 4, k.c_str());
      FigureOp op = opBase(o);
      op.kind = FigureOp::Kind::Circle;
      op.x1 = v[0], op.y1 = v[1], op.radius = v[2];
      if (k == "ellipse") {
        // The radius is the longer half-axis and `aspect` is height over width. Half-axes of 300
        // and 150 give radius 300 and aspect 0.5; 150 and 300 give radius 300 and aspect 2.
        op.radius = std::max(v[2], v[3]);
        op.aspect = v[3] / v[2];
      }
      if (k == "arc") {
        // An arc needs a fifth number, so the count is checked again here. The angles are written
        // in degrees and stored in radians: 90 becomes about 1.571.
        need(o, 5, "arc");
        op.arc = true;
        op.start = v[3] * kPi / 180;
        op.end = v[4] * kPi / 180;
      }
      op.filled = o.has("fill");
      push(op);
    } else if (k == "bar") {
      std::vector<double> v = need(o, 2, "bar");
      FigureOp op = opBase(o);
      op.kind = FigureOp::Kind::Circle;
      op.x1 = v[0], op.y1 = v[1];
      op.radius = v.size() > 2 ? v[2] : 45;
      op.filled = true;
      push(op);
    } else if (k == "text") {
      std::vector<double> v = need(o, 2, "text");
      if (o.texts.size() != 1) r_.fail("text wants one quoted text");
      textOp(o, v[0], v[1], o.texts[0], alignOf(o));
    } else if (k == "para") {
      // A paragraph wrapped to a width, one drawn text a line.
      std::vector<double> v = need(o, 3, "para");
      if (o.texts.size() != 1) r_.fail("para wants one quoted text");
      ui::Font f = fontWith(o, textFont_);
      double y = v[1];
      // Each wrapped line becomes a text of its own, so the line breaks are settled here and the
      // lines stand one drawn line height apart.
      for (const std::string& l : wrapText(f, o.texts[0], v[2])) {
        textOp(o, v[0], y, l, 0);
        y += drawnLineHeight(f);
      }
    } else if (k == "arrow" || k == "darrow") {
      std::vector<double> v = need(o, 4, k.c_str());
      double size = 120;
      if (const std::string* s = o.value("head")) size = r_.number(*s);
      lineOp(o, v[0], v[1], v[2], v[3]);
      head(o, v[0], v[1], v[2], v[3], size);
      if (k == "darrow") head(o, v[2], v[3], v[0], v[1], size);
    } else if (k == "dim") {
      std::vector<double> v = need(o, 4, "dim");
      lineOp(o, v[0], v[1], v[2], v[3]);
      head(o, v[0], v[1], v[2], v[3], 90);
      head(o, v[2], v[3], v[0], v[1], 90);
      if (!o.texts.empty()) {
        double mx = (v[0] + v[2]) / 2, my = (v[1] + v[3]) / 2;
        // Puts the figure beside the middle of a mostly upright dimension line, and centred above
        // a mostly level one, so that the text stays clear of the stroke.
        if (std::abs(v[3] - v[1]) > std::abs(v[2] - v[0]))
          textOp(o, mx + 60, my - drawnLineHeight(fontWith(o, textFont_)) / 2, o.texts[0], 0);
        else
          textOp(o, mx, my - drawnLineHeight(fontWith(o, textFont_)) - 15, o.texts[0], 2);
      }
    } else if (k == "frac") {
      std::vector<double> v = need(o, 2, "frac");
      if (o.texts.size() != 2) r_.fail("frac wants a numerator and a denominator");
      ui::Font f = fontWith(o, textFont_);
      // The bar is 60 wider than the wider of the two texts, and both are centred on its middle;
      // the given x is therefore the bar's left end, not the centre.
      double w = std::max(textWidth(f, o.texts[0]), textWidth(f, o.texts[1])) + 60;
      double lh = drawnLineHeight(f);
      textOp(o, v[0] + w / 2, v[1], o.texts[0], 2);
      lineOp(o, v[0], v[1] + lh + 30, v[0] + w, v[1] + lh + 30);
      textOp(o, v[0] + w / 2, v[1] + lh + 60, o.texts[1], 2);
    } else if (k == "root") {
      std::vector<double> v = need(o, 2, "root");
      if (o.texts.size() != 1 && o.texts.size() != 3)
        r_.fail("root wants the text under it, or the texts before, under and after it");
      ui::Font f = fontWith(o, textFont_);
      double lh = drawnLineHeight(f), x = v[0], y = v[1];
      // With three texts the sign stands inside a line of text, which runs on after it.
      const bool inLine = o.texts.size() == 3;
      const std::string& radicand = o.texts[inLine ? 1 : 0];
      if (inLine) {
        textOp(o, x, y + 15, o.texts[0], 0);
        // Moves the sign past the leading text, so everything below can be drawn from `x` in the
        // same way whether or not it stands in a line of text.
        x += textWidth(f, o.texts[0]) + 30;
      }
      // The sign is four strokes: a short tick, the way down, the way up and the bar over the
      // radicand. The text starts 60 after the bar does, and the bar ends level with the end of
      // the text.
      lineOp(o, x, y + lh * 0.55, x + 60, y + lh * 0.45);
      lineOp(o, x + 60, y + lh * 0.45, x + 120, y + lh);
      lineOp(o, x + 120, y + lh, x + 180, y);
      lineOp(o, x + 180, y, x + 240 + textWidth(f, radicand), y);
      textOp(o, x + 240, y + 15, radicand, 0);
      if (inLine) textOp(o, x + 300 + textWidth(f, radicand), y + 15, o.texts[2], 0);
    } else if (k == "hatch") {
      std::vector<double> v = need(o, 4, "hatch");
      double step = 90;
      if (const std::string* s = o.value("step")) step = r_.number(*s);
      hatch(o, v[0], v[1], v[2], v[3], step);
    } else if (k == "udl") {
      std::vector<double> v = need(o, 3, "udl");
      double len = 300, step = 240;
      if (const std::string* s = o.value("len")) len = r_.number(*s);
      if (const std::string* s = o.value("step")) step = r_.number(*s);
      bool up = o.has("up");
      double x1 = std::min(v[0], v[1]), x2 = std::max(v[0], v[1]), y = v[2];
      // The step is only a wish: the arrow count is rounded so that the spacing comes out even and
      // both ends get an arrow. Over a length of 1000 with step 240, n is 4, which gives five
      // arrows 250 apart. At least one interval keeps the division below valid.
      int n = std::max(1, static_cast<int>(std::round((x2 - x1) / step)));
      // y grows downwards, so arrows pointing up have their tails below the loaded line, at `y +
      // len`.
      double tail = up ? y + len : y - len;
      lineOp(o, x1, tail, x2, tail);
      for (int i = 0; i <= n; ++i) {
        double x = x1 + (x2 - x1) * i / n;
        lineOp(o, x, tail, x, y);
        head(o, x, tail, x, y, 75);
      }
    } else if (k == "pin") {
      std::vector<double> v = need(o, 2, "pin");
      double x = v[0], y = v[1];
      lineOp(o, x, y, x - 150, y + 240);
      lineOp(o, x, y, x + 150, y + 240);
      lineOp(o, x - 240, y + 240, x + 240, y + 240);
      // The ground line is also the top edge of the hatched strip, which is as wide as that line,
      // 480, and 90 deep.
      hatch(o, x - 240, y + 240, 480, 90, 90);
    } else if (k == "fix") {
      std::vector<double> v = need(o, 3, "fix");
      double x = v[0], y = v[1], h = v[2];
      // "up" and "down" make the support a level line with the hatching above or below it.
      // Otherwise it is upright, hatched on the right if asked and on the left by default. In both
      // cases the given point is the middle of the line.
      bool horizontal = o.has("up") || o.has("down");
      if (horizontal) {
        lineOp(o, x - h / 2, y, x + h / 2, y);
        hatch(o, x - h / 2, o.has("up") ? y - 120 : y, h, 120, 90);
      } else {
        lineOp(o, x, y - h / 2, x, y + h / 2);
        hatch(o, o.has("right") ? x : x - 120, y - h / 2, 120, h, 90);
      }
    } else if (k == "section") {
      std::vector<double> v = need(o, 4, "section");
      double x = v[0], y = v[1], w = v[2], h = v[3];
      int bottom = 3, top = 2;
      if (const std::string* s = o.value("bars")) bottom = static_cast<int>(r_.number(*s));
      if (const std::string* s = o.value("top")) top = static_cast<int>(r_.number(*s));
      FigureOp box = opBase(o);
      box.kind = FigureOp::Kind::Box;
      box.x1 = x, box.y1 = y, box.x2 = x + w, box.y2 = y + h;
      push(box);
      // A copy, so that grey applies to the inner box alone; the bars below still use the
      // statement's own colour.
      Options grey = o;
      grey.colour = ui::RGB(128, 128, 128);
      FigureOp tie = opBase(grey);
      tie.kind = FigureOp::Kind::Box;
      tie.x1 = x + 75, tie.y1 = y + 75, tie.x2 = x + w - 75, tie.y2 = y + h - 75;
      push(tie);
      auto row = [&](int n, double by) {
        for (int i = 0; i < n; ++i) {
          FigureOp b = opBase(o);
          b.kind = FigureOp::Kind::Circle;
          b.filled = true;
          b.radius = 40;
          // Spreads the bars evenly between insets of 150 at both sides: three bars in a width of
          // 900 stand at 150, 450 and 750. A single bar goes in the middle, which also avoids
          // dividing by zero.
          b.x1 = n == 1 ? x + w / 2 : x + 150 + (w - 300) * i / (n - 1);
          b.y1 = by;
          push(b);
        }
      };
      row(bottom, y + h - 150);
      row(top, y + 150);
    } else if (k == "table") {
      std::vector<double> v = need(o, 2, "table");
      if (o.texts.size() != 1) r_.fail("table wants its column widths in quotes");
      // The widths come as one quoted list, such as "900,1200,1200", and their count is the number
      // of columns. The last value sets the row offset back to the table's top.
      table_ = {v[0], v[1], r_.numbers(o.texts[0], 1, 40), 0};
      // An optional third number is the usual row height; 0 means that rows take the height their
      // text needs.
      tableRowH_ = v.size() > 2 ? v[2] : 0;
      inTable_ = true;
    } else if (k == "row") {
      if (!inTable_) r_.fail("row outside a table");
      tableRow(o);
    } else if (k == "endtable") {
      inTable_ = false;
    } else {
      r_.fail("unknown drawing \"" + k + "\"");
    }
  }

  struct TableState {
    double x = 0, y = 0;
    std::vector<double> widths;
    double rowY = 0;
  };

  // One row of a table: each cell's text wrapped to its width and centred in it (or set from
  // its left edge); the row as high as its tallest cell needs, or as given.
  void tableRow(const Options& o) {
    ui::Font f = fontWith(o, textFont_);
    double lh = drawnLineHeight(f);
    std::vector<std::vector<std::string>> cells;
    double needed = 0;
    // Texts beyond the last column are left out. Too few texts are allowed too: the remaining
    // cells are still boxed, but stay empty. Cells wrap to 120 less than the column, 60 on either
    // side.
    for (size_t i = 0; i < o.texts.size() && i < table_.widths.size(); ++i) {
      cells.push_back(wrapText(f, o.texts[i], table_.widths[i] - 120));
      needed = std::max(needed, static_cast<double>(cells.back().size()) * lh + 90);
    }
    // A given height is a minimum, so text never runs out of its row. With a line height of 200, a
    // two-line cell needs 490 and outweighs a table row height of 400.
    double rowH = std::max(needed, tableRowH_ > 0 ? tableRowH_ : lh + 90);
    // The row's own `h=` replaces the table's row height for this row, but still gives way to what
    // the text needs.
    if (const std::string* s = o.value("h")) rowH = std::max(needed, r_.number(*s));
    double y = table_.y + table_.rowY;
    double x = table_.x;
    FigureOp box = opBase(o);
    box.kind = FigureOp::Kind::Box;
    for (size_t i = 0; i < table_.widths.size(); ++i) {
      double w = table_.widths[i];
      box.x1 = x, box.y1 = y, box.x2 = x + w, box.y2 = y + rowH;
      if (!o.has("noborder")) push(box);
      if (i < cells.size()) {
        // Centres the block of lines vertically by its own line count: one line of 200 in a row of
        // 490 starts 145 below the row's top.
        double ty = y + (rowH - static_cast<double>(cells[i].size()) * lh) / 2;
        for (const std::string& line : cells[i]) {
          if (!line.empty()) {
            if (o.has("left"))
              textOp(o, x + 60, ty, line, 0);
            else
              textOp(o, x + w / 2, ty, line, 2);
          }
          // Empty lines draw nothing but still take up their height, so a blank line in a cell
          // keeps its gap.
          ty += lh;
        }
      }
      x += w;
    }
    // Each row adds its height to the offset, so the next one starts where this one ends; rows
    // have to come in order from top to bottom.
    table_.rowY += rowH;
  }

  // Diagonal strokes filling a rectangle.
  void hatch(const Options& o, double x, double y, double w, double h, double step) {
    // `d` is how far a stroke's diagonal lies from the top left corner, measured along the top
    // edge. At `w + h` the stroke would shrink to a point in the opposite corner, so the loop
    // stops before it.
    for (double d = step; d < w + h; d += step) {
      // The stroke x + t = x + d - (y' - y), clipped to the rectangle.
      double ax = x + std::min(d, w), ay = y + (d - std::min(d, w));
      double bx = x + std::max(0.0, d - h), by = y + std::min(d, h);
      lineOp(o, ax, ay, bx, by);
    }
  }

  void nameControls() {
    // Names written in the text are gathered first, over the whole page, so that a generated name
    // cannot take one that appears further down. Names are compared without regard to case.
    std::set<std::string> used;
    for (const PageControl& c : page_.controls)
      if (!c.name.empty()) {
        if (!used.insert(runtime::LCase(c.name)).second)
          throw PageSyntaxError(page_.file + ":" + std::to_string(c.line) + ": " + c.name +
                                " is named twice on page " + page_.name);
      }
    std::map<PageControl::Kind, int> next;
    for (PageControl& c : page_.controls) {
      if (!c.name.empty()) continue;
      const char* stem = c.kind == PageControl::Kind::Button   ? "Command"
                         : c.kind == PageControl::Kind::Option ? "Option"
                         : c.kind == PageControl::Kind::Combo  ? "Combo"
                                                               : "Label";
      // Counts per kind in the order of the controls and skips names already in use: if "Command1"
      // is written in the text, the first unnamed button becomes "Command2".
      do {
        c.name = stem + std::to_string(++next[c.kind]);
      } while (used.count(runtime::LCase(c.name)));
      used.insert(runtime::LCase(c.name));
    }
    int picture = 0;
    for (PageFigure& f : page_.figures)
      if (f.name.empty()) f.name = "Picture" + std::to_string(++picture);
  }

  // The reader that `walkStatements` advances, not a copy; a copy would keep reporting the line of
  // the "page" statement.
  Reader& r_;
  PageDescription page_;
  ui::Font labelFont_;
  ui::Color labelColour_ = ui::vbButtonText;
  // The flow: the column's left edge, the next free height, the column's width and the space
  // between blocks, then the top of the current band and the lowest edge reached. The starting
  // values lay out a page that gives no "column" statement.
  double x_ = 120, y_ = 120, w_ = 11760, gap_ = 60, bandTop_ = 120, bottom_ = 0;
  double sizeW_ = 0, sizeH_ = 0;
  // Index of the open figure, or -1 when statements go to the page. It is an index and not a
  // pointer because the figures' vector may move its elements as it grows.
  int figure_ = -1;
  ui::Color pen_ = ui::vbBlack;
  int penWidth_ = 1;
  ui::Font textFont_;
  TableState table_;
  double tableRowH_ = 0;
  bool inTable_ = false;
};

}  // namespace

namespace {

// Walks a description text a statement at a time, keeping the reader's file and line: `onFile`
// at each "#file" line (the stored text joins the files), then `onStatement(keyword, rest, at)`
// for each statement, `at` being where its line starts in the text.
template <class OnFile, class OnStatement>
void walkStatements(std::string_view text, Reader& r, OnFile onFile, OnStatement onStatement) {
  size_t start = 0;
  while (start <= text.size()) {
    const size_t at = start;
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    // After the last line `start` is set past the end, which stops the loop. A text ending in a
    // line break gives one more, empty line, which is skipped.
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++r.line;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) continue;
    line.remove_prefix(first);
    if (line.rfind("#file ", 0) == 0) {
      onFile(at);
      r.file = std::string(line.substr(6));
      r.line = 0;
      continue;
    }
    // Tested after "#file", which begins with the same sign; any other line starting with it is a
    // comment.
    if (line[0] == '#') continue;
    size_t sp = line.find_first_of(" \t");
    onStatement(line.substr(0, sp),
                sp == std::string_view::npos ? std::string_view{} : line.substr(sp), at);
  }
}

std::string pageName(const Reader& r, const std::vector<Token>& t) {
  if (t.size() != 1 || t[0].quoted) r.fail("page wants its form name");
  return t[0].text;
}

// Compares names without regard to case, as `findStoredPage` does, so a lookup can match one page
// at most. The message gives the place of the second description.
void refuseTwice(const std::vector<std::pair<std::string, std::string>>& namesAndPlaces) {
  std::set<std::string> names;
  for (const auto& [name, place] : namesAndPlaces)
    if (!names.insert(runtime::LCase(name)).second)
      throw PageSyntaxError(place + ": page " + name + " is described twice");
}

// The reader is taken by value, so the caller's stays as it was, yet the walk and the page builder
// share this one copy for their positions.
std::vector<PageDescription> readPagesFrom(std::string_view text, Reader r) {
  std::vector<PageDescription> pages;
  std::optional<PageBuilder> page;
  walkStatements(
      text, r,
      [&](size_t) {
        // A page ends with its file. Statements at the top of the next file, before its first
        // "page", are thus refused and not added to the previous page.
        if (page) pages.push_back(page->finish()), page.reset();
      },
      [&](std::string_view word, std::string_view line, size_t) {
        std::string keyword(word);
        std::vector<Token> rest = line.empty() ? std::vector<Token>{} : r.tokens(line);
        if (keyword == "page") {
          // The finished page must be stored before `emplace`, which destroys the old builder in
          // making the new one.
          if (page) pages.push_back(page->finish());
          page.emplace(r, pageName(r, rest));
          return;
        }
        if (!page) r.fail("\"" + keyword + "\" before the first page");
        page->statement(keyword, rest);
      });
  if (page) pages.push_back(page->finish());
  std::vector<std::pair<std::string, std::string>> places;
  for (const PageDescription& p : pages)
    places.emplace_back(p.name, p.file + ":" + std::to_string(p.line));
  refuseTwice(places);
  return pages;
}

std::string_view storedText() {
  return std::string_view(reinterpret_cast<const char*>(kPageTexts), kPageTextsSize);
}

// Where each stored page is described, found without laying any out: the suite registers every
// page at its start, and lays one out only when it is opened.
struct StoredPage {
  std::string name, file;
  int line = 0;  // of its "page" statement
  // Offsets into the stored text, from the start of the "page" line up to the next page or file.
  // An `end` of 0 means that the page is still open while the index is being built.
  size_t begin = 0, end = 0;
};

// Built once, at the first call. Only "page" lines are read, so a mistake inside a page does not
// show here but when that page is laid out. If the walk throws, the static stays unset and the
// next call tries again.
const std::vector<StoredPage>& storedPageIndex() {
  static const std::vector<StoredPage> index = [] {
    std::vector<StoredPage> pages;
    Reader r{"pages", 0};
    auto close = [&](size_t at) {
      // Sets the end only if it is still open. After a "#file" line has closed a page, the next
      // "page" statement comes here too and must not stretch that page over the file line.
      if (!pages.empty() && pages.back().end == 0) pages.back().end = at;
    };
    walkStatements(storedText(), r, close,
                   [&](std::string_view keyword, std::string_view rest, size_t at) {
                     if (keyword != "page") return;
                     close(at);
                     pages.push_back({pageName(r, r.tokens(rest)), r.file, r.line, at, 0});
                   });
    close(storedText().size());
    std::vector<std::pair<std::string, std::string>> places;
    for (const StoredPage& p : pages)
      places.emplace_back(p.name, p.file + ":" + std::to_string(p.line));
    refuseTwice(places);
    return pages;
  }();
  return index;
}

}  // namespace

std::vector<PageDescription> readPages(std::string_view text, const std::string& file) {
  return readPagesFrom(text, Reader{file, 0});
}

// Lays out every stored page at the first call and keeps them for the rest of the run. One faulty
// page makes the whole call throw, unlike `findStoredPage`, which reads just the page it is asked
// for.
const std::vector<PageDescription>& storedPages() {
  static const std::vector<PageDescription> pages = readPages(storedText(), "pages");
  return pages;
}

std::vector<std::string> storedPageNames() {
  std::vector<std::string> names;
  for (const StoredPage& p : storedPageIndex()) names.push_back(p.name);
  return names;
}

// Returns null for an unknown name. A page is laid out the first time it is asked for and then
// kept, so the pointer stays valid until the program ends and later calls return the same object.
// A page that fails to read throws and is not kept.
const PageDescription* findStoredPage(const std::string& name) {
  static std::map<std::string, std::unique_ptr<PageDescription>> laidOut;
  std::string key = runtime::LCase(name);
  auto found = laidOut.find(key);
  if (found != laidOut.end()) return found->second.get();
  for (const StoredPage& p : storedPageIndex()) {
    if (runtime::LCase(p.name) != key) continue;
    std::vector<PageDescription> one =
        readPagesFrom(storedText().substr(p.begin, p.end - p.begin), Reader{p.file, p.line - 1});
    return laidOut.emplace(key, std::make_unique<PageDescription>(std::move(one.front())))
        .first->second.get();
  }
  return nullptr;
}

}  // namespace kvt::pages
