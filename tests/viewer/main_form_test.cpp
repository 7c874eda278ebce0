// The output viewer window: the report it opens, its file commands and save question, the
// recent files, go to line, printing, read-only mode, the settings it keeps and the hand-over
// to a running viewer.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/engine_install.h"
#include "app/engine_launch.h"
#include "app/run_panel.h"
#include "app/suite.h"
#include "host/attributes.h"
#include "host/run_lock.h"
#include "../support/other_copy.h"
#include "ui/application.h"
#include "ui/printer.h"
#include "viewer/goto_line.h"
#include "viewer/ini_file.h"
#include "viewer/main_form.h"
#include "viewer/single_instance.h"

namespace kvt {
namespace {

using testing::Suite;

const char* kReport = "FRAME ANALYSIS\r\nMember forces\r\nEnd of report\r\n";

class Viewer : public ::testing::Test {
 protected:
  Suite s;
  frmMain& f = s.form<frmMain>("frmMain");

  void SetUp() override {
    s.drive().write(R"(C:\KVT\APK12.DOC)", kReport);
    ui::app().info().command.clear();
  }
  void TearDown() override { ui::app().info().command.clear(); }

  frmMain& open(int code = 6, int subCode = 6) {
    outputRequest().outputSelector = static_cast<Integer>(code);
    outputRequest().outputSubCode = static_cast<Integer>(subCode);
    f.Show();
    return f;
  }
  void type(const std::string& text) { s->type(f.rtbMain.rtbBody, text); }
  std::string panel(int n) { return f.StatusBar1.panels()[static_cast<std::size_t>(n - 1)].text; }
  std::string setting(const std::string& key) {
    return clsIniFile().ReadFrom("Misc", key, "(none)");
  }
  static std::string saveQuestion(const std::string& file) {
    return "The text in the " + file + " file has changed\r\n\r\nDo you want to save the changes?";
  }
};

TEST_F(Viewer, OpensTheRequestedReportOnceAndAgainOnTheNextOpening) {
  open();
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.rtbMain.Text(), kReport);
  EXPECT_EQ(f.rtbMain.FileName, "APK12.DOC");
  EXPECT_EQ(f.caption(), "OUTPUT FORM");
  EXPECT_EQ(panel(2), "Line: 1/4");
  EXPECT_EQ(panel(3), "Col: 1");
  EXPECT_EQ(outputRequest().outputSelector, 0);  // the run panel's request is used up
  EXPECT_FALSE(f.rtbMain.isColorizingEnabled());
  EXPECT_FALSE(f.mnuOptions_Colorizing.checked());
  EXPECT_FALSE(f.Command1.visible());
  EXPECT_TRUE(f.mnuMRU[1].visible());
  EXPECT_EQ(f.mnuMRU[1].tag(), R"(c:\KVT\APK12.DOC)");

  // A request for another report while the window is open shows that one; the space frame
  // offers its drawings.
  s.drive().write(R"(C:\KVT\APM1.DOC)", "space frame");
  outputRequest().outputSelector = 9;
  f.Show();
  EXPECT_EQ(f.rtbMain.Text(), "space frame");
  EXPECT_TRUE(f.Command1.visible());

  // The next opening reads the request.
  f.Unload();
  f.Show();
  EXPECT_EQ(f.rtbMain.Text(), "space frame");
  EXPECT_TRUE(f.Command1.visible());
  EXPECT_TRUE(f.Command2.visible());
  s->expectMsgBox("No Drawing for  the selected frame is availabe");
  s->click(f.Command2);
  EXPECT_EQ(s.journal("show modal").back(), "show modal SWAYFRM");

