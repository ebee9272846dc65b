#pragma once

#include "engine/photometry/VectorLanes.h"

namespace veltaro {

// Whether rows use 256-bit vectors on processors that have them (allowed by default). Every width
// gives the same results bit for bit; tests switch between them to check that.
void AllowWideRows(bool allowed);
bool WideRowsInUse();

// The one place that picks the vector width of the row kernels. A kernel (a friend of this)
// provides template <class V> void Rows(const double* xs, int count, double shift, double y,
// float* out) const; Run calls it with the widest lanes this processor and build allow.
struct RowDispatch {
  template <class Kernel>
  static void Run(const Kernel& kernel, const double* xs, int count, double shift, double y,
                  float* out) {
#if defined(VELTARO_WIDE_ROWS)
    if (count >= 4 && WideRowsInUse()) {
      Wide(kernel, xs, count, shift, y, out);
      return;
    }
#endif
    kernel.template Rows<lanes::Pair>(xs, count, shift, y, out);
  }

 private:
#if defined(VELTARO_WIDE_ROWS)
  // Everything the kernel calls is inlined here, so the whole row runs with 256-bit vectors and
  // no 256-bit value crosses a call.
  template <class Kernel>
  __attribute__((target("avx"), flatten)) static void Wide(const Kernel& kernel, const double* xs,
                                                           int count, double shift, double y,
                                                           float* out) {
    kernel.template Rows<lanes::Quad>(xs, count, shift, y, out);
  }
#endif
};

}  // namespace veltaro
