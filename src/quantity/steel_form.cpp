#include "quantity/steel_form.h"

#include <cmath>
#include <exception>
#include <optional>

#include "analysis/result_set.h"
#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/save_failure.h"
#include "quantity/estimate_form.h"
#include "quantity/project_file.h"
#include "quantity/records.h"
#include "quantity/section_tables.h"
#include "runtime/error.h"
#include "runtime/format.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/typed_record.h"
#include "ui/value_check.h"

namespace kvt::quantity {

namespace {

constexpr const char* kChartFile = "C:\\KVT\\QUBREN\\QTYSTEEL.STL";
const std::vector<RolledSection>* const kLists[6] = {nullptr,     &kISections, &kChannels,
                                                     &kAngles,    &kTees,      &kDoubleAngles};
constexpr const char* kListPrompts[6] = {"",
                                         "TYPE OF SECTION :-1",
                                         "TYPE OF SECTION:-2",
                                         "TYPE OF SECTION:-3",
                                         "TYPE OF SECTION:-4",
                                         "TYPE OF SECTION:-5"};

}  // namespace

QASTEELSTRUCTUREFRM::QASTEELSTRUCTUREFRM()
    : ui::Form("QASTEELSTRUCTUREFRM"),
      List1(*this, "List1", {12600, 1680, 1200, 1935}),
      RichTextBox1(*this, "RichTextBox1", {240, 3480, 9600, 2760}),
      RichTextBox2(*this, "RichTextBox2", {9960, 3960, 4800, 2280}),
      CommonDialog1(*this, "CommonDialog1"),
      CommonDialog2(*this, "CommonDialog2"),
      verticalCoordinate(kLast + 1, 0),
      horizontalCoordinate(kLast + 1, 0),
      memberLength(kLast + 1, 0),
      sectionType(kLast + 1, 0),
      identicalNumber(kLast + 1, 0),
      sectionWeight(kLast + 1, 0),
      sectionArea(kLast + 1, 0),
      otherSectionArea(kLast + 1, 0),
      sectionName(kLast + 1, "0"),
      assignedSectionName(kLast + 1),
      assignedSectionWeight(kLast + 1, 0),
      assignedSectionArea(kLast + 1, 0) {
  setCaption("ESTIMATED QUANTITY  FOR STEEEL STRUCTURE.");
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setBorderStyle(ui::BorderStyle::FixedSingle);
  setMaxButton(false);
  auto label = [this](double l, double t, double w, const std::string& c, bool bold = false) {
    auto lab = std::make_unique<ui::Label>(*this, "Label" + std::to_string(labels_.size() + 1),
                                           ui::Place{l, t, w, 255}, c);
    lab->setWordWrap(true);
    lab->setBackStyle(0);
    lab->setFontBold(bold);
    labels_.push_back(std::move(lab));
    return labels_.back().get();
  };
  auto line = [this](double x1, double y1, double x2, double y2, ui::Color c, int w = 1) {
    auto l = std::make_unique<ui::Line>(*this, "Line" + std::to_string(lines_.size() + 1), x1,
                                        y1, x2, y2);
    l->setBorderColor(c);
    l->setBorderWidth(w);
    lines_.push_back(std::move(l));
  };
  texts_.resize(10);
  commands_.resize(10);
  combos_.resize(7);
  auto text = [this](int n, ui::Place p) -> ui::TextBox& {
    texts_[static_cast<std::size_t>(n)] =
        std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n), p);
    return *texts_[static_cast<std::size_t>(n)];
  };
  auto command = [this](int n, ui::Place p, const std::string& c, const std::string& tip) {
    commands_[static_cast<std::size_t>(n)] =
        std::make_unique<ui::CommandButton>(*this, "Command" + std::to_string(n), p, c);
    if (!tip.empty()) commands_[static_cast<std::size_t>(n)]->setToolTipText(tip);
  };

  label(240, 60, 9000,
        "NOTE:- ALL DIMENSIONS IN Mt.    PLEASE USE ENTERKEY TO STORE DATA OF EVERY TEXTBOX", true);
  line(2760, 360, 7560, 360, ui::vbBlue, 2);
  const std::pair<int, const char*> boxes[] = {{5, "SERIAL NUMBER"},
                                               {1, "VERTICAL CO-ORDINATE"},
                                               {2, "HORIZONTAL CO-ORDINATE"},
                                               {3, "TYPE OF SECTION"},
                                               {4, "IDENTICAL NUMBER"}};
  const double tops[] = {720, 1080, 1440, 1800, 2160};
  for (int i = 0; i < 5; ++i) {
    label(240, tops[i] + 30, 2400, boxes[i].second);
    text(boxes[i].first, {2760, tops[i], 1320, 285});
  }
  label(240, 2550, 4700,
        "TYPE OF SECTION 1) I-SECTION, 2) C-SECTION, 3) ANGLE SECTION, 4) TEE SECTION, 5) 2 "
        "ANGLES BACK TO BACK SECTION, 6) OTHER SECTION")
      ->setHeight(720);
  // The sketch of one member and its two projections.
  line(5160, 1080, 6480, 2400, ui::RGB(128, 0, 128), 3);
  label(6600, 2280, 600, "[0,0]");
  label(6240, 1440, 800, "Member");
  line(5760, 1560, 6120, 1560, ui::vbBlack);
  line(6120, 1560, 6000, 1500, ui::vbBlack);
  line(6120, 1560, 6000, 1620, ui::vbBlack);
  line(5160, 1080, 5160, 2400, ui::vbBlack);
  line(5040, 1080, 5280, 1080, ui::vbBlack);
  line(5040, 2400, 5280, 2400, ui::vbBlack);
  line(5160, 2640, 6480, 2640, ui::vbBlack);
  line(5160, 2520, 5160, 2760, ui::vbBlack);
  line(6480, 2520, 6480, 2760, ui::vbBlack);
  line(4080, 1200, 4800, 1200, ui::vbRed);
  line(4800, 1200, 4800, 1800, ui::vbRed);
  line(4800, 1800, 5160, 1800, ui::vbRed);
  line(4080, 1560, 4560, 1560, ui::vbRed);
  line(4560, 1560, 4560, 3000, ui::vbRed);
  line(4560, 3000, 5880, 3000, ui::vbRed);
  line(5880, 3000, 5880, 2640, ui::vbRed);

  // The five section lists along the top right.
  for (int k = 1; k <= 5; ++k) {
    auto c = std::make_unique<ui::ComboBox>(*this, "Combo" + std::to_string(k),
                                            ui::Place{7800, 480 + (k - 1) * 420.0, 2160, 315});
    for (const RolledSection& s : *kLists[k]) c->AddItem(s.name);
    c->setText(kListPrompts[k]);
    c->Click = [this, k] { sectionPicked(k); };
    combos_[static_cast<std::size_t>(k)] = std::move(c);
  }
  // The member list on the right.
  label(10200, 510, 2300, "Total number of Member");
  text(8, {12600, 480, 1200, 285});
  combos_[6] = std::make_unique<ui::ComboBox>(*this, "Combo6", ui::Place{10200, 1200, 2220, 315},
                                              "Member No");
  Combo(6).Click = [this] { memberClicked(Combo(6).listIndex(), false); };
  Combo(6).DblClick = [this] { memberClicked(Combo(6).listIndex(), true); };
  List1.Click = [this] { memberClicked(List1.listIndex(), false); };
  List1.DblClick = [this] { memberClicked(List1.listIndex(), true); };
  label(10200, 870, 2300, "Type of section number");
  text(9, {12600, 840, 1200, 285}).setLocked(true);
  command(9, {10200, 1680, 1200, 375}, "DONE", "Store the data.");
  label(10200, 2160, 2300,
        "If Type Of Member Section For All The Members Are Selected Then Click Command --DONE-- "
        "To Nullify The Selected Member Double Click On The Member.")
      ->setHeight(1500);
  label(9960, 3690, 2800, "TOTAL STEEL IN KG");
  text(7, {12600, 3660, 1560, 285}).setLocked(true);
  label(240, 6350, 3000, "AREA FOR OTHER SECTION IN Mt2");
  text(6, {3360, 6320, 1560, 285}).setLocked(true);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);
  RichTextBox1.setLocked(true);
  RichTextBox2.setMultiLine(true);
  RichTextBox2.setScrollBars(2);
  RichTextBox2.setLocked(true);

  const double by = 6840;
  command(1, {240, by, 1200, 375}, "FINISH", "Run the program");
  command(2, {1560, by, 1200, 375}, "EDIT", "Edit data for selected number.");
  command(3, {2880, by, 1320, 375}, "OPEN FILE", "Open stored file.");
  command(4, {4320, by, 1320, 375}, "DELET FILE", "");
  command(5, {5760, by, 2400, 375}, "DETAIL CALCULATION", "Shows individual calculation.");
  command(6, {8280, by, 1200, 375}, "REPEAT ",
          "write previous member number who's section data is to be repeated.");
  command(7, {240, by + 480, 5400, 375}, "OPEN FILE TO COPY / PASTE DATA FOR THE PROJECT",
          "Makeing of project file by copy/paste required result from -detail calculation-.");
  command(8, {5760, by + 480, 2400, 375}, "DELET PROJECT FILE", "Delet project file.");
  setClientSize(15120, by + 1080);

  auto onEnter = [this](int n, std::function<void()> action) {
    Text(n).KeyPress = [action = std::move(action)](int& key) {
      if (key == ui::vbKeyReturn) action();
    };
  };
  onEnter(8, [this] { text8Entered(); });
  onEnter(1, [this] { text1Entered(); });
  onEnter(2, [this] { text2Entered(); });
  onEnter(3, [this] { text3Entered(); });
  onEnter(4, [this] { text4Entered(); });
  Command(1).Click = [this] { finish(); };
  Command(2).Click = [this] { edit(); };
  Command(3).Click = [this] { openFile(); };
  Command(4).Click = [this] { deleteFile(); };
  Command(5).Click = [] { showOutput(61); };
  Command(6).Click = [this] { repeat(); };
  Command(7).Click = [this] {
    if (openProjectFile(CommonDialog2, projectFilePath, false)) Command(8).setEnabled(true);
  };
  Command(8).Click = [this] { deleteAsked(projectFilePath); };
  Command(9).Click = [this] { done(); };
}

