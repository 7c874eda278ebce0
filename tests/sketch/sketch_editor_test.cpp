// The sketch editor: the angle and straightening rules, entry of dots, lines and arcs, the
// palette, undo, the *.drg file written, reopened and written again unchanged, and Delete File.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../app/suite.h"
#include "../support/drawn_lines.h"
#include "frame2d/design_workspace.h"
#include "sketch/draw_drawing.h"
#include "sketch/sketch_rules.h"

namespace {

using kvt::sketch::ATan3;
using kvt::sketch::drawDrawing;
using kvt::sketch::EntityRow;
using kvt::testing::DrawnLine;
using kvt::testing::Suite;

constexpr const char* kHint =
    "Draw arc in anti-clock wise direction,This is three point arc, first point is center "
    "point,second is start point on arc,and third point is end of the arc";
constexpr int kGridPoints = 110 * 110;

struct Editor {
  Suite s;
  drawDrawing& f = s.form<drawDrawing>("drawDrawing");
  Editor() {
    s.drive().makeFolder(R"(C:\KVT\QUBREN)");
    f.Show();
  }
  void click(float x, float y) { s->mouseDown(f.picCanvas, 1, 0, x, y); }
  void move(float x, float y) { s->mouseMove(f.picCanvas, 0, 0, x, y); }
  void line(float x1, float y1, float x2, float y2) {
    click(x1, y1);
    click(x2, y2);
    move(x2, y2);
  }
  void arcTool() {
    if (f.arcClickCount == 0) s->expectMsgBox(kHint);
    s->click(f.arccmd);
  }
  void arc(float cx, float cy, float sx, float sy, float ex, float ey) {
    click(cx, cy);
    move(sx, sy);
    click(sx, sy);
    move(ex, ey);
    click(ex, ey);
  }
  EntityRow row(int r) const { return f.entityTable[r]; }
  void save(const std::string& path) {
    s->expectFileDialog().answerPaths({path});
    s->click(f.savebtn);
  }
  void open(const std::string& path) {
    s->expectFileDialog().answerPaths({path});
    s->click(f.mnuopen);
  }
  // What the canvas shows besides the grid of points.
  std::vector<ui::DrawOp> drawn() const {
    std::vector<ui::DrawOp> r;
    for (const ui::DrawOp& op : f.picCanvas.displayList())
      if (!(op.kind == ui::DrawOp::Kind::Circle && op.radius() < 3)) r.push_back(op);
    return r;
  }
  int gridPoints() const {
    int n = 0;
    for (const ui::DrawOp& op : f.picCanvas.displayList())
      n += op.kind == ui::DrawOp::Kind::Circle && op.radius() < 3;
    return n;
  }
};

TEST(SketchRules, AngleOfAPointSeenFromTheCentre) {
  const float pi = 3.14159265f;
  struct Case {
    float dx, dy, angle;
  } cases[] = {{0, -100, pi / 2}, {0, 100, 3 * pi / 2}, {100, -100, pi / 4},
               {-100, 0, pi},     {100, 0, 2 * pi},     {0, 0, 2 * pi},
               {-100, 100, 5 * pi / 4}};
  for (const Case& c : cases) EXPECT_NEAR(ATan3(c.dx, c.dy), c.angle, 1e-6) << c.dx << "," << c.dy;
}

TEST(SketchRules, NearlyLevelOrPlumbLinesAreStraightenedAtTheirStart) {
  struct Case {
    float x1, y1, x2, y2, sx, sy;
  } cases[] = {
      {1000, 1000, 3000, 1100, 1000, 1100},  // level at the end's height
      {1000, 1000, 3000, 1125, 1000, 1000},  // exactly 125 apart: left slanted
      {1000, 1000, 1100, 3000, 1100, 1000},  // plumb at the end's x
      {1000, 1000, 1050, 1050, 1000, 1050},  // the height test comes first
      {3000, 1000, 1000, 1050, 3000, 1050},  // drawn right to left
  };
  for (const Case& c : cases) {
    float x = c.x1, y = c.y1;
    kvt::sketch::straighten(x, y, c.x2, c.y2);
    EXPECT_EQ(x, c.sx);
    EXPECT_EQ(y, c.sy);
  }
}

TEST(SketchEditor, OpensWithTheGridAndNoToolOn) {
  Editor e;
  EXPECT_EQ(e.f.caption(), "Draw Drawing");
  EXPECT_EQ(e.gridPoints(), kGridPoints);
  EXPECT_TRUE(e.drawn().empty());
  e.click(1000, 1000);  // no tool chosen yet
  EXPECT_EQ(e.f.entityCount, 0);
  EXPECT_TRUE(e.drawn().empty());
}

TEST(SketchEditor, DotLineAndArcAreStoredAndDrawn) {
  Editor e;
  e.s->click(e.f.pointcmd);
  e.s->mouseDown(e.f.picCanvas, ui::vbRightButton, 0, 1000, 1000);  // any button draws
  EXPECT_EQ(e.row(0), (EntityRow{1000, 1000, 1025, 1025, 1025, 1025, 3, 1}));
  ASSERT_EQ(e.drawn().size(), 1u);
  EXPECT_NEAR(e.drawn()[0].radius(), 35.355, 1e-3);

  e.s->click(e.f.linecmd);
  e.click(1000, 2000);
  e.click(3000, 2100);
  EXPECT_EQ(e.row(1), (EntityRow{1000, 2000, 3000, 2100, 0, 0, 1, 1}));
  EXPECT_TRUE(kvt::testing::lines(e.f.picCanvas).size() == 2);  // only the start's cross yet
  e.move(3000, 2100);
  std::vector<DrawnLine> lines = kvt::testing::lines(e.f.picCanvas);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (DrawnLine{950, 2000, 1050, 2000, 255}));  // the red cross
  EXPECT_EQ(lines[2], (DrawnLine{1000, 2100, 3000, 2100, 0}));   // drawn level

