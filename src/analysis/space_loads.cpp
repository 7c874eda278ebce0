// Member loads of the space frame: factored, turned into fixed-end actions in the member's two
// bending planes and into equivalent joint loads in global axes.
#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/plane_frame.h"
#include "analysis/space_frame.h"
#include "runtime/files.h"

namespace kvt::analysis {

namespace {

// The load factors of the run, from its factor code.
struct RunFactors {
  double code = 3;
  double first = 1, second = 1;  // on the other loads, on the wind/earthquake loads
};

RunFactors loadFactors(SpaceLineReader& apm13) {
  RunFactors r;
  r.code = apm13.next(1, "the load factor code")[0];
  double& first = r.first;
  double& second = r.second;
  if (r.code == 1) {
    first = second = 1.5;
  } else if (r.code == 0) {
    first = second = 1.2;
  } else if (r.code == 2) {
    first = apm13.next(1, "the first load factor")[0];
    const long firstLine = apm13.line();
    second = apm13.next(1, "the second load factor")[0];
    for (const auto& [factor, line] : {std::pair{first, firstLine}, std::pair{second, apm13.line()}})
      if (!loadFactorTaken(factor))
        throw InputFault("Line " + std::to_string(line) + " of " + apm13.name() +
                         " gives the load factor " + runtime::CStr(factor) +
                         ": a load factor is 0 (the loads left out) or of a size from " +
                         runtime::CStr(kLeastLoadFactor) + " to " +
                         runtime::CStr(kMostLoadFactor) + ".");
    // Factors that are all 0 carry no load: the frame would be designed unloaded.
    if (first == 0 && second == 0)
      throw InputFault("Lines " + std::to_string(firstLine) + " and " +
                       std::to_string(apm13.line()) + " of " + apm13.name() +
                       " give the load factors " + runtime::CStr(first) + " and " +
                       runtime::CStr(second) +
                       ": a load combination needs a factor other than 0, or it carries no "
                       "load.");
  }
  return r;
}

// The factor of each of the 35 load values of one member. The wind/earthquake factor goes on
// the loads that act along X or Y: the joint forces along X and Y (where the storey forces are
// given), the lateral loads of every member (plane 2-2 lies level), the loads across a column and
// the axial loads of a beam. The other factor goes on what acts along Z or at a slope: the loads
// across a beam or a sloping member in its vertical plane, the axial loads of a column or a
// sloping member, the joint forces along Z; and on the joint moments.
std::array<double, 36> memberFactors(const RunFactors& r, MemberLie lie) {
  std::array<double, 36> f{};  // 1-based
  for (int v = 1; v <= 35; ++v) {
    const bool distance = (v >= 8 && v <= 11) || (v >= 19 && v <= 22) || v == 35;
    const bool axial = v == 4 || v == 5 || v == 15 || v == 16;
    const bool plane1 = v == 1 || v == 2 || v == 3 || v == 6 || v == 7;
    const bool plane2 = v >= 12 && v <= 18 && !axial;
    const bool jointAlongXY = v == 23 || v == 24 || v == 26 || v == 27;
    const bool sideways = jointAlongXY || plane2 || (plane1 && lie == MemberLie::Upright) ||
                          (axial && lie == MemberLie::Level);
    f[v] = distance ? 1 : sideways ? r.second : r.first;
  }
  return f;
}

// What the report says of the factors, so that the engineer sees which loads took which.
std::vector<std::string> factorLines(const RunFactors& r) {
  std::vector<std::string> lines;
  if (r.code == 2)
    lines = {"  " + runtime::CStr(r.second) +
                 " ON THE WIND/EARTHQUAKE LOADS, EVERY LOAD THAT ACTS ALONG X OR Y: THE JOINT FORCES ALONG",
             "      X AND Y (THE STOREY FORCES), THE LATERAL LOADS (PY) OF EVERY MEMBER, THE LOADS ACROSS",
             "      A COLUMN, THE AXIAL LOADS OF A BEAM",
             "  " + runtime::CStr(r.first) +
                 " ON THE OTHER LOADS, THAT ACT ALONG Z OR AT A SLOPE: THE VERTICAL LOADS (PX) OF A BEAM OR",
             "      A SLOPING MEMBER, THE AXIAL LOADS OF A COLUMN OR A SLOPING MEMBER, THE JOINT FORCES",
             "      ALONG Z, THE JOINT MOMENTS"};
  return factorAccount("APM13.CVL", r.code, r.code == 2, lines);
}

// Fixed-end moments (magnitudes) and shears of one bending plane, the member taken as fixed
// at both ends under a uniform load, two point loads and two triangular loads.
struct PlaneActions {
  double mi = 0, mj = 0;  // fixed-end moments at the initial and terminal end
  double s = 0;           // initial-end reaction of the member taken as simply supported
  double w = 0;           // total transverse load
  double ri = 0, rj = 0;  // end shears of the fixed member
};

PlaneActions planeActions(double l, double w, double p1, double a1, double p2, double a2,
                          double vi, double vj) {
  PlaneActions r;
  const double l2 = l * l;
  r.mi = w * l2 / 12 + p1 * a1 * (l - a1) * (l - a1) / l2 + p2 * a2 * (l - a2) * (l - a2) / l2 +
         vi * l2 / 20 + vj * l2 / 30;
  r.mj = w * l2 / 12 + p1 * a1 * a1 * (l - a1) / l2 + p2 * a2 * a2 * (l - a2) / l2 +
         vj * l2 / 20 + vi * l2 / 30;
  // The lever arms of the triangular loads use 0.666 and 0.333, as the results always have.
  const double statics = w * l2 / 2 + p1 * (l - a1) + p2 * (l - a2) + 0.666 * (0.5 * vi * l) * l +
                         0.333 * (0.5 * vj * l) * l;
  r.s = statics / l;
  r.w = w * l + p1 + p2 + 0.5 * vi * l + 0.5 * vj * l;
  r.ri = (w * l2 / 2 + r.mi + p1 * (l - a1) + p2 * (l - a2) + 0.666 * (0.5 * vi * l) * l +
          0.333 * (0.5 * vj * l) * l - r.mj) /
         l;
  r.rj = r.w - r.ri;
  return r;
}

void writeLoadRecords(int file, double w, double p1, double p2, double d1, double d2, double vi,
                      double vj, double z) {
  runtime::Write(file, w, p1, p2, 0);
  runtime::Write(file, 0, 0, d1, d2);
  runtime::Write(file, 0, 0, 0, vi);
  runtime::Write(file, vj, z);
}

}  // namespace

void ApplyMemberLoads(SpaceRunModel& model, runtime::Integer fixedDofNumber,
                      runtime::Integer loadCaseCount) {
  const RunFactors factors = loadFactors(model.apm13);
  model.factorLines = factorLines(factors);
  model.jointLoads = Eigen::MatrixXd::Zero(fixedDofNumber, loadCaseCount);

  for (;;) {
    const SpaceMemberRecord m = readSpaceMember(model.input4, model, true);
    if (m.memberNumber <= 0) break;
    const double l = std::sqrt(m.projX * m.projX + m.projY * m.projY + m.projZ * m.projZ);
    const double cz = m.projZ / l;
    // Rounding can make l * l a hair less than projZ squared on a vertical member.
    const double h = std::sqrt(std::max(0.0, l * l - m.projZ * m.projZ));
    const double ch = h / l;
    double cx = 1, cy = 0;  // a vertical member
    if (h != 0) cx = m.projX / h, cy = m.projY / h;
    const std::array<double, 36> factor = memberFactors(factors, memberLie(h, m.projZ));

    std::array<double, 36> v{};  // 1-based, as the values are numbered
    static constexpr std::size_t kPerLine[9] = {4, 4, 4, 4, 4, 4, 4, 4, 3};
    int next = 1;
    std::array<long, 9> lines{};
    std::array<double, 36> given{};  // as the input gives them, unfactored
    std::array<int, 36> places{};
    for (std::size_t row = 0; row < 9; ++row) {
      const std::size_t count = kPerLine[row];
      const std::vector<double>& line = model.input4.next(count, "load values");
      for (std::size_t i = 0; i < count; ++i, ++next) {
        given[next] = line[i], v[next] = line[i] * factor[next];
        places[next] = model.input4.places(i);
      }
      lines[row] = model.input4.line();
    }
    {
      // A distance within the rounding of the figures of an end is taken there (never
      // factored); the preparer sets such loads at the end and says so, an input written
      // otherwise is told in the report.
      const auto at = [](int k) { return static_cast<std::size_t>(k); };
      const SpaceLoadPlacing placing = placeSpaceLoads(
          [&](int k) { return given[at(k)]; }, [&](int k) { return places[at(k)]; },
          [&](int k, double x) { given[at(k)] = v[at(k)] = x; }, {m.projX, m.projY, m.projZ},
          m.projPlaces);
      const std::string member = "Member " + runtime::CStr(m.memberNumber) + " in " +
                                 model.input4.name();
      if (const SpacePlacedLoad* p = placing.beyond)
        throw InputFault(spaceBeyondMemberText(
                             member + " (line " +
                                 std::to_string(lines[at(p->distance - 1) / 4]) + ")",
                             *p, given[at(p->load)], placing.place, Wording::Sentence) +
                         ".");
      for (const SpaceLoadPlacing::Taken& t : placing.taken)
        model.factorLines.push_back(spaceTakenAtEndText(member, t, given[at(t.load->load)]));
    }
    const double w1 = v[1], P1 = v[2], P2 = v[3], T1 = v[4], T2 = v[5], v1i = v[6], v1j = v[7];
    const double a1 = v[8], a2 = v[9], t1 = v[10], t2 = v[11];
    const double w2 = v[12], Q1 = v[13], Q2 = v[14], T3 = v[15], T4 = v[16], v2i = v[17],
                 v2j = v[18];
    const double b1 = v[19], b2 = v[20], t3 = v[21], t4 = v[22];
    const Eigen::Vector3d Fi(v[23], v[24], v[25]), Fj(v[26], v[27], v[28]);
    const Eigen::Vector3d Ci(v[29], v[30], v[31]), Cj(v[32], v[33], v[34]);
    const double z = v[35];

    const PlaneActions p1 = planeActions(l, w1, P1, a1, P2, a2, v1i, v1j);
    const PlaneActions p2 = planeActions(l, w2, Q1, b1, Q2, b2, v2i, v2j);

    const double Ni1 = (-T1 * (l - t1) + T2 * (l - t2)) / l, Nj1 = (-T1 * t1 + T2 * t2) / l;
    const double Ni2 = (-T3 * (l - t3) + T4 * (l - t4)) / l, Nj2 = (-T3 * t3 + T4 * t4) / l;

    const Eigen::Vector3d e1(cx * ch, cy * ch, cz), e2(-cx * cz, -cy * cz, ch), u(cy, -cx, 0);
    const double sigma = (m.projY < 0 && m.projZ >= 0) ? 1 : -1;
    const Eigen::Vector3d e3 = sigma * u;

    // The joint moments act as the load form's captions state them (a vector along the
    // positive axis); only the fixed-end moments are reversed into joint loads.
    const Eigen::Vector3d momentI = Ci - (p1.mi * u - sigma * p2.mi * e2);
    const Eigen::Vector3d momentJ = Cj - (-p1.mj * u + sigma * p2.mj * e2);
    const Eigen::Vector3d forceI = Fi - (p1.ri * e2 + p2.ri * e3 - (Ni1 + Ni2) * e1);
    const Eigen::Vector3d forceJ = Fj - (p1.rj * e2 + p2.rj * e3 - (Nj1 + Nj2) * e1);
    for (int k = 0; k < 3; ++k) {
      model.memberEndLoads[k] = momentI[k];
      model.memberEndLoads[3 + k] = momentJ[k];
      model.memberEndLoads[6 + k] = forceI[k];
      model.memberEndLoads[9 + k] = forceJ[k];
    }

    const double fixedEnd[] = {Ni1,    Ni2,   Nj1,          Nj2,           -p1.mi,      p1.mj,
                               sigma * p2.mi, -sigma * p2.mj, -p1.s, p1.w, sigma * p2.s,
                               -sigma * p2.w};
    bool finite = true;
    for (double x : fixedEnd) finite = finite && std::isfinite(x);
    for (int k = 1; k <= 35; ++k) finite = finite && std::isfinite(v[k]);
    for (double x : model.memberEndLoads) finite = finite && std::isfinite(x);
    if (!finite)
      throw InputFault("Member " + runtime::CStr(m.memberNumber) + " in " + model.input4.name() +
                       " (line " + std::to_string(model.input4.line()) +
                       "): its loads give fixed-end actions that are not finite numbers.");
    runtime::Write(kMomentFix, -p1.mi, p1.mj);
    runtime::Write(kApm1Cvl, fixedEnd[0], fixedEnd[1], fixedEnd[2], fixedEnd[3], fixedEnd[4],
                   fixedEnd[5], fixedEnd[6], fixedEnd[7], fixedEnd[8], fixedEnd[9], fixedEnd[10],
                   fixedEnd[11]);
    for (int k = 0; k < 12; ++k)
      for (int c = 0; c < loadCaseCount; ++c)
        model.jointLoads(m.dofNumbers[k] - 1, c) += model.memberEndLoads[k];

    writeLoadRecords(kEle1Dat, w1, P1, P2, a1, a2, v1i, v1j, z);
    writeLoadRecords(kCol15, w2, Q1, Q2, b1, b2, v2i, v2j, z);
  }
}

}  // namespace kvt::analysis
