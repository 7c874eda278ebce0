#include "analysis/plane_frame.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "analysis/frame_input.h"
#include "analysis/input_stamp.h"
#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace kvt::analysis {

double memberSense(double dx) {
  return dx < 0 ? -1 : 1;
}

Eigen::Matrix<double, 6, 3> memberToJoints(double dx, double dy) {
  const double l = std::sqrt(dx * dx + dy * dy), c = dx / l, s = dy / l, m = memberSense(dx);
  Eigen::Matrix<double, 6, 3> b;
  b << 0, m, 0,                    //
      -c, m * s / l, m * s / l,    //
      -s, -m * c / l, -m * c / l,  //
      0, 0, m,                     //
      c, -m * s / l, -m * s / l,   //
      s, m * c / l, m * c / l;
  return b;
}

PlaneMemberStiffness planeMemberStiffness(const PlaneMember& m, double e) {
  PlaneMemberStiffness r;
  r.length = std::sqrt(m.dy * m.dy + m.dx * m.dx);
  if (r.length == 0) runtime::raise(11);
  const double l = r.length;
  r.c = m.dx / l;
  r.s = m.dy / l;
  Eigen::Matrix3d k = Eigen::Matrix3d::Zero();
  k(0, 0) = e * m.area / l;
  k(1, 1) = k(2, 2) = 4 * e * m.inertia / l;
  k(1, 2) = k(2, 1) = 2 * e * m.inertia / l;
  const Eigen::Matrix<double, 6, 3> b = memberToJoints(m.dx, m.dy);
  r.forceTransfer = k * b.transpose();
  r.global = b * r.forceTransfer;
  return r;
}

std::vector<bool> planeRotations(const std::vector<PlaneMember>& members, int free) {
  std::vector<bool> rotation(static_cast<std::size_t>(std::max(free, 0)));
  for (const PlaneMember& m : members)
    for (int end : {0, 3})
      if (m.dof[end] >= 1 && m.dof[end] <= free) rotation[static_cast<std::size_t>(m.dof[end] - 1)] = true;
  return rotation;
}

std::vector<MemberPlace> planePlaces(const std::vector<PlaneMember>& members) {
  std::vector<MemberPlace> places;
  places.reserve(members.size());
  // Each end's turn (clockwise, about Z) and its movements along X and Y.
  for (const PlaneMember& m : members)
    places.push_back({{0, 0, m.dof[0], m.dof[1], m.dof[2], 0},
                      {0, 0, m.dof[3], m.dof[4], m.dof[5], 0},
                      {m.dx, m.dy, 0},
                      -1});
  return places;
}

LinearRange planeLinearRange(const std::vector<PlaneMember>& members, int free) {
  return linearRangeOf(greatestExtent(planePlaces(members), free));
}

int planeRoundOffMechanism(const SymmetricSolver& k, const std::vector<PlaneMember>& members,
                           int free) {
  return roundOffMechanism(k, planePlaces(members), free);
}

void assemblePlaneFrame(SymmetricSolver& k, const std::vector<PlaneMember>& members, double e) {
  for (const PlaneMember& m : members) {
    const PlaneMemberStiffness st = planeMemberStiffness(m, e);
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j <= i; ++j) {
        // Each pair of member freedoms once, into the lower triangle; two freedoms sharing one
        // number meet on the diagonal, where both halves of the pair add up.
        const int a = m.dof[i] - 1, b = m.dof[j] - 1;
        k.add(std::max(a, b), std::min(a, b), st.global(i, j) * (i != j && a == b ? 2 : 1));
      }
  }
}

void factorMemberLoads(MemberLoads& v, int loadCode, double vertical, double lateral,
                       double& loadFactor, double dx, double dy) {
  static constexpr LoadSlot kAcross[] = {kUdl, kTriPeak, kP1, kP2, kP5, kP6, kP7, kVdlIp, kVdlTp};
  double fv = 1, fl = 1;
  switch (loadCode) {
    case 2:
    case 3:
      fv = vertical, fl = lateral, loadFactor = vertical;
      break;
    case 0:
      fv = fl = loadFactor = 1.2;
      break;
    case 1:
      fv = fl = loadFactor = 1.5;
      break;
    default:
      return;
  }
  // The lateral factor goes on the loads that act sideways: across a column (a storey force at
  // its head, wind on it) and along a beam (a storey force at its floor). Across a beam, along a
  // column and on a sloping member the loads act downwards, as do the end moments' causes.
  const MemberLie lie = memberLie(dx, dy);
  const double across = lie == MemberLie::Upright ? fl : fv;
  const double along = lie == MemberLie::Level ? fl : fv;
  for (LoadSlot s : kAcross) v[s] *= across;
  v[kP3] *= along;
  v[kP4] *= along;
  v[kMomentIp] *= fv;
  v[kMomentTp] *= fv;
}

MemberLie memberLie(double horizontal, double vertical) {
  const double length = std::hypot(horizontal, vertical);
  if (std::abs(vertical) <= 1e-9 * length) return MemberLie::Level;
  if (std::abs(horizontal) <= 1e-9 * length) return MemberLie::Upright;
  return MemberLie::Sloping;
}

