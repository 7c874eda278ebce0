// Saving a 2D model under the name of another frame's saved set: every editor asks first, No
// leaves that set as it was, and Yes replaces the set whole, so that no file of the other frame
// comes back with this one. Re-saving the set that was opened asks nothing and reads the same.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "beam/beam_fixture.h"
#include "frame2d/design_workspace.h"
#include "frame2d/frame_files.h"
#include "truss/truss_fixture.h"

namespace kvt {
namespace {

using testing::Suite;

const char* const kOther = R"(C:\Work\other.dat)";
const std::map<std::string, std::string> kOtherSet = {
    {R"(C:\Work\other.dat)", "1,1,2,7.7,0,.3,.45\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n"},
    {R"(C:\Work\otherprop.txt)", "1,12\r\n0,0\r\n"},
    {R"(C:\Work\otherxy.txt)", "0\r\n0,0,77000,0,1,2,.3,.45,25\r\n-1\r\n"},
    {R"(C:\Work\other.sup)", "3,0,0,0\r\n4,13,14,0\r\n-1,0,0,0\r\n"},
};
const char* const kQuestion =
    "A frame named other is already saved (C:\\Work\\other.dat, C:\\Work\\otherprop.txt, "
    "C:\\Work\\otherxy.txt, C:\\Work\\other.sup). Replace its files with this frame?";

// The portal of the plane editor given its sizes and loads by mouse, saved as C:\Work\portal.dat,
// the editor closed, and the saved set opened in the design workspace.
Designfrm& portalInWorkspace(Suite& s) {
  auto& editor = testing::portalByMouse(s);
  testing::loadPortal(s, editor);
  testing::expectSave(s, R"(C:\Work\portal.dat)");
  s->click(editor.Command2);
  s->expectAnyMsgBox();
  s->closeBox(editor);
  auto& f = s.form<Designfrm>("Designfrm");
  f.Show();
  s->expectFileDialog().answerPaths({R"(C:\Work\portal.dat)"});
  s->click(f.opencmd);
  return f;
}

// The replace question answered: No by the Enter key, its default, then told that nothing was
// saved.
void replyToReplace(Suite& s, int answer) {
  if (answer == ui::vbYes) {
    s->expectMsgBox(kQuestion).answer(ui::vbYes);
    return;
  }
  s->expectMsgBox(kQuestion).answerDefault();
  s->expectMsgBox(
      "Nothing was saved: the frame other is kept as it was. Save again under a name of its own "
      "to keep this frame.");
}

// Edit Data with no member edited, up to the save dialog answered with `path`.
void workspaceResaveAs(Suite& s, const std::string& path) {
  s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbYes);
  for (int i = 1; i <= 3; ++i) s->expectMsgBox("Member no:" + std::to_string(i)).answer(ui::vbNo);
  s->expectMsgBox("Resave the Data File Name");
  s->expectFileDialog().answerPaths({path});
}

// The beam editor's walk over its one member, then its save as C:\Work\other.dat.
void beamSaveAs(Suite& s, int answer) {
  auto& f = s.form<Analisisfrmbeam>("Analisisfrmbeam");
  s->expectMsgBox(testing::kSelectMember).answer(ui::vbYes);
  s->expectMsgBox(testing::kFillTable);
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().answerPaths({kOther});
  replyToReplace(s, answer);
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
}

struct Road {
  const char* editor;
  std::function<void(Suite&)> prepare;              // up to the save, before the other set is there
  std::function<void(Suite&, int answer)> save;  // the save, the question answered
};

TEST(ReplacingSets, SavingOverAnotherFramesSetAsksFirst) {
  const Road roads[] = {
      {"plane frame editor, Save",
       [](Suite& s) {
         auto& f = testing::portalByMouse(s);
         testing::loadPortal(s, f);
       },
       [](Suite& s, int answer) {
         auto& f = s.form<Analisisfrm>("Analisisfrm");
         testing::expectSave(s, kOther);
         replyToReplace(s, answer);
         s->click(f.Command2);
       }},
      {"truss editor, Save",
       [](Suite& s) {
         auto& f = testing::openTruss(s);
         testing::drawThreeSpans(s, f);
         s->click(f.Option1);
       },
       [](Suite& s, int answer) {
         auto& f = s.form<Analisisfrmtruss>("Analisisfrmtruss");
         testing::expectSave(s, kOther);
         replyToReplace(s, answer);
         s->click(f.Command2);
       }},
      {"continuous beam editor, the save after the tables",
       [](Suite& s) {
         auto& f = testing::openBeamEditor(s);
         testing::drawSpans(s, f, 1, 5);
         testing::finishBeam(s, f, "2");
         testing::fillTables(s, {{{1, "10"}}});
       },
       [](Suite& s, int answer) { beamSaveAs(s, answer); }},
      {"design workspace, re-save", portalInWorkspace,
       [](Suite& s, int answer) {
         auto& f = s.form<Designfrm>("Designfrm");
         workspaceResaveAs(s, kOther);
         replyToReplace(s, answer);
         if (answer == ui::vbYes) {
           s->expectMsgBox("Is this Truss Or Flat slab Frame with non-rectangle/non-square section?")
               .answer(ui::vbNo);
           s->expectMsgBox(
                "Is this 2D Frame,Flat slab Frame with rectangle/square section Or Folded plate?")
               .answer(ui::vbYes);
           s->expectMsgBox("Please click 'Run Analysis' for 2D Frame/Flat Slab/Folded Plates");
         }
         s->click(f.editcmd);
       }},
  };
  for (const Road& r : roads) {
    for (int answer : {ui::vbNo, ui::vbYes}) {
      SCOPED_TRACE(std::string(r.editor) + (answer == ui::vbYes ? ", Yes" : ", No"));
      Suite s;
      s.drive().makeFolder(R"(C:\Work)");
      s.drive().makeFolder(R"(C:\KVT\QUBREN)");
      r.prepare(s);
      for (const auto& [path, text] : kOtherSet) s.drive().write(path, text);
      r.save(s, answer);
      ASSERT_NO_THROW(s->verifyAllShown());
      if (answer == ui::vbNo) {
        for (const auto& [path, text] : kOtherSet) EXPECT_EQ(s.drive().read(path), text) << path;
        continue;
      }
      // Replaced whole: every file of the set is this frame's, or gone where it has none.
      for (const auto& [path, text] : kOtherSet)
        if (s.drive().exists(path)) {
          EXPECT_NE(s.drive().read(path), text) << path;
        }
      EXPECT_EQ(s.drive().read(R"(C:\Work\otherxy.txt)").find("77000"), std::string::npos);
    }
  }
}

TEST(ReplacingSets, ABeamSavedOverAFramesSetLeavesNoSupportFileOfThatFrame) {
  Suite s;
  s.drive().makeFolder(R"(C:\Work)");
  auto& f = testing::openBeamEditor(s);
  testing::drawSpans(s, f, 1, 5);
  testing::finishBeam(s, f, "2");
  testing::fillTables(s, {{{1, "10"}}});
  for (const auto& [path, text] : kOtherSet) s.drive().write(path, text);
  beamSaveAs(s, ui::vbYes);
  EXPECT_FALSE(s.drive().exists(R"(C:\Work\other.sup)"));
  EXPECT_EQ(s.drive().read(R"(C:\Work\other.dat)"),
            "1,1,2,5,0,.3,.5\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");

  // Reopened in the design workspace, the beam brings no support rows of that frame with it
  // (and the working COOD.DAT stays as the beam's save left it).
  const std::string cood = s.drive().read(R"(C:\KVT\COOD.DAT)");
  auto& w = s.form<Designfrm>("Designfrm");
  w.Show();
  s->expectFileDialog().answerPaths({kOther});
  s->click(w.opencmd);
  ASSERT_TRUE(w.openedSupports.has_value());
  EXPECT_TRUE(w.openedSupports->empty());
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.DAT)"), cood);
}

