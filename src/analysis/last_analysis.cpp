#include "analysis/last_analysis.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "analysis/run_end.h"
#include "analysis/plane_frame.h"
#include "analysis/space_input.h"
#include "host/path.h"
#include "runtime/numbers.h"

namespace kvt::analysis {

namespace {

const char* const kRunPlane =
    "the plane analysis (\"Run Analysis\" of the 2D frame, beam or truss)";
const char* const kRunSpace = "the 3D analysis (\"Run Analysis\" of the 3D frame)";
// Results that no longer belong to the frame's tables need its input prepared and analysed again.
const char* const kAgainPlane =
    "run the analysis again (\"Run Input\" and \"Run Analysis\" of the 2D frame, beam or truss)";
const char* const kAgainSpace =
    "run the analysis again (the 3D frame's input and its \"Run Analysis\")";

std::string runFor(FrameKind kind) {
  return kind == FrameKind::Plane ? kRunPlane : kRunSpace;
}

std::string againFor(FrameKind kind) {
  return kind == FrameKind::Plane ? kAgainPlane : kAgainSpace;
}

// A working file read whole; one that cannot be read is an input fault naming it.
RecordLines readable(const std::string& folder, const std::string& name) {
  try {
    RecordLines lines(folder + name, Wording::Sentence);
    lines.boundValues(kAnalysisValueLimit, "-" + runtime::CStr(kAnalysisValueLimit) + " to " +
                                               runtime::CStr(kAnalysisValueLimit) +
                                               ", the range of a value of an analysis file");
    return lines;
  } catch (const InputFault&) {
    throw;
  } catch (const std::exception& e) {
    throw InputFault(e.what());
  }
}

RecordLines openResult(const std::string& folder, const std::string& name, FrameKind kind) {
  if (!host::realPath(folder + name))
    throw InputFault(name + " is missing from the working folder: run " + runFor(kind) + " first");
  return readable(folder, name);
}

bool fileHasLines(const std::string& folder, const std::string& name) {
  return host::realPath(folder + name) && !readable(folder, name).atEnd();
}

// End forces of a member pair of ELE.DAT or COL14.CVL.
struct EndPair {
  int number = 0;
  double axial = 0, m1 = 0, m2 = 0, area = 0, length = 0, fourth = 0;
};

std::vector<EndPair> readEndPairs(RecordLines& file, FrameKind kind) {
  std::vector<EndPair> pairs;
  for (;;) {
    const RecordLine first = file.next("the end record of the members (a member number of 0)");
    if (first.value(0) == 0) break;
    first.require(4);
    EndPair p;
    p.number = static_cast<int>(first.whole(0, 1, 32767, "member number"));
    p.axial = first.value(1), p.m1 = first.value(2), p.m2 = first.value(3);
    const RecordLine second =
        file.next("the area, length and modulus of member " + std::to_string(p.number));
    second.require(3);
    p.area = second.value(0), p.length = second.value(1), p.fourth = second.value(3);
    if (!(p.length > 0)) second.fault("member " + std::to_string(p.number) + " has no length");
    pairs.push_back(p);
  }
  if (pairs.empty())
    throw InputFault(file.name() + " holds no member: the last run of " + runFor(kind) +
                     " stopped before its member forces (its report says why); run it again");
  return pairs;
}

std::string number(double v);

// A load the design would place beyond its member: every distance from IP lies in 0 to L (only
// rounding forgiven), or the statics of the member are not those of its analysis input.
bool onMember(double distance, double length) {
  const double slack = 1e-9 * length;
  return distance >= -slack && distance <= length + slack;
}
[[noreturn]] void beyondMember(const RecordLine& row, int member, const std::string& load,
                               double distance, double length) {
  row.fault("member " + std::to_string(member) + ": " + load + " is at " + number(distance) +
            " m from IP, beyond the member, which is " + number(length) +
            " m long: give a distance from 0 to " + number(length) + " m and run the analysis again");
}

// The point loads of the load rows, in their order: the plane frame's P1, P2, P5, P6, P7; a space
// member's two in each plane.
using PointNames = std::array<const char*, 5>;
constexpr PointNames kPlanePoints = {"P1", "P2", "P5", "P6", "P7"};
constexpr PointNames kSpacePoints1 = {"PX1", "PX2", "", "", ""};
constexpr PointNames kSpacePoints2 = {"PY1", "PY2", "", "", ""};

// The four load rows of one member in ELE1.DAT or COL15.CVL.
void readLoadRows(RecordLines& file, MemberLoading& r, int member, double length,
                  const PointNames& names) {
  const std::string what = "the loads of member " + std::to_string(member);
  const RecordLine l1 = file.next(what), l2 = file.next(what), l3 = file.next(what),
                   l4 = file.next(what);
  l1.require(4), l2.require(4), l3.require(4), l4.require(1);
  r.w = l1.value(0), r.P[0] = l1.value(1), r.P[1] = l1.value(2), r.P[2] = l1.value(3);
  r.P[3] = l2.value(0), r.P[4] = l2.value(1), r.a[0] = l2.value(2), r.a[1] = l2.value(3);
  r.a[2] = l3.value(0), r.a[3] = l3.value(1), r.a[4] = l3.value(2), r.q1 = l3.value(3);
  r.q2 = l4.value(0);
  for (std::size_t i = 0; i < 5; ++i)
    if (r.P[i] != 0 && !onMember(r.a[i], length))
      beyondMember(i < 2 ? l2 : l3, member,
                   std::string(*names[i] ? names[i] : "a point load") + " (" + number(r.P[i]) +
                       " kN)",
                   r.a[i], length);
}

void readTriangle(RecordLines& file, MemberLoading& r, int member, double length) {
  const RecordLine t = file.next("the triangular load of member " + std::to_string(member));
  t.require(2);
  // The file holds the load's total; the statics take its peak.
  r.wt = 2 * t.value(0) / length;
  r.c = t.value(1);
  if (r.wt != 0 && !onMember(r.c, length))
    beyondMember(t, member, "the triangular load's apex", r.c, length);
}

// Equal but for the last digits of the 15 the files carry: relative, as the second moments of
// small sections are millionths of m4.
bool near(double a, double b) {
  return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b)) + 1e-15;
}