std::vector<std::string> factorAccount(const std::string& file, double code, bool twoFactors,
                                       const std::vector<std::string>& twoFactorLines) {
  std::vector<std::string> lines{"LOAD FACTORS OF THIS RUN (" + file + ", FACTOR CODE " +
                                 runtime::CStr(code) + ")"};
  if (twoFactors)
    lines.insert(lines.end(), twoFactorLines.begin(), twoFactorLines.end());
  else if (code == 1)
    lines.push_back("  1.5 ON EVERY LOAD (NO WIND OR EARTHQUAKE LOAD)");
  else if (code == 0)
    lines.push_back("  1.2 ON EVERY LOAD (WIND OR EARTHQUAKE LOADS WITH THE OTHERS)");
  else
    lines.push_back("  NONE: EVERY LOAD AS TYPED");
  lines.push_back("  DISTANCES ARE NOT FACTORED");
  return lines;
}

std::vector<std::string> planeFactorLines(int loadCode,
                                          const std::vector<std::pair<double, double>>& factors) {
  const bool twoFactors = loadCode == 2 || loadCode == 3;
  std::vector<std::string> lines;
  if (twoFactors) {
    for (std::size_t c = 0; c < factors.size(); ++c) {
      const auto [fv, fl] = factors[c];
      const std::string head = factors.size() > 1 ? "  COMBINATION " + std::to_string(c + 1) + ": " : "  ";
      lines.push_back(head + runtime::CStr(fl) +
                      " ON THE LATERAL LOADS, THAT ACT ALONG X: THE LOADS ACROSS A COLUMN, THE "
                      "AXIAL LOADS OF A BEAM");
      lines.push_back(std::string(head.size(), ' ') + runtime::CStr(fv) +
                      " ON THE VERTICAL LOADS: THE LOADS ACROSS A BEAM OR A SLOPING MEMBER, THE "
                      "AXIAL LOADS OF A COLUMN OR A SLOPING MEMBER, THE END MOMENTS");
    }
  }
  return factorAccount("CONTI2D.CVL", loadCode, twoFactors, lines);
}

namespace {

struct PlacedLoad {
  LoadSlot load, distance;
  const char* name;
};
constexpr PlacedLoad kPlacedLoads[] = {
    {kTriPeak, kTriApex, "the triangular load's apex"},
    {kP1, kP1Dist, "P1"}, {kP2, kP2Dist, "P2"}, {kP3, kP3Dist, "P3 axial"},
    {kP4, kP4Dist, "P4 axial"}, {kP5, kP5Dist, "P5"}, {kP6, kP6Dist, "P6"},
    {kP7, kP7Dist, "P7"}};

// "member 1: P1 (10 kN)", "member 1: the triangular load's apex".
std::string placedLoadText(int member, const MemberLoads& v, int slot) {
  for (const PlacedLoad& p : kPlacedLoads)
    if (p.distance == slot)
      return "member " + std::to_string(member) + ": " + p.name +
             (p.load == kTriPeak ? std::string() : " (" + runtime::CStr(v[p.load]) + " kN)");
  return {};
}

}  // namespace

MemberLoadPlacing placeMemberLoads(MemberLoads& v, double dx, double dy,
                                   const MemberFigurePlaces& places) {
  MemberLoadPlacing r;
  const double d[] = {dx, dy};
  for (const PlacedLoad& p : kPlacedLoads) {
    if (v[p.load] == 0) continue;
    const PlaceAlongMember place =
        placeAlongMember(d, places.projections, v[p.distance], places.loads[p.distance]);
    if (!place.onMember) {
      r.beyond = p.distance, r.place = place;
      return r;
    }
    v[p.distance] = place.taken;
    if (place.moved()) r.taken.push_back({p.distance, place});
  }
  return r;
}

std::string beyondMemberText(int member, const MemberLoads& v, int slot,
                             const PlaceAlongMember& place) {
  return runtime::UCase(place.beyondText(placedLoadText(member, v, slot), "IP"));
}

std::string takenAtEndText(int member, const MemberLoads& v, const MemberLoadPlacing::Taken& t,
                           Wording wording) {
  const std::string text = t.place.takenText(placedLoadText(member, v, t.slot), "IP");
  return wording == Wording::Capitals ? runtime::UCase(text) : text;
}

std::vector<std::string> takenAtEndLines(const std::vector<std::string>& taken) {
  if (taken.empty()) return {};
  std::vector<std::string> lines{"", "LOADS TAKEN AT AN END OF THEIR MEMBER, TYPED PAST IT BY NO "
                                     "MORE THAN THE ROUNDING OF THE FIGURES TYPED:"};
  lines.insert(lines.end(), taken.begin(), taken.end());
  return lines;
}

