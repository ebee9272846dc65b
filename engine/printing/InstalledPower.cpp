#include "engine/printing/InstalledPower.h"

#include <algorithm>

#include "engine/photometry/LuminaireIdentity.h"

namespace veltaro {

std::optional<double> InstalledPower::Density() const {
  if (!Watts || !(Area > 0.0)) return std::nullopt;
  return *Watts / Area;
}

std::optional<double> InstalledPower::NormalisedDensity(double averageLux) const {
  const std::optional<double> density = Density();
  if (!density || !(averageLux > 0.0)) return std::nullopt;
  return *density * 100.0 / averageLux;
}

InstalledPower InstalledPowerOf(const ProjectModel& model, const CalculationResult& result) {
  InstalledPower power;
  const PlacementList& placements = result.Placements;
  power.Luminaires = placements.Count;
  double watts = 0.0;
  bool given = placements.Count > 0;
  for (int i = 0; i < placements.Count && given; ++i) {
    const int slot = placements[i].Slot;
    if (slot < 1 || slot > PhotometrySlots::kCount) {
      given = false;
      break;
    }
    const std::optional<double> w = LuminaireWatts(model.Slots[slot]);
    if (w)
      watts += *w;
    else
      given = false;
  }
  if (given) power.Watts = watts;
  double share = 1.0;
  if (!result.AreaPoints.Whole() && !result.AreaPoints.inside.empty()) {
    const auto inside =
        std::count(result.AreaPoints.inside.begin(), result.AreaPoints.inside.end(), true);
    share = static_cast<double>(inside) / static_cast<double>(result.AreaPoints.inside.size());
  }
  power.Area = static_cast<double>(result.GridWidth) * result.GridHeight * share;
  return power;
}

}  // namespace veltaro
