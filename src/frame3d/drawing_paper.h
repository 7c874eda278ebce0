// The drawing paper: a space frame, or a grid of beams in one plane, drawn by mouse storey by
// storey, generated, sized and numbered, and finished into the 3D frame file set; saved drawings
// are reopened, edited and saved again. The model lives in `paper` and starts afresh at every
// opening.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame3d/box_places.h"
#include "frame3d/member_lines.h"
#include "frame3d/paper_model.h"
#include "ui/common_dialog.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

namespace frame3d {
struct PaperFileSet;
struct DrawingFile;
}  // namespace frame3d

class EXAMPLEFRM : public ui::Form {
 public:
  EXAMPLEFRM();

  // Coordinate row.
  ui::Label LabelX, Label8, Label5, LabelX1, Label9, Label2, LabelX2, Label10, Label4;
  ui::TextBox Text6, Text5, Text1, Text2, Text3, Text4;
  ui::CommandButton Command1;  // UNDO
  ui::Label LabelScale;
  ui::ComboBox Combo1;
  ui::TextBox Text7;  // the pointer's snapped place, beside the pointer
  ui::RichTextBox RichTextBox1;
  ui::Label Label20;
  // Right-hand column.
  ui::CommandButton Command46, Command45, Command44, Command43, Command23, Command18, Command17,
      Command16, Command15, Command14, Command13, Command11, Command12, Command10, Command9,
      Command8, Command7, Command47, Command5, Command6, Command3, Command2;
  // Second column.
  ui::CommandButton Command49, Command48, Command19, Command22, Command21, Command20, Command4;
  ui::Label Label11;
  ui::OptionButton Option1, Option2;
  ui::Shape ape1;  // the rubber band of a selection
  // Axes, grid and axis sign.
  ui::Line Line1, Line2;
  ui::ControlArray<ui::Line> GridLine;
  ui::Line Line64, Line65, Line66, Line67, Line68, Line69, Line70, Line71, Line72, Line73, Line74,
      Line75;
  ui::Label LabelXAxis, LabelYAxis, LabelZAxis;
  // FINISH's overview.
  ui::PictureBox Picture1;
  // The member property panel.
  ui::PictureBox Picture2;
  ui::CommandButton Command24, Command25, Command26, Command27, Command28, Command29, Command33,
      Command31, Command30;
  ui::Label Label13;
  ui::TextBox Text8;
  ui::Label Label14;
  ui::TextBox Text9;
  ui::CommandButton Command34, Command32;
  ui::Shape Shape1, Shape2, ape2;
  ui::TextBox Text36;
  // The 3D view panel.
  ui::PictureBox Picture3;
  ui::Label Label17;
  ui::TextBox Text12;
  ui::Label Label15;
  ui::TextBox Text10;
  ui::Label Label16;
  ui::TextBox Text11;
  ui::CommandButton Command36, Command42, Command35, Command38, Command39, Command40, Command41;
  ui::CommandButton Command37;  // the first REVOLVE, hidden
  ui::CommonDialog CommonDialog1, CommonDialog2;
  // Joint-number boxes (two per member) and member labels.
  ui::ControlArray<ui::TextBox> POSITXT;
  ui::ControlArray<ui::Label> SDLBL;

  DrawingPaperModel paper;

