// The diagram pane of the frame window: one member's bending-moment and shear-force diagrams in
// either plane with their zoom, and its elastic curves, straight, upright for a column and
// oblique at 30 or 60 degrees. Each click reads the member's records afresh.
#include <algorithm>
#include <cmath>
#include <string>

#include "frame3d/frame_window.h"
#include "frame3d/member_results.h"
#include "runtime/error.h"
#include "ui/dialogs.h"

namespace kvt {

using frame3d::ElasticCurve;
using frame3d::MemberRecord;
using frame3d::MemberStatics;

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr double kBase = 2300, kCentre = 3428, kPaneHeight = 4095;
constexpr double kCos30 = 0.866025403, kTan30 = 0.577350269;
// The largest deflection of a fresh curve is drawn this far (twips) from its axis.
constexpr double kPlainDeflection = 1200;

// Twips per metre along a member: 960 up to 8 m, 480 beyond.
int lengthFactor(double L) {
  return L <= 8 ? 8 : 4;
}

// A member's records of one plane, or a message saying why there are none.
std::optional<MemberRecord> memberRecord(const frame3d::ResultPlane& plane, long member) {
  MemberRecord r = frame3d::ReadMemberRecord(plane, member);
  if (!r.missingFrom.empty()) {
    ui::MsgBox(frame3d::MissingMembersMessage({static_cast<int>(member)}, r.missingFrom));
    return std::nullopt;
  }
  return r;
}

}  // namespace

void HIFRM::preparePane() {
  Picture1.setVisible(true);
  Picture1.Cls();
  Picture1.setHeight(kPaneHeight);
  Label15.setVisible(false);
  Label17.setVisible(false);
  Label15.setCaption("J");
  Label17.setCaption("J");
}

// ---- member diagrams ---------------------------------------------------------------------------

void HIFRM::memberDiagram(bool secondPlane, bool moment, int zoomButton) {
  preparePane();
  ui::CommandButton* pairs[4][2] = {{&Command18, &Command19},
                                    {&Command20, &Command21},
                                    {&Command22, &Command23},
                                    {&Command24, &Command25}};
  const int own = (secondPlane ? 2 : 0) + (moment ? 0 : 1);
  for (ui::CommandButton* b : {&Command14, &Command15, &Command16, &Command17})
    b->setVisible(false);
  for (int p = 0; p < 4; ++p)
    if (p != own || zoomButton == 0)
      for (ui::CommandButton* b : pairs[p]) b->setVisible(p == own);
  double divisor = 7.5;
  if (zoomButton == 0) {
    Label3.setVisible(true);
    Label4.setVisible(true);
    for (ui::CommandButton* b : {&Command28, &Command29, &Command30, &Command31})
      b->setEnabled(false);
  } else {
    // Each button counts its own clicks: the ordinates grow (or shrink) in equal steps.
    double& z = view.diagramZoomCounts[zoomButton - 18];
    z += 1;
    divisor = zoomButton % 2 == 0 ? 7.5 / z : 7.5 * z;
  }

  const std::optional<long> m = pickedMember();
  if (!m) return;
  const std::optional<MemberRecord> r =
      memberRecord(secondPlane ? frame3d::kPlane22 : frame3d::kPlane11, *m);
  if (!r) return;
  FrameWindowState& v = view;
  const double L = v.viewLength(*m);
  const int f = lengthFactor(L);
  const double xL = kCentre - 0.5 * f * 120 * L, xR = xL + f * 120 * L;
  const MemberStatics statics(r->forces.M1, r->forces.M2, r->loads, L);
  v.diagramPointX(0) = xL;
  v.diagramPointY(0) = kBase;
  double x = 0, dx = 0;
  int n = 0;
  for (;;) {
    x = x + dx;
    dx = L / 300;
    ++n;
    // The last station is the member's end (a hair either side from the repeated additions);
    // a station one step past it would show a moment the member never carries.
    if (x > L + dx / 2) break;
    const MemberStatics::Values at = statics.at(x);
    Picture1.Line(xL, kBase, xR, kBase, kRed);
    v.diagramPointX(n) = xL + f * 120 * x;
    v.diagramPointY(n) = kBase + (moment ? at.M : at.V) * 120 / divisor;
    if (static_cast<float>(v.diagramPointY(n)) > Picture1.height())
      Picture1.setHeight(v.diagramPointY(n) + 200);
    Picture1.Line(v.diagramPointX(n - 1), v.diagramPointY(n - 1), v.diagramPointX(n),
                  v.diagramPointY(n), kBlue);
  }
  Picture1.Line(v.diagramPointX(n - 1), v.diagramPointY(n - 1), xR, kBase, kBlue);
  paneLabel(Label15, xL - 600, kBase, "J" + runtime::CStr(v.viewJointIp(*m)));
  paneLabel(Label17, xR + 300, kBase, "J" + runtime::CStr(v.viewJointTp(*m)));
}

