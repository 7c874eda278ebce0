// The Qt backend: windows of forms, the user's mouse and keys, focus, timers and services.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <thread>

#include "host/process.h"
#include "ui/common_controls.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/transient_parent.h"
#include "ui/richtext.h"
#include "ui/qt/widgets.h"

#ifdef KVT_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace ui::qt {

namespace {
Impl* g_impl = nullptr;

// The kinds that have mouse events of their own; the others let the mouse through to Qt.
bool reportsMouse(ControlKind k) {
  switch (k) {
    case ControlKind::ComboBox:
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::Timer:
    case ControlKind::Menu:
    case ControlKind::ImageList:
    case ControlKind::CommonDialog:
      return false;
    default:
      return true;
  }
}

bool hasDblClick(ControlKind k) {
  switch (k) {
    case ControlKind::Label:
    case ControlKind::TextBox:
    case ControlKind::OptionButton:
    case ControlKind::ListBox:
    case ControlKind::Frame:
    case ControlKind::PictureBox:
    case ControlKind::Image:
    case ControlKind::OLE:
    case ControlKind::Grid:
    case ControlKind::RichTextBox:
      return true;
    default:
      return false;
  }
}

bool isButton(ControlKind k) {
  return k == ControlKind::CommandButton || k == ControlKind::CheckBox ||
         k == ControlKind::OptionButton;
}

// MouseUp without the Click that Control::userMouseUp adds: the second release of a double
// click, a release off a button, and lists whose Click comes with the choice.
void mouseUpOnly(Control& c, int button, int shift, double x, double y) {
  c.userMouseUpOnly(button, shift, x, y);
}

WindowState stateOf(const QWidget& w) {
  if (w.windowState() & Qt::WindowMinimized) return WindowState::Minimized;
  if (w.windowState() & Qt::WindowMaximized) return WindowState::Maximized;
  return WindowState::Normal;
}
}  // namespace

Impl::Impl(Backend& b) : backend(b) {
  g_impl = this;
  clock.start();
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  connect(&timer, &QTimer::timeout, this, [this] { timerFired(); });
  // Every program the suite starts is waited for once it ends, and its end handled, while the
  // suite runs on; nothing is left as a zombie.
  programs.setInterval(100);
  connect(&programs, &QTimer::timeout, this, [this] {
    if (host::reapFinishedPrograms() == 0) programs.stop();
  });
  host::setProgramStartedHook([this] { programs.start(); });
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
}

Impl::~Impl() {
  host::setProgramStartedHook({});
  qApp->removeEventFilter(this);
  for (auto& [f, fp] : forms) {
    for (auto& [c, p] : fp->controls) c->peer = nullptr;
    f->peer = nullptr;
    delete fp->window.data();
  }
  forms.clear();
  if (g_impl == this) g_impl = nullptr;
}

Impl* Impl::instance() {
  return g_impl;
}

FormPeer* Impl::peerOf(const Form& f) const {
  auto it = forms.find(const_cast<Form*>(&f));
  return it == forms.end() ? nullptr : it->second.get();
}

ControlPeer* Impl::peerOf(const Control& c) const {
  return static_cast<ControlPeer*>(c.peer);
}

// ---- windows ------------------------------------------------------------------------------

void Impl::createWindow(Form& f) {
  if (peerOf(f)) return;
  auto owned = std::make_unique<FormPeer>();
  FormPeer& fp = *owned;
  fp.form = &f;
  f.peer = &fp;
  forms[&f] = std::move(owned);
  auto* win = new FormWindow(fp);
  win->setAttribute(Qt::WA_QuitOnClose, false);
  fp.window = win;
  auto* scroller = new QScrollArea(win);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setWidgetResizable(false);
  scroller->setAutoFillBackground(false);
  scroller->viewport()->setAutoFillBackground(false);
  fp.scroller = scroller;
  auto* client = new Canvas(nullptr);
  client->formPeer = &fp;
  client->setAttribute(Qt::WA_NoMousePropagation);
  scroller->setWidget(client);
  client->setAutoFillBackground(false);  // the canvas paints the form's colour itself
  fp.client = client;
  formOf.insert(win, &fp);
  formOf.insert(client, &fp);
  applyWindowFlags(fp);
  for (Control* c : f.controls()) addControl(fp, *c);
  rebuildMenus(fp);
  for (Control* c : f.controls())
    if (ControlPeer* p = peerOf(*c)) syncAll(*p);
  syncWindow(fp, Prop::All);
}

// A window shown by another (a menu, a panel) stays in front of the window that showed it, as
// the window manager keeps a transient window above its parent: a maximised form must not
// cover the menu it opened. Only the stacking follows; the forms stay apart otherwise.
QWidget* Impl::showerOf(const FormPeer& fp) const {
  const Form& f = *fp.form;
  if (f.owner()) return nullptr;  // an owned window is stacked by its owner
  Form* by = app().activeForm();
  FormPeer* bp = by && by != &f ? peerOf(*by) : nullptr;
  QWidget* shower = bp ? bp->window.data() : nullptr;
  if (shower && by->visible() && shower->isVisible()) return shower;
  // A form that is closing (a page bringing the menu back as it goes) hands its place on: what
  // it shows stays in front of the window that it was kept in front of itself. With the form
  // gone already, that is the one window on show that stands on its own (the start form).
  QWindow* h = shower ? shower->windowHandle() : nullptr;
  QWindow* behind = h ? h->transientParent() : nullptr;
  QWidget* root = nullptr;
  int roots = 0;
  for (auto& [form, peer] : forms) {
    QWidget* w = peer->window;
    if (!w || w == shower || w == fp.window || !w->isVisible()) continue;
    if (behind && w->windowHandle() == behind) return w;
    if (!w->parentWidget() && w->windowHandle() && !w->windowHandle()->transientParent()) {
      root = w;
      ++roots;
    }
  }
  return !behind && roots == 1 ? root : nullptr;
}

