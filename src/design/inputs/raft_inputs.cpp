#include "design/inputs/raft_inputs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/file_function.h"
#include "app/save_failure.h"
#include "app/mod_file_functions.h"
#include "design/core/foundations/raft.h"
#include "design/core/ranges.h"
#include "design/inputs/palette.h"
#include "host/fileops.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::inputs {

using namespace palette;

namespace {

constexpr ui::Color kOutline = ui::RGB(0, 0, 255);
constexpr ui::Color kColumn = ui::RGB(255, 0, 0);
const char* const kUserFolder = "C:\\KVT\\QUBREN\\";

void setUpDialog(ui::CommonDialog& d, const char* extension, const char* title) {
  d.InitDir = kUserFolder;
  d.FileName = std::string("*") + extension;
  d.Filter = std::string("*") + extension;
  d.DefaultExt = extension;
  d.DialogTitle = title;
  d.CancelError = true;
}

// Shows the dialog; false when the user cancelled it.
bool chosen(ui::CommonDialog& d, bool save) {
  try {
    save ? d.ShowSave() : d.ShowOpen();
    return true;
  } catch (const runtime::Error& e) {
    if (e.number() == runtime::errCancel) return false;
    throw;
  }
}

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  runtime::ScopedFile in(path, runtime::OpenMode::Input);
  while (!runtime::Eof(in)) lines.push_back(runtime::LineInput(in));
  return lines;
}

// A value read back as a box shows it.
std::string shown(double v) {
  return numberText(v);
}

// A count read from a file: a whole number within 0 to `most`.
bool wholeCount(double v, int most) {
  return v >= 0 && v <= most && v == std::floor(v);
}

// The number a box's text is (strictly), 0 when it is none or beyond what a double holds.
double strictValue(const std::string& text) {
  const std::optional<double> v = ui::boxNumber(text);
  return v && std::isfinite(*v) ? *v : 0;
}

}  // namespace

// ---- the column table and plan ---------------------------------------------------------------