void QASTEELSTRUCTUREFRM::Form_Load() {
  try {
    loadProgramIcon();
  } catch (const runtime::Error&) {
  }
  std::fill(sectionWeight.begin(), sectionWeight.end(), 0);
  std::fill(sectionArea.begin(), sectionArea.end(), 0);
  std::fill(memberLength.begin(), memberLength.end(), 0);
  std::fill(sectionName.begin(), sectionName.end(), "0");
  editMode = 0;
  currentSerial = 1;
  Text(5).setText("1");
  Text(6).setLocked(true);
  Text(9).setLocked(true);
  Command(6).setEnabled(false);
  Command(5).setEnabled(false);
  savedPrint_ = rowsPrint();
  savedListPrint_ = listPrint();
}

std::uint64_t QASTEELSTRUCTUREFRM::rowsPrint() const {
  Fingerprint print;
  print.add(currentSerial);
  for (int n = 1; n <= currentSerial && n <= kLast; ++n) {
    const std::size_t i = static_cast<std::size_t>(n);
    print.add(verticalCoordinate[i]).add(horizontalCoordinate[i]).add(memberLength[i]);
    print.add(sectionType[i]).add(identicalNumber[i]).add(sectionWeight[i]).add(sectionArea[i]);
    print.add(sectionName[i]);
  }
  return print.value();
}

