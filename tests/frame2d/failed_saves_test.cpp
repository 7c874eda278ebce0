// Saving a plane frame or a truss over an earlier set when the disk is full: the set's file is as
// it was, the editor says which file and why, and stays open to save again.
#include <gtest/gtest.h>

#include <string>

#include "../support/full_disk.h"
#include "frame2d/design_workspace.h"
#include "frame2d/diagrams/single_member.h"
#include "editor_fixture.h"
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
             "saved with it, could not be written (Disk full). Every file not written is as it "
             "was before.");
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
         s->expectMsgBox(testing::diskFullText(R"(c:\KVT\COOD.dat)"));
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
             "saved with it, could not be written (Disk full). Every file not written is as it "
             "was before.");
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
              "A member named beam is already saved (C:\\Work\\beam.ssm). Replace its files with "
              "this member?")
             .answer(ui::vbYes);
         s->expectMsgBox(
             "The file C:\\Work\\beam.ssm could not be saved: C:\\KVT\\ELE.DAT, a file saved "
             "with it, could not be written (Disk full). Every file not written is as it was "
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
         s->expectMsgBox("Is this Truss Or Flat slab Frame with non-rectangle/non-square section?")
             .answer(ui::vbYes);
         s->expectMsgBox("Please click 'Run Analysis' for 2D Truss/Flat Slab");
         s->expectMsgBox(
             "The file C:\\Work\\again.dat could not be saved: C:\\Work\\againxy.txt, a file "
             "saved with it, could not be written (Disk full). Every file not written is as it "
             "was before.");
         s->click(f.editcmd);
         EXPECT_TRUE(f.loaded());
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
  });
}

}  // namespace
}  // namespace kvt
