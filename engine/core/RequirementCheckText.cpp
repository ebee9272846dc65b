#include "engine/core/RequirementCheckText.h"

#include "engine/core/DecimalText.h"

namespace veltaro {

namespace {

std::string Figure(double value, const std::string& unit) {
  return FormatPlainNumber(value, 2) + (unit.empty() ? "" : " " + unit);
}

}  // namespace

std::string RequirementReachedText(const RequirementCheck& row) {
  return row.Checked() ? Figure(row.Reached, row.Unit) : "-";
}

std::string RequirementRequiredText(const RequirementCheck& row) {
  return (row.Sense == RequirementSense::AtLeast ? ">= " : "<= ") + Figure(row.Required, row.Unit);
}

std::string RequirementVerdictText(const RequirementCheck& row) {
  if (!row.Checked()) return "not checked";
  return row.Passed() ? "pass" : "FAIL";
}

std::string RequirementLine(const RequirementCheck& row) {
  if (!row.Checked())
    return row.Criterion + " " + RequirementRequiredText(row) + " not checked: " + row.NotChecked +
           " (" + row.CheckedOn + ")";
  return row.Criterion + ": " + RequirementReachedText(row) + " " + RequirementRequiredText(row) +
         " " + RequirementVerdictText(row) + " (" + row.CheckedOn + ")";
}

}  // namespace veltaro
