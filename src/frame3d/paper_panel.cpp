// The member property panel over the paper (sizes by pointing or by a band, zoom and move,
// its modes and EXIT), the 3D view panel it opens, and the four fixed elevations drawn there.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/file_function.h"
#include "frame3d/drawing_paper.h"
#include "frame3d/paper_geometry.h"
#include "frame3d/turning.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

using frame3d::distanceFrom;
using frame3d::turnEnd;

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr const char* kNoZeroSize = "Width/Depth cannot be equal to 0";

float single(double v) {
  return static_cast<float>(v);
}

struct Extents {
  double minX, maxX, minY, maxY;
};

// The extents of the members from..to of `ends` as the panel measures them: X from the lower
// and the higher x end of members that are not vertical, the least Y from the second ends, the
// greatest from the first ends.
template <class Ends, class Skip>
Extents extentsOf(const Ends& e, int from, int to, Skip skip) {
  Extents x{e(1, 0), 0, e(1, 3), 0};
  for (int m = from; m <= to; ++m) {
    if (skip(m)) continue;
    if (e(m, 2) > e(m, 0) && e(m, 0) < x.minX) x.minX = e(m, 0);
    if (e(m, 0) > e(m, 2) && e(m, 2) < x.minX) x.minX = e(m, 2);
    if (e(m, 2) > e(m, 0) && e(m, 2) > x.maxX) x.maxX = e(m, 2);
    if (e(m, 0) > e(m, 2) && e(m, 0) > x.maxX) x.maxX = e(m, 0);
    if (e(m, 3) < x.minY) x.minY = e(m, 3);
    if (e(m, 1) > x.maxY) x.maxY = e(m, 1);
  }
  return x;
}

}  // namespace

void EXAMPLEFRM::drawPanelMember(int m, ui::Color color) {
  Picture2.Line(paper.panelMemberScreen(m, 0), paper.panelMemberScreen(m, 1),
                paper.panelMemberScreen(m, 2), paper.panelMemberScreen(m, 3), color);
}

// ---- Fill Property ---------------------------------------------------------------------------

void EXAMPLEFRM::Command23_Click() {
  for (ui::CommandButton* b : {&Command43, &Command44, &Command45, &Command46}) b->setVisible(false);
  hidePaperMarks();
  Picture2.setVisible(true);
  Picture2.zOrder(0);
  Picture2.move(0, 0, 15360, 11520);
  Picture2.Cls();
  ape2.setVisible(false);
  paper.propertiesGiven = -1;
  Text8.setText("0");
  Text9.setText("0");
  const bool loads = PathExists(paper.loadFilePath);
  for (int m = 1; m < paper.nextMember; ++m) {
    for (int c = 0; c < 4; ++c) paper.panelMemberScreen(m, c) = paper.memberScreen(m, c);
    if (paper.editDrawingMode != 0) {
      if (paper.sectionWidth(m) != 0 && paper.sectionDepth(m) != 0) {
        drawPanelMember(m, kBlue);
        continue;
      }
      drawPanelMember(m, kRed);
      if (loads) {
        paper.editLoadMember(m) = m;
        for (int k = 1; k <= DrawingPaperModel::loadComponents; ++k) paper.editLoad(k)(m) = 0;
      }
    } else {
      paper.sectionWidth(m) = paper.sectionDepth(m) = 0;
      drawPanelMember(m, kRed);
    }
  }
  panelCentre(true);
  for (int m = 1; m < paper.nextMember; ++m)
    for (int c = 0; c < 4; ++c) paper.revolve2MemberEnds(m, c) = paper.panelMemberScreen(m, c);
  paper.bandDragging = 0;
  fitPanelDrawing();
}

