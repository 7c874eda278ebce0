// The member table: one member of the plane-frame model receives its section and its 21 loads,
// or shows them again for editing. Every Enter stores straight into the shared model.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/control_array.h"

#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class PropertyTable : public ui::Form {
 public:
  static constexpr int loadRows = 21;
  PropertyTable();

  ui::Frame Frame1;
  ui::Frame Frame2;
  // At the foot of the left panel: a beam framing into a column.
  ui::PictureBox Picture2;
  ui::Label Label1, Label2, Label3, Label4;
  ui::TextBox iptxt;
  ui::TextBox tptxt;
  ui::TextBox selectedmemberwidth;
  ui::TextBox SelectedMemberDepth;
  ui::CommandButton reapetcmd;
  ui::CommandButton Command1;
  ui::Label Label5, Label6, Label7, Label8, Label9, Label10;
  ui::CommandButton Command4;
  ui::CommandButton Command3;
  ui::Label Label11;
  ui::CommandButton Command2;
  // loadprop1txt to loadprop21txt and their captions, row k at index k - 1.
  std::array<std::unique_ptr<ui::Label>, loadRows> loadCaption;
  std::array<std::unique_ptr<ui::TextBox>, loadRows> loadprop;
  // In the right panel: the arrows and arcs in the load captions and the load sketches.
  ui::ControlArray<ui::PictureBox> picLoad;

 private:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void showStored(int slot);
  void storeOnEnter(ui::TextBox& box, double& target, ui::TextBox* next, int& keyAscii);
  // The box's number, read strictly; false, after naming the box, when it gives none.
  bool readValue(ui::TextBox& box, double& value);
  // The value boxes in entry order (width, depth, loads 1 to 21) and where each stores.
  static constexpr int valueBoxes = 2 + loadRows;
  ui::TextBox& valueBox(int i);
  double& valueTarget(int i);
  // What each value box held when the table opened or when Enter stored it: a box whose text
  // differs (typed, or copied by Repeat) is stored when the table closes, Enter or not.
  std::array<std::string, valueBoxes> settledText;
  void settle();
  // Why the distance box i holds a load placed beyond the member (empty when it does not, or is
  // no distance), and the refusal shown with the box selected for the user to mend.
  std::string distanceRefusal(int i);
  void refuseDistance(int i, const std::string& why);
  void reapetcmd_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
};

// The two pages that explain the table: point-load order and the IP/TP ends.
class Pointloadfrm : public ui::Form {
 public:
  Pointloadfrm();
  ui::Label Label1, Label2, Label3, Label4, Label5, Label6;
  // Each case's unused loads: "Point load P(k) = 0" and "Distance of P(k) from IP = 0".
  ui::ControlArray<ui::Label> lblZeroLoad, lblZeroDistance;
};

class INTIALTERMINALFRM : public ui::Form {
 public:
  INTIALTERMINALFRM();
  ui::Label Label1, Label2;
  ui::PictureBox Picture1;             // the frame
  ui::ControlArray<ui::TextBox> Text1;  // its joint boxes, the beam's IP one yellow

 private:
  void Form_Load() override;
};

}  // namespace kvt
