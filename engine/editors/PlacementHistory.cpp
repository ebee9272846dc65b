#include "engine/editors/PlacementHistory.h"

#include <bit>
#include <cstdint>

namespace veltaro {

namespace {

bool SameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SamePlacement(const LuminairePlacement& a, const LuminairePlacement& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.MountingHeight, b.MountingHeight) &&
         SameBits(a.Orientation, b.Orientation) && SameBits(a.Tilt, b.Tilt) && a.Slot == b.Slot;
}

}  // namespace

bool IdenticalPlacements(const PlacementList& a, const PlacementList& b) {
  if (a.Count != b.Count) return false;
  for (int i = 0; i < a.Count; ++i)
    if (!SamePlacement(a[i], b[i])) return false;
  return true;
}

PlacementHistory::PlacementHistory(const PlacementList& opened) : states_{opened} {}

bool PlacementHistory::Record(const PlacementList& now, int mergeKey) {
  if (IdenticalPlacements(now, states_[current_])) return false;
  states_.resize(current_ + 1);
  // The step being merged into must be one of this history's own changes, not the opened list.
  if (mergeKey != 0 && mergeKey == lastKey_ && current_ > 0) {
    states_[current_] = now;
  } else {
    states_.push_back(now);
    ++current_;
  }
  lastKey_ = mergeKey;
  return true;
}

bool PlacementHistory::Undo(PlacementList& list) {
  if (!CanUndo()) return false;
  --current_;
  list = states_[current_];
  lastKey_ = 0;
  return true;
}

bool PlacementHistory::Redo(PlacementList& list) {
  if (!CanRedo()) return false;
  ++current_;
  list = states_[current_];
  lastKey_ = 0;
  return true;
}

}  // namespace veltaro
