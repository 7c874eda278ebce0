// The raft footing's two pages (column table, plan, user files, load input), the retaining wall
// with its earth pressure calculator and the shear wall table.
#include <gtest/gtest.h>

#include <cmath>

#include "design/inputs/raft_inputs.h"
#include "design/inputs/wall_inputs.h"
#include "input_fixture.h"
#include "support/drawn_lines.h"
#include "support/lose_typed.h"
#include "ui/richtext.h"

namespace kvt::inputs {
namespace {

using testing::InputSuite;

std::string listing(const ui::Form& f) {
  return static_cast<ui::RichTextBox*>(f.controlNamed("RichTextBox1"))->text();
}

using kvt::testing::kDeleteOverTyped;
using kvt::testing::kOpenOverRefused;
using kvt::testing::kOpenOverTyped;

const char* const kRaftEngineFiles[] = {"tfl.cvl", "raft.cvl", "ra.cvl", "raf.cvl"};

// The raft of 12 x 9 m on three columns.
void typeRaft(InputSuite& s, raftfrm& f) {
  s.enter(f.Box("length"), "12");
  s.enter(f.Box("widthtxt"), "9");
  s.enter(f.Box("sbc"), "150");
  s.enter(f.Text(1), "3");
  const char* rows[][3] = {{"1", "1", "600"}, {"6", "1", "900"}, {"6", "8", "750"}};
  for (auto& r : rows) {
    s.enter(f.Box("r1c2"), r[0]);
    s.enter(f.Box("r1c3"), r[1]);
    s.enter(f.Box("r1c4"), r[2]);
  }
  const char* grid[] = {"600", ".3", ".3", "", "900", ".4", ".4", "", "750", ".45", ".45", ""};
  for (int n = 2; n <= 13; ++n) s.enter(f.Text(n), grid[n - 2]);
  s.enter(f.Text(14), "1.5");
}

// The raft typed and finished, its user file r1.CCR.
void finishRaft(InputSuite& s, raftfrm& f) {
  typeRaft(s, f);
  s->expectMsgBox("Are you sure no editing is to be done?").answer(ui::vbYes);
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\r1"});
  s->click(f.Button("okbtn"));
}

const char* const kRaftRecords =
    "1.5\r\n12,9,150,3\r\n1,1,1,600\r\n2,6,1,900\r\n3,6,8,750\r\n600,.3,.3,0\r\n900,.4,.4,0\r\n"
    "750,.45,.45,0\r\n";

TEST(RaftInput, ThreeColumnsAreListedDrawnAndWrittenWithTheUserFile) {
  InputSuite s;
  auto& f = s.show<raftfrm>("raftfrm");
  EXPECT_FALSE(f.Box("r1c2").visible());
  EXPECT_FALSE(f.Picture1.visible());
  typeRaft(s, f);
  EXPECT_FALSE(f.Button("command20").enabled());
  EXPECT_EQ(f.Box("r1c1").text(), "4");
  EXPECT_FALSE(f.Box("r1c2").enabled());
  EXPECT_EQ(listing(f), "1,1,1,600\r\n2,6,1,900\r\n3,6,8,750\r\n");
  // D = 12 gives the scale 3: a metre is 360 twips; the outline in blue, the columns in red.
  EXPECT_EQ(f.planScale, 3);
  const auto outline = kvt::testing::lines(f.Picture1);
  ASSERT_EQ(outline.size(), 4u);
  EXPECT_EQ(outline[2], (kvt::testing::DrawnLine{0, 3240, 4320, 3240, ui::RGB(0, 0, 255)}));
  std::vector<std::pair<double, double>> circles;
  for (const ui::DrawOp& op : f.Picture1.displayList())
    if (op.kind == ui::DrawOp::Kind::Circle) {
      EXPECT_NEAR(op.radius(), 42.43, 0.01);
      EXPECT_EQ(op.color, ui::RGB(255, 0, 0));
      circles.push_back({op.x1, op.y1});
    }
  EXPECT_EQ(circles, (std::vector<std::pair<double, double>>{{360, 360}, {2160, 360}, {2160, 2880}}));
  // The pointer within 50 twips of a column names it; a click opens its row.
  s->mouseMove(f.Picture1, 0, 0, 2160 + 50, 360);
  EXPECT_EQ(f.Box("Text36").text(), "");
  s->mouseMove(f.Picture1, 0, 0, 2160 + 49, 360 - 49);
  EXPECT_EQ(f.Box("Text36").text(), "C2");
  s->click(f.Picture1);
  EXPECT_EQ(f.Box("r1c4").text(), "900");
  s.enter(f.Box("r1c4"), "950");
  EXPECT_EQ(listing(f), "1,1,1,600\r\n2,6,1,950\r\n3,6,8,750\r\n");
  f.Box("r1c4").setText("900");
  s.pressEnter(f.Box("r1c4"));

  s->onModal("RAFTFOOTINGFRM", [&](ui::Form&) {
    // The engine files and the user file are complete before the second page shows.
    EXPECT_EQ(s.file("ra.cvl"), "1,1,1,600\r\n2,6,1,900\r\n3,6,8,750\r\n");
  });
  s->expectMsgBox("Are you sure no editing is to be done?").answer(ui::vbYes);
  // A point in a folder name does not cut the base: the set stays in its folder.
  s.drive().makeFolder("C:\\KVT\\QUBREN\\site.v2");
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\site.v2\\raft.a.CCR"});
  s->click(f.Button("okbtn"));
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(s.file("tfl.cvl"), "1.5\r\n");
  EXPECT_EQ(s.file("raft.cvl"), "12,9,150,3\r\n");
  EXPECT_EQ(s.file("raf.cvl"), "600,.3,.3,0\r\n900,.4,.4,0\r\n750,.45,.45,0\r\n");
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\site.v2\\raft.a.CCR"), kRaftRecords);
}

TEST(RaftInput, FinishIsRefusedWhenTheTableAndTheCountDisagree) {
  InputSuite s;
  auto& f = s.show<raftfrm>("raftfrm");
  s->expectMsgBox("Are you sure no editing is to be done?").answer(ui::vbNo);
  s->click(f.Button("okbtn"));
  EXPECT_TRUE(f.Command(1).visible());
  typeRaft(s, f);
  f.Text(1).setText("2");
  s->expectMsgBox("Are you sure no editing is to be done?").answer(ui::vbYes);
  s->expectMsgBox("The number of columns on the raft is 2 but the data table holds 3 columns: "
                  "please make them agree before Finish.");
  s->click(f.Button("okbtn"));
  EXPECT_TRUE(f.loaded());
  // Cancel in the save dialog writes nothing; a name then saves the set.
  f.Text(1).setText("3");
  s->expectMsgBox("Are you sure no editing is to be done?").answer(ui::vbYes);
  s->expectFileDialog().cancel();
  s->click(f.Button("okbtn"));
  EXPECT_FALSE(s.exists("tfl.cvl"));
  s->expectMsgBox("Are you sure no editing is to be done?").answer(ui::vbYes);
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\three"});
  s->click(f.Button("okbtn"));
  EXPECT_EQ(s.file("tfl.cvl"), "1.5\r\n");
  EXPECT_EQ(s.file("raft.cvl"), "12,9,150,3\r\n");
  EXPECT_EQ(s.file("ra.cvl"), "1,1,1,600\r\n2,6,1,900\r\n3,6,8,750\r\n");
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\QUBREN\\three.CCR"));
}

TEST(RaftInput, OpeningReplacesTheTableAndRefusesAFileShortOfItsRows) {
  InputSuite s;
  s.drive().write("C:\\KVT\\QUBREN\\site.CCR", kRaftRecords);
  s.drive().write("C:\\KVT\\QUBREN\\short.CCR", "1.5\r\n12,9,150,4\r\n1,1,1,600\r\n");
  auto& f = s.show<raftfrm>("raftfrm");
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\short.CCR"});
  s->expectAnyMsgBox();
  s->click(f.Button("command20"));
  EXPECT_EQ(f.nextRow, 1);
  EXPECT_EQ(f.Box("length").text(), "");
  EXPECT_TRUE(f.Button("command20").enabled());
  // A row typed before opening: the file's rows replace it once the user says so. Without the
  // raft's sizes the plan is not drawn, and the user is told why.
  s->expectMsgBox("The plan cannot be drawn: please write the raft's length and width as numbers.");
  s.enter(f.Text(1), "1");
  s.enter(f.Box("r1c2"), "2");
  s.enter(f.Box("r1c3"), "2");
  s.enter(f.Box("r1c4"), "100");
  EXPECT_EQ(listing(f), "1,2,2,100\r\n");
  s->expectMsgBox(kOpenOverTyped).answer(ui::vbOK);
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\site.txt"});
  s->expectMsgBox("Please click :FINISH: Command to proceed");
  s->click(f.Button("command20"));
  EXPECT_FALSE(f.Button("command20").enabled());
  EXPECT_EQ(listing(f), "1,1,1,600\r\n2,6,1,900\r\n3,6,8,750\r\n");
  EXPECT_EQ(f.Text(14).text(), "1.5");
  EXPECT_EQ(f.Text(7).text(), "0.4");
  EXPECT_EQ(f.nextRow, 4);
  EXPECT_TRUE(f.Picture1.visible());
  EXPECT_TRUE(f.Button("Command2").enabled());
  // Saved again it gives the same records.
  s->expectMsgBox("Are you sure no editing is to be done?").answer(ui::vbYes);
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\copy"});
  s->click(f.Button("okbtn"));
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\copy.CCR"), kRaftRecords);
}

// Values typed and not finished are asked about, as the close asks, before Open existing file
// replaces them or Delete File empties them: Cancel (the default) keeps every box and row, OK
// goes on; values as opened are deleted with only the delete's own question.
TEST(RaftInput, OpenAndDeleteAskBeforeTheyLoseValuesTyped) {
  InputSuite s;
  s.drive().write("C:\\KVT\\QUBREN\\site.CCR", kRaftRecords);
  auto& f = s.show<raftfrm>("raftfrm");
  // The bearing capacity and a column count typed, the length not yet entered.
  s.enter(f.Box("sbc"), "200");
  f.Box("length").setText("15");
  auto texts = [&] {
    std::vector<std::string> t;
    for (const char* name : {"length", "widthtxt", "sbc", "Text1", "Text14"})
      t.push_back(f.Box(name).text());
    t.push_back(listing(f));
    return t;
  };
  auto before = texts();
  s->expectMsgBox(kOpenOverTyped).answerDefault();
  s->click(f.Button("command20"));
  s->verifyAllShown();
  EXPECT_EQ(texts(), before);
  EXPECT_TRUE(f.Button("command20").enabled());
  s->expectMsgBox(kOpenOverTyped).answer(ui::vbOK);
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\site.CCR"});
  s->expectMsgBox("Please click :FINISH: Command to proceed");
  s->click(f.Button("command20"));
  s->verifyAllShown();
  EXPECT_EQ(f.Box("sbc").text(), "150");
  EXPECT_EQ(f.nextRow, 4);

  // Column 2's load changed from 900 to 950 kN after the opening: Delete File asks.
  s->mouseMove(f.Picture1, 0, 0, 2160, 360);
  s->click(f.Picture1);
  s.enter(f.Box("r1c4"), "950");
  ASSERT_EQ(listing(f), "1,1,1,600\r\n2,6,1,950\r\n3,6,8,750\r\n");
  before = texts();
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->expectMsgBox(kDeleteOverTyped).answerDefault();
  s->click(f.Button("Command2"));
  s->verifyAllShown();
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\QUBREN\\site.CCR"));
  EXPECT_EQ(texts(), before);
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->expectMsgBox(kDeleteOverTyped).answer(ui::vbOK);
  s->click(f.Button("Command2"));
  s->verifyAllShown();
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\QUBREN\\site.CCR"));
  EXPECT_EQ(listing(f), "");
}

TEST(RaftInput, DeleteRemovesTheOpenedSetOnlyInItsOwnFolder) {
  InputSuite s;
  s.drive().makeFolder("C:\\KVT\\QUBREN\\a.b");
  s.drive().write("C:\\KVT\\QUBREN\\a.b\\site.ccr", kRaftRecords);
  s.drive().write("C:\\KVT\\QUBREN\\a.b\\site.cce", "25\r\n");
  s.drive().write("C:\\KVT\\QUBREN\\a.ccr", "other\r\n");
  s.drive().write("C:\\KVT\\QUBREN\\a.cce", "other\r\n");
  auto& f = s.show<raftfrm>("raftfrm");
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\a.b\\site.ccr"});
  s->expectAnyMsgBox();
  s->click(f.Button("command20"));
  // Enter is No: the files stay.
  s->expectMsgBox("Are You Sure Want to Delete this File?").answerDefault();
  s->click(f.Button("Command2"));
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\QUBREN\\a.b\\site.ccr"));
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->click(f.Button("Command2"));
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\QUBREN\\a.b\\site.ccr"));
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\QUBREN\\a.b\\site.cce"));
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\QUBREN\\a.ccr"));
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\QUBREN\\a.cce"));
  EXPECT_EQ(f.Box("length").text(), "");
  EXPECT_EQ(listing(f), "");
}

TEST(RaftInput, PlanScaleFollowsTheLongerSide) {
  const std::pair<const char*, double> cases[] = {{"10", 4},  {"12", 3},   {"20", 2},
                                                  {"40", 1},  {"160", 0.25}, {"170", 0}};
  for (auto [side, scale] : cases) {
    InputSuite s;
    auto& f = s.show<raftfrm>("raftfrm");
    f.Box("length").setText(side);
    f.Box("widthtxt").setText("5");
    s.enter(f.Text(1), "1");
    EXPECT_EQ(f.planScale, scale) << side;
  }
}

// Fck 25; two bays along the length (4, 5), no cantilever left, one right; one bay along the
// width (6), a cantilever at the bottom, none on top.
void typeBays(InputSuite& s, RAFTFOOTINGFRM& p) {
  s.enter(p.Text(1), "25");
  EXPECT_FALSE(p.Command(2).enabled());
  s.enter(p.Text(2), "2");
  s->click(p.Option(2));
  EXPECT_EQ(p.Text(6).text(), "1");
  s.enter(p.Text(3), "4");
  EXPECT_EQ(p.Text(6).text(), "2");
  s->expectMsgBox("As length of all the bays are given please proceed further");
  s.enter(p.Text(3), "5");
  s->click(p.Option(3));
  s.enter(p.Text(4), "1");
  s->click(p.Option(5));
  s->expectMsgBox("As length of all the bays are given please proceed further");
  s.enter(p.Text(5), "6");
  s->click(p.Option(8));
}

const char* const kBays = "25\r\n2\r\n0\r\n4\r\n5\r\n1\r\n1\r\n1\r\n6\r\n0\r\n";

TEST(RaftLoadInput, FinishWritesBothFilesAndOpeningCopiesThemBack) {
  InputSuite s;
  s.drive().write("C:\\KVT\\QUBREN\\bays.CCE", "junk\r\n");
  auto& p = s.show<RAFTFOOTINGFRM>("RAFTFOOTINGFRM");
  typeBays(s, p);
  // Each YES/NO pair is its own choice.
  EXPECT_TRUE(p.Option(2).value());
  EXPECT_TRUE(p.Option(3).value());
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\bays.txt"});
  s->click(p.Command(1));
  EXPECT_FALSE(p.loaded());
  EXPECT_EQ(s.file("rg1.cvl"), kBays);
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\bays.CCE"), kBays);

  s.drive().write("C:\\KVT\\rg1.cvl", "old\r\n");
  s.show<RAFTFOOTINGFRM>("RAFTFOOTINGFRM");
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\bays.CCE"});
  s->click(p.Command(2));
  EXPECT_FALSE(p.loaded());
  EXPECT_EQ(s.file("rg1.cvl"), kBays);
}

// The load page's Open existing file over bays typed and not finished asks first: Cancel keeps
// every box and choice, OK opens the file, saves it for the engine and closes the page.
TEST(RaftLoadInput, OpenAsksBeforeItReplacesBaysTyped) {
  InputSuite s;
  s.drive().write("C:\\KVT\\QUBREN\\bays.CCE", kBays);
  auto& p = s.show<RAFTFOOTINGFRM>("RAFTFOOTINGFRM");
  s->click(p.Option(1));  // a cantilever on the left
  p.Text(2).setText("3");
  s->expectMsgBox(kOpenOverTyped).answerDefault();
  s->click(p.Command(2));
  s->verifyAllShown();
  EXPECT_TRUE(p.loaded());
  EXPECT_TRUE(p.Option(1).value());
  EXPECT_EQ(p.Text(2).text(), "3");
  s->expectMsgBox(kOpenOverTyped).answer(ui::vbOK);
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\bays.CCE"});
  s->click(p.Command(2));
  s->verifyAllShown();
  EXPECT_FALSE(p.loaded());
  EXPECT_EQ(s.file("rg1.cvl"), kBays);
}

TEST(RaftLoadInput, BadCountsAndBadFilesLeaveTheSavedInput) {
  InputSuite s;
  s.drive().write("C:\\KVT\\rg1.cvl", "old\r\n");
  s.drive().write("C:\\KVT\\QUBREN\\short.CCE", "25\r\n2\r\n0\r\n4\r\n");
  auto& p = s.show<RAFTFOOTINGFRM>("RAFTFOOTINGFRM");
  for (const char* count : {"two", "101", "1.5"}) {
    p.Text(2).setText(count);
    s->expectAnyMsgBox();
    s->click(p.Command(1));
    EXPECT_TRUE(p.loaded()) << count;
  }
  for (const char* name : {"short.CCE", "missing.CCE"}) {
    s->expectMsgBox(kOpenOverRefused).answer(ui::vbOK);  // the counts Finish refused
    s->expectFileDialog().answerPaths({std::string("C:\\KVT\\QUBREN\\") + name});
    s->expectAnyMsgBox();
    s->click(p.Command(2));
    EXPECT_TRUE(p.loaded()) << name;
  }
  EXPECT_EQ(s.file("rg1.cvl"), "old\r\n");
  // Cancel in the open dialog closes the page, asking first for the counts typed.
  s->expectMsgBox(kOpenOverRefused).answer(ui::vbOK);
  s->expectFileDialog().cancel();
  s->expectMsgBox(kNotSavedQuestion).answer(ui::vbYes);
  s->click(p.Command(2));
  EXPECT_FALSE(p.loaded());
  EXPECT_EQ(s.file("rg1.cvl"), "old\r\n");
}

// The raft button: both pages, their files before the engine starts; the close box on the first
// page writes nothing and shows no second page, and the engine starts all the same.
TEST(RaftInput, TheRaftButtonRunsBothPagesAndStartsTheEngine) {
  for (bool close : {false, true}) {
    InputSuite s;
    s.installAllEngines();
    std::vector<std::string> shown;
    s->onModal("raftfrm", [&](ui::Form& form) {
      shown.push_back(form.name());
      if (close) return;  // left open: closed with its close box
      finishRaft(s, static_cast<raftfrm&>(form));
    });
    s->onModal("RAFTFOOTINGFRM", [&](ui::Form& form) {
      shown.push_back(form.name());
      for (const char* file : kRaftEngineFiles) EXPECT_TRUE(s.exists(file)) << file;
      auto& p = static_cast<RAFTFOOTINGFRM&>(form);
      typeBays(s, p);
      s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\r1"});
      s->click(p.Command(1));
    });
    ui::Form& launcher = *ui::forms().find("ProgramList");
    launcher.Show();
    s->click(*launcher.controlNamed("Rattcmd"));
    const std::vector<std::string> both = {"raftfrm", "RAFTFOOTINGFRM"};
    EXPECT_EQ(shown, close ? std::vector<std::string>{"raftfrm"} : both);
    EXPECT_EQ(s.journal("start"), std::vector<std::string>{"start C:\\KVT\\RAFTFDN.EXE"});
    EXPECT_EQ(s.exists("rg1.cvl"), !close);
    if (!close) {
      EXPECT_EQ(s.file("rg1.cvl"), kBays);
    }
  }
}

// The raft finished again (SBC 150) and its load page closed untouched, by its close box or by
// cancelling its Open: the new raft would be designed on the bays saved for the earlier one. The
// user is asked, told both; No starts nothing, Yes runs the engine on the two together.
TEST(RaftInput, TheLoadPageClosedAfterTheRaftWasFinishedAsksBeforeDesigning) {
  const std::string question =
      "This page was not finished, but an earlier page of this design was: its values were saved "
      "just now "
      "(a raft of 12 x 9 m on 3 columns, SBC 150 kN/m2). If this page is closed now, the design "
      "will be made of those values with what this page saved for an earlier design (fck 25 "
      "N/mm2, the bays along the length 4 and 5 m, along the width 6 m).\r\n\r\nYes: close and "
      "design them together.\r\nNo: close without starting the design.\r\nCancel: go back to "
      "the form.";
  for (bool byOpen : {false, true}) {
    for (int answer : {ui::vbNo, ui::vbYes}) {
      SCOPED_TRACE(std::string(byOpen ? "Open cancelled" : "close box") +
                   (answer == ui::vbNo ? ", No" : ", Yes"));
      InputSuite s;
      s.installAllEngines();
      s.drive().write("C:\\KVT\\rg1.cvl", kBays);
      s->onModal("raftfrm", [&](ui::Form& form) {
        finishRaft(s, static_cast<raftfrm&>(form));
      });
      s->onModal("RAFTFOOTINGFRM", [&](ui::Form& form) {
        auto& p = static_cast<RAFTFOOTINGFRM&>(form);
        if (byOpen) {
          s->expectFileDialog().cancel();
          s->expectMsgBox(question).answer(answer);
          s->click(p.Command(2));
        } else {
          s->expectMsgBox(question).answer(answer);
          s->closeBox(p);
        }
        EXPECT_FALSE(p.loaded());
      });
      ui::Form& launcher = *ui::forms().find("ProgramList");
      launcher.Show();
      s->click(*launcher.controlNamed("Rattcmd"));
      EXPECT_EQ(s.journal("start").size(), answer == ui::vbYes ? 1u : 0u);
      EXPECT_EQ(s.file("rg1.cvl"), kBays);
      s->verifyAllShown();
    }
  }
}

TEST(RetainingWallInput, CalculatorGivesTheResultantAndItsHeight) {
  struct Case {
    std::vector<std::pair<int, const char*>> boxes;
    const char* fa;
    const char* y;
  };
  const Case cases[] = {
      {{{6, "4"}, {14, "0.33"}, {15, "18"}, {16, "4"}}, "47.52", "1.33333333333333"},
      {{{6, "5"}, {30, "0.3"}, {31, "18"}, {32, "0.5"}}, "13.5", "2.5"},
  };
  for (const Case& c : cases) {
    InputSuite s;
    auto& f = s.show<RTWALLFRM>("RTWALLFRM");
    EXPECT_EQ(f.Text(17).text(), "2");
    EXPECT_EQ(f.Text(18).text(), "0");
    for (auto [n, text] : c.boxes) f.Text(n).setText(text);
    s->click(f.Command(5));
    EXPECT_EQ(f.Text(37).text(), c.fa);
    EXPECT_EQ(f.Text(38).text(), c.y);
  }
  InputSuite s;
  auto& f = s.show<RTWALLFRM>("RTWALLFRM");
  f.Text(14).setText("0.33");
  s->expectMsgBox("Please write **Height** of the retaining wall and press Enter Key");
  s->click(f.Command(5));
  EXPECT_TRUE(f.Text(6).hasFocus());
}

TEST(WallTables, RowsAreStoredEditedAndWrittenWithTheEndRow) {
  struct Case {
    const char* form;
    int fields;
    const char* file;
    int lastAsked;
  };
  for (const Case& c : {Case{"RTWALLFRM", 12, "RTWL.cvl", 9}, Case{"shwallfrm", 10, "shw.cvl", 8}}) {
    InputSuite s;
    auto& f = s.show<WallTableForm>(c.form);
    std::string zeros = "0";
    for (int i = 1; i < c.fields; ++i) zeros += ",0";
    zeros += "\r\n";
    s.finish(f.Command(1));
    EXPECT_EQ(s.file(c.file), zeros) << c.form;

    s.show<WallTableForm>(c.form);
    EXPECT_EQ(f.Text(1).text(), "1");
    s->expectMsgBox(kEnterValue);
    s.enter(f.Text(2), "");
    EXPECT_TRUE(f.Command(2).enabled());
    // Rows of 2, 3, ...: the boxes after the last asked one may stay empty.
    std::string rows;
    for (int r = 1; r <= 3; ++r) {
      std::string line = std::to_string(r);
      for (int n = 2; n <= c.fields; ++n) {
        const std::string v = n > c.lastAsked ? "" : std::to_string(r + n);
        s.enter(f.Text(n), v);
        line += "," + (v.empty() ? std::string("0") : v);
      }
      rows += line + "\r\n";
    }
    EXPECT_FALSE(f.Command(2).enabled());
    EXPECT_EQ(f.Text(1).text(), "4");
    EXPECT_EQ(listing(f), rows) << c.form;
    // After No: a row must be chosen first; then only that row changes.
    s->expectMsgBox(kFinishQuestion).answer(ui::vbNo);
    s->click(f.Command(1));
    s->expectAnyMsgBox();
    s.pressEnter(f.Text(c.fields));
    EXPECT_EQ(listing(f), rows);
    s->expectInputBox("Enter member no").answer("2");
    s->click(f.Command(3));
    EXPECT_EQ(f.Text(2).text(), "4");
    f.Text(2).setText("99");
    s.pressEnter(f.Text(c.fields));
    const std::string changed = rows.replace(rows.find("2,4,"), 4, "2,99,");
    EXPECT_EQ(listing(f), changed) << c.form;
    s.finish(f.Command(1));
    EXPECT_EQ(s.file(c.file), changed + zeros) << c.form;
  }
}

// Finish writes the stored rows: a slip left in the row being typed, or in the earth pressure
// calculator, is not read and does not block it.
TEST(WallTables, FinishWritesTheStoredRowsWhateverTheEntryBoxesHold) {
  InputSuite s;
  auto& f = s.show<WallTableForm>("RTWALLFRM");
  for (int n = 2; n <= 12; ++n) s.enter(f.Text(n), std::to_string(n));
  f.Text(3).setText("1,5");
  f.Text(14).setText("0,33");
  s.finish(f.Command(1));
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(s.file("RTWL.cvl"), "1,2,3,4,5,6,7,8,9,10,11,12\r\n0,0,0,0,0,0,0,0,0,0,0,0\r\n");
  // The column table the same.
  auto& c = s.show("colfrm");
  s.enter(c.Text(1), "415");
  s.enter(c.Text(2), "25");
  s.enter(c.Text(3), "10");
  s.enter(c.Text(4), "20");
  c.Text(3).setText("1,5");
  s.finish(c.Command(1));
  EXPECT_FALSE(c.loaded());
  EXPECT_EQ(s.file("col12.cvl"), "10,20\r\n0,0\r\n");
}

}  // namespace
}  // namespace kvt::inputs
