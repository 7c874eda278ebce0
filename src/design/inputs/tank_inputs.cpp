#include "design/inputs/tank_inputs.h"

#include <algorithm>

#include "design/core/ranges.h"
#include "design/inputs/palette.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::inputs {

using namespace palette;

namespace {

constexpr double kColumn = 1455;  // width of a column of the entry row

const char* const kSlabClose =
    "As no new data are given, program SLABRECT.EXE will take last saved input data";

std::vector<bool> lastFieldPlain(int columns) {
  std::vector<bool> plain(static_cast<std::size_t>(columns), false);
  plain.back() = true;  // thickness or density: a plain number, 0 until stored
  return plain;
}

}  // namespace

// ---- the row-table forms of the slab and the tanks ------------------------------------------

PanelTableForm::PanelTableForm(const std::string& name, const std::string& caption, int columns,
                               Files files, const std::string& closeMessage,
                               bool focusAfterPage)
    : RowTableForm(name, caption, 15000, 9000, lastFieldPlain(columns)),
      columns_(columns),
      files_(files),
      focusAfterPage_(focusAfterPage),
      closeMessage_(closeMessage) {}

double PanelTableForm::conditions(double top, const char* numberHeading,
                                  const char* typeHeading1, const char* typeHeading2,
                                  const std::vector<std::string>& texts) {
  for (int block = 0; block < 2; ++block) {
    const double x = 240 + 5040 * block;
    word(x, top, numberHeading, kNote, true);
    word(x + 1560, top, block == 0 ? typeHeading1 : typeHeading2, kNote, true);
    for (int i = 0; i < 5; ++i) {
      const int n = 5 * block + i + 1;
      word(x + 360, top + 300 + 255 * i, std::to_string(n), kLabel);
      word(x + 1560, top + 300 + 255 * i, texts[static_cast<std::size_t>(n - 1)], kLabel);
    }
  }
  return top + 300 + 255 * 5 + 120;
}

double PanelTableForm::entryRow(const char* fckLabel, const char* fyLabel,
                                const std::vector<std::string>& headings, double top) {
  double y = labelledBox(1, fckLabel, 240, top, 1560);
  y = labelledBox(2, fyLabel, 240, y, 1560) + 120;
  double headingHeight = 0;
  for (std::size_t k = 0; k < headings.size(); ++k)
    headingHeight =
        std::max(headingHeight,
                 text(240 + kColumn * double(k), y, kColumn - 120, headings[k], kLabel).height());
  y += headingHeight + 60;
  for (int k = 1; k <= columns_; ++k)
    makeBox("r1c" + std::to_string(k), {240 + kColumn * (k - 1), y, kColumn - 120, 285});
  return y + 405;
}

double PanelTableForm::listing(double top, const std::string& heading, const std::string& note) {
  const double y = top + text(240, top, kColumn * columns_, heading, kLabel, true).height() + 60;
  listingBox_ = std::make_unique<ui::RichTextBox>(
      *this, "RichTextBox1", ui::Place{240, y, kColumn * columns_ - 120, 2160});
  listingBox_->setLocked(true);
  listingBox_->setScrollBars(2);
  setListing(*listingBox_);
  text(240 + kColumn * columns_, y, 1800, note, kHint, true);
  return y + 2280;
}

void PanelTableForm::checkSlabBoxes(Check fck, Check fy) {
  check(1, fck);
  check(2, fy);
  // The entry row is emptied once stored: its boxes are checked where typed, not at Finish.
  check(r1c(2), inRange(design::Range::SlabSpan), false);
  check(r1c(3), inRange(design::Range::SlabSpan), false);
  check(r1c(4), inRange(design::Range::AreaLoad), false);
  check(r1c(5), whole(1, 10), false);  // the conditions the form lists
  check(r1c(6), inRange(design::Range::SlabThickness, true), false);
}

void PanelTableForm::wire() {
  setEditButton(Command(1));
  onEnter(1, [this] {
    disableClose();
    if (filledOrAsk(1)) Text(2).setFocus();
  });
  onEnter(2, [this] {
    if (!filledOrAsk(2)) return;
    r1c(1).setText(std::to_string(nextRow));
    r1c(2).setFocus();
  });
  for (int k = 2; k < columns_; ++k)
    onEnter(r1c(k), [this, k] {
      if (r1c(k).text().empty()) r1c(k).setText("0");
      r1c(k + 1).setFocus();
    });
  onEnter(r1c(columns_), [this] { lastBoxEnter(); });
  Command(1).Click = [this] { editData(); };
  bindFinish(Command(2));
  bindClose(Command(3), closeMessage_);
  fitClientArea();
}