  // Without a request the last report is read afresh.
  f.Unload();
  outputRequest().outputSelector = 0;
  s.drive().write(R"(C:\KVT\APM1.DOC)", "space frame, run again");
  f.Show();
  EXPECT_EQ(f.rtbMain.Text(), "space frame, run again");
  EXPECT_FALSE(f.Command1.visible());
}

// The viewer left open while the design is run again: the next Output, or going back to the
// window, shows the new run's report, never the earlier one as this run's. Where it cannot take
// its place (the user keeps text changed, the new run did not write its report) the window says
// that the report shown is an earlier one.
TEST_F(Viewer, AReportWrittenByALaterRunIsShownOrTheShownOneIsCalledEarlier) {
  const char* report = R"(C:\KVT\Comfot.DOC)";
  const auto run = [&](const std::string& text) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    s.drive().write(report, text);
    noteRunEnded("FOOT2COL.EXE");
  };
  const auto output = [&] {
    outputRequest().outputSelector = 22;
    f.Show();
  };
  const std::string earlier = "OUTPUT FORM - an earlier Comfot.DOC, not the last run's report";
  run("Column 1 factored load = 900.00 kN\r\n");
  output();
  EXPECT_EQ(f.rtbMain.Text(), "Column 1 factored load = 900.00 kN\r\n");

  run("Column 1 factored load = 1100.00 kN\r\n");
  output();
  EXPECT_EQ(f.rtbMain.Text(), "Column 1 factored load = 1100.00 kN\r\n");
  EXPECT_EQ(f.caption(), "OUTPUT FORM");

  // Changed text is asked about first: kept, it is called earlier, and not asked about again
  // each time the window is activated; Output asks again.
  type("checked ");
  run("Column 1 factored load = 1200.00 kN\r\n");
  const std::string question =
      "The text shown was changed, and c:\\KVT\\Comfot.DOC has been written again since it was "
      "shown: it holds a later run's report.\r\n\r\nYes: save the changed text under another "
      "name, then show the later report.\r\nNo: show the later report without the "
      "changes.\r\nCancel: keep the changed text, an earlier report, on show.";
  s->expectMsgBox(question).answer(ui::vbCancel);
  output();
  EXPECT_EQ(f.rtbMain.Text(), "checked Column 1 factored load = 1100.00 kN\r\n");
  EXPECT_EQ(f.caption(), "* " + earlier);
  ui::app().setActiveForm(nullptr);
  f.userActivated();
  // Saved under another name, the later report takes its place.
  s->expectMsgBox(question).answer(ui::vbYes);
  s->expectFileDialog().answerPaths({R"(C:\KVT\CHECKED.DOC)"});
  output();
  EXPECT_EQ(s.drive().read(R"(C:\KVT\CHECKED.DOC)"), "checked Column 1 factored load = 1100.00 kN\r\n");
  EXPECT_EQ(f.rtbMain.Text(), "Column 1 factored load = 1200.00 kN\r\n");
  EXPECT_EQ(f.caption(), "OUTPUT FORM");

  // Going back to the window after a run shows its report too.
  run("Column 1 factored load = 1300.00 kN\r\n");
  ui::app().setActiveForm(nullptr);
  f.userActivated();
  EXPECT_EQ(f.rtbMain.Text(), "Column 1 factored load = 1300.00 kN\r\n");

  // A run that stopped before it wrote its report leaves the earlier one on show, called so.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  s.drive().write(R"(C:\KVT\FOOT2COL.RUN)", "FOOT2COL HAS NOT COMPLETED\r\n");
  s->expectAnyMsgBox();
  output();
  EXPECT_NE(s->msgBoxTexts().back().find("The last run did not write Comfot.DOC"),
            std::string::npos);
  EXPECT_EQ(f.rtbMain.Text(), "Column 1 factored load = 1300.00 kN\r\n");
  EXPECT_EQ(f.caption(), earlier);
}

