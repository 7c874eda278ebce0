#include "frame3d/load_form.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "analysis/joint_places.h"
#include "analysis/record_lines.h"
#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/shared_state.h"
#include "design/core/ranges.h"
#include "frame3d/load_kinds.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/hint_box.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kCaption = ui::RGB(0, 0, 128);

constexpr const char* kAllGiven = "As load data for all member given please click finish";

// The captions of the 34 components, as the form shows them.
constexpr const char* kComponentCaptions[kLoadComponentCount] = {
    "U.D.L acting vertically down",
    "Point load  Px1 vertically down",
    "Point load  Px2 vertically down",
    "Axial load px3 pointing I.P ",
    "Axial load px4 pointing T.P ",
    "V.DL(verti.) maxi. magnitude @ IP",
    "V.DL(verti.) maxi. magnitude @ TP",
    "Distance of Px1 from I.P",
    "Distance of Px2 from I.P",
    "Distance of Px3 from I.P",
    "Distance of Px4 from I.P",
    "U.D.L acting laterally",
    "Point load  Py1 acting laterally",
    "Point load  Py2 acting laterally",
    "Axial load  Py3 pointing  I.P ",
    "Axial load  Py4 pointing  T.P ",
    "V.DL(lateral) maxi. magnitude @ IP",
    "VDL(lateral) maxi. magnitude @ TP",
    "Distance of py1 from I.P",
    "Distance of py2 from I.P",
    "Distance of py3 from I.P",
    "Distance of py4 from I.P",
    "Joint load +ve if pointing +ve X-X @ IP",
    "Joint load +ve if pointing +ve Y-Y @ IP",
    "Joint load +ve if pointing +ve Z-Z @ IP",
    "Joint load +ve if pointing +ve X-X @ TP",
    "Joint load +ve if pointing +ve Y-Y @ TP",
    "Joint load +ve if pointing +ve Z-Z @ TP",
    "Moment +ve if pointing +ve X-X @ IP",
    "Moment +ve if pointing +ve Y-Y @ IP",
    "Moment +ve if pointing +ve Z-Z @ IP",
    "Moment +ve if pointing +ve X-X @ TP",
    "Moment +ve if pointing +ve Y-Y @ TP",
    "Moment +ve if pointing +ve Z-Z @ TP",
};

// Box of component k: the first column holds the member box and components 1 to 23, the
// second components 24 to 34.
ui::Place boxPlace(int k) {
  if (k <= 23) return {2640, 360.0 * k, 1215, 285};
  return {6840, 360.0 * (k - 24), 1095, 285};
}
ui::Place labelPlace(int k) {
  if (k <= 23) return {60, 360.0 * k, 2560, 285};
  return {3960, 360.0 * (k - 24) + 120, 2820, 285};
}
std::string labelName(int k) {
  if (k == 33) return "Label47";
  if (k == 34) return "Label46";
  return "Label" + std::to_string(k + 1);
}

std::string cellText(const LoadFormState::Cell& c) {
  return c ? runtime::CStr(*c) : std::string();
}
double cellValue(const LoadFormState::Cell& c) {
  return c.value_or(0);
}

// A slot given as text (an answer, a box): the nearest whole number, halves to even; "" is slot
// 0. Anything but a number, or a slot outside 0..1500, raises.
int slotOf(const std::string& text) {
  if (text.empty()) return 0;
  const runtime::Integer slot = runtime::CInt(runtime::CDbl(text));
  if (slot < 0 || slot > kLastSpaceMember) runtime::raise(runtime::errSubscript);
  return slot;
}

// A member number asked by its prompt, read as strictly as a box: "1,2" or "1O" is refused,
// quoting it, and asked again, never taken as member 12 or 1; "" when cancelled.
std::string memberAnswer(const std::string& prompt) {
  const std::optional<double> n = ui::InputWhole(prompt, "Member number", 0, kLastSpaceMember);
  return n ? runtime::CStr(*n) : std::string();
}

