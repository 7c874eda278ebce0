// The frame window itself: its controls, the frame drawn from the drawing file with its labels
// and the member under the pointer, pan and zoom, the member box, the whole-frame diagrams and
// the values at a distance. The pane's member diagrams and elastic curves are in
// frame_window_pane.cpp.
#include "frame3d/frame_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/shared_state.h"
#include "app/unfinished_run.h"
#include "frame2d/diagrams/member_statics.h"
#include "frame3d/member_lines.h"
#include "frame3d/member_results.h"
#include "frame3d/view_fit.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

using frame3d::MemberStatics;

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kBlack = 0;
constexpr ui::Color kJointGreen = ui::RGB(0, 192, 0);
constexpr ui::Color kMagenta = ui::RGB(255, 0, 255);
// The window's controls fill its left 6855 twips: the frame is drawn right of them.
constexpr double kFreeLeft = 6960, kMargin = 120;
const char* const kNoDrawing = "No Drawing for  the selected frame is availabe";
const char* const kGridFrame = "THIS FORM IS NOT APPLICABLE TO 2D GRID FRAME";
const char* const kShown = "member's diagrams";  // what a run cut short keeps from being shown
const char* const kMemberFile = R"(C:\KVT\APM12.CVL)";

double middle(double a, double b) {
  return std::min(a, b) + std::abs(a - b) / 2;
}

}  // namespace