std::string number(double v) {
  return runtime::CStr(v);
}

// Whether `name` was written after `than` by the clock of the working folder's file system.
bool writtenAfter(const std::string& folder, const std::string& name, const std::string& than) {
  const auto a = host::realPath(folder + name), b = host::realPath(folder + than);
  if (!a || !b) return false;
  std::error_code ea, eb;
  const auto ta = std::filesystem::last_write_time(*a, ea);
  const auto tb = std::filesystem::last_write_time(*b, eb);
  return !ea && !eb && ta > tb;
}

// One member of the input the analysis read (INP.DOC, INPUT4.DOC): its projections and the
// section it was analysed with.
struct InputMember {
  int number = 0;
  double dx = 0, dy = 0, dz = 0;
  double area = 0, inertia = 0;      // m2; m4 about the axis of bending in the frame's plane
  double inertia2 = 0, torsion = 0;  // space frames: m4 about the other axis; torsion constant
  std::vector<int> ipFreedoms, tpFreedoms;
};

// The first block of the analysis input, a record per member in the order of ELE.DAT. The input
// prepared again after the run may describe another frame than the one the results came from.
std::vector<InputMember> analysisInput(const std::string& folder, const std::vector<EndPair>& pairs,
                                       FrameKind kind) {
  const bool space = kind == FrameKind::Space;
  const std::string name = space ? "INPUT4.DOC" : "INP.DOC";
  const std::string again = againFor(kind);
  if (!host::realPath(folder + name))
    throw InputFault(name +
                     ", the input the last analysis read, is missing from the working "
                     "folder: " +
                     again);
  if (writtenAfter(folder, name, "ELE.DAT"))
    throw InputFault(name +
                     " (the analysis input) was prepared again after the last analysis "
                     "wrote ELE.DAT, so the results may be of another frame: " +
                     again);
  RecordLines file = readable(folder, name);
  std::vector<InputMember> input;
  for (const EndPair& p : pairs) {
    const RecordLine r = file.next("the input of member " + std::to_string(p.number));
    r.require(space ? 20 : 11);
    InputMember m;
    m.number = static_cast<int>(r.value(0));
    const auto freedom = [&](std::size_t k) {
      return static_cast<int>(r.whole(k, 0, 2147483647, "freedom number"));
    };
    if (space) {
      m.dx = r.value(13), m.dy = r.value(14), m.dz = r.value(15), m.area = r.value(16),
      m.inertia = r.value(17), m.inertia2 = r.value(18), m.torsion = r.value(19);
      // Rotations of both ends, then translations of both ends.
      for (std::size_t k : {1, 2, 3, 7, 8, 9}) m.ipFreedoms.push_back(freedom(k));
      for (std::size_t k : {4, 5, 6, 10, 11, 12}) m.tpFreedoms.push_back(freedom(k));
    } else {
      m.dx = r.value(7), m.dy = r.value(8), m.area = r.value(9), m.inertia = r.value(10);
      for (std::size_t k : {1, 2, 3}) m.ipFreedoms.push_back(freedom(k));
      for (std::size_t k : {4, 5, 6}) m.tpFreedoms.push_back(freedom(k));
    }
    const double length = std::sqrt(m.dx * m.dx + m.dy * m.dy + m.dz * m.dz);
    if (m.number != p.number || !near(m.area, p.area) || !near(length, p.length))
      throw InputFault(name + " (the analysis input) holds member " + number(m.number) +
                       " with A = " + number(m.area) + " m2 and L = " + number(length) +
                       " m where the last analysis (ELE.DAT) has member " +
                       std::to_string(p.number) + " with A = " + number(p.area) +
                       " m2 and L = " + number(p.length) +
                       " m: the input was prepared again after the run; " + again);
    input.push_back(m);
  }
  return input;
}