void EXAMPLEFRM::fitPanelDrawing() {
  // The storeys repeated over the first stand above the paper's top edge: on the panel they would
  // lie above it, or under its buttons, out of reach but by many zooms and moves. The panel lays
  // such a frame within its room as its own buttons would: zoomed out, then moved.
  constexpr double kTop = 600, kMargin = 120;  // below the rows of buttons and size boxes
  const int n = paper.nextMember - 1;
  if (n < 1) return;
  const double left = kMargin, right = Picture2.width() - kMargin;
  const double top = kTop, bottom = Picture2.height() - kMargin;
  struct Box {
    double x0, x1, y0, y1;
  };
  const auto extent = [this, n] {
    auto& e = paper.panelMemberScreen;
    Box b{e(1, 0), e(1, 0), e(1, 1), e(1, 1)};
    for (int m = 1; m <= n; ++m)
      for (int c = 0; c < 4; c += 2) {
        b.x0 = std::min(b.x0, e(m, c)), b.x1 = std::max(b.x1, e(m, c));
        b.y0 = std::min(b.y0, e(m, c + 1)), b.y1 = std::max(b.y1, e(m, c + 1));
      }
    return b;
  };
  Box b = extent();
  if (b.x0 >= left && b.x1 <= right && b.y0 >= top && b.y1 <= bottom) return;
  for (int zoom = 0; zoom < 50 && (b.x1 - b.x0 > right - left || b.y1 - b.y0 > bottom - top);
       ++zoom) {
    panelZoomOrMove(1 / 1.1, -0.1, 0, 0);
    b = extent();
  }
  const double dx = b.x0 < left ? left - b.x0 : b.x1 > right ? right - b.x1 : 0;
  const double dy = b.y0 < top ? top - b.y0 : b.y1 > bottom ? bottom - b.y1 : 0;
  if (dx != 0 || dy != 0) panelZoomOrMove(1, 0, dx, dy);
}

void EXAMPLEFRM::hidePaperMarks() {
  auto hide = [this](ui::Control& c) {
    if (!c.visible()) return;
    c.setVisible(false);
    hiddenMarks_.push_back(&c);
  };
  for (auto& [i, box] : POSITXT) hide(*box);
  for (auto& [i, label] : SDLBL) hide(*label);
  hide(Text7);
}

void EXAMPLEFRM::showPaperMarks() {
  for (ui::Control* c : hiddenMarks_) c->setVisible(true);
  hiddenMarks_.clear();
}

void EXAMPLEFRM::panelCentre(bool verticalOnlyAtLeastX) {
  auto& e = paper.panelMemberScreen;
  const int n = paper.nextMember - 1;
  const Extents x = extentsOf(e, 1, n, [](int) { return false; });
  paper.panelMinX = x.minX;
  paper.panelMaxX = x.maxX;
  paper.panelMinY = x.minY;
  paper.panelMaxY = x.maxY;
  // Fill Property puts a drawing of vertical members only at its least x.
  if (verticalOnlyAtLeastX && paper.panelMaxX == 0) paper.panelMaxX = paper.panelMinX;
  const double cx = paper.panelMinX + (paper.panelMaxX - paper.panelMinX) / 2;
  const double cy = paper.panelMinY + (paper.panelMaxY - paper.panelMinY) / 2;
  paper.panelFrameCentre = {cx, cy};
  for (int m = 1; m <= n; ++m) {
    paper.panelRadius1(m) = distanceFrom(e(m, 0), e(m, 1), cx, cy);
    paper.panelRadius2(m) = distanceFrom(e(m, 2), e(m, 3), cx, cy);
  }
}

void EXAMPLEFRM::floorCentre() {
  auto& e = paper.panelMemberScreen;
  const int storey = static_cast<int>(paper.memberTotal);
  const Extents x = extentsOf(e, 1, storey, [&](int m) { return e(m, 0) == e(m, 2); });
  const double cx = x.minX + (x.maxX - x.minX) / 2, cy = x.minY + (x.maxY - x.minY) / 2;
  paper.floorPlanCentre = {cx, cy};
  for (int m = 1; m <= storey; ++m) {
    paper.floorRadius1(m) = distanceFrom(e(m, 0), e(m, 1), cx, cy);
    paper.floorRadius2(m) = distanceFrom(e(m, 2), e(m, 3), cx, cy);
    paper.elevationRadius1(m) = paper.floorRadius1(m);
    paper.elevationRadius2(m) = paper.floorRadius2(m);
    for (int c = 0; c < 4; ++c)
      paper.elevationMemberEnds(m, c) = paper.revolveMemberEnds(m, c) = e(m, c);
  }
}

