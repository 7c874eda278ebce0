// The widgets of the controls: made per kind, set from the control's state, and reporting what
// the user does with them.
#include "ui/controls.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <algorithm>

#include "ui/common_controls.h"
#include "ui/menu.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/widgets.h"
#include "ui/richtext.h"

namespace ui::qt {

namespace {
// Tabs with the platform's small margins around their captions.
class NarrowTabStyle : public QProxyStyle {
 public:
  // Only the blank space around a tab's caption is changed; any other metric goes to the base
  // style, so the tabs keep the look of the application's style.
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    if (m == PM_TabBarTabHSpace) return 10;
    if (m == PM_TabBarTabVSpace) return 6;
    return QProxyStyle::pixelMetric(m, o, w);
  }
};

// QWidget::setStyle does not take ownership of the style, so the object has to outlive the tab
// bars that use it. It is made at the first call and not deleted.
QStyle* narrowTabStyle() {
  static NarrowTabStyle* style = new NarrowTabStyle;  // shared by every tab strip
  return style;
}
}  // namespace

namespace {

// The kind of Qt widget that a control is shown with. createWidget keeps the value in the peer's
// widgetType and compares it with wantedType later to see whether the present widget still suits.
// wtNone stands for controls without a widget.
enum WidgetType {
  wtNone,
  wtButton,
  wtLabel,
  wtLineEdit,
  wtPlainEdit,
  wtOption,
  wtCheck,
  wtCombo,
  wtList,
  wtFrame,
  wtPicture,
  wtImage,
  wtLine,
  wtShape,
  wtScroll,
  wtProgress,
  wtSlider,
  wtTabs,
  wtToolbar,
  wtStatus,
  wtRich,
  wtTable,
};

// The answer depends on the kind alone, except for a text box, where multiLine chooses between two
// classes of editor. Switching multiLine therefore makes createWidget replace the widget. The
// return after the switch covers a value outside the listed kinds.
int wantedType(const Control& c) {
  switch (c.kind()) {
    case ControlKind::CommandButton:
      return wtButton;
    case ControlKind::Label:
      return wtLabel;
    case ControlKind::TextBox:
      return c.state().multiLine ? wtPlainEdit : wtLineEdit;
    case ControlKind::OptionButton:
      return wtOption;
    case ControlKind::CheckBox:
      return wtCheck;
    case ControlKind::ComboBox:
      return wtCombo;
    case ControlKind::ListBox:
      return wtList;
    case ControlKind::Frame:
      return wtFrame;
    case ControlKind::PictureBox:
      return wtPicture;
    case ControlKind::Image:
      return wtImage;
    case ControlKind::Line:
      return wtLine;
    case ControlKind::Shape:
      return wtShape;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
      return wtScroll;
    case ControlKind::ProgressBar:
      return wtProgress;
    case ControlKind::Slider:
      return wtSlider;
    case ControlKind::TabStrip:
      return wtTabs;
    case ControlKind::Toolbar:
      return wtToolbar;
    case ControlKind::StatusBar:
      return wtStatus;
    case ControlKind::RichTextBox:
      return wtRich;
    case ControlKind::OLE:
    case ControlKind::Grid:
      return wtTable;
    case ControlKind::Timer:
    case ControlKind::ImageList:
    case ControlKind::Menu:
    case ControlKind::CommonDialog:
      return wtNone;
  }
  return wtNone;
}

// Kinds whose hidden widget can wait until the control is first shown: the form keeps all
// their state, and nothing asks the widget of a hidden one. Containers are made at once (their
// children's widgets go into them), as are rich-text boxes (whose lines are laid out by the
// widget) and the kinds that line up along the window's edges.
bool mayWait(const Control& c) {
  switch (c.kind()) {
    case ControlKind::CommandButton:
    case ControlKind::Label:
    case ControlKind::TextBox:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::Image:
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
    case ControlKind::ProgressBar:
    case ControlKind::Slider:
      return true;
    default:
      return false;
  }
}

// Tool bars and status bars of a form line up along its top and bottom edge.
bool isAligned(const Control& c) {
  // A bar inside a container is not aligned: syncGeometry then gives it its own rectangle like any
  // other control.
  return (c.kind() == ControlKind::Toolbar || c.kind() == ControlKind::StatusBar) && !c.container();
}

// Lists, rich text and grids can take many changes in one handler: they are mirrored once the
// handler is done.
bool isDeferred(ControlKind k, Prop p) {
  // Place, visibility, enabling and stacking do not touch the contents, so even a grid takes them
  // at once. sync still queues them if the peer is already dirty.
  if (p == Prop::Geometry || p == Prop::Visible || p == Prop::Enabled || p == Prop::ZOrder)
    return false;
  switch (k) {
    case ControlKind::RichTextBox:
    case ControlKind::OLE:
    case ControlKind::Grid:
      return true;
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
      // For lists only the replacing of items, or of everything, waits. Other properties are
      // mirrored directly as long as no change of the items is pending.
      return p == Prop::List || p == Prop::All;
    default:
      return false;
  }
}

// Both edges are converted and the size is their difference, so two controls that share an edge on
// the form share it in pixels too. With edges at 10.4 and 20.8 pixels and rounding to nearest, the
// box runs from 10 to 21 and is 11 wide, where converting the width of 10.4 alone would give 10
// and leave a gap.
QRect rectPx(const Rect& r) {
  int l = px(r.left), t = px(r.top);
  return QRect(l, t, std::max(0, px(r.left + r.width) - l), std::max(0, px(r.top + r.height) - t));
}

// Spreadsheet letters, counted without a zero digit, which is why 1 is taken off before each
// division. Column 0 gives A and 25 gives Z; for 26, n is 27, which yields A, then n becomes 1 and
// yields another A: AA. Column 701 gives ZZ. A negative column gives an empty name.
QString columnName(int col) {
  QString name;
  for (int n = col + 1; n > 0; n = (n - 1) / 26) name.prepend(QChar('A' + (n - 1) % 26));
  return name;
}

QTextCharFormat charFormatOf(const CharFormat& f) {
  QTextCharFormat q;
  q.setForeground(qcolor(f.color));
  // Without a highlight the background stays unset, so the text lies on the widget's own base
  // colour instead of a painted band.
  if (f.highlight != kNoHighlight) q.setBackground(qcolor(f.highlight));
  // FontPropertiesAll writes every property of the font into the format, including those at their
  // defaults, so a run does not pick up bold or italic from the document's default font.
  q.setFont(qfont(Font{f.fontName, f.fontSize, f.bold, f.italic, f.underline, false}),
            QTextCharFormat::FontPropertiesAll);
  return q;
}

// An item as the platform's lists show it: a tab moves on to the next tab stop, every eight
// average character widths, and blanks at the end show nothing (rather than pushing the
// words out of the box behind an ellipsis).
QString shownItem(const std::string& item, const QFontMetrics& fm) {
  QString text = qs(item);
  if (text.contains(QLatin1Char('\t'))) {
    // The lower bounds of 1 here and for the blank keep the divisions below from dividing by zero
    // with a font that reports no width.
    const int stop = std::max(1, 8 * fm.averageCharWidth());
    const int blank = std::max(1, fm.horizontalAdvance(QLatin1Char(' ')));
    QString expanded;
    for (QChar ch : text) {
      if (ch != QLatin1Char('\t')) {
        expanded += ch;
        continue;
      }
      // The width is measured over the text expanded so far, so earlier tabs count. With stops
      // every 48 pixels, 50 pixels of text and a blank of 4, the next stop is 96 and (96 - 50 + 2)
      // / 4 gives 12 blanks. Text that ends exactly on a stop moves to the following one, and a
      // tab gives at least one blank.
      const int at = fm.horizontalAdvance(expanded);
      const int next = (at / stop + 1) * stop;
      expanded += QString(std::max(1, (next - at + blank / 2) / blank), QLatin1Char(' '));
    }
    text = expanded;
  }
  // Trimming comes after the expansion, so blanks made from a tab at the end go as well. An item
  // of nothing but blanks becomes an empty row, and the number of rows stays the same.
  qsizetype end = text.size();
  while (end > 0 && text[end - 1].isSpace()) --end;
  text.truncate(end);
  return text;
}

// The strings depend on the font through the tab stops. Callers must pass the metrics of the
// widget's present font, and a change of font can make the strings differ from what the widget
// holds, which refills it.
QStringList shownItems(const std::vector<std::string>& items, const QFontMetrics& fm) {
  QStringList l;
  l.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& s : items) l << shownItem(s, fm);
  return l;
}

// Tells whether a list has to be refilled, which would cost it its selection and scroll position.
// The accessor lets combo boxes and list boxes share the test, and comparing the counts first
// keeps it from being called with an index out of range.
bool sameItems(const QStringList& shown, const std::function<QString(int)>& at, int count) {
  if (shown.size() != count) return false;
  for (int i = 0; i < count; ++i)
    if (at(i) != shown[i]) return false;
  return true;
}

}  // namespace

// ---- peers --------------------------------------------------------------------------------

