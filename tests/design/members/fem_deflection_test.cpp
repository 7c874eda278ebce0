// Fixed-end moments and deflections: the closed forms of each load kind, the point-load table
// and its edit, the drawing to scale, the station table and its zoom, the cantilever cases.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "app/suite.h"
#include "design/members/deflection.h"
#include "design/members/fixed_moment.h"
#include "design/members/report_rows.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;
using testing::textLines;

void enter(Suite& s, ui::TextBox& box, const std::string& text) {
  box.setText(text);
  s->pressKey(box, ui::vbKeyReturn);
}

double value(ui::TextBox& b) {
  return runtime::Val(b.text());
}

struct FixedMomentFixture : ::testing::Test {
  Suite s;
  FIXEDMOMENTFRM& f = s.form<FIXEDMOMENTFRM>("FIXEDMOMENTFRM");
  FixedMomentFixture() { f.Show(); }
  void span(const char* l) {
    s->expectInputBox("Please Write The Length Of Member In Mt").answer(l);
    s->click(f.Command1);
  }
};

TEST_F(FixedMomentFixture, ClosedFormsOfEachLoadKind) {
  span("6");
  EXPECT_EQ(f.Text(23).text(), "6");
  enter(s, f.Text(1), "1");
  enter(s, f.Text(3), "50");
  enter(s, f.Text(4), "3");
  enter(s, f.Text(5), "3");
  EXPECT_EQ(f.RichTextBox1.text(), "1) 50,3,3\r\n");
  EXPECT_TRUE(f.Command4.enabled());
  const std::pair<int, const char*> loads[] = {
      {6, "10"},  {7, "0"},  {8, "0"},  {9, "6"},   {10, "12"}, {11, "0"}, {12, "0"},
      {13, "6"},  {14, "8"}, {15, "3"}, {16, "3"},  {17, "5"},  {18, "6"}, {19, "4"},
      {20, "6"},  {21, "10"}, {22, "6"}, {42, "10"}, {43, "3"}, {44, "0"}};
  for (auto [n, t] : loads) enter(s, f.Text(n), t);
  s->click(f.Command2);
  const double L = 6;
  EXPECT_DOUBLE_EQ(value(f.Text(24)), 50 * L / 8);
  EXPECT_NEAR(value(f.Text(26)), 10 * L * L / 12, 1e-9);
  EXPECT_NEAR(value(f.Text(28)), 12 * L * L / 20, 1e-9);
  EXPECT_NEAR(value(f.Text(29)), 12 * L * L / 30, 1e-9);
  EXPECT_NEAR(value(f.Text(30)), 5 * 8 * L * L / 96, 1e-9);
  EXPECT_NEAR(value(f.Text(32)), 5 * L * L / 60, 1e-9);
  EXPECT_NEAR(value(f.Text(34)), 0.06666666666 * 4 * L * L, 1e-9);
  EXPECT_NEAR(value(f.Text(36)), 10 * L * L / 12, 1e-9);
  EXPECT_NEAR(value(f.Text(38)), 10 * L * L / 12, 1e-9);
  double total = 0;
  for (int n = 24; n <= 38; n += 2) total += value(f.Text(n));
  EXPECT_NEAR(value(f.Text(40)), total, 1e-9);
}