void PanelTableForm::onLoad() {
  Command(1).setVisible(false);
}

void PanelTableForm::lastBoxEnter() {
  ui::TextBox& last = r1c(columns_);
  if (editMode == 0 && last.text().empty()) last.setText("0");
  // A box left without its Enter is checked now: a row the engine would refuse is not stored.
  // (While editing with no row chosen the row goes nowhere, which the store says first.)
  std::vector<ui::TextBox*> entered;
  for (int k = 2; k <= columns_; ++k) entered.push_back(&r1c(k));
  if ((editMode == 0 || rowChosen_) && !allServe(entered)) return;
  std::vector<Value> values;
  for (int k = 1; k <= columns_; ++k) values.push_back(LeadingNumber(r1c(k).text()));
  if (storeRow(values) != Stored::Appended) return;
  for (int k = 1; k <= columns_; ++k) r1c(k).setText("");
  r1c(1).setText(std::to_string(nextRow));
  r1c(2).setFocus();
}

void PanelTableForm::editData() {
  if (!chooseRow(nextRow - 1)) return;
  for (int k = 1; k <= columns_; ++k) r1c(k).setText(numberText(row(editRow)[k - 1]));
  r1c(2).setFocus();
}

std::vector<ParameterFile> PanelTableForm::parameterFiles() {
  ParameterFile grades(files_.grades);
  grades.record({value(1), value(2)});
  ParameterFile rows(files_.rows);
  for (int r = 1; r < nextRow; ++r) rows.record(row(r));
  rows.zeros(columns_);
  return {grades, rows};
}

std::string PanelTableForm::savedSummary() {
  const auto grades = savedRecords(files_.grades);
  const auto rows = savedRecords(files_.rows);
  if (grades.empty() || grades[0].size() < 2 || rows.empty())
    return EngineInputForm::savedSummary();
  // The rows up to the end record of zeros: a slab panel's spans, a wall's height and length.
  const bool walls = columns_ == 4;
  std::vector<std::string> each;
  for (const std::vector<double>& r : rows) {
    if (r.size() < 3 || (r[0] == 0 && r[1] == 0)) break;
    each.push_back(walls ? numberText(r[1]) + " m high and " + numberText(r[2]) + " m long"
                         : numberText(r[1]) + " x " + numberText(r[2]) + " m");
  }
  std::string listed;
  for (std::size_t i = 0; i < each.size(); ++i)
    listed += (i == 0 ? ", " : i + 1 == each.size() ? " and " : ", ") + each[i];
  const char* kind = walls ? " wall" : " panel";
  return "fck " + numberText(grades[0][0]) + " and fy " + numberText(grades[0][1]) +
         " N/mm2 with " + (each.empty() ? std::string("no") : std::to_string(each.size())) +
         kind + (each.size() == 1 ? "" : "s") + listed;
}

// ---- rectangular slab / cover slab -----------------------------------------------------------

std::string slabfrm::namedOnClose() {
  return "the slab panels saved last, which the rectangular slab program and the tanks' cover "
         "slab share: " +
         savedSummary();
}

