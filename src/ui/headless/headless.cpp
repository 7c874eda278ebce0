#include "ui/headless/headless.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/text.h"
#include "ui/application.h"
#include "ui/common_controls.h"
#include "ui/controls.h"

namespace ui::headless {

namespace {
const char* kindText(Expectation::Kind k) {
  switch (k) {
    case Expectation::Kind::MsgBox:
      return "MsgBox";
    case Expectation::Kind::InputBox:
      return "InputBox";
    case Expectation::Kind::FileDialog:
      return "FileDialog";
    case Expectation::Kind::ColorDialog:
      return "ColorDialog";
    case Expectation::Kind::FontDialog:
      return "FontDialog";
    case Expectation::Kind::PrintDialog:
      return "PrintDialog";
  }
  return "Dialog";
}

// The key code a character is typed with.
int keyCodeOf(char ch) {
  auto c = static_cast<unsigned char>(ch);
  if (std::isalpha(c)) return std::toupper(c);
  if (std::isdigit(c)) return c;
  switch (ch) {
    case '\r':
      return vbKeyReturn;
    case '\t':
      return vbKeyTab;
    case ' ':
      return vbKeySpace;
    case 8:
      return vbKeyBack;
    case 27:
      return vbKeyEscape;
    case '.':
      return 190;
    case '-':
      return 189;
    case ',':
      return 188;
    default:
      return c;
  }
}

char charOfKey(int keyCode, int shift) {
  // Ctrl with a letter gives its control character, as the keyboard does (Ctrl+V is 22).
  if ((shift & vbCtrlMask) && keyCode >= 'A' && keyCode <= 'Z')
    return static_cast<char>(keyCode - 'A' + 1);
  if (keyCode >= 'A' && keyCode <= 'Z')
    return static_cast<char>((shift & vbShiftMask) ? keyCode : std::tolower(keyCode));
  if (keyCode >= '0' && keyCode <= '9') return static_cast<char>(keyCode);
  switch (keyCode) {
    case vbKeyReturn:
      return '\r';
    case vbKeyEscape:
      return 27;
    case vbKeyBack:
      return 8;
    case vbKeySpace:
      return ' ';
    case vbKeyTab:
      return '\t';
    default:
      return 0;
  }
}
}  // namespace

Backend::Backend() = default;
Backend::~Backend() = default;

void Backend::fail(const std::string& what) {
  throw Failure(what);
}

// ---- clock ------------------------------------------------------------------------------

void Backend::advance(double ms) {
  double target = now_ + ms;
  for (int guard = 0; guard < 10000000; ++guard) {
    double due = app().nextTimerDue();
    if (due < 0 || due > target) break;
    now_ = std::max(now_, due);
    app().runDueTimers();
  }
  // A timer's handler may have moved the clock further itself (a modal form it opened was
  // driven on): the clock never goes back.
  now_ = std::max(now_, target);
}

// ---- script -----------------------------------------------------------------------------

Expectation& Backend::push(Expectation::Kind kind, std::optional<std::string> text) {
  Expectation e;
  e.kind = kind;
  e.text = std::move(text);
  script_.push_back(std::move(e));
  return script_.back();
}

Expectation& Backend::expectMsgBox(std::string text) {
  return push(Expectation::Kind::MsgBox, std::move(text));
}
Expectation& Backend::expectAnyMsgBox() {
  return push(Expectation::Kind::MsgBox, std::nullopt);
}
Expectation& Backend::expectInputBox(std::string prompt) {
  return push(Expectation::Kind::InputBox, std::move(prompt)).cancel();
}
Expectation& Backend::expectFileDialog() {
  return push(Expectation::Kind::FileDialog, std::nullopt);
}
Expectation& Backend::expectColorDialog() {
  return push(Expectation::Kind::ColorDialog, std::nullopt);
}
Expectation& Backend::expectFontDialog() {
  return push(Expectation::Kind::FontDialog, std::nullopt);
}
Expectation& Backend::expectPrintDialog() {
  return push(Expectation::Kind::PrintDialog, std::nullopt);
}

Expectation Backend::take(Expectation::Kind kind, const std::string& text) {
  shown_.push_back(std::string(kindText(kind)) + ": " + text);
  // The notice of a form not built yet is answered by itself unless a test asks for it, so that
  // a test does not change when the form lands.
  if (kind == Expectation::Kind::MsgBox && FormRegistry::isNotBuiltText(text) &&
      !(!script_.empty() && script_.front().kind == kind && script_.front().text == text)) {
    Expectation e;
    e.kind = kind;
    return e;
  }
  if (script_.empty()) {
    if (kind == Expectation::Kind::MsgBox && lenientMsgBoxes_) {
      Expectation e;
      e.kind = kind;
      e.button = 0;  // first button
      return e;
    }
    fail(std::string("unexpected ") + kindText(kind) + ": \"" + text + "\"");
  }
  Expectation e = std::move(script_.front());
  script_.pop_front();
  if (e.kind != kind)
    fail(std::string("expected a ") + kindText(e.kind) + (e.text ? " \"" + *e.text + "\"" : "") +
         " but a " + kindText(kind) + " showed \"" + text + "\"");
  if (e.text && *e.text != text)
    fail(std::string(kindText(kind)) + " showed \"" + text + "\" where \"" + *e.text +
         "\" was expected");
  if (e.whileOpen) e.whileOpen();
  return e;
}

void Backend::verifyAllShown() {
  if (script_.empty()) return;
  const Expectation& e = script_.front();
  std::string what = std::string(kindText(e.kind)) + (e.text ? " \"" + *e.text + "\"" : "");
  script_.clear();
  fail("expected dialog not shown: " + what);
}

std::vector<std::string> Backend::msgBoxTexts() const {
  std::vector<std::string> r;
  for (const auto& s : shown_)
    if (s.rfind("MsgBox: ", 0) == 0) r.push_back(s.substr(8));
  return r;
}

void Backend::onModal(const std::string& formName, std::function<void(Form&)> driver) {
  drivers_[runtime::LCase(formName)] = std::move(driver);
}

// ---- dialogs ----------------------------------------------------------------------------

int Backend::msgBox(const MsgBoxRequest& r) {
  Expectation e = take(Expectation::Kind::MsgBox, r.prompt);
  int style = r.buttons & 7;
  if (e.button == 0) {  // unscripted: the first button
    static constexpr int first[] = {vbOK, vbOK, vbAbort, vbYes, vbYes, vbRetry};
    return style <= 5 ? first[style] : vbOK;
  }
  static const std::vector<std::vector<int>> allowed = {
      {vbOK},        {vbOK, vbCancel},   {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
      {vbYes, vbNo}, {vbRetry, vbCancel}};
  if (e.button == -1) {  // Enter: the default button
    if (style > 5) return vbOK;
    const std::vector<int>& buttons = allowed[static_cast<size_t>(style)];
    const size_t which = static_cast<size_t>((r.buttons >> 8) & 3);
    return buttons[std::min(which, buttons.size() - 1)];
  }
  if (style > 5 || std::find(allowed[static_cast<size_t>(style)].begin(),
                             allowed[static_cast<size_t>(style)].end(),
                             e.button) == allowed[static_cast<size_t>(style)].end())
    fail("MsgBox \"" + r.prompt + "\" has no button " + std::to_string(e.button));
  return e.button;
}

std::optional<std::string> Backend::inputBox(const InputBoxRequest& r) {
  Expectation e = take(Expectation::Kind::InputBox, r.prompt);
  return e.input;
}

std::optional<FileDialogResult> Backend::fileDialog(const FileDialogRequest& r) {
  Expectation e = take(Expectation::Kind::FileDialog, r.title);
  if (e.paths.empty()) return std::nullopt;
  FileDialogResult res;
  res.paths = e.paths;
  res.filterIndex = r.filterIndex;
  res.lostLetters = e.lostLetters;
  return res;
}

std::optional<Color> Backend::colorDialog(const ColorDialogRequest&) {
  return take(Expectation::Kind::ColorDialog, "").color;
}

std::optional<FontDialogResult> Backend::fontDialog(const FontDialogRequest&) {
  return take(Expectation::Kind::FontDialog, "").font;
}

std::optional<PrintDialogResult> Backend::printDialog(const PrintDialogRequest&) {
  return take(Expectation::Kind::PrintDialog, "").print;
}

bool Backend::pageSetupDialog() {
  return true;
}

// ---- windows ----------------------------------------------------------------------------

void Backend::formLoaded(Form&) {}
void Backend::formUnloaded(Form&) {}
void Backend::formShown(Form&) {}
void Backend::formHidden(Form&) {}
void Backend::formChanged(Form&, Prop) {}
void Backend::controlAdded(Control&) {}
void Backend::controlRemoved(Control&) {}
void Backend::controlChanged(Control&, Prop) {}
void Backend::surfaceChanged(Surface& s) {
  ++repaints_[&s];
}
void Backend::focusChanged(Control*) {}

void Backend::runModal(Form& f) {
  modalForms_.push_back(f.name());
  if (++modalDepth_ > 64) fail("modal forms nested too deeply at " + f.name());
  auto it = drivers_.find(runtime::LCase(f.name()));
  try {
    if (it != drivers_.end()) {
      auto driver = it->second;  // a copy: the driver may register others
      driver(f);
    }
    if (f.loaded() && f.visible()) f.userClose();
  } catch (...) {
    --modalDepth_;
    throw;
  }
  --modalDepth_;
  if (f.loaded() && f.visible()) fail("modal form " + f.name() + " would not close");
}

TextSize Backend::measureText(const Font& f, const std::string& text) {
  // A fixed, predictable stand-in for font metrics: an average character of 0.55 em and a
  // line of 1.6 points per point of size, in whole pixels.
  double charPx = std::round(f.size * 96.0 / 72.0 * 0.55 * (f.bold ? 1.1 : 1.0));
  double linePx = std::round(f.size * 1.6);
  size_t lines = 1, longest = 0, cur = 0;
  for (char c : text) {
    if (c == '\n') {
      ++lines;
      longest = std::max(longest, cur);
      cur = 0;
    } else if (c != '\r') {
      ++cur;
    }
  }
  longest = std::max(longest, cur);
  return TextSize{static_cast<double>(longest) * charPx * kTwipsPerPixel,
                  static_cast<double>(lines) * linePx * kTwipsPerPixel};
}

// ---- user actions -----------------------------------------------------------------------

void Backend::click(Control& c) {
  if (c.kind() == ControlKind::Menu) {
    c.userClick();
    return;
  }
  double x = c.width() / 2, y = c.height() / 2;
  c.userMouseDown(vbLeftButton, 0, x, y);
  c.userMouseUp(vbLeftButton, 0, x, y);
}

void Backend::dblClick(Control& c) {
  double x = c.width() / 2, y = c.height() / 2;
  c.userMouseDown(vbLeftButton, 0, x, y);
  c.userMouseUp(vbLeftButton, 0, x, y);
  c.userDblClick();
  c.userMouseUpOnly(vbLeftButton, 0, x, y);
}

void Backend::mouseDown(Control& c, int button, int shift, double x, double y) {
  c.userMouseDown(button, shift, x, y);
}
void Backend::mouseMove(Control& c, int button, int shift, double x, double y) {
  c.userMouseMove(button, shift, x, y);
}
void Backend::mouseUp(Control& c, int button, int shift, double x, double y) {
  c.userMouseUp(button, shift, x, y);
}

void Backend::clickForm(Form& f, double x, double y, int button) {
  f.userMouseDown(button, 0, x, y);
  f.userMouseUp(button, 0, x, y);
}

void Backend::type(Control& c, const std::string& text) {
  if (!c.effectivelyEnabled() || !c.effectivelyVisible())
    fail("cannot type into " + c.fullName() + ": it is disabled or hidden");
  for (char ch : text) {
    int shift = std::isupper(static_cast<unsigned char>(ch)) ? vbShiftMask : 0;
    c.userKey(keyCodeOf(ch), shift, ch);
  }
}

void Backend::pressKey(Control& c, int keyCode, int shift) {
  c.userKey(keyCode, shift, charOfKey(keyCode, shift));
}

void Backend::pressKey(Form& f, int keyCode, int shift) {
  f.userKey(keyCode, shift, charOfKey(keyCode, shift));
}

void Backend::closeBox(Form& f) {
  f.userClose();
}

void Backend::select(Control& c, int index) {
  switch (c.kind()) {
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
      static_cast<ListControl&>(c).userSelect(index);
      break;
    case ControlKind::TabStrip:
      static_cast<TabStrip&>(c).userSelect(index);
      break;
    default:
      fail("cannot select in " + c.fullName());
  }
}

void Backend::scroll(Control& bar, int value) {
  if (bar.kind() != ControlKind::HScrollBar && bar.kind() != ControlKind::VScrollBar &&
      bar.kind() != ControlKind::Slider)
    fail("cannot scroll " + bar.fullName());
  static_cast<ScrollBar&>(bar).userScroll(value, true);
}

}  // namespace ui::headless
