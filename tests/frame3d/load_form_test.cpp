// The load form of a space frame: entering, storing, editing and repeating members' loads, and
// its load files.
#include <gtest/gtest.h>

#include "../support/lose_typed.h"
#include "host/attributes.h"
#include "load_fixture.h"

namespace kvt {
namespace {

using testing::Suite;
using testing::enterBox;
using testing::enterLoads;

constexpr const char* kAllGiven = "As load data for all member given please click finish";

std::string zeros(int count) {
  std::string z;
  for (int i = 0; i < count; ++i) z += ",0";
  return z;
}

void finishLoads(Suite& s, apmloadfrm& f, const std::string& path) {
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
  s->expectFileDialog().answerPaths({path});
  s->expectMsgBox(
      "Please click 'DESIGN' and then click 'PROGRAMLIST' to run program '3D ANALYSIS' and click "
      "'OUTPUT' to get final result");
  s->click(f.Command1);
}

TEST(LoadForm, OpensOnMemberOneAndStoresEachBoxOnEnter) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  EXPECT_EQ(f.caption(), "Input Load Data For 3D Frame");
  EXPECT_EQ(f.Text1.text(), "1");
  EXPECT_TRUE(f.Text2.hasFocus());
  EXPECT_EQ(f.state.loadFormMemberCount, 5);
  EXPECT_FALSE(f.Picture1.visible());
  EXPECT_FALSE(f.Command14.enabled());
  EXPECT_EQ(static_cast<ui::Label*>(f.controlNamed("Label47"))->caption(),
            "Moment +ve if pointing +ve Y-Y @ TP");
  // Enter stores the box's number; an empty box becomes 0. A text that is no number, or one
  // with a decimal comma, is refused by the box's caption, nothing is stored and the box keeps
  // the focus.
  const std::string wanted = "please write a value from -100000 to 100000 kN, kN/m, kN.m or m";
  s->expectMsgBox("\"U.D.L acting vertically down\" holds \"12abc\", which is no number: " +
                  wanted + ".");
  enterBox(s, f.Text2, "12abc");
  EXPECT_EQ(spaceFrameLoads().loadComponent(1)(1), 0);
  EXPECT_TRUE(f.Text2.hasFocus());
  enterBox(s, f.Text2, "12");
  EXPECT_EQ(spaceFrameLoads().loadComponent(1)(1), 12);
  EXPECT_TRUE(f.Text3.hasFocus());
  EXPECT_FALSE(f.Command2.enabled());
  enterBox(s, f.Text3, "");
  EXPECT_EQ(f.Text3.text(), "0");
  s->expectMsgBox("\"Point load  Px2 vertically down\" holds \"1,5\", which is no number: " +
                  wanted + ", with a point for the decimals.");
  enterBox(s, f.Text4, "1,5");
  EXPECT_EQ(spaceFrameLoads().loadComponent(3)(1), 0);
  EXPECT_TRUE(f.Text4.hasFocus());
  s->verifyAllShown();
  // Member 1 lies along X: the first sketch is marked.
  EXPECT_EQ(f.Shape1.borderWidth(), 6);
}

// A distance is judged as the input preparer will judge the files saved, each figure to the
// places it is written with: member 1 a rafter at 30° of projections 5 and 2.887, 5.773627 m
// long by them and good to 0.000683 m. Px1 at 5.774 (0.37 mm past, the mm good to 0.5 mm) is
// taken; at 5.80, 26 mm past, refused naming the rounding allowed.
TEST(LoadForm, ADistancePastTheEndWithinTheRoundingOfTheFiguresTypedIsTaken) {
  for (const char* typed : {"5.774", "5.80"}) {
    SCOPED_TRACE(typed);
    Suite s;
    testing::saveFrame(s, testing::fiveMembers());
    s.drive().write(R"(C:\KVT\APM12.CVL)",
                    "2\r\n1,1,2,5,0,2.887,.3,.45\r\n0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n");
    auto& f = testing::openLoadForm(s);
    const bool refused = std::string(typed) == "5.80";
    if (refused)
      s->expectMsgBox(
          "Member 1: the distance of Px1 from I.P, 5.8 m, is beyond the member, which is 5.77363 m "
          "long: 0.02637 m past its end, where rounding the figures typed gives at most 0.00568 "
          "m. Give a distance from 0 to 5.77363 m.");
    testing::enterBox(s, f.componentBox(8), typed);
    s->verifyAllShown();
    EXPECT_EQ(spaceFrameLoads().loadComponent(8)(1), refused ? 0 : 5.774);
  }
}

TEST(LoadForm, LoadPreviewShowsTheMemberInHandWithTheValuesEnteredSoFar) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  enterBox(s, f.Text2, "12.5");
  bool shown = false;
  s->onModal("LOADPREVIEWFRM", [&](ui::Form& preview) {
    shown = true;
    EXPECT_EQ(preview.owner(), &f);
    EXPECT_EQ(spaceFrameLoads().loadMember, 1);
    EXPECT_EQ(spaceFrameLoads().loadComponent(1)(1), 12.5);
  });
  s->click(f.Command5);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(f.Text2.hasFocus());
}

