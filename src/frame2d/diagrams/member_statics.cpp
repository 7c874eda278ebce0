#include "frame2d/diagrams/member_statics.h"

#include "frame2d/diagrams/result_files.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"

namespace kvt::frame2d {

namespace {
const char* const kEle = R"(C:\KVT\ELE.DAT)";
const char* const kEle1 = R"(C:\KVT\ELE1.DAT)";
const char* const kTri = R"(C:\KVT\TRI.CVL)";
const char* const kLoadFac = R"(C:\KVT\LOAD.FAC)";

using runtime::divide;
}  // namespace

bool ReadMemberValues(const MemberMatch& isMember, MemberResults& r) {
  {
    RecordReader ele(kEle);
    while (ele.isOpen()) {
      const std::vector<double> first = ele.next(1);
      if (first[0] == 0) break;  // the end record
      if (first.size() < 4) runtime::raise(runtime::errSubscript);
      r.M1 = first[2], r.M2 = first[3];
      const std::vector<double> second = ele.next(4);
      r.A = second[0], r.E = second[2];
      if (isMember(first[0])) break;
    }
  }
  {
    RecordReader ele1(kEle1);
    for (int place = 1; ele1.isOpen(); ++place) {
      const std::vector<double> l1 = ele1.next(4), l2 = ele1.next(4), l3 = ele1.next(4),
                                l4 = ele1.next(2);
      r.w = l1[0], r.P[0] = l1[1], r.P[1] = l1[2], r.P[2] = l1[3];
      r.P[3] = l2[0], r.P[4] = l2[1], r.a[0] = l2[2], r.a[1] = l2[3];
      r.a[2] = l3[0], r.a[3] = l3[1], r.a[4] = l3[2], r.q1 = l3[3];
      r.q2 = l4[0], r.b = l4[1];
      if (isMember(place)) break;
    }
  }
  {
    RecordReader tri(kTri);
    for (int place = 1; tri.isOpen(); ++place) {
      const std::vector<double> l = tri.next(2);
      r.wt = l[0], r.c = l[1];
      if (isMember(place)) break;
    }
  }
  RecordReader fac(kLoadFac);
  if (fac.isOpen() && fac.next(2)[0] == 3) {
    ui::MsgBox("This form is not applicable for various load combination");
    return false;
  }
  return true;
}

EndShears WalkMemberStations(const MemberResults& r, double L, bool beyondEnd,
                             const std::function<void(const Station&)>& draw) {
  const double M1 = r.M1, M2 = r.M2, w = r.w, q1 = r.q1, q2 = r.q2, wt = r.wt, c = r.c;
  const double *P = r.P, *a = r.a;
  EndShears e;
  e.V1 = divide(-M1 + L * L * w / 2 + P[0] * (L - a[0]) + P[1] * (L - a[1]) +
                    P[2] * (L - a[2]) + P[3] * (L - a[3]) + P[4] * (L - a[4]) +
                    L * (0.333 * (L * q1)) + L * (0.166 * (L * q2)) +
                    (L - 0.666 * c) * (0.5 * (c * wt)) + (0.666 * (L - c)) * (0.5 * ((L - c) * wt)) -
                    M2,
                L);
  const double V1 = e.V1;
  e.V2 = L * w + P[0] + P[1] + P[2] + P[3] + P[4] + 0.5 * (L * q1) + 0.5 * (L * q2) +
         0.5 * (L * wt) - V1;
  double x = 0, d = 0;
  for (int i = 1;; ++i) {
    x = x + d;
    d = L / 300;
    if (beyondEnd ? x > L + d : x > L) break;
    const double q1x = (L - x) * q1 / L;
    const double Vq1 = x * ((q1 + q1x) / 2);
    const double Mq1 = 0.5 * (q1x * (x * x)) + x * (0.333 * (x * (q1 - q1x)));
    const double q2x = x * q2 / L;
    const double Vq2 = 0.5 * (q2x * x);
    const double Mq2 = x * (0.166 * (q2x * x));
    double t, Vt, Mt;
    if (x <= c) {
      t = x < c ? x * wt / c : wt;
      Vt = 0.5 * (x * t);
      Mt = 0.333 * (x * (0.5 * (x * t)));
    } else {
      // A peak at the terminal end leaves no falling part: nothing of it lies beyond L.
      t = L - c == 0 ? 0 : (L - x) * wt / (L - c);
      Vt = 0.5 * (c * wt) + (x - c) * t + 0.5 * ((x - c) * (wt - t));
      Mt = 0.5 * (x - c) * ((x - c) * t) + 0.6666 * (x - c) * (0.5 * ((x - c) * (wt - t))) +
           (0.3333 * c + (x - c)) * (0.5 * (c * wt));
    }
    int k = 0;
    while (k < 5 && a[k] != 0 && x > a[k]) ++k;
    double M = x * V1 + M1 - x * x * w / 2;
    double passed = 0;
    for (int j = 0; j < k; ++j) {
      M = M - (x - a[j]) * P[j];
      passed = j == 0 ? P[0] : passed + P[j];
    }
    M = M - Mq1 - Mq2 - Mt;
    const double Vb = V1 - x * w - passed - Vq1 - Vq2 - Vt;
    double V = Vb;
    if (k < 5) {
      const double an = a[k], Pn = P[k];
      if (an == x) V = Vb - Pn;
      if (an == L && x > L - L / 300) V = Vb + e.V2;
    }
    draw({i, x, V, M});
  }
  return e;
}

std::optional<ValuesAt> ValuesAtDistance(const MemberResults& r, double L, double x) {
  const double M1 = r.M1, M2 = r.M2, w = r.w, qA = r.q1, qB = r.q2, p = r.wt, a = r.c;
  const double *P = r.P, *d = r.a;
  const double RA =
      divide(-M1 + w * L * L / 2 + P[0] * (L - d[0]) + P[1] * (L - d[1]) + P[2] * (L - d[2]) +
                 P[3] * (L - d[3]) + P[4] * (L - d[4]) + 0.333 * qA * L * L + 0.166 * qB * L * L +
                 0.5 * p * a * (L - 0.666 * a) + 0.5 * p * (L - a) * 0.666 * (L - a) - M2,
             L);
  const double RB =
      w * L + P[0] + P[1] + P[2] + P[3] + P[4] + 0.5 * qA * L + 0.5 * qB * L + 0.5 * p * L - RA;
  if (x > L) return std::nullopt;
  const double qAx = qA * (L - x) / L;
  const double qBx = qB * x / L;
  const double MqA = 0.5 * qAx * x * x + 0.333 * (qA - qAx) * x * x;
  const double MqB = 0.166 * qBx * x * x;
  double t, Mt, Ft;
  if (x < a || x == a) {
    t = x < a ? divide(p * x, a) : p;
    Mt = 0.333 * x * (0.5 * x * t);
    Ft = 0.5 * x * t;
  } else {
    t = p * (L - x) / (L - a);
    Mt = 0.5 * t * (x - a) * (x - a) + 0.6666 * (x - a) * 0.5 * (p - t) * (x - a) +
         0.5 * p * a * (0.3333 * a + (x - a));
    Ft = 0.5 * p * a + t * (x - a) + 0.5 * (p - t) * (x - a);
  }
  // How many point loads lie left of the section; a distance of 0 ends the list.
  int k;
  if (d[0] == 0 || x <= d[0])
    k = 0;
  else if (x <= d[1] || d[1] == 0)
    k = 1;
  else if (d[2] == 0 || x <= d[2])
    k = 2;
  else if ((x > d[2] && d[3] == 0) || (x > d[2] && x <= d[3]))
    k = 3;
  else if ((x > d[3] && d[4] == 0) || (x > d[3] && x <= d[4]))
    k = 4;
  else
    k = 5;
  double M = RA * x + M1 - w * x * x / 2;
  double Sk = 0;
  for (int j = 0; j < k; ++j) {
    M = M - P[j] * (x - d[j]);
    Sk = j == 0 ? P[0] : Sk + P[j];
  }
  M = M - MqA - MqB - Mt;
  const double Vd = RA - w * x - x * (qA + qAx) / 2 - 0.5 * x * qBx - Ft;
  double V = Vd - Sk;
  if (k < 5) {
    const double aj = d[k];
    if (x == aj) V = Vd - Sk - P[k];
    if (aj == L && x > L - L / 300) V = Vd - Sk + RB;
  }
  return ValuesAt{SnapSmallValue(V), SnapSmallValue(M)};
}

double SnapSmallValue(double v) {
  static constexpr double kTenths[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
  static constexpr double kMiddles[] = {0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95};
  if (v > -0.1 && v < 0.1) return 0;
  for (int i = 0; i < 9; ++i) {
    if (v > kTenths[i] && v < kTenths[i + 1]) return kMiddles[i];
    if (v < -kTenths[i] && v > -kTenths[i + 1]) return -kMiddles[i];
  }
  return v;
}

}  // namespace kvt::frame2d
