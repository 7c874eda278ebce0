#include "analysis/last_analysis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "analysis/run_end.h"
#include "host/path.h"
#include "runtime/numbers.h"

namespace kvt::analysis {

namespace {

const char* const kRunPlane =
    "the plane analysis (\"Run Analysis\" of the 2D frame, beam or truss)";
const char* const kRunSpace = "the 3D analysis (\"Run Analysis\" of the 3D frame)";

std::string runFor(FrameKind kind) {
  return kind == FrameKind::Plane ? kRunPlane : kRunSpace;
}

RecordLines openResult(const std::string& folder, const std::string& name, FrameKind kind) {
  if (!host::realPath(folder + name))
    throw InputFault(name + " is missing from the working folder: run " + runFor(kind) + " first");
  try {
    return RecordLines(folder + name);
  } catch (const InputFault&) {
    throw;
  } catch (const std::exception& e) {
    throw InputFault(e.what());
  }
}

bool fileHasRows(const std::string& folder, const std::string& name) {
  if (!host::realPath(folder + name)) return false;
  try {
    RecordLines lines(folder + name);
    while (!lines.atEnd()) {
      const RecordLine l = lines.next();
      if (l.size() > 1) return true;
    }
  } catch (const std::exception&) {
  }
  return false;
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

// The four load rows of one member in ELE1.DAT or COL15.CVL.
void readLoadRows(RecordLines& file, MemberLoading& r, int member) {
  const std::string what = "the loads of member " + std::to_string(member);
  const RecordLine l1 = file.next(what), l2 = file.next(what), l3 = file.next(what),
                   l4 = file.next(what);
  l1.require(4), l2.require(4), l3.require(4), l4.require(1);
  r.w = l1.value(0), r.P[0] = l1.value(1), r.P[1] = l1.value(2), r.P[2] = l1.value(3);
  r.P[3] = l2.value(0), r.P[4] = l2.value(1), r.a[0] = l2.value(2), r.a[1] = l2.value(3);
  r.a[2] = l3.value(0), r.a[3] = l3.value(1), r.a[4] = l3.value(2), r.q1 = l3.value(3);
  r.q2 = l4.value(0);
}

void readTriangle(RecordLines& file, MemberLoading& r, int member, double length) {
  const RecordLine t = file.next("the triangular load of member " + std::to_string(member));
  t.require(2);
  // The file holds the load's total; the statics take its peak.
  r.wt = 2 * t.value(0) / length;
  r.c = t.value(1);
}

bool near(double a, double b) {
  return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b));
}

struct TableRow {
  int number = 0;
  double dx = 0, dy = 0, dz = 0, width = 0, depth = 0;
};

// The member rows of TINPUT2.DAT or TINPUT1.DAT: number, joints, dx, dy, width, depth.
std::map<int, TableRow> planeTable(const std::string& folder, const std::string& name) {
  std::map<int, TableRow> rows;
  RecordLines dat(folder + name);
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
  RecordLines dat(folder + "APM12.CVL");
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

// Whether every analysed member has its row, of its length and (given) area.
bool matches(const std::map<int, TableRow>& table, const std::vector<EndPair>& pairs,
             const std::map<int, double>* areas) {
  if (table.size() != pairs.size()) return false;
  for (const EndPair& p : pairs) {
    auto it = table.find(p.number);
    if (it == table.end()) return false;
    const TableRow& t = it->second;
    const double length = std::sqrt(t.dx * t.dx + t.dy * t.dy + t.dz * t.dz);
    if (!near(length, p.length)) return false;
    double area = t.width * t.depth;
    if (areas) {
      auto a = areas->find(p.number);
      if (a == areas->end()) return false;
      area = a->second;
    }
    if (!near(area, p.area)) return false;
  }
  return true;
}

std::string stale(const std::string& tables, FrameKind kind) {
  return "the member table " + tables +
         " in the working folder no longer matches the members of the last analysis (ELE.DAT): "
         "the frame was changed or prepared again after the run; run " +
         runFor(kind) + " again";
}

// An analysis that left its run mark stopped part-way: its result files are not its results.
void requireCompleted(const std::string& folder, const char* what, const char* engine,
                      const char* report, const char* run) {
  if (RunMark::present(folder, engine))
    throw InputFault(std::string("the last ") + what + " analysis (" + engine +
                     ") did not complete (its report " + report + " says why): run " + run +
                     " again");
}

void readPlane(const std::string& folder, LastAnalysis& a) {
  requireCompleted(folder, "plane", "FRAME2D", "APK12.DOC", kRunPlane);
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
  if (a.loadCode == 3) {
    a.combinations = 0;
    for (int k = 1; k <= 4 && fileHasRows(folder, "M" + std::to_string(k) + ".CVL"); ++k)
      a.combinations = k;
    if (a.combinations == 0)
      throw InputFault("LOAD.FAC names several load combinations but M1.CVL holds none: run " +
                       std::string(kRunPlane) + " again");
  }
  RecordLines ele1 = openResult(folder, "ELE1.DAT", a.kind);
  RecordLines tri = openResult(folder, "TRI.CVL", a.kind);
  for (const EndPair& p : pairs) {
    AnalysedMember m;
    m.number = p.number, m.length = p.length, m.area = p.area;
    a.members.push_back(m);
  }
  for (int k = 1; k <= a.combinations; ++k) {
    std::optional<RecordLines> mk;
    if (a.combinations > 1 || a.loadCode == 3)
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
        f.loadFactor = row.value(9);
      } else {
        f.axial = pairs[i].axial, f.plane1.M1 = pairs[i].m1, f.plane1.M2 = pairs[i].m2;
        f.loadFactor = factors[i].value(1);
      }
      readLoadRows(ele1, f.plane1, m.number);
      readTriangle(tri, f.plane1, m.number, m.length);
      m.cases.push_back(f);
    }
  }

