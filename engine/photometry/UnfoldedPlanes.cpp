#include "engine/photometry/UnfoldedPlanes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/photometry/AngleTable.h"

namespace veltaro {

namespace {

// Mirrored planes that land on a plane already there (90 of a quadrant table at 180 - 90) are
// the same plane.
constexpr double kSameAngle = 1e-9;

}  // namespace

std::vector<UnfoldedPlane> UnfoldedPlanes(const SlotPhotometry& slot) {
  std::vector<UnfoldedPlane> planes;
  if (!TablesUsable(slot)) return planes;
  const int nh = slot.NumHorzAngles;
  if (slot.Symmetry == 1 || nh == 1) {
    planes.push_back({0.0, 0});
    planes.push_back({360.0, 0});
    return planes;
  }
  // The table's own planes first, so that where a mirror or a turn lands on one of them (90 of a
  // quadrant table at 180 - 90, 0 of a full table at 360 - 360) the plane itself is kept.
  for (int h = 0; h < nh; ++h) planes.push_back({slot.HorzAngles[static_cast<size_t>(h)], h});
  for (int h = 0; h < nh; ++h) {
    const double p = slot.HorzAngles[static_cast<size_t>(h)];
    switch (slot.Symmetry) {
      case 2:
        planes.push_back({180.0 - p, h});
        planes.push_back({180.0 + p, h});
        planes.push_back({360.0 - p, h});
        break;
      case 3:
        if (p <= 180.0) planes.push_back({180.0 - p, h});
        if (p >= 180.0) planes.push_back({540.0 - p, h});
        break;
      case 4:
        planes.push_back({360.0 - p, h});
        break;
      default:
        planes.push_back({p - 360.0, h});
        planes.push_back({p + 360.0, h});
        break;
    }
  }
  std::stable_sort(planes.begin(), planes.end(),
                   [](const UnfoldedPlane& a, const UnfoldedPlane& b) { return a.c < b.c; });
  std::vector<UnfoldedPlane> unique;
  for (const UnfoldedPlane& p : planes)
    if (unique.empty() || std::fabs(p.c - unique.back().c) > kSameAngle) unique.push_back(p);
  return unique;
}

}  // namespace veltaro