slabfrm::slabfrm()
    : PanelTableForm("slabfrm",
                     "Input Data For Regular Slab / Top Slab Of Water Tank (rectangular or square "
                     "only)",
                     6, {"C:\\KVT\\sb.cvl", "C:\\KVT\\sbs.cvl"}, kSlabClose, false) {
  double y = conditions(120, "Condition no.", "Type of condition", "Type of condtion",
                        {"All edges fix", "One short edge discontinuous",
                         "One long edge discontinuous", "Two adjacent edges dicontinuous",
                         "Two short edges discontinuous", "Two long edges discontinuous",
                         "One long edge continuous", "One short edge continuous",
                         "Discontinous on all four side", "One way slab"});
  y = entryRow("Fck in N/mm2", "Fy  in N/mm2",
               {"Member  no.", "Longer span in M", "Shorter span in M",
                "Load   in   KN/M2 (Factored load) ", "Condition number",
                "Thickness in mm if to be fixed by user"},
               y);
  y = listing(y, "Input   data   table (use button 'Edit data' for editing)",
              "Always use Enter Key to store input data");
  makeCommand(1, {240, y, 1215, 375}, "Edit  data");
  makeCommand(2, {1560, y, 1215, 375}, "Finish");
  makeCommand(3, {2880, y, 1215, 375}, "Close");
  makeCommand(4, {4200, y, 1695, 375}, "Basic  Information");
  makeCommand(5, {6000, y, 4215, 435},
              "Guide line for effective depth assumtion of water tank cover slab");
  // A slab on beams: a circle crossed by two pairs of horizontal and three pairs of vertical
  // beam lines.
  const double sx = 11160, sy = 240;
  ui::Shape& c = rect(sx + 480, sy + 240, 2160, 2160, kFigure, 3);
  c.setBorderWidth(2);
  for (double yy : {sy + 840.0, sy + 1800.0}) {
    line(sx, yy - 60, sx + 3120, yy - 60, kLabel);
    line(sx, yy + 60, sx + 3120, yy + 60, kLabel);
  }
  for (double xx : {sx + 720.0, sx + 1560.0, sx + 2400.0}) {
    line(xx - 60, sy, xx - 60, sy + 2640, kLabel);
    line(xx + 60, sy, xx + 60, sy + 2640, kLabel);
  }
  double ny = sy + 2880;
  ny += text(sx - 240, ny, 3720, "INFORMATION REGARDING DEAD LOADS : -", kNote, true).height();
  for (const char* note :
       {"112.5MM THICK BRICK MASNORY WALL : - 6.5 KN/M", "225MM THICK BRICK MASNORY WALL : - 13 KN/M",
        "112.5MM THICK BRICK MASNORY WALL :- 2.2 KN/M2", "FLOORING ON FLOOR : - 1 KN/M2",
        "100MM THICK R.C.C WALL : - 7 KN/M", "BRICK BAT WATER PROOFING : - 20 KN/M3",
        "R.C.C ELEMENT : - 25 KN/M3", "P.C.C : - 24 KN/M3", "RUBBLE MASNORY : - 24 KN/M3",
        "ASBESTOS SHEET : - 0.15 KN/M2", "G.I SHEET  1MM THICK : - 0.085 KN/M2",
        "WATER : - 9.81 KN/M3", "I.P.S : - 0.2 KN/M2"})
    ny += text(sx - 240, ny, 3720, note, kLabel).height();
  pageButton(4, "SLABINFORMATIONFRM");
  pageButton(5, "DEPTHFRM");
  checkSlabBoxes(concreteGrade(), steelGrade());
  wire();
}

// ---- bottom slab -----------------------------------------------------------------------------

CTANKFRM::CTANKFRM()
    : PanelTableForm("CTANKFRM",
                     "Input Data For Bottom Slab Of Water Tank (rectangular or square only)", 6,
                     {"C:\\KVT\\sb1.cvl", "C:\\KVT\\sbs1.cvl"}, kSlabClose, true) {
  double y = conditions(120, "Condition number", "Type of condition", "Type of condition",
                        {"All edges fix", "One short edge discontinuous",
                         "One long edge discontinuous", "Two adjacent edges dscontinuous",
                         "Two short edges discontinuous", "Two long edges discontinuous",
                         "One long edge continuous", "One short edge continuous",
                         "discontinuous from all four sides", "One way slab"});
  y = entryRow("Fck in N/mm2", "Fy in N/mm2",
               {"member number", "Longer span in M", "Shorter span in M",
                "Load  in  KN/M2 (Factored load)", "Condition number",
                "Thickness in mm if it is to fixed by user"},
               y);
  y = listing(y, "Input data table (use button 'Edit data' for editiing)",
              "Allways use Enter Key to store the input data");
  makeCommand(1, {240, y, 1215, 375}, "Edit data ");
  makeCommand(2, {1560, y, 1215, 375}, "Finish");
  makeCommand(3, {2880, y, 1215, 375}, "Close");
  makeCommand(4, {240, y + 480, 5655, 375},
              "MINIMUM REINFORCEMENT REQUIRED IN BASE SLAB AS PER IS 3370");
  text(6000, y, 4920,
       "When bottom slab is base slab resting on ground then load to be given in KN/M2 is the "
       "upward pressure from the soil, when tank is empty. Base slabs are provided with minimum "
       "depth 200mm and minimum reinforcement as per IS 3370. Please click command \"Minimum "
       "reinforcement in base slab\" , to see the details. ",
       kNote);
  pageButton(4, "BASESLABREINFORCEMENTFRM", 1);
  // The bottom slab holds the liquid: its concrete needs the working stresses of the tables.
  checkSlabBoxes(liquidConcreteGrade(), steelGrade());
  wire();
}