// The joints of the members as the analysis numbered their movements. Free movements are numbered
// apart and every restrained one carries the number past them, so the largest number is the
// restrained one in any frame a support holds.
void takeFreedoms(LastAnalysis& a, const std::vector<InputMember>& input) {
  a.restrained = 0;
  for (std::size_t i = 0; i < input.size() && i < a.members.size(); ++i) {
    a.members[i].ipFreedoms = input[i].ipFreedoms;
    a.members[i].tpFreedoms = input[i].tpFreedoms;
    for (const std::vector<int>* end : {&input[i].ipFreedoms, &input[i].tpFreedoms})
      for (int f : *end) a.restrained = std::max(a.restrained, f);
  }
}

// A member row of a member table.
struct TableRow {
  int number = 0;
  double dx = 0, dy = 0, dz = 0, width = 0, depth = 0;
};

// The member rows of TINPUT2.DAT or TINPUT1.DAT: number, joints, dx, dy, width, depth.
std::map<int, TableRow> planeTable(const std::string& folder, const std::string& name) {
  std::map<int, TableRow> rows;
  RecordLines dat = readable(folder, name);
  dat.next("the number of joints");
  for (;;) {
    const RecordLine row = dat.next("the end line of the members");
    if (row.value(0) <= 0) break;
    row.require(7);
    TableRow t;
    t.number = static_cast<int>(row.whole(0, 1, 32767, "member number"));
    t.dx = row.value(3), t.dy = row.value(4), t.width = row.value(5), t.depth = row.value(6);
    rows[t.number] = t;
  }
  return rows;
}

// APM12.CVL: the joint count, then number, joints, X, Y, Z, width, depth.
std::map<int, TableRow> spaceTable(const std::string& folder) {
  std::map<int, TableRow> rows;
  RecordLines dat = readable(folder, "APM12.CVL");
  dat.next("the number of joints");
  for (;;) {
    const RecordLine row = dat.next("the zero row after the members");
    if (row.value(0) <= 0) break;
    row.require(8);
    TableRow t;
    t.number = static_cast<int>(row.whole(0, 1, 32767, "member number"));
    t.dx = row.value(3), t.dy = row.value(4), t.dz = row.value(5), t.width = row.value(6),
    t.depth = row.value(7);
    rows[t.number] = t;
  }
  return rows;
}

