// Drawing on the paper by mouse: two presses a member, pointer tracking, UNDO, the pick of a
// member for removal, the rubber-band selection repeated storey by storey, and moving the
// drawing.
#include <cmath>
#include <string>

#include "app/save_failure.h"
#include "frame3d/drawing_paper.h"
#include "frame3d/paper_geometry.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr const char* kSelectionFile = R"(C:\KVT\SELECTCOOR.CVL)";

float single(double v) {
  return static_cast<float>(v);
}

// The rectangle between a band's start and its current corner; none when the corner is level
// with the start in x or in y.
struct Band {
  double left, top, width, height;
};
std::optional<Band> bandBetween(double sx, double sy, double cx, double cy) {
  if (cx > sx && cy > sy) return Band{sx, sy, cx - sx, cy - sy};
  if (cx < sx && cy > sy) return Band{cx, sy, sx - cx, cy - sy};
  if (cx < sx && cy < sy) return Band{cx, cy, sx - cx, sy - cy};
  if (cx > sx && cy < sy) return Band{sx, cy, cx - sx, sy - cy};
  return std::nullopt;
}

// The midpoint of a member as the selection tests it; none when its ends coincide.
std::optional<std::pair<float, float>> midpoint(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return std::nullopt;
  const double mx = std::min(x1, x2) + std::abs(x1 - x2) / 2;
  const double my = std::min(y1, y2) + std::abs(y1 - y2) / 2;
  return std::pair{single(mx), single(my)};
}

bool strictlyInside(const ui::Shape& band, std::pair<float, float> mid) {
  const float left = single(band.left()), top = single(band.top());
  const float width = single(band.width()), height = single(band.height());
  return mid.first > left && mid.second > top && left + width > mid.first &&
         top + height > mid.second;
}

}  // namespace

// ---- drawing helpers -------------------------------------------------------------------------

void EXAMPLEFRM::drawMember(int slot, ui::Color color) {
  Line(paper.memberScreen(slot, 0), paper.memberScreen(slot, 1), paper.memberScreen(slot, 2),
       paper.memberScreen(slot, 3), color);
}

void EXAMPLEFRM::eraseMember(int slot) {
  drawMember(slot, ui::resolveColor(ui::vbButtonFace));
}

void EXAMPLEFRM::listMember(int slot) {
  RichTextBox1.setVisible(true);
  std::string line = std::to_string(slot) + ")";
  for (int c = 0; c < 4; ++c)
    line += (c ? "," : "") + runtime::CStr(paper.memberCoord(slot, c));
  RichTextBox1.setText(RichTextBox1.text() + line + "\r\n");
}

void EXAMPLEFRM::rebuildList(int members) {
  std::string text;
  for (int i = 1; i <= members; ++i) {
    text += std::to_string(i) + ")";
    for (int c = 0; c < 4; ++c) text += (c ? "," : "") + runtime::CStr(paper.memberCoord(i, c));
    text += "\r\n";
  }
  RichTextBox1.setText(text);
}

bool EXAMPLEFRM::roomFor(int members) {
  if (paper.nextMember - 1 + members <= DrawingPaperModel::lastSlot) return true;
  ui::MsgBox("The drawing paper holds " + std::to_string(DrawingPaperModel::lastSlot) +
             " members: " + std::to_string(members) + " more do not fit, so nothing is added.");
  return false;
}

// ---- Form_MouseDown: two presses a member ----------------------------------------------------

