// Section properties of the nine shapes against their closed forms, and the section-property run
// from the working files the section forms write to the results the truss preparation reads.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <sys/wait.h>

#include "analysis/sections.h"
#include "host/temp_drive.h"
#include "plane_fixture.h"

namespace kvt {
namespace {

using analysis::SectionDims;
using analysis::SectionProperties;
using analysis::sectionProperties;
constexpr double pi = std::numbers::pi;

struct ShapeCase {
  const char* name;
  double condition;
  SectionDims dims;
  SectionProperties expected;
};

// Composite shapes checked by moments about the base (bh^3/3 summed, less A ybar^2), a different
// road from the parallel-axis sums of the code.
SectionProperties tSection() {
  const double a = 600 * 100 + 200 * 400, ybar = (80000.0 * 200 + 60000.0 * 450) / a;
  const double base = 200 * std::pow(400, 3) / 3 + 600 * std::pow(100, 3) / 12 + 60000.0 * 450 * 450;
  return {a, 300, ybar, base - a * ybar * ybar, 100 * std::pow(600, 3) / 12 + 400 * std::pow(200, 3) / 12};
}
SectionProperties angle() {
  const double a = 1900, c = (10 * 100 * 50 + 90 * 10 * 5) / a;
  const double base = 10 * std::pow(100, 3) / 3 + 90 * std::pow(10, 3) / 3;
  return {a, c, c, base - a * c * c, base - a * c * c};
}
// 400 deep, 200 x 20 flanges, 360 x 10 web.
constexpr double kIxxI = (200 * 400.0 * 400 * 400 - 190 * 360.0 * 360 * 360) / 12;
SectionProperties channel() {
  const double a = 2 * 200 * 20 + 360 * 10, xbar = (2 * 4000 * 100 + 3600 * 5) / a;
  const double iyBase = 2 * 20 * std::pow(200, 3) / 3 + 360 * std::pow(10, 3) / 3;
  return {a, xbar, 200, kIxxI, iyBase - a * xbar * xbar};
}
SectionProperties zSection() {
  // Point symmetric about the web's centre, which lies at 200 - 5 from the left.
  const double flange = 20 * std::pow(200, 3) / 12 + 4000 * 95.0 * 95.0;
  return {11600, 195, 200, kIxxI, 2 * flange + 360 * std::pow(10, 3) / 12};
}

const ShapeCase kShapes[] = {
    {"rectangle", 1, {300, 230}, {69000, 115, 150, 5.175e8, 300 * std::pow(230, 3) / 12}},
    {"triangle", 2, {300, 240}, {36000, 120, 100, 1.8e8, 300 * std::pow(240, 3) / 48}},
    {"solid bar", 3, {150}, {pi * 150 * 150 / 4, 75, 75, pi * std::pow(150, 4) / 64, pi * std::pow(150, 4) / 64}},
    {"T", 4, {100, 600, 400, 200}, tSection()},
    {"channel", 5, {20, 200, 360, 10}, channel()},
    {"I", 6, {20, 200, 360, 10, 20, 200}, {11600, 100, 200, kIxxI, 2 * 20 * std::pow(200, 3) / 12 + 360 * 1000.0 / 12}},
    {"Z", 7, {20, 200, 360, 10, 20, 200}, zSection()},
    {"angle", 8, {100, 10, 100}, angle()},
    {"pipe", 9, {200, 180}, {pi * (200 * 200 - 180 * 180) / 4, 100, 100, pi * (std::pow(200, 4) - std::pow(180, 4)) / 64, pi * (std::pow(200, 4) - std::pow(180, 4)) / 64}},
};

TEST(Sections, EveryShapeMatchesItsClosedForm) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    const SectionProperties p = sectionProperties(c.condition, c.dims);
    const SectionProperties& e = c.expected;
    EXPECT_NEAR(p.area, e.area, 1e-9 * e.area);
    EXPECT_NEAR(p.xBar, e.xBar, 1e-9 * e.xBar);
    EXPECT_NEAR(p.yBar, e.yBar, 1e-9 * e.yBar);
    EXPECT_NEAR(p.ixx, e.ixx, 1e-9 * e.ixx);
    EXPECT_NEAR(p.iyy, e.iyy, 1e-9 * e.iyy);
  }
}

