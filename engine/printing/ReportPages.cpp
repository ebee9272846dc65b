#include "engine/printing/ReportPages.h"

#include "engine/outdoor/RoadwayLayout.h"

namespace veltaro {

std::string PageTitle(const ProjectModel& model, CalcKind kind) {
  const CalcKindInfo& info = Info(kind);
  // The stored count as it is: a project without one reads as several.
  int courts = 1;
  if (info.sport == SportsType::Tennis) courts = model.TennisNumCourts;
  if (info.sport == SportsType::Volleyball) courts = model.VolleyBallNumCourts;
  if (info.sport == SportsType::Basketball) courts = model.BasketBallNumCourts;
  return std::string(courts == 1 ? info.pageTitle : info.pageTitleCourts);
}

bool PageHasLuminaires(const ProjectModel& model, CalcKind kind) {
  if (model.List(kind).Count > 0) return true;
  if (kind != CalcKind::Roadway || !model.Slots[kRoadwaySlot].HasFile()) return false;
  const Result<PlacementList> generated = GenerateRoadwayPlacements(model.RoadWay);
  return generated.ok() && generated.value().Count > 0;
}

PlacementList ReportPlacementsOf(const ProjectModel& model, CalcKind kind) {
  if (kind != CalcKind::Roadway) return model.List(kind);
  if (!model.Slots[kRoadwaySlot].HasFile()) return {};
  Result<PlacementList> generated = GenerateRoadwayPlacements(model.RoadWay);
  return generated.ok() ? generated.value() : PlacementList{};
}

}  // namespace veltaro
