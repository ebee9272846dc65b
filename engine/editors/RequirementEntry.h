#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/MaintenanceFactorParts.h"
#include "engine/core/Message.h"
#include "engine/core/Requirements.h"

namespace veltaro {

// The requirements dialog's typed values, by RequiredValue: an empty field requires nothing;
// any other must be a number of at least 0, else kRequirementNotANumber with the criterion and
// the text in its detail ("UGR: abc"), and `failed` the field to correct.
Result<CalculationRequirements> CheckTypedRequirements(
    const std::array<std::string, kRequiredValueCount>& texts, RequiredValue* failed = nullptr);

// The texts the dialog shows for kept values, by RequiredValue: the number, or empty.
std::array<std::string, kRequiredValueCount> RequirementTexts(const CalculationRequirements& r);

// A road lighting class's kept row, a line a column: "L_avg_min_cd_m2 = 1".
std::vector<std::string> RoadClassLines(const CalculationRequirements& r);

// The configuration dialog's four parts of the maintenance factor, in the order of
// kMaintenanceParts: each a number (else "Invalid Maintenance Factor") above 0 and at most 1
// (else the factor's own refusal), with the part and the text in the detail ("Lamp survival:
// 1.2"); `failed` is the index of the part to correct.
Result<MaintenanceFactorParts> CheckMaintenanceParts(const std::array<std::string, 4>& texts,
                                                     size_t* failed = nullptr);

// The parts as the dialog shows them, three decimals as the factor itself ("0.950").
std::array<std::string, 4> MaintenancePartTexts(const MaintenanceFactorParts& parts);

}  // namespace veltaro
