// The working-stress rules of liquid-retaining concrete against the tank pages' tables and
// values worked by hand.
#include "design/core/tanks/working_stress.h"

#include <gtest/gtest.h>

#include "analysis/record_lines.h"
#include "analysis/run_end.h"

namespace kvt::design::tanks {
namespace {

TEST(WorkingStress, PermissibleStressesByGrade) {
  struct Row {
    double fck, cbc, cbt, ct, m;
  };
  // The modular ratios as the strength table prints them.
  for (const Row& r : {Row{25, 8.5, 1.8, 1.3, 10.98}, Row{30, 10, 2.0, 1.5, 9.33},
                       Row{35, 11.5, 2.2, 1.6, 8.115}, Row{40, 13, 2.4, 1.8, 7.179},
                       Row{45, 14.5, 2.6, 2.0, 6.436}, Row{50, 16, 2.8, 2.1, 5.833}}) {
    SCOPED_TRACE(r.fck);
    const auto s = findPermissibleStresses(r.fck);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sigmaCbc, r.cbc);
    EXPECT_EQ(s->sigmaCbt, r.cbt);
    EXPECT_EQ(s->sigmaCt, r.ct);
    EXPECT_NEAR(s->modularRatio, r.m, 0.005);
    EXPECT_EQ(s->sigmaStLiquidFace, 130);
    EXPECT_EQ(s->sigmaStAwayFace, 130);
  }
  for (double fck : {20.0, 27.5, 55.0, 0.0}) EXPECT_FALSE(findPermissibleStresses(fck)) << fck;
}

TEST(WorkingStress, GradesOutsideTheTablesAreRefusedNamingTheGradesHeld) {
  EXPECT_EQ(permissibleStresses(analysis::RecordLine("30,415", "sb2.cvl", 1), 0, 1).fck, 30);
  EXPECT_EQ(permissibleStresses(analysis::RecordLine("50,500", "sb2.cvl", 1), 0, 1).fck, 50);
  for (const char* text : {"20,415", "32,415", "30,250", "30,0", "30"}) {
    SCOPED_TRACE(text);
    try {
      permissibleStresses(analysis::RecordLine(text, "sb2.cvl", 1), 0, 1);
      FAIL() << "accepted";
    } catch (const analysis::InputFault& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("sb2.cvl"), std::string::npos) << what;
      const std::string t = text;
      if (t == "20,415" || t == "32,415") {
        EXPECT_NE(what.find(kTankConcreteGrades), std::string::npos) << what;
      }
      if (t == "30,250" || t == "30,0") {
        EXPECT_NE(what.find(kTankSteelGrades), std::string::npos) << what;
      }
    }
  }
}

TEST(WorkingStress, BalancedDesignConstantsAndSteel) {
  // M30, sigma st 130, m = 9.333: k = 93.33 / 223.33 = 0.4179, j = 0.8607, Q = 1.799.
  const auto c = designConstants(10, 130, 280.0 / 30);
  EXPECT_NEAR(c.k, 0.4179, 0.0001);
  EXPECT_NEAR(c.j, 0.8607, 0.0001);
  EXPECT_NEAR(c.Q, 1.7985, 0.0005);
  // 20 kN.m per m needs d = sqrt(20e6 / (1.7985 x 1000)) = 105.5 mm.
  EXPECT_NEAR(requiredDepth(20, c), 105.45, 0.05);
  EXPECT_NEAR(requiredDepth(-20, c), 105.45, 0.05);
  EXPECT_NEAR(bendingSteel(20, 130, c.j, 150), 20e6 / (130 * 0.8607 * 150), 0.5);
  EXPECT_NEAR(tensionSteel(65, 130), 500, 1e-9);
  EXPECT_EQ(tensionSteel(-10, 130), 0);  // compression needs no tension steel
}

TEST(WorkingStress, UncrackedSectionStresses) {
  // 100 kN per m on 200 mm with 1000 mm2 and m = 9.333: 1e5 / (2e5 + 8333) = 0.480 N/mm2.
  EXPECT_NEAR(directTensionStress(100, 200, 1000, 280.0 / 30), 0.480, 0.001);
  // 10 kN.m per m on 250 mm: 10e6 / (1000 x 250^2 / 6) = 0.96 N/mm2.
  EXPECT_NEAR(bendingTensionStress(10, 250), 0.96, 1e-9);
  // With 50 kN per m in M30: 0.2 / 1.5 + 0.96 / 2.0 = 0.6133.
  const auto m30 = *findPermissibleStresses(30);
  EXPECT_NEAR(combinedTensionRatio(50, 10, 250, m30), 0.6133, 0.0001);
  EXPECT_NEAR(combinedTensionRatio(50, -10, 250, m30), 0.6133, 0.0001);
}

TEST(WorkingStress, LeastSteelOfTheSurfaceZones) {
  EXPECT_NEAR(minimumSteelPerFace(200, 8), 240, 1e-9);   // 0.24 % of 100 mm
  EXPECT_NEAR(minimumSteelPerFace(600, 8), 600, 1e-9);   // zone held to 250 mm
  EXPECT_NEAR(minimumSteelPerFace(200, 15), 240, 1e-9);  // 15 m is still the smaller tank
  EXPECT_NEAR(minimumSteelPerFace(200, 16), 350, 1e-9);  // 0.35 % above 15 m
}

TEST(WorkingStress, PermissibleShearStressOfTable23) {
  EXPECT_NEAR(permissibleShearStress(25, 0.10), 0.19, 1e-9);
  EXPECT_NEAR(permissibleShearStress(25, 0.625), 0.335, 1e-9);
  EXPECT_NEAR(permissibleShearStress(30, 1.0), 0.41, 1e-9);
  EXPECT_NEAR(permissibleShearStress(50, 0.5), 0.32, 1e-9);  // M40 and above
  EXPECT_NEAR(permissibleShearStress(35, 4.0), 0.62, 1e-9);
  // Read back: the least pt that carries a stress, nil below the first row, none past the last.
  EXPECT_NEAR(*steelForShearStress(25, 0.335), 0.625, 1e-9);
  EXPECT_NEAR(*steelForShearStress(30, 0.48), 1.5, 1e-9);
  EXPECT_EQ(*steelForShearStress(30, 0.15), 0);
  EXPECT_FALSE(steelForShearStress(30, 0.61).has_value());
}

}  // namespace
}  // namespace kvt::design::tanks
