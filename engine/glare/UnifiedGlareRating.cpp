#include "engine/glare/UnifiedGlareRating.h"

#include <cmath>

namespace veltaro {

GlareView ViewFromEye(double ex, double ey, double ez, double dirX, double dirY, double lx,
                      double ly, double lz) {
  const double norm = std::hypot(dirX, dirY);
  const double ux = dirX / norm;
  const double uy = dirY / norm;
  const double dx = lx - ex;
  const double dy = ly - ey;
  GlareView v;
  v.R = dx * ux + dy * uy;
  v.T = std::fabs(dx * uy - dy * ux);
  v.H = lz - ez;
  v.distance = std::sqrt(dx * dx + dy * dy + v.H * v.H);
  return v;
}

double GlareTerm(double intensity, double projectedArea, double distance, double p) {
  if (!(projectedArea > 0.0) || !(distance > 0.0) || !(p > 0.0)) return 0.0;
  return intensity * intensity / (projectedArea * distance * distance * p * p);
}

double GlareTermAt(const GuthPositionIndex& guth, const GlareView& view, double intensity,
                   double projectedArea) {
  if (!(view.R > 0.0) || !(view.H > 0.0)) return 0.0;
  const auto p = guth.At(view.T / view.R, view.H / view.R);
  if (!p) return 0.0;
  return GlareTerm(intensity, projectedArea, view.distance, *p);
}

std::optional<double> UnifiedGlareRating(double backgroundLuminance, double sum) {
  if (!(backgroundLuminance > 0.0) || !(sum > 0.0)) return std::nullopt;
  return 8.0 * std::log10(0.25 / backgroundLuminance * sum);
}

}  // namespace veltaro
