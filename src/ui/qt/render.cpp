#include "ui/qt/render.h"

#include <QPixmap>
#include <QWidget>

#include "ui/application.h"
#include "ui/qt/qt_backend.h"

namespace ui::qt {

bool renderFormToPng(Form& f, const std::string& pngPath) {
  if (!app().hasBackend()) return false;
  auto* backend = dynamic_cast<Backend*>(&app().backend());
  if (!backend) return false;
  backend->flush();
  QWidget* window = backend->windowOf(f);
  if (!window) return false;
  QPixmap picture = window->grab();
  return !picture.isNull() && picture.save(QString::fromStdString(pngPath), "PNG");
}

}  // namespace ui::qt
