#pragma once

// The conventions every point formula and row kernel of the photometry and of the grids follows,
// stated once.
//
// Units. Lengths in metres, angles in degrees (radians only inside trigonometric calls),
// intensities in candelas, illuminance in lux. Tables and placements hold single-precision reals;
// every formula works in double and rounds once, into the single-precision result.
//
// Plan. x runs to the right of the drawn plan and y toward its top. The indoor plan's y grows
// downwards on screen, so the indoor grid passes Y = y of the luminaire - y of the point; the
// outdoor plans' y grows upwards, so the outdoor grids pass Y = y of the point - y of the
// luminaire. Every point formula takes the point as its offsets (X, Y) from the luminaire and the
// luminaire's height h above the lit plane (indoor: above the work plane; outdoor: above the
// ground). The wall of a building is the plane y = 0, with u along it and v its height.
//
// Grids. Row 0 of a LuxGrid is the top of the drawn plan: indoor row j holds the points at y
// index j; an outdoor grid's points are counted from the bottom of the area, point row r going to
// grid row ny - 1 - r; the wall's row 0 is its top band.
//
// Photometric angles. Type C and Type A: gamma, the vertical angle, from the luminaire's downward
// axis (0 straight down, 90 horizontal, 180 straight up); C, the horizontal angle, grows
// counter-clockwise on the drawn plan, 0 to 360, and is folded into the range the file tabulates
// by its symmetry code (1: one plane; 2: 0 to 90; 3: 90 to 270; 4: 0 to 180; 0: the full turn).
// Type B: V, the vertical angle, along the aim and H, the horizontal angle, across it, both from
// the beam's axis.
//
// Orientation turns a luminaire clockwise on the drawn plan. With Orientation 0 a Type B
// luminaire aims toward the top of the plan, and a Type C plane C = 0 points to the right (+X)
// with CIEOrient and to the top of the plan (+Y) without it: without CIEOrient, C is the CIE angle
// less 90. On the road a Type C luminaire faces across the road instead (Orientation 0 faces -y,
// 180 +y, 90 -x, -90 +x; any other value counts as 0); at a wall Orientation 0 aims straight at
// it and a positive one turns the aim toward larger u.
//
// Tilt. Outdoors it is measured from vertically downwards: it turns a Type B beam up toward its
// aim, and on the road it turns a Type C luminaire toward the road by moving the point in the
// road's cross direction; other Type C and Type A luminaires outdoors ignore it. At a building's
// wall it is measured from vertically upwards (0 aims straight up, 90 horizontally) and acts on
// Type B files only. Indoor placements keep Tilt 0.

namespace veltaro {

namespace units {
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDegreesPerRadian = 180.0 / kPi;
inline constexpr double kRadiansPerDegree = kPi / 180.0;
}  // namespace units

// What the point formulas read from the project besides the slot and the placement.
struct IlluminanceOptions {
  double MaintainanceFactor = 1.0;
  bool CIEOrient = false;
};

}  // namespace veltaro
