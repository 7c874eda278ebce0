// A colour swatch: a filled rectangle that turns blue when clicked and shows the keyboard focus
// by its border. The forms layer has no user controls, so the swatch owns its shape on a host
// form, and the host passes the swatch's events on to it.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class Colorful {
 public:
  // `place` is the swatch's area in its container; the shape is inset within it.
  Colorful(ui::Form& form, std::string name, ui::Place place, ui::Control* container = nullptr);

  // The swatch's colour is its shape's fill colour; it keeps none of its own.
  ui::Color Color() const { return Shape1.fillColor(); }
  void setColor(ui::Color c) { Shape1.setFillColor(c); }

  // The swatch's area; moving or sizing it lays the shape out again.
  const ui::Place& place() const { return place_; }
  void move(ui::Place place);

  // Events, as the host form passes them on.
  void UserControl_Click();
  void UserControl_GotFocus();
  void UserControl_LostFocus();
  void UserControl_Resize();

  ui::Shape Shape1;

 private:
  ui::Place place_;
};

}  // namespace kvt
