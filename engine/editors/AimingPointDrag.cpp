#include "engine/editors/AimingPointDrag.h"

#include <cmath>

namespace veltaro {

std::optional<AimingPointDrag> AimingPointDrag::Begin(const PlacementList& start, int index,
                                                      AimingRules rules, float wallHeight) {
  if (index < 0 || index >= start.Count) return std::nullopt;
  const std::optional<AimPoint> aim = AimingPointOf(start[index], rules, wallHeight);
  if (!aim) return std::nullopt;
  return AimingPointDrag(start, index, *aim, rules, wallHeight);
}

AimingPointDrag::AimingPointDrag(const PlacementList& start, int index, AimPoint aim,
                                 AimingRules rules, float wallHeight)
    : start_(start), index_(index), aim_(aim), rules_(rules), wallHeight_(wallHeight) {}

PlacementList AimingPointDrag::MovedBy(PlanOffset offset, const DragOptions& options) const {
  PlacementList out = start_;
  const PlanOffset landed = LandedOffset(aim_.x, aim_.y, offset, options);
  const float ax = aim_.x + landed.dx;
  const float ay = aim_.y + landed.dy;
  LuminairePlacement& p = out[index_];
  const float height = rules_ == AimingRules::Ground ? p.MountingHeight : wallHeight_;
  p.Orientation = OrientationTowards(rules_, p.x, p.y, ax, ay);
  p.Tilt = TiltTowards(p.x, p.y, ax, ay, height);
  return out;
}

std::optional<int> AimingPointNear(const PlacementList& list, float x, float y, float radius,
                                   AimingRules rules, float wallHeight) {
  std::optional<int> best;
  double bestDistance = radius;
  for (int i = 0; i < list.Count; ++i) {
    const std::optional<AimPoint> aim = AimingPointOf(list[i], rules, wallHeight);
    if (!aim) continue;
    const double d = std::hypot(static_cast<double>(aim->x) - x, static_cast<double>(aim->y) - y);
    if (d <= bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace veltaro
