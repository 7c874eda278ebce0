// What the general and the northlight folded plate runs share: the plate table record, numbers
// as the record files hold them, and the files the second stage continues.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/record_lines.h"

namespace kvt::analysis {
class ResultSet;
struct RunEnd;
}  // namespace kvt::analysis

namespace kvt::analysis::folded {

// Pounds per cubic foot of plate: the roof's self-weight as the runs have always taken it.
constexpr double kSelfWeight = 158.415;
constexpr int kMostPlates = 20;

// One record of the plate table, in the order of its nine fields.
struct Plate {
  double dx = 0, dy = 0, m0 = 0, t = 0, area = 0, z = 0, w = 0, theta = 0, phi = 0;
  double width() const { return std::sqrt(dx * dx + dy * dy); }
};
using Plates = std::vector<Plate>;  // plate i in slot i; slot 0 unused

// The pass with the loads, or a correction step's pass with a unit transverse moment.
enum class Pass { Loads, Unit };

// A number as a record file holds it: what the next pass reads back.
double asWritten(double v);
Plate asWritten(const Plate& p);

// Refuses a plate whose table (from its widths, thickness and loads) holds a number that is not
// finite, before the table is written: the next pass would read it back as a wrong number.
void checkPlate(int i, const Plate& p);

// Refuses values that are not finite before they are written, saying what they are.
void requireFinite(const std::vector<double>& values, const std::string& what);

// One record line of the values, as Write # gives them.
void writeRecord(int file, const std::vector<double>& values);
void writePlate(int file, const Plate& p);

// The whole of a file as it stands; nothing when it is missing.
std::string readWhole(const std::string& path);

// The second stage continues the first stage's report: without it there is nothing to continue.
void requireFirstStageReport(const std::string& folder);

// The edge flag of plate i from CONDIT.CVL: 0 or 1, refused otherwise.
double readEdgeFlag(RecordLines& condit, int i);

// What a refusal about ANGLE.CVL adds: no form of the suite writes it, and how it is written.
extern const char* const kAngleFileByHand;

// Plate i's pair of lines of ANGLE.CVL, searched from the start of the file (the pairs may stand
// in any order): dx, dy and t, the inclination and the angle to the next plate (0 for the last
// plate); its area and section modulus from them. Refuses a missing pair and a plate without
// width or thickness.
void readPlateAngles(RecordLines& angle, int i, int n, Plate& plate);

// The load intensity of plate i from its block of TINPUT2.LOD: the last load before the block's
// closing record; a plate without loads keeps `previous`.
double nextPlateLoad(RecordLines& loads, int i, double previous);

// Writes `kept`, a file's text as an earlier run left it, to open file `file` for more records
// to follow: with its last line ended, so that the next record starts a line of its own even
// when the text lost its last line end.
void continueRecords(int file, const std::string& kept);
// Appends `line` as a quoted record to the report at `path`, as far as that can be done.
void appendReportLine(const std::string& path, const std::string& line) noexcept;

// The files the second stage rewrites or continues, whichever run it follows.
extern const std::vector<std::string> kSecondStageFiles;

// Runs one stage into its result files, all of them or none. The second stage first reads what the
// first left behind; without it those files stay as they are and FOLDCT.DOC ends with the reason.
RunEnd runStage(const std::string& folder, bool secondStage,
                const std::vector<std::string>& firstStageFiles,
                const std::function<void()>& readFirstStage,
                const std::function<RunEnd(ResultSet&)>& execute, const std::string& stopPrefix);

}  // namespace kvt::analysis::folded
