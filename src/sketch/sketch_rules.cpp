#include "sketch/sketch_rules.h"

#include <cmath>

#include "app/file_function.h"
#include "runtime/numbers.h"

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
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    std::size_t next = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(pos, (end == std::string::npos ? text.size() : end) - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pos = next;
    std::vector<double> fields = recordFields(line);
    if (fields.size() < 4) return result;
    if (fields[0] == 0 && fields[1] == 0 && fields[2] == 0 && fields[3] == 0) {
      result.complete = true;
      std::size_t open = text.find('"', pos);
      std::size_t close = text.rfind('"');
      if (open != std::string::npos && close != std::string::npos && close > open)
        result.note = text.substr(open + 1, close - open - 1);
      return result;
    }
    if (fields.size() < 8 || result.count >= kEntityRows) return result;
    for (int f = 0; f < 8; ++f) table[result.count][f] = fields[f];
    ++result.count;
  }
  return result;
}

}  // namespace kvt::sketch
