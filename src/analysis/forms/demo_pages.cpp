#include "analysis/forms/demo_pages.h"

#include <string>
#include <vector>

namespace kvt {

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kDarkBlue = ui::RGB(0, 0, 128);
constexpr ui::Color kMemberColor = ui::RGB(255, 0, 0);
constexpr ui::Color kGround = ui::RGB(0, 0, 0);
constexpr double kBoxWidth = 375, kBoxHeight = 285;
constexpr double kExitWidth = 1335, kExitHeight = 495;

}  // namespace

// ---- common parts -------------------------------------------------------------------------

DemoPage::DemoPage(const char* name, const char* caption, double width, double height)
    : ui::Form(name),
      Label1(*this, "Label1"),
      Line1(*this, "Line1"),
      Shape1(*this, "Shape1"),
      Command1(*this, "Command1",
               {(width - kExitWidth) / 2, height - kExitHeight - 120, kExitWidth, kExitHeight},
               "EXIT") {
  setCaption(caption);
  setClientSize(width, height);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setBorderStyle(ui::BorderStyle::FixedSingle);
  setMaxButton(false);
  setBackColor(ui::vbHighlightText);
  Command1.setFontBold(true);
  Command1.Click = [this] { Unload(); };
}

void DemoPage::Form_Load() {
  loadProgramIcon();
}

ui::Label& DemoPage::text(double left, double top, double width, double height,
                          const std::string& s, ui::Color color, bool bold) {
  ui::Label& l = Label1.add(labels_++, ui::Place{left, top, width, height}, s);
  l.setWordWrap(true);
  l.setBackStyle(0);
  l.setForeColor(color);
  l.setFontBold(bold);
  return l;
}

void DemoPage::line(double x1, double y1, double x2, double y2, ui::Color color, int width) {
  ui::Line& l = Line1.add(lines_++, x1, y1, x2, y2);
  l.setBorderColor(color);
  l.setBorderWidth(width);
}

ui::Shape& DemoPage::shape(double left, double top, double width, double height, int kind,
                           ui::Color color) {
  ui::Shape& s = Shape1.add(shapes_++, ui::Place{left, top, width, height}, kind);
  s.setBorderColor(color);
  return s;
}

void DemoPage::fixedBase(double x, double y) {
  line(x - 240, y, x + 240, y, kGround, 2);
  for (double hx = x - 240; hx < x + 240; hx += 120) line(hx, y + 120, hx + 120, y, kGround);
}

void DemoPage::simpleSupport(double x, double y) {
  line(x, y, x - 150, y + 240, kGround);
  line(x, y, x + 150, y + 240, kGround);
  line(x - 240, y + 240, x + 240, y + 240, kGround, 2);
}

NumberedPage::NumberedPage(const char* name, const char* caption, double width, double height)
    : DemoPage(name, caption, width, height), Text1(*this, "Text1") {}

void NumberedPage::Form_Load() {
  DemoPage::Form_Load();
  // The boxes are a picture of the editor's joint boxes: they show, they do not take input.
  for (auto& [index, box] : Text1) box->setEnabled(false);
}

void NumberedPage::jointBox(double x, double y, int number) {
  ui::TextBox& t =
      Text1.add(boxes_++, ui::Place{x, y + 50, kBoxWidth, kBoxHeight}, std::to_string(number));
  t.setAlignment(2);
  t.setFontBold(true);
  t.setForeColor(kBlue);
}

// ---- how the joints of a plane frame are numbered -----------------------------------------

