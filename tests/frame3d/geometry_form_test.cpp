// The geometry form of a space frame: the member table, its files, its drawing with hover, pick,
// pan and zoom.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>

#include "../support/drawn_lines.h"
#include "../support/lose_typed.h"
#include "../support/utf16.h"
#include "app/shared_state.h"
#include "host/attributes.h"
#include "geometry_fixture.h"
#include "paper_fixture.h"

namespace kvt {
namespace {

using testing::Suite;
using testing::enter;
using testing::typeMember;
using testing::typeTable;

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);

// Two members on two frame joints: a column from the support (joint 3) to joint 1, a beam from
// joint 1 to joint 2.
void typeTwoMembers(Suite& s, apmfrm& f) {
  typeTable(s, f, "2", "2",
            {{"3", "1", "0", "0", "3.5", "0.3", "0.45"}, {"1", "2", "4", "0", "0", "0.3", "0.45"}});
}

constexpr const char* kTwoMembers =
    "2\r\n1,3,1,0,0,3.5,.3,.45\r\n2,1,2,4,0,0,.3,.45\r\n0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n";

TEST(GeometryForm, TypedMembersAreListedAndFinishWritesTheFourFiles) {
  Suite s;
  auto& f = testing::openGeometryForm(s);
  EXPECT_EQ(f.caption(), "Input For 3D Analysis (only applicable to R.C.C frame structure)");
  EXPECT_FALSE(f.Command13.enabled());
  EXPECT_FALSE(f.Command3.visible());
  EXPECT_FALSE(f.Picture1.visible());
  typeTwoMembers(s, f);
  EXPECT_EQ(f.RichTextBox1.text(), "1)3,1,0,0,3.5,0.3,0.45\r\n2)1,2,4,0,0,0.3,0.45\r\n");
  EXPECT_EQ(f.Text3.text(), "");  // no member 3 is offered after the last
  EXPECT_FALSE(f.Command2.enabled());  // Enter in the member count
  s.drive().write(R"(C:\KVT\QUBREN\portal.DDG)", "1\r\n");
  testing::finishGeometry(s, f, R"(C:\KVT\QUBREN\portal.ccc)");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APM12.CVL)"), kTwoMembers);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APM11.CVL)"), "2\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APM14.CVL)"), "1\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\portal.CCC)"), std::string("2\r\n") + kTwoMembers);
  // The frame the geometry belongs to, which the loads must belong to as well.
  EXPECT_EQ(s.drive().read(R"(C:\KVT\GEOMETRY.SET)"), "C:\\KVT\\QUBREN\\portal\r\n");
  EXPECT_EQ(spaceFrameProject().frameBaseName, R"(C:\KVT\QUBREN\portal)");
  EXPECT_EQ(spaceFrameProject().frameDrawingPath, R"(C:\KVT\QUBREN\portal.ddg)");
  EXPECT_FALSE(f.loaded());
}

// A name with a second point is a set of its own: saved beside the set it begins like, which
// stays as it was; saving over another frame's set is asked first, and No leaves it too.
TEST(GeometryForm, ADottedNameIsSavedBesideAnExistingSetAndReplacingOneIsAsked) {
  Suite s;
  s.drive().makeFolder(R"(C:\KVT\QUBREN)");
  const std::string column = "1\r\n2\r\n1,1,2,0,0,3,.3,.45\r\n0,0,0,0,0,0,0,0\r\n";
  s.drive().write(R"(C:\KVT\QUBREN\column.CCC)", column);
  s.drive().write(R"(C:\KVT\QUBREN\column.DDG)", "1\r\n");
  s.drive().write(R"(C:\KVT\QUBREN\column.v2.DDG)", "1\r\n");
  auto& f = testing::openGeometryForm(s);
  typeTwoMembers(s, f);
  testing::finishGeometry(s, f, R"(C:\KVT\QUBREN\column.v2.ccc)");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\column.v2.CCC)"), std::string("2\r\n") + kTwoMembers);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\column.CCC)"), column);
  EXPECT_EQ(spaceFrameProject().frameBaseName, R"(C:\KVT\QUBREN\column.v2)");

  auto& again = testing::openGeometryForm(s);
  typeTwoMembers(s, again);
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\column.ccc)"});
  s->expectMsgBox(
       "A frame named column is already saved (C:\\KVT\\QUBREN\\column.CCC). Replace it "
       "with this frame?")
      .answerDefault();  // Enter: No
  s->expectMsgBox(
      "Nothing was saved: the frame column is kept as it was. Save again under a name of its own "
      "to keep this frame.");
  s->click(again.Command1);
  EXPECT_NO_THROW(s->verifyAllShown());
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\column.CCC)"), column);
  // The next Finish does not offer the other frame's name.
  std::string offered;
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
  s->expectFileDialog().whileOpen = [&] { offered = again.CommonDialog1.FileName; };
  s->click(again.Command1);  // the dialog cancelled
  s->verifyAllShown();
  EXPECT_EQ(offered, "*.CCC");
}

TEST(GeometryForm, FinishWithoutADrawingSaysSoAndKeepsTheEarlierBaseName) {
  Suite s;
  spaceFrameProject().frameBaseName = R"(C:\KVT\QUBREN\older)";
  auto& f = testing::openGeometryForm(s);
  typeTwoMembers(s, f);
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\frame.old.ccc)"});
  s->expectMsgBox("No Drawing for  the selected frame is availabe");
  s->click(f.Command1);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APM14.CVL)"), "0\r\n");
  EXPECT_TRUE(s.drive().exists(R"(C:\KVT\QUBREN\frame.old.CCC)"));
  EXPECT_EQ(spaceFrameProject().frameBaseName, R"(C:\KVT\QUBREN\older)");
  EXPECT_EQ(spaceFrameProject().frameDrawingPath, "");
}

TEST(GeometryForm, OneCountForTheCountLinesAndTheMemberLines) {
  // A count of 3 with two members stored: the third line has seven empty fields.
  Suite s;
  auto& f = testing::openGeometryForm(s);
  typeTable(s, f, "3", "2", {{"3", "1", "0", "0", "3.5", "0.3", "0.45"}});
  f.Text1.setText("2");  // changed without Enter: the rows follow what the count lines say
  testing::finishGeometry(s, f, R"(C:\KVT\QUBREN\a.ccc)");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APM12.CVL)"),
            "2\r\n1,3,1,0,0,3.5,.3,.45\r\n,,,,,,,0\r\n0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APM11.CVL)"), "2\r\n");
}

