#include "ui/qt/widgets.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWindow>
#include <algorithm>

#include "ui/common_controls.h"
#include "ui/controls.h"

namespace ui::qt {

namespace {
const QColor kShadow(160, 160, 160);
const QColor kLight(255, 255, 255);
const QColor kGrayText(109, 109, 109);

// Border styles of lines and shapes: 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot,
// 5 dash-dot-dot, 6 inside solid. Dashes show only on thin lines, as on the platform.
QPen borderPen(const ControlState& s) {
  if (s.borderStyle == 0) return Qt::NoPen;
  QPen pen(qcolor(s.borderColor));
  pen.setWidth(s.borderWidth > 1 ? s.borderWidth : 0);
  if (s.borderWidth <= 1 && s.borderStyle >= 2 && s.borderStyle <= 5)
    pen.setStyle(penOfStyle(s.borderStyle - 1));
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}
}  // namespace

// ---- FormWindow ---------------------------------------------------------------------------

FormWindow::FormWindow(FormPeer& p) : peer(&p) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setMouseTracking(true);  // the resize cursors of a frame of its own
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // The form decides: QueryUnload may cancel, and an unloaded form's window goes later.
  e->ignore();
  if (peer) Impl::instance()->windowCloseRequested(*peer);
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (peer) Impl::instance()->windowResized(*peer);
}

void FormWindow::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (peer) Impl::instance()->windowMoved(*peer);
}

void FormWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (!peer) return;
  if ((e->type() == QEvent::WindowStateChange || e->type() == QEvent::ActivationChange) &&
      peer->captionBar)
    peer->captionBar->update();
  if (e->type() == QEvent::WindowStateChange) Impl::instance()->windowStateChanged(*peer);
  if (e->type() == QEvent::ActivationChange && isActiveWindow())
    Impl::instance()->windowActivated(*peer);
}

void FormWindow::paintEvent(QPaintEvent*) {
  if (!peer || !peer->form) return;
  QPainter p(this);
  const int frame = peer->frame;
  if (frame > 0) {
    // The platform's raised window frame around the caption and the client area.
    p.fillRect(rect(), palette().button());
    qDrawWinPanel(&p, rect(), palette(), false);
  }
  p.fillRect(rect().adjusted(frame, frame + peer->caption, -frame, -frame),
             qcolor(peer->form->backColor()));
}

namespace {
bool sizable(const Form& f) {
  return f.borderStyle() == BorderStyle::Sizable ||
         f.borderStyle() == BorderStyle::SizableToolWindow;
}
}  // namespace

Qt::Edges FormWindow::edgesAt(QPoint pos) const {
  Qt::Edges edges;
  if (!peer || !peer->form || peer->frame == 0 || !sizable(*peer->form) ||
      (windowState() & Qt::WindowMaximized))
    return edges;
  constexpr int kCorner = 12;  // a corner takes this much of either edge
  const int grip = peer->frame;
  if (pos.x() < grip || (pos.x() < kCorner && (pos.y() < grip || pos.y() >= height() - grip)))
    edges |= Qt::LeftEdge;
  if (pos.x() >= width() - grip ||
      (pos.x() >= width() - kCorner && (pos.y() < grip || pos.y() >= height() - grip)))
    edges |= Qt::RightEdge;
  if (pos.y() < grip || (pos.y() < kCorner && (pos.x() < grip || pos.x() >= width() - grip)))
    edges |= Qt::TopEdge;
  if (pos.y() >= height() - grip ||
      (pos.y() >= height() - kCorner && (pos.x() < grip || pos.x() >= width() - grip)))
    edges |= Qt::BottomEdge;
  return edges;
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
  Qt::Edges edges = edgesAt(e->position().toPoint());
  if (e->button() == Qt::LeftButton && edges && windowHandle())
    windowHandle()->startSystemResize(edges);
  else
    QWidget::mousePressEvent(e);
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
  Qt::Edges edges = edgesAt(e->position().toPoint());
  bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
  bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
  if (horizontal && vertical) {
    bool falling = edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
    setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
  } else if (horizontal) {
    setCursor(Qt::SizeHorCursor);
  } else if (vertical) {
    setCursor(Qt::SizeVerCursor);
  } else {
    unsetCursor();
  }
  QWidget::mouseMoveEvent(e);
}

// ---- CaptionBar ---------------------------------------------------------------------------

