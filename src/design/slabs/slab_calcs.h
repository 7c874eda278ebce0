// The slab design aids' arithmetic, apart from their windows: the two-way panel coefficients,
// the moment of resistance of a slab strip, the collapse loads by yield lines and the limiting
// depth of the neutral axis. Divisions raise the language's run-time error on a zero divisor,
// so that a window ends the step that failed.
#pragma once

#include <optional>

namespace kvt::slabs {

// One row of the two-way coefficient table: the ratio Ly/Lx as accumulated in steps of 0.02
// from 0.98, the short-span positive and negative coefficients and the long-span ones.
struct CoefficientRow {
  double ratio = 0, xPos = 0, xNeg = 0, yPos = 0, yNeg = 0;
};

constexpr int kCoefficientRows = 51;  // ratios 1.00 to 2.00

// The accumulated ratio of row i (0.98 plus 0.02, i + 1 times).
double rowRatio(int i);
// Case 1 to 9: the restrained panel with its edge conditions; case 0: the simply supported
// panel (whose long-span coefficient varies with the ratio and has no negative value).
CoefficientRow coefficientRow(int slabCase, int i);
// Whether a case draws its short-span negative curve and its long-span negative line.
bool hasShortNegative(int slabCase);
bool hasLongNegative(int slabCase);
// The long-span coefficients of a restrained case (IS 456 Table 26).
double longSpanPositive(int slabCase);
double longSpanNegative(int slabCase);
// The row a ratio Ly/Lx falls on: the first whose accumulated ratio is not below it. Negative
// for a ratio of 0.98 or less; past the last row for a ratio above 2.
int rowForRatio(double r);

// xu,max / d for the three steel grades; none for any other grade.
std::optional<double> limitingDepthFactor(double fy);
// The neutral-axis depth of a strip 1000 mm wide, 0.87 fy Ast / (0.36 fck 1000), mm.
double neutralAxisDepth(double fy, double fck, double ast);
// Moment of resistance of a strip 1000 mm wide with no limit on the neutral axis, kN-m/m.
double slabMomentOfResistance(double fy, double fck, double d, double ast);

// Collapse loads by virtual work (kN/m2) from the moments of resistance (kN-m/m).
struct YieldMoments {
  double xPos = 0, xNeg = 0, yPos = 0, yNeg = 0;
};
double rightTriangleLoad(const YieldMoments& m, double l1, double l2, double l3, double x,
                         double y);
double equilateralTriangleLoad(const YieldMoments& m, double l);
double hexagonLoad(const YieldMoments& m, double l);
double octagonLoad(const YieldMoments& m, double l);

// A slab supported on two or three edges: the two mechanism factors (m2) of condition 1, 2 or
// 3 and the ultimate load Mx+ / max(k1, k2).
struct EdgeMechanisms {
  double k1 = 0, k2 = 0, wu = 0;
};
EdgeMechanisms edgeSupportedLoad(int condition, const YieldMoments& m, double lx, double ly);

// Flat slabs: the count of stirrup legs for a shear steel area Asv (mm2) of 8 mm legs, Asv /
// 201.12 + 1 rounded half to even, an odd count up to 29 raised to the next even one.
int punchingStirrupLegs(double asv);
// The total steel (mm2) of a strip `width` m wide with effective depth d (mm) for a moment
// (kN-m); none when the section cannot carry it (4.598 R / fck above 1).
std::optional<double> stripSteel(double moment, double width, double d, double fck, double fy);

}  // namespace kvt::slabs
