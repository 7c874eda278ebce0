#include "frame2d/property_table.h"

#include <optional>

#include <string>

#include "app/shared_state.h"
#include "frame2d/load_distance.h"
#include "frame2d/property_table_sketches.h"
#include "runtime/error.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

const char* const kLoadCaptions[PropertyTable::loadRows] = {
    "1. UDL(+ve        )",
    "2.load(+ve   )KN/M",
    "3.1rst point load P(1)(+ve    )",
    "4.2nd point load P(2)(+ve    )",
    "5.Axial load P(3)(+ve)",
    "6.Axial load P(4)(+ve)",
    "7.3rd point load P(5)(+ve   )",
    "8.4rth point load P(6) (+ve   )",
    "9.5th point load P(7) (+ve    )",
    "10.Dist of apex of load2 from IP \"a\"",
    "11.Dist of p(1) from IP in M",
    "12.Dist of p(2) from IP in M",
    "13.dist \"x\" of p(3) from IP in M",
    "14.Dist \"y\" of p(4) from IP in M",
    "15.dist of p(5) from IP in M",
    "16.Dist of p(6) from IP in M",
    "17.Dist of p(7) from IP in M",
    "18.VDL(+ve)KN/M",
    "19.VDL(+ve)KN/M",
    "20.Moment@IP(+ve     )  KN-M",
    "21.Moment @ TP(+ve     )  KN-M",
};
const double kLoadTops[PropertyTable::loadRows] = {360,  720,  1080, 1440, 1800, 2880, 3960,
                                                   4320, 4680, 5040, 5400, 5760, 6120, 6480,
                                                   6840, 7200, 7560, 7920, 8640, 9000, 9360};

std::string shown(double value) {
  return runtime::CStr(value);
}

}  // namespace

