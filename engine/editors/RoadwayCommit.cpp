#include "engine/editors/RoadwayCommit.h"

#include <cmath>

#include "engine/core/DecimalText.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/photometry/UserLumens.h"

namespace veltaro {

namespace {

Status Refuse(Message message, RoadwayField field, std::optional<RoadwayField>* badField) {
  if (badField) *badField = field;
  return Status::Fail(std::move(message));
}

Status Refuse(std::string_view text, RoadwayField field, std::optional<RoadwayField>* badField) {
  return Refuse(Message::Error(std::string(text)), field, badField);
}

}  // namespace

Status CommitRoadway(ProjectModel& model, const RoadwaySettings& road, std::string& lumensText,
                     std::optional<RoadwayField>* badField) {
  if (badField) badField->reset();
  IESFileData& slot = model.Slots[kRoadwaySlot];
  if (!slot.HasFile()) return Status::Fail(Message::Error(std::string(kNoRoadwayFile)));

  if (lumensText.empty()) lumensText = FormatPlainNumber(slot.LumensPerLamp);
  const std::optional<double> typed = ParseDecimalText(lumensText);
  const float lumens = typed ? static_cast<float>(*typed) : 0.0f;
  if (!(lumens > 0.0f) || !std::isfinite(lumens))
    return Refuse(kRoadwayLumensNotPositive, RoadwayField::Lumens, badField);

  // A project file can hold what the fields would not take.
  if (!(road.MountingHeight > 0.0f))
    return Refuse(kMountingHeightNotAboveGround, RoadwayField::MountHeight, badField);
  if (!(road.Tilt >= -90.0f && road.Tilt <= 90.0f))
    return Refuse(Message{std::string(kRoadwayTiltOutOfRange), MessageKind::Plain},
                  RoadwayField::Tilt, badField);
  if (!(road.Spacing > 0.0f)) return Refuse(kSpacingNotPositive, RoadwayField::Spacing, badField);
  if (!(road.LaneWidth > 0.0f))
    return Refuse(kLaneWidthNotPositive, RoadwayField::LaneWidth, badField);
  if (!(road.RoadLength > 0.0f))
    return Refuse(kRoadLengthNotPositive, RoadwayField::RoadLength, badField);

  // Too many luminaires come from too close a spacing for the road.
  Result<PlacementList> placed = GenerateRoadwayPlacements(road);
  if (!placed) return Refuse(placed.message(), RoadwayField::Spacing, badField);

  model.RoadWay = road;
  model.List(CalcKind::Roadway) = placed.value();
  SetUserLumens(slot, lumens);
  const OutdoorArea area = RoadwayCalculationArea(road);
  model.GridOriginX = area.OriginX;
  model.GridOriginY = area.OriginY;
  model.GridWidth = area.Width;
  model.GridHeight = area.Height;
  return Status::Ok();
}

}  // namespace veltaro