FixedEndActions fixedEndActions(double dx, double dy, const MemberLoads& v,
                                const SlabUniformLoad* slab) {
  FixedEndActions f;
  const double l = std::sqrt(dx * dx + dy * dy);
  if (l == 0) runtime::raise(11);
  const double c = dx / l, s = dy / l, l2 = l * l;
  double m1 = 0, m2 = 0, aboutEnd = 0, total = 0;
  // uniform
  const double w = v[kUdl];
  if (slab) {
    const double b = slab->width, fem = slab->femCoefficient * w * b * l2;
    m1 += fem, m2 += fem, aboutEnd += 0.5 * w * b * l2, total += w * b * l;
  } else {
    m1 += w * l2 / 12, m2 += w * l2 / 12, aboutEnd += w * l2 / 2, total += w * l;
  }
  // triangular, by its total and the place of its apex
  const double tri = 0.5 * v[kTriPeak] * l, a = v[kTriApex], b = l - a;
  f.triTotal = tri;
  m1 += tri / (30 * l2) * (2 * a * a * (a + 4 * b) + 3 * b * b * (4 * a + b));
  m2 += tri / (30 * l2) * (3 * a * a * (a + 4 * b) + 2 * b * b * (4 * a + b));
  aboutEnd += tri * (l + b) / 3, total += tri;
  // point loads
  const std::pair<LoadSlot, LoadSlot> points[] = {
      {kP1, kP1Dist}, {kP2, kP2Dist}, {kP5, kP5Dist}, {kP6, kP6Dist}, {kP7, kP7Dist}};
  for (auto [load, dist] : points) {
    const double p = v[load], d = v[dist], e = l - d;
    m1 += p * d * e * e / l2, m2 += p * d * d * e / l2, aboutEnd += p * e, total += p;
  }
  // linearly varying; the rounded lever-arm constants are those the suite's results carry
  const double w1 = v[kVdlIp], w2 = v[kVdlTp];
  m1 += w1 * l2 / 20 + w2 * l2 / 30;
  m2 += w1 * l2 / 30 + w2 * l2 / 20;
  aboutEnd += 0.333 * w1 * l2 + 0.166 * w2 * l2;
  total += 0.5 * w1 * l + 0.5 * w2 * l;

  f.m1 = m1, f.m2 = m2;
  f.v1 = (m1 - m2 + aboutEnd) / l;
  f.v2 = total - f.v1;
  const double p3 = v[kP3], p4 = v[kP4], x3 = v[kP3Dist], x4 = v[kP4Dist];
  f.n1 = (p3 * (l - x3) - p4 * (l - x4)) / l;
  f.n2 = (p3 * x3 - p4 * x4) / l;
  // The actions are the member's own, seen with its initial point on the left; a member given
  // right to left is seen from the frame's other face, so its moments turn the other way in the
  // frame's axes and its transverse loads still act downward. The couples typed at its ends are
  // clockwise positive, as the load table's captions say, and go to its joints as they are; the
  // fixed-end moments are reversed into joint loads (M1 acts anticlockwise on the member's IP).
  const double m = memberSense(dx);
  f.jointLoads = {m * (m1 + v[kMomentIp]),  m * s * f.v1 - c * f.n1, -m * c * f.v1 - s * f.n1,
                  m * (v[kMomentTp] - m2),  m * s * f.v2 - c * f.n2, -m * c * f.v2 - s * f.n2};
  return f;
}

namespace {

const std::vector<std::string> kResultFiles = {
    "APK12.DOC", "ELE.DAT", "ELE1.DAT", "MOMENT.FIX", "LOAD.FAC", "TRI.CVL",
    "M1.CVL",    "M2.CVL",  "M3.CVL",   "M4.CVL",     "APK.CVL",  "DISPL.CVL"};
enum ResultFile { Apk12, Ele, Ele1, MomentFix, LoadFac, Tri, M1, M2, M3, M4, Apk, Displ, kFiles };

// The files the run reads back, closed however the run ends.
class ReadBack {
 public:
  ~ReadBack() {
    for (int n : numbers_) runtime::Abandon(n);  // files read: only their numbers to free
  }
  int open(const std::string& path) {
    const int n = runtime::FreeFile();
    runtime::Open(path, runtime::OpenMode::Input, n);
    numbers_.push_back(n);
    return n;
  }

 private:
  std::vector<int> numbers_;
};

// A member line whose freedom numbers must lie in 1..highestDof.
PlaneMember memberFrom(const RecordLine& f, long long highestDof) {
  PlaneMember m;
  m.number = static_cast<int>(f.whole(0, 1, 32767, "MEMBER NUMBER"));
  for (int i = 0; i < 6; ++i)
    m.dof[i] = static_cast<int>(f.whole(1 + i, 1, highestDof, "FREEDOM NUMBER"));
  m.dx = f.value(7), m.dy = f.value(8), m.area = f.value(9), m.inertia = f.value(10);
  return m;
}

std::string memberText(const PlaneMember& m) {
  return "MEMBER " + std::to_string(m.number);
}

// A length that is neither zero nor beyond what a number holds; the projections alone do not
// tell (1e-170 squared is 0).
void checkLength(const PlaneMember& m, const RecordLine& line) {
  const double l = std::sqrt(m.dy * m.dy + m.dx * m.dx);
  if (l > 0 && std::isfinite(l)) return;
  line.fault(memberText(m) + (l > 0 ? " IS TOO LONG" : " HAS NO LENGTH") + " (DX = " +
             line.shown(7) + ", DY = " + line.shown(8) + ")");
}

template <class... Values>
bool allFinite(Values... values) {
  return (std::isfinite(values) && ...);
}

}  // namespace

