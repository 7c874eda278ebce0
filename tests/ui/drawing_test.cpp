// Drawing on forms and picture boxes: the display list is what a person would see.
#include <gtest/gtest.h>

#include "ui/controls.h"
#include "ui/headless/session.h"

using namespace ui;

namespace {

class Canvas : public Form {
 public:
  Canvas() : Form("Canvas") {
    setClientSize(6000, 4000);
    Picture1.Paint = [this] { Picture1.Line(0, 0, 10, 10); };
  }
  PictureBox Picture1{*this, "Picture1", {0, 0, 3060, 2060}};
  int paints = 0;
  void Form_Paint() override { ++paints; }
};

TEST(Drawing, LinesAreKeptInTwipsWithTheirColour) {
  headless::Session s;
  auto& f = s.form<Canvas>("Canvas");
  f.setAutoRedraw(true);
  f.Show();
  f.Line(2500, 3500, 2225, 3225, vbBlue);
  ASSERT_EQ(f.displayList().size(), 1u);
  const DrawOp& op = f.displayList()[0];
  EXPECT_EQ(op.kind, DrawOp::Kind::Line);
  EXPECT_DOUBLE_EQ(op.x1, 2500);
  EXPECT_DOUBLE_EQ(op.y2, 3225);
  EXPECT_EQ(op.color, vbBlue);
  EXPECT_DOUBLE_EQ(f.currentX(), 2225);
  f.Cls();
  EXPECT_TRUE(f.displayList().empty());
}

TEST(Drawing, AUserScaleMapsOntoTheClientArea) {
  headless::Session s;
  auto& f = s.form<Canvas>("Canvas");
  f.setAutoRedraw(true);
  f.Show();
  // 3000 x 2000 twips of client area inside a 4-pixel border.
  f.Picture1.Scale(0, 100, 100, 0);  // y grows upwards
  f.Picture1.setAutoRedraw(true);
  f.Picture1.Line(0, 0, 100, 100, vbRed);
  const DrawOp& op = f.Picture1.displayList().back();
  EXPECT_DOUBLE_EQ(op.x1, 0);
  EXPECT_DOUBLE_EQ(op.y1, 2000);
  EXPECT_DOUBLE_EQ(op.x2, 3000);
  EXPECT_DOUBLE_EQ(op.y2, 0);
}

TEST(Drawing, WithoutAutoRedrawPaintRedrawsFromScratch) {
  headless::Session s;
  auto& f = s.form<Canvas>("Canvas");
  f.Show();
  EXPECT_EQ(f.paints, 1);
  EXPECT_EQ(f.Picture1.displayList().size(), 1u);
  f.userResize(7000, 5000);
  EXPECT_EQ(f.paints, 2);
  EXPECT_EQ(f.Picture1.displayList().size(), 1u);  // cleared, then drawn again
}

TEST(Drawing, ACircleWithEqualStartAndEndAnglesIsWhole) {
  headless::Session s;
  auto& f = s.form<Canvas>("Canvas");
  f.setAutoRedraw(true);
  f.Show();
  f.Circle(1000, 1000, 200, vbRed, 0, 0);
  EXPECT_FALSE(f.displayList().back().arc());
  f.Circle(1000, 1000, 200, vbRed, 0, 1.5);
  EXPECT_TRUE(f.displayList().back().arc());
}

TEST(Drawing, PrintMovesTheCurrentPointLikeTheStatement) {
  headless::Session s;
  auto& f = s.form<Canvas>("Canvas");
  f.setAutoRedraw(true);
  f.Show();
  f.setCurrentX(100);
  f.setCurrentY(100);
  f.Print("AB", false);
  EXPECT_DOUBLE_EQ(f.currentX(), 100 + f.TextWidth("AB"));
  f.Print("C");
  EXPECT_DOUBLE_EQ(f.currentX(), 0);
  EXPECT_DOUBLE_EQ(f.currentY(), 100 + f.TextHeight("C"));
  EXPECT_EQ(f.displayList().size(), 2u);
  EXPECT_EQ(f.displayList()[1].text(), "C");
}

}  // namespace

