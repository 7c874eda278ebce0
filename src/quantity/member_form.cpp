#include "quantity/member_form.h"

#include <cmath>
#include <exception>

#include "analysis/result_set.h"
#include "app/mod_file_functions.h"
#include "quantity/project_file.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::quantity {

namespace {

constexpr const char* kChartFile = "c:\\kvt\\qubren\\barchart.crt";
constexpr const char* kArrowMessage =
    "Please follow the arrow which will allow you to fill data easily and will help you in "
    "making barchart";
constexpr const char* kSteelTitles[10] = {"6 mm-kg",  "8 mm-kg",  "10 mm-kg", "12 mm-kg",
                                          "16 mm-kg", "20 mm-kg", "25 mm-kg", "32 mm-kg",
                                          "40 mm-kg", "50 mm-kg"};

std::string steelColumns(const std::array<double, 10>& kg) {
  std::string s;
  for (std::size_t c = 0; c < 10; ++c) s += blanks(c < 2 ? 1 : 2) + F2(kg[c], 9);
  return s;
}

// The field of a bar group: class c (0 to 9), part 0 diameter, 1 length, 2 number.
int groupField(int c, int part) {
  return 8 + 3 * c + part;
}

}  // namespace

MemberQuantities memberQuantities(const std::vector<double>& f) {
  MemberQuantities q;
  const double D = f[0], B = f[1], L = f[2], c = f[3], sp = f[4], g = f[5], n = f[6];
  q.concrete = B * D * L * n;
  const double parts = sp + c + g;
  if (parts == 0)
    q.undefined = true;
  else
    q.cement = 152 / parts * q.concrete / 100;
  q.sand = q.cement * sp;
  q.gravel = q.cement * g;
  for (int k = 0; k < 10; ++k) {
    const double dia = f[static_cast<std::size_t>(groupField(k, 0) - 1)];
    const double len = f[static_cast<std::size_t>(groupField(k, 1) - 1)];
    const double num = f[static_cast<std::size_t>(groupField(k, 2) - 1)];
    q.steelKg[static_cast<std::size_t>(k)] = (len / 3.28) * barWeight(dia) * num * n;
  }
  return q;
}

// ---- bar lines -----------------------------------------------------------------------------

BarLine BarLines::at(int member, int line) const {
  if (member < 0 || member > kLast) return {};
  const auto& m = lines[static_cast<std::size_t>(member)];
  auto it = m.find(line);
  return it == m.end() ? BarLine{} : it->second;
}

void BarLines::clear() {
  for (auto& m : lines) m.clear();
  std::fill(count.begin(), count.end(), 0);
  lastRead = 0;
}

std::string BarLines::sideFile(int lastMember) const {
  RecordText t;
  for (int m = 1; m <= std::min(lastMember, kLast); ++m)
    for (int j = 1; j <= count[static_cast<std::size_t>(m)]; ++j) {
      const BarLine b = at(m, j);
      t.record(std::vector<double>{static_cast<double>(m), b.dia, b.number, b.length});
    }
  t.zeros(4);
  return t.bytes();
}

bool BarLines::read(const std::vector<std::string>& records, std::string& why) {
  clear();
  int previous = 0, k = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto fields = splitFields(records[i]);
    const double s = std::nearbyint(fieldNumber(fields[0]));
    if (s == 0) return true;
    const std::string where = "line " + std::to_string(i + 1);
    if (fields.size() < 4) {
      why = where + " holds fewer than 4 values";
      return false;
    }
    if (s < 0 || s > kLast) {
      why = where + " names member " + plain(s);
      return false;
    }
    const int m = static_cast<int>(s);
    k = m == previous ? k + 1 : 1;
    if (k > kLast) {
      why = "member " + std::to_string(m) + " has more than " + std::to_string(kLast) +
            " bar lines";
      return false;
    }
    lines[static_cast<std::size_t>(m)][k] = {fieldNumber(fields[1]), fieldNumber(fields[2]),
                                             fieldNumber(fields[3])};
    count[static_cast<std::size_t>(m)] = k;
    previous = m;
    lastRead = m;
  }
  why = "it ends before its closing record of zeros";
  return false;
}

