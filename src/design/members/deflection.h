// The deflection calculator: E I times the deflection of a simply supported beam at a point,
// by superposing point loads, three uniform loads, two varying loads, a triangular load and two
// end moments; the maximum deflection of five cantilever cases; a sketch of the loads and the
// deflected shape station by station with its zoom.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "design/members/calc_support.h"
#include "design/members/design_form.h"
#include "runtime/array.h"
#include "ui/richtext.h"

namespace kvt::members {

// The contribution of each load kind to E I delta at one point (kN m^3).
struct DeflectionTerms {
  double pointLoads = 0, udl1 = 0, udl2 = 0, udl3 = 0, varying1 = 0, varying2 = 0;
  double triangular = 0, momentLeft = 0, momentRight = 0;
  // Added in the order the calculator adds them.
  double total() const {
    return udl1 + pointLoads + udl2 + udl3 + varying1 + varying2 + triangular + momentLeft +
           momentRight;
  }
};

class DEFLECTIONFRM : public DesignForm {
 public:
  DEFLECTIONFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text18
  ui::RichTextBox RichTextBox1, RichTextBox2;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command8, Command9,
      Command10;
  ui::OptionButton Option1, Option2, Option3, Option4, Option5, Option6;
  ui::PictureBox Picture1;
  ui::CommandButton Command6, Command7;  // zoom, inside the picture
  ui::Line Line45, Line54, Line55;
  ui::Shape Shape8, Shape9, Shape10, Shape11, Shape12;

  double beamLength = 0, pointLoadCount = 0, pointLoadNo = 0;
  using Slots = runtime::FixedArray<double, 0, 1000>;
  Slots pointLoadP, pointLoadA, pointLoadB;
  double udl1 = 0, udl2 = 0, udl2Length = 0, udl3 = 0, udl3Start = 0;
  double varyingLoad1 = 0, varyingLoad2 = 0, triangularLoad = 0;
  double momentLeft = 0, momentRight = 0, deflectionDistance = 0;
  runtime::Integer editMode = 0;
  double editSerialNo = 0;
  DeflectionTerms terms;
  double deflectionNumerator = 0;
  // The diagram.
  double stationCount = 0;
  Slots stationTotal, zoomedTotal;
  std::array<Slots, 9> stationTerms;
  double zoomInCount = 0, zoomOutCount = 0;

  // E I delta at x from the left support with the loads as stored.
  DeflectionTerms termsAt(double x) const;

  static constexpr double kMaxDiagramSpan = 50;

 private:
  void Form_Load() override;
  void clearAll();
  void calculate();
  // The length and the loads as their boxes show them now; false when one of them was refused.
  bool loadsRead(bool withDistance);
  void showLoads();
  void showDiagram();
  void zoom(bool in);
  void drawCurve(const Slots& values);
  void hideSymbols();
  void cantilever(int option);
  void listLoads();
  void listLoad(int i);
  // A new list of `count` point loads: the slots of the earlier list are emptied.
  void startList(double count);

  ListedRows listed_;  // the point loads of the present list given so far

  std::array<std::unique_ptr<ui::TextBox>, 19> text_;
};

}  // namespace kvt::members
