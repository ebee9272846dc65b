#include "engine/persistence/PlacementSections.h"

#include <algorithm>
#include <string>

#include "engine/core/ProjectModel.h"

namespace veltaro {

namespace {

std::string Section(std::string_view prefix, int i) {
  return std::string(prefix) + std::to_string(i);
}

}  // namespace

int PlacementsToRead(const ProfileFile& file, std::string_view prefix,
                     std::vector<Message>& warnings) {
  const std::string key = "Num" + std::string(prefix);
  // A list holds at most 100 placements; a larger count means all of them, not its low 8 bits.
  const int stated = file.ReadInteger("General", key, 0);
  const int wanted = std::clamp(stated, 0, PlacementList::kCapacity);
  int present = wanted;
  while (present > 0 && !file.HasSection(Section(prefix, present))) --present;
  if (present < wanted) {
    warnings.push_back(
        Message::Warning("[General] " + key + "=" + std::to_string(stated) + " counts more " +
                         "placements than the file holds: " +
                         (present == 0 ? "there is no section [" + Section(prefix, 1) + "]"
                                       : "the last is [" + Section(prefix, present) + "]") +
                         "; " + std::to_string(present) + " read"));
  }
  return present;
}

int DropPlacementsWithoutSlot(PlacementList& list, int count, std::string_view prefix,
                              std::vector<Message>& warnings) {
  int kept = 0;
  std::string dropped;
  int droppedCount = 0;
  for (int i = 0; i < count; ++i) {
    const int type = list[i].Slot;
    if (type >= 1 && type <= PhotometrySlots::kCount) {
      list[kept++] = list[i];
      continue;
    }
    ++droppedCount;
    if (droppedCount <= 3) {
      if (!dropped.empty()) dropped += ", ";
      dropped += "[" + Section(prefix, i + 1) + "] Type=" + std::to_string(type);
    }
  }
  if (droppedCount > 0) {
    if (droppedCount > 3) dropped += " and " + std::to_string(droppedCount - 3) + " more";
    warnings.push_back(
        Message::Warning(std::to_string(droppedCount) +
                         (droppedCount == 1 ? " placement names" : " placements name") +
                         " no luminaire slot (1 to " + std::to_string(PhotometrySlots::kCount) +
                         ") and " + (droppedCount == 1 ? "is" : "are") + " left out: " + dropped));
  }
  return kept;
}

}  // namespace veltaro
