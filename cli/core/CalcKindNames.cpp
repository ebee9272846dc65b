#include "cli/core/CalcKindNames.h"

#include <array>
#include <utility>

namespace veltaro::cli {

namespace {

constexpr std::array<std::pair<CalcKind, std::string_view>, kCalcKindCount> kNames{{
    {CalcKind::IndoorPointByPoint, "point-by-point"},
    {CalcKind::IndoorQuick, "quick"},
    {CalcKind::Tennis, "tennis"},
    {CalcKind::Volleyball, "volleyball"},
    {CalcKind::Basketball, "basketball"},
    {CalcKind::Football, "football"},
    {CalcKind::FootballTrack, "football-track"},
    {CalcKind::Roadway, "roadway"},
    {CalcKind::CustomArea, "custom"},
    {CalcKind::BuildingExterior, "building"},
}};

}  // namespace

std::string_view KindName(CalcKind kind) {
  for (const auto& [k, name] : kNames)
    if (k == kind) return name;
  return {};
}

std::optional<CalcKind> KindFromName(std::string_view name) {
  for (const auto& [k, n] : kNames)
    if (n == name) return k;
  return std::nullopt;
}

std::string KindNameList() {
  std::string out;
  for (const auto& [k, name] : kNames) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

}  // namespace veltaro::cli
