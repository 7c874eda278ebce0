// The closure of a frame's loops: every preparer places each joint by every way round the frame
// and takes a loop whose figures are each a right rounding, at the places it is typed to, of a
// frame that closes; a loop no such rounding can close is refused, in the figures of the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/frame_input.h"
#include "analysis/plane_frame.h"
#include "analysis/sections.h"
#include "analysis/space_frame.h"
#include "analysis/space_input.h"
#include "analysis/truss_prep.h"
#include "plane_fixture.h"

namespace kvt::analysis {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A figure rounded to `places` decimals and written as a person types it, without trailing zeros.
std::string typed(double value, int places) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  std::string s = text;
  if (s.find('.') != std::string::npos) {
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
  }
  return s == "-0" ? "0" : s;
}

// A plane gable as the 2D editor gives it: columns of `column` from the fixed bases 7 and 8 up to
// the eaves (joints 1 and 5), an 8 m tie 1-4-5, rafters of two pieces of 2 m rising `rise` each
// (1-2-3 and 5-6-3) and a king post 4-3 of `post`. A `bracket` (its DX) stands out of joint 1 to
// joint 7, the bases then 8 and 9. The rafter rise at 30 degrees is 1.1547, the post 2.3094.
testing::PlaneFrameFiles gable(const std::string& column, const std::string& rise,
                               const std::string& post, const std::string& bracket = "",
                               const std::string& firstRise = "") {
  const bool out = !bracket.empty();
  const std::string left = out ? "8" : "7", right = out ? "9" : "8";
  testing::PlaneFrameFiles f;
  f.tinput2 = {out ? "7" : "6",
               "1," + left + ",1,0," + column + ",.3,.3",
               "2," + right + ",5,0," + column + ",.3,.3",
               "3,1,2,2," + (firstRise.empty() ? rise : firstRise) + ",.2,.3",
               "4,2,3,2," + rise + ",.2,.3",
               "5,6,3,-2," + rise + ",.2,.3",
               "6,5,6,-2," + rise + ",.2,.3",
               "7,1,4,4,0,.2,.3",
               "8,4,5,4,0,.2,.3",
               "9,4,3,0," + post + ",.15,.15"};
  if (out) f.tinput2.push_back("10,1,7," + bracket + ",0,.2,.3");
  f.cood = {left + ",0,0,0", right + ",0,0,0"};
  f.lod = {"0,0", "0,0",  "1,10", "0,0", "1,10", "0,0", "1,10",
           "0,0", "1,10", "0,0",  "0,0", "0,0",  "0,0"};
  if (out) f.lod.push_back("0,0");
  return f;
}

// The 6 m king-post truss at 30 degrees of TINPUT2.DAT as the editor left it: the tie 3-1-4, the
// rafters 3-2 and 2-4 and the post 1-2, the apex typed 1.73 on one rafter and 1.732 on the other
// and the post; pinned at 3, on a roller at 4.
testing::PlaneFrameFiles kingPost(const std::string& firstRafter = "1.73") {
  return {{"2", "1,3,1,3,0,.15,.15", "2,1,4,3,0,.15,.15", "3,3,2,3," + firstRafter + ",.15,.2",
           "4,2,4,3,-1.732,.15,.2", "5,1,2,0,1.732,.1,.1"},
          {"3,7,0,0", "4,8,9,0"},
          {"0,0", "0,0", "1,10", "0,0", "1,10", "0,0", "0,0"}};
}

