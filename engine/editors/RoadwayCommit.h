#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/editors/RoadwayFieldRules.h"
#include "engine/photometry/UserLumens.h"

namespace veltaro {

inline constexpr std::string_view kNoRoadwayFile =
    "Please select an IES File for the Luminaire Type";
inline constexpr std::string_view kRoadwayLumensNotPositive = kCheckLumensPerLamp;
inline constexpr std::string_view kLaneWidthNotPositive = "Lane Width must be greater than zero!";
inline constexpr std::string_view kRoadLengthNotPositive =
    "Roadway Length must be greater than zero!";

// Why stored roadway settings would not make a road, with the field it is about: a mounting
// height not above ground, a tilt outside -90 to 90, a spacing, lane width or road length that is
// not greater than zero. Nothing when they do; the arrangement itself is checked when it is
// generated. The dialog's OK and every recalculation of a stored roadway refuse alike.
std::optional<std::pair<Message, RoadwayField>> RoadwaySettingsRefusal(const RoadwaySettings& road);

// The OK of the roadway dialog. `road` holds what the dialog shows: the arrangement chosen, the two
// extents and the values of its fields; `lumensText` its lumens box, which gets the file's rated
// lumens when it is empty. Refused, with the message to show and the field it is about, when the
// roadway slot has no file, when the lumens are not a positive number, when the mounting height,
// tilt, spacing, lane width or road length would not make a road, or when the arrangement cannot be
// generated; the model is then left as it was. Otherwise RoadWay takes `road`, RoadWayLums the
// generated placements, the slot the lumens and its LumenScale.
Status CommitRoadway(ProjectModel& model, const RoadwaySettings& road, std::string& lumensText,
                     std::optional<RoadwayField>* badField = nullptr);

}  // namespace veltaro
