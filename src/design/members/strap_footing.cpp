#include "design/members/strap_footing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/core/foundations/footing.h"
#include "design/core/is456.h"
#include "design/core/is456_tables.h"
#include "runtime/error.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::members {

using runtime::divide;
using runtime::Sqr;

namespace {

constexpr ui::Color kHeading = ui::RGB(128, 0, 0);
constexpr ui::Color kSketch = ui::RGB(0, 0, 160);
constexpr ui::Color kLoad = ui::RGB(255, 0, 0);
constexpr double kBoxW = 855, kBoxH = 240;

// The proposal gives up with a reason that the footing slab report then shows.
struct NoProposal {
  std::string why;
};

// What statics gives each footing of the sizes (m): the two upward forces balance the factored
// resultant R at U from C2 and its moment about C2, the strap beam carrying the difference; the
// self weight and backfill W (kN, at service) press evenly on both. Centres from C2 towards C1.
struct FootingShares {
  double a1, a2, e1, e2;  // areas and centres of footing 1 and footing 2
  double f1, f2;          // factored forces on each
  double q1, q2;          // service pressures under each (kN/m2)
  // Both footings pressed, the resultant between their centres.
  bool bothBear() const { return e1 > e2 && f1 > 0 && f2 > 0; }
};
FootingShares footingShares(double r, double u, double gf, double w, double x, double y,
                            double z, double l1, double b1, double l2, double b2) {
  FootingShares s;
  s.a1 = b1 * l1, s.a2 = b2 * l2;
  s.e1 = y + x - l1 / 2, s.e2 = l2 / 2 - z;
  s.f1 = s.e1 > s.e2 ? r * (u - s.e2) / (s.e1 - s.e2) : 0;
  s.f2 = r - s.f1;
  s.q1 = s.f1 / gf / s.a1 + w / (s.a1 + s.a2);
  s.q2 = s.f2 / gf / s.a2 + w / (s.a1 + s.a2);
  return s;
}

// The strap beam as a free body, x from C1 towards C2 (m): the factored column loads (kN) and
// their moments (kN-m, anticlockwise positive, the sign the resultant takes them with) at C1 and
// C2, and under it each footing's soil as a uniform line load (kN/m) over its length, footing 1
// from X beyond C1, footing 2 from Z beyond C2. With the footings' forces from statics of the
// same loads and moments the moment comes back to nil at the far end of footing 2.
struct StrapBeam {
  double p1, p2, m1, m2;   // kN, kN-m
  double x, y, z, l1, l2;  // m
  double w1, w2;           // kN/m
  static double clamp(double v, double hi) { return std::min(std::max(v, 0.0), hi); }
  double start2() const { return y - (l2 - z); }  // footing 2's inner edge
  // The shear at 0 <= at < Y, C1's load taken, as the page signs it: the columns' loads less
  // the soil left of `at`, positive just inside C1.
  double shear(double at) const {
    return p1 - w1 * clamp(at + x, l1) - w2 * clamp(at - start2(), l2);
  }
  // The shear just inside each column, as a positive reaction.
  double shearInside(int column) const { return column == 1 ? shear(0) : -shear(y); }
  // The moment at 0 <= at < Y, sagging positive (tension at the bottom), C1's couple taken.
  double moment(double at) const {
    const double e1 = clamp(at + x, l1), e2 = clamp(at - start2(), l2);
    return w1 * e1 * (at + x - e1 / 2) + w2 * e2 * (at - start2() - e2 / 2) - p1 * at - m1;
  }
};

}  // namespace

double strapConcreteShear(double fck, double pt) {
  return is456::tabulatedShearStrength(fck, pt);
}

// The captions of the boxes, by their number.
const char* const kCaptions[] = {"",
                                 "Service load P1 in KN",
                                 "Service moment Mx1 in KN-m",
                                 "Service load P2 in KN",
                                 "Service moment Mx2 in KN-m",
                                 "S.B.C in KN/m2",
                                 "Fy in N/mm2",
                                 "Fck in N/mm2",
                                 "width of column C1 in mm",
                                 "Depth of column C1 in mm",
                                 "width of column C2 in mm",
                                 "Depth of column C2 in mm",
                                 "Distance X in m",
                                 "Distance Y in m",
                                 "Distance Z in m",
                                 "Length of footing L1 in m",
                                 "Breadth of footing B1 in m",
                                 "Length of footing L2 in m",
                                 "Breadth of footing B2 in m",
                                 "Over all depth D in mm",
                                 "Effective cover in m",
                                 "Width of strap beam in m",
                                 "Depth of strap beam in m",
                                 "Partial safety load factor",
                                 "Self weight of footing + backfill in KN",
                                 "Resultant (factored) in KN ",
                                 "Distace \"U\" of resultant from c.g of C2 in m"};

