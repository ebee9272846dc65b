#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/CalcKind.h"
#include "engine/core/CalculationQuantity.h"
#include "engine/core/LuminairePlacement.h"
#include "engine/core/Message.h"
#include "engine/core/PointMask.h"
#include "engine/core/ProjectModel.h"
#include "engine/core/Requirements.h"
#include "engine/indoor/InterReflections.h"
#include "engine/indoor/RadiosityInterReflections.h"
#include "engine/outdoor/OutdoorGrid.h"
#include "engine/photometry/Conventions.h"
#include "engine/road/RoadEvaluation.h"

namespace veltaro {

// What a front end answers for a calculation beyond what the project holds.
struct CalculationAnswers {
  // The item chosen from CourtsToChooseFrom; needed exactly where that list is not empty.
  std::optional<int> Court;
  // In place of the project's SportsCalcCBA and DirectCalcsOnly (the command line's options).
  std::optional<bool> CourtBoundaryOnly;
  std::optional<bool> DirectOnly;
  // In place of the quantity the project stores for the kind.
  std::optional<CalculationQuantity> Quantity;
};

// One calculation, complete and checked: BuildCalculationRequest makes it, RunCalculationRequest
// runs it. Everything in it holds: the point counts are within their rule, the list is not empty
// and fits the kind's capacity, the photometry the kind uses is loaded.
struct CalculationRequest {
  CalcKind Kind = CalcKind::IndoorPointByPoint;
  // What it computes (CalculatedQuantity) with its facing and the height of its points.
  CalculationQuantity Quantity;
  // The calculation area: lower-left corner and extent (indoors the room from its corner).
  OutdoorArea Area;
  int xCalcs = 0;
  int yCalcs = 0;
  // The points the statistics are taken over (a cross road's two roads, without its corners).
  PointMask AreaPoints;
  // The luminaires calculated, Count of them (the roadway's as generated from its settings).
  PlacementList Placements;
  // Indoors: the direct light only, without the inter-reflections.
  bool DirectOnly = false;
  // Indoors, by slot of the kind from its first: the luminaires whose light the room reflects
  // (those placed outside the room reflect none).
  std::array<int, 4> ReflectedLuminaires{};
  // What the run's result is to say first (placements outside the room, for example).
  std::vector<Message> Warnings;
  // The photometry of the slots (a copy: the run shares nothing with a model that a front end
  // goes on editing), the illuminance options (maintenance factor, orientation convention).
  std::shared_ptr<const PhotometrySlots> Photometry;
  IlluminanceOptions Options;
  // Indoors: the room the grid lies in (its heights) and reflects in.
  ReflectingRoom Room;
  // Indoors: how the room reflects the light, by the zonal cavity method or by radiosity (with
  // its patches' size and floor).
  InterReflectionModel InterReflections = InterReflectionModel::ZonalCavity;
  RadiositySettings Radiosity;
  // The point-by-point room: the observers placed for its glare rating, besides those at its
  // walls.
  std::vector<GlareObserverPlacement> GlareObservers;
  // The roadway's photometric C0 rotation, degrees.
  float C0Rotation = 0.0f;
  // What the result is checked against, as the project keeps it; and, where that is a road
  // lighting class, the road evaluation that checks it (its file the request's own) or why there
  // can be none.
  CalculationRequirements Requirements;
  std::optional<Result<RoadEvaluationInput>> Road;
};

}  // namespace veltaro