// The section a table gives a member, in the values the analysis input carries, and how the
// table names it.
struct TableSection {
  double area = 0, inertia = 0, inertia2 = 0, torsion = 0;
  std::string text;
};

std::string widthByDepth(const TableRow& t) {
  return runtime::CStr(t.width * 1000) + " x " + runtime::CStr(t.depth * 1000) + " mm (b x D)";
}

// Why a member table is not the one the analysis was prepared from; `rank` says how near it
// came: 0 another set of members (or a table that cannot be read), 1 other projections, 2 other
// sections.
struct Mismatch {
  int rank = 0;
  std::string table, why;
};

std::optional<Mismatch> geometryMismatch(const std::string& table,
                                         const std::map<int, TableRow>& rows,
                                         const std::vector<InputMember>& input) {
  if (rows.size() != input.size())
    return Mismatch{0, table,
                    table + " holds " + std::to_string(rows.size()) +
                        " members where the last analysis had " + std::to_string(input.size())};
  for (const InputMember& in : input) {
    auto it = rows.find(in.number);
    if (it == rows.end())
      return Mismatch{
          0, table,
          "member " + std::to_string(in.number) + " of the last analysis is not in " + table};
    const TableRow& t = it->second;
    if (!near(t.dx, in.dx) || !near(t.dy, in.dy) || !near(t.dz, in.dz))
      return Mismatch{1, table,
                      "member " + std::to_string(in.number) + " runs " + number(t.dx) + ", " +
                          number(t.dy) + ", " + number(t.dz) + " m in " + table +
                          " where the last analysis had " + number(in.dx) + ", " + number(in.dy) +
                          ", " + number(in.dz) + " m"};
  }
  return std::nullopt;
}

template <typename SectionOf>
std::optional<Mismatch> sectionMismatch(const std::string& table,
                                        const std::map<int, TableRow>& rows,
                                        const std::vector<InputMember>& input, bool space,
                                        SectionOf sectionOf) {
  for (const InputMember& in : input) {
    const TableSection s = sectionOf(rows.at(in.number));
    const bool same = near(s.area, in.area) && near(s.inertia, in.inertia) &&
                      (!space || (near(s.inertia2, in.inertia2) && near(s.torsion, in.torsion)));
    if (!same)
      return Mismatch{2, table,
                      "member " + std::to_string(in.number) + " is " + s.text +
                          ": A = " + number(s.area) + " m2, I = " + number(s.inertia) + " m4" +
                          (space ? ", I2 = " + number(s.inertia2) + " m4" : std::string()) +
                          ", where the last analysis used A = " + number(in.area) +
                          " m2, I = " + number(in.inertia) + " m4" +
                          (space ? ", I2 = " + number(in.inertia2) + " m4" : std::string())};
  }
  return std::nullopt;
}

[[noreturn]] void stale(const Mismatch& m, FrameKind kind) {
  throw InputFault("the member table " + m.table +
                   " in the working folder no longer matches the members of the last analysis: " +
                   m.why + "; the frame was changed after the run: " + againFor(kind));
}

