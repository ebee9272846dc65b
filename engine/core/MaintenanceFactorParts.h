#pragma once

#include <array>
#include <string_view>

namespace veltaro {

// The maintenance factor as the product of its parts, each above 0 and at most 1: how much of
// its flux a lamp still gives at the end of the maintenance interval, how many lamps still
// burn, how clean the luminaire still is and how much the room's surfaces still reflect.
struct MaintenanceFactorParts {
  float LampLumenMaintenance = 1.0f;
  float LampSurvival = 1.0f;
  float LuminaireMaintenance = 1.0f;
  float RoomSurfaceMaintenance = 1.0f;
  friend bool operator==(const MaintenanceFactorParts&, const MaintenanceFactorParts&) = default;
};

// The parts in the order they multiply, with their project keys and what the dialog calls them;
// `part` points at the member.
struct MaintenancePartInfo {
  float MaintenanceFactorParts::*part;
  std::string_view key;
  std::string_view label;
};

inline constexpr std::array<MaintenancePartInfo, 4> kMaintenanceParts{{
    {&MaintenanceFactorParts::LampLumenMaintenance, "LampLumenMaintenance",
     "Lamp lumen maintenance"},
    {&MaintenanceFactorParts::LampSurvival, "LampSurvival", "Lamp survival"},
    {&MaintenanceFactorParts::LuminaireMaintenance, "LuminaireMaintenance",
     "Luminaire maintenance"},
    {&MaintenanceFactorParts::RoomSurfaceMaintenance, "RoomSurfaceMaintenance",
     "Room surface maintenance"},
}};

// The maintenance factor they make: their product, multiplied in double precision and stored
// as the model keeps the factor.
float MaintenanceFactorOf(const MaintenanceFactorParts& parts);

}  // namespace veltaro
