#include "analysis/forms/load_preview.h"

#include <cmath>

#include "app/shared_state.h"

namespace kvt {

namespace {

constexpr ui::Color kMemberGreen = ui::RGB(0, 192, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kOrange = ui::RGB(255, 128, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kMagenta = ui::RGB(255, 0, 255);
constexpr ui::Color kCyan = ui::RGB(0, 255, 255);
constexpr ui::Color kNavy = ui::RGB(0, 0, 192);
constexpr ui::Color kBoxColor = ui::RGB(255, 128, 128);

constexpr double kBarb = 120;           // each barb: this far back along the shaft and aside
constexpr double kAxialTolerance = 0.2;  // metres within which an axial load acts at TP
constexpr double kAxesX = 3480, kAxesY = 3480;

// An arrow from `tail` to the tip: the shaft and two barbs.
void arrow(ui::Surface& s, double tailX, double tailY, double tipX, double tipY, ui::Color c) {
  s.Line(tailX, tailY, tipX, tipY, c);
  double len = std::hypot(tipX - tailX, tipY - tailY);
  double ux = (tipX - tailX) / len, uy = (tipY - tailY) / len;
  double bx = tipX - kBarb * ux, by = tipY - kBarb * uy;
  s.Line(bx - kBarb * uy, by + kBarb * ux, tipX, tipY, c);
  s.Line(bx + kBarb * uy, by - kBarb * ux, tipX, tipY, c);
}

// A downward load arrow standing on the member.
void downArrow(ui::Surface& s, double x, double top, ui::Color c) {
  arrow(s, x, top, x, cfrm::kMemberY, c);
}

// The height of a straight outline from (x1, y1) to (x2, y2) above x.
double outlineY(double x, double x1, double y1, double x2, double y2) {
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// A moment: a circle in the square of side 495 at (left, top), and the head of a clockwise
// arrow at its bottom, pointing left.
void moment(ui::Surface& s, double left, double top, double tipX, double tipY) {
  constexpr double side = 495;
  s.Circle(left + side / 2, top + side / 2, side / 2, kGreen);
  s.Line(tipX + kBarb, tipY - kBarb, tipX, tipY, kGreen);
  s.Line(tipX + kBarb, tipY + kBarb, tipX, tipY, kGreen);
}

}  // namespace

cfrm::cfrm()
    : ui::Form("cfrm"),
      LabelIP(*this, "LabelIP", {840, 2280, 375, 255}, "I.P"),
      LabelTP(*this, "LabelTP", {3360, 2280, 375, 255}, "T.P"),
      Label1(*this, "Label1") {
  setCaption("Number of loads acting on member");
  setClientSize(5025, 4500);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setBorderStyle(ui::BorderStyle::FixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setAutoRedraw(true);

  for (ui::Label* l : {&LabelIP, &LabelTP}) {
    l->setForeColor(kRed);
    l->setBackStyle(0);
  }
  int n = 0;
  auto label = [&](double left, double top, double width, double height, const char* text,
                   ui::Color c) {
    ui::Label& l = Label1.add(n++, ui::Place{left, top, width, height}, text);
    l.setForeColor(c);
    l.setBackStyle(0);
    l.setWordWrap(true);
  };
  label(840, 0, 855, 255, "U.D.L", kBlue);
  label(840, 240, 855, 255, "Triangular", kBlue);
  label(2400, 0, 855, 255, "V.D.L", kBlue);
  label(2400, 240, 1095, 255, "Axial /lateral", kBlue);
  label(4200, 0, 735, 255, "Moments", kBlue);
  label(4200, 240, 795, 255, "Point load", kBlue);
  label(120, 2640, 2055, 1080,
        "Above fig is not to scale and shows +ve load (downward) perpendicular on selected "
        "member,for -ve load direction is assumed to be reversed",
        kNavy);
  // The note has six lines to fit above the orientation text.
  Label1(6).setFontSize(6.75);
  label(120, 3720, 1680, 255, "Orientation of member", kNavy);
  Label1(7).setWordWrap(false);
  label(3000, 2760, 375, 255, "+ y", kRed);
  label(2400, 3600, 375, 255, "- x", kRed);
}

void cfrm::Form_Load() {
  loadProgramIcon();
  // Drawn afresh at every showing from the values stored at that moment.
  Cls();
  const FrameModel2D& m = frameModel2D();
  const int slot = m.currentMember;
  double length = std::sqrt(m.memberDx(slot) * m.memberDx(slot) +
                            m.memberDy(slot) * m.memberDy(slot));
  drawFixedParts();
  drawLoads(length);
  drawOrientation();
}

void cfrm::drawFixedParts() {
  setDrawWidth(3);
  Line(kIpX, kMemberY, kTpX, kMemberY, kMemberGreen);
  setDrawWidth(1);
  // Legend: one short line per load kind, beside its caption.
  Line(240, 120, 720, 120, kRed);
  Line(240, 360, 720, 360, kYellow);
  Line(1800, 120, 2280, 120, kBlue);
  Line(1800, 360, 2280, 360, kOrange);
  Line(3480, 120, 3960, 120, kGreen);
  Line(3480, 360, 3960, 360, kMagenta);
  // The orientation box with its axes, and the arrow that points at it.
  Box(2280, 2640, 2280 + 2535, 2640 + 1695, kBoxColor);
  Line(kAxesX, 2760, kAxesX, 4200, kNavy);
  Line(2520, kAxesY, 4560, kAxesY, kNavy);
  arrow(*this, 1800, 3840, 2160, 3840, kRed);
}

void cfrm::drawLoads(double length) {
  const FrameModel2D& m = frameModel2D();
  const int slot = m.currentMember;
  auto present = [&](const FrameModel2D::Slots& load) { return load(slot) != 0; };

  if (present(m.memberUdl)) {
    Line(kIpX, 1800, kTpX, 1800, kRed);
    for (double x = kIpX; x <= kTpX; x += 480) downArrow(*this, x, 1800, kRed);
  }
  if (present(m.memberTriLoad)) {
    // The apex is drawn at mid-span wherever it lies.
    constexpr double apexX = 2280, apexY = 1440;
    Line(kIpX, kMemberY, apexX, apexY, kYellow);
    Line(apexX, apexY, kTpX, kMemberY, kYellow);
    for (double x : {1560.0, 2040.0})
      downArrow(*this, x, outlineY(x, kIpX, kMemberY, apexX, apexY), kYellow);
    for (double x : {2520.0, 3000.0})
      downArrow(*this, x, outlineY(x, apexX, apexY, kTpX, kMemberY), kYellow);
  }
  // A point load stands at its distance along the member. A member of no length gives it no
  // place, so its arrow is left out rather than drawn anywhere.
  auto pointLoad = [&](const FrameModel2D::Slots& load, const FrameModel2D::Slots& dist) {
    if (!present(load) || length == 0) return;
    double x = kIpX + (kTpX - kIpX) * dist(slot) / length;
    downArrow(*this, x, 720, kMagenta);
  };
  pointLoad(m.memberP1, m.memberP1Dist);
  pointLoad(m.memberP2, m.memberP2Dist);

  // Axial loads: at IP, under the member, or at TP within 0.2 m of the member's length.
  auto atIp = [&](double d) { return d == 0; };
  auto under = [&](double d) { return d != 0 && d < length - kAxialTolerance; };
  auto atTp = [&](double d) {
    return length - kAxialTolerance < d && d < length + kAxialTolerance;
  };
  if (present(m.memberP3)) {  // points toward IP
    double x = m.memberP3Dist(slot);
    if (atTp(x)) arrow(*this, 4320, kMemberY, kTpX, kMemberY, kOrange);
    if (under(x)) arrow(*this, 2880, 2280, 2400, 2280, kOrange);
    if (atIp(x)) arrow(*this, kIpX, kMemberY, 240, kMemberY, kOrange);
  }
  if (present(m.memberP4)) {  // points toward TP
    double y = m.memberP4Dist(slot);
    if (atIp(y)) arrow(*this, 240, kMemberY, kIpX, kMemberY, kOrange);
    if (under(y)) arrow(*this, 1800, 2280, 2280, 2280, kOrange);
    if (atTp(y)) arrow(*this, kTpX, kMemberY, 4320, kMemberY, kOrange);
  }

  pointLoad(m.memberP5, m.memberP5Dist);
  pointLoad(m.memberP6, m.memberP6Dist);
  pointLoad(m.memberP7, m.memberP7Dist);

  constexpr double high = 1200;
  if (present(m.memberVdlIp)) {
    Line(kIpX, high, kTpX, kMemberY, kCyan);
    Line(kIpX, high, kIpX, kMemberY, kCyan);
    for (double x : {840.0, 1560.0, 2640.0})
      downArrow(*this, x, outlineY(x, kIpX, high, kTpX, kMemberY), kCyan);
  }
  if (present(m.memberVdlTp)) {
    Line(kIpX, kMemberY, kTpX, high, kBlue);
    Line(kTpX, high, kTpX, kMemberY, kBlue);
    for (double x : {3720.0, 3000.0, 2280.0, 1560.0})
      downArrow(*this, x, outlineY(x, kIpX, kMemberY, kTpX, high), kBlue);
  }
  if (present(m.memberMomentIp)) moment(*this, 240, 1920, 480, 2400);
  if (present(m.memberMomentTp)) moment(*this, 3840, 1920, 4080, 2400);
}

void cfrm::drawOrientation() {
  const FrameModel2D& m = frameModel2D();
  const int slot = m.currentMember;
  double dx = m.memberDx(slot), dy = m.memberDy(slot);
  setDrawWidth(3);
  if (dx == 0) Line(kAxesX, kAxesY, 3480, 2880, kMemberGreen);
  if (dx > 0 && dy > 0) Line(kAxesX, kAxesY, 3960, 3000, kMemberGreen);
  if (dy == 0) Line(kAxesX, kAxesY, 4200, 3480, kMemberGreen);
  if (dx > 0 && dy < 0) Line(kAxesX, kAxesY, 3960, 3960, kMemberGreen);
  setDrawWidth(1);
}

}  // namespace kvt
