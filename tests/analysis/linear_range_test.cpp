// Movements no linear analysis can mean: a frame whose joints turn past 0.1 rad or move past a
// tenth of its greatest extent is refused as input to check, naming the joint, the movement and
// what to look at (E and its units, the sections, the loads, the supports, pins made of short
// soft pieces), in the plane and the space frame alike and however finely its members are cut;
// beside each the frame an engineer means is analysed without a word. The figures are those of
// an own stiffness solution of each frame.
#include "analysis/linear_range.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/forms/plane_frame_forms.h"
#include "analysis/frame_input.h"
#include "analysis/plane_frame.h"
#include "analysis/space_frame.h"
#include "app/engine_launch.h"
#include "app/suite.h"
#include "plane_fixture.h"
#include "space_fixture.h"

namespace kvt::analysis {
namespace {

using testing::lines;

std::string number(double v) {
  return runtime::CStr(v);
}

// The member rows and load rows of a plane frame, its members added one by one.
struct PlaneRows {
  testing::PlaneFrameFiles files;
  int count = 0;
  void member(int ip, int tp, double dx, double dy, const std::string& section,
              std::vector<std::string> loads = {}) {
    files.tinput2.push_back(std::to_string(++count) + "," + std::to_string(ip) + "," +
                            std::to_string(tp) + "," + number(dx) + "," + number(dy) + "," +
                            section);
    loads.push_back("0,0");
    files.lod.insert(files.lod.end(), loads.begin(), loads.end());
  }
};

// A cantilever of `length` m clamped at support joint pieces + 1, cut into `pieces`, along X or
// (`upright`) up Y; `tip` kN across its free end, or `wind` kN/m across every piece.
testing::PlaneFrameFiles cantilever(int pieces, double length, bool upright, double tip,
                                    double wind, const std::string& section) {
  PlaneRows f;
  f.files.tinput2 = {std::to_string(pieces)};
  f.files.cood = {std::to_string(pieces + 1) + ",0,0,0"};
  const double step = length / pieces;
  for (int j = 1; j <= pieces; ++j) {
    std::vector<std::string> loads;
    if (wind != 0) loads.push_back("1," + number(wind));
    if (tip != 0 && j == pieces) loads = {"3," + number(tip), "11," + number(step)};
    f.member(j == 1 ? pieces + 1 : j - 1, j, upright ? 0 : step, upright ? step : 0, section,
             loads);
  }
  return f.files;
}

// A building of `storeys` of 3 m and three bays of 5 m on fixed bases, 0.3 x 0.5 m members,
// 20 kN/m on every beam and `lateral` kN at every floor of the windward column.
testing::PlaneFrameFiles building(int storeys, double lateral) {
  constexpr int kLines = 4;
  const int frameJoints = kLines * storeys;
  PlaneRows f;
  f.files.tinput2 = {std::to_string(frameJoints)};
  const auto joint = [&](int storey, int line) {
    return storey == 0 ? frameJoints + line + 1 : (storey - 1) * kLines + line + 1;
  };
  for (int line = 0; line < kLines; ++line)
    f.files.cood.push_back(std::to_string(joint(0, line)) + ",0,0,0");
  for (int s = 1; s <= storeys; ++s) {
    for (int line = 0; line < kLines; ++line)
      f.member(joint(s - 1, line), joint(s, line), 0, 3, ".3,.5",
               line == 0 ? std::vector<std::string>{"3," + number(lateral), "11,3"}
                         : std::vector<std::string>{});
    for (int line = 0; line + 1 < kLines; ++line)
      f.member(joint(s, line), joint(s, line + 1), 5, 0, ".3,.5", {"1,20"});
  }
  return f.files;
}

// The portal of 5.9 m on pinned bases whose beam hangs on two pin pieces 0.05 m long (`pin` their
// section), 10 kN across the left column's head and 20 kN/m on the beam: with pieces of 0.3 x
// 0.001 m the frame is a four-hinged mechanism held only by them.
testing::PlaneFrameFiles pinnedPortal(const std::string& pin) {
  return {{"4", "1,5,1,0,4,.3,.5", "2,2,3,5.9,0,.3,.5", "3,6,4,0,4,.3,.5", "4,1,2,.05,0," + pin,
           "5,3,4,.05,0," + pin},
          {"5,13,0,0", "6,14,0,0"},
          {"3,10", "11,4", "0,0", "1,20", "0,0", "0,0", "0,0"}};
}

// A portal of 6 m by 4 m whose bases slide along X, held against sliding only by a tie of 4 m
// from the left base to an anchor, of `share` of the members' 0.3 x 0.5 m area; 10 kN across the
// left column's head, 20 kN/m on the beam.
testing::PlaneFrameFiles portalOnATie(double share) {
  return {{"2", "1,3,1,0,4,.3,.5", "2,1,2,6,0,.3,.5", "3,4,2,0,4,.3,.5",
           "4,5,3,4,0,.3," + number(0.5 * share)},
          {"3,0,7,0", "4,0,8,0", "5,0,0,0"},
          {"3,10", "11,4", "0,0", "1,20", "0,0", "0,0", "0,0"}};
}

class PlaneMovements : public ::testing::Test {
 protected:
  host::TempDrive drive;

