#include "engine/persistence/ConfigurationCheck.h"

#include <optional>
#include <string>

#include "engine/core/DecimalText.h"

namespace veltaro {

Result<ConfigurationValues> CheckConfiguration(const ConfigurationTexts& texts,
                                               ConfigurationField* failed) {
  auto fail = [failed](ConfigurationField field, Message message) {
    if (failed) *failed = field;
    return message;
  };
  const std::optional<double> wall = ParseDecimalText(texts.wall);
  if (!wall) return fail(ConfigurationField::Wall, Message::Error("Invalid wall reflectance"));
  const std::optional<double> ceiling = ParseDecimalText(texts.ceiling);
  if (!ceiling)
    return fail(ConfigurationField::Ceiling, Message::Error("Invalid ceiling reflectance"));
  const std::optional<double> floor = ParseDecimalText(texts.floor);
  if (!floor) return fail(ConfigurationField::Floor, Message::Error("Invalid floor reflectance"));
  const std::optional<double> maintenance = ParseDecimalText(texts.maintenance);
  if (!maintenance)
    return fail(ConfigurationField::Maintenance, Message::Error("Invalid Maintainance Factor"));

  const struct {
    ConfigurationField field;
    const char* name;
    double value;
    const std::string& text;
  } reflectances[] = {{ConfigurationField::Wall, "Wall", *wall, texts.wall},
                      {ConfigurationField::Ceiling, "Ceiling", *ceiling, texts.ceiling},
                      {ConfigurationField::Floor, "Floor", *floor, texts.floor}};
  for (const auto& r : reflectances)
    if (r.value > 1.0)
      return fail(r.field, Message::Error("Can't have reflectance > 1!")
                               .WithDetail(std::string(r.name) + " reflectance: " + r.text));
  for (const auto& r : reflectances)
    if (r.value < 0.0)
      return fail(r.field, Message::Error("Can't have reflectance < 0!")
                               .WithDetail(std::string(r.name) + " reflectance: " + r.text));
  if (*maintenance > 1.0)
    return fail(ConfigurationField::Maintenance,
                Message::Error("Can't have Maintainance Factor > 1!"));
  if (*maintenance <= 0.0)
    return fail(ConfigurationField::Maintenance,
                Message::Error("Can't have Maintainance Factor <= 0!"));

  return ConfigurationValues{static_cast<float>(*wall), static_cast<float>(*ceiling),
                             static_cast<float>(*floor), static_cast<float>(*maintenance)};
}

}  // namespace veltaro
