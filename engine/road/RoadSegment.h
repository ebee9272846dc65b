#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/core/RoadDescription.h"
#include "engine/core/RoadSurface.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/road/RoadClasses.h"
#include "engine/road/RoadEvaluation.h"

namespace veltaro {

// One street of a pole inventory as road lighting evaluates it: a straight roadway lit by one
// photometric file, with its road description and maintenance factor.
struct RoadSegment {
  // The arrangement, heights, spacing and widths of the row; RoadLength and the extents are
  // chosen by MakeRoadLong, so that the field is evaluated as on a long road.
  RoadwaySettings road;
  RoadDescription description;
  std::string photometry;       // the file's path, as it is opened
  std::optional<float> lumens;  // per lamp; nullopt: the file's rated lumens
  float maintenanceFactor = 1.0f;
};

// An inventory's photometric files are the road lantern files of the usual kind for this
// program: C0 into the carriageway, as a new project turns them.
inline constexpr bool kSegmentCieOrient = false;

// Makes the road long enough that every luminaire within 12 x H of its field and 500 m ahead of
// the glare observers stands on it: the arrangement stops at the road's start and continues past
// its end, and RoadLength is the whole number of metres that asks for. Refused with the message
// of whatever refuses the road: the roadway's own checks, an arrangement that needs more
// luminaires than a list holds, a field that cannot be made.
Status MakeRoadLong(RoadwaySettings& road, int lanes);

// The slot a segment is calculated with: the file `file` (read once for every segment that
// names it) at the segment's lumens. Refused when the lumens would put the light beyond the range
// of the calculation.
Result<SlotPhotometry> RoadSegmentSlot(const SlotPhotometry& file, std::optional<float> lumens);

// The evaluation of a segment over data read once for the whole inventory: `slot` from
// RoadSegmentSlot, the surface the description names, the class table when a class is asked.
// Every pointer must outlive the input.
RoadEvaluationInput RoadSegmentInput(const RoadSegment& segment, const SlotPhotometry& slot,
                                     const RoadSurface& surface, const RoadClassTable* classes);

// The project a segment stands for: a new project whose roadway, road description, maintenance
// factor and roadway slot (`slot`, from RoadSegmentSlot) are the segment's, so that it can be
// saved and evaluated by itself.
std::unique_ptr<ProjectModel> RoadSegmentProject(const RoadSegment& segment,
                                                 const SlotPhotometry& slot);

}  // namespace veltaro
