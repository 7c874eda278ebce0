// The print dialog's page range and the printing of the editor text.
#include <gtest/gtest.h>

#include "app/suite.h"
#include "ui/dialogs.h"
#include "ui/printer.h"
#include "viewer/print_dialog.h"

namespace kvt {
namespace {

using testing::Suite;

// Holds the four limits together, so one comparison checks them all and a failure in any of them
// shows.
struct Range {
  int min, from, to, max;
  bool operator==(const Range&) const = default;
};
Range rangeOf(const CPrintDialog& d) {
  return {d.Min(), d.FromPage(), d.ToPage(), d.Max()};
}

// The limit set last wins and pushes the others out of its way. With a maximum of 5, a first page
// of 7 lifts the last page and the maximum to 7. In the second dialog a last page of 2 pulls the
// first page down from 4 and the minimum down from 3, while the maximum stays at 4.
TEST(PrintDialog, PageRangeStaysInOrder) {
  CPrintDialog d;
  d.setMax(5);
  d.setFromPage(7);
  EXPECT_EQ(rangeOf(d), (Range{0, 7, 7, 7}));
  // A negative minimum is raised to 0.
  d.setMin(-3);
  EXPECT_EQ(d.Min(), 0);

  CPrintDialog e;
  e.setMin(3);
  e.setFromPage(4);
  e.setToPage(2);
  EXPECT_EQ(rangeOf(e), (Range{2, 2, 2, 4}));
  e.setMax(1);
  EXPECT_EQ(rangeOf(e), (Range{1, 1, 1, 1}));
}

// By default a cancelled dialog is reported by a null printer. With CancelError set, the same
// answer arrives as a runtime error with number 32755, so a caller has to be ready for the form it
// asked for.
TEST(PrintDialog, CancelPrintsNothingAndRaisesOnlyWhenAsked) {
  Suite suite;
  CPrintDialog d;
  suite->expectPrintDialog().cancel();
  EXPECT_EQ(d.ShowPrinter(), nullptr);
  d.CancelError = true;
  suite->expectPrintDialog().cancel();
  try {
    d.ShowPrinter();
    // Reached only if ShowPrinter returns instead of throwing.
    FAIL() << "no error";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), 32755);
  }
}