TEST(LoadForm, TheLastBoxStoresTheRowListsItAndMovesOn) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  enterLoads(s, f, {{1, "12.5"}});
  EXPECT_EQ(f.RichTextBox1.text(), "1)12.5" + zeros(33) + "\r\n");
  EXPECT_EQ(f.Text1.text(), "2");
  EXPECT_EQ(f.Text2.text(), "");
  EXPECT_TRUE(f.Text2.hasFocus());
  EXPECT_EQ(spaceFrameLoads().loadComponent(1)(1), 0);  // the working record is used up
  EXPECT_EQ(f.Shape1.borderWidth(), 1);
  enterLoads(s, f, {{2, "-3"}, {8, "2.50"}});
  EXPECT_EQ(f.formatInputTableRow(2), "2)0,-3,0,0,0,0,0,2.5" + zeros(26) + "\r\n");
}

TEST(LoadForm, FinishWritesTheLoadTableAndTheMemberLoadFile) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  enterLoads(s, f, {{1, "12.5"}});
  enterLoads(s, f, {{26, "10"}, {29, "-5"}});
  finishLoads(s, f, R"(C:\KVT\QUBREN\frame.CCL)");
  EXPECT_FALSE(f.loaded());
  std::string ccl = "1,12.5" + zeros(33) + "\r\n2" + zeros(25) + ",10,0,0,-5" + zeros(5) + "\r\n";
  for (int m = 3; m <= 5; ++m) ccl += std::to_string(m) + zeros(34) + "\r\n";
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\frame.CCL)"), ccl + "0" + zeros(34) + "\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\input6.lod)"),
            "1,12.5\r\n0,0\r\n26,10\r\n29,-5\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\LOADS.SET)"), "C:\\KVT\\QUBREN\\frame\r\n");
}

TEST(LoadForm, AFileThatCannotBeWrittenLeavesBothFilesAsTheyWere) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  s.drive().write(R"(C:\KVT\QUBREN\frame.CCL)", "old table\r\n");
  s.drive().write(R"(C:\KVT\input6.lod)", "old pairs\r\n");
  host::setAttributesOf(s.drive().real(R"(C:\KVT\input6.lod)"), host::vbReadOnly);
  auto& f = testing::openLoadForm(s);
  enterLoads(s, f, {{1, "12.5"}});
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\frame.CCL)"});
  s->expectMsgBox(
      "The loads were not saved: C:\\KVT\\input6.lod cannot be written: it is read-only. The "
      "load files are as they were.");
  s->click(f.Command1);
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\frame.CCL)"), "old table\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\input6.lod)"), "old pairs\r\n");
}

// A name that leads out of the drive is refused with that reason, not only as unwritable.
TEST(LoadForm, ANameOutsideTheDriveIsToldAsSuch) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  enterLoads(s, f, {{1, "12.5"}});
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
  s->expectFileDialog().answerPaths({R"(C:\..\..\tmp\frame.CCL)"});
  s->expectMsgBox(
      "The loads were not saved: C:\\..\\..\\tmp\\frame.CCL cannot be written: it lies outside "
      "drive C:, where the suite keeps every file it writes. The load files are as they were.");
  s->click(f.Command1);
  EXPECT_TRUE(f.loaded());
}

