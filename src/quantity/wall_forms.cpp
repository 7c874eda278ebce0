#include "quantity/wall_forms.h"

#include "runtime/numbers.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::quantity {

namespace {
constexpr const char* kNote =
    "  NOTE :- NO WASTAGE OF MATERIAL IS TAKEN IN ACCOUNT ABOVE AND RESULTS ARE ESTIMATED "
    "QUANTITY";
constexpr const char* kProjectCaption = "OPEN FILE TO COPY / PASTE DATA FOR THE PROJECT";
constexpr const char* kProjectTip =
    "Makeing of project file by copy/paste required result from -detail calculation-.";
constexpr const char* kDeductionArrow =
    "Please follow the arrow which will allow you to fill data easily and will help you in "
    "calculation of total deduction";
constexpr ui::Color kTeal = ui::RGB(0, 128, 128);
constexpr const char* kMixZero = "The cement and sand parts of the mix add up to 0.";

// A side box (the mix, the thickness) read strictly; 0 for one that is empty, or no number (each
// use is checked first by sideProblem).
double val(const ui::TextBox& box) {
  return ui::boxNumber(box.text()).value_or(0);
}

// The first of the side boxes whose text is no number a plaster can take ("1,5", "4O"), quoted;
// "" when they all serve.
std::string sideProblem(std::initializer_list<const ui::TextBox*> boxes) {
  for (const ui::TextBox* b : boxes)
    if (std::string p = ui::numberProblem(b->text(), ui::labelOf(*b), ui::Need::ZeroOrMore,
                                          ui::Blank::Zero);
        !p.empty())
      return p;
  return {};
}

// The same, told with the box in question taking the focus: true when they serve.
bool sidesServe(std::initializer_list<ui::TextBox*> boxes) {
  for (ui::TextBox* b : boxes)
    if (const std::string p = sideProblem({b}); !p.empty()) {
      ui::MsgBox(p, ui::vbOKOnly);
      ui::focusIfAble(*b);
      return false;
    }
  return true;
}
}  // namespace

// ---- internal plaster ----------------------------------------------------------------------

double roomPlasterArea(double L, double B, double H, double D) {
  return (2 * L + 2 * B) * H - D + L * B;
}

