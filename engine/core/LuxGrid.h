#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace veltaro {

// 501 x 501 single-precision illuminances, row 0 at the top of the drawn plan.
class LuxGrid {
 public:
  static constexpr int kSize = 501;
  LuxGrid() : values_(static_cast<size_t>(kSize) * kSize, 0.0f) {}
  float* Row(int j) { return values_.data() + static_cast<size_t>(j) * kSize; }
  const float* Row(int j) const { return values_.data() + static_cast<size_t>(j) * kSize; }
  float& At(int j, int i) { return Row(j)[i]; }
  float At(int j, int i) const { return Row(j)[i]; }

 private:
  std::vector<float> values_;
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
};

}  // namespace veltaro