// A window that goes (hidden or unloaded) hands the windows kept in front of it on to the window
// it was kept in front of itself: the menu that a closing menu opened stays in front of the
// start form.
// A window left with nothing to stay in front of (the start form as the first window closes)
// stands on its own again, a normal window to the window manager.
void Impl::handOnShown(QWidget* going) {
  QWindow* gone = going->windowHandle();
  if (!gone) return;
  QWindow* next = gone->transientParent();
  for (auto& [form, peer] : forms) {
    QWidget* w = peer->window;
    QWindow* h = w && w != going && !w->parentWidget() ? w->windowHandle() : nullptr;
    if (!h || h->transientParent() != gone) continue;
    h->setTransientParent(next);
    if (!w->isVisible()) continue;
    if (!next && (h->flags() & Qt::WindowType_Mask) == Qt::Dialog)
      h->setFlags((h->flags() & ~Qt::WindowType_Mask) | Qt::Window);
    nameTransientParent(*h, next != nullptr);
  }
}

void Impl::destroyWindow(Form& f) {
  auto it = forms.find(&f);
  if (it == forms.end()) return;
  FormPeer& fp = *it->second;
  if (auto m = modalLoops.find(&f); m != modalLoops.end()) m->second->quit();
  settingFocus = true;
  for (auto& [c, p] : fp.controls) {
    c->peer = nullptr;
    pending.erase(p.get());
    for (auto& w : p->registered)
      if (w) controlOf.remove(w.data());
  }
  fp.controls.clear();
  if (QWidget* win = fp.window) {
    // Windows it owns stay: they go with their own forms, and a dialog still running ends
    // on its own.
    const QObjectList children = win->children();
    for (QObject* o : children)
      if (auto* other = dynamic_cast<QWidget*>(o);
          other && (dynamic_cast<FormWindow*>(o) || dynamic_cast<QDialog*>(o))) {
        bool shown = other->isVisible();
        other->setParent(nullptr, other->windowFlags());
        if (shown) other->show();
      }
    formOf.remove(win);
    formOf.remove(fp.client.data());
    handOnShown(win);
    win->hide();
    win->deleteLater();
  }
  settingFocus = false;
  f.peer = nullptr;
  forms.erase(it);
}

