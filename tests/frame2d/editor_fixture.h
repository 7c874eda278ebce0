// Driving the plane-frame editor as a user would: typing coordinates, drawing, generating.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../app/suite.h"
#include "../support/drawn_lines.h"
#include "app/shared_state.h"
#include "frame2d/plane_editor.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::testing {

// A click on a control of a modal form (the headless backend of the running test).
inline void s_click(ui::Control& c) {
  c.userMouseDown(ui::vbLeftButton, 0, 1, 1);
  c.userMouseUp(ui::vbLeftButton, 0, 1, 1);
}

// The editor opened on a drive whose working folder exists, as the start-up leaves it.
inline Analisisfrm& openEditor(Suite& s) {
  if (!s.drive().exists("C:\\KVT")) s.drive().makeFolder("C:\\KVT");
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

// The control of a form that carries a caption (the dialogs are driven by what they show).
inline ui::Control& captioned(ui::Form& f, const std::string& caption) {
  for (ui::Control* c : f.controls())
    if (c->state().text == caption) return *c;
  throw std::logic_error("no control captioned " + caption + " on " + f.name());
}

// Answers the support dialogs of Finish in turn: 1 roller, 2 hinge, 3 fixed; a roller's
// direction (10 horizontally, 20 vertically) from `directions`. 0: closed without a choice.
inline void answerSupports(Suite& s, std::vector<int> types, std::vector<int> directions = {}) {
  auto t = std::make_shared<std::vector<int>>(std::move(types));
  auto d = std::make_shared<std::vector<int>>(std::move(directions));
  s->onModal("supportfrm", [t](ui::Form& f) {
    int type = t->front();
    t->erase(t->begin());
    if (!type) return;  // closed by its close box
    s_click(captioned(f, type == 1 ? "Roller" : type == 2 ? "Hinge" : "Fix"));
    s_click(captioned(f, "OK"));
  });
  s->onModal("RollerSupport", [d](ui::Form& f) {
    int dir = d->front();
    d->erase(d->begin());
    if (!dir) return;
    s_click(captioned(f, dir == 10 ? "Horizontally" : "Veritically"));
    s_click(captioned(f, "OK"));
  });
}

// The portal frame: columns at x = 0 and x = 5 m, a beam at 3 m; frame joints 1 (0, 3) and
// 2 (5, 3), then the supports 3 (0, 0) and 4 (5, 0).
inline void drawPortal(Suite& s, Analisisfrm& f) {
  generateFrame(s, f, 1, 0, 3, {5});
  for (int box : {1, 3, 0, 2}) s->click(f.positiontxt(box));
}

// Finish with the joint and support counts and the support answers.
inline void finish(Suite& s, Analisisfrm& f, const std::string& joints, int supports,
                   std::vector<int> types, std::vector<int> directions = {}) {
  s->expectMsgBox("Is Drawing Complete? No Futher Editing is to be Done?").answer(ui::vbYes);
  s->expectMsgBox(
       "Have U Fill Joint numbers in textbox? (Roller/Hinge/Fix) support joints to be numbered "
       "last after frame joints")
      .answer(ui::vbYes);
  s->expectInputBox(
       "Write Total number of frame joints excluding (Roller/Hinge/Fix) support joints(For "
       "folded plates support joint=0)")
      .answer(joints);
  s->expectInputBox("Write Total number of (Roller/Hinge/Fix) supports of the frame")
      .answer(std::to_string(supports));
  answerSupports(s, std::move(types), std::move(directions));
  s->expectMsgBox(
      "Select the load option on your Top Right(If it is folded plate then select manual "
      "option). For continuous beam use manual option ");
  s->click(f.finishedbtn);
}

// Chooses an entry of the load-type list and answers its prompts.
inline void chooseLoad(Suite& s, Analisisfrm& f, int index,
                       const std::vector<std::pair<std::string, std::string>>& answers) {
  for (const auto& [prompt, answer] : answers) s->expectInputBox(prompt).answer(answer);
  s->select(f.Combo1, index);
}

// A drag on the drawing from (x1, y1) to (x2, y2).
inline void drag(Analisisfrm& f, double x1, double y1, double x2, double y2) {
  f.userMouseDown(1, 0, x1, y1);
  f.userMouseMove(1, 0, x2, y2);
  f.userMouseUp(1, 0, x2, y2);
}

// Answers the save dialog with a path.
inline void expectSave(Suite& s, const std::string& path) {
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().answerPaths({path});
}

// The member table as a user fills it: width, depth and load rows by k, each with Enter.
inline void fillTable(Suite& s, ui::Form& table, const std::string& width,
                      const std::string& depth, const std::map<int, std::string>& loads = {}) {
  auto box = [&](const std::string& name) -> ui::TextBox& {
    return static_cast<ui::TextBox&>(*table.controlNamed(name));
  };
  enter(s, box("selectedmemberwidth"), width);
  enter(s, box("SelectedMemberDepth"), depth);
  for (const auto& [k, v] : loads) enter(s, box("loadprop" + std::to_string(k) + "txt"), v);
}

// The portal finished with joint 3 on a hinge and joint 4 fixed, then taken over by mouse.
inline Analisisfrm& portalByMouse(Suite& s) {
  auto& f = openEditor(s);
  drawPortal(s, f);
  finish(s, f, "2", 2, {2, 3});
  s->click(f.Option1);
  return f;
}

// Width 0.3 and depth 0.45 to all members, 10 kN/m on the beam by the rubber band, and a point
// load of -5 kN at 1.5 m on the first column by a click.
inline void loadPortal(Suite& s, Analisisfrm& f) {
  s->click(f.Command31);
  chooseLoad(s, f, 0, {{"WRITE THE WIDTH OF THE MEMBER IN MT", "0.3"}});
  drag(f, 3000, 9900, 100, 7000);  // lower right to upper left
  chooseLoad(s, f, 1, {{"WRITE THE DEPTH OF THE MEMBER IN MT", "0.45"}});
  drag(f, 100, 7000, 3000, 9900);
  chooseLoad(s, f, 2, {{"WRITE THE MAGNITUDE OF U.D.L IN KN/MT", "10"}});
  drag(f, 1000, 8000, 1700, 8500);
  s->click(f.Command1);
  chooseLoad(s, f, 4,
             {{"WRITE THE MAGNITUDE OF FIRST POINT LOAD IN KN", "-5"},
              {"WRITE THE DISTANCE OF POINT LOAD FROM INITIAL POINT (YELLOW TEXT BOX)", "1.5"}});
  f.userMouseMove(0, 0, 360, 8880);
  s->clickForm(f, 360, 8880);
}

// Row r of the drawn-member table.
inline std::vector<double> drawnRow(const Analisisfrm& f, int r) {
  std::vector<double> row;
  for (int c = 0; c < 7; ++c) row.push_back(f.drawnMemberTable(r, c));
  return row;
}


}  // namespace kvt::testing