bool barChart(const std::vector<std::string>& sideRecords, std::string& chart, std::string& why) {
  BarLines b;
  if (!b.read(sideRecords, why)) return false;
  RecordText c;
  c.line(blanks(26) + "CHART FOR CUT LENGTH OF REINFORCEMENT" + blanks(17));
  c.line(blanks(26) + dashes(37) + blanks(17));
  for (int m = 1; m <= b.lastRead; ++m) {
    c.line("  MEMBER NO:-" + plain(static_cast<double>(m)));
    for (std::size_t d = 0; d < kBarSizes.size(); ++d)
      for (int n = 1; n <= b.count[static_cast<std::size_t>(m)]; ++n) {
        const BarLine l = b.at(m, n);
        if (l.dia != kBarSizes[d]) continue;
        c.line(blanks(d < 2 ? 3 : 2) + plain(kBarSizes[d]) + "MM Dia:-  No. Of Bar:-" +
               FW(l.number, 4) + "   Length Of Bar In Ft:-" + F2(l.length, 8));
      }
  }
  chart = c.bytes();
  return true;
}

// ---- the form ------------------------------------------------------------------------------

QACOLUMNFRM::QACOLUMNFRM()
    : EstimateForm("QACOLUMNFRM", "ESTIMATED QUANTITY OF COLUMN \\ BEAM \\ SLAB",
                   {"CBS quantity", "OPEN DATA FILE", "CBS", "C:\\KVT\\COLUMN.DOC", 53}, 37,
                   std::vector<bool>(37, true)),
      RichTextBox2(*this, "RichTextBox2") {
  label(240, 120, 13800,
        "ALL DIMENSION IN FT. (NOTE:- ENTER KEY HAS TO BE PRESS FOR EACH TEXTBOX THEN ONLY "
        "DATA WILL BE STORED IN MEMORY)",
        true);
  auto& rule = arrow_.emplace_back(std::make_unique<ui::Line>(*this, "Line1", 240, 480, 14040, 480));
  rule->setBorderColor(ui::vbBlack);

  // The member boxes in one column, the row list beside them.
  const double x = 240, w = 2100;
  double y = 600;
  y = labelled(52, "Serial number", x, y, w, 900);
  y = labelled(1, "Depth of member", x, y, w, 900);
  y = labelled(2, "Breadth of member", x, y, w, 900);
  y = labelled(3, "Length of member", x, y, w, 900);
  label(x, y, w, "Part of concerte mix", true);
  y += 300;
  y = labelled(4, "Cement", x + 240, y, w - 240, 900);
  y = labelled(5, "Sand", x + 240, y, w - 240, 900);
  y = labelled(6, "Gravel", x + 240, y, w - 240, 900);
  const double identTop = y;
  y = labelled(7, "Identical number", x, y, w, 900);
  label(x, y, w, "Steel  :-", true);
  y += 300;
  RichTextBox1.move(3480, 600, 5760, y - 660);

  // The grid of the ten bar groups.
  label(1560, y, 1200, "Lenght of bar");
  label(2820, y, 1200, "Number of bars");
  y += 300;
  for (int c = 0; c < 10; ++c) {
    const double top = y + c * 360.0;
    const std::string dia = plain(kBarSizes[static_cast<std::size_t>(c)]) + " mm dia";
    label(240, top + 30, 1000, dia);
    makeText(groupField(c, 0), {1200, top, 600, 285})
        .setToolTipText("write the diameter of steel as stated in adjoining label");
    // The row's diameter names its line of the grid, the heading its column.
    makeText(groupField(c, 1), {1920, top, 1000, 285}).setLabel(dia + ", Lenght of bar");
    makeText(groupField(c, 2), {3000, top, 800, 285}).setLabel(dia + ", Number of bars");
  }
  y += 3600 + 120;
  makeCommand(1, {240, y, 1000, 435}, "Finish", "Run the program");
  makeCommand(2, {1320, y, 1000, 435}, "Edit", "Edit data for selected number.");
  makeCommand(3, {2400, y, 1100, 435}, "Open File", "Open stored file.");
  makeCommand(4, {3580, y, 1100, 435}, "Delet File");
  makeCommand(6, {4760, y, 1800, 435}, "Detail Calculation", "Shows individual calculation.");
  y += 600;
  const double totalsTop = y;
  y = labelled(38, "Quantity of concrete in cft", x, y, 2700, 1500);
  y = labelled(39, "Quantity of cement in cft", x, y, 2700, 1500);
  y = labelled(40, "Quantity of sand in cft", x, y, 2700, 1500);
  y = labelled(41, "Quantity of gravel in cft", x, y, 2700, 1500);
  makeCommand(7, {4800, totalsTop, 4560, 495}, "OPEN FILE TO COPY / PASTE DATA FOR THE PROJECT",
              "Makeing of project file by copy/paste required result from -detail "
              "calculation-.");
  makeCommand(8, {4800, totalsTop + 600, 2200, 435}, "Delet Project File");
  makeCommand(10, {7100, totalsTop + 600, 2260, 435}, "BAR CUTLENGTH CHART");
  label(x, y, 6000, "Quantity of steel in kg", true);
  y += 300;
  for (int c = 0; c < 10; ++c) {
    const double cx = 240 + c * 1380.0;
    label(cx, y, 1300, plain(kBarSizes[static_cast<std::size_t>(c)]) + " mm dia");
    makeText(42 + c, {cx, y + 300, 1300, 285}).setLocked(true);
  }
  for (int n = 38; n <= 41; ++n) Text(n).setLocked(true);

  // The right-hand panel: the stirrup calculator, then the bar lines.
  const double px = 9600;
  double py = 600;
  label(px, py, 4400, "Calculation of length of stirrup bar", true);
  py += 330;
  py = labelled(53, "no. of legs of stirrup", px, py, 2600, 1000);
  py = labelled(54, "Length of stirrup bar in F.T", px, py, 2600, 1000);
  Text(54).setLocked(true);
  ui::Label& note = label(px, py, 4400,
                          "Always give input for each member from below so that you can have "
                          "bar cutlength chart for steel schedule",
                          true);
  py += note.height() + 60;
  label(px, py, 800, "Bar dia");
  label(px + 900, py, 1000, "No of Bars");
  label(px + 1980, py, 1000, "Bar length");
  py += 300;
  makeText(55, {px, py, 800, 285});
  makeText(57, {px + 900, py, 1000, 285});
  makeText(56, {px + 1980, py, 1000, 285});
  makeCommand(9, {px + 3120, py - 60, 700, 375}, "Edit",
              "Click to edit the data of particular line.");
  makeCommand(5, {px + 3900, py - 60, 700, 375}, "End", "Click to store the data");
  makeCommand(11, {px + 3120, py + 360, 1480, 375}, "Add Data", "Click to add data line.");
  RichTextBox2.move(px, py + 420, 2980, 3600);
  RichTextBox2.setMultiLine(true);
  RichTextBox2.setScrollBars(2);
  RichTextBox2.setLocked(true);
  const double barDiaY = py + 140;

  // The arrow from the identical number to the bar-dia box.
  const double ay = identTop + 140, midX = 9360;
  const std::array<std::array<double, 4>, 3> legs = {{{3360, ay, midX, ay},
                                                       {midX, ay, midX, barDiaY},
                                                       {midX, barDiaY, px - 30, barDiaY}}};
  for (const auto& l : legs) {
    auto& line = arrow_.emplace_back(std::make_unique<ui::Line>(
        *this, "Line" + std::to_string(arrow_.size() + 1), l[0], l[1], l[2], l[3]));
    line->setBorderColor(ui::vbRed);
    line->setBorderWidth(3);
  }
  for (auto [dx, dy] : {std::pair{-120.0, -90.0}, {-120.0, 90.0}}) {
    auto& head = arrow_.emplace_back(std::make_unique<ui::Line>(
        *this, "Line" + std::to_string(arrow_.size() + 1), px - 30, barDiaY, px - 30 + dx,
        barDiaY + dy));
    head->setBorderColor(ui::vbRed);
  }

  std::vector<int> boxes;
  for (int n = 1; n <= 37; ++n) boxes.push_back(n);
  setEntryBoxes(boxes);
  // The member has a depth, a breadth, a length and a count; a mix part or a bar group may be
  // nil (a member without bars of that size).
  std::vector<ui::Need> needs = {kSize, kSize, kSize, kNil, kNil, kNil, kSize};
  needs.resize(37, kNil);
  setFieldNeeds(needs);
  setSerialBox(52);
  bindButtons({1, 2, 3, 4, 6, 7, 8});
  auto onEnter = [this](int n, std::function<void()> action) {
    Text(n).KeyPress = [action = std::move(action)](int& key) {
      if (key == ui::vbKeyReturn) action();
    };
  };
  onEnter(53, [this] { stirrup(); });
  onEnter(55, [this] { barDiaEntered(); });
  onEnter(57, [this] { Text(56).setFocus(); });
  onEnter(56, [this] { barLengthEntered(); });
  Command(5).Click = [this] { End(); };
  Command(9).Click = [this] { EditBarLine(); };
  Command(10).Click = [this] { Chart(); };
  Command(11).Click = [this] { AddData(); };
  fitClientArea();
}

