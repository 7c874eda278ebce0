// The frame window of the 3D results ("View Drawing"): the analysed space frame where it was
// drawn on the drawing paper, its member labels and the member under the pointer, pan and zoom;
// a member picked by number with its joint labels; the whole-frame shear-force and
// bending-moment diagrams of both bending planes; the values at a distance; one member's
// diagrams in either plane with their zoom; its elastic curves, straight, upright for a column
// and oblique for a beam. Its state is `view`, afresh at every loading.
//
// The state holds, for every member of the drawing, its ends in the window (viewCoords), its
// joint numbers at I.P. and T.P. (viewJointIp, viewJointTp) and its length (viewLength); the
// frame's last member and type as the drawing gives them (lastMemberNo, drawingFrameType); the
// member whose row is read (loadMemberNo) and the labels laid (memberLabelCount); the scale of
// the elastic curves (curveScale); and how often each diagram was zoomed (diagramZoomCounts: in
// and out for the bending moment, then the shear force, of plane 1, then the same of plane 2).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame3d/member_lines.h"
#include "runtime/array.h"
#include "runtime/numbers.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

namespace frame3d {
struct ResultPlane;
}

struct FrameWindowState {
  using Members = runtime::FixedArray<double, 0, 1500>;
  using Points = runtime::FixedArray<double, 0, 5000>;

  runtime::Integer drawingFrameType = 0;  // 1 "3D FRAME", 2 "2D GRID BEAM"
  double loadMemberNo = 0;
  std::optional<double> lastMemberNo;  // every member loop runs 1 to it; none: no drawing read
  runtime::Integer memberLabelCount = 0;
  runtime::FixedArray2D<double, 0, 1500, 0, 3> viewCoords;  // x1, y1, x2, y2 in the window
  Members viewJointIp, viewJointTp, viewLength;
  double curveScale = 1e-8;
  // The member whose largest deflection set curveScale; both of its curves keep that scale.
  std::optional<long> curveScaledFor;
  std::array<double, 8> diagramZoomCounts{};
  double hoverMember = 0;
  Points diagramPointX, diagramPointY;
  // The member whose missing results the values at a distance have reported already.
  std::optional<long> valuesReportedFor;
  // The member picked for the values and diagrams: green and named until the member box changes,
  // whatever the pointer passes over.
  std::optional<int> shownMember;
};

class HIFRM : public ui::Form {
 public:
  HIFRM();

  // The diagram pane and its buttons.
  ui::PictureBox Picture1;
  ui::CommandButton Command8;  // EXIT
  ui::CommandButton Command14, Command15, Command16, Command17, Command18, Command19, Command20,
      Command21, Command22, Command23, Command24, Command25;     // the zoom pairs
  ui::CommandButton Command28, Command29, Command30, Command31;  // turned views of the curves
  ui::Label Label15, Label17;                                    // end labels of a diagram
  // Diagram buttons.
  ui::CommandButton Command36, Command12, Command13;
  ui::Label Label18;
  ui::TextBox Text36;
  ui::CommandButton Command35, Command34, Command33, Command32;  // "Frame"
  ui::CommandButton Command10, Command11, Command9, Command7;    // SFD-2, BMD-2, SFD-1, BMD-1
  // Values at a distance.
  ui::Label Label5;
  ui::TextBox Text2;
  ui::Label Label6;
  ui::TextBox Text3;
  ui::Label Label7;
  ui::TextBox Text4;
  ui::Label Label9;
  ui::TextBox Text6;
  ui::Label Label8;
  ui::TextBox Text5;
  ui::Slider Slider1;
  ui::Label Label10;
  ui::TextBox Text7;
  // The member box and the view buttons.
  ui::Label Label3, Label4;  // joint labels of the picked member
  ui::Label Label2;
  ui::TextBox Text1;
  ui::CommandButton Command6, Command5, Command4, Command3, Command2, Command1;
  ui::CommandButton Command26, Command27;  // labels On, Off
  ui::Label Label11;
  ui::Line Line1, Line2, Line3;  // the axis sign
  ui::Label Label12, Label13, Label14;
  ui::ControlArray<ui::Label> Label1;  // member labels 0 to 1500

  FrameWindowState view;

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  // A press on or near a member's line picks it for the values, as its number typed would.
  void Form_MouseDown(int button, int shift, float x, float y) override;
  // The member under the pointer for the hover's hint and for a press alike (MemberNearest).
  int memberAt(double x, double y) const;
  void Text1_KeyPress(int& keyAscii);
  void Text1_Change();
  void Text7_KeyPress(int& keyAscii);
  void Slider1_Change();
  void Command8_Click();  // EXIT of the pane
  // Move Left/Right/Up/Dn, Zoom +ve/-ve: each end x becomes x * multiply / divide + dx.
  void moveOrZoom(double multiply, double divide, double dx, double dy);
  void showMemberLabels(bool on);  // On, Off

  // The whole-frame diagram of a plane: bending moment or shear force of every member.
  void frameDiagram(const frame3d::ResultPlane& plane, bool secondPlane, bool moment);
  // One member's diagram in the pane: `zoomButton` 0 for the diagram button itself, otherwise
  // the zoom button (18 to 25) clicked.
  void memberDiagram(bool secondPlane, bool moment, int zoomButton);
  // The elastic curves: straight view (its button, or a zoom click: `zoom` 1 in, -1 out), the
  // upright view of a column and the oblique views of curve 2 at 30 and 60 degrees.
  void elasticCurve(bool secondPlane, int zoom);
  void columnCurve(bool secondPlane);
  void obliqueCurve(bool thirtyDegrees);

 private:
  LaidLabels laidLabels_;  // the member labels laid so far by the last load or move
  void drawFrame();
  // The form's scroll area reaches as far as the frame as drawn now.
  void showWholeDrawing();
  void placeMemberLabel(int index, double x1, double y1, double x2, double y2, bool atLoad);
  void placeJointLabels(int member);
  // The member drawn green and named in the green member box, the others red.
  void showMember(int member);
  void paneLabel(ui::Label& l, double left, double top, const std::string& caption);
  void valuesAt(double x);
  void preparePane();
  // The member named in Text1, a whole number read strictly; none, told, when the box holds none.
  std::optional<long> pickedMember() const;
  // fitScale: set the curve scale so that the largest deflection draws plainly.
  bool drawElastic(bool secondPlane, int member, int layout, bool fitScale = false);
};

}  // namespace kvt