// What the design can take from each box 1 to 24: sizes, grades, the bearing capacity and the
// load factor divide; moments may have either sign; loads, distances and weights may be nil, and
// a depth of 0 (or none) is the design's to choose.
constexpr ui::Need kNeeds[] = {
    ui::Need::AnySign,    ui::Need::ZeroOrMore, ui::Need::AnySign,    ui::Need::ZeroOrMore,
    ui::Need::AnySign,    ui::Need::AboveZero,  ui::Need::AboveZero,  ui::Need::AboveZero,
    ui::Need::AboveZero,  ui::Need::AboveZero,  ui::Need::AboveZero,  ui::Need::AboveZero,
    ui::Need::ZeroOrMore, ui::Need::ZeroOrMore, ui::Need::ZeroOrMore, ui::Need::AboveZero,
    ui::Need::AboveZero,  ui::Need::AboveZero,  ui::Need::AboveZero,  ui::Need::ZeroOrMore,
    ui::Need::ZeroOrMore, ui::Need::AboveZero,  ui::Need::AboveZero,  ui::Need::AboveZero,
    ui::Need::ZeroOrMore};

STRAPFOOTFRM::STRAPFOOTFRM()
    : DesignForm("STRAPFOOTFRM", "DESIGN OF STRAP FOOTING FOR AXIAL LOAD AND UNAXIAL MOMENT",
                 15135, 9960),
      Command1(*this, "Command1", {3360, 4440, 1095, 375}, "Finish"),
      Command2(*this, "Command2", {5280, 4440, 1095, 375}, "Refresh"),
      Command3(*this, "Command3", {3480, 6720, 3375, 615},
               " Page showing demo reinforcement detailing"),
      RichTextBox1(*this, "RichTextBox1", {7080, 4080, 7815, 2655}),
      RichTextBox2(*this, "RichTextBox2", {7080, 7080, 7815, 2655}) {
  setBorderStyle(ui::BorderStyle::FixedSingle);

  auto place = [&](int n, double left, double top, double labelLeft, double labelWidth) {
    text(labelLeft, top, labelWidth, kCaptions[n]);
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{left, top, kBoxW, kBoxH});
  };
  for (int n = 1; n <= 14; ++n) place(n, 2400, 120 + 240 * (n - 1), 120, 2250);
  const double tops[] = {3840, 4080, 4680, 4920, 5520, 5880, 6480, 6720, 7320, 7560};
  for (int n = 15; n <= 24; ++n) place(n, 2400, tops[n - 15], 120, 2250);
  place(25, 5880, 5160, 3360, 2400);
  place(26, 5880, 5520, 3360, 2400);
  text_[25]->setLocked(true);
  text_[26]->setLocked(true);
  for (int n = 1; n <= 24; ++n) text_[n]->setTabIndex(n - 1);
  Command1.setTabIndex(24);

  word(120, 3600, "Footing size for column C1", kHeading, true);
  word(120, 4440, "Footing size for column C2", kHeading, true);
  word(120, 5280, "Footing depth for column C1 and C2", kHeading, true);
  word(120, 6240, "Strap beam dimensions", kHeading, true);
  word(120, 7080, "Weight and load factor", kHeading, true);
  word(3360, 4920, "Results", kHeading, true);
  text(3360, 6000, 3600,
       "Width , Depth of strap beam and self-weight of footing can be edited as per user "
       "requirement.",
       kHeading);
  text(3360, 7380, 3600, "Always use tab key after filling the data in textbox", kHeading);
  word(7080, 3840, "Footing Slab design", kHeading, true);
  word(7080, 6840, "Strap beam design", kHeading, true);
  text(120, 8040, 6840,
       "1) THIS PROGRAM ONLY CONSIDERS DESIGN OF STRAP FOOTING WITH AXIAL LOAD AND UNI-AXIAL "
       "MOMENT");
  text(120, 8520, 6840,
       "2) THE UPWARD SOIL PRESSURE IS UNIFORM BELOW EACH FOOTING, EACH ITS OWN FROM STATICS OF "
       "THE SIZES; THE REPORT SAYS WHEN THE TWO DIFFER.");
  text(120, 9000, 6840,
       "3) THE TENSION IN BEAM BETWEEN COLUMN C1 AND C2 WILL BE AT TOP (AT BOTTOM WHERE THE "
       "REPORT GIVES IT A SAGGING MOMENT AT A COLUMN), AND IN CANTILEVER PROJECTION TENSION WILL "
       "BE AT BOTTOM.");
  text(120, 9660, 6840, "4) ASSUMPTION \"WIDTH OF BOTH FOOTINGS ARE SAME i.e B1 = B2\"");

  // Elevation (top) and plan (below) of the two footings, the columns and the strap beam.
  text(3360, 1200, 3480, "ANTICLOCK WISE MOMENT ARE TO BE CONSIDERED AS +VE.", kLoad, true);
  line(7560, 1680, 13920, 1680, kSketch, 2);  // underside of the footings
  rect(7560, 1440, 1560, 240, kSketch);       // footing 1
  rect(12120, 1440, 1800, 240, kSketch);      // footing 2
  rect(7800, 1200, 6000, 240, kSketch);       // strap beam
  rect(7800, 600, 240, 600, kSketch);         // C1
  rect(12960, 600, 240, 600, kSketch);        // C2
  arrow(7920, 240, 7920, 600, kLoad);
  arrow(13080, 240, 13080, 600, kLoad);
  word(7680, 60, "P1", kLoad);
  word(12840, 60, "P2", kLoad);
  word(8160, 360, "Mx1", kLoad);
  word(13320, 360, "Mx2", kLoad);
  word(7800, 960, "C1", kSketch);
  word(12960, 960, "C2", kSketch);
  // Each footing's own uniform pressure, a block under it: statics gives them apart.
  auto pressureBlock = [&](double left, double right, double bottom) {
    line(left, 1920, right, 1920, kLoad);
    line(left, bottom, right, bottom, kLoad);
    line(left, 1920, left, bottom, kLoad);
    line(right, 1920, right, bottom, kLoad);
  };
  pressureBlock(7560, 9120, 2160);
  pressureBlock(12120, 13920, 2070);
  word(7560, 2220, "Uniform upward soil pressure below each footing, its own from statics", kLoad);
  line(7560, 2520, 7920, 2520, kSketch);
  word(7620, 2560, "X", kSketch);
  line(7920, 2520, 13080, 2520, kSketch);
  word(10320, 2560, "Y", kSketch);
  line(13080, 2520, 13920, 2520, kSketch);
  word(13380, 2560, "Z", kSketch);
  word(11400, 2820, "U", kSketch);
  rect(7560, 3000, 1560, 780, kSketch);   // plan of footing 1
  rect(12120, 2880, 1800, 1020, kSketch);  // plan of footing 2
  rect(7800, 3270, 5280, 240, kSketch);   // strap beam in plan
  word(8460, 3540, "L1", kSketch);  // beside d1, not over it
  word(12840, 3660, "L2", kSketch);
  word(14040, 3240, "B2", kSketch);
  word(9600, 1080, "D", kSketch);
  word(8040, 3000, "w1", kSketch);
  word(8040, 3540, "d1", kSketch);
  word(13200, 2880, "w2", kSketch);
  word(10200, 3540, "Beam width", kSketch);
  word(10200, 900, "Beam depth", kSketch);
  word(9240, 1440, "Eff.cover", kSketch);
  word(9960, 1740, "Slab main steel", kSketch);
  word(11280, 1740, "Distribution steel", kSketch);

  for (ui::RichTextBox* r : {&RichTextBox1, &RichTextBox2}) {
    r->setMultiLine(true);
    r->setScrollBars(3);
  }
  results_.setBoxes({text_[19].get()});
  Command1.Click = [this] { runCalculation(results_, [this] { finish(); }); };
  Command2.Click = [this] { Form_Load(); };
  Command3.Click = [this] {
    ui::forms().show("strapsteelfrm", ui::vbModal, this);
    Text(1).setFocus();
  };
  Text(13).Change = [this] { Text13_Change(); };
}

