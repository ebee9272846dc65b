#include "engine/persistence/RequirementKeys.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/DecimalText.h"
#include "engine/persistence/ConfigurationCheck.h"

namespace veltaro {

namespace {

constexpr std::string_view kTableKey = "Table";
constexpr std::string_view kChoiceKey = "Choice";
constexpr std::string_view kLineKey = "Line";
constexpr std::string_view kClassColumnsKey = "ClassColumns";
constexpr std::string_view kClassValuesKey = "ClassValues";
constexpr std::string_view kGeneral = "General";
// Enough for any limit a table gives, and read back exactly as written.
constexpr int kKeptDecimals = 6;

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    items.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

std::optional<double> KeptValue(std::string_view text) {
  const std::optional<double> v = ParseDecimalText(text);
  if (!v || !std::isfinite(*v) || *v < 0.0) return std::nullopt;
  return v;
}

}  // namespace

std::string RequirementSection(CalcKind kind) {
  return std::string(Info(kind).listPrefix) + "Requirements";
}

void WriteRequirementKeys(const ProjectModel& m, ProfileFile& f) {
  for (const CalcKindInfo& info : kCalcKinds) {
    const CalculationRequirements& r = m.RequirementsOf(info.kind);
    const std::string section = RequirementSection(info.kind);
    if (r.Empty() && !f.HasSection(section)) continue;
    f.WriteString(section, kTableKey, r.Table);
    f.WriteString(section, kChoiceKey, r.Choice);
    f.WriteInteger(section, kLineKey, r.Line);
    for (const RequiredValueInfo& v : kRequiredValues) {
      const std::optional<double>& value = r.Value(v.value);
      f.WriteString(section, v.criterion, value ? FormatPlainNumber(*value, kKeptDecimals) : "");
    }
    std::string columns;
    std::string values;
    for (size_t i = 0; i < r.ClassColumns.size() && i < r.ClassValues.size(); ++i) {
      columns += (i ? "," : "") + r.ClassColumns[i];
      values += (i ? "," : "") + FormatPlainNumber(r.ClassValues[i], kKeptDecimals);
    }
    f.WriteString(section, kClassColumnsKey, columns);
    f.WriteString(section, kClassValuesKey, values);
  }
}

void ReadRequirementKeys(KeyReader& read, const ProfileFile& f, ProjectModel& m) {
  for (const CalcKindInfo& info : kCalcKinds) {
    if (!read.ok()) return;
    const std::string section = RequirementSection(info.kind);
    CalculationRequirements r;
    if (f.HasSection(section)) {
      r.Table = f.ReadString(section, kTableKey, "");
      r.Choice = f.ReadString(section, kChoiceKey, "");
      r.Line = f.ReadInteger(section, kLineKey, 0);
      for (const RequiredValueInfo& v : kRequiredValues) {
        const std::string text = f.ReadString(section, v.criterion, "");
        if (text.empty()) continue;
        const std::optional<double> value = KeptValue(text);
        if (!value) {
          read.Refuse(section, v.criterion, "", kRequirementNotANumber);
          return;
        }
        r.Value(v.value) = value;
      }
      r.ClassColumns = SplitList(f.ReadString(section, kClassColumnsKey, ""));
      const std::vector<std::string> values = SplitList(f.ReadString(section, kClassValuesKey, ""));
      if (values.size() != r.ClassColumns.size()) {
        read.Refuse(section, kClassValuesKey, "", kClassValuesUnpaired);
        return;
      }
      for (const std::string& text : values) {
        const std::optional<double> value = KeptValue(text);
        if (!value) {
          read.Refuse(section, kClassValuesKey, "", kRequirementNotANumber);
          return;
        }
        r.ClassValues.push_back(*value);
      }
    }
    m.RequirementsOf(info.kind) = std::move(r);
  }
}

void WriteMaintenancePartKeys(const ProjectModel& m, ProfileFile& f) {
  if (!m.MaintenanceFromParts && !f.HasKey(kGeneral, kMaintenanceFromPartsKey)) return;
  f.WriteBool(kGeneral, kMaintenanceFromPartsKey, m.MaintenanceFromParts);
  for (const MaintenancePartInfo& part : kMaintenanceParts)
    f.WriteFloat(kGeneral, part.key, m.MaintenanceParts.*(part.part));
}

void ReadMaintenancePartKeys(KeyReader& read, ProjectModel& m) {
  if (!read.ok()) return;
  MaintenanceFactorParts parts;
  bool fromParts = false;
  read.Bool(kGeneral, kMaintenanceFromPartsKey, false, fromParts);
  for (const MaintenancePartInfo& part : kMaintenanceParts)
    read.Real(kGeneral, part.key, "1.0", parts.*(part.part),
              [](float v) { return MaintenanceFactorRefusal(v); });
  if (!read.ok()) return;
  m.MaintenanceFromParts = fromParts;
  m.MaintenanceParts = parts;
  if (fromParts) m.MaintainanceFactor = MaintenanceFactorOf(parts);
}

}  // namespace veltaro
