// The limit-state design of one rectangular slab panel supported on four edges, for the
// rectangular slab engine and for the cover and bottom slabs of the water-tank engines:
// IS 456:2000 Annex D-1 (Table 26) for a panel restrained on its edges, a simply supported
// one-way strip for condition 10 or Ly/Lx above 2. Moments per metre width; steel both ways
// as bar @ spacing; shear (40.2, k of 40.2.1.1); span/effective depth (23.2.1).
#pragma once

#include <string>
#include <vector>

#include "design/core/is456.h"
#include "design/core/report.h"

namespace kvt::design {

struct SlabPanelInput {
  int member = 0;          // the panel's number, for the report
  double lx = 0, ly = 0;   // spans, m; given the other way round they are swapped, said so
  double load = 0;         // total factored load, kN/m2 (no self weight is added)
  int condition = 0;       // 1..9 Table 26's cases in order, 10 one-way
  double thickness = 0;    // overall depth D, mm; 0: chosen by the design
  double fck = 20, fy = 415;                            // N/mm2
  Exposure exposure = Exposure::Mild;                   // the clear cover by Table 16
  std::vector<double> barSizes = {8, 10, 12};           // mm, the bars offered
  double minThickness = 100;                            // mm, the least D the design chooses
  // The load pushes up (the soil's pressure under a base slab): the panel bends the other way,
  // so the span steel lies in the top face and the edge steel in the bottom face, and the bars'
  // runs from the edges are the bottom bars'. The numbers are the same.
  bool upward = false;
  // The span face is in tension at the edges too (a base slab whose walls' base moments cross
  // the span): the span bars run the whole span and on into the supports at every edge.
  bool spanBarsThroughEdges = false;
  // The caller places more steel at the edges than this design (a tank's bottom slab, by working
  // stress) and checks the shear with those bars: here the shear is printed, not checked or
  // weighed in the thickness chosen.
  bool shearCheckedWithPlacedBars = false;
};

// One layer of steel per metre width.
struct SlabLayer {
  double moment = 0;       // kN.m/m (0 where the layer is set by a rule, not a moment)
  double d = 0;            // mm, the effective depth of the layer
  double required = 0;     // mm2/m, by flexure (0 without a moment)
  double minimum = 0;      // mm2/m, 26.5.2.1 or the rule that sets the layer
  SlabBars bars;           // what is provided
  bool present = false;    // a layer the panel has
};

struct SlabPanelDesign {
  double lx = 0, ly = 0, ratio = 0;
  bool swapped = false;    // the spans were given longer first the other way round
  bool oneWay = false;
  int condition = 0;
  double D = 0, cover = 0; // mm
  bool thicknessChosen = false;
  // Table 26's coefficients (two-way) and the moments, kN.m/m.
  double alphaXNeg = 0, alphaXPos = 0, alphaYNeg = 0, alphaYPos = 0;
  double mxNeg = 0, mxPos = 0, myNeg = 0, myPos = 0;
  // Short-span steel (bars along Lx, the outer layer) and long-span steel (along Ly, inner):
  // the span layers (`*Bottom`) and the edge layers (`*Top`), named for a load pushing down; an
  // upward load puts them in the other faces (spanFace, edgeFace).
  SlabLayer shortBottom, shortTop, longBottom, longTop;
  bool upward = false;
  SlabLayer edgeStrip;     // D-1.7: the edge strips' steel, both ways (two-way)
  SlabLayer torsion;       // D-1.8: each of the four layers of a full corner mesh
  SlabLayer torsionHalf;   // D-1.9: each layer of a half mesh
  double torsionLength = 0;        // m, Lx / 5 from the edges
  int fullCorners = 0, halfCorners = 0;
  // Shear at the long edges.
  double vu = 0, tauV = 0, tauC = 0, k = 0, tauCMax = 0;  // kN/m, N/mm2
  // The top bars at the long edges raised for the shear: the steel it needs (mm2/m, 0: not
  // raised) and the bars the moment had there.
  double topForShear = 0;
  SlabBars topForMoment;
  // Span / effective depth.
  double basicRatio = 0, kt = 0, allowedRatio = 0, actualRatio = 0;
  bool selfWeightWarning = false;  // 1.5 x 25 kN/m3 x D alone exceeds the load
  // A panel with Ly/Lx above 2 spans one way; its continuous long edges (0, 1 or 2) carry the
  // hogging moment of IS 456 Table 12, w Lx2 / 9, in mxNeg and the top steel shortTop, which
  // runs `topRun` m into the span past the contraflexure `contraflexure` m from the edge.
  int continuousEdges = 0;
  double contraflexure = 0, topRun = 0;
  int failures = 0;                // checks that FAIL in the report
  std::vector<std::string> failing;  // the checks that fail, by name (empty: the panel passes)
};

// The face of a panel that holds its span steel and the one that holds its edge steel:
// "bottom" and "top" under a load pushing down, the other way round under an upward load.
const char* spanFace(const SlabPanelDesign& s);
const char* edgeFace(const SlabPanelDesign& s);

// The steel of one layer for `moment` (kN.m/m) at effective depth d (mm), at least `minimum`,
// with bars from `sizes` no further apart than `maxSpacing`. Above Mu,lim the steel for Mu,lim
// is given (a slab is made deeper, not given compression steel) and the flexure check fails.
SlabLayer designSlabLayer(double moment, double d, double minimum, double maxSpacing,
                          double fck, double fy, const std::vector<double>& sizes);
// A layer set by a rule as an area (mm2/m), not by a moment.
SlabLayer ruleSlabLayer(double area, double d, double maxSpacing,
                        const std::vector<double>& sizes);
// The layer's rows: moment, Mu,lim check, steel required, bars provided, their clear gap
// (26.3.2) and their check; a layer set by a rule prints `rule` in place of the moment rows. A
// section past Mu,lim prints no steel: it cannot be singly reinforced.
void reportSlabLayer(Report& r, const std::string& name, const SlabLayer& l, double fck,
                     double fy, const std::string& rule);
// Whether Mu <= Mu,lim holds for a layer, and its bars keep xu within xu,max (true for one
// without a moment).
bool slabFlexureHolds(const SlabLayer& l, double fck, double fy);
// The first of a layer's rows that fails, read as its report prints it: "Mu <= Mu,lim (38.1)",
// "steel provided" (the bars against the steel needed and the least) or "clear gap between bars
// (26.3.2)"; nullptr where they pass or the slab has no such layer. A thickness search and the
// report weigh a layer alike through it.
const char* slabLayerFailure(const SlabLayer& l, double fck, double fy);

// 26.2.3.3 (c) at a simple edge of a slab, as a counted row of `r`: all the bottom bars of `l`
// run into the support, so M1 is theirs (per metre); `vPerM` the shear there (kN/m); the bars'
// ends are confined by the support's reaction unless it pulls (`confined` false). L0 is not
// counted (the support's width is not known). A layer with no steel designed leaves it open.
void checkSlabEdgeAnchorage(Report& r, const std::string& where, const SlabLayer& l, double fck,
                            double fy, double vPerM, bool confined = true,
                            const std::string& face = "bottom");
// The assumption the rows above rest on, stated once where they are first used.
extern const char* const kSlabEdgeAnchorageAssumption;

// The basic span / effective depth ratio of 23.2.1 as used: "20" or, for a span above 10 m,
// "20 x 10 / 12.000 = 16.67 (23.2.1 b, span above 10 m)".
std::string basicRatioText(Support support, double spanM);

// A length in mm as it was typed, never rounded: 12.5 stays "12.5 mm".
std::string typedMm(double v);

// The thickness row of a design that searched the multiples of 5 mm from `from` up to `limit`
// for the least thickness at which every check passes. `failing` names the checks that still
// fail at the thickness taken: empty, the row says it was chosen and passes `passes`; else the
// search reached its limit, and the row says so, names those checks and `remedy` (what to
// change other than the thickness).
void reportSearchedThickness(Report& r, double D, double from, double limit,
                             const std::vector<std::string>& failing, const std::string& passes,
                             const std::string& remedy);

// Designs the panel and writes its rows (input echoed, assumptions, moments, steel, checks with
// PASS or FAILS) to `report`. Raises std::invalid_argument for a condition outside 1..10 or a
// span, load or grade the design cannot take; the engines refuse such rows before calling.
SlabPanelDesign designRectangularPanel(const SlabPanelInput& input, Report& report);

// The same design without a report (the thickness the design would choose, for instance).
SlabPanelDesign designRectangularPanel(const SlabPanelInput& input);

}  // namespace kvt::design
