#pragma once

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/CalcPoints.h"

namespace veltaro {

// 501 x 501 single-precision illuminances, row 0 at the top of the drawn plan, all 0 at the start.
// The values come from calloc, whose large blocks are fresh zero pages: a small calculation then
// touches only the part of the megabyte it fills, which matters for a command line's start-up.
class LuxGrid {
 public:
  static constexpr int kSize = 501;
  static_assert(kSize >= kMaxCalcPoints, "the largest grid the point count rule allows fits");
  static constexpr size_t kCount = static_cast<size_t>(kSize) * kSize;
  LuxGrid() : values_(Allocate()) {}
  LuxGrid(const LuxGrid& other) : values_(Allocate()) {
    std::memcpy(values_.get(), other.values_.get(), kCount * sizeof(float));
  }
  LuxGrid& operator=(const LuxGrid& other) {
    if (this != &other) std::memcpy(values_.get(), other.values_.get(), kCount * sizeof(float));
    return *this;
  }
  LuxGrid(LuxGrid&&) = delete;
  LuxGrid& operator=(LuxGrid&&) = delete;

  float* Row(int j) { return values_.get() + static_cast<size_t>(j) * kSize; }
  const float* Row(int j) const { return values_.get() + static_cast<size_t>(j) * kSize; }
  float& At(int j, int i) { return Row(j)[i]; }
  float At(int j, int i) const { return Row(j)[i]; }

 private:
  struct Free {
    void operator()(float* p) const { std::free(p); }
  };
  static std::unique_ptr<float[], Free> Allocate() {
    auto* p = static_cast<float*>(std::calloc(kCount, sizeof(float)));
    if (p == nullptr) throw std::bad_alloc();
    return std::unique_ptr<float[], Free>(p);
  }

  std::unique_ptr<float[], Free> values_;
};

struct GridStatistics {
  float Max = 0.0f;
  float Min = 0.0f;
  float Average = 0.0f;
  // A minimum of 0, or one so much smaller than the maximum that the ratio is beyond single
  // precision, leaves the ratios undefined.
  bool RatiosDefined() const { return Min != 0.0f && std::isfinite(Max / Min); }
  float MaxOverMin() const { return Max / Min; }
  float AveOverMin() const { return Average / Min; }
  // The overall uniformity Uo = Min / Average; 0 for a dark grid.
  float MinOverAverage() const { return Average > 0.0f ? Min / Average : 0.0f; }
};

}  // namespace veltaro
