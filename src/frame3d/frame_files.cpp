#include "frame3d/frame_files.h"

#include <cmath>
#include <vector>
#include <string>
#include <optional>

#include "analysis/result_set.h"
#include "app/engine_launch.h"
#include "app/file_function.h"
#include "host/fileops.h"
#include "host/path.h"
#include "host/unwritable.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/save_together.h"
#include "runtime/text.h"
#include "ui/value_check.h"

namespace kvt::frame3d {

namespace {

using runtime::OpenMode;
using runtime::ScopedFile;

// The end records are written as whole numbers.
const runtime::Integer kZero = 0;
const runtime::Integer kMinusOne = -1;

// Field i of a record; a shorter record is a run-time error for the caller.
double field(const std::vector<double>& fields, std::size_t i) {
  if (i >= fields.size()) runtime::raise(runtime::errInputPastEnd);
  return fields[i];
}

std::vector<double> nextRecord(int file) {
  return recordFields(runtime::LineInput(file));
}

// A field as Finish writes it: empty (a value never entered) or a number as a whole.
bool fieldReads(const std::string& field) {
  const std::string t = runtime::Trim(field);
  return t.empty() || ui::boxNumber(t).has_value();
}

void writeMemberRecords(int file, const std::vector<MemberRecord>& members) {
  for (const MemberRecord& m : members)
    runtime::Write(file, m.member, m.ip, m.tp, m.x, m.y, m.z, m.width, m.depth);
}

}  // namespace

SpaceFrameFileSet SpaceFrameFileSet::fromBase(const std::string& base) {
  return {base,          base + ".ddg", base + ".mac", base + ".max", base + ".ANG",
          base + ".CCC", base + ".CCL", base + ".COR", base + ".CVL"};
}

SpaceFrameFileSet SpaceFrameFileSet::fromChosenPath(const std::string& chosenPath) {
  return fromBase(FrameBaseName(chosenPath));
}

namespace {

// Why `path` cannot be written, or nothing when it can be.
std::optional<std::string> unwritableReason(const std::string& path) {
  if (auto off = host::whyOffTheDrive(path)) return off;
  try {
    host::locate(path);
  } catch (const runtime::Error& e) {
    return "it is no usable file name (" + e.description() + ")";
  }
  return host::whyUnwritable(path);
}

}  // namespace

std::optional<std::string> FirstUnwritable(const std::vector<std::string>& paths) {
  for (const std::string& path : paths)
    if (unwritableReason(path)) return path;
  return std::nullopt;
}

std::string WhyUnwritable(const std::string& path) {
  return unwritableReason(path).value_or("it cannot be opened for writing");
}

void ClearLeftTemporaries() {
  runtime::ClearEndedTemporaries(kWorkingFolder);
}

void WritePaperFileSet(const SpaceFrameFileSet& set, const PaperFileSet& files) {
  std::vector<std::string> targets = {kHandOverCounts, kHandOverMembers, set.ddg,
                                      set.mac,         set.max,          set.ang};
  if (files.writeScaleFile) targets.push_back(kScaleFile);
  if (auto bad = FirstUnwritable(targets)) runtime::raise(runtime::errPathFileAccess, *bad);
  ClearLeftTemporaries();

  // The drawing's files and the hand-over files go in place together: a crash in the middle
  // leaves the drawing set whole, as it was or as saved.
  runtime::SaveTogether together(kWorkingFolder);
  {
    ScopedFile counts(kHandOverCounts, OpenMode::Output);
    runtime::Write(counts, static_cast<double>(files.drawing.size()));
    runtime::Write(counts, files.jointCount);
    counts.close();
  }
  if (files.writeScaleFile) {
    ScopedFile scale(kScaleFile, OpenMode::Output);
    runtime::Write(scale, files.layout.scaleFactor);
    scale.close();
  }
  {
    ScopedFile drawing(set.ddg, OpenMode::Output);
    ScopedFile members(kHandOverMembers, OpenMode::Output);
    runtime::Write(drawing, static_cast<runtime::Integer>(files.frameType));
    for (const DrawingRecord& d : files.drawing)
      runtime::Write(drawing, d.member, d.x1, d.y1, d.x2, d.y2, d.ip, d.tp, d.length);
    writeMemberRecords(members, files.members);
    for (int f : {static_cast<int>(drawing), static_cast<int>(members)})
      runtime::Write(f, kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero);
    drawing.close();
    members.close();
  }
  {
    ScopedFile layout(set.mac, OpenMode::Output);
    runtime::Write(layout, files.layout.scaleFactor, files.layout.storeyCount,
                   files.layout.membersPerStorey);
    layout.close();
  }
  {
    ScopedFile floors(set.max, OpenMode::Output);
    for (const FloorRecord& r : files.floors) runtime::Write(floors, r.floor, r.member);
    runtime::Write(floors, kMinusOne, kZero);
    floors.close();
  }
  ScopedFile directions(set.ang, OpenMode::Output);
  for (const DirectionRecord& r : files.directions) runtime::Write(directions, r.cos, r.sin);
  directions.close();
  together.commit();
}

void WriteHandOverFromGeometry(const GeometryFile& geometry) {
  // The counts and the members go in place together, never the counts of one frame over the
  // members of another.
  runtime::SaveTogether together(kWorkingFolder);
  ScopedFile counts(kHandOverCounts, OpenMode::Output);
  ScopedFile members(kHandOverMembers, OpenMode::Output);
  runtime::Write(counts, geometry.memberCount);
  runtime::Write(counts, geometry.jointCount);
  writeMemberRecords(members, geometry.members);
  runtime::Write(members, kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero);
  counts.close();
  members.close();
  together.commit();
}

DrawingFile ReadDrawingFile(const std::string& path) {
  ScopedFile in(path, OpenMode::Input);
  DrawingFile file;
  file.frameType = runtime::CInt(field(nextRecord(in), 0));
  for (;;) {
    std::vector<double> f = nextRecord(in);
    if (runtime::CInt(field(f, 0)) == 0) break;
    file.members.push_back({field(f, 0), field(f, 1), field(f, 2), field(f, 3), field(f, 4),
                            field(f, 5), field(f, 6), field(f, 7)});
  }
  return file;
}

std::vector<std::string> FileLines(const std::string& path) {
  runtime::ScopedFile in(path, runtime::OpenMode::Input);
  std::vector<std::string> lines;
  while (!runtime::Eof(in)) lines.push_back(runtime::LineInput(in));
  return lines;
}

std::string GeometryFileProblem(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < 2; ++i) {
    if (i >= lines.size()) return "it ends before its two count lines";
    const std::optional<double> count = ui::boxNumber(runtime::Trim(lines[i]));
    if (!count || *count < 0 || *count != std::floor(*count))
      return "line " + std::to_string(i + 1) + " (\"" + lines[i] + "\") is not a count";
  }
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::vector<std::string> fields = runtime::SplitFields(lines[i], ',');
    const std::string line = std::to_string(i + 1);
    if (fields.size() < 8)
      return "line " + line + " (\"" + lines[i] + "\") holds fewer than eight fields";
    for (const std::string& f : fields)
      if (!fieldReads(f)) return "line " + line + " (\"" + lines[i] + "\") holds \"" + f + "\"";
    const std::string member = runtime::Trim(fields[0]);
    if (member.empty() || *ui::boxNumber(member) == 0) return {};
  }
  return "it ends before the record whose member number is 0";
}

