#include "engine/photometry/ShortestFloatText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace veltaro {

std::string ShortestFloatText(double value) {
  if (!std::isfinite(value) || std::fabs(value) < 1e-12) return "0";
  const float f = static_cast<float>(value);
  // One step of single precision at the value; a double beyond single range keeps its own.
  const double step =
      std::isfinite(f)
          ? std::fabs(static_cast<double>(std::nextafter(f, std::numeric_limits<float>::max())) -
                      static_cast<double>(f))
          : std::fabs(value) * 1e-7;
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  char buf[400];
  std::string text;
  for (int figures = 1; figures <= 17; ++figures) {
    int decimals = figures - 1 - magnitude;
    if (decimals < 0) decimals = 0;
    if (decimals > 12) decimals = 12;
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    text.assign(buf, end);
    double back = 0.0;
    std::from_chars(buf, end, back);
    if (std::fabs(back - value) <= step) break;
  }
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace veltaro
