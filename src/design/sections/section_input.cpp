#include "design/sections/section_input.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/shared_state.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/hint_box.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::sections {

using inputs::LeadingNumber;

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0), kBlue = ui::RGB(0, 0, 255);
const char* const kAllGiven = "As all member data are given now click 'Finish':";
const char* const kGiveCondition =
    "PLEASE GIVE THE CONDITION NUMBER AND GIVE MEMBER PROPERTY FOR RESPECTIVE CONDITION NUMBER";

int wholeCondition(const Value& v) {
  if (!v) return 0;
  for (int c = 1; c <= 9; ++c)
    if (*v == c) return c;
  return 0;
}

double num(const Value& v) {
  return v.value_or(0);
}

// A record line of the truss drawing file: each field's leading number.
std::vector<double> fields(const std::string& line) {
  std::vector<double> out;
  for (const std::string& f : runtime::SplitFields(line)) out.push_back(runtime::Val(f));
  return out;
}

}  // namespace

const std::vector<int>& MINERTFRM::groupBoxes(double condition) {
  static const std::vector<int> none, rect{4, 5}, bar{8}, tee{11, 12, 13, 14},
      eye{22, 23, 24, 6, 7, 15}, angle{19, 20, 21}, pipe{9, 10};
  switch (wholeCondition(condition)) {
    case 1:
    case 2: return rect;
    case 3: return bar;
    case 4:
    case 5: return tee;
    case 6:
    case 7: return eye;
    case 8: return angle;
    case 9: return pipe;
    default: return none;
  }
}

MINERTFRM::MINERTFRM()
    : EngineInputForm("MINERTFRM", "Input Data For Various Section To Find C.G & M.I ", 15480,
                      9060),
      RichTextBox1(*this, "RichTextBox1", {10200, 480, 5055, 4335}),
      Picture1(*this, "Picture1", {10200, 480, 5055, 4335}),
      Command10(*this, "Command10", {60, 3900, 855, 360}, "DOWN", &Picture1),
      Command9(*this, "Command9", {945, 3900, 855, 360}, " UP", &Picture1),
      Command8(*this, "Command8", {1830, 3900, 1050, 360}, "ZOOM +VE", &Picture1),
      Command7(*this, "Command7", {2910, 3900, 1050, 360}, "ZOOM -VE", &Picture1),
      Command5(*this, "Command5", {3990, 3900, 975, 360}, "EXIT", &Picture1),
      Text36(*this, "Text36", {0, 0, 1215, 285}, {}, &Picture1) {
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(2);
  Picture1.setBackColor(ui::vbWhite);
  Picture1.setAutoRedraw(true);  // the drawing stays while the panel is hidden or covered
  Picture1.setBorderStyle(1);
  Text36.setForeColor(ui::RGB(0, 128, 0));
  Text36.setVisible(false);
  ui::makeHint(Text36, Picture1);
  buildPanels();

  // Finish writes the stored rows and the member count: the row being typed (a group's boxes,
  // the member and condition numbers) is checked where it is typed, never at Finish.
  entryRow(Text(2));
  entryRow(Text(3));
  for (double c : {1, 3, 4, 6, 8, 9})
    for (int n : groupBoxes(c)) entryRow(Text(n));
  // Enter along each group's boxes; the last box of a group stores the row.
  onEnter(1, [this] { text1Enter(); });
  onEnter(3, [this] { text3Enter(); });
  for (const std::vector<int>* group :
       {&groupBoxes(1), &groupBoxes(3), &groupBoxes(4), &groupBoxes(6), &groupBoxes(8),
        &groupBoxes(9)}) {
    for (std::size_t i = 0; i < group->size(); ++i) {
      const int n = (*group)[i];
      if (i + 1 < group->size()) {
        const int next = (*group)[i + 1];
        onEnter(n, [this, n, next] {
          if (filledOrAsk(n)) Text(next).setFocus();
        });
      } else {
        onEnter(n, [this, group] { storeEntry(*group); });
      }
    }
  }
  Command(1).Click = [this] { Command1_Click(); };
  Command(4).Click = [this] { Command4_Click(); };
  Command(2).Click = [this] { Command2_Click(); };
  bindClose(3);
  Command5.Click = [this] { Command5_Click(); };
  Command(6).Click = [this] { Command6_Click(); };
  Command7.Click = [this] { Command7_Click(); };
  Command8.Click = [this] { Command8_Click(); };
  Command9.Click = [this] { Command9_Click(); };
  Command10.Click = [this] { Command10_Click(); };
  Picture1.MouseMove = [this](int b, int s, float x, float y) { Picture1_MouseMove(b, s, x, y); };
  Picture1.Click = [this] { Picture1_Click(); };
}

