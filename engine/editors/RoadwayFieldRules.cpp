#include "engine/editors/RoadwayFieldRules.h"

#include <cfloat>
#include <cmath>

#include "engine/core/DecimalText.h"
#include "engine/core/TextRoutines.h"

namespace veltaro {

namespace {

bool HasDigit(std::string_view text) {
  return text.find_first_of("0123456789") != std::string_view::npos;
}

}  // namespace

float* RoadwaySettingOf(RoadwaySettings& road, RoadwayField field) {
  switch (field) {
    case RoadwayField::MountHeight:
      return &road.MountingHeight;
    case RoadwayField::ArmLength:
      return &road.ArmLength;
    case RoadwayField::Tilt:
      return &road.Tilt;
    case RoadwayField::Spacing:
      return &road.Spacing;
    case RoadwayField::LaneWidth:
      return &road.LaneWidth;
    case RoadwayField::RoadLength:
      return &road.RoadLength;
    case RoadwayField::Distance:
      return &road.IntsctnDistance;
    case RoadwayField::Lumens:
      break;
  }
  return nullptr;
}

std::string RoadwayFieldText(const RoadwaySettings& road, RoadwayField field) {
  RoadwaySettings copy = road;
  const float* value = RoadwaySettingOf(copy, field);
  if (!value) return {};
  return field == RoadwayField::Tilt ? FormatThreeFiguresShort(*value) : FormatThreeFigures(*value);
}

RoadwayFieldChange ApplyRoadwayFieldText(RoadwaySettings& road, RoadwayField field,
                                         std::string_view text) {
  RoadwayFieldChange change;
  if (text.empty()) return change;
  if (!IsNumericText(text)) {
    change.restore = true;
    return change;
  }
  if (field == RoadwayField::Lumens) {
    change.remember = true;
    return change;
  }
  if (!HasDigit(text)) return change;
  const std::optional<double> value = ParseDecimalText(text);
  if (!value || !(std::fabs(*value) <= FLT_MAX)) {
    change.restore = true;
    return change;
  }
  const float single = static_cast<float>(*value);
  switch (field) {
    case RoadwayField::MountHeight:
      if (*value == 0.0 && text.front() != '-') return change;
      // Tested as stored: a height too small for single precision would be 0.
      if (!(single > 0.0f)) {
        change.restore = true;
        change.message = Message::Error(std::string(kMountingHeightNotAboveGround));
        return change;
      }
      break;
    case RoadwayField::Tilt:
      if (*value < -90.0 || *value > 90.0) {
        change.restore = true;
        change.message = Message{std::string(kRoadwayTiltOutOfRange), MessageKind::Plain};
        return change;
      }
      break;
    case RoadwayField::Spacing:
      change.remember = true;
      if (single == 0.0f) return change;
      break;
    case RoadwayField::Lumens:
    case RoadwayField::ArmLength:
    case RoadwayField::LaneWidth:
    case RoadwayField::RoadLength:
    case RoadwayField::Distance:
      break;
  }
  *RoadwaySettingOf(road, field) = single;
  change.remember = change.taken = true;
  // The tilt does not show on the plan.
  change.redraw = field != RoadwayField::Tilt;
  return change;
}

}  // namespace veltaro
