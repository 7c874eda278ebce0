#include "analysis/folded_plate.h"
#include "analysis/folded_plate_parts.h"

#include <array>
#include <map>
#include <cmath>
#include <vector>

#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"

namespace kvt::analysis {

namespace {

using namespace folded;

struct SlabAction {
  std::vector<double> endMoments;                 // the FOLDED.DT6 record; empty when none
  std::vector<std::array<double, 3>> edgeStress;  // the FOLDED.DAT records
};

// Slab action: the transverse fixed-end moments balanced over the joints (nine balancing and
// eight carry-over cycles, no convergence test), the joint loads, their shares in the planes of
// the two plates at each joint, and the free-edge stress of every plate as a beam of span L.
SlabAction slabAction(Pass pass, const Plates& pl, const std::vector<double>& flag, int n,
                      double span, int p, int q, int r) {
  const std::size_t size = static_cast<std::size_t>(n + 3);
  std::vector<double> b(size), sinTheta(size), cosPhi(size), ml(size), mr(size);
  for (int i = 1; i <= n; ++i) {
    b[i] = pl[i].width();
    // The two angle factors stand as the runs have them: 6.29616 is not a full turn.
    const bool last = i == n;
    const double k = pass == Pass::Loads ? (last ? 6.29616 : 6.283185308)
                                         : (last ? 6.283185308 : 6.29616);
    sinTheta[i] = std::sin(pl[i].theta * k / 360);
    cosPhi[i] = std::cos(pl[i].phi * k / 360);
    const double sign = pass == Pass::Loads ? -1 : 1;
    if (i == 1 && flag[i] == 0) ml[i] = 0, mr[i] = sign * pl[i].m0;
    if (flag[i] == 1) ml[i] = pl[i].m0, mr[i] = sign * pl[i].m0;
    if (i > 1 && flag[i] == 0) ml[i] = pl[i].m0, mr[i] = 0;
  }
  std::vector<double> dl(size), dr(size), u(size), fl(size), fr(size);
  if (q == 0) {
    auto k = [&](int i) { return pl[i].t * pl[i].t * pl[i].t / (12 * b[i]); };
    dl[1] = 1;
    dr[1] = 3 * k(2) / (3 * k(2) + 4 * k(3));
    dl[2] = 1 - dr[1];
    dr[2] = k(3) / (k(3) + k(4));
    for (int s = 3; s <= p - 1; ++s) {
      dl[s] = k(s + 1) / (k(s) + k(s + 1));
      dr[s] = k(s + 1) / (k(s + 1) + k(s + 2));
    }
    dl[p] = k(p + 1) / (k(p) + k(p + 1));
    dr[p] = 1;
    for (int s = 1; s <= p; ++s) u[s] = mr[s] + ml[s + 1];
  }
  // Moment distribution over spans 1..last; `mirror` carries back from the axis of symmetry at
  // the middle of span `last`.
  if (r == 1 || r == 0) {
    const int last = r == 1 ? p : p - 1;
    std::vector<double> curL(size), curR(size), cl(size), cr(size), sumL(size), sumR(size),
        sumCr(size);
    for (int s = 1; s <= last; ++s) {
      curL[s] = -dl[s] * u[s];
      curR[s] = -dr[s] * u[s + 1];
      sumL[s] += curL[s], sumR[s] += curR[s];
    }
    for (int m = 1; m <= 8; ++m) {
      std::fill(cl.begin(), cl.end(), 0.0);
      std::fill(cr.begin(), cr.end(), 0.0);
      for (int s = 1; s <= last - 1; ++s) cl[s] = 0.5 * curR[s], cr[s] = 0.5 * curL[s];
      if (r == 1)
        cl[last] = -0.5 * curL[last];
      else
        cr[last] = 0.5 * curL[last];
      for (int s = 1; s <= last; ++s) sumL[s] += cl[s], sumR[s] += cr[s], sumCr[s] += cr[s];
      for (int s = 1; s <= last; ++s) {
        curL[s] = -dl[s] * (cr[s - 1] + cl[s]);
        curR[s] = -dr[s] * (cr[s] + cl[s + 1]);
        sumL[s] += curL[s], sumR[s] += curR[s];
      }
    }
    for (int s = 1; s <= last; ++s) fl[s] = sumL[s], fr[s] = sumR[s];
    if (r == 0 && last >= 1) {
      // Nothing is distributed at the axis joint, and span p mirrors span p - 1.
      fr[last] = sumCr[last];
      fl[p] = -fr[last];
      fr[p] = -fl[last];
    }
  }
  SlabAction out;
  std::vector<double> mlf(size), mrf(size), joint(size);
  if (q == 0) {
    mlf[1] = 0, mrf[1] = mr[1];
    for (int i = 2; i <= n - 1; ++i) mlf[i] = ml[i] + fl[i - 1], mrf[i] = mr[i] + fr[i - 1];
    if (r == 1)
      mlf[n] = mrf[n] = 0;
    else if (pass == Pass::Loads)
      mlf[n] = ml[n] + fl[n - 1], mrf[n] = mr[n] + fr[n - 1];
    else
      mlf[n] = -mrf[n - 1], mrf[n] = -mlf[n - 1];
    out.endMoments.push_back(mlf[1]);
    for (int i = 1; i <= n - 1; ++i) out.endMoments.push_back(mrf[i]);

    auto shear = [&](int i) { return (mlf[i] + mrf[i]) / pl[i].dx; };
    const double own = pass == Pass::Loads ? 1 : 0;  // a step's plate table carries no load
    joint[1] = own * (pl[1].w + 0.5 * pl[2].w) + shear(2);
    for (int s = 2; s <= p; ++s)
      joint[s] = own * (0.5 * pl[s].w + 0.5 * pl[s + 1].w) - shear(s) + shear(s + 1);
  } else if (q == 1 && pass == Pass::Unit) {
    auto shear = [&](int i) { return (mlf[i] + mrf[i]) / pl[i].dx; };
    joint[1] = 0.5 * pl[1].w + shear(1);
    for (int s = 2; s <= p; ++s)
      joint[s] = 0.5 * pl[s - 1].w + 0.5 * pl[s].w - shear(s - 1) + shear(s);
  }
  std::vector<double> left(size), right(size);
  for (int s = 1; s <= p; ++s) {
    right[s] = joint[s] * cosPhi[s + 1] / sinTheta[s];
    left[s + 1] = joint[s] * cosPhi[s] / sinTheta[s];
  }
  left[1] = 0;
  left[n] = right[n] = 0;
  for (int i = 1; i <= n; ++i) {
    const double load = right[i] - left[i];
    const double f = pass == Pass::Loads ? span * span * (load / 1000) / 8 / pl[i].z
                                         : span * span * load / 9.8596 / pl[i].z;
    out.edgeStress.push_back({static_cast<double>(i), f, -f});
  }
  return out;
}

struct StressDistribution {
  std::vector<double> finalStress;  // the FOLDED.DT7 line; empty when none
  std::vector<double> deflection;   // the FOLDED.DT1 line
};

// The differences of the edge stresses at the joints shared between the two plates by their
// stiffness and carried to the plates' other edges (factor -0.5), in the fixed schedule of the
// symmetry condition; then the final edge stresses and a deflection term of every plate.
StressDistribution stressDistribution(Pass pass, const Plates& pl, double lastFlag, int m, int n,
                                      double span, int c, int d,
                                      const std::vector<std::array<double, 3>>& freeEdge) {
  const std::size_t size = static_cast<std::size_t>(std::max(n, m) + 3);
  std::vector<double> b(size), dl(size), dr(size), s1(size), s2(size), u(size), dL(size),
      dR(size), fin1(size), fin2(size);
  for (int i = 1; i <= n; ++i) b[i] = pl[i].width();
  auto rel = [&](int i) { return pl[i].t / (12 * b[i]); };
  if (c == 0) {
    dl[1] = 0;
    double first, second;
    if (pl[1].dx == 0)
      first = 3 * pl[1].t / (12 * pl[1].dy), second = 4 * pl[2].t / (12 * pl[2].dy);
    else
      first = 3 * rel(1), second = 4 * rel(2);
    dr[1] = first / (first + second);
    dl[2] = 1 - dr[1];
    dr[2] = rel(2) / (rel(2) + rel(3));
    for (int i = 3; i <= m; ++i) {
      dl[i] = rel(i) / (rel(i - 1) + rel(i));
      dr[i] = rel(i) / (rel(i) + rel(i + 1));
    }
  }
  if (lastFlag == 0) dr[n - 1] = 1, dl[n] = 0;
  // The stresses of FOLDED.DAT go to the plates they name, up to the first record of plate n.
  for (const auto& record : freeEdge) {
    const double k = std::nearbyint(record[0]);
    if (k >= 0 && k < static_cast<double>(size)) {
      s1[static_cast<std::size_t>(k)] = record[1];
      s2[static_cast<std::size_t>(k)] = record[2];
    }
    if (k >= n) break;
  }
  for (int j = 1; j <= m; ++j) u[j] = s2[j] - s1[j + 1];
  if (c == 0 && (d == 0 || d == 1)) {
    struct Cycle {
      int balanceTo;
      bool plate1;
      int carryTo;
      bool carryBackFromN;
      bool axisPlate;
    };
    std::vector<Cycle> schedule;
    if (d == 1) {
      dl[m + 1] = dr[m - 1];
      const int wideCycles = pass == Pass::Unit ? 5 : 6;
      for (int k = 1; k <= 8; ++k)
        schedule.push_back({k <= wideCycles ? n : m, k <= 7, k <= 7 ? m : 0, k <= 4, false});
    } else {
      for (int k = 1; k <= 9; ++k) schedule.push_back({m - 1, k <= 8, k <= 8 ? m - 1 : 0, false, k <= 8});
    }
    std::vector<double> w(size), bl(size), br(size), cl(size), cr(size), prevCl(size),
        prevCr(size);
    bool firstCycle = true;
    for (const Cycle& cycle : schedule) {
      for (int j = 1; j <= n && j + 1 < static_cast<int>(size); ++j)
        w[j] = firstCycle ? u[j] : prevCr[j] - prevCl[j + 1];
      firstCycle = false;
      std::fill(bl.begin(), bl.end(), 0.0);
      std::fill(br.begin(), br.end(), 0.0);
      std::fill(cl.begin(), cl.end(), 0.0);
      std::fill(cr.begin(), cr.end(), 0.0);
      for (int i = 2; i <= cycle.balanceTo; ++i) bl[i] = dl[i] * w[i - 1], br[i] = -dr[i] * w[i];
      if (cycle.plate1) br[1] = -dr[1] * w[1], cl[1] = -0.5 * br[1];
      for (int i = 2; i <= cycle.carryTo; ++i) cl[i] = -0.5 * br[i], cr[i] = -0.5 * bl[i];
      if (cycle.carryBackFromN) cl[n] = -0.5 * bl[n];
      if (cycle.axisPlate) {
        bl[m] = dl[m] * w[m - 1];
        cr[m] = -0.5 * bl[m];
        br[m] = cl[m] = 0;
      }
      for (int i = 1; i <= m; ++i) dL[i] += bl[i] + cl[i], dR[i] += br[i] + cr[i];
      prevCl = cl;
      prevCr = cr;
    }
  }
  StressDistribution out;
  if (c == 0) {
    for (int i = 1; i <= n - 1; ++i) fin1[i] = s1[i] + dL[i], fin2[i] = s2[i] + dR[i];
    fin1[n] = fin2[n - 1];
    for (int i = 1; i <= n; ++i) out.finalStress.push_back(fin1[i]);
  }
  for (int i = 1; i <= n; ++i) {
    double term = 0;
    if (i < n)
      term = pass == Pass::Loads ? 5 * span * span * (fin1[i] - fin2[i]) / (48 * b[i])
                                 : span * span * (fin1[i] - fin2[i]) / (9.86902225 * b[i]);
    out.deflection.push_back(term);
  }
  return out;
}

const std::vector<std::string> kResultFiles = {
    "FOLDCT.DOC", "FOLDED.CVL", "FOLDED.DT",  "FOLDED.DAT", "FOLDED.DT1", "FOLDED.DT6",
    "FOLDED.DT7", "CONDIT.CVL", "GEN2.CVL",   "T1.CVL",     "CHECK.DOC"};

struct GeneralRun {
  explicit GeneralRun(std::string f) : folder(std::move(f)) {}
  std::string folder;
  int n = 0, p = 0, r = 0;
  double span = 0;
  Plates plates;
  std::vector<double> flag;

