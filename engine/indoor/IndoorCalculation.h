#pragma once

#include <string_view>

#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

inline constexpr std::string_view kNoLuminairesInRoom = "No Luminaires in Room!";

// The whole indoor calculation after the layout dialog: the direct grid of the quick layout's
// QuickLums (quick) or of PointLums over the room, the inter-reflections unless DirectCalcsOnly
// (of slot 5 for every luminaire of QuickLums, or of slots 1 to 4 by their TypeCounts), and the
// statistics. Progress goes to `progress` under "Calculating Luxes" and then "Calculating
// Inter-Reflections", 0 to 100 each. An empty list gives "No Luminaires in Room!"; a cancel gives
// CalculationCancelledMessage(); an illuminance beyond single precision somewhere (a luminaire a
// hair above the work plane, a room of almost no area) IlluminanceBeyondRangeMessage(). Slots
// whose file fails the zonal test are reported in the result's Warnings, and the grid is still
// returned. `quantity` chooses the illuminance of the grid and its height; the inter-reflected
// light, which the zonal model gives as a diffuse component, is added to every quantity alike.
Result<CalculationResult> RunIndoorSequence(const ProjectModel& model, bool quick,
                                            ProgressSink& progress, int threads = 0,
                                            const CalculationQuantity& quantity = {});

}  // namespace veltaro
