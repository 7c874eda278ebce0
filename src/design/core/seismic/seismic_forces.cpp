#include "design/core/seismic/seismic_forces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "analysis/frame_input.h"
#include "analysis/joint_places.h"
#include "analysis/plane_frame.h"
#include "design/core/engine_run.h"
#include "design/core/params.h"
#include "design/core/report.h"
#include "design/core/seismic/is1893.h"
#include "design/core/ranges.h"
#include "runtime/numbers.h"

namespace kvt::design::seismic {

using analysis::InputFault;
using analysis::RunEnd;

namespace {

constexpr double kConcreteWeight = 25;  // kN/m3, reinforced concrete
constexpr double kLevelTolerance = 0.005;  // m: joints this close in height are one floor
const char* const kFrameHint =
    "draw the 2D frame, Finish and Save it (or open a saved frame from the design workspace) "
    "first";

// Each joint's place, walking the members from the first member's first joint.
std::map<int, std::array<double, 3>> jointPlaces(const std::vector<analysis::PlaneFrameMember>& members) {
  std::vector<analysis::MemberProjection> projections;
  for (const auto& m : members)
    projections.push_back({m.number, m.ip, m.tp, {m.dx, m.dy, 0}, m.line, {m.places[0], m.places[1], 0}});
  const analysis::JointPlaces places = analysis::placeJoints(projections);
  for (const auto& m : members)
    if (const auto* joint = places.find(m.ip); !joint || joint->piece != 0)
      throw InputFault(analysis::atLine(
          "TINPUT2.DAT", m.line,
          "member " + std::to_string(m.number) + " is not connected to member " +
              std::to_string(members.front().number) + ": the floors of a frame in pieces cannot be found",
          analysis::Wording::Sentence));
  if (const auto& gap = places.gap) {
    const auto& m = members[gap->member];
    throw InputFault(analysis::atLine(
        "TINPUT2.DAT", m.line,
        "member " + std::to_string(m.number) + " (DX " + runtime::CStr(m.dx) + ", DY " +
            runtime::CStr(m.dy) + ") does not reach joint " + std::to_string(m.tp) +
            " where the other members put it: correct its projections", analysis::Wording::Sentence));
  }
  std::map<int, std::array<double, 3>> at;
  for (const auto& joint : places.joints) at.emplace_hint(at.end(), joint.number, joint.at);
  return at;
}

}  // namespace

FrameWeights frameWeights(const std::string& folder) {
  for (const char* name : {"TINPUT2.DAT", "TINPUT2.LOD"})
    if (!parameterFileExists(folder, name))
      throw InputFault(std::string(name) + " is missing from the working folder C:\\KVT\\: " +
                       kFrameHint);
  const analysis::PlaneFrameFiles files =
      readInSentenceCase([&] { return analysis::readPlaneFrameFiles(folder); });
  if (files.members.empty())
    throw InputFault(std::string("TINPUT2.DAT holds no member: ") + kFrameHint);
  for (const auto& m : files.members) requireMemberInRange(m);
  const std::map<int, std::array<double, 3>> at = jointPlaces(files.members);

  // The base: the lowest support joint (supports are numbered after the frame joints), or the
  // lowest joint of a frame without one.
  double base = 0;
  bool found = false;
  for (const auto& [joint, p] : at)
    if (joint > files.frameJoints && (!found || p[1] < base)) base = p[1], found = true;
  if (!found)
    for (const auto& [joint, p] : at) base = found ? std::min(base, p[1]) : p[1], found = true;

  FrameWeights w;
  std::map<int, double> atJoint;
  for (const auto& m : files.members) {
    MemberWeight mw;
    mw.number = m.number;
    mw.length = std::hypot(m.dx, m.dy);
    mw.self = kConcreteWeight * m.width * m.depth * mw.length;
    // The vertical reactions of the member's loads held at both ends: what it puts on each joint.
    const analysis::FixedEndActions a = analysis::fixedEndActions(m.dx, m.dy, m.loads);
    mw.load = -(a.jointLoads[2] + a.jointLoads[5]);
    atJoint[m.ip] += mw.self / 2 - a.jointLoads[2];
    atJoint[m.tp] += mw.self / 2 - a.jointLoads[5];
    w.memberTotal += mw.self, w.loadTotal += mw.load;
    w.members.push_back(mw);
  }
  std::vector<std::pair<double, double>> byHeight;  // height above the base, weight
  for (const auto& [joint, weight] : atJoint) byHeight.push_back({at.at(joint)[1] - base, weight});
  std::sort(byHeight.begin(), byHeight.end());
  for (const auto& [h, weight] : byHeight) {
    if (h <= kLevelTolerance) {
      w.atBase += weight;
      continue;
    }
    if (w.floors.empty() || h - w.floors.back().height > kLevelTolerance)
      w.floors.push_back({h, 0});
    w.floors.back().weight += weight;
  }
  if (w.floors.empty())
    throw InputFault("TINPUT2.DAT: no joint of the frame stands above its base, so it has no "
                     "floor to carry an earthquake load");
  return w;
}

namespace {

struct Building {
  double height = 0, storeys = 0, storeyHeight = 0, width = 0;
  int loadClass = 0, zone = 0, importance = 0, soil = 0;
};

Building readBuilding(const std::string& folder) {
  ParameterFile f(folder, "earthld1.cvl", "the earthquake load form (Earthquake Analysis)");
  Building b;
  b.height = measured(f.next("the total height of the building"), 0,
                      "the total height of the building in m", Range::BuildingHeight);
  const analysis::RecordLine storeys = f.next("the number of storeys and the storey height");
  b.storeys = wholeNumber(storeys, 0, "the number of storeys", 1, 500);
  b.storeyHeight = measured(storeys, 1, "the storey height in m", Range::StoreyHeight);
  b.loadClass = wholeNumber(f.next("the class number"), 0, "the class number", 1, 2);
  b.zone = wholeNumber(f.next("the earthquake zone"), 0, "the earthquake zone", 1, 5);
  b.importance = wholeNumber(f.next("the importance code"), 0, "the importance code", 1, 3);
  b.width = measured(f.next("the total width of the frame"), 0,
                     "the total width of the frame in m", Range::PlanSize);
  b.soil = wholeNumber(f.next("the type of soil"), 0, "the type of soil", 1, 3);
  return b;
}

const char* const kSoilNames[] = {"", "rock or hard soil", "medium soil", "soft soil"};
const char* const kImportanceNames[] = {"", "ordinary structure",
                                        "important structure (hospital, school, hall)",
                                        "container of gas or inflammable liquid"};

void report(const Building& b, const FrameWeights& fw, Report& out) {
  out.title("EARTHQUAKE LOADS OF THE CURRENT 2D FRAME - IS 1893 (PART 1):2002, "
            "EQUIVALENT STATIC METHOD");
  out.heading("Building data (earthld1.cvl)");
  out.value("Total height of the building H", b.height, 3, "m");
  out.value("Number of storeys", b.storeys, 0, "");
  out.value("Storey height", b.storeyHeight, 3, "m");
  out.line("  Live-load class = " + std::to_string(b.loadClass) +
           (b.loadClass == 1 ? " (imposed load up to 3 kN/m2: 200 to 300, balcony, stair)"
                             : " (imposed load above 3 kN/m2: 400 to 1000, garage)"));
  out.line("  Earthquake zone code = " + std::to_string(b.zone) + " (zone " + zoneName(b.zone) +
           ")");
  out.line("  Importance code = " + std::to_string(b.importance) + " (" +
           kImportanceNames[b.importance] + ")");
  out.value("Total width of the frame d", b.width, 3, "m");
  out.line("  Soil type = " + std::to_string(b.soil) + " (" + kSoilNames[b.soil] + ")");
  if (std::abs(b.storeys * b.storeyHeight - b.height) > 0.01 * b.height)
    out.note("the storeys times the storey height give " +
             withUnit(b.storeys * b.storeyHeight, 3, "m") + ", not H; the period below uses H "
             "and the floors use the joint heights of the frame");

  out.heading("Seismic weight of the frame (TINPUT2.DAT, TINPUT2.LOD)");
  out.assume("unit weight of reinforced concrete 25 kN/m3 on each member's width x depth x "
             "length; half of a member's self weight goes to each of its joints (Cl. 7.4.2)");
  out.assume("the vertical loads of a member go to its two joints as its fixed-end reactions "
             "(the 2D analysis' own statics); horizontal loads and moments add no weight");
  out.line("  " + cell("MEMBER", 6) + cell("LENGTH (m)", 12) + cell("SELF WT (kN)", 14) +
           cell("VERT LOAD (kN)", 16));
  for (const MemberWeight& m : fw.members)
    out.line("  " + cell(std::to_string(m.number), 6) + fixedColumn(m.length, 3, 12) +
             fixedColumn(m.self, 2, 14) + fixedColumn(m.load, 2, 16));
  out.value("Self weight of all members", fw.memberTotal, 2, "kN");
  out.value("Vertical member loads", fw.loadTotal, 2, "kN");
  out.value("Lumped at the base level (not a seismic weight, Cl. 7.4.2)", fw.atBase, 2, "kN");

  const double c = liveLoadClassFactor(b.loadClass);
  out.assume("the frame's loads are not split into dead and imposed load, so the reduction of "
             "the imposed load for class " + std::to_string(b.loadClass) +
             " is taken as the factor " + fixed(c, 2) +
             " on the whole floor weight, as the suite's 3D seismic load takes it (Cl. 7.3.1 "
             "keeps 25 % of imposed loads up to 3 kN/m2 and 50 % above)");
  std::vector<double> weights, heights;
  double total = 0;
  for (const Floor& f : fw.floors) {
    if (f.weight <= 0)
      throw InputFault("the floor at " + withUnit(f.height, 3, "m") + " weighs " +
                       withUnit(f.weight, 2, "kN") +
                       " (upward loads outweigh it): a seismic weight cannot be 0 or less");
    weights.push_back(c * f.weight), heights.push_back(f.height), total += c * f.weight;
  }
  if (static_cast<double>(fw.floors.size()) != b.storeys)
    out.note("the frame has " + std::to_string(fw.floors.size()) +
             " floor levels above its base, the form gives " + fixed(b.storeys, 0) +
             " storeys: the floors of the frame are used");
  out.value("Seismic weight W = " + fixed(c, 2) + " x floor weights", total, 2, "kN");

  out.heading("Design horizontal seismic coefficient (Cl. 6.4.2)");
  const double z = zoneFactor(b.zone), importance = importanceFactor(b.importance);
  out.value("Zone factor Z (Table 2, zone " + std::string(zoneName(b.zone)) + ")", z, 2, "");
  if (b.zone == 1) out.note("the 2002 code has no zone I: zone code 1 is taken as zone II");
  // The form's third importance code (containers of gas or inflammable liquid) is the suite's
  // own: the code's Table 6 stops at 1.5.
  if (b.importance == 3)
    out.value("Importance factor I (the suite's importance code 3; IS 1893:2002 Table 6 gives "
              "only 1.0 and 1.5)",
              importance, 2, "");
  else
    out.value("Importance factor I (Table 6, importance code " + std::to_string(b.importance) +
                  ")",
              importance, 2, "");
  const double frameHeight = fw.floors.back().height;
  if (std::abs(b.height - frameHeight) > 0.05 * frameHeight)
    out.line("  Warning: the building height H = " + withUnit(b.height, 3, "m") +
             " of the form differs from the frame's height " + withUnit(frameHeight, 3, "m") +
             " (its top floor above its base) by " +
             fixed(100 * std::abs(b.height - frameHeight) / frameHeight, 1) +
             " %: Ta below uses the form's H; correct H on the form if the frame is the whole "
             "building");
  const double period = infilledFramePeriod(b.height, b.width);
  out.value("Ta = 0.09 H / sqrt(d) (Cl. 7.6.2, frame with brick infill)", period, 3, "s");
  if (period > kLastCodePeriod)
    throw InputFault("the period Ta " + withUnit(period, 3, "s") +
                     " is beyond the 4 s of the code's spectrum: check H and d in earthld1.cvl");
  const double sa = spectrum(b.soil, period);
  out.value("Sa/g (Fig. 2, " + std::string(kSoilNames[b.soil]) + ", 5 % damping)", sa, 3, "");
  out.note("the response reduction factor R cannot be asked of the user while the program runs: "
           "the loads are given for R = 3 (ordinary moment-resisting frame) and R = 5 (special "
           "moment-resisting frame, detailed to IS 13920) side by side (Table 7)");

  const double rs[2] = {3, 5};
  double ah[2], vb[2];
  std::vector<double> q[2];
  for (int i = 0; i < 2; ++i) {
    ah[i] = horizontalCoefficient(z, importance, rs[i], sa);
    // For a very stiff structure the code keeps at least Z / 2 whatever I and R are.
    if (period <= 0.1) ah[i] = std::max(ah[i], z / 2);
    vb[i] = ah[i] * total;
    q[i] = floorForces(vb[i], weights, heights);
    out.value("R = " + fixed(rs[i], 0) + ":  Ah = Z I Sa / (2 R g)", ah[i], 5, "");
  }
  if (period <= 0.1) out.note("Ta is 0.1 s or less, so Ah is not taken below Z / 2 (Cl. 6.4.2)");

  out.heading("Base shear and storey forces (Cl. 7.5.3, 7.7.1)");
  out.value("Base shear VB = Ah W, R = 3", vb[0], 2, "kN");
  out.value("Base shear VB = Ah W, R = 5", vb[1], 2, "kN");
  out.line("  Qi = VB Wi hi^2 / sum(Wj hj^2); Vi = storey shear below floor i");
  out.line("  " + cell("FLOOR", 5) + cell("hi (m)", 9) + cell("Wi (kN)", 11) +
           cell("Wi hi^2", 14) + cell("Qi R=3", 11) + cell("Vi R=3", 11) + cell("Qi R=5", 11) +
           cell("Vi R=5", 11));
  double above[2] = {0, 0};
  std::vector<std::string> rows;
  for (std::size_t k = weights.size(); k-- > 0;) {
    above[0] += q[0][k], above[1] += q[1][k];
    rows.push_back("  " + cell(std::to_string(k + 1), 5) + fixedColumn(heights[k], 3, 9) +
                   fixedColumn(weights[k], 2, 11) + fixedColumn(weights[k] * heights[k] * heights[k], 1, 14) +
                   fixedColumn(q[0][k], 2, 11) + fixedColumn(above[0], 2, 11) + fixedColumn(q[1][k], 2, 11) +
                   fixedColumn(above[1], 2, 11));
  }
  for (const std::string& r : rows) out.line(r);
  out.line("  (floors numbered from the lowest; forces and shears in kN)");

  out.heading("How to use these loads");
  out.line("  Torsion in the building is not included (see \"Additional shear due to Torsion in "
           "building\" on the form).");
  out.line("  Give the storey forces Qi as horizontal joint loads of the frame at the joints of "
           "each floor (shared among them), in the direction of the earthquake, and analyse the "
           "frame with the load factors of IS 1893 Cl. 6.3.1.2.");
}

}  // namespace

RunEnd runSeismicForces(const std::string& folder) {
  return runDesignEngine(folder, {"EARTHLD.DOC"}, "EARTHLD.DOC",
                         "The earthquake load calculation stopped: ",
                         [&](analysis::ResultSet& results) {
                           const Building building = readBuilding(folder);
                           const FrameWeights weights = frameWeights(folder);
                           Report out(results.open("EARTHLD.DOC"));
                           report(building, weights, out);
                         });
}

}  // namespace kvt::design::seismic