ControlPeer& Impl::addControl(FormPeer& fp, Control& c) {
  // A control that has a peer already gets the same one back. parentFor relies on this when it
  // asks for the peer of a container that may or may not have been added before its children.
  auto it = fp.controls.find(&c);
  if (it != fp.controls.end()) return *it->second;
  auto peer = std::make_unique<ControlPeer>();
  // The peer lives on the heap, so this reference stays good when the pointer moves into the map
  // below. The peer is entered in the map and in the control before createWidget runs, because
  // that can come back here through parentFor for the container.
  ControlPeer& p = *peer;
  p.c = &c;
  p.form = &fp;
  c.peer = &p;
  fp.controls[&c] = std::move(peer);
  // A menu has no widget of its own. It only marks the form's menus for a rebuild in flush, so
  // adding many menus in a row costs one rebuild.
  if (c.kind() == ControlKind::Menu) {
    fp.menusDirty = true;
    queueFlush();
    return p;
  }
  createWidget(p);
  return p;
}

void Impl::removeControl(Control& c) {
  ControlPeer* p = peerOf(c);
  if (!p) return;
  FormPeer* fp = p->form;
  // The queue holds plain pointers, so the peer must leave it before it is destroyed at the end;
  // flush would otherwise reach a dead object.
  pending.erase(p);
  for (auto& w : p->registered)
    if (w) controlOf.remove(w.data());
  // Hiding a focused widget moves Qt's focus; the form moves its own.
  settingFocus = true;
  if (p->w) {
    p->w->hide();
    // deleteLater keeps the widget alive until control is back in the event loop, so a handler
    // that removes its own control does not destroy the widget under the Qt code that is still
    // emitting the signal.
    p->w->deleteLater();
  }
  if (p->action) p->action->setVisible(false);
  settingFocus = false;
  if (c.kind() == ControlKind::Menu) {
    fp->menusDirty = true;
    queueFlush();
  }
  c.peer = nullptr;
  // This destroys the peer, so p must not be used after it; the form's peer was fetched beforehand
  // for that reason. The QPointer guards in the signal handlers turn null here, and connections
  // that have the peer as context object end.
  fp->controls.erase(&c);
}

// A control can have more than one registered widget: a picture box enters both its canvas and its
// frame. Code that wants the outer widget of a control therefore also checks that the peer's w is
// the widget it looked up.
void Impl::registerWidget(ControlPeer& p, QWidget* w) {
  controlOf.insert(w, &p);
  p.registered.emplace_back(w);
}

// Clears away a widget of the wrong class while the peer lives on. Both pointers are reset, so
// nothing goes on using the old widget while it waits for its deletion, and createWidget can fill
// them anew.
void Impl::dropWidget(ControlPeer& p) {
  for (auto& w : p.registered)
    if (w) controlOf.remove(w.data());
  p.registered.clear();
  settingFocus = true;
  if (p.w) {
    p.w->hide();
    p.w->deleteLater();
  }
  settingFocus = false;
  p.w = nullptr;
  p.canvas = nullptr;
}

// The order of choice is the container's canvas, then its widget, then the client area of the
// form. The container gets its peer and widget here if it has none yet, so children may be added
// before it. A menu as container counts as none, since it has no widget to hold others.
QWidget* Impl::parentFor(ControlPeer& p) {
  Control* container = p.c->container();
  if (container && container->kind() != ControlKind::Menu) {
    ControlPeer& cp = addControl(*p.form, *container);
    if (!cp.w) createWidget(cp);
    if (cp.canvas) return cp.canvas;
    if (cp.w) return cp.w;
  }
  return p.form->client;
}

void Impl::stackLightweight(ControlPeer& p) {
  if (!p.w || !p.c->isLightweight()) return;
  QWidget* parent = p.w->parentWidget();
  if (!parent) return;
  // Beneath the first windowed sibling, above the lightweight ones made before it.
  for (QObject* o : parent->children()) {
    // Qt keeps child widgets in stacking order from the bottom up, so the first windowed sibling
    // met is the lowest one. The check against the peer's w skips inner widgets such as a canvas.
    // If there is no windowed sibling, the widget goes to the very top.
    if (o == p.w || !o->isWidgetType()) continue;
    ControlPeer* other = controlOf.value(o);
    if (other && other->w == o && !other->c->isLightweight()) {
      p.w->stackUnder(static_cast<QWidget*>(o));
      return;
    }
  }
  p.w->raise();
}

void Impl::restack(QWidget* parent) {
  if (!parent) return;
  // The widgets are collected before any is raised, because raise() reorders the child list that
  // the loop above walks through. Raising them in the collected order keeps their order among
  // themselves and puts them all above the lightweight ones.
  std::vector<QWidget*> windowed;
  for (QObject* o : parent->children()) {
    ControlPeer* other = o->isWidgetType() ? controlOf.value(o) : nullptr;
    if (other && other->w == o && !other->c->isLightweight()) windowed.push_back(other->w);
  }
  for (QWidget* w : windowed) w->raise();
}

