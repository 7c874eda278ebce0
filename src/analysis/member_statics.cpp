#include "analysis/member_statics.h"

#include "runtime/numbers.h"

namespace kvt::analysis {

using runtime::divide;

PointLoadsAbout pointLoadsAbout(const double (&P)[5], const double (&a)[5], double L, double x,
                                double& M, bool oneByOne) {
  PointLoadsAbout p;
  double moment = 0, next = 0;
  bool ahead = false;
  for (int j = 0; j < 5; ++j) {
    if (P[j] == 0) continue;  // an empty slot, whatever its distance
    if (x > a[j]) {
      if (oneByOne)
        M = M - (x - a[j]) * P[j];
      else
        moment += (x - a[j]) * P[j];
      p.passed += P[j];
      continue;
    }
    if (a[j] == x) p.atSection += P[j];
    if (!ahead || a[j] < next) next = a[j], ahead = true;
  }
  if (!oneByOne) M = M - moment;
  p.nextOnTp = ahead && next == L;
  return p;
}

namespace {

// The shear at x from `Vb`, the shear with the passed point loads taken off: just left of the
// section, or as the viewer reads it.
double shearAt(double Vb, const PointLoadsAbout& p, double L, double x, double endShear,
               const StaticsRules& R) {
  if (!R.viewerShearAtLoads) return Vb;
  if (p.nextOnTp && x > L - L / 300) return Vb + endShear;
  return Vb - p.atSection;
}

}  // namespace

EndShears walkMemberStations(const MemberLoading& r, double L, bool beyondEnd,
                             const std::function<void(const Station&)>& draw,
                             const StaticsRules& R) {
  const double M1 = r.M1, M2 = r.M2, w = r.w, q1 = r.q1, q2 = r.q2, wt = r.wt, c = r.c;
  const double *P = r.P, *a = r.a;
  EndShears e;
  e.V1 = divide(-M1 + L * L * w / 2 + P[0] * (L - a[0]) + P[1] * (L - a[1]) + P[2] * (L - a[2]) +
                    P[3] * (L - a[3]) + P[4] * (L - a[4]) + L * (R.third * (L * q1)) +
                    L * (R.sixth * (L * q2)) + (L - R.twoThirds * c) * (0.5 * (c * wt)) +
                    (R.twoThirds * (L - c)) * (0.5 * ((L - c) * wt)) - M2,
                L);
  const double V1 = e.V1;
  e.V2 = L * w + P[0] + P[1] + P[2] + P[3] + P[4] + 0.5 * (L * q1) + 0.5 * (L * q2) +
         0.5 * (L * wt) - V1;
  auto station = [&](int i, double x) {
    const double q1x = (L - x) * q1 / L;
    const double Vq1 = x * ((q1 + q1x) / 2);
    const double Mq1 = 0.5 * (q1x * (x * x)) + x * (R.third * (x * (q1 - q1x)));
    const double q2x = x * q2 / L;
    const double Vq2 = 0.5 * (q2x * x);
    const double Mq2 = x * (R.sixth * (q2x * x));
    double t, Vt, Mt;
    if (x <= c) {
      t = x < c ? x * wt / c : wt;
      Vt = 0.5 * (x * t);
      Mt = R.third * (x * (0.5 * (x * t)));
    } else {
      // A peak at the terminal end leaves no falling part: nothing of it lies beyond L.
      t = L - c == 0 ? 0 : (L - x) * wt / (L - c);
      Vt = 0.5 * (c * wt) + (x - c) * t + 0.5 * ((x - c) * (wt - t));
      Mt = 0.5 * (x - c) * ((x - c) * t) + R.twoThirdsTri * (x - c) * (0.5 * ((x - c) * (wt - t))) +
           (R.thirdTri * c + (x - c)) * (0.5 * (c * wt));
    }
    double M = x * V1 + M1 - x * x * w / 2;
    const PointLoadsAbout p = pointLoadsAbout(r.P, r.a, L, x, M, R.viewerShearAtLoads);
    M = M - Mq1 - Mq2 - Mt;
    const double V = shearAt(V1 - x * w - p.passed - Vq1 - Vq2 - Vt, p, L, x, e.V2, R);
    draw({i, x, V, M});
  };
  if (R.stationsByIndex) {
    // Station i at i L / n, the last at L itself, so the far end's moment is always among them.
    const int last = beyondEnd ? kStations + 1 : kStations;
    for (int i = 0; i <= last; ++i) station(i + 1, i == kStations ? L : L * i / kStations);
    return e;
  }
  double x = 0, d = 0, reached = 0;
  for (int i = 1;; ++i) {
    x = x + d;
    d = L / kStations;
    // (A length that is not a number would never be passed: the count bounds the walk.)
    if ((beyondEnd ? !(x <= L + d) : !(x <= L)) || i > kStations + 2) {
      // The sums can pass L by a hair at the last step, leaving the last station a whole step
      // short: the far end still gets its station.
      if (!beyondEnd && reached < L - d / 2) station(i, L);
      break;
    }
    station(i, x);
    reached = x;
  }
  return e;
}

std::optional<ValuesAt> valuesAtDistance(const MemberLoading& r, double L, double x,
                                         const StaticsRules& R) {
  const double M1 = r.M1, M2 = r.M2, w = r.w, qA = r.q1, qB = r.q2, p = r.wt, a = r.c;
  const double *P = r.P, *d = r.a;
  const double RA = divide(
      -M1 + w * L * L / 2 + P[0] * (L - d[0]) + P[1] * (L - d[1]) + P[2] * (L - d[2]) +
          P[3] * (L - d[3]) + P[4] * (L - d[4]) + R.third * qA * L * L + R.sixth * qB * L * L +
          0.5 * p * a * (L - R.twoThirds * a) + 0.5 * p * (L - a) * R.twoThirds * (L - a) - M2,
      L);
  const double RB =
      w * L + P[0] + P[1] + P[2] + P[3] + P[4] + 0.5 * qA * L + 0.5 * qB * L + 0.5 * p * L - RA;
  if (x > L) return std::nullopt;
  const double qAx = qA * (L - x) / L;
  const double qBx = qB * x / L;
  const double MqA = 0.5 * qAx * x * x + R.third * (qA - qAx) * x * x;
  const double MqB = R.sixth * qBx * x * x;
  double t, Mt, Ft;
  if (x < a || x == a) {
    t = x < a ? divide(p * x, a) : p;
    Mt = R.third * x * (0.5 * x * t);
    Ft = 0.5 * x * t;
  } else {
    t = p * (L - x) / (L - a);
    Mt = 0.5 * t * (x - a) * (x - a) + R.twoThirdsTri * (x - a) * 0.5 * (p - t) * (x - a) +
         0.5 * p * a * (R.thirdTri * a + (x - a));
    Ft = 0.5 * p * a + t * (x - a) + 0.5 * (p - t) * (x - a);
  }
  double M = RA * x + M1 - w * x * x / 2;
  const PointLoadsAbout pl = pointLoadsAbout(r.P, r.a, L, x, M, R.viewerShearAtLoads);
  M = M - MqA - MqB - Mt;
  const double Vd = RA - w * x - x * (qA + qAx) / 2 - 0.5 * x * qBx - Ft;
  return ValuesAt{shearAt(Vd - pl.passed, pl, L, x, RB, R), M};
}

}  // namespace kvt::analysis