std::uint64_t QASTEELSTRUCTUREFRM::listPrint() const {
  Fingerprint print;
  const int last = std::min(members(), kLast);
  for (int m = static_cast<int>(std::nearbyint(currentSerial)); m <= last; ++m) {
    const std::size_t i = static_cast<std::size_t>(m);
    // A member the list gave no section to holds nothing to lose.
    const bool given = !assignedSectionName[i].empty() ||
                       (!sectionName[i].empty() && sectionName[i] != "0");
    if (!given) continue;
    print.add(static_cast<double>(m)).add(sectionType[i]).add(assignedSectionName[i]);
    print.add(assignedSectionWeight[i]).add(assignedSectionArea[i]);
    print.add(sectionName[i]).add(sectionWeight[i]).add(sectionArea[i]);
  }
  return print.value();
}

void QASTEELSTRUCTUREFRM::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == ui::vbFormCode) return;
  if (!rowsMayGo(kClosingForm)) cancel = 1;
}

bool QASTEELSTRUCTUREFRM::rowsMayGo(const LosingRows& how, bool withList) const {
  const bool changed =
      rowsPrint() != savedPrint_ || (withList && listPrint() != savedListPrint_);
  return unsavedRowsMayGo(changed, false, dataFilePath, how);
}

bool QASTEELSTRUCTUREFRM::shownCoordinatesTaken(int r) {
  const std::size_t i = static_cast<std::size_t>(r);
  ui::TextBox* boxes[] = {&Text(1), &Text(2)};
  double* stored[] = {&verticalCoordinate[i], &horizontalCoordinate[i]};
  ui::TextBox* shown = nullptr;
  for (int k = 0; k < 2 && !shown; ++k) {
    const std::string& t = boxes[k]->text();
    if (t.find_first_not_of(" \t") == std::string::npos) continue;  // no value shown
    const std::optional<double> v = ui::boxNumber(t);
    if (!v || *v != *stored[k]) shown = boxes[k];
  }
  if (!shown) return true;
  return ui::storeOrLeaveTyped(*shown, ui::labelOf(*shown), "values", "row " + std::to_string(r),
                               [&] {
                                 double v[2] = {*stored[0], *stored[1]};
                                 for (int k = 0; k < 2; ++k)
                                   if (!ui::readBox(*boxes[k], ui::labelOf(*boxes[k]), v[k],
                                                    ui::Need::AnySign, ui::Blank::Zero))
                                     return false;
                                 *stored[0] = v[0];
                                 *stored[1] = v[1];
                                 memberLength[i] = std::sqrt(v[0] * v[0] + v[1] * v[1]);
                                 return true;
                               });
}

