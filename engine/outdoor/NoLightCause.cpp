#include "engine/outdoor/NoLightCause.h"

#include <algorithm>
#include <set>
#include <string>

namespace veltaro {

namespace {

bool Dark(const SlotPhotometry& slot) {
  return std::all_of(slot.Candela.begin(), slot.Candela.end(), [](float cd) { return cd <= 0.0f; });
}

}  // namespace

Message NoLightMessage(const ProjectModel& model, const PlacementList& placements, int count) {
  return NoLightMessage(model.Slots, placements, count);
}

Message NoLightMessage(const PhotometrySlots& slots, const PlacementList& placements, int count) {
  // A placement's type is the number of its photometry slot, as the grids take it.
  std::set<int> used;
  for (int i = 0; i < std::min(count, PlacementList::kCapacity); ++i) {
    const int slot = placements[i].Slot;
    if (slot >= 1 && slot <= PhotometrySlots::kCount) used.insert(slot);
  }
  std::string detail;
  for (const int n : used) {
    const SlotPhotometry& slot = slots[n];
    if (!slot.HasFile() || !Dark(slot))
      return Message::Error(std::string(kNoLightOnTargetArea)).Because(Refusal::NoLight);
    if (!detail.empty()) detail += "; ";
    detail += slot.FileName + " (slot " + std::to_string(n) + "): " +
              (slot.Warning.empty() ? std::string("every intensity is 0 cd") : slot.Warning);
  }
  if (used.empty())
    return Message::Error(std::string(kNoLightOnTargetArea)).Because(Refusal::NoLight);
  return Message::Error("No light on target area: the photometry gives none")
      .WithDetail(detail)
      .Because(Refusal::NoLight);
}

}  // namespace veltaro
