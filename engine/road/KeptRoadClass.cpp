#include "engine/road/KeptRoadClass.h"

#include <algorithm>
#include <cctype>

#include "engine/core/DecimalText.h"
#include "engine/core/RequirementTables.h"

namespace veltaro {

RoadClassTable KeptRoadClassTable(const CalculationRequirements& kept) {
  RoadClassTable t;
  t.table.source = kept.Table;
  t.table.header.push_back("class");
  std::vector<std::string> row{kept.Choice};
  for (size_t i = 0; i < kept.ClassColumns.size() && i < kept.ClassValues.size(); ++i) {
    t.table.header.push_back(kept.ClassColumns[i]);
    row.push_back(FormatPlainNumber(kept.ClassValues[i], 6));
  }
  t.table.rows.push_back(std::move(row));
  t.table.lines.push_back(kept.Line);
  return t;
}

bool KeepsRoadClass(const CalculationRequirements& kept, std::string_view className) {
  return kept.IsRoadClass() && kept.Choice.size() == className.size() &&
         std::equal(className.begin(), className.end(), kept.Choice.begin(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) ==
                  std::toupper(static_cast<unsigned char>(b));
         });
}

Status KeepRoadClassOf(ProjectModel& model) {
  const std::string& name = model.Road.LightingClass;
  CalculationRequirements& kept = model.RequirementsOf(CalcKind::Roadway);
  if (KeepsRoadClass(kept, name)) return Status::Ok();
  if (name.empty()) {
    if (kept.IsRoadClass()) kept = {};
    return Status::Ok();
  }
  Result<CsvTable> rows = ReadRequirementTable(RequirementTable::RoadClasses);
  if (!rows) return Status::Fail(rows.message());
  Result<CalculationRequirements> chosen =
      RequirementsFromTable(RequirementTable::RoadClasses, rows.value(), name);
  if (!chosen) return Status::Fail(chosen.message());
  kept = std::move(chosen.value());
  return Status::Ok();
}

}  // namespace veltaro
