/*
 * Sizes rectangular columns under axial load and writes Colunm.DOC, taking them either from the
 * vertical members of the last plane analysis or from typed rows. runShortColumn reads the source
 * and its data, gathers a list of ShortColumn, passes each through designShortColumn and reports
 * the figures that come back. The calculation writes nothing itself: a slender or eccentrically
 * loaded column returns before any steel is chosen, and the report then refers it elsewhere. Loads
 * are in kN with compression positive, section sizes in mm and lengths in m, so the formulas
 * convert as they go. Analysed members that cannot be tried are kept with their reasons and listed
 * after the columns.
 */
#include "design/core/members/short_column.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/last_analysis.h"
#include "design/core/engine_run.h"
#include "design/core/is456.h"
#include "design/core/members/member_run.h"
#include "design/core/params.h"
#include "design/core/report.h"
#include "design/core/ranges.h"

namespace kvt::design {

namespace {

// In mm to the face of the longitudinal bars, not of the ties; the bar spacing in
// designShortColumn and the assumption printed in the report both use it.
constexpr double kColumnCover = 40;  // 26.4.2.1
// Keep these ascending: designShortColumn takes the first size that fits and is left with the last
// one when none does.
constexpr double kBarSizes[] = {12, 16, 20, 25, 32};
const char* const kForm = "the form of \"Short-Column\" (COLUMNFRM)";

// What of the suite designs the columns this program leaves out, by the buttons of the program
// list: the slender column calculator, and for bending with axial load the interaction diagram
// (which takes the forces of the last plane analysis for a column chosen) and the biaxial one.
const char* const kSlenderReferral =
    "this program designs short columns only: design it on \"Design Slender  Column\" of the "
    "program list (slendercolfrm), by the additional moments of 39.7";
// Only the middle clause depends on the source: an analysed column has its axial force and end
// moment on record, while a typed one must be typed again.
std::string generalReferral(bool fromAnalysis) {
  return std::string(
             "this suite does not design columns in bending with axial load (its general column "
             "button, \"Regular- Column\", stays disabled): check the column on "
             "\"Interaction Table\" of the program list (DRAWINTERACTIONDIAGRAMFRM), ") +
         (fromAnalysis ? "whose \"Columns of last run 2d frame\" takes its axial force and "
                         "larger end moment from the last plane analysis, for the bars you give"
                       : "with its section, bars, Pu and Mu typed there") +
         "; for moments about both axes on \"Bi-Axial Column\" (BIAXIALCOLFRM)";
}

// Why a member of the last analysis that is not vertical is no column of this program.
std::string notAColumn(const analysis::AnalysedMember& m) {
  // The caller has already dealt with vertical members, so whatever is not horizontal here is
  // inclined.
  if (m.horizontal())
    return "horizontal: a beam, designed by \"Rectangle beam\" (RECTBEAM), not a column";
  return "inclined (rising " + withUnit(std::abs(m.rise()), 3, "m") + " over " +
         withUnit(m.run(), 3, "m") +
         "): neither a column nor a beam; a sloping member carries bending with its axial force";
}

// A member of the last analysis this design leaves out, with why; `referral` says what designs it
// where it is a column no design of the suite covers, so that the design is not complete without
// it (empty for a beam: the beam design's).
struct Skipped {
  // Carries its own "member n: " prefix, because the report prints it without any other label.
  std::string why;
  std::string referral;
};

// The columns of the last plane analysis: its vertical members, each with its load in every
// combination, Pu their largest compression. Every other member is listed in `skipped` with why.
std::vector<ShortColumn> columnsOfAnalysis(const std::string& folder, double fy, double fck,
                                           std::vector<Skipped>& skipped,
                                           analysis::LastAnalysis& a) {
  // Filled before the checks below, since the caller later echoes this analysis and reads its
  // number of combinations.
  a = analysis::readLastAnalysis(folder);
  // The loads gathered below take end moments from plane1 alone, which describes the bending of a
  // plane frame but not of a space frame.
  if (a.kind != analysis::FrameKind::Plane)
    throw analysis::InputFault(
        "the last analysis was of a space frame; the short columns are taken from a plane frame: "
        "run the plane analysis (\"Run Analysis\" of the 2D frame) first, or give the columns on "
        "the screen of COLUMNFRM");
  std::vector<ShortColumn> columns;
  for (const analysis::AnalysedMember& m : a.members) {
    const std::string member = "member " + std::to_string(m.number) + ": ";
    if (!m.vertical()) {
      skipped.push_back(
          {member + notAColumn(m),
           m.horizontal() ? std::string()
                          : "this suite does not design a sloping member: " +
                                std::string(kInteractionDiagramReferral)});
      continue;
    }
    if (!m.rectangular()) {
      skipped.push_back({member + "a column whose section is a " +
                             analysis::sectionShapeName(m.condition) + ", not a rectangle",
                         "this program designs rectangular columns only: design it by hand; "
                         "\"Design I/T/H/L\" of the program list (PMDIAFRM) draws the P - M "
                         "diagram of such sections"});
      continue;
    }
    ShortColumn c;
    c.member = m.number, c.fy = fy, c.fck = fck;
    // The member table is in metres and the design in millimetres: 0.4 x 0.5 becomes b = 400, D =
    // 500.
    c.b = m.width * 1000, c.D = m.depth * 1000;
    // The whole member length serves for both axes, with no reduction for end restraint; the
    // report states this as an assumption.
    c.lex = c.ley = m.length;
    for (std::size_t k = 0; k < m.cases.size(); ++k) {
      const auto& f = m.cases[k];
      ColumnCase load;
      // Combinations count from 1 in the order of the cases, so combination n is cases[n - 1]; the
      // report relies on this to look up the one that failed.
      load.combination = static_cast<int>(k) + 1;
      load.pu = -f.axial;  // tension is positive in the results
      // The end with the larger moment counts, whatever its sign: -35 at one end and 20 at the
      // other give 35.
      load.moment = std::max(std::abs(f.plane1.M1), std::abs(f.plane1.M2));
      // The first case is taken unconditionally, so a member in tension throughout keeps a
      // negative Pu: pulls of 30 and 50 kN give -30, the least pull. A tie keeps the earlier
      // combination.
      if (c.cases.empty() || load.pu > c.pu) c.pu = load.pu, c.combination = load.combination;
      c.cases.push_back(load);
    }
    // Only a member with no compression in any combination is dropped here. One that is in tension
    // in some combinations and compressed in another goes on, and its infinite eccentricity in
    // tension then rules out the axial design.
    if (!(c.pu > 0)) {
      skipped.push_back({member + "a column in tension (" + withUnit(-c.pu, 2, "kN") +
                             (a.combinations > 1 ? " at the least" : "") +
                             "), not a column in compression",
                         "this suite does not design a column in tension: give it steel for the "
                         "whole pull at 0.87 fy by hand, and " +
                             std::string(kInteractionDiagramReferral)});
      continue;
    }
    columns.push_back(c);
  }
  return columns;
}

// Reads rows until one whose member number is zero; the other values of that row are not looked
// at. No load cases are added, so a typed column is judged by its slenderness and minimum
// eccentricities only, never by an end moment.
std::vector<ShortColumn> columnsOfScreen(ParameterFile& file) {
  std::vector<ShortColumn> columns;
  for (;;) {
    const analysis::RecordLine line =
        file.next("a column row or the end row of zeros (member, fy, fck, Pu, B, Lex, Ley)");
    if (line.value(0) == 0) break;
    ShortColumn c;
    c.member = wholeNumber(line, 0, "the member number", 1, 32767);
    // The position of fck comes first, then that of fy, the reverse of their order in the row.
    const MaterialGrades g = gradesAt(line, 2, 1);
    c.fy = g.fy, c.fck = g.fck;
    c.pu = measured(line, 3, "Pu in kN", Range::PointLoad);
    // A typed column is square, so one width sets both sides.
    c.b = c.D = measured(line, 4, "the width B in mm", Range::SectionSize);
    c.lex = measured(line, 5, "the effective length Lex in m", Range::EffectiveLength);
    c.ley = measured(line, 6, "the effective length Ley in m", Range::EffectiveLength);
    columns.push_back(c);
  }
  return columns;
}

}  // namespace

// In mm: 60 kN.m with 1200 kN gives 60 x 1000 / 1200 = 50. Zero load or tension gives infinity,
// even without a moment, so that such a case fails every limit on eccentricity.
double ColumnCase::eccentricity() const {
  return pu > 0 ? moment * 1000 / pu : std::numeric_limits<double>::infinity();
}

// Works in a fixed order: slenderness, eccentricity, steel, bars, ties, capacity. The flags
// slender and general tell the caller why a column came back without steel, and designed is set
// only at the very end.
ShortColumnDesign designShortColumn(const ShortColumn& c) {
  ShortColumnDesign g;
  // Lex goes with D and Ley with b, here and in the report. The limit itself counts as slender:
  // 3.6 m on a 300 mm side is exactly 12.
  g.slender = c.lex * 1000 / c.D >= 12 || c.ley * 1000 / c.b >= 12;
  // 25.4, the unsupported length taken as the effective length given.
  g.exMin = minimumEccentricity(c.lex * 1000, c.D);
  // Same pairing as for slenderness, with lengths turned into mm.
  g.eyMin = minimumEccentricity(c.ley * 1000, c.b);
  // With the 20 mm floor quoted in the report, a side under 400 mm cannot pass: 300 mm allows only
  // 15 mm. At 400 mm and 3 m, l / 500 + D / 30 is 19.3, raised to 20, which just equals the limit.
  g.general = g.exMin > 0.05 * c.D || g.eyMin > 0.05 * c.b;
  // 39.3 holds only while the load stays within 0.05 D of the axis in every combination: the
  // one of largest compression need not be the one of largest eccentricity.
  for (const ColumnCase& k : c.cases)
    if (!(k.eccentricity() <= 0.05 * c.D)) {
      // Recorded only when the minimum eccentricities had passed, so a nonzero generalCase means
      // that a load, not the section, ruled the column out. It is the first such combination, not
      // necessarily the worst.
      if (!g.general) g.generalCase = k.combination;
      g.general = true;
      break;
    }
  g.ag = c.b * c.D;
  // The steel formula below assumes a nearly axial load on a short column, so neither of these
  // kinds may reach it.
  if (g.slender || g.general) return g;
  // What each mm2 of steel adds in N/mm2, less the concrete it displaces: for fy 415 and fck 20,
  // 278.05 - 8 = 270.05.
  const double net = 0.67 * c.fy - 0.4 * c.fck;
  // The 39.3 equation solved for Asc. A 400 x 400 column with Pu = 2000 kN gives (2000000 -
  // 1280000) / 270.05 = 2666 mm2.
  const double asc = (c.pu * 1000 - 0.4 * c.fck * g.ag) / net;
  // Where the concrete alone carries Pu, asc is zero or negative and the 0.8 % minimum governs;
  // 400 x 400 needs at least 1280 mm2.
  g.ascRequired = std::max(asc, 0.008 * g.ag);
  // An even number of at least four bars: the smallest size that needs no more than twelve and
  // leaves a clear gap of its diameter (at least 25 mm) between them round the ties; else the
  // largest size.
  const double inner = 2 * (c.b + c.D) - 8 * (kColumnCover + 8);
  for (double dia : kBarSizes) {
    // The small deduction stops rounding noise in the division from adding a bar when the area
    // fits a whole number. For 2666 mm2, 12 mm bars come to 24 and 16 mm bars to 14, both over
    // twelve; 20 mm bars need 9, made 10 below.
    int n = std::max(4, static_cast<int>(std::ceil(g.ascRequired / barArea(dia) - 1e-9)));
    if (n % 2) ++n;
    // Stored before the test, so that when no size passes, the last one stands with however many
    // bars it needs.
    g.barDia = dia, g.bars = n;
    // inner is the perimeter of the line through the bar centres, set 48 mm in from each face, so
    // inner / n is the centre spacing, and one diameter comes off it to leave the clear gap. For
    // 400 x 400 with ten 20 mm bars, 1216 / 10 = 121.6 against 45.
    if (n <= 12 && inner / n >= dia + std::max(dia, 25.0)) break;
  }
  g.ascProvided = g.bars * barArea(g.barDia);
  // A quarter of the bar, at least 6 mm, then taken up to a stocked tie size: a 25 mm bar needs
  // 6.25 and gets 8.
  const double tieNeed = std::max(6.0, g.barDia / 4);
  g.tieDia = tieNeed <= 6 ? 6 : tieNeed <= 8 ? 8 : 10;
  // Rounded down so that the pitch stays within all three limits: 12 mm bars allow 192 mm, given
  // as 190.
  g.tiePitch = roundDown(std::min({std::min(c.b, c.D), 16 * g.barDia, 300.0}), 5);
  // Uses the steel placed, not the steel required, so it includes the gain from rounding up the
  // bars.
  g.capacity = shortColumnCapacity(g.ag, g.ascProvided, c.fck, c.fy);
  g.designed = true;
  return g;
}

analysis::RunEnd runShortColumn(const std::string& folder) {
  return runDesignEngine(
      folder, {"Colunm.DOC"}, "Colunm.DOC",
      "The short column design stopped: ", [&](analysis::ResultSet& results) {
        ParameterFile source(folder, "COLUMN1.cvl", kForm);
        const int from = wholeNumber(source.next("1 (from the analysis) or 2 (from the screen)"), 0,
                                     "the source of the column data", 1, 2);
        // Read for either source, but its content differs: one row of grades for analysed columns,
        // or the column rows themselves for typed ones.
        ParameterFile file(folder, "COLUMN2.cvl", kForm);
        std::vector<ShortColumn> columns;
        std::vector<Skipped> skipped;
        // Filled only for source 1; for typed columns it stays as constructed, and the tests on
        // its number of combinations below still read it.
        analysis::LastAnalysis a;
        double fy = 0, fck = 0;
        if (from == 1) {
          const analysis::RecordLine grades = file.next("fy and fck");
          // fck's position, then fy's, as in columnsOfScreen.
          const MaterialGrades g = gradesAt(grades, 1, 0);
          fy = g.fy, fck = g.fck;
          columns = columnsOfAnalysis(folder, fy, fck, skipped, a);
        } else {
          columns = columnsOfScreen(file);
        }

        // Opened only after all input has been read, so an input fault raised above comes before
        // any report text.
        Report r(results.open("Colunm.DOC"));
        r.title("DESIGN OF SHORT AXIALLY LOADED COLUMNS (IS 456:2000, 39.3)");
        r.heading("Input");
        if (from == 1) {
          r.line("  COLUMN1.cvl 1: the columns (vertical members) of the last plane analysis");
          r.value("fy", fy, 0, "N/mm2");
          r.value("fck", fck, 0, "N/mm2");
          echoAnalysis(r, a);
          r.assume(
              "each column is checked in every load combination with its axial force and the "
              "larger of its end moments in that combination (the results give tension "
              "positive); it is designed by 39.3 for its largest compression Pu only when e = "
              "M / Pu stays within 0.05 D in all of them; the section b x D is the member "
              "table's width x depth, D in the plane of the frame; the effective lengths Lex "
              "and Ley are the member's length");
        } else {
          r.line(
              "  COLUMN1.cvl 2: the columns typed on the screen (COLUMN2.cvl), each a square "
              "B x B column");
        }
        r.assume("cover " + mm(kColumnCover) +
                 " mm to the longitudinal bars (26.4.2.1); bars of "
                 "12 to 32 mm, an even number of at least four; ties of 6, 8 or 10 mm");
        r.assume("the unsupported length for e,min (25.4) is taken as the effective length");
        for (const ShortColumn& c : columns) {
          const ShortColumnDesign g = designShortColumn(c);
          r.heading("Column " + std::to_string(c.member) + ": b x D = " + mm(c.b) + " x " +
                    mm(c.D) + " mm");
          r.line("  fy " + withUnit(c.fy, 0, "N/mm2") + ", fck " + withUnit(c.fck, 0, "N/mm2") +
                 ", Pu = " + withUnit(c.pu, 2, "kN") +
                 (a.combinations > 1 ? " (the largest compression, combination " +
                                           std::to_string(c.combination) + ")"
                                     : std::string()) +
                 ", Lex = " + withUnit(c.lex, 3, "m") + ", Ley = " + withUnit(c.ley, 3, "m"));
          // The opposite of the slender test in designShortColumn; both must keep the same limit
          // and the same pairing of lengths and sides.
          const bool shortX = c.lex * 1000 / c.D < 12, shortY = c.ley * 1000 / c.b < 12;
          // The sign comes from the caller's comparison of unrounded values, so it stays right
          // even when both figures print alike.
          const auto against = [](double v, double limit, int decimals, const std::string& unit,
                                  bool within) {
            return withUnit(v, decimals, unit) + (within ? " <= " : " > ") +
                   withUnit(limit, decimals, unit);
          };
          // Comes before the eccentricity branch, so a column that is both slender and eccentric
          // is referred to the slender design.
          if (!shortX || !shortY) {
            r.line("  Lex / D = " + fixed(c.lex * 1000 / c.D, 2) + ", Ley / b = " +
                   fixed(c.ley * 1000 / c.b, 2) +
                   ": 12 or more is a slender column (25.1.2), beyond 39.3");
            r.notDesigned("Column " + std::to_string(c.member),
                          std::string(kSlenderReferral));
            continue;
          }
          r.check("25.1.2", "Lex / D", c.lex * 1000 / c.D, "<", 12, 2, "", "");
          r.check("25.1.2", "Ley / b", c.ley * 1000 / c.b, "<", 12, 2, "", "");
          r.line("  e,min = l / 500 + D / 30, at least 20 mm (25.4): ex,min = " +
                 withUnit(g.exMin, 1, "mm") + ", ey,min = " + withUnit(g.eyMin, 1, "mm"));
          if (g.general) {
            // The load beyond 0.05 D of the axis puts the column in bending with axial load:
            // each figure shown against its limit, none of them a check of a design.
            r.line("  ex,min " + against(g.exMin, 0.05 * c.D, 1, "mm", g.exMin <= 0.05 * c.D) +
                   " (0.05 D), ey,min " +
                   against(g.eyMin, 0.05 * c.b, 1, "mm", g.eyMin <= 0.05 * c.b) + " (0.05 b)");
            for (const ColumnCase& k : c.cases) {
              const std::string label = a.combinations > 1
                                            ? "Combination " + std::to_string(k.combination) + ": "
                                            : std::string();
              // A tension case has an infinite e, so its pull and moment are shown instead of a
              // ratio.
              if (!(k.pu > 0)) {
                r.line("  " + label + "in tension, " + withUnit(-k.pu, 2, "kN") +
                       ", with M = " + withUnit(k.moment, 2, "kN.m"));
                continue;
              }
              r.line("  " + label + "Pu = " + withUnit(k.pu, 2, "kN") +
                     ", larger end moment M = " + withUnit(k.moment, 2, "kN.m") +
                     ", e = M / Pu " +
                     against(k.eccentricity(), 0.05 * c.D, 1, "mm",
                             k.eccentricity() <= 0.05 * c.D) +
                     " (0.05 D)");
            }
            std::string why;
            // Empty when the minimum eccentricities already ruled the column out, whose figures
            // are printed above, or when there is only one combination and nothing to single out.
            if (g.generalCase && a.combinations > 1) {
              const std::string n = std::to_string(g.generalCase);
              why = c.cases[g.generalCase - 1].pu > 0
                        ? " (its load in combination " + n + " lies beyond 0.05 D)"
                        : " (it is in tension in combination " + n + ")";
            }
            r.notDesigned("Column " + std::to_string(c.member),
                          "bending with axial load" + why + ", beyond 39.3; " +
                              generalReferral(from == 1));
            continue;
          }
          r.check("39.3", "ex,min <= 0.05 D", g.exMin, "<=", 0.05 * c.D, 1, "mm", "");
          r.check("39.3", "ey,min <= 0.05 b", g.eyMin, "<=", 0.05 * c.b, 1, "mm", "");
          // A column gets here only if every combination passed in designShortColumn, so each Pu
          // is compressive and each e finite. Typed columns have no cases and print nothing here.
          for (const ColumnCase& k : c.cases) {
            const bool several = a.combinations > 1;
            const std::string n = std::to_string(k.combination);
            const std::string label = several ? "Combination " + n + ": " : std::string();
            const std::string which = several ? "combination " + n + ": " : std::string();
            r.line("  " + label + "Pu = " + withUnit(k.pu, 2, "kN") +
                   ", larger end moment M = " + withUnit(k.moment, 2, "kN.m") +
                   ", e = M / Pu = " + withUnit(k.eccentricity(), 1, "mm"));
            r.check("39.3", which + "eccentricity of the analysed end moments <= 0.05 D",
                    k.eccentricity(), "<=", 0.05 * c.D, 1, "mm", "");
          }
          // Shows the figure before the 0.8 % minimum is applied, by the same formula as
          // designShortColumn; change the two together.
          r.line(
              "  Ag = " + withUnit(g.ag, 0, "mm2") +
              "; Asc from Pu = 0.4 fck (Ag - Asc) + 0.67 fy Asc (39.3): " +
              withUnit((c.pu * 1000 - 0.4 * c.fck * g.ag) / (0.67 * c.fy - 0.4 * c.fck), 0, "mm2"));
          r.line("  Asc required (at least 0.8 % of Ag, 26.5.3.1 a) = " +
                 withUnit(g.ascRequired, 0, "mm2"));
          r.line("  Bars: " + std::to_string(g.bars) + " - " + mm(g.barDia) + " mm dia (" +
                 withUnit(g.ascProvided, 0, "mm2") + ", " + fixed(100 * g.ascProvided / g.ag, 2) +
                 " %)");
          // The choice of bars sets no upper limit on the total steel, so this is where a heavily
          // loaded small section shows up.
          r.check("26.5.3.1(a)", "Asc provided <= 6 % of Ag", g.ascProvided, "<=", 0.06 * g.ag, 0,
                  "mm2", "enlarge the column or raise the concrete grade");
          if (g.ascProvided > 0.04 * g.ag)
            r.note("more than 4 % of Ag: the bars will be congested at laps");
          r.check("26.5.3.1(b), (c)", "bar diameter >= 12 mm, at least four bars", g.barDia,
                  ">=", 12, 0, "mm", "");
          r.line("  Ties: " + mm(g.tieDia) + " mm dia @ " + mm(g.tiePitch) +
                 " mm c/c (26.5.3.2 c: diameter at least bar / 4 and 6 mm; pitch at most the "
                 "least lateral dimension, 16 bar diameters and 300 mm)");
          r.check("39.3", "Pu <= 0.4 fck (Ag - Asc) + 0.67 fy Asc", c.pu, "<=", g.capacity, 2, "kN",
                  "enlarge the column");
        }
        if (!skipped.empty()) {
          r.heading("Members not designed");
          // A member no design of the suite covers leaves this one open.
          for (const Skipped& s : skipped)
            if (!s.referral.empty())
              r.notDesigned(s.why, s.referral);
            else
              r.line("  " + s.why);
        }
        // Comes after the skipped members, so their reasons are already in the report. It asks
        // only whether there was a column to try: one tried and referred elsewhere still counts.
        if (columns.empty())
          nothingDesigned(
              from == 1 ? "the last analysed frame has no vertical member of rectangular section "
                          "in compression: there is no column to design"
                        : "COLUMN2.cvl holds no row: there is no column to design",
              skipped.size());
        r.summary();
      });
}

}  // namespace kvt::design
