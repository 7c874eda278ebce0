// The common make of this family's windows: fixed texts, sketch lines and outline shapes kept in
// three control arrays, each text sized to show all of its words, and the program's icon loaded
// last on every load so that a missing icon file never stops a window from setting itself up.
#pragma once

#include <string>

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt::members {

class DesignForm : public ui::Form {
 public:
  ui::ControlArray<ui::Label> lblFixed;   // fixed texts: captions, notes, sketch labels
  ui::ControlArray<ui::Line> linSketch;   // lines of the fixed sketches, frames and grids
  ui::ControlArray<ui::Shape> shpSketch;  // outlines and bars of the fixed sketches

 protected:
  DesignForm(const std::string& name, const std::string& caption, double width, double height);

  // A fixed text; its height grows to show every line its words wrap to within `width`.
  ui::Label& text(double left, double top, double width, const std::string& s,
                  ui::Color color = ui::vbButtonText, bool bold = false);
  // A fixed text on one line, as wide as it needs.
  ui::Label& word(double left, double top, const std::string& s,
                  ui::Color color = ui::vbButtonText, bool bold = false);
  ui::Line& line(double x1, double y1, double x2, double y2, ui::Color color = ui::vbBlack,
                 int width = 1);
  ui::Shape& rect(double left, double top, double width, double height,
                  ui::Color border = ui::vbBlack, int shape = 0);
  // A dotted line (grids).
  ui::Line& dotted(double x1, double y1, double x2, double y2, ui::Color color);
  // An arrow from (x1, y1) to its head at (x2, y2).
  void arrow(double x1, double y1, double x2, double y2, ui::Color color = ui::vbBlack);

  // Loads the icon; a missing icon file is not an error of the window.
  void loadIconQuietly();

 private:
  int labels_ = 0, lines_ = 0, shapes_ = 0;
};

// Sizes a label to its words: one line when they fit `width`, else as many lines as the words
// wrap to.
void fitLabel(ui::Label& label);

}  // namespace kvt::members
