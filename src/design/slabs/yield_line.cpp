#include "design/slabs/yield_line.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "analysis/joint_places.h"
#include "app/file_function.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::slabs {

using members::optionalIn;
using members::sizeIn;
using members::num;

namespace {

constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kSlab = ui::RGB(0, 0, 0);
constexpr ui::Color kPositive = ui::RGB(255, 0, 0);
constexpr ui::Color kNegative = ui::RGB(0, 0, 255);
constexpr ui::Color kSupport = ui::RGB(0, 128, 0);

const char* const kSelectOption = "please select the option";

// The hypotenuse is typed, not worked out: one that does not close the triangle of the legs
// would be taken for the slope of a triangle that is not there. The lengths are held to the rule
// the frames' loops are: each good to half a unit of the last place it is typed to, a length in
// whole metres held to the finest places typed beside it, so that lengths typed in whole metres
// alone must close exactly.
void requireRightTriangle(double l1, double l2, double l3, const std::string& t1,
                          const std::string& t2, const std::string& t3) {
  int finest = 0;
  for (const std::string* t : {&t1, &t2, &t3})
    finest = analysis::finestTyped(finest, analysis::writtenPlaces(*t));
  auto rounding = [&](const std::string& t) {
    analysis::TypedRounding r;
    r.add(analysis::writtenPlaces(t));
    return r.bound(finest);
  };
  const double hypotenuse = std::hypot(l1, l2);
  const double tolerance = rounding(t3) + (l1 * rounding(t1) + l2 * rounding(t2)) / hypotenuse +
                           1e-9 * hypotenuse;
  if (std::fabs(l3 - hypotenuse) > tolerance)
    members::stopWith("\"L3  in  M\" " + num(l3) +
                      " does not close the right-angled triangle of L1 = " + num(l1) +
                      " M and L2 = " + num(l2) + " M: its hypotenuse is " +
                      runtime::Format(hypotenuse, "0.000") + " M.");
}

// The meeting point lies inside the triangle (X from L1, Y from L2) while X / L2 + Y / L1 < 1.
// Past the hypotenuse the panel on L3 would turn the wrong way and give a negative load; on it
// that panel has no area and its yield lines' work no bound.
void requireInside(double l1, double l2, double x, double y) {
  const double clearance = (l1 - y) * l2 / l1 - x;  // along x, to the hypotenuse
  if (clearance > 1e-9 * l2) return;
  const bool onEdge = clearance >= -1e-9 * l2;
  members::stopWith("The meeting point of the yield lines, X = " + num(x) + " M and Y = " +
                    num(y) + " M, lies " +
                    (onEdge ? "on the hypotenuse L3" : "outside the triangle") +
                    ": X / L2 + Y / L1 = " + runtime::Format(x / l2 + y / l1, "0.000") +
                    ", where a point inside gives less than 1" +
                    (onEdge ? ", and no panel turns about L3 there." : ".") +
                    " Please give X and Y inside the triangle.");
}

}  // namespace

// ---- slabs supported on all edges -----------------------------------------------------------

