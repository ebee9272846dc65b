#pragma once

#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace veltaro::testing {

// A square grid filled row by row, once in order on this thread and once with its rows dealt
// out across four threads, so that a test can ask that an evaluator shared read-only between
// threads gives the same bits as a sequential run.
struct GridOnThreads {
  std::vector<float> serial;
  std::vector<float> parallel;
};

inline GridOnThreads FillRowsOnThreads(int side, const std::function<void(int, float*)>& row) {
  const size_t n = static_cast<size_t>(side);
  GridOnThreads grid{std::vector<float>(n * n), std::vector<float>(n * n)};
  for (int j = 0; j < side; ++j) row(j, &grid.serial[static_cast<size_t>(j) * n]);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int j = t; j < side; j += 4) row(j, &grid.parallel[static_cast<size_t>(j) * n]);
    });
  }
  for (std::thread& thread : threads) thread.join();
  return grid;
}

}  // namespace veltaro::testing
