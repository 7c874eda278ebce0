// Member generation on the paper: Rotate (the plan into the oblique view), Repeat storey,
// Repeat Bay, Offset, and the two splitting passes that cut a member where another member ends
// on it.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <string>

#include "frame3d/drawing_paper.h"
#include "frame3d/paper_geometry.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
// The turn of Rotate and the direction in which Repeat Bay lays its bays, as radians written
// the drawing's own way.
constexpr double kRotateAngle = 188.4 / 360;
constexpr double kBayAngle = 376.896 / 360;

}  // namespace

// ---- Rotate ----------------------------------------------------------------------------------

void EXAMPLEFRM::Command6_Click() {
  if (paper.frameType != 1) {
    ui::MsgBox("Rotate command is not applicable to 2D Grid Beam");
    return;
  }
  const int c = paper.nextMember - 1;
  paper.reuseLabels = -1;
  paper.obliqueView = -1;
  for (ui::CommandButton* b : {&Command19, &Command21, &Command22, &Command48, &Command49})
    b->setVisible(true);
  for (ui::Line* l : {&Line67, &Line68, &Line69}) l->setVisible(true);
  for (ui::Line* l : {&Line64, &Line65, &Line66}) l->setVisible(false);
  Command6.setEnabled(false);
  Command13.setEnabled(true);
  Command14.setEnabled(true);
  RichTextBox1.setText("");
  // The plan goes: its lines, and its boxes and labels, which are laid again turned (without
  // the numbers given to the plan's boxes, which no longer stand where they were).
  for (int i = 1; i <= c; ++i) eraseMember(i);
  clearMarks(c, true);
  paper.memberTotal = c;
  for (int i = 1; i <= c; ++i) {
    paper.memberFloor(i) = 1;
    paper.memberNumber(i) = i;
  }
  paper.jointBoxIndex = paper.boxPairsPlaced = paper.firstBoxesPlaced = paper.labelCount = 0;
  if (c > 0) {
    auto& s = paper.memberScreen;
    double ax = s(1, 0), ay = s(1, 1);
    for (int i = 1; i <= c; ++i) ax = std::min(ax, s(i, 0));
    for (int i = 1; i <= c; ++i) ax = std::min(ax, s(i, 2));
    for (int i = 1; i <= c; ++i)
      if (s(i, 0) == ax && s(i, 1) > ay) ay = s(i, 1);
    for (int i = 1; i <= c; ++i)
      if (s(i, 2) == ax && s(i, 3) > ay) ay = s(i, 3);
    const double C = std::cos(kRotateAngle), S = std::sin(kRotateAngle);
    for (int i = 1; i <= c; ++i)
      for (int e = 0; e < 4; e += 2) {
        const double x = s(i, e), y = s(i, e + 1);
        s(i, e) = C * x + S * y;
        s(i, e + 1) = -S * x + C * y;
      }
    const double dx = std::abs(s(1, 0) - ax), dy = std::abs(s(1, 1) - ay);
    for (int i = 1; i <= c; ++i) {
      for (int e = 0; e < 4; e += 2) {
        s(i, e) -= dx;
        s(i, e + 1) += dy;
        paper.memberCoord(i, e) = (s(i, e) - paper::kOriginX) / 120 / paper.scaleFactor;
        paper.memberCoord(i, e + 1) = (paper::kOriginY - s(i, e + 1)) / 120 / paper.scaleFactor;
      }
      listMember(i);
      drawMember(i, kRed);
      auto near = [](double v, double to) { return to - 120 < v && v < to + 120; };
      if (near(s(i, 0), s(i, 2))) s(i, 0) = s(i, 2);
      if (near(s(i, 2), s(i, 0))) s(i, 2) = s(i, 0);
      if (near(s(i, 1), s(i, 3))) s(i, 1) = s(i, 3);
      if (near(s(i, 3), s(i, 1))) s(i, 3) = s(i, 1);
      if (s(i, 1) < s(i, 3) || (s(i, 1) == s(i, 3) && s(i, 0) > s(i, 2))) {
        std::swap(s(i, 0), s(i, 2));
        std::swap(s(i, 1), s(i, 3));
      }
      placeBoxes(s(i, 0), s(i, 1), s(i, 2), s(i, 3));
      placeLabel(s(i, 0), s(i, 1), s(i, 2), s(i, 3), Caption::Keep);
    }
  }
  paper.reuseLabels = paper.undoCount != 0 ? -1 : 0;
}