void MINERTFRM::buildPanels() {
  // The counts and the row being entered.
  text(120, 150, 2400, "Write total number of member");
  makeText(1, {2580, 120, 1095, 285});
  text(3900, 150, 1260, "Member number.");
  makeText(2, {5220, 120, 1095, 285});
  text(6540, 150, 1560, "Write condition no.");
  makeText(3, {8160, 120, 1095, 285});
  text(120, 540, 4200, "Always use Enter key to store data", ui::vbRed, true);

  // Conditions 1 and 2: rectangle and triangle.
  double x = 120, y = 960;
  rect(x, y, 3180, 3840);
  word(x + 120, y + 90, "Condition no: - 1", ui::vbBlue, true);
  rect(x + 420, y + 480, 600, 900);
  text(x + 120, y + 1800, 2940, "For trapizoide width = (topwidth+bottomwidth)/2");
  word(x + 1680, y + 90, "Condition no: - 2", ui::vbBlue, true);
  line(x + 1800, y + 1380, x + 2820, y + 1380);
  line(x + 1800, y + 1380, x + 2310, y + 480);
  line(x + 2820, y + 1380, x + 2310, y + 480);
  dotted(x + 1680, y + 1080, x + 2940, y + 1080, ui::vbBlack);
  text(x + 1680, y + 1440, 1440, "X-Xaxis    in general");
  double row = labelledBox(4, "Depth  in  mm", x + 120, y + 2280, 1560);
  labelledBox(5, "Width  in  mm", x + 120, row, 1560);
  text(x + 120, y + 3240, 2940, "Text box for condition 1and 2 will remain common", ui::vbRed);

  // Condition 3, the solid bar, and condition 9, the hollow pipe.
  x = 3420;
  rect(x, y, 3180, 3840);
  text(x + 120, y + 90, 2940, "Condition :- 3     circle        (solid bar)", ui::vbBlue, true);
  rect(x + 240, y + 420, 720, 720, ui::vbBlack, 3);
  labelledBox(8, "Dia. in mm", x + 1080, y + 660, 900, 960);
  text(x + 120, y + 1860, 2940, "Condition :- 9   Hollow pipe", ui::vbBlue, true);
  rect(x + 240, y + 2280, 840, 840, ui::vbBlack, 3);
  rect(x + 420, y + 2460, 480, 480, ui::vbBlack, 3);
  row = labelledBox(9, "Outer dia. in mm of pipe", x + 1200, y + 2220, 960, 900);
  labelledBox(10, "Inner dia. in mm of pipe", x + 1200, row, 960, 900);

  // Condition 8, the angle.
  x = 6720;
  rect(x, y, 3240, 3840);
  word(x + 120, y + 90, "Condition no:-8    L-Type", ui::vbBlue, true);
  line(x + 360, y + 480, x + 360, y + 1560);
  line(x + 360, y + 1560, x + 1440, y + 1560);
  line(x + 1440, y + 1560, x + 1440, y + 1440);
  line(x + 1440, y + 1440, x + 480, y + 1440);
  line(x + 480, y + 1440, x + 480, y + 480);
  line(x + 480, y + 480, x + 360, y + 480);
  row = labelledBox(19, "vertical length in mm", x + 120, y + 1920, 1800);
  row = labelledBox(20, "Width in mm", x + 120, row, 1800);
  labelledBox(21, "Hori. length in mm", x + 120, row, 1800);

  // Conditions 4 and 5: T and channel.
  x = 120, y = 4920;
  rect(x, y, 3180, 3900);
  word(x + 120, y + 90, "Condition no:- 4", ui::vbBlue, true);
  rect(x + 240, y + 420, 1080, 180);
  rect(x + 690, y + 600, 180, 720);
  word(x + 1680, y + 90, "Condition no:- 5", ui::vbBlue, true);
  rect(x + 1800, y + 420, 900, 180);
  rect(x + 1800, y + 600, 180, 540);
  rect(x + 1800, y + 1140, 900, 180);
  row = labelledBox(11, "Depth of flange in mm", x + 120, y + 1500, 1560);
  row = labelledBox(12, "Width of flange in mm", x + 120, row, 1560);
  row = labelledBox(13, "Depth of web in mm", x + 120, row, 1560);
  row = labelledBox(14, "Width of web in mm", x + 120, row, 1560);
  text(x + 120, row + 60, 2940, "Text box for condition 4and 5 will remain common", ui::vbRed);

  // Conditions 6 and 7: I and Z.
  x = 3420;
  rect(x, y, 6540, 3900);
  word(x + 120, y + 90, "Condition no:- 6", ui::vbBlue, true);
  rect(x + 360, y + 420, 1080, 180);
  rect(x + 810, y + 600, 180, 720);
  rect(x + 360, y + 1320, 1080, 180);
  word(x + 3360, y + 90, "Condition no:- 7", ui::vbBlue, true);
  rect(x + 3660, y + 420, 900, 180);
  rect(x + 3660, y + 600, 180, 720);
  rect(x + 2940, y + 1320, 900, 180);
  row = labelledBox(22, "Depth of top flange in mm", x + 120, y + 1800, 1680);
  row = labelledBox(23, "Width of top flange in mm", x + 120, row, 1680);
  labelledBox(24, "Depth of web in mm", x + 120, row, 1680);
  row = labelledBox(6, "Width of web in mm", x + 3360, y + 1800, 1680);
  row = labelledBox(7, "Depth in mm, bottom flange", x + 3360, row, 1680);
  row = labelledBox(15, "Width in mm, bottom flange", x + 3360, row, 1680);
  text(x + 120, row + 240, 6300, "Text box for condition 6 and 7 will remain common", ui::vbRed);

  // The input table under the drawing, and the buttons.
  text(10200, 150, 5055, "Input data table (use button 'Edit data' for editing)", ui::vbBlue,
       true);
  makeCommand(1, {10200, 4980, 1215, 405}, "Edit data");
  makeCommand(4, {11475, 4980, 1215, 405}, "Repeat")
      .setToolTipText("Will repeat the data of former typical member.");
  makeCommand(2, {12750, 4980, 1215, 405}, "Finish");
  makeCommand(3, {14025, 4980, 1215, 405}, "Close");
  makeCommand(6, {10200, 5520, 1215, 405}, "Open drg").setToolTipText("Open drawing.");
}