// ---- container wall --------------------------------------------------------------------------

TANKFRM::TANKFRM()
    : PanelTableForm("TANKFRM",
                     "Input Data For Container Wall Of Water Tank. (subjected to triangular "
                     "load) ",
                     4, {"C:\\KVT\\sb2.cvl", "C:\\KVT\\sbs2.cvl"}, kCloseMessage, true) {
  double y = entryRow("Fck in N/mm2", "Fy in N/mm2",
                      {"member number", "Height of wall in M",
                       "Length/Diameter of container wall  in  M",
                       "Density in KN/M3 Of Liquid in Tank"},
                      240);
  y = listing(y, "Input Data Table (use button 'Edit data' for editing)",
              "Always use Enter Key to store input data");
  makeCommand(1, {240, y, 1215, 375}, "Edit data");
  makeCommand(2, {1560, y, 1215, 375}, "Finish");
  makeCommand(3, {2880, y, 1215, 375}, "Close");
  makeCommand(4, {4200, y, 3375, 375}, "Minimum reinforcement required in walls");
  text(240, y + 480, 7440,
       "CHECK THE RESULTS SATISFY THE CRACK WIDTH WHICH SHOULD BE < 0.2 MM ON \"CRACK WIDTH\" "
       "PROGRAM. ",
       kNote, true);
  // The wall on the base slab, its triangular load widest at the foot, and the joint.
  const double wx = 8640, top = 600, foot = 3960;
  rect(wx, top, 300, foot - top, kFigure);
  rect(wx - 600, foot, 2760, 300, kFigure);
  line(wx + 300, top, wx + 1500, foot, kBlue, 2);
  line(wx + 1500, foot, wx + 300, foot, kBlue, 2);
  for (int i = 1; i <= 5; ++i) {
    const double yy = top + (foot - top) * i / 6;
    arrow(wx + 300 + 1200 * (yy - top) / (foot - top), yy, wx + 330, yy, kBlue);
  }
  word(wx - 720, 1800, "Wall", kLabel, true);
  word(wx + 1080, 1800, "Triangular  load", kBlue, true);
  line(wx - 120, foot + 300, wx + 420, foot + 300, kHint, 3);
  text(wx - 600, foot + 420, 3600, "Wall with fixed or hinged joint with base slab", kNote);
  pageButton(4, "WALLMINIMUMREINFORCEMENTFRM", 1);
  check(1, liquidConcreteGrade());
  check(2, liquidSteelGrade());
  check(r1c(2), inRange(design::Range::TankHeight), false);
  check(r1c(3), inRange(design::Range::TankDiameter), false);
  check(r1c(4), inRange(design::Range::UnitWeight), false);
  wire();
}

// ---- strip footing of the underground tank ---------------------------------------------------

