#include "analysis/flat_slab.h"

#include <Eigen/Core>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "analysis/input_stamp.h"
#include "analysis/member_statics.h"
#include "analysis/plane_frame.h"
#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "analysis/solver.h"
#include "runtime/files.h"
#include "runtime/numbers.h"

namespace kvt::analysis {

namespace {

// The two-way table of non-prismatic column factors: rows by the ratio of the end lengths, each
// band over its lower limit up to its upper one; columns by the height ratio, the first without
// a lower limit. The odd cells (5.45 beside 5.54, 5.63 twice, 10.61 twice) are the table's own.
constexpr double kRowLimits[13] = {0.2, 0.8, 1, 1.6, 2, 2.6, 3, 3.6, 4, 5, 6, 8, 10};
constexpr double kColumnLimits[10] = {1.05, 1.10, 1.15, 1.20, 1.25, 1.30, 1.35, 1.40, 1.45, 1.50};
constexpr double kStiffness[13][10] = {
    {4.31, 4.60, 4.95, 5.30, 5.65, 6.02, 6.40, 6.79, 7.20, 7.62},
    {4.49, 5.01, 5.58, 6.19, 6.85, 7.56, 8.31, 9.12, 9.98, 10.89},
    {4.52, 5.09, 5.71, 6.38, 7.11, 7.89, 8.73, 9.63, 10.60, 11.62},
    {4.60, 5.26, 5.99, 6.79, 7.66, 8.61, 9.64, 10.75, 11.95, 13.24},
    {4.63, 5.34, 6.12, 6.98, 7.92, 8.94, 10.06, 11.27, 12.59, 14.00},
    {4.67, 5.42, 6.26, 7.18, 8.20, 9.31, 10.53, 11.86, 13.29, 14.85},
    {4.69, 5.46, 6.33, 7.28, 8.34, 9.50, 10.77, 12.15, 13.65, 15.28},
    {4.71, 5.51, 6.41, 7.41, 8.51, 9.72, 11.05, 12.51, 14.09, 15.80},
    {4.72, 5.54, 5.45, 7.47, 8.60, 9.84, 11.21, 12.70, 14.32, 16.08},
    {4.75, 5.59, 6.45, 7.60, 8.78, 10.07, 11.50, 13.07, 14.77, 16.62},
    {4.76, 5.63, 5.63, 7.69, 8.90, 10.24, 11.72, 13.33, 15.10, 17.02},
    {4.78, 5.68, 6.69, 7.82, 9.07, 10.47, 12.01, 13.70, 15.54, 17.56},
    {4.80, 5.71, 6.74, 7.89, 10.61, 10.61, 12.91, 13.93, 15.83, 17.90}};
constexpr double kCarryOver[13][10] = {
    {0.56, 0.62, 0.68, 0.74, 0.80, 0.85, 0.91, 0.96, 1.01, 1.07},
    {0.54, 0.58, 0.61, 0.64, 0.67, 0.70, 0.72, 0.75, 0.77, 0.79},
    {0.54, 0.57, 0.60, 0.62, 0.65, 0.67, 0.69, 0.71, 0.73, 0.74},
    {0.53, 0.55, 0.57, 0.59, 0.60, 0.61, 0.62, 0.63, 0.64, 0.65},
    {0.52, 0.54, 0.56, 0.57, 0.58, 0.59, 0.59, 0.60, 0.60, 0.61},
    {0.52, 0.53, 0.54, 0.55, 0.56, 0.56, 0.56, 0.57, 0.57, 0.57},
    {0.52, 0.53, 0.54, 0.54, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55},
    {0.51, 0.52, 0.53, 0.53, 0.53, 0.53, 0.53, 0.53, 0.53, 0.52},
    {0.51, 0.52, 0.52, 0.53, 0.53, 0.52, 0.52, 0.52, 0.52, 0.51},
    {0.51, 0.51, 0.52, 0.52, 0.51, 0.51, 0.51, 0.50, 0.49, 0.49},
    {0.51, 0.51, 0.51, 0.51, 0.50, 0.50, 0.49, 0.48, 0.48, 0.47},
    {0.51, 0.51, 0.50, 0.50, 0.49, 0.49, 0.48, 0.47, 0.46, 0.45},
    {0.50, 0.50, 0.50, 0.49, 0.48, 0.48, 0.47, 0.46, 0.45, 0.44}};

}  // namespace

// A ratio that is not a number, from a zero length, is outside the table too.
std::optional<EndFactors> columnTableCell(double rho, double r) {
  int row = -1, column = -1;
  double lower = 0;
  for (int i = 0; i < 13 && row < 0; ++i) {
    if (rho > lower && rho <= kRowLimits[i]) row = i;
    lower = kRowLimits[i];
  }
  for (int j = 0; j < 10 && column < 0; ++j)
    if ((j == 0 || r > kColumnLimits[j - 1]) && r <= kColumnLimits[j]) column = j;
  if (row < 0 || column < 0) return std::nullopt;
  return EndFactors{kStiffness[row][column], kCarryOver[row][column]};
}

ColumnEnds columnEndFactors(double length, double clearLength, double height) {
  // A zero divisor gives no number, which no cell holds: the column then keeps its two records
  // (0 and 0) rather than ending half written.
  const double r = length / height;
  const double low = (length - clearLength) / 2;
  const double up = (length - height) - low;
  ColumnEnds ends;
  if (auto cell = columnTableCell(up / low, r)) ends.upper = *cell;
  ends.lower = ends.upper;
  if (auto cell = columnTableCell(low / up, r)) ends.lower = *cell;
  return ends;
}

namespace {

using Matrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// No slab-beam or column of a real building is longer: a longer member is a typing slip, and its
// stations every 0.25 m would write without end.
constexpr double kLongestMember = 100;
// Nor has any a section beyond these, even one made large on purpose so that it does not
// shorten: a larger one is a typing slip, and beside the others its stiffness leaves nothing of
// theirs in the solution, as if the frame could not stand.
constexpr double kLargestArea = 10000, kLargestInertia = 10000;
// No slab of a floor is thinner: its cover and bars alone take that much. A thinner slab-beam is
// a typing slip (a depth in metres typed as millimetres), whose stiffness beside the columns'
// would leave the frame as if it could not stand.
constexpr double kThinnestSlabMm = 50;

const std::vector<std::string> kResultFiles = {"FLAT.DOC", "MOMENT.FIX", "DISPL.CVL",
                                               "ELE.DAT",  "ELE1.DAT",   "COF.CVL",
                                               "APK.CVL",  "CONDI.CVL",  "STF.CVL"};

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string fixed2(double v, int width) {
  return formatFixed(v, 2, width);
}

// A member's two joint numbers as P.CVL gives them, line `j`: whole numbers the frame's input
// takes, as its preparer writes them; any other is refused, as no joint of the frame is found by
// it (a slab-beam's would meet no column, and its punching go unchecked).
std::pair<int, int> jointsOf(const RecordLine& j) {
  j.require(2);
  constexpr long long lo = std::numeric_limits<runtime::Long>::min(),
                      hi = std::numeric_limits<runtime::Long>::max();
  return {static_cast<int>(j.whole(0, lo, hi, "JOINT NUMBER")),
          static_cast<int>(j.whole(1, lo, hi, "JOINT NUMBER"))};
}

struct Member {
  int number = 0;
  std::array<int, 6> dof{};
  double dx = 0, dy = 0, area = 0, inertia = 0, length = 0;
  bool column = false;  // its factors from the column table; a slab-beam otherwise
  double endMoments[2] = {0, 0};  // kN.m at IP and TP under the first loading condition
  Eigen::Matrix<double, 3, 6> forceTransfer;
};

// The flat slab parameters as the input pages leave them in CFF.CVL.
struct Parameters {
  double clearLength = 0, height = 0;
  runtime::Long e = 0;
  int loadCode = 0;
  double vertical = 0, lateral = 0;
  int dropFlag = 0;
  double fy = 0, fck = 0;
};

struct Run {
  ResultSet& results;
  std::string folder;
  int report = 0, momentFix = 0, displ = 0, ele = 0, ele1 = 0, cof = 0, apk = 0, condi = 0;
  Parameters p;
  int dofCount = 0, frameMemberCount = 0, conditionCount = 0;
  double slabStiffnessFactor = 0, femCoefficient = 0;
  std::vector<Member> members;
  RecordLines inp;

