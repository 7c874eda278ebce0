// A save whose name is that of another existing file asks before it replaces it: No leaves the
// other file as it was, Yes replaces it. Saving again under the name a form opened or saved last
// asks nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../frame3d/load_fixture.h"
#include "viewer_fixture.h"
#include "app/shared_state.h"
#include "app/suite.h"
#include "frame3d/load_form.h"
#include "quantity/project_file.h"
#include "sketch/draw_drawing.h"
#include "ui/common_dialog.h"
#include "ui/form.h"
#include "viewer/main_form.h"

namespace kvt {
namespace {

using testing::Suite;

struct Row {
  const char* what;
  const char* other;     // the other existing file
  const char* question;  // asked before it is replaced
  // Saves onto `other`, the question answered `answer` (and the dialog then cancelled on No
  // where the dialog stays open).
  std::function<void(Suite&, int answer)> save;
};

// The question answered: No by the Enter key, its default, so that a slip of the key is seen to
// keep the other file.
void reply(ui::headless::Expectation& e, int answer) {
  if (answer == ui::vbNo)
    e.answerDefault();
  else
    e.answer(answer);
}

frmMain& viewerWithText(Suite& s) {
  auto& f = testing::showViewer(s);
  s->type(f.rtbMain.rtbBody, "new text ");
  return f;
}

const Row kRows[] = {
    {"output viewer, Save As", R"(C:\Work\notes.txt)",
     "notes.txt already exists.\nDo you want to replace it?",
     [](Suite& s, int answer) {
       auto& f = viewerWithText(s);
       s->expectFileDialog().answerPaths({R"(C:\Work\notes.txt)"});
       reply(s->expectMsgBox("notes.txt already exists.\nDo you want to replace it?"), answer);
       // The dialog stays open after No, as it does on the screen.
       if (answer == ui::vbNo) s->expectFileDialog().cancel();
       s->click(f.mnuFile_SaveAs);
     }},
    {"sketch editor, Save onto another drawing", R"(C:\KVT\QUBREN\other.drg)",
     "A drawing named other is already saved (C:\\KVT\\QUBREN\\other.drg). Replace it "
     "with this drawing?",
     [](Suite& s, int answer) {
       auto& f = s.form<sketch::drawDrawing>("drawDrawing");
       f.Show();
       s->click(f.pointcmd);
       s->mouseDown(f.picCanvas, 1, 0, 1000, 1000);
       s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\other.drg)"});
       reply(s->expectMsgBox("A drawing named other is already saved "
                             "(C:\\KVT\\QUBREN\\other.drg). Replace it with this drawing?"),
             answer);
       if (answer == ui::vbNo)
         s->expectMsgBox(
             "Nothing was saved: the drawing other is kept as it was. Save again under a name of "
             "its own to keep this drawing.");
       s->click(f.savebtn);
       if (answer == ui::vbYes) {
         // Saved there once, it saves there again without a question.
         s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\other.drg)"});
         s->click(f.savebtn);
       }
     }},
    {"3D load form, Finish under another frame's name", R"(C:\KVT\QUBREN\other.CCL)",
     "A load file named other is already saved (C:\\KVT\\QUBREN\\other.CCL). Replace it "
     "with the loads of this frame?",
     [](Suite& s, int answer) {
       testing::saveFrame(s, testing::fiveMembers());
       auto& f = testing::openLoadForm(s);
       testing::enterLoads(s, f, {{1, "20"}});
       s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
       s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\other.CCL)"});
       reply(s->expectMsgBox("A load file named other is already saved "
                             "(C:\\KVT\\QUBREN\\other.CCL). Replace it with the loads "
                             "of this frame?"),
             answer);
       if (answer == ui::vbYes) s->expectAnyMsgBox();  // the note on what to run next
       if (answer == ui::vbNo)
         s->expectMsgBox(
             "Nothing was saved: the load file other is kept as it was. Save again under a name "
             "of its own to keep the loads of this frame.");
       s->click(f.Command1);
       EXPECT_EQ(f.loaded(), answer == ui::vbNo) << "No keeps the form with what was typed";
       if (answer == ui::vbNo) {
         EXPECT_FALSE(s.drive().exists(R"(C:\KVT\input6.lod)"));
         // The next Finish offers the frame's own name, where Enter saves its loads.
         std::string offered;
         s->expectMsgBox("Are u sure no further editing is to be done?").answer(ui::vbYes);
         s->expectFileDialog().whileOpen = [&] { offered = f.CommonDialog1.FileName; };
         s->click(f.Command1);  // the dialog cancelled
         EXPECT_EQ(offered, R"(C:\KVT\QUBREN\frame.CCL)");
       }
     }},
};

TEST(ReplacingFiles, ASaveOverAnotherFileAsksFirst) {
  const std::string old = "the other file\r\n";
  for (const Row& row : kRows) {
    for (int answer : {ui::vbNo, ui::vbYes}) {
      SCOPED_TRACE(std::string(row.what) + (answer == ui::vbYes ? ", Yes" : ", No"));
      Suite s;
      s.drive().makeFolder(R"(C:\Work)");
      s.drive().makeFolder(R"(C:\KVT\QUBREN)");
      s.drive().write(row.other, old);
      row.save(s, answer);
      s->verifyAllShown();
      if (answer == ui::vbNo)
        EXPECT_EQ(s.drive().read(row.other), old);
      else
        EXPECT_NE(s.drive().read(row.other), old);
    }
  }
}

// The project quantity file is chosen in a save dialog to be added to: an existing one opens
// with what it holds and is never emptied, so there is nothing to ask.
TEST(ReplacingFiles, AnExistingProjectFileOpensWhole) {
  Suite s;
  s.drive().makeFolder(R"(C:\KVT\QUBREN)");
  s.drive().write(R"(C:\KVT\QUBREN\house.PRJ)", "FOOTINGS 12.5 cum\r\n");
  ui::Form owner("ProjectProbe");
  ui::CommonDialog dialog(owner, "CommonDialog1");
  std::string path;
  s->expectAnyMsgBox();
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\house.PRJ)"});
  EXPECT_TRUE(quantity::openProjectFile(dialog, path, true));
  s->verifyAllShown();
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\house.PRJ)"), "FOOTINGS 12.5 cum\r\n");
  EXPECT_EQ(static_cast<frmMain&>(*ui::forms().find("frmMain")).rtbMain.Text(),
            "FOOTINGS 12.5 cum\r\n");
}

}  // namespace
}  // namespace kvt