  [[noreturn]] static void refuse(const std::string& why) { throw InputFault(why); }

  // Everything the run needs, read and checked before a file is written.
  void read() {
    RecordLines disp(folder + "DISP.CVL");
    RecordLine size = disp.next("THE NUMBER OF PLATES");
    size.require(2);
    n = static_cast<int>(size.whole(1, 1, kMostPlates, "THE NUMBER OF PLATES"));
    if (n < 4)
      size.fault("THE NUMBER OF PLATES IS " + std::to_string(n) +
                 ": THE GENERAL FOLDED PLATE IS ANALYSED WITH 4 PLATES OR MORE");
    RecordLines members(folder + "TINPUT2.DAT");
    RecordLine joints = members.next("THE NUMBER OF JOINTS");
    p = static_cast<int>(joints.whole(0, -32768, 32767, "THE NUMBER OF JOINTS")) - 2;
    if (p < 2 || p > n - 1)
      joints.fault("THE NUMBER OF JOINTS " + std::to_string(p + 2) + " DOES NOT SUIT " +
                   std::to_string(n) + " PLATES IN A ROW, WHICH HAVE " + std::to_string(n + 1));
    std::vector<double> ip(static_cast<std::size_t>(n + 1)), tp(static_cast<std::size_t>(n + 1));
    for (int i = 1; i <= n; ++i) {
      RecordLine row = members.next("THE MEMBER ROW OF PLATE " + std::to_string(i));
      row.require(3);
      ip[i] = row.value(1), tp[i] = row.value(2);
    }
    flag.assign(static_cast<std::size_t>(n + 1), 0.0);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (j != i && (ip[j] == ip[i] || tp[j] == ip[i])) flag[i] = 1;

    RecordLines gen1(folder + "GEN1.CVL");
    RecordLine spanLine = gen1.next("THE SPAN");
    span = spanLine.value(0);
    if (!(span > 0)) spanLine.fault("THE SPAN " + runtime::CStr(span) + " FT MUST BE ABOVE 0");
    r = static_cast<int>(gen1.next("THE CONDITION NUMBER OF THE AXIS OF SYMMETRY")
                             .whole(0, -32768, 32767, "THE CONDITION NUMBER"));

    RecordLines angle = [&] {
      try {
        return RecordLines(folder + "ANGLE.CVL");
      } catch (const InputFault& e) {
        throw InputFault(std::string(e.what()) + ": " + kAngleFileByHand);
      }
    }();
    RecordLines loads(folder + "TINPUT2.LOD");
    plates.assign(static_cast<std::size_t>(n + 1), Plate{});
    double q = 0;
    for (int i = 1; i <= n; ++i) {
      Plate& pl = plates[i];
      readPlateAngles(angle, i, n, pl);
      q = nextPlateLoad(loads, i, q);
      const double b = pl.width();
      if (flag[i] == 0)
        pl.w = kSelfWeight * pl.area + pl.dx * q, pl.m0 = 0.5 * pl.dx * pl.w;
      else
        pl.w = kSelfWeight * pl.area + b * q, pl.m0 = pl.dx * pl.w / 12;
      checkPlate(i, pl);
    }
    checkGeometry();
  }