void EXAMPLEFRM::Form_MouseDown(int, int, float x, float y) {
  if (paper.editDrawingMode == -1) return;
  if (paper.selectMode == -1) {
    ape1.setVisible(false);
    paper.bandPoint[0] = x;
    paper.bandPoint[1] = y;
    paper.bandDragging = -1;
    return;
  }
  Combo1.setEnabled(false);
  if (paper.drawingEnabled == 0) return;
  Command3.setEnabled(false);
  Command43.setEnabled(false);
  const int n = paper.nextMember;
  if (paper.clickStage[1] == 0) {
    paper.memberComplete = 0;
    paper.firstClickX = x;
    paper.firstClickY = y;
    const paper::SnappedPoint p = paper::snap(x, y, paper.scaleFactor);
    Text1.setText(runtime::CStr(p.x));
    Text2.setText(runtime::CStr(p.y));
    if (n > DrawingPaperModel::lastSlot) {
      ui::MsgBox("The drawing paper holds 1500 members: no further member can be drawn.");
      return;
    }
    paper.memberScreen(n, 0) = p.X;
    paper.memberScreen(n, 1) = p.Y;
    paper.memberCoord(n, 0) = p.x;
    paper.memberCoord(n, 1) = p.y;
    paper.clickStage[1] = -1;
    return;
  }
  paper.memberComplete = -1;
  double X = x, Y = y;
  if (paper.insertColumnMode != 0) {
    X = paper.firstClickX;
    Y = paper.firstClickY + paper.columnLength * 120 * paper.scaleFactor;
  }
  const paper::SnappedPoint p = paper::snap(X, Y, paper.scaleFactor);
  Text3.setText(runtime::CStr(p.x));
  Text4.setText(runtime::CStr(p.y));
  paper.memberScreen(n, 2) = p.X;
  paper.memberScreen(n, 3) = p.Y;
  paper.memberCoord(n, 2) = p.x;
  paper.memberCoord(n, 3) = p.y;
  completeMember(n);
}

void EXAMPLEFRM::completeMember(int n) {
  auto& s = paper.memberScreen;
  auto near = [](double v, double to) { return to - 50 < v && v < to + 50; };
  // An end within 50 twips of an earlier end's x takes that x; then a nearly vertical line
  // becomes vertical and a nearly horizontal one horizontal.
  for (int k = 1; k < n; ++k)
    if (near(s(n, 0), s(k, 0))) s(n, 0) = s(k, 0);
  for (int k = 1; k < n; ++k)
    if (near(s(n, 0), s(k, 2))) s(n, 0) = s(k, 2);
  for (int k = 1; k < n; ++k)
    if (near(s(n, 2), s(k, 0))) s(n, 2) = s(k, 0);
  for (int k = 1; k < n; ++k)
    if (near(s(n, 2), s(k, 2))) s(n, 2) = s(k, 2);
  if (near(s(n, 0), s(n, 2))) s(n, 0) = s(n, 2);
  if (near(s(n, 1), s(n, 3))) s(n, 1) = s(n, 3);
  // The first end the lower one on the paper, of a horizontal member the left one.
  if (s(n, 1) < s(n, 3) || (s(n, 1) == s(n, 3) && s(n, 0) > s(n, 2))) {
    std::swap(s(n, 0), s(n, 2));
    std::swap(s(n, 1), s(n, 3));
  }
  drawMember(n, kRed);
  listMember(n);
  placeBoxes(s(n, 0), s(n, 1), s(n, 2), s(n, 3));
  placeNewLabel(s(n, 0), s(n, 1), s(n, 2), s(n, 3));
  if (paper.frameType == 1 && !memberDetails(n)) return;
  ++paper.nextMember;
  if (paper.insertBeamMode == -1 &&
      ui::MsgBox("Is any Beam to be inserted further?", ui::vbYesNo) == ui::vbNo)
    paper.insertBeamMode = 0;
  paper.clickStage[1] = 0;
  if (paper.memberLength(paper.nextMember - 1) == 0) return;
  runSplitPasses();
  if (paper.obliqueView == -1 && paper.storeysRepeated == 0 && paper.selectMode == 0)
    paper.memberTotal = paper.nextMember - 1;
}

