#include "design/inputs/slab_column_inputs.h"

#include <algorithm>
#include <cmath>

#include "design/core/ranges.h"
#include "design/inputs/palette.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::inputs {

using namespace palette;

namespace {

std::unique_ptr<ui::RichTextBox> tableBox(ui::Form& f, ui::Place p) {
  auto box = std::make_unique<ui::RichTextBox>(f, "RichTextBox1", p);
  box->setLocked(true);
  box->setScrollBars(2);
  return box;
}

std::vector<bool> plainLast(int fields) {
  std::vector<bool> plain(static_cast<std::size_t>(fields), false);
  plain.back() = true;
  return plain;
}

// A box's text as a number when the whole text is one (the suite's one strict reading); none
// otherwise, and none for a number beyond what a double holds.
std::optional<double> strictNumber(const std::string& text) {
  const std::optional<double> v = ui::boxNumber(text);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

}  // namespace

// ---- circular slab ---------------------------------------------------------------------------

cslabfrm::cslabfrm()
    : RowTableForm("cslabfrm", "Input Data For Circular Slab carring U.D.L only", 12000, 8000,
                   plainLast(6)) {
  const char* labels[] = {"Total number of members", "Member number", "Diameter of slab in M",
                          "Load on slab  kN/M2",     "Fy   in  N/mm2", "Fck  in  N/mm2",
                          "Condition number"};
  double y = 240;
  for (int n = 1; n <= 7; ++n) y = labelledBox(n, labels[n - 1], 240, y, 2400);
  y += 120;
  y += text(240, y, 7200, "Input data table,(use button 'Edit data' to edit data)", kLabel, true)
           .height() +
       60;
  table_ = tableBox(*this, {240, y, 7200, 1800});
  setListing(*table_);
  y += 1920;
  makeCommand(1, {240, y, 1215, 375}, "Finish");
  makeCommand(2, {1560, y, 1215, 375}, "Close");
  makeCommand(3, {2880, y, 1215, 375}, "Edit data");
  makeCommand(4, {4200, y, 1215, 375}, "FORMULA");
  makeCommand(5, {240, y + 480, 7200, 375},
              "Ultimate moments for circular isotropic reinforced slab as per yield line");
  makeCommand(6, {240, y + 960, 7200, 375},
              "Guide line for effective depth assumption of water tank cover slab");
  text(240, y + 1440, 7200, "Always use \"Enter key\" to store input data", kHint, true);
  // The two edge conditions: a clamped slab (hatched supports) and a simply supported one.
  const double x = 7920;
  double cy = 240;
  for (int c = 1; c <= 2; ++c) {
    cy += text(x, cy, 3840,
               c == 1 ? "Condition 1 :- circular slab with edges clamped"
                      : "Condition 2 :- circular slab simply-supported",
               kNote, true)
              .height() +
          120;
    line(x + 240, cy + 240, x + 3360, cy + 240, kFigure, 2);
    if (c == 1) {
      for (double sx : {x + 240.0, x + 3360.0}) {
        line(sx, cy, sx, cy + 480, kFigure, 2);
        for (int i = 0; i < 4; ++i) line(sx, cy + 120 * i, sx + (sx < x + 1000 ? -120 : 120),
                                         cy + 120 * i + 120, kFigure);
      }
    } else {
      for (double sx : {x + 240.0, x + 3360.0}) {
        line(sx, cy + 240, sx - 120, cy + 480, kFigure);
        line(sx, cy + 240, sx + 120, cy + 480, kFigure);
        line(sx - 120, cy + 480, sx + 120, cy + 480, kFigure);
      }
    }
    arrow(x + 1800, cy + 720, x + 240, cy + 720, kBlue);
    arrow(x + 1800, cy + 720, x + 3360, cy + 720, kBlue);
    word(x + 600, cy + 780, "Diameter of circular slab", kLabel);
    cy += 1200;
  }

  // What the circular slab engine takes from each box; the row's boxes are emptied once stored.
  check(1, whole(1, kLastRow));
  check(Text(3), inRange(design::Range::SlabSpan), false);
  check(Text(4), inRange(design::Range::AreaLoad), false);
  check(Text(5), steelGrade(), false);
  check(Text(6), concreteGrade(), false);
  check(Text(7), whole(1, 2), false);
  setEditButton(Command(3));
  onEnter(1, [this] {
    disableClose();
    if (!filledOrAsk(1)) return;
    const auto total = strictNumber(Text(1).text());
    if (!total) return;  // no number: nothing changes
    memberTotal = *total;
    Text(2).setText(std::to_string(nextRow));
    Text(3).setFocus();
  });
  for (int n = 3; n <= 6; ++n)
    onEnter(n, [this, n] {
      if (filledOrAsk(n)) Text(n + 1).setFocus();
    });
  onEnter(7, [this] { lastBoxEnter(); });
  Command(3).Click = [this] { editData(); };
  bindFinish(1);
  bindClose(2);
  pageButton(4, "circularslabfrm", 1);
  pageButton(5, "CIRCULARISOTROPICFRM", 1);
  pageButton(6, "DEPTHFRM");
  fitClientArea();
}

void cslabfrm::onLoad() {
  Command(3).setVisible(false);
}

int cslabfrm::slabCount() const {
  try {
    return runtime::CInt(memberTotal);
  } catch (const runtime::Error&) {
    return -1;
  }
}

bool cslabfrm::wantsMoreRows() const {
  return nextRow <= slabCount();
}

void cslabfrm::lastBoxEnter() {
  if (Text(7).text().empty()) Text(7).setText("0");
  // The count decides what follows the row: one it cannot read is named again, and no row is
  // stored past it.
  if (!allServe({&Text(1), &Text(3), &Text(4), &Text(5), &Text(6), &Text(7)})) return;
  const Stored stored = storeRow(boxValues(*this, {2, 3, 4, 5, 6, 7}));
  if (stored == Stored::Refused) return;
  for (int n = 2; n <= 7; ++n) Text(n).setText("");
  if (stored == Stored::Replaced) {
    Text(2).setFocus();
    return;
  }
  const auto total = strictNumber(Text(1).text());
  if (!total) return;
  if (*total >= nextRow) {
    Text(2).setText(std::to_string(nextRow));
    Text(3).setFocus();
  } else {
    Text(1).setFocus();
    ui::MsgBox("As all member data are given now click 'Finish':", ui::vbOKOnly);
  }
}

void cslabfrm::editData() {
  // Only the rows given in this showing: a slot beyond them holds an earlier showing's row.
  if (!chooseRow(nextRow - 1)) return;
  for (int n = 2; n <= 7; ++n) Text(n).setText(numberText(row(editRow)[n - 2]));
  Text(3).setFocus();
}

bool cslabfrm::readyToFinish() {
  const int m = slabCount();
  if (LeadingNumber(Text(1).text()) != memberTotal) {
    ui::MsgBox("The total number of members was changed: please press Enter in its box before "
               "Finish.",
               ui::vbOKOnly);
    return false;
  }
  if (m < 0 || m > kLastRow) {
    ui::MsgBox("The total number of members must lie between 0 and " +
                   std::to_string(kLastRow) + ".",
               ui::vbOKOnly);
    return false;
  }
  if (m > nextRow - 1) {
    // The engine would read slabs that were never given.
    ui::MsgBox("Only " + std::to_string(nextRow - 1) + " of the " + std::to_string(m) +
                   " slabs have been given: please give the remaining rows before Finish.",
               ui::vbOKOnly);
    return false;
  }
  return true;
}

std::vector<ParameterFile> cslabfrm::parameterFiles() {
  ParameterFile count("C:\\KVT\\csl.cvl");
  count.record({value(1)});
  ParameterFile rows("C:\\KVT\\csl1.cvl");
  for (int r = 1; r <= std::min(slabCount(), int(kLastRow)); ++r) rows.record(row(r));
  return {count, rows};
}

// ---- continuous slab / waist-slab stair ------------------------------------------------------

CTSLABFRM::CTSLABFRM()
    : EngineInputForm("CTSLABFRM", "Input For Continuous Slab/Waist slab staircase", 9600,
                      4200) {
  double y = labelledBox(1, "Write Fy in  N/mm2", 240, 240, 4200);
  y = labelledBox(2, "Write Fck in  N/mm2", 240, y, 4200);
  y = labelledBox(3, "If depth of slab is to be restrained then write \"1\" else write \"0\"", 240,
                  y, 4200);
  makeLabel(4, {240, y + 30, 4200, 0}, "Write the depth to be restrained in mm");
  makeText(4, {4500, y, 1095, 285});
  y += 480;
  text(5880, 240, 3000, "ALWAYS USE \"ENTER KEY\" TO STORE THE INPUT DATA", kHint, true);
  makeCommand(1, {240, y, 1215, 375}, "FINISH");
  makeCommand(2, {1560, y, 1215, 375}, "CLOSE");
  check(1, steelGrade());
  check(2, concreteGrade());
  // Shown by the flag, the depth box is the engine's depth: left empty it would be a depth of 0.
  check(4, given());
  onEnter(1, [this] {
    if (!filledOrAsk(1)) return;
    disableClose();
    Text(2).setFocus();
  });
  onEnter(2, [this] {
    if (filledOrAsk(2)) Text(3).setFocus();
  });
  onEnter(3, [this] {
    if (!filledOrAsk(3)) return;
    const auto flag = strictNumber(Text(3).text());
    if (!flag) return;
    if (*flag != 0) {
      Label(4).setVisible(true);
      Text(4).setVisible(true);
      Text(4).setFocus();
    } else {
      ui::MsgBox("Please click 'finish' command", ui::vbOKOnly);
    }
  });
  onEnter(4, [this] {
    if (filledOrAsk(4)) ui::MsgBox("Please click 'finish' command", ui::vbOKOnly);
  });
  Command(1).Click = [this] { finishClicked(); };
  bindClose(2, "As no fresh form is filled 'program.exe' will take the last saved values");
  fitClientArea();
}

void CTSLABFRM::onLoad() {
  Label(4).setVisible(false);
  Text(4).setVisible(false);
}

bool CTSLABFRM::depthRestrained() const {
  const auto flag = strictNumber(Text(3).text());
  return flag && *flag > 0;
}

bool CTSLABFRM::caseReads(const ui::TextBox& box) const {
  // The depth box stays on show when the flag is set back to 0.
  return &box != &Text(4) || depthRestrained();
}

void CTSLABFRM::finishClicked() {
  beginFinish();
  if (!allReadable()) return;
  // The flag decides whether the engine reads a depth line: a flag that is no number would
  // leave the file without its line and the engine misreading it.
  if (!strictNumber(Text(3).text())) {
    ui::MsgBox("Please write 1 or 0 in the box for the restrained depth and press Enter before "
               "FINISH.",
               ui::vbOKOnly);
    return;
  }
  if (!saveFinished(parameterFiles())) return;
  Unload();
}

std::vector<ParameterFile> CTSLABFRM::parameterFiles() {
  ParameterFile f("c:\\KVT\\ctslab1.cvl");
  f.record({value(1), value(2)});
  f.record({value(3)});
  if (depthRestrained()) f.record({value(4)});
  return {f};
}

// ---- beams of the last frame -----------------------------------------------------------------

BEMFRM::BEMFRM()
    : EngineInputForm("BEMFRM", "Input For Rectangular/Square Beam For The Current Frame", 12000,
                      5400) {
  double y = text(240, 240, 6000, "This program designs all the beams of the last executed frame ",
                  kNote, true)
                 .height() +
             360;
  const char* labels[] = {"Fy  in  N/mm2", "Fck  in N/mm2", "Limiting depth of beam in mm ",
                          "Condition number"};
  for (int n = 1; n <= 4; ++n) y = labelledBox(n, labels[n - 1], 240, y, 2880);
  makeCommand(1, {240, y + 120, 1215, 375}, "Finish");
  makeCommand(2, {1560, y + 120, 1215, 375}, "Close");
  makeCommand(3, {2880, y + 120, 1695, 375}, "Basic Information");
  makeCommand(4, {4680, y + 120, 1695, 375}, "Basic fundamental");
  double ny = 240;
  for (const char* note :
       {"Conditon 2 :-  If beam is simply-supported", "Conditon 3  :-  If beam is continuous/restrained",
        "Limiting depth is the allowable maximum depth , beyond which beam is designed as doubly "
        "reinforced "})
    ny += text(6600, ny, 4800, note, kLabel).height() + 60;
  // The beam section: its outline, the bars in the corners and the face bars halfway up.
  const double bx = 7800, by = ny + 360, bw = 1440, bd = 2400;
  rect(bx, by, bw, bd, kFigure);
  for (double cx : {bx + 180, bx + bw - 300})
    for (double cy : {by + 180, by + bd / 2 - 60, by + bd - 300}) rect(cx, cy, 120, 120, kHint, 3);
  word(bx, by + bd + 120, "Width in mm", kLabel);
  word(bx + bw + 240, by + bd / 2 - 360, "Depth in mm", kLabel);
  text(bx + bw + 240, by + bd / 2, 2400, "Face bar if depth is > 750 mm", kLabel);
  check(1, steelGrade());
  check(2, concreteGrade());
  check(3, inRange(design::Range::SectionSize));
  check(4, whole(2, 3));  // the two conditions the notes list
  enterChain({1, 2, 3, 4});
  bindFinish();
  bindClose();
  pageButton(3, "BEAMINFORMATIONFRM");
  pageButton(4, "designbasicinformationfrm");
  fitClientArea();
}

std::vector<ParameterFile> BEMFRM::parameterFiles() {
  ParameterFile f("C:\\KVT\\bem.cvl");
  f.record({value(1), value(2), value(3), value(4)});
  return {f};
}

// ---- columns of the last frame ---------------------------------------------------------------

colfrm::colfrm()
    : RowTableForm("colfrm", "Input Data For Column For The Current Run Frame.", 12000, 7000,
                   plainLast(2)) {
  double y = 240;
  const char* labels[] = {"Fy  in  N/mm2", "Fck  in  N/mm2",
                          "Write the column number on which biaxial moment acts",
                          "Write the value of biaxial moment in KN-M"};
  for (int n = 1; n <= 4; ++n) y = labelledBox(n, labels[n - 1], 240, y, 3600);
  y += 120;
  y += text(240, y, 4800, "Table for biaxial moment", kLabel, true).height() + 60;
  table_ = tableBox(*this, {240, y, 4800, 1800});
  setListing(*table_);
  y += 1920;
  makeCommand(1, {240, y, 1215, 375}, "FINISH");
  makeCommand(2, {1560, y, 1215, 375}, "Close");
  makeCommand(3, {2880, y, 1215, 375}, "Edit Data");
  makeCommand(4, {240, y + 480, 2175, 375}, "Basic Information");
  makeCommand(5, {2520, y + 480, 4695, 375}, "Explaination regarding how Design of column works");
  double ny = 240;
  for (const char* note :
       {"The program gives a preliminary percentage of steel for every assumed column section of "
        "the last 2D frame executed.",
        "Single columns are designed exactly by the program \"Design I/T/H/L\" or with the "
        "interaction diagrams of the program \"Interaction Table\".",
        "For a 3D frame the biaxial moments are taken from the analysis directly: the table is "
        "meant for 2D frames only."})
    ny += text(6000, ny, 5400, note, kNote).height() + 120;
  text(6000, ny, 5400, "Always use Enter Key to store input data", kHint, true);

  setEditButton(Command(3));
  // Finish writes the stored rows, not the row being typed.
  entryRow(Text(3));
  entryRow(Text(4));
  onEnter(1, [this] {
    if (!filledOrAsk(1)) return;
    disableClose();
    Text(2).setFocus();
  });
  onEnter(2, [this] {
    if (filledOrAsk(2)) Text(3).setFocus();
  });
  onEnter(3, [this] {
    if (Text(3).text().empty()) Text(3).setText("0");
    Text(4).setFocus();
  });
  onEnter(4, [this] { lastBoxEnter(); });
  Command(3).Click = [this] {
    if (!chooseRow(nextRow - 1)) return;
    Text(3).setText(numberText(row(editRow)[0]));
    Text(4).setText(numberText(row(editRow)[1]));
    Text(3).setFocus();
  };
  bindFinish(1);
  bindClose(2);
  pageButton(4, "COLUMNINFORMATIONFRM");
  pageButton(5, "WORKINGCOLUMNINFORMATIONFRM");
  fitClientArea();
}

void colfrm::onLoad() {
  Command(3).setVisible(false);
}

void colfrm::lastBoxEnter() {
  if (editMode == 0 && Text(4).text().empty()) Text(4).setText("0");
  if (storeRow(boxValues(*this, {3, 4})) != Stored::Appended) return;
  Text(3).setText("");
  Text(4).setText("");
  Text(3).setFocus();
}

std::vector<ParameterFile> colfrm::parameterFiles() {
  ParameterFile grades("C:\\KVT\\col11.cvl");
  grades.record({value(1), value(2)});
  ParameterFile moments("C:\\KVT\\col12.cvl");
  for (int r = 1; r < nextRow; ++r) moments.record(row(r));
  moments.zeros(2);
  return {grades, moments};
}

// ---- short columns ---------------------------------------------------------------------------

COLUMNFRM::COLUMNFRM()
    : RowTableForm("COLUMNFRM", "Input Data For Short-column", 13200, 7800, plainLast(7)) {
  makeOption(1, {240, 240, 5400, 495},
             "Click this button if input data is to be taken from performed Analysis");
  makeOption(2, {240, 840, 5400, 495},
             "Click this button if input data is to be taken from screen");
  makeLabel(8, {6000, 270, 1800, 0}, "Fy  in  N/mm2");
  makeText(8, {7860, 240, 1095, 285});
  makeLabel(9, {6000, 690, 1800, 0}, "Fck  in  N/mm2");
  makeText(9, {7860, 660, 1095, 285});
  const char* labels[] = {"Member number",
                          "Fy  in  N/mm2",
                          "Fck  in  N/mm2",
                          "Pu vertical load in KN",
                          "\"B\" width of column in mm",
                          "\"Lex\" Effective length @ X-X in M",
                          "\"Ley\" Effective length @ Y-Y in M"};
  double y = 1560;
  for (int n = 1; n <= 7; ++n) {
    ui::Label& l = makeLabel(n, {240, y + 30, 2880, 0}, labels[n - 1]);
    makeText(n, {3180, y, 1095, 285});
    y += std::max(l.height() + 30, 285.0) + 75;
  }
  table_ = tableBox(*this, {4560, 1560, 6600, y - 1560});
  setListing(*table_);
  text(240, y + 120, 6000, "Always use Enter Key to store the data of textbox.", kHint, true);
  y += 480;
  makeCommand(1, {240, y, 1215, 375}, "FINISH");
  makeCommand(2, {1560, y, 1215, 375}, "Edit Data");
  makeCommand(3, {2880, y, 1695, 375}, "Basic Information");
  makeCommand(4, {4680, y, 1935, 375}, "Calculate Eff.length");
  makeCommand(5, {6720, y, 1215, 375}, "THEORY");

  // What the short column engine takes from each box; the row's boxes are emptied once stored.
  check(8, steelGrade());
  check(9, concreteGrade());
  check(Text(1), whole(1, 32767), false);
  check(Text(2), steelGrade(), false);
  check(Text(3), concreteGrade(), false);
  check(Text(4), inRange(design::Range::PointLoad), false);
  check(Text(5), inRange(design::Range::SectionSize), false);
  check(Text(6), inRange(design::Range::EffectiveLength), false);
  check(Text(7), inRange(design::Range::EffectiveLength), false);
  setEditButton(Command(2));
  Option(1).Click = [this] {
    inputSource = 1;
    showSource(1);
    Command(2).setVisible(false);
    Text(8).setFocus();
  };
  Option(2).Click = [this] {
    inputSource = 2;
    showSource(2);
    Text(1).setText(std::to_string(nextRow));
    Text(2).setFocus();
  };
  onEnter(8, [this] {
    if (filledOrAsk(8)) Text(9).setFocus();
  });
  onEnter(9, [this] { filledOrAsk(9); });
  onEnter(2, [this] {
    if (!Text(2).text().empty()) {
      Text(3).setFocus();
      return;
    }
    ui::MsgBox(kEnterValue, ui::vbOKOnly);
    Text(1).setFocus();
  });
  for (int n = 3; n <= 6; ++n)
    onEnter(n, [this, n] {
      if (filledOrAsk(n)) Text(n + 1).setFocus();
    });
  onEnter(7, [this] { lastBoxEnter(); });
  Command(2).Click = [this] {
    if (!chooseRow(nextRow - 1)) return;
    for (int n = 1; n <= 7; ++n) Text(n).setText(numberText(row(editRow)[n - 1]));
    Text(2).setFocus();
  };
  bindFinish(1);
  Command(3).Click = [this] {
    ui::forms().show("COLUMNINFORMATIONFRM", ui::vbModeless);
    Unload();
  };
  Command(4).Click = [this] { ui::forms().show("EFFLENGTHFRM", ui::vbModal, this); };
  Command(5).Click = [this] {
    ui::forms().show("AXIALCOLUMNTHEORYFRM", ui::vbModal, this);
    if (Text(2).effectivelyVisible()) Text(2).setFocus();
  };
  fitClientArea();
}

void COLUMNFRM::onLoad() {
  Command(2).setVisible(false);
  Option(1).setValue(false);
  Option(2).setValue(false);
  inputSource = 0;
  showSource(0);
}

void COLUMNFRM::showSource(int source) {
  for (int n = 8; n <= 9; ++n) {
    Label(n).setVisible(source == 1);
    Text(n).setVisible(source == 1);
  }
  for (int n = 1; n <= 7; ++n) {
    Label(n).setVisible(source == 2);
    Text(n).setVisible(source == 2);
  }
  table_->setVisible(source == 2);
}

std::string COLUMNFRM::rowLine(int r) const {
  std::string line = numberText(row(r)[0]) + ") ";
  for (std::size_t i = 1; i < row(r).size(); ++i) {
    if (i > 1) line += ',';
    line += numberText(row(r)[i]);
  }
  return line + "\r\n";
}

void COLUMNFRM::lastBoxEnter() {
  if (!filledOrAsk(7)) return;
  if (!allServe({&Text(1), &Text(2), &Text(3), &Text(4), &Text(5), &Text(6), &Text(7)})) return;
  if (storeRow(boxValues(*this, {1, 2, 3, 4, 5, 6, 7})) != Stored::Appended) return;
  for (int n : {1, 4, 5, 6, 7}) Text(n).setText("");
  Text(1).setText(std::to_string(nextRow));
  Text(4).setFocus();
}

bool COLUMNFRM::readyToFinish() {
  // Without a source the engine would be told nothing new and read an old table.
  if (inputSource != 0) return true;
  ui::MsgBox("Please choose where the column data come from (performed analysis or screen) "
             "before FINISH.",
             ui::vbOKOnly);
  return false;
}

std::vector<ParameterFile> COLUMNFRM::parameterFiles() {
  ParameterFile source("C:\\KVT\\COLUMN1.cvl");
  source.record({double(inputSource)});
  ParameterFile data("C:\\KVT\\COLUMN2.cvl");
  if (inputSource == 1) {
    data.record({value(8), value(9)});
  } else {
    for (int r = 1; r < nextRow; ++r) data.record(row(r));
    data.zeros(7);
  }
  return {source, data};
}

}  // namespace kvt::inputs