  const FlatSlabPunching& punching;

  Run(std::string f, ResultSet& r, const FlatSlabPunching& check)
      : results(r), folder(std::move(f)), punching(check) {}

  void write(const std::string& line) { runtime::Write(report, line); }
  void blank() { runtime::Write(report, std::string("\r")); }

  void readParameters() {
    RecordLines cff(folder + "CFF.CVL");
    RecordLine first = cff.next("THE CLEAR LENGTH OF COLUMN AND THE HEIGHT");
    first.require(2);
    p.clearLength = first.value(0);
    p.height = first.value(1);
    p.e = static_cast<runtime::Long>(elasticModulus(cff.next("E")));
    p.loadCode = static_cast<int>(
        cff.next("THE LOAD FACTOR CODE").whole(0, -32768, 32767, "THE LOAD FACTOR CODE"));
    if (p.loadCode == 2) {
      const RecordLine vertical = cff.next("THE LOAD FACTOR OF THE VERTICAL LOADS");
      const RecordLine lateral = cff.next("THE LOAD FACTOR OF THE LATERAL LOADS");
      p.vertical = vertical.value(0);
      p.lateral = lateral.value(0);
      refuseZeroFactors(vertical, lateral, p.vertical, p.lateral, "");
    }
    RecordLine drop = cff.next("THE DROP CODE");
    if (drop.value(0) != 0 && drop.value(0) != 1)
      drop.fault("THE DROP CODE " + runtime::CStr(drop.value(0)) +
                 " IS NEITHER 1 (SLAB WITH DROPS) NOR 0 (SLAB WITHOUT DROPS)");
    p.dropFlag = static_cast<int>(drop.value(0));
    RecordLine grades = cff.next("FY AND FCK");
    grades.require(2);
    p.fy = grades.value(0);
    p.fck = grades.value(1);
    if (!(p.fy > 0) || !(p.fck > 0))
      grades.fault("FY " + runtime::CStr(p.fy) + " AND FCK " + runtime::CStr(p.fck) +
                   " MUST BOTH BE ABOVE 0");
    slabStiffnessFactor = p.dropFlag == 1 ? 4.78 : 4;
    femCoefficient = p.dropFlag == 1 ? 0.088 : 0.083;
  }

  void readSize() {
    RecordLines disp(folder + "DISP.CVL");
    RecordLine size = disp.next("THE SIZE OF THE FRAME");
    size.require(3);
    dofCount = static_cast<int>(size.whole(0, 0, 500, "THE NUMBER OF FREE DEGREES OF FREEDOM"));
    frameMemberCount = static_cast<int>(size.whole(1, 0, 32767, "THE NUMBER OF MEMBERS"));
    conditionCount =
        static_cast<int>(size.whole(2, 1, 6, "THE NUMBER OF LOADING CONDITIONS"));
  }

  // The start of a refusal of DISP.CVL's count, which does not fit the members of INP.DOC.
  std::string freedomsNotThoseOfInp() const {
    return "THE FRAME'S " + counted(dofCount, "FREE DEGREE OF FREEDOM", "FREE DEGREES OF FREEDOM") +
           (dofCount == 1 ? " IS NOT THAT" : " ARE NOT THOSE") + " OF INP.DOC: ";
  }

