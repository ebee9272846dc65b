#include "engine/core/ModellingIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/PrepareCalculation.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

TEST(ModellingIndex, IsTheRatioAtThePointsWithHorizontalLight) {
  auto ez = std::make_unique<LuxGrid>();
  auto eh = std::make_unique<LuxGrid>();
  // 2 x 2 points: ratios 0.5, 2 and 0.25; the fourth point has no horizontal light.
  ez->At(0, 0) = 10.0f, eh->At(0, 0) = 20.0f;
  ez->At(0, 1) = 30.0f, eh->At(0, 1) = 15.0f;
  ez->At(1, 0) = 1.0f, eh->At(1, 0) = 4.0f;
  ez->At(1, 1) = 5.0f, eh->At(1, 1) = 0.0f;
  ez->At(2, 0) = 99.0f, eh->At(2, 0) = 1.0f;  // outside the grid's rows
  const GridStatistics m = ModellingIndex(*ez, *eh, 2, 2);
  EXPECT_EQ(m.Max, 2.0f);
  EXPECT_EQ(m.Min, 0.25f);
  EXPECT_FLOAT_EQ(m.Average, (0.5f + 2.0f + 0.25f) / 3.0f);
}

// Under one luminaire Ez / Eh = (I sin(eps) / (pi D^2)) / (I cos(eps) / D^2) = r / (pi h) at a
// point r beside it and h below it, whatever its intensity.
TEST(ModellingIndex, ACylindricalCalculationGivesItBesideItsGrid) {
  auto model = test::NewModel(10, 10);
  model->Slots[27] = test::RotationalTable();
  test::Append(model->List(CalcKind::CustomArea), test::Lum(4.0f, 7.0f, 6.5f, 0, 0, 27));
  model->Custom.Width = 20.0f;
  model->Custom.Length = 20.0f;
  NoProgress progress;
  CalculationQuantity q;
  q.Kind = QuantityKind::Cylindrical;
  const Result<CalculationResult> r =
      RunCalculation(*model, CalcKind::CustomArea, 0, progress, 2, q);
  ASSERT_TRUE(r) << r.message().text;
  ASSERT_TRUE(r->Modelling.has_value());
  double lo = 1e9, hi = 0.0, sum = 0.0;
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 10; ++i) {
      const double x = 1.0 + 2.0 * i, y = 19.0 - 2.0 * j;
      const double ratio = std::hypot(x - 4.0, y - 7.0) / (std::acos(-1.0) * (6.5 - 1.5));
      lo = std::min(lo, ratio);
      hi = std::max(hi, ratio);
      sum += ratio;
    }
  EXPECT_NEAR(r->Modelling->Min, lo, 1e-5 * lo);
  EXPECT_NEAR(r->Modelling->Max, hi, 1e-5 * hi);
  EXPECT_NEAR(r->Modelling->Average, sum / 100.0, 1e-5 * sum / 100.0);
  // The horizontal illuminance has none.
  const Result<CalculationResult> h = RunCalculation(*model, CalcKind::CustomArea, 0, progress, 2);
  ASSERT_TRUE(h);
  EXPECT_FALSE(h->Modelling.has_value());
}

}  // namespace
}  // namespace veltaro
