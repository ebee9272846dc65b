#include "engine/photometry/LuminaireIdentity.h"

#include <string_view>

#include "engine/photometry/LuminaireFlux.h"

namespace veltaro {

namespace {

// The text after the first header line that starts with the keyword, without leading blanks.
std::string KeywordText(const SlotPhotometry& slot, std::string_view keyword) {
  for (std::string_view line : slot.HeaderLines) {
    if (line.rfind(keyword, 0) != 0) continue;
    std::string_view rest = line.substr(keyword.size());
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r')) rest.remove_suffix(1);
    return std::string(rest);
  }
  return {};
}

}  // namespace

std::optional<double> LuminaireWatts(const SlotPhotometry& slot) {
  // Both readers keep the file's watts here: IES input watts, EULUMDAT the first lamp set's.
  if (slot.InputWatts > 0.0f) return slot.InputWatts;
  return std::nullopt;
}

LuminaireIdentity LuminaireIdentityOf(const SlotPhotometry& slot) {
  LuminaireIdentity id;
  const bool eulumdat = slot.Format == "EULUMDAT";
  if (eulumdat) {
    id.Manufacturer = slot.Eulumdat.Company;
    id.Name = slot.Eulumdat.LuminaireName;
    id.CatalogueNumber = slot.Eulumdat.LuminaireNumber;
  } else {
    id.Manufacturer = KeywordText(slot, "[MANUFAC]");
    id.Name = KeywordText(slot, "[LUMINAIRE]");
    id.CatalogueNumber = KeywordText(slot, "[LUMCAT]");
  }
  id.Watts = LuminaireWatts(slot);
  const bool absolute = slot.LumensFromIntensities || slot.Eulumdat.AbsolutePhotometry();
  if (absolute) return id;
  id.LampLumens = static_cast<double>(slot.NumLamps) * slot.UserLumens;
  if (eulumdat && slot.Eulumdat.LightOutputRatio > 0.0f) {
    id.LightOutputRatio = slot.Eulumdat.LightOutputRatio / 100.0;
  } else {
    const double rated = static_cast<double>(slot.NumLamps) * slot.LumensPerLamp;
    if (rated > 0.0 && slot.NumVertAngles > 0 && slot.NumHorzAngles > 0)
      id.LightOutputRatio = IntegratedLuminaireFlux(slot) / rated;
  }
  return id;
}

}  // namespace veltaro
