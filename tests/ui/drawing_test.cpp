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

// A handler that redraws every member at each pointer move must not grow the list: a copy-pen
// line over one of the same ends, width and style takes its place, on top of what came between.
TEST(Drawing, ALineDrawnAgainOverItselfReplacesTheEarlierOne) {
  headless::Session s;
  auto& f = s.form<Canvas>("Canvas");
  f.setAutoRedraw(true);
  f.Show();
  f.Line(0, 0, 100, 100, vbRed);
  f.Line(50, 0, 50, 100, vbCyan);
  for (int move = 0; move < 1000; ++move) f.Line(0, 0, 100, 100, move % 2 ? vbRed : vbGreen);
  ASSERT_EQ(f.displayList().size(), 2u);
  EXPECT_EQ(f.displayList()[0].color, vbCyan);
  EXPECT_EQ(f.displayList()[1].color, vbRed);
  f.setDrawWidth(2);  // another width, another line
  f.Line(0, 0, 100, 100, vbBlue);
  f.setDrawMode(7);  // an XOR line changes the pixels under it: both stay
  f.Line(0, 0, 100, 100, vbBlue);
  EXPECT_EQ(f.displayList().size(), 4u);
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
  EXPECT_FALSE(f.displayList().back().arc);
  f.Circle(1000, 1000, 200, vbRed, 0, 1.5);
  EXPECT_TRUE(f.displayList().back().arc);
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
  EXPECT_EQ(f.displayList()[1].text, "C");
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
