#pragma once

#include "engine/photometry/VectorLanes.h"

// No multiply and add fused into one rounding. GCC's attribute; clang builds take the baseline two
// lanes, which have no fused multiply-add.
#if defined(__GNUC__) && !defined(__clang__)
#define VELTARO_UNFUSED __attribute__((optimize("fp-contract=off")))
#else
#define VELTARO_UNFUSED
#endif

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
  // Everything the kernel calls is inlined here, so the whole row runs on the wide vectors and no
  // wide value crosses a call. AVX-512 has fused multiply-adds, whose single rounding would make
  // the widths disagree: they are not used.
  template <class Kernel>
  __attribute__((target("avx"), flatten)) VELTARO_UNFUSED static void Quads(const Kernel& kernel,
                                                                            const double* xs,
                                                                            int count, double shift,
                                                                            double y, float* out) {
    kernel.template Rows<lanes::Quad>(xs, count, shift, y, out);
  }
  template <class Kernel>
  __attribute__((target("avx512f"), flatten)) VELTARO_UNFUSED static void Octs(
      const Kernel& kernel, const double* xs, int count, double shift, double y, float* out) {
    kernel.template Rows<lanes::Oct>(xs, count, shift, y, out);
  }
#endif
};

}  // namespace veltaro