GeometryFile ReadGeometryFile(const std::string& path) {
  const std::vector<std::string> lines = FileLines(path);
  if (const std::string why = GeometryFileProblem(lines); !why.empty())
    runtime::raise(runtime::errInputPastEnd, path + " is not a complete geometry file: " + why);
  GeometryFile file;
  file.memberCount = field(recordFields(lines[0]), 0);
  file.jointCount = field(recordFields(lines[1]), 0);
  // The check found the record whose member number is 0 or empty: the walk ends there.
  for (std::size_t i = 2;; ++i) {
    const std::vector<double> f = recordFields(lines[i]);
    if (field(f, 0) == 0) break;
    file.members.push_back({field(f, 0), field(f, 1), field(f, 2), field(f, 3), field(f, 4),
                            field(f, 5), field(f, 6), field(f, 7)});
  }
  return file;
}

std::vector<FloorRecord> ReadFloorFile(const std::string& path) {
  ScopedFile in(path, OpenMode::Input);
  std::vector<FloorRecord> floors;
  for (;;) {
    std::vector<double> f = nextRecord(in);
    if (runtime::CInt(field(f, 0)) == -1) break;
    floors.push_back({field(f, 0), field(f, 1)});
  }
  return floors;
}

std::vector<DirectionRecord> ReadDirectionFile(const std::string& path, int members) {
  ScopedFile in(path, OpenMode::Input);
  std::vector<DirectionRecord> directions;
  for (int m = 1; m <= members; ++m) {
    std::vector<double> f = nextRecord(in);
    directions.push_back({field(f, 0), field(f, 1)});
  }
  return directions;
}

LayoutRecord ReadLayoutFile(const std::string& path) {
  ScopedFile in(path, OpenMode::Input);
  std::vector<double> f = nextRecord(in);
  return {field(f, 0), field(f, 1), field(f, 2)};
}

}  // namespace kvt::frame3d
