#include "analysis/space_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "analysis/input_stamp.h"
#include "analysis/joint_places.h"
#include "analysis/plane_frame.h"
#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "analysis/space_frame.h"
#include "host/fileops.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace kvt::analysis {

namespace {

constexpr int kLastMember = 1500;
constexpr int kComponents = 34;

struct InputMember {
  double number = 0;
  int ip = 0, tp = 0;
  double x = 0, y = 0, z = 0, width = 0, depth = 0;
  std::array<int, 3> places{};  // the decimal places x, y and z are written with
  std::array<double, kComponents> loads{};
  std::array<double, kComponents> typedLoads{};       // as typed, before any is taken at an end
  std::array<std::size_t, kComponents> loadLines{};  // the line of each load given, else 0
  std::vector<SpaceLoadPlacing::Taken> takenAtEnd;    // typed past an end within rounding
  std::size_t line = 0;                               // its row in APM12.CVL
};

struct SpaceFrame {
  int frameJoints = 0;
  std::vector<InputMember> members;
};

std::string text(double v) {
  return runtime::CStr(v);
}

InputMember readMember(const RecordLine& row, int frameJoints) {
  row.require(8);
  InputMember m;
  // A whole number, as the plane frames' members are numbered: the closure names the members of
  // a loop that misses by it.
  m.number = static_cast<double>(row.whole(0, 1, 32767, "MEMBER NUMBER"));
  const std::string member = "MEMBER " + text(m.number);
  const long long support = frameJoints + 1LL;
  m.ip = static_cast<int>(row.whole(1, 1, support, "THE I.P JOINT NUMBER"));
  m.tp = static_cast<int>(row.whole(2, 1, support, "THE T.P JOINT NUMBER"));
  m.x = row.value(3), m.y = row.value(4), m.z = row.value(5);
  for (int k = 0; k < 3; ++k) m.places[k] = writtenPlaces(row.raw(3 + k));
  m.width = row.value(6), m.depth = row.value(7);
  m.line = row.number();
  if (m.ip == m.tp)
    row.fault(member + " STARTS AND ENDS AT JOINT " + std::to_string(m.ip) +
              (m.ip == support ? " (THE SUPPORTS)" : ""));
  const double length = std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z);
  if (!(length > 0) || !std::isfinite(length))
    row.fault(member + (length > 0 ? " IS TOO LONG" : " HAS NO LENGTH") + " (X = " + row.shown(3) +
              ", Y = " + row.shown(4) + ", Z = " + row.shown(5) + ")");
  const RectangleSection s = rectangleSection(m.width, m.depth);
  if (!(m.width > 0 && m.depth > 0) || !std::isfinite(s.inertia1 + s.inertia2))
    row.fault(member + " HAS NO SECTION THE ANALYSIS CAN TAKE (WIDTH " + row.shown(6) +
              " M, DEPTH " + row.shown(7) + " M)");
  return m;
}

SpaceFrame readGeometry(const std::string& folder) {
  SpaceFrame f;
  RecordLines apm11(folder + "APM11.CVL");
  const RecordLine countLine = apm11.next("THE NUMBER OF MEMBERS");
  const auto count = countLine.whole(0, 0, kLastMember, "THE NUMBER OF MEMBERS");
  RecordLines apm12(folder + "APM12.CVL");
  f.frameJoints = static_cast<int>(apm12.next("THE NUMBER OF FRAME JOINTS")
                                       .whole(0, 0, kMostFrameJoints, "THE NUMBER OF FRAME JOINTS"));
  for (;;) {
    RecordLine row = apm12.next("THE ZERO ROW AFTER THE MEMBERS");
    if (row.value(0) == 0) {
      if (std::ssize(f.members) < count)
        row.fault("THE MEMBERS END AFTER " +
                  counted(static_cast<long long>(f.members.size()), "ROW", "ROWS") +
                  ", BUT APM11.CVL COUNTS " + counted(count, "MEMBER", "MEMBERS") +
                  ": GIVE EVERY MEMBER IN THE GEOMETRY FORM AND FINISH IT AGAIN");
      break;
    }
    f.members.push_back(readMember(row, f.frameJoints));
    if (std::ssize(f.members) > count)
      row.fault("APM11.CVL COUNTS " + counted(count, "MEMBER", "MEMBERS") +
                ", BUT THIS IS MEMBER ROW " + std::to_string(f.members.size()) +
                ": FINISH THE GEOMETRY FORM AGAIN");
  }
  // A frame joint that no member reaches has nothing to hold it.
  std::vector<bool> reached(static_cast<std::size_t>(f.frameJoints) + 2);
  for (const InputMember& m : f.members) reached[m.ip] = reached[m.tp] = true;
  for (int j = 1; j <= f.frameJoints; ++j)
    if (!reached[j])
      throw InputFault(atLine("APM12.CVL", 1,
                              "FRAME JOINT " + std::to_string(j) + " OF " +
                                  std::to_string(f.frameJoints) +
                                  " IS AT THE END OF NO MEMBER: NUMBER THE JOINTS AGAIN"));
  // Every frame joint in one place by every way round; each support end is a place of its own.
  std::vector<MemberProjection> projections;
  projections.reserve(f.members.size());
  for (const InputMember& m : f.members)
    projections.push_back(
        {static_cast<int>(m.number), m.ip, m.tp, {m.x, m.y, m.z}, m.line, m.places});
  if (const auto gap = placeJoints(projections, f.frameJoints + 1).gap)
    throw InputFault(atLine("APM12.CVL", f.members[gap->member].line, closureGapText(*gap, "XYZ")));
  return f;
}