CaptionBar::CaptionBar(QWidget* window, FormPeer& p) : CaptionBar(window) {
  peer = &p;
}

CaptionBar::CaptionBar(QWidget* window) : QWidget(window) {
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
}

int CaptionBar::heightFor(Qt::WindowFlags windowType) const {
  QStyleOptionTitleBar opt;
  opt.initFrom(this);
  opt.titleBarFlags = windowType;
  return style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, this);
}

namespace {
void setActiveLook(QStyleOptionTitleBar& opt, bool active) {
  if (active) {
    opt.state |= QStyle::State_Active;
    opt.titleBarState |= QStyle::State_Active;
    opt.palette.setCurrentColorGroup(QPalette::Active);
  } else {
    opt.state &= ~QStyle::State_Active;
    opt.palette.setCurrentColorGroup(QPalette::Inactive);
  }
}
}  // namespace

QStyleOptionTitleBar CaptionBar::option() const {
  QStyleOptionTitleBar opt;
  opt.initFrom(this);
  opt.rect = rect();
  opt.subControls = QStyle::SC_All;
  opt.activeSubControls = pressed_;
  if (!peer || !peer->form) {
    opt.text = window()->windowTitle();
    opt.icon = window()->windowIcon();
    opt.titleBarFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    setActiveLook(opt, window()->isActiveWindow());
    return opt;
  }
  const Form& f = *peer->form;
  const BorderStyle b = f.borderStyle();
  const bool tool = b == BorderStyle::FixedToolWindow || b == BorderStyle::SizableToolWindow;
  opt.text = qs(f.caption());
  QPixmap icon = pixmapOf(f.icon());
  opt.icon = icon.isNull() ? QApplication::windowIcon() : QIcon(icon);
  Qt::WindowFlags flags = (tool ? Qt::Tool : Qt::Window) | Qt::WindowTitleHint;
  if (f.controlBox()) {
    flags |= Qt::WindowSystemMenuHint;
    if (f.minButton() && !tool) flags |= Qt::WindowMinimizeButtonHint;
    if (f.maxButton() && !tool) flags |= Qt::WindowMaximizeButtonHint;
  }
  opt.titleBarFlags = flags;
  opt.titleBarState = static_cast<int>(window()->windowState());
  setActiveLook(opt, window()->isActiveWindow());
  return opt;
}

namespace {
// Keeps a framed dialog's caption in place and paints its frame.
class DialogFrame : public QObject {
 public:
  DialogFrame(QWidget& dialog, CaptionBar& bar, int frame, int caption)
      : QObject(&dialog), bar_(bar), frame_(frame), caption_(caption) {}

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    auto* dialog = static_cast<QWidget*>(obj);
    switch (e->type()) {
      case QEvent::Resize:
      case QEvent::Show:
        bar_.setGeometry(frame_, frame_, std::max(0, dialog->width() - 2 * frame_), caption_);
        break;
      case QEvent::Paint: {
        QPainter p(dialog);
        qDrawWinPanel(&p, dialog->rect(), dialog->palette(), false);
        break;
      }
      case QEvent::WindowTitleChange:
      case QEvent::ActivationChange:
        bar_.update();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  CaptionBar& bar_;
  int frame_, caption_;
};
}  // namespace

void frameDialog(QWidget& dialog) {
  constexpr int kFrame = 3;
  dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  auto* bar = new CaptionBar(&dialog);
  const int caption = bar->heightFor(Qt::Dialog);
  QMargins m = dialog.contentsMargins();
  dialog.setContentsMargins(m.left() + kFrame, m.top() + kFrame + caption, m.right() + kFrame,
                            m.bottom() + kFrame);
  dialog.installEventFilter(new DialogFrame(dialog, *bar, kFrame, caption));
}

QStyle::SubControls CaptionBar::buttons() const {
  QStyleOptionTitleBar opt = option();
  QStyle::SubControls shown = QStyle::SC_None;
  const bool maximised = opt.titleBarState & Qt::WindowMaximized;
  const bool minimised = opt.titleBarState & Qt::WindowMinimized;
  if (opt.titleBarFlags & Qt::WindowSystemMenuHint) shown |= QStyle::SC_TitleBarCloseButton;
  if ((opt.titleBarFlags & Qt::WindowMinimizeButtonHint) && !minimised)
    shown |= QStyle::SC_TitleBarMinButton;
  if ((opt.titleBarFlags & Qt::WindowMaximizeButtonHint) && !maximised)
    shown |= QStyle::SC_TitleBarMaxButton;
  if ((opt.titleBarFlags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) &&
      (maximised || minimised))
    shown |= QStyle::SC_TitleBarNormalButton;
  return shown;
}

QStyle::SubControl CaptionBar::hit(QPoint pos) const {
  QStyleOptionTitleBar opt = option();
  QStyle::SubControl sc = style()->hitTestComplexControl(QStyle::CC_TitleBar, &opt, pos, this);
  const QStyle::SubControls anyButton =
      QStyle::SC_TitleBarCloseButton | QStyle::SC_TitleBarMinButton |
      QStyle::SC_TitleBarMaxButton | QStyle::SC_TitleBarNormalButton;
  if ((anyButton & sc) && !(buttons() & sc)) return QStyle::SC_TitleBarLabel;
  return sc;
}

void CaptionBar::clickButton(QStyle::SubControl sc) {
  QWidget* win = window();
  switch (sc) {
    case QStyle::SC_TitleBarCloseButton:
      win->close();  // the form decides, as for the window manager's close box
      break;
    case QStyle::SC_TitleBarMinButton:
      win->showMinimized();
      break;
    case QStyle::SC_TitleBarMaxButton:
      win->showMaximized();
      break;
    case QStyle::SC_TitleBarNormalButton:
      win->showNormal();
      break;
    default:
      break;
  }
}

void CaptionBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionTitleBar opt = option();
  // Only the buttons the form asks for, and an icon only where there is one to show.
  opt.subControls = QStyle::SC_TitleBarLabel | buttons();
  if (!opt.icon.isNull()) opt.subControls |= QStyle::SC_TitleBarSysMenu;
  style()->drawComplexControl(QStyle::CC_TitleBar, &opt, &p, this);
}