TEST(GeometryForm, ACountAboveFifteenHundredIsRefused) {
  Suite s;
  auto& f = testing::openGeometryForm(s);
  s->expectMsgBox("A space frame can have at most 1500 members: 1501 cannot be taken.");
  enter(s, f.Text1, "1501");
  EXPECT_TRUE(f.Text1.hasFocus());
  EXPECT_EQ(f.state.spaceMemberCount, 0);
  f.Text1.setText("1600");
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
  s->expectMsgBox("The frame has 1600 members: at most 1500 members can be saved. Nothing was "
                  "saved.");
  s->click(f.Command1);
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\APM12.CVL)"));
  EXPECT_TRUE(f.loaded());
}

TEST(GeometryForm, EntryChecksAndMessages) {
  Suite s;
  auto& f = testing::openGeometryForm(s);
  // No member count yet: the member box says all are given.
  s->expectMsgBox(testing::allGiven());
  f.Text3.setFocus();
  s->expectMsgBox("Please Enter value");
  enter(s, f.Text1, "");
  enter(s, f.Text1, "2");
  s->expectMsgBox("Please Enter value");
  enter(s, f.Text2, "");
  enter(s, f.Text2, "2");
  EXPECT_EQ(f.Text3.text(), "1");
  EXPECT_TRUE(f.Text4.hasFocus());
  // Empty boxes become 0; a negative Z is refused and the box emptied.
  for (ui::TextBox* b : {&f.Text4, &f.Text5, &f.Text6, &f.Text7}) enter(s, *b, "");
  EXPECT_EQ(f.Text7.text(), "0");
  s->expectMsgBox("Z co-ordinate cannot have -ve value");
  enter(s, f.Text8, "-1");
  EXPECT_EQ(f.Text8.text(), "");
  EXPECT_TRUE(f.Text8.hasFocus());
  enter(s, f.Text8, "");
  EXPECT_EQ(f.Text8.text(), "0");
  EXPECT_TRUE(f.Text9.hasFocus());
  // A non-number in X stops the Z check, and Enter names the box.
  f.Text6.setText("abc");
  s->expectMsgBox("\"X\" holds \"abc\", which is no number: please write the X co-ordinate in m.");
  enter(s, f.Text8, "3");
  EXPECT_TRUE(f.Text6.hasFocus());
}

// A number beyond a Double, or beyond what a member can be, is refused where it is typed, by the
// box's name, and nothing of the member is stored; the member then goes in as given once mended.
TEST(GeometryForm, EveryBoxRefusesAValueOutOfItsRangeByName) {
  const std::string joint = ": give a whole number from 0 to 5462.";
  const std::string metres = ": give a number of metres from -1000 to 1000.";
  const std::string size = ": give a number of metres from 0 to 10.";
  struct Case {
    int box;  // 0 to 6: I.P to depth
    const char* text;
    std::string refusal;
  } cases[] = {
      {0, "1e400", "The I.P joint number cannot be 1e400" + joint},
      {1, "-2", "The T.P joint number cannot be -2" + joint},
      {1, "2.5", "The T.P joint number cannot be 2.5" + joint},
      // A joint meant as 10 or 12 is never read as joint 1 by its leading digit.
      {0, "1O", "The I.P joint number cannot be 1O" + joint},
      {0, "1,2", "The I.P joint number cannot be 1,2" + joint},
      {1, "1abc", "The T.P joint number cannot be 1abc" + joint},
      {2, "1e400", "The X-coordinate of the T.P cannot be 1e400" + metres},
      {3, "-1e6", "The Y-coordinate of the T.P cannot be -1e6" + metres},
      {4, "1e400", "The Z-coordinate of the T.P cannot be 1e400: give a number of metres from 0 "
                   "to 1000."},
      {5, "1e400", "The width of the member cannot be 1e400" + size},
      {6, "1e400", "The depth of the member cannot be 1e400" + size},
      {6, "-0.3", "The depth of the member cannot be -0.3" + size},
      {5, "1e-320", "The width of the member cannot be 1e-320, which is far too small: give 0 "
                    "or a number of metres from 1E-307 to 10."},
      {3, "0,5", "The Y-coordinate of the T.P cannot be 0,5" + metres},
  };
  const std::vector<std::string> good = {"3", "1", "0", "0", "3.5", "0.3", "0.45"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    Suite s;
    auto& f = testing::openGeometryForm(s);
    ui::TextBox* boxes[] = {&f.Text4, &f.Text5, &f.Text6, &f.Text7, &f.Text8, &f.Text9, &f.Text10};
    enter(s, f.Text1, "1");
    enter(s, f.Text2, "2");
    std::vector<std::string> fields = good;
    fields[c.box] = c.text;
    typeMember(s, f, std::vector<std::string>(fields.begin(), fields.begin() + c.box));
    s->expectMsgBox(c.refusal);
    enter(s, *boxes[c.box], c.text);
    EXPECT_NO_THROW(s->verifyAllShown());
    EXPECT_TRUE(boxes[c.box]->hasFocus());
    EXPECT_FALSE(f.state.spaceMemberNo(1).has_value());
    // Reached by mouse, the box is refused again when the member is stored.
    for (std::size_t k = c.box + 1; k < good.size(); ++k) boxes[k]->setText(good[k]);
    s->expectMsgBox(c.refusal);
    enter(s, f.Text10, c.box == 6 ? c.text : good[6]);
    EXPECT_TRUE(boxes[c.box]->hasFocus());
    EXPECT_FALSE(f.state.spaceMemberNo(1).has_value());
    EXPECT_EQ(f.state.spaceMemberDepth(1), 0);
    EXPECT_EQ(f.RichTextBox1.text(), "");
    s->expectMsgBox(testing::allGiven());
    for (std::size_t k = c.box; k < good.size(); ++k) enter(s, *boxes[k], good[k]);
    EXPECT_EQ(f.RichTextBox1.text(), "1)3,1,0,0,3.5,0.3,0.45\r\n");
  }
}

