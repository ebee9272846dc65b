#pragma once

// What every fuzz target checks: an invariant that breaks aborts with its name, so libFuzzer
// keeps the input, and the table invariants that the intensity lookups rely on, whichever
// reader filled the slot.

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/LuminaireFlux.h"

namespace veltaro::fuzz {

inline void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

inline void CheckPhotometricTable(const SlotPhotometry& d) {
  Require(d.HasFile(), "a successful read names the file");
  Require(d.NumVertAngles >= 1 && d.NumVertAngles <= SlotPhotometry::kMaxVertAngles,
          "vertical count within capacity");
  Require(d.NumHorzAngles >= 1 && d.NumHorzAngles <= SlotPhotometry::kMaxHorzAngles,
          "horizontal count within capacity");
  Require(d.VertAngles.size() == static_cast<size_t>(d.NumVertAngles), "vertical table size");
  Require(d.HorzAngles.size() == static_cast<size_t>(d.NumHorzAngles), "horizontal table size");
  Require(d.Candela.size() ==
              static_cast<size_t>(d.NumVertAngles) * static_cast<size_t>(d.NumHorzAngles),
          "candela table size");
  for (size_t i = 1; i < d.VertAngles.size(); ++i)
    Require(d.VertAngles[i - 1] < d.VertAngles[i], "vertical angles ascending");
  for (size_t i = 1; i < d.HorzAngles.size(); ++i)
    Require(d.HorzAngles[i - 1] < d.HorzAngles[i], "horizontal angles ascending");
  for (float c : d.Candela)
    Require(std::isfinite(c) && c >= 0.0f, "finite, non-negative intensities");
  Require(d.Symmetry >= 0 && d.Symmetry <= 4, "symmetry code");
  Require(d.NumLamps >= 1, "at least one lamp");
  Require(std::isfinite(d.LumensPerLamp) && d.LumensPerLamp > 0.0f, "positive lumens per lamp");
  Require(d.UserLumens == d.LumensPerLamp, "user lumens set by the read");
  Require(!std::isnan(IntegratedLuminaireFlux(d)), "flux is a number");
}

}  // namespace veltaro::fuzz