void refuseEmptyMemberBlock(const RecordLine& first, const std::string& block) {
  if (first.value(0) > 0) return;
  first.fault("THE " + block + " ENDS BEFORE ITS FIRST MEMBER (THE LINE GIVES MEMBER NUMBER " +
              runtime::CStr(first.value(0)) + "): NUMBER THE MEMBERS FROM 1");
}

void refuseCutMemberBlock(RecordLines& lines, const RecordLine& end, double firstMember,
                          std::size_t members, const std::string& block,
                          const std::string& loadBlock) {
  const std::size_t resume = lines.position();
  if (lines.atEnd() || lines.next().value(0) == firstMember) {
    lines.seek(resume);
    return;
  }
  // The load block is where the first member's line comes again; each of its members takes the
  // member line and six load lines, up to its end line.
  std::size_t loadStart = 0, held = 0;
  while (!lines.atEnd() && loadStart == 0) {
    const RecordLine line = lines.next();
    if (line.value(0) == firstMember) loadStart = line.number();
  }
  if (loadStart != 0) {
    lines.seek(loadStart - 1);
    for (;;) {
      if (lines.atEnd()) break;
      const RecordLine head = lines.next();
      if (!(head.value(0) > 0)) break;
      ++held;
      for (int i = 0; i < 6 && !lines.atEnd(); ++i) lines.next();
    }
  }
  lines.seek(resume);
  const std::string before =
      counted(static_cast<long long>(members), "MEMBER", "MEMBERS") + " (" + endingLineText(end, "MEMBER NUMBER") + ")";
  if (loadStart == 0)
    end.fault("THE " + block + " ENDS HERE AFTER " + before + ", BUT THE NEXT LINE IS NOT THE " +
              "FIRST MEMBER'S LINE AGAIN THAT OPENS ITS " + loadBlock +
              ": NUMBER EVERY MEMBER LINE FROM 1 ON");
  end.fault("THE " + block + " ENDS HERE AFTER " + before + ", BUT ITS " + loadBlock +
            " FROM LINE " + std::to_string(loadStart) + " HOLDS THE LOADS OF " +
            counted(static_cast<long long>(held), "MEMBER", "MEMBERS") +
            ": NUMBER EVERY MEMBER LINE FROM 1 ON");
}

bool loadFactorTaken(double factor) {
  return factor == 0 || (std::abs(factor) >= kLeastLoadFactor && std::abs(factor) <= kMostLoadFactor);
}

void refuseZeroFactors(const RecordLine& vertical, const RecordLine& lateral, double fv,
                       double fl, const std::string& which) {
  for (const auto& [line, factor, kind] : {std::tuple{&vertical, fv, "VERTICAL"},
                                           std::tuple{&lateral, fl, "LATERAL"}})
    if (!loadFactorTaken(factor))
      line->fault("THE " + std::string(kind) + " LOAD FACTOR " + which + "IS " + line->text(0) +
                  ": A LOAD FACTOR IS 0 (THE LOADS LEFT OUT) OR OF A SIZE FROM " +
                  runtime::CStr(kLeastLoadFactor) + " TO " + runtime::CStr(kMostLoadFactor));
  if (fv != 0 || fl != 0) return;
  vertical.fault("THE LOAD FACTORS " + which + "ARE " + runtime::CStr(fv) + " (VERTICAL, LINE " +
                 std::to_string(vertical.number()) + ") AND " + runtime::CStr(fl) +
                 " (LATERAL, LINE " + std::to_string(lateral.number()) +
                 "): A COMBINATION NEEDS A FACTOR OTHER THAN 0, OR IT CARRIES NO LOAD");
}

namespace {

// The fixed-end axial forces and moments of one member, as the member-force pass uses them.
using FixedEndRow = std::array<double, 4>;

struct Run {
  ResultSet& results;
  std::array<int, kFiles> out{};
  ReadBack readBack;
  RecordLines inp, conti;
  std::optional<RecordLines> p;
  std::string folder;

  double reportJointCount = 0;
  runtime::Long e = 0;
  int loadCode = 0, combinations = 1, n = 0, memberCount = 0;
  std::size_t loadBlock = 0;  // first line of the load block
  double loadFactor = 0;
  double lastArea = 0, lastLength = 0;
  bool headingWritten = false;
  std::vector<std::size_t> memberLines;  // line of each member of the member block
  std::vector<std::pair<double, double>> factorsUsed;  // vertical and lateral, by combination

  Run(const std::string& f, ResultSet& r) : results(r), folder(f) {}

  [[noreturn]] void faultAt(std::size_t line, const std::string& what) const {
    throw InputFault(atLine(inp.name(), line, what));
  }