// The dimensions the section form wrote (mnt.cvl, mnt1.cvl, mnt2.cvl), for the designs that need
// them, checked against the properties worked from them: a section given again since "Find M.I"
// is not the section analysed.
std::map<int, SectionInputRow> sectionDimensions(const std::string& folder,
                                                 const std::map<int, SectionResult>& sections) {
  const std::string again = ": give the sections with \"Find M.I\" (\"Calculate C.G / M.I\") and " +
                            std::string(kAgainPlane);
  std::vector<SectionInputRow> rows;
  try {
    rows = readSectionInput(folder);
  } catch (const std::exception& e) {
    throw InputFault(std::string("the dimensions of the sections of the last analysis cannot be "
                                 "read: ") +
                     sentenceCase(e.what()) + again);
  }
  std::map<int, SectionInputRow> dims;
  for (const SectionInputRow& r : rows) dims[r.member] = r;
  for (const auto& [member, s] : sections) {
    const std::string which = "member " + std::to_string(member);
    auto it = dims.find(member);
    if (it == dims.end())
      throw InputFault(which + " has a section in MINERT.CVL but none in mnt1.cvl" + again);
    const SectionInputRow& r = it->second;
    if (r.condition != s.condition)
      throw InputFault(which + " is a " + sectionShapeName(r.condition) + " in mnt1.cvl but a " +
                       sectionShapeName(s.condition) + " in MINERT.CVL" + again);
    SectionDims metres{};
    for (int d = 0; d < 6; ++d) metres[d] = r.dims[d] / 1000;
    SectionProperties p;
    try {
      p = sectionProperties(r.condition, metres);
    } catch (const InputFault& e) {
      if (!s.valid()) continue;  // no section, as MINERT.CVL says
      throw InputFault(which + ": the dimensions in mnt2.cvl make no section (" + e.what() +
                       ") where MINERT.CVL holds one" + again);
    }
    if (!near(p.area, s.metres.area) || !near(p.ixx, s.metres.ixx) || !near(p.iyy, s.metres.iyy) ||
        !near(p.yBar, s.metres.yBar))
      throw InputFault(which + ": the dimensions in mnt2.cvl give A = " + number(p.area) +
                       " m2, Ixx = " + number(p.ixx) + " m4 where MINERT.CVL holds A = " +
                       number(s.metres.area) + " m2, Ixx = " + number(s.metres.ixx) +
                       " m4: the section was given again after \"Find M.I\"" + again);
  }
  return dims;
}

// An analysis that left its run mark stopped part-way: its result files are not its results.
void requireCompleted(const std::string& folder, const char* what, const char* engine,
                      const char* run) {
  if (RunMark::present(folder, engine))
    throw InputFault(std::string("the last ") + what + " analysis (" + engine +
                     ") did not complete (" + RunMark::reason(folder, engine) + "): run " + run +
                     " again");
}

// Which member table the plane run was prepared from, checked member by member against the
// input the analysis read; fills the members' places and sections from it.
void planeMemberTable(const std::string& folder, LastAnalysis& a,
                      const std::vector<InputMember>& input) {
  std::optional<Mismatch> nearest;
  const auto keep = [&](const Mismatch& m) {
    if (!nearest || m.rank > nearest->rank) nearest = m;
  };
  // A table of the folder; one that cannot be read is kept as the farthest from a match.
  const auto read = [&](const char* name) {
    std::optional<std::map<int, TableRow>> table;
    if (!host::realPath(folder + name)) return table;
    try {
      table = planeTable(folder, name);
    } catch (const InputFault& e) {
      keep({0, name, e.what()});
    }
    return table;
  };
  if (const auto table = read("TINPUT2.DAT")) {
    std::optional<Mismatch> m = geometryMismatch("TINPUT2.DAT", *table, input);
    if (!m)
      m = sectionMismatch("TINPUT2.DAT", *table, input, false, [](const TableRow& t) {
        return TableSection{t.width * t.depth, t.width * t.depth * t.depth * t.depth / 12, 0, 0,
                            widthByDepth(t) + " in TINPUT2.DAT"};
      });
    if (!m) {
      a.table = MemberTable::Rectangular;
      for (AnalysedMember& member : a.members) {
        const TableRow& t = table->at(member.number);
        member.dx = t.dx, member.dy = t.dy, member.width = t.width, member.depth = t.depth;
      }
      return;
    }
    keep(*m);
  }
  if (const auto table = read("TINPUT1.DAT")) {
    std::optional<Mismatch> m = geometryMismatch("TINPUT1.DAT", *table, input);
    // The right members: their sections come from the section run.
    std::map<int, SectionResult> sections;
    try {
      if (!m)
        for (const SectionResult& s : readSectionResults(folder)) sections[s.member] = s;
    } catch (const InputFault& e) {
      m = Mismatch{2, "TINPUT1.DAT with MINERT.CVL", sentenceCase(e.what())};
    }
    if (!m)
      m = sectionMismatch(
          "TINPUT1.DAT with MINERT.CVL", *table, input, false, [&](const TableRow& t) {
            auto it = sections.find(t.number);
            if (it == sections.end())
              return TableSection{0, 0, 0, 0, "without a section in MINERT.CVL"};
            const SectionResult& s = it->second;
            return TableSection{s.metres.area, s.metres.ixx, 0, 0,
                                "a " + sectionShapeName(s.condition) + " in MINERT.CVL"};
          });
    if (!m) {
      a.table = MemberTable::Sections;
      const std::map<int, SectionInputRow> dims = sectionDimensions(folder, sections);
      for (AnalysedMember& member : a.members) {
        const TableRow& t = table->at(member.number);
        member.dx = t.dx, member.dy = t.dy;
        const SectionResult& s = sections.at(member.number);
        member.condition = s.condition;
        member.section = s.metres;
        member.dims = dims.at(member.number).dims;
        member.dimsLine = dims.at(member.number).line;
        if (s.condition == 1)
          member.depth = member.dims[0] / 1000, member.width = member.dims[1] / 1000;
      }
      return;
    }
    keep(*m);
  }
  if (!nearest)
    throw InputFault(
        "neither member table of a plane frame (TINPUT2.DAT, or TINPUT1.DAT with MINERT.CVL) is "
        "in the working folder: " +
        std::string(kAgainPlane));
  stale(*nearest, a.kind);
}

