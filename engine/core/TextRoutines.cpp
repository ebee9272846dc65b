#include "engine/core/TextRoutines.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace veltaro {

bool IsNumericText(std::string_view text) {
  if (text.empty()) return false;
  if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
  bool seenPoint = false;
  for (char c : text) {
    if (c == '.') {
      if (seenPoint) return false;
      seenPoint = true;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

namespace {

// round(x / 10^k) * 10^k as plain digits. The quotient is taken in extended precision, which
// keeps it exact enough that only true ties go to the even neighbour.
std::string ScaledInteger(double x, int k) {
  long double scale = 1.0L;
  for (int i = 0; i < k; ++i) scale *= 10.0L;
  const long double q = std::nearbyint(static_cast<long double>(x) / scale);
  const long double value = q * scale;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0Lf", value == 0.0L ? 0.0L : value);
  return buf;
}

// Fixed notation with `decimals` decimals; a tie in the last decimal of the exact binary value
// rounds away from zero.
std::string Fixed(double x, int decimals) {
  char exact[128];
  std::snprintf(exact, sizeof exact, "%.*f", decimals + 40, std::fabs(x));
  const char* point = std::strchr(exact, '.');
  bool tie = point != nullptr && point[decimals + 1] == '5';
  for (int i = decimals + 2; tie && point[i] != '\0'; ++i) tie = point[i] == '0';
  double magnitude = std::fabs(x);
  if (tie) {
    // Push the tie just past the midpoint so that printf's rounding goes away from zero.
    magnitude = std::nextafter(magnitude, INFINITY);
  }
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, magnitude);
  bool allZero = true;
  for (const char* p = buf; *p; ++p)
    if (*p >= '1' && *p <= '9') allZero = false;
  std::string out = (x < 0 && !allZero) ? "-" : "";
  return out + buf;
}

struct Row {
  double bound;
  int scaleExp;  // >= 0: round to 10^scaleExp; < 0: fixed with -scaleExp decimals
};

std::string FormatByTable(double x, const Row* rows, int n, int belowDecimals) {
  const double a = std::fabs(x);
  for (int r = 0; r < n; ++r) {
    if (a >= rows[r].bound) {
      return rows[r].scaleExp >= 0 ? ScaledInteger(x, rows[r].scaleExp)
                                   : Fixed(x, -rows[r].scaleExp);
    }
  }
  return Fixed(x, belowDecimals);
}

}  // namespace

std::string FormatThreeFigures(double x) {
  static constexpr Row rows[] = {{1e6, 4}, {1e5, 3}, {1e4, 2}, {1e3, 1},
                                 {100, 0}, {10, -1}, {1, -2}};
  return FormatByTable(x, rows, 7, 2);
}

std::string FormatThreeFiguresShort(double x) {
  static constexpr Row rows[] = {{1e6, 4}, {1e5, 3}, {1e4, 2}, {1e3, 1}, {100, 0}};
  return FormatByTable(x, rows, 5, 1);
}

std::string FormatTwoFigures(double x) {
  static constexpr Row rows[] = {{1e6, 5},   {1e5, 4},    {1e4, 3},   {1e3, 2},
                                 {100, 1},   {10, 0},     {1, -1},    {0.1, -2},
                                 {0.01, -3}, {0.001, -4}, {1e-4, -5}, {1e-5, -6}};
  return FormatByTable(x, rows, 12, 7);
}

std::string_view TrimBlanks(std::string_view text, std::string_view blanks) {
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

char AsciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string AsciiUpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}

std::string StripTrailingSeparator(std::string_view path) {
  if (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.remove_suffix(1);
  return std::string(path);
}

}  // namespace veltaro
