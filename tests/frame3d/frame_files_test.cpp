// The 3D frame file set and the member load files, against files written by hand.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "../app/suite.h"
#include "frame3d/frame_files.h"
#include "frame3d/load_files.h"
#include "runtime/files.h"
#include "runtime/save_together.h"

namespace kvt::frame3d {
namespace {

using testing::Suite;

TEST(SpaceFrameFileSet, TakesTheBaseAtTheLastPointOfTheFileName) {
  struct Case {
    const char* chosen;
    const char* base;
  } cases[] = {{R"(C:\Work\frame1.ddg)", R"(C:\Work\frame1)"},
               {R"(C:\My.Work\frame1.ddg)", R"(C:\My.Work\frame1)"},
               {R"(C:\Work\frame1.old.ccc)", R"(C:\Work\frame1.old)"},
               {R"(C:\Work\frame1)", R"(C:\Work\frame1)"}};
  for (const Case& c : cases) {
    SpaceFrameFileSet set = SpaceFrameFileSet::fromChosenPath(c.chosen);
    EXPECT_EQ(set.base, c.base) << c.chosen;
    EXPECT_EQ(set.ddg, std::string(c.base) + ".ddg");
    EXPECT_EQ(set.ang, std::string(c.base) + ".ANG");
  }
}

PaperFileSet oneColumn() {
  PaperFileSet files;
  files.drawing = {{1, 4440, 9600, 4440, 6720, 3, 1, 3}};
  files.members = {{1, 3, 1, 0, 0, 3, .3, .45}};
  files.layout = {8, 1, 1};
  files.floors = {{1, 1}};
  files.directions = {{1, 1}};
  files.jointCount = 1;
  return files;
}

TEST(PaperFileSet, OneMemberIsWrittenAsEachLayoutSays) {
  Suite s;
  s.drive().makeFolder(R"(C:\KVT\QUBREN)");
  WritePaperFileSet(SpaceFrameFileSet::fromBase(R"(C:\KVT\QUBREN\col)"), oneColumn());
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\col.ddg)"),
            "1\r\n1,4440,9600,4440,6720,3,1,3\r\n0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\col.mac)"), "8,1,1\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\col.max)"), "1,1\r\n-1,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\QUBREN\col.ANG)"), "1,1\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\threedim1.cvl)"), "1\r\n1\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\threedim.cvl)"),
            "1,3,1,0,0,3,.3,.45\r\n0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\DIV.CVL)"), "8\r\n");
}

TEST(PaperFileSet, AnEmptyPaperWritesTheEndRecordsAlone) {
  Suite s;
  s.drive().makeFolder(R"(C:\KVT)");
  PaperFileSet files;
  files.layout = {8, 0, 0};
  WritePaperFileSet(SpaceFrameFileSet::fromBase(R"(C:\KVT\empty)"), files);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\empty.ddg)"), "1\r\n0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\empty.max)"), "-1,0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\empty.ANG)"), "");
  EXPECT_TRUE(s.drive().exists(R"(C:\KVT\empty.ANG)"));
  EXPECT_EQ(s.drive().read(R"(C:\KVT\threedim1.cvl)"), "0\r\n0\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\threedim.cvl)"), "0,0,0,0,0,0,0,0\r\n");
}

TEST(PaperFileSet, AReadOnlyTargetStopsTheSetBeforeAnyFileIsWritten) {
  Suite s;
  s.drive().makeFolder(R"(C:\KVT)");
  s.drive().write(R"(C:\KVT\col.max)", "old\r\n");
  std::filesystem::permissions(s.drive().real(R"(C:\KVT\col.max)"),
                               std::filesystem::perms::owner_read);
  EXPECT_THROW(WritePaperFileSet(SpaceFrameFileSet::fromBase(R"(C:\KVT\col)"), oneColumn()),
               runtime::Error);
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\col.ddg)"));
  EXPECT_FALSE(s.drive().exists(R"(C:\KVT\threedim1.cvl)"));
  EXPECT_EQ(s.drive().read(R"(C:\KVT\col.max)"), "old\r\n");
}

TEST(PaperFileSet, ReadsBackWhatItWrote) {
  Suite s;
  s.drive().makeFolder(R"(C:\KVT)");
  PaperFileSet files = oneColumn();
  files.drawing.push_back({2, 4440, 6720, 5400, 6720, 1, 2, 1.2});
  files.floors.push_back({2, 2});
  files.directions.push_back({.866125, .499828});
  SpaceFrameFileSet set = SpaceFrameFileSet::fromBase(R"(C:\KVT\two)");
  WritePaperFileSet(set, files);
  DrawingFile drawing = ReadDrawingFile(set.ddg);
  EXPECT_EQ(drawing.frameType, 1);
  EXPECT_EQ(drawing.members, files.drawing);
  EXPECT_EQ(ReadFloorFile(set.max).size(), 2u);
  EXPECT_DOUBLE_EQ(ReadDirectionFile(set.ang, 2)[1].cos, .866125);
  EXPECT_DOUBLE_EQ(ReadLayoutFile(set.mac).scaleFactor, 8);
  EXPECT_THROW(ReadDirectionFile(set.ang, 3), runtime::Error);
}

