#include "engine/photometry/LuminaireFlux.h"

#include <cstddef>

#include "engine/photometry/ZonalLumens.h"

namespace veltaro {

double IntegratedLuminaireFlux(const SlotPhotometry& slot) {
  const int nv = slot.NumVertAngles;
  const int nh = slot.NumHorzAngles;
  if (nv < 1 || nh < 1 || slot.VertAngles.size() < static_cast<size_t>(nv) ||
      slot.HorzAngles.size() < static_cast<size_t>(nh) ||
      slot.Candela.size() < static_cast<size_t>(nv) * static_cast<size_t>(nh))
    return 0.0;
  return ZonalLumens(slot, 0.0, 180.0);
}

}  // namespace veltaro
