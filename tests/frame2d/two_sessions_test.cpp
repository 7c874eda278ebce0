// One model drawn after another in one session, each editor closed and opened again between
// them: the second drawing starts from nothing, so a member whose width and depth were never
// given is saved without them, whatever the earlier drawing held; and a value typed into the
// member table but not confirmed with Enter is saved as the screen shows it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beam/beam_fixture.h"
#include "frame2d/design_workspace.h"
#include "frame2d/property_table.h"
#include "truss/truss_fixture.h"

namespace kvt {
namespace {

using testing::Suite;

// How each member table of a session is left: what is typed into the width, depth and UDL boxes
// ("" leaves a box as it opens), each typed box confirmed with Enter or not; then its close box.
struct Table {
  std::string width, depth, udl;
  bool confirmed = true;
};

void leaveTables(Suite& s, const Table& t) {
  s->onModal("PropertyTable", [&s, t](ui::Form& form) {
    auto& table = static_cast<PropertyTable&>(form);
    auto give = [&](ui::TextBox& box, const std::string& text) {
      if (text.empty()) return;
      box.setFocus();
      s->type(box, text);
      if (t.confirmed) s->pressKey(box, ui::vbKeyReturn);
    };
    give(table.selectedmemberwidth, t.width);
    give(table.SelectedMemberDepth, t.depth);
    give(*table.loadprop[0], t.udl);
    if (table.loaded()) s->closeBox(table);
  });
}

// The editor's closing message, then its close box.
void closeEditor(Suite& s, ui::Form& editor) {
  s->expectAnyMsgBox();
  s->closeBox(editor);
}

void walkAnswers(Suite& s, int members) {
  for (int i = 0; i < members; ++i) {
    s->expectMsgBox("Do you want to select member?").answer(ui::vbYes);
    s->expectMsgBox("Fill the Property table and load table");
  }
}

// The portal of the plane editor, its members entered "Manually" through their tables.
void planeManually(Suite& s, const Table& t, const std::string& path) {
  auto& f = testing::openEditor(s);
  testing::drawPortal(s, f);
  testing::finish(s, f, "2", 2, {2, 3});
  s->expectMsgBox("close this message box, and press 'Enter key' to continue...");
  s->click(f.Option2);
  leaveTables(s, t);
  walkAnswers(s, 3);
  testing::expectSave(s, path);
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
  closeEditor(s, f);
}

// The continuous beam of one 5 m span, joints 1 and 2, both simple supports.
void beam(Suite& s, const Table& t, const std::string& path) {
  auto& f = testing::openBeamEditor(s);
  testing::drawBeamMember(s, f, 0, 0, 5, 0);
  s->click(f.positiontxt(0));
  s->click(f.positiontxt(1));
  testing::finishBeam(s, f, "2");
  leaveTables(s, t);
  testing::walkAndSave(s, f, 1, path);
  closeEditor(s, f);
}

// Three truss members in a row, entered through their tables (width and depth locked at 0).
void trussByTable(Suite& s, const Table& t, const std::string& path) {
  auto& f = testing::openTruss(s);
  testing::drawThreeSpans(s, f);
  s->expectMsgBox("close this message box, and press 'Enter key' to continue...");
  s->click(f.Option2);
  leaveTables(s, t);
  walkAnswers(s, 3);
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().answerPaths({path});
  s->pressKey(f.membernotxt, ui::vbKeyReturn);
  closeEditor(s, f);
}

using Road = std::function<void(Suite&, const Table&, const std::string&)>;

// Width and depth of each member row of a saved member file, as written.
std::vector<std::string> sizes(const std::string& dat) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < dat.size();) {
    std::size_t end = dat.find("\r\n", at);
    if (end == std::string::npos) end = dat.size();
    const std::string row = dat.substr(at, end - at);
    at = end + 2;
    if (runtime::Val(row) <= 0) continue;
    std::size_t comma = row.size();
    for (int i = 0; i < 2; ++i) comma = row.rfind(',', comma - 1);
    out.push_back(row.substr(comma + 1));
  }
  return out;
}

TEST(TwoSessions, ASecondDrawingTakesNoSizeOfTheFirstAndAnUnconfirmedBoxCountsAsShown) {
  const Table sized{"0.5", "0.6", "20"};
  struct Case {
    const char* title;
    Road first;
    Table firstTable;
    Road second;
    Table secondTable;
    std::vector<std::string> saved;  // width,depth of each member of the second drawing
  } cases[] = {
      {"beam after beam, UDL typed only", beam, sized, beam, {"", "", "30", false}, {"0,0"}},
      {"plane frame after plane frame, sizes left empty", planeManually, sized, planeManually,
       {"", "", "30"}, {"0,0", "0,0", "0,0"}},
      {"truss after plane frame", planeManually, sized, trussByTable, {}, {"0,0", "0,0", "0,0"}},
      {"plane frame, a width typed and not confirmed", planeManually, sized, planeManually,
       {"0.25", "", "", false}, {".25,0", ".25,0", ".25,0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Suite s;
    s.drive().makeFolder(R"(C:\Work)");
    c.first(s, c.firstTable, R"(C:\Work\s1.dat)");
    ASSERT_NO_THROW(s->verifyAllShown());
    c.second(s, c.secondTable, R"(C:\Work\s2.dat)");
    ASSERT_NO_THROW(s->verifyAllShown());
    EXPECT_EQ(sizes(s.drive().read(R"(C:\Work\s2.dat)")), c.saved);
    EXPECT_NE(sizes(s.drive().read(R"(C:\Work\s1.dat)")).front(), c.saved.front());
    if (!c.secondTable.udl.empty()) {
      EXPECT_EQ(s.drive().read(R"(C:\Work\s2prop.txt)").substr(0, 6), "1,30\r\n");
    }
  }
}

// The member table a truss left locked is open again for a frame edited in the design workspace.
TEST(TwoSessions, AFrameEditedAfterATrussHasItsSizesToEdit) {
  Suite s;
  s.drive().makeFolder(R"(C:\Work)");
  planeManually(s, {"0.5", "0.6", "20"}, R"(C:\Work\frame.dat)");
  trussByTable(s, {}, R"(C:\Work\truss.dat)");
  auto& f = s.form<Designfrm>("Designfrm");
  f.Show();
  s->expectFileDialog().answerPaths({R"(C:\Work\frame.dat)"});
  s->click(f.opencmd);
  bool locked = true;
  std::string shown;
  s->onModal("PropertyTable", [&](ui::Form& form) {
    auto& table = static_cast<PropertyTable&>(form);
    locked = table.selectedmemberwidth.locked();
    shown = table.selectedmemberwidth.text();
  });
  s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbNo);
  s->expectInputBox("Enter the Randomly Selected Member no:").answer("1");
  s->expectMsgBox("Resave the Data File Name");
  s->expectFileDialog().cancel();
  s->click(f.editcmd);
  EXPECT_FALSE(locked);
  EXPECT_EQ(shown, "0.5");
}

}  // namespace
}  // namespace kvt
