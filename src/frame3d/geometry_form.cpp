#include "frame3d/geometry_form.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "analysis/space_input.h"
#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/shared_state.h"
#include "frame3d/frame_files.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "ui/hint_box.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

using Controls = std::initializer_list<ui::Control*>;

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kHintGreen = ui::RGB(0, 192, 0);
constexpr ui::Color kCaption = ui::RGB(0, 0, 128);

constexpr double kLabelLeft = 120, kLabelWidth = 4560, kBoxLeft = 4800, kBoxWidth = 1215,
                 kRow = 360, kBoxHeight = 285;

constexpr const char* kEnterValue = "Please Enter value";
constexpr const char* kAllGiven = "As load data for all member given please click finish";
constexpr const char* kClickFinish = "Please click :FINISH: Command to proceed";
constexpr const char* kNothingHandedOver =
    "The drawing paper handed over no members: it closed before :FINISH:, :Existing File: or "
    ":Save Edit File: had written a frame's members for this form. The member table is as it "
    "was.";

ui::Place row(int r, double left, double width) {
  return {left, 120 + kRow * r, width, kBoxHeight};
}

// The sketches under "In General": four small views with the initial point in the middle.
constexpr double kSketchTop = 6000, kSketchWidth = 1950;
double sketchX(int k) {
  return 7500 + kSketchWidth * k + 700;
}
constexpr double kSketchY = 6800;

std::string fieldText(const std::optional<double>& v) {
  return v ? runtime::CStr(*v) : std::string();
}

// Whether the box's whole text is a number (blanks around it allowed), as every box of the suite
// reads one: "0,9" is no number here rather than 9.
bool isNumber(const ui::TextBox& box) {
  return ui::boxNumber(box.text()).has_value();
}

// A box's text as a number, the whole text (blanks around it allowed); 0 for anything else.
double strict(const ui::TextBox& box) {
  return ui::boxNumber(box.text()).value_or(0);
}

// The box's number by the strict reading; nothing when the text holds none ("1O", "1,2", "1abc":
// a joint meant as 10 or 12 is never joint 1), or a number beyond a Double.
std::optional<double> strictValue(const ui::TextBox& box) {
  const std::optional<double> v = ui::boxNumber(box.text());
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}
// The same where an empty box stands for 0, as Enter in it fills it.
std::optional<double> valueOrNil(const ui::TextBox& box) {
  if (runtime::Trim(box.text()).empty()) return 0.0;
  return strictValue(box);
}

// What a box of a member may hold. Joints are numbered up to the support number, one past the
// frame joints the analysis can hold; 0 stays possible, as an empty box gives it, and the
// analysis names a member without joints or section.
struct BoxRange {
  const char* what;  // as the messages name the box
  double lo, hi;
  bool whole;        // a count or a number, else metres
};
constexpr double kLongest = 1000, kThickest = 10;
constexpr BoxRange kMemberNumberRange{"member number", 1, kLastSpaceMember, true};
constexpr BoxRange kJointCountRange{"number of joints", 0, analysis::kMostFrameJoints, true};
constexpr BoxRange kJointRange[] = {{"I.P joint number", 0, analysis::kMostFrameJoints + 1, true},
                                    {"T.P joint number", 0, analysis::kMostFrameJoints + 1, true}};
constexpr BoxRange kProjectionRange[] = {{"X-coordinate of the T.P", -kLongest, kLongest, false},
                                         {"Y-coordinate of the T.P", -kLongest, kLongest, false},
                                         {"Z-coordinate of the T.P", 0, kLongest, false}};
constexpr BoxRange kSizeRange[] = {{"width of the member", 0, kThickest, false},
                                   {"depth of the member", 0, kThickest, false}};

bool inRange(const std::optional<double>& v, const BoxRange& r) {
  return v && std::isfinite(*v) && *v >= r.lo && *v <= r.hi &&
         (!r.whole || *v == std::floor(*v)) && !ui::farTooSmall(*v);
}

std::string refusal(const std::string& text, const BoxRange& r) {
  const std::optional<double> v = ui::boxNumber(text);
  if (!r.whole && v && ui::farTooSmall(*v))
    return std::string("The ") + r.what + " cannot be " + text +
           ", which is far too small: give 0 or a number of metres from 1E-307 to " +
           runtime::CStr(r.hi) + ".";
  return std::string("The ") + r.what + (text.empty() ? " is not given" : " cannot be " + text) +
         ": give a " +
         (r.whole ? "whole number" : "number of metres") + " from " + runtime::CStr(r.lo) +
         " to " + runtime::CStr(r.hi) + ".";
}