bool EXAMPLEFRM::memberDetails(int n) {
  const double x1 = paper.memberScreen(n, 0), y1 = paper.memberScreen(n, 1);
  const double x2 = paper.memberScreen(n, 2), y2 = paper.memberScreen(n, 3);
  const bool oblique = paper.obliqueView == -1;
  // A cancelled prompt takes the member back whole; an answer that is no number, or a length of
  // 0 for a member that slants in plan (its factors would divide by it), is asked again.
  for (;;) {
    if (paper.insertColumnMode != 0) {
      paper.memberLength(n) = paper.columnLength;
    } else {
      std::optional<double> length = askNumber("Write Length Of Member In Mt");
      if (!length) {
        takeBackMember(n);
        return false;
      }
      paper.memberLength(n) = *length;
    }
    const bool slanting = !oblique && x1 != x2 && y1 != y2 && !(x2 - 150 < x1 && x1 < x2 + 150) &&
                          !(x1 < x2 && y2 - 150 < y1 && y1 < y2 + 150);
    if (!(slanting && paper.memberLength(n) == 0)) break;
  }
  if (auto f = paper::directionFactors(x1, y1, x2, y2, paper.memberLength(n), paper.scaleFactor,
                                       oblique, paper.insertBeamMode == -1)) {
    paper.memberCos(n) = f->cos;
    paper.memberSin(n) = f->sin;
  }
  if (paper.selectMode == 0 && oblique) {
    std::optional<double> floor;
    if (paper.storeysRepeated == -1) {
      if (paper.insertBeamMode == -1 || paper.insertColumnMode == -1) {
        floor = askWhole(paper.insertBeamMode == -1
                             ? "WRITE THE FLOOR NUMBER ON WHICH THE BEAM IS"
                             : "WRITE THE FLOOR NUMBER WHICH THE COLUMN SUPPORTS",
                         0, 32767);
        if (!floor) {
          takeBackMember(n);
          return false;
        }
      }
    } else {
      floor = 1;
    }
    if (floor) {
      paper.memberFloor(n) = *floor;
      paper.memberNumber(n) = n;
    }
  }
  if (paper.memberLength(n) == 0) ui::MsgBox("Undo the last line");
  return true;
}

void EXAMPLEFRM::takeBackMember(int n) {
  eraseMember(n);
  POSITXT(paper.jointBoxIndex).setVisible(false);
  POSITXT(paper.jointBoxIndex - 1).setVisible(false);
  --paper.boxPairsPlaced;
  --paper.firstBoxesPlaced;
  paper.jointBoxIndex -= 2;
  if (paper::labelPlace(paper.memberScreen(n, 0), paper.memberScreen(n, 1),
                        paper.memberScreen(n, 2), paper.memberScreen(n, 3)) &&
      paper.labelCount > 0) {
    --paper.labelCount;
    SDLBL(paper.labelCount).setVisible(false);
    // The label keeps its caption for the next member, as after UNDO.
    ++paper.undoCount;
    paper.reuseLabels = -1;
  }
  for (int c = 0; c < 4; ++c) paper.memberScreen(n, c) = paper.memberCoord(n, c) = 0;
  paper.memberLength(n) = paper.memberCos(n) = paper.memberSin(n) = 0;
  rebuildList(n - 1);
  paper.clickStage[1] = 0;
}

// ---- pointer tracking ------------------------------------------------------------------------

void EXAMPLEFRM::Form_MouseMove(int, int, float x, float y) {
  if (paper.selectMode == -1) {
    if (paper.bandDragging != -1) return;
    paper.bandPoint[2] = x;
    paper.bandPoint[3] = y;
    ape1.setVisible(true);
    if (auto b = bandBetween(paper.bandPoint[0], paper.bandPoint[1], x, y))
      ape1.move(b->left, b->top, b->width, b->height);
    return;
  }
  const paper::SnappedPoint p = paper::snap(x, y, paper.scaleFactor);
  Text6.setText(runtime::CStr(p.x));
  Text5.setText(runtime::CStr(p.y));
  if (y > paper::kOriginY) {
    Text7.setVisible(false);
  } else {
    Text7.setVisible(true);
    Text7.move(x + 300, y - 500, 1000, 300);
    Text7.setText(" (" + runtime::CStr(p.x) + " ," + runtime::CStr(p.y) + ")");
  }
  if (paper.editDrawingMode != -1) return;
  for (int i = 1; i < paper.nextMember; ++i) {
    const double x1 = paper.memberScreen(i, 0), y1 = paper.memberScreen(i, 1);
    const double x2 = paper.memberScreen(i, 2), y2 = paper.memberScreen(i, 3);
    if (x1 == x2 && y1 == y2) continue;
    paper.pickBoxLeft(i) = std::min(x1, x2) + std::abs(x1 - x2) / 2 - 250;
    paper.pickBoxTop(i) = std::min(y1, y2) + std::abs(y1 - y2) / 2 - 250;
    paper.pickBoxWidth(i) = paper.pickBoxHeight(i) = 500;
  }
  // The member under the pointer, none off every member: a click then picks nothing to remove.
  paper.hoverMember = 0;
  for (int i = 1; i < paper.nextMember; ++i)
    if (paper.pickBoxLeft(i) < p.X && p.X < paper.pickBoxLeft(i) + paper.pickBoxWidth(i) &&
        paper.pickBoxTop(i) < p.Y && p.Y < paper.pickBoxTop(i) + paper.pickBoxHeight(i))
      paper.hoverMember = i;
}

