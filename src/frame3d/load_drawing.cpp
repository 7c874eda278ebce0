// The load drawing of apmloadfrm: opening, closing and leaving it, moving and zooming it, the
// end labels of the member on show, the hover and the pick, and loads given by mouse.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/shared_state.h"
#include "frame2d/held_values.h"
#include "frame3d/load_form.h"
#include "frame3d/load_kinds.h"
#include "frame3d/view_fit.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);

constexpr double kDrawingMargin = 120;  // twips kept free round the frame in the drawing

struct DrawingRow {
  int member;
  double x1, y1, x2, y2, length;
};

}  // namespace

namespace frame3d {

const std::array<LoadKind, 26>& loadKinds() {
  static const char* const kDistance = "WRITE THE DISTANCE OF POINT LOAD FROM INITIAL POINT";
  static const char* const kAxialDistance = "WRITE THE DISTANCE OF AXIAL LOAD FROM INITIAL POINT";
  static const char* const kLateralDistance =
      "WRITE THE DISTANCE OF POINT LOAD(LATERAL) FROM INITIAL POINT";
  static const char* const kLateralAxialDistance =
      "WRITE THE DISTANCE OF AXIAL LOAD(LATERAL) FROM INITIAL POINT";
  static const std::array<LoadKind, 26> kinds = {{
      {"U.D.L acting vertically down", {{"WRITE THE MAGNITUDE OF U.D.L IN KN/MT", 1}}},
      {"Point load  Px1 vertically down",
       {{"WRITE THE MAGNITUDE OF FIRST POINT LOAD IN KN", 2}, {kDistance, 8}}},
      {"Point load  Px2 vertically down",
       {{"WRITE THE MAGNITUDE OF SECOND POINT LOAD IN KN", 3}, {kDistance, 9}}},
      {"Axial load px3 pointing I.P",
       {{"WRITE THE MAGNITUDE OF AXIAL LOAD POINTING INITIAL POINT IN KN", 4},
        {kAxialDistance, 10}}},
      {"Axial load px4 pointing T.P",
       {{"WRITE THE MAGNITUDE OF AXIAL LOAD POINTING TERMINAL POINT IN KN", 5},
        {kAxialDistance, 11}}},
      {"V.DL(verti.) maxi. magnitude @ IP", {{"WRITE MAXIMUM MAGNITUDE OF V.D.L @ INITIAL POINT", 6}}},
      {"V.DL(verti.) maxi. magnitude @ TP",
       {{"WRITE MAXIMUM MAGNITUDE OF V.D.L @ TERMINAL POINT", 7}}},
      {"U.D.L acting laterally", {{"WRITE THE MAGNITUDE OF U.D.L(LATERAL)  IN KN/MT", 12}}},
      {"Point load  Py1 acting laterally",
       {{"WRITE THE MAGNITUDE OF FIRST POINT LOAD(LATERAL) IN KN", 13}, {kLateralDistance, 19}}},
      {"Point load  Py2 acting laterally",
       {{"WRITE THE MAGNITUDE OF SECOND POINT LOAD(LATERAL) IN KN", 14}, {kLateralDistance, 20}}},
      {"Axial load  Py3 pointing  I.P",
       {{"WRITE THE MAGNITUDE OF AXIAL LOAD(LATERAL) POINTING INITIAL POINT IN KN", 15},
        {kLateralAxialDistance, 21}}},
      {"Axial load  Py4 pointing  T.P",
       {{"WRITE THE MAGNITUDE OF AXIAL LOAD POINTING(LATERAL) TERMINAL POINT IN KN", 16},
        {kLateralAxialDistance, 22}}},
      {"V.DL(lateral) maxi. magnitude @ IP",
       {{"WRITE MAXIMUM MAGNITUDE OF V.D.L @ INITIAL POINT", 17}}},
      {"VDL(lateral) maxi. magnitude @ TP",
       {{"WRITE MAXIMUM MAGNITUDE OF V.D.L @ TERMINAL POINT", 18}}},
      {"Joint load +ve if pointing +ve X-X @ IP",
       {{"JOINT LOAD +VE IF POINTING +VE X-X @ INIIAL POINT IN KN", 23}}},
      {"Joint load +ve if pointing +ve Y-Y @ IP",
       {{"JOINT LOAD +VE IF POINTING +VE Y-Y @ INIIAL POINT IN KN", 24}}},
      {"Joint load +ve if pointing +ve Z-Z @ IP",
       {{"JOINT LOAD +VE IF POINTING +VE Z-Z @ INIIAL POINT IN KN", 25}}},
      {"Joint load +ve if pointing +ve X-X @ TP",
       {{"JOINT LOAD +VE IF POINTING +VE X-X @ TERMINAL POINT IN KN", 26}}},
      {"Joint load +ve if pointing +ve Y-Y @ TP",
       {{"JOINT LOAD +VE IF POINTING +VE Y-Y @ TERMINAL POINT IN KN", 27}}},
      {"Joint load +ve if pointing +ve Z-Z @ TP",
       {{"JOINT LOAD +VE IF POINTING +VE Z-Z @ TERMINAL POINT IN KN", 28}}},
      {"Moment +ve if pointing +ve X-X @ IP",
       {{"MOMENT +VE IF POINTING +VE X-X @ INITIAL POINT IN KN", 29}}},
      {"Moment +ve if pointing +ve Y-Y @ IP",
       {{"MOMENT +VE IF POINTING +VE Y-Y @ INITIAL POINT IN KN", 30}}},
      {"Moment +ve if pointing +ve Z-Z @ IP",
       {{"MOMENT +VE IF POINTING +VE Z-Z @ INITIAL POINT IN KN", 31}}},
      {"Moment +ve if pointing +ve X-X @ TP",
       {{"MOMENT +VE IF POINTING +VE X-X @ TERMINAL POINT IN KN", 32}}},
      {"Moment +ve if pointing +ve Y-Y @ TP",
       {{"MOMENT +VE IF POINTING +VE Y-Y @ TERMINAL POINT IN KN", 33}}},
      {"Moment +ve if pointing +ve Z-Z @ TP",
       {{"MOMENT +VE IF POINTING +VE Z-Z @ TERMINAL POINT IN KN", 34}}},
  }};
  return kinds;
}

}  // namespace frame3d

