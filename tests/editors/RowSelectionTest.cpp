#include "engine/editors/RowSelection.h"

#include <gtest/gtest.h>

namespace veltaro {
namespace {

using Rows = std::vector<int>;

TEST(RowSelection, ClicksCtrlAndShiftAsInLists) {
  RowSelection s;
  EXPECT_TRUE(s.Empty());
  s.Click(3, false, false);
  EXPECT_EQ(s.RowsHighestFirst(), (Rows{3}));
  s.Click(6, false, true);  // the run from 3
  EXPECT_EQ(s.RowsHighestFirst(), (Rows{6, 5, 4, 3}));
  s.Click(5, true, false);  // Ctrl drops one
  EXPECT_EQ(s.RowsHighestFirst(), (Rows{6, 4, 3}));
  s.Click(9, true, false);  // and adds one
  EXPECT_EQ(s.RowsHighestFirst(), (Rows{9, 6, 4, 3}));
  s.Click(7, false, true);  // Shift from the last Ctrl click, replacing the rest
  EXPECT_EQ(s.RowsHighestFirst(), (Rows{9, 8, 7}));
  s.Click(2, false, false);
  EXPECT_EQ(s.RowsHighestFirst(), (Rows{2}));
  s.Clear();
  EXPECT_TRUE(s.Empty());
}

TEST(RowSelection, FollowsDeletedRows) {
  RowSelection s;
  s.Click(2, false, false);
  s.Click(4, false, true);
  s.Click(7, true, false);
  // Deleting them highest first leaves nothing; deleting another row moves the later ones up.
  s.RowRemoved(1);
  EXPECT_EQ(s.RowsHighestFirst(), (Rows{6, 3, 2, 1}));
  s.RowRemoved(3);
  EXPECT_EQ(s.RowsHighestFirst(), (Rows{5, 2, 1}));
  for (int r : s.RowsHighestFirst()) s.RowRemoved(r);
  EXPECT_TRUE(s.Empty());
}

}  // namespace
}  // namespace veltaro
