#include "engine/editors/AimedPlacing.h"

#include "engine/core/TextRoutines.h"
#include "engine/editors/PlacementListEdit.h"

namespace veltaro {

AimedPlacing::AimedPlacing(PlacementList& list, AimingRules rules, float defaultHeight)
    : defaultHeight(defaultHeight), list_(list), rules_(rules) {}

float AimedPlacing::TiltHeight() const {
  if (rules_ == AimingRules::Wall) return wallHeight;
  if (reaimed_ >= 1 && reaimed_ <= list_.Count) return list_[reaimed_ - 1].MountingHeight;
  return defaultHeight;
}

float AimedPlacing::OrientationTo(float ax, float ay) const {
  return OrientationTowards(rules_, x0_, y0_, ax, ay);
}

std::optional<float> AimedPlacing::TiltTo(float ax, float ay) const {
  if (!tiltable_) return std::nullopt;
  return TiltTowards(x0_, y0_, ax, ay, TiltHeight());
}

PressOutcome AimedPlacing::Press(const PlanPress& press, bool selectedTiltable) {
  if (aiming_) {
    if (press.button == PlanButton::Right) {
      Cancel();
      return {PressEffect::Cancelled, 0};
    }
    if (press.button != PlanButton::Left) return {};
    const float orientation = OrientationTo(press.x, press.y);
    const float tilt = TiltTo(press.x, press.y).value_or(0.0f);
    if (reaimed_ != 0) {
      const int n = reaimed_;
      if (n <= list_.Count) {
        list_[n - 1].Orientation = orientation;
        if (tiltable_) list_[n - 1].Tilt = tilt;
      }
      Cancel();
      return {n <= list_.Count ? PressEffect::Reaimed : PressEffect::None, n};
    }
    if (selectedSlot == 0) return {};
    LuminairePlacement p;
    p.x = x0_;
    p.y = y0_;
    p.MountingHeight = defaultHeight;
    p.Orientation = orientation;
    p.Tilt = tilt;
    p.Slot = static_cast<std::uint8_t>(selectedSlot);
    Cancel();
    if (!AppendPlacement(list_, p)) return {PressEffect::Refused, 0};
    return {PressEffect::Placed, list_.Count};
  }
  if (press.button != PlanButton::Left) return {};
  if (list_.Count >= PlacementList::kCapacity) return {PressEffect::Refused, 0};
  if (selectedSlot == 0 || !press.mayStart) return {};
  aiming_ = true;
  reaimed_ = 0;
  tiltable_ = selectedTiltable;
  x0_ = press.x;
  y0_ = press.y;
  return {PressEffect::Started, 0};
}

void AimedPlacing::StartReaim(int number, float x0, float y0, bool tiltable) {
  if (number < 1 || number > list_.Count) return;
  aiming_ = true;
  reaimed_ = number;
  tiltable_ = tiltable;
  x0_ = x0;
  y0_ = y0;
}

bool AimedPlacing::Cancel() {
  const bool was = aiming_;
  aiming_ = false;
  reaimed_ = 0;
  return was;
}

std::string CoordinateReadout(std::string_view name, float value) {
  return std::string(name) + " = " + FormatThreeFigures(value);
}

std::string AngleReadout(std::string_view name, float degrees) {
  return std::string(name) + " = " + FormatThreeFigures(degrees) + "\u00b0";
}

float AdoptDefaultHeights(PlacementList& list, AimingRules rules, float start) {
  float height = start;
  for (int i = 0; i < list.Count && i < PlacementList::kCapacity; ++i) {
    const float own = list[i].MountingHeight;
    if (rules == AimingRules::Wall ? own >= 0.0f : own > 0.0f) height = own;
    list[i].MountingHeight = height;
  }
  return height;
}

}  // namespace veltaro