HIFRM::HIFRM()
    : ui::Form("HIFRM"),
      Picture1(*this, "Picture1", {0, 0, 6855, 4695}),
      Command8(*this, "Command8", {5760, 0, 975, 255}, "EXIT", &Picture1),
      Command14(*this, "Command14", {5760, 240, 975, 255}, "ZOOM +VE", &Picture1),
      Command15(*this, "Command15", {5760, 480, 975, 255}, "ZOOM - VE", &Picture1),
      Command16(*this, "Command16", {5760, 240, 975, 255}, "ZOOM +VE", &Picture1),
      Command17(*this, "Command17", {5760, 480, 975, 255}, "ZOOM -VE", &Picture1),
      Command18(*this, "Command18", {5760, 240, 975, 255}, "ZOOM +VE", &Picture1),
      Command19(*this, "Command19", {5760, 480, 975, 255}, "ZOOM -VE", &Picture1),
      Command20(*this, "Command20", {5760, 240, 975, 255}, "ZOOM +VE", &Picture1),
      Command21(*this, "Command21", {5760, 480, 975, 255}, "ZOOM -VE", &Picture1),
      Command22(*this, "Command22", {5760, 240, 975, 255}, "ZOOM +VE", &Picture1),
      Command23(*this, "Command23", {5760, 480, 975, 255}, "ZOOM -VE", &Picture1),
      Command24(*this, "Command24", {5760, 240, 975, 255}, "ZOOM +VE", &Picture1),
      Command25(*this, "Command25", {5760, 480, 975, 255}, "ZOOM -VE", &Picture1),
      Command28(*this, "Command28", {5760, 720, 975, 255}, "@ 90 EC-1", &Picture1),
      Command29(*this, "Command29", {5760, 960, 975, 255}, "@ 90 EC-2", &Picture1),
      Command30(*this, "Command30", {5760, 1200, 975, 495}, " @ 30 EC-2 (ZXPLANE) ", &Picture1),
      Command31(*this, "Command31", {5760, 1680, 975, 495}, "@ 60 EC-2 (ZYPLANE)", &Picture1),
      Label15(*this, "Label15", {120, 120, 375, 255}, "J", &Picture1),
      Label17(*this, "Label17", {120, 120, 375, 255}, "J", &Picture1),
      Command36(*this, "Command36", {0, 7060, 3255, 255},
                "Deflection dia. for loads in respective plane"),
      Command12(*this, "Command12", {0, 7320, 3255, 255}, "MEMBER ELASTIC CURVE-2 : Y-Z PLANE"),
      Command13(*this, "Command13", {0, 7560, 3255, 255}, "MEMBER ELASTIC CURVE-1: Z-X PLANE"),
      Label18(*this, "Label18", {3480, 7320, 1095, 495}, "Green member number is"),
      Text36(*this, "Text36", {4680, 7440, 615, 285}),
      Command35(*this, "Command35", {5400, 6840, 735, 255}, "Frame"),
      Command34(*this, "Command34", {5400, 7080, 735, 255}, "Frame"),
      Command33(*this, "Command33", {5400, 7320, 735, 255}, "Frame"),
      Command32(*this, "Command32", {5400, 7560, 735, 255}, "Frame"),
      Command10(*this, "Command10", {6120, 6840, 615, 255}, "SFD-2"),
      Command11(*this, "Command11", {6120, 7080, 615, 255}, "BMD-2"),
      Command9(*this, "Command9", {6120, 7320, 615, 255}, "SFD-1"),
      Command7(*this, "Command7", {6120, 7560, 615, 255}, "BMD-1"),
      Label5(*this, "Label5", {120, 7920, 1215, 255}, "Distance in M"),
      Text2(*this, "Text2", {240, 8250, 855, 285}),
      Label6(*this, "Label6", {1440, 7920, 1080, 255}, " S.F (1) in KN"),
      Text3(*this, "Text3", {1560, 8280, 855, 285}),
      Label7(*this, "Label7", {2520, 7920, 1455, 255}, " B.M (1) in KN-M"),
      Text4(*this, "Text4", {2880, 8250, 855, 285}),
      Label9(*this, "Label9", {4080, 7920, 1095, 255}, " S.F (2) in KN"),
      Text6(*this, "Text6", {4200, 8280, 855, 285}),
      Label8(*this, "Label8", {5280, 7920, 1455, 255}, " B.M (2) in KN-M"),
      Text5(*this, "Text5", {5520, 8250, 855, 285}),
      Slider1(*this, "Slider1", {840, 8640, 5055, 240}),
      Label10(*this, "Label10", {600, 8880, 5055, 255},
              "Enter distance in M  @ which BM-SF are to be calculated"),
      Text7(*this, "Text7", {5880, 8880, 735, 285}),
      Label3(*this, "Label3", {120, 8760, 375, 255}, "J"),
      Label4(*this, "Label4", {120, 8760, 375, 255}, "J"),
      Label2(*this, "Label2", {120, 9240, 5535, 255},
             "Enter the member number whose joint numbers are to be viewed"),
      Text1(*this, "Text1", {5880, 9240, 735, 285}),
      Command6(*this, "Command6", {0, 9600, 945, 375}, "Zoom -ve"),
      Command5(*this, "Command5", {960, 9600, 945, 375}, "Zoom +ve"),
      Command4(*this, "Command4", {1920, 9600, 945, 375}, "Move Dn"),
      Command3(*this, "Command3", {2880, 9600, 945, 375}, "Move Up"),
      Command2(*this, "Command2", {3840, 9600, 1065, 375}, "Move Right"),
      Command1(*this, "Command1", {4920, 9600, 945, 375}, "Move Left"),
      Command26(*this, "Command26", {5880, 9600, 375, 375}, "On"),
      Command27(*this, "Command27", {6360, 9600, 375, 375}, "Off"),
      Label11(*this, "Label11", {120, 10080, 5535, 375},
              "For beams B.M (1) lies in the X-Z or Y-Z plane; for columns B.M (1) lies in the "
              "Z-X plane and B.M (2) in the Z-Y plane."),
      Line1(*this, "Line1", 6240, 10440, 6600, 10440),
      Line2(*this, "Line2", 6240, 10440, 6552, 10260),
      Line3(*this, "Line3", 6240, 10440, 6240, 10080),
      Label12(*this, "Label12", {6615, 10320, 135, 195}, "x"),
      Label13(*this, "Label13", {6570, 10110, 135, 195}, "y"),
      Label14(*this, "Label14", {6285, 10020, 135, 195}, "z"),
      Label1(*this, "Label1") {
  setCaption("View Drawing");
  setClientSize(6840, 10500);
  // Maximised like the drawing paper, so that the drawing file's twips stand unchanged.
  setWindowState(ui::WindowState::Maximized);

  // The frame drawn at loading stays when the window shows.
  setAutoRedraw(true);
  Picture1.setBackColor(ui::vbWhite);
  Picture1.setAutoRedraw(true);
  for (ui::Label* l : {&Label15, &Label17, &Label3, &Label4}) l->setForeColor(kJointGreen);
  Label18.setForeColor(kJointGreen);
  Label18.setWordWrap(true);
  Text36.setForeColor(kMagenta);
  Text1.setForeColor(kRed);
  Label2.setForeColor(kBlue);
  Label11.setForeColor(kBlue);
  Label11.setWordWrap(true);
  for (ui::Label* l : {&Label12, &Label13, &Label14}) l->setForeColor(kMagenta);
  for (ui::Line* l : {&Line1, &Line2, &Line3}) l->setBorderColor(kMagenta);
  Slider1.setMin(0);
  Slider1.setMax(100);
  Slider1.setSmallChange(1);
  Slider1.setLargeChange(5);
  Slider1.setToolTipText(
      " First write the member number below and then as you move the slider, you will see "
      "S.F1/B.M1/S.F2/B.M2 @ the selected point ");
  Command26.setToolTipText("Label On");
  Command27.setToolTipText("Label Off");
  Command7.setToolTipText(
      "Shows Bending Moment diagram @ 1-1 axis (i.e for beam in x-z plain and for colunm in x-z "
      "plain)");
  Command9.setToolTipText(
      "Shows Shear Force diagram @ 1-1 axis (i.e for beam in x-z plain and for colunm in x-z "
      "plain)");
  Command10.setToolTipText(
      "Shows Shear Force diagram @ 2-2 axis (i.e for beam in y-z plain and for colunm in y-z "
      "plain)");
  Command11.setToolTipText(
      "Shows Bending Moment diagram @ 2-2 axis (i.e for beam in y-z plain and for colunm in y-z "
      "plain)");
  Command28.setToolTipText("Click this command if the member is colunm to see Elastic curve-1");
  Command29.setToolTipText("Click this command if the member is colunm to see Elastic curve-2");
  Command30.setToolTipText("Shows  Isometric veiw of Elastic curve-2 for beam in ZX Plane.");
  Command31.setToolTipText("Shows  Isometric veiw of Elastic curve-2 for beam in ZY Plane.");

  // The member labels: "M" in blue, laid where the drawing puts them at loading.
  for (int i = 0; i <= 1500; ++i) {
    const ui::Place p = i == 0     ? ui::Place{360, 240, 375, 255}
                        : i == 100 ? ui::Place{0, 120, 375, 255}
                                   : ui::Place{0, 0, 375, 255};
    Label1.add(i, p, "M").setForeColor(kBlue);
  }

  Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
  Text1.Change = [this] { Text1_Change(); };
  Text7.KeyPress = [this](int& k) { Text7_KeyPress(k); };
  Slider1.Change = [this] { Slider1_Change(); };
  Command8.Click = [this] { Command8_Click(); };
  Command1.Click = [this] { moveOrZoom(1, 1, -120, 0); };
  Command2.Click = [this] { moveOrZoom(1, 1, 120, 0); };
  Command3.Click = [this] { moveOrZoom(1, 1, 0, -120); };
  Command4.Click = [this] { moveOrZoom(1, 1, 0, 120); };
  Command5.Click = [this] { moveOrZoom(1.1, 1, 0, 0); };
  Command6.Click = [this] { moveOrZoom(1, 1.1, 0, 0); };
  Command26.Click = [this] { showMemberLabels(true); };
  Command27.Click = [this] { showMemberLabels(false); };
  Command36.Click = [this] {
    ui::forms().show("DEFLECTIONFRM", ui::vbModal, this);
    Text1.setFocus();
  };
  Command32.Click = [this] { frameDiagram(frame3d::kPlane11, false, true); };
  Command33.Click = [this] { frameDiagram(frame3d::kPlane11, false, false); };
  Command34.Click = [this] { frameDiagram(frame3d::kPlane22, true, true); };
  Command35.Click = [this] { frameDiagram(frame3d::kPlane22, true, false); };
  Command7.Click = [this] { memberDiagram(false, true, 0); };
  Command9.Click = [this] { memberDiagram(false, false, 0); };
  Command11.Click = [this] { memberDiagram(true, true, 0); };
  Command10.Click = [this] { memberDiagram(true, false, 0); };
  Command18.Click = [this] { memberDiagram(false, true, 18); };
  Command19.Click = [this] { memberDiagram(false, true, 19); };
  Command20.Click = [this] { memberDiagram(false, false, 20); };
  Command21.Click = [this] { memberDiagram(false, false, 21); };
  Command22.Click = [this] { memberDiagram(true, true, 22); };
  Command23.Click = [this] { memberDiagram(true, true, 23); };
  Command24.Click = [this] { memberDiagram(true, false, 24); };
  Command25.Click = [this] { memberDiagram(true, false, 25); };
  Command13.Click = [this] { elasticCurve(false, 0); };
  Command12.Click = [this] { elasticCurve(true, 0); };
  Command14.Click = [this] { elasticCurve(false, 1); };
  Command15.Click = [this] { elasticCurve(false, -1); };
  Command16.Click = [this] { elasticCurve(true, 1); };
  Command17.Click = [this] { elasticCurve(true, -1); };
  Command28.Click = [this] { columnCurve(false); };
  Command29.Click = [this] { columnCurve(true); };
  Command30.Click = [this] { obliqueCurve(true); };
  Command31.Click = [this] { obliqueCurve(false); };
}

