// The design workspace on a saved portal frame: reopening, support colours, editing and
// re-saving without loss, deleting, and the member query.
#include "frame2d/design_workspace.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "analysis/frame_input.h"
#include "app/shared_state.h"
#include "frame2d/frame_files.h"
#include "frame2d/property_table.h"
#include "ui/application.h"
#include "runtime/files.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::Suite;

const char* const kPortal = R"(C:\my.frames\portal.dat)";

// Columns 3-1 and 4-2 of 3 m, beam 1-2 of 4 m with 10 kN/m; support 3 hinged, 4 fixed.
void savePortal(Suite& s) {
  s.drive().makeFolder(R"(C:\my.frames)");
  s.drive().write(R"(C:\KVT\COOD.DAT)", "3,7,0,0\r\n4,0,0,0\r\n-1,0,0,0\r\n");
  FrameModel2D& m = frameModel2D();
  const double rows[3][6] = {
      {0, 0, 0, 30000, 3, 1}, {0, 30000, 40000, 30000, 1, 2}, {40000, 0, 40000, 30000, 4, 2}};
  for (int i = 0; i < 3; ++i) {
    m.memberX1(i) = rows[i][0];
    m.memberY1(i) = rows[i][1];
    m.memberX2(i) = rows[i][2];
    m.memberY2(i) = rows[i][3];
    m.memberIp(i) = rows[i][4];
    m.memberTp(i) = rows[i][5];
    m.memberWidth(i) = .3;
    m.memberDepth(i) = i == 1 ? .6 : .45;
    m.setProjections(i);
  }
  m.memberUdl(1) = 10;
  m.memberP1(1) = -5;
  m.memberP1Dist(1) = 1.5;
  frame2d::SaveFrameFiles(m, 3, "2", frame2d::FrameFileSet::fromChosenPath(kPortal));
  resetShared();  // as a later session finds it
}

Designfrm& openSet(Suite& s, const std::string& path) {
  auto& f = s.form<Designfrm>("Designfrm");
  f.Show();
  s->expectFileDialog().answerPaths({path});
  s->click(f.opencmd);
  return f;
}

// The questions of a re-save as a plane frame under `target`, after the members were edited.
void expectFrameResave(Suite& s, const std::string& target) {
  s->expectMsgBox("Resave the Data File Name");
  s->expectFileDialog().answerPaths({target});
  s->expectMsgBox("Is this Truss Or Flat slab Frame with non-rectangle/non-square section?")
      .answer(ui::vbNo);
  s->expectMsgBox("Is this 2D Frame,Flat slab Frame with rectangle/square section Or Folded "
                  "plate?")
      .answer(ui::vbYes);
  s->expectMsgBox("Please click 'Run Analysis' for 2D Frame/Flat Slab/Folded Plates");
}

TEST(DesignWorkspace, ExistingFileDrawsJointsLabelsAndSupportColours) {
  Suite s;
  savePortal(s);
  auto& f = openSet(s, kPortal);
  EXPECT_EQ(frameModel2D().membersRead, 3);
  struct Box {
    int index;
    double left, top;
    const char* text;
    ui::Color colour;
  } boxes[] = {{0, 360, 9530, "3", kHingeColour},
               {1, 360, 8330, "1", f.positiontxt(1).foreColor()},
               {4, 1960, 9530, "4", kFixedColour}};
  for (const Box& b : boxes) {
    const ui::TextBox& box = f.positiontxt(b.index);
    EXPECT_TRUE(box.visible()) << b.index;
    EXPECT_EQ(box.left(), b.left) << b.index;
    EXPECT_EQ(box.top(), b.top) << b.index;
    EXPECT_EQ(box.text(), b.text) << b.index;
    EXPECT_EQ(box.foreColor(), b.colour) << b.index;
  }
  struct Label {
    int index;
    double left, top;
  } labels[] = {{0, 760, 8880}, {1, 935, 7980}, {2, 2360, 8880}};
  for (const Label& l : labels) {
    EXPECT_EQ(f.lblshow(l.index).caption(), "M" + std::to_string(l.index + 1));
    EXPECT_EQ(f.lblshow(l.index).left(), l.left) << l.index;
    EXPECT_EQ(f.lblshow(l.index).top(), l.top) << l.index;
  }
  EXPECT_FALSE(f.lblshow(3).visible());
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.DAT)"), "3,7,0,0\r\n4,0,0,0\r\n-1,0,0,0\r\n");
  EXPECT_TRUE(f.deletebtn.enabled());
  EXPECT_TRUE(f.Label1.visible());
  EXPECT_EQ(shared().sectionInputRequest.sectionFile2, R"(C:\my.frames\portal2.cvl)");

  s->expectMsgBox("Width= 0.3Depth=0.6");
  s->type(f.showmembertxt, "2");
  s->pressKey(f.showmembertxt, ui::vbKeyReturn);
  f.showmembertxt.setText("7");
  s->pressKey(f.showmembertxt, ui::vbKeyReturn);  // no such member: nothing shown
}