int QASTEELSTRUCTUREFRM::row() const {
  return static_cast<int>(std::nearbyint(editMode ? editSerial : currentSerial));
}

int QASTEELSTRUCTUREFRM::members() const {
  // Read strictly: "1,2" or "2O" lists no member rather than 12 or 2.
  const double n = ui::wholeNumber(Text(8).text()).value_or(0);
  return n > kLast ? kLast + 1 : static_cast<int>(std::max(n, 0.0));
}

void QASTEELSTRUCTUREFRM::enableLists(int only) {
  for (int k = 1; k <= 5; ++k) Combo(k).setEnabled(only == 0 || only == k);
}

// ---- the member list -----------------------------------------------------------------------

void QASTEELSTRUCTUREFRM::text8Entered() {
  if (editMode) return;
  RichTextBox2.setText("");
  Command(9).setEnabled(true);
  RichTextBox2.setEnabled(true);
  List1.setEnabled(true);
  Combo(6).setEnabled(true);
  for (int n = 1; n <= 5; ++n) Text(n).setEnabled(false);
  if (Text(8).text().empty()) {
    ui::MsgBox(kEnterValue, ui::vbOKOnly);
    Text(8).setFocus();
    return;
  }
  double count = 0;
  if (!ui::readWholeBox(Text(8), ui::labelOf(Text(8)), count, 1, kLast)) return;
  List1.Clear();
  Combo(6).Clear();
  Combo(6).setText("Member No");
  const int n = std::min(members(), kLast);
  for (int i = 1; i <= n; ++i) {
    Combo(6).AddItem("Member" + std::to_string(i));
    List1.AddItem("Memeber" + std::to_string(i));
  }
  ui::MsgBox("Please Select The TYPE OF SECTION For The Member And Assign The Same By Clicking "
             "On The Member, And Let The TYPE OF SECTION Be Null If Other Then Above FIVE Type",
             ui::vbOKOnly);
}

void QASTEELSTRUCTUREFRM::memberClicked(int index, bool remove) {
  if (editMode != 0) return;
  const int n = std::min(members(), kLast);
  if (n < 1 && !remove) return;
  RichTextBox2.setText("");
  if (index >= 0 && index < n) {
    const std::size_t m = static_cast<std::size_t>(index + 1);
    const int r = static_cast<int>(std::nearbyint(currentSerial));
    if (remove) {
      assignedSectionName[m].clear();
      assignedSectionWeight[m] = 0;
      assignedSectionArea[m] = 0;
      sectionType[m] = 6;
      Text(9).setText("6");
    } else if (r >= 0 && r <= kLast) {
      assignedSectionName[m] = sectionName[static_cast<std::size_t>(r)];
      assignedSectionWeight[m] = sectionWeight[static_cast<std::size_t>(r)];
      assignedSectionArea[m] = sectionArea[static_cast<std::size_t>(r)];
      sectionType[m] = selectedSectionType;
      Text(9).setText(plain(selectedSectionType));
    }
  }
  listMembers();
}

void QASTEELSTRUCTUREFRM::listMembers() {
  std::string all;
  const int n = std::min(members(), kLast);
  for (int m = 1; m <= n; ++m) {
    const std::size_t i = static_cast<std::size_t>(m);
    if (assignedSectionName[i].empty()) sectionType[i] = 6;
    all += std::to_string(m) + ")   " + assignedSectionName[i] + " Type:-" +
           plain(sectionType[i]) + "\r\n";
  }
  RichTextBox2.setText(all);
}