raftfrm::raftfrm()
    : EngineInputForm("raftfrm", "Input Data Table for Raft Footing ( Rectanguler / Square )",
                      15000, 9600),
      picture_(std::make_unique<ui::PictureBox>(*this, "Picture1",
                                                ui::Place{8760, 3960, 5295, 5295})),
      table_(std::make_unique<ui::RichTextBox>(*this, "RichTextBox1",
                                               ui::Place{240, 0, 5520, 1800})),
      Picture1(*picture_),
      RichTextBox1(*table_),
      CommonDialog1(*this, "CommonDialog1"),
      CommonDialog2(*this, "CommonDialog2") {
  rows_.assign(kLastRow + 1, {Value(), Value(), Value(), 0.0});
  Picture1.setAutoRedraw(true);  // the plan stays when the window is covered
  double y = labelledBox("length", "Length of Raft in M.", 240, 240, 2880);
  y = labelledBox("widthtxt", "Width of Raft in M.", 240, y, 2880);
  y = labelledBox("sbc", "SBC in KN / M2", 240, y, 2880);
  y = labelledBox("Text1", "Number of Column on Raft", 240, y, 2880) + 120;
  const char* heads[] = {"Column number", "Horizontal Distance from Left Corner",
                         "Vertical  Distance from Top Corner", "Load in KN"};
  double headHeight = 0;
  for (int k = 1; k <= 4; ++k)
    headHeight = std::max(
        headHeight, makeLabel(k, {240 + 1860.0 * (k - 1), y, 1740, 0}, heads[k - 1]).height());
  y += headHeight + 60;
  for (int k = 1; k <= 4; ++k)
    makeBox("r1c" + std::to_string(k), {240 + 1860.0 * (k - 1), y, 1740, 285});
  y += 405;
  y += text(240, y, 5520, "Data Table (use button 'Edit data' for editing)", kLabel, true).height() +
       60;
  RichTextBox1.setTop(y);
  RichTextBox1.setLocked(true);
  RichTextBox1.setScrollBars(2);
  text(5880, y, 1800, "Always use Enter Key to store input data", kHint, true);
  makeCommand(1, {5880, y + 840, 1695, 375}, "Edit Data Table");
  y += 1920;
  // The column-type grid and the load factor.
  const char* gridHeads[] = {"Max. Load in KN", "Width in M.", "Depth in M.", "Dia In M."};
  for (int c = 0; c < 4; ++c) text(2760 + 1200.0 * c, y, 1140, gridHeads[c], kLabel, true);
  y += 420;
  const char* types[] = {"For Corner Columns",
                         "For Exterior Column       ( Exclu. Corner Column)",
                         "For Interior Columns"};
  for (int t = 0; t < 3; ++t) {
    const double h = std::max(text(240, y + 30, 2400, types[t], kLabel).height() + 30, 285.0);
    // A box of the grid is named by its column type and its heading.
    for (int c = 0; c < 4; ++c)
      nameBox(makeText(2 + 4 * t + c, {2760 + 1200.0 * c, y, 1095, 285}),
              runtime::Trim(types[t]) + ", " + gridHeads[c]);
    y += h + 75;
  }
  y = labelledBox(14,
                  "Write the Applied Design load factor to the above input load on the raft "
                  "footing",
                  240, y + 60, 5520);
  makeButton("Command2", {3600, y + 120, 1215, 375}, "Delet file");
  makeButton("okbtn", {4920, y + 120, 1215, 375}, "Finish");
  makeButton("command20", {6240, y + 120, 1815, 375}, "Open existing file");

  // The sketch: a raft on a 4 x 3 grid of columns with its corner, sides and bays named.
  const double sx = 9360, sy = 480, bw = 3600, bh = 2160;
  rect(sx, sy, bw, bh, kFigure);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) {
      const double cx = sx + 360 + 960 * i, cy = sy + 360 + 720 * j;
      rect(cx - 60, cy - 60, 120, 120, kHint, 3);
      if (i < 3 && j == 2) dotted(cx, cy, cx + 960, cy, kBlue);
      if (j < 2 && i == 3) dotted(cx, cy, cx, cy + 720, kBlue);
    }
  word(sx - 240, sy - 300, "Top/Left corner", kNote);
  word(sx + 1320, sy - 300, "Length", kLabel, true);
  word(sx - 840, sy + 960, "Width", kLabel, true);
  word(sx + 600, sy + bh + 60, "Bay length along  length", kBlue);
  text(sx + bw + 60, sy + 360, 1260, "Bay length along width", kBlue);
  text(sx + bw + 60, sy + 1320, 1260, "cantilever @ right", kNote);
  word(sx + 2400, sy + bh + 300, "cantilever @ bottom", kNote);
  arrow(sx - 480, sy + 120, sx + 300, sy + 300, kNote);
  word(sx - 1080, sy + 60, "corner column", kNote);
  arrow(sx + 1800, sy + bh + 600, sx + 1320, sy + 1140, kNote);
  word(sx + 1680, sy + bh + 540, "Interior column", kNote);
  arrow(sx + bw + 480, sy + bh + 480, sx + bw - 240, sy + bh - 360, kNote);
  word(sx + bw - 360, sy + bh + 540, "Exterior column", kNote);
  word(8760, 3600, "Mouse shows column : ", kLabel, true);
  makeBox("Text36", {10800, 3540, 855, 285}).setToolTipText(
      "click the selected column to edit data");
  readOut(Box("Text36"));
  // The column row's place boxes are checked where they are typed (placeServes).
  for (const char* name : {"r1c1", "r1c2", "r1c3"}) entryRow(Box(name));

  // Enter chains.
  const char* raft[] = {"length", "widthtxt", "sbc", "Text1"};
  for (int i = 0; i < 3; ++i)
    onEnter(Box(raft[i]), [this, i, raft] {
      if (!filledOrAsk(Box(raft[i]))) return;
      if (i == 0) Button("command20").setEnabled(false);
      Box(raft[i + 1]).setFocus();
    });
  // What the raft engine takes from each box.
  check(Box("length"), inRange(design::Range::PlanSize));
  check(Box("widthtxt"), inRange(design::Range::PlanSize));
  check(Box("sbc"), inRange(design::Range::BearingCapacity));
  check(Text(1), whole(1, kLastRow));
  check(Box("r1c4"), inRange(design::Range::PointLoad), false);
  for (int t = 0; t < 3; ++t) {
    check(2 + 4 * t, inRange(design::Range::PointLoad));
    for (int c = 1; c <= 3; ++c) check(2 + 4 * t + c, inRange(design::Range::MemberWidthM, true));
  }
  check(14, between(1, 3));
  onEnter(Text(1), [this] { countEntered(); });
  for (int k = 2; k <= 4; ++k) onEnter(Box("r1c" + std::to_string(k)), [this, k] { rowEnter(k); });
  for (int n = 2; n <= 14; ++n) onEnter(n, [this, n] { gridEnter(n); });
  Picture1.MouseMove = [this](int, int, float x, float y) { hover(x, y); };
  Picture1.Click = [this] {
    // Before the pointer has found a column there is nothing to open.
    if (hoverColumn >= 1) chooseForEdit(runtime::CInt(hoverColumn));
  };
  Command(1).Click = [this] { editDataTable(); };
  Button("okbtn").Click = [this] { finishClicked(); };
  Button("command20").Click = [this] { openExisting(); };
  Button("Command2").Click = [this] { deleteFile(); };
  fitClientArea();
}

void raftfrm::onLoad() {
  nextRow = 1;
  editMode = 0;
  updateInteriorCheck();
  for (int k = 1; k <= 4; ++k) {
    Label(k).setVisible(false);
    Box("r1c" + std::to_string(k)).setVisible(false);
  }
  Button("Command2").setEnabled(false);
  Picture1.setVisible(false);
  Command(1).setVisible(false);
  Command(1).setEnabled(false);
  Button("okbtn").setEnabled(true);
  Button("command20").setEnabled(true);
}

std::vector<double> raftfrm::typedState() const {
  return {static_cast<double>(nextRow), static_cast<double>(columnCounter)};
}

std::vector<double> raftfrm::keptState() const {
  std::vector<double> kept = typedState();
  for (double v : rowsKept(rows_)) kept.push_back(v);
  return kept;
}

