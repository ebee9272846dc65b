#pragma once

#include <optional>
#include <string>

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// Who made a luminaire and what it is, and the figures a schedule of luminaires lists, each as
// the photometric file states it: an IES file's [MANUFAC], [LUMINAIRE] and [LUMCAT] keywords
// and its input watts, a EULUMDAT file's company, luminaire name and number and the watts of its
// first lamp set. A figure the file does not give is empty, never 0.
struct LuminaireIdentity {
  std::string Manufacturer;
  std::string Name;
  std::string CatalogueNumber;
  std::optional<double> Watts;  // the luminaire's input power, ballast included
  // The lumens of its lamps as calculated with (the user's lumens per lamp); empty for absolute
  // photometry, which has no lamps of its own to state.
  std::optional<double> LampLumens;
  // The luminaire's flux over its lamps', 0 to 1: the EULUMDAT file's own figure where it gives
  // one, else the table's flux over the rated lamp lumens; empty for absolute photometry.
  std::optional<double> LightOutputRatio;
};

LuminaireIdentity LuminaireIdentityOf(const SlotPhotometry& slot);

// The watts alone, which a sum over many luminaires needs without the flux integration.
std::optional<double> LuminaireWatts(const SlotPhotometry& slot);

}  // namespace veltaro