// The design workspace's re-save over the set it opened asks nothing and writes every file of
// the set as the editor saved it, the coordinate file's end row among them.
TEST(ReplacingSets, ReSavingTheOpenedSetReadsTheSame) {
  Suite s;
  s.drive().makeFolder(R"(C:\Work)");
  s.drive().makeFolder(R"(C:\KVT\QUBREN)");
  auto& f = portalInWorkspace(s);
  const frame2d::FrameFileSet set = frame2d::FrameFileSet::fromBase(R"(C:\Work\portal)");
  std::map<std::string, std::string> saved;
  for (const std::string& path : set.all()) saved[path] = s.drive().read(path);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    workspaceResaveAs(s, set.dat);
    s->expectMsgBox("Is this Truss Or Flat slab Frame with non-rectangle/non-square section?")
        .answer(ui::vbNo);
    s->expectMsgBox(
         "Is this 2D Frame,Flat slab Frame with rectangle/square section Or Folded plate?")
        .answer(ui::vbYes);
    s->expectMsgBox("Please click 'Run Analysis' for 2D Frame/Flat Slab/Folded Plates");
    s->click(f.editcmd);
    ASSERT_NO_THROW(s->verifyAllShown());
    for (const auto& [path, text] : saved) EXPECT_EQ(s.drive().read(path), text) << path;
  }
}

}  // namespace
}  // namespace kvt
