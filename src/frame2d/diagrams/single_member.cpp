// The single member's window: supports and span, scale, the member table, the load panel's
// frame and the buttons that open other windows.
#include "frame2d/diagrams/single_member.h"

#include "app/shared_state.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"
#include "frame2d/unsaved_frame.h"

namespace kvt {

namespace {

constexpr ui::Color kBlue = 0xFF0000, kRed = 255;

}  // namespace

SINGLESTATICMEMBERFRM::SINGLESTATICMEMBERFRM()
    : ui::Form("SINGLESTATICMEMBERFRM"),
      Option1(*this, "Option1", {600, 120, 6135, 255},
              "CANTILEVER BEAM (RUN \"How to replace cantilever in a frame\")"),
      Option2(*this, "Option2", {600, 600, 2535, 255}, "SIMPLY-SUPPORTED BEAM"),
      Option3(*this, "Option3", {600, 1080, 2415, 255}, "BEAM WITH  ENDS FIXED"),
      // As wide as the cantilever's option: an option's caption stands on one line.
      Option4(*this, "Option4", {600, 1560, 6135, 615},
              "BEAM WITH ONE END FIXED AND OTHER END SIMPLY SUPPOERTED"),
      Label1(*this, "Label1", {75, 5880, 255, 255}, "Ip"),
      Combo1(*this, "Combo1", {600, 10080, 2055, 315}, "Select Scale Index"),
      Command1(*this, "Command1", {2880, 10080, 1815, 255}, "Apply Load Data"),
      Command2(*this, "Command2", {4920, 10080, 1335, 255}, "Edit"),
      Command3(*this, "Command3", {6480, 10080, 1455, 255}, "Finish"),
      Command4(*this, "Command4", {8160, 10080, 1575, 255}, "Open File"),
      Command5(*this, "Command5", {9960, 10080, 1575, 255}, "BM/SF Diagram"),
      Command6(*this, "Command6", {11760, 10080, 1575, 255}, "Show Load"),
      Command7(*this, "Command7", {13560, 10080, 1095, 255}, "Design"),
      Picture2(*this, "Picture2", {6840, 0, 8295, 10000}),
      Option5(*this, "Option5", {120, 240, 855, 255}, "U.D.L", &Picture2),
      Option6(*this, "Option6", {1080, 240, 615, 255}, "P.L", &Picture2),
      Option7(*this, "Option7", {1800, 240, 615, 255}, "T.L", &Picture2),
      Option8(*this, "Option8", {2520, 240, 735, 255}, "V.D.L", &Picture2),
      Option9(*this, "Option9", {3360, 240, 975, 255}, "Moment", &Picture2),
      Option10(*this, "Option10", {4320, 240, 735, 255}, "Hide", &Picture2),
      Option11(*this, "Option11", {5040, 240, 615, 255}, "Exit", &Picture2),
      CommonDialog1(*this, "CommonDialog1") {
  setCaption(
      "Analysis Of Single Member(MEMBER NUMBER=1), This form is denoted by short-name (SM)");
  setClientSize(15240, 10500);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setAutoRedraw(true);
  Picture2.setAutoRedraw(true);
  Picture2.setVisible(false);
  for (const char* item : {"1unit:2M", "1unit:1M", "1unit:0.75M", "1unit:.5M"})
    Combo1.AddItem(item);
  Command1.setToolTipText("Please see all the notes on the \"Apply Load Data\" Form");
  Command2.setToolTipText("Please see all the Notes on the form opened for editing.");

  // The supports answer the press of the mouse, also on the option already chosen.
  int kind = 1;
  for (ui::OptionButton* o : {&Option1, &Option2, &Option3, &Option4}) {
    o->MouseDown = [this, kind](int, int, float, float) { supportOption_MouseDown(kind); };
    ++kind;
  }
  Combo1.Click = [this] { Combo1_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command7.Click = [this] { frame2d::tellHowToDesign(lastSaveFailed); };
  Option5.Click = [this] { Option5_Click(); };
  Option6.Click = [this] { Option6_Click(); };
  Option7.Click = [this] { Option7_Click(); };
  Option8.Click = [this] { Option8_Click(); };
  Option9.Click = [this] { Option9_Click(); };
  Option10.Click = [this] { Option10_Click(); };
  Option11.Click = [this] { Picture2.setVisible(false); };
}

void SINGLESTATICMEMBERFRM::Form_Load() {
  loadProgramIcon();
  lastSaveFailed = false;
  Command5.setEnabled(false);
  Command7.setEnabled(false);
  MemberDiagramRequest& viewer = shared().memberDiagramRequest;
  viewer.cantileverMember = 0;
  Picture2.setVisible(false);
  viewer.frame2dKind = 1;
  PropertyTableRequest& r = shared().propertyTableRequest;
  FrameModel2D& m = frameModel2D();
  r.noSectionSize = 0;
  r.editInSerial = 0;
  r.editingExisting = false;
  r.editMember = 0;
  m.currentMember = 0;
  scaleFactor = 4;
  m.memberIp(m.currentMember) = 1;
  m.memberTp(m.currentMember) = 2;
  r.pendingIp = runtime::CInt(m.memberIp(m.currentMember));
  r.pendingTp = runtime::CInt(m.memberTp(m.currentMember));
  r.editFromLoadedFile = 0;
  loadOptionCode = 1;
  loadFactor = 1;
  elasticModulus = 2.0e8;
  m.memberWidth(m.currentMember) = 0;
  m.memberDepth(m.currentMember) = 0;
  for (int k = 1; k <= FrameModel2D::loadCount; ++k) m.load(k, m.currentMember) = 0;
}

void SINGLESTATICMEMBERFRM::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (!frame2d::mayCloseUnsaved(lastSaveFailed)) cancel = 1;
}

void SINGLESTATICMEMBERFRM::Form_Unload(int& /*cancel*/) {
  // Closed after the user chose to lose a member whose save failed: nothing more to say.
  if (!lastSaveFailed) frame2d::tellHowToDesign(false);
  ui::forms().show("mainfrm", ui::vbModeless);
}

void SINGLESTATICMEMBERFRM::drawSupports(int kind) {
  const double x = memberLength * scaleFactor * 120;
  auto support = [this](double x1, double y1, double x2, double y2) {
    supportX1 = x1, supportY1 = y1, supportX2 = x2, supportY2 = y2;
    Line(x1, y1, x2, y2, kBlue);
  };
  auto memberLine = [this, x] {
    memberLineX1 = 480, memberLineY1 = 5760, memberLineX2 = x, memberLineY2 = 5760;
    Line(memberLineX1, memberLineY1, memberLineX2, memberLineY2, kBlue);
  };
  auto roller = [&support, x] {
    support(x - 120, 5880, x, 5760);
    support(x + 120, 5880, x, 5760);
    support(x, 5760, x, 6240);
  };
  if (kind == 2) {
    support(480, 5760, 480, 6240);
    support(360, 5880, 480, 5760);
    support(600, 5880, 480, 5760);
  } else {
    support(480, 5280, 480, 6240);  // the wall at the fixed end, IP
  }
  memberLine();
  if (kind == 2 || kind == 4) roller();
  if (kind == 3) support(x, 5280, x, 6240);
}

void SINGLESTATICMEMBERFRM::supportOption_MouseDown(int kind) {
  // Only a span that can be drawn and analysed takes the new supports: anything else keeps the
  // supports, the span and the drawing the form had.
  // "4,5" is refused, quoting it, and asked again, never drawn as 45 m.
  const std::optional<double> answer = ui::InputValue(
      "Please Write The Length Of Member In M", "Length of member in M", ui::Need::AboveZero);
  if (!answer) return;
  Cls();
  supportKind = kind;
  memberLength = *answer;
  drawSupports(kind);
  Option1.setFocus();
}

void SINGLESTATICMEMBERFRM::Combo1_Click() {
  Cls();
  static const double scales[] = {2, 4, 5.3335, 8};
  const int i = Combo1.listIndex();
  if (i >= 0 && i < 4) scaleFactor = scales[i];
}

void SINGLESTATICMEMBERFRM::Command1_Click() {
  ui::forms().show("PropertyTable", ui::vbModal, this);
  Command1.setEnabled(false);
}

void SINGLESTATICMEMBERFRM::Command2_Click() {
  PropertyTableRequest& r = shared().propertyTableRequest;
  r.editingExisting = true;
  r.editInSerial = 0;
  r.editMember = 0;
  frameModel2D().currentMember = 0;
  // Owned by this form: the plane-frame editor, loaded as an owner, would turn the viewer to
  // the frame's member table.
  ui::forms().show("PropertyTable", ui::vbModal, this);
}

void SINGLESTATICMEMBERFRM::Command5_Click() {
  ui::forms().show("HIHFRM", ui::vbModal, this);
  Command5.setEnabled(false);
  shared().memberDiagramRequest.cantileverMember = 0;
}

void SINGLESTATICMEMBERFRM::Command6_Click() {
  Picture2.setVisible(true);
  Picture2.Cls();
  Picture2.move(6840, 0, 8295, 10000);
  memberLineX1 = 480, memberLineY1 = 5760;
  memberLineX2 = memberLength * scaleFactor * 120, memberLineY2 = 5760;
  const int slot = frameModel2D().currentMember;
  loadMemberX1(slot) = memberLineX1, loadMemberY1(slot) = memberLineY1;
  loadMemberX2(slot) = memberLineX2, loadMemberY2(slot) = memberLineY2;
  Picture2.Line(loadMemberX1(slot), loadMemberY1(slot), loadMemberX2(slot), loadMemberY2(slot),
                kRed);
}

void SINGLESTATICMEMBERFRM::Option10_Click() {
  Picture2.Cls();
  Picture2.Line(loadMemberX1(0), loadMemberY1(0), loadMemberX2(0), loadMemberY2(0), kRed);
}

}  // namespace kvt
