#include "driver.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "host/attributes.h"
#include "host/path.h"
#include "host/process.h"
#include "runtime/error.h"
#include "runtime/text.h"
#include "transcript.h"
#include "ui/application.h"
#include "ui/common_controls.h"
#include "ui/controls.h"
#include "ui/printer.h"
#include "ui/richtext.h"

namespace kvt::drive {

namespace {

// No script keeps the suite asking this often within one line unless the suite loops.
constexpr int kMaxDialogsPerLine = 1000;
constexpr int kMaxModalsAfterEnd = 100;
constexpr auto kEngineWait = std::chrono::seconds(60);

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// The first word of `s`, and the rest after the one blank that ends it (a TEXT keeps its own
// blanks).
std::pair<std::string, std::string> firstWord(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  size_t e = s.find_first_of(" \t", b);
  if (e == std::string::npos) return {s.substr(b), {}};
  return {s.substr(b, e - b), s.substr(e + 1)};
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream is(s);
  std::vector<std::string> r;
  for (std::string w; is >> w;) r.push_back(w);
  return r;
}

std::string lower(std::string s) {
  return runtime::LCase(s);
}

std::optional<double> parseNumber(const std::string& s) {
  if (s.empty()) return std::nullopt;
  try {
    size_t used = 0;
    double v = std::stod(s, &used);
    if (used != s.size()) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<int> parseInt(const std::string& s) {
  auto v = parseNumber(s);
  if (!v || *v != static_cast<int>(*v)) return std::nullopt;
  return static_cast<int>(*v);
}

// The buttons of a message box, by their answer words, and the one Enter takes.
struct Buttons {
  std::vector<int> ids;
  int defaultId = ui::vbOK;
};
Buttons buttonsOf(int style) {
  static const std::vector<std::vector<int>> sets = {{ui::vbOK},
                                                     {ui::vbOK, ui::vbCancel},
                                                     {ui::vbAbort, ui::vbRetry, ui::vbIgnore},
                                                     {ui::vbYes, ui::vbNo, ui::vbCancel},
                                                     {ui::vbYes, ui::vbNo},
                                                     {ui::vbRetry, ui::vbCancel}};
  int set = style & 7;
  Buttons b;
  b.ids = set <= 5 ? sets[static_cast<size_t>(set)] : sets[0];
  size_t which = static_cast<size_t>((style >> 8) & 3);
  b.defaultId = b.ids[std::min(which, b.ids.size() - 1)];
  return b;
}

const std::map<std::string, int>& buttonWords() {
  static const std::map<std::string, int> m = {{"ok", ui::vbOK},         {"cancel", ui::vbCancel},
                                               {"abort", ui::vbAbort},   {"retry", ui::vbRetry},
                                               {"ignore", ui::vbIgnore}, {"yes", ui::vbYes},
                                               {"no", ui::vbNo}};
  return m;
}

std::string buttonWord(int id) {
  for (const auto& [w, v] : buttonWords())
    if (v == id) return w;
  return std::to_string(id);
}

// A key by its name: Enter, Tab, Esc, Backspace, Delete, F1..F12, the arrows and the keys
// beside them, with Shift+, Ctrl+ and Alt+ before it; or one character.
struct Key {
  int code = 0;
  int shift = 0;
  char ch = 0;  // a character key typed as such
};
std::optional<Key> keyNamed(std::string name) {
  Key k;
  for (;;) {
    std::string l = lower(name);
    if (name.size() > 1 && l.rfind("shift+", 0) == 0) {
      k.shift |= ui::vbShiftMask;
      name = name.substr(6);
    } else if (name.size() > 1 && l.rfind("ctrl+", 0) == 0) {
      k.shift |= ui::vbCtrlMask;
      name = name.substr(5);
    } else if (name.size() > 1 && l.rfind("alt+", 0) == 0) {
      k.shift |= ui::vbAltMask;
      name = name.substr(4);
    } else {
      break;
    }
  }
  if (name.size() == 1) {
    auto c = static_cast<unsigned char>(name[0]);
    if (k.shift == 0) {
      k.ch = name[0];
      return k;
    }
    if (!std::isalnum(c)) return std::nullopt;
    k.code = std::toupper(c);
    return k;
  }
  static const std::map<std::string, int> named = {
      {"enter", ui::vbKeyReturn},  {"return", ui::vbKeyReturn},     {"tab", ui::vbKeyTab},
      {"esc", ui::vbKeyEscape},    {"escape", ui::vbKeyEscape},     {"backspace", ui::vbKeyBack},
      {"delete", ui::vbKeyDelete}, {"del", ui::vbKeyDelete},        {"insert", ui::vbKeyInsert},
      {"left", ui::vbKeyLeft},     {"right", ui::vbKeyRight},       {"up", ui::vbKeyUp},
      {"down", ui::vbKeyDown},     {"home", ui::vbKeyHome},         {"end", ui::vbKeyEnd},
      {"pageup", ui::vbKeyPageUp}, {"pagedown", ui::vbKeyPageDown}, {"space", ui::vbKeySpace}};
  std::string l = lower(name);
  if (auto it = named.find(l); it != named.end()) {
    k.code = it->second;
    return k;
  }
  if (l.size() >= 2 && l[0] == 'f') {
    auto n = parseInt(l.substr(1));
    if (n && *n >= 1 && *n <= 12) {
      k.code = ui::vbKeyF(*n);
      return k;
    }
  }
  return std::nullopt;
}

// "Run-time error '5':\n\nInvalid procedure call" -> "error 5: Invalid procedure call"
std::string errorLine(const std::string& message) {
  std::string head = "Run-time error";
  std::string rest = message;
  std::string num;
  if (rest.rfind(head, 0) == 0) {
    rest = rest.substr(head.size());
    if (rest.size() > 2 && rest[0] == ' ' && rest[1] == '\'') {
      size_t close = rest.find('\'', 2);
      if (close != std::string::npos) {
        num = rest.substr(2, close - 2);
        rest = rest.substr(close + 1);
      }
    }
    if (!rest.empty() && rest[0] == ':') rest = rest.substr(1);
  }
  std::string desc;
  for (char c : trim(rest)) desc += (c == '\r' || c == '\n') ? ' ' : c;
  size_t b = desc.find_first_not_of(' ');
  desc = b == std::string::npos ? std::string() : desc.substr(b);
  return "error" + (num.empty() ? std::string() : " " + num) + ": " + desc;
}

// A control as the script names it: form.control.
std::string nameOf(const ui::Control& c) {
  return c.form().name() + "." + c.fullName();
}

std::string dialogTitle(const std::string& t) {
  return t.empty() ? std::string() : " " + drive::quoted(t);
}

}  // namespace

// ---- the script ---------------------------------------------------------------------------

struct Driver::Ref {
  ui::Form* form = nullptr;
  ui::Control* control = nullptr;
};

Driver::Driver(std::ostream& out) : out_(out) {
  ui::app().setJournalListener([this](const std::string& e) { journal(e); });
}

Driver::~Driver() {
  ui::app().setJournalListener(nullptr);
}

void Driver::line(const std::string& text) {
  out_ << text << '\n';
}

void Driver::fail(const std::string& what) const {
  throw ScriptError(lineNo_, what);
}

int Driver::run(std::istream& script) {
  script_ = &script;
  lineNo_ = 0;
  ended_ = false;
  modalsAfterEnd_ = 0;
  int status = 0;
  try {
    runLines(nullptr);
    ended_ = true;
    for (auto* q : {&msgBoxes_, &inputBoxes_, &fileDialogs_, &colourDialogs_, &printDialogs_})
      if (!q->empty())
        throw ScriptError(q->front().line,
                          "no dialog took the answer \"" + q->front().words + "\"");
  } catch (const ScriptError& e) {
    out_ << "script error at line " << e.line << ": " << e.what() << '\n';
    status = 2;
  } catch (const ui::headless::Failure& e) {
    out_ << "script error at line " << lineNo_ << ": " << e.what() << '\n';
    status = 2;
  }
  out_.flush();
  // Engines still running finish before their drive may go.
  host::waitForStartedPrograms(kEngineWait);
  return status;
}

bool Driver::nextLine(std::string& text) {
  if (ended_ || !script_ || !std::getline(*script_, text)) {
    ended_ = true;
    return false;
  }
  ++lineNo_;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  if (lineNo_ == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // an editor's BOM
  return true;
}

void Driver::runLines(ui::Form* modal) {
  std::string text;
  while (!(modal && !(modal->loaded() && modal->visible())) && nextLine(text)) {
    dialogsThisLine_ = 0;
    try {
      execute(text);
    } catch (const ScriptError&) {
      throw;
    } catch (const ui::headless::Failure& e) {
      fail(e.what());
    } catch (const runtime::Error& e) {
      // Raised outside any handler (by the action itself, or by a form made on first use):
      // the suite shows it and goes on.
      line("error " + std::to_string(e.number()) + ": " + e.description());
    } catch (const std::exception& e) {
      line(std::string("error: ") + e.what());
    }
    out_.flush();
  }
}

void Driver::execute(const std::string& text) {
  std::string t = trim(text);
  if (t.empty() || t[0] == '#') return;
  auto [action, args] = firstWord(t);
  std::string a = lower(action);
  if (a == "show") return show(args);
  if (a == "type") return typeText(args, true);
  if (a == "set") return typeText(args, false);
  if (a == "key") return key(args);
  if (a == "click") return click(args, false);
  if (a == "dblclick") return click(args, true);
  if (a == "choose") return choose(args);
  if (a == "mouse") return mouse(args);
  if (a == "answer") return answer(args);
  if (a == "wait") return wait(args);
  if (a == "print") return print(args);
  if (a == "draw") return draw(args);
  if (a == "file") return file(args);
  if (a == "readonly") return readOnly(args);
  if (a == "close") return close(args);
  fail("unknown action \"" + action + "\"");
}

// ---- names ----------------------------------------------------------------------------------

Driver::Ref Driver::resolve(const std::string& ref) {
  if (ref.empty()) fail("a form or control is missing");
  size_t dot = ref.find('.');
  std::string formName = ref.substr(0, dot);
  if (!ui::forms().isBuilt(formName)) fail("unknown form \"" + formName + "\"");
  Ref r;
  r.form = ui::forms().find(formName);
  if (dot == std::string::npos) return r;
  std::string name = ref.substr(dot + 1);
  r.control = r.form->controlNamed(name);
  if (!r.control) {
    std::string l = lower(name);
    for (ui::Control* c : r.form->controls())
      if (lower(c->fullName()) == l) r.control = c;
  }
  if (!r.control) fail("form " + formName + " has no control \"" + name + "\"");
  return r;
}

ui::Form& Driver::shownForm(const std::string& ref) {
  Ref r = resolve(ref);
  if (r.control) fail("\"" + ref + "\" is a control, not a form");
  if (!r.form->loaded() || !r.form->visible()) fail("form " + r.form->name() + " is not shown");
  return *r.form;
}

ui::Control& Driver::shownControl(const std::string& ref) {
  Ref r = resolve(ref);
  if (!r.control) fail("\"" + ref + "\" names a form where a control is wanted");
  if (!r.form->loaded() || !r.form->visible()) fail("form " + r.form->name() + " is not shown");
  return *r.control;
}

// ---- actions --------------------------------------------------------------------------------

void Driver::show(const std::string& args) {
  auto w = words(args);
  if (w.size() != 1) fail("show needs one form");
  Ref r = resolve(w[0]);
  if (r.control) fail("\"" + w[0] + "\" is a control, not a form");
  ui::forms().show(r.form->name(), ui::vbModeless);
}

void Driver::typeText(const std::string& args, bool enter) {
  auto [ref, text] = firstWord(args);
  ui::Control& c = shownControl(ref);
  if (!c.effectivelyEnabled() || !c.effectivelyVisible())
    fail("cannot type into " + nameOf(c) + ": it is disabled or hidden");
  // As a person tabs into a box: the focus comes, and what the box holds is selected, so
  // that the typing replaces it.
  if (c.canHaveFocus()) c.form().setActiveControl(&c);
  int held = static_cast<int>(c.state().text.size());
  if (c.kind() == ui::ControlKind::TextBox) {
    static_cast<ui::TextBox&>(c).userSelect(0, held);
  } else if (c.kind() == ui::ControlKind::RichTextBox) {
    static_cast<ui::RichTextBox&>(c).userSelect(0, held);
  } else if (c.kind() == ui::ControlKind::ComboBox) {
    auto& box = static_cast<ui::ComboBox&>(c);
    box.setSelStart(0);
    box.setSelLength(held);
  }
  if (text.empty() && held > 0)
    pressKey(c, ui::vbKeyDelete);
  else
    type(c, text);
  if (enter) pressKey(c, ui::vbKeyReturn);
}

void Driver::key(const std::string& args) {
  auto w = words(args);
  if (w.size() != 2) fail("key needs a control and a key");
  auto k = keyNamed(w[1]);
  if (!k) fail("unknown key \"" + w[1] + "\"");
  Ref r = resolve(w[0]);
  if (!r.control) {
    ui::Form& f = shownForm(w[0]);
    if (k->ch)
      f.userKey(std::toupper(static_cast<unsigned char>(k->ch)), 0, k->ch);
    else
      pressKey(f, k->code, k->shift);
    return;
  }
  ui::Control& c = shownControl(w[0]);
  if (!c.effectivelyEnabled() || !c.effectivelyVisible())
    fail("cannot press a key in " + nameOf(c) + ": it is disabled or hidden");
  if (k->ch)
    type(c, std::string(1, k->ch));
  else
    pressKey(c, k->code, k->shift);
}

void Driver::click(const std::string& args, bool twice) {
  auto w = words(args);
  if (w.empty() || w.size() > 2) fail("click needs one control");
  Ref r = resolve(w[0]);
  if (!r.control) {
    if (w.size() != 1) fail("click needs one control");
    ui::Form& f = shownForm(w[0]);
    double x = f.clientWidth() / 2, y = f.clientHeight() / 2;
    f.userMouseDown(ui::vbLeftButton, 0, x, y);
    f.userMouseUp(ui::vbLeftButton, 0, x, y);
    if (twice) {
      f.userDblClick();
      f.userMouseUp(ui::vbLeftButton, 0, x, y);
    }
    return;
  }
  ui::Control& c = shownControl(w[0]);
  // A person cannot click what is not there: a script that does would pass testing nothing.
  if (!c.effectivelyVisible()) fail("cannot click " + nameOf(c) + ": it is hidden");
  if (w.size() == 2) {
    // A button of a tool bar, by its key.
    if (c.kind() != ui::ControlKind::Toolbar || twice)
      fail("click takes a button key only on a tool bar");
    auto& bar = static_cast<ui::Toolbar&>(c);
    if (!bar.button(w[1])) fail(nameOf(c) + " has no button \"" + w[1] + "\"");
    bar.userButtonClick(w[1]);
    return;
  }
  if (twice)
    dblClick(c);
  else
    Backend::click(c);
}

void Driver::choose(const std::string& args) {
  auto w = words(args);
  if (w.size() != 2) fail("choose needs a control and an item number");
  auto n = parseInt(w[1]);
  if (!n) fail("\"" + w[1] + "\" is no item number");
  ui::Control& c = shownControl(w[0]);
  switch (c.kind()) {
    case ui::ControlKind::ComboBox:
    case ui::ControlKind::ListBox:
      if (*n < -1 || *n >= static_cast<ui::ListControl&>(c).ListCount())
        fail(nameOf(c) + " has no item " + w[1]);
      break;
    case ui::ControlKind::TabStrip:
      if (*n < 1 || *n > static_cast<int>(static_cast<ui::TabStrip&>(c).tabs().size()))
        fail(nameOf(c) + " has no tab " + w[1]);
      break;
    case ui::ControlKind::HScrollBar:
    case ui::ControlKind::VScrollBar:
    case ui::ControlKind::Slider: {
      auto& bar = static_cast<ui::ScrollBar&>(c);
      if (*n < std::min(bar.min(), bar.max()) || *n > std::max(bar.min(), bar.max()))
        fail(nameOf(c) + " has no value " + w[1]);
      scroll(c, *n);
      return;
    }
    default:
      fail(nameOf(c) + " is no combo box, list box, tab strip, scroll bar or slider");
  }
  select(c, *n);
}

void Driver::mouse(const std::string& args) {
  auto w = words(args);
  if (w.size() != 6) fail("mouse needs a control, down|move|up, button, shift, x and y");
  std::string what = lower(w[1]);
  if (what != "down" && what != "move" && what != "up")
    fail("mouse takes down, move or up, not \"" + w[1] + "\"");
  auto button = parseInt(w[2]), shift = parseInt(w[3]);
  auto x = parseNumber(w[4]), y = parseNumber(w[5]);
  if (!button || !shift || !x || !y)
    fail("mouse needs whole numbers for button and shift, and x and y");
  Ref r = resolve(w[0]);
  if (!r.control) {
    ui::Form& f = shownForm(w[0]);
    if (what == "down") f.userMouseDown(*button, *shift, *x, *y);
    if (what == "move") f.userMouseMove(*button, *shift, *x, *y);
    if (what == "up") f.userMouseUp(*button, *shift, *x, *y);
    return;
  }
  ui::Control& c = shownControl(w[0]);
  double cx = *x, cy = *y;
  if (c.kind() == ui::ControlKind::PictureBox) {
    // Twips on the screen; a picture box reports them in its own scale.
    auto& pb = static_cast<ui::PictureBox&>(c);
    cx = pb.fromTwipsX(cx);
    cy = pb.fromTwipsY(cy);
  }
  if (what == "down") mouseDown(c, *button, *shift, cx, cy);
  if (what == "move") mouseMove(c, *button, *shift, cx, cy);
  if (what == "up") mouseUp(c, *button, *shift, cx, cy);
}

void Driver::answer(const std::string& args) {
  auto [kind, rest] = firstWord(args);
  std::string k = lower(kind);
  Answer a;
  a.line = lineNo_;
  a.words = trim(args);
  std::string value = trim(rest);
  if (auto it = buttonWords().find(k); it != buttonWords().end()) {
    if (!value.empty()) fail("answer " + k + " takes nothing after it");
    a.button = it->second;
    msgBoxes_.push_back(a);
  } else if (k == "input") {
    if (rest.empty()) fail("answer input needs a text or cancel");
    if (value != "cancel") a.text = rest;
    inputBoxes_.push_back(a);
  } else if (k == "file") {
    if (value.empty()) fail("answer file needs a path or cancel");
    if (value != "cancel") {
      a.text = value;
      a.ok = true;
    }
    fileDialogs_.push_back(a);
  } else if (k == "colour" || k == "color") {
    auto w = words(value);
    if (w.size() == 1 && w[0] == "cancel") {
      colourDialogs_.push_back(a);
      return;
    }
    std::optional<int> rgb[3];
    for (size_t i = 0; i < 3 && i < w.size(); ++i) rgb[i] = parseInt(w[i]);
    if (w.size() != 3 || !rgb[0] || !rgb[1] || !rgb[2] || *rgb[0] < 0 || *rgb[0] > 255 ||
        *rgb[1] < 0 || *rgb[1] > 255 || *rgb[2] < 0 || *rgb[2] > 255)
      fail("answer colour needs three numbers 0 to 255, or cancel");
    a.colour = ui::RGB(*rgb[0], *rgb[1], *rgb[2]);
    a.ok = true;
    colourDialogs_.push_back(a);
  } else if (k == "print") {
    if (value != "ok" && value != "cancel") fail("answer print takes ok or cancel");
    a.ok = value == "ok";
    printDialogs_.push_back(a);
  } else {
    fail("unknown answer \"" + kind + "\"");
  }
}

void Driver::wait(const std::string& args) {
  auto w = words(args);
  if (w.size() != 1) fail("wait needs milliseconds or \"engines\"");
  if (lower(w[0]) == "engines") {
    bool ended = host::waitForStartedPrograms(kEngineWait);
    auto started = host::startedPrograms();
    for (size_t i = enginesWaited_; i < started.size(); ++i) {
      const auto& p = started[i];
      if (!p.exitStatus)
        line("engine " + p.path + " -> still running after 60 s");
      else if (*p.exitStatus < 0)
        line("engine " + p.path + " -> ended");
      else
        line("engine " + p.path + " -> exit " + std::to_string(*p.exitStatus));
    }
    if (ended) enginesWaited_ = started.size();
    // What the suite does when an engine ends (a failure's message) happens now.
    host::reapFinishedPrograms();
    return;
  }
  auto ms = parseNumber(w[0]);
  if (!ms || *ms < 0) fail("wait needs milliseconds or \"engines\", not \"" + w[0] + "\"");
  advance(*ms);
}

void Driver::print(const std::string& args) {
  std::string ref = trim(args);
  if (ref.find_first_of(" \t") != std::string::npos) fail("print needs one property");
  // The property follows the last point outside brackets.
  size_t dot = std::string::npos;
  int depth = 0;
  for (size_t i = 0; i < ref.size(); ++i) {
    if (ref[i] == '(') ++depth;
    if (ref[i] == ')') --depth;
    if (ref[i] == '.' && depth == 0) dot = i;
  }
  if (dot == std::string::npos) fail("print needs FORM.Property or FORM.CONTROL.Property");
  std::string object = ref.substr(0, dot), property = ref.substr(dot + 1);
  std::optional<int> index;
  if (size_t open = property.find('('); open != std::string::npos) {
    if (property.back() != ')') fail("unknown property \"" + property + "\"");
    index = parseInt(property.substr(open + 1, property.size() - open - 2));
    if (!index) fail("\"" + property + "\" needs a whole number in brackets");
    property = property.substr(0, open);
  }
  std::optional<Value> v;
  if (lower(object) == "screen") {
    std::string p = lower(property);
    if (p == "mousepointer" && !index) v = Value{number(ui::app().mousePointer()), false};
    if (p == "activeform" && !index) {
      ui::Form* f = ui::app().activeForm();
      v = Value{f ? f->name() : "Nothing", false};
    }
  } else {
    Ref r = resolve(object);
    if (r.control)
      v = controlProperty(*r.control, property, index);
    else if (!index)
      v = formProperty(*r.form, property);
  }
  if (!v) fail("\"" + object + "\" has no property \"" + ref.substr(dot + 1) + "\"");
  out_ << assignment(ref, *v);
}

void Driver::draw(const std::string& args) {
  auto w = words(args);
  if (w.size() != 1) fail("draw needs one form or picture box");
  if (lower(w[0]) == "printer") {
    const auto& jobs = printJobs();
    if (jobs.empty()) {
      line("--- no print job");
      return;
    }
    const ui::PrintJob& job = jobs.back();
    line("--- draw Printer (" + std::to_string(job.pages.size()) + " pages)");
    for (size_t p = 0; p < job.pages.size(); ++p) {
      line("--- page " + std::to_string(p + 1) + " (" + std::to_string(job.pages[p].size()) +
           " items)");
      for (const ui::DrawOp& op : job.pages[p]) line(drawItem(op));
    }
    line("--- end of drawing");
    return;
  }
  Ref r = resolve(w[0]);
  const ui::Surface* s = r.form;
  if (r.control) {
    if (r.control->kind() != ui::ControlKind::PictureBox)
      fail(nameOf(*r.control) + " is no picture box");
    s = static_cast<ui::PictureBox*>(r.control);
  }
  const auto& ops = s->displayList();
  line("--- draw " + w[0] + " (" + std::to_string(ops.size()) + " items)");
  for (const ui::DrawOp& op : ops) line(drawItem(op, *s));
  line("--- end of drawing");
}

void Driver::file(const std::string& args) {
  std::string path = trim(args);
  if (path.empty()) fail("file needs a path");
  std::optional<std::filesystem::path> real;
  try {
    real = host::realPath(path);
  } catch (const std::exception&) {
    real.reset();  // outside the drive
  }
  std::error_code ec;
  if (!real || !std::filesystem::is_regular_file(*real, ec)) {
    line("--- no file " + path);
    return;
  }
  std::ifstream in(*real, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  line("--- file " + path + " (" + std::to_string(bytes.size()) + " bytes)");
  out_ << bytes;
  if (!bytes.empty() && bytes.back() != '\n') out_ << '\n';
  line("--- end of file");
}

void Driver::readOnly(const std::string& args) {
  std::string path = trim(args);
  if (path.empty()) fail("readonly needs a path");
  host::SetAttr(path, host::GetAttr(path) | host::vbReadOnly);
}

void Driver::close(const std::string& args) {
  auto w = words(args);
  if (w.size() != 1) fail("close needs one form");
  ui::Form& f = shownForm(w[0]);
  closeBox(f);
}

// ---- what the suite does --------------------------------------------------------------------

void Driver::journal(const std::string& entry) {
  static const std::string untrapped = "untrapped: ";
  if (entry.rfind(untrapped, 0) == 0) {
    std::string message = entry.substr(untrapped.size());
    line(errorLine(message));
    untrapped_ = message;  // its message box follows: printed already
    return;
  }
  line(entry);
}

void Driver::dialogShown() {
  if (++dialogsThisLine_ > kMaxDialogsPerLine)
    throw ScriptError(lineNo_, "the suite keeps showing dialogs");
}

Driver::Answer Driver::take(std::deque<Answer>& queue) {
  if (queue.empty()) return Answer{};
  Answer a = queue.front();
  queue.pop_front();
  return a;
}

int Driver::msgBox(const ui::MsgBoxRequest& r) {
  dialogShown();
  if (untrapped_ && *untrapped_ == r.prompt) {
    untrapped_.reset();
    return ui::vbOK;
  }
  Buttons b = buttonsOf(r.buttons);
  std::string shown = "msgbox " + drive::quoted(r.prompt) + " [";
  for (size_t i = 0; i < b.ids.size(); ++i) shown += (i ? " " : "") + buttonWord(b.ids[i]);
  shown += "]";
  // The notice of a form not built yet takes no queued answer, so that a script reads the same
  // once the form lands.
  Answer a = ui::FormRegistry::isNotBuiltText(r.prompt) ? Answer{} : take(msgBoxes_);
  int result = b.defaultId;
  if (a.button) {
    if (std::find(b.ids.begin(), b.ids.end(), a.button) == b.ids.end())
      throw ScriptError(a.line, "the answer \"" + a.words + "\" does not fit " + shown);
    result = a.button;
  }
  line(shown + " -> " + buttonWord(result));
  return result;
}

std::optional<std::string> Driver::inputBox(const ui::InputBoxRequest& r) {
  dialogShown();
  Answer a = take(inputBoxes_);
  line("inputbox " + drive::quoted(r.prompt) + " -> " +
       (a.text ? drive::quoted(*a.text) : "cancel"));
  return a.text;
}

std::optional<ui::FileDialogResult> Driver::fileDialog(const ui::FileDialogRequest& r) {
  dialogShown();
  Answer a = take(fileDialogs_);
  std::string kind = r.kind == ui::FileDialogKind::Open ? "opendialog" : "savedialog";
  line(kind + dialogTitle(r.title) + " -> " + (a.ok ? *a.text : "cancel"));
  if (!a.ok) return std::nullopt;
  ui::FileDialogResult res;
  res.paths = {*a.text};
  res.filterIndex = r.filterIndex;
  return res;
}

std::optional<ui::Color> Driver::colorDialog(const ui::ColorDialogRequest&) {
  dialogShown();
  Answer a = take(colourDialogs_);
  line("colourdialog -> " + (a.ok ? colour(*a.colour) : "cancel"));
  if (!a.ok) return std::nullopt;
  return a.colour;
}

std::optional<ui::FontDialogResult> Driver::fontDialog(const ui::FontDialogRequest&) {
  dialogShown();
  line("fontdialog -> cancel");
  return std::nullopt;
}

std::optional<ui::PrintDialogResult> Driver::printDialog(const ui::PrintDialogRequest& r) {
  dialogShown();
  Answer a = take(printDialogs_);
  line(std::string("printdialog -> ") + (a.ok ? "ok" : "cancel"));
  if (!a.ok) return std::nullopt;
  ui::PrintDialogResult res;
  res.fromPage = r.fromPage;
  res.toPage = r.toPage;
  res.copies = r.copies;
  res.printerName = ui::app().printer().DeviceName;
  return res;
}

bool Driver::pageSetupDialog() {
  dialogShown();
  line("pagesetup -> ok");
  return true;
}

void Driver::printJob(const ui::PrintJob& job) {
  Backend::printJob(job);
  line("printjob " + drive::quoted(job.documentName) + " " + std::to_string(job.pages.size()) +
       " pages");
}

void Driver::runModal(ui::Form& f) {
  if (ended_ && ++modalsAfterEnd_ > kMaxModalsAfterEnd)
    throw ScriptError(lineNo_, "the script has ended but the suite keeps showing " + f.name());
  onModal(f.name(), [this](ui::Form& m) { runLines(&m); });
  Backend::runModal(f);
}

}  // namespace kvt::drive
