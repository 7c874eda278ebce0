// Driving the continuous beam editor as a user would: coordinates, joint clicks, Finish, the
// member walk with its tables, and the save.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../app/suite.h"
#include "../../support/drawn_lines.h"
#include "app/shared_state.h"
#include "frame2d/beam/beam_editor.h"
#include "frame2d/property_table.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::testing {

inline const char* kBeamFinishQuestion =
    "Is Drawing Complete? No Futher Editing is to be Done? Have u filled All Text box?.Textbox "
    "for Simplysupport are to be numbered before Textbox for Fix supports if exist";
inline const char* kSupportPrompt =
    "Write number of supports excluding fix supports and click 'OK' then press 'Enter key' to "
    "Continue..";
inline const char* kSelectMember = "Do you want to select member?";
inline const char* kFillTable = "Fill the Property table and load table";

inline Analisisfrmbeam& openBeamEditor(Suite& s) {
  if (!s.drive().exists("C:\\KVT")) s.drive().makeFolder("C:\\KVT");
  auto& f = s.form<Analisisfrmbeam>("Analisisfrmbeam");
  f.Show();
  return f;
}

inline void enterValue(Suite& s, ui::TextBox& box, const std::string& text) {
  box.setText("");
  if (!text.empty()) s->type(box, text);
  s->pressKey(box, ui::vbKeyReturn);
}

inline void drawBeamMember(Suite& s, Analisisfrmbeam& f, double x1, double y1, double x2,
                           double y2, bool swapped = false) {
  enterValue(s, f.x1txt, runtime::CStr(x1));
  enterValue(s, f.y1txt, runtime::CStr(y1));
  enterValue(s, f.x2txt, runtime::CStr(x2));
  enterValue(s, f.y2txt, runtime::CStr(y2));
  if (swapped)
    s->expectMsgBox(
        "Cordinates of X1,X2 and y2,y1 are swept becuase member has to fall in first or fourth "
        "quadrant");
  s->click(f.drawlinecmd);
}

// Spans of `span` metres end to end from x = 0; the joints clicked 1, 2, ... from left to right
// (the initial box of the first member, then each member's terminal box).
inline void drawSpans(Suite& s, Analisisfrmbeam& f, int spans, double span = 4) {
  for (int i = 0; i < spans; ++i) drawBeamMember(s, f, i * span, 0, (i + 1) * span, 0);
  s->click(f.positiontxt(0));
  for (int i = 0; i < spans; ++i) s->click(f.positiontxt(2 * i + 1));
}

inline void finishBeam(Suite& s, Analisisfrmbeam& f, const std::string& supports) {
  s->expectMsgBox(kBeamFinishQuestion).answer(ui::vbYes);
  s->expectInputBox(kSupportPrompt).answer(supports);
  s->click(f.finishedbtn);
}

// Each member table opened takes width, depth and the loads of the next entry (k -> value).
inline void fillTables(Suite& s, std::vector<std::map<int, std::string>> loads,
                       const std::string& width = "0.3", const std::string& depth = "0.5") {
  auto queue = std::make_shared<std::vector<std::map<int, std::string>>>(std::move(loads));
  s->onModal("PropertyTable", [&s, queue, width, depth](ui::Form& form) {
    auto& t = static_cast<PropertyTable&>(form);
    enterValue(s, t.selectedmemberwidth, width);
    enterValue(s, t.SelectedMemberDepth, depth);
    if (queue->empty()) return;
    for (const auto& [k, v] : queue->front()) enterValue(s, *t.loadprop[k - 1], v);
    queue->erase(queue->begin());
  });
}

// The walk answering Yes to every member offered, then the save to `path`.
inline void walkAndSave(Suite& s, Analisisfrmbeam& f, int members, const std::string& path) {
  for (int i = 0; i < members; ++i) {
    s->expectMsgBox(kSelectMember).answer(ui::vbYes);
    s->expectMsgBox(kFillTable);
  }
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().answerPaths({path});
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
}

}  // namespace kvt::testing