  // A member line of either section of INP.DOC.
  Member memberFrom(const RecordLine& f) const {
    f.require(11);
    Member m;
    m.number = static_cast<int>(f.whole(0, 1, 32767, "MEMBER NUMBER"));
    // A whole number above the restrained one that a frame of 16-bit joint numbers could carry
    // is the frame's own: the count of DISP.CVL is then not this frame's.
    constexpr long long reachable = 3LL * 32767 + 1;
    for (int i = 0; i < 6; ++i) {
      const double d = std::nearbyint(f.value(1 + i));
      if (d > dofCount + 1 && d <= static_cast<double>(reachable) && d == f.value(1 + i))
        throw InputFault(atLine(
            "DISP.CVL", 1,
            freedomsNotThoseOfInp() + "MEMBER " + f.shown(0) +
                " (INP.DOC LINE " + std::to_string(f.number()) + ") HAS FREEDOM NUMBER " +
                runtime::CStr(d) + ", ABOVE " + std::to_string(dofCount + 1) +
                ", THE NUMBER OF THE RESTRAINED ONES: PREPARE THE FLAT SLAB FRAME AGAIN"));
      m.dof[i] = static_cast<int>(f.whole(1 + i, 1, dofCount + 1, "FREEDOM NUMBER"));
    }
    m.dx = f.value(7), m.dy = f.value(8), m.area = f.value(9), m.inertia = f.value(10);
    m.length = std::sqrt(m.dx * m.dx + m.dy * m.dy);
    if (!(m.length > 0) || !std::isfinite(m.length))
      f.fault("MEMBER " + std::to_string(m.number) + " HAS NO LENGTH (DX = " + f.shown(7) +
              ", DY = " + f.shown(8) + ")");
    if (!(m.area > 0 && m.area <= kLargestArea && m.inertia > 0 && m.inertia <= kLargestInertia))
      f.fault("MEMBER " + std::to_string(m.number) + " HAS A = " + f.shown(9) +
              " M2 AND I = " + f.shown(10) +
              " M4: A SLAB-BEAM OR COLUMN HAS AN AREA ABOVE 0 UP TO " +
              runtime::CStr(kLargestArea) + " M2 AND A SECOND MOMENT ABOVE 0 UP TO " +
              runtime::CStr(kLargestInertia) + " M4");
    // Plane sections and EI / L times the members' factors take a member several depths long: one
    // shorter than its own depth is a typing slip (a length in metres typed as millimetres), and
    // its stiffness beside the others' would leave the frame as if it could not stand. The depth
    // by A and I is taken to the tenth of a millimetre, as they are typed.
    if (const double depth = std::round(10000 * std::sqrt(12 * m.inertia / m.area)) / 10000;
        m.length < depth)
      f.fault("MEMBER " + std::to_string(m.number) + " IS " + runtime::CStr(m.length) +
              " M LONG (DX = " + f.shown(7) + ", DY = " + f.shown(8) +
              "), LESS THAN ITS DEPTH OF " + runtime::CStr(depth) +
              " M BY ITS A AND I (SQR(12 I / A)): NO SLAB-BEAM OR COLUMN IS SHORTER THAN IT IS "
              "DEEP: CHECK ITS DX AND DY");
    if (m.length > kLongestMember)
      f.fault("MEMBER " + std::to_string(m.number) + " IS " + runtime::CStr(m.length) +
              " M LONG (DX = " + runtime::CStr(m.dx) + ", DY = " + runtime::CStr(m.dy) +
              "); NO SLAB-BEAM OR COLUMN IS LONGER THAN " + runtime::CStr(kLongestMember) + " M");
    return m;
  }

  // First sweep: members, their column flags and factors, and K assembled at the freedom
  // numbers (the restrained number falls outside the block that is solved).
  Matrix assemble() {
    RecordLines selct(folder + "SELCT.CVL");
    Matrix k = Matrix::Zero(dofCount, dofCount);
    // Factors of the last column: a column drawn level takes them on, as it always has.
    double si = 0, ci = 0, sj = 0, cj = 0;
    int stf = 0;
    // Each freedom the frame counts must belong to a member, or it is not this frame's count.
    std::vector<bool> reached(static_cast<std::size_t>(dofCount) + 2, false);
    for (;;) {
      RecordLine f = inp.next("THE END LINE OF THE MEMBER SECTION");
      if (members.empty()) refuseEmptyMemberBlock(f, "MEMBER SECTION");
      if (f.value(0) <= 0) {
        refuseCutMemberBlock(inp, f, members.front().number, members.size(), "MEMBER SECTION",
                             "LOAD SECTION");
        break;
      }
      Member m = memberFrom(f);
      for (int d : m.dof) reached[static_cast<std::size_t>(d)] = true;
      const double l = m.length;
      const Eigen::Matrix<double, 6, 3> b = memberToJoints(m.dx, m.dy);
      const double flag = selct.next("THE COLUMN FLAG OF MEMBER " + std::to_string(m.number))
                              .value(0);
      runtime::Write(condi, flag);
      m.column = flag == 1;
      double fi = slabStiffnessFactor, fj = slabStiffnessFactor, coi = 0.54, coj = 0.54;
      if (flag == 1) {
        // The clear length and height come from the parameters whatever the drop code: every
        // column gets its factors, with drops or without.
        const ColumnEnds ends = columnEndFactors(l, p.clearLength, p.height);
        // A column the table does not cover has no stiffness: that is bad input, not a frame
        // that cannot stand.
        if (!(ends.upper.stiffness > 0))
          f.fault("COLUMN MEMBER " + std::to_string(m.number) + " OF LENGTH " + runtime::CStr(l) +
                  " M WITH THE CLEAR LENGTH " + runtime::CStr(p.clearLength) +
                  " M AND THE HEIGHT " + runtime::CStr(p.height) +
                  " M OF CFF.CVL IS OUTSIDE THE COLUMN STIFFNESS TABLE (LENGTH / HEIGHT UP TO "
                  "1.5, END LENGTHS IN A RATIO ABOVE 0 UP TO 10)");
        if (stf) results.close("STF.CVL");
        stf = results.open("STF.CVL");
        for (const EndFactors& e : {ends.upper, ends.lower}) {
          runtime::Write(stf, e.stiffness, e.carryOver);
          runtime::Write(cof, e.stiffness, e.carryOver);
        }
        if (m.dy < 0)
          si = ends.upper.stiffness, ci = ends.upper.carryOver, sj = ends.lower.stiffness,
          cj = ends.lower.carryOver;
        else if (m.dy > 0)
          sj = ends.upper.stiffness, cj = ends.upper.carryOver, si = ends.lower.stiffness,
          ci = ends.lower.carryOver;
        fi = si, fj = sj, coi = ci, coj = cj;
      }
      const double e = static_cast<double>(p.e), ei = e * m.inertia / l;
      Eigen::Matrix3d nat = Eigen::Matrix3d::Zero();
      nat(0, 0) = e * m.area / l;
      nat(1, 1) = ei * fi;
      nat(1, 2) = ei * fi * coi;
      nat(2, 1) = ei * fj * coj;
      nat(2, 2) = ei * fj;
      m.forceTransfer = nat * b.transpose();
      const Eigen::Matrix<double, 6, 6> global = b * m.forceTransfer;
      if (!global.allFinite() || !m.forceTransfer.allFinite())
        f.fault("THE STIFFNESS OF MEMBER " + std::to_string(m.number) +
                " IS NOT A FINITE NUMBER: CHECK ITS DX, DY, A AND I");
      for (int a = 0; a < 6; ++a)
        for (int c2 = 0; c2 < 6; ++c2)
          if (m.dof[a] <= dofCount && m.dof[c2] <= dofCount)
            k(m.dof[a] - 1, m.dof[c2] - 1) += global(a, c2);
      members.push_back(m);
    }
    for (int d = 1; d <= dofCount; ++d)
      if (!reached[static_cast<std::size_t>(d)])
        throw InputFault(atLine("DISP.CVL", 1,
                                freedomsNotThoseOfInp() + "NO MEMBER HAS FREEDOM NUMBER " +
                                    std::to_string(d) +
                                    " (THE RESTRAINED ONES CARRY THE NUMBER AFTER THE LAST FREE "
                                    "ONE): PREPARE THE FLAT SLAB FRAME AGAIN"));
    if (stf) results.close("STF.CVL");
    results.close("COF.CVL");
    results.close("CONDI.CVL");
    return k;
  }

