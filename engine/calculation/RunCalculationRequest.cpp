#include "engine/calculation/RunCalculationRequest.h"

#include <cassert>
#include <cmath>
#include <memory>
#include <string>

#include "engine/calculation/CheckRequirements.h"
#include "engine/core/CalcPoints.h"
#include "engine/core/GridStatistics.h"
#include "engine/core/ModellingIndex.h"
#include "engine/glare/RoomGlareOfResult.h"
#include "engine/glare/RoomGlareText.h"
#include "engine/indoor/IndoorGrid.h"
#include "engine/indoor/InterReflectionStage.h"
#include "engine/indoor/InterReflections.h"
#include "engine/indoor/RadiosityInterReflections.h"
#include "engine/indoor/RoomRadiosity.h"
#include "engine/indoor/RoomSurfaceIlluminance.h"
#include "engine/indoor/WallDirectIlluminance.h"
#include "engine/outdoor/BuildingWall.h"
#include "engine/outdoor/HorizontalGrid.h"
#include "engine/outdoor/NoLightCause.h"
#include "engine/outdoor/RoadwayGrid.h"

namespace veltaro {

namespace {

// The direct grid over the room, then the reflections of each slot of the kind.
IndoorGridInput IndoorInputOf(const CalculationRequest& request) {
  return {{request.Area.Width, request.Area.Height, request.xCalcs, request.yCalcs},
          std::span<const LuminairePlacement>(request.Placements.Items.data(),
                                              request.Placements.Count),
          request.Photometry.get(),
          request.Options,
          request.Room.Geometry.CeilingHeight,
          request.Room.Geometry.WorkPlaneHeight,
          request.Quantity};
}

bool CalculateIndoor(const CalculationRequest& request, LuxGrid& grid,
                     std::vector<Message>& warnings, std::shared_ptr<RoomRadiosity>& radiosity,
                     ProgressSink& progress, int threads) {
  const PhotometrySlots& photometry = *request.Photometry;
  const IndoorGridInput input = IndoorInputOf(request);
  progress.Report("Calculating Luxes", 0);
  if (!CalculateIndoorGrid(input, grid, progress, threads)) return false;
  if (request.DirectOnly) return true;

  progress.Report(kInterReflectionStage, 0);
  if (request.InterReflections == InterReflectionModel::Radiosity) {
    radiosity = std::make_shared<RoomRadiosity>();
    return AddRadiosityInterReflections(request.Room, request.Radiosity, input.Luminaires,
                                        photometry, request.Options, input.Area, grid, *radiosity,
                                        progress, threads);
  }
  const CalcKindInfo& info = Info(request.Kind);
  // Each slot of the kind fills its share of the gauge; slots without luminaires leave theirs.
  const int slots = info.lastSlot - info.firstSlot + 1;
  const int span = 100 / slots;
  for (int slot = info.firstSlot; slot <= info.lastSlot; ++slot) {
    const int index = slot - info.firstSlot;
    if (!AddInterReflections(request.Room, photometry[slot], slot,
                             request.ReflectedLuminaires[static_cast<size_t>(index)],
                             request.xCalcs, request.yCalcs, grid, warnings, progress, index * span,
                             span, threads))
      return false;
  }
  return true;
}

bool CalculateOutdoor(const CalculationRequest& request, LuxGrid& grid, ProgressSink& progress,
                      int threads) {
  const OutdoorGridInput input{request.Area,
                               request.xCalcs,
                               request.yCalcs,
                               std::span<const LuminairePlacement>(request.Placements.Items.data(),
                                                                   request.Placements.Count),
                               request.Photometry.get(),
                               request.Options,
                               request.C0Rotation,
                               request.Quantity};
  progress.Report(kCalculatingLuxes, 0);
  switch (request.Kind) {
    case CalcKind::Roadway:
      return CalculateRoadwayGrid(input, grid, progress, threads);
    case CalcKind::BuildingExterior:
      return CalculateWallGrid(input, grid, progress, threads);
    default:
      return CalculateHorizontalGrid(input, grid, progress, threads);
  }
}

Result<CalculationResult> RunRequestedGrid(const CalculationRequest& request,
                                           ProgressSink& progress, int threads,
                                           RoomGlare* glare = nullptr) {
  assert(request.Photometry && request.Placements.Count >= 1 &&
         request.Placements.Count <= PlacementList::kCapacity);
  assert(request.xCalcs == CalcPointsWithinRule(request.xCalcs) &&
         request.yCalcs == CalcPointsWithinRule(request.yCalcs));
  const bool indoor = IsIndoor(request.Kind);

  CalculationResult result;
  result.Kind = request.Kind;
  result.CalcCaption = std::string(Info(request.Kind).caption);
  result.GridOriginX = request.Area.OriginX;
  result.GridOriginY = request.Area.OriginY;
  result.GridWidth = request.Area.Width;
  result.GridHeight = request.Area.Height;
  result.xCalcs = request.xCalcs;
  result.yCalcs = request.yCalcs;
  result.Placements = request.Placements;
  result.Warnings = request.Warnings;
  result.Quantity = request.Quantity;
  result.PlaneHeight =
      indoor ? QuantityPlaneHeight(request.Quantity, true, request.Room.Geometry.WorkPlaneHeight)
             : QuantityPlaneHeight(request.Quantity, false, 0.0);
  if (!IsPlainHorizontal(request.Quantity))
    result.CalcCaption += " - " + QuantityTitle(request.Quantity, result.PlaneHeight);

  auto grid = std::make_shared<LuxGrid>();
  std::shared_ptr<RoomRadiosity> radiosity;
  const bool completed =
      indoor ? CalculateIndoor(request, *grid, result.Warnings, radiosity, progress, threads)
             : CalculateOutdoor(request, *grid, progress, threads);
  if (!completed) return CalculationCancelledMessage();
  if (radiosity) {
    const SurfaceIlluminances& e = radiosity->Surfaces;
    if (!std::isfinite(e.Ceiling) || !std::isfinite(e.Floor) || !std::isfinite(e.Walls))
      return IlluminanceBeyondRangeMessage();
    result.Surfaces = e;
    result.Radiosity = std::move(radiosity);
  }

  if (!GridValuesFinite(*grid, result.xCalcs, result.yCalcs))
    return IlluminanceBeyondRangeMessage();
  result.AreaPoints = request.AreaPoints;
  result.Statistics = ComputeGridStatistics(*grid, result.xCalcs, result.yCalcs, result.AreaPoints);
  // The radiosity gives the surfaces its own figures; the zonal model these.
  if (indoor && !request.DirectOnly && !result.Surfaces) {
    const RoomSurfaceIlluminance surfaces = ComputeRoomSurfaceIlluminance(
        request.Room, *request.Photometry, request.Kind, request.ReflectedLuminaires);
    result.WallsIlluminance = surfaces.Walls;
    result.CeilingIlluminance = surfaces.Ceiling;
    // Each wall its own direct light, and the reflected light the method spreads evenly.
    if (surfaces.WallsReflected) {
      std::array<double, 4> walls{};
      if (!ComputeWallDirectIlluminance(IndoorInputOf(request), request.Room.Geometry.Width,
                                        request.Room.Geometry.Length, walls, progress, threads))
        return CalculationCancelledMessage();
      for (double& w : walls) w += *surfaces.WallsReflected;
      result.WallIlluminances = walls;
    }
  }
  if (!indoor && result.Statistics.Max == 0.0f)
    return NoLightMessage(*request.Photometry, request.Placements, request.Placements.Count);
  result.Grid = std::move(grid);
  if (indoor) {
    RoomGlare rating = RoomGlareOf(*request.Photometry, request.Room, request.Options,
                                   request.GlareObservers, result);
    result.GlareSummary = RoomGlareLine(rating);
    if (glare) *glare = std::move(rating);
  }
  return result;
}

// The requirements checked against the result: the one place every front end gets them from.
Status AddRequirementChecks(const CalculationRequest& request, const RoomGlare& glare,
                            CalculationResult& result, ProgressSink& progress, int threads) {
  if (request.Requirements.Empty()) return Status::Ok();
  std::optional<Result<RoadEvaluation>> road;
  if (request.Road) {
    if (*request.Road) {
      progress.Report(kRoadEvaluationStage, 0);
      road = EvaluateRoad(request.Road->value(), progress, threads);
      if (!*road && road->message().reason == Refusal::Cancelled)
        return Status::Fail(road->message());
    } else {
      road = request.Road->message();
    }
  }
  result.Requirements =
      CheckRequirements(request.Requirements, result, {&glare, road ? &*road : nullptr});
  return Status::Ok();
}

Result<CalculationResult> RunWithModelling(const CalculationRequest& request,
                                           ProgressSink& progress, int threads, RoomGlare& glare) {
  Result<CalculationResult> result = RunRequestedGrid(request, progress, threads, &glare);
  const CalculatedQuantity q = request.Quantity.Kind;
  if (!result || (q != CalculatedQuantity::CylindricalIlluminance &&
                  q != CalculatedQuantity::FourWayCylindricalIlluminance))
    return result;
  // The modelling index needs the horizontal illuminance at the same points.
  CalculationRequest horizontal = request;
  horizontal.Quantity = {};
  horizontal.Quantity.Height = result->PlaneHeight;
  Result<CalculationResult> eh = RunRequestedGrid(horizontal, progress, threads);
  if (!eh) {
    // No horizontal light at that height refuses nothing of the cylindrical result.
    if (eh.message().reason == Refusal::Cancelled) return eh.message();
    return result;
  }
  result->Modelling = ModellingIndex(*result->Grid, *eh->Grid, result->xCalcs, result->yCalcs);
  return result;
}

}  // namespace

Result<CalculationResult> RunCalculationRequest(const CalculationRequest& request,
                                                ProgressSink& progress, int threads) {
  RoomGlare glare;
  Result<CalculationResult> result = RunWithModelling(request, progress, threads, glare);
  if (!result) return result;
  if (Status checked = AddRequirementChecks(request, glare, result.value(), progress, threads);
      !checked)
    return checked.message;
  return result;
}

}  // namespace veltaro