  e.arcTool();
  e.arc(2000, 5000, 3000, 5000, 2000, 4000);
  EXPECT_EQ(e.row(2), (EntityRow{2000, 5000, 3000, 5000, 2000, 4000, 2, 1}));
  EXPECT_EQ(e.f.entityCount, 3);
  EXPECT_EQ(e.f.arcClickCount, 3);
  const ui::DrawOp& arc = e.drawn().back();
  EXPECT_EQ(arc.kind, ui::DrawOp::Kind::Circle);
  EXPECT_NEAR(arc.radius(), 1000, 1e-3);
  EXPECT_NEAR(arc.start(), 6.283185, 1e-5);  // from the point right of the centre ...
  EXPECT_NEAR(arc.end(), 1.570796, 1e-5);    // ... anticlockwise up to the point above it
  // The hint is shown only until the first arc click.
  e.s->click(e.f.arccmd);
}

// Every entity is drawn in the colour of the code it is saved with, so that the sketch on
// screen and the sketch reopened from its file agree: after a background double-click, and for
// the button-face box that has no code of its own.
TEST(SketchEditor, EveryEntityIsSavedUnderTheColourItIsDrawnIn) {
  Editor e;
  e.s->click(e.f.picColor(3));
  EXPECT_EQ(e.f.picColor(3).backColor(), 16711680u);  // the box shows the colour of code 3
  e.s->click(e.f.linecmd);
  e.line(1000, 1000, 3000, 3000);
  // A double-click gives the canvas the box's colour and wipes the picture, not the sketch;
  // the drawing colour and its code stay those of box 3.
  e.s->dblClick(e.f.picColor(2));
  EXPECT_EQ(e.f.picCanvas.backColor(), 255u);
  EXPECT_TRUE(e.f.picCanvas.displayList().empty());
  EXPECT_EQ(e.f.picCanvas.foreColor(), 16711680u);
  e.line(1000, 5000, 3000, 7000);
  EXPECT_EQ(kvt::testing::lines(e.f.picCanvas).back().color, 16711680u);
  e.s->click(e.f.picColor(0));
  e.s->click(e.f.pointcmd);
  e.click(4000, 4000);
  EXPECT_EQ(e.f.entityCount, 3);
  EXPECT_EQ(e.row(0)[7], 3);
  EXPECT_EQ(e.row(1)[7], 3);
  EXPECT_EQ(e.row(2)[7], 1);
  e.save(R"(C:\KVT\QUBREN\colours.drg)");
  const std::vector<DrawnLine> drawnLines = kvt::testing::lines(e.f.picCanvas);
  const ui::Color dot = e.drawn().back().color;
  e.open(R"(C:\KVT\QUBREN\colours.drg)");
  const std::vector<DrawnLine> reopened = kvt::testing::lines(e.f.picCanvas);
  ASSERT_EQ(reopened.size(), 2u);
  EXPECT_EQ(reopened[0].color, 16711680u);
  EXPECT_EQ(reopened[1], drawnLines.back());
  EXPECT_EQ(e.drawn().back().color, dot);
  EXPECT_EQ(dot, 0u);
}

