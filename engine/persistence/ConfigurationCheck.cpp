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
    return fail(ConfigurationField::Maintenance,
                Message::Error(std::string(kInvalidMaintenanceFactor)));

  const struct {
    ConfigurationField field;
    const char* name;
    double value;
    const std::string& text;
  } reflectances[] = {{ConfigurationField::Wall, "Wall", *wall, texts.wall},
                      {ConfigurationField::Ceiling, "Ceiling", *ceiling, texts.ceiling},
                      {ConfigurationField::Floor, "Floor", *floor, texts.floor}};
  // Any reflectance above 1 is reported before any below 0, whichever field holds it.
  for (const bool above : {true, false})
    for (const auto& r : reflectances)
      if (const auto why = ReflectanceRefusal(r.value); why && (r.value > 1.0) == above)
        return fail(r.field, Message::Error(*why).WithDetail(std::string(r.name) +
                                                             " reflectance: " + r.text));
  if (const auto why = MaintenanceFactorRefusal(*maintenance))
    return fail(ConfigurationField::Maintenance, Message::Error(*why));

  return ConfigurationValues{static_cast<float>(*wall), static_cast<float>(*ceiling),
                             static_cast<float>(*floor), static_cast<float>(*maintenance)};
}

Result<float> CheckPatchSize(const std::string& text) {
  if (text.find_first_not_of(' ') == std::string::npos) return 0.0f;
  const std::optional<double> size = ParseDecimalText(text);
  if (!size || !(*size < 1e6)) return Message::Error("Invalid patch size");
  if (!(*size >= 0.0)) return Message::Error("Can't have patch size < 0!");
  return static_cast<float>(*size);
}

std::optional<std::string> ReflectanceRefusal(double r) {
  if (r > 1.0) return "Can't have reflectance > 1!";
  if (!(r >= 0.0)) return "Can't have reflectance < 0!";
  return std::nullopt;
}

std::optional<std::string> MaintenanceFactorRefusal(double factor) {
  if (factor > 1.0) return "Can't have Maintenance Factor > 1!";
  if (!(factor > 0.0)) return "Can't have Maintenance Factor <= 0!";
  return std::nullopt;
}

}  // namespace veltaro
