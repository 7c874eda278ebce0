// Naming a window's transient parent to the window manager while the window is on show.
#pragma once

class QWindow;

namespace ui::qt {

// Writes w's transient parent for the window manager now (X11), or with `kept` false takes the
// name away for the while (QWindow::transientParent stays); elsewhere the platform follows
// QWindow::setTransientParent by itself, or the next show names it.
void nameTransientParent(QWindow& w, bool kept = true);

}  // namespace ui::qt
