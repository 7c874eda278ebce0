// The truss editor: a plane truss (or a plane frame of non-rectangular sections) is drawn
// member by member or generated, its joints numbered with the supports last, its supports
// classified on "Finish", its members loaded through the member table or by mouse, and the model
// written as the saved file set with the truss input pair TINPUT1.DAT / TINPUT1.LOD.
#pragma once

#include <cstdint>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "frame2d/diagrams/load_view.h"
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

class Analisisfrmtruss : public ui::Form {
 public:
  Analisisfrmtruss();

  // Two joint boxes per drawn member out of 1001; 3001 numbered joints.
  static constexpr int maxDrawnMembers = 500;
  static constexpr int maxNumberedJoints = 3001;

  ui::Label Label1, noofjointlbl, Label2, Label3;
  ui::TextBox noofjointstxt, membernotxt, selectedmemberno;
  ui::Label x1lbl, y1lbl, x2lbl, Y2lbl, Label4;
  ui::TextBox x1txt, y1txt, x2txt, y2txt, xxtxt;
  ui::CommandButton drawlinecmd, undocmd, Command3, finishedbtn;
  ui::OptionButton Option1, Option2;
  ui::Label Label8;
  ui::ComboBox Combo1;
  ui::CommandButton Command1, Command6, Command7, Command41;
  ui::Shape ape1;
  ui::CommandButton Command2, Editcmd, runcmd, Command43, Command1119, Command4, Command5;
  ui::CommandButton Command8;
  // The load view.
  ui::PictureBox Picture2;
  ui::CommandButton Command111, Command112, Command13, Command14, Command113, Command114,
      Command15;
  ui::OptionButton Option3, Option4, Option5, Option6, Option7, Option8;
  ui::Label Label9;
  ui::TextBox Text1;
  ui::CommandButton Command21, Command22;
  ui::Label Label29;
  ui::ComboBox cmdscalefactor;
  ui::TextBox Text36;
  ui::RichTextBox RichTextBox1;
  ui::CommonDialog CommonDialog1;
  ui::Label Label5, Label6, Label7, Label38;
  ui::Shape Shape2;                                        // the frame of the colour key
  std::array<std::unique_ptr<ui::Line>, 11> legendLines;  // Line1 to Line11: its symbols
  ui::ControlArray<ui::TextBox> positiontxt;
  ui::ControlArray<ui::Label> lblShow;

  // ---- the window's state ----
  double scaleFactor = 25;  // drawing units per twip: screen X = x / scaleFactor + 360
  runtime::FixedArray2D<double, 0, 1500, 0, 6> memberGeometry;  // x1 y1 x2 y2 dx dy length
  Integer membersStored = 0;
  Integer boxOffset = 0;
  Integer membersDrawn = 0;
  Integer nextJointNumber = 1;
  frame2d::JointBoxes jointBoxes;  // the number each box's click gave it
  std::optional<double> finishedSupportCount;  // the supports Finish was last told
  Integer jointsNumbered = 0;
  // Left and top of each numbered box in twips (a truss may run far past 16-bit twips), its number.
  runtime::FixedArray2D<double, 0, 3000, 0, 2> jointBoxTable;
  runtime::FixedArray2D<double, 0, 1500, 0, 3> memberScreenEnds;
  runtime::FixedArray<double, 0, 1500> memberX1m, memberY1m, memberX2m, memberY2m;
  double x1Value = 0, y1Value = 0, x2Value = 0, y2Value = 0;
  double screenX1 = 0, screenY1 = 0, screenX2 = 0, screenY2 = 0;
  double curDx = 0, curDy = 0, curLength = 0;
  Integer loadByMouse = 0;
  Integer entrySerial = 0;
  double loadKind = 0;
  bool showingHeldKind = false;  // the list is put back to `loadKind`: its Click asks nothing
  double assignWidth = 0, assignDepth = 0, assignUdl = 0, assignTriLoad = 0, assignP1 = 0,
         assignP2 = 0, assignP3 = 0, assignP4 = 0, assignP5 = 0, assignP6 = 0, assignP7 = 0,
         assignTriApexDist = 0, assignP1Dist = 0, assignP2Dist = 0, assignP3Dist = 0,
         assignP4Dist = 0, assignP5Dist = 0, assignP6Dist = 0, assignP7Dist = 0,
         assignVdlIp = 0, assignVdlTp = 0, assignMomentIp = 0, assignMomentTp = 0;
  // The member under the pointer, by the last move or press; none off every member, where a
  // click or a double click acts on no member.
  std::optional<int> selMember;
  Integer selectOn = 0, mouseDown = 0;
  double bandStartX = 0, bandStartY = 0, bandEndX = 0, bandEndY = 0;
  std::string modelPath;
  bool lastSaveFailed = false;  // the last save could not write the set: the frame is not saved
  // The frame as it stood when it was last saved, or when the editor opened empty: a drawing
  // that differs is asked about before the editor closes.
  std::uint64_t savedPrint = 0;
  std::uint64_t drawingPrint();
  std::string savedSetBase;  // the set this editor saved last: saving it again asks nothing
  // Which coordinate boxes took a value since the last member was drawn.
  bool coordinateFresh[4] = {false, false, false, false};

