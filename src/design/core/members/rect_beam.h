// RECTBEAM: every beam (horizontal member) of the last plane or space analysis designed as a
// rectangular reinforced concrete section by IS 456 limit state, with the grades, limiting depth
// and support condition of bem.cvl. Report Desbm.DOC, schedule CHART.DOC.
#pragma once

#include <string>
#include <vector>

#include "analysis/last_analysis.h"
#include "analysis/run_end.h"
#include "design/core/bar_lengths.h"
#include "design/core/is456.h"
#include "design/core/members/member_run.h"
#include "design/core/report.h"

namespace kvt::design {

struct BeamParameters {
  double fy = 415, fck = 20;
  double limitingDepth = 0;  // mm
  int condition = 3;         // 2 simply supported, 3 continuous
};
// bem.cvl of `folder`; a missing file or a value outside the design's range is an input fault.
BeamParameters readBeamParameters(const std::string& folder);

// The design of one beam, its key figures kept for the schedule and for checking.
struct BeamZone {
  double mu = 0;  // design moment, kN.m (with the torsion's share where there is one)
  Flexure flexure;
  double astRequired = 0;  // mm2, at least the minimum
  BeamBars bars;
  int combination = 0;
  double d = 0;   // mm, effective depth the steel was worked with: to the bars placed
  double dc = 0;  // mm, from the tension face to the centroid of those bars (as taken)
  // The bars placed exceed the steel of a singly reinforced section at xu,max: the face is made
  // doubly reinforced so that xu stays within xu,max (38.1).
  bool overBars = false;
  double ascForMoment = 0;  // mm2, the compression steel Annex G-1.2 gives for mu alone
};

// The span a beam member is part of (support to support, or support to a free end), and the
// section whose steel governs the span's deflection: at its largest sagging moment, or at the
// support of a cantilever.
struct BeamSpan {
  double length = 0;    // m, joint centre to joint centre
  std::string members;  // "members 1 and 2"
  bool cantilever = false;
  BeamEnd ip = BeamEnd::Supported, tp = BeamEnd::Supported;  // this member's ends
  bool steelKnown = false;                                   // the fields below are set
  int governingMember = 0;
  double b = 0, d = 0;              // mm
  double ast = 0, astRequired = 0;  // mm2 of tension steel placed, needed there
  double compressionSteel = 0;      // mm2 on the other face, where it is needed (kc)
  // How the bars end at each end of this member (IP, then TP).
  struct EndBars {
    int joinedTo = 0;     // the member of the span it is joined to in line (a joined end)
    bool hogs = false;    // a supported end with a hogging moment in some combination
    TopBarRun top;        // the top bars from a supported end into the span
    int behind = 0;       // the beam in line on the far side of the support (0: none)
    TopBarRun behindTop;  // the top bars it runs from that support
  };
  EndBars ends[2];
};
struct BeamDesign {
  int member = 0;
  bool designed = false;
  std::string why;                       // when not designed
  std::string referral;                  // what in the suite, or by hand, designs it then
  bool sectionFails = false;             // not designed because the section cannot carry Mu
  double b = 0, D = 0, d = 0, span = 0;  // d of the span steel; span of the member's run
  BeamSpan runSpan;
  BeamZone topLeft, bottom, topRight;
  double vu = 0, tu = 0, plane2Moment = 0;
  Stirrups stirrups;
  double stirrupSpacing = 0;  // mm, the one given
  bool stirrupsDesigned = false;  // false where the section cannot carry its shear
  double stirrupDia = 8, stirrupLegs = 2;
  double spanDepth = 0, spanDepthAllowed = 0;
  double sideFaceSteel = 0;  // mm2 each face
  int failures = 0, unchecked = 0;
};

// The span of every horizontal member of `a` (by member index), with the steel that governs
// each span's deflection; other members have a span of no length.
std::vector<BeamSpan> beamSpans(const analysis::LastAnalysis& a, const BeamParameters& p);

// Designs member `m` and writes its rows to `r` (when given); `span` as beamSpans gives it,
// worked here when not given.
BeamDesign designBeam(const analysis::AnalysedMember& m, const analysis::LastAnalysis& a,
                      const BeamParameters& p, Report* r, const BeamSpan* span = nullptr);

analysis::RunEnd runRectBeam(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::design
