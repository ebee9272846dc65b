// The rows of a grid run on threads kept between calls; every row must run exactly once, whatever
// the thread count, the nesting or the callers.

#include "engine/core/ParallelRows.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace veltaro {
namespace {

struct Recording : ProgressSink {
  std::mutex mutex;
  std::vector<int> percents;
  std::atomic<int> reports{0};
  int cancelAfter = -1;  // reports; -1: never
  void Report(std::string_view, int percent) override {
    std::lock_guard lock(mutex);
    percents.push_back(percent);
    ++reports;
  }
  bool Cancelled() const override { return cancelAfter >= 0 && reports >= cancelAfter; }
};

// How often each row ran.
std::vector<int> RunCounts(int rows, int threads, double evaluationsPerRow = 0.0) {
  std::vector<std::atomic<int>> runs(static_cast<size_t>(rows));
  NoProgress progress;
  EXPECT_TRUE(ParallelRows(
      rows, [&](int r) { ++runs[static_cast<size_t>(r)]; }, progress, "rows", threads, 0, 100,
      evaluationsPerRow));
  return {runs.begin(), runs.end()};
}

TEST(ParallelRows, RunsEveryRowOnceOnAnyThreadCountAndAgain) {
  for (int round = 0; round < 3; ++round)
    for (const int threads : {1, 2, 3, 8, 0})
      for (const int rows : {1, 2, 7, 500}) {
        const std::vector<int> runs = RunCounts(rows, threads);
        EXPECT_EQ(runs, std::vector<int>(static_cast<size_t>(rows), 1))
            << rows << " rows on " << threads << " threads";
      }
}

TEST(ParallelRows, RowsThatRunRowsAndCallersOnSeveralThreadsAllFinish) {
  std::vector<std::atomic<int>> cells(64 * 64);
  NoProgress progress;
  const auto grid = [&] {
    return ParallelRows(
        64,
        [&](int r) {
          ParallelRows(
              64, [&](int c) { ++cells[static_cast<size_t>(r * 64 + c)]; }, progress, "inner", 4);
        },
        progress, "outer", 4);
  };
  std::thread other([&] { EXPECT_TRUE(grid()); });
  EXPECT_TRUE(grid());
  other.join();
  for (const auto& cell : cells) ASSERT_EQ(cell.load(), 2);
}

TEST(ParallelRows, SmallWorkOnAllCoresStaysOnTheCallingThread) {
  std::set<std::thread::id> seen;
  std::mutex mutex;
  NoProgress progress;
  const auto record = [&](int) {
    std::lock_guard lock(mutex);
    seen.insert(std::this_thread::get_id());
  };
  // 10 rows of 1000 evaluations: a tenth of one thread's worth.
  ASSERT_TRUE(ParallelRows(10, record, progress, "rows", 0, 0, 100, 1000.0));
  EXPECT_EQ(seen, std::set<std::thread::id>{std::this_thread::get_id()});
  // Asked for threads, it takes them.
  seen.clear();
  ASSERT_TRUE(ParallelRows(
      200,
      [&](int r) {
        record(r);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      },
      progress, "rows", 4, 0, 100, 1000.0));
  EXPECT_GT(seen.size(), 1u);
}

TEST(ParallelRows, ReportsProgressUpToItsSpanAndStopsWhenCancelled) {
  Recording progress;
  ASSERT_TRUE(ParallelRows(
      50, [](int) {}, progress, "rows", 4, 20, 50));
  ASSERT_FALSE(progress.percents.empty());
  EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end()));
  EXPECT_EQ(progress.percents.back(), 70);

  Recording cancelling;
  cancelling.cancelAfter = 5;
  std::atomic<int> ran{0};
  EXPECT_FALSE(ParallelRows(
      500, [&](int) { ++ran; }, cancelling, "rows", 4));
  EXPECT_LT(ran.load(), 500);
}

// As under `taskset -c 0,1`: two cores, two threads.
TEST(DefaultThreadCount, IsTheCoresThisThreadMayRunOn) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  // One core fewer than the machine offers tells the affinity from the machine's own count.
  const int wanted = CPU_COUNT(&all) - 1;
  if (wanted < 1) GTEST_SKIP() << "a single core";
  cpu_set_t fewer;
  CPU_ZERO(&fewer);
  for (int cpu = 0, taken = 0; taken < wanted; ++cpu)
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &fewer);
      ++taken;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof fewer, &fewer), 0);
  const int threads = DefaultThreadCount();
  sched_setaffinity(0, sizeof all, &all);
  EXPECT_EQ(threads, wanted);
}

}  // namespace
}  // namespace veltaro