  // What the first stage refuses, the second refuses too: it reads the plates back.
  void checkGeometry() const {
    // The joint loads divide by the projections of plates 2 to p + 1, the plate loads by the
    // sines of the joint angles 1 to p.
    for (int s = 1; s <= p; ++s) {
      if (plates[s + 1].dx == 0)
        refuse("ANGLE.CVL: PLATE " + std::to_string(s + 1) +
               " HAS NO HORIZONTAL PROJECTION (DX = 0), SO ITS TRANSVERSE SHEAR CANNOT BE FOUND");
      if (std::sin(plates[s].theta * 6.283185308 / 360) == 0 ||
          std::sin(plates[s].theta * 6.29616 / 360) == 0)
        refuse("ANGLE.CVL: THE ANGLE BETWEEN PLATES " + std::to_string(s) + " AND " +
               std::to_string(s + 1) + " IS " + runtime::CStr(plates[s].theta) +
               " DEGREES; THE PLATES MUST MEET AT AN ANGLE");
    }
    if (flag[1] == 1 && plates[1].dx == 0)
      refuse("ANGLE.CVL: PLATE 1 HAS NO HORIZONTAL PROJECTION (DX = 0)");
    if (plates[1].dx == 0 && (plates[1].dy == 0 || plates[2].dy == 0))
      refuse("ANGLE.CVL: PLATE 1 HAS NEITHER A HORIZONTAL NOR A VERTICAL PROJECTION");
  }

