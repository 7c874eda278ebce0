// The plane-frame editor: members are drawn from typed coordinates or generated from bays and
// storeys, joints are numbered by clicking their boxes, supports are classified, members get
// their sizes and loads one by one through the member table or by mouse, and the frame is saved
// as its file set and the analysis input files.
#pragma once

#include <cstdint>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame2d/diagrams/result_panel.h"
#include "frame2d/joint_boxes.h"
#include "frame2d/member_labels.h"
#include "runtime/array.h"
#include "runtime/numbers.h"
#include "ui/common_dialog.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

using runtime::Integer;

class Analisisfrm : public ui::Form {
 public:
  Analisisfrm();

  // The joint boxes hold two ends per drawn member: this many members can be drawn.
  static constexpr int maxDrawnMembers = 500;

  // Coordinate row.
  ui::Label Label1, Label2, Label3, Label4, Label8;
  ui::TextBox x1txt, y1txt, x2txt, y2txt;
  ui::CommandButton drawlinecmd, Command3, undocmd;
  ui::Label Label9;
  ui::ComboBox cmdscalefactor;
  ui::CommandButton finishedbtn, Editcmd, runcmd, Command4, Command2, Command1;
  ui::ComboBox Combo1;
  // Counts and member number.
  ui::Label Label10, Label11, Label12, Label13;
  ui::TextBox noofjointstxt, membernotxt, selectedmemberno, Text36;
  ui::Label Label14;
  ui::OptionButton Option1, Option2;
  ui::CommandButton Command31, Command32, Command41, Command22, Command21;
  ui::RichTextBox RichTextBox1;
  ui::CommandButton Command119, Command43, Command5, Command6;
  // Result panel: the frame's sway, bending moments and shear forces.
  ui::PictureBox Picture1;
  ui::CommandButton Command107, Command105, Command10, Command102, Command101, Command104,
      Command103, Command9, Command8, Command7;
  // Load view: the members and the symbols of their loads.
  ui::CommandButton Command16;
  ui::PictureBox Picture2;
  ui::CommandButton Command111, Command112, Command13, Command14, Command113, Command114,
      Command15;
  ui::OptionButton Option3, Option4, Option5, Option6, Option7, Option8;
  ui::Label Label15;  // "Pointer shows member"
  ui::TextBox Text1;
  ui::Label Label5, Label6, Label7;
  ui::Shape ape1;
  ui::CommonDialog CommonDialog1;
  ui::ControlArray<ui::TextBox> positiontxt;
  ui::ControlArray<ui::Label> lblShow;

  // ---- form-level state shared by the editor's commands ----
  runtime::FixedArray2D<double, 0, 1500, 0, 6> drawnMemberTable;  // x1 y1 x2 y2 dx dy length
  Integer drawnMemberCount = 0;
  Integer membersToEnter = 0;
  Integer enteredMemberCount = 0;
  // Left and top of each numbered box in twips (a frame may run far past 16-bit twips), its number.
  runtime::FixedArray2D<double, 0, 3000, 0, 2> numberedJoints;
  Integer numberedJointCount = 0;
  Integer nextJointNumber = 1;
  frame2d::JointBoxes jointBoxes;  // the number each box's click gave it
  std::optional<double> finishedSupportCount;  // the supports Finish was last told
  double entryX1 = 0, entryY1 = 0, entryX2 = 0, entryY2 = 0;
  Integer jointBoxOffset = 0;

  // Load entry by mouse.
  Integer mouseMode = 0;
  Integer selectOn = 0;
  double loadTypeIndex = 0;
  bool showingHeldType = false;  // the list is put back to `loadTypeIndex`: its Click asks nothing
  double assignWidth = 0, assignDepth = 0, assignUdl = 0, assignTriLoad = 0,
         assignTriApexDist = 0, assignP1 = 0, assignP1Dist = 0, assignP2 = 0, assignP2Dist = 0,
         assignP3 = 0, assignP3Dist = 0, assignP4 = 0, assignP4Dist = 0, assignP5 = 0,
         assignP5Dist = 0, assignP6 = 0, assignP6Dist = 0, assignP7 = 0, assignP7Dist = 0,
         assignVdlIp = 0, assignVdlTp = 0, assignMomentIp = 0, assignMomentTp = 0;
  runtime::FixedArray2D<double, 0, 1500, 0, 3> memberScreenTable;
  runtime::FixedArray2D<double, 0, 1500, 0, 3> memberEndsInMetres;  // x1 y1 x2 y2 in metres
  // The member under the pointer, by the last move or press; none off every member, where a
  // click or a double click acts on no member.
  std::optional<int> pointedMember;

