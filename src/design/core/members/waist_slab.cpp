#include "design/core/members/waist_slab.h"

#include <algorithm>
#include <cmath>

#include "design/core/engine_run.h"
#include "design/core/members/member_run.h"
#include "design/core/params.h"
#include "design/core/placed_steel.h"
#include "design/core/ranges.h"
#include "design/core/report.h"

namespace kvt::design {

namespace {

constexpr double kSlabCover = 20;  // mild exposure, Table 16
constexpr double kAssumedBar = 10;
const char* const kForm = "the form of \"Waist slab stair\" (CTSLABFRM)";

// The loads of one combination on a member, as the analysis took them, in words.
std::string loadsText(const analysis::MemberLoading& l) {
  std::vector<std::string> parts;
  if (l.w != 0) parts.push_back("uniform load " + withUnit(l.w, 2, "kN/m"));
  for (int k = 0; k < 5; ++k)
    if (l.P[k] != 0)
      parts.push_back("point load " + withUnit(l.P[k], 2, "kN") + " at " +
                      withUnit(l.a[k], 3, "m"));
  if (l.q1 != 0 || l.q2 != 0)
    parts.push_back("varying load " + fixed(l.q1, 2) + " to " + withUnit(l.q2, 2, "kN/m"));
  if (l.wt != 0)
    parts.push_back("triangular load, peak " + withUnit(l.wt, 2, "kN/m") + " at " +
                    withUnit(l.c, 3, "m"));
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? ", " : "") + parts[i];
  return text.empty() ? "no load" : text;
}

// How the loads on the flights act. The frame's member loads act at right angles to their
// member, per metre along it; on a flight that is not the gravity load per metre on plan an
// engineer is used to, and it brings a horizontal thrust of its own.
void reportFlightLoads(Report& r, const analysis::LastAnalysis& a) {
  bool any = false;
  for (const analysis::AnalysedMember& m : a.members) {
    if (m.horizontal()) continue;
    if (!any) {
      r.heading("Loads on the flights (as the analysis took them)");
      r.line("  A load on a flight acts at right angles to it, per metre along its slope, as the "
             "plane frame's member loads do: it is not a gravity load per metre on plan.");
    }
    any = true;
    const double run = m.run(), rise = std::abs(m.rise()), slope = m.length;
    const std::string head = "  Flight, member " + std::to_string(m.number) + " (run " +
                             withUnit(run, 3, "m") + ", rise " + withUnit(rise, 3, "m") +
                             ", slope " + withUnit(slope, 3, "m") + "): ";
    for (std::size_t k = 0; k < m.cases.size(); ++k) {
      const analysis::MemberLoading& l = m.cases[k].plane1;
      const analysis::EndShears e =
          analysis::walkMemberStations(l, slope, false, [](const analysis::Station&) {});
      const double total = e.V1 + e.V2;
      r.line((k == 0 ? head : "    ") +
             (m.cases.size() > 1 ? "combination " + std::to_string(k + 1) + ": " : "") +
             loadsText(l) + " at right angles to it, " + withUnit(total, 2, "kN") +
             " in all, of which " + withUnit(total * rise / slope, 2, "kN") +
             " (the total x rise / slope) acts horizontally and is taken by the supports");
    }
    const double c2 = run * run / (slope * slope), cs = run * rise / (slope * slope);
    r.line("    A gravity load g per metre on plan corresponds to g (run / slope)^2 = " +
           fixed(c2, 3) + " g at right angles to this flight and g run rise / slope^2 = " +
           fixed(cs, 3) + " g along it, per metre of slope, with no horizontal part; the member "
           "loads give no load along a member, so typed at right angles as " + fixed(c2, 3) +
           " g it still brings a horizontal thrust of " + fixed(c2, 3) + " g x " +
           withUnit(rise, 3, "m") + "; type on the flight the load at right angles that is "
           "meant.");
  }
}

}  // namespace

StairParameters readStairParameters(const std::string& folder) {
  ParameterFile file(folder, "ctslab1.cvl", kForm);
  const analysis::RecordLine grades = file.next("fy and fck");
  StairParameters p;
  const MaterialGrades g = gradesAt(grades, 1, 0);
  p.fy = g.fy, p.fck = g.fck;
  const analysis::RecordLine flag = file.next("the flag of a depth to keep (1) or not (0)");
  if (number(flag, 0, "the flag of a depth to keep", -1e9, 1e9) > 0)
    p.depth = measured(file.next("the depth to keep in mm"), 0, "the depth to keep in mm",
                       Range::SlabThickness);
  return p;
}

