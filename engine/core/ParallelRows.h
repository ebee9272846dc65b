#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Progress.h"

namespace veltaro {

// Point evaluations that make a thread's start worth it: about a millisecond of work.
inline constexpr double kEvaluationsPerThread = 1e5;

// Runs rowFn(row) for every row in [0, rowCount) on `threads` threads, the calling thread among
// them. Rows are independent, so the result does not depend on the thread count. With `threads`
// 0 it runs on all cores, or, when `evaluationsPerRow` is given, on one thread per
// kEvaluationsPerThread of the whole work if that is fewer, so that a small grid is not slowed
// by threads it cannot keep busy. The threads
// take the next row as they become free, so that none idles while rows remain; they are started
// once for the process and wait between calls. Progress goes to `progress` as
// percent = baseline + span * finishedRows / rowCount, once per finished row, never decreasing;
// cancellation is polled before each row. Returns false when cancelled.
bool ParallelRows(int rowCount, const std::function<void(int row)>& rowFn, ProgressSink& progress,
                  std::string_view stage, int threads = 0, int baseline = 0, int span = 100,
                  double evaluationsPerRow = 0.0);

// The number of threads ParallelRows uses when asked for 0: the cores this process may run on.
int DefaultThreadCount();

}  // namespace veltaro