// A load placed by lengths from the ends: they must add up to the span (a + b + c, a + b for the
// triangle, 2a + c for U.D.L2), else the load is worked on a beam of another length. L 7, w 20
// over c 3 with a 1.5: b 4.5 (meant 2.5) is refused; 2.5 gives 54.18 and 42.24 kN-m. Lengths
// rounded at the places they are typed to are no misfit.
TEST_F(FixedMomentFixture, LoadsWhosePlacesDoNotFitTheSpanAreRefused) {
  span("7");
  struct Case {
    std::vector<std::pair<int, const char*>> boxes;
    const char* refusal;  // nullptr: worked out
  } const cases[] = {
      {{{6, "20"}, {7, "1.5"}, {8, "4.5"}, {9, "3"}},
       "\"a in M\" + \"b in M\" + \"c in M\" of \"U.D.L1 in KN/M\" add up to 9 M where the span is "
       "7 M: the load must lie on the span."},
      {{{6, "20"}, {7, "1.5"}, {8, "2.5"}, {9, "3"}}, nullptr},
      {{{6, "20"}, {7, "2.333"}, {8, "2.333"}, {9, "2.333"}}, nullptr},  // 6.999 to the mm
      // Thirds to one place are 100 mm short, each good to 50 mm, the span held to the same.
      {{{6, "20"}, {7, "2.3"}, {8, "2.3"}, {9, "2.3"}}, nullptr},
      // A whole span is held to the places of the lengths beside it: to the mm, 6 mm short is
      // no rounding of 7 m.
      {{{6, "20"}, {7, "2.333"}, {8, "2.333"}, {9, "2.328"}},
       "\"a in M\" + \"b in M\" + \"c in M\" of \"U.D.L1 in KN/M\" add up to 6.994 M where the span "
       "is 7 M: the load must lie on the span."},
      {{{10, "12"}, {11, "1"}, {12, "1"}, {13, "4"}},
       "\"a in M\" + \"b in M\" + \"c in M\" of \"V.D.L in KN/M\" add up to 6 M where the span is 7 "
       "M: the load must lie on the span."},
      {{{14, "6"}, {15, "3"}, {16, "3"}},
       "\"a in M\" + \"b in M\" of \"Triangular Load KN/M\" add up to 6 M where the span is 7 M: the "
       "load must lie on the span."},
      {{{42, "10"}, {43, "3"}, {44, "3"}},
       "2 x \"a in M\" + \"c in M\" of \"U.D.L2 in KN/M\" add up to 9 M where the span is 7 M: the "
       "load must lie on the span."},
      {{{42, "10"}, {43, "2"}, {44, "3"}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boxes.front().second);
    for (int n : {6, 10, 14, 42}) f.Text(n).setText("");
    for (auto [n, t] : c.boxes) f.Text(n).setText(t);
    if (c.refusal) s->expectMsgBox(c.refusal);
    s->click(f.Command2);
    EXPECT_EQ(f.Text(40).text().empty(), c.refusal != nullptr);
  }
  for (int n : {6, 10, 14, 42}) f.Text(n).setText("");
  f.Text(6).setText("20"), f.Text(7).setText("1.5"), f.Text(8).setText("2.5"), f.Text(9).setText("3");
  s->click(f.Command2);
  EXPECT_NEAR(value(f.Text(26)), 54.18, 0.005);
  EXPECT_NEAR(value(f.Text(27)), 42.24, 0.005);
  // A point load typed with a and b that do not meet.
  f.Text(6).setText("");
  enter(s, f.Text(1), "1");
  enter(s, f.Text(3), "50");
  enter(s, f.Text(4), "3");
  enter(s, f.Text(5), "3");
  s->expectMsgBox("\"a in M\" + \"b in M\" of point load 1 add up to 6 M where the span is 7 M: the "
                  "load must lie on the span.");
  s->click(f.Command2);
  EXPECT_EQ(f.Text(24).text(), "");
  // A load past the support meets the span's length with a b below 0: it is off the span, where
  // a load at the support itself (a 0) holds nothing at the ends.
  const struct {
    const char *a, *b, *refusal;
  } ends[] = {{"8", "-1", "\"b in M\" of point load 1 is -1 M: the load must lie on the span."},
              {"-1", "8", "\"a in M\" of point load 1 is -1 M: the load must lie on the span."},
              {"0", "7", nullptr}};
  for (const auto& e : ends) {
    SCOPED_TRACE(e.a);
    enter(s, f.Text(1), "1");
    enter(s, f.Text(3), "50");
    enter(s, f.Text(4), e.a);
    enter(s, f.Text(5), e.b);
    if (e.refusal) s->expectMsgBox(e.refusal);
    s->click(f.Command2);
    EXPECT_EQ(f.Text(24).text(), e.refusal ? "" : "0");
  }
}

// Each length is good to half the last place it was typed to: a span measured to the mm with
// places typed to the cm (7.235 as 2.41 + 2.42 + 2.41, each good to 5 mm) fits it; 35 mm past
// what their rounding allows does not.
TEST_F(FixedMomentFixture, PlacesTypedCoarserThanTheSpanFitItToTheirOwnRounding) {
  span("7.235");
  struct Case {
    const char *a, *b, *c;
    const char* refusal;  // nullptr: worked out
  } const cases[] = {
      {"2.41", "2.42", "2.41", nullptr},
      {"2.41", "2.45", "2.41",
       "\"a in M\" + \"b in M\" + \"c in M\" of \"U.D.L1 in KN/M\" add up to 7.27 M where the span "
       "is 7.235 M: the load must lie on the span."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    f.Text(6).setText("20"), f.Text(7).setText(c.a), f.Text(8).setText(c.b), f.Text(9).setText(c.c);
    if (c.refusal) s->expectMsgBox(c.refusal);
    s->click(f.Command2);
    EXPECT_EQ(f.Text(40).text().empty(), c.refusal != nullptr);
  }
  // A point load at 3.6 m with b to the cm, 3.64 for 3.635.
  f.Text(6).setText("");
  enter(s, f.Text(1), "1");
  enter(s, f.Text(3), "50");
  enter(s, f.Text(4), "3.6");
  enter(s, f.Text(5), "3.64");
  s->click(f.Command2);
  EXPECT_NEAR(value(f.Text(24)), 50 * 3.6 * 3.64 * 3.64 / (7.235 * 7.235), 1e-9);
  s->verifyAllShown();
}

// The parabolic loads and the U.D.L lie on the whole span: the "L in M" of their rows is the span
// or nothing. U.D.L 4 with L 3 on 7.235 m gave the whole span's 4 x 7.235^2 / 12 = 17.448 kN-m
// with no word; an L to its own rounding of the span (7.24 for 7.235) is the span, an L left
// empty shows the span it is worked on, and a row without a load is not read.
TEST_F(FixedMomentFixture, FullSpanLoadsTakeTheSpanTheirLBoxMustShow) {
  span("7.235");
  struct Case {
    int w, l;
    const char* text;
    const char* refusal;  // nullptr: worked out
  } const cases[] = {
      {21, 22, "3",
       "\"L in M\" of \"U.D.L in KN/M\" is 3 M where the span is 7.235 M: the load lies on the "
       "whole span (\"U.D.L1 in KN/M\" takes a load on part of it)."},
      {17, 18, "7",
       "\"L in M\" of \"Parabollic load1 KN/M\" is 7 M where the span is 7.235 M: the load lies "
       "on the whole span (\"U.D.L1 in KN/M\" takes a load on part of it)."},
      {19, 20, "14.47",
       "\"L in M\" of \"Parabollic load2 KN/M\" is 14.47 M where the span is 7.235 M: the load "
       "lies on the whole span (\"U.D.L1 in KN/M\" takes a load on part of it)."},
      {21, 22, "7.235", nullptr},
      {21, 22, "7.24", nullptr},  // to the cm
      {17, 18, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (int n : {17, 18, 19, 20, 21, 22}) f.Text(n).setText("");
    f.Text(c.w).setText("4");
    f.Text(c.l).setText(c.text);
    if (c.refusal) s->expectMsgBox(c.refusal);
    s->click(f.Command2);
    EXPECT_EQ(f.Text(40).text().empty(), c.refusal != nullptr);
  }
  EXPECT_EQ(f.Text(18).text(), "7.235");  // left empty: the span it was worked on
  EXPECT_NEAR(value(f.Text(32)), 4 * 7.235 * 7.235 / 60, 1e-9);
  // A row without a load: its L is not read.
  for (int n : {17, 18, 19, 20, 21, 22}) f.Text(n).setText("");
  f.Text(22).setText("3");
  s->click(f.Command2);
  EXPECT_EQ(f.Text(36).text(), "0");
  EXPECT_EQ(f.Text(22).text(), "3");
  s->verifyAllShown();
}

// A list of point loads given again starts afresh: a load of the earlier list that the new one
// does not show is never taken, and a Calculate before the list is complete names the load
// still to come. L 6: 10 @ 1 (b 5), 20 @ 2 (b 4), 30 @ 3 (b 3) give P a b2 / L2 = 6.944 + 17.778
// + 22.5 = 47.222 at the left and P a2 b / L2 = 1.389 + 8.889 + 22.5 = 32.778 at the right; a
// new list of three with 5 @ 1 and 5 @ 2 typed is refused (the old 30 kN at 3 m gave 30.417 and
// 25.417), and with its third load 0 @ 3 gives 3.472 + 4.444 = 7.917 and 0.694 + 2.222 = 2.917.
TEST_F(FixedMomentFixture, AListGivenAgainTakesOnlyItsOwnLoads) {
  span("6");
  auto list = [this](std::initializer_list<std::array<const char*, 3>> loads, int count) {
    enter(s, f.Text(1), std::to_string(count));
    for (const auto& l : loads)
      for (int k = 0; k < 3; ++k) enter(s, f.Text(3 + k), l[k]);
  };
  list({{"10", "1", "5"}, {"20", "2", "4"}, {"30", "3", "3"}}, 3);
  s->click(f.Command2);
  EXPECT_NEAR(value(f.Text(24)), 47.2222, 5e-5);
  EXPECT_NEAR(value(f.Text(25)), 32.7778, 5e-5);
  list({{"5", "1", "5"}, {"5", "2", "4"}}, 3);
  EXPECT_EQ(f.RichTextBox1.text(), "1) 5,1,5\r\n2) 5,2,4\r\n");
  s->expectMsgBox("Point load 3 of the 3 given in \"No. of pointload on beam\" is not entered "
                  "yet: please type its \"Magnitude KN\", \"a in M\" and \"b in M\", pressing "
                  "Enter in each, or give \"No. of pointload on beam\" again.");
  s->click(f.Command2);
  EXPECT_EQ(f.Text(24).text(), "");
  EXPECT_EQ(f.Text(41).text(), "");
  // The drawing shows the two loads of the list, not the old third.
  s->select(f.Combo1, 1);
  s->click(f.Command3);
  int arrows = 0;
  for (const ui::DrawOp& op : f.displayList())
    if (op.color == ui::vbBlack && op.x1 == op.x2 && op.y2 == 5280) ++arrows;
  EXPECT_EQ(arrows, 2);
  for (int k = 0; k < 3; ++k) enter(s, f.Text(3 + k), std::array{"0", "3", "3"}[k]);
  s->click(f.Command2);
  EXPECT_NEAR(value(f.Text(24)), 7.9167, 5e-5);
  EXPECT_NEAR(value(f.Text(25)), 2.9167, 5e-5);
  s->verifyAllShown();
}

TEST_F(FixedMomentFixture, EditARowAndRefuseWhatCannotBeCalculated) {
  enter(s, f.Text(1), "2");
  enter(s, f.Text(3), "50");
  enter(s, f.Text(4), "2");
  enter(s, f.Text(5), "4");
  enter(s, f.Text(3), "20");
  enter(s, f.Text(4), "1");
  enter(s, f.Text(5), "5");
  EXPECT_EQ(f.RichTextBox1.text(), "1) 50,2,4\r\n2) 20,1,5\r\n");
  s->expectInputBox("write serialno of the point load i.e to be edited:").answer("1");
  s->click(f.Command4);
  EXPECT_EQ(f.Text(3).text(), "50");
  enter(s, f.Text(3), "60");
  enter(s, f.Text(4), "2");
  enter(s, f.Text(5), "4");
  EXPECT_EQ(f.RichTextBox1.text(), "1) 60,2,4\r\n2) 20,1,5\r\n");
  EXPECT_EQ(f.editMode, 0);
  // Without a span nothing can be calculated; old results do not stay.
  f.Text(24).setText("7");
  s->expectMsgBox("The span is 0: give the length of the member with \"Draw Member\".");
  s->click(f.Command2);
  EXPECT_EQ(f.Text(24).text(), "");
  s->expectMsgBox("\"No. of pointload on beam\" can be at most 25.");
  enter(s, f.Text(1), "26");
  // An empty length box asks for its value.
  s->expectMsgBox("Please Enter the value");
  enter(s, f.Text(7), "");
}

TEST_F(FixedMomentFixture, LoadsDrawnToScale) {
  s->select(f.Combo1, 1);  // 1unit:1Mt
  EXPECT_EQ(f.scaleFactor, 4);
  span("6");
  ASSERT_EQ(f.displayList().size(), 3u);
  EXPECT_EQ(f.displayList()[1].x2, 3360);
  enter(s, f.Text(6), "10");
  enter(s, f.Text(7), "1");
  enter(s, f.Text(8), "3");
  enter(s, f.Text(9), "2");  // c scale 8: nine arrows
  enter(s, f.Text(17), "5");
  enter(s, f.Text(18), "6");
  enter(s, f.Text(19), "4");
  enter(s, f.Text(20), "6");
  s->click(f.Command3);
  EXPECT_EQ(f.displayList().size(), 3u + 9 * 3);
  EXPECT_TRUE(f.Shape8.visible());
  EXPECT_EQ(f.Shape8.top(), 5280);  // parabolic load 2 took the oval over
  EXPECT_EQ(f.Shape9.left(), 500);
  // U.D.L2 with a * scale = 1.5: two arrows a group when all loads show, one alone.
  enter(s, f.Text(42), "10");
  enter(s, f.Text(43), "0.375");
  enter(s, f.Text(44), "5");
  f.udl1.w = 0;
  f.parabolic1 = f.parabolic2 = 0;
  s->click(f.Command3);
  EXPECT_EQ(f.displayList().size(), 3u + 4 * 3);
  s->mouseDown(f.Option8, 1, 0, 10, 10);
  EXPECT_EQ(f.displayList().size(), 3u + 2 * 3);
}

// The drawing shows the numbers as they stand: with no scale chosen every load stands on the
// left support's line, a load running past the span is drawn past it, and a symbol that cannot
// be drawn ends the drawing where it stands, all without a word.
TEST_F(FixedMomentFixture, LoadsDrawnWithoutAScaleAndPastTheSpan) {
  span("6");
  enter(s, f.Text(1), "1");
  enter(s, f.Text(3), "50");
  enter(s, f.Text(4), "3");
  enter(s, f.Text(5), "3");
  s->click(f.Option1);  // the point load, no scale: all at x 480
  int heads = 0;
  for (const ui::DrawOp& op : f.displayList()) {
    EXPECT_EQ(op.x1, 480);
    heads += op.x2 == 360 || op.x2 == 600;
  }
  EXPECT_EQ(heads, 2);
  const std::size_t pointLoadDrawing = f.displayList().size();
  enter(s, f.Text(21), "10");  // a U.D.L band of width -40 ends the drawing after the point load
  s->click(f.Command3);
  EXPECT_EQ(f.displayList().size(), pointLoadDrawing);
  EXPECT_FALSE(f.Shape10.visible());

  s->select(f.Combo1, 1);  // 1unit:1Mt, 480 twips a metre: the member runs to 3360
  f.udl = 0;
  enter(s, f.Text(10), "10");
  enter(s, f.Text(11), "5");
  enter(s, f.Text(12), "0");
  enter(s, f.Text(13), "4");  // 5 + 4 m on a 6 m span
  s->click(f.Option3);
  ASSERT_EQ(f.displayList().size(), 3u + 4);
  const ui::DrawOp& slope = f.displayList().back();
  EXPECT_EQ(slope.x1, 480 + 480 * 5);
  EXPECT_EQ(slope.x2, 480 + 480 * 9);  // past the right support at 3360
  EXPECT_EQ(slope.color, ui::RGB(255, 0, 0));
}

struct DeflectionFixture : ::testing::Test {
  Suite s;
  DEFLECTIONFRM& f = s.form<DEFLECTIONFRM>("DEFLECTIONFRM");
  DeflectionFixture() { f.Show(); }
};

TEST_F(DeflectionFixture, SuperposedLoadsAtAPoint) {
  enter(s, f.Text(1), "6");
  enter(s, f.Text(2), "1");
  enter(s, f.Text(4), "20");
  enter(s, f.Text(5), "1.5");
  EXPECT_EQ(f.RichTextBox1.text(), "1) 20,1.5,4.5\r\n");
  enter(s, f.Text(16), "1.5");
  s->click(f.Command5);
  EXPECT_NEAR(value(f.Text(17)), 20 * 1.5 * 1.5 * 4.5 * 4.5 / (3 * 6), 1e-9);
  // A uniform load alone at mid-span.
  f.pointLoadCount = 0;
  enter(s, f.Text(6), "10");
  enter(s, f.Text(16), "3");
  s->click(f.Command5);
  EXPECT_NEAR(value(f.Text(17)), 5 * 10 * std::pow(6, 4) / 384, 1e-9);
  // A triangular load alone at mid-span: W L^3 / 60 with W half the peak times L. What is
  // worked out is what the boxes show: the uniform load is taken off by emptying its box.
  f.Text(6).setText("");
  enter(s, f.Text(13), "8");
  s->click(f.Command5);
  EXPECT_NEAR(value(f.Text(17)), 8 * 0.5 * 6 * 216 / 60, 1e-9);
  // The partial loads agree at their ends.
  DEFLECTIONFRM& d = f;
  d.triangularLoad = 0;
  d.udl2 = 10;
  d.udl2Length = 2;
  double left = d.termsAt(2 - 1e-9).udl2, right = d.termsAt(2 + 1e-9).udl2;
  EXPECT_NEAR(left, right, 1e-6);
}

// A list of point loads given again starts afresh: a load of the earlier list that the new one
// does not show is never taken, and a Calculate before the list is complete names the load
// still to come. L 6, x 3: 10 @ 1, 20 @ 2 and 30 @ 3 give P a (L - x)(2 L x - x2 - a2) / 6 L =
// 21.667 + 76.667 and P a2 b2 / 3 L = 135 at the load: 233.33; a new list of three with 5 @ 1
// and 5 @ 2 typed is refused (the old 30 kN at 3 m in its slot gave 165), and with its third
// load 0 @ 4 gives 10.833 + 19.167 = 30.
TEST_F(DeflectionFixture, AListGivenAgainTakesOnlyItsOwnLoads) {
  enter(s, f.Text(1), "6");
  auto list = [this](std::initializer_list<std::pair<const char*, const char*>> loads,
                     int count) {
    enter(s, f.Text(2), std::to_string(count));
    for (auto [p, a] : loads) {
      enter(s, f.Text(4), p);
      enter(s, f.Text(5), a);
    }
  };
  list({{"10", "1"}, {"20", "2"}, {"30", "3"}}, 3);
  enter(s, f.Text(16), "3");
  s->click(f.Command5);
  EXPECT_NEAR(value(f.Text(17)), 233.3333, 5e-5);
  list({{"5", "1"}, {"5", "2"}}, 3);
  EXPECT_EQ(f.RichTextBox1.text(), "1) 5,1,5\r\n2) 5,2,4\r\n");
  const char* refusal =
      "Point load 3 of the 3 given in \"No. of point load/s on beam\" is not entered yet: please "
      "type its \"Magintude KN\" and \"a in M\", pressing Enter in each, or give \"No. of point "
      "load/s on beam\" again.";
  s->expectMsgBox(refusal);
  s->click(f.Command5);
  EXPECT_EQ(f.Text(17).text(), "");
  s->expectMsgBox(refusal);
  s->click(f.Command2);
  EXPECT_EQ(f.RichTextBox2.text(), "");
  // The sketch shows the two loads of the list, not the old third.
  s->click(f.Command1);
  int arrows = 0;
  for (const ui::DrawOp& op : f.Picture1.displayList())
    if (op.color == ui::RGB(255, 0, 0) && op.x1 == op.x2) ++arrows;
  EXPECT_EQ(arrows, 2);
  enter(s, f.Text(4), "0");
  enter(s, f.Text(5), "4");
  s->click(f.Command5);
  EXPECT_NEAR(value(f.Text(17)), 30.0, 1e-9);
  s->verifyAllShown();
}

// A point load must stand on the beam: one typed past it, or left past it by a shorter span,
// would be worked as an upward load. A span changed under a load lists its b anew.
TEST_F(DeflectionFixture, APointLoadOffTheBeamIsRefused) {
  enter(s, f.Text(1), "6");
  enter(s, f.Text(2), "1");
  enter(s, f.Text(4), "10");
  s->expectMsgBox("\"a in M\" of point load 1 must lie on the beam: from 0 to 6.");
  enter(s, f.Text(5), "7");
  enter(s, f.Text(5), "5");
  EXPECT_EQ(f.RichTextBox1.text(), "1) 10,5,1\r\n");
  enter(s, f.Text(16), "2");
  f.Text(1).setText("4");  // the span shortened under the load
  s->expectMsgBox("Point load 1 (10 KN at a = 5 M) must lie on the beam: from 0 to 4.");
  s->click(f.Command5);
  EXPECT_EQ(f.Text(17).text(), "");
  f.Text(1).setText("8");  // a longer span keeps the load on it, at b = 3
  s->click(f.Command5);
  EXPECT_EQ(f.RichTextBox1.text(), "1) 10,5,3\r\n");
  EXPECT_NEAR(value(f.Text(17)), 10 * 3 * 2 * (64 - 4 - 9) / (6.0 * 8), 1e-9);
  // At a support it is no deflection, and no refusal.
  f.Text(1).setText("5");
  s->click(f.Command5);
  EXPECT_EQ(f.RichTextBox1.text(), "1) 10,5,0\r\n");
  EXPECT_NEAR(value(f.Text(17)), 0, 1e-12);
}

TEST_F(DeflectionFixture, CantileverCases) {
  s->expectInputBox("WRITE THE MAGNITUDE OF POINT LOAD IN KN").answer("10");
  s->expectInputBox("WRITE THE DISTANCE OF POINT LOAD FROM SUPPORT IN M").answer("2");
  s->expectInputBox("WRITE THE LENGTH OF CANTILEVER IN M").answer("3");
  s->click(f.Option3);
  EXPECT_EQ(f.Text(18).text(), num(10.0 * 4 * 7 / 6));
  s->expectInputBox("WRITE THE MAGNITUDE OF UDL IN KN/M").cancel();
  s->click(f.Option1);
  EXPECT_EQ(f.Text(18).text(), "");
  // A load beyond the tip is refused, not worked.
  s->expectInputBox("WRITE THE MAGNITUDE OF POINT LOAD IN KN").answer("10");
  s->expectInputBox("WRITE THE DISTANCE OF POINT LOAD FROM SUPPORT IN M").answer("4");
  s->expectInputBox("WRITE THE LENGTH OF CANTILEVER IN M").answer("3");
  s->expectMsgBox("The distance of the point load 4 M must lie on the cantilever: from 0 to 3 M.");
  s->click(f.Option3);
  EXPECT_EQ(f.Text(18).text(), "");
  s->expectInputBox("WRITE THE MAGNITUDE OF PARTIAL U.D.L IN KN-M").answer("10");
  s->expectInputBox("WRITE THE LENGTH OF PARTIAL U.D.L IN M").answer("5");
  s->expectInputBox("WRITE THE LENGTH OF CANTILEVER IN M").answer("3");
  s->expectMsgBox("The length of the partial U.D.L 5 M must lie on the cantilever: from 0 to 3 M.");
  s->click(f.Option2);
  EXPECT_EQ(f.Text(18).text(), "");
}

TEST_F(DeflectionFixture, StationTableCurveAndZoom) {
  enter(s, f.Text(1), "6");
  enter(s, f.Text(2), "");
  enter(s, f.Text(6), "10");
  s->click(f.Command2);
  auto rows = textLines(f.RichTextBox2.text());
  ASSERT_EQ(rows.size(), 120u);
  EXPECT_EQ(rows[0].substr(0, 5), "  .05");
  EXPECT_EQ(rows[119].substr(0, 5), " 6.00");
  size_t lines = f.Picture1.displayList().size();
  EXPECT_EQ(lines, 121u);
  double mid = f.Picture1.displayList()[60].y1 - 2280;
  s->click(f.Command6);
  EXPECT_NEAR(f.Picture1.displayList()[60].y1 - 2280, 2 * mid, 1e-9);
  s->click(f.Command6);
  EXPECT_NEAR(f.Picture1.displayList()[60].y1 - 2280, 6 * mid, 1e-9);
  s->click(f.Command7);
  EXPECT_NEAR(f.Picture1.displayList()[60].y1 - 2280, 3 * mid, 1e-9);
  // The station count follows the span as the division gives it.
  const std::pair<const char*, size_t> spans[] = {{"3.33", 66}, {"3.3", 65}};
  for (auto [l, count] : spans) {
    enter(s, f.Text(1), l);
    s->click(f.Command2);
    EXPECT_EQ(textLines(f.RichTextBox2.text()).size(), count) << l;
  }
  enter(s, f.Text(1), "51");
  s->expectMsgBox("The deflection diagram covers spans up to 50 m: \"Length of beam in M\" is 51.");
  s->click(f.Command2);
  EXPECT_EQ(f.RichTextBox2.text(), "");
}

TEST_F(DeflectionFixture, LoadSketchShowsEachSymbolOnItsSide) {
  enter(s, f.Text(1), "6");
  enter(s, f.Text(2), "1");
  enter(s, f.Text(4), "-20");
  enter(s, f.Text(5), "3");
  enter(s, f.Text(6), "5");
  enter(s, f.Text(14), "4");
  s->click(f.Command1);
  EXPECT_TRUE(f.Shape9.visible());
  EXPECT_EQ(f.Shape9.top(), 2145);
  EXPECT_TRUE(f.Shape11.visible());
  EXPECT_TRUE(f.Line54.visible());
  EXPECT_FALSE(f.Shape10.visible());
  const auto& ops = f.Picture1.displayList();
  ASSERT_GE(ops.size(), 3u);
  EXPECT_EQ(ops[1].y1, 1920);  // an upward head for the negative load
  EXPECT_EQ(ops[1].y2, 2040);
}

}  // namespace
}  // namespace kvt::members
