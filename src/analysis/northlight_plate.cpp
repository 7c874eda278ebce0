#include <array>
#include <map>
#include <vector>

#include "analysis/folded_plate.h"
#include "analysis/folded_plate_parts.h"
#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "runtime/files.h"
#include "runtime/numbers.h"

namespace kvt::analysis {

using namespace folded;

namespace {

// The northlight section is the five plates of its input form: two cantilevers with sun-shades
// at the ends, three plates between, four folds.
constexpr int kPlates = 5, kFolds = 4;
// Angles go to radians with 6.29616 for a full turn, as the northlight method has them.
constexpr double kTurn = 6.29616;

struct SlabAction {
  std::vector<double> endMoments;                 // the FOLDED.DT6 record; empty when none
  std::vector<std::array<double, 3>> edgeStress;  // the FOLDED.DAT records
};

// Slab action of the northlight section: moments distributed over the folds (nine balancing and
// eight carry-over cycles), the fold loads, their shares in the planes of the plates, and the
// edge stresses of every plate as a beam over the span, simply supported (1) or continuous (2).
SlabAction northSlabAction(Pass pass, const Plates& pl, const std::vector<double>& flag, int n,
                           double span, int p, int q, int support) {
  const std::size_t size = 52;
  std::vector<double> b(size), sinTheta(size), cosPhi(size), ml(size), mr(size);
  const double sign = pass == Pass::Loads ? -1 : 1;
  for (int i = 1; i <= n; ++i) {
    b[i] = pl[i].width();
    sinTheta[i] = std::sin(pl[i].theta * kTurn / 360);
    cosPhi[i] = std::cos(pl[i].phi * kTurn / 360);
    const double c = flag[i];
    if (i == 1 && c == 0) ml[i] = 0, mr[i] = sign * pl[i].m0;
    if (c == 1) ml[i] = pl[i].m0, mr[i] = sign * pl[i].m0;
    if (i > 1 && c == 0) ml[i] = pl[i].m0, mr[i] = 0;
  }
  std::vector<double> dl(size), dr(size), u(size), fl(size), fr(size);
  if (q == 0) {
    auto cube = [&](int i) { return pl[i].t * pl[i].t * pl[i].t; };
    dl[1] = 1;
    if (pass == Pass::Loads) {
      auto k = [&](int i) { return cube(i) / (12 * b[i]); };
      dr[1] = 3 * k(2) / (3 * k(2) + 4 * k(3));
      dl[2] = 1 - dr[1];
      dr[2] = 4 * k(3) / (4 * k(3) + 3 * k(4));
    } else {
      const double k2 = 3 * cube(2) / (12 * b[2]), k3 = 4 * cube(3) / (12 * b[3]),
                   k4 = 3 * cube(4) / (12 * b[4]);
      dr[1] = k2 / (k2 + k3);
      dl[2] = 1 - dr[1];
      dr[2] = k3 / (k3 + k4);
    }
    dl[3] = 1 - dr[2];
    dr[3] = 1;
    dl[4] = dr[4] = 0;
    for (int s = 1; s <= p; ++s) u[s] = mr[s] + ml[s + 1];
  } else if (q == 1) {
    u[1] = ml[1];
    for (int j = 2; j <= p; ++j) u[j] = mr[j - 1] + ml[j];
  }
  {
    std::vector<double> curL(size), curR(size), cl(size), cr(size), sumL(size), sumR(size);
    for (int s = 1; s <= p; ++s) {
      curL[s] = -dl[s] * u[s];
      curR[s] = -dr[s] * u[s + 1];
      sumL[s] += curL[s], sumR[s] += curR[s];
    }
    for (int m = 1; m <= 8; ++m) {
      std::fill(cl.begin(), cl.end(), 0.0);
      std::fill(cr.begin(), cr.end(), 0.0);
      for (int s = 1; s <= p - 1; ++s) cl[s] = 0.5 * curR[s], cr[s] = 0.5 * curL[s];
      for (int s = 1; s <= p; ++s) sumL[s] += cl[s], sumR[s] += cr[s];
      for (int s = 1; s <= p; ++s) {
        curL[s] = -dl[s] * (cr[s - 1] + cl[s]);
        curR[s] = -dr[s] * (cr[s] + cl[s + 1]);
        sumL[s] += curL[s], sumR[s] += curR[s];
      }
    }
    for (int s = 1; s <= p; ++s) fl[s] = sumL[s], fr[s] = sumR[s];
  }
  SlabAction out;
  std::vector<double> mlf(size), mrf(size), joint(size);
  auto shear = [&](int i) { return (mlf[i] + mrf[i]) / pl[i].dx; };
  if (q == 0) {
    mlf[1] = 0, mrf[1] = mr[1];
    for (int i = 2; i <= n; ++i) mlf[i] = ml[i] + fl[i - 1], mrf[i] = mr[i] + fr[i - 1];
    const double own = pass == Pass::Loads ? 1 : 0;  // a step's plate table carries no load
    joint[1] = own * (pl[1].w + 0.5 * pl[2].w) + shear(2);
    for (int s = 2; s <= p - 1; ++s)
      joint[s] = own * (0.5 * pl[s].w + 0.5 * pl[s + 1].w) - shear(s) + shear(s + 1);
    // The last fold takes all of the cantilever plate 5 and half of plate 4.
    joint[p] = pl[5].w + 0.5 * pl[4].w - shear(4);
  } else if (q == 1) {
    for (int i = 1; i <= n; ++i) mlf[i] = ml[i] + fl[i], mrf[i] = mr[i] + fr[i];
    joint[1] = 0.5 * pl[1].w + shear(1);
    for (int s = 2; s <= p; ++s)
      joint[s] = 0.5 * pl[s - 1].w + 0.5 * pl[s].w - shear(s - 1) + shear(s);
  }
  if (q == 0 || q == 1) {
    out.endMoments.push_back(mlf[1]);
    for (int i = 1; i <= n; ++i) out.endMoments.push_back(mrf[i]);
  }
  std::vector<double> left(size), right(size);
  for (int s = 1; s <= p; ++s) {
    right[s] = joint[s] * cosPhi[s + 1] / sinTheta[s];
    left[s + 1] = joint[s] * cosPhi[s] / sinTheta[s];
  }
  left[1] = 0;
  if (n == p + 1) right[n] = 0;
  if (support == 1 || support == 2) {
    for (int i = 1; i <= n; ++i) {
      const double load = right[i] - left[i];
      double f;
      if (pass == Pass::Loads)
        f = span * span * (load / 1000) / (support == 1 ? 8 : 16) / pl[i].z;
      else if (support == 1)
        f = span * span * load / 9.9104076864 / pl[i].z;  // 3.14808 squared
      else
        f = 59 * span * span * load / 1120 / pl[i].z;
      out.edgeStress.push_back({static_cast<double>(i), f, -f});
    }
  }
  return out;
}

struct StressDistribution {
  std::vector<double> finalStress;  // the FOLDED.DT7 line; empty when none
  std::vector<double> deflection;   // the FOLDED.DT1 line
};

// The edge stresses made to agree at the folds of the northlight section: the cantilevers'
// widths reduced by their sun-shades less their thickness, nine cycles, the free edges taking
// corrections by carry-over only; then the final stresses and the plates' deflection terms.
StressDistribution northStressDistribution(Pass pass, const Plates& pl, double lastFlag, int m,
                                           int n, double span, int c, int support, double xl1,
                                           double xl2,
                                           const std::vector<std::array<double, 3>>& freeEdge) {
  const std::size_t size = 52;
  std::vector<double> b(size), dl(size), dr(size), s1(size), s2(size), u(size), dL(size),
      dR(size), fin1(size), fin2(size);
  for (int i = 1; i <= n; ++i) b[i] = pl[i].width();
  auto rel = [&](int i) { return pl[i].t / (12 * b[i]); };
  if (c == 0) {
    dl[1] = 0;
    const double first = 3 * pl[1].t / (12 * (b[1] - (xl1 - pl[1].t)));
    const double second = pass == Pass::Loads ? 4 * rel(2) : 4 * pl[2].t / (12 * b[2]);
    dr[1] = first / (first + second);
    dl[2] = 1 - dr[1];
    dr[2] = rel(2) / (rel(2) + rel(3));
    dl[3] = 1 - dr[2];
    dr[3] = rel(3) / (rel(3) + rel(4));
    const double a = pass == Pass::Loads ? 4 * rel(m - 1) : 4 * pl[m - 1].t / (12 * b[m - 1]);
    const double bb = pass == Pass::Loads ? 4 * rel(m) : 4 * pl[m].t / (12 * b[m]);
    const double cc = 3 * pl[m + 1].t / (12 * (b[m + 1] - (xl2 - pl[m + 1].t)));
    dl[m] = bb / (a + bb);
    dr[m] = bb / (bb + cc);
    dl[5] = 1 - dr[4];
    dr[5] = 0;
  }
  if (lastFlag == 0) dl[n] = 1 - dr[n - 1], dr[n] = 0;
  for (const auto& record : freeEdge) {
    const double k = std::nearbyint(record[0]);
    if (k >= 0 && k < static_cast<double>(size)) {
      s1[static_cast<std::size_t>(k)] = record[1];
      s2[static_cast<std::size_t>(k)] = record[2];
    }
    if (k >= n) break;
  }
  for (int j = 1; j <= n; ++j) u[j] = s2[j] - s1[j + 1];
  double crFive = 0;
  if (c == 0) {
    std::vector<double> w(size), bl(size), br(size), cl(size), cr(size), prevCl(size),
        prevCr(size);
    for (int k = 1; k <= 9; ++k) {
      for (int j = 1; j <= n; ++j) w[j] = k == 1 ? u[j] : prevCr[j] - prevCl[j + 1];
      std::fill(bl.begin(), bl.end(), 0.0);
      std::fill(br.begin(), br.end(), 0.0);
      std::fill(cl.begin(), cl.end(), 0.0);
      std::fill(cr.begin(), cr.end(), 0.0);
      for (int i = 2; i <= m; ++i) bl[i] = dl[i] * w[i - 1], br[i] = -dr[i] * w[i];
      if (k <= 8) {
        br[1] = -dr[1] * w[1], cl[1] = -0.5 * br[1];
        bl[5] = dl[5] * w[4], cr[5] = -0.5 * bl[5];
        for (int i = 2; i <= m; ++i) cl[i] = -0.5 * br[i], cr[i] = -0.5 * bl[i];
        crFive += cr[5];
      }
      for (int i = 1; i <= m; ++i) dL[i] += bl[i] + cl[i], dR[i] += br[i] + cr[i];
      prevCl = cl;
      prevCr = cr;
    }
    if (pass == Pass::Loads) dL[m + 1] = dR[m];
    dR[m + 1] = crFive;
  }
  StressDistribution out;
  if (c == 0) {
    for (int i = 1; i <= n - 1; ++i) fin1[i] = s1[i] + dL[i], fin2[i] = s2[i] + dR[i];
    fin1[n] = fin2[n - 1];
    fin2[n] = s2[n] + dR[n];
    for (int i = 1; i <= n; ++i) out.finalStress.push_back(fin1[i]);
    out.finalStress.push_back(fin2[n]);
  } else if (c == 1) {
    for (int i = 1; i <= n; ++i) fin1[i] = s1[i] + dL[i], fin2[i] = s2[i] + dR[i];
    if (pass == Pass::Unit) fin1[n] = fin2[n - 1];
    for (int i = 1; i <= n; ++i) out.finalStress.push_back(fin1[i]);
  }
  for (int i = 1; i <= n; ++i) {
    const double diff = fin1[i] - fin2[i];
    double term = 0;
    if (pass == Pass::Loads) {
      if (support == 1) term = 5 * span * span * diff / (b[i] * 48);
      if (support == 2) term = span * span * diff / (b[i] * 12);
    } else {
      if (support == 1) term = span * span * diff / (b[i] * 9.9104076864);
      if (support == 2) term = 227 * span * span * diff / (b[i] * 2832);
    }
    out.deflection.push_back(term);
  }
  return out;
}

const std::vector<std::string> kResultFiles = {
    "FOLDCT.DOC", "FOLDED.CVL", "FOLDED.DT", "FOLDED.DAT", "FOLDED.DT1", "FOLDED.DT6",
    "FOLDED.DT7", "CONDIT.CVL", "SHADE.CVL", "T1.CVL",     "CHECK.DOC"};

struct NorthRun {
  explicit NorthRun(std::string f) : folder(std::move(f)) {}
  std::string folder;
  int n = 0, p = 0, support = 0;
  double span = 0, xl1 = 0, xl2 = 0;
  Plates plates;
  std::vector<double> flag;
  std::vector<std::array<double, 2>> shade;