// The range of each box of a member, in the order the boxes are filled.
std::vector<std::pair<ui::TextBox*, const BoxRange*>> memberBoxRanges(apmfrm& f) {
  return {{&f.Text3, &kMemberNumberRange},  {&f.Text4, &kJointRange[0]},
          {&f.Text5, &kJointRange[1]},      {&f.Text6, &kProjectionRange[0]},
          {&f.Text7, &kProjectionRange[1]}, {&f.Text8, &kProjectionRange[2]},
          {&f.Text9, &kSizeRange[0]},       {&f.Text10, &kSizeRange[1]}};
}

// A box of a member whose value is beyond a Double or out of its range is refused with a message
// naming it and keeps the focus: false.
bool boxTakes(apmfrm& f, ui::TextBox& box) {
  for (const auto& [b, range] : memberBoxRanges(f))
    if (b == &box && !inRange(valueOrNil(box), *range)) {
      ui::MsgBox(refusal(box.text(), *range));
      box.setFocus();
      return false;
    }
  return true;
}

}  // namespace

apmfrm::apmfrm()
    : ui::Form("apmfrm"),
      Label1(*this, "Label1", row(0, kLabelLeft, kLabelWidth), "Total number of member in frame"),
      Text1(*this, "Text1", row(0, kBoxLeft, kBoxWidth)),
      Label2(*this, "Label2", row(1, kLabelLeft, kLabelWidth),
             "Number of joints excluding support joints"),
      Text2(*this, "Text2", row(1, kBoxLeft, kBoxWidth)),
      Label3(*this, "Label3", row(2, kLabelLeft, kLabelWidth), "Member number"),
      Text3(*this, "Text3", row(2, kBoxLeft, kBoxWidth)),
      Label4(*this, "Label4", row(3, kLabelLeft, kLabelWidth),
             "Initial point number of member i.e I.P"),
      Text4(*this, "Text4", row(3, kBoxLeft, kBoxWidth)),
      Label5(*this, "Label5", row(4, kLabelLeft, kLabelWidth),
             "Terminal point number of member i.e T.P"),
      Text5(*this, "Text5", row(4, kBoxLeft, kBoxWidth)),
      Label6(*this, "Label6", row(5, kLabelLeft, kLabelWidth),
             " X-coordinate of T.P  from I.P for the above member"),
      Text6(*this, "Text6", row(5, kBoxLeft, kBoxWidth)),
      Label7(*this, "Label7", row(6, kLabelLeft, kLabelWidth),
             "Y-coordinate of T.P from I.P for the above member"),
      Text7(*this, "Text7", row(6, kBoxLeft, kBoxWidth)),
      Label8(*this, "Label8", row(7, kLabelLeft, kLabelWidth),
             "Z-coordinate of T.P  from I.P for the above member"),
      Text8(*this, "Text8", row(7, kBoxLeft, kBoxWidth)),
      Label9(*this, "Label9", row(8, kLabelLeft, kLabelWidth), "Width of member in Mt"),
      Text9(*this, "Text9", row(8, kBoxLeft, kBoxWidth)),
      Label10(*this, "Label10", row(9, kLabelLeft, kLabelWidth), "Depth of member in Mt"),
      Text10(*this, "Text10", row(9, kBoxLeft, kBoxWidth)),
      Command1(*this, "Command1", {120, 3780, 1095, 375}, "Finish"),
      Command2(*this, "Command2", {1320, 3780, 1575, 375}, "Open existing file"),
      Command13(*this, "Command13", {3000, 3780, 1095, 375}, "Delet File"),
      Command4(*this, "Command4", {4200, 3780, 1095, 375}, "Repeat"),
      Command5(*this, "Command5", {5400, 3780, 1575, 375}, "Drawing Paper"),
      Command3(*this, "Command3", {120, 4230, 1095, 375}, "Edit data"),
      Command25(*this, "Command25", {1320, 4230, 1575, 375}, "Explaination"),
      Command26(*this, "Command26", {3000, 4230, 2295, 375}, "How Drawing paper works"),
      Command15(*this, "Command15", {5400, 4230, 1575, 375}, "R.C.C. FRAME"),
      Label11(*this, "Label11", {120, 4740, 5200, 255},
              "Input data table (use button \"Edit data\" to edit data) "),
      RichTextBox1(*this, "RichTextBox1", {120, 5160, 6855, 3360}),
      Label12(*this, "Label12", {7440, 240, 7695, 495},
              "Limitation : - All Supports are concidered to be fixed.\r\nAllways select I.P for "
              "any member, such a way that  Z-coordinate are allways +ve"),
      Label13(*this, "Label13", {7440, 840, 7695, 255},
              "Allways use \"Enter key\" to store input data"),
      Label14(*this, "Label14", {7440, 1140, 7695, 255},
              "Support no. =(total number of joints + 1)"),
      Label15(*this, "Label15", {7440, 1440, 7695, 255},
              "See red projection below after entering Z-coordinate"),
      Label16(*this, "Label16", {7440, 1800, 7695, 255}, "Example :"),
      Label17(*this, "Label17", {8400, 5040, 1000, 255}, "+ve X"),
      Label20(*this, "Label20", {8160, 2160, 800, 255}, "+ve Z"),
      Label21(*this, "Label21", {7440, 4680, 800, 255}, "-ve Y"),
      Label22(*this, "Label22", {11400, 2400, 3735, 255},
              "A : I.P = 1 , T.P = 2 , T.P at (0,0,3)"),
      Label23(*this, "Label23", {11400, 2760, 3735, 255},
              "B : I.P = 2 , T.P = 3 , T.P at (4,0,0)"),
      Label24(*this, "Label24", {11400, 3120, 3735, 255},
              "C : I.P = 1 , T.P = 3 , T.P at (4,0,3)"),
      Label25(*this, "Label25", {8640, 4440, 300, 255}, "1"),
      Label26(*this, "Label26", {8640, 2520, 300, 255}, "2"),
      Line1(*this, "Line1", 8520, 4680, 10920, 4680),
      Line2(*this, "Line2", 8520, 4680, 8520, 2160),
      Line3(*this, "Line3", 8520, 4680, 7920, 5160),
      Line4(*this, "Line4", 8880, 4440, 8880, 2640),
      Line5(*this, "Line5", 8880, 2640, 10680, 2640),
      Line6(*this, "Line6", 8880, 4440, 10680, 2640),
      Label30(*this, "Label30", {7440, 5640, 2000, 255}, "In General"),
      Label31(*this, "Label31", {sketchX(0) - 600, kSketchY + 60, 1100, 255}, "I.P(0,0,0)"),
      Label39(*this, "Label39", {sketchX(0) + 200, kSketchY - 600, 1300, 255}, "T.P (+X,+Y,0)"),
      Label40(*this, "Label40", {sketchX(1) - 600, kSketchY + 60, 1100, 255}, "I.P(0,0,0)"),
      Label41(*this, "Label41", {sketchX(1) - 700, kSketchY - 600, 1300, 255}, "T.P (-X,+Y,0)"),
      Label42(*this, "Label42", {sketchX(2) - 200, kSketchY - 300, 1100, 255}, "I.P(0,0,0)"),
      Label43(*this, "Label43", {sketchX(2) - 900, kSketchY + 300, 1300, 255}, "T.P (-X,-Y,0)"),
      Label44(*this, "Label44", {sketchX(3) - 600, kSketchY - 300, 1100, 255}, "I.P(0,0,0)"),
      Label45(*this, "Label45", {sketchX(3) + 100, kSketchY + 300, 1300, 255}, "T.P (X,-Y,0)"),
      Line55(*this, "Line55", sketchX(0) - 600, kSketchY, sketchX(0) + 600, kSketchY),
      Line56(*this, "Line56", sketchX(0), kSketchY + 500, sketchX(0), kSketchY - 700),
      Line57(*this, "Line57", sketchX(0), kSketchY, sketchX(0) + 800, kSketchY - 300),
      Line59(*this, "Line59", sketchX(1) - 600, kSketchY, sketchX(1) + 600, kSketchY),
      Line60(*this, "Line60", sketchX(1), kSketchY + 500, sketchX(1), kSketchY - 700),
      Line61(*this, "Line61", sketchX(1), kSketchY, sketchX(1) - 200, kSketchY - 300),
      Line63(*this, "Line63", sketchX(2) - 600, kSketchY, sketchX(2) + 600, kSketchY),
      Line64(*this, "Line64", sketchX(2), kSketchY + 500, sketchX(2), kSketchY - 700),
      Line65(*this, "Line65", sketchX(2), kSketchY, sketchX(2) - 800, kSketchY + 300),
      Line67(*this, "Line67", sketchX(3) - 600, kSketchY, sketchX(3) + 600, kSketchY),
      Line68(*this, "Line68", sketchX(3), kSketchY + 500, sketchX(3), kSketchY - 700),
      Line69(*this, "Line69", sketchX(3), kSketchY, sketchX(3) + 200, kSketchY + 300),
      Line100(*this, "Line100", sketchX(0), kSketchY, sketchX(0) + 600, kSketchY),
      Line101(*this, "Line101", sketchX(0), kSketchY, sketchX(0) + 400, kSketchY - 330),
      Line102(*this, "Line102", sketchX(0), kSketchY, sketchX(0), kSketchY - 600),
      Line103(*this, "Line103", sketchX(0), kSketchY, sketchX(0) - 600, kSketchY),
      Line104(*this, "Line104", sketchX(0), kSketchY, sketchX(0) - 400, kSketchY + 330),
      Label50(*this, "Label50", {sketchX(0) - 700, 7560, 1900, 495},
              "Selected member projection falls in 1rst quadrant"),
      Label51(*this, "Label51", {sketchX(1) - 700, 7560, 1900, 495},
              "Selected member projection falls in 2nd quadrant"),
      Label52(*this, "Label52", {sketchX(2) - 700, 7560, 1900, 495},
              "Selected member projection falls in 3rd quadrant"),
      Label53(*this, "Label53", {sketchX(3) - 700, 7560, 1900, 495},
              "Selected member projection falls in 4rth quadrant"),
      Label55(*this, "Label55", {sketchX(0) - 700, 7560, 1900, 495},
              "Selected member projection falls on X-axis"),
      Label56(*this, "Label56", {sketchX(0) - 700, 7560, 1900, 495},
              "Selected member projection falls on Z-axis"),
      Label57(*this, "Label57", {sketchX(0) - 700, 7560, 1900, 495},
              "Selected member projection falls on Y-axis"),
      Label58(*this, "Label58", {sketchX(0) - 700, 7560, 1900, 495},
              "Selected member projection falls on -ve X-axis"),
      Label59(*this, "Label59", {sketchX(0) - 700, 7560, 1900, 495},
              "Selected member projection falls on -ve Y-axis"),
      Picture1(*this, "Picture1", {7080, -240, 8175, 11295}),
      Text36(*this, "Text36", {0, 0, 975, 285}, {}, &Picture1),
      Line21(*this, "Line21", 7440, 600, 7200, 120, &Picture1),
      Line22(*this, "Line22", 7440, 600, 8160, 240, &Picture1),
      Line106(*this, "Line106", 7440, 1080, 7440, 120, &Picture1),
      Label62(*this, "Label62", {6720, 120, 480, 255}, "   Y", &Picture1),
      Label60(*this, "Label60", {7920, 480, 240, 255}, "X", &Picture1),
      Label64(*this, "Label64", {7320, 1200, 480, 255}, "- Z", &Picture1),
      Label63(*this, "Label63", {120, 9960, 7815, 255},
              "Note:- For Beam Depth is along  Z-axis And For Colunm the Depth is along  X-axis",
              &Picture1),
      Command6(*this, "Command6", {120, 10440, 1095, 375}, "Zoom -ve", &Picture1),
      Command7(*this, "Command7", {1260, 10440, 1095, 375}, "Zoom +ve", &Picture1),
      Command8(*this, "Command8", {2400, 10440, 1095, 375}, "Move down", &Picture1),
      Command9(*this, "Command9", {3540, 10440, 1095, 375}, "Move up", &Picture1),
      Command10(*this, "Command10", {4680, 10440, 1095, 375}, "Move Right", &Picture1),
      Command11(*this, "Command11", {5820, 10440, 1095, 375}, "Move Left", &Picture1),
      Command12(*this, "Command12", {6960, 10440, 1095, 375}, "Exit", &Picture1),
      Picture3(*this, "Picture3", {7080, 0, 8175, 10815}),
      Command18(*this, "Command18", {0, 0, 725, 255}, "FRONT", &Picture3),
      Command19(*this, "Command19", {720, 0, 725, 255}, "RIGHT", &Picture3),
      Command20(*this, "Command20", {1475, 0, 600, 255}, "REAR", &Picture3),
      Command21(*this, "Command21", {2090, 0, 600, 255}, "LEFT", &Picture3),
      Command22(*this, "Command22", {2700, 0, 615, 255}, "PLAN", &Picture3),
      Command16(*this, "Command16", {0, 240, 855, 255}, "ROTATE", &Picture3),
      Command24(*this, "Command24", {860, 260, 975, 245}, "REVOLVE", &Picture3),
      Command23(*this, "Command23", {1800, 250, 1095, 245}, "ISOMETRIC", &Picture3),
      Command14(*this, "Command14", {2900, 240, 495, 255}, "EXIT", &Picture3),
      ape1(*this, "ape1", {1440, 600, 615, 255}, 0, &Picture3),
      Text37(*this, "Text37", {2280, 600, 615, 285}, {}, &Picture3),
      Command17(*this, "Command17", {0, 600, 975, 255}, "REVOLVE", &Picture3),
      CommonDialog1(*this, "CommonDialog1"),
      CommonDialog2(*this, "CommonDialog2") {
  // The member number box and the box of the member under the pointer are the form's own.
  closeRoad.skip({&Text3, &Text37});
  setCaption("Input For 3D Analysis (only applicable to R.C.C frame structure)");
  setClientSize(15360, 11055);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8,
                       &Label9, &Label10, &Label11})
    l->setForeColor(kCaption);
  Label13.setForeColor(kRed);
  Label12.setWordWrap(true);
  for (ui::Line* l : {&Line57, &Line61, &Line65, &Line69}) l->setBorderColor(kBlue);
  for (ui::Line* l : {&Line100, &Line101, &Line102, &Line103, &Line104}) {
    l->setBorderColor(kRed);
    l->setVisible(false);
  }
  for (ui::Label* l :
       {&Label50, &Label51, &Label52, &Label53, &Label55, &Label56, &Label57, &Label58, &Label59}) {
    l->setForeColor(kHintGreen);
    l->setWordWrap(true);
    l->setVisible(false);
  }
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(2);
  Text36.setVisible(false);
  ui::makeHint(Text36, Picture1);
  ui::makeHint(Text37, Picture3);
  Picture1.setBackColor(ui::vbWindowBackground);
  Picture3.setVisible(false);
  Command4.setToolTipText("Will repeat the data of former typical member.");
  Command5.setToolTipText(
      "To draw a building frame with beams in horizontal plane and column in vertical plane.");
  int tab = 0;
  for (ui::Control* c :
       Controls{&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10})
    c->setTabIndex(tab++);
  for (ui::CommonDialog* d : {&CommonDialog1, &CommonDialog2}) {
    d->InitDir = R"(C:\KVT\QUBREN\)";
    d->FileName = "*.CCC";
    d->Filter = "*.CCC";
    d->DefaultExt = "CCC";
    d->CancelError = true;
  }

  Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
  Text2.KeyPress = [this](int& k) { Text2_KeyPress(k); };
  Text3.GotFocus = [this] { Text3_GotFocus(); };
  const std::pair<ui::TextBox*, ui::TextBox*> chain[] = {
      {&Text4, &Text5}, {&Text5, &Text6}, {&Text6, &Text7}, {&Text7, &Text8}, {&Text9, &Text10}};
  for (auto [box, next] : chain)
    box->KeyPress = [this, box, next](int& k) {
      if (k != ui::vbKeyReturn) return;
      if (box->text().empty()) box->setText("0");
      if (!boxTakes(*this, *box)) return;
      keepEnteredValue(*box);
      next->setFocus();
    };
  typedRecord.setBoxes({&Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10});
  Text8.KeyPress = [this](int& k) { Text8_KeyPress(k); };
  Text10.KeyPress = [this](int& k) { Text10_KeyPress(k); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command13.Click = [this] { Command13_Click(); };
  Command25.Click = [this] { ui::forms().show("THREEDINFORMATIONFRM", ui::vbModal, this); };
  Command26.Click = [this] {
    ui::forms().show("DRAWDRAWINGEXPLAINATIONFRM", ui::vbModal, this);
  };
  Command12.Click = [this] { Picture1.setVisible(false); };
  Command6.Click = [this] { panOrZoom(1, 1.1, 0, 0, -0.1); };
  Command7.Click = [this] { panOrZoom(1.1, 1, 0, 0, 0.1); };
  Command8.Click = [this] { panOrZoom(1, 1, 0, 120, 0); };
  Command9.Click = [this] { panOrZoom(1, 1, 0, -120, 0); };
  Command10.Click = [this] { panOrZoom(1, 1, 120, 0, 0); };
  Command11.Click = [this] { panOrZoom(1, 1, -120, 0, 0); };
  Picture1.MouseMove = [this](int b, int s, float x, float y) { Picture1_MouseMove(b, s, x, y); };
  Picture1.Click = [this] { Picture1_Click(); };
  wireSolidViews();
}