  // Which member table the run was prepared from.
  if (host::realPath(folder + "TINPUT2.DAT")) {
    try {
      const auto table = planeTable(folder, "TINPUT2.DAT");
      if (matches(table, pairs, nullptr)) {
        a.table = MemberTable::Rectangular;
        for (AnalysedMember& m : a.members) {
          const TableRow& t = table.at(m.number);
          m.dx = t.dx, m.dy = t.dy, m.width = t.width, m.depth = t.depth;
        }
        return;
      }
    } catch (const std::exception&) {
    }
  }
  if (host::realPath(folder + "TINPUT1.DAT")) {
    std::map<int, TableRow> table;
    std::map<int, SectionResult> sections;
    std::map<int, double> areas;
    try {
      table = planeTable(folder, "TINPUT1.DAT");
      for (const SectionResult& s : readSectionResults(folder)) {
        sections[s.member] = s;
        areas[s.member] = s.metres.area;
      }
    } catch (const std::exception&) {
      table.clear();
    }
    if (!table.empty() && matches(table, pairs, &areas)) {
      a.table = MemberTable::Sections;
      std::map<int, SectionInputRow> dims;
      try {
        for (const SectionInputRow& r : readSectionInput(folder)) dims[r.member] = r;
      } catch (const std::exception&) {
      }
      for (AnalysedMember& m : a.members) {
        const TableRow& t = table.at(m.number);
        m.dx = t.dx, m.dy = t.dy;
        const SectionResult& s = sections.at(m.number);
        m.condition = s.condition;
        m.section = s.metres;
        if (auto it = dims.find(m.number); it != dims.end() && it->second.condition == s.condition)
          m.dims = it->second.dims;
        if (s.condition == 1) m.depth = m.dims[0] / 1000, m.width = m.dims[1] / 1000;
      }
      return;
    }
  }
  throw InputFault(stale("(TINPUT2.DAT, or TINPUT1.DAT with MINERT.CVL)", a.kind));
}

void readSpace(const std::string& folder, LastAnalysis& a) {
  requireCompleted(folder, "3D", "FRAME3D", "APM1.DOC", kRunSpace);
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
  a.loadCode = -1;  // unknown until LOAD.FAC says
  if (host::realPath(folder + "LOAD.FAC")) {
    try {
      RecordLines fac(folder + "LOAD.FAC");
      if (!fac.atEnd()) {
        const RecordLine f = fac.next();
        a.loadCode = static_cast<int>(f.value(0));
        factor = f.value(1);
      }
    } catch (const std::exception&) {
    }
  }
  // The member table the space analysis was prepared from; without it the members have no
  // sizes to design with.
  if (!host::realPath(folder + "APM12.CVL"))
    throw InputFault("the member table APM12.CVL of the last space analysis is missing from " +
                     folder + ": run " + runFor(a.kind) + " again");
  const std::map<int, TableRow> table = spaceTable(folder);
  if (!matches(table, pairs, nullptr)) throw InputFault(stale("APM12.CVL", a.kind));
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
    readLoadRows(ele1, f.plane1, m.number);
    readLoadRows(col15, f.plane2, m.number);
    m.cases.push_back(f);
    a.members.push_back(m);
  }
}

}  // namespace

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

LastAnalysis readLastAnalysis(const std::string& folder) {
  if (!host::realPath(folder + "FRAMETYPE.CVL"))
    throw InputFault(
        "no analysis has been run in the working folder (FRAMETYPE.CVL is missing): "
        "run " +
        std::string(kRunPlane) + " or " + kRunSpace + " first");
  RecordLines type(folder + "FRAMETYPE.CVL");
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
