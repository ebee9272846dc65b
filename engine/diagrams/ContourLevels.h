#pragma once

#include <array>

namespace veltaro {

// The contour levels as fractions of the maximum, level 0 the highest.
inline constexpr int kContourLevelCount = 6;
inline constexpr std::array<double, kContourLevelCount> kContourFractions{0.9, 0.8, 0.7,
                                                                          0.6, 0.5, 0.4};
// Bands 0 to 6: above level 0, between neighbouring levels, and at or below level 5.
inline constexpr int kContourBandCount = kContourLevelCount + 1;

// The six levels of one grid, computed once from its maximum.
class ContourLevels {
 public:
  explicit ContourLevels(double max);
  // Levels given, highest first (see IsoLuxLevelValues).
  ContourLevels(const std::array<double, kContourLevelCount>& levels, double max)
      : max_(max), levels_(levels), fractions_(false) {}

  double Max() const { return max_; }
  double Level(int k) const { return levels_[static_cast<std::size_t>(k)]; }
  bool AtFractions() const { return fractions_; }
  // Level k as a fraction of the maximum: the fixed fraction itself where the levels are those.
  double Fraction(int k) const {
    if (fractions_) return kContourFractions[static_cast<std::size_t>(k)];
    return max_ > 0.0 ? levels_[static_cast<std::size_t>(k)] / max_ : 0.0;
  }

  // The band of a value; a value exactly on a level belongs to the band below it.
  int Band(double v) const {
    for (int k = 0; k < kContourLevelCount; ++k) {
      if (v > levels_[static_cast<std::size_t>(k)]) return k;
    }
    return kContourLevelCount;
  }

 private:
  double max_;
  std::array<double, kContourLevelCount> levels_;
  bool fractions_ = true;
};

inline int ContourBand(double v, double max) {
  return ContourLevels(max).Band(v);
}

}  // namespace veltaro
