// The continuous beam editor: members laid out from typed end coordinates, their joints
// numbered by clicking (simple supports first, fixed supports last), each member given its
// size and loads through the member table in the order the user picks them, and the beam saved
// as its file set and the analysis input pair. A load view draws the members and their loads.
#pragma once

#include <cstdint>

#include <optional>
#include <string>

#include "frame2d/diagrams/load_view.h"
#include "frame2d/joint_boxes.h"
#include "runtime/array.h"
#include "runtime/numbers.h"
#include "ui/common_dialog.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

using runtime::Integer;

class Analisisfrmbeam : public ui::Form {
 public:
  Analisisfrmbeam();

  // Two joint boxes per member, boxes 0 to 500: no more members than this can be drawn.
  static constexpr int maxDrawnMembers = 250;
  // Entries of the joint-click record.
  static constexpr int maxClickedJoints = 1001;

  ui::Label x1lbl, y1lbl, x2lbl, Y2lbl;
  ui::TextBox x1txt, y1txt, x2txt, y2txt;
  ui::CommandButton drawlinecmd, undocmd;
  ui::Label Label29;
  ui::ComboBox cmdscalefactor;
  ui::CommandButton finishedbtn, Editcmd, runcmd;
  ui::Label Label4;
  ui::CommandButton Command4;
  ui::Shape Shape2;
  ui::Label Label1, noofjointlbl, Label2, Label3;
  ui::TextBox noofjointstxt, membernotxt, selectedmemberno, xxtxt;
  ui::CommandButton Command11, Command5, Command119;
  // The load view.
  ui::PictureBox Picture2;
  ui::CommandButton Command111, Command112, Command113, Command114, Command115, Command116,
      Command117;
  ui::OptionButton Option1, Option2, Option3, Option4, Option5, Option6;
  ui::Label Label5;
  ui::TextBox Text1;
  ui::CommonDialog CommonDialog1;
  ui::ControlArray<ui::TextBox> positiontxt;
  ui::ControlArray<ui::Label> lblShow;

  // ---- the window's state ----
  double beamDrawingScale = 25;
  double enteredX1 = 0, enteredY1 = 0, enteredX2 = 0, enteredY2 = 0;  // metres
  // Which coordinate boxes took a value since the last member was drawn (x1, y1, x2, y2).
  bool entryFresh[4] = {false, false, false, false};
  runtime::FixedArray2D<double, 0, 1000, 0, 6> drawnMemberTable;  // x1 y1 x2 y2 dx dy length
  Integer drawnMemberCount = 0;
  double pendingMemberCount = 0;
  double nextJointNumber = 1;
  frame2d::JointBoxes jointBoxes;  // the number each box's click gave it
  // Left and top of each clicked box in twips (a beam may run far past 16-bit twips), its number.
  runtime::FixedArray2D<double, 0, 1000, 0, 2> clickedJoints;
  Integer clickedJointCount = 0;
  // Members given their table: also the slot the next one goes to and the count every save
  // writes, whichever slot "Edit Data" touched last.
  Integer tabledMemberCount = 0;
  Integer labelsPlaced = 0;
  bool lastSaveFailed = false;  // the last save could not write the set: the beam is not saved
  // The frame as it stood when it was last saved, or when the editor opened empty: a drawing
  // that differs is asked about before the editor closes.
  std::uint64_t savedPrint = 0;
  std::uint64_t drawingPrint();
  std::string savedSetBase;  // the set this editor saved last: saving it again asks nothing

  // The load view's screen ends of each member, pointer boxes and arrow scratch.
  frame2d::ViewSlots loadViewX1, loadViewY1, loadViewX2, loadViewY2;
  frame2d::HitBoxes pointerBoxes;
  frame2d::SymbolTables arrows;

  // Handlers, public so that a scripted session can drive them as the user would.
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void cmdscalefactor_Click();
  void coordinate_KeyPress(int box, int& keyAscii);
  void drawlinecmd_Click();
  void undocmd_Click();
  void positiontxt_Click(int index);
  void positiontxt_Change(int index);
  void membernotxt_KeyPress(int& keyAscii);
  void membernotxt_LostFocus();
  void finishedbtn_Click();
  void Editcmd_Click();
  void runcmd_Click();
  void Command11_Click();

 private:
  double screenX(double x) const { return x / beamDrawingScale + 360; }
  double screenY(double y) const { return 9480 - y / beamDrawingScale; }
  void screenEnds(int row, double& X1, double& Y1, double& X2, double& Y2) const;
  bool rowIsEmpty(int row) const;
  // The clicked joints whose box stands at a member end (X, Y): within 1 twip of (X, Y + 50).
  bool belongsTo(int entry, double X, double Y) const;
  // Boxes 0 to 2n read as numbers (an empty one is given "0"); the last that shows `joint`.
  std::optional<int> boxShowing(double joint);
  // Every box showing the number of a joint clicked at (X, Y) in colour `c`; `strict`: the
  // entries closer than 1 twip only.
  void colourJointBoxes(double X, double Y, ui::Color c, bool strict);
  // The joint box of a member end: the last box showing the number of a joint clicked there.
  std::optional<int> jointBoxAt(double X, double Y);
  void placeLabel(int row, int memberNumber);
  // Offers the drawn members in turn until each has its table; false when it stopped.
  bool walkMembers();
  // Checks the support count, asks for the file name and writes the set and the input pair of
  // the first `members` slots; false when nothing was written.
  bool saveBeam(int members);
  frame2d::LoadView loadView();
  int lastViewSlot() const;
};

// The run panel of a saved continuous beam: the input preparer, then the analysis, then the
// output viewer on the report of the last run.
class frmCbeamframe : public ui::Form {
 public:
  frmCbeamframe();
  ui::CommandButton runinputcmd, runappcmd, outputcmd;

  void Form_Load() override;
  void runinputcmd_Click();
  void runappcmd_Click();
  void outputcmd_Click();
};

}  // namespace kvt
