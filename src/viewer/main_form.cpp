#include "viewer/main_form.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/engine_launch.h"
#include "app/save_failure.h"
#include "app/shared_state.h"
#include "host/drive.h"
#include "host/engine_table.h"
#include "host/file_digest.h"
#include "host/path.h"
#include "host/process.h"
#include "host/run_lock.h"
#include "runtime/date.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/printer.h"
#include "ui/richtext.h"
#include "viewer/command_line.h"
#include "viewer/file_dialogs.h"
#include "viewer/find_form.h"
#include "viewer/general.h"
#include "viewer/goto_line.h"
#include "viewer/ini_file.h"
#include "viewer/output_codes.h"
#include "viewer/print_dialog.h"
#include "viewer/single_instance.h"
#include "viewer/toolbar_icons.h"

namespace kvt {

namespace {

// A hold of the drive's run lock while the viewer looks at a report and reads it, so that no run
// of another copy of the suite starts writing the report in between; let go before any message.
// When another copy holds the lock, `other` names its run ("FRAME3D.EXE, process 4242, since
// 06:31:02"); when this copy's own run is under way nothing more is taken.
class ReportHold {
 public:
  ReportHold() {
    if (host::runLockHolds() != 0) return;
    const auto refusal = host::holdRunLock("the output viewer");
    held_ = !refusal;
    if (refusal && refusal->busy) other = refusal->text;
  }
  ~ReportHold() { release(); }
  ReportHold(const ReportHold&) = delete;
  ReportHold& operator=(const ReportHold&) = delete;
  void release() {
    if (held_) host::releaseRunLock();
    held_ = false;
  }
  std::optional<std::string> other;

