#include "engine/core/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/TextRoutines.h"

namespace veltaro {

std::optional<double> ParseDecimalText(std::string_view text) {
  if (!IsNumericText(text) || text.find_first_of("0123456789") == std::string_view::npos)
    return std::nullopt;
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  double value = 0.0;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return negative ? -value : value;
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

std::string NotAFloatText(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

}  // namespace veltaro
