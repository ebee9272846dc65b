#pragma once

namespace veltaro {

// A Type C horizontal angle (0 to 360) brought into the range a symmetric file tabulates:
// symmetry 2 tabulates 0 to 90, 3 tabulates 90 to 270 and 4 tabulates 0 to 180.
inline double FoldHorizontalAngle(int symmetry, double C) {
  switch (symmetry) {
    case 2:
      if (C > 270.0) return 360.0 - C;
      if (C > 180.0) return C - 180.0;
      if (C > 90.0) return 180.0 - C;
      return C;
    case 3:
      if (C < 90.0) return 180.0 - C;
      if (C > 270.0) return 540.0 - C;
      return C;
    case 4:
      return C > 180.0 ? 360.0 - C : C;
    default:
      return C;
  }
}

}  // namespace veltaro
