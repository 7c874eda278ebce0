#include "quantity/footing_form.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "analysis/result_set.h"
#include "host/fileops.h"
#include "quantity/project_file.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::quantity {

namespace {
constexpr const char* kChartFile = "c:\\kvt\\qubren\\barchart.crt";
constexpr const char* kSteelTitles[10] = {"6 mm-kg",  "8 mm-kg",  "10 mm-kg", "12 mm-kg",
                                          "16 mm-kg", "20 mm-kg", "25 mm-kg", "32 mm-kg",
                                          "40 mm-kg", "50 mm-kg"};
// The steel columns: 1 blank before the 6 and 8 mm values, 2 before the others.
std::string steelColumns(const std::array<double, 10>& kg) {
  std::string s;
  for (int c = 0; c < 10; ++c) s += blanks(c < 2 ? 1 : 2) + F2(kg[static_cast<std::size_t>(c)], 9);
  return s;
}
}  // namespace

FootingQuantities footingQuantities(const std::vector<double>& f) {
  FootingQuantities q;
  const double L = f[0], B = f[1], D = f[2], pdl = f[3], pdb = f[4], H = f[5], n = f[6];
  const double block = B * L * D * n;
  const double product = (B * L) * (pdb * pdl);
  const double root = product > 0 ? std::sqrt(product) : 0;
  const double slope = ((B * L + pdb * pdl) + root) * (H / 3) * n;
  q.concrete = slope + block;
  const double parts = f[8] + f[7] + f[9];
  if (parts == 0) {
    q.undefined = true;
  } else {
    const double factor = 152 / parts;
    q.cement = q.concrete * factor / 100;
  }
  q.sand = q.cement * f[8];
  q.gravel = q.cement * f[9];
  q.steelKgL = f[11] / 3.28 * barWeight(f[10]) * f[12] * n;
  q.steelKgB = (f[14] / 3.28) * barWeight(f[13]) * f[15] * n;
  return q;
}