void apmfrm::Form_Load() {
  loadProgramIcon();
  // A new frame each time the form opens: nothing of an earlier frame is saved by mistake.
  state = GeometryFormState{};
  lastOpenedName.clear();
  Command13.setEnabled(false);
  Command2.setEnabled(true);
  Command5.setEnabled(true);
  Command3.setVisible(false);
  Picture1.setVisible(false);
  spaceFrameProject().frameDrawingPath.clear();
  Command15.setEnabled(false);
  Command22.setEnabled(false);
  ape1.setVisible(false);
  typedRecord.settle();
  closeRoad.loaded(*this, tableValues());
}

std::vector<double> apmfrm::tableValues() const {
  const GeometryFormState& s = state;
  double sum = 0;
  for (int i = 1; i <= kLastSpaceMember; ++i) {
    int k = 0;
    for (const GeometryFormState::Fields* f :
         {&s.spaceMemberNo, &s.spaceMemberIp, &s.spaceMemberTp, &s.spaceMemberX, &s.spaceMemberY,
          &s.spaceMemberZ, &s.spaceMemberWidth})
      sum += (*f)(i).value_or(0) * (i * 8 + ++k);
    sum += s.spaceMemberDepth(i) * (i * 8 + 8);
  }
  return {static_cast<double>(s.spaceMemberCount), static_cast<double>(s.nextSpaceMember), sum};
}

