// The geometry form of a space frame: its member table, typed member by member, repeated, read
// back from the drawing paper or from a saved geometry file; the geometry files that "Finish"
// writes for the 3D input engine; and the line drawing of the frame with hover, pick, pan and
// zoom, whose centres, radii and snapshots the solid views start from. Its state lives in
// `state` (GeometryFormState) and starts afresh at every loading of the form.
#pragma once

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

struct GeometryFormState {
  using Field = std::optional<double>;  // empty until the member is stored
  using Fields = runtime::FixedArray<Field, 0, kLastSpaceMember>;
  using Numbers = runtime::FixedArray<double, 0, kLastSpaceMember>;

  // ---- the member table ----
  Fields spaceMemberNo, spaceMemberIp, spaceMemberTp, spaceMemberX, spaceMemberY, spaceMemberZ,
      spaceMemberWidth;
  Numbers spaceMemberDepth;
  runtime::Integer spaceMemberCount = 0;  // members of the frame: the rows "Finish" writes
  runtime::Integer nextSpaceMember = 1;
  runtime::Integer selectedSpaceMember = 0;
  bool tableEditMode = false;
  bool drawingFromPaper = false;
  bool drawingLoaded = false;

  // ---- the line drawing in Picture1 ----
  LinesTable drawnLines;  // the lines as they stand in Picture1 now
  LinesTable workLines;   // copy taken by "Edit data" and by every pan or zoom
  LinesTable frameBaseLines;
  // Members of the drawing file (the number of its last row). Kept apart from
  // spaceMemberCount, so that reading a drawing never changes how many members are saved.
  runtime::Integer drawingMemberCount = 0;
  double drawingFrameType = 0;
  double layoutScaleFactor = 0, layoutStoreyCount = 0, membersPerStorey = 0;
  double frameCentreX = 0, frameCentreY = 0;
  Numbers frameRadius1, frameRadius2;
  Numbers hoverBoxLeft, hoverBoxTop, hoverBoxWidth, hoverBoxHeight;
  runtime::Integer hoveredMember = 0;

  // ---- where the solid views start from (renewed by every pan and zoom) ----
  LinesTable rotateBaseLines, elevationBaseLines, revolveBaseLines;
  double storeyCentreX = 0, storeyCentreY = 0;
  Numbers storeyRadius1, storeyRadius2, elevationRadius1, elevationRadius2;
  double zoomFactor = 1;
  bool planBoxMode = false, planBoxDragging = false, solidViewCentred = false;

  // ---- the solid views on Picture3 ----
  // They draw with the line drawing's state as well: drawnLines (the lines shown) and workLines
  // (what a view is turned or laid from), drawingMemberCount, frameCentreX, Y and frameRadius1, 2
  // (the centre and radii ROTATE turns each member's ends about), frameBaseLines (the lines of
  // the second REVOLVE), and the hover boxes with hoveredMember. storeyCentreX, Y and
  // storeyRadius1, 2 are the first REVOLVE's centre and radii, revolve2CentreX, Y and
  // revolve2Radius1, 2 the second's; zoomFactor is the solid views' zoom, planBoxDragging a plan
  // box being drawn, solidViewCentred a REVOLVE begun.
  Numbers solidWidth, solidDepth;  // metres, copied from the table by R.C.C. FRAME
  Numbers solidOffset1, solidOffset2, solidOffset3, solidOffset4;  // the lines of one face
  LinesTable elevationPlanLines, storeyOffsets;  // an elevation: storeys laid on the first
  double boxStartX = 0, boxStartY = 0, boxEndX = 0, boxEndY = 0;
  Numbers boxMembers;
  double boxMemberCount = 0;
  LinesTable floorShift, revolveShifted;  // the second REVOLVE: storeys laid on the first
  Numbers revolve2Radius1, revolve2Radius2;
  double revolve2CentreX = 0, revolve2CentreY = 0;
};

class apmfrm : public ui::Form {
 public:
  apmfrm();

  // Entry boxes and their captions.
  ui::Label Label1;
  ui::TextBox Text1;
  ui::Label Label2;
  ui::TextBox Text2;
  ui::Label Label3;
  ui::TextBox Text3;
  ui::Label Label4;
  ui::TextBox Text4;
  ui::Label Label5;
  ui::TextBox Text5;
  ui::Label Label6;
  ui::TextBox Text6;
  ui::Label Label7;
  ui::TextBox Text7;
  ui::Label Label8;
  ui::TextBox Text8;
  ui::Label Label9;
  ui::TextBox Text9;
  ui::Label Label10;
  ui::TextBox Text10;
  ui::CommandButton Command1;   // Finish
  ui::CommandButton Command2;   // Open existing file
  ui::CommandButton Command13;  // Delet File
  ui::CommandButton Command4;   // Repeat
  ui::CommandButton Command5;   // Drawing Paper
  ui::CommandButton Command3;   // Edit data
  ui::CommandButton Command25;  // Explaination
  ui::CommandButton Command26;  // How Drawing paper works
  ui::CommandButton Command15;  // R.C.C. FRAME (the solid view)
  ui::Label Label11;
  ui::RichTextBox RichTextBox1;
  // Static guidance.
  ui::Label Label12, Label13, Label14, Label15, Label16, Label17;
  ui::Label Label20, Label21, Label22, Label23, Label24, Label25, Label26;
  ui::Line Line1, Line2, Line3, Line4, Line5, Line6;
  ui::Label Label30;  // "In General"
  ui::Label Label31, Label39, Label40, Label41, Label42, Label43, Label44, Label45;
  ui::Line Line55, Line56, Line57, Line59, Line60, Line61, Line63, Line64, Line65, Line67, Line68,
      Line69;
  ui::Line Line100, Line101, Line102, Line103, Line104;
  ui::Label Label50, Label51, Label52, Label53, Label55, Label56, Label57, Label58, Label59;
  // The line drawing.
  ui::PictureBox Picture1;
  ui::TextBox Text36;
  ui::Line Line21, Line22, Line106;
  ui::Label Label62, Label60, Label64, Label63;
  ui::CommandButton Command6, Command7, Command8, Command9, Command10, Command11, Command12;
  // The solid view panel and its buttons.
  ui::PictureBox Picture3;
  ui::CommandButton Command18, Command19, Command20, Command21;  // FRONT, RIGHT, REAR, LEFT
  ui::CommandButton Command22;                                    // PLAN
  ui::CommandButton Command16, Command24, Command23, Command14;  // ROTATE, REVOLVE, ISOMETRIC, EXIT
  ui::Shape ape1;   // the plan window
  ui::TextBox Text37;  // the member under the pointer
  ui::CommandButton Command17;  // the first REVOLVE, never shown
  ui::CommonDialog CommonDialog1, CommonDialog2;

