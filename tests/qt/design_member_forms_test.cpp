// The footing, wall and beam calculators in real (offscreen) windows: each group's windows show
// every control at its place, and a calculation run through the real backend fills its boxes.
#include <gtest/gtest.h>

#include "design/members/bond.h"
#include "design/members/serviceability.h"
#include "suite_windows.h"
#include "ui/controls.h"
#include "ui/qt/caption_fit.h"
#include "ui/richtext.h"

namespace {

class DesignMemberForms : public SuiteWindows {
 protected:
  void showEach(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      ui::Form& f = showAndCheck(name);
      EXPECT_EQ(backend().windowOf(f)->windowTitle().toStdString(), f.caption()) << name;
      f.Unload();
    }
  }
};

TEST_F(DesignMemberForms, FootingsAndRetainingWall) {
  showEach({"INDIVIDUALFOOTINGFRM", "ECCENTRICFRM", "STRAPFOOTFRM", "RTWALLTUTORIALFRM",
            "RTWALLTHEORYFRM", "RTWALLDIAFRM", "RTSTRESSFRM", "strapsteelfrm"});
}

TEST_F(DesignMemberForms, FlexureAndShear) {
  showEach({"SINGLYFRM", "BEAMGRAPHFRM", "BEAMDOUBLYFRM", "TBEAMFRM", "TBEAMDOUBLYFRM",
            "SHEARGRAPHFRM", "TWOWAYSHEARFRM", "BONDFRM", "BONDSTRESSFRM", "STIRRUPLEGSFRM"});
}

TEST_F(DesignMemberForms, TorsionDeflectionAndServiceability) {
  showEach({"STIRRUPTORSIONFRM", "TORTIONMOMENTFRM", "TORSIONALFRM", "FIXEDMOMENTFRM",
            "DEFLECTIONFRM", "EFFECTIVEIFRM", "CALCRACKWIDTHFRM", "FOLDEDSTAIRFRM"});
}

TEST_F(DesignMemberForms, FigurePages) {
  showEach({"FACEBARFRM", "UBSP16FRM", "DEFLECTIONCONTROLFRM", "BARAREAFRM", "DBSP16FRM",
            "TEEEFFECTIVEFRM", "TEXPLAINFRM", "TBSP16FRM", "TDOUBLYFRM", "ONEWAYSECTIONFRM",
            "PUNCHINGFRM", "EXPLAINATIONFRM", "DFRM", "CUTAILMENTFRM", "FLEXUREBONDFRM", "MVFRM",
            "BONDCRACKFRM", "REASONFRM", "EXTRASTIRRUPFRM", "SHEARDIAFRM", "BENTUPFRM",
            "STIRRUPTYPEFRM", "STIRRUPFORMULAFRM", "DSTIRRUPSFRM", "TORSIONCRACKFRM",
            "TWISTINGFRM", "CRACKTHFRM", "STAIRSPANFRM", "STAIRLOADFRM", "FOLDEDCANTIFRM",
            "FOLDEDSIMPLYFRM", "LOADFRM"});
}

TEST_F(DesignMemberForms, EccentricFootingCalculatesInARealWindow) {
  ui::Form& f = showAndCheck("ECCENTRICFRM");
  const std::pair<const char*, const char*> values[] = {
      {"Text2", "200"}, {"Text3", "20"},  {"Text4", "10"}, {"Text5", "415"}, {"Text6", "20"},
      {"Text8", "0.3"}, {"Text9", "0.3"}, {"Text11", "2"}, {"Text12", "1.5"}};
  for (auto [name, text] : values)
    static_cast<ui::TextBox*>(f.controlNamed(name))->setText(text);
  f.controlNamed("Command1")->userClick();
  QCoreApplication::processEvents();
  EXPECT_EQ(static_cast<ui::TextBox*>(f.controlNamed("Text14"))->text(), "375");
  EXPECT_EQ(static_cast<ui::TextBox*>(f.controlNamed("Text13"))->text(), "675");
  EXPECT_FALSE(static_cast<ui::RichTextBox*>(f.controlNamed("RichTextBox1"))->text().empty());
  f.Unload();
}

// The bond page's longest check (a Lo past the point-of-inflection limit, judged both ways, with
// the least Lo) is read whole in its place under the results, above the buttons.
TEST_F(DesignMemberForms, BondCheckIsReadWholeInARealWindow) {
  ui::Form& f = showAndCheck("BONDSTRESSFRM");
  const std::pair<const char*, const char*> values[] = {
      {"Text1", "14"},  {"Text2", "312.5"}, {"Text3", "32"},    {"Text4", "500"},
      {"Text5", "20"},  {"Text6", "1250"},  {"Text7", "31.25"}, {"Text8", "1937.5"}};
  for (auto [name, text] : values)
    static_cast<ui::TextBox*>(f.controlNamed(name))->setText(text);
  f.controlNamed("Command1")->userClick();
  QCoreApplication::processEvents();
  const ui::Label& check = static_cast<kvt::members::BONDSTRESSFRM&>(f).anchorageCheck();
  ASSERT_NE(check.caption().find("point of inflection"), std::string::npos) << check.caption();
  EXPECT_EQ(ui::qt::captionOverflow(check), "") << check.caption();
  const ui::Control& below = *f.controlNamed("Command3");
  EXPECT_LE(check.top() + check.height(), below.top());
  f.Unload();
}

// The crack-width page's verdict on a tension typed is read whole under its buttons, above the
// results' captions.
TEST_F(DesignMemberForms, CrackWidthTensionVerdictIsReadWholeInARealWindow) {
  ui::Form& f = showAndCheck("CALCRACKWIDTHFRM");
  f.controlNamed("Option3")->userClick();
  const std::pair<const char*, const char*> values[] = {
      {"Text1", "1234.5678"}, {"Text2", "25"},  {"Text3", "415"},   {"Text4", "12"},
      {"Text5", "150"},       {"Text6", "754"}, {"Text8", "200"},   {"Text9", "160"},
      {"Text10", "1000"},     {"Text11", "30"}, {"Text14", "0.123456"}};
  for (auto [name, text] : values)
    static_cast<ui::TextBox*>(f.controlNamed(name))->setText(text);
  f.controlNamed("Command1")->userClick();
  QCoreApplication::processEvents();
  const ui::Label& check = static_cast<kvt::members::CALCRACKWIDTHFRM&>(f).tensionCheck();
  ASSERT_NE(check.caption().find("FAILS"), std::string::npos) << check.caption();
  EXPECT_EQ(ui::qt::captionOverflow(check), "") << check.caption();
  const ui::Control& above = *f.controlNamed("Command1");
  EXPECT_GE(check.top(), above.top() + above.height());
  EXPECT_LE(check.top() + check.height(), f.controlNamed("Text14")->top());
  f.Unload();
}

}  // namespace
