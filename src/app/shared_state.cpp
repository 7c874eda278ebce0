#include "app/shared_state.h"

#include "app/engine_launch.h"

#include <cmath>
#include <initializer_list>

namespace kvt {

DrawingData& shared() {
  static DrawingData data;
  return data;
}

const FrameModel2D::Slots& FrameModel2D::load(int k) const {
  const Slots* loads[loadCount] = {&memberUdl,     &memberTriLoad,     &memberP1,       &memberP2,
                             &memberP3,      &memberP4,          &memberP5,       &memberP6,
                             &memberP7,      &memberTriApexDist, &memberP1Dist,   &memberP2Dist,
                             &memberP3Dist,  &memberP4Dist,      &memberP5Dist,   &memberP6Dist,
                             &memberP7Dist,  &memberVdlIp,       &memberVdlTp,    &memberMomentIp,
                             &memberMomentTp};
  if (k < 1 || k > loadCount) runtime::raise(runtime::errSubscript);
  return *loads[k - 1];
}

void FrameModel2D::setProjections(int slot) {
  memberDx(slot) = (memberX2(slot) - memberX1(slot)) / 10000;
  memberDy(slot) = (memberY2(slot) - memberY1(slot)) / 10000;
}

std::string FrameModel2D::distanceRefusal(int k, int slot, double distance) const {
  static const char* const kLoads[] = {"the apex of the triangular load", "P(1)", "P(2)",
                                       "the axial load P(3)", "the axial load P(4)", "P(5)",
                                       "P(6)", "P(7)"};
  if (k < 10 || k > 17) return {};
  const double length = std::hypot(memberDx(slot), memberDy(slot));
  // Only rounding is forgiven: the length itself, typed as the screen shows it.
  const double slack = 1e-9 * length;
  if (!(length > 0) || (distance >= -slack && distance <= length + slack)) return {};
  return "Member " + runtime::CStr(memberIndex(slot) + 1) + ": the distance of " + kLoads[k - 10] +
         " from IP, " + runtime::CStr(distance) + " m, is beyond the member, which is " +
         runtime::CStr(length) + " m long. Give a distance from 0 to " + runtime::CStr(length) +
         " m.";
}

void FrameModel2D::clearMembers() {
  for (Slots* s : {&memberX1, &memberY1, &memberX2, &memberY2, &memberIp, &memberTp, &memberDx,
                   &memberDy, &memberWidth, &memberDepth})
    s->erase();
  for (int k = 1; k <= loadCount; ++k) load(k).erase();
  memberIndex.erase();
}

const SpaceFrameLoads::Slots& SpaceFrameLoads::loadComponent(int k) const {
  if (k < 1 || k > componentCount) runtime::raise(runtime::errSubscript);
  return loadComponents[k - 1];
}

void resetShared() {
  shared() = DrawingData{};
  forgetReportsLeft();
}

}  // namespace kvt