Demofrm::Demofrm()
    : NumberedPage("Demofrm", "Demo page showing how are the text box to be numbered", 11760,
                   8280) {
  text(240, 120, 11280, 315,
       "Note : -  Remeber you always have to number frame joints first and support joints at  "
       "last as explained in example below .",
       kRed, true);
  text(240, 480, 11280, 315,
       "Supports to be numbered at last after frame joints   (Note:- for Folded plates number "
       "of support = 0)",
       kBlue, true);

  // Example 1: four bays of columns, four floors, fixed at the base. Frame joints floor by
  // floor from the lowest, then the four supports.
  text(720, 960, 3255, 315, "Example No : - 1", kDarkBlue, true);
  const double cols[] = {720, 1920, 3120, 4320};
  const double floors[] = {4680, 3720, 2760, 1800};  // lowest first
  constexpr double base1 = 5640;
  for (double x : cols) {
    line(x, base1, x, floors[3], kMemberColor, 2);
    fixedBase(x, base1);
  }
  for (double y : floors) line(cols[0], y, cols[3], y, kMemberColor, 2);
  int n = 1;
  for (double y : floors)
    for (double x : cols) jointBox(x, y, n++);
  for (double x : cols) jointBox(x, base1, n++);
  text(240, 6120, 5295, 495,
       "In example no :- 1 There are 16 No. of Frame Joints and 4 No. of Supports", kDarkBlue,
       true);

  // Example 2: four frame joints along a beam, four columns and the beam's end on a wall.
  text(6480, 960, 3255, 315, "Example No : - 2", kDarkBlue, true);
  const double tops[] = {6480, 7680, 8880, 10080};
  constexpr double beamY = 2760, base2 = 4680, wallX = 11280;
  line(tops[0], beamY, wallX, beamY, kMemberColor, 2);
  for (double x : tops) {
    line(x, beamY, x, base2, kMemberColor, 2);
    fixedBase(x, base2);
  }
  line(wallX, beamY - 480, wallX, beamY + 480, kGround, 2);
  for (double y = beamY - 480; y < beamY + 480; y += 120) line(wallX, y, wallX + 120, y + 120, kGround);
  n = 1;
  for (double x : tops) jointBox(x, beamY, n++);
  for (double x : tops) jointBox(x, base2, n++);
  jointBox(wallX - kBoxWidth, beamY, n++);
  text(6240, 5160, 5295, 495,
       "In example no :- 2 There are 4 No. of Frame Joints and 5 No. of Supports", kDarkBlue,
       true);

  text(240, 6960, 11280, 315,
       "FOR FOLDED PLATES ALL JOINTS ARE MEMBER JOINTS AND SUPPORT JOINTS ARE =0", kRed, true);
}

// ---- how the supports of a continuous beam are numbered -----------------------------------

Demo1frm::Demo1frm()
    : NumberedPage("Demo1frm", "Demo page showing how to fill textbox for continuous Beam/Slab",
                   11760, 8640) {
  text(240, 120, 11280, 315,
       "Note : - In case of continuous Beam / Slab , It can have only Simple-support Or "
       "Fix-support .",
       kRed, true);

  // One beam of three spans: its supports left to right, each simple or fixed, with the
  // number the user gives it.
  const double xs[] = {1200, 4000, 6800, 9600};
  auto beam = [&](double y, const std::vector<bool>& fixed, const std::vector<int>& numbers,
                  const char* caption, double captionTop) {
    line(xs[0], y, xs[3], y, kMemberColor, 3);
    for (int i = 0; i < 4; ++i) {
      double x = xs[i];
      if (fixed[i]) {
        // A fixed end: a wall across the beam's end.
        line(x, y - 360, x, y + 360, kGround, 2);
        double side = i == 0 ? -120 : 120;
        for (double wy = y - 360; wy < y + 360; wy += 120) line(x, wy, x + side, wy + 120, kGround);
      } else {
        simpleSupport(x, y);
      }
      jointBox(x - kBoxWidth / 2, y + 360, numbers[i]);
    }
    text(240, captionTop, 11280, 315, caption, kDarkBlue, true);
  };
  beam(960, {false, false, false, false}, {1, 2, 3, 4},
       "In above case all the supports are Simplly-supported so the number of joints will be 4",
       1800);
  beam(2640, {true, false, false, false}, {4, 1, 2, 3},
       "In above case 3 No. of supports are Simplly-supported so the number of joints will be 3",
       3480);
  beam(4320, {true, false, false, true}, {3, 1, 2, 4},
       "In above case 2 No. of supports are Simplly-supported so the number of joints will be 2",
       5160);
  text(240, 5640, 11280, 315,
       "Simplly-supported supports are to be numbered first and Fix-supports at last", kBlue,
       true);

  // A beam with a node: a member framing into the span makes it a frame.
  text(240, 6120, 3255, 315, "Important Note:-", kRed, true);
  constexpr double y = 6960, node = 2880;
  line(1200, y, 5280, y, kMemberColor, 3);
  simpleSupport(1200, y);
  simpleSupport(5280, y);
  line(node, y, node + 840, y + 720, kMemberColor, 2);
  fixedBase(node + 840, y + 720);
  shape(node - 60, y - 60, 120, 120, 3, kBlue).setFillStyle(0);
  text(node - 240, 6360, 735, 255, "Node", kBlue, true);
  line(node, 6600, node, y - 90, kBlue);
  text(6000, 6600, 5535, 495,
       "In above continuous beam if a member has a node then such beam has to be analysed by "
       "2D-frame analysis.",
       kDarkBlue, true);
}

// ---- the prepared input and its section values -------------------------------------------

