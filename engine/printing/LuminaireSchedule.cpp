#include "engine/printing/LuminaireSchedule.h"

#include <algorithm>

#include "engine/printing/ReportPages.h"

namespace veltaro {

std::vector<ScheduleEntry> LuminaireSchedule(const ProjectModel& model,
                                             const std::vector<CalcKind>& kinds) {
  std::vector<ScheduleEntry> entries;
  for (const CalcKind kind : kinds) {
    const CalcKindInfo& info = Info(kind);
    const PlacementList placements = ReportPlacementsOf(model, kind);
    for (int slot = info.firstSlot; slot <= info.lastSlot; ++slot) {
      const SlotPhotometry& data = model.Slots[slot];
      if (!data.HasFile()) continue;
      ScheduleEntry entry;
      for (int i = 0; i < placements.Count; ++i) {
        if (placements[i].Slot != slot) continue;
        const float h = placements[i].MountingHeight;
        entry.LowestMounting = entry.Count == 0 ? h : std::min(entry.LowestMounting, h);
        entry.HighestMounting = entry.Count == 0 ? h : std::max(entry.HighestMounting, h);
        ++entry.Count;
      }
      if (entry.Count == 0) continue;
      entry.Kind = kind;
      entry.Calculation = PageTitle(model, kind);
      entry.Type = slot - info.firstSlot + 1;
      const size_t cut = data.FileName.find_last_of("/\\");
      entry.File = cut == std::string::npos ? data.FileName : data.FileName.substr(cut + 1);
      entry.Identity = LuminaireIdentityOf(data);
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

}  // namespace veltaro