  // n + 1, the restrained number, is the highest freedom number of the member block; no frame
  // of m members reaches more than 6m numbers besides it, so nothing larger is ever sized.
  void scanJointCount() {
    double highest = 0, firstMember = 0;
    std::size_t highestLine = 0;
    memberCount = 0;
    inp.rewind();
    for (;;) {
      RecordLine f = inp.next("THE END LINE OF THE MEMBER BLOCK");
      if (memberCount == 0) refuseEmptyMemberBlock(f, "MEMBER BLOCK");
      if (f.value(0) <= 0) {
        refuseCutMemberBlock(inp, f, firstMember, static_cast<std::size_t>(memberCount),
                             "MEMBER BLOCK", "LOAD BLOCK");
        break;
      }
      if (memberCount == 0) firstMember = f.value(0);
      f.require(11);
      ++memberCount;
      for (int i = 1; i <= 6; ++i)
        if (const double d = std::nearbyint(f.value(i)); d > highest)
          highest = d, highestLine = f.number();
    }
    loadBlock = inp.position();
    const long long reachable = 6LL * memberCount + 1;
    if (highest > static_cast<double>(reachable))
      faultAt(highestLine, "FREEDOM NUMBER " + runtime::CStr(highest) + " IS ABOVE " +
                               std::to_string(reachable) + ", THE HIGHEST THAT " +
                               counted(memberCount, "MEMBER", "MEMBERS") + " CAN REACH");
    n = static_cast<int>(highest) - 1;
    inp.rewind();
  }

  // Member lines of the member block, up to its terminator, each with a length and a finite
  // stiffness.
  std::vector<PlaneMember> memberBlock() {
    std::vector<PlaneMember> members;
    memberLines.clear();
    inp.rewind();
    for (;;) {
      RecordLine f = inp.next("THE END LINE OF THE MEMBER BLOCK");
      if (f.value(0) <= 0) break;
      f.require(11);
      members.push_back(memberFrom(f, n + 1));
      memberLines.push_back(f.number());
      checkLength(members.back(), f);
      const PlaneMemberStiffness st = planeMemberStiffness(members.back(), static_cast<double>(e));
      if (!st.global.allFinite() || !st.forceTransfer.allFinite())
        f.fault("THE STIFFNESS OF " + memberText(members.back()) +
                " IS NOT A FINITE NUMBER: CHECK ITS DX, DY, A AND I");
    }
    return members;
  }

  // Equivalent joint loads of the combination, with the member records of its loads.
  Eigen::VectorXd readMemberLoads(int combination, std::size_t memberTotal,
                                  std::vector<FixedEndRow>& fixedEnd) {
    double fv = 0, fl = 0;
    if (loadCode == 2 || loadCode == 3) {
      const std::string which = "THE LOAD FACTORS OF COMBINATION " + std::to_string(combination);
      const RecordLine vertical = conti.next(which), lateral = conti.next(which);
      fv = vertical.value(0);
      fl = lateral.value(0);
      // Factors that are all 0 carry no load: the frame would be designed unloaded.
      refuseZeroFactors(vertical, lateral, fv, fl, "OF COMBINATION " + std::to_string(combination) + " ");
      factorsUsed.emplace_back(fv, fl);
    }
    Eigen::VectorXd loads = Eigen::VectorXd::Zero(n + 1);
    inp.seek(loadBlock);
    for (;;) {
      RecordLine head = inp.next("THE END LINE OF THE LOAD BLOCK");
      head.require(11);
      if (head.value(0) <= 0) {
        if (fixedEnd.size() < memberTotal)
          head.fault("THE LOAD BLOCK ENDS AFTER " +
                     counted(static_cast<long long>(fixedEnd.size()), "MEMBER", "MEMBERS") +
                     "; THE MEMBER BLOCK HAS " + std::to_string(memberTotal));
        break;
      }
      const PlaneMember m = memberFrom(head, n + 1);
      checkLength(m, head);
      MemberLoads v{};
      MemberFigurePlaces places{{writtenPlaces(head.raw(7)), writtenPlaces(head.raw(8))}, {}};
      std::array<std::size_t, 6> rowLines{};
      for (int line = 0; line < 6; ++line) {
        RecordLine f = inp.next("THE LOADS OF " + memberText(m));
        const int count = line < 5 ? 4 : 2;
        f.require(count);
        for (int i = 0; i < count; ++i)
          v[line * 4 + i] = f.value(i), places.loads[line * 4 + i] = writtenPlaces(f.raw(i));
        rowLines[line] = f.number();
      }
      const MemberLoadPlacing placing = placeMemberLoads(v, m.dx, m.dy, places);
      if (placing.beyond >= 0)
        faultAt(rowLines[placing.beyond / 4],
                beyondMemberText(m.number, v, placing.beyond, placing.place));
      // The preparer sets such loads at the end and says so; an input written otherwise is told
      // here, at the head of the report.
      if (combination == 1)
        for (const MemberLoadPlacing::Taken& t : placing.taken)
          runtime::Write(out[Apk12], takenAtEndText(m.number, v, t));
      factorMemberLoads(v, loadCode, fv, fl, loadFactor, m.dx, m.dy);
      const FixedEndActions a = fixedEndActions(m.dx, m.dy, v);
      bool finite = allFinite(a.m1, a.m2, a.n1, a.n2, a.triTotal);
      for (double x : v) finite = finite && std::isfinite(x);
      for (double x : a.jointLoads) finite = finite && std::isfinite(x);
      if (!finite)
        head.fault("THE LOADS OF " + memberText(m) +
                   " ARE TOO LARGE: THEIR FIXED-END ACTIONS ARE NOT FINITE NUMBERS");
      runtime::Write(out[MomentFix], a.m1, a.m2);
      for (int i = 0; i < 6; ++i) loads(m.dof[i] - 1) += a.jointLoads[i];
      runtime::Write(out[Apk], a.m1, a.m2, a.n1, a.n2);
      fixedEnd.push_back({a.m1, a.m2, a.n1, a.n2});
      runtime::Write(out[Ele1], v[kUdl], v[kP1], v[kP2], v[kP5]);
      runtime::Write(out[Ele1], v[kP6], v[kP7], v[kP1Dist], v[kP2Dist]);
      runtime::Write(out[Ele1], v[kP5Dist], v[kP6Dist], v[kP7Dist], v[kVdlIp]);
      runtime::Write(out[Ele1], v[kVdlTp], v[kWidthMm]);
      runtime::Write(out[Tri], a.triTotal, v[kTriApex]);
    }
    results.close(kResultFiles[Apk]);
    return loads;
  }

