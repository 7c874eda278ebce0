// The marks of a member on the paper (two joint-number boxes and a label), the numbering of the
// joints by "Fill Text Box", the boxes' own events, and the removal of members at a joint or by
// a pick, after which the paper is laid out again.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/file_function.h"
#include "frame3d/drawing_paper.h"
#include "frame3d/member_lines.h"
#include "frame3d/paper_geometry.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);

float single(double v) {
  return static_cast<float>(v);
}

}  // namespace

// ---- marks -----------------------------------------------------------------------------------

void EXAMPLEFRM::placeBoxes(double x1, double y1, double x2, double y2) {
  // The box index is the sum of both counters: for the third member both stand at 2, so its boxes
  // are 4 and, once firstBoxesPlaced is raised, 5.
  auto place = [this](double x, double y, int mergeFrom) {
    const int b = paper.boxPairsPlaced + paper.firstBoxesPlaced;
    ui::TextBox& box = this->box(b);
    // A box standing on the joint of an earlier box goes exactly onto it. The places of the
    // boxes are kept beside them, so that a paper of 3000 boxes is laid without delay.
    BoxPlaces::Place at{single(x), single(y + 50)};
    // The limits 0 and 1 leave the two boxes of the first member unmerged; set below records each
    // place for later boxes to merge with.
    if (b > mergeFrom) at = boxPlaces_.merged(at, b);
    box.move(at.left, at.top, 400, 255);
    box.setVisible(true);
    boxPlaces_.set(b, at);
    return b;
  };
  place(x1, y1, 0);
  ++paper.firstBoxesPlaced;
  paper.jointBoxIndex = static_cast<Integer>(place(x2, y2, 1));
  ++paper.boxPairsPlaced;
}

bool EXAMPLEFRM::placeLabel(double x1, double y1, double x2, double y2, Caption caption) {
  const auto where = paper::labelPlace(x1, y1, x2, y2);
  if (!where) return false;
  const int l = paper.labelCount;
  ui::Label& label = this->label(l);
  const std::string number = std::to_string(l + 1);
  // Number appends to the caption already there, which clearMarks sets to a bare M; Fresh replaces
  // it whole. Either must happen before the width is measured.
  if (caption == Caption::Number) label.setCaption(label.caption() + number);
  if (caption == Caption::Fresh) label.setCaption("M" + number);
  // Clear of the labels laid before it, so that each reads as its own.
  laidLabels_.keepFirst(static_cast<std::size_t>(l));
  LabelText text{where->left, where->top, TextWidth(label.caption()), 200};
  text.top = static_cast<float>(laidLabels_.topClear(text));
  laidLabels_.add(text);
  label.move(text.left, text.top, 500, 200);
  label.setVisible(true);
  ++paper.labelCount;
  return true;
}

void EXAMPLEFRM::placeNewLabel(double x1, double y1, double x2, double y2) {
  // A label that UNDO freed already carries the number of the slot it comes back to.
  const bool reuse = paper.reuseLabels == -1;
  placeLabel(x1, y1, x2, y2, reuse ? Caption::Keep : Caption::Number);
  if (!reuse) return;
  // With undoCount at 2, the first new label leaves 1, the second ends the reuse and leaves 0, and
  // the third is numbered again. The test has to come before the decrement.
  if (paper.undoCount <= 1) paper.reuseLabels = 0;
  if (paper.undoCount > 0) --paper.undoCount;
}

void EXAMPLEFRM::copyMember(int source, double x1, double y1, double x2, double y2) {
  const int k = paper.nextMember;
  paper.memberScreen(k, 0) = x1;
  paper.memberScreen(k, 1) = y1;
  paper.memberScreen(k, 2) = x2;
  paper.memberScreen(k, 3) = y2;
  // Length and factors come from the source unchanged, so the given ends must be those of a
  // parallel shift.
  paper.memberLength(k) = paper.memberLength(source);
  paper.memberCos(k) = paper.memberCos(source);
  paper.memberSin(k) = paper.memberSin(source);
  drawMember(k, kRed);
  for (int c = 0; c < 4; c += 2) {
    paper.memberCoord(k, c) = (paper.memberScreen(k, c) - paper::kOriginX) / 120 / paper.scaleFactor;
    paper.memberCoord(k, c + 1) =
        (paper::kOriginY - paper.memberScreen(k, c + 1)) / 120 / paper.scaleFactor;
  }
  listMember(k);
  placeBoxes(x1, y1, x2, y2);
  placeNewLabel(x1, y1, x2, y2);
  paper.nextMember = static_cast<Integer>(k + 1);
}

