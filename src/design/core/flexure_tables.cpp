#include "design/core/flexure_tables.h"

#include <algorithm>
#include <array>

namespace kvt::members {

namespace {

// Rows 0.05, 0.10, 0.15, 0.20 and the differences f(lower) - f(upper) between them, as written.
struct FscTable {
  std::array<double, 4> value;
  std::array<double, 3> drop;
};
constexpr FscTable kFe415 = {{355.1, 351.9, 342.4, 329.2}, {3.2, 9.5, 13.2}};
constexpr FscTable kFe500 = {{423.9, 411.3, 395.1, 370.3}, {12.6, 16.2, 24.8}};

struct CurvePoint {
  double strain, stress;
};
constexpr std::array<CurvePoint, 7> kCurve415 = {
    {{0, 0}, {0.00144, 288.7}, {0.00163, 306.7}, {0.00192, 324.8}, {0.00241, 342.8},
     {0.00276, 351.8}, {0.00385, 360.8}}};
constexpr std::array<CurvePoint, 7> kCurve500 = {
    {{0, 0}, {0.00174, 347.8}, {0.00195, 369.6}, {0.00226, 391.3}, {0.00277, 413},
     {0.00312, 423.9}, {0.00417, 434.8}}};

double onCurve(const std::array<CurvePoint, 7>& c, double strain) {
  for (std::size_t i = 1; i < c.size(); ++i)
    if (strain <= c[i].strain)
      return c[i - 1].stress + (strain - c[i - 1].strain) * (c[i].stress - c[i - 1].stress) /
                                   (c[i].strain - c[i - 1].strain);
  return c.back().stress;
}

}  // namespace

bool isSteelGrade(double fy) {
  return fy == 250 || fy == 415 || fy == 500;
}

std::optional<double> compressionSteelStress(double fy, double r) {
  if (!isSteelGrade(fy)) return std::nullopt;
  // The steel's strain with the neutral axis at xu,max: none at or below that axis.
  const double xuRatio = balancedDepthRatio(fy);
  if (!(r < xuRatio)) return std::nullopt;
  const FscTable* t = fy == 415 ? &kFe415 : fy == 500 ? &kFe500 : nullptr;
  if (t && r <= 0.20) {
    const double rows[] = {0.05, 0.10, 0.15, 0.20};
    if (r <= 0.05) return t->value[0];
    for (int i = 1; i < 4; ++i) {
      if (r == rows[i]) return t->value[i];
      if (r < rows[i]) return t->value[i] + (rows[i] - r) * t->drop[i - 1] / 0.05;
    }
  }
  return designCurveStress(fy, 0.0035 * (1 - r / xuRatio));
}

std::optional<double> limitingPercent(double fy, double fck, bool withM15Fe250And500) {
  struct Row {
    double fck, fe250, fe415, fe500;
  };
  static constexpr Row rows[] = {{15, 1.32, 0.72, 0.57},      {20, 1.769, 0.961, 0.759},
                                 {25, 2.211, 1.201, 0.949},   {30, 2.653, 1.441, 1.138},
                                 {35, 3.095, 1.681, 1.328},   {40, 3.537, 1.921, 1.518},
                                 {45, 3.979, 2.162, 1.708},   {50, 4.421, 2.402, 1.897}};
  for (const Row& r : rows) {
    if (r.fck != fck) continue;
    if (fy == 415) return r.fe415;
    if (fck == 15 && !withM15Fe250And500) return std::nullopt;
    if (fy == 250) return r.fe250;
    if (fy == 500) return r.fe500;
  }
  return std::nullopt;
}

double designCurveStress(double fy, double strain) {
  if (strain <= 0) return 0;
  // Mild steel is elastic up to its design yield stress, then plastic.
  if (fy == 250) return std::min(217.5, 200000 * strain);
  if (fy == 415) return strain > 0.00385 ? fy / 1.15 : onCurve(kCurve415, strain);
  if (fy == 500) return strain > 0.00417 ? 434.8 : onCurve(kCurve500, strain);
  return 0;
}

double balancedDepthRatio(double fy) {
  return 0.0035 / (0.0055 + 0.87 * fy / 200000);
}

}  // namespace kvt::members
