#pragma once

#include <string>

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// What a EULUMDAT file says about its luminaire, a line each: manufacturer, name and number, the
// lamp sets (the first is the one the table is for), the light output ratio and the downward
// flux fraction. Empty for an IES file, whose header lines speak for themselves.
std::string DescribeLuminaire(const SlotPhotometry& slot);

}  // namespace veltaro
