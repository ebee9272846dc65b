#pragma once

#include <string_view>

#include "engine/calculation/CalculationRequest.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/outdoor/NoLightCause.h"

namespace veltaro {

// Runs a request on `threads` threads (0: all cores; the grid is the same bit for bit for any
// count): the kind's grid over the request's points, indoors the inter-reflections unless
// DirectOnly (each slot of the kind filling its share of the gauge), and the statistics.
// Progress goes to `progress` under "Calculating Luxes" (and "Calculating Inter-Reflections"),
// 0 to 100 each, which also cancels: CalculationCancelledMessage(). An illuminance beyond single
// precision somewhere gives IlluminanceBeyondRangeMessage(); an outdoor area on which no point
// receives light NoLightMessage() (NoLight). Slots whose
// file fails the zonal test are reported in the result's Warnings, and the grid is still
// returned.
Result<CalculationResult> RunCalculationRequest(const CalculationRequest& request,
                                                ProgressSink& progress, int threads = 0);

}  // namespace veltaro