TEST(LoadForm, AllMembersGivenIsSaidAndEditDataTakesOver) {
  Suite s;
  testing::saveFrame(s, {{1000, 3000, 2000, 3000, 4}});
  auto& f = testing::openLoadForm(s);
  enterLoads(s, f, {{1, "5"}});
  EXPECT_EQ(f.Text1.text(), "");  // no member 2 is offered after the last
  s->click(f.Text1);
  EXPECT_EQ(f.Text1.text(), "");
  s->expectMsgBox(kAllGiven);
  s->pressKey(f.Text2, '1');
  // Finish answered No shows "Edit data" and edits from then on.
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbNo);
  s->click(f.Command1);
  EXPECT_TRUE(f.Command3.visible());
  EXPECT_FALSE(f.Command4.enabled());
  s->expectInputBox("Enter member no").answer("1");
  s->click(f.Command3);
  EXPECT_EQ(f.Text1.text(), "1");
  EXPECT_EQ(f.Text2.text(), "5");
  EXPECT_EQ(spaceFrameLoads().loadComponent(1)(1), 5);
  EXPECT_EQ(spaceFrameLoads().loadMember, 1);
  EXPECT_TRUE(f.Picture1.visible());  // the drawing, read for the first time
  enterBox(s, f.Text2, "7");
  enterBox(s, f.Text35, "");
  EXPECT_EQ(f.RichTextBox1.text(), "1)7" + zeros(33) + "\r\n");
  EXPECT_FALSE(f.Command8.visible());
}

// Two members of 10 kN/m entered, Finish answered No, and member 2 brought back by "Edit data"
// (the frame saved without a drawing).
apmloadfrm& editMemberTwo(Suite& s) {
  testing::saveFrame(s, {{1000, 3000, 2000, 3000, 4}, {2000, 3000, 3000, 3000, 4}});
  spaceFrameProject().frameDrawingPath.clear();
  auto& f = testing::openLoadForm(s);
  enterLoads(s, f, {{1, "10"}});
  enterLoads(s, f, {{1, "10"}});
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbNo);
  s->click(f.Command1);
  s->expectInputBox("Enter member no").answer("2");
  s->expectMsgBox("No Drawing for  the selected frame is availabe");
  s->click(f.Command3);
  return f;
}

// The road of a user who edits a member's storey force: the value entered with Enter is the
// member's from then on, whether or not Enter reaches the record's last box.
TEST(LoadForm, AValueEnteredInAnEditedRecordIsKeptWithoutTheLastBox) {
  Suite s;
  auto& f = editMemberTwo(s);
  enterBox(s, f.Text27, "5");
  EXPECT_TRUE(f.Text28.hasFocus());
  EXPECT_EQ(f.formatInputTableRow(2), "2)10" + zeros(24) + ",5" + zeros(8) + "\r\n");
  EXPECT_EQ(f.RichTextBox1.text(), "1)10" + zeros(33) + "\r\n" + f.formatInputTableRow(2));
  finishLoads(s, f, R"(C:\KVT\QUBREN\frame.CCL)");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\input6.lod)"), "1,10\r\n0,0\r\n1,10\r\n26,5\r\n0,0\r\n");
}

