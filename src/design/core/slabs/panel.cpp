#include "design/core/slabs/panel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "design/core/bar_lengths.h"
#include "design/core/slabs/slab_to_beam.h"
#include "design/core/slabs/table26.h"
#include "runtime/numbers.h"

namespace kvt::design {

namespace {

constexpr double kMaxChosenThickness = 500;  // mm: beyond it a slab is not the answer
constexpr double kConcreteWeight = 25;       // kN/m3

std::string number(double v, int decimals) {
  return fixed(v, decimals);
}

SlabLayer layer(double moment, double d, double minimum, double maxSpacing,
                const SlabPanelInput& in) {
  return designSlabLayer(moment, d, minimum, maxSpacing, in.fck, in.fy, in.barSizes);
}

SlabLayer ruleLayer(double area, double d, double maxSpacing, const SlabPanelInput& in) {
  return ruleSlabLayer(area, d, maxSpacing, in.barSizes);
}

void validate(const SlabPanelInput& in) {
  if (in.condition < 1 || in.condition > 10)
    throw std::invalid_argument("the condition number " + std::to_string(in.condition) +
                                " is not one of 1 to 10");
  if (!(in.lx > 0 && in.ly > 0 && std::isfinite(in.lx) && std::isfinite(in.ly)))
    throw std::invalid_argument("a span is not above 0 m");
  if (!(in.load > 0 && std::isfinite(in.load)))
    throw std::invalid_argument("the load is not above 0 kN/m2");
  if (!isConcreteGrade(in.fck) || !isSteelGrade(in.fy))
    throw std::invalid_argument("the grades are outside " + std::string(kConcreteGrades) +
                                " and " + kSteelGrades);
  if (in.barSizes.empty()) throw std::invalid_argument("no bar size is offered");
}

double largestBar(const SlabPanelInput& in) {
  return *std::max_element(in.barSizes.begin(), in.barSizes.end());
}

SlabPanelDesign compute(const SlabPanelInput& in, double D) {
  SlabPanelDesign s;
  s.lx = std::min(in.lx, in.ly);
  s.ly = std::max(in.lx, in.ly);
  s.swapped = in.lx > in.ly;
  s.ratio = s.ly / s.lx;
  s.condition = in.condition;
  s.upward = in.upward;
  s.oneWay = in.condition == 10 || s.ratio > 2;
  s.D = D;
  s.cover = nominalCover(in.exposure);
  const double bar = largestBar(in);
  const double dx = D - s.cover - bar / 2, dy = dx - bar;
  if (!(dy > 0))
    throw std::invalid_argument("the thickness " + typedMm(D) + " leaves no effective depth "
                                "under " + number(s.cover, 0) + " mm cover and " +
                                number(bar, 0) + " mm bars");
  const double w = in.load, lx2 = s.lx * s.lx;
  const double minSteel = minSlabSteel(1000, D, in.fy);
  if (s.oneWay) {
    s.mxPos = w * lx2 / 8;
    s.shortBottom = layer(s.mxPos, dx, minSteel, slabMainSpacingLimit(dx), in);
    s.longBottom = layer(0, dy, minSteel, slabDistributionSpacingLimit(dy), in);
    s.continuousEdges = oneWayContinuousLongEdges(in.condition);
    if (s.continuousEdges > 0) {
      // Table 12's support coefficient for imposed load, 1/9, is the larger one; the load is
      // not given as dead and imposed apart, so it is taken for the whole load.
      s.mxNeg = w * lx2 / 9;
      s.shortTop = layer(s.mxNeg, dx, minSteel, slabMainSpacingLimit(dx), in);
      // The span fully loaded with that moment at its continuous edges: the moment is zero
      // Lx / 3 from each with both continuous, 2 Lx / 9 from the one with one.
      s.contraflexure = (s.continuousEdges == 2 ? 1.0 / 3 : 2.0 / 9) * s.lx;
      s.topRun = topBarRun(s.contraflexure, dx, s.shortTop.bars.dia, s.lx, in.fck, in.fy,
                           0.3 * s.lx, s.lx)
                     .length;
    } else {
      s.shortTop = ruleLayer(0.5 * s.shortBottom.bars.area, dx, slabMainSpacingLimit(dx), in);
    }
  } else {
    const Table26Coefficients a = table26(in.condition, s.ratio);
    s.alphaXNeg = a.xNeg, s.alphaXPos = a.xPos, s.alphaYNeg = a.yNeg, s.alphaYPos = a.yPos;
    s.mxNeg = a.xNeg * w * lx2, s.mxPos = a.xPos * w * lx2;
    s.myNeg = a.yNeg * w * lx2, s.myPos = a.yPos * w * lx2;
    const double sx = slabMainSpacingLimit(dx), sy = slabMainSpacingLimit(dy);
    s.shortBottom = layer(s.mxPos, dx, minSteel, sx, in);
    s.longBottom = layer(s.myPos, dy, minSteel, sy, in);
    s.shortTop = s.mxNeg > 0 ? layer(s.mxNeg, dx, minSteel, sx, in)
                             : ruleLayer(0.5 * s.shortBottom.bars.area, dx, sx, in);
    s.longTop = s.myNeg > 0 ? layer(s.myNeg, dy, minSteel, sy, in)
                            : ruleLayer(0.5 * s.longBottom.bars.area, dy, sy, in);
    s.edgeStrip = layer(0, dy, minSteel, sy, in);
    const TorsionCorners corners = torsionCorners(in.condition);
    s.fullCorners = corners.full, s.halfCorners = corners.half;
    // The steel required for the greatest mid-span moment, at the outer layer's depth.
    const double midspan =
        layer(std::max(s.mxPos, s.myPos), dx, 0, sx, in).required;
    if (s.fullCorners > 0) s.torsion = ruleLayer(0.75 * midspan, dx, sx, in);
    if (s.halfCorners > 0) s.torsionHalf = ruleLayer(0.375 * midspan, dx, sx, in);
    s.torsionLength = s.lx / 5;
  }
  // Shear at the long edges: the larger share of the load the long edges carry (the beam loads
  // take the same shares), half the short span's load each but 0.6 w Lx at the continuous edge
  // of a one-way panel continuous over one; continuous over both, Table 13's 0.6 w Lx for
  // imposed load at each.
  s.vu = (s.continuousEdges == 2 ? 0.6 : oneWayEdgeCoefficient(s.continuousEdges, true)) * w *
         s.lx;
  s.tauV = s.vu * 1000 / (1000 * dx);
  const double pt = 100 * s.shortTop.bars.area / (1000 * dx);
  s.tauC = tauC(in.fck, pt);
  s.k = slabShearFactor(D);
  s.tauCMax = tauCMax(in.fck);
  // tau c rises with the pt of the top bars at a continuous long edge: where the moment's leave
  // it short they are raised to the pt that carries the shear, where bars that keep their clear
  // gap and the section under-reinforced give it, before a thicker slab is tried. A caller that
  // checks the shear with bars of its own raises those.
  if (!in.shearCheckedWithPlacedBars && s.shortTop.moment > 0 && s.tauV <= 0.5 * s.tauCMax &&
      slabFlexureHolds(s.shortTop, in.fck, in.fy))
    if (const auto raised =
            slabBarsForShear(s.tauV, s.k, in.fck, dx, s.shortTop.bars, slabMainSpacingLimit(dx),
                             in.barSizes, limitingSteel(1000, dx, in.fck, in.fy))) {
      s.topForMoment = s.shortTop.bars;
      s.topForShear = raised->steel;
      s.shortTop.bars = raised->bars;
      s.tauC = tauC(in.fck, 100 * s.shortTop.bars.area / (1000 * dx));
      if (s.oneWay)  // larger bars anchor further past the contraflexure
        s.topRun = topBarRun(s.contraflexure, dx, s.shortTop.bars.dia, s.lx, in.fck, in.fy,
                             0.3 * s.lx, s.lx)
                       .length;
    }
  // Span / effective depth on the short span.
  const bool continuous = !s.oneWay && table26Edges(in.condition).continuousLong == 2;
  s.basicRatio = basicSpanDepthRatio(continuous ? Support::Continuous : Support::Simple, s.lx);
  const double ptBottom = 100 * s.shortBottom.bars.area / (1000 * dx);
  const double fs = 0.58 * in.fy * s.shortBottom.required / s.shortBottom.bars.area;
  s.kt = tensionModificationFactor(ptBottom, fs);
  s.allowedRatio = s.basicRatio * s.kt;
  s.actualRatio = s.lx * 1000 / dx;
  s.selfWeightWarning = 1.5 * kConcreteWeight * D / 1000 > w;
  return s;
}

std::string capital(const char* face) {
  std::string out = face;
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

// The span layer whose steel a layer is a share of: the edge steel where no moment sets it
// (half the mid-span steel against unintended restraint) and the corner meshes (3/4 and 3/8 of
// the steel of the greatest mid-span moment, the short span's); null for a layer designed for its
// own moment.
const SlabLayer* shareOf(const SlabPanelDesign& s, const SlabLayer& l) {
  if (&l == &s.shortTop && l.moment == 0) return &s.shortBottom;
  if (&l == &s.longTop && l.moment == 0) return &s.longBottom;
  if (&l == &s.torsion || &l == &s.torsionHalf) return &s.shortBottom;
  return nullptr;
}

// Whether a layer's share has a designed span layer to be taken from.
bool shareDesigned(const SlabPanelDesign& s, const SlabLayer& l, double fck, double fy) {
  const SlabLayer* of = shareOf(s, l);
  return !of || slabFlexureHolds(*of, fck, fy);
}

// The largest bar of the steel designed.
double largestBarUsed(const SlabPanelDesign& s, double fck, double fy) {
  double dia = 0;
  for (const SlabLayer* l : {&s.shortBottom, &s.shortTop, &s.longBottom, &s.longTop,
                             &s.edgeStrip, &s.torsion, &s.torsionHalf})
    if (l->present && slabFlexureHolds(*l, fck, fy) && shareDesigned(s, *l, fck, fy))
      dia = std::max(dia, l->bars.dia);
  return dia;
}

// The checks of the panel's report that fail, by name: each read as its row prints it, with the
// row's places, so that the search and the report never disagree on a figure at its limit.
std::vector<std::string> failingChecks(const SlabPanelDesign& s, const SlabPanelInput& in) {
  std::vector<std::string> out;
  const std::string span = spanFace(s), edge = edgeFace(s);
  const std::pair<const SlabLayer*, std::string> layers[] = {
      {&s.shortBottom, "short-span " + span}, {&s.shortTop, "short-span " + edge},
      {&s.longBottom, "long-span " + span},   {&s.longTop, "long-span " + edge},
      {&s.edgeStrip, "edge strip"},           {&s.torsion, "full torsion mesh"},
      {&s.torsionHalf, "half torsion mesh"}};
  for (const auto& [l, name] : layers)
    if (const char* fails = slabLayerFailure(*l, in.fck, in.fy);
        fails && shareDesigned(s, *l, in.fck, in.fy))
      out.push_back(std::string(fails) + ", " + name + " steel");
  if (!holdsAsPrinted(largestBarUsed(s, in.fck, in.fy), "<=", s.D / 8, 1))
    out.push_back("bar diameter <= D / 8 (26.5.2.2)");
  if (!in.shearCheckedWithPlacedBars) {
    if (!holdsAsPrinted(s.tauV, "<=", s.k * s.tauC, 3))
      out.push_back("shear tau v <= k tau c (40.2.1.1)");
    if (!holdsAsPrinted(s.tauV, "<=", 0.5 * s.tauCMax, 3))
      out.push_back("shear tau v <= 0.5 tau c,max (40.2.3.1)");
  }
  if (!holdsAsPrinted(s.actualRatio, "<=", s.allowedRatio, 2) &&
      slabFlexureHolds(s.shortBottom, in.fck, in.fy))
    out.push_back("span / effective depth (23.2.1)");
  return out;
}

// Where the span face is in tension at the edges as well, no span bar may stop short of one.
std::string spanBarsThroughEdges(const SlabPanelDesign& s) {
  return capital(spanFace(s)) + " bars run the whole span and on into the supports at every "
         "edge, none stopped short: the " + spanFace(s) + " face is in tension at the edges too "
         "(the walls' base moments, checked below), where a continuous edge would let them stop "
         "short of it";
}

// A layer's rows; a share of a span layer with no steel designed has nothing to be worked on.
void reportLayer(Report& r, const SlabPanelDesign& s, const std::string& name,
                 const SlabLayer& l, const SlabPanelInput& in, const std::string& rule) {
  if (l.present && !shareDesigned(s, l, in.fck, in.fy)) {
    r.notChecked("", name + " (" + rule + ")",
                 "the mid-span steel it is a share of is not designed: its section fails 38.1");
    return;
  }
  reportSlabLayer(r, name, l, in.fck, in.fy, rule);
}

}  // namespace

SlabPanelDesign designRectangularPanel(const SlabPanelInput& in) {
  validate(in);
  if (in.thickness > 0) {
    SlabPanelDesign s = compute(in, in.thickness);
    s.failing = failingChecks(s, in);
    return s;
  }
  double D = std::max(roundUp(in.minThickness, 5), 5.0);
  for (;; D += 5) {
    SlabPanelDesign s = compute(in, D);
    s.failing = failingChecks(s, in);
    if (s.failing.empty() || D >= kMaxChosenThickness) {
      s.thicknessChosen = true;
      return s;
    }
  }
}

SlabPanelDesign designRectangularPanel(const SlabPanelInput& in, Report& r) {
  SlabPanelDesign s = designRectangularPanel(in);
  const int failuresBefore = r.failures();
  r.heading("Panel " + std::to_string(in.member));
  r.value("Shorter span Lx", s.lx, 3, "m");
  r.value("Longer span Ly", s.ly, 3, "m");
  if (s.swapped)
    r.note("the longer span was given as " + number(in.ly, 3) + " m and the shorter as " +
           number(in.lx, 3) + " m: they are swapped, Lx = " + number(s.lx, 3) + " m, Ly = " +
           number(s.ly, 3) + " m");
  r.value("Total factored load w", in.load, 2, "kN/m2");
  r.assume("the load is the total factored load as given; no self weight is added");
  const std::string span = spanFace(s), edge = edgeFace(s);
  const std::string Span = capital(spanFace(s)), Edge = capital(edgeFace(s));
  if (s.upward)
    r.assume("the load pushes up (the soil's pressure under the slab): the slab bends the other "
             "way, so the span steel lies in the top face and the steel at the edges in the "
             "bottom face; the faces named below are for this load");
  if (s.selfWeightWarning)
    r.note("WARNING: 1.5 x 25 kN/m3 x D = " + number(1.5 * kConcreteWeight * s.D / 1000, 2) +
           " kN/m2 alone exceeds the load given: check that the load includes the slab's own "
           "weight");
  r.line("  Condition " + std::to_string(in.condition) + ": " +
         (in.condition == 10 ? std::string("One way slab")
                             : table26CaseName(in.condition)));
  r.value("Ly / Lx", s.ratio, 3, "");
  r.value("fck", in.fck, 0, "N/mm2");
  r.value("fy", in.fy, 0, "N/mm2");
  if (s.thicknessChosen)
    reportSearchedThickness(r, s.D, std::max(roundUp(in.minThickness, 5), 5.0),
                            kMaxChosenThickness, s.failing,
                            "flexure, shear and 23.2.1 with the steel provided",
                            "shorten the span (a beam or wall under the panel), lower the load "
                            "or use a higher concrete grade");
  else
    r.line("  Thickness D = " + typedMm(s.D) + " (given, checked)");
  r.assume("clear cover " + withUnit(s.cover, 0, "mm") + " (Table 16, " +
           exposureName(in.exposure) + " exposure); effective depths with the largest bar " +
           "offered, " + number(largestBar(in), 0) + " mm: short-span bars outer, long-span bars " +
           "inner");
  std::string sizes;
  for (double b : in.barSizes) sizes += (sizes.empty() ? "" : ", ") + number(b, 0);
  r.assume("bars offered " + sizes + " mm; spacing rounded down to 5 mm");

  if (s.oneWay) {
    if (in.condition == 10)
      r.line("  One-way slab (condition 10): designed as simply supported over Lx");
    else if (s.continuousEdges == 0)
      r.line("  Ly / Lx > 2 (D-1.11): designed as a one-way slab, simply supported over Lx");
    else
      r.line("  Ly / Lx > 2 (D-1.11): designed as a one-way slab over Lx, continuous over " +
             std::string(s.continuousEdges == 2 ? "both long edges" : "one long edge") +
             " (condition " + std::to_string(in.condition) + ")");
    r.line("  Mu = w Lx2 / 8 = " + withUnit(s.mxPos, 2, "kN.m/m") +
           (s.continuousEdges > 0 ? " at mid-span (as simply supported: above Table 12's span "
                                    "moments, so on the safe side)"
                                  : ""));
    reportLayer(r, s, "Main steel along Lx (" + span + ")", s.shortBottom, in, "");
    if (in.spanBarsThroughEdges) r.line("  " + spanBarsThroughEdges(s));
    reportLayer(r, s, "Distribution steel along Ly (" + span + "), 26.5.2.1", s.longBottom, in,
                "0.12 % of b D for deformed bars, 0.15 % for mild steel");
    if (s.continuousEdges > 0) {
      r.line("  Hogging at a continuous long edge by IS 456 Table 12 (22.5.1): Mu = w Lx2 / 9 = " +
             withUnit(s.mxNeg, 2, "kN.m/m"));
      r.assume("the coefficient 1/9 of Table 12 for imposed load, the larger of its two, for "
               "the whole load: the dead and imposed loads are not given apart");
      r.line("    Table 12 holds for three or more spans that differ by no more than 15 % of "
             "the longest, under a uniform load (22.5.1): for two spans or unequal ones, design "
             "the slab as a continuous one-way slab (\"Continu. Slab\") instead");
      reportLayer(r, s, Edge + " steel at the continuous long edges", s.shortTop, in, "");
      r.line("    " + Edge + " bars run " + withUnit(s.topRun, 3, "m") + " into the span from each "
             "continuous edge: the contraflexure " + withUnit(s.contraflexure, 3, "m") +
             " from it (the span fully loaded) plus the greatest of d, 12 dia and Lx / 16 "
             "(26.2.3.4), at least Ld and 0.3 Lx; rounded up to the next mm");
      if (s.continuousEdges == 1)
        r.line("    The discontinuous long edge takes the same " + edge +
               " bars (above the half of the "
               "mid-span steel that unintended restraint asks there)");
    } else {
      reportLayer(r, s, Edge + " steel at the supports along Lx", s.shortTop, in,
                  "half the mid-span steel, 0.1 Lx into the span, against unintended "
                  "restraint (as D-1.6)");
    }
  } else {
    r.line("  Annex D-1, Table 26 (coefficients interpolated on a straight line in Ly/Lx):");
    r.line("    alpha x (-) = " + number(s.alphaXNeg, 4) + "   alpha x (+) = " +
           number(s.alphaXPos, 4) + "   alpha y (-) = " + number(s.alphaYNeg, 4) +
           "   alpha y (+) = " + number(s.alphaYPos, 4));
    r.line("  Moments per metre, M = alpha w Lx2 (D-1.1), in the middle strips (D-1.3):");
    if (s.mxNeg > 0) r.value("  Mx at continuous long edges", s.mxNeg, 2, "kN.m/m");
    r.value("  Mx at mid-span", s.mxPos, 2, "kN.m/m");
    if (s.myNeg > 0) r.value("  My at continuous short edges", s.myNeg, 2, "kN.m/m");
    r.value("  My at mid-span", s.myPos, 2, "kN.m/m");
    if (s.mxNeg == 0 || s.myNeg == 0)
      r.line("    (no negative moment where both edges of a span are discontinuous)");
    r.line("  Middle strips 3/4 of Ly and of Lx wide; edge strips Lx/8 and Ly/8 (D-1.2)");
    reportLayer(r, s, "Short-span " + span + " steel (along Lx, middle strip)", s.shortBottom, in, "");
    reportLayer(r, s, "Long-span " + span + " steel (along Ly, middle strip)", s.longBottom, in, "");
    reportLayer(r, s, "Short-span " + edge + " steel at the long edges", s.shortTop, in,
                "discontinuous long edges: half the mid-span steel, 0.1 Lx into the span "
                "(D-1.6)");
    reportLayer(r, s, "Long-span " + edge + " steel at the short edges", s.longTop, in,
                "discontinuous short edges: half the mid-span steel, 0.1 Lx into the span "
                "(D-1.6)");
    r.line("  " + (in.spanBarsThroughEdges
                       ? spanBarsThroughEdges(s)
                       : Span + " bars stop within 0.25 L of a continuous edge (D-1.4); at a "
                                "discontinuous edge all of them run on into the support "
                                "(26.2.3.3 c, checked below; D-1.4 would let them stop within "
                                "0.15 L of it)") +
           "; " + edge + " bars at continuous edges run 0.15 L, half of them 0.3 L, into the "
           "span (D-1.5)");
    reportLayer(r, s, "Edge strips, both ways (D-1.7, 26.5.2.1)", s.edgeStrip, in,
                "the least steel: 0.12 % of b D for deformed bars, 0.15 % for mild steel");
    r.line("  Corner torsion steel (D-1.8 to D-1.10): " + std::to_string(s.fullCorners) +
           " corner(s) with both edges discontinuous, " + std::to_string(s.halfCorners) +
           " with one, " + std::to_string(4 - s.fullCorners - s.halfCorners) +
           " with both continuous (none needed)");
    if (s.fullCorners > 0)
      reportLayer(r, s, "Full mesh (D-1.8), top and bottom, two layers each, over Lx/5 = " +
                         withUnit(s.torsionLength, 3, "m") + " from the edges",
                  s.torsion, in, "3/4 of the steel required for the greatest mid-span moment");
    if (s.halfCorners > 0)
      reportLayer(r, s, "Half mesh (D-1.9), top and bottom, two layers each, over Lx/5 = " +
                         withUnit(s.torsionLength, 3, "m") + " from the edges",
                  s.torsionHalf, in, "3/8 of the steel required for the greatest mid-span "
                                      "moment");
  }

  r.line("  Spacing limits (26.3.3 b): main bars " +
         withUnit(slabMainSpacingLimit(s.shortBottom.d), 0, "mm") +
         (s.oneWay ? ", distribution bars " +
                         withUnit(slabDistributionSpacingLimit(s.longBottom.d), 0, "mm")
                   : std::string()));
  r.check("26.5.2.2", "largest bar <= D / 8", largestBarUsed(s, in.fck, in.fy), "<=", s.D / 8, 1, "mm",
          "use smaller bars or a thicker slab");

  if (s.continuousEdges > 0)
    r.line("  Shear at a continuous long edge: Vu = 0.6 w Lx per metre (IS 456 Table 13, its "
           "greatest coefficient, taken at every continuous edge)");
  else
    r.line("  Shear at the long edges: Vu = w Lx / 2 per metre (the greatest edge shear of the "
           "panel, taken whole)");
  r.value("  Vu", s.vu, 2, "kN/m");
  if (in.shearCheckedWithPlacedBars) {
    r.line("  The shear is checked below, at d from the support, with the bars the liquid-retaining "
           "checks finally place at the long edges");
  } else {
    r.value("  tau v = Vu / (b d)", s.tauV, 3, "N/mm2");
    if (s.topForShear > 0)
      r.line("  the " + edge + " bars at the long edges for the moment, " + s.topForMoment.text() +
             ", leave k tau c below tau v: raised for the shear to " +
             withUnit(s.topForShear, 0, "mm2/m") + " (pt " +
             number(s.topForShear / (10 * s.shortTop.d), 3) + " %, whose tau c of Table 19 "
             "carries it), the bars provided above, before a thicker slab");
    r.line("  tau c (Table 19) with pt of the " + edge + " steel at the edge; k = " + number(s.k, 2) +
           " (40.2.1.1, D = " + number(s.D, 0) + " mm)");
    r.check("40.2.1.1", "tau v <= k tau c", s.tauV, "<=", s.k * s.tauC, 3, "N/mm2",
            "increase the slab thickness");
    r.check("40.2.3.1", "tau v <= 0.5 tau c,max", s.tauV, "<=", 0.5 * s.tauCMax, 3, "N/mm2",
            "increase the slab thickness");
  }

  // The bottom bars that end at a discontinuous edge, which rests on its support.
  const int simpleLong = s.oneWay ? 2 - s.continuousEdges
                                  : 2 - table26Edges(s.condition).continuousLong;
  const int simpleShort = s.oneWay ? 0 : 2 - table26Edges(s.condition).continuousShort;
  if (simpleLong + simpleShort > 0) {
    r.line("  Anchorage of the " + span + " bars at the discontinuous edges (26.2.3.3 c), V = " +
           std::string(s.oneWay ? "the edge's share of w Lx (IS 456 Table 13)"
                                : "w Lx / 2 at every edge (the greatest edge shear, on the safe "
                                  "side)") +
           ":");
    r.assume(std::string(kSlabEdgeAnchorageAssumption) +
             (s.upward ? "; under this upward load the span bars, in the top face, are the ones "
                         "that run into the support"
                       : ""));
    if (simpleLong > 0)
      checkSlabEdgeAnchorage(
          r, "short-span bars at a discontinuous long edge", s.shortBottom, in.fck, in.fy,
          (s.oneWay ? oneWayEdgeCoefficient(s.continuousEdges, false) : 0.5) * in.load * s.lx,
          true, span);
    if (simpleShort > 0)
      checkSlabEdgeAnchorage(r, "long-span bars at a discontinuous short edge", s.longBottom,
                             in.fck, in.fy, 0.5 * in.load * s.lx, true, span);
  }

  // kt of a span past Mu,lim would be worked on steel that is not provided.
  if (!slabFlexureHolds(s.shortBottom, in.fck, in.fy)) {
    r.notChecked("23.2.1", "Lx / d <= basic x kt",
                 "no steel is designed for this span: its section fails 38.1");
  } else {
    r.line("  Span / effective depth (23.2.1) on Lx with the short-span " + span + " steel:");
    const bool continuous = !s.oneWay && table26Edges(s.condition).continuousLong == 2;
    r.line("    basic ratio " +
           (s.lx > 10 ? basicRatioText(continuous ? Support::Continuous : Support::Simple, s.lx)
                      : number(s.basicRatio, 2)) +
           (continuous ? " (both long edges continuous: continuous)"
                       : " (taken as simply supported: a long edge is discontinuous or the slab "
                         "spans one way)") +
           ", kt = " + number(s.kt, 3) + " (Fig. 4)");
    r.assume(kModificationFitNote);
    r.check("23.2.1", "Lx / d <= basic x kt", s.actualRatio, "<=", s.allowedRatio, 2, "",
            "increase the slab thickness or the steel");
  }
  s.failures = r.failures() - failuresBefore;
  return s;
}

std::string basicRatioText(Support support, double spanM) {
  const double basic = basicSpanDepthRatio(support, spanM);
  const std::string unreduced = number(basicSpanDepthRatio(support, std::min(spanM, 10.0)), 0);
  if (spanM <= 10 || support == Support::Cantilever) return number(basic, 0);
  return unreduced + " x 10 / " + number(spanM, 3) + " = " + number(basic, 2) +
         " (23.2.1 b, span above 10 m)";
}

std::string typedMm(double v) {
  return runtime::CStr(v) + " mm";
}

void reportSearchedThickness(Report& r, double D, double from, double limit,
                             const std::vector<std::string>& failing, const std::string& passes,
                             const std::string& remedy) {
  if (failing.empty()) {
    r.line("  Thickness D = " + withUnit(D, 0, "mm") + " (chosen: the least multiple of 5 mm "
           "from " + number(from, 0) + " mm that passes " + passes + ")");
    return;
  }
  std::string list;
  for (std::size_t i = 0; i < failing.size(); ++i)
    list += (i == 0 ? "" : i + 1 == failing.size() ? " and " : ", ") + failing[i];
  r.line("  Thickness D = " + withUnit(D, 0, "mm") + ": the search reached its limit. No "
         "thickness from " + withUnit(from, 0, "mm") + " to " + withUnit(limit, 0, "mm") +
         " in 5 mm steps passes " + passes + "; at " + withUnit(D, 0, "mm") +
         " these checks still FAIL: " + list + ".");
  r.line("    -> a thicker slab is not the answer here: " + remedy);
}

SlabLayer designSlabLayer(double moment, double d, double minimum, double maxSpacing,
                          double fck, double fy, const std::vector<double>& sizes) {
  SlabLayer l;
  l.present = true;
  l.moment = moment;
  l.d = d;
  l.minimum = minimum;
  if (moment > 0) {
    const double mulim = limitingMoment(1000, d, fck, fy);
    l.required = flexuralSteel(std::min(moment, mulim), 1000, d, 0, fck, fy).ast;
  }
  const double need = std::max(l.required, l.minimum);
  l.bars = chooseSlabBars(need, maxSpacing, sizes);
  // Bars beyond the steel of xu,max would leave the slab over-reinforced (38.1): another size
  // whose spacing keeps within it is taken where one does; else the slab must be thicker.
  const double most = limitingSteel(1000, d, fck, fy);
  if (moment > 0 && l.bars.area > most)
    for (double dia : sizes) {
      SlabBars b;
      try {
        b = chooseSlabBars(need, maxSpacing, {dia});
      } catch (const NoBarFits&) {
        continue;  // this size cannot give the steel at any spacing
      }
      if (b.area >= need && b.area <= most && b.gapOk) {
        l.bars = b;
        break;
      }
    }
  return l;
}

SlabLayer ruleSlabLayer(double area, double d, double maxSpacing,
                        const std::vector<double>& sizes) {
  SlabLayer l;
  l.present = true;
  l.d = d;
  l.minimum = area;
  l.bars = chooseSlabBars(area, maxSpacing, sizes);
  return l;
}

namespace {

// The two rows of 38.1 a layer's report prints, each read as it prints: Mu against Mu,lim, and
// the neutral axis of the bars provided against xu,max.
bool withinLimitingMoment(const SlabLayer& l, double fck, double fy) {
  return holdsAsPrinted(l.moment, "<=", limitingMoment(1000, l.d, fck, fy), 2);
}
bool withinLimitingSteel(const SlabLayer& l, double fck, double fy) {
  return holdsAsPrinted(neutralAxisDepth(l.bars.area, 0, 0, 1000, fck, fy), "<=",
                        xuMaxRatio(fy) * l.d, 0);
}

}  // namespace

bool slabFlexureHolds(const SlabLayer& l, double fck, double fy) {
  return !l.present || l.moment <= 0 ||
         (withinLimitingMoment(l, fck, fy) && withinLimitingSteel(l, fck, fy));
}

const char* slabLayerFailure(const SlabLayer& l, double fck, double fy) {
  if (!l.present) return nullptr;
  if (!slabFlexureHolds(l, fck, fy)) return "Mu <= Mu,lim (38.1)";
  if (!holdsAsPrinted(l.bars.area, ">=", std::max(l.required, l.minimum), 0))
    return "steel provided";
  if (!l.bars.gapOk) return "clear gap between bars (26.3.2)";
  return nullptr;
}

const char* const kSlabEdgeAnchorageAssumption =
    "at a simple edge all the bottom bars run into the support, their ends confined by its "
    "reaction (M1 / V raised by 30 %, 26.2.3.3 c); their anchorage beyond the support's centre "
    "line, L0, is not counted: the support's width is not known here";

const char* spanFace(const SlabPanelDesign& s) {
  return s.upward ? "top" : "bottom";
}

const char* edgeFace(const SlabPanelDesign& s) {
  return s.upward ? "bottom" : "top";
}

void checkSlabEdgeAnchorage(Report& r, const std::string& where, const SlabLayer& l, double fck,
                            double fy, double vPerM, bool confined, const std::string& face) {
  if (!l.present) return;
  if (!slabFlexureHolds(l, fck, fy)) {
    r.notChecked("26.2.3.3(c)", where + ": anchorage of the " + face + " bars",
                 "no steel is designed for this section: its section fails 38.1");
    return;
  }
  const BottomBarAnchorage a =
      bottomBarAnchorage(l.bars.dia, l.bars.area, 1000, l.d, fck, fy, true, vPerM, 0, confined);
  r.line("    " + where + ": all the " + face + " bars (" + l.bars.text() +
         ") run into the support; "
         "Ld = " + withUnit(a.ld, 0, "mm") + " (26.2.1), M1 = " + withUnit(a.m1, 2, "kN.m/m") +
         " (G-1.1 b, d = " + withUnit(l.d, 0, "mm") + "), V = " + withUnit(a.v, 2, "kN/m") +
         (confined ? std::string()
                   : "; the support pulls, so nothing confines the bar ends: M1 / V is not "
                     "raised"));
  checkBottomAnchorage(r, where, a,
                       "use smaller bars, or bend or hook them beyond the support's centre line");
}

void reportSlabLayer(Report& r, const std::string& name, const SlabLayer& l, double fck,
                     double fy, const std::string& rule) {
  if (!l.present) return;
  r.line("  " + name);
  if (l.moment > 0) {
    r.value("    Mu", l.moment, 2, "kN.m/m");
    r.value("    d", l.d, 0, "mm");
    const double mulim = limitingMoment(1000, l.d, fck, fy);
    if (!r.check("38.1, G-1.1", "Mu <= Mu,lim = 0.36 fck xu,max/d (1 - 0.42 xu,max/d) b d2",
                 l.moment, "<=", mulim, 2, "kN.m/m",
                 "increase the slab thickness: a slab is not given compression steel")) {
      // No steel makes a singly reinforced section carry more than Mu,lim: printing the
      // limiting steel and a steel check against it would read as a design.
      r.line("    No steel is designed for this section: it cannot carry Mu singly "
             "reinforced; increase the depth (the slab thickness) and design it again");
      return;
    }
    r.value("    Ast required by flexure (G-1.1)", l.required, 0, "mm2/m");
  } else if (!rule.empty()) {
    r.line("    " + rule);
  }
  if (l.minimum > 0 && l.moment > 0)
    r.value("    Ast least (26.5.2.1)", l.minimum, 0, "mm2/m");
  r.line("    Provided: " + l.bars.text());
  // Printed where it fails only: the bars are chosen within Ast,lim wherever a size allows.
  if (l.moment > 0 && !withinLimitingSteel(l, fck, fy))
    r.check("38.1", "xu = 0.87 fy Ast / (0.36 fck b) with the bars provided <= xu,max",
            neutralAxisDepth(l.bars.area, 0, 0, 1000, fck, fy), "<=", xuMaxRatio(fy) * l.d, 0,
            "mm",
            "increase the slab thickness: the bars provided leave it over-reinforced, and a slab "
            "is not given compression steel");
  checkClearGap(r, l.bars, "a thicker slab (less steel) or larger bars");
  const double need = std::max(l.required, l.minimum);
  // A layer set by a moment needs its flexural steel and the least steel; one set by a rule
  // needs what its rule (printed above) gives.
  r.check(l.moment > 0 ? "G-1.1, 26.5.2.1" : "", "steel provided >= steel needed", l.bars.area,
          ">=", need, 0, "mm2/m", "use closer or larger bars");
}

}  // namespace kvt::design