 private:
  bool held_ = false;
};

constexpr const char* kTitle = "OUTPUT FORM";
constexpr double kToolbarHeight = 350;
constexpr double kStatusBarHeight = 315;
const std::string kAllFiles = std::string("All Files") + '\0' + "*.*" + '\0' + '\0';
constexpr const char* kReferenceHome = "https://www.php.net/manual/en/";
constexpr const char* kReferenceLookup = "https://www.php.net/manual-lookup.php?pattern=";
constexpr int kInstancePollMs = 300;

// Toolbar keys and tool-tips, left to right; a separator follows the marked ones.
struct ToolButton {
  const char* key;
  const char* toolTip;
  bool separatorAfter;
};
constexpr ToolButton kToolButtons[] = {
    {"file_new", "New File", false},
    {"file_open", "Open", false},
    {"file_save", "Save", false},
    {"file_print", "Print", true},
    {"edit_cut", "Cut", false},
    {"edit_copy", "Copy", false},
    {"edit_paste", "Paste", true},
    {"edit_undo", "Undo", false},
    {"edit_redo", "Redo", true},
    {"edit_colorize", "Toggle Syntax Highlighting", false},
};

}  // namespace

frmMain::RecentEntries::RecentEntries(ui::ControlArray<ui::Menu>& entries, ui::Menu& fileMenu) {
  for (int i = 1; i <= 4; ++i)
    entries.add(i, "MRU" + std::to_string(i), &fileMenu).setVisible(false);
}

frmMain::frmMain()
    : ui::Form("frmMain"),
      tblFile(*this, "tblFile", {0, 0, 9600, kToolbarHeight}),
      Toolbar_SmallImages(*this, "Toolbar_SmallImages"),
      rtbMain(*this, "rtbMain", {0, kToolbarHeight, 9600, 5400}),
      StatusBar1(*this, "StatusBar1", {0, 6135, 9600, kStatusBarHeight}),
      colorizingTimer(*this, "colorizingTimer", 0),
      Command1(*this, "Command1", {3960, 0, 1575, 315}, "View Drawing", &tblFile),
      Command2(*this, "Command2", {5640, 50, 1575, 300}, "Sway Drawing"),
      instanceTimer(*this, "instanceTimer", kInstancePollMs),
      mnuFile(*this, "mnuFile", "&File"),
      mnuFile_New(*this, "mnuFile_New", "&New", &mnuFile, "Ctrl+N"),
      mnuFile_Open(*this, "mnuFile_Open", "&Open...", &mnuFile, "Ctrl+O"),
      mnuFile_Save(*this, "mnuFile_Save", "&Save", &mnuFile, "Ctrl+S"),
      mnuFile_SaveAs(*this, "mnuFile_SaveAs", "Save &As...", &mnuFile),
      mnuFile_NewInstance(*this, "mnuFile_NewInstance", "New &Instance", &mnuFile, "Ctrl+I"),
      Separator1(*this, "Separator1", "-", &mnuFile),
      mnuFile_Print(*this, "mnuFile_Print", "&Print...", &mnuFile, "Ctrl+P"),
      Separator2(*this, "Separator2", "-", &mnuFile),
      mnuMRU(*this, "mnuMRU"),
      recentEntries(mnuMRU, mnuFile),
      mnuSeparatorMRU(*this, "mnuSeparatorMRU", "-", &mnuFile),
      mnuFile_Exit(*this, "mnuFile_Exit", "&Exit", &mnuFile),
      mnuEdit(*this, "mnuEdit", "&Edit"),
      mnuEdit_Undo(*this, "mnuEdit_Undo", "&Undo", &mnuEdit, "Ctrl+Z"),
      mnuEdit_Redo(*this, "mnuEdit_Redo", "&Redo", &mnuEdit, "Ctrl+Y"),
      Separator3(*this, "Separator3", "-", &mnuEdit),
      mnuEdit_Cut(*this, "mnuEdit_Cut", "Cu&t", &mnuEdit, "Ctrl+X"),
      mnuEdit_Copy(*this, "mnuEdit_Copy", "&Copy", &mnuEdit, "Ctrl+C"),
      mnuEdit_Paste(*this, "mnuEdit_Paste", "&Paste", &mnuEdit, "Ctrl+V"),
      Separator3a(*this, "Separator3a", "-", &mnuEdit),
      mnuEdit_Block(*this, "mnuEdit_Block", "&Block", &mnuEdit),
      mnuEdit_BlockIntend(*this, "mnuEdit_BlockIntend", "Block &Intend", &mnuEdit_Block),
      mnuEdit_BlockUnintend(*this, "mnuEdit_BlockUnintend", "Block &Unintend", &mnuEdit_Block),
      mnuEdit_InsertDateTime(*this, "mnuEdit_InsertDateTime", "Insert &Date/Time", &mnuEdit),
      mnuEdit_InsertDateTimeShortDT(*this, "mnuEdit_InsertDateTimeShortDT",
                                    "&Short Format (Date + Time)", &mnuEdit_InsertDateTime, "F6"),
      mnuEdit_InsertDateTimeShortTD(*this, "mnuEdit_InsertDateTimeShortTD",
                                    "S&hort Format (Time + Date)", &mnuEdit_InsertDateTime,
                                    "Shift+F6"),
      mnuEdit_InsertDateTimeLongDT(*this, "mnuEdit_InsertDateTimeLongDT",
                                   "&Long Format (Date + Time)", &mnuEdit_InsertDateTime, "F7"),
      mnuEdit_InsertDateTimeLongTD(*this, "mnuEdit_InsertDateTimeLongTD",
                                   "L&ong Format (Time + Date)", &mnuEdit_InsertDateTime,
                                   "Shift+F7"),
      Separator4(*this, "Separator4", "-", &mnuEdit),
      mnuEdit_SelectAll(*this, "mnuEdit_SelectAll", "Select &All", &mnuEdit, "Ctrl+A"),
      mnuEdit_SelectCurrentWord(*this, "mnuEdit_SelectCurrentWord", "Select C&urrent Word",
                                &mnuEdit, "Ctrl+Q"),
      mnuEdit_GoToLine(*this, "mnuEdit_GoToLine", "&Go To Line...", &mnuEdit, "Ctrl+G"),
      Separator5(*this, "Separator5", "-", &mnuEdit),
      mnuEdit_Find(*this, "mnuEdit_Find", "&Find", &mnuEdit, "Ctrl+F"),
      mnuEdit_FindNext(*this, "mnuEdit_FindNext", "Find Ne&xt", &mnuEdit, "F3"),
      mnuEdit_FindPrevious(*this, "mnuEdit_FindPrevious", "Find Pre&vious", &mnuEdit, "Shift+F3"),
      mnuEdit_Replace(*this, "mnuEdit_Replace", "&Replace", &mnuEdit, "Ctrl+H"),
      Separator6(*this, "Separator6", "-", &mnuEdit),
      mnuColorize(*this, "mnuColorize", "Colori&ze", &mnuEdit, "F9"),
      mnuOptions(*this, "mnuOptions", "&Options"),
      mnuOptions_Colorizing(*this, "mnuOptions_Colorizing", "Syntax &Highlighting", &mnuOptions,
                            "Shift+F9"),
      mnuOptions_WordWrap(*this, "mnuOptions_WordWrap", "&Word Wrap", &mnuOptions, "Ctrl+W"),
      mnuHelp(*this, "mnuHelp", "&Help"),
      mnuHelp_PHPFunctionReference(*this, "mnuHelp_PHPFunctionReference",
                                   "PHP Online Function &Reference", &mnuHelp, "F1"),
      Separator7(*this, "Separator7", "-", &mnuHelp),
      mnuHelp_GotoWebSite(*this, "mnuHelp_GotoWebSite", "Vorel &WebSite...", &mnuHelp),
      Separator8(*this, "Separator8", "-", &mnuHelp),
      mnuHelp_About(*this, "mnuHelp_About", "&About Vorel...", &mnuHelp) {
  setCaption(kTitle);
  setClientSize(9600, 6450);
  setStartUpPosition(ui::StartUpPosition::Manual);

  mnuSeparatorMRU.setVisible(false);

  for (const ToolButton& b : kToolButtons) {
    Toolbar_SmallImages.Add(b.key, toolbarIcon(b.key));
    ui::Toolbar::Button button;
    button.key = b.key;
    button.toolTip = b.toolTip;
    button.imageKey = b.key;
    if (std::string(b.key) == "edit_colorize") button.style = ui::ToolButtonStyle::Check;
    tblFile.AddButton(button);
    if (b.separatorAfter) {
      ui::Toolbar::Button sep;
      sep.style = ui::ToolButtonStyle::Separator;
      tblFile.AddButton(sep);
    }
  }
  tblFile.imageList = &Toolbar_SmallImages;

  auto panel = [this](const char* key, const char* text, ui::PanelStyle style, double width,
                      ui::PanelAutoSize autoSize = ui::PanelAutoSize::None) {
    ui::StatusBar::Panel p;
    p.key = key;
    p.text = text;
    p.style = style;
    p.width = width;
    p.autoSize = autoSize;
    StatusBar1.AddPanel(p);
  };
  panel("stbDatatype", "TEXT", ui::PanelStyle::Text, 900);
  panel("stbLine", "Line: 1/1", ui::PanelStyle::Text, 1500);
  panel("stbColumn", "Col: 1/1", ui::PanelStyle::Text, 1100);
  panel("", "", ui::PanelStyle::Text, 3000, ui::PanelAutoSize::Spring);
  panel("", "CAPS", ui::PanelStyle::Caps, 700);
  panel("", "NUM", ui::PanelStyle::Num, 700);
  panel("", "INS", ui::PanelStyle::Ins, 700);

  Command1.setVisible(false);
  Command2.setVisible(false);

  // Commands.
  tblFile.ButtonClick = [this](const ui::Toolbar::Button& b) { tblFile_ButtonClick(b.key); };
  mnuFile_New.Click = [this] { mnuFile_New_Click(); };
  mnuFile_Open.Click = [this] { mnuFile_Open_Click(); };
  mnuFile_Save.Click = [this] { Save(); };
  mnuFile_SaveAs.Click = [this] { SaveAs(); };
  mnuFile_NewInstance.Click = [this] { mnuFile_NewInstance_Click(); };
  mnuFile_Print.Click = [this] { mnuFile_Print_Click(); };
  mnuMRU.Click = [this](int index) { mnuMRU_Click(index); };
  mnuFile_Exit.Click = [this] { Unload(); };
  mnuEdit_Undo.Click = [this] { rtbMain.Undo(); };
  mnuEdit_Redo.Click = [this] { rtbMain.Redo(); };
  mnuEdit_Cut.Click = [this] { rtbMain.Cut(); };
  mnuEdit_Copy.Click = [this] { rtbMain.Copy(); };
  mnuEdit_Paste.Click = [this] { rtbMain.Paste(); };
  mnuEdit_BlockIntend.Click = [this] { rtbMain.BlockIntend(); };
  mnuEdit_BlockUnintend.Click = [this] { rtbMain.BlockUnIntend(); };
  mnuEdit_InsertDateTimeShortDT.Click = [this] { insertDateTime(false, false); };
  mnuEdit_InsertDateTimeShortTD.Click = [this] { insertDateTime(false, true); };
  mnuEdit_InsertDateTimeLongDT.Click = [this] { insertDateTime(true, false); };
  mnuEdit_InsertDateTimeLongTD.Click = [this] { insertDateTime(true, true); };
  mnuEdit_SelectAll.Click = [this] { rtbMain.SelectAll(); };
  mnuEdit_SelectCurrentWord.Click = [this] { mnuEdit_SelectCurrentWord_Click(); };
  mnuEdit_GoToLine.Click = [this] { mnuEdit_GoToLine_Click(); };
  mnuEdit_Find.Click = [this] { showFind(true); };
  mnuEdit_Replace.Click = [this] { showFind(false); };
  mnuColorize.Click = [this] { rtbMain.Colorize(); };
  mnuOptions_Colorizing.Click = [this] { mnuOptions_Colorizing_Click(); };
  mnuOptions_WordWrap.Click = [this] { mnuOptions_WordWrap_Click(); };
  mnuHelp_PHPFunctionReference.Click = [this] { mnuHelp_PHPFunctionReference_Click(); };
  mnuHelp_GotoWebSite.Click = [] { OpenHomePage(); };
  mnuHelp_About.Click = [this] { ui::forms().show("frmAbout", ui::vbModal, this); };
  Command1.Click = [this] { ui::forms().show("HIFRM", ui::vbModal, this); };
  Command2.Click = [this] { ui::forms().show("SWAYFRM", ui::vbModal, this); };

  // The editor's events.
  rtbMain.Change = [this] { rtbMain_Change(); };
  rtbMain.SelChange = [this] { rtbMain_SelChange(); };
  rtbMain.KeyPress = [this](int& keyAscii) { rtbMain_KeyPress(keyAscii); };
  rtbMain.Message = [this](std::string msg) { showMessage(msg); };
  rtbMain.UndoStateChanged = [this] { UpdateEditCommands(); };
  colorizingTimer.TimerEvent = [this] { colorizingTimer_Timer(); };
  instanceTimer.TimerEvent = [this] { instanceTimer_Timer(); };
}

clsMRU& frmMain::mru() {
  if (!mru_) mru_ = std::make_unique<clsMRU>();
  return *mru_;
}

// ---- the start sequence ---------------------------------------------------------------------

void frmMain::Form_Load() {
  rtbMain.UserControl_Initialize();
  startSequence();
}

namespace {

// Why the report an output button asked for cannot be shown, and what to do first.
std::string reportMissingMessage(const std::string& path, const runtime::Error& e) {
  if (runtime::Trim(path).empty())
    return "There is no report to show yet: please run a program first, then ask for its "
           "output.";
  if (e.number() == runtime::errFileNotFound || e.number() == runtime::errPathNotFound ||
      e.number() == runtime::errBadFileNameOrNumber)
    return "The report " + path + " is not there yet: please run its program first, then ask "
           "for the output again.";
  return "The report " + path + " cannot be read (" + runtime::errorDescription(e.number()) +
         ").";
}

// The digest of a report's bytes; nothing when it cannot be read.
std::optional<std::uint64_t> reportDigest(const std::string& path) {
  const auto real = host::realPath(path);
  if (!real) return std::nullopt;
  return host::fnv1aOfFile(*real);
}

// Whether two program paths name one file (their spellings may differ in case).
bool samePlace(const std::string& a, const std::string& b) {
  if (runtime::equalsText(a, b)) return true;
  const auto ra = host::realPath(a), rb = host::realPath(b);
  return ra && rb && *ra == *rb;
}

}  // namespace

void frmMain::startSequence() {
  loadProgramIcon();
  // Marks this process's viewer as the one later viewers hand their files to.
  viewerInstance().listen();
  hooked_ = false;
  existingWindow = false;
  shown_ = {};
  const double sw = ui::app().screenWidth(), sh = ui::app().screenHeight();
  move(std::trunc(sw * 0.15), std::trunc(sh * 0.15), std::trunc(sw * 0.7), std::trunc(sh * 0.7));
  setVisible(true);

  clsIniFile ini;
  bool colorize = ini.ReadFrom("Misc", "isColorizingEnabled", "1") == "1";
  tblFile.setButtonValue("edit_colorize", colorize);
  mnuOptions_Colorizing.setChecked(colorize);
  mnuOptions_WordWrap.setChecked(rtbMain.isWordWrapEnabled());

  for (int i = 1; i <= 4; ++i) mru().AssignMenuEntry(&mnuMRU[i]);
  mru().AssignMenuSeparator(&mnuSeparatorMRU);
  mru().LOAD();
  mru().UpdateMenu();

  applyCommandLine();
  if (existingWindow) return;
  UpdateCaption();

  rtbMain.hwnd().MessageHook = [this](int msg) { EditorWindowProc(msg); };
  hooked_ = true;
  setWindowState(ui::WindowState::Normal);

  OutputChoice choice = applyOutputCodeTable(outputRequest(), reportPath);
  if (choice.showDrawings) {
    Command1.setVisible(true);
    Command2.setVisible(true);
  }
  openReport();
}

bool frmMain::openReport() {
  // The marks and the report are looked at, and the report read, under the drive's run lock: a
  // run of another copy that ended between a look at its mark and a look at the lock would
  // otherwise leave this copy's completed run called incomplete.
  ReportHold hold;
  const std::string name = reportPath.substr(reportPath.find_last_of('\\') + 1);
  // A report the last run could not write is an earlier run's: it is never shown as this one's.
  if (const auto why = host::unfinishedRunOf(reportPath)) {
    hold.release();
    // A mark of a run under way in another copy of the suite on this drive says nothing of this
    // copy's runs: that run is writing the report now, so it is not shown, and no run of this
    // copy is called incomplete.
    if (hold.other) {
      ui::MsgBox("Another copy of KVT on this drive is running " + *hold.other + ": " + name +
                     " is being written by that run, so it is not shown now. Open the output "
                     "again when that run has ended.",
                 ui::vbOKOnly | ui::vbExclamation);
      return false;
    }
    ui::MsgBox("The last run did not write " + name +
                   ", so what it holds is not that run's result.\r\n\r\n" + *why,
               ui::vbOKOnly | ui::vbExclamation);
    return false;
  }
  // A report written again after this copy's run ended (by a whole run of another copy on this
  // drive) holds that run's numbers: never shown as this copy's result.
  if (const auto engine = reportWrittenAgainSinceRun(reportPath)) {
    hold.release();
    ui::MsgBox(name + " was written again after this copy's run of " + *engine +
                   " ended: another copy of KVT on this drive (or another program) has written "
                   "it since, so what it holds is not the result of this copy's run, and it is "
                   "not shown. Run the calculation again to see this copy's results.",
               ui::vbOKOnly | ui::vbExclamation);
    return false;
  }
  std::optional<std::uint64_t> digest;
  try {
    const bool opened = rtbMain.FileOpen(reportPath);
    if (opened) digest = reportDigest(reportPath);
    hold.release();
    if (!opened) return false;
  } catch (const runtime::Error& e) {
    hold.release();
    // The editor shows an empty document named after the report, as the load left it; the user
    // is told why instead of facing an empty window.
    ui::MsgBox(reportMissingMessage(reportPath, e), ui::vbOKOnly | ui::vbExclamation);
    return false;
  }
  shown_ = {reportPath, digest, false};
  mru().AddEntry(reportPath);
  UpdateCaption();
  UpdateStatusBar();

  // Reports are shown without colours.
  rtbMain.setIsColorizingEnabled(false);
  mnuOptions_Colorizing.setChecked(false);
  tblFile.setButtonValue("edit_colorize", false);
  return true;
}

// ---- a report shown again -------------------------------------------------------------------

void frmMain::shownAgain() {
  refreshReport(true);
}

void frmMain::Form_Activate() {
  refreshReport(false);
}

bool frmMain::showsReport() const {
  return !shown_.path.empty() &&
         samePlace(rtbMain.FilePath + "\\" + rtbMain.FileName, shown_.path);
}

void frmMain::refreshReport(bool asked) {
  // Nothing read from a request yet (the window's first showing is under way), or a question
  // asked here brought the window forward again.
  if (shown_.path.empty() || refreshing_ || existingWindow) return;
  refreshing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{refreshing_};
  std::string requested = reportPath;
  OutputChoice choice;
  // Only a showing asks for a report: a request the window's activation found is an old one.
  if (asked) choice = applyOutputCodeTable(outputRequest(), requested);
  const bool report = showsReport();
  const bool another = choice.picked && !samePlace(requested, shown_.path);
  const bool writtenAgain =
      report && (reportDigest(shown_.path) != shown_.digest || (asked && shown_.earlier));
  // Asked for the report on show, which a run since has left as it was: still this run's only
  // when that run ended writing it (the first showing's checks tell the user otherwise).
  const bool notThisRuns = asked && report && !another && !writtenAgain &&
                           (host::unfinishedRunOf(shown_.path) ||
                            reportWrittenAgainSinceRun(shown_.path));
  // Asked for the report while another file is open: the report, as a first showing would.
  if (!another && !writtenAgain && !notThisRuns && !(choice.picked && !report)) return;
  if (!notThisRuns && !askBeforeReplacing(writtenAgain)) {
    // Kept as the user chose: not asked about again until a run writes the report again.
    shown_.earlier = report;
    shown_.digest = reportDigest(shown_.path);
    UpdateCaption();
    return;
  }
  reportPath = requested;
  if (choice.picked) {
    Command1.setVisible(choice.showDrawings);
    Command2.setVisible(choice.showDrawings);
  }
  colorizingTimer.setEnabled(false);
  if (!openReport() && showsReport()) {
    // The report as read before stays on show, told for what it is; the file that could not take
    // its place is told of once, not again at each return to the window (an Output asks again).
    shown_.earlier = true;
    shown_.digest = reportDigest(shown_.path);
    UpdateCaption();
  }
}

bool frmMain::askBeforeReplacing(bool writtenAgain) {
  if (!rtbMain.getModify()) return true;
  // Saving the changed text over its file would put an earlier report over the new run's.
  if (!writtenAgain) return askToSave();
  const int answer = ui::MsgBox(
      "The text shown was changed, and " + shown_.path +
          " has been written again since it was shown: it holds a later run's report.\r\n\r\n"
          "Yes: save the changed text under another name, then show the later report.\r\n"
          "No: show the later report without the changes.\r\n"
          "Cancel: keep the changed text, an earlier report, on show.",
      ui::vbYesNoCancel | ui::vbExclamation | ui::vbDefaultButton3,
      ui::app().info().productName);
  if (answer == ui::vbCancel) return false;
  if (answer == ui::vbYes) {
    try {
      return SaveAs();
    } catch (const runtime::Error&) {
      return false;
    }
  }
  return true;
}

void frmMain::applyCommandLine() {
  ViewerCommand cmd = parseViewerCommand(ui::app().info().command, ui::app().info().path);
  if (cmd.readOnly) {
    rtbMain.setReadOnlyState(true);
    mnuFile_New.setVisible(false);
    mnuFile_Save.setVisible(false);
    mnuFile_SaveAs.setVisible(false);
    mnuColorize.setEnabled(false);
    tblFile.setVisible(false);
    layout();
  }
  if (cmd.fileName.empty()) {
    rtbMain.FileNew();
    return;
  }
  // A viewer that is already running shows the file instead of a second window.
  if (!viewerInstance().listening() && ViewerInstance::handOver(cmd.fileName)) {
    existingWindow = true;
    Unload();
    return;
  }
  setWindowState(ui::WindowState::Normal);
  if (!rtbMain.FileOpen(cmd.fileName)) {
    rtbMain.FileNew();
    return;
  }
  mru().AddEntry(cmd.fileName);
}

void frmMain::openHandedFile(const std::string& path) {
  setWindowState(ui::WindowState::Normal);
  Show();
  ZOrder(0);
  if (!askToSave()) return;
  colorizingTimer.setEnabled(false);
  openFile(path);
}

void frmMain::instanceTimer_Timer() {
  while (auto path = viewerInstance().takeHandedFile()) openHandedFile(*path);
}

// ---- window procedures ------------------------------------------------------------------------

void frmMain::UpdateCaption() {
  std::string caption = rtbMain.getModify() ? std::string("* ") + kTitle : std::string(kTitle);
  // A later run's report could not take the place of the one shown: the window says so.
  if (shown_.earlier && showsReport())
    caption += " - an earlier " + rtbMain.FileName + ", not the last run's report";
  setCaption(caption);
}

void frmMain::UpdateEditCommands() {
  const bool cut = rtbMain.canCut(), copy = rtbMain.canCopy(), paste = rtbMain.canPaste(),
             undo = rtbMain.canUndo(), redo = rtbMain.canRedo();
  mnuEdit_Cut.setEnabled(cut);
  mnuEdit_Copy.setEnabled(copy);
  mnuEdit_Paste.setEnabled(paste);
  mnuEdit_Undo.setEnabled(undo);
  mnuEdit_Redo.setEnabled(redo);
  tblFile.setButtonEnabled("edit_cut", cut);
  tblFile.setButtonEnabled("edit_copy", copy);
  tblFile.setButtonEnabled("edit_paste", paste);
  tblFile.setButtonEnabled("edit_undo", undo);
  tblFile.setButtonEnabled("edit_redo", redo);
  tblFile.setButtonValue("edit_colorize", rtbMain.isColorizingEnabled());
}

void frmMain::UpdateStatusBar() {
  auto& panels = StatusBar1.panels();
  panels[1].text = "Line: " + std::to_string(rtbMain.getCurrentLineNumber()) + "/" +
                   std::to_string(rtbMain.getLineCount());
  long column = rtbMain.getCurrentColumnNumber();
  panels[2].text = "Col: " + std::to_string(column < 1 ? 1 : column);
  panels[3].text.clear();
  StatusBar1.notify(ui::Prop::Items);
}

void frmMain::layout() {
  if (windowState() == ui::WindowState::Minimized) return;
  const double top = tblFile.visible() ? kToolbarHeight : 0;
  const double height =
      ClampToPositive(static_cast<Long>(std::lround(clientHeight() - top - StatusBar1.height())));
  rtbMain.move({0, top, clientWidth(), height});
  UpdateStatusBar();
}

void frmMain::Form_Resize() {
  layout();
}

void frmMain::EditorWindowProc(int msg) {
  rtbMain.MessageHandle(msg);
}

// ---- files ----------------------------------------------------------------------------------

bool frmMain::askToSave() {
  if (!rtbMain.getModify()) return true;
  std::string file = rtbMain.FilePath + (rtbMain.FilePath.empty() ? "" : "\\") + rtbMain.FileName;
  int answer = ui::MsgBox("The text in the " + file + " file has changed\r\n\r\n" +
                              "Do you want to save the changes?",
                          ui::vbYesNoCancel | ui::vbExclamation | ui::vbDefaultButton3,
                          ui::app().info().productName);
  if (answer == ui::vbCancel) return false;
  if (answer == ui::vbYes) {
    // Going on without the save having happened would lose the changes.
    bool saved = false;
    try {
      saved = Save();
    } catch (const runtime::Error&) {
      saved = false;
    }
    return saved;
  }
  return true;
}

void frmMain::openFile(const std::string& path) {
  // A name that names no file (typed in the dialog, or a recent file since removed) opens
  // nothing: the text shown stays.
  if (toldNotThere(path, "The text shown was kept as it was.")) return;
  if (!rtbMain.FileOpen(path)) return;
  mru().AddEntry(path);
  UpdateCaption();
  UpdateEditCommands();
  UpdateStatusBar();
}

void frmMain::mnuFile_New_Click() {
  colorizingTimer.setEnabled(false);
  if (!askToSave()) return;
  rtbMain.FileNew();
  UpdateCaption();
  UpdateEditCommands();
  UpdateStatusBar();
}

void frmMain::mnuFile_Open_Click() {
  colorizingTimer.setEnabled(false);
  if (!askToSave()) return;
  lastOpenDialogPath_ = ShowFileOpenDialog(this, "Open", "", "*.*", kAllFiles);
  if (lastOpenDialogPath_.empty()) return;
  openFile(lastOpenDialogPath_);
}

void frmMain::mnuMRU_Click(int index) {
  if (!askToSave()) return;
  openFile(mnuMRU[index].tag());
}

// FileSave's answers: written, cancelled, or read-only with the user asking for another name.
constexpr long kSaved = 1, kReadOnlyTryAgain = 4;

bool frmMain::Save() {
  long result = rtbMain.FileName == "Untitled" ? kReadOnlyTryAgain : rtbMain.FileSave();
  if (result == kReadOnlyTryAgain) return SaveAs();
  return saved(result);
}

bool frmMain::SaveAs() {
  long result = kReadOnlyTryAgain;
  while (result == kReadOnlyTryAgain) {
    std::string target =
        ShowFileSaveAsDialog(this, "Save As ... Give The Extension Of File .DOC", rtbMain.FileName,
                             rtbMain.FilePath, "*.*", kAllFiles);
    if (target.empty()) return false;
    result = rtbMain.FileSave(target);
  }
  return saved(result);
}

bool frmMain::saved(long result) {
  if (result != kSaved) return false;
  noteReportSaved(rtbMain.FilePath + "\\" + rtbMain.FileName);
  // What the report's file holds is the text shown now, as the user saved it.
  if (showsReport()) {
    shown_.digest = reportDigest(shown_.path);
    shown_.earlier = false;
  }
  UpdateCaption();
  showMessage("File saved.");
  return true;
}

void frmMain::mnuFile_NewInstance_Click() {
  if (IsRunningInIde()) return;
  std::string exe = ui::app().info().path + "\\" + ui::app().info().exeName;
  ui::app().note("start " + exe);
  // The new instance works on the same drive C: as this one, however this one was given it.
  ::setenv("KVT_DRIVE_C", host::Drive::root().c_str(), 1);
  host::startProgram(exe, ui::app().info().path);
}

void frmMain::mnuFile_Print_Click() {
  CPrintDialog dialog;
  dialog.flags = PD_DISABLEPRINTTOFILE;
  ui::Printer* printer = dialog.ShowPrinter();
  if (!printer) return;
  printText(*printer, rtbMain.Text());
}

// ---- editing --------------------------------------------------------------------------------

void frmMain::insertDateTime(bool longFormat, bool timeFirst) {
  const char* datePattern = longFormat ? "Long Date" : "Short Date";
  const char* timePattern = longFormat ? "Long Time" : "Short Time";
  std::string first = runtime::Format(runtime::Now(), timeFirst ? timePattern : datePattern);
  std::string second = runtime::Format(runtime::Now(), timeFirst ? datePattern : timePattern);
  rtbMain.setSelText(first + " " + second);
}

void frmMain::mnuEdit_SelectCurrentWord_Click() {
  CurrentWord word = rtbMain.getCurrentWord();
  long start = word.SelStart();  // an empty collection raises here: the selection stays
  rtbMain.setSelStart(start);
  rtbMain.setSelLength(static_cast<long>(word.Text().size()));
}

void frmMain::mnuEdit_GoToLine_Click() {
  auto& dialog = ui::forms().get<frmGoToLine>();
  dialog.Load();
  dialog.ShowModal(this);
  if (dialog.Button == 2)
    rtbMain.GoToLine(static_cast<long>(runtime::CLng(runtime::Val(dialog.txtLine.text()))));
  dialog.Unload();
}

void frmMain::showFind(bool focusSearch) {
  auto& find = ui::forms().get<frmFind>();
  find.Show(this);
  if (focusSearch) find.comboSearchString.setFocus();
}

void frmMain::showMessage(const std::string& text) {
  StatusBar1.panels()[3].text = text;
  StatusBar1.notify(ui::Prop::Items);
}

void frmMain::mnuOptions_Colorizing_Click() {
  bool on = !mnuOptions_Colorizing.checked();
  mnuOptions_Colorizing.setChecked(on);
  rtbMain.setIsColorizingEnabled(on);
  tblFile.setButtonValue("edit_colorize", rtbMain.isColorizingEnabled());
}

void frmMain::mnuOptions_WordWrap_Click() {
  bool on = !mnuOptions_WordWrap.checked();
  mnuOptions_WordWrap.setChecked(on);
  rtbMain.setIsWordWrapEnabled(on);
}

void frmMain::mnuHelp_PHPFunctionReference_Click() {
  CurrentWord word = rtbMain.getCurrentWord();
  const std::string& text = word.Text();
  ShellOpen(text.empty() ? std::string(kReferenceHome) : kReferenceLookup + text);
}

void frmMain::tblFile_ButtonClick(const std::string& key) {
  if (key == "file_new") mnuFile_New_Click();
  else if (key == "file_open") mnuFile_Open_Click();
  else if (key == "file_save") Save();
  else if (key == "file_print") mnuFile_Print_Click();
  else if (key == "edit_cut") rtbMain.Cut();
  else if (key == "edit_copy") rtbMain.Copy();
  else if (key == "edit_paste") rtbMain.Paste();
  else if (key == "edit_undo") rtbMain.Undo();
  else if (key == "edit_redo") rtbMain.Redo();
  else if (key == "edit_colorize") {
    rtbMain.setIsColorizingEnabled(tblFile.button(key)->value);
    mnuOptions_Colorizing.setChecked(rtbMain.isColorizingEnabled());
  }
}

// ---- the editor's events ---------------------------------------------------------------------

void frmMain::rtbMain_Change() {
  if (!rtbMain.isColorizingEnabled()) return;
  // Colour after a pause in typing: a tenth of a millisecond per character.
  colorizingTimer.setInterval(runtime::CLng(static_cast<double>(rtbMain.Text().size()) / 10.0));
  colorizingTimer.setEnabled(false);
  colorizingTimer.setEnabled(true);
}

void frmMain::rtbMain_SelChange() {
  if (caption().rfind("*", 0) != 0 && rtbMain.getModify()) UpdateCaption();
  UpdateStatusBar();
  UpdateEditCommands();
  // While the user drags a selection the window follows at once, not when the drag ends.
  if (ui::app().mouseButtons() & ui::vbLeftButton) Refresh();
}

void frmMain::rtbMain_KeyPress(int& keyAscii) {
  if (keyAscii == ui::vbKeyEscape && rtbMain.getReadOnlyState()) Unload();
}

void frmMain::colorizingTimer_Timer() {
  colorizingTimer.setEnabled(false);
  rtbMain.Colorize();
}

// ---- closing --------------------------------------------------------------------------------

void frmMain::Form_QueryUnload(int& cancel, int) {
  if (!existingWindow && !askToSave()) {
    cancel = 1;
    return;
  }
  if (auto* find = dynamic_cast<frmFind*>(ui::forms().loadedForm("frmFind")))
    find->AppIsClosing = true;
}

void frmMain::Form_Unload(int&) {
  if (existingWindow) return;
  if (hooked_) {
    rtbMain.hwnd().MessageHook = nullptr;
    hooked_ = false;
  }
  clsIniFile ini;
  ini.WriteTo("Misc", "isColorizingEnabled", tblFile.button("edit_colorize")->value ? "1" : "0");
  ini.WriteTo("Misc", "isWordWrapEnabled", rtbMain.isWordWrapEnabled() ? "1" : "0");
  ui::forms().unload("frmFind");
  ui::forms().unload("frmAbout");
  ui::forms().unload("frmGoToLine");
  mru().removeEntry(lastOpenDialogPath_);
  viewerInstance().close();
}

}  // namespace kvt