QAPLASTERFRM::QAPLASTERFRM()
    : OpeningListForm("QAPLASTERFRM", "Estimate of Internal plaster quantity.",
                      {"Save your Drawing File", "INPUT DATA FILE", "QPT", "c:\\kvt\\plaster.doc",
                       58},
                      7, {false, false, false, false, false, false, true}, ".RRT") {
  label(0, 120, 14400,
        "ALL DIMENSION IN FTS. (NOTE:- ENTER KEY HAS TO BE PRESS FOR EACH TEXTBOX THEN ONLY "
        "DATA WILL BE STORED IN MEMORY)",
        true)
      .setHeight(240);
  line(2280, 360, 12120, 360, ui::vbRed);
  label(3840, 480, 10000,
        "THICKNESS OF PLASTER CONCIDERED IS 1/2\" i.e .04166667, U CAN CHANGE AS REQUIRED ");
  RichTextBox1.move(1200, 840, 9855, 3375);
  label(11400, 1110, 1380, "Part of Cement");
  makeText(10, {12840, 1080, 1695, 285});
  label(11400, 1470, 1380, "Part of Sand");
  makeText(11, {12840, 1440, 1695, 285});
  const std::pair<int, const char*> row[] = {{1, "Serial number"},
                                             {2, "Length or room"},
                                             {3, "Breadth of room"},
                                             {4, "Height of room"},
                                             {5, "Total deduction of room"}};
  const double lefts[] = {1080, 2400, 3720, 5040, 6240};
  for (int i = 0; i < 5; ++i) {
    label(lefts[i], 4380, 1200, row[i].second);
    makeText(row[i].first, {lefts[i], 4920, i == 3 ? 975.0 : 1095.0, 285});
    setCaptionOf(row[i].first, row[i].second);
  }
  label(8040, 4470, 1880, "Thickness of plaster in ft");
  makeText(6, {9960, 4440, 1095, 285});
  label(7560, 4800, 7000,
        "CALCULATION OF TOTAL DEDUCTION DUE TO DOORS,WINDOWS AND OTHER OPENINGS", true);
  label(9960, 5160, 855, "HEIGHT");
  label(11040, 5160, 975, "WIDTH");
  makeText(13, {9960, 5520, 855, 285});
  makeText(14, {11040, 5520, 975, 285});
  makeCommand(9, {9960, 6000, 855, 375}, "EDIT", "Edit height/width table.");
  makeCommand(5, {11040, 6000, 975, 375}, "END", "Store the data.");
  RichTextBox2.move(12240, 5160, 2295, 2175);
  makeCommand(1, {360, 5760, 1095, 375}, "Finish", "Run the program");
  makeCommand(2, {1560, 5760, 1215, 375}, "Edit", "Edit data for selected number.");
  makeCommand(3, {2880, 5760, 1215, 375}, "Open File", "Open stored file.");
  makeCommand(4, {4200, 5760, 1215, 375}, "Delete File");
  makeCommand(6, {5520, 5760, 1815, 375}, "Detail Calculation", "Shows individual calculation.");
  makeCommand(7, {360, 6240, 5295, 375}, kProjectCaption, kProjectTip);
  makeCommand(8, {5760, 6240, 1815, 375}, "Delet Project File", "Delet project file.");
  const std::pair<int, const char*> results[] = {{7, "Approx. quantity of plaster"},
                                                 {8, "Quantity of Cement CFT"},
                                                 {9, "Quantity of Sand in CFT"},
                                                 {12, " Lime in Kg reqd for smooth plaster"}};
  for (int i = 0; i < 4; ++i) {
    const double top = 6720 + 360.0 * i;
    label(480, top + 30, 2700, results[i].second);
    makeText(results[i].first, {3240, top, 1695, 285}).setLocked(true);
  }
  // From the room's height down past the deduction box and across to the height box of the
  // openings, whose END fills the total deduction.
  arrow({{6040, 5060}, {6120, 5060}, {6120, 5640}, {9960, 5640}},
        {{6120, 5400}, {8040, 5640}, {9960, 5640}}, kTeal);
  setEntryBoxes({2, 3, 4, 5});
  // The room has a length, a breadth and a height; its deduction may be nil.
  setFieldNeeds({kSize, kSize, kSize, kNil});
  setSerialBox(1);
  bindButtons({1, 2, 3, 4, 6, 7, 8});
  setOpeningControls(13, 14, 5, 9, 5);
  fitClientArea();
}

void QAPLASTERFRM::onLoad() {
  OpeningListForm::onLoad();
  Text(6).setText("0.04166667");
  Text(10).setText("1");
  Text(11).setText("4");
}

void QAPLASTERFRM::enterField(int f) {
  ui::TextBox& box = entry(f);
  if (editMode == 0 && f == 3) ui::MsgBox(kDeductionArrow, ui::vbOKOnly);
  if (editMode == 0 && box.text().empty()) {
    askForValue(box);
    return;
  }
  if (!entryReadable(f)) return;
  if (f == 4 && !sidesServe({&Text(6)})) return;
  if (f == 4) store(5, val(Text(6)));  // the row takes the thickness in the box
  storeAndMove(f, val(box));
}

std::string QAPLASTERFRM::rowLine(int r, const std::string& number) const {
  return number + ")," + plain(cell(r, 1)) + "," + plain(cell(r, 2)) + "," + plain(cell(r, 3)) +
         "," + plain(cell(r, 4)) + "\r\n";
}

std::string QAPLASTERFRM::rebuiltRowLine(int r) const {
  // The list rebuilt after an edit numbers its rows without the ")".
  std::string line = rowLine(r, std::to_string(r));
  return line.erase(line.find(')'), 1);
}

void QAPLASTERFRM::showRowForEdit() {
  OpeningListForm::showRowForEdit();
  Text(6).setText(plain(num(editSerial, 5)));
}

void QAPLASTERFRM::refillFromLastRow() {
  refill(6, 5);
  // A row takes the mix only from a Finish or a file; until then both parts stay as typed.
  const int last = serialNo - 1;
  const bool mixed = last >= 1 && last <= kLastRow && cell(last, 6).has_value();
  refill(10, 6, mixed);
  refill(11, 7, mixed);
}

std::string QAPLASTERFRM::finishProblem() const {
  if (std::string p = sideProblem({&Text(6), &Text(10), &Text(11)}); !p.empty()) return p;
  return val(Text(10)) + val(Text(11)) == 0 ? kMixZero : "";
}

