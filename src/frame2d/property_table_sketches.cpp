#include "frame2d/property_table_sketches.h"

#include <algorithm>
#include <cmath>

namespace kvt {

namespace {

constexpr ui::Color kMember = ui::RGB(0, 0, 0);
constexpr ui::Color kLoad = ui::RGB(0, 0, 255);

void arrowDown(ui::PictureBox& p, double x, double top, double bottom) {
  p.Line(x, top, x, bottom, kLoad);
  p.Line(x, bottom, x - 45, bottom - 75, kLoad);
  p.Line(x, bottom, x + 45, bottom - 75, kLoad);
}

// A level arrow from `from` to `to`, the head at `to`.
void arrowAcross(ui::PictureBox& p, double from, double to, double y) {
  const double back = to > from ? -75 : 75;
  p.Line(from, y, to, y, kLoad);
  p.Line(to, y, to + back, y - 45, kLoad);
  p.Line(to, y, to + back, y + 45, kLoad);
}

// A clockwise arc open at the right, its head at the upper right pointing the way it turns.
void clockwiseArc(ui::PictureBox& p, double cx, double cy, double r) {
  const double pi = 3.14159265358979;
  const double start = pi / 4, end = 7 * pi / 4;
  p.Circle(cx, cy, r, kLoad, start, end);
  const double tipX = cx + r * std::cos(start), tipY = cy - r * std::sin(start);
  // Turning clockwise at the tip runs right and down on the screen.
  const double dx = std::sin(start), dy = std::cos(start), len = 60;
  for (double side : {-1.0, 1.0}) {
    const double c = std::cos(side * pi / 6), s = std::sin(side * pi / 6);
    p.Line(tipX, tipY, tipX - len * (dx * c - dy * s), tipY - len * (dx * s + dy * c), kLoad);
  }
}

void text(ui::PictureBox& p, double x, double y, const std::string& s) {
  p.setCurrentX(x);
  p.setCurrentY(y);
  p.Print(s, false);
}

void centredText(ui::PictureBox& p, double x, double y, const std::string& s) {
  text(p, x - p.TextWidth(s) / 2, y, s);
}

// A dimension along a level line from x1 to x2 with end ticks and its name under the middle.
void levelDimension(ui::PictureBox& p, double x1, double x2, double y, const std::string& name) {
  p.Line(x1, y, x2, y, kMember);
  p.Line(x1, y - 45, x1, y + 45, kMember);
  p.Line(x2, y - 45, x2, y + 45, kMember);
  centredText(p, (x1 + x2) / 2, y + 20, name);
}

// The blank run inside "(+ve   )" of a caption, as left and right in the panel.
bool blankRun(ui::PictureBox& p, const std::string& caption, double left, double& x0, double& x1) {
  std::size_t open = caption.find("(+ve");
  if (open == std::string::npos) return false;
  std::size_t start = open + 4, end = caption.find(')', start);
  if (end == std::string::npos || end - start < 2) return false;
  x0 = left + p.TextWidth(caption.substr(0, start));
  x1 = left + p.TextWidth(caption.substr(0, end));
  return x1 > x0;
}

// Load 3 of a member: zero at IP and TP, its apex at "a" from IP, with three arrows.
void triangularLoad(ui::PictureBox& p, double ip, double tp, double member, double apexTop) {
  const double apex = ip + (tp - ip) * 0.38;
  p.Line(ip, member, tp, member, kMember);
  p.Line(ip, member, apex, apexTop, kLoad);
  p.Line(apex, apexTop, tp, member, kLoad);
  auto top = [&](double x) {
    return x <= apex ? member - (member - apexTop) * (x - ip) / (apex - ip)
                     : apexTop + (member - apexTop) * (x - apex) / (tp - apex);
  };
  for (double x : {(ip + apex) / 2, apex, (apex + tp) / 2}) arrowDown(p, x, top(x), member - 10);
  // "a": from IP to the apex, above the load.
  const double y = apexTop - 60;
  p.Line(ip, y, apex, y, kMember);
  p.Line(ip, y - 40, ip, y + 40, kMember);
  p.Line(apex, y - 40, apex, y + 40, kMember);
  centredText(p, (ip + apex) / 2, y - p.TextHeight("a") - 10, "a");
}

// An axial load: the member IP-TP, the load at one end and at a point, its distance named.
void axialLoad(ui::PictureBox& p, double ip, double tp, double y, bool towardIp,
               const std::string& mark) {
  p.Line(ip, y, tp, y, kMember);
  const double th = p.TextHeight("IP");
  centredText(p, ip, y - th - 40, "IP");
  centredText(p, tp, y - th - 40, "TP");
  double point;
  if (towardIp) {  // applied at TP, or at x from IP
    arrowAcross(p, tp + 420, tp + 20, y);
    point = ip + (tp - ip) * 0.45;
    arrowAcross(p, point + 300, point, y - 110);
  } else {  // applied at IP, or at y from IP
    arrowAcross(p, ip - 420, ip - 20, y);
    point = ip + (tp - ip) * 0.55;
    arrowAcross(p, point - 300, point, y - 110);
  }
  p.Line(point, y - 60, point, y + 60, kMember);
  levelDimension(p, ip, point, y + 120, mark);
}

// A varying load tall at the left end over a member whose ends are named.
void varyingLoad(ui::PictureBox& p, double left, double right, double top, double member,
                 const std::string& leftName, const std::string& rightName) {
  p.Line(left, member, right, member, kMember);
  p.Line(left, member, left, top, kLoad);
  p.Line(left, top, right, member, kLoad);
  for (int i = 0; i < 3; ++i) {
    const double x = left + (right - left) * i / 3.0;
    arrowDown(p, x, top + (member - top) * (x - left) / (right - left), member - 10);
  }
  const double y = member - p.TextHeight(leftName) / 2;
  text(p, left - 40 - p.TextWidth(leftName), y, leftName);
  text(p, right + 40, y, rightName);
}

}  // namespace

void drawLoadTableSketches(ui::ControlArray<ui::PictureBox>& pictures,
                           const std::vector<std::string>& captions,
                           const std::vector<double>& tops, double captionLeft) {
  // Downward arrows in the blanks of the load captions, three for the distributed load, and
  // clockwise arcs in those of the two moments.
  for (int k : {1, 2, 3, 4, 7, 8, 9, 20, 21}) {
    ui::PictureBox& p = pictures(k);
    double x0, x1;
    if (!blankRun(p, captions[k - 1], captionLeft, x0, x1)) continue;
    p.move(x0, tops[k - 1], x1 - x0, 255);
    p.Cls();
    const double w = x1 - x0;
    if (k >= 20) {
      clockwiseArc(p, w / 2, 115, std::min(85.0, w / 2 - 10));
      continue;
    }
    const int arrows = k == 1 ? 3 : 1;
    for (int i = 1; i <= arrows; ++i) arrowDown(p, w * i / (arrows + 1), 25, 215);
  }
  // Load 2 beside its caption and that of load 1.
  ui::PictureBox& tri = pictures(kTriangularSketch);
  tri.move(1650, tops[0] - 30, 1185, tops[2] - tops[0] - 30);
  tri.Cls();
  triangularLoad(tri, 50, 1110, tri.scaleHeight() - 40, 250);
  // Loads 5 and 6 in the gaps under their rows, each with its two lines of explanation.
  struct Axial {
    int picture, row;
    double ip, tp;
    bool towardIp;
    const char *mark, *first, *second;
  };
  const Axial axials[] = {
      {kAxialSketch5, 5, 300, 1450, true, "x", "  @TP or at any point", "on Member pointing IP"},
      {kAxialSketch6, 6, 720, 1870, false, "y", "  @IP or at any point", "on Member pointing TP"}};
  for (const Axial& a : axials) {
    ui::PictureBox& p = pictures(a.picture);
    const double top = tops[a.row - 1] + 285;
    p.move(0, top, 4230, tops[a.row] - top);
    p.Cls();
    axialLoad(p, a.ip, a.tp, 420, a.towardIp, a.mark);
    text(p, 2160, 120, a.first);
    text(p, 2160, 360, a.second);
  }
  // Loads 18 and 19 beside their captions: the same shape, its ends named the other way.
  const struct {
    int picture, row;
    const char *left, *right;
  } varying[] = {{kVaryingSketch18, 18, "IP", "TP"}, {kVaryingSketch19, 19, "TP", "IP"}};
  for (const auto& v : varying) {
    ui::PictureBox& p = pictures(v.picture);
    p.move(1450, tops[v.row - 1] - 10, 1385, 300);
    p.Cls();
    varyingLoad(p, 310, 1110, 30, 250, v.left, v.right);
  }
}

void drawBeamColumnSketch(ui::PictureBox& p) {
  p.Cls();
  // The column, and the beam framing into its left face.
  p.Box(2400, 100, 3000, 2300, kMember);
  p.Line(300, 900, 2400, 900, kMember);
  p.Line(300, 1500, 2400, 1500, kMember);
  p.Line(300, 900, 300, 1500, kMember);
  // The beam's depth: a dimension left of its end, named inside the beam.
  p.Line(100, 900, 300, 900, kMember);
  p.Line(100, 1500, 300, 1500, kMember);
  p.Line(160, 900, 160, 1500, kMember);
  p.Line(110, 950, 210, 850, kMember);
  p.Line(110, 1550, 210, 1450, kMember);
  text(p, 420, 1200 - p.TextHeight("D") / 2, "Depth of beam in M");
  // The column's depth under it.
  p.Line(2400, 2300, 2400, 2500, kMember);
  p.Line(3000, 2300, 3000, 2500, kMember);
  p.Line(2400, 2440, 3000, 2440, kMember);
  p.Line(2350, 2490, 2450, 2390, kMember);
  p.Line(2950, 2490, 3050, 2390, kMember);
  const std::string name = "Depth of column in M";
  text(p, std::min(2700 - p.TextWidth(name) / 2, p.scaleWidth() - 60 - p.TextWidth(name)), 2520,
       name);
}

void drawPortalSketch(ui::PictureBox& p, double left, double right, double top, double bottom) {
  p.Cls();
  p.Line(left, bottom, left, top, kMember);
  p.Line(left, top, right, top, kMember);
  p.Line(right, top, right, bottom, kMember);
  // Fixed supports: a base with hatching.
  for (double x : {left, right}) {
    p.Line(x - 200, bottom, x + 200, bottom, kMember);
    for (double h = x - 200; h < x + 200; h += 100) p.Line(h + 100, bottom, h, bottom + 100, kMember);
  }
}

}  // namespace kvt