void raftfrm::restoreTypedState(const std::vector<double>& state) {
  if (state.size() < 2) return;
  // The column table stays in the form; it is listed, drawn and editable as after a Finish
  // answered No.
  nextRow = static_cast<runtime::Integer>(state[0]);
  columnCounter = static_cast<runtime::Integer>(state[1]);
  updateInteriorCheck();
  for (int k = 1; k <= 4; ++k) {
    Label(k).setVisible(true);
    Box("r1c" + std::to_string(k)).setVisible(true);
  }
  relist();
  Picture1.setVisible(true);
  Picture1.Cls();
  if (runtime::IsNumeric(Box("length").text()) && runtime::IsNumeric(Box("widthtxt").text()) &&
      checkProblem(Box("length")).empty() && checkProblem(Box("widthtxt")).empty()) {
    chooseScale();
    redrawPlan();
  }
  Command(1).setVisible(true);
  Command(1).setEnabled(true);
}

void raftfrm::countEntered() {
  if (Text(1).text().empty()) {
    ui::MsgBox("Please Enter value", ui::vbOKOnly);
    Text(1).setFocus();
    return;
  }
  for (int k = 1; k <= 4; ++k) {
    Label(k).setVisible(true);
    Box("r1c" + std::to_string(k)).setVisible(true);
  }
  columnCounter = 1;
  Box("r1c1").setText("1");
  // Once every column is given the row boxes are closed: the focus stays where it is.
  if (Box("r1c2").enabled()) Box("r1c2").setFocus();
  Picture1.setVisible(true);
  if (!raftSizesAreNumbers()) return;
  chooseScale();
  drawOutline();
}

bool raftfrm::raftSizesAreNumbers() {
  for (const char* name : {"length", "widthtxt"}) {
    // A number beyond what the plan can be drawn at is named by its box.
    if (runtime::IsNumeric(Box(name).text())) {
      if (!readable(Box(name))) return false;
      continue;
    }
    // The rows can still be typed; the plan waits for the sizes.
    ui::MsgBox("The plan cannot be drawn: please write the raft's length and width as numbers.",
               ui::vbOKOnly);
    return false;
  }
  return true;
}

bool raftfrm::placeServes(int k) {
  ui::TextBox& box = Box("r1c" + std::to_string(k));
  const std::string& text = box.text();
  // ".", "-", a word or "6o" would place the column at its leading digits (0, 6) and the
  // table's count go wrong.
  if (!ui::boxNumber(text)) {
    ui::MsgBox(ui::numberProblem(text, captionOf(box), ui::Need::AnySign, ui::Blank::Refused,
                                 "the column's distance in m"),
               ui::vbOKOnly);
    ui::focusIfAble(box);
    return false;
  }
  if (!readable(box)) return false;
  // The raft's side bounds the place; a side that is itself no size is refused in its own box.
  double most = HUGE_VAL;
  if (checkProblem(Box(k == 2 ? "length" : "widthtxt")).empty())
    most = value(Box(k == 2 ? "length" : "widthtxt"));
  const std::string named = "\"" + captionOf(box) + "\"";
  std::string problem;
  if (const double v = value(box); !(v >= 0 && v <= most)) {
    problem = named + " " + runtime::CStr(v) + " m is outside the raft: please write a distance " +
              (most == HUGE_VAL ? std::string("of 0 m or more")
                                : "from 0 to " + runtime::CStr(most) + " m (the " +
                                      (k == 2 ? "length" : "width") + " of the raft)") +
              ".";
  }
  if (problem.empty()) return true;
  ui::MsgBox(problem, ui::vbOKOnly);
  if (box.effectivelyVisible() && box.effectivelyEnabled()) box.setFocus();
  return false;
}

bool raftfrm::columnServes() {
  return placeServes(2) && placeServes(3) && allServe({&Box("r1c4")});
}

void raftfrm::rowEnter(int k) {
  ui::TextBox& box = Box("r1c" + std::to_string(k));
  if (editMode != 0) {
    if (k < 4 && !placeServes(k)) return;
    if (k == 4 && !columnServes()) return;
    if (k < 4) {
      Box("r1c" + std::to_string(k + 1)).setFocus();
      return;
    }
    std::vector<Value>& slot = rows_[static_cast<std::size_t>(editRow)];
    for (int c = 1; c <= 4; ++c) slot[c - 1] = value(Box("r1c" + std::to_string(c)));
    updateInteriorCheck();
    redrawPlan();
    relist();
    return;
  }
  if (k == 2 && LeadingNumber(Text(1).text()) < columnCounter) {
    for (int c = 1; c <= 4; ++c) Box("r1c" + std::to_string(c)).setEnabled(false);
    Text(2).setFocus();
    return;
  }
  if (!filledOrAsk(box)) return;
  if (k < 4) {
    if (!placeServes(k)) return;
    Box("r1c" + std::to_string(k + 1)).setFocus();
    return;
  }
  // Nothing is stored until the whole row serves: a refused row is neither listed nor counted.
  if (!columnServes()) return;
  if (nextRow > kLastRow) {
    ui::MsgBox("The table holds " + std::to_string(kLastRow) +
                   " columns, so no further column can be stored.",
               ui::vbOKOnly);
    return;
  }
  std::vector<Value>& slot = rows_[static_cast<std::size_t>(nextRow)];
  for (int c = 1; c <= 4; ++c) slot[c - 1] = value(Box("r1c" + std::to_string(c)));
  ++nextRow;
  updateInteriorCheck();
  RichTextBox1.setText(RichTextBox1.text() + Box("r1c1").text() + "," + Box("r1c2").text() + "," +
                       Box("r1c3").text() + "," + Box("r1c4").text() + "\r\n");
  drawColumn(value(Box("r1c2")), value(Box("r1c3")));
  for (int c = 1; c <= 4; ++c) Box("r1c" + std::to_string(c)).setText("");
  ++columnCounter;
  Box("r1c1").setText(std::to_string(columnCounter));
  if (LeadingNumber(Text(1).text()) >= columnCounter) {
    Box("r1c2").setFocus();
  } else {
    // The table is complete: the counter stays in view, the row boxes are closed.
    for (int c = 1; c <= 4; ++c) Box("r1c" + std::to_string(c)).setEnabled(false);
    Text(2).setFocus();
  }
}

