#include "design/columns/page_kit.h"

#include <cmath>

#include "design/members/calc_support.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::columns {

Texts::Texts(ui::Form& f, std::string name) : labels_(f, std::move(name)) {}

ui::Label& Texts::add(double left, double top, const std::string& text, ui::Color color,
                      bool bold) {
  ui::Label& l = labels_.add(next_++, ui::Place{left, top, 100, 255}, text);
  l.setBackStyle(0);
  l.setForeColor(color);
  if (bold) l.setFontBold(true);
  l.setAutoSize(true);
  return l;
}

ui::Label& Texts::wrap(double left, double top, double width, const std::string& text,
                       ui::Color color, bool bold) {
  ui::Label& l = labels_.add(next_++, ui::Place{left, top, width, 255}, text);
  l.setBackStyle(0);
  l.setForeColor(color);
  if (bold) l.setFontBold(true);
  l.setWordWrap(true);
  l.setAutoSize(true);
  // Words do not break where the measure of the whole text would: leave a line to spare.
  if (l.height() > 300) l.setHeight(l.height() + 240);
  return l;
}

Sketch::Sketch(ui::Form& f, std::string lines, std::string shapes)
    : lines_(f, std::move(lines)), shapes_(f, std::move(shapes)) {}

ui::Line& Sketch::line(double x1, double y1, double x2, double y2, ui::Color color, int width) {
  ui::Line& l = lines_.add(nextLine_++, x1, y1, x2, y2);
  l.setBorderColor(color);
  l.setBorderWidth(width);
  return l;
}

ui::Shape& Sketch::box(double left, double top, double width, double height, ui::Color border,
                       int borderWidth) {
  ui::Shape& s = shapes_.add(nextShape_++, ui::Place{left, top, width, height}, 0);
  s.setBorderColor(border);
  s.setBorderWidth(borderWidth);
  return s;
}

ui::Shape& Sketch::dot(double left, double top, double size, ui::Color color) {
  ui::Shape& s = shapes_.add(nextShape_++, ui::Place{left, top, size, size}, 3);
  s.setBorderColor(color);
  s.setFillColor(color);
  s.setFillStyle(0);
  return s;
}

void Sketch::arrow(double x1, double y1, double x2, double y2, ui::Color color) {
  line(x1, y1, x2, y2, color);
  double len = std::hypot(x2 - x1, y2 - y1);
  if (len == 0) return;
  double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  line(x2 - 100 * ux + 60 * uy, y2 - 100 * uy - 60 * ux, x2, y2, color);
  line(x2 - 100 * ux - 60 * uy, y2 - 100 * uy + 60 * ux, x2, y2, color);
}

namespace {
// A box of these pages read as the suite reads every box: "25mm" or "1e400" is named, quoting
// it, rather than stored as 25 or ending the handler unseen.
bool numberIn(ui::TextBox& box, double& v) {
  return ui::readBox(box, ui::labelOf(box), v, ui::Need::AnySign);
}
}  // namespace

void SteelLayerEntry::appendLine(double n) {
  list.setText(list.text() + runtime::CStr(n) + ")" + "Distance of row" + runtime::CStr(n) + "=" +
               runtime::CStr(depths(n)) + "Area of steel=" + runtime::CStr(areas(n)) + "\r\n");
}

std::string SteelLayerEntry::countName() const {
  std::string name = ui::labelOf(countBox);
  while (!name.empty() && (name.back() == '=' || name.back() == ' ')) name.pop_back();
  return name;
}

void SteelLayerEntry::restart() {
  list.setText("");
  distanceBox.setText("");
  areaBox.setText("");
  cursor = 1;
  editing = false;
}

std::string layerBeyondCount(double layer, double count, const std::string& countName) {
  return "Layer " + members::num(layer) + " is beyond the " + members::num(count) +
         " given in \"" + countName + "\": give \"" + countName +
         "\" again to list more layers (the list then starts afresh).";
}

bool SteelLayerEntry::refusedBeyondCount() const {
  if (editing || cursor <= count) return false;
  ui::MsgBox(layerBeyondCount(cursor, count, countName()));
  distanceBox.setText("");
  areaBox.setText("");
  afterLast.setFocus();
  return true;
}

std::string SteelLayerEntry::missing() const {
  if (cursor > count) return {};
  return members::rowNotEntered("Layer " + members::num(cursor), count, countName(),
                                "distance and area");
}

void SteelLayerEntry::wire() {
  onEnter(distanceBox, [this] {
    if (distanceBox.text().empty()) return;
    double v = 0;
    if (!numberIn(distanceBox, v)) return;
    if (refusedBeyondCount()) return;
    depths(editing ? editLayer : cursor) = v;
    areaBox.setFocus();
  });
  onEnter(areaBox, [this] {
    auto next = [this] {
      if (cursor > count) {
        afterLast.setFocus();
      } else {
        distanceBox.setFocus();
      }
    };
    if (!editing) {
      if (areaBox.text().empty()) return;
      double v = 0;
      if (!numberIn(areaBox, v)) return;
      if (refusedBeyondCount()) return;
      areas(cursor) = v;
      appendLine(cursor);
      distanceBox.setText("");
      areaBox.setText("");
      cursor = cursor + 1;
      next();
      return;
    }
    // The end of an edit lists the layers again, whether or not a new area was typed.
    if (!areaBox.text().empty()) {
      double v = 0;
      if (!numberIn(areaBox, v)) return;
      areas(editLayer) = v;
      next();
    }
    list.setText("");
    distanceBox.setText("");
    areaBox.setText("");
    for (double n = 1; n <= cursor - 1; ++n) appendLine(n);
    editing = false;
  });
}

void SteelLayerEntry::startEdit() {
  const std::optional<double> n =
      ui::InputSlot("Enter member number of row of steel which is to be edited", "row of steel",
                    Slots::lbound(), Slots::ubound());
  if (!n) return;
  editLayer = *n;
  double depth = depths(*n), area = areas(*n);
  distanceBox.setText(runtime::CStr(depth));
  areaBox.setText(runtime::CStr(area));
  distanceBox.setFocus();
  editing = true;
}

void onEnter(ui::TextBox& box, std::function<void()> action) {
  box.KeyPress = [action = std::move(action)](int& key) {
    if (key == ui::vbKeyReturn) action();
  };
}

void storeOnEnter(std::initializer_list<StoreRule> rules, const char* emptyMessage) {
  for (StoreRule r : rules)
    onEnter(*r.box, [r, emptyMessage] {
      if (r.box->text().empty()) {
        if (emptyMessage) ui::MsgBox(emptyMessage);
        return;
      }
      double v = 0;
      if (!numberIn(*r.box, v)) return;
      *r.value = v;
      if (r.stored) r.stored();
      r.next->setFocus();
    });
}

void depthOnEnter(ui::TextBox& box, ui::TextBox& next, const double& sectionType, double& depth) {
  onEnter(box, [&box, &next, &sectionType, &depth] {
    if (sectionType > 0 && !box.text().empty()) {
      double v = 0;
      if (!numberIn(box, v)) return;
      depth = v;
      next.setFocus();
    } else {
      ui::MsgBox("please select the option");
    }
  });
}

PicturePage::PicturePage(std::string name, const std::string& caption, double width, double height)
    : ui::Form(std::move(name)), texts(*this), sketch(*this) {
  setCaption(caption);
  setClientSize(width, height);
  setBackColor(ui::vbWhite);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
}

void PicturePage::Form_Load() {
  loadProgramIcon();
}

}  // namespace kvt::columns
