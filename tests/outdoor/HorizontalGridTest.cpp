#include "engine/outdoor/HorizontalGrid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

// Illuminance under the rotational fixture at horizontal distance r from a luminaire at height h.
double RotationalLux(double r, double h) {
  const double gamma = std::atan(r / h) * testing::kDeg;
  return testing::RotationalIntensity(gamma) * testing::Cube(h / std::hypot(r, h)) / (h * h);
}

TEST(CalculateHorizontalGrid, PointsAreCellCentresAndRowZeroIsTheTop) {
  // 10 x 10 points over 30 m x 30 m lie 1.5, 4.5, ..., 28.5 from the area's lower-left corner; row
  // 0 holds the largest y. Checked at the origin and away from it.
  for (const auto& [ox, oy] : {std::pair{0.0f, 0.0f}, std::pair{100.0f, 200.0f}}) {
    auto model = testing::NewModel(10, 10);
    model->Slots[27] = testing::RotationalTable();
    PlacementList& list = model->List(CalcKind::CustomArea);
    testing::Append(list, Lum(ox + 1.5f, oy + 28.5f, 10.0f, 0, 0, 27));  // above the top-left point
    testing::Append(list, Lum(ox + 20.0f, oy + 7.0f, 6.0f, 0, 0, 27));
    LuxGrid grid;
    NoProgress progress;
    ASSERT_TRUE(CalculateHorizontalGrid(
        OutdoorGridInputOf(*model, list, list.Count, {ox, oy, 30.0f, 30.0f}), grid, progress));
    for (int j = 0; j < 10; ++j) {
      for (int i = 0; i < 10; ++i) {
        const double x = 1.5 + 3.0 * i, y = 28.5 - 3.0 * j;  // relative to the origin
        const double expected = RotationalLux(std::hypot(x - 1.5, y - 28.5), 10.0) +
                                RotationalLux(std::hypot(x - 20.0, y - 7.0), 6.0);
        EXPECT_NEAR(grid.At(j, i), expected, 1e-5 * expected) << "row " << j << " column " << i;
      }
    }
  }
}

TEST(CalculateHorizontalGrid, NonSquareGridUsesItsOwnStepsAndLeavesTheRestAlone) {
  auto model = testing::NewModel(12, 5);
  model->Slots[27] = testing::RotationalTable();
  PlacementList& list = model->List(CalcKind::CustomArea);
  testing::Append(list, Lum(3.0f, 4.0f, 8.0f, 0, 0, 27));
  LuxGrid grid;
  grid.At(5, 0) = -1.0f;  // outside the meaningful part
  grid.At(0, 12) = -1.0f;
  NoProgress progress;
  ASSERT_TRUE(CalculateHorizontalGrid(OutdoorGridInputOf(*model, list, 1, {0, 0, 24.0f, 10.0f}),
                                      grid, progress));
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 12; ++i) {
      const double x = 1.0 + 2.0 * i, y = 9.0 - 2.0 * j;
      const double expected = RotationalLux(std::hypot(x - 3.0, y - 4.0), 8.0);
      EXPECT_NEAR(grid.At(j, i), expected, 1e-5 * expected);
    }
  EXPECT_EQ(grid.At(5, 0), -1.0f);
  EXPECT_EQ(grid.At(0, 12), -1.0f);
}

TEST(CalculateHorizontalGrid, PlacementsThatCannotGiveLightContributeNothing) {
  // A Type outside the slots, a slot without a file and a count beyond the list's capacity must
  // neither crash nor add light.
  auto model = testing::NewModel(10, 10);
  model->Slots[27] = testing::RotationalTable();
  PlacementList& list = model->List(CalcKind::CustomArea);
  testing::Append(list, Lum(5, 5, 10, 0, 0, 27));
  testing::Append(list, Lum(5, 5, 10, 0, 0, 0));
  testing::Append(list, Lum(5, 5, 10, 0, 0, 200));
  testing::Append(list, Lum(5, 5, 10, 0, 0, 28));  // no file
  LuxGrid all, one;
  NoProgress progress;
  ASSERT_TRUE(CalculateHorizontalGrid(OutdoorGridInputOf(*model, list, 255, {0, 0, 10, 10}), all,
                                      progress));
  ASSERT_TRUE(
      CalculateHorizontalGrid(OutdoorGridInputOf(*model, list, 1, {0, 0, 10, 10}), one, progress));
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 10; ++i) EXPECT_EQ(all.At(j, i), one.At(j, i));
}

}  // namespace
}  // namespace veltaro
