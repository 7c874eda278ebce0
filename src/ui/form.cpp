#include "ui/form.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/error.h"
#include "ui/application.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/menu.h"

namespace ui {

namespace {
// The platform's standard window frame around the client area, in twips.
constexpr double kFrameWidth = 240;   // both side borders
constexpr double kFrameHeight = 570;  // caption and borders
constexpr double kMenuBarHeight = 300;
}  // namespace

struct Form::Design {
  std::string caption;
  double clientWidth, clientHeight, left, top;
  WindowState windowState;
  Color backColor, foreColor;
  Font font;
  PicturePtr icon, picture;
  int mousePointer;
  bool enabled;
  SurfaceState surface;
};

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() {
  // Controls that are members of the derived class are gone already; drop what is left.
  controls_.clear();
}

void Form::finishDesign() {
  if (!designing_) return;
  designing_ = false;
  design_ = std::make_unique<Design>(Design{caption_, clientWidth_, clientHeight_, left_, top_,
                                            windowState_, backColor_, foreColor_, font_, icon_,
                                            picture_, mousePointer_, enabled_, ss_});
  for (Control* c : controls_) c->saveDesign();
}

void Form::resetToDesign() {
  for (ControlArrayBase* a : arrays_) a->dropLoaded();
  for (Control* c : controls_) c->restoreDesign();
  if (design_) {
    caption_ = design_->caption;
    clientWidth_ = design_->clientWidth;
    clientHeight_ = design_->clientHeight;
    left_ = design_->left;
    top_ = design_->top;
    windowState_ = design_->windowState;
    backColor_ = design_->backColor;
    foreColor_ = design_->foreColor;
    font_ = design_->font;
    icon_ = design_->icon;
    picture_ = design_->picture;
    mousePointer_ = design_->mousePointer;
    enabled_ = design_->enabled;
    ss_ = design_->surface;
  }
  activeControl_ = nullptr;
  focusOnShow_ = nullptr;
}

void Form::ensureLoaded() {
  if (!designing_ && !loaded_ && !loading_ && !unloading_) Load();
}

void Form::Load() {
  if (loaded_ || loading_ || designing_) return;
  loading_ = true;
  loaded_ = true;
  app().backend().formLoaded(*this);
  for (Control* c : controls_)
    if (c->kind() == ControlKind::Timer) app().timerChanged(static_cast<Timer&>(*c));
  runHandler(this, Trap::Default, [this] { Form_Load(); });
  loading_ = false;
}

void Form::Show(ShowMode mode, Form* owner) {
  if (mode == vbModal)
    ShowModal(owner);
  else
    Show(owner);
}

void Form::Show(Form* owner) {
  Load();
  if (!loaded_) return;  // its load handler unloaded it again
  app().note("show " + name_);
  if (visible_) {
    runHandler(this, Trap::Default, [this] { shownAgain(); });
    if (!loaded_ || !visible_) return;
    app().backend().formShown(*this);  // only brought forward
    userActivated();
    return;
  }
  if (owner && owner != this) owner_ = owner;
  setVisible(true);
}

void Form::ShowModal(Form* owner) {
  if (visible_ && !modal_) runtime::raise(400, "Form already displayed; can't show modally");
  Load();
  if (!loaded_) return;
  app().note("show modal " + name_);
  modal_ = true;
  owner_ = owner && owner != this ? owner : nullptr;
  setVisible(true);
  if (visible_ && loaded_) app().backend().runModal(*this);
  modal_ = false;
}

void Form::setVisible(bool v) {
  if (v) {
    Load();
    if (!loaded_ || visible_) return;
    // The first show of each load places the window.
    double w = width(), h = height();
    switch (startUpPosition_) {
      case StartUpPosition::CenterScreen:
        left_ = (app().screenWidth() - w) / 2;
        top_ = (app().screenHeight() - h) / 2;
        break;
      case StartUpPosition::CenterOwner:
        if (owner_) {
          left_ = owner_->left_ + (owner_->width() - w) / 2;
          top_ = owner_->top_ + (owner_->height() - h) / 2;
        } else {
          left_ = (app().screenWidth() - w) / 2;
          top_ = (app().screenHeight() - h) / 2;
        }
        break;
      case StartUpPosition::WindowsDefault:
        if (left_ == 0 && top_ == 0) left_ = top_ = 1200;
        break;
      case StartUpPosition::Manual:
        break;
    }
    // Wholly on the screen, whatever the owner's place: a form centred on a small owner near
    // the screen's edge would open with its title bar out of reach. A window larger than the
    // screen keeps its top left corner on it.
    left_ = std::max(0.0, std::min(left_, app().screenWidth() - w));
    top_ = std::max(0.0, std::min(top_, app().screenHeight() - h));
    if (windowState_ == WindowState::Maximized) {
      Rect r = maximisedClient();
      clientWidth_ = r.width;
      clientHeight_ = r.height;
    }
    visible_ = true;
    app().backend().formShown(*this);
    fireResize();
    userActivated();
    if (!ss_.autoRedraw) userPaint();
  } else {
    if (!visible_) return;
    visible_ = false;
    if (loaded_) app().backend().formHidden(*this);
  }
}

void Form::Hide() {
  ensureLoaded();
  setVisible(false);
}

bool Form::Unload(UnloadMode mode) {
  return doUnload(mode);
}

bool Form::doUnload(UnloadMode mode) {
  if (!loaded_ || unloading_) return true;
  int cancel = 0;
  runHandler(this, Trap::Default, [&] { Form_QueryUnload(cancel, mode); });
  if (cancel) return false;
  runHandler(this, Trap::Default, [&] { Form_Unload(cancel); });
  if (cancel) return false;
  unloading_ = true;
  // Windows this one owns go with it.
  for (Form* f : app().forms().loadedForms())
    if (f != this && f->owner_ == this && !f->modal_) f->doUnload(vbFormOwner);
  if (visible_) {
    visible_ = false;
    app().backend().formHidden(*this);
  }
  loaded_ = false;
  for (Control* c : controls_)
    if (c->kind() == ControlKind::Timer) app().timerChanged(static_cast<Timer&>(*c));
  app().backend().formUnloaded(*this);
  resetToDesign();
  modal_ = false;
  owner_ = nullptr;
  unloading_ = false;
  app().note("unload " + name_);
  app().formUnloaded(*this);
  return true;
}

void Form::discardWindow() {
  if (!loaded_) return;
  visible_ = false;
  loaded_ = false;
  if (app().hasBackend()) app().backend().formUnloaded(*this);
}

void Form::setCaption(const std::string& c) {
  ensureLoaded();
  caption_ = c;
  if (loaded_) app().backend().formChanged(*this, Prop::Text);
}

void Form::setClientSize(double w, double h) {
  clientWidth_ = w;
  clientHeight_ = h;
  if (loaded_) {
    app().backend().formChanged(*this, Prop::Geometry);
    if (visible_) fireResize();
  }
}

void Form::setDrawingExtent(double right, double bottom) {
  right = std::isfinite(right) ? std::max(0.0, right) : 0;
  bottom = std::isfinite(bottom) ? std::max(0.0, bottom) : 0;
  if (right == drawingRight_ && bottom == drawingBottom_) return;
  drawingRight_ = right;
  drawingBottom_ = bottom;
  if (loaded_) app().backend().formChanged(*this, Prop::Geometry);
}

Rect Form::maximisedClient() const {
  double w = app().screenWidth() - kFrameWidth;
  double h = app().screenHeight() - kFrameHeight - (menus().empty() ? 0 : kMenuBarHeight);
  if (centredClientArea_) {
    w = std::min(w, designedClientWidth());
    h = std::min(h, designedClientHeight());
  }
  return Rect{0, 0, w, h};
}

double Form::designedClientWidth() const {
  return design_ ? design_->clientWidth : clientWidth_;
}
double Form::designedClientHeight() const {
  return design_ ? design_->clientHeight : clientHeight_;
}

double Form::width() const {
  return clientWidth_ + kFrameWidth;
}
double Form::height() const {
  return clientHeight_ + kFrameHeight + (menus().empty() ? 0 : kMenuBarHeight);
}
void Form::setLeft(double v) {
  move(v, top_);
}
void Form::setTop(double v) {
  move(left_, v);
}
void Form::setWidth(double v) {
  setClientSize(std::max(0.0, v - kFrameWidth), clientHeight_);
}
void Form::setHeight(double v) {
  setClientSize(clientWidth_, std::max(0.0, v - (height() - clientHeight_)));
}
void Form::move(double left, double top) {
  left_ = left;
  top_ = top;
  if (loaded_) app().backend().formChanged(*this, Prop::Geometry);
}
void Form::move(double left, double top, double w, double h) {
  move(left, top);
  setWidth(w);
  setHeight(h);
}

void Form::setBorderStyle(BorderStyle b) {
  borderStyle_ = b;
  if (b == BorderStyle::FixedDialog || b == BorderStyle::FixedToolWindow) {
    minButton_ = maxButton_ = false;
  }
}

void Form::setWindowState(WindowState s) {
  ensureLoaded();
  if (windowState_ == s) return;
  windowState_ = s;
  if (loaded_) app().backend().formChanged(*this, Prop::Style);
  if (visible_ && s == WindowState::Maximized) {
    Rect r = maximisedClient();
    userResize(r.width, r.height);
  }
}

void Form::setBackColor(Color c) {
  ensureLoaded();
  backColor_ = c;
  if (loaded_) app().backend().formChanged(*this, Prop::Colors);
}

void Form::setIcon(PicturePtr p) {
  icon_ = std::move(p);
  if (loaded_) app().backend().formChanged(*this, Prop::Picture);
}

void Form::loadProgramIcon() {
  std::string folder = app().info().path;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  setIcon(LoadPicture(folder + "logo.ico"));
}

void Form::setPicture(PicturePtr p) {
  picture_ = std::move(p);
  if (loaded_) app().backend().formChanged(*this, Prop::Picture);
}

void Form::setMousePointer(int p) {
  mousePointer_ = p;
  if (loaded_) app().backend().formChanged(*this, Prop::Style);
}

void Form::setEnabled(bool b) {
  enabled_ = b;
  if (loaded_) app().backend().formChanged(*this, Prop::Enabled);
}

void Form::Refresh() {
  if (loaded_) app().backend().surfaceChanged(*this);
}

void Form::ZOrder(int) {
  if (loaded_ && visible_) app().backend().formShown(*this);
}

void Form::SetFocus() {
  if (!loaded_ || !visible_ || !enabled_) runtime::raise(runtime::errInvalidCall);
  app().backend().formShown(*this);
  userActivated();
}

Control* Form::controlNamed(const std::string& fullName) const {
  for (Control* c : controls_)
    if (c->fullName() == fullName) return c;
  return nullptr;
}

std::vector<Control*> Form::childrenOf(const Control* container) const {
  std::vector<Control*> r;
  for (Control* c : controls_)
    if (c->container() == container && c->kind() != ControlKind::Menu) r.push_back(c);
  return r;
}

std::vector<Menu*> Form::menus() const {
  std::vector<Menu*> r;
  for (Control* c : controls_)
    if (c->kind() == ControlKind::Menu && !static_cast<Menu*>(c)->parent())
      r.push_back(static_cast<Menu*>(c));
  return r;
}

void Form::registerControl(Control* c) {
  if (c->hasTabIndex()) c->s_.tabIndex = tabbed_++;
  controls_.push_back(c);
  if (loaded_) app().backend().controlAdded(*c);
}

void Form::placeInTabOrder(Control& c, int index) {
  if (!c.hasTabIndex()) return;
  index = std::clamp(index, 0, std::max(0, tabbed_ - 1));
  const int old = c.s_.tabIndex;
  for (Control* other : controls_) {
    if (other == &c || !other->hasTabIndex()) continue;
    int& i = other->s_.tabIndex;
    if (index < old && i >= index && i < old) ++i;
    if (index > old && i > old && i <= index) --i;
  }
  c.s_.tabIndex = index;
}

void Form::unregisterControl(Control* c) {
  // Controls mostly go in the reverse order of their making (a form's members, the elements of
  // an array): looked for from the end, and the last in the tab order moves no other, so that
  // a form of thousands of controls is taken down in the time it was made.
  auto found = std::find(controls_.rbegin(), controls_.rend(), c);
  if (found == controls_.rend()) return;
  auto it = std::next(found).base();
  if (focusOnShow_ == c) focusOnShow_ = nullptr;
  if (c->hasTabIndex()) {
    if (c->s_.tabIndex < tabbed_ - 1)
      for (Control* other : controls_)
        if (other != c && other->hasTabIndex() && other->s_.tabIndex > c->s_.tabIndex)
          --other->s_.tabIndex;
    --tabbed_;
  }
  if (loaded_ && app().hasBackend()) app().backend().controlRemoved(*c);
  if (activeControl_ == c) activeControl_ = nullptr;
  if (c->kind() == ControlKind::Timer) app().timerDestroyed(static_cast<Timer&>(*c));
  controls_.erase(it);
}

void Form::unregisterArray(ControlArrayBase* a) {
  arrays_.erase(std::remove(arrays_.begin(), arrays_.end(), a), arrays_.end());
}

void Form::controlChanged(Control& c, Prop p) {
  if (loaded_ && app().hasBackend()) app().backend().controlChanged(c, p);
}

void Form::surfaceChanged() {
  if (loaded_ && app().hasBackend()) app().backend().surfaceChanged(*this);
}

void Form::setActiveControl(Control* c, FocusBy by) {
  if (activeControl_ == c) return;
  Control* old = activeControl_;
  activeControl_ = c;
  if (app().hasBackend()) app().backend().focusChanged(c);
  if (old) old->userLostFocus();
  if (!c || activeControl_ != c) return;
  // Selected before GotFocus, so that a handler placing the caret itself has the last word.
  if (by == FocusBy::Keyboard && c->kind() == ControlKind::TextBox && !c->state().multiLine) {
    auto& box = static_cast<TextBox&>(*c);
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
  }
  c->userGotFocus();
}

void Form::moveFocus(bool forward) {
  std::vector<Control*> order;
  for (Control* c : controls_)
    if (c->canHaveFocus() && c->tabStop() && c->effectivelyVisible() && c->effectivelyEnabled())
      order.push_back(c);
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
  if (order.empty()) {
    setActiveControl(nullptr);
    return;
  }
  auto it = std::find(order.begin(), order.end(), activeControl_);
  size_t i = 0;
  if (it != order.end()) {
    size_t at = static_cast<size_t>(it - order.begin());
    i = forward ? (at + 1) % order.size() : (at + order.size() - 1) % order.size();
  }
  setActiveControl(order[i], FocusBy::Keyboard);
}

void Form::fireResize() {
  if (windowState_ == WindowState::Minimized) return;
  runHandler(this, Trap::Default, [this] { Form_Resize(); });
}

void Form::userClose() {
  doUnload(vbFormControlMenu);
}

void Form::userResize(double w, double h) {
  if (w == clientWidth_ && h == clientHeight_) return;
  clientWidth_ = w;
  clientHeight_ = h;
  fireResize();
  if (!ss_.autoRedraw && visible_) userPaint();
}

void Form::userMoved(double left, double top) {
  left_ = left;
  top_ = top;
}

void Form::userActivated() {
  Form* prev = app().activeForm();
  if (prev == this) return;
  app().setActiveForm(this);
  if (prev && prev->loaded()) runHandler(prev, Trap::Default, [prev] { prev->Form_Deactivate(); });
  Control* wanted = std::exchange(focusOnShow_, nullptr);
  runHandler(this, Trap::Default, [this] { Form_Activate(); });
  if (activeControl_) return;
  // The control its load chose, else the first in the tab order.
  if (wanted && wanted->canHaveFocus() && wanted->effectivelyVisible() &&
      wanted->effectivelyEnabled())
    setActiveControl(wanted, FocusBy::Keyboard);
  else
    moveFocus(true);
}

void Form::userWindowState(WindowState s) {
  windowState_ = s;
}

void Form::userPaint() {
  if (ss_.autoRedraw) return;
  clearList();
  runHandler(this, Trap::Default, [this] { Form_Paint(); });
  for (Control* c : controls_)
    if (c->kind() == ControlKind::PictureBox && c->effectivelyVisible()) {
      auto* pb = static_cast<PictureBox*>(c);
      if (!pb->autoRedraw()) pb->userPaint();
    }
  surfaceChanged();
}

void Form::userMouseDown(int button, int shift, double x, double y) {
  app().mouseButtonChanged(button, true);
  if (!enabled_) return;
  float fx = static_cast<float>(fromTwipsX(x)), fy = static_cast<float>(fromTwipsY(y));
  runHandler(this, Trap::Default, [&] { Form_MouseDown(button, shift, fx, fy); });
}

void Form::userMouseMove(int button, int shift, double x, double y) {
  if (!enabled_) return;
  float fx = static_cast<float>(fromTwipsX(x)), fy = static_cast<float>(fromTwipsY(y));
  runHandler(this, Trap::Default, [&] { Form_MouseMove(button, shift, fx, fy); });
}

void Form::userMouseUp(int button, int shift, double x, double y) {
  app().mouseButtonChanged(button, false);
  if (!enabled_) return;
  float fx = static_cast<float>(fromTwipsX(x)), fy = static_cast<float>(fromTwipsY(y));
  runHandler(this, Trap::Default, [&] { Form_MouseUp(button, shift, fx, fy); });
  userClick();
}

void Form::userClick() {
  if (!enabled_) return;
  runHandler(this, Trap::Default, [this] { Form_Click(); });
}

void Form::userDblClick() {
  if (!enabled_) return;
  runHandler(this, Trap::Default, [this] { Form_DblClick(); });
}

CommandButton* Form::findButton(bool wantDefault) const {
  for (Control* c : controls_) {
    if (c->kind() != ControlKind::CommandButton) continue;
    auto* b = static_cast<CommandButton*>(c);
    if ((wantDefault ? b->isDefault() : b->isCancel()) && b->effectivelyVisible() &&
        b->effectivelyEnabled())
      return b;
  }
  return nullptr;
}

Form::KeyResult Form::keyDownAndPress(int keyCode, int shift, char ch) {
  KeyResult r;
  if (!enabled_) {
    r.consumed = true;
    return r;
  }
  Control* target = activeControl_;
  if (target && (!target->effectivelyEnabled() || !target->effectivelyVisible())) target = nullptr;

  // Enter and Escape go to the Default and Cancel buttons, unless the focus is on a button or
  // in a box that takes line ends itself.
  bool takesEnter =
      target && (target->kind() == ControlKind::CommandButton ||
                 (target->kind() == ControlKind::TextBox && target->state().multiLine) ||
                 target->kind() == ControlKind::RichTextBox);
  if (keyCode == vbKeyReturn && !takesEnter) {
    if (CommandButton* b = findButton(true)) {
      b->userClick();
      r.consumed = true;
      return r;
    }
  }
  if (keyCode == vbKeyEscape) {
    if (CommandButton* b = findButton(false)) {
      b->userClick();
      r.consumed = true;
      return r;
    }
  }
  if (keyCode == vbKeyTab && !(target && target->kind() == ControlKind::RichTextBox)) {
    moveFocus((shift & vbShiftMask) == 0);
    r.consumed = true;
    return r;
  }

  int kc = keyCode;
  if (keyPreview_) runHandler(this, Trap::Default, [&] { Form_KeyDown(kc, shift); });
  if (kc != 0) {
    if (target)
      target->fireKeyDown(kc, shift);
    else if (!keyPreview_)
      runHandler(this, Trap::Default, [&] { Form_KeyDown(kc, shift); });
  }
  r.keyCode = kc;
  int ka = static_cast<unsigned char>(ch);
  if (ka != 0) {
    if (keyPreview_) runHandler(this, Trap::Default, [&] { Form_KeyPress(ka); });
    if (ka != 0) {
      if (target)
        target->fireKeyPress(ka);
      else if (!keyPreview_)
        runHandler(this, Trap::Default, [&] { Form_KeyPress(ka); });
    }
  }
  r.keyAscii = ka;
  return r;
}

void Form::keyUp(int keyCode, int shift) {
  if (!enabled_) return;
  Control* target = activeControl_;
  int ku = keyCode;
  if (keyPreview_) runHandler(this, Trap::Default, [&] { Form_KeyUp(ku, shift); });
  if (ku == 0) return;
  if (target)
    target->fireKeyUp(ku, shift);
  else if (!keyPreview_)
    runHandler(this, Trap::Default, [&] { Form_KeyUp(ku, shift); });
}

void Form::userKey(int keyCode, int shift, char ch) {
  Control* target = activeControl_;
  KeyResult r = keyDownAndPress(keyCode, shift, ch);
  if (!r.consumed && target && target == activeControl_) {
    if (r.keyCode != 0) target->applyKeyDown(r.keyCode, shift);
    if (r.keyAscii != 0) target->applyKeyPress(static_cast<char>(r.keyAscii));
  }
  keyUp(keyCode, shift);
}

}  // namespace ui
