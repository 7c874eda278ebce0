// The member load preview: a sketch, not to scale, of the kinds of load that the member in the
// member table's current slot carries and of the way the member is oriented. Each load kind
// that is present is drawn as a fixed figure in its own colour; only point loads move to their
// place along the member.
#pragma once

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class cfrm : public ui::Form {
 public:
  cfrm();

  ui::Label LabelIP, LabelTP;
  ui::ControlArray<ui::Label> Label1;  // legend captions, the note and the orientation texts

  // The drawing: 2880 twips of member from (840, 2160) to (3720, 2160).
  static constexpr double kIpX = 840, kTpX = 3720, kMemberY = 2160;

 private:
  void Form_Load() override;
  void drawFixedParts();
  void drawLoads(double length);
  void drawOrientation();
};

}  // namespace kvt
