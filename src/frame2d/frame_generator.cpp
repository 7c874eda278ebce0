#include "frame2d/frame_generator.h"

#include <optional>
#include <vector>

#include "runtime/error.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

// A cancelled box or an answer that is no number stops the generator at that prompt, through
// the caller's trap, so that what was drawn stays; a slip is named first.
double askNumber(const std::string& prompt) {
  const std::optional<double> n = ui::InputNumber(prompt, "Please write a number.");
  if (!n) runtime::raise(runtime::errTypeMismatch);
  return *n;
}

}  // namespace

bool generateRegularFrame(const RegularFrameQuestions& questions,
                          const std::function<bool(int members)>& counted,
                          const std::function<void(double, double, double, double)>& member) {
  const int bays = runtime::CInt(askNumber("write number of bays in the frame"));
  const int storeys = runtime::CInt(askNumber(questions.storeys));
  const double height = askNumber("write typical height of the storey");
  if (bays < 0 || storeys < 0) {
    ui::MsgBox("The numbers of bays and storeys cannot be less than zero");
    return false;
  }
  const int columns = (bays + 1) * (storeys + 1);
  const int members = columns + bays * (storeys + 1);
  if (!counted(members)) return false;

  // Tops of the columns by their number from 1, for the beams that join them.
  struct Point {
    double x = 0, y = 0;
  };
  std::vector<Point> top(columns + 1);
  double x = 0;
  int n = 0;
  for (int line = 0; line <= bays; ++line) {
    if (line > 0) x = x + askNumber("WRITE WIDTH OF BAY" + std::to_string(line));
    // Each storey starts where the one below ended: the heights are sums of repeated
    // additions, as the beams that meet them are.
    double y = 0;
    for (int s = 0; s <= storeys; ++s) {
      ++n;
      double y2 = y + height;
      top[n] = {x, y2};
      member(x, y, x, y2);
      y = y2;
    }
  }

  int floor = 1, bay = 1, current = 1;
  for (int k = columns + 1; k <= members; ++k) {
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
