#pragma once

namespace veltaro {

// How an aimed luminaire's angles follow from its position and the point it is aimed at, both in
// plan metres.
enum class AimingRules {
  // A horizontal area: y grows upwards on the plan, Orientation 0 points to +y, Tilt is measured
  // from vertically downwards over the luminaire's mounting height.
  Ground,
  // In front of a building wall: y is the distance from the wall (growing downwards in the top
  // view), Orientation 0 points at the wall, Tilt is measured from vertically upwards over the
  // wall's height.
  Wall,
};

// Orientation in degrees, -180 to 180, clockwise from the plan's up direction, towards (ax, ay)
// from (x0, y0). An aiming point on the origin gives 0.
float OrientationTowards(AimingRules rules, float x0, float y0, float ax, float ay);

// Tilt in degrees, 0 to 90: the angle whose tangent is the plan distance over `height` (the
// mounting height of the luminaire on the ground, the wall's height in front of a wall). A
// distance of 0 gives 0; a height of 0 or less with any distance gives 90.
float TiltTowards(float x0, float y0, float ax, float ay, float height);

}  // namespace veltaro