QAFoundationfrm::QAFoundationfrm()
    : EstimateForm("QAFoundationfrm", "Foundation form",
                   {"Foundation quantity", "OPEN DATA FILE", "QTF", "C:\\KVT\\FOUNDATION.DOC",
                    52},
                   16, std::vector<bool>(16, true)) {
  label(240, 120, 14000,
        "ALL DIMENSION IN FT. (NOTE:- ENTER KEY HAS TO BE PRESS FOR EACH TEXTBOX THEN ONLY "
        "DATA WILL BE STORED IN MEMORY)",
        true);
  const double x = 240, w = 2520;
  double y = 600;
  y = labelled(17, "Serial  number", x, y, w, 1000);
  y = labelled(1, "Length  in  ft", x, y, w, 1000);
  y = labelled(2, "Breadth  in  ft", x, y, w, 1000);
  y = labelled(3, "Depth  in  ft (D)", x, y, w, 1000);
  y = labelled(4, "P.D Face length in ft (pdl)", x, y, w, 1000);
  y = labelled(5, "P.D Face breath in ft  (pdb)", x, y, w, 1000);
  y = labelled(6, "Height of footing in ft ( H)", x, y, w, 1000);
  y = labelled(7, "Identical numbers", x, y, w, 1000);
  label(x, y, w, "Part of materials in Mix", true);
  y += 300;
  y = labelled(8, "Cement", x + 240, y, w - 240, 1000);
  y = labelled(9, "Sand", x + 240, y, w - 240, 1000);
  y = labelled(10, "Gravel", x + 240, y, w - 240, 1000);
  label(x, y, w, "Steel ll to L: -", true);
  y += 300;
  y = labelled(11, "Dia of bar", x + 240, y, w - 240, 1000);
  y = labelled(12, "Bar Length", x + 240, y, w - 240, 1000);
  y = labelled(13, "No of Bars", x + 240, y, w - 240, 1000);
  label(x, y, w, "Steel ll to B:-", true);
  y += 300;
  y = labelled(14, "Dia of bar", x + 240, y, w - 240, 1000);
  y = labelled(15, "Bar Length", x + 240, y, w - 240, 1000);
  y = labelled(16, "No of Bar", x + 240, y, w - 240, 1000);

  // The two panels at the top right, and the row list under them.
  const double px = 4080;
  label(px, 600, 4800, "FOR CIRCULAR FOOTING", true);
  label(px, 900, 4800,
        " Convertion Of Area Of Circle to Square In sqFt take---------> (pdl=0,pdb=0) and "
        "height=0");
  double py = 1500;
  py = labelled(32, "Dia. Of Footing ft", px, py, 1800);
  py = labelled(33, "Take Length As", px, py, 1800);
  py = labelled(34, "Take Breadth As", px, py, 1800);
  const double qx = 9000;
  label(qx, 600, 4800, "FOR SECTION BELOW", true);
  label(qx, 900, 4800, "Take (pdl=0,pdb=0,H=0)");
  double qy = 1500;
  qy = labelled(35, "Height H1 Ft", qx, qy, 1800);
  qy = labelled(36, "Height H2 Ft", qx, qy, 1800);
  qy = labelled(37, "Take Depth As", qx, qy, 1800);
  for (int n : {33, 34, 37}) Text(n).setLocked(true);

  twoHeightSketch();
  footingSketch();

  // The row list beside the footing sketch, up to the right edge of the panels.
  const double listTop = std::max(py, qy) + 120, listLeft = 7440;
  RichTextBox1.move(listLeft, listTop, px + 9900 - listLeft, y - listTop - 600);
  makeCommand(5, {px, y - 480, 1800, 435}, "Detail Calculation", "Shows individual calculation.");
  makeCommand(8, {px + 1920, y - 480, 4560, 435},
              "Barchart For Cutlength/Number Of Steel Reinforcement");
  y += 120;
  makeCommand(1, {240, y, 1000, 435}, "Finish", "Run the program");
  makeCommand(2, {1320, y, 1000, 435}, "Edit", "Edit data for selected number.");
  makeCommand(3, {2400, y, 1100, 435}, "Open File", "Open stored file.");
  makeCommand(4, {3580, y, 1200, 435}, "Delete File");
  makeCommand(6, {px + 1920 + 4680 - 1920, y, 4700, 495},
              "OPEN FILE TO COPY / PASTE DATA FOR THE PROJECT",
              "Makeing of project file by copy/paste required result from -detail "
              "calculation-.");
  makeCommand(7, {px + 1920 + 4680 - 1920, y + 600, 2535, 435}, "Delet Project File");
  y += 600;
  y = labelled(18, "Quantity of concrete in cft", x, y, 2800, 1600);
  y = labelled(19, "Quantity of cement  in cft", x, y, 2800, 1600);
  y = labelled(20, "Quantity of sand in  cft", x, y, 2800, 1600);
  y = labelled(21, "Quantity of gravel in  cft", x, y, 2800, 1600);
  label(x, y, 6000, "Weight of steel in killogram", true);
  y += 300;
  for (int c = 0; c < 10; ++c) {
    const double cx = 240 + c * 1380.0;
    label(cx, y, 1300, plain(kBarSizes[static_cast<std::size_t>(c)]) + " mm dia");
    makeText(22 + c, {cx, y + 300, 1300, 285}).setLocked(true);
  }
  for (int n = 18; n <= 21; ++n) Text(n).setLocked(true);

  setEntryBoxes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  // The block has a length, a breadth and a depth, the row a count; a footing without a slope
  // has a pedestal face and a slope height of 0 (as the circular footing's sizes give them), and
  // a mix part or a set of bars may be nil.
  setFieldNeeds({kSize, kSize, kSize, kNil, kNil, kNil, kSize, kNil, kNil, kNil, kNil, kNil, kNil,
                 kNil, kNil, kNil});
  setSerialBox(17);
  bindButtons({1, 2, 3, 4, 5, 6, 7});
  Command(8).Click = [] {
    // The report is the bar chart of the last run: without one the viewer has nothing to open.
    if (!host::fileExists(kChartFile)) {
      ui::MsgBox("There is no bar chart yet: please give the footings and use \"Finish\" "
                 "first.",
                 ui::vbOKOnly);
      return;
    }
    showOutput(60);
  };
  auto onEnter = [this](int n, std::function<void()> action) {
    Text(n).KeyPress = [action = std::move(action)](int& key) {
      if (key == ui::vbKeyReturn) action();
    };
  };
  onEnter(32, [this] { circleToSquare(); });
  onEnter(35, [this] { twoHeights(false); });
  onEnter(36, [this] { twoHeights(true); });
  fitClientArea();
}

namespace {
constexpr ui::Color kOutline = ui::vbBlack, kDimension = ui::vbBlue;
constexpr int kDotted = 3;
}  // namespace

