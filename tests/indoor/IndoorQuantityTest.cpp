#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/CalculationQuantity.h"
#include "engine/indoor/IndoorGrid.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

// The input of the first `count` placements of `list` over `area`, calculating `quantity`.
IndoorGridInput Asked(const ProjectModel& model, const PlacementList& list, int count,
                      const IndoorGridArea& area, const CalculationQuantity& quantity) {
  IndoorGridInput input = IndoorGridInputOf(model, list, count, area);
  input.Quantity = quantity;
  return input;
}

// A room's plan has y growing down the drawn plan; an azimuth of 90 still faces the room's +y:
// a plane facing 90 takes the light of a luminaire at a larger y, one facing 270 that of a
// luminaire at a smaller y. A 1000 cd point source at (2, 5), 2.7 m high, over the points at
// 1.2 m of a 4 m x 6 m room: Ev = 1000 max(0, t.n) / D^3, t the offset toward the luminaire.
TEST(IndoorQuantity, FacingsAreInTheRoomsOwnFrame) {
  auto model = std::make_unique<ProjectModel>();
  model->MaintainanceFactor = 0.9f;
  model->Slots[1] = testing::UniformSource();
  testing::SetList(*model, CalcKind::IndoorPointByPoint, {Lum(2.0f, 5.0f, 2.7f, 1)});
  struct Case {
    const char* spelling;
    double nx, ny;
  };
  for (const Case& c : {Case{"vertical:90", 0, 1}, Case{"vertical:270", 0, -1},
                        Case{"vertical:0", 1, 0}, Case{"vertical:180", -1, 0}}) {
    SCOPED_TRACE(c.spelling);
    const CalculationQuantity q = ParseQuantity(c.spelling).value();
    auto grid = std::make_unique<LuxGrid>();
    NoProgress progress;
    ASSERT_TRUE(CalculateIndoorGrid(
        Asked(*model, model->List(CalcKind::IndoorPointByPoint), 1, {4.0, 6.0, 10, 10}, q), *grid,
        progress));
    int lit = 0;
    for (int j = 0; j < 10; ++j) {
      for (int i = 0; i < 10; ++i) {
        const double x = 0.2 + 0.4 * i, y = 0.3 + 0.6 * j;
        const double tx = 2.0 - x, ty = 5.0 - y, tz = 2.7 - 1.2;
        const double d = std::sqrt(tx * tx + ty * ty + tz * tz);
        const double expected = 0.9 * 1000.0 * std::max(0.0, tx * c.nx + ty * c.ny) / (d * d * d);
        EXPECT_NEAR(grid->At(j, i), expected, 1e-5 * expected + 1e-9) << i << ", " << j;
        lit += expected > 0.0;
      }
    }
    EXPECT_GE(lit, 20);  // the two rows beyond the luminaire at least
  }
}

// Today's grid: the horizontal illuminance on the work plane, bit for bit, whether asked for or
// not; at another height it is the horizontal illuminance there.
TEST(IndoorQuantity, HorizontalOnTheWorkPlaneIsTodaysGrid) {
  auto model = std::make_unique<ProjectModel>();
  model->Slots[1] = testing::AsymmetricLuminaire(1.2f, 0.3f);
  testing::SetList(*model, CalcKind::IndoorPointByPoint,
                   {Lum(1.0f, 2.0f, 2.7f, 1, 30.0f), Lum(3.0f, 4.5f, 2.5f, 1)});
  const PlacementList& list = model->List(CalcKind::IndoorPointByPoint);
  NoProgress progress;
  auto today = std::make_unique<LuxGrid>();
  auto asked = std::make_unique<LuxGrid>();
  ASSERT_TRUE(CalculateIndoorGrid(IndoorGridInputOf(*model, list, 2, {4.0, 6.0, 20, 30}), *today,
                                  progress));
  ASSERT_TRUE(
      CalculateIndoorGrid(Asked(*model, list, 2, {4.0, 6.0, 20, 30}, {}), *asked, progress));
  for (int j = 0; j < 30; ++j)
    for (int i = 0; i < 20; ++i) ASSERT_EQ(today->At(j, i), asked->At(j, i));

  CalculationQuantity raised;
  raised.Height = 1.2;
  ASSERT_TRUE(
      CalculateIndoorGrid(Asked(*model, list, 2, {4.0, 6.0, 20, 30}, raised), *asked, progress));
  model->WorkPlaneHeight = 1.2f;
  ASSERT_TRUE(CalculateIndoorGrid(IndoorGridInputOf(*model, list, 2, {4.0, 6.0, 20, 30}), *today,
                                  progress));
  for (int j = 0; j < 30; ++j)
    for (int i = 0; i < 20; ++i)
      ASSERT_NEAR(today->At(j, i), asked->At(j, i), 1e-5 * today->At(j, i));
}

}  // namespace
}  // namespace veltaro
