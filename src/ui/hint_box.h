// A hover hint: a text box that a drawing moves beside the pointer ("Click M4"). It is read,
// never typed in: it takes neither the focus nor a press, and the pointer's moves and presses
// on it are those of the drawing beneath it, so that the next press on the drawing acts on the
// drawing wherever the hint was left.
#pragma once

namespace ui {

class Form;
class PictureBox;
class TextBox;

void makeHint(TextBox& hint, PictureBox& under);
void makeHint(TextBox& hint, Form& under);

}  // namespace ui