void CaptionBar::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  QStyle::SubControl sc = hit(e->position().toPoint());
  if (buttons() & sc) {
    pressed_ = sc;
    update();
  } else if (window()->windowHandle()) {
    window()->windowHandle()->startSystemMove();
  }
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* e) {
  if (pressed_ == QStyle::SC_None) return;
  QStyle::SubControl sc = hit(e->position().toPoint());
  QStyle::SubControl was = pressed_;
  pressed_ = QStyle::SC_None;
  update();
  if (sc == was) clickButton(sc);
}

void CaptionBar::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || hit(e->position().toPoint()) != QStyle::SC_TitleBarLabel)
    return;
  QStyle::SubControls b = buttons();
  if (b & QStyle::SC_TitleBarMaxButton)
    clickButton(QStyle::SC_TitleBarMaxButton);
  else if ((b & QStyle::SC_TitleBarNormalButton) && (window()->windowState() & Qt::WindowMaximized))
    clickButton(QStyle::SC_TitleBarNormalButton);
}

// ---- Canvas -------------------------------------------------------------------------------

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void Canvas::updateOnce() {
  if (updateAsked_) return;
  updateAsked_ = true;
  update();
}

const Surface* Canvas::surface() const {
  // A canvas its peer has replaced paints nothing that is asked of it.
  if (formPeer && formPeer->form && formPeer->client == this) return formPeer->form;
  if (controlPeer && controlPeer->c && controlPeer->canvas == this &&
      controlPeer->c->kind() == ControlKind::PictureBox)
    return static_cast<const PictureBox*>(controlPeer->c);
  return nullptr;
}

void Canvas::paintEvent(QPaintEvent*) {
  updateAsked_ = false;
  const Surface* surface = nullptr;
  Color back = vbButtonFace;
  PicturePtr picture;
  if (formPeer && formPeer->form) {
    Form& f = *formPeer->form;
    surface = &f;
    back = f.backColor();
    picture = f.picture();
  } else if (controlPeer && controlPeer->c && controlPeer->c->kind() == ControlKind::PictureBox) {
    auto& pb = static_cast<PictureBox&>(*controlPeer->c);
    surface = &pb;
    back = pb.backColor();
    picture = pb.picture();
  }
  QPainter p(this);
  p.fillRect(rect(), qcolor(back));
  if (!surface) return;
  if (picture) {
    QImage img = imageOf(picture);
    if (!img.isNull()) p.drawImage(0, 0, img);
  }
  paintDisplayList(p, surface->displayList(), PaintScale{}, resolveColor(back));
}

