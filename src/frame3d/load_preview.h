// The member load preview of the 3D load form: a fixed sketch of one member, vertical loads on
// the left and lateral loads on the right, in which the symbol of every load component that the
// member on show carries is made visible; an axial load's symbol stands at I.P, along the
// member or at T.P by its distance and the member's length.
#pragma once

#include <vector>

#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class LOADPREVIEWFRM : public ui::Form {
 public:
  LOADPREVIEWFRM();

  ui::Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10;
  ui::Line MemberLeft, MemberRight, AxisZ, AxisX, AxisY;
  ui::ControlArray<ui::Line> Line1;  // the 134 lines of the load symbols, hidden as designed
  ui::CommandButton Command1;

  // Where a symbol stands: a symbol of its own, or one of the three of an axial load.
  enum class Place { Fixed, Mid, AtIp, AtTp };
  // The lines of the symbol of component k (1 to 34) at a place.
  static std::vector<int> symbolLines(int component, Place place = Place::Fixed);
  static constexpr int kSymbolLines = 134;

 private:
  void Form_Load() override;
  void showSymbol(int component, Place place);
};

}  // namespace kvt
