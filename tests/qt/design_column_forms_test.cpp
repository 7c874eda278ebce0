// The column and wall windows in real (offscreen) windows: each group's windows show every
// control at its place, and runs made through the real backend fill their boxes and drawings.
#include <gtest/gtest.h>

#include "suite_windows.h"
#include "ui/controls.h"
#include "ui/richtext.h"

namespace {

class DesignColumnForms : public SuiteWindows {
 protected:
  void showEach(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      ui::Form& f = showAndCheck(name);
      EXPECT_EQ(backend().windowOf(f)->windowTitle().toStdString(), f.caption()) << name;
      f.Unload();
    }
  }
  ui::TextBox& box(ui::Form& f, const char* name) {
    return *static_cast<ui::TextBox*>(f.controlNamed(name));
  }
};

TEST_F(DesignColumnForms, InteractionPages) {
  showEach({"PMDIAFRM", "DRAWINTERACTIONDIAGRAMFRM", "SHWALLANALYSISFRM"});
}

TEST_F(DesignColumnForms, ColumnCalculatorsAndTeachingPages) {
  showEach({"BIAXIALCOLFRM", "slendercolfrm", "EFFLENGTHFRM", "COLUMNTUTORIAL",
            "CONCRETESTEELSTRESSFRM", "LSMFRM", "AXIALCOLUMNTHEORYFRM", "UNIAXIALCOLUMNFRM",
            "EQUISECTIONFRM"});
}

TEST_F(DesignColumnForms, WallCalculatorsAndPicturePages) {
  showEach({"SHEARWALLFRM", "SHEARWALLSHEARFRM", "RECTSHWALLFRM", "SP16FRM", "BIAXIALFRM",
            "ILLSHEARFRM", "BRACEDFRM", "colorientationfrm", "WSMFRM", "COLSTRESSSTRAINFRM"});
}

TEST_F(DesignColumnForms, RectangularWallWritesItsFileInARealWindow) {
  ui::Form& f = showAndCheck("RECTSHWALLFRM");
  const std::pair<const char*, const char*> values[] = {
      {"Text1", "25"},  {"Text2", "415"},  {"Text3", "0.0025"}, {"Text4", "3000"},
      {"Text5", "200"}, {"Text6", "1500"}, {"Text7", "2000"},   {"Text13", "600"}};
  for (auto [name, text] : values) box(f, name).setText(text);
  f.controlNamed("Command2")->userClick();
  QCoreApplication::processEvents();
  EXPECT_EQ(box(f, "Text17").text(), "424.919675680007");
  EXPECT_EQ(drive_.read("C:\\KVT\\shw.cvl"), "25,415,0.0025,200,3000\r\n");
  f.Unload();
}

TEST_F(DesignColumnForms, EffectiveLengthPlacesItsDotInARealWindow) {
  ui::Form& f = showAndCheck("EFFLENGTHFRM");
  static_cast<ui::OptionButton*>(f.controlNamed("Option1"))->userClick();
  for (const char* name : {"Text1", "Text2", "Text8", "Text9", "Text15", "Text16"})
    box(f, name).setText("0.3");
  for (const char* name : {"Text3", "Text10", "Text17"}) box(f, name).setText("3");
  for (const char* name : {"Text4", "Text6", "Text11", "Text13"}) box(f, name).setText("0.3");
  for (const char* name : {"Text5", "Text7", "Text12", "Text14"}) box(f, name).setText("0.5");
  for (const char* name : {"Text18", "Text19"}) box(f, name).setText("5");
  f.controlNamed("Command1")->userClick();
  QCoreApplication::processEvents();
  EXPECT_EQ(box(f, "Text20").text(), "     .4186");
  EXPECT_TRUE(f.controlNamed("Shape20")->visible());
  EXPECT_FALSE(f.displayList().empty());
  f.Unload();
}

}  // namespace
