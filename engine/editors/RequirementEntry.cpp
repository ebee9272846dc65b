#include "engine/editors/RequirementEntry.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/DecimalText.h"
#include "engine/persistence/ConfigurationCheck.h"
#include "engine/persistence/RequirementKeys.h"

namespace veltaro {

Result<CalculationRequirements> CheckTypedRequirements(
    const std::array<std::string, kRequiredValueCount>& texts, RequiredValue* failed) {
  CalculationRequirements typed;
  for (const RequiredValueInfo& info : kRequiredValues) {
    const std::string& text = texts[static_cast<size_t>(info.value)];
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    const std::optional<double> v = ParseDecimalText(text);
    if (!v || !std::isfinite(*v) || *v < 0.0) {
      if (failed) *failed = info.value;
      return Message::Error(std::string(kRequirementNotANumber))
          .WithDetail(std::string(info.criterion) + ": " + text);
    }
    typed.Value(info.value) = *v;
  }
  return typed;
}

std::array<std::string, kRequiredValueCount> RequirementTexts(const CalculationRequirements& r) {
  std::array<std::string, kRequiredValueCount> texts;
  for (const RequiredValueInfo& info : kRequiredValues)
    if (const std::optional<double>& v = r.Value(info.value))
      texts[static_cast<size_t>(info.value)] = FormatPlainNumber(*v, 6);
  return texts;
}

std::vector<std::string> RoadClassLines(const CalculationRequirements& r) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < r.ClassColumns.size() && i < r.ClassValues.size(); ++i)
    lines.push_back(r.ClassColumns[i] + " = " + FormatPlainNumber(r.ClassValues[i], 6));
  return lines;
}

Result<MaintenanceFactorParts> CheckMaintenanceParts(const std::array<std::string, 4>& texts,
                                                     size_t* failed) {
  MaintenanceFactorParts parts;
  for (size_t i = 0; i < kMaintenanceParts.size(); ++i) {
    const MaintenancePartInfo& part = kMaintenanceParts[i];
    const std::string detail = std::string(part.label) + ": " + texts[i];
    const std::optional<double> v = ParseDecimalText(texts[i]);
    std::optional<std::string> why;
    if (!v)
      why = std::string(kInvalidMaintenanceFactor);
    else
      why = MaintenanceFactorRefusal(*v);
    if (why) {
      if (failed) *failed = i;
      return Message::Error(*why).WithDetail(detail);
    }
    parts.*(part.part) = static_cast<float>(*v);
  }
  return parts;
}

std::array<std::string, 4> MaintenancePartTexts(const MaintenanceFactorParts& parts) {
  std::array<std::string, 4> texts;
  for (size_t i = 0; i < kMaintenanceParts.size(); ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f",
                  static_cast<double>(parts.*(kMaintenanceParts[i].part)));
    texts[i] = text;
  }
  return texts;
}

}  // namespace veltaro