// Makes the widget or leaves a suitable one as it is, so it may be called again at any time. It
// can return with p.w still null: for a kind without a widget, or for a hidden control that may
// wait, unless evenHidden is set. A new widget is hidden and has none of the control's state until
// syncAll has run.
void Impl::createWidget(ControlPeer& p, bool evenHidden) {
  Control& c = *p.c;
  int type = wantedType(c);
  if (p.w) {
    if (p.widgetType == type) return;
    // A replacement is made at once even when the control is hidden; only a control that never had
    // a widget, or lost it, can wait.
    dropWidget(p);
  } else if (!evenHidden && !c.visible() && mayWait(c)) {
    // Remembered so that the widget, once made, is put at its proper place among its siblings by
    // stackInFormOrder instead of on top of them.
    p.waited = true;
    return;
  }
  p.widgetType = type;
  if (type == wtNone) return;
  QWidget* parent = parentFor(p);
  ControlPeer* pp = &p;
  // The peer is the context object of the connections below, so they end with it and may use the
  // plain pointer. The release callback is an ordinary function object without that protection and
  // has to test this guard.
  QPointer<ControlPeer> guard(&p);
  QWidget* w = nullptr;
  switch (type) {
    case wtButton:
    case wtOption:
    case wtCheck: {
      QAbstractButton* b;
      std::function<bool()> inRelease;
      auto release = [this, guard](QMouseEvent* e, bool inside) {
        if (guard) buttonReleased(*guard, e, inside);
      };
      if (type == wtButton) {
        auto* pb = new ControlButton<WrappingPushButton>(parent);
        // Qt would otherwise pick a default button in a dialog by itself. Here isDefault in the
        // control's state decides, through syncKind.
        pb->setAutoDefault(false);
        pb->onRelease = release;
        inRelease = [pb] { return pb->inMouseRelease; };
        b = pb;
      } else if (type == wtOption) {
        auto* rb = new ControlButton<QRadioButton>(parent);
        rb->setAutoExclusive(false);  // the form keeps one option on per container
        rb->onRelease = release;
        inRelease = [rb] { return rb->inMouseRelease; };
        b = rb;
      } else {
        auto* cb = new ControlButton<QCheckBox>(parent);
        cb->onRelease = release;
        inRelease = [cb] { return cb->inMouseRelease; };
        b = cb;
      }
      // A click from the keyboard; a mouse click reports on release.
      connect(b, &QAbstractButton::clicked, pp, [this, pp, inRelease] {
        // Qt emits clicked for the mouse too, from within its release handling. inRelease tells
        // the two apart; without it one mouse click would be counted here and again in
        // buttonReleased.
        if (inRelease() || pp->syncing) return;
        // The pattern of the handlers below: the control's event code may remove the control, so
        // the peer is guarded during the call. If it survives, syncAll sets the widget to the
        // control's state again, because Qt has already changed the widget by itself, for instance
        // by ticking a check box.
        QPointer<ControlPeer> alive(pp);
        pp->c->userClick();
        if (alive) syncAll(*alive);
      });
      b->setMouseTracking(true);
      w = b;
      break;
    }
    case wtLabel:
      w = new LabelWidget(parent, p);
      break;
    case wtLineEdit: {
      auto* e = new QLineEdit(parent);
      // textEdited comes only for changes by the user, not for setText. The multi-line editors
      // have no such signal, and their change signals also come when the program sets the text;
      // there the syncing flag in reportEdit has to tell them apart.
      connect(e, &QLineEdit::textEdited, pp, [this, pp] { reportEdit(*pp); });
      // Both signals are needed: a caret that moves without selecting changes no selection, and a
      // selection can change in ways the caret signal does not cover. When both come for one
      // action, reportSelection drops the second, as the state has the values by then.
      connect(e, &QLineEdit::selectionChanged, pp, [this, pp] { reportSelection(*pp); });
      connect(e, &QLineEdit::cursorPositionChanged, pp, [this, pp] { reportSelection(*pp); });
      connect(e, &QLineEdit::inputRejected, pp, [this] { backend.beep(); });
      w = e;
      break;
    }
    case wtPlainEdit: {
      auto* e = new QPlainTextEdit(parent);
      e->setTabChangesFocus(true);
      connect(e, &QPlainTextEdit::textChanged, pp, [this, pp] { reportEdit(*pp); });
      connect(e, &QPlainTextEdit::cursorPositionChanged, pp, [this, pp] { reportSelection(*pp); });
      connect(e, &QPlainTextEdit::selectionChanged, pp, [this, pp] { reportSelection(*pp); });
      w = e;
      break;
    }
    case wtCombo: {
      auto* cb = new QComboBox(parent);
      // By default Enter in an editable box adds the typed text as a new item, and the widget's
      // list would no longer match the control's.
      cb->setInsertPolicy(QComboBox::NoInsert);
      connect(cb, &QComboBox::activated, pp, [this, pp](int index) {
        if (pp->syncing) return;
        QPointer<ControlPeer> alive(pp);
        static_cast<ListControl&>(*pp->c).userSelect(index);
        if (alive) syncAll(*alive);
      });
      w = cb;
      break;
    }
    case wtList: {
      auto* lw = new QListWidget(parent);
      connect(lw, &QListWidget::currentRowChanged, pp, [this, pp](int row) {
        // Lists with multiple selection report through itemSelectionChanged below, where the
        // current row alone says too little.
        if (pp->syncing || static_cast<ListBox&>(*pp->c).multiSelect() != 0) return;
        // The row changes when the button goes down and itemClicked follows when it comes up. The
        // flag keeps that second signal from reporting the same click again.
        pp->selectionByPress = true;
        QPointer<ControlPeer> alive(pp);
        static_cast<ListControl&>(*pp->c).userSelect(row);
        if (alive) syncAll(*alive);
      });
      // Clicking the item that is already chosen clicks again.
      connect(lw, &QListWidget::itemClicked, pp, [this, pp, lw](QListWidgetItem* item) {
        if (pp->syncing || pp->selectionByPress) return;
        QPointer<ControlPeer> alive(pp);
        static_cast<ListControl&>(*pp->c).userSelect(lw->row(item));
        if (alive) syncAll(*alive);
      });
      connect(lw, &QListWidget::itemSelectionChanged, pp, [this, pp, lw] {
        // The whole selection is copied before userClick is called once, so an event handler sees
        // the final state even when a range of rows was chosen. The loop stops at the smaller
        // count, because items are mirrored late and the widget can hold more or fewer than the
        // control for a while.
        auto& box = static_cast<ListBox&>(*pp->c);
        if (pp->syncing || box.multiSelect() == 0) return;
        pp->syncing = true;
        for (int i = 0; i < lw->count() && i < box.ListCount(); ++i)
          if (box.selected(i) != lw->item(i)->isSelected())
            box.setSelected(i, lw->item(i)->isSelected());
        pp->syncing = false;
        QPointer<ControlPeer> alive(pp);
        box.userClick();
        if (alive) syncAll(*alive);
      });
      w = lw;
      break;
    }
    case wtFrame: {
      auto* f = new FrameWidget(parent, p);
      f->setMouseTracking(true);
      // The frame is its own canvas, so child controls become children of the frame widget itself.
      p.canvas = f;
      w = f;
      break;
    }
    case wtPicture: {
      auto* f = new QFrame(parent);
      // The canvas sits inside a QFrame that draws the border. Children and drawing go to the
      // canvas and are clipped to the area within the border, which layoutPictureBox works out.
      auto* canvas = new Canvas(f);
      canvas->controlPeer = &p;
      p.canvas = canvas;
      registerWidget(p, canvas);
      // The same attribute is set on the outer widget further down but does not reach the canvas.
      // Without it, mouse events the canvas ignores would go on to the frame, which belongs to the
      // same control.
      canvas->setAttribute(Qt::WA_NoMousePropagation);
      w = f;
      break;
    }
    case wtImage:
      w = new ImageWidget(parent, p);
      w->setMouseTracking(true);
      break;
    case wtLine:
      w = new LineWidget(parent, p);
      // Mouse events go to whatever lies beneath, as if the line were not there; the same holds
      // for shapes.
      w->setAttribute(Qt::WA_TransparentForMouseEvents);
      break;
    case wtShape:
      w = new ShapeWidget(parent, p);
      w->setAttribute(Qt::WA_TransparentForMouseEvents);
      break;
    case wtScroll:
    case wtSlider: {
      QAbstractSlider* s;
      if (type == wtScroll)
        s = new QScrollBar(c.kind() == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical,
                           parent);
      else
        s = new QSlider(Qt::Horizontal, parent);
      // The second argument of userScroll is false while the thumb is being dragged and true for a
      // finished step by arrow, page or key. At the end of a drag the value often does not change
      // any more, so sliderReleased sends it once more with true. The cast also serves sliders, so
      // their class must stay derived from ScrollBar.
      connect(s, &QAbstractSlider::valueChanged, pp, [this, pp, s](int v) {
        if (pp->syncing) return;
        QPointer<ControlPeer> alive(pp);
        static_cast<ScrollBar&>(*pp->c).userScroll(v, !s->isSliderDown());
        if (alive) syncAll(*alive);
      });
      connect(s, &QAbstractSlider::sliderReleased, pp, [this, pp, s] {
        if (pp->syncing) return;
        QPointer<ControlPeer> alive(pp);
        static_cast<ScrollBar&>(*pp->c).userScroll(s->value(), true);
        if (alive) syncAll(*alive);
      });
      w = s;
      break;
    }
    case wtProgress: {
      auto* bar = new QProgressBar(parent);
      // Qt's bar counts in whole numbers while the control's values are doubles. syncKind scales
      // them to this fixed range, so the two figures have to change together.
      bar->setRange(0, 10000);
      bar->setTextVisible(false);
      w = bar;
      break;
    }
    case wtTabs: {
      auto* tabs = new QTabWidget(parent);
      // Tabs as narrow as their captions, as the platform draws them.
      tabs->tabBar()->setUsesScrollButtons(false);
      tabs->tabBar()->setExpanding(false);
      tabs->tabBar()->setStyle(narrowTabStyle());
      auto select = [this, pp](int index) {
        // Qt reports index -1 when no tab is current or a click hits no tab. Valid indexes go on
        // with 1 added, because the strip counts its tabs from 1; syncKind takes the 1 off again.
        if (pp->syncing || index < 0) return;
        QPointer<ControlPeer> alive(pp);
        static_cast<TabStrip&>(*pp->c).userSelect(index + 1);
        if (alive) syncAll(*alive);
      };
      // A click on the tab already chosen raises Click too; the keyboard changes the choice.
      connect(tabs->tabBar(), &QTabBar::tabBarClicked, pp, select);
      connect(tabs, &QTabWidget::currentChanged, pp, [pp, select](int index) {
        if (QApplication::mouseButtons() != Qt::NoButton) return;  // the click reported it
        select(index);
      });
      w = tabs;
      break;
    }
    case wtToolbar: {
      auto* bar = new QToolBar(parent);
      bar->setMovable(false);
      bar->setFloatable(false);
      bar->setIconSize(QSize(16, 16));
      // The new bar is empty, so the record of what the old one showed must go; otherwise syncKind
      // would find the buttons unchanged and leave the bar without any.
      p.toolbarShape.clear();
      w = bar;
      break;
    }
    case wtStatus:
      w = new StatusBarWidget(parent, p);
      break;
    case wtRich: {
      auto* e = new QTextEdit(parent);
      // Pasted text comes in without formatting, so the formats stay those the control keeps.
      // Unlike in the multi-line text box, the Tab key types a tab here.
      e->setAcceptRichText(false);
      e->setTabChangesFocus(false);
      // These three describe what the previous widget displayed. If they were kept, syncRich would
      // compare against a document that is gone and format only part of the new one.
      p.shownText.clear();
      p.shownFormats.clear();
      p.shownTable.clear();
      // This signal also comes when only formats change. reportEdit compares the texts, so such
      // changes are not taken for edits.
      connect(e->document(), &QTextDocument::contentsChanged, pp, [this, pp] { reportEdit(*pp); });
      connect(e, &QTextEdit::cursorPositionChanged, pp, [this, pp] { reportSelection(*pp); });
      connect(e, &QTextEdit::selectionChanged, pp, [this, pp] { reportSelection(*pp); });
      // Scrolling by the user is told to the box (its first visible line, and the message to
      // a hook on its window).
      connect(e->verticalScrollBar(), &QScrollBar::valueChanged, pp,
              [this, pp] { reportRichScroll(*pp, WM_VSCROLL); });
      connect(e->horizontalScrollBar(), &QScrollBar::valueChanged, pp,
              [this, pp] { reportRichScroll(*pp, WM_HSCROLL); });
      w = e;
      break;
    }
    case wtTable: {
      auto* t = new QTableWidget(parent);
      t->verticalHeader()->setDefaultSectionSize(17);
      t->horizontalHeader()->setDefaultSectionSize(64);
      // The heading band, under the table's frame, ends where the sheet's top border does.
      t->horizontalHeader()->setFixedHeight(px(OLE::kTopBorder) - t->frameWidth());
      connect(t, &QTableWidget::itemChanged, pp, [this, pp](QTableWidgetItem* item) {
        // itemChanged also comes when syncKind fills cells, which the syncing flag turns away. Of
        // the two kinds shown in a table only OLE takes edits back into its cells.
        if (pp->syncing || pp->c->kind() != ControlKind::OLE) return;
        static_cast<OLE&>(*pp->c).setCell(item->row(), item->column(), ls(item->text()));
      });
      w = t;
      break;
    }
    default:
      return;
  }
  p.w = w;
  registerWidget(p, w);
  // Qt passes mouse events that a widget ignores on to its parent. Here the parent can belong to
  // another control, which would then receive events meant for this one.
  w->setAttribute(Qt::WA_NoMousePropagation);
  // MouseMove comes with no button down too.
  w->setMouseTracking(true);
  // The mouse events of a scroll area arrive at its viewport, a widget of its own with its own
  // tracking flag.
  if (auto* area = dynamic_cast<QAbstractScrollArea*>(w)) area->viewport()->setMouseTracking(true);
  // An explicit hide keeps Qt from showing the widget together with its parent before syncCommon
  // has applied the control's state.
  w->setVisible(false);
  stackLightweight(p);
  if (p.waited) {
    p.waited = false;
    stackInFormOrder(p);
  }
}

