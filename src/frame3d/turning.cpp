#include "frame3d/turning.h"

#include <cmath>

#include "frame3d/paper_geometry.h"

namespace kvt::frame3d {

void turnEnd(double& x, double& y, double cx, double cy, double r, double half) {
  if (x == cx && y == cy) return;
  auto deg = [](double v) { return paper::toDegrees(std::atan(v)); };
  // The quarter the end lies in and its angle from the quarter's first half-axis.
  int quarter;
  double a = 0;
  if (x > cx && y >= cy) {
    quarter = 0;
    if (y > cy) a = deg((y - cy) / (x - cx));
  } else if (x <= cx && y > cy) {
    quarter = 1;
    if (x < cx) a = deg((cx - x) / (y - cy));
  } else if (x < cx && y <= cy) {
    quarter = 2;
    if (y < cy) a = deg((cy - y) / (cx - x));
  } else {
    quarter = 3;
    if (x > cx) a = deg((x - cx) / (cy - y));
  }
  const double c = 2 * r * std::sin(paper::toRadians(half));
  const double beta = paper::toRadians(90 - (a + half));
  const double sb = std::sin(beta), cb = std::cos(beta);
  switch (quarter) {
    case 0:
      x -= c * cb;
      y += c * sb;
      break;
    case 1:
      x -= c * sb;
      y -= c * cb;
      break;
    case 2:
      x += c * cb;
      y -= c * sb;
      break;
    default:
      x += c * sb;
      y += c * cb;
  }
}

double distanceFrom(double x, double y, double cx, double cy) {
  if (y == cy) return std::abs(x - cx);
  if (x == cx) return std::abs(y - cy);
  return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
}

}  // namespace kvt::frame3d
