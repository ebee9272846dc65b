#include "engine/core/ParallelRows.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace veltaro {

int DefaultThreadCount() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

bool ParallelRows(int rowCount, const std::function<void(int row)>& rowFn, ProgressSink& progress,
                  std::string_view stage, int threads, int baseline, int span) {
  if (rowCount <= 0) return !progress.Cancelled();
  if (threads <= 0) threads = DefaultThreadCount();
  threads = std::min(threads, rowCount);

  std::atomic<int> nextRow{0};
  std::atomic<bool> cancelled{false};
  std::mutex reportMutex;
  int finished = 0;
  int lastPercent = -1;

  auto worker = [&] {
    for (;;) {
      if (cancelled.load(std::memory_order_relaxed)) return;
      if (progress.Cancelled()) {
        cancelled = true;
        return;
      }
      const int row = nextRow.fetch_add(1);
      if (row >= rowCount) return;
      rowFn(row);
      std::lock_guard lock(reportMutex);
      ++finished;
      const int percent =
          baseline + static_cast<int>(static_cast<long long>(span) * finished / rowCount);
      if (percent != lastPercent) {
        lastPercent = percent;
        progress.Report(stage, std::min(percent, 100));
      }
    }
  };

  if (threads == 1) {
    worker();
  } else {
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(threads - 1));
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
  }
  return !cancelled.load();
}

}  // namespace veltaro
