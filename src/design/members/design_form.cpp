#include "design/members/design_form.h"

#include <cmath>
#include <algorithm>

#include "runtime/error.h"
#include "ui/application.h"

namespace kvt::members {

DesignForm::DesignForm(const std::string& name, const std::string& caption, double width,
                       double height)
    : ui::Form(name),
      lblFixed(*this, "lblFixed"),
      linSketch(*this, "linSketch"),
      shpSketch(*this, "shpSketch") {
  setCaption(caption);
  setClientSize(width, height);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
}

void fitLabel(ui::Label& label) {
  if (!ui::app().hasBackend()) return;
  auto& be = ui::app().backend();
  const ui::Font& f = label.font();
  const std::string& s = label.caption();
  double lineHeight = be.measureText(f, "Xg").height;
  double width = label.width();
  if (be.measureText(f, s).width <= width) {
    label.setHeight(std::max(label.height(), lineHeight + 30));
    return;
  }
  // Lay the words out as a wrapping label does: a word that does not fit the line opens the
  // next one.
  // The blanks between words are measured as they stand (a double blank is wider).
  int lines = 1;
  std::size_t lineStart = 0, pos = 0;
  while (pos < s.size()) {
    std::size_t wordStart = s.find_first_not_of(' ', pos);
    if (wordStart == std::string::npos) break;
    std::size_t wordEnd = std::min(s.find(' ', wordStart), s.size());
    if (wordStart != lineStart &&
        be.measureText(f, s.substr(lineStart, wordEnd - lineStart)).width > width) {
      ++lines;
      lineStart = wordStart;
    }
    pos = wordEnd;
  }
  label.setHeight(std::max(label.height(), lines * lineHeight + 30));
}

ui::Label& DesignForm::text(double left, double top, double width, const std::string& s,
                            ui::Color color, bool bold) {
  ui::Label& l = lblFixed.add(labels_++, ui::Place{left, top, width, 0}, s);
  l.setWordWrap(true);
  l.setBackStyle(0);
  l.setForeColor(color);
  l.setFontBold(bold);
  fitLabel(l);
  return l;
}

ui::Label& DesignForm::word(double left, double top, const std::string& s, ui::Color color,
                            bool bold) {
  ui::Label& l = lblFixed.add(labels_++, ui::Place{left, top, 0, 0}, s);
  l.setBackStyle(0);
  l.setForeColor(color);
  l.setFontBold(bold);
  if (ui::app().hasBackend()) {
    ui::TextSize size = ui::app().backend().measureText(l.font(), s.empty() ? " " : s);
    l.setWidth(size.width + 60);
    l.setHeight(size.height + 30);
  }
  return l;
}

ui::Line& DesignForm::line(double x1, double y1, double x2, double y2, ui::Color color,
                           int width) {
  ui::Line& l = linSketch.add(lines_++, x1, y1, x2, y2);
  l.setBorderColor(color);
  l.setBorderWidth(width);
  return l;
}

ui::Line& DesignForm::dotted(double x1, double y1, double x2, double y2, ui::Color color) {
  ui::Line& l = line(x1, y1, x2, y2, color);
  l.setBorderStyle(3);
  return l;
}

void DesignForm::arrow(double x1, double y1, double x2, double y2, ui::Color color) {
  line(x1, y1, x2, y2, color);
  double dx = x2 - x1, dy = y2 - y1;
  double len = std::hypot(dx, dy);
  if (len == 0) return;
  dx /= len;
  dy /= len;
  constexpr double head = 110, half = 60;
  line(x2, y2, x2 - head * dx - half * dy, y2 - head * dy + half * dx, color);
  line(x2, y2, x2 - head * dx + half * dy, y2 - head * dy - half * dx, color);
}

ui::Shape& DesignForm::rect(double left, double top, double width, double height,
                            ui::Color border, int shape) {
  ui::Shape& s = shpSketch.add(shapes_++, ui::Place{left, top, width, height}, shape);
  s.setBorderColor(border);
  return s;
}

void DesignForm::loadIconQuietly() {
  try {
    loadProgramIcon();
  } catch (const runtime::Error&) {
  }
}

}  // namespace kvt::members