TEST(SketchEditor, APendingLineIsDroppedWhenAnotherToolIsChosen) {
  Editor e;
  e.s->click(e.f.linecmd);
  e.click(500, 500);  // a start point, then another tool
  e.s->click(e.f.pointcmd);
  EXPECT_TRUE(kvt::testing::lines(e.f.picCanvas).empty());  // its cross is gone
  e.click(2000, 2000);
  e.s->click(e.f.linecmd);
  e.line(1000, 4000, 3000, 6000);
  EXPECT_EQ(e.row(0)[6], 3);
  EXPECT_EQ(e.row(1), (EntityRow{1000, 4000, 3000, 6000, 0, 0, 1, 1}));

  // The same when the editor closes in between.
  e.click(800, 800);
  e.s->expectMsgBox(kvt::sketch::kCloseUnsavedQuestion).answer(ui::vbNo);
  e.s->click(e.f.cmdExit);
  e.f.Show();
  e.line(1500, 1500, 2500, 2500);
  EXPECT_EQ(e.row(0), (EntityRow{1500, 1500, 2500, 2500, 0, 0, 1, 1}));
}

TEST(SketchEditor, ZeroLengthEntitiesAtTheCornerAreRefused) {
  Editor e;
  e.s->click(e.f.linecmd);
  e.line(0, 0, 0, 0);
  EXPECT_EQ(e.f.entityCount, 0);
  e.arcTool();
  e.click(0, 0);
  e.click(0, 0);  // a start point on the centre
  EXPECT_FALSE(e.f.arcStage[2]);
  e.click(1000, 0);
  e.click(0, 1000);
  EXPECT_EQ(e.f.entityCount, 1);
}

TEST(SketchEditor, TheTableHoldsFiveHundredAndOneEntities) {
  Editor e;
  e.s->click(e.f.pointcmd);
  for (int i = 0; i < 502; ++i) e.click(100 + i, 200);
  EXPECT_EQ(e.f.entityCount, 501);
  e.s->expectMsgBox(kvt::sketch::kClearUnsavedQuestion).answer(ui::vbNo);
  e.s->click(e.f.cmdClear);
  EXPECT_EQ(e.f.entityCount, 0);
  e.click(300, 300);
  EXPECT_EQ(e.row(0)[0], 300);
}

TEST(SketchUndo, TakesBackEntitiesAndRedrawsTheCanvasClean) {
  Editor e;
  e.s->expectMsgBox("Nothing to undo");
  e.s->click(e.f.undocmd);
  e.s->click(e.f.linecmd);
  e.line(1000, 1000, 3000, 1100);
  e.arcTool();
  e.arc(5000, 5000, 6000, 5000, 5000, 4000);
  e.s->click(e.f.pointcmd);
  e.click(7000, 7000);
  const auto withLine = e.drawn().size();
  e.s->click(e.f.undocmd);
  e.s->click(e.f.undocmd);
  EXPECT_EQ(e.f.entityCount, 1);
  EXPECT_EQ(e.f.arcClickCount, 0);
  // Only the line and its cross are left: no trace of the others, and the grid whole.
  EXPECT_EQ(e.drawn().size(), 3u);
  EXPECT_LT(e.drawn().size(), withLine);
  EXPECT_EQ(e.gridPoints(), kGridPoints);
  e.s->click(e.f.undocmd);
  EXPECT_TRUE(e.drawn().empty());
  EXPECT_EQ(e.gridPoints(), kGridPoints);
  e.s->expectMsgBox("Nothing to undo");
  e.s->click(e.f.undocmd);
}

