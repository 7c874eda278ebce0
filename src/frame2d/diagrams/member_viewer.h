// The member diagram viewer: one member of the last plane analysis, its shear-force and
// bending-moment diagrams worked out again by statics, the values at a chosen distance, the
// (unoffered) view of a column's deflected shape, and the sign-convention page.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

namespace frame2d {
struct MemberResults;
}

class HIHFRM : public ui::Form {
 public:
  HIHFRM();

  ui::PictureBox Picture1;
  ui::CommandButton Command3;                     // "EXIT"
  ui::CommandButton Command9, Command7, Command5;  // "ZOOM +VE" of SF, BM, column view
  ui::CommandButton Command10, Command8, Command6;  // "ZOOM -VE" of the same
  ui::CommandButton Command11;                      // " @ 90DEG."
  ui::Label Label8, Label9;                         // end labels "J"
  ui::Shape Shape1;
  ui::Label Label6, Label7;
  ui::CommandButton Command1, Command4, Command2;
  ui::Label Label3, Label4, Label5;
  ui::TextBox Text2, Text3, Text4;
  ui::Slider Slider1;
  ui::TextBox Text5;
  ui::Label Label2;
  ui::TextBox Text1;
  ui::Label Label1;
  ui::CommandButton Command12;
  ui::Label Label10;

  // Form state, afresh at every load.
  runtime::FixedArray<double, 0, 1500> viewerMemberLength;  // by member number
  runtime::FixedArray<std::optional<double>, 0, 1500> viewerInitialJoint;
  runtime::FixedArray<double, 0, 1500> viewerTerminalJoint;
  runtime::FixedArray<double, 0, 5000> stationX, stationY;
  double sfZoomCount = 0;
  double bmZoomCount = 0;
  double deflectionDivisor = 1e-8;

  void Form_Load() override;
  void Text1_KeyPress(int& keyAscii);
  void Text5_KeyPress(int& keyAscii);
  void Slider1_Change();
  void Command1_Click();  // "Show S.F Dia"
  void Command9_Click();
  void Command10_Click();
  void Command2_Click();  // "Show B.M Dia"
  void Command7_Click();
  void Command8_Click();
  void Command11_Click();  // " @ 90DEG."
  void Command5_Click();
  void Command6_Click();
  void Command3_Click();  // "EXIT"

 private:
  enum class Diagram { Shear, Moment };
  // The pane cleared at its design height, the end labels back to "J".
  void preparePane();
  // One of the viewer's diagrams at a vertical scale: the pane prepared, the member read, its
  // stations drawn over the base line and labelled.
  // The member number typed, strictly a whole number; none, told, when it is not one.
  std::optional<double> chosenMember();
  // Whether the member's diagrams are on offer: its length was read from the results.
  bool offered(double member);
  void drawDiagram(Diagram d, int zoom);
  void drawColumn(int zoom);
  void labelEnds(double member, double left1, double top1, double left2, double top2);
  void showValuesAt(double memberNumber, double x);

  std::vector<std::unique_ptr<ui::Line>> axesSign_;  // Line1 to Line7
};

// The sign convention of the shear-force and bending-moment diagrams, as a drawing.
class signconventionfrm : public ui::Form {
 public:
  signconventionfrm();
  ui::Label Label1, Label2, Label3;

 private:
  std::vector<std::unique_ptr<ui::Line>> lines_;
  void Form_Load() override;
};

}  // namespace kvt
