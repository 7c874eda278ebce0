// Design values that the beam calculators look up by grade: the compression-steel stress by the
// cover ratio d'/d, the limiting steel percentage by fy and fck, and the SP 16 design
// stress-strain curves of the steel. A lookup a table does not hold gives none; the calculators
// refuse such a grade with a message naming the grades held.
#pragma once

#include <optional>
#include <string>

namespace kvt::members {

// fsc (N/mm2) for fy 250, 415 or 500 and r = d'/d with the neutral axis at xu,max: for fy 415
// and 500 the rows 0.05 to 0.20, straight lines between them, the first row below 0.05; past
// 0.20, and for fy 250, the design curve at the strain 0.0035 (1 - r / (xu,max / d)). None for
// another grade, or where r is at or past xu,max / d (the steel takes no compression there).
std::optional<double> compressionSteelStress(double fy, double r);
constexpr const char* kFscGrades = "250, 415 and 500 N/mm2";

// pt,lim (%) by exact fy and fck. The graph's table holds fck 15 to 50 for all three steels;
// the doubly reinforced beam's table lacks fck 15 for fy 250 and 500.
std::optional<double> limitingPercent(double fy, double fck, bool withM15Fe250And500 = true);

// The design stress (N/mm2) of fy 250, 415 or 500 steel at a strain, which need not have
// yielded: SP 16's points for Fe 415 (ending at 0.00385 and 360.8) and Fe 500, then fy / 1.15 and
// 434.8; Fe 250 elastic up to 217.5 (IS 456 Fig. 23 A); 0 at a strain of 0 or less.
double designCurveStress(double fy, double strain);

// Xu,max / d by the balanced strains: 0.0035 / (0.0055 + 0.87 fy / 200000).
double balancedDepthRatio(double fy);

bool isSteelGrade(double fy);  // 250, 415 or 500

}  // namespace kvt::members
