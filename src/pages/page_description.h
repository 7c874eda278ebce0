// What an information page is made of, as its description in the page files gives it, laid out:
// every control and figure at its place in twips. One `InfoPage` form is built from one of these.
#pragma once

#include <string>
#include <vector>

#include "ui/types.h"

namespace kvt::pages {

// What clicking a control of a page does.
enum class PageAction {
  None,   // a label, or an inert copy of another form's control
  Open,   // shows the target page modally, the page as owner
  Note,   // shows the note in a message box
  Close,  // closes the page (the closing label of the information pages)
};

struct PageControl {
  enum class Kind { Label, Button, Option, Combo };
  Kind kind = Kind::Label;
  std::string name;  // "Command1", "Label8", ...
  ui::Rect rect;     // twips, in its container
  std::string text;  // caption
  ui::Color color = ui::vbButtonText;
  ui::Font font;
  int alignment = 0;  // 0 left, 1 right, 2 centre
  PageAction action = PageAction::None;
  std::string target;   // the page to open, or the note's text
  bool locked = false;  // a copied list that cannot be dropped down
  int figure = -1;      // index of the figure it stands on; -1: the page itself
  int line = 0;         // where the description gives it
};

// One drawing operation of a figure, in the figure's own twips.
struct FigureOp {
  enum class Kind { Line, Box, Circle, Text };
  Kind kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends, a box's corners, a text's top left
  double radius = 0, start = 0, end = 0, aspect = 1;  // a circle: centre (x1, y1)
  bool arc = false;
  ui::Color color = ui::vbBlack;
  bool filled = false;  // a box or circle filled with `color`
  int width = 1;        // pen width in pixels
  int style = 0;        // 0 solid, 1 dash, 2 dot
  std::string text;
  ui::Font font;
};

struct PageFigure {
  std::string name;  // "Picture1", ...
  ui::Rect rect;     // twips, on the page
  ui::Color back = ui::vbWhite;
  bool border = false;
  std::string mark;  // the suite's mark lies under the drawing when not empty: its label
  std::vector<FigureOp> ops;
  int line = 0;
};

struct PageDescription {
  std::string name;  // the form name openers use
  std::string caption;
  double width = 0, height = 0;  // client area, twips
  bool maximized = false;
  bool loadStep = false;  // loads the program's icon; without, the stored page icon shows
  ui::Color back = ui::vbButtonFace;
  std::vector<PageControl> controls;
  std::vector<PageFigure> figures;
  std::string file;  // the description file and line, for messages
  int line = 0;
};

}  // namespace kvt::pages