void QACOLUMNFRM::onLoad() {
  barEditMode = 0;
  barLineCounter = 0;
  bars.clear();
  Command(10).setEnabled(false);
  Command(11).setEnabled(false);
}

// ---- member rows ---------------------------------------------------------------------------

void QACOLUMNFRM::enterField(int f) {
  ui::TextBox& box = Text(f);
  // "12ft" or "1e400" is named, quoting it, rather than stored as 12 or ending the handler.
  // An empty box of a new row is asked for below.
  double typed = 0;
  const ui::Need need = editMode == 0 && box.text().empty() ? ui::Need::AnySign : needOf(f);
  if (!ui::readBox(box, ui::labelOf(box), typed, need, ui::Blank::Zero)) return;
  if (editMode != 0) {
    storeAndMove(f, runtime::Val(box.text()));
    return;
  }
  if (f <= 7) {
    if (f == 7) ui::MsgBox(kArrowMessage, ui::vbOKOnly);
    if (box.text().empty()) {
      askForValue(box);
      return;
    }
    const double v = runtime::Val(box.text());
    Text(f + 1).setFocus();
    store(f, v);
    return;
  }
  const int part = (f - 8) % 3;
  if (part == 0) {  // the diameter box holds its own size
    const double d = kBarSizes[static_cast<std::size_t>((f - 8) / 3)];
    box.setText(plain(d));
    store(f, d);
    Text(f + 1).setFocus();
    return;
  }
  if (f == 37) {
    if (box.text().empty()) box.setText("0");
    store(f, runtime::Val(box.text()));
    completeRow();
    return;
  }
  if (box.text().empty()) {
    box.setText("0");
    Text(f + 1).setFocus();
    return;
  }
  Text(f + 1).setFocus();
  store(f, runtime::Val(box.text()));
}