void apmfrm::Form_QueryUnload(int& cancel, int unloadMode) {
  // The 3D input would be prepared from APM11.CVL and APM12.CVL as the last Finish wrote them.
  if (unloadMode != ui::vbFormControlMenu) return;
  const bool saved = parameterFileSaved(R"(C:\KVT\APM11.CVL)") &&
                     parameterFileSaved(R"(C:\KVT\APM12.CVL)");
  if (!closeRoad.mayClose(*this, saved, tableValues())) cancel = 1;
}

std::string apmfrm::tableLine(int slot) const {
  const GeometryFormState& s = state;
  return fieldText(s.spaceMemberNo(slot)) + ")" + fieldText(s.spaceMemberIp(slot)) + "," +
         fieldText(s.spaceMemberTp(slot)) + "," + fieldText(s.spaceMemberX(slot)) + "," +
         fieldText(s.spaceMemberY(slot)) + "," + fieldText(s.spaceMemberZ(slot)) + "," +
         fieldText(s.spaceMemberWidth(slot)) + "," + runtime::CStr(s.spaceMemberDepth(slot)) +
         "\r\n";
}

void apmfrm::Text1_KeyPress(int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return;
  if (Text1.text().empty()) {
    ui::MsgBox(kEnterValue);
    Text1.setFocus();
  } else {
    // A text that is no number, or one beyond a Double, is refused like a count out of range.
    const double typed = strictValue(Text1).value_or(-1);
    if (!(typed >= 0 && typed <= kLastSpaceMember) || typed != std::floor(typed)) {
      // The table and the analysis hold members 1 to 1500.
      ui::MsgBox("A space frame can have at most " + std::to_string(kLastSpaceMember) +
                 " members: " + Text1.text() + " cannot be taken.");
      Text1.setFocus();
      return;
    }
    state.spaceMemberCount = runtime::CInt(typed);
    Text2.setFocus();
  }
  Command2.setEnabled(false);
}