YLINEFRM::YLINEFRM()
    : DesignForm("YLINEFRM",
                 "YIELD LINE OF SLAB WHICH INELASTIC ANALYSIS AND SO DEFLECTION AND SHEAR "
                 "CRITERIA MAY NOT BE SATISFIED. (BY VIRTUAL WORK METHOD)",
                 15240, 9960),
      Text1(*this, "Text1", {2640, 120, 1095, 285}),
      Text2(*this, "Text2", {2640, 450, 1095, 285}),
      Text3(*this, "Text3", {2640, 780, 1095, 285}),
      Text4(*this, "Text4", {2640, 1110, 1095, 285}),
      Text5(*this, "Text5", {2640, 1440, 1095, 285}),
      Text6(*this, "Text6", {2640, 1770, 1095, 285}),
      Text7(*this, "Text7", {2640, 2100, 1095, 285}),
      Text8(*this, "Text8", {2640, 2430, 1095, 285}),
      Text9(*this, "Text9", {1200, 6360, 975, 285}),
      Text10(*this, "Text10", {1200, 6690, 975, 285}),
      Text11(*this, "Text11", {1200, 7020, 975, 285}),
      Text12(*this, "Text12", {1200, 7350, 975, 285}),
      Text13(*this, "Text13", {1200, 7680, 975, 285}),
      Text14(*this, "Text14", {10440, 6360, 1095, 285}),
      Text15(*this, "Text15", {9240, 7200, 2415, 285}),
      RichTextBox1(*this, "RichTextBox1", {2400, 6360, 6600, 2055}),
      Option1(*this, "Option1", {120, 3120, 3495, 285}, "RIGHT ANGLE TRIANGLE"),
      Option4(*this, "Option4", {3840, 3120, 3495, 285}, "EQUILATERAL TRIANGLE"),
      Option2(*this, "Option2", {7560, 3120, 3495, 285}, "HEXAGONAL TYPE ASTX=ASTY"),
      Option3(*this, "Option3", {11280, 3120, 3495, 285}, "OCTAGONAL TYPE ASTX=ASTY"),
      Option5(*this, "Option5", {11280, 2760, 2415, 285}, "CHANGE OPTION"),
      Command1(*this, "Command1", {120, 9240, 1815, 495}, "CALCULATE"),
      Command2(*this, "Command2", {2040, 9240, 1815, 495}, "REFRESH FORM"),
      Command3(*this, "Command3", {3960, 9240, 1815, 495}, "REFRESH TABLE"),
      Command4(*this, "Command4", {5880, 9240, 4215, 495},
               "RECTANGULAR SLAB SUPPORTED ON 2/3 EDGES"),
      Command5(*this, "Command5", {10200, 9240, 1815, 495}, "Details") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  RichTextBox1.setScrollBars(3);
  results_.setBoxes({&Text15});
  const char* labels[] = {"Depth of slab D in MM",     "Effective cover in MM",
                          "FY  in  N/MM2",             "FCK  in  N/MM2",
                          "+VE Astx in MM2/M width",   "--VE Astx in MM2/M width",
                          "+VE Asty in MM2/M width",   "--VE Asty in MM2/M width"};
  for (int i = 0; i < 8; ++i) word(120, 120 + 330.0 * i, labels[i], kText, true);
  const char* lower[] = {"L1  in  M", "L2  in  M", "L3  in  M", "X  in  M", "Y  in  M"};
  for (int i = 0; i < 5; ++i) word(120, 6360 + 330.0 * i, lower[i], kText, true);
  word(9240, 6390, "L  in  M", kText, true);
  text(9240, 6780, 5880, "COLLAPSE LOAD  FOR THE ASSUMED YEILD LINE IN KN / M2  =", kNote, true);
  word(2400, 6060, "TABLE FOR COLLAPSE LOAD FOR VARING X / Y :-", kNote, true);
  text(120, 8640, 9000, "ALWAYS USE ENTER KEY TO FILL AND SAVE THE DATA IN THE TEXT BOX.", kNote,
       true);

  // Trapezoidal slabs taken as rectangles of the mean span.
  word(4080, 120, "TRAPEZOIDAL SLABS", kNote, true);
  // Each caption stands above its trapezoid, and the side X above the trapezoid's top edge
  // between them, clear of both.
  word(4080, 360, "A)  NARROW SLAB:-", kText);
  line(4200, 1320, 6000, 1320, kSlab);
  line(4500, 840, 5700, 840, kSlab);
  line(4200, 1320, 4500, 840, kSlab);
  line(6000, 1320, 5700, 840, kSlab);
  word(4920, 600, "X", kText);
  word(4920, 1350, "Y", kText);
  word(6120, 960, "Ly = (X+Y)/2", kNote);
  word(4080, 1590, "B)  DEEP SLAB:-", kText);
  line(4440, 2070, 5280, 2070, kSlab);
  line(4200, 2790, 5520, 2790, kSlab);
  line(4440, 2070, 4200, 2790, kSlab);
  line(5280, 2070, 5520, 2790, kSlab);
  word(4740, 1830, "X", kText);
  word(4740, 2550, "Y", kText);
  word(6120, 2310, "Lx = (X+Y)/2", kNote);

  // The method.
  word(8640, 120, "EXTERNAL WORK (WE) :-", kNote, true);
  word(8640, 360, "WE  =       [w * Area * Delta1]", kText);
  word(8640, 600, "INTERNAL WORK (WI) :-", kNote, true);
  word(8640, 840, "WI   =        [M * L *( Delta/x)]", kText);
  word(8640, 1080, "WE = WI For equillibrium", kNote, true);
  word(8640, 1380, "w = U.D.L in KN/M2", kText);
  word(8640, 1620, "L = Length of yeild line", kText);
  word(8640, 1860, "Area = Area of individual panel", kText);
  word(8640, 2100, "M = Moment @ y.line in KN-M/M", kText);
  // A panel turning about its support, and the steel mesh.
  line(11520, 1560, 13200, 1560, kSlab);
  line(11520, 1560, 13200, 2160, kPositive);
  dotted(13200, 1560, 13200, 2160, kText);
  word(13260, 1740, "Delta", kText);
  dotted(12360, 1560, 12360, 1860, kText);
  word(12060, 1320, "Delta1", kText);
  word(12240, 1920, "W@cg", kText);
  word(12240, 2220, "x", kText);
  word(11520, 2220, "Lx", kText);
  word(11520, 2460, "[Mx+ve + Mx-ve]", kNote);
  for (int k = 0; k < 5; ++k) {
    line(14040, 240 + 240.0 * k, 15000, 240 + 240.0 * k, kNegative);
    line(14040 + 240.0 * k, 240, 14040 + 240.0 * k, 1200, kPositive);
  }
  word(14040, 1260, "steel mesh", kText);
  word(14040, 1500, "Mx (Astx)", kPositive);
  word(14040, 1740, "My (Asty)", kNegative);
  word(14520, 1980, "X", kText);
  word(14040, 2220, "  Y", kText);
  word(120, 2820, "SLAB ARE SUPPORTED ON ALL SIDES.", kNote, true);

  // The four shapes with their yield lines to the meeting point.
  line(600, 3600, 600, 5760, kSlab);  // L1, upright
  line(600, 5760, 3240, 5760, kSlab);  // L2, bottom
  line(600, 3600, 3240, 5760, kSlab);  // L3
  line(600, 3600, 1320, 5040, kPositive);
  line(600, 5760, 1320, 5040, kPositive);
  line(3240, 5760, 1320, 5040, kPositive);
  word(240, 4560, "L1", kText);
  word(1800, 5820, "L2", kText);
  word(2040, 4320, "L3", kText);
  dotted(600, 5040, 1320, 5040, kNote);
  word(840, 4800, " X", kNote);
  dotted(1320, 5040, 1320, 5760, kNote);
  word(1380, 5400, "  Y", kNote);
  const double cx[] = {5520, 9240, 12960};
  // Equilateral triangle.
  line(4320, 5760, 6720, 5760, kSlab);
  line(4320, 5760, 5520, 3682, kSlab);
  line(6720, 5760, 5520, 3682, kSlab);
  for (auto [x, y] : {std::pair{4320.0, 5760.0}, {6720.0, 5760.0}, {5520.0, 3682.0}})
    line(x, y, cx[0], 5067, kPositive);
  word(5400, 5820, " L", kText);
  // Hexagon and octagon of side about 1000 twips.
  auto polygon = [this](double x0, double y0, int sides, double r) {
    const double pi = 3.14159265358979;
    for (int k = 0; k < sides; ++k) {
      double a1 = pi / sides + 2 * pi * k / sides, a2 = a1 + 2 * pi / sides;
      line(x0 + r * std::cos(a1), y0 + r * std::sin(a1), x0 + r * std::cos(a2),
           y0 + r * std::sin(a2), kSlab);
      line(x0, y0, x0 + r * std::cos(a1), y0 + r * std::sin(a1), kPositive);
    }
  };
  polygon(cx[1], 4680, 6, 1080);
  word(cx[1] - 120, 5820, " L", kText);
  polygon(cx[2], 4680, 8, 1080);
  word(cx[2] - 120, 5820, " L", kText);

  ui::OptionButton* options[] = {&Option5, &Option1, &Option2, &Option3, &Option4};
  for (int c = 0; c <= 4; ++c) options[c]->Click = [this, c] { chooseShape(c); };
  for (int n = 1; n <= 13; ++n)
    box(n).KeyPress = [this, n](int& k) {
      if (k == 13) enterKey(n);
    };
  Command1.Click = [this] { calculate(); };
  Command2.Click = [this] { refreshForm(); };
  Command3.Click = [this] { RichTextBox1.setText(""); };
  Command4.Click = [this] {
    ui::forms().show("SLABONTWOTHREEEDGEFRM", ui::vbModal, this);
    Text1.setFocus();
  };
  Command5.Click = [this] {
    ui::forms().show("YIELDLINEFRM", ui::vbModal, this);
    Text1.setFocus();
  };
}