// The kill table's row for the drawing paper's save: a two-member drawing saved over a
// one-member one, the save killed before each of its renames. Once the next start has settled
// the save, the drawing, its layout, floor and direction files and the hand-over files are all of
// one drawing (read back as a whole), and no temporary is left.
TEST(PaperFileSet, ASaveKilledBetweenItsRenamesIsOneDrawingAfterTheNextStart) {
  PaperFileSet two = oneColumn();
  two.drawing.push_back({2, 4440, 6720, 5400, 6720, 1, 2, 1.2});
  two.members.push_back({2, 1, 2, 0, 0, 1.2, .3, .45});
  two.floors.push_back({2, 2});
  two.directions.push_back({.866125, .499828});
  two.jointCount = 2;
  const char* const names[] = {R"(C:\KVT\QUBREN\col.ddg)", R"(C:\KVT\QUBREN\col.mac)",
                               R"(C:\KVT\QUBREN\col.max)", R"(C:\KVT\QUBREN\col.ANG)",
                               R"(C:\KVT\threedim1.cvl)",   R"(C:\KVT\threedim.cvl)",
                               R"(C:\KVT\DIV.CVL)"};
  const SpaceFrameFileSet set = SpaceFrameFileSet::fromBase(R"(C:\KVT\QUBREN\col)");
  auto state = [&](Suite& s) {
    std::string all;
    for (const char* n : names) all += std::string(n) + ":" + s.drive().read(n) + "|";
    return all;
  };
  std::string old, saved;
  {
    Suite s;
    s.drive().makeFolder(R"(C:\KVT\QUBREN)");
    WritePaperFileSet(set, oneColumn());
    old = state(s);
    WritePaperFileSet(set, two);
    saved = state(s);
  }
  ASSERT_NE(old, saved);
  for (int cut = 1; cut <= 7; ++cut) {
    SCOPED_TRACE("killed before rename " + std::to_string(cut));
    Suite s;
    s.drive().makeFolder(R"(C:\KVT\QUBREN)");
    WritePaperFileSet(set, oneColumn());
    const pid_t child = ::fork();
    if (child == 0) {
      int renames = 0;
      runtime::setFileReplacer(
          [&](const std::filesystem::path& from, const std::filesystem::path& to) {
            if (++renames == cut) ::_exit(9);
            std::filesystem::rename(from, to);
          });
      WritePaperFileSet(set, two);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9);
    runtime::ClearEndedTemporaries(R"(C:\KVT\)");
    const std::string after = state(s);
    EXPECT_TRUE(after == old || after == saved) << after;
    // What the paper's "Existing File" reads back is one drawing.
    const DrawingFile drawing = ReadDrawingFile(set.ddg);
    EXPECT_EQ(ReadFloorFile(set.max).size(), drawing.members.size());
    EXPECT_EQ(ReadDirectionFile(set.ang, static_cast<int>(drawing.members.size())).size(),
              drawing.members.size());
    for (const char* folder : {R"(C:\KVT)", R"(C:\KVT\QUBREN)"})
      for (const auto& e : std::filesystem::directory_iterator(s.drive().real(folder)))
        EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
  }
}

TEST(MemberLoadFiles, TableRecordsAndNonZeroPairsWithTheirEnds) {
  Suite s;
  s.drive().makeFolder(R"(C:\KVT)");
  auto row = [](int r) {
    MemberLoadRow loads;
    loads.member = r;
    if (r == 1) {
      loads.component[0] = 10;    // uniform load
      loads.component[3] = -5;    // axial load px3
      loads.component[9] = 1.5;   // its distance
    }
    return loads;
  };
  WriteMemberLoadFiles(R"(C:\KVT\f.CCL)", 2, row);
  std::string zeros;
  for (int k = 0; k < 34; ++k) zeros += ",0";
  std::string first = "1,10,0,0,-5,0,0,0,0,0,1.5";
  for (int k = 10; k < 34; ++k) first += ",0";
  EXPECT_EQ(s.drive().read(R"(C:\KVT\f.CCL)"),
            first + "\r\n2" + zeros + "\r\n0" + zeros + "\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\input6.lod)"), "1,10\r\n4,-5\r\n10,1.5\r\n0,0\r\n0,0\r\n");

  std::vector<MemberLoadRow> read;
  ReadMemberLoadFile(R"(C:\KVT\f.CCL)", [&](int r, const MemberLoadRow& l) {
    EXPECT_EQ(r, static_cast<int>(read.size()) + 1);
    read.push_back(l);
  });
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].component, row(1).component);
  EXPECT_EQ(read[1].member, 2);
}

TEST(MemberLoadFiles, NoRowsGiveAnEmptyPairFileAndTheEndRecord) {
  Suite s;
  s.drive().makeFolder(R"(C:\KVT)");
  WriteMemberLoadFiles(R"(C:\KVT\f.CCL)", 0, [](int) { return MemberLoadRow{}; });
  EXPECT_EQ(s.drive().read(R"(C:\KVT\input6.lod)"), "");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\f.CCL)").substr(0, 4), "0,0,");
}

}  // namespace
}  // namespace kvt::frame3d
