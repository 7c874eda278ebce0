// The design workspace: reopens a saved plane frame, draws it with its joints, member labels and
// support colours, edits and re-saves it with the analysis input, deletes a saved set, and opens
// the run panel that fits the kind of model.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame2d/diagrams/result_panel.h"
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
  // Result panel: the frame's sway, bending moments and shear forces.
  ui::PictureBox Picture1;
  ui::CommandButton Command106, Command105, Command10, Command104, Command103, Command102,
      Command101, Command9, Command8, Command7;
  // Load view: the members and the symbols of their loads.
  ui::PictureBox Picture2;
  ui::CommandButton Command111, Command112, Command113, Command114, Command115, Command116,
      Command117;
  ui::OptionButton Option3, Option4, Option5, Option6, Option7, Option8;
  ui::Label Label4;
  ui::TextBox Text1;
  ui::ControlArray<ui::TextBox> positiontxt;
  ui::ControlArray<ui::Label> lblshow;
  ui::CommonDialog CommonDialog1;

  // Form state.
  std::string openedFramePath;  // <base>.dat of the set opened or saved last
  // The support rows of the set opened: they stay here, and the working COOD.DAT as the last
  // save left it, until the frame is saved again (opening a frame changes no working file).
  std::optional<std::vector<std::array<double, 4>>> openedSupports;
  int savedModelKind = 0;       // 1 truss, 2 frame, 3 continuous beam; 0 until Edit Data asks
  // Where both panels draw each member (twips), the displaced shape, the load view's scratch.
  frame2d::ViewSlots memberScreenX1, memberScreenY1, memberScreenX2, memberScreenY2;
  frame2d::SwayLines sway;
  frame2d::SymbolTables symbols;
  frame2d::HitBoxes hitBoxes;

  // The angle helper of the moment symbols: every angle is 0, so the circles are whole.
  float ATan3(float /*dx*/, float /*dy*/) const { return 0; }

  void Command1_Click();   // "BM/SF DIA."
  void Command6_Click();   // "SWAY"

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
  // The member labels "M<n>" beside their members, clear of lines, boxes and each other.
  void layMemberLabels();
  void colourSupports(const std::string& supPath);
  bool readLoads();

  frame2d::ResultPanel resultPanel();
  frame2d::LoadView loadView();
  // The joints of the saved frame that are not supports: line 1 of the member file.
  double frameJointsOfSavedFrame() const;
  void wirePanels();
};

// The text colours of the support joints.
inline constexpr ui::Color kRollerColour = 255;
inline constexpr ui::Color kHingeColour = 65280;
inline constexpr ui::Color kFixedColour = 0xFF0000;  // red 0, green 0, blue 255

}  // namespace kvt
