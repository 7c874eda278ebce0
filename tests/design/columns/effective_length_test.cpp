// The effective-length window: the restraint factors of a column in a regular frame with and
// without sway, the dot on the chart, the members that do not exist, and the charts' curves.
#include "design/columns/effective_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "page_fixture.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::Suite;

void members(EFFLENGTHFRM& f, const char* column, const char* beam, const char* length) {
  for (ui::TextBox* b : {&f.Text1, &f.Text2, &f.Text8, &f.Text9, &f.Text15, &f.Text16})
    b->setText(column);
  for (ui::TextBox* b : {&f.Text3, &f.Text10, &f.Text17}) b->setText("3");
  for (ui::TextBox* b : {&f.Text4, &f.Text6, &f.Text11, &f.Text13}) b->setText("0.3");
  for (ui::TextBox* b : {&f.Text5, &f.Text7, &f.Text12, &f.Text14}) b->setText(beam);
  f.Text18.setText(length);
  f.Text19.setText(length);
}

TEST(EffectiveLength, RestraintFactorsAndTheDotOnEachChart) {
  Suite s;
  auto& f = s.form<EFFLENGTHFRM>("EFFLENGTHFRM");
  f.Show();
  EXPECT_FALSE(f.Shape20.visible());
  s->expectMsgBox("Please select the option");
  s->click(f.Command1);
  EXPECT_FALSE(f.Shape20.visible());

  s->click(f.Option1);
  EXPECT_TRUE(f.Label11.visible());
  EXPECT_FALSE(f.Label6.visible());
  members(f, "0.3", "0.5", "5");
  s->click(f.Command1);
  EXPECT_EQ(f.Text20.text(), "     .4186");
  EXPECT_EQ(f.Text21.text(), "     .4186");
  EXPECT_NEAR(f.Kt, 0.00045 / (0.00045 + 0.000625), 1e-12);
  EXPECT_TRUE(f.Shape20.visible());
  EXPECT_NEAR(f.Shape20.left(), 3111.6, 0.05);
  EXPECT_NEAR(f.Shape20.top(), 4328.4, 0.05);

  s->click(f.Option2);
  EXPECT_TRUE(f.mark2.visible());
  EXPECT_EQ(f.Text20.text(), "     .4186");  // an option does not recompute
  s->click(f.Command1);
  EXPECT_EQ(f.Text20.text(), "     .1935");

  // A top corner column: no column above and no left beams.
  for (ui::TextBox* b :
       {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text11, &f.Text12, &f.Text18})
    b->setText("0");
  s->click(f.Command1);
  EXPECT_EQ(f.Text3.text(), "1E-24");
  EXPECT_EQ(f.Text18.text(), "1E-24");
  EXPECT_EQ(f.Ku, 0);
  // No beams at the top: the top is hinged.
  for (ui::TextBox* b : {&f.Text6, &f.Text7}) b->setText("0");
  s->click(f.Command1);
  EXPECT_DOUBLE_EQ(f.Kt, 1);
  EXPECT_NEAR(f.Shape20.top(), 840, 0.01);

  // An empty length is asked for, not taken as an error.
  f.Text19.setText("");
  s->expectMsgBox("Please give the Beamlength of the right beams in M (0 when there is none).");
  s->click(f.Command1);
}

TEST(EffectiveLength, ChartCurvesRunBetweenTheirEnds) {
  EXPECT_DOUBLE_EQ(EFFLENGTHFRM::effectiveLengthRatio(false, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(EFFLENGTHFRM::effectiveLengthRatio(false, 1, 1), 1.0);
  EXPECT_DOUBLE_EQ(EFFLENGTHFRM::effectiveLengthRatio(true, 0, 0), 1.0);
  EXPECT_TRUE(std::isinf(EFFLENGTHFRM::effectiveLengthRatio(true, 1, 1)));
  Suite s;
  auto& f = s.form<EFFLENGTHFRM>("EFFLENGTHFRM");
  f.Show();
  s->click(f.Option1);
  const auto& ops = f.displayList();
  ASSERT_GT(ops.size(), 500u);
  for (const ui::DrawOp& op : ops) {
    EXPECT_EQ(op.color, ui::RGB(255, 0, 0));
    EXPECT_GE(op.x1, 600);
    EXPECT_LE(op.x2, 6600);
    EXPECT_GE(op.y2, 840);
    EXPECT_LE(op.y1, 6840);
  }
}

}  // namespace
}  // namespace kvt
