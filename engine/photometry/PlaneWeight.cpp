#include "engine/photometry/PlaneWeight.h"

namespace veltaro {

double PlaneWeight(int symmetry, double h) {
  switch (symmetry) {
    case 1:
      return 1.0;
    case 2:
      return (h <= 0.0 || h >= 90.0) ? 2.0 : 4.0;
    case 3:
      return (h <= 90.0 || h >= 270.0) ? 1.0 : 2.0;
    case 4:
      return (h <= 0.0 || h >= 180.0) ? 1.0 : 2.0;
    default:
      return h < 360.0 ? 1.0 : 0.0;
  }
}

}  // namespace veltaro
