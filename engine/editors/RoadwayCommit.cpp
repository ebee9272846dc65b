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

std::optional<std::pair<Message, RoadwayField>> RoadwaySettingsRefusal(
    const RoadwaySettings& road) {
  const auto refuse = [](std::string_view text, RoadwayField field) {
    return std::make_pair(Message::Error(std::string(text)), field);
  };
  if (!(road.MountingHeight > 0.0f))
    return refuse(kMountingHeightNotAboveGround, RoadwayField::MountHeight);
  if (!(road.Tilt >= -90.0f && road.Tilt <= 90.0f))
    return std::make_pair(Message{std::string(kRoadwayTiltOutOfRange), MessageKind::Plain},
                          RoadwayField::Tilt);
  if (!(road.Spacing > 0.0f)) return refuse(kSpacingNotPositive, RoadwayField::Spacing);
  if (!(road.LaneWidth > 0.0f)) return refuse(kLaneWidthNotPositive, RoadwayField::LaneWidth);
  if (!(road.RoadLength > 0.0f)) return refuse(kRoadLengthNotPositive, RoadwayField::RoadLength);
  return std::nullopt;
}

Status CommitRoadway(ProjectModel& model, const RoadwaySettings& road, std::string& lumensText,
                     std::optional<RoadwayField>* badField) {
  if (badField) badField->reset();
  SlotPhotometry& slot = model.Slots[kRoadwaySlot];
  if (!slot.HasFile()) return Status::Fail(Message::Error(std::string(kNoRoadwayFile)));

  if (lumensText.empty()) lumensText = FormatPlainNumber(slot.LumensPerLamp);
  const std::optional<double> typed = ParseDecimalText(lumensText);
  const float lumens = typed ? static_cast<float>(*typed) : 0.0f;
  if (!(lumens > 0.0f) || !std::isfinite(lumens))
    return Refuse(kRoadwayLumensNotPositive, RoadwayField::Lumens, badField);

  // A project file can hold what the fields would not take.
  if (auto refusal = RoadwaySettingsRefusal(road))
    return Refuse(std::move(refusal->first), refusal->second, badField);

  // Too many luminaires come from too close a spacing for the road.
  Result<PlacementList> placed = GenerateRoadwayPlacements(road);
  if (!placed) return Refuse(placed.message(), RoadwayField::Spacing, badField);

  model.RoadWay = road;
  model.List(CalcKind::Roadway) = placed.value();
  SetUserLumens(slot, lumens);
  return Status::Ok();
}

}  // namespace veltaro
