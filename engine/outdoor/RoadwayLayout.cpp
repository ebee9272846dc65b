#include "engine/outdoor/RoadwayLayout.h"
#include "engine/core/Assert.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace veltaro {

namespace {

// Beyond this many steps (k + 0.5 stops being exact in single precision further on) the count
// is reported as a lower bound instead of being walked to its end.
constexpr int kMaxSteps = 1 << 22;

// Fills `out` in order and counts on past its end, so that a refusal can say how many were
// needed.
class Placer {
 public:
  Placer(const RoadwaySettings& road, std::span<LuminairePlacement> out)
      : out_(out), height_(road.MountingHeight), tilt_(road.Tilt) {}

  void Add(float x, float y, float orientation) {
    if (needed_ < static_cast<long long>(out_.size())) {
      LuminairePlacement& p = out_[static_cast<size_t>(needed_)];
      p.x = x;
      p.y = y;
      p.MountingHeight = height_;
      p.Orientation = orientation;
      p.Tilt = tilt_;
      p.Slot = kRoadwaySlot;
    }
    ++needed_;
  }

  long long Needed() const { return needed_; }

 private:
  std::span<LuminairePlacement> out_;
  long long needed_ = 0;
  float height_;
  float tilt_;
};

// Single Side, Opposite and Double Arm share their positions along the road.
bool PlaceAlongOneKerb(const RoadwaySettings& road, Placer& placer) {
  const float L = road.RoadLength, W = road.LaneWidth, S = road.Spacing, A = road.ArmLength;
  const float half = L / 2;
  for (int k = 0;; ++k) {
    if (k >= kMaxSteps) return false;
    const float d = (static_cast<float>(k) + 0.5f) * S;
    if (d > L) return true;
    const bool beyond = d > half;
    const float xs[2] = {half - d, half + d};
    const bool wanted[2] = {!beyond || road.BeyondLeft, !beyond || road.BeyondRight};
    for (int side = 0; side < 2; ++side) {
      if (!wanted[side]) continue;
      const float x = xs[side];
      switch (road.Arrangement) {
        case RoadwayArrangement::Opposite:
          placer.Add(x, W - A, 0.0f);
          placer.Add(x, A, 180.0f);
          break;
        case RoadwayArrangement::DoubleArm:
          placer.Add(x, W / 2 - A, 0.0f);
          placer.Add(x, W / 2 + A, 180.0f);
          break;
        case RoadwayArrangement::SingleSide:
          placer.Add(x, A, 180.0f);
          break;
        case RoadwayArrangement::Stagger:
        case RoadwayArrangement::CrossRoad:
          // Place walks these arrangements on their own.
          VELTARO_ASSERT(false);
          break;
      }
    }
  }
}

bool PlaceStagger(const RoadwaySettings& road, Placer& placer) {
  const float L = road.RoadLength, W = road.LaneWidth, S = road.Spacing, A = road.ArmLength;
  const float half = L / 2;
  placer.Add(half, W - A, 0.0f);
  for (int k = 1;; ++k) {
    if (k >= kMaxSteps) return false;
    const float m = static_cast<float>(k) * 0.5f * S;
    if (m > L) return true;
    const bool beyond = m > half;
    const bool lower = k % 2 == 1;
    const float y = lower ? A : W - A;
    const float orientation = lower ? 180.0f : 0.0f;
    if (!beyond || road.BeyondLeft) placer.Add(half - m, y, orientation);
    if (!beyond || road.BeyondRight) placer.Add(half + m, y, orientation);
  }
}

bool PlaceCrossRoad(const RoadwaySettings& road, Placer& placer) {
  const float L = road.RoadLength, W = road.LaneWidth, S = road.Spacing, A = road.ArmLength;
  const float D = road.IntsctnDistance;
  for (int k = 0;; ++k) {
    if (k >= kMaxSteps) return false;
    const float h = static_cast<float>(k) * S + D;
    if (h > 2 * L) return true;
    const bool beyond = h > L;
    if (!beyond || road.BeyondLeft) {
      placer.Add(L - h, L + W - A, 0.0f);
      placer.Add(L - h, L + A, 180.0f);
      placer.Add(L + A, L - h, -90.0f);
      placer.Add(L + W - A, L - h, 90.0f);
    }
    if (!beyond || road.BeyondRight) {
      placer.Add(L + W + h, L + W - A, 0.0f);
      placer.Add(L + W + h, L + A, 180.0f);
      placer.Add(L + A, L + W + h, -90.0f);
      placer.Add(L + W - A, L + W + h, 90.0f);
    }
  }
}

Status CheckDimensions(const RoadwaySettings& road) {
  if (Code(road.Arrangement) > Code(RoadwayArrangement::CrossRoad))
    return Status::Fail(Message::Error(std::string(kUnknownArrangement)));
  // Also catches a NaN, which would otherwise never end the walk along the road.
  if (!(road.Spacing > 0.0f)) return Status::Fail(Message::Error(std::string(kSpacingNotPositive)));
  for (float v : {road.RoadLength, road.LaneWidth, road.ArmLength, road.IntsctnDistance,
                  road.MountingHeight, road.Tilt, road.Spacing})
    if (!std::isfinite(v)) return Status::Fail(Message::Error(std::string(kRoadwayNotFinite)));
  return Status::Ok();
}

// False when the walk was cut short before the road's end.
bool Place(const RoadwaySettings& road, Placer& placer) {
  switch (road.Arrangement) {
    case RoadwayArrangement::Stagger:
      return PlaceStagger(road, placer);
    case RoadwayArrangement::CrossRoad:
      return PlaceCrossRoad(road, placer);
    case RoadwayArrangement::SingleSide:
    case RoadwayArrangement::Opposite:
    case RoadwayArrangement::DoubleArm:
      return PlaceAlongOneKerb(road, placer);
  }
  // CheckDimensions refuses an arrangement no value names before anything is placed.
  VELTARO_ASSERT(false);
  return PlaceAlongOneKerb(road, placer);
}

}  // namespace

