#include "engine/photometry/UserLumens.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace veltaro {

float LumenScaleOf(float userLumens, float lumensPerLamp) {
  return lumensPerLamp > 0.0f ? userLumens / lumensPerLamp : 1.0f;
}

void SetUserLumens(SlotPhotometry& slot, float userLumens) {
  slot.UserLumens = userLumens;
  slot.LumenScale = LumenScaleOf(userLumens, slot.LumensPerLamp);
}

std::optional<std::string> LumensBeyondRange(const SlotPhotometry& slot, float userLumens) {
  char text[160];
  const float scale = LumenScaleOf(userLumens, slot.LumensPerLamp);
  if (!std::isfinite(scale)) {
    std::snprintf(text, sizeof text,
                  "the lumen scale over the file's %g lumens per lamp is beyond the range of the "
                  "calculation.",
                  static_cast<double>(slot.LumensPerLamp));
    return std::string(text);
  }
  double brightest = 0.0;
  for (const float c : slot.Candela) brightest = std::fmax(brightest, std::fabs(c));
  if (brightest * std::fabs(scale) > FLT_MAX) {
    std::snprintf(text, sizeof text,
                  "the file's intensities of up to %g cd times the lumen scale %g are beyond the "
                  "range of the calculation.",
                  brightest, static_cast<double>(scale));
    return std::string(text);
  }
  return std::nullopt;
}

}  // namespace veltaro