TEST(Sections, AnUnequalIHasItsCentreOfGravityNearTheHeavierFlange) {
  // 300 x 30 top flange, 300 x 10 web, 100 x 20 bottom flange: ybar by first moments.
  const SectionProperties p = sectionProperties(6, {30, 300, 300, 10, 20, 100});
  const double a = 9000 + 3000 + 2000, ybar = (9000 * 335.0 + 3000 * 170.0 + 2000 * 10.0) / a;
  EXPECT_DOUBLE_EQ(p.yBar, ybar);
  const double base = 300 * std::pow(30, 3) / 12 + 9000 * 335.0 * 335 + 10 * std::pow(300, 3) / 12 +
                      3000 * 170.0 * 170 + 100 * std::pow(20, 3) / 3;
  EXPECT_NEAR(p.ixx, base - a * ybar * ybar, 1e-6);
}

// A rectangle in metres gives the analysis exactly what a frame member of that width and depth
// gives it, so that a truss of rectangles analyses as the same plane frame.
TEST(Sections, ARectangleInMetresIsTheFrameMembersAreaAndInertia) {
  const double width = 0.23, depth = 0.3;
  const SectionProperties p = sectionProperties(1, {300.0 / 1000, 230.0 / 1000});
  EXPECT_EQ(p.area, width * depth);
  EXPECT_EQ(p.ixx, width * depth * depth * depth / 12);
}

TEST(Sections, DimensionsThatMakeNoSectionAreRefusedWithTheReason) {
  struct Bad {
    double condition;
    SectionDims dims;
    const char* why;
  };
  const Bad cases[] = {
      {0, {}, "CONDITION 0 IS NOT A SECTION (1 TO 9)"},
      {4.5, {1, 1, 1, 1}, "CONDITION 4.5 IS NOT A SECTION (1 TO 9)"},
      {1, {300, 0}, "THE WIDTH IS 0 MM: IT MUST BE MORE THAN 0"},
      {6, {20, 200, -360, 10, 20, 200}, "THE WEB DEPTH IS -360 MM: IT MUST BE MORE THAN 0"},
      {9, {180, 200}, "THE INNER DIAMETER 200 MM IS NOT LESS THAN THE OUTER DIAMETER 180 MM"},
      {8, {100, 120, 100}, "A LEG OF THE ANGLE (100 MM, 100 MM) IS SHORTER THAN ITS THICKNESS 120 MM"},
      {3, {1e300}, "THE SECTION IS TOO LARGE TO CALCULATE"},
  };
  for (const Bad& b : cases) {
    SCOPED_TRACE(b.why);
    try {
      sectionProperties(b.condition, b.dims);
      ADD_FAILURE() << "accepted";
    } catch (const analysis::InputFault& e) {
      EXPECT_EQ(std::string(e.what()), b.why);
    }
  }
  // A pipe without a bore is a solid bar.
  EXPECT_DOUBLE_EQ(sectionProperties(9, {150, 0}).ixx, sectionProperties(3, {150}).ixx);
}

void writeInput(const host::TempDrive& d, const std::string& count,
                const std::vector<std::string>& conditions, const std::vector<std::string>& dims) {
  std::vector<std::string> c = conditions;
  c.push_back("0,0,0,0,0,0,0");
  d.write("C:\\KVT\\mnt.cvl", testing::crlf({count}));
  d.write("C:\\KVT\\mnt1.cvl", testing::crlf(c));
  d.write("C:\\KVT\\mnt2.cvl", testing::crlf(dims));
}

