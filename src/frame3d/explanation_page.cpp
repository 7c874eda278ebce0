#include "frame3d/explanation_page.h"

#include <string>

namespace kvt {

namespace {

constexpr ui::Color kColumn = ui::RGB(128, 128, 255);
constexpr ui::Color kBeam = ui::RGB(255, 128, 128);
constexpr ui::Color kSupport = ui::RGB(255, 255, 128);
constexpr ui::Color kText = ui::RGB(0, 0, 128);

// The sample frame's joints on the page: a storey 1500 twips high, one bay to the right rising
// at 30 degrees and one bay to the back rising at 60.
struct Point {
  double x, y;
};
Point joint(int along, int back, int storey) {
  return {1200 + 1800.0 * along + 900.0 * back, 7200 - 900.0 * along - 1500.0 * back * 0.6 -
                                                     1500.0 * storey};
}

}  // namespace

explianationfrm::explianationfrm()
    : ui::Form("explianationfrm"), Line1(*this, "Line1"), Text1(*this, "Text1"),
      Label1(*this, "Label1") {
  setCaption("How to fill text-box ");
  setClientSize(12000, 9000);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  int lines = 0, labels = 0;
  auto line = [&](Point a, Point b, ui::Color c) {
    ui::Line& l = Line1.add(lines++, a.x, a.y, b.x, b.y);
    l.setBorderColor(c);
    l.setBorderWidth(2);
  };
  auto label = [&](double left, double top, double width, const std::string& text) {
    ui::Label& l = Label1.add(labels++, ui::Place{left, top, width, 255}, text);
    l.setForeColor(kText);
    l.setWordWrap(true);
    return &l;
  };
  // Columns from the supports up two storeys, beams round each floor.
  for (int a = 0; a <= 1; ++a)
    for (int b = 0; b <= 1; ++b)
      for (int s = 0; s < 2; ++s) line(joint(a, b, s), joint(a, b, s + 1), kColumn);
  for (int s = 1; s <= 2; ++s) {
    line(joint(0, 0, s), joint(1, 0, s), kBeam);
    line(joint(0, 1, s), joint(1, 1, s), kBeam);
    line(joint(0, 0, s), joint(0, 1, s), kBeam);
    line(joint(1, 0, s), joint(1, 1, s), kBeam);
  }
  // Frame joints 1 to 8 floor by floor, then the four supports 9 to 12 in light yellow.
  int number = 1;
  auto box = [&](Point p, ui::Color back) {
    ui::TextBox& t = Text1.add(number - 1, ui::Place{p.x, p.y + 50, 400, 255},
                               std::to_string(number));
    t.setBackColor(back);
    t.setLocked(true);
    ++number;
  };
  for (int s = 1; s <= 2; ++s)
    for (int b = 0; b <= 1; ++b)
      for (int a = 0; a <= 1; ++a) box(joint(a, b, s), ui::vbWhite);
  for (int b = 0; b <= 1; ++b)
    for (int a = 0; a <= 1; ++a) box(joint(a, b, 0), kSupport);
  // The two sections and the axis sign.
  for (auto [a, b] : {std::pair<Point, Point>{{8400, 1200}, {9600, 1200}}, {{9600, 1200}, {9600, 2880}},
                      {{9600, 2880}, {8400, 2880}}, {{8400, 2880}, {8400, 1200}},
                      {{8400, 3960}, {9240, 3960}}, {{9240, 3960}, {9240, 5160}},
                      {{9240, 5160}, {8400, 5160}}, {{8400, 5160}, {8400, 3960}},
                      {{10200, 7200}, {11400, 7200}}, {{10200, 7200}, {10200, 6000}},
                      {{10200, 7200}, {10800, 6300}}})
    line(a, b, ui::vbBlack);
  label(8040, 720, 3615, "Section A-A i.e of colunm");
  label(9720, 1920, 735, "Depth");
  label(8640, 2940, 735, "  Width");
  label(10320, 960, 975, "Length");
  label(8040, 3600, 3615, "Section B-B i.e of Beam");
  label(9360, 4440, 735, "  Depth");
  label(8520, 5220, 735, "  Width");
  label(11460, 7080, 255, "X");
  label(10920, 6120, 255, "Y");
  label(10080, 5760, 255, "Z");
  label(240, 7800, 11520,
        "Note : - All the supports (yellow text box) are to be numbered last after frame joints ");
  label(240, 8160, 11520,
        "For Beam Depth is along Z-Z Axis   For column Depth is along X-X Axis");
  label(240, 8520, 11520, "CLICK COMMAND \"FILL TEXTBOX\" AND TEXTBOX WILL BE FILLED.");
}

void explianationfrm::Form_Load() {
  loadProgramIcon();
}

}  // namespace kvt
