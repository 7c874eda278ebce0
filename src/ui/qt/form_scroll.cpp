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

// Only a focus the keys or the program moved is brought into view. A press puts the focus on
// what is under the pointer, which shows already: scrolling then would move the control away
// from under the pointer before the press reaches it (a button half in sight at the window's
// foot would take its first click as a scroll only, a press on a drawing would land elsewhere).
// A window that comes back, after a message box was answered, finds its focus where it was and
// its view where the user left it.
bool focusToBeSeen(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

void Impl::bringFocusIntoView(QWidget* w) {
  if (QScrollArea* area = formScrollerOf(w, false); area && area->widget() != w)
    area->ensureWidgetVisible(w, 8, 8);
}

}  // namespace ui::qt