// A widget made late goes where it would have stood had it been made with the others: beneath
// the next control of its layer (windowed or lightweight) that was made after it.
void Impl::stackInFormOrder(ControlPeer& p) {
  // With controls A, B and C in one parent and layer, where only B is made late, the search starts
  // after B, finds C and puts B beneath it. Later controls without a widget, or with another
  // parent or layer, are passed over. If none fits, the widget stays where createWidget stacked
  // it.
  QWidget* parent = p.w->parentWidget();
  const std::vector<Control*>& all = p.c->form().controls();
  auto it = std::find(all.begin(), all.end(), p.c);
  if (!parent || it == all.end()) return;
  const bool light = p.c->isLightweight();
  for (++it; it != all.end(); ++it) {
    ControlPeer* other = peerOf(**it);
    if (other && other->w && other->w->parentWidget() == parent &&
        (*it)->isLightweight() == light) {
      p.w->stackUnder(other->w);
      return;
    }
  }
}

// ---- mirroring ----------------------------------------------------------------------------

void Impl::schedule(ControlPeer& p) {
  // However many changes a handler makes, the peer is in the queue once and gets one syncAll.
  // While dirty is set, sync sends later changes this way too.
  p.dirty = true;
  pending.insert(&p);
  queueFlush();
}

void Impl::queueFlush() {
  // One timer at most is under way. With a delay of 0 it fires when control returns to the event
  // loop, that is, after the running handler.
  if (flushQueued) return;
  flushQueued = true;
  QTimer::singleShot(0, this, [this] { flush(); });
}

void Impl::flush() {
  // Cleared before any work, so that changes made by handlers during the flush can queue another
  // one.
  flushQueued = false;
  // Rebuilding a menu bar can resize a window and run its Resize handler: look the forms up
  // again, since a handler may load or unload some.
  std::vector<Form*> dirtyMenus;
  for (auto& [f, fp] : forms)
    if (fp->menusDirty) dirtyMenus.push_back(f);
  for (Form* f : dirtyMenus)
    if (FormPeer* fp = peerOf(*f); fp && fp->menusDirty) rebuildMenus(*fp);
  // The first entry is taken anew each time instead of iterating, because syncAll can add peers to
  // the set or remove them, which could invalidate an iterator. Peers scheduled meanwhile are
  // handled in the same loop.
  while (!pending.empty()) {
    ControlPeer* p = *pending.begin();
    pending.erase(pending.begin());
    if (p->dirty) syncAll(*p);
  }
}

// Brings one widget up to date without waiting for the timer. syncAll takes the peer off the
// queue, so flush does not repeat the work.
void Impl::flushPeer(ControlPeer& p) {
  if (p.dirty) syncAll(p);
}

// Mirrors one changed property. It takes the cheapest way that is still correct: queue the peer,
// set the one property, or fall back to syncAll.
void Impl::sync(ControlPeer& p, Prop prop) {
  Control& c = *p.c;
  if (c.kind() == ControlKind::Menu) {
    // If a rebuild of the menus is due, the change waits for it instead of going to the present
    // action.
    if (!p.form->menusDirty) syncMenu(p);
    return;
  }
  if (wantedType(c) == wtNone) return;
  // Once a peer is dirty, everything else waits with it. Otherwise, say, a new list index could be
  // set on a widget that still has the old items.
  if (isDeferred(c.kind(), prop) || p.dirty) {
    schedule(p);
    return;
  }
  // The control may just have become visible, so syncAll gets the chance to make the widget it
  // went without. If it still has to wait, syncAll returns without doing anything more.
  if (!p.w) {
    syncAll(p);
    return;
  }
  switch (prop) {
    case Prop::Geometry:
      // Resizing can make the widget emit signals, such as a scroll position that moves. The flag
      // keeps them from being taken for the user's doing.
      p.syncing = true;
      syncGeometry(p);
      p.syncing = false;
      break;
    case Prop::Visible:
      p.w->setVisible(c.visible());
      break;
    case Prop::Enabled:
      p.w->setEnabled(c.enabled());
      p.w->update();
      break;
    case Prop::ZOrder:
      if (c.zOrderPosition() == 1) {
        // To the back of its layer: a windowed control still stays above the lightweight ones.
        p.w->lower();
        if (!c.isLightweight() && p.w->parentWidget())
          for (QObject* o : p.w->parentWidget()->children()) {
            ControlPeer* other = o->isWidgetType() ? controlOf.value(o) : nullptr;
            if (other && other->w == o && other->c->isLightweight()) other->w->lower();
          }
      } else if (c.isLightweight()) {
        // A lightweight control comes forward only within its own layer; a windowed one goes above
        // all its siblings.
        stackLightweight(p);
      } else {
        p.w->raise();
      }
      break;
    case Prop::Focus:
      break;
    default:
      syncAll(p);
      return;
  }
}

// Sets the whole widget from the control's state, making, replacing or moving it to another parent
// first if necessary. The dirty mark goes at the start, so a change that arrives during the work
// can schedule the peer again.
void Impl::syncAll(ControlPeer& p) {
  p.dirty = false;
  pending.erase(&p);
  Control& c = *p.c;
  if (c.kind() == ControlKind::Menu) {
    syncMenu(p);
    return;
  }
  createWidget(p);
  if (!p.w) return;
  QWidget* parent = parentFor(p);
  if (parent && p.w->parentWidget() != parent) {
    // Qt hides a widget that is given a new parent and puts it on top of the others there. Its
    // layer is restored here, and syncCommon makes it visible again.
    p.w->setParent(parent);
    stackLightweight(p);
  }
  p.syncing = true;
  // The order matters: syncCommon sets the font, which syncKind needs to expand tabs in list items
  // and syncGeometry needs to fit a label to its caption. The syncing flag covers all three, as
  // the setters emit the same signals as the user's actions.
  syncCommon(p);
  syncKind(p);
  syncGeometry(p);
  p.syncing = false;
}

void Impl::syncCommon(ControlPeer& p) {
  QWidget* w = p.w;
  Control& c = *p.c;
  const ControlState& s = c.state();
  // Setters are called only on a difference, which spares repaints and new layouts. isHidden is
  // asked rather than isVisible, because the latter is also false for a widget that merely sits in
  // a hidden parent.
  if (w->isHidden() == s.visible) w->setVisible(s.visible);
  if (w->testAttribute(Qt::WA_Disabled) == s.enabled) w->setEnabled(s.enabled);
  QFont font = qfont(s.font);
  if (w->font() != font) w->setFont(font);
  QString tip = qs(s.toolTip);
  if (w->toolTip() != tip) w->setToolTip(tip);
  // A pointer without a shape of its own gives no cursor; the widget's cursor is then unset, and
  // Qt uses that of its parent.
  if (auto cursor = cursorOf(s.mousePointer))
    w->setCursor(*cursor);
  else if (w->testAttribute(Qt::WA_SetCursor))
    w->unsetCursor();
  // With tabStop off, a control that can have the focus still takes it by a click but is left out
  // when tabbing.
  Qt::FocusPolicy focus = !c.canHaveFocus() ? Qt::NoFocus
                          : s.tabStop       ? Qt::StrongFocus
                                            : Qt::ClickFocus;
  if (w->focusPolicy() != focus) w->setFocusPolicy(focus);

  QPalette pal = w->palette();
  QColor back = qcolor(s.backColor), fore = qcolor(s.foreColor);
  switch (c.kind()) {
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::RichTextBox:
    case ControlKind::OLE:
      pal.setColor(QPalette::Base, back);
      // Only the active and inactive groups get the text colour. The disabled group keeps the
      // style's, so a disabled control still looks disabled.
      pal.setColor(QPalette::Active, QPalette::Text, fore);
      pal.setColor(QPalette::Inactive, QPalette::Text, fore);
      break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
      pal.setColor(QPalette::Window, back);
      pal.setColor(QPalette::Active, QPalette::WindowText, fore);
      pal.setColor(QPalette::Inactive, QPalette::WindowText, fore);
      // Qt does not paint a check box's Window colour by itself; without this the backColor would
      // not show.
      w->setAutoFillBackground(true);
      break;
    case ControlKind::CommandButton:
      if (s.style == 1) pal.setColor(QPalette::Button, back);
      pal.setColor(QPalette::Active, QPalette::ButtonText, fore);
      pal.setColor(QPalette::Inactive, QPalette::ButtonText, fore);
      break;
    default:
      break;
  }
  if (pal != w->palette()) w->setPalette(pal);
}