StairMember designStairMember(const analysis::AnalysedMember& m, const StairParameters& p) {
  StairMember s;
  s.member = m.number;
  s.flight = !m.horizontal();
  s.width = m.width * 1000;
  s.D = p.depth > 0 ? p.depth : m.depth * 1000;
  const BendingEnvelope e = bendingEnvelope(m);
  const double perMetre = 1 / m.width;
  s.sagging = e.sagging.value * perMetre;
  s.hogIp = e.hogLeft.value * perMetre;
  s.hogTp = e.hogRight.value * perMetre;
  s.shear = std::max(e.shearLeft.value, e.shearRight.value) * perMetre;
  const double least = minSlabSteel(1000, s.D, p.fy);
  // Each face's steel on the depth to the bars it places: first to 10 mm bars, then again to
  // larger ones where they are chosen (8 mm bars keep the depth to 10 mm, on the safe side).
  const auto face = [&](double mu, double& d, SlabBars& bars) {
    const PlacedSlabSteel f = slabSteelOnPlacedBars(
        s.D, kSlabCover + kAssumedBar / 2, kSlabCover,
        [&](double depth) {
          const Flexure fl =
              flexuralSteel(mu, 1000, depth, kSlabCover + kAssumedBar / 2, p.fck, p.fy);
          return std::max(fl.doubly ? 0.0 : fl.ast, least);
        },
        [](double steel, double depth) {
          return chooseSlabBars(steel, slabMainSpacingLimit(depth));
        });
    d = f.d, bars = f.bars;
    return f.steel;
  };
  s.astBottom = face(s.sagging, s.d, s.bottom);
  s.astTopIp = face(s.hogIp, s.dTopIp, s.topIp);
  s.astTopTp = face(s.hogTp, s.dTopTp, s.topTp);
  s.astDistribution = least;
  s.distribution = chooseSlabBars(s.astDistribution, slabDistributionSpacingLimit(s.d), {8, 10});
  // Table 19 counts the tension steel at the section: at each end the bars in tension there.
  for (bool ip : {true, false}) {
    StairMember::EndShear& x = s.ends[ip ? 0 : 1];
    x.v = (ip ? e.shearLeft.value : e.shearRight.value) * perMetre;
    const SlabBars& top = ip ? s.topIp : s.topTp;
    const double dTop = ip ? s.dTopIp : s.dTopTp;
    const EndTension t = tensionAtEnd(e, ip, top.area / dTop, s.bottom.area / s.d);
    x.both = t.both;
    x.top = t.top;
    x.d = x.top ? dTop : s.d;
    x.pt = 100 * (x.top ? top.area : s.bottom.area) / (1000 * x.d);
    x.tauV = x.v * 1000 / (1000 * x.d);
    x.tauCk = slabShearFactor(s.D) * tauC(p.fck, x.pt);
  }
  const StairMember::EndShear& worse =
      s.ends[0].tauV / s.ends[0].tauCk >= s.ends[1].tauV / s.ends[1].tauCk ? s.ends[0] : s.ends[1];
  s.tauV = worse.tauV, s.tauCk = worse.tauCk;
  return s;
}

