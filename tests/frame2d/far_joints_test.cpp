// A joint far out on the drawing (past 32,767 twips, some 82 m at the first scale) is numbered
// by its click like any other, and the member walk finds it: positions are not 16-bit numbers.
#include <gtest/gtest.h>

#include "beam/beam_fixture.h"
#include "truss/truss_fixture.h"

namespace kvt {
namespace {

using testing::Suite;

TEST(FarJoints, ABoxPast16BitTwipsIsNumberedInEveryEditor) {
  // A member from 85 m to 90 m: its boxes stand at 360 + 850000 / 25 and 360 + 900000 / 25.
  {
    SCOPED_TRACE("continuous beam editor");
    Suite s;
    auto& f = testing::openBeamEditor(s);
    testing::drawBeamMember(s, f, 85, 0, 90, 0);
    s->click(f.positiontxt(0));
    s->click(f.positiontxt(1));
    EXPECT_EQ(f.positiontxt(1).text(), "2");
    EXPECT_EQ(f.clickedJointCount, 2);
    EXPECT_EQ(f.clickedJoints(1, 0), 36360);
    // The walk takes the member with both its joints, to its table.
    testing::finishBeam(s, f, "2");
    testing::fillTables(s, {{}});
    s.drive().makeFolder(R"(C:\Work)");
    testing::walkAndSave(s, f, 1, R"(C:\Work\far.dat)");
    EXPECT_EQ(s.drive().read(R"(C:\Work\far.dat)").substr(0, 16), "1,1,2,5,0,.3,.5\r");
  }
  {
    SCOPED_TRACE("plane frame editor");
    Suite s;
    auto& f = testing::openEditor(s);
    testing::drawMember(s, f, 85, 0, 90, 0);
    s->click(f.positiontxt(0));
    s->click(f.positiontxt(1));
    EXPECT_EQ(f.positiontxt(1).text(), "2");
    EXPECT_EQ(f.numberedJoints(0, 0), 34360);
    EXPECT_EQ(f.numberedJoints(1, 0), 36360);
  }
  {
    SCOPED_TRACE("truss editor");
    Suite s;
    auto& f = testing::openTruss(s);
    testing::drawTrussMember(s, f, 85, 0, 90, 0);
    s->click(f.positiontxt(0));
    s->click(f.positiontxt(1));
    EXPECT_EQ(f.positiontxt(1).text(), "2");
    EXPECT_EQ(f.jointBoxTable(1, 0), 36360);
  }
}

}  // namespace
}  // namespace kvt
