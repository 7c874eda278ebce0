/*
 * Converts between paper twips and metres, and works out from a member's two drawn ends its
 * direction, projections, label place and cut pieces. The functions keep no state between calls;
 * results come back by value or through reference parameters. A caller first classifies the ends
 * with directionOf or scanCaseOf, then passes that case with the same ends to the projection or
 * scan functions. Many cases expect ordered ends: the first lower on the paper (larger Y) or, on a
 * level line, to the left.
 */
#include "frame3d/paper_geometry.h"

#include <cmath>

#include "runtime/numbers.h"

namespace kvt::paper {

namespace {

// A little under two pi. Both conversions share it, so degrees turned to radians and back cancel.
constexpr double kFullTurn = 6.2808;

float single(double v) {
  return static_cast<float>(v);
}

double m(double twips, double scaleFactor) {
  return twips / 120 / scaleFactor;
}

}  // namespace

double metresX(double X, double scaleFactor) {
  // The cast rounds the quotient to float before the scale is applied; m above stays in double
  // throughout, so the two can differ in the last digits.
  return static_cast<double>(single((X - kOriginX) / 120)) / scaleFactor;
}
double metresY(double Y, double scaleFactor) {
  return static_cast<double>(single((kOriginY - Y) / 120)) / scaleFactor;
}
double twipsX(double x, double scaleFactor) {
  return single(kOriginX + x * 120 * scaleFactor);
}
double twipsY(double y, double scaleFactor) {
  return single(kOriginY - y * 120 * scaleFactor);
}

double snapUp(double a) {
  // The whole number just below a (a itself when whole and even), halves going to even.
  const double w = std::nearbyint(a - 0.5);
  // An odd whole a lands on the even number below: 3 gives 2.5, then 2, so f is 1 and the last
  // step brings back 3. For 2.32, w is 2, f is 0.32 and the result 2.35.
  if (a == w) return a;
  static const double steps[] = {0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50,
                                 0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 1};
  const double f = a - w;
  for (double step : steps)
    if (f <= step) return w + step;
  return w + 1;
}

SnappedPoint snap(double X, double Y, double scaleFactor) {
  SnappedPoint p;
  const double x = metresX(X, scaleFactor);
  // Left of the origin the sign is taken off and put back, so -1.22 becomes -1.25; plain snapUp
  // would give -1.20.
  p.x = X >= kOriginX ? snapUp(x) : -snapUp(-x);
  p.y = snapUp(metresY(Y, scaleFactor));
  p.X = twipsX(p.x, scaleFactor);
  p.Y = twipsY(p.y, scaleFactor);
  return p;
}

std::optional<LabelPlace> labelPlace(double x1, double y1, double x2, double y2) {
  double left, top;
  if (x1 > x2 && y1 > y2) {
    // Half the difference added to the smaller end is the midpoint. Ends (1000, 2000) and (400,
    // 1400) give (700, 1700), and the label goes to (900, 1650).
    left = (x1 - x2) / 2 + x2 + 200;
    top = (y1 - y2) / 2 + y2 - 50;
  } else if (x1 < x2 && y1 < y2) {
    left = (x2 - x1) / 2 + x1 + 200;
    top = (y2 - y1) / 2 + y1 - 50;
  } else if (x1 < x2 && y1 > y2) {
    left = (x2 - x1) / 2 + x1;
    top = (y1 - y2) / 2 + y2 + 50;
  } else if (x1 > x2 && y1 < y2) {
    left = (x1 - x2) / 2 + x2;
    top = (y2 - y1) / 2 + y1 + 50;
  } else if (x1 == x2 && y1 < y2) {
    left = x1;
    top = (y2 - y1) / 2 + y1 + 50;
  } else if (x1 == x2 && y1 > y2) {
    left = x1;
    top = (y1 - y2) / 2 + y2 + 50;
  } else if (x1 > x2 && y1 == y2) {
    left = (x1 - x2) / 2 + x2;
    top = y1 + 50;
  } else if (x1 < x2 && y1 == y2) {
    left = (x2 - x1) / 2 + x1;
    top = y1 + 50;
  } else {
    return std::nullopt;
  }
  return LabelPlace{single(left), single(top)};
}

double toRadians(double degrees) {
  return degrees * kFullTurn / 360;
}
double toDegrees(double radians) {
  return radians * 360 / kFullTurn;
}

std::optional<Factors> directionFactors(double x1, double y1, double x2, double y2,
                                        double length, double s, bool oblique,
                                        bool insertBeam) {
  auto fromAngle = [](double degrees) {
    return Factors{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
  };
  if (x1 > x2 && y1 > y2) {
    if (!oblique)
      return Factors{runtime::divide(m(x1 - x2, s), length),
                     runtime::divide(m(y1 - y2, s), length)};
    return fromAngle(toDegrees(std::atan(m(y1 - y2, s) / m(x1 - x2, s))) + 30);
  }
  if (x1 < x2 && y1 > y2) {
    if (!oblique)
      return Factors{runtime::divide(m(x2 - x1, s), length),
                     runtime::divide(m(y1 - y2, s), length)};
    // A line drawn at 30 degrees to the right comes out near 0, so its factors are close to 1 and
    // 0; a slant to the left adds 30 instead.
    return fromAngle(toDegrees(std::atan(m(y1 - y2, s) / m(x2 - x1, s))) - 30);
  }
  if (x2 - 150 < x1 && x1 < x2 + 150 && y1 > y2) {
    if (oblique && insertBeam) return fromAngle(60);
    return Factors{1, 1};
  }
  if (x1 < x2 && y2 - 150 < y1 && y1 < y2 + 150) {
    if (oblique) return fromAngle(30);
    return Factors{1, 1};
  }
  return std::nullopt;
}

bool inWindow30(double c) {
  // Cosine falls as the angle grows, so the 31 degree side is the lower bound: roughly 0.857 < c <
  // 0.875.
  return std::cos(194.7048 / 360) < c && c < std::cos(182.1432 / 360);
}
bool inWindow60(double c) {
  return std::cos(383.1288 / 360) < c && c < std::cos(370.5672 / 360);
}

// Comparisons are exact: one twip off upright is already a slant. Ends in the wrong order, with y1
// < y2, give None.
Direction directionOf(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 > y2) return Direction::Up;
  if (x1 < x2 && y1 > y2) return Direction::UpRight;
  if (x1 > x2 && y1 > y2) return Direction::UpLeft;
  if (y1 == y2 && x1 < x2) return Direction::Horizontal;
  return Direction::None;
}

std::optional<Projection> spaceProjection(Direction d, double x1, double y1, double x2,
                                          double y2, double L, double c, double s, double sf,
                                          const std::function<bool(double z)>& onXyPlane,
                                          bool& tooShort) {
  tooShort = false;
  Projection p;
  // The plan share of a member whose height Z is known: from its length and direction.
  auto fromLength = [&](double z) {
    if (L * L - z * z < 0) {
      tooShort = true;
      return false;
    }
    // With L 5 and z 3 the plan share h is 4; c 0.6 and s 0.8 then give x 2.4 and y 3.2.
    const double h = std::sqrt(L * L - z * z);
    p.x = c * h;
    p.y = s * h;
    p.z = z;
    return true;
  };
  switch (d) {
    case Direction::Up:
      // A cosine in the 60 degree window marks a member lying in plan though drawn upright;
      // otherwise the whole length is height.
      if (inWindow60(c)) {
        p.x = c * std::abs(L);
        p.y = s * std::abs(L);
      } else {
        p.z = L;
      }
      return p;
    case Direction::UpRight:
    case Direction::UpLeft: {
      const bool right = d == Direction::UpRight;
      const double x = m(right ? x2 - x1 : x1 - x2, sf);
      double z = m(y1 - y2, sf);
      p.reverseX = !right;
      // A beam along X shows at 30 degrees, one along Y at 60: its drawn run tells its length.
      const double along = right ? x / 0.866025403 : x / 0.5;
      // Within 0.2 m the whole length goes to one axis, and onXyPlane is not asked. L 4 with a run
      // of 2 to the left gives along 4, so y is 4.
      if (L - 0.2 < along && along < L + 0.2) {
        (right ? p.x : p.y) = L;
        return p;
      }
      if (onXyPlane(z)) z = 0;
      if (!fromLength(z)) return std::nullopt;
      return p;
    }
    case Direction::Horizontal:
      if (inWindow30(c)) {
        p.reverseX = true;
        fromLength(0);
        return p;
      }
      p.x = m(x2 - x1, sf);
      // The absolute value keeps the root real when the drawn run exceeds L. L 5 with a run of 4
      // gives 3.
      p.y = std::sqrt(std::abs(L * L - p.x * p.x));
      if (p.y < 0.1) p.y = 0;
      return p;
    case Direction::None:
      break;
  }
  return std::nullopt;
}

Projection gridProjection(Direction d, double x1, double y1, double x2, double y2, double sf) {
  Projection p;
  switch (d) {
    case Direction::Up:
      p.y = m(y1 - y2, sf);
      break;
    case Direction::UpRight:
    case Direction::UpLeft:
      p.x = m(d == Direction::UpRight ? x2 - x1 : x1 - x2, sf);
      p.y = m(y1 - y2, sf);
      if (p.y < 0.1) p.y = 0;
      p.reverseX = d == Direction::UpLeft;
      break;
    case Direction::Horizontal:
      p.x = m(x2 - x1, sf);
      break;
    case Direction::None:
      break;
  }
  return p;
}

ScanCase scanCaseOf(double x1, double y1, double x2, double y2) {
  // Slants are tested first and exactly: (1000, 2000) to (1040, 1990) is RisingRight although its
  // x values are within 50.
  if (x1 < x2 && y1 > y2) return ScanCase::RisingRight;
  if (x1 > x2 && y1 > y2) return ScanCase::RisingLeft;
  if (x2 - 50 < x1 && x1 < x2 + 50) return ScanCase::Upright;
  if (y2 - 50 < y1 && y1 < y2 + 50) return ScanCase::Level;
  return ScanCase::None;
}

double scanRun(ScanCase c, double x1, double y1, double x2, double y2) {
  switch (c) {
    case ScanCase::RisingRight:
    case ScanCase::Level:
      return x2 - x1;
    case ScanCase::RisingLeft:
      return x1 - x2;
    case ScanCase::Upright:
      return y1 - y2;
    case ScanCase::None:
      break;
  }
  return 0;
}

void scanPoint(ScanCase c, double x1, double y1, double x2, double y2, double d, double& px,
               double& py) {
  // The offset d is measured along the run, not along the slanted line. From (1000, 2000) to
  // (1400, 1700) the run is 400, and d 200 gives (1200, 1850).
  const double run = scanRun(c, x1, y1, x2, y2);
  switch (c) {
    case ScanCase::RisingRight:
      px = x1 + d;
      py = y1 - (y1 - y2) * d / run;
      break;
    case ScanCase::RisingLeft:
      px = x1 - d;
      py = y1 - (y1 - y2) * d / run;
      break;
    case ScanCase::Upright:
      px = x1;
      py = y1 - d;
      break;
    case ScanCase::Level:
      px = x1 + d;
      py = y1;
      break;
    case ScanCase::None:
      px = x1;
      py = y1;
      break;
  }
}

void pieceLengths(ScanCase c, double x1, double y1, double x2, double y2, double px, double py,
                  double sf, double& first, double& second) {
  const double unit = 120 * sf;
  switch (c) {
    case ScanCase::Upright:
      first = (y1 - py) / unit;
      second = (py - y2) / unit;
      return;
    case ScanCase::Level:
      first = (px - x1) / unit;
      second = (x2 - px) / unit;
      return;
    default:
      first = std::sqrt((px - x1) * (px - x1) + (py - y1) * (py - y1)) / unit;
      second = std::sqrt((x2 - px) * (x2 - px) + (y2 - py) * (y2 - py)) / unit;
  }
}

}  // namespace kvt::paper