  // In-place Gauss-Jordan inversion with the pivots on the diagonal, largest first. The column
  // factors make K unsymmetric, so a symmetric factorisation does not serve. A frame that can
  // move without straining returns a freedom (1-based) that moves: where a pivot fell to nothing
  // against its own diagonal, by the plane and space frames' measure (see SymmetricSolver). 0 when
  // the inverse holds.
  int invert(Matrix& k) const {
    const int n = dofCount;
    const Eigen::VectorXd diagonal = k.diagonal();
    std::vector<bool> used(static_cast<std::size_t>(n), false);
    for (int step = 0; step < n; ++step) {
      int pivot = -1;
      double largest = 0;
      for (int i = 0; i < n; ++i)
        if (!used[i] && (pivot < 0 || std::abs(k(i, i)) > largest)) pivot = i, largest = std::abs(k(i, i));
      if (!(largest > SymmetricSolver::kDefaultPivotTolerance * std::abs(diagonal(pivot))) ||
          !std::isfinite(largest))
        return pivot + 1;
      used[pivot] = true;
      const double q = 1 / k(pivot, pivot);
      k(pivot, pivot) = 1;
      k.row(pivot) *= q;
      for (int l = 0; l < n; ++l) {
        if (l == pivot) continue;
        const double f = k(l, pivot);
        if (f == 0) continue;
        k(l, pivot) = 0;
        k.row(l) -= f * k.row(pivot);
      }
    }
    return 0;
  }

  std::string whereFreedom(int dof) const {
    static constexpr const char* kMovements[] = {"ROTATION", "X-TRANSLATION", "Y-TRANSLATION"};
    return "JOINT NO. " + std::to_string((dof + 2) / 3) + " (" + kMovements[(dof - 1) % 3] + ")";
  }

  // A slab-beam's depth by its area over the frame's width, and by its second moment as a
  // rectangle of that width, to the tenth of a millimetre: an area or second moment typed to a
  // few digits misses the exact one, and that never refuses a slab-beam as thick as the limit.
  // A width of nothing is left to the strip design, which says so.
  static void refuseThinSlabBeam(const RecordLine& head, const Member& m, double widthMm) {
    if (!(widthMm > 0)) return;
    const double b = widthMm / 1000;
    const std::pair<double, std::string> depths[] = {
        {std::round(10000 * m.area / b) / 10, "A = " + head.shown(9) + " M2"},
        {std::round(10000 * std::cbrt(12 * m.inertia / b)) / 10, "I = " + head.shown(10) + " M4"}};
    for (const auto& [depth, by] : depths)
      if (depth < kThinnestSlabMm)
        head.fault("SLAB-BEAM MEMBER " + std::to_string(m.number) + " IS " +
                   runtime::CStr(depth) + " MM DEEP BY ITS " + by +
                   " OVER THE FRAME WIDTH OF " + runtime::CStr(widthMm) +
                   " MM: NO SLAB-BEAM IS LESS THAN " + runtime::CStr(kThinnestSlabMm) +
                   " MM DEEP: GIVE ITS SECTION IN M2 AND M4");
  }