// ---- load, Close and Finish ------------------------------------------------------------------

void MINERTFRM::onLoad() {
  // A fresh input every time the form is shown.
  for (auto* c : {&sectionMember, &sectionCondition, &sectionDim1, &sectionDim2, &sectionDim3,
                  &sectionDim4, &sectionDim5})
    c->erase();
  sectionDim6.erase();
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23, 24})
    Text(n).setText("");
  RichTextBox1.setText("");
  Picture1.Cls();
  Text36.setVisible(false);
  Command(1).setVisible(false);
  Command(2).setEnabled(false);
  Command(3).setEnabled(true);
  Command(4).setEnabled(true);
  Command(6).setVisible(false);
  Picture1.setVisible(false);
  currentRow = 1;
  memberTotal = 0;
  editRow = 0;
  editMode = 0;
  pickToEdit = 0;
  lastDrawnMember = -1;
  hoverMember = 0;
  rowChosen_ = false;
  overMember_ = false;
  trussMode_ = shared().sectionInputRequest.sectionInputMode == -1;
  if (trussMode_) loadTruss();
}

void MINERTFRM::declined() {
  Command(1).setVisible(true);
  editMode = -1;
  pickToEdit = -1;
}

void MINERTFRM::finished() {
  shared().sectionInputRequest.sectionInputMode = 0;
}

