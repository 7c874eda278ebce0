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

// The parallelogram A (1000, 3000), B (4000, 3000), C (5000, 2000), D (2000, 2000): member 11
// from B to C, 12 from D to C, 13 from A to D, 14 from A to B; members 1 to 10 far away.
inline std::vector<DrawnMember> parallelogram() {
  std::vector<DrawnMember> m;
  for (int i = 1; i <= 10; ++i) m.push_back({500.0 * i, 9000, 500.0 * i + 200, 9000, 1});
  m.push_back({4000, 3000, 5000, 2000, 4});
  m.push_back({2000, 2000, 5000, 2000, 6});
  m.push_back({1000, 3000, 2000, 2000, 4});
  m.push_back({1000, 3000, 4000, 3000, 6});
  return m;
}

inline void calculateLoads(Suite& s, apmloadfrm& f, const std::string& load,
                           const std::string& thenSaid = {}) {
  s->expectMsgBox("Have you run command *APPLY* first?(If no then please click *NO*)")
      .answer(ui::vbYes);
  s->expectInputBox("WRITE TOTAL LOAD ON SLAB IN KN/MT2").answer(load);
  if (!thenSaid.empty()) s->expectMsgBox(thenSaid);
  f.Command15.setEnabled(true);
  s->click(f.Command15);
}

// One member 10 m long, 1 m wide and 4 m deep: 1000 kN of concrete. With `storeyFile`, its
// storey file gives 3 storeys of 3 m, and the question "Earthquack load" asks of it first is
// answered No; without, the storeys are asked for.
inline apmloadfrm& openSeismicFrame(Suite& s, bool storeyFile = true) {
  saveFrame(s, {{1000, 3000, 2000, 3000, 10}});
  s.drive().write(R"(C:\KVT\QUBREN\frame.CCC)",
                  "1\r\n2\r\n1,1,2,10,0,0,1,4\r\n0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n");
  if (storeyFile) s.drive().write(R"(C:\KVT\QUBREN\frame.CVL)", "3,3\r\n");
  auto& f = openLoadForm(s);
  openDrawing(s, f);
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\frame.CCL)"});
  s->expectMsgBox("Please clicK :FINISH: Command to proceed");
  s->click(f.Command2);
  if (storeyFile)
    s->expectMsgBox("Nmber of storey =3  Typical height =3  open C:\\KVT\\QUBREN\\frame.CVL which "
                    "shows --no. of storey,typical height--. Want to edit?")
        .answer(ui::vbNo);
  return f;
}

inline void answer(Suite& s, const std::vector<std::pair<const char*, const char*>>& answers) {
  for (const auto& [prompt, text] : answers) s->expectInputBox(prompt).answer(text);
}

}  // namespace kvt::testing
