#pragma once

#include <array>
#include <span>

namespace veltaro {

// The fraction of the drawing space that an editor's plan takes at each zoom level.
inline constexpr std::array<double, 9> kOutdoorZoomFactors{0.2, 0.3, 0.4, 0.5, 0.6,
                                                           0.7, 0.8, 0.9, 1.0};
inline constexpr int kOutdoorStartZoom = 5;
inline constexpr std::array<double, 11> kBuildingZoomFactors{0.05, 0.1, 0.2, 0.3, 0.4, 0.5,
                                                             0.6,  0.7, 0.8, 0.9, 1.0};
inline constexpr int kBuildingStartZoom = 8;

// A zoom level that Zoom In and Zoom Out step through, never past either end.
class ZoomLevels {
 public:
  ZoomLevels(std::span<const double> factors, int start);

  int Level() const { return level_; }
  double Factor() const { return factors_[static_cast<size_t>(level_)]; }
  bool CanZoomIn() const { return level_ + 1 < static_cast<int>(factors_.size()); }
  bool CanZoomOut() const { return level_ > 0; }
  void ZoomIn();
  void ZoomOut();

 private:
  std::span<const double> factors_;
  int level_;
};

}  // namespace veltaro