analysis::RunEnd runWaistSlab(const std::string& folder) {
  return runDesignEngine(
      folder, {"CTslab.DOC"}, "CTslab.DOC",
      "The waist slab design stopped: ", [&](analysis::ResultSet& results) {
        const StairParameters p = readStairParameters(folder);
        const std::string analyseStair =
            "draw the stair as a 2D frame, then \"Run Input\" and \"Run Analysis\" on the 2D "
            "frame run panel first";
        const analysis::LastAnalysis a = analysis::readLastAnalysis(
            folder,
            "analyse the frame of the stair first (draw the stair as a 2D frame, then \"Run "
            "Input\" and \"Run Analysis\" on the 2D frame run panel)");
        if (a.kind != analysis::FrameKind::Plane || a.table != analysis::MemberTable::Rectangular)
          throw analysis::InputFault(
              "the last analysis is not of a waist-slab staircase modelled as a plane frame of "
              "rectangular members: " +
              analyseStair);
        // The bars sit kSlabCover + half a bar from each face: a waist no deeper than both
        // leaves no lever arm between the tension and the compression steel.
        const double thinnest = 2 * (kSlabCover + kAssumedBar / 2);
        for (const analysis::AnalysedMember& m : a.members) {
          if (m.vertical())
            throw analysis::InputFault(
                "member " + std::to_string(m.number) +
                " of the last analysis is vertical: the last plane analysis is of a frame, not "
                "of a waist-slab staircase; analyse the stair model first");
          if (p.depth > 0 && p.depth <= thinnest)
            throw analysis::InputFault("the depth to keep in ctslab1.cvl, " + mm(p.depth) +
                                       " mm, must be more than " + mm(thinnest) +
                                       " mm: the bars need " + mm(kSlabCover + kAssumedBar / 2) +
                                       " mm from each face");
          if (p.depth <= 0 && !(m.depth * 1000 > thinnest))
            throw analysis::InputFault("member " + std::to_string(m.number) +
                                       " of the last analysis is " + mm(m.depth * 1000) +
                                       " mm deep (TINPUT2.DAT): a waist must be more than " +
                                       mm(thinnest) + " mm deep, as the bars need " +
                                       mm(kSlabCover + kAssumedBar / 2) + " mm from each face");
        }
        Report r(results.open("CTslab.DOC"));
        r.title("DESIGN OF A WAIST-SLAB STAIRCASE (IS 456:2000)");
        r.heading("Input (ctslab1.cvl)");
        r.value("fy", p.fy, 0, "N/mm2");
        r.value("fck", p.fck, 0, "N/mm2");
        if (p.depth > 0)
          r.value("Depth of the waist and landings kept at", p.depth, 0, "mm");
        else
          r.line("  No depth prescribed: each member keeps the depth it was analysed with");
        echoAnalysis(r, a);
        r.assume(
            "each member is a strip of the stair as wide as the member table's width; its "
            "moments and shears are divided by that width to give values per metre");
        r.assume("cover " + mm(kSlabCover) +
                 " mm (mild exposure, Table 16); each face's steel is worked on the effective "
                 "depth to its bars, d = D - " + mm(kSlabCover) +
                 " mm - half the bar, measured at right angles to the soffit (33.3): first to "
                 "10 mm bars, d = D - " + mm(kSlabCover + kAssumedBar / 2) +
                 " mm (kept for 8 mm bars, on the safe side), then again to larger bars where "
                 "they are chosen");
        r.assume("slab bars of 8 to 20 mm at 100 mm or more; distribution bars of 8 or 10 mm");
        if (p.depth > 0)
          for (const analysis::AnalysedMember& m : a.members)
            if (std::abs(m.depth * 1000 - p.depth) > 0.5) {
              r.note("the analysis was made with member depths of the member table (member " +
                     std::to_string(m.number) + ": " + mm(m.depth * 1000) +
                     " mm); its moments, self weight included, are used as they are");
              break;
            }
        reportFlightLoads(r, a);
        double horizontalSpan = 0;
        const StairMember* governing = nullptr;
        bool overLimit = false;  // a member past Mu,lim has no steel to check deflection on
        std::vector<StairMember> members;
        for (const analysis::AnalysedMember& m : a.members) {
          horizontalSpan += m.run();
          members.push_back(designStairMember(m, p));
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
          const StairMember& s = members[i];
          const analysis::AnalysedMember& m = a.members[i];
          r.heading(std::string(s.flight ? "Flight" : "Landing") + ", member " +
                    std::to_string(s.member) + ": width " + mm(s.width) + " mm, D = " + mm(s.D) +
                    " mm, d = " + mm(s.d) + " mm, length " + fixed(m.length, 3) +
                    " m (horizontal " + fixed(m.run(), 3) + " m)");
          if (!(s.d > 0)) {
            r.verdict("", "effective depth above 0", false, "give a deeper waist");
            continue;
          }
          r.line("  Per metre width: sagging moment " + withUnit(s.sagging, 2, "kN.m/m") +
                 ", largest hogging in the IP half " + withUnit(s.hogIp, 2, "kN.m/m") +
                 " (top steel at IP), in the TP half " + withUnit(s.hogTp, 2, "kN.m/m") +
                 " (top steel at TP), shear " + withUnit(s.shear, 2, "kN/m"));
          // The face nearest its limit, each on the depth to its own bars.
          struct Face {
            const char* name;
            double mu, d;
          };
          const Face faces[] = {{"bottom", s.sagging, s.d},
                                {"top at IP", s.hogIp, s.dTopIp},
                                {"top at TP", s.hogTp, s.dTopTp}};
          const Face* worst = &faces[0];
          for (const Face& f : faces)
            if (f.mu / limitingMoment(1000, f.d, p.fck, p.fy) >
                worst->mu / limitingMoment(1000, worst->d, p.fck, p.fy))
              worst = &f;
          const std::string where =
              worst->d == s.d ? std::string()
                              : " (" + std::string(worst->name) + ", d = " + mm(worst->d) + " mm)";
          if (!r.check("38.1, Annex G-1.1", "Mu <= Mu,lim (no compression steel in a slab)" + where,
                       worst->mu, "<=", limitingMoment(1000, worst->d, p.fck, p.fy), 2,
                       "kN.m/m", "give a deeper waist")) {
            // No steel makes the waist carry more than Mu,lim: printing steel for it would
            // read as a design.
            r.line("  No steel is designed for this member: it cannot carry Mu singly "
                   "reinforced; give a deeper waist and design it again");
            overLimit = true;
            if (!governing || s.sagging > governing->sagging) governing = &members[i];
            continue;
          }
          const double least = minSlabSteel(1000, s.D, p.fy);
          r.line("  Least steel (26.5.2.1): " + withUnit(least, 0, "mm2/m"));
          const auto steelRow = [&](const std::string& name, double ast, double d,
                                    const SlabBars& bars) {
            r.line("  " + name + ": " + withUnit(ast, 0, "mm2/m") + " on " +
                   placedDepth(s.D - d, d) + ": " + bars.text());
            checkClearGap(r, bars, "give a deeper waist (less steel)");
          };
          steelRow("Bottom (main) steel", s.astBottom, s.d, s.bottom);
          steelRow("Top steel at IP", s.astTopIp, s.dTopIp, s.topIp);
          steelRow("Top steel at TP", s.astTopTp, s.dTopTp, s.topTp);
          r.check("26.3.3(b)", "main bar spacing <= 3 d and 300 mm", s.bottom.spacing,
                  "<=", slabMainSpacingLimit(s.d), 0, "mm", "");
          r.line("  Distribution steel (26.5.2.1): " + withUnit(s.astDistribution, 0, "mm2/m") +
                 ": " + s.distribution.text());
          checkClearGap(r, s.distribution, "larger bars");
          r.check("26.3.3(b)", "distribution bar spacing <= 5 d and 450 mm", s.distribution.spacing,
                  "<=", slabDistributionSpacingLimit(s.d), 0, "mm", "");
          // Each end with tau c of the bars in tension there (Table 19: the tension steel at
          // the section), on their depth.
          for (bool ip : {true, false}) {
            const StairMember::EndShear& x = s.ends[ip ? 0 : 1];
            const std::string bars =
                std::string(x.top ? "top" : "bottom") +
                (x.both  ? " bars (the lesser face: the end hogs and sags in turn)"
                 : x.top ? " bars (the end hogs)"
                         : " bars (no hogging moment at the end)");
            r.line("  Shear at " + std::string(ip ? "IP" : "TP") +
                   ": V = " + withUnit(x.v, 2, "kN/m") + " on d = " + withUnit(x.d, 0, "mm") +
                   " of the " + bars + ", pt = " + fixed(x.pt, 2) +
                   " %: tauv = " + withUnit(x.tauV, 3, "N/mm2") +
                   ", k tauc (Table 19, 40.2.1.1, k = " + fixed(slabShearFactor(s.D), 2) +
                   ") = " + withUnit(x.tauCk, 3, "N/mm2"));
            r.check("40.2.1",
                    std::string("at ") + (ip ? "IP" : "TP") +
                        ": tauv <= k tauc (no shear steel in the slab)",
                    x.tauV, "<=", x.tauCk, 3, "N/mm2", "give a deeper waist");
          }
          if (!governing || s.sagging > governing->sagging) governing = &members[i];
        }
        // 33.1: the span of the stair measured on plan.
        if (governing && overLimit) {
          r.heading("Deflection of the stair (23.2.1, span on plan by 33.1)");
          r.notChecked("23.2.1", "deflection of the stair",
                       "a member carries more than Mu,lim and has no steel designed");
        } else if (governing && governing->d > 0) {
          r.heading("Deflection of the stair (23.2.1, span on plan by 33.1)");
          const double basic = basicSpanDepthRatio(Support::Simple, horizontalSpan);
          const double pt = 100 * governing->bottom.area / (1000 * governing->d);
          const double fs = 0.58 * p.fy * governing->astBottom / governing->bottom.area;
          const double kt = tensionModificationFactor(pt, fs);
          r.assume("the stair spans on plan the sum of its members' horizontal lengths, " +
                   withUnit(horizontalSpan, 3, "m") +
                   ", simply supported (basic span/d 20, on the safe side)");
          r.assume(kModificationFitNote);
          r.line("  Member " + std::to_string(governing->member) +
                 " (largest sagging moment): pt " + fixed(pt, 2) + " %, fs " +
                 withUnit(fs, 0, "N/mm2") + ", kt = " + fixed(kt, 2));
          r.check("23.2.1", "span on plan / d", horizontalSpan * 1000 / governing->d,
                  "<=", basic * kt, 2, "", "give a deeper waist or more main steel");
        }
        r.summary();
      });
}

}  // namespace kvt::design
