// Every window of this family opens headless from the registry, with its caption, and its
// openers show it.
#include <gtest/gtest.h>

#include <string>

#include "app/suite.h"
#include "ui/application.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;

TEST(MemberForms, EachWindowOpensWithItsCaption) {
  const std::pair<const char*, const char*> forms[] = {
      {"INDIVIDUALFOOTINGFRM", "DESIGN OF INDIVIDUAL SPREAD FOOTING."},
      {"ECCENTRICFRM", "DESIGN OF ECCENTRIC FOOTING(Such footing are not advisable)"},
      {"RTWALLTUTORIALFRM", "TUTORIAL FOR CANTILEVER TYPE RETAINING WALL."},
      {"RTWALLTHEORYFRM", "DESIGN STEPS FOR CANTILEVER RETAINING WALL"},
      {"STRAPFOOTFRM", "DESIGN OF STRAP FOOTING FOR AXIAL LOAD AND UNAXIAL MOMENT"},
      {"RTWALLDIAFRM", "SECTION"},
      {"RTSTRESSFRM", "CANTILEVER RETAINING WALL STRESS STRAIN DIAGRAM"},
      {"strapsteelfrm", "DEMO REINFORCEMENT DETAILING"},
      {"FACEBARFRM", "FACE BARS"},
      {"UBSP16FRM", "SP 16"},
      {"DEFLECTIONCONTROLFRM", "CONTROL OF DEFLECTION"},
      {"BARAREAFRM", "AREA OF BARS IN MM^2"},
      {"DBSP16FRM", "SP 16"},
      {"TEEEFFECTIVEFRM", "T BEAM EFFECTIVE FLANGE WIDTH"},
      {"TEXPLAINFRM", "NOTE"},
      {"TBSP16FRM", "SP 16"},
      {"TDOUBLYFRM", "3D VIEW"},
      {"ONEWAYSECTIONFRM", "CRITICAL SECTION FOR ONE WAY SHEAR"},
      {"PUNCHINGFRM", "PUNCHING SHEAR "},
      {"EXPLAINATIONFRM", "HOW TO CALCULATE DEVELOPMENT LENGTH"},
      {"DFRM", "EXPLAINATION"},
      {"CUTAILMENTFRM", "RULES FOR CURTAILMENT"},
      {"FLEXUREBONDFRM", "FLEXURE BOND"},
      {"MVFRM", "M/V"},
      {"BONDCRACKFRM", "CRACK PATERN"},
      {"REASONFRM", "NOTE"},
      {"EXTRASTIRRUPFRM", "EXTRA STIRRUPS TO BE PROVIDED"},
      {"SHEARDIAFRM", "SHEAR STRESS DIAGRAM"},
      {"BENTUPFRM", "SHEAR - BENT-UP BARS"},
      {"STIRRUPTYPEFRM", "TYPE OF STIRRUPS"},
      {"STIRRUPFORMULAFRM", "BASICS"},
      {"DSTIRRUPSFRM", "STIRRUPS IN DOUBLY REINFORCED SECTION"},
      {"TORSIONCRACKFRM", "CRACK PATTERN DUE TO TORSION"},
      {"TWISTINGFRM", "INFORMATION FORM"},
      {"CRACKTHFRM", "APPROXIMATE METHOD"},
      {"STAIRSPANFRM", "SPAN OF STAIRCASE"},
      {"STAIRLOADFRM", "SELF WEIGHT CALCULATION"},
      {"FOLDEDCANTIFRM", "SELF WEIGHT CALCULATION"},
      {"FOLDEDSIMPLYFRM", "SELF WEIGHT CALCULATION"},
      {"LOADFRM", "ALTERNATE LOADS ON CANTILEVER STAIR"},
  };
  Suite s;
  for (auto [name, caption] : forms) {
    ui::Form* f = ui::forms().find(name);
    ASSERT_NE(f, nullptr) << name;
    f->Show();
    EXPECT_TRUE(f->loaded()) << name;
    EXPECT_EQ(f->caption(), caption) << name;
    f->Unload();
  }
}

TEST(MemberForms, BentUpBarTableGivesTheTenMillimetreRow) {
  Suite s;
  ui::Form* f = ui::forms().find("BENTUPFRM");
  f->Show();
  bool found = false;
  for (ui::Control* c : f->controls())
    if (c->state().text.rfind("10", 0) == 0 &&
        c->state().text.find("12.08") != std::string::npos &&
        c->state().text.find("14.79") != std::string::npos &&
        c->state().text.find("20.05") != std::string::npos &&
        c->state().text.find("24.56") != std::string::npos)
      found = true;
  EXPECT_TRUE(found);
}

TEST(MemberForms, InnerWindowsOpenFromTheirButtons) {
  struct Case {
    const char* form;
    const char* button;
    const char* opens;
  } cases[] = {{"BEAMGRAPHFRM", "Command4", "SINGLYFRM"},
               {"BEAMDOUBLYFRM", "Command4", "SINGLYFRM"},
               {"BONDSTRESSFRM", "Command3", "BONDFRM"},
               {"BONDSTRESSFRM", "Command4", "SHEARGRAPHFRM"},
               {"BONDSTRESSFRM", "Command5", "TWOWAYSHEARFRM"},
               {"STIRRUPLEGSFRM", "Command3", "SHEARGRAPHFRM"},
               {"TORSIONALFRM", "Command4", "STIRRUPTORSIONFRM"},
               {"TORSIONALFRM", "Command5", "TORTIONMOMENTFRM"},
               {"DEFLECTIONFRM", "Command9", "FIXEDMOMENTFRM"},
               {"EFFECTIVEIFRM", "Command3", "DEFLECTIONFRM"},
               {"RTWALLTUTORIALFRM", "Command4", "RTWALLTHEORYFRM"},
               {"RTWALLTHEORYFRM", "Command6", "RTWALLDIAFRM"},
               {"RTWALLTHEORYFRM", "Command7", "RTSTRESSFRM"},
               {"STRAPFOOTFRM", "Command3", "strapsteelfrm"},
               {"SHEARGRAPHFRM", "Command3", "ONEWAYSECTIONFRM"},
               {"TWOWAYSHEARFRM", "Command3", "PUNCHINGFRM"}};
  for (const Case& c : cases) {
    Suite s;
    ui::Form* f = ui::forms().find(c.form);
    f->Show();
    s->click(*f->controlNamed(c.button));
    ASSERT_FALSE(s->modalForms().empty()) << c.form << " " << c.button;
    EXPECT_EQ(s->modalForms().back(), c.opens) << c.form << " " << c.button;
  }
}

TEST(MemberForms, AnalysisMenuOpensTheCalculators) {
  Suite s;
  ui::Form* menu = ui::forms().find("mainanalysisfrm");
  ASSERT_NE(menu, nullptr);
  menu->Show();
  for (auto [button, form] : {std::pair{"Command4", "BONDSTRESSFRM"},
                              std::pair{"Command5", "FIXEDMOMENTFRM"},
                              std::pair{"Command8", "TORSIONALFRM"}}) {
    s->click(*menu->controlNamed(button));
    ASSERT_FALSE(s->modalForms().empty());
    EXPECT_EQ(s->modalForms().back(), form);
  }
}

}  // namespace
}  // namespace kvt::members
