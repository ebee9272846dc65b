#pragma once

#include <optional>

#include "engine/core/CalculationResult.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

// What a calculation's luminaires draw and how that compares with its area and its light.
struct InstalledPower {
  int Luminaires = 0;
  // Watts of all luminaires together; empty when a file of one of them gives none, so that a
  // missing figure is never taken for 0 W.
  std::optional<double> Watts;
  // The calculated area, square metres: the points of a cross road's two roads only.
  double Area = 0.0;

  // W/m2; empty without watts or area.
  std::optional<double> Density() const;
  // W/m2 per 100 lx of the average illuminance; empty without a density or light.
  std::optional<double> NormalisedDensity(double averageLux) const;
};

// The installed power of the result's luminaires, with each luminaire's watts from the file of
// its slot.
InstalledPower InstalledPowerOf(const ProjectModel& model, const CalculationResult& result);

}  // namespace veltaro