bool raftfrm::hasInteriorColumn() const {
  std::vector<std::pair<double, double>> places;
  for (int r = 1; r < nextRow; ++r)
    places.push_back({row(r)[1].value_or(0), row(r)[2].value_or(0)});
  return design::hasInteriorColumn(places);
}

void raftfrm::updateInteriorCheck() {
  // Where the raft has no interior column its row is not asked for: 0 or nothing is taken, and
  // the design says there is none rather than checking a column the user had to invent.
  check(10, inRange(design::Range::PointLoad, !hasInteriorColumn()));
}

void raftfrm::gridEnter(int n) {
  updateInteriorCheck();
  if (Text(n).text().empty()) Text(n).setText(n == 14 ? "1" : "0");
  if (n < 14)
    Text(n + 1).setFocus();
  else
    Button("okbtn").setFocus();
}

void raftfrm::chooseForEdit(int r) {
  editRow = r;
  const std::vector<Value>& slot = row(r);
  for (int c = 1; c <= 4; ++c) {
    ui::TextBox& box = Box("r1c" + std::to_string(c));
    box.setText(numberText(slot[c - 1]));
    box.setEnabled(true);
  }
  editMode = -1;
  Box("r1c2").setFocus();
}

void raftfrm::editDataTable() {
  // "1,2" or "2O" is refused, quoting it, and asked again, never taken as row 12 or 2.
  const std::optional<double> answer =
      ui::InputWhole("Enter column No.", "Column number", std::string("column pos"));
  if (!answer) return;
  const double r = *answer;
  if (r < 1 || r > nextRow - 1) {
    // A row outside the table is neither listed, drawn nor written: a change there is lost.
    ui::MsgBox(nextRow <= 1 ? std::string("The table has no columns yet.")
                            : "There is no column row " + runtime::CStr(r) +
                                  " in the table: give a number from 1 to " +
                                  std::to_string(nextRow - 1) + ".",
               ui::vbOKOnly);
    return;
  }
  chooseForEdit(static_cast<int>(r));
}

void raftfrm::chooseScale() {
  const double d =
      std::max(runtime::CDbl(Box("length").text()), runtime::CDbl(Box("widthtxt").text()));
  for (double f : {4.0, 3.0, 2.0, 1.75, 1.5, 1.25, 1.0, 0.75, 0.5, 0.25})
    if (d * 120 * f < 5000) {
      planScale = f;
      return;
    }
}

void raftfrm::drawOutline() {
  const double s = 120 * planScale;
  const double l = runtime::CDbl(Box("length").text()) * s;
  const double b = runtime::CDbl(Box("widthtxt").text()) * s;
  Picture1.Line(0, 0, l, 0, kOutline);
  Picture1.Line(0, 0, 0, b, kOutline);
  Picture1.Line(0, b, l, b, kOutline);
  Picture1.Line(l, 0, l, b, kOutline);
}

void raftfrm::drawColumn(double x, double y) {
  const double s = 120 * planScale;
  Picture1.Circle(x * s, y * s, 30 * std::sqrt(2.0), kColumn);
}

void raftfrm::redrawPlan() {
  Picture1.Cls();
  drawOutline();
  for (int r = 1; r < nextRow; ++r)
    drawColumn(LeadingNumber(numberText(row(r)[1])), LeadingNumber(numberText(row(r)[2])));
}

void raftfrm::relist() {
  std::string all;
  for (int r = 1; r < nextRow; ++r) {
    const std::vector<Value>& slot = row(r);
    all += numberText(slot[0]) + "," + numberText(slot[1]) + "," + numberText(slot[2]) + "," +
           numberText(slot[3]) + "\r\n";
  }
  RichTextBox1.setText(all);
}

void raftfrm::hover(double x, double y) {
  const double s = 120 * planScale;
  for (int r = 1; r < nextRow; ++r) {
    const double cx = row(r)[1].value_or(0) * s, cy = row(r)[2].value_or(0) * s;
    if (x > cx - 50 && x < cx + 50 && y > cy - 50 && y < cy + 50) {
      Box("Text36").setText("C" + std::to_string(r));
      hoverColumn = r;
    }
  }
}

