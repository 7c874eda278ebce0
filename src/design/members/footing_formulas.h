// The footing and wall calculators' own design rules beside the shared IS 456 relations: the bar
// schedule of a footing for the five bar diameters. Punching shear and bearing are the design
// library's (design/core/foundations/footing.h).
#pragma once

#include <array>
#include <string>

namespace kvt::members {

// Bar diameters a footing's schedule offers, in the order its tables list them.
constexpr std::array<double, 5> kFootingBars = {8, 10, 12, 16, 20};

struct BarScheduleRow {
  double count = 0;    // Int(Ast / a + 1)
  double spacing = 0;  // clear width between the covers over the exact quotient Ast / a, mm
};
struct BarSchedule {
  std::array<BarScheduleRow, 5> rows;  // by kFootingBars
  double mass = 0;                     // kg, for bars `length` long
};

// Ast (mm2) spread across `width` (m) with effective cover `cover` (m), bars `length` (m) long.
// A steel area of 0 is a division by zero in the spacing (error 11).
double footingSteelMass(double ast, double length);
BarScheduleRow footingBars(double ast, double width, double cover, double dia);
BarSchedule barSchedule(double ast, double width, double cover, double length);

// The verdict of a service soil pressure `q` against the bearing capacity `sbc` (both kN/m2):
// "Max. soil pressure q <= S.B.C sbc KN/M2: PASS", "... > ...: FAILS, <remedy>", or, with no
// capacity given, that the pressure is not checked.
std::string soilPressureVerdict(double q, double sbc, const std::string& remedy);

}  // namespace kvt::members
