// How the driver writes what it saw: texts, numbers, colours, drawings and properties, one
// fact a line, in a form that stays the same from run to run so that transcripts can be compared.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/surface.h"
#include "ui/types.h"

namespace ui {
class Control;
class Form;
}  // namespace ui

namespace kvt::drive {

// A text as a literal of the platform's language: "a ""b""" & vbCrLf & "c".
std::string quoted(const std::string& text);
// A number without noise: at most four decimals, no trailing zeros, no "-0".
std::string number(double v);
// RGB(r,g,b) for a colour, &H8000000F& for a system colour.
std::string colour(ui::Color c);
std::string boolean(bool b);

// One primitive of a display list, in the coordinates of `surface`'s scale.
std::string drawItem(const ui::DrawOp& op, const ui::Surface& surface);
// The same for a page of the printer, in twips.
std::string drawItem(const ui::DrawOp& op);

// A property's value: a text as it stands, anything else already written out.
struct Value {
  std::string text;
  bool isText = false;
};

// The value of a property (names compared without regard to case); none when the object has
// no such property. `index` is the argument of List(i) and ItemData(i).
std::optional<Value> controlProperty(ui::Control& c, const std::string& property,
                                     std::optional<int> index);
std::optional<Value> formProperty(ui::Form& f, const std::string& property);

// The line that prints `name = value`, or for a text with line breaks a block of its lines
// between "--- name (N lines)" and "--- end of text". Ends with a line end.
std::string assignment(const std::string& name, const Value& v);

}  // namespace kvt::drive