void STRAPFOOTFRM::Form_Load() {
  p1 = mx1 = p2 = mx2 = sbc = fy = fck = c1w = c1d = c2w = c2d = x = y = z = 0;
  l1 = b1 = l2 = b2 = slabDepth = beamWidth = beamDepth = loadFactor = selfWeight = 0;
  resultant = resultantOffset = 0;
  cover = 0.075;
  for (int n = 1; n <= 26; ++n) Text(n).setText("");
  Text(23).setText("1.5");
  RichTextBox1.setText("");
  RichTextBox2.setText("");
}

void STRAPFOOTFRM::Text13_Change() {
  if (Text(13).text().empty()) return;
  try {
    propose();
  } catch (const NoProposal& e) {
    RichTextBox1.setText("No sizes are proposed: " + e.why + "\r\n");
  } catch (const runtime::Error& e) {
    if (e.number() == runtime::errDivisionByZero || e.number() == runtime::errOverflow)
      RichTextBox1.setText("No sizes are proposed: the loads P1 and P2 or the load factor are "
                           "0.\r\n");
    else
      RichTextBox1.setText("No sizes are proposed: no footing size fits these loads and "
                           "column sizes.\r\n");
  }
}

void STRAPFOOTFRM::propose() {
  y = boxValue(Text(13));
  double* values[] = {&p1, &mx1, &p2, &mx2, &sbc, &fy, &fck, &c1w, &c1d, &c2w, &c2d, &x};
  for (int n = 1; n <= 12; ++n) *values[n - 1] = boxValue(Text(n));
  loadFactor = boxValue(Text(23));
  const double gf = loadFactor;
  selfWeight = 0.15 * (p1 + p2);
  Text(24).setText(num(selfWeight));
  resultant = gf * (p1 + p2);
  Text(25).setText(num(resultant));
  resultantOffset = divide(gf * p1 * y + gf * mx1 + gf * mx2, resultant);
  Text(26).setText(num(resultantOffset));
  // Without a positive bearing capacity no footing is ever large enough.
  if (!(sbc > 0)) throw NoProposal{"\"S.B.C in KN/m2\" must be greater than 0."};

  // Footing 2: a projection a on every side of C2 gives the area A2.
  double a2 = divide(p2 + 0.1 * p2, sbc);
  double cw = c2w / 1000, cd = c2d / 1000;
  double k = 2 * (cw + cd);
  double delta = k * k - 16 * (cw * cd - a2);
  double r1 = (-k + Sqr(delta)) / 8, r2 = (-k - Sqr(delta)) / 8;
  double a = r2 > 0 ? r2 : r1;
  l2 = cd + 2 * a;
  b2 = cw + 2 * a;
  b1 = b2;

  // Footing 1 puts the common centroid on the resultant; the breadths grow until the soil
  // pressure is within the bearing capacity. Footings centred on a resultant that lies beyond
  // C2 or beyond footing 1's outer edge would pull on the soil, however large.
  const double u = resultantOffset;
  if (!(u > 0 && u < y + x))
    throw NoProposal{"the resultant of the loads lies " + runtime::Format(u, "0.000") +
                     " m from C2, not between C2 and the outer edge of footing 1: check the "
                     "loads, the moments and the distances."};
  // The footings take what stands on them, whatever the soil: on a strong one the loads' areas
  // alone give footings narrower than the strap beam, and a footing 1 shorter than its column
  // (which stands X from its outer edge); footing 2 is centred on its column.
  beamWidth = std::max((c1w + 100) / 1000, (c2w + 100) / 1000);
  for (int pass = 1;; ++pass) {
    if (pass > kGrowthLimit)
      throw NoProposal{"no footing size keeps the soil pressure within the S.B.C; check the "
                       "loads, the moments, the distances and the S.B.C."};
    // The sizes are taken as Finish will check them: each footing's pressure from statics,
    // since footing 1 is centred for footing 2's first area, not the one it has grown to.
    const double sb1 = std::max(b1, beamWidth), sb2 = std::max(b2, beamWidth);
    const double sl2 = std::max(l2, c2d / 1000);
    auto sharesAt = [&](double length) {
      return footingShares(resultant, u, gf, selfWeight, x, y, sl2 / 2, length, sb1, sl2, sb2);
    };
    auto passes = [&](double length) {
      const FootingShares f = sharesAt(length);
      return f.bothBear() && design::withinBearing(std::max(f.q1, f.q2), sbc);
    };
    // Footing 1 reaches from X beyond C1 towards C2, at least past its column and no further
    // than footing 2's inner edge (beyond it the two would be one combined footing).
    const double shortest = x + c1d / 2000, longest = y + x - sl2 / 2;
    double m = b1 * (u - y - x);
    double delta1 = m * m - 2 * b1 * u * a2;
    bool found = false;
    if (delta1 > 0) {
      // First the length that puts the centroid of the two on the resultant.
      double s1 = divide(-m + Sqr(delta1), b1), s2 = divide(-m - Sqr(delta1), b1);
      l1 = std::max(s2 > 0 ? s2 : s1, shortest);
      found = l1 <= longest && passes(l1);
    }
    // Else footing 1 grows before the breadths do, in steps from the shortest: a heavy outer
    // column needs its footing long, and only a footing far broader than the loads need could
    // centre the two on the resultant. A longer footing 1 takes more of the load on more area,
    // so both pressures fall as it grows, until footing 2 would lift: the shortest length that
    // passes is found by halving, on the lengths where footing 2 still bears.
    const long long steps = static_cast<long long>(std::floor((longest - shortest) / kLengthStep));
    auto lengthAt = [&](long long k) { return shortest + static_cast<double>(k) * kLengthStep; };
    if (!found && steps >= 0 && sharesAt(shortest).bothBear()) {
      long long lo = 0, hi = steps;  // the longest on which both bear
      while (lo < hi) {
        const long long mid = lo + (hi - lo + 1) / 2;
        if (sharesAt(lengthAt(mid)).bothBear())
          lo = mid;
        else
          hi = mid - 1;
      }
      if (passes(lengthAt(lo))) {
        long long first = 0, last = lo;  // the shortest that passes
        while (first < last) {
          const long long mid = first + (last - first) / 2;
          if (passes(lengthAt(mid)))
            last = mid;
          else
            first = mid + 1;
        }
        l1 = lengthAt(first);
        found = true;
      }
    }
    if (found) {
      b1 = sb1, b2 = sb2, l2 = sl2;
      break;
    }
    b1 += 0.15;
    b2 += 0.15;
    if (delta1 > 0) l2 += 0.15;
  }
  Text(16).setText(num(b1));
  Text(17).setText(num(l2));
  Text(18).setText(num(b2));
  z = l2 / 2;
  Text(14).setText(num(z));
  Text(15).setText(num(l1));
  Text(20).setText(num(cover));
  Text(21).setText(num(beamWidth));
  beamDepth = (y + x + z) * 100 / 1000;
  Text(22).setText(num(beamDepth));
}

