// The solid view panel of the geometry form: the frame of the line drawing drawn as
// reinforced-concrete members of their own width and depth (R.C.C. FRAME), its four
// elevations and the isometric view with every member at the height of its floor, the plan
// window and the member under the pointer, ROTATE and the two REVOLVEs. Every view starts from
// its own copy of the lines; the floors come from the member floor file of the frame's set.
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "app/file_function.h"
#include "app/shared_state.h"
#include "frame3d/geometry_form.h"
#include "frame3d/turning.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "ui/dialogs.h"

namespace kvt {

using frame3d::distanceFrom;
using frame3d::turnEnd;

namespace {

using frame3d::kSolidAngle30;
using frame3d::kSolidAngle60;
using frame3d::kSolidAngle90;
constexpr ui::Color kBlack = 0;

float single(double v) {
  return static_cast<float>(v);
}

// The member floor file of the frame's set ("floor,member" rows closed by "-1,0"), read once
// for a click. A member's floor is that of the first row naming it; the end record, a row that
// cannot be read and the end of the file stop the search as they would a reading from the top.
class MemberFloors {
 public:
  explicit MemberFloors(const std::string& projectFileName) {
    // Without a chosen name the frame has no set to read.
    if (projectFileName.empty()) runtime::raise(runtime::errInvalidCall);
    runtime::ScopedFile in(FrameBaseName(projectFileName) + ".MAX", runtime::OpenMode::Input);
    while (!runtime::Eof(in)) {
      const std::string line = runtime::LineInput(in);
      const std::size_t comma = line.find(',');
      const double floor = runtime::Val(line.substr(0, comma));
      if (line.empty() || (comma == std::string::npos && floor != -1)) {
        stop_ = Stop::BadRow;
        return;
      }
      if (floor == -1) {
        stop_ = Stop::EndRecord;
        return;
      }
      const std::string second = line.substr(comma + 1);
      floors_.emplace(runtime::Val(second.substr(0, second.find(','))), floor);  // first row counts
    }
  }
  std::optional<double> lookup(int member) const {
    auto it = floors_.find(member);
    if (it != floors_.end()) return it->second;
    if (stop_ == Stop::EndRecord) return std::nullopt;
    runtime::raise(stop_ == Stop::BadRow ? runtime::errSubscript : runtime::errInputPastEnd);
  }