TEST(SectionRun, RowsWithoutASectionTakeNoDimensionsAndAreMarkedInTheResults) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  // Member 2 never got a section, member 4 a condition of 10: neither has a dimension record.
  writeInput(d, "5", {"1", "0", "3", "10", "9"}, {"300,230", "150", "200,180"});
  const analysis::RunEnd end = analysis::computeSectionProperties();
  ASSERT_TRUE(end.completed()) << end.message;
  const auto results = analysis::readSectionResults();
  ASSERT_EQ(results.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(results[i].member, i + 1);
  EXPECT_EQ(results[0].metres.area, 0.23 * 0.3);
  EXPECT_EQ(results[0].metres.ixx, 0.23 * 0.3 * 0.3 * 0.3 / 12);
  EXPECT_FALSE(results[1].valid());
  EXPECT_NEAR(results[2].metres.area, pi * 0.15 * 0.15 / 4, 1e-15);
  EXPECT_FALSE(results[3].valid());
  EXPECT_EQ(results[3].condition, 10);
  EXPECT_NEAR(results[4].metres.ixx, pi * (std::pow(0.2, 4) - std::pow(0.18, 4)) / 64, 1e-18);
  const std::string doc = d.read("C:\\KVT\\MINERT.DOC");
  EXPECT_NE(doc.find("     1  RECTANGLE                   69000.00      115.00      150.00       517500000.00"), std::string::npos)
      << doc;
  EXPECT_NE(doc.find("        DEPTH 300, WIDTH 230 MM"), std::string::npos);
  EXPECT_NE(doc.find("     4  NO SECTION\r\n        NO SECTION: CONDITION 10 IS NOT A SECTION (1 TO 9)"), std::string::npos);
}

TEST(SectionRun, CountsAndEmptyInput) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  // 12.5 members are 12 (halves to even); none at all gives empty results.
  std::vector<std::string> conditions(12, "1"), dims(12, "300,230");
  writeInput(d, "12.5", conditions, dims);
  ASSERT_TRUE(analysis::computeSectionProperties().completed());
  EXPECT_EQ(analysis::readSectionResults().size(), 12u);
  writeInput(d, "0", {}, {});
  ASSERT_TRUE(analysis::computeSectionProperties().completed());
  EXPECT_TRUE(analysis::readSectionResults().empty());
  EXPECT_EQ(d.read("C:\\KVT\\MINERT.CVL"), "");
}

TEST(SectionRun, ShortInputFailsAndItsResultsAreRefused) {
  struct Case {
    std::string count;
    std::vector<std::string> conditions, dims;
    const char* says;
  };
  const Case cases[] = {
      {"3", {"1", "1"}, {"300,230", "300,230"}, "THE CONDITIONS END AFTER 2 OF 3 MEMBERS"},
      {"1", {}, {}, "THE CONDITIONS END AFTER 0 OF 1 MEMBER"},
      {"2", {"1", "6"}, {"300,230"}, "THE DIMENSIONS OF MEMBER 2"},
      {"2", {"1", "6"}, {"300,230", "20,200,360"}, "MNT2.CVL LINE 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    writeInput(d, "1", {"1"}, {"300,230"});
    ASSERT_TRUE(analysis::computeSectionProperties().completed());
    writeInput(d, c.count, c.conditions, c.dims);
    const analysis::RunEnd end = analysis::computeSectionProperties();
    EXPECT_EQ(end.status, analysis::RunEnd::BadInput);
    // The words as a whole: "1 MEMBER" is not "1 MEMBERS".
    const std::size_t at = end.message.find(c.says), after = at + std::string(c.says).size();
    EXPECT_NE(at, std::string::npos) << end.message;
    EXPECT_TRUE(at == std::string::npos || after == end.message.size() ||
                !std::isalpha(static_cast<unsigned char>(end.message[after])))
        << end.message;
    // The earlier run's results are gone, and the truss preparation is told why.
    EXPECT_EQ(d.read("C:\\KVT\\MINERT.CVL"), "");
    EXPECT_THROW(analysis::readSectionResults(), analysis::InputFault);
  }
}

TEST(SectionRun, TheEngineProgramWritesTheResults) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  writeInput(d, "1", {"4"}, {"100,600,400,200"});
  const std::string command = "cd '" + d.real("C:\\KVT").string() +
                              "' && env -u KVT_DRIVE_C '" + KVT_ENGINES_DIR + "/SECPROP.EXE'";
  ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
  const auto results = analysis::readSectionResults();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NEAR(results[0].metres.yBar, tSection().yBar / 1000, 1e-12);
}

}  // namespace
}  // namespace kvt