TEST(SketchUndo, UndoingOpenedArcsLeavesTheArcToolWorking) {
  Editor e;
  e.s.drive().write(R"(C:\KVT\QUBREN\arcs.drg)",
                    "100,100,200,100,100,0,2,1\r\n300,300,400,300,300,200,2,2\r\n"
                    "0,0,0,0,0,0,0,0\r\n\"\"\r\n");
  e.open(R"(C:\KVT\QUBREN\arcs.drg)");
  e.s->click(e.f.undocmd);
  e.s->click(e.f.undocmd);
  EXPECT_EQ(e.f.arcClickCount, 0);
  e.arcTool();
  e.arc(2000, 2000, 3000, 2000, 2000, 1000);
  EXPECT_EQ(e.f.entityCount, 1);
}

TEST(SketchFile, SavedReopenedAndSavedAgainByteForByte) {
  Editor e;
  e.s->click(e.f.picColor(2));
  e.s->click(e.f.linecmd);
  e.line(1200, 600, 3000, 600);
  e.line(1000, 1000, 3000, 1100);  // drawn level
  e.s->click(e.f.picColor(4));
  e.s->click(e.f.pointcmd);
  e.click(4000, 4000);
  e.arcTool();
  e.arc(2000, 5000, 3000, 5000, 2000, 4000);
  e.f.writeBox.setText("Beam B1 \"as built\"\r\nsee sheet 2");
  e.save(R"(C:\KVT\QUBREN\beam.drg)");
  const std::string saved = e.s.drive().read(R"(C:\KVT\QUBREN\beam.drg)");
  EXPECT_EQ(saved,
            "1200,600,3000,600,0,0,1,2\r\n"
            "1000,1000,3000,1100,0,0,1,2\r\n"
            "4000,4000,4025,4025,4025,4025,3,4\r\n"
            "2000,5000,3000,5000,2000,4000,2,4\r\n"
            "0,0,0,0,0,0,0,0\r\n"
            "\"Beam B1 \"as built\"\r\nsee sheet 2\"\r\n");

  e.s->click(e.f.cmdExit);
  e.f.Show();
  e.open(R"(C:\KVT\QUBREN\beam.drg)");
  EXPECT_EQ(e.f.entityCount, 4);
  EXPECT_EQ(e.f.writeBox.text(), "Beam B1 \"as built\"\r\nsee sheet 2");
  EXPECT_EQ(e.row(1), (EntityRow{1000, 1100, 3000, 1100, 0, 0, 1, 2}));  // as it was drawn
  EXPECT_EQ(e.row(3), (EntityRow{2000, 5000, 3000, 5000, 2000, 4000, 2, 4}));
  EXPECT_EQ(e.gridPoints(), 0);
  std::vector<DrawnLine> lines = kvt::testing::lines(e.f.picCanvas);
  ASSERT_EQ(lines.size(), 2u);  // no crosses on reopening
  EXPECT_EQ(lines[1], (DrawnLine{1000, 1100, 3000, 1100, 255}));

  e.save(R"(C:\KVT\QUBREN\again.drg)");
  std::string expected = saved;
  expected.replace(expected.find("1000,1000,3000"), 14, "1000,1100,3000");
  EXPECT_EQ(e.s.drive().read(R"(C:\KVT\QUBREN\again.drg)"), expected);
  e.open(R"(C:\KVT\QUBREN\again.drg)");
  e.save(R"(C:\KVT\QUBREN\third.drg)");
  EXPECT_EQ(e.s.drive().read(R"(C:\KVT\QUBREN\third.drg)"), expected);
}

