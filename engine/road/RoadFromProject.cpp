#include "engine/road/RoadFromProject.h"

#include "engine/outdoor/OutdoorGrid.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/road/KeptRoadClass.h"

namespace veltaro {

Result<RoadEvaluationInput> RoadEvaluationFromProject(const ProjectModel& model) {
  if (Status s = CheckRoadDescription(model.Road); !s) return s.message;
  RoadEvaluationInput in;
  in.road = model.RoadWay;
  in.description = model.Road;
  in.slot = UsableSlot(model.Slots, kRoadwaySlot);
  in.maintenanceFactor = model.MaintainanceFactor;
  in.cieOrient = model.CIEOrient;
  Result<RoadSurface> surface = LoadRoadSurface(model.Road.Surface, model.Road.Q0);
  if (!surface) return surface.message();
  in.surface = std::move(surface.value());
  // A class chosen as the roadway's requirement is checked on the values kept with the project.
  const CalculationRequirements& kept = model.RequirementsOf(CalcKind::Roadway);
  if (KeepsRoadClass(kept, model.Road.LightingClass)) {
    in.classes = KeptRoadClassTable(kept);
  } else if (!model.Road.LightingClass.empty()) {
    Result<RoadClassTable> classes = ReadRoadClasses();
    if (!classes) return classes.message();
    in.classes = std::move(classes.value());
  }
  return in;
}

}  // namespace veltaro
