// The 26 load kinds that the load form gives by mouse: the list entry, and the components with
// the prompt that asks each one's value.
#pragma once

#include <array>
#include <vector>

namespace kvt::frame3d {

struct LoadKindValue {
  const char* prompt;
  int component;  // 1 to 34
};
struct LoadKind {
  const char* name;
  std::vector<LoadKindValue> values;
};

const std::array<LoadKind, 26>& loadKinds();

}  // namespace kvt::frame3d