std::string QACOLUMNFRM::rowLine(int r, const std::string& number) const {
  std::string line = number + "),";
  for (int f = 1; f <= 37; ++f) {
    line += plain(num(r, f));
    if (f == 37)
      line += "\r\n";
    else
      line += f >= 8 && (f - 8) % 3 == 0 ? ")," : ",";
  }
  return line;
}

void QACOLUMNFRM::clearAfterRow() {
  RichTextBox2.setText("");
  for (int n = 1; n <= 37; ++n) Text(n).setText("");
  for (int n : {55, 56, 57}) Text(n).setText("");
  // The completed member's bar lines are closed: the next member numbers its own from 1.
  barLineCounter = 0;
}

void QACOLUMNFRM::clearAfterEdit() {
  // The next member's bar lines, typed before the edit, are its own again.
  std::string inHand;
  if (serialNo >= 0 && serialNo <= BarLines::kLast)
    for (int k = 1; k <= static_cast<int>(barLineCounter); ++k)
      inHand += barListLine(k, bars.at(serialNo, k));
  RichTextBox2.setText(inHand);
  for (int n = 1; n <= 51; ++n) Text(n).setText("");
}

void QACOLUMNFRM::editLeft() {
  // Finish, closed while a member was edited, serves again; the edited member's bar lines are
  // no longer open to "Add Data".
  Command(1).setEnabled(true);
  Command(11).setEnabled(false);
  barEditMode = 0;
}

