#include "engine/editors/AimedPlacementCommit.h"

#include "engine/editors/TypeLumensCommit.h"
#include "engine/outdoor/OutdoorCalculation.h"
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
                               bool courtBoundaryOnly, const CourtChooser& choose) {
  const CalcKind kind = OutdoorKindOf(model);
  if (Status types = CommitTypes(model, kind, Info(kind).firstSlot, lumensTexts); !types)
    return types;
  // The box is hidden for the custom area, whose OK must not clear the sports field's choice.
  if (model.OutDoorType == OutdoorType::SportsField) model.SportsCalcCBA = courtBoundaryOnly;
  const OutdoorArea area = SetOutdoorCalculationArea(model, choose);
  model.GridOriginX = area.OriginX;
  model.GridOriginY = area.OriginY;
  model.GridWidth = area.Width;
  model.GridHeight = area.Height;
  return Status::Ok();
}

Status CommitBuildingPlacements(ProjectModel& model, std::array<std::string, 4>& lumensTexts,
                                bool topView, bool sideView) {
  const CalcKind kind = CalcKind::BuildingExterior;
  if (Status types = CommitTypes(model, kind, Info(kind).firstSlot, lumensTexts); !types)
    return types;
  model.GridOriginX = 0.0f;
  model.GridOriginY = 0.0f;
  model.GridWidth = model.OutdoorAreaWidth;
  model.GridHeight = model.OutdoorAreaLength;
  model.Building.TopView = topView;
  model.Building.SideView = sideView;
  return Status::Ok();
}

}  // namespace veltaro