// ---- opening -----------------------------------------------------------------------------------

void HIFRM::Form_Load() {
  loadProgramIcon();
  view = FrameWindowState{};
  Label15.setVisible(false);
  Label17.setVisible(false);
  Picture1.setVisible(false);
  Text7.setEnabled(false);
  for (ui::CommandButton* b :
       {&Command7,  &Command9,  &Command10, &Command11, &Command12, &Command13,
        &Command14, &Command15, &Command16, &Command17, &Command18, &Command19,
        &Command20, &Command21, &Command22, &Command23, &Command24, &Command25,
        &Command32, &Command33, &Command34, &Command35})
    b->setVisible(false);
  for (ui::CommandButton* b : {&Command28, &Command29, &Command30, &Command31})
    b->setEnabled(false);
  Label3.setVisible(false);
  Label4.setVisible(false);
  for (int i = 0; i <= 1500; ++i) Label1(i).setVisible(false);

  const std::string path = spaceFrameProject().frameDrawingPath;
  if (path.empty()) {
    ui::MsgBox(kNoDrawing);
    return;
  }
  if (!FileExists(path)) return;
  GetFileAttributeLetters(path);
  runtime::ScopedFile in(path, runtime::OpenMode::Input);
  view.drawingFrameType = runtime::CInt(runtime::Val(runtime::LineInput(in)));
  for (;;) {
    const std::vector<double> f = recordFields(runtime::LineInput(in));
    view.loadMemberNo = f.empty() ? 0 : f[0];
    if (view.loadMemberNo == 0) break;
    view.lastMemberNo = view.loadMemberNo;
    if (f.size() < 8) runtime::raise(runtime::errSubscript);
    const double m = view.loadMemberNo;
    for (int c = 0; c < 4; ++c) view.viewCoords(m, c) = f[1 + c];
    view.viewJointIp(m) = f[5];
    view.viewJointTp(m) = f[6];
    view.viewLength(m) = f[7];
  }
  // The frame as a whole in the free area right of the window's controls, then drawn.
  if (!view.lastMemberNo) return;
  const double last = *view.lastMemberNo;
  frame3d::Box drawing{1e300, 1e300, -1e300, -1e300};
  for (int i = 1; i <= last; ++i)
    for (int c = 0; c < 4; c += 2) {
      drawing.left = std::min(drawing.left, view.viewCoords(i, c));
      drawing.right = std::max(drawing.right, view.viewCoords(i, c));
      drawing.top = std::min(drawing.top, view.viewCoords(i, c + 1));
      drawing.bottom = std::max(drawing.bottom, view.viewCoords(i, c + 1));
    }
  // Loading comes before the window is maximised: the area is that of the maximised window.
  const ui::Rect room = windowState() == ui::WindowState::Maximized
                            ? maximisedClient()
                            : ui::Rect{0, 0, clientWidth(), clientHeight()};
  const frame3d::ViewFit fit = frame3d::fitInto(
      drawing, {kFreeLeft, kMargin, room.width - kMargin, room.height - kMargin});
  laidLabels_.clear();
  for (int i = 1; i <= last; ++i) {
    for (int c = 0; c < 4; ++c) {
      double& e = view.viewCoords(i, c);
      e = c % 2 ? fit.y(e) : fit.x(e);
    }
    const double x1 = view.viewCoords(i, 0), y1 = view.viewCoords(i, 1),
                 x2 = view.viewCoords(i, 2), y2 = view.viewCoords(i, 3);
    Line(x1, y1, x2, y2, kRed);
    placeMemberLabel(view.memberLabelCount, x1, y1, x2, y2, true);
  }
  showWholeDrawing();
}