void apmfrm::Text2_KeyPress(int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return;
  if (Text2.text().empty()) {
    ui::MsgBox(kEnterValue);
    Text2.setFocus();
    return;
  }
  if (!inRange(strictValue(Text2), kJointCountRange)) {
    ui::MsgBox(refusal(Text2.text(), kJointCountRange));
    Text2.setFocus();
    return;
  }
  Text3.setFocus();
}

void apmfrm::Text3_GotFocus() {
  if (!state.tableEditMode && state.nextSpaceMember > state.spaceMemberCount) {
    ui::MsgBox(kAllGiven);
    return;
  }
  if (state.tableEditMode)
    Text3.setText(fieldText(state.spaceMemberNo(state.selectedSpaceMember)));
  else
    Text3.setText(runtime::CStr(state.nextSpaceMember));
  Text4.setFocus();
}

void apmfrm::resetHints() {
  for (ui::Label* l :
       {&Label50, &Label51, &Label52, &Label53, &Label55, &Label56, &Label57, &Label58, &Label59})
    l->setVisible(false);
  Label39.setVisible(true);
  Line57.setVisible(true);
  for (ui::Line* l : {&Line57, &Line61, &Line65, &Line69}) l->setBorderColor(kBlue);
  for (ui::Line* l : {&Line100, &Line101, &Line102, &Line103, &Line104}) l->setVisible(false);
}