// A file read only in part is told at once, with what was read and what was not, so that the
// cut drawing is not saved over the whole one unknowingly.
TEST(SketchFile, ReadingThatStopsShortSaysWhatWasReadAndWhatWasNot) {
  const std::string dot = "100,100,125,125,125,125,3,1\r\n";
  std::string many;
  for (int i = 0; i < 510; ++i) many += dot;
  many += "0,0,0,0,0,0,0,0\r\n\"n\"\r\n";
  const struct Case {
    const char* name;
    std::string text;
    int count;
    std::string message;  // after the path
  } cases[] = {
      {"short.drg", dot + "1,2,3\r\n" + dot, 1,
       ": line 2 is neither a drawing entity nor the end record (it holds 3 values where an "
       "entity has 8): the 1 entity before it was read; the lines after it and the note were "
       "not, and the note box keeps the note it held."},
      {"blank.drg", dot + dot + "\r\n" + dot + "0,0,0,0,0,0,0,0\r\n\"n\"\r\n", 2,
       ": line 3 is neither a drawing entity nor the end record (it holds 0 values where an "
       "entity has 8): the 2 entities before it were read; the lines after it and the note were "
       "not, and the note box keeps the note it held."},
      {"many.drg", many, 501,
       " holds more than 501 drawing entities: the first 501 were read; the rest and the note "
       "were not, and the note box keeps the note it held."},
      {"cut.drg", dot + dot, 2,
       " ends before its end record (a line of eight zeros): the 2 entities it holds were read; "
       "it has no note, and the note box keeps the note it held."},
      {"empty.drg", "", 0,
       " ends before its end record (a line of eight zeros): no entity it holds was read; it "
       "has no note, and the note box keeps the note it held."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e;
    e.f.writeBox.setText("old note");
    const std::string path = std::string(R"(C:\KVT\QUBREN\)") + c.name;
    e.s.drive().write(path, c.text);
    e.s->expectMsgBox(kvt::sketch::kOpenUnsavedQuestion).answer(ui::vbNo);  // the note typed
    e.s->expectFileDialog().answerPaths({path});
    e.s->expectMsgBox(path + c.message);
    e.s->click(e.f.mnuopen);
    e.s->verifyAllShown();
    EXPECT_EQ(e.f.entityCount, c.count);
    EXPECT_EQ(e.f.writeBox.text(), "old note");
  }
}

// Files whose lines end otherwise, or that carry blanks or an end-of-file mark after the note,
// read as the saved file does, and are read whole without a word.
TEST(SketchFile, LineEndsAndTrailingMarksReadTheSame) {
  const std::string saved =
      "100,100,125,125,125,125,3,1\r\n1200,600,3000,600,0,0,1,2\r\n0,0,0,0,0,0,0,0\r\n\"n\"\r\n";
  const std::string lf = "100,100,125,125,125,125,3,1\n1200,600,3000,600,0,0,1,2\n0,0,0,0,0,0,0,0\n\"n\"\n";
  std::string cr = lf;
  for (char& ch : cr)
    if (ch == '\n') ch = '\r';
  for (const std::string& text : {saved, lf, cr, saved + "  \r\n", saved + "\x1a"}) {
    kvt::sketch::EntityTable table{};
    const kvt::sketch::ReadSketch read = kvt::sketch::readSketchText(text, table);
    EXPECT_EQ(read.count, 2);
    EXPECT_EQ(read.note, std::optional<std::string>("n"));
    EXPECT_EQ(table[1], (EntityRow{1200, 600, 3000, 600, 0, 0, 1, 2}));
    EXPECT_EQ(kvt::sketch::sketchReadShortfall(read, "x"), "");
  }
}

TEST(SketchFile, CancelledOpenKeepsTheSketchOnTheCanvas) {
  Editor e;
  e.s->click(e.f.pointcmd);
  e.click(1000, 1000);
  const auto before = e.f.picCanvas.displayList().size();
  e.s->expectMsgBox(kvt::sketch::kOpenUnsavedQuestion).answer(ui::vbNo);
  e.s->expectFileDialog().cancel();
  e.s->click(e.f.mnuopen);
  EXPECT_EQ(e.f.picCanvas.displayList().size(), before);
  EXPECT_EQ(e.f.entityCount, 1);
}

TEST(SketchEditor, DeleteFileNamesTheFileAndForgetsIt) {
  Editor e;
  const std::string path = R"(C:\KVT\QUBREN\old.drg)";
  e.s->expectMsgBox("File Not found");
  e.s->click(e.f.Command1);  // nothing opened yet

  e.s.drive().write(path, "0,0,0,0,0,0,0,0\r\n\"\"\r\n");
  e.open(path);
  e.s->click(e.f.cmdClear);  // the sketch on screen is no longer that file
  e.s->expectMsgBox("File Not found");
  e.s->click(e.f.Command1);
  EXPECT_TRUE(e.s.drive().exists(path));

  e.open(path);
  // Enter: No.
  e.s->expectMsgBox("Are you Sure want to delete this File?\r\n" + path).answerDefault();
  e.s->click(e.f.Command1);
  EXPECT_TRUE(e.s.drive().exists(path));
  e.s->expectMsgBox("Are you Sure want to delete this File?\r\n" + path).answer(ui::vbYes);
  e.s->click(e.f.Command1);
  EXPECT_FALSE(e.s.drive().exists(path));
  EXPECT_FALSE(e.f.loaded());
  EXPECT_TRUE(e.f.sketchPath.empty());
}

// A sketch not saved is asked about before the window closes, by Exit or its close box: Cancel
// (also Enter) goes back to it, Yes saves it first, No closes without it. A Save refused over
// another drawing leaves it unsaved, and says so; a sketch saved closes without a question.
TEST(SketchEditor, ASketchNotSavedIsAskedAboutBeforeItCloses) {
  Editor e;
  const std::string question = kvt::sketch::kCloseUnsavedQuestion;
  e.s->click(e.f.pointcmd);
  e.click(1000, 1000);
  e.s->expectMsgBox(question).answerDefault();
  e.s->click(e.f.cmdExit);
  ASSERT_TRUE(e.f.loaded());
  EXPECT_EQ(e.f.entityCount, 1);
  e.s->expectMsgBox(question).answerDefault();
  e.s->closeBox(e.f);
  ASSERT_TRUE(e.f.loaded());

  e.s.drive().write(R"(C:\KVT\QUBREN\other.drg)", "0,0,0,0,0,0,0,0\r\n\"\"\r\n");
  e.s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\other.drg)"});
  e.s->expectMsgBox(
       "A drawing named other is already saved (C:\\KVT\\QUBREN\\other.drg). Replace it "
       "with this drawing?")
      .answerDefault();
  e.s->expectMsgBox(
      "Nothing was saved: the drawing other is kept as it was. Save again under a name of its "
      "own to keep this drawing.");
  e.s->click(e.f.savebtn);
  e.s->expectMsgBox(question).answer(ui::vbYes);
  e.s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\dot.drg)"});
  e.s->click(e.f.cmdExit);
  EXPECT_FALSE(e.f.loaded());
  EXPECT_TRUE(e.s.drive().exists(R"(C:\KVT\QUBREN\dot.drg)"));

  e.f.Show();
  e.click(2000, 2000);
  e.s->expectMsgBox(question).answer(ui::vbNo);
  e.s->click(e.f.cmdExit);
  EXPECT_FALSE(e.f.loaded());
  e.f.Show();
  e.click(3000, 3000);
  e.save(R"(C:\KVT\QUBREN\saved.drg)");
  e.s->click(e.f.cmdExit);  // saved: no question
  EXPECT_FALSE(e.f.loaded());
  e.s->verifyAllShown();
}