// A joint's number beside a member's end in the pane, kept whole inside it: a member drawn
// across the whole pane would put its first number past the pane's left edge.
void HIFRM::paneLabel(ui::Label& l, double left, double top, const std::string& caption) {
  l.setVisible(true);
  l.move(std::clamp(left, 0.0, std::max(0.0, Picture1.width() - 500)), top, 500, 255);
  l.setCaption(caption);
}

// ---- elastic curves ----------------------------------------------------------------------------

void HIFRM::elasticCurve(bool secondPlane, int zoom) {
  preparePane();
  // The one display scale of both curves; a zoom click changes it before anything else.
  if (zoom > 0) view.curveScale = view.curveScale / 5;
  if (zoom < 0) view.curveScale = view.curveScale * 5;
  for (ui::CommandButton* b : {&Command18, &Command19, &Command20, &Command21, &Command22,
                               &Command23, &Command24, &Command25})
    b->setVisible(false);
  if (zoom == 0) {
    Command14.setVisible(!secondPlane);
    Command15.setVisible(!secondPlane);
    Command16.setVisible(secondPlane);
    Command17.setVisible(secondPlane);
    Command28.setEnabled(!secondPlane);
    for (ui::CommandButton* b : {&Command29, &Command30, &Command31}) b->setEnabled(secondPlane);
  }
  const std::optional<long> m = pickedMember();
  // The first curve of a member starts at the scale that draws its largest deflection plainly.
  const bool fit = m && zoom == 0 && view.curveScaledFor != *m;
  if (!m || !drawElastic(secondPlane, *m, 0, fit) || zoom != 0) return;
  if (fit) view.curveScaledFor = *m;
  // The turned views that suit the member's direction on the drawing.
  const double x1 = view.viewCoords(*m, 0), y1 = view.viewCoords(*m, 1),
               x2 = view.viewCoords(*m, 2), y2 = view.viewCoords(*m, 3);
  if (!secondPlane) {
    Command28.setEnabled(x1 == x2 && y1 > y2);
    return;
  }
  Command29.setEnabled(x1 == x2 && y1 > y2);
  Command30.setEnabled(x1 < x2 && y1 > y2);
  Command31.setEnabled(x1 > x2 && y1 > y2);
}

void HIFRM::columnCurve(bool secondPlane) {
  preparePane();
  for (ui::CommandButton* b :
       {&Command14, &Command15, &Command16, &Command17, &Command18, &Command19, &Command20,
        &Command21, &Command22, &Command23, &Command24, &Command25})
    b->setVisible(false);
  (secondPlane ? Command16 : Command14).setVisible(true);
  (secondPlane ? Command17 : Command15).setVisible(true);
  if (secondPlane)
    for (ui::CommandButton* b : {&Command28, &Command30, &Command31}) b->setEnabled(false);
  const std::optional<long> m = pickedMember();
  if (m) drawElastic(secondPlane, *m, 1);
}

void HIFRM::obliqueCurve(bool thirtyDegrees) {
  preparePane();
  for (ui::CommandButton* b : {&Command14, &Command15, &Command18, &Command19, &Command20,
                               &Command21, &Command22, &Command23, &Command24, &Command25})
    b->setVisible(false);
  Command16.setVisible(true);
  Command17.setVisible(true);
  for (ui::CommandButton* b : {&Command28, &Command29, thirtyDegrees ? &Command31 : &Command30})
    b->setEnabled(false);
  const std::optional<long> m = pickedMember();
  if (m) drawElastic(true, *m, thirtyDegrees ? 2 : 3);
}