bool QACOLUMNFRM::storeShown(int f) {
  // A bar group's diameter box stands for its own size, as its Enter stores it.
  if (editMode == 0 && f >= 8 && (f - 8) % 3 == 0) {
    const double d = kBarSizes[static_cast<std::size_t>((f - 8) / 3)];
    Text(f).setText(plain(d));
    store(f, d);
    return true;
  }
  return EstimateForm::storeShown(f);
}

void QACOLUMNFRM::addSides(Fingerprint& print) const {
  for (int m = 1; m < serialNo && m <= BarLines::kLast; ++m) {
    print.add(static_cast<double>(bars.count[static_cast<std::size_t>(m)]));
    for (int k = 1; k <= bars.count[static_cast<std::size_t>(m)]; ++k) {
      const BarLine b = bars.at(m, k);
      print.add(b.dia).add(b.number).add(b.length);
    }
  }
}

void QACOLUMNFRM::addInHand(Fingerprint& print) const {
  const int count = static_cast<int>(barLineCounter);
  if (count <= 0 || serialNo < 0 || serialNo > BarLines::kLast) return;
  print.add(static_cast<double>(count));
  for (int k = 1; k <= count; ++k) {
    const BarLine b = bars.at(serialNo, k);
    print.add(b.dia).add(b.number).add(b.length);
  }
}

void QACOLUMNFRM::showRowForEdit() {
  EstimateForm::showRowForEdit();
  for (int n = 38; n <= 51; ++n) Text(n).setText("");
  for (int n = 53; n <= 56; ++n) Text(n).setText("");
  listBars(editSerial);
  Command(1).setEnabled(false);
  Command(11).setEnabled(true);
}

// ---- bar lines -----------------------------------------------------------------------------

std::string QACOLUMNFRM::barListLine(int n, const BarLine& b) const {
  return std::to_string(n) + ") " + plain(b.dia) + " mm dia, " + plain(b.number) +
         (b.number == 1 ? " bar" : " bars") + " of " + plain(b.length) + " ft = " +
         plain(b.number * b.length) + " ft\r\n";
}

void QACOLUMNFRM::listBars(int m) {
  std::string all;
  if (m >= 0 && m <= BarLines::kLast)
    for (int k = 1; k <= bars.count[static_cast<std::size_t>(m)]; ++k)
      all += barListLine(k, bars.at(m, k));
  RichTextBox2.setText(all);
}

void QACOLUMNFRM::stirrup() {
  if (serialNo < 0 || serialNo > kLastRow) return;
  // Read strictly: "2O" or "1,5" is refused, quoting it, not taken as 2 or 1.
  double legs = 0;
  if (!ui::readBox(Text(53), ui::labelOf(Text(53)), legs, ui::Need::ZeroOrMore, ui::Blank::Zero))
    return;
  Text(54).setText(plain(legs * num(serialNo, 1) + 2 * num(serialNo, 2)));
}

void QACOLUMNFRM::barDiaEntered() {
  ui::TextBox& box = Text(55);
  if (box.text().empty()) {
    askForValue(box);
    return;
  }
  double dia = 0;
  if (!ui::readBox(box, ui::labelOf(box), dia)) return;
  if (barClass(dia) < 0) {
    ui::MsgBox(kCorrectBarDia, ui::vbOKOnly);
    box.setFocus();
    return;
  }
  // The boxes in the order they stand: the number of bars (one offered) before the length.
  Text(57).setText("1");
  Text(57).setFocus();
}

