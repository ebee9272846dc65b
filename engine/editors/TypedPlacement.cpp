#include "engine/editors/TypedPlacement.h"

#include "engine/editors/AimedCellEdit.h"

namespace veltaro {

namespace {

// Both cells through their table rules; a refusal names the first cell that is wrong.
TypedPlacement Combine(const PlacementCellEdit& x, const PlacementCellEdit& y, std::uint8_t type,
                       int count) {
  TypedPlacement t;
  const PlacementCellEdit* edits[2] = {&x, &y};
  for (int i = 0; i < 2; ++i) {
    const PlacementCellEdit& e = *edits[i];
    if (e.action == PlacementCellEdit::Action::Restore) {
      t.outcome = TypedPlacement::Outcome::Refused;
      t.message = e.message.empty() ? std::string(kRealNumbersPlease) : e.message;
      t.cell = i;
      return t;
    }
  }
  if (x.action != PlacementCellEdit::Action::Accept ||
      y.action != PlacementCellEdit::Action::Accept)
    return t;
  if (count >= PlacementList::kCapacity) {
    t.outcome = TypedPlacement::Outcome::Refused;
    return t;
  }
  if (type == 0) {
    t.outcome = TypedPlacement::Outcome::Refused;
    t.message = std::string(kSelectATypeFirst);
    return t;
  }
  t.outcome = TypedPlacement::Outcome::Placed;
  t.placement.x = static_cast<float>(x.value);
  t.placement.y = static_cast<float>(y.value);
  t.placement.Slot = type;
  return t;
}

}  // namespace

TypedPlacement TypedIndoorPlacement(std::string_view xText, std::string_view yText,
                                    const PlacementCellLimits& limits, std::uint8_t type,
                                    int count) {
  if (xText.empty() || yText.empty()) return {};
  TypedPlacement t =
      Combine(EvaluatePlacementCellEdit(PlacementCell::X, xText, limits),
              EvaluatePlacementCellEdit(PlacementCell::Y, yText, limits), type, count);
  t.placement.MountingHeight = static_cast<float>(limits.ceilingHeight);
  return t;
}

TypedPlacement TypedAimedPlacement(std::string_view xText, std::string_view yText,
                                   AimingRules rules, float defaultHeight, std::uint8_t slot,
                                   int count) {
  if (xText.empty() || yText.empty()) return {};
  TypedPlacement t = Combine(EvaluateAimedCellEdit(AimedCell::X, xText, rules, true),
                             EvaluateAimedCellEdit(AimedCell::Y, yText, rules, true), slot, count);
  t.placement.MountingHeight = defaultHeight;
  return t;
}

}  // namespace veltaro