// Layouts: 0 straight, 1 upright (a column), 2 oblique at 30 degrees, 3 oblique at 60 degrees.
bool HIFRM::drawElastic(bool secondPlane, int member, int layout, bool fitScale) {
  const frame3d::ResultPlane& plane = secondPlane ? frame3d::kPlane22 : frame3d::kPlane11;
  const std::optional<MemberRecord> r = memberRecord(plane, member);
  if (!r) return false;
  // Without the member's section and modulus the curve has no scale: say what is missing
  // rather than draw a bare axis.
  const std::string needs = "The elastic curve of member " + std::to_string(member) + " needs ";
  if (!r->forcesFileFound || !r->loadsFileFound) {
    ui::MsgBox(needs + (r->forcesFileFound ? plane.loadFile : plane.endForceFile) +
               ", which is missing: run the 3D analysis first.");
    return false;
  }
  if (r->loads.width == 0) {
    ui::MsgBox(needs + "its section width, which " + plane.loadFile + " gives as 0.");
    return false;
  }
  if (r->forces.E == 0) {
    ui::MsgBox(needs + "the modulus of elasticity, which " + plane.endForceFile + " gives as 0.");
    return false;
  }
  FrameWindowState& v = view;
  const double L = v.viewLength(member);
  const ElasticCurve curve(r->forces, r->loads, L);
  if (fitScale) {
    double largest = 0;
    curve.walk([&](const ElasticCurve::Station& st) { largest = std::max(largest, std::abs(st.v)); });
    if (largest > 0 && std::isfinite(largest)) v.curveScale = largest / kPlainDeflection;
  }
  const int k = lengthFactor(L);
  const double s = 120.0 * k, W = s * L;
  const double xL = kCentre - 0.5 * k * 120 * L;
  const double c = kCos30, t = kTan30;

  // The axis, point 0 and each station's point by layout.
  double ax1, ay1, ax2, ay2;
  switch (layout) {
    case 0:
      ax1 = xL, ay1 = kBase, ax2 = xL + W, ay2 = kBase;
      break;
    case 1:
      ax1 = 2300, ay1 = kCentre, ax2 = 2300, ay2 = kCentre - W;
      break;
    case 2:
      ax1 = xL, ay1 = kBase, ax2 = xL + W - (0.5 * W) * 0.5, ay2 = kBase - (c * W) * 0.5;
      break;
    default:  // drawn from the terminal end (upper left) to the initial end
      ax1 = xL, ay1 = 600, ax2 = xL + W - (c * W) * c, ay2 = 600 + (c * W) * 0.5;
  }
  const bool initialFirst = layout != 3;
  v.diagramPointX(0) = initialFirst ? ax1 : ax2;
  v.diagramPointY(0) = initialFirst ? ay1 : ay2;
  curve.walk([&](const ElasticCurve::Station& st) {
    Picture1.Line(ax1, ay1, ax2, ay2, kRed);
    const double d = st.v / v.curveScale;
    const double x = st.x;
    double px, py;
    switch (layout) {
      case 0:
        px = xL + s * x, py = kBase + d;
        break;
      case 1:
        py = kCentre - s * x;
        px = secondPlane ? 2300 + (d - c * (c * d)) : 2300 + d;
        break;
      case 2:
        px = xL + s * x - (0.5 * s * x) * 0.5 + t * d;
        py = kBase - (c * s * x) * 0.5 + d;
        break;
      default: {
        const double u = L - x;
        px = xL + W - s * x - (c * s * u) * c - (c * d) * 0.5;
        py = 600 + (c * s * u) * 0.5 + (c * d) * c;
      }
    }
    v.diagramPointX(st.n) = px;
    v.diagramPointY(st.n) = py;
    Picture1.Line(v.diagramPointX(st.n - 1), v.diagramPointY(st.n - 1), px, py, kBlue);
  });

  const std::string ip = "J" + runtime::CStr(v.viewJointIp(member));
  const std::string tp = "J" + runtime::CStr(v.viewJointTp(member));
  auto label = [this](ui::Label& l, double left, double top, const std::string& caption) {
    paneLabel(l, left, top, caption);
  };
  switch (layout) {
    case 0:
      label(Label15, xL - 600, kBase, ip);
      label(Label17, ax2 + 300, kBase, tp);
      break;
    case 1:
      label(Label15, 2400, secondPlane ? 3128 : kCentre, ip);
      label(Label17, 2400, ay2 - (secondPlane ? 300 : 500), tp);
      break;
    case 2:
      label(Label15, xL - 600, kBase, ip);
      label(Label17, ax2 + 300, ay2, tp);
      break;
    default:
      label(Label15, xL - 400, 300, tp);
      label(Label17, ax2, ay2, ip);
  }

  // The end lines: across the upright axis at each end, or square to the oblique one.
  auto endLine = [&](double ex, double ey, double hx, double hy) {
    Picture1.Line(ex - hx, ey - hy, ex + hx, ey + hy, kRed);
  };
  const double q = 0.25 * W;
  switch (layout) {
    case 1: {
      const double h = t * q;
      for (double ye : {kCentre, ay2}) {
        if (secondPlane)
          endLine(2300, ye, h, q);
        else
          endLine(2300, ye, q, -h);
      }
      break;
    }
    case 2:
      endLine(ax1, ay1, t * q, q);
      endLine(ax2, ay2, t * q, q);
      break;
    case 3:
      endLine(ax1, ay1, c * q, -0.5 * q);
      endLine(ax2, ay2, c * q, -0.5 * q);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace kvt
