// Where the plane editors judge a load's distance from a member's initial point, before the
// member takes it.
#pragma once

#include <string>

#include "app/shared_state.h"

namespace kvt::frame2d {

// A distance from IP given for load k of a slot (10 the triangle's apex, 11 to 17 the point
// loads' places) lies on the member, 0 to its length, judged as the input preparer judges the
// files the editor saves: each figure to the places it is written with, the projections as the
// member file writes them and the distance as `typed` (as the load file writes it where no text
// was typed), so that a distance typed past the end by no more than their rounding is taken (the
// preparer sets it at the end and says so). Why one beyond that is refused, naming the member,
// the load, the distance, the length and the rounding allowed; empty when it is on the member,
// when k is no distance or when the slot's projections are not known yet.
std::string loadDistanceRefusal(const FrameModel2D& model, int k, int slot, double distance,
                                const std::string& typed = {});

}  // namespace kvt::frame2d
