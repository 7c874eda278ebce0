// The truss run panel's steps and the editor's links, the explanation pages, and every form of
// the truss editor opening headless.
#include <gtest/gtest.h>

#include "app/engine_launch.h"
#include "frame2d/truss/truss_panels.h"
#include "../../support/full_disk.h"
#include "truss_fixture.h"
#include "ui/application.h"

namespace kvt {
namespace {

using testing::Suite;

TEST(TrussRunPanel, RunAnalysisOpensThePanelForNewSections) {
  Suite s;
  auto& f = testing::openTruss(s);
  EXPECT_FALSE(f.Command5.visible());
  s->click(f.runcmd);
  EXPECT_TRUE(f.Command5.visible());
  EXPECT_EQ(shared().sectionInputRequest.sectionInputMode, -1);
  auto& panel = s.form<frmtrussprop>("frmtrussprop");
  ASSERT_TRUE(panel.visible());
  EXPECT_TRUE(panel.minertcmd.enabled());
  EXPECT_FALSE(panel.runinputcmd.enabled());
  s.installAllEngines();
  // The section forms are closed as they open, on the truss's sections saved before; what they
  // say on the way is not this test's.
  SectionInputRequest& r = shared().sectionInputRequest;
  r.sectionFile1 = R"(C:\KVT\roof1.cvl)";
  r.sectionFile2 = R"(C:\KVT\roof2.cvl)";
  r.sectionFile3 = R"(C:\KVT\roof3.cvl)";
  s.drive().write(r.sectionFile1, "3\r\n");
  s.drive().write(r.sectionFile2, "1\r\n1\r\n1\r\n");
  s.drive().write(r.sectionFile3, "0.3,0.5\r\n");
  s->allowUnscriptedMsgBoxes(true);
  s->onModal("MINERTFRM", [](ui::Form&) {});
  s->click(panel.minertcmd);
  EXPECT_EQ(s.journal("start").back(), "start C:\\KVT\\SECPROP.EXE");
  EXPECT_EQ(outputRequest().outputSelector, 1);
  EXPECT_TRUE(panel.runinputcmd.enabled());
  EXPECT_TRUE(panel.outputcmd.enabled());
  s->click(panel.runinputcmd);
  EXPECT_EQ(s.journal("start").back(), "start C:\\KVT\\PREPTRUS.EXE");
  EXPECT_EQ(outputRequest().outputSelector, 2);
  EXPECT_TRUE(panel.runappcmd.enabled());
  s->click(panel.minertcmd);  // the sections again: the input has to be prepared again
  EXPECT_FALSE(panel.runappcmd.enabled());
}

TEST(TrussRunPanel, EditedSectionsAreCopiedAndAMissingSectionFileIsNamed) {
  Suite s;
  s.drive().makeFolder("C:\\KVT");
  s.installAllEngines();
  SectionInputRequest& r = shared().sectionInputRequest;
  r.sectionInputMode = 0;
  r.sectionFile1 = R"(C:\KVT\roof1.cvl)";
  r.sectionFile2 = R"(C:\KVT\roof2.cvl)";
  r.sectionFile3 = R"(C:\KVT\roof3.cvl)";
  s.drive().write(r.sectionFile1, "3\r\n");
  s.drive().write(r.sectionFile2, "1\r\n1\r\n1\r\n");
  s.drive().write(R"(C:\KVT\mnt2.cvl)", "old\r\n");
  auto& panel = s.form<frmtrussprop>("frmtrussprop");
  panel.Show();
  s->onModal("minerteditfrm", [](ui::Form&) {});
  s->expectMsgBox(
      "The section file \"C:\\KVT\\roof3.cvl\" of this model is missing. Please give the "
      "sections of its members with \"Find M.I\" from the truss editor.");
  s->click(panel.minertcmd);
  EXPECT_TRUE(s.journal("start").empty());
  EXPECT_FALSE(panel.runinputcmd.enabled());
  EXPECT_EQ(s.drive().read(R"(C:\KVT\mnt2.cvl)"), "old\r\n");

  s.drive().write(r.sectionFile3, "0.3,0.5\r\n");
  // A copy that cannot be written is told, and the section program is not started on the
  // sections left there.
  s->expectMsgBox("The file C:\\KVT\\mnt.cvl could not be saved (Disk full). The file as it was "
                  "before is kept.");
  {
    testing::FullDisk full;
    s->click(panel.minertcmd);
  }
  EXPECT_TRUE(s.journal("start").empty());
  EXPECT_EQ(s.drive().read(R"(C:\KVT\mnt2.cvl)"), "old\r\n");
  EXPECT_EQ(ui::app().mousePointer(), ui::vbDefault);
  s->click(panel.minertcmd);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\mnt.cvl)"), "3\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\mnt2.cvl)"), "0.3,0.5\r\n");
  EXPECT_EQ(s.journal("start").back(), "start C:\\KVT\\SECPROP.EXE");
}