void apmfrm::showHints(double x, double y) {
  auto quadrant = [](ui::Label& label, ui::Line& line) {
    label.setVisible(true);
    line.setBorderColor(kRed);
  };
  auto axis = [this](ui::Label& label, ui::Line& line) {
    label.setVisible(true);
    line.setVisible(true);
    Line57.setVisible(false);
    Label39.setVisible(false);
  };
  if (x > 0 && y > 0) quadrant(Label50, Line57);
  if (x < 0 && y > 0) quadrant(Label51, Line61);
  if (x < 0 && y < 0) quadrant(Label52, Line65);
  if (x > 0 && y < 0) quadrant(Label53, Line69);
  if (x > 0 && y == 0) axis(Label55, Line100);
  if (x == 0 && y > 0) axis(Label57, Line101);
  if (x == 0 && y == 0) axis(Label56, Line102);
  if (x < 0 && y == 0) axis(Label58, Line103);
  if (x == 0 && y < 0) axis(Label59, Line104);
}

void apmfrm::Text8_KeyPress(int& keyAscii) {
  // The hints follow every key; until X and Y are numbers there are none, and Enter says which
  // co-ordinate is missing.
  for (auto [box, name] : {std::pair{&Text6, "X"}, std::pair{&Text7, "Y"}}) {
    if (!isNumber(*box)) {
      if (keyAscii == ui::vbKeyReturn) {
        ui::MsgBox(ui::numberProblem(box->text(), name, ui::Need::AnySign, ui::Blank::Refused,
                                     std::string("the ") + name + " co-ordinate in m"));
        box->setFocus();
      }
      return;
    }
    if (!strictValue(*box)) {  // beyond a Double
      if (keyAscii == ui::vbKeyReturn) boxTakes(*this, *box);
      return;
    }
  }
  showHints(strict(Text6), strict(Text7));
  if (keyAscii != ui::vbKeyReturn) return;
  if (Text8.text().empty()) Text8.setText("0");
  if (!isNumber(Text8)) {
    ui::MsgBox(ui::numberProblem(Text8.text(), "Z", ui::Need::AnySign, ui::Blank::Refused,
                                 "the Z co-ordinate in m"));
    Text8.setText("");
    Text8.setFocus();
    return;
  }
  if (strictValue(Text8).value_or(0) < 0) {
    ui::MsgBox("Z co-ordinate cannot have -ve value");
    Text8.setText("");
    Text8.setFocus();
    return;
  }
  if (!boxTakes(*this, Text8)) return;
  keepEnteredValue(Text8);
  Text9.setFocus();
}