std::vector<inputs::ParameterFile> MINERTFRM::parameterFiles() {
  const SectionInputRequest& req = shared().sectionInputRequest;
  inputs::ParameterFile count(R"(C:\KVT\mnt.cvl)"), conditions(R"(C:\KVT\mnt1.cvl)"),
      dims(R"(C:\KVT\mnt2.cvl)"), file1(req.sectionFile1), file2(req.sectionFile2),
      file3(req.sectionFile3), file4(req.sectionFile4);
  const double typed = LeadingNumber(Text(1).text());
  count.record({typed});
  file1.record({typed});
  const int n = std::min<int>(runtime::CInt(memberTotal), kLastRow);
  for (int r = 1; r <= n; ++r) {
    file4.record({sectionMember(r), sectionCondition(r), sectionDim1(r), sectionDim2(r),
                  sectionDim3(r), sectionDim4(r), sectionDim5(r), sectionDim6(r)});
    conditions.record({sectionCondition(r)});
    file2.record({sectionCondition(r)});
    const std::vector<Value> all{sectionDim1(r), sectionDim2(r), sectionDim3(r),
                                 sectionDim4(r), sectionDim5(r), sectionDim6(r)};
    const std::size_t k = groupBoxes(num(sectionCondition(r))).size();
    if (k) {
      const std::vector<Value> used(all.begin(), all.begin() + static_cast<long>(k));
      dims.record(used);
      file3.record(used);
    }
  }
  conditions.zeros(7);
  file2.zeros(7);
  std::vector<inputs::ParameterFile> files{count, conditions, dims};
  if (trussMode_) files.insert(files.end(), {file1, file2, file3, file4});
  return files;
}

// ---- keyboard entry ----------------------------------------------------------------------------

void MINERTFRM::text1Enter() {
  if (!filledOrAsk(1)) {
    disableClose();
    return;
  }
  // A count that is no whole number ("2.5", "1,2", "2O") is refused, quoting it, rather than
  // taken as 2, 12 or ended on a type error.
  const std::optional<double> whole = ui::wholeNumber(Text(1).text());
  if (!whole && ui::boxNumber(Text(1).text()).value_or(0) <= kLastRow) {
    ui::MsgBox(ui::wholeProblem(Text(1).text(), ui::labelOf(Text(1)), 0, kLastRow),
               ui::vbOKOnly);
    Text(1).setFocus();
    return;
  }
  const double total = whole.value_or(-1);
  if (total < 0 || total > kLastRow) {
    ui::MsgBox("The sections of at most " + std::to_string(kLastRow) +
                   " members can be given: write a number of members from 0 to " +
                   std::to_string(kLastRow) + ".",
               ui::vbOKOnly);
    Text(1).setFocus();
    return;
  }
  memberTotal = total;
  Text(2).setText(runtime::CStr(currentRow));
  Text(3).setFocus();
  disableClose();
}

void MINERTFRM::text3Enter() {
  if (!filledOrAsk(3)) return;
  const std::optional<double> section = ui::boxNumber(Text(3).text());
  if (!section || !std::isfinite(*section)) {
    ui::MsgBox("Please write the section number (1 to 9) of the member.", ui::vbOKOnly);
    Text(3).setFocus();
    return;
  }
  const std::vector<int>& group = groupBoxes(*section);
  if (!group.empty()) Text(group.front()).setFocus();
}

void MINERTFRM::storeRow(int r, const std::vector<int>& boxes) {
  sectionMember(r) = LeadingNumber(Text(2).text());
  sectionCondition(r) = LeadingNumber(Text(3).text());
  Column* columns[5] = {&sectionDim1, &sectionDim2, &sectionDim3, &sectionDim4, &sectionDim5};
  for (std::size_t i = 0; i < 6; ++i) {
    const double v = i < boxes.size() ? LeadingNumber(Text(boxes[i]).text()) : 0;
    if (i < 5)
      (*columns[i])(r) = v;
    else
      sectionDim6(r) = v;
  }
}

std::string MINERTFRM::tableLine(int r, int dims) const {
  const Value all[6] = {sectionDim1(r), sectionDim2(r), sectionDim3(r),
                        sectionDim4(r), sectionDim5(r), sectionDim6(r)};
  std::string line = inputs::numberText(sectionMember(r)) + "," +
                     inputs::numberText(sectionCondition(r));
  for (int i = 0; i < dims; ++i) line += "," + inputs::numberText(all[i]);
  return line + "\r\n";
}