// A roof truss of `panels` panels over `span` at `pitch` degrees: the bottom joints b0 (pinned)
// to bn (on a roller), the top joints above them at the rafters' rise, a post at each inner
// panel point and, but for the king post (two panels), diagonals falling towards the middle
// (Pratt) or rising towards it (Howe). Each projection is the true one rounded to the places
// `places` gives it (member in file order, axis 0 for DX, 1 for DY).
struct TrussShape {
  const char* kind;
  int panels;
  double span;
  bool pratt;
};
testing::PlaneFrameFiles roofTruss(const TrussShape& t, double pitch,
                                   int (*places)(int member, int axis, char part)) {
  const int n = t.panels, inner = n - 1;
  const int frameJoints = 2 * inner, pin = frameJoints + 1, roller = frameJoints + 2;
  const double panel = t.span / n, slope = std::tan(pitch * kPi / 180);
  const auto bottom = [&](int i) { return i == 0 ? pin : i == n ? roller : i; };
  const auto top = [&](int i) { return i == 0 || i == n ? bottom(i) : inner + i; };
  const auto height = [&](int i) { return std::min(i, n - i) * panel * slope; };
  struct End {
    int joint;
    double x, y;
  };
  const auto atBottom = [&](int i) { return End{bottom(i), i * panel, 0}; };
  const auto atTop = [&](int i) { return End{top(i), i * panel, height(i)}; };
  testing::PlaneFrameFiles f;
  f.tinput2 = {std::to_string(frameJoints)};
  int member = 0;
  const auto add = [&](End a, End b, char part) {
    ++member;
    f.tinput2.push_back(std::to_string(member) + "," + std::to_string(a.joint) + "," +
                        std::to_string(b.joint) + "," + typed(b.x - a.x, places(member, 0, part)) +
                        "," + typed(b.y - a.y, places(member, 1, part)) + ",.15,.2");
    if (part == 'r') f.lod.push_back("1,10");
    f.lod.push_back("0,0");
  };
  for (int i = 0; i < n; ++i) add(atBottom(i), atBottom(i + 1), 'b');
  for (int i = 0; i < n; ++i) add(atTop(i), atTop(i + 1), i < n / 2 ? 'r' : 'R');
  for (int i = 1; i < n; ++i) add(atBottom(i), atTop(i), 'p');
  for (int i = 1; i < n / 2; ++i)
    t.pratt ? add(atTop(i), atBottom(i + 1), 'd') : add(atBottom(i), atTop(i + 1), 'd');
  for (int i = n / 2 + 1; i < n; ++i)
    t.pratt ? add(atBottom(i - 1), atTop(i), 'd') : add(atTop(i - 1), atBottom(i), 'd');
  f.cood = {std::to_string(pin) + "," + std::to_string(3 * frameJoints + 1) + ",0,0",
            std::to_string(roller) + "," + std::to_string(3 * frameJoints + 2) + "," +
                std::to_string(3 * frameJoints + 3) + ",0"};
  return f;
}

class Closure : public ::testing::Test {
 protected:
  host::TempDrive drive;

  FrameInputOutcome preparePlane(const testing::PlaneFrameFiles& f) {
    f.write(drive);
    return prepareFrameInput();
  }
  PlaneRunOutcome analysePlane() {
    testing::writeParameters(drive, {"2", "1", "1"});
    return runPlaneFrameAnalysis();
  }
};

