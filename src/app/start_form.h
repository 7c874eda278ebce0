// The start form: stays open behind everything while the suite runs. It makes the working-file
// set, plays the five-second splash, and leads to the main menu, the contents and the terms.
#pragma once

#include "runtime/numbers.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class flashform : public ui::Form {
 public:
  flashform();

  ui::PictureBox Picture1;
  ui::Label Label3;
  ui::Label Label6;
  ui::ControlArray<ui::Label> Label2;
  ui::ProgressBar ProgressBar1;
  ui::CommandButton Command4;
  ui::CommandButton Command1;
  ui::CommandButton btn_condition;
  ui::CommandButton Command3;
  ui::Timer Timer1;
  ui::Timer Timer2;

  int splashSecondCount = 0;               // Timer1 ticks
  runtime::Integer progressTickCount = 0;  // Timer2 ticks

  // The working files every later reader can count on finding, in the order they are made.
  static const char* const kWorkingFiles[101];

 private:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Timer1_Timer();
  void Timer2_Timer();
};

}  // namespace kvt
