// The 26 load kinds that the load form gives by mouse: the list entry, and the components with
// the prompt that asks each one's value.
#pragma once

#include <array>
#include <string>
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

// Why a distance from I.P given for component k of a member is refused: beyond the member, 0 to
// its length in APM12.CVL, judged as the input preparer judges the files the form saves, each
// figure to the places it is written with (the distance as `typed`, or as the load file writes
// it where no text was typed), so that one past the end by no more than their rounding is taken.
// Empty when it lies on the member, when k is no distance or when the member's length is not
// known.
std::string distanceRefusal(int k, double member, double distance, const std::string& typed = {});

}  // namespace kvt::frame3d