// ---- Repeat storey and Repeat Bay ------------------------------------------------------------

std::optional<EXAMPLEFRM::RepeatAnswers> EXAMPLEFRM::askRepeat(const std::string& countPrompt,
                                                               const std::string& sizePrompt) {
  // Both answers and the room for the copies come first: a cancelled or refused repeat leaves
  // the paper, its floors and its buttons as they were.
  // "1,5" or "2O" is refused, quoting it, and asked again, never taken as 15 or 2.
  const std::optional<double> count = askWhole(countPrompt, 0, 32767);
  if (!count) return std::nullopt;
  const int repeats = static_cast<int>(*count);
  const std::optional<double> size = askNumber(sizePrompt);
  if (!size) return std::nullopt;
  if (repeats > 0 && !roomFor(repeats * (paper.nextMember - 1))) return std::nullopt;
  return RepeatAnswers{repeats, paper.scaleFactor * (120 * *size)};
}

void EXAMPLEFRM::Command5_Click() {
  if (paper.frameType != 1) {
    ui::MsgBox("Repeat Storey command is not applicable to 2D Grid Beam");
    return;
  }
  const auto answers = askRepeat("Write the the number of storey to be repeated",
                                 "Write the typical height of storey in Mt");
  if (!answers) return;
  const int repeats = answers->count, n = paper.nextMember - 1;
  const double h = answers->shift;
  paper.storeysRepeated = -1;
  Command47.setEnabled(false);
  paper.memberTotal = n;
  paper.membersPerStorey = static_cast<Integer>(n);
  for (int m = 1; m <= n; ++m) {
    paper.memberFloor(m) = 1;
    paper.memberNumber(m) = m;
  }
  paper.storeyCount = repeats;
  Command5.setEnabled(false);
  for (int j = 1; j <= repeats; ++j) {
    const int first = paper.nextMember;
    for (int k = first; k <= first + n - 1; ++k) {
      const int s = k - n;
      copyMember(s, paper.memberScreen(s, 0), paper.memberScreen(s, 1) - h,
                 paper.memberScreen(s, 2), paper.memberScreen(s, 3) - h);
      paper.memberFloor(k) = j + 1;
      paper.memberNumber(k) = k;
    }
  }
}

void EXAMPLEFRM::Command47_Click() {
  if (paper.frameType != 1 || paper.obliqueView != -1) {
    ui::MsgBox("Repeat Bay command is applicable to a 3D frame only after :ROTATE:");
    Command47.setEnabled(false);
    return;
  }
  const auto answers = askRepeat("Write the the number of Bay to be repeated",
                                 "Write the typical width of Bay in Mt");
  if (!answers) return;
  const int repeats = answers->count, n = paper.nextMember - 1;
  const double d = answers->shift;
  paper.storeysRepeated = 0;
  Command5.setEnabled(false);
  const double dx = d * std::cos(kBayAngle), dy = d * std::sin(kBayAngle);
  for (int j = 1; j <= repeats; ++j) {
    const int first = paper.nextMember;
    for (int k = first; k <= first + n - 1; ++k) {
      const int s = k - n;
      copyMember(s, paper.memberScreen(s, 0) - dx, paper.memberScreen(s, 1) - dy,
                 paper.memberScreen(s, 2) - dx, paper.memberScreen(s, 3) - dy);
    }
  }
  paper.memberTotal = paper.nextMember - 1;
  paper.membersPerStorey = static_cast<Integer>(paper.nextMember - 1);
  for (int m = 1; m < paper.nextMember; ++m) {
    paper.memberFloor(m) = 1;
    paper.memberNumber(m) = m;
  }
  Command47.setEnabled(false);
}

