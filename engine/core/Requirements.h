#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RequirementCheck.h"

namespace veltaro {

// The values a calculation can be required to reach, besides a road lighting class: the stored
// codes are their order here.
enum class RequiredValue { Em, Uo, Ugr, Ez, Ewall, Eceiling };
inline constexpr size_t kRequiredValueCount = 6;

// What each value is: its criterion (also its project key and its name in the command line's
// JSON), what a dialog calls it, its unit and which way it must lie.
struct RequiredValueInfo {
  RequiredValue value;
  std::string_view criterion;
  std::string_view label;
  std::string_view unit;
  RequirementSense sense;
};

inline constexpr std::array<RequiredValueInfo, kRequiredValueCount> kRequiredValues{{
    {RequiredValue::Em, "Em", "Maintained illuminance Em", "lx", RequirementSense::AtLeast},
    {RequiredValue::Uo, "Uo", "Uniformity Uo = Emin / Eavg", "", RequirementSense::AtLeast},
    {RequiredValue::Ugr, "UGR", "UGR limit", "", RequirementSense::AtMost},
    {RequiredValue::Ez, "Ez", "Cylindrical illuminance Ez", "lx", RequirementSense::AtLeast},
    {RequiredValue::Ewall, "Ewall", "Walls' illuminance Ewall", "lx", RequirementSense::AtLeast},
    {RequiredValue::Eceiling, "Eceiling", "Ceiling's illuminance Eceiling", "lx",
     RequirementSense::AtLeast},
}};

constexpr const RequiredValueInfo& Info(RequiredValue value) {
  return kRequiredValues[static_cast<size_t>(value)];
}

// What one calculation is required to reach. The values are kept as they were chosen or typed,
// so that a saved project is checked the same whatever later happens to the table they came
// from.
struct CalculationRequirements {
  // Where the values came from: the table's file name, its row's name ("Offices: CAD work
  // stations", "Football II", "M3") and its line; empty and 0 for values typed in.
  std::string Table;
  std::string Choice;
  int Line = 0;
  // By RequiredValue; none: not required.
  std::array<std::optional<double>, kRequiredValueCount> Values{};
  // A road lighting class: its row as the class table had it, column by column (the class
  // table's own columns, "L_avg_min_cd_m2", "TI_max_percent" ...).
  std::vector<std::string> ClassColumns;
  std::vector<double> ClassValues;

  std::optional<double>& Value(RequiredValue v) { return Values[static_cast<size_t>(v)]; }
  const std::optional<double>& Value(RequiredValue v) const {
    return Values[static_cast<size_t>(v)];
  }
  bool IsRoadClass() const { return !ClassColumns.empty(); }
  // Nothing required: the calculation shows no requirement rows.
  bool Empty() const;
  // Which row of which table the values are, so that every check names it: "Offices: CAD work
  // stations, en12464-1-tasks.csv line 3"; or "typed values".
  std::string SourceText() const;
  friend bool operator==(const CalculationRequirements&, const CalculationRequirements&) = default;
};

}  // namespace veltaro