// A member's label by where its line runs on the screen; a member whose ends coincide gets none.
// At loading a label takes the next index and its number; after that it is only moved.
void HIFRM::placeMemberLabel(int index, double x1, double y1, double x2, double y2, bool atLoad) {
  const double mx = middle(x1, x2), my = middle(y1, y2);
  double left, top;
  if ((x1 > x2 && y1 > y2) || (x1 < x2 && y1 < y2)) {
    left = mx + 200;
    top = my - 50;
  } else if ((x1 < x2 && y1 > y2) || (x1 > x2 && y1 < y2)) {
    left = mx;
    top = my + 50;
  } else if (x1 == x2 && y1 != y2) {
    left = atLoad ? x1 : x1 + 100;
    top = my + 50;
  } else if (y1 == y2 && x1 != x2) {
    left = mx;
    top = y1 + 50;
  } else {
    return;
  }
  ui::Label& label = Label1(index);
  if (atLoad) label.setCaption("M" + std::to_string(view.memberLabelCount + 1));
  // Clear of the labels laid before it, so that each reads as its own.
  const LabelText text{left, top, TextWidth(label.caption()), 200};
  label.move(left, laidLabels_.topClear(text), 500, 200);
  laidLabels_.add({label.left(), label.top(), text.width, text.height});
  if (!atLoad) return;
  label.setVisible(true);
  ++view.memberLabelCount;
}

