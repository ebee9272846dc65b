#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/editors/RoadwayFieldRules.h"

namespace veltaro {

inline constexpr std::string_view kNoRoadwayFile =
    "Please select an IES File for the Luminaire Type";
inline constexpr std::string_view kRoadwayLumensNotPositive = "Please check Lumens / lamp.";
inline constexpr std::string_view kLaneWidthNotPositive = "Lane Width must be greater than zero!";
inline constexpr std::string_view kRoadLengthNotPositive =
    "Roadway Length must be greater than zero!";

// The OK of the roadway dialog. `road` holds what the dialog shows: the arrangement chosen, the two
// extents and the values of its fields; `lumensText` its lumens box, which gets the file's rated
// lumens when it is empty. Refused, with the message to show and the field it is about, when the
// roadway slot has no file, when the lumens are not a positive number, when the mounting height,
// tilt, spacing, lane width or road length would not make a road, or when the arrangement cannot be
// generated; the model is then left as it was. Otherwise RoadWay takes `road`, RoadWayLums the
// generated placements, the slot the lumens and its LumenScale, and the grid area the road (the
// square for "Cross Road").
Status CommitRoadway(ProjectModel& model, const RoadwaySettings& road, std::string& lumensText,
                     std::optional<RoadwayField>* badField = nullptr);

}  // namespace veltaro