  // ---- handlers, public so that a scripted session can drive them as the user would ----
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_MouseDown(int button, int shift, float x, float y) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  void Form_MouseUp(int button, int shift, float x, float y) override;
  void Form_Click() override;
  void Combo1_Click();
  void Option1_Click();
  void Option2_Click();
  void Command1_Click();   // UNDO
  void Command2_Click();   // FINISH
  void Command3_Click();   // Existing File
  void Command5_Click();   // Repeat storey
  void Command6_Click();   // Rotate
  void Command13_Click();  // Select On
  void Command14_Click();  // Select Off
  void Command19_Click();  // Insert Beam
  void Command20_Click();  // Fill Text Box
  void Command21_Click();  // Insert Column On
  void Command22_Click();  // Insert Column Off
  void Command23_Click();  // Fill Property
  void Command30_Click();  // the panel's EXIT
  void Command34_Click();  // R.C.C. FRAME
  void Command35_Click();  // the 3D view's EXIT
  void Command36_Click();  // ROTATE
  void Command37_Click();  // the first REVOLVE (never shown)
  void Command42_Click();  // REVOLVE
  void Picture3_MouseMove(int button, int shift, float x, float y);
  void Command43_Click();  // Edit File Drwg
  void Command44_Click();  // Remove
  void Command45_Click();  // Add
  void Command46_Click();  // Save Edit File
  void Command47_Click();  // Repeat Bay
  void Command48_Click();  // Offset
  void Command49_Click();  // Remove joint
  void moveDrawing(double dx, double dy);  // the four move buttons
  void showColumns(ui::Color color);       // Colunm On / Off
  void panelZoomOrMove(double factor, double zoomStep, double dx, double dy);
  // The frame laid within the property panel's room when it stands beyond it.
  void fitPanelDrawing();
  void elevation(int viewCode);            // FRONT, RIGHT, REAR, LEFT
  void POSITXT_Click(int index);
  void POSITXT_Change(int index);
  void POSITXT_DblClick(int index);
  void Picture2_MouseDown(int button, int shift, float x, float y);
  void Picture2_MouseMove(int button, int shift, float x, float y);
  void Picture2_MouseUp(int button, int shift, float x, float y);
  void Picture2_Click();

  // The member splitting after a member is made; `count` the next member number, true when
  // the pass ran. Public for the benchmarks.
  std::optional<int> splitMembersPass(int pass, int count, bool enabled);
  // Every member laid on the paper again with fresh boxes and labels, as after a cut.
  void redrawAll();

 private:
  // ---- drawing ----
  void drawMember(int slot, ui::Color color);
  void eraseMember(int slot);
  void listMember(int slot);
  void rebuildList(int members);
  // Two joint-number boxes at a member's ends, joined to earlier boxes on the same joint.
  void placeBoxes(double x1, double y1, double x2, double y2);
  enum class Caption { Number, Keep, Fresh };
  // The member's label; false for a member whose ends coincide (no label).
  bool placeLabel(double x1, double y1, double x2, double y2, Caption caption);
  // A new member's label, reusing the captions of labels that UNDO freed.
  void placeNewLabel(double x1, double y1, double x2, double y2);
  // Takes the member being completed back, as UNDO does, without asking.
  void takeBackMember(int slot);
  // The member of slot n and its marks, as a second press makes them.
  void completeMember(int slot);
  // Length, direction factors and floor of a new member of a 3D frame; false when the user
  // cancelled a prompt and the member was taken back.
  bool memberDetails(int slot);
  // A number from an input box, read as strictly as a box: a slip ("3,5", "2O") is refused,
  // quoting it, and asked again; none when cancelled.
  std::optional<double> askNumber(const std::string& prompt);
  // The same for a whole number (a member, a floor), from lo to hi.
  std::optional<double> askWhole(const std::string& prompt, double lo, double hi);
  // Copies a member into the next slot with its marks (selection, Repeat storey, Repeat Bay).
  void copyMember(int source, double x1, double y1, double x2, double y2);
  // The number of repeats and the storey height or bay width of Repeat storey and Repeat Bay,
  // the shift in twips; none when an answer is cancelled or the copies would not fit.
  struct RepeatAnswers {
    int count;
    double shift;
  };
  std::optional<RepeatAnswers> askRepeat(const std::string& countPrompt,
                                         const std::string& sizePrompt);
  // Whether n more members fit the paper; a message when they do not.
  bool roomFor(int members);
  void runSplitPasses();

  // ---- joint numbering ----
  void numberBox(int box, int number);
  void resetNumbering();  // a re-lay: the numbers given so far are gone
  std::optional<int> jointAt(double x, double y) const;
  // The count of frame joints asked at FINISH, when it is the count the joint boxes are numbered
  // for (the supports numbered one above the frame joints); otherwise the user is told which
  // count the boxes give, and nothing.
  std::optional<double> askJointCount();
  // Empties and hides the boxes and labels of `members` members, silently: the numbering goes.
  void clearMarks(int members, bool keepCaptions = false);
  // Lays the lines, boxes and labels of members 1 to `members` again on a cleared paper.
  void relayAll(int members);
  void deleteMember(int slot);