void apmloadfrm::drawMember(int m, ui::Color color) {
  memberLines.draw(Picture1, state.memberScreenCoords, m, color);
}

ui::Color apmloadfrm::memberColour(int m) const {
  const double v = runtime::Val(Text1.text());
  return m < v ? kGreen : m == v ? kBlue : kRed;
}

std::string apmloadfrm::frameBase() const {
  const std::string& name = spaceFrameProject().frameBaseName;
  // No frame saved with a drawing yet: there is no file of the set to look for.
  if (name.empty()) runtime::raise(runtime::errInvalidCall);
  return FrameBaseName(name);
}

void apmloadfrm::placeEndLabels(int member) {
  const LinesTable& t = state.memberScreenCoords;
  const double x1 = t.x1(member), y1 = t.y1(member), x2 = t.x2(member), y2 = t.y2(member);
  auto place = [this](double l62, double t62, double l63, double t63) {
    Label62.move(l62, t62, 255, 255);
    Label63.move(l63, t63, 255, 255);
  };
  if (x2 - 150 < x1 && x1 < x2 + 150 && y1 > y2)
    place(x1 + 50, y1, x2 + 50, y2);
  else if (x1 < x2 && y1 > y2)
    place(x1 + 50, y1, x2 + 50, y2);
  else if (x1 > x2 && y1 > y2)
    place(x1 - 300, y1, x2 - 300, y2);
  else if (x1 < x2 && y2 - 150 < y1 && y1 < y2 + 150)
    place(x1, y1 + 50, x2, y2 + 50);
}

