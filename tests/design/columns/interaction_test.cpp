// The strain-compatibility rules and the section terms against the worked numbers: each
// section's concrete force and moment at chosen neutral-axis depths, the steel curves of the
// two families, and whole runs with steel.
#include "design/columns/interaction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/columns/pm_sections.h"
#include "design/columns/wall_sections.h"

namespace kvt::columns {
namespace {

struct ConcreteCase {
  double xu;
  double forceKn;  // NaN: not stated
  double momentKnm;
};

void expectConcrete(const PmSection& s, const std::vector<ConcreteCase>& cases, double tol) {
  for (const ConcreteCase& c : cases) {
    if (!std::isnan(c.forceKn)) {
      EXPECT_NEAR(s.force(c.xu) / 1000, c.forceKn, tol) << c.xu;
    }
    if (!std::isnan(c.momentKnm)) {
      EXPECT_NEAR(s.moment(c.xu) / 1e6, c.momentKnm, tol) << c.xu;
    }
  }
}

constexpr double kNone = NAN;

TEST(PmSections, ConcreteForceAndMomentOfEachShape) {
  // T-2: an H of two 150 plates and a 400 x 150 mid-depth flange.
  auto t2 = makePmSection(2, {500, 150, 400, 0, 150, 25});
  EXPECT_DOUBLE_EQ(t2->grossArea, 210000);
  EXPECT_DOUBLE_EQ(t2->plotWidth, 420);
  expectConcrete(*t2,
                 {{175, 475.125, 84.19215},
                  {225, 709.347, 101.080},
                  {335, 1465.028, 100.630},
                  {505, 1914.994, 55.071}},
                 0.001);
  // T-6: one 300 web with the same flange gives the same first band.
  expectConcrete(*makePmSection(7, {500, 300, 400, 0, 150, 25}), {{175, 475.125, 84.19215}}, 1e-6);
  // T-3: a T with two 300 outstands, 150 deep.
  auto t3 = makePmSection(3, {600, 300, 300, 0, 150, 25});
  EXPECT_DOUBLE_EQ(t3->grossArea, 270000);
  EXPECT_DOUBLE_EQ(t3->centroidDepth, 225);
  EXPECT_DOUBLE_EQ(t3->plotWidth, 450);
  expectConcrete(
      *t3, {{145, 1181.025, 195.676867}, {355, 1969.575, kNone}, {605, 2645.042358, 107.674354}},
      1e-6);
  auto wideT = makePmSection(3, {600, 200, 600, 0, 300, 25});
  EXPECT_DOUBLE_EQ(wideT->centroidDepth, 187.5);
  expectConcrete(*wideT, {{295, 3737.65, 243.59878}}, 1e-5);
  // T-5: an L with its 600 outstand at the top.
  auto t5 = makePmSection(5, {400, 200, 600, 0, 300, 25});
  EXPECT_DOUBLE_EQ(t5->grossArea, 260000);
  EXPECT_NEAR(t5->centroidDepth, 165.3846, 1e-4);
  EXPECT_DOUBLE_EQ(t5->plotWidth, 650);
  expectConcrete(*t5,
                 {{15, 108.6, 17.387268}, {175, 1267.0, 118.014042}, {305, 2201.816017, 85.525165}},
                 1e-6);
  // T-9: the same L turned over, its flange at the bottom.
  auto t9 = makePmSection(10, {500, 250, 500, 0, 40, 25});
  EXPECT_DOUBLE_EQ(t9->grossArea, 145000);
  EXPECT_NEAR(t9->centroidDepth, 281.7241, 1e-4);
  EXPECT_DOUBLE_EQ(t9->plotWidth, 290);
  expectConcrete(*t9,
                 {{435, 984.1875, 99.170805},
                  {445, 1006.8125, 97.202003},
                  {465, 1052.756152, 92.698849},
                  {505, 1322.257552, 45.892464}},
                 1e-6);
  auto deepFlange = makePmSection(10, {400, 200, 600, 0, 100, 25});
  EXPECT_NEAR(deepFlange->centroidDepth, 264.2857, 1e-4);
  expectConcrete(*deepFlange, {{305, 553.312718, kNone}, {405, 1279.121852, kNone}}, 1e-6);
}

TEST(PmSections, DegenerateShapesFallBackToTheRectangle) {
  // An I without outstands carries the rectangle's force at every depth.
  auto rect = makePmSection(4, {500, 300, 0, 0, 0, 20});
  auto bareI = makePmSection(1, {500, 300, 0, 0, 100, 20});
  for (double xu : {15.0, 95.0, 255.0, 495.0, 505.0, 1500.0})
    EXPECT_NEAR(bareI->force(xu), rect->force(xu), 1e-6) << xu;
  // The rectangle's block is continuous where the neutral axis leaves the section.
  EXPECT_NEAR(rect->force(500.000001) / (20 * 300 * 500), 0.36186, 1e-5);
}

TEST(InteractionRules, SteelCurvesOfTheTwoFamilies) {
  const SteelCurve& fe415 = *interactionSteelCurve(415);
  const SteelCurve& fe500 = *interactionSteelCurve(500);
  EXPECT_EQ(interactionSteelCurve(250), nullptr);
  EXPECT_DOUBLE_EQ(curveStress(fe415, 0.00144), 288.7);
  EXPECT_DOUBLE_EQ(curveStress(fe415, 0.0020), 324.8 + (0.0020 - 0.00192) * 18 / 0.00049);
  EXPECT_DOUBLE_EQ(curveStress(fe415, 0.00385), 360.8);
  EXPECT_NEAR(curveStress(fe415, 0.00386), 360.87, 0.001);
  EXPECT_DOUBLE_EQ(curveStress(fe500, 0.00417), 434.8);
  EXPECT_NEAR(interactionLayer(15, 100, 1000, 25, 500, true).steel, -500 / 1.15, 1e-9);
  EXPECT_NEAR(interactionLayer(15, 100, 1000, 25, 500, false).steel, -434.8, 1e-9);
  // The calculators' curve ends at 0.00380 with 360.9, capped at fy / 1.15.
  EXPECT_NEAR(designSteelStress(0.00072, 415), 144.35, 1e-9);
  EXPECT_NEAR(designSteelStress(0.002, 415), 327.7387755, 1e-6);
  EXPECT_NEAR(designSteelStress(-0.002, 415), -327.7387755, 1e-6);
  EXPECT_NEAR(designSteelStress(0.005, 415), 360.87, 0.001);
  EXPECT_NEAR(designSteelStress(0.001, 500), 199.885, 0.001);
  EXPECT_NEAR(designSteelStress(0.005, 500), 434.78, 0.003);
  EXPECT_DOUBLE_EQ(concreteDesignStress(0.001, 20), 0.447 * 20 * 0.75);
  EXPECT_DOUBLE_EQ(concreteDesignStress(0.002, 20), 0.447 * 20);
}

TEST(InteractionRules, RowTextAndScale) {
  EXPECT_EQ(rowText({15, -1030.54, 7.99, -0.00775}),
            "           15.00        -1030.54            7.99           -7.75 \r\n");
  EXPECT_EQ(rowText({15, 0, 0.5, 0.0372}).substr(49), "          37.20 \r\n");
  EXPECT_EQ(rowText({15, 0, 2, eccentricity(0, 2)}).substr(49), "       infinite \r\n");
  EXPECT_EQ(biaxialRowText({15, 1, 2, 0.5}).substr(48), "              500.00\r\n");
  EXPECT_EQ(plotScale(0.3), 20000);
  EXPECT_EQ(plotScale(0.3001), 15000);
  EXPECT_EQ(plotScale(0.5), 15000);
  EXPECT_EQ(plotScale(0.5001), 10000);
}

// Runs a wall section with its steel about its centroid, as the wall page does.
InteractionRun wallRun(int type, const WallDimensions& d, const std::vector<SteelLayer>& layers,
                       double fy) {
  auto s = makeWallSection(type, d);
  return runSection(
      {5, 10, 5, true, false}, d.depth, s->centroidDepth, layers, d.fck, fy,
      [&](double xu) { return s->force(xu); }, [&](double xu) { return s->moment(xu); });
}

TEST(WallSections, ChannelWithStepsFromFirstRowToItsEnd) {
  WallDimensions d{1500, 150, 900, 200, 25};
  auto t1 = makeWallSection(1, d);
  EXPECT_DOUBLE_EQ(t1->grossArea, 630000);
  EXPECT_NEAR(t1->centroidDepth, 564.29, 0.005);
  std::vector<SteelLayer> layers{{50, 402}, {150, 402}, {1125, 1964}, {1275, 1964}, {1425, 1964}};
  InteractionRun run = wallRun(1, d, layers, 415);
  ASSERT_EQ(run.rows.size(), 168u);
  EXPECT_EQ(rowText(run.rows[0]),
            "           15.00        -2253.48         1467.92         -651.40 \r\n");
  EXPECT_TRUE(run.lastRowOnlyListed);
  EXPECT_EQ(run.rows.back().xu, 1685);
  EXPECT_NEAR(run.rows.back().mu, -3.33, 0.005);
  EXPECT_NEAR(run.rows.back().e * 1000, -0.44, 0.005);
  EXPECT_NEAR((1500 - 50) * balancedDepthFactor(415), 694.55, 0.001);
  EXPECT_EQ(run.rows[firstRowBeyond(run, 694.555)].xu, 695);
}

TEST(WallSections, ConcreteOfTheOtherSections) {
  // T-2: three webs, two top flanges.
  auto t2 = makeWallSection(2, {2000, 200, 2000, 200, 25});
  EXPECT_DOUBLE_EQ(t2->grossArea, 2000000);
  EXPECT_DOUBLE_EQ(t2->centroidDepth, 640);
  struct Nm {
    double xu, forceN, momentNmm;
  };
  for (Nm c : std::initializer_list<Nm>{{100, 4163000, 2510776144},
                                        {400, 10886829, 5750750413},
                                        {500, 11655000, kNone},
                                        {800, kNone, 6209555818},
                                        {1200, kNone, 5839331280},
                                        {2500, 21113900, 1327925065}}) {
    if (!std::isnan(c.forceN)) {
      EXPECT_NEAR(t2->force(c.xu), c.forceN, 1) << c.xu;
    }
    if (!std::isnan(c.momentNmm)) {
      EXPECT_NEAR(t2->moment(c.xu), c.momentNmm, 1) << c.xu;
    }
  }
  // T-3: the closed box.
  auto t3 = makeWallSection(3, {1500, 150, 1200, 150, 25});
  EXPECT_DOUBLE_EQ(t3->grossArea, 810000);
  EXPECT_DOUBLE_EQ(t3->centroidDepth, 750);
  for (Nm c : std::initializer_list<Nm>{{105, 1425375, 1014.50},
                                        {305, 2790994, 1843.56},
                                        {405, 3111075, 1997.19},
                                        {755, 4061325, 2274.27},
                                        {1405, 5891071, 2013.60},
                                        {1505, 7726259, 762.83}}) {
    EXPECT_NEAR(t3->force(c.xu), c.forceN, 1) << c.xu;
    EXPECT_NEAR(t3->moment(c.xu) / 1e6, c.momentNmm, 0.005) << c.xu;
  }
}

TEST(WallSections, BottomFlangeSectionsRunWithoutSteel) {
  struct Row {
    double xu, pu, mu;
  };
  auto rows = [](int type, WallDimensions d, std::initializer_list<Row> want) {
    InteractionRun run = wallRun(type, d, {}, 415);
    for (Row w : want) {
      bool found = false;
      for (const InteractionRow& r : run.rows)
        if (r.xu == w.xu) {
          found = true;
          EXPECT_NEAR(r.pu, w.pu, 0.005) << type << " " << w.xu;
          EXPECT_NEAR(r.mu, w.mu, 0.005) << type << " " << w.xu;
        }
      EXPECT_TRUE(found) << w.xu;
    }
  };
  EXPECT_NEAR(makeWallSection(4, {2000, 200, 1600, 200, 25})->centroidDepth, 1257.14, 0.005);
  rows(4, {2000, 200, 1600, 200, 25},
       {{1005, 3638.10, 3111.75},
        {1505, 5448.10, 3551.86},
        {1905, 7125.68, 3240.11},
        {2005, 10152.72, 1205.75}});
  EXPECT_DOUBLE_EQ(makeWallSection(5, {2000, 200, 2000, 200, 25})->centroidDepth, 1360);
  rows(5, {2000, 200, 2000, 200, 25},
       {{1005, 5457.15, 5232.32},
        {1505, 8172.15, 6173.41},
        {1905, 10918.09, 5856.90},
        {2105, 18779.14, 1530.37}});
  EXPECT_NEAR(makeWallSection(5, {2000, 200, 500, 200, 25})->centroidDepth, 1128.57, 0.005);
  rows(5, {2000, 200, 500, 200, 25}, {{1905, 10487.63, 3619.82}});
}

TEST(WallSections, AHeavyBottomFlangeAboveTheCentroidAddsItsBandMoment) {
  // A flange so heavy that the centroid lies inside it: rows between its inner face and the
  // centroid take the webs' terms with the flange band about the centroid.
  WallDimensions d{1000, 100, 3000, 400, 25};
  auto s = makeWallSection(4, d);
  ASSERT_GT(s->centroidDepth, 600);
  double xu = 650;
  ASSERT_LE(xu, s->centroidDepth);
  double websOnly = 0.45 * 25 * 200 * 0.429 * xu * (s->centroidDepth - 0.2145 * xu) +
                    0.45 * 25 * 200 * 0.380286 * xu * (s->centroidDepth - xu + 0.380286 * xu);
  double band = s->force(xu) - 2 * 0.362 * 25 * 100 * xu;
  EXPECT_GT(band, 0);
  double bandDepth = 600 + 0.333333 * (xu - 600);
  EXPECT_NEAR(s->moment(xu), websOnly + band * (s->centroidDepth - bandDepth), 1e-3);
}

}  // namespace
}  // namespace kvt::columns
