#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CsvTable.h"
#include "engine/core/Message.h"

namespace veltaro {

// One row of the backlight-uplight-glare rating table: in table `table` ("backlight", "uplight",
// "glare", "glare-quadrilateral-symmetric") the zone `zone` ("BH", "UL", ...) rates k when its
// lumens are at most maxLumens[k], 5 above the last.
struct BugThresholdRow {
  std::string table;
  std::string zone;
  std::array<double, 5> maxLumens{};
  std::string where;  // the file and line, for a check that names the row it used
};

// The rating table as the data file gives it, which a user may replace.
struct BugThresholds {
  std::string source;
  std::vector<BugThresholdRow> rows;
};

// The file's name in the data folders.
inline constexpr std::string_view kBugThresholdsFile = "standards/bug-thresholds.csv";

// The rows of a read table; refused, naming the line and column, where a column is missing or a
// limit is not a number.
Result<BugThresholds> BugThresholdsFromTable(const CsvTable& table);
// Reads the table found in the data folders (DataFiles).
Result<BugThresholds> LoadBugThresholds();

}  // namespace veltaro