  // The member loads of the second section: factored, turned into fixed-end actions and joint
  // loads; MOMENT.FIX, APK.CVL and ELE1.DAT written.
  Eigen::VectorXd applyLoads() {
    Eigen::VectorXd loads = Eigen::VectorXd::Zero(dofCount + 1);
    std::size_t count = 0;
    for (;;) {
      RecordLine head = inp.next("THE END LINE OF THE LOAD SECTION");
      head.require(11);
      if (head.value(0) <= 0) {
        if (count < members.size())
          head.fault("THE LOAD SECTION ENDS AFTER " +
                     counted(static_cast<long long>(count), "MEMBER", "MEMBERS") +
                     "; THE MEMBER SECTION HAS " + std::to_string(members.size()));
        break;
      }
      const Member m = memberFrom(head);
      MemberLoads v{};
      MemberFigurePlaces places{{writtenPlaces(head.raw(7)), writtenPlaces(head.raw(8))}, {}};
      std::array<std::size_t, 6> rowLines{};
      for (int line = 0; line < 6; ++line) {
        RecordLine f = inp.next("THE LOADS OF MEMBER " + std::to_string(m.number));
        const int n = line < 5 ? 4 : 2;
        f.require(n);
        for (int i = 0; i < n; ++i)
          v[line * 4 + i] = f.value(i), places.loads[line * 4 + i] = writtenPlaces(f.raw(i));
        rowLines[line] = f.number();
      }
      if (count < members.size() && !members[count].column)
        refuseThinSlabBeam(head, m, v[kWidthMm]);
      const MemberLoadPlacing placing = placeMemberLoads(v, m.dx, m.dy, places);
      if (placing.beyond >= 0)
        throw InputFault(atLine(inp.name(), rowLines[placing.beyond / 4],
                                beyondMemberText(m.number, v, placing.beyond, placing.place)));
      for (const MemberLoadPlacing::Taken& t : placing.taken) write(takenAtEndText(m.number, v, t));
      double unused = 0;
      if (p.loadCode >= 0 && p.loadCode <= 2)
        factorMemberLoads(v, p.loadCode, p.vertical, p.lateral, unused, m.dx, m.dy);
      const SlabUniformLoad slab{femCoefficient, v[kWidthMm] / 1000};
      const FixedEndActions a = fixedEndActions(m.dx, m.dy, v, &slab);
      bool finite = std::isfinite(a.m1) && std::isfinite(a.m2) && std::isfinite(a.n1) &&
                    std::isfinite(a.n2);
      for (double x : a.jointLoads) finite = finite && std::isfinite(x);
      if (!finite)
        head.fault("THE LOADS OF MEMBER " + std::to_string(m.number) +
                   " ARE TOO LARGE: THEIR FIXED-END ACTIONS ARE NOT FINITE NUMBERS");
      runtime::Write(momentFix, a.m1, a.m2);
      for (int i = 0; i < 6; ++i) loads(m.dof[i] - 1) += a.jointLoads[i];
      runtime::Write(apk, a.m1, a.m2, a.n1, a.n2);
      runtime::Write(ele1, v[kUdl], v[kP1], v[kP2], v[kP5], v[kP6], v[kP7], v[kP1Dist],
                     v[kP2Dist], v[kP5Dist], v[kP6Dist], v[kP7Dist], v[kVdlIp], v[kVdlTp],
                     v[kWidthMm]);
      ++count;
    }
    results.close("APK.CVL");
    results.close("ELE1.DAT");
    return loads.head(dofCount);
  }

  void writeDisplacements(const Eigen::VectorXd& d) {
    static constexpr const char* kLabels[] = {"ROTATIONAL DISPLACEMENT-MT CLOCKWISE IF +VE",
                                              "LATERAL DISPLACEMENT-MT ----> IF +VE",
                                              "VERTICAL DISPLACEMENT-MT UPWARD IF +VE"};
    blank();
    write(blanks(24) + "THE DISPLACEMENT MATRIX IN MT" + blanks(21));
    write(blanks(24) + "-----------------------------" + blanks(21));
    blank();
    blank();
    for (int k = 1; k <= dofCount; ++k) {
      write("  @ NODE NO." + formatWhole((k + 2) / 3, 6) + "  " + formatFixed(d(k - 1), 13, 15) +
            "  " + kLabels[(k - 1) % 3]);
      runtime::Write(displ, k - 1, d(k - 1));
    }
  }

  // The end forces of every member under one loading condition. Each condition reads the member
  // records from their start: the conditions carry the same joint loads.
  void memberForces(int condition, const Eigen::VectorXd& d, double last[3]) {
    blank();
    write("  FOR LOADING CONDITION" + formatWhole(condition, 6));
    write("  MEMBER" + blanks(12) + "AXIAL FORCE" + blanks(8) + "@ JOINT" + blanks(6) +
          "MOMENT IN KN");
    write(blanks(20) + "MAXIMUM" + blanks(12) + "NO.");
    RecordLines apkBack(results.path("APK.CVL"));
    RecordLines joints(folder + "P.CVL");
    for (Member& m : members) {
      Eigen::Matrix<double, 6, 1> u;
      for (int a = 0; a < 6; ++a) u(a) = m.dof[a] <= dofCount ? d(m.dof[a] - 1) : 0.0;
      const Eigen::Vector3d force = m.forceTransfer * u;
      RecordLine fe = apkBack.next("THE FIXED-END ACTIONS OF MEMBER " + std::to_string(m.number));
      fe.require(4);
      const double n1 = force(0) - fe.value(2), n2 = force(0) + fe.value(3);
      const double n = std::abs(n1) >= std::abs(n2) ? n1 : n2;
      const double mi = force(1) - fe.value(0), mj = force(2) + fe.value(1);
      if (!std::isfinite(n) || !std::isfinite(mi) || !std::isfinite(mj))
        throw InputFault("THE END FORCES OF MEMBER " + std::to_string(m.number) +
                         " ARE NOT FINITE NUMBERS: CHECK ITS SECTION AND LOADS");
      const auto [ip, tp] =
          jointsOf(joints.next("THE JOINTS OF MEMBER " + std::to_string(m.number)));
      write("  " + formatWhole(m.number, 6) + blanks(8) + fixed2(n, 15) + blanks(9) +
            formatWhole(ip, 6) + blanks(3) + fixed2(mi, 15));
      write(blanks(40) + formatWhole(tp, 6) + blanks(3) + fixed2(mj, 15));
      runtime::Write(ele, m.number, n, 1.1 * mi, 1.1 * mj, m.area, m.length, p.e, 0);
      if (condition == 1) m.endMoments[0] = mi, m.endMoments[1] = mj;
      last[0] = n, last[1] = mi, last[2] = mj;
    }
  }

  void closeEle(const double last[3]) {
    const Member* m = members.empty() ? nullptr : &members.back();
    runtime::Write(ele, 0, last[0], 1.1 * last[1], 1.1 * last[2], m ? m->area : 0.0,
                   m ? m->length : 0.0, p.e, 0);
    results.close("ELE.DAT");
  }

  // The columns at each joint: the smallest by area where several meet, its depth along the
  // frame and its width across from its A and I as a rectangle (D = sqrt(12 I / A), b = A / D).
  struct ColumnAt {
    double along = 0, across = 0, area = 0;  // m, m, m2
  };
  std::map<int, ColumnAt> columnsAtJoints(const std::vector<std::pair<int, int>>& ends) const {
    std::map<int, ColumnAt> at;
    for (std::size_t i = 0; i < members.size() && i < ends.size(); ++i) {
      const Member& m = members[i];
      if (!m.column) continue;
      const double along = std::sqrt(12 * m.inertia / m.area);
      const ColumnAt c{along, m.area / along, m.area};
      for (const int j : {ends[i].first, ends[i].second}) {
        auto found = at.find(j);
        if (found == at.end() || c.area < found->second.area) at[j] = c;
      }
    }
    return at;
  }