void apmloadfrm::hideDrawingWindow() {
  Picture1.setVisible(false);
  for (ui::CommandButton* b :
       {&Command8, &Command9, &Command10, &Command11, &Command12, &Command13, &Command20})
    b->setVisible(false);
}

bool apmloadfrm::readDrawingFile(const std::string& path, bool colourRule) {
  // The whole file is checked before anything of it is taken: a bad row refuses the file, so
  // that no count or line comes from a row that is not a member.
  int frameType = 0;
  std::vector<DrawingRow> rows;
  {
    runtime::ScopedFile in(path, runtime::OpenMode::Input);
    auto refuse = [&](int line, const std::string& why) {
      ui::MsgBox("The drawing file " + path + " cannot be used: line " + std::to_string(line) +
                 " " + why + ". Save the drawing again on the drawing paper.");
      return false;
    };
    if (runtime::Eof(in)) return refuse(1, "is missing");
    frameType = runtime::CInt(runtime::Val(runtime::LineInput(in)));
    for (int line = 2; !runtime::Eof(in); ++line) {
      const std::vector<double> f = recordFields(runtime::LineInput(in));
      const double n = f.empty() ? 0 : std::nearbyint(f[0]);
      if (n == 0) break;
      if (f.size() < 8) return refuse(line, "holds fewer than 8 values");
      if (n < 1 || n > kLastSpaceMember)
        return refuse(line, "names member " + runtime::CStr(f[0]) + ", not one of 1 to 1500");
      rows.push_back({static_cast<int>(n), f[1], f[2], f[3], f[4], f[7]});
    }
  }
  state.drawingFrameType = static_cast<runtime::Integer>(frameType);
  // The paper's places may lie beyond this window's drawing, which stands beside the boxes: the
  // frame is brought wholly into it, above the row of drawing buttons.
  frame3d::ViewFit fit;
  if (!rows.empty()) {
    frame3d::Box drawing{rows[0].x1, rows[0].y1, rows[0].x1, rows[0].y1};
    for (const DrawingRow& r : rows)
      for (auto [x, y] : {std::pair{r.x1, r.y1}, std::pair{r.x2, r.y2}}) {
        drawing.left = std::min(drawing.left, x), drawing.right = std::max(drawing.right, x);
        drawing.top = std::min(drawing.top, y), drawing.bottom = std::max(drawing.bottom, y);
      }
    fit = frame3d::fitInto(drawing, {kDrawingMargin, kDrawingMargin,
                                     Picture1.scaleWidth() - kDrawingMargin,
                                     Command8.top() - kDrawingMargin});
  }
  const double shown = runtime::Val(Text1.text());
  for (const DrawingRow& r : rows) {
    state.drawingMemberCount = static_cast<runtime::Integer>(r.member);
    LinesTable& t = state.memberScreenCoords;
    t.x1(r.member) = fit.x(r.x1), t.y1(r.member) = fit.y(r.y1);
    t.x2(r.member) = fit.x(r.x2), t.y2(r.member) = fit.y(r.y2);
    state.drawingMemberLength(r.member) = r.length;
    drawMember(r.member, colourRule ? memberColour(r.member) : r.member == shown ? kBlue : kRed);
  }
  return true;
}