  GeometryFormState state;
  // Closing the form after a refused Finish, or with members typed and not finished, asks first.
  CloseRoad closeRoad;
  // The member table as a few numbers: the counts and a sum over every stored field, which a
  // row stored or changed alters.
  std::vector<double> tableValues() const;

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Text1_KeyPress(int& keyAscii);
  void Text2_KeyPress(int& keyAscii);
  void Text3_GotFocus();
  void Text8_KeyPress(int& keyAscii);
  void Text10_KeyPress(int& keyAscii);
  void Command1_Click();   // Finish
  void Command2_Click();   // Open existing file
  void Command3_Click();   // Edit data
  void Command4_Click();   // Repeat
  void Command5_Click();   // Drawing Paper
  void Command13_Click();  // Delet File
  void Picture1_MouseMove(int button, int shift, float x, float y);
  void Picture1_Click();
  // The solid view panel.
  void Command15_Click();  // R.C.C. FRAME
  void Command14_Click();  // EXIT
  void elevation(int halfTurn);  // FRONT, RIGHT, REAR, LEFT
  void Command23_Click();  // ISOMETRIC
  void Command16_Click();  // ROTATE
  void Command17_Click();  // the first REVOLVE
  void Command24_Click();  // REVOLVE
  void Picture3_MouseDown(int button, int shift, float x, float y);
  void Picture3_MouseMove(int button, int shift, float x, float y);
  void Picture3_MouseUp(int button, int shift, float x, float y);
  // The six pan and zoom buttons: every end x becomes x * multiply / divide + dx (y the same
  // with dy); `zoomStep` changes zoomFactor.
  void panOrZoom(double multiply, double divide, double dx, double dy, double zoomStep);

  // The table line of a slot: "4)2,7,4,0,0,0.3,0.45" and a line end.
  std::string tableLine(int slot) const;

 private:
  // The count boxes as "Finish" reads them: refused with a message when a count is beyond its
  // range (changed without Enter).
  bool countsTaken();
  void storeRecord(int slot, bool fillEmptyDepth);
  // Enter in the depth box: every box checked, then the member stored as a new one or over the
  // member edited; false when a box was refused.
  bool storeMember();
  // In edit mode a box's value, once entered, is the edited member's at once.
  void keepEnteredValue(ui::TextBox& box);
  // Before the member in the boxes is left (Finish, another member edited or picked): one typed
  // and not stored is asked about. Yes stores it, No leaves it out; false to go back to it.
  bool keepTypedMember();
  void fillRecordBoxes(int slot);
  void resetHints();
  void showHints(double x, double y);
  void readHandOverFiles();
  // Fields 2 to 8 of a member record (I.P to depth) into the slot; a shorter record raises.
  void takeRecord(int slot, const std::vector<double>& fields);
  // Reads the drawing files once per loading (draws as it reads), or redraws the stored lines.
  void drawFrame(bool readLayout);
  void drawStoredLines();
  // Centre and radii of the frame from workLines; "Edit data" lets a greatest x of 0 fall back
  // to the least x, the pan and zoom buttons do not.
  void computeFrameCentre(bool greatestXFallsBack);
  void renewSolidViewBases();
  std::string drawingBaseName() const;
  // ---- solid views ----
  struct Edge {
    double x1, y1, x2, y2;
  };
  // One hatched face: copies of the base line stepped along (ux, uy), about 20 twips apart, as
  // many as the size and zoom give; returns the last (the base line when it has none).
  Edge hatchFace(const Edge& base, double size, double ux, double uy);
  // A turned member's four faces and its line in black over them.
  void drawSolidEdges(const LinesTable& lines, int slot);
  // Every member of a turned view: its line, its faces, its line in black.
  void drawTurnedSolids(const LinesTable& lines);
  bool solidSized(int slot) const;
  // Whether a member is drawn upright on the line drawing (its ends less than 75 twips apart).
  bool drawnUpright(int slot) const;
  void placePlanBox(double x, double y);
  void wireSolidViews();
  std::string lastOpenedName;  // the name last chosen in "Open existing file"
  FormValues opened_;          // what the form showed once a file was opened
  // The name Finish offers: the frame's own, else none.
  std::string ownFileName() const;
  MemberLines memberLines;     // the member lines as Picture1 shows them
  ui::TypedRecord typedRecord;  // the boxes I.P to depth as their member stands stored
};

}  // namespace kvt
