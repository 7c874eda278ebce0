#include "frame2d/frame_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "runtime/error.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

// The answers of the prompts, each asked until it is a number it can be ("1,5" bays, "3m" of
// height, are refused, quoting them); none for a cancelled box.
std::optional<double> askCount(const std::string& prompt, const std::string& caption) {
  return ui::InputWhole(prompt, caption, 0, 32767);
}
std::optional<double> askLength(const std::string& prompt, const std::string& caption) {
  return ui::InputValue(prompt, caption, ui::Need::AboveZero);
}

}  // namespace

bool generateRegularFrame(const RegularFrameQuestions& questions,
                          const std::function<bool(int members)>& counted,
                          const std::function<void(double, double, double, double)>& member) {
  const std::optional<double> bayAnswer =
      askCount("write number of bays in the frame", "Number of bays");
  if (!bayAnswer) return false;
  const std::optional<double> storeyAnswer = askCount(questions.storeys, "Number of storeys");
  if (!storeyAnswer) return false;
  const std::optional<double> height =
      askLength("write typical height of the storey", "Typical height of the storey");
  if (!height) return false;
  // A count past 16 bits is held at the bound: far too many members for any drawing to take.
  auto whole = [](double v) {
    return std::fabs(v) < 32767.5 ? runtime::CInt(v) : runtime::Integer(v < 0 ? -32768 : 32767);
  };
  const int bays = whole(*bayAnswer);
  const int storeys = whole(*storeyAnswer);
  if (bays < 0 || storeys < 0) {
    ui::MsgBox("The numbers of bays and storeys cannot be less than zero");
    return false;
  }
  const long long columns = (bays + 1LL) * (storeys + 1LL);
  const long long planned = columns + 1LL * bays * (storeys + 1LL);
  if (!counted(static_cast<int>(std::min<long long>(planned, std::numeric_limits<int>::max()))))
    return false;
  const int members = static_cast<int>(planned);

  // Every width is asked before a line is drawn: a box given up half way leaves the drawing as
  // it was, not a frame cut short.
  std::vector<double> widths;
  for (int line = 1; line <= bays; ++line) {
    const std::optional<double> w = askLength("WRITE WIDTH OF BAY" + std::to_string(line),
                                              "Width of bay " + std::to_string(line));
    if (!w) return false;
    widths.push_back(*w);
  }

  // Tops of the columns by their number from 1, for the beams that join them.
  struct Point {
    double x = 0, y = 0;
  };
  std::vector<Point> top(static_cast<std::size_t>(columns) + 1);
  double x = 0;
  int n = 0;
  for (int line = 0; line <= bays; ++line) {
    if (line > 0) x = x + widths[line - 1];
    // Each storey starts where the one below ended: the heights are sums of repeated
    // additions, as the beams that meet them are.
    double y = 0;
    for (int s = 0; s <= storeys; ++s) {
      ++n;
      double y2 = y + *height;
      top[n] = {x, y2};
      member(x, y, x, y2);
      y = y2;
    }
  }

  int floor = 1, bay = 1, current = 1;
  for (int k = static_cast<int>(columns) + 1; k <= members; ++k) {
    if (bay > bays) {
      ++floor;
      current = floor;
      bay = 1;
    }
    ++bay;
    int next = current + storeys + 1;
    member(top[current].x, top[current].y, top[next].x, top[next].y);
    current = next;
  }
  return true;
}

}  // namespace kvt
