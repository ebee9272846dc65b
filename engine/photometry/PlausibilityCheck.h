#pragma once

#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// One thing a photometric file gets wrong, as a warning: the check that found it ("NadirPlanes")
// and what was found and where, with its figures and units.
struct PhotometricFinding {
  std::string Check;
  std::string Detail;
};

// The names of the checks, in the order they run.
inline constexpr const char* kPlausibilityChecks[] = {
    "StatedLumens", "LightOutputRatio", "NadirPlanes", "Uplight", "Symmetry", "NegativeValues",
    "Spike",        "LuminousOpening",  "Tilt",        "Taper",   "C360"};

// Whether a completed file is plausible: what a designer should know before it spoils a design.
// Empty when nothing is wrong. The file's own intensities are judged (LumenScale is not applied).
std::vector<PhotometricFinding> CheckPhotometricFile(const SlotPhotometry& slot);

}  // namespace veltaro
