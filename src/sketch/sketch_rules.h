// The sketch: its entity table, the colours of its codes, the angle and line rules that entry,
// open and undo share, and the sketch file.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "runtime/numbers.h"
#include "ui/types.h"

namespace kvt::sketch {

using runtime::Single;

constexpr int kEntityRows = 501;  // rows 0 to 500
constexpr int kLine = 1, kArc = 2, kDot = 3;

// One row per entity: dot (x, y, x+25, y+25, x+25, y+25, 3, code), line (start, end, 0, 0, 1,
// code), arc (centre, start point, end point, 2, code).
using EntityRow = std::array<double, 8>;
using EntityTable = std::array<EntityRow, kEntityRows>;

// The colour a code is drawn in: 1 black, 2 red, 3 blue, 4 yellow, anything else black.
ui::Color codeColor(double code);
bool isColorCode(double code);  // 1 to 4

// The direction of (dx, dy) from a centre, anticlockwise on the screen from +x, in (0, 2 pi].
Single ATan3(Single dx, Single dy);

// Moves the start point of a line so that a nearly level line becomes level at the end point's
// height, or else a nearly plumb one plumb at the end point's x; the end point stays.
void straighten(Single& x1, Single& y1, Single x2, Single y2);

// The circle an arc or dot row is drawn as: centre, radius and the two angles.
struct RowCircle {
  Single cx = 0, cy = 0, radius = 0, start = 0, end = 0;
};
RowCircle circleOf(const EntityRow& row);

// The full turn the canvas accepts: an angle of a whole turn in single precision lies a hair
// beyond it.
double canvasAngle(Single a);

// The sketch file: one record of eight numbers per entity, the end record of eight zeros, and
// the note between double quotes, as it stands.
std::string sketchFileText(const EntityTable& table, int count, const std::string& note);

struct ReadSketch {
  int count = 0;               // rows read into the table
  bool complete = false;       // the end record was found
  std::optional<std::string> note;  // the note record, when the file has one
  // Where reading stopped short of the end record: at the 502nd entity, at a line that is
  // neither an entity nor the end record (its number from 1 and how many values it holds), or
  // at the end of the file.
  enum class Stop { EndRecord, TooManyEntities, NotAnEntity, EndOfFile } stop = Stop::EndOfFile;
  int stopLine = 0;
  int stopFields = 0;
};
// Reads a sketch file's text into the table, row by row from row 0. Reading stops at the end
// record, at a line that is neither an entity nor the end record, or after 501 entities. Lines
// end in CR LF, LF or CR alike. The note runs from the first double quote after the end record
// to the last one of the file, so that quotes inside it read back.
ReadSketch readSketchText(const std::string& text, EntityTable& table);

// What a reader who stopped short tells the user: what was read of the file at `path` and what
// was not; empty when the file was read whole.
std::string sketchReadShortfall(const ReadSketch& read, const std::string& path);

}  // namespace kvt::sketch