  // The second stage starts from the files of the first: the plate table, the edge flags and
  // the span and symmetry condition of the run record.
  void readFirstStage() {
    RecordLines disp(folder + "DISP.CVL");
    RecordLine size = disp.next("THE NUMBER OF PLATES");
    size.require(2);
    n = static_cast<int>(size.whole(1, 4, kMostPlates, "THE NUMBER OF PLATES"));
    RecordLines members(folder + "TINPUT2.DAT");
    RecordLine joints = members.next("THE NUMBER OF JOINTS");
    p = static_cast<int>(joints.whole(0, 4, n + 1, "THE NUMBER OF JOINTS")) - 2;
    RecordLines t1(folder + "T1.CVL");
    RecordLine run = t1.next("THE RUN RECORD");
    run.require(3);
    if (run.value(0) != 1)
      run.fault("THE LAST FIRST STAGE WAS NOT A GENERAL FOLDED PLATE: RUN \"GENERAL\" FIRST");
    span = run.value(1);
    if (!(span > 0)) run.fault("THE SPAN " + runtime::CStr(span) + " FT MUST BE ABOVE 0");
    r = static_cast<int>(run.whole(2, -32768, 32767, "THE CONDITION NUMBER"));
    requireFirstStageReport(folder);
    RecordLines cvl(folder + "FOLDED.CVL"), condit(folder + "CONDIT.CVL");
    plates.assign(static_cast<std::size_t>(n + 1), Plate{});
    flag.assign(static_cast<std::size_t>(n + 1), 0.0);
    for (int i = 1; i <= n; ++i) {
      RecordLine row = cvl.next("THE PLATE TABLE OF PLATE " + std::to_string(i));
      row.require(9);
      Plate& pl = plates[i];
      pl = {row.value(0), row.value(1), row.value(2), row.value(3), row.value(4),
            row.value(5), row.value(6), row.value(7), row.value(8)};
      if (!(pl.width() > 0) || pl.z == 0)
        row.fault("PLATE " + std::to_string(i) + " HAS NO WIDTH OR NO SECTION MODULUS");
      flag[i] = readEdgeFlag(condit, i);
    }
    checkGeometry();
  }

