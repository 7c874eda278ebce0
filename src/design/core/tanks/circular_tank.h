// The container wall of a circular water tank, base fixed or hinged, top free, under the
// triangular pressure of the liquid: ring tension and vertical moment by shell theory, hoop
// steel band by band on both faces, vertical steel for the moments, the uncracked-section
// checks, least steel and spacing, and the shear at the base joint. Working stress to IS 3370
// with the permissible stresses of the suite's tables.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/run_end.h"
#include "design/core/is456.h"
#include "design/core/report.h"
#include "design/core/tanks/cylindrical_wall.h"
#include "design/core/tanks/tank_files.h"
#include "design/core/tanks/tank_report.h"

namespace kvt::design::tanks {

constexpr double kPoisson = 0.2;

struct HoopBand {
  double top = 0, bottom = 0;  // m below the top of the wall
  double tension = 0;          // kN/m, the greatest in the band
  double required = 0;         // mm2/m, both faces together
  double perFace = 0;          // mm2/m, the greater of half the required and the least steel
  SlabBars bars;               // each face
  double stress = 0;           // N/mm2, direct tension on the uncracked section
};

struct WallPoint {
  double depth = 0;                   // share of H below the top
  double ringCoef = 0, tension = 0;   // -, kN/m
  double momentCoef = 0, moment = 0;  // -, kN.m/m (+ outer face in tension)
  double ratio = 0;                   // combined tension ratio
};

struct CircularWallDesign {
  double height = 0, innerDiameter = 0, density = 0;
  double trialThickness = 0, thickness = 0;  // mm
  double radius = 0;                         // m, mid-surface
  double shape = 0, beta = 0, betaH = 0;
  std::array<WallPoint, 11> points;
  double maxTension = 0, maxTensionDepth = 0;      // kN/m, m
  double liquidMoment = 0, liquidMomentDepth = 0;  // kN.m/m (<= 0), m
  double outerMoment = 0, outerMomentDepth = 0;    // kN.m/m (>= 0), m
  double maxRatio = 0, maxRatioDepth = 0;
  double baseShear = 0;  // kN/m
  std::array<HoopBand, 10> bands;
  double minPerFace = 0;                         // mm2/m
  double hoopDia = 0;                            // mm, the largest hoop bar
  double hoopDepth = 0;                          // mm, the deepest hoops' layers
  double d = 0, dRequired = 0;                   // mm, vertical steel
  double liquidRequired = 0, outerRequired = 0;  // mm2/m
  SlabBars liquidBars, outerBars;
  double liquidForShear = 0, outerForShear = 0;  // mm2/m the base shear raises them to (0: none)
  double shearStress = 0, shearPermissible = 0;  // N/mm2
  bool barsFit = true;                           // a bar size gives every face its steel
  bool adequate = false;                         // every check passes at this thickness
  ThicknessChoice choice;                        // how the thickness was reached
  double trialBaseShear = 0, limitBaseShear = 0; // kN/m, when no thickness passes
  // A fixed base whose joint the bottom slab's own edge moment (`slabEdge`, kN.m/m: q R^2 / 8 of
  // the slab held at the wall's mid-surface radius R, where the wall meets it) turns: that moment
  // differs from the fixed base's (`fixedBaseMoment`, its magnitude), more or less, and the wall
  // is also designed with its base taking it, held radially: `lambda` x the fixed base's forces
  // plus (1 - lambda) x the hinged base's, each value above the worse of the two.
  bool joint = false;
  double slabEdge = 0, fixedBaseMoment = 0, lambda = 0;
  std::array<WallPoint, 11> jointPoints;
  bool shearOnLiquidFace = false;  // the liquid face is in tension at the base: its pt for tau c
};

// The checks of a wall at its thickness, as the thickness search weighs them.
std::vector<WallCheck> circularWallChecks(const CircularWallDesign& w, const PermissibleStresses& s);

// The design of one wall at the least thickness (from the trial, 10 mm steps) at which every
// check passes; when none up to 1000 mm passes, at the thickness where the worst check is
// least, and its checks say what fails. `slabHeldLoad`: the service load (kN/m2) of a bottom
// slab whose edge the condition typed holds, 0 for one simply supported on the wall: held, the
// slab's own edge moment at the joint is q R^2 / 8 on the wall's mid-surface radius R, which a
// fixed base meets.
CircularWallDesign designCircularWall(const WallRow& row, const PermissibleStresses& s,
                                      BaseJoint base, double slabHeldLoad = 0);
// Its rows in the report.
void reportCircularWall(const CircularWallDesign& w, const WallRow& row,
                        const PermissibleStresses& s, BaseJoint base, Report& r);

// TANKHING (hinged base) and TANKFIX (fixed base): the cover slab, the bottom slab and every wall
// of sbs2.cvl, into CTank.DOC or CFTank.DOC of `folder`.
analysis::RunEnd runCircularTank(BaseJoint base, const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::design::tanks