void apmloadfrm::Command6_Click() {
  auto moves = {&Command8, &Command9, &Command10, &Command11, &Command12, &Command13};
  for (ui::CommandButton* b : moves) b->setEnabled(true);
  const std::string base = frameBase();
  if (FileExists(base + ".CCL"))
    ui::MsgBox("CLICK COMMAND :OPEN EXISTING FILE: AS FILE ALREADY EXISTS");
  else
    ui::MsgBox("USE COMMAND :ASSIGN: TO APPLY LOAD TO FRAME");
  Text36.setVisible(false);
  state.drawingWindowOpen = true;
  Picture1.Cls();
  state.drawingOnScreen = true;
  for (ui::CommandButton* b : moves) b->setVisible(true);
  Command20.setVisible(true);
  Text2.setFocus();
  Picture1.setVisible(true);
  const std::string path = spaceFrameProject().frameDrawingPath;
  if (!path.empty()) {
    Combo1.setEnabled(true);
    Command18.setEnabled(true);
    Text2.setFocus();
    Command14.setEnabled(false);
    Command15.setEnabled(false);
    state.drawingLoaded = true;
  } else {
    ui::MsgBox("No Drawing for  the selected frame is availabe");
    hideDrawingWindow();
    Text2.setFocus();
  }
  {
    runtime::ScopedFile layout(base + ".mac", runtime::OpenMode::Input);
    const std::vector<double> f = recordFields(runtime::LineInput(layout));
    if (f.size() < 3) runtime::raise(runtime::errInputPastEnd);
    state.drawingLayout = {f[0], f[1], f[2]};
  }
  if (!path.empty() && FileExists(path) &&
      GetFileAttributeLetters(path).find('D') == std::string::npos)
    readDrawingFile(path, true);
}

void apmloadfrm::Command7_Click() {
  Text36.setVisible(false);
  Picture1.Cls();
  state.drawingOnScreen = false;
  state.drawingWindowOpen = false;
  hideDrawingWindow();
  Combo1.setEnabled(false);
  Command18.setEnabled(false);
}

void apmloadfrm::Command17_Click() {
  hideDrawingWindow();
  Combo1.setEnabled(false);
  Command18.setEnabled(false);
  Command21.setEnabled(false);
}

void apmloadfrm::moveLoadDrawing(double multiply, double divide, double dx, double dy) {
  Picture1.Cls();
  Text36.setVisible(false);
  LinesTable& t = state.memberScreenCoords;
  for (int m = 1; m <= state.drawingMemberCount; ++m) {
    t.move(m, multiply, divide, dx, dy);
    drawMember(m, memberColour(m));
  }
  const double shown = runtime::Val(Text1.text());
  for (int m = 1; m <= state.drawingMemberCount; ++m)
    if (m == shown) placeEndLabels(m);
  redrawSlabPanels();
}

int apmloadfrm::memberAt(double x, double y) const {
  const LinesTable& t = state.memberScreenCoords;
  return MemberNearest(x, y, std::min<int>(state.drawingMemberCount, kLastSpaceMember), [&](int m) {
    return std::array{t.x1(m), t.y1(m), t.x2(m), t.y2(m)};
  });
}

void apmloadfrm::Picture1_MouseMove(int, int, float x, float y) {
  state.hoverX = x;
  state.hoverY = y;
  const int m = memberAt(x, y);
  if (m == 0) {
    // The hint names the member under the pointer only: it does not stay where the pointer was.
    Text36.setVisible(false);
    return;
  }
  Text36.setVisible(true);
  Text36.move(x + 200, y);
  Text36.setText("Click M" + std::to_string(m));
  state.pickedMember = static_cast<runtime::Integer>(m);
  // The member loaded last by mouse stays blue while loads are given by mouse.
  const double last = state.assignByMouse ? state.lastAssignedMember : 0;
  for (int i = 1; i <= state.drawingMemberCount; ++i)
    memberLines.show(Picture1, state.memberScreenCoords, i,
                     i == last ? kBlue : i == m ? kGreen : kRed);
}