ui::TextBox& YLINEFRM::box(int n) {
  ui::TextBox* b[] = {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7, &Text8,
                      &Text9,  &Text10, &Text11, &Text12, &Text13, &Text14, &Text15};
  return *b[n - 1];
}

void YLINEFRM::Form_Load() {
  loadIconQuietly();
  RichTextBox1.setText("");
  for (int n = 1; n <= 15; ++n) box(n).setText("");
  shapeCode = 0;
}

void YLINEFRM::chooseShape(int code) {
  shapeCode = code;
  Text1.setFocus();
}

void YLINEFRM::refreshForm() {
  RichTextBox1.setText("");
  for (int n = 1; n <= 15; ++n) box(n).setText("");
  Text1.setFocus();
  shapeCode = 0;
}

void YLINEFRM::enterKey(int n) {
  bool empty = box(n).text().empty();
  if (n == 1) {
    if (shapeCode == 0 || empty)
      ui::MsgBox(kSelectOption, ui::vbOKOnly);
    else
      Text2.setFocus();
    return;
  }
  if (empty || n == 13) return;
  if (n == 8) {
    (shapeCode == 1 ? Text9 : Text14).setFocus();
    return;
  }
  box(n + 1).setFocus();
}

void YLINEFRM::calculate() {
  members::runCalculation(results_, [this] {
    if (shapeCode == 0) return;  // no shape: no result and no message
    double depth = sizeIn(Text1, "Depth of slab D in MM"),
           cover = sizeIn(Text2, "Effective cover in MM"), fy = sizeIn(Text3, "FY  in  N/MM2"),
           fck = sizeIn(Text4, "FCK  in  N/MM2");
    if (cover >= depth)
      members::stopWith("\"Effective cover in MM\" must be less than \"Depth of slab D in MM\".");
    double d = depth - cover;
    // The bottom steel carries every mechanism; a support without top steel is a 0 there.
    moments.xPos = slabMomentOfResistance(fy, fck, d, sizeIn(Text5, "+VE Astx in MM2/M width"));
    moments.xNeg = slabMomentOfResistance(fy, fck, d, optionalIn(Text6, "--VE Astx in MM2/M width"));
    moments.yPos = slabMomentOfResistance(fy, fck, d, sizeIn(Text7, "+VE Asty in MM2/M width"));
    moments.yNeg = slabMomentOfResistance(fy, fck, d, optionalIn(Text8, "--VE Asty in MM2/M width"));
    double w = 0;
    switch (shapeCode) {
      case 1: {
        double l1 = sizeIn(Text9, "L1  in  M"), l2 = sizeIn(Text10, "L2  in  M"),
               l3 = sizeIn(Text11, "L3  in  M");
        double x = sizeIn(Text12, "X  in  M"), y = sizeIn(Text13, "Y  in  M");
        requireRightTriangle(l1, l2, l3, Text9.text(), Text10.text(), Text11.text());
        requireInside(l1, l2, x, y);
        w = rightTriangleLoad(moments, l1, l2, l3, x, y);
        results_.show(Text15, w);
        RichTextBox1.setText(RichTextBox1.text() + " X in M =" + FormatFixed2(x, 6) +
                             "  Y in M =" + FormatFixed2(y, 6) +
                             "  COLLAPSE LOAD KN/M2 =" + FormatFixed2(w, 10) + "\r\n");
        return;
      }
      case 2: w = hexagonLoad(moments, sizeIn(Text14, "L  in  M")); break;
      case 3: w = octagonLoad(moments, sizeIn(Text14, "L  in  M")); break;
      case 4: w = equilateralTriangleLoad(moments, sizeIn(Text14, "L  in  M")); break;
      default: return;
    }
    results_.show(Text15, w);
  });
}

