// Preliminary sizing: beam depth and breadth by support and span, the column load and its
// load-area curve read with the mouse, slab depths, and the messages of the three panels.
#include <gtest/gtest.h>

#include <string>

#include "../app/suite.h"
#include "pages/sizing.h"
#include "pages/sizing_form.h"

namespace {

using kvt::pages::BEAMCOLUMNSELECTIONFRM;
using kvt::pages::BeamSupport;
using kvt::testing::Suite;

TEST(PreliminarySizing, BeamDepthAndBreadthBySupportAndSpan) {
  struct Case {
    BeamSupport support;
    double span, depth, breadth;
  };
  for (Case c : {Case{BeamSupport::SimplySupported, 5, 450, 250},
                 Case{BeamSupport::Cantilever, 2, 750, 250},
                 Case{BeamSupport::Continuous, 12, 1000, 250},
                 Case{BeamSupport::SimplySupported, 20, 2000, 350},
                 Case{BeamSupport::Continuous, 0, 300, 250}}) {
    double d = kvt::pages::beamDepth(c.support, c.span);
    EXPECT_DOUBLE_EQ(d, c.depth) << c.span;
    EXPECT_DOUBLE_EQ(kvt::pages::beamBreadth(c.support, c.span, d), c.breadth) << c.span;
  }
  // A depth on a step stays; just above it goes to the next.
  EXPECT_DOUBLE_EQ(kvt::pages::beamDepth(BeamSupport::Cantilever, 400 * 2.67 / 1000), 400);
  EXPECT_DOUBLE_EQ(kvt::pages::beamDepth(BeamSupport::Cantilever, 400.01 * 2.67 / 1000), 450);
}

TEST(PreliminarySizing, SlabDepths) {
  struct Case {
    double span, divisor, depth;
  };
  for (Case c : {Case{4, 25, 200}, Case{4, 32.5, 150}, Case{4, 30, 175}, Case{4, 39, 150},
                 Case{18, 25, 745}, Case{18, 30, 625}, Case{18, 39, 500}})
    EXPECT_DOUBLE_EQ(kvt::pages::slabDepth(c.span, c.divisor), c.depth) << c.span << " " << c.divisor;
}

struct Sizing {
  Suite s;
  BEAMCOLUMNSELECTIONFRM& f = s.form<BEAMCOLUMNSELECTIONFRM>("BEAMCOLUMNSELECTIONFRM");
  Sizing() { f.Show(); }
  void column(const char* storeys, const char* beams, const char* load) {
    f.Text1.setText(storeys);
    f.Text2.setText(beams);
    f.Text3.setText(load);
    f.Text4.setText("1");
    f.Text5.setText("415");
    f.Text6.setText("20");
    s->click(f.Command3);
  }
};

TEST(PreliminarySizing, ThePanelsShowTheirResults) {
  Sizing z;
  z.s->click(z.f.Option2);
  z.f.Text7.setText("5");
  z.s->click(z.f.Command1);
  EXPECT_EQ(z.f.Text9.text(), "450");
  EXPECT_EQ(z.f.Text10.text(), "250");
  z.f.Text13.setText("18");
  z.s->click(z.f.Command5);
  EXPECT_EQ(z.f.Text14.text(), "745");
  EXPECT_EQ(z.f.Text15.text(), "578.846153846154");
  EXPECT_EQ(z.f.Text16.text(), "625");
  EXPECT_EQ(z.f.Text17.text(), "500");
  // An emptied span has no beam to size: the box is named and the last sizes go.
  z.f.Text7.setText("");
  z.s->expectMsgBox("\"Span of Beam in M\" must be greater than 0.");
  z.s->click(z.f.Command1);
  EXPECT_EQ(z.f.Text9.text(), "");
  EXPECT_EQ(z.f.Text10.text(), "");
}

TEST(PreliminarySizing, MessagesWithoutASupportOrASpan) {
  Sizing z;
  z.s->click(z.f.Option4);  // "Change option"
  z.f.Text7.setText("5");
  z.s->expectMsgBox("PLEASE SELECT THE OPTION");
  z.s->click(z.f.Command1);
  EXPECT_EQ(z.f.Text9.text(), "");
  z.s->expectMsgBox("PLEASE GIVE THE VALUE OF SLAB SPAN");
  z.s->click(z.f.Command5);
  EXPECT_EQ(z.f.activeControl(), &z.f.Text13);
}

TEST(PreliminarySizing, TheColumnLoadAndItsCurve) {
  Sizing z;
  z.column("3", "3", "100");
  EXPECT_EQ(z.f.Text8.text(), "693");
  EXPECT_NEAR(kvt::pages::columnArea(693, 1, 415, 20), 0.0648, 0.0001);
  EXPECT_EQ(z.f.columnCurveDrawn, -1);
  EXPECT_EQ(z.f.displayList().size(), 5999u);
  EXPECT_EQ(z.f.displayList().front().color, ui::RGB(0, 0, 255));
  // The read-out at the pointer.
  z.f.userMouseMove(0, 0, 7320, 6000);
  EXPECT_EQ(z.f.Text11.text(), "3000");
  EXPECT_EQ(z.f.Text12.text(), "0.5");
  EXPECT_EQ(z.f.displayList().size(), 6001u);  // the curve again and the two guide lines
  EXPECT_EQ(z.f.displayList().back().color, ui::RGB(0, 255, 0));
  // Outside the graph nothing happens.
  z.f.userMouseMove(0, 0, 14000, 6000);
  EXPECT_EQ(z.f.Text11.text(), "3000");
}

TEST(PreliminarySizing, UnlistedBeamOrStoreyCountsGiveAMessageAndNoLoad) {
  Sizing z;
  z.column("3", "3", "100");
  for (auto [storeys, beams] : {std::pair{"3", "5"}, std::pair{"2.5", "3"}, std::pair{"0", "2"}}) {
    z.s->expectMsgBox(
        "PLEASE GIVE THE NUMBER OF BEAMS AS 2, 3 OR 4 AND A WHOLE NUMBER OF STOREYS");
    z.column(storeys, beams, "100");
    z.s->verifyAllShown();
    EXPECT_EQ(z.f.Text8.text(), "") << storeys << " " << beams;
  }
  // A count that is no number is refused, quoting it, never read by its leading digit.
  z.s->expectMsgBox(
      "\"Number of storey supported by the column\" holds \"2O\", which is no number: please "
      "write a value.");
  z.column("2O", "3", "100");
  EXPECT_EQ(z.f.Text8.text(), "");
  EXPECT_DOUBLE_EQ(z.f.columnFactor, 1.4);  // the last good calculation's
  z.column("1", "2", "100");
  EXPECT_EQ(z.f.Text8.text(), "660");  // 110 x 1 x 6.0
}

TEST(PreliminarySizing, NoReadOutBeforeACalculationAndRefreshClearsThePage) {
  Sizing z;
  z.f.userMouseMove(0, 0, 7320, 6000);
  EXPECT_EQ(z.f.Text11.text(), "");
  // No beam load: a column for nothing has no size to read off, so the box is named.
  z.s->expectMsgBox("\"Total load (LL + DL) on a beam in KN[max]\" must be greater than 0.");
  z.column("1", "4", "");
  EXPECT_EQ(z.f.Text8.text(), "");
  z.column("1", "4", "200");
  z.s->click(z.f.Command6);
  EXPECT_TRUE(z.f.displayList().empty());
  EXPECT_EQ(z.f.Text8.text(), "");
  EXPECT_EQ(z.f.columnCurveDrawn, 0);
  EXPECT_DOUBLE_EQ(z.f.columnFactor, 1.0);  // kept by REFRESH
  EXPECT_EQ(z.f.activeControl(), &z.f.Text1);
}

TEST(PreliminarySizing, ANegativeValueOrATypingSlipIsRefusedByName) {
  Sizing z;
  z.s->expectMsgBox("\"Total load (LL + DL) on a beam in KN[max]\" must be greater than 0.");
  z.column("1", "4", "-200");
  EXPECT_EQ(z.f.activeControl(), &z.f.Text3);
  z.s->click(z.f.Option2);
  z.f.Text7.setText("999999999999");
  z.s->expectMsgBox(
      "\"Span of Beam in M\" is far too large: please write a number below 100000000000.");
  z.s->click(z.f.Command1);
  EXPECT_EQ(z.f.Text9.text(), "");
}

}  // namespace
