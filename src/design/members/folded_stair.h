// The folded (tread-riser) staircase: landings supported on their side edges, or steps that
// cantilever across the flight. Values are stored box by box with the Enter key; FINISH
// designs the tread-riser unit and the landing.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "design/members/calc_support.h"
#include "design/members/design_form.h"

namespace kvt::members {

class FOLDEDSTAIRFRM : public DesignForm {
 public:
  FOLDEDSTAIRFRM();

  ui::TextBox& Text(int n) { return *text_.at(n); }  // Text1 .. Text14
  ui::OptionButton Option1, Option2, Option3;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7,
      Command8;

  double stairType = 0;  // 0 none, 1 cantilever, 2 side edges supported
  double fy = 0, fck = 0, landing1Length = 0, goingLength = 0, landing2Length = 0;
  double landingLoad = 0, goingLoad = 0, riserHeight = 0, slabThickness = 0, stairWidth = 0;

 private:
  void Form_Load() override;
  void finish();
  void sideEdgesSupported();
  void cantilever();
  // The depth check grows `dimension` by 10 mm until the section carries the moment; returns
  // k = Mu / (b d^2) of the final section. `b` and `d` follow `dimension`.
  double depthCheck(double moment, const std::function<double()>& b,
                    const std::function<double()>& d, double& dimension);
  double steelRatio(double k) const;
  // Adds 50 mm2 at a time until the concrete carries the shear stress.
  void shearCheck(double& ast, double shear, double steelSection, double shearSection);

  std::array<std::unique_ptr<ui::TextBox>, 15> text_;
  Results results_;
};

}  // namespace kvt::members