PropertyTable::PropertyTable()
    : ui::Form("PropertyTable"),
      Frame1(*this, "Frame1", {60, 0, 3915, 9855}),
      Frame2(*this, "Frame2", {4020, 0, 4230, 9855}),
      Picture2(*this, "Picture2", {60, 6720, 3795, 3075}, &Frame1),
      Label1(*this, "Label1", {120, 240, 2175, 255}, "Initial point No.(IP)", &Frame1),
      Label2(*this, "Label2", {120, 600, 2175, 255}, "Terminal Point No.(TP)", &Frame1),
      Label3(*this, "Label3", {120, 960, 2175, 255}, "Width  in M", &Frame1),
      Label4(*this, "Label4", {120, 1320, 2175, 255}, "Depth in M", &Frame1),
      iptxt(*this, "iptxt", {2400, 240, 1335, 285}, {}, &Frame1),
      tptxt(*this, "tptxt", {2400, 600, 1335, 285}, {}, &Frame1),
      selectedmemberwidth(*this, "selectedmemberwidth", {2400, 960, 1335, 285}, {}, &Frame1),
      SelectedMemberDepth(*this, "SelectedMemberDepth", {2400, 1320, 1335, 285}, {}, &Frame1),
      reapetcmd(*this, "reapetcmd", {120, 1800, 1575, 375}, "Repeat", &Frame1),
      Command1(*this, "Command1", {2160, 1800, 1575, 375}, "Load Preview", &Frame1),
      Label5(*this, "Label5", {120, 2280, 3615, 255}, "Use \" Enter Key\"  to store data", &Frame1),
      Label6(*this, "Label6", {120, 2640, 3615, 855},
             "Note: -> IF Frame is for flat slab then Horizontal member can carry only UDL i.e "
             "(L.L + D.L) in KN/M2.",
             &Frame1),
      Label7(*this, "Label7", {120, 3480, 3615, 1095},
             "Note: -> IF Frame is for folded plate then plate will carry only live load as UDL "
             "in PSF i.e all dimensions to be in feets. Thickness of plate will written as Depth "
             "in FT.",
             &Frame1),
      Label8(*this, "Label8", {120, 4560, 3615, 615},
             "Note: ->If frame is for continous slab, then it can carry only U.D.L i.e (D.L+L.L) "
             "in KN/M",
             &Frame1),
      Label9(*this, "Label9", {120, 5280, 2895, 615},
             "Note: ->Yellow Text indicates Initial point No. (IP) for the selected member.",
             &Frame1),
      Label10(*this, "Label10", {120, 6000, 2895, 615},
              "Note:-Dist. of P1 is<P2 is<P5 is<P6 is<P7  (POINT LOAD)", &Frame1),
      Command4(*this, "Command4", {3120, 5280, 615, 375}, "Note", &Frame1),
      Command3(*this, "Command3", {3120, 6000, 615, 375}, "Note", &Frame1),
      Label11(*this, "Label11", {120, 60, 2175, 255}, "Load Table", &Frame2),
      Command2(*this, "Command2", {}, "Note", &Frame2),
      picLoad(*this, "picLoad") {
  setCaption("Property Table ");
  setClientSize(8310, 9870);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  setBorderStyle(ui::BorderStyle::FixedDialog);
  setMinButton(false);
  setMaxButton(false);

  Label5.setForeColor(ui::RGB(255, 0, 0));
  // The pictures keep what is drawn on them, and melt into the panels.
  auto plain = [this](ui::PictureBox& p) {
    p.setBorderStyle(0);
    p.setBackColor(Frame2.backColor());
    p.setAutoRedraw(true);
  };
  plain(Picture2);
  for (int i : {1, 2, 3, 4, 7, 8, 9, 20, 21, 22, 23, 24, 25, 26})
    plain(picLoad.add(i, ui::Place{}, &Frame2));
  reapetcmd.setToolTipText("Command button to repeat member data");
  iptxt.setTabIndex(0);
  tptxt.setTabIndex(1);
  selectedmemberwidth.setTabIndex(2);
  SelectedMemberDepth.setTabIndex(3);
  for (int k = 1; k <= loadRows; ++k) {
    const double top = kLoadTops[k - 1];
    loadCaption[k - 1] = std::make_unique<ui::Label>(
        *this, "Label" + std::to_string(20 + k), ui::Place{60, top, 2775, 285}, kLoadCaptions[k - 1],
        &Frame2);
    loadprop[k - 1] = std::make_unique<ui::TextBox>(
        *this, "loadprop" + std::to_string(k) + "txt", ui::Place{2880, top, 1215, 285},
        std::string{}, &Frame2);
    loadprop[k - 1]->setTabIndex(3 + k);
  }
  // The moment note stands beside row 20, after its caption.
  loadCaption[19]->setWidth(2160);
  Command2.move(2220, kLoadTops[19], 615, 285);
  reapetcmd.setTabIndex(25);
  Command1.setTabIndex(26);

  for (int i = 0; i < valueBoxes; ++i) {
    ui::TextBox* next = i + 1 < valueBoxes ? &valueBox(i + 1) : nullptr;
    valueBox(i).KeyPress = [this, i, next](int& key) {
      storeOnEnter(valueBox(i), valueTarget(i), next, key);
    };
  }
  reapetcmd.Click = [this] { reapetcmd_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
}

void PropertyTable::Form_Load() {
  loadProgramIcon();
  drawLoadTableSketches(picLoad,
                        std::vector<std::string>(std::begin(kLoadCaptions), std::end(kLoadCaptions)),
                        std::vector<double>(std::begin(kLoadTops), std::end(kLoadTops)), 60);
  drawBeamColumnSketch(Picture2);
  reapetcmd.setEnabled(true);
  Command1.setVisible(true);
  FrameModel2D& m = frameModel2D();
  PropertyTableRequest& r = shared().propertyTableRequest;
  m.memberIndex(m.currentMember) = m.currentMember;
  if (r.noSectionSize == -1) {
    selectedmemberwidth.setText("0");
    SelectedMemberDepth.setText("0");
    selectedmemberwidth.setLocked(true);
    SelectedMemberDepth.setLocked(true);
  }
  if (r.editingExisting) {
    iptxt.setText(shown(m.memberIp(r.editMember)));
    tptxt.setText(shown(m.memberTp(r.editMember)));
    showStored(r.editMember);
    if (r.editInSerial != -1) r.editingExisting = false;
  } else {
    iptxt.setText(runtime::CStr(r.pendingIp));
    tptxt.setText(runtime::CStr(r.pendingTp));
    m.memberIp(m.currentMember) = r.pendingIp;
    m.memberTp(m.currentMember) = r.pendingTp;
  }
  iptxt.setEnabled(false);
  tptxt.setEnabled(false);
  if (r.editFromLoadedFile == -1) {
    selectedmemberwidth.setText(shown(m.memberWidth(r.editMember)));
    SelectedMemberDepth.setText(shown(m.memberDepth(r.editMember)));
    // Members past the image's last whole block keep the boxes as they are.
    for (int k = 1; k <= loadRows; ++k) {
      const int row = 22 * r.editMember + k - 1;
      if (row <= 10000) loadprop[k - 1]->setText(shown(m.propFileImage(row, 1)));
    }
  }
  settle();
}

ui::TextBox& PropertyTable::valueBox(int i) {
  if (i == 0) return selectedmemberwidth;
  if (i == 1) return SelectedMemberDepth;
  return *loadprop[i - 2];
}

double& PropertyTable::valueTarget(int i) {
  FrameModel2D& m = frameModel2D();
  if (i == 0) return m.memberWidth(m.currentMember);
  if (i == 1) return m.memberDepth(m.currentMember);
  return m.load(i - 1, m.currentMember);
}

void PropertyTable::settle() {
  for (int i = 0; i < valueBoxes; ++i) settledText[i] = valueBox(i).text();
}

std::string PropertyTable::distanceRefusal(int i) {
  if (i < 2) return {};
  const std::string& typed = valueBox(i).text();
  const FrameModel2D& m = frameModel2D();
  // A text that is no number is the strict reader's to refuse, by name.
  const std::optional<double> v = typed.empty() ? std::optional<double>(0) : ui::boxNumber(typed);
  if (!v) return {};
  return frame2d::loadDistanceRefusal(m, i - 1, m.currentMember, *v, typed);
}

void PropertyTable::refuseDistance(int i, const std::string& why) {
  ui::MsgBox(why, ui::vbExclamation);
  ui::TextBox& box = valueBox(i);
  box.setSelStart(0);
  box.setSelLength(static_cast<int>(box.text().size()));
  box.setFocus();
}

void PropertyTable::Form_Unload(int& cancel) {
  // Closed by its close box with a value typed but not confirmed: the member takes what the
  // screen shows, as Enter would have stored it, rather than a number the user never saw. Every
  // such box is checked before any is stored: a text that is no number (or none a double holds)
  // and a load placed beyond the member stay on the screen to be mended, the table open on them.
  double typedValue[valueBoxes] = {};
  for (int i = 0; i < valueBoxes; ++i) {
    if (valueBox(i).text() == settledText[i]) continue;
    if (!readValue(valueBox(i), typedValue[i])) {
      cancel = 1;
      return;
    }
    if (const std::string why = distanceRefusal(i); !why.empty()) {
      refuseDistance(i, why);
      cancel = 1;
      return;
    }
  }
  for (int i = 0; i < valueBoxes; ++i)
    if (valueBox(i).text() != settledText[i]) valueTarget(i) = typedValue[i];
}

bool PropertyTable::readValue(ui::TextBox& box, double& value) {
  // A size or load read by its leading digits ("0.3O" as 0.3, "1e400" as an overflow) would be
  // analysed as a member the user never described; an empty box is nil.
  const bool size = &box == &selectedmemberwidth || &box == &SelectedMemberDepth;
  return ui::readBox(box, ui::labelOf(box), value,
                     size ? ui::Need::ZeroOrMore : ui::Need::AnySign, ui::Blank::Zero);
}

void PropertyTable::showStored(int slot) {
  FrameModel2D& m = frameModel2D();
  selectedmemberwidth.setText(shown(m.memberWidth(slot)));
  SelectedMemberDepth.setText(shown(m.memberDepth(slot)));
  for (int k = 1; k <= loadRows; ++k) loadprop[k - 1]->setText(shown(m.load(k, slot)));
}

void PropertyTable::storeOnEnter(ui::TextBox& box, double& target, ui::TextBox* next,
                                 int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return;
  double v = 0;
  if (!readValue(box, v)) return;
  for (int i = 0; i < valueBoxes; ++i)
    if (&valueBox(i) == &box)
      if (const std::string why = distanceRefusal(i); !why.empty()) {
        keyAscii = 0;
        refuseDistance(i, why);
        return;
      }
  target = v;
  for (int i = 0; i < valueBoxes; ++i)
    if (&valueBox(i) == &box) settledText[i] = box.text();
  if (next)
    next->setFocus();
  else
    Unload();
}

void PropertyTable::reapetcmd_Click() {
  // "1,2" or "2O" is refused, quoting it, and asked again, never taken as member 12 or 2.
  if (const std::optional<double> n = ui::InputWhole("Enter Member No. whose Data are to Repeated",
                                                     "Member number", std::string()))
    for (int i = 0; i < frameModel2D().currentMember; ++i) {
      if (i + 1 == *n) {
        // Copied, not stored: Enter confirms each value, or the close takes what is shown.
        showStored(i);
        break;
      }
    }
  selectedmemberwidth.setFocus();
}

void PropertyTable::Command1_Click() {
  ui::forms().show("cfrm", ui::vbModal, this);
  selectedmemberwidth.setFocus();
}

void PropertyTable::Command2_Click() {
  ui::forms().show("MOMENTFRM", ui::vbModal, this);
  selectedmemberwidth.setFocus();
}

void PropertyTable::Command3_Click() {
  ui::forms().show("Pointloadfrm", ui::vbModal, this);
  selectedmemberwidth.setFocus();
}

void PropertyTable::Command4_Click() {
  ui::forms().show("INTIALTERMINALFRM", ui::vbModal, this);
  selectedmemberwidth.setFocus();
}

Pointloadfrm::Pointloadfrm()
    : ui::Form("Pointloadfrm"),
      Label1(*this, "Label1", {240, 240, 7815, 240},
             "1) When only one point load is acting on the member"),
      Label2(*this, "Label2", {}, "2) When two point loads are acting on the member"),
      Label3(*this, "Label3", {}, "3) When three point loads are acting on the member"),
      Label4(*this, "Label4", {}, "4) When four point loads are acting on the member"),
      Label5(*this, "Label5", {}, "5) When five point loads are acting on the member"),
      Label6(*this, "Label6", {},
             "Important note : - One has to allways remember that    0 < X(1) < X(2) < X(5) < "
             "X(6) < X(7) , i.e X(1) > 0.0 if X(1)  exist's."),
      lblZeroLoad(*this, "lblZeroLoad"),
      lblZeroDistance(*this, "lblZeroDistance") {
  setCaption("Explaination how to apply point loads on a member");
  setClientSize(8295, 5535);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  // The loads in the order they are used: case n uses the first n, the others stay zero.
  static const char* const order[] = {"1", "2", "5", "6", "7"};
  ui::Label* headings[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
  double top = 240;
  int index = 0;
  for (int n = 1; n <= 5; ++n) {
    headings[n - 1]->move(240, top, 7815, 240);
    top += 240;
    for (int k = n; k < 5; ++k) {
      const std::string p = std::string("P(") + order[k] + ")";
      lblZeroLoad.add(index, ui::Place{720, top, 2295, 240}, "Point load " + p + " = 0");
      lblZeroDistance.add(index, ui::Place{3120, top, 3495, 240},
                          "Distance of " + p + " from IP = 0");
      ++index;
      top += 240;
    }
    top += 120;
  }
  Label6.move(240, top + 60, 7815, 495);
  Label6.setWordWrap(true);
  Label6.setForeColor(ui::RGB(255, 0, 0));
}

namespace {
// The sketch's joints in the picture: the beam's ends, then the two supports.
const double kJoints[4][2] = {{1200, 300}, {5000, 300}, {1200, 2500}, {5000, 2500}};
}  // namespace

INTIALTERMINALFRM::INTIALTERMINALFRM()
    : ui::Form("INTIALTERMINALFRM"),
      Label1(*this, "Label1", {240, 240, 2895, 255}, "2D FRAME"),
      Label2(*this, "Label2", {240, 3600, 6615, 615},
             "When you move the pointer on member one of the two textbox will be shaded yellow "
             "which is \" IP \""),
      Picture1(*this, "Picture1", {240, 540, 6615, 2940}),
      Text1(*this, "Text1") {
  setCaption("INITIAL POINT (IP) & TERMINAL POINT (TP) OF MEMBER");
  setClientSize(7095, 4455);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  Label2.setWordWrap(true);
  Picture1.setBorderStyle(0);
  Picture1.setBackColor(backColor());
  Picture1.setAutoRedraw(true);
  // The joint boxes as the editor places them: 50 twips under each joint, numbered, the
  // beam's initial point shaded yellow as the pointer on the beam would shade it.
  for (int i = 0; i < 4; ++i) {
    ui::TextBox& box = Text1.add(i, ui::Place{kJoints[i][0], kJoints[i][1] + 50, 400, 255},
                                 std::to_string(i + 1), &Picture1);
    box.setLocked(true);
    box.setTabStop(false);
  }
  Text1(0).setBackColor(ui::RGB(255, 255, 0));
}

void INTIALTERMINALFRM::Form_Load() {
  loadProgramIcon();
  drawPortalSketch(Picture1, kJoints[0][0], kJoints[1][0], kJoints[0][1], kJoints[2][1]);
}

}  // namespace kvt
