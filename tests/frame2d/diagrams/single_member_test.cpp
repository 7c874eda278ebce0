// The single member: supports and span, end moments by statics, the work files and the data
// file byte for byte, the data file read back, and the load pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "../editor_fixture.h"
#include "frame2d/diagrams/member_viewer.h"
#include "frame2d/diagrams/single_member.h"
#include "frame2d/property_table.h"

namespace kvt {
namespace {

using testing::Suite;

constexpr ui::Color kBlue = 0xFF0000;

struct Seg {
  double x1, y1, x2, y2;
};
std::vector<Seg> segs(const ui::Surface& p, ui::Color c) {
  std::vector<Seg> r;
  for (const ui::DrawOp& op : p.displayList())
    if (op.kind == ui::DrawOp::Kind::Line && op.color == c) r.push_back({op.x1, op.y1, op.x2, op.y2});
  return r;
}
bool has(const std::vector<Seg>& s, double x1, double y1, double x2, double y2) {
  for (const Seg& l : s)
    if (std::abs(l.x1 - x1) < 0.01 && std::abs(l.y1 - y1) < 0.01 && std::abs(l.x2 - x2) < 0.01 &&
        std::abs(l.y2 - y2) < 0.01)
      return true;
  return false;
}

class SingleMember : public ::testing::Test {
 protected:
  SINGLESTATICMEMBERFRM& open() {
    if (!s.drive().exists("C:\\KVT")) s.drive().makeFolder("C:\\KVT");
    if (!s.drive().exists("C:\\KVT\\QUBREN")) s.drive().makeFolder("C:\\KVT\\QUBREN");
    auto& f = s.form<SINGLESTATICMEMBERFRM>("SINGLESTATICMEMBERFRM");
    f.Show();
    return f;
  }
  void supports(ui::OptionButton& option, const std::string& span) {
    s->expectInputBox("Please Write The Length Of Member In M").answer(span);
    s->click(option);
  }
  void finish(SINGLESTATICMEMBERFRM& f, const std::string& path = R"(C:\KVT\QUBREN\beam.ssm)") {
    s->expectMsgBox("Save Data File Name");
    s->expectFileDialog().answerPaths({path});
    s->click(f.Command3);
  }
  std::string file(const std::string& name) { return s.drive().read("C:\\KVT\\" + name); }
  FrameModel2D& m() { return frameModel2D(); }
  void close(SINGLESTATICMEMBERFRM& f) {
    s->expectMsgBox(
        "Please Open *Program list* on *design form* to design elements of this frame");
    f.Unload();
  }
  Suite s;
};

TEST_F(SingleMember, SupportsAreDrawnForTheSpanAtTheScale) {
  auto& f = open();
  supports(f.Option2, "6");
  auto b = segs(f, kBlue);
  ASSERT_EQ(b.size(), 7u);
  EXPECT_TRUE(has(b, 480, 5760, 2880, 5760));
  EXPECT_TRUE(has(b, 2760, 5880, 2880, 5760));
  EXPECT_TRUE(has(b, 3000, 5880, 2880, 5760));
  EXPECT_TRUE(has(b, 2880, 5760, 2880, 6240));
  EXPECT_EQ(f.supportKind, 2);
  EXPECT_EQ(f.supportX2, 2880);

  s->select(f.Combo1, 0);  // "1unit:2M"
  EXPECT_TRUE(segs(f, kBlue).empty());
  supports(f.Option1, "5");
  EXPECT_TRUE(has(segs(f, kBlue), 480, 5760, 1200, 5760));
  EXPECT_TRUE(has(segs(f, kBlue), 480, 5280, 480, 6240));  // the wall at IP
}

TEST_F(SingleMember, ASpanThatIsNotPositiveChangesNothing) {
  auto& f = open();
  supports(f.Option3, "6");
  // Each is refused, quoting a text that is no number, and asked again; given up, nothing
  // changes.
  for (const auto& [bad, refusal] :
       {std::pair{"0", "\"Length of member in M\" must be greater than 0."},
        std::pair{"-2", "\"Length of member in M\" must be greater than 0."},
        std::pair{"six", "\"Length of member in M\" holds \"six\", which is no number: please "
                         "write a value."},
        std::pair{"4,5", "\"Length of member in M\" holds \"4,5\", which is no number: please "
                         "write a value, with a point for the decimals."}}) {
    s->expectInputBox("Please Write The Length Of Member In M").answer(bad);
    s->expectMsgBox(refusal);
  }
  s->expectInputBox("Please Write The Length Of Member In M").cancel();
  s->click(f.Option1);
  s->expectInputBox("Please Write The Length Of Member In M").cancel();
  s->click(f.Option2);
  EXPECT_EQ(f.supportKind, 3);
  EXPECT_EQ(f.memberLength, 6);
  EXPECT_EQ(segs(f, kBlue).size(), 3u);  // the fixed beam is still drawn
}

TEST_F(SingleMember, EndMomentsBySupportKind) {
  struct Case {
    const char* what;
    ui::OptionButton SINGLESTATICMEMBERFRM::*option;
    std::vector<std::pair<int, double>> loads;  // load number, value
    double ip, tp;
    int cantilever;
  } cases[] = {
      {"fixed, w", &SINGLESTATICMEMBERFRM::Option3, {{1, 10}}, -30, 30, 0},
      {"propped, w", &SINGLESTATICMEMBERFRM::Option4, {{1, 10}}, -45, 0, 0},
      {"cantilever, w", &SINGLESTATICMEMBERFRM::Option1, {{1, 10}}, -180, 0, -1},
      {"simply supported, w", &SINGLESTATICMEMBERFRM::Option2, {{1, 10}}, 0, 0, 0},
      {"simply supported, MA MB", &SINGLESTATICMEMBERFRM::Option2, {{1, 10}, {20, 5}, {21, -3}},
       5, -3, 0},
      {"fixed, P1 20 at 2", &SINGLESTATICMEMBERFRM::Option3, {{3, 20}, {11, 2}}, -160.0 / 9,
       80.0 / 9, 0},
      {"fixed, q1", &SINGLESTATICMEMBERFRM::Option3, {{18, 10}}, -18, 12, 0},
      {"cantilever, q1", &SINGLESTATICMEMBERFRM::Option1, {{18, 10}}, -59.76, 0, -1},
      {"fixed, triangle at midspan", &SINGLESTATICMEMBERFRM::Option3, {{2, 12}, {10, 3}}, -22.5,
       22.5, 0},
      // A tip moment on a cantilever stays in the member all along.
      {"cantilever, MB", &SINGLESTATICMEMBERFRM::Option1, {{21, 10}}, -10, 10, -1},
      // Couples clockwise positive, as the plane analysis takes them: one at a fixed end goes
      // into its support; one at a propped end stays in the member there and carries half over,
      // in the same sense, to the fixed end (-45 + 10 / 2).
      {"cantilever, MA at the wall", &SINGLESTATICMEMBERFRM::Option1, {{20, 10}}, 0, 0, -1},
      {"fixed, MA MB", &SINGLESTATICMEMBERFRM::Option3, {{1, 10}, {20, 10}, {21, -3}}, -30, 30,
       0},
      {"propped, MB at the prop", &SINGLESTATICMEMBERFRM::Option4, {{21, 10}}, 5, 10, 0},
      {"propped, w and MB", &SINGLESTATICMEMBERFRM::Option4, {{1, 10}, {21, 10}}, -40, 10, 0},
      {"propped, MA at the wall", &SINGLESTATICMEMBERFRM::Option4, {{20, 10}}, 0, 0, 0},
      {"fixed, axial only", &SINGLESTATICMEMBERFRM::Option3, {{5, 50}, {13, 2}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto& f = open();
    for (auto [k, v] : c.loads) m().load(k, 0) = v;
    supports(f.*c.option, "6");
    finish(f);
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(f.endMomentIp, c.ip, 1e-12);
    EXPECT_NEAR(f.endMomentTp, c.tp, 1e-12);
    EXPECT_EQ(shared().memberDiagramRequest.cantileverMember, c.cantilever);
    close(f);
  }
}

TEST_F(SingleMember, FinishWritesTheWorkFilesAndTheDataFile) {
  auto& f = open();
  m().memberWidth(0) = 0.3, m().memberDepth(0) = 0.45;
  m().memberUdl(0) = 10, m().memberP1(0) = 20, m().memberP1Dist(0) = 2;
  m().memberP3(0) = 7;
  supports(f.Option3, "5");
  EXPECT_FALSE(f.Command5.enabled());
  finish(f);
  EXPECT_TRUE(f.Command5.enabled() && f.Command7.enabled());
  const std::string ip = runtime::Str(f.endMomentIp), tp = runtime::Str(f.endMomentTp);
  EXPECT_EQ(file("ELE.DAT"), " 1, 0," + ip + "," + tp + ",\r\n.135,5,200000000,0\r\n0,0,0,0,\r\n0,0,0,0\r\n");
  EXPECT_EQ(file("ELE1.DAT"), " 10, 20, 0, 0,\r\n 0, 0, 2, 0,\r\n 0, 0, 0, 0,\r\n 0, 300\r\n");
  EXPECT_EQ(file("TRI.CVL"), "0,0\r\n");
  EXPECT_EQ(file("LOAD.FAC"), "1,1\r\n");
  EXPECT_EQ(file("DISP.CVL"), "6,1,1\r\n");
  EXPECT_EQ(file("tinput1.dat"), "1\r\n1,1,2,0,0,.3,.45\r\n0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(file("MOMENT.FIX"), "0," + runtime::Trim(ip) + "\r\n");
  const std::string line = "  1   1   2   3   4   5   6     5.00      .00  .1350     .0022781250";
  ASSERT_EQ(line.size(), 68u);
  const std::string closing = "  0" + line.substr(3);
  EXPECT_EQ(file("INPUT.DOC"), line + "\r\n" + closing + "\r\n" + line + "\r\n" +
                                   "10,0,20,0,7,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,300\r\n" +
                                   closing + "\r\n" +
                                   "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\beam.ssm)"),
            "3,.135,5,200000000,0,4\r\n.3,.45,10,0,20,0,7,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0\r\n"
            "1,1\r\n");
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\ELE.DAT~)"));
}

TEST_F(SingleMember, AFailedFinishLeavesTheLastWorkFilesWhole) {
  s.drive().makeFolder("C:\\KVT");
  s.drive().write(R"(C:\KVT\ELE.DAT)", "from the last analysis\r\n");
  auto& f = open();
  m().memberUdl(0) = 10;
  supports(f.Option3, "6");
  s->expectMsgBox("Save Data File Name");
  s->expectFileDialog().answerPaths({R"(C:\no such folder\beam.ssm)"});
  s->expectMsgBox(
      "The file C:\\no such folder\\beam.ssm could not be saved (its folder C:\\no such folder "
      "does not exist). The file as "
      "it was before is kept.");
  s->click(f.Command3);  // the data file cannot be made
  EXPECT_EQ(file("ELE.DAT"), "from the last analysis\r\n");
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\ELE1.DAT)"));
  EXPECT_FALSE(f.Command5.enabled());
  s->expectMsgBox("Save Data File Name");
  s->expectFileDialog().cancel();
  s->click(f.Command3);
  EXPECT_EQ(file("ELE.DAT"), "from the last analysis\r\n");
}

TEST_F(SingleMember, TheDataFileReadsBack) {
  auto& f = open();
  m().memberWidth(0) = 0.3, m().memberDepth(0) = 0.45;
  m().memberUdl(0) = 10;
  s->select(f.Combo1, 3);  // "1unit:.5M"
  supports(f.Option1, "6");
  finish(f);
  close(f);

  auto& g = open();
  EXPECT_EQ(m().memberUdl(0), 0);
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\beam.ssm)"});
  s->click(g.Command4);
  EXPECT_EQ(g.supportKind, 1);
  EXPECT_EQ(g.memberLength, 6);
  EXPECT_EQ(g.scaleFactor, 8);
  EXPECT_EQ(g.elasticModulus, 2e8);
  EXPECT_EQ(m().memberWidth(0), 0.3);
  EXPECT_EQ(m().memberUdl(0), 10);
  EXPECT_EQ(shared().memberDiagramRequest.cantileverMember, -1);  // before any Finish
  EXPECT_TRUE(has(segs(g, kBlue), 480, 5760, 6 * 8 * 120, 5760));
  EXPECT_FALSE(g.Command4.enabled());
  EXPECT_FALSE(g.Command1.enabled());
  EXPECT_FALSE(g.Combo1.enabled());
}

// A member whose Finish failed is saved nowhere: an Open that would put another in its place
// asks first, as the close does. No, the default, keeps it and opens nothing; Yes opens the
// other, which is then the member held, saved.
TEST_F(SingleMember, AnOpenOverAMemberWhoseFinishFailedAsksFirst) {
  auto& f = open();
  m().memberUdl(0) = 10;
  supports(f.Option1, "6");
  finish(f);
  close(f);

  auto& g = open();
  supports(g.Option2, "4");
  m().memberUdl(0) = 7;
  s->expectMsgBox("Save Data File Name");
  s->expectFileDialog().answerPaths({R"(C:\no such folder\other.ssm)"});
  s->expectAnyMsgBox();  // could not be saved
  s->click(g.Command3);
  const std::string question =
      "The last save of this member failed, so the member is not saved. Open another all the "
      "same, losing this one?";
  s->expectMsgBox(question).answerDefault();
  s->click(g.Command4);
  s->verifyAllShown();
  EXPECT_EQ(g.supportKind, 2);
  EXPECT_EQ(m().memberUdl(0), 7);
  EXPECT_TRUE(g.Command4.enabled());
  EXPECT_TRUE(has(segs(g, kBlue), 480, 5760, 1920, 5760));

  s->expectMsgBox(question).answer(ui::vbYes);
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\beam.ssm)"});
  s->click(g.Command4);
  EXPECT_EQ(g.supportKind, 1);
  EXPECT_EQ(m().memberUdl(0), 10);
  close(g);  // asks nothing: the member held is the one saved
  EXPECT_FALSE(g.loaded());
}

