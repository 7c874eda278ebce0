// The run parameters of the 3D analysis, the load pattern page and the member load preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "../app/suite.h"
#include "app/program_list.h"
#include "app/shared_state.h"
#include "host/process.h"
#include "frame3d/load_preview.h"
#include "frame3d/run_parameters.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::Suite;
using Place = LOADPREVIEWFRM::Place;

// Drives the run parameter form, the load pattern page and the load preview as a user would, then
// checks the files written or the lines shown. Typing a value means setting the text and pressing
// Return, since Return is what checks a modulus box and moves the focus on. Input files and shared
// load values are put in place before a form is shown. One test goes further and lets the launcher
// start the real engine on the parameters just taken.
void enter(Suite& s, ui::TextBox& box, const std::string& text) {
  box.setText(text);
  s->pressKey(box, ui::vbKeyReturn);
}

// The default disp.cvl gives three rows in load.fac. Callers pass a shorter text to get the
// single-row case. Both moduli are already entered on return, so Command1 can write at once.
ANAL3DFRM& openRunParameters(Suite& s, const std::string& disp = "1\r\n3,1\r\n0\r\n") {
  s.drive().makeFolder(R"(C:\KVT)");
  s.drive().write(R"(C:\KVT\disp.cvl)", disp);
  auto& f = s.form<ANAL3DFRM>("ANAL3DFRM");
  f.Show();
  enter(s, f.Text1, "25000000");
  enter(s, f.Text2, "10000000");
  return f;
}

TEST(RunParameters, EachOptionWritesItsCodeAndOneFactorRowPerLoadCase) {
  struct Case {
    int option;
    // Both files start with the option's code: 1 goes with factor 1.5 and 2 writes code 0 with
    // 1.2. Option 3 writes code 2, adds its two typed factors to APM13.CVL on lines of their own,
    // and repeats only the first, 1.5, in load.fac. With no option picked, only the moduli line is
    // written and load.fac reads as empty.
    std::string apm13, loadFac;
  } cases[] = {
      {1, "25000000,10000000\r\n1\r\n", "1,1.5\r\n1,1.5\r\n1,1.5\r\n"},
      {2, "25000000,10000000\r\n0\r\n", "0,1.2\r\n0,1.2\r\n0,1.2\r\n"},
      {3, "25000000,10000000\r\n2\r\n1.5\r\n-1.2\r\n", "2,1.5\r\n2,1.5\r\n2,1.5\r\n"},
      {0, "25000000,10000000\r\n", ""},
  };
  for (const Case& c : cases) {
    Suite s;
    auto& f = openRunParameters(s);
    if (c.option == 1) s->click(f.Option1);
    if (c.option == 2) s->click(f.Option2);
    if (c.option == 3) {
      s->click(f.Option3);
      // The factor box must be showing once option three is picked, before a factor is typed into
      // it.
      EXPECT_TRUE(f.Text3.visible());
      enter(s, f.Text3, "1.5");
      enter(s, f.Text4, "-1.2");
    }
    s->click(f.Command1);
    EXPECT_EQ(s.drive().read(R"(C:\KVT\APM13.CVL)"), c.apm13) << c.option;
    EXPECT_EQ(s.drive().read(R"(C:\KVT\load.fac)"), c.loadFac) << c.option;
    // The frame type is 2 whichever option is picked, and also when none is.
    EXPECT_EQ(s.drive().read(R"(C:\KVT\FRAMETYPE.CVL)"), "2\r\n");
    EXPECT_FALSE(f.loaded());
  }
}

TEST(RunParameters, OptionThreeThenOneKeepsTheBoxesButWritesOptionOne) {
  Suite s;
  auto& f = openRunParameters(s);
  s->click(f.Option3);
  enter(s, f.Text3, "1.5");
  s->click(f.Option1);
  // The box stays on show with its 1.5, yet the file below ends after code 1: the option picked
  // last decides what is written, not what the boxes hold.
  EXPECT_TRUE(f.Text3.visible());
  s->click(f.Command1);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APM13.CVL)"), "25000000,10000000\r\n1\r\n");
}