// The counts: a member count beyond a Double is refused where it is typed, and a count or a joint
// count changed without Enter is refused by "Finish", which then writes nothing.
TEST(GeometryForm, CountsBeyondTheirRangeAreRefusedAndNothingIsSaved) {
  Suite s;
  auto& f = testing::openGeometryForm(s);
  s->expectMsgBox("A space frame can have at most 1500 members: 1e400 cannot be taken.");
  enter(s, f.Text1, "1e400");
  EXPECT_TRUE(f.Text1.hasFocus());
  for (const char* slip : {"1e400", "1O", "1,2"}) {
    s->expectMsgBox(std::string("The number of joints cannot be ") + slip +
                    ": give a whole number from 0 to 5461.");
    enter(s, f.Text2, slip);
    EXPECT_TRUE(f.Text2.hasFocus());
  }
  typeTable(s, f, "1", "2", {{"3", "1", "0", "0", "3.5", "0.3", "0.45"}});
  struct Slip {
    ui::TextBox* box;
    const char* typed;
    const char* refusal;
  };
  for (const auto& [box, typed, refusal] : {
           Slip{&f.Text1, "1e400", "The frame has 1e400 members: at most 1500 members can be "
                                   "saved. Nothing was saved."},
           Slip{&f.Text1, "1,2", "The frame has 1,2 members: at most 1500 members can be saved. "
                                 "Nothing was saved."},
           Slip{&f.Text2, "1e400", "The number of joints cannot be 1e400: give a whole number "
                                   "from 0 to 5461. Nothing was saved."},
           Slip{&f.Text2, "1O", "The number of joints cannot be 1O: give a whole number from 0 "
                                "to 5461. Nothing was saved."}}) {
    const std::string kept = box->text();
    box->setText(typed);
    s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
    s->expectMsgBox(refusal);
    s->click(f.Command1);
    EXPECT_NO_THROW(s->verifyAllShown());
    EXPECT_FALSE(s.drive().exists(R"(C:\KVT\APM12.CVL)"));
    EXPECT_TRUE(f.loaded());
    box->setText(kept);
  }
}

TEST(GeometryForm, ProjectionHintsFollowXAndY) {
  struct Case {
    const char *x, *y;
    const char* label;
    bool axis;
  } cases[] = {
      {"1", "1", "Label50", false},  {"-1", "1", "Label51", false}, {"-1", "-1", "Label52", false},
      {"1", "-1", "Label53", false}, {"1", "0", "Label55", true},   {"0", "1", "Label57", true},
      {"0", "0", "Label56", true},   {"-1", "0", "Label58", true},  {"0", "-1", "Label59", true},
  };
  for (const Case& c : cases) {
    Suite s;
    auto& f = testing::openGeometryForm(s);
    f.Text6.setText(c.x);
    f.Text7.setText(c.y);
    s->pressKey(f.Text8, '5');
    auto* label = static_cast<ui::Label*>(f.controlNamed(c.label));
    EXPECT_TRUE(label->visible()) << c.label;
    EXPECT_EQ(f.Line57.visible(), !c.axis) << c.label;
    EXPECT_EQ(f.Label39.visible(), !c.axis) << c.label;
    // Any key in the depth box puts the sketches back.
    s->pressKey(f.Text10, '1');
    EXPECT_FALSE(label->visible()) << c.label;
    EXPECT_TRUE(f.Line57.visible());
    EXPECT_EQ(f.Line57.borderColor(), kBlue);
    EXPECT_FALSE(f.Line102.visible());
  }
}

TEST(GeometryForm, RepeatCopiesAStoredMemberIntoTheBoxes) {
  Suite s;
  auto& f = testing::openGeometryForm(s);
  typeTable(s, f, "5", "4",
            {{"5", "1", "0", "0", "3", "0.3", "0.45"},
             {"1", "2", "4", "0", "0", "0.23", "0.4"},
             {"2", "3", "0", "4", "0", "0.3", "0.45"}});
  s->expectInputBox("Enter Member No. whose Data are to Repeated").answer("2");
  s->click(f.Command4);
  EXPECT_EQ(f.Text3.text(), "4");
  EXPECT_EQ(f.Text4.text(), "1");
  EXPECT_EQ(f.Text6.text(), "4");
  EXPECT_EQ(f.Text9.text(), "0.23");
  EXPECT_EQ(f.Text10.text(), "0.4");
  // A member never stored gives empty boxes and a depth of 0.
  s->expectInputBox("Enter Member No. whose Data are to Repeated").answer("9");
  s->click(f.Command4);
  EXPECT_EQ(f.Text4.text(), "");
  EXPECT_EQ(f.Text10.text(), "0");
  EXPECT_EQ(f.tableLine(9), "),,,,,,0\r\n");
}

TEST(GeometryForm, TheSavedGeometryReadsBackAndSavesAgainTheSame) {
  Suite s;
  {
    auto& f = testing::openGeometryForm(s);
    typeTwoMembers(s, f);
    testing::finishGeometry(s, f, R"(C:\KVT\QUBREN\two.ccc)");
  }
  const std::string saved = s.drive().read(R"(C:\KVT\QUBREN\two.CCC)");
  auto& f = testing::openGeometryForm(s);
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\two.CCC)"});
  s->expectMsgBox("Please click :FINISH: Command to proceed");
  s->click(f.Command2);
  EXPECT_EQ(f.RichTextBox1.text(), "1)3,1,0,0,3.5,0.3,0.45\r\n2)1,2,4,0,0,0.3,0.45\r\n");
  EXPECT_EQ(f.Text1.text(), "2");
  EXPECT_EQ(f.Text2.text(), "2");
  EXPECT_FALSE(f.Command2.enabled());
  EXPECT_TRUE(f.Command13.enabled());
  EXPECT_FALSE(f.Command5.enabled());
  EXPECT_EQ(spaceFrameProject().projectFileName, R"(C:\KVT\QUBREN\two.CCC)");
  testing::finishGeometry(s, f, R"(C:\KVT\QUBREN\again.ccc)");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\again.CCC)"), saved);
}

