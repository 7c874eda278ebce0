#include "analysis/frame_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "analysis/plane_frame.h"
#include "analysis/record_lines.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"

namespace kvt::analysis {

namespace {

struct InputMember {
  int number = 0, ip = 0, tp = 0;
  double dx = 0, dy = 0, width = 0, depth = 0;
  MemberLoads loads{};
};

struct Frame {
  int frameJoints = 0;
  std::vector<InputMember> members;
  std::map<int, std::array<int, 3>> supports;  // joint: rotation, x, y numbers (0 restrained)
};

Frame readFrame(const std::string& folder) {
  Frame f;
  RecordLines dat(folder + "TINPUT2.DAT");
  f.frameJoints = runtime::CInt(dat.nextValue());
  for (;;) {
    RecordLine row = dat.next();
    if (row.value(0) <= 0) break;
    row.require(7);
    InputMember m;
    m.number = runtime::CInt(row.value(0));
    m.ip = runtime::CLng(row.value(1));
    m.tp = runtime::CLng(row.value(2));
    m.dx = row.value(3), m.dy = row.value(4), m.width = row.value(5), m.depth = row.value(6);
    m.loads[kWidthMm] = m.width * 1000;
    f.members.push_back(m);
  }
  RecordLines cood(folder + "COOD.DAT");
  for (;;) {
    RecordLine row = cood.next();
    if (row.value(0) <= 0) break;
    row.require(4);
    f.supports[runtime::CLng(row.value(0))] = {
        runtime::CLng(row.value(1)), runtime::CLng(row.value(2)), runtime::CLng(row.value(3))};
  }
  RecordLines lod(folder + "TINPUT2.LOD");
  for (InputMember& m : f.members)
    for (;;) {
      RecordLine row = lod.next();
      row.require(2);
      const int k = runtime::CInt(row.value(0));
      if (k == 0) break;
      if (k >= 1 && k <= 21) m.loads[k - 1] = row.value(1);
    }
  return f;
}

// Frame joint j owns 3j - 2 .. 3j; support joints carry the numbers of their support row, and
// every restrained movement the one number past the last free one.
struct Numbering {
  int free = 0;
  std::map<int, std::array<int, 3>> joints;

  explicit Numbering(const Frame& f) {
    free = 3 * std::max(f.frameJoints, 0);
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
                 m.width * m.depth, m.width * m.depth * m.depth * m.depth / 12);
}

void writeEndLine(int file) {
  runtime::Write(file, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

class Output {
 public:
  explicit Output(const std::string& path) : n_(runtime::FreeFile()) {
    runtime::Open(path, runtime::OpenMode::Output, n_);
  }
  ~Output() { runtime::Close(n_); }
  operator int() const { return n_; }

 private:
  int n_;
};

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
                                        "MOMENT AT IP (KN-M)",
                                        "MOMENT AT TP (KN-M)"};

std::string formatNumber(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(std::max(0, width - static_cast<int>(text.size())), ' ') + text;
}

void writeReport(int doc, const Frame& f, const Numbering& numbers) {
  runtime::Print(doc, "                    INPUT DATA OF 2D FRAME");
  runtime::Print(doc, "");
  runtime::Print(doc, "FRAME JOINTS: " + std::to_string(f.frameJoints) +
                          "   SUPPORT JOINTS: " + std::to_string(f.supports.size()) +
                          "   MEMBERS: " + std::to_string(f.members.size()) +
                          "   FREE DEGREES OF FREEDOM: " + std::to_string(numbers.free));
  runtime::Print(doc, "");
  runtime::Print(doc, "MEMBER  IP JOINT  TP JOINT      DX (M)      DY (M)   WIDTH (M)   DEPTH (M)");
  for (const InputMember& m : f.members)
    runtime::Print(doc, formatWhole(m.number, 6) + formatWhole(m.ip, 10) + formatWhole(m.tp, 10) +
                            formatFixed(m.dx, 3, 12) + formatFixed(m.dy, 3, 12) +
                            formatFixed(m.width, 3, 12) + formatFixed(m.depth, 3, 12));
  runtime::Print(doc, "");
  runtime::Print(doc, "SUPPORT JOINT  ROTATION  X-TRANSLATION  Y-TRANSLATION  (0 = RESTRAINED)");
  for (const auto& [joint, d] : f.supports)
    runtime::Print(doc, formatNumber(joint, 13) + formatNumber(d[0], 10) + formatNumber(d[1], 15) +
                            formatNumber(d[2], 15));
  runtime::Print(doc, "");
  runtime::Print(doc, "MEMBER LOADS (UNFACTORED)");
  for (const InputMember& m : f.members)
    for (int k = 0; k < 21; ++k)
      if (m.loads[k] != 0)
        runtime::Print(doc, formatWhole(m.number, 6) + "  " + kLoadNames[k] + " = " +
                                runtime::CStr(m.loads[k]));
}

}  // namespace

FrameInputOutcome prepareFrameInput(const std::string& folder) {
  FrameInputOutcome outcome;
  Frame frame;
  try {
    frame = readFrame(folder);
  } catch (const runtime::Error&) {
    outcome.message =
        "THE FRAME FILES TINPUT2.DAT, TINPUT2.LOD AND COOD.DAT ARE MISSING OR INCOMPLETE:"
        " SAVE THE FRAME AGAIN";
  }
  const Numbering numbers(frame);
  std::vector<std::array<std::array<int, 3>, 2>> dofs;
  if (outcome.message.empty())
    for (const InputMember& m : frame.members) {
      auto ip = numbers.of(frame, m.ip), tp = numbers.of(frame, m.tp);
      if (!ip || !tp) {
        outcome.message = "JOINT NO. " + std::to_string(ip ? m.tp : m.ip) + " OF MEMBER " +
                          std::to_string(m.number) +
                          " IS NEITHER A FRAME JOINT NOR A SUPPORT JOINT: NUMBER THE JOINTS AGAIN";
        break;
      }
      dofs.push_back({*ip, *tp});
    }
  try {
    // A failed preparation leaves no analysis input behind, so that no stale frame is analysed.
    Output inp(folder + "INP.DOC"), p(folder + "P.CVL"), doc(folder + "INPUT.DOC");
    if (!outcome.message.empty()) {
      runtime::Print(doc, outcome.message);
      return outcome;
    }
    for (std::size_t i = 0; i < frame.members.size(); ++i)
      writeMemberLine(inp, frame.members[i].number, dofs[i][0], dofs[i][1], frame.members[i]);
    writeEndLine(inp);
    for (std::size_t i = 0; i < frame.members.size(); ++i) {
      const InputMember& m = frame.members[i];
      writeMemberLine(inp, m.number, dofs[i][0], dofs[i][1], m);
      for (int line = 0; line < 5; ++line)
        runtime::Write(inp, m.loads[4 * line], m.loads[4 * line + 1], m.loads[4 * line + 2],
                       m.loads[4 * line + 3]);
      runtime::Write(inp, m.loads[kMomentTp], m.loads[kWidthMm]);
      runtime::Write(p, m.ip, m.tp);
    }
    writeEndLine(inp);
    // The highest joint number, so that the report lists the free movements of the supports.
    int highestJoint = frame.frameJoints;
    if (!frame.supports.empty()) highestJoint = std::max(highestJoint, frame.supports.rbegin()->first);
    Output cuud(folder + "CUUD.DAT");
    runtime::Write(cuud, highestJoint);
    writeReport(doc, frame, numbers);
    outcome.prepared = true;
  } catch (const runtime::Error& e) {
    outcome.message = e.what();
  }
  return outcome;
}

}  // namespace kvt::analysis
