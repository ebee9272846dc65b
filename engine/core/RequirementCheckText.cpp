#include "engine/core/RequirementCheckText.h"

#include "engine/core/TextRoutines.h"

namespace veltaro {

namespace {

// Three figures, as the report's other figures.
std::string Figure(double value, const std::string& unit) {
  return FormatThreeFigures(value) + (unit.empty() ? "" : " " + unit);
}

}  // namespace

std::string RequirementReachedText(const RequirementCheck& row) {
  return row.Checked() ? Figure(row.Reached, row.Unit) : "-";
}

std::string RequirementRequiredText(const RequirementCheck& row) {
  return (row.Sense == RequirementSense::AtLeast ? "\u2265 " : "\u2264 ") +
         Figure(row.Required, row.Unit);
}

std::string RequirementVerdictText(const RequirementCheck& row) {
  if (!row.Checked()) return "not checked";
  return row.Passed() ? "Pass" : "FAIL";
}

std::string RequirementLine(const RequirementCheck& row) {
  if (!row.Checked())
    return row.Criterion + " " + RequirementRequiredText(row) + " not checked: " + row.NotChecked +
           " (" + row.CheckedOn + ")";
  return row.Criterion + ": " + RequirementReachedText(row) + " " + RequirementRequiredText(row) +
         " " + RequirementVerdictText(row) + " (" + row.CheckedOn + ")";
}

}  // namespace veltaro
