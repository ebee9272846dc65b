#include "engine/printing/ReportPages.h"

#include "engine/outdoor/RoadwayLayout.h"

namespace veltaro {

const ReportPage& ReportPageOf(CalcKind kind) {
  return kReportPages[static_cast<std::size_t>(ReportPageIndex(kind))];
}

int ReportPageIndex(CalcKind kind) {
  for (int i = 0; i < kReportPageCount; ++i)
    if (kReportPages[static_cast<std::size_t>(i)].Kind == kind) return i;
  return 0;
}

std::string PageTitle(const ProjectModel& model, CalcKind kind) {
  const auto courts = [](int n, const char* one, const char* several) {
    return std::string(n == 1 ? one : several);
  };
  switch (kind) {
    case CalcKind::IndoorQuick:
      return "Quick Layout";
    case CalcKind::IndoorPointByPoint:
      return "Point-by-Point Layout";
    case CalcKind::Tennis:
      return courts(model.TennisNumCourts, "Tennis Court", "Tennis Courts");
    case CalcKind::Volleyball:
      return courts(model.VolleyBallNumCourts, "Volleyball Court", "Volleyball Courts");
    case CalcKind::Basketball:
      return courts(model.BasketBallNumCourts, "Basketball Court", "Basketball Courts");
    case CalcKind::Football:
      return "Football Field";
    case CalcKind::FootballTrack:
      return "Football Field + Running Track";
    case CalcKind::Roadway:
      return "Roadway";
    case CalcKind::CustomArea:
      return "Custom Horizontal Area";
    case CalcKind::BuildingExterior:
      return "Building Exterior";
  }
  return {};
}

bool PageHasLuminaires(const ProjectModel& model, CalcKind kind) {
  if (model.List(kind).Count > 0) return true;
  if (kind != CalcKind::Roadway || !model.Slots[kRoadwaySlot].HasFile()) return false;
  const Result<PlacementList> generated = GenerateRoadwayPlacements(model.RoadWay);
  return generated.ok() && generated.value().Count > 0;
}

}  // namespace veltaro
