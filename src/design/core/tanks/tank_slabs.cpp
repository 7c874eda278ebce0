#include "design/core/tanks/tank_slabs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "analysis/run_end.h"
#include "design/core/slabs/panel.h"
#include "design/core/tanks/working_stress.h"
#include "runtime/numbers.h"

namespace kvt::design::tanks {

namespace {

constexpr double kLeastBaseSlab = 200;  // mm

SlabPanelInput panelInput(const SlabRow& row, int index, const Slabs& s, double least) {
  SlabPanelInput in;
  in.member = index;
  in.lx = row.shorter;
  in.ly = row.longer;
  in.load = row.load;
  in.condition = row.condition;
  in.thickness = row.thickness > 0 ? std::max(row.thickness, least) : 0;
  in.fck = s.fck;
  in.fy = s.fy;
  // The underside of a cover slab and both faces of a bottom slab see the liquid or its vapour.
  in.exposure = Exposure::Moderate;
  in.minThickness = std::max(least, in.minThickness);
  return in;
}

void echo(Report& r, const Slabs& s, const std::string& file) {
  r.value("Concrete fck", s.fck, 0, "N/mm2");
  r.value("Steel fy", s.fy, 0, "N/mm2");
  r.assume("each row of " + file +
           " is a panel designed by limit state (IS 456 Annex D), the "
           "load as given, factored; clear cover for moderate exposure (IS 456 Table 16)");
}

std::string rowName(const SlabRow& row) {
  return "row " + runtime::CStr(row.member) + " (line " + std::to_string(row.line) + ")";
}

// The four layers of a panel with the moments that set them.
struct Layer {
  const char* name;
  const SlabLayer* layer;
};

// The liquid-retaining checks of a bottom slab panel at service load (factored / 1.5): the
// uncracked bending tension M / Z and the steel stress M / (As j d) of every layer, both faces
// (which face holds the liquid depends on the direction of the load: both are checked), and
// the least steel of the surface zones. Returns whether the section stays uncracked.
bool liquidChecks(Report* report, const SlabPanelDesign& d, const PermissibleStresses& s,
                  double largest) {
  const DesignConstants c = designConstants(s.sigmaCbc, s.sigmaStLiquidFace, s.modularRatio);
  const Layer layers[] = {{"short span, mid-span", &d.shortBottom},
                          {"short span, supports", &d.shortTop},
                          {"long span, mid-span", &d.longBottom},
                          {"long span, supports", &d.longTop}};
  const double least = minimumSteelPerFace(d.D, largest);
  bool uncracked = true;
  if (report) {
    Report& r = *report;
    r.line(
        "  Liquid-retaining checks by working stress (IS 3370), service moment = factored / 1.5:");
    r.value("Least steel each face, " + fixed(minimumSteelPercent(largest), 2) +
                " % of the surface zone " + fixed(surfaceZone(d.D), 0) + " mm",
            least, 0, "mm2/m");
  }
  for (const Layer& l : layers) {
    if (!l.layer->present) continue;
    const double m = l.layer->moment / 1.5;
    const double cbt = bendingTensionStress(m, d.D);
    uncracked = uncracked && cbt <= s.sigmaCbt;
    if (!report) continue;
    Report& r = *report;
    const double need = std::max(bendingSteel(m, s.sigmaStLiquidFace, c.j, l.layer->d), least);
    r.line("    " + std::string(l.name) + ": M = " + withUnit(m, 2, "kN.m/m") +
           ", d = " + withUnit(l.layer->d, 0, "mm"));
    r.check("IS 3370-2", std::string("bending tension M / Z, ") + l.name, cbt, "<=", s.sigmaCbt, 3,
            "N/mm2", "thicken the slab or use a richer concrete");
    if (l.layer->bars.area >= need) {
      r.check("IS 3370-2", std::string("steel for sigma st 130 N/mm2 and the least, ") + l.name,
              l.layer->bars.area, ">=", need, 0, "mm2/m", "use closer bars");
    } else {
      r.line("      the limit-state bars " + l.layer->bars.text() + " are less than the " +
             withUnit(need, 0, "mm2/m") + " for sigma st 130 N/mm2 and the least steel:");
      SlabBars more;
      try {
        more = chooseSlabBars(need, slabMainSpacingLimit(l.layer->d), {8, 10, 12, 16, 20});
      } catch (const NoBarFits& e) {
        r.verdict("IS 3370-2", std::string("steel provided, ") + l.name + ": " + e.what(), false,
                  "thicken the slab");
        continue;
      }
      r.line("      provide " + more.text() + " instead");
      r.check("IS 3370-2", std::string("steel provided, ") + l.name, more.area, ">=", need, 0,
              "mm2/m", "use closer bars");
    }
  }
  return uncracked;
}

}  // namespace

void validateSlabRows(const Slabs& s, bool bottom) {
  for (std::size_t i = 0; i < s.rows.size(); ++i) {
    try {
      (void)designRectangularPanel(
          panelInput(s.rows[i], static_cast<int>(i) + 1, s, bottom ? kLeastBaseSlab : 0));
    } catch (const std::invalid_argument& e) {
      throw analysis::InputFault(std::string(bottom ? "sbs1.cvl" : "sbs.cvl") + " line " +
                                 std::to_string(s.rows[i].line) + ": " + e.what());
    }
  }
}

void reportCoverSlab(Report& r, const std::optional<Slabs>& cover) {
  r.heading("Cover slab (sb.cvl, sbs.cvl)");
  if (!cover) {
    r.notChecked("", "the cover slab",
                 "sb.cvl or sbs.cvl is missing from the working folder: fill in the cover slab "
                 "form and press its Finish button; the rest of the tank is designed below");
    return;
  }
  echo(r, *cover, "sbs.cvl");
  for (std::size_t i = 0; i < cover->rows.size(); ++i) {
    r.line();
    r.line("  Cover slab " + rowName(cover->rows[i]) + ":");
    designRectangularPanel(panelInput(cover->rows[i], static_cast<int>(i) + 1, *cover, 0), r);
  }
}

void reportBottomSlab(Report& r, const Slabs& bottom, const Walls& walls) {
  r.heading("Bottom slab (sb1.cvl, sbs1.cvl)");
  echo(r, bottom, "sbs1.cvl");
  r.assume("a bottom slab is at least " + fixed(kLeastBaseSlab, 0) +
           " mm thick; for a slab on the ground the load given is the upward soil pressure of "
           "the empty tank");
  // The bottom slab holds the liquid: its grade is one the permissible stresses are held for
  // (refused on reading otherwise).
  const PermissibleStresses stresses = *findPermissibleStresses(bottom.fck);
  (void)walls;
  for (std::size_t i = 0; i < bottom.rows.size(); ++i) {
    const SlabRow& row = bottom.rows[i];
    SlabPanelInput in = panelInput(row, static_cast<int>(i) + 1, bottom, kLeastBaseSlab);
    const double largest = std::max(row.longer, row.shorter);
    // A thickness the design chooses grows until the slab stays uncracked at service load.
    bool uncracked = true;
    if (in.thickness == 0) {
      SlabPanelDesign d = designRectangularPanel(in);
      while (!(uncracked = liquidChecks(nullptr, d, stresses, largest)) && d.D < 1000) {
        in.thickness = d.D + 10;
        d = designRectangularPanel(in);
      }
    }
    r.line();
    r.line("  Bottom slab " + rowName(row) + ":");
    if (row.thickness > 0 && row.thickness < kLeastBaseSlab)
      r.note("the thickness given, " + withUnit(row.thickness, 0, "mm") +
             ", is raised to the "
             "least of a bottom slab, " +
             withUnit(kLeastBaseSlab, 0, "mm"));
    if (row.thickness == 0 && in.thickness > 0 && uncracked)
      r.note("the thickness the slab design chose is raised to " + withUnit(in.thickness, 0, "mm") +
             " so that the slab stays uncracked at service load (IS 3370); the design below "
             "takes it as given");
    if (!uncracked)
      r.note("no thickness up to " + withUnit(in.thickness, 0, "mm") +
             " keeps the slab uncracked at service load (IS 3370): the search reached its limit "
             "and the bending tension check below FAILS; what else to change: smaller panels "
             "(beams under the slab) or a richer concrete");
    const SlabPanelDesign d = designRectangularPanel(in, r);
    liquidChecks(&r, d, stresses, largest);
  }
}

}  // namespace kvt::design::tanks
