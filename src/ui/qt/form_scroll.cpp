// A form larger than its window scrolls: the wheel scrolls it wherever the control under the
// pointer makes nothing of the wheel, and the control that takes the focus comes into view.
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>

#include "ui/qt/internal.h"

namespace ui::qt {

// The scroll area of the form that `w` lies in, when no widget on the way uses the wheel itself
// (a list or a box of many lines scrolls its own lines, a combo box steps its items).
QScrollArea* Impl::formScrollerOf(QWidget* w, bool forWheel) const {
  for (QWidget* up = w; up && !up->isWindow(); up = up->parentWidget()) {
    auto* area = qobject_cast<QAbstractScrollArea*>(up);
    auto* form = qobject_cast<QScrollArea*>(up);
    if (form && formOf.contains(form->widget())) return form;
    if (!forWheel) continue;
    if (area || qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractSpinBox*>(up) ||
        qobject_cast<QAbstractSlider*>(up) || qobject_cast<QTabBar*>(up))
      return nullptr;
  }
  return nullptr;
}

bool Impl::wheelScrollsForm(QWidget* w, QWheelEvent* e) {
  QScrollArea* area = formScrollerOf(w, true);
  if (!area) return false;
  const QPoint delta = e->angleDelta();
  const bool across = delta.y() == 0 || (e->modifiers() & Qt::ShiftModifier);
  QScrollBar* bar = across ? area->horizontalScrollBar() : area->verticalScrollBar();
  if (!bar->isVisible()) return false;
  QCoreApplication::sendEvent(bar, e);
  return true;
}

void Impl::bringFocusIntoView(QWidget* w, Qt::FocusReason why) {
  // Only the focus the keys or the program move: a control pressed with the mouse is under the
  // pointer already (scrolling would move it away before the button is let go, and the click
  // with it), and the focus coming back after a message box is where the user left the form.
  if (why == Qt::MouseFocusReason || why == Qt::ActiveWindowFocusReason ||
      why == Qt::PopupFocusReason)
    return;
  if (QScrollArea* area = formScrollerOf(w, false); area && area->widget() != w)
    area->ensureWidgetVisible(w, 8, 8);
}

}  // namespace ui::qt
