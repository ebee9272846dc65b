#include "engine/editors/PlacementDrag.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veltaro {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;

float Snapped(float v, float step) {
  if (!(step > 0.0f)) return v;
  return static_cast<float>(std::round(static_cast<double>(v) / step) * step);
}

}  // namespace

PlanOffset PixelsToMetres(const PlanFrame& frame, int fromPx, int fromPy, int toPx, int toPy) {
  return {static_cast<float>(toPx - fromPx) * frame.scale,
          static_cast<float>(toPy - fromPy) * frame.scale};
}

std::optional<AimPoint> AimingPointOf(const LuminairePlacement& p, AimingRules rules,
                                      float wallHeight) {
  const float height = rules == AimingRules::Ground ? p.MountingHeight : wallHeight;
  if (!(p.Tilt > 0.0f) || !(p.Tilt < 90.0f) || !(height > 0.0f)) return std::nullopt;
  const double d = height * std::tan(p.Tilt * kRadians);
  const double o = p.Orientation * kRadians;
  // Orientation 0 points to +y on the ground plan, to the wall (-y) in front of a building.
  const double forward = rules == AimingRules::Ground ? 1.0 : -1.0;
  return AimPoint{static_cast<float>(p.x + d * std::sin(o)),
                  static_cast<float>(p.y + forward * d * std::cos(o))};
}

PlanOffset LandedOffset(float x, float y, PlanOffset offset, const DragOptions& options) {
  float dx = offset.dx;
  float dy = offset.dy;
  if (options.axisLock) (std::fabs(dx) >= std::fabs(dy) ? dy : dx) = 0.0f;
  if (dx != 0.0f || !options.axisLock) dx = Snapped(x + dx, options.snapStep) - x;
  if (dy != 0.0f || !options.axisLock) dy = Snapped(y + dy, options.snapStep) - y;
  return {dx, dy};
}

PlacementDrag::PlacementDrag(const PlacementList& start, std::vector<int> moved, int lead)
    : start_(start), moved_(std::move(moved)), lead_(lead) {
  std::sort(moved_.begin(), moved_.end());
  moved_.erase(std::unique(moved_.begin(), moved_.end()), moved_.end());
  std::erase_if(moved_, [&](int i) { return i < 0 || i >= start_.Count; });
  if (std::find(moved_.begin(), moved_.end(), lead_) == moved_.end())
    lead_ = moved_.empty() ? -1 : moved_.front();
}

PlacementList PlacementDrag::MovedBy(PlanOffset offset, const DragOptions& options) const {
  PlacementList out = start_;
  if (lead_ < 0) return out;
  // The lead lands on the grid.
  const LuminairePlacement& lead = start_[lead_];
  auto [dx, dy] = LandedOffset(lead.x, lead.y, offset, options);
  // The group stops together at a wall, keeping its shape.
  for (int i : moved_) {
    const LuminairePlacement& p = start_[i];
    if (options.maxX) dx = std::clamp(dx, -p.x, *options.maxX - p.x);
    if (options.maxY) dy = std::clamp(dy, -p.y, *options.maxY - p.y);
  }
  for (int i : moved_) {
    const LuminairePlacement& was = start_[i];
    LuminairePlacement& p = out[i];
    p.x = was.x + dx;
    p.y = was.y + dy;
    if (!options.aiming) continue;
    const std::optional<AimPoint> aim = AimingPointOf(was, *options.aiming, options.wallHeight);
    if (!aim) continue;
    const float height =
        *options.aiming == AimingRules::Ground ? was.MountingHeight : options.wallHeight;
    p.Orientation = OrientationTowards(*options.aiming, p.x, p.y, aim->x, aim->y);
    p.Tilt = TiltTowards(p.x, p.y, aim->x, aim->y, height);
  }
  return out;
}

std::optional<int> PlacementNear(const PlacementList& list, float x, float y, float radius) {
  std::optional<int> best;
  double bestDistance = radius;
  for (int i = 0; i < list.Count; ++i) {
    const double d =
        std::hypot(static_cast<double>(list[i].x) - x, static_cast<double>(list[i].y) - y);
    if (d <= bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

float NudgeStep(float snapStep) {
  return snapStep > 0.0f ? snapStep : 0.1f;
}

}  // namespace veltaro
