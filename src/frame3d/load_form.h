// The load form of a space frame: the 34 load components of every member, typed member by
// member, edited, repeated, or given by mouse on the frame's load drawing; the load files that
// "Finish" writes for the 3D input engine; the load drawing with its pan and zoom, slab panels,
// slab and earthquake loads, and the pictures of the span loads and of the joint loads. Its
// state lives in `state` (LoadFormState) and starts afresh at every loading of the form.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/engine_launch.h"
#include "frame3d/lines_table.h"
#include "frame3d/member_lines.h"
#include "runtime/array.h"
#include "runtime/numbers.h"
#include "ui/common_dialog.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"
#include "ui/typed_record.h"

namespace kvt {

inline constexpr int kLoadComponentCount = 34;

struct LoadFormState {
  using Cell = std::optional<double>;  // empty, or a number
  using Cells = runtime::FixedArray<Cell, 0, kLastSpaceMember>;
  using Numbers = runtime::FixedArray<double, 0, kLastSpaceMember>;

  // ---- the load table ----
  runtime::Integer serialMember = 1;         // the member serial entry is on
  runtime::Integer loadFormMemberCount = 0;  // members of the frame (APM11.CVL): the rows saved
  bool editMode = false;
  std::string editingMember;  // the member being edited, as typed or picked ("" is slot 0)
  Cells loadRowMember;
  std::array<Cells, kLoadComponentCount> loadRowValue;  // loadRowValue1 .. loadRowValue34
  bool memberShownBefore = false;
  bool loadFileOpened = false;
  std::optional<runtime::Integer> pickedMember;  // the member the last hover found
  double hoverX = 0, hoverY = 0;
  bool assignByMouse = false;
  runtime::Integer assignKind = 0;
  std::array<double, kLoadComponentCount> assignValue{};  // assignValue1 .. assignValue34
  double lastAssignedMember = 0;

  // ---- the load drawing ----
  LinesTable memberScreenCoords;  // IP x, IP y, TP x, TP y of each member in Picture1
  // Members of the drawing file (the number of its last row): the bound of every drawing loop.
  runtime::Integer drawingMemberCount = 0;
  runtime::Integer drawingFrameType = 0;
  Numbers drawingMemberLength;
  std::array<double, 3> drawingLayout{};
  bool drawingWindowOpen = false, drawingOnScreen = false, drawingLoaded = false;

  // ---- slab panels ----
  runtime::Integer panelFileChecked = 0, panelFileKept = 0;
  int panelMemberCount = 0, panelMemberTotal = 0, panelCount = 0;
  runtime::FixedArray<double, 0, kLastSpaceMember> panelMembers, panelMemberLengths;
  Numbers panelApex1X, panelApex1Y, panelApex2X, panelApex2Y;
  // The slab panel list being written: the panels applied since the list began, each saved
  // whole (with its end) at every Apply, so that no half-written list is ever left.
  bool panelListOpen = false;
  std::string panelList;
  // From the first press that asks about a slab's member until the list ends: every press
  // picks, none opens a member's loads.
  bool slabPicking = false;

  // ---- the load symbols ----
  Numbers symbolBaseX, symbolBaseY, symbolTipX, symbolTipY;
};

class apmloadfrm : public ui::Form {
 public:
  apmloadfrm();

  ui::Label Label1;
  ui::TextBox Text1;
  // The captions of components 1 to 34: Label2 .. Label33, Label47, Label46.
  std::array<std::unique_ptr<ui::Label>, kLoadComponentCount> componentLabels;
  ui::TextBox Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12,
      Text13, Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21, Text22, Text23,
      Text24, Text25, Text26, Text27, Text28, Text29, Text30, Text31, Text32, Text33, Text34,
      Text35;
  ui::CommandButton Command1;   // Finish
  ui::CommandButton Command2;   // Open existing file
  ui::CommandButton Command3;   // Edit data
  ui::CommandButton Command4;   // Repeat
  ui::CommandButton Command19;  // Delet File
  ui::CommandButton Command5;   // Load    Preview
  ui::CommandButton Command22;  // EXPLAINATION
  ui::CommandButton Command23;  // Replace cantilever/Node in frame
  ui::CommandButton Command6;   // Open  Drawing
  ui::CommandButton Command7;   // Close  Drawing
  ui::CommandButton Command14;  // Apply
  ui::CommandButton Command15;  // Calculate Loads
  ui::CommandButton Command16;  // Earthquack load
  ui::ComboBox Combo1;
  ui::Label Label64;
  ui::CommandButton Command18;  // Assign
  ui::CommandButton Command21;  // Cancel
  ui::Label Label45;
  ui::RichTextBox RichTextBox1;  // the input data table
  ui::Label Label44;
  ui::Shape Shape1, Shape2, Shape3, Shape4, Shape5, Shape6;
  std::array<std::unique_ptr<ui::Line>, 6> sketchLines;  // the member inside each sketch
  ui::RichTextBox RichTextBox2;           // slab and earthquake loads
  ui::PictureBox Picture1;                // the load drawing
  ui::OptionButton Option1, Option2, Option3, Option4, Option5;
  ui::CommandButton Command8, Command9, Command10, Command11, Command12, Command13;
  ui::CommandButton Command20;  // Show load
  ui::CommandButton Command17;  // EXIT
  ui::TextBox Text36;
  ui::Label Label62, Label63;
  ui::CommonDialog CommonDialog1, CommonDialog2;

