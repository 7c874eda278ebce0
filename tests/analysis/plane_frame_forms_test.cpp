// The analysis-parameter form, the in-process run form, and the whole road from the editor's
// files through the real PREP2DF and FRAME2D programs.
#include "analysis/forms/plane_frame_forms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "analysis/frame_input.h"
#include "analysis/plane_frame.h"
#include "app/run_panel.h"
#include "app/suite.h"
#include "host/process.h"
#include "plane_fixture.h"
#include "ui/types.h"

namespace kvt {
namespace {

using testing::lines;
using testing::Suite;

conti2dfrm& openParameters(Suite& s) {
  if (!std::filesystem::exists(s.drive().real("C:\\KVT\\CUUD.DAT")))
    s.drive().write("C:\\KVT\\CUUD.DAT", "");  // as the start-up leaves it
  auto& f = s.form<conti2dfrm>("conti2dfrm");
  f.Show();
  return f;
}

void enter(Suite& s, ui::TextBox& box, const std::string& text) {
  s->type(box, text);
  s->pressKey(box, ui::vbKeyReturn);
}

const char* kClickFinish = "Please click 'FINISH' command";

TEST(ParameterForm, FinishWritesTheChosenCodeWhateverCuudHolds) {
  struct Case {
    const char* what;
    const char* cuud;  // nullptr: no file
    ui::OptionButton conti2dfrm::*option;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"empty CUUD.DAT, no option", "", nullptr, {"0", "20000000"}},
      {"joint count, 1.5 factor", "5\r\n", &conti2dfrm::Option1, {"5", "20000000", "1"}},
      {"no CUUD.DAT, 1.2 factor", nullptr, &conti2dfrm::Option2, {"0", "20000000", "0"}},
  };
  for (const Case& c : cases) {
    Suite s;
    if (c.cuud) s.drive().write("C:\\KVT\\CUUD.DAT", c.cuud);
    s.drive().write("C:\\KVT\\FRAMETYPE.CVL", "2\r\n");
    auto& f = openParameters(s);
    EXPECT_TRUE(f.Text1.hasFocus()) << c.what;
    enter(s, f.Text1, "2e7");
    if (c.option) {
      s->expectMsgBox(kClickFinish);
      s->click(f.*c.option);
    }
    s->click(f.Command1);
    EXPECT_FALSE(f.loaded()) << c.what;
    EXPECT_EQ(lines(s.drive(), "CONTI2D.CVL"), c.expected) << c.what;
    EXPECT_EQ(lines(s.drive(), "FRAMETYPE.CVL"), std::vector<std::string>{"1"}) << c.what;
  }
}

// A modulus that is not above 0, or no number, is refused where it is typed and again at FINISH,
// naming the box; nothing is written, so no frame of no stiffness reaches the analysis.
TEST(ParameterForm, AModulusNotAboveZeroIsRefusedWhereTyped) {
  const std::string named = "\"Modulus Of Elasticity In KN/M2 Of Material\"";
  struct Case {
    const char* typed;
    std::string message;
  };
  const Case cases[] = {
      {"0", named + " must be greater than 0."},
      {"-1", named + " must be greater than 0."},
      {"nan", named + " holds \"nan\", which is no number: please write the modulus in kN/m2."},
      {"abc", named + " holds \"abc\", which is no number: please write the modulus in kN/m2."},
      {"1e400", named + " is far too large: please write a number below 100000000000."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Suite s;
    auto& f = openParameters(s);
    s->expectMsgBox(c.message);
    enter(s, f.Text1, c.typed);
    EXPECT_TRUE(f.Text1.hasFocus());
    // Refused once: the box is emptied, and FINISH asks for the modulus instead of showing the
    // same refusal again.
    EXPECT_EQ(f.Text1.text(), "");
    s->expectMsgBox(named + " is empty: please write the modulus in kN/m2.");
    s->click(f.Command1);
    EXPECT_TRUE(f.loaded());
    EXPECT_FALSE(s.drive().exists("C:\\KVT\\CONTI2D.CVL"));
    s->verifyAllShown();
    // Typed without Enter, FINISH names it as typed.
    f.Text1.setText(c.typed);
    s->expectMsgBox(c.message);
    s->click(f.Command1);
    EXPECT_TRUE(f.loaded());
  }
  // Never typed: FINISH names the box all the same.
  Suite s;
  auto& f = openParameters(s);
  s->expectMsgBox(named + " is empty: please write the modulus in kN/m2.");
  s->click(f.Command1);
  EXPECT_TRUE(f.loaded());
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\CONTI2D.CVL"));
}

TEST(ParameterForm, IndividualFactorsAreTakenOnlyAsWholeNumbers) {
  Suite s;
  auto& f = openParameters(s);
  enter(s, f.Text1, "2e7");
  s->click(f.Option3);
  EXPECT_TRUE(f.Text2.hasFocus());
  // Read by its leading digits "1.5 kN" would pass; "abc" or "0,9" would be a factor of 0.
  s->expectMsgBox("\"Write the load factor applied to vertical load\" holds \"1.5 kN\", which is "
                  "no number: please write a value.");
  enter(s, f.Text2, "1.5 kN");
  EXPECT_TRUE(f.Text2.hasFocus());
  f.Text2.setText("");
  enter(s, f.Text2, "1.5");
  EXPECT_TRUE(f.Text3.hasFocus());
  s->expectMsgBox(kClickFinish);
  enter(s, f.Text3, "-1");
  s->click(f.Command1);
  EXPECT_EQ(lines(s.drive(), "CONTI2D.CVL"),
            (std::vector<std::string>{"0", "20000000", "2", "1.5", "-1"}));
}

TEST(ParameterForm, CombinationsAreEnteredOneByOneUpToFour) {
  Suite s;
  auto& f = openParameters(s);
  s->expectMsgBox("Please Enter the value");
  s->pressKey(f.Text1, ui::vbKeyReturn);
  EXPECT_TRUE(f.Text1.hasFocus());
  enter(s, f.Text1, "2e7");
  s->click(f.Option4);
  s->expectMsgBox("value more then 4 is not allowed");
  enter(s, f.Text4, "5");
  EXPECT_TRUE(f.Text4.hasFocus());
  f.Text4.setText("");
  enter(s, f.Text4, "2");
  EXPECT_EQ(f.Text5.text(), "1");
  enter(s, f.Text6, "1.5");
  enter(s, f.Text7, "1");
  EXPECT_EQ(f.Text5.text(), "2");
  EXPECT_TRUE(f.Text6.hasFocus());
  // The second pair is never entered: FINISH names it rather than writing a combination of
  // factors 0 (a frame analysed unloaded).
  s->expectMsgBox("\"Write the load factor applied to vertical load (load combination 2)\" is "
                  "empty: please write a value.");
  s->click(f.Command1);
  EXPECT_TRUE(f.loaded());
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\CONTI2D.CVL"));
  enter(s, f.Text6, "1.2");
  s->expectMsgBox("Please clck 'FINISH' command");
  enter(s, f.Text7, "0");
  s->click(f.Command1);
  EXPECT_EQ(lines(s.drive(), "CONTI2D.CVL"),
            (std::vector<std::string>{"0", "20000000", "3", "2", "1.5", "1", "1.2", "0"}));

  auto& g = openParameters(s);
  enter(s, g.Text1, "2e7");
  s->click(g.Option4);
  enter(s, g.Text4, "4");
  for (int k = 1; k <= 4; ++k) {
    enter(s, g.Text6, "1");
    if (k == 4) s->expectMsgBox("Please clck 'FINISH' command");
    enter(s, g.Text7, "1");
  }
  EXPECT_EQ(g.Text5.text(), "5");
  EXPECT_TRUE(g.Text5.hasFocus());
  // A count above four typed without Enter is refused at FINISH.
  g.Text4.setText("6");
  s->expectMsgBox("value more then 4 is not allowed");
  s->click(g.Command1);
  EXPECT_TRUE(g.loaded());
}

void prepare(Suite& s, const testing::PlaneFrameFiles& frame) {
  frame.write(s.drive());
  ASSERT_TRUE(analysis::prepareFrameInput().completed());
  testing::writeParameters(s.drive(), {"1"});
}

TEST(RunForm, AnalysesWhileLoadingAndShowsAMechanism) {
  Suite s;
  prepare(s, testing::portalFrame());
  auto& f = s.form<analfrm>("analfrm");
  f.Show();
  EXPECT_EQ(f.caption(), "RUN 2D ANALYSIS");
  EXPECT_EQ(lines(s.drive(), "LOAD.FAC").size(), 3u);
  f.Unload();

  prepare(s, {{"0", "1,1,2,4,0,.3,.5"}, {"1,1,2,0", "2,3,4,0"}, {"1,10", "0,0"}});
  const std::string message = analysis::runPlaneFrameAnalysis().message;
  ASSERT_FALSE(message.empty());
  s->expectMsgBox(message);
  f.Show();
  EXPECT_EQ(lines(s.drive(), "APK12.DOC"), std::vector<std::string>{"\"" + message + "\""});
  f.Unload();

  // A run that stops says why, as its report does.
  prepare(s, testing::portalFrame());
  s.drive().write("C:\\KVT\\P.CVL", "");
  s->expectMsgBox("THE 2D ANALYSIS STOPPED: P.CVL ENDS BEFORE LINE 1, WHICH SHOULD HOLD THE "
                  "JOINTS OF MEMBER 1");
  f.Show();
}

void installEngine(Suite& s, const std::string& name) {
  std::filesystem::copy_file(std::filesystem::path(KVT_ENGINES_DIR) / name,
                             s.drive().real("C:\\KVT\\" + name),
                             std::filesystem::copy_options::overwrite_existing);
}

TEST(PlaneFrameRoad, EnginesLeaveTheFilesOfTheRunForm) {
  Suite s;
  testing::portalFrame().write(s.drive());
  installEngine(s, "PREP2DF.EXE");
  installEngine(s, "FRAME2D.EXE");
  s.drive().write("C:\\KVT\\CUUD.DAT", "");
  auto& panel = s.form<frm2Dframe>("frm2Dframe");
  panel.Show();
  s->click(panel.runinputcmd);
  host::waitForStartedPrograms();
  EXPECT_EQ(lines(s.drive(), "CUUD.DAT"), std::vector<std::string>{"4"});

  s->onModal("conti2dfrm", [&](ui::Form& form) {
    auto& f = static_cast<conti2dfrm&>(form);
    enter(s, f.Text1, "20000000");
    s->click(f.Option3);
    enter(s, f.Text2, "1");
    s->expectMsgBox(kClickFinish);
    enter(s, f.Text3, "1");
    s->click(f.Command1);
  });
  s->click(panel.runappcmd);
  host::waitForStartedPrograms();
  EXPECT_EQ(lines(s.drive(), "CONTI2D.CVL"),
            (std::vector<std::string>{"4", "20000000", "2", "1", "1"}));

  const char* files[] = {"APK12.DOC", "ELE.DAT", "ELE1.DAT", "MOMENT.FIX", "LOAD.FAC", "TRI.CVL",
                         "M1.CVL",    "M2.CVL",  "M3.CVL",   "M4.CVL",     "APK.CVL",  "DISPL.CVL"};
  std::map<std::string, std::string> byEngine;
  for (const char* name : files) byEngine[name] = s.drive().read(std::string("C:\\KVT\\") + name);
  ASSERT_EQ(lines(s.drive(), "APK12.DOC").size(), 3u + 6 + 8 + 6 + 5);  // and the factors
  EXPECT_EQ(lines(s.drive(), "ELE.DAT").size(), 8u);

  s.form<analfrm>("analfrm").Show();
  for (const char* name : files)
    EXPECT_EQ(s.drive().read(std::string("C:\\KVT\\") + name), byEngine[name]) << name;
}

}  // namespace
}  // namespace kvt
