// The 2D frame run panel, the calculation sheet, the colour swatch and the substitution class.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>

#include "app/calc_sheet.h"
#include "app/class1.h"
#include "app/colorful.h"
#include "app/run_panel.h"
#include "host/attributes.h"
#include "host/run_lock.h"
#include "../support/other_copy.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "suite.h"
#include "ui/application.h"

namespace kvt {
namespace {

using testing::Suite;

// ---- 2D frame run panel -------------------------------------------------------------------

frm2Dframe& openPanel(Suite& s) {
  auto& f = s.form<frm2Dframe>("frm2Dframe");
  f.Show();
  return f;
}

// Run Analysis, Output, Earth Quake, Wind Load.
struct Buttons {
  bool R, O, E, W;
  bool operator==(const Buttons&) const = default;
};
Buttons buttons(const frm2Dframe& f) {
  return {f.runappcmd.enabled(), f.outputcmd.enabled(), f.earthcmd.enabled(), f.windcmd.enabled()};
}
std::ostream& operator<<(std::ostream& os, const Buttons& b) {
  return os << "R" << b.R << " O" << b.O << " E" << b.E << " W" << b.W;
}

// What the panel showed and started, in order.
std::vector<std::string> showsAndStarts(const Suite& s) {
  std::vector<std::string> r;
  for (const std::string& e : s.journal())
    if (e.rfind("show", 0) == 0 || e.rfind("start", 0) == 0) r.push_back(e);
  return r;
}

std::string missingEngineMessage(const std::string& engine) {
  return "The calculation program " + engine +
         " is missing from the working folder C:\\KVT\\, so it was not started. Please install "
         "the KVT programs again.";
}

// A parameter form that only closes, so that the panel's modal show has a window to wait for.
class ParameterStandIn : public ui::Form {
 public:
  ParameterStandIn() : ui::Form("ParameterStandIn") {}
};

TEST(RunPanel, OpensWithOnlyRunInputEnabledInItsDesignedLook) {
  Suite s;
  auto& f = openPanel(s);
  EXPECT_EQ(f.caption(), "2D Frame");
  EXPECT_EQ(f.clientWidth(), 3465);
  EXPECT_EQ(f.clientHeight(), 4080);
  EXPECT_TRUE(f.runinputcmd.enabled());
  EXPECT_TRUE(f.runinputcmd.visible());
  EXPECT_EQ(buttons(f), (Buttons{false, false, false, false}));
  EXPECT_EQ(f.Label1.caption(),
            "Note: For Flat slab/ Folded Plates only Run Input then Run program \"Flat/Folded "
            "Plates\" from program list ");
  EXPECT_EQ(f.Label1.foreColor(), ui::RGB(0, 0, 255));
  EXPECT_EQ(f.Label39.foreColor(), ui::RGB(255, 0, 0));
  const ui::Font bold{"MS Sans Serif", 9.75, true};
  for (const ui::Control* c : f.controls()) EXPECT_EQ(c->font(), bold) << c->name();
  // Tab order: Run Input, Run Analysis, Output, Wind Load, Earth Quake.
  std::vector<const ui::CommandButton*> order{&f.runinputcmd, &f.runappcmd, &f.outputcmd,
                                              &f.windcmd, &f.earthcmd};
  for (std::size_t i = 1; i < order.size(); ++i)
    EXPECT_LT(order[i - 1]->tabIndex(), order[i]->tabIndex()) << order[i]->name();
  EXPECT_EQ(f.runappcmd.toolTipText(), "program to do analysis of frame");
}

TEST(RunPanel, EachRunOpensTheNextButtonsAndNamesItsReportTwice) {
  Suite s;
  s.installAllEngines();
  auto& f = openPanel(s);

  s->click(f.runinputcmd);
  EXPECT_EQ(outputRequest().outputSelector, 2);
  EXPECT_EQ(outputRequest().outputSubCode, 2);
  EXPECT_EQ(buttons(f), (Buttons{true, true, false, false}));

  s->click(f.runappcmd);
  EXPECT_EQ(outputRequest().outputSelector, 6);
  EXPECT_EQ(outputRequest().outputSubCode, 6);
  EXPECT_EQ(buttons(f), (Buttons{true, true, true, true}));

  s->click(f.earthcmd);
  EXPECT_EQ(outputRequest().outputSelector, 8);
  EXPECT_EQ(outputRequest().outputSubCode, 8);
  EXPECT_EQ(buttons(f), (Buttons{true, true, true, true}));

  s.drive().write("C:\\KVT\\earthld.DOC", "");  // the stand-in engines write no report
  s->click(f.outputcmd);
  EXPECT_EQ(
      showsAndStarts(s),
      (std::vector<std::string>{"show frm2Dframe", "start C:\\KVT\\PREP2DF.EXE",
                                "show modal conti2dfrm", "start C:\\KVT\\FRAME2D.EXE",
                                "show modal earthldfrm", "start C:\\KVT\\SEISFORC.EXE",
                                "show frmMain"}));
  EXPECT_EQ(ui::app().mousePointer(), ui::vbDefault);
  EXPECT_EQ(f.windowState(), ui::WindowState::Normal);

  // A new input makes the lateral loads wait for the next analysis.
  s->click(f.runinputcmd);
  EXPECT_EQ(buttons(f), (Buttons{true, true, false, false}));
  EXPECT_EQ(outputRequest().outputSelector, 2);
}

// Two copies of the suite on one drive: while the other copy's run holds the drive (its input
// prepared, its analysis about to read the parameters), this copy's Run Analysis (of a frame it
// analysed before) does not show the parameter form, whose Finish would write CONTI2D.CVL under
// that run: the user is told, and the file the other run reads stays as it was.
TEST(RunPanel, TheParameterFormWaitsWhileAnotherCopysRunHoldsTheDrive) {
  Suite s;
  s.installAllEngines();
  auto& f = openPanel(s);
  s->click(f.runinputcmd);
  s->click(f.runappcmd);
  host::finishStartedPrograms();  // this copy's runs have ended
  s.drive().write("C:\\KVT\\CONTI2D.CVL", "0\r\n25000000\r\n1\r\n");
  testing::OtherCopyRun other("PREP2DF.EXE");
  s->expectAnyMsgBox();
  const std::size_t shown = showsAndStarts(s).size();
  s->click(f.runappcmd);
  other.release();
  EXPECT_EQ(showsAndStarts(s).size(), shown) << showsAndStarts(s).back();
  ASSERT_FALSE(s->msgBoxTexts().empty());
  EXPECT_NE(s->msgBoxTexts().back().find("another copy of KVT on this drive is running "
                                         "PREP2DF.EXE"),
            std::string::npos)
      << s->msgBoxTexts().back();
  EXPECT_EQ(s.drive().read("C:\\KVT\\CONTI2D.CVL"), "0\r\n25000000\r\n1\r\n");
}

// The panel does not wait for its engines, but an engine that ends with a failure status is
// told to the user, with the reason its report ends with, once its end has been collected.
TEST(RunPanel, AnEngineThatFailsTellsTheUserWhy) {
  struct Case {
    const char* engine;
    const char* reportLines;  // written into the engine's report
    int status;
    const char* message;  // none: nothing is shown
  } cases[] = {
      {"PREP2DF.EXE", "JOINTS\r\nCOOD.DAT line 2: joint 2147483647 is not a joint of the frame\r\n", 1,
       "PREP2DF.EXE stopped: its input is not right.\r\n\r\n"
       "COOD.DAT line 2: joint 2147483647 is not a joint of the frame"},
      {"FRAME2D.EXE", "\"RESULTS\"\r\n\"STRUCTURE IS UNSTABLE AT JOINT 3\"\r\n\"\r\"\r\n", 2,
       "FRAME2D.EXE stopped: the structure is unstable.\r\n\r\nSTRUCTURE IS UNSTABLE AT JOINT 3"},
      {"FRAME2D.EXE", "", 3, "FRAME2D.EXE stopped without finishing its calculation."},
      {"FRAME2D.EXE", "RESULTS\r\n", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.engine) + " " + std::to_string(c.status));
    Suite s;
    s.installAllEngines();
    ui::forms().add<ParameterStandIn>("conti2dfrm");
    const std::string report = c.engine == std::string("PREP2DF.EXE") ? "INPUT.DOC" : "APK12.DOC";
    s.drive().write("C:\\KVT\\LINES.TXT", c.reportLines);
    s.drive().write("C:\\KVT\\" + std::string(c.engine),
                    "#!/bin/sh\ncat LINES.TXT > " + report + "\nexit " + std::to_string(c.status) + "\n");
    auto& f = openPanel(s);
    s->click(f.runinputcmd);
    if (c.engine == std::string("FRAME2D.EXE")) {
      host::finishStartedPrograms();
      s->click(f.runappcmd);
    }
    // The click returned at once; the end is seen when it has been collected.
    if (c.message) s->expectMsgBox(c.message);
    host::finishStartedPrograms();
    s->verifyAllShown();
    EXPECT_EQ(s->msgBoxTexts().size(), c.message ? 1u : 0u);
  }
}

TEST(RunPanel, ClosingTheParameterFormByItsCloseBoxStillRunsTheAnalysis) {
  Suite s;
  s.installAllEngines();
  ui::forms().add<ParameterStandIn>("conti2dfrm");
  auto& f = openPanel(s);
  s->click(f.runinputcmd);
  ui::Form* owner = nullptr;
  s->onModal("conti2dfrm", [&](ui::Form& form) { owner = form.owner(); });
  s->click(f.runappcmd);
  EXPECT_EQ(owner, &f);
  EXPECT_EQ(s.journal("start").back(), "start C:\\KVT\\FRAME2D.EXE");
  EXPECT_EQ(outputRequest().outputSelector, 6);
  EXPECT_EQ(buttons(f), (Buttons{true, true, true, true}));
}

TEST(RunPanel, WindLoadOnlyTellsTheUser) {
  Suite s;
  s.installAllEngines();
  auto& f = openPanel(s);
  s->click(f.runinputcmd);
  s->click(f.runappcmd);
  auto startsBefore = s.journal("start");
  s->expectMsgBox("THIS PROGRAM IS YET TO BE UPLOADED").answer(ui::vbOK);
  s->click(f.windcmd);
  EXPECT_EQ(s.journal("start"), startsBefore);
  EXPECT_EQ(outputRequest().outputSelector, 6);
  EXPECT_EQ(outputRequest().outputSubCode, 6);
  EXPECT_EQ(buttons(f), (Buttons{true, true, true, true}));
}

TEST(RunPanel, ClosingAndReopeningStartsAgainButShowingItOpenKeepsItsState) {
  Suite s;
  s.installAllEngines();
  auto& f = openPanel(s);
  s->click(f.runinputcmd);
  s->click(f.runappcmd);
  ui::forms().show("frm2Dframe");
  EXPECT_EQ(buttons(f), (Buttons{true, true, true, true}));

  s->closeBox(f);
  EXPECT_FALSE(s.loaded("frm2Dframe"));
  ui::forms().show("frm2Dframe");
  EXPECT_EQ(buttons(f), (Buttons{false, false, false, false}));
  EXPECT_EQ(outputRequest().outputSelector, 6);  // the last launch's request stays
}

TEST(RunPanel, AMissingEngineChangesNoButtonNorTheRequestAndLeavesTheNormalPointer) {
  Suite s;
  auto& f = openPanel(s);
  outputRequest().outputSelector = 15;
  outputRequest().outputSubCode = 15;
  s->expectMsgBox(missingEngineMessage("PREP2DF.EXE"));
  s->click(f.runinputcmd);
  EXPECT_EQ(buttons(f), (Buttons{false, false, false, false}));
  EXPECT_EQ(outputRequest().outputSelector, 15);
  EXPECT_EQ(outputRequest().outputSubCode, 15);
  EXPECT_EQ(ui::app().mousePointer(), ui::vbDefault);

  // The analysis engine missing after a good input: the lateral loads stay closed.
  s.installEngine("PREP2DF.EXE");
  s->click(f.runinputcmd);
  s->expectMsgBox(missingEngineMessage("FRAME2D.EXE"));
  s->click(f.runappcmd);
  EXPECT_EQ(buttons(f), (Buttons{true, true, false, false}));
  EXPECT_EQ(outputRequest().outputSelector, 2);
  EXPECT_EQ(outputRequest().outputSubCode, 2);
  EXPECT_EQ(ui::app().mousePointer(), ui::vbDefault);
}

// ---- calculation sheet --------------------------------------------------------------------

constexpr const char* kSheet = "C:\\KVT\\QUBREN\\calc.obj";

excelfrm& openSheet(Suite& s) {
  s.drive().makeFolder("C:\\KVT\\QUBREN");
  auto& f = s.form<excelfrm>("excelfrm");
  f.Show();
  return f;
}

void saveAs(Suite& s, excelfrm& f, const std::string& path) {
  s->expectFileDialog().answerPaths({path});
  s->click(f.Savebtn);
}
void openFile(Suite& s, excelfrm& f, const std::string& path) {
  s->expectFileDialog().answerPaths({path});
  s->click(f.Opencmd);
}

TEST(CalcSheet, ADoubleClickActivatesItAndARightClickOnItsTopBorderPrintsIt) {
  Suite s;
  auto& f = openSheet(s);
  EXPECT_FALSE(f.OLE1.active());
  s->dblClick(f.OLE1);
  EXPECT_TRUE(f.OLE1.active());
  f.OLE1.setCell(0, 0, "span");
  f.OLE1.setCell(2, 1, "=4.5*2");
  s->mouseDown(f.OLE1, ui::vbRightButton, 0, 2000, 1500);  // on the cells: nothing
  s->mouseDown(f.OLE1, ui::vbLeftButton, 0, 2000, 100);
  EXPECT_TRUE(s->printJobs().empty());
  s->mouseDown(f.OLE1, ui::vbRightButton, 0, 2000, 100);
  ASSERT_EQ(s->printJobs().size(), 1u);
  std::vector<std::string> printed;
  for (const ui::DrawOp& op : s->printJobs()[0].pages[0])
    if (op.kind == ui::DrawOp::Kind::Text && !op.text().empty()) printed.push_back(op.text());
  EXPECT_EQ(printed, (std::vector<std::string>{"span", "=4.5*2"}));
  // A new showing starts on an inactive sheet.
  f.Unload();
  f.Show();
  EXPECT_FALSE(f.OLE1.active());
}

TEST(CalcSheet, OpensOnAnEmptyEmbeddedSheet) {
  Suite s;
  auto& f = openSheet(s);
  EXPECT_EQ(f.caption(), "Sheet for Calculation");
  EXPECT_EQ(f.OLE1.oleType(), ui::OLE::vbOLEEmbedded);
  EXPECT_EQ(f.OLE1.cell(0, 0), "");
  EXPECT_EQ(f.Label3.caption(), "To Print Active Sheet , Right Click ON TOP Border ");
  EXPECT_TRUE(f.CommonDialog1.CancelError);
}

TEST(CalcSheet, SavingTwiceThenOpeningRestoresTheLastSavedSheet) {
  Suite s;
  auto& f = openSheet(s);
  f.OLE1.setCell(0, 0, "span");
  f.OLE1.setCell(0, 1, "=4.5*2");
  f.OLE1.setCell(60, 30, std::string(300, 'x'));  // beyond the first grid, and a long cell
  saveAs(s, f, kSheet);
  EXPECT_EQ(f.CommonDialog1.InitDir, "c:\\kvt\\qubren");
  EXPECT_EQ(f.CommonDialog1.DefaultExt, "obj");
  EXPECT_EQ(f.CommonDialog1.Filter, "*.obj");

  f.OLE1.setCell(60, 30, "short");
  f.OLE1.setCell(2, 3, std::string("a\0b\r\n", 5));
  saveAs(s, f, kSheet);
  EXPECT_EQ(s.drive().read(kSheet).substr(0, 9), "KVTSHEET1");

  f.OLE1.setCell(0, 0, "changed after the save");
  openFile(s, f, kSheet);
  EXPECT_EQ(f.currentSheetFile, kSheet);
  EXPECT_EQ(f.OLE1.cell(0, 0), "span");
  EXPECT_EQ(f.OLE1.cell(0, 1), "=4.5*2");
  EXPECT_EQ(f.OLE1.cell(60, 30), "short");
  EXPECT_EQ(f.OLE1.cell(2, 3), std::string("a\0b\r\n", 5));
  EXPECT_EQ(runtime::FreeFile(), 1);  // every file closed again
}

TEST(CalcSheet, AFileThatIsNoSheetIsToldAndLeavesTheSheetAndTheFileAsTheyWere) {
  Suite s;
  auto& f = openSheet(s);
  f.OLE1.setCell(1, 1, "kept");
  for (std::string bytes : {std::string("plain text\r\n"), std::string(""),
                            std::string("KVTSHEET1\x02\0\0\0\x02\0\0\0\x01\0\0\0", 21)}) {
    s.drive().write("C:\\KVT\\QUBREN\\notes.obj", bytes);
    s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\notes.obj"});
    s->expectMsgBox("The file C:\\KVT\\QUBREN\\notes.obj is not a calculation sheet saved by KVT, "
                    "so nothing was taken from it: the sheet shown is as it was.");
    s->click(f.Opencmd);
    EXPECT_EQ(f.OLE1.cell(1, 1), "kept");
    EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\notes.obj"), bytes);
    EXPECT_EQ(runtime::FreeFile(), 1);
  }
  // A missing file is not made by the attempt to open it.
  openFile(s, f, "C:\\KVT\\QUBREN\\gone.obj");
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\QUBREN\\gone.obj"));
  EXPECT_EQ(f.OLE1.cell(1, 1), "kept");
  EXPECT_EQ(s->msgBoxTexts().size(), 3u);
}

TEST(CalcSheet, DeleteWithoutASheetFileSaysFileNotFound) {
  Suite s;
  auto& f = openSheet(s);
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->expectMsgBox("File Not Found");
  s->click(f.delbtn);
  EXPECT_TRUE(f.loaded());

  // The same once the file was removed outside the program.
  saveAs(s, f, kSheet);
  std::filesystem::remove(s.drive().real(kSheet));
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->expectMsgBox("File Not Found");
  s->click(f.delbtn);
  EXPECT_TRUE(f.loaded());
}

TEST(CalcSheet, CancelledDialogsKeepTheSheetFileThatDeleteThenRemoves) {
  Suite s;
  auto& f = openSheet(s);
  saveAs(s, f, kSheet);
  f.OLE1.setCell(0, 0, "unsaved");
  s->expectFileDialog().cancel();
  s->click(f.Opencmd);
  s->expectFileDialog().cancel();
  s->click(f.Savebtn);
  EXPECT_EQ(f.currentSheetFile, kSheet);
  EXPECT_EQ(f.OLE1.cell(0, 0), "unsaved");

  s.drive().write("C:\\KVT\\QUBREN\\other.obj", "x");
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->click(f.delbtn);
  EXPECT_FALSE(s.drive().exists(kSheet));
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\QUBREN\\other.obj"));
  EXPECT_FALSE(f.loaded());
}

TEST(CalcSheet, NoToEitherQuestionChangesNothing) {
  Suite s;
  auto& f = openSheet(s);
  saveAs(s, f, kSheet);
  f.OLE1.setCell(0, 0, "still here");
  s->expectMsgBox("Are You Sure Want to Delete this File?").answerDefault();  // Enter: No
  s->click(f.delbtn);
  s->expectMsgBox("Are you sure want to exit?").answer(ui::vbNo);
  s->click(f.exitcmd);
  EXPECT_TRUE(f.loaded());
  EXPECT_TRUE(s.drive().exists(kSheet));
  EXPECT_EQ(f.OLE1.cell(0, 0), "still here");
}

TEST(CalcSheet, AReadOnlySheetIsNotDeletedAndTheWindowStays) {
  Suite s;
  auto& f = openSheet(s);
  saveAs(s, f, kSheet);
  host::SetAttr(kSheet, host::vbReadOnly);
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->click(f.delbtn);
  EXPECT_TRUE(s.drive().exists(kSheet));
  EXPECT_TRUE(f.loaded());
}

TEST(CalcSheet, ExitDropsTheSheetButAReopenedWindowStillDeletesTheLastFile) {
  Suite s;
  auto& f = openSheet(s);
  f.OLE1.setCell(0, 0, "gone with the window");
  saveAs(s, f, kSheet);
  s->expectMsgBox("Are you sure want to exit?").answer(ui::vbYes);
  s->click(f.exitcmd);
  EXPECT_FALSE(f.loaded());

  ui::forms().show("excelfrm");
  EXPECT_EQ(f.OLE1.oleType(), ui::OLE::vbOLEEmbedded);
  EXPECT_EQ(f.OLE1.cell(0, 0), "");
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->click(f.delbtn);
  EXPECT_FALSE(s.drive().exists(kSheet));
}

// ---- substitution class -------------------------------------------------------------------

bool isPermutation(const std::array<runtime::Integer, 256>& table) {
  std::array<runtime::Integer, 256> sorted = table;
  std::sort(sorted.begin(), sorted.end());
  std::array<runtime::Integer, 256> identity;
  std::iota(identity.begin(), identity.end(), runtime::Integer{0});
  return sorted == identity;
}

TEST(Class1, EveryTableIsAPermutationOfTheByteCodes) {
  Suite s;
  Class1 c;
  EXPECT_TRUE(isPermutation(c.table()));
  for (runtime::Integer seed : {runtime::Integer{0}, runtime::Integer{-32768},
                                runtime::Integer{32767}, runtime::Integer{42}}) {
    c.GenerateRandomTranslation(seed);
    EXPECT_TRUE(isPermutation(c.table())) << seed;
  }
}

TEST(Class1, TheSeedShapesOnlyTheTablesAfterIt) {
  Suite s;
  Class1 c;
  c.GenerateRandomTranslation(7);
  c.GenerateRandomTranslation(7);
  auto second = c.table();
  c.GenerateRandomTranslation(7);
  EXPECT_EQ(c.table(), second);
  c.GenerateRandomTranslation(8);
  c.GenerateRandomTranslation(8);
  EXPECT_NE(c.table(), second);
}

TEST(Class1, DecodeGivesBackEveryByteWithoutAMessage) {
  Suite s;  // an unscripted message box would fail the test
  Class1 c;
  std::string all(256, '\0');
  for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<char>(i);
  std::vector<runtime::Integer> codes;
  c.Encode(all, codes);
  ASSERT_EQ(codes.size(), 256u);
  std::vector<runtime::Integer> sortedCodes = codes;
  std::sort(sortedCodes.begin(), sortedCodes.end());
  EXPECT_TRUE(std::adjacent_find(sortedCodes.begin(), sortedCodes.end()) == sortedCodes.end());
  EXPECT_EQ(c.Decode(codes), all);
  EXPECT_TRUE(s->msgBoxTexts().empty());

  c.Encode("", codes);
  EXPECT_TRUE(codes.empty());
  EXPECT_EQ(c.Decode({}), "");
  EXPECT_EQ(c.Decode({999}), std::string(1, '\0'));  // no such code
}

// ---- colour swatch ------------------------------------------------------------------------

class SwatchHost : public ui::Form {
 public:
  SwatchHost() : ui::Form("SwatchHost"), swatch(*this, "Colorful1", {120, 240, 1200, 600}) {}
  Colorful swatch;
};

TEST(Colorful, AClickAlwaysMakesItBlue) {
  Suite s;
  ui::forms().add<SwatchHost>("SwatchHost");
  auto& host = s.form<SwatchHost>("SwatchHost");
  host.Show();
  for (ui::Color start : {ui::vbRed, ui::RGB(0, 0, 255), ui::vbWhite, ui::vbBlack}) {
    host.swatch.setColor(start);
    host.swatch.UserControl_Click();
    EXPECT_EQ(host.swatch.Color(), ui::RGB(0, 0, 255));
    EXPECT_EQ(host.swatch.Shape1.fillColor(), ui::RGB(0, 0, 255));
  }
}

TEST(Colorful, FocusShowsInTheBorderAndTheShapeStaysInsideIt) {
  Suite s;
  ui::forms().add<SwatchHost>("SwatchHost");
  auto& host = s.form<SwatchHost>("SwatchHost");
  host.Show();
  auto& shape = host.swatch.Shape1;
  host.swatch.UserControl_GotFocus();
  EXPECT_EQ(shape.borderColor(), ui::vbWhite);
  host.swatch.UserControl_LostFocus();
  EXPECT_EQ(shape.borderColor(), ui::vbBlack);

  EXPECT_EQ(shape.rect(), (ui::Rect{120.5, 240.5, 1199, 599}));
  shape.setBorderWidth(3);
  host.swatch.move({0, 0, 900, 450});
  EXPECT_EQ(shape.rect(), (ui::Rect{1.5, 1.5, 897, 447}));
}

}  // namespace
}  // namespace kvt
