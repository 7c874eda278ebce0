// The teaching pages of the column calculators: the basics of limit state design with the
// design curve of concrete, the axially loaded column with its Pu against Ag graph, and the
// uniaxial column with the stress block's force and lever against the neutral axis.
#pragma once

#include <vector>

#include "design/columns/page_kit.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class LSMFRM : public ui::Form {
 public:
  LSMFRM();
  ui::OptionButton Option1, Option2, Option3, Option4, Option5, Option7, Option6;
  ui::TextBox Text1;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8;
  ui::Label Label5, Label6;
  columns::Texts texts;
  columns::Sketch sketch;

  // The curve's points: strain and stress, and the running strain they are built from.
  std::vector<double> pointStrain = std::vector<double>(1001),
                      pointStress = std::vector<double>(1001);
  double strainCounter = 0;
  double fck = 0;

 private:
  void Form_Load() override;
  void layout();
  void Command1_Click();
};

class AXIALCOLUMNTHEORYFRM : public ui::Form {
 public:
  AXIALCOLUMNTHEORYFRM();
  ui::TextBox Text1, Text2, Text3, Text4, Text5;
  ui::CommandButton Command1, Command2;
  columns::Texts texts;
  columns::Sketch sketch;

  double fy = 0, fck = 0, steelPercent = 0, areaSum = 0;
  std::vector<double> pointAg = std::vector<double>(100001), pointPu = std::vector<double>(100001);
  bool drawn = false;

  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void Form_Load() override;
  void layout();
  void reset();
  void drawGraph();
  void drawPoints();
};

class UNIAXIALCOLUMNFRM : public ui::Form {
 public:
  UNIAXIALCOLUMNFRM();
  ui::TextBox Text1, Text2, Text3;
  ui::CommandButton Command1, Command2, Command3;
  columns::Texts texts;
  columns::Sketch sketch;

  double depth = 0, fck = 0, depthSum = 0;
  std::vector<double> pointXu = std::vector<double>(100001),
                      pointForce = std::vector<double>(100001),
                      pointLever = std::vector<double>(100001);

 private:
  void Form_Load() override;
  void layout();
  void reset();
  void Command1_Click();
};

}  // namespace kvt