// ---- painted controls ---------------------------------------------------------------------

PaintedControl::PaintedControl(QWidget* parent, ControlPeer& p) : QWidget(parent), peer(&p) {}

void PaintedControl::paintEvent(QPaintEvent*) {
  Control* c = control();
  if (!c) return;
  QPainter p(this);
  paint(p, *c);
}

QSize LabelWidget::fittingSize() const {
  Control* c = control();
  if (!c) return size();
  QFontMetrics fm(font());
  QString text = withoutMnemonic(toQtLines(c->state().text));
  int border = c->state().borderStyle == 1 ? 2 : 0;
  if (c->state().wordWrap) {
    QRect r =
        fm.boundingRect(QRect(0, 0, std::max(1, width() - border), 100000), Qt::TextWordWrap, text);
    return QSize(width(), r.height() + border);
  }
  QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), 0, text);
  return QSize(r.width() + border, r.height() + border);
}

void LabelWidget::paint(QPainter& p, Control& c) {
  const ControlState& s = c.state();
  if (s.backStyle != 0) p.fillRect(rect(), qcolor(s.backColor));
  QRect r = rect();
  if (s.borderStyle == 1) {
    // The platform's thin sunken edge.
    p.setPen(kShadow);
    p.drawLine(0, 0, r.right(), 0);
    p.drawLine(0, 0, 0, r.bottom());
    p.setPen(kLight);
    p.drawLine(0, r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), 0, r.right(), r.bottom());
    r.adjust(1, 1, -1, -1);
  }
  int flags =
      Qt::TextShowMnemonic | Qt::AlignTop | static_cast<int>(horizontalAlignment(s.alignment));
  // A label wraps its caption within its width, unless it grows sideways to fit.
  if (!(s.autoSize && !s.wordWrap)) flags |= Qt::TextWordWrap;
  p.setFont(font());
  QString text = toQtLines(s.text);
  if (c.effectivelyEnabled()) {
    p.setPen(qcolor(s.foreColor));
    p.drawText(r, flags, text);
  } else {
    p.setPen(kLight);
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(kShadow);
    p.drawText(r, flags, text);
  }
}