void HIFRM::drawFrame() {
  if (!view.lastMemberNo) return;
  for (int i = 1; i <= *view.lastMemberNo; ++i)
    Line(view.viewCoords(i, 0), view.viewCoords(i, 1), view.viewCoords(i, 2), view.viewCoords(i, 3),
         kRed);
}

int HIFRM::memberAt(double x, double y) const {
  const FrameWindowState& v = view;
  const int last = static_cast<int>(std::min<double>(v.lastMemberNo.value_or(0), 1500));
  return MemberNearest(x, y, last, [&](int i) {
    return std::array{v.viewCoords(i, 0), v.viewCoords(i, 1), v.viewCoords(i, 2),
                      v.viewCoords(i, 3)};
  });
}

void HIFRM::Form_MouseMove(int, int, float x, float y) {
  // Once a member is picked the green member is the one whose values are shown.
  if (!view.lastMemberNo || view.shownMember) return;
  FrameWindowState& v = view;
  const double last = *v.lastMemberNo;
  const int hit = memberAt(x, y);
  if (hit == 0) return;
  Text36.setText("M" + std::to_string(hit));
  v.hoverMember = hit;
  for (int i = 1; i <= last; ++i)
    Line(v.viewCoords(i, 0), v.viewCoords(i, 1), v.viewCoords(i, 2), v.viewCoords(i, 3),
         i == hit ? kGreen : kRed);
}

void HIFRM::showMember(int member) {
  FrameWindowState& v = view;
  v.shownMember = member;
  Text36.setText("M" + std::to_string(member));
  for (int i = 1; i <= *v.lastMemberNo; ++i)
    Line(v.viewCoords(i, 0), v.viewCoords(i, 1), v.viewCoords(i, 2), v.viewCoords(i, 3),
         i == member ? kGreen : kRed);
}

void HIFRM::Form_MouseDown(int, int, float x, float y) {
  if (!view.lastMemberNo || view.drawingFrameType != 1) return;
  // The member the hint names, by the same rule.
  const int picked = memberAt(x, y);
  if (picked == 0) return;
  Text1.setText(std::to_string(picked));
  int enter = ui::vbKeyReturn;
  Text1_KeyPress(enter);
  // The values at the member's first end, so that the distance box is never left blank.
  Text7.setText("0");
  valuesAt(0);
  Text7.setFocus();
}

void HIFRM::Command8_Click() {
  Picture1.Cls();
  Picture1.setVisible(false);
}

// ---- pan, zoom and labels ----------------------------------------------------------------------

