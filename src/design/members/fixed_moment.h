// The fixed-end moment calculator: the moments at both ends of a fixed beam under point loads
// and seven kinds of distributed load, entered box by box with the Enter key, and the beam with
// its loads drawn to a chosen scale.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "design/members/calc_support.h"
#include "design/members/design_form.h"
#include "runtime/array.h"
#include "ui/richtext.h"

namespace kvt::members {

class FIXEDMOMENTFRM : public DesignForm {
 public:
  FIXEDMOMENTFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text44
  ui::RichTextBox RichTextBox1;
  ui::ComboBox Combo1;
  ui::CommandButton Command1, Command2, Command3, Command4;
  ui::OptionButton Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8,
      Option9;
  ui::Shape Shape1, Shape8, Shape9, Shape10;

  // Kept from one opening to the next: the span, the drawing scale and the row in hand.
  double memberSpan = 0, scaleFactor = 0, pointLoadNo = 0;
  double pointLoadCount = 0;
  runtime::Integer editMode = 0;
  using Rows = runtime::FixedArray<double, 0, 25>;
  Rows pointLoadP, pointLoadA, pointLoadB, pointMomentLeft, pointMomentRight;
  // w and the lengths of each distributed load, as typed.
  struct Partial {
    double w = 0, a = 0, b = 0, c = 0;
  };
  Partial udl1, vdl, triangular, udl2;
  double parabolic1 = 0, parabolic2 = 0, udl = 0;

  static constexpr int kMaxPointLoads = 25;

 private:
  void Form_Load() override;
  void drawMember();
  // Whether the loads can be drawn: a scale and a span given, and every length that places a
  // drawn load on the member; otherwise the user is told what to give.
  void drawLoads(const std::function<void()>& loads);
  void showAllLoads();
  void showOnly(int option);
  void clearLines();
  void calculate();
  // Load symbols (each draws nothing when its load is absent).
  void loadArrow(double x, double top, ui::Color c);
  void drawPointLoads();
  void drawUdl1();
  void drawVdl();
  void drawTriangular();
  void drawParabolic1();
  void drawParabolic2();
  void drawUdl();
  void drawUdl2(bool rounded);
  double at(double metres) const { return 480 + 120 * scaleFactor * metres; }
  // Enter-key rules of the boxes.
  void firstOfLoad(int n, double& target, int next, int skipTo);
  void lengthBox(int n, double* target, int next);
  void listRow(int row);

  std::array<std::unique_ptr<ui::TextBox>, 45> text_;
  std::map<int, std::string> captions_;  // the load boxes' captions, to name one refused
  Results results_;
  ListedRows listed_;  // the point loads of the present list given so far
};

}  // namespace kvt::members