// File -> open over a drawing not saved asks first, as the close does: Cancel (also Enter)
// keeps the drawing and opens nothing, No opens the other without saving it, Yes saves it first.
TEST(SketchEditor, ADrawingNotSavedIsAskedAboutBeforeAnotherIsOpened) {
  Editor e;
  const std::string question = kvt::sketch::kOpenUnsavedQuestion;
  const std::string first = R"(C:\KVT\QUBREN\first.drg)", other = R"(C:\KVT\QUBREN\other.drg)";
  e.s->click(e.f.pointcmd);
  e.click(1000, 1000);
  e.save(first);
  e.s.drive().write(other, "0,0,0,0,0,0,0,0\r\n\"the other\"\r\n");
  e.open(first);  // saved: no question
  e.s->click(e.f.linecmd);
  e.line(1000, 2000, 3000, 2000);
  ASSERT_EQ(e.f.entityCount, 2);

  e.s->expectMsgBox(question).answerDefault();
  e.s->click(e.f.mnuopen);  // no file dialog
  e.s->verifyAllShown();
  EXPECT_EQ(e.f.entityCount, 2);

  e.s->expectMsgBox(question).answer(ui::vbYes);
  e.s->expectFileDialog().answerPaths({first});  // the save, over the drawing's own file
  e.open(other);
  e.s->verifyAllShown();
  EXPECT_EQ(e.f.entityCount, 0);
  EXPECT_EQ(e.f.writeBox.text(), "the other");
  e.open(first);
  EXPECT_EQ(e.f.entityCount, 2);  // the line was saved with it

  e.click(1000, 4000);
  e.click(3000, 4000);
  e.s->expectMsgBox(question).answer(ui::vbNo);
  e.open(other);
  e.s->verifyAllShown();
  EXPECT_EQ(e.f.writeBox.text(), "the other");
  e.open(first);
  EXPECT_EQ(e.f.entityCount, 2);  // the third line was left out
}