// ---- numbering -------------------------------------------------------------------------------

void EXAMPLEFRM::numberBox(int box, int number) {
  POSITXT(box).setText(std::to_string(number));
  const int r = paper.jointRowCount;
  paper.jointTable(r, 0) = POSITXT(box).left();
  paper.jointTable(r, 1) = POSITXT(box).top();
  paper.jointTable(r, 2) = number;
  // Ties the row to its box, by which POSITXT_Change finds the row when the box is emptied.
  paper.jointRowBox(r) = static_cast<Integer>(box);
  ++paper.jointRowCount;
}

void EXAMPLEFRM::Command20_Click() {
  paper.textBoxesFilled = -1;
  ui::MsgBox("Please click command *FINISH/SAVE EDIT FILE*");
  Text7.setVisible(false);
  Command13.setEnabled(false);
  Command14.setEnabled(false);
  if (paper.frameType != 1) return;
  // Members fill slots 1 to nextMember - 1 with two boxes each, numbered from 0: nextMember 4
  // gives last 5. With no members last is -1 and the box loops do nothing.
  const int last = 2 * paper.nextMember - 3;
  struct Box {
    float left, top;
  };
  std::vector<Box> boxes;
  for (int j = 0; j <= last; ++j) {
    boxes.push_back({boxPlaces_[j].left, boxPlaces_[j].top});
    paper.supportBoxFlag(j) = 0;
  }
  // The lowest box on a column line is the foot of the column: a support.
  for (int m = 1; m < paper.nextMember; ++m) {
    const double x1 = paper.memberScreen(m, 0), y1 = paper.memberScreen(m, 1);
    const double x2 = paper.memberScreen(m, 2);
    if (!(x2 - 75 < x1 && x1 < x2 + 75)) continue;
    int pick = -1;
    double lowest = 0;
    // Y grows downward, so the lowest box has the largest top. Boxes far below y1 are admitted
    // too, so stacked columns on one line pick the same foot.
    for (int j = 0; j <= last; ++j)
      if (x1 - 75 < boxes[j].left && boxes[j].left < x1 + 75 && boxes[j].top > y1 - 75 &&
          boxes[j].top > lowest) {
        pick = j;
        lowest = boxes[j].top;
      }
    if (pick < 0) continue;
    paper.supportBoxFlag(pick) = 1;
    POSITXT(pick).setBackColor(kYellow);
  }
  paper.supportBoxCount = 0;
  for (int j = 0; j <= last; ++j) paper.supportBoxCount += paper.supportBoxFlag(j) == 1;
  auto sameJoint = [&](int a, int b) {
    return std::abs(boxes[a].left - boxes[b].left) < 15 && std::abs(boxes[a].top - boxes[b].top) < 15;
  };
  paper.distinctJointCount = 1;
  for (int a = 1; a <= last; ++a) {
    bool seen = false;
    // A box counts only if no earlier box shares its joint. Two members meeting at one end have 4
    // boxes and give 3.
    for (int i = 0; i < a && !seen; ++i) seen = sameJoint(i, a);
    if (!seen) ++paper.distinctJointCount;
  }
  // Frame joints first, supports last; one number to the highest box of each joint.
  for (double flag : {0.0, 1.0})
    for (int i = 0; i <= last; ++i) {
      if (paper.supportBoxFlag(i) != flag) continue;
      int receiving = i;
      for (int j = 0; j <= last; ++j)
        if (sameJoint(i, j)) receiving = std::max(receiving, j);
      // A filled box keeps its number, so the other boxes of a joint are passed over here, and a
      // second run fills just the emptied ones.
      if (!POSITXT(receiving).text().empty()) continue;
      // Rows run from 0 to lastBox at most; past that the numbering stops.
      if (paper.jointRowCount > DrawingPaperModel::lastBox) return;
      int number;
      // Freed numbers go first, smallest first: with 2 and 5 freed and 8 next, the order is 2, 5,
      // 8.
      if (!freedNumbers_.empty()) {
        number = freedNumbers_.front();
        freedNumbers_.erase(freedNumbers_.begin());
      } else {
        number = paper.nextJointNumber++;
      }
      numberBox(receiving, number);
    }
}

