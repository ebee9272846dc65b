#include "engine/photometry/BugThresholds.h"

#include <optional>

#include "engine/core/DataFiles.h"

namespace veltaro {

Result<BugThresholds> BugThresholdsFromTable(const CsvTable& table) {
  const std::optional<size_t> tableColumn = table.Column("table");
  const std::optional<size_t> zoneColumn = table.Column("zone");
  std::array<std::optional<size_t>, 5> limitColumns;
  for (size_t k = 0; k < limitColumns.size(); ++k)
    limitColumns[k] = table.Column("rating_" + std::to_string(k) + "_max_lm");
  const auto missing = [&](const std::string& name) {
    return Message::Error("The BUG rating table cannot be used")
        .WithDetail(table.source + ": no column " + name);
  };
  if (!tableColumn) return missing("table");
  if (!zoneColumn) return missing("zone");
  for (size_t k = 0; k < limitColumns.size(); ++k)
    if (!limitColumns[k]) return missing("rating_" + std::to_string(k) + "_max_lm");
  BugThresholds out;
  out.source = table.source;
  for (size_t r = 0; r < table.rows.size(); ++r) {
    BugThresholdRow row;
    row.table = table.Cell(r, *tableColumn);
    row.zone = table.Cell(r, *zoneColumn);
    for (size_t k = 0; k < limitColumns.size(); ++k) {
      const Result<double> limit = table.Number(r, *limitColumns[k]);
      if (!limit)
        return Message::Error("The BUG rating table cannot be used")
            .WithDetail(limit.message().FullText());
      row.maxLumens[k] = limit.value();
    }
    row.where = table.source + " line " + std::to_string(table.lines[r]);
    out.rows.push_back(std::move(row));
  }
  return out;
}

Result<BugThresholds> LoadBugThresholds() {
  const Result<std::string> path = FindDataFile(kBugThresholdsFile);
  if (!path) return path.message();
  const Result<CsvTable> table = ReadCsvTable(path.value());
  if (!table) return table.message();
  return BugThresholdsFromTable(table.value());
}

}  // namespace veltaro