// The plane road: frames whose loops mix figures typed to one or two places with figures typed to
// three or four are prepared and analysed, each figure good to half a unit of its own last place;
// a loop mistyped past that is refused in the figures of the frame, as a loop typed in whole
// numbers that misses is, whatever units it is typed in.
TEST_F(Closure, PlaneLoopsCloseToTheRoundingOfTheirOwnFigures) {
  struct Case {
    const char* what;
    testing::PlaneFrameFiles frame;
    const char* refused;  // the input report's last line, or nullptr when prepared and analysed
    PlaneRunOutcome::Status analysis = PlaneRunOutcome::Completed;
  };
  const Case cases[] = {
      // The apex by the first rafter is 2 mm below where the post and the second rafter put it:
      // 1.73 is good to 5 mm, 1.732 and the tie's 0 to 0.5 mm each.
      {"the king post, apex 1.73 on one rafter, 1.732 on the other", kingPost(), nullptr},
      // The ridge by the rafters (2 x 1.15) is 10 mm below the post's top (2.31); the four
      // figures along Y, each to the cm, allow 20 mm, the columns' 3.725 notwithstanding.
      {"the gable on columns typed 3.725", gable("3.725", "1.15", "2.31"), nullptr},
      {"the gable on columns typed 4", gable("4", "1.15", "2.31"), nullptr},
      {"the gable beside a 1.125 m bracket", gable("4", "1.15", "2.31", "-1.125"), nullptr},
      // To one place the ridge misses by 100 mm (2 x 1.2 against 2.3), where its four figures,
      // each good to 50 mm, allow 200 mm.
      {"the gable to one place beside a 1.25 m bracket", gable("4", "1.2", "2.3", "-1.25"),
       nullptr},
      // A rafter typed 1.5 for 1.15 puts the right eave 0.35 off the tie's end: the rafters give
      // 50 + 3 x 5 mm, the tie's two whole figures 5 mm each, held to the loop's centimetres.
      {"the gable with a rafter typed 1.5 for 1.15", gable("3.725", "1.15", "2.31", "", "1.5"),
       "THE 2D FRAME INPUT WAS NOT PREPARED: TINPUT2.DAT LINE 9: MEMBERS 3, 4, 5, 6, 7 AND 8 DO "
       "NOT CLOSE: BY THEIR PROJECTIONS JOINT 5 LIES IN TWO PLACES 0.35 APART IN THE UNITS OF THE "
       "PROJECTIONS (0.35 ALONG Y), WHERE ROUNDING THE PROJECTIONS AS TYPED GIVES AT MOST 0.03 "
       "ALONG X AND 0.075 ALONG Y: CORRECT THE PROJECTIONS OF THESE MEMBERS"},
      {"the king post with a rafter typed 1.37 for 1.73", kingPost("1.37"),
       "THE 2D FRAME INPUT WAS NOT PREPARED: TINPUT2.DAT LINE 5: MEMBERS 1, 2, 3 AND 4 DO NOT "
       "CLOSE: BY THEIR PROJECTIONS JOINT 4 LIES IN TWO PLACES 0.362 APART IN THE UNITS OF THE "
       "PROJECTIONS (0.362 ALONG Y), WHERE ROUNDING THE PROJECTIONS AS TYPED GIVES AT MOST 0.002 "
       "ALONG X AND 0.0065 ALONG Y: CORRECT THE PROJECTIONS OF THESE MEMBERS"},
      // A portal typed in N and mm, its brace a unit long: told in the frame's own figures.
      {"a portal typed in mm, its brace 1 mm long",
       {{"2", "1,3,1,0,4000,300,500", "2,1,2,6000,0,300,500", "3,4,2,0,4000,300,500",
         "4,3,2,6000,4001,200,200"},
        {"3,0,0,0", "4,0,0,0"},
        {"0,0", "0,0", "0,0", "0,0"}},
       "THE 2D FRAME INPUT WAS NOT PREPARED: TINPUT2.DAT LINE 5: MEMBERS 1, 2 AND 4 DO NOT CLOSE: "
       "BY THEIR PROJECTIONS JOINT 2 LIES IN TWO PLACES 1 APART IN THE UNITS OF THE PROJECTIONS (1 "
       "ALONG Y), WHERE PROJECTIONS TYPED IN WHOLE NUMBERS MUST CLOSE EXACTLY: CORRECT THE "
       "PROJECTIONS OF THESE MEMBERS"},
      {"a portal typed in mm, closed",
       {{"2", "1,3,1,0,4000,300,500", "2,1,2,6000,0,300,500", "3,4,2,0,4000,300,500",
         "4,3,2,6000,4000,200,200"},
        {"3,0,0,0", "4,0,0,0"},
        {"1,10", "0,0", "0,0", "0,0", "0,0"}},
       nullptr},
      // Within its rounding the loop on one pin is prepared, and then refused by the analysis:
      // nothing but the misfit holds it from turning about the pin, so its turns are past what a
      // linear analysis means.
      {"the loop on one pin",
       {{"3", "1,3,1,1.294,-0.748,0.514,0.433", "2,1,4,-4.238,-4.178,0.481,0.602",
         "3,3,2,-5.573,2.533,0.551,0.641", "4,2,4,2.628,-7.46,0.315,0.283"},
        {"4,10,0,0"},
        {"1,10", "0,0", "1,10", "0,0", "0,0", "0,0"}},
       nullptr,
       PlaneRunOutcome::BadInput},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FrameInputOutcome prepared = preparePlane(c.frame);
    if (c.refused) {
      EXPECT_EQ(prepared.status, FrameInputOutcome::BadInput);
      EXPECT_EQ(prepared.message, c.refused);
      EXPECT_EQ(testing::lines(drive, "INPUT.DOC").back(), c.refused);
      EXPECT_TRUE(testing::lines(drive, "INP.DOC").empty());
      continue;
    }
    ASSERT_TRUE(prepared.completed()) << prepared.message;
    EXPECT_EQ(analysePlane().status, c.analysis);
  }
}