// The loads left by the last Finish of the load form belong to the frame they were given for:
// a geometry finished for another frame, with its load form closed without Finish, must not
// take them.
void refuseLoadsOfAnotherFrame(const std::string& folder) {
  const std::string geometry = setNameOf(folder + kGeometrySetFile);
  const std::string loads = setNameOf(folder + kLoadSetFile);
  if (runtime::UCase(geometry) == runtime::UCase(loads)) return;
  const auto named = [](const std::string& base) {
    return base.empty() ? std::string("A FRAME WITHOUT A SAVED NAME") : "THE FRAME " + base;
  };
  throw InputFault("THE MEMBER LOADS IN INPUT6.LOD WERE GIVEN FOR " + named(loads) +
                   ", BUT THE GEOMETRY IN APM12.CVL IS OF " + named(geometry) +
                   ": GIVE THE LOADS OF THIS FRAME IN THE LOAD FORM AND FINISH THEM UNDER ITS NAME" +
                   (geometry.empty() ? std::string() : " (" + geometry + ".CCL)"));
}

// The lines of a record file as their numbers, up to and with the first whose first number is
// `last` (all lines when there is none).
std::vector<std::vector<double>> recordValues(RecordLines& in, std::optional<double> last) {
  std::vector<std::vector<double>> lines;
  while (!in.atEnd()) {
    const RecordLine row = in.next();
    std::vector<double>& values = lines.emplace_back();
    for (std::size_t i = 0; i < row.size(); ++i) values.push_back(row.value(i));
    if (last && row.size() && row.value(0) == *last) break;
  }
  return lines;
}

// The working files are what a Finish saved in the user's file of the frame they name, written
// beside it. A save cut short (the suite killed between its files), or the user's file changed
// since, leaves the two apart: the frame saved is then not the frame the analysis would compute.
void refuseGeometryOtherThanSaved(const std::string& folder) {
  const std::string base = setNameOf(folder + kGeometrySetFile);
  if (base.empty() || !host::fileExists(base + ".CCC")) return;
  RecordLines apm11(folder + "APM11.CVL"), apm12(folder + "APM12.CVL"), saved(base + ".CCC");
  std::vector<std::vector<double>> working = recordValues(apm11, std::nullopt);
  working.resize(std::min<std::size_t>(working.size(), 1));
  for (auto& line : recordValues(apm12, 0)) working.push_back(std::move(line));
  std::vector<std::vector<double>> file = recordValues(saved, std::nullopt);
  if (file.size() >= working.size()) file.resize(working.size());
  if (file == working) return;
  throw InputFault("THE GEOMETRY IN APM11.CVL AND APM12.CVL IS NOT THE FRAME SAVED IN " + base +
                   ".CCC (ITS SAVE DID NOT COMPLETE, OR THE FILE WAS CHANGED SINCE): OPEN " +
                   base + ".CCC IN THE GEOMETRY FORM AND FINISH IT AGAIN");
}

