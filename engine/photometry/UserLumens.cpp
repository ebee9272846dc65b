#include "engine/photometry/UserLumens.h"

namespace veltaro {

float LumenScaleOf(float userLumens, float lumensPerLamp) {
  return lumensPerLamp > 0.0f ? userLumens / lumensPerLamp : 1.0f;
}

void SetUserLumens(IESFileData& slot, float userLumens) {
  slot.UserLumens = userLumens;
  slot.LumenScale = LumenScaleOf(userLumens, slot.LumensPerLamp);
}

}  // namespace veltaro