void Impl::syncGeometry(ControlPeer& p) {
  QWidget* w = p.w;
  if (!w) return;
  Control& c = *p.c;
  const ControlState& s = c.state();
  if (c.kind() == ControlKind::Line) {
    // The padding makes room for the thickness of the line and keeps a level or upright line from
    // having a box too thin to show it. From (10, 20) to (50, 20) in pixels with width 1, the box
    // runs from (9, 19) to (51, 21), 3 pixels high. normalized() allows the end points in either
    // order.
    int pad = std::max(1, s.borderWidth);
    QRect box = QRect(QPoint(px(s.x1), px(s.y1)), QPoint(px(s.x2), px(s.y2)))
                    .normalized()
                    .adjusted(-pad, -pad, pad, pad);
    static_cast<LineWidget*>(w)->origin = box.topLeft();
    w->setGeometry(box);
    w->update();
    return;
  }
  if (isAligned(c)) {
    // An aligned bar does not use its own left, top and width. The form's bars are placed together
    // from the size of the client area.
    layoutAligned(*p.form);
    return;
  }
  QRect g = rectPx(s.rect);
  if (w->geometry() != g) w->setGeometry(g);
  // The state's size was applied just above and is overruled here; the top left corner stays in
  // place.
  if (c.kind() == ControlKind::Label && s.autoSize) {
    QSize fit = static_cast<LabelWidget*>(w)->fittingSize();
    if (fit != w->size()) w->resize(fit);
  }
  if (c.kind() == ControlKind::Slider) {
    auto* slider = static_cast<QSlider*>(w);
    // A slider takes its direction from its shape, and a square one lies flat. Scroll bars have
    // theirs from their kind.
    Qt::Orientation o = g.height() > g.width() ? Qt::Vertical : Qt::Horizontal;
    if (slider->orientation() != o) slider->setOrientation(o);
  }
  if (c.kind() == ControlKind::PictureBox) layoutPictureBox(p);
}

void Impl::layoutPictureBox(ControlPeer& p) {
  auto* frame = static_cast<QFrame*>(p.w.data());
  if (!frame || !p.canvas) return;
  int style = p.c->state().borderStyle ? (QFrame::WinPanel | QFrame::Sunken) : QFrame::NoFrame;
  if (frame->frameStyle() != style) frame->setFrameStyle(style);
  // The inner rectangle depends on the border and on the frame's size, so it is read after the
  // style is set, and syncGeometry calls this again after moving the widget.
  QRect inner = frame->contentsRect();
  if (p.canvas->geometry() != inner) p.canvas->setGeometry(inner);
  if (p.canvas->isHidden()) p.canvas->show();
}

void Impl::layoutAligned(FormPeer& fp) {
  if (!fp.client) return;
  int width = fp.client->width(), height = fp.client->height();
  for (auto& [c, p] : fp.controls) {
    if (!p->w || !isAligned(*c)) continue;
    // Only the height comes from the control; the width is that of the client area. In a client
    // 300 pixels high, a status bar of 20 starts at 280, while a tool bar starts at 0.
    int h = px(c->height());
    QRect g =
        c->kind() == ControlKind::Toolbar ? QRect(0, 0, width, h) : QRect(0, height - h, width, h);
    if (p->w->geometry() != g) p->w->setGeometry(g);
  }
}

