// The load view of the plane drawings: the members as lines on a picture panel, zoomed and
// panned about the panel's corner, the member under the pointer named, and the symbols of the
// member loads drawn over them. One module for every form that carries such a panel (the design
// workspace, the plane-frame editor, the beam and truss editors): each hands it its panel, its
// own arrays and the member slots in use.
#pragma once

#include <functional>
#include <string>

#include "app/shared_state.h"
#include "runtime/array.h"
#include "ui/types.h"

namespace ui {
class Surface;
}

namespace kvt::frame2d {

using ViewSlots = runtime::FixedArray<double, 0, FrameModel2D::lastSlot>;

// The panel coordinates (twips, y downwards) at which a form draws each member: its IP end
// (x1, y1) and TP end (x2, y2). The form owns the arrays; the view works on them in place.
struct ViewLines {
  ViewSlots& x1;
  ViewSlots& y1;
  ViewSlots& x2;
  ViewSlots& y2;
};

// The pointer boxes: the square around each member's midpoint in which the pointer names it.
struct HitBoxes {
  ViewSlots left, top, width, height;
};

// Scratch of the symbol drawings: the foot (on the member) and the tail of arrow k of the member
// being drawn. A drawing sets the slots it used back to 0 afterwards.
struct SymbolTables {
  static constexpr int lastSlot = 5000;
  runtime::FixedArray<double, 0, lastSlot> footX, footY, tailX, tailY;
};

// Sizes (twips) and colours of the symbols. The sizes stay fixed whatever the zoom.
struct SymbolStyle {
  double spacing = 250;        // between the arrows of a row
  double slopedShaft = 275;    // vertical rise of an arrow across a sloped member
  double straightShaft = 400;  // arrow on an upright or level member
  double slopedWedge = 500;    // first arrow of a varying-load wedge on a sloped member
  double straightWedge = 600;  // the same on an upright or level member
  double head = 125;           // each head stroke, along each axis it uses
  double axialShaft = 400;     // horizontal span of an axial arrow
  ui::Color member = 255;      // red
  ui::Color pointed = 65280;   // green: the member under the pointer
  ui::Color pointLoad = 0xFF0000;
  ui::Color axialLoad = 0;
  ui::Color uniformLoad = 0xFFFF00;      // cyan
  ui::Color triangularLoad = 0xFF00FF;   // magenta
  ui::Color varyingAtIp = 65280;         // green
  ui::Color varyingAtTp = 65535;         // yellow
  ui::Color momentAtIp = 0;              // black
  ui::Color momentAtTp = 0xFF00FF;       // magenta
};

// The last member slot of an editor whose member counter is a text box: its number less one, to
// the nearest whole number (halves to the even one). A text that is no number raises 13.
int lastSlotFromCountText(const std::string& countText);

// The form's public angle helper that the moment symbols ask for the arc's angles.
using AngleHelper = std::function<float(float dx, float dy)>;

class LoadView {
 public:
  LoadView(ui::Surface& panel, ViewLines lines, SymbolTables& scratch, HitBoxes& boxes,
           SymbolStyle style = {})
      : panel_(panel), v_(lines), scratch_(scratch), boxes_(boxes), style_(style) {}

  // Every loop runs over member slots 0 to `last` (none when `last` is below 0); a slot past the
  // model's last raises 9, ending the handler there.

  // The members at the drawing's own mapping (x / scale + 360, 9480 - y / scale), each value
  // carried through its decimal text as the drawing forms do, drawn in red.
  void fill(const FrameModel2D& model, int last);
  // "+VE" and "-VE": every coordinate times or divided by 1.1, about the panel's corner.
  void zoomIn(int last);
  void zoomOut(int last);
  // "<", ">", "UP", "DN": both ends shifted by (dx, dy) twips.
  void pan(int last, double dx, double dy);
  // The member lines in red at their view coordinates ("hide" and the steps above, after the
  // caller cleared the panel).
  void drawMembers(int last);
  // A pointer move at (x, y): the number of the member whose box holds it (the highest when
  // several do), 0 when none; every member redrawn, that one green.
  int pointer(int last, double x, double y);

  // The symbols of one load kind over the members that carry it ("pl", "udl", "tl", "vdl",
  // "m"). A member whose view ends or model length leave no place for a symbol is passed over.
  void pointLoads(const FrameModel2D& model, int last);
  void uniformLoads(const FrameModel2D& model, int last);
  void triangularLoads(const FrameModel2D& model, int last);
  void varyingLoads(const FrameModel2D& model, int last);
  void endMoments(const FrameModel2D& model, int last, const AngleHelper& aTan3);

  const SymbolStyle& style() const { return style_; }

 private:
  struct Member;
  Member member(int slot) const;
  void line(double x1, double y1, double x2, double y2, ui::Color c);
  void arrow(int k, double fx, double fy, double tx, double ty, const double (&strokes)[2][2],
             ui::Color c);
  void clearSlots(int from, int to);
  void pointLoad(const Member& m, double load, double distance, double length);
  void axialLoad(const Member& m, bool towardIp, double distance, double length);
  void wedge(const Member& m, bool fromIp, double ordinate);
  void moment(double x, double y, double value, ui::Color c, const AngleHelper& aTan3);

  ui::Surface& panel_;
  ViewLines v_;
  SymbolTables& scratch_;
  HitBoxes& boxes_;
  SymbolStyle style_;
};

}  // namespace kvt::frame2d
