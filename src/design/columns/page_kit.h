// What the column and wall pages are built from besides their named controls: fixed texts and
// sketches made of label and line controls, the Enter-key rule of their value boxes, and the
// small pages that show one drawn picture.
#pragma once

#include <functional>
#include <string>

#include "runtime/array.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt::columns {

// The fixed texts of a page, a control array numbered in the order they are made. Every text
// takes the size its caption needs, so that nothing is cut.
class Texts {
 public:
  Texts(ui::Form& f, std::string name = "Label");
  ui::Label& add(double left, double top, const std::string& text, ui::Color color = ui::vbBlack,
                 bool bold = false);
  // A text that wraps within `width`; its height follows its lines.
  ui::Label& wrap(double left, double top, double width, const std::string& text,
                  ui::Color color = ui::vbBlack, bool bold = false);
  ui::ControlArray<ui::Label>& labels() { return labels_; }

 private:
  ui::ControlArray<ui::Label> labels_;
  int next_ = 0;
};

// The fixed lines and rectangles of a page's sketches.
class Sketch {
 public:
  Sketch(ui::Form& f, std::string lines = "Line", std::string shapes = "Shape");
  ui::Line& line(double x1, double y1, double x2, double y2, ui::Color color = ui::vbBlack,
                 int width = 1);
  ui::Shape& box(double left, double top, double width, double height,
                 ui::Color border = ui::vbBlack, int borderWidth = 1);
  // A filled dot, a rectangle or a circle of bars.
  ui::Shape& dot(double left, double top, double size, ui::Color color);
  // An arrow from (x1, y1) with its head at (x2, y2).
  void arrow(double x1, double y1, double x2, double y2, ui::Color color = ui::vbBlack);

 private:
  ui::ControlArray<ui::Line> lines_;
  ui::ControlArray<ui::Shape> shapes_;
  int nextLine_ = 0, nextShape_ = 0;
};

// The steel layers of a page: each typed as a distance and an area in a pair of boxes (Enter
// stores), listed one line a layer, and re-entered one at a time by EDIT STEEL. The state is
// the page's own; this holds references to it. The list and the calculation take the same
// layers: the count typed again starts the list afresh (`restart`, from the count box's store
// rule), a layer beyond the count is refused as it is typed, and a calculation is refused while
// a layer of the count is not listed yet (`missing`).
struct SteelLayerEntry {
  using Slots = runtime::FixedArray<double, 0, 10000>;
  ui::TextBox& distanceBox;
  ui::TextBox& areaBox;
  ui::RichTextBox& list;
  ui::TextBox& afterLast;  // the box that follows the last layer
  Slots& depths;
  Slots& areas;
  double& cursor;       // the next layer to be entered
  const double& count;  // the layers announced
  ui::TextBox& countBox;
  bool& editing;
  double& editLayer;

  void wire();
  // EDIT STEEL: asks for a layer and shows it for re-entry; an answer that is not a number, or
  // a layer outside the slots, changes nothing.
  void startEdit();
  void appendLine(double n);
  // The count typed again: no layer of the list before stays listed.
  void restart();
  // Empty when every layer of the count is listed; else the message that names the first not.
  std::string missing() const;

 private:
  std::string countName() const;
  // A layer typed beyond the count is refused with a message: true when it was.
  bool refusedBeyondCount() const;
};

// "Layer <layer> is beyond the <count> given in "<countName>": give "<countName>" again to list
// more layers (the list then starts afresh).": a layer typed past its list's count.
std::string layerBeyondCount(double layer, double count, const std::string& countName);

// A value box that acts on the Enter key only.
void onEnter(ui::TextBox& box, std::function<void()> action);

// Value boxes that store the number their text begins with when Enter is pressed and move the
// focus on; an empty box does nothing, or shows `emptyMessage` when there is one.
struct StoreRule {
  ui::TextBox* box;
  double* value;
  ui::TextBox* next;
  std::function<void()> stored = nullptr;  // runs once the value is stored
};
void storeOnEnter(std::initializer_list<StoreRule> rules, const char* emptyMessage = nullptr);

// The depth box of a section page: it stores only once a section type is chosen.
void depthOnEnter(ui::TextBox& box, ui::TextBox& next, const double& sectionType, double& depth);

// A page that shows one picture drawn with lines and texts, under its caption; it loads the
// program's icon and has no behaviour of its own.
class PicturePage : public ui::Form {
 public:
  PicturePage(std::string name, const std::string& caption, double width, double height);
  Texts texts;
  Sketch sketch;

 protected:
  void Form_Load() override;
};

}  // namespace kvt::columns