void MINERTFRM::rebuildTable(int lastRow) {
  std::string all;
  for (int r = 1; r <= std::min(lastRow, static_cast<int>(kLastRow)); ++r)
    if (const std::size_t k = groupBoxes(num(sectionCondition(r))).size())
      all += tableLine(r, static_cast<int>(k));
  RichTextBox1.setText(all);
}

void MINERTFRM::storeEntry(const std::vector<int>& boxes) {
  if (!filledOrAsk(boxes.back())) return;
  // No row is stored from a box that is not wholly a number ("250mm" would be 250).
  std::vector<ui::TextBox*> given{&Text(3)};
  for (int n : boxes) given.push_back(&Text(n));
  if (!allServe(given)) return;
  auto clearBoxes = [&] {
    Text(2).setText("");
    Text(3).setText("");
    for (int n : boxes) Text(n).setText("");
  };
  if (editMode == 0) {
    const int r = currentRow;
    if (r > kLastRow) {
      ui::MsgBox("The sections of " + std::to_string(kLastRow) +
                     " members are given: no further member can be stored.",
                 ui::vbOKOnly);
      return;
    }
    storeRow(r, boxes);
    clearBoxes();
    RichTextBox1.setText(RichTextBox1.text() + tableLine(r, static_cast<int>(boxes.size())));
    currentRow = static_cast<runtime::Integer>(r + 1);
    if (runtime::Val(Text(1).text()) < currentRow) {
      Text(1).setFocus();
      Command(2).setEnabled(true);
      ui::MsgBox(kAllGiven, ui::vbOKOnly);
      Command(4).setEnabled(false);
    } else {
      Text(2).setText(runtime::CStr(currentRow));
      Text(3).setFocus();
    }
    return;
  }
  if (!rowChosen_) {
    // Before a member is chosen the values would go to a row nobody sees: they would be lost.
    ui::MsgBox(
        "Please choose the member to be changed with \"Edit data\" (or by a click on it in the "
        "drawing) first: the values typed are not stored until a member is chosen.",
        ui::vbOKOnly);
    return;
  }
  RichTextBox1.setText("");
  const int r = editRow;
  if (r < 0 || r > kLastRow) return;
  storeRow(r, boxes);
  clearBoxes();
  Text(1).setFocus();
  rebuildTable(runtime::CInt(memberTotal));
}

// ---- Edit data and Repeat ------------------------------------------------------------------------

int MINERTFRM::rowAsked(const std::string& prompt) {
  // "1,2" or "1O" is refused, quoting it, and asked again, never taken as row 12 or 1.
  const std::optional<double> row = ui::InputWhole(prompt, "Member number", 0, kLastRow);
  return row ? static_cast<int>(*row) : -1;
}

void MINERTFRM::fillBoxes(int r, bool memberToo) {
  const int c = wholeCondition(sectionCondition(r));
  if (!c) return;
  const Value all[6] = {sectionDim1(r), sectionDim2(r), sectionDim3(r),
                        sectionDim4(r), sectionDim5(r), sectionDim6(r)};
  if (memberToo) Text(2).setText(inputs::numberText(sectionMember(r)));
  Text(3).setText(runtime::CStr(c));
  const std::vector<int>& boxes = groupBoxes(c);
  for (std::size_t i = 0; i < boxes.size(); ++i) Text(boxes[i]).setText(inputs::numberText(all[i]));
}

void MINERTFRM::Command1_Click() {
  const int r = rowAsked("Enter member no");
  if (r < 0) return;
  // A row past the member count is never listed or written: what is typed there would be lost.
  const int last = std::min(runtime::CInt(memberTotal), static_cast<runtime::Integer>(kLastRow));
  if (r < 1 || r > last) {
    ui::MsgBox(last < 1 ? std::string("There are no members yet.")
                        : "There is no member " + std::to_string(r) +
                              ": give a member number from 1 to " + std::to_string(last) + ".",
               ui::vbOKOnly);
    return;
  }
  editRow = static_cast<runtime::Integer>(r);
  rowChosen_ = true;
  fillBoxes(r, true);
  editMode = -1;
  Text(3).setFocus();
}