// The same for the loads: the member loads of input6.lod are those of the load table they name,
// row by row.
void refuseLoadsOtherThanSaved(const std::string& folder, const SpaceFrame& f) {
  const std::string base = setNameOf(folder + kLoadSetFile);
  if (base.empty() || !host::fileExists(base + ".CCL")) return;
  RecordLines table(base + ".CCL");
  // A row whose member was never given reads 0 first: the rows are taken member by member.
  const std::vector<std::vector<double>> rows = recordValues(table, std::nullopt);
  bool same = rows.size() >= f.members.size();
  for (std::size_t r = 0; same && r < f.members.size(); ++r) {
    const std::array<double, kComponents>& loads = f.members[r].typedLoads;
    same = rows[r].size() == kComponents + 1 &&
           std::equal(loads.begin(), loads.end(), rows[r].begin() + 1);
  }
  if (same) return;
  throw InputFault("THE MEMBER LOADS IN INPUT6.LOD ARE NOT THOSE SAVED IN " + base +
                   ".CCL (ITS SAVE DID NOT COMPLETE, OR THE FILE WAS CHANGED SINCE): OPEN " +
                   base + ".CCL IN THE LOAD FORM AND FINISH IT AGAIN");
}

// The i-th block of input6.lod belongs to the i-th member: pairs of component and value, then
// 0, 0.
void readLoads(const std::string& folder, SpaceFrame& f) {
  refuseLoadsOfAnotherFrame(folder);
  RecordLines lod(folder + "input6.lod");
  for (InputMember& m : f.members) {
    std::array<int, kComponents> places{};
    for (;;) {
      RecordLine row = lod.next("THE LOADS OF MEMBER " + text(m.number));
      row.require(2);
      const long long k = row.whole(0, 0, kComponents, "THE LOAD COMPONENT NUMBER");
      if (k == 0) break;
      const auto i = static_cast<std::size_t>(k - 1);
      m.loads[i] = row.value(1);
      m.loadLines[i] = row.number();
      places[i] = writtenPlaces(row.raw(1));
    }
    m.typedLoads = m.loads;
    // A load placed beyond its member is refused at the line of its distance; one within the
    // rounding of the figures typed of an end is taken there.
    const auto at = [](int k) { return static_cast<std::size_t>(k - 1); };
    SpaceLoadPlacing placing = placeSpaceLoads(
        [&](int k) { return m.loads[at(k)]; }, [&](int k) { return places[at(k)]; },
        [&](int k, double x) { m.loads[at(k)] = x; }, {m.x, m.y, m.z}, m.places);
    if (const SpacePlacedLoad* p = placing.beyond)
      throw InputFault(atLine(lod.name(), m.loadLines[at(p->distance)],
                              spaceBeyondMemberText("MEMBER " + text(m.number), *p,
                                                    m.loads[at(p->load)], placing.place,
                                                    Wording::Capitals)));
    m.takenAtEnd = std::move(placing.taken);
  }
  // Nothing but blank lines may follow: a longer file is the loads of another frame.
  while (!lod.atEnd()) {
    const RecordLine row = lod.next();
    if (row.size() > 1 || row.value(0) != 0)
      row.fault("THE FILE HOLDS LOADS OF MORE MEMBERS THAN APM11.CVL COUNTS (" +
                std::to_string(f.members.size()) + "): GIVE THE LOADS IN THE LOAD FORM AGAIN");
  }
}

std::string join(const std::vector<double>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) line += ",";
    line += runtime::writeNumberText(values[i]);
  }
  return line;
}

// The twenty values of a member record: number, twelve freedom numbers, projections, section.
std::vector<double> memberRecord(const InputMember& m, int frameJoints) {
  const int restrained = 6 * frameJoints + 1;
  auto freedom = [&](int joint, int k) {  // k: 0..2 rotations, 3..5 translations
    return joint > frameJoints ? restrained : 6 * joint - 5 + k;
  };
  const RectangleSection s = rectangleSection(m.width, m.depth);
  std::vector<double> r = {m.number};
  for (int k = 0; k < 3; ++k) r.push_back(freedom(m.ip, k));
  for (int k = 0; k < 3; ++k) r.push_back(freedom(m.tp, k));
  for (int k = 3; k < 6; ++k) r.push_back(freedom(m.ip, k));
  for (int k = 3; k < 6; ++k) r.push_back(freedom(m.tp, k));
  r.insert(r.end(), {m.x, m.y, m.z, s.area, s.inertia1, s.inertia2, s.torsionConstant});
  return r;
}

void writeInput(int file, const SpaceFrame& f) {
  for (const InputMember& m : f.members) runtime::Print(file, join(memberRecord(m, f.frameJoints)));
  for (const InputMember& m : f.members) {
    runtime::Print(file, join(memberRecord(m, f.frameJoints)));
    std::vector<double> values(m.loads.begin(), m.loads.end());
    values.push_back(m.width * 1000);  // value 35: the width in mm, for the elastic curves
    for (std::size_t first = 0; first < values.size(); first += 4)
      runtime::Print(file, join({values.begin() + static_cast<long>(first),
                                 values.begin() + static_cast<long>(
                                                      std::min(first + 4, values.size()))}));
  }
  runtime::Print(file, join(std::vector<double>(20, 0.0)));
}

