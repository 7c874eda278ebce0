// The line drawing of apmfrm: "Edit data" and the pick draw the frame from its drawing file (read
// once per loading of the form), the hover names the member under the pointer, and the pan and
// zoom buttons move the lines and renew the centres, radii and snapshots of the solid views.
#include <cmath>
#include <string>
#include <vector>

#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/shared_state.h"
#include "frame3d/geometry_form.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);

double distance(double x, double y, double cx, double cy) {
  return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
}

}  // namespace

std::string apmfrm::drawingBaseName() const {
  const std::string& name = spaceFrameProject().projectFileName;
  // Without a chosen name there is no drawing to look for.
  if (name.empty()) runtime::raise(runtime::errInvalidCall);
  return FrameBaseName(name);
}

void apmfrm::drawStoredLines() {
  const GeometryFormState& s = state;
  const std::optional<double> marked = s.spaceMemberNo(s.selectedSpaceMember);
  for (int i = 1; i <= s.drawingMemberCount; ++i)
    memberLines.draw(Picture1, s.drawnLines, i, marked && *marked == i ? kBlue : kRed);
}

void apmfrm::drawFrame(bool readLayout) {
  if (state.drawingLoaded) {
    drawStoredLines();
    return;
  }
  const SpaceFrameProject& project = spaceFrameProject();
  std::string drawing, layout;
  if (state.drawingFromPaper) {
    drawing = project.paperDrawingPath;
    layout = project.viewFilePath;
  } else {
    const std::string base = drawingBaseName();
    drawing = base + ".DDG";
    layout = base + ".mac";
  }
  if (readLayout && FileExists(layout)) {
    runtime::ScopedFile in(layout, runtime::OpenMode::Input);
    const std::vector<double> f = recordFields(runtime::LineInput(in));
    if (f.size() < 3) runtime::raise(runtime::errInputPastEnd);
    state.layoutScaleFactor = f[0];
    state.layoutStoreyCount = f[1];
    state.membersPerStorey = f[2];
  }
  if (!FileExists(drawing)) return;
  runtime::ScopedFile in(drawing, runtime::OpenMode::Input);
  state.drawingFrameType = runtime::Val(runtime::LineInput(in));
  const std::optional<double> marked = state.spaceMemberNo(state.selectedSpaceMember);
  for (;;) {
    const std::vector<double> f = recordFields(runtime::LineInput(in));
    const runtime::Integer n = runtime::CInt(f.empty() ? 0.0 : f[0]);
    if (n == 0) break;
    if (n < 0 || n > kLastSpaceMember) runtime::raise(runtime::errSubscript);
    if (f.size() < 8) runtime::raise(runtime::errInputPastEnd);
    state.drawingMemberCount = n;
    LinesTable& t = state.drawnLines;
    t.x1(n) = f[1];
    t.y1(n) = f[2];
    t.x2(n) = f[3];
    t.y2(n) = f[4];
    memberLines.draw(Picture1, t, n, marked && *marked == n ? kBlue : kRed);
  }
}

void apmfrm::computeFrameCentre(bool greatestXFallsBack) {
  GeometryFormState& s = state;
  const LinesTable& w = s.workLines;
  double leastX = w.x1(1), greatestX = 0, leastY = w.y2(1), greatestY = 0;
  for (int i = 1; i <= s.drawingMemberCount; ++i) {
    if (w.x1(i) != w.x2(i)) {
      leastX = std::min(leastX, std::min(w.x1(i), w.x2(i)));
      greatestX = std::max(greatestX, std::max(w.x1(i), w.x2(i)));
    }
    leastY = std::min(leastY, w.y2(i));
    greatestY = std::max(greatestY, w.y1(i));
  }
  if (greatestXFallsBack && greatestX == 0) greatestX = leastX;
  s.frameCentreX = leastX + (greatestX - leastX) / 2;
  s.frameCentreY = leastY + (greatestY - leastY) / 2;
  for (int i = 1; i <= s.drawingMemberCount; ++i) {
    s.frameRadius1(i) = distance(w.x1(i), w.y1(i), s.frameCentreX, s.frameCentreY);
    s.frameRadius2(i) = distance(w.x2(i), w.y2(i), s.frameCentreX, s.frameCentreY);
  }
}

void apmfrm::Command3_Click() {
  if (!keepTypedMember()) return;
  // "1,2" or "1O" is refused, quoting it, and asked again, never taken as member 12 or 1.
  const std::optional<double> answer =
      ui::InputWhole("Enter member no", "Member number", 0, kLastSpaceMember);
  if (!answer) return;
  state.selectedSpaceMember = runtime::CInt(*answer);
  fillRecordBoxes(state.selectedSpaceMember);
  Picture1.setVisible(true);
  Picture1.Cls();
  drawFrame(true);
  state.drawingLoaded = true;
  state.tableEditMode = true;
  Text3.setFocus();
  copyRows(state.drawnLines, state.workLines, state.drawingMemberCount);
  computeFrameCentre(true);
  copyRows(state.workLines, state.frameBaseLines, state.drawingMemberCount);
  state.planBoxDragging = false;
  Command15.setEnabled(true);
}