// Roof trusses worked out by a designer, each projection rounded to the places its member is
// typed to: chords to one or two, posts and diagonals to three or four (or each figure to one to
// four places in turn), king posts, Pratt and Howe trusses at three pitches. Every loop of them
// is the rounding of a truss that closes: each is prepared and analysed. With one rafter piece
// half a metre too high each is refused.
TEST_F(Closure, MixedPrecisionTrussesArePrepared) {
  const TrussShape shapes[] = {{"king post", 2, 6, true},
                               {"Pratt of 4 panels", 4, 8, true},
                               {"Howe of 4 panels", 4, 9, false},
                               {"Pratt of 6 panels", 6, 12, true},
                               {"Howe of 6 panels", 6, 10.5, false}};
  using Places = int (*)(int, int, char);
  const std::pair<const char*, Places> typings[] = {
      {"rafters to 2 places, the rest to 3",
       [](int, int, char part) { return part == 'r' || part == 'R' ? 2 : 3; }},
      {"left rafter to 2, right to 3, chord to 1, posts to 3, diagonals to 4",
       [](int, int, char part) {
         return part == 'r' ? 2 : part == 'b' ? 1 : part == 'd' ? 4 : 3;
       }},
      {"each figure to 1, 2, 3 or 4 places in turn",
       [](int member, int axis, char) { return 1 + (3 * member + axis) % 4; }},
  };
  int trusses = 0;
  for (const TrussShape& shape : shapes)
    for (double pitch : {15.0, 22.5, 30.0})
      for (const auto& [typing, places] : typings) {
        SCOPED_TRACE(std::string(shape.kind) + " at " + typed(pitch, 1) + " degrees, " + typing);
        testing::PlaneFrameFiles truss = roofTruss(shape, pitch, places);
        ++trusses;
        const FrameInputOutcome prepared = preparePlane(truss);
        if (!prepared.completed()) {
          ADD_FAILURE() << prepared.message;
          continue;
        }
        EXPECT_EQ(analysePlane().status, PlaneRunOutcome::Completed);
        // The first rafter piece (the member after the bottom chord) mistyped by 0.5 m.
        std::string& rafter = truss.tinput2[shape.panels + 1];
        const std::size_t dy =
            rafter.find(',', rafter.find(',', rafter.find(',', rafter.find(',') + 1) + 1) + 1) + 1;
        const std::size_t end = rafter.find(',', dy);
        rafter.replace(dy, end - dy, typed(std::stod(rafter.substr(dy, end - dy)) + 0.5, 4));
        const FrameInputOutcome mistyped = preparePlane(truss);
        EXPECT_EQ(mistyped.status, FrameInputOutcome::BadInput) << rafter;
        EXPECT_NE(mistyped.message.find("DO NOT CLOSE"), std::string::npos) << mistyped.message;
      }
  EXPECT_EQ(trusses, 45);
}

// The truss editor's road reads the same rule: the king post typed 1.73 and 1.732 is prepared
// with the sections of the section program; with its first rafter typed 1.37 the second rafter
// reaches 0.362 below the tie's end, and is refused at its line of TINPUT1.DAT.
TEST_F(Closure, TheTrussRoadTakesTheSameRule) {
  const auto truss = [&](const std::string& firstRafter) {
    const testing::PlaneFrameFiles f = kingPost(firstRafter);
    f.write(drive);
    drive.write("C:\\KVT\\TINPUT1.DAT", drive.read("C:\\KVT\\TINPUT2.DAT"));
    drive.write("C:\\KVT\\TINPUT1.LOD", drive.read("C:\\KVT\\TINPUT2.LOD"));
  };
  drive.write("C:\\KVT\\mnt.cvl", "5\r\n");
  drive.write("C:\\KVT\\mnt1.cvl", "1\r\n1\r\n1\r\n1\r\n1\r\n");
  drive.write("C:\\KVT\\mnt2.cvl", "200,150\r\n200,150\r\n200,150\r\n200,150\r\n100,100\r\n");
  ASSERT_TRUE(computeSectionProperties().completed());
  truss("1.73");
  const FrameInputOutcome prepared = prepareTrussInput();
  ASSERT_TRUE(prepared.completed()) << prepared.message;
  EXPECT_EQ(analysePlane().status, PlaneRunOutcome::Completed);
  truss("1.37");
  EXPECT_EQ(prepareTrussInput().message,
            "THE 2D TRUSS INPUT WAS NOT PREPARED: TINPUT1.DAT LINE 5: MEMBERS 1, 2, 3 AND 4 DO "
            "NOT CLOSE: BY THEIR PROJECTIONS JOINT 4 LIES IN TWO PLACES 0.362 APART IN THE UNITS "
            "OF THE PROJECTIONS (0.362 ALONG Y), WHERE ROUNDING THE PROJECTIONS AS TYPED GIVES AT "
            "MOST 0.002 ALONG X AND 0.0065 ALONG Y: CORRECT THE PROJECTIONS OF THESE MEMBERS");
}