void STRAPFOOTFRM::readBoxes() {
  double* values[] = {&p1, &mx1, &p2, &mx2, &sbc, &fy, &fck, &c1w, &c1d, &c2w, &c2d, &x,
                      &y,  &z,   &l1, &b1,  &l2,  &b2, &slabDepth, &cover, &beamWidth,
                      &beamDepth, &loadFactor, &selfWeight};
  for (int n = 1; n <= 24; ++n) *values[n - 1] = boxValue(Text(n));
}

void STRAPFOOTFRM::finish() {
  RichTextBox1.setText("");
  RichTextBox2.setText("");
  readBoxes();
  // A size, a grade, the bearing capacity or the load factor left empty is named (0 has no
  // meaning there); a load, a moment, a distance or a weight left empty is none.
  for (int n = 1; n <= 24; ++n)
    kNeeds[n] == ui::Need::AboveZero ? sizeIn(Text(n), kCaptions[n])
                                     : optionalIn(Text(n), kCaptions[n], kNeeds[n]);
  const double gf = loadFactor;
  // The resultant is taken from the loads as they now stand, not from the last proposal.
  requireNonZero(gf, "Partial safety load factor");
  requireNonZero(p1 + p2, "Service load P1 in KN");
  resultant = gf * (p1 + p2);
  resultantOffset = (gf * p1 * y + gf * mx1 + gf * mx2) / resultant;
  Text(25).setText(num(resultant));
  Text(26).setText(num(resultantOffset));
  if (fy == 250) {
    ru = 0.1498;
  } else if (fy == 415) {
    ru = 0.1388;
  } else if (fy == 500) {
    ru = 0.1337;
  } else {
    refuseGrade("The steel grade Fy", fy, "250, 415 and 500 N/mm2");
  }
  double tauC;
  if (fck == 20 || fck == 25) {
    tauC = 0.36;
  } else if (fck == 30 || fck == 35) {
    tauC = 0.37;
  } else if (fck > 35) {
    tauC = 0.38;
  } else {
    refuseGrade("The concrete grade Fck", fck, "20, 25, 30, 35 and grades above 35 N/mm2");
  }
  requireNonZero(b2 * l2 + b1 * l1, "Length of footing L1 in m");

  // Footings that overlap are one combined footing, whose soil the two areas would count twice.
  const double reach1 = l1 - x, start2 = y - (l2 - z);
  if (reach1 > start2 + 1e-9)
    stopWith("Footing 1 reaches " + runtime::Format(reach1, "0.000") +
             " m from C1 towards C2 and footing 2 begins " + runtime::Format(start2, "0.000") +
             " m from C1: the two overlap by " + runtime::Format(reach1 - start2, "0.000") +
             " m and are one combined footing. Shorten L1 or L2, or design the two columns on a "
             "combined footing.");

  // Each footing takes the pressure statics gives its size. Centred on the resultant, both
  // take one pressure.
  const FootingShares shares = footingShares(resultant, resultantOffset, gf, selfWeight, x, y, z,
                                             l1, b1, l2, b2);
  const double a1 = shares.a1, a2 = shares.a2, e1 = shares.e1, e2 = shares.e2;
  if (!(e1 > e2))
    stopWith("The centre of footing 1 is not farther from C2 than that of footing 2: check X, "
             "Y, Z, L1 and L2.");
  const double f1 = shares.f1, f2 = shares.f2;
  if (!shares.bothBear())
    stopWith("The resultant of the loads lies " + runtime::Format(resultantOffset, "0.000") +
             " m from C2, outside the centres of the footings (" + runtime::Format(e2, "0.000") +
             " and " + runtime::Format(e1, "0.000") +
             " m from C2): one footing would lift. Resize the footings.");
  appendLine(RichTextBox1, "Footing 1 carries F1 in KN (factored, from statics of the sizes) =",
             f1);
  appendLine(RichTextBox1, "Footing 2 carries F2 in KN (factored, from statics of the sizes) =",
             f2);
  const double offset = (a1 * e1 + a2 * e2) / (a1 + a2) - resultantOffset;
  if (std::fabs(offset) >= 0.0005)
    appendLine(RichTextBox1, "The centroid of the two footings lies " +
                                 runtime::Format(std::fabs(offset), "0.000") +
                                 " m from the resultant of the loads: each footing takes the "
                                 "pressure statics gives it");
  const double q1 = shares.q1, q2 = shares.q2;
  appendLine(RichTextBox1, "The upward soil pressure below footing 1, Q1 in KN/m2=", q1);
  appendLine(RichTextBox1, "The upward soil pressure below footing 2, Q2 in KN/m2=", q2);
  double q = std::max(q1, q2);
  appendLine(RichTextBox1, "The upward soil pressure below the footing, Q in KN/m2=", q);
  // A size that meets the capacity exactly passes whatever the rounding of its pressure.
  if (!design::withinBearing(q, sbc)) {
    appendLine(RichTextBox1,
               "The uniform upward soil pressure below the footing, Q in KN/m2>sbc , so incease "
               "the footing area");
    return;
  }
  appendLine(RichTextBox1,
             "The uniform upward soil pressure below the footing, Q in KN/m2< sbc , so ok");
  netPressure1 = f1 / a1;
  netPressure2 = f2 / a2;
  appendLine(RichTextBox1,
             "The net factored upward soil pressure below footing 1, Qn1 in KN/m2=", netPressure1);
  appendLine(RichTextBox1,
             "The net factored upward soil pressure below footing 2, Qn2 in KN/m2=", netPressure2);
  const double qn = std::max(netPressure1, netPressure2);
  appendLine(RichTextBox1,
             "The net factored uniform upward soil pressure below the footing, Q in KN/m2=", qn);

  // Footing slab, one depth for both footings: the one whose projection and pressure need more.
  const double projection1 = (b1 - beamWidth) / 2, projection2 = (b2 - beamWidth) / 2;
  auto shearDepth = [&](double a, double qi) { return 1000 * a * qi / (qi + 1000 * tauC); };
  double d1 = std::max(shearDepth(projection1, netPressure1),
                       shearDepth(projection2, netPressure2));
  double D = d1 + 1000 * cover;
  appendLine(RichTextBox1, "Assumed % of tensile steel =", 0.25);
  appendLine(RichTextBox1, "From one way shear criterion required D =", D);
  results_.show(Text(19), D);
  double m = std::max(netPressure1 * projection1 * projection1,
                      netPressure2 * projection2 * projection2) /
             2;
  appendLine(RichTextBox1,
             "Design moment @ face of beam for slab design, M in KN-m/1m width =", m);
  appendLine(RichTextBox1, "*****check for minimum depth required for slab footing*****");
  requirePositive(fck, "Fck in N/mm2");
  double dreq = Sqr(m * 1000000 / (ru * fck * 1000));
  while (true) {
    double required = dreq + 1000 * cover;
    appendLine(RichTextBox1, "Required overall depth D =", required);
    if (!(required > D)) break;
    D += 25;
    appendLine(RichTextBox1, "As required D > provided D, increase the provided D =", D);
  }
  // The bars sit at the cover typed from the slab's face.
  double d = D - 1000 * cover;
  appendLine(RichTextBox1,
             "As required D < provided D, section is singly under reinforced section, so ok ");
  appendLine(RichTextBox1, "*****calculation of tensile steel for slab part of footing*****");
  double r = divide(m * 1000000, 1000 * d * d);
  double ast = 0.5 * (fck / fy) * (1 - Sqr(1 - 4.598 * r / fck)) * 1000 * d;
  double pt = 100 * ast / (1000 * d);
  if (pt < 0.25) {
    pt = 0.25;
    ast = 0.25 * 1000 * d / 100;
    appendLine(RichTextBox1,
               "As required %Pt < assumed %Pt for one way shear criterion, provide ptslab =",
               0.25);
  }
  appendLine(RichTextBox1, "main steel required in slab of footing, Ast in mm2/1m width =", ast);
  appendLine(RichTextBox1,
             "distribution steel required in slab of footing, Ast-minimum in mm2/1m width =",
             1.2 * D);

  designStrapBeam();
}

