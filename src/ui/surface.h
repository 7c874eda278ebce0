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

// What only some records need: a text's string and font, a circle's shape, a picture. Kept out
// of the record so that the lines, which make up most drawings, stay small.
struct DrawExtra {
  std::string text;
  Font font;
  bool fontTransparent = true;
  // Circle: radius in twips along x, start and end angles in radians (a negative angle draws
  // the radius line too), aspect = height / width; arc: a start or end angle was given.
  double radius = 0, start = 0, end = 0, aspect = 1;
  bool arc = false;
  PicturePtr picture;
};

struct DrawOp {
  enum class Kind : std::uint8_t { Line, Box, Circle, Point, Text, Picture };
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // twips; a box from corner to corner
  std::uint64_t serial = 0;                // the order of drawing, rising along the list
  std::shared_ptr<const DrawExtra> extra;  // none for lines, boxes and points
  Color color = 0;                         // resolved, never a system colour
  Color fillColor = 0;                     // fill of boxes and circles under FillStyle
  std::int16_t drawWidth = 1;              // pixels
  std::int16_t fillStyle = 1;              // 0 solid, 1 transparent, 2.. hatches
  std::int16_t drawStyle = 0;              // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
  std::int16_t drawMode = 13;              // 13 copy pen; 6 invert, 7 xor
  Kind kind = Kind::Line;
  bool filled = false;  // Box with F: filled with `color`
  bool erased = false;  // taken away by a later line; dropped before the list is read

  // Circle: centre (x1, y1). Text: top-left (x1, y1), bottom-right (x2, y2). Picture: x1, y1
  // top-left; x2 - x1 and y2 - y1 size in twips.
  const std::string& text() const { return extraOrNone().text; }
  const Font& font() const { return extraOrNone().font; }
  bool fontTransparent() const { return extraOrNone().fontTransparent; }
  double radius() const { return extraOrNone().radius; }
  double start() const { return extraOrNone().start; }
  double end() const { return extraOrNone().end; }
  double aspect() const { return extraOrNone().aspect; }
  bool arc() const { return extraOrNone().arc; }
  const PicturePtr& picture() const { return extraOrNone().picture; }

 private:
  const DrawExtra& extraOrNone() const;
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
  // Lines kept in the list but not yet looked up in the index, in the order drawn. They are
  // looked up together, before the list is read (or when they become many), each slot asked
  // of memory a few lines ahead: one at a time, a long drawing would wait on memory for every
  // line.
  struct PendingLine {
    std::uint64_t hash = 0;
    std::size_t at = 0;         // place in ops
    std::uint64_t serial = 0;   // the line's own, so that a line no other shares is not read
  };
  std::vector<PendingLine> pending;
  Color pendingBackground = 0;  // the surface's background while they were drawn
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
    if (!ss_.pending.empty() || ss_.erased) compact();
    return ss_.ops;
  }
  const SurfaceState& surfaceState() const {
    if (!ss_.pending.empty() || ss_.erased) compact();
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
  // Looks up the pending lines, then drops the ops that later lines took away. A line taken
  // away is only marked, so that a picture redrawn line by line costs no more than drawing it:
  // taking each out of the middle of a long list at once would cost the whole tail every time.
  void compact() const;
  // Empties the display list (and what indexes it), leaving the current point as it is.
  void clearList();
  SurfaceState ss_;

 private:
  // Takes out of the list every earlier line that a pending line draws again, and marks the
  // pending lines that only erase one.
  void lookUpPending();
  double unitsPerTwipX() const;
  double unitsPerTwipY() const;
  // Setting one scale property turns the surface to a user scale that keeps the current size.
  void toUserScale();
};

}  // namespace ui
