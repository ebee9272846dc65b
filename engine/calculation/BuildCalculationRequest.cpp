#include "engine/calculation/BuildCalculationRequest.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/core/AreaSides.h"
#include "engine/core/CalcPoints.h"
#include "engine/editors/RoadwayCommit.h"
#include "engine/editors/TypeLumensCommit.h"
#include "engine/indoor/InterReflections.h"
#include "engine/indoor/PlacementsOutsideRoom.h"
#include "engine/indoor/RadiosityInterReflections.h"
#include "engine/outdoor/OutdoorCalculationArea.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/photometry/ZonalFlux.h"
#include "engine/road/RoadFromProject.h"

namespace veltaro {

namespace {

Status AreaRefusal(const ProjectModel& model, CalcKind kind) {
  if (kind == CalcKind::CustomArea) return CheckAreaSides(model.Custom.Length, model.Custom.Width);
  if (kind == CalcKind::BuildingExterior)
    return CheckAreaSides(model.Building.Height, model.Building.Width);
  return Status::Ok();
}

std::string NoFileForSingleSlot(CalcKind kind) {
  return kind == CalcKind::Roadway ? "Please select an IES File for the Luminaire Type"
                                   : "Please load an IES File.";
}

// One line for every file the calculation needs and lacks.
std::vector<std::string> PhotometryProblems(const ProjectModel& model, CalcKind kind,
                                            const PhotometryTrouble* trouble) {
  const CalcKindInfo& info = Info(kind);
  // Placements per slot of the kind; the quick layout and the roadway need their one file even
  // before there are luminaires, as their dialogs do.
  std::array<int, PhotometrySlots::kCount + 1> uses{};
  const PlacementList& list = model.List(kind);
  for (int i = 0; i < std::min<int>(list.Count, PlacementList::kCapacity); ++i) {
    const int type = list[i].Slot;
    if (type >= info.firstSlot && type <= info.lastSlot) ++uses[static_cast<size_t>(type)];
  }
  const bool single = info.firstSlot == info.lastSlot;
  if (single) uses[static_cast<size_t>(info.firstSlot)] = std::max(1, uses[info.firstSlot]);

  std::vector<std::string> problems;
  const PhotometryTrouble none;
  const std::string label(info.label);
  for (int n = info.firstSlot; n <= info.lastSlot; ++n) {
    if (uses[static_cast<size_t>(n)] == 0 || model.Slots[n].HasFile()) continue;
    // A file that failed to read leaves its slot empty: the project still names it.
    const std::string& stored = model.UnreadPhotometryFiles[static_cast<size_t>(n)];
    if (!stored.empty())
      problems.push_back(WhyNoPhotometry(n, stored, trouble ? *trouble : none, label));
    else if (single)
      problems.push_back(label + ": " + NoFileForSingleSlot(kind));
    else
      problems.push_back(
          label + ": " +
          TypeWithoutFileMessage(n - info.firstSlot + 1, uses[static_cast<size_t>(n)]));
  }
  return problems;
}

int LuminairesOfSlot(const PlacementList& list, int slot) {
  int n = 0;
  for (int i = 0; i < list.Count; ++i) n += list[i].Slot == slot ? 1 : 0;
  return n;
}

}  // namespace

std::vector<std::string> CourtsToChooseFrom(const ProjectModel& model, CalcKind kind,
                                            std::optional<bool> courtBoundaryOnly) {
  if (model.List(kind).Count < 1) return {};
  return CourtBoundaryChoices(model, kind, courtBoundaryOnly.value_or(model.SportsCalcCBA));
}

Result<CalculationRequest> BuildCalculationRequest(const ProjectModel& model, CalcKind kind,
                                                   const CalculationAnswers& answers,
                                                   const PhotometryTrouble* trouble) {
  // The project with the front end's answers in place of its own; its photometry then moves into
  // the request.
  auto project = std::make_unique<ProjectModel>(model);
  if (answers.CourtBoundaryOnly) project->SportsCalcCBA = *answers.CourtBoundaryOnly;
  if (answers.DirectOnly) project->DirectCalcsOnly = *answers.DirectOnly;
  const CalculationQuantity quantity =
      answers.Quantity ? *answers.Quantity : project->QuantityOf(kind);
  if ((kind == CalcKind::Roadway || kind == CalcKind::BuildingExterior) &&
      !IsPlainHorizontal(quantity))
    return Message::Error(std::string(kQuantityNotOffered));

  if (Status area = AreaRefusal(*project, kind); !area) return area.message;
  if (const std::vector<std::string> problems = PhotometryProblems(*project, kind, trouble);
      !problems.empty()) {
    std::string text;
    for (const std::string& line : problems) text += (text.empty() ? "" : "\n") + line;
    return Message::Error(std::move(text)).Because(Refusal::PhotometryMissing);
  }

  CalculationRequest request;
  request.Kind = kind;
  request.Quantity = quantity;
  request.Placements = project->List(kind);
  if (kind == CalcKind::Roadway) {
    if (auto refusal = RoadwaySettingsRefusal(project->RoadWay)) return std::move(refusal->first);
    Result<PlacementList> generated = GenerateRoadwayPlacements(project->RoadWay);
    if (!generated) return generated.message();
    request.Placements = generated.value();
  }

  int court = 0;
  if (const std::vector<std::string> items = CourtsToChooseFrom(*project, kind); !items.empty()) {
    if (!answers.Court || *answers.Court < 0 || *answers.Court >= static_cast<int>(items.size()))
      return Message::Error(std::string(kCourtNotAnswered)).Because(Refusal::CourtNotChosen);
    court = *answers.Court;
  }

  if (IsIndoor(kind)) {
    request.Placements.Count = static_cast<std::uint8_t>(
        std::min<int>(request.Placements.Count, PlacementList::kCapacity));
    if (request.Placements.Count < 1)
      return Message::Info(std::string(kNoLuminairesInRoom)).Because(Refusal::NoLuminaires);
    request.Area = {0.0f, 0.0f, project->RoomWidth, project->RoomLength};
    request.DirectOnly = project->DirectCalcsOnly;
    // Luminaires outside the room reflect no light in it; the warning names them.
    PlacementsOutside outside;
    if (!request.DirectOnly) {
      outside = PlacementsOutsideRoom(*project, request.Placements, request.Placements.Count);
      if (outside.warning) request.Warnings.push_back(*outside.warning);
    }
    const CalcKindInfo& info = Info(kind);
    for (int slot = info.firstSlot; slot <= info.lastSlot; ++slot) {
      // TypeCounts holds one luminaire for the quick layout, whose estimate is per luminaire;
      // its grid reflects the light of every luminaire it placed.
      const int placed = kind == CalcKind::IndoorQuick ? LuminairesOfSlot(request.Placements, slot)
                                                       : TypeCountOf(*project, slot);
      request.ReflectedLuminaires[static_cast<size_t>(slot - info.firstSlot)] =
          std::max(0, placed - outside.perSlot[static_cast<size_t>(slot)]);
    }
  } else {
    if (request.Placements.Count < 1)
      return Message::Info(std::string(kNoLuminairesOutdoor)).Because(Refusal::NoLuminaires);
    if (request.Placements.Count > PlacementList::kCapacity)
      return Message::Error(std::string(kTooManyOutdoorLuminaires));
    request.Area = OutdoorCalculationArea(
        *project, kind, [court](const std::vector<std::string>&) { return court; });
  }
  request.xCalcs = CalcPointsWithinRule(project->xCalcs);
  request.yCalcs = CalcPointsWithinRule(project->yCalcs);
  if (kind == CalcKind::Roadway)
    request.AreaPoints = RoadSurfaceMask(project->RoadWay, request.xCalcs, request.yCalcs);
  request.Options = OptionsOf(*project);
  request.Room = ReflectingRoomOf(*project);
  request.InterReflections = project->InterReflections;
  request.Radiosity = RadiositySettingsOf(*project);
  if (request.Kind == CalcKind::IndoorPointByPoint)
    request.GlareObservers = project->GlareObservers;
  request.C0Rotation = project->Road.C0Rotation;
  request.Requirements = project->RequirementsOf(kind);
  if (kind == CalcKind::Roadway && request.Requirements.IsRoadClass()) {
    // The class required is the one the evaluation checks, on the values kept with it.
    project->Road.LightingClass = request.Requirements.Choice;
    request.Road = RoadEvaluationFromProject(*project);
  }
  request.Photometry = std::make_shared<const PhotometrySlots>(std::move(project->Slots));
  if (request.Road && *request.Road && (*request.Road)->slot)
    (*request.Road)->slot = &(*request.Photometry)[kRoadwaySlot];
  return request;
}

}  // namespace veltaro