  // Column and middle strips of every slab-beam: end shears, top steel at the column faces, the
  // depth deepened in 25 mm steps until it carries the shear, then stations every 0.25 m. The
  // support moments carry the allowance of ELE.DAT (1.1 times the frame's); a span's sagging
  // moments are the frame's own where the allowance would lower them. The joints where slab-beams
  // meet columns go to `joints` for the punching check. Returns the depth of the last slab-beam
  // designed (0 when there is none).
  double designStrips(std::vector<FlatSlabJoint>& joints) {
    RecordLines eleBack(results.path("ELE.DAT")), ele1Back(results.path("ELE1.DAT")),
        condiBack(results.path("CONDI.CVL"));
    std::vector<std::pair<int, int>> ends;
    {
      RecordLines pcvl(folder + "P.CVL");
      for (const Member& m : members)
        ends.push_back(jointsOf(pcvl.next("THE JOINTS OF MEMBER " + std::to_string(m.number))));
    }
    const std::map<int, ColumnAt> columns = columnsAtJoints(ends);
    std::map<int, FlatSlabJoint> atJoint;
    double slabDepth = 0;
    const double fy = p.fy, fck = p.fck;
    // The records of the first loading condition; the later ones repeat its loads.
    for (std::size_t i = 0; i < members.size(); ++i) {
      RecordLine forces = eleBack.next("THE END FORCES OF A MEMBER");
      if (forces.value(0) == 0) break;
      const double flag = condiBack.next("A COLUMN FLAG").value(0);
      RecordLine loads = ele1Back.next("THE LOADS OF A MEMBER");
      if (flag == 1) continue;
      forces.require(6);
      loads.require(14);
      const double number = forces.value(0), ml = forces.value(2), mr = forces.value(3);
      // The frame's own end moments, before the allowance.
      const double ml0 = members[i].endMoments[0], mr0 = members[i].endMoments[1];
      double area = forces.value(4);
      const double l = forces.value(5);
      const double w = loads.value(0), p1 = loads.value(1), p2 = loads.value(2),
                   p5 = loads.value(3), p6 = loads.value(4), p7 = loads.value(5),
                   d1 = loads.value(6), d2 = loads.value(7), d5 = loads.value(8),
                   d6 = loads.value(9), d7 = loads.value(10), wIp = loads.value(11),
                   wTp = loads.value(12), bw = loads.value(13);
      if (!(bw > 0) || !(l > 0)) {
        blank();
        write("MEMBER NUMBER =  " + runtime::CStr(number) +
              " IS NOT DESIGNED: THE WIDTH OF ITS FRAME IS " + runtime::CStr(bw) + " MM");
        continue;
      }
      double depth = area * 1000000 / bw;
      slabDepth = depth;
      const double we = w * bw / 1000;
      auto leftShear = [&](double mLeft, double mRight) {
        return (-mLeft + we * l * l / 2 + p1 * (l - d1) + p2 * (l - d2) + p5 * (l - d5) +
                p6 * (l - d6) + p7 * (l - d7) + 0.333 * wIp * l * l + 0.166 * wTp * l * l -
                mRight) /
               l;
      };
      const double total = we * l + p1 + p2 + p5 + p6 + p7 + 0.5 * wIp * l + 0.5 * wTp * l;
      const double vl = leftShear(ml, mr), vr = total - vl;
      const double vl0 = leftShear(ml0, mr0), vr0 = total - vl0;
      // The moment and shear at x of the span under its loads from the left end's moment and
      // shear: a point load standing right at x counts for the shear only.
      struct Section {
        double m, v;
      };
      auto at = [&](double x, double mLeft, double vLeft) {
        const double qa = wIp * (l - x) / l, qb = wTp * x / l;
        const double ma = 0.5 * qa * x * x + 0.333 * (wIp - qa) * x * x, mb = 0.166 * qb * x * x;
        const double d[5] = {d1, d2, d5, d6, d7}, pk[5] = {p1, p2, p5, p6, p7};
        double mx = mLeft + vLeft * x - we * x * x / 2;
        const PointLoadsAbout points = pointLoadsAbout(pk, d, l, x, mx, false);
        return Section{mx - ma - mb, vLeft - we * x - (points.passed + points.atSection) -
                                         (wIp + qa) * x / 2 - 0.5 * qb * x};
      };
      const double vmax =
          std::max({std::abs(vl), std::abs(vr), std::abs(vl0), std::abs(vr0)});
      // The column faces (31.5.3.1): half the column's depth from each joint, not beyond 0.175 L;
      // a joint without a column is taken at its centre.
      auto face = [&](int joint) {
        const auto c = columns.find(joint);
        return c == columns.end() ? 0.0 : std::min(c->second.along / 2, 0.175 * l);
      };
      const double faceL = face(ends[i].first), faceR = face(ends[i].second);
      const double mfl = at(faceL, ml, vl).m, mfr = -at(l - faceR, ml, vl).m;
      auto topSteel = [&](double m, double d) { return m * 1000000 / ((d * 0.82) * (fy * 0.87)); };
      const double d0 = depth;
      bool carries = false;
      for (int step = 0; step <= 400; ++step) {
        const double ac = area * 1000000;
        // Half the larger support steel that this depth needs, over the whole section.
        const double astMax = std::max(std::abs(topSteel(mfl, depth)), std::abs(topSteel(mfr, depth)));
        double pt = 100 * (0.5 * astMax) / ac;
        // A span without support moments has no support steel: its concrete is taken at the
        // least steel ratio of the shear-strength table, not at none.
        if (!(pt > 0)) pt = 0.15;
        double beta = (0.8 * fck / 6.89) / pt;
        if (beta < 1) beta = 1;
        const double tauc = 0.85 * std::sqrt(0.8 * fck) * (std::sqrt(1 + 5 * beta) - 1) / (6 * beta);
        const double tauv = vmax * 1000 / ac;
        if (!(tauv > tauc)) {
          carries = true;
          break;
        }
        if (step == 400) break;
        depth += 25;
        slabDepth = depth;
        area = depth * bw / 1000000;
      }
      const double astL = topSteel(mfl, depth), astR = topSteel(mfr, depth);
      const double drop = p.dropFlag == 1 ? 1.25 * depth : depth;
      for (const double v : {vl, vr, vl0, vr0, ml, mr, depth, astL, astR, drop})
        if (!std::isfinite(v))
          throw InputFault("THE STRIP DESIGN OF MEMBER " + runtime::CStr(number) +
                       " GIVES NUMBERS THAT ARE NOT FINITE: CHECK ITS SECTION (A = " +
                       runtime::CStr(forces.value(4)) + ") AND ITS LOADS");
      blank();
      blank();
      write("MEMBER NUMBER =  " + runtime::CStr(number));
      write("SHEAR FORCE @ LEFT =  " + runtime::CStr(vl));
      write("SHEAR FORCE @ RIGHT =  " + runtime::CStr(vr));
      write("MOMENT @ LEFTHAND SUPPORT =  " + runtime::CStr(ml));
      write("MOMENT @ RIGHTHAND SUPPORT =  " + runtime::CStr(mr));
      write("FY IN N/MM2 =  " + runtime::CStr(fy));
      write("DEPTH OF SLAB IN MM =  " + runtime::CStr(depth));
      write("AREA OF TOP STEEL @ LEFTHAND SUPPORT MM2 =  " + runtime::CStr(astL));
      write("AREA OF TOP STEEL @ RIGHTHAND SUPPORT MM2 =  " + runtime::CStr(astR));
      runtime::Write(report, "DEPTH OF DROP INCLUDING SLAB IN MM =  " + runtime::CStr(drop),
                     std::string("\r\n"));
      write("NOTE :- WHETHER IT IS TOP/BOTTOM STEEL SHOULD NOT BE <(.0012*DEPTH*WIDTH)");
      if (depth > d0)
        write("THE ASSUMED DEPTH FAILS IN SHEAR SO REDO ANALYSIS FOR  NEW D WRITTEN ABOVE  CAUSE "
              "LOADING DUE TO DEAD WEIGTH HAS TO BE REVISED");
      if (!carries)
        write("THE DEPTH STILL FAILS IN SHEAR AFTER 10 M OF 25 MM STEPS: CHECK THE LOADS AND THE "
              "SECTION");
      blank();
      write("  DIST IN MT" + blanks(12) + "BM KN/M" + blanks(18) + "SF KN" + blanks(16) +
            "AST MM" + blanks(11) + "COL-STRIP" + blanks(14) + "MID-STRIP");
      write(blanks(70) + "TOTAL" + blanks(12) + "BOT-STEEL" + blanks(14) + "BOT-STEEL");
      blank();
      const double astMin = 0.0012 * depth * (2 * bw / 3);
      for (double x = 0.25; x <= l; x += 0.25) {
        // Where either diagram sags the larger sagging moment governs, else the larger hogging.
        const Section allowed = at(x, ml, vl), own = at(x, ml0, vl0);
        const Section s = std::max(allowed.m, own.m) > 0 ? (own.m > allowed.m ? own : allowed)
                                                         : (own.m < allowed.m ? own : allowed);
        const double mx = s.m, vx = s.v;
        const double ast = topSteel(mx, depth);
        double column = astMin, middle = astMin;
        if (!(mx < 0)) {
          column = std::max(0.6 * ast, astMin);
          middle = std::max(0.4 * ast, astMin);
        }
        for (const double v : {mx, vx, ast, column, middle})
          if (!std::isfinite(v))
            throw InputFault("THE STRIP DESIGN OF MEMBER " + runtime::CStr(number) + " AT " +
                        runtime::CStr(x) + " M GIVES NUMBERS THAT ARE NOT FINITE: CHECK ITS LOADS");
        write("  " + fixed2(x, 6) + blanks(8) + fixed2(mx, 15) + blanks(8) + fixed2(vx, 15) +
              blanks(8) + fixed2(ast, 15) + blanks(4) + fixed2(column, 15) + blanks(8) +
              fixed2(middle, 15));
      }
      write("TOP STEEL AT THE COLUMN FACES (IS 456 31.5.3.1), " + fixed2(faceL, 0) +
            " M FROM THE LEFT AND " + fixed2(faceR, 0) +
            " M FROM THE RIGHT SUPPORT'S CENTRE: HALF THE COLUMN'S DEPTH ALONG THE FRAME, "
            "SQR(12 I / A), AT MOST 0.175 L, AT THE DEPTH ABOVE");
      write("THE SUPPORT MOMENTS ABOVE ARE THE FRAME'S TIMES 1.1; WHERE THE SPAN SAGS THE STATIONS "
            "TAKE THE FRAME'S OWN END MOMENTS " + runtime::CStr(ml0) + " AND " +
            runtime::CStr(mr0) + " (SHEARS " + runtime::CStr(vl0) + " AND " +
            runtime::CStr(vr0) + ") WHEREVER THEY GIVE MORE");
      // The slab-beam's ends, for the punching check at its columns.
      const double joinedDepth = p.dropFlag == 1 ? drop : depth;
      const std::pair<int, std::pair<double, double>> slabEnds[] = {
          {ends[i].first, {std::max(std::abs(vl), std::abs(vl0)), ml}},
          {ends[i].second, {std::max(std::abs(vr), std::abs(vr0)), mr}}};
      for (const auto& [joint, vm] : slabEnds) {
        FlatSlabJoint& j = atJoint[joint];
        j.joint = joint;
        j.slabBeams += 1;
        j.shear += vm.first;
        j.moment += vm.second;
        // The left end's moment is negative where it hogs, the right end's positive.
        j.hogs = joint == ends[i].first ? vm.second < 0 : vm.second > 0;
        j.slabDepth = j.slabBeams == 1 ? joinedDepth : std::min(j.slabDepth, joinedDepth);
      }
    }
    for (auto& [number, j] : atJoint) {
      const auto c = columns.find(number);
      if (c == columns.end()) continue;
      j.columnAlong = 1000 * c->second.along;
      j.columnAcross = 1000 * c->second.across;
      j.moment = std::abs(j.moment);
      joints.push_back(j);
    }
    return slabDepth;
  }