void apmfrm::keepEnteredValue(ui::TextBox& box) {
  if (!state.tableEditMode) return;
  // Slots run 0 to 1500; the boxes store into the member edited, as the depth box does.
  const int slot = state.selectedSpaceMember;
  if (slot < 0 || slot > kLastSpaceMember) return;
  GeometryFormState& s = state;
  const double v = strict(box);
  if (&box == &Text4) s.spaceMemberIp(slot) = v;
  if (&box == &Text5) s.spaceMemberTp(slot) = v;
  if (&box == &Text6) s.spaceMemberX(slot) = v;
  if (&box == &Text7) s.spaceMemberY(slot) = v;
  if (&box == &Text8) s.spaceMemberZ(slot) = v;
  if (&box == &Text9) s.spaceMemberWidth(slot) = v;
  typedRecord.settle(box);
  std::string table;
  for (int i = 1; i <= state.spaceMemberCount; ++i) table += tableLine(i);
  RichTextBox1.setText(table);
}

bool apmfrm::keepTypedMember() {
  ui::TextBox* box = typedRecord.firstUnstored();
  // A record for no member (the member box empty: slot 0 or beyond the table) has nothing to
  // keep.
  if (!box || Text3.text().empty()) return true;
  if (!state.tableEditMode && state.nextSpaceMember > state.spaceMemberCount) return true;
  return ui::storeOrLeaveTyped(*box, ui::labelOf(*box), "values", "member " + Text3.text(),
                               [this] { return storeMember(); });
}

bool apmfrm::countsTaken() {
  const char* nothingSaved = " Nothing was saved.";
  const std::optional<double> count = valueOrNil(Text1);
  if (!count || !(*count >= 0 && *count <= kLastSpaceMember) || *count != std::floor(*count)) {
    ui::MsgBox("The frame has " + Text1.text() + " members: at most " +
               std::to_string(kLastSpaceMember) + " members can be saved." + nothingSaved);
    return false;
  }
  if (!inRange(valueOrNil(Text2), kJointCountRange)) {
    ui::MsgBox(refusal(Text2.text(), kJointCountRange) + nothingSaved);
    return false;
  }
  return true;
}

void apmfrm::storeRecord(int slot, bool fillEmptyDepth) {
  if (fillEmptyDepth && Text10.text().empty()) Text10.setText("0");
  // Slots run 0 to 1500: a slot beyond ends the handler before anything is stored.
  GeometryFormState& s = state;
  s.spaceMemberDepth(slot) = strict(Text10);
  s.spaceMemberNo(slot) = strict(Text3);
  s.spaceMemberIp(slot) = strict(Text4);
  s.spaceMemberTp(slot) = strict(Text5);
  s.spaceMemberX(slot) = strict(Text6);
  s.spaceMemberY(slot) = strict(Text7);
  s.spaceMemberZ(slot) = strict(Text8);
  s.spaceMemberWidth(slot) = strict(Text9);
}

void apmfrm::Text10_KeyPress(int& keyAscii) {
  resetHints();
  if (keyAscii != ui::vbKeyReturn) return;
  storeMember();
}

bool apmfrm::storeMember() {
  if (!state.tableEditMode && Text10.text().empty()) Text10.setText("0");
  // A member is stored whole or not at all: any box reached by mouse is checked here too.
  for (const auto& [box, range] : memberBoxRanges(*this))
    if (!boxTakes(*this, *box)) return false;
  if (!state.tableEditMode) {
    if (state.nextSpaceMember > kLastSpaceMember) {
      ui::MsgBox("A space frame can have at most " + std::to_string(kLastSpaceMember) +
                 " members: member " + runtime::CStr(state.nextSpaceMember) +
                 " cannot be stored.");
      return false;
    }
    storeRecord(state.nextSpaceMember, true);
    for (ui::TextBox* b : {&Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10})
      b->setText("");
    typedRecord.settle();
    RichTextBox1.setText(RichTextBox1.text() + tableLine(state.nextSpaceMember));
    state.nextSpaceMember = runtime::CInt(state.nextSpaceMember + 1.0);
    // After the frame's last member there is none to offer: the focus says all are given.
    Text3.setText(state.nextSpaceMember <= state.spaceMemberCount
                      ? runtime::CStr(state.nextSpaceMember)
                      : std::string());
    Text3.setFocus();
    return true;
  }
  RichTextBox1.setText("");
  storeRecord(state.selectedSpaceMember, false);
  typedRecord.settle();
  std::string table;
  for (int i = 1; i <= state.spaceMemberCount; ++i) table += tableLine(i);
  RichTextBox1.setText(table);
  return true;
}