void Impl::applyWindowFlags(FormPeer& fp, QWidget* above) {
  Form& f = *fp.form;
  QWidget* win = fp.window;
  BorderStyle b = f.borderStyle();
  bool tool = b == BorderStyle::FixedToolWindow || b == BorderStyle::SizableToolWindow;
  bool sizable = b == BorderStyle::Sizable || b == BorderStyle::SizableToolWindow;
  // A window manager may add buttons that the form leaves out (some draw every button
  // whatever the window asks for): such a window draws its own caption and frame.
  const bool ownCaption =
      b != BorderStyle::None && (tool || !f.controlBox() || !f.minButton() || !f.maxButton());
  Qt::WindowFlags flags;
  if (b == BorderStyle::None) {
    flags = Qt::Window | Qt::FramelessWindowHint;
  } else if (ownCaption) {
    flags = (tool ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint;
  } else {
    flags = (tool ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (f.controlBox()) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (f.minButton() && !tool) flags |= Qt::WindowMinimizeButtonHint;
      if (f.maxButton() && sizable && !tool) flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  // An owned window stays in front of its owner.
  QWidget* ownerWindow = nullptr;
  if (Form* owner = f.owner())
    if (FormPeer* op = peerOf(*owner)) ownerWindow = op->window;
  if (ownerWindow == win) ownerWindow = nullptr;
  if (ownerWindow) above = nullptr;
  // A window manager keeps a window in front of the one it is transient for only when it is a
  // dialog or a tool window (X11 names the transient parent of those alone).
  if ((ownerWindow || above) && (flags & Qt::WindowType_Mask) == Qt::Window)
    flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
  if (win->windowFlags() != flags || win->parentWidget() != ownerWindow) {
    fp.syncing = true;
    win->setParent(ownerWindow, flags);
    fp.syncing = false;
  }
  if (!ownerWindow && !win->isVisible()) {
    if (above) {
      win->winId();
      above->winId();
    }
    if (QWindow* w = win->windowHandle()) w->setTransientParent(above ? above->windowHandle() : nullptr);
  }
  if (ownCaption && !fp.captionBar) fp.captionBar = new CaptionBar(win, fp);
  if (fp.captionBar) fp.captionBar->setVisible(ownCaption);
  fp.frame = ownCaption ? 3 : 0;
  fp.caption = 0;
  if (ownCaption)
    fp.caption = static_cast<CaptionBar*>(fp.captionBar.data())->heightFor(tool ? Qt::Tool : Qt::Window);
  auto modality = f.isModal() ? Qt::ApplicationModal : Qt::NonModal;
  if (win->windowModality() != modality && !win->isVisible()) win->setWindowModality(modality);
}

namespace {
bool menuBarShown(const Form& f) {
  for (Menu* m : f.menus())
    if (m->visible()) return true;
  return false;
}
bool isFixed(BorderStyle b) {
  return b == BorderStyle::FixedSingle || b == BorderStyle::FixedDialog ||
         b == BorderStyle::FixedToolWindow;
}
}  // namespace

// How far the form's own visible controls reach (pixels): a design whose control runs a little
// past the client area still shows it whole.
QSize Impl::controlsExtent(const Form& f) const {
  FormPeer* fp = peerOf(f);
  if (fp && fp->extent) return *fp->extent;
  QSize extent;
  for (const Control* c : f.controls()) {
    if (c->container() || !c->effectivelyVisible()) continue;
    switch (c->kind()) {
      case ControlKind::Timer:
      case ControlKind::Menu:
      case ControlKind::Line:
      case ControlKind::CommonDialog:
      case ControlKind::ImageList:
      case ControlKind::Toolbar:
      case ControlKind::StatusBar:
        continue;
      default:
        break;
    }
    if (c->left() < 0 || c->top() < 0) continue;  // parked out of sight on purpose
    extent = extent.expandedTo(QSize(px(c->left() + c->width()), px(c->top() + c->height())));
  }
  if (fp) fp->extent = extent;
  return extent;
}

// The client size the form needs: its own, or more where a control reaches past it.
QSize Impl::formNeeds(const Form& f) const {
  return QSize(px(f.clientWidth()), px(f.clientHeight())).expandedTo(controlsExtent(f));
}

// The window keeps its size for a drawing that grows past it: the drawing scrolls.
QSize Impl::drawingExtent(const Form& f) const {
  // Bounded as the canvas is: a drawing zoomed without end does not make a canvas without end.
  constexpr double kMostTwips = 15.0 * 16000;
  return QSize(px(std::min(f.drawingRight(), kMostTwips)),
               px(std::min(f.drawingBottom(), kMostTwips)));
}

void Impl::layoutWindow(FormPeer& fp) {
  QWidget* win = fp.window;
  if (!win || !fp.client) return;
  const int frame = fp.frame, top = frame + fp.caption, inner = std::max(0, win->width() - 2 * frame);
  if (fp.captionBar && fp.caption > 0) fp.captionBar->setGeometry(frame, frame, inner, fp.caption);
  int menuHeight = 0;
  if (fp.menuBar) {
    if (menuBarShown(*fp.form)) {
      menuHeight = fp.menuBar->sizeHint().height();
      fp.menuBar->setGeometry(frame, top, inner, menuHeight);
      fp.menuBar->show();
    } else {
      fp.menuBar->hide();
    }
  }
  QRect client(frame, top + menuHeight, inner,
               std::max(0, win->height() - top - frame - menuHeight));
  Form& f = *fp.form;
  if (f.centredClientArea()) {
    // The margins around it are the window's own, painted in the form's colour.
    QSize designed =
        QSize(px(f.designedClientWidth()), px(f.designedClientHeight())).expandedTo(controlsExtent(f));
    if (client.width() > designed.width())
      client = QRect(client.left() + (client.width() - designed.width()) / 2, client.top(),
                     designed.width(), client.height());
    if (client.height() > designed.height())
      client = QRect(client.left(), client.top() + (client.height() - designed.height()) / 2,
                     client.width(), designed.height());
  }
  // What the form needs beyond the area the window gives it scrolls; a scroll bar takes its
  // room from the other direction.
  QSize need = fp.needed;
  if (f.windowState() == WindowState::Maximized)
    need = QSize(px(f.designedClientWidth()), px(f.designedClientHeight()));
  need = need.expandedTo(controlsExtent(f)).expandedTo(drawingExtent(f));
  const int bar = fp.scroller ? fp.scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  bool across = need.width() > client.width();
  const bool down = need.height() > client.height() - (across ? bar : 0);
  across = across || need.width() > client.width() - (down ? bar : 0);
  const QSize view = client.size() - QSize(down ? bar : 0, across ? bar : 0);
  QSize canvas(std::max(view.width(), need.width()), std::max(view.height(), need.height()));
  if (fp.scroller) {
    if (fp.scroller->geometry() != client) fp.scroller->setGeometry(client);
    if (fp.client->size() != canvas) fp.client->resize(canvas);
  } else if (fp.client->geometry() != client) {
    fp.client->setGeometry(client);
  }
  layoutAligned(fp);
}

void Impl::setClientSize(FormPeer& fp) {
  QWidget* win = fp.window;
  Form& f = *fp.form;
  if (win->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) {
    layoutWindow(fp);
    return;
  }
  int menuHeight = fp.menuBar && menuBarShown(f) ? fp.menuBar->sizeHint().height() : 0;
  const QSize needs = formNeeds(f);
  QSize want(needs.width() + 2 * fp.frame, needs.height() + menuHeight + fp.caption + 2 * fp.frame);
  // A window no larger than the screen's free area (less the frame a window manager adds):
  // the rest of the form scrolls.
  fp.needed = QSize(0, 0);
  if (QScreen* screen = win->screen() ? win->screen() : QGuiApplication::primaryScreen()) {
    QSize room = screen->availableGeometry().size();
    QSize margins = win->isVisible() ? win->frameGeometry().size() - win->size() : QSize();
    if (!win->isVisible() && !fp.captionBar) margins = QSize(8, 31);
    margins = margins.expandedTo(QSize(0, 0));
    room -= margins;
    if (want.width() > room.width()) {
      fp.needed.setWidth(needs.width());
      want.setWidth(std::max(room.width(), 100));
    }
    if (want.height() > room.height()) {
      fp.needed.setHeight(needs.height());
      want.setHeight(std::max(room.height(), 100));
    }
    // A scroll bar along one side takes its room from the other: give it, where there is room.
    const int bar = fp.scroller ? fp.scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    if (fp.needed.height() > 0 && fp.needed.width() == 0)
      want.setWidth(std::min(want.width() + bar, std::max(room.width(), want.width())));
    if (fp.needed.width() > 0 && fp.needed.height() == 0)
      want.setHeight(std::min(want.height() + bar, std::max(room.height(), want.height())));
  }
  fp.syncing = true;
  if (isFixed(f.borderStyle())) {
    if (win->minimumSize() != want || win->maximumSize() != want) win->setFixedSize(want);
  } else {
    win->setMinimumSize(0, 0);
    win->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  if (win->size() != want) win->resize(want);
  fp.syncing = false;
  layoutWindow(fp);
}

void Impl::syncWindow(FormPeer& fp, Prop prop) {
  Form& f = *fp.form;
  QWidget* win = fp.window;
  if (!win) return;
  bool all = prop == Prop::All;
  fp.syncing = true;
  if (all || prop == Prop::Text) win->setWindowTitle(qs(f.caption()));
  if ((all || prop == Prop::Text || prop == Prop::Picture) && fp.captionBar) fp.captionBar->update();
  if (all || prop == Prop::Picture) {
    QPixmap icon = pixmapOf(f.icon());
    if (!icon.isNull()) win->setWindowIcon(QIcon(icon));
    fp.client->update();
  }
  if (all || prop == Prop::Colors) {
    fp.client->update();
    win->update();
  }
  if (all || prop == Prop::Geometry) {
    setClientSize(fp);
    fp.syncing = true;
    QPoint at(px(f.left()), px(f.top()));
    // A maximised window stands where the window manager put it.
    if (!(win->windowState() & Qt::WindowMaximized) && win->pos() != at) win->move(at);
  }
  if (all || prop == Prop::Style) {
    if (win->isVisible() && stateOf(*win) != f.windowState()) {
      // A window manager may minimise a window together with the windows it is kept in front
      // of (openbox minimises the whole chain): a form minimises alone, and is kept in front
      // again once it is back.
      QWindow* handle = win->windowHandle();
      switch (f.windowState()) {
        case WindowState::Minimized:
          if (handle) nameTransientParent(*handle, false);
          win->showMinimized();
          break;
        case WindowState::Maximized:
          win->showMaximized();
          if (handle) nameTransientParent(*handle);
          break;
        case WindowState::Normal:
          win->showNormal();
          if (handle) nameTransientParent(*handle);
          break;
      }
      reportSizeLater(fp);
    }
    if (auto cursor = cursorOf(f.mousePointer()))
      fp.client->setCursor(*cursor);
    else
      fp.client->unsetCursor();
  }
  if (all || prop == Prop::Enabled) win->setEnabled(f.enabled());
  fp.syncing = false;
}

void Impl::rebuildMenus(FormPeer& fp) {
  fp.menusDirty = false;
  QWidget* win = fp.window;
  if (!win) return;
  Form& f = *fp.form;
  if (!fp.menuBar) {
    // Made with the first menu: most forms have none, and a bar costs a window its start.
    if (f.menus().empty()) return;
    auto* bar = new QMenuBar(win);
    bar->setNativeMenuBar(false);
    bar->hide();
    fp.menuBar = bar;
  }
  fp.menuBar->clear();
  for (QAction* a : win->actions()) win->removeAction(a);
  if (fp.menuRoot) fp.menuRoot->deleteLater();
  auto* root = new QWidget(win);
  root->hide();
  fp.menuRoot = root;
  std::function<void(Menu&, QWidget*)> build = [&](Menu& m, QWidget* into) {
    ControlPeer& mp = addControl(fp, m);
    ControlPeer* pp = &mp;
    std::vector<Menu*> items;
    for (Control* c : f.controls())
      if (c->kind() == ControlKind::Menu && static_cast<Menu*>(c)->parent() == &m)
        items.push_back(static_cast<Menu*>(c));
    mp.menu = nullptr;
    if (items.empty()) {
      auto* a = new QAction(root);
      if (m.isSeparator()) {
        a->setSeparator(true);
      } else {
        a->setText(qs(m.caption()));
        if (!m.shortcut().empty())
          a->setShortcut(QKeySequence::fromString(qs(m.shortcut()), QKeySequence::PortableText));
        connect(a, &QAction::triggered, pp, [this, pp] {
          QPointer<ControlPeer> alive(pp);
          static_cast<Menu&>(*pp->c).userClick();
          if (alive) syncMenu(*alive);
        });
        // The shortcut works while the window is active.
        win->addAction(a);
      }
      mp.action = a;
      into->addAction(a);
    } else {
      auto* menu = new QMenu(qs(m.caption()), root);
      mp.menu = menu;
      mp.action = menu->menuAction();
      // A menu's Click comes as it opens, so that its handler can set up the items.
      connect(menu, &QMenu::aboutToShow, pp, [pp] { static_cast<Menu&>(*pp->c).userClick(); });
      into->addAction(menu->menuAction());
      for (Menu* item : items) build(*item, menu);
    }
    syncMenu(mp);
  };
  for (Menu* top : f.menus()) build(*top, fp.menuBar);
  setClientSize(fp);
}

void Impl::windowResized(FormPeer& fp) {
  layoutWindow(fp);
  QWidget* win = fp.window;
  if (fp.syncing || !win->isVisible() || (win->windowState() & Qt::WindowMinimized)) return;
  Form& f = *fp.form;
  QSize size = fp.client->size();
  if (size.width() == px(f.clientWidth()) && size.height() == px(f.clientHeight())) return;
  // The room given to controls that reach past the client area is the window's, not the form's.
  if (f.windowState() != WindowState::Maximized && size == formNeeds(f)) return;
  f.userResize(tw(size.width()), tw(size.height()));
}

void Impl::reportSizeLater(FormPeer& fp) {
  // The form guessed the size of a maximised window; the real one follows once the form is done.
  FormPeer* target = &fp;
  QTimer::singleShot(0, target, [this, target] { windowResized(*target); });
}

void Impl::windowStateChanged(FormPeer& fp) {
  if (fp.syncing) return;
  QPointer<FormPeer> alive(&fp);
  fp.form->userWindowState(stateOf(*fp.window));
  if (alive) windowResized(fp);
}

void Impl::windowMoved(FormPeer& fp) {
  if (fp.syncing || !fp.window->isVisible()) return;
  fp.form->userMoved(tw(fp.window->x()), tw(fp.window->y()));
}

void Impl::windowActivated(FormPeer& fp) {
  QWidget* w = fp.window;
  std::erase_if(activated, [w](const QPointer<QWidget>& p) { return !p || p == w; });
  activated.push_back(w);
  if (fp.form->loaded() && fp.form->visible()) fp.form->userActivated();
}

void Impl::windowCloseRequested(FormPeer& fp) {
  fp.form->userClose();
}

namespace {
bool onShow(const QWidget* w) { return w && w->isVisible() && !w->isMinimized(); }
}  // namespace

QWidget* Impl::dialogParent() const {
  // A window just closed can still be the active one until Qt deletes it; a dialog given it as
  // parent would go with it while it runs.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  if (Form* f = app().activeForm())
    if (FormPeer* fp = peerOf(*f); fp && onShow(fp->window)) return fp->window;
  if (QWidget* active = QApplication::activeWindow(); onShow(active)) return active;
  // No window of the suite is active (a page has just closed, another program's window is in
  // front): a box without a parent would be kept in front of Qt's hidden group window only, and
  // the window manager may put it under the form the user sees.
  return frontForm();
}

QWidget* Impl::frontForm() const {
  std::vector<QWidget*> shown;
  for (auto& [form, peer] : forms)
    if (QWidget* w = peer->window; form->visible() && onShow(w)) shown.push_back(w);
  if (shown.empty()) return nullptr;
  const std::vector<unsigned long> stacking = windowStacking();
  for (auto id = stacking.rbegin(); id != stacking.rend(); ++id)
    for (QWidget* w : shown)
      if (w->internalWinId() == *id) return w;
  for (auto w = activated.rbegin(); w != activated.rend(); ++w)
    if (std::find(shown.begin(), shown.end(), w->data()) != shown.end()) return *w;
  return shown.front();
}

// ---- the user's mouse and keys ------------------------------------------------------------

bool Impl::seenBefore(const LastInput& in) {
  // An event a widget did not take goes on to its parent: it was reported already.
  bool same = in == last_;
  last_ = in;
  return same;
}

bool Impl::eventFilter(QObject* obj, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return obj->isWidgetType() && mouseEvent(obj, static_cast<QMouseEvent*>(e));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return obj->isWidgetType() && keyEvent(obj, static_cast<QKeyEvent*>(e));
    case QEvent::ShortcutOverride:
      return obj->isWidgetType() && menuShortcut(obj, static_cast<QKeyEvent*>(e));
    case QEvent::Wheel:
      return obj->isWidgetType() &&
             wheelScrollsForm(static_cast<QWidget*>(obj), static_cast<QWheelEvent*>(e));
    case QEvent::FocusIn:
      if (obj->isWidgetType() && focusToBeSeen(static_cast<QFocusEvent*>(e)->reason()))
        bringFocusIntoView(static_cast<QWidget*>(obj));
      return false;
    default:
      return false;
  }
}

bool Impl::menuShortcut(QObject* obj, QKeyEvent* e) {
  // A menu's shortcut comes before the keys a text box would take for itself (Ctrl+C, Ctrl+Z).
  FormPeer* fp = formOf.value(static_cast<QWidget*>(obj)->window());
  if (!fp || !fp->window) return false;
  QKeySequence pressed(e->keyCombination());
  for (QAction* a : fp->window->actions())
    if (a->isEnabled() && a->isVisible() && !a->shortcut().isEmpty() && a->shortcut() == pressed) {
      e->ignore();
      return true;
    }
  return false;
}

namespace {
struct Target {
  ControlPeer* control = nullptr;
  FormPeer* form = nullptr;
  QWidget* widget = nullptr;
};

// The control or form an input event belongs to: the nearest one up the widget
// chain, without leaving the window.
Target targetOf(const Impl& impl, QWidget* from) {
  for (QWidget* w = from; w; w = w->parentWidget()) {
    if (ControlPeer* p = impl.controlOf.value(w)) return {p, p->form, w};
    if (FormPeer* fp = impl.formOf.value(w)) return {nullptr, fp, w};
    if (w->isWindow()) break;
  }
  return {};
}
}  // namespace

bool Impl::mouseEvent(QObject* obj, QMouseEvent* e) {
  LastInput in{e->type(),
               e->timestamp(),
               e->globalPosition(),
               static_cast<int>(e->button()) | (static_cast<int>(e->buttons()) << 8),
               static_cast<int>(e->modifiers()),
               nullptr};
  if (seenBefore(in)) return false;
  auto* widget = static_cast<QWidget*>(obj);
  Target t = targetOf(*this, widget);
  if (!t.form) return false;
  int shift = shiftOf(e->modifiers());
  int button = buttonOf(e->button());
  if (t.control) {
    ControlPeer& p = *t.control;
    Control& c = *p.c;
    if (!reportsMouse(c.kind())) return false;
    // A tool bar's buttons report ButtonClick; the mouse events are the bar's own.
    if (c.kind() == ControlKind::Toolbar && dynamic_cast<QToolButton*>(widget)) return false;
    flushPeer(p);
    QWidget* origin = p.canvas ? p.canvas.data() : p.w.data();
    if (!origin) return false;
    QPointF pos = origin->mapFromGlobal(e->globalPosition());
    double x = tw(pos.x()), y = tw(pos.y());
    if (c.kind() == ControlKind::PictureBox) {
      auto& pb = static_cast<PictureBox&>(c);
      x = pb.fromTwipsX(x);
      y = pb.fromTwipsY(y);
    }
    QPointer<ControlPeer> alive(&p);
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        p.afterDblClick = false;
        p.selectionByPress = false;
        c.userMouseDown(button, shift, x, y);
        break;
      case QEvent::MouseMove:
        c.userMouseMove(buttonsOf(e->buttons()), shift, x, y);
        break;
      case QEvent::MouseButtonDblClick:
        if (hasDblClick(c.kind())) {
          p.afterDblClick = true;
          c.userDblClick();
        } else {
          p.selectionByPress = false;
          c.userMouseDown(button, shift, x, y);
        }
        break;
      case QEvent::MouseButtonRelease: {
        if (isButton(c.kind())) return false;  // reported once the button has come up
        bool fromList = c.kind() == ControlKind::ListBox || c.kind() == ControlKind::TabStrip;
        if (p.afterDblClick || fromList) {
          p.afterDblClick = false;
          mouseUpOnly(c, button, shift, x, y);
        } else {
          c.userMouseUp(button, shift, x, y);
        }
        if (alive && c.kind() == ControlKind::StatusBar && button == vbLeftButton) {
          auto& bar = static_cast<StatusBar&>(c);
          auto* sw = static_cast<StatusBarWidget*>(p.w.data());
          int i = sw->panelAt(sw->mapFromGlobal(e->globalPosition().toPoint()));
          if (i >= 0 && !bar.simpleStyle && i < static_cast<int>(bar.panels().size())) {
            StatusBar::Panel panel = bar.panels()[static_cast<size_t>(i)];
            bar.PanelClick.fire(&c.form(), panel);
          }
        }
        break;
      }
      default:
        break;
    }
    last_ = in;  // a dialog its handler ran saw other events meanwhile
    return !alive;  // the control went: its widget takes nothing more
  }
  FormPeer& fp = *t.form;
  if (t.widget != fp.client) return false;
  Form& f = *fp.form;
  QPointF pos = fp.client->mapFromGlobal(e->globalPosition());
  double x = tw(pos.x()), y = tw(pos.y());
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      fp.afterDblClick = false;
      f.userMouseDown(button, shift, x, y);
      break;
    case QEvent::MouseMove:
      f.userMouseMove(buttonsOf(e->buttons()), shift, x, y);
      break;
    case QEvent::MouseButtonDblClick:
      fp.afterDblClick = true;
      f.userDblClick();
      break;
    case QEvent::MouseButtonRelease:
      if (fp.afterDblClick) {
        fp.afterDblClick = false;
        auto fx = static_cast<float>(f.fromTwipsX(x)), fy = static_cast<float>(f.fromTwipsY(y));
        if (f.enabled())
          runHandler(&f, Trap::Default, [&] { f.Form_MouseUp(button, shift, fx, fy); });
      } else {
        f.userMouseUp(button, shift, x, y);
      }
      break;
    default:
      break;
  }
  last_ = in;
  return false;
}

void Impl::buttonReleased(ControlPeer& p, QMouseEvent* e, bool inside) {
  if (!p.w) return;
  Control& c = *p.c;
  QPointF pos = p.w->mapFromGlobal(e->globalPosition());
  double x = tw(pos.x()), y = tw(pos.y());
  int button = buttonOf(e->button()), shift = shiftOf(e->modifiers());
  // Released off the button, or the end of a double click: no Click.
  if (p.afterDblClick || !inside) {
    p.afterDblClick = false;
    mouseUpOnly(c, button, shift, x, y);
    return;
  }
  QPointer<ControlPeer> alive(&p);
  c.userMouseUp(button, shift, x, y);
  if (alive) syncAll(*alive);
}

void Impl::updateKeyStates() {
  for (auto& [f, fp] : forms)
    for (auto& [c, p] : fp->controls)
      if (c->kind() == ControlKind::StatusBar && p->w) p->w->update();
}

bool Impl::keyEvent(QObject* obj, QKeyEvent* e) {
  LastInput in{e->type(), e->timestamp(), {}, e->key(), static_cast<int>(e->modifiers()), e};
  if (seenBefore(in)) return false;
  if (dynamic_cast<QMenuBar*>(obj)) return false;  // walking the menus with the keyboard
  Target t = targetOf(*this, static_cast<QWidget*>(obj));
  if (!t.form) return false;
  int keyCode = keyCodeOf(*e);
  char ch = charOf(*e);
  if (keyCode == 0 && ch == 0) return false;
  int shift = shiftOf(e->modifiers());
  Form& f = *t.form->form;
  QPointer<FormPeer> formAlive(t.form);

  if (e->type() == QEvent::KeyPress) {
    // What the status bar's key panels show.
    bool before[3] = {capsOn, numOn, insertOn};
    if (e->key() == Qt::Key_CapsLock) capsOn = !capsOn;
    if (e->key() == Qt::Key_NumLock) numOn = !numOn;
    if (e->key() == Qt::Key_Insert && !e->isAutoRepeat()) insertOn = !insertOn;
    if (std::isalpha(static_cast<unsigned char>(ch)))
      capsOn = (std::isupper(static_cast<unsigned char>(ch)) != 0) != ((shift & vbShiftMask) != 0);
    if ((e->modifiers() & Qt::KeypadModifier) && e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
      numOn = true;
    if (before[0] != capsOn || before[1] != numOn || before[2] != insertOn) updateKeyStates();
  } else {
    if (e->isAutoRepeat() || keyCode == 0) return false;
    // The release of a key pressed in a dialog (the Enter that closed a message box) is not
    // this form's.
    if (keysDown.erase(keyCode) == 0) return false;
    f.keyUp(keyCode, shift);
    return false;
  }

  ControlPeer* p = t.control;
  if (p && !p->c->canHaveFocus()) p = nullptr;
  QPointer<ControlPeer> alive(p);
  if (p) {
    flushPeer(*p);
    if (f.activeControl() != p->c) f.setActiveControl(p->c);
    if (!alive || !formAlive) return true;
  }
  const unsigned dialogsBefore = dialogsRun;
  if (keyCode != 0) keysDown.insert(keyCode);
  Form::KeyResult r = f.keyDownAndPress(keyCode, shift, ch);
  // Events of the dialogs it ran came in between: the same event on its way up to the parent
  // widgets is this one again.
  last_ = in;
  if (dialogsRun != dialogsBefore) {
    // A dialog opened by this key has taken it: no widget of the form gets it any more, and
    // its release went to the dialog.
    keysDown.erase(keyCode);
    return true;
  }
  if (!formAlive || (p && !alive)) return true;
  if (r.consumed) return true;
  if (r.keyCode == 0 && r.keyAscii == 0) return true;
  // Insert switches a rich text box between inserting and overwriting.
  if (p && p->c->kind() == ControlKind::RichTextBox && r.keyCode == vbKeyInsert && shift == 0) {
    auto& box = static_cast<RichTextBox&>(*p->c);
    box.setOverwriteMode(!box.overwriteMode());
    return true;
  }
  // Enter on a button with the focus clicks it, as Space does.
  if (p && p->c->kind() == ControlKind::CommandButton && keyCode == vbKeyReturn) {
    const unsigned beforeClick = dialogsRun;
    p->c->userClick();
    if (dialogsRun != beforeClick) keysDown.erase(keyCode);
    return true;
  }
  if (ch != 0 && r.keyAscii != static_cast<unsigned char>(ch)) {
    // A KeyPress handler changed the character: the widget gets the new one.
    if (p && r.keyAscii != 0) insertTyped(*p, static_cast<char>(r.keyAscii));
    return true;
  }
  return false;
}

void Impl::focusChanged(QWidget*, QWidget* now) {
  if (settingFocus || !now) return;
  ControlPeer* p = nullptr;
  for (QWidget* w = now; w && !p; w = w->parentWidget()) {
    p = controlOf.value(w);
    if (w->isWindow()) break;
  }
  if (!p || !p->c->canHaveFocus()) return;
  Form& f = p->c->form();
  if (f.activeControl() != p->c) f.setActiveControl(p->c);
}

// ---- timers -------------------------------------------------------------------------------

void Impl::rearmTimers() {
  // The earliest due time among the timers that can fire now; one whose handler is running
  // (in a modal loop, say) waits for it to end.
  double next = -1;
  for (auto& [f, fp] : forms)
    for (Control* c : f->controls()) {
      if (c->kind() != ControlKind::Timer) continue;
      auto* t = static_cast<Timer*>(c);
      if (!t->enabled() || t->interval() <= 0 || t->busy) continue;
      if (next < 0 || t->nextDue < next) next = t->nextDue;
    }
  if (next < 0) {
    timer.stop();
    return;
  }
  double wait = next - backend.nowMs();
  timer.start(std::max(0, static_cast<int>(std::ceil(wait))));
}

void Impl::timerFired() {
  app().runDueTimers();
  rearmTimers();
}

void Impl::beforeNestedLoop(bool dialog) {
  flush();
  rearmTimers();
  if (dialog) ++dialogsRun;
}

// ---- Backend ------------------------------------------------------------------------------

namespace {
void warmFontConfig() {
#ifdef KVT_HAVE_FONTCONFIG
  FcInit();
#endif
}

void setUpLook() {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
    QApplication::setStyle(style);
  QPalette pal(qcolor(vbButtonFace), qcolor(vbButtonFace));
  pal.setColor(QPalette::WindowText, qcolor(vbWindowText));
  pal.setColor(QPalette::Base, qcolor(vbWindowBackground));
  pal.setColor(QPalette::AlternateBase, qcolor(vb3DLight));
  pal.setColor(QPalette::Text, qcolor(vbWindowText));
  pal.setColor(QPalette::ButtonText, qcolor(vbButtonText));
  pal.setColor(QPalette::Light, qcolor(vb3DHighlight));
  pal.setColor(QPalette::Midlight, qcolor(vb3DLight));
  pal.setColor(QPalette::Dark, qcolor(vbButtonShadow));
  pal.setColor(QPalette::Shadow, qcolor(vb3DDKShadow));
  pal.setColor(QPalette::Highlight, qcolor(vbHighlight));
  pal.setColor(QPalette::HighlightedText, qcolor(vbHighlightText));
  pal.setColor(QPalette::ToolTipBase, qcolor(vbInfoBackground));
  pal.setColor(QPalette::ToolTipText, qcolor(vbInfoText));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, qcolor(vbGrayText));
  QApplication::setPalette(pal);
  QApplication::setFont(qfont(Font{}));
}
}  // namespace

Backend::Backend(int& argc, char** argv) {
  if (!QApplication::instance()) {
    // Fontconfig reads its configuration and font caches (7 ms here) on a thread of its own
    // while Qt connects to the display; the first font asked for below then finds it read.
    std::thread readFontConfig(warmFontConfig);
    ownApp_ = std::make_unique<QApplication>(argc, argv);
    readFontConfig.join();
  }
  QApplication::setQuitOnLastWindowClosed(false);
  setUpLook();
  impl_ = std::make_unique<Impl>(*this);
  app().setBackend(this);
}

Backend::~Backend() {
  if (app().hasBackend() && &app().backend() == this) app().setBackend(nullptr);
  impl_.reset();
  ownApp_.reset();
}

int Backend::run() {
  app().setQuitHandler([] { QCoreApplication::exit(0); });
  if (impl_->forms.empty()) return 0;
  return QApplication::exec();
}

void Backend::flush() {
  impl_->flush();
}

QWidget* Backend::windowOf(const Form& f) const {
  FormPeer* fp = impl_->peerOf(f);
  return fp ? fp->window.data() : nullptr;
}

QWidget* Backend::clientOf(const Form& f) const {
  FormPeer* fp = impl_->peerOf(f);
  return fp ? fp->client.data() : nullptr;
}

std::vector<int> Backend::layoutRichText(RichTextBox& box) {
  ControlPeer* p = impl_->peerOf(box);
  if (!p || !p->w) return box.fixedCellLayout();
  return impl_->layoutRich(*p);
}

QWidget* Backend::widgetOf(const Control& c) const {
  ControlPeer* p = impl_->peerOf(c);
  if (p && p->waited && !p->w) {
    // Asked for: the hidden control's widget is made now, as it would have been at the start.
    impl_->createWidget(*p, true);
    impl_->syncAll(*p);
  }
  return p ? p->w.data() : nullptr;
}

void Backend::formLoaded(Form& f) {
  impl_->createWindow(f);
}
void Backend::formUnloaded(Form& f) {
  impl_->destroyWindow(f);
}

void Backend::formShown(Form& f) {
  impl_->flush();
  FormPeer* fp = impl_->peerOf(f);
  if (!fp || !fp->window) return;
  QWidget* win = fp->window;
  if (!win->isVisible()) {
    impl_->applyWindowFlags(*fp, impl_->showerOf(*fp));
    impl_->setClientSize(*fp);
    fp->syncing = true;
    win->move(px(f.left()), px(f.top()));
  }
  fp->syncing = true;
  switch (f.windowState()) {
    case WindowState::Minimized:
      win->showMinimized();
      break;
    case WindowState::Maximized:
      win->showMaximized();
      break;
    case WindowState::Normal:
      if (win->isMinimized())
        win->showNormal();
      else
        win->show();
      break;
  }
  fp->syncing = false;
  if (QWindow* handle = win->windowHandle()) nameTransientParent(*handle);
  impl_->layoutWindow(*fp);
  if (f.windowState() == WindowState::Maximized) impl_->reportSizeLater(*fp);
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) win->raise();
  win->activateWindow();
}