FOOTFRM::FOOTFRM()
    : EngineInputForm("FOOTFRM", "Input Data For Strip Footing Of Ugtank", 12000, 6000) {
  const char* labels[] = {"S.B.C  in  KN/M2", "Shorter span of water tank in M",
                          "Longer span of water tank in M", "Fck  in  N/mm2", "Fy  in  N/mm2",
                          "Height of wall in M"};
  double y = 240;
  for (int n = 1; n <= 6; ++n) y = labelledBox(n, labels[n - 1], 240, y, 2880);
  makeCommand(1, {240, y + 120, 1215, 375}, "Finish");
  makeCommand(2, {1560, y + 120, 1215, 375}, "Close");
  makeCommand(3, {240, y + 600, 4095, 375}, "Minimum reinforcement to be provided in base slab");
  text(240, y + 1080, 4200, "Always use Enter Key to store input data", kHint, true);
  // The tank in section: two walls on strip footings, the bottom slab between them, water
  // pressure on the walls and the slab, the soil pressure under it.
  const double left = 5160, right = 10320, top = 480, slab = 3120;
  for (double x : {left, right - 240}) {
    rect(x, top, 240, slab - top, kFigure);
    rect(x - 360, slab + 240, 960, 240, kFigure);
  }
  rect(left + 240, slab, right - left - 480, 240, kFigure);
  line(left + 240, top + 600, left + 1200, slab, kBlue, 2);
  line(right - 240, top + 600, right - 1200, slab, kBlue, 2);
  word(left + 600, 1560, "Triangular  load", kBlue);
  word(left - 480, slab + 540, "Strip foundation", kLabel);
  for (int i = 0; i < 7; ++i) {
    const double x = left + 960 + 480 * i;
    arrow(x, slab - 480, x, slab - 30, kBlue);
    arrow(x, slab + 960, x, slab + 270, kNote);
  }
  word(left + 1440, slab - 780, "Water pressure on bottom slab", kBlue);
  word(left + 1800, slab + 1020, "Upward soil pressure", kNote);
  text(left, slab + 1380, 5400,
       "NOTE :- IN CASE OF WATERPRESSURE ON BOTTOM SLAB IS NULIFFIED BY UPWARD SOIL PRESSURE",
       kNote, true);
  check(1, inRange(design::Range::BearingCapacity));
  check(2, inRange(design::Range::TankDiameter));
  check(3, inRange(design::Range::TankDiameter));
  check(4, concreteGrade());
  check(5, steelGrade());
  check(6, inRange(design::Range::TankHeight));
  enterChain({1, 2, 3, 4, 5, 6});
  bindFinish();
  bindClose();
  pageButton(3, "BASESLABREINFORCEMENTFRM", 1);
  fitClientArea();
}

std::vector<ParameterFile> FOOTFRM::parameterFiles() {
  ParameterFile f("C:\\KVT\\fbt.cvl");
  f.record({value(1), value(2), value(3), value(4), value(5), value(6)});
  return {f};
}

// ---- Intz tank -------------------------------------------------------------------------------