 private:
  enum class Stop { EndRecord, BadRow, EndOfFile };
  std::map<double, double> floors_;
  Stop stop_ = Stop::EndOfFile;
};

struct Extents {
  double minX, maxX, minY, maxY;
};

// The extents of the lines that are not upright: X from their ends, the least Y from the second
// ends and the greatest from the first ends; the least values start from the first row.
Extents extentsOf(const LinesTable& t, int last) {
  Extents e{t.x1(1), 0, t.y2(1), 0};
  for (int i = 1; i <= last; ++i) {
    if (t.x1(i) == t.x2(i)) continue;
    e.minX = std::min(e.minX, std::min(t.x1(i), t.x2(i)));
    e.maxX = std::max(e.maxX, std::max(t.x1(i), t.x2(i)));
    e.minY = std::min(e.minY, t.y2(i));
    e.maxY = std::max(e.maxY, t.y1(i));
  }
  return e;
}

}  // namespace

void apmfrm::wireSolidViews() {
  Picture3.setForeColor(ui::RGB(255, 128, 0));
  Picture3.setAutoRedraw(true);
  ape1.setBorderColor(ui::RGB(255, 0, 0));
  ape1.setVisible(false);
  Text37.setForeColor(ui::RGB(0, 255, 0));
  Text37.setBackColor(ui::vbButtonFace);
  Text37.setVisible(false);
  Command17.setVisible(false);
  Command15.Click = [this] { Command15_Click(); };
  Command14.Click = [this] { Command14_Click(); };
  Command18.Click = [this] { elevation(15); };
  Command19.Click = [this] { elevation(60); };
  Command20.Click = [this] { elevation(105); };
  Command21.Click = [this] { elevation(150); };
  Command22.Click = [this] { state.planBoxMode = true; };
  Command23.Click = [this] { Command23_Click(); };
  Command16.Click = [this] { Command16_Click(); };
  Command17.Click = [this] { Command17_Click(); };
  Command24.Click = [this] { Command24_Click(); };
  Picture3.MouseDown = [this](int b, int s, float x, float y) { Picture3_MouseDown(b, s, x, y); };
  Picture3.MouseMove = [this](int b, int s, float x, float y) { Picture3_MouseMove(b, s, x, y); };
  Picture3.MouseUp = [this](int b, int s, float x, float y) { Picture3_MouseUp(b, s, x, y); };
}

// ---- faces -------------------------------------------------------------------------------------

apmfrm::Edge apmfrm::hatchFace(const Edge& base, double size, double ux, double uy) {
  GeometryFormState& s = state;
  const runtime::Integer K = runtime::CInt(size * 1000 / 250 * 5);
  const double N = K * s.zoomFactor;
  const double sx = ux == 0 ? 0 : runtime::divide(s.zoomFactor * (ux * size * 1000), 2.5 * N);
  const double sy = runtime::divide(s.zoomFactor * (uy * size * 1000), 2.5 * N);
  double dx = 0, dy = 0;
  Edge far = base;
  int k = 1;
  for (; k <= N; ++k) {
    dx += sx;
    dy += sy;
    s.solidOffset1(k) = base.x1 + dx;
    s.solidOffset2(k) = base.y1 + dy;
    s.solidOffset3(k) = base.x2 + dx;
    s.solidOffset4(k) = base.y2 + dy;
    far = {s.solidOffset1(k), s.solidOffset2(k), s.solidOffset3(k), s.solidOffset4(k)};
    Picture3.Line(single(far.x1), single(far.y1), single(far.x2), single(far.y2));
  }
  for (int j = 1; j < k; ++j)
    s.solidOffset1(j) = s.solidOffset2(j) = s.solidOffset3(j) = s.solidOffset4(j) = 0;
  return far;
}

bool apmfrm::solidSized(int i) const {
  return runtime::CInt(state.solidDepth(i) * 1000 / 250 * 5) != 0 &&
         runtime::CInt(state.solidWidth(i) * 1000 / 250 * 5) != 0;
}

bool apmfrm::drawnUpright(int i) const {
  const LinesTable& d = state.drawnLines;
  return d.x2(i) - 75 < d.x1(i) && d.x1(i) < d.x2(i) + 75;
}

void apmfrm::drawSolidEdges(const LinesTable& t, int i) {
  const Edge line{t.x1(i), t.y1(i), t.x2(i), t.y2(i)};
  const double d = state.solidDepth(i), w = state.solidWidth(i);
  const double run = line.x2 - line.x1;
  // A member without a usable size keeps its line alone; the members after it still draw.
  if (solidSized(i)) {
    if (-125 < run && run < 125) {
      const Edge depthEdge = hatchFace(line, d, std::cos(kSolidAngle30), -std::sin(kSolidAngle30));
      const Edge widthEdge = hatchFace(line, w, -std::cos(kSolidAngle60), -std::sin(kSolidAngle60));
      hatchFace(widthEdge, d, std::cos(kSolidAngle30), -std::sin(kSolidAngle30));
      hatchFace(depthEdge, w, -std::cos(kSolidAngle60), -std::sin(kSolidAngle60));
    } else if (run > 125 || run < -125) {
      // The width stands square to the beam's line, on its upper side.
      const double theta = std::atan((line.y1 - line.y2) / std::abs(run));
      const double deg = theta * 360 / 6.2808;
      const double phi = (90 - deg) * 6.28 / 360;
      const double ux = run > 0 ? -std::cos(phi) : std::cos(phi);
      const Edge depthEdge = hatchFace(line, d, 0, std::sin(kSolidAngle90));
      const Edge widthEdge = hatchFace(line, w, ux, -std::sin(phi));
      hatchFace(widthEdge, d, 0, std::sin(kSolidAngle90));
      hatchFace(depthEdge, w, ux, -std::sin(phi));
    }
  }
  Picture3.Line(single(line.x1), single(line.y1), single(line.x2), single(line.y2), kBlack);
}

void apmfrm::drawTurnedSolids(const LinesTable& t) {
  for (int k = 1; k <= state.drawingMemberCount; ++k) {
    Picture3.Line(single(t.x1(k)), single(t.y1(k)), single(t.x2(k)), single(t.y2(k)));
    drawSolidEdges(t, k);
  }
}

// ---- R.C.C. FRAME and EXIT ---------------------------------------------------------------------

void apmfrm::Command15_Click() {
  GeometryFormState& s = state;
  if (s.drawingFrameType != 1) {
    ui::MsgBox("THIS COMMAND IS NOT APPLICABLE TO 2D GRID FRAME");
    return;
  }
  Picture3.setVisible(true);
  Picture3.setTop(0);
  Picture3.setLeft(7080);
  Picture3.setHeight(11295);
  Picture3.setWidth(8175);
  Picture3.Cls();
  const int n = s.drawingMemberCount;
  for (int k = 1; k <= n; ++k) {
    s.solidWidth(k) = s.spaceMemberWidth(k).value_or(0);
    s.solidDepth(k) = s.spaceMemberDepth(k);
  }
  copyRows(s.drawnLines, s.workLines, n);
  copyRows(s.workLines, s.rotateBaseLines, n);
  copyRows(s.workLines, s.revolveBaseLines, n);
  copyRows(s.workLines, s.elevationBaseLines, n);
  const LinesTable& t = s.workLines;
  for (int k = 1; k <= n; ++k) {
    const Edge line{t.x1(k), t.y1(k), t.x2(k), t.y2(k)};
    Picture3.Line(single(line.x1), single(line.y1), single(line.x2), single(line.y2));
    if (solidSized(k)) {
      const double d = s.solidDepth(k), w = s.solidWidth(k);
      if (line.x1 == line.x2) {
        const Edge e1 = hatchFace(line, d, std::cos(kSolidAngle30), -std::sin(kSolidAngle30));
        const Edge e2 = hatchFace(line, w, -std::cos(kSolidAngle60), -std::sin(kSolidAngle60));
        hatchFace(e2, d, std::cos(kSolidAngle30), -std::sin(kSolidAngle30));
        hatchFace(e1, w, -std::cos(kSolidAngle60), -std::sin(kSolidAngle60));
      } else {
        // A beam shows the face that hangs below it and the one on top of it.
        hatchFace(line, d, 0, std::sin(kSolidAngle90));
        if (line.x2 > line.x1)
          hatchFace(line, w, -std::cos(kSolidAngle60), -std::sin(kSolidAngle60));
        else
          hatchFace(line, w, std::cos(kSolidAngle30), -std::sin(kSolidAngle30));
      }
    }
    Picture3.Line(single(line.x1), single(line.y1), single(line.x2), single(line.y2), kBlack);
  }
}

void apmfrm::Command14_Click() {
  GeometryFormState& s = state;
  Command22.setEnabled(false);
  Picture3.Cls();
  Picture3.setVisible(false);
  const int n = s.drawingMemberCount;
  copyRows(s.workLines, s.rotateBaseLines, n);
  copyRows(s.workLines, s.revolveBaseLines, n);
  copyRows(s.workLines, s.elevationBaseLines, n);
  copyRows(s.workLines, s.frameBaseLines, n);
  s.solidViewCentred = false;
}

// ---- elevations and the isometric view ---------------------------------------------------------

void apmfrm::elevation(int halfTurn) {
  GeometryFormState& s = state;
  Command22.setEnabled(false);
  const MemberFloors floors(spaceFrameProject().projectFileName);
  Picture3.Cls();
  s.solidViewCentred = false;
  const int n = s.drawingMemberCount;
  const double storey = s.membersPerStorey;
  LinesTable& el = s.elevationBaseLines;
  LinesTable& plan = s.elevationPlanLines;
  LinesTable& lift = s.storeyOffsets;
  copyRows(s.workLines, el, n);
  double height = 0;
  for (int i = 1; i <= storey; ++i)
    if (drawnUpright(i)) height = el.y1(i) - el.y2(i);
  // Every storey brought down onto the first: one plan at the level of the first storey.
  double floor = 0;
  for (int i = 1; i <= n; ++i) {
    if (const auto f = floors.lookup(i)) floor = *f;
    const double d = (floor - 1) * height;
    plan.x1(i) = el.x1(i);
    plan.y1(i) = el.y1(i) + d;
    plan.x2(i) = el.x2(i);
    plan.y2(i) = el.y2(i) + d;
    lift.x1(i) = lift.x2(i) = 0;
    lift.y1(i) = lift.y2(i) = d;
  }
  const Extents e = extentsOf(plan, n);
  const double cx = e.minX + (e.maxX - e.minX) / 2, cy = e.minY + (e.maxY - e.minY) / 2;
  s.storeyCentreX = cx;
  s.storeyCentreY = cy;
  for (int i = 1; i <= n; ++i) {
    s.elevationRadius1(i) = distanceFrom(plan.x1(i), plan.y1(i), cx, cy);
    s.elevationRadius2(i) = distanceFrom(plan.x2(i), plan.y2(i), cx, cy);
  }
  // The plan turned; a column hangs straight down from its turned head by its drawn height.
  for (int i = 1; i <= n; ++i) {
    double x1 = plan.x1(i), y1 = plan.y1(i), x2 = plan.x2(i), y2 = plan.y2(i);
    turnEnd(x2, y2, cx, cy, s.elevationRadius2(i), halfTurn);
    if (drawnUpright(i)) {
      const double h = s.workLines.y1(i) - s.workLines.y2(i);
      x1 = x2;
      y1 = y2 + h;
      height = h;
    } else {
      turnEnd(x1, y1, cx, cy, s.elevationRadius1(i), halfTurn);
    }
    plan.x1(i) = x1;
    plan.y1(i) = y1;
    plan.x2(i) = x2;
    plan.y2(i) = y2;
  }
  double baseLevel = 0;
  for (int i = 1; i <= n; ++i) {
    el.x1(i) = plan.x1(i) - lift.x1(i);
    el.y1(i) = plan.y1(i) - lift.y1(i);
    el.x2(i) = plan.x2(i) - lift.x2(i);
    el.y2(i) = plan.y2(i) - lift.y2(i);
  }
  for (int i = 1; i <= n; ++i)
    if (el.y1(i) > baseLevel) baseLevel = el.y1(i);
  for (int i = 1; i <= storey; ++i)
    if (drawnUpright(i)) height = el.y1(i) - el.y2(i);
  // Every member set to the height of its floor: columns one storey tall, beams level on top.
  auto level = [](double& y, double target) {
    if (!(target - 2 < y && y < target + 2)) y = target;
  };
  for (int i = 1; i <= n; ++i) {
    if (const auto f = floors.lookup(i)) floor = *f;
    const double floorLevel = baseLevel - floor * height;
    if (drawnUpright(i)) {
      level(el.y1(i), floorLevel);
      level(el.y2(i), floorLevel - height);
    } else {
      level(el.y1(i), floorLevel - height);
      level(el.y2(i), floorLevel - height);
    }
  }
  for (int i = 1; i <= n; ++i)
    Picture3.Line(single(el.x1(i)), single(el.y1(i)), single(el.x2(i)), single(el.y2(i)));
  s.solidViewCentred = false;
}

void apmfrm::Command23_Click() {
  GeometryFormState& s = state;
  Command22.setEnabled(true);
  const MemberFloors floors(spaceFrameProject().projectFileName);
  Picture3.Cls();
  const int n = s.drawingMemberCount;
  LinesTable& el = s.elevationBaseLines;
  copyRows(s.workLines, el, n);
  double baseLevel = 0, height = 0;
  for (int i = 1; i <= n; ++i)
    if (el.y1(i) > baseLevel) {
      baseLevel = el.y1(i);
      if (drawnUpright(i)) height = el.y1(i) - el.y2(i);
    }
  auto level = [](double& y, double target) {
    if (!(target - 2 < y && y < target + 2)) y = target;
  };
  double floor = 0;
  for (int i = 1; i <= n; ++i) {
    if (const auto f = floors.lookup(i)) floor = *f;
    const double floorLevel = baseLevel - (floor - 1) * height;
    if (drawnUpright(i)) {
      level(el.y1(i), floorLevel);
      level(el.y2(i), floorLevel - height);
    } else {
      level(el.y1(i), floorLevel - height);
      level(el.y2(i), floorLevel - height);
    }
  }
  for (int i = 1; i <= n; ++i) {
    if (const auto f = floors.lookup(i)) floor = *f;
    if (floor >= 1)
      Picture3.Line(single(el.x1(i)), single(el.y1(i)), single(el.x2(i)), single(el.y2(i)));
  }
}

// ---- pointer and plan window -------------------------------------------------------------------

void apmfrm::placePlanBox(double x, double y) {
  GeometryFormState& s = state;
  const double sx = s.boxStartX, sy = s.boxStartY;
  if (x > sx && y > sy)
    ape1.move(sx, sy, x - sx, y - sy);
  else if (x < sx && y > sy)
    ape1.move(x, sy, sx - x, y - sy);
  else if (x < sx && y < sy)
    ape1.move(x, y, sx - x, sy - y);
  else if (x > sx && y < sy)
    ape1.move(sx, y, x - sx, sy - y);
}

void apmfrm::Picture3_MouseDown(int, int, float x, float y) {
  ape1.setVisible(false);
  if (!state.planBoxMode) return;
  state.boxStartX = x;
  state.boxStartY = y;
  state.planBoxDragging = true;
}

void apmfrm::Picture3_MouseMove(int, int, float x, float y) {
  GeometryFormState& s = state;
  const int n = s.drawingMemberCount;
  if (!s.planBoxMode) {
    const LinesTable& d = s.drawnLines;
    for (int i = 1; i <= n; ++i) {
      if (d.x1(i) == d.x2(i) && d.y1(i) == d.y2(i)) continue;  // keeps its earlier square
      s.hoverBoxLeft(i) = std::min(d.x1(i), d.x2(i)) + std::abs(d.x1(i) - d.x2(i)) / 2 - 250;
      s.hoverBoxTop(i) = std::min(d.y1(i), d.y2(i)) + std::abs(d.y1(i) - d.y2(i)) / 2 - 250;
      s.hoverBoxWidth(i) = s.hoverBoxHeight(i) = 500;
    }
    bool named = false;
    for (int i = 1; i <= n; ++i) {
      if (!(x > s.hoverBoxLeft(i) && x < s.hoverBoxLeft(i) + s.hoverBoxWidth(i) &&
            y > s.hoverBoxTop(i) && y < s.hoverBoxTop(i) + s.hoverBoxHeight(i)))
        continue;
      Text37.setVisible(true);
      Text37.move(x + 200, y);
      Text37.setText("M" + std::to_string(i));
      s.hoveredMember = static_cast<runtime::Integer>(i);
      named = true;
    }
    // The hint names the member under the pointer only: it does not stay where the pointer was.
    if (!named) Text37.setVisible(false);
  }
  if (s.planBoxMode && s.planBoxDragging) {
    s.boxEndX = x;
    s.boxEndY = y;
    ape1.setVisible(true);
    placePlanBox(x, y);
  }
}

void apmfrm::Picture3_MouseUp(int, int, float x, float y) {
  GeometryFormState& s = state;
  if (s.planBoxMode) {
    s.planBoxDragging = false;
    s.boxEndX = x;
    s.boxEndY = y;
    ape1.setVisible(true);
    placePlanBox(x, y);
    s.boxMemberCount = 0;
    const int n = s.drawingMemberCount;
    const LinesTable& d = s.drawnLines;
    const LinesTable& el = s.elevationBaseLines;
    const float L = single(ape1.left()), T = single(ape1.top());
    const float W = single(ape1.width()), H = single(ape1.height());
    for (int i = 1; i <= n; ++i) {
      // Only beams are picked, each end against one edge of the window.
      if (!(d.x2(i) - 75 >= d.x1(i) || d.x2(i) + 75 <= d.x1(i))) continue;
      if (single(el.x1(i)) > L && single(el.x2(i)) < L + W && single(el.y1(i)) > T &&
          single(el.y2(i)) < T + H) {
        s.boxMemberCount = s.boxMemberCount + 1;
        s.boxMembers(s.boxMemberCount) = i;
      }
    }
    Picture3.Cls();
    const LinesTable& w = s.workLines;
    for (int j = 1; j <= s.boxMemberCount; ++j) {
      const double m = s.boxMembers(j);
      Picture3.Line(single(w.x1(m)), single(w.y1(m)), single(w.x2(m)), single(w.y2(m)));
    }
  }
  s.planBoxMode = false;
  ape1.setTop(0);
  ape1.setLeft(0);
  ape1.setWidth(0);
  ape1.setHeight(0);
  ape1.setVisible(false);
}

// ---- ROTATE and the REVOLVEs -------------------------------------------------------------------

void apmfrm::Command16_Click() {
  GeometryFormState& s = state;
  Command22.setEnabled(false);
  Picture3.Cls();
  LinesTable& r = s.rotateBaseLines;
  const int n = s.drawingMemberCount;
  for (int k = 1; k <= n; ++k) {
    turnEnd(r.x1(k), r.y1(k), s.frameCentreX, s.frameCentreY, s.frameRadius1(k), 5);
    turnEnd(r.x2(k), r.y2(k), s.frameCentreX, s.frameCentreY, s.frameRadius2(k), 5);
  }
  drawTurnedSolids(r);
}

void apmfrm::Command17_Click() {
  GeometryFormState& s = state;
  Command22.setEnabled(false);
  Picture3.Cls();
  LinesTable& r = s.revolveBaseLines;
  const double cx = s.storeyCentreX, cy = s.storeyCentreY;
  double rise = 0;
  for (int j = 1; j <= s.membersPerStorey; ++j) {
    turnEnd(r.x2(j), r.y2(j), cx, cy, s.storeyRadius2(j), 5);
    if (!drawnUpright(j)) {
      turnEnd(r.x1(j), r.y1(j), cx, cy, s.storeyRadius1(j), 5);
      continue;
    }
    // A column stays upright under its turned head, at its drawn height.
    rise = s.workLines.y1(j) - s.workLines.y2(j);
    r.x1(j) = r.x2(j);
    r.y1(j) = r.y2(j) + rise;
  }
  const int n = s.drawingMemberCount;
  const LinesTable& d = s.drawnLines;
  auto near = [](double a, double b) { return std::abs(a - b) < 75; };
  for (int k = runtime::CInt(s.membersPerStorey) + 1; k <= n; ++k)
    for (int i = 1; i <= k; ++i)
      if (near(d.x1(k), d.x1(i)) && near(d.x2(k), d.x2(i)) && near(d.y1(k), d.y1(i) - rise) &&
          near(d.y2(k), d.y2(i) - rise)) {
        r.x1(k) = r.x1(i);
        r.y1(k) = r.y1(i) - rise;
        r.x2(k) = r.x2(i);
        r.y2(k) = r.y2(i) - rise;
      }
  drawTurnedSolids(r);
}

void apmfrm::Command24_Click() {
  GeometryFormState& s = state;
  Command22.setEnabled(true);
  const MemberFloors floors(spaceFrameProject().projectFileName);
  Picture3.Cls();
  LinesTable& ends = s.frameBaseLines;
  LinesTable& shifted = s.revolveShifted;
  LinesTable& shift = s.floorShift;
  const int n = s.drawingMemberCount;
  double height = 0;
  for (int i = 1; i <= s.membersPerStorey; ++i)
    if (drawnUpright(i)) height = ends.y1(i) - ends.y2(i);
  // Every storey laid onto the first by its floor.
  double rowFloor = 0;
  for (int i = 1; i <= n; ++i) {
    if (const auto f = floors.lookup(i)) rowFloor = *f;
    const double sh = (rowFloor - 1) * height;
    shift.x1(i) = shift.x2(i) = 0;
    shift.y1(i) = shift.y2(i) = sh;
    shifted.x1(i) = ends.x1(i);
    shifted.y1(i) = ends.y1(i) + sh;
    shifted.x2(i) = ends.x2(i);
    shifted.y2(i) = ends.y2(i) + sh;
  }
  // The first press takes the centre of the common plan and every end's distance from it.
  if (!s.solidViewCentred) {
    const Extents e = extentsOf(shifted, n);
    s.revolve2CentreX = e.minX + (e.maxX - e.minX) / 2;
    s.revolve2CentreY = e.minY + (e.maxY - e.minY) / 2;
    const double cx = s.revolve2CentreX, cy = s.revolve2CentreY;
    for (int i = 1; i <= n; ++i) {
      if (shifted.x1(i) != cx || shifted.y1(i) != cy)
        s.revolve2Radius1(i) = distanceFrom(shifted.x1(i), shifted.y1(i), cx, cy);
      if (shifted.x2(i) != cx || shifted.y2(i) != cy)
        s.revolve2Radius2(i) = distanceFrom(shifted.x2(i), shifted.y2(i), cx, cy);
    }
  }
  const double cx = s.revolve2CentreX, cy = s.revolve2CentreY;
  for (int i = 1; i <= n; ++i) {
    turnEnd(shifted.x2(i), shifted.y2(i), cx, cy, s.revolve2Radius2(i), 5);
    if (drawnUpright(i)) {
      shifted.x1(i) = shifted.x2(i);
      shifted.y1(i) = shifted.y2(i) + s.workLines.y1(i) - s.workLines.y2(i);
    } else {
      turnEnd(shifted.x1(i), shifted.y1(i), cx, cy, s.revolve2Radius1(i), 5);
    }
  }
  for (int i = 1; i <= n; ++i) {
    ends.x1(i) = shifted.x1(i) - shift.x1(i);
    ends.y1(i) = shifted.y1(i) - shift.y1(i);
    ends.x2(i) = shifted.x2(i) - shift.x2(i);
    ends.y2(i) = shifted.y2(i) - shift.y2(i);
  }
  drawTurnedSolids(ends);
  s.solidViewCentred = true;
}

}  // namespace kvt
