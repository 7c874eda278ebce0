// Driving the truss editor as a user would: coordinates, joints, Finish and the save dialog.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../editor_fixture.h"
#include "frame2d/truss/truss_editor.h"

namespace kvt::testing {

inline Analisisfrmtruss& openTruss(Suite& s) {
  if (!s.drive().exists("C:\\KVT")) s.drive().makeFolder("C:\\KVT");
  auto& f = s.form<Analisisfrmtruss>("Analisisfrmtruss");
  f.Show();
  return f;
}

// Types the four coordinates, each with Enter, and presses "Draw Member".
inline void drawTrussMember(Suite& s, Analisisfrmtruss& f, double x1, double y1, double x2,
                            double y2, bool swapped = false) {
  enter(s, f.x1txt, runtime::CStr(x1));
  enter(s, f.y1txt, runtime::CStr(y1));
  enter(s, f.x2txt, runtime::CStr(x2));
  enter(s, f.y2txt, runtime::CStr(y2));
  if (swapped) s->expectMsgBox(swapMessage());
  s->click(f.drawlinecmd);
}

// Finish answered with the joint and support counts and the support kinds (1 roller, 2 hinge,
// 3 fixed; roller directions 10 or 20).
inline void finishTruss(Suite& s, Analisisfrmtruss& f, const std::string& joints, int supports,
                        std::vector<int> types, std::vector<int> directions = {}) {
  s->expectMsgBox("Is Drawing Complete? No Futher Editing is to be Done?").answer(ui::vbYes);
  s->expectMsgBox(
       "Have U Fill Joint numbers in textbox? (Roller/Hinge/Fix) support joints to be numbered "
       "last after frame joints")
      .answer(ui::vbYes);
  s->expectInputBox(
       "Write Total number of frame joints excluding (Roller/Hinge/Fix) support joints ")
      .answer(joints);
  s->expectInputBox("Write Total number of (Roller/Hinge/Fix) supports of the frame ")
      .answer(std::to_string(supports));
  answerSupports(s, std::move(types), std::move(directions));
  s->expectMsgBox("Select the load option on your Top Right");
  s->click(f.finishedbtn);
}

// Three horizontal members of 3 m in a row; frame joints 1 and 2 in the middle, supports 3 and
// 4 at the ends, a hinge and a horizontal roller.
inline void drawThreeSpans(Suite& s, Analisisfrmtruss& f) {
  drawTrussMember(s, f, 0, 0, 3, 0);
  drawTrussMember(s, f, 3, 0, 6, 0);
  drawTrussMember(s, f, 6, 0, 9, 0);
  // Boxes: member k has 2k at its start and 2k + 1 at its end.
  for (int box : {1, 3, 0, 5}) s->click(f.positiontxt(box));
  finishTruss(s, f, "2", 2, {2, 1}, {10});
}

// The member table left with Enter through width, depth (locked at 0) and the loads given.
inline void tableLoads(Suite& s, const std::vector<std::map<int, std::string>>& members) {
  auto queue = std::make_shared<std::vector<std::map<int, std::string>>>(members);
  s->onModal("PropertyTable", [&s, queue](ui::Form& table) {
    std::map<int, std::string> loads = queue->front();
    queue->erase(queue->begin());
    auto box = [&](const std::string& name) -> ui::TextBox& {
      return static_cast<ui::TextBox&>(*table.controlNamed(name));
    };
    for (const auto& [k, v] : loads) enter(s, box("loadprop" + std::to_string(k) + "txt"), v);
    table.Unload();
  });
}

}  // namespace kvt::testing