// ---- UNDO, pick and remove joint -------------------------------------------------------------

void EXAMPLEFRM::Command1_Click() {
  if (ui::MsgBox("Are you sure want to delete last line?", ui::vbYesNo) == ui::vbNo) return;
  if (paper.nextMember == 1) {
    ui::MsgBox("No Object To Erase");
    return;
  }
  const int n = paper.nextMember - 1;
  ++paper.undoCount;
  paper.reuseLabels = -1;
  paper.nextMember = n;
  eraseMember(n);
  POSITXT(paper.jointBoxIndex).setVisible(false);
  --paper.boxPairsPlaced;
  POSITXT(paper.jointBoxIndex - 1).setVisible(false);
  --paper.firstBoxesPlaced;
  paper.jointBoxIndex -= 2;
  const double x1 = paper.memberScreen(n, 0), y1 = paper.memberScreen(n, 1);
  const double x2 = paper.memberScreen(n, 2), y2 = paper.memberScreen(n, 3);
  const bool small = x1 - 100 < x2 && x2 < x1 + 100 && y1 - 100 < y2 && y2 < y1 + 100;
  if (!small && paper.labelCount > 0) {
    SDLBL(paper.labelCount - 1).setVisible(false);
    --paper.labelCount;
  }
  for (int c = 0; c < 4; ++c) paper.memberScreen(n, c) = paper.memberCoord(n, c) = 0;
  paper.memberLength(n) = paper.memberCos(n) = paper.memberSin(n) = 0;
  rebuildList(n - 1);
}

void EXAMPLEFRM::Form_Click() {
  if (paper.editDrawingMode != -1 || paper.hoverMember == 0) return;
  const int n = runtime::CInt(paper.hoverMember);
  drawMember(n, kBlue);
  ui::MsgBox("SELECTED MEMBER NUMBER TO BE REMOVED =" + runtime::CStr(paper.hoverMember));
  paper.memberToRemove = paper.hoverMember;
}

void EXAMPLEFRM::Command49_Click() {
  paper.removeJointMode = -1;
  ui::MsgBox("Please double click on the respective joint textbox that is to be deleted");
}

// ---- selection -------------------------------------------------------------------------------

void EXAMPLEFRM::Command13_Click() {
  paper.selectMode = -1;
  Command1.setEnabled(true);
  Command47.setEnabled(false);
}

void EXAMPLEFRM::Command14_Click() {
  ape1.setVisible(false);
  paper.selectMode = 0;
  Command1.setEnabled(false);
  ape1.move(paper.selectBoxLeft, paper.selectBoxTop, paper.selectBoxWidth, paper.selectBoxHeight);
  for (int i = 1; i < paper.nextMember; ++i) {
    auto mid = midpoint(paper.memberScreen(i, 0), paper.memberScreen(i, 1),
                        paper.memberScreen(i, 2), paper.memberScreen(i, 3));
    if (mid && strictlyInside(ape1, *mid)) drawMember(i, kRed);
  }
}

