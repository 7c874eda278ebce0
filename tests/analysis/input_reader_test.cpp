// The saved-input reader: the member rows of the run input report go into the plane-frame
// model, every value shown, twice over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/forms/input_reader.h"
#include "app/shared_state.h"
#include "app/suite.h"
#include "ui/application.h"

namespace kvt {
namespace {

using testing::Suite;

// Loads the reader over the given report (none: no report) and returns the texts it showed.
std::vector<std::string> readReport(Suite& s, const char* report) {
  // A null report leaves INPUT.DOC unwritten, which is a different case from "", where the file is
  // there but empty.
  if (report) s.drive().write("C:\\KVT\\INPUT.DOC", report);
  // Set before Load, since the boxes come up during the load and none of them is scripted here.
  s->allowUnscriptedMsgBoxes(true);
  s.form<readfrm>("readfrm").Load();
  return s->msgBoxTexts();
}

TEST(InputReader, ARowFillsItsMemberSlotAndEachValueIsShownTwice) {
  Suite s;
  FrameModel2D& m = frameModel2D();
  // The joint count and the load of member 0 are not in the report; they are set here to show
  // below that the reader leaves them alone.
  m.frameJointCount = 7;
  m.memberUdl(0) = 12;
  // The end row carries two 9s after its 0, so a reader that stored the whole row would put a 9 in
  // memberY1(1).
  auto shown = readReport(s, "20000,0,20000,30000,1,2,0.3,0.45,25,0,0\r\n0,9,9\r\n");
  const std::vector<std::string> once = {"1:20000", "2:0",   "3:20000", "4:30000",
                                         "5:1",     "6:2",   "7:0.3",   "8:0.45",
                                         "9:25",    "10:0",  "11:0"};
  // The repeat goes by row: values 1 to 11 in order, then 1 to 11 again, not each value twice
  // running.
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(shown, twice);
  EXPECT_EQ(m.membersRead, 1);
  EXPECT_EQ(m.memberX1(0), 20000);
  EXPECT_EQ(m.memberY1(0), 0);
  EXPECT_EQ(m.memberX2(0), 20000);
  EXPECT_EQ(m.memberY2(0), 30000);
  EXPECT_EQ(m.memberIp(0), 1);
  EXPECT_EQ(m.memberTp(0), 2);
  EXPECT_EQ(m.memberWidth(0), 0.3);
  EXPECT_EQ(m.memberDepth(0), 0.45);
  EXPECT_EQ(m.drawingScale, 25);
  // The end row leaves its 0 in the next slot and nothing else; the rest of the model stays.
  EXPECT_EQ(m.memberX1(1), 0);
  EXPECT_EQ(m.memberY1(1), 0);
  EXPECT_EQ(m.frameJointCount, 7);
  EXPECT_EQ(m.memberUdl(0), 12);
  EXPECT_EQ(s.form<readfrm>("readfrm").caption(), "Form1");
}

TEST(InputReader, RowsAreReadUpToTheEndRowOrTheEndOfTheFile) {
  struct Case {
    const char* name;
    const char* report;
    // Eleven fields shown twice make 22 boxes a member row, so three rows give 66; the end row
    // adds none.
    int boxes;
    int membersRead;
  };
  // A first field of text counts as 0 and ends the reading too. The row of 7s after the end row
  // would raise the count to 4 if it were read.
  const std::vector<Case> cases = {
      {"three rows and an end row",
       "1,2,3,4,1,2,.3,.3,25,0,0\r\n5,6,7,8,2,3,.3,.3,50,0,0\r\n9,1,2,3,3,4,.3,.3,10,0,0\r\n"
       "0,0,0,0,0,0,0,0,0,0,0\r\n7,7,7,7,7,7,7,7,7,7,7\r\n",
       66, 3},
      {"no end row", "1,2,3,4,1,2,.3,.3,25,0,0\r\n5,6,7,8,2,3,.3,.3,50,0,0\r\n", 44, 2},
      {"first row starts with 0", "0,2,3,4,1,2,.3,.3,25,0,0\r\n1,2,3\r\n", 0, 0},
      {"first row starts with text", "x,2,3,4,1,2,.3,.3,25,0,0\r\n", 0, 0},
      {"an empty file", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suite s;
    // No case expects 9, so a count the reader failed to reset would show.
    frameModel2D().membersRead = 9;
    auto shown = readReport(s, c.report);
    EXPECT_EQ(static_cast<int>(shown.size()), c.boxes);
    EXPECT_EQ(frameModel2D().membersRead, c.membersRead);
  }
  Suite s;
  readReport(s, "1,2,3,4,1,2,.3,.3,25,0,0\r\n5,6,7,8,2,3,.3,.3,50,0,0\r\n9,1,2,3,3,4,.3,.3,10,0,0\r\n"
                "0\r\n");
  EXPECT_EQ(frameModel2D().memberX1(2), 9);
  EXPECT_EQ(frameModel2D().drawingScale, 10);  // the last row's scale
}

TEST(InputReader, AMissingReportShowsNothingAndReadsNoMember) {
  Suite s;
  frameModel2D().membersRead = 4;
  // With no report the count goes back to 0, but the member slots keep their old values.
  frameModel2D().memberX1(0) = 123;
  EXPECT_TRUE(readReport(s, nullptr).empty());
  EXPECT_EQ(frameModel2D().membersRead, 0);
  EXPECT_EQ(frameModel2D().memberX1(0), 123);
}

TEST(InputReader, FieldsAreTakenByTheirLeadingNumberAndMissingOnesReadZero) {
  Suite s;
  // The blank inside "1 5E2" is skipped, giving 15E2 = 1500, and "2m" stops at the letter, giving
  // 2. Fields 5 to 11 are absent, yet they are still shown, as 0, so the short row also makes 22
  // boxes.
  auto shown = readReport(s, "1 5E2,2m,3,4\r\n0\r\n");
  EXPECT_EQ(frameModel2D().memberX1(0), 1500);
  EXPECT_EQ(frameModel2D().memberY1(0), 2);
  EXPECT_EQ(frameModel2D().memberWidth(0), 0);
  ASSERT_EQ(shown.size(), 22u);
  EXPECT_EQ(shown[0], "1:1500");
  EXPECT_EQ(shown[10], "11:0");
  EXPECT_EQ(frameModel2D().membersRead, 1);
}

}  // namespace
}  // namespace kvt
