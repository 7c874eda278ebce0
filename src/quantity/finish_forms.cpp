#include "quantity/finish_forms.h"

#include <cmath>

#include "app/shared_state.h"

namespace kvt::quantity {

namespace {
constexpr const char* kNote =
    "  NOTE :- NO WASTAGE OF MATERIAL IS TAKEN IN ACCOUNT ABOVE AND RESULTS ARE ESTIMATED "
    "QUANTITY";
constexpr const char* kProjectTip =
    "Makeing of project file by copy/paste required result from -detail calculation-.";
}  // namespace

// ---- tiles ---------------------------------------------------------------------------------

TileQuantities tileQuantities(const std::vector<double>& f, bool floor) {
  TileQuantities q;
  const double L = f[0], B = f[1], D = f[2], c = f[3], s = f[4], l = f[5], b = f[6], n = f[7];
  const double area = B * L;
  // The deduction of floor tiling is in running feet of the skirting line, so it lowers the
  // skirting only; the dado's deduction is an area of wall.
  q.net = floor ? area * n : (area - D) * n;
  const double k = 125 / (s + c);
  if (floor) q.skirting = (2 * B + 2 * L - D) * n;
  const double bed = q.net * (floor ? 0.16666 : 0.04166666);
  q.cement = bed * k / 100 + (floor ? 0.00696 : 0);
  q.sand = q.cement * s;
  q.tiles = q.net / (b * l);
  q.joints = (2 * b + 2 * l) * q.tiles * 0.0033 * 0.033;
  return q;
}

QATILEFRM::QATILEFRM()
    : EstimateForm("QATILEFRM", "ESTIMATED QUANTITY OF TILE.",
                   {"Save your Drawing File", "INPUT DATA FILE", "QTT", "c:\\kvt\\tile.doc", 56},
                   8, std::vector<bool>(8, true)) {
  label(0, 120, 14535,
        "ALL DIMENSIONS IN FT. (NOTE:- ENTER KEY HAS TO BE PRESS FOR EACH TEXTBOX THEN ONLY "
        "DATA WILL BE STORED IN MEMORY)",
        true);
  const std::pair<int, const char*> boxes[] = {
      {12, "Serial number"},          {1, "Length in F.T"},
      {2, "Depth/Breadth in F.T"},    {3, "Total deduction sqft/Rft"},
      {4, "Cement"},                  {5, "Sand"},
      {6, "Length of Tile in F.T"},   {7, "Breadth of Tile in F.T"},
      {8, "Identical numbers"}};
  const double tops[] = {480, 840, 1200, 1560, 2280, 2640, 3000, 3360, 3720};
  label(120, 1950, 2300, "Parts of material", true);
  for (std::size_t i = 0; i < 9; ++i) {
    const bool mix = boxes[i].first == 4 || boxes[i].first == 5;
    label(mix ? 840 : 120, tops[i] + 30, mix ? 1600 : 2340, boxes[i].second);
    makeText(boxes[i].first, {2520, tops[i], 1695, 285});
  }
  RichTextBox1.move(4800, 600, 8655, 3015);
  label(4800, 3720, 8655,
        "Note:- If you are calculating qty of floor tiles then deduction has to be in rft for "
        "calculation of skirting in rft, and for dedo deduction has to be in sqft");
  makeCommand(1, {120, 4320, 1575, 375}, "Finish", "Run the program");
  makeCommand(2, {1800, 4320, 1575, 375}, "Edit", "Edit data for selected number.");
  makeCommand(3, {3480, 4320, 1575, 375}, "Open File", "Open stored file.");
  makeCommand(4, {5160, 4320, 1575, 375}, "Delete File");
  makeCommand(5, {6840, 4320, 2055, 375}, "Detail Calculation", "Shows individual calculation.");
  makeCommand(6, {4440, 4800, 5535, 375}, "OPEN FILE TO COPY / PASTE DATA FOR THE PROJECT",
              kProjectTip);
  makeCommand(7, {4440, 5160, 2535, 375}, "Delet Project File", "Delet project file.");
  const std::pair<int, const char*> results[] = {{9, "Number of Tiles"},
                                                 {10, "Qty of Cement in CFT"},
                                                 {11, "Qty of Sand in CFT"},
                                                 {13, "White Cement for joints in Kg"},
                                                 {14, "Qty skirting in RFT"}};
  for (std::size_t i = 0; i < 5; ++i) {
    const double top = 5040 + 360.0 * static_cast<double>(i);
    label(120, top + 30, 2340, results[i].second);
    makeText(results[i].first, {2520, top, 1695, 285}).setLocked(true);
  }
  label(120, 7080, 14400,
        "Note:- If you are calculating quantity of dedo (glazed tiles) then \"length in F.T\" "
        "is periphery of the bathroom and \"depth/breadth in F.T\" is height of dedo. For "
        "flooring of room Length is of room and Breath is of a room.");
  label(120, 7680, 14400,
        "Note:- Sand bed thickness in case of flooring is taken by default as 0.1666Ft and in "
        "case of dedo mortar thickness is taken as 0.042Ft");
  setEntryBoxes({1, 2, 3, 4, 5, 6, 7, 8});
  // The floor or wall and the tile have sizes, and the row a count; a deduction or a mix part may
  // be nil.
  setFieldNeeds({kSize, kSize, kNil, kNil, kNil, kSize, kSize, kSize});
  setSerialBox(12);
  bindButtons({1, 2, 3, 4, 5, 6, 7});
  fitClientArea();
}

std::string QATILEFRM::finishProblem() const {
  for (int r = 1; r < serialNo; ++r) {
    if (num(r, 4) + num(r, 5) == 0)
      return "The cement and sand parts of row " + std::to_string(r) + " add up to 0.";
    if (num(r, 6) * num(r, 7) == 0)
      return "Row " + std::to_string(r) + " has a tile length or breadth of 0.";
  }
  return {};
}

std::vector<SavedFile> QATILEFRM::finishFiles(std::vector<int>& /*undefinedMix*/) {
  const bool floor = quantityRequest().tileWork == -1;
  RecordText data, report;
  report.line(blanks(12) + "Estimation Of Tile Quantity" + blanks(14));
  report.line(dashes(53));
  report.blankLine();
  report.line("  Number   No. Of Tile   Skirting Rft   Cement Cft   Sand  Cft");
  totals.fill(0);
  for (int r = 1; r < serialNo; ++r) {
    std::vector<double> f;
    for (int i = 1; i <= 8; ++i) f.push_back(num(r, i));
    const TileQuantities q = tileQuantities(f, floor);
    if (floor)
      totals[4] += q.skirting;
    else
      totals[4] = 0;
    totals[1] += q.cement;
    totals[2] += q.sand;
    totals[0] += q.tiles;
    totals[3] += q.joints;
    report.line("  " + FW(r, 6) + blanks(4) + F2(q.tiles, 10) + blanks(5) + F2(q.skirting, 10) +
                blanks(3) + F2(q.cement, 10) + blanks(2) + F2(q.sand, 10) + "  MIX:-" +
                plain(f[3]) + ":" + plain(f[4]));
    data.record(f);
  }
  data.zeros(8);
  report.line("  Number Of Tile :-" + F2(totals[0], 10));
  report.line("  Rft Of Skirting:-" + F2(totals[4], 10));
  report.line("  Cement In  Cft :-" + F2(totals[1], 10) + "  (i.e in Kg:-" +
              F2(cementKg(totals[1]), 10) + ")");
  report.line("  Sand   In  Cft :-" + F2(totals[2], 10) + "  (i.e in Kg:-" +
              F2(aggregateKg(totals[2]), 10) + ")");
  report.line("  White Cement Kg:-" + F2(totals[3] * 50 / 1.25, 10));
  report.blankLine();
  report.line(kNote);
  return {{dataFilePath, data.bytes()}, {reportFilePath, report.bytes()}};
}

void QATILEFRM::showTotals() {
  Text(9).setText(plain(totals[0]));
  Text(10).setText(plain(totals[1]));
  Text(11).setText(plain(totals[2]));
  Text(13).setText(plain(totals[3] * 50 / 1.25));
  Text(14).setText(plain(totals[4]));
}

// ---- waterproofing -------------------------------------------------------------------------

WaterproofQuantities waterproofQuantities(double area) {
  WaterproofQuantities q;
  q.cement = (std::sqrt(area) * 4 * 0.75 + area) * 6.35 / 100;
  q.sand = q.cement * 4;
  q.brickbat = area * 30 / 100;
  q.gravel = q.cement * 2 / 3;
  q.chemical = q.cement / 1.25 * 0.2;
  return q;
}

QTWATERPROOFFRM::QTWATERPROOFFRM()
    : EstimateForm("QTWATERPROOFFRM", "ESTIMATE FOR  WATERPROOFING MATERIAL",
                   {"Save your Drawing File", "INPUT DATA FILE", "QTW", "c:\\kvt\\waterproof.doc",
                    57},
                   1, {true}) {
  label(120, 120, 14775,
        "ALL DIMENSION IN FT. (NOTE:- ENTER KEY HAS TO BE PRESS FOR EACH TEXTBOX THEN ONLY "
        "DATA WILL BE STORED IN MEMORY)",
        true);
  label(120, 750, 2940, "Serial number");
  makeText(2, {3120, 720, 1575, 285});
  label(120, 1110, 2940, "Sqaure feet of waterproofing area");
  makeText(1, {3120, 1080, 1575, 285});
  makeCommand(1, {120, 1680, 795, 315}, "Finish", "Run the program");
  makeCommand(2, {960, 1680, 675, 315}, "Edit", "Edit data for selected number.");
  makeCommand(3, {1680, 1680, 1035, 315}, "Open File", "Open stored file.");
  makeCommand(4, {2760, 1680, 1275, 315}, "Delete File");
  makeCommand(5, {4080, 1680, 3255, 315}, "Detail Calculaion", "Shows individual calculation.");
  makeCommand(6, {120, 2040, 5295, 315}, "OPEN FILE TO COPY / PASTE DATA FOR THE PROJECT",
              kProjectTip);
  makeCommand(7, {5520, 2040, 1815, 315}, "Delet Project File", "Delet project file.");
  const std::pair<int, const char*> results[] = {{3, "Total Area of Water Proofing in sqft"},
                                                 {4, "Quantity of Cement in CFT"},
                                                 {5, "Quantitty of Sand in CFT"},
                                                 {6, "Quantity of Brick bat in CFT"},
                                                 {7, " Waterproofing chemical in liter"},
                                                 {8, "Quantity of Gravel in CFT"}};
  for (std::size_t i = 0; i < 6; ++i) {
    const double top = 2520 + 360.0 * static_cast<double>(i);
    const double left = i == 0 ? 120 : 840;
    label(left, top + 30, 3060 - left, results[i].second);
    makeText(results[i].first, {3120, top, 1575, 285}).setLocked(true);
  }
  RichTextBox1.move(7800, 720, 2895, 3855);
  label(480, 5280, 6000, "Mortat ratio assummed is 1:4");
  label(480, 5640, 6000, "Sunk standard depth of 0.75 Ft is taken.(Double coat) ");
  setEntryBoxes({1});
  setFieldNeeds({kSize});
  setSerialBox(2);
  bindButtons({1, 2, 3, 4, 5, 6, 7});
  fitClientArea();
}

std::string QTWATERPROOFFRM::finishProblem() const {
  for (int r = 1; r < serialNo; ++r)
    if (num(r, 1) < 0) return "Row " + std::to_string(r) + " has a negative area.";
  return {};
}

std::vector<SavedFile> QTWATERPROOFFRM::finishFiles(std::vector<int>& /*undefinedMix*/) {
  RecordText data, report;
  report.line(blanks(22) + "Quantity Estimation For Waterproofing" + blanks(32));
  report.line(dashes(91));
  report.blankLine();
  report.line("  Number   Waterproofing Sqft   Cement Cft   Sand  Cft   Brickbat Cft   "
              "Gravel Cft   W.P Chemical lt");
  areaTotal = cementTotal = 0;
  for (int r = 1; r < serialNo; ++r) {
    const double A = num(r, 1);
    areaTotal += A;
    const WaterproofQuantities q = waterproofQuantities(A);
    cementTotal += q.cement;
    data.record(std::vector<double>{A});
    report.line("  " + FW(r, 6) + blanks(11) + F2(A, 10) + blanks(3) + F2(q.cement, 10) +
                blanks(2) + F2(q.sand, 10) + blanks(5) + F2(q.brickbat, 10) + blanks(3) +
                F2(q.gravel, 10) + blanks(8) + F2(q.chemical, 10) + "  MIX:- 1:4");
  }
  data.zeros(1);
  const double sand = cementTotal * 4, brickbat = areaTotal / 100 * 30,
               chemical = cementTotal / 1.25 * 0.2, gravel = cementTotal * 2 / 3;
  report.blankLine();
  report.line("  Total W.P Area :-" + F2(areaTotal, 10));
  report.line("  Cement In  Cft :-" + F2(cementTotal, 10) + "  (i.e in Kg:-" +
              F2(cementKg(cementTotal), 10) + ")");
  report.line("  Sand   In  Cft :-" + F2(sand, 10) + "  (i.e in Kg:-" +
              F2(aggregateKg(sand), 10) + ")");
  report.line("  Brickbat In Cft:-" + F2(brickbat, 10));
  report.line("  Gravel In  Cft :-" + F2(gravel, 10) + "  (i.e in Kg:-" +
              F2(aggregateKg(gravel), 10) + ")");
  report.line("  W.P Chemical lt:-" + F2(chemical, 10));
  report.blankLine();
  report.line(kNote);
  return {{dataFilePath, data.bytes()}, {reportFilePath, report.bytes()}};
}

void QTWATERPROOFFRM::showTotals() {
  Text(3).setText(plain(areaTotal));
  Text(4).setText(plain(cementTotal));
  Text(5).setText(plain(cementTotal * 4));
  Text(6).setText(plain(areaTotal / 100 * 30));
  Text(7).setText(plain(cementTotal / 1.25 * 0.2));
  Text(8).setText(plain(cementTotal * 2 / 3));
}

}  // namespace kvt::quantity
