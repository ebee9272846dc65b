#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Progress.h"

namespace veltaro {

// Runs rowFn(row) for every row in [0, rowCount) on `threads` threads (0: all cores). Rows are
// independent, so the result does not depend on the thread count. Progress goes to `progress`
// as percent = baseline + span * finishedRows / rowCount, once per finished row, never
// decreasing; cancellation is polled before each row. Returns false when cancelled.
bool ParallelRows(int rowCount, const std::function<void(int row)>& rowFn, ProgressSink& progress,
                  std::string_view stage, int threads = 0, int baseline = 0, int span = 100);

// The number of worker threads ParallelRows uses when asked for 0.
int DefaultThreadCount();

}  // namespace veltaro
