#pragma once

// Counts the bytes held on the heap through replaced global operators new and delete, so that a
// test can bound the memory a piece of code takes whatever the allocator. Include this header in
// exactly one source file of a test program.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace veltaro::testing {

inline std::atomic<size_t> heapBytesNow{0};
inline std::atomic<size_t> heapBytesPeak{0};

// The most the heap held beyond what it held when the meter was made.
class PeakHeap {
 public:
  PeakHeap() : start_(heapBytesNow.load()) { heapBytesPeak.store(start_); }
  size_t Bytes() const {
    const size_t peak = heapBytesPeak.load();
    return peak > start_ ? peak - start_ : 0;
  }

 private:
  size_t start_;
};

namespace heap_detail {

constexpr size_t kHeader = alignof(std::max_align_t);

inline void* Take(size_t n) {
  void* raw = std::malloc(n + kHeader);
  if (!raw) throw std::bad_alloc();
  *static_cast<size_t*>(raw) = n;
  const size_t now = heapBytesNow.fetch_add(n) + n;
  size_t peak = heapBytesPeak.load();
  while (now > peak && !heapBytesPeak.compare_exchange_weak(peak, now)) {
  }
  return static_cast<char*>(raw) + kHeader;
}

inline void Give(void* p) {
  if (!p) return;
  void* raw = static_cast<char*>(p) - kHeader;
  heapBytesNow.fetch_sub(*static_cast<size_t*>(raw));
  std::free(raw);
}

}  // namespace heap_detail
}  // namespace veltaro::testing

void* operator new(size_t n) {
  return veltaro::testing::heap_detail::Take(n);
}
void* operator new[](size_t n) {
  return veltaro::testing::heap_detail::Take(n);
}
void operator delete(void* p) noexcept {
  veltaro::testing::heap_detail::Give(p);
}
void operator delete[](void* p) noexcept {
  veltaro::testing::heap_detail::Give(p);
}
void operator delete(void* p, size_t) noexcept {
  veltaro::testing::heap_detail::Give(p);
}
void operator delete[](void* p, size_t) noexcept {
  veltaro::testing::heap_detail::Give(p);
}
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  try {
    return veltaro::testing::heap_detail::Take(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
  try {
    return veltaro::testing::heap_detail::Take(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  veltaro::testing::heap_detail::Give(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  veltaro::testing::heap_detail::Give(p);
}