// The report changed since it was shown and a run cut short after it: going back to the window
// tells it once, not at every return; an Output asks again.
TEST_F(Viewer, AReportCutShortIsToldOnceOnReturningToTheWindow) {
  const char* report = R"(C:\KVT\Comfot.DOC)";
  s.drive().write(report, "Column 1 factored load = 900.00 kN\r\n");
  noteRunEnded("FOOT2COL.EXE");
  outputRequest().outputSelector = 22;
  f.Show();
  // The report changed since it was shown, then a run's mark left after it: the mark is the
  // later of the two, as a run cut short leaves it, whatever the load on the machine.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  s.drive().write(report, "Column 1 factored");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  s.drive().write(R"(C:\KVT\FOOT2COL.RUN)", "FOOT2COL HAS NOT COMPLETED\r\n");
  const auto back = [&] {
    ui::app().setActiveForm(nullptr);
    f.userActivated();
  };
  s->expectAnyMsgBox();
  back();
  EXPECT_NE(s->msgBoxTexts().back().find("The last run did not write Comfot.DOC"),
            std::string::npos)
      << s->msgBoxTexts().back();
  back();
  back();
  s->verifyAllShown();
  EXPECT_EQ(s->msgBoxTexts().size(), 1u);
  EXPECT_EQ(f.rtbMain.Text(), "Column 1 factored load = 900.00 kN\r\n");
  EXPECT_EQ(f.caption(), "OUTPUT FORM - an earlier Comfot.DOC, not the last run's report");
  s->expectAnyMsgBox();
  outputRequest().outputSelector = 22;
  f.Show();
  EXPECT_EQ(s->msgBoxTexts().size(), 2u);
}

// Two copies of the suite on one drive: the other copy's analysis under way has its run mark in
// the working folder. This copy's own finished run is never called incomplete for it; the user
// is told that the other copy's run is writing the report.
TEST_F(Viewer, AnotherCopysRunUnderWayIsToldNotThisCopysRunCalledIncomplete) {
  s.drive().write(R"(C:\KVT\APM1.DOC)", "this copy's space frame");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  s.drive().write(R"(C:\KVT\FRAME3D.RUN)", "FRAME3D HAS NOT COMPLETED\r\n");
  testing::OtherCopyRun other("FRAME3D.EXE");
  s->expectAnyMsgBox();
  open(9, 9);
  other.release();
  ASSERT_FALSE(s->msgBoxTexts().empty());
  const std::string told = s->msgBoxTexts().back();
  EXPECT_NE(told.find("Another copy of KVT on this drive is running FRAME3D.EXE, process " +
                      std::to_string(other.pid())),
            std::string::npos)
      << told;
  EXPECT_EQ(told.find("did not write"), std::string::npos) << told;
  EXPECT_EQ(told.find("NOT COMPLETED"), std::string::npos) << told;

  // With no other copy running, the same mark is this drive's last run, not completed.
  f.Unload();
  s->expectAnyMsgBox();
  open(9, 9);
  EXPECT_NE(s->msgBoxTexts().back().find("The last run did not write APM1.DOC"),
            std::string::npos);
}

// Two copies of the suite on one drive: this copy's analysis ended, then, before its output was
// opened, the other copy ran a whole analysis of its own and wrote APM1.DOC again. The viewer
// never shows that copy's numbers as this copy's run: it says whose they may be. The report as
// this copy's run left it, or saved by this copy's viewer, is shown.
TEST_F(Viewer, AReportWrittenAgainAfterThisCopysRunIsToldNotShownAsItsResult) {
  s.drive().write(R"(C:\KVT\APM1.DOC)", "this copy's space frame, 10 kN");
  noteRunEnded("FRAME3D.EXE");
  open(9, 9);
  EXPECT_EQ(f.rtbMain.Text(), "this copy's space frame, 10 kN");
  f.Unload();

  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  s.drive().write(R"(C:\KVT\APM1.DOC)", "the other copy's space frame, 20 kN");
  s->expectAnyMsgBox();
  open(9, 9);
  ASSERT_FALSE(s->msgBoxTexts().empty());
  const std::string told = s->msgBoxTexts().back();
  EXPECT_NE(told.find("APM1.DOC was written again after this copy's run of FRAME3D.EXE ended"),
            std::string::npos)
      << told;
  EXPECT_NE(f.rtbMain.Text(), "the other copy's space frame, 20 kN");
  f.Unload();

  // This copy's next run writes it again: its own.
  noteRunEnded("FRAME3D.EXE");
  open(9, 9);
  EXPECT_EQ(f.rtbMain.Text(), "the other copy's space frame, 20 kN");
  // Saved from this copy's viewer, the report stays this copy's.
  type("checked ");
  s->click(f.mnuFile_Save);
  f.Unload();
  open(9, 9);
  EXPECT_EQ(f.rtbMain.Text(), "checked the other copy's space frame, 20 kN");
}