TEST(DesignWorkspace, EditAndResaveLosesNothingAndTheCopyReopensTheSame) {
  Suite s;
  savePortal(s);
  const std::string originalInput = s.drive().read(R"(C:\KVT\TINPUT2.DAT)");
  const std::string originalLoads = s.drive().read(R"(C:\KVT\TINPUT2.LOD)");
  auto& f = openSet(s, kPortal);
  s.drive().makeFolder(R"(C:\copies)");
  // The table shows member 2's stored section and its loads from the file; Enter keeps them.
  s->onModal("PropertyTable", [&s](ui::Form& form) {
    auto& t = static_cast<PropertyTable&>(form);
    EXPECT_EQ(t.SelectedMemberDepth.text(), "0.6");
    EXPECT_EQ(t.loadprop[2]->text(), "-5");
    s->pressKey(t.selectedmemberwidth, ui::vbKeyReturn);
    s->pressKey(t.SelectedMemberDepth, ui::vbKeyReturn);
    for (auto& box : t.loadprop) s->pressKey(*box, ui::vbKeyReturn);
  });
  auto editAndSave = [&](const std::string& target) {
    s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbNo);
    s->expectInputBox("Enter the Randomly Selected Member no:").answer("2");
    expectFrameResave(s, target);
    s->click(f.editcmd);
  };
  editAndSave(R"(C:\copies\copy.dat)");
  EXPECT_EQ(shared().memberDiagramRequest.frame2dKind, 2);
  EXPECT_EQ(shared().propertyTableRequest.editFromLoadedFile, 0);
  const struct {
    const char* copy;
    std::string expected;
  } files[] = {{R"(C:\copies\copy.dat)", s.drive().read(R"(C:\my.frames\portal.dat)")},
               {R"(C:\copies\copyprop.txt)", s.drive().read(R"(C:\my.frames\portalprop.txt)")},
               {R"(C:\copies\copyxy.txt)", s.drive().read(R"(C:\my.frames\portalxy.txt)")},
               {R"(C:\copies\copy.sup)", s.drive().read(R"(C:\my.frames\portal.sup)")},
               {R"(C:\KVT\TINPUT2.DAT)", originalInput},
               {R"(C:\KVT\TINPUT2.LOD)", originalLoads}};
  for (const auto& file : files) EXPECT_EQ(s.drive().read(file.copy), file.expected) << file.copy;

  // Close, reopen the copy and save it again: the same set comes out.
  f.Unload();
  EXPECT_EQ(frameModel2D().memberUdl(1), 0);
  openSet(s, R"(C:\copies\copy.dat)");
  EXPECT_EQ(f.positiontxt(0).foreColor(), kHingeColour);
  editAndSave(R"(C:\copies\again.dat)");
  for (const char* suffix : {".dat", "prop.txt", "xy.txt", ".sup"})
    EXPECT_EQ(s.drive().read(std::string(R"(C:\copies\again)") + suffix),
              s.drive().read(std::string(R"(C:\copies\copy)") + suffix))
        << suffix;

  s->click(f.analysisbtn);
  EXPECT_TRUE(f.Command6.visible());
  EXPECT_EQ(s.journal("show frm2Dframe").size(), 1u);
}