void EXAMPLEFRM::Form_MouseUp(int, int, float x, float y) {
  struct ClearBand {
    ui::Shape& band;
    ~ClearBand() { band.move(0, 0, 0, 0); }
  };
  if (paper.selectMode != -1) {
    ClearBand clear{ape1};
    return;
  }
  if (paper.frameType != 1) {
    paper.bandDragging = 0;
    ui::MsgBox("This command is not applicable to Grid Frame");
    ClearBand clear{ape1};
    return;
  }
  paper.bandDragging = 0;
  paper.bandPoint[2] = x;
  paper.bandPoint[3] = y;
  ape1.setVisible(true);
  if (auto b = bandBetween(paper.bandPoint[0], paper.bandPoint[1], x, y)) {
    ape1.move(b->left, b->top, b->width, b->height);
    paper.selectBoxLeft = ape1.left();
    paper.selectBoxTop = ape1.top();
    paper.selectBoxWidth = ape1.width();
    paper.selectBoxHeight = ape1.height();
  }
  std::vector<int> selected;
  for (int k = 1; k < paper.nextMember; ++k) {
    auto mid = midpoint(paper.memberScreen(k, 0), paper.memberScreen(k, 1),
                        paper.memberScreen(k, 2), paper.memberScreen(k, 3));
    if (mid && strictlyInside(ape1, *mid)) selected.push_back(k);
  }
  // The members selected, a record of the selection: one that cannot be written (a read-only
  // drive) is told, and the selection serves all the same.
  saveOrTell(kSelectionFile, [&] {
    runtime::ScopedFile out(kSelectionFile, runtime::OpenMode::Output);
    for (int k : selected)
      runtime::Write(out, static_cast<double>(k), paper.memberScreen(k, 0),
                     paper.memberScreen(k, 1), paper.memberScreen(k, 2), paper.memberScreen(k, 3));
    const runtime::Integer zero = 0;
    runtime::Write(out, zero, zero, zero, zero, zero);
    out.close();
  });
  for (int k : selected) drawMember(k, kGreen);
  paper.membersPerStorey = static_cast<Integer>(selected.size());
  // A slip is refused, quoting it, and asked again; a prompt cancelled ends here, as the band
  // stays.
  const std::optional<double> count =
      askWhole("Write the the number of storey to be repeated", 0, 32767);
  if (!count) return;
  const int n = static_cast<int>(*count);
  paper.storeyCount = n;
  const std::optional<double> height = askNumber("Write the typical height of storey in Mt");
  if (!height) return;
  const double h = *height;
  // Copies that would not all fit are refused before any is made.
  if (n > 0 && !roomFor(n * paper.membersPerStorey)) {
    ClearBand clear{ape1};
    return;
  }
  Command5.setEnabled(false);
  const double storey = h * 120 * paper.scaleFactor;
  for (int s = 1; s <= n; ++s)
    for (int src : selected) {
      copyMember(src, paper.memberScreen(src, 0), paper.memberScreen(src, 1) - s * storey,
                 paper.memberScreen(src, 2), paper.memberScreen(src, 3) - s * storey);
      const int copy = paper.nextMember - 1;
      paper.memberNumber(copy) = copy;
      paper.memberFloor(copy) = paper.memberFloor(src) + s;
    }
  rebuildList(paper.nextMember - 1);
  ClearBand clear{ape1};
}

// ---- moving the drawing ----------------------------------------------------------------------

void EXAMPLEFRM::moveDrawing(double dx, double dy) {
  for (int i = 1; i < paper.nextMember; ++i) eraseMember(i);
  for (int i = 1; i < paper.nextMember; ++i) {
    paper.memberScreen(i, 0) += dx;
    paper.memberScreen(i, 2) += dx;
    paper.memberScreen(i, 1) += dy;
    paper.memberScreen(i, 3) += dy;
    drawMember(i, kRed);
  }
  for (int k = 0; k <= paper.jointBoxIndex; ++k) {
    POSITXT(k).move(POSITXT(k).left() + dx, POSITXT(k).top() + dy);
    boxPlaces_.set(k,
                   {static_cast<float>(POSITXT(k).left()), static_cast<float>(POSITXT(k).top())});
  }
  for (int k = 0; k < paper.labelCount; ++k) {
    SDLBL(k).move(SDLBL(k).left() + dx, SDLBL(k).top() + dy);
    if (static_cast<std::size_t>(k) < laidLabels_.size()) {
      LabelText moved = laidLabels_[static_cast<std::size_t>(k)];
      moved.left = SDLBL(k).left();
      moved.top = SDLBL(k).top();
      laidLabels_.set(static_cast<std::size_t>(k), moved);
    }
  }
  for (int r = 0; r <= 2 * (paper.nextMember - 1) - 1; ++r) {
    paper.jointTable(r, 0) += dx;
    paper.jointTable(r, 1) += dy;
  }
}

}  // namespace kvt