  PlaneRunOutcome run(const testing::PlaneFrameFiles& frame, const std::string& e) {
    frame.write(drive);
    EXPECT_TRUE(prepareFrameInput().completed());
    drive.write("C:\\KVT\\CONTI2D.CVL", testing::crlf({"10", e, "2", "1", "1"}));
    return runPlaneFrameAnalysis();
  }
  double displacement(int dof) { return testing::rows(drive, "DISPL.CVL")[dof - 1][1]; }
};

const char* const kChecks =
    "CHECK E AND ITS UNITS (E = 25000000 HERE, IN THE UNITS OF THE LOADS AND THE PROJECTIONS: "
    "CONCRETE'S, 5000 SQR(FCK) N/MM2, IS 25000000 FOR M25 IN KN AND M, 25000 IN N AND MM), THE "
    "SECTIONS, THE LOADS, THE SUPPORTS AND ANY PIN MADE OF A SHORT "
    "SOFT PIECE (IT TURNS AS FREELY AS A HINGE)";

TEST_F(PlaneMovements, MovementsPastWhatALinearAnalysisMeansAreRefusedNamingTheJoint) {
  struct Case {
    const char* what;
    testing::PlaneFrameFiles frame;
    std::string e;
    std::vector<std::string> says;  // nothing: analysed
    int dof = 0;                    // analysed: a movement of the frame and its size
    double expected = 0;
  };
  const double chimneyI = 2.0 * 8 / 12;  // 2 m square
  const Case cases[] = {
      // The four-hinged portal: joints 1 and 4 and the bases turn 1,573.5 rad and the beam sways
      // 6,293.9 m; with the beam joined to the columns' heads the portal sways 2.4 mm.
      {"a portal on pins whose beam hangs on pin pieces of 0.3 x 0.001 m",
       pinnedPortal(".3,.001"),
       "25000000",
       {" (ROTATION) TURNS 1573 RAD AND JOINT NO. ", " (X-TRANSLATION) MOVES 6294",
        ", PAST WHAT A LINEAR ANALYSIS MEANS (A TURN OF 0.1 RAD, OR A MOVEMENT OF 0.6, A TENTH OF "
        "THE FRAME'S GREATEST EXTENT OF 6, IN THE UNITS OF ITS PROJECTIONS): NO RESULTS. ",
        kChecks}},
      {"the same portal, its beam joined to the columns",
       {{"2", "1,3,1,0,4,.3,.5", "2,1,2,6,0,.3,.5", "3,4,2,0,4,.3,.5"},
        {"3,7,0,0", "4,8,0,0"},
        {"3,10", "11,4", "0,0", "1,20", "0,0", "0,0"}},
       "25000000",
       {},
       2,
       0.002411},
      // Sliding bases held by a tie of 1e-8 of the members' area: 10 kN over the tie's EA / L of
      // 25e6 x 1.5e-9 / 4 = 0.009375 kN/m sways the whole portal 1,066.7 m, its joints turning
      // 0.0016 rad; at 1e-12 of the area 10,666,100 m; a tie of the members' section holds the
      // bases to 0.011 mm.
      {"sliding bases held by a tie of 1e-8 of the members' area",
       portalOnATie(1e-8),
       "25000000",
       {" (X-TRANSLATION) MOVES 1067, PAST WHAT A LINEAR ANALYSIS MEANS (A TURN OF 0.1 RAD, OR A "
        "MOVEMENT OF 1, A TENTH OF THE FRAME'S GREATEST EXTENT OF 10, IN THE UNITS OF ITS "
        "PROJECTIONS)",
        kChecks}},
      {"sliding bases held by a tie of 1e-12 of the members' area",
       portalOnATie(1e-12),
       "25000000",
       {" (X-TRANSLATION) MOVES 10666", kChecks}},
      {"sliding bases held by a tie of the members' section",
       portalOnATie(1),
       "25000000",
       {},
       7,
       10 * 4 / (25e6 * 0.15)},
      // A 10 m cantilever with 6,375 kN at its tip turns it PL^2 / 2EI = 5.1 rad and moves it
      // PL^3 / 3EI = 34 m, in 50 pieces as in 280; 10 kN moves it 0.0533 m in either.
      {"a 10 m cantilever in 50 pieces turned 5.1 rad",
       cantilever(50, 10, false, 6375, 0, ".3,.5"),
       "20000000",
       {"JOINT NO. 50 (ROTATION) TURNS 5.1 RAD AND JOINT NO. 50 (Y-TRANSLATION) MOVES 34,"}},
      {"a 10 m cantilever in 280 pieces turned 5.1 rad",
       cantilever(280, 10, false, 6375, 0, ".3,.5"),
       "20000000",
       {"JOINT NO. 280 (ROTATION) TURNS 5.1 RAD AND JOINT NO. 280 (Y-TRANSLATION) MOVES 34,"}},
      {"a 10 m cantilever in 50 pieces, 10 kN at its tip",
       cantilever(50, 10, false, 10, 0, ".3,.5"),
       "20000000",
       {},
       3 * 50,
       10 * 1000 / (3 * testing::kEI)},
      {"a 10 m cantilever in 280 pieces, 10 kN at its tip",
       cantilever(280, 10, false, 10, 0, ".3,.5"),
       "20000000",
       {},
       3 * 280,
       10 * 1000 / (3 * testing::kEI)},
      // E typed in N/mm2: ten storeys of 3 m, 30 kN a floor, sway 38.79 m at the top (E 25,000
      // kN/m2) where they sway 38.79 mm (E 25,000,000); a 30 m chimney 2 m square in 300 pieces,
      // 10 kN/m of wind, moves wL^4 / 8EI = 30.4 m at its top, 30.4 mm with E in kN/m2.
      {"a ten-storey building with E typed in N/mm2",
       building(10, 30),
       "25000",
       {"(X-TRANSLATION) MOVES 38.79,", "A TENTH OF THE FRAME'S GREATEST EXTENT OF 30,",
        "CHECK E AND ITS UNITS (E = 25000 HERE, IN THE UNITS OF THE LOADS AND THE PROJECTIONS: "
        "CONCRETE'S, 5000 SQR(FCK) N/MM2, IS 25000000 FOR M25 IN KN AND M, 25000 IN N AND MM)"}},
      {"the building with E in kN/m2", building(10, 30), "25000000", {}, 3 * 37 - 1, 0.0387948},
      {"a 30 m chimney in 300 pieces with E typed in N/mm2",
       cantilever(300, 30, true, 0, 10, "2,2"),
       "25000",
       {"JOINT NO. 300 (X-TRANSLATION) MOVES 30.38,", "TURNS 1.35 RAD"}},
      // The four-hinged portal typed in N and mm, E 25,000 N/mm2: the same turns, movements of
      // 6,293,928 mm past 600 mm, told in the frame's own units; E is right for them, and the
      // message says what it is in both. Joined to its columns the portal sways 2.411 mm.
      {"the portal on pin pieces typed in N and mm",
       {{"4", "1,5,1,0,4000,300,500", "2,2,3,5900,0,300,500", "3,6,4,0,4000,300,500",
         "4,1,2,50,0,300,1", "5,3,4,50,0,300,1"},
        {"5,13,0,0", "6,14,0,0"},
        {"3,10000", "11,4000", "0,0", "1,20", "0,0", "0,0", "0,0"}},
       "25000",
       {" (ROTATION) TURNS 1573 RAD AND JOINT NO. ", " (X-TRANSLATION) MOVES 6293928, PAST WHAT A "
        "LINEAR ANALYSIS MEANS (A TURN OF 0.1 RAD, OR A MOVEMENT OF 600, A TENTH OF THE FRAME'S "
        "GREATEST EXTENT OF 6000, IN THE UNITS OF ITS PROJECTIONS): NO RESULTS. CHECK E AND ITS "
        "UNITS (E = 25000 HERE, IN THE UNITS OF THE LOADS AND THE PROJECTIONS: CONCRETE'S, 5000 "
        "SQR(FCK) N/MM2, IS 25000000 FOR M25 IN KN AND M, 25000 IN N AND MM), THE SECTIONS"}},
      {"the portal in N and mm, its beam joined to the columns",
       {{"2", "1,3,1,0,4000,300,500", "2,1,2,6000,0,300,500", "3,4,2,0,4000,300,500"},
        {"3,7,0,0", "4,8,0,0"},
        {"3,10000", "11,4000", "0,0", "1,20", "0,0", "0,0"}},
       "25000",
       {},
       2,
       2.411},
      {"the chimney with E in kN/m2",
       cantilever(300, 30, true, 0, 10, "2,2"),
       "25000000",
       {},
       3 * 300 - 1,
       10 * std::pow(30, 4) / (8 * 25e6 * chimneyI)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlaneRunOutcome outcome = run(c.frame, c.e);
    if (c.says.empty()) {
      ASSERT_EQ(outcome.status, PlaneRunOutcome::Completed) << outcome.message;
      EXPECT_NEAR(std::abs(displacement(c.dof)) / c.expected, 1, 2e-3);
      continue;
    }
    EXPECT_EQ(outcome.status, PlaneRunOutcome::BadInput) << outcome.message;
    EXPECT_EQ(outcome.message.find("THE 2D ANALYSIS STOPPED: "), 0u) << outcome.message;
    for (const std::string& part : c.says)
      EXPECT_NE(outcome.message.find(part), std::string::npos) << outcome.message;
    // Never a mechanism of the supports alone.
    EXPECT_EQ(outcome.message.find("MECHANISM"), std::string::npos) << outcome.message;
    EXPECT_EQ(lines(drive, "APK12.DOC"), std::vector<std::string>{"\"" + outcome.message + "\""});
    for (const char* file : {"ELE.DAT", "DISPL.CVL", "LOAD.FAC", "APK.CVL"})
      EXPECT_TRUE(lines(drive, file).empty()) << file;
  }
}

// A cantilever of 10 m along X cut into `pieces`, on a pin at support joint pieces + 1 (its turn
// free, freedom 3 x pieces + 1): a mechanism, turning about the pin without straining. `axial`
// kN along it at its tip, `across` kN across it.
testing::PlaneFrameFiles cantileverOnAPin(int pieces, double axial, double across) {
  PlaneRows f;
  f.files.tinput2 = {std::to_string(pieces)};
  f.files.cood = {std::to_string(pieces + 1) + "," + std::to_string(3 * pieces + 1) + ",0,0"};
  const double step = 10.0 / pieces;
  for (int j = 1; j <= pieces; ++j) {
    std::vector<std::string> loads;
    if (j == pieces && axial != 0) loads = {"5," + number(axial), "13," + number(step)};
    if (j == pieces && across != 0) loads.insert(loads.end(), {"3," + number(across), "11," + number(step)});
    f.member(j == 1 ? pieces + 1 : j - 1, j, step, 0, ".3,.5", loads);
  }
  return f.files;
}

// A mechanism is one however finely its members are cut: in 50 pieces a pivot of the cantilever
// on a pin is lost, in 1000 round-off holds it by some ten-billionths of its diagonal, as firmly
// as a sound frame's pivot beside a stub 1 mm long is held. Such a pivot is told by what it
// moves: the cantilever turning about its pin, every piece rigid. Loaded along its length, or
// not at all, nothing of its movements is past a linear analysis, and it is still a mechanism.
TEST_F(PlaneMovements, AMechanismIsOneHoweverFinelyItsMembersAreCut) {
  for (int pieces : {50, 280, 1000}) {
    for (const auto& [axial, across] : {std::pair{10.0, 0.0}, {0.0, 0.0}, {0.0, 10.0}}) {
      SCOPED_TRACE(std::to_string(pieces) + " pieces, " + number(axial) + " kN along, " +
                   number(across) + " kN across");
      const PlaneRunOutcome outcome = run(cantileverOnAPin(pieces, axial, across), "20000000");
      EXPECT_EQ(outcome.status, PlaneRunOutcome::Unstable) << outcome.message;
      EXPECT_EQ(outcome.message.find("STRUCTURE IS UNSTABLE (A MECHANISM): NO RESULTS. CHECK THE "
                                     "SUPPORTS AND MEMBER CONNECTIONS AT JOINT NO. "),
                0u)
          << outcome.message;
      for (const char* file : {"DISPL.CVL", "APK.CVL"})
        EXPECT_TRUE(lines(drive, file).empty()) << file;
    }
    // Clamped, it stands: 10 kN at its tip moves it PL^3 / 3EI = 10 x 1000 / 187500 = 53.3 mm.
    SCOPED_TRACE(std::to_string(pieces) + " pieces, clamped");
    const PlaneRunOutcome sound = run(cantilever(pieces, 10, false, 10, 0, ".3,.5"), "20000000");
    ASSERT_EQ(sound.status, PlaneRunOutcome::Completed) << sound.message;
    EXPECT_NEAR(std::abs(displacement(3 * pieces)), 10 * 1000 / (3 * testing::kEI), 1e-6);
  }
  // A portal whose beam sits on stubs 1 mm long over its columns: the stubs' ends are held by
  // some hundred-billionths of their diagonal, and the frame stands. 10 kN across the left
  // column's head sways it about as the portal of 6 m sways (0.565 mm on fixed bases).
  for (const char* stub : {".01", ".001"}) {
    SCOPED_TRACE(std::string("stubs of ") + stub + " m");
    const PlaneRunOutcome outcome =
        run({{"4", "1,5,1,0,4,.3,.5", std::string("2,1,2,0,") + stub + ",.3,.5",
              "3,2,3,6,0,.3,.5", std::string("4,4,3,0,") + stub + ",.3,.5", "5,6,4,0,4,.3,.5"},
             {"5,0,0,0", "6,0,0,0"},
             {"3,10", "11,4", "0,0", "0,0", "1,20", "0,0", "0,0", "0,0"}},
            "25000000");
    ASSERT_EQ(outcome.status, PlaneRunOutcome::Completed) << outcome.message;
    EXPECT_NEAR(displacement(2) * 1000, 0.565, 0.01);
  }
}

// Past 5,000 pieces round-off holds the cantilever on a pin so firmly that a unit load at its
// weak pivot bends its pieces by as large a share of the movement as a sound cantilever's in as
// many pieces (4e-5 in 15,000): it was analysed as standing, 10 kN across its tip and all. Its
// kinematics tell it, which know no stiffness: one body turning about the pin. Clamped, the same
// cantilever stands, 53.3 mm at its tip to within the round-off of so many pieces.
TEST_F(PlaneMovements, AMechanismInTensOfThousandsOfPiecesIsOne) {
  for (int pieces : {5000, 15000}) {
    for (const auto& [axial, across] : {std::pair{0.0, 10.0}, {10.0, 0.0}, {0.0, 0.0}}) {
      SCOPED_TRACE(std::to_string(pieces) + " pieces, " + number(axial) + " kN along, " +
                   number(across) + " kN across");
      const PlaneRunOutcome outcome = run(cantileverOnAPin(pieces, axial, across), "20000000");
      EXPECT_EQ(outcome.status, PlaneRunOutcome::Unstable) << outcome.message;
      EXPECT_EQ(outcome.message.find("STRUCTURE IS UNSTABLE (A MECHANISM)"), 0u) << outcome.message;
      EXPECT_TRUE(lines(drive, "DISPL.CVL").empty());
    }
    SCOPED_TRACE(std::to_string(pieces) + " pieces, clamped");
    const PlaneRunOutcome sound = run(cantilever(pieces, 10, false, 10, 0, ".3,.5"), "20000000");
    ASSERT_EQ(sound.status, PlaneRunOutcome::Completed) << sound.message;
    EXPECT_NEAR(std::abs(displacement(3 * pieces)) / (10 * 1000 / (3 * testing::kEI)), 1, 1e-3);
  }
}

// Sound frames whose pivots are weak stand: a portal whose beam meets its columns through 1 m
// links 1e6 and 1e8 times as stiff in bending as the members, on fixed and on pinned bases; a
// column 4 m high in 40 pieces on a pin, 100 kN down its head, held across only by a tie 4 m
// long of 1e-10 and 1e-12 of its area; a portal on 1 mm stubs typed in N and mm. Each sways or
// stands as its stiffness gives, nothing past a linear analysis.
TEST_F(PlaneMovements, SoundFramesWithWeakPivotsStand) {
  const auto linked = [](const std::string& link, bool pinned) {
    const std::string base = pinned ? "13" : "0";
    return testing::PlaneFrameFiles{
        {"4", "1,5,1,0,4,.3,.5", "2,1,2,1,0," + link, "3,2,3,4,0,.3,.5", "4,3,4,1,0," + link,
         "5,6,4,0,4,.3,.5"},
        {"5," + base + ",0,0", std::string("6,") + (pinned ? "14" : "0") + ",0,0"},
        {"3,10", "11,4", "0,0", "0,0", "1,20", "0,0", "0,0", "0,0"}};
  };
  const auto tied = [](double share) {
    PlaneRows f;
    constexpr int kPieces = 40;
    f.files.tinput2 = {std::to_string(kPieces)};
    f.files.cood = {std::to_string(kPieces + 1) + "," + std::to_string(3 * kPieces + 1) + ",0,0",
                    std::to_string(kPieces + 2) + ",0,0,0"};
    for (int j = 1; j <= kPieces; ++j)
      f.member(j == 1 ? kPieces + 1 : j - 1, j, 0, 0.1, ".3,.5",
               j == kPieces ? std::vector<std::string>{"5,100", "13,.1"} : std::vector<std::string>{});
    f.member(kPieces + 2, kPieces, -4, 0, ".3," + number(0.5 * share));
    return f.files;
  };
  const struct {
    const char* what;
    testing::PlaneFrameFiles frame;
    const char* e;
  } cases[] = {
      {"links 1e6 times as stiff, fixed bases", linked("3,50", false), "25000000"},
      {"links 1e8 times as stiff, fixed bases", linked("3,500", false), "25000000"},
      {"links 1e6 times as stiff, pinned bases", linked("3,50", true), "25000000"},
      {"a column on a pin tied by 1e-10 of its area", tied(1e-10), "25000000"},
      {"a column on a pin tied by 1e-12 of its area", tied(1e-12), "25000000"},
      {"a portal on 1 mm stubs in N and mm",
       {{"4", "1,5,1,0,4000,300,500", "2,1,2,0,1,300,500", "3,2,3,6000,0,300,500",
         "4,4,3,0,1,300,500", "5,6,4,0,4000,300,500"},
        {"5,0,0,0", "6,0,0,0"},
        {"3,10000", "11,4000", "0,0", "0,0", "1,20", "0,0", "0,0", "0,0"}},
       "25000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PlaneRunOutcome outcome = run(c.frame, c.e);
    EXPECT_EQ(outcome.status, PlaneRunOutcome::Completed) << outcome.message;
  }
}

// The suite tells it as the report does: the in-process run form and the message the launcher
// gives when FRAME2D ends.
TEST(PlaneMovementsInTheSuite, TheRunFormAndTheLauncherTellIt) {
  testing::Suite s;
  pinnedPortal(".3,.001").write(s.drive());
  ASSERT_TRUE(prepareFrameInput().completed());
  s.drive().write("C:\\KVT\\CONTI2D.CVL", testing::crlf({"4", "25000000", "2", "1", "1"}));
  const PlaneRunOutcome outcome = runPlaneFrameAnalysis();
  ASSERT_EQ(outcome.status, PlaneRunOutcome::BadInput) << outcome.message;
  EXPECT_EQ(engineFailureText("FRAME2D.EXE", outcome.exitStatus(), std::nullopt),
            "FRAME2D.EXE stopped: its input is not right.\r\n\r\n" + outcome.message);
  s->expectMsgBox(outcome.message);
  s.form<analfrm>("analfrm").Show();
}

// A space frame: a tower of ten storeys of 3 m on four columns at 5 m by 6 m, 18 kN/m on every
// beam, 8 kN a floor along X at each windward column.
testing::SpaceFrame tower(const std::string& e) {
  testing::SpaceFrame f;
  constexpr int kStoreys = 10;
  f.freeJoints = 4 * kStoreys;
  f.moduli = e + ",10000000";
  const Eigen::Vector3d corner[4] = {{0, 0, 0}, {5, 0, 0}, {5, 6, 0}, {0, 6, 0}};
  for (int s = 1; s <= kStoreys; ++s)
    for (int c = 0; c < 4; ++c) {
      auto& column = f.add(s == 1 ? 0 : 4 * (s - 2) + c + 1, 4 * (s - 1) + c + 1, {0, 0, 3});
      column.area = 0.16, column.inertia1 = column.inertia2 = 2.1e-3, column.torsion = 3.6e-3;
      if (c == 0 || c == 3) column.loads[26] = 8;
    }
  for (int s = 1; s <= kStoreys; ++s)
    for (int c = 0; c < 4; ++c) {
      auto& beam = f.add(4 * (s - 1) + c + 1, 4 * (s - 1) + (c + 1) % 4 + 1,
                         corner[(c + 1) % 4] - corner[c]);
      beam.area = 0.138, beam.inertia1 = 2.9e-3, beam.inertia2 = 1.1e-3, beam.torsion = 1.8e-3;
      beam.loads[1] = 18;
    }
  return f;
}

TEST(SpaceMovements, MovementsPastWhatALinearAnalysisMeansAreRefusedNamingTheJoint) {
  struct Case {
    const char* what;
    testing::SpaceFrame frame;
    std::vector<std::string> says;  // nothing: analysed
  };
  // A 3D cantilever of 4 m (I 2e-4 m4 about its bending axis, E 2e7) with 10 kN at its end moves
  // it PL^3 / 3EI = 53.3 mm; with 3,000 kN 16 m, turning it PL^2 / 2EI = 6 rad.
  testing::SpaceFrame bent = testing::cantilever();
  bent.members[0].loads[28] = -3000;
  // Four members rigidly joined in a level loop on a 3 m column without torsion stiffness, pushed
  // across at joint 3: only the millimetre by which their typed projections miss (joint 1 by the
  // two ways round) holds the loop from turning about the column. No pivot is lost; its turns
  // refuse it.
  testing::SpaceFrame loop;
  loop.freeJoints = 4;
  loop.add(0, 1, {0, 0, 3}).torsion = 0;
  loop.add(2, 3, {1.294, -0.748, 0}).loads[27] = 10;
  loop.add(3, 1, {-4.238, -4.178, 0});
  loop.add(2, 4, {-5.573, 2.533, 0});
  loop.add(4, 1, {2.628, -7.46, 0});
  const Case cases[] = {
      {"a ten-storey tower with E typed in N/mm2",
       tower("25000"),
       {"The 3D analysis stopped: JOINT NO. ", " (LINEAR DISPACEMENT +VE ALONG X) MOVES ",
        "A TENTH OF THE FRAME'S GREATEST EXTENT OF 30,",
        "CHECK E AND ITS UNITS (E = 25000 HERE,"}},
      {"the tower with E in kN/m2", tower("25000000"), {}},
      {"a cantilever pushed 16 m",
       bent,
       {"JOINT NO. 1 (ROTATIONAL DISPLACEMENT +VE ALONG Y) TURNS 6 RAD AND JOINT NO. 1 (LINEAR "
        "DISPACEMENT +VE ALONG Z) MOVES 16, PAST WHAT A LINEAR ANALYSIS MEANS (A TURN OF 0.1 "
        "RAD, OR A MOVEMENT OF 0.4, A TENTH OF THE FRAME'S GREATEST EXTENT OF 4, IN THE UNITS OF "
        "ITS PROJECTIONS)"}},
      {"the cantilever pushed 53 mm", testing::cantilever(), {}},
      {"a level loop on a column without torsion stiffness",
       loop,
       {"(ROTATIONAL DISPLACEMENT +VE ALONG Z) TURNS ", "PAST WHAT A LINEAR ANALYSIS MEANS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive drive;
    c.frame.write(drive);
    const RunEnd outcome = runSpaceFrame();
    if (c.says.empty()) {
      EXPECT_EQ(outcome.status, RunEnd::Completed) << outcome.message;
      continue;
    }
    EXPECT_EQ(outcome.status, RunEnd::BadInput) << outcome.message;
    for (const std::string& part : c.says)
      EXPECT_NE(outcome.message.find(part), std::string::npos) << outcome.message;
    EXPECT_EQ(outcome.message.find("MECHANISM"), std::string::npos) << outcome.message;
    EXPECT_EQ(testing::fileLines(drive.read("C:\\KVT\\APM1.DOC")),
              std::vector<std::string>{"\"" + outcome.message + "\""});
    for (const char* name : {"ELE.DAT", "DISPL.DAT", "COL13.CVL"})
      EXPECT_EQ(drive.read(std::string("C:\\KVT\\") + name), "") << name;
  }
}

// A 3D cantilever of 4 m along X cut into `pieces`, 10 kN down at its tip where `loaded`. On a
// ball joint (`ball`) its first piece turns freely at the support: joint pieces + 1 there, held
// along X, Y and Z by three struts of area only, gives that end its turns. A mechanism.
void writeCantileverOnABall(const host::TempDrive& drive, int pieces, bool loaded, bool ball) {
  testing::SpaceFrame f;
  f.freeJoints = ball ? pieces + 1 : pieces;
  for (int j = 1; j <= pieces; ++j) {
    auto& m = f.add(j - 1, j, {4.0 / pieces, 0, 0});
    if (j == pieces && loaded) m.loads[28] = -10;
  }
  if (!ball) return f.write(drive);
  for (const Eigen::Vector3d& strut : {Eigen::Vector3d{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}) {
    auto& m = f.add(pieces + 1, 0, strut);
    m.inertia1 = m.inertia2 = 0;
    if (strut.x() == 0) m.torsion = 0;  // the one along X holds the cantilever's twist
  }
  f.write(drive);
  // The first piece's turns at the support are joint pieces + 1's.
  const std::string clamped = f.memberRecord(f.members[0]);
  const std::string fixed = std::to_string(6 * f.freeJoints + 1);
  const std::string turns = std::to_string(6 * pieces + 1) + "," + std::to_string(6 * pieces + 2) +
                            "," + std::to_string(6 * pieces + 3);
  std::string onABall = clamped;
  onABall.replace(2, 3 * fixed.size() + 2, turns);
  std::string text = f.input4();
  for (std::size_t at = text.find(clamped); at != std::string::npos; at = text.find(clamped, at))
    text.replace(at, clamped.size(), onABall), at += onABall.size();
  drive.write("C:\\KVT\\INPUT4.DOC", text);
}

TEST(SpaceMovements, AMechanismIsOneHoweverFinelyItsMembersAreCut) {
  for (int pieces : {50, 400, 1000}) {
    for (bool loaded : {false, true}) {
      SCOPED_TRACE(std::to_string(pieces) + " pieces" + (loaded ? ", loaded" : ""));
      host::TempDrive drive;
      writeCantileverOnABall(drive, pieces, loaded, true);
      const RunEnd outcome = runSpaceFrame();
      EXPECT_EQ(outcome.status, RunEnd::Unstable) << outcome.message;
      EXPECT_NE(outcome.message.find("STRUCTURE IS UNSTABLE (A MECHANISM)"), std::string::npos)
          << outcome.message;
      EXPECT_EQ(drive.read("C:\\KVT\\DISPL.DAT"), "");
    }
    // Clamped, it stands.
    SCOPED_TRACE(std::to_string(pieces) + " pieces, clamped");
    host::TempDrive drive;
    writeCantileverOnABall(drive, pieces, true, false);
    const RunEnd outcome = runSpaceFrame();
    ASSERT_EQ(outcome.status, RunEnd::Completed) << outcome.message;
  }
}

// A space frame given freedom by freedom: each end's turns and movements its own numbers, so that
// a member end can turn apart from its joint (a pin) and a support hold some freedoms and free
// others; the freedoms are padded to whole joints by a clamped stub whose tip takes the rest.
struct SpaceByFreedoms {
  static constexpr int kHeld = 0;
  using End = std::array<int, 6>;  // turns about X, Y, Z, then movements along X, Y, Z
  struct Member {
    End first, second;
    Eigen::Vector3d proj;
    double inertia = 2e-4, torsion = 3e-4, load = 0;  // load: kN down at its second end
  };
  int count = 0;
  std::vector<Member> members;
  End joint() {
    End e;
    for (int& d : e) d = ++count;
    return e;
  }
  // A support on a ball: turns free, movements held.
  End ball() {
    End e{};
    for (int k = 0; k < 3; ++k) e[k] = ++count;
    return e;
  }
  // `pieces` members from `from` to `to`, new joints between them.
  void line(End from, const End& to, const Eigen::Vector3d& proj, int pieces, double load = 0) {
    for (int k = 1; k <= pieces; ++k) {
      const End next = k == pieces ? to : joint();
      members.push_back({from, next, proj / pieces, 2e-4, 3e-4, k == pieces ? load : 0});
      from = next;
    }
  }
  void write(const host::TempDrive& drive) {
    if (const int rest = (6 - count % 6) % 6) {
      End tip{};
      for (int k = 0; k < rest; ++k) tip[k] = ++count;
      members.push_back({End{}, tip, {0, 0, 1}});
    }
    const int held = count + 1;
    std::string records, text;
    for (std::size_t i = 0; i < members.size(); ++i) {
      const Member& m = members[i];
      std::string r = std::to_string(i + 1);
      const auto dof = [held](int d) { return std::to_string(d == kHeld ? held : d); };
      for (int k = 0; k < 3; ++k) r += "," + dof(m.first[k]);
      for (int k = 0; k < 3; ++k) r += "," + dof(m.second[k]);
      for (int k = 3; k < 6; ++k) r += "," + dof(m.first[k]);
      for (int k = 3; k < 6; ++k) r += "," + dof(m.second[k]);
      for (double v : {m.proj.x(), m.proj.y(), m.proj.z(), 0.06, m.inertia, m.inertia, m.torsion})
        r += "," + runtime::CStr(v);
      records += r + "\r\n";
      text += r + "\r\n";
      for (int first = 1; first <= 35; first += 4) {
        for (int v = first; v < first + 4 && v <= 35; ++v)
          text += (v == first ? "" : ",") + runtime::CStr(v == 28 ? -m.load : 0.0);
        text += "\r\n";
      }
    }
    text = records + text + "0";
    for (int i = 1; i < 20; ++i) text += ",0";
    drive.write("C:\\KVT\\INPUT4.DOC", text + "\r\n");
    drive.write("C:\\KVT\\APM11.CVL", std::to_string(members.size()) + "\r\n");
    drive.write("C:\\KVT\\APM12.CVL", std::to_string(count / 6) + "\r\n");
    drive.write("C:\\KVT\\APM13.CVL", "20000000,8000000\r\n3\r\n");
  }
};

// A portal 6 m by 4 m up Y in 300 pieces a member, its bases pinned about Z (their turns about
// X and Y held): it stands. Its beam pinned to the columns' heads about Z as well, four pins: a
// mechanism, loaded or not.
SpaceByFreedoms portalOnPins(bool beamPinned, double load) {
  SpaceByFreedoms f;
  const auto base = [&f] {
    SpaceByFreedoms::End e{};
    e[2] = ++f.count;
    return e;
  };
  const auto left = base(), right = base();
  const auto b = f.joint(), c = f.joint();
  f.line(left, b, {0, 4, 0}, 300);
  f.line(right, c, {0, 4, 0}, 300);
  auto bb = b, cc = c;
  if (beamPinned) bb[2] = ++f.count, cc[2] = ++f.count;
  f.line(bb, cc, {6, 0, 0}, 300, 10);
  if (load == 0) f.members.back().load = 0;
  return f;
}

// A floor 6 m by 5 m on four columns 3 m high on balls, 100 pieces a member: its columns joined
// to the floor, it stands; pinned to it at their heads (turning apart about X and Z), the floor
// sways on them, a mechanism, until diagonal braces of area only hold each side.
SpaceByFreedoms floorOnColumns(bool pinnedHeads, bool braced) {
  SpaceByFreedoms f;
  const double x[4] = {0, 6, 6, 0}, z[4] = {0, 0, 5, 5};
  SpaceByFreedoms::End top[4];
  for (auto& t : top) t = f.joint();
  for (const auto& t : top) {
    auto head = t;
    if (pinnedHeads) head[0] = ++f.count, head[2] = ++f.count;
    f.line(f.ball(), head, {0, 3, 0}, 100);
  }
  for (int c = 0; c < 4; ++c) {
    const int n = (c + 1) % 4;
    f.line(top[c], top[n], {x[n] - x[c], 0, z[n] - z[c]}, 100, 10);
    if (braced) f.members.push_back({{}, top[n], {x[n] - x[c], 3, z[n] - z[c]}, 0, 0, 0});
  }
  return f;
}

TEST(SpaceMovements, MechanismsOfPinsAndSoundFramesBesideThemInFinePieces) {
  const struct {
    const char* what;
    SpaceByFreedoms frame;
    bool mechanism;
  } cases[] = {
      {"a portal on pinned bases", portalOnPins(false, 10), false},
      {"a portal of four pins", portalOnPins(true, 10), true},
      {"a portal of four pins, unloaded", portalOnPins(true, 0), true},
      {"a floor joined to columns on balls", floorOnColumns(false, false), false},
      {"a floor on pinned columns", floorOnColumns(true, false), true},
      {"a floor on pinned columns, braced", floorOnColumns(true, true), false},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive drive;
    c.frame.write(drive);
    const RunEnd outcome = runSpaceFrame();
    if (!c.mechanism) {
      EXPECT_EQ(outcome.status, RunEnd::Completed) << outcome.message;
      continue;
    }
    EXPECT_EQ(outcome.status, RunEnd::Unstable) << outcome.message;
    EXPECT_NE(outcome.message.find("STRUCTURE IS UNSTABLE (A MECHANISM)"), std::string::npos)
        << outcome.message;
    EXPECT_EQ(drive.read("C:\\KVT\\DISPL.DAT"), "");
  }
}

// The frame's greatest extent, by which its movements are measured: joints found by the free
// freedoms their members' ends share, supports placed by their members.
TEST(LinearRange, TheGreatestExtentOfAFrame) {
  // The portal of 6 by 4 m on fixed bases (restrained number 7), and a second part 10 m long.
  std::vector<MemberPlace> portal = {{{7, 7, 7}, {1, 2, 3}, {0, 4, 0}},
                                     {{1, 2, 3}, {4, 5, 6}, {6, 0, 0}},
                                     {{7, 7, 7}, {4, 5, 6}, {0, 4, 0}}};
  EXPECT_DOUBLE_EQ(greatestExtent(portal, 6), 6);
  // A column on a pin (rotation 7 free) shares only that freedom with no one: still 4 m high.
  portal[0].first = {7, 8, 8};
  portal[2].first = {8, 8, 8};
  EXPECT_DOUBLE_EQ(greatestExtent(portal, 7), 6);
  portal.push_back({{8, 8, 8}, {8, 8, 8}, {0, 0, 10}});
  EXPECT_DOUBLE_EQ(greatestExtent(portal, 7), 10);
  EXPECT_DOUBLE_EQ(greatestExtent({}, 0), 0);
}

}  // namespace
}  // namespace kvt::analysis