// Finish's save dialog offers the frame's own name: a new frame none, a frame opened the file it
// came from, whatever was saved before.
TEST(GeometryForm, FinishOffersTheNameOfTheFrameOpened) {
  Suite s;
  const auto offeredAtFinish = [&s](apmfrm& f, const std::string& path) {
    std::string offered;
    s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
    auto& dialog = s->expectFileDialog();
    dialog.whileOpen = [&] { offered = f.CommonDialog1.FileName; };
    dialog.answerPaths({path});
    s->expectMsgBox("No Drawing for  the selected frame is availabe");
    s->click(f.Command1);
    s->verifyAllShown();
    return offered;
  };
  {
    auto& f = testing::openGeometryForm(s);
    typeTwoMembers(s, f);
    EXPECT_EQ(offeredAtFinish(f, R"(C:\KVT\QUBREN\two.ccc)"), "*.CCC");
  }
  // Another frame opened is offered, not the one saved last.
  s.drive().write(R"(C:\KVT\QUBREN\other.CCC)", s.drive().read(R"(C:\KVT\QUBREN\two.CCC)"));
  auto& f = testing::openGeometryForm(s);
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\other.CCC)"});
  s->expectMsgBox("Please click :FINISH: Command to proceed");
  s->click(f.Command2);
  EXPECT_EQ(offeredAtFinish(f, R"(C:\KVT\QUBREN\other.CCC)"), R"(C:\KVT\QUBREN\other.CCC)");
}

// A file that is not the whole of what Finish writes is refused by name and nothing of it is
// taken: a half-filled table would otherwise be saved over the user's file by the next Finish.
// The same file saved as "Unicode" (UTF-16 with its mark) opens as its text.
TEST(GeometryForm, AGeometryFileThatIsNotWholeIsRefusedAndAUnicodeOneOpens) {
  const std::string whole = std::string("2\r\n") + kTwoMembers;
  const struct Case {
    const char* what;
    std::string bytes;
    const char* why;  // empty: opens
  } cases[] = {
      {"UTF-16", testing::utf16(whole, true), ""},
      {"a word", "abc\r\n", "line 1 (\"abc\") is not a count"},
      {"its first 20 bytes", whole.substr(0, 20),
       "line 3 (\"1,3,1,0,0,3.5,\") holds fewer than eight fields"},
      {"no zero row", "1\r\n2\r\n1,3,1,0,0,3.5,.3,.45\r\n",
       "it ends before the record whose member number is 0"},
      {"a letter in a record", "1\r\n2\r\n1,3,1O,0,0,3.5,.3,.45\r\n0,0,0,0,0,0,0,0\r\n",
       "line 3 (\"1,3,1O,0,0,3.5,.3,.45\") holds \"1O\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Suite s;
    s.drive().write(R"(C:\KVT\QUBREN\f.CCC)", c.bytes);
    auto& f = testing::openGeometryForm(s);
    s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\f.CCC)"});
    if (*c.why == 0) {
      s->expectMsgBox("Please click :FINISH: Command to proceed");
      s->click(f.Command2);
      EXPECT_EQ(f.RichTextBox1.text(), "1)3,1,0,0,3.5,0.3,0.45\r\n2)1,2,4,0,0,0.3,0.45\r\n");
      EXPECT_EQ(f.Text1.text(), "2");
      continue;
    }
    s->expectMsgBox(std::string(R"(C:\KVT\QUBREN\f.CCC is not a complete geometry file: )") +
                    c.why + ". Nothing was taken from it.");
    s->click(f.Command2);
    EXPECT_EQ(f.RichTextBox1.text(), "");
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_FALSE(f.state.spaceMemberNo(1));
    EXPECT_TRUE(f.Command2.enabled());
    EXPECT_EQ(spaceFrameProject().projectFileName, "");
    EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\f.CCC)"), c.bytes);
  }
}

// A full table of 1,500 members reopens whole: its end row needs no slot of its own.
TEST(GeometryForm, AFullTableReopensAndAsksForFinish) {
  Suite s;
  std::string ccc = "1500\r\n2\r\n";
  for (int i = 1; i <= 1500; ++i) ccc += std::to_string(i) + ",1,2,4,0,0,.3,.45\r\n";
  s.drive().write(R"(C:\KVT\QUBREN\full.CCC)", ccc + "0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n");
  auto& f = testing::openGeometryForm(s);
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\full.CCC)"});
  s->expectMsgBox("Please click :FINISH: Command to proceed");
  s->click(f.Command2);
  EXPECT_EQ(f.Text1.text(), "1500");
  EXPECT_EQ(f.state.spaceMemberNo(1500), 1500);
  EXPECT_FALSE(f.Command2.enabled());
}

TEST(GeometryForm, DeleteFileRemovesTheSetOfTheFrameOpened) {
  Suite s;
  const char* exts[] = {".DDG", ".ccc", ".cvl", ".ccl", ".COR", ".mac", ".MAX", ".ANG"};
  for (const char* e : exts) s.drive().write(std::string(R"(C:\KVT\QUBREN\gone)") + e, "0\r\n");
  s.drive().write(R"(C:\KVT\QUBREN\gone.ccc)", std::string("2\r\n") + kTwoMembers);
  auto& f = testing::openGeometryForm(s);
  EXPECT_FALSE(f.Command13.enabled());  // until a file is opened
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\gone.ccc)"});
  s->expectMsgBox("Please click :FINISH: Command to proceed");
  s->click(f.Command2);
  // Enter is No: the files stay.
  s->expectMsgBox("Are You Sure Want to Delete this File?").answerDefault();
  s->click(f.Command13);
  EXPECT_TRUE(s.drive().exists(R"(C:\KVT\QUBREN\gone.ccc)"));
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->click(f.Command13);
  for (const char* e : exts)
    EXPECT_FALSE(s.drive().exists(std::string(R"(C:\KVT\QUBREN\gone)") + e)) << e;
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_EQ(f.Text1.text(), "");
  EXPECT_TRUE(f.Command5.enabled());
}

// Values typed and not finished are asked about, as the close asks, before Open file replaces
// them or Delete File empties them: Cancel (the default) keeps every box, OK goes on; a frame as
// opened is deleted with only the delete's own question (above).
TEST(GeometryForm, OpenAndDeleteAskBeforeTheyLoseValuesTyped) {
  Suite s;
  const std::string open = kvt::testing::kOpenOverTyped;
  const std::string remove = kvt::testing::kDeleteOverTyped;
  const std::string file = R"(C:\KVT\QUBREN\two.CCC)";
  s.drive().makeFolder(R"(C:\KVT\QUBREN)");
  s.drive().write(file, std::string("2\r\n") + kTwoMembers);
  auto& f = testing::openGeometryForm(s);
  f.Text1.setText("5");  // the member count typed, not yet entered
  s->expectMsgBox(open).answerDefault();
  s->click(f.Command2);
  s->verifyAllShown();
  EXPECT_EQ(f.Text1.text(), "5");
  EXPECT_TRUE(f.Command2.enabled());
  EXPECT_FALSE(f.Command13.enabled());
  s->expectMsgBox(open).answer(ui::vbOK);
  s->expectFileDialog().answerPaths({file});
  s->expectMsgBox("Please click :FINISH: Command to proceed");
  s->click(f.Command2);
  s->verifyAllShown();
  EXPECT_EQ(f.Text1.text(), "2");

  f.Text2.setText("3");  // the joints changed since the opening
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->expectMsgBox(remove).answerDefault();
  s->click(f.Command13);
  s->verifyAllShown();
  EXPECT_TRUE(s.drive().exists(file));
  EXPECT_EQ(f.Text2.text(), "3");
  EXPECT_NE(f.RichTextBox1.text(), "");
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->expectMsgBox(remove).answer(ui::vbOK);
  s->click(f.Command13);
  s->verifyAllShown();
  EXPECT_FALSE(s.drive().exists(file));
  EXPECT_EQ(f.Text2.text(), "");
}

