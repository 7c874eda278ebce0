// The 3D frame file set that the drawing paper writes and reads back: the drawing file
// <base>.ddg, the layout file <base>.mac, the floor file <base>.max, the direction file
// <base>.ANG, and the hand-over files of the working folder through which the drawing reaches the
// geometry form. Every file is a record file (numbers as Write # gives them, comma separated).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kvt::frame3d {

inline constexpr const char* kHandOverCounts = R"(C:\KVT\threedim1.cvl)";
inline constexpr const char* kHandOverMembers = R"(C:\KVT\threedim.cvl)";
inline constexpr const char* kScaleFile = R"(C:\KVT\DIV.CVL)";
inline constexpr const char* kMemberLoadFile = R"(C:\KVT\input6.lod)";

// The files of one set: <base> followed by each extension, in the case the paper writes it.
struct SpaceFrameFileSet {
  std::string base, ddg, mac, max, ang, ccc, ccl, cor, cvl;
  static SpaceFrameFileSet fromBase(const std::string& base);
  // Cut at the first point of the file name (a point in a folder name does not cut).
  static SpaceFrameFileSet fromChosenPath(const std::string& chosenPath);
};

// One member of the drawing file: its line on the paper (twips), its joints and its length.
struct DrawingRecord {
  double member = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, ip = 0, tp = 0, length = 0;
  bool operator==(const DrawingRecord&) const = default;
};
// One member of the member table of a space frame (hand-over file, geometry file): its joints,
// the projections of its terminal point from its initial point and its section, in metres.
struct MemberRecord {
  double member = 0, ip = 0, tp = 0, x = 0, y = 0, z = 0, width = 0, depth = 0;
  bool operator==(const MemberRecord&) const = default;
};
struct FloorRecord {
  double floor = 0, member = 0;
};
struct DirectionRecord {
  double cos = 0, sin = 0;
};
struct LayoutRecord {
  double scaleFactor = 0, storeyCount = 0, membersPerStorey = 0;
};

// What a drawing file holds: the frame type of line 1 and the members up to the end record.
struct DrawingFile {
  int frameType = 1;
  std::vector<DrawingRecord> members;
};
// A geometry file: the member count and joint count of its first two lines and the members up
// to the first record whose member number is 0.
struct GeometryFile {
  double memberCount = 0, jointCount = 0;
  std::vector<MemberRecord> members;
};

// Everything FINISH and "Save Edit File" write, worked out before the first file is touched.
struct PaperFileSet {
  int frameType = 1;
  std::vector<DrawingRecord> drawing;
  std::vector<MemberRecord> members;  // the hand-over member records
  LayoutRecord layout;
  std::vector<FloorRecord> floors;
  std::vector<DirectionRecord> directions;
  double jointCount = 0;              // frame joints without the supports, as the user gave it
  bool writeScaleFile = true;         // FINISH writes DIV.CVL, "Save Edit File" does not
};

// The first of the paths that cannot be written (outside the drive, a folder, a read-only file, a
// missing folder), or nothing when all can.
std::optional<std::string> FirstUnwritable(const std::vector<std::string>& paths);
// Why `path` (one FirstUnwritable gave) cannot be written, as the end of a sentence: "it lies
// outside drive C:", "its folder C:\X does not exist", "it is a folder", "it is read-only".
std::string WhyUnwritable(const std::string& path);

// Removes what saves cut short (the suite killed between writing a file's temporary and putting
// it in place) left, wherever they wrote: a save starts by clearing them. Only the temporaries
// those saves made go, never a file of the user's named like one.
void ClearLeftTemporaries();

// Writes the set and the hand-over files: the paths checked first, so that a set is written whole
// or not at all. Raises the error of the first path that cannot be written.
void WritePaperFileSet(const SpaceFrameFileSet& set, const PaperFileSet& files);

// The hand-over files from a saved geometry file: its counts and members, closed by a record of
// nine zeros (the geometry form stops at the first record whose member number is 0).
void WriteHandOverFromGeometry(const GeometryFile& geometry);

// Readers. Each raises when its file is missing or a record is short; the drawing and geometry
// readers stop at the first record whose member number is 0, the floor reader at -1.
DrawingFile ReadDrawingFile(const std::string& path);
GeometryFile ReadGeometryFile(const std::string& path);
// The lines of a file as the readers take them.
std::vector<std::string> FileLines(const std::string& path);
// Why the lines of a geometry file are not the whole file Finish writes, as the end of a
// sentence; empty when they are: two count lines, then member records of eight fields, each
// empty or a number, up to the one whose member number is 0 or empty. ReadGeometryFile raises
// 62 with this reason, naming the file.
std::string GeometryFileProblem(const std::vector<std::string>& lines);
std::vector<FloorRecord> ReadFloorFile(const std::string& path);
std::vector<DirectionRecord> ReadDirectionFile(const std::string& path, int members);
LayoutRecord ReadLayoutFile(const std::string& path);

}  // namespace kvt::frame3d