std::vector<SavedFile> QAPLASTERFRM::finishFiles(std::vector<int>& /*undefinedMix*/) {
  const double t = val(Text(6)), c = val(Text(10)), s = val(Text(11));
  RecordText data, report;
  report.line(blanks(16) + "Estimated Quantity For Internal Plaster" + blanks(18));
  report.line(dashes(73));
  report.blankLine();
  report.line("  Number   Int-Plaster Sqft   Cement cft   Sand  Cft    Lime  Kg");
  area = 0;
  const double k = 125 / (c + s);
  for (int i = 1; i < serialNo; ++i) {
    const double a = roomPlasterArea(num(i, 1), num(i, 2), num(i, 3), num(i, 4));
    area += a;
    auto& row = rows_[static_cast<std::size_t>(i)];
    row[4] = t;
    row[5] = c;
    row[6] = s;
    const double rc = a * k * t * 1.3 / 100;
    report.line("  " + FW(i, 6) + blanks(9) + F2(a, 10) + blanks(3) + F2(rc, 10) + blanks(2) +
                F2(s * rc, 10) + blanks(2) + F2(a * 5 / 100, 10) + "  MIX:-" + plain(c) + ":" +
                plain(s) + "  THICKNESS FT:-" + plain(t));
    data.record(row);
  }
  data.zeros(7);
  cement = area * k * t * 1.3 / 100;
  sand = s * cement;
  lime = area * 5 / 100;
  report.blankLine();
  report.line("  Total Int-Plaster Sqft:-" + F2(area, 10));
  report.line("  Cement     In      Cft:-" + F2(cement, 10) + "  (i.e in Kg:-" +
              F2(cementKg(throughText(cement)), 10) + ")");
  report.line("  Sand       In      Cft:-" + F2(sand, 10) + "  (i.e in Kg:-" +
              F2(aggregateKg(throughText(sand)), 10) + ")");
  report.line("  Lime       In       Kg:-" + F2(lime, 10));
  report.blankLine();
  report.line(kNote);
  return {{dataFilePath, data.bytes()}, {reportFilePath, report.bytes()}, sideFileToSave()};
}

void QAPLASTERFRM::showTotals() {
  Text(7).setText(plain(area));
  Text(8).setText(plain(cement));
  Text(9).setText(plain(sand));
  Text(12).setText(plain(lime));
  showTotalsDone();
}

// ---- masonry -------------------------------------------------------------------------------

MasonryQuantities masonryQuantities(const std::vector<double>& f) {
  const double L = f[0], B = f[1], D = f[2], T = f[3], c = f[4], s = f[5], A = f[6];
  const double courses = 10 / (D + 0.0416667);
  const double bedMortar = T * 0.416667 * courses;
  const double brickHeight = courses * D;
  const double perCourse = 10 / (L + 0.0416667);
  const double verticalMortar = brickHeight * perCourse * 0.0416667 * T;
  const double M = bedMortar + verticalMortar;
  const double brickVolume = T * 100 - M;
  const double bricks = brickVolume / (B * L * D);
  const double k = 125 / (s + c);
  const double C = k * M / 100 * 1.15;
  MasonryQuantities q;
  q.bricks = bricks * A / 100;
  q.cement = C * A / 100;
  q.sand = C * s * A / 100;
  return q;
}

