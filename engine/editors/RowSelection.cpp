#include "engine/editors/RowSelection.h"

#include <algorithm>

namespace veltaro {

void RowSelection::Click(int row, bool ctrl, bool shift) {
  if (row < 1) return;
  if (shift && anchor_ >= 1) {
    if (!ctrl) rows_.clear();
    for (int r = std::min(anchor_, row); r <= std::max(anchor_, row); ++r) rows_.insert(r);
    return;
  }
  if (ctrl) {
    if (!rows_.erase(row)) rows_.insert(row);
  } else {
    rows_ = {row};
  }
  anchor_ = row;
}

void RowSelection::Clear() {
  rows_.clear();
  anchor_ = 0;
}

void RowSelection::RowRemoved(int row) {
  std::set<int> moved;
  for (int r : rows_)
    if (r != row) moved.insert(r > row ? r - 1 : r);
  rows_ = std::move(moved);
  if (anchor_ == row)
    anchor_ = 0;
  else if (anchor_ > row)
    --anchor_;
}

}  // namespace veltaro