// ---- Offset ----------------------------------------------------------------------------------

void EXAMPLEFRM::Command48_Click() {
  if (paper.frameType != 1) return;
  paper.memberComplete = -1;
  paper.insertColumnMode = 0;
  const std::optional<double> chosen =
      askWhole("write member number whose  another parallel member is to be drawn", 0,
               DrawingPaperModel::lastSlot);
  if (!chosen) return;
  const double n = *chosen;
  if (n < 0 || n > DrawingPaperModel::lastSlot) return;
  const int src = static_cast<int>(n);
  const double X1 = paper.memberScreen(src, 0), Y1 = paper.memberScreen(src, 1);
  const double X2 = paper.memberScreen(src, 2), Y2 = paper.memberScreen(src, 3);
  bool right;
  if (X2 > X1 && Y1 > 0) {
    right = true;
  } else if (X1 > X2 && Y1 > 0) {
    right = false;
  } else {
    if (X2 - 125 < X1 && X1 < X2 + 125) ui::MsgBox("This command is not applicable for column");
    return;
  }
  const std::optional<double> distance =
      askNumber(right ? "write distance in mt,+ve if downward else -ve"
                      : "write distance in mt,-ve if downward else +ve");
  if (!distance) return;
  if (!roomFor(1)) return;
  const double D = *distance * paper.scaleFactor * 120;
  const double slope = (Y1 - Y2) / (right ? X2 - X1 : X1 - X2);
  const double g = std::atan(slope) * 360 / 6.2808;
  const double t = g * 2 * 3.1408 / 360;
  const double DC = D * std::cos(t), DS = D * std::sin(t);
  const int m = paper.nextMember;
  const double dy = right ? DC : -DC;
  paper.memberScreen(m, 0) = X1 + DS;
  paper.memberScreen(m, 1) = Y1 + dy;
  paper.memberScreen(m, 2) = X2 + DS;
  paper.memberScreen(m, 3) = Y2 + dy;
  drawMember(m, kRed);
  paper.memberLength(m) = paper.memberLength(src);
  paper.memberCos(m) = paper.memberCos(src);
  paper.memberSin(m) = paper.memberSin(src);
  paper.memberFloor(m) = paper.memberFloor(src);
  paper.memberNumber(m) = m;
  placeBoxes(paper.memberScreen(m, 0), paper.memberScreen(m, 1), paper.memberScreen(m, 2),
             paper.memberScreen(m, 3));
  placeNewLabel(paper.memberScreen(m, 0), paper.memberScreen(m, 1), paper.memberScreen(m, 2),
                paper.memberScreen(m, 3));
  paper.nextMember = static_cast<Integer>(m + 1);
  runSplitPasses();
  if (paper.obliqueView == -1 && paper.storeysRepeated == 0 && paper.selectMode == 0)
    paper.memberTotal = paper.nextMember - 1;
}

// ---- splitting -------------------------------------------------------------------------------

void EXAMPLEFRM::runSplitPasses() {
  const bool enabled = paper.memberComplete == -1;
  const std::optional<int> first = splitMembersPass(1, paper.nextMember, enabled);
  // The second pass starts from the members the first pass left, however many it cut.
  const std::optional<int> second =
      splitMembersPass(2, first.value_or(paper.nextMember), enabled);
  if (!second) return;
  paper.splitNextMember = static_cast<Integer>(*second);
  if (paper.nextMember > 1 && paper.frameType == 1 && paper.editDrawingMode == 0 && enabled)
    paper.nextMember = paper.splitNextMember;
}

void EXAMPLEFRM::redrawAll() {
  clearMarks(paper.nextMember - 1);
  relayAll(paper.nextMember - 1);
}