void Backend::formHidden(Form& f) {
  if (auto m = impl_->modalLoops.find(&f); m != impl_->modalLoops.end()) m->second->quit();
  FormPeer* fp = impl_->peerOf(f);
  if (!fp || !fp->window) return;
  impl_->settingFocus = true;
  impl_->handOnShown(fp->window);
  fp->window->hide();
  impl_->settingFocus = false;
}

void Backend::formChanged(Form& f, Prop p) {
  if (FormPeer* fp = impl_->peerOf(f)) impl_->syncWindow(*fp, p);
}

void Backend::runModal(Form& f) {
  impl_->beforeNestedLoop();
  QEventLoop loop;
  QEventLoop* outer = nullptr;
  if (auto it = impl_->modalLoops.find(&f); it != impl_->modalLoops.end()) outer = it->second;
  impl_->modalLoops[&f] = &loop;
  while (f.loaded() && f.visible()) loop.exec(QEventLoop::DialogExec);
  if (outer)
    impl_->modalLoops[&f] = outer;
  else
    impl_->modalLoops.erase(&f);
}

void Backend::controlAdded(Control& c) {
  FormPeer* fp = impl_->peerOf(c.form());
  if (!fp) return;
  fp->extent.reset();
  // The control is still being made: it is mirrored once it is whole.
  ControlPeer& p = impl_->addControl(*fp, c);
  if (c.kind() != ControlKind::Menu) impl_->schedule(p);
}