  [[noreturn]] static void refuse(const std::string& why) { throw InputFault(why); }

  void readCounts() {
    RecordLines disp(folder + "DISP.CVL");
    RecordLine size = disp.next("THE NUMBER OF PLATES");
    size.require(2);
    n = static_cast<int>(size.whole(1, 1, kMostPlates, "THE NUMBER OF PLATES"));
    if (n != kPlates)
      size.fault("THE NUMBER OF PLATES IS " + std::to_string(n) +
                 ": THE NORTHLIGHT FOLDED PLATE IS ANALYSED WITH ITS 5 PLATES ONLY");
    RecordLines members(folder + "TINPUT2.DAT");
    RecordLine joints = members.next("THE NUMBER OF JOINTS");
    p = static_cast<int>(joints.whole(0, -32768, 32767, "THE NUMBER OF JOINTS")) - 2;
    if (p != kFolds)
      joints.fault("THE NUMBER OF JOINTS " + std::to_string(p + 2) +
                   " IS NOT THE 6 OF THE FIVE NORTHLIGHT PLATES");
  }

  void readSupport(RecordLines& north1) {
    RecordLine type = north1.next("THE TYPE OF SUPPORT");
    if (type.value(0) != 1 && type.value(0) != 2)
      type.fault("THE TYPE OF SUPPORT " + runtime::CStr(type.value(0)) +
                 " IS NEITHER 1 (SIMPLY SUPPORTED) NOR 2 (CONTINUOUS)");
    support = static_cast<int>(type.value(0));
  }

