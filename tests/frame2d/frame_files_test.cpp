// The saved-frame set and the analysis input files, against layouts written out by hand.
#include "frame2d/frame_files.h"

#include <gtest/gtest.h>

#include "../app/suite.h"
#include "app/shared_state.h"
#include "runtime/error.h"

namespace kvt::frame2d {
namespace {

using testing::Suite;

struct Member {
  double x1, y1, x2, y2, ip, tp, width, depth;
};

// Two columns on supports 3 and 4 and a beam between frame joints 1 and 2; the beam carries
// 10 kN/m and a moment of -5 kN-m at its IP.
void portal(FrameModel2D& m) {
  const Member members[] = {{0, 0, 0, 30000, 3, 1, .3, .45},
                            {0, 30000, 40000, 30000, 1, 2, .3, .6},
                            {40000, 0, 40000, 30000, 4, 2, .3, .45}};
  int i = 0;
  for (const Member& r : members) {
    m.memberX1(i) = r.x1;
    m.memberY1(i) = r.y1;
    m.memberX2(i) = r.x2;
    m.memberY2(i) = r.y2;
    m.memberIp(i) = r.ip;
    m.memberTp(i) = r.tp;
    m.memberWidth(i) = r.width;
    m.memberDepth(i) = r.depth;
    m.setProjections(i);
    ++i;
  }
  m.memberUdl(1) = 10;
  m.memberMomentIp(1) = -5;
}

std::string propLines(const std::vector<std::pair<int, double>>& loads) {
  std::string text;
  for (int k = 1; k <= 21; ++k) {
    std::string value = "0";
    for (auto [key, v] : loads)
      if (key == k) value = runtime::writeNumberText(v);
    text += std::to_string(k) + "," + value + "\r\n";
  }
  return text + "0,0\r\n";
}

TEST(FrameBaseName, CutsAtTheLastPointOfTheFileNameOnly) {
  struct Case {
    const char* chosen;
    const char* base;
  } cases[] = {
      {R"(C:\frames\portal.dat)", R"(C:\frames\portal)"},
      {R"(C:\my.frames\portal.dat)", R"(C:\my.frames\portal)"},
      // A second point keeps the set apart from the set portal.
      {R"(C:\frames\portal.v2.dat)", R"(C:\frames\portal.v2)"},
      {R"(C:\frames\portal)", R"(C:\frames\portal)"},
      {"portal.dat", "portal"},
  };
  for (const Case& c : cases) EXPECT_EQ(FrameBaseName(c.chosen), c.base) << c.chosen;
  auto set = FrameFileSet::fromChosenPath(R"(C:\frames\portal.dat)");
  EXPECT_EQ(set.dat, R"(C:\frames\portal.dat)");
  EXPECT_EQ(set.prop, R"(C:\frames\portalprop.txt)");
  EXPECT_EQ(set.xy, R"(C:\frames\portalxy.txt)");
  EXPECT_EQ(set.sup, R"(C:\frames\portal.sup)");
}

TEST(SaveFrameFiles, PortalFrameWritesEveryFileOfTheSet) {
  Suite suite;
  suite.drive().makeFolder(R"(C:\my.frames)");
  suite.drive().write(R"(C:\KVT\COOD.DAT)", "3,0,0,0\r\n4,7,0,0\r\n-1,0,0,0\r\n");
  FrameModel2D& m = frameModel2D();
  portal(m);
  auto set = FrameFileSet::fromChosenPath(R"(C:\my.frames\portal.dat)");
  SaveFrameFiles(m, 3, "2", set);

  const std::string rows =
      "1,3,1,0,3,.3,.45\r\n2,1,2,4,0,.3,.6\r\n3,4,2,0,3,.3,.45\r\n"
      "0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n";
  EXPECT_EQ(suite.drive().read(R"(C:\KVT\TINPUT2.DAT)"), "2\r\n" + rows);
  EXPECT_EQ(suite.drive().read(R"(C:\my.frames\portal.dat)"), rows);
  EXPECT_EQ(suite.drive().read(R"(C:\KVT\TINPUT2.LOD)"),
            "0,0\r\n1,10\r\n20,-5\r\n0,0\r\n0,0\r\n0,0\r\n");
  EXPECT_EQ(suite.drive().read(R"(C:\my.frames\portalprop.txt)"),
            propLines({}) + propLines({{1, 10}, {20, -5}}) + propLines({}));
  EXPECT_EQ(suite.drive().read(R"(C:\my.frames\portalxy.txt)"),
            "2\r\n0,0,0,30000,3,1,.3,.45,25\r\n0,30000,40000,30000,1,2,.3,.6,25\r\n"
            "40000,0,40000,30000,4,2,.3,.45,25\r\n-1\r\n");
  EXPECT_EQ(suite.drive().read(R"(C:\my.frames\portal.sup)"),
            "3,0,0,0\r\n4,7,0,0\r\n-1,0,0,0\r\n");
  EXPECT_EQ(shared().supportQuery.supportFilePath, set.sup);
  EXPECT_EQ(m.memberIndex(2), 2);
  EXPECT_FALSE(suite.drive().exists(R"(C:\my.dat)"));
}

TEST(SaveFrameFiles, FrameWithoutMembersWritesOnlyCountsAndEndRows) {
  Suite suite;
  suite.drive().makeFolder(R"(C:\KVT)");
  auto set = FrameFileSet::fromBase(R"(C:\KVT\empty)");
  SaveFrameFiles(frameModel2D(), 0, "0", set);
  EXPECT_EQ(suite.drive().read(R"(C:\KVT\TINPUT2.DAT)"), "0\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(suite.drive().read(R"(C:\KVT\TINPUT2.LOD)"), "0,0\r\n");
  EXPECT_EQ(suite.drive().read(set.prop), "");
  EXPECT_EQ(suite.drive().read(set.xy), "0\r\n-1\r\n");
  EXPECT_EQ(suite.drive().read(set.sup), "");  // no COOD.DAT yet: nothing to copy
}

TEST(SaveFrameFiles, JointCountThatIsNoNumberLeavesMemberFilesEmpty) {
  Suite suite;
  suite.drive().write(R"(C:\KVT\TINPUT2.DAT)", "old\r\n");
  portal(frameModel2D());
  auto set = FrameFileSet::fromBase(R"(C:\KVT\p)");
  try {
    SaveFrameFiles(frameModel2D(), 3, "two", set);
    FAIL() << "a joint count that is no number must stop the save";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), 13);
  }
  EXPECT_EQ(suite.drive().read(R"(C:\KVT\TINPUT2.DAT)"), "");
  EXPECT_EQ(suite.drive().read(set.dat), "");
  EXPECT_FALSE(suite.drive().exists(set.xy));
}

TEST(DesignWorkspaceLayouts, TrussPairAndTheOneXyEndRow) {
  Suite suite;
  suite.drive().makeFolder(R"(C:\KVT)");
  FrameModel2D& m = frameModel2D();
  portal(m);
  WriteMemberFiles(m, 1, 2, R"(C:\KVT\t.dat)", inputDatPath(InputPair::Truss));
  WriteXyFile(m, 1, 2, R"(C:\KVT\txy.txt)");
  EXPECT_EQ(suite.drive().read(R"(C:\KVT\TINPUT1.DAT)"),
            "2\r\n1,3,1,0,3,.3,.45\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(suite.drive().read(R"(C:\KVT\txy.txt)"), "2\r\n0,0,0,30000,3,1,.3,.45,25\r\n-1\r\n");
}

TEST(ReadFrameXyFile, ReadsMembersScaleAndJointCount) {
  Suite suite;
  FrameModel2D& m = frameModel2D();
  m.memberUdl(0) = 4;  // loads are not the coordinate file's business
  suite.drive().write(R"(C:\KVT\axy.txt)", "3\r\n0,0,0,30000,1,2,0.3,0.45,12.5\r\n-1,0,0,0,0,0\r\n");
  ReadFrameXyFile(R"(C:\KVT\axy.txt)");
  EXPECT_EQ(m.frameJointCount, 3);
  EXPECT_EQ(m.membersRead, 1);
  EXPECT_EQ(m.memberY2(0), 30000);
  EXPECT_EQ(m.memberTp(0), 2);
  EXPECT_EQ(m.memberWidth(0), .3);
  EXPECT_EQ(m.memberDepth(0), .45);
  EXPECT_EQ(m.drawingScale, 12.5);
  EXPECT_EQ(m.memberUdl(0), 4);

  ReadFrameXyFile(R"(C:\KVT\missing.txt)");
  EXPECT_EQ(m.membersRead, 0);
  EXPECT_EQ(m.drawingScale, 12.5);

  suite.drive().write(R"(C:\KVT\bxy.txt)", "3\r\n0,0,0\r\n-1\r\n");
  EXPECT_THROW(ReadFrameXyFile(R"(C:\KVT\bxy.txt)"), runtime::Error);
}

TEST(ReadFramePropFile, FillsLoadsOnlyWhenEveryMemberIsThere) {
  Suite suite;
  FrameModel2D& m = frameModel2D();
  suite.drive().write(R"(C:\KVT\aprop.txt)", propLines({{1, 10}}) + propLines({{21, -2.5}}));
  m.membersRead = 3;
  EXPECT_EQ(ReadFramePropFile(R"(C:\KVT\aprop.txt)"), PropRead::TooShort);
  EXPECT_EQ(m.memberUdl(0), 0);

  m.membersRead = 2;
  EXPECT_EQ(ReadFramePropFile(R"(C:\KVT\aprop.txt)"), PropRead::Filled);
  EXPECT_EQ(m.memberUdl(0), 10);
  EXPECT_EQ(m.memberMomentTp(1), -2.5);
  EXPECT_EQ(m.propFileImage(22 + 20, 0), 21);

  m.membersRead = kPropImageMembers + 1;
  m.memberUdl(0) = 7;
  EXPECT_EQ(ReadFramePropFile(R"(C:\KVT\aprop.txt)"), PropRead::TooLarge);
  EXPECT_EQ(m.memberUdl(0), 7);
  EXPECT_EQ(ReadFramePropFile(R"(C:\KVT\nope.txt)"), PropRead::Missing);
}

TEST(SupportRowCopies, CopyUntilTheEndRow) {
  Suite suite;
  struct Case {
    const char* sup;  // nullptr: no file
    const char* cood;
  } cases[] = {
      {"5,13,0,0\r\n-1,0,0,0\r\n", "5,13,0,0\r\n-1,0,0,0\r\n"},
      {"", "-1,0,0,0\r\n"},
      {nullptr, ""},
      {"-0.4,1,2,3\r\n-1,0,0,0\r\n9,9,9,9\r\n", "-.4,1,2,3\r\n-1,0,0,0\r\n"},
  };
  for (const Case& c : cases) {
    suite.drive().write(R"(C:\KVT\COOD.DAT)", "stale\r\n");
    if (c.sup)
      suite.drive().write(R"(C:\KVT\f.sup)", c.sup);
    else if (suite.drive().exists(R"(C:\KVT\f.sup)"))
      std::filesystem::remove(suite.drive().real(R"(C:\KVT\f.sup)"));
    WriteCoodFromSupportFile(R"(C:\KVT\f.sup)");
    EXPECT_EQ(suite.drive().read(R"(C:\KVT\COOD.DAT)"), c.cood) << (c.sup ? c.sup : "missing");
  }
  EXPECT_EQ(shared().supportQuery.supportFilePath, R"(C:\KVT\COOD.dat)");
}

}  // namespace
}  // namespace kvt::frame2d