void Backend::controlRemoved(Control& c) {
  if (FormPeer* fp = impl_->peerOf(c.form())) fp->extent.reset();
  impl_->removeControl(c);
}

void Backend::controlChanged(Control& c, Prop p) {
  if (p == Prop::Geometry || p == Prop::Visible || p == Prop::All)
    if (FormPeer* fp = impl_->peerOf(c.form())) fp->extent.reset();
  ControlPeer* peer = impl_->peerOf(c);
  if (!peer || peer->syncing) return;
  impl_->sync(*peer, p);
}

void Backend::surfaceChanged(Surface& s) {
  // The canvas knows its own surface, so the one last told is checked without a search.
  auto* canvas = static_cast<Canvas*>(impl_->lastChangedCanvas.data());
  if (!canvas || canvas->surface() != &s) {
    canvas = nullptr;
    if (auto* f = dynamic_cast<Form*>(&s)) {
      if (FormPeer* fp = impl_->peerOf(*f); fp && fp->client)
        canvas = static_cast<Canvas*>(fp->client.data());
    } else if (auto* pb = dynamic_cast<PictureBox*>(&s)) {
      if (ControlPeer* p = impl_->peerOf(*pb); p && p->canvas)
        canvas = dynamic_cast<Canvas*>(p->canvas.data());
    }
    if (!canvas) return;
    impl_->lastChangedCanvas = canvas;
  }
  canvas->updateOnce();
}

