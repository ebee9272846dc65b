#pragma once

#include <string>

#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Requirements.h"
#include "engine/glare/RoomGlare.h"
#include "engine/road/RoadEvaluation.h"

namespace veltaro {

// What a result is checked on besides its grid: the room's glare rating (indoors) and the road
// evaluation (the roadway, when a lighting class is required); null where there is none.
struct RequirementEvidence {
  const RoomGlare* glare = nullptr;
  const Result<RoadEvaluation>* road = nullptr;
};

// One row per value required, in the order of kRequiredValues, then the road class's rows as
// its evaluation checked them. Each says which quantity it was checked on which area; a value
// the result does not hold (Ez on a horizontal grid, the walls without inter-reflections, UGR
// outdoors) is a row that says why it was not checked.
RequirementChecks CheckRequirements(const CalculationRequirements& required,
                                    const CalculationResult& result,
                                    const RequirementEvidence& evidence);

// What the grid's statistics are over: "Horizontal illuminance on the work plane at 0.80 m",
// "Cylindrical illuminance at 1.20 m", "Horizontal illuminance on the ground over 23.4 x 10.8 m".
std::string GridCheckedOn(const CalculationResult& result);

}  // namespace veltaro