// What the drawing paper hands back while it is shown: 3 members and 8 joints, members 1 and 2
// in its table.
void paperHandsBack(Suite& s) {
  s.drive().makeFolder(R"(C:\KVT)");
  s.drive().write(R"(C:\KVT\threedim1.cvl)", "3\r\n8\r\n");
  s.drive().write(R"(C:\KVT\threedim.cvl)",
                  "1,9,12,0,0,3,.3,.3\r\n2,1,2,4,0,0,.23,.45\r\n0,0,0,0,0,0,0,0,0\r\n");
  spaceFrameProject().paperHandedOver = true;
}

// Two members typed and not finished: the drawing paper, whose table would replace them, opens
// only once the user says so. Cancel (the default) keeps the table and shows no paper.
TEST(GeometryForm, TheDrawingPaperAsksBeforeItsTableReplacesMembersTyped) {
  Suite s;
  auto& f = testing::openGeometryForm(s);
  typeTwoMembers(s, f);
  const std::string typed = f.RichTextBox1.text();
  int papers = 0;
  s->onModal("EXAMPLEFRM", [&](ui::Form&) {
    ++papers;
    paperHandsBack(s);
  });
  const std::string draw =
      "The values typed in this form were not saved: only Finish saves them. Drawing the frame "
      "on the paper replaces them.\r\n\r\nOK: draw it all the same.\r\nCancel: go back to "
      "the form.";
  s->expectMsgBox(draw).answerDefault();
  s->click(f.Command5);
  s->verifyAllShown();
  EXPECT_EQ(papers, 0);
  EXPECT_EQ(f.RichTextBox1.text(), typed);
  EXPECT_EQ(f.Text1.text(), "2");
  EXPECT_TRUE(f.Command5.enabled());
  s->expectMsgBox(draw).answer(ui::vbOK);
  s->expectMsgBox(testing::instruction());
  s->expectMsgBox("Please click :FINISH: Command to proceed");
  s->click(f.Command5);
  s->verifyAllShown();
  EXPECT_EQ(papers, 1);
  EXPECT_EQ(f.Text1.text(), "3");
}

TEST(GeometryForm, DrawingPaperHandsBackItsTableWithSupportsNumberedAfterTheJoints) {
  Suite s;
  auto& f = testing::openGeometryForm(s);
  // The paper saved its drawing as drawn.ddg.
  s->onModal("EXAMPLEFRM", [&](ui::Form&) {
    paperHandsBack(s);
    spaceFrameProject().paperDrawingPath = R"(C:\KVT\QUBREN\drawn.ddg)";
  });
  s->expectMsgBox(testing::instruction());
  s->expectMsgBox("Please click :FINISH: Command to proceed");
  s->click(f.Command5);
  EXPECT_EQ(f.RichTextBox1.text(), "1)9,9,0,0,3,0.3,0.3\r\n2)1,2,4,0,0,0.23,0.45\r\n");
  EXPECT_EQ(f.Text1.text(), "3");
  EXPECT_EQ(f.state.spaceMemberCount, 3);
  EXPECT_FALSE(f.state.spaceMemberNo(3));  // the end row is not taken
  EXPECT_FALSE(f.Command5.enabled());
  EXPECT_FALSE(f.Command4.enabled());
  EXPECT_TRUE(f.state.drawingFromPaper);
  // Finish offers the name of the drawing the table came from.
  std::string offered;
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
  s->expectFileDialog().whileOpen = [&] { offered = f.CommonDialog1.FileName; };
  s->click(f.Command1);  // the dialog cancelled
  s->verifyAllShown();
  EXPECT_EQ(offered, R"(C:\KVT\QUBREN\drawn.CCC)");
}

// The hand-over files left by an earlier paper, another frame's: 3 members on 8 joints.
void anotherFramesHandOver(Suite& s) {
  s.drive().makeFolder(R"(C:\KVT\QUBREN)");
  s.drive().write(R"(C:\KVT\threedim1.cvl)", "3\r\n8\r\n");
  s.drive().write(R"(C:\KVT\threedim.cvl)",
                  "1,9,12,0,0,3,.3,.3\r\n2,1,2,4,0,0,.23,.45\r\n0,0,0,0,0,0,0,0,0\r\n");
}

constexpr const char* kNothingHandedOver =
    "The drawing paper handed over no members: it closed before :FINISH:, :Existing File: or "
    ":Save Edit File: had written a frame's members for this form. The member table is as it "
    "was.";
constexpr const char* kPaperNoGeometry =
    "THE INPUT DATA FOR THIS DRG HAS NOT BEEN SAVED SO DELET THIS DRG & REDRAW TO SAVE INPUT "
    "DATA";
constexpr const char* kColumnSet = R"(C:\KVT\QUBREN\col.ddg)";

// A column 3 m high drawn on the paper (frame type 3D) and sized.
void drawColumn(Suite& s, EXAMPLEFRM& p) {
  s->click(p.Option1);
  testing::member(s, p, testing::X(2), testing::Y(0), testing::X(2), testing::Y(3), "3");
  testing::sizeAll(s, p, "0.3", "0.45");
}

// The column saved as col.ddg on a paper of its own, before the geometry form opens.
void savedColumn(Suite& s, bool withGeometry) {
  auto& p = testing::openPaper(s);
  testing::member(s, p, testing::X(2), testing::Y(0), testing::X(2), testing::Y(3), "3");
  testing::sizeAll(s, p, "0.3", "0.45");
  testing::numberAndFinish(s, p, "1", kColumnSet);
  ASSERT_FALSE(p.loaded());
  if (withGeometry)
    s.drive().write(R"(C:\KVT\QUBREN\col.CCC)",
                    "1\r\n1\r\n1,2,1,0,0,3,.3,.45\r\n0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n");
}

