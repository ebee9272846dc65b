#include "engine/editors/PlacementHistory.h"

#include <bit>
#include <cstdint>

namespace veltaro {

namespace {

bool SameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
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

bool IdenticalQuantities(const CalculationQuantity& a, const CalculationQuantity& b) {
  return a.Kind == b.Kind && SameBits(a.AzimuthDeg, b.AzimuthDeg) &&
         SameBits(a.CameraX, b.CameraX) && SameBits(a.CameraY, b.CameraY) &&
         SameBits(a.CameraZ, b.CameraZ) && a.Height.has_value() == b.Height.has_value() &&
         (!a.Height || SameBits(*a.Height, *b.Height));
}

PlacementHistory::PlacementHistory(const PlacementList& opened, const CalculationQuantity& quantity)
    : states_{State{opened, quantity}} {}

bool PlacementHistory::Record(const PlacementList& now, int mergeKey) {
  return Record(now, states_[current_].quantity, mergeKey);
}

bool PlacementHistory::Record(const PlacementList& now, const CalculationQuantity& quantity,
                              int mergeKey) {
  const State& was = states_[current_];
  if (IdenticalPlacements(now, was.list) && IdenticalQuantities(quantity, was.quantity))
    return false;
  states_.resize(current_ + 1);
  // The step being merged into must be one of this history's own changes, not the opened list.
  if (mergeKey != 0 && mergeKey == lastKey_ && current_ > 0) {
    states_[current_] = State{now, quantity};
  } else {
    states_.push_back(State{now, quantity});
    ++current_;
  }
  lastKey_ = mergeKey;
  return true;
}

bool PlacementHistory::Undo(PlacementList& list) {
  CalculationQuantity ignored;
  return Undo(list, ignored);
}

bool PlacementHistory::Redo(PlacementList& list) {
  CalculationQuantity ignored;
  return Redo(list, ignored);
}

bool PlacementHistory::Undo(PlacementList& list, CalculationQuantity& quantity) {
  if (!CanUndo()) return false;
  --current_;
  list = states_[current_].list;
  quantity = states_[current_].quantity;
  lastKey_ = 0;
  return true;
}

bool PlacementHistory::Redo(PlacementList& list, CalculationQuantity& quantity) {
  if (!CanRedo()) return false;
  ++current_;
  list = states_[current_].list;
  quantity = states_[current_].quantity;
  lastKey_ = 0;
  return true;
}

}  // namespace veltaro