  // The pass pairs `from` to `to` (0: the loads; k: correction step k) on the plate table.
  void passes(int from, int to, ResultSet& results, const std::array<int, 5>& out) {
    const int dt = out[0], dat = out[1], dt1 = out[2], dt6 = out[3], dt7 = out[4];
    // The passes read the tables as the files hold them.
    Plates table(plates.size());
    std::vector<double> flags(flag.size());
    for (int i = 1; i <= n; ++i) table[i] = asWritten(plates[i]), flags[i] = asWritten(flag[i]);
    const int q = static_cast<int>(std::nearbyint(flags[1]));
    for (int step = from; step <= to; ++step) {
      const Pass pass = step == 0 ? Pass::Loads : Pass::Unit;
      Plates stepTable = table;
      if (pass == Pass::Unit) {
        results.close("FOLDED.DT");
        results.open("FOLDED.DT", dt);
        for (int i = 1; i <= n; ++i) {
          Plate& pl = stepTable[i];
          pl.w = 0;
          pl.m0 = i == step + 1 ? 6 : 0;
          writePlate(dt, pl);
        }
      }
      const SlabAction slab = slabAction(pass, stepTable, flags, n, span, p, q, r);
      if (!slab.endMoments.empty()) writeRecord(dt6, slab.endMoments);
      // FOLDED.DAT holds the last slab-action pass only.
      results.close("FOLDED.DAT");
      results.open("FOLDED.DAT", dat);
      std::vector<std::array<double, 3>> edges;
      for (const auto& e : slab.edgeStress) {
        requireFinite({e[1], e[2]}, "THE FREE-EDGE STRESSES");
        runtime::Write(dat, static_cast<runtime::Long>(e[0]), e[1], e[2]);
        edges.push_back({e[0], asWritten(e[1]), asWritten(e[2])});
      }
      const StressDistribution sd =
          stressDistribution(pass, table, flags[n], p, n, span, q, r, edges);
      if (!sd.finalStress.empty()) writeRecord(dt7, sd.finalStress);
      writeRecord(dt1, sd.deflection);
      for (double v : sd.finalStress)
        if (!std::isfinite(v)) refuse("THE EDGE STRESSES ARE NOT FINITE NUMBERS: CHECK ANGLE.CVL");
      for (double v : sd.deflection)
        if (!std::isfinite(v)) refuse("THE DEFLECTIONS ARE NOT FINITE NUMBERS: CHECK ANGLE.CVL");
    }
  }

