#include "design/columns/equivalent_section.h"

#include <cmath>
#include <string>

#include "design/members/calc_support.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace columns {

std::optional<EquivalentRectangle> searchEquivalentRectangle(double D, double ixx, double iyy) {
  const double ixxMm = ixx * 1000 * 1000 * 1000 * 1000;
  const double iyyMm = iyy * 1000 * 1000 * 1000 * 1000;
  const double start = D + 50;
  double t = 0;
  long trials = 0;
  for (;;) {
    t = t + 0.0001;
    ++trials;
    double d = start - t;
    if (!(d > 0)) return std::nullopt;
    double b = 12 * ixxMm / (d * d * d);
    double trial = d * b * b * b / 12;
    if (trial + 0.05 * iyyMm > iyyMm && trial - 0.05 * iyyMm < iyyMm)
      return EquivalentRectangle{b, d, trials};
  }
}

}  // namespace columns

namespace {

constexpr ui::Color kSketch = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(192, 0, 0);

}  // namespace

EQUISECTIONFRM::EQUISECTIONFRM()
    : ui::Form("EQUISECTIONFRM"),
      Text1(*this, "Text1", {1080, 2520, 975, 285}),
      Text2(*this, "Text2", {13200, 840, 1095, 285}),
      Text3(*this, "Text3", {13200, 1320, 1095, 285}),
      Text4(*this, "Text4", {7680, 3480, 1335, 285}),
      Text5(*this, "Text5", {7680, 4080, 1335, 285}),
      Text6(*this, "Text6", {3000, 5520, 1815, 285}),
      Text7(*this, "Text7", {5040, 6600, 1815, 285}),
      Text8(*this, "Text8", {3000, 8160, 1815, 285}),
      Option1(*this, "Option1", {600, 2880, 1095, 255}, "Option1"),
      Option2(*this, "Option2", {3240, 2880, 1095, 255}, "Option2"),
      Option3(*this, "Option3", {5880, 2880, 1095, 255}, "Option3"),
      Option4(*this, "Option4", {8520, 2880, 1095, 255}, "Option4"),
      Option5(*this, "Option5", {10680, 2880, 1695, 255}, "Change option"),
      Command1(*this, "Command1", {9360, 9600, 1455, 375}, "REFRESH"),
      Command2(*this, "Command2", {11040, 9600, 1455, 375}, "CALCULATE"),
      texts(*this),
      sketch(*this) {
  setCaption("EQUIVALENT RECTANGULAR COLUMN SECTION");
  setClientSize(15255, 10560);
  setWindowState(ui::WindowState::Maximized);
  layout();
  Option1.Click = [this] { choose(1, Text1); };
  Option2.Click = [this] { choose(2, Text2); };
  Option3.Click = [this] { choose(2, Text2); };
  Option4.Click = [this] { choose(2, Text2); };
  Option5.Click = [this] {
    sectionKind = 0;
    Text1.setFocus();
  };
  struct Entry {
    ui::TextBox* box;
    double* value;
    ui::TextBox* next;
    int kinds;  // 1 circular only, 2 other shapes only, 3 both
    double bound;
    const char* boundMessage;
    const char* caption;
  };
  for (Entry e : std::initializer_list<Entry>{
           {&Text1, &diameter, &Text4, 1, 0, nullptr, "Diameter in MM"},
           {&Text2, &sectionWidth, &Text3, 2, 600, "maximum value of B can be 600mm", "B in MM"},
           {&Text3, &sectionDepth, &Text4, 2, 2000, "maximum value of D can be 2000mm",
            "D in MM"},
           {&Text4, &ixx, &Text5, 3, 0, nullptr, "M.Ixx in M^4"},
           {&Text5, &iyy, &Text5, 3, 0, nullptr, "M.Iyy in M^4"}})
    columns::onEnter(*e.box, [this, e] {
      if (sectionKind == 0) {
        ui::MsgBox("please select the option");
        Text1.setFocus();
        return;
      }
      if (!(e.kinds & sectionKind) || e.box->text().empty()) {
        ui::MsgBox("please give the value");
        return;
      }
      const double value = runtime::Val(e.box->text());
      // A size or moment of inertia of 0 or less has no equivalent rectangle (its root is no
      // number): the box is named and keeps the focus.
      if (!ui::valueServes(value, *e.box, e.caption)) return;
      *e.value = value;
      if (e.boundMessage && *e.value > e.bound) {
        ui::MsgBox(e.boundMessage);
        e.box->setFocus();
        return;
      }
      e.next->setFocus();
    });
  Command1.Click = [this] {
    sectionKind = 0;
    for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) t->setText("");
    Text1.setFocus();
  };
  Command2.Click = [this] { Command2_Click(); };
}