void QASTEELSTRUCTUREFRM::done() {
  if (editMode) return;
  const int n = std::min(members(), kLast);
  for (int m = 1; m <= n; ++m) {
    const std::size_t i = static_cast<std::size_t>(m);
    sectionName[i] = assignedSectionName[i];
    sectionWeight[i] = assignedSectionWeight[i];
    sectionArea[i] = assignedSectionArea[i];
  }
  Command(9).setEnabled(false);
  List1.setEnabled(false);
  Combo(6).setEnabled(false);
  for (int k = 1; k <= 5; ++k) Text(k).setEnabled(true);
  RichTextBox2.setText("");
  Combo(6).setText("");
  Text(9).setText("");
  Text(8).setEnabled(false);
  RichTextBox2.setEnabled(false);
  Text(1).setFocus();
}

// ---- the rows ------------------------------------------------------------------------------

void QASTEELSTRUCTUREFRM::text1Entered() {
  double v = 0;
  if (!ui::readBox(Text(1), ui::labelOf(Text(1)), v, ui::Need::AnySign, ui::Blank::Zero)) return;
  const int r = row();
  if (r < 0 || r > kLast) return;
  if (editMode) {
    verticalCoordinate[static_cast<std::size_t>(r)] = v;
    Text(2).setFocus();
    return;
  }
  if (Text(1).text().empty()) {
    ui::MsgBox(kEnterValue, ui::vbOKOnly);
    Text(1).setFocus();
    return;
  }
  verticalCoordinate[static_cast<std::size_t>(r)] = v;
  Text(2).setFocus();
  if (listedRow()) {
    Text(3).setText(plain(sectionType[static_cast<std::size_t>(r)]));
  } else {
    List1.Clear();
    Combo(6).Clear();
    Text(8).setText(plain(currentSerial - 1));
    RichTextBox2.setText("");
  }
}

void QASTEELSTRUCTUREFRM::text2Entered() {
  const int r = row();
  if (r < 0 || r > kLast) return;
  const std::size_t i = static_cast<std::size_t>(r);
  if (!editMode && Text(2).text().empty()) {
    ui::MsgBox(kEnterValue, ui::vbOKOnly);
    Text(2).setFocus();
  } else {
    double x = 0;
    if (!ui::readBox(Text(2), ui::labelOf(Text(2)), x, ui::Need::AnySign)) return;
    horizontalCoordinate[i] = x;
    Text(3).setFocus();
    Command(6).setEnabled(true);
  }
  memberLength[i] = std::sqrt(verticalCoordinate[i] * verticalCoordinate[i] +
                              horizontalCoordinate[i] * horizontalCoordinate[i]);
}

void QASTEELSTRUCTUREFRM::text3Entered() {
  const int r = row();
  if (r < 0 || r > kLast) return;
  const std::size_t i = static_cast<std::size_t>(r);
  const std::string& t = Text(3).text();
  // The type is a whole number: "2O" or "1,0" is refused, quoting it, never taken as 2 or 10.
  if (!t.empty() && !ui::wholeNumber(t)) {
    ui::MsgBox(ui::wholeProblem(t, ui::labelOf(Text(3)), 1, 6), ui::vbOKOnly);
    Text(3).setFocus();
    return;
  }
  if (editMode) {
    const double type = ui::wholeNumber(t).value_or(0);
    sectionType[i] = type;
    ui::MsgBox("PLEASE SELECT THE SECTION", ui::vbOKOnly);
    const int k = static_cast<int>(type);
    if (type == 6) {
      enableLists(-1);
      otherSection(r);
    } else {
      enableLists(type >= 1 && type <= 5 && type == k ? k : 0);
    }
    return;
  }
  if (t.empty()) {
    ui::MsgBox(kEnterValue, ui::vbOKOnly);
    Text(3).setFocus();
    return;
  }
  const double type = *ui::wholeNumber(t);
  if (!(type == 1 || type == 2 || type == 3 || type == 4 || type == 5 || type == 6)) {
    ui::MsgBox("Please Enter the Correct  Option Number", ui::vbOKOnly);
    Text(3).setFocus();
    return;
  }
  sectionType[i] = type;
  Command(6).setEnabled(false);
  if (listedRow()) {
    Text(4).setFocus();
    if (type == 6) otherSection(r);
    return;
  }
  ui::MsgBox("PLEASE SELECT THE SECTION", ui::vbOKOnly);
  if (type == 6) {
    enableLists(-1);
    otherSection(r);
  } else {
    enableLists(static_cast<int>(type));
  }
}

