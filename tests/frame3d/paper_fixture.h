// Driving the drawing paper as a user would: presses in twips or metres, the prompts answered.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../app/suite.h"
#include "../support/drawn_lines.h"
#include "frame3d/drawing_paper.h"
#include "frame3d/paper_geometry.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"

namespace kvt::testing {

inline const char* instruction() {
  return "IF You are drawing 3D frame then 1)draw typical floor beam in plan,2)click :ROTATE: "
         "Command,3)draw the adjoining columns,4)use :Repeatstorey: command,5)fill the Text box";
}

// The paper opened on a drive with its working folders; frame type 1 or 2 chosen, or none (0).
inline EXAMPLEFRM& openPaper(Suite& s, int frameType = 1) {
  s.drive().makeFolder(R"(C:\KVT\QUBREN)");
  s->expectMsgBox(instruction());
  auto& f = s.form<EXAMPLEFRM>("EXAMPLEFRM");
  f.Show();
  if (frameType == 1) s->click(f.Option1);
  if (frameType == 2) s->click(f.Option2);
  return f;
}

inline void press(EXAMPLEFRM& f, double x, double y) {
  f.userMouseDown(ui::vbLeftButton, 0, x, y);
  f.userMouseUp(ui::vbLeftButton, 0, x, y);
}

// Twips of a point in metres at the paper's scale factor.
inline double X(double x, double sf = 8) {
  return paper::kOriginX + x * 120 * sf;
}
inline double Y(double y, double sf = 8) {
  return paper::kOriginY - y * 120 * sf;
}

// A member by two presses; the length prompt (3D frame) answered with `length`, a floor prompt
// with `floor`.
inline void member(Suite& s, EXAMPLEFRM& f, double x1, double y1, double x2, double y2,
                   std::optional<std::string> length = std::nullopt,
                   std::optional<std::string> floor = std::nullopt) {
  press(f, x1, y1);
  if (length) s->expectInputBox("Write Length Of Member In Mt").answer(*length);
  if (floor) s->expectAnyMsgBox();  // never: floors are asked by input box
  press(f, x2, y2);
}


constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);

// Fill Property, every member sized by one band over the whole panel, then EXIT.
inline void sizeAll(Suite& s, EXAMPLEFRM& f, const std::string& width, const std::string& depth) {
  s->click(f.Command23);
  f.Text8.setText(width);
  f.Text9.setText(depth);
  s->click(f.Command33);
  f.Picture2.userMouseDown(ui::vbLeftButton, 0, 1, 1);
  f.Picture2.userMouseMove(ui::vbLeftButton, 0, 15300, 11500);
  f.Picture2.userMouseUp(ui::vbLeftButton, 0, 15300, 11500);
  s->expectMsgBox("Are u sure no further data is to give").answer(ui::vbYes);
  s->click(f.Command30);
}

inline void fillTextBoxes(Suite& s, EXAMPLEFRM& f) {
  f.Command20.setEnabled(true);
  s->expectMsgBox("Please click command *FINISH/SAVE EDIT FILE*");
  s->click(f.Command20);
}

// FINISH answered through to the save dialog.
inline void finish(Suite& s, EXAMPLEFRM& f, const std::string& joints, const std::string& path) {
  s->expectMsgBox("HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?").answer(ui::vbYes);
  s->expectInputBox("Write  Total number of frame joints excluding support joints in the frame")
      .answer(joints);
  s->expectMsgBox("Are you sure no further lines are to be drawn?").answer(ui::vbYes);
  s->expectFileDialog().answerPaths({path});
  s->click(f.Command2);
}

}  // namespace kvt::testing
