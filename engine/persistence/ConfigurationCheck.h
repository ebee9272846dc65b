#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Message.h"

namespace veltaro {

inline constexpr std::string_view kInvalidMaintenanceFactor = "Invalid Maintenance Factor";

// The four typed fields of the configuration dialog.
struct ConfigurationTexts {
  std::string wall;
  std::string ceiling;
  std::string floor;
  std::string maintenance;
};

struct ConfigurationValues {
  float wall = 0.0f;
  float ceiling = 0.0f;
  float floor = 0.0f;
  float maintenance = 0.0f;
};

enum class ConfigurationField { Wall, Ceiling, Floor, Maintenance };

// The checks of the configuration dialog in the order the user meets them: first whether each
// field is a number (wall, ceiling, floor, maintenance factor), then the ranges. The first
// failure is the result; reflectances may be 0 to 1, the maintenance factor above 0 up to 1.
// A reflectance out of range keeps its message and names the surface in its detail
// ("Wall reflectance: 1.2"); `failed` receives the field to correct.
Result<ConfigurationValues> CheckConfiguration(const ConfigurationTexts& texts,
                                               ConfigurationField* failed = nullptr);

// The patch size of the radiosity as the configuration dialog takes it, in metres: empty or 0 lets
// the patches follow the room (0), a positive number is the size; else "Invalid patch size", or
// "Can't have patch size < 0!".
Result<float> CheckPatchSize(const std::string& text);

// The dialog's range of one value, which project files are held to too: its refusal, or nothing.
std::optional<std::string> ReflectanceRefusal(double reflectance);
std::optional<std::string> MaintenanceFactorRefusal(double factor);

}  // namespace veltaro