void QASTEELSTRUCTUREFRM::otherSection(int r) {
  // "0,05" is refused, quoting it, and asked again, never taken as 5 m2.
  const auto area = ui::InputValue("PLEASE GIVE AREA OF COMPOSITE SECTION IN Mt2 =",
                                   "Area of composite section in Mt2", ui::Need::AboveZero);
  if (!area) return;
  const std::size_t i = static_cast<std::size_t>(r);
  Text(6).setText(plain(*area));
  otherSectionArea[i] = *area;
  sectionArea[i] = *area;
  sectionWeight[i] = *area * 7861;
  sectionName[i] = "OTHER SECTION";
  Text(4).setFocus();
}

void QASTEELSTRUCTUREFRM::sectionPicked(int list) {
  const int k = Combo(list).listIndex();
  const auto& table = *kLists[list];
  if (k < 0 || k >= static_cast<int>(table.size())) return;
  selectedSectionType = list;
  const RolledSection& s = table[static_cast<std::size_t>(k)];
  const double area = (list == 5 ? 2 * s.areaCm2 : s.areaCm2) / 10000;
  auto put = [&](int r) {
    if (r < 0 || r > kLast) return;
    sectionWeight[static_cast<std::size_t>(r)] = s.kgPerMetre;
    sectionArea[static_cast<std::size_t>(r)] = area;
    sectionName[static_cast<std::size_t>(r)] = s.name;
  };
  // While a row is edited the pick is that row's only: the row in hand keeps the section the
  // member list gave it.
  put(static_cast<int>(std::nearbyint(editMode != 0 ? editSerial : currentSerial)));
  enableLists(0);
  if (Text(4).effectivelyEnabled()) Text(4).setFocus();
}

std::string QASTEELSTRUCTUREFRM::rowLine(int n) const {
  const std::size_t i = static_cast<std::size_t>(n);
  return std::to_string(n) + ")," + plain(verticalCoordinate[i]) + "," +
         plain(horizontalCoordinate[i]) + "," + plain(sectionType[i]) + "," +
         plain(identicalNumber[i]) + "," + plain(memberLength[i]) + "," + plain(sectionArea[i]) +
         "," + plain(sectionWeight[i]) + "," + sectionName[i] + "\r\n";
}

void QASTEELSTRUCTUREFRM::listRows() {
  std::string all;
  for (int n = 1; n < currentSerial && n <= kLast; ++n) all += rowLine(n);
  RichTextBox1.setText(all);
}

void QASTEELSTRUCTUREFRM::text4Entered() {
  const int r = row();
  if (r < 0 || r > kLast) return;
  if (!editMode && Text(4).text().empty()) {
    ui::MsgBox(kEnterValue, ui::vbOKOnly);
    Text(4).setFocus();
    return;
  }
  // Read strictly, as the co-ordinates are: "2,5" or "1O" is refused by its box rather than
  // counted by its leading digits, and no row is listed.
  double identical = 0;
  if (!ui::readBox(Text(4), ui::labelOf(Text(4)), identical, kSize, ui::Blank::Zero)) return;
  if (!shownCoordinatesTaken(r)) return;
  identicalNumber[static_cast<std::size_t>(r)] = identical == 0 ? 0 : identical;  // no "-0"
  if (editMode) {
    listRows();
  } else {
    RichTextBox1.setText(RichTextBox1.text() + rowLine(r));
    currentSerial += 1;
  }
  Text(5).setText(plain(currentSerial));
  for (int n : {1, 2, 3, 4, 6}) Text(n).setText("");
  enableLists(0);
  Text(1).setFocus();
  editMode = 0;
}

