#pragma once

#include <vector>

namespace veltaro {

// Where the iso-lux diagram draws its six contours: at the fixed fractions of the maximum (90 %
// to 40 %), at round values spread over the grid's range, or at the lux values the user gives.
enum class IsoLuxLevelMode { Fractions = 0, RoundValues = 1, LuxValues = 2 };

struct IsoLuxLevelChoice {
  IsoLuxLevelMode Mode = IsoLuxLevelMode::Fractions;
  std::vector<double> LuxValues;  // LuxValues: 1 to 6 levels above 0, highest first
  bool operator==(const IsoLuxLevelChoice&) const = default;
};

}  // namespace veltaro