// The paper shown from the geometry form's "Drawing Paper" and driven by `onPaper`, over a
// table of two members typed here and the hand-over files of another frame.
struct PaperCase {
  const char* what;
  std::function<void(Suite&)> before;
  std::function<void(Suite&, EXAMPLEFRM&)> onPaper;
};

// `afterwards`: what the geometry form says once the paper has closed.
apmfrm& drawOnPaperOverTwoTyped(Suite& s, const PaperCase& c, const std::string& afterwards) {
  anotherFramesHandOver(s);
  if (c.before) c.before(s);
  auto& f = testing::openGeometryForm(s);
  typeTwoMembers(s, f);
  s->onModal("EXAMPLEFRM", [&s, &c, afterwards](ui::Form& paper) {
    c.onPaper(s, static_cast<EXAMPLEFRM&>(paper));
    s->expectMsgBox(afterwards);
  });
  s->expectMsgBox(
       "The values typed in this form were not saved: only Finish saves them. Drawing the frame "
       "on the paper replaces them.\r\n\r\nOK: draw it all the same.\r\nCancel: go back to "
       "the form.")
      .answer(ui::vbOK);
  s->expectMsgBox(testing::instruction());
  return f;
}

// A paper that closes without handing anything over leaves the member table typed here as it
// was, says so, and lets the paper be tried again: the hand-over files another frame left are
// never taken for this one.
TEST(GeometryForm, APaperThatHandsNothingOverLeavesTheTableAndSaysSo) {
  const PaperCase cases[] = {
      {"an empty paper closed", nullptr, [](Suite&, EXAMPLEFRM&) {}},
      {"a column drawn, the close answered OK", nullptr,
       [](Suite& s, EXAMPLEFRM& p) {
         drawColumn(s, p);
         s->expectMsgBox(
              "The frame drawn on the paper is not saved: closing the paper loses it. OK closes "
              "all the same; Cancel goes back to the drawing, to save it with :FINISH:.")
             .answer(ui::vbOK);
       }},
      {"a FINISH whose hand-over could not be written",
       [](Suite&) { host::SetAttr(R"(C:\KVT\threedim1.cvl)", host::vbReadOnly); },
       [](Suite& s, EXAMPLEFRM& p) {
         drawColumn(s, p);
         testing::fillTextBoxes(s, p);
         s->expectMsgBox("HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?").answer(ui::vbYes);
         s->expectInputBox(
              "Write  Total number of frame joints excluding support joints in the frame")
             .answer("1");
         s->expectMsgBox("Are you sure no further lines are to be drawn?").answer(ui::vbYes);
         s->expectFileDialog().answerPaths({kColumnSet});
         s->expectAnyMsgBox();  // the save refused, naming the hand-over file
         s->click(p.Command2);
         EXPECT_TRUE(p.loaded());
         EXPECT_EQ(s.drive().read(R"(C:\KVT\threedim1.cvl)"), "3\r\n8\r\n");
         s->expectMsgBox(
              "The frame drawn on the paper is not saved: closing the paper loses it. OK closes "
              "all the same; Cancel goes back to the drawing, to save it with :FINISH:.")
             .answer(ui::vbOK);
       }},
      {"a saved drawing shown that has no geometry", [](Suite& s) { savedColumn(s, false); },
       [](Suite& s, EXAMPLEFRM& p) {
         s->expectFileDialog().answerPaths({kColumnSet});
         s->expectMsgBox(kPaperNoGeometry);
         s->click(p.Command3);
       }},
      {"a saved frame handed over, then a drawing without geometry shown in its place",
       [](Suite& s) {
         savedColumn(s, true);
         s.drive().write(R"(C:\KVT\QUBREN\other.ddg)", s.drive().read(kColumnSet));
       },
       [](Suite& s, EXAMPLEFRM& p) {
         s->expectFileDialog().answerPaths({kColumnSet});
         s->click(p.Command3);
         s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\other.ddg)"});
         s->expectMsgBox(kPaperNoGeometry);
         s->click(p.Command3);
       }},
  };
  for (const PaperCase& c : cases) {
    SCOPED_TRACE(c.what);
    Suite s;
    auto& f = drawOnPaperOverTwoTyped(s, c, kNothingHandedOver);
    const std::string typed = f.RichTextBox1.text();
    s->click(f.Command5);
    s->verifyAllShown();
    EXPECT_EQ(f.RichTextBox1.text(), typed);
    EXPECT_EQ(f.Text1.text(), "2");
    EXPECT_EQ(f.Text2.text(), "2");
    EXPECT_EQ(f.state.spaceMemberCount, 2);
    EXPECT_FALSE(f.state.drawingFromPaper);
    EXPECT_TRUE(f.Command5.enabled());  // the paper can be tried again
    EXPECT_TRUE(f.Command4.enabled());
    // Finish saves the two members typed, not another frame's.
    testing::finishGeometry(s, f, R"(C:\KVT\QUBREN\typed.ccc)");
    s->verifyAllShown();
    EXPECT_EQ(s.drive().read(R"(C:\KVT\APM12.CVL)"), kTwoMembers);
  }
}

// What the paper hands over in its own session is taken, whatever an earlier paper left: a
// column finished on it, a saved frame shown with its geometry, a saved frame edited and saved.
TEST(GeometryForm, WhatThePaperHandsOverInItsSessionIsTaken) {
  const PaperCase cases[] = {
      {"a column finished", nullptr,
       [](Suite& s, EXAMPLEFRM& p) {
         drawColumn(s, p);
         testing::numberAndFinish(s, p, "1", kColumnSet);
       }},
      {"a saved frame shown with its geometry", [](Suite& s) { savedColumn(s, true); },
       [](Suite& s, EXAMPLEFRM& p) {
         s->expectFileDialog().answerPaths({kColumnSet});
         s->click(p.Command3);
       }},
      {"a saved frame edited and saved", [](Suite& s) { savedColumn(s, true); },
       [](Suite& s, EXAMPLEFRM& p) {
         s->expectFileDialog().answerPaths({kColumnSet});
         s->click(p.Command43);
         s->expectMsgBox("HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?").answer(ui::vbYes);
         s->expectInputBox(
              "Write  Total number of frame joints excluding support joints in the frame")
             .answer("1");
         s->click(p.Command46);
         EXPECT_FALSE(p.loaded());
       }},
  };
  for (const PaperCase& c : cases) {
    SCOPED_TRACE(c.what);
    Suite s;
    auto& f = drawOnPaperOverTwoTyped(s, c, "Please click :FINISH: Command to proceed");
    s->click(f.Command5);
    s->verifyAllShown();
    // The column from support joint 2 to joint 1: one frame joint, the support numbered 2.
    EXPECT_EQ(f.Text1.text(), "1");
    EXPECT_EQ(f.state.spaceMemberCount, 1);
    EXPECT_EQ(f.state.spaceMemberIp(1), 2);
    EXPECT_EQ(f.state.spaceMemberZ(1), 3);
    EXPECT_EQ(f.state.spaceMemberDepth(1), .45);
    EXPECT_TRUE(f.state.drawingFromPaper);
    EXPECT_FALSE(f.Command5.enabled());
  }
}

