#include "pages/sizing.h"

#include <cmath>

#include "runtime/numbers.h"

namespace kvt::pages {

namespace {

// The next multiple of `step` at or above the value (a value on a multiple stays).
double upTo(double value, double step) {
  double n = std::ceil(value / step);
  return n * step;
}

}  // namespace

double beamDepth(BeamSupport support, double span) {
  double k = span > 10 ? runtime::divide(10, span) : 1;
  double depth = 0;
  const double lowerLimit = span * 3.28 * 25.25;
  switch (support) {
    case BeamSupport::Cantilever:
      depth = runtime::divide(1000 * span, 2.67 * k);
      break;
    case BeamSupport::SimplySupported:
      depth = runtime::divide(1000 * span, 20 * k);
      if (lowerLimit > depth) depth = lowerLimit;
      break;
    case BeamSupport::Continuous:
      depth = runtime::divide(1000 * span, 27 * k);
      if (lowerLimit > depth) depth = lowerLimit;
      break;
    case BeamSupport::None:
      break;
  }
  if (depth <= 300) return 300;
  if (depth <= 1500) return upTo(depth, 50);
  return depth;
}

double beamBreadth(BeamSupport support, double span, double shownDepth) {
  double d = shownDepth - 25;
  bool cantilever = support == BeamSupport::Cantilever;
  double b1 = runtime::Sqr(1000 * span * d / (cantilever ? 100 : 250));
  double b2 = 1000 * span / (cantilever ? 25 : 60);
  double b = b1 > b2 ? b2 : b1;
  if (b <= 250) return 250;
  if (b <= 300) return 300;
  if (b <= 1500) return upTo(b, 50);
  return b;
}

std::optional<double> columnFactor(double storeys, double beams) {
  if (storeys < 1 || storeys != std::floor(storeys)) return std::nullopt;
  int column = storeys == 1 ? 0 : storeys == 2 ? 1 : 2;
  static constexpr double factors[3][3] = {{6.0, 2.3, 1.8}, {4.5, 2.0, 1.4}, {1.0, 1.0, 1.0}};
  if (beams == 2) return factors[0][column];
  if (beams == 3) return factors[1][column];
  if (beams == 4) return factors[2][column];
  return std::nullopt;
}

double columnLoad(double storeys, double beams, double beamLoad, double factor) {
  double a = beamLoad * 0.5 * beams;
  return (a + 0.1 * a) * storeys * factor;
}

double columnArea(double load, double steelPercent, double fy, double fck) {
  return runtime::divide(runtime::divide(load * 1000, (0.67 * fy - 0.4 * fck) * steelPercent / 100 +
                                                          0.4 * fck),
                         1e6);
}

double slabDepth(double shortSpan, double divisor) {
  double depth = 1000 * shortSpan / divisor + 25;
  if (depth <= 100) return 100;
  if (depth <= 500) return upTo(depth, 25);
  return depth;
}

}  // namespace kvt::pages
