// SLABTOBM: the load of each panel of the last rectangular slab design to its four edge beams by
// the 45-degree rule, per edge the shape, the peak, the total and the uniform loads a beam
// design takes for bending and for shear.
#include <cmath>
#include <vector>

#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "design/core/engine_run.h"
#include "design/core/params.h"
#include "design/core/report.h"
#include "design/core/slabs/slab_engines.h"
#include "design/core/slabs/slab_to_beam.h"
#include "design/core/ranges.h"
#include "runtime/numbers.h"

namespace kvt::design {

namespace {

using analysis::InputFault;
using analysis::RecordLine;
using analysis::RunEnd;

constexpr const char* kRunFirst =
    "run \"Rectangular\" (the rectangular slab design) first: the slab loads come from its "
    "SLAB.DAT";

struct Panel {
  int member = 0;
  double lx = 0, ly = 0, w = 0, D = 0;
  int condition = 0;
  bool oneWay = false;
};

std::vector<Panel> readPanels(const std::string& folder) {
  if (analysis::RunMark::present(folder, "SLABRECT"))
    throw InputFault("the last rectangular slab design did not complete (" +
                     analysis::RunMark::reason(folder, "SLABRECT") +
                     "): " + std::string(kRunFirst));
  if (!parameterFileExists(folder, "SLAB.DAT"))
    throw InputFault(std::string("SLAB.DAT is missing: ") + kRunFirst);
  analysis::RecordLines dat(folder + "SLAB.DAT", analysis::Wording::Sentence);
  if (dat.atEnd()) throw InputFault(std::string("SLAB.DAT is empty: ") + kRunFirst);
  const RecordLine count = dat.next("the number of panels");
  const int n = wholeNumber(count, 0, "the number of panels", 1, 500);
  std::vector<Panel> panels;
  for (int i = 0; i < n; ++i) {
    if (dat.atEnd())
      throw InputFault("SLAB.DAT holds " + std::to_string(i) + " of its " + std::to_string(n) +
                       " panels: " + kRunFirst);
    const RecordLine row = dat.next("panel " + std::to_string(i + 1));
    row.require(7);
    Panel p;
    p.member = static_cast<int>(measured(row, 0, "the panel number", Range::SerialNumber));
    p.lx = measured(row, 1, "the shorter span in m", Range::SlabSpan);
    p.ly = measured(row, 2, "the longer span in m", Range::SlabSpan);
    p.w = measured(row, 3, "the load in kN/m2", Range::AreaLoad);
    p.condition = wholeNumber(row, 4, "the condition number", 1, 10);
    p.D = measured(row, 5, "the thickness in mm", Range::SlabThickness);
    p.oneWay = wholeNumber(row, 6, "the one-way flag", 0, 1) == 1;
    if (p.lx > p.ly) row.fault("the shorter span exceeds the longer one");
    panels.push_back(p);
  }
  return panels;
}

std::string edgeRow(const std::string& edge, const EdgeShare& e) {
  const auto f = [](double v, int d, int w) { return fixedColumn(v, d, w); };
  return "  " + edge + f(e.length, 3, 9) + "  " + shapeName(e.shape) +
         std::string(11 - shapeName(e.shape).size(), ' ') + f(e.peak, 2, 10) + f(e.total, 2, 11) +
         f(e.forBending, 2, 13) + f(e.forShear, 2, 12);
}

void distribute(const std::string& folder, analysis::ResultSet& results) {
  const std::vector<Panel> panels = readPanels(folder);
  Report r(results.open("LOAD.DOC"));
  r.title("SLAB LOADS ON THE SUPPORTING BEAMS (IS 456:2000, 24.5)");
  r.line("  From the last rectangular slab design (SLAB.DAT): " + std::to_string(panels.size()) +
         " panel(s).");
  r.assume("the load of each panel is its total factored load as designed, in kN/m2");
  r.assume("45-degree lines from the corners share a two-way panel: a triangle on each short "
           "edge (Lx), a trapezoid on each long edge (Ly); a one-way panel (condition 10 or "
           "Ly/Lx > 2) spans Lx onto its long edges only, shared by their continuity as IS 456 "
           "Table 13 shares a continuous slab's load: 0.6 w Lx to a continuous long edge and "
           "0.4 w Lx to the discontinuous one beside it, w Lx / 2 to each where both are alike "
           "(both continuous or both discontinuous)");
  r.line("  Equivalent uniform loads on a simply supported beam of the edge's length:");
  r.line("    for bending, the same mid-span moment: triangle w Lx / 3, trapezoid "
         "(w Lx / 2)(1 - 1 / (3 b2)), b = Ly / Lx;");
  r.line("    for shear, the same end reactions: the edge's total load / its length.");
  for (const Panel& p : panels) {
    r.heading("Panel " + std::to_string(p.member));
    r.value("Lx", p.lx, 3, "m");
    r.value("Ly", p.ly, 3, "m");
    r.value("w", p.w, 2, "kN/m2");
    r.line(std::string("  ") + (p.oneWay ? "One-way panel" : "Two-way panel") +
           " (condition " + std::to_string(p.condition) + ")");
    const EdgeShare shortEdge = shortEdgeShare(p.w, p.lx, p.ly, p.oneWay);
    const EdgeShare longEdge = longEdgeShare(p.w, p.lx, p.ly, p.oneWay);
    EdgeShare longEdges[2] = {longEdge, longEdge};
    // A one-way panel's long edges by their continuity; where one is continuous, it is edge 1.
    std::string continuity[2];
    if (p.oneWay) {
      const int continuous = oneWayContinuousLongEdges(p.condition);
      for (int k : {0, 1}) {
        const bool edge = k < continuous;
        longEdges[k] = oneWayLongEdgeShare(p.w, p.lx, p.ly, continuous, edge);
        continuity[k] = edge ? "  continuous" : "  discontinuous";
      }
      r.line("  Long edges: " +
             std::string(continuous == 2   ? "both continuous: w Lx / 2 to each"
                         : continuous == 1 ? "edge 1 continuous, edge 2 discontinuous: 0.6 w Lx "
                                             "and 0.4 w Lx"
                                           : "both discontinuous: w Lx / 2 to each") +
             " (IS 456 Table 13" +
             (continuous == 2 ? "; the slab design checks its own shear on Table 13's 0.6 w Lx "
                                "for imposed load"
                              : "") +
             ")");
    }
    r.line("  Edge        Length (m)  Shape     Peak (kN/m)  Total (kN)  UDL bending  UDL shear "
           "(kN/m)");
    r.line(edgeRow("Short edge 1", shortEdge));
    r.line(edgeRow("Short edge 2", shortEdge));
    r.line(edgeRow("Long edge 1 ", longEdges[0]) + continuity[0]);
    r.line(edgeRow("Long edge 2 ", longEdges[1]) + continuity[1]);
    const double edges = 2 * shortEdge.total + longEdges[0].total + longEdges[1].total;
    const double panel = p.w * p.lx * p.ly;
    r.line("  Sum of the four edges " + withUnit(edges, 2, "kN") + ", panel load w Lx Ly " +
           withUnit(panel, 2, "kN"));
    r.verdict("24.5", "the edges carry the whole panel load", std::abs(edges - panel) <=
                                                                  1e-9 * std::max(1.0, panel),
              "the shares do not add up: report this panel");
  }
  r.summary();
}

}  // namespace

RunEnd runSlabToBeam(const std::string& folder) {
  return runDesignEngine(folder, {"LOAD.DOC"}, "LOAD.DOC", "The slab loads were not distributed: ",
                         [&](analysis::ResultSet& results) { distribute(folder, results); });
}

}  // namespace kvt::design