// The 3D form's gable of APM12.CVL: columns from the supports (joint 7) up `column` to the
// eaves 1 and 5, rafters 1-2-3 and 5-6-3 of two pieces 2 m along X rising `rise`, the tie 1-4-5
// and the king post 4-3 of `post` up Z; a `bracket` (its X) out of joint 1 to joint 7, the
// supports then joint 8.
std::string spaceGable(const std::string& column, const std::string& rise, const std::string& post,
                       const std::string& bracket = "", const std::string& firstRise = "") {
  const bool out = !bracket.empty();
  const std::string support = out ? "8" : "7";
  std::string text = std::string(out ? "7" : "6") + "\r\n1," + support + ",1,0,0," + column +
                     ",0.3,0.3\r\n2," + support + ",5,0,0," + column + ",0.3,0.3\r\n3,1,2,2,0," +
                     (firstRise.empty() ? rise : firstRise) + ",0.2,0.3\r\n4,2,3,2,0," + rise +
                     ",0.2,0.3\r\n5,6,3,-2,0," + rise + ",0.2,0.3\r\n6,5,6,-2,0," + rise +
                     ",0.2,0.3\r\n7,1,4,4,0,0,0.2,0.3\r\n8,4,5,4,0,0,0.2,0.3\r\n9,4,3,0,0," + post +
                     ",0.15,0.15\r\n";
  if (out) text += "10,1,7," + bracket + ",0,0,0.2,0.3\r\n";
  return text + "0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n";
}

TEST_F(Closure, SpaceLoopsCloseToTheRoundingOfTheirOwnFigures) {
  struct Case {
    const char* what;
    std::string apm12;
    const char* refused;  // the input report's last line, or nullptr when prepared and analysed
  };
  const Case cases[] = {
      {"the gable on columns typed 3.725", spaceGable("3.725", "1.15", "2.31"), nullptr},
      {"the gable on columns typed 4", spaceGable("4", "1.15", "2.31"), nullptr},
      {"the gable beside a 1.125 m bracket", spaceGable("4", "1.15", "2.31", "-1.125"), nullptr},
      {"the gable to one place beside a 1.25 m bracket", spaceGable("4", "1.2", "2.3", "-1.25"),
       nullptr},
      {"the gable with a rafter typed 1.5 for 1.15", spaceGable("3.725", "1.15", "2.31", "", "1.5"),
       "THE 3D FRAME INPUT WAS NOT PREPARED: APM12.CVL LINE 9: MEMBERS 3, 4, 5, 6, 7 AND 8 DO NOT "
       "CLOSE: BY THEIR PROJECTIONS JOINT 5 LIES IN TWO PLACES 0.35 APART IN THE UNITS OF THE "
       "PROJECTIONS (0.35 ALONG Z), WHERE ROUNDING THE PROJECTIONS AS TYPED GIVES AT MOST 0.03 "
       "ALONG X, 0.03 ALONG Y AND 0.075 ALONG Z: CORRECT THE PROJECTIONS OF THESE MEMBERS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool bracket = c.apm12[0] == '7';
    drive.write("C:\\KVT\\APM11.CVL", bracket ? "10\r\n" : "9\r\n");
    drive.write("C:\\KVT\\APM12.CVL", c.apm12);
    std::string loads;
    for (int m = 0; m < (bracket ? 10 : 9); ++m) loads += "0,0\r\n";
    drive.write("C:\\KVT\\input6.lod", loads);
    const RunEnd prepared = prepareSpaceFrameInput();
    if (c.refused) {
      EXPECT_EQ(prepared.message, c.refused);
      continue;
    }
    ASSERT_TRUE(prepared.completed()) << prepared.message;
    drive.write("C:\\KVT\\APM13.CVL", "25000000,10000000\r\n3\r\n");
    const RunEnd analysed = runSpaceFrame();
    EXPECT_TRUE(analysed.completed()) << analysed.message;
  }
}

}  // namespace
}  // namespace kvt::analysis
