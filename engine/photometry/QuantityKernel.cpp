#include "engine/photometry/QuantityKernel.h"

namespace veltaro {

IlluminanceQuantity KernelQuantity(CalculatedQuantity kind) {
  switch (kind) {
    case CalculatedQuantity::HorizontalIlluminance:
      return IlluminanceQuantity::Horizontal;
    case CalculatedQuantity::VerticalIlluminance:
    case CalculatedQuantity::CameraIlluminance:
      return IlluminanceQuantity::Facing;
    case CalculatedQuantity::CylindricalIlluminance:
      return IlluminanceQuantity::Cylindrical;
    case CalculatedQuantity::FourWayCylindricalIlluminance:
      return IlluminanceQuantity::CylindricalFourWay;
    case CalculatedQuantity::SemiCylindricalIlluminance:
      return IlluminanceQuantity::SemiCylindrical;
    case CalculatedQuantity::HemisphericalIlluminance:
      return IlluminanceQuantity::Hemispherical;
  }
  return IlluminanceQuantity::Horizontal;
}

}  // namespace veltaro
