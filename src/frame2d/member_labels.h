// Where the member labels of a plane drawing go: each label "M<n>" beside its own member, nearer
// to it than to any other line, across no line and over no joint box or other label. The
// editors draw trusses at a few hundred twips a panel, where the labels' usual places (by the
// member's middle, as the member runs) fall on the next member or on each other, and a label laid
// over a line hides a part of it.
#pragma once

#include <optional>
#include <vector>

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt::frame2d {

struct LabelBox {
  double left = 0, top = 0, width = 0, height = 0;
};

struct MemberSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class MemberLabelLayout {
 public:
  // Every line of the drawing a label must keep off, twips.
  void addLine(const MemberSegment& s) { lines_.push_back(s); }
  // A box on the drawing (a joint's number) that a label must not cover.
  void addBox(const LabelBox& b) { boxes_.push_back(b); }
  int lines() const { return static_cast<int>(lines_.size()); }
  const MemberSegment& line(int i) const { return lines_[static_cast<std::size_t>(i)]; }

  struct Request {
    int line;                 // the member's own line, an index of the lines added
    double width, height;     // of the label's text
    LabelBox preferred;       // the editor's usual place, taken where it is clear
  };
  // The places of all the labels at once: the labels with the fewest free places first, each
  // where it leaves the others most room. A label with no free place at all keeps its usual one.
  std::vector<LabelBox> layAll(const std::vector<Request>& requests) const;
  // One label more, clear of the labels laid before it (`laid`), as a walk labels its members
  // one at a time.
  LabelBox layOne(const Request& request, const std::vector<LabelBox>& laid) const;

  // How far a label lies from a line, twips (0 where the line crosses it).
  static double distance(const LabelBox& b, const MemberSegment& s);
  static bool crosses(const LabelBox& b, const MemberSegment& s);
  static bool overlap(const LabelBox& a, const LabelBox& b);

 private:
  struct Candidate {
    LabelBox box;
    double score;  // lower is better: near the member's middle, close to it, far from the rest
  };
  std::vector<Candidate> candidates(const Request& r) const;

  std::vector<MemberSegment> lines_;
  std::vector<LabelBox> boxes_;
};

// One label to lay: the label of index `label` of the array, to read "M<number>", for the line
// `line` of the layout, by its usual place where the editor has one.
struct LabelJob {
  int label;
  int number;
  int line;
  std::optional<LabelBox> usual;
};
// Lays and shows the labels of `jobs`: all together, or one after another clear of the labels
// shown already (as a walk enters its members). Text sizes are those `form` measures.
void layMemberLabels(ui::Form& form, ui::ControlArray<ui::Label>& labels,
                     const MemberLabelLayout& layout, const std::vector<LabelJob>& jobs,
                     bool together);
// Every joint box shown, as boxes for the layout to keep off.
void addShownBoxes(MemberLabelLayout& layout, ui::ControlArray<ui::TextBox>& boxes);

// Shows `label` as "M<number>" with its text at `box`, without a background of its own, so that
// no line under it is hidden.
void showMemberLabel(ui::Label& label, int number, const LabelBox& box);

}  // namespace kvt::frame2d
