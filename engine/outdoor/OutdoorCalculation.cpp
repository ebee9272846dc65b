#include "engine/outdoor/OutdoorCalculation.h"

#include <memory>
#include <string>

#include "engine/core/GridStatistics.h"
#include "engine/outdoor/BuildingWall.h"
#include "engine/outdoor/HorizontalGrid.h"
#include "engine/outdoor/NoLightCause.h"
#include "engine/outdoor/OutdoorCalculationArea.h"
#include "engine/outdoor/RoadwayGrid.h"

namespace veltaro {

bool IsOutdoorKind(CalcKind kind) {
  return kind != CalcKind::IndoorPointByPoint && kind != CalcKind::IndoorQuick;
}

CalcKind OutdoorKindOf(const ProjectModel& model) {
  return CurrentCalcKind(false, false, model.OutDoorType, model.SportsType);
}

OutdoorRequest DialogOutdoorRequest(const ProjectModel& model) {
  OutdoorRequest request;
  request.Kind = OutdoorKindOf(model);
  request.Area =
      OutdoorArea{model.GridOriginX, model.GridOriginY, model.GridWidth, model.GridHeight};
  return request;
}

Result<CalculationResult> RunOutdoorSequence(const ProjectModel& model,
                                             const OutdoorRequest& request, ProgressSink& progress,
                                             int threads) {
  const CalcKind kind = request.Kind;
  if (!IsOutdoorKind(kind)) return Message::Error(std::string(kNotAnOutdoorKind));
  const PlacementList& placements = model.List(kind);
  const int count = placements.Count;
  if (count < 1)
    return Message::Info(std::string(kNoLuminairesOutdoor)).Because(Refusal::NoLuminaires);
  if (count > PlacementList::kCapacity)
    return Message::Error(std::string(kTooManyOutdoorLuminaires));
  const int nx = model.xCalcs, ny = model.yCalcs;
  if (nx < 1 || nx > kMaxCalcPoints || ny < 1 || ny > kMaxCalcPoints)
    return Message::Error(std::string(kBadCalcPointCount));

  const OutdoorArea area =
      request.Area ? *request.Area : OutdoorCalculationArea(model, kind, request.ChooseCourt);

  progress.Report(kCalculatingLuxes, 0);
  auto grid = std::make_shared<LuxGrid>();
  bool completed = false;
  switch (kind) {
    case CalcKind::Roadway:
      completed = CalculateRoadwayGrid(model, placements, count, area, *grid, progress, threads);
      break;
    case CalcKind::BuildingExterior:
      completed = CalculateWallGrid(model, placements, count, area, *grid, progress, threads);
      break;
    default:
      completed = CalculateHorizontalGrid(model, placements, count, area, *grid, progress, threads);
      break;
  }
  if (!completed) return CalculationCancelledMessage();

  if (!GridValuesFinite(*grid, nx, ny)) return IlluminanceBeyondRangeMessage();
  const GridStatistics statistics = ComputeGridStatistics(*grid, nx, ny);
  if (statistics.Max == 0.0f) return NoLightMessage(model, placements, count);

  CalculationResult result;
  result.Kind = kind;
  result.CalcCaption = std::string(Info(kind).caption);
  result.GridOriginX = area.OriginX;
  result.GridOriginY = area.OriginY;
  result.GridWidth = area.Width;
  result.GridHeight = area.Height;
  result.xCalcs = nx;
  result.yCalcs = ny;
  result.Grid = std::move(grid);
  result.Statistics = statistics;
  result.Placements = placements;
  return result;
}

}  // namespace veltaro
