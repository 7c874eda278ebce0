#include "frame3d/member_results.h"

#include <algorithm>

#include "app/file_function.h"
#include "frame2d/diagrams/result_files.h"
#include "runtime/error.h"
#include "runtime/numbers.h"

namespace kvt::frame3d {

namespace {

using frame2d::RecordReader;
using runtime::divide;

// The first line of an end-force record; none at the closing record or the end of the file.
std::optional<EndForces> nextEndForces(RecordReader& in) {
  if (in.atEnd()) return std::nullopt;
  const std::vector<double> first = in.next(1);
  if (first[0] == 0) return std::nullopt;
  if (first.size() < 4) runtime::raise(runtime::errSubscript);
  EndForces f;
  f.member = first[0];
  f.axial = first[1];
  f.M1 = first[2];
  f.M2 = first[3];
  if (in.atEnd()) return std::nullopt;  // a record cut short by the end of the file
  const std::vector<double> second = in.next(4);
  f.A = second[0];
  f.length = second[1];
  f.E = second[2];
  f.torsion = second[3];
  return f;
}

// The next group of four lines; none when the file ends before it is whole.
std::optional<SpanLoads> nextLoads(RecordReader& in) {
  SpanLoads q;
  std::vector<double> l[4];
  const std::size_t need[4] = {4, 4, 4, 2};
  for (int i = 0; i < 4; ++i) {
    if (in.atEnd()) return std::nullopt;
    l[i] = in.next(need[i]);
  }
  q.w = l[0][0];
  q.P[0] = l[0][1];
  q.P[1] = l[0][2];
  q.P[2] = l[0][3];
  q.P[3] = l[1][0];
  q.P[4] = l[1][1];
  q.a[0] = l[1][2];
  q.a[1] = l[1][3];
  q.a[2] = l[2][0];
  q.a[3] = l[2][1];
  q.a[4] = l[2][2];
  q.wS = l[2][3];
  q.wE = l[3][0];
  q.width = l[3][1];
  return q;
}

}  // namespace

const EndForces* PlaneResults::forcesOf(int member) const {
  auto it = endForces.find(member);
  return it == endForces.end() ? nullptr : &it->second;
}

const SpanLoads* PlaneResults::loadsOf(int member) const {
  if (member < 1 || member > static_cast<int>(loads.size())) return nullptr;
  return &loads[member - 1];
}

PlaneResults ReadPlaneResults(const ResultPlane& plane, int lastMember) {
  PlaneResults r;
  {
    RecordReader in(plane.endForceFile);
    r.endForcesPresent = in.isOpen();
    while (in.isOpen()) {
      const std::optional<EndForces> f = nextEndForces(in);
      if (!f) break;
      r.endForces.emplace(static_cast<int>(runtime::CLng(f->member)), *f);
    }
  }
  RecordReader in(plane.loadFile);
  r.loadsPresent = in.isOpen();
  while (in.isOpen() && static_cast<int>(r.loads.size()) < lastMember) {
    const std::optional<SpanLoads> q = nextLoads(in);
    if (!q) break;
    r.loads.push_back(*q);
  }
  return r;
}

MemberRecord ReadMemberRecord(const ResultPlane& plane, int member) {
  MemberRecord r;
  {
    RecordReader in(plane.endForceFile);
    r.forcesFileFound = in.isOpen();
    bool found = false;
    while (in.isOpen()) {
      const std::optional<EndForces> f = nextEndForces(in);
      if (!f) break;
      if (f->member == member) {
        r.forces = *f;
        found = true;
        break;
      }
    }
    if (r.forcesFileFound && !found) {
      r.missingFrom = plane.endForceFile;
      return r;
    }
  }
  RecordReader in(plane.loadFile);
  r.loadsFileFound = in.isOpen();
  if (!in.isOpen()) return r;
  for (int k = 1; k <= member; ++k) {
    const std::optional<SpanLoads> q = nextLoads(in);
    if (!q) {
      r.missingFrom = plane.loadFile;
      return r;
    }
    if (k == member) r.loads = *q;
  }
  return r;
}

std::string MissingMembersMessage(const std::vector<int>& members, const std::string& file) {
  std::string list;
  const std::size_t shown = std::min<std::size_t>(members.size(), 20);
  for (std::size_t i = 0; i < shown; ++i) list += (i ? ", " : "") + std::to_string(members[i]);
  if (members.size() > shown) list += " and " + std::to_string(members.size() - shown) + " more";
  if (members.size() == 1)
    return "Member " + list + " is not in the results of the last 3D analysis (" + file +
           "): nothing is shown for it.";
  return "Members " + list + " are not in the results of the last 3D analysis (" + file +
         "): nothing is shown for them.";
}

// ---- statics -----------------------------------------------------------------------------------

namespace {

double endShear(double M1, double M2, const SpanLoads& q, double L) {
  return divide(-M1 + q.w * L * L / 2 + q.P[0] * (L - q.a[0]) + q.P[1] * (L - q.a[1]) +
                    q.P[2] * (L - q.a[2]) + q.P[3] * (L - q.a[3]) + q.P[4] * (L - q.a[4]) +
                    0.333 * q.wS * L * L + 0.166 * q.wE * L * L - M2,
                L);
}

}  // namespace

MemberStatics::MemberStatics(double M1, double M2, const SpanLoads& loads, double L)
    : M1_(M1), M2_(M2), L_(L), R_(frame3d::endShear(M1, M2, loads, L)), q_(loads) {}

MemberStatics::Values MemberStatics::at(double x) const {
  const SpanLoads& q = q_;
  const double L = L_;
  const double w1x = q.wS * (L - x) / L;
  const double w2x = q.wE * x / L;
  const double S1 = 0.5 * w1x * x * x + 0.333 * (q.wS - w1x) * x * x;
  const double S2 = 0.166 * w2x * x * x;
  double M = R_ * x + M1_ - q.w * x * x / 2;
  double V = R_ - q.w * x;
  for (int k = 0; k < 5; ++k) {
    // A load the section has passed acts on the part left of it; one standing exactly at the
    // section is taken into the shear just past it. A slot is empty when its load is 0: a load
    // at distance 0 stands on the first joint and is passed at once.
    if (q.P[k] == 0) continue;
    const bool passed = q.a[k] < x;
    if (passed) M = M - q.P[k] * (x - q.a[k]);
    if (passed || q.a[k] == x) V = V - q.P[k];
  }
  M = M - S1 - S2;
  V = V - (q.wS + w1x) / 2 * x - 0.5 * x * w2x;
  return {V, M};
}

// ---- the elastic curve -------------------------------------------------------------------------

ElasticCurve::ElasticCurve(const EndForces& f, const SpanLoads& loads, double L)
    : f_(f), q_(loads), L_(L), R1_(frame3d::endShear(f.M1, f.M2, loads, L)) {
  const SpanLoads& q = q_;
  R2_ =
      q.w * L + q.P[0] + q.P[1] + q.P[2] + q.P[3] + q.P[4] + 0.5 * q.wS * L + 0.5 * q.wE * L - R1_;
  // The end condition is taken 0.01 m past the terminal end.
  const double t = (L + 0.01) - L;
  C_ = divide(R2_ * t * t * t / 6 - S(L, true), L);
}

double ElasticCurve::S(double x, bool everyPointLoad) const {
  const SpanLoads& q = q_;
  const double L = L_;
  const double x2 = x * x, x3 = x2 * x, x4 = x3 * x;
  const double qa = q.wS * (L - x) / L;
  const double qb = q.wE * x / L;
  // The end moment acts as a couple 0.01 m from the initial end.
  const double m = x - 0.01;
  double s = -R1_ * x3 / 6 - f_.M1 * m * m / 2 + q.w * x4 / 24;
  for (int k = 0; k < 5; ++k) {
    const double d = x - q.a[k];
    if (everyPointLoad || d > 0) s += q.P[k] * d * d * d / 6;
  }
  return s + 0.5 * qa * x4 / 24 + 0.333 * (q.wS - qa) * x4 / 120 + 0.166 * qb * x4 / 120;
}

double ElasticCurve::sum(double x) const {
  return S(x, false) + C_ * x;
}

void ElasticCurve::walk(const std::function<void(const Station&)>& draw) const {
  const double step = L_ / 300;
  double x = 0;
  for (int n = 1;; ++n) {
    x = x + step;
    if (x > L_ + step) break;
    const double b = q_.width / 1000;
    const double D = divide(f_.A, b);
    const double I = b * D * D * D / 12;
    draw({n, x, divide(sum(x), f_.E) * I});
  }
}

}  // namespace kvt::frame3d