TEST_F(Viewer, AMissingReportLeavesAnEmptyDocumentAndNoRecentEntry) {
  clsIniFile().WriteTo("Misc", "isColorizingEnabled", "1");
  // CTslab.DOC was never written: the user is told what to run first.
  s->expectMsgBox(
      "The report c:\\KVT\\CTslab.DOC is not there yet: please run its program first, then ask "
      "for the output again.");
  open(13, 0);
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.rtbMain.Text(), "");
  EXPECT_EQ(f.rtbMain.FileName, "CTslab.DOC");
  EXPECT_FALSE(f.mnuSeparatorMRU.visible());
  EXPECT_TRUE(f.mnuOptions_Colorizing.checked());  // the sequence ended before colouring went off
}

TEST_F(Viewer, WithoutItsIconTheWindowStillShowsButOpensNothing) {
  std::filesystem::remove(s.drive().programFolder() / "logo.ico");
  open();
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.rtbMain.Text(), "");
  EXPECT_EQ(outputRequest().outputSelector, 6);  // the request was not read
}

TEST_F(Viewer, TypingMarksTheTitleAndSavingAsClearsIt) {
  s.drive().makeFolder(R"(C:\Work)");
  open();
  s->click(f.mnuFile_New);
  EXPECT_EQ(f.rtbMain.FileName, "Untitled");
  type("notes");
  EXPECT_EQ(f.caption(), "* OUTPUT FORM");
  s->expectFileDialog().answerPaths({R"(C:\Work\notes.txt)"});
  s->click(f.mnuFile_Save);  // an untitled document goes to Save As
  EXPECT_EQ(s->shown().back(), "FileDialog: Save As ... Give The Extension Of File .DOC");
  EXPECT_EQ(s.drive().read(R"(C:\Work\notes.txt)"), "notes");
  EXPECT_EQ(f.caption(), "OUTPUT FORM");
  EXPECT_EQ(panel(4), "File saved.");

  // A later Save writes to that file, not to the report the window started with.
  type("!");
  s->click(f.mnuFile_Save);
  EXPECT_EQ(s.drive().read(R"(C:\Work\notes.txt)"), "notes!");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APK12.DOC)"), kReport);
}

TEST_F(Viewer, ReadOnlyTargets) {
  s.drive().write(R"(C:\Work\locked.txt)", "locked");
  host::SetAttr(R"(C:\Work\locked.txt)", host::vbReadOnly);
  open();
  s->expectFileDialog().answerPaths({R"(C:\Work\locked.txt)"});
  s->click(f.mnuFile_Open);
  type("x");
  // Save, answered Cancel: nothing written, the title and panel 4 as they were.
  s->expectMsgBox("This file is read only. You must save to a different filename.").answer(ui::vbCancel);
  s->click(f.mnuFile_Save);
  EXPECT_EQ(s.drive().read(R"(C:\Work\locked.txt)"), "locked");
  EXPECT_EQ(f.caption(), "* OUTPUT FORM");
  EXPECT_EQ(panel(4), "");
  // Save As onto it, answered OK: the dialog comes again.
  s->expectFileDialog().answerPaths({R"(C:\Work\locked.txt)"});
  s->expectMsgBox("locked.txt already exists.\nDo you want to replace it?").answer(ui::vbYes);
  s->expectMsgBox("This file is read only. You must save to a different filename.").answer(ui::vbOK);
  s->expectFileDialog().answerPaths({R"(C:\Work\free.txt)"});
  s->click(f.mnuFile_SaveAs);
  EXPECT_EQ(s.drive().read(R"(C:\Work\free.txt)"), "xlocked");
}

// A file larger than the viewer can hold safely is refused with the reason, and the text shown
// stays (the file is sparse: it takes no room on the disk).
TEST_F(Viewer, AFileTooLargeToHoldIsRefusedAndTheTextShownStays) {
  s.drive().write(R"(C:\Work\huge.log)", "");
  std::filesystem::resize_file(s.drive().real(R"(C:\Work\huge.log)"), 100u << 20);
  open();
  s->expectFileDialog().answerPaths({R"(C:\Work\huge.log)"});
  s->expectMsgBox(
      "The file C:\\Work\\huge.log was not opened: it holds 100.0 MB, and the viewer opens files "
      "of up to 64 MB, which it can hold in memory safely. Please open it in another editor.");
  s->click(f.mnuFile_Open);
  EXPECT_EQ(f.rtbMain.Text(), kReport);
  EXPECT_EQ(f.caption(), "OUTPUT FORM");
}