// The load factor field `index` of `line` that the analysis applied to member `member`: 0 (none
// applied) or of a size an engineer gives a combination. The designs divide the analysed forces
// by it for their service forces, which a factor of nothing (1E-310) makes beyond any number.
double appliedFactor(const RecordLine& line, std::size_t index, const std::string& member) {
  const double f = line.value(index);
  if (!loadFactorTaken(f))
    line.fault("the load factor " + line.text(index) + " of " + member +
               " is neither 0 (none applied) nor of a size from " +
               runtime::CStr(kLeastLoadFactor) + " to " + runtime::CStr(kMostLoadFactor) +
               ": run the analysis again with the factors of a load combination");
  return f;
}

// The number of load combinations of the plane run: the blocks of one row a member in TRI.CVL.
int combinationBlocks(const std::string& folder, std::size_t members) {
  RecordLines tri = openResult(folder, "TRI.CVL", FrameKind::Plane);
  std::size_t rows = 0;
  for (; !tri.atEnd(); ++rows) tri.next();
  if (rows == 0 || rows % members != 0 || rows / members > 4)
    throw InputFault("TRI.CVL holds " + counted(static_cast<long long>(rows), "row", "rows") +
                     " for the " + counted(static_cast<long long>(members), "member", "members") +
                     " of ELE.DAT, where one to four load combinations give one row a "
                     "member each: run " +
                     std::string(kRunPlane) + " again");
  return static_cast<int>(rows / members);
}