  // The cantilevers' effective widths must leave something once the sun-shade is taken off.
  void checkShades() {
    if (std::nearbyint(flag[1]) != 0) return;
    if (shade.size() < 2) refuse("NORTH1.CVL OR SHADE.CVL HOLDS FEWER THAN THE TWO SUN-SHADE LINES");
    xl1 = shade[0][1], xl2 = shade[1][1];
    if (plates[1].width() - (xl1 - plates[1].t) == 0 ||
        plates[p + 1].width() - (xl2 - plates[p + 1].t) == 0)
      refuse("A SUN-SHADE LENGTH LESS THE THICKNESS EQUALS THE WIDTH OF ITS CANTILEVER PLATE");
  }

  void read() {
    readCounts();
    RecordLines members(folder + "TINPUT2.DAT");
    members.next();
    std::vector<double> ip(static_cast<std::size_t>(n + 1)), tp(static_cast<std::size_t>(n + 1));
    for (int i = 1; i <= n; ++i) {
      RecordLine row = members.next("THE MEMBER ROW OF PLATE " + std::to_string(i));
      row.require(3);
      ip[i] = row.value(1), tp[i] = row.value(2);
    }
    flag.assign(static_cast<std::size_t>(n + 1), 0.0);
    int lastFree = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        if (j == i) continue;
        if (tp[j] == ip[i] || ip[j] == ip[i])
          flag[i] = 1;
        else if (!(tp[j] == tp[i] || ip[j] == tp[i]))
          lastFree = i;
      }
    if (lastFree) flag[lastFree] = 0;