std::string TooManyRoadwayLuminairesText(long long needed, bool more) {
  return std::string("This arrangement needs ") + (more ? "more than " : "") +
         std::to_string(needed) + " luminaires; at most " +
         std::to_string(PlacementList::kCapacity) + " fit.";
}

Result<PlacementList> GenerateRoadwayPlacements(const RoadwaySettings& road) {
  if (Status checked = CheckDimensions(road); !checked) return checked.message;
  PlacementList list;
  Placer placer(road, list.Items);
  const bool complete = Place(road, placer);
  if (!complete || placer.Needed() > PlacementList::kCapacity)
    return Message::Error(TooManyRoadwayLuminairesText(placer.Needed(), !complete));
  list.Count = static_cast<std::uint8_t>(placer.Needed());
  return list;
}

std::vector<LuminairePlacement> RoadwayPlacementsWithinRoad(const RoadwaySettings& road,
                                                            int limit) {
  std::vector<LuminairePlacement> placed;
  if (limit < 1 || !CheckDimensions(road)) return placed;
  RoadwaySettings within = road;
  within.BeyondLeft = within.BeyondRight = false;
  placed.resize(static_cast<size_t>(limit));
  Placer placer(within, placed);
  Place(within, placer);
  placed.resize(static_cast<size_t>(std::min<long long>(placer.Needed(), limit)));
  return placed;
}

OutdoorArea RoadwayCalculationArea(const RoadwaySettings& road) {
  if (road.Arrangement == RoadwayArrangement::CrossRoad) {
    const float side = 2 * road.RoadLength + road.LaneWidth;
    return {0.0f, 0.0f, side, side};
  }
  return {0.0f, 0.0f, road.RoadLength, road.LaneWidth};
}

}  // namespace veltaro

namespace veltaro {

std::vector<OutdoorArea> RoadSurfaces(const RoadwaySettings& road) {
  const OutdoorArea whole = RoadwayCalculationArea(road);
  if (road.Arrangement != RoadwayArrangement::CrossRoad) return {whole};
  // The bands RoadSurfaceMask keeps, as rectangles.
  return {{0.0f, road.RoadLength, whole.Width, road.LaneWidth},
          {road.RoadLength, 0.0f, road.LaneWidth, whole.Height}};
}

PointMask RoadSurfaceMask(const RoadwaySettings& road, int xCalcs, int yCalcs) {
  PointMask mask;
  if (road.Arrangement != RoadwayArrangement::CrossRoad || xCalcs < 1 || yCalcs < 1) return mask;
  const GridPoints points = GroundGridPoints(RoadwayCalculationArea(road), xCalcs, yCalcs);
  const double from = road.RoadLength;
  const double to = static_cast<double>(road.RoadLength) + road.LaneWidth;
  const auto onRoad = [&](double v) { return v >= from && v <= to; };
  mask.xCalcs = xCalcs;
  mask.inside.assign(static_cast<size_t>(xCalcs) * static_cast<size_t>(yCalcs), false);
  for (int j = 0; j < yCalcs; ++j) {
    // Grid row 0 is the top of the plan, the last of the points' rows.
    const double y = points.ys[static_cast<size_t>(yCalcs - 1 - j)];
    for (int i = 0; i < xCalcs; ++i)
      mask.inside[static_cast<size_t>(j) * static_cast<size_t>(xCalcs) + static_cast<size_t>(i)] =
          onRoad(y) || onRoad(points.xs[static_cast<size_t>(i)]);
  }
  return mask;
}

}  // namespace veltaro
