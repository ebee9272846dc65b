#include "engine/core/ParallelRows.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace veltaro {

namespace {

// One call's rows, shared by the threads that work on them.
class RowJob {
 public:
  RowJob(int rowCount, const std::function<void(int)>& rowFn, ProgressSink& progress,
         std::string_view stage, int baseline, int span)
      : rowCount_(rowCount),
        rowFn_(rowFn),
        progress_(progress),
        stage_(stage),
        baseline_(baseline),
        span_(span) {}

  // Takes rows until none is left or the work is cancelled.
  void Work() {
    for (;;) {
      if (cancelled_.load(std::memory_order_relaxed)) return;
      if (progress_.Cancelled()) {
        cancelled_ = true;
        return;
      }
      const int row = nextRow_.fetch_add(1);
      if (row >= rowCount_) return;
      rowFn_(row);
      std::lock_guard lock(reportMutex_);
      ++finished_;
      const int percent =
          baseline_ + static_cast<int>(static_cast<long long>(span_) * finished_ / rowCount_);
      if (percent != lastPercent_) {
        lastPercent_ = percent;
        progress_.Report(stage_, std::min(percent, 100));
      }
    }
  }

  bool Cancelled() const { return cancelled_.load(); }

 private:
  const int rowCount_;
  const std::function<void(int)>& rowFn_;
  ProgressSink& progress_;
  const std::string_view stage_;
  const int baseline_;
  const int span_;
  std::atomic<int> nextRow_{0};
  std::atomic<bool> cancelled_{false};
  std::mutex reportMutex_;
  int finished_ = 0;
  int lastPercent_ = -1;
};

thread_local bool t_inRows = false;  // this thread is working on a job's rows

// Threads started once and kept waiting between jobs, so that a calculation does not pay for
// starting them each time. One job at a time; the caller works on it too.
class WorkerPool {
 public:
  static WorkerPool& Instance() {
    // Never destroyed: its threads wait until the process ends.
    static WorkerPool* pool = new WorkerPool;
    return *pool;
  }

  void Run(RowJob& job, int threads) {
    std::lock_guard one(runMutex_);
    {
      std::lock_guard lock(mutex_);
      while (static_cast<int>(workers_.size()) < threads - 1) {
        const int index = static_cast<int>(workers_.size());
        workers_.emplace_back([this, index] { Wait(index); });
        workers_.back().detach();
      }
      job_ = &job;
      helpers_ = threads - 1;
      busy_ = helpers_;
      ++generation_;
    }
    wake_.notify_all();
    job.Work();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
  }

 private:
  void Wait(int index) {
    t_inRows = true;
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return generation_ != seen; });
      seen = generation_;
      if (index >= helpers_) continue;  // not asked to help with this one
      RowJob* job = job_;
      lock.unlock();
      job->Work();
      lock.lock();
      if (--busy_ == 0) done_.notify_all();
    }
  }

  std::mutex runMutex_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::thread> workers_;
  RowJob* job_ = nullptr;
  std::uint64_t generation_ = 0;
  int helpers_ = 0;
  int busy_ = 0;
};

}  // namespace

int DefaultThreadCount() {
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) {
    const int n = CPU_COUNT(&cpus);
    if (n > 0) return n;
  }
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

bool ParallelRows(int rowCount, const std::function<void(int row)>& rowFn, ProgressSink& progress,
                  std::string_view stage, int threads, int baseline, int span,
                  double evaluationsPerRow) {
  if (rowCount <= 0) return !progress.Cancelled();
  if (threads <= 0) {
    threads = DefaultThreadCount();
    if (evaluationsPerRow > 0.0) {
      const double useful = evaluationsPerRow * rowCount / kEvaluationsPerThread;
      threads = std::max(1, std::min(threads, static_cast<int>(std::min(useful, 1e6))));
    }
  }
  threads = std::min(threads, rowCount);
  RowJob job(rowCount, rowFn, progress, stage, baseline, span);
  // Rows of rows (a row function that itself runs rows) stay on their thread.
  if (threads == 1 || t_inRows) {
    job.Work();
  } else {
    t_inRows = true;
    WorkerPool::Instance().Run(job, threads);
    t_inRows = false;
  }
  return !job.Cancelled();
}

}  // namespace veltaro