TEST(RunParameters, AnEmptyModulusIsAskedForAndNothingIsWritten) {
  Suite s;
  s.drive().makeFolder(R"(C:\KVT)");
  auto& f = s.form<ANAL3DFRM>("ANAL3DFRM");
  f.Show();
  // The message is announced before the key press that raises it, because the box comes up during
  // that press.
  s->expectMsgBox("Please Enter the value");
  s->pressKey(f.Text1, ui::vbKeyReturn);
  EXPECT_TRUE(f.Text1.hasFocus());
  enter(s, f.Text1, "25000000");
  EXPECT_TRUE(f.Text2.hasFocus());
  // With an option picked and the first modulus entered, the empty Text2 is the one thing left to
  // hold Command1 back.
  s->click(f.Option1);
  s->expectMsgBox("Please Enter the value");
  s->click(f.Command1);
  // A refused run keeps the form open and puts the focus in the box that needs a value.
  EXPECT_TRUE(f.loaded());
  EXPECT_TRUE(f.Text2.hasFocus());
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\APM13.CVL)"));
}

TEST(RunParameters, AShortLoadCaseFileCountsAsOneLoadCase) {
  // One text has a single line and the other is empty, so neither has the second line of the
  // default file. Both must still give one factor row.
  for (const char* disp : {"6,1,1\r\n", ""}) {
    Suite s;
    auto& f = openRunParameters(s, disp);
    s->click(f.Option2);
    s->click(f.Command1);
    EXPECT_EQ(s.drive().read(R"(C:\KVT\load.fac)"), "0,1.2\r\n");
    EXPECT_EQ(s.drive().read(R"(C:\KVT\FRAMETYPE.CVL)"), "2\r\n");
  }
}