namespace {

// The ends of the members of a pass, ordered by x, to tell quickly whether one lies in the
// open 50-twip square round a scan point.
class EndIndex {
 public:
  void build(const DrawingPaperModel::Ends& e, int members, int column) {
    ends_.clear();
    for (int r = 1; r <= members; ++r) ends_.push_back({e(r, column), e(r, column + 1)});
    std::sort(ends_.begin(), ends_.end());
  }
  bool near(double px, double py) const {
    auto it = std::upper_bound(ends_.begin(), ends_.end(), std::pair{px - 25, 1e300});
    for (; it != ends_.end() && it->first < px + 25; ++it)
      if (it->first > px - 25 && py - 25 < it->second && it->second < py + 25) return true;
    return false;
  }

 private:
  std::vector<std::pair<double, double>> ends_;
};

}  // namespace

std::optional<int> EXAMPLEFRM::splitMembersPass(int pass, int a, bool enabled) {
  if (!(a > 1 && paper.frameType == 1 && enabled)) return std::nullopt;
  auto& e = paper.memberScreen;
  const int endColumn = pass == 1 ? 0 : 2;
  const int N = a - 1;
  EndIndex index;
  index.build(e, a - 1, endColumn);
  for (int q = 1; q <= N; ++q) {
    const double x1 = e(q, 0), y1 = e(q, 1), x2 = e(q, 2), y2 = e(q, 3);
    const paper::ScanCase scan = paper::scanCaseOf(x1, y1, x2, y2);
    if (scan == paper::ScanCase::None) continue;
    const double run = paper::scanRun(scan, x1, y1, x2, y2);
    double px = 0, py = 0;
    bool cut = false;
    for (int d = 160; d <= run - 150 && !cut; d += 10) {
      paper::scanPoint(scan, x1, y1, x2, y2, d, px, py);
      cut = index.near(px, py);
    }
    if (!cut) continue;
    // A cut needs a free slot for its second piece; a full paper keeps its members whole.
    if (a - 1 >= DrawingPaperModel::lastSlot) break;
    paper.splitFlagA = -1;
    ++a;
    double first = 0, second = 0;
    paper::pieceLengths(scan, x1, y1, x2, y2, px, py, paper.scaleFactor, first, second);
    // Members behind the cut move up one slot with everything that goes with them.
    auto& p = paper;
    DrawingPaperModel::Slots* moved[] = {&p.memberLength, &p.memberCos,    &p.memberSin,
                                         &p.memberFloor,  &p.sectionDepth, &p.sectionWidth};
    const bool loads = p.editReopened == -1;
    for (int i = a - 1; i >= q + 2; --i) {
      for (int c = 0; c < 4; ++c) e(i, c) = e(i - 1, c);
      for (auto* arr : moved) (*arr)(i) = (*arr)(i - 1);
      if (loads)
        for (int k = 1; k <= DrawingPaperModel::loadComponents; ++k)
          p.editLoad(k)(i) = p.editLoad(k)(i - 1);
    }
    for (auto* arr : moved) (*arr)(q + 1) = (*arr)(q);
    e(q, 2) = px;
    e(q, 3) = py;
    e(q + 1, 0) = px;
    e(q + 1, 1) = py;
    e(q + 1, 2) = x2;
    e(q + 1, 3) = y2;
    p.memberLength(q) = first;
    p.memberLength(q + 1) = second;
    for (int i = 1; i < a; ++i) {
      p.memberNumber(i) = i;
      if (loads) p.editLoadMember(i) = i;
    }
    if (loads)
      for (int k = 1; k <= DrawingPaperModel::loadComponents; ++k)
        p.editLoad(k)(q) = p.editLoad(k)(q + 1) = 0;
    index.build(e, a - 1, endColumn);
  }
  if (paper.splitFlagA == -1) {
    clearMarks(a - 1);
    relayAll(a - 1);
  }
  paper.splitFlagA = 0;
  return a;
}

}  // namespace kvt
