#include "engine/editors/PlacementListEdit.h"

#include <algorithm>

namespace veltaro {

bool AppendPlacement(PlacementList& list, const LuminairePlacement& p) {
  if (list.Count >= PlacementList::kCapacity) return false;
  list[list.Count] = p;
  ++list.Count;
  return true;
}

void ErasePlacement(PlacementList& list, int index) {
  if (index < 0 || index >= list.Count) return;
  for (int i = index; i + 1 < list.Count; ++i) list[i] = list[i + 1];
  --list.Count;
}

ClickPlacement PlacementAtPixel(const PlanFrame& frame, int px, int py, float roomWidth,
                                float roomLength, float ceilingHeight, std::uint8_t type) {
  ClickPlacement c;
  if (!frame.Contains(px, py)) return c;
  c.inside = true;
  c.placement.x = std::clamp(frame.ToMetresX(px), 0.0f, roomWidth);
  c.placement.y = std::clamp(frame.ToMetresY(py), 0.0f, roomLength);
  c.placement.MountingHeight = ceilingHeight;
  c.placement.Orientation = 0.0f;
  c.placement.Tilt = 0.0f;
  c.placement.Slot = type;
  return c;
}

void CountPointTypes(const PlacementList& list, TypeCounts& counts) {
  for (int k = 1; k <= 4; ++k) counts[k] = 0;
  for (int i = 0; i < list.Count; ++i) {
    const int t = list[i].Slot;
    if (t >= 1 && t <= 4) ++counts[t];
  }
}

}  // namespace veltaro