void HIFRM::moveOrZoom(double multiply, double divide, double dx, double dy) {
  Cls();
  FrameWindowState& v = view;
  if (!v.lastMemberNo) return;
  const double last = *v.lastMemberNo;
  laidLabels_.clear();
  for (int i = 1; i <= last; ++i) {
    v.memberLabelCount = static_cast<runtime::Integer>(i - 1);
    for (int c = 0; c < 4; ++c) {
      double& e = v.viewCoords(i, c);
      e = e * multiply / divide + (c % 2 ? dy : dx);
    }
    const double x1 = v.viewCoords(i, 0), y1 = v.viewCoords(i, 1), x2 = v.viewCoords(i, 2),
                 y2 = v.viewCoords(i, 3);
    Line(x1, y1, x2, y2, kRed);
    placeMemberLabel(i - 1, x1, y1, x2, y2, false);
  }
  const double picked = ui::wholeNumber(Text1.text()).value_or(0);
  for (int i = 1; i <= last; ++i)
    if (i == picked) {
      Label3.setCaption("J");
      Label4.setCaption("J");
      placeJointLabels(i);
    }
  showWholeDrawing();
}

void HIFRM::showWholeDrawing() {
  // A zoomed frame runs past the window: the window scrolls as far as its lines and labels go.
  double right = 0, bottom = 0;
  const int last = view.lastMemberNo ? static_cast<int>(*view.lastMemberNo) : 0;
  for (int i = 1; i <= last; ++i)
    for (int c = 0; c < 4; c += 2) {
      right = std::max(right, view.viewCoords(i, c));
      bottom = std::max(bottom, view.viewCoords(i, c + 1));
    }
  for (int i = 0; i < last && i <= 1500; ++i) {
    if (!Label1(i).visible()) continue;
    right = std::max(right, Label1(i).left() + Label1(i).width());
    bottom = std::max(bottom, Label1(i).top() + Label1(i).height());
  }
  constexpr double kRoom = 240;  // a little paper beyond the farthest line
  setDrawingExtent(right + kRoom, bottom + kRoom);
}

void HIFRM::showMemberLabels(bool on) {
  for (int i = 0; i <= 1500; ++i) Label1(i).setVisible(on);
}

// The joint numbers beside the ends of a member whose first end lies lower on the screen, or
// that runs to the right within 150 twips of level; others keep their labels where they were.
void HIFRM::placeJointLabels(int m) {
  const double x1 = view.viewCoords(m, 0), y1 = view.viewCoords(m, 1), x2 = view.viewCoords(m, 2),
               y2 = view.viewCoords(m, 3);
  double l3, t3, l4, t4;
  if (x2 - 150 < x1 && x1 < x2 + 150 && y1 > y2) {
    l3 = x1 + 50, t3 = y1, l4 = x2 + 50, t4 = y2;
  } else if (x1 < x2 && y1 > y2) {
    l3 = x1 + 150, t3 = y1, l4 = x2 + 150, t4 = y2;
  } else if (x1 > x2 && y1 > y2) {
    l3 = x1 + 100, t3 = y1, l4 = x2 + 100, t4 = y2;
  } else if (x1 < x2 && y2 - 150 < y1 && y1 < y2 + 150) {
    l3 = x1, t3 = y1 + 50, l4 = x2, t4 = y2 + 50;
  } else {
    return;
  }
  Label3.move(l3, t3, 500, 200);
  Label4.move(l4, t4, 500, 200);
  Label3.setCaption("J" + runtime::CStr(view.viewJointIp(m)));
  Label4.setCaption("J" + runtime::CStr(view.viewJointTp(m)));
}

// ---- the member box ----------------------------------------------------------------------------