double STRAPFOOTFRM::beamSteel(double moment, double b, double dB) const {
  double r = divide(moment * 1000000, b * dB * dB);
  double ast = 0.5 * divide(fck, fy) * (1 - Sqr(1 - divide(4.598 * r, fck))) * b * dB;
  double least = 0.85 * b * dB / fy;
  return ast < least ? least : ast;
}

double STRAPFOOTFRM::stirrupSpacing(double asv, double vus, double b, double dB) const {
  // The stirrups' steel is taken at 415 N/mm2 at most, whatever the main bars' grade.
  const double fyv = std::min(fy, 415.0);
  double limit1 = (asv == 157 ? 136.59 : 196.62) * fyv / (0.4 * b);
  double least = std::min({limit1, 0.75 * dB, 300.0});
  // Where the concrete alone carries the shear, minimum stirrups at the least spacing allowed.
  if (!(vus > 0)) return least;
  return std::min(0.87 * fyv * asv * dB / (1000 * vus), least);
}

void STRAPFOOTFRM::designStrapBeam() {
  const double qn1 = netPressure1, qn2 = netPressure2;
  const double b = 1000 * beamWidth;
  double dB = 1000 * beamDepth - (1000 * cover + 25);
  ui::RichTextBox& rep = RichTextBox2;
  double mX = 0, mZ = 0, ptX = 0, ptZ = 0, r1 = 0, r2 = 0, md = 0;
  double cantileverShear = 0;  // the greater shear at the face of C1 or C2 of the cantilevers

  // A section's shear stress against tau c,max: no stirrups are given past it.
  auto shearWithinLimit = [&](double v) {
    const TauCMaxCheck c = checkTauCMax("Nominal shear stress Tv = V/(b d)", v * 1000 / (b * dB),
                                        fck, "40.2.3", "widen or deepen the strap beam");
    appendLine(rep, c.text);
    return c.passes;
  };

  // A cantilever beyond a column: its moment, steel, shear and stirrups.
  auto cantilever = [&](const char* name, double colDepth, double length, double breadth,
                        double qn, double& moment, double& pt, bool blankAfterAbsent) {
    moment = 0;
    pt = 0;
    std::string n = name;
    if (colDepth / 2000 >= length) {
      appendLine(rep, "*****cantilever " + n + " does not exist*****");
      if (blankAfterAbsent) appendLine(rep, "");
      return;
    }
    double l = length - colDepth / 2000;
    moment = qn * breadth * l * l / 2;
    const double v = l * breadth * qn;
    cantileverShear = std::max(cantileverShear, v);
    appendLine(rep, "Design moment for cantilever " + n + " in KN-m =", moment);
    // A moment past the section's limit deepens the beam below, and this pass's rows go with
    // it: its steel is not worked on the section too shallow for it.
    if (moment * 1000000 / (b * dB * dB) > ru * fck) return;
    double ast = beamSteel(moment, b, dB);
    appendLine(rep, "Tensile reinforcement area required for cantilever " + n + " in mm2 =", ast);
    pt = 100 * ast / (b * dB);
    appendLine(rep, "% of Tensile reinforcement required for cantilever " + n + " =", pt);
    appendLine(rep, "shear force at the face of column for cantilever " + n + " in KN =", v);
    double tc = strapConcreteShear(fck, pt);
    appendLine(rep, "permissible shear stress of concrete Tc in N/mm2 =", tc);
    double vus = v - tc * b * dB / 1000;
    if (shearWithinLimit(v)) {
      appendLine(rep,
                 "*****c/c spacing of 2-legged 10mm dia. stirrups in cantilever " + n + " in mm =",
                 stirrupSpacing(157, vus, b, dB));
      appendLine(rep,
                 "*****c/c spacing of 2-legged 12mm dia. stirrups in cantilever " + n + " in mm =",
                 stirrupSpacing(226, vus, b, dB));
    }
    appendLine(rep, "");
  };

  const double gf = loadFactor;
  const StrapBeam beam{gf * p1, gf * p2, gf * mx1, gf * mx2, x, y, z, l1, l2,
                       qn1 * b1, qn2 * b2};
  for (int pass = 1; pass <= 2; ++pass) {
    cantileverShear = 0;
    cantilever("X", c1d, x, b1, qn1, mX, ptX, true);
    cantilever("Z", c2d, z, b2, qn2, mZ, ptZ, false);

    appendLine(rep, "Design of beam between C1 and C2 ");
    requireNonZero(y, "Distance Y in m");
    if (mx1 != 0 || mx2 != 0)
      appendLine(rep, "The columns' factored moments act on the beam as couples at their centres "
                      "(anticlockwise +): " + num(gf * mx1) + " KN-m at C1, " + num(gf * mx2) +
                      " KN-m at C2");
    // The shear just inside each column: its load less the soil beyond it, which the cantilever
    // carries straight into it. The moments change the moment along the beam, not its shear.
    r1 = beam.shearInside(1);
    r2 = beam.shearInside(2);
    appendLine(rep, "Reaction at c.g of column C1 in KN = ", r1);
    appendLine(rep, "Reaction at c.g of column C2 in KN = ", r2);

    // The point of zero shear, searched from C1 in steps of 1 mm.
    bool found = false;
    for (int n = 0; n <= y / 0.001 && n <= 20000; ++n) {
      double xs = 0.001 * (n + 1);
      if (beam.shear(xs) < 0.5) {
        zeroShearDistance = xs;
        found = true;
        break;
      }
    }
    if (!found) {
      appendLine(rep, "No point of zero shear force lies between C1 and C2 (within 20 m): check "
                      "the loads, the distances X, Y, Z and the footing lengths.");
      throw CalculationStopped{};
    }
    const double xz = zeroShearDistance;
    appendLine(rep, "Distance where shear force is zero in m from c.g of C1 =  ", xz);
    double mMax = std::fabs(beam.moment(xz));
    appendLine(rep, "Maximum moment in beam in KN-m =  ", mMax);

    // Between the columns the beam may sag at a column's inner face (a column's moment, or a long
    // cantilever beyond it): where that exceeds the cantilever's moment, the bottom bars there
    // take it.
    auto sagAt = [&](int column, double at, double cantileverMoment, double& bottomPt) {
      const double m = beam.moment(at);
      if (!(m > cantileverMoment)) return 0.0;
      const std::string c = column == 1 ? "C1" : "C2";
      appendLine(rep, "Sagging moment in beam at the inner face of column " + c +
                          " in KN-m (tension at bottom) =",
                 m);
      if (m * 1000000 / (b * dB * dB) <= ru * fck) {
        const double ast = beamSteel(m, b, dB);
        appendLine(rep, "Bottom steel at column " + c + " for the beam's sagging moment, more "
                        "than the cantilever's, in mm2 =",
                   ast);
        bottomPt = 100 * ast / (b * dB);
      }
      return m;
    };
    const double sag1 = sagAt(1, c1d / 2000, mX, ptX);
    const double sag2 = sagAt(2, y - c2d / 2000, mZ, ptZ);

    md = std::max({mX, mZ, mMax, sag1, sag2});
    double dreq = Sqr(md * 1000000 / (ru * fck * b));
    appendLine(rep, "Required overall depth of beam in mm =", 1000 * cover + dreq + 25);
    // The depth also keeps the greatest shear of the beam and its cantilevers within tau c,max,
    // past which no stirrups serve: the size proposed is not one its own check then fails.
    const double dShear = std::max({r1, r2, cantileverShear}) * 1000 / (b * design::tauCMax(fck));
    if (dShear > dreq)
      appendLine(rep,
                 "Required overall depth of beam for Tv = V/(b d) within Tc,max (IS 456 40.2.3) in "
                 "mm =",
                 1000 * cover + dShear + 25);
    const double needed = std::max(dreq, dShear);
    if (dB >= needed) break;
    // Deepened once: nothing but the steel and stirrups depends on the depth, so the second
    // pass passes this check.
    rep.setText("");
    dB = needed + 50;
    beamDepth = (1000 * cover + dB + 25) / 1000;
    Text(22).setText(num(beamDepth));
  }

  double ast = beamSteel(md, b, dB);
  appendLine(rep, "Tensile reinforcement area required for beam in mm2 =", ast);
  appendLine(rep, "% of Tensile reinforcement required for beam =", 100 * ast / (b * dB));
  double v, tc;
  if (r1 >= r2) {
    v = r1;
    tc = ptX > 0 ? strapConcreteShear(fck, ptX) : strapConcreteShear(fck, ptZ);
  } else {
    v = r2;
    tc = strapConcreteShear(fck, ptZ);
  }
  appendLine(rep, "Maximum shear force at the face of column for beam in KN =", v);
  appendLine(rep, "permissible shear stress of concrete Tc in N/mm2 =", tc);
  double vus = v - tc * b * dB / 1000;
  if (shearWithinLimit(v)) {
    appendLine(rep,
               "*****c/c spacing of 2-legged 10mm dia. stirrups in beam at both support ends in "
               "mm =",
               stirrupSpacing(157, vus, b, dB));
    appendLine(rep,
               "*****c/c spacing of 2-legged 12mm dia. stirrups in beam at both support ends in "
               "mm =",
               stirrupSpacing(226, vus, b, dB));
  }
  appendLine(rep,
             "*****provide 2-legged stirrups (minimum shear reinforcement) in beam at "
             "midspan*****");
}

}  // namespace kvt::members