void EXAMPLEFRM::resetNumbering() {
  for (int r = 0; r < paper.jointRowCount; ++r)
    for (int c = 0; c < 3; ++c) paper.jointTable(r, c) = 0;
  paper.jointRowCount = 0;
  paper.nextJointNumber = 1;
  freedNumbers_.clear();
  for (int j = 0; j <= DrawingPaperModel::lastBox; ++j)
    if (paper.supportBoxFlag(j) != 0) {
      paper.supportBoxFlag(j) = 0;
      POSITXT(j).setBackColor(ui::vbWindowBackground);
    }
}

std::optional<int> EXAMPLEFRM::jointAt(double x, double y) const {
  std::optional<int> joint;
  // No more rows are read than there are boxes, two to a member.
  const int rows = std::min<int>(paper.jointRowCount, 2 * (paper.nextMember - 1));
  for (int k = 0; k < rows; ++k) {
    const double left = paper.jointTable(k, 0), top = paper.jointTable(k, 1);
    // The window reaches 175 twips each way from the box's corner. If several rows match, the last
    // one wins; a number of 0 counts as none.
    if (left - 175 < x && x < left + 175 && top - 175 < y && y < top + 175 &&
        paper.jointTable(k, 2) != 0)
      joint = runtime::CInt(paper.jointTable(k, 2));
  }
  return joint;
}

void EXAMPLEFRM::POSITXT_Click(int index) {
  if (paper.removeJointMode == -1) return;
  Command1.setEnabled(false);
  Command5.setEnabled(false);
  if (paper.textBoxesFilled == 0) {
    ui::MsgBox("Text Box are to be filled after execution of command :Fill Text Box: ");
    return;
  }
  if (paper.jointEditing == -1) return;
  // 10 joints less 4 supports leave 6 frame joints: the message comes while nextJointNumber is 6
  // or less, and stops at 7.
  if (paper.supportBoxFlag(index) == 1 &&
      paper.nextJointNumber <= paper.distinctJointCount - paper.supportBoxCount)
    ui::MsgBox("some of the joint numbers remains to be given, please check");
}

void EXAMPLEFRM::POSITXT_Change(int index) {
  // suppressTakeBack_ is set while clearMarks empties the boxes; without it each numbered one
  // would be taken back here, with its messages.
  if (suppressTakeBack_ || paper.editDrawingMode != 0 || Command45.visible()) return;
  if (!POSITXT(index).text().empty()) return;
  // The emptied box gives back its own number and its own row; the rows of other boxes stay.
  int row = -1;
  for (int r = 0; r < paper.jointRowCount; ++r)
    if (paper.jointRowBox(r) == index) row = r;
  if (row < 0) return;
  const int number = runtime::CInt(paper.jointTable(row, 2));
  for (int r = row; r + 1 < paper.jointRowCount; ++r) {
    for (int c = 0; c < 3; ++c) paper.jointTable(r, c) = paper.jointTable(r + 1, c);
    paper.jointRowBox(r) = paper.jointRowBox(r + 1);
  }
  --paper.jointRowCount;
  for (int c = 0; c < 3; ++c) paper.jointTable(paper.jointRowCount, c) = 0;
  // With 8 next, giving back 7 makes 7 next again, while 3 goes into freedNumbers_, kept sorted so
  // that Command20_Click hands out the smallest first.
  if (number == paper.nextJointNumber - 1) {
    --paper.nextJointNumber;
  } else {
    freedNumbers_.insert(std::upper_bound(freedNumbers_.begin(), freedNumbers_.end(), number),
                         number);
  }
  // Set before the message so that POSITXT_Click skips its check while numbers are being changed;
  // the answer below then decides whether that lasts.
  paper.jointEditing = -1;
  ui::MsgBox("Please  reselect the joint number =" + std::to_string(number) +
             "  by clicking on the empty textbox");
  paper.jointEditing =
      ui::MsgBox("Are joint numbers to be edited further?", ui::vbYesNo) == ui::vbYes ? -1 : 0;
}

// ---- removing members ------------------------------------------------------------------------