    RecordLines north1(folder + "NORTH1.CVL");
    readSupport(north1);
    RecordLine spanLine = north1.next("THE SPAN");
    span = spanLine.value(0);
    if (!(span > 0)) spanLine.fault("THE SPAN " + runtime::CStr(span) + " FT MUST BE ABOVE 0");

    RecordLines angle(folder + "ANGLE.CVL"), loads(folder + "TINPUT2.LOD");
    plates.assign(static_cast<std::size_t>(n + 1), Plate{});
    double q = 0;
    for (int i = 1; i <= n; ++i) {
      Plate& pl = plates[i];
      readPlateAngles(angle, i, n, pl);
      q = nextPlateLoad(loads, i, q);
      const double b = pl.width();
      if (flag[i] == 0) {
        RecordLine sun = north1.next("THE SUN-SHADE LOAD AND LENGTH OF PLATE " + std::to_string(i));
        sun.require(2);
        const double load = sun.value(0), length = sun.value(1);
        shade.push_back({load, length});
        pl.w = kSelfWeight * pl.area + b * q + load;
        pl.m0 = 0.5 * pl.dx * (pl.w - load) + (pl.dx + 0.5 * length) * load;
      } else {
        pl.w = kSelfWeight * pl.area + b * q;
        pl.m0 = pl.dx * pl.w / 12;
      }
      checkPlate(i, pl);
    }
    checkGeometry();
    checkShades();
  }

