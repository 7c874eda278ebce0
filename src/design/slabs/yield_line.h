// Collapse loads of slabs by yield lines: slabs of four plan shapes supported on all edges
// (YLINEFRM), and rectangular slabs supported on two or three edges (SLABONTWOTHREEEDGEFRM).
#pragma once

#include "design/members/calc_support.h"
#include "design/members/design_form.h"
#include "design/slabs/slab_calcs.h"
#include "ui/richtext.h"

namespace kvt::slabs {

class YLINEFRM : public members::DesignForm {
 public:
  YLINEFRM();

  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11,
      Text12, Text13, Text14, Text15;
  ui::RichTextBox RichTextBox1;
  ui::OptionButton Option1, Option4, Option2, Option3, Option5;
  ui::CommandButton Command1, Command2, Command3, Command4, Command5;

  int shapeCode = 0;
  YieldMoments moments;

  ui::TextBox& box(int n);  // Text1 .. Text15

 private:
  void Form_Load() override;
  void chooseShape(int code);
  void enterKey(int n);
  void calculate();
  void refreshForm();
  members::Results results_;
};

class SLABONTWOTHREEEDGEFRM : public members::DesignForm {
 public:
  SLABONTWOTHREEEDGEFRM();

  ui::OptionButton Option1, Option2, Option3, Option4;
  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11;
  ui::CommandButton Command1, Command2;

  int conditionCode = 0;
  double xlim = 0;
  YieldMoments moments;
  EdgeMechanisms mechanisms;

  ui::TextBox& box(int n);  // Text1 .. Text11

 private:
  void Form_Load() override;
  void choose(int code);
  void calculate();
  void refresh();
  void sketch(double left, int condition);
  members::Results results_;
};

}  // namespace kvt::slabs
