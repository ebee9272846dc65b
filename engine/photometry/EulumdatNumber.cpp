#include "engine/photometry/EulumdatNumber.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

#include "engine/core/TextRoutines.h"
#include "engine/photometry/IESTokenizer.h"

namespace veltaro {

bool ParseEulumdatNumber(std::string_view text, double& value) {
  text = TrimBlanks(text, " \t\f\v");
  char buf[64];
  if (text.empty() || text.size() > sizeof buf) return false;
  const size_t comma = text.find(',');
  // A comma beside a point, or two commas, are not one number.
  if (comma != std::string_view::npos && (text.find('.') != std::string_view::npos ||
                                          text.find(',', comma + 1) != std::string_view::npos))
    return false;
  for (size_t i = 0; i < text.size(); ++i) buf[i] = text[i] == ',' ? '.' : text[i];
  if (ies::ParseDecimal(std::string_view(buf, text.size()), value) != ies::ReadOutcome::Ok)
    return false;
  return std::isfinite(value) && std::fabs(value) <= static_cast<double>(FLT_MAX);
}

}  // namespace veltaro
