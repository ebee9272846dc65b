#include "engine/road/RoadDescriptionEntry.h"

#include "engine/core/RoadSurface.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/road/RoadClasses.h"
#include "engine/road/RoadField.h"

namespace veltaro {

Status CommitRoadDescription(RoadDescription& target, const RoadDescription& entered) {
  if (Status s = CheckRoadDescription(entered); !s) return s;
  if (Result<RoadSurface> surface = LoadRoadSurface(entered.Surface, entered.Q0); !surface)
    return Status::Fail(surface.message());
  if (!entered.LightingClass.empty()) {
    Result<RoadClassTable> classes = ReadRoadClasses();
    if (!classes) return Status::Fail(classes.message());
    if (Result<ClassResult> check = CheckRoadClass(classes.value(), entered.LightingClass, {});
        !check)
      return Status::Fail(check.message());
  }
  target = entered;
  return Status::Ok();
}

Status CheckRoadFieldReach(const RoadwaySettings& road, int lanes) {
  if (road.Arrangement == RoadwayArrangement::CrossRoad) return Status::Ok();
  const Result<PlacementList> placed = GenerateRoadwayPlacements(road);
  if (!placed) return Status::Ok();
  const Result<RoadField> field = MakeRoadField(road, placed.value(), lanes);
  if (!field && field.message().text == kNoLuminaireInReach) return Status::Fail(field.message());
  return Status::Ok();
}

}  // namespace veltaro
