// What the four water-tank programs share: the run (inputs read whole first, the report never
// half old, the status and the closing line of a stopped run), the materials block, the least
// steel and spacing checks of a wall, and the cover and bottom slab rows.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "analysis/run_end.h"
#include "design/core/is456.h"
#include "design/core/report.h"
#include "design/core/tanks/tank_files.h"
#include "design/core/tanks/tank_slabs.h"

namespace kvt::design::tanks {

// The least wall thickness the design takes: two layers of bars with their cover must fit.
constexpr double kLeastWallThickness = 150;  // mm
// Nominal cover of the walls: IS 456 Table 16 "moderate", surfaces continuously under water.
constexpr double kWallCover = 30;  // mm

struct TankRun {
  std::string report;  // the report file's name
  std::string title;
  BottomSlabKind bottomSlab = BottomSlabKind::Unstated;
  // What the walls put on the bottom slab, and the slab's own edge moments they meet (worked
  // before the report is written).
  std::function<WallsOnSlab(const Walls&, const Slabs&)> onBottomSlab;
  // A round tank's slabs are the round plates under and over its wall of this inner diameter
  // (m): the rows are read as such. Empty for a rectangular tank.
  std::function<double(const Walls&)> roundDiameter;
  bool footing = false;  // the underground tank reads fbt.cvl too
  std::function<void(const Walls&, const WallsOnSlab&, Report&)> walls;
  // The strip footing, given what the walls put on the bottom slab (`onBottomSlab`'s).
  std::function<void(const Walls&, const StripFootingInput&, const std::optional<Slabs>&,
                     const WallsOnSlab&, Report&)>
      stripFooting;
};

analysis::RunEnd runTank(const TankRun& run, const std::string& folder);

// The bars of a wall face for `need` mm2 per m, from 8 to 25 mm at most `spacingLimit` apart;
// `ok` turns false (and the largest bar at the closest spacing is returned) when no size can
// give the steel.
// One layer, or two vertically in line (IS 456 26.3.2 (c)) when one layer cannot keep the
// clear gap and a wall `thickness` mm thick holds them on both faces.
SlabBars wallFaceBars(double need, double spacingLimit, bool& ok, double thickness);
// The bars of one face of a wall or shell `thickness` mm thick for `need` mm2 per m, from
// `sizes` at most `spacingLimit` apart: one layer, or two vertically in line (IS 456 26.3.2 (c))
// when one layer cannot keep the clear gap and two layers fit on both faces.
SlabBars chooseFaceBars(double need, double spacingLimit, const std::vector<double>& sizes,
                        double thickness);
// Whether a wall or shell `thickness` mm thick holds two layers of `dia` mm bars on each face,
// with a bar of the other direction and the cover outside them.
bool twoLayersFit(double thickness, double dia);
// How much deeper than one layer of its size the layers of `bars` reach into the section (mm).
double extraLayerDepth(const SlabBars& bars);
// Refuses a wall that even at the thickest wall tried cannot be reinforced.
[[noreturn]] void wallOutsideTheDesign(const std::string& wall);

// The tightest clear gap between the bars given, over the gap IS 456 26.3.2 asks
// (max(bar, 25 mm) / gap): above 1 the bars are too close.
double clearGapRatio(const std::vector<const SlabBars*>& bars);
// The check of that gap, printed with its clause for the tightest of the bars given.
void reportClearGap(Report& r, const std::vector<const SlabBars*>& bars, const std::string& remedy);

// One check of a wall at a trial thickness, as the search for the thickness sees it: demand
// over capacity, failing above 1, and what to change when thickening cannot make it pass.
struct WallCheck {
  std::string name;
  double ratio = 0;
  std::string remedy;
};
// The search for a wall's thickness: the least thickness from `trial` to `limit` (in steps of
// `step`) at which every check passes; when none passes, the thickness at which the worst
// check is least (the thinner of equals), so that a check that thickening makes worse stops
// the wall where it is best, and the report says what still fails and what else to change.
struct ThicknessChoice {
  double trial = 0, limit = 0, step = 0, adopted = 0;
  bool passes = false;
  std::vector<WallCheck> atTrial, atAdopted, atLimit;
  // The least thickness at which every check that still fails at the adopted one is the only
  // failure (0: no such thickness).
  double othersPassFrom = 0;
};
ThicknessChoice chooseThickness(double trial, double limit, double step,
                                const std::function<std::vector<WallCheck>(double)>& checksAt);
// The rows that say how the thickness was reached; when nothing passes, the limit, the checks
// still failing with their ratios at the trial, adopted and limit thicknesses, and what to do.
void reportThicknessChoice(Report& r, const ThicknessChoice& c);

// The grades and the permissible stresses of the walls, with k, j and Q.
void reportMaterials(Report& r, const Walls& walls);

// The crack width the walls' design leaves to the crack width calculator, counted apart from the
// checks made.
void notCheckedCrackWidth(Report& r);

// Each face's bars against the least steel of the surface zones, and their spacing.
void reportLeastSteelAndSpacing(Report& r, double minPerFace, double D, double largestDimension,
                                std::initializer_list<const SlabBars*> bars, double spacingLimit);

}  // namespace kvt::design::tanks
