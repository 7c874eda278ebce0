// The member labels of the truss editor after a save, what a user picks members by: one label
// "M<n>" a member, beside its own member and nearer to it than to any other line, across no
// line (a label's box over a line hides a part of it), clear of the joint boxes and of each
// other. The roof truss of 8 m span and 2 m rise, 13 members, at the editor's first scale.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "frame2d/member_labels.h"
#include "truss_fixture.h"

namespace kvt {
namespace {

using frame2d::LabelBox;
using frame2d::MemberLabelLayout;
using frame2d::MemberSegment;
using testing::Suite;

constexpr double kRoof[13][4] = {
    {0, 0, 2, 0}, {2, 0, 4, 0}, {4, 0, 6, 0}, {6, 0, 8, 0},  // bottom chord
    {0, 0, 2, 1}, {2, 1, 4, 2}, {4, 2, 6, 1}, {6, 1, 8, 0},  // rafters
    {2, 0, 2, 1}, {4, 0, 4, 2}, {6, 0, 6, 1},                // posts
    {2, 1, 4, 0}, {4, 0, 6, 1}};                             // diagonals

Analisisfrmtruss& roofDrawn(Suite& s) {
  auto& f = testing::openTruss(s);
  for (const auto& r : kRoof) testing::drawTrussMember(s, f, r[0], r[1], r[2], r[3]);
  // Joints 1 to 6 inside, the hinge 7 and the roller 8 last.
  for (int box : {1, 3, 5, 9, 11, 13, 0, 7}) s->click(f.positiontxt(box));
  testing::finishTruss(s, f, "6", 2, {2, 1}, {10});
  s.drive().makeFolder(R"(C:\truss)");
  return f;
}

void expectEveryMemberLabelled(Analisisfrmtruss& f) {
  // The member lines as the drawing holds them, one a member, in the order drawn.
  std::vector<MemberSegment> lines;
  for (const ui::DrawOp& op : f.displayList())
    if (op.kind == ui::DrawOp::Kind::Line) lines.push_back({op.x1, op.y1, op.x2, op.y2});
  ASSERT_EQ(lines.size(), 13u);
  std::vector<LabelBox> labels;
  std::set<std::string> captions;
  for (auto& [i, l] : f.lblShow)
    if (l->visible()) captions.insert(l->caption());
  EXPECT_EQ(captions.size(), 13u);
  for (int m = 0; m < 13; ++m) {
    const ui::Label& l = f.lblShow(m);
    SCOPED_TRACE("M" + std::to_string(m + 1));
    ASSERT_TRUE(l.visible());
    ASSERT_EQ(l.caption(), "M" + std::to_string(m + 1));
    EXPECT_EQ(l.backStyle(), 0);
    const LabelBox b{l.left(), l.top(), f.TextWidth(l.caption()), f.TextHeight(l.caption())};
    EXPECT_LE(l.width(), b.width + 1);
    const double own = MemberLabelLayout::distance(b, lines[static_cast<std::size_t>(m)]);
    EXPECT_LT(own, 150);
    for (std::size_t j = 0; j < lines.size(); ++j) {
      EXPECT_FALSE(MemberLabelLayout::crosses(b, lines[j])) << "line " << j + 1;
      if (j != static_cast<std::size_t>(m)) {
        EXPECT_LT(own, MemberLabelLayout::distance(b, lines[j])) << "M" << j + 1 << " nearer";
      }
    }
    for (auto& [k, box] : f.positiontxt) {
      if (box->visible()) {
        EXPECT_FALSE(MemberLabelLayout::overlap(
            b, {box->left(), box->top(), box->width(), box->height()}))
            << "joint box " << k;
      }
    }
    for (std::size_t o = 0; o < labels.size(); ++o)
      EXPECT_FALSE(MemberLabelLayout::overlap(b, labels[o])) << "M" << o + 1;
    labels.push_back(b);
  }
}

TEST(TrussLabels, SavedByMouseEachMemberHasItsOwnLabelBesideIt) {
  Suite s;
  auto& f = roofDrawn(s);
  s->click(f.Option1);
  testing::expectSave(s, R"(C:\truss\roof.dat)");
  s->click(f.Command2);
  expectEveryMemberLabelled(f);
}

TEST(TrussLabels, EnteredByTheTableEachMemberHasItsOwnLabelBesideIt) {
  Suite s;
  auto& f = roofDrawn(s);
  s->expectMsgBox("close this message box, and press 'Enter key' to continue...");
  s->click(f.Option2);
  testing::tableLoads(s, std::vector<std::map<int, std::string>>(13));
  for (int i = 0; i < 13; ++i) {
    s->expectMsgBox("Do you want to select member?").answer(ui::vbYes);
    s->expectMsgBox("Fill the Property table and load table");
  }
  testing::expectSave(s, R"(C:\truss\roof.dat)");
  testing::enter(s, f.membernotxt, std::string(f.membernotxt.text()));
  expectEveryMemberLabelled(f);
}

}  // namespace
}  // namespace kvt
