#include "ui/controls.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/error.h"
#include "ui/application.h"
#include "ui/form.h"

namespace ui {

namespace {
[[noreturn]] void invalidValue() {
  runtime::raise(errInvalidPropertyValue, "Invalid property value");
}
void place(ControlState& s, Place p) {
  s.rect = Rect{p.left, p.top, p.width, p.height};
}
}  // namespace

// ---- CommandButton ----------------------------------------------------------------------

CommandButton::CommandButton(Form& f, std::string name, Place p, std::string caption,
                             Control* container)
    : Control(f, ControlKind::CommandButton, std::move(name), container) {
  place(s_, p);
  s_.text = std::move(caption);
}

void CommandButton::setCaption(const std::string& c) {
  ensureFormLoaded();
  s_.text = c;
  notify(Prop::Text);
}

void CommandButton::setDefault(bool b) {
  // One default button per form.
  if (b)
    for (Control* c : form().controls())
      if (c != this && c->kind() == ControlKind::CommandButton)
        static_cast<CommandButton*>(c)->s_.isDefault = false;
  s_.isDefault = b;
  notify(Prop::Style);
}

void CommandButton::setValue(bool v) {
  if (v) Control::userClick();
}

void CommandButton::userClick() {
  Control::userClick();
}

void CommandButton::userMouseUp(int button, int shift, double x, double y) {
  Control::userMouseUp(button, shift, x, y);
}

void CommandButton::applyKeyDown(int keyCode, int) {
  if (keyCode == vbKeySpace || keyCode == vbKeyReturn) userClick();
}

// ---- Label ------------------------------------------------------------------------------

Label::Label(Form& f, std::string name, Place p, std::string caption, Control* container)
    : Control(f, ControlKind::Label, std::move(name), container) {
  place(s_, p);
  s_.text = std::move(caption);
  s_.wordWrap = false;
}

void Label::setCaption(const std::string& c) {
  ensureFormLoaded();
  if (s_.text == c) return;
  s_.text = c;
  notify(Prop::Text);
  fitToText();
  fireChange();
}

void Label::fitToText() {
  if (!s_.autoSize || !app().hasBackend()) return;
  TextSize size = app().backend().measureText(s_.font, s_.text.empty() ? " " : s_.text);
  double w = s_.wordWrap ? s_.rect.width : size.width;
  double h = size.height;
  if (s_.wordWrap && size.width > s_.rect.width && s_.rect.width > 0)
    h *= std::ceil(size.width / s_.rect.width);
  move(left(), top(), w, h);
}
void Label::setWordWrap(bool b) {
  s_.wordWrap = b;
  notify(Prop::Style);
}
void Label::setAutoSize(bool b) {
  s_.autoSize = b;
  notify(Prop::Style);
  fitToText();
}
void Label::setBackStyle(int s) {
  s_.backStyle = s;
  notify(Prop::Colors);
}
void Label::setAlignment(int a) {
  s_.alignment = a;
  notify(Prop::Style);
}
void Label::setBorderStyle(int b) {
  s_.borderStyle = b;
  notify(Prop::Style);
}

// ---- TextBox ----------------------------------------------------------------------------

TextBox::TextBox(Form& f, std::string name, Place p, std::string text, Control* container)
    : Control(f, ControlKind::TextBox, std::move(name), container) {
  place(s_, p);
  s_.text = std::move(text);
  s_.backColor = vbWindowBackground;
  s_.foreColor = vbWindowText;
  s_.borderStyle = 1;
}

void TextBox::setText(const std::string& t) {
  ensureFormLoaded();
  if (s_.text == t) return;
  s_.text = t;
  s_.selStart = 0;
  s_.selLength = 0;
  notify(Prop::Text);
  fireChange();
}

void TextBox::setMultiLine(bool b) {
  s_.multiLine = b;
  notify(Prop::Style);
}
void TextBox::setLocked(bool b) {
  s_.locked = b;
  notify(Prop::Style);
}
void TextBox::setPasswordChar(char c) {
  s_.passwordChar = c;
  notify(Prop::Style);
}
void TextBox::setAlignment(int a) {
  s_.alignment = a;
  notify(Prop::Style);
}
void TextBox::setScrollBars(int v) {
  s_.scrollBars = v;
  notify(Prop::Style);
}
void TextBox::setBorderStyle(int b) {
  s_.borderStyle = b;
  notify(Prop::Style);
}

void TextBox::setSelStart(int v) {
  if (v < 0) invalidValue();
  s_.selStart = std::min(v, static_cast<int>(s_.text.size()));
  s_.selLength = 0;
  notify(Prop::Selection);
}

void TextBox::setSelLength(int v) {
  if (v < 0) invalidValue();
  s_.selLength = std::min(v, static_cast<int>(s_.text.size()) - s_.selStart);
  notify(Prop::Selection);
}

std::string TextBox::selText() const {
  return s_.text.substr(static_cast<size_t>(s_.selStart), static_cast<size_t>(s_.selLength));
}

void TextBox::setSelText(const std::string& t) {
  ensureFormLoaded();
  std::string text = s_.text;
  text.replace(static_cast<size_t>(s_.selStart), static_cast<size_t>(s_.selLength), t);
  int caret = s_.selStart + static_cast<int>(t.size());
  bool changed = text != s_.text;
  s_.text = text;
  s_.selStart = caret;
  s_.selLength = 0;
  notify(Prop::Text);
  if (changed) fireChange();
}

void TextBox::userSelect(int start, int length) {
  int n = static_cast<int>(s_.text.size());
  s_.selStart = std::clamp(start, 0, n);
  s_.selLength = std::clamp(length, 0, n - s_.selStart);
}

void TextBox::userEdited(const std::string& newText, int caret) {
  // A key that types over a selection with the same text still moves the caret past it, so
  // that the next key does not replace it again.
  const bool changed = newText != s_.text;
  s_.text = newText;
  s_.selStart = std::clamp(caret, 0, static_cast<int>(newText.size()));
  s_.selLength = 0;
  if (changed) fireChange();
}

void TextBox::applyKeyPress(char ch) {
  if (s_.locked) return;
  std::string text = s_.text;
  int start = s_.selStart, len = s_.selLength;
  if (ch == 8) {  // Backspace
    if (len > 0) {
      text.erase(static_cast<size_t>(start), static_cast<size_t>(len));
    } else if (start > 0) {
      text.erase(static_cast<size_t>(start - 1), 1);
      --start;
    }
    userEdited(text, start);
    notify(Prop::Text);
    return;
  }
  if (ch == '\r') {
    if (!s_.multiLine) return;
    text.replace(static_cast<size_t>(start), static_cast<size_t>(len), "\r\n");
    userEdited(text, start + 2);
    notify(Prop::Text);
    return;
  }
  if (static_cast<unsigned char>(ch) < 32) return;
  if (s_.digitsOnly && !std::isdigit(static_cast<unsigned char>(ch))) {
    if (app().hasBackend()) app().backend().beep();
    return;
  }
  if (s_.maxLength > 0 && static_cast<int>(text.size()) - len >= s_.maxLength) return;
  text.replace(static_cast<size_t>(start), static_cast<size_t>(len), 1, ch);
  userEdited(text, start + 1);
  notify(Prop::Text);
}

void TextBox::applyKeyDown(int keyCode, int) {
  int n = static_cast<int>(s_.text.size());
  switch (keyCode) {
    case vbKeyLeft:
      s_.selStart = std::max(0, s_.selStart - 1);
      s_.selLength = 0;
      break;
    case vbKeyRight:
      s_.selStart = std::min(n, s_.selStart + s_.selLength + 1);
      s_.selLength = 0;
      break;
    case vbKeyHome:
      s_.selStart = 0;
      s_.selLength = 0;
      break;
    case vbKeyEnd:
      s_.selStart = n;
      s_.selLength = 0;
      break;
    case vbKeyDelete: {
      if (s_.locked) return;
      std::string text = s_.text;
      if (s_.selLength > 0)
        text.erase(static_cast<size_t>(s_.selStart), static_cast<size_t>(s_.selLength));
      else if (s_.selStart < n)
        text.erase(static_cast<size_t>(s_.selStart), 1);
      userEdited(text, s_.selStart);
      notify(Prop::Text);
      return;
    }
    default:
      return;
  }
  notify(Prop::Selection);
}

// ---- OptionButton -----------------------------------------------------------------------

OptionButton::OptionButton(Form& f, std::string name, Place p, std::string caption,
                           Control* container)
    : Control(f, ControlKind::OptionButton, std::move(name), container) {
  place(s_, p);
  s_.text = std::move(caption);
}

void OptionButton::setCaption(const std::string& c) {
  ensureFormLoaded();
  s_.text = c;
  notify(Prop::Text);
}

void OptionButton::setValue(bool v) {
  ensureFormLoaded();
  if (!v) {
    if (s_.value == 0) return;
    s_.value = 0;
    notify(Prop::Value);
    return;
  }
  // One option of a container is on at a time.
  for (Control* c : form().controls())
    if (c != this && c->kind() == ControlKind::OptionButton && c->container() == container()) {
      auto* o = static_cast<OptionButton*>(c);
      if (o->s_.value != 0) {
        o->s_.value = 0;
        o->notify(Prop::Value);
      }
    }
  bool was = s_.value != 0;
  s_.value = -1;
  notify(Prop::Value);
  if (!was) Control::userClick();
}

void OptionButton::userClick() {
  if (!effectivelyEnabled()) return;
  if (s_.value != 0) {
    Control::userClick();  // clicking the chosen option raises Click again
    return;
  }
  setValue(true);
}

// ---- CheckBox ---------------------------------------------------------------------------

CheckBox::CheckBox(Form& f, std::string name, Place p, std::string caption, Control* container)
    : Control(f, ControlKind::CheckBox, std::move(name), container) {
  place(s_, p);
  s_.text = std::move(caption);
}

void CheckBox::setCaption(const std::string& c) {
  ensureFormLoaded();
  s_.text = c;
  notify(Prop::Text);
}

void CheckBox::setValue(int v) {
  ensureFormLoaded();
  if (v < 0 || v > 2) invalidValue();
  if (s_.value == v) return;
  s_.value = v;
  notify(Prop::Value);
  Control::userClick();
}

void CheckBox::userClick() {
  if (!effectivelyEnabled()) return;
  setValue(s_.value == 1 ? 0 : 1);
}

// ---- ListControl ------------------------------------------------------------------------

void ListControl::AddItem(const std::string& item, std::optional<int> index) {
  ensureFormLoaded();
  int n = ListCount();
  int at;
  if (index) {
    if (*index < 0 || *index > n) runtime::raise(runtime::errInvalidCall);
    at = *index;
  } else if (s_.sorted) {
    at = 0;
    while (at < n && s_.items[static_cast<size_t>(at)] <= item) ++at;
  } else {
    at = n;
  }
  s_.items.insert(s_.items.begin() + at, item);
  s_.itemData.insert(s_.itemData.begin() + at, 0);
  s_.selected.insert(s_.selected.begin() + at, false);
  if (s_.listIndex >= at) ++s_.listIndex;
  newIndex_ = at;
  notify(Prop::List);
}

void ListControl::RemoveItem(int index) {
  ensureFormLoaded();
  if (index < 0 || index >= ListCount()) runtime::raise(runtime::errInvalidCall);
  s_.items.erase(s_.items.begin() + index);
  s_.itemData.erase(s_.itemData.begin() + index);
  s_.selected.erase(s_.selected.begin() + index);
  if (s_.listIndex == index)
    s_.listIndex = -1;
  else if (s_.listIndex > index)
    --s_.listIndex;
  notify(Prop::List);
}

void ListControl::Clear() {
  ensureFormLoaded();
  s_.items.clear();
  s_.itemData.clear();
  s_.selected.clear();
  s_.listIndex = -1;
  if (kind() == ControlKind::ComboBox) s_.text.clear();
  notify(Prop::List);
}

std::string ListControl::List(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return s_.items[static_cast<size_t>(index)];
}

void ListControl::setList(int index, const std::string& item) {
  if (index < 0 || index >= ListCount()) runtime::raise(runtime::errInvalidCall);
  s_.items[static_cast<size_t>(index)] = item;
  notify(Prop::List);
}

long ListControl::ItemData(int index) const {
  if (index < 0 || index >= ListCount()) runtime::raise(runtime::errInvalidCall);
  return s_.itemData[static_cast<size_t>(index)];
}

void ListControl::setItemData(int index, long v) {
  if (index < 0 || index >= ListCount()) runtime::raise(runtime::errInvalidCall);
  s_.itemData[static_cast<size_t>(index)] = v;
}

void ListControl::setListIndex(int i) {
  ensureFormLoaded();
  if (i < -1 || i >= ListCount()) invalidValue();
  if (i == s_.listIndex) return;
  s_.listIndex = i;
  bool textChanged = false;
  if (kind() == ControlKind::ComboBox) {
    std::string t = i >= 0 ? s_.items[static_cast<size_t>(i)] : std::string();
    textChanged = t != s_.text;
    s_.text = t;
  }
  notify(Prop::Selection);
  if (textChanged && s_.style != 2) fireChange();
  Control::userClick();
}

void ListControl::userSelect(int index) {
  if (!effectivelyEnabled()) return;
  if (index < -1 || index >= ListCount()) return;
  if (index == s_.listIndex) {
    Control::userClick();
    return;
  }
  setListIndex(index);
}

// ---- ComboBox ---------------------------------------------------------------------------

ComboBox::ComboBox(Form& f, std::string name, Place p, std::string text, Control* container)
    : ListControl(f, ControlKind::ComboBox, std::move(name), container) {
  place(s_, p);
  s_.text = std::move(text);
  s_.backColor = vbWindowBackground;
  s_.foreColor = vbWindowText;
}

void ComboBox::setStyle(int st) {
  s_.style = st;
  notify(Prop::Style);
}

void ComboBox::setText(const std::string& t) {
  ensureFormLoaded();
  if (s_.style == 2) {
    // A dropdown list only takes the text of one of its items.
    auto it = std::find(s_.items.begin(), s_.items.end(), t);
    if (it == s_.items.end()) {
      if (t.empty()) return;
      runtime::raise(383, "'Text' property is read-only");
    }
    setListIndex(static_cast<int>(it - s_.items.begin()));
    return;
  }
  if (s_.text == t) return;
  s_.text = t;
  auto it = std::find(s_.items.begin(), s_.items.end(), t);
  s_.listIndex = it == s_.items.end() ? -1 : static_cast<int>(it - s_.items.begin());
  notify(Prop::Text);
  fireChange();
}

void ComboBox::setSelStart(int v) {
  if (v < 0) invalidValue();
  s_.selStart = std::min(v, static_cast<int>(s_.text.size()));
  s_.selLength = 0;
  notify(Prop::Selection);
}

void ComboBox::setSelLength(int v) {
  if (v < 0) invalidValue();
  s_.selLength = std::min(v, static_cast<int>(s_.text.size()) - s_.selStart);
  notify(Prop::Selection);
}

void ComboBox::userEdited(const std::string& newText) {
  if (s_.style == 2 || newText == s_.text) return;
  s_.text = newText;
  s_.listIndex = -1;
  s_.selStart = static_cast<int>(newText.size());
  s_.selLength = 0;
  fireChange();
}

void ComboBox::applyKeyPress(char ch) {
  if (s_.style == 2 || static_cast<unsigned char>(ch) < 32) {
    if (ch == 8 && s_.style != 2 && !s_.text.empty()) {
      std::string t = s_.text;
      t.pop_back();
      userEdited(t);
      notify(Prop::Text);
    }
    return;
  }
  std::string t = s_.text;
  size_t start = static_cast<size_t>(std::min<int>(s_.selStart, static_cast<int>(t.size())));
  t.replace(start, static_cast<size_t>(s_.selLength), 1, ch);
  userEdited(t);
  notify(Prop::Text);
}

// ---- ListBox ----------------------------------------------------------------------------

ListBox::ListBox(Form& f, std::string name, Place p, Control* container)
    : ListControl(f, ControlKind::ListBox, std::move(name), container) {
  place(s_, p);
  s_.backColor = vbWindowBackground;
  s_.foreColor = vbWindowText;
}

std::string ListBox::text() const {
  return List(s_.listIndex);
}

bool ListBox::selected(int index) const {
  if (index < 0 || index >= ListCount()) runtime::raise(runtime::errInvalidCall);
  if (multiSelect_ == 0) return index == s_.listIndex;
  return s_.selected[static_cast<size_t>(index)];
}

void ListBox::setSelected(int index, bool b) {
  if (index < 0 || index >= ListCount()) runtime::raise(runtime::errInvalidCall);
  if (multiSelect_ == 0) {
    if (b) setListIndex(index);
    return;
  }
  s_.selected[static_cast<size_t>(index)] = b;
  notify(Prop::Selection);
}

void ListBox::setTopIndex(int i) {
  if (i < 0 || (i >= ListCount() && ListCount() > 0)) invalidValue();
  topIndex_ = i;
  notify(Prop::Selection);
}

int ListBox::SelCount() const {
  if (multiSelect_ == 0) return s_.listIndex >= 0 ? 1 : 0;
  return static_cast<int>(std::count(s_.selected.begin(), s_.selected.end(), true));
}

// ---- Frame ------------------------------------------------------------------------------

Frame::Frame(Form& f, std::string name, Place p, std::string caption, Control* container)
    : Control(f, ControlKind::Frame, std::move(name), container) {
  place(s_, p);
  s_.text = std::move(caption);
  s_.borderStyle = 1;
}

void Frame::setCaption(const std::string& c) {
  ensureFormLoaded();
  s_.text = c;
  notify(Prop::Text);
}

void Frame::setBorderStyle(int b) {
  s_.borderStyle = b;
  notify(Prop::Style);
}

// ---- PictureBox -------------------------------------------------------------------------

PictureBox::PictureBox(Form& f, std::string name, Place p, Control* container)
    : Control(f, ControlKind::PictureBox, std::move(name), container) {
  place(s_, p);
  s_.borderStyle = 1;
}

void PictureBox::setPicture(PicturePtr p) {
  ensureFormLoaded();
  s_.picture = std::move(p);
  if (s_.autoSize && s_.picture)
    move(left(), top(), s_.picture->width * kTwipsPerPixel, s_.picture->height * kTwipsPerPixel);
  notify(Prop::Picture);
}

void PictureBox::setBorderStyle(int b) {
  s_.borderStyle = b;
  notify(Prop::Style);
}

void PictureBox::setAutoSize(bool b) {
  s_.autoSize = b;
  notify(Prop::Style);
}

void PictureBox::setBackColor(Color c) {
  Control::setBackColor(c);
  // Changing the background of a picture box clears what was drawn on it.
  Cls();
}

double PictureBox::clientWidthTwips() const {
  return std::max(0.0, width() - (s_.borderStyle ? 4 * kTwipsPerPixel : 0));
}

double PictureBox::clientHeightTwips() const {
  return std::max(0.0, height() - (s_.borderStyle ? 4 * kTwipsPerPixel : 0));
}

void PictureBox::surfaceChanged() {
  if (form().loaded() && app().hasBackend()) app().backend().surfaceChanged(*this);
}

void PictureBox::userPaint() {
  if (ss_.autoRedraw) return;
  clearList();
  Paint.fire(&form());
  surfaceChanged();
}

void PictureBox::userResized() {
  Resize.fire(&form());
}

void PictureBox::geometryChanged(const Rect& before) {
  if (before.width == width() && before.height == height()) return;
  if (!form().loaded()) return;
  userResized();
  if (!ss_.autoRedraw && Paint) userPaint();
}

void PictureBox::saveDesignExtra() {
  designSurface_ = ss_;
}
void PictureBox::restoreDesignExtra() {
  ss_ = designSurface_;
}

// ---- Image, Line, Shape -----------------------------------------------------------------

Image::Image(Form& f, std::string name, Place p, Control* container)
    : Control(f, ControlKind::Image, std::move(name), container) {
  place(s_, p);
}

void Image::setPicture(PicturePtr p) {
  ensureFormLoaded();
  s_.picture = std::move(p);
  if (!s_.stretch && s_.picture)
    s_.rect = Rect{left(), top(), static_cast<double>(s_.picture->width * kTwipsPerPixel),
                   static_cast<double>(s_.picture->height * kTwipsPerPixel)};
  notify(Prop::Picture);
}

void Image::setStretch(bool b) {
  s_.stretch = b;
  notify(Prop::Style);
}

Line::Line(Form& f, std::string name, double x1, double y1, double x2, double y2,
           Control* container)
    : Control(f, ControlKind::Line, std::move(name), container) {
  s_.x1 = x1;
  s_.y1 = y1;
  s_.x2 = x2;
  s_.y2 = y2;
  s_.borderStyle = 1;
}

void Line::setX1(double v) {
  ensureFormLoaded();
  s_.x1 = v;
  notify(Prop::Geometry);
}
void Line::setY1(double v) {
  ensureFormLoaded();
  s_.y1 = v;
  notify(Prop::Geometry);
}
void Line::setX2(double v) {
  ensureFormLoaded();
  s_.x2 = v;
  notify(Prop::Geometry);
}
void Line::setY2(double v) {
  ensureFormLoaded();
  s_.y2 = v;
  notify(Prop::Geometry);
}
void Line::setBorderColor(Color c) {
  s_.borderColor = c;
  notify(Prop::Colors);
}
void Line::setBorderWidth(int w) {
  if (w < 1) invalidValue();
  s_.borderWidth = w;
  notify(Prop::Style);
}
void Line::setBorderStyle(int st) {
  s_.borderStyle = st;
  notify(Prop::Style);
}

Shape::Shape(Form& f, std::string name, Place p, int shape, Control* container)
    : Control(f, ControlKind::Shape, std::move(name), container) {
  place(s_, p);
  s_.shape = shape;
  s_.backStyle = 0;
  s_.borderStyle = 1;
  s_.backColor = vbWindowBackground;
}

void Shape::setShape(int v) {
  s_.shape = v;
  notify(Prop::Style);
}
void Shape::setBorderColor(Color c) {
  s_.borderColor = c;
  notify(Prop::Colors);
}
void Shape::setBorderWidth(int w) {
  if (w < 1) invalidValue();
  s_.borderWidth = w;
  notify(Prop::Style);
}
void Shape::setBorderStyle(int v) {
  s_.borderStyle = v;
  notify(Prop::Style);
}
void Shape::setFillStyle(int v) {
  s_.fillStyle = v;
  notify(Prop::Colors);
}
void Shape::setFillColor(Color c) {
  s_.fillColor = c;
  notify(Prop::Colors);
}
void Shape::setBackStyle(int v) {
  s_.backStyle = v;
  notify(Prop::Colors);
}

// ---- Timer ------------------------------------------------------------------------------

Timer::Timer(Form& f, std::string name, int intervalMs, bool enabled)
    : Control(f, ControlKind::Timer, std::move(name)) {
  s_.interval = intervalMs;
  s_.enabled = enabled;
  s_.visible = false;
}

void Timer::setInterval(int ms) {
  if (ms < 0 || ms > 65535) invalidValue();
  s_.interval = ms;
  if (form().loaded()) app().timerChanged(*this);
}

void Timer::enabledChanged() {
  if (form().loaded()) app().timerChanged(*this);
}

void Timer::tick() {
  busy = true;
  TimerEvent.fire(&form());
  busy = false;
}

void Timer::restoreDesignExtra() {
  busy = false;
}

// ---- ScrollBar, ProgressBar, Slider -----------------------------------------------------

ScrollBar::ScrollBar(Form& f, ControlKind kind, std::string name, Place p, Control* container)
    : Control(f, kind, std::move(name), container) {
  place(s_, p);
  s_.max = 32767;
}

void ScrollBar::setValue(int v) {
  ensureFormLoaded();
  if (v < std::min(s_.min, s_.max) || v > std::max(s_.min, s_.max)) invalidValue();
  if (v == s_.value) return;
  s_.value = v;
  notify(Prop::Value);
  fireChange();
}

void ScrollBar::setMin(int v) {
  s_.min = v;
  if (s_.value < std::min(s_.min, s_.max)) s_.value = std::min(s_.min, s_.max);
  notify(Prop::Value);
}

void ScrollBar::setMax(int v) {
  s_.max = v;
  if (s_.value > std::max(s_.min, s_.max)) s_.value = std::max(s_.min, s_.max);
  notify(Prop::Value);
}

void ScrollBar::userScroll(int v, bool final) {
  if (!effectivelyEnabled()) return;
  v = std::clamp(v, std::min(s_.min, s_.max), std::max(s_.min, s_.max));
  if (!final) {
    s_.value = v;
    Scroll.fire(&form());
    return;
  }
  if (v == s_.value) {
    fireChange();
    return;
  }
  s_.value = v;
  fireChange();
}

ProgressBar::ProgressBar(Form& f, std::string name, Place p, Control* container)
    : Control(f, ControlKind::ProgressBar, std::move(name), container) {
  place(s_, p);
}

void ProgressBar::setValue(double v) {
  ensureFormLoaded();
  if (v < min_ || v > max_) invalidValue();
  value_ = v;
  notify(Prop::Value);
}

void ProgressBar::setMin(double v) {
  if (v > max_) invalidValue();
  min_ = v;
  if (value_ < min_) value_ = min_;
  notify(Prop::Value);
}

void ProgressBar::setMax(double v) {
  if (v < min_) invalidValue();
  max_ = v;
  if (value_ > max_) value_ = max_;
  notify(Prop::Value);
}

void ProgressBar::saveDesignExtra() {
  dValue_ = value_;
  dMin_ = min_;
  dMax_ = max_;
}

void ProgressBar::restoreDesignExtra() {
  value_ = dValue_;
  min_ = dMin_;
  max_ = dMax_;
}

Slider::Slider(Form& f, std::string name, Place p, Control* container)
    : ScrollBar(f, ControlKind::Slider, std::move(name), p, container) {
  s_.max = 10;
  s_.largeChange = 5;
}

}  // namespace ui
