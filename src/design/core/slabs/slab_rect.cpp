// SLABRECT: every panel of the rectangular slab form designed by the one panel design that the
// water-tank engines use too.
#include <optional>
#include <stdexcept>
#include <vector>

#include "analysis/result_set.h"
#include "design/core/params.h"
#include "design/core/slabs/panel.h"
#include "design/core/slabs/slab_engines.h"
#include "design/core/ranges.h"
#include "runtime/files.h"
#include "runtime/numbers.h"

namespace kvt::design {

namespace {

using analysis::InputFault;
using analysis::RecordLine;
using analysis::RunEnd;

constexpr int kMaxPanels = 500;

struct Panel {
  SlabPanelInput input;
  double givenLonger = 0, givenShorter = 0;
  std::size_t line = 0;
};

struct SlabInput {
  double fck = 0, fy = 0;
  std::vector<Panel> panels;
};

SlabInput readInput(const std::string& folder) {
  SlabInput in;
  ParameterFile sb(folder, "sb.cvl", kSlabForm);
  const MaterialGrades g = gradesAt(sb.next("fck and fy"), 0, 1);
  in.fck = g.fck, in.fy = g.fy;
  ParameterFile sbs(folder, "sbs.cvl", kSlabForm);
  for (;;) {
    const RecordLine row = sbs.next("the end row 0,0,0,0,0,0 after the panels");
    row.require(6);
    bool end = true;
    for (std::size_t i = 0; i < 6; ++i) end = end && row.value(i) == 0;
    if (end) break;
    if (in.panels.size() == kMaxPanels)
      row.fault("more than " + std::to_string(kMaxPanels) + " panels");
    Panel p;
    p.line = row.number();
    p.givenLonger = measured(row, 1, "the longer span in m", Range::SlabSpan);
    p.givenShorter = measured(row, 2, "the shorter span in m", Range::SlabSpan);
    p.input.lx = p.givenShorter, p.input.ly = p.givenLonger;
    p.input.load = measured(row, 3, "the factored load in kN/m2", Range::AreaLoad);
    p.input.condition = wholeNumber(row, 4, "the condition number (1 to 10)", 1, 10);
    p.input.thickness = measuredOrZero(
        row, 5, "the thickness in mm (0 to let the design choose it)", Range::SlabThickness);
    p.input.member = static_cast<int>(in.panels.size()) + 1;
    p.input.fck = in.fck, p.input.fy = in.fy;
    // A row the design cannot take is refused here, before anything is written.
    try {
      (void)designRectangularPanel(p.input);
    } catch (const std::invalid_argument& e) {
      row.fault(std::string("panel ") + runtime::CStr(row.value(0)) + ": " + e.what());
    }
    in.panels.push_back(p);
  }
  if (in.panels.empty())
    throw InputFault("sbs.cvl holds no panel: enter at least one row in " +
                     std::string(kSlabForm) + " and press Finish");
  return in;
}

std::string layerText(const SlabLayer& l, const SlabInput& in) {
  if (!l.present) return "-";
  if (!slabFlexureHolds(l, in.fck, in.fy)) return "Mu > Mu,lim";
  return fixed(l.bars.dia, 0) + " @ " + fixed(l.bars.spacing, 0);
}

void writeChart(int file, const SlabInput& in, const std::vector<SlabPanelDesign>& designs) {
  runtime::Print(file, "RECTANGULAR SLAB PANELS: SCHEDULE OF STEEL (bar dia mm @ spacing mm c/c)");
  runtime::Print(file, "");
  runtime::Print(file,
                 "Panel   Lx (m)   Ly (m)  Type     D (mm)  Short bottom  Long bottom   Short top  "
                 "   Long top      Torsion mesh");
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const SlabPanelDesign& s = designs[i];
    std::string mesh = "-";
    if (s.fullCorners > 0)
      mesh = std::to_string(s.fullCorners) + " x " + layerText(s.torsion, in);
    if (s.halfCorners > 0)
      mesh = (mesh == "-" ? std::string() : mesh + ", ") + std::to_string(s.halfCorners) +
             " x " + layerText(s.torsionHalf, in);
    auto pad = [](std::string t, std::size_t w) {
      if (t.size() < w) t += std::string(w - t.size(), ' ');
      return t;
    };
    runtime::Print(file, pad(std::to_string(in.panels[i].input.member), 6) +
                             fixedColumn(s.lx, 3, 8) +
                             fixedColumn(s.ly, 3, 9) + "  " +
                             pad(s.oneWay ? "one-way" : "two-way", 7) +
                             fixedColumn(s.D, 0, 8) + "  " +
                             pad(layerText(s.shortBottom, in), 14) +
                             pad(layerText(s.longBottom, in), 14) +
                             pad(layerText(s.shortTop, in), 14) +
                             pad(layerText(s.longTop, in), 14) +
                             mesh + (s.failures ? "   (FAILS: see SLAB.DOC)" : ""));
  }
  runtime::Print(file, "");
  runtime::Print(file, "Torsion mesh: corners x bars of each of its four layers, over Lx/5 from "
                       "the corner (D-1.8 full, D-1.9 half).");
}

RunEnd design(const std::string& folder, analysis::ResultSet& results,
              analysis::RunMark& mark) {
  const SlabInput in = readInput(folder);
  Report r(results.open("SLAB.DOC"));
  r.title("DESIGN OF RECTANGULAR SLAB PANELS (IS 456:2000, LIMIT STATE)");
  r.heading("Input (sb.cvl, sbs.cvl)");
  r.value("fck", in.fck, 0, "N/mm2");
  r.value("fy", in.fy, 0, "N/mm2");
  r.line("  Panel  Longer span (m)  Shorter span (m)  Load (kN/m2)  Condition  Thickness (mm)");
  for (const Panel& p : in.panels)
    r.line("  " + fixedColumn(p.input.member, 0, 5) +
           fixedColumn(p.givenLonger, 3, 17) +
           fixedColumn(p.givenShorter, 3, 18) +
           fixedColumn(p.input.load, 2, 14) +
           fixedColumn(p.input.condition, 0, 11) +
           cell(runtime::CStr(p.input.thickness), 16));
  r.line("  Conditions 1 to 9 are the nine cases of IS 456 Table 26 in its order; 10 is a one-way "
         "slab. A thickness of 0 is chosen by the design.");
  r.assume("the load given is the total factored load (1.5 (DL + LL)) on the panel");
  std::vector<SlabPanelDesign> designs;
  for (const Panel& p : in.panels) designs.push_back(designRectangularPanel(p.input, r));
  r.heading("Not checked here");
  r.notChecked("", "pattern loading and unlike neighbours",
               "each panel is designed alone for its whole load on Table 26's coefficients "
               "(Table 12's for a one-way panel); the loads of the panels around it are not "
               "varied, and where two panels meeting at an edge differ in span, load or edge "
               "conditions their moments at that edge are not made equal here");
  r.summary();

  const int chart = results.open("CHARTS.DOC");
  writeChart(chart, in, designs);
  // What the slab-to-beam run needs of each panel: spans, load and how it spans.
  const int dat = results.open("SLAB.DAT");
  runtime::Write(dat, static_cast<int>(designs.size()));
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const SlabPanelDesign& s = designs[i];
    runtime::Write(dat, in.panels[i].input.member, s.lx, s.ly, in.panels[i].input.load,
                   s.condition, s.D, s.oneWay ? 1 : 0);
  }
  results.commit();
  mark.clear();
  return RunEnd{RunEnd::Completed, {}};
}

}  // namespace

RunEnd runSlabRect(const std::string& folder) {
  analysis::ResultSet results(folder, {"SLAB.DOC", "CHARTS.DOC", "SLAB.DAT"}, "SLAB.DOC",
                              analysis::ResultSet::ReportRows::Plain);
  std::optional<analysis::RunMark> mark;
  const RunEnd end = analysis::guardedRun(
      [&] {
        // Until SLAB.DAT is complete the slab-to-beam run refuses it.
        mark.emplace(folder, "SLABRECT");
        return design(folder, results, *mark);
      },
      "The slab design stopped: ");
  if (!end.completed()) {
    if (!results.committed()) results.fail(end.message);
    if (mark) mark->fail(end.message);
  }
  return end;
}

}  // namespace kvt::design
