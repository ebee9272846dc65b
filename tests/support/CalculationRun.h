#pragma once

#include <optional>

#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/RunCalculationRequest.h"

namespace veltaro::testing {

// A calculation of `kind` as every front end runs one: the request built from `model` (with
// `court` as the answer to "Which Court?"), then run; the request's refusal where it is refused.
inline Result<CalculationResult> Calculate(const ProjectModel& model, CalcKind kind,
                                           ProgressSink& progress, int threads = 0,
                                           std::optional<int> court = std::nullopt) {
  CalculationAnswers answers;
  answers.Court = court;
  const Result<CalculationRequest> request = BuildCalculationRequest(model, kind, answers);
  if (!request) return request.message();
  return RunCalculationRequest(request.value(), progress, threads);
}

}  // namespace veltaro::testing