QTYMASONARYFRM::QTYMASONARYFRM()
    : OpeningListForm("QTYMASONARYFRM", "ESTIMATED QUANTITY CALCULATION FOR MASNORY",
                      {"Save  Drawing File", "INPUT DATA FILE", "mas", "c:\\kvt\\masnory.doc", 54},
                      7, std::vector<bool>(7, true), ".MRT") {
  label(2760, 0, 12000,
        "ALL DIMENSION IN FT. (NOTE:- ENTER KEY HAS TO BE PRESS FOR EACH TEXTBOX THEN ONLY "
        "DATA WILL BE STORED IN MEMORY)",
        true)
      .setHeight(240);
  line(4920, 240, 14760, 240, ui::vbRed);
  brickSketch();
  const std::pair<int, const char*> row[] = {
      {11, "Serial number"},         {1, "Length of Brick in ft"},
      {2, "Breadth of Brick in ft"}, {3, "Depth of Brick in ft"},
      {4, "Thickness of wall in ft"}, {5, "Cement"},
      {6, "Sand"},                   {7, "Square feet of wall"}};
  const double tops[] = {240, 600, 960, 1320, 1680, 2400, 2760, 3120};
  label(120, 2070, 2600, "Parts of material in mortar", true);
  for (int i = 0; i < 8; ++i) {
    const bool mix = row[i].first == 5 || row[i].first == 6;
    label(mix ? 1680 : 120, tops[i] + 30, mix ? 1000 : 2580, row[i].second);
    makeText(row[i].first, {2760, tops[i], 1575, 285});
    setCaptionOf(row[i].first, row[i].second);
  }
  makeCommand(1, {120, 3960, 1335, 315}, "Finish", "Run the program");
  makeCommand(2, {1560, 3960, 1335, 315}, "Edit", "Edit data for selected number.");
  makeCommand(3, {3000, 3960, 1335, 315}, "Open File", "Open stored file.");
  makeCommand(4, {4440, 3960, 1335, 315}, "Delete File");
  makeCommand(6, {6240, 3960, 1935, 315}, "Detail  calculation", "Shows individual calculation.");
  makeCommand(7, {120, 4320, 5775, 315}, kProjectCaption, kProjectTip);
  makeCommand(8, {6240, 4320, 1935, 315}, "Delet Project File", "Delet project file.");
  const std::pair<int, const char*> results[] = {{8, "Number of Bricks in wall"},
                                                 {9, "Quantity of Cement in C.F.T"},
                                                 {10, "Quantity of Sand in C.F.T"}};
  for (int i = 0; i < 3; ++i) {
    label(120, 4710 + 360.0 * i, 2580, results[i].second);
    makeText(results[i].first, {2760, 4680 + 360.0 * i, 1575, 285}).setLocked(true);
  }
  RichTextBox1.move(8400, 600, 6495, 3375);
  label(8400, 4320, 6495, "Any kind of wastage in material is not taken in account");
  label(720, 5880, 9960,
        "CALCULATION OF WALL AREA IN SQFT(FOR DEDUCTION OF DOORS AND WINDOWS APPLY \"-VE\" SIGN "
        "TO HEIGHT ONLY)",
        true)
      .setHeight(240);
  line(720, 6120, 10680, 6120, ui::vbBlue);
  label(840, 6240, 1000, "HEIGHT");
  label(2040, 6240, 1000, "WIDTH");
  makeText(12, {720, 6600, 1095, 285});
  makeText(13, {1920, 6600, 1095, 285});
  makeCommand(9, {720, 7080, 1095, 375}, "EDIT", "Edit height/width table.");
  makeCommand(5, {1920, 7080, 1095, 375}, "END", "Store the data. ");
  // On one line over the list of wall lines, across to the right edge of the row list.
  label(3240, 6240, 11655,
        "Note:- For wall--> value of \"HEIGHT=+VE\" and \"WIDTH=+VE\"/ For deduction of "
        "door,window--> value of \"HEIGHT=-VE\" and \"WIDTH=+VE\"");
  RichTextBox2.move(3240, 6600, 2175, 3975);
  // From the sand part, where the row's typing pauses, round the buttons and results to the
  // height box of the wall lines whose END fills the wall area.
  arrow({{4440, 2880}, {6000, 2880}, {6000, 5760}, {360, 5760}, {360, 6720}, {720, 6720}},
        {{5220, 2880}, {6000, 5200}, {5000, 5760}, {360, 6240}, {720, 6720}}, kTeal);
  setEntryBoxes({1, 2, 3, 4, 5, 6, 7});
  // The brick's three sizes, the wall's thickness and its area are more than 0; a mix part may be
  // nil.
  setFieldNeeds({kSize, kSize, kSize, kSize, kNil, kNil, kSize});
  setSerialBox(11);
  bindButtons({1, 2, 3, 4, 6, 7, 8});
  // A wall's line has a positive height, a door's or a window's a negative one.
  setOpeningControls(12, 13, 5, 9, 7, ui::Need::NotZero);
  fitClientArea();
}

