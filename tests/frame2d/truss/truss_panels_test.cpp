// The truss run panel's steps and the editor's links, the explanation pages, and every form of
// the truss editor opening headless.
#include <gtest/gtest.h>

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
  // The section forms are closed as they open; what they say on the way is not this test's.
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
