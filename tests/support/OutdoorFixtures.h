#pragma once

// Tables and placements shared by the outdoor tests. Intensities are linear in the angles, so the
// bilinear lookup reproduces them exactly and expected values follow from the geometry alone.

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/ProjectModel.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro::testing {

inline constexpr double kRad = std::numbers::pi / 180.0;
inline constexpr double kDeg = 180.0 / std::numbers::pi;

// Rotationally symmetric Type C: I = 1000 - 5 gamma, tabulated from 0 to lastGamma by 5 degrees.
inline double RotationalIntensity(double gamma) {
  return 1000.0 - 5.0 * gamma;
}
inline SlotPhotometry RotationalTable(double lastGamma = 180.0) {
  return MakeRotational(AngleRange(0, lastGamma, 5), RotationalIntensity);
}

// Type C over a full turn whose intensity tells the horizontal angle it was looked up at:
// I = 100 + C, the same at every vertical angle up to 90.
inline SlotPhotometry CompassTable() {
  return MakeTable(AngleRange(0, 90, 10), AngleRange(0, 360, 90),
                   [](double C, double) { return 100.0 + C; });
}

// Type B floodlight: I = 500 + 2 H + 3 V for H and V from -halfWidth to halfWidth.
inline double FloodIntensity(double H, double V) {
  return 500.0 + 2.0 * H + 3.0 * V;
}
inline SlotPhotometry FloodTable(double halfWidth = 40.0, double step = 10.0) {
  return MakeTable(
      AngleRange(-halfWidth, halfWidth, step), AngleRange(-halfWidth, halfWidth, step),
      [](double H, double V) { return FloodIntensity(H, V); }, true, 0);
}

inline LuminairePlacement Lum(float x, float y, float height, float orientation = 0.0f,
                              float tilt = 0.0f, int type = 1) {
  LuminairePlacement p;
  p.x = x;
  p.y = y;
  p.MountingHeight = height;
  p.Orientation = orientation;
  p.Tilt = tilt;
  p.Slot = static_cast<std::uint8_t>(type);
  return p;
}

inline void Append(PlacementList& list, const LuminairePlacement& p) {
  list[list.Count] = p;
  ++list.Count;
}

// The model is large (34 slots, ten lists, a 501 x 501 grid); keep it off the stack.
inline std::unique_ptr<ProjectModel> NewModel(int xCalcs, int yCalcs) {
  auto model = std::make_unique<ProjectModel>();
  model->xCalcs = xCalcs;
  model->yCalcs = yCalcs;
  return model;
}

inline double Cube(double c) {
  return c * c * c;
}

}  // namespace veltaro::testing
