// The single member: one member on its own, with its supports, span, section and loads; its end
// moments by statics, written as the work files of a plane analysis of member 1 so that the
// member diagram viewer shows it, and kept in a data file (*.ssm) of its own.
#pragma once

#include "runtime/array.h"
#include "ui/common_dialog.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class SINGLESTATICMEMBERFRM : public ui::Form {
 public:
  SINGLESTATICMEMBERFRM();

  ui::OptionButton Option1, Option2, Option3, Option4;  // the support kinds
  ui::Label Label1;                                     // "Ip"
  ui::ComboBox Combo1;                                  // drawing scale
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7;
  ui::PictureBox Picture2;  // the load panel
  ui::OptionButton Option5, Option6, Option7, Option8, Option9, Option10, Option11;
  ui::CommonDialog CommonDialog1;

  // Form state.
  double scaleFactor = 4;   // one metre of member is 120 x scaleFactor twips
  double memberLength = 0;  // span, m
  double supportKind = 0;   // 1 cantilever, 2 simply supported, 3 fixed, 4 fixed and propped
  double supportX1 = 0, supportX2 = 0, supportY1 = 0, supportY2 = 0;  // last support line
  double memberLineX1 = 0, memberLineX2 = 0, memberLineY1 = 0, memberLineY2 = 0;
  runtime::FixedArray<double, 0, 500> loadMemberX1, loadMemberY1, loadMemberX2, loadMemberY2;
  double loadSpanTwips = 0;
  double loadArrowCount = 0;
  runtime::FixedArray<double, 0, 500> arrowX1, arrowY1, arrowX2, arrowY2;
  double elasticModulus = 2.0e8;
  double loadOptionCode = 1, loadFactor = 1;
  double endMomentIp = 0, endMomentTp = 0;
  double momentOfInertia = 0;
  std::string ssmFilePath;

  // The angle helper of the moment picture: every angle is 0, so the arc is a whole circle.
  float ATan3(float /*dy*/, float /*dx*/) const { return 0; }

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  bool lastSaveFailed = false;  // the last Finish could not write the member's files
  void supportOption_MouseDown(int kind);
  void Combo1_Click();
  void Command1_Click();  // "Apply Load Data"
  void Command2_Click();  // "Edit"
  void Command3_Click();  // "Finish"
  void Command4_Click();  // "Open File"
  void Command5_Click();  // "BM/SF Diagram"
  void Command6_Click();  // "Show Load"
  void Option5_Click();   // "U.D.L"
  void Option6_Click();   // "P.L"
  void Option7_Click();   // "T.L"
  void Option8_Click();   // "V.D.L"
  void Option9_Click();   // "Moment"
  void Option10_Click();  // "Hide"

 private:
  // The member line and the support lines of `kind` on the form, at the span and scale held.
  void drawSupports(int kind);
  // The end moments of the chosen supports; false when no supports were chosen.
  bool endMoments();
  void prepareFileDialog();
  // Member line of the load panel, when it lies level from left to right: its span in twips.
  bool levelSpan(double& span);
  void arrow(int k, double x, double y, double shaft, double head, ui::Color c);
  void resetArrows(int n);
  void wedge(bool fromIp, double ordinate);
};

}  // namespace kvt