TEST_F(Viewer, TheSaveQuestionGuardsOpenNewAndClosing) {
  s.drive().write(R"(C:\Work\other.txt)", "other");
  open();
  type("edited ");
  const std::string question = saveQuestion(R"(c:\KVT\APK12.DOC)");

  // Open, Cancel: nothing changes and no dialog comes.
  s->expectMsgBox(question).answer(ui::vbCancel);
  s->click(f.mnuFile_Open);
  // New asks as well; Cancel keeps the edits.
  s->expectMsgBox(question).answer(ui::vbCancel);
  s->click(f.mnuFile_New);
  EXPECT_EQ(f.rtbMain.Text(), std::string("edited ") + kReport);

  // Closing, Cancel: the window, the text and the mark stay. Cancel is what Enter gives: a slip of
  // the key neither saves keys typed into the report by mistake nor throws the edits away.
  s->expectMsgBox(question).answerDefault();
  s->closeBox(f);
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(f.caption(), "* OUTPUT FORM");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APK12.DOC)"), kReport);

  // Closing, Yes, but the save fails (read-only): the window stays open with the edits.
  host::SetAttr(R"(C:\KVT\APK12.DOC)", host::vbReadOnly);
  s->expectMsgBox(question).answer(ui::vbYes);
  s->expectMsgBox("This file is read only. You must save to a different filename.").answer(ui::vbOK);
  s->expectFileDialog().cancel();
  s->closeBox(f);
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APK12.DOC)"), kReport);

  // Closing, Yes, saved elsewhere: now it closes.
  s->expectMsgBox(question).answer(ui::vbYes);
  s->expectMsgBox("This file is read only. You must save to a different filename.").answer(ui::vbOK);
  s->expectFileDialog().answerPaths({R"(C:\KVT\APK12 edited.DOC)"});
  s->closeBox(f);
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APK12 edited.DOC)"), std::string("edited ") + kReport);
}

TEST_F(Viewer, NewAnsweredNoDropsTheEditsAndOpenAnsweredNoOpensTheFile) {
  s.drive().write(R"(C:\Work\other.txt)", "other");
  open();
  type("edited ");
  s->expectMsgBox(saveQuestion(R"(c:\KVT\APK12.DOC)")).answer(ui::vbNo);
  s->expectFileDialog().answerPaths({R"(C:\Work\other.txt)"});
  s->click(f.mnuFile_Open);
  EXPECT_EQ(f.rtbMain.Text(), "other");
  EXPECT_EQ(f.mnuMRU[1].tag(), R"(C:\Work\other.txt)");
  EXPECT_EQ(f.mnuMRU[2].tag(), R"(c:\KVT\APK12.DOC)");

  // A recent file opens by its entry.
  s->click(f.mnuMRU[2]);
  EXPECT_EQ(f.rtbMain.Text(), kReport);
  EXPECT_EQ(f.mnuMRU[1].tag(), R"(c:\KVT\APK12.DOC)");

  type("x");
  s->expectMsgBox(saveQuestion(R"(c:\KVT\APK12.DOC)")).answer(ui::vbNo);
  s->click(f.mnuFile_New);
  EXPECT_EQ(f.rtbMain.Text(), "");
  EXPECT_EQ(f.caption(), "OUTPUT FORM");
}

