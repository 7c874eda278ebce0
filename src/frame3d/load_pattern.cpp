#include "frame3d/load_pattern.h"

#include <cmath>
#include <string>

namespace kvt {

namespace {

constexpr ui::Color kMember = ui::RGB(0, 192, 0);
constexpr ui::Color kVertical = ui::RGB(0, 0, 255);
constexpr ui::Color kLateral = ui::RGB(255, 128, 0);
constexpr ui::Color kMagenta = ui::RGB(255, 0, 255);
constexpr ui::Color kTeal = ui::RGB(0, 192, 192);
constexpr ui::Color kSalmon = ui::RGB(255, 128, 128);
constexpr ui::Color kNavy = ui::RGB(0, 0, 192);
constexpr ui::Color kOlive = ui::RGB(192, 192, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBrightGreen = ui::RGB(0, 255, 0);
constexpr double kBarb = 120;

// Adds the page's lines, shapes and labels in order.
class PageBuilder {
 public:
  explicit PageBuilder(ldfrm& f) : f_(f) {}

  ui::Line& line(double x1, double y1, double x2, double y2, ui::Color c, int width = 1) {
    ui::Line& l = f_.Line1.add(lines_++, x1, y1, x2, y2);
    l.setBorderColor(c);
    l.setBorderWidth(width);
    return l;
  }
  // A shaft from the tail to the tip with two barbs at the tip.
  void arrow(double x1, double y1, double x2, double y2, ui::Color c, int width = 1) {
    line(x1, y1, x2, y2, c, width);
    double len = std::hypot(x2 - x1, y2 - y1);
    double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    double bx = x2 - kBarb * ux, by = y2 - kBarb * uy;
    line(bx - kBarb * uy * 0.6, by + kBarb * ux * 0.6, x2, y2, c, width);
    line(bx + kBarb * uy * 0.6, by - kBarb * ux * 0.6, x2, y2, c, width);
  }
  ui::Label& label(double left, double top, const std::string& caption, ui::Color c,
                   double width = 1215, bool bold = true) {
    ui::Label& l = f_.Label1.add(labels_++, ui::Place{left, top, width, 255}, caption);
    l.setForeColor(c);
    l.setBackStyle(0);
    l.setFontBold(bold);
    return l;
  }
  ui::Shape& shape(double left, double top, double width, double height, int kind,
                   ui::Color c, int border) {
    ui::Shape& s = f_.Shape1.add(shapes_++, ui::Place{left, top, width, height}, kind);
    s.setBorderColor(c);
    s.setBorderWidth(border);
    return s;
  }

 private:
  ldfrm& f_;
  int lines_ = 0, labels_ = 0, shapes_ = 0;
};

// The member of a sketch runs from upper left to lower right over 2280 twips each way.
void member(PageBuilder& b, double x, double y) {
  b.line(x, y, x + 2280, y + 2280, kMember, 5);
}

void uniformLoad(PageBuilder& b) {
  const double x0 = 480, y0 = 1440;
  member(b, x0, y0);
  for (int k = 0; k <= 6; ++k) {
    double x = x0 + 380 * k, y = y0 + 380 * k;
    b.line(x, y, x, y - 600, kVertical);        // equal vertical ordinates
    b.line(x, y, x + 420, y - 420, kLateral);   // equal hatching up to the right
  }
  b.line(x0, y0 - 600, x0 + 2280, y0 + 2280 - 600, kVertical);
  b.label(840, 2640, "U.D.L", kMagenta);
}

void varyingLoad(PageBuilder& b) {
  const double x0 = 4560, y0 = 1320;
  member(b, x0, y0);
  for (int k = 1; k <= 6; ++k) {
    double x = x0 + 380 * k, y = y0 + 380 * k, h = 120.0 * k;
    b.line(x, y, x, y - h, kVertical);                  // growing towards the lower end
    b.line(x, y, x + 0.7 * h, y - 0.7 * h, kLateral);
  }
  b.line(x0, y0, x0 + 2280, y0 + 2280 - 720, kVertical);
  b.label(5280, 2760, "V.D.L", kMagenta);
}

void pointLoads(PageBuilder& b) {
  member(b, 480, 6480);
  b.arrow(1200, 6240, 1200, 7200, kVertical);
  b.arrow(2160, 7200, 2160, 8160, kVertical);
  b.arrow(2280, 6600, 1560, 7320, kLateral);
  b.arrow(3120, 7440, 2400, 8160, kLateral);
  b.label(1080, 5760, "px1", kTeal, 495);
  b.label(2040, 6840, "px2", kTeal, 495);
  b.label(2040, 6120, "py1", kTeal, 495);
  b.label(3000, 7080, "py2", kTeal, 495);
}

void axialLoads(PageBuilder& b) {
  member(b, 4560, 6480);
  b.arrow(5520, 7440, 5160, 7080, kMagenta, 2);  // along the member towards its upper end
  b.arrow(6000, 7920, 6360, 8280, kMagenta, 2);  // towards its lower end
  b.label(5400, 6840, "px3/py3", kTeal, 855);
  b.label(6480, 7920, "px4/py4", kTeal, 855);
}

void axes(PageBuilder& b) {
  b.shape(8880, 1440, 5295, 3975, 0, kMember, 3);
  b.arrow(10200, 4560, 10200, 1920, kMagenta, 2);
  b.arrow(10200, 4560, 12360, 2400, kMagenta, 2);
  b.arrow(10200, 4560, 13200, 4560, kMagenta, 2);
  b.label(10320, 1920, "+ve Z", kNavy, 735);
  b.label(12480, 2280, "+ve Y", kNavy, 735);
  b.label(13200, 4680, "+ve X", kNavy, 735);
}

// One cantilever example: the frame with its projection, the arrow, the frame without it.
// `dir` is -1 for a projection to the left, +1 to the right; `top` the top of its half.
void cantilever(PageBuilder& b, double top, int dir) {
  const double beamY = top + 960, footY = top + 1800;
  // Before: a column with the beam on top projecting 600 twips (3 m) past it.
  const double col = dir < 0 ? 8880 : 9480;
  const double far = dir < 0 ? 9720 : 8640;
  const double tip = col + dir * 600;
  b.line(col, footY, col, beamY, kVertical, 2);
  b.line(std::min(far, tip), beamY, std::max(far, tip), beamY, kVertical, 2);
  b.line(col - 120, footY, col + 120, footY, kMagenta);
  b.line(far, beamY, far, beamY + 240, kMagenta);
  b.arrow(tip, beamY - 600, tip, beamY, kRed);
  b.label(tip - 240, beamY - 840, "36 KN", kRed, 615);
  b.arrow((col + tip) / 2, beamY - 240, tip, beamY - 240, kMagenta);
  b.arrow((col + tip) / 2, beamY - 240, col, beamY - 240, kMagenta);
  b.label(std::min(col, tip) + 120, beamY - 480, "3 M", kMagenta, 495);
  // The change.
  b.arrow(10320, beamY + 360, 11280, beamY + 360, kMagenta, 4);
  // After: the same frame without the projection; the load and its moment at the joint.
  const double col2 = dir < 0 ? 12120 : 13320;
  const double far2 = col2 - dir * 840;
  b.line(col2, footY, col2, beamY, kVertical, 2);
  b.line(std::min(col2, far2), beamY, std::max(col2, far2), beamY, kVertical, 2);
  b.line(col2 - 120, footY, col2 + 120, footY, kMagenta);
  b.line(far2, beamY, far2, beamY + 240, kMagenta);
  b.arrow(col2, beamY - 600, col2, beamY, kRed);
  b.label(col2 + 120, beamY - 840, "36 KN", kRed, 615);
  b.shape(col2 - 240, beamY - 240, 480, 480, 3, kRed, 1);
  b.arrow(col2 + dir * 240, beamY - 120, col2 + dir * 240, beamY + 40, kRed);
  b.label(col2 + (dir < 0 ? 240 : -1215), beamY + 120, "108 KN-MT", kRed, 975);
}

}  // namespace

ldfrm::ldfrm()
    : ui::Form("ldfrm"),
      Line1(*this, "Line1"),
      Shape1(*this, "Shape1"),
      Label1(*this, "Label1"),
      Command1(*this, "Command1", {2880, 9840, 1935, 495}, "EXIT") {
  setCaption("Load Pattern");
  setClientSize(14760, 10800);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  PageBuilder b(*this);
  uniformLoad(b);
  varyingLoad(b);
  pointLoads(b);
  axialLoads(b);
  axes(b);
  ui::Label& title = b.label(7800, 600, "Loading Pattern For 3D Analysis", kSalmon, 5415);
  title.setFontSize(18);
  title.setHeight(495);
  ui::Label& general = b.label(9960, 5640, "In  General", kSalmon, 2415, false);
  general.setFontSize(18);
  general.setHeight(495);
  b.label(7680, 6120,
          "1) The load shown in blue colour are verical loads acting on the whole member",
          kOlive, 6975);
  b.label(7680, 6480,
          "2) The load shown in orange colour are lateral loads acting on the whole member",
          kOlive, 6975);
  b.shape(7560, 6720, 6975, 3975, 0, kMember, 3);
  b.line(7560, 8880, 14535, 8880, kBrightGreen).setBorderStyle(4);  // dash-dot
  b.label(7680, 6840, "Cantilever are to represented as below :-", kRed, 4215);
  cantilever(b, 6960, -1);
  cantilever(b, 8880, 1);
  Command1.setFontBold(true);
  Command1.setFontSize(13.5);
  Command1.Click = [this] { Unload(); };
}

void ldfrm::Form_Load() {
  loadProgramIcon();
}

}  // namespace kvt