  RunEnd execute(ResultSet& results, FoldedStage stage) {
    std::map<std::string, int> out;
    if (stage == FoldedStage::Second) {
      // The report and the lines of the first pass pair stay; the steps add theirs.
      for (const char* name : {"FOLDCT.DOC", "FOLDED.DT1", "FOLDED.DT6", "FOLDED.DT7"}) {
        const std::string kept = readWhole(folder + name);
        out[name] = results.open(name);
        continueRecords(out[name], kept);
      }
      for (const char* name : {"FOLDED.DT", "FOLDED.DAT", "T1.CVL"}) out[name] = results.open(name);
    } else {
      read();
      for (const std::string& f : kResultFiles) out[f] = results.open(f);
      for (int i = 1; i <= n; ++i) runtime::Write(out["GEN2.CVL"], flag[i]);
      runtime::Write(out["FOLDCT.DOC"], "\t\t\tWELCOME TO K.V.T PROGRAM FOR ANALYSIS OF FOLDED PLATES");
      runtime::Write(out["FOLDCT.DOC"], "\t\t\t" + std::string(54, '-'));
      for (int i = 1; i <= n; ++i) {
        const Plate& pl = plates[i];
        runtime::Write(out["CONDIT.CVL"], flag[i]);
        writePlate(out["FOLDED.CVL"], pl);
      }
    }
    const std::array<int, 5> files = {out["FOLDED.DT"], out["FOLDED.DAT"], out["FOLDED.DT1"],
                                      out["FOLDED.DT6"], out["FOLDED.DT7"]};
    passes(stage == FoldedStage::Second ? 1 : 0, stage == FoldedStage::First ? 0 : n - 2, results,
           files);
    runtime::Write(out["T1.CVL"], 1, span, r);
    RunEnd end;
    end.status = RunEnd::Completed;
    return end;
  }
};

}  // namespace

RunEnd runGeneralFoldedPlate(const std::string& folder, FoldedStage stage) {
  GeneralRun run(folder);
  return runStage(
      folder, stage == FoldedStage::Second, kResultFiles, [&] { run.readFirstStage(); },
      [&](ResultSet& results) { return run.execute(results, stage); },
      "THE FOLDED PLATE ANALYSIS STOPPED: ");
}

RunEnd runFoldedPlateSecondStage(const std::string& folder) {
  try {
    RecordLines t1(folder + "T1.CVL");
    if (t1.next().value(0) == 2) return runNorthlightFoldedPlate(folder, FoldedStage::Second);
  } catch (...) {
    // The general stage says what is missing.
  }
  return runGeneralFoldedPlate(folder, FoldedStage::Second);
}

}  // namespace kvt::analysis
