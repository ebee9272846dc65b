#include "engine/persistence/ProfileValue.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include "engine/core/TextRoutines.h"

namespace veltaro {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string FormatProfileReal(float value) {
  const double d = value;
  if (std::isnan(d)) return "NAN";
  if (std::isinf(d)) return d < 0 ? "-INF" : "INF";
  if (d == 0.0) return "0";

  // 15 significant digits, rounded once by the C library; the layout is ours.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", d);
  std::string_view s(buf);
  std::string out;
  if (s.front() == '-') {
    out += '-';
    s.remove_prefix(1);
  }
  std::string digits;
  size_t pos = 0;
  for (; pos < s.size() && s[pos] != 'e'; ++pos)
    if (IsDigit(s[pos])) digits += s[pos];
  const int exponent = std::atoi(std::string(s.substr(pos + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  if (exponent >= 15 || exponent < -5) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'E';
    out += std::to_string(exponent);
    return out;
  }
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const size_t intDigits = static_cast<size_t>(exponent) + 1;
  if (digits.size() <= intDigits) {
    out += digits;
    out.append(intDigits - digits.size(), '0');
  } else {
    out.append(digits, 0, intDigits);
    out += '.';
    out.append(digits, intDigits);
  }
  return out;
}

std::optional<float> ParseProfileReal(std::string_view text) {
  const std::string_view t = TrimBlanks(text);
  std::string normal;
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') normal += '-';
    ++i;
  }
  int mantissaDigits = 0;
  while (i < t.size() && IsDigit(t[i])) {
    normal += t[i++];
    ++mantissaDigits;
  }
  if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
    normal += '.';
    ++i;
    while (i < t.size() && IsDigit(t[i])) {
      normal += t[i++];
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) normal += t[i++];
    int exponentDigits = 0;
    while (i < t.size() && IsDigit(t[i])) {
      normal += t[i++];
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;

  double d = 0.0;
  const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), d);
  if (end != normal.data() + normal.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Too small for a double is zero for us; too large is no usable number.
    const size_t e = normal.find('e');
    if (e == std::string::npos || normal.compare(e + 1, 1, "-") != 0) return std::nullopt;
    d = 0.0;
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  if (std::fabs(d) > FLT_MAX) return std::nullopt;
  return static_cast<float>(d);
}

std::string InvalidRealMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

std::optional<int> ParseProfileInteger(std::string_view text) {
  std::string_view t = TrimBlanks(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return std::nullopt;
  std::uint32_t magnitude = 0;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    std::uint64_t v = 0;
    for (char c : t.substr(2)) {
      const int h = HexDigit(c);
      if (h < 0) return std::nullopt;
      v = v * 16 + static_cast<std::uint64_t>(h);
      if (v > 0xFFFFFFFFu) return std::nullopt;
    }
    magnitude = static_cast<std::uint32_t>(v);
  } else {
    std::uint64_t v = 0;
    for (char c : t) {
      if (!IsDigit(c)) return std::nullopt;
      v = v * 10 + static_cast<std::uint64_t>(c - '0');
      if (v > 0x80000000u) return std::nullopt;
    }
    if (v == 0x80000000u && !negative) return std::nullopt;
    magnitude = static_cast<std::uint32_t>(v);
  }
  // Two's complement on the unsigned pattern: no signed overflow for INT_MIN.
  const std::uint32_t bits = negative ? 0u - magnitude : magnitude;
  return static_cast<int>(bits);
}

std::string FormatProfileInteger(int value) {
  return std::to_string(value);
}

}  // namespace veltaro
