#include "engine/diagrams/TabulationValues.h"

#include "engine/diagrams/GridInterpolation.h"
#include "engine/diagrams/GridView.h"

namespace veltaro {

std::optional<TabulationTable> TabulationValues(const CalculationResult& result) {
  const std::optional<GridView> grid = DrawableGrid(result);
  if (!grid) return std::nullopt;
  TabulationTable table;
  for (int j = 0; j < kTabulationSize; ++j) table.ColumnX[j] = TableColumnX(j, grid->lx);
  for (int i = 0; i < kTabulationSize; ++i) {
    table.RowY[i] = TableRowY(i, grid->ly);
    for (int j = 0; j < kTabulationSize; ++j)
      table.Values[i][j] = InterpolateAt(*grid, table.ColumnX[j], table.RowY[i]);
  }
  return table;
}

}  // namespace veltaro
