// The flat slab by the direct design method: the interior width of one equivalent frame, from
// its spans, column sizes, width, slab, drop and capital sizes and loads, to the moments of
// every span and strip, the punching shear at every column and the steel of every strip, as a
// text report.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "design/members/design_form.h"
#include "ui/richtext.h"

namespace kvt::slabs {

class DDMFRM : public members::DesignForm {
 public:
  static constexpr int kSlots = 51;  // slots 0 .. 50; slot 0 unused
  static constexpr int kMaxSpans = kSlots - 2;
  using Slots = std::array<double, kSlots>;

  DDMFRM();

  ui::TextBox Text1, Text4, Text2, Text3, Text5, Text6, Text7, Text8, Text9, Text20, Text22,
      Text23, Text24, Text10, Text11, Text12, Text13, Text21;
  ui::RichTextBox RichTextBox1, RichTextBox2, RichTextBox3;
  ui::CommandButton Command1, Command2, Command3, Command4, Command9, Command8, Command6,
      Command7, Command5, Command10;

  // The page's entry state.
  double spanCount = 0, jointCount = 0, entrySpanNo = 0, entryJointNo = 0;
  int spanEditMode = 0, jointEditMode = 0;
  double editSpanNo = 0, editJointNo = 0;
  double widthL2 = 0, slabDepth = 0, dropDepth = 0, dropSize = 0, capitalWidth = 0;
  double liveLoad = 0, deadLoad = 0, fyValue = 0, fckValue = 0, storeyHeight = 0;
  Slots memberNo{}, spanL1{}, jointNo{}, columnBu{}, columnDu{}, columnBb{}, columnDb{};
  // The next box of the joint in hand that Enter stores: 6 (Bu) to 9 (Db).
  int jointField = 6;

  // Results of the design.
  double selfWeight = 0, designLoad = 0, loadRatio = 0;
  Slots slabStiffness{}, upperColumnStiffness{}, lowerColumnStiffness{}, alphaC{}, alphaCMin{},
      positiveMomentFactor{}, clearSpan{}, totalMoment{}, supportMomentA{}, midspanMoment{},
      supportMomentB{};
  Slots endShearLeft{}, endShearRight{}, jointShear{};
  // The moment an interior joint passes to its columns (kN-m), from its two spans.
  Slots transferMoment{};
  double effectiveDepth = 0, punchingPerimeter = 0, transferStress = 0, punchingStress = 0,
         permissibleStress = 0;
  int stirrupLegs = 0;
  double columnStripWidth = 0, halfMiddleStripWidth = 0, minSteelColumnStrip = 0,
         minSteelHalfMiddle = 0;

  // FINISH: the whole design, appended to the report.
  void finish();

 private:
  void Form_Load() override;
  void reset();
  void spanCountEnter();
  void spanEnter();
  void jointEnter(int box);
  void widthEnter();
  void gradeEnter(int box);
  void editSpan();
  void editJoint();
  void page(const char* name);
  void rewriteSpans();
  void rewriteJoints();
  bool refuseEmpty(ui::TextBox& box);

  // What carries the slab at joint j, along the span and across it (mm): the capital as typed,
  // square on the column, where it is wider than the column; else the column itself.
  struct ColumnHead {
    double along = 0, across = 0;
    bool capital = false;
  };
  ColumnHead headAt(int j) const;
  // The depth (mm) of the slab the negative steel at joint j works on: a drop counts below the
  // slab only so far as it reaches out from the column's head.
  double steelDepthAt(int j) const;
  void reportSteelDepths();

  // The three stages of FINISH; each returns false when a limit of the method ends the run.
  bool longitudinalMoments();
  void punchingShear();
  void punchingOutsideDrop(int joint);
  void shearSteelOrRevise(double tauV, double permissible, double perimeter, double d);
  bool stripMoments();
  // pt (%) of every span's column strip at mid-span.
  void checksAndLimits(const Slots& positiveSteelRatio);
  // The end moments of span i at its left and right joints: the last span has its exterior
  // moment at its right end.
  double leftEndMoment(int i) const;
  double rightEndMoment(int i) const;
  // What both faces of interior joint j are designed for: the larger of its two spans' moments.
  double interiorSupportMoment(int j) const;
  void reportLine(const std::string& label);
  void reportValue(const std::string& label, double value);
  void reportText(const std::string& label, const std::string& value);
  // The steel placed (at least the minimum), none where the section cannot carry the moment.
  std::optional<double> designSection(const char* momentLabel, const char* steelLabel,
                                      double moment, double width, double d, bool negative,
                                      double minSteel);
};

}  // namespace kvt::slabs