void apmloadfrm::Picture1_Click() {
  // The click of a mouse-down that picked a slab member belongs to that pick.
  if (mouseDownTookClick) {
    mouseDownTookClick = false;
    return;
  }
  // Only a member under the pointer takes a click: beside every member the member the pointer
  // passed last is not the one meant.
  const int p = memberAt(state.hoverX, state.hoverY);
  if (p == 0) return;
  state.pickedMember = static_cast<runtime::Integer>(p);
  if (!state.assignByMouse) {
    if (!keepTypedRecord()) return;
    Picture1.Cls();
    Label62.setVisible(false);
    Label63.setVisible(false);
    state.editingMember = state.pickedMember ? std::to_string(p) : std::string();
    showMemberLoads(p);
    Text1.setFocus();
    return;
  }
  for (int j = 1; j <= state.loadFormMemberCount; ++j) state.loadRowMember(j) = j;
  state.lastAssignedMember = p;
  if (state.assignKind >= 0 && state.assignKind < 26) {
    // A load placed beyond this member is not given to it.
    for (const frame3d::LoadKindValue& v : frame3d::loadKinds()[state.assignKind].values)
      if (const std::string why =
              frame3d::distanceRefusal(v.component, p, state.assignValue[v.component - 1]);
          !why.empty()) {
        ui::MsgBox(why, ui::vbExclamation);
        Text1.setFocus();
        return;
      }
    state.loadRowMember(p) = p;
    for (const frame3d::LoadKindValue& v : frame3d::loadKinds()[state.assignKind].values)
      state.loadRowValue[v.component - 1](p) = state.assignValue[v.component - 1];
  }
  drawMember(p, kBlue);
  Label62.setVisible(true);
  Label63.setVisible(true);
  placeEndLabels(p);
  Text1.setFocus();
}

void apmloadfrm::Combo1_Click() {
  if (showingHeldKind) return;
  state.assignByMouse = true;
  Command21.setEnabled(true);
  const int kind = Combo1.listIndex();
  if (kind < 0 || kind >= 26) return;
  // Each answer is held at once; a prompt given up leaves the kind held before, as the list then
  // shows again.
  const frame3d::LoadKind& chosen = frame3d::loadKinds()[kind];
  for (std::size_t k = 0; k < chosen.values.size(); ++k) {
    const std::optional<double> answer =
        frame2d::askHeldValue(chosen.values[k].prompt, chosen.name,
                              k == 1 ? ui::Need::ZeroOrMore : ui::Need::AnySign, k == 1);
    if (!answer) {
      frame2d::showHeldEntry(Combo1, state.assignKind, showingHeldKind);
      return;
    }
    state.assignValue[chosen.values[k].component - 1] = *answer;
  }
  state.assignKind = static_cast<runtime::Integer>(kind);
}

void apmloadfrm::Command21_Click() {
  const int p = state.pickedMember.value_or(0);
  if (state.assignByMouse) {
    for (int i = 1; i <= state.loadFormMemberCount; ++i) state.loadRowMember(i) = i;
    state.lastAssignedMember = 0;
    state.loadRowMember(p) = p;
    for (const frame3d::LoadKindValue& v : frame3d::loadKinds()[state.assignKind].values)
      state.loadRowValue[v.component - 1](p) = 0;
  }
  drawMember(p, kRed);
  Label62.setVisible(false);
  Label63.setVisible(false);
}

void apmloadfrm::Command18_Click() {
  Label62.setVisible(false);
  Label63.setVisible(false);
  Picture1.Cls();
  RichTextBox1.setText("");
  for (int i = 1; i <= state.drawingMemberCount; ++i) drawMember(i, kRed);
  rebuildInputTable();
  state.assignByMouse = false;
  Command21.setEnabled(false);
  state.lastAssignedMember = 0;
}

void apmloadfrm::Command20_Click() {
  if (state.drawingFrameType != 1) {
    ui::MsgBox("THIS COMMAND IS NOT APPLICABLE TO 2D GRID FRAME");
    return;
  }
  for (ui::OptionButton* o : {&Option1, &Option2, &Option3, &Option4, &Option5})
    o->setVisible(true);
}

void apmloadfrm::Option4_Click() {
  Picture1.Cls();
  for (int m = 1; m <= state.drawingMemberCount; ++m) drawMember(m, kRed);
  for (ui::OptionButton* o : {&Option1, &Option2, &Option3, &Option4, &Option5})
    o->setVisible(false);
}

}  // namespace kvt