void QAFoundationfrm::dimension(double x1, double y1, double x2, double y2) {
  line(x1, y1, x2, y2, kDimension);
  const bool vertical = x1 == x2;
  for (auto [x, y] : {std::pair{x1, y1}, {x2, y2}}) {
    if (vertical)
      line(x - 60, y, x + 60, y, kDimension);
    else
      line(x, y - 60, x, y + 60, kDimension);
  }
}

// The section of a footing whose top slopes from one height to the other: its mean depth is
// the depth of the row.
void QAFoundationfrm::twoHeightSketch() {
  const double left = 12300, right = 13700, bottom = 2450, h1 = 1950, h2 = 1550;
  for (const auto& e : {std::array{left, bottom, right, bottom}, {left, bottom, left, h1},
                        {right, bottom, right, h2}, {left, h1, right, h2}})
    line(e[0], e[1], e[2], e[3], kOutline);
  dimension(12420, 1950, 12420, bottom);
  dimension(13580, 1590, 13580, bottom);
  label(12480, 2100, 300, "H1");
  label(13250, 1900, 300, "H2");
}

// The footing of a row: its section along the length (block of depth D, the slope of height H
// up to the pedestal face) over its plan (the block's length and breadth round the face).
void QAFoundationfrm::footingSketch() {
  const double l = 4200, r = 6400, fl = 5000, fr = 5600;  // block and pedestal face
  const double face = 3500, top = 4100, base = 4500, dimX = 6700, ext = 6760;
  auto box = [this](double left, double top, double right, double bottom) {
    line(left, top, right, top, kOutline);
    line(left, bottom, right, bottom, kOutline);
    line(left, top, left, bottom, kOutline);
    line(right, top, right, bottom, kOutline);
  };
  auto outline = [this](std::initializer_list<std::array<double, 4>> segments) {
    for (const auto& e : segments) line(e[0], e[1], e[2], e[3], kOutline);
  };
  // Section: the pedestal's sides and face, the slopes down to the block, the block.
  outline({{fl, 2960, fl, face}, {fr, 2960, fr, face}, {fl, face, fr, face}, {l, top, fl, face},
           {r, top, fr, face}});
  box(l, top, r, base);
  dimension(fl, 3020, fr, 3020);
  label(5160, 2740, 360, "pdl");
  for (double y : {face, top, base}) line(y == face ? fr : r, y, ext, y, kDimension, 1, kDotted);
  dimension(dimX, face, dimX, top);
  dimension(dimX, top, dimX, base);
  label(6800, 3680, 240, "H");
  label(6800, 4180, 240, "D");
  for (double x : {l, r}) line(x, base, x, 4810, kDimension, 1, kDotted);
  dimension(l, 4750, r, 4750);
  label(5040, 4830, 540, "Length");
  // Plan: the block round the pedestal face, the slopes' edges joining their corners.
  const double pt = 5250, pb = 6650, it = 5700, ib = 6200;
  box(l, pt, r, pb);
  box(fl, it, fr, ib);
  outline({{l, pt, fl, it}, {r, pt, fr, it}, {l, pb, fl, ib}, {r, pb, fr, ib}});
  for (double y : {pt, pb}) line(r, y, ext, y, kDimension, 1, kDotted);
  dimension(dimX, pt, dimX, pb);
  label(6800, 5830, 600, "Breadth");
  dimension(5480, it, 5480, ib);
  label(5080, 5830, 360, "pdb");
}

void QAFoundationfrm::enterField(int f) {
  ui::TextBox& box = entry(f);
  if (editMode == 0 && box.text().empty()) {
    askForValue(box);
    return;
  }
  if (!entryReadable(f)) return;
  double v = runtime::Val(box.text());
  const bool diameter = f == 11 || f == 14;
  if (diameter && editMode == 0) {
    // The whole text must be a bar size; a text that is no number is passed over.
    if (!runtime::IsNumeric(box.text())) return;
    v = runtime::CDbl(box.text());
    if (!barSizeTaken(f)) return;
  }
  if (f == 1) offerBarLength(12, plain(v));
  if (f == 2) offerBarLength(15, plain(v));
  if (diameter && editMode == 0) {
    // The bar length is offered again from the footing's size, as the next box to fill.
    const std::string size = plain(runtime::Val(Text(f == 11 ? 1 : 2).text()));
    Text(f == 11 ? 12 : 15).setText(size);
    (f == 11 ? offeredL_ : offeredB_) = size;
  }
  storeAndMove(f, v);
}