std::vector<ParameterFile> raftfrm::parameterFiles() {
  ParameterFile tfl("C:\\KVT\\tfl.cvl");
  tfl.record({value(14)});
  ParameterFile raft("C:\\KVT\\raft.cvl");
  raft.record({value(Box("length")), value(Box("widthtxt")), value(Box("sbc")), value(1)});
  ParameterFile ra("C:\\KVT\\ra.cvl");
  for (int r = 1; r < nextRow; ++r) ra.record(row(r));
  ParameterFile raf("C:\\KVT\\raf.cvl");
  for (int t = 0; t < 3; ++t)
    raf.record({value(2 + 4 * t), value(3 + 4 * t), value(4 + 4 * t), value(5 + 4 * t)});
  return {tfl, raft, ra, raf};
}

std::string raftfrm::savedSummary() {
  const auto raft = savedRecords("C:\\KVT\\raft.cvl");
  if (raft.empty() || raft[0].size() < 4) return EngineInputForm::savedSummary();
  const std::vector<double>& r = raft[0];
  return "a raft of " + numberText(r[0]) + " x " + numberText(r[1]) + " m on " +
         numberText(r[3]) + " columns, SBC " + numberText(r[2]) + " kN/m2";
}

void raftfrm::finishClicked() {
  if (ui::MsgBox("Are you sure no editing is to be done?", ui::vbYesNo, "KVT") == ui::vbNo) {
    Command(1).setVisible(true);
    Command(1).setEnabled(true);
    return;
  }
  beginFinish();
  updateInteriorCheck();
  if (!allReadable()) return;
  // The engine reads as many column rows as the count says: a table of another size would be
  // misread, and the user file could not be opened again.
  if (LeadingNumber(Text(1).text()) != nextRow - 1) {
    ui::MsgBox("The number of columns on the raft is " + numberText(LeadingNumber(Text(1).text())) +
                   " but the data table holds " + std::to_string(nextRow - 1) +
                   " columns: please make them agree before Finish.",
               ui::vbOKOnly);
    return;
  }
  setUpDialog(CommonDialog1, ".CCR", "GIVE THE DATA FILE NAME");
  if (!chosen(CommonDialog1, true)) return;
  const std::string base = FrameBaseName(CommonDialog1.FileName);
  if (!confirmReplacingFile(base + ".CCR", dataFileBase.empty() ? "" : dataFileBase + ".CCR",
                            "A raft", "this raft"))
    return;
  std::vector<ParameterFile> files = parameterFiles();
  ParameterFile user(base + ".CCR");
  for (const ParameterFile& f : files) {
    for (const std::string& line : fileLines(f.bytes())) {
      std::vector<Value> values;
      for (double v : recordFields(line)) values.push_back(v);
      user.record(values);
    }
  }
  files.push_back(user);
  if (!saveFinished(files)) return;
  ui::forms().show("RAFTFOOTINGFRM", ui::vbModal, this);
  Unload();
}

void raftfrm::openExisting() {
  // Values typed here are replaced only as the user says, as the close asks about them.
  if (!typedMayGo("Opening a file replaces them", "open a file all the same")) return;
  for (int k = 1; k <= 4; ++k) Box("r1c" + std::to_string(k)).setVisible(true);
  setUpDialog(CommonDialog2, ".CCR", "GIVE THE DATA FILE NAME");
  if (!chosen(CommonDialog2, false)) return;
  const std::string base = FrameBaseName(CommonDialog2.FileName);
  dataFileBase = base;
  const std::string path = base + ".CCR";
  if (FileExists(path)) {
    const std::vector<std::string> lines = readLines(path);
    const std::vector<double> head = lines.size() >= 2 ? recordFields(lines[1])
                                                       : std::vector<double>{};
    const double n = head.size() >= 4 ? head[3] : -1;
    // Check the whole file before the form takes anything from it.
    if (!wholeCount(n, kLastRow) || lines.size() != std::size_t(n) + 5) {
      ui::MsgBox(path + " is not a complete raft data file: its number of columns does not agree "
                        "with its rows. Nothing was read.",
                 ui::vbOKOnly + ui::vbExclamation);
      return;
    }
    const int count = int(n);
    const std::vector<double> raft = recordFields(lines[1]);
    Text(14).setText(shown(recordFields(lines[0]).empty() ? 0 : recordFields(lines[0])[0]));
    Box("length").setText(shown(raft[0]));
    Box("widthtxt").setText(shown(raft[1]));
    Box("sbc").setText(shown(raft[2]));
    Text(1).setText(shown(raft[3]));
    for (auto& slot : rows_) slot = {Value(), Value(), Value(), 0.0};
    for (int r = 1; r <= count; ++r) {
      std::vector<double> f = recordFields(lines[std::size_t(r) + 1]);
      f.resize(4, 0.0);
      rows_[std::size_t(r)] = {f[0], f[1], f[2], f[3]};
    }
    nextRow = count + 1;
    relist();
    for (int t = 0; t < 3; ++t) {
      std::vector<double> f = recordFields(lines[std::size_t(count) + 2 + t]);
      f.resize(4, 0.0);
      for (int c = 0; c < 4; ++c) Text(2 + 4 * t + c).setText(shown(f[c]));
    }
  }
  Picture1.setVisible(true);
  Picture1.Cls();
  chooseScale();
  redrawPlan();
  ui::MsgBox("Please click :FINISH: Command to proceed", ui::vbOKOnly);
  Button("command20").setEnabled(false);
  Button("Command2").setEnabled(true);
  opened_ = shownValues();
}

