#include "engine/printing/LuminairePages.h"

#include <algorithm>

#include "engine/diagrams/LuminaireDataSheet.h"
#include "engine/photometry/MountedUplight.h"

namespace veltaro {

std::vector<int> SlotsUsedBy(const ProjectModel& model, const PlacementList& placements) {
  std::vector<int> slots;
  for (int i = 0; i < placements.Count; ++i) {
    const int slot = placements[i].Slot;
    if (slot < 1 || slot > PhotometrySlots::kCount || !model.Slots[slot].HasFile()) continue;
    if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
  }
  return slots;
}

std::string LuminairePageTitle(const SlotPhotometry& slot) {
  const size_t cut = slot.FileName.find_last_of("/\\");
  return "Luminaire Data - " +
         (cut == std::string::npos ? slot.FileName : slot.FileName.substr(cut + 1));
}

bool TiltTurns(CalcKind kind, const SlotPhotometry& slot) {
  switch (kind) {
    case CalcKind::IndoorPointByPoint:
    case CalcKind::IndoorQuick:
    case CalcKind::BuildingExterior:
      return false;
    case CalcKind::Roadway:
      return true;
    default:
      return slot.IsTypeB;
  }
}

std::vector<DataSheetOptions::MountedUplight> MountedUplightOf(const ProjectModel& model,
                                                               CalcKind kind,
                                                               const PlacementList& placements,
                                                               int slot) {
  std::vector<DataSheetOptions::MountedUplight> out;
  if (slot < 1 || slot > PhotometrySlots::kCount) return out;
  const SlotPhotometry& data = model.Slots[slot];
  if (!data.HasFile() || !TiltTurns(kind, data)) return out;
  std::vector<double> tilts;
  for (int i = 0; i < placements.Count; ++i)
    if (const int t = placements[i].Slot;
        t >= 1 && t <= PhotometrySlots::kCount && model.Slots[t].FileName == data.FileName &&
        std::find(tilts.begin(), tilts.end(), placements[i].Tilt) == tilts.end())
      tilts.push_back(placements[i].Tilt);
  std::sort(tilts.begin(), tilts.end());
  for (double tilt : tilts) out.push_back({tilt, UpwardLightRatioAsMounted(data, tilt, true)});
  return out;
}

Status PrintLuminairePages(const ProjectModel& model, CalcKind kind,
                           const PlacementList& placements, PageOutput& output,
                           std::set<std::string>& printed, std::vector<std::string>& jobs) {
  for (const int slot : SlotsUsedBy(model, placements)) {
    const SlotPhotometry& data = model.Slots[slot];
    if (!printed.insert(data.FileName).second) continue;
    DataSheetOptions options = DataSheetOptionsOf(data);
    options.mountedUplight = MountedUplightOf(model, kind, placements, slot);
    const std::string title = LuminairePageTitle(data);
    Result<Canvas*> page = output.BeginPage(title);
    if (!page) return Status::Fail(page.message());
    DrawLuminaireDataSheet(*page.value(), data, options);
    if (Status sent = output.EndPage(); !sent) return sent;
    jobs.push_back(title);
  }
  return Status::Ok();
}

}  // namespace veltaro