// The section input of a truss just drawn writes the working section files at its Finish only:
// closed before it, the section program is never started on the sections another model left
// there. The truss's own section files, saved at an earlier Finish, are taken in their place, as
// the close offers; without them nothing starts and the user is told; a close that chose not to
// run starts nothing.
TEST(TrussRunPanel, NewSectionsClosedUnfinishedNeverRunOnAnotherModelsSections) {
  struct Case {
    const char* what;
    bool ownSaved;   // this truss's section files saved at an earlier Finish
    bool withdrawn;  // the close answered "No: close without starting the design"
    bool runs;
  };
  const Case cases[] = {
      {"no sections saved for this truss", false, false, false},
      {"this truss's sections saved before", true, false, true},
      {"closed choosing not to run", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Suite s;
    s.drive().makeFolder("C:\\KVT\\QUBREN");
    s.installAllEngines();
    // Another model's sections, left by the section input's last Finish.
    s.drive().write(R"(C:\KVT\mnt.cvl)", "7\r\n");
    s.drive().write(R"(C:\KVT\mnt1.cvl)", "2\r\n");
    s.drive().write(R"(C:\KVT\mnt2.cvl)", "0.23,0.6\r\n");
    SectionInputRequest& r = shared().sectionInputRequest;
    r.sectionFile1 = R"(C:\KVT\QUBREN\roof1.cvl)";
    r.sectionFile2 = R"(C:\KVT\QUBREN\roof2.cvl)";
    r.sectionFile3 = R"(C:\KVT\QUBREN\roof3.cvl)";
    r.sectionFile4 = R"(C:\KVT\QUBREN\roof4.cvl)";
    r.trussXyFilePath = R"(C:\KVT\QUBREN\roofxy.txt)";
    s.drive().write(r.trussXyFilePath, "2\r\n-1,0,0,0,0,0,0,0,0\r\n");
    if (c.ownSaved) {
      s.drive().write(r.sectionFile1, "3\r\n");
      s.drive().write(r.sectionFile2, "1\r\n1\r\n1\r\n");
      s.drive().write(r.sectionFile3, "0.3,0.5\r\n");
      s.drive().write(r.sectionFile4, "1,1,0.3,0.5,0,0,0,0\r\n");
    }
    auto& truss = testing::openTruss(s);
    s->click(truss.runcmd);
    ASSERT_EQ(r.sectionInputMode, -1);
    auto& panel = s.form<frmtrussprop>("frmtrussprop");
    s->onModal("MINERTFRM", [&c](ui::Form&) {
      if (c.withdrawn) withdrawLaunch();
    });
    if (!c.ownSaved)
      s->expectMsgBox(
          "No sections of this truss were saved: the section input was closed before its "
          "Finish, and the sections left in the working folder are another model's. The section "
          "program was not started: please give the sections with \"Find M.I\" and click "
          "\"Finish\".");
    s->click(panel.minertcmd);
    s->verifyAllShown();
    EXPECT_EQ(!s.journal("start").empty(), c.runs);
    EXPECT_EQ(panel.runinputcmd.enabled(), c.runs);
    EXPECT_EQ(s.drive().read(R"(C:\KVT\mnt.cvl)"), c.runs ? "3\r\n" : "7\r\n");
    EXPECT_EQ(s.drive().read(R"(C:\KVT\mnt2.cvl)"), c.runs ? "0.3,0.5\r\n" : "0.23,0.6\r\n");
    EXPECT_EQ(ui::app().mousePointer(), ui::vbDefault);
  }
}

TEST(TrussLinks, DesignExplainationAndClosing) {
  Suite s;
  auto& f = testing::openTruss(s);
  s->expectMsgBox("Please Open *Program list* on *design form* to design elements of this frame");
  s->click(f.Command43);
  s->expectMsgBox("Please Open *Program list* on *design form* to design elements of this frame");
  f.Unload();
  EXPECT_TRUE(s.loaded("mainfrm"));
  EXPECT_EQ(shared().memberDiagramRequest.frame2dKind, 1);
}

TEST(ExplanationPages, TheMenuOpensItsPagesAndClosingItBringsTheAnalysisMenu) {
  Suite s;
  auto& menu = s.form<explainfrm>("explainfrm");
  menu.Show();
  s->click(menu.Command3);
  ASSERT_NE(s.loaded("exptrussfrm"), nullptr);
  EXPECT_EQ(s.loaded("exptrussfrm")->caption(), "EXPLAINATION FOR 2D TRUSS / FRAME");
  s->click(menu.Command1);
  auto& page = s.form<exp2dframe>("exp2dframe");
  EXPECT_EQ(page.OLE1.text().substr(0, 22), "ANALYSIS OF A 2D FRAME");
  menu.Unload();
  EXPECT_TRUE(s.loaded("mainanalysisfrm"));
  EXPECT_TRUE(s.loaded("exptrussfrm"));
}

TEST(TrussForms, EveryFormOpensHeadless) {
  for (const char* name : {"Analisisfrmtruss", "frmtrussprop", "explainfrm", "exp2dframe",
                           "expforbeam", "exptrussfrm", "empgeneral", "expforload",
                           "supportfrm", "RollerSupport"}) {
    Suite s;
    s->allowUnscriptedMsgBoxes(true);
    s.drive().makeFolder("C:\\KVT");
    ASSERT_TRUE(ui::forms().isBuilt(name)) << name;
    ui::forms().show(name, ui::vbModeless);
    EXPECT_TRUE(s.loaded(name)) << name;
  }
}

}  // namespace
}  // namespace kvt