// A brick seen from one end: the end face (breadth by depth) in front, its length running back
// to the upper left.
void QTYMASONARYFRM::brickSketch() {
  const double left = 6240, right = 7320, top = 1440, bottom = 2160, dx = -1440, dy = -1020;
  const double edges[][4] = {{left, top, right, top},
                             {left, bottom, right, bottom},
                             {left, top, left, bottom},
                             {right, top, right, bottom},
                             {left + dx, top + dy, right + dx, top + dy},
                             {left, top, left + dx, top + dy},
                             {right, top, right + dx, top + dy},
                             {left, bottom, left + dx, bottom + dy},
                             {left + dx, top + dy, left + dx, bottom + dy}};
  for (const auto& e : edges) line(e[0], e[1], e[2], e[3], ui::vbBlack);
  label(4920, 1680, 540, "Length");
  label(6480, 2400, 600, "Breadth");
  label(7560, 1560, 480, "Depth");
}

void QTYMASONARYFRM::enterField(int f) {
  if (editMode == 0 && f == 6)
    ui::MsgBox("Please follow the arrow which will allow you to fill data easily and will help "
               "you in calculation of squarefeet of wall.",
               ui::vbOKOnly);
  OpeningListForm::enterField(f);
}

std::string QTYMASONARYFRM::finishProblem() const {
  for (int r = 1; r < serialNo; ++r) {
    const double L = num(r, 1), B = num(r, 2), D = num(r, 3);
    if (B * L * D == 0 || D + 0.0416667 == 0 || L + 0.0416667 == 0)
      return "Row " + std::to_string(r) + " has a brick length, breadth or depth of 0.";
    if (num(r, 5) + num(r, 6) == 0)
      return "The cement and sand parts of row " + std::to_string(r) + " add up to 0.";
  }
  return {};
}

std::vector<SavedFile> QTYMASONARYFRM::finishFiles(std::vector<int>& /*undefinedMix*/) {
  RecordText data, report;
  report.line(blanks(12) + "Calculation Of Masnory Quantity" + blanks(15));
  report.line(dashes(58));
  report.blankLine();
  report.line("  Number   Wallthickness Ft   Brick Qty   Cement Qty   Sand Qty");
  bricks = cement = sand = 0;
  for (int r = 1; r < serialNo; ++r) {
    std::vector<double> f;
    for (int i = 1; i <= 7; ++i) f.push_back(num(r, i));
    const MasonryQuantities q = masonryQuantities(f);
    bricks += q.bricks;
    cement += q.cement;
    sand += q.sand;
    report.line("  " + FW(r, 6) + blanks(9) + F2(f[3], 10) + blanks(2) + F2(q.bricks, 10) +
                blanks(3) + F2(q.cement, 10) + blanks(1) + F2(q.sand, 10) + "  MIX:-" +
                plain(f[4]) + ":" + plain(f[5]));
    data.record(f);
  }
  data.zeros(7);
  report.line("  Total Number Of Bricks :-" + FW(bricks, 9));
  report.line("  Quantity Of Cement Cft :-" + F2(cement, 9) + "  (i.e in Kg:-" +
              F2(cementKg(cement), 10) + ")");
  report.line("  Quantity Of Sand   Cft :-" + F2(sand, 9) + "  (i.e in Kg:-" +
              F2(aggregateKg(sand), 10) + ")");
  report.blankLine();
  report.line(kNote);
  return {{dataFilePath, data.bytes()}, {reportFilePath, report.bytes()}, sideFileToSave()};
}

void QTYMASONARYFRM::showTotals() {
  Text(8).setText(plain(bricks));
  Text(9).setText(plain(cement));
  Text(10).setText(plain(sand));
  showTotalsDone();
}

// ---- external plaster ----------------------------------------------------------------------

