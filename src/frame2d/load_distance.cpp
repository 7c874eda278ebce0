#include "frame2d/load_distance.h"

#include "analysis/joint_places.h"
#include "runtime/numbers.h"

namespace kvt::frame2d {

std::string loadDistanceRefusal(const FrameModel2D& m, int k, int slot, double distance,
                                const std::string& typed) {
  static const char* const kLoads[] = {"the apex of the triangular load", "P(1)", "P(2)",
                                       "the axial load P(3)", "the axial load P(4)", "P(5)",
                                       "P(6)", "P(7)"};
  if (k < 10 || k > 17) return {};
  // The projections as the saved member file writes them; the distance as typed.
  using analysis::writtenPlaces;
  const double d[] = {m.memberDx(slot), m.memberDy(slot)};
  const int dPlaces[] = {writtenPlaces(d[0]), writtenPlaces(d[1])};
  const analysis::PlaceAlongMember p = analysis::placeAlongMember(
      d, dPlaces, distance, typed.empty() ? writtenPlaces(distance) : writtenPlaces(typed));
  if (!(p.length > 0) || p.onMember) return {};
  return p.formRefusal("Member " + runtime::CStr(m.memberIndex(slot) + 1), kLoads[k - 10], "IP");
}

}  // namespace kvt::frame2d
