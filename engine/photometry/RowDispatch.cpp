#include "engine/photometry/RowDispatch.h"

#include <algorithm>
#include <atomic>

namespace veltaro {
namespace {

std::atomic<int> g_laneLimit{0};

int ProcessorLanes() {
#if defined(VELTARO_WIDE_ROWS)
  if (__builtin_cpu_supports("avx512f")) return 8;
  if (__builtin_cpu_supports("avx")) return 4;
#endif
  return 2;
}

}  // namespace

int WidestLanes() {
  static const int lanes = ProcessorLanes();
  return lanes;
}

void LimitLanes(int lanes) {
  g_laneLimit.store(lanes, std::memory_order_relaxed);
}

int LanesInUse() {
  const int limit = g_laneLimit.load(std::memory_order_relaxed);
  return limit > 0 ? std::min(limit, WidestLanes()) : WidestLanes();
}

}  // namespace veltaro