// The colour of the line with these ends as the picture shows it (the last drawn).
ui::Color colourOf(const ui::Surface& s, std::array<double, 4> ends) {
  ui::Color c = 0xFFFFFFFF;
  for (const testing::DrawnLine& l : testing::lines(s))
    if (l.x1 == ends[0] && l.y1 == ends[1] && l.x2 == ends[2] && l.y2 == ends[3]) c = l.color;
  return c;
}

// A frame saved with its drawing: three members, member 2 a beam from (1000, 2000) to (3000,
// 2000).
apmfrm& openWithDrawing(Suite& s) {
  s.drive().makeFolder(R"(C:\KVT\QUBREN)");
  s.drive().write(R"(C:\KVT\QUBREN\f.ccc)",
                  "3\r\n2\r\n1,3,1,0,0,3,.3,.3\r\n2,1,2,4,0,0,.3,.45\r\n3,4,2,0,0,3,.3,.3\r\n"
                  "0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n");
  s.drive().write(R"(C:\KVT\QUBREN\f.DDG)",
                  "1\r\n1,1000,4000,1000,2000,3,1,3\r\n2,1000,2000,3000,2000,1,2,4\r\n"
                  "3,3000,4000,3000,2000,4,2,3\r\n0,0,0,0,0,0,0,0\r\n");
  s.drive().write(R"(C:\KVT\QUBREN\f.mac)", "8,1,2\r\n");
  auto& f = testing::openGeometryForm(s);
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\f.ccc)"});
  s->expectMsgBox("Please click :FINISH: Command to proceed");
  s->click(f.Command2);
  return f;
}

// "Edit data", shown by "Finish" answered No; a refused answer is followed by `refusal` and the
// answer `mended`.
void editData(Suite& s, apmfrm& f, const std::string& member, const std::string& refusal = {},
              const std::string& mended = {}) {
  if (!f.Command3.visible()) {
    s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbNo);
    s->click(f.Command1);
  }
  s->expectInputBox("Enter member no").answer(member);
  if (!refusal.empty()) {
    s->expectMsgBox(refusal);
    s->expectInputBox("Enter member no").answer(mended);
  }
  s->click(f.Command3);
}

TEST(GeometryForm, EditDataDrawsTheFrameWithTheMemberInBlueAndItsRecordInTheBoxes) {
  Suite s;
  auto& f = openWithDrawing(s);
  // A member number that is no whole number is refused, quoting it, and asked again.
  editData(s, f, "1.5",
           "\"Member number\" holds \"1.5\", which is no whole number: please write a whole "
           "number from 0 to 1500.",
           "2");
  EXPECT_EQ(f.state.selectedSpaceMember, 2);
  EXPECT_EQ(f.Text4.text(), "1");
  EXPECT_EQ(f.Text6.text(), "4");
  EXPECT_EQ(f.Text10.text(), "0.45");
  EXPECT_TRUE(f.Picture1.visible());
  EXPECT_EQ(testing::lines(f.Picture1),
            (std::vector<testing::DrawnLine>{{1000, 4000, 1000, 2000, kRed},
                                             {1000, 2000, 3000, 2000, kBlue},
                                             {3000, 4000, 3000, 2000, kRed}}));
  EXPECT_TRUE(f.Command15.enabled());
  EXPECT_TRUE(f.state.tableEditMode);
  EXPECT_EQ(f.state.membersPerStorey, 2);
  // Centre: least x 1000 (from the beam), greatest x 3000, least y 2000, greatest y 4000.
  EXPECT_EQ(f.state.frameCentreX, 2000);
  EXPECT_EQ(f.state.frameCentreY, 3000);
  EXPECT_DOUBLE_EQ(f.state.frameRadius1(1), std::sqrt(1000.0 * 1000 + 1000 * 1000));
  // The edited record goes back into its row; the rebuilt table lists the three members.
  enter(s, f.Text10, "0.6");
  EXPECT_EQ(f.RichTextBox1.text(),
            "1)3,1,0,0,3,0.3,0.3\r\n2)1,2,4,0,0,0.3,0.6\r\n3)4,2,0,0,3,0.3,0.3\r\n");
  // The answer 0 selects row 0: empty boxes and no blue line.
  editData(s, f, "0");
  EXPECT_EQ(f.Text4.text(), "");
  EXPECT_EQ(f.Text10.text(), "0");
  for (const auto& l : testing::lines(f.Picture1)) EXPECT_EQ(l.color, kRed);
}

// An edited member's value is its own once entered, without Enter in the depth box; a value
// typed and not entered is asked about when the member is left, and by Finish.
TEST(GeometryForm, AValueEnteredInAnEditedMemberIsKeptWithoutTheDepthBox) {
  Suite s;
  auto& f = openWithDrawing(s);
  editData(s, f, "2");
  enter(s, f.Text6, "5");
  EXPECT_TRUE(f.Text7.hasFocus());
  EXPECT_EQ(f.RichTextBox1.text(),
            "1)3,1,0,0,3,0.3,0.3\r\n2)1,2,5,0,0,0.3,0.45\r\n3)4,2,0,0,3,0.3,0.3\r\n");
  f.Text9.setText("0.4");  // typed, Enter never pressed
  const std::string question =
      "The values typed for member 2 are not stored: \"Width of member in Mt\" holds 0.4. Store "
      "them as the values of member 2? (No leaves them out, Cancel goes back to them.)";
  s->expectMsgBox(question).answer(ui::vbCancel);
  s->click(f.Command3);
  EXPECT_TRUE(f.Text9.hasFocus());
  s->expectMsgBox(question).answer(ui::vbYes);
  s->expectInputBox("Enter member no").answer("1");
  s->click(f.Command3);
  EXPECT_EQ(f.Text6.text(), "0");
  f.Text8.setText("4");
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
  s->expectMsgBox(
       "The values typed for member 1 are not stored: \"Z-coordinate of T.P  from I.P for the "
       "above member\" holds 4. Store them as the values of member 1? (No leaves them out, "
       "Cancel goes back to them.)")
      .answer(ui::vbNo);
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\f.ccc)"});
  s->click(f.Command1);
  s->verifyAllShown();
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APM12.CVL)"),
            "2\r\n1,3,1,0,0,3,.3,.3\r\n2,1,2,5,0,0,.4,.45\r\n3,4,2,0,0,3,.3,.3\r\n"
            "0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n");
}