void readPlane(const std::string& folder, LastAnalysis& a) {
  requireCompleted(folder, "plane", "FRAME2D", kRunPlane);
  RecordLines ele = openResult(folder, "ELE.DAT", a.kind);
  const std::vector<EndPair> pairs = readEndPairs(ele, a.kind);
  RecordLines fac = openResult(folder, "LOAD.FAC", a.kind);
  std::vector<RecordLine> factors;
  for (const EndPair& p : pairs) {
    RecordLine f = fac.next("the load factor of member " + std::to_string(p.number));
    f.require(2);
    factors.push_back(f);
  }
  a.loadCode = static_cast<int>(factors.front().value(0));
  // Each combination adds a block of member loads to ELE1.DAT and TRI.CVL. Several also leave a
  // result file each (M1.CVL ...) and their envelope in ELE.DAT; a single one, even under code
  // 3, is analysed as one load case straight to ELE.DAT.
  a.combinations = combinationBlocks(folder, pairs.size());
  if (a.combinations > 1 && a.loadCode != 3)
    throw InputFault("TRI.CVL holds the loads of " + std::to_string(a.combinations) +
                     " load combinations where LOAD.FAC names load factor code " +
                     std::to_string(a.loadCode) + ": run " + kRunPlane + " again");
  RecordLines ele1 = openResult(folder, "ELE1.DAT", a.kind);
  RecordLines tri = openResult(folder, "TRI.CVL", a.kind);
  for (const EndPair& p : pairs) {
    AnalysedMember m;
    m.number = p.number, m.length = p.length, m.area = p.area;
    a.members.push_back(m);
  }
  for (int k = 1; k <= a.combinations; ++k) {
    std::optional<RecordLines> mk;
    if (a.combinations > 1)
      mk.emplace(openResult(folder, "M" + std::to_string(k) + ".CVL", a.kind));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      AnalysedMember& m = a.members[i];
      MemberForces f;
      if (mk) {
        const RecordLine row = mk->next("the results of member " + std::to_string(m.number) +
                                        " in combination " + std::to_string(k));
        row.require(12);
        if (static_cast<int>(row.value(0)) != m.number)
          row.fault("member " + runtime::CStr(row.value(0)) + " stands where ELE.DAT has member " +
                    std::to_string(m.number) + ": run " + kRunPlane + " again");
        f.axial = row.value(1), f.plane1.M1 = row.value(3), f.plane1.M2 = row.value(6);
        f.loadFactor = appliedFactor(row, 9, "member " + std::to_string(m.number));
      } else {
        f.axial = pairs[i].axial, f.plane1.M1 = pairs[i].m1, f.plane1.M2 = pairs[i].m2;
        f.loadFactor = appliedFactor(factors[i], 1, "member " + std::to_string(m.number));
      }
      readLoadRows(ele1, f.plane1, m.number, m.length, kPlanePoints);
      readTriangle(tri, f.plane1, m.number, m.length);
      m.cases.push_back(f);
    }
  }
  const std::vector<InputMember> input = analysisInput(folder, pairs, a.kind);
  planeMemberTable(folder, a, input);
  takeFreedoms(a, input);
}

// The load factor code of the space run and its factor on the loads, from the run's parameters
// (APM13.CVL: E and G, then the code, then the factors of code 2).
void spaceLoadBasis(const std::string& folder, LastAnalysis& a, double& factor) {
  a.loadCode = -1;  // not known: the report then says the forces are used as analysed
  factor = 0;
  if (!host::realPath(folder + "APM13.CVL")) return;
  RecordLines apm13 = readable(folder, "APM13.CVL");
  apm13.next("E and G");
  if (apm13.atEnd()) return;
  const double code = apm13.next().value(0);
  if (code == 1 || code == 0) {
    a.loadCode = static_cast<int>(code), factor = code == 1 ? 1.5 : 1.2;
  } else if (code == 2 && !apm13.atEnd()) {
    a.loadCode = 2, factor = appliedFactor(apm13.next(), 0, "the frame's vertical loads");
  }
}

