#include "design/common/is456.h"

#include "runtime/numbers.h"

namespace kvt::is456 {

using runtime::divide;
using runtime::Sqr;

double concreteShearStrength(double fck, double pt) {
  double beta = divide(0.8 * fck, 6.89 * pt);
  if (!(beta >= 1)) beta = 1;
  return divide(0.85 * Sqr(0.8 * fck) * (Sqr(1 + 5 * beta) - 1), 6 * beta);
}

std::optional<double> lowSteelShearStrength(double fck, double pt) {
  if (pt > 0.15) return std::nullopt;
  if (fck == 15 || fck == 20) return 0.28;
  if (fck == 25 || fck == 30 || fck == 35) return 0.29;
  if (fck == 40) return 0.3;
  return std::nullopt;
}

double tabulatedShearStrength(double fck, double pt) {
  if (auto low = lowSteelShearStrength(fck, pt)) return *low;
  return concreteShearStrength(fck, pt);
}

double tensionSteelPercent(double r, double fck, double fy) {
  return 50 * divide(fck, fy) * (1 - Sqr(1 - divide(4.598 * r, fck)));
}

double barArea(double dia) {
  return 3.14 * dia * dia / 4;
}

}  // namespace kvt::is456