// The launcher's 3D "Run Analysis": the run parameters taken, then the real analysis engine on
// them. A cantilever 4 m along X pushed down at its end by 10 kN, under a load factor of 1.5.
TEST(RunParameters, RunAnalysisTakesThemAndTheEngineRunsOnThem) {
  Suite s;
  s.drive().write("C:\\KVT\\INPUT4.DOC",
                  "1,7,7,7,1,2,3,7,7,7,4,5,6,4,0,0,.06,.0002,.0005,.0003\r\n"
                  "1,7,7,7,1,2,3,7,7,7,4,5,6,4,0,0,.06,.0002,.0005,.0003\r\n"
                  "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,-10\r\n"
                  "0,0,0,0\r\n0,0,0\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
  s.drive().write("C:\\KVT\\APM11.CVL", "1\r\n");
  s.drive().write("C:\\KVT\\APM12.CVL", "1\r\n");
  s.drive().write("C:\\KVT\\disp.cvl", "6,1,1\r\n");
  // The engine is copied to the host path behind the test drive, since the launcher starts it as a
  // real program. This form of copy_file throws if the source is missing.
  std::filesystem::copy_file(std::string(KVT_ENGINES_DIR) + "/FRAME3D.EXE",
                             s.drive().real("C:\\KVT\\FRAME3D.EXE"));
  // Registered before the launcher's click, because the modal form opens and has to be answered
  // while that click is still running.
  s->onModal("ANAL3DFRM", [&](ui::Form& form) {
    auto& f = static_cast<ANAL3DFRM&>(form);
    enter(s, f.Text1, "20000000");
    enter(s, f.Text2, "8000000");
    s->click(f.Option1);
    s->click(f.Command1);
  });
  auto& launcher = s.form<ProgramList>("ProgramList");
  launcher.Show();
  launcher.APM1cmd.userClick();
  // The engine is a separate process; its result file can be read only after it has ended.
  host::waitForStartedPrograms();
  EXPECT_EQ(s.drive().read("C:\\KVT\\APM13.CVL"), "20000000,8000000\r\n1\r\n");
  EXPECT_EQ(s.drive().read("C:\\KVT\\load.fac"), "1,1.5\r\n");
  // The load of 10 at the end of 4 m gives a moment of 40, and the factor 1.5 from option 1 makes
  // it 60.
  EXPECT_NE(s.drive().read("C:\\KVT\\APM1.DOC").find("BENDING MOMENT 1=           -60.00"),
            std::string::npos);
}

TEST(LoadPreview, HasOneHiddenLinePerDistinctSegment) {
  Suite s;
  auto& f = s.form<LOADPREVIEWFRM>("LOADPREVIEWFRM");
  EXPECT_EQ(f.Line1.Count(), LOADPREVIEWFRM::kSymbolLines);
  for (auto& [i, line] : f.Line1) EXPECT_FALSE(line->visible());
  // Symbols that list one segment share its line.
  EXPECT_EQ(LOADPREVIEWFRM::symbolLines(4, Place::Mid)[0],
            LOADPREVIEWFRM::symbolLines(5, Place::Mid)[0]);
}

// Gathers control array indexes into a set, so the order of the array does not matter in
// comparisons.
std::set<int> visibleLines(LOADPREVIEWFRM& f) {
  std::set<int> v;
  for (auto& [i, line] : f.Line1)
    if (line->visible()) v.insert(i);
  return v;
}

// Joins the lines of several symbols; a line shared by two of them counts once, just as it is
// shown once.
std::set<int> linesOf(std::initializer_list<std::pair<int, Place>> symbols) {
  std::set<int> v;
  for (auto [k, p] : symbols)
    for (int i : LOADPREVIEWFRM::symbolLines(k, p)) v.insert(i);
  return v;
}

TEST(LoadPreview, PlacesTheAxialSymbolByDistanceAlongAFiveMetreMember) {
  struct Case {
    double distance;
    // Empty where no symbol is expected. On this member 5.05, slightly past the end, still shows
    // at TP, while 5.2 and -1 show nothing.
    std::optional<Place> place;
  } cases[] = {{0, Place::AtIp},   {2.5, Place::Mid},       {4.9, Place::AtTp},
               {5.05, Place::AtTp}, {5.2, std::nullopt}, {-1, std::nullopt}};
  for (const Case& c : cases) {
    Suite s;
    // The 3, 0 and 4 in the member's row give its length: the root of 3² + 0² + 4² is 5.
    s.drive().write(R"(C:\KVT\APM12.CVL)", "2\r\n1,1,2,3,0,4,.3,.45\r\n0,0,0,0,0,0,0,0\r\n");
    SpaceFrameLoads& loads = spaceFrameLoads();
    loads.loadMember = 1;
    loads.loadComponent(4)(1) = 12;
    // Component 10 is the distance that belongs to the load in component 4.
    loads.loadComponent(10)(1) = c.distance;
    loads.loadComponent(1)(1) = -3;  // a negative load shows like a positive one
    auto& f = s.form<LOADPREVIEWFRM>("LOADPREVIEWFRM");
    f.Show();
    // Component 1 shows at every distance, so a case without a place still expects these lines.
    std::set<int> want = linesOf({{1, Place::Fixed}});
    if (c.place) want.merge(linesOf({{4, *c.place}}));
    EXPECT_EQ(visibleLines(f), want) << c.distance;
    s->click(f.Command1);
    EXPECT_FALSE(f.loaded());
  }
}

// No APM12.CVL is written, so there is no length to tell the ends apart, and a distance left at
// zero matches both IP and TP.
TEST(LoadPreview, WithoutTheMemberFileADistanceOfZeroShowsBothEnds) {
  Suite s;
  spaceFrameLoads().loadMember = 2;
  spaceFrameLoads().loadComponent(15)(2) = 4;
  auto& f = s.form<LOADPREVIEWFRM>("LOADPREVIEWFRM");
  f.Show();
  EXPECT_EQ(visibleLines(f), linesOf({{15, Place::AtIp}, {15, Place::AtTp}}));
}

TEST(LoadPattern, OpensWithItsPictureAndClosesWithExit) {
  Suite s;
  ui::forms().show("ldfrm");
  ui::Form* f = s.loaded("ldfrm");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->caption(), "Load Pattern");
  ui::Control* exit = f->controlNamed("Command1");
  ASSERT_NE(exit, nullptr);
  s->click(*exit);
  // Looked up by name again, because f must not be used once the form has closed.
  EXPECT_EQ(s.loaded("ldfrm"), nullptr);
}

}  // namespace
}  // namespace kvt