constexpr const char* kLoadNames[kComponents] = {
    "U.D.L ACTING VERTICALLY DOWN (KN/M)",
    "POINT LOAD PX1 VERTICALLY DOWN (KN)",
    "POINT LOAD PX2 VERTICALLY DOWN (KN)",
    "AXIAL LOAD PX3 POINTING I.P (KN)",
    "AXIAL LOAD PX4 POINTING T.P (KN)",
    "V.D.L (VERTICAL) MAXIMUM AT I.P (KN/M)",
    "V.D.L (VERTICAL) MAXIMUM AT T.P (KN/M)",
    "DISTANCE OF PX1 FROM I.P (M)",
    "DISTANCE OF PX2 FROM I.P (M)",
    "DISTANCE OF PX3 FROM I.P (M)",
    "DISTANCE OF PX4 FROM I.P (M)",
    "U.D.L ACTING LATERALLY (KN/M)",
    "POINT LOAD PY1 ACTING LATERALLY (KN)",
    "POINT LOAD PY2 ACTING LATERALLY (KN)",
    "AXIAL LOAD PY3 POINTING I.P (KN)",
    "AXIAL LOAD PY4 POINTING T.P (KN)",
    "V.D.L (LATERAL) MAXIMUM AT I.P (KN/M)",
    "V.D.L (LATERAL) MAXIMUM AT T.P (KN/M)",
    "DISTANCE OF PY1 FROM I.P (M)",
    "DISTANCE OF PY2 FROM I.P (M)",
    "DISTANCE OF PY3 FROM I.P (M)",
    "DISTANCE OF PY4 FROM I.P (M)",
    "JOINT LOAD ALONG +X AT I.P (KN)",
    "JOINT LOAD ALONG +Y AT I.P (KN)",
    "JOINT LOAD ALONG +Z AT I.P (KN)",
    "JOINT LOAD ALONG +X AT T.P (KN)",
    "JOINT LOAD ALONG +Y AT T.P (KN)",
    "JOINT LOAD ALONG +Z AT T.P (KN)",
    "MOMENT ABOUT +X AT I.P (KN-M)",
    "MOMENT ABOUT +Y AT I.P (KN-M)",
    "MOMENT ABOUT +Z AT I.P (KN-M)",
    "MOMENT ABOUT +X AT T.P (KN-M)",
    "MOMENT ABOUT +Y AT T.P (KN-M)",
    "MOMENT ABOUT +Z AT T.P (KN-M)",
};

std::string right(const std::string& s, std::size_t width) {
  return std::string(width > s.size() ? width - s.size() : 0, ' ') + s;
}

