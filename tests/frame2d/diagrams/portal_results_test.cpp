// A portal drawn, loaded and saved in the editor and analysed by the real engines: its sway,
// its bending moments over the frame and its beam in the member diagram viewer, each against
// the displacements and end moments the analysis wrote.
#include <gtest/gtest.h>

#include <filesystem>

#include "../editor_fixture.h"
#include "analysis/forms/plane_frame_forms.h"
#include "app/run_panel.h"
#include "frame2d/design_workspace.h"
#include "frame2d/diagrams/member_viewer.h"
#include "frame2d/diagrams/result_files.h"
#include "host/process.h"

namespace kvt {
namespace {

using testing::Suite;

constexpr ui::Color kRed = 255, kBlue = 0xFF0000;

std::vector<ui::DrawOp> lines(const ui::PictureBox& p, ui::Color c) {
  std::vector<ui::DrawOp> r;
  for (const ui::DrawOp& op : p.displayList())
    if (op.kind == ui::DrawOp::Kind::Line && op.color == c) r.push_back(op);
  return r;
}

// Member `n`'s record of a result file read as the diagrams read it.
std::vector<double> record(const std::string& file, int line) {
  frame2d::RecordReader r(file);
  for (int i = 1; i < line; ++i) r.nextLine();
  return r.next();
}

class PortalResults : public ::testing::Test {
 protected:
  void SetUp() override {
    editor = &testing::portalByMouse(s);
    testing::loadPortal(s, *editor);
    s.drive().write("C:\\KVT\\CUUD.DAT", "");
    for (const char* engine : {"PREP2DF.EXE", "FRAME2D.EXE"})
      std::filesystem::copy_file(std::filesystem::path(KVT_ENGINES_DIR) / engine,
                                 s.drive().real(std::string("C:\\KVT\\") + engine));
    s.drive().makeFolder(R"(C:\frames)");
    testing::expectSave(s, R"(C:\frames\portal.dat)");
    s->click(editor->Command2);
    s->click(editor->runcmd);
    auto& panel = s.form<frm2Dframe>("frm2Dframe");
    s->click(panel.runinputcmd);
    host::waitForStartedPrograms();
    s->onModal("conti2dfrm", [this](ui::Form& form) {
      auto& f = static_cast<conti2dfrm&>(form);
      testing::enter(s, f.Text1, "20000000");
      s->expectMsgBox("Please click 'FINISH' command");
      s->click(f.Option1);  // one load factor of 1.5
      s->click(f.Command1);
    });
    s->click(panel.runappcmd);
    host::waitForStartedPrograms();
    ASSERT_NE(s.drive().read(R"(C:\KVT\APK12.DOC)").find("FINAL RESULTS"), std::string::npos);
  }
  Suite s;
  Analisisfrm* editor = nullptr;
};

TEST_F(PortalResults, SwayMovesTheFrameJointsAndKeepsTheSupports) {
  Analisisfrm& f = *editor;
  s->click(f.Command6);
  const auto red = lines(f.Picture1, kRed), blue = lines(f.Picture1, kBlue);
  ASSERT_EQ(red.size(), 3u);
  ASSERT_EQ(blue.size(), 3u);
  // Joint 1, the head of the first column: 120 twips to the millimetre.
  const double dx1 = record(R"(C:\KVT\DISPL.CVL)", 2)[1], dy1 = record(R"(C:\KVT\DISPL.CVL)", 3)[1];
  EXPECT_DOUBLE_EQ(blue[0].x1, red[0].x1);  // the foot stands on its support
  EXPECT_NEAR(blue[0].x2 - red[0].x2, dx1 * 120 / 0.001, 1e-3);
  EXPECT_NEAR(red[0].y2 - blue[0].y2, dy1 * 120 / 0.001, 1e-3);
}

TEST_F(PortalResults, TheBeamsMomentOverTheFrameAndInTheViewer) {
  Analisisfrm& f = *editor;
  s->click(f.Command6);
  s->click(f.Command105);
  // The beam is member 3, after the two columns.
  const std::vector<double> ends = record(R"(C:\KVT\ELE.DAT)", 5);
  ASSERT_EQ(ends[0], 3);
  const double M1 = ends[2], M2 = ends[3], w = record(R"(C:\KVT\ELE1.DAT)", 9)[0], L = 5;
  EXPECT_EQ(w, 15);  // 10 kN/m at the factor 1.5
  const double R1 = (w * L * L / 2 - M1 - M2) / L;
  const double midspan = R1 * 2.5 + M1 - w * 2.5 * 2.5 / 2;
  const auto blue = lines(f.Picture1, kBlue);
  const std::size_t perMember = blue.size() / 3;
  ASSERT_EQ(blue.size() % 3, 0u);
  const double X1 = f.viewX1(2), Y1 = f.viewY1(2), X2 = f.viewX2(2);
  EXPECT_NEAR(blue[2 * perMember + 150].y2 - Y1, midspan * (X2 - X1) / (120 * L), 0.05);

  s->onModal("HIHFRM", [&](ui::Form& form) {
    auto& v = static_cast<HIHFRM&>(form);
    s->type(v.Text1, "3");
    s->pressKey(v.Text1, ui::vbKeyReturn);
    EXPECT_EQ(v.viewerMemberLength(3), L);
    s->click(v.Command2);
    EXPECT_EQ(v.Label8.caption(), "J1");
    EXPECT_EQ(v.Label9.caption(), "J2");
    const auto diagram = lines(v.Picture1, kBlue);
    EXPECT_NEAR(diagram[0].y2, 2300 + 16 * M1, 1e-6);
    EXPECT_NEAR(diagram[150].y2, 2300 + 16 * midspan, 1e-6);
    s->scroll(v.Slider1, 50);
    EXPECT_NEAR(runtime::Val(v.Text4.text()), midspan, 1e-9);
    form.Unload();
  });
  s->click(f.Command5);
}

// The saved portal reopened in the design workspace: its loads on the load view, its sway and
// diagrams from the same results, and any member in the viewer.
TEST_F(PortalResults, TheReopenedPortalShowsItsLoadsAndResults) {
  auto& d = s.form<Designfrm>("Designfrm");
  d.Show();
  s->expectFileDialog().answerPaths({R"(C:\frames\portal.dat)"});
  s->click(d.opencmd);
  ASSERT_EQ(frameModel2D().membersRead, 3);
  s->click(d.showcmd);
  s->click(d.Option4);  // "pl": -5 kN at 1.5 m up the first column, an arrow from the right
  const auto arrow = lines(d.Picture2, kBlue);
  ASSERT_EQ(arrow.size(), 3u);
  EXPECT_DOUBLE_EQ(arrow[0].x1, d.memberScreenX1(0));
  EXPECT_NEAR(arrow[0].y1, d.memberScreenY1(0) - 1.5 * 10000 / frameModel2D().drawingScale, 1e-6);
  EXPECT_DOUBLE_EQ(arrow[0].x2, arrow[0].x1 + 400);
  s->click(d.Option3);  // "udl" on the beam
  EXPECT_EQ(lines(d.Picture2, 0xFFFF00).size() % 3, 1u);

  d.Command6.setVisible(true);  // as "Run Analysis" leaves it for a frame
  s->click(d.Command6);
  EXPECT_EQ(lines(d.Picture1, kRed).size(), 3u);
  const auto sway = lines(d.Picture1, kBlue);
  EXPECT_NE(sway[2].x1, d.memberScreenX1(2));  // the beam's ends move with joints 1 and 2
  s->click(d.Command105);
  EXPECT_GT(lines(d.Picture1, kBlue).size(), 3 * 300u);
  s->click(d.Command106);
  EXPECT_GT(lines(d.Picture1, kBlue).size(), 3 * 300u);

  d.Command1.setVisible(true);
  s->onModal("HIHFRM", [&](ui::Form& form) {
    auto& v = static_cast<HIHFRM&>(form);
    s->type(v.Text1, "1");
    s->pressKey(v.Text1, ui::vbKeyReturn);
    s->click(v.Command1);
    EXPECT_EQ(v.Label8.caption(), "J3");  // the column stands on support 3
    EXPECT_EQ(v.Label9.caption(), "J1");
    form.Unload();
  });
  s->click(d.Command1);
}

}  // namespace
}  // namespace kvt