void EXAMPLEFRM::panelZoomOrMove(double factor, double zoomStep, double dx, double dy) {
  Picture2.Cls();
  Shape1.setVisible(false);
  Shape2.setVisible(false);
  if (zoomStep != 0) {
    paper.panelZoom += zoomStep;
    if (paper.panelZoom < 0.1) paper.panelZoom = 0.1;
  }
  const int n = paper.nextMember - 1;
  for (int m = 1; m <= n; ++m) {
    for (int c = 0; c < 4; ++c) {
      double& v = paper.panelMemberScreen(m, c);
      if (factor > 1) v *= factor;
      if (factor < 1) v /= 1.1;
      v += c % 2 ? dy : dx;
    }
    drawPanelMember(m, paper.sectionDepth(m) != 0 ? kBlue : kRed);
  }
  panelCentre(false);
  for (int m = 1; m <= n; ++m)
    for (int c = 0; c < 4; ++c) paper.rotateMemberEnds(m, c) = paper.panelMemberScreen(m, c);
  floorCentre();
  for (int m = 1; m <= n; ++m)
    for (int c = 0; c < 4; ++c) paper.revolve2MemberEnds(m, c) = paper.panelMemberScreen(m, c);
}

// ---- pointing, band and click in the panel ---------------------------------------------------

void EXAMPLEFRM::Picture2_MouseDown(int, int, float x, float y) {
  ape2.setVisible(false);
  if (paper.panelSelectAll != -1) return;
  paper.bandPoint[0] = x;
  paper.bandPoint[1] = y;
  paper.bandDragging = -1;
}

void EXAMPLEFRM::Picture2_MouseMove(int, int, float x, float y) {
  auto placeBand = [this](double ex, double ey) {
    const double sx = paper.bandPoint[0], sy = paper.bandPoint[1];
    if (ex > sx && ey > sy) ape2.move(sx, sy, ex - sx, ey - sy);
    else if (ex < sx && ey > sy) ape2.move(ex, sy, sx - ex, ey - sy);
    else if (ex < sx && ey < sy) ape2.move(ex, ey, sx - ex, sy - ey);
    else if (ex > sx && ey < sy) ape2.move(sx, ey, ex - sx, sy - ey);
    else return false;
    return true;
  };
  if (paper.panelSelectAll == -1) {
    if (paper.bandDragging != -1) return;
    paper.bandPoint[2] = x;
    paper.bandPoint[3] = y;
    ape2.setVisible(true);
    placeBand(x, y);
    return;
  }
  auto& e = paper.panelMemberScreen;
  for (int i = 1; i < paper.nextMember; ++i) {
    if (e(i, 0) == e(i, 2) && e(i, 1) == e(i, 3)) continue;
    const double mx = std::min(e(i, 0), e(i, 2)) + std::abs(e(i, 0) - e(i, 2)) / 2;
    const double my = std::min(e(i, 1), e(i, 3)) + std::abs(e(i, 1) - e(i, 3)) / 2;
    paper.hoverBoxLeft(i) = mx - 250;
    paper.hoverBoxTop(i) = my - 250;
    paper.hoverBoxWidth(i) = paper.hoverBoxHeight(i) = 500;
  }
  paper.panelMemberUnder = 0;
  for (int i = 1; i < paper.nextMember; ++i) {
    if (e(i, 0) == e(i, 2) && e(i, 1) == e(i, 3)) continue;
    if (!(paper.hoverBoxLeft(i) < x && x < paper.hoverBoxLeft(i) + paper.hoverBoxWidth(i) &&
          paper.hoverBoxTop(i) < y && y < paper.hoverBoxTop(i) + paper.hoverBoxHeight(i)))
      continue;
    Text36.setVisible(true);
    Text36.zOrder(0);  // over the panel, which stands over the paper's own controls
    Text36.move(x + 200, y);
    Text36.setText("click M" + std::to_string(i));
    paper.pickedMember = i;
    paper.panelMemberUnder = static_cast<Integer>(i);
    Shape1.setVisible(true);
    Shape2.setVisible(true);
    Shape1.move(e(i, 0) - 67, e(i, 1) - 67);
    Shape2.move(e(i, 2) - 67, e(i, 3) - 67);
  }
  // The hint names the member under the pointer only: off every member a click sizes none, and
  // the hint does not stay where the pointer was.
  if (paper.panelMemberUnder == 0) Text36.setVisible(false);
  if (paper.memberPropertyMode == -1) {
    const int p = runtime::CInt(paper.pickedMember);
    Text8.setText(runtime::CStr(paper.sectionWidth(p)));
    Text9.setText(runtime::CStr(paper.sectionDepth(p)));
  }
  ape2.setVisible(false);
}

