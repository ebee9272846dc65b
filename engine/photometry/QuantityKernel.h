#pragma once

#include "engine/core/CalculationQuantity.h"
#include "engine/photometry/IlluminanceQuantity.h"

namespace veltaro {

// What the row kernels sum for it.
IlluminanceQuantity KernelQuantity(CalculatedQuantity kind);

}  // namespace veltaro
