// The cylindrical shell tutorial: six values typed in feet and pounds per square foot, then
// CALCULATE works the beam theory method through at every whole degree of the cross-section,
// writes every step into the report box, draws the half section and the static moments of a
// transverse strip, and opens the graph panel of NP, NXP, MPHI and NPHI.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

// The method at every whole degree from the edge (point 0) towards the crown.
struct ShellTutorialResult {
  int n = 0;
  double n10 = 0, scale = 0, semiAngle = 0, cg = 0, inertia = 0, arc = 0, chord = 0, load = 0,
         moment = 0, shear = 0, area = 0, areaMoment = 0, columnInertia = 0, crownThrust = 0;
  std::vector<double> z, q, np, nxp, ds, dx, dy, hor, ver, xe, ye, printedSm, sm, pz, mphi, cv,
      ch, nphi;
  std::vector<std::string> report;  // the report's lines, each without its leading blank
};

// Input out of the method's reach (L, R or T of 0, an angle below 1 or above 100.1 degrees)
// gives no result; `why` says what to correct.
bool calculateShellTutorial(double length, double radius, double thickness, double semiAngleDeg,
                            double liveLoad, double deadLoad, ShellTutorialResult& result,
                            std::string& why);

class CSHELLTUTORIALFRM : public ui::Form {
 public:
  CSHELLTUTORIALFRM();

  ui::Label& Label(int n) { return *labels_.at(n); }  // Label1 .. Label34 as the form has them
  ui::TextBox& Text(int n) { return *text_.at(n); }   // Text1 .. Text6
  ui::OptionButton& Option(int n) { return *option_.at(n); }
  ui::RichTextBox RichTextBox1;
  ui::CommandButton Command1, Command2;
  ui::Shape Shape1;
  ui::PictureBox Picture1;

  const ShellTutorialResult& result() const { return result_; }
  // The arc point table of the last CALCULATE (X(k), Y(k), k = 0 to K).
  const std::vector<double>& arcX() const { return arcX_; }
  const std::vector<double>& arcY() const { return arcY_; }

 private:
  void Form_Load() override;
  void reset();
  void calculate();
  void drawSection();
  void drawStaticMoments();
  void graph(int option);

  std::array<std::unique_ptr<ui::Label>, 35> labels_;
  std::array<std::unique_ptr<ui::TextBox>, 7> text_;
  std::array<std::unique_ptr<ui::OptionButton>, 7> option_;
  std::vector<std::unique_ptr<ui::Line>> lines_;
  ShellTutorialResult result_;
  std::vector<double> arcX_, arcY_;
  int lastArcPoint_ = 0;
};

}  // namespace kvt