bool QAFoundationfrm::barSizeTaken(int f) {
  if (barClass(runtime::Val(entry(f).text())) >= 0) return true;
  ui::MsgBox(kCorrectBarDia, ui::vbOKOnly);
  entry(f).setFocus();
  return false;
}

void QAFoundationfrm::offerBarLength(int box, const std::string& size) {
  std::string& offered = box == 12 ? offeredL_ : offeredB_;
  const std::string& shown = Text(box).text();
  if (!shown.empty() && shown != offered) return;
  Text(box).setText(size);
  offered = size;
}

bool QAFoundationfrm::storeShown(int f) {
  // A diameter shown and never entered must be a bar size as an entered one must.
  if ((f == 11 || f == 14) && editMode == 0 && !barSizeTaken(f)) return false;
  return EstimateForm::storeShown(f);
}

void QAFoundationfrm::circleToSquare() {
  if (editMode == 0 && Text(32).text().empty()) {
    askForValue(Text(32));
    return;
  }
  const double d = runtime::Val(Text(32).text());
  if (!ui::valueServes(d, Text(32), "Dia. Of Footing ft", ui::Need::ZeroOrMore)) return;
  const std::string side = plain(std::sqrt(d * 3.14 * d / 4));
  for (int n : {33, 34, 1, 2}) Text(n).setText(side);
  for (int n : {4, 5, 6}) Text(n).setText("0");
  Text(1).setFocus();
}

void QAFoundationfrm::twoHeights(bool second) {
  ui::TextBox& box = Text(second ? 36 : 35);
  if (editMode == 0 && box.text().empty()) {
    askForValue(box);
    return;
  }
  const double h = runtime::Val(box.text());
  if (!ui::valueServes(h, box, second ? "Height H2 Ft" : "Height H1 Ft", ui::Need::ZeroOrMore))
    return;
  if (!second) {
    Text(36).setFocus();
    return;
  }
  meanDepth = (runtime::Val(Text(35).text()) + runtime::Val(Text(36).text())) / 2;
  Text(37).setText(plain(meanDepth));
  Text(3).setText(plain(meanDepth));
  for (int n : {4, 5, 6}) Text(n).setText("0");
  Text(1).setFocus();
}

void QAFoundationfrm::clearAfterRow() {
  for (int n = 1; n <= 16; ++n) Text(n).setText("");
  for (int n = 32; n <= 37; ++n) Text(n).setText("");
  offeredL_.clear();
  offeredB_.clear();
}

void QAFoundationfrm::clearForOpen() {
  RichTextBox1.setText("");
  for (int n = 1; n <= 31; ++n) Text(n).setText("");
  offeredL_.clear();
  offeredB_.clear();
}

void QAFoundationfrm::showRowForEdit() {
  EstimateForm::showRowForEdit();
  for (int n = 18; n <= 31; ++n) Text(n).setText("");
  // A bar length the row holds equal to its length or breadth counts as the size offered; any
  // other was typed and stays when the size is entered again.
  offeredL_ = Text(1).text();
  offeredB_ = Text(2).text();
}

std::string QAFoundationfrm::chart() const {
  RecordText c;
  c.line("  Member  No. Of Repeat  Dia Of Bar  Barno. Along L  Bar Length Ft |  Dia Of Bar  "
         "Barno. Along B  Bar Length Ft");
  for (int r = 1; r < serialNo && r <= kLastRow; ++r)
    c.line("  " + FW(r, 6) + blanks(5) + FW(num(r, 7), 10) + blanks(2) + FW(num(r, 11), 10) +
           blanks(6) + FW(num(r, 13), 10) + blanks(5) + F2(num(r, 12), 10) + " | " + blanks(1) +
           FW(num(r, 14), 10) + blanks(6) + FW(num(r, 16), 10) + blanks(5) +
           F2(num(r, 15), 10));
  return c.bytes();
}

void QAFoundationfrm::finishDeclined() {
  // The chart is made again from the rows held, whatever the answer.
  chartFilePath = kChartFile;
  try {
    analysis::writeAllOrNone({{chartFilePath, chart()}});
  } catch (const std::exception& e) {
    ui::MsgBox(std::string("The bar chart could not be written: ") + e.what() + ".",
               ui::vbOKOnly + ui::vbExclamation);
  }
}