// ---- slabs supported on two or three edges --------------------------------------------------

SLABONTWOTHREEEDGEFRM::SLABONTWOTHREEEDGEFRM()
    // The mechanism families are minimised over their whole range at every ratio of the spans
    // (a long slab tends to the strip spanning Lx, or to the cantilever from a fixed edge), so
    // the page claims no limit on Ly / Lx.
    : DesignForm("SLABONTWOTHREEEDGEFRM",
                 "SLAB SUPPORTED ON TWO OR THREE EDGE.(ANY RATIO OF Ly TO Lx)", 15000, 8880),
      Option1(*this, "Option1", {120, 120, 1935, 285}, "CONDITION-1"),
      Option2(*this, "Option2", {2160, 120, 1935, 285}, "CONDITION-2"),
      Option3(*this, "Option3", {4200, 120, 1935, 285}, "CONDITION-3"),
      Option4(*this, "Option4", {6240, 120, 2415, 285}, "CHANGE CONDITION"),
      Text1(*this, "Text1", {3600, 4800, 1095, 285}),
      Text2(*this, "Text2", {3600, 5130, 1095, 285}),
      Text3(*this, "Text3", {3600, 5460, 1095, 285}),
      Text4(*this, "Text4", {3600, 5790, 1095, 285}),
      Text5(*this, "Text5", {3600, 6120, 1095, 285}),
      Text6(*this, "Text6", {3600, 6450, 1095, 285}),
      Text7(*this, "Text7", {3600, 6780, 1095, 285}),
      Text8(*this, "Text8", {3600, 7110, 1095, 285}),
      Text9(*this, "Text9", {3600, 7440, 1095, 285}),
      Text10(*this, "Text10", {3600, 7770, 1095, 285}),
      Text11(*this, "Text11", {11400, 4800, 2415, 285}),
      Command1(*this, "Command1", {6000, 5760, 1815, 495}, "CALCULATE"),
      Command2(*this, "Command2", {8040, 5760, 1815, 495}, "REFRESH") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  results_.setBoxes({&Text11});
  const char* labels[] = {"FY IN N/MM2",
                          "FCK IN N/MM2",
                          "LOAD Wu IN KN/M2",
                          "Lx IN M",
                          "Ly IN M",
                          "AstX/1 M WIDTH IN MM2",
                          "AstY/1 M WIDTH IN MM2",
                          "AstX(-VE)/1 M  IN  MM2",
                          "AstY(-ve)/1 M   IN  MM2",
                          "EFFECTIVE DEPTH IN MM"};
  for (int i = 0; i < 10; ++i) word(120, 4800 + 330.0 * i, labels[i], kText, true);
  text(120, 8190, 4560, "USE TAB KEY TO FILL THE TEXT BOX", kNote, true);
  text(6000, 4800, 5280, "ULTIMATE Wu IN KN/M2 WHICH THE SLAB CAN CARRY =", kNote, true);
  // The mechanisms searched lift no corner: what the load is then taken to assume.
  text(6000, 6600, 8760,
       "Wu is the least load of the yield-line mechanisms searched, with the corners held down by "
       "the corner (torsion) steel of IS 456 D-1.8: without it a corner may lift and the slab "
       "carries less. The mechanisms hold at any ratio of Ly to Lx: a slab long in Ly tends to "
       "the strip spanning Lx (in condition 3 the cantilever from the fixed Ly edge).",
       kText);
  // Legend of the edge marks.
  ui::Shape& fixedMark = rect(9000, 120, 720, 150, kSupport);
  fixedMark.setFillStyle(7);
  fixedMark.setFillColor(kSupport);
  word(9840, 90, "FIXED EDGE", kText);
  ui::Shape& simpleMark = rect(9000, 420, 720, 150, kSupport);
  simpleMark.setFillStyle(5);
  simpleMark.setFillColor(kSupport);
  word(9840, 390, "SIMPLY SUPPORTED EDGE", kText);
  word(12600, 240, "Free Edge", kNote, true);
  sketch(600, 1);
  sketch(5400, 2);
  sketch(10200, 3);
  word(120, 4080, "Condition-1 :- Simply supported on three edge.", kNote);
  word(5040, 4080, "Condition-2 :- Fixed slab supported on three edges.", kNote);
  word(10080, 4080, "Condition-3 :- Fixed slab supported on two edges.", kNote);

  ui::OptionButton* options[] = {&Option4, &Option1, &Option2, &Option3};
  for (int c = 0; c <= 3; ++c) options[c]->Click = [this, c] { choose(c); };
  Command1.Click = [this] { calculate(); };
  Command2.Click = [this] { refresh(); };
}