// A member of the geometry the loads are given for (APM12.CVL): its projections in metres and
// the places each is written with; none when the file or the member is not there.
struct MemberProjections {
  std::array<double, 3> d{};
  std::array<int, 3> places{};
};
std::optional<MemberProjections> memberProjections(double member) {
  const std::string memberFile = R"(C:\KVT\APM12.CVL)";
  if (!FileExists(memberFile)) return std::nullopt;
  try {
    runtime::ScopedFile in(memberFile, runtime::OpenMode::Input);
    runtime::LineInput(in);
    while (!runtime::Eof(in)) {
      const std::string line = runtime::LineInput(in);
      const std::vector<double> f = recordFields(line);
      if (f.empty() || f[0] < 0) break;
      if (f.size() >= 6 && f[0] == member) {
        const analysis::RecordLine row(line);
        MemberProjections m;
        for (int k = 0; k < 3; ++k)
          m.d[k] = f[3 + k], m.places[k] = analysis::writtenPlaces(row.raw(3 + k));
        return m;
      }
    }
  } catch (const runtime::Error&) {
  }
  return std::nullopt;
}

}  // namespace

namespace frame3d {

std::string distanceRefusal(int k, double member, double distance, const std::string& typed) {
  static const std::pair<int, const char*> kDistances[] = {
      {8, "Px1"}, {9, "Px2"}, {10, "Px3"}, {11, "Px4"},
      {19, "Py1"}, {20, "Py2"}, {21, "Py3"}, {22, "Py4"}};
  for (const auto& [component, load] : kDistances) {
    if (component != k) continue;
    const std::optional<MemberProjections> m = memberProjections(member);
    if (!m) return {};
    const analysis::PlaceAlongMember p = analysis::placeAlongMember(
        m->d, m->places, distance,
        typed.empty() ? analysis::writtenPlaces(distance) : analysis::writtenPlaces(typed));
    if (!(p.length > 0) || p.onMember) return {};
    return p.formRefusal("Member " + runtime::CStr(member), load, "I.P");
  }
  return {};
}

}  // namespace frame3d

