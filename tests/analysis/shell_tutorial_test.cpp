// The shell tutorial: the worked example of the method, its report and drawings, the graph
// panel, input it cannot work with, REFRESH, and its opening from the shell input form.
#include "analysis/forms/shell_tutorial.h"

#include <gtest/gtest.h>

#include "../app/suite.h"
#include "analysis/record_lines.h"
#include "design/inputs/shell_inputs.h"
#include "ui/types.h"

namespace kvt {
namespace {

using testing::Suite;

std::vector<std::string> reportLines(const ui::RichTextBox& box) {
  std::vector<std::string> r;
  const std::string& t = box.text();
  std::size_t start = 0;
  while (start < t.size()) {
    std::size_t end = t.find("\r\n", start);
    if (end == std::string::npos) end = t.size();
    r.push_back(t.substr(start, end - start));
    start = end + 2;
  }
  return r;
}

CSHELLTUTORIALFRM& calculate(Suite& s, const std::vector<std::string>& values) {
  auto& f = s.form<CSHELLTUTORIALFRM>("CSHELLTUTORIALFRM");
  if (!s.loaded("CSHELLTUTORIALFRM")) f.Show();
  for (int n = 1; n <= 6; ++n) {
    f.Text(n).setText("");
    s->type(f.Text(n), values[static_cast<std::size_t>(n - 1)]);
  }
  s->click(f.Command1);
  return f;
}

std::size_t linesOf(const ui::Surface& surface, ui::Color c) {
  std::size_t count = 0;
  for (const ui::DrawOp& op : surface.displayList())
    count += op.kind == ui::DrawOp::Kind::Line && op.color == c;
  return count;
}

TEST(ShellTutorial, TheWorkedExampleItsReportAndItsDrawing) {
  Suite s;
  auto& f = calculate(s, {"60", "30", ".25", "40", "20", "40"});
  const ShellTutorialResult& r = f.result();
  EXPECT_EQ(r.n, 40);
  EXPECT_DOUBLE_EQ(r.n10, 400);
  EXPECT_NEAR(r.cg, 2.37824, 1e-5);
  EXPECT_NEAR(r.inertia, 46.3980, 1e-4);
  EXPECT_NEAR(r.arc, 41.8879, 1e-4);
  EXPECT_NEAR(r.chord, 38.5673, 1e-4);
  EXPECT_NEAR(r.columnInertia, 185.5921, 1e-4);
  EXPECT_NEAR(-r.areaMoment / r.columnInertia, 658.1188, 1e-4);
  EXPECT_NEAR(r.mphi[0], -952.892, 1e-3);
  EXPECT_NEAR(r.nphi[0], 513.458, 1e-3);
  EXPECT_EQ(r.q[0], 0);
  EXPECT_EQ(r.hor[0], 0);
  EXPECT_DOUBLE_EQ(r.shear, r.load * 60 / 2);

  // 23 single lines and six tables of n + 1 rows, each line after one blank.
  const auto lines = reportLines(f.RichTextBox1);
  ASSERT_EQ(lines.size(), 23u + 6 * 41);
  EXPECT_EQ(lines[0].rfind(" DISTANCE OF C.G FROM TOP IN FEET = 2.378", 0), 0u);
  EXPECT_EQ(lines[7], " --------------------------");
  EXPECT_EQ(lines[9], " THETA = 40    NP = " + analysis::formatFixed(r.np[0], 4, 15) +
                          "    NXP = " + analysis::formatFixed(0, 4, 15));
  EXPECT_EQ(lines[9 + 40].substr(0, 11), " THETA =   ");  // 0 degrees: FormatWhole gives blanks
  EXPECT_EQ(lines.back(), " THETA =      Nphi = " + analysis::formatFixed(r.nphi[40], 4, 10));
  // The same inputs again: the same report once more.
  s->click(f.Command1);
  const auto twice = reportLines(f.RichTextBox1);
  ASSERT_EQ(twice.size(), 2 * lines.size());
  EXPECT_EQ(std::vector<std::string>(twice.begin() + static_cast<long>(lines.size()), twice.end()),
            lines);

  // The arc through points 0 to 399 and the edge radius from point 398, in red; the 40 degree
  // marks in yellow; the static moments in 40 blue segments from point 399 to point 0.
  EXPECT_EQ(f.arcX()[0], 9240);
  EXPECT_EQ(f.arcY()[0], 840);
  EXPECT_EQ(linesOf(f, ui::RGB(255, 255, 0)), 40u);
  EXPECT_EQ(linesOf(f, ui::RGB(0, 0, 255)), 40u);
  std::size_t red = linesOf(f, ui::RGB(255, 0, 0)), magenta = linesOf(f, ui::RGB(255, 0, 255));
  EXPECT_EQ(red + magenta, 399u + 1 + 40);
  const ui::DrawOp* firstBlue = nullptr;
  for (const ui::DrawOp& op : f.displayList())
    if (op.color == ui::RGB(0, 0, 255) && !firstBlue) firstBlue = &op;
  ASSERT_NE(firstBlue, nullptr);
  EXPECT_EQ(firstBlue->x1, f.arcX()[399]);
  EXPECT_EQ(firstBlue->x2, f.arcX()[390]);
  EXPECT_EQ(f.Label(14).caption(), "1000");
  EXPECT_EQ(f.Label(33).caption(), "15000");
  EXPECT_EQ(f.Label(9).caption(), "40");
  EXPECT_EQ(f.Label(10).left(), f.arcX()[399] - 60);
  EXPECT_TRUE(f.Shape1.visible());
  EXPECT_TRUE(f.Label(8).visible());

  // The graph panel: NP / 10 over the half arch, in 40 green segments; closed again.
  s->click(f.Option(1));
  EXPECT_TRUE(f.Picture1.visible());
  EXPECT_EQ(linesOf(f.Picture1, ui::RGB(0, 255, 0)), 40u);
  EXPECT_EQ(f.Label(31).caption(), "40");
  EXPECT_EQ(f.Picture1.displayList().front().x1, 2400 - r.np[0] * 400 * 0.1 / 2000);
  s->click(f.Option(6));
  EXPECT_FALSE(f.Picture1.visible());

  // REFRESH empties the boxes, the report and the drawing, and closes the options.
  s->click(f.Command2);
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_EQ(f.Text(4).text(), "");
  EXPECT_TRUE(f.displayList().empty());
  EXPECT_FALSE(f.Option(1).enabled());
  EXPECT_FALSE(f.Shape1.visible());
}

TEST(ShellTutorial, InputOutOfReachIsToldAndTheFormStays) {
  Suite s;
  for (const std::vector<std::string>& values :
       {std::vector<std::string>{"60", "0", ".25", "40", "20", "40"},
        std::vector<std::string>{"60", "30", "", "40", "20", "40"},
        std::vector<std::string>{"0", "30", ".25", "40", "20", "40"},
        std::vector<std::string>{"60", "30", ".25", ".5", "20", "40"},
        std::vector<std::string>{"60", "30", ".25", "101", "20", "40"}}) {
    s->expectAnyMsgBox();
    auto& f = calculate(s, values);
    s->verifyAllShown();
    EXPECT_NE(s.loaded("CSHELLTUTORIALFRM"), nullptr);
    EXPECT_EQ(f.RichTextBox1.text(), "");
  }
  // A fractional angle works at its whole degrees, 40.5 down to 0.5.
  auto& f = calculate(s, {"60", "30", ".25", "40.5", "20", "40"});
  EXPECT_EQ(f.result().n, 40);
  EXPECT_EQ(reportLines(f.RichTextBox1)[9].substr(0, 11), " THETA = 41");
}

TEST(ShellTutorial, SeeTutorialOfTheShellInputFormOpensIt) {
  Suite s;
  bool opened = false;
  s->onModal("CSHELLTUTORIALFRM", [&](ui::Form& form) {
    opened = true;
    EXPECT_EQ(form.caption(),
              "ANALYSIS OF CYLINDRICAL SHELL SUPPORTED  ON TRAVERSE BY BEAM THEORY METHOD");
    form.Unload();
  });
  auto& shell = s.form<inputs::cshellfrm>("cshellfrm");
  shell.Show();
  s->click(shell.Command(3));
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace kvt