void QASTEELSTRUCTUREFRM::repeat() {
  if (editMode) return;
  const auto k =
      ui::InputWhole("write previous member number who's section data is to be repeated.",
                     "Member number", std::string("Number"));
  if (!k) return;
  const double from = *k;
  if (from < 1 || from >= currentSerial) {
    ui::MsgBox("There is no member " + plain(from) + " to repeat.",
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  const std::size_t i = static_cast<std::size_t>(std::nearbyint(currentSerial));
  const std::size_t f = static_cast<std::size_t>(from);
  if (i > static_cast<std::size_t>(kLast)) return;
  sectionType[i] = sectionType[f];
  sectionWeight[i] = sectionWeight[f];
  sectionArea[i] = sectionArea[f];
  sectionName[i] = sectionName[f];
  Text(3).setText(plain(sectionType[i]));
  Text(4).setFocus();
  Command(6).setEnabled(false);
}

void QASTEELSTRUCTUREFRM::edit() {
  const auto n =
      ui::InputWhole("write serialno i.e to be edited:", "Serial number", std::string("number"));
  if (!n) return;
  const double s = *n;
  if (s < 1 || s >= currentSerial) {
    ui::MsgBox("There is no row " + plain(s) + " to edit: the rows held are 1 to " +
                   plain(currentSerial - 1) + ".",
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  editMode = -1;
  editSerial = s;
  const std::size_t i = static_cast<std::size_t>(s);
  Text(5).setText(plain(s));
  Text(1).setText(plain(verticalCoordinate[i]));
  Text(2).setText(plain(horizontalCoordinate[i]));
  Text(3).setText(plain(sectionType[i]));
  Text(4).setText(plain(identicalNumber[i]));
  Text(6).setText(plain(otherSectionArea[i]));
  Text(7).setText("");
  RichTextBox2.setText("");
  Text(1).setFocus();
  Command(6).setEnabled(true);
}

// ---- files ---------------------------------------------------------------------------------

void QASTEELSTRUCTUREFRM::finish() {
  if (ui::MsgBox(kFinishQuestion, ui::vbYesNo) != ui::vbYes) return;
  ui::MsgBox(kGiveFileName, ui::vbOKOnly);
  CommonDialog1.InitDir = "c:\\KVT\\qubren";
  CommonDialog1.DialogTitle = "QTY STEEL STRUCTURE";
  CommonDialog1.DefaultExt = "SSS";
  CommonDialog1.FileName = "*.SSS";
  CommonDialog1.Filter = "qubren files(*.SSS)|*.SSS";
  if (!showFileDialog(CommonDialog1, true)) return;
  const std::string path = CommonDialog1.FileName;
  if (!mayReplaceEstimate(path, {path}, dataFilePath)) return;
  const std::uint64_t print = rowsPrint();
  std::string data;
  RecordText chart;
  chart.line(blanks(27) + "DETAIL MEMBER CHART" + blanks(23));
  chart.line(blanks(27) + dashes(19) + blanks(23));
  chart.line("");
  chart.line("  MEMBER NO.  IDENTICAL NO.  MEMBERLENGTH Mt  MEMBERAREA Mt2  MEMBERWEIGHT Kg  "
             "TYPE OF SECTION");
  double total = 0;
  for (int n = 1; n < currentSerial && n <= kLast; ++n) {
    const std::size_t i = static_cast<std::size_t>(n);
    data += std::to_string(n) + "," + plain(verticalCoordinate[i]) + "," +
            plain(horizontalCoordinate[i]) + "," + plain(sectionType[i]) + "," +
            plain(identicalNumber[i]) + "," + plain(memberLength[i]) + "," +
            plain(sectionArea[i]) + "," + plain(sectionWeight[i]) + "," + sectionName[i] + "\r\n";
    const double weight = sectionWeight[i] * memberLength[i] * identicalNumber[i];
    total += weight;
    chart.line(blanks(6) + FW(n, 6) + blanks(5) + FW(identicalNumber[i], 10) + blanks(7) +
               FormatFixed4(memberLength[i], 10) + blanks(2) +
               FormatFixed13(sectionArea[i], 10) + blanks(7) + F2(weight, 10) + blanks(2) +
               sectionName[i]);
  }
  data += "0,0,0,0,0,0,0,0,0\r\n";
  chart.line("  TOTAL WEIGHT IN Kg =  " + F2(total, 10));
  std::string why;
  try {
    analysis::writeAllOrNone({{path, data}, {kChartFile, chart.bytes()}});
  } catch (const std::exception& e) {
    why = e.what();
  }
  if (!why.empty()) {
    ui::MsgBox("The estimate could not be saved: " + why +
                   ". No file was changed; the rows are still held here.",
               ui::vbOKOnly + ui::vbExclamation);
    return;
  }
  dataFilePath = path;
  savedPrint_ = print;
  // The file holds the rows only: sections the member list gave to members beyond them are
  // still to be saved.
  savedListPrint_ = Fingerprint().value();
  totalWeight = total;
  // To the two places the chart gives it.
  Text(7).setText(runtime::Format(total, "0.00"));
  Command(2).setEnabled(false);
  Command(5).setEnabled(true);
}

namespace {

// A section's name as a row of the data file holds it, without the blanks and tabs that an
// editor's hand may have put around it: the chart and the next save carry the name alone.
std::string sectionNameField(const std::string& field) {
  const std::size_t first = field.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return field.substr(first, field.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void QASTEELSTRUCTUREFRM::openFile() {
  // Asked before the boxes and the list are emptied: Cancel leaves them as they were.
  if (!rowsMayGo(kOpeningFile)) return;
  RichTextBox1.setText("");
  for (int n = 1; n <= 9; ++n) Text(n).setText("");
  RichTextBox2.setText("");
  List1.Clear();
  Combo(6).Clear();
  Text(8).setEnabled(false);
  List1.setEnabled(false);
  Combo(6).setEnabled(false);
  Text(9).setEnabled(false);
  Command(2).setEnabled(true);
  // The boxes are emptied: an edit ends here, whether a file is read or not.
  editMode = 0;
  enableLists(0);
  ui::MsgBox(kGiveFileName, ui::vbOKOnly);
  CommonDialog1.InitDir = "c:\\KVT\\qubren";
  CommonDialog1.DialogTitle = "QTY STEEL STRUCTURE";
  CommonDialog1.DefaultExt = "SSS";
  CommonDialog1.FileName = "*.SSS";
  CommonDialog1.Filter = "qubren files(*.SSS)|*.SSS";
  if (!showFileDialog(CommonDialog1, false)) {
    listRows();
    Text(5).setText(plain(currentSerial));
    return;
  }
  const std::string path = CommonDialog1.FileName;
  if (toldNotThere(path, "The rows held were kept as they were.")) {
    listRows();
    Text(5).setText(plain(currentSerial));
    return;
  }
  if (FileExists(path) && GetFileAttributeLetters(path).find('D') == std::string::npos) {
    const auto bytes = readWholeFile(path);
    std::string why = bytes ? "" : "it cannot be read";
    struct Row {
      double v[7];
      std::string name;
    };
    std::vector<Row> read;
    if (why.empty()) {
      bool closed = false;
      const auto lines = recordLines(*bytes);
      for (std::size_t l = 0; l < lines.size() && !closed; ++l) {
        const auto fields = splitFields(lines[l]);
        if (fieldNumber(fields[0]) == 0) {
          closed = true;
          break;
        }
        if (fields.size() < 9) {
          why = "line " + std::to_string(l + 1) + " holds fewer than 9 values";
          break;
        }
        if (static_cast<int>(read.size()) >= kLast) {
          why = "it holds more than " + std::to_string(kLast) + " rows";
          break;
        }
        Row r;
        for (int f = 0; f < 7; ++f) r.v[f] = fieldNumber(fields[static_cast<std::size_t>(f + 1)]);
        r.name = sectionNameField(fields[8]);
        read.push_back(r);
      }
      if (why.empty() && !closed) why = "it ends before its closing record of zeros";
    }
    if (!why.empty()) {
      tellNotOpened(path, why, "The rows held were kept as they were.");
      listRows();
      Text(5).setText(plain(currentSerial));
      return;
    }
    for (std::size_t k = 0; k < read.size(); ++k) {
      const std::size_t i = k + 1;
      verticalCoordinate[i] = read[k].v[0];
      horizontalCoordinate[i] = read[k].v[1];
      sectionType[i] = read[k].v[2];
      identicalNumber[i] = read[k].v[3];
      memberLength[i] = read[k].v[4];
      sectionArea[i] = read[k].v[5];
      sectionWeight[i] = read[k].v[6];
      sectionName[i] = read[k].name;
    }
    currentSerial = static_cast<double>(read.size()) + 1;
  }
  dataFilePath = path;
  listRows();
  Text(5).setText(plain(currentSerial));
  Text(8).setText(plain(currentSerial - 1));
  Text(1).setFocus();
  savedPrint_ = rowsPrint();
  savedListPrint_ = listPrint();
}

void QASTEELSTRUCTUREFRM::deleteFile() {
  // No changes nothing; with no file deleted nothing is emptied either: rows typed and never
  // saved exist only here.
  // The member list stays with its sections (the next rows take them): only the rows go.
  if (!deleteAsked(dataFilePath, [this] { return rowsMayGo(kDeletingFile, false); })) return;
  const bool listPending = listPrint() != savedListPrint_;
  RichTextBox1.setText("");
  for (int n = 1; n <= 7; ++n) Text(n).setText("");
  currentSerial = 1;
  Text(5).setText("1");
  editMode = 0;
  enableLists(0);
  savedPrint_ = rowsPrint();
  // Sections given and not saved are still to save; those the deleted rows left in the list
  // are no typing of the user's.
  if (!listPending) savedListPrint_ = listPrint();
}

}  // namespace kvt::quantity