// Repeat copies a row into the boxes and nothing else: the row being entered, or the row being
// edited, is still the one the next completed entry stores.
void MINERTFRM::Command4_Click() {
  const int r = rowAsked("Enter Member No. whose Data are to Repeated");
  if (r < 0) return;
  fillBoxes(r, false);
  Text(3).setFocus();
}

void MINERTFRM::Command2_Click() {
  finish();
}

// ---- the truss drawing -------------------------------------------------------------------------

void MINERTFRM::loadTruss() {
  Picture1.setVisible(true);
  const std::string path = shared().sectionInputRequest.trussXyFilePath;
  try {
    drawTruss(path);
  } catch (const runtime::Error& e) {
    ui::MsgBox("The truss drawing " + path + " cannot be read (" + e.description() +
                   "): its members cannot be shown.",
               ui::vbOKOnly);
  }
}

void MINERTFRM::drawTruss(const std::string& path) {
  // The first pass measures the truss, so that it can be drawn to fit the panel.
  double maxX = 0, minY = 9480;
  int n = 0;
  std::vector<std::vector<double>> records;
  {
    const int f = runtime::FreeFile();
    runtime::Open(path, runtime::OpenMode::Input, f);
    struct Closer {
      int f;
      ~Closer() { runtime::Abandon(f); }
    } closer{f};
    runtime::LineInput(f);  // the joint count, not needed here
    for (;;) {
      if (runtime::Eof(f)) {
        ui::MsgBox("The truss drawing " + path +
                       " ends before its end record: its members cannot be shown.",
                   ui::vbOKOnly);
        return;
      }
      std::vector<double> r = fields(runtime::LineInput(f));
      if (r[0] == -1) break;
      if (r.size() < 9 || r[8] == 0) {
        ui::MsgBox("Member record " + std::to_string(n + 1) + " of the truss drawing " + path +
                       (r.size() < 9 ? " has fewer than nine values" : " has a scale of 0") +
                       ": the members cannot be shown.",
                   ui::vbOKOnly);
        return;
      }
      ++n;
      for (int end = 0; end < 2; ++end) {
        maxX = std::max(maxX, r[2 * end] / r[8] + 360);
        minY = std::min(minY, 9480 - r[2 * end + 1] / r[8]);
      }
      records.push_back(std::move(r));
    }
  }
  if (n > kLastRow) {
    Picture1.setVisible(false);
    ui::MsgBox("The truss has " + std::to_string(n) + " members; the sections of at most " +
                   std::to_string(kLastRow) + " members can be given here.",
               ui::vbOKOnly);
    return;
  }
  const int shrinkX = maxX > 4500 ? runtime::CInt(1 + maxX / 4500) : 1;
  const int shrinkY = 9480 - minY > 3700 ? runtime::CInt(1 + (9480 - minY) / 3700) : 1;
  const double shrink = std::max(shrinkX, shrinkY);
  const double shift = shrink > 2 ? 0 : shrink > 1 ? 3700 / shrink : 5700 / shrink;
  for (int r = 1; r <= n; ++r) {
    sectionMember(r) = 0.0;
    sectionCondition(r) = 0.0;
    for (auto* c : {&sectionDim1, &sectionDim2, &sectionDim3, &sectionDim4, &sectionDim5})
      (*c)(r) = 0.0;
    sectionDim6(r) = 0;
  }
  lastDrawnMember = static_cast<runtime::Integer>(n - 1);
  FrameModel2D& model = frameModel2D();
  for (int k = 0; k < n; ++k) {
    const std::vector<double>& r = records[static_cast<std::size_t>(k)];
    model.memberX1(k) = r[0], model.memberY1(k) = r[1];
    model.memberX2(k) = r[2], model.memberY2(k) = r[3];
    model.memberIp(k) = r[4], model.memberTp(k) = r[5];
    model.memberWidth(k) = r[6], model.memberDepth(k) = r[7];
    screenX1(k) = (r[0] / r[8] + 360) / shrink;
    screenY1(k) = (9480 - r[1] / r[8]) / shrink - shift;
    screenX2(k) = (r[2] / r[8] + 360) / shrink;
    screenY2(k) = (9480 - r[3] / r[8]) / shrink - shift;
    drawMember(k, kRed);
  }
  Text(1).setText(runtime::CStr(n));
  memberTotal = LeadingNumber(Text(1).text());
}

