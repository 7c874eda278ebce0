// Driving the plane-frame editor as a user would: typing coordinates, drawing, generating.
#pragma once

#include <string>
#include <vector>

#include "../app/suite.h"
#include "app/shared_state.h"
#include "frame2d/plane_editor.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::testing {

inline Analisisfrm& openEditor(Suite& s) {
  auto& f = s.form<Analisisfrm>("Analisisfrm");
  f.Show();
  return f;
}

// Types a value into a box and presses Enter there.
inline void enter(Suite& s, ui::TextBox& box, const std::string& text) {
  box.setText("");
  if (!text.empty()) s->type(box, text);
  s->pressKey(box, ui::vbKeyReturn);
}

inline const char* swapMessage() {
  return "Cordinates of X1,X2 and y2,y1 are swept becuase member has to fall in first or fourth "
         "quadrant";
}

// Types the four coordinates and presses "Draw Member"; `swapped`: the turn message comes.
inline void drawMember(Suite& s, Analisisfrm& f, double x1, double y1, double x2, double y2,
                       bool swapped = false) {
  enter(s, f.x1txt, runtime::CStr(x1));
  enter(s, f.y1txt, runtime::CStr(y1));
  enter(s, f.x2txt, runtime::CStr(x2));
  enter(s, f.y2txt, runtime::CStr(y2));
  if (swapped) s->expectMsgBox(swapMessage());
  s->click(f.drawlinecmd);
}

// "Draw Frame" answered with bays, storeys, height and the bay widths; No to further members.
inline void generateFrame(Suite& s, Analisisfrm& f, int bays, int storeys, double height,
                          const std::vector<double>& widths) {
  s->expectInputBox("write number of bays in the frame").answer(std::to_string(bays));
  s->expectInputBox(
       "write number of storey in the frame,(number of storey =0 if frame has only one floor)")
      .answer(std::to_string(storeys));
  s->expectInputBox("write typical height of the storey").answer(runtime::CStr(height));
  for (std::size_t i = 0; i < widths.size(); ++i)
    s->expectInputBox("WRITE WIDTH OF BAY" + std::to_string(i + 1))
        .answer(runtime::CStr(widths[i]));
  s->expectMsgBox("Are there further member's to be drawn?").answer(ui::vbNo);
  s->expectMsgBox("Please click :Finish: command");
  s->click(f.Command3);
}

// Row r of the drawn-member table.
inline std::vector<double> drawnRow(const Analisisfrm& f, int r) {
  std::vector<double> row;
  for (int c = 0; c < 7; ++c) row.push_back(f.drawnMemberTable(r, c));
  return row;
}

// The lines drawn on the editor, as (x1, y1, x2, y2, colour).
struct DrawnLine {
  double x1, y1, x2, y2;
  ui::Color color;
  bool operator==(const DrawnLine&) const = default;
};
inline std::vector<DrawnLine> lines(const ui::Form& f) {
  std::vector<DrawnLine> r;
  for (const ui::DrawOp& op : f.displayList())
    if (op.kind == ui::DrawOp::Kind::Line) r.push_back({op.x1, op.y1, op.x2, op.y2, op.color});
  return r;
}
inline std::ostream& operator<<(std::ostream& os, const DrawnLine& l) {
  return os << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ") #" << std::hex
            << l.color << std::dec;
}

}  // namespace kvt::testing