void raftfrm::deleteFile() {
  if (!confirmDeleting("Are You Sure Want to Delete this File?")) return;
  // Values changed since the file was opened go with it only as the user says.
  if (!typedMayGo("Deleting the file empties the form and loses them", "delete it all the same",
                  &opened_))
    return;
  Picture1.Cls();
  for (const char* extension : {".ccr", ".cce"})
    if (PathExists(dataFileBase + extension)) host::deleteFile(dataFileBase + extension);
  for (const char* name : {"length", "widthtxt", "sbc", "r1c1", "r1c2", "r1c3", "r1c4"})
    Box(name).setText("");
  for (int n = 1; n <= 14; ++n) Text(n).setText("");
  RichTextBox1.setText("");
  Box("length").setFocus();
}

// ---- the load calculation under the bays -----------------------------------------------------

RAFTFOOTINGFRM::RAFTFOOTINGFRM()
    : EngineInputForm("RAFTFOOTINGFRM", "Input For Raft Footing", 12000, 8400),
      CommonDialog1(*this, "CommonDialog1"),
      CommonDialog2(*this, "CommonDialog2") {
  lengthSpans.assign(kLastBay + 1, "");
  widthSpans.assign(kLastBay + 1, 0.0);
  const double labelWidth = 6000, boxX = 6300;
  auto yesNo = [this](double y, int first) {
    const int group = int(frames_.size());
    frames_.push_back(std::make_unique<ui::Frame>(*this, "Frame" + std::to_string(group + 1),
                                                  ui::Place{6300, y - 30, 2640, 345}));
    frames_.back()->setBorderStyle(0);
    for (int i = 0; i < 2; ++i)
      options_.push_back(std::make_unique<ui::OptionButton>(
          *this, "Option" + std::to_string(first + i), ui::Place{1320.0 * i, 30, 1215, 285},
          i == 0 ? "   YES" : "   NO", frames_.back().get()));
  };
  auto line = [&](double y, const char* label, bool bold = false) {
    return y + std::max(text(240, y + 30, labelWidth, label, bold ? kNote : kLabel, bold).height() +
                            30,
                        345.0) +
           75;
  };
  double y = 240;
  makeText(1, {boxX, y, 1095, 285});
  y = line(y, "Fck  in  N/mm2");
  y = line(y, "Load calculation under bays along the length of raft", true);
  makeText(2, {boxX, y, 1095, 285});
  y = line(y, "Write number of bays along the length for selected column grid on raft");
  yesNo(y, 1);
  y = line(y, "Is there any cantilever on left of raft?");
  // The span box follows the box of its bay's number on the line of their label, which ends
  // with the words of the number's box.
  makeText(6, {boxX, y, 615, 285});
  nameBox(makeText(3, {boxX + 720, y, 1095, 285}), "From left write the span  in Mt");
  y = line(y, "From left write the span  in Mt for bay no.-");
  yesNo(y, 3);
  y = line(y, "Is there any cantilever on right of raft?");
  y = line(y, "Load calculation under bays along the width of raft", true);
  makeText(4, {boxX, y, 1095, 285});
  y = line(y, "Write number of bays along the width for selected column grid on raft");
  yesNo(y, 5);
  y = line(y, "Is there any cantilever on bottom of raft?");
  makeText(7, {boxX, y, 615, 285});
  nameBox(makeText(5, {boxX + 720, y, 1095, 285}), "From bottom  write the span  in Mt");
  y = line(y, "From bottom  write the span  in Mt for bay no.-");
  yesNo(y, 7);
  y = line(y, "Is there any cantilever on top of raft?");
  text(240, y, labelWidth, "Always use Enter Key to store the data of text box ", kHint, true);
  makeCommand(1, {240, y + 420, 1215, 375}, "FINISH");
  makeCommand(2, {1560, y + 420, 1815, 375}, "Open existing file");

  onEnter(1, [this] {
    if (!filledOrAsk(1)) return;
    Command(2).setEnabled(false);
    Text(2).setFocus();
  });
  // A count is checked where it is typed, so that no span is taken against one it cannot be.
  onEnter(2, [this] {
    int bays = 0;
    if (filledOrAsk(2)) bayCount(2, "length", bays);
  });
  onEnter(4, [this] {
    int bays = 0;
    if (filledOrAsk(4)) bayCount(4, "width", bays);
  });
  onEnter(3, [this] { lengthSpanEnter(); });
  onEnter(5, [this] { widthSpanEnter(); });
  Option(1).Click = [this] { leftCantilever = 1; Text(6).setText(numberText(nextLengthBay)); Text(3).setFocus(); };
  Option(2).Click = [this] { leftCantilever = 0; Text(6).setText(numberText(nextLengthBay)); Text(3).setFocus(); };
  Option(3).Click = [this] { rightCantilever = 1; Text(4).setFocus(); };
  Option(4).Click = [this] { rightCantilever = 0; Text(4).setFocus(); };
  Option(5).Click = [this] { bottomCantilever = 1; Text(7).setText(std::to_string(nextWidthBay)); Text(5).setFocus(); };
  Option(6).Click = [this] { bottomCantilever = 0; Text(7).setText(std::to_string(nextWidthBay)); Text(5).setFocus(); };
  Option(7).Click = [this] { topCantilever = 1; };
  Option(8).Click = [this] { topCantilever = 0; };
  Command(1).Click = [this] { finishClicked(); };
  Command(2).Click = [this] { openExisting(); };
  fitClientArea();
}

