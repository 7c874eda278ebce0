// A space frame saved with its drawing, as the load form finds it, and the load form driven as a
// user would.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cmath>

#include "../app/suite.h"
#include "../support/drawn_lines.h"
#include "app/shared_state.h"
#include "frame3d/load_form.h"
#include "ui/dialogs.h"

namespace kvt::testing {

struct DrawnMember {
  double x1, y1, x2, y2, length;
};

// Member m + 1 of the drawing is members[m]. The geometry files count the same members; the
// base name is C:\KVT\QUBREN\frame.
inline void saveFrame(Suite& s, const std::vector<DrawnMember>& members, int frameType = 1) {
  s.drive().makeFolder(R"(C:\KVT\QUBREN)");
  const std::string n = std::to_string(members.size());
  std::string ddg = std::to_string(frameType) + "\r\n", apm12 = "2\r\n", ccc = n + "\r\n2\r\n";
  for (std::size_t i = 0; i < members.size(); ++i) {
    const DrawnMember& m = members[i];
    const std::string no = std::to_string(i + 1);
    ddg += no + "," + runtime::CStr(m.x1) + "," + runtime::CStr(m.y1) + "," + runtime::CStr(m.x2) +
           "," + runtime::CStr(m.y2) + ",1,2," + runtime::CStr(m.length) + "\r\n";
    apm12 += no + ",1,2," + runtime::CStr(m.length) + ",0,0,.3,.45\r\n";
  }
  ddg += "0,0,0,0,0,0,0,0\r\n";
  apm12 += "0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n";
  s.drive().write(R"(C:\KVT\QUBREN\frame.ddg)", ddg);
  s.drive().write(R"(C:\KVT\QUBREN\frame.mac)", "8,1," + n + "\r\n");
  s.drive().write(R"(C:\KVT\QUBREN\frame.CCC)", ccc + apm12.substr(3));
  s.drive().write(R"(C:\KVT\apm11.cvl)", n + "\r\n");
  s.drive().write(R"(C:\KVT\APM12.CVL)", apm12);
  spaceFrameProject().frameBaseName = R"(C:\KVT\QUBREN\frame)";
  spaceFrameProject().frameDrawingPath = R"(C:\KVT\QUBREN\frame.ddg)";
}

// Five members of a storey: a beam of 4 m along X from (1000, 3000), then members rising,
// falling and standing on the screen.
inline std::vector<DrawnMember> fiveMembers() {
  return {{1000, 3000, 2000, 3000, 4},
          {2000, 3000, 3000, 2000, 4},
          {3000, 3000, 3000, 2000, 3},
          {5000, 3000, 4000, 2000, 4},
          {6000, 3000, 7000, 3000, 4}};
}

inline apmloadfrm& openLoadForm(Suite& s) {
  auto& f = s.form<apmloadfrm>("apmloadfrm");
  f.Show();
  return f;
}

// "Open  Drawing" answered through its message.
inline void openDrawing(Suite& s, apmloadfrm& f) {
  s->expectAnyMsgBox();
  s->click(f.Command6);
}

inline void enterBox(Suite& s, ui::TextBox& box, const std::string& text) {
  box.setText(text);
  s->pressKey(box, ui::vbKeyReturn);
}

// One member's loads in serial entry: the given components, Enter through all 34 boxes.
inline void enterLoads(Suite& s, apmloadfrm& f, const std::vector<std::pair<int, std::string>>& v) {
  for (int k = 1; k <= kLoadComponentCount; ++k) {
    std::string text;
    for (const auto& [c, t] : v)
      if (c == k) text = t;
    enterBox(s, f.componentBox(k), text);
  }
}

// The picture shows a line of these ends (within `tolerance` twips) in this colour.
inline ::testing::AssertionResult hasLine(const ui::Surface& s, DrawnLine want,
                                          double tolerance = 0.05) {
  for (const DrawnLine& l : lines(s))
    if (l.color == want.color && std::abs(l.x1 - want.x1) < tolerance &&
        std::abs(l.y1 - want.y1) < tolerance && std::abs(l.x2 - want.x2) < tolerance &&
        std::abs(l.y2 - want.y2) < tolerance)
      return ::testing::AssertionSuccess();
  ::testing::AssertionResult r = ::testing::AssertionFailure();
  r << "no line " << want << " among";
  for (const DrawnLine& l : lines(s)) r << " " << l;
  return r;
}

}  // namespace kvt::testing
