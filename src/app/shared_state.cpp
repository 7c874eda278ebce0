#include "app/shared_state.h"

#include "app/engine_launch.h"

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