  LoadFormState state;
  bool showingHeldKind = false;  // the list is put back to `assignKind`: its Click asks nothing
  // Closing the form with loads typed and not finished, or after a Finish that saved nothing,
  // asks first.
  CloseRoad closeRoad;

  // The box of component k (1 to 34).
  ui::TextBox& componentBox(int k);
  // The member the serial entry offers next; empty after the frame's last.
  std::string serialOffered() const;

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Text1_GotFocus();
  void Text2_KeyPress(int& keyAscii);
  void componentKeyPress(int k, int& keyAscii);  // Text3 .. Text34
  void Text35_KeyPress(int& keyAscii);
  void Command1_Click();   // Finish
  void Command2_Click();   // Open existing file
  // "Open existing file" as the button gives it: values typed and not finished are asked about
  // first, as the close asks; a file taken is what "Delet File" compares the boxes with.
  void openAsked();
  void Command3_Click();   // Edit data
  void Command4_Click();   // Repeat
  void Command19_Click();  // Delet File
  void Command6_Click();   // Open  Drawing
  void Command7_Click();   // Close  Drawing
  void Command17_Click();  // EXIT
  // The six pan and zoom buttons: every end x becomes x * multiply / divide + dx (y the same
  // with dy).
  void moveLoadDrawing(double multiply, double divide, double dx, double dy);
  void Picture1_MouseMove(int button, int shift, float x, float y);
  void Picture1_MouseDown(int button, int shift, float x, float y);
  void Picture1_Click();
  void Combo1_Click();
  void Command21_Click();  // Cancel
  void Command18_Click();  // Assign
  void Command14_Click();  // Apply
  void Command15_Click();  // Calculate Loads
  void Command16_Click();  // Earthquack load
  void Command20_Click();  // Show load
  void Option1_Click();    // Show U.D.L
  void Option2_Click();    // Show point load
  void Option3_Click();    // Show V.D.L
  void Option4_Click();    // Hide loads
  void Option5_Click();    // Moment/force

  // The row of the input data table of a slot: "3)12.5,0,...,0" and a line end.
  std::string formatInputTableRow(int slot) const;
  void rebuildInputTable();
  // Draws one slab panel's load distribution from a member list (pick order or file order).
  void DrawSlabPanelDiagram(const std::vector<double>& members, int apexSlot);
  void redrawSlabPanels();

 private:
  // Whether component k's box holds a value the load files take (an empty box is 0); the user
  // is told otherwise, naming the box, and it keeps the focus.
  bool componentServes(int k);
  // The load table as a few numbers: the row counter and a sum over every stored value.
  std::vector<double> tableValues() const;
  // The slot the component boxes store into: serialMember, or editingMember in edit mode.
  int entrySlot() const;
  void storeMemberRecord(int slot);
  // Enter in the record's last box: every box checked, then the record stored (serial or edit
  // store); false when a box was refused (it is named and keeps the focus).
  bool storeRecord();
  // Before the record in the boxes is left (Finish, another member edited or picked): a record
  // typed and not stored is asked about. Yes stores it, No leaves it out; false when the user
  // went back to it (Cancel, or a box refused on Yes).
  bool keepTypedRecord();
  void showMemberLoads(int slot);
  void placeEndLabels(int member);
  void drawMember(int m, ui::Color color);
  ui::Color memberColour(int m) const;
  // Reads the drawing file of the frame into the drawing state, drawing each member as it is
  // read (by the member colour rule, or blue for the member in Text1 and red for the others);
  // false when the file was refused (a message says why).
  bool readDrawingFile(const std::string& path, bool colourRule);
  void hideDrawingWindow();
  std::string frameBase() const;
  // The member whose line passes nearest the point, within a reach a hand can keep to; 0 when
  // none does. The hint of a hover and the question of a press both go by it, so a press asks
  // about the member the hint named.
  int memberAt(double x, double y) const;
  void askSlabMember(int member);
  // The slab panel list ends: what was applied is saved already.
  void endPanelList();
  ui::TypedRecord typedRecord;  // the 34 component boxes as their record stands stored
  bool mouseDownTookClick = false;  // a mouse-down of slab picking had this click
  std::string lastOpenedName;       // the name chosen in "Open existing file"
  FormValues opened_;               // what the form showed once a file was opened
  MemberLines memberLines;          // the member lines as Picture1 shows them
};

}  // namespace kvt
