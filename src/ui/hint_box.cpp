#include "ui/hint_box.h"

#include <functional>

#include "ui/controls.h"
#include "ui/form.h"

namespace ui {

namespace {

// `pass(kind, button, shift, x, y)` hands an event on in the hint's container's scale.
using Pass = std::function<void(int kind, int button, int shift, double x, double y)>;

void passThrough(TextBox& hint, Pass pass) {
  hint.setLocked(true);
  hint.setTabStop(false);
  // The hint's events come in its own place; its container takes them in its own.
  hint.MouseDown = [&hint, pass](int b, int s, float x, float y) {
    pass(0, b, s, hint.left() + x, hint.top() + y);
  };
  hint.MouseMove = [&hint, pass](int b, int s, float x, float y) {
    pass(1, b, s, hint.left() + x, hint.top() + y);
  };
  hint.MouseUp = [&hint, pass](int b, int s, float x, float y) {
    pass(2, b, s, hint.left() + x, hint.top() + y);
  };
}

}  // namespace

void makeHint(TextBox& hint, PictureBox& under) {
  passThrough(hint, [&under](int kind, int b, int s, double x, double y) {
    if (kind == 0) under.userMouseDown(b, s, x, y);
    if (kind == 1) under.userMouseMove(b, s, x, y);
    if (kind == 2) under.userMouseUp(b, s, x, y);
  });
}

void makeHint(TextBox& hint, Form& under) {
  // A form takes the pointer in twips.
  passThrough(hint, [&under](int kind, int b, int s, double x, double y) {
    const double tx = under.toTwipsX(x), ty = under.toTwipsY(y);
    if (kind == 0) under.userMouseDown(b, s, tx, ty);
    if (kind == 1) under.userMouseMove(b, s, tx, ty);
    if (kind == 2) under.userMouseUp(b, s, tx, ty);
  });
}

}  // namespace ui
