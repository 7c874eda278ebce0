#include "app/picture_pages.h"

#include <cmath>
#include <string>
#include <vector>

#include "ui/application.h"

namespace kvt {

namespace {

constexpr ui::Color kBoxBorder = ui::RGB(0, 0, 255);
constexpr ui::Color kTitle = ui::RGB(255, 128, 0);
constexpr ui::Color kChoice = ui::RGB(0, 192, 0);
constexpr ui::Color kAnalysisLink = ui::RGB(255, 0, 255);
constexpr ui::Color kDesignLink = ui::RGB(0, 192, 192);
constexpr ui::Color kNoteLink = ui::RGB(255, 0, 0);

// One box of the flow chart: its rectangle (left, top, right, bottom, in twips) and its texts
// from top to bottom. A head is drawn as a circle in the middle of its rectangle.
struct Edges {
  double left, top, right, bottom;
};
struct ChartBox {
  Edges box;
  std::vector<const char*> texts;
  bool head;
};

const std::vector<ChartBox>& chartBoxes() {
  static const std::vector<ChartBox> boxes = {
      {{2520, 120, 3855, 735}, {"Analysis "}, true},
      {{120, 960, 1455, 1575}, {"Single Member"}, false},
      {{1680, 960, 3015, 1575}, {"2D Frame"}, false},
      {{3240, 960, 4575, 1575}, {"Continous Beam"}, false},
      {{4920, 960, 6255, 1575}, {"2D Truss"}, false},
      {{120, 1920, 1935, 3855},
       {"Draw Frame For : -", "1) 2D Frame with rectangle section",
        "2) 2D Flat slab with rectangle section", "3) 2D Folded plate Frame/stair case"},
       false},
      {{2520, 1920, 4455, 3135},
       {"Draw Frame For : -", "1) Continous Beam", "2) Continous Slab"},
       false},
      {{4920, 1920, 6735, 3615},
       {"Draw Frame For : -", "1) 2D Truss with rigid joints",
        "2) 2D Flat slab with  non rectangle         section"},
       false},
      {{120, 4200, 1935, 4695}, {"Fill Property Table"}, false},
      {{120, 5040, 1935, 5535}, {"   Save The File"}, false},
      {{120, 5880, 1935, 6375}, {"   Run  Analysis"}, false},
      {{120, 6720, 1935, 7215}, {"  Input Command"}, false},
      {{2160, 6720, 3255, 7215}, {"Edit Data"}, false},
      {{120, 7560, 1935, 8055}, {"Analysis Command"}, false},
      {{120, 8400, 1935, 8895}, {"Earthquake Analysis"}, false},
      {{2160, 8400, 3975, 8895}, {"Windload Analysis"}, false},
      {{1080, 9240, 3255, 9735}, {"Open \"DESIGN\" Form"}, false},
      {{120, 10080, 2055, 10575}, {"      Program list"}, false},
      {{2400, 10080, 6495, 10575}, {"Design of Beam/Column/Footing/Piles/Truss"}, false},
      {{6840, 10080, 8895, 10575}, {"          Output"}, false},
      {{10440, 120, 11655, 735}, {" Design "}, true},
      {{7080, 1080, 8895, 1575}, {"        Exiting file"}, false},
      {{9120, 1080, 10935, 1575}, {"    New drawing"}, false},
      {{11160, 1080, 12975, 1575}, {"      Open Table"}, false},
      {{13200, 1080, 15015, 1575}, {"     Program list"}, false},
      {{7080, 1920, 8895, 2415}, {"   Open exiting file"}, false},
      {{9120, 1920, 10935, 2415}, {" To draw sections "}, false},
      {{11160, 1920, 12975, 2415}, {" Excel table form"}, false},
      {{7080, 2760, 8895, 3255}, {"       Edit data "}, false},
      {{9000, 2640, 14055, 3255},
       {"If it is a current frame/truss from \"Analysis or resaved file from \"Design\". 3D Frame "
        "is directly run from Program list"},
       false},
      {{14160, 2640, 15135, 3255}, {"Other programs"}, false},
      {{7080, 3600, 8895, 4095}, {" Resave opened file"}, false},
      {{10680, 3600, 12495, 4095}, {"  To Create Input "}, false},
      {{12720, 3480, 15135, 4575},
       {"That are : - Slabs/Load/Shearwall/ Dome/Watertanks/Folded- plates/Shell/Find C.G/M.I"},
       false},
      {{10200, 4320, 12615, 4935}, {"2D/3D Frame/ Continous Beam/Slab Analysis"}, false},
      {{7080, 4440, 8895, 4935}, {"  Select type of file"}, false},
      {{7080, 5280, 8895, 5775}, {"      Run Analysis"}, false},
      {{10680, 5280, 12495, 5775}, {"   Continous slab "}, false},
      {{7080, 6120, 8895, 6615}, {"       Program list"}, false},
      {{9480, 6120, 13575, 6615}, {"Design of Beam/Column/Footing/Piles/Truss"}, false},
      {{5880, 6960, 9975, 7455}, {"Design of Beam/Column/Footing/Piles/Truss"}, false},
      {{10680, 6960, 12495, 7455}, {"        Output"}, false},
      {{6960, 7680, 9015, 8175}, {"          Output"}, false},
      {{10560, 7800, 12615, 9015},
       {"If you run : -", "1) Eartquake Analysis", "2) Windload Analysis"},
       false},
      {{10680, 9360, 12495, 9855}, {"      Exiting file"}, false},
  };
  return boxes;
}

struct Point {
  double x, y;
};

// One connection: a run of straight pieces; an arrowhead where it enters the next box.
struct ChartLink {
  ui::Color color;
  std::vector<Point> points;
  bool arrow;
};

const std::vector<ChartLink>& chartLinks() {
  const ui::Color a = kAnalysisLink, d = kDesignLink, r = kNoteLink;
  static const std::vector<ChartLink> links = {
      // Analysis: the head to the four kinds of structure.
      {a, {{3187, 735}, {3187, 847}}, false},
      {a, {{787, 847}, {5587, 847}}, false},
      {a, {{787, 847}, {787, 960}}, true},
      {a, {{2347, 847}, {2347, 960}}, true},
      {a, {{3907, 847}, {3907, 960}}, true},
      {a, {{5587, 847}, {5587, 960}}, true},
      // Each kind to what can be drawn for it, and on to the property table.
      {a, {{1800, 1575}, {1800, 1920}}, true},
      {a, {{3907, 1575}, {3907, 1920}}, true},
      {a, {{5587, 1575}, {5587, 1920}}, true},
      {a, {{1027, 3855}, {1027, 4200}}, true},
      {a, {{5827, 3615}, {5827, 4447}, {1935, 4447}}, true},
      {a, {{3487, 3135}, {3487, 4447}}, false},
      // Down the left column.
      {a, {{1027, 4695}, {1027, 5040}}, true},
      {a, {{1027, 5535}, {1027, 5880}}, true},
      {a, {{1027, 6375}, {1027, 6720}}, true},
      {a, {{1027, 7215}, {1027, 7560}}, true},
      {a, {{1027, 8055}, {1027, 8400}}, true},
      {a, {{1027, 8227}, {3067, 8227}, {3067, 8400}}, true},
      // Single member and the analysis commands to the design form, then along the bottom.
      {a, {{120, 1267}, {60, 1267}, {60, 9487}, {1080, 9487}}, true},
      {a, {{1027, 8895}, {1027, 9067}, {1567, 9067}, {1567, 9240}}, true},
      {a, {{3067, 8895}, {3067, 9240}}, true},
      {a, {{1167, 9735}, {1167, 10080}}, true},
      {a, {{2055, 10327}, {2400, 10327}}, true},
      {a, {{6495, 10327}, {6840, 10327}}, true},
      // Editing the data: joined to the input command and back to saving the file.
      {r, {{1935, 6967}, {2160, 6967}}, false},
      {r, {{2707, 6720}, {2707, 5287}, {1935, 5287}}, true},
      // Design: the head to the four ways in.
      {d, {{11047, 735}, {11047, 907}}, false},
      {d, {{7987, 907}, {14107, 907}}, false},
      {d, {{7987, 907}, {7987, 1080}}, true},
      {d, {{10027, 907}, {10027, 1080}}, true},
      {d, {{12067, 907}, {12067, 1080}}, true},
      {d, {{14107, 907}, {14107, 1080}}, true},
      // The middle column, from an existing file to the output.
      {d, {{7987, 1575}, {7987, 1920}}, true},
      {d, {{7987, 2415}, {7987, 2760}}, true},
      {d, {{7987, 3255}, {7987, 3600}}, true},
      {d, {{7987, 4095}, {7987, 4440}}, true},
      {d, {{7987, 4935}, {7987, 5280}}, true},
      {d, {{7987, 5775}, {7987, 6120}}, true},
      {d, {{7987, 6615}, {7987, 6960}}, true},
      {d, {{7987, 7455}, {7987, 7680}}, true},
      {d, {{10027, 1575}, {10027, 1920}}, true},
      {d, {{12067, 1575}, {12067, 1920}}, true},
      // The program list to the other programs and on to their input and output.
      {d, {{14647, 1575}, {14647, 2640}}, true},
      {d, {{14160, 2947}, {14055, 2947}}, true},
      {d, {{14647, 3255}, {14647, 3480}}, true},
      {d, {{11587, 3255}, {11587, 3600}}, true},
      {d, {{11587, 4095}, {11587, 4320}}, true},
      {d, {{11587, 4935}, {11587, 5280}}, true},
      {d, {{11587, 5775}, {11587, 6120}}, true},
      {d, {{11587, 6615}, {11587, 6960}}, true},
      // The run note, joined to the input and to the existing file below it.
      {r,
       {{10680, 3847}, {9300, 3847}, {9300, 6787}, {10080, 6787}, {10080, 9607}, {10680, 9607}},
       false},
      {r, {{10080, 8407}, {10560, 8407}}, false},
  };
  return links;
}

// A numbered choice ("1) ...") is told apart from a box title by its colour.
bool isChoice(const std::string& text) {
  return text.size() > 1 && text[0] >= '0' && text[0] <= '9' && text[1] == ')';
}

}  // namespace

flowfrm::flowfrm()
    : ui::Form("flowfrm"), Shape1(*this, "Shape1"), Label1(*this, "Label1"), Line1(*this, "Line1") {
  setCaption("Flow Chart For KVT System");
  setClientSize(kChartWidth + 120, kChartHeight + 120);
  setWindowState(ui::WindowState::Maximized);
  setBackColor(ui::vbHighlightText);

  constexpr double kInset = 45;
  constexpr double kTitleHeight = 255;
  int shapeIndex = 0, labelIndex = 0;
  for (const ChartBox& chartBox : chartBoxes()) {
    const Edges& box = chartBox.box;
    double w = box.right - box.left, h = box.bottom - box.top;
    ui::Shape& s =
        Shape1.add(shapeIndex++, ui::Place{box.left, box.top, w, h}, chartBox.head ? 3 : 0);
    s.setBorderColor(kBoxBorder);
    if (chartBox.head) {
      ui::Label& l = Label1.add(labelIndex++, ui::Place{box.left, box.top + (h - 300) / 2, w, 300},
                                std::string(chartBox.texts.front()));
      l.setAlignment(2);
      l.setFontSize(12);
      l.setFontBold(true);
      l.setForeColor(kTitle);
      l.setBackStyle(0);
      continue;
    }
    // A lone text fills its box; otherwise the title takes one line and the choices share the
    // rest.
    double top = box.top + kInset, width = w - 2 * kInset, inner = h - 2 * kInset;
    std::size_t n = chartBox.texts.size();
    double rest = n > 1 ? (inner - kTitleHeight) / double(n - 1) : 0;
    for (std::size_t i = 0; i < n; ++i) {
      double height = n == 1 ? inner : (i == 0 ? kTitleHeight : rest);
      std::string text = chartBox.texts[i];
      ui::Label& l =
          Label1.add(labelIndex++, ui::Place{box.left + kInset, top, width, height}, text);
      l.setWordWrap(true);
      l.setFontBold(true);
      l.setForeColor(isChoice(text) ? kChoice : kTitle);
      l.setBackStyle(0);
      top += height;
    }
  }

  constexpr double kArrowLength = 90;
  constexpr double kArrowHalfWidth = 45;
  int lineIndex = 0;
  auto addLine = [&](Point from, Point to, ui::Color color) {
    ui::Line& l = Line1.add(lineIndex++, from.x, from.y, to.x, to.y);
    l.setBorderColor(color);
  };
  for (const ChartLink& link : chartLinks()) {
    for (std::size_t i = 1; i < link.points.size(); ++i)
      addLine(link.points[i - 1], link.points[i], link.color);
    if (!link.arrow) continue;
    Point tip = link.points.back(), from = link.points[link.points.size() - 2];
    double dx = tip.x - from.x, dy = tip.y - from.y, len = std::hypot(dx, dy);
    dx /= len;
    dy /= len;
    Point back{tip.x - dx * kArrowLength, tip.y - dy * kArrowLength};
    addLine({back.x - dy * kArrowHalfWidth, back.y + dx * kArrowHalfWidth}, tip, link.color);
    addLine({back.x + dy * kArrowHalfWidth, back.y - dx * kArrowHalfWidth}, tip, link.color);
  }
}

void flowfrm::Form_Load() {
  loadProgramIcon();
}

namespace {
constexpr ui::Color kConcrete = ui::RGB(0, 0, 128);
constexpr ui::Color kTie = ui::RGB(255, 0, 0);
constexpr double kPicture = 3000;  // side of one picture, in twips
constexpr double kColumnWidth = 600;
constexpr double kBeamDepth = 500;
constexpr double kTieSpacing = 150;
}  // namespace

detailfrm::detailfrm()
    : ui::Form("detailfrm"),
      Label1(*this, "Label1", {480, 240, 10455, 375},
             "This how stirrups @ beam / column junction are to be tied"),
      Label2(*this, "Label2", {480, 7560, 10455, 375}, "Spacing of ties not more than D/4,but"),
      Shape1(*this, "Shape1"),
      Line1(*this, "Line1") {
  setCaption("Standard Detailing For Beam/Column");
  setClientSize(11415, 8160);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setBackColor(ui::vbHighlightText);
  for (ui::Label* l : {&Label1, &Label2}) {
    l->setFontBold(true);
    l->setFontSize(12);
    l->setBackStyle(0);
  }

  int lines = 0, shapes = 0;
  auto line = [&](double x1, double y1, double x2, double y2, ui::Color c) {
    Line1.add(lines++, x1, y1, x2, y2).setBorderColor(c);
  };
  auto rect = [&](double l, double t, double w, double h, ui::Color c) {
    Shape1.add(shapes++, ui::Place{l, t, w, h}, 0).setBorderColor(c);
  };
  auto bar = [&](double x, double y) {
    ui::Shape& s = Shape1.add(shapes++, ui::Place{x - 45, y - 45, 90, 90}, 3);
    s.setBorderColor(kConcrete);
    s.setFillStyle(0);
    s.setFillColor(kConcrete);
  };

  // A junction in elevation: the column's faces and ties, the beams' faces and stirrups. The
  // column's ties run on through the depth of the beams.
  auto junction = [&](double ox, double oy, double columnX, bool beamLeft, bool columnAbove) {
    double cl = columnX - kColumnWidth / 2, cr = columnX + kColumnWidth / 2;
    double bt = oy + kPicture / 2 - kBeamDepth / 2, bb = bt + kBeamDepth;
    double colTop = columnAbove ? oy : bt;
    double right = ox + kPicture;
    // Column faces; the outer face closes the beam where no beam frames in.
    line(cl, colTop, cl, beamLeft ? bt : oy + kPicture, kConcrete);
    if (beamLeft) line(cl, bb, cl, oy + kPicture, kConcrete);
    if (columnAbove) line(cr, colTop, cr, bt, kConcrete);
    line(cr, bb, cr, oy + kPicture, kConcrete);
    if (!columnAbove) line(cl, bt, cr, bt, kConcrete);
    // Beam faces.
    line(cr, bt, right, bt, kConcrete);
    line(cr, bb, right, bb, kConcrete);
    if (beamLeft) {
      line(ox, bt, cl, bt, kConcrete);
      line(ox, bb, cl, bb, kConcrete);
    }
    // Ties of the column, through the junction as well.
    for (double y = colTop + kTieSpacing / 2; y < oy + kPicture; y += kTieSpacing)
      line(cl + 45, y, cr - 45, y, kTie);
    // Stirrups of the beams, starting half a spacing from the column face.
    for (double x = cr + kTieSpacing / 2; x < right; x += kTieSpacing)
      line(x, bt + 45, x, bb - 45, kTie);
    if (beamLeft)
      for (double x = cl - kTieSpacing / 2; x > ox; x -= kTieSpacing)
        line(x, bt + 45, x, bb - 45, kTie);
  };

  // A section with its tie, its corner bars and the tie's hooks bent into the core.
  auto section = [&](double l, double t, double w, double h) {
    constexpr double kCover = 150;
    rect(l, t, w, h, kConcrete);
    rect(l + kCover, t + kCover, w - 2 * kCover, h - 2 * kCover, kTie);
    double il = l + kCover + 75, it = t + kCover + 75;
    double ir = l + w - kCover - 75, ib = t + h - kCover - 75;
    bar(il, it);
    bar(ir, it);
    bar(il, ib);
    bar(ir, ib);
    line(l + kCover, t + kCover + 60, l + kCover + 240, t + kCover + 300, kTie);
    line(l + kCover + 60, t + kCover, l + kCover + 300, t + kCover + 240, kTie);
  };

  junction(480, 960, 480 + kPicture / 2, true, true);  // inner junction
  junction(4200, 960, 4200 + 600, false, true);        // outer junction
  junction(7920, 960, 7920 + 600, false, false);       // roof corner
  section(1680, 4320, 1500, 1500);                     // column section
  section(7680, 4200, 1000, 1600);                     // beam section
}

void detailfrm::Form_Load() {
  loadProgramIcon();
}

}  // namespace kvt
