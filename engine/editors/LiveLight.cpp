#include "engine/editors/LiveLight.h"

#include <algorithm>
#include <cstdio>

#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/RunCalculationRequest.h"
#include "engine/core/Progress.h"

namespace veltaro {

namespace {

class UntilSuperseded final : public ProgressSink {
 public:
  UntilSuperseded(const LiveGeneration& changes, std::uint64_t generation)
      : changes_(changes), generation_(generation) {}
  void Report(std::string_view, int) override {}
  bool Cancelled() const override { return changes_.Superseded(generation_); }

 private:
  const LiveGeneration& changes_;
  std::uint64_t generation_;
};

}  // namespace

Result<CalculationRequest> LiveLightRequest(const ProjectModel& model, CalcKind kind,
                                            LiveDetail detail) {
  CalculationAnswers answers;
  answers.CourtBoundaryOnly = false;
  Result<CalculationRequest> request = BuildCalculationRequest(model, kind, answers);
  if (!request.ok()) return request;
  // A preview while placing is no result to check: the requirements (a road evaluation among
  // them) wait for the calculation itself.
  request->Requirements = {};
  request->Road.reset();
  if (detail == LiveDetail::Full) return request;
  request->xCalcs = std::min(request->xCalcs, kCoarseLivePoints);
  request->yCalcs = std::min(request->yCalcs, kCoarseLivePoints);
  return request;
}

Result<CalculationResult> RunLiveLight(const CalculationRequest& request,
                                       const LiveGeneration& changes, std::uint64_t generation,
                                       int threads) {
  UntilSuperseded progress(changes, generation);
  if (progress.Cancelled()) return CalculationCancelledMessage();
  return RunCalculationRequest(request, progress, threads);
}

std::string LiveLightSummary(const GridStatistics& statistics, LiveDetail detail) {
  char text[160];
  if (statistics.Average > 0.0f) {
    std::snprintf(text, sizeof text, "Average %.1f lx   Minimum %.1f lx   Uo %.2f",
                  static_cast<double>(statistics.Average), static_cast<double>(statistics.Min),
                  static_cast<double>(statistics.Min / statistics.Average));
  } else {
    std::snprintf(text, sizeof text, "Average %.1f lx   Minimum %.1f lx   Uo -",
                  static_cast<double>(statistics.Average), static_cast<double>(statistics.Min));
  }
  std::string line = text;
  if (detail == LiveDetail::Coarse) line += kCoarseMark;
  return line;
}

}  // namespace veltaro
