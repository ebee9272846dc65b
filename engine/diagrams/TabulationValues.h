#pragma once

#include <array>
#include <optional>

#include "engine/core/CalculationResult.h"
#include "engine/diagrams/Tabulation.h"

namespace veltaro {

// The numbers of the illuminance tabulation, for front ends that hand them on rather than draw
// them: the headings of its columns and rows (metres from the corner of grid column 0 and row 0)
// and the interpolated illuminance of every cell, unrounded.
struct TabulationTable {
  std::array<double, kTabulationSize> ColumnX{};
  std::array<double, kTabulationSize> RowY{};
  // Values[i][j]: row i, column j, row 0 nearest the top edge of the drawn plan.
  std::array<std::array<double, kTabulationSize>, kTabulationSize> Values{};
};

// Nothing when the result holds no grid the tabulation could be drawn from.
std::optional<TabulationTable> TabulationValues(const CalculationResult& result);

}  // namespace veltaro