QAOUTERPLASTERFRM::QAOUTERPLASTERFRM()
    : OpeningListForm("QAOUTERPLASTERFRM", "ESTIMATE FOR OUTER PLASTER",
                      {"Save your Drawing File", "INPUT DATA FILE", "QPO",
                       "C:\\KVT\\OUTERPLASTER.DOC", 55},
                      6, std::vector<bool>(6, true), ".PRT") {
  label(0, 120, 14400,
        "ALL DIMENSION IN FTS. (NOTE:- ENTER KEY HAS TO BE PRESS FOR EACH TEXTBOX THEN ONLY "
        "DATA WILL BE STORED IN MEMORY)",
        true)
      .setHeight(240);
  line(2280, 360, 12120, 360, ui::vbRed);
  const std::pair<int, const char*> row[] = {{4, "FLOOR NUMBER"},
                                             {1, "OUTER PARAMETER OF FLOOR IN FT"},
                                             {2, "HEIGHT OF FLOOR IN FT"},
                                             {3, "TOTAL DEDUCTION ON THAT FLOOR IN SQFT"}};
  for (int i = 0; i < 4; ++i) {
    label(120, 510 + 360.0 * i, 4560, row[i].second);
    makeText(row[i].first, {4800, 480 + 360.0 * i, 1455, 285});
    setCaptionOf(row[i].first, row[i].second);
  }
  makeCommand(1, {120, 2160, 1095, 315}, "FINISH", "Run the program");
  makeCommand(2, {1320, 2160, 1095, 315}, "EDIT", "Edit data for selected number.");
  makeCommand(3, {2520, 2160, 1095, 315}, "OPEN FILE", "Open stored file.");
  makeCommand(4, {3720, 2160, 1215, 315}, "DELETE FILE");
  makeCommand(6, {5040, 2160, 1935, 315}, "DETAIL CALCULATION", "Shows individual calculation.");
  makeCommand(7, {120, 2520, 4815, 315}, kProjectCaption, kProjectTip);
  makeCommand(8, {5040, 2520, 1935, 315}, "DELET PROJECT FILE", "Delet project file.");
  const std::pair<int, const char*> results[] = {
      {8, "APPROX. ESTIMATED QTY OF EXTERNAL PLASTER IN SQFT"},
      {9, "QUANTITY OF CEMENT IN CFT"},
      {10, "QUANTITY OF SAND IN CFT"},
      {11, "QUANTITY OF WATER PROOFING CHEMICAL IN LITER"},
      {12, "QUANTITY OF LIME IN KG FOR SMOOTH CEMENT PASTE"}};
  for (int i = 0; i < 5; ++i) {
    label(120, 3030 + 360.0 * i, 4680, results[i].second);
    makeText(results[i].first, {4920, 3000 + 360.0 * i, 1455, 285}).setLocked(true);
  }
  RichTextBox1.move(7320, 600, 5055, 3735);
  label(8160, 4440, 1980, "PART OF MATERIALS", true);
  label(10200, 4440, 4935, "THICKNESS OF PLASTER CONCIDERED IS 2\" ie .16666 FT IF NOT CHANGED");
  label(7320, 4830, 800, "CEMENT");
  makeText(5, {8160, 4800, 975, 285});
  label(9240, 4830, 560, "SAND");
  makeText(6, {9840, 4800, 1095, 285});
  label(11040, 4830, 2600, "THICKNESS OF PLASTER IN FT");
  makeText(7, {13680, 4800, 1455, 285});
  label(360, 5280, 6800,
        "CALCULATION OF TOTAL DEDUCTION IN SQFT DUE TO DOORS,WINDOWS AND OTHER OPENINGS", true);
  label(360, 5700, 855, "HEIGHT");
  label(1440, 5700, 975, "WIDTH");
  makeText(13, {360, 6000, 855, 285});
  makeText(14, {1440, 6000, 975, 285});
  makeCommand(9, {360, 6480, 855, 375}, "EDIT", "Edit heigth/width table.");
  makeCommand(5, {1440, 6480, 975, 375}, "END", "Store the data.");
  RichTextBox2.move(2760, 6000, 2775, 4335);
  // From the floor's height down the form, between the buttons and the row list, and round to
  // the height box of the openings, whose END fills the total deduction.
  arrow({{6300, 1340}, {7140, 1340}, {7140, 5100}, {120, 5100}, {120, 6140}, {360, 6140}},
        {{6700, 1340}, {7140, 3210}, {3630, 5100}, {120, 5620}, {360, 6140}}, kTeal);
  setEntryBoxes({1, 2, 3});
  // The floor's perimeter and height are more than 0; its deduction may be nil.
  setFieldNeeds({kSize, kSize, kNil});
  setSerialBox(4);
  bindButtons({1, 2, 3, 4, 6, 7, 8});
  setOpeningControls(13, 14, 5, 9, 3);
  Text(7).KeyPress = [this](int& key) {
    if (key == ui::vbKeyReturn) thicknessEntered();
  };
  fitClientArea();
}

void QAOUTERPLASTERFRM::onLoad() {
  OpeningListForm::onLoad();
  Text(5).setText("1");
  Text(6).setText("4");
  Text(7).setText("0.16666");
}

