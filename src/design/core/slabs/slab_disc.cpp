// SLABDISC: solid circular slabs under a uniform load, simply supported or clamped at the edge,
// designed on the elastic thin-plate moments with the yield-line moment shown beside them.
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "analysis/result_set.h"
#include "design/core/bar_lengths.h"
#include "design/core/engine_run.h"
#include "design/core/is456.h"
#include "design/core/params.h"
#include "design/core/report.h"
#include "design/core/slabs/circular.h"
#include "design/core/slabs/panel.h"
#include "design/core/slabs/slab_engines.h"
#include "design/core/ranges.h"
#include "runtime/numbers.h"

namespace kvt::design {

namespace {

using analysis::InputFault;
using analysis::RecordLine;
using analysis::RunEnd;

constexpr const char* kForm = "the circular slab form (\"Circular\")";
const std::vector<double> kBars = {8, 10, 12, 16};
constexpr double kFloor = 100, kCeiling = 500;  // mm, the thicknesses the design chooses from

struct Disc {
  int member = 0;
  double diameter = 0, load = 0, fy = 0, fck = 0;
  bool clamped = false;
};

struct DiscDesign {
  double D = 0, cover = 0, dOuter = 0, dInner = 0;
  PlateMoments m;
  double yield = 0;
  SlabLayer mesh, edgeTop;  // mesh both ways at the centre; radial top bars at a clamped edge
  double vu = 0, tauV = 0, tauC = 0, k = 0, tauCMax = 0;
  // The bars at the edge raised for its shear: the steel the shear needs (mm2/m, 0: none) and
  // the bars the moment had there.
  double forShear = 0;
  SlabBars forMoment;
  double basic = 0, kt = 0, allowed = 0, actual = 0;
};

std::vector<Disc> readDiscs(const std::string& folder) {
  ParameterFile csl(folder, "csl.cvl", kForm);
  const int n = wholeNumber(csl.next("the number of slabs"), 0, "the number of slabs", 1, 500);
  ParameterFile rows(folder, "csl1.cvl", kForm);
  std::vector<Disc> discs;
  for (int i = 0; i < n; ++i) {
    const RecordLine row = rows.next("slab " + std::to_string(i + 1) + " of the " +
                                     std::to_string(n) + " that csl.cvl counts");
    row.require(6);
    Disc d;
    d.member = static_cast<int>(measured(row, 0, "the slab number", Range::SerialNumber));
    d.diameter = measured(row, 1, "the diameter in m", Range::SlabSpan);
    d.load = measured(row, 2, "the load in kN/m2", Range::AreaLoad);
    const MaterialGrades g = gradesAt(row, 4, 3);
    d.fy = g.fy, d.fck = g.fck;
    d.clamped = wholeNumber(row, 5, "the condition number (1 clamped, 2 simply supported)", 1,
                            2) == 1;
    discs.push_back(d);
  }
  return discs;
}

DiscDesign compute(const Disc& s, double D) {
  DiscDesign r;
  r.D = D;
  r.cover = nominalCover(Exposure::Mild);
  const double bar = kBars.back();
  r.dOuter = D - r.cover - bar / 2;
  r.dInner = r.dOuter - bar;
  const double a = s.diameter / 2;
  r.m = circularPlateMoments(s.load, a, s.clamped);
  r.yield = circularYieldMoment(s.load, a);
  const double least = minSlabSteel(1000, D, s.fy);
  // Both layers of the mesh take the inner layer's depth, so either way is safe.
  r.mesh = designSlabLayer(std::max(r.m.centreRadial, r.m.centreCircumferential), r.dInner,
                           least, slabMainSpacingLimit(r.dInner), s.fck, s.fy, kBars);
  if (s.clamped)
    r.edgeTop = designSlabLayer(-r.m.edgeRadial, r.dOuter, least,
                                slabMainSpacingLimit(r.dOuter), s.fck, s.fy, kBars);
  r.vu = s.load * a / 2;
  r.tauV = r.vu * 1000 / (1000 * r.dOuter);
  SlabLayer& atEdge = s.clamped ? r.edgeTop : r.mesh;
  r.tauC = tauC(s.fck, 100 * atEdge.bars.area / (1000 * atEdge.d));
  r.k = slabShearFactor(D);
  r.tauCMax = tauCMax(s.fck);
  // tau c rises with the pt of the bars at the edge: where the moment's leave it short they are
  // raised to the pt that carries the shear, where bars that keep their clear gap and the
  // section under-reinforced give it, before a thicker slab is tried.
  if (r.tauV <= 0.5 * r.tauCMax && slabFlexureHolds(atEdge, s.fck, s.fy))
    if (const auto raised = slabBarsForShear(r.tauV, r.k, s.fck, atEdge.d, atEdge.bars,
                                             slabMainSpacingLimit(atEdge.d), kBars,
                                             limitingSteel(1000, atEdge.d, s.fck, s.fy))) {
      r.forMoment = atEdge.bars;
      r.forShear = raised->steel;
      atEdge.bars = raised->bars;
      r.tauC = tauC(s.fck, 100 * atEdge.bars.area / (1000 * atEdge.d));
    }
  r.basic = basicSpanDepthRatio(s.clamped ? Support::Continuous : Support::Simple, s.diameter);
  const double fs = 0.58 * s.fy * r.mesh.required / r.mesh.bars.area;
  r.kt = tensionModificationFactor(100 * r.mesh.bars.area / (1000 * r.dInner), fs);
  r.allowed = r.basic * r.kt;
  r.actual = s.diameter * 1000 / r.dInner;
  return r;
}

// The checks of the slab's report that fail, by name (empty: the slab passes).
std::vector<std::string> failingChecks(const DiscDesign& r, const Disc& s) {
  std::vector<std::string> out;
  const auto layer = [&](const SlabLayer& l, const std::string& name) {
    if (const char* fails = slabLayerFailure(l, s.fck, s.fy))
      out.push_back(std::string(fails) + " " + name);
  };
  layer(r.mesh, "of the bottom mesh");
  layer(r.edgeTop, "of the edge top bars");
  // Each read as its row prints it, with the row's places.
  if (!holdsAsPrinted(r.tauV, "<=", r.k * r.tauC, 3)) out.push_back("shear (40.2.1.1)");
  if (!holdsAsPrinted(r.tauV, "<=", 0.5 * r.tauCMax, 3)) out.push_back("shear (40.2.3.1)");
  if (!holdsAsPrinted(r.actual, "<=", r.allowed, 2) && slabFlexureHolds(r.mesh, s.fck, s.fy))
    out.push_back("span / effective depth (23.2.1)");
  return out;
}

DiscDesign choose(const Disc& s, std::vector<std::string>& failing) {
  for (double D = kFloor;; D += 5) {
    DiscDesign r = compute(s, D);
    failing = failingChecks(r, s);
    if (failing.empty() || D >= kCeiling) return r;
  }
}

void report(Report& out, const Disc& s, const DiscDesign& r) {
  const double a = s.diameter / 2;
  out.heading("Slab " + std::to_string(s.member));
  out.value("Diameter", s.diameter, 3, "m");
  out.value("Radius a", a, 3, "m");
  out.value("Load q", s.load, 2, "kN/m2");
  out.assume("the load as typed is the factored load; no self weight is added");
  out.value("fck", s.fck, 0, "N/mm2");
  out.value("fy", s.fy, 0, "N/mm2");
  out.line(std::string("  Edge: ") + (s.clamped ? "clamped (condition 1)"
                                                 : "simply supported (condition 2)"));
  reportSearchedThickness(out, r.D, kFloor, kCeiling, failingChecks(r, s),
                          "flexure, shear and 23.2.1 on the diameter",
                          "a smaller diameter (an intermediate support or ring beam), a "
                          "lower load or a higher concrete grade");
  out.assume("clear cover " + withUnit(r.cover, 0, "mm") + " (Table 16, mild exposure); " +
             "effective depths with 16 mm bars: outer layer d = " + fixed(r.dOuter, 0) +
             " mm, inner layer d = " + fixed(r.dInner, 0) + " mm; bars offered 8, 10, 12, 16 mm");
  out.line("  Elastic thin-plate moments, Poisson's ratio 0.2 (sagging +):");
  if (s.clamped)
    out.line("    Mr = q (a2 (1 + v) - r2 (3 + v)) / 16,  Mt = q (a2 (1 + v) - r2 (1 + 3 v)) / 16");
  else
    out.line("    Mr = q (3 + v)(a2 - r2) / 16,  Mt = q (a2 (3 + v) - r2 (1 + 3 v)) / 16");
  out.value("  Centre, radial = circumferential", r.m.centreRadial, 2, "kN.m/m");
  out.value("  Edge, radial", r.m.edgeRadial, 2, "kN.m/m");
  out.value("  Edge, circumferential", r.m.edgeCircumferential, 2, "kN.m/m");
  out.value("  Yield-line moment q a2 / 6 (isotropic slab; for comparison)", r.yield, 2,
            "kN.m/m");
  out.note("the design takes the elastic moments, which " +
           std::string(s.clamped ? "sum to q a2 / 5 at centre and edge, above" : "exceed") +
           " the yield-line moment");
  reportSlabLayer(out, "Bottom mesh, both ways, for the centre moment", r.mesh, s.fck, s.fy,
                  "");
  if (s.clamped) {
    reportSlabLayer(out, "Radial top bars at the clamped edge (spacing along the edge)",
                    r.edgeTop, s.fck, s.fy, "");
    // The diameter is the span the bars' L / 16 is taken on.
    const TopBarRun run = topBarRun(a - r.m.contraflexureRadius, r.dOuter, r.edgeTop.bars.dia,
                                    s.diameter, s.fck, s.fy, 0, a);
    out.line("    The radial moment changes sign at r = " +
             withUnit(r.m.contraflexureRadius, 3, "m") + ", " +
             withUnit(run.contraflexure, 3, "m") + " in from the edge: top bars run " +
             withUnit(run.length, 3, "m") +
             " in from the edge (past that circle by the greatest of d, 12 dia and the diameter / "
             "16, " + withUnit(run.past, 3, "m") + ", 26.2.3.4; at least Ld = " +
             withUnit(run.ld, 3, "m") + ", 26.2.1; rounded up to the next mm); circumferential "
             "top bars of the least steel tie them");
  }
  out.line("  Shear at the edge: Vu = q a / 2 = " + withUnit(r.vu, 2, "kN/m"));
  if (r.forShear > 0)
    out.line("    the " + std::string(s.clamped ? "top bars at the edge" : "bottom mesh") +
             " for the moment, " + r.forMoment.text() + ", leave k tau c below tau v: raised "
             "for the shear at the edge to " + withUnit(r.forShear, 0, "mm2/m") + " (pt " +
             fixed(r.forShear / (10 * (s.clamped ? r.edgeTop : r.mesh).d), 3) + " %, whose tau "
             "c of Table 19 carries it), the bars provided above, before a thicker slab");
  out.value("  tau v", r.tauV, 3, "N/mm2");
  out.check("40.2.1.1", "tau v <= k tau c (k = " + fixed(r.k, 2) + ")", r.tauV, "<=",
            r.k * r.tauC, 3, "N/mm2", "increase the slab thickness");
  out.check("40.2.3.1", "tau v <= 0.5 tau c,max", r.tauV, "<=", 0.5 * r.tauCMax, 3, "N/mm2",
            "increase the slab thickness");
  if (!s.clamped) {
    out.line("  Anchorage of the bottom mesh at the simply supported edge (26.2.3.3 c), V = q a "
             "/ 2:");
    out.assume(kSlabEdgeAnchorageAssumption);
    checkSlabEdgeAnchorage(out, "the edge", r.mesh, s.fck, s.fy, r.vu);
  }
  // kt of a mesh past Mu,lim would be worked on steel that is not provided.
  if (!slabFlexureHolds(r.mesh, s.fck, s.fy)) {
    out.notChecked("23.2.1",
                   "diameter / d <= basic " +
                       basicRatioText(s.clamped ? Support::Continuous : Support::Simple,
                                      s.diameter) +
                       " x kt",
                   "no steel is designed for this span: its section fails 38.1");
    return;
  }
  out.line("  Span / effective depth (23.2.1) on the diameter: basic " +
           basicRatioText(s.clamped ? Support::Continuous : Support::Simple, s.diameter) +
           (s.clamped ? ", the clamped edge taken as continuous" : ", simply supported") +
           "; kt = " + fixed(r.kt, 3));
  out.assume(kModificationFitNote);
  out.check("23.2.1", "diameter / d <= basic x kt", r.actual, "<=", r.allowed, 2, "",
            "increase the slab thickness");
}

void design(const std::string& folder, analysis::ResultSet& results) {
  const std::vector<Disc> discs = readDiscs(folder);
  std::vector<DiscDesign> designs;
  std::vector<std::string> failing;
  for (const Disc& d : discs) designs.push_back(choose(d, failing));
  Report out(results.open("SLABC.DOC"));
  out.title("DESIGN OF CIRCULAR SLABS UNDER UNIFORM LOAD (IS 456:2000, LIMIT STATE)");
  out.heading("Input (csl.cvl, csl1.cvl)");
  out.line("  Slab  Diameter (m)  Load (kN/m2)  fy (N/mm2)  fck (N/mm2)  Condition");
  for (const Disc& d : discs)
    out.line("  " + fixedColumn(d.member, 0, 4) + fixedColumn(d.diameter, 3, 14) +
             fixedColumn(d.load, 2, 14) + fixedColumn(d.fy, 0, 12) +
             fixedColumn(d.fck, 0, 13) + (d.clamped ? "  1 clamped" : "  2 simply supported"));
  for (std::size_t i = 0; i < discs.size(); ++i) report(out, discs[i], designs[i]);
  out.summary();
}

}  // namespace

RunEnd runSlabDisc(const std::string& folder) {
  return runDesignEngine(folder, {"SLABC.DOC"}, "SLABC.DOC",
                         "The circular slab design stopped: ",
                         [&](analysis::ResultSet& results) { design(folder, results); });
}

}  // namespace kvt::design