// Finish with a record typed in the boxes and not stored asks about it: Yes stores it as the
// last box would, No saves the loads without it, Cancel goes back to the boxes with nothing
// saved. Leaving the record for another member asks the same.
TEST(LoadForm, FinishAsksAboutARecordTypedAndNotStored) {
  const std::string question =
      "The loads typed for member 2 are not stored: \"U.D.L acting vertically down\" holds 7. "
      "Store them as the loads of member 2? (No leaves them out, Cancel goes back to them.)";
  struct Case {
    int answer;
    bool saved;
    const char* lod;
  } cases[] = {{ui::vbYes, true, "1,10\r\n0,0\r\n1,7\r\n2,20\r\n0,0\r\n"},
               {ui::vbNo, true, "1,10\r\n0,0\r\n0,0\r\n"},
               {ui::vbCancel, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Suite s;
    testing::saveFrame(s, {{1000, 3000, 2000, 3000, 4}, {2000, 3000, 3000, 3000, 4}});
    auto& f = testing::openLoadForm(s);
    enterLoads(s, f, {{1, "10"}});
    enterBox(s, f.Text2, "7");
    f.Text3.setText("20");  // typed, and Enter never pressed
    s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
    s->expectMsgBox(question).answer(c.answer);
    if (c.saved) {
      s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\frame.CCL)"});
      s->expectAnyMsgBox();
    }
    s->click(f.Command1);
    s->verifyAllShown();
    EXPECT_EQ(f.loaded(), !c.saved);
    if (c.saved) {
      EXPECT_EQ(s.drive().read(R"(C:\KVT\input6.lod)"), c.lod);
    } else {
      EXPECT_FALSE(s.drive().exists(R"(C:\KVT\input6.lod)"));
      EXPECT_EQ(f.Text3.text(), "20");
    }
  }
  // In edit mode: a value typed without Enter, then "Edit data" of another member.
  Suite s;
  auto& f = editMemberTwo(s);
  f.Text3.setText("20");
  s->expectMsgBox(
       "The loads typed for member 2 are not stored: \"Point load  Px1 vertically down\" holds "
       "20. Store them as the loads of member 2? (No leaves them out, Cancel goes back to them.)")
      .answer(ui::vbYes);
  s->expectInputBox("Enter member no").answer("1");
  s->click(f.Command3);
  s->verifyAllShown();
  EXPECT_EQ(f.formatInputTableRow(2), "2)10,20" + zeros(32) + "\r\n");
  EXPECT_EQ(f.Text2.text(), "10");
}

// The question about a value typed and not stored names the box the value is in, in the
// right-hand column too, where each label stands over its box.
TEST(LoadForm, TheQuestionAboutATypedValueNamesItsOwnBox) {
  struct Case {
    ui::TextBox apmloadfrm::*box;
    const char* caption;
  } cases[] = {{&apmloadfrm::Text26, "Joint load +ve if pointing +ve Z-Z @ IP"},
               {&apmloadfrm::Text27, "Joint load +ve if pointing +ve X-X @ TP"},
               {&apmloadfrm::Text30, "Moment +ve if pointing +ve X-X @ IP"},
               {&apmloadfrm::Text34, "Moment +ve if pointing +ve Y-Y @ TP"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Suite s;
    auto& f = editMemberTwo(s);
    (f.*c.box).setText("6");
    s->expectMsgBox(std::string("The loads typed for member 2 are not stored: \"") + c.caption +
                    "\" holds 6. Store them as the loads of member 2? (No leaves them out, "
                    "Cancel goes back to them.)")
        .answer(ui::vbCancel);
    s->click(f.Command3);
    s->verifyAllShown();
  }
}

// Finish's save dialog offers the loads' own name: those of the frame whose geometry was saved,
// else the load file opened.
TEST(LoadForm, FinishOffersTheLoadsOwnName) {
  Suite s;
  testing::saveFrame(s, {{1000, 3000, 2000, 3000, 4}});
  const auto offeredAtFinish = [&s](apmloadfrm& f) {
    std::string offered;
    s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
    s->expectFileDialog().whileOpen = [&] { offered = f.CommonDialog1.FileName; };
    s->click(f.Command1);  // the dialog cancelled
    s->verifyAllShown();
    return offered;
  };
  {
    auto& f = testing::openLoadForm(s);
    enterLoads(s, f, {{1, "5"}});
    EXPECT_EQ(offeredAtFinish(f), R"(C:\KVT\QUBREN\frame.CCL)");
    f.Unload();
  }
  spaceFrameProject().frameBaseName.clear();
  s.drive().write(R"(C:\KVT\QUBREN\other.CCL)", "1,5" + zeros(33) + "\r\n0" + zeros(34) + "\r\n");
  auto& f = testing::openLoadForm(s);
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\other.CCL)"});
  s->expectAnyMsgBox();
  s->click(f.Command2);
  EXPECT_EQ(offeredAtFinish(f), R"(C:\KVT\QUBREN\other.CCL)");
}