void Backend::focusChanged(Control* c) {
  if (!c) return;
  ControlPeer* p = impl_->peerOf(*c);
  if (!p || !p->w || p->w->hasFocus()) return;
  impl_->settingFocus = true;
  p->w->setFocus(Qt::OtherFocusReason);
  impl_->settingFocus = false;
}

double Backend::nowMs() {
  return static_cast<double>(impl_->clock.nsecsElapsed()) / 1e6;
}

void Backend::timersChanged() {
  impl_->rearmTimers();
}

TextSize Backend::measureText(const Font& f, const std::string& text) {
  // As a label lays the text out: its fractional width rounded up (a box of the rounded-down
  // width wraps the last word), and whole pixels of line spacing per line.
  QFontMetricsF fm(qfont(f));
  QStringList lines = toQtLines(text).split('\n');
  double width = 0;
  for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
  return TextSize{tw(std::ceil(width)), tw(std::ceil(fm.lineSpacing()) * lines.size())};
}

double Backend::screenWidthTwips() {
  QScreen* s = QGuiApplication::primaryScreen();
  return tw(s ? s->availableGeometry().width() : 1920);
}

double Backend::screenHeightTwips() {
  QScreen* s = QGuiApplication::primaryScreen();
  return tw(s ? s->availableGeometry().height() : 1080);
}

void Backend::setMousePointer(int pointer) {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (auto cursor = cursorOf(pointer)) QApplication::setOverrideCursor(*cursor);
}

std::string Backend::clipboardText() {
  return ls(QGuiApplication::clipboard()->text());
}

void Backend::setClipboardText(const std::string& t) {
  QGuiApplication::clipboard()->setText(qs(t));
}

void Backend::doEvents() {
  impl_->beforeNestedLoop(false);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Backend::beep() {
  QApplication::beep();
}

}  // namespace ui::qt