TEST_F(SingleMember, ABadDataFileChangesNothing) {
  auto& f = open();
  supports(f.Option2, "4");
  m().memberUdl(0) = 7;
  s.drive().write(R"(C:\KVT\QUBREN\short.ssm)", "3,.1,9,2e8,0,4\r\n.3,.45,10\r\n");
  s->expectMsgBox("Give Data File Name");
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\short.ssm)"});
  s->expectMsgBox("The file C:\\KVT\\QUBREN\\short.ssm is not a complete single member data file: "
                  "nothing was taken from it.");
  s->click(f.Command4);
  EXPECT_EQ(f.supportKind, 2);
  EXPECT_EQ(f.memberLength, 4);
  EXPECT_EQ(m().memberUdl(0), 7);
  EXPECT_TRUE(f.Command4.enabled());
  EXPECT_TRUE(has(segs(f, kBlue), 480, 5760, 1920, 5760));
}

TEST_F(SingleMember, EditOwnsTheMemberTableItself) {
  auto& f = open();
  bool shown = false;
  s->onModal("PropertyTable", [&](ui::Form& table) {
    shown = true;
    EXPECT_EQ(table.owner(), &f);
    table.Unload();
  });
  s->click(f.Command2);
  EXPECT_TRUE(shown);
  EXPECT_EQ(s.loaded("Analisisfrm"), nullptr);
  EXPECT_EQ(shared().memberDiagramRequest.frame2dKind, 1);
}