void FrameWidget::paint(QPainter& p, Control& c) {
  const ControlState& s = c.state();
  p.fillRect(rect(), qcolor(s.backColor));
  if (s.borderStyle == 0) return;
  p.setFont(font());
  QFontMetrics fm(font());
  QString caption = qs(s.text);
  int top = caption.isEmpty() ? 0 : fm.height() / 2;
  // An etched rectangle: a light line inside a shadow line.
  p.setPen(kLight);
  p.drawRect(1, top + 1, width() - 2, height() - top - 2);
  p.setPen(kShadow);
  p.drawRect(0, top, width() - 2, height() - top - 2);
  if (caption.isEmpty()) return;
  QRect text(7, 0, fm.horizontalAdvance(withoutMnemonic(caption)) + 4, fm.height());
  p.fillRect(text, qcolor(s.backColor));
  p.setPen(c.effectivelyEnabled() ? qcolor(s.foreColor) : kGrayText);
  p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

void ImageWidget::paint(QPainter& p, Control& c) {
  QImage img = imageOf(c.state().picture);
  if (img.isNull()) return;
  if (c.state().stretch)
    p.drawImage(rect(), img);
  else
    p.drawImage(0, 0, img);
}

void LineWidget::paint(QPainter& p, Control& c) {
  const ControlState& s = c.state();
  QPen pen = borderPen(s);
  if (pen.style() == Qt::NoPen) return;
  if (s.borderWidth > 1) pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  QPoint a(px(s.x1), px(s.y1)), b(px(s.x2), px(s.y2));
  p.drawLine(a - origin, b - origin);
}

void ShapeWidget::paint(QPainter& p, Control& c) {
  const ControlState& s = c.state();
  QRect r = rect();
  // Squares and circles take the shorter side, centred.
  if (s.shape == 1 || s.shape == 3 || s.shape == 5) {
    int side = std::min(r.width(), r.height());
    r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
  }
  int bw = s.borderStyle == 0 ? 0 : std::max(1, s.borderWidth);
  // The border lies inside the shape's bounds.
  QRect inner = r.adjusted(bw / 2, bw / 2, -(bw + 1) / 2, -(bw + 1) / 2);
  int round = std::min(r.width(), r.height()) / 6;
  auto draw = [&](const QRect& area) {
    switch (s.shape) {
      case 2:
      case 3:
        p.drawEllipse(area);
        break;
      case 4:
      case 5:
        p.drawRoundedRect(area, round, round);
        break;
      default:
        p.drawRect(area);
        break;
    }
  };
  p.setPen(Qt::NoPen);
  if (s.backStyle == 1) {
    p.setBrush(qcolor(s.backColor));
    draw(inner);
  }
  Qt::BrushStyle fill = brushOfFillStyle(s.fillStyle);
  if (fill != Qt::NoBrush) {
    p.setBrush(QBrush(qcolor(s.fillColor), fill));
    draw(inner);
  }
  p.setBrush(Qt::NoBrush);
  QPen pen = borderPen(s);
  if (pen.style() == Qt::NoPen) return;
  p.setPen(pen);
  draw(inner);
}

std::vector<QRect> StatusBarWidget::panelRects() const {
  std::vector<QRect> rects;
  Control* c = control();
  if (!c) return rects;
  auto& bar = static_cast<StatusBar&>(*c);
  const int gap = 2, h = height() - 2;
  if (bar.simpleStyle) {
    rects.emplace_back(0, 2, width(), h);
    return rects;
  }
  QFontMetrics fm(font());
  std::vector<int> widths;
  int total = 0, springs = 0;
  for (const auto& panel : bar.panels()) {
    int w = px(panel.width);
    if (panel.autoSize == PanelAutoSize::Contents)
      w = std::max(w, fm.horizontalAdvance(qs(panel.text)) + 12);
    if (panel.autoSize == PanelAutoSize::Spring) ++springs;
    widths.push_back(w);
    total += w + gap;
  }
  int extra = width() - total;
  int x = 0;
  for (size_t i = 0; i < widths.size(); ++i) {
    int w = widths[i];
    if (extra > 0 && springs > 0 && bar.panels()[i].autoSize == PanelAutoSize::Spring) {
      int share = extra / springs;
      w += share;
      extra -= share;
      --springs;
    }
    rects.emplace_back(x, 2, w, h);
    x += w + gap;
  }
  return rects;
}

int StatusBarWidget::panelAt(QPoint pos) const {
  auto rects = panelRects();
  for (size_t i = 0; i < rects.size(); ++i)
    if (rects[i].contains(pos)) return static_cast<int>(i);
  return -1;
}

void StatusBarWidget::paint(QPainter& p, Control& c) {
  auto& bar = static_cast<StatusBar&>(c);
  p.fillRect(rect(), qcolor(bar.state().backColor));
  p.setFont(font());
  auto rects = panelRects();
  Impl* impl = Impl::instance();
  for (size_t i = 0; i < rects.size(); ++i) {
    QRect r = rects[i];
    qDrawShadePanel(&p, r, palette(), true, 1);
    QString text;
    bool lit = true;
    int align = 0;
    if (bar.simpleStyle) {
      text = qs(bar.simpleText);
    } else {
      const auto& panel = bar.panels()[i];
      align = panel.alignment;
      switch (panel.style) {
        case PanelStyle::Caps:
          text = QStringLiteral("CAPS");
          lit = impl->capsOn;
          break;
        case PanelStyle::Num:
          text = QStringLiteral("NUM");
          lit = impl->numOn;
          break;
        case PanelStyle::Ins:
          text = QStringLiteral("INS");
          lit = impl->insertOn;
          break;
        case PanelStyle::Scrl:
          text = QStringLiteral("SCRL");
          lit = false;
          break;
        case PanelStyle::Time:
          text = QTime::currentTime().toString(QStringLiteral("h:mm AP"));
          break;
        case PanelStyle::Date:
          text = QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
          break;
        default:
          text = qs(panel.text);
          break;
      }
      lit = lit && panel.enabled;
    }
    Qt::Alignment a = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    p.setPen(lit ? qcolor(bar.state().foreColor) : kGrayText);
    p.drawText(r.adjusted(3, 1, -3, -1), static_cast<int>(a | Qt::AlignVCenter), text);
  }
}

void WrappingPushButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  QString caption = opt.text;
  opt.text.clear();
  p.drawControl(QStyle::CE_PushButton, opt);  // face, border and focus, without the caption
  QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
  if (isDown()) r.translate(1, 1);
  p.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

}  // namespace ui::qt