  // Rubber band.
  Integer rubberBandDragging = 0;
  double rubberBandStartX = 0, rubberBandStartY = 0, rubberBandEndX = 0, rubberBandEndY = 0;

  // Which coordinate boxes took a value since the last member was drawn (x1, y1, x2, y2).
  bool entryFresh[4] = {false, false, false, false};

  // Where the result panel and the load view draw each member (twips on the panels; both
  // panels work on the same arrays), the displaced shape, and the load view's scratch.
  frame2d::ViewSlots viewX1, viewY1, viewX2, viewY2;
  frame2d::SwayLines sway;
  frame2d::SymbolTables symbols;
  frame2d::HitBoxes hoverBoxes;

  // The angle helper of the moment symbols: every angle is 0, so the circles are whole.
  float ATan3(float /*dx*/, float /*dy*/) const { return 0; }

  // Handlers, public so that a scripted session can drive them as the user would.
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Form_Click() override;
  void Form_DblClick() override;
  void Form_MouseDown(int button, int shift, float x, float y) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  void Form_MouseUp(int button, int shift, float x, float y) override;

  void cmdscalefactor_Click();
  void coordinate_KeyPress(int box, int& keyAscii);
  void drawlinecmd_Click();
  void undocmd_Click();
  void Command3_Click();
  void finishedbtn_Click();
  void positiontxt_Click(int index);
  void positiontxt_Change(int index);
  // Whether the numbered joints can be saved as the joint count and Finish's supports; when
  // they cannot, the user is told why.
  bool numberingServes() const;
  void membernotxt_KeyPress(int& keyAscii);
  void membernotxt_LostFocus();
  void Option1_Click();
  void Option2_Click();
  void Combo1_Click();
  void Command1_Click();
  void Command31_Click();
  void Command32_Click();
  void Command41_Click();
  void Command2_Click();
  void Editcmd_Click();
  void runcmd_Click();
  void textBoxes(bool show);

  // Result panel (the top-level "SWAY" opens it; "BM/SF DIA." opens the member viewer).
  void Command6_Click();
  void Command5_Click();
  // Load view.
  void Command16_Click();

 private:
  // Drawing (by coordinates and by the generator).
  void placeDrawnMember(double x1, double y1, double x2, double y2, double dx, double dy,
                        double length);
  void drawGeneratedMember(double x1, double y1, double x2, double y2);

  // Member entry by joint numbers.
  // The coordinates and projections of a drawn member into a slot of the model.
  void copyDrawnRowToSlot(int row, int slot);
  bool enterMembers();  // false: the closing save was cancelled
  void screenEnds(int row, double& X1, double& Y1, double& X2, double& Y2) const;
  bool highlightCase(int row) const;
  std::optional<int> numberedRowAt(double X, double Y) const;
  std::optional<int> boxOfJoint(int numberedRow);
  void setInitialBoxBack(int row, ui::Color c);
  // Places member label `label` beside a member (ends in metres) and numbers it label + 1;
  // false for a member that fits none of the label places.
  // A member label's usual place by how the member runs; none for a member of no such class.
  std::optional<frame2d::LabelBox> usualLabelPlace(double x1, double y1, double x2, double y2,
                                                   double dy, double length) const;
  // Lays and shows member labels "M<n>" beside their members, clear of lines, joint boxes and
  // each other: all together, or one more as a walk enters it (`waitingRows`: the members not
  // entered yet are lines to keep off too).
  void layMemberLabels(const std::vector<frame2d::LabelJob>& jobs, bool together,
                       bool waitingRows);
  std::vector<frame2d::LabelJob> walkLabels;  // the labels of the walk under way

  // Load entry by mouse.
  void redrawMembersRed(int count);
  // Gives the slot the held values of the load type, or nothing and says why: a distance held
  // beyond the member's length.
  std::string assignHeldValues(int slot);
  void memberDetails(int slot);

  // Saving.
  // The save dialog; the chosen path, or none when it was cancelled.
  std::optional<std::string> askSavePath();
  bool lastSaveFailed = false;  // the last save could not write the set: the frame is not saved
  // The frame as it stood when it was last saved, or when the editor opened empty: a drawing
  // that differs is asked about before the editor closes.
  std::uint64_t savedPrint = 0;
  std::uint64_t drawingPrint();
  std::string savedSetBase;  // the set this editor saved last: saving it again asks nothing
  // The whole saved set and the analysis input of the first `members` slots.
  bool saveWholeSet(int members);
  bool closingSave();
  void editMemberAndSave(int slot);

  // The panels' drawing over this form's arrays.
  frame2d::ResultPanel resultPanel();
  frame2d::LoadView loadView();
  // Member slots 0 to this number: the editor's member counter less one.
  int lastDrawnSlot() const;
  void wirePanels();
};

}  // namespace kvt