void SLABONTWOTHREEEDGEFRM::sketch(double left, int condition) {
  const double top = 1080, w = 3600, h = 2400;
  rect(left, top, w, h, kSlab);
  // The supported edges with their marks: both Ly edges and the far Lx edge (condition 3: the
  // left Ly edge and the far Lx edge); the top edge is free.
  int style = condition == 1 ? 5 : 7;
  auto mark = [&](double l, double t, double mw, double mh) {
    ui::Shape& s = rect(l, t, mw, mh, kSupport);
    s.setFillStyle(style);
    s.setFillColor(kSupport);
  };
  mark(left - 150, top, 150, h);
  mark(left, top + h, w, 150);
  if (condition != 3) mark(left + w, top, 150, h);
  word(left + w / 2 - 240, top - 300, "Free Edge", kNote);
  word(left + w / 2 - 120, top + h + 180, "Lx", kText);
  word(left + w + 180, top + h / 2 - 120, "Ly", kText);
  word(left + 240, top + h / 2 - 360, "AstX/1 M", kPositive);
  word(left + 240, top + h / 2 - 120, "AstY/1 M", kPositive);
  if (condition != 1) {
    word(left + 240, top + h / 2 + 120, "AstX(-VE)/1 M", kNegative);
    word(left + 240, top + h / 2 + 360, "AstY(-VE)/1 M", kNegative);
  }
}