  // The joint and the movement (0 rotation, 1 along x, 2 along y) that own each freedom, from
  // the members' freedom numbers and their joints: the free movements of support joints are
  // numbered after those of the frame joints and belong to no joint 3j - 2 .. 3j.
  std::map<int, std::pair<double, int>> freedomOwners(const std::vector<PlaneMember>& members) {
    std::map<int, std::pair<double, int>> owners;
    try {
      if (!p) p.emplace(folder + "P.CVL");
      p->rewind();
      for (const PlaneMember& m : members) {
        const RecordLine joints = p->next();
        joints.require(2);
        for (int i = 0; i < 6; ++i) owners.try_emplace(m.dof[i], joints.value(i / 3), i % 3);
      }
    } catch (const std::runtime_error&) {
      // Without the joints each number goes by the frame joints' pattern; the member forces
      // say what is wrong with P.CVL.
      owners.clear();
    }
    return owners;
  }

  void writeDisplacements(const Eigen::VectorXd& d, const std::vector<PlaneMember>& members) {
    static constexpr const char* kLabels[] = {"  IS ROTATIONAL DISPLACEMENT-MT , CLOCKWISE IF +VE",
                                              "  IS LATERAL DISPLACEMENT-MT , ---> IF +VE",
                                              "  IS VERTICAL DISPLACEMENT-MT , UPWARD IF +VE"};
    runtime::Write(out[Apk12],
                   "                       JOINT DISPLACEMENT IN Mt                             ");
    runtime::Write(out[Apk12],
                   "                       ------------------------                             ");
    runtime::Write(out[Apk12], "\r");
    const auto owners = freedomOwners(members);
    for (int i = 0; i < n; ++i) {
      runtime::Write(out[Displ], i, d(i));
      const auto owner = owners.find(i + 1);
      const double joint = owner != owners.end() ? owner->second.first : i / 3 + 1;
      const int movement = owner != owners.end() ? owner->second.second : i % 3;
      if (joint > reportJointCount) continue;
      runtime::Write(out[Apk12], "  @ JOINT NO:- " + formatWhole(joint, 6) + "   " +
                                     formatFixed(d(i), 13, 15) + kLabels[movement]);
    }
  }

  void writeHeading(const std::vector<PlaneMember>& members) {
    if (headingWritten) return;
    headingWritten = true;
    const int f = out[Apk12];
    runtime::Write(f, "\r");
    runtime::Write(f, "                        FINAL RESULTS                       ");
    runtime::Write(f, "LOADING CONDITION NO. 1");
    runtime::Write(f, "AXIAL FORCE IS TENSION FORCE IF +VE  &  MOMENT IS CLOCKWISE IF +VE");
    std::string reversed;
    for (const PlaneMember& m : members)
      if (memberSense(m.dx) < 0)
        reversed += (reversed.empty() ? "" : ", ") + std::to_string(m.number);
    if (!reversed.empty())
      runtime::Write(f, "MEMBERS GIVEN RIGHT TO LEFT (DX < 0): " + reversed +
                            "; THEIR LOADS AND MOMENTS ARE TAKEN AS SEEN WITH THEIR INITIAL POINT "
                            "ON THE LEFT (CLOCKWISE IF +VE IN THAT VIEW)");
    runtime::Write(f, "-------------------------------------------------------------------");
    runtime::Write(f, "\r");
    runtime::Write(f,
                   "       MEMBER               AXIAL FORCE          @JOINT    MOMENT IN KN-MT     "
                   "AXIAL FORCE IN KN");
    runtime::Write(f, "                            MAXIMUM              NO");
  }

  void writeMemberRows(int member, double nmax, double j1, double m1, double n1, double j2,
                       double m2, double n2) {
    runtime::Write(out[Apk12], std::string(7, ' ') + formatWhole(member, 6) + std::string(15, ' ') +
                                   formatFixed(nmax, 2, 10) + std::string(11, ' ') +
                                   formatWhole(j1, 6) + std::string(4, ' ') +
                                   formatFixed(m1, 2, 15) + std::string(7, ' ') +
                                   formatFixed(n1, 2, 15));
    runtime::Write(out[Apk12], std::string(49, ' ') + formatWhole(j2, 6) + std::string(4, ' ') +
                                   formatFixed(m2, 2, 15) + std::string(7, ' ') +
                                   formatFixed(n2, 2, 15));
  }