std::vector<SavedFile> QAFoundationfrm::finishFiles(std::vector<int>& undefinedMix) {
  RecordText data, report;
  report.line(blanks(18) + "Calculation Of Footing Concrete Quantity" + blanks(6));
  report.line(blanks(14) + dashes(50));
  report.blankLine();
  report.line("  Number   Identical numbers.   Footing Qty   Cement Cft   Sand Cft   Gravel Cft");
  for (double& t : totals) t = 0;
  std::vector<FootingQuantities> rowsQ;
  for (int r = 1; r < serialNo; ++r) {
    std::vector<double> f;
    for (int i = 1; i <= 16; ++i) f.push_back(num(r, i));
    const FootingQuantities q = footingQuantities(f);
    if (q.undefined) undefinedMix.push_back(r);
    rowsQ.push_back(q);
    totals[0] += q.concrete;
    totals[1] += q.cement;
    totals[2] += q.sand;
    totals[3] += q.gravel;
    report.line("  " + FW(r, 6) + blanks(14) + FW(f[6], 6) + blanks(7) + F2(q.concrete, 8) +
                blanks(5) + F2(q.cement, 8) + blanks(3) + F2(q.sand, 8) + blanks(5) +
                F2(q.gravel, 8) + "  MIX:-" + plain(f[7]) + ":" + plain(f[8]) + ":" +
                plain(f[9]));
    data.record(rows_[static_cast<std::size_t>(r)]);
  }
  data.zeros(16);
  const double E = throughText(totals[0]), C = throughText(totals[1]),
               S = throughText(totals[2]), G = throughText(totals[3]);
  report.line("  Total Footing Quantity In Cft :-" + F2(E, 9));
  report.line("  Total Cement Quantity In Cft :-" + blanks(2) + F2(C, 8) + "  (i.e in Kg:-" +
              F2(cementKg(C), 10) + ")");
  report.line("  Total Sand Quantity In Cft :-" + blanks(3) + F2(S, 9) + "  (i.e in Kg:-" +
              F2(aggregateKg(S), 10) + ")");
  report.line("  Total Gravel Quantity In Cft :-" + blanks(1) + F2(G, 9) + "  (i.e in Kg:-" +
              F2(aggregateKg(G), 10) + ")");
  report.line(dashes(83));
  report.line(blanks(20) + "Calculation Of Footing Steel Quantity" + blanks(7));
  report.line(blanks(14) + dashes(50));
  report.blankLine();
  std::string head = "  Number";
  for (const char* t : kSteelTitles) head += blanks(3) + t;
  report.line(head);
  steelTotals.fill(0);
  steelTouched.fill(false);
  for (int r = 1; r < serialNo; ++r) {
    const FootingQuantities& q = rowsQ[static_cast<std::size_t>(r - 1)];
    std::array<double, 10> row{};
    const int cl = barClass(num(r, 11)), cb = barClass(num(r, 14));
    if (cl >= 0 && cl == cb) {
      row[static_cast<std::size_t>(cl)] = throughText(q.steelKgL + q.steelKgB);
    } else {
      if (cl >= 0) row[static_cast<std::size_t>(cl)] = throughText(q.steelKgL);
      if (cb >= 0) row[static_cast<std::size_t>(cb)] = throughText(q.steelKgB);
    }
    for (int c : {cl, cb})
      if (c >= 0) steelTouched[static_cast<std::size_t>(c)] = true;
    for (std::size_t c = 0; c < 10; ++c) steelTotals[c] += row[c];
    report.line("  " + FW(r, 6) + steelColumns(row));
  }
  report.line("   TOTAL" + steelColumns(steelTotals));
  report.blankLine();
  report.line("  NOTE :- NO WASTAGE OF MATERIAL IS TAKEN IN ACCOUNT ABOVE AND RESULTS ARE "
              "ESTIMATED QUANTITY");
  chartFilePath = kChartFile;
  return {{dataFilePath, data.bytes()}, {reportFilePath, report.bytes()},
          {chartFilePath, chart()}};
}

void QAFoundationfrm::showTotals() {
  for (int i = 0; i < 4; ++i) Text(18 + i).setText(plain(totals[i]));
  for (std::size_t c = 0; c < 10; ++c)
    if (steelTouched[c]) Text(22 + static_cast<int>(c)).setText(plain(steelTotals[c]));
}

}  // namespace kvt::quantity
