#include "engine/persistence/ConfigurationCheck.h"

#include <optional>

#include "engine/core/DecimalText.h"

namespace veltaro {

Result<ConfigurationValues> CheckConfiguration(const ConfigurationTexts& texts) {
  const std::optional<double> wall = ParseDecimalText(texts.wall);
  if (!wall) return Message::Error("Invalid wall reflectance");
  const std::optional<double> ceiling = ParseDecimalText(texts.ceiling);
  if (!ceiling) return Message::Error("Invalid ceiling reflectance");
  const std::optional<double> floor = ParseDecimalText(texts.floor);
  if (!floor) return Message::Error("Invalid floor reflectance");
  const std::optional<double> maintenance = ParseDecimalText(texts.maintenance);
  if (!maintenance) return Message::Error("Invalid Maintainance Factor");

  for (double r : {*wall, *ceiling, *floor})
    if (r > 1.0) return Message::Error("Can't have reflectance > 1!");
  for (double r : {*wall, *ceiling, *floor})
    if (r < 0.0) return Message::Error("Can't have reflectance < 0!");
  if (*maintenance > 1.0) return Message::Error("Can't have Maintainance Factor > 1!");
  if (*maintenance <= 0.0) return Message::Error("Can't have Maintainance Factor <= 0!");

  return ConfigurationValues{static_cast<float>(*wall), static_cast<float>(*ceiling),
                             static_cast<float>(*floor), static_cast<float>(*maintenance)};
}

}  // namespace veltaro