  // Punching at the columns, by the design library's rule where the caller gives it.
  void checkPunching(const std::vector<FlatSlabJoint>& joints) {
    blank();
    blank();
    if (!punching) {
      write("PUNCHING SHEAR AT THE COLUMNS (IS 456 31.6): NOT CHECKED BY THIS RUN");
      return;
    }
    for (const std::string& line : punching(joints, p.fck, p.dropFlag == 1)) write(line);
  }

  // A square drop at every joint of SHEAR.CVL, its side a quarter of the critical perimeter
  // that carries the punching shear, but not less than a fraction of the span.
  void sizeDrops(double slabDepth) {
    if (p.dropFlag == 0) return;
    std::vector<double> axial(static_cast<std::size_t>(frameMemberCount) + 1, 0.0);
    {
      RecordLines eleBack(results.path("ELE.DAT"));
      for (int i = 1; i <= frameMemberCount && !eleBack.atEnd(); ++i)
        axial[static_cast<std::size_t>(i)] = eleBack.next().value(1);
    }
    blank();
    blank();
    RecordLines shear;
    try {
      shear = RecordLines(folder + "SHEAR.CVL");
    } catch (const std::runtime_error&) {
      write("  NO DROPS ARE SIZED: SHEAR.CVL, THE LIST OF JOINTS, IS MISSING");
      return;
    }
    const double tau = 0.25 * std::sqrt(p.fck);
    const double d = slabDepth;
    // The list ends with a line of two zero members, or with the file.
    while (!shear.atEnd()) {
      RecordLine f = shear.next();
      if (f.size() < 5) {
        write("  NO FURTHER DROPS: SHEAR.CVL LINE " + std::to_string(f.number()) + " HOLDS " +
              counted(static_cast<long long>(f.size()), "VALUE", "VALUES") +
              " WHERE 5 ARE NEEDED");
        return;
      }
      const double j = f.value(0), s = f.value(4);
      const long long c = f.whole(1, -32768, 32767, "THE JOINT CLASS");
      const long long m1 = f.whole(2, 0, 32767, "MEMBER NUMBER");
      const long long m2 = f.whole(3, 0, 32767, "MEMBER NUMBER");
      if (m1 == 0 && m2 == 0) return;
      auto force = [&](long long m) {
        return m <= frameMemberCount ? axial[static_cast<std::size_t>(m)] : 0.0;
      };
      const double v = std::abs(force(m1) - force(m2));
      const double amin = std::nearbyint(c >= 4 ? 1000 * s / 3 : 1000 * s / 6);
      double a = amin;
      // With no effective depth left the perimeter means nothing: the minimum side stands.
      if (d - 25 > 0) {
        const double b0 = v * 1000 / ((0.75 * tau) * (d - 25));
        a = std::max(b0 / 4, amin);
      }
      if (!std::isfinite(a) || !std::isfinite(v) || std::abs(j) > 32767)
        f.fault("THE DROP AT JOINT " + runtime::CStr(j) + " WITH THE SPAN " + runtime::CStr(s) +
                " CANNOT BE SIZED: ITS SIZE IS NOT A FINITE NUMBER");
      write("  FOR JUNCTION NO. =" + formatWhole(static_cast<double>(m1), 4) + " & " +
            formatWhole(static_cast<double>(m2), 4) + "  SIZE OF DROP IN MM IS  " + fixed2(a, 6) +
            "*" + fixed2(a, 6) + "   @ JOINT" + formatWhole(j, 4) + "  FOR SHEAR IN KN  " +
            fixed2(v, 15));
    }
  }