void EXAMPLEFRM::Picture2_MouseUp(int, int, float x, float y) {
  struct EndRelease {
    EXAMPLEFRM& f;
    ~EndRelease() {
      f.ape2.move(0, 0, 0, 0);
      f.ape2.setVisible(false);
      f.paper.panelSelectAll = 0;
    }
  } end{*this};
  if (paper.panelSelectAll != -1) return;
  // The band gives its members their sizes; the click that ends its press gives none again.
  paper.panelMemberUnder = 0;
  paper.bandDragging = 0;
  paper.bandPoint[2] = x;
  paper.bandPoint[3] = y;
  ape2.setVisible(true);
  const double sx = paper.bandPoint[0], sy = paper.bandPoint[1];
  bool placed = true;
  if (x > sx && y > sy) ape2.move(sx, sy, x - sx, y - sy);
  else if (x < sx && y > sy) ape2.move(x, sy, sx - x, y - sy);
  else if (x < sx && y < sy) ape2.move(x, y, sx - x, sy - y);
  else if (x > sx && y < sy) ape2.move(sx, y, x - sx, sy - y);
  else placed = false;
  if (placed) {
    paper.selectBoxLeft = ape2.left();
    paper.selectBoxTop = ape2.top();
    paper.selectBoxWidth = ape2.width();
    paper.selectBoxHeight = ape2.height();
  }
  // A band gives its members the typed sizes: sizes of 0 (or no number) would leave them drawn
  // as sized while FINISH finds none.
  // Read strictly: "0,3" is no size here (rather than 3), and 1e400 no size either.
  const auto size = [](const ui::TextBox& box) {
    const std::optional<double> v = ui::boxNumber(box.text());
    return v && std::isfinite(*v) ? *v : 0.0;
  };
  const bool sized = size(Text8) != 0 && size(Text9) != 0;
  const float L = single(ape2.left()), T = single(ape2.top());
  const float W = single(ape2.width()), H = single(ape2.height());
  auto& e = paper.panelMemberScreen;
  bool refused = false;
  for (int i = 1; i < paper.nextMember; ++i) {
    if (e(i, 0) == e(i, 2) && e(i, 1) == e(i, 3)) continue;
    const float mx = single(std::min(e(i, 0), e(i, 2)) + std::abs(e(i, 0) - e(i, 2)) / 2);
    const float my = single(std::min(e(i, 1), e(i, 3)) + std::abs(e(i, 1) - e(i, 3)) / 2);
    if (!(mx > L && my > T && L + W > mx && T + H > my)) continue;
    if (!sized) {
      refused = true;
      break;
    }
    drawPanelMember(i, kBlue);
    paper.pickedMember = i;
    paper.sectionWidth(i) = size(Text8);
    paper.sectionDepth(i) = size(Text9);
  }
  if (refused) ui::MsgBox(kNoZeroSize);
}

void EXAMPLEFRM::Picture2_Click() {
  Shape1.setVisible(false);
  Shape2.setVisible(false);
  // Off every member a click sizes or clears none; a mode armed stays armed.
  if (paper.panelMemberUnder == 0) return;
  const int p = paper.panelMemberUnder;
  if (paper.unselectMode == -1) {
    paper.sectionWidth(p) = paper.sectionDepth(p) = 0;
    drawPanelMember(p, kRed);
  } else {
    // A size that is no number, or beyond any number, is named; nothing is stored from it and
    // the mode stays armed.
    double width = 0, depth = 0;
    if (!ui::readBox(Text8, ui::labelOf(Text8), width, ui::Need::AnySign) ||
        !ui::readBox(Text9, ui::labelOf(Text9), depth, ui::Need::AnySign))
      return;
    if (width != 0 && depth != 0) {
      paper.sectionWidth(p) = width;
      paper.sectionDepth(p) = depth;
      drawPanelMember(p, kBlue);
    } else {
      ui::MsgBox(kNoZeroSize);
    }
  }
  paper.unselectMode = 0;
}

