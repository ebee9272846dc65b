#include "engine/editors/AimedPlacementCommit.h"

#include "engine/editors/TypeLumensCommit.h"
#include "engine/outdoor/OutdoorCalculationArea.h"

namespace veltaro {

namespace {

Status CommitTypes(ProjectModel& model, CalcKind kind, int firstSlot,
                   std::array<std::string, 4>& lumensTexts) {
  const PlacementList& list = model.List(kind);
  if (Status types = CheckPlacementTypes(list, firstSlot); !types) return types;
  return CommitTypeLumens(model, firstSlot, list, lumensTexts);
}

}  // namespace

Status CommitOutdoorPlacements(ProjectModel& model, std::array<std::string, 4>& lumensTexts,
                               bool courtBoundaryOnly) {
  const CalcKind kind = OutdoorKindOf(model);
  if (Status types = CommitTypes(model, kind, Info(kind).firstSlot, lumensTexts); !types)
    return types;
  // The box is hidden for the custom area, whose OK must not clear the sports field's choice.
  if (model.OutDoorType == OutdoorType::SportsField) model.SportsCalcCBA = courtBoundaryOnly;
  return Status::Ok();
}

Status CommitBuildingPlacements(ProjectModel& model, std::array<std::string, 4>& lumensTexts,
                                bool topView, bool sideView) {
  const CalcKind kind = CalcKind::BuildingExterior;
  if (Status types = CommitTypes(model, kind, Info(kind).firstSlot, lumensTexts); !types)
    return types;
  model.Building.TopView = topView;
  model.Building.SideView = sideView;
  return Status::Ok();
}

}  // namespace veltaro
