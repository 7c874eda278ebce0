#include "analysis/frame_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "analysis/input_stamp.h"
#include "analysis/joint_places.h"
#include "analysis/plane_frame.h"
#include "analysis/sections.h"
#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "host/fileops.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace kvt::analysis {

namespace {

struct InputMember : PlaneFrameMember {
  MemberSection section;
};

struct Frame {
  int frameJoints = 0;
  std::vector<InputMember> members;
  std::map<int, std::array<int, 3>> supports;  // joint: rotation, x, y numbers (0 restrained)
};

constexpr long long kLongMin = std::numeric_limits<runtime::Long>::min();
constexpr long long kLongMax = std::numeric_limits<runtime::Long>::max();

InputMember readMember(const RecordLine& row) {
  row.require(7);
  InputMember m;
  m.number = static_cast<int>(row.whole(0, 1, 32767, "MEMBER NUMBER"));
  m.ip = static_cast<int>(row.whole(1, kLongMin, kLongMax, "JOINT NUMBER"));
  m.tp = static_cast<int>(row.whole(2, kLongMin, kLongMax, "JOINT NUMBER"));
  m.dx = row.value(3), m.dy = row.value(4), m.width = row.value(5), m.depth = row.value(6);
  m.places = {writtenPlaces(row.raw(3)), writtenPlaces(row.raw(4))};
  m.loads[kWidthMm] = m.width * 1000;
  m.section = {m.width * m.depth, m.width * m.depth * m.depth * m.depth / 12};
  m.line = row.number();
  const double length = std::sqrt(m.dx * m.dx + m.dy * m.dy);
  const std::string member = "MEMBER " + std::to_string(m.number);
  if (!(length > 0) || !std::isfinite(length))
    row.fault(member + (length > 0 ? " IS TOO LONG" : " HAS NO LENGTH") + " (DX = " +
              row.shown(3) + ", DY = " + row.shown(4) + ")");
  if (!std::isfinite(m.width * m.depth * m.depth * m.depth) || !std::isfinite(m.loads[kWidthMm]))
    row.fault("THE SECTION OF " + member + " IS TOO LARGE (WIDTH " + row.shown(5) + ", DEPTH " +
              row.shown(6) + ")");
  return m;
}

// The files the input was made from, so that the analysis never takes this input for a frame
// whose files were written after it.
void stampPlaneInput(ResultSet& results, const std::string& folder,
                     const std::vector<std::string>& sources) {
  results.close("INP.DOC");
  writeInputStamp(results, folder, "INP.DOC", "", sources);
}

// A member whose section comes from its own width and depth: without both there is no stiffness,
// and the analysis would only find the frame unstable without saying which member lacks what.
void requireSizes(const RecordLine& row, const InputMember& m) {
  if (!(m.width > 0 && m.depth > 0))
    row.fault("MEMBER " + std::to_string(m.number) + " HAS NO SECTION THE ANALYSIS CAN TAKE (WIDTH " +
              row.shown(5) + " M, DEPTH " + row.shown(6) + " M)");
}

// Support rows name joints after the frame joints; their free movements are numbered from
// 3 x frame joints + 1 on, without gaps, in support order; 0 is a restrained movement.
void readSupports(const std::string& folder, Frame& f) {
  RecordLines cood(folder + "COOD.DAT");
  struct Numbered {
    long long number;
    std::size_t line;
  };
  std::vector<Numbered> numbers;
  std::map<int, std::size_t> lineOf;
  for (;;) {
    RecordLine row = cood.next("THE END LINE OF THE SUPPORTS");
    if (row.value(0) <= 0) {
      refuseRowsAfterEnd(cood, row, f.supports.size(), "SUPPORTS", "SUPPORT", "SUPPORT JOINT NUMBER");
      break;
    }
    row.require(4);
    const int joint =
        static_cast<int>(row.whole(0, f.frameJoints + 1LL, kLongMax, "SUPPORT JOINT NUMBER"));
    if (lineOf.count(joint))
      row.fault("SUPPORT JOINT " + std::to_string(joint) + " IS ALSO ON LINE " +
                std::to_string(lineOf[joint]));
    lineOf[joint] = row.number();
    std::array<int, 3> d{};
    for (int k = 0; k < 3; ++k) {
      d[k] = static_cast<int>(row.whole(1 + k, 0, kLongMax, "FREEDOM NUMBER"));
      if (d[k] != 0) numbers.push_back({d[k], row.number()});
    }
    f.supports[joint] = d;
  }
  const long long first = 3LL * f.frameJoints + 1, last = first + std::ssize(numbers) - 1;
  const std::string rule =
      ": SUPPORT MOVEMENTS ARE NUMBERED FROM " + std::to_string(first) + " ON WITHOUT GAPS";
  std::vector<bool> used(numbers.size());
  for (const Numbered& n : numbers) {
    if (n.number < first || n.number > last)
      throw InputFault(atLine(cood.name(), n.line,
                              "FREEDOM NUMBER " + std::to_string(n.number) + " IS NOT FROM " +
                                  std::to_string(first) + " TO " + std::to_string(last) + rule));
    used[static_cast<std::size_t>(n.number - first)] = true;
  }
  const auto highest = std::max_element(
      numbers.begin(), numbers.end(),
      [](const Numbered& a, const Numbered& b) { return a.number < b.number; });
  for (std::size_t i = 0; i < used.size(); ++i)
    if (!used[i] && first + static_cast<long long>(i) < highest->number)
      throw InputFault(atLine(cood.name(), highest->line,
                              "FREEDOM NUMBER " + std::to_string(highest->number) + " LEAVES " +
                                  std::to_string(first + static_cast<long long>(i)) + " UNUSED" +
                                  rule));
}

// Each member's non-zero loads by their number k, then "0,0", in member order, and one more "0,0"
// to end the file. A load placed beyond its member is refused at the line of its distance; one
// within the rounding of the figures typed of an end is taken there (placeMemberLoads). The
// preparers take the file `whole`: nothing may follow its end line but blank lines.
void readLoads(const std::string& path, std::vector<InputMember>& members, bool whole = false) {
  RecordLines lod(path);
  for (InputMember& m : members) {
    MemberFigurePlaces places{m.places, {}};
    for (;;) {
      RecordLine row = lod.next("THE LOADS OF MEMBER " + std::to_string(m.number));
      row.require(2);
      const long long k = row.whole(0, -32768, 32767, "LOAD NUMBER");
      if (k == 0) break;
      if (k >= 1 && k <= 21) {
        m.loads[k - 1] = row.value(1);
        m.loadLines[k - 1] = row.number();
        places.loads[k - 1] = writtenPlaces(row.raw(1));
      }
    }
    MemberLoadPlacing placing = placeMemberLoads(m.loads, m.dx, m.dy, places);
    if (placing.beyond >= 0)
      throw InputFault(atLine(lod.name(), m.loadLines[placing.beyond],
                              beyondMemberText(m.number, m.loads, placing.beyond, placing.place)));
    m.takenAtEnd = std::move(placing.taken);
  }
  // The file's own end line may follow, and blank lines; anything more is a member's loads
  // ended early by a load number of 0 (every member after it then took the next one's), or the
  // loads of another frame.
  for (std::size_t endLine = 0; whole && !lod.atEnd();) {
    const RecordLine row = lod.next();
    if (row.size() <= 1 && row.text(0).empty()) continue;
    if (endLine == 0 && row.value(0) == 0 && row.value(1) == 0) {
      endLine = row.number();
      continue;
    }
    row.fault("THE FILE GOES ON AFTER THE LOADS OF ITS " +
              counted(static_cast<long long>(members.size()), "MEMBER", "MEMBERS") + (endLine ? " AND ITS END LINE (LINE " + std::to_string(endLine) + ")" : "") +
              ": A LOAD NUMBER OF 0 ENDED THE LOADS OF A MEMBER EARLY, OR THE LOADS ARE OF "
              "ANOTHER FRAME");
  }
}

// The member file: its frame-joint count and member rows, each member's section looked up as it
// is read when `section` is given; else, with `sized`, each member must have its width and depth.
void readMemberFile(const std::string& path, Frame& f,
                    const std::function<MemberSection(int, std::size_t)>& section,
                    bool sized = false) {
  RecordLines dat(path);
  const RecordLine count = dat.next("THE NUMBER OF FRAME JOINTS");
  for (;;) {
    RecordLine row = dat.next("THE END LINE OF THE MEMBERS");
    if (row.value(0) <= 0) {
      refuseRowsAfterEnd(dat, row, f.members.size(), "MEMBERS", "MEMBER", "MEMBER NUMBER");
      break;
    }
    InputMember m = readMember(row);
    if (section)
      m.section = section(m.number, m.line);
    else if (sized)
      requireSizes(row, m);
    f.members.push_back(m);
  }
  // Each member ends at two joints: no more frame joints than that can be reached.
  f.frameJoints = static_cast<int>(
      count.whole(0, 0, 2 * std::ssize(f.members), "THE NUMBER OF FRAME JOINTS"));
}

// The rows of a record file as their numbers, from line `from` (1 first) to the end.
std::vector<std::vector<double>> rowValues(const std::string& path, std::size_t from) {
  RecordLines in(path);
  std::vector<std::vector<double>> rows;
  while (!in.atEnd()) {
    const RecordLine row = in.next();
    if (row.number() < from) continue;
    std::vector<double>& values = rows.emplace_back();
    for (std::size_t i = 0; i < row.size(); ++i) values.push_back(row.value(i));
  }
  return rows;
}

// The working set's note: the set its first line names, the last saved, and the set it says was
// last saved with each input pair (its lines "TINPUT2.DAT=C:\KVT\p1"), by member file in capitals.
struct PlaneSetNote {
  std::string last;
  std::map<std::string, std::string> ofPair;
  std::string of(const std::string& memberFile) const {
    const auto it = ofPair.find(runtime::UCase(memberFile));
    return it == ofPair.end() ? std::string() : it->second;
  }
};

PlaneSetNote readPlaneSetNote(const std::string& notePath) {
  PlaneSetNote note;
  if (!host::fileExists(notePath)) return note;
  runtime::ScopedFile in(notePath, runtime::OpenMode::Input);
  if (!runtime::Eof(in)) note.last = runtime::Trim(runtime::LineInput(in));
  while (!runtime::Eof(in)) {
    const std::string line = runtime::LineInput(in);
    if (const std::size_t eq = line.find('='); eq != std::string::npos)
      note.ofPair.emplace(runtime::UCase(line.substr(0, eq)), runtime::Trim(line.substr(eq + 1)));
  }
  return note;
}

bool isTrussPair(const std::string& memberFile) {
  return runtime::equalsText(memberFile, "TINPUT1.DAT");
}
// The member file of the other input pair.
std::string otherPair(const std::string& memberFile) {
  return isTrussPair(memberFile) ? "TINPUT2.DAT" : "TINPUT1.DAT";
}
// What the frames of a pair are called, each saved from an editor of that name.
std::string kindOfPair(const std::string& memberFile) {
  return isTrussPair(memberFile) ? "TRUSS" : "PLANE FRAME";
}

// The working files are of the set the last save named: supports given but the frame's save
// cancelled, a set opened but not saved again, or a save cut short would leave the members of
// one frame beside the supports of another, which must never be analysed as one frame. When the
// last save was for the other input pair (a truss saved after a plane frame), this chain's files
// are compared with the set saved last for it, and the way back named is this chain's.
void refuseFilesOfTwoFrames(const std::string& folder, const std::string& memberFile) {
  const PlaneSetNote note = readPlaneSetNote(folder + kPlaneSetFile);
  const std::string& last = note.last;
  if (last.empty()) return;
  const std::string own = note.of(memberFile), other = note.of(otherPair(memberFile));
  const bool lastOfOther = own.empty() ? runtime::equalsText(other, last)
                                       : !runtime::equalsText(own, last);
  const std::string base = own.empty() ? last : own;
  const auto differs = [&](const std::string& working, std::size_t from, const std::string& saved) {
    return host::fileExists(folder + working) && host::fileExists(saved) &&
           rowValues(folder + working, from) != rowValues(saved, 1);
  };
  const std::string kind = kindOfPair(memberFile), editor = "THE " + kind + " EDITOR";
  for (const auto& [working, from, saved] :
       {std::tuple<std::string, std::size_t, std::string>{memberFile, 2, base + ".dat"},
        {"COOD.DAT", 1, base + ".sup"}}) {
    if (!differs(working, from, saved)) continue;
    const std::string head = runtime::UCase(working) + " IS NOT OF THE FRAME SAVED IN " + base +
                             " (" + runtime::UCase(saved.substr(saved.find_last_of('\\') + 1)) +
                             "): THE WORKING FILES HOLD PARTS OF TWO FRAMES";
    if (!lastOfOther)
      throw InputFault(head + " (A SAVE CANCELLED OR CUT SHORT); SAVE THE FRAME, OR OPEN " + base +
                       ".dat AND SAVE IT AGAIN");
    const std::string opened = own.empty() ? "THE " + kind : own + ".dat";
    throw InputFault(head + " (THE LAST SAVE, " + last + ", WAS OF A " +
                     kindOfPair(otherPair(memberFile)) + "); OPEN " + opened + " IN " + editor +
                     " AND SAVE IT AGAIN");
  }
}

// Every joint in one place by every way round the frame: members that do not fit together are
// refused at the line of the member that closes the loop, never analysed as a frame.
void refuseOpenLoops(const std::string& memberFile, const std::vector<InputMember>& members) {
  std::vector<MemberProjection> projections;
  projections.reserve(members.size());
  for (const InputMember& m : members)
    projections.push_back({m.number, m.ip, m.tp, {m.dx, m.dy, 0}, m.line, {m.places[0], m.places[1], 0}});
  if (const auto gap = placeJoints(projections).gap)
    throw InputFault(atLine(memberFile, members[gap->member].line, closureGapText(*gap, "XY")));
}

Frame readFrame(const std::string& folder, const PlaneInputSource& source) {
  refuseFilesOfTwoFrames(folder, source.memberFile);
  Frame f;
  readMemberFile(folder + source.memberFile, f, source.section, true);
  refuseOpenLoops(source.memberFile, f.members);
  readSupports(folder, f);
  readLoads(folder + source.loadFile, f.members, true);
  return f;
}

// Frame joint j owns 3j - 2 .. 3j; support joints carry the numbers of their support row, and
// every restrained movement the one number past the last free one.
struct Numbering {
  int free = 0;
  std::map<int, std::array<int, 3>> joints;