linkfrm::linkfrm() : DemoPage("linkfrm", "NOTE: - IMPORTANT EXPLAINATION", 11760, 8520) {
  text(240, 120, 11280, 495,
       "PROGRAM \"RUN INPUT\" WILL ALWAYS CONCIDER SECOND MOMENT OF INERTIA @ X-X AXIS (M.I. @ "
       "X) FOR ANALYSIS AS SHOWN BELOW",
       kRed, true);

  // The frame: a column from support 2 up to joint 1 and a beam from joint 1 to support 3,
  // each with its section and the section's X-X axis.
  line(960, 4320, 960, 1680, kMemberColor, 2);
  line(960, 1680, 3840, 1680, kMemberColor, 2);
  fixedBase(960, 4320);
  line(3840, 1200, 3840, 2160, kGround, 2);
  for (double wy = 1200; wy < 2160; wy += 120) line(3840, wy, 3960, wy + 120, kGround);
  text(600, 1320, 255, 255, "1", kBlue, true);
  text(600, 4080, 255, 255, "2", kBlue, true);
  text(3600, 1320, 255, 255, "3", kBlue, true);
  text(480, 3000, 495, 255, "M1", kDarkBlue, true);
  text(2280, 1320, 495, 255, "M2", kDarkBlue, true);
  // Column section 300 x 300 and beam section 300 x 450, drawn beside their members.
  auto section = [&](double left, double top, double width, double depth) {
    shape(left, top, width, depth, 0, kDarkBlue);
    line(left - 240, top + depth / 2, left + width + 240, top + depth / 2, kBlue);
    text(left - 480, top + depth / 2 - 120, 255, 255, "X", kBlue, true);
    text(left + width + 300, top + depth / 2 - 120, 255, 255, "X", kBlue, true);
  };
  section(1680, 2880, 450, 450);
  text(1320, 3480, 1575, 255, "M1: 300 x 300", kDarkBlue);
  section(2280, 2280, 450, 675);
  text(2040, 4080, 1575, 255, "M2: 300 x 450", kDarkBlue);
  text(240, 4800, 4095, 735,
       "The M.I. @ X is taken for every member; for bending about the other axis write the "
       "M.I. @ Y by hand in place of it.",
       kDarkBlue);

  // The input of the frame, line by line: the value in the right column of a marked line is
  // a second moment of area (m4) or a width (mm), each framed in blue.
  struct InputLine {
    const char* head;
    const char* last;
    bool marked;
  };
  const std::vector<InputLine> input = {
      {"1,4,4,4,1,2,3,0,3,.09,", ".000675", true},
      {"2,1,2,3,4,4,4,4,0,.135,", ".00227813", true},
      {"0,0,0,0,0,0,0,0,0,0,", "0", false},
      {"1,4,4,4,1,2,3,0,3,.09,", ".000675", true},
      {"0,0,0,", "0", false},
      {"0,0,0,", "0", false},
      {"0,0,0,", "0", false},
      {"0,0,0,", "0", false},
      {"0,0,0,", "0", false},
      {"0,", "300", true},
      {"2,1,2,3,4,4,4,4,0,.135,", ".00227813", true},
      {"20,0,0,", "0", false},
      {"0,0,0,", "0", false},
      {"0,0,0,", "0", false},
      {"0,0,0,", "0", false},
      {"0,0,0,", "0", false},
      {"0,", "300", true},
      {"0,0,0,0,0,0,0,0,0,0,", "0", false},
  };
  constexpr double headX = 4560, lastX = 6960, top = 840, step = 330;
  for (std::size_t i = 0; i < input.size(); ++i) {
    double y = top + double(i) * step;
    text(headX, y, lastX - headX, 255, input[i].head, ui::vbButtonText);
    text(lastX + 60, y, 1095, 255, input[i].last, ui::vbButtonText, input[i].marked);
    if (input[i].marked) shape(lastX, y - 45, 1215, 330, 0, kBlue).setBorderWidth(2);
  }
  text(8400, 840, 3135, 975,
       "Second moment of area @ X-X axis (M.I. @ X) in m4: it may be replaced by hand with the "
       "value @ Y-Y axis.",
       kBlue, true);
  text(8400, 4080, 3135, 735,
       "Width of the member in mm: it may be changed to match.", kBlue, true);
  text(8400, 2280, 3135, 1455,
       "Lines: each member (member no., six degree of freedom numbers, projections x and y, "
       "area, M.I.), a line of zeros, then each member again with its load lines.",
       kDarkBlue);
}

}  // namespace kvt