void apmfrm::fillRecordBoxes(int slot) {
  const GeometryFormState& s = state;
  Text3.setText(fieldText(s.spaceMemberNo(slot)));
  Text4.setText(fieldText(s.spaceMemberIp(slot)));
  Text5.setText(fieldText(s.spaceMemberTp(slot)));
  Text6.setText(fieldText(s.spaceMemberX(slot)));
  Text7.setText(fieldText(s.spaceMemberY(slot)));
  Text8.setText(fieldText(s.spaceMemberZ(slot)));
  Text9.setText(fieldText(s.spaceMemberWidth(slot)));
  Text10.setText(runtime::CStr(s.spaceMemberDepth(slot)));
  typedRecord.settle();
}

void apmfrm::Command4_Click() {
  const std::optional<double> answer =
      ui::InputSlot("Enter Member No. whose Data are to Repeated", "member", 0, kLastSpaceMember);
  if (!answer) return;
  state.selectedSpaceMember = runtime::CInt(*answer);
  const int slot = state.selectedSpaceMember;
  const GeometryFormState& s = state;
  const std::string texts[] = {
      fieldText(s.spaceMemberIp(slot)), fieldText(s.spaceMemberTp(slot)),
      fieldText(s.spaceMemberX(slot)),  fieldText(s.spaceMemberY(slot)),
      fieldText(s.spaceMemberZ(slot)),  fieldText(s.spaceMemberWidth(slot)),
      runtime::CStr(s.spaceMemberDepth(slot))};
  ui::TextBox* boxes[] = {&Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10};
  for (int i = 0; i < 7; ++i) boxes[i]->setText(texts[i]);
  Text3.setFocus();
}

void apmfrm::readHandOverFiles() {
  if (FileExists(frame3d::kHandOverCounts)) {
    runtime::ScopedFile in(frame3d::kHandOverCounts, runtime::OpenMode::Input);
    const double count = runtime::Val(runtime::LineInput(in));
    Text1.setText(runtime::CStr(count));
    state.spaceMemberCount = runtime::CInt(count);
    Text2.setText(runtime::CStr(runtime::Val(runtime::LineInput(in))));
  }
  if (!FileExists(frame3d::kHandOverMembers)) return;
  runtime::ScopedFile in(frame3d::kHandOverMembers, runtime::OpenMode::Input);
  const runtime::Integer rows = runtime::CInt(strict(Text1));
  const double joints = runtime::Val(Text2.text());
  std::string table = RichTextBox1.text();
  for (int i = 1; i <= rows; ++i) {
    if (runtime::Eof(in)) break;
    const std::vector<double> f = recordFields(runtime::LineInput(in));
    if (f.empty() || f[0] == 0) break;
    state.spaceMemberNo(i) = f[0];
    takeRecord(i, f);
    // Every support joint is N + 1.
    if (f[1] > joints) state.spaceMemberIp(i) = joints + 1;
    if (f[2] > joints) state.spaceMemberTp(i) = joints + 1;
    table += tableLine(i);
    RichTextBox1.setText(table);
  }
}

void apmfrm::takeRecord(int slot, const std::vector<double>& fields) {
  if (fields.size() < 8) runtime::raise(runtime::errInputPastEnd);
  GeometryFormState& s = state;
  s.spaceMemberIp(slot) = fields[1];
  s.spaceMemberTp(slot) = fields[2];
  s.spaceMemberX(slot) = fields[3];
  s.spaceMemberY(slot) = fields[4];
  s.spaceMemberZ(slot) = fields[5];
  s.spaceMemberWidth(slot) = fields[6];
  s.spaceMemberDepth(slot) = fields[7];
}

void apmfrm::Command5_Click() {
  // The paper's table takes the place of the one typed here only as the user says, as the
  // close asks about it.
  if (!closeRoad.mayLose(*this, tableValues(), "Drawing the frame on the paper replaces them",
                         "draw it all the same"))
    return;
  const bool openEnabled = Command2.enabled(), repeatEnabled = Command4.enabled();
  Command2.setEnabled(false);
  Command4.setEnabled(false);
  // Only what the paper hands over while it is shown is this frame's: the hand-over files an
  // earlier paper left may be another frame's.
  SpaceFrameProject& project = spaceFrameProject();
  project.paperHandedOver = false;
  ui::forms().show("EXAMPLEFRM", ui::vbModal, this);
  if (!project.paperHandedOver) {
    Command2.setEnabled(openEnabled);
    Command4.setEnabled(repeatEnabled);
    ui::MsgBox(kNothingHandedOver);
    return;
  }
  state.drawingFromPaper = true;
  readHandOverFiles();
  ui::MsgBox(kClickFinish);
  Command5.setEnabled(false);
}

}  // namespace kvt
