// A surface to draw on: a form, a picture box or the printer. Every graphics call appends to
// the surface's display list (in twips of the client area, whatever the scale), so drawings
// survive anything opened over them; Cls clears the list. Backends paint the list; tests read
// it. The list keeps what is visible: a solid copy-pen line drawn again with the same ends,
// width and style replaces the earlier one, and drawn again in the background colour (the way
// a line is erased) takes it away, so that redrawing and erasing do not grow the list.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/types.h"

namespace ui {

struct DrawOp {
  enum class Kind { Line, Box, Circle, Point, Text, Picture };
  Kind kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips; a box from corner to corner
  Color color = 0;                        // resolved, never a system colour
  bool filled = false;                    // Box with F: filled with `color`
  Color fillColor = 0;                    // fill of boxes and circles under FillStyle
  int fillStyle = 1;                      // 0 solid, 1 transparent, 2.. hatches
  int drawWidth = 1;                      // pixels
  int drawStyle = 0;                      // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
  int drawMode = 13;                      // 13 copy pen; 6 invert, 7 xor
  // Circle: centre (x1, y1), radius in twips along x, start and end angles in radians (a
  // negative angle draws the radius line too), aspect = height / width.
  double radius = 0, start = 0, end = 0, aspect = 1;
  bool arc = false;  // a start or end angle was given
  std::string text;
  Font font;
  bool fontTransparent = true;
  PicturePtr picture;  // x1, y1 top-left; x2 - x1 and y2 - y1 size in twips
  std::uint64_t serial = 0;  // the order of drawing, rising along the list
  bool erased = false;       // taken away by a later line; dropped before the list is read
};

// Where the lines of a display list stand, by their ends: a hint that add() checks against the
// list itself, so that a list cleared or copied on its own never misleads it.
struct LineIndex;

struct SurfaceState {
  std::vector<DrawOp> ops;
  double currentX = 0, currentY = 0;  // in the surface's scale
  Color fillColor = vbBlack;
  int fillStyle = 1;
  int drawWidth = 1;
  int drawStyle = 0;
  int drawMode = 13;
  bool fontTransparent = true;
  bool autoRedraw = false;
  int scaleMode = 1;  // 0 user, 1 twips, 2 points, 3 pixels, 6 mm, 7 cm
  double scaleLeft = 0, scaleTop = 0;
  std::optional<double> scaleWidth, scaleHeight;  // set for a user scale
  std::uint64_t nextSerial = 1;
  std::shared_ptr<LineIndex> lineIndex;
  std::size_t erased = 0;  // ops marked erased and not yet dropped
};

class Surface {
 public:
  virtual ~Surface() = default;

  // Graphics methods. Colours default to the surface's ForeColor; coordinates are in the
  // surface's scale; `step` makes a point relative to CurrentX/CurrentY.
  void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
  void LineTo(double x2, double y2, std::optional<Color> color = {});  // from CurrentX/Y
  void Box(double x1, double y1, double x2, double y2, std::optional<Color> color = {},
           bool fill = false);  // Line ... , B  or  , BF
  void Circle(double x, double y, double radius, std::optional<Color> color = {},
              std::optional<double> start = {}, std::optional<double> end = {},
              std::optional<double> aspect = {});
  void PSet(double x, double y, std::optional<Color> color = {});
  // Print: writes the text at CurrentX/CurrentY; with a line end CurrentX goes back to the
  // left (ScaleLeft) and CurrentY down one line of the font; without one CurrentX moves past
  // the text.
  void Print(const std::string& text, bool lineEnd = true);
  // Print items separated by ',' move to the next print zone of 14 average characters.
  void PrintZone();
  void PaintPicture(PicturePtr pic, double x, double y, std::optional<double> w = {},
                    std::optional<double> h = {});
  void Cls();

  double TextWidth(const std::string& text) const;   // in the surface's scale
  double TextHeight(const std::string& text) const;  // in the surface's scale

  double currentX() const { return ss_.currentX; }
  double currentY() const { return ss_.currentY; }
  void setCurrentX(double v) { ss_.currentX = v; }
  void setCurrentY(double v) { ss_.currentY = v; }
  Color fillColor() const { return ss_.fillColor; }
  void setFillColor(Color c) { ss_.fillColor = c; }
  int fillStyle() const { return ss_.fillStyle; }
  void setFillStyle(int s) { ss_.fillStyle = s; }
  int drawWidth() const { return ss_.drawWidth; }
  void setDrawWidth(int w);  // error 380 below 1
  int drawStyle() const { return ss_.drawStyle; }
  void setDrawStyle(int s) { ss_.drawStyle = s; }
  int drawMode() const { return ss_.drawMode; }
  void setDrawMode(int m) { ss_.drawMode = m; }
  bool fontTransparent() const { return ss_.fontTransparent; }
  void setFontTransparent(bool b) { ss_.fontTransparent = b; }
  bool autoRedraw() const { return ss_.autoRedraw; }
  void setAutoRedraw(bool b) { ss_.autoRedraw = b; }

  // Scale. ScaleMode 1 (twips) is the default; Scale (x1, y1)-(x2, y2) sets a user scale.
  int scaleMode() const { return ss_.scaleMode; }
  void setScaleMode(int m);
  void Scale(double x1, double y1, double x2, double y2);
  void ScaleReset();  // Scale with no arguments: back to twips
  double scaleLeft() const { return ss_.scaleLeft; }
  double scaleTop() const { return ss_.scaleTop; }
  double scaleWidth() const;
  double scaleHeight() const;
  void setScaleLeft(double v);
  void setScaleTop(double v);
  void setScaleWidth(double v);
  void setScaleHeight(double v);
  double ScaleX(double v, int from, int to) const;
  double ScaleY(double v, int from, int to) const;

  // Conversions between the surface's scale and twips of the client area.
  double toTwipsX(double x) const;
  double toTwipsY(double y) const;
  double fromTwipsX(double tx) const;
  double fromTwipsY(double ty) const;

  const std::vector<DrawOp>& displayList() const {
    if (ss_.erased) compact();
    return ss_.ops;
  }
  const SurfaceState& surfaceState() const {
    if (ss_.erased) compact();
    return ss_;
  }

  // Supplied by the owner.
  virtual double clientWidthTwips() const = 0;
  virtual double clientHeightTwips() const = 0;
  virtual Color surfaceBackColor() const = 0;
  virtual Color surfaceForeColor() const = 0;
  virtual const Font& surfaceFont() const = 0;

 protected:
  virtual void surfaceChanged() = 0;  // the display list changed: repaint
  void add(DrawOp op);
  // Drops the ops that later lines took away. A line taken away is only marked, so that a
  // picture redrawn line by line costs no more than drawing it: taking each out of the middle
  // of a long list at once would cost the whole tail every time.
  void compact() const;
  SurfaceState ss_;

 private:
  // Takes an earlier line with the same ends out of the list; false when the new line only
  // erases it and is not to be kept either.
  bool replaceLine(const DrawOp& op);
  double unitsPerTwipX() const;
  double unitsPerTwipY() const;
  // Setting one scale property turns the surface to a user scale that keeps the current size.
  void toUserScale();
};

}  // namespace ui
