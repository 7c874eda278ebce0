#include "design/core/slabs/flat_slab_punching.h"

#include <cmath>

#include "design/core/foundations/footing.h"
#include "design/core/slabs/flat_slab_depth.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace kvt::design {

namespace {

std::string f2(double v) { return runtime::Format(v, "0.00"); }
std::string f0(double v) { return runtime::Format(v, "0"); }

}  // namespace

std::vector<std::string> flatSlabPunching(const std::vector<analysis::FlatSlabJoint>& joints,
                                          double fck, bool drops) {
  std::vector<std::string> out;
  out.push_back("PUNCHING SHEAR AT THE COLUMNS (IS 456 31.6): THE SECTION AT d/2 FROM THE COLUMN'S "
                "FACES, d = D - " + f0(kFlatSlabFaceToSteel) + " MM OF THE SLAB" +
                (drops ? "'S DROP" : "") +
                " AT THE JOINT; AT THE FRAME'S END THE SLAB'S EDGE AT THE COLUMN'S OUTER FACE "
                "(THREE SIDES)");
  out.push_back("V: THE SLAB-BEAMS' END SHEARS AT THE JOINT, THE LARGER OF THE FRAME'S AND THE "
                "ALLOWANCE'S; M: THEIR UNBALANCED END MOMENT WITH THE ALLOWANCE, OF WHICH THE PART "
                "ALPHA OF 31.6.2.2 GOES BY ECCENTRIC SHEAR (ALPHA M c / J), c FROM THE SECTION'S "
                "CENTROID TO THE FACE WHERE THAT PART ADDS TO THE SHEAR: AT THE FRAME'S END THE "
                "INNER FACE WHERE THE SLAB HOGS OVER THE COLUMN, THE EDGE WHERE IT SAGS");
  if (joints.empty()) out.push_back("NO SLAB-BEAM MEETS A COLUMN: THERE IS NO JOINT TO CHECK");
  int failing = 0, checked = 0;
  for (const analysis::FlatSlabJoint& j : joints) {
    const double a = j.columnAlong, b = j.columnAcross, d = flatSlabEffectiveDepth(j.slabDepth);
    const std::string head = "JOINT " + std::to_string(j.joint) + ": COLUMN " + f0(a) + " x " +
                             f0(b) + " MM (ALONG x ACROSS), D " + f2(j.slabDepth) + " MM";
    if (!(d > 0) || !(a > 0) || !(b > 0)) {
      out.push_back(head + ": NOT CHECKED, THE SLAB HAS NO EFFECTIVE DEPTH");
      ++failing;
      continue;
    }
    const bool edge = j.slabBeams == 1;
    // In plan about the column's centre, x along the frame; at the end the edge at x = -a/2.
    const double y = (b + d) / 2, x1 = edge ? a / 2 + d / 2 : (a + d) / 2, x0 = edge ? -a / 2 : -x1;
    std::vector<PunchingSide> sides = {{x0, -y, x1, -y}, {x0, y, x1, y}, {x1, -y, x1, y}};
    if (!edge) sides.push_back({x0, -y, x0, y});
    double perimeter = 0;
    for (const PunchingSide& s : sides) perimeter += std::abs(s.x1 - s.x0) + std::abs(s.y1 - s.y0);
    MomentByShear e = momentByShear(sides, d, j.moment, true);
    // At the frame's end the section is open at the edge and its centroid lies nearer the inner
    // face: a hogging moment's part pushes down there, against the column, and lifts the edge.
    if (edge && e.j > 0) {
      e.c = j.hogs ? x1 - e.centroid : e.centroid - x0;
      e.stress = e.alpha * std::abs(j.moment) * 1e6 * e.c / e.j;
    }
    const double direct = j.shear * 1000 / (perimeter * d), tauV = direct + e.stress;
    const double ks = std::min(1.0, 0.5 + columnSideRatio(a, b));
    const double strength = punchingShearStrength(fck, columnSideRatio(a, b));
    const bool passes = tauV <= strength;
    ++checked;
    if (!passes) ++failing;
    std::string line = head + ", d " + f2(d) + " MM, b0 " + f2(perimeter) + " MM: V " +
                       f2(j.shear) + " KN, M " + f2(j.moment) + " KN-M (ALPHA " + f2(e.alpha) +
                       ", J " + runtime::Format(e.j, "0.000E+00") + " MM4, c " + f2(e.c) +
                       " MM): TAU V = " + f2(direct) + " + " + f2(e.stress) + " = " + f2(tauV) +
                       (passes ? " <= " : " > ") + "KS TAU C = " + f2(ks) + " x 0.25 SQR(FCK) = " +
                       f2(strength) + " N/MM2: " + (passes ? "PASS" : "FAILS");
    if (!passes)
      line += tauV <= 1.5 * strength
                  ? " - SHEAR REINFORCEMENT OF 31.6.3.2 (UP TO 1.5 KS TAU C = " +
                        f2(1.5 * strength) + " N/MM2), A DEEPER SLAB, DROPS OR CAPITALS"
                  : " - ABOVE 1.5 KS TAU C = " + f2(1.5 * strength) +
                        " N/MM2: A DEEPER SLAB, DROPS OR CAPITALS";
    out.push_back(line);
  }
  if (joints.size() == 1)
    out.push_back(failing == 0 ? "PUNCHING: THE COLUMN PASSES" : "PUNCHING: THE COLUMN FAILS");
  else if (!joints.empty())
    out.push_back(failing == 0 ? "PUNCHING: ALL " + std::to_string(checked) + " COLUMNS PASS"
                               : "PUNCHING: " + std::to_string(failing) + " OF " +
                                     std::to_string(joints.size()) + " COLUMNS " +
                                     (failing == 1 ? "FAILS" : "FAIL"));
  if (drops)
    out.push_back("NOT CHECKED: PUNCHING AT d/2 OUTSIDE THE DROPS, WHOSE SIZE IS NOT GIVEN HERE (THE "
                  "SIZES BELOW, WHERE SHEAR.CVL LISTS A JOINT, ARE SET FOR IT)");
  out.push_back("NOT CHECKED: THE MOMENT'S PART BY FLEXURE (31.3.3) OVER THE COLUMN, THE SPAN/DEPTH "
                "RATIO (31.2.1), Mu,lim OF THE STRIPS (THE STEEL ABOVE TAKES THE LEVER ARM 0.82 D)");
  out.push_back("NOT CHECKED: LIVE LOAD ON SOME SPANS AND NOT OTHERS (IS 456 31.5.2.3, NEEDED WHERE "
                "THE LIVE LOAD EXCEEDS 0.75 OF THE DEAD LOAD): THE FRAME'S LOADING CONDITIONS ALL "
                "CARRY THE SAME LOADS, SO THE STRIPS AND COLUMNS ABOVE ARE DESIGNED FOR THE WHOLE "
                "LOAD ON EVERY SPAN ONLY");
  return out;
}

analysis::RunEnd runEquivalentFrame(const std::string& folder) {
  return analysis::runFlatSlabFrame(folder, flatSlabPunching);
}

}  // namespace kvt::design