  // The fold loads divide by the projections of plates 2 to 4 (and of plate 1 when the first
  // plate is joined at both edges), the plate loads by the sines of the fold angles.
  void checkGeometry() const {
    for (int i = std::nearbyint(flag[1]) == 1 ? 1 : 2; i <= kFolds; ++i)
      if (plates[i].dx == 0)
        refuse("ANGLE.CVL: PLATE " + std::to_string(i) +
               " HAS NO HORIZONTAL PROJECTION (DX = 0), SO ITS TRANSVERSE SHEAR CANNOT BE FOUND");
    for (int s = 1; s <= p; ++s)
      if (std::sin(plates[s].theta * kTurn / 360) == 0)
        refuse("ANGLE.CVL: THE ANGLE BETWEEN PLATES " + std::to_string(s) + " AND " +
               std::to_string(s + 1) + " IS " + runtime::CStr(plates[s].theta) +
               " DEGREES; THE PLATES MUST MEET AT AN ANGLE");
  }

  void readFirstStage() {
    readCounts();
    RecordLines t1(folder + "T1.CVL");
    RecordLine run = t1.next("THE RUN RECORD");
    run.require(3);
    if (run.value(0) != 2) run.fault("THE LAST FIRST STAGE WAS NOT A NORTHLIGHT FOLDED PLATE");
    span = run.value(1);
    if (!(span > 0)) run.fault("THE SPAN " + runtime::CStr(span) + " FT MUST BE ABOVE 0");
    requireFirstStageReport(folder);
    RecordLines north1(folder + "NORTH1.CVL");
    readSupport(north1);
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
    if (std::nearbyint(flag[1]) == 0) {
      RecordLines shadeFile(folder + "SHADE.CVL");
      for (int k = 0; k < 2; ++k) {
        RecordLine l = shadeFile.next("A SUN-SHADE LINE");
        l.require(2);
        shade.push_back({l.value(0), l.value(1)});
      }
    }
    checkGeometry();
    checkShades();
  }