void writeReport(int doc, const SpaceFrame& f, bool seismicFilePresent) {
  runtime::Print(doc, "                    INPUT DATA OF 3D FRAME");
  runtime::Print(doc, "");
  runtime::Print(doc, "FRAME JOINTS: " + std::to_string(f.frameJoints) +
                          "   SUPPORT JOINTS (ALL FIXED) NUMBERED: " +
                          std::to_string(f.frameJoints + 1) +
                          "   MEMBERS: " + std::to_string(f.members.size()) +
                          "   FREE DEGREES OF FREEDOM: " + std::to_string(6 * f.frameJoints));
  runtime::Print(doc, "");
  runtime::Print(doc,
                 "MEMBER  IP JOINT  TP JOINT       X (M)       Y (M)       Z (M)   WIDTH (M)   "
                 "DEPTH (M)");
  for (const InputMember& m : f.members)
    runtime::Print(doc, formatWhole(m.number, 6) + formatWhole(m.ip, 10) + formatWhole(m.tp, 10) +
                            formatFixed(m.x, 3, 12) + formatFixed(m.y, 3, 12) +
                            formatFixed(m.z, 3, 12) + formatFixed(m.width, 3, 12) +
                            formatFixed(m.depth, 3, 12));
  runtime::Print(doc, "");
  runtime::Print(doc, "MEMBER      AREA (M2)    INERTIA 1 (M4)    INERTIA 2 (M4)   TORSION (M4)");
  for (const InputMember& m : f.members) {
    const RectangleSection s = rectangleSection(m.width, m.depth);
    runtime::Print(doc, formatWhole(m.number, 6) + right(runtime::CStr(s.area), 15) +
                            right(runtime::CStr(s.inertia1), 18) +
                            right(runtime::CStr(s.inertia2), 18) +
                            right(runtime::CStr(s.torsionConstant), 15));
  }
  runtime::Print(doc, "");
  runtime::Print(doc, "MEMBER LOADS (UNFACTORED)");
  for (const InputMember& m : f.members)
    for (int k = 0; k < kComponents; ++k)
      if (m.loads[static_cast<std::size_t>(k)] != 0)
        runtime::Print(doc, formatWhole(m.number, 6) + "  " + kLoadNames[k] + " = " +
                                runtime::CStr(m.loads[static_cast<std::size_t>(k)]));
  std::vector<std::string> taken;
  for (const InputMember& m : f.members)
    for (const SpaceLoadPlacing::Taken& t : m.takenAtEnd)
      taken.push_back(spaceTakenAtEndText("MEMBER " + text(m.number), t,
                                          m.loads[static_cast<std::size_t>(t.load->load - 1)]));
  for (const std::string& line : takenAtEndLines(taken)) runtime::Print(doc, line);
  if (seismicFilePresent) {
    runtime::Print(doc, "");
    runtime::Print(doc,
                   "EARTHQUACKLOAD.CVL IS NOT READ: IT HOLDS THE WEIGHT MOMENTS OF THE STOREYS, "
                   "NOT THEIR LOADS. GIVE THE STOREY LOADS LISTED BY \"EARTHQUACK LOAD\" AS JOINT "
                   "LOADS ALONG X OR Y: THE ANALYSIS PUTS ITS WIND/EARTHQUAKE FACTOR ON THOSE.");
  }
}

}  // namespace

RectangleSection rectangleSection(double width, double depth) {
  RectangleSection s;
  s.area = width * depth;
  s.inertia1 = width * depth * depth * depth / 12;
  s.inertia2 = depth * width * width * width / 12;
  // Saint-Venant's constant of a solid rectangle, long side a, short side b.
  const double a = std::max(width, depth), b = std::min(width, depth);
  if (a > 0) {
    const double r = b / a;
    s.torsionConstant = a * b * b * b * (1.0 / 3 - 0.21 * r * (1 - r * r * r * r / 12));
  }
  return s;
}

RunEnd prepareSpaceFrameInput(const std::string& folder) {
  ResultSet results(folder, {"INPUT4.DOC", "DISP.CVL", "INPUT3.DOC", inputStampName("INPUT4.DOC")},
                    "INPUT3.DOC", ResultSet::ReportRows::Plain);
  std::optional<RunMark> mark;
  const RunEnd end = guardedRun(
      [&] {
        // Until the input is in place the analysis refuses it, whatever stops this run.
        mark.emplace(folder, "PREP3DF");
        SpaceFrame frame = readGeometry(folder);
        refuseGeometryOtherThanSaved(folder);
        readLoads(folder, frame);
        refuseLoadsOtherThanSaved(folder, frame);
        writeInput(results.open("INPUT4.DOC"), frame);
        results.close("INPUT4.DOC");
        // The frame and the files the input was made from, so that the analysis never takes
        // this input for a frame saved after it.
        writeInputStamp(results, folder, "INPUT4.DOC", setNameOf(folder + kGeometrySetFile),
                        {"APM11.CVL", "APM12.CVL", kGeometrySetFile, "input6.lod", kLoadSetFile});
        // Freedoms, members and load cases; the one load case; joints and the restrained
        // freedom number.
        const int disp = results.open("DISP.CVL");
        const double dofs = 6.0 * frame.frameJoints;
        runtime::Print(disp, join({dofs, static_cast<double>(frame.members.size()), 1}));
        runtime::Print(disp, join({1, static_cast<double>(frame.frameJoints)}));
        runtime::Print(disp, join({dofs + 1}));
        const bool seismic = [&] {
          try {
            RecordLines probe(folder + "EARTHQUACKLOAD.CVL");
            return true;
          } catch (const std::exception&) {
            return false;
          }
        }();
        writeReport(results.open("INPUT3.DOC"), frame, seismic);
        results.commit();
        mark->clear();
        return RunEnd{RunEnd::Completed, {}};
      },
      "THE 3D FRAME INPUT WAS NOT PREPARED: ", true);
  if (!end.completed()) {
    if (!results.committed()) results.fail(end.message);
    if (mark) mark->fail(end.message);
  }
  return end;
}

}  // namespace kvt::analysis