TEST_F(Viewer, ColouringWaitsForAPauseAndTheCurrentWordCanBeSelected) {
  open();
  s->click(f.mnuOptions_Colorizing);  // reports open without colours
  f.rtbMain.setText(std::string(12000, 'a'));
  EXPECT_EQ(f.colorizingTimer.interval(), 1200);
  EXPECT_TRUE(f.colorizingTimer.enabled());
  s->advance(1300);
  EXPECT_FALSE(f.colorizingTimer.enabled());  // one shot until the next change

  f.rtbMain.setText("beam one");
  f.rtbMain.setSelStart(4);
  s->click(f.mnuEdit_SelectCurrentWord);
  EXPECT_EQ(f.rtbMain.SelStart(), 0);
  EXPECT_EQ(f.rtbMain.SelLength(), 4);
  f.rtbMain.setSelStart(5);  // after a blank there is no word: the selection stays
  s->click(f.mnuEdit_SelectCurrentWord);
  EXPECT_EQ(f.rtbMain.SelStart(), 5);
  EXPECT_EQ(f.rtbMain.SelLength(), 0);
}

TEST_F(Viewer, ASelectionDraggedWithTheLeftButtonRepaintsTheWindowAtOnce) {
  open();
  const int before = s->repaints(f);
  f.rtbMain.rtbBody.setSelStart(3);
  EXPECT_EQ(s->repaints(f), before);
  f.rtbMain.rtbBody.userMouseDown(ui::vbLeftButton, 0, 10, 10);
  f.rtbMain.rtbBody.setSelStart(5);
  EXPECT_GT(s->repaints(f), before);
  f.rtbMain.rtbBody.userMouseUp(ui::vbLeftButton, 0, 10, 10);
  EXPECT_EQ(ui::app().mouseButtons(), 0);
}

TEST_F(Viewer, GoToLineFromTheMenu) {
  open();
  auto goTo = [&](const std::string& line, bool ok) {
    s->onModal("frmGoToLine", [&](ui::Form& form) {
      auto& d = static_cast<frmGoToLine&>(form);
      d.txtLine.setText(line);
      s->click(ok ? d.cmdOK : d.cmdCancel);
    });
    s->click(f.mnuEdit_GoToLine);
  };
  goTo("3", true);
  EXPECT_EQ(f.rtbMain.getCurrentLineNumber(), 3);
  goTo("1", false);
  EXPECT_EQ(f.rtbMain.getCurrentLineNumber(), 3);
  EXPECT_FALSE(s.loaded("frmGoToLine"));
  // Closed by its close box after an earlier OK, the dialog moves nothing.
  s->onModal("frmGoToLine", [&](ui::Form& form) {
    static_cast<frmGoToLine&>(form).txtLine.setText("1");
    s->closeBox(form);
  });
  s->click(f.mnuEdit_GoToLine);
  EXPECT_EQ(f.rtbMain.getCurrentLineNumber(), 3);
}

TEST_F(Viewer, SettingsAreWrittenOnClosingAndReadAtTheNextStart) {
  clsIniFile().WriteTo("Misc", "isColorizingEnabled", "0");
  s->allowUnscriptedMsgBoxes(true);  // the missing report is told, as tested above
  open(13, 0);  // no report: the colouring stays as the settings left it
  EXPECT_FALSE(f.mnuOptions_Colorizing.checked());
  // Shift+F9 twice and the toolbar toggle follow each other.
  s->click(f.mnuOptions_Colorizing);
  EXPECT_TRUE(f.tblFile.button("edit_colorize")->value);
  EXPECT_TRUE(f.rtbMain.isColorizingEnabled());
  f.tblFile.userButtonClick("edit_colorize");
  EXPECT_FALSE(f.mnuOptions_Colorizing.checked());
  f.tblFile.userButtonClick("edit_colorize");
  EXPECT_TRUE(f.mnuOptions_Colorizing.checked());
  s->click(f.mnuOptions_WordWrap);
  EXPECT_TRUE(f.rtbMain.isWordWrapEnabled());
  s->closeBox(f);
  EXPECT_EQ(setting("isColorizingEnabled"), "1");
  EXPECT_EQ(setting("isWordWrapEnabled"), "1");

  open(13, 0);
  EXPECT_TRUE(f.mnuOptions_Colorizing.checked());
  // The editor starts without word wrap, and a long line really stays one line.
  EXPECT_FALSE(f.mnuOptions_WordWrap.checked());
  f.rtbMain.setText(std::string(300, 'w'));
  EXPECT_EQ(f.rtbMain.getLineCount(), 1);
  s->click(f.mnuOptions_Colorizing);
  s->closeBox(f);
  EXPECT_EQ(setting("isColorizingEnabled"), "0");
  EXPECT_EQ(setting("isWordWrapEnabled"), "0");
}

