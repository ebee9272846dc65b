#pragma once

namespace veltaro {

// The configuration factor from a small vertical surface at the eye (ex, ey, ez), facing the
// horizontal direction (dirX, dirY), to the horizontal rectangle x0..x1, y0..y1 at height z: the
// share of the light a uniformly bright rectangle sends onto that surface, as a fraction of what a
// bright half space in front of it would send. Only the part of the rectangle in front of the
// surface counts. Exact, by the contour integral over the rectangle's edges.
double ConfigurationFactorToRectangle(double ex, double ey, double ez, double dirX, double dirY,
                                      double x0, double x1, double y0, double y1, double z);

// The room as the zonal cavity model leaves it: the exitances of its ceiling, its walls and its
// floor (lm/m^2), the floor lying at floorHeight and the ceiling at ceilingHeight, the room
// 0..width along x and 0..length along y.
struct RoomExitances {
  double width = 0.0;
  double length = 0.0;
  double floorHeight = 0.0;
  double ceilingHeight = 0.0;
  double ceiling = 0.0;
  double walls = 0.0;
  double floor = 0.0;
};

// The indirect illuminance on the vertical at an eye inside the room looking along (dirX, dirY),
// lux: each surface's exitance times its configuration factor, the walls taking what the ceiling
// and the floor leave of the half space in front of the eye (the room is closed).
double IndirectEyeIlluminance(const RoomExitances& room, double ex, double ey, double ez,
                              double dirX, double dirY);

}  // namespace veltaro
