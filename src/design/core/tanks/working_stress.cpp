#include "design/core/tanks/working_stress.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/record_lines.h"
#include "runtime/numbers.h"

namespace kvt::design::tanks {

const char* const kTankConcreteGrades = "M25, M30, M35, M40, M45 and M50";
const char* const kTankSteelGrades = "HYSD bars Fe 415 or Fe 500";

namespace {

// Permissible stresses in HYSD steel for strength calculation (direct tension, bending, shear).
constexpr double kSteelStress = 130;

struct GradeRow {
  double fck, sigmaCbc, sigmaCc, sigmaCbt, sigmaCt;
};
constexpr std::array<GradeRow, 6> kGrades{{
    {25, 8.5, 6, 1.8, 1.3},
    {30, 10, 8, 2.0, 1.5},
    {35, 11.5, 9, 2.2, 1.6},
    {40, 13.0, 10, 2.4, 1.8},
    {45, 14.5, 11, 2.6, 2.0},
    {50, 16, 12, 2.8, 2.1},
}};

}  // namespace

std::optional<PermissibleStresses> findPermissibleStresses(double fck) {
  for (const auto& g : kGrades) {
    if (g.fck != fck) continue;
    PermissibleStresses s;
    s.fck = g.fck;
    s.sigmaCbc = g.sigmaCbc;
    s.sigmaCc = g.sigmaCc;
    s.sigmaCbt = g.sigmaCbt;
    s.sigmaCt = g.sigmaCt;
    s.modularRatio = 280 / (3 * g.sigmaCbc);
    s.sigmaStLiquidFace = kSteelStress;
    s.sigmaStAwayFace = kSteelStress;
    return s;
  }
  return std::nullopt;
}

bool isTankSteelGrade(double fy) {
  return fy == 415 || fy == 500;
}

PermissibleStresses permissibleStresses(const analysis::RecordLine& line, std::size_t fckIndex,
                                        std::size_t fyIndex) {
  line.require(std::max(fckIndex, fyIndex) + 1);
  const double fck = line.value(fckIndex);
  const auto s = findPermissibleStresses(fck);
  if (!s)
    line.fault("the concrete grade fck " + runtime::CStr(fck) +
               " N/mm2 has no permissible stresses for liquid-retaining work: the tables hold " +
               kTankConcreteGrades);
  const double fy = line.value(fyIndex);
  if (!isTankSteelGrade(fy))
    line.fault("the steel grade fy " + runtime::CStr(fy) +
               " N/mm2 has no permissible stress for liquid-retaining work: the tables hold " +
               kTankSteelGrades);
  return *s;
}

DesignConstants designConstants(double sigmaCbc, double sigmaSt, double m) {
  DesignConstants c;
  c.k = m * sigmaCbc / (m * sigmaCbc + sigmaSt);
  c.j = 1 - c.k / 3;
  c.Q = 0.5 * sigmaCbc * c.j * c.k;
  return c;
}

double requiredDepth(double moment, const DesignConstants& c) {
  return std::sqrt(std::abs(moment) * 1e6 / (c.Q * 1000));
}

double bendingSteel(double moment, double sigmaSt, double j, double d) {
  return std::abs(moment) * 1e6 / (sigmaSt * j * d);
}

double tensionSteel(double tension, double sigmaSt) {
  return std::max(0.0, tension) * 1000 / sigmaSt;
}

double directTensionStress(double tension, double D, double As, double m) {
  return std::max(0.0, tension) * 1000 / (1000 * D + (m - 1) * As);
}

double bendingTensionStress(double moment, double D) {
  return std::abs(moment) * 1e6 / (1000 * D * D / 6);
}

double combinedTensionRatio(double tension, double moment, double D, const PermissibleStresses& s) {
  const double ct = std::max(0.0, tension) * 1000 / (1000 * D);
  return ct / s.sigmaCt + bendingTensionStress(moment, D) / s.sigmaCbt;
}

double surfaceZone(double D) {
  return std::min(D / 2, 250.0);
}

double minimumSteelPercent(double largestDimensionM) {
  return largestDimensionM > 15 ? 0.35 : 0.24;
}

double minimumSteelPerFace(double D, double largestDimensionM) {
  return minimumSteelPercent(largestDimensionM) / 100 * 1000 * surfaceZone(D);
}

namespace {

// IS 456 Table 23 for M25, M30, M35 and M40 and above.
constexpr std::array<double, 13> kShearPt{0.15, 0.25, 0.5,  0.75, 1.0,  1.25, 1.5,
                                          1.75, 2.0,  2.25, 2.5,  2.75, 3.0};
constexpr std::array<std::array<double, 13>, 4> kShearTau{{
    {0.19, 0.23, 0.31, 0.36, 0.40, 0.44, 0.46, 0.49, 0.51, 0.53, 0.55, 0.56, 0.57},
    {0.20, 0.23, 0.31, 0.37, 0.41, 0.45, 0.48, 0.50, 0.53, 0.55, 0.57, 0.58, 0.60},
    {0.20, 0.23, 0.31, 0.37, 0.42, 0.45, 0.49, 0.52, 0.54, 0.56, 0.58, 0.60, 0.62},
    {0.20, 0.23, 0.32, 0.38, 0.42, 0.46, 0.49, 0.52, 0.55, 0.57, 0.60, 0.62, 0.63},
}};

// Grades below M25 are not used for liquid-retaining work; they read as M25 (the lowest).
const std::array<double, 13>& shearRow(double fck) {
  return kShearTau[fck >= 40 ? 3 : fck >= 35 ? 2 : fck >= 30 ? 1 : 0];
}

}  // namespace

double permissibleShearStress(double fck, double pt) {
  const auto& row = shearRow(fck);
  if (!(pt > kShearPt.front())) return row.front();
  if (pt >= kShearPt.back()) return row.back();
  std::size_t i = 1;
  while (kShearPt[i] < pt) ++i;
  const double f = (pt - kShearPt[i - 1]) / (kShearPt[i] - kShearPt[i - 1]);
  return row[i - 1] + f * (row[i] - row[i - 1]);
}

std::optional<double> steelForShearStress(double fck, double tau) {
  const auto& row = shearRow(fck);
  if (!(tau > row.front())) return 0.0;
  if (tau > row.back()) return std::nullopt;
  std::size_t i = 1;
  while (row[i] < tau) ++i;
  const double f = (tau - row[i - 1]) / (row[i] - row[i - 1]);
  return kShearPt[i - 1] + f * (kShearPt[i] - kShearPt[i - 1]);
}

}  // namespace kvt::design::tanks