void MINERTFRM::drawMember(int slot, ui::Color color) {
  Picture1.Line(screenX1(slot), screenY1(slot), screenX2(slot), screenY2(slot), color);
}

void MINERTFRM::redraw() {
  Picture1.Cls();
  for (int s = 0; s <= lastDrawnMember; ++s) drawMember(s, kRed);
}

namespace {
template <class F>
void moveAll(MINERTFRM& f, F change) {
  for (int s = 0; s <= f.lastDrawnMember; ++s) {
    change(f.screenX1(s), f.screenY1(s));
    change(f.screenX2(s), f.screenY2(s));
  }
}
}  // namespace

void MINERTFRM::Command10_Click() {
  moveAll(*this, [](double&, double& y) { y += 125; });
  redraw();
}
void MINERTFRM::Command9_Click() {
  moveAll(*this, [](double&, double& y) { y -= 125; });
  redraw();
}
void MINERTFRM::Command8_Click() {
  moveAll(*this, [](double& x, double& y) { x *= 1.1, y *= 1.1; });
  redraw();
}
void MINERTFRM::Command7_Click() {
  moveAll(*this, [](double& x, double& y) { x /= 1.1, y /= 1.1; });
  redraw();
}

void MINERTFRM::Command5_Click() {
  Picture1.setVisible(false);
  Command(2).setEnabled(true);
  Command(3).setEnabled(true);
  Command(6).setVisible(true);
  rebuildTable(lastDrawnMember + 1);
}

void MINERTFRM::Command6_Click() {
  if (!trussMode_) return;
  Picture1.setVisible(true);
  Command(6).setVisible(false);
}

// ---- picking members on the drawing ------------------------------------------------------------

void MINERTFRM::Picture1_MouseMove(int, int, float x, float y) {
  overMember_ = false;
  for (int s = 0; s <= lastDrawnMember; ++s) {
    // A square of 100 twips about the member's middle; a member drawn as a point has none.
    const bool point = screenX1(s) == screenX2(s) && screenY1(s) == screenY2(s);
    const double left = point ? 0 : (screenX1(s) + screenX2(s)) / 2 - 50;
    const double top = point ? 0 : (screenY1(s) + screenY2(s)) / 2 - 50;
    const double size = point ? 0 : 100;
    const float l = static_cast<float>(left), r = static_cast<float>(left + size);
    const float t = static_cast<float>(top), b = static_cast<float>(top + size);
    if (l < x && x < r && t < y && y < b) {
      Text36.setVisible(true);
      Text36.setLeft(x + 200);
      Text36.setTop(y);
      Text36.setText("Click M" + std::to_string(s + 1));
      hoverMember = s;
      overMember_ = true;
    }
  }
  // The hint names the member under the pointer only: it does not stay where the pointer was.
  if (!overMember_) Text36.setVisible(false);
}

void MINERTFRM::Picture1_Click() {
  // A click acts on the member under the pointer only: on empty paper it would give a section
  // to whichever member the pointer passed last.
  if (lastDrawnMember < 0 || !overMember_) return;
  const int s = static_cast<int>(hoverMember), r = s + 1;
  if (pickToEdit == 0) {
    if (Text(3).text().empty()) {
      ui::MsgBox(kGiveCondition, ui::vbOKOnly);
      return;
    }
    const double c = LeadingNumber(Text(3).text());
    sectionCondition(r) = c;
    Text(2).setText(runtime::CStr(r));
    if (wholeCondition(c)) storeRow(r, groupBoxes(c));  // member number r, from Text2
    drawMember(s, kBlue);
  } else {
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23, 24})
      Text(n).setText("");
    for (int m = 0; m <= lastDrawnMember; ++m) drawMember(m, kRed);
    editRow = static_cast<runtime::Integer>(r);
    rowChosen_ = true;
    drawMember(s, kBlue);
    fillBoxes(r, true);
  }
  Command(2).setEnabled(true);
  Text(3).setFocus();
}

}  // namespace kvt::sections
