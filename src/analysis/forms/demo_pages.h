// Demonstration pages: drawn examples of how the joints and supports of a plane frame and of a
// continuous beam are numbered, and of the input that the truss input preparer writes. The
// number boxes only show their numbers.
#pragma once

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

// What the three pages are made of: texts, drawn lines, marks and an EXIT button.
class DemoPage : public ui::Form {
 public:
  ui::ControlArray<ui::Label> Label1;
  ui::ControlArray<ui::Line> Line1;
  ui::ControlArray<ui::Shape> Shape1;
  ui::CommandButton Command1;  // EXIT

 protected:
  DemoPage(const char* name, const char* caption, double width, double height);
  void Form_Load() override;

  ui::Label& text(double left, double top, double width, double height, const std::string& s,
                  ui::Color color, bool bold = false);
  void line(double x1, double y1, double x2, double y2, ui::Color color, int width = 1);
  ui::Shape& shape(double left, double top, double width, double height, int kind,
                   ui::Color color);
  // Ground marks under a support: a fixed base is hatched, a simple support is a triangle.
  void fixedBase(double x, double y);
  void simpleSupport(double x, double y);

 private:
  int labels_ = 0, lines_ = 0, shapes_ = 0;
};

// Joint boxes that show their numbers and take no input.
class NumberedPage : public DemoPage {
 public:
  ui::ControlArray<ui::TextBox> Text1;

 protected:
  NumberedPage(const char* name, const char* caption, double width, double height);
  void Form_Load() override;
  // A joint box placed as the editors place it: its left at the joint, its top 50 below.
  void jointBox(double x, double y, int number);

 private:
  int boxes_ = 0;
};

class Demofrm : public NumberedPage {
 public:
  Demofrm();
};

class Demo1frm : public NumberedPage {
 public:
  Demo1frm();
};

class linkfrm : public DemoPage {
 public:
  linkfrm();
};

}  // namespace kvt
