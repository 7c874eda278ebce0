// The design workspace: reopens a saved plane frame, draws it with its joints, member labels and
// support colours, edits and re-saves it with the analysis input, deletes a saved set, and opens
// the run panel that fits the kind of model.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/array.h"
#include "ui/common_dialog.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class Designfrm : public ui::Form {
 public:
  static constexpr int jointBoxes = 769;  // two per member: 384 members
  static constexpr int memberLabels = 501;
  static constexpr int maxMembersShown = (jointBoxes - 1) / 2;
  Designfrm();

  ui::CommandButton Command2;
  ui::CommandButton opencmd;
  ui::CommandButton newcmd;
  ui::CommandButton Tablecmd;
  ui::CommandButton programlbtn;
  ui::CommandButton showcmd;
  ui::TextBox showmembertxt;
  ui::CommandButton editcmd;
  ui::CommandButton analysisbtn;
  ui::CommandButton Command1;
  ui::CommandButton Command6;
  ui::CommandButton deletebtn;
  ui::Label Label1, Label2, Label3;
  std::array<std::unique_ptr<ui::Line>, 11> legendLines;  // Line1 to Line11
  ui::PictureBox Picture1;
  // The result panel's buttons; their drawing belongs to the result diagrams.
  ui::CommandButton bmcmd, sfcmd, swaycmd, upcmd, downcmd, zoomincmd, zoomoutcmd, moveleftcmd,
      moverightcmd, exitcmd;
  ui::PictureBox Picture2;
  std::vector<std::unique_ptr<ui::Control>> loadPanelControls;  // the member load panel's
  ui::ControlArray<ui::TextBox> positiontxt;
  ui::ControlArray<ui::Label> lblshow;
  ui::CommonDialog CommonDialog1;

  // Form state.
  std::string openedFramePath;  // <base>.dat of the set opened or saved last
  int savedModelKind = 0;       // 1 truss, 2 frame, 3 continuous beam; 0 until Edit Data asks
  runtime::FixedArray<double, 0, 1500> memberScreenX1, memberScreenY1, memberScreenX2,
      memberScreenY2;

 private:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void opencmd_Click();
  void editcmd_Click();
  void editMembers();
  void resave();
  void deletebtn_Click();
  void analysisbtn_Click();
  void showcmd_Click();
  void showmembertxt_KeyPress(int& keyAscii);
  void newcmd_Click();
  void placeMemberLabel(int slot, int& labelCount);
  void colourSupports(const std::string& supPath);
  bool readLoads();
};

// The text colours of the support joints.
inline constexpr ui::Color kRollerColour = 255;
inline constexpr ui::Color kHingeColour = 65280;
inline constexpr ui::Color kFixedColour = 0xFF0000;  // red 0, green 0, blue 255

}  // namespace kvt
