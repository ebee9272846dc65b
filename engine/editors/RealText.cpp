#include "editors/RealText.h"

#include <charconv>

#include "core/TextRoutines.h"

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

}  // namespace veltaro
