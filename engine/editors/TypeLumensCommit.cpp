#include "engine/editors/TypeLumensCommit.h"

#include "engine/core/DecimalText.h"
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

Status CheckPlacementTypes(const PlacementList& list, int firstSlot) {
  for (int i = 0; i < list.Count && i < PlacementList::kCapacity; ++i) {
    if (list[i].Slot < firstSlot || list[i].Slot > firstSlot + 3)
      return Status::Fail(Message::Error("Luminaire " + std::to_string(i + 1) +
                                         " has no valid type.  Please re-classify it."));
  }
  return Status::Ok();
}

Status CommitTypeLumens(ProjectModel& model, int firstSlot, const PlacementList& list,
                        std::array<std::string, 4>& lumensTexts) {
  for (int k = 1; k <= 4; ++k) {
    const int slotNumber = firstSlot + k - 1;
    SlotPhotometry& slot = model.Slots[slotNumber];
    std::string& text = lumensTexts[static_cast<size_t>(k - 1)];
    int uses = 0;
    for (int i = 0; i < list.Count && i < PlacementList::kCapacity; ++i)
      uses += list[i].Slot == slotNumber;
    if (slot.HasFile()) {
      if (text.empty()) text = FormatPlainNumber(slot.LumensPerLamp);
      const auto lumens = ParseDecimalText(text);
      if (!lumens || !(*lumens > 0.0))
        return Status::Fail(
            Message::Error("Please check Lumens / lamp of Luminaire " + std::to_string(k) + "."));
      SetUserLumens(slot, static_cast<float>(*lumens));
    } else if (uses > 0) {
      return Status::Fail(Message::Error(TypeWithoutFileMessage(k, uses)));
    }
  }
  return Status::Ok();
}

}  // namespace veltaro
