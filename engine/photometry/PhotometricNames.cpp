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

const char* EulumdatSymmetryName(int isym) {
  switch (isym) {
    case 1:
      return "symmetric about the vertical axis";
    case 2:
      return "symmetric to the C0-C180 plane";
    case 3:
      return "symmetric to the C90-C270 plane";
    case 4:
      return "symmetric to the C0-C180 and C90-C270 planes";
    default:
      return "no symmetry";
  }
}

}  // namespace veltaro
