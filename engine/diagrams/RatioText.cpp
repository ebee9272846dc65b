#include "engine/diagrams/RatioText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace veltaro {

namespace {

constexpr int kRatioDecimals = 3;

// Digits before the decimal point of a non-negative finite value (0 for values below 1).
int IntegerDigits(double a) {
  int digits = 0;
  double bound = 1.0;
  while (a >= bound && digits < 400) {
    ++digits;
    bound *= 10.0;
  }
  return digits;
}

// |value| with `decimals` decimals, an exact tie rounded away from zero.
std::string RoundedMagnitude(double magnitude, int decimals) {
  char exact[512];
  std::snprintf(exact, sizeof exact, "%.*f", decimals + 40, magnitude);
  const char* point = std::strchr(exact, '.');
  bool tie = point != nullptr && point[decimals + 1] == '5';
  for (int i = decimals + 2; tie && point[i] != '\0'; ++i) tie = point[i] == '0';
  if (tie) magnitude = std::nextafter(magnitude, INFINITY);
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, magnitude);
  return buf;
}

}  // namespace

std::string FormatRatio(double value, int significantDigits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  significantDigits = std::max(significantDigits, 1);
  const double magnitude = std::fabs(value);
  const int integerDigits = IntegerDigits(magnitude);
  if (integerDigits > significantDigits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*E", significantDigits - 1, value);
    return buf;
  }
  const int decimals = std::min(kRatioDecimals, significantDigits - integerDigits);
  std::string text = RoundedMagnitude(magnitude, decimals);
  if (decimals == 0) text += '.';
  text.append(static_cast<std::size_t>(kRatioDecimals - decimals), '0');
  const bool allZero = text.find_first_of("123456789") == std::string::npos;
  return (value < 0 && !allZero) ? "-" + text : text;
}

}  // namespace veltaro