// Clear over a drawing not saved asks first, as the close does: Cancel (also Enter) keeps every
// entity and the canvas, No clears without saving, Yes saves first; a drawing saved clears
// unasked.
TEST(SketchEditor, ADrawingNotSavedIsAskedAboutBeforeItIsCleared) {
  Editor e;
  const std::string question = kvt::sketch::kClearUnsavedQuestion;
  e.s->click(e.f.pointcmd);
  e.click(1000, 1000);
  e.click(2000, 1000);
  const auto before = e.drawn();
  e.s->expectMsgBox(question).answerDefault();
  e.s->click(e.f.cmdClear);
  e.s->verifyAllShown();
  EXPECT_EQ(e.f.entityCount, 2);
  EXPECT_EQ(e.drawn().size(), before.size());

  e.s->expectMsgBox(question).answer(ui::vbYes);
  e.s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\dots.drg)"});
  e.s->click(e.f.cmdClear);
  e.s->verifyAllShown();
  EXPECT_EQ(e.f.entityCount, 0);
  EXPECT_TRUE(e.s.drive().exists(R"(C:\KVT\QUBREN\dots.drg)"));
  e.open(R"(C:\KVT\QUBREN\dots.drg)");
  ASSERT_EQ(e.f.entityCount, 2);
  e.s->click(e.f.cmdClear);  // as opened: no question
  EXPECT_EQ(e.f.entityCount, 0);

  e.click(3000, 3000);
  e.s->expectMsgBox(question).answer(ui::vbNo);
  e.s->click(e.f.cmdClear);
  e.s->verifyAllShown();
  EXPECT_EQ(e.f.entityCount, 0);
  EXPECT_EQ(e.gridPoints(), kGridPoints);
}

// Delete File of a drawing changed since it was opened deletes the file, then asks before the
// window closes, as its close does: Cancel keeps the window, the changed drawing and its note.
TEST(SketchEditor, DeleteFileAsksBeforeItClosesOverChangesNotSaved) {
  Editor e;
  const std::string path = R"(C:\KVT\QUBREN\old.drg)";
  e.s.drive().write(path, "0,0,0,0,0,0,0,0\r\n\"the old note\"\r\n");
  e.open(path);
  e.s->click(e.f.pointcmd);
  e.click(1000, 1000);
  e.s->expectMsgBox("Are you Sure want to delete this File?\r\n" + path).answer(ui::vbYes);
  e.s->expectMsgBox(kvt::sketch::kCloseUnsavedQuestion).answerDefault();
  e.s->click(e.f.Command1);
  e.s->verifyAllShown();
  EXPECT_FALSE(e.s.drive().exists(path));
  ASSERT_TRUE(e.f.loaded());
  EXPECT_EQ(e.f.entityCount, 1);
  EXPECT_EQ(e.f.writeBox.text(), "the old note");
  e.s->expectMsgBox(kvt::sketch::kCloseUnsavedQuestion).answer(ui::vbNo);
  e.s->click(e.f.cmdExit);
  EXPECT_FALSE(e.f.loaded());
}

TEST(SketchEditor, OpensFromNewDrawingAndExitReturnsWithTheToolKept) {
  Editor e;
  e.f.Unload();
  auto& workspace = e.s.form<kvt::Designfrm>("Designfrm");
  workspace.Show();
  e.s->click(workspace.newcmd);
  ASSERT_TRUE(e.f.loaded());
  e.s->click(e.f.pointcmd);
  e.click(1000, 1000);
  e.s->expectMsgBox(kvt::sketch::kCloseUnsavedQuestion).answer(ui::vbNo);
  e.s->click(e.f.cmdExit);
  EXPECT_FALSE(e.f.loaded());
  EXPECT_NE(e.s.loaded("Designfrm"), nullptr);
  e.f.Show();
  EXPECT_EQ(e.f.entityCount, 0);
  EXPECT_TRUE(e.f.dotMode);
  EXPECT_EQ(e.gridPoints(), kGridPoints);
}

}  // namespace
