#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/calculation/CalculationRequest.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

// The light an editor shows over its plan while the user places luminaires: the calculation the
// editor's OK would start, run on the placements as they are now. While a luminaire is dragged
// a coarse grid keeps up with the pointer; at rest the full grid is the calculation's own.
enum class LiveDetail { Coarse, Full };

// The points a side of the coarse grid has at most.
inline constexpr int kCoarseLivePoints = 21;

// The request for the live picture of `kind`: the whole area, since no court has been chosen
// while the editor is open; in coarse detail with at most kCoarseLivePoints a side. Refused as
// BuildCalculationRequest refuses (no luminaires, a type without a file).
Result<CalculationRequest> LiveLightRequest(const ProjectModel& model, CalcKind kind,
                                            LiveDetail detail);

// The changes of an editor, counted: a run begun for one change gives up once a newer one has
// come, since its picture would be out of date when it was done.
class LiveGeneration {
 public:
  // A change has come; the number its run goes by.
  std::uint64_t Next() { return ++latest_; }
  bool Superseded(std::uint64_t generation) const { return latest_.load() != generation; }

 private:
  std::atomic<std::uint64_t> latest_{0};
};

// Runs a live request for change `generation` on `threads` threads (0: all cores); refused as
// cancelled (Refusal::Cancelled) when a newer change comes before it is done.
Result<CalculationResult> RunLiveLight(const CalculationRequest& request,
                                       const LiveGeneration& changes, std::uint64_t generation,
                                       int threads = 0);

// The line of the editor's status bar under the live picture: average, minimum and the
// uniformity Uo = minimum / average, which an unlit grid leaves undefined; figures of the coarse
// grid say so, since the full grid's may differ.
std::string LiveLightSummary(const GridStatistics& statistics,
                             LiveDetail detail = LiveDetail::Full);

// What follows the figures of a coarse grid.
inline constexpr std::string_view kCoarseMark = "   (coarse)";

}  // namespace veltaro
