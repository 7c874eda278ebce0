#include "pages/resultant.h"

#include <cmath>


namespace kvt::pages {

ForceKind kindOf(const SpaceForce& f) {
  bool samePlan = f.x1 == f.x2 && f.y1 == f.y2;
  if (samePlan && f.z2 > 0) return ForceKind::Vertical;
  if (!samePlan && f.z2 >= 0) return ForceKind::General;
  return ForceKind::Degenerate;
}

ForceParts resolveForce(const SpaceForce& f) {
  ForceParts r;
  r.kind = kindOf(f);
  r.planLength = std::sqrt((f.x2 - f.x1) * (f.x2 - f.x1) + (f.y2 - f.y1) * (f.y2 - f.y1));
  r.forceLength = std::sqrt(f.z2 * f.z2 + r.planLength * r.planLength);
  const double p = f.load;
  switch (r.kind) {
    case ForceKind::Vertical:
      r.fz = f.z2 / r.forceLength * p;
      r.mx = f.z2 / r.forceLength * p * f.y1;
      r.my = f.z2 / r.forceLength * p * f.x1 * (-1);
      break;
    case ForceKind::General:
      // In this order and with these groupings, so that the sums round as they always have.
      r.fx = r.planLength / r.forceLength * p * ((f.x1 - f.x2) / r.planLength) * (-1);
      r.fy = r.planLength / r.forceLength * p * ((f.y1 - f.y2) / r.planLength) * (-1);
      r.fz = f.z2 / std::sqrt(f.z2 * f.z2 + r.planLength * r.planLength) * p;
      if (p > 0) {
        r.mzFromFy = f.x1 * r.fy;
        r.mzFromFx = f.y1 * r.fx * (-1);
      } else {
        r.mzFromFy = f.x2 * r.fy;
        r.mzFromFx = f.y2 * r.fx * (-1);
      }
      r.mz = r.mzFromFy + r.mzFromFx;
      r.mx = r.fz * f.y1;
      r.my = r.fz * f.x1 * (-1);
      break;
    case ForceKind::Degenerate:
      break;
  }
  return r;
}

}  // namespace kvt::pages
