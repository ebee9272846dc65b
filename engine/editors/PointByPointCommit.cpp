#include "engine/editors/PointByPointCommit.h"

#include "engine/editors/PlacementListEdit.h"

namespace veltaro {

Status CommitPointByPoint(ProjectModel& model, std::array<std::string, 4>& lumensTexts,
                          bool directCalcsOnly) {
  PlacementList& list = model.List(CalcKind::IndoorPointByPoint);
  CountPointTypes(list, model.Counts);
  if (Status types = CheckPlacementTypes(list, 1); !types) return types;
  if (Status lumens = CommitTypeLumens(model, 1, list, lumensTexts); !lumens) return lumens;
  model.DirectCalcsOnly = directCalcsOnly;
  return Status::Ok();
}

}  // namespace veltaro
