// The truss input preparation: the truss editor's files with the sections of the last
// section-property run give the plane analysis the same input as the frame editor's files with
// width and depth, and a member without a section is refused.
#include <gtest/gtest.h>

#include "analysis/frame_input.h"
#include "analysis/sections.h"
#include "analysis/truss_prep.h"
#include "plane_fixture.h"

namespace kvt::analysis {
namespace {

class TrussInput : public ::testing::Test {
 protected:
  host::TempDrive drive;
  std::string read(const std::string& name) { return drive.read("C:\\KVT\\" + name); }
  // The portal's member and load files as the truss editor writes them, and its sections as
  // three 500 deep, 300 wide rectangles (mm) through the section program.
  void trussFiles(const std::string& conditions) {
    drive.write("C:\\KVT\\TINPUT1.DAT", read("TINPUT2.DAT"));
    drive.write("C:\\KVT\\TINPUT1.LOD", read("TINPUT2.LOD"));
    drive.write("C:\\KVT\\mnt.cvl", "3\r\n");
    drive.write("C:\\KVT\\mnt1.cvl", conditions);
    drive.write("C:\\KVT\\mnt2.cvl", "500,300\r\n500,300\r\n500,300\r\n");
    ASSERT_TRUE(computeSectionProperties().completed());
  }
};

TEST_F(TrussInput, ARectangularFrameGivesItsFrameInput) {
  testing::portalFrame().write(drive);
  ASSERT_TRUE(prepareFrameInput().completed());
  const std::string inp = read("INP.DOC"), p = read("P.CVL"), cuud = read("CUUD.DAT");
  trussFiles("1\r\n1\r\n1\r\n");
  drive.write("C:\\KVT\\INP.DOC", "");
  ASSERT_TRUE(prepareTrussInput().completed());
  EXPECT_EQ(read("INP.DOC"), inp);
  EXPECT_EQ(read("P.CVL"), p);
  EXPECT_EQ(cuud, "4\r\n");  // the highest joint, a support
  EXPECT_EQ(read("CUUD.DAT"), cuud);
  EXPECT_NE(read("INPUT.DOC").find("INPUT DATA OF 2D TRUSS"), std::string::npos);
}

TEST_F(TrussInput, AMemberWithoutASectionIsRefused) {
  testing::portalFrame().write(drive);
  trussFiles("1\r\n0\r\n1\r\n");
  const FrameInputOutcome end = prepareTrussInput();
  EXPECT_EQ(end.status, RunEnd::BadInput);
  EXPECT_NE(end.message.find("MEMBER 2 HAS NO SECTION"), std::string::npos) << end.message;
}

// The truss's loads are read as the frame's: one placed beyond its member (member 1, 4 m long,
// its P1 at 4.5 m, where 4.5 and the 4 held to its tenth are good to 0.05 m each) is refused in
// TINPUT1.LOD.
TEST_F(TrussInput, ALoadBeyondItsMemberIsRefused) {
  testing::PlaneFrameFiles f = testing::portalFrame();
  f.lod[1] = "11,4.5";
  f.write(drive);
  trussFiles("1\r\n1\r\n1\r\n");
  const FrameInputOutcome end = prepareTrussInput();
  EXPECT_EQ(end.status, RunEnd::BadInput);
  EXPECT_EQ(end.message,
            "THE 2D TRUSS INPUT WAS NOT PREPARED: TINPUT1.LOD LINE 2: MEMBER 1: P1 (10 KN) IS AT "
            "4.5 M FROM IP, BEYOND THE MEMBER, WHICH IS 4 M LONG: 0.5 M PAST ITS END, WHERE "
            "ROUNDING THE FIGURES TYPED GIVES AT MOST 0.1 M: GIVE A DISTANCE FROM 0 TO 4 M");
}

}  // namespace
}  // namespace kvt::analysis