TEST(DesignWorkspace, DeleteRemovesWhatThereIsAndNamesWhatWasMissing) {
  Suite s;
  savePortal(s);
  std::filesystem::remove(s.drive().real(R"(C:\my.frames\portalprop.txt)"));
  s.drive().write(R"(C:\my.frames\portal1.cvl)", "1\r\n");
  auto& f = openSet(s, kPortal);
  // Enter is No: the files stay.
  s->expectMsgBox("Are You Sure Want to Delete this File?").answerDefault();
  s->click(f.deletebtn);
  EXPECT_TRUE(s.drive().exists(R"(C:\my.frames\portal.dat)"));
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->expectMsgBox("File not Found\r\n" R"(C:\my.frames\portalprop.txt)");
  s->click(f.deletebtn);
  for (const char* gone : {"portal.dat", "portalxy.txt", "portal.sup", "portal1.cvl"})
    EXPECT_FALSE(s.drive().exists(std::string(R"(C:\my.frames\)") + gone)) << gone;
  EXPECT_TRUE(f.loaded());

  savePortal(s);
  openSet(s, kPortal);
  s->expectMsgBox("Are You Sure Want to Delete this File?").answer(ui::vbYes);
  s->click(f.deletebtn);
  EXPECT_FALSE(f.loaded());
  EXPECT_FALSE(s.drive().exists(R"(C:\my.frames\portalprop.txt)"));
  EXPECT_FALSE(s.journal("show mainfrm").empty());
}

TEST(DesignWorkspace, SetWithoutLoadFileIsNotGivenTheLoadsOfTheFrameOpenedBefore) {
  Suite s;
  savePortal(s);
  auto& f = openSet(s, kPortal);
  s->click(f.showcmd);
  EXPECT_EQ(frameModel2D().memberUdl(1), 10);
  for (const char* suffix : {".dat", "xy.txt"})
    s.drive().write(std::string(R"(C:\my.frames\bare)") + suffix,
                    s.drive().read(std::string(R"(C:\my.frames\portal)") + suffix));
  openSet(s, R"(C:\my.frames\bare.dat)");
  s->expectMsgBox("The load file " R"(C:\my.frames\bareprop.txt)"
                  " is missing or incomplete: the members have no loads.");
  s->click(f.showcmd);
  EXPECT_EQ(frameModel2D().memberUdl(1), 0);
  EXPECT_EQ(frameModel2D().propFileImage(22, 1), 0);
  EXPECT_EQ(f.memberScreenX2(1), 1960);
}

TEST(DesignWorkspace, TheMemberLoadPanelLeadsBackToTheButtonsItCovers) {
  Suite s;
  savePortal(s);
  auto& f = openSet(s, kPortal);
  s->click(f.showcmd);
  ASSERT_TRUE(f.Picture2.visible());
  EXPECT_EQ(f.Command117.caption(), "Exit");
  EXPECT_EQ(f.Command117.container(), &f.Picture2);
  s->click(f.Command117);
  EXPECT_FALSE(f.Picture2.visible());
  s->click(f.showcmd);  // and the panel comes again
  EXPECT_TRUE(f.Picture2.visible());
}

TEST(DesignWorkspace, FrameLargerThanItsJointBoxesIsRefused) {
  Suite s;
  std::string xy = "1\r\n";
  for (int i = 0; i <= Designfrm::maxMembersShown; ++i) xy += "0,0,10000,0,1,2,.3,.3,25\r\n";
  s.drive().write(R"(C:\KVT\bigxy.txt)", xy + "-1\r\n");
  auto& f = s.form<Designfrm>("Designfrm");
  f.Show();
  s->expectFileDialog().answerPaths({R"(C:\KVT\big.dat)"});
  s->expectMsgBox("This frame has 385 members; the design workspace can show at most 384.");
  s->click(f.opencmd);
  EXPECT_FALSE(f.positiontxt(0).visible());
  EXPECT_FALSE(f.deletebtn.enabled());
}