void RAFTFOOTINGFRM::onLoad() {
  nextLengthBay = 1;
  nextWidthBay = 1;
  for (auto& o : options_) o->setValue(false);
  leftCantilever = rightCantilever = bottomCantilever = std::nullopt;
  topCantilever = 0;
  reviewingBays_ = false;
}

std::vector<double> RAFTFOOTINGFRM::typedState() const {
  const double none = std::nan("");
  std::vector<double> s = {leftCantilever.value_or(none), rightCantilever.value_or(none),
                           bottomCantilever.value_or(none), topCantilever};
  for (std::size_t i = 0; i < options_.size(); ++i)
    if (options_[i]->value()) s.push_back(static_cast<double>(i));
  return s;
}

void RAFTFOOTINGFRM::restoreTypedState(const std::vector<double>& state) {
  if (state.size() < 4) return;
  for (std::size_t i = 4; i < state.size(); ++i)
    options_.at(static_cast<std::size_t>(state[i]))->setValue(true);
  auto given = [](double v) { return std::isnan(v) ? Value() : Value(v); };
  leftCantilever = given(state[0]);
  rightCantilever = given(state[1]);
  bottomCantilever = given(state[2]);
  topCantilever = state[3];
  // The spans stay in the form; Enter goes through them again from the first bay, each box
  // offering the span kept, so that the one at fault is written over.
  reviewingBays_ = true;
  nextLengthBay = 1;
  nextWidthBay = 1;
  Text(6).setText("1");
  Text(7).setText("1");
  Text(3).setText(lengthSpans[1]);
  Text(5).setText(numberText(widthSpans[1]));
}

void RAFTFOOTINGFRM::lengthSpanEnter() {
  if (Text(3).text().empty()) {
    ui::MsgBox(kEnterValue, ui::vbOKOnly);
    Text(3).setText("");
    Text(3).setFocus();
    return;
  }
  // A bay count that cannot be read is named again: no span is taken against it.
  int bays = 0;
  if (!bayCount(2, "length", bays)) return;
  double span = 0;
  if (!ui::readBox(Text(3), captionOf(Text(3)), span, ui::Need::AboveZero)) return;
  if (nextLengthBay > bays || nextLengthBay > kLastBay) {
    ui::MsgBox("As length of all the bays are given please proceed further", ui::vbOKOnly);
    return;
  }
  lengthSpans[std::size_t(nextLengthBay)] = Text(3).text();
  nextLengthBay += 1;
  if (nextLengthBay > bays) {
    ui::MsgBox("As length of all the bays are given please proceed further", ui::vbOKOnly);
    return;
  }
  Text(6).setText(numberText(nextLengthBay));
  Text(3).setText(reviewingBays_ ? lengthSpans[std::size_t(nextLengthBay)] : "");
  Text(3).setFocus();
}

void RAFTFOOTINGFRM::widthSpanEnter() {
  if (Text(5).text().empty()) {
    ui::MsgBox(kEnterValue, ui::vbOKOnly);
    Text(5).setText("");
    Text(5).setFocus();
    return;
  }
  int bays = 0;
  if (!bayCount(4, "width", bays)) return;
  double span = 0;
  if (!ui::readBox(Text(5), captionOf(Text(5)), span, ui::Need::AboveZero)) return;
  if (nextWidthBay > bays || nextWidthBay > kLastBay) {
    ui::MsgBox("As length of all the bays are given please proceed further", ui::vbOKOnly);
    return;
  }
  widthSpans[std::size_t(nextWidthBay)] = span;
  ++nextWidthBay;
  if (nextWidthBay > bays) {
    ui::MsgBox("As length of all the bays are given please proceed further", ui::vbOKOnly);
    return;
  }
  Text(7).setText(std::to_string(nextWidthBay));
  Text(5).setText(reviewingBays_ ? numberText(widthSpans[std::size_t(nextWidthBay)]) : "");
  Text(5).setFocus();
}

bool RAFTFOOTINGFRM::bayCount(int box, const char* direction, int& count) {
  double v = 0;
  if (!ui::readBox(Text(box), captionOf(Text(box)), v, ui::Need::ZeroOrMore)) return false;
  if (wholeCount(v, kLastBay)) {
    count = int(v);
    return true;
  }
  ui::MsgBox(std::string("The number of bays along the ") + direction +
                 " must be a whole number from 0 to " + std::to_string(kLastBay) + ".",
             ui::vbOKOnly);
  Text(box).setFocus();
  return false;
}

