#pragma once

#include <set>
#include <vector>

namespace veltaro {

// The rows of a placement table picked for deletion, numbered from 1, as a list view picks them:
// a click picks one row, a click with Ctrl adds or drops one, a click with Shift picks the run
// from the last plain or Ctrl click.
class RowSelection {
 public:
  void Click(int row, bool ctrl, bool shift);
  bool Contains(int row) const { return rows_.count(row) != 0; }
  bool Empty() const { return rows_.empty(); }
  // Highest first: the order in which they can be deleted one by one.
  std::vector<int> RowsHighestFirst() const { return {rows_.rbegin(), rows_.rend()}; }
  void Clear();
  // Row `row` was deleted: it leaves the selection and the rows after it move up one.
  void RowRemoved(int row);

 private:
  std::set<int> rows_;
  int anchor_ = 0;
};

}  // namespace veltaro