TEST(GeometryForm, HoverNamesTheMemberUnderThePointerAndAClickPicksIt) {
  Suite s;
  auto& f = openWithDrawing(s);
  editData(s, f, "2");
  const std::size_t drawn = f.Picture1.displayList().size();
  // Member 2's middle is (2000, 2000): 49 twips off is on it, 50 is not.
  f.Picture1.userMouseMove(0, 0, 2050, 2000);
  EXPECT_FALSE(f.Text36.visible());
  f.Picture1.userMouseMove(0, 0, 2049, 1951);
  EXPECT_TRUE(f.Text36.visible());
  EXPECT_EQ(f.Text36.text(), "Click M2");
  EXPECT_EQ(f.Text36.left(), 2249);
  EXPECT_EQ(f.Text36.top(), 1951);
  EXPECT_EQ(colourOf(f.Picture1, {1000, 2000, 3000, 2000}), kGreen);
  EXPECT_EQ(colourOf(f.Picture1, {1000, 4000, 1000, 2000}), kRed);
  for (int i = 0; i < 50; ++i) f.Picture1.userMouseMove(0, 0, 1000, 3000 + (i % 2));
  EXPECT_EQ(f.Picture1.displayList().size(), drawn);  // hovering does not grow the drawing
  EXPECT_EQ(f.state.hoveredMember, 1);
  // Off every member the hint goes, and a click picks no member: neither on the paper nor on
  // the hint, which is the drawing's beneath it.
  f.Picture1.userMouseMove(0, 0, 5000, 5000);
  EXPECT_FALSE(f.Text36.visible());
  s->click(f.Picture1);
  f.Text36.setVisible(true);
  s->mouseDown(f.Text36, ui::vbLeftButton, 0, 10, 10);
  s->mouseUp(f.Text36, ui::vbLeftButton, 0, 10, 10);
  EXPECT_FALSE(f.Text36.hasFocus());
  EXPECT_EQ(f.state.selectedSpaceMember, 2);
  EXPECT_EQ(f.Text8.text(), "0");
  // A click with the pointer on member 1 picks it.
  f.Picture1.userMouseMove(0, 0, 1000, 3000);
  s->click(f.Picture1);
  EXPECT_EQ(f.state.selectedSpaceMember, 1);
  EXPECT_EQ(f.Text8.text(), "3");
  EXPECT_EQ(colourOf(f.Picture1, {1000, 4000, 1000, 2000}), kBlue);
}

TEST(GeometryForm, PanAndZoomMoveTheLinesAndRenewTheSolidViewStart) {
  Suite s;
  auto& f = openWithDrawing(s);
  editData(s, f, "2");
  s->click(f.Command7);  // Zoom +ve
  const testing::DrawnLine zoomed = testing::lines(f.Picture1)[1];
  EXPECT_NEAR(zoomed.x1, 1100, 1e-9);
  EXPECT_NEAR(zoomed.y1, 2200, 1e-9);
  EXPECT_NEAR(zoomed.x2, 3300, 1e-9);
  EXPECT_EQ(zoomed.color, kBlue);
  EXPECT_DOUBLE_EQ(f.state.zoomFactor, 1.1);
  s->click(f.Command6);  // Zoom -ve gives the line back
  EXPECT_NEAR(f.state.drawnLines.x2(2), 3000, 1e-9);
  s->click(f.Command8);  // Move down
  EXPECT_NEAR(f.state.drawnLines.y1(2), 2120, 1e-9);
  s->click(f.Command11);  // Move Left
  EXPECT_NEAR(f.state.drawnLines.x1(2), 880, 1e-9);
  // Pan then zoom and zoom then pan do not commute.
  s->click(f.Command10);
  s->click(f.Command7);
  EXPECT_NEAR(f.state.drawnLines.x1(2), 1100, 1e-9);
  s->click(f.Command10);
  EXPECT_NEAR(f.state.drawnLines.x1(2), 1220, 1e-9);
  // Every step renews the snapshots of the solid views.
  EXPECT_EQ(f.state.frameBaseLines.x1(2), f.state.drawnLines.x1(2));
  EXPECT_EQ(f.state.rotateBaseLines.y2(3), f.state.drawnLines.y2(3));
  EXPECT_EQ(f.state.elevationBaseLines.x1(2), f.state.drawnLines.x1(2));
  EXPECT_EQ(f.state.elevationBaseLines.x1(3), 0);  // beyond the first storey
  EXPECT_FALSE(f.state.solidViewCentred);
  // A second "Edit data" redraws where the steps left the drawing; no file is read again.
  std::filesystem::remove(s.drive().real(R"(C:\KVT\QUBREN\f.DDG)"));
  editData(s, f, "3");
  EXPECT_NEAR(testing::lines(f.Picture1)[1].x1, 1220, 1e-3);
}

TEST(GeometryForm, ZoomFactorHasAFloorAndNoCeiling) {
  Suite s;
  auto& f = openWithDrawing(s);
  editData(s, f, "2");
  for (int i = 0; i < 12; ++i) s->click(f.Command6);
  EXPECT_DOUBLE_EQ(f.state.zoomFactor, 0.1);
  s->click(f.Command7);
  EXPECT_NEAR(f.state.zoomFactor, 0.2, 1e-12);
  f.Text3.setText("");
  s->click(f.Command9);
  for (const auto& l : testing::lines(f.Picture1)) EXPECT_EQ(l.color, kRed);
}

}  // namespace
}  // namespace kvt