void EXAMPLEFRM::deleteMember(int r) {
  // Read while slot r still holds the member to be removed.
  if (paper.memberFloor(r) == 1) paper.memberTotal -= 1;
  // Has to run with the old count, before nextMember drops, or the last member's two boxes would
  // stay filled and visible.
  clearMarks(paper.nextMember - 1);
  --paper.nextMember;
  const int last = paper.nextMember;  // the old last slot
  const bool loads = PathExists(paper.loadFilePath);
  auto& p = paper;
  DrawingPaperModel::Slots* moved[] = {&p.memberLength, &p.memberCos,    &p.memberSin,
                                       &p.sectionWidth, &p.sectionDepth, &p.memberFloor};
  // Removing 2 of 4 moves slots 3 and 4 to 2 and 3, and slot 4 is cleared below. When r is the
  // last slot nothing moves.
  for (int j = r; j < last; ++j) {
    for (int c = 0; c < 4; ++c) {
      p.memberScreen(j, c) = p.memberScreen(j + 1, c);
      p.memberCoord(j, c) = p.memberCoord(j + 1, c);
    }
    for (auto* a : moved) (*a)(j) = (*a)(j + 1);
    if (loads)
      for (int k = 1; k <= DrawingPaperModel::loadComponents; ++k)
        p.editLoad(k)(j) = p.editLoad(k)(j + 1);
  }
  for (int j = 1; j < last; ++j) {
    p.memberNumber(j) = j;
    if (loads) p.editLoadMember(j) = j;
  }
  for (int c = 0; c < 4; ++c) p.memberScreen(last, c) = p.memberCoord(last, c) = p.panelMemberScreen(last, c) = 0;
  for (auto* a : moved) (*a)(last) = 0;
  p.memberNumber(last) = 0;
  if (loads) {
    p.editLoadMember(last) = 0;
    for (int k = 1; k <= DrawingPaperModel::loadComponents; ++k) p.editLoad(k)(last) = 0;
  }
  // Box and label indexes follow the slots, so the remaining members are all laid again.
  relayAll(paper.nextMember - 1);
}

void EXAMPLEFRM::clearMarks(int members, bool keepCaptions) {
  // The boxes are laid again empty: the numbers given so far no longer stand.
  suppressTakeBack_ = true;
  for (int b = 0; b <= std::min(2 * members - 1, DrawingPaperModel::lastBox); ++b) {
    box(b).setText("");
    box(b).setVisible(false);
  }
  suppressTakeBack_ = false;
  // With the take-back suppressed the number rows are still there, so they are dropped here in one
  // go.
  resetNumbering();
  for (int l = 0; l <= std::min<int>(members, DrawingPaperModel::lastSlot); ++l) {
    if (!keepCaptions) label(l).setCaption("M");
    label(l).setVisible(false);
  }
}

void EXAMPLEFRM::relayAll(int members) {
  Cls();
  // placeBoxes and placeLabel take their indexes from these counters; from 0, member 1 gets boxes
  // 0 and 1 again.
  paper.boxPairsPlaced = paper.firstBoxesPlaced = paper.labelCount = 0;
  for (int m = 1; m <= members; ++m) {
    drawMember(m, kRed);
    placeBoxes(paper.memberScreen(m, 0), paper.memberScreen(m, 1), paper.memberScreen(m, 2),
               paper.memberScreen(m, 3));
    placeLabel(paper.memberScreen(m, 0), paper.memberScreen(m, 1), paper.memberScreen(m, 2),
               paper.memberScreen(m, 3), Caption::Fresh);
  }
}

void EXAMPLEFRM::POSITXT_DblClick(int index) {
  if (paper.removeJointMode != -1) return;
  // Taken before any removal, because relaying moves the boxes and this index may then belong to
  // another joint.
  const double left = POSITXT(index).left(), top = POSITXT(index).top();
  auto endsAt = [&](int j, int c) {
    // The box stands 50 below its joint, which the reach of 100 twips takes in.
    return left - 100 < paper.memberScreen(j, c) && paper.memberScreen(j, c) < left + 100 &&
           top - 100 < paper.memberScreen(j, c + 1) && paper.memberScreen(j, c + 1) < top + 100;
  };
  // Each removal shifts the slots, so the search starts over until no member ends here; nextMember
  // drops every time, which ends the loop.
  for (;;) {
    int r = 0;
    for (int j = 1; j < paper.nextMember; ++j)
      if (endsAt(j, 0) || endsAt(j, 2)) r = j;
    if (r == 0) break;
    deleteMember(r);
  }
  paper.removeJointMode = 0;
}

}  // namespace kvt
