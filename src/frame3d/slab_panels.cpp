// Slab panels on the load drawing of apmloadfrm: picking the members that bound a panel, its
// load distribution diagram, "Apply" that lists it in <base>.COR, and the redraw of every listed
// panel after a pan or zoom.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/save_failure.h"
#include "app/shared_state.h"
#include "frame3d/frame_files.h"
#include "frame3d/load_form.h"
#include "host/fileops.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr double kTouch = 150;               // twips: two ends at the same joint
constexpr double kAngleLeft = 188.4 / 360;   // apex of a short side rising to the left
constexpr double kAngleRight = 376.8 / 360;  // apex of a short side rising to the right
constexpr const char* kOnlyRectangles = "ONLY LOAD DISTRIBUTION DIAGRAM FOR RECTANGLE SLAB IS SHOWN";

struct End {
  double x, y;
};

bool touches(End a, End b) {
  return std::abs(a.x - b.x) < kTouch && std::abs(a.y - b.y) < kTouch;
}

}  // namespace

// The two lines between the extreme ends of the members: scan the initial ends, then the
// terminal ends; of equal extremes the first (or, with lastWins, the last) in that order.
static void drawCornerLines(ui::PictureBox& p, const LinesTable& t,
                            const std::vector<int>& members, bool lastWins) {
  std::vector<End> ends;
  for (int m : members) ends.push_back({t.x1(m), t.y1(m)});
  for (int m : members) ends.push_back({t.x2(m), t.y2(m)});
  End left = ends[0], right = ends[0], top = ends[0], bottom = ends[0];
  for (std::size_t i = 1; i < ends.size(); ++i) {
    const End e = ends[i];
    if (e.x < left.x || (lastWins && e.x == left.x)) left = e;
    if (e.x > right.x || (lastWins && e.x == right.x)) right = e;
    if (e.y < top.y || (lastWins && e.y == top.y)) top = e;
    if (e.y > bottom.y || (lastWins && e.y == bottom.y)) bottom = e;
  }
  p.Line(left.x, left.y, right.x, right.y, kGreen);
  p.Line(top.x, top.y, bottom.x, bottom.y, kGreen);
}

void apmloadfrm::DrawSlabPanelDiagram(const std::vector<double>& panel, int apexSlot) {
  std::vector<int> members;
  for (double m : panel) {
    const int slot = static_cast<int>(std::nearbyint(m));
    if (slot < 0 || slot > kLastSpaceMember) runtime::raise(runtime::errSubscript);
    members.push_back(slot);
  }
  const std::size_t n = members.size();
  if (n <= 3) {
    ui::MsgBox(kOnlyRectangles);
    return;
  }
  const LinesTable& t = state.memberScreenCoords;
  if (n > 4) {
    drawCornerLines(Picture1, t, members, true);
    return;
  }
  const auto& length = state.drawingMemberLength;
  double longest = 0, shortest = length(members[0]);
  int l = members[0];
  for (int m : members) {
    if (length(m) >= longest) longest = length(m), l = m;
    if (length(m) <= shortest) shortest = length(m);
  }
  const double ratio = runtime::divide(longest, shortest);
  if (ratio > 4) return;
  if (ratio == 1) {
    drawCornerLines(Picture1, t, members, false);
    return;
  }
  const End ipL{t.x1(l), t.y1(l)}, tpL{t.x2(l), t.y2(l)};
  for (int m : members) {
    if (!(length(l) > length(m)) || !(t.y1(m) > t.y2(m)) || t.x1(m) == t.x2(m)) continue;
    const End ip{t.x1(m), t.y1(m)}, tp{t.x2(m), t.y2(m)};
    const End mid{(ip.x - tp.x) / 2 + tp.x, (ip.y - tp.y) / 2 + tp.y};
    const double h = std::hypot(ip.x - mid.x, ip.y - mid.y);
    const bool risesLeft = ip.x > tp.x;
    const End first = risesLeft ? ipL : tpL;
    const End second = risesLeft ? tpL : ipL;
    const double c = std::cos(risesLeft ? kAngleLeft : kAngleRight);
    const double s = std::sin(risesLeft ? kAngleLeft : kAngleRight);
    End apex;
    if (touches(ip, first) || touches(tp, first)) {
      apex = risesLeft ? End{mid.x + h * c, mid.y - h * s} : End{mid.x + h * c, mid.y + h * s};
      state.panelApex1X(apexSlot) = apex.x;
      state.panelApex1Y(apexSlot) = apex.y;
    } else if (touches(ip, second) || touches(tp, second)) {
      apex = risesLeft ? End{mid.x - h * c, mid.y + h * s} : End{mid.x - h * c, mid.y - h * s};
      state.panelApex2X(apexSlot) = apex.x;
      state.panelApex2Y(apexSlot) = apex.y;
    } else {
      continue;
    }
    Picture1.Line(apex.x, apex.y, ip.x, ip.y, kGreen);
    Picture1.Line(apex.x, apex.y, tp.x, tp.y, kGreen);
  }
  Picture1.Line(state.panelApex1X(apexSlot), state.panelApex1Y(apexSlot),
                state.panelApex2X(apexSlot), state.panelApex2Y(apexSlot), kGreen);
}