  void memberForces(int combination, const std::vector<PlaneMember>& members,
                    const Eigen::VectorXd& d, const std::vector<FixedEndRow>& fixedEnd) {
    writeHeading(members);
    if (!p) p.emplace(folder + "P.CVL");
    p->rewind();
    for (std::size_t i = 0; i < members.size(); ++i) {
      const PlaneMember& m = members[i];
      const PlaneMemberStiffness st = planeMemberStiffness(m, static_cast<double>(e));
      Eigen::Matrix<double, 6, 1> u;
      for (int k = 0; k < 6; ++k) {
        const int index = m.dof[k] - 1;
        u(k) = index < n ? d(index) : 0.0;  // the restrained number sees no displacement
      }
      const Eigen::Vector3d force = st.forceTransfer * u;
      const FixedEndRow& fe = fixedEnd[i];
      const double m1 = force(1) - fe[0], m2 = force(2) + fe[1];
      const double n1 = force(0) - fe[2], n2 = force(0) + fe[3];
      const double nmax = std::abs(n1) >= std::abs(n2) ? n1 : n2;
      if (!allFinite(m1, m2, n1, n2))
        faultAt(memberLines[i], "THE END FORCES OF " + memberText(m) +
                                    " ARE NOT FINITE NUMBERS: CHECK ITS SECTION AND LOADS");
      RecordLine joints = p->next("THE JOINTS OF " + memberText(m));
      joints.require(2);
      const double j1 = joints.value(0), j2 = joints.value(1);
      lastArea = m.area, lastLength = st.length;
      if (combinations == 1) {
        writeMemberRows(m.number, nmax, j1, m1, n1, j2, m2, n2);
        runtime::Write(out[Ele], m.number, nmax, m1, m2);
        runtime::Write(out[Ele], m.area, st.length, e, 0);
        runtime::Write(out[LoadFac], loadCode, loadFactor);
      } else {
        runtime::Write(out[M1 + combination - 1], m.number, nmax, j1, m1, n1, j2, m2, n2, loadCode,
                       loadFactor, m.area, st.length, e, 0);
      }
    }
  }

  // The value of largest magnitude of each quantity over the combinations, the earlier
  // combination winning ties; the report shows the last combination's rows.
  std::array<double, 3> envelope() {
    std::array<int, 4> in{};
    for (int k = 0; k < 4; ++k) in[k] = readBack.open(results.path(kResultFiles[M1 + k]));
    std::array<double, 3> last{};
    for (int member = 1; member <= memberCount; ++member) {
      std::array<double, 3> peak{}, value{};
      double factor = 0;
      std::array<double, 14> row{};
      for (int k = 0; k < combinations; ++k) {
        for (double& x : row) runtime::Input(in[k], x);
        const double q[3] = {row[1], row[3], row[6]};
        for (int j = 0; j < 3; ++j)
          if (std::abs(q[j]) > peak[j]) peak[j] = std::abs(q[j]), value[j] = q[j], factor = row[9];
      }
      using runtime::CStr;
      runtime::Write(out[Apk12], std::string(7, ' ') + CStr(row[0]) + std::string(15, ' ') +
                                     CStr(row[1]) + std::string(9, ' ') + CStr(row[2]) +
                                     std::string(8, ' ') + CStr(row[3]) + std::string(6, ' ') +
                                     CStr(row[4]));
      runtime::Write(out[Apk12], std::string(49, ' ') + CStr(row[5]) + std::string(8, ' ') +
                                     CStr(row[6]) + std::string(6, ' ') + CStr(row[7]));
      runtime::Write(out[Ele], row[0], value[0], value[1], value[2]);
      runtime::Write(out[Ele], row[10], row[11], row[12], 0);
      runtime::Write(out[LoadFac], 3, factor);
      lastArea = row[10], lastLength = row[11];
      last = value;
    }
    return last;
  }

  // The joint and movement that a freedom number belongs to, by the first member that carries
  // it and that member's joints; the bare number when the joints are not known.
  std::string whereFreedom(const std::vector<PlaneMember>& members, int dof) {
    static constexpr const char* kMovements[] = {"ROTATION", "X-TRANSLATION", "Y-TRANSLATION"};
    try {
      if (!p) p.emplace(folder + "P.CVL");
      p->rewind();
      for (const PlaneMember& m : members) {
        const RecordLine joints = p->next();
        for (int i = 0; i < 6; ++i)
          if (m.dof[i] == dof)
            return "JOINT NO. " + runtime::CStr(joints.value(i < 3 ? 0 : 1)) + " (" +
                   kMovements[i % 3] + ")";
      }
    } catch (const std::exception&) {
    }
    return "DEGREE OF FREEDOM NO. " + std::to_string(dof);
  }

