#include "sketch/sketch_rules.h"

#include <cmath>

#include "app/file_function.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace kvt::sketch {

namespace {
constexpr double kHalfPi = 3.14159265358979 / 2;
constexpr double kThreeHalfPi = 4.712388980384685;
constexpr double kPi = 3.14159265358979;
constexpr double kFullTurn = 6.28318530717958;
constexpr Single kBand = 125;
}  // namespace

bool isColorCode(double code) {
  return code == 1 || code == 2 || code == 3 || code == 4;
}

ui::Color codeColor(double code) {
  if (code == 2) return 255;
  if (code == 3) return 16711680;
  if (code == 4) return 65535;
  return 0;
}

Single ATan3(Single dx, Single dy) {
  double a;
  if (dy < 0)
    a = std::atan(static_cast<double>(dx) / dy) + kHalfPi;
  else if (dy > 0)
    a = std::atan(static_cast<double>(dx) / dy) + kThreeHalfPi;
  else
    a = dx < 0 ? kPi : kFullTurn;
  return static_cast<Single>(a);
}

void straighten(Single& x1, Single& y1, Single x2, Single y2) {
  if (x1 > x2 && y1 - kBand < y2 && y2 < y1 + kBand) y1 = y2;
  if (x2 > x1 && y2 - kBand < y1 && y1 < y2 + kBand) y1 = y2;
  if (y1 > y2 && x1 - kBand < x2 && x2 < x1 + kBand) x1 = x2;
  if (y2 > y1 && x2 - kBand < x1 && x1 < x2 + kBand) x1 = x2;
}

RowCircle circleOf(const EntityRow& row) {
  RowCircle c;
  c.cx = static_cast<Single>(row[0]);
  c.cy = static_cast<Single>(row[1]);
  const double sx = row[2] - row[0], sy = row[3] - row[1];
  c.radius = static_cast<Single>(std::sqrt(sx * sx + sy * sy));
  c.start = ATan3(static_cast<Single>(sx), static_cast<Single>(sy));
  c.end = ATan3(static_cast<Single>(row[4] - row[0]), static_cast<Single>(row[5] - row[1]));
  return c;
}

double canvasAngle(Single a) {
  return std::min(static_cast<double>(a), 6.283185307179586);
}

std::string sketchFileText(const EntityTable& table, int count, const std::string& note) {
  std::string text;
  for (int r = 0; r < count && r < kEntityRows; ++r) {
    for (int f = 0; f < 8; ++f) {
      if (f) text += ',';
      text += runtime::writeNumberText(table[r][f]);
    }
    text += "\r\n";
  }
  text += "0,0,0,0,0,0,0,0\r\n";
  text += '"' + note + "\"\r\n";
  return text;
}

ReadSketch readSketchText(const std::string& text, EntityTable& table) {
  ReadSketch result;
  std::size_t pos = 0;
  for (int lineNo = 1; pos < text.size(); ++lineNo) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    pos = end + runtime::lineEndLength(text, end);
    const std::vector<double> fields = recordFields(line);
    const bool endRecord = fields.size() >= 4 && fields[0] == 0 && fields[1] == 0 &&
                           fields[2] == 0 && fields[3] == 0;
    if (endRecord) {
      result.complete = true;
      result.stop = ReadSketch::Stop::EndRecord;
      std::size_t open = text.find('"', pos);
      std::size_t close = text.rfind('"');
      if (open != std::string::npos && close != std::string::npos && close > open)
        result.note = text.substr(open + 1, close - open - 1);
      return result;
    }
    if (fields.size() < 8 || result.count >= kEntityRows) {
      result.stop = fields.size() < 8 ? ReadSketch::Stop::NotAnEntity
                                      : ReadSketch::Stop::TooManyEntities;
      result.stopLine = lineNo;
      result.stopFields = line.empty() ? 0 : static_cast<int>(fields.size());
      return result;
    }
    for (int f = 0; f < 8; ++f) table[result.count][f] = fields[f];
    ++result.count;
  }
  return result;
}

std::string sketchReadShortfall(const ReadSketch& read, const std::string& path) {
  // "the 3 entities before it were read", "the 1 entity before it was read", "no entity ..."
  auto wereRead = [&](const std::string& which) {
    if (read.count == 0) return "no entity" + which + " was read";
    if (read.count == 1) return "the 1 entity" + which + " was read";
    return "the " + std::to_string(read.count) + " entities" + which + " were read";
  };
  const std::string keeps = ", and the note box keeps the note it held.";
  switch (read.stop) {
    case ReadSketch::Stop::EndRecord:
      return {};
    case ReadSketch::Stop::TooManyEntities:
      return path + " holds more than " + std::to_string(kEntityRows) +
             " drawing entities: the first " + std::to_string(read.count) +
             " were read; the rest and the note were not" + keeps;
    case ReadSketch::Stop::NotAnEntity:
      return path + ": line " + std::to_string(read.stopLine) +
             " is neither a drawing entity nor the end record (it holds " +
             std::to_string(read.stopFields) + (read.stopFields == 1 ? " value" : " values") +
             " where an entity has 8): " + wereRead(" before it") +
             "; the lines after it and the note were not" + keeps;
    case ReadSketch::Stop::EndOfFile:
      break;
  }
  return path + " ends before its end record (a line of eight zeros): " + wereRead(" it holds") +
         "; it has no note" + keeps;
}

}  // namespace kvt::sketch
