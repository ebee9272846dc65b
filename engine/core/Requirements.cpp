#include "engine/core/Requirements.h"

#include <algorithm>

namespace veltaro {

bool CalculationRequirements::Empty() const {
  return !IsRoadClass() &&
         std::none_of(Values.begin(), Values.end(), [](const auto& v) { return v.has_value(); });
}

std::string CalculationRequirements::SourceText() const {
  if (Table.empty()) return "typed values";
  return Choice + ", " + (Line > 0 ? Table + " line " + std::to_string(Line) : Table);
}

}  // namespace veltaro