void HIFRM::Text1_KeyPress(int& keyAscii) {
  if (view.drawingFrameType != 1) {
    ui::MsgBox(kGridFrame);
    return;
  }
  Picture1.Cls();
  Text7.setEnabled(true);
  for (ui::TextBox* t : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) t->setText("");
  Label15.setVisible(false);
  Label17.setVisible(false);
  if (keyAscii == ui::vbKeyReturn) {
    // Result files a run left part-way are of two runs: nothing of them is offered.
    if (refuseUnfinishedRun("FRAME3D", kShown)) return;
    if (Text1.text().empty()) Text1.setText("1");
    if (!pickedMember()) return;
    for (ui::CommandButton* b : {&Command7, &Command9, &Command10, &Command11, &Command12,
                                 &Command13, &Command32, &Command33, &Command34, &Command35})
      b->setVisible(true);
    Label3.setVisible(true);
    Label4.setVisible(true);
    Label3.setCaption("J");
    Label4.setCaption("J");
    view.diagramZoomCounts.fill(0);
    // Every support carries one number in the analysis, the joint count plus one. Without the
    // member file the joint count is not known, and the drawing's numbers stand.
    std::optional<double> joints;
    if (FileExists(kMemberFile)) {
      GetFileAttributeLetters(kMemberFile);
      runtime::ScopedFile in(kMemberFile, runtime::OpenMode::Input);
      joints = runtime::Val(runtime::LineInput(in));
    }
    const double picked = *pickedMember();
    if (view.lastMemberNo)
      for (int i = 1; i <= *view.lastMemberNo; ++i) {
        if (joints) {
          if (view.viewJointIp(i) > *joints) view.viewJointIp(i) = *joints + 1;
          if (view.viewJointTp(i) > *joints) view.viewJointTp(i) = *joints + 1;
        }
        if (i == picked) placeJointLabels(i);
      }
    if (view.lastMemberNo && picked >= 1 && picked <= *view.lastMemberNo &&
        picked == std::floor(picked))
      showMember(static_cast<int>(picked));
  }
  Text1.setFocus();
}

void HIFRM::Text1_Change() {
  if (Text1.text().empty()) {
    Label3.setVisible(false);
    Label4.setVisible(false);
  }
  for (ui::CommandButton* b : {&Command28, &Command29, &Command30, &Command31})
    b->setEnabled(false);
  view.valuesReportedFor.reset();
  view.shownMember.reset();
}

std::optional<long> HIFRM::pickedMember() const {
  // "1l" or "1,2" would be no member, or another one, and blank the pane without a word.
  double member = 0;
  if (!ui::readWholeText(Text1.text(), Label2.caption(), member, 1, 1500)) return std::nullopt;
  return static_cast<long>(member);
}

// ---- whole-frame diagrams ----------------------------------------------------------------------

void HIFRM::frameDiagram(const frame3d::ResultPlane& plane, bool secondPlane, bool moment) {
  Cls();
  Label3.setVisible(false);
  Label4.setVisible(false);
  drawFrame();
  Picture1.setVisible(false);
  FrameWindowState& v = view;
  const int last = v.lastMemberNo ? static_cast<int>(runtime::CLng(*v.lastMemberNo)) : 0;
  if (last > 1500) runtime::raise(runtime::errSubscript);
  const frame3d::PlaneResults results = frame3d::ReadPlaneResults(plane, last);
  for (const char* file : {plane.endForceFile, plane.loadFile})
    if (!(file == plane.endForceFile ? results.endForcesPresent : results.loadsPresent)) {
      ui::MsgBox(std::string(file) + " is missing: run the 3D analysis first.");
      return;
    }
  std::vector<int> noForces, noLoads;
  constexpr double kTan30 = 0.577350269, kTan60 = 1.732050808, kCos30 = 0.866025403;
  for (int m = 1; m <= last; ++m) {
    const double L = v.viewLength(m);
    if (L == 0) continue;  // no member of this number on the drawing
    const frame3d::EndForces* f = results.forcesOf(m);
    const frame3d::SpanLoads* q = results.loadsOf(m);
    if (!f) noForces.push_back(m);
    if (f && !q) noLoads.push_back(m);
    if (!f || !q) continue;
    const MemberStatics statics(f->M1, f->M2, *q, L);
    const double X1 = v.viewCoords(m, 0), Y1 = v.viewCoords(m, 1), X2 = v.viewCoords(m, 2),
                 Y2 = v.viewCoords(m, 3);
    enum { A, B, C } kind;
    if (Y1 > Y2 && X1 < X2)
      kind = A;
    else if (Y1 > Y2 && X1 > X2)
      kind = B;
    else if (Y1 > Y2 && X1 == X2)
      kind = C;
    else
      continue;  // level, or drawn from its upper end: no diagram
    const double step = kind == A ? (X2 - X1) / 300 : kind == B ? (X1 - X2) / 300 : (Y1 - Y2) / 300;
    const double g = kind == A   ? (X2 - X1) / (L * 120 * kCos30)
                     : kind == B ? (X1 - X2) / (L * 120 * 0.5)
                                 : (Y1 - Y2) / (L * 120);
    const ui::Color colour = kind == A ? kBlue : kind == B ? kBlack : kGreen;
    v.diagramPointX(0) = X1;
    v.diagramPointY(0) = Y1;
    for (int j = 0; j <= 300; ++j) {
      const double x = j * L / 300;
      const MemberStatics::Values at = statics.at(x);
      const double t = (moment ? at.M : at.V) * g;
      const double s = j * step;
      double bx, by;
      if (kind == A)
        bx = X1 + s, by = Y1 - kTan30 * s;
      else if (kind == B)
        bx = X1 - s, by = Y1 - kTan60 * s;
      else
        bx = X1, by = Y1 - s;
      double px, py;
      if (!secondPlane && kind != C) {
        px = bx, py = by + t;
      } else if (!secondPlane) {
        px = bx + t - 0.5 * kTan30 * kCos30 * t;
        py = by - kCos30 * kTan30 * kCos30 * t;
      } else if (kind == B) {
        px = bx + kCos30 * t, py = by - 0.5 * t;
      } else {
        px = bx + 0.5 * t, py = by + kCos30 * t;
      }
      v.diagramPointX(j + 1) = px;
      v.diagramPointY(j + 1) = py;
      Line(v.diagramPointX(j), v.diagramPointY(j), px, py, colour);
    }
    Line(v.diagramPointX(301), v.diagramPointY(301), X2, Y2, colour);
  }
  if (!noForces.empty()) ui::MsgBox(frame3d::MissingMembersMessage(noForces, plane.endForceFile));
  if (!noLoads.empty()) ui::MsgBox(frame3d::MissingMembersMessage(noLoads, plane.loadFile));
}

