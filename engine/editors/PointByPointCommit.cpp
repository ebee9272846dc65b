#include "engine/editors/PointByPointCommit.h"

#include "engine/core/DecimalText.h"
#include "engine/editors/PlacementListEdit.h"
#include "engine/photometry/UserLumens.h"

namespace veltaro {

std::string TypeWithoutFileMessage(int type, int count) {
  const std::string k = std::to_string(type);
  if (count == 1)
    return "You have included a luminaire of Type " + k +
           " in this project, but no IES File has been specified for that type.  Please either "
           "specify an IES File; remove the luminaire; or re-classify that luminaire.";
  return "You have included luminaires of Type " + k +
         " in this project, but no IES File has been specified for that type.  Please either "
         "specify an IES File; remove those luminaires; or re-classify those luminaires.";
}

Status CommitPointByPoint(ProjectModel& model, std::array<std::string, 4>& lumensTexts,
                          bool directCalcsOnly) {
  PlacementList& list = model.List(CalcKind::IndoorPointByPoint);
  CountPointTypes(list, model.Counts);
  // A project file can carry any type number; the calculation must not look up a slot of
  // another kind (or none at all) for it.
  for (int i = 0; i < list.Count; ++i) {
    if (list[i].Type < 1 || list[i].Type > 4)
      return Status::Fail(Message::Error("Luminaire " + std::to_string(i + 1) +
                                         " has no valid type.  Please re-classify it."));
  }
  for (int k = 1; k <= 4; ++k) {
    IESFileData& slot = model.Slots[k];
    std::string& text = lumensTexts[static_cast<size_t>(k - 1)];
    if (slot.HasFile()) {
      if (text.empty()) text = FormatPlainNumber(slot.LumensPerLamp);
      const auto lumens = ParseDecimalText(text);
      if (!lumens || !(*lumens > 0.0))
        return Status::Fail(
            Message::Error("Please check Lumens / lamp of Luminaire " + std::to_string(k) + "."));
      SetUserLumens(slot, static_cast<float>(*lumens));
    } else if (model.Counts[k] > 0) {
      return Status::Fail(Message::Error(TypeWithoutFileMessage(k, model.Counts[k])));
    }
  }
  model.GridWidth = model.RoomWidth;
  model.GridHeight = model.RoomLength;
  model.DirectCalcsOnly = directCalcsOnly;
  return Status::Ok();
}

}  // namespace veltaro