ui::TextBox& SLABONTWOTHREEEDGEFRM::box(int n) {
  ui::TextBox* b[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6,
                      &Text7, &Text8, &Text9, &Text10, &Text11};
  return *b[n - 1];
}

void SLABONTWOTHREEEDGEFRM::Form_Load() {
  loadIconQuietly();
  refresh();
}

void SLABONTWOTHREEEDGEFRM::choose(int code) {
  conditionCode = code;
  Text1.setFocus();
}

void SLABONTWOTHREEEDGEFRM::refresh() {
  conditionCode = 0;
  for (int n = 1; n <= 11; ++n) box(n).setText("");
  if (visible()) Text1.setFocus();
}

void SLABONTWOTHREEEDGEFRM::calculate() {
  members::runCalculation(results_, [this] {
    if (conditionCode == 0) members::stopWith(kSelectOption);
    double fy = sizeIn(Text1, "FY IN N/MM2"), fck = sizeIn(Text2, "FCK IN N/MM2");
    double lx = sizeIn(Text4, "Lx IN M"), ly = sizeIn(Text5, "Ly IN M");
    double d = sizeIn(Text10, "EFFECTIVE DEPTH IN MM");
    // Other grades have no limiting depth of the neutral axis to check the steel against.
    std::optional<double> factor = limitingDepthFactor(fy);
    if (!factor)
      members::stopWith(
          "FY IN N/MM2 must be 250, 415 or 500: the limiting depth of the neutral "
          "axis is known for these grades only.");
    xlim = *factor * d;
    struct Steel {
      ui::TextBox* box;
      double* moment;
      const char* name;
      const char* caption;
    };
    const Steel steels[] = {{&Text6, &moments.xPos, "ASTXP", "AstX/1 M WIDTH IN MM2"},
                            {&Text7, &moments.yPos, "ASTYP", "AstY/1 M WIDTH IN MM2"},
                            {&Text8, &moments.xNeg, "ASTXN", "AstX(-VE)/1 M  IN  MM2"},
                            {&Text9, &moments.yNeg, "ASTYN", "AstY(-ve)/1 M   IN  MM2"}};
    int count = conditionCode == 1 ? 2 : 4;
    for (int k = 0; k < count; ++k) {
      // The span steel carries every mechanism; a fixed edge may be left without top steel.
      double ast = k < 2 ? sizeIn(*steels[k].box, steels[k].caption)
                         : optionalIn(*steels[k].box, steels[k].caption);
      double x = neutralAxisDepth(fy, fck, ast);
      if (x > xlim)
        members::stopWith(std::string("THE SELECTED SECTION IS OVER-REINFORCED,INCREASE THE "
                                      "DEPTH OR REDUCE ") +
                          steels[k].name);
      *steels[k].moment = slabMomentOfResistance(fy, fck, d, ast);
    }
    mechanisms = edgeSupportedLoad(conditionCode, moments, lx, ly);
    results_.show(Text11, mechanisms.wu);
    if (mechanisms.corner && *mechanisms.corner == 0)
      ui::MsgBox("With no top steel the corner beyond the line joining the far ends of the fixed "
                 "edges turns about that line under any load: the slab carries none. Give "
                 "AstX(-VE) and AstY(-VE).",
                 ui::vbOKOnly);
  });
}

}  // namespace kvt::slabs