void apmloadfrm::Picture1_MouseDown(int, int, float x, float y) {
  mouseDownTookClick = false;
  if (state.assignByMouse || state.editMode) return;
  // Only a member under the pointer can join a panel: a press beside every member asks nothing,
  // and while a slab is being picked its click opens no member's loads either.
  const int member = memberAt(x, y);
  if (member == 0) {
    mouseDownTookClick = state.slabPicking;
    return;
  }
  // The click of a press that asks a question belongs to the question, not to the table.
  mouseDownTookClick = true;
  if (state.panelFileChecked != 1) {
    const std::string path = frameBase() + ".COR";
    auto settleNew = [this] {
      state.panelFileKept = 0;
      state.panelFileChecked = 1;
      for (ui::CommandButton* b :
           {&Command8, &Command9, &Command10, &Command11, &Command12, &Command13})
        b->setEnabled(false);
      Command20.setVisible(false);
    };
    if (!FileExists(path)) {
      settleNew();
      Command14.setEnabled(true);
    } else if (PathExists(path)) {
      if (!confirmDeleting("FILE " + path +
                           " OF LOAD DIAGRAM ALREADY EXIST,DO YOU WANT TO DELET IT?")) {
        state.panelFileKept = 1;
        state.panelFileChecked = 1;
        return;
      }
      try {
        host::deleteFile(path, true);
      } catch (const runtime::Error&) {
      }
      Picture1.Cls();
      Command14.setEnabled(true);
      for (int m = 1; m <= state.drawingMemberCount; ++m) drawMember(m, memberColour(m));
      settleNew();
    }
  }
  // A list kept from earlier work takes no panel: then there is no slab being picked.
  state.slabPicking = state.panelFileKept != 1;
  askSlabMember(member);
}

void apmloadfrm::askSlabMember(int member) {
  LoadFormState& s = state;
  if (ui::MsgBox("DO YOU WANT TO SELECT MEMBER NO=" + std::to_string(member) +
                     " FOR LOAD DISTRIBUTION FOR SELECTED SLAB",
                 ui::vbYesNo) == ui::vbYes) {
    s.panelMembers(s.panelMemberCount) = member;
    s.panelMemberLengths(s.panelMemberCount) = s.drawingMemberLength(member);
    ++s.panelMemberCount;
    s.panelMemberTotal = s.panelMemberCount;
    return;
  }
  if (s.panelMemberCount <= 4) return;
  std::vector<int> picked;
  for (int j = 0; j < s.panelMemberCount; ++j)
    picked.push_back(static_cast<int>(s.panelMembers(j)));
  drawCornerLines(Picture1, s.memberScreenCoords, picked, false);
  s.panelMemberCount = 0;
}

void apmloadfrm::Command14_Click() {
  LoadFormState& s = state;
  if (s.drawingFrameType != 1) {
    ui::MsgBox("THIS COMMAND IS NOT APPLICABLE TO 2D GRID FRAME");
    return;
  }
  if (s.panelFileKept == 1) {
    ui::MsgBox("FILE ALREADY EXIST");
    return;
  }
  // Apply lists the members picked since the last Apply; without one it would list the last
  // panel again, or a blank count.
  if (s.panelMemberCount == 0) {
    ui::MsgBox("No member of a new slab has been picked: click the members that bound the slab "
               "on the drawing, then click :APPLY:.");
    return;
  }
  const std::string path = frameBase() + ".COR";
  if (!s.panelListOpen && PathExists(path)) {
    ui::MsgBox("FILE ALREADY EXIST");
    return;
  }
  Text36.setVisible(false);
  ++s.panelCount;
  std::vector<double> panel;
  for (int j = 0; j < s.panelMemberCount; ++j) panel.push_back(s.panelMembers(j));
  if (s.panelMemberCount > 3) Command15.setEnabled(true);
  s.panelMemberCount = 0;
  DrawSlabPanelDiagram(panel, s.panelCount);
  // The list is saved whole at every Apply, its end included: the user's folder never holds a
  // list cut in the middle, nor the temporary of one.
  if (!s.panelListOpen) {
    s.panelList.clear();
    frame3d::ClearLeftTemporaries();
  }
  std::string list = s.panelList + std::to_string(panel.size()) + "\r\n";
  for (double m : panel) list += runtime::writeNumberText(m) + "\r\n";
  if (!saveOrTell(path, [&] { runtime::SaveWholeFile(path, list + "0\r\n"); })) {
    s.panelMemberCount = static_cast<int>(panel.size());  // the picks stay for another Apply
    --s.panelCount;
    return;
  }
  s.panelList = list;
  s.panelListOpen = true;
  if (ui::MsgBox("IS FURTHER SLAB TO BE SLECTED?", ui::vbYesNo) == ui::vbYes) return;
  for (ui::CommandButton* b : {&Command8, &Command9, &Command10, &Command11, &Command12, &Command13})
    b->setEnabled(true);
  Command20.setVisible(true);
  Command14.setEnabled(false);
  endPanelList();
}

void apmloadfrm::endPanelList() {
  state.panelListOpen = false;
  state.panelList.clear();
  state.slabPicking = false;
}

void apmloadfrm::redrawSlabPanels() {
  Text2.setFocus();
  if (spaceFrameProject().frameBaseName.empty()) return;
  const std::string path = frameBase() + ".COR";
  if (!FileExists(path) || GetFileAttributeLetters(path).find('D') != std::string::npos) return;
  // Panels read back go to a list of their own: members being picked stay picked.
  runtime::ScopedFile in(path, runtime::OpenMode::Input);
  for (;;) {
    const double n = runtime::Val(runtime::LineInput(in));
    if (n == 0) return;
    if (n > kLastSpaceMember + 1) runtime::raise(runtime::errSubscript);
    std::vector<double> panel;
    for (int i = 0; i <= n - 1; ++i) {
      const std::string line = runtime::LineInput(in);
      panel.push_back(runtime::Val(line.substr(0, line.find(','))));
    }
    if (!(n > 3 && n < 4)) DrawSlabPanelDiagram(panel, state.panelCount);
  }
}

}  // namespace kvt
