#include "engine/photometry/LuminaireDescription.h"

#include <cstddef>

#include "engine/photometry/ShortestFloatText.h"

namespace veltaro {

std::string DescribeLuminaire(const SlotPhotometry& slot) {
  if (slot.Format != "EULUMDAT") return {};
  const EulumdatHeader& h = slot.Eulumdat;
  std::string out;
  const auto line = [&out](const std::string& label, const std::string& value) {
    if (value.empty()) return;
    if (!out.empty()) out += '\n';
    out += label + ": " + value;
  };
  line("Manufacturer", h.Company);
  line("Luminaire", h.LuminaireName);
  line("Luminaire number", h.LuminaireNumber);
  for (size_t k = 0; k < h.LampSets.size(); ++k) {
    const EulumdatLampSet& set = h.LampSets[k];
    std::string lamps =
        set.NumLamps < 0 ? std::string("absolute photometry") : std::to_string(set.NumLamps) + " x";
    if (!set.LampType.empty()) lamps += ' ' + set.LampType;
    lamps += ", " + ShortestFloatText(set.TotalFlux) + " lm";
    if (k > 0) lamps += " (alternative equipment)";
    line("Lamp set " + std::to_string(k + 1), lamps);
  }
  line("Light output ratio", ShortestFloatText(h.LightOutputRatio) + " %");
  line("Downward flux fraction", ShortestFloatText(h.DownwardFluxFraction) + " %");
  return out;
}

}  // namespace veltaro