intzfrm::intzfrm()
    : EngineInputForm("intzfrm",
                      "Input For Intz Tank (This program helps in giving a initial section which "
                      "is to be checked for earthquake and windloads)",
                      12000, 7200) {
  const char* labels[] = {"Capacity of Intz tank in liters",
                          "Density of liquid in KN/M3",
                          "Fy  in  N/mm2",
                          "Fck  in  N/mm2",
                          "Live load on top dome in KN/M2",
                          "Length of gallary in M",
                          "Live load on gallery in KN/M2",
                          "Angle of conical shell wall with the horizontal \"Theta\"    (45 degree "
                          "preferable)",
                          "Height of shaft wall in M",
                          "Type of earth-quake zone i.e  1/2/3/4/5",
                          "S.B.C in KN/M2"};
  double y = 240;
  for (int n = 1; n <= 11; ++n) y = labelledBox(n, labels[n - 1], 240, y, 3600);
  makeCommand(1, {240, y + 120, 1215, 375}, "Finish");
  makeCommand(2, {1560, y + 120, 1215, 375}, "Close");
  text(2880, y + 120, 2400, "Always use \"Enter key\" to store the input data", kHint, true);
  // The tank in elevation, from the top dome down to the raft.
  const double cx = 8520;
  line(cx - 1200, 960, cx, 480, kFigure, 2);
  line(cx, 480, cx + 1200, 960, kFigure, 2);
  word(cx + 1320, 480, "Top dome", kLabel);
  rect(cx - 1260, 960, 2520, 120, kFigure);
  word(cx + 1320, 900, "Top ring beam", kLabel);
  line(cx - 1200, 1080, cx - 1200, 2400, kFigure, 2);
  line(cx + 1200, 1080, cx + 1200, 2400, kFigure, 2);
  word(cx + 1320, 1440, "Water tank cylindrical  wall", kLabel);
  line(cx - 1680, 2280, cx - 1200, 2280, kFigure, 2);
  word(cx - 2880, 2040, "Gallery", kLabel);
  rect(cx - 1260, 2400, 2520, 120, kFigure);
  word(cx + 1320, 2340, "Middle ring beam", kLabel);
  line(cx - 1200, 2520, cx - 600, 3120, kFigure, 2);
  line(cx + 1200, 2520, cx + 600, 3120, kFigure, 2);
  word(cx + 1320, 2700, " Conical shell wall", kLabel);
  word(cx - 2880, 2880, "angle \"Theta\"", kHint);
  rect(cx - 660, 3120, 1320, 120, kFigure);
  word(cx + 1320, 3060, "Bottom ring beam", kLabel);
  line(cx - 600, 3120, cx, 2760, kBlue);
  line(cx, 2760, cx + 600, 3120, kBlue);
  word(cx - 300, 2520, "Bottom dome", kBlue);
  line(cx - 600, 3240, cx - 600, 5520, kFigure, 2);
  line(cx + 600, 3240, cx + 600, 5520, kFigure, 2);
  word(cx + 720, 4200, "Wall of cylindrical shaft", kLabel);
  arrow(cx - 1080, 4440, cx - 1080, 3240, kHint);
  arrow(cx - 1080, 4440, cx - 1080, 5520, kHint);
  word(cx - 2400, 4320, "height of shaft", kHint);
  line(cx - 2400, 5520, cx + 2400, 5520, kNote);
  word(cx + 2040, 5280, "G.L", kNote);
  rect(cx - 1440, 5880, 2880, 240, kFigure);
  word(cx - 1200, 6180, "Section fo circular raft", kLabel);
  // What the Intz tank engine takes from each box.
  check(1, inRange(design::Range::TankCapacity));
  check(2, inRange(design::Range::UnitWeight));
  check(3, liquidSteelGrade());
  check(4, liquidConcreteGrade());
  check(5, between(0, 50));
  check(6, between(0, 5));
  check(7, between(0, 50));
  check(8, between(30, 60));
  check(9, inRange(design::Range::BuildingHeight));
  check(10, whole(1, 5));
  check(11, inRange(design::Range::BearingCapacity));
  enterChain({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  bindFinish();
  bindClose();
  fitClientArea();
}

std::vector<ParameterFile> intzfrm::parameterFiles() {
  ParameterFile f("C:\\KVT\\intz1.cvl");
  f.record({value(1), value(2), value(3), value(4)}).record({value(5)});
  f.record({value(6), value(7)}).record({value(8)}).record({value(9)});
  f.record({value(10)}).record({value(11)});
  return {f};
}

std::string intzfrm::savedSummary() {
  const auto tank = savedRecords("C:\\KVT\\intz1.cvl");
  if (tank.empty() || tank[0].empty()) return EngineInputForm::savedSummary();
  return "an Intz tank of " + numberText(tank[0][0]) + " litres";
}

void intzfrm::finished() {
  secondPageOwner_ = owner();
}

void intzfrm::afterUnload() {
  ui::forms().show("contiintzfrm", ui::vbModal, secondPageOwner_);
}

contiintzfrm::contiintzfrm() : EngineInputForm("contiintzfrm", "Intz Tank", 9000, 5000) {
  text(240, 240, 5520,
       "Do you want to edit data  of container ellement's  assumed by the program?", kLabel,
       true);
  makeOption(1, {6000, 240, 1095, 255}, "YES");
  makeOption(2, {7200, 240, 1095, 255}, "NO");
  const char* yesLabels[] = {
      "Inner diameter of tank in Mt",
      "Height of top dome slab from it's chord in Mt",
      "Height of container cylindrical wall in M",
      "Height of bottom dome slab from it's chord in M",
      "Inner radius of bottom dome/cylindrical shaft in M",
      "Write:-Soil Type: 1 - For rocky and hard soil,2 - For medium soil, 3 - For soft soil ",
      " Multiplying factor for Damping (Factor  = 1 for 5% Damping)"};
  double y = 720;
  for (int n = 1; n <= 7; ++n) {
    ui::Label& l = makeLabel(n, {240, y + 30, 5520, 0}, yesLabels[n - 1]);
    nameBox(makeText(n, {5880, y, 1095, 285}), yesLabels[n - 1]);
    l.setVisible(false);
    Text(n).setVisible(false);
    y += std::max(l.height() + 30, 285.0) + 75;
  }
  // The NO group stands where the first two boxes of the YES group stand.
  const char* noLabels[] = {
      " Write:-Soil Type: 1 - For rocky and hard soil,2 - For medium soil, 3 - For soft soil ",
      " Multiplying factor for Damping (Factor  = 1 for 5% Damping)"};
  for (int n = 8; n <= 9; ++n) {
    const double top = Text(n - 7).top();
    ui::Label& l = makeLabel(n, {240, top + 30, 5520, 0}, noLabels[n - 8]);
    nameBox(makeText(n, {5880, top, 1095, 285}), noLabels[n - 8]);
    l.setVisible(false);
    Text(n).setVisible(false);
  }
  makeCommand(1, {240, y + 120, 1215, 375}, "FINISH");
  text(1560, y + 180, 5400, "Always use Enter-key after filling data in text box to save it.",
       kHint, true);
  Option(1).Click = [this] {
    containerOption = 1;
    showGroup(true);
    Text(1).setFocus();
  };
  Option(2).Click = [this] {
    containerOption = 2;
    showGroup(false);
    Text(8).setFocus();
  };
  for (int n = 1; n <= 9; ++n)
    onEnter(n, [this, n] {
      if (!filledOrAsk(n)) return;
      if (n != 7 && n != 9) Text(n + 1).setFocus();
    });
  // What the Intz tank engine takes from each box of the two groups: an empty box is no value.
  check(1, inRange(design::Range::TankDiameter));
  check(2, inRange(design::Range::DomeRise));
  check(3, inRange(design::Range::TankHeight));
  check(4, inRange(design::Range::DomeRise));
  check(5, inRange(design::Range::RingRadius));
  for (int n : {6, 8}) check(n, whole(1, 3));
  for (int n : {7, 9}) check(n, inRange(design::Range::DampingFactor));
  Command(1).Click = [this] { finishClicked(); };
  fitClientArea();
}

void contiintzfrm::onLoad() {
  Option(1).setValue(false);
  containerOption = 0;
  containerFlag = 0;
}

void contiintzfrm::showGroup(bool yes) {
  for (int n = 1; n <= 9; ++n) {
    const bool show = (n <= 7) == yes;
    Label(n).setVisible(show);
    Text(n).setVisible(show);
  }
}

void contiintzfrm::finishClicked() {
  beginFinish();
  if (!allReadable()) return;
  // Without an answer the engine would be told to assume the container and get two empty
  // values: the question must be answered first.
  if (containerOption == 0) {
    ui::MsgBox("Please answer YES or NO to the question before FINISH.", ui::vbOKOnly);
    return;
  }
  containerFlag = containerOption == 1 ? 1 : 0;
  if (!saveFinished(parameterFiles())) return;
  Unload();
}

std::string contiintzfrm::savedSummary() {
  const auto flag = savedRecords("C:\\KVT\\INTZ2.CVL");
  const auto values = savedRecords("C:\\KVT\\INTZ3.CVL");
  const bool given = !flag.empty() && !flag[0].empty() && flag[0][0] == 1;
  const std::size_t count = given ? 7 : 2;
  std::vector<std::string> v;
  for (std::size_t i = 0; i < values.size() && i < count; ++i)
    v.push_back(values[i].empty() ? std::string("?") : numberText(values[i][0]));
  if (flag.empty() || v.size() < count) return EngineInputForm::savedSummary();
  const std::size_t soil = given ? 5 : 0;
  std::string container =
      given ? "the container given: inner diameter " + v[0] + " m, top dome rise " + v[1] +
                  " m, cylindrical wall " + v[2] + " m high, bottom dome rise " + v[3] +
                  " m, bottom dome and shaft radius " + v[4] + " m"
            : std::string("the container proportioned by the program");
  return container + "; soil type " + v[soil] + ", damping factor " + v[soil + 1];
}

std::vector<ParameterFile> contiintzfrm::parameterFiles() {
  ParameterFile flag("C:\\KVT\\INTZ2.CVL");
  flag.record({containerFlag});
  ParameterFile values("C:\\KVT\\INTZ3.CVL");
  if (containerOption == 1)
    for (int n = 1; n <= 7; ++n) values.record({value(n)});
  else
    for (int n = 8; n <= 9; ++n) values.record({value(n)});
  return {flag, values};
}

}  // namespace kvt::inputs
