#pragma once

// Photometric tables built in code, so that the intensity and flux tests do not depend on the
// file reader. The tables are filled as the reader leaves them after completing a file.

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SlotPhotometry.h"

namespace veltaro::testing {

// first, first + step, ..., last (last included when it lies on the step).
inline std::vector<float> AngleRange(double first, double last, double step) {
  std::vector<float> angles;
  const auto n = static_cast<int>(std::floor((last - first) / step + 1e-9)) + 1;
  for (int k = 0; k < n; ++k) angles.push_back(static_cast<float>(first + k * step));
  return angles;
}

// The horizontal symmetry code of a list of horizontal angles, by the reader's rule.
inline int SymmetryCode(const std::vector<float>& horz) {
  if (horz.size() == 1) return 1;
  const float first = horz.front();
  const float last = horz.back();
  if (first == 0.0f && last == 90.0f) return 2;
  if (first == 90.0f && last == 270.0f) return 3;
  if (first == 0.0f && last == 180.0f) return 4;
  return 0;
}

// A table with intensity(h, v) at every horizontal angle h and vertical angle v (degrees). The
// symmetry code follows from the horizontal angles unless one is given.
template <class Intensity>
SlotPhotometry MakeTable(std::vector<float> vert, std::vector<float> horz, Intensity intensity,
                         bool typeB = false, int symmetry = -1) {
  SlotPhotometry slot;
  slot.FileName = "synthetic.ies";
  slot.NumLamps = 1;
  slot.LumensPerLamp = 1000.0f;
  slot.UserLumens = 1000.0f;
  slot.LumenScale = 1.0f;
  slot.IsTypeB = typeB;
  slot.PhotometricType = typeB ? 2 : 1;
  slot.NumVertAngles = static_cast<int>(vert.size());
  slot.NumHorzAngles = static_cast<int>(horz.size());
  slot.Symmetry = symmetry >= 0 ? symmetry : SymmetryCode(horz);
  slot.Candela.reserve(vert.size() * horz.size());
  for (float h : horz)
    for (float v : vert) slot.Candela.push_back(static_cast<float>(intensity(h, v)));
  slot.VertAngles = std::move(vert);
  slot.HorzAngles = std::move(horz);
  return slot;
}

// A rotationally symmetric table: one horizontal angle 0.
template <class Intensity>
SlotPhotometry MakeRotational(std::vector<float> vert, Intensity intensityOfGamma) {
  return MakeTable(std::move(vert), {0.0f}, [&](double, double v) { return intensityOfGamma(v); });
}

}  // namespace veltaro::testing