std::vector<ParameterFile> RAFTFOOTINGFRM::parameterFiles() {
  int nl = 0, nw = 0;
  const double lengthCount = strictValue(Text(2).text());
  const double widthCount = strictValue(Text(4).text());
  if (wholeCount(lengthCount, kLastBay)) nl = int(lengthCount);
  if (wholeCount(widthCount, kLastBay)) nw = int(widthCount);
  ParameterFile f("C:\\KVT\\rg1.cvl");
  f.record({value(1)}).record({lengthCount}).record({leftCantilever.value_or(0)});
  for (int b = 1; b <= nl; ++b) f.record({strictValue(lengthSpans[std::size_t(b)])});
  f.record({rightCantilever.value_or(0)}).record({widthCount});
  f.record({bottomCantilever.value_or(0)});
  for (int b = 1; b <= nw; ++b) f.record({widthSpans[std::size_t(b)]});
  f.record({topCantilever});
  return {f};
}

std::string RAFTFOOTINGFRM::savedSummary() {
  // fck, the bays along the length between their cantilever flags, then along the width.
  std::vector<double> v;
  for (const std::vector<double>& r : savedRecords("C:\\KVT\\rg1.cvl"))
    v.push_back(r.empty() ? 0 : r[0]);
  auto bays = [&v](std::size_t countAt, std::string& spans) {
    if (countAt >= v.size() || !wholeCount(v[countAt], kLastBay)) return false;
    const std::size_t n = std::size_t(v[countAt]);
    if (countAt + 2 + n > v.size()) return false;
    for (std::size_t b = 0; b < n; ++b)
      spans += (b == 0 ? "" : b + 1 == n ? " and " : ", ") + numberText(v[countAt + 2 + b]);
    spans += n ? " m" : "none";
    return true;
  };
  std::string along, across;
  if (!bays(1, along) || !bays(3 + std::size_t(v[1]) + 1, across))
    return EngineInputForm::savedSummary();
  return "fck " + numberText(v[0]) + " N/mm2, the bays along the length " + along +
         ", along the width " + across;
}

void RAFTFOOTINGFRM::finishClicked() {
  beginFinish();
  if (!allReadable()) return;
  int nl = 0, nw = 0;
  if (!bayCount(2, "length", nl) || !bayCount(4, "width", nw)) return;
  setUpDialog(CommonDialog1, ".CCE", "GIVE THE DATA FILE NAME");
  if (!chosen(CommonDialog1, true)) return;
  std::vector<ParameterFile> files = parameterFiles();
  ParameterFile user(FrameBaseName(CommonDialog1.FileName) + ".CCE");
  for (const std::string& line : fileLines(files[0].bytes()))
    user.record({LeadingNumber(line)});
  files.push_back(user);
  if (!saveFinished(files)) return;
  Unload();
}

void RAFTFOOTINGFRM::openExisting() {
  if (!typedMayGo("Opening a file replaces them", "open a file all the same")) return;
  setUpDialog(CommonDialog2, ".CCE", "GIVE/SELECT THE DATA FILE NAME");
  if (!chosen(CommonDialog2, false)) {
    // Cancel closes the page without its Finish: the close road asks as the close box does.
    if (mayClose()) Unload();
    return;
  }
  const std::string path = FrameBaseName(CommonDialog2.FileName) + ".CCE";
  if (!FileExists(path)) {
    // The engine's input stays as it was; the user may choose again or type the data.
    ui::MsgBox(path + " was not found. The input saved last stays in force.", ui::vbOKOnly);
    return;
  }
  std::vector<double> v;
  for (const std::string& line : readLines(path)) v.push_back(LeadingNumber(line));
  // Check the layout whole before anything is taken from it.
  bool complete = v.size() >= 7 && wholeCount(v[1], kLastBay);
  std::size_t at = 0;
  int nl = 0, nw = 0;
  if (complete) {
    nl = int(v[1]);
    at = 3 + std::size_t(nl) + 1;  // the width count's line
    complete = v.size() > at && wholeCount(v[at], kLastBay);
  }
  if (complete) {
    nw = int(v[at]);
    complete = v.size() == 7 + std::size_t(nl) + std::size_t(nw);
  }
  if (!complete) {
    ui::MsgBox(path + " is not a complete raft load file: its bay counts do not agree with its "
                      "lines. Nothing was read and the input saved last stays in force.",
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  Text(1).setText(numberText(v[0]));
  Text(2).setText(numberText(v[1]));
  leftCantilever = v[2];
  for (int b = 1; b <= nl; ++b) lengthSpans[std::size_t(b)] = numberText(v[2 + std::size_t(b)]);
  rightCantilever = v[3 + std::size_t(nl)];
  Text(4).setText(numberText(v[at]));
  bottomCantilever = v[at + 1];
  for (int b = 1; b <= nw; ++b) widthSpans[std::size_t(b)] = v[at + 1 + std::size_t(b)];
  topCantilever = v.back();
  if (!saveAll(parameterFiles())) return;
  Unload();
}

}  // namespace kvt::inputs