apmloadfrm::apmloadfrm()
    : ui::Form("apmloadfrm"),
      Label1(*this, "Label1", {60, 0, 2560, 285}, "Member number"),
      Text1(*this, "Text1", {2640, 0, 1215, 285}),
      Text2(*this, "Text2", boxPlace(1)),
      Text3(*this, "Text3", boxPlace(2)),
      Text4(*this, "Text4", boxPlace(3)),
      Text5(*this, "Text5", boxPlace(4)),
      Text6(*this, "Text6", boxPlace(5)),
      Text7(*this, "Text7", boxPlace(6)),
      Text8(*this, "Text8", boxPlace(7)),
      Text9(*this, "Text9", boxPlace(8)),
      Text10(*this, "Text10", boxPlace(9)),
      Text11(*this, "Text11", boxPlace(10)),
      Text12(*this, "Text12", boxPlace(11)),
      Text13(*this, "Text13", boxPlace(12)),
      Text14(*this, "Text14", boxPlace(13)),
      Text15(*this, "Text15", boxPlace(14)),
      Text16(*this, "Text16", boxPlace(15)),
      Text17(*this, "Text17", boxPlace(16)),
      Text18(*this, "Text18", boxPlace(17)),
      Text19(*this, "Text19", boxPlace(18)),
      Text20(*this, "Text20", boxPlace(19)),
      Text21(*this, "Text21", boxPlace(20)),
      Text22(*this, "Text22", boxPlace(21)),
      Text23(*this, "Text23", boxPlace(22)),
      Text24(*this, "Text24", boxPlace(23)),
      Text25(*this, "Text25", boxPlace(24)),
      Text26(*this, "Text26", boxPlace(25)),
      Text27(*this, "Text27", boxPlace(26)),
      Text28(*this, "Text28", boxPlace(27)),
      Text29(*this, "Text29", boxPlace(28)),
      Text30(*this, "Text30", boxPlace(29)),
      Text31(*this, "Text31", boxPlace(30)),
      Text32(*this, "Text32", boxPlace(31)),
      Text33(*this, "Text33", boxPlace(32)),
      Text34(*this, "Text34", boxPlace(33)),
      Text35(*this, "Text35", boxPlace(34)),
      Command1(*this, "Command1", {120, 8760, 1215, 375}, "Finish"),
      Command2(*this, "Command2", {1380, 8760, 2475, 375}, "Open existing file"),
      Command3(*this, "Command3", {120, 9180, 1215, 375}, "Edit data"),
      Command4(*this, "Command4", {1380, 9180, 1215, 375}, "Repeat"),
      Command19(*this, "Command19", {2640, 9180, 1215, 375}, "Delet File"),
      Command5(*this, "Command5", {120, 9600, 1815, 375}, "Load    Preview"),
      Command22(*this, "Command22", {1980, 9600, 1875, 375}, "EXPLAINATION "),
      Command23(*this, "Command23", {120, 10020, 3735, 375}, "Replace cantilever/Node in frame"),
      Command6(*this, "Command6", {120, 10440, 1815, 375}, "Open  Drawing"),
      Command7(*this, "Command7", {1980, 10440, 1875, 375}, "Close  Drawing"),
      Command14(*this, "Command14", {120, 10860, 1095, 375}, "Apply"),
      Command15(*this, "Command15", {1260, 10860, 1335, 375}, "Calculate Loads"),
      Command16(*this, "Command16", {2640, 10860, 1215, 375}, "Earthquack load"),
      Combo1(*this, "Combo1", {120, 11280, 3735, 315},
             "Open drawing to assign loads by  mouse click"),
      Label64(*this, "Label64", {120, 11700, 3735, 255}, "Apply  Loads then click :Assign:   "),
      Command18(*this, "Command18", {120, 12000, 1215, 375}, "Assign"),
      Command21(*this, "Command21", {1380, 12000, 1215, 375}, "Cancel"),
      Label45(*this, "Label45", {3960, 10560, 6120, 255},
              "Input data table (Allways use button \"Edit data\" to edit input data)"),
      RichTextBox1(*this, "RichTextBox1", {3960, 10860, 6120, 2160}),
      Label44(*this, "Label44", {10200, 10560, 6960, 495},
              "Below fig. shows +ve load direction (vertical (red colour)/lateral load (blue "
              "colour)) on member(blue coloured) for different quadrants"),
      Shape1(*this, "Shape1", {10200, 11100, 2200, 900}),
      Shape2(*this, "Shape2", {12500, 11100, 2200, 900}),
      Shape3(*this, "Shape3", {14800, 11100, 2200, 900}),
      Shape4(*this, "Shape4", {12500, 12060, 2200, 900}),
      Shape5(*this, "Shape5", {14800, 12060, 2200, 900}),
      Shape6(*this, "Shape6", {10200, 12060, 2200, 900}),
      RichTextBox2(*this, "RichTextBox2", {10200, 10560, 6960, 2460}),
      // The drawing stands right of the second column of boxes, never over them.
      Picture1(*this, "Picture1", {8040, 120, 9120, 10320}),
      Option1(*this, "Option1", {7200, 120, 1800, 255}, "Show U.D.L", &Picture1),
      Option2(*this, "Option2", {7200, 420, 1800, 255}, "Show point load", &Picture1),
      Option3(*this, "Option3", {7200, 720, 1800, 255}, "Show V.D.L", &Picture1),
      Option4(*this, "Option4", {7200, 1020, 1800, 255}, "Hide loads", &Picture1),
      Option5(*this, "Option5", {7200, 1320, 1800, 255}, "Moment/force", &Picture1),
      Command8(*this, "Command8", {120, 9840, 1035, 375}, "Move Left", &Picture1),
      Command9(*this, "Command9", {1245, 9840, 1035, 375}, "Move Right", &Picture1),
      Command10(*this, "Command10", {2370, 9840, 1035, 375}, "Move Up", &Picture1),
      Command11(*this, "Command11", {3495, 9840, 1035, 375}, "Move Down", &Picture1),
      Command12(*this, "Command12", {4620, 9840, 1035, 375}, "Zoom +ve", &Picture1),
      Command13(*this, "Command13", {5745, 9840, 1035, 375}, "Zoom -ve", &Picture1),
      Command20(*this, "Command20", {6870, 9840, 1035, 375}, "Show load", &Picture1),
      Command17(*this, "Command17", {7995, 9840, 1035, 375}, "EXIT", &Picture1),
      Text36(*this, "Text36", {0, 0, 975, 285}, {}, &Picture1),
      Label62(*this, "Label62", {0, 0, 255, 255}, "IP", &Picture1),
      Label63(*this, "Label63", {0, 0, 255, 255}, "TP", &Picture1),
      CommonDialog1(*this, "CommonDialog1"),
      CommonDialog2(*this, "CommonDialog2") {
  // The member box and the hover box are the form's own to fill.
  closeRoad.skip({&Text1, &Text36});
  setCaption("Input Load Data For 3D Frame");
  setClientSize(17280, 13140);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  for (int k = 1; k <= kLoadComponentCount; ++k) {
    componentLabels[k - 1] =
        std::make_unique<ui::Label>(*this, labelName(k), labelPlace(k), kComponentCaptions[k - 1]);
    componentLabels[k - 1]->setForeColor(kCaption);
    // The right-hand column's labels stand over their boxes rather than beside them: every box
    // is named by its own label wherever it is named.
    componentBox(k).setLabel(runtime::RTrim(kComponentCaptions[k - 1]));
  }
  // The direction of each sketch's member: along X, the four quadrants, along Z.
  const ui::Shape* shapes[] = {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6};
  const double ends[6][4] = {{-700, 0, 700, 0},    {-500, 300, 500, -300}, {500, 300, -500, -300},
                             {-500, -300, 500, 300}, {0, 350, 0, -350},     {500, -300, -500, 300}};
  for (int i = 0; i < 6; ++i) {
    const double cx = shapes[i]->left() + shapes[i]->width() / 2;
    const double cy = shapes[i]->top() + shapes[i]->height() / 2;
    sketchLines[i] = std::make_unique<ui::Line>(*this, "Line" + std::to_string(i + 1),
                                                cx + ends[i][0], cy + ends[i][1], cx + ends[i][2],
                                                cy + ends[i][3]);
    sketchLines[i]->setBorderColor(ui::RGB(0, 0, 255));
    sketchLines[i]->setBorderWidth(2);
  }
  for (ui::Shape* s : {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6})
    s->setBorderColor(ui::RGB(255, 0, 0));
  Label1.setForeColor(kCaption);
  Label44.setWordWrap(true);
  Picture1.setBackColor(ui::vbButtonFace);
  Picture1.setForeColor(ui::vbBlack);
  for (ui::Control* c : {static_cast<ui::Control*>(&Option1), static_cast<ui::Control*>(&Option2),
                         static_cast<ui::Control*>(&Option3), static_cast<ui::Control*>(&Option4),
                         static_cast<ui::Control*>(&Option5)})
    c->setVisible(false);
  Text36.setVisible(false);
  ui::makeHint(Text36, Picture1);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);
  RichTextBox2.setMultiLine(true);
  RichTextBox2.setScrollBars(2);
  Command5.setToolTipText("Shows the saved load acting on the member.");
  Command4.setToolTipText("Will repeat the data of former typical member.");
  Command21.setToolTipText("Undo the last selected member");
  Command18.setToolTipText(
      "Assign's the value of member property and loads  to members of the frame.");
  Command14.setToolTipText(
      "Command button to show load distribution dia. of selected slab. This command creats "
      "file required for claculation of loads.");
  Command15.setToolTipText("First run command APPLY and then run command Calculate Loads");
  Command16.setToolTipText("Calculates Earthquack load for the frame");
  for (const frame3d::LoadKind& kind : frame3d::loadKinds()) Combo1.AddItem(kind.name);
  Text1.setTabIndex(0);
  for (int k = 1; k <= kLoadComponentCount; ++k) componentBox(k).setTabIndex(k);
  std::vector<ui::TextBox*> components;
  for (int k = 1; k <= kLoadComponentCount; ++k) components.push_back(&componentBox(k));
  typedRecord.setBoxes(std::move(components));
  for (ui::CommonDialog* d : {&CommonDialog1, &CommonDialog2}) {
    d->InitDir = R"(C:\KVT\QUBREN\)";
    d->FileName = "*.CCL";
    d->Filter = "*.CCL";
    d->DefaultExt = "CCL";
    d->CancelError = true;
  }

  Text1.GotFocus = [this] { Text1_GotFocus(); };
  Text2.KeyPress = [this](int& k) { Text2_KeyPress(k); };
  for (int k = 2; k <= 33; ++k) componentBox(k).KeyPress = [this, k](int& key) {
      componentKeyPress(k, key);
    };
  Text35.KeyPress = [this](int& k) { Text35_KeyPress(k); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { openAsked(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command19.Click = [this] { Command19_Click(); };
  Command5.Click = [this] {
    ui::forms().show("LOADPREVIEWFRM", ui::vbModal, this);
    Text2.setFocus();
  };
  Command22.Click = [this] { ui::forms().show("THREEDINFORMATIONFRM", ui::vbModal, this); };
  Command23.Click = [this] { ui::forms().show("CANTIDEMOFRM", ui::vbModal, this); };
  Command6.Click = [this] { Command6_Click(); };
  Command7.Click = [this] { Command7_Click(); };
  Command17.Click = [this] { Command17_Click(); };
  Command8.Click = [this] { moveLoadDrawing(1, 1, -120, 0); };
  Command9.Click = [this] { moveLoadDrawing(1, 1, 120, 0); };
  Command10.Click = [this] { moveLoadDrawing(1, 1, 0, -120); };
  Command11.Click = [this] { moveLoadDrawing(1, 1, 0, 120); };
  Command12.Click = [this] { moveLoadDrawing(1.1, 1, 0, 0); };
  Command13.Click = [this] { moveLoadDrawing(1, 1.1, 0, 0); };
  Picture1.MouseMove = [this](int b, int s, float x, float y) { Picture1_MouseMove(b, s, x, y); };
  Picture1.MouseDown = [this](int b, int s, float x, float y) { Picture1_MouseDown(b, s, x, y); };
  Picture1.Click = [this] { Picture1_Click(); };
  Combo1.Click = [this] { Combo1_Click(); };
  Command21.Click = [this] { Command21_Click(); };
  Command18.Click = [this] { Command18_Click(); };
  Command14.Click = [this] { Command14_Click(); };
  Command15.Click = [this] { Command15_Click(); };
  Command16.Click = [this] { Command16_Click(); };
  Command20.Click = [this] { Command20_Click(); };
  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  Option3.Click = [this] { Option3_Click(); };
  Option4.Click = [this] { Option4_Click(); };
  Option5.Click = [this] { Option5_Click(); };
}

ui::TextBox& apmloadfrm::componentBox(int k) {
  ui::TextBox* boxes[kLoadComponentCount] = {
      &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10,
      &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18, &Text19,
      &Text20, &Text21, &Text22, &Text23, &Text24, &Text25, &Text26, &Text27, &Text28,
      &Text29, &Text30, &Text31, &Text32, &Text33, &Text34, &Text35};
  if (k < 1 || k > kLoadComponentCount) runtime::raise(runtime::errSubscript);
  return *boxes[k - 1];
}

void apmloadfrm::Form_Load() {
  loadProgramIcon();
  lastOpenedName.clear();  // the loads of a new frame each time the form opens
  Command21.setEnabled(false);
  Command19.setEnabled(false);
  Command2.setEnabled(true);
  Command3.setVisible(false);
  Picture1.setVisible(false);
  for (ui::CommandButton* b : {&Command8, &Command10, &Command9, &Command11, &Command12, &Command13})
    b->setVisible(false);
  Command14.setEnabled(false);
  Command15.setEnabled(false);
  Command16.setEnabled(false);
  Label62.setVisible(false);
  Label63.setVisible(false);
  RichTextBox2.setVisible(false);
  // A new frame each time the form opens.
  state = LoadFormState{};
  const std::string countFile = R"(c:\kvt\apm11.cvl)";
  if (FileExists(countFile)) {
    runtime::ScopedFile in(countFile, runtime::OpenMode::Input);
    try {
      state.loadFormMemberCount = runtime::CInt(runtime::Val(runtime::LineInput(in)));
    } catch (const runtime::Error&) {
      state.loadFormMemberCount = 0;  // an unreadable count: no member to load
    }
  }
  if (state.loadFormMemberCount < 0 || state.loadFormMemberCount > kLastSpaceMember) {
    ui::MsgBox("The frame counts " + std::to_string(state.loadFormMemberCount) +
               " members in C:\\KVT\\APM11.CVL; the load form takes 1 to " +
               std::to_string(kLastSpaceMember) + ". Save the frame again in the geometry form.");
    state.loadFormMemberCount = 0;
  }
  for (int i = 1; i <= state.loadFormMemberCount; ++i) {
    state.loadRowMember(i) = i;
    for (auto& values : state.loadRowValue) values(i) = 0;
  }
  Combo1.setEnabled(false);
  Command18.setEnabled(false);
  typedRecord.settle();
  closeRoad.loaded(*this, tableValues());
}

std::vector<double> apmloadfrm::tableValues() const {
  double sum = 0;
  for (int i = 1; i <= kLastSpaceMember; ++i) {
    sum += state.loadRowMember(i).value_or(0) * i;
    for (int k = 1; k <= kLoadComponentCount; ++k)
      sum += state.loadRowValue[k - 1](i).value_or(0) * (i * 35 + k);
  }
  return {static_cast<double>(state.serialMember), sum};
}

void apmloadfrm::openAsked() {
  if (!closeRoad.mayLose(*this, tableValues(), "Opening a file replaces them",
                         "open a file all the same"))
    return;
  Command2_Click();
  // Disabled once a file was taken.
  if (!Command2.enabled()) opened_ = closeRoad.shown(*this, tableValues());
}

void apmloadfrm::Form_QueryUnload(int& cancel, int unloadMode) {
  // The 3D input would be prepared from input6.lod as the last Finish wrote it.
  if (unloadMode != ui::vbFormControlMenu) return;
  if (!closeRoad.mayClose(*this, parameterFileSaved(R"(C:\KVT\input6.lod)"), tableValues()))
    cancel = 1;
}

bool apmloadfrm::componentServes(int k) {
  ui::TextBox& box = componentBox(k);
  const std::string caption = ui::labelOf(box);
  const design::RangeRow& range = design::rangeOf(design::Range::FrameLoad);
  const std::string wanted = "a value from " + runtime::CStr(range.lo) + " to " +
                             runtime::CStr(range.hi) + " " + range.unit;
  std::string problem =
      ui::numberProblem(box.text(), caption, ui::Need::AnySign, ui::Blank::Zero, wanted);
  if (problem.empty()) {
    const double v = ui::boxNumber(box.text()).value_or(0);
    if (!(v >= range.lo && v <= range.hi))
      problem = "\"" + caption + "\" " + runtime::CStr(v) +
                " is outside what the analysis takes: please write " + wanted + ".";
  }
  if (problem.empty()) return true;
  // Nothing is stored: the member's row and the row counter stay as they were.
  ui::MsgBox(problem);
  ui::focusIfAble(box);
  return false;
}

void apmloadfrm::Form_Unload(int&) {
  // A slab panel list still open ends here: it is saved whole with its end already.
  endPanelList();
}

int apmloadfrm::entrySlot() const {
  if (!state.editMode) {
    if (state.serialMember < 0 || state.serialMember > kLastSpaceMember)
      runtime::raise(runtime::errSubscript);
    return state.serialMember;
  }
  return slotOf(state.editingMember);
}

std::string apmloadfrm::serialOffered() const {
  // After the frame's last member there is none to offer: the next key says all are given.
  return state.serialMember <= state.loadFormMemberCount ? runtime::CStr(state.serialMember)
                                                          : std::string();
}

void apmloadfrm::Text1_GotFocus() {
  if (!state.editMode)
    Text1.setText(serialOffered());
  else
    Text1.setText(cellText(state.loadRowMember(slotOf(state.editingMember))));
  Text2.setFocus();
}

void apmloadfrm::Text2_KeyPress(int& keyAscii) {
  spaceFrameLoads().loadMember = runtime::Val(Text1.text());
  if (state.serialMember > state.loadFormMemberCount && !state.editMode) {
    ui::MsgBox(kAllGiven);
    state.drawingOnScreen = false;
    hideDrawingWindow();
    Label62.setVisible(false);
    Label63.setVisible(false);
    return;
  }
  if (state.drawingOnScreen) {
    const int n = slotOf(Text1.text().empty() ? "x" : Text1.text());
    drawMember(n, ui::RGB(0, 0, 255));
    Label62.setVisible(true);
    Label63.setVisible(true);
    placeEndLabels(n);
  }
  double x = 0, y = 0;
  const std::string memberFile = R"(C:\KVT\APM12.CVL)";
  if (FileExists(memberFile)) {
    runtime::ScopedFile in(memberFile, runtime::OpenMode::Input);
    frameModel2D().frameJointCount = runtime::CInt(runtime::Val(runtime::LineInput(in)));
    const double member = runtime::Val(Text1.text());
    for (;;) {
      const std::vector<double> f = recordFields(runtime::LineInput(in));
      if (!f.empty() && f[0] < 0) break;
      if (f.size() < 8) runtime::raise(runtime::errInputPastEnd);
      x = f[3];
      y = f[4];
      if (f[0] == member) break;
    }
  }
  ui::Shape* sketch = nullptr;
  if (y == 0 && x != 0) sketch = &Shape1;
  if (x > 0 && y > 0) sketch = &Shape2;
  if (x < 0 && y > 0) sketch = &Shape3;
  if (x > 0 && y < 0) sketch = &Shape4;
  if (x == 0 && y == 0) sketch = &Shape5;
  if (x < 0 && y < 0) sketch = &Shape6;
  if (sketch) sketch->setBorderWidth(6);
  if (keyAscii != ui::vbKeyReturn) return;
  componentKeyPress(1, keyAscii);
  Command2.setEnabled(false);
}

void apmloadfrm::componentKeyPress(int k, int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return;
  ui::TextBox& box = componentBox(k);
  if (box.text().empty()) box.setText("0");
  if (!componentServes(k)) return;
  const double value = runtime::Val(box.text());
  // A load placed beyond its member is not taken: the box stays on the distance to mend.
  if (const std::string why =
          frame3d::distanceRefusal(k, runtime::Val(Text1.text()), value, box.text());
      !why.empty()) {
    keyAscii = 0;
    ui::MsgBox(why, ui::vbExclamation);
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
    box.setFocus();
    return;
  }
  const int slot = entrySlot();
  spaceFrameLoads().loadComponent(k)(slot) = value;
  if (state.editMode) {
    // An edited member's value is its own once entered: Finish, another member chosen or the
    // form closed never loses it for want of Enter in the record's last box.
    state.loadRowValue[k - 1](slot) = value;
    typedRecord.settle(box);
    rebuildInputTable();
  }
  componentBox(k + 1).setFocus();
}

bool apmloadfrm::keepTypedRecord() {
  ui::TextBox* box = typedRecord.firstUnstored();
  if (!box) return true;
  // The member the boxes store into; a record for no member has nothing to keep.
  std::string member;
  if (!state.editMode) {
    if (state.serialMember < 1 || state.serialMember > state.loadFormMemberCount) return true;
    member = runtime::CStr(state.serialMember);
  } else {
    member = cellText(state.loadRowMember(slotOf(state.editingMember)));
    if (member.empty()) return true;
  }
  return ui::storeOrLeaveTyped(*box, ui::labelOf(*box), "loads", "member " + member,
                               [this] { return storeRecord(); });
}

void apmloadfrm::storeMemberRecord(int slot) {
  state.loadRowMember(slot) = runtime::Val(Text1.text());
  for (int k = 1; k <= kLoadComponentCount; ++k)
    state.loadRowValue[k - 1](slot) = runtime::Val(componentBox(k).text());
}

std::string apmloadfrm::formatInputTableRow(int slot) const {
  std::string row = cellText(state.loadRowMember(slot)) + ")";
  for (int k = 1; k <= kLoadComponentCount; ++k)
    row += (k > 1 ? "," : "") + cellText(state.loadRowValue[k - 1](slot));
  return row + "\r\n";
}

void apmloadfrm::rebuildInputTable() {
  RichTextBox1.setText("");
  std::string table;
  for (int i = 1; i <= state.loadFormMemberCount; ++i) table += formatInputTableRow(i);
  RichTextBox1.setText(table);
}

void apmloadfrm::Text35_KeyPress(int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return;
  storeRecord();
}

bool apmloadfrm::storeRecord() {
  auto resetSketches = [this] {
    for (ui::Shape* s : {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6})
      s->setBorderWidth(1);
  };
  auto clearWorkingRecord = [](int slot) {
    for (int k = 1; k <= kLoadComponentCount; ++k) spaceFrameLoads().loadComponent(k)(slot) = 0;
  };
  // Every box of the row is checked before anything is stored: a value refused leaves the row,
  // the table and the member counter as they were, so no load moves to another member.
  for (int k = 1; k <= kLoadComponentCount; ++k)
    if (!componentServes(k)) return false;
  if (!state.editMode) {
    const int n = slotOf(Text1.text().empty() ? "x" : Text1.text());
    const int slot = entrySlot();
    drawMember(n, kGreen);
    resetSketches();
    storeMemberRecord(slot);
    Text1.setText("");
    for (int k = 1; k <= kLoadComponentCount; ++k) componentBox(k).setText("");
    typedRecord.settle();
    clearWorkingRecord(slot);
    RichTextBox1.setText(RichTextBox1.text() + formatInputTableRow(slot));
    state.serialMember = runtime::CInt(state.serialMember + 1.0);
    Text1.setText(serialOffered());
    Text2.setFocus();
    return true;
  }
  // The slot is checked before anything changes, so that a bad one leaves the table whole.
  const int slot = slotOf(state.editingMember);
  for (ui::CommandButton* b :
       {&Command8, &Command9, &Command10, &Command11, &Command12, &Command13, &Command20})
    b->setVisible(false);
  resetSketches();
  storeMemberRecord(slot);
  typedRecord.settle();
  rebuildInputTable();
  clearWorkingRecord(slot);
  return true;
}

void apmloadfrm::Command3_Click() {
  if (!keepTypedRecord()) return;
  Command4.setEnabled(true);
  Combo1.setEnabled(false);
  Command18.setEnabled(false);
  Picture1.Cls();
  Label62.setVisible(false);
  Label63.setVisible(false);
  const std::string answer = memberAnswer("Enter member no");
  state.editingMember = answer;
  const int slot = slotOf(answer.empty() ? "x" : answer);
  showMemberLoads(slot);
  Text1.setFocus();
}

void apmloadfrm::Command4_Click() {
  const std::string answer = memberAnswer("Enter Member No. whose Data are to Repeated");
  const int j = slotOf(answer.empty() ? "x" : answer);
  for (int k = 1; k <= kLoadComponentCount; ++k)
    componentBox(k).setText(cellText(state.loadRowValue[k - 1](j)));
  spaceFrameLoads().loadMember = cellValue(state.loadRowMember(j));
  for (int k = 1; k <= kLoadComponentCount; ++k)
    spaceFrameLoads().loadComponent(k)(j) = cellValue(state.loadRowValue[k - 1](j));
  Text2.setFocus();
}

void apmloadfrm::showMemberLoads(int m) {
  Text1.setText(cellText(state.loadRowMember(m)));
  for (int k = 1; k <= kLoadComponentCount; ++k)
    componentBox(k).setText(cellText(state.loadRowValue[k - 1](m)));
  typedRecord.settle();
  spaceFrameLoads().loadMember = cellValue(state.loadRowMember(m));
  for (int k = 1; k <= kLoadComponentCount; ++k)
    spaceFrameLoads().loadComponent(k)(m) = cellValue(state.loadRowValue[k - 1](m));
  state.editMode = true;
  auto buttons = {&Command8, &Command9, &Command10, &Command11, &Command12, &Command13, &Command20};
  // The member whose labels are placed: the one shown; none for a slot without a member.
  auto shownMember = [this] { return slotOf(Text1.text().empty() ? "x" : Text1.text()); };
  if (state.memberShownBefore || state.drawingWindowOpen) {
    Picture1.setVisible(true);
    for (ui::CommandButton* b : buttons) b->setVisible(true);
    Picture1.Cls();
    const double shown = runtime::Val(Text1.text());
    for (int i = 1; i <= state.drawingMemberCount; ++i)
      drawMember(i, i == shown ? ui::RGB(0, 0, 255) : ui::RGB(255, 0, 0));
    Label62.setVisible(true);
    Label63.setVisible(true);
    placeEndLabels(shownMember());
  } else {
    for (int i = 1; i <= state.drawingMemberCount; ++i) drawMember(i, ui::vbButtonFace);
    state.drawingOnScreen = true;
    for (ui::CommandButton* b : buttons) b->setVisible(true);
    Picture1.setVisible(true);
    Text2.setFocus();
    const std::string& path = spaceFrameProject().frameDrawingPath;
    if (path.empty()) {
      ui::MsgBox("No Drawing for  the selected frame is availabe");
      Picture1.setVisible(false);
      for (ui::CommandButton* b : buttons) b->setVisible(false);
      Text2.setFocus();
    } else {
      if (FileExists(path) && !readDrawingFile(path, false)) return;
      Label62.setVisible(true);
      Label63.setVisible(true);
      placeEndLabels(shownMember());
      Text2.setFocus();
    }
  }
  state.memberShownBefore = true;
}

}  // namespace kvt
