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

  // Any reflectance above 1 is reported before any below 0, whichever field holds it.
  for (const bool above : {true, false})
    for (double r : {*wall, *ceiling, *floor})
      if (const auto why = ReflectanceRefusal(r); why && (r > 1.0) == above)
        return Message::Error(*why);
  if (const auto why = MaintenanceFactorRefusal(*maintenance)) return Message::Error(*why);

  return ConfigurationValues{static_cast<float>(*wall), static_cast<float>(*ceiling),
                             static_cast<float>(*floor), static_cast<float>(*maintenance)};
}

std::optional<std::string> ReflectanceRefusal(double r) {
  if (r > 1.0) return "Can't have reflectance > 1!";
  if (!(r >= 0.0)) return "Can't have reflectance < 0!";
  return std::nullopt;
}

std::optional<std::string> MaintenanceFactorRefusal(double factor) {
  if (factor > 1.0) return "Can't have Maintainance Factor > 1!";
  if (!(factor > 0.0)) return "Can't have Maintainance Factor <= 0!";
  return std::nullopt;
}

}  // namespace veltaro