void QAOUTERPLASTERFRM::enterField(int f) {
  ui::TextBox& box = entry(f);
  if (editMode == 0 && f == 2) ui::MsgBox(kDeductionArrow, ui::vbOKOnly);
  if (editMode == 0 && box.text().empty()) {
    askForValue(box);
    return;
  }
  if (!entryReadable(f)) return;
  if (f == 3 && !sidesServe({&Text(5), &Text(6), &Text(7)})) return;
  if (f == 3) {  // the row takes the mix and thickness in the boxes
    if (editMode == 0) {
      store(4, val(Text(5)));
      store(5, val(Text(6)));
    }
    store(6, val(Text(7)));
  }
  storeAndMove(f, val(box));
}

void QAOUTERPLASTERFRM::thicknessEntered() {
  if (!sidesServe({&Text(7)})) return;
  const double t = val(Text(7));
  for (int r = 1; r < serialNo && r <= kLastRow; ++r) rows_[static_cast<std::size_t>(r)][5] = t;
  listRows();
}

void QAOUTERPLASTERFRM::showRowForEdit() {
  OpeningListForm::showRowForEdit();
  Text(5).setText(plain(num(editSerial, 4)));
  Text(6).setText(plain(num(editSerial, 5)));
  Text(7).setText(plain(num(editSerial, 6)));
}

void QAOUTERPLASTERFRM::refillFromLastRow() {
  for (int i = 0; i < 3; ++i) refill(5 + i, 4 + i);
}

std::string QAOUTERPLASTERFRM::finishProblem() const {
  if (std::string p = sideProblem({&Text(5), &Text(6), &Text(7)}); !p.empty()) return p;
  return val(Text(5)) + val(Text(6)) == 0 ? kMixZero : "";
}

std::vector<SavedFile> QAOUTERPLASTERFRM::finishFiles(std::vector<int>& /*undefinedMix*/) {
  const double c = val(Text(5)), s = val(Text(6)), t = val(Text(7));
  RecordText data, report;
  report.line(blanks(14) + "Estimation Of External Plaster Quantity" + blanks(13));
  report.line(dashes(66));
  report.blankLine();
  report.line("  Number   Ext-plaster Sqft   Cement Cft   Sand  Cft");
  area = 0;
  for (int b = 1; b < serialNo; ++b) {
    auto& row = rows_[static_cast<std::size_t>(b)];
    plasterArea[static_cast<std::size_t>(b)] = num(b, 1) * num(b, 2) - num(b, 3);
    area += plasterArea[static_cast<std::size_t>(b)];
    row[3] = c;
    row[4] = s;
    row[5] = t;
    data.record(row);
  }
  data.zeros(6);
  const double k = 125 / (c + s);
  for (int b = 1; b < serialNo; ++b) {
    const double rc = k * plasterArea[static_cast<std::size_t>(b)] * t * 1.3 / 100;
    report.line("  " + FW(b, 6) + blanks(9) + F2(plasterArea[static_cast<std::size_t>(b)], 10) +
                blanks(3) + F2(rc, 10) + blanks(2) + F2(s * rc, 10) + "  MIX:-" + plain(c) + ":" +
                plain(s) + "  THICKNESS FT:-" + plain(t));
  }
  cement = area * k * t * 1.3 / 100;
  sand = s * cement;
  report.line("  Ext-Plaster In Sqft :-" + F2(area, 10));
  report.line("  Cement Qty  In Cft  :-" + F2(cement, 10) + "  (i.e in Kg:-" +
              F2(cementKg(cement), 10) + ")");
  report.line("   Sand Qty   In Cft  :-" + F2(sand, 10) + "  (i.e in Kg:-" +
              F2(aggregateKg(sand), 10) + ")");
  report.blankLine();
  report.line(kNote);
  return {{dataFilePath, data.bytes()}, {reportFilePath, report.bytes()}, sideFileToSave()};
}

void QAOUTERPLASTERFRM::showTotals() {
  Text(8).setText(plain(area));
  Text(9).setText(plain(cement));
  Text(10).setText(plain(sand));
  Text(12).setText(plain(area * 5 / 100));
  Text(11).setText(plain(cement * 0.2 / 1.25));
  showTotalsDone();
}

}  // namespace kvt::quantity
