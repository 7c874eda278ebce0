// The container walls of a rectangular water tank by the approximate method: the bottom part of
// height h (the greater of H/4 and 1 m) a vertical cantilever, and above it, for L/B below 2,
// horizontal frame action of the four walls with the corner moments balanced; at L/B of 2 and
// above the long walls are vertical cantilevers and the short walls span between them. The
// vertical moment at the base is the greater of the method's and a plate's fixed at its base
// and sides (wall_plate.h): the cantilever of height h leaves the base a fraction of it. Direct
// tensions with the moments, steel on both faces, the uncracked-section checks, the shear at the
// base of each wall the plate's greatest along it. The underground
// tank adds the empty tank under earth pressure and the strip footing under the walls.
#pragma once

#include <string>
#include <vector>

#include "analysis/run_end.h"
#include "design/core/is456.h"
#include "design/core/report.h"
#include "design/core/tanks/tank_files.h"
#include "design/core/tanks/tank_report.h"

namespace kvt::design::tanks {

// The soil the empty underground tank is pushed by; no form gives it.
constexpr double kSoilDensity = 18;                     // kN/m3
constexpr double kSoilFrictionAngle = 30;               // degrees
constexpr double kActivePressureCoefficient = 1.0 / 3;  // Rankine, (1 - sin 30) / (1 + sin 30)
// Ground water about the tank: its own pressure, and the soil's submerged weight beside it.
constexpr double kWaterDensity = 9.81;  // kN/m3

// The plan of the tank from the wall rows: the longest wall as the long wall, the shortest as
// the short wall (one row: a square tank). Every wall is designed for the tallest row and the
// heaviest liquid of all the rows, so that no row is left weaker than the design.
struct TankPlan {
  const WallRow* longWall = nullptr;
  const WallRow* shortWall = nullptr;
  const WallRow* tallest = nullptr;
  const WallRow* heaviest = nullptr;
  double L = 0, B = 0, H = 0, density = 0;
};
TankPlan tankPlan(const Walls& walls);

// The moments and pulls of one wall strip, per metre: + moment puts the face away from the
// liquid in tension, - the liquid face.
struct WallAction {
  std::string where;  // "corner", "mid-span", "base"
  bool horizontal = true;
  double moment = 0;     // kN.m/m
  double tension = 0;    // kN/m (0 for none; compression is not counted)
  std::string loadCase;  // "tank full", "tank empty, earth outside"
  // At the base: the shear per metre (kN/m), the plate's greatest along the base or a
  // cantilever's, as `shearIs` says.
  double shear = 0;
  std::string shearIs;
};

// The approximate method's actions for a pressure rising `unitWeight` kN/m3 with depth.
struct ApproximateActions {
  double h = 0, p = 0;               // m; kN/m2 at height h
  bool frame = false;                // L/B below 2
  double femLong = 0, femShort = 0;  // kN.m/m
  double dfLong = 0, dfShort = 0;
  double corner = 0;  // kN.m/m, balanced, liquid face (L/B < 2)
  // The vertical moment at the base of each wall (kN.m/m, its magnitude): the method's
  // cantilever, the plate's (coefficient x unitWeight H^3, by the wall's length over H), the
  // greater of the two (`own`, the wall's with its base held fixed), the bottom slab's own edge
  // moment that meets it at the joint, and what the base is designed for: the greater of `own`
  // and the slab's, except for a wall the method takes as a cantilever (`statics`), whose base
  // moment is its load's whatever the joint turns.
  struct Base {
    double cantilever = 0, plateCoefficient = 0, plate = 0, own = 0, slab = 0, design = 0;
    // The plate's greatest shear along the base (coefficient, kN/m); a wall the method takes as a
    // cantilever carries its load to its base alone, w H^2 / 2; the base is checked for the
    // greater (`shear`).
    double shearCoefficient = 0, plateShear = 0, cantileverShear = 0, shear = 0;
    const char* shearIs = "the plate's";
    bool statics = false;
  } longBase, shortBase;
  std::vector<WallAction> longWall, shortWall;
};
// `slabUnderLong` and `slabUnderShort`: the bottom slab's own edge moments under the walls in
// this load case (0 where the slab's own case is the other one).
ApproximateActions approximateActions(double L, double B, double H, double unitWeight,
                                      const std::string& loadCase, bool reversed,
                                      double slabUnderLong = 0, double slabUnderShort = 0);

struct RectangularWallDesign {
  std::string name;  // "Long wall", "Short wall"
  double length = 0;
  double trialThickness = 0, thickness = 0;  // mm
  double d = 0, dRequired = 0;               // mm
  // The bars d is taken to: their size and the depth a second layer adds (mm).
  double depthBar = 0, depthLayers = 0;
  double minPerFace = 0;                     // mm2/m
  // Steel required and provided, horizontal and vertical, liquid face and outer face.
  double need[2][2] = {{0, 0}, {0, 0}};  // [horizontal, vertical][liquid, outer]
  // The vertical bars at the base raised for its shear (mm2/m, 0: none), [liquid, outer].
  double forShear[2] = {0, 0};
  SlabBars bars[2][2];
  double maxRatio = 0;
  std::string maxRatioAt;
  double directStress = 0;
  // The shear at the base in each load case: V / (b d), and tau c with pt of the vertical bars
  // on the face the base moment puts in tension.
  struct BaseShear {
    std::string loadCase;
    double shear = 0;            // kN/m
    std::string shearIs;         // "the plate's", "the cantilever's"
    bool liquidFace = true;      // the face in tension at the base
    double stress = 0, pt = 0;   // N/mm2, %
    double permissible = 0;      // N/mm2, IS 456 Table 23
  };
  std::vector<BaseShear> baseShears;
  // Where the base shear alone keeps a thinner wall from passing: the thickness every other
  // check passes at (mm; 0 where the shear does not set the thickness).
  double withoutShear = 0;
  bool barsFit = true;  // a bar size gives every face its steel
  bool adequate = false;
  ThicknessChoice choice;  // how the thickness was reached
};
// The checks of a wall at its thickness, as the thickness search weighs them.
std::vector<WallCheck> rectangularWallChecks(const RectangularWallDesign& w,
                                             const PermissibleStresses& s);
RectangularWallDesign designRectangularWall(const std::string& name, double length,
                                            const std::vector<WallAction>& actions,
                                            const PermissibleStresses& s, double H,
                                            double largestDimension);

// What the walls put on the bottom slab: each wall's base moment with its base held fixed, full
// and (under ground) empty with earth outside, and the pull of its base; and the slab's own
// edge moments under the walls.
WallsOnSlab wallsOnBottomSlab(const Walls& walls, bool underground, const Slabs& bottom);

// TANKOVHD (`underground` false) into OHTank.DOC and TANKGRND into UGtank.DOC.
analysis::RunEnd runRectangularTank(bool underground, const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::design::tanks
