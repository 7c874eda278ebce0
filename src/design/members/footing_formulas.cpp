#include "design/members/footing_formulas.h"

#include "design/core/foundations/footing.h"
#include "design/core/is456_tables.h"
#include "design/members/calc_support.h"
#include "runtime/numbers.h"

namespace kvt::members {

using runtime::divide;

double footingSteelMass(double ast, double length) {
  return ast / 1000000 * 7850 * length;
}

BarScheduleRow footingBars(double ast, double width, double cover, double dia) {
  double a = is456::barArea(dia);
  BarScheduleRow r;
  r.spacing = divide(width * 1000 - cover * 2 * 1000, divide(ast, a));
  r.count = runtime::Int(ast / a + 1);
  return r;
}

BarSchedule barSchedule(double ast, double width, double cover, double length) {
  BarSchedule s;
  s.mass = footingSteelMass(ast, length);
  for (std::size_t i = 0; i < kFootingBars.size(); ++i)
    s.rows[i] = footingBars(ast, width, cover, kFootingBars[i]);
  return s;
}

std::string soilPressureVerdict(double q, double sbc, const std::string& remedy) {
  if (!(sbc > 0))
    return "S.B.C is not given (0): the soil pressure is not checked; write the S.B.C in KN/M2 "
           "and calculate again";
  // A size that meets the capacity exactly passes whatever the rounding of its pressure.
  if (design::withinBearing(q, sbc))
    return "Max. soil pressure " + num(q) + " <= S.B.C " + num(sbc) + " KN/M2: PASS";
  return "Max. soil pressure " + num(q) + " > S.B.C " + num(sbc) + " KN/M2: FAILS, " + remedy;
}

}  // namespace kvt::members
