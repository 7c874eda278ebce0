#include "app/colorful.h"

namespace kvt {

Colorful::Colorful(ui::Form& form, std::string name, ui::Place place, ui::Control* container)
    : Shape1(form, std::move(name), place, 0, container), place_(place) {
  Shape1.setFillStyle(0);  // solid
  Shape1.setBorderColor(ui::vbBlack);
  UserControl_Resize();
}

void Colorful::move(ui::Place place) {
  place_ = place;
  UserControl_Resize();
}

void Colorful::UserControl_Click() {
  setColor(ui::RGB(0, 0, 255));
}

void Colorful::UserControl_GotFocus() {
  Shape1.setBorderColor(ui::vbWhite);
}

void Colorful::UserControl_LostFocus() {
  Shape1.setBorderColor(ui::vbBlack);
}

// The shape fills the swatch inside half its border width, so the whole border shows. The
// swatch's own coordinates start at its place in the container.
void Colorful::UserControl_Resize() {
  double inset = Shape1.borderWidth() / 2.0;
  Shape1.move(place_.left + inset, place_.top + inset, place_.width - 2 * inset,
              place_.height - 2 * inset);
}

}  // namespace kvt