void readSpace(const std::string& folder, LastAnalysis& a) {
  requireCompleted(folder, "3D", "FRAME3D", kRunSpace);
  RecordLines ele = openResult(folder, "ELE.DAT", a.kind);
  const std::vector<EndPair> pairs = readEndPairs(ele, a.kind);
  RecordLines col14 = openResult(folder, "COL14.CVL", a.kind);
  const std::vector<EndPair> pairs2 = readEndPairs(col14, a.kind);
  if (pairs2.size() != pairs.size())
    throw InputFault("COL14.CVL holds " + std::to_string(pairs2.size()) +
                     " members where ELE.DAT holds " + std::to_string(pairs.size()) + ": run " +
                     kRunSpace + " again");
  RecordLines ele1 = openResult(folder, "ELE1.DAT", a.kind);
  RecordLines col15 = openResult(folder, "COL15.CVL", a.kind);
  double factor = 0;
  spaceLoadBasis(folder, a, factor);
  const std::vector<InputMember> input = analysisInput(folder, pairs, a.kind);
  // The member table the space analysis was prepared from; without it the members have no
  // sizes to design with.
  if (!host::realPath(folder + "APM12.CVL"))
    throw InputFault("the member table APM12.CVL of the last space analysis is missing from " +
                     folder + ": " + kAgainSpace);
  const std::map<int, TableRow> table = spaceTable(folder);
  std::optional<Mismatch> m = geometryMismatch("APM12.CVL", table, input);
  if (!m)
    m = sectionMismatch("APM12.CVL", table, input, true, [](const TableRow& t) {
      const RectangleSection s = rectangleSection(t.width, t.depth);
      return TableSection{s.area, s.inertia1, s.inertia2, s.torsionConstant,
                          widthByDepth(t) + " in APM12.CVL"};
    });
  if (m) stale(*m, a.kind);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    AnalysedMember m;
    m.number = pairs[i].number, m.length = pairs[i].length, m.area = pairs[i].area;
    m.space = true;
    const TableRow& t = table.at(m.number);
    m.dx = t.dx, m.dy = t.dy, m.dz = t.dz, m.width = t.width, m.depth = t.depth;
    MemberForces f;
    f.axial = pairs[i].axial;
    f.plane1.M1 = pairs[i].m1, f.plane1.M2 = pairs[i].m2;
    f.plane2.M1 = pairs2[i].m1, f.plane2.M2 = pairs2[i].m2;
    f.torsion = pairs[i].fourth;
    f.loadFactor = factor;
    readLoadRows(ele1, f.plane1, m.number, m.length, kSpacePoints1);
    readLoadRows(col15, f.plane2, m.number, m.length, kSpacePoints2);
    m.cases.push_back(f);
    a.members.push_back(m);
  }
  takeFreedoms(a, input);
}

}  // namespace

bool LastAnalysis::heldUp(const std::vector<int>& end) const {
  const std::size_t vertical = kind == FrameKind::Space ? 5 : 2;
  return restrained > 0 && end.size() > vertical && end[vertical] == restrained;
}

bool AnalysedMember::horizontal() const {
  return std::abs(rise()) <= 1e-3 * length;
}

bool AnalysedMember::vertical() const {
  return std::abs(run()) <= 1e-3 * length;
}

double AnalysedMember::rise() const {
  return space ? dz : dy;
}

double AnalysedMember::run() const {
  return std::sqrt(std::max(0.0, length * length - rise() * rise()));
}

std::string frameKindName(FrameKind kind) {
  return kind == FrameKind::Plane ? "plane frame" : "space frame";
}

bool analysisHasRun(const std::string& folder) {
  // The start-up makes the working files empty; the analysis form writes the frame's kind.
  if (!fileHasLines(folder, "FRAMETYPE.CVL")) return false;
  // A run that stopped part-way has run: the reader says so.
  for (const char* engine : {"FRAME2D", "FRAME3D"})
    if (RunMark::present(folder, engine)) return true;
  return fileHasLines(folder, "ELE.DAT");
}

LastAnalysis readLastAnalysis(const std::string& folder, const std::string& analyseFirst) {
  if (!analysisHasRun(folder))
    throw InputFault("no analysis has been run: " +
                     (analyseFirst.empty() ? "analyse the frame first (" + std::string(kRunPlane) +
                                                 ", or " + kRunSpace + ")"
                                           : analyseFirst));
  RecordLines type = readable(folder, "FRAMETYPE.CVL");
  const RecordLine t = type.next("1 (a plane frame) or 2 (a space frame)");
  LastAnalysis a;
  if (t.value(0) == 1)
    a.kind = FrameKind::Plane;
  else if (t.value(0) == 2)
    a.kind = FrameKind::Space;
  else
    t.fault("the frame type " + runtime::CStr(t.value(0)) +
            " is neither 1 (plane) nor 2 (space): run " + kRunPlane + " or " + kRunSpace);
  if (a.kind == FrameKind::Plane)
    readPlane(folder, a);
  else
    readSpace(folder, a);
  return a;
}

}  // namespace kvt::analysis