namespace {

TEST(Drawing, APictureBoxMadeBiggerHearsOfItAndRedraws) {
  headless::Session s;
  auto& f = s.form<Canvas>("Canvas");
  int resizes = 0;
  f.Picture1.Resize = [&] { ++resizes; };
  f.Show();
  size_t paintedOps = f.Picture1.displayList().size();
  f.Picture1.move(0, 0, 4000, 3000);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(f.Picture1.displayList().size(), paintedOps);  // drawn afresh, not twice
  f.Picture1.move(100, 100, 4000, 3000);                   // moved only
  EXPECT_EQ(resizes, 1);
}

}  // namespace

namespace {

TEST(Drawing, RedrawingOrErasingALineDoesNotGrowTheList) {
  headless::Session s;
  auto& f = s.form<Canvas>("Canvas");
  f.Show();
  const Color face = resolveColor(vbButtonFace);
  f.Line(100, 100, 900, 100, vbRed);
  f.Line(500, 0, 500, 900, vbBlue);
  for (int i = 0; i < 50; ++i) {
    f.Line(900, 100, 100, 100, i % 2 ? vbGreen : vbRed);  // from the other end: the same line
  }
  ASSERT_EQ(f.displayList().size(), 2u);
  EXPECT_EQ(f.displayList()[1].color, vbGreen);  // the latest colour, drawn last
  f.Line(100, 100, 900, 100, face);               // erased: nothing left of it
  ASSERT_EQ(f.displayList().size(), 1u);
  EXPECT_EQ(f.displayList()[0].color, vbBlue);
  f.Line(100, 300, 900, 300, face);  // an erasure over nothing of its own ends stays
  f.Line(100, 300, 900, 300, face);
  EXPECT_EQ(f.displayList().size(), 2u);
  // Another width or style, or an XOR pen, is another picture.
  f.setDrawWidth(3);
  f.Line(500, 0, 500, 900, vbBlue);
  f.setDrawWidth(1);
  f.setDrawMode(7);
  f.Line(500, 0, 500, 900, vbBlue);
  EXPECT_EQ(f.displayList().size(), 4u);
}

// Thousands of lines drawn, drawn again from the other end and partly erased before anything
// reads the list, then drawn once more: each line that shows is kept once, in the order it was
// last drawn, in its last colour.
TEST(Drawing, ALargePictureRedrawnAndErasedKeepsEachVisibleLineOnce) {
  headless::Session s;
  auto& f = s.form<Canvas>("Canvas");
  f.Show();
  const Color face = resolveColor(vbButtonFace);
  constexpr int kLines = 6000;
  auto line = [&](int i, Color c, bool fromTheEnd) {
    const double x = i % 100 * 10, y = i / 100 * 10;
    if (fromTheEnd)
      f.Line(x + 7, y + 3, x, y, c);
    else
      f.Line(x, y, x + 7, y + 3, c);
  };
  for (int i = 0; i < kLines; ++i) line(i, vbRed, false);
  for (int i = 0; i < kLines; i += 2) line(i, vbGreen, true);
  for (int i = 0; i < kLines; i += 3) line(i, face, false);
  struct Shown {
    int line;
    Color colour;
  };
  std::vector<Shown> want;
  for (int i = 1; i < kLines; i += 2)
    if (i % 3) want.push_back({i, vbRed});
  for (int i = 0; i < kLines; i += 2)
    if (i % 3) want.push_back({i, vbGreen});
  auto check = [&] {
    const std::vector<DrawOp>& ops = f.displayList();
    ASSERT_EQ(ops.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
      SCOPED_TRACE("line " + std::to_string(want[k].line));
      EXPECT_EQ(ops[k].color, want[k].colour);
      EXPECT_EQ(std::min(ops[k].x1, ops[k].x2), want[k].line % 100 * 10);
      EXPECT_EQ(std::min(ops[k].y1, ops[k].y2), want[k].line / 100 * 10);
    }
  };
  check();
  // Drawn again after the list was read, in the order of the lines.
  want.clear();
  for (int i = 0; i < kLines; ++i)
    if (i % 3) {
      line(i, vbBlue, i % 2);
      want.push_back({i, vbBlue});
    }
  check();
}

TEST(Drawing, ALineClearedWithTheListIsNotLookedForAgain) {
  headless::Session s;
  auto& f = s.form<Canvas>("Canvas");
  f.Show();
  f.Line(0, 0, 100, 100, vbRed);
  f.Cls();
  f.Line(0, 0, 50, 50, vbRed);
  f.Line(0, 0, 100, 100, vbRed);
  EXPECT_EQ(f.displayList().size(), 2u);
}

}  // namespace
