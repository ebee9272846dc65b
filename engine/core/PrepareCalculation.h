#pragma once

#include <optional>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CalcKind.h"
#include "engine/core/CalculationQuantity.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/OpenProjectUnattended.h"

namespace veltaro {

inline constexpr std::string_view kLengthNotPositive = "Please make length greater than zero";
inline constexpr std::string_view kWidthNotPositive = "Please make width greater than zero";

// The custom area dialog's rule on the sides of an area (the wall's height stands in its length
// field): refused, with AreaNotPositive, unless both are greater than zero; the length first.
Status CheckAreaSides(float length, float width);

// Readies the project for a calculation of `kind` as its dialogs would leave it, for the front
// ends that run a stored kind without them (the command line, the printed report). Refused, with
// the reason:
// - AreaNotPositive: the custom area or the wall has a side the dimensions dialog would not take
//   (the wall's height stands in its length field);
// - PhotometryMissing: a luminaire type the calculation uses has no file (the quick layout and the
//   roadway always need theirs), one line per file, each naming it and the kind; `trouble` says
//   why, when the project was read unattended;
// - Other: the roadway's arrangement cannot be generated (its dialog's refusal).
// The roadway's placements are generated from its settings, as its dialog does on every run.
Status PrepareCalculation(ProjectModel& model, CalcKind kind,
                          const PhotometryTrouble* trouble = nullptr);

// The items of "Which Court?" that a calculation of `kind` asks, in order; empty when it asks
// nothing (a single court, a whole field, a kind without courts or without luminaires).
std::vector<std::string> CourtQuestion(const ProjectModel& model, CalcKind kind);

// The calculation of `kind` on a prepared project, indoor or outdoor; `court` is the item chosen
// from CourtQuestion (0 where nothing is asked). `quantity` is the illuminance to calculate, by
// default the one the project stores for the kind.
Result<CalculationResult> RunCalculation(
    const ProjectModel& model, CalcKind kind, int court, ProgressSink& progress, int threads = 0,
    const std::optional<CalculationQuantity>& quantity = std::nullopt);

}  // namespace veltaro
