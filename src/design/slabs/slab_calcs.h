// The slab design aids' arithmetic, apart from their windows: the two-way panel coefficients,
// the moment of resistance of a slab strip, the collapse loads by yield lines and the limiting
// depth of the neutral axis. Divisions raise the language's run-time error on a zero divisor,
// so that a window ends the step that failed.
#pragma once

#include <optional>

#include "design/core/slabs/two_way_coefficients.h"

namespace kvt::slabs {

// The two-way panel coefficients live in the design library, shared with the slab engines.
using design::CoefficientRow;
using design::coefficientRow;
using design::hasLongNegative;
using design::hasShortNegative;
using design::kCoefficientRows;
using design::longSpanNegative;
using design::longSpanPositive;
using design::rowForRatio;
using design::rowRatio;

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

// A slab supported on two or three edges, condition 1 (three edges simply supported), 2 (the
// same fixed) or 3 (two adjacent edges fixed): the factors k1, k2 (m2) = Mx+ / the least load of
// each of its two families of sagging yield-line mechanisms; for condition 3 the least load
// (kN/m2) of the mechanisms that turn its free corner about a hogging line, 0 without top
// steel; and the ultimate load, the least of Mx+ / max(k1, k2) and that one.
struct EdgeMechanisms {
  double k1 = 0, k2 = 0, wu = 0;
  std::optional<double> corner;
};
EdgeMechanisms edgeSupportedLoad(int condition, const YieldMoments& m, double lx, double ly);

// Flat slabs: the count of stirrup legs for a shear steel area Asv (mm2) of 8 mm legs, Asv /
// 201.12 + 1 rounded half to even, an odd count up to 29 raised to the next even one.
int punchingStirrupLegs(double asv);
// The total steel (mm2) of a strip `width` m wide with effective depth d (mm) for a moment
// (kN-m); none when the moment is above Mu,lim of 38.1 (the neutral axis past xu,max).
std::optional<double> stripSteel(double moment, double width, double d, double fck, double fy);

}  // namespace kvt::slabs