void EQUISECTIONFRM::layout() {
  auto rect = [&](double l, double t, double w, double h) { sketch.box(l, t, w, h, kSketch, 2); };
  // The sections: circle, T, I and channel, each with B across and D along its depth.
  ui::Shape& circle = sketch.box(360, 600, 1680, 1680, kSketch, 2);
  circle.setShape(3);
  texts.add(360, 2280, "Diameter in MM");
  rect(2880, 600, 1800, 360);
  rect(3600, 960, 360, 1320);
  rect(5520, 600, 1800, 360);
  rect(6240, 960, 360, 960);
  rect(5520, 1920, 1800, 360);
  rect(8160, 600, 1800, 360);
  rect(8160, 960, 360, 960);
  rect(8160, 1920, 1800, 360);
  for (double x : {2880.0, 5520.0, 8160.0}) {
    texts.add(x + 800, 360, "B");
    texts.add(x + 1860, 1320, "D");
  }
  sketch.line(120, 1440, 10560, 1440, kNote);
  texts.add(10620, 1320, " X-X", kNote);
  texts.add(12000, 870, "B in MM");
  texts.add(12000, 1350, "D in MM");
  texts.add(120, 3510, "M.Ixx in M^4 (Find M.Ixx for the section using \"C.G / M.I\" program)");
  texts.add(120, 4110, "M.Iyy in M^4 (Find M.Iyy for the section using \"C.G / M.I\" program)");
  texts.wrap(9240, 3360, 5880,
             "Find M.Ixx and M.Iyy of the sections above with \"CALCULATE C.G / M.I\" of the "
             "program list (design menu).",
             kNote);
  texts.wrap(9240, 4200, 5880,
             "The equivalent rectangle may stand for these sections in a plane-frame analysis, "
             "as both its moments of inertia are very near those given; its area may be 10 % to "
             "20 % more or less than the section's, so the axial forces of such an analysis may "
             "differ.",
             kNote);
  // The equivalent section.
  rect(3000, 6000, 1800, 1800);
  sketch.line(2760, 6900, 5040, 6900, kNote);
  texts.add(2280, 6780, " X-X", kNote);
  texts.add(3000, 5280, "B in MM =");
  texts.add(5040, 6360, "D in MM =");
  texts.add(3000, 7920, "AREA OF EQUIVALENT SECTION IN MM^2 =");
  // The cross, and the L and Z sections.
  rect(9360, 6000, 1440, 360);
  rect(9900, 5460, 360, 1440);
  texts.add(9960, 5220, "B");
  texts.add(10860, 6060, "D");
  texts.wrap(9000, 7080, 2400, "FOR CROSS SECTION YOU CAN USE OPTION 2", kNote);
  rect(12120, 5460, 360, 1440);
  rect(12120, 6540, 1080, 360);
  rect(13680, 5460, 720, 300);
  rect(14040, 5760, 300, 900);
  rect(14040, 6600, 720, 300);
  sketch.line(11880, 6960, 13200, 5640, kNote);
  texts.add(11880, 7080, "X-X Axis", kNote);
  sketch.line(13440, 5280, 14880, 7080, kNote);
  texts.add(13920, 7140, "Y-Y Axis", kNote);
  texts.wrap(11640, 7560, 3480,
             "For an L or Z section find its major and minor axes and their angle first.", kNote);
  texts.add(120, 9660, "ALWAYS USE ENTER KEY TO SAVE THE DATA IN THE TEXT-BOX.", kNote);
  for (ui::TextBox* t : {&Text6, &Text7, &Text8}) t->setLocked(true);
}

void EQUISECTIONFRM::Form_Load() {
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8})
    t->setText("");
  sectionKind = 0;
  loadProgramIcon();
}

void EQUISECTIONFRM::choose(int kind, ui::TextBox& focus) {
  sectionKind = kind;
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8})
    t->setText("");
  focus.setFocus();
}

void EQUISECTIONFRM::Command2_Click() {
  if (sectionKind == 0) return;
  // A search that finds no rectangle leaves none of the section before beside its message.
  members::Results results({&Text6, &Text7, &Text8});
  members::runCalculation(results, [&] {
    if (sectionKind == 1) {
      double side = std::sqrt(std::sqrt(ixx * 12 * 1000000000000.0));
      resultWidth = resultDepth = side;
      resultArea = side * side;
    } else {
      auto r = columns::searchEquivalentRectangle(sectionDepth, ixx, iyy);
      if (!r) members::stopWith("all loops completed");
      resultWidth = r->width;
      resultDepth = r->depth;
      resultArea = r->width * r->depth;
    }
    results.show(Text6, runtime::CStr(resultWidth));
    results.show(Text7, runtime::CStr(resultDepth));
    results.show(Text8, runtime::CStr(resultArea));
  });
}

}  // namespace kvt
