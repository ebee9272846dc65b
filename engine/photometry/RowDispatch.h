#pragma once

#include "engine/photometry/VectorLanes.h"

namespace veltaro {

// The most lanes of doubles this processor and build give a row: 2 (SSE2), 4 (AVX) or 8
// (AVX-512).
int WidestLanes();

// Rows use at most `lanes` lanes (2, 4 or 8; 0 or more than WidestLanes: as many as there are).
// Every width gives the same results bit for bit; tests switch between them to check that.
void LimitLanes(int lanes);

// The most lanes rows use now.
int LanesInUse();

// The one place that picks the vector width of the row kernels. A kernel (a friend of this)
// provides template <class V> void Rows(const double* xs, int count, double shift, double y,
// float* out) const; Run calls it with the widest lanes this processor, the build and the row
// allow.
struct RowDispatch {
  template <class Kernel>
  static void Run(const Kernel& kernel, const double* xs, int count, double shift, double y,
                  float* out) {
#if defined(VELTARO_WIDE_ROWS)
    const int lanes = LanesInUse();
    if (lanes >= 8 && count >= 8) {
      Octs(kernel, xs, count, shift, y, out);
      return;
    }
    if (lanes >= 4 && count >= 4) {
      Quads(kernel, xs, count, shift, y, out);
      return;
    }
#endif
    kernel.template Rows<lanes::Pair>(xs, count, shift, y, out);
  }

 private:
#if defined(VELTARO_WIDE_ROWS)
  // Everything the kernel calls is inlined here, so the whole row runs on the wide vectors, no
  // wide value crosses a call, and no multiply and add are fused into one rounding.
  template <class Kernel>
  __attribute__((target("avx"), flatten, optimize("fp-contract=off"))) static void Quads(
      const Kernel& kernel, const double* xs, int count, double shift, double y, float* out) {
    kernel.template Rows<lanes::Quad>(xs, count, shift, y, out);
  }
  template <class Kernel>
  __attribute__((target("avx512f"), flatten, optimize("fp-contract=off"))) static void Octs(
      const Kernel& kernel, const double* xs, int count, double shift, double y, float* out) {
    kernel.template Rows<lanes::Oct>(xs, count, shift, y, out);
  }
#endif
};

}  // namespace veltaro
