#include "engine/core/MaintenanceFactorParts.h"

namespace veltaro {

float MaintenanceFactorOf(const MaintenanceFactorParts& parts) {
  double product = 1.0;
  for (const MaintenancePartInfo& info : kMaintenanceParts)
    product *= static_cast<double>(parts.*(info.part));
  return static_cast<float>(product);
}

}  // namespace veltaro