TEST(PrintDialog, TheChosenPrinterAndFileTravelWithTheJob) {
  Suite suite;
  CPrintDialog d;
  d.flags = PD_DISABLEPRINTTOFILE;
  ui::PrintDialogResult answer;
  answer.printerName = "Office";
  answer.copies = 2;
  answer.selection = true;
  answer.outputFileName = "/tmp/report.pdf";
  // The answer has to be in place before ShowPrinter runs, which takes it as the user's reply.
  suite->expectPrintDialog().print = answer;
  ui::Printer* printer = d.ShowPrinter();
  ASSERT_NE(printer, nullptr);
  // The selection bit is added to the flags the caller had set; those are not replaced.
  EXPECT_EQ(d.flags, PD_DISABLEPRINTTOFILE | PD_SELECTION);
  printText(*printer, "one\r\ntwo\r\nthree");
  ASSERT_EQ(suite->printJobs().size(), 1u);
  const ui::PrintJob& job = suite->printJobs()[0];
  EXPECT_EQ(job.deviceName, "Office");
  EXPECT_EQ(job.copies, 2);
  EXPECT_EQ(job.outputFile, "/tmp/report.pdf");
  ASSERT_EQ(job.pages.size(), 1u);
  std::vector<std::string> lines;
  // Starts below zero so that a first line drawn at the very top, y = 0, still counts as lower
  // than the one before.
  double lastY = -1;
  for (const ui::DrawOp& op : job.pages[0]) {
    lines.push_back(op.text());
    EXPECT_GT(op.y1, lastY);
    lastY = op.y1;
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
}

TEST(PrintDialog, ThePagesSettingsChosenGoOntoThePrinter) {
  Suite suite;
  CPrintDialog d;
  ui::PrintDialogResult answer;
  answer.settings = ui::PrinterSettings{ui::vbPRORLandscape, 2, 4, ui::vbPRPSA3, 300};
  suite->expectPrintDialog().print = answer;
  ui::Printer* printer = d.ShowPrinter();
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(printer->settings(), *answer.settings);
  printText(*printer, "one");
  ASSERT_EQ(suite->printJobs().size(), 1u);
  const ui::PrintJob& job = suite->printJobs()[0];
  // A3 is 297 by 420 mm. At 1440 twips to the inch, 420 mm gives 23811 and 297 mm gives 16838, and
  // landscape makes the longer side the width.
  EXPECT_EQ(job.pageWidthTwips, 23811);  // A3 on its side
  EXPECT_EQ(job.pageHeightTwips, 16838);
  EXPECT_EQ(job.duplex, 2);

  // A dialog confirmed without changes keeps them.
  suite->expectPrintDialog().print = ui::PrintDialogResult{};
  d.ShowPrinter();
  EXPECT_EQ(printer->settings(), *answer.settings);
}

TEST(PrintDialog, LongTextsGoOnToFurtherPages) {
  Suite suite;
  std::string text;
  for (int i = 1; i <= 200; ++i) text += "line " + std::to_string(i) + "\r\n";
  printText(ui::app().printer(), text);
  ASSERT_EQ(suite->printJobs().size(), 1u);
  const auto& pages = suite->printJobs()[0].pages;
  // Stops the test here if all the text went onto one page, because the next check reads the
  // second page.
  ASSERT_GT(pages.size(), 1u);
  EXPECT_EQ(pages[1].front().text(), "line " + std::to_string(pages[0].size() + 1));
  for (const auto& page : pages)
    for (const ui::DrawOp& op : page) EXPECT_LE(op.y2, suite->printJobs()[0].pageHeightTwips);
}

// A line wider than the page goes on in the lines below it, as a text editor prints: every
// character is on the paper and no line passes the page's right edge.
TEST(PrintDialog, ALineWiderThanThePageWrapsAndKeepsEveryCharacter) {
  Suite suite;
  ui::Printer& printer = ui::app().printer();
  const double width = printer.scaleWidth();
  // The run of 400 sevens has no blank to break at, so it can only be split between digits.
  std::string words, solid(400, '7');
  // Grows the line until it is at least two and a half page widths long, which needs three printed
  // lines or more whatever the font measures.
  while (printer.TextWidth(words) < 2.5 * width)
    words += "DISPLACEMENT ALONG X AXIS +VE ALONG ";
  words += "Z";
  const std::string lines[] = {words, solid, "short line"};
  printText(printer, lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2]);
  ASSERT_EQ(suite->printJobs().size(), 1u);
  std::vector<std::string> printed;
  for (const auto& page : suite->printJobs()[0].pages)
    for (const ui::DrawOp& op : page) {
      printed.push_back(op.text());
      // Blanks at the end of a piece are left out of the measurement, since they put no ink on the
      // paper and may hang over the edge. For a piece of blanks only, the search gives npos,
      // adding 1 wraps it to 0, and the ink is empty.
      std::string ink = op.text().substr(0, op.text().find_last_not_of(' ') + 1);
      EXPECT_LE(printer.TextWidth(ink), width) << op.text();
      EXPECT_GE(op.x1, 0);
    }
  // The pieces of each line, read one after another, give the line back whole.
  std::size_t at = 0;
  // Iterates by reference because the check inside recognises the first line by its address.
  for (const std::string& line : lines) {
    std::string joined;
    do {
      ASSERT_LT(at, printed.size());
      // Words are kept whole where a blank allows: a line of words breaks after a blank.
      if (&line == &lines[0] && !joined.empty()) {
        // Looks at the end of the previous piece, before the next one is joined to it.
        EXPECT_EQ(joined.back(), ' ') << joined;
      }
      joined += printed[at++];
    } while (joined.size() < line.size());
    EXPECT_EQ(joined, line);
  }
  // No piece may be left over, which would mean that something was printed twice or added.
  EXPECT_EQ(at, printed.size());
  EXPECT_GT(printed.size(), 5u);
}

}  // namespace
}  // namespace kvt