void EXAMPLEFRM::Command30_Click() {
  if (ui::MsgBox("Are u sure no further data is to give", ui::vbYesNo) == ui::vbNo) return;
  Picture2.setVisible(false);
  showPaperMarks();
  Text36.setVisible(false);
  Shape1.setVisible(false);
  Shape2.setVisible(false);
  if (paper.editDrawingMode != 0) {
    for (ui::CommandButton* b : {&Command43, &Command44, &Command45, &Command46}) b->setVisible(true);
    for (ui::CommandButton* b : {&Command43, &Command44, &Command45}) b->setEnabled(false);
  }
  Command46.setEnabled(paper.editSaveAllowed == -1);
  Text8.setText("");
  Text9.setText("");
}

// ---- the elevations on the 3D view panel ----------------------------------------------------

void EXAMPLEFRM::elevation(int viewCode) {
  Picture3.Cls();
  const int n = paper.nextMember - 1;
  const int storey = static_cast<int>(paper.memberTotal);
  auto& em = paper.elevationMemberEnds;
  auto& ee = paper.elevationEnds;
  auto& lift = paper.elevationLift;
  auto& panel = paper.panelMemberScreen;
  auto column = [this](int m) {
    const double x1 = paper.memberScreen(m, 0), x2 = paper.memberScreen(m, 2);
    return x1 - 75 < x2 && x2 < x1 + 75;
  };
  for (int m = 1; m <= n; ++m)
    for (int c = 0; c < 4; ++c) em(m, c) = panel(m, c);
  double height = 0;
  for (int m = 1; m <= storey; ++m)
    if (column(m)) height = em(m, 1) - em(m, 3);
  // Every storey brought down onto the first: one floor plan.
  for (int m = 1; m <= n; ++m) {
    const double d = (paper.memberFloor(m) - 1) * height;
    ee(m, 0) = em(m, 0);
    ee(m, 2) = em(m, 2);
    ee(m, 1) = em(m, 1) + d;
    ee(m, 3) = em(m, 3) + d;
    lift(m, 0) = lift(m, 2) = 0;
    lift(m, 1) = lift(m, 3) = d;
  }
  const Extents x = extentsOf(ee, 1, n, [&](int m) { return ee(m, 0) == ee(m, 2); });
  const double cx = x.minX + (x.maxX - x.minX) / 2, cy = x.minY + (x.maxY - x.minY) / 2;
  paper.floorPlanCentre = {cx, cy};
  for (int m = 1; m <= n; ++m) {
    paper.elevationRadius1(m) = distanceFrom(ee(m, 0), ee(m, 1), cx, cy);
    paper.elevationRadius2(m) = distanceFrom(ee(m, 2), ee(m, 3), cx, cy);
  }
  // The plan turned about its centre; a column keeps only its head's place and stands upright.
  double turnHeight = 0;
  for (int m = 1; m <= n; ++m) {
    double x2 = ee(m, 2), y2 = ee(m, 3);
    turnEnd(x2, y2, cx, cy, paper.elevationRadius2(m), viewCode);
    const double wholeX2 = runtime::CInt(x2);
    if (column(m)) {
      ee(m, 0) = ee(m, 2) = wholeX2;
      ee(m, 3) = y2;
      ee(m, 1) = y2 + (panel(m, 1) - panel(m, 3));
      turnHeight = panel(m, 1) - panel(m, 3);
    } else {
      double x1 = ee(m, 0), y1 = ee(m, 1);
      turnEnd(x1, y1, cx, cy, paper.elevationRadius1(m), viewCode);
      ee(m, 0) = x1;
      ee(m, 1) = y1;
      ee(m, 2) = wholeX2;
      ee(m, 3) = y2;
    }
  }
  double base = 0;
  for (int m = 1; m <= n; ++m) {
    for (int c = 0; c < 4; ++c) em(m, c) = ee(m, c) - lift(m, c);
    base = std::max(base, em(m, 1));
  }
  double h = turnHeight;
  for (int m = 1; m <= storey; ++m)
    if (column(m)) h = em(m, 1) - em(m, 3);
  auto level = [](double& y, double to) {
    if (!(to - 2 < y && y < to + 2)) y = to;
  };
  for (int m = 1; m <= n; ++m) {
    const double L = base - paper.memberFloor(m) * h;
    if (column(m)) {
      level(em(m, 1), L);
      level(em(m, 3), L - h);
    } else {
      level(em(m, 1), L - h);
      level(em(m, 3), L - h);
    }
    Picture3.Line(em(m, 0), em(m, 1), em(m, 2), em(m, 3));
  }
}

}  // namespace kvt
