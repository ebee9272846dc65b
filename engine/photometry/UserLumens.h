#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// Lumens per lamp that are no number or not above 0, in any dialog that takes them.
inline constexpr std::string_view kCheckLumensPerLamp = "Please check Lumens / lamp.";

// The factor every intensity of a slot is multiplied by: the lumens per lamp the user calculates
// with over the file's rated lumens per lamp, 1 when the file states none.
float LumenScaleOf(float userLumens, float lumensPerLamp);

// Sets the lumens per lamp to calculate with, and the LumenScale that goes with them.
void SetUserLumens(SlotPhotometry& slot, float userLumens);

// Why `slot` cannot be calculated with `userLumens` lumens per lamp: the lumen scale, or the
// largest intensity of the file times it, lies beyond single precision (the illuminance would be
// infinite). Nothing when it can.
std::optional<std::string> LumensBeyondRange(const SlotPhotometry& slot, float userLumens);

}  // namespace veltaro
