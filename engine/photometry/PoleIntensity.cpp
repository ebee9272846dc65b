#include "engine/photometry/PoleIntensity.h"

#include <algorithm>
#include <cmath>

#include "engine/photometry/ShortestFloatText.h"

namespace veltaro {

namespace {

std::optional<std::string> Disagreement(const IESFileData& data, int v, const char* where,
                                        double tolerance) {
  float low = data.CandelaAt(0, v);
  float high = low;
  for (int h = 1; h < data.NumHorzAngles; ++h) {
    low = std::min(low, data.CandelaAt(h, v));
    high = std::max(high, data.CandelaAt(h, v));
  }
  if (!(high > 0.0f) || !(high - low > tolerance * high)) return std::nullopt;
  return "the intensity " + std::string(where) + " differs from plane to plane (" +
         ShortestFloatText(low) + " to " + ShortestFloatText(high) +
         " cd), where a real file has one intensity";
}

}  // namespace

std::optional<std::string> PoleIntensityDisagreement(const IESFileData& data, double tolerance) {
  if (data.PhotometricType != 1 || data.NumHorzAngles < 2 || data.NumVertAngles < 1) return {};
  if (data.Candela.size() <
      static_cast<size_t>(data.NumHorzAngles) * static_cast<size_t>(data.NumVertAngles))
    return {};
  if (data.VertAngles.front() == 0.0f)
    if (auto d = Disagreement(data, 0, "straight down", tolerance)) return d;
  if (data.VertAngles.back() == 180.0f)
    if (auto d = Disagreement(data, data.NumVertAngles - 1, "straight up", tolerance)) return d;
  return {};
}

}  // namespace veltaro