  PlaneRunOutcome execute() {
    // Input that its preparer did not finish is the previous frame's, or part of this one.
    for (const char* preparer : kPlanePreparers)
      if (RunMark::present(folder, preparer))
        throw InputFault("INP.DOC IS NOT CURRENT: THE LAST RUN OF " + std::string(preparer) +
                         " DID NOT COMPLETE (" + runtime::UCase(RunMark::reason(folder, preparer)) +
                         "); RUN INPUT AGAIN");
    refusePlaneInputChangedSince(folder);
    for (int k = 0; k < kFiles; ++k) out[k] = results.open(kResultFiles[k]);
    inp = RecordLines(folder + "INP.DOC");
    conti = RecordLines(folder + "CONTI2D.CVL");
    reportJointCount = conti.nextValue("THE NUMBER OF JOINTS TO REPORT");
    scanJointCount();
    e = static_cast<runtime::Long>(elasticModulus(conti.next("E")));
    loadCode = static_cast<int>(
        conti.next("THE LOAD FACTOR CODE").whole(0, -32768, 32767, "THE LOAD FACTOR CODE"));
    // The run keeps result files for four combinations.
    combinations = loadCode == 3 ? static_cast<int>(conti.next("THE NUMBER OF COMBINATIONS")
                                                        .whole(0, 1, 4, "THE NUMBER OF COMBINATIONS"))
                                 : 1;

    PlaneRunOutcome outcome;
    outcome.status = PlaneRunOutcome::Completed;
    std::array<double, 3> last{};
    SymmetricSolver k;
    std::optional<LinearRange> range;
    for (int combination = 1; combination <= combinations; ++combination) {
      if (loadCode == 3 && combination > 1) out[Apk] = results.open(kResultFiles[Apk]);
      const std::vector<PlaneMember> members = memberBlock();
      k.reset(std::max(n, 0));
      assemblePlaneFrame(k, members, static_cast<double>(e));
      std::vector<FixedEndRow> fixedEnd;
      Eigen::VectorXd d;
      int moving = k.factorize() ? -1 : k.unstableDof();
      if (moving < 0) moving = planeRoundOffMechanism(k, members, n);
      if (moving < 0) {
        const Eigen::VectorXd loads = readMemberLoads(combination, members.size(), fixedEnd);
        d = k.solve(loads.head(std::max(n, 0)));
        for (int i = 0; i < d.size(); ++i)
          if (!std::isfinite(d(i)))
            throw InputFault("INP.DOC: THE DISPLACEMENT OF " + whereFreedom(members, i + 1) +
                             " IS NOT A FINITE NUMBER: THE LOADS ARE TOO LARGE FOR THE STIFFNESS");
        if (!range) range = planeLinearRange(members, n);
        const LinearMeaning meaning(d, planeRotations(members, n), *range);
        if (!meaning.holds()) {
          // As for a mechanism, nothing of an earlier combination stays beside the refusal.
          for (int f = 0; f < kFiles; ++f) out[f] = results.open(kResultFiles[f]);
          meaning.refuseUnlessHolds([&](int dof) { return whereFreedom(members, dof + 1); },
                                    static_cast<double>(e));
        }
      }
      if (moving >= 0) {
        outcome.status = PlaneRunOutcome::Unstable;
        outcome.message = unstableStructureMessage(whereFreedom(members, moving + 1));
        // A mechanism found in a later combination follows results of the earlier ones, and the
        // loads' files of this one: none of them stays beside the line that says there are none.
        for (int f = 0; f < kFiles; ++f) out[f] = results.open(kResultFiles[f]);
        runtime::Write(out[Apk12], outcome.message);
        if (!members.empty()) {
          lastArea = members.back().area;
          lastLength = std::hypot(members.back().dx, members.back().dy);
        }
        break;
      }
      if (combinations == 1) writeDisplacements(d, members);
      memberForces(combination, members, d, fixedEnd);
    }
    for (int f = M1; f <= M4; ++f) results.close(kResultFiles[f]);
    if (outcome.status == PlaneRunOutcome::Completed && combinations > 1) last = envelope();
    if (outcome.status == PlaneRunOutcome::Completed) {
      // A blank record: an empty text, where a carriage return in quotes reads as two lines.
      runtime::Write(out[Apk12], "");
      for (const std::string& line : planeFactorLines(loadCode, factorsUsed))
        runtime::Write(out[Apk12], line);
    }
    runtime::Write(out[Ele], 0, last[0], last[1], last[2]);
    runtime::Write(out[Ele], lastArea, lastLength, e, 0);
    return outcome;
  }
};

}  // namespace

PlaneRunOutcome runPlaneFrameAnalysis(const std::string& folder) {
  ResultSet results(folder, kResultFiles, "APK12.DOC");
  std::optional<RunMark> mark;
  const PlaneRunOutcome end = guardedRun(
      [&] {
        // Until the results are in place the design programs refuse them.
        mark.emplace(folder, "FRAME2D");
        PlaneRunOutcome outcome = Run(folder, results).execute();
        results.commit();
        if (outcome.completed()) mark->clear();
        return outcome;
      },
      "THE 2D ANALYSIS STOPPED: ", true);
  if (!results.committed()) results.fail(end.message);
  if (!end.completed() && mark) mark->fail(end.message);
  return end;
}

}  // namespace kvt::analysis