  RunEnd execute() {
    readParameters();
    readSize();
    refusePlaneInputChangedSince(folder);
    inp = RecordLines(folder + "INP.DOC");
    report = results.open("FLAT.DOC");
    momentFix = results.open("MOMENT.FIX");
    displ = results.open("DISPL.CVL");
    ele = results.open("ELE.DAT");
    ele1 = results.open("ELE1.DAT");
    cof = results.open("COF.CVL");
    apk = results.open("APK.CVL");
    condi = results.open("CONDI.CVL");

    RunEnd end;
    end.status = RunEnd::Completed;
    Matrix k = assemble();
    // The loads are read before the frame is solved: a slab-beam's width, there, shows whether
    // its section is a typing slip, which is bad input rather than a frame that cannot stand.
    const Eigen::VectorXd loads = applyLoads();
    double last[3] = {0, 0, 0};
    if (const int lost = invert(k)) {
      // The run ends as every run that stops: the report says why, no other file holds a part.
      end.status = RunEnd::Unstable;
      end.message = unstableStructureMessage(whereFreedom(lost));
      return end;
    }
    const Eigen::VectorXd d = k * loads;
    for (int i = 0; i < d.size(); ++i)
      if (!std::isfinite(d(i)))
        throw InputFault("THE DISPLACEMENT OF " + whereFreedom(i + 1) +
                         " IS NOT A FINITE NUMBER: THE LOADS ARE TOO LARGE FOR THE STIFFNESS");
    std::vector<PlaneMember> frame;
    for (const Member& m : members)
      frame.push_back({m.number, m.dof, m.dx, m.dy, m.area, m.inertia});
    LinearMeaning(d, planeRotations(frame, dofCount), planeLinearRange(frame, dofCount))
        .refuseUnlessHolds([this](int dof) { return whereFreedom(dof + 1); },
                           static_cast<double>(p.e));
    writeDisplacements(d);
    for (int condition = 1; condition <= conditionCount; ++condition)
      memberForces(condition, d, last);
    closeEle(last);
    std::vector<FlatSlabJoint> joints;
    const double slabDepth = designStrips(joints);
    checkPunching(joints);
    sizeDrops(slabDepth);
    return end;
  }
};

}  // namespace

RunEnd runFlatSlabFrame(const std::string& folder, const FlatSlabPunching& punching) {
  ResultSet results(folder, kResultFiles, "FLAT.DOC");
  const RunEnd end = guardedRun(
      [&] {
        RunEnd outcome = Run(folder, results, punching).execute();
        if (outcome.completed()) results.commit();
        return outcome;
      },
      "THE FLAT SLAB ANALYSIS STOPPED: ", true);
  if (!results.committed()) results.fail(end.message);
  return end;
}

}  // namespace kvt::analysis
