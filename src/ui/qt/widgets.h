// The widgets of the Qt backend that Qt has no match for: the window of a form, the drawing
// surfaces, and the lightweight controls painted the platform's way.
#pragma once

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <functional>

#include "ui/qt/internal.h"

namespace ui::qt {

// The top-level window of a form: the menu bar over the client area. Closing it asks the form.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(FormPeer& peer);
  QPointer<FormPeer> peer;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;  // what the client area leaves: the form's colour
  // A window with its own frame: the frame resizes it when the form is sizable.
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  Qt::Edges edgesAt(QPoint pos) const;
};

// The caption of a window that draws its own: the icon, the caption, and only the buttons the
// form asks for. Dragging it moves the window.
class CaptionBar : public QWidget {
 public:
  CaptionBar(QWidget* window, FormPeer& peer);
  // The caption of one of Qt's dialogs: its title and a close box.
  explicit CaptionBar(QWidget* dialog);
  QPointer<FormPeer> peer;
  // Its height for a window of these flags.
  int heightFor(Qt::WindowFlags windowType) const;
  // The buttons shown: close, minimise, maximise or restore, as style sub-controls.
  QStyle::SubControls buttons() const;
  // What a click at `pos` would do: the sub-control under it.
  QStyle::SubControl hit(QPoint pos) const;
  void clickButton(QStyle::SubControl sc);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  QStyleOptionTitleBar option() const;
  QStyle::SubControl pressed_ = QStyle::SC_None;
};

// Gives one of Qt's own dialogs (a message or input box) the caption and frame of the suite's
// windows, with only a close box; before it is shown.
void frameDialog(QWidget& dialog);

// The client area of a form or of a picture box: background, picture, then the display list.
// Child controls lie above it.
class Canvas : public QWidget {
 public:
  explicit Canvas(QWidget* parent);
  QPointer<FormPeer> formPeer;
  QPointer<ControlPeer> controlPeer;
  // Asks for a repaint unless one is on its way already: a drawing of thousands of lines asks
  // once, not once a line.
  void updateOnce();
  // The form or picture box this canvas paints (none once its control or window has gone).
  const Surface* surface() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool updateAsked_ = false;
};

// Widgets that paint a control from its state.
class PaintedControl : public QWidget {
 public:
  PaintedControl(QWidget* parent, ControlPeer& peer);
  QPointer<ControlPeer> peer;
  Control* control() const { return peer ? peer->c : nullptr; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  virtual void paint(QPainter& p, Control& c) = 0;
};

class LabelWidget : public PaintedControl {
 public:
  using PaintedControl::PaintedControl;
  QSize fittingSize() const;  // AutoSize

 protected:
  void paint(QPainter& p, Control& c) override;
};

class FrameWidget : public PaintedControl {
 public:
  using PaintedControl::PaintedControl;

 protected:
  void paint(QPainter& p, Control& c) override;
};

class ImageWidget : public PaintedControl {
 public:
  using PaintedControl::PaintedControl;

 protected:
  void paint(QPainter& p, Control& c) override;
};

// A Line control: a widget over the line's bounding box that lets the mouse through.
class LineWidget : public PaintedControl {
 public:
  using PaintedControl::PaintedControl;
  QPoint origin;  // the widget's place in its container, in pixels

 protected:
  void paint(QPainter& p, Control& c) override;
};

class ShapeWidget : public PaintedControl {
 public:
  using PaintedControl::PaintedControl;

 protected:
  void paint(QPainter& p, Control& c) override;
};

class StatusBarWidget : public PaintedControl {
 public:
  using PaintedControl::PaintedControl;
  // The panels' places, as painted.
  std::vector<QRect> panelRects() const;
  int panelAt(QPoint pos) const;

 protected:
  void paint(QPainter& p, Control& c) override;
};

// A push button, check box or option button whose value the form decides: a click does not
// toggle it, and a mouse release reports after the button has come up.
// A command button whose caption wraps onto further lines when it is wider than the button,
// as the platform's buttons do.
class WrappingPushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

template <class Base>
class ControlButton : public Base {
 public:
  explicit ControlButton(QWidget* parent) : Base(parent) {}
  std::function<void(QMouseEvent*, bool inside)> onRelease;
  bool inMouseRelease = false;

 protected:
  void nextCheckState() override {}
  void mouseReleaseEvent(QMouseEvent* e) override {
    bool inside = this->hitButton(e->position().toPoint()) && e->button() == Qt::LeftButton;
    bool pressed = this->isDown();
    inMouseRelease = true;
    Base::mouseReleaseEvent(e);
    inMouseRelease = false;
    if (onRelease) onRelease(e, inside && pressed);
  }
};

}  // namespace ui::qt
