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

// FINISH asked first without numbered boxes (it sends the user to "Fill Text Box"), the boxes
// numbered, then FINISH again to the end.
inline void numberAndFinish(Suite& s, EXAMPLEFRM& f, const std::string& joints,
                            const std::string& path) {
  s->expectMsgBox("HAVE YOU FILL THE JOINT NUMBERS IN TEXT BOX?").answer(ui::vbNo);
  s->expectMsgBox("PLEASE CLICK COMMAND :FILL TEXT BOX: AND NUMBER THE TEXT BOX");
  s->click(f.Command2);
  s->expectMsgBox("Please click command *FINISH/SAVE EDIT FILE*");
  s->click(f.Command20);
  finish(s, f, joints, path);
}

// The plan of one bay each way (4 m along x, 3 m along y) drawn with its lower left corner at
// (0, 2.5) m, turned, given four columns, repeated storeys up.
struct Storey {
  double ax = X(0), ay = Y(2.5);
  double C = std::cos(188.4 / 360), S = std::sin(188.4 / 360);
  double bx() const { return ax + 3840 * C; }
  double by() const { return ay - 3840 * S; }
  double dx() const { return ax - 2880 * S; }
  double dy() const { return ay - 2880 * C; }
};

// `storeys` more storeys of `height` m repeated over the first (its columns as high).
inline void drawStorey(Suite& s, EXAMPLEFRM& f, const std::string& storeys = "1",
                       const std::string& height = "2.5") {
  member(s, f, X(0), Y(2.5), X(4), Y(2.5), "4");
  member(s, f, X(0), Y(2.5), X(0), Y(5.5), "3");
  member(s, f, X(4), Y(2.5), X(4), Y(5.5), "3");
  member(s, f, X(0), Y(5.5), X(4), Y(5.5), "4");
  s->click(f.Command6);  // Rotate
  EXPECT_TRUE(f.Command21.visible());
  s->expectInputBox("Write Length Of Member In Mt").answer(height);
  s->expectMsgBox("Click on the selected point from where column is to be drawn & click again");
  s->click(f.Command21);
  const Storey g;
  const double cx = g.bx() + g.dx() - g.ax, cy = g.by() + g.dy() - g.ay;
  for (auto [x, y] : {std::pair{g.ax, g.ay}, {g.bx(), g.by()}, {cx, cy}, {g.dx(), g.dy()}}) {
    press(f, x, y);
    press(f, 100, 100);  // anywhere: the column hangs from the first press
  }
  s->expectInputBox("Write the the number of storey to be repeated").answer(storeys);
  s->expectInputBox("Write the typical height of storey in Mt").answer(height);
  s->click(f.Command5);
}

}  // namespace kvt::testing