  // The load view's panel coordinates and scratch.
  frame2d::ViewSlots loadViewX1, loadViewY1, loadViewX2, loadViewY2;
  frame2d::HitBoxes loadViewPickBoxes;
  frame2d::SymbolTables symbols;

  // The angle helper of the load view's moment symbols: every angle is 0.
  float ATan3(float /*a*/, float /*b*/) const { return 0; }

  // Handlers, public so that a scripted session can drive them as a user would.
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Form_Click() override;
  void Form_DblClick() override;
  void Form_MouseDown(int button, int shift, float x, float y) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  void Form_MouseUp(int button, int shift, float x, float y) override;
  void Option1_Click();
  void Option2_Click();
  void cmdscalefactor_Click();
  void textBoxes(bool show);
  void coordinate_KeyPress(int box, int& keyAscii);
  void drawlinecmd_Click();
  void undocmd_Click();
  void positiontxt_Click(int index);
  void positiontxt_Change(int index);
  void Command3_Click();
  void finishedbtn_Click();
  void membernotxt_KeyPress(int& keyAscii);
  void membernotxt_LostFocus();
  void Combo1_Click();
  void Command1_Click();
  void Command6_Click();
  void Command7_Click();
  void Command41_Click();
  void Command2_Click();
  void Editcmd_Click();
  void runcmd_Click();
  void Command8_Click();

  // Gives slot k the held values of the load kind, or nothing and says why: a distance held
  // beyond the member's length.
  std::string ApplyLoadKind(int k);

 private:
  double toScreenX(double x) const { return x / scaleFactor + 360; }
  double toScreenY(double y) const { return 9480 - y / scaleFactor; }
  void placeMember(double x1, double y1, double x2, double y2, double dx, double dy,
                   double length);
  bool askSupports(int fn, double J, int S);
  // Member entry by table.
  bool rowEmpty(int row) const;
  std::optional<int> numberedRowAt(double X, double Y, bool strict) const;
  std::optional<int> boxOfJoint(int numberedRow, int lastBox);
  void markStartJoint(int row, ui::Color back, bool strict, int lastBox);
  // A member label's usual place by how the member runs; none for a member of no such class.
  std::optional<frame2d::LabelBox> usualLabelPlace(double x1, double y1, double x2, double y2,
                                                   double dy, double length) const;
  // The labels "M<n>" of member slots `first` to `count` - 1, beside their members and clear of
  // the lines, the joint boxes and each other; from slot 0 all are laid together. `waitingRows`:
  // the members drawn but not entered yet are lines to keep off too.
  void layMemberLabels(int first, int count, bool waitingRows);
  static constexpr int maxLabel = 500;
  void walkMembers();
  // The model write shared by the four writers: the save dialog, then the whole set and the
  // truss input pair. False when cancelled or refused before anything was written.
  bool writeModel(int members, bool allLoadRows, bool newSectionInput);
  void redrawMembersRed(int count);
  void memberDetails(int slot);
  void editAfterSave();
  frame2d::LoadView loadView();
  int lastLoadViewSlot() const;
};

}  // namespace kvt
