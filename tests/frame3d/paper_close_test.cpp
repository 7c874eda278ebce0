// The drawing paper's close, and the buttons that show another drawing in its place, ask before
// a drawing not saved is lost: Cancel, the default, keeps it; nothing is asked of an empty paper
// or of a drawing as it was saved or opened.
#include <gtest/gtest.h>

#include <functional>

#include "paper_fixture.h"

namespace kvt {
namespace {

using namespace testing;

constexpr const char* kSet = R"(C:\KVT\QUBREN\col.ddg)";
constexpr const char* kNotSaved =
    "The frame drawn on the paper is not saved: closing the paper loses it. OK closes all the "
    "same; Cancel goes back to the drawing, to save it with :FINISH:.";
constexpr const char* kChanged =
    "The drawing C:\\KVT\\QUBREN\\col.ddg has changed since it was opened: closing the paper "
    "loses the changes. OK closes all the same; Cancel goes back to the drawing, to save it with "
    ":Save Edit File:.";
constexpr const char* kNoGeometry =
    "THE INPUT DATA FOR THIS DRG HAS NOT BEEN SAVED SO DELET THIS DRG & REDRAW TO SAVE INPUT "
    "DATA";

// A column 3 m high, sized and saved by FINISH as col.ddg (FINISH closes the paper unasked).
void savedColumn(Suite& s) {
  auto& f = openPaper(s);
  member(s, f, X(2), Y(0), X(2), Y(3), "3");
  sizeAll(s, f, "0.3", "0.45");
  numberAndFinish(s, f, "1", kSet);
  s->verifyAllShown();
  ASSERT_FALSE(f.loaded());
}

// The saved column shown on a fresh paper by `button`: Edit File Drwg or Existing File.
EXAMPLEFRM& reopenColumn(Suite& s, ui::CommandButton EXAMPLEFRM::*button) {
  savedColumn(s);
  auto& f = openPaper(s, 0);
  s->expectFileDialog().answerPaths({kSet});
  s->expectMsgBox(kNoGeometry);
  s->click(f.*button);
  return f;
}
EXAMPLEFRM& editColumn(Suite& s) {
  return reopenColumn(s, &EXAMPLEFRM::Command43);
}

struct CloseCase {
  const char* what;
  std::function<EXAMPLEFRM&(Suite&)> make;
  const char* asked;  // nullptr: the paper closes unasked
};

TEST(PaperClose, AsksOnlyAboutADrawingNotSavedAndCancelKeepsIt) {
  const CloseCase cases[] = {
      {"an empty paper", [](Suite& s) -> EXAMPLEFRM& { return openPaper(s); }, nullptr},
      {"a column drawn and never saved",
       [](Suite& s) -> EXAMPLEFRM& {
         auto& f = openPaper(s);
         member(s, f, X(2), Y(0), X(2), Y(3), "3");
         return f;
       },
       kNotSaved},
      {"a saved drawing opened for editing, as opened", editColumn, nullptr},
      {"a saved drawing opened for editing, moved right",
       [](Suite& s) -> EXAMPLEFRM& {
         auto& f = editColumn(s);
         s->click(f.Command17);
         return f;
       },
       kChanged},
      {"a saved drawing opened for editing, its joint boxes emptied by Add",
       [](Suite& s) -> EXAMPLEFRM& {
         auto& f = editColumn(s);
         s->expectMsgBox("CLIK INSERT BEAM OR COLUMN SO AS TO INSERT BEAM/COLUMN");
         s->click(f.Command45);
         return f;
       },
       kChanged},
      // Shown to hand its geometry to the geometry form: no button of the paper saves it.
      {"a saved drawing shown by Existing File",
       [](Suite& s) -> EXAMPLEFRM& { return reopenColumn(s, &EXAMPLEFRM::Command3); },
       nullptr},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.what);
    Suite s;
    EXAMPLEFRM& f = c.make(s);
    s->verifyAllShown();
    if (c.asked) {
      const int members = f.paper.nextMember;
      const auto drawn = lines(f);
      const double x = f.paper.memberScreen(1, 0);
      const std::string joint = f.POSITXT(0).text();
      s->expectMsgBox(c.asked).answerDefault();
      s->closeBox(f);
      s->verifyAllShown();
      EXPECT_TRUE(f.loaded());
      EXPECT_EQ(f.paper.nextMember, members);
      EXPECT_EQ(f.paper.memberScreen(1, 0), x);
      EXPECT_EQ(f.POSITXT(0).text(), joint);
      EXPECT_EQ(lines(f).size(), drawn.size());
      s->expectMsgBox(c.asked).answer(ui::vbOK);
    }
    s->closeBox(f);
    s->verifyAllShown();
    EXPECT_FALSE(f.loaded());
  }
}

// Edit File Drwg and Existing File stand disabled once a member is drawn; were either given a
// drawing not saved, it asks first, and Cancel leaves the drawing and the buttons as they were.
TEST(PaperClose, OpeningAnotherDrawingAsksAboutOneNotSaved) {
  const std::pair<const char*, void (EXAMPLEFRM::*)()> buttons[] = {
      {"Existing File", &EXAMPLEFRM::Command3_Click},
      {"Edit File Drwg", &EXAMPLEFRM::Command43_Click}};
  for (const auto& [what, click] : buttons) {
    SCOPED_TRACE(what);
    Suite s;
    savedColumn(s);
    auto& f = openPaper(s);
    member(s, f, X(4), Y(0), X(4), Y(2), "2");
    EXPECT_FALSE(f.Command3.enabled());
    EXPECT_FALSE(f.Command43.enabled());
    const std::string asked =
        "The frame drawn on the paper is not saved: opening a saved drawing replaces it. OK goes "
        "on to open one; Cancel goes back to the drawing, to save it with :FINISH:.";
    s->expectMsgBox(asked).answerDefault();
    (f.*click)();
    s->verifyAllShown();
    EXPECT_EQ(f.paper.nextMember, 2);
    EXPECT_EQ(f.paper.memberScreen(1, 0), X(4));
    EXPECT_EQ(f.paper.drawingEnabled, -1);
    EXPECT_TRUE(f.Command2.enabled());
    // OK goes on to the drawing chosen, which takes the paper's place.
    s->expectMsgBox(asked).answer(ui::vbOK);
    s->expectFileDialog().answerPaths({kSet});
    s->expectMsgBox(kNoGeometry);
    (f.*click)();
    s->verifyAllShown();
    EXPECT_EQ(f.paper.memberScreen(1, 0), X(2));
  }
}

}  // namespace
}  // namespace kvt
