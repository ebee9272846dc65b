#include "engine/photometry/PhotometricNames.h"

namespace veltaro {

const char* PhotometricTypeName(int photometricType) {
  switch (photometricType) {
    case 2:
      return "Type B";
    case 3:
      return "Type A";
    default:
      return "Type C";
  }
}

const char* SymmetryName(int symmetryCode) {
  switch (symmetryCode) {
    case 1:
      return "rotationally symmetric";
    case 2:
      return "symmetric in all four quadrants (0-90)";
    case 3:
      return "symmetric about the 90-270 plane";
    case 4:
      return "symmetric about the 0-180 plane";
    default:
      return "no symmetry, full range";
  }
}

}  // namespace veltaro
