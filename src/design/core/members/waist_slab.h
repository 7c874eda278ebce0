// WAISTSLB: a waist-slab staircase modelled as a plane frame (flights and landings as members of
// the slab's width) and analysed; each member designed as a one-way slab per metre of width from
// its analysed moments and shears, with the grades and the depth of ctslab1.cvl. Report
// CTslab.DOC.
#pragma once

#include <string>

#include "analysis/last_analysis.h"
#include "analysis/run_end.h"
#include "design/core/is456.h"

namespace kvt::design {

struct StairParameters {
  double fy = 415, fck = 20;
  double depth = 0;  // mm, the depth to keep; 0 takes each member's analysed depth
};
StairParameters readStairParameters(const std::string& folder);

struct StairMember {
  int member = 0;
  bool flight = false;                                  // inclined
  double width = 0, D = 0;                              // mm
  // mm, the effective depths to the bars placed: the main (bottom) bars, the top bars at IP
  // and TP.
  double d = 0, dTopIp = 0, dTopTp = 0;
  double sagging = 0, hogIp = 0, hogTp = 0, shear = 0;  // per metre width: kN.m/m, kN/m
  double astBottom = 0, astTopIp = 0, astTopTp = 0, astDistribution = 0;  // mm2/m
  SlabBars bottom, topIp, topTp, distribution;
  // Shear at each end (IP, then TP), on the depth and the steel ratio of the bars in tension
  // there: the top bars where the end hogs, the bottom bars where it does not (the lesser where
  // the combinations give both).
  struct EndShear {
    double v = 0;                // kN/m
    double d = 0, pt = 0;        // mm, %
    bool top = false;            // tauc taken with the top bars
    bool both = false;           // the end hogs and sags in turn: the lesser face taken
    double tauV = 0, tauCk = 0;  // N/mm2
  };
  EndShear ends[2];
  double tauV = 0, tauCk = 0;  // N/mm2, at the end nearer its limit
};
StairMember designStairMember(const analysis::AnalysedMember& m, const StairParameters& p);

analysis::RunEnd runWaistSlab(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::design