// Applies what is particular to each kind. It expects syncAll to have set the syncing flag, a
// widget of the class that wantedType names, which the static casts rely on, and the font already
// in place.
void Impl::syncKind(ControlPeer& p) {
  QWidget* w = p.w;
  Control& c = *p.c;
  const ControlState& s = c.state();
  switch (c.kind()) {
    case ControlKind::CommandButton: {
      auto* b = static_cast<QPushButton*>(w);
      QString text = qs(s.text);
      if (b->text() != text) b->setText(text);
      if (b->isDefault() != s.isDefault) b->setDefault(s.isDefault);
      break;
    }
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
      auto* b = static_cast<QAbstractButton*>(w);
      QString text = qs(s.text);
      if (b->text() != text) b->setText(text);
      if (c.kind() == ControlKind::OptionButton) {
        if (b->isChecked() != (s.value != 0)) b->setChecked(s.value != 0);
      } else {
        auto* box = static_cast<QCheckBox*>(w);
        // 1 is checked, 2 is the grey state, and any other value shows as unchecked.
        Qt::CheckState st = s.value == 1   ? Qt::Checked
                            : s.value == 2 ? Qt::PartiallyChecked
                                           : Qt::Unchecked;
        if (st == Qt::PartiallyChecked) box->setTristate(true);
        if (box->checkState() != st) box->setCheckState(st);
      }
      break;
    }
    case ControlKind::TextBox: {
      if (auto* e = dynamic_cast<QLineEdit*>(w)) {
        if (e->isReadOnly() != s.locked) e->setReadOnly(s.locked);
        // 32767 is the limit QLineEdit has by default; it stands in when the control sets none.
        // The limit goes before the text, because setText cuts the text to it and a longer text
        // that is now allowed would lose its end.
        int max = s.maxLength > 0 ? s.maxLength : 32767;
        if (e->maxLength() != max) e->setMaxLength(max);
        auto echo = s.passwordChar ? QLineEdit::Password : QLineEdit::Normal;
        if (e->echoMode() != echo) e->setEchoMode(echo);
        Qt::Alignment align = horizontalAlignment(s.alignment) | Qt::AlignVCenter;
        if (e->alignment() != align) e->setAlignment(align);
        if (e->hasFrame() != (s.borderStyle != 0)) e->setFrame(s.borderStyle != 0);
        if (s.digitsOnly && !e->validator())
          e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
        else if (!s.digitsOnly && e->validator())
          e->setValidator(nullptr);
        QString text = qs(s.text);
        if (e->text() != text) e->setText(text);
        // Qt gives -1 as the start when nothing is selected, so the caret's position is used then.
        // This follows the setting of the text, which moves the caret, and writes only on a
        // difference, so that the caret is not moved for nothing.
        int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        int length = static_cast<int>(e->selectedText().size());
        if (start != s.selStart || length != s.selLength) {
          if (s.selLength > 0)
            e->setSelection(s.selStart, s.selLength);
          else
            e->setCursorPosition(s.selStart);
        }
      } else if (auto* e = dynamic_cast<QPlainTextEdit*>(w)) {
        if (e->isReadOnly() != s.locked) e->setReadOnly(s.locked);
        // In scrollBars, bit 1 stands for the horizontal bar and bit 2 for the vertical one. With
        // a horizontal bar lines do not wrap, since there is a way to scroll to their ends.
        auto wrap = (s.scrollBars & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth;
        if (e->lineWrapMode() != wrap) e->setLineWrapMode(wrap);
        e->setHorizontalScrollBarPolicy((s.scrollBars & 1) ? Qt::ScrollBarAlwaysOn
                                                           : Qt::ScrollBarAlwaysOff);
        e->setVerticalScrollBarPolicy((s.scrollBars & 2) ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
        int frame = s.borderStyle ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame;
        if (e->frameStyle() != frame) e->setFrameStyle(frame);
        QString text = toQtLines(s.text);
        if (e->toPlainText() != text) e->setPlainText(text);
        // A line break written as two characters in the control's text is one position in Qt's. In
        // "ab\r\ncd" the c is at 4 in the text and at 3 in the widget, so both ends of the
        // selection are converted.
        int a = toQtPos(s.text, s.selStart), b = toQtPos(s.text, s.selStart + s.selLength);
        QTextCursor cur = e->textCursor();
        if (cur.selectionStart() != a || cur.selectionEnd() != b) {
          cur.setPosition(a);
          cur.setPosition(b, QTextCursor::KeepAnchor);
          e->setTextCursor(cur);
        }
      }
      break;
    }
    case ControlKind::ComboBox: {
      auto* cb = static_cast<QComboBox*>(w);
      bool editable = s.style != 2;
      if (cb->isEditable() != editable) {
        cb->setEditable(editable);
        // Qt makes a new line edit each time a combo box becomes editable, so the signal is
        // connected here and not in createWidget, where there is none yet.
        if (editable && cb->lineEdit()) {
          ControlPeer* pp = &p;
          connect(cb->lineEdit(), &QLineEdit::textEdited, pp, [this, pp] { reportEdit(*pp); });
        }
      }
      const QStringList shown = shownItems(s.items, QFontMetrics(cb->font()));
      if (!sameItems(shown, [cb](int i) { return cb->itemText(i); }, cb->count())) {
        cb->clear();
        cb->addItems(shown);
      }
      // Typing in the box leaves Qt's index alone; the text is what counts then.
      if (s.listIndex >= 0 || !editable)
        if (cb->currentIndex() != s.listIndex) cb->setCurrentIndex(s.listIndex);
      if (editable && cb->currentText() != qs(s.text)) {
        // setEditText puts the caret at the end. It goes back to where it was if the new text is
        // long enough, so a handler that corrects the text does not disturb the typing.
        int caret = cb->lineEdit() ? cb->lineEdit()->cursorPosition() : 0;
        cb->setEditText(qs(s.text));
        if (cb->lineEdit() && caret < static_cast<int>(s.text.size()))
          cb->lineEdit()->setCursorPosition(caret);
      }
      break;
    }
    case ControlKind::ListBox: {
      auto* lw = static_cast<QListWidget*>(w);
      auto& box = static_cast<ListBox&>(c);
      const QStringList shown = shownItems(s.items, QFontMetrics(lw->font()));
      if (!sameItems(shown, [lw](int i) { return lw->item(i)->text(); }, lw->count())) {
        lw->clear();
        lw->addItems(shown);
      }
      // 0 allows one row, 1 lets a click toggle each row, and other values select ranges with
      // Shift and Ctrl. The mode is set before the rows, because it decides what setting the
      // current row does to the selection.
      auto mode = box.multiSelect() == 0   ? QAbstractItemView::SingleSelection
                  : box.multiSelect() == 1 ? QAbstractItemView::MultiSelection
                                           : QAbstractItemView::ExtendedSelection;
      if (lw->selectionMode() != mode) lw->setSelectionMode(mode);
      if (lw->currentRow() != s.listIndex) lw->setCurrentRow(s.listIndex);
      // This has to follow the setting of the current row, which can select a row by itself. With
      // single selection the current row says it all, and only the case of no row needs clearing.
      if (box.multiSelect() != 0) {
        for (int i = 0; i < lw->count() && i < static_cast<int>(s.selected.size()); ++i)
          if (lw->item(i)->isSelected() != s.selected[static_cast<size_t>(i)])
            lw->item(i)->setSelected(s.selected[static_cast<size_t>(i)]);
      } else if (s.listIndex < 0) {
        lw->clearSelection();
      }
      int top = box.topIndex();
      if (top > 0 && top < lw->count() && lw->indexAt(QPoint(1, 1)).row() != top)
        lw->scrollToItem(lw->item(top), QAbstractItemView::PositionAtTop);
      break;
    }
    case ControlKind::PictureBox:
      layoutPictureBox(p);
      if (p.canvas) p.canvas->update();
      break;
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Image:
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::StatusBar:
      w->update();
      break;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
    case ControlKind::Slider: {
      auto* bar = static_cast<QAbstractSlider*>(w);
      // The control may have a minimum above its maximum, which Qt does not allow. From 100 to 0
      // becomes the range 0 to 100 drawn in reverse, so that 100 stands where the smallest value
      // normally would. The range is set before the value, as Qt forces the value into the range.
      int lo = std::min(s.min, s.max), hi = std::max(s.min, s.max);
      bool inverted = s.min > s.max;
      if (bar->minimum() != lo || bar->maximum() != hi) bar->setRange(lo, hi);
      if (bar->invertedAppearance() != inverted) {
        bar->setInvertedAppearance(inverted);
        bar->setInvertedControls(inverted);
      }
      if (bar->singleStep() != s.smallChange) bar->setSingleStep(s.smallChange);
      if (bar->pageStep() != s.largeChange) bar->setPageStep(std::max(1, s.largeChange));
      // While the user holds the thumb it is left alone; setting it would pull it away from the
      // mouse.
      if (bar->value() != s.value && !bar->isSliderDown()) bar->setValue(s.value);
      if (c.kind() == ControlKind::Slider) {
        auto* slider = static_cast<QSlider*>(w);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(static_cast<Slider&>(c).tickFrequency());
      }
      break;
    }
    case ControlKind::ProgressBar: {
      auto& pb = static_cast<ProgressBar&>(c);
      double span = pb.max() - pb.min();
      // From 0 to 8 with a value of 2, this gives 2 / 8 * 10000 = 2500, a quarter of the bar. An
      // empty or reversed range shows an empty bar and avoids a division by zero.
      int v = span > 0 ? static_cast<int>(std::lround((pb.value() - pb.min()) / span * 10000)) : 0;
      auto* bar = static_cast<QProgressBar*>(w);
      if (bar->value() != v) bar->setValue(v);
      break;
    }
    case ControlKind::TabStrip: {
      auto* tabs = static_cast<QTabWidget*>(w);
      auto& strip = static_cast<TabStrip&>(c);
      const auto& list = strip.tabs();
      bool same = tabs->count() == static_cast<int>(list.size());
      for (int i = 0; same && i < tabs->count(); ++i)
        same = tabs->tabText(i) == qs(list[static_cast<size_t>(i)].caption);
      if (!same) {
        while (tabs->count() > 0) {
          // removeTab does not delete the page, so it is fetched first and deleted separately. The
          // pages are blank widgets that exist because QTabWidget needs one for each tab.
          QWidget* page = tabs->widget(0);
          tabs->removeTab(0);
          page->deleteLater();
        }
        for (const auto& tab : list) {
          int i = tabs->addTab(new QWidget, qs(tab.caption));
          tabs->setTabToolTip(i, qs(tab.toolTip));
        }
      }
      int want = strip.selectedIndex() - 1;
      if (want >= 0 && want < tabs->count() && tabs->currentIndex() != want)
        tabs->setCurrentIndex(want);
      break;
    }
    case ControlKind::Toolbar: {
      auto* bar = static_cast<QToolBar*>(w);
      auto& tb = static_cast<Toolbar&>(c);
      // A record of the fields that go into building the actions. The separator characters keep
      // neighbouring fields apart, so that "ab" and "c" differ from "a" and "bc". Value, enabled,
      // visible and tool tip are left out, because they are updated on the existing actions below.
      std::string shape;
      for (const auto& b : tb.buttons())
        shape += b.key + '\x1f' + b.caption + '\x1f' + std::to_string(static_cast<int>(b.style)) +
                 '\x1f' + std::to_string(b.image) + '\x1f' + b.imageKey + '\x1f' +
                 std::to_string(b.width) + '\x1e';
      if (shape != p.toolbarShape) {
        p.toolbarShape = shape;
        for (QAction* a : bar->actions()) {
          bar->removeAction(a);
          // The deletion is put off because this can run from the triggered signal of one of these
          // very actions, when a click makes the program change the buttons.
          a->deleteLater();
        }
        bool captions = false;
        ControlPeer* pp = &p;
        for (const auto& b : tb.buttons()) {
          QAction* a = nullptr;
          if (b.style == ToolButtonStyle::Separator) {
            a = bar->addSeparator();
          } else if (b.style == ToolButtonStyle::Placeholder) {
            // An empty widget of fixed width keeps the space free. The bar takes ownership of it.
            auto* spacer = new QWidget;
            spacer->setFixedWidth(px(b.width));
            a = bar->addWidget(spacer);
          } else {
            a = new QAction(withoutMnemonic(qs(b.caption)), bar);
            captions = captions || !b.caption.empty();
            PicturePtr pic;
            if (tb.imageList) {
              const auto& images = tb.imageList->images();
              // A key takes precedence over the number, and if several images share it the last
              // one is used. Numbers count from 1, so 1 is the first image, and 0 or a number past
              // the end gives no icon.
              if (!b.imageKey.empty()) {
                for (const auto& e : images)
                  if (e.key == b.imageKey) pic = e.picture;
              } else if (b.image >= 1 && b.image <= static_cast<int>(images.size())) {
                pic = images[static_cast<size_t>(b.image - 1)].picture;
              }
            }
            if (pic) a->setIcon(QIcon(pixmapOf(pic)));
            // The key is copied into the handler, because b refers to an entry of a list that may
            // have changed by the time of the click.
            std::string key = b.key;
            connect(a, &QAction::triggered, pp, [this, pp, key] {
              QPointer<ControlPeer> alive(pp);
              static_cast<Toolbar&>(*pp->c).userButtonClick(key);
              if (alive) syncAll(*alive);
            });
            bar->addAction(a);
          }
          a->setData(qs(b.key));
        }
        bar->setToolButtonStyle(captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
      }
      // Each button produced exactly one action, in order, so the same index serves both lists.
      // setChecked does not emit triggered, so a state set here does not come back as a click.
      auto actions = bar->actions();
      for (int i = 0; i < actions.size() && i < static_cast<int>(tb.buttons().size()); ++i) {
        const auto& b = tb.buttons()[static_cast<size_t>(i)];
        QAction* a = actions[i];
        bool checkable =
            b.style == ToolButtonStyle::Check || b.style == ToolButtonStyle::ButtonGroup;
        if (a->isCheckable() != checkable) a->setCheckable(checkable);
        if (checkable && a->isChecked() != b.value) a->setChecked(b.value);
        if (a->isEnabled() != b.enabled) a->setEnabled(b.enabled);
        if (a->isVisible() != b.visible) a->setVisible(b.visible);
        if (!a->isSeparator() && a->toolTip() != qs(b.toolTip)) a->setToolTip(qs(b.toolTip));
      }
      break;
    }
    case ControlKind::RichTextBox:
      syncRich(p);
      break;
    case ControlKind::OLE: {
      auto* t = static_cast<QTableWidget*>(w);
      auto& ole = static_cast<OLE&>(c);
      auto triggers = ole.active() ? QAbstractItemView::AllEditTriggers
                                   : QAbstractItemView::NoEditTriggers;
      if (t->editTriggers() != triggers) t->setEditTriggers(triggers);
      if (t->columnCount() != ole.cols()) {
        t->setColumnCount(ole.cols());
        QStringList names;
        for (int i = 0; i < ole.cols(); ++i) names << columnName(i);
        t->setHorizontalHeaderLabels(names);
      }
      if (t->rowCount() != ole.rows()) t->setRowCount(ole.rows());
      for (int r = 0; r < ole.rows(); ++r)
        for (int col = 0; col < ole.cols(); ++col) {
          QString v = qs(ole.cell(r, col));
          QTableWidgetItem* item = t->item(r, col);
          // Empty cells get no item, which keeps a mostly empty sheet light. A cell that has an
          // item keeps it and is given an empty text when cleared.
          if (!item) {
            if (!v.isEmpty()) t->setItem(r, col, new QTableWidgetItem(v));
          } else if (item->text() != v) {
            item->setText(v);
          }
        }
      break;
    }
    default:
      break;
  }
}

// ---- rich text ----------------------------------------------------------------------------

void Impl::syncRich(ControlPeer& p) {
  auto* e = static_cast<QTextEdit*>(p.w.data());
  auto& r = static_cast<RichTextBox&>(*p.c);
  const ControlState& s = r.state();
  // A locked box can still be read and copied from: its text can be selected with mouse and
  // keyboard.
  auto flags = r.locked() ? (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)
                          : Qt::TextEditorInteraction;
  if (e->textInteractionFlags() != flags) e->setTextInteractionFlags(flags);
  // A right margin wraps there, scroll bars or not; without one a horizontal scroll bar means
  // no wrapping.
  if (r.rightMargin() > 0) {
    // The width is held between 1 and 1048576 pixels, so an extreme margin still gives Qt a usable
    // value. A new width moves the line breaks, so the line starts known to the box are declared
    // out of date.
    int width = std::max(1, std::min(px(r.rightMargin()), 1 << 20));
    if (e->lineWrapMode() != QTextEdit::FixedPixelWidth || e->lineWrapColumnOrWidth() != width) {
      e->setLineWrapMode(QTextEdit::FixedPixelWidth);
      e->setLineWrapColumnOrWidth(width);
      r.invalidateLayout();
    }
  } else if (s.scrollBars & 1) {
    e->setLineWrapMode(QTextEdit::NoWrap);
  } else {
    e->setLineWrapMode(QTextEdit::WidgetWidth);
  }
  e->setHorizontalScrollBarPolicy((s.scrollBars & 1) ? Qt::ScrollBarAsNeeded
                                                     : Qt::ScrollBarAlwaysOff);
  e->setVerticalScrollBarPolicy((s.scrollBars & 2) ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);

  const std::string& text = r.text();
  const auto& formats = r.charFormats();
  const auto& table = r.formats();
  // formats holds one index into the table for each character; characters beyond its end take
  // entry 0.
  auto formatAt = [&](size_t i) -> unsigned short { return i < formats.size() ? formats[i] : 0; };
  QTextDocument* doc = e->document();
  // The old table must be the beginning of the new one. Then the old indexes still mean the same
  // formats, and characters with an unchanged index need no work. If an entry was altered, the
  // document is built anew.
  bool tableKept = p.shownTable.size() <= table.size() &&
                   std::equal(p.shownTable.begin(), p.shownTable.end(), table.begin());
  bool widgetHasText = fromQtLines(e->toPlainText()) == text;
  // The document's position of each character of the text.
  std::vector<int> at(text.size() + 1);
  // A line break of two characters is one position in the document. For "a\r\nb" the table becomes
  // 0, 1, 1, 2, 3: both halves of the break map to 1. The extra last entry gives the position
  // after the text, which ranges and selections need as their end.
  for (size_t i = 0, q = 0; i <= text.size(); ++i) {
    at[i] = static_cast<int>(q);
    if (i < text.size() && !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) ++q;
  }
  // Neighbouring characters with the same index are formatted in one step. An index outside the
  // table falls back to entry 0, so the table needs at least one entry whenever there is text.
  auto applyRange = [&](size_t from, size_t to) {
    QTextCursor cur(doc);
    size_t i = from;
    while (i < to) {
      unsigned short f = formatAt(i);
      size_t j = i;
      while (j < to && formatAt(j) == f) ++j;
      cur.setPosition(at[i]);
      cur.setPosition(at[j], QTextCursor::KeepAnchor);
      cur.setCharFormat(charFormatOf(table[f < table.size() ? f : 0]));
      i = j;
    }
  };
  if (widgetHasText && tableKept) {
    // Only what changed since the document was last set: a user's edit or new formats.
    const std::string& old = p.shownText;
    // Narrows the work to the middle between a common beginning and a common end, comparing
    // character and format together. From "abcd" to "abXcd" with equal formats, head is 2 and tail
    // is 2, so only the X at 2 is formatted. The limits on tail keep it from overlapping head when
    // characters repeat.
    size_t head = 0, n = text.size(), m = old.size();
    auto oldFormat = [&](size_t i) -> unsigned short {
      return i < p.shownFormats.size() ? p.shownFormats[i] : 0;
    };
    while (head < n && head < m && text[head] == old[head] && formatAt(head) == oldFormat(head))
      ++head;
    size_t tail = 0;
    while (tail < n - head && tail < m - head && text[n - 1 - tail] == old[m - 1 - tail] &&
           formatAt(n - 1 - tail) == oldFormat(m - 1 - tail))
      ++tail;
    // After a mere deletion nothing lies between head and tail, and the document is not touched.
    if (head < n - tail) {
      QTextCursor block(doc);
      block.beginEditBlock();
      applyRange(head, n - tail);
      block.endEditBlock();
    }
  } else {
    int keep = e->verticalScrollBar()->value();
    // Turning undo off drops the history, so the user cannot undo back into the contents from
    // before the rebuild. The edit block below lets the document lay itself out once rather than
    // after each run.
    doc->setUndoRedoEnabled(false);
    doc->clear();
    e->setFont(qfont(s.font));
    QTextCursor cur(doc);
    cur.beginEditBlock();
    size_t i = 0, n = text.size();
    while (i < n) {
      unsigned short f = formatAt(i);
      std::string run;
      size_t j = i;
      while (j < n && formatAt(j) == f) {
        char ch = text[j];
        // A lone \r and the pair \r\n both become one line break, in agreement with the position
        // table above. The \n of a pair is skipped here even when its format differs, or it would
        // add an empty line as the start of the next run.
        if (ch == '\r') {
          run += '\n';
          if (j + 1 < n && text[j + 1] == '\n') ++j;
        } else {
          run += ch;
        }
        ++j;
      }
      cur.insertText(qs(run), charFormatOf(table[f < table.size() ? f : 0]));
      i = j;
    }
    cur.endEditBlock();
    doc->setUndoRedoEnabled(true);
    e->verticalScrollBar()->setValue(keep);
  }
  // What the document shows now, kept as the basis for the next comparison. It must be renewed on
  // both paths above.
  p.shownText = text;
  p.shownFormats = formats;
  p.shownTable = table;
  // The selection is forced into the text, since the state may point past the end of a text that
  // has become shorter. The size of the text itself is a valid index into the table.
  int a = at[static_cast<size_t>(std::clamp(s.selStart, 0, static_cast<int>(text.size())))];
  int b = at[static_cast<size_t>(
      std::clamp(s.selStart + s.selLength, 0, static_cast<int>(text.size())))];
  QTextCursor cur = e->textCursor();
  if (cur.selectionStart() != a || cur.selectionEnd() != b) {
    cur.setPosition(a);
    cur.setPosition(b, QTextCursor::KeepAnchor);
    e->setTextCursor(cur);
  }
  QTextFrameFormat frame = doc->rootFrame()->frameFormat();
  if (frame.leftMargin() != r.leftMargin()) {
    frame.setLeftMargin(r.leftMargin());
    doc->rootFrame()->setFrameFormat(frame);
  }
  if (e->cursorWidth() != r.caretWidth()) e->setCursorWidth(r.caretWidth());
  if (e->overwriteMode() != r.overwriteMode()) e->setOverwriteMode(r.overwriteMode());
  // Scrolling comes after text, wrapping and margin, because each of them can move the lines.
  // Painting is switched on last, so that the widget does not show the steps in between.
  scrollRichToFirstLine(p);
  if (e->updatesEnabled() != r.redraw()) e->setUpdatesEnabled(r.redraw());
}

// The box's first visible line at the top of the widget.
void Impl::scrollRichToFirstLine(ControlPeer& p) {
  auto* e = static_cast<QTextEdit*>(p.w.data());
  auto& r = static_cast<RichTextBox&>(*p.c);
  int first = r.firstVisibleLine();
  int start = r.lineIndex(first);
  // The box knows no such line, so the scroll position stays as it is.
  if (start < 0) return;
  QTextDocument* doc = e->document();
  const std::string& text = r.text();
  // Counts document positions up to the start of the line, with \r\n as one, by the same rule as
  // the table in syncRich.
  int q = 0;
  for (int i = 0; i < start && i < static_cast<int>(text.size()); ++i)
    if (!(text[static_cast<size_t>(i)] == '\r' && i + 1 < static_cast<int>(text.size()) &&
          text[static_cast<size_t>(i) + 1] == '\n'))
      ++q;
  QTextBlock block = doc->findBlock(q);
  if (!block.isValid() || !block.layout()) return;
  QTextLine line = block.layout()->lineForTextPosition(q - block.position());
  // A block is a whole paragraph and may be wrapped over several lines, so the line's offset
  // within it is added to the block's top.
  double y = doc->documentLayout()->blockBoundingRect(block).top() + (line.isValid() ? line.y() : 0);
  p.shownFirstLine = first;
  e->verticalScrollBar()->setValue(static_cast<int>(y));
}

// The widget's own layout: where each display line starts, in positions of the box's text.
std::vector<int> Impl::layoutRich(ControlPeer& p) {
  auto* e = static_cast<QTextEdit*>(p.w.data());
  auto& r = static_cast<RichTextBox&>(*p.c);
  // Changes to the text are mirrored late, so the widget can be behind. It is brought up to date
  // first, as the line starts would otherwise belong to an older text.
  if (fromQtLines(e->toPlainText()) != r.text()) syncAll(p);
  QTextDocument* doc = e->document();
  doc->documentLayout()->documentSize();  // lays the whole document out
  std::vector<int> starts;
  const std::string& text = r.text();
  // The lines' Qt positions rise: one walk through the text takes them all to its positions.
  FromQtPositions position(text);
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    QTextLayout* l = b.layout();
    int n = l ? l->lineCount() : 0;
    // A paragraph without any laid-out line still counts as one line, so that later lines keep
    // their numbers.
    if (n == 0) starts.push_back(position(b.position()));
    for (int i = 0; i < n; ++i) starts.push_back(position(b.position() + l->lineAt(i).textStart()));
  }
  return starts;
}

void Impl::reportRichScroll(ControlPeer& p, int msg) {
  if (p.syncing || !p.w) return;
  auto* e = static_cast<QTextEdit*>(p.w.data());
  auto& r = static_cast<RichTextBox&>(*p.c);
  // Scrolling sideways does not change the first visible line, so only the hook hears of it.
  if (msg == WM_HSCROLL) {
    if (r.MessageHook) r.MessageHook(WM_HSCROLL);
    return;
  }
  // The character at the top left of the view gives the line that now stands first. Movements
  // within one line change nothing and are not reported.
  int q = e->cursorForPosition(QPoint(0, 1)).position();
  int line = r.lineFromChar(fromQtPos(r.text(), q));
  if (line != r.firstVisibleLine()) r.userScrolled(line, msg);
}

// ---- what the user did --------------------------------------------------------------------

void Impl::reportEdit(ControlPeer& p) {
  if (p.syncing || !p.w) return;
  QPointer<ControlPeer> alive(&p);
  Control& c = *p.c;
  switch (c.kind()) {
    case ControlKind::TextBox: {
      auto& tb = static_cast<TextBox&>(c);
      std::string text;
      int caret = 0;
      if (auto* e = dynamic_cast<QLineEdit*>(p.w.data())) {
        text = ls(e->text());
        caret = e->cursorPosition();
      } else if (auto* e = dynamic_cast<QPlainTextEdit*>(p.w.data())) {
        text = fromQtLines(e->toPlainText());
        // The caret is converted with the text just read and not with the control's, which does
        // not have the edit yet.
        caret = fromQtPos(text, e->textCursor().position());
      }
      // Equal texts end the matter here. This also stops a second report of the same edit, as when
      // insertTyped reports what the editor's own signal has already reported.
      if (text == tb.text()) return;
      tb.userEdited(text, caret);
      break;
    }
    case ControlKind::ComboBox: {
      auto& cb = static_cast<ComboBox&>(c);
      std::string text = ls(static_cast<QComboBox*>(p.w.data())->currentText());
      if (text == cb.text()) return;
      cb.userEdited(text);
      break;
    }
    case ControlKind::RichTextBox: {
      auto& r = static_cast<RichTextBox&>(c);
      auto* e = static_cast<QTextEdit*>(p.w.data());
      std::string text = fromQtLines(e->toPlainText());
      if (text == r.text()) return;
      r.userEdited(text, fromQtPos(text, e->textCursor().position()));
      // The new characters take the box's formats once the edit is over.
      if (alive) schedule(*alive);
      return;
    }
    default:
      return;
  }
  // A Change handler may have changed the text again.
  if (alive) syncAll(*alive);
}

void Impl::reportSelection(ControlPeer& p) {
  if (p.syncing || !p.w) return;
  Control& c = *p.c;
  int start = 0, length = 0;
  if (c.kind() == ControlKind::TextBox) {
    auto& tb = static_cast<TextBox&>(c);
    if (auto* e = dynamic_cast<QLineEdit*>(p.w.data())) {
      start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
      length = static_cast<int>(e->selectedText().size());
    } else if (auto* e = dynamic_cast<QPlainTextEdit*>(p.w.data())) {
      std::string text = fromQtLines(e->toPlainText());
      if (text != tb.text()) return;  // the edit reports first
      QTextCursor cur = e->textCursor();
      start = fromQtPos(text, cur.selectionStart());
      // The length is the difference of the converted ends, because Qt's own count would be one
      // short for each \r\n in the selection.
      length = fromQtPos(text, cur.selectionEnd()) - start;
    }
    if (start == tb.selStart() && length == tb.selLength()) return;
    // Only the state follows; the widget has the selection already.
    tb.userSelect(start, length);
  } else if (c.kind() == ControlKind::RichTextBox) {
    auto& r = static_cast<RichTextBox&>(c);
    auto* e = static_cast<QTextEdit*>(p.w.data());
    const std::string& text = r.text();
    // An edit is not yet reported, or a change is not yet mirrored. Positions converted with the
    // wrong text would land on other characters, so this selection is passed over.
    if (fromQtLines(e->toPlainText()) != text) return;
    QTextCursor cur = e->textCursor();
    start = fromQtPos(text, cur.selectionStart());
    length = fromQtPos(text, cur.selectionEnd()) - start;
    if (start == r.selStart() && length == r.selLength()) return;
    r.userSelect(start, length);
  }
}

// A typed character in a multi-line editor: backspace, Enter as a new line, printable text.
static void typeIntoDocument(QTextCursor& cur, char ch, const QString& text) {
  // Control characters other than backspace, Enter and Tab are dropped. The cast to unsigned is
  // needed where char is signed: characters from 128 up would otherwise be negative and fail the
  // comparison with 32.
  if (ch == 8)
    cur.deletePreviousChar();
  else if (ch == '\r')
    cur.insertText(QStringLiteral("\n"));
  else if (static_cast<unsigned char>(ch) >= 32 || ch == '\t')
    cur.insertText(text);
}

void Impl::insertTyped(ControlPeer& p, char ch) {
  QWidget* w = p.w;
  if (!w) return;
  QString text(QChar(static_cast<unsigned char>(ch)));
  // A combo box that is not editable has no line edit. The null pointer then fails all the casts
  // below, and the function returns without doing anything.
  if (auto* cb = dynamic_cast<QComboBox*>(w)) w = cb->lineEdit();
  if (auto* e = dynamic_cast<QLineEdit*>(w)) {
    if (e->isReadOnly()) return;
    if (ch == 8)
      e->backspace();
    else if (static_cast<unsigned char>(ch) >= 32)
      e->insert(text);
  } else if (auto* e = dynamic_cast<QPlainTextEdit*>(w)) {
    // A cursor changes the document even if the editor is read-only, since that setting stops only
    // the user's input; hence the explicit check.
    if (e->isReadOnly()) return;
    QTextCursor cur = e->textCursor();
    typeIntoDocument(cur, ch, text);
    // textCursor() hands out a copy. The insertion reaches the document directly, but the visible
    // caret follows only when the copy is set again.
    e->setTextCursor(cur);
  } else if (auto* e = dynamic_cast<QTextEdit*>(w)) {
    if (e->isReadOnly()) return;
    QTextCursor cur = e->textCursor();
    typeIntoDocument(cur, ch, text);
    e->setTextCursor(cur);
  } else {
    return;
  }
  reportEdit(p);
}

// ---- menus --------------------------------------------------------------------------------

void Impl::syncMenu(ControlPeer& p) {
  auto& m = static_cast<Menu&>(*p.c);
  QAction* a = p.action;
  // There is no action until the menus have been built; the caption and the rest are then left to
  // a later call.
  if (!a) return;
  if (!m.isSeparator()) {
    QString text = qs(m.caption());
    if (a->text() != text) a->setText(text);
    if (p.menu && p.menu->title() != text) p.menu->setTitle(text);
  }
  if (a->isEnabled() != m.enabled()) a->setEnabled(m.enabled());
  if (a->isVisible() != m.visible()) {
    a->setVisible(m.visible());
    // A top-level entry that appears or disappears changes the menu bar itself, so the window is
    // laid out again. Entries within a menu do not affect it.
    if (!m.parent() && p.form) layoutWindow(*p.form);
  }
  if (!p.menu) {
    // The action is checkable only while checked, so an unchecked entry shows no empty box.
    // setCheckable comes first, because a check mark has no effect on an action that is not
    // checkable. Entries that open a submenu are left out.
    if (a->isCheckable() != m.checked()) a->setCheckable(m.checked());
    if (a->isChecked() != m.checked()) a->setChecked(m.checked());
  }
}

}  // namespace ui::qt
