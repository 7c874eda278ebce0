// The check of a calculator's inputs: a value its formulas cannot take is named by the caption
// of its box, and the box takes the focus, before anything is worked out, so that no result box
// ever shows a number that is not finite and the user knows which box to change.
#pragma once

#include <string>

namespace ui {

class TextBox;

// What a value must be for a calculation to take it.
enum class Need {
  AboveZero,   // a size, a count, a strength, a divisor
  ZeroOrMore,  // a length or a load that may be nil
  AnySign,     // an eccentricity, a moment
};

// Why `value` cannot be taken from the box captioned `caption`; empty when it can. Every value
// must be finite and below 100000000000 in size (twelve digits and more are a typing slip).
std::string valueProblem(double value, const std::string& caption, Need need);

// True when the value serves; otherwise its problem is shown, the box takes the focus (when it
// can) and false.
bool valueServes(double value, TextBox& box, const std::string& caption,
                 Need need = Need::AboveZero);
// The same where the focus is to stay where it is (a check made while the user types).
bool valueServes(double value, const std::string& caption, Need need = Need::AboveZero);

}  // namespace ui
