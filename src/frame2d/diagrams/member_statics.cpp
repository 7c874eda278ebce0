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
}  // namespace

const char* const kNoAnalysisResults =
    "There are no analysis results to show: please run the analysis of the frame first.";

bool ReadMemberValues(const MemberMatch& isMember, MemberResults& r) {
  {
    RecordReader ele(kEle);
    if (ele.isOpen() && ele.atEnd()) {
      ui::MsgBox(kNoAnalysisResults);
      return false;
    }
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
  return analysis::walkMemberStations(r, L, beyondEnd, draw, analysis::kViewerStatics);
}

std::optional<ValuesAt> ValuesAtDistance(const MemberResults& r, double L, double x) {
  const auto v = analysis::valuesAtDistance(r, L, x, analysis::kViewerStatics);
  if (!v) return std::nullopt;
  return ValuesAt{SnapSmallValue(v->V), SnapSmallValue(v->M)};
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
