// Every caption of every registered form fits its box in real (offscreen) Qt windows: the
// labels, buttons, options and check boxes as their forms make them, measured with this
// machine's fonts. A form added later is judged too.
#include <gtest/gtest.h>

#include <string>

#include "qt_suite.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/qt/caption_fit.h"

namespace {

TEST(CaptionFit, EveryCaptionOfEveryFormFitsItsBox) {
  QtSuite suite;
  int measured = 0;
  for (const std::string& name : ui::forms().names()) {
    ui::Form* f = ui::forms().find(name);
    ASSERT_NE(f, nullptr) << name;
    for (const ui::Control* c : f->controls()) {
      ++measured;
      std::string overflow = ui::qt::captionOverflow(*c);
      if (!overflow.empty())
        ADD_FAILURE() << "form " << name << ", control " << c->fullName() << ", caption \""
                      << c->state().text << "\": " << overflow;
    }
  }
  EXPECT_GT(measured, 1000);
}

TEST(CaptionFit, ACaptionTooLongForItsBoxIsFound) {
  QtSuite suite;
  ui::Form f("captionfit");
  ui::Label wide(f, "wide", {0, 0, 3000, 255}, "Fits easily");
  ui::Label narrow(f, "narrow", {0, 0, 600, 255}, "Design Slender  Column");
  ui::Label wrapped(f, "wrapped", {0, 0, 600, 1200}, "Design Slender  Column");
  ui::CommandButton button(f, "button", {0, 0, 450, 375}, "Program List");
  ui::OptionButton option(f, "option", {0, 0, 900, 255}, "Horizontally");
  EXPECT_EQ(ui::qt::captionOverflow(wide), "");
  EXPECT_NE(ui::qt::captionOverflow(narrow), "");
  EXPECT_EQ(ui::qt::captionOverflow(wrapped), "");  // a label wraps into its height
  EXPECT_NE(ui::qt::captionOverflow(button), "");
  EXPECT_NE(ui::qt::captionOverflow(option), "");
}

}  // namespace
