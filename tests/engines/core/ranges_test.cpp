// Sizes, loads and capacities outside what an engineer would accept, one bad working folder per
// engine: each run is refused as bad input naming the file, the line, the value and the range,
// and none ends as a design (a span of 1E-300 m is no slab, a load of 1E+300 kN/m no beam).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "analysis/run_end.h"
#include "design/core/foundations/combined_footing.h"
#include "design/core/foundations/raft.h"
#include "design/core/foundations/ring_beam.h"
#include "design/core/intz/intz_tank.h"
#include "design/core/members/short_column.h"
#include "design/core/ranges.h"
#include "design/core/seismic/seismic_forces.h"
#include "design/core/seismic/shear_wall.h"
#include "design/core/slabs/slab_engines.h"
#include "design/core/tanks/circular_tank.h"
#include "design/core/tanks/rectangular_tank.h"
#include "host/temp_drive.h"

namespace kvt::design {
namespace {

using Files = std::map<std::string, std::string>;

const Files kTank = {
    {"sb.cvl", "25,415\r\n"},          {"sbs.cvl", "1,4,3,10,9,0\r\n0,0,0,0,0,0\r\n"},
    {"sb1.cvl", "25,415\r\n"},         {"sbs1.cvl", "1,4,3,30,1,0\r\n0,0,0,0,0,0\r\n"},
    {"sb2.cvl", "30,415\r\n"},         {"sbs2.cvl", "1,4,12,10\r\n0,0,0,0\r\n"},
    {"fbt.cvl", "100,3,4,25,415,2\r\n"},
};
const Files kRectangularTank = {
    {"sb.cvl", "25,415\r\n"},  {"sbs.cvl", "1,4,3,10,9,0\r\n0,0,0,0,0,0\r\n"},
    {"sb1.cvl", "25,415\r\n"}, {"sbs1.cvl", "1,4,3,30,1,0\r\n0,0,0,0,0,0\r\n"},
    {"sb2.cvl", "30,415\r\n"}, {"sbs2.cvl", "1,3,6,10\r\n2,3,4,10\r\n0,0,0,0\r\n"},
    {"fbt.cvl", "100,4,6,25,415,3\r\n"},
};
const Files kRaft = {
    {"tfl.cvl", "1.5\r\n"},
    {"raft.cvl", "12,8,150,9\r\n"},
    {"ra.cvl",
     "1,.5,.5,600\r\n2,6,.5,900\r\n3,11.5,.5,600\r\n4,.5,4,900\r\n5,6,4,1400\r\n6,11.5,4,900\r\n"
     "7,.5,7.5,600\r\n8,6,7.5,900\r\n9,11.5,7.5,600\r\n"},
    {"raf.cvl", "600,.4,.4,0\r\n900,.4,.4,0\r\n1400,.45,.45,0\r\n"},
    {"rg1.cvl", "25\r\n2\r\n1\r\n5.5\r\n5.5\r\n1\r\n2\r\n1\r\n3.5\r\n3.5\r\n1\r\n"},
};
const Files kFooting = {
    {"cmf.cvl", "1,415,25,210,5,400,400,400,400,450,1,3\r\n0,0,0,0,0,0,0,0,0,0,0,0\r\n"},
    {"cmf1.cvl", "900,1200,0,0,0,0\r\n0,0,0,0,0,0\r\n"},
    {"COMFOT1.CVL", "1\r\n"},
};
const Files kIntz = {
    {"intz1.cvl", "450000,10,415,30\r\n1.5\r\n1,3\r\n45\r\n15\r\n3\r\n200\r\n"},
    {"INTZ2.CVL", "1\r\n"},
    {"INTZ3.CVL", "10\r\n1.5\r\n5\r\n1.2\r\n3.5\r\n2\r\n1\r\n"},
};
const Files kFrame = {
    {"earthld1.cvl", "6\r\n2,3\r\n1\r\n3\r\n1\r\n4\r\n2\r\n"},
    {"TINPUT2.DAT",
     "2\r\n1,3,1,0,3,.3,.3\r\n2,4,2,0,3,.3,.3\r\n3,1,2,4,0,.3,.5\r\n0,0,0,0,0,0,0\r\n"
     "-1,0,0,0,0,0,0\r\n"},
    {"TINPUT2.LOD", "0,0\r\n0,0\r\n1,20\r\n0,0\r\n0,0\r\n"},
};

Files with(Files files, const std::string& name, const std::string& bytes) {
  files[name] = bytes;
  return files;
}

TEST(DesignRanges, ValuesOutsideTheTableAreRefusedNamingFileLineValueAndRange) {
  struct Case {
    const char* title;
    Files files;
    std::function<analysis::RunEnd()> run;
    const char* says;  // file, line and value
  } cases[] = {
      {"SLABRECT: a span of 1E-300 m",
       {{"sb.cvl", "20,415\r\n"}, {"sbs.cvl", "1,6,1E-300,10,1,150\r\n0,0,0,0,0,0\r\n"}},
       [] { return runSlabRect(); }, "sbs.cvl line 1: the shorter span in m 1E-300"},
      {"SLABRECT: a thickness of 1E-300 mm",
       {{"sb.cvl", "20,415\r\n"}, {"sbs.cvl", "1,6,4,10,1,1E-300\r\n0,0,0,0,0,0\r\n"}},
       [] { return runSlabRect(); }, "sbs.cvl line 1: the thickness in mm"},
      {"SLABTOBM: a span of 1E-300 m passed on in SLAB.DAT",
       {{"SLAB.DAT", "1\r\n1,1E-300,6,10,1,150,0\r\n"}}, [] { return runSlabToBeam(); },
       "SLAB.DAT line 2: the shorter span in m 1E-300"},
      {"SLABTOBM: a panel numbered beyond any count",
       {{"SLAB.DAT", "1\r\n77777777777777,4,6,10,1,150,0\r\n"}}, [] { return runSlabToBeam(); },
       "SLAB.DAT line 2: the panel number 77777777777777 is outside the range of the number of a "
       "slab, panel or member, 0 to 100000"},
      {"SLABDISC: a slab numbered beyond any count",
       {{"csl.cvl", "1\r\n"}, {"csl1.cvl", "21474836471,2,10,415,20,2\r\n"}},
       [] { return runSlabDisc(); }, "csl1.cvl line 1: the slab number 21474836471 is outside"},
      {"SLAB1WAY: a load of 1E+300 in the continuous beam's load file",
       {{"ctslab1.cvl", "415,20\r\n1\r\n100\r\n"},
        {"TINPUT2.DAT", "2\r\n1,1,2,6,0,1,0.15\r\n0,0,0,0,0,0,0\r\n"},
        {"TINPUT2.LOD", "1,1E+300\r\n0,0\r\n"}},
       [] { return runSlabOneWay(); }, "TINPUT2.LOD line 1: member 1: load 1 1E+300"},
      {"SLABDISC: a diameter of 1E-300 m",
       {{"csl.cvl", "1\r\n"}, {"csl1.cvl", "1,1E-300,10,415,20,1\r\n"}},
       [] { return runSlabDisc(); }, "1E-300"},
      {"RINGBEAM: a radius of 1E-300 m", {{"rbm.cvl", "1E-300,8,415,25,.4,.4,50\r\n"}},
       [] { return runRingBeam(); }, "rbm.cvl line 1: the radius R in m 1E-300"},
      {"RINGBEAM: a load of 1E+300 kN/m", {{"rbm.cvl", "5,8,415,25,.4,.4,1E+300\r\n"}},
       [] { return runRingBeam(); }, "rbm.cvl line 1: the load on the ring beam in kN/m 1E+300"},
      {"FOOT2COL: a bearing capacity of 1E-300 kN/m2",
       with(kFooting, "cmf.cvl",
            "1,415,25,1E-300,5,400,400,400,400,450,1,3\r\n0,0,0,0,0,0,0,0,0,0,0,0\r\n"),
       [] { return runCombinedFooting(); },
       "cmf.cvl line 1: the safe bearing capacity in kN/m2 1E-300"},
      {"RAFTFDN: a column of 1E-300 m",
       with(kRaft, "raf.cvl", "600,1E-300,.4,0\r\n900,.4,.4,0\r\n1400,.45,.45,0\r\n"),
       [] { return runRaft(); }, "raf.cvl line 1: the corner column width in m 1E-300"},
      {"RAFTFDN: a column at 1E-300 m from the left edge",
       with(kRaft, "ra.cvl",
            "1,1E-300,.5,600\r\n2,6,.5,900\r\n3,11.5,.5,600\r\n4,.5,4,900\r\n5,6,4,1400\r\n"
            "6,11.5,4,900\r\n7,.5,7.5,600\r\n8,6,7.5,900\r\n9,11.5,7.5,600\r\n"),
       [] { return runRaft(); }, "ra.cvl line 1: the column's distance from the left edge in m 1E-300"},
      {"RAFTFDN: a column a hair's breadth from the bottom edge",
       with(kRaft, "ra.cvl",
            "1,.5,.5,600\r\n2,6,.5,900\r\n3,11.5,.5,600\r\n4,.5,4,900\r\n5,6,4,1400\r\n"
            "6,11.5,4,900\r\n7,.5,7.99999999999,600\r\n8,6,7.5,900\r\n9,11.5,7.5,600\r\n"),
       [] { return runRaft(); }, "ra.cvl line 7: the column's distance from the bottom edge in m"},
      {"TANKFIX: a wall height of 1E-300 m", with(kTank, "sbs2.cvl", "1,1E-300,12,10\r\n0,0,0,0\r\n"),
       [] { return tanks::runCircularTank(tanks::BaseJoint::Fixed); },
       "sbs2.cvl line 1: the wall height in m 1E-300"},
      {"TANKHING: a diameter of 1E-300 m", with(kTank, "sbs2.cvl", "1,4,1E-300,10\r\n0,0,0,0\r\n"),
       [] { return tanks::runCircularTank(tanks::BaseJoint::Hinged); },
       "sbs2.cvl line 1: the wall length or diameter in m 1E-300"},
      {"TANKFIX: a cover slab span of 1E-300 m",
       with(kTank, "sbs.cvl", "1,4,1E-300,10,9,0\r\n0,0,0,0,0,0\r\n"),
       [] { return tanks::runCircularTank(tanks::BaseJoint::Fixed); },
       "sbs.cvl line 1: the shorter span in m 1E-300"},
      {"TANKGRND: a bearing capacity of 0.0001 kN/m2",
       with(kRectangularTank, "fbt.cvl", "0.0001,4,6,25,415,3\r\n"),
       [] { return tanks::runRectangularTank(true); },
       "fbt.cvl line 1: the safe bearing capacity in kN/m2 0.0001"},
      {"SEISFORC: a member width of 1E+300 m",
       with(kFrame, "TINPUT2.DAT",
            "2\r\n1,3,1,0,3,1E+300,.3\r\n2,4,2,0,3,.3,.3\r\n3,1,2,4,0,.3,.5\r\n0,0,0,0,0,0,0\r\n"
            "-1,0,0,0,0,0,0\r\n"),
       [] { return seismic::runSeismicForces(); }, "TINPUT2.DAT line 2: member 1: the width in m 1E+300"},
      {"SEISFORC: a storey height of 1E-300 m",
       with(kFrame, "earthld1.cvl", "6\r\n2,1E-300\r\n1\r\n3\r\n1\r\n4\r\n2\r\n"),
       [] { return seismic::runSeismicForces(); }, "earthld1.cvl line 2: the storey height in m 1E-300"},
      {"ELEVTANK: a diameter of 1E-300 m",
       with(kIntz, "INTZ3.CVL", "1E-300\r\n1.5\r\n5\r\n1.2\r\n3.5\r\n2\r\n1\r\n"),
       [] { return intz::runIntzTank(); }, "INTZ3.CVL line 1: the inner diameter of the tank in m 1E-300"},
      {"ELEVTANK: a bearing capacity of 1E-300 kN/m2",
       with(kIntz, "intz1.cvl", "450000,10,415,30\r\n1.5\r\n1,3\r\n45\r\n15\r\n3\r\n1E-300\r\n"),
       [] { return intz::runIntzTank(); }, "intz1.cvl line 7: the safe bearing capacity in kN/m2 1E-300"},
      {"ELEVTANK: a capacity of 99999999 litres to proportion",
       {{"intz1.cvl", "99999999,10,415,30\r\n1.5\r\n1,3\r\n45\r\n15\r\n3\r\n200\r\n"},
        {"INTZ2.CVL", "0\r\n"},
        {"INTZ3.CVL", "2\r\n1\r\n"}},
       [] { return intz::runIntzTank(); },
       "intz1.cvl line 1: the capacity in litres 99999999 is outside the range of an elevated "
       "tank's capacity, 1000 to 10000000 litres"},
      {"ELEVTANK: a damping factor of 1E-300 (no earthquake at all)",
       with(kIntz, "INTZ3.CVL", "10\r\n1.5\r\n5\r\n1.2\r\n3.5\r\n2\r\n1E-300\r\n"),
       [] { return intz::runIntzTank(); },
       "INTZ3.CVL line 7: the multiplying factor for damping 1E-300 is outside the range of the "
       "multiplying factor for damping, 0.5 to 3.2"},
      {"WALLSHR: a wall of 1E-300 mm", {{"shw.cvl", "25,415,.01,1E-300,3000\r\n"}},
       [] { return seismic::runShearWall(); }, "shw.cvl line 1: the thickness T in mm 1E-300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    for (const auto& [name, bytes] : c.files) d.write("C:\\KVT\\" + name, bytes);
    const analysis::RunEnd end = c.run();
    EXPECT_EQ(end.status, analysis::RunEnd::BadInput) << end.message;
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
    if (std::string(c.says).find(" line ") != std::string::npos) {
      EXPECT_NE(end.message.find("is outside the range of "), std::string::npos) << end.message;
    }
  }
}

// The table states every range once; a range is read from it by name and is never empty.
TEST(DesignRanges, TheTableHoldsEveryRangeOnce) {
  for (int r = 0; r <= static_cast<int>(Range::FrameLoad); ++r) {
    const RangeRow& row = rangeOf(static_cast<Range>(r));
    EXPECT_EQ(row.range, static_cast<Range>(r));
    EXPECT_LT(row.lo, row.hi) << row.name;
  }
  EXPECT_EQ(rangeText(Range::SlabSpan), "the range of a slab span, 0.5 to 30 m");
}

}  // namespace
}  // namespace kvt::design