TEST_F(Viewer, PrintsTheWholeTextOnThePrinterChosen) {
  open();
  ui::PrintDialogResult answer;
  answer.outputFileName = "/tmp/kvt-report.pdf";
  s->expectPrintDialog().print = answer;
  s->click(f.mnuFile_Print);
  ASSERT_EQ(s->printJobs().size(), 1u);
  const auto& job = s->printJobs()[0];
  EXPECT_EQ(job.outputFile, "/tmp/kvt-report.pdf");
  ASSERT_EQ(job.pages.size(), 1u);
  std::vector<std::string> printed;
  for (const auto& op : job.pages[0]) printed.push_back(op.text());
  EXPECT_EQ(printed, (std::vector<std::string>{"FRAME ANALYSIS", "Member forces", "End of report"}));

  s->expectPrintDialog().cancel();
  s->click(f.mnuFile_Print);
  EXPECT_EQ(s->printJobs().size(), 1u);
}

TEST_F(Viewer, ReadOnlyModeHidesTheWritingCommandsAndEscCloses) {
  ui::app().info().command = "-readonly";
  open();
  EXPECT_TRUE(f.rtbMain.getReadOnlyState());
  EXPECT_FALSE(f.mnuFile_New.visible());
  EXPECT_FALSE(f.mnuFile_Save.visible());
  EXPECT_FALSE(f.mnuFile_SaveAs.visible());
  EXPECT_FALSE(f.mnuColorize.enabled());
  EXPECT_FALSE(f.tblFile.visible());
  EXPECT_EQ(f.rtbMain.place().top, 0);
  EXPECT_EQ(f.rtbMain.Text(), kReport);
  s->pressKey(f.rtbMain.rtbBody, ui::vbKeyEscape);
  EXPECT_FALSE(f.loaded());

  // In normal mode Esc is the editor's.
  ui::app().info().command = "";
  open();
  s->pressKey(f.rtbMain.rtbBody, ui::vbKeyEscape);
  EXPECT_TRUE(f.loaded());
}

TEST_F(Viewer, AFileOnTheCommandLineGoesToTheRunningViewer) {
  s.drive().write(R"(C:\Work\a.txt)", "a");
  ViewerInstance running;  // another kvt on this drive, with its viewer open
  ASSERT_TRUE(running.listen());
  ui::app().info().command = R"(C:\Work\a.txt)";
  open();
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(running.takeHandedFile(), R"(C:\Work\a.txt)");
  EXPECT_EQ(setting("isWordWrapEnabled"), "(none)");  // closed without writing settings

  // With no other viewer the file opens here, and files handed over later open here too.
  running.close();
  open();
  EXPECT_EQ(f.rtbMain.Text(), kReport);  // the report comes after the command-line file
  ASSERT_TRUE(ViewerInstance::handOver(R"(C:\Work\a.txt)"));
  s->advance(1000);
  EXPECT_EQ(f.rtbMain.Text(), "a");
}

TEST(ViewerFromTheShell, TheRunPanelsOutputShowsTheReportTheEngineWrote) {
  Suite s;
  std::filesystem::create_directories(s.drive().programFolder() / "engines");
  std::filesystem::copy_file(KVT_ENGINE_STANDIN,
                             s.drive().programFolder() / "engines" / "kvt_engine_standin");
  s.drive().makeFolder(R"(C:\KVT)");
  installEngines();
  auto& panel = s.form<frm2Dframe>("frm2Dframe");
  panel.Show();
  s->click(panel.runinputcmd);
  host::waitForStartedPrograms();
  s->click(panel.outputcmd);
  auto& viewer = s.form<frmMain>("frmMain");
  ASSERT_TRUE(viewer.visible());
  EXPECT_EQ(viewer.rtbMain.Text(),
            "KVT engine PREP2DF.EXE ran; its calculation is not available yet.\r\n");
  EXPECT_EQ(viewer.rtbMain.FileName, "INPUT.DOC");
}

}  // namespace
}  // namespace kvt