// ---- values at a distance ----------------------------------------------------------------------

void HIFRM::Slider1_Change() {
  const std::optional<long> n = pickedMember();
  if (!n) return;
  valuesAt(view.viewLength(*n) * Slider1.value() / 100);
}

void HIFRM::Text7_KeyPress(int& keyAscii) {
  if (view.drawingFrameType != 1) {
    ui::MsgBox(kGridFrame);
    return;
  }
  if (keyAscii != ui::vbKeyReturn) return;
  if (refuseUnfinishedRun("FRAME3D", kShown)) return;
  double x = 0;
  if (!ui::readBox(Text7, Label10.caption(), x, ui::Need::ZeroOrMore, ui::Blank::Refused,
                   "the distance in m"))
    return;
  valuesAt(x);
}

void HIFRM::valuesAt(double x) {
  // The slider reads nothing of a run cut short either (what is typed or picked says why).
  if (unfinishedRunText("FRAME3D", kShown)) return;
  const std::optional<long> picked = pickedMember();
  if (!picked) return;
  Text2.setText(runtime::CStr(x));
  const runtime::Integer n = runtime::CInt(*picked);
  const double L = view.viewLength(n);
  frame3d::MemberRecord planes[2] = {frame3d::ReadMemberRecord(frame3d::kPlane11, n),
                                     frame3d::ReadMemberRecord(frame3d::kPlane22, n)};
  for (const frame3d::MemberRecord& r : planes)
    if (!r.missingFrom.empty()) {
      // Values of another member must not stand beside this one's number.
      for (ui::TextBox* t : {&Text3, &Text4, &Text5, &Text6}) t->setText("");
      if (view.valuesReportedFor != n)
        ui::MsgBox(frame3d::MissingMembersMessage({n}, r.missingFrom));
      view.valuesReportedFor = n;
      return;
    }
  if (x > L) {
    // The values shown stay; the user learns why they did not change.
    ui::MsgBox("The distance " + runtime::CStr(x) + " m is beyond the end of member " +
                   runtime::CStr(n) + ", which is " + runtime::CStr(L) +
                   " m long: the values shown are unchanged.",
               ui::vbOKOnly);
    return;
  }
  ui::TextBox* shear[2] = {&Text3, &Text6};
  ui::TextBox* moment[2] = {&Text4, &Text5};
  for (int p = 0; p < 2; ++p) {
    const MemberStatics statics(planes[p].forces.M1, planes[p].forces.M2, planes[p].loads, L);
    const MemberStatics::Values at = statics.at(x);
    shear[p]->setText(runtime::CStr(frame2d::SnapSmallValue(at.V)));
    moment[p]->setText(runtime::CStr(frame2d::SnapSmallValue(at.M)));
  }
}

}  // namespace kvt
