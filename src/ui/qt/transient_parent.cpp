// Telling the window manager, at once, which window a shown window is kept in front of. Qt names
// a window's transient parent to an X11 window manager only as it maps the window; when the
// parent goes while the window is on show, the name is written here.
#include "ui/qt/transient_parent.h"

#include <QGuiApplication>
#include <QWindow>

#if KVT_HAVE_XCB
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#endif

namespace ui::qt {

void nameTransientParent(QWindow& w, bool kept) {
#if KVT_HAVE_XCB
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  QWindow* parent = w.transientParent();
  if (!x11 || !x11->connection() || !w.handle() || !parent || !parent->handle()) return;
  auto* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(w.winId());
  const auto parentId = static_cast<xcb_window_t>(parent->winId());
  if (kept)
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &parentId);
  else
    xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
  xcb_flush(connection);
#else
  (void)w;
  (void)kept;
#endif
}

}  // namespace ui::qt
