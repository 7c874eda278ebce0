// The section-property input (stand-alone and on a truss drawing) and the section edit form: the
// rows they keep, the drawing and picking, and the files they write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../inputs/input_fixture.h"
#include "analysis/sections.h"
#include "app/shared_state.h"
#include "host/process.h"
#include "design/sections/section_edit.h"
#include "design/sections/section_input.h"
#include "ui/richtext.h"

namespace kvt::sections {
namespace {

using inputs::testing::InputSuite;

const char* const kBase = R"(C:\KVT\QUBREN\roof)";

std::string base(int n) {
  return std::string(kBase) + std::to_string(n) + ".cvl";
}

// Types one row: the condition, then the group's boxes, Enter in each.
void typeRow(InputSuite& s, MINERTFRM& f, const std::string& condition,
             const std::vector<std::string>& dims) {
  s.enter(f.Text(3), condition);
  const std::vector<int>& boxes = MINERTFRM::groupBoxes(std::stod(condition));
  for (std::size_t i = 0; i < dims.size(); ++i) s.enter(f.Text(boxes[i]), dims[i]);
}

// The truss drawing file: the joint count, the member records, the end record.
void writeTruss(InputSuite& s, const std::vector<std::string>& members) {
  std::string bytes = "4\r\n";
  for (const std::string& m : members) bytes += m + "\r\n";
  s.drive().write(R"(C:\KVT\QUBREN\roofxy.txt)", bytes + "-1\r\n");
  SectionInputRequest& req = shared().sectionInputRequest;
  req.sectionInputMode = -1;
  req.trussXyFilePath = R"(C:\KVT\QUBREN\roofxy.txt)";
  req.sectionFile1 = base(1), req.sectionFile2 = base(2);
  req.sectionFile3 = base(3), req.sectionFile4 = base(4);
}

std::vector<ui::DrawOp> lines(const ui::PictureBox& p) {
  std::vector<ui::DrawOp> out;
  for (const ui::DrawOp& op : p.displayList())
    if (op.kind == ui::DrawOp::Kind::Line && !op.erased) out.push_back(op);
  return out;
}

TEST(SectionInput, StandAloneRowsAreListedAndWritten) {
  InputSuite s;
  auto& f = s.show<MINERTFRM>("MINERTFRM");
  EXPECT_FALSE(f.Command(1).visible());
  EXPECT_FALSE(f.Command(2).enabled());
  EXPECT_FALSE(f.Picture1.visible());
  s.enter(f.Text(1), "3");
  EXPECT_FALSE(f.Command(3).enabled());
  EXPECT_EQ(f.Text(2).text(), "1");
  typeRow(s, f, "1", {"300", "230"});
  EXPECT_EQ(f.Text(2).text(), "2");
  EXPECT_TRUE(f.Text(3).hasFocus());
  typeRow(s, f, "3", {"150"});
  s->expectMsgBox("As all member data are given now click 'Finish':");
  typeRow(s, f, "9", {"200", "180"});
  EXPECT_TRUE(f.Command(2).enabled());
  EXPECT_FALSE(f.Command(4).enabled());
  EXPECT_EQ(f.RichTextBox1.text(), "1,1,300,230\r\n2,3,150\r\n3,9,200,180\r\n");
  s.finish(f.Command(2));
  EXPECT_EQ(s.file("mnt.cvl"), "3\r\n");
  EXPECT_EQ(s.file("mnt1.cvl"), "1\r\n3\r\n9\r\n0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.file("mnt2.cvl"), "300,230\r\n150\r\n200,180\r\n");
  EXPECT_FALSE(s.drive().exists(base(4)));
  EXPECT_EQ(shared().sectionInputRequest.sectionInputMode, 0);
  EXPECT_EQ(s.loaded("MINERTFRM"), nullptr);
}

TEST(SectionInput, EmptyBoxesCountsAboveTheRowsAndOddConditions) {
  InputSuite s;
  auto& f = s.show<MINERTFRM>("MINERTFRM");
  s->expectMsgBox("Please Enter the value");
  s.enter(f.Text(1), "");
  // The form holds 500 rows: a larger count is refused before any row is entered.
  s->expectMsgBox(
      "The sections of at most 500 members can be given: write a number of members from 0 to "
      "500.");
  s.enter(f.Text(1), "501");
  EXPECT_EQ(f.memberTotal, 0);
  EXPECT_TRUE(f.Text(1).hasFocus());
  // A count that is no whole number is refused, quoting it, never taken as 2.
  s->expectMsgBox(
      "\"Write total number of member\" holds \"2.5\", which is no whole number: please write a "
      "whole number from 0 to 500.");
  s.enter(f.Text(1), "2.5");
  EXPECT_EQ(f.memberTotal, 0);
  s.enter(f.Text(1), "2");
  // Condition 10 leads nowhere; a group filled anyway stores it with that group's layout.
  s.enter(f.Text(3), "10");
  EXPECT_TRUE(f.Text(3).hasFocus());
  // A text that is not wholly a number is refused, quoting it, and no row is stored from it.
  f.Text(4).setText("250mm");
  s->expectMsgBox("\"Width  in  mm\" holds \"abc\", which is no number: please write a value.");
  s.enter(f.Text(5), "abc");
  s->expectMsgBox("\"Depth  in  mm\" holds \"250mm\", which is no number: please write a value.");
  s.enter(f.Text(5), "0");
  EXPECT_EQ(f.RichTextBox1.text(), "");
  f.Text(4).setText("250");
  s->expectMsgBox("As all member data are given now click 'Finish':");
  s.enter(f.Text(5), "0");
  typeRow(s, f, "6", {"20", "200", "360", "10", "20", "200"});
  EXPECT_EQ(f.RichTextBox1.text(), "1,10,250,0\r\n2,6,20,200,360,10,20,200\r\n");
  // The count is the one taken; the row of condition 10 has no dimension record.
  s.finish(f.Command(2));
  EXPECT_EQ(s.file("mnt.cvl"), "2\r\n");
  EXPECT_EQ(s.file("mnt1.cvl"), "10\r\n6\r\n0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.file("mnt2.cvl"), "20,200,360,10,20,200\r\n");
  s->verifyAllShown();
}

// Finish writes the stored rows: a group's box left holding a slip ("1,5" in a box of another
// shape's group) is not read and does not block it.
TEST(SectionInput, FinishDoesNotReadTheRowBoxes) {
  InputSuite s;
  auto& f = s.show<MINERTFRM>("MINERTFRM");
  s.enter(f.Text(1), "1");
  f.Text(11).setText("1,5");
  s->expectMsgBox("As all member data are given now click 'Finish':");
  typeRow(s, f, "1", {"300", "230"});
  s.finish(f.Command(2));
  EXPECT_EQ(s.file("mnt2.cvl"), "300,230\r\n");
  EXPECT_EQ(s.loaded("MINERTFRM"), nullptr);
}

// After "Finish" / No, "Repeat" copies a row into the boxes only: the row being edited is the one
// the next completed entry replaces.
TEST(SectionInput, EditDataAndRepeatWhileEditing) {
  InputSuite s;
  writeTruss(s, {"0,0,400000,0,1,2,0.3,0.3,100", "400000,0,200000,200000,2,3,0.3,0.3,100"});
  auto& f = s.show<MINERTFRM>("MINERTFRM");
  // Member 1 (middle 2360, 3780) a rectangle, member 2 (middle 3360, 2780) an I.
  s->mouseMove(f.Picture1, 0, 0, 2360, 3780);
  f.Text(3).setText("1");
  f.Text(4).setText("300");
  f.Text(5).setText("230");
  s->click(f.Picture1);
  s->mouseMove(f.Picture1, 0, 0, 3360, 2780);
  f.Text(3).setText("6");
  for (int n : {22, 23, 24, 6, 7, 15}) f.Text(n).setText(std::to_string(n));
  s->click(f.Picture1);
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbNo);
  s->click(f.Command(2));
  EXPECT_TRUE(f.Command(1).visible());
  // Until a member is chosen, a completed entry would go nowhere: it is refused.
  f.Text(3).setText("1");
  f.Text(4).setText("5");
  s->expectMsgBox(
      "Please choose the member to be changed with \"Edit data\" (or by a click on it in the "
      "drawing) first: the values typed are not stored until a member is chosen.");
  s.enter(f.Text(5), "6");
  EXPECT_EQ(*f.sectionDim1(1), 300);
  s->expectInputBox("Enter member no").answer("3");
  s->expectMsgBox("There is no member 3: give a member number from 1 to 2.");
  s->click(f.Command(1));
  s->expectInputBox("Enter member no").answer("2");
  s->click(f.Command(1));
  EXPECT_EQ(f.Text(2).text(), "2");
  EXPECT_EQ(f.Text(15).text(), "15");
  EXPECT_TRUE(f.Text(3).hasFocus());
  s->expectInputBox("Enter Member No. whose Data are to Repeated").answer("1");
  s->click(f.Command(4));
  EXPECT_EQ(f.Text(3).text(), "1");
  EXPECT_EQ(f.Text(4).text(), "300");
  EXPECT_EQ(f.Text(2).text(), "2");
  s.enter(f.Text(5), "250");
  EXPECT_EQ(f.RichTextBox1.text(), "1,1,300,230\r\n2,1,300,250\r\n");
  EXPECT_EQ(*f.sectionDim2(1), 230);
  // Cancel changes nothing.
  s->expectInputBox("Enter member no").cancel();
  s->click(f.Command(1));
  EXPECT_EQ(f.editRow, 2);
  s.finish(f.Command(2));
  EXPECT_EQ(s.file("mnt2.cvl"), "300,230\r\n300,250\r\n");
}

TEST(SectionInput, TrussMembersAreDrawnPickedAndWrittenToTheTrussSet) {
  InputSuite s;
  // Three members; the first runs from 0,0 to 400000,0 at scale 100.
  writeTruss(s, {"0,0,400000,0,1,2,0.3,0.3,100", "400000,0,200000,200000,2,3,0.3,0.3,100",
                 "0,0,200000,200000,1,3,0.3,0.3,100"});
  auto& f = s.show<MINERTFRM>("MINERTFRM");
  EXPECT_TRUE(f.Picture1.visible());
  EXPECT_EQ(f.Text(1).text(), "3");
  EXPECT_EQ(f.lastDrawnMember, 2);
  auto drawn = lines(f.Picture1);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_DOUBLE_EQ(drawn[0].x1, 360);
  EXPECT_DOUBLE_EQ(drawn[0].y1, 3780);
  EXPECT_DOUBLE_EQ(drawn[0].x2, 4360);
  EXPECT_DOUBLE_EQ(drawn[0].y2, 3780);
  EXPECT_EQ(drawn[0].color, ui::RGB(255, 0, 0));
  EXPECT_EQ(frameModel2D().memberX2(0), 400000);
  EXPECT_EQ(frameModel2D().memberTp(2), 3);

  // Member 1's middle is (2360, 3780): 49 twips off is inside its square, 50 is not.
  s->mouseMove(f.Picture1, 0, 0, 2360 + 50, 3780);
  EXPECT_FALSE(f.Text36.visible());
  s->mouseMove(f.Picture1, 0, 0, 2360 + 49, 3780 - 49);
  EXPECT_EQ(f.Text36.text(), "Click M1");
  EXPECT_DOUBLE_EQ(f.Text36.left(), 2360 + 49 + 200);

  // A click with no condition asks for one; then member 1 takes the T section in the boxes.
  s->expectMsgBox(
      "PLEASE GIVE THE CONDITION NUMBER AND GIVE MEMBER PROPERTY FOR RESPECTIVE CONDITION NUMBER");
  s->click(f.Picture1);
  EXPECT_FALSE(f.Command(2).enabled());
  f.Text(3).setText("4");
  for (int n : {11, 12, 13, 14}) f.Text(n).setText(std::to_string(n * 10));
  s->click(f.Picture1);
  EXPECT_EQ(f.Text(2).text(), "1");
  EXPECT_TRUE(f.Command(2).enabled());
  EXPECT_EQ(lines(f.Picture1).back().color, ui::RGB(0, 0, 255));
  EXPECT_EQ(f.Text(11).text(), "110");  // the boxes keep their text for the next member
  // A click on empty paper gives no member a section.
  s->mouseMove(f.Picture1, 0, 0, 100, 100);
  s->click(f.Picture1);
  EXPECT_EQ(*f.sectionCondition(3), 0);
  EXPECT_EQ(*f.sectionCondition(2), 0);

  s->click(f.Command5);  // EXIT: the table lists the members given a section
  EXPECT_FALSE(f.Picture1.visible());
  EXPECT_TRUE(f.Command(6).visible());
  EXPECT_EQ(f.RichTextBox1.text(), "1,4,110,120,130,140\r\n");
  s->click(f.Command(6));
  EXPECT_TRUE(f.Picture1.visible());

  s.finish(f.Command(2));
  EXPECT_EQ(s.drive().read(base(1)), "3\r\n");
  EXPECT_EQ(s.drive().read(base(2)), "4\r\n0\r\n0\r\n0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(base(3)), "110,120,130,140\r\n");
  EXPECT_EQ(s.drive().read(base(4)),
            "1,4,110,120,130,140,0,0\r\n0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.file("mnt1.cvl"), s.drive().read(base(2)));
  EXPECT_EQ(shared().sectionInputRequest.sectionInputMode, 0);
}

TEST(SectionInput, TrussShrinkPanZoomAndEditPick) {
  InputSuite s;
  // Largest x 6750 twips (6390 * 10 / 10 + 360): shrink 2.5 -> 2, drawn at half size, 1850 up.
  writeTruss(s, {"0,0,63900,0,1,2,0.3,0.3,10", "63900,0,63900,1000,2,3,0.3,0.3,10"});
  auto& f = s.show<MINERTFRM>("MINERTFRM");
  EXPECT_DOUBLE_EQ(f.screenX2(0), 6750.0 / 2);
  EXPECT_DOUBLE_EQ(f.screenY1(0), 9480.0 / 2 - 1850);
  s->click(f.Command10);
  s->click(f.Command10);
  s->click(f.Command9);
  EXPECT_DOUBLE_EQ(f.screenY1(0), 9480.0 / 2 - 1850 + 125);
  s->click(f.Command8);
  s->click(f.Command7);
  EXPECT_NEAR(f.screenX2(0), 6750.0 / 2, 1e-9);
  EXPECT_EQ(lines(f.Picture1).size(), 2u);  // each redraw starts from a clear panel

  // Give member 2 a rectangle, decline to finish, then pick it for editing.
  f.Text(3).setText("1");
  f.Text(4).setText("300");
  f.Text(5).setText("230");
  const double mx = (f.screenX1(1) + f.screenX2(1)) / 2, my = (f.screenY1(1) + f.screenY2(1)) / 2;
  s->mouseMove(f.Picture1, 0, 0, mx, my);
  s->click(f.Picture1);
  s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbNo);
  s->click(f.Command(2));
  f.Text(4).setText("999");
  s->click(f.Picture1);
  EXPECT_EQ(f.editRow, 2);
  EXPECT_EQ(f.Text(2).text(), "2");
  EXPECT_EQ(f.Text(4).text(), "300");
  auto drawn = lines(f.Picture1);
  EXPECT_EQ(drawn.back().color, ui::RGB(0, 0, 255));
  // Enter through the rectangle's boxes replaces row 2 and lists the table again.
  s.enter(f.Text(5), "250");
  EXPECT_EQ(f.RichTextBox1.text(), "2,1,300,250\r\n");
}

TEST(SectionInput, ATrussTooLargeOrUnreadableIsNotDrawn) {
  struct Case {
    std::vector<std::string> members;
    std::string says;
  };
  const Case cases[] = {
      {std::vector<std::string>(501, "0,0,1000,0,1,2,0.3,0.3,25"),
       "The truss has 501 members; the sections of at most 500 members can be given here."},
      {{"0,0,1000,0,1,2,0.3,0.3,25", "0,0,1000,0,1,2,0.3,0.3"},
       "Member record 2 of the truss drawing C:\\KVT\\QUBREN\\roofxy.txt has fewer than nine "
       "values: the members cannot be shown."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    InputSuite s;
    writeTruss(s, c.members);
    s->expectMsgBox(c.says);
    auto& f = s.show<MINERTFRM>("MINERTFRM");
    EXPECT_EQ(f.Text(1).text(), "");
    EXPECT_TRUE(lines(f.Picture1).empty());
  }
}

TEST(SectionInput, CloseWritesNothing) {
  InputSuite s;
  writeTruss(s, {"0,0,400000,0,1,2,0.3,0.3,100"});
  auto& f = s.show<MINERTFRM>("MINERTFRM");
  s->expectMsgBox("As no new data are given, program will take last saved input data");
  s->click(f.Command(3));
  EXPECT_FALSE(s.exists("mnt.cvl"));
  EXPECT_EQ(shared().sectionInputRequest.sectionInputMode, -1);
}

// The launcher's road: the form stand-alone whatever the flag held, then the real engine on the
// files "Finish" wrote.
TEST(SectionInput, TheLauncherRunsTheEngineOnWhatFinishWrote) {
  InputSuite s;
  std::filesystem::copy_file(std::filesystem::path(KVT_ENGINES_DIR) / "SECPROP.EXE",
                             s.drive().real(R"(C:\KVT\SECPROP.EXE)"),
                             std::filesystem::copy_options::overwrite_existing);
  shared().sectionInputRequest.sectionInputMode = -1;
  s->onModal("MINERTFRM", [&](ui::Form& form) {
    auto& f = static_cast<MINERTFRM&>(form);
    EXPECT_FALSE(f.Picture1.visible());
    s.enter(f.Text(1), "1");
    s->expectMsgBox("As all member data are given now click 'Finish':");
    typeRow(s, f, "1", {"300", "230"});
    s.finish(f.Command(2));
  });
  ui::Form& launcher = *ui::forms().find("ProgramList");
  launcher.Show();
  s->click(*launcher.controlNamed("Minertforcmd"));
  host::waitForStartedPrograms();
  const auto results = analysis::readSectionResults();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].metres.area, 0.23 * 0.3);
  EXPECT_NE(s.file("MINERT.DOC").find("RECTANGLE"), std::string::npos);
}

// ---- the section edit form ----------------------------------------------------------------------

void writeSet(InputSuite& s) {
  SectionInputRequest& req = shared().sectionInputRequest;
  req.sectionFile1 = base(1), req.sectionFile2 = base(2);
  req.sectionFile3 = base(3), req.sectionFile4 = base(4);
  s.drive().write(base(1), "4\r\n");
  s.drive().write(base(2), "1\r\n3\r\n4\r\n0\r\n0,0,0,0,0,0,0\r\n");
  s.drive().write(base(3), "300,230\r\n150\r\n450,300,600,230\r\n");
  s.drive().write(base(4), "1,1,300,230,0,0,0,0\r\n2,3,150,7,8,9,10,11\r\n"
                           "3,4,450,300,600,230,0,0\r\n4,,0,0,0,0,0,0\r\n");
}

TEST(SectionEdit, OpenListsEditStoresAndExitWritesTheSet) {
  InputSuite s;
  writeSet(s);
  auto& f = s.show<minerteditfrm>("minerteditfrm");
  EXPECT_FALSE(f.Command(1).visible());
  s->click(f.Command(3));
  EXPECT_FALSE(f.Command(3).enabled());
  EXPECT_EQ(f.RichTextBox1.text(),
            "1,1,300,230  rectangle\r\n2,3,150  Circle\r\n3,4,450,300,600,230  T type\r\n");
  EXPECT_EQ(f.editRow, 5);
  s.pressEnter(f.Text(1));  // no member chosen: nothing moves
  EXPECT_FALSE(f.Text(2).hasFocus());

  // The circle: its box, and its hidden columns come back unchanged.
  s->expectInputBox("Enter member no").answer("2");
  s->click(f.Command(1));
  EXPECT_EQ(f.Text(1).text(), "3");
  EXPECT_EQ(f.Text(2).text(), "150");
  EXPECT_EQ(f.Text(3).text(), "");
  EXPECT_TRUE(f.Text(1).hasFocus());
  s.pressEnter(f.Text(1));
  EXPECT_TRUE(f.Text(2).hasFocus());
  s.enter(f.Text(2), "160");
  // A second Enter right after the store stores nothing.
  s.enter(f.Text(2), "170");
  EXPECT_EQ(f.RichTextBox1.text(),
            "1,1,300,230  rectangle\r\n2,3,160  Circle\r\n3,4,450,300,600,230  T type\r\n");

  // The T with its web depth cleared by a click and not entered stores 0 there.
  s->expectInputBox("Enter member no").answer("3");
  s->click(f.Command(1));
  f.Text(4).setText("");
  s.enter(f.Text(5), "250");
  EXPECT_EQ(*f.sectionDim3(3), 0);

  s->click(f.Command(2));
  EXPECT_EQ(s.drive().read(base(3)), "300,230\r\n160\r\n450,300,0,250\r\n");
  EXPECT_EQ(s.drive().read(base(4)), "1,1,300,230,0,0,0,0\r\n2,3,160,7,8,9,10,11\r\n"
                                     "3,4,450,300,0,250,0,0\r\n4,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(base(2)), "1\r\n3\r\n4\r\n0\r\n0,0,0,0,0,0,0\r\n");
}

TEST(SectionEdit, ExitBeforeAFullOpenKeepsTheSet) {
  struct Case {
    const char* what;
    bool open;
    const char* count;
  };
  // Exit before Open; Open on a set whose member file is one row short.
  for (const Case& c : {Case{"no Open", false, "4\r\n"}, Case{"short rows", true, "5\r\n"}}) {
    SCOPED_TRACE(c.what);
    InputSuite s;
    writeSet(s);
    s.drive().write(base(1), c.count);
    auto& f = s.show<minerteditfrm>("minerteditfrm");
    if (c.open) s->click(f.Command(3));
    s->expectMsgBox("The section files were not opened in full, so they are left as they were.");
    s->click(f.Command(2));
    EXPECT_EQ(s.drive().read(base(3)), "300,230\r\n150\r\n450,300,600,230\r\n");
    EXPECT_EQ(s.loaded("minerteditfrm"), nullptr);
  }
}

TEST(SectionEdit, ConditionBoxesAreLockedAndTheAngleAndPipeChains) {
  InputSuite s;
  writeSet(s);
  s.drive().write(base(4), "1,8,100,10,120,0,0,0\r\n2,9,200,180,0,0,0,0\r\n");
  s.drive().write(base(1), "2\r\n");
  auto& f = s.show<minerteditfrm>("minerteditfrm");
  for (int n : {1, 8, 11}) EXPECT_TRUE(f.Text(n).locked());
  s->click(f.Command(3));
  s->expectInputBox("Enter member no").answer("1");
  s->click(f.Command(1));
  EXPECT_EQ(f.Text(11).text(), "8");
  EXPECT_EQ(f.Text(13).text(), "10");  // the angle's thickness
  EXPECT_EQ(f.Text(14).text(), "120");
  s.pressEnter(f.Text(11));
  s.pressEnter(f.Text(12));
  s.pressEnter(f.Text(13));
  s.enter(f.Text(14), "150");
  EXPECT_EQ(f.RichTextBox1.text(), "1,8,100,10,150  L type\r\n2,9,200,180  Hollow pipe\r\n");
  // An empty inner diameter asks whatever member is chosen; the angle's last box only for an
  // angle.
  f.Text(10).setText("");
  s->expectMsgBox("Please Enter value");
  s.pressEnter(f.Text(10));
  f.Text(14).setText("");
  s.pressEnter(f.Text(14));
  s->verifyAllShown();
}

}  // namespace
}  // namespace kvt::sections