  explicit Numbering(const Frame& f) {
    free = 3 * f.frameJoints;
    for (const auto& [joint, dofs] : f.supports)
      for (int d : dofs) free = std::max(free, d);
  }
  // Empty when the joint is neither a frame joint nor a support.
  std::optional<std::array<int, 3>> of(const Frame& f, int joint) const {
    if (joint >= 1 && joint <= f.frameJoints)
      return std::array{3 * joint - 2, 3 * joint - 1, 3 * joint};
    auto it = f.supports.find(joint);
    if (it == f.supports.end()) return std::nullopt;
    std::array<int, 3> d = it->second;
    for (int& x : d)
      if (x <= 0) x = free + 1;
    return d;
  }
};

void writeMemberLine(int file, int number, const std::array<int, 3>& ip,
                     const std::array<int, 3>& tp, const InputMember& m) {
  runtime::Write(file, number, ip[0], ip[1], ip[2], tp[0], tp[1], tp[2], m.dx, m.dy,
                 m.section.area, m.section.inertia);
}

void writeEndLine(int file) {
  runtime::Write(file, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

using MemberFreedoms = std::vector<std::array<std::array<int, 3>, 2>>;

// INP.DOC: the member block, then each member again with its loads; P.CVL: the joints of each
// member in the same order.
void writeAnalysisInput(ResultSet& results, const std::vector<InputMember>& members,
                        const MemberFreedoms& dofs) {
  const int inp = results.open("INP.DOC"), p = results.open("P.CVL");
  for (std::size_t i = 0; i < members.size(); ++i)
    writeMemberLine(inp, members[i].number, dofs[i][0], dofs[i][1], members[i]);
  writeEndLine(inp);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const InputMember& m = members[i];
    writeMemberLine(inp, m.number, dofs[i][0], dofs[i][1], m);
    for (int line = 0; line < 5; ++line)
      runtime::Write(inp, m.loads[4 * line], m.loads[4 * line + 1], m.loads[4 * line + 2],
                     m.loads[4 * line + 3]);
    runtime::Write(inp, m.loads[kMomentTp], m.loads[kWidthMm]);
    runtime::Write(p, m.ip, m.tp);
  }
  writeEndLine(inp);
}

constexpr const char* kLoadNames[21] = {"UDL (KN/M)",
                                        "TRIANGULAR PEAK (KN/M)",
                                        "P1 (KN)",
                                        "P2 (KN)",
                                        "P3 AXIAL (KN)",
                                        "P4 AXIAL (KN)",
                                        "P5 (KN)",
                                        "P6 (KN)",
                                        "P7 (KN)",
                                        "TRIANGLE APEX AT (M)",
                                        "P1 AT (M)",
                                        "P2 AT (M)",
                                        "P3 AT (M)",
                                        "P4 AT (M)",
                                        "P5 AT (M)",
                                        "P6 AT (M)",
                                        "P7 AT (M)",
                                        "VARYING AT IP (KN/M)",
                                        "VARYING AT TP (KN/M)",
                                        "MOMENT AT IP (KN-M, CLOCKWISE +VE, IP ON THE LEFT)",
                                        "MOMENT AT TP (KN-M, CLOCKWISE +VE, IP ON THE LEFT)"};

std::string formatNumber(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(std::max(0, width - static_cast<int>(text.size())), ' ') + text;
}

void writeMemberTable(int doc, const std::vector<InputMember>& members) {
  runtime::Print(doc, "MEMBER  IP JOINT  TP JOINT      DX (M)      DY (M)   WIDTH (M)   DEPTH (M)");
  for (const InputMember& m : members)
    runtime::Print(doc, formatWhole(m.number, 6) + formatWhole(m.ip, 10) + formatWhole(m.tp, 10) +
                            formatFixed(m.dx, 3, 12) + formatFixed(m.dy, 3, 12) +
                            formatFixed(m.width, 3, 12) + formatFixed(m.depth, 3, 12));
}

void writeLoadReport(int doc, const std::vector<InputMember>& members) {
  runtime::Print(doc, "");
  runtime::Print(doc, "MEMBER LOADS (UNFACTORED)");
  for (const InputMember& m : members)
    for (int k = 0; k < 21; ++k)
      if (m.loads[k] != 0)
        runtime::Print(doc, formatWhole(m.number, 6) + "  " + kLoadNames[k] + " = " +
                                runtime::CStr(m.loads[k]));
  std::vector<std::string> taken;
  for (const InputMember& m : members)
    for (const MemberLoadPlacing::Taken& t : m.takenAtEnd)
      taken.push_back(takenAtEndText(m.number, m.loads, t));
  for (const std::string& line : takenAtEndLines(taken)) runtime::Print(doc, line);
}

void writeReport(int doc, const Frame& f, const Numbering& numbers,
                 const PlaneInputSource& source) {
  runtime::Print(doc, "                    " + source.reportTitle);
  runtime::Print(doc, "");
  runtime::Print(doc, "FRAME JOINTS: " + std::to_string(f.frameJoints) +
                          "   SUPPORT JOINTS: " + std::to_string(f.supports.size()) +
                          "   MEMBERS: " + std::to_string(f.members.size()) +
                          "   FREE DEGREES OF FREEDOM: " + std::to_string(numbers.free));
  runtime::Print(doc, "");
  writeMemberTable(doc, f.members);
  if (source.section) {
    runtime::Print(doc, "");
    runtime::Print(doc, "MEMBER      AREA (M2)         IXX (M4)");
    for (const InputMember& m : f.members)
      runtime::Print(doc, formatWhole(m.number, 6) + "  " + runtime::CStr(m.section.area) + "  " +
                              runtime::CStr(m.section.inertia));
  }
  runtime::Print(doc, "");
  runtime::Print(doc, "SUPPORT JOINT  ROTATION  X-TRANSLATION  Y-TRANSLATION  (0 = RESTRAINED)");
  for (const auto& [joint, d] : f.supports)
    runtime::Print(doc, formatNumber(joint, 13) + formatNumber(d[0], 10) + formatNumber(d[1], 15) +
                            formatNumber(d[2], 15));
  writeLoadReport(doc, f.members);
}

}  // namespace

FrameInputOutcome prepareFrameInput(const std::string& folder) {
  return prepareFrameInput(folder, PlaneInputSource{});
}

FrameInputOutcome prepareFrameInput(const std::string& folder, const PlaneInputSource& source) {
  ResultSet results(folder, {"INP.DOC", "P.CVL", "CUUD.DAT", "INPUT.DOC", inputStampName("INP.DOC")},
                    "INPUT.DOC", ResultSet::ReportRows::Plain);
  std::optional<RunMark> mark;
  const FrameInputOutcome end = guardedRun(
      [&] {
        // Until the input is in place the analysis refuses it, whatever stops this run.
        mark.emplace(folder, source.engine);
        const Frame frame = readFrame(folder, source);
        const Numbering numbers(frame);
        // The analysis takes no more freedoms than its members reach, six each.
        if (numbers.free > 6LL * std::ssize(frame.members))
          throw InputFault(atLine(
              source.memberFile, 1,
              "THE " + std::to_string(frame.frameJoints) +
                  " FRAME JOINTS AND THE FREE SUPPORT MOVEMENTS OF COOD.DAT NEED " +
                  std::to_string(numbers.free) + " FREEDOMS, MORE THAN " +
                  counted(std::ssize(frame.members), "MEMBER", "MEMBERS") + " CAN REACH"));
        MemberFreedoms dofs;
        for (const InputMember& m : frame.members) {
          auto ip = numbers.of(frame, m.ip), tp = numbers.of(frame, m.tp);
          if (!ip || !tp)
            throw InputFault(atLine(source.memberFile, m.line,
                                    "JOINT NO. " + std::to_string(ip ? m.tp : m.ip) +
                                        " OF MEMBER " + std::to_string(m.number) +
                                        " IS NEITHER A FRAME JOINT NOR A SUPPORT JOINT: NUMBER "
                                        "THE JOINTS AGAIN"));
          dofs.push_back({*ip, *tp});
        }
        writeAnalysisInput(results, frame.members, dofs);
        stampPlaneInput(results, folder,
                        source.section ? std::vector<std::string>{source.memberFile, source.loadFile,
                                                                  "COOD.DAT", kSectionResults}
                                       : std::vector<std::string>{source.memberFile, source.loadFile,
                                                                  "COOD.DAT"});
        // The highest joint number, so that the report lists the free movements of supports.
        int highestJoint = frame.frameJoints;
        if (!frame.supports.empty())
          highestJoint = std::max(highestJoint, frame.supports.rbegin()->first);
        runtime::Write(results.open("CUUD.DAT"), highestJoint);
        writeReport(results.open("INPUT.DOC"), frame, numbers, source);
        results.commit();
        clearPreparerMarks(folder);
        return FrameInputOutcome{FrameInputOutcome::Completed, {}};
      },
      source.notPrepared, true);
  if (!end.completed()) {
    if (!results.committed()) results.fail(end.message);
    if (mark) mark->fail(end.message);
  }
  return end;
}

void clearPreparerMarks(const std::string& folder) {
  for (const char* preparer : kPlanePreparers)
    RunMark::remove(folder, preparer);
}

// ---- the continuous beam ----------------------------------------------------------------------

namespace {

struct Beam {
  int simpleSupports = 0;
  int highestJoint = 0;
  std::vector<InputMember> members;
};

// The plane-frame editor writes the same TINPUT2.DAT, but with the count of frame joints on
// line 1 and its supports in COOD.DAT; read as a beam, every one of its supports would be fixed.
// The beam editor leaves no support rows there, so support rows mark a plane-frame set.
void refusePlaneFrameSet(const std::string& folder) {
  if (!host::fileExists(folder + "COOD.DAT")) return;
  RecordLines cood(folder + "COOD.DAT");
  while (!cood.atEnd()) {
    const RecordLine row = cood.next();
    if (row.value(0) <= 0) break;
    throw InputFault(
        "TINPUT2.DAT HOLDS A FRAME FROM THE PLANE-FRAME EDITOR (ITS SUPPORTS ARE IN COOD.DAT, "
        "LINE " + std::to_string(row.number()) + "), NOT A CONTINUOUS BEAM: PREPARE IT WITH "
        "CREATE INPUT FOR - 2D FRAME, OR DRAW THE BEAM WITH ANALYSIS FOR CONT. BEAM");
  }
}

// The spans of a continuous beam follow one another along one line: at a joint between two
// spans they lie on its two sides. One whose DX sends it back over the span before it would be
// analysed folded on that span (or, laid out by length, straight on), neither of which the user
// drew: it is refused, naming it, with the DX that turns it on along the beam.
void refuseFoldedSpans(const std::string& file, const std::vector<InputMember>& members) {
  struct End {
    std::size_t member;
    int side;  // +1: the member lies to the right of the joint
  };
  std::map<int, std::vector<End>> ends;
  const auto side = [](const InputMember& m, bool ip) { return (m.dx > 0) == ip ? 1 : -1; };
  for (std::size_t i = 0; i < members.size(); ++i)
    if (members[i].dx != 0)  // an upright member lies on neither side
      for (bool ip : {true, false})
        ends[ip ? members[i].ip : members[i].tp].push_back({i, side(members[i], ip)});
  for (std::size_t i = 0; i < members.size(); ++i) {
    const InputMember& m = members[i];
    if (m.dx == 0) continue;
    for (bool ip : {true, false}) {
      const int joint = ip ? m.ip : m.tp;
      const std::vector<End>& at = ends[joint];
      if (at.size() != 2) continue;
      const End& other = at[0].member == i ? at[1] : at[0];
      if (other.member > i || other.side != side(m, ip)) continue;
      throw InputFault(atLine(
          file, m.line,
          "MEMBER " + std::to_string(m.number) + " (JOINT " + std::to_string(m.ip) +
              " TO JOINT " + std::to_string(m.tp) + ", DX = " + runtime::CStr(m.dx) +
              " M) RUNS BACK OVER MEMBER " + std::to_string(members[other.member].number) +
              " FROM JOINT " + std::to_string(joint) +
              ": THE SPANS OF A CONTINUOUS BEAM FOLLOW ONE ANOTHER ALONG ONE LINE; GIVE ITS DX "
              "AS " + runtime::CStr(-m.dx) + " M"));
    }
  }
}

Beam readBeam(const std::string& folder, bool whole = false) {
  Beam b;
  refusePlaneFrameSet(folder);
  RecordLines dat(folder + "TINPUT2.DAT");
  const RecordLine count = dat.next("THE NUMBER OF SIMPLE SUPPORTS");
  for (;;) {
    RecordLine row = dat.next("THE END LINE OF THE MEMBERS");
    if (row.value(0) <= 0) {
      refuseRowsAfterEnd(dat, row, b.members.size(), "MEMBERS", "MEMBER", "MEMBER NUMBER");
      break;
    }
    InputMember m = readMember(row);
    for (int joint : {m.ip, m.tp})
      if (joint < 1)
        row.fault("MEMBER " + std::to_string(m.number) + " HAS NO JOINT NUMBER AT ITS " +
                  (joint == m.ip ? "INITIAL" : "TERMINAL") +
                  " END: NUMBER THE JOINTS OF THE BEAM AGAIN");
    if (m.ip == m.tp)
      row.fault("MEMBER " + std::to_string(m.number) + " STARTS AND ENDS AT JOINT " +
                std::to_string(m.ip));
    requireSizes(row, m);
    b.highestJoint = std::max({b.highestJoint, m.ip, m.tp});
    b.members.push_back(m);
  }
  if (b.members.empty()) throw InputFault(atLine(dat.name(), 2, "THE BEAM HAS NO MEMBERS"));
  refuseOpenLoops("TINPUT2.DAT", b.members);
  b.simpleSupports = static_cast<int>(
      count.whole(0, 0, b.highestJoint, "THE NUMBER OF SIMPLE SUPPORTS"));
  // A simple support that no member reaches would leave its rotation without stiffness. The
  // members reach at most two joints each, so a gap shows up to one joint past that: nothing is
  // sized by a joint number beyond it.
  const int lastChecked =
      static_cast<int>(std::min<std::size_t>(b.highestJoint, 2 * b.members.size() + 1));
  std::vector<bool> reached(static_cast<std::size_t>(lastChecked) + 1);
  for (const InputMember& m : b.members)
    for (int joint : {m.ip, m.tp})
      if (joint <= lastChecked) reached[joint] = true;
  for (int j = 1; j <= lastChecked; ++j)
    if (!reached[j])
      throw InputFault(atLine(dat.name(), 1,
                              "JOINT NO. " + std::to_string(j) +
                                  " IS AT THE END OF NO MEMBER: NUMBER THE JOINTS 1 TO " +
                                  std::to_string(b.highestJoint) + " WITHOUT GAPS"));
  refuseFoldedSpans(dat.name(), b.members);
  readLoads(folder + "TINPUT2.LOD", b.members, whole);
  return b;
}

// Joint j up to the simple supports turns freely: its rotation is freedom j. Everything else
// is held and carries the one number past the free ones.
std::array<int, 3> beamFreedoms(const Beam& b, int joint) {
  const int held = b.simpleSupports + 1;
  return {joint <= b.simpleSupports ? joint : held, held, held};
}

void writeBeamReport(int doc, const Beam& b) {
  runtime::Print(doc, "                    INPUT DATA OF CONTINUOUS BEAM");
  runtime::Print(doc, "");
  runtime::Print(doc, "JOINTS: " + std::to_string(b.highestJoint) +
                          "   SIMPLE SUPPORTS: " + std::to_string(b.simpleSupports) +
                          "   FIXED SUPPORTS: " + std::to_string(b.highestJoint - b.simpleSupports) +
                          "   MEMBERS: " + std::to_string(b.members.size()));
  runtime::Print(doc, "");
  writeMemberTable(doc, b.members);
  runtime::Print(doc, "");
  runtime::Print(doc, "SUPPORT JOINT  SUPPORT  ROTATION  X-TRANSLATION  Y-TRANSLATION  (0 = RESTRAINED)");
  for (int j = 1; j <= b.highestJoint; ++j) {
    const bool simple = j <= b.simpleSupports;
    runtime::Print(doc, formatNumber(j, 13) + (simple ? "   SIMPLE" : "    FIXED") +
                            formatNumber(simple ? j : 0, 10) + formatNumber(0, 15) +
                            formatNumber(0, 15));
  }
  writeLoadReport(doc, b.members);
}

}  // namespace

ContinuousBeamInput readContinuousBeam(const std::string& folder) {
  const Beam beam = readBeam(folder);
  ContinuousBeamInput in;
  in.simpleSupports = beam.simpleSupports;
  in.highestJoint = beam.highestJoint;
  for (const InputMember& m : beam.members)
    in.members.push_back(m);
  return in;
}

FrameInputOutcome prepareBeamInput(const std::string& folder) {
  ResultSet results(folder, {"INP.DOC", "P.CVL", "CUUD.DAT", "INPUT.DOC", inputStampName("INP.DOC")},
                    "INPUT.DOC", ResultSet::ReportRows::Plain);
  std::optional<RunMark> mark;
  const FrameInputOutcome end = guardedRun(
      [&] {
        mark.emplace(folder, "PREPBEAM");
        const Beam beam = readBeam(folder, true);
        MemberFreedoms dofs;
        for (const InputMember& m : beam.members)
          dofs.push_back({beamFreedoms(beam, m.ip), beamFreedoms(beam, m.tp)});
        writeAnalysisInput(results, beam.members, dofs);
        stampPlaneInput(results, folder, {"TINPUT2.DAT", "TINPUT2.LOD", "COOD.DAT"});
        runtime::Write(results.open("CUUD.DAT"), beam.highestJoint);
        writeBeamReport(results.open("INPUT.DOC"), beam);
        results.commit();
        clearPreparerMarks(folder);
        return FrameInputOutcome{FrameInputOutcome::Completed, {}};
      },
      "THE CONTINUOUS BEAM INPUT WAS NOT PREPARED: ", true);
  if (!end.completed()) {
    if (!results.committed()) results.fail(end.message);
    if (mark) mark->fail(end.message);
  }
  return end;
}

PlaneFrameFiles readPlaneFrameFiles(const std::string& folder, const std::string& memberFile,
                                    const std::string& loadFile) {
  Frame f;
  readMemberFile(folder + memberFile, f, {});
  readLoads(folder + loadFile, f.members);
  PlaneFrameFiles r;
  r.frameJoints = f.frameJoints;
  for (const InputMember& m : f.members) r.members.push_back(m);
  return r;
}

}  // namespace kvt::analysis
