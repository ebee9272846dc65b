#pragma once

namespace veltaro {

// What a point evaluation sums over the luminaires, each light being the intensity I toward the
// point from a distance D at an angle eps from the upward vertical at the point:
//
// - Horizontal: I cos(eps) / D^2 on a surface facing up (the work plane, the ground).
// - Facing: I cos(theta) / D^2 on a surface whose unit normal n is given per point, theta the
//   angle between n and the direction toward the luminaire; only light from in front counts. A
//   horizontal n is the vertical illuminance toward its azimuth; an n toward a camera is the
//   illuminance on the plane facing that camera.
// - Cylindrical: I sin(eps) / (pi D^2), the mean over a vertical cylinder, exact.
// - CylindricalFourWay: the mean of the vertical illuminances toward n, its opposite and the two
//   directions square to it, which some practice uses in place of the exact cylindrical value.
// - SemiCylindrical: I sin(eps) (1 + cos alpha) / (pi D^2), alpha the angle on the plan between n
//   and the direction toward the luminaire.
// - Hemispherical: I (1 + cos eps) / (4 D^2).
//
// Each is times the maintenance factor and the slot's LumenScale. Only luminaires above the
// point contribute, as to the horizontal illuminance.
enum class IlluminanceQuantity {
  Horizontal,
  Facing,
  Cylindrical,
  CylindricalFourWay,
  SemiCylindrical,
  Hemispherical,
};

// The facing of the points of a row: the unit normal of each point's surface, in the frame of the
// point offsets (x to the right of the plan, y toward its top, z up). Arrays of the row's length.
struct FacingRow {
  const double* x = nullptr;
  const double* y = nullptr;
  const double* z = nullptr;
};

}  // namespace veltaro