// From the drawing editor to the workspace: the frame drawn, finished and saved there reopens
// with its supports coloured and re-saves into the same set.
TEST(DesignWorkspace, FrameSavedByTheEditorReopensWithItsSupports) {
  Suite s;
  auto& editor = testing::openEditor(s);
  testing::drawPortal(s, editor);
  testing::finish(s, editor, "2", 2, {1, 3}, {10});
  s->click(editor.Option1);
  s.drive().makeFolder(R"(C:\my.frames)");
  testing::expectSave(s, kPortal);
  s->click(editor.Command2);
  s->expectAnyMsgBox();
  editor.Unload();

  auto& f = openSet(s, kPortal);
  EXPECT_EQ(f.positiontxt(0).text(), "3");
  EXPECT_EQ(f.positiontxt(0).foreColor(), kRollerColour);
  EXPECT_EQ(f.positiontxt(2).text(), "4");
  EXPECT_EQ(f.positiontxt(2).foreColor(), kFixedColour);
  s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbYes);
  for (int i = 1; i <= 3; ++i) s->expectMsgBox("Member no:" + std::to_string(i)).answer(ui::vbNo);
  s->expectMsgBox("Resave the Data File Name");
  s->expectFileDialog().answerPaths({R"(C:\my.frames\again.dat)"});
  s->expectMsgBox("Is this Truss Or Flat slab Frame with non-rectangle/non-square section?")
      .answer(ui::vbYes);
  s->expectMsgBox("Please click 'Run Analysis' for 2D Truss/Flat Slab");
  s->click(f.editcmd);
  for (const char* suffix : {".dat", "prop.txt", ".sup"})
    EXPECT_EQ(s.drive().read(std::string(R"(C:\my.frames\again)") + suffix),
              s.drive().read(std::string(R"(C:\my.frames\portal)") + suffix))
        << suffix;
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT1.DAT)"),
            "2\r\n" + s.drive().read(R"(C:\my.frames\portal.dat)"));
  s->click(f.analysisbtn);
  EXPECT_EQ(s.journal("show frmtrussprop").size(), 1u);
}

// Opening a frame to look at or design it changes no working file: after p2 (both feet fixed)
// and then p1 (a hinge and a fixed foot) were saved, the working files are p1's; p2 opened in
// the workspace and closed unsaved leaves every one of them as it was and the plane chain
// prepares p1 as before, and so does an Open on a full disk. The opened supports go into the
// working COOD.DAT only with the re-save, beside the rest of the frame.
TEST(DesignWorkspace, OpenChangesNoWorkingFileUntilTheResave) {
  Suite s;
  const std::string bothFixed = "3,0,0,0\r\n4,0,0,0\r\n-1,0,0,0\r\n";
  const std::string hingedAndFixed = "3,7,0,0\r\n4,0,0,0\r\n-1,0,0,0\r\n";
  for (const auto& [name, types] :
       {std::pair<std::string, std::vector<int>>{"p2", {3, 3}}, {"p1", {2, 3}}}) {
    auto& editor = testing::openEditor(s);
    testing::drawPortal(s, editor);
    testing::finish(s, editor, "2", 2, types);
    s->click(editor.Option1);
    testing::loadPortal(s, editor);
    testing::expectSave(s, "C:\\KVT\\" + name + ".dat");
    s->click(editor.Command2);
    s->expectAnyMsgBox();
    editor.Unload();
  }
  ASSERT_EQ(s.drive().read(R"(C:\KVT\COOD.DAT)"), hingedAndFixed);
  const auto working = [&] {
    std::string all;
    for (const char* file : {"COOD.DAT", "TINPUT2.DAT", "TINPUT2.LOD", "PLANE.SET"})
      all += std::string(file) + ":" + s.drive().read(std::string(R"(C:\KVT\)") + file);
    return all;
  };
  const std::string before = working();
  ASSERT_EQ(analysis::prepareFrameInput().message, "");

  auto& f = openSet(s, R"(C:\KVT\p2.dat)");
  EXPECT_EQ(f.positiontxt(0).foreColor(), kFixedColour) << "p2's own supports are shown";
  f.Unload();
  EXPECT_EQ(working(), before);
  EXPECT_EQ(analysis::prepareFrameInput().message, "");

  runtime::limitWriteRoom(0);
  openSet(s, R"(C:\KVT\p2.dat)");
  runtime::limitWriteRoom(std::nullopt);
  EXPECT_EQ(frameModel2D().membersRead, 3);
  EXPECT_EQ(working(), before);

  s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbYes);
  for (int i = 1; i <= 3; ++i) s->expectMsgBox("Member no:" + std::to_string(i)).answer(ui::vbNo);
  expectFrameResave(s, R"(C:\KVT\p3.dat)");
  s->click(f.editcmd);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\p3.sup)"), bothFixed);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.DAT)"), bothFixed);
  EXPECT_EQ(analysis::prepareFrameInput().message, "");
}

}  // namespace
}  // namespace kvt
