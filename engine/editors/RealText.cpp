#include "engine/editors/RealText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/TextRoutines.h"

namespace veltaro {

std::optional<double> ParseRealText(std::string_view text) {
  if (!IsNumericText(text)) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  if (text.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
  double value = 0.0;
  // from_chars reads '.' whatever the locale, which is what IsNumericText accepted.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string FormatPlainNumber(double value, int maxDecimals) {
  if (!std::isfinite(value)) return "0";
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", maxDecimals, value);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

}  // namespace veltaro