TEST_F(SingleMember, TheViewerShowsTheFinishedMember) {
  auto& f = open();
  m().memberWidth(0) = 0.3, m().memberDepth(0) = 0.45;
  m().memberUdl(0) = 10;
  supports(f.Option3, "6");
  finish(f);
  s->onModal("HIHFRM", [&](ui::Form& form) {
    auto& v = static_cast<HIHFRM&>(form);
    v.Text1.setText("");
    s->type(v.Text1, "1");
    s->pressKey(v.Text1, ui::vbKeyReturn);
    s->click(v.Command2);
    EXPECT_EQ(v.Label8.caption(), "J1");
    EXPECT_EQ(v.Label9.caption(), "J2");
    // -30 at the fixed ends, 15 at midspan, 16 twips to the kN-m.
    const auto blue = segs(v.Picture1, kBlue);
    EXPECT_NEAR(blue[0].y2, 2300 - 16 * 30, 1e-6);
    EXPECT_NEAR(blue[150].y2, 2300 + 16 * 15, 1e-6);
    form.Unload();
  });
  s->click(f.Command5);
  EXPECT_FALSE(f.Command5.enabled());
}

TEST_F(SingleMember, LoadPictures) {
  auto& f = open();
  supports(f.Option2, "5");  // member line 480 to 2400: span 1920, n = 8
  m().memberP1(0) = 20, m().memberP1Dist(0) = 2.5;
  m().memberP2(0) = -10, m().memberP2Dist(0) = 1;
  m().memberUdl(0) = 20;
  m().memberTriLoad(0) = 30, m().memberTriApexDist(0) = 2;
  m().memberVdlIp(0) = 10, m().memberVdlTp(0) = -10;
  m().memberMomentIp(0) = 15, m().memberMomentTp(0) = -15;
  s->click(f.Command6);
  EXPECT_TRUE(f.Picture2.visible());

  s->click(f.Option6);
  auto p = segs(f.Picture2, kBlue);
  EXPECT_TRUE(has(p, 1440, 5760, 1440, 5360));
  EXPECT_TRUE(has(p, 1440, 5760, 1315, 5635));
  EXPECT_TRUE(has(p, 1440, 5760, 1565, 5635));
  EXPECT_TRUE(has(p, 864, 5760, 864, 6160));
  EXPECT_TRUE(has(p, 864, 5760, 739, 5885));
  EXPECT_EQ(f.loadSpanTwips, 1920);
  EXPECT_EQ(f.loadArrowCount, 0);

  s->click(f.Option5);
  auto u = segs(f.Picture2, 0xFFFF00);
  for (double x : {480, 730, 980, 1230, 1480, 1730, 1980, 2230, 2400})
    EXPECT_TRUE(has(u, x, 5760, x, 5360)) << x;
  EXPECT_TRUE(has(u, 480, 5360, 2400, 5360));

  s->click(f.Option7);
  auto t = segs(f.Picture2, 0xFF00FF);
  EXPECT_TRUE(has(t, 1248, 5760, 1248, 5360));
  EXPECT_TRUE(has(t, 1248, 5760, 1123, 5635));
  EXPECT_TRUE(has(t, 480, 5760, 1248, 5360));
  EXPECT_TRUE(has(t, 2400, 5760, 1248, 5360));

  s->click(f.Option8);
  auto g = segs(f.Picture2, 0xFF00), y = segs(f.Picture2, 0xFFFF);
  const double shafts[] = {600, 525, 450, 375, 300, 225, 150, 75};
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(has(g, 480 + 250 * i, 5760, 480 + 250 * i, 5760 - shafts[i])) << i;
    EXPECT_TRUE(has(y, 2400 - 250 * i, 5760, 2400 - 250 * i, 5760 + shafts[i])) << i;
  }
  EXPECT_TRUE(has(g, 480, 5160, 2400, 5760));
  EXPECT_TRUE(has(y, 480, 5760, 2400, 6360));

  s->click(f.Option9);
  auto k = segs(f.Picture2, 0);
  EXPECT_TRUE(has(k, 480, 5760, 80, 5760));
  EXPECT_TRUE(has(k, 480, 5760, 355, 5635));
  EXPECT_TRUE(has(k, 480, 5760, 355, 5885));
  EXPECT_TRUE(has(segs(f.Picture2, 0xFF00FF), 2400, 5760, 2800, 5760));
  int circles = 0;
  for (const ui::DrawOp& op : f.Picture2.displayList())
    if (op.kind == ui::DrawOp::Kind::Circle) {
      ++circles;
      EXPECT_NEAR(op.radius(), 106.066, 1e-3);
      EXPECT_FALSE(op.arc());
    }
  EXPECT_EQ(circles, 2);

  s->click(f.Option10);  // "Hide": the member line alone
  EXPECT_EQ(f.Picture2.displayList().size(), 1u);
  s->click(f.Option11);
  EXPECT_FALSE(f.Picture2.visible());
}

TEST_F(SingleMember, ClosingShowsTheMessageAndTheMainForm) {
  auto& f = open();
  s->expectMsgBox("Please Open *Program list* on *design form* to design elements of this frame");
  s->closeBox(f);
  EXPECT_FALSE(f.loaded());
}

}  // namespace
}  // namespace kvt
