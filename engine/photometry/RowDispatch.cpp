#include "engine/photometry/RowDispatch.h"

#include <atomic>

namespace veltaro {
namespace {

std::atomic<bool> g_wideRowsAllowed{true};

bool ProcessorHasWideRows() {
#if defined(VELTARO_WIDE_ROWS)
  static const bool has = __builtin_cpu_supports("avx");
  return has;
#else
  return false;
#endif
}

}  // namespace

void AllowWideRows(bool allowed) {
  g_wideRowsAllowed.store(allowed, std::memory_order_relaxed);
}

bool WideRowsInUse() {
  return ProcessorHasWideRows() && g_wideRowsAllowed.load(std::memory_order_relaxed);
}

}  // namespace veltaro