// Values typed and not finished are asked about, as the close asks, before Open existing file
// replaces them or Delete File empties them: Cancel (the default) keeps every box, OK goes on.
TEST(LoadForm, OpenAndDeleteAskBeforeTheyLoseValuesTyped) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  std::string ccl;
  for (int m = 1; m <= 5; ++m) ccl += std::to_string(m) + zeros(34) + "\r\n";
  const std::string file = R"(C:\KVT\QUBREN\frame.CCL)";
  s.drive().write(file, ccl + "0" + zeros(34) + "\r\n");
  const std::string open = kvt::testing::kOpenOverTyped;
  const std::string remove = kvt::testing::kDeleteOverTyped;
  auto& f = testing::openLoadForm(s);
  f.componentBox(1).setText("12.5");  // member 1's load typed, not yet entered
  s->expectMsgBox(open).answerDefault();
  s->click(f.Command2);
  s->verifyAllShown();
  EXPECT_EQ(f.componentBox(1).text(), "12.5");
  EXPECT_TRUE(f.Command2.enabled());
  s->expectMsgBox(open).answer(ui::vbOK);
  s->expectFileDialog().answerPaths({file});
  s->expectMsgBox("Please clicK :FINISH: Command to proceed");
  s->click(f.Command2);
  s->verifyAllShown();
  EXPECT_FALSE(f.Command2.enabled());

  f.componentBox(2).setText("7");  // typed since the opening
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->expectMsgBox(remove).answerDefault();
  s->click(f.Command19);
  s->verifyAllShown();
  EXPECT_TRUE(s.drive().exists(file));
  EXPECT_EQ(f.componentBox(2).text(), "7");
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->expectMsgBox(remove).answer(ui::vbOK);
  s->click(f.Command19);
  s->verifyAllShown();
  EXPECT_FALSE(s.drive().exists(file));
  EXPECT_EQ(f.componentBox(2).text(), "");
}

TEST(LoadForm, AnEditStoreOfABadSlotKeepsTheTable) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  enterLoads(s, f, {{1, "5"}});
  const std::string table = f.RichTextBox1.text();
  f.state.editMode = true;
  f.state.editingMember = "abc";
  s->pressKey(f.Text35, ui::vbKeyReturn);
  EXPECT_EQ(f.RichTextBox1.text(), table);
}

TEST(LoadForm, RepeatFillsTheBoxesForTheMemberInHand) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  enterLoads(s, f, {{1, "5"}, {2, "20"}, {8, "1.5"}});
  s->expectInputBox("Enter Member No. whose Data are to Repeated").answer("1");
  s->click(f.Command4);
  EXPECT_EQ(f.Text1.text(), "2");
  EXPECT_EQ(f.Text3.text(), "20");
  EXPECT_EQ(f.Text9.text(), "1.5");
  for (int k = 1; k <= kLoadComponentCount; ++k) enterBox(s, f.componentBox(k), f.componentBox(k).text());
  EXPECT_EQ(f.formatInputTableRow(2), "2)5,20,0,0,0,0,0,1.5" + zeros(26) + "\r\n");
}

TEST(LoadForm, ASavedLoadTableReadsBackAndAShortOrAnotherFramesIsRefused) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  std::string ccl = "1,12.5" + zeros(33) + "\r\n2,0,7" + zeros(32) + "\r\n";
  for (int m = 3; m <= 5; ++m) ccl += std::to_string(m) + zeros(34) + "\r\n";
  const std::string end = "0" + zeros(34) + "\r\n";
  s.drive().write(R"(C:\KVT\QUBREN\frame.CCL)", ccl + end);
  {
    auto& f = testing::openLoadForm(s);
    s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\frame.CCL)"});
    s->expectMsgBox("Please clicK :FINISH: Command to proceed");
    s->click(f.Command2);
    const std::string firstTwo = "1)12.5" + zeros(33) + "\r\n2)0,7" + zeros(32) + "\r\n";
    EXPECT_EQ(f.RichTextBox1.text().substr(0, firstTwo.size()), firstTwo);
    EXPECT_TRUE(f.Command16.enabled());
    EXPECT_FALSE(f.Command2.enabled());
    finishLoads(s, f, R"(C:\KVT\QUBREN\again.CCL)");
  }
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\again.CCL)"), ccl + end);

  // A record short of its values, and a table of more members than the frame's five (the loads
  // of another frame, or of this one before members were removed): neither can be this frame's.
  const std::string sixth = "6,3" + zeros(33) + "\r\n";
  const std::pair<std::string, std::string> refused[] = {
      {"1,12.5,0\r\n", "C:\\KVT\\QUBREN\\short.CCL line 1 holds 3 values where 35 are needed"},
      {ccl + sixth + end,
       "C:\\KVT\\QUBREN\\short.CCL holds the loads of 6 members, more than the 5 of the frame "
       "saved last (C:\\KVT\\APM11.CVL): they are the loads of another frame, or of this one "
       "before members were removed"},
  };
  for (const auto& [file, why] : refused) {
    SCOPED_TRACE(why);
    s.drive().write(R"(C:\KVT\QUBREN\short.CCL)", file);
    auto& f = testing::openLoadForm(s);
    s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\short.CCL)"});
    s->expectMsgBox("The load file was not opened: " + why + ". Nothing was taken from it.");
    s->click(f.Command2);
    EXPECT_TRUE(f.Command2.enabled());
    EXPECT_EQ(f.RichTextBox1.text(), "");
  }
}