void QACOLUMNFRM::barLengthEntered() {
  // The line's diameter, length and number of bars, each read strictly: "12mm", "3,5" or "4O"
  // is refused, quoting it, rather than stored as its leading digits.
  double dia = 0, length = 0, number = 0;
  auto lineRead = [&] {
    return ui::readBox(Text(55), ui::labelOf(Text(55)), dia) &&
           ui::readBox(Text(56), ui::labelOf(Text(56)), length, ui::Need::ZeroOrMore,
                       ui::Blank::Zero) &&
           ui::readWholeBox(Text(57), ui::labelOf(Text(57)), number, 0, 1e6, ui::Blank::Zero);
  };
  if (barEditMode == 0) {
    if (Text(56).text().empty()) {
      askForValue(Text(56));
      return;
    }
    if (!lineRead()) return;
    if (barClass(dia) < 0) {
      ui::MsgBox(kCorrectBarDia, ui::vbOKOnly);
      Text(55).setFocus();
      return;
    }
    // A line typed for an edited member is added after its own lines, as "Add Data" adds one;
    // the lines in hand are the next member's and stay as they are.
    const int m = member();
    if (m < 1 || m > kLastRow) return;
    const int had = editMode == 0 ? static_cast<int>(barLineCounter)
                                  : bars.count[static_cast<std::size_t>(m)];
    if (had >= 500) {
      ui::MsgBox("A member holds at most 500 bar lines.", ui::vbOKOnly + ui::vbExclamation);
      return;
    }
    const int n = had + 1;
    if (editMode == 0) barLineCounter = n;
    bars.count[static_cast<std::size_t>(m)] = n;
    bars.lines[static_cast<std::size_t>(m)][n] = {dia, number, length};
    if (editMode == 0)
      RichTextBox2.setText(RichTextBox2.text() +
                           barListLine(n, bars.lines[static_cast<std::size_t>(m)][n]));
    else
      listBars(m);
    // The next line of the same diameter: its number of bars, then its length.
    Text(56).setText("");
    Text(57).setText("1");
    Text(57).setFocus();
    return;
  }
  const int s = member();
  const double n = std::nearbyint(editBarLine);
  if (s < 0 || s > BarLines::kLast || n < 0 || n > BarLines::kLast) return;
  if (!lineRead()) return;
  bars.lines[static_cast<std::size_t>(s)][static_cast<int>(n)] = {dia, number, length};
  listBars(s);
  barEditMode = 0;
  Text(56).setText("");
  Text(57).setText("1");
  Text(57).setFocus();
  // Lines of a stored member rewritten during its edit leave the new member's count alone.
  if (editMode == 0) barLineCounter = bars.count[static_cast<std::size_t>(s)];
}

void QACOLUMNFRM::End() {
  Command(11).setEnabled(false);
  barEditMode = 0;
  const int m = member();
  const int n = editMode == 0 ? static_cast<int>(barLineCounter)
                              : (m >= 0 && m <= BarLines::kLast
                                     ? bars.count[static_cast<std::size_t>(m)]
                                     : 0);
  RichTextBox2.setText("");
  for (int b : {55, 56, 57}) Text(b).setText("");
  // The total length of each size over the member's own lines.
  std::array<double, 10> total{};
  for (int k = 1; k <= n; ++k) {
    const BarLine l = bars.at(m, k);
    const int c = barClass(l.dia);
    if (c >= 0) total[static_cast<std::size_t>(c)] += l.number * l.length;
  }
  for (int c = 0; c < 10; ++c) {
    const double t = total[static_cast<std::size_t>(c)];
    Text(groupField(c, 0)).setText(plain(kBarSizes[static_cast<std::size_t>(c)]));
    Text(groupField(c, 1)).setText(plain(t));
    Text(groupField(c, 2)).setText(t == 0 ? "0" : "1");
  }
  Text(1).setFocus();
  if (editMode == 0) {
    if (serialNo >= 0 && serialNo <= BarLines::kLast)
      bars.count[static_cast<std::size_t>(serialNo)] = static_cast<int>(barLineCounter);
    barLineCounter = 0;
  }
}

