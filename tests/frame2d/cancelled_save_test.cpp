// Supports given at Finish and the frame's save then cancelled: the working files the analysis
// reads stay all of the frame saved before (never its members beside the new frame's supports),
// in the plane editor and in the truss editor, which share the support questions; and the input
// preparer refuses working files that are parts of two frames.
#include <gtest/gtest.h>

#include "analysis/frame_input.h"
#include "editor_fixture.h"
#include "truss/truss_fixture.h"

namespace kvt {
namespace {

using testing::Suite;

const std::string kHingedAndFixed = "3,7,0,0\r\n4,0,0,0\r\n-1,0,0,0\r\n";

// A roof truss of three members over 6 m, rising 2 m, its joints numbered.
void drawRoofTruss(Suite& s, Analisisfrmtruss& f) {
  testing::drawTrussMember(s, f, 0, 0, 6, 0);
  testing::drawTrussMember(s, f, 0, 0, 3, 2);
  testing::drawTrussMember(s, f, 3, 2, 6, 0);
  for (int box : {3, 0, 1}) s->click(f.positiontxt(box));
}

void cancelSave(Suite& s, ui::CommandButton& save) {
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().cancel();
  s->click(save);
}

TEST(CancelledSave, ThePlaneEditorsWorkingFilesStayOfTheSavedFrame) {
  Suite s;
  {
    auto& f = testing::portalByMouse(s);  // hinge at joint 3, fixed at joint 4
    testing::loadPortal(s, f);
    testing::expectSave(s, R"(C:\KVT\p1.dat)");
    s->click(f.Command2);
    ASSERT_EQ(s.drive().read(R"(C:\KVT\COOD.DAT)"), kHingedAndFixed);
    s->expectAnyMsgBox();
    f.Unload();
  }
  const std::string members = s.drive().read(R"(C:\KVT\TINPUT2.DAT)");
  // A frame drawn anew, both feet fixed, its save cancelled.
  auto& f = testing::openEditor(s);
  testing::drawPortal(s, f);
  testing::finish(s, f, "2", 2, {3, 3});
  s->click(f.Option1);
  testing::loadPortal(s, f);
  cancelSave(s, f.Command2);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.DAT)"), kHingedAndFixed);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\p1.sup)"), kHingedAndFixed);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\TINPUT2.DAT)"), members);
  EXPECT_EQ(analysis::prepareFrameInput().message, "");

  // Saved after all, the new supports go with the new frame, into its set and the working file.
  testing::expectSave(s, R"(C:\KVT\p2.dat)");
  s->click(f.Command2);
  const std::string bothFixed = "3,0,0,0\r\n4,0,0,0\r\n-1,0,0,0\r\n";
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.DAT)"), bothFixed);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\p2.sup)"), bothFixed);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\p1.sup)"), kHingedAndFixed);
  EXPECT_EQ(analysis::prepareFrameInput().message, "");

  // Working supports of another frame beside these members (written by hand, or left by an
  // earlier program) are refused by the preparer, naming the file and the set.
  s.drive().write(R"(C:\KVT\COOD.DAT)", kHingedAndFixed);
  const analysis::FrameInputOutcome refused = analysis::prepareFrameInput();
  EXPECT_EQ(refused.status, analysis::FrameInputOutcome::BadInput);
  EXPECT_NE(refused.message.find("COOD.DAT IS NOT OF THE FRAME SAVED IN C:\\KVT\\P2 (P2.SUP)"),
            std::string::npos)
      << refused.message;
}

TEST(CancelledSave, TheTrussEditorsWorkingFilesStayOfTheSavedTruss) {
  Suite s;
  const std::string hingeAndRoller = "2,4,0,0\r\n3,5,6,0\r\n-1,0,0,0\r\n";
  {
    auto& f = testing::openTruss(s);
    drawRoofTruss(s, f);
    testing::finishTruss(s, f, "1", 2, {2, 1}, {10});
    s->click(f.Option1);
    testing::expectSave(s, R"(C:\KVT\roof.dat)");
    s->click(f.Command2);
    ASSERT_EQ(s.drive().read(R"(C:\KVT\COOD.DAT)"), hingeAndRoller);
    s->expectAnyMsgBox();
    f.Unload();
  }
  auto& f = testing::openTruss(s);
  drawRoofTruss(s, f);
  testing::finishTruss(s, f, "1", 2, {3, 3});
  s->click(f.Option1);
  cancelSave(s, f.Command2);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.DAT)"), hingeAndRoller);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\roof.sup)"), hingeAndRoller);
}

// A plane frame saved and then a truss: the working files the plane chain reads are the frame's
// members beside the truss's supports. The plane chain refuses them and names its own way back
// (the frame opened in the plane editor and saved again), never the truss; once the frame is
// saved again it prepares it.
TEST(CancelledSave, ThePlaneChainAfterATrussNamesTheFrameToSaveAgain) {
  Suite s;
  const auto savePlaneFrame = [&](bool replacing) {
    auto& f = testing::portalByMouse(s);
    testing::loadPortal(s, f);
    testing::expectSave(s, R"(C:\KVT\p1.dat)");
    if (replacing) s->expectAnyMsgBox().answer(ui::vbYes);
    s->click(f.Command2);
    s->expectAnyMsgBox();
    f.Unload();
  };
  savePlaneFrame(false);
  {
    auto& f = testing::openTruss(s);
    drawRoofTruss(s, f);
    testing::finishTruss(s, f, "1", 2, {2, 1}, {10});
    s->click(f.Option1);
    testing::expectSave(s, R"(C:\KVT\t1.dat)");
    s->click(f.Command2);
    s->expectAnyMsgBox();
    f.Unload();
  }
  const analysis::FrameInputOutcome refused = analysis::prepareFrameInput();
  EXPECT_EQ(refused.status, analysis::FrameInputOutcome::BadInput);
  EXPECT_NE(refused.message.find("OPEN C:\\KVT\\P1.DAT IN THE PLANE FRAME EDITOR AND SAVE IT AGAIN"),
            std::string::npos)
      << refused.message;
  EXPECT_EQ(refused.message.find("T1.DAT"), std::string::npos) << refused.message;

  savePlaneFrame(true);
  EXPECT_EQ(analysis::prepareFrameInput().message, "");
}

}  // namespace
}  // namespace kvt