  // ---- what is not saved ----
  // A digest of what a save of the paper keeps of its drawing: the frame type and scale, each
  // member's ends, length, direction, floor and sizes, the storeys and the joint numbers.
  std::uint64_t drawingPrint();
  // The drawing shown is the one opened or saved last (`openedAs`: the drawing file opened for
  // editing, empty for a new one); `saves` says whether the paper can save it again (a drawing
  // shown by Existing File is handed over as it stands, and no button of the paper saves it).
  void drawingKept(const std::string& openedAs, bool saves = true);
  // Whether members are drawn that differ from the drawing opened or saved last, and a save of
  // the paper could keep them.
  bool drawingUnsaved();
  // What an action does to a drawing not saved, in the words of its question: to a drawing never
  // saved, to one changed since it was opened, and what OK does.
  struct LosingDrawing {
    const char* notSaved;
    const char* changed;
    const char* goOn;
  };
  static const LosingDrawing kClosingPaper, kOpeningDrawing;
  // Asked before `how` lets a drawing go that is not saved: true when it may go on (nothing to
  // lose, or OK); Cancel, the default, goes back to the drawing with nothing changed.
  bool drawingMayGo(const LosingDrawing& how);

  // ---- files ----
  // Works out the files of the set; none when a member stops it (its message shown).
  std::optional<frame3d::PaperFileSet> workOutFiles(bool greenRedDrawing, bool finishWording);
  std::optional<std::string> askDrawingFile(ui::CommonDialog& dialog, bool save);
  void redrawSaved(const frame3d::DrawingFile& drawing);
  void hideEditButtons();
  void drawOverview();

  // ---- panel ----
  void drawPanelMember(int slot, ui::Color color);
  // The paper's joint-number boxes, member labels and pointer read-out go while the property
  // panel covers the paper (a box only covered would still take the focus by Tab, and the keys
  // after it), and those hidden so come back with the paper.
  void hidePaperMarks();
  void showPaperMarks();
  // ---- 3D view ----
  // How a face's fill lines are offset from its base line, across (x) and up or down (y).
  enum class Offset { Plus, Minus, MinusWhole, None };
  struct Edge {
    double x1, y1, x2, y2;
  };
  // One face of a member's solid: fill lines about 20 twips apart along `angle`, as many as
  // the size and the panel zoom give; returns its far edge (the base line when it has none).
  Edge drawFace(const Edge& base, double size, double angle, Offset x, Offset y);
  // Whether both of a member's sizes give its faces lines; a member without is drawn as its axis.
  bool solidSized(int slot) const;
  // The frame drawn as solids from a turned copy of the member ends.
  void drawTurnedSolidView(const DrawingPaperModel::Ends& ends);
  void panelCentre(bool verticalOnlyAtLeastX);
  void floorCentre();

  // The joint-number boxes and member labels by index, as the arrays hold them: a re-lay
  // reaches thousands of them, and finding each in its array by key costs more than the rest of
  // laying it once the paper no longer fits the processor's cache.
  ui::TextBox& box(int b) {
    return b >= 0 && b < static_cast<int>(boxes_.size()) ? *boxes_[static_cast<std::size_t>(b)]
                                                         : POSITXT(b);
  }
  ui::Label& label(int l) {
    return l >= 0 && l < static_cast<int>(labels_.size()) ? *labels_[static_cast<std::size_t>(l)]
                                                          : SDLBL(l);
  }
  std::vector<ui::TextBox*> boxes_;
  std::vector<ui::Label*> labels_;
  LaidLabels laidLabels_;  // the text of each label as laid, twips
  BoxPlaces boxPlaces_;  // where each joint-number box stands, as laid
  bool suppressTakeBack_ = false;  // a re-lay empties boxes without taking numbers back
  std::vector<int> freedNumbers_;  // joint numbers taken back, given again first
  std::vector<ui::Control*> hiddenMarks_;  // what the property panel hid of the paper
  std::vector<std::unique_ptr<ui::Control>> helpControls_;
  std::uint64_t savedPrint_ = 0;  // drawingPrint() of the drawing opened or saved last
  std::string openedAs_;          // the drawing file opened for editing; empty for a new one
  bool saves_ = true;             // a save of the paper can keep the drawing shown
};

}  // namespace kvt