void apmfrm::Picture1_MouseMove(int, int, float x, float y) {
  GeometryFormState& s = state;
  const LinesTable& t = s.drawnLines;
  int hit = 0;
  for (int i = 1; i <= s.drawingMemberCount; ++i) {
    if (t.x1(i) == t.x2(i) && t.y1(i) == t.y2(i)) {
      s.hoverBoxWidth(i) = s.hoverBoxHeight(i) = 0;
      continue;
    }
    s.hoverBoxLeft(i) = (t.x1(i) + t.x2(i)) / 2 - 50;
    s.hoverBoxTop(i) = (t.y1(i) + t.y2(i)) / 2 - 50;
    s.hoverBoxWidth(i) = s.hoverBoxHeight(i) = 100;
    if (s.hoverBoxLeft(i) < x && x < s.hoverBoxLeft(i) + s.hoverBoxWidth(i) &&
        s.hoverBoxTop(i) < y && y < s.hoverBoxTop(i) + s.hoverBoxHeight(i))
      hit = i;  // where boxes overlap the highest member wins
  }
  if (hit == 0) {
    // The hint names the member under the pointer only: it does not stay where the pointer was,
    // and off every member a click picks none.
    Text36.setVisible(false);
    s.hoveredMember = 0;
    return;
  }
  Text36.setVisible(true);
  Text36.move(x + 200, y);
  Text36.setText("Click M" + std::to_string(hit));
  s.hoveredMember = static_cast<runtime::Integer>(hit);
  for (int i = 1; i <= s.drawingMemberCount; ++i)
    memberLines.show(Picture1, t, i, i == hit ? kGreen : kRed);
}

void apmfrm::Picture1_Click() {
  if (state.hoveredMember == 0 || !keepTypedMember()) return;
  state.selectedSpaceMember = state.hoveredMember;
  fillRecordBoxes(state.selectedSpaceMember);
  Picture1.setVisible(true);
  Picture1.Cls();
  drawFrame(false);
  state.drawingLoaded = true;
  state.tableEditMode = true;
  Text3.setFocus();
}

void apmfrm::renewSolidViewBases() {
  GeometryFormState& s = state;
  const LinesTable& w = s.workLines;
  copyRows(w, s.rotateBaseLines, s.drawingMemberCount);
  // The first storey: its centre from the rows that are not vertical.
  double leastX = w.x1(1), greatestX = 0, leastY = w.y2(1), greatestY = 0;
  for (int i = 1; i <= s.membersPerStorey; ++i) {
    if (w.x1(i) == w.x2(i)) continue;
    leastX = std::min(leastX, std::min(w.x1(i), w.x2(i)));
    greatestX = std::max(greatestX, std::max(w.x1(i), w.x2(i)));
    leastY = std::min(leastY, w.y2(i));
    greatestY = std::max(greatestY, w.y1(i));
  }
  s.storeyCentreX = leastX + (greatestX - leastX) / 2;
  s.storeyCentreY = leastY + (greatestY - leastY) / 2;
  for (int i = 1; i <= s.membersPerStorey; ++i) {
    s.storeyRadius1(i) = distance(w.x1(i), w.y1(i), s.storeyCentreX, s.storeyCentreY);
    s.storeyRadius2(i) = distance(w.x2(i), w.y2(i), s.storeyCentreX, s.storeyCentreY);
  }
  for (int i = 1; i <= s.membersPerStorey; ++i) {
    s.elevationRadius1(i) = s.storeyRadius1(i);
    s.elevationRadius2(i) = s.storeyRadius2(i);
  }
  copyRows(w, s.elevationBaseLines, s.membersPerStorey);
  copyRows(w, s.revolveBaseLines, s.membersPerStorey);
  copyRows(w, s.frameBaseLines, s.drawingMemberCount);
}

void apmfrm::panOrZoom(double multiply, double divide, double dx, double dy, double zoomStep) {
  GeometryFormState& s = state;
  Picture1.Cls();
  s.solidViewCentred = false;
  Text36.setVisible(false);
  if (zoomStep != 0) s.zoomFactor = std::max(0.1, s.zoomFactor + zoomStep);
  const double marked = runtime::Val(Text3.text());
  LinesTable& t = s.drawnLines;
  for (int i = 1; i <= s.drawingMemberCount; ++i) {
    t.move(i, multiply, divide, dx, dy);
    memberLines.draw(Picture1, t, i, i == marked ? kBlue : kRed);
  }
  copyRows(t, s.workLines, s.drawingMemberCount);
  computeFrameCentre(false);
  renewSolidViewBases();
}

}  // namespace kvt
