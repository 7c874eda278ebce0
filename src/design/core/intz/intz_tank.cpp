#include "design/core/intz/intz_tank.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <vector>

#include "design/core/engine_run.h"
#include "design/core/foundations/footing.h"
#include "design/core/foundations/run.h"
#include "design/core/is456.h"
#include "design/core/params.h"
#include "design/core/report.h"
#include "design/core/seismic/is1893.h"
#include "design/core/slabs/ring_plate.h"
#include "design/core/tanks/tank_report.h"
#include "design/core/tanks/working_stress.h"
#include "design/core/ranges.h"

namespace kvt::design::intz {

using analysis::InputFault;
using analysis::RunEnd;
using std::numbers::pi;

namespace {

constexpr double kConcrete = 25;        // kN/m3
constexpr double kTopRingDepth = 300;   // mm
constexpr double kRingDepth = 600;      // mm, the middle and bottom rings
constexpr double kGravity = 9.81;       // m/s2
constexpr double kTankImportance = 1.5;
constexpr double kShaftReduction = 1.8;
constexpr double kSeismicIncrease = 4.0 / 3;  // working stresses with earthquake loads
// The factor as the rows print it: the one the checks compute with, so that no figure passes
// against 4/3 what it would fail against a rounded 1.33.
constexpr const char* kSeismicIncreaseText = "4/3";
constexpr double kBottomDomeLimit = 600;      // mm: no thicker bottom dome is tried

// Steel stress of the parts that hold no liquid (IS 456 Table 22): Fe 415 230, Fe 500 275.
double drySteelStress(double fy) {
  return fy >= 500 ? 275 : 230;
}

}  // namespace

double cylinderVolume(const Geometry& g) {
  return pi * g.R * g.R * g.H;
}

double frustumVolume(const Geometry& g) {
  return pi * g.h0 * (g.R * g.R + g.R * g.R0 + g.R0 * g.R0) / 3;
}

double capVolume(double a, double h) {
  return pi * h * (3 * a * a + h * h) / 6;
}

double storedVolume(const Geometry& g) {
  return cylinderVolume(g) + frustumVolume(g) - capVolume(g.R0, g.h2);
}

namespace {

// The tension T (kN) an uncracked ring of depth `depth` mm carries with its steel at `sigmaSt`:
// the least width (mm) that keeps T / (b D + (m - 1) As) within sigma_ct, at least `least`.
double ringWidth(double tension, double depth, double sigmaSt, const tanks::PermissibleStresses& s,
                 double least) {
  const double as = tanks::tensionSteel(tension, sigmaSt);
  const double area = std::max(0.0, tension) * 1000 / s.sigmaCt - (s.modularRatio - 1) * as;
  return std::max(least, roundUp(area / depth, 10));
}

// The least thickness (mm) of a 1 m strip that keeps a hoop tension T (kN/m) uncracked.
double shellThickness(double tension, const tanks::PermissibleStresses& s, double least) {
  const double as = tanks::tensionSteel(tension, s.sigmaStLiquidFace);
  const double t = (std::max(0.0, tension) * 1000 / s.sigmaCt - (s.modularRatio - 1) * as) / 1000;
  return std::max(least, roundUp(t, 10));
}

struct Cone {
  double meridian = 0, hoop = 0, load = 0;  // kN/m, kN/m, kN carried across the section
};

// The cone at radius r: the load it carries across the circle of radius r (everything at its
// top, the liquid over it and its own weight outside r), the meridional thrust and the hoop
// tension from the liquid's pressure and the normal share of its weight.
Cone coneAt(const IntzInput& in, const Geometry& g, double topLoadPerM, double tc, double r) {
  const double tanT = std::tan(g.theta), sinT = std::sin(g.theta), cosT = std::cos(g.theta);
  const double R = g.R;
  const double liquid =
      in.density * (pi * (R * R - r * r) * g.H +
                    2 * pi * tanT * (R * (R * R - r * r) / 2 - (R * R * R - r * r * r) / 3));
  const double self = kConcrete * tc / 1000 * pi * (R + r) * (R - r) / cosT;
  Cone c;
  c.load = topLoadPerM * 2 * pi * R + liquid + self;
  c.meridian = c.load / (2 * pi * r * sinT);
  const double pressure = in.density * (g.H + (R - r) * tanT);
  c.hoop = (pressure + kConcrete * tc / 1000 * cosT) * r / sinT;
  return c;
}

struct Analysis {
  IntzForces f;
  double topRingWeight = 0, wallWeight = 0, galleryWeight = 0, middleRingWeight = 0;
  double bottomRingWeight = 0, coneWeight = 0, topDomeWeight = 0, bottomDomeWeight = 0;
  double galleryMoment = 0, galleryHoop = 0;  // kN.m/m at the root, radial and tangential
  double topLiveLoad = 0, galleryLiveLoad = 0;  // kN, the live loads on the top dome and gallery
};

Analysis analyse(const IntzInput& in, const Geometry& g, const tanks::PermissibleStresses& s) {
  Analysis a;
  IntzForces& f = a.f;
  Thicknesses& t = a.f.thick;
  f.g = g;
  f.volume = storedVolume(g);
  const double R = g.R, gw = in.density;
  const double drySt = drySteelStress(in.fy);

  // Top dome, 100 mm thick; its load taken on its surface (conservative for the live load).
  f.topSphere = (R * R + g.h1 * g.h1) / (2 * g.h1);
  f.topAngle = std::asin(R / f.topSphere);
  const double c1 = std::cos(f.topAngle);
  f.topLoad = kConcrete * t.topDome / 1000 + in.topLive;
  f.topCrown = f.topLoad * f.topSphere / 2;
  f.topEdgeMeridian = f.topLoad * f.topSphere / (1 + c1);
  f.topEdgeHoop = f.topLoad * f.topSphere * (c1 - 1 / (1 + c1));
  const double topArea = 2 * pi * f.topSphere * g.h1;
  a.topDomeWeight = f.topLoad * topArea;
  a.topLiveLoad = in.topLive * topArea;
  const double topThrust = f.topEdgeMeridian * c1;
  f.topRingTension = topThrust * R;
  t.ringDepth = kRingDepth;
  t.topRingWidth = ringWidth(f.topRingTension, kTopRingDepth, drySt, s, 250);
  a.topRingWeight = kConcrete * t.topRingWidth * kTopRingDepth / 1e6;

  // The wall: membrane hoop tension, greatest at its foot.
  f.wallHoop = gw * g.H * R;
  t.wall = shellThickness(f.wallHoop, s, 150);
  a.wallWeight = kConcrete * t.wall / 1000 * g.H;

  // The gallery: a slab round the middle ring, built in at the wall's outer face. It widens
  // outward, so its root carries more than a straight cantilever's q l^2 / 2: it is bent as an
  // annulus.
  if (in.galleryWidth > 0) {
    const tanks::DesignConstants dc = tanks::designConstants(s.sigmaCbc, drySt, s.modularRatio);
    const double outer = R + t.wall / 1000;
    auto moments = [&](double thickness) {
      const double q = kConcrete * thickness / 1000 + in.galleryLive;
      const RingSupportedPlate plate(q, outer + in.galleryWidth, outer, RingHold::Clamped);
      // Hogging at the root: the top in tension.
      a.galleryMoment = -plate.radialMoment(outer);
      a.galleryHoop = -plate.tangentialMoment(outer);
    };
    t.gallery = 100;
    for (int i = 0; i < 3; ++i) {
      moments(t.gallery);
      t.gallery = std::max(100.0, roundUp(tanks::requiredDepth(a.galleryMoment, dc) + 30, 10));
    }
    moments(t.gallery);
    a.galleryWeight = (kConcrete * t.gallery / 1000 + in.galleryLive) * in.galleryWidth *
                      (outer + in.galleryWidth / 2) / R;
    a.galleryLiveLoad = in.galleryLive * in.galleryWidth * (outer + in.galleryWidth / 2) * 2 * pi;
  }

  // The middle ring: the cone's outward thrust at its top and the liquid's pressure on its face.
  const double cotT = 1 / std::tan(g.theta);
  t.middleRingWidth = 300;
  for (int i = 0; i < 4; ++i) {
    a.middleRingWeight = kConcrete * t.middleRingWidth * kRingDepth / 1e6;
    f.coneTopLoad = f.topEdgeMeridian * std::sin(f.topAngle) + a.topRingWeight + a.wallWeight +
                    a.galleryWeight + a.middleRingWeight;
    f.middleRingTension = (f.coneTopLoad * cotT + gw * g.H * kRingDepth / 1000) * R;
    t.middleRingWidth = ringWidth(f.middleRingTension, kRingDepth, s.sigmaStLiquidFace, s, 300);
  }
  a.middleRingWeight = kConcrete * t.middleRingWidth * kRingDepth / 1e6;

  // The cone: its thickness keeps the greatest hoop tension uncracked.
  t.cone = 200;
  for (int i = 0; i < 4; ++i) {
    double hoop = 0;
    for (int k = 0; k <= 10; ++k)
      hoop = std::max(hoop,
                      coneAt(in, g, f.coneTopLoad, t.cone, g.R0 + (R - g.R0) * k / 10.0).hoop);
    t.cone = shellThickness(hoop, s, 200);
  }
  const Cone top = coneAt(in, g, f.coneTopLoad, t.cone, R);
  const Cone bottom = coneAt(in, g, f.coneTopLoad, t.cone, g.R0);
  f.coneTopMeridian = top.meridian, f.coneTopHoop = top.hoop;
  f.coneBottomMeridian = bottom.meridian, f.coneBottomHoop = bottom.hoop;
  a.coneWeight = kConcrete * t.cone / 1000 * pi * (R + g.R0) * (R - g.R0) / std::cos(g.theta);

  // The bottom dome, rising into the tank: the liquid over it and its own weight.
  const double R0 = g.R0, h2 = g.h2, full = g.H + g.h0;
  f.bottomSphere = (R0 * R0 + h2 * h2) / (2 * h2);
  f.bottomAngle = std::asin(std::min(1.0, R0 / f.bottomSphere));
  const double s2 = std::sin(f.bottomAngle), c2 = std::cos(f.bottomAngle);
  for (t.bottomDome = 200;; t.bottomDome += 25) {
    const double self = kConcrete * t.bottomDome / 1000;
    a.bottomDomeWeight = self * 2 * pi * f.bottomSphere * h2;
    f.bottomLoadTotal = gw * (pi * R0 * R0 * full - capVolume(R0, h2)) + a.bottomDomeWeight;
    f.bottomEdgeMeridian = f.bottomLoadTotal / (2 * pi * R0 * s2);
    f.bottomCrown = (gw * (full - h2) + self) * f.bottomSphere / 2;
    f.bottomEdgeHoop = (gw * full + self * c2) * f.bottomSphere - f.bottomEdgeMeridian;
    const double worst = std::max({f.bottomEdgeMeridian, f.bottomCrown, f.bottomEdgeHoop});
    if (worst / t.bottomDome <= s.sigmaCc || t.bottomDome >= kBottomDomeLimit) break;
  }

  // The bottom ring: the cone pushes it in, the dome out; it sits on the shaft.
  f.coneThrust = f.coneBottomMeridian * std::cos(g.theta);
  f.domeThrust = f.bottomEdgeMeridian * c2;
  f.bottomRingTension = (f.domeThrust - f.coneThrust) * R0;
  t.bottomRingWidth = ringWidth(f.bottomRingTension, kRingDepth, s.sigmaStLiquidFace, s, 300);
  a.bottomRingWeight = kConcrete * t.bottomRingWidth * kRingDepth / 1e6;
  f.bottomRingVertical = f.coneBottomMeridian * std::sin(g.theta) +
                         f.bottomLoadTotal / (2 * pi * R0) + a.bottomRingWeight;
  f.containerWeight = f.bottomRingVertical * 2 * pi * R0;
  f.liquidWeight = gw * f.volume;
  return a;
}

// The rise of the bottom dome whose outward thrust balances the cone's inward thrust: the
// dome's thrust falls as it rises, from very large when flat to nothing as a hemisphere.
double balancedRise(const IntzInput& in, Geometry g, const tanks::PermissibleStresses& s) {
  double lo = 0.02 * g.R0, hi = 0.98 * g.R0;
  for (int i = 0; i < 60; ++i) {
    g.h2 = 0.5 * (lo + hi);
    const IntzForces f = analyse(in, g, s).f;
    (f.domeThrust > f.coneThrust ? lo : hi) = g.h2;
  }
  return 0.5 * (lo + hi);
}

Geometry proportionWith(const IntzInput& in, const tanks::PermissibleStresses& s) {
  const double needed = in.capacity / 1000;
  auto shape = [&](double R) {
    Geometry g;
    g.theta = in.coneAngle * pi / 180;
    g.R = R, g.H = R, g.h1 = R / 4, g.R0 = 0.625 * R;
    g.h0 = (R - g.R0) * std::tan(g.theta);
    g.h2 = balancedRise(in, g, s);
    return g;
  };
  double lo = 0.1, hi = 100;
  for (int i = 0; i < 50; ++i) {
    const double mid = 0.5 * (lo + hi);
    (storedVolume(shape(mid)) < needed ? lo : hi) = mid;
  }
  return shape(hi);
}

}  // namespace

Geometry proportion(const IntzInput& in) {
  const auto s = tanks::findPermissibleStresses(in.fck);
  if (!s) throw InputFault("no permissible stresses for this grade");
  return proportionWith(in, *s);
}

IntzForces analyseTank(const IntzInput& in, const Geometry& g) {
  const auto s = tanks::findPermissibleStresses(in.fck);
  if (!s) throw InputFault("no permissible stresses for this grade");
  return analyse(in, g, *s).f;
}

namespace {

IntzInput readInput(const std::string& folder) {
  const std::string form = "the Intz tank form (Intz-tank)";
  IntzInput in;
  ParameterFile f1(folder, "intz1.cvl", form);
  {
    const analysis::RecordLine l = f1.next("capacity, density, fy and fck");
    l.require(4);
    in.capacity = measured(l, 0, "the capacity in litres", Range::TankCapacity);
    in.density = measured(l, 1, "the density of the liquid in kN/m3", Range::UnitWeight);
    tanks::permissibleStresses(l, 3, 2);
    in.fy = l.value(2), in.fck = l.value(3);
  }
  in.topLive = number(f1.next("the live load on the top dome"), 0,
                      "the live load on the top dome in kN/m2", 0, 50);
  {
    const analysis::RecordLine l = f1.next("the gallery's width and live load");
    // A gallery narrower than 0.1 m is none, and its outer edge would fall on the wall's face
    // (1E-16 m beside a radius of 5 m is nothing).
    in.galleryWidth = zeroOrNumber(l, 0, "the length of the gallery in m", 0.1, 5, "no gallery");
    in.galleryLive = number(l, 1, "the live load on the gallery in kN/m2", 0, 50);
  }
  in.coneAngle = number(f1.next("the angle of the cone"), 0,
                        "the angle of the conical wall in degrees", 30, 60);
  in.shaftHeight = measured(f1.next("the height of the shaft"), 0,
                            "the height of the shaft in m", Range::BuildingHeight);
  in.zone = wholeNumber(f1.next("the earthquake zone"), 0, "the earthquake zone", 1, 5);
  in.sbc = measured(f1.next("the safe bearing capacity"), 0,
                    "the safe bearing capacity in kN/m2", Range::BearingCapacity);

  ParameterFile f2(folder, "INTZ2.CVL", "the second Intz tank page (Intz Tank)");
  in.given = wholeNumber(f2.next("1 or 0"), 0, "the choice of dimensions", 0, 1) == 1;
  ParameterFile f3(folder, "INTZ3.CVL", "the second Intz tank page (Intz Tank)");
  if (in.given) {
    in.diameter = measured(f3.next("the inner diameter"), 0,
                           "the inner diameter of the tank in m", Range::TankDiameter);
    const analysis::RecordLine top = f3.next("the rise of the top dome");
    in.topRise = measured(top, 0, "the rise of the top dome in m", Range::DomeRise);
    if (in.topRise > in.diameter / 2)
      top.fault("the rise of the top dome " + fixed(in.topRise, 3) +
                " m is more than the tank's radius " + fixed(in.diameter / 2, 3) + " m");
    in.wallHeight = measured(f3.next("the height of the wall"), 0,
                             "the height of the cylindrical wall in m", Range::TankHeight);
    const analysis::RecordLine rise = f3.next("the rise of the bottom dome");
    in.bottomRise = measured(rise, 0, "the rise of the bottom dome in m", Range::DomeRise);
    const analysis::RecordLine radius = f3.next("the inner radius of the bottom dome");
    in.bottomRadius = measured(radius, 0, "the inner radius of the bottom dome and shaft in m",
                               Range::RingRadius);
    if (in.bottomRadius >= in.diameter / 2)
      radius.fault("the radius of the bottom dome " + fixed(in.bottomRadius, 3) +
                   " m leaves no cone inside the tank's radius " + fixed(in.diameter / 2, 3) +
                   " m");
    if (in.bottomRise >= in.bottomRadius)
      rise.fault("the rise of the bottom dome " + fixed(in.bottomRise, 3) +
                 " m is not less than its radius " + fixed(in.bottomRadius, 3) +
                 " m: a dome rises less than a hemisphere");
  }
  in.soil = wholeNumber(f3.next("the soil type"), 0, "the soil type", 1, 3);
  in.damping = measured(f3.next("the damping factor"), 0, "the multiplying factor for damping",
                        Range::DampingFactor);
  return in;
}

// The shaft under one state of the tank: what stands on it, the single-mass model's period and
// forces, and the stresses at its foot.
struct ShaftCase {
  double top = 0;  // kN on the top of the shaft
  double axial = 0, effectiveWeight = 0, period = 0, saG = 0, ah = 0, baseShear = 0;
  double lever = 0, moment = 0, direct = 0, bending = 0, ratio = 0;
  double tensionRatio = 0;  // resultant tension over resultant compression, uncracked
  double tensionSteel = 0;  // mm2/m for the tension at the extreme fibre
};

struct Shaft {
  double thickness = 0, radius = 0, area = 0, weight = 0, stiffness = 0;
  ShaftCase full, empty;
  bool found = false;  // a thickness up to the limit passes B-4.1 (a) full and empty, and P / A
                       // within sigma cc without the earthquake
};

constexpr double kShaftLimit = 1000;  // mm: no thicker shaft is tried

// The height of the container's centre of gravity (m) above the shaft top, full or empty (no
// liquid, no live load).
double centreOfGravity(const IntzInput& in, const Analysis& a, bool full) {
  const Geometry& g = a.f.g;
  const double R = g.R, R0 = g.R0, h0 = g.h0;
  struct Part {
    double w, z;
  };
  const double circ = 2 * pi * R;
  const double rs = a.f.bottomSphere, h2 = g.h2;
  const double capZ = 3 * (2 * rs - h2) * (2 * rs - h2) / (4 * (3 * rs - h2)) - (rs - h2);
  const double frustumZ =
      h0 * (R0 * R0 + 2 * R0 * R + 3 * R * R) / (4 * (R0 * R0 + R0 * R + R * R));
  const double liquid = full ? in.density : 0;
  const double topLive = full ? 0 : a.topLiveLoad, galleryLive = full ? 0 : a.galleryLiveLoad;
  const std::vector<Part> parts = {
      {a.topDomeWeight - topLive, h0 + g.H + g.h1 / 2},
      {a.topRingWeight * circ, h0 + g.H},
      {a.wallWeight * circ, h0 + g.H / 2},
      {(a.galleryWeight + a.middleRingWeight) * circ - galleryLive, h0},
      {a.coneWeight, h0 * (R0 + 2 * R) / (3 * (R0 + R))},
      {a.bottomDomeWeight, h2 / 2},
      {liquid * cylinderVolume(g), h0 + g.H / 2},
      {liquid * frustumVolume(g), frustumZ},
      {-liquid * capVolume(R0, h2), capZ},
  };
  double w = 0, m = 0;
  for (const Part& p : parts) w += p.w, m += p.w * p.z;
  return m / w;
}

// A thin tube under a direct stress `a` and an extreme bending stress `b` (N/mm2), uncracked:
// the stress a + b cos(theta) round it is a tension beyond theta0 = acos(-a / b); the resultant
// tension over the resultant compression, (b sin theta0 - a (pi - theta0)) /
// (a theta0 + b sin theta0), nil when no fibre is in tension.
double tensionOverCompression(double a, double b) {
  if (!(b > a) || !(a > 0)) return b > a ? 1e9 : 0;
  const double t0 = std::acos(-a / b);
  return (b * std::sin(t0) - a * (pi - t0)) / (a * t0 + b * std::sin(t0));
}

ShaftCase shaftCase(const IntzInput& in, const tanks::PermissibleStresses& s, const Shaft& sh,
                    double top, double zcg) {
  ShaftCase c;
  const double t = sh.thickness / 1000, hs = in.shaftHeight;
  const double z = seismic::zoneFactor(in.zone);
  c.top = top;
  c.axial = top + sh.weight;
  c.effectiveWeight = top + sh.weight / 3;
  c.period = 2 * pi * std::sqrt(c.effectiveWeight / (kGravity * sh.stiffness));
  if (c.period > seismic::kLastCodePeriod)
    throw InputFault("the period of the tank on its shaft, " + withUnit(c.period, 2, "s") +
                     ", is beyond the 4 s of the code's spectrum: shorten the shaft (" +
                     withUnit(hs, 2, "m") + " in intz1.cvl line 5)");
  c.saG = seismic::spectrum(in.soil, c.period) * in.damping;
  c.ah = seismic::horizontalCoefficient(z, kTankImportance, kShaftReduction, c.saG);
  if (c.period <= 0.1) c.ah = std::max(c.ah, z / 2);
  c.baseShear = c.ah * c.effectiveWeight;
  c.lever = hs + zcg;
  c.moment = c.baseShear * c.lever;
  c.direct = c.axial / sh.area / 1000;                                   // N/mm2
  c.bending = c.moment / (pi * sh.radius * sh.radius * t) / 1000;        // N/mm2
  c.ratio = c.direct / (kSeismicIncrease * s.sigmaCc) + c.bending / (kSeismicIncrease * s.sigmaCbc);
  c.tensionRatio = tensionOverCompression(c.direct, c.bending);
  c.tensionSteel = std::max(0.0, c.bending - c.direct) * sh.thickness * 1000 / drySteelStress(in.fy);
  return c;
}

// The weight on the shaft with the tank empty: the container without its liquid and without
// the live loads on the top dome and the gallery.
double emptyWeight(const Analysis& a) {
  return a.f.containerWeight - a.f.liquidWeight - a.topLiveLoad - a.galleryLiveLoad;
}

Shaft designShaft(const IntzInput& in, const Analysis& a, const tanks::PermissibleStresses& s) {
  Shaft sh;
  const double hs = in.shaftHeight;
  const double zFull = centreOfGravity(in, a, true), zEmpty = centreOfGravity(in, a, false);
  const double e = 5000 * std::sqrt(in.fck) * 1000;  // kN/m2
  for (sh.thickness = 200;; sh.thickness += 25) {
    const double t = sh.thickness / 1000;
    sh.radius = a.f.g.R0 + t / 2;
    sh.area = 2 * pi * sh.radius * t;
    sh.weight = kConcrete * sh.area * hs;
    const double inertia = pi * std::pow(sh.radius, 3) * t;
    sh.stiffness = 3 * e * inertia / std::pow(hs, 3);
    sh.full = shaftCase(in, s, sh, a.f.containerWeight, zFull);
    sh.empty = shaftCase(in, s, sh, emptyWeight(a), zEmpty);
    sh.found = sh.full.ratio <= 1 && sh.empty.ratio <= 1 && sh.full.direct <= s.sigmaCc;
    if (sh.found || sh.thickness >= kShaftLimit) break;
  }
  return sh;
}

// The raft's pressures in one state of the tank (kN/m2): on the soil, and the net upward
// pressure that bends the raft (its own weight bears on the soil directly), with the
// earthquake's moment taken as a uniform pressure at its greatest, P / A + M / Z.
struct RaftPressures {
  double moment = 0, pMean = 0, pMax = 0, pMin = 0, net = 0;
  double still = 0;  // P / A, the same state without the earthquake
};

// One state the raft is designed for: its net upward pressure and the factor on the permissible
// stresses (the 33 % increase of IS 456 B-2.3 with the earthquake).
struct RaftState {
  const char* name;
  double net, factor;
};

// One face's steel each way for the greatest moment that puts it in tension.
struct RaftFace {
  double moment = 0, at = 0;  // kN.m/m, and the radius (m) where it is greatest
  bool radial = true;         // the radial moment is the greater there, else the tangential
  double depth = 0, steel = 0, required = 0;  // mm, mm2/m, the least depth for the moment (mm)
  double forShear = 0;  // mm2/m: the steel whose pt lets tau c carry the shear, where more
  SlabBars bars;
  bool placed = true;  // some bars give the steel
  std::string why;     // else what no bar can give
};

// A shear section: the circle of radius `at` (m), the force across it per m of the circle and
// its stress on d.
struct RaftShear {
  bool exists = false;  // the circle lies inside the raft, off its centre
  double at = 0, force = 0, stress = 0;
};

struct Raft {
  double diameter = 0, thickness = 0, weight = 0;
  RaftPressures full, empty;
  RaftState design{"", 0, 1};            // the state that governs the raft's strength
  double outerFace = 0, innerFace = 0;    // m, the shaft's faces; the ring at the outer one
  double ringRadial = 0, ringTangential = 0, centre = 0;  // kN.m/m, bottom in tension positive
  RaftFace bottom, top;
  RaftShear outside, inside, punchOutside, punchInside;
  double tauC = 0, punchAllowed = 0;      // permissible, with the design state's factor
  double pt = 0;                          // % of the bottom bars placed, on d
  bool fits = false;    // the soil pressures pass, full and empty
  bool strong = false;  // depth, bars, shear and punching pass at this thickness
};

constexpr double kRaftLimit = 60;             // m: no wider raft is tried
constexpr double kRaftThicknessLimit = 5000;  // mm: no thicker raft is tried
constexpr double kRaftCover = 75;             // mm to the centre of the outer layer, each face
// From a face of the raft to the centroid of its inner way of bars, `dia` bars whose layers' centroid
// lies `shift` beyond their first layer: a whole bar beyond the outer way's.
constexpr double raftInnerDepth(double dia, double shift) { return kRaftCover + dia + shift; }
constexpr double kRaftSteel = 0.0012;         // IS 456 26.5.2.1, the least steel each way
constexpr int kRaftScan = 100;                // points across the disc and the annulus each

RaftPressures raftPressures(const ShaftCase& c, double diameter, double thickness, double weight) {
  RaftPressures p;
  const double area = pi * diameter * diameter / 4;
  const double modulus = pi * std::pow(diameter, 3) / 32;
  p.moment = c.baseShear * (c.lever + thickness / 1000);
  p.pMean = (c.axial + weight) / area;
  p.pMax = p.pMean + p.moment / modulus;
  p.pMin = p.pMean - p.moment / modulus;
  p.still = c.axial / area;
  p.net = p.still + p.moment / modulus;
  return p;
}

// The three states of the raft: the tank full without the earthquake at the plain permissible
// stresses, and full and empty with it at the stresses raised by a third.
std::vector<RaftState> raftStates(const Raft& r) {
  return {{"tank full, no earthquake", r.full.still, 1},
          {"tank full, with the earthquake", r.full.net, kSeismicIncrease},
          {"tank empty, with the earthquake", r.empty.net, kSeismicIncrease}};
}

// The bars of one face for its moment at `sigmaSt` (the design state's): the steel each way, at
// least the least steel and what the shear asks, in two layers vertically in line when one
// layer cannot keep the clear gap. Both ways carry the moment alike, so the effective depth is
// the inner way's: its bars cross on the outer way's, a bar further in (where each way has two
// layers, they alternate), d to their centroid; worked first on the smallest size offered and
// again wherever the bars chosen sit deeper. A raft too thin for any bars is refused by the
// search: `placed` is false; where the raft adopted is so, its report fails that face and says
// why.
void raftFace(RaftFace& f, double thickness, double sigmaSt, const tanks::DesignConstants& dc) {
  static const std::vector<double> sizes{12, 16, 20, 25, 32};
  f.required = tanks::requiredDepth(std::max(0.0, f.moment), dc);
  double dc0 = raftInnerDepth(sizes.front(), 0);
  for (int pass = 0; pass < 8; ++pass) {
    f.depth = thickness - dc0;
    f.steel = tanks::bendingSteel(std::max(0.0, f.moment), sigmaSt, dc.j, f.depth);
    const double need = std::max({f.steel, kRaftSteel * 1000 * thickness, f.forShear});
    try {
      f.bars = chooseLayeredSlabBars(need, 300, sizes);
    } catch (const NoBarFits& e) {
      f.placed = false;
      f.why = e.what();
      return;
    }
    if (barsOverlap(f.bars)) {
      f.placed = false;
      f.why = noBarFitsText(need, f.bars);
      return;
    }
    const double placed = raftInnerDepth(f.bars.dia, f.bars.centroidShift());
    if (placed <= dc0 + 0.05) break;
    dc0 = placed;
  }
}

// The raft at one diameter and thickness: its pressures, and its strength as an axisymmetric
// plate on the shaft's ring in the state that governs.
Raft raftAt(const IntzInput& in, const Shaft& sh, const tanks::PermissibleStresses& s,
            double diameter, double thickness, bool raiseForShear, bool searching = true) {
  Raft r;
  r.diameter = diameter, r.thickness = thickness;
  r.weight = kConcrete * pi * diameter * diameter / 4 * thickness / 1000;
  r.full = raftPressures(sh.full, diameter, thickness, r.weight);
  r.empty = raftPressures(sh.empty, diameter, thickness, r.weight);
  r.fits = withinBearing(r.full.pMean, in.sbc) && withinBearing(r.full.pMax, 1.25 * in.sbc) &&
           withinBearing(r.empty.pMax, 1.25 * in.sbc) && r.full.pMin >= 0 && r.empty.pMin >= 0;

  // Moments and shears are proportional to the pressure and the permissible stresses to the
  // factor: the state with the greatest pressure over its factor governs every check alike.
  for (const RaftState& st : raftStates(r))
    if (st.net / st.factor > r.design.net / r.design.factor) r.design = st;
  const double q = r.design.net, f = r.design.factor;
  r.outerFace = sh.radius + sh.thickness / 2000;
  r.innerFace = sh.radius - sh.thickness / 2000;
  const double b = diameter / 2;
  const RingSupportedPlate plate(q, b, r.outerFace, RingHold::Pinned);
  // The plate's moments are positive with the face away from the load (the top) in tension.
  r.ringRadial = -plate.radialMoment(r.outerFace);
  r.ringTangential = -plate.tangentialMoment(r.outerFace);
  r.centre = -plate.radialMoment(0);
  auto consider = [](RaftFace& face, double m, double at, bool radial) {
    if (m > face.moment) face.moment = m, face.at = at, face.radial = radial;
  };
  for (int i = 0; i <= 2 * kRaftScan; ++i) {
    const double at = i <= kRaftScan
                          ? r.outerFace * i / kRaftScan
                          : r.outerFace + (b - r.outerFace) * (i - kRaftScan) / kRaftScan;
    const double mr = plate.radialMoment(at), mt = plate.tangentialMoment(at);
    consider(r.bottom, -mr, at, true), consider(r.bottom, -mt, at, false);
    consider(r.top, mr, at, true), consider(r.top, mt, at, false);
  }

  const double drySt = drySteelStress(in.fy);
  const tanks::DesignConstants dc =
      tanks::designConstants(f * s.sigmaCbc, f * drySt, s.modularRatio);
  raftFace(r.top, thickness, f * drySt, dc);
  if (!r.top.placed && searching) return r;

  // One-way shear at d from each face of the shaft, punching at d/2 (each perimeter with the
  // force that crosses it), on the bottom bars' depth. Where the bars for the moment leave tau c
  // short of the shear they are raised to the pt that carries it, the depth then to them.
  auto section = [&](double at, double d) {
    RaftShear v;
    v.exists = at > 0 && at < b;
    v.at = at;
    if (v.exists) v.force = plate.shear(at), v.stress = v.force / d;
    return v;
  };
  for (int pass = 0; pass < 3; ++pass) {
    raftFace(r.bottom, thickness, f * drySt, dc);
    if (!r.bottom.placed) return r;
    const double d = r.bottom.depth;
    r.outside = section(r.outerFace + d / 1000, d);
    r.inside = section(r.innerFace - d / 1000, d);
    if (!raiseForShear) break;
    const std::optional<double> pt =
        tanks::steelForShearStress(in.fck, std::max(r.outside.stress, r.inside.stress) / f);
    if (!pt || *pt / 100 * 1000 * d <= r.bottom.bars.area) break;
    r.bottom.forShear = *pt / 100 * 1000 * d;
  }
  const double d = r.bottom.depth;
  r.punchOutside = section(r.outerFace + d / 2000, d);
  r.punchInside = section(r.innerFace - d / 2000, d);
  r.pt = 100 * r.bottom.bars.area / (1000 * d);
  r.tauC = f * tanks::permissibleShearStress(in.fck, r.pt);
  r.punchAllowed = f * 0.16 * std::sqrt(in.fck);
  auto holds = [](const RaftShear& v, double limit) { return !v.exists || v.stress <= limit; };
  r.strong = r.bottom.depth >= r.bottom.required && r.top.depth >= r.top.required &&
             r.bottom.bars.gapOk && r.top.bars.gapOk && holds(r.outside, r.tauC) &&
             holds(r.inside, r.tauC) && holds(r.punchOutside, r.punchAllowed) &&
             holds(r.punchInside, r.punchAllowed);
  return r;
}

// The least thickness in 10 mm steps, from what the greatest moment needs, that passes every
// check of the raft's strength at this diameter, or the limit. A thicker raft needs less steel
// for more depth and shears less on it, so the checks pass from some thickness on: it is found
// by halving the range. The bars are those of the moment and the raft thickens for the shear:
// its bottom mesh runs across the whole raft both ways and the permissible shear of working
// stress rises slowly with pt (M30: 0.41 N/mm2 at 1 %, 0.50 at 2 %), so the bars that would let
// a thinner raft carry it cost several times the concrete saved (the 1 000 m3 tank: 32 @ 65 in
// two layers each way at 1380 mm against 25 @ 125 at 2210 mm), and a lighter raft needs a wider
// one to stay clear of uplift. Only where no thickness up to the limit passes so are the bottom
// bars raised to the pt whose tau c carries it.
Raft thicknessNeeded(const IntzInput& in, const Shaft& sh, const tanks::PermissibleStresses& s,
                     double diameter) {
  double start = 300;
  for (int i = 0; i < 4; ++i)
    start = std::max(300.0, roundUp(raftAt(in, sh, s, diameter, start, false).bottom.required +
                                        kRaftCover, 10));
  start = std::min(start, kRaftThicknessLimit);
  Raft high;
  for (bool raise : {false, true}) {
    Raft r = raftAt(in, sh, s, diameter, start, raise);
    if (r.strong) return r;
    high = raftAt(in, sh, s, diameter, kRaftThicknessLimit, raise);
    if (!high.strong) continue;
    // r fails, high passes: narrow the steps between them.
    long lo = std::lround(start / 10), hi = std::lround(kRaftThicknessLimit / 10);
    while (hi - lo > 1) {
      const long mid = (lo + hi) / 2;
      Raft m = raftAt(in, sh, s, diameter, 10.0 * mid, raise);
      (m.strong ? hi : lo) = mid;
      if (m.strong) high = m;
    }
    return high;
  }
  return high;
}

// The least diameter (0.1 m steps) whose pressures pass, full and empty, each at the thickness
// its strength needs (the raft's weight changes the pressures on the soil).
Raft designRaft(const IntzInput& in, const Shaft& sh, const tanks::PermissibleStresses& s) {
  const double outer = sh.radius + sh.thickness / 2000;
  Raft r;
  // Each diameter a whole number of 0.1 m steps from the first, never a sum that drifts.
  const double first = roundUp(2 * outer + 0.5, 0.1);
  for (int step = 0; first + step / 10.0 <= kRaftLimit + 1e-9; ++step) {
    r = thicknessNeeded(in, sh, s, first + step / 10.0);
    if (r.fits) break;
  }
  if (!r.fits) r = thicknessNeeded(in, sh, s, kRaftLimit);
  return raftAt(in, sh, s, r.diameter, r.thickness, r.bottom.forShear > 0, false);
}

constexpr double kRingStirrup = 8;  // mm, the links of a ring beam

// Hoop bars of a ring beam, spread evenly round its section inside the cover and the links:
// as for slabs, the smallest size whose bars stand at least 100 mm apart, else the smallest
// that keeps the clear gap of IS 456 26.3.2, else the largest.
struct RingBars {
  double dia = 0, area = 0, gap = 0;
  int count = 0;
};

RingBars chooseRingBars(double steel, double width, double depth) {
  static const std::vector<double> sizes{12, 16, 20, 25, 32};
  std::vector<RingBars> tried;
  for (double dia : sizes) {
    RingBars b;
    b.dia = dia;
    b.count = std::max(4, static_cast<int>(std::ceil(std::max(0.0, steel) / barArea(dia) - 1e-9)));
    b.area = b.count * barArea(dia);
    const double round =
        2 * (width + depth - 4 * (tanks::kWallCover + kRingStirrup) - 2 * dia);  // bar centres
    b.gap = round / b.count - dia;
    if (b.gap + dia >= 100) return b;
    tried.push_back(b);
  }
  for (const RingBars& b : tried)
    if (b.gap >= leastClearGap(b.dia)) return b;
  return tried.back();
}

// A ring beam in hoop tension: its section, its hoop bars at `sigmaSt`, the clear gap between
// them and the uncracked check.
void ringRows(Report& out, double tension, double width, double depth, double sigmaSt,
              const tanks::PermissibleStresses& s) {
  const double steel = tanks::tensionSteel(tension, sigmaSt);
  const RingBars bars = chooseRingBars(steel, width, depth);
  out.line("  Section " + fixed(width, 0) + " x " + fixed(depth, 0) + " mm, hoop steel " +
           withUnit(steel, 0, "mm2") + ": " + std::to_string(bars.count) + " - " +
           fixed(bars.dia, 0) + " mm dia round the section (" + withUnit(bars.area, 0, "mm2") +
           ")");
  if (!(bars.gap > 0))
    out.verdict(kClearGapClause,
                clearGapWhat(bars.dia) + " round the section: " +
                    noClearGapText(bars.count, bars.dia, bars.gap),
                false, "widen or deepen the ring beam");
  else
    out.check(kClearGapClause, clearGapWhat(bars.dia) + " round the section", bars.gap, ">=",
              leastClearGap(bars.dia), 0, "mm", "widen or deepen the ring beam");
  out.check("", "IS 3370 (Part 2) Table 1, tension in the uncracked ring",
            std::max(0.0, tension) * 1000 / (width * depth + (s.modularRatio - 1) * steel), "<=",
            s.sigmaCt, 3, "N/mm2", "widen the ring");
}

// Bars of one face of a shell or slab `thickness` mm thick: one layer, or two vertically in
// line (IS 456 26.3.2 (c)) when one cannot keep the clear gap and both faces' layers fit inside
// the covers; their row and the check of the gap with its clause.
// Where no size gives the steel, a failing row says so and what to thicken (`member`), and the
// rest of the tank is still designed, with the largest size where a bar's size is needed.
SlabBars faceBars(Report& out, const std::string& lead, double need, double maxSpacing,
                  const std::vector<double>& sizes, double thickness, const std::string& tail,
                  const std::string& remedy, const std::string& member) {
  SlabBars b;
  std::string none;
  try {
    b = tanks::chooseFaceBars(need, maxSpacing, sizes, thickness);
    if (barsOverlap(b)) none = noBarFitsText(need, b);
  } catch (const NoBarFits& e) {
    none = e.what();
    b = SlabBars{};
    b.dia = sizes.back();
  }
  if (!none.empty()) {
    out.verdict("", lead.substr(lead.find_first_not_of(' ')) + none + tail, false,
                "thicken " + member);
    return b;
  }
  out.line(lead + b.text() + tail);
  tanks::reportClearGap(out, {&b}, remedy);
  return b;
}

// The raft's strength: the states it is designed for, the plate's moments on the shaft's ring,
// the steel of each face, one-way shear at d and punching at d/2 from the shaft's faces.
void reportRaftStrength(Report& out, const IntzInput& in, const tanks::PermissibleStresses& s,
                        const Shaft& sh, const Raft& r) {
  if (r.strong)
    out.assume("the least thickness (10 mm steps) at which the depth, the bars, the one-way shear "
               "and the punching below all pass; concrete costing less than steel, the raft "
               "thickens for the shear before its bottom bars are raised for it");
  else
    out.note("no thickness up to " + withUnit(kRaftThicknessLimit, 0, "mm") +
             " passes the raft's depth, bars, shear and punching below: the search reached its "
             "limit and the raft FAILS below; what else to change: a wider shaft (a larger "
             "radius R0 of the bottom ring), so that the raft projects less beyond it, or piles");
  out.line("  Net upward pressure that bends the raft (its own weight bears on the soil "
           "directly); with the earthquake its moment is taken as a uniform pressure at its "
           "greatest, P / A + M / Z:");
  for (const RaftState& st : raftStates(r))
    out.value("  " + std::string(st.name) +
                  (st.factor > 1 ? std::string(", at ") + kSeismicIncreaseText +
                                       " x the permissible stresses (IS 456 B-2.3)"
                                 : ", at the permissible stresses"),
              st.net, 2, "kN/m2");
  const double q = r.design.net, f = r.design.factor;
  out.assume("moments and shears are proportional to the pressure: the state with the greatest "
             "pressure over its factor on the permissible stresses governs every check of the "
             "raft, here the " + std::string(r.design.name) + ", q = " +
             withUnit(q, 2, "kN/m2") +
             (f > 1 ? ", the permissible stresses raised by 33 1/3 % (IS 456 B-2.3)" : ""));
  out.assume("the raft as an axisymmetric thin plate (Timoshenko), nu = " +
             fixed(kSlabPoisson, 1) + ", under q on a line support round the shaft's outer face, "
             "r = " + withUnit(r.outerFace, 3, "m") + ", its edge free; the shaft is taken to "
             "give it no rotational restraint (its wall, " + withUnit(sh.thickness, 0, "mm") +
             ", is far thinner than the raft, " + withUnit(r.thickness, 0, "mm") +
             "): the disc inside the ring and the annulus outside bend as one plate over it");
  out.value("Radial moment at the ring Mr, bottom in tension", r.ringRadial, 2, "kN.m/m");
  out.value("Tangential moment at the ring Mt, bottom in tension", r.ringTangential, 2, "kN.m/m");
  out.value("Moment at the centre Mr = Mt, bottom in tension", r.centre, 2, "kN.m/m");

  const double drySt = drySteelStress(in.fy);
  const tanks::DesignConstants dc =
      tanks::designConstants(f * s.sigmaCbc, f * drySt, s.modularRatio);
  out.line("  Each face one mesh alike both ways, for the greater of its radial and tangential "
           "moments (such a mesh carries the same moment in every direction); sigma st = " +
           withUnit(f * drySt, 1, "N/mm2") + ", Q = " + withUnit(dc.Q, 3, "N/mm2"));
  const std::pair<const char*, const RaftFace*> faces[] = {{"Bottom", &r.bottom},
                                                           {"Top", &r.top}};
  for (const auto& [name, face] : faces) {
    out.line("  " + std::string(name) + " face: the greatest moment with it in tension " +
             withUnit(face->moment, 2, "kN.m/m") + " (" +
             (face->radial ? "radial" : "tangential") + ") at r = " +
             withUnit(face->at, 3, "m"));
    if (!face->placed) {
      out.verdict("", std::string(name) + " steel: " + face->why + " each way", false,
                  "thicken the raft");
      continue;
    }
    const double shift = face->bars.centroidShift();
    out.value(std::string(name) + " face effective depth d, to the inner way of its mesh (" +
                  (shift > 0 ? "D - cover to the outer way - bar - the layers' shift = "
                             : "D - cover to the outer way - bar = ") +
                  fixed(r.thickness, 0) + " - " + fixed(kRaftCover, 0) + " - " +
                  fixed(face->bars.dia, 0) + (shift > 0 ? " - " + fixed(shift, 1) : "") + ")",
              face->depth, face->depth == std::round(face->depth) ? 0 : 1, "mm");
    out.check("IS 456 Annex B", "effective depth for that moment d >= sqrt(M / (Q b))",
              face->depth, ">=", face->required, 0, "mm", "a thicker raft");
    const double least = kRaftSteel * 1000 * r.thickness;
    out.line("  " + std::string(name) + " steel " + withUnit(face->steel, 0, "mm2/m") +
             ", at least " + fixed(100 * kRaftSteel, 2) + " % (IS 456 26.5.2.1) " +
             withUnit(least, 0, "mm2/m") +
             (face->forShear > std::max(face->steel, least)
                  ? ", raised to " + withUnit(face->forShear, 0, "mm2/m") +
                        " so that tau c carries the shear below"
                  : std::string()) +
             ": " + face->bars.text() + " each way");
    tanks::reportClearGap(out, {&face->bars}, "a thicker raft (less steel)");
  }

  if (!r.bottom.placed) {
    out.notChecked("IS 456 B-5.2.1.1, 31.6.3.1", "the raft's one-way shear and punching",
                   "tau c follows the bottom bars, and none can be placed");
    return;
  }
  const std::string factor = f > 1 ? std::string(" x ") + kSeismicIncreaseText + " (B-2.3)" : "";
  const std::string tauWhat = "tau v <= k tau c (Table 23, pt = " + fixed(r.pt, 2) +
                              " % of the bottom bars placed; k = 1, the raft 300 mm or more "
                              "thick)" + factor;
  const char* const shearRemedy =
      "a thicker raft, or more bottom steel (tau c rises with pt), or a wider shaft";
  if (r.outside.exists) {
    out.line("  One-way shear at d from the shaft's outer face, r = " +
             withUnit(r.outside.at, 3, "m") + ": V = q (b^2 - r^2) / (2 r) = " +
             withUnit(r.outside.force, 2, "kN/m") + ", tau v = V / d = " +
             withUnit(r.outside.stress, 3, "N/mm2"));
    out.check("IS 456 B-5.2.1.1", tauWhat + ", outside the shaft", r.outside.stress, "<=",
              r.tauC, 3, "N/mm2", shearRemedy);
  } else {
    out.line("  The raft's edge lies within d of the shaft's outer face: no one-way shear section "
             "outside it");
  }
  if (r.inside.exists) {
    out.line("  One-way shear at d inside the shaft's inner face, r = " +
             withUnit(r.inside.at, 3, "m") + ": V = q r / 2 = " +
             withUnit(r.inside.force, 2, "kN/m") + ", tau v = V / d = " +
             withUnit(r.inside.stress, 3, "N/mm2"));
    out.check("IS 456 B-5.2.1.1", tauWhat + ", inside the shaft", r.inside.stress, "<=", r.tauC,
              3, "N/mm2", shearRemedy);
  } else {
    out.line("  The shaft's inner face lies within d of the centre: no one-way shear section "
             "inside it");
  }
  out.assume("punching at d/2 from the shaft's faces, each circle with the net pressure beyond "
             "it (outside the outer circle, inside the inner): V / (2 pi r d) = q (b^2 - r^2) / "
             "(2 r d) and q r / (2 d); ks = 0.5 + beta c = 1 for a circle, tau c = 0.16 "
             "sqrt(fck) = " + withUnit(0.16 * std::sqrt(in.fck), 3, "N/mm2") +
             " by working stress");
  const std::pair<const char*, const RaftShear*> punches[] = {
      {"outside the shaft", &r.punchOutside}, {"inside the shaft", &r.punchInside}};
  for (const auto& [where, v] : punches) {
    if (!v->exists) continue;
    out.check("IS 456 31.6.3.1",
              "punching at r = " + withUnit(v->at, 3, "m") + ", " + where + ": tau v <= ks tau c" +
                  factor,
              v->stress, "<=", r.punchAllowed, 3, "N/mm2", shearRemedy);
  }
}

const std::vector<double> kShellBars{8, 10, 12, 16, 20, 25};
const std::vector<double> kHeavyBars{12, 16, 20, 25, 32};

void reportTank(const IntzInput& in, const Geometry& g, Report& out) {
  const tanks::PermissibleStresses s = *tanks::findPermissibleStresses(in.fck);
  const Analysis a = analyse(in, g, s);
  const IntzForces& f = a.f;
  const Thicknesses& t = a.f.thick;
  const double drySt = drySteelStress(in.fy), wetSt = s.sigmaStLiquidFace;
  const double largest = 2 * g.R + 2 * t.wall / 1000;

  out.title("INTZ ELEVATED TANK ON A CYLINDRICAL SHAFT - MEMBRANE ANALYSIS, WORKING STRESSES");
  out.note("the program gives an initial section, to be checked for earthquake and wind loads; "
           "wind is not computed here");
  out.heading("Input (intz1.cvl, INTZ2.CVL, INTZ3.CVL)");
  out.value("Capacity", in.capacity, 0, "litres");
  out.value("Unit weight of the liquid", in.density, 2, "kN/m3");
  out.value("fy", in.fy, 0, "N/mm2");
  out.value("fck", in.fck, 0, "N/mm2");
  out.value("Live load on the top dome", in.topLive, 2, "kN/m2");
  out.value("Width of the gallery", in.galleryWidth, 2, "m");
  out.value("Live load on the gallery", in.galleryLive, 2, "kN/m2");
  out.value("Angle of the cone with the horizontal", in.coneAngle, 1, "degrees");
  out.value("Height of the shaft", in.shaftHeight, 2, "m");
  out.line("  Earthquake zone = " + std::to_string(in.zone) + " (zone " +
           seismic::zoneName(in.zone) + "), soil type = " + std::to_string(in.soil));
  out.value("Multiplying factor for damping", in.damping, 2, "");
  out.value("Safe bearing capacity", in.sbc, 1, "kN/m2");
  out.line(in.given ? "  The container's dimensions are given (INTZ2.CVL = 1)."
                    : "  The container is proportioned by the program (INTZ2.CVL = 0).");

  out.heading("Permissible stresses (the suite's tank tables, IS 3370; IS 456 Table 22)");
  out.value("sigma cbc", s.sigmaCbc, 1, "N/mm2");
  out.value("sigma cc", s.sigmaCc, 1, "N/mm2");
  out.value("sigma ct (direct tension, uncracked)", s.sigmaCt, 2, "N/mm2");
  out.value("Modular ratio m = 280 / (3 sigma cbc)", s.modularRatio, 2, "");
  out.value("Steel in the parts holding liquid", wetSt, 0, "N/mm2");
  out.value("Steel in the other parts (IS 456 Table 22)", drySt, 0, "N/mm2");
  out.assume("unit weight of reinforced concrete 25 kN/m3; the tank full to the top of the "
             "cylindrical wall (no freeboard)");

  out.heading("Dimensions");
  if (!in.given) {
    out.assume("the classical Intz proportions, rules of practice and not of a code: bottom "
               "ring radius R0 = 5/8 R, wall height H = D/2, top dome rise h1 = D/8, the cone "
               "at the given angle, the bottom dome's rise h2 such that its outward thrust "
               "balances the cone's inward thrust at the bottom ring, and D such that the tank "
               "holds the capacity");
  }
  out.value("Inner diameter D", 2 * g.R, 3, "m");
  out.value("Height of the cylindrical wall H", g.H, 3, "m");
  out.value("Rise of the top dome h1", g.h1, 3, "m");
  out.value("Height of the cone h0 = (R - R0) tan(theta)", g.h0, 3, "m");
  out.value("Radius of the bottom ring and the shaft R0", g.R0, 3, "m");
  out.value("Rise of the bottom dome h2 (rising into the tank)", g.h2, 3, "m");
  out.value("Volume of the cylinder pi R^2 H", cylinderVolume(g), 2, "m3");
  out.value("Volume of the cone's frustum pi h0 (R^2 + R R0 + R0^2) / 3", frustumVolume(g), 2,
            "m3");
  out.value("Volume of the bottom dome's cap pi h2 (3 R0^2 + h2^2) / 6", capVolume(g.R0, g.h2), 2,
            "m3");
  out.value("Stored volume = cylinder + frustum - cap", f.volume, 2, "m3");
  out.check("", "stored volume against the capacity", f.volume, ">=", in.capacity / 1000, 2, "m3",
            "give a larger diameter or a taller wall");

  out.heading("Top dome (membrane)");
  out.value("Thickness (rule of practice)", t.topDome, 0, "mm");
  out.value("Radius of the sphere r1 = (R^2 + h1^2) / (2 h1)", f.topSphere, 3, "m");
  out.value("Semi-central angle", f.topAngle * 180 / pi, 2, "degrees");
  out.value("Load: self weight + live load, per m2 of surface", f.topLoad, 2, "kN/m2");
  out.value("Meridional = hoop force at the crown q r1 / 2", f.topCrown, 2, "kN/m");
  out.value("Meridional force at the edge q r1 / (1 + cos phi)", f.topEdgeMeridian, 2, "kN/m");
  out.value("Hoop force at the edge q r1 (cos phi - 1/(1 + cos phi))", f.topEdgeHoop, 2, "kN/m");
  out.check("", "IS 456 Table 21, largest compressive stress", std::max(f.topCrown, f.topEdgeMeridian) /
                                                        t.topDome,
            "<=", s.sigmaCc, 3, "N/mm2", "give the top dome more rise or thickness");
  faceBars(out, "  Steel: IS 456 Cl. 26.5.2.1 least steel 0.12 % each way = ",
           0.0012 * 1000 * t.topDome, 3 * t.topDome, kShellBars, t.topDome, "",
           "smaller bars, closer", "the top dome");
  if (f.topEdgeHoop < 0)
    out.note("the hoop force at the edge is a tension: the steel above carries " +
             withUnit(-f.topEdgeHoop * 1000 / drySt, 0, "mm2/m") + " of it");

  out.heading("Top ring beam");
  out.assume("the hoop bars of a ring beam spread evenly round its section inside a cover of " +
             withUnit(tanks::kWallCover, 0, "mm") + " and " + withUnit(kRingStirrup, 0, "mm") +
             " links");
  out.value("Horizontal thrust of the dome", f.topEdgeMeridian * std::cos(f.topAngle), 2, "kN/m");
  out.value("Hoop tension = thrust x R", f.topRingTension, 2, "kN");
  ringRows(out, f.topRingTension, t.topRingWidth, kTopRingDepth, drySt, s);

  out.heading("Cylindrical wall");
  out.value("Hoop tension at the foot gamma H R", f.wallHoop, 2, "kN/m");
  const double wallSteel = std::max(tanks::tensionSteel(f.wallHoop, wetSt),
                                    2 * tanks::minimumSteelPerFace(t.wall, largest));
  out.value("Thickness by the uncracked check", t.wall, 0, "mm");
  faceBars(out, "  Hoop steel at the foot " + withUnit(wallSteel, 0, "mm2/m") + " in two faces: ",
           wallSteel / 2, 300, kShellBars, t.wall, " each face",
           "a thicker wall, to hold two layers of hoops on each face (IS 456 26.3.2 (c))", "the wall");
  out.check("", "IS 3370 (Part 2) Table 1, direct tension, uncracked",
            tanks::directTensionStress(f.wallHoop, t.wall, wallSteel, s.modularRatio), "<=",
            s.sigmaCt, 3, "N/mm2", "thicken the wall");
  faceBars(out,
           "  Vertical steel: the least steel " +
               withUnit(tanks::minimumSteelPerFace(t.wall, largest), 0, "mm2/m") + " each face (" +
               fixed(tanks::minimumSteelPercent(largest), 2) + " % of the surface zone): ",
           tanks::minimumSteelPerFace(t.wall, largest), 300, kShellBars, t.wall, " each face",
           "smaller bars, closer", "the wall");
  out.assume("membrane hoop tension only; the bending at the joints with the rings is not "
             "computed");

  if (in.galleryWidth > 0) {
    out.heading("Gallery (cantilever slab at the middle ring)");
    out.value("Thickness", t.gallery, 0, "mm");
    out.assume("the gallery as an annulus built in at the wall's outer face, r = " +
               withUnit(g.R + t.wall / 1000, 3, "m") + ", by the middle ring, and free at its "
               "edge (axisymmetric thin plate, nu = " + fixed(kSlabPoisson, 1) +
               "): it widens outward, so its root carries more than a straight cantilever's "
               "q l^2 / 2");
    out.value("Radial moment at the root, top in tension", a.galleryMoment, 2, "kN.m/m");
    out.value("Tangential moment at the root, top in tension", a.galleryHoop, 2, "kN.m/m");
    const tanks::DesignConstants dc = tanks::designConstants(s.sigmaCbc, drySt, s.modularRatio);
    const double gs = tanks::bendingSteel(a.galleryMoment, drySt, dc.j, t.gallery - 30);
    const SlabBars radial =
        faceBars(out, "  Radial top steel " + withUnit(gs, 0, "mm2/m") + ": ",
                 std::max(gs, 0.0012 * 1000 * t.gallery), 300, kShellBars, t.gallery, "",
                 "a deeper gallery slab (less steel)", "the gallery slab");
    // The hoops lie under the radial bars.
    const double hs =
        tanks::bendingSteel(a.galleryHoop, drySt, dc.j, t.gallery - 30 - radial.dia);
    faceBars(out, "  Hoop top steel " + withUnit(hs, 0, "mm2/m") + ", under the radial bars: ",
             std::max(hs, 0.0012 * 1000 * t.gallery), 300, kShellBars, t.gallery, "",
             "a deeper gallery slab (less steel)", "the gallery slab");
  }

  out.heading("Middle ring beam");
  out.value("Vertical load at the top of the cone", f.coneTopLoad, 2, "kN/m");
  out.value("Hoop tension (V cot(theta) + gamma H d) R", f.middleRingTension, 2, "kN");
  ringRows(out, f.middleRingTension, t.middleRingWidth, kRingDepth, wetSt, s);

  out.heading("Conical slab");
  out.value("Thickness by the uncracked check", t.cone, 0, "mm");
  out.value("Meridional thrust at the top W / (2 pi R sin theta)", f.coneTopMeridian, 2, "kN/m");
  out.value("Meridional thrust at the bottom", f.coneBottomMeridian, 2, "kN/m");
  out.value("Hoop tension at the top (p + g cos theta) r / sin theta", f.coneTopHoop, 2, "kN/m");
  out.value("Hoop tension at the bottom", f.coneBottomHoop, 2, "kN/m");
  const double coneHoop = std::max(f.coneTopHoop, f.coneBottomHoop);
  const double coneSteel = std::max(tanks::tensionSteel(coneHoop, wetSt),
                                    2 * tanks::minimumSteelPerFace(t.cone, largest));
  faceBars(out, "  Hoop steel " + withUnit(coneSteel, 0, "mm2/m") + " in two faces: ",
           coneSteel / 2, 300, kShellBars, t.cone, " each face",
           "a thicker cone, to hold two layers of hoops on each face (IS 456 26.3.2 (c))", "the cone");
  out.check("", "IS 3370 (Part 2) Table 1, direct tension, uncracked",
            tanks::directTensionStress(coneHoop, t.cone, coneSteel, s.modularRatio), "<=",
            s.sigmaCt, 3, "N/mm2", "thicken the cone");
  out.check("", "IS 456 Table 21, meridional compression",
            std::max(f.coneTopMeridian, f.coneBottomMeridian) / t.cone, "<=", s.sigmaCc, 3,
            "N/mm2", "thicken the cone");

  out.heading("Bottom dome (membrane)");
  out.value("Thickness", t.bottomDome, 0, "mm");
  if (std::max({f.bottomEdgeMeridian, f.bottomCrown, f.bottomEdgeHoop}) / t.bottomDome > s.sigmaCc)
    out.note("no thickness from 200 mm to " + withUnit(kBottomDomeLimit, 0, "mm") +
             " (25 mm steps) keeps the dome's compression within sigma cc: the search reached its "
             "limit and the dome FAILS below; what else to change: more rise for the dome, or a "
             "higher grade");
  out.value("Radius of the sphere r2 = (R0^2 + h2^2) / (2 h2)", f.bottomSphere, 3, "m");
  out.value("Semi-central angle", f.bottomAngle * 180 / pi, 2, "degrees");
  out.value("Liquid over it and its own weight", f.bottomLoadTotal, 1, "kN");
  out.value("Meridional force at the edge W / (2 pi R0 sin phi)", f.bottomEdgeMeridian, 2,
            "kN/m");
  out.value("Force at the crown q r2 / 2", f.bottomCrown, 2, "kN/m");
  out.value("Hoop force at the edge q r2 - N phi", f.bottomEdgeHoop, 2, "kN/m");
  out.check("", "IS 456 Table 21, largest compressive stress",
            std::max({f.bottomEdgeMeridian, f.bottomCrown, f.bottomEdgeHoop}) / t.bottomDome,
            "<=", s.sigmaCc, 3, "N/mm2", "give the bottom dome more rise or thickness");
  faceBars(out,
           "  Steel: the least steel " +
               withUnit(tanks::minimumSteelPerFace(t.bottomDome, largest), 0, "mm2/m") + ": ",
           tanks::minimumSteelPerFace(t.bottomDome, largest), 300, kShellBars, t.bottomDome,
           " each face, each way", "smaller bars, closer", "the bottom dome");

  out.heading("Bottom ring beam (on the shaft)");
  out.value("Inward thrust of the cone N cos(theta)", f.coneThrust, 2, "kN/m");
  out.value("Outward thrust of the bottom dome N cos(phi)", f.domeThrust, 2, "kN/m");
  out.value("Hoop force (outward - inward) R0, tension positive", f.bottomRingTension, 2, "kN");
  out.value("Vertical load on the shaft", f.bottomRingVertical, 2, "kN/m");
  if (f.bottomRingTension >= 0) {
    ringRows(out, f.bottomRingTension, t.bottomRingWidth, kRingDepth, wetSt, s);
  } else {
    out.line("  Section " + fixed(t.bottomRingWidth, 0) + " x " + fixed(kRingDepth, 0) + " mm");
    out.check("", "IS 456 Table 21, hoop compression",
              -f.bottomRingTension * 1000 / (t.bottomRingWidth * kRingDepth), "<=", s.sigmaCc, 3,
              "N/mm2", "widen the ring");
  }

  out.heading("Weights, the tank full");
  out.value("Liquid", f.liquidWeight, 1, "kN");
  out.value("Container and liquid on the shaft", f.containerWeight, 1, "kN");

  const Shaft sh = designShaft(in, a, s);
  out.heading("Seismic: single-mass model on the shaft (IS 1893 (Part 1):2002)");
  out.assume("the container as one mass with a third of the shaft's weight, on the shaft as a "
             "cantilever fixed at the raft: k = 3 E I / Hs^3, E = 5000 sqrt(fck), I = pi r^3 t "
             "of the thin tube; the sloshing of the liquid is not separated");
  out.assume("two states: the tank full, and the tank empty (no liquid, no live load on the top "
             "dome and the gallery), with less axial load to hold the shaft and the raft "
             "against its own seismic moment");
  out.value("Shaft thickness", sh.thickness, 0, "mm");
  out.value("Shaft mean radius", sh.radius, 3, "m");
  out.value("Stiffness k", sh.stiffness, 0, "kN/m");
  out.value("Z", seismic::zoneFactor(in.zone), 2, "");
  out.assume("I = 1.5 (a water tank, kept in service after an earthquake) and R = 1.8 for a "
             "reinforced concrete shaft, as IS 1893 (Part 2) takes them; Part 1 gives no R for "
             "tanks");
  const std::pair<const char*, const ShaftCase*> states[] = {{"full", &sh.full},
                                                             {"empty", &sh.empty}};
  for (const auto& [name, c] : states) {
    out.line("  The tank " + std::string(name) + ":");
    out.value("  Weight on the shaft", c->top, 1, "kN");
    out.value("  Seismic weight W", c->effectiveWeight, 1, "kN");
    out.value("  Period T = 2 pi sqrt(W / (g k))", c->period, 3, "s");
    out.value("  Sa/g x damping factor (Fig. 2, soil " + std::to_string(in.soil) + ")", c->saG, 3,
              "");
    out.value("  Ah = Z I Sa / (2 R g)", c->ah, 5, "");
    out.value("  Base shear VB = Ah W", c->baseShear, 1, "kN");
    out.value("  Height of the mass above the raft", c->lever, 3, "m");
    out.value("  Moment at the foot of the shaft", c->moment, 1, "kN.m");
  }

  out.heading("Shaft");
  if (!sh.found)
    out.note("no shaft thickness from 200 mm to " + withUnit(kShaftLimit, 0, "mm") +
             " (25 mm steps) passes IS 456 B-4.1 (a) full and empty and the direct stress "
             "without the earthquake: the search reached its "
             "limit and the shaft FAILS below; what else to change: a higher grade, or a wider "
             "shaft (a larger radius R0 of the bottom ring)");
  bool cracked = false;
  double tensionSteel = 0;
  for (const auto& [name, c] : states) {
    const std::string state = std::string(" (tank ") + name + ")";
    out.value("Axial load at the foot" + state, c->axial, 1, "kN");
    out.value("Direct stress P / A" + state, c->direct, 3, "N/mm2");
    out.value("Bending stress M / (pi r^2 t)" + state, c->bending, 3, "N/mm2");
    out.value("Extreme fibre P / A - M / Z" + state, c->direct - c->bending, 3, "N/mm2");
    out.check("IS 456 B-4.1 (a)",
              std::string("direct / (") + kSeismicIncreaseText + " sigma cc) + bending / (" +
                  kSeismicIncreaseText +
                  " sigma cbc), the 33 1/3 % increase of B-2.3 with the earthquake" + state,
              c->ratio, "<=", 1, 3, "", "thicken the shaft or use a higher grade");
    if (c->bending > c->direct) {
      out.check("IS 456 B-4.1 (b)",
                "resultant tension against 25 % of the resultant compression, uniaxial" + state,
                c->tensionRatio, "<=", 0.25, 3, "",
                "the shaft cracks: design it as a cracked section (IS 456 B-4.2), or widen it; "
                "the other limit of B-4.1 (b), three-fourths of the 7-day modulus of rupture, is "
                "not weighed here");
      cracked = cracked || c->tensionRatio > 0.25;
      tensionSteel = std::max(tensionSteel, c->tensionSteel);
    }
  }
  out.check("IS 456 Table 21",
            "direct stress P / A without the earthquake (tank full) against sigma cc",
            sh.full.direct, "<=", s.sigmaCc, 3, "N/mm2", "thicken the shaft or use a higher grade");
  const double vertical = 0.0012 * sh.thickness * 1000;
  if (tensionSteel > 0)
    out.line("  The extreme fibre is in tension: vertical steel " +
             withUnit(std::max(vertical, tensionSteel), 0, "mm2/m") +
             " there, the tension (M / Z - P / A) t / sigma st");
  else
    out.line("  No tension under the seismic moment: the least vertical steel of IS 456 "
             "Cl. 32.5, 0.12 %, " + withUnit(vertical, 0, "mm2/m"));
  faceBars(out, "  Vertical bars in two faces: ", std::max(vertical, tensionSteel) / 2, 300,
           kHeavyBars, sh.thickness, " each face",
           "a thicker shaft, to hold two layers on each face (IS 456 26.3.2 (c))", "the shaft");
  faceBars(out, "  Horizontal steel: IS 456 Cl. 32.5, 0.20 %, " +
                    withUnit(0.002 * sh.thickness * 1000, 0, "mm2/m") + " in two faces: ",
           0.001 * sh.thickness * 1000, 300, kShellBars, sh.thickness, " each face",
           "smaller bars, closer", "the shaft");

  const Raft r = designRaft(in, sh, s);
  out.heading("Circular raft");
  if (!r.fits)
    out.note("no raft up to " + withUnit(kRaftLimit, 1, "m") +
             " across keeps the pressures within the SBC and clear of uplift, full and empty: "
             "the search reached its limit and the raft FAILS below; what else to change: piles, "
             "or a heavier raft");
  out.value("Diameter", r.diameter, 2, "m");
  out.value("Thickness", r.thickness, 0, "mm");
  out.value("Mean pressure (P + raft) / A, tank full", r.full.pMean, 2, "kN/m2");
  checkBearing(out, "", "mean pressure against the SBC, tank full", r.full.pMean, in.sbc,
               "a larger raft, or piles");
  for (const auto& [name, p] : {std::pair<const char*, const RaftPressures*>{"full", &r.full},
                                {"empty", &r.empty}}) {
    const std::string state = std::string(", tank ") + name;
    checkBearing(out, "IS 1893 6.3.5.2",
                 "largest pressure with the earthquake against 1.25 SBC" + state, p->pMax,
                 1.25 * in.sbc, "a larger raft, or piles");
    out.check("", "least pressure with the earthquake (no uplift)" + state, p->pMin, ">=", 0, 2,
              "kN/m2", "a larger or heavier raft");
  }
  reportRaftStrength(out, in, s, sh, r);

  out.heading("Not checked here");
  out.notChecked("IS 875 (Part 3)", "wind on the container and the shaft",
                 "no form gives the wind; where it exceeds the earthquake it governs the shaft "
                 "and the raft");
  out.notChecked("IS 3370 (Part 2)",
                 "the bending of the shells at their joints with the rings (the domes, the wall "
                 "and the cone)",
                 "membrane forces only");
  out.notChecked("IS 1893 (Part 2)", "the impulsive and convective masses of the liquid",
                 "the liquid is taken to move with the container as one mass");
  tanks::notCheckedCrackWidth(out);
  out.notChecked("", "the staircase and the openings of the shaft", "none is given");
  if (cracked)
    out.notChecked("IS 456 B-4.2", "the stresses of the shaft as a cracked section",
                   "the shaft's section is taken uncracked; where its tension exceeds B-4.1 (b) "
                   "it must be designed as cracked");
  out.summary();
}

}  // namespace

RunEnd runIntzTank(const std::string& folder) {
  return runDesignEngine(
      folder, {"INTZ.DOC"}, "INTZ.DOC", "The Intz tank design stopped: ",
      [&](analysis::ResultSet& results) {
        const IntzInput in = readInput(folder);
        Geometry g;
        if (in.given) {
          g.R = in.diameter / 2, g.H = in.wallHeight, g.h1 = in.topRise;
          g.R0 = in.bottomRadius, g.h2 = in.bottomRise;
          g.theta = in.coneAngle * pi / 180;
          g.h0 = (g.R - g.R0) * std::tan(g.theta);
        } else {
          g = proportion(in);
        }
        Report out(results.open("INTZ.DOC"));
        reportTank(in, g, out);
      });
}

}  // namespace kvt::design::intz
