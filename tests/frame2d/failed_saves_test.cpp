// Saving a plane frame or a truss over an earlier set when the disk is full: the set's file is as
// it was, the editor says which file and why, and stays open to save again.
#include <gtest/gtest.h>

#include <string>

#include "../support/full_disk.h"
#include "app/analysis_menu.h"
#include "app/main_menu.h"
#include "frame2d/design_workspace.h"
#include "frame2d/diagrams/single_member.h"
#include "editor_fixture.h"
#include "beam/beam_fixture.h"
#include "frame2d/unsaved_frame.h"
#include "truss/truss_fixture.h"

namespace kvt {
namespace {

using testing::Suite;

TEST(FailedSaves, AFullDiskKeepsTheEarlierSetOfAFrame) {
  testing::expectEachKeepsTheOldFile({
      {"plane frame editor, Save", R"(C:\Work\portal.dat)",
       [](Suite& s) {
         auto& f = s.form<Analisisfrm>("Analisisfrm");
         testing::expectSave(s, R"(C:\Work\portal.dat)");
         s->expectMsgBox(
              "A frame named portal is already saved (C:\\Work\\portal.dat). Replace its files "
              "with this frame?")
             .answer(ui::vbYes);
         s->expectMsgBox(
             "The file C:\\Work\\portal.dat could not be saved: c:\\KVT\\Tinput2.dat, a file "
             "saved with it, could not be written (Disk full). Every file is as it was "
             "before.");
         s->click(f.Command2);
         EXPECT_TRUE(f.loaded());
       },
       [](Suite& s) {
         auto& f = testing::portalByMouse(s);
         testing::loadPortal(s, f);
       }},
      {"plane frame editor, supports given up", R"(C:\KVT\COOD.dat)",
       [](Suite& s) {
         auto& f = s.form<Analisisfrm>("Analisisfrm");
         s->expectMsgBox("Is Drawing Complete? No Futher Editing is to be Done?").answer(ui::vbYes);
         s->expectAnyMsgBox().answer(ui::vbYes);
         s->expectInputBox(
              "Write Total number of frame joints excluding (Roller/Hinge/Fix) support "
              "joints(For folded plates support joint=0)")
             .answer("2");
         s->expectInputBox("Write Total number of (Roller/Hinge/Fix) supports of the frame")
             .answer("2");
         testing::answerSupports(s, {2, 0});
         s->expectMsgBox("No support type was chosen for support joint 4. Please choose one.")
             .answer(ui::vbCancel);
         s->expectMsgBox(testing::diskFullText(R"(c:\KVT\COOD.NEW)"));
         s->click(f.finishedbtn);
         EXPECT_FALSE(f.Option1.enabled());
       },
       [](Suite& s) {
         auto& f = testing::openEditor(s);
         testing::drawPortal(s, f);
       }},
      {"truss editor, Save", R"(C:\Work\roof.dat)",
       [](Suite& s) {
         auto& f = s.form<Analisisfrmtruss>("Analisisfrmtruss");
         testing::expectSave(s, R"(C:\Work\roof.dat)");
         s->expectMsgBox(
              "A frame named roof is already saved (C:\\Work\\roof.dat). Replace its files "
              "with this frame?")
             .answer(ui::vbYes);
         s->expectMsgBox(
             "The file C:\\Work\\roof.dat could not be saved: c:\\KVT\\Tinput1.dat, a file "
             "saved with it, could not be written (Disk full). Every file is as it was "
             "before.");
         s->click(f.Command2);
         EXPECT_TRUE(f.loaded());
       },
       [](Suite& s) {
         auto& f = testing::openTruss(s);
         testing::drawThreeSpans(s, f);
         s->click(f.Option1);
       }},
      {"single member, Finish", R"(C:\Work\beam.ssm)",
       [](Suite& s) {
         auto& f = s.form<SINGLESTATICMEMBERFRM>("SINGLESTATICMEMBERFRM");
         s->expectMsgBox("Save Data File Name");
         s->expectFileDialog().answerPaths({R"(C:\Work\beam.ssm)"});
         s->expectMsgBox(
              "A member named beam is already saved (C:\\Work\\beam.ssm). Replace it with "
              "this member?")
             .answer(ui::vbYes);
         s->expectMsgBox(
             "The file C:\\Work\\beam.ssm could not be saved: C:\\KVT\\ELE.DAT, a file saved "
             "with it, could not be written (Disk full). Every file is as it was "
             "before.");
         s->click(f.Command3);
         EXPECT_TRUE(f.loaded());
       },
       [](Suite& s) {
         auto& f = s.form<SINGLESTATICMEMBERFRM>("SINGLESTATICMEMBERFRM");
         f.Show();
         s->expectInputBox("Please Write The Length Of Member In M").answer("6");
         s->click(f.Option2);
       }},
      {"design workspace, re-save", R"(C:\Work\again.dat)",
       [](Suite& s) {
         auto& f = s.form<Designfrm>("Designfrm");
         s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbYes);
         for (int i = 1; i <= 3; ++i)
           s->expectMsgBox("Member no:" + std::to_string(i)).answer(ui::vbNo);
         s->expectMsgBox("Resave the Data File Name");
         s->expectFileDialog().answerPaths({R"(C:\Work\again.dat)"});
         s->expectMsgBox(
              "A frame named again is already saved (C:\\Work\\again.dat). Replace its files "
              "with this frame?")
             .answer(ui::vbYes);
         s->expectMsgBox("Is this Truss Or Flat slab Frame with non-rectangle/non-square section?")
             .answer(ui::vbYes);
         // The failure is told, and the analysis is not offered on input that may not be saved.
         s->expectMsgBox(
             "The file C:\\Work\\again.dat could not be saved: C:\\Work\\againxy.txt, a file "
             "saved with it, could not be written (Disk full). Every file is as it was "
             "before.");
         s->click(f.editcmd);
         EXPECT_TRUE(f.loaded());
         EXPECT_EQ(f.openedFramePath, R"(C:\Work\portal.dat)");
       },
       [](Suite& s) {
         auto& editor = testing::portalByMouse(s);
         testing::loadPortal(s, editor);
         testing::expectSave(s, R"(C:\Work\portal.dat)");
         s->click(editor.Command2);
         s->expectAnyMsgBox();
         editor.Unload();
         auto& f = s.form<Designfrm>("Designfrm");
         f.Show();
         s->expectFileDialog().answerPaths({R"(C:\Work\portal.dat)"});
         s->click(f.opencmd);
       }},
      {"truss editor, Finish", R"(C:\KVT\COOD.dat)",
       [](Suite& s) {
         auto& f = s.form<Analisisfrmtruss>("Analisisfrmtruss");
         s->expectMsgBox("Is Drawing Complete? No Futher Editing is to be Done?").answer(ui::vbYes);
         s->expectAnyMsgBox().answer(ui::vbYes);
         s->expectInputBox(
              "Write Total number of frame joints excluding (Roller/Hinge/Fix) support joints ")
             .answer("2");
         s->expectInputBox("Write Total number of (Roller/Hinge/Fix) supports of the frame ")
             .answer("2");
         testing::answerSupports(s, {2, 1}, {10});
         s->expectMsgBox(testing::diskFullText(R"(c:\KVT\COOD.NEW)"));
         s->click(f.finishedbtn);
         // Finish can be asked again; the loads wait for a finished drawing.
         EXPECT_TRUE(f.finishedbtn.enabled());
         EXPECT_FALSE(f.Option1.enabled());
         EXPECT_FALSE(f.Option2.enabled());
       },
       [](Suite& s) {
         auto& f = testing::openTruss(s);
         for (int i = 0; i < 3; ++i) testing::drawTrussMember(s, f, 3 * i, 0, 3 * i + 3, 0);
         for (int box : {1, 3, 0, 5}) s->click(f.positiontxt(box));
       }},
      {"design workspace, re-save of the frame opened", R"(C:\KVT\COOD.dat)",
       [](Suite& s) {
         auto& f = s.form<Designfrm>("Designfrm");
         s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbYes);
         s->expectMsgBox("Member no:1").answer(ui::vbNo);
         s->expectMsgBox("Resave the Data File Name");
         s->expectFileDialog().answerPaths({R"(C:\Work\portal.dat)"});
         s->expectMsgBox("Is this Truss Or Flat slab Frame with non-rectangle/non-square section?")
             .answer(ui::vbNo);
         s->expectMsgBox("Is this 2D Frame,Flat slab Frame with rectangle/square section Or "
                         "Folded plate?")
             .answer(ui::vbYes);
         s->expectMsgBox(
             "The file C:\\Work\\portal.dat could not be saved: C:\\Work\\portalxy.txt, a file "
             "saved with it, could not be written (Disk full). Every file is as it was "
             "before.");
         s->click(f.editcmd);
       },
       [](Suite& s) {
         s.drive().write(R"(C:\Work\portal.dat)",
                         "1,1,2,5,0,.3,.45\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
         s.drive().write(R"(C:\Work\portalxy.txt)", "0\r\n0,30000,50000,30000,1,2,.3,.45,25\r\n-1\r\n");
         s.drive().write(R"(C:\Work\portal.sup)", "1,0,0,0\r\n2,4,0,0\r\n-1,0,0,0\r\n");
         std::string loads;
         for (int k = 1; k <= 21; ++k) loads += std::to_string(k) + (k == 1 ? ",10\r\n" : ",0\r\n");
         s.drive().write(R"(C:\Work\portalprop.txt)", loads + "0,0\r\n");
         auto& f = s.form<Designfrm>("Designfrm");
         f.Show();
         s->expectFileDialog().answerPaths({R"(C:\Work\portal.dat)"});
         s->click(f.opencmd);
         // Opened, the frame changed no working file: COOD.dat is still the one saved before.
         ASSERT_EQ(frameModel2D().membersRead, 1);
         ASSERT_EQ(s.drive().read(R"(C:\KVT\COOD.dat)").substr(0, 12), "the file as ");
       }},
  });
}


// The three plane editors, each with a drawing made and not saved, and one save of it.
struct EditorCase {
  const char* editor;
  std::function<ui::Form&(Suite&)> prepare;  // a drawing made, not saved
  std::function<void(Suite&, ui::Form&, bool)> save;  // one save, failing or not
  ui::CommandButton* (*design)(ui::Form&);      // the "Design" button, where there is one
  const char* savedAs;                           // the set `save` writes
};

std::vector<EditorCase> editorCases() {
  return {
      {"plane frame editor",
       [](Suite& s) -> ui::Form& {
         auto& f = testing::portalByMouse(s);
         testing::loadPortal(s, f);
         return f;
       },
       [](Suite& s, ui::Form& f, bool failing) {
         testing::expectSave(s, R"(C:\Work\portal.dat)");
         if (failing) s->expectAnyMsgBox();  // the failure, told with the file and why
         s->click(static_cast<Analisisfrm&>(f).Command2);
       },
       [](ui::Form& f) { return &static_cast<Analisisfrm&>(f).Command43; },
       R"(C:\Work\portal)"},
      {"truss editor",
       [](Suite& s) -> ui::Form& {
         auto& f = testing::openTruss(s);
         testing::drawThreeSpans(s, f);
         s->click(f.Option1);
         return f;
       },
       [](Suite& s, ui::Form& f, bool failing) {
         testing::expectSave(s, R"(C:\Work\roof.dat)");
         if (failing) s->expectAnyMsgBox();
         s->click(static_cast<Analisisfrmtruss&>(f).Command2);
       },
       [](ui::Form& f) { return &static_cast<Analisisfrmtruss&>(f).Command43; },
       R"(C:\Work\roof)"},
      {"beam editor",
       [](Suite& s) -> ui::Form& {
         auto& f = testing::openBeamEditor(s);
         testing::drawSpans(s, f, 2);
         testing::finishBeam(s, f, "3");
         testing::fillTables(s, {{}, {}, {}, {}});
         return f;
       },
       [](Suite& s, ui::Form& f, bool failing) {
         for (int i = 0; i < 2; ++i) {
           s->expectMsgBox(testing::kSelectMember).answer(ui::vbYes);
           s->expectMsgBox(testing::kFillTable);
         }
         testing::expectSave(s, R"(C:\Work\beam.dat)");
         if (failing) s->expectAnyMsgBox();
         s->pressKey(static_cast<Analisisfrmbeam&>(f).membernotxt, ui::vbKeyReturn);
       },
       nullptr, R"(C:\Work\beam)"},
  };
}

// After a save that failed, the editor no longer points to the design form as if the frame were
// saved: "Design" says it is not, closing asks first (No keeps the editor and the frame), and a
// save that then succeeds brings the usual pointer back.
TEST(FailedSaves, AnEditorWhoseSaveFailedSaysTheFrameIsNotSavedAndAsksBeforeClosing) {
  const std::vector<EditorCase> cases = editorCases();
  for (const EditorCase& c : cases) {
    SCOPED_TRACE(c.editor);
    Suite s;
    s.drive().makeFolder(R"(C:\Work)");
    ui::Form& f = c.prepare(s);
    {
      testing::FullDisk full;
      c.save(s, f, true);
    }
    if (c.design) {
      ui::CommandButton& design = *c.design(f);
      design.setEnabled(true);
      s->expectMsgBox(frame2d::kNotSavedDesignMessage);
      s->click(design);
    }
    s->expectMsgBox(frame2d::kCloseNotSavedQuestion).answer(ui::vbNo);
    f.userClose();
    ASSERT_TRUE(f.loaded());
    if (c.design) {
      // Saved now: the usual pointer, and the editor closes without a question.
      c.save(s, f, false);
      s->expectMsgBox(frame2d::kDesignFrameMessage);
      s->click(*c.design(f));
      s->expectMsgBox(frame2d::kDesignFrameMessage);
      f.userClose();
      EXPECT_FALSE(f.loaded());
    } else {
      s->expectMsgBox(frame2d::kCloseNotSavedQuestion).answer(ui::vbYes);
      f.userClose();
      EXPECT_FALSE(f.loaded());
    }
    EXPECT_NO_THROW(s->verifyAllShown());
  }
}

// Closing `f` asks `question`: Cancel (also Enter) goes back to the drawing whole, OK closes
// with the usual pointer to the design form.
void expectCloseAsks(Suite& s, ui::Form& f, const std::string& question) {
  const double udl = frameModel2D().memberUdl(0), x2 = frameModel2D().memberX2(0);
  s->expectMsgBox(question).answerDefault();
  f.userClose();
  ASSERT_TRUE(f.loaded());
  EXPECT_EQ(frameModel2D().memberUdl(0), udl);
  EXPECT_EQ(frameModel2D().memberX2(0), x2);
  s->expectMsgBox(question).answer(ui::vbOK);
  s->expectMsgBox(frame2d::kDesignFrameMessage);
  f.userClose();
  EXPECT_FALSE(f.loaded());
  s->verifyAllShown();
}

// A drawing never saved is not lost unasked: closing asks first, Cancel (also Enter) goes back
// to it whole, OK closes with the usual pointer to the design form; a drawing saved closes as
// before.
TEST(UnsavedDrawings, ClosingAnEditorAsksBeforeADrawingNeverSavedIsLost) {
  for (const EditorCase& c : editorCases()) {
    SCOPED_TRACE(c.editor);
    {
    Suite s;
    s.drive().makeFolder(R"(C:\Work)");
    ui::Form& f = c.prepare(s);
    expectCloseAsks(s, f, frame2d::kCloseNeverSavedQuestion);
    }
    Suite saved;
    saved.drive().makeFolder(R"(C:\Work)");
    ui::Form& g = c.prepare(saved);
    c.save(saved, g, false);
    saved->expectMsgBox(frame2d::kDesignFrameMessage);
    g.userClose();
    EXPECT_FALSE(g.loaded());
    saved->verifyAllShown();
  }
}

// A drawing changed after its save is asked about as such: the question names the set it was
// saved as and says that the changes would be lost, not the frame; Cancel keeps the change.
TEST(UnsavedDrawings, ClosingAfterAChangeSinceTheSaveNamesTheSetSaved) {
  for (const EditorCase& c : editorCases()) {
    SCOPED_TRACE(c.editor);
    Suite s;
    s.drive().makeFolder(R"(C:\Work)");
    ui::Form& f = c.prepare(s);
    c.save(s, f, false);
    frameModel2D().memberUdl(0) = frameModel2D().memberUdl(0) + 5;  // a load edited after the save
    const std::string asked = frame2d::closeChangedQuestion(c.savedAs);
    EXPECT_NE(asked.find(c.savedAs), std::string::npos) << asked;
    expectCloseAsks(s, f, asked);
  }
}

// Another form that works on the one shared plane model (another editor, the design workspace),
// opened from the menus while an editor is open (the start form's "open the main form" leads
// back to them), would clear or read over a drawing not saved: it opens only once the editor has
// closed through its own close question. Cancel (the default) keeps the editor, its drawing and
// the menu, and the other form stays shut; OK closes the editor and opens the other; a drawing
// saved gives way unasked.
TEST(UnsavedDrawings, AnotherFormOnTheSharedModelOpensOnlyOnceTheEditorMayClose) {
  struct Other {
    const char* form;
    const char* menu;
    std::function<void(Suite&, ui::Form&)> open;
  };
  const Other others[] = {
      {"Analisisfrmbeam", "mainanalysisfrm",
       [](Suite& s, ui::Form& menu) { s->click(static_cast<mainanalysisfrm&>(menu).beambtn); }},
      {"Designfrm", "mainfrm",
       [](Suite& s, ui::Form& menu) { s->select(static_cast<mainfrm&>(menu).selectedmodtab, 2); }},
      {"Analisisfrm", "mainanalysisfrm",
       [](Suite& s, ui::Form& menu) { s->click(static_cast<mainanalysisfrm&>(menu).framebtn); }},
  };
  const std::vector<EditorCase> cases = editorCases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const EditorCase& c = cases[i];
    const Other& other = others[i];
    SCOPED_TRACE(std::string(c.editor) + " under " + other.form);
    auto openOther = [&](Suite& s) {
      ui::Form& menu = *ui::forms().find(other.menu);
      menu.Show();
      other.open(s, menu);
      return &menu;
    };
    {
      Suite s;
      s.drive().makeFolder(R"(C:\Work)");
      ui::Form& f = c.prepare(s);
      // The shared model whole: every member's ends, sizes and loads.
      const std::uint64_t model = frame2d::DrawingPrint().value();
      const int members = frameModel2D().memberCount;
      s->expectMsgBox(frame2d::kCloseNeverSavedQuestion).answerDefault();
      ui::Form* menu = openOther(s);
      s->verifyAllShown();
      EXPECT_TRUE(f.loaded());
      EXPECT_TRUE(menu->loaded());
      EXPECT_FALSE(ui::forms().isLoaded(other.form));
      EXPECT_EQ(frame2d::DrawingPrint().value(), model);
      EXPECT_EQ(frameModel2D().memberCount, members);
      s->expectMsgBox(frame2d::kCloseNeverSavedQuestion).answer(ui::vbOK);
      s->expectMsgBox(frame2d::kDesignFrameMessage);
      openOther(s);
      s->verifyAllShown();
      EXPECT_FALSE(f.loaded());
      EXPECT_TRUE(ui::forms().isLoaded(other.form));
    }
    Suite saved;
    saved.drive().makeFolder(R"(C:\Work)");
    ui::Form& g = c.prepare(saved);
    c.save(saved, g, false);
    saved->expectMsgBox(frame2d::kDesignFrameMessage);
    openOther(saved);
    saved->verifyAllShown();
    EXPECT_FALSE(g.loaded());
    EXPECT_TRUE(ui::forms().isLoaded(other.form));
  }
}

}  // namespace
}  // namespace kvt
