#pragma once

#include <optional>
#include <string_view>

#include "engine/core/CalcKind.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/CourtBoundaryArea.h"

namespace veltaro {

inline constexpr std::string_view kNoLuminairesOutdoor = "No Luminaires in Outdoor Project!";
inline constexpr std::string_view kNoLightOnTargetArea =
    "No light on target area.  Check luminaire placement!";
inline constexpr std::string_view kNotAnOutdoorKind = "This is not an outdoor calculation.";
inline constexpr std::string_view kTooManyOutdoorLuminaires =
    "The project lists more luminaires than the 100 a calculation takes.";
inline constexpr std::string_view kBadCalcPointCount =
    "The number of calculation points must be from 1 to 500 along each side.";

struct OutdoorRequest {
  CalcKind Kind = CalcKind::CustomArea;
  // Asked for the court boundary area of a sports field with several courts, or of the football
  // field with running track; see SetCourtBoundaryArea.
  CourtChooser ChooseCourt;
  // The area the dialogs set, which the run calculates as it is; without it the area follows from
  // what the project stores (a recalculation for the report or the command line).
  std::optional<OutdoorArea> Area = std::nullopt;
  // The illuminance of the grid and its height; the sports fields and the custom area offer
  // every quantity, the roadway and the building exterior their own only.
  CalculationQuantity Quantity = {};
};

bool IsOutdoorKind(CalcKind kind);

// The kind the model's outdoor choice names (OutDoorType and SportsType).
CalcKind OutdoorKindOf(const ProjectModel& model);

// The calculation the outdoor dialogs have prepared: the kind they chose and the calculation area
// they set in GridOriginX, GridOriginY, GridWidth and GridHeight.
OutdoorRequest DialogOutdoorRequest(const ProjectModel& model);

// One outdoor calculation from what the project holds: the kind's placement list and count, its
// calculation area (the request's, or the stored one), the grid of its engine over xCalcs x yCalcs
// points, and the statistics. Refusals come back as the message to show: "No Luminaires in Outdoor
// Project!" (information) for an empty list, "No light on target area.  Check luminaire placement!"
// (error) when no point receives light, IlluminanceBeyondRangeMessage() when a value somewhere is
// beyond single precision, and a cancelled run as information.
Result<CalculationResult> RunOutdoorSequence(const ProjectModel& model,
                                             const OutdoorRequest& request, ProgressSink& progress,
                                             int threads = 0);

}  // namespace veltaro
