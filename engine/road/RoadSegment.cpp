#include "engine/road/RoadSegment.h"

#include <algorithm>
#include <cmath>

#include "engine/editors/RoadwayCommit.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/photometry/UserLumens.h"
#include "engine/road/RoadField.h"

namespace veltaro {

namespace {

// A few lengthenings always settle it; the bound only keeps a rule change from looping.
constexpr int kLengthAttempts = 6;

// How far the field asks the road to reach below and above its middle.
struct FieldReach {
  double below = 0.0;
  double above = 0.0;
  double offset = 0.0;  // the field's middle less the road's
};

FieldReach ReachOf(const RoadField& f, double roadLength) {
  const double reach = kLuminanceReach * f.height;
  const double middle = f.start + f.length / 2.0;
  FieldReach r;
  r.below = middle - (f.xs.front() - reach);
  r.above = std::max(f.xs.back() + reach, f.glareXs.back() + kGlareReach) - middle;
  r.offset = middle - roadLength / 2.0;
  return r;
}

}  // namespace

Status MakeRoadLong(RoadwaySettings& road, int lanes) {
  if (auto refusal = RoadwaySettingsRefusal(road)) return Status::Fail(refusal->first);
  if (road.Arrangement == RoadwayArrangement::CrossRoad)
    return Status::Fail(Message::Error(std::string(kRoadNotStraight)));
  road.BeyondLeft = false;
  road.BeyondRight = true;
  // A first road that holds the pair of luminaires the field lies between; the field keeps its
  // place against the road's middle whatever the length.
  road.RoadLength = std::ceil(4.0f * road.Spacing);
  for (int attempt = 0; attempt < kLengthAttempts; ++attempt) {
    Result<PlacementList> placed = GenerateRoadwayPlacements(road);
    if (!placed) return Status::Fail(placed.message());
    Result<RoadField> field = MakeRoadField(road, placed.value(), lanes);
    if (!field) return Status::Fail(field.message());
    if (field->tooShort.empty()) return Status::Ok();
    // The row starts at the road's start and goes on to 3/2 of its length: half a road below
    // the middle, a whole road above it.
    const FieldReach r = ReachOf(field.value(), road.RoadLength);
    const double needed = std::max(2.0 * (r.below - r.offset), r.above + r.offset);
    const float longer = std::floor(static_cast<float>(needed)) + 1.0f;
    road.RoadLength = std::max(longer, road.RoadLength + road.Spacing);
  }
  return Status::Fail(Message::Error("The road cannot be made long enough for its field."));
}

Result<SlotPhotometry> RoadSegmentSlot(const SlotPhotometry& file, std::optional<float> lumens) {
  SlotPhotometry slot = file;
  const float userLumens = lumens.value_or(file.LumensPerLamp);
  if (std::optional<std::string> beyond = LumensBeyondRange(slot, userLumens))
    return Message::Error("The lumens cannot be calculated with").WithDetail(*beyond);
  SetUserLumens(slot, userLumens);
  return slot;
}

RoadEvaluationInput RoadSegmentInput(const RoadSegment& segment, const SlotPhotometry& slot,
                                     const RoadSurface& surface, const RoadClassTable* classes) {
  RoadEvaluationInput in;
  in.road = segment.road;
  in.description = segment.description;
  in.slot = &slot;
  in.maintenanceFactor = segment.maintenanceFactor;
  in.cieOrient = kSegmentCieOrient;
  in.surface = surface;
  if (classes != nullptr && !segment.description.LightingClass.empty()) in.classes = *classes;
  return in;
}

std::unique_ptr<ProjectModel> RoadSegmentProject(const RoadSegment& segment,
                                                 const SlotPhotometry& slot) {
  auto model = std::make_unique<ProjectModel>();
  model->RoadWay = segment.road;
  model->Road = segment.description;
  model->MaintainanceFactor = segment.maintenanceFactor;
  model->CIEOrient = kSegmentCieOrient;
  model->Slots[kRoadwaySlot] = slot;
  return model;
}

}  // namespace veltaro
