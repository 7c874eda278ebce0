// TRUSSDES: the members of the last truss analysis as structural steel members by working
// stresses, as the suite's page on truss members and fillet welds gives the rules: tension on
// the gross area, compression by the Merchant-Rankine formula with its slenderness limits,
// axial force with the end moments of the fixed joints, and the fillet weld to the gusset.
// Report Truss.DOC.
#pragma once

#include <string>

#include "analysis/last_analysis.h"
#include "analysis/run_end.h"
#include "design/core/report.h"

namespace kvt::design {

inline constexpr double kTrussSteelModulus = 200000;  // N/mm2
inline constexpr double kWeldShearStress = 108;       // N/mm2, permissible shear in a fillet weld

// fy by the thickness of the thickest element (IS 2062 plates: 250, 240, 230 N/mm2).
double trussYieldStress(double thickness);
// Allowable axial compression by Merchant-Rankine: 0.6 fcc fy / (fcc^1.4 + fy^1.4)^(1/1.4),
// fcc = pi^2 E / (l/r)^2.
double allowableCompression(double slenderness, double fy);
// Least fillet weld size by the thicker plate, mm.
double minimumWeldSize(double thickerPlate);

// The section's least radius of gyration (about its minor principal axis), mm, and the values
// the design takes from it.
struct TrussSection {
  bool steel = false;
  double area = 0;       // mm2
  double rMin = 0;       // mm
  double zBending = 0;   // mm3, about the axis of bending in the truss's plane
  double thickness = 0;  // mm, of the thickest element
  double thinnest = 0;   // mm, of the thinnest element
  double depth = 0;      // mm, overall in the plane
};
TrussSection trussSection(const analysis::AnalysedMember& m);

struct TrussMemberDesign {
  int member = 0;
  bool designed = false;
  std::string why;    // when not designed
  double force = 0;   // service axial force of larger size, kN, tension positive
  double moment = 0;  // service end moment, kN.m
  double loadFactor = 1;
  double fy = 250;
  double stress = 0;   // N/mm2 axial
  double allowed = 0;  // N/mm2
  double slenderness = 0;
  double interaction = 0;  // fa/Fa + fb/Fb; infinite where fa >= 0.6 fcc (it fails in compression)
  double weldSize = 0, weldLength = 0;  // mm: size and effective length
};
// Designs member `m` of the last truss analysis, writing its rows to `r`.
TrussMemberDesign designTrussMember(const analysis::AnalysedMember& m, int combinations, Report& r);

analysis::RunEnd runTrussDesign(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::design
