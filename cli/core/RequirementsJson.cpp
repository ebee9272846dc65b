#include "cli/core/RequirementsJson.h"

#include "cli/core/JsonText.h"

namespace veltaro::cli {

std::string RequirementsJson(const RequirementChecks& rows) {
  std::string out = "[";
  for (size_t i = 0; i < rows.size(); ++i) {
    const RequirementCheck& r = rows[i];
    JsonObject row;
    row.Text("criterion", r.Criterion)
        .Text("checkedOn", r.CheckedOn)
        .Text("unit", r.Unit)
        .Text("source", r.Source)
        .Raw("reached", r.Checked() ? JsonNumber(r.Reached) : std::string("null"))
        .Number("required", r.Required)
        .Text("sense", r.Sense == RequirementSense::AtLeast ? "atLeast" : "atMost")
        .Bool("passed", r.Passed());
    if (!r.Checked()) row.Text("notChecked", r.NotChecked);
    out += (i ? ", " : "") + row.Close();
  }
  return out + "]";
}

}  // namespace veltaro::cli