void QACOLUMNFRM::AddData() {
  if (editMode == 0 || editSerial < 0 || editSerial > BarLines::kLast) return;
  auto& count = bars.count[static_cast<std::size_t>(editSerial)];
  editBarLine = count + 1;
  count = static_cast<int>(editBarLine);
  barEditMode = -1;
  Text(55).setFocus();
  RichTextBox2.setText("");
  Command(11).setEnabled(false);
}

void QACOLUMNFRM::EditBarLine() {
  const int m = member();
  // "1,2" or "2O" is refused, quoting it, and asked again, never taken as line 12 or 2.
  const auto n =
      ui::InputWhole("write Linenumber i.e to be edited:", "Line number", std::string("NUMBER"));
  if (!n) return;
  const int lines = m >= 0 && m <= BarLines::kLast ? bars.count[static_cast<std::size_t>(m)] : 0;
  if (*n < 1 || *n > lines) {
    ui::MsgBox("Member " + std::to_string(m) + " has no bar line " + plain(*n) +
                   (lines ? ": its lines are 1 to " + std::to_string(lines) + "." : "."),
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  barEditMode = -1;
  editBarLine = *n;
  const BarLine b = bars.at(m, static_cast<int>(*n));
  Text(55).setText(plain(b.dia));
  Text(57).setText(plain(b.number));
  Text(56).setText(plain(b.length));
  RichTextBox2.setText("");
  Text(56).setFocus();
}

// ---- files ---------------------------------------------------------------------------------

std::vector<SavedFile> QACOLUMNFRM::finishFiles(std::vector<int>& undefinedMix) {
  RecordText data, report;
  report.line(blanks(19) + "Calculation Of Member Concrete Quantity" + blanks(6));
  report.line(blanks(14) + dashes(50));
  report.blankLine();
  report.line("  Number   Identical numbers.   Element Qty   Cement Cft   Sand Cft   Gravel Cft");
  totals.fill(0);
  std::vector<MemberQuantities> rowsQ;
  for (int r = 1; r < serialNo; ++r) {
    std::vector<double> f;
    for (int i = 1; i <= 37; ++i) f.push_back(num(r, i));
    const MemberQuantities q = memberQuantities(f);
    if (q.undefined) undefinedMix.push_back(r);
    rowsQ.push_back(q);
    totals[0] += q.concrete;
    totals[1] += q.cement;
    totals[2] += q.sand;
    totals[3] += q.gravel;
    report.line("  " + FW(r, 6) + blanks(14) + FW(f[6], 6) + blanks(7) + F2(q.concrete, 8) +
                blanks(5) + F2(q.cement, 8) + blanks(3) + F2(q.sand, 8) + blanks(5) +
                F2(q.gravel, 8) + "  MIX:-" + plain(f[3]) + ":" + plain(f[4]) + ":" +
                plain(f[5]));
    data.record(f);
  }
  data.zeros(37);
  const double E = totals[0], C = totals[1], S = totals[2], G = totals[3];
  report.line("  Total Element Quantity In Cft :-" + F2(E, 9) + "  (i.e in Cum:-" +
              F2(E / 35.28, 9) + ")");
  report.line("  Total Cement Quantity In Cft :-" + blanks(2) + F2(C, 8) + "  (i.e in Kg:-" +
              F2(cementKg(C), 10) + ")");
  report.line("  Total Sand Quantity In Cft :-" + blanks(3) + F2(S, 9) + "  (i.e in Kg:-" +
              F2(aggregateKg(S), 10) + ")");
  report.line("  Total Gravel Quantity In Cft :-" + blanks(1) + F2(G, 9) + "  (i.e in Kg:-" +
              F2(aggregateKg(G), 10) + ")");
  report.line(dashes(83));
  report.line(blanks(21) + "Calculation Of Member Steel Quantity" + blanks(7));
  report.line(blanks(14) + dashes(50));
  report.blankLine();
  std::string head = "  Number";
  for (const char* t : kSteelTitles) head += blanks(3) + t;
  report.line(head);
  steelTotals.fill(0);
  for (int r = 1; r < serialNo; ++r) {
    const auto& kg = rowsQ[static_cast<std::size_t>(r - 1)].steelKg;
    for (std::size_t c = 0; c < 10; ++c) steelTotals[c] += kg[c];
    report.line("  " + FW(r, 6) + steelColumns(kg));
  }
  report.line("   TOTAL" + steelColumns(steelTotals));
  report.blankLine();
  report.line("  NOTE :- NO WASTAGE OF MATERIAL IS TAKEN IN ACCOUNT ABOVE AND RESULTS ARE "
              "ESTIMATED QUANTITY");
  pendingSide_ = sideFileOf(dataFilePath, ".CRT");
  return {{dataFilePath, data.bytes()},
          {reportFilePath, report.bytes()},
          {pendingSide_, bars.sideFile(serialNo)}};
}

void QACOLUMNFRM::showTotals() {
  for (int i = 0; i < 4; ++i) Text(38 + i).setText(plain(totals[static_cast<std::size_t>(i)]));
  for (int c = 0; c < 10; ++c)
    Text(42 + c).setText(plain(steelTotals[static_cast<std::size_t>(c)]));
  Text(52).setFocus();
  sideFilePath = pendingSide_;
  Command(10).setEnabled(true);
}

void QACOLUMNFRM::finishDeclined() {
  Command(10).setEnabled(true);
}

void QACOLUMNFRM::dropInHand() {
  if (barLineCounter > 0 && serialNo >= 0 && serialNo <= BarLines::kLast) {
    bars.lines[static_cast<std::size_t>(serialNo)].clear();
    bars.count[static_cast<std::size_t>(serialNo)] = 0;
  }
  barLineCounter = 0;
  RichTextBox2.setText("");
}

void QACOLUMNFRM::clearForOpen() {
  RichTextBox1.setText("");
  for (int n = 1; n <= 51; ++n) Text(n).setText("");
  for (int n = 53; n <= 56; ++n) Text(n).setText("");
  dropInHand();
}

void QACOLUMNFRM::clearForDelete() {
  clearForOpen();
  // The members' bar lines go with the members: a member typed next holds only its own.
  bars.clear();
}

bool QACOLUMNFRM::prepareOpen(const std::string& chosen, std::string& why) {
  pendingSide_ = sideFileOf(chosen, ".CRT");
  pendingBars_.clear();
  if (!FileExists(pendingSide_)) return true;
  const auto bytes = readWholeFile(pendingSide_);
  std::string sideWhy;
  if (!bytes)
    sideWhy = "it cannot be read";
  else
    pendingBars_.read(recordLines(*bytes), sideWhy);
  if (sideWhy.empty()) return true;
  why = "its bar-line file " + pendingSide_ + " is not whole: " + sideWhy;
  return false;
}

void QACOLUMNFRM::afterOpen() {
  // The bar lines of another estimate never stay with the rows just read.
  bars = pendingBars_;
  sideFilePath = pendingSide_;
  barLineCounter = 0;
}

bool QACOLUMNFRM::deleteSideFiles() {
  // An estimate saved without bar lines has none to delete.
  if (sideFilePath.empty() || !FileExists(sideFilePath)) return true;
  return deleteOrReport(sideFilePath);
}

void QACOLUMNFRM::Chart() {
  if (sideFilePath.empty() || !FileExists(sideFilePath)) {
    ui::MsgBox("There is no saved file of bar lines to make the chart from: save the estimate "
               "with Finish, or open a saved one, first.",
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  std::string chart, why;
  const auto bytes = readWholeFile(sideFilePath);
  if (!bytes) why = "it cannot be read";
  if (why.empty() && barChart(recordLines(*bytes), chart, why)) {
    try {
      analysis::writeAllOrNone({{kChartFile, chart}});
    } catch (const std::exception& e) {
      why = std::string("the chart could not be written: ") + e.what();
    }
  } else if (!why.empty()) {
    why = "the bar-line file " + sideFilePath + " is not whole: " + why;
  }
  if (!why.empty()) {
    ui::MsgBox("No chart was made: " + why + ".", ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  showOutput(60);
}

}  // namespace kvt::quantity
