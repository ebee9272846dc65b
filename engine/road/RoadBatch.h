#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Progress.h"
#include "engine/road/RoadClasses.h"
#include "engine/road/RoadInventory.h"

namespace veltaro {

// What became of one segment: its figures and class check, or why it could not be evaluated.
struct SegmentOutcome {
  std::string error;  // empty when evaluated
  RoadFigures figures;
  std::optional<ClassResult> classCheck;
};

// The rows [first, last) of shard `k` (from 1) of `n` of `count` rows: N consecutive blocks as
// even as whole rows allow, so that the shards' outputs concatenate in order into the whole.
struct RowRange {
  size_t first = 0;
  size_t last = 0;
};
RowRange ShardRows(size_t count, int k, int n);

inline constexpr std::string_view kRoadBatchStage = "Road segments";

// Evaluates the rows [range.first, range.last) of the inventory on `threads` threads (0: all
// cores), each segment as EvaluateRoad evaluates it on one thread, so that every outcome is the
// same whatever the threads and the shards. Each photometric file is read once, each surface and
// the class table once, and shared by every segment. A segment that cannot be evaluated gets its
// message; nothing stops the others. Returns nullopt when cancelled.
std::optional<std::vector<SegmentOutcome>> EvaluateRoadInventory(const RoadInventory& inventory,
                                                                 RowRange range,
                                                                 ProgressSink& progress,
                                                                 int threads = 0);

// The output columns, in order; the inventory's extra columns follow them.
inline constexpr std::string_view kRoadBatchColumns[] = {"id",
                                                         "AverageLuminance",
                                                         "Uo",
                                                         "Ul",
                                                         "TI",
                                                         "REI",
                                                         "AverageIlluminance",
                                                         "MinimumIlluminance",
                                                         "IlluminanceUniformity",
                                                         "class",
                                                         "pass",
                                                         "error"};

// The results as comma-separated text, one line per row of the range, with the header line when
// `withHeader`. Numbers are the shortest text that reads back as the same value; `pass` is yes or
// no where a class was checked; an error row has its numbers empty.
std::string RoadBatchCsv(const RoadInventory& inventory, RowRange range,
                         const std::vector<SegmentOutcome>& outcomes, bool withHeader);

}  // namespace veltaro