// A load file of fewer rows than the frame has members is this frame's from before members were
// added at its end: its rows are the loads of members 1, 2, ... as they always were, and the
// members it gives no loads are named. Finish then saves every member.
TEST(LoadForm, ALoadFileOfFewerMembersGivesTheFirstMembersTheirLoadsAndNamesTheRest) {
  struct Case {
    int members, rows;
    std::string rest;
  };
  const Case cases[] = {{3, 2, "member 3"}, {5, 2, "members 3 to 5"}, {4, 2, "members 3 and 4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    Suite s;
    std::vector<testing::DrawnMember> members = testing::fiveMembers();
    members.resize(static_cast<std::size_t>(c.members));
    testing::saveFrame(s, members);
    const std::string rows = "1,12.5" + zeros(33) + "\r\n2,0,7" + zeros(32) + "\r\n";
    const std::string end = "0" + zeros(34) + "\r\n";
    s.drive().write(R"(C:\KVT\QUBREN\FR.CCL)", rows + end);
    auto& f = testing::openLoadForm(s);
    s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\FR.CCL)"});
    s->expectMsgBox("C:\\KVT\\QUBREN\\FR.CCL holds the loads of 2 members, where the frame saved "
                    "last (C:\\KVT\\APM11.CVL) has " +
                    std::to_string(c.members) +
                    ": its rows are taken as the loads of members 1 and 2, as when it was saved. It "
                    "gives no loads to " +
                    c.rest + ": please enter them (\"Edit data\") before \"Finish\".");
    s->expectMsgBox("Please clicK :FINISH: Command to proceed");
    s->click(f.Command2);
    EXPECT_FALSE(f.Command2.enabled());
    EXPECT_EQ(f.RichTextBox1.text(), "1)12.5" + zeros(33) + "\r\n2)0,7" + zeros(32) + "\r\n");
    finishLoads(s, f, R"(C:\KVT\QUBREN\FR.CCL)");
    std::string saved = rows;
    for (int m = 3; m <= c.members; ++m) saved += std::to_string(m) + zeros(34) + "\r\n";
    EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\FR.CCL)"), saved + end);
  }
}

TEST(LoadForm, DeleteFileRemovesTheSetOfTheFileOpened) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  std::string ccl;
  for (int m = 1; m <= 5; ++m) ccl += std::to_string(m) + zeros(34) + "\r\n";
  s.drive().write(R"(C:\KVT\QUBREN\frame.CCL)", ccl + "0" + zeros(34) + "\r\n");
  s.drive().write(R"(C:\KVT\QUBREN\frame.COR)", "0\r\n");
  auto& f = testing::openLoadForm(s);
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\frame.CCL)"});
  s->expectMsgBox("Please clicK :FINISH: Command to proceed");
  s->click(f.Command2);
  // Enter is No: the files stay.
  s->expectMsgBox("Are You Sure Want to Delete this File?").answerDefault();
  s->click(f.Command19);
  EXPECT_TRUE(s.drive().exists(R"(C:\KVT\QUBREN\frame.CCL)"));
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->click(f.Command19);
  for (const char* e : {".ddg", ".CCC", ".CCL", ".COR", ".mac"})
    EXPECT_FALSE(s.drive().exists(std::string(R"(C:\KVT\QUBREN\frame)") + e)) << e;
  EXPECT_EQ(f.Text1.text(), "");
}

}  // namespace
}  // namespace kvt