  void passes(int from, int to, ResultSet& results, std::map<std::string, int>& out) {
    Plates table(plates.size());
    std::vector<double> flags(flag.size());
    for (int i = 1; i <= n; ++i) table[i] = asWritten(plates[i]), flags[i] = asWritten(flag[i]);
    const int q = static_cast<int>(std::nearbyint(flags[1]));
    for (int step = from; step <= to; ++step) {
      const Pass pass = step == 0 ? Pass::Loads : Pass::Unit;
      Plates stepTable = table;
      if (pass == Pass::Unit) {
        results.close("FOLDED.DT");
        results.open("FOLDED.DT", out["FOLDED.DT"]);
        for (int i = 1; i <= n; ++i) {
          stepTable[i].w = 0;
          stepTable[i].m0 = i == step + 1 ? 6 : 0;
          writePlate(out["FOLDED.DT"], stepTable[i]);
        }
      }
      const SlabAction slab = northSlabAction(pass, stepTable, flags, n, span, p, q, support);
      if (!slab.endMoments.empty()) writeRecord(out["FOLDED.DT6"], slab.endMoments);
      results.close("FOLDED.DAT");
      results.open("FOLDED.DAT", out["FOLDED.DAT"]);
      std::vector<std::array<double, 3>> edges;
      for (const auto& e : slab.edgeStress) {
        requireFinite({e[1], e[2]}, "THE FREE-EDGE STRESSES");
        runtime::Write(out["FOLDED.DAT"], static_cast<runtime::Long>(e[0]), e[1], e[2]);
        edges.push_back({e[0], asWritten(e[1]), asWritten(e[2])});
      }
      const StressDistribution sd = northStressDistribution(
          pass, table, flags[n], p, n, span, q, support, asWritten(xl1), asWritten(xl2), edges);
      if (!sd.finalStress.empty()) writeRecord(out["FOLDED.DT7"], sd.finalStress);
      writeRecord(out["FOLDED.DT1"], sd.deflection);
      for (const std::vector<double>* line : {&sd.finalStress, &sd.deflection})
        for (double v : *line)
          if (!std::isfinite(v))
            refuse("THE EDGE STRESSES OR DEFLECTIONS ARE NOT FINITE NUMBERS: CHECK ANGLE.CVL");
    }
  }

  RunEnd execute(ResultSet& results, FoldedStage stage) {
    std::map<std::string, int> out;
    if (stage == FoldedStage::Second) {
      for (const char* name : {"FOLDCT.DOC", "FOLDED.DT1", "FOLDED.DT6", "FOLDED.DT7"}) {
        const std::string kept = readWhole(folder + name);
        out[name] = results.open(name);
        continueRecords(out[name], kept);
      }
      for (const char* name : {"FOLDED.DT", "FOLDED.DAT", "T1.CVL"}) out[name] = results.open(name);
    } else {
      read();
      for (const std::string& f : kResultFiles) out[f] = results.open(f);
      // This run keeps the edge flags where the general run writes its heading.
      for (int i = 1; i <= n; ++i) runtime::Write(out["FOLDCT.DOC"], flag[i]);
      for (const auto& s : shade) runtime::Write(out["SHADE.CVL"], s[0], s[1]);
      for (int i = 1; i <= n; ++i) {
        runtime::Write(out["CONDIT.CVL"], flag[i]);
        writePlate(out["FOLDED.CVL"], plates[i]);
      }
    }
    passes(stage == FoldedStage::Second ? 1 : 0, stage == FoldedStage::First ? 0 : n - 2, results,
           out);
    runtime::Write(out["T1.CVL"], 2, span, 0);
    return RunEnd{RunEnd::Completed, {}};
  }
};

}  // namespace

RunEnd runNorthlightFoldedPlate(const std::string& folder, FoldedStage stage) {
  NorthRun run(folder);
  return runStage(
      folder, stage == FoldedStage::Second, kResultFiles, [&] { run.readFirstStage(); },
      [&](ResultSet& results) { return run.execute(results, stage); },
      "THE NORTHLIGHT FOLDED PLATE ANALYSIS STOPPED: ");
}

}  // namespace kvt::analysis
