// The rolled steel sections the steel estimate offers, list by list: designation, weight per
// metre (kg/m) and area (cm2; for two angles back to back the area of one angle and the weight
// of the pair).
#pragma once

#include <string>
#include <vector>

namespace kvt::quantity {

struct RolledSection {
  const char* name;
  double kgPerMetre;
  double areaCm2;
};

extern const std::vector<RolledSection> kISections;     // type 1
extern const std::vector<RolledSection> kChannels;      // type 2
extern const std::vector<RolledSection> kAngles;        // type 3
extern const std::vector<RolledSection> kTees;          // type 4
extern const std::vector<RolledSection> kDoubleAngles;  // type 5

}  // namespace kvt::quantity
