// The measured field of a comparison as its iso-lux diagram draws it: interpolated between the
// points, never beyond them.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/measurement/MeasurementComparison.h"

namespace veltaro {
namespace {

// A 3 x 2 sheet over 30 m x 20 m outdoors (y up), measured E = 100 + 2x + 3y lx at each point.
struct LinearSheet {
  LinearSheet(int columns, int rows) {
    design.kind = CalcKind::CustomArea;
    design.width = 30.0;
    design.height = 20.0;
    design.columns = columns;
    design.rows = rows;
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i) {
        const double x = (i + 0.5) * 30.0 / columns, y = (j + 0.5) * 20.0 / rows;
        design.points.push_back({j * columns + i + 1, x, y, 50.0});
        sheet.measured.push_back(Lux(x, y));
      }
  }
  static double Lux(double x, double y) { return 100.0 + 2.0 * x + 3.0 * y; }
  MeasurementComparison Compared() const {
    return CompareMeasurements(design, sheet, nullptr).value();
  }
  SiteSheet design;
  MeasuredSheet sheet;
};

TEST(InterpolatedMeasuredField, ALinearFieldIsReproducedBetweenTheOutermostPoints) {
  const LinearSheet s(3, 2);
  const MeasurementComparison c = s.Compared();
  const std::optional<CalculationResult> field = InterpolatedMeasuredField(s.design, c);
  ASSERT_TRUE(field);
  // Points at x = 5, 15, 25 and y = 5, 15: the field spans 5..25 by 5..15.
  EXPECT_FLOAT_EQ(field->GridOriginX, 5.0f);
  EXPECT_FLOAT_EQ(field->GridOriginY, 5.0f);
  EXPECT_FLOAT_EQ(field->GridWidth, 20.0f);
  EXPECT_FLOAT_EQ(field->GridHeight, 10.0f);
  const int n = kMeasuredDiagramPoints;
  ASSERT_EQ(field->xCalcs, n);
  ASSERT_EQ(field->yCalcs, n);
  for (int r = 0; r < n; r += 7)
    for (int k = 0; k < n; k += 5) {
      // Cell centres; row 0 at the top of the plan, the far edge outdoors.
      const double x = 5.0 + (k + 0.5) * 20.0 / n, y = 15.0 - (r + 0.5) * 10.0 / n;
      EXPECT_NEAR(field->Grid->At(r, k), LinearSheet::Lux(x, y), 1e-3) << r << " " << k;
    }
  // The diagram's figures are the points' own: 100 + 2 x 5 + 3 x 5 = 125 to 100 + 50 + 45 = 195.
  EXPECT_FLOAT_EQ(field->Statistics.Min, 125.0f);
  EXPECT_FLOAT_EQ(field->Statistics.Max, 195.0f);
}

TEST(InterpolatedMeasuredField, NoneWithoutTwoPointsASideOrAMeasuredOne) {
  for (const auto& [columns, rows] : {std::pair{1, 3}, std::pair{4, 1}}) {
    const LinearSheet s(columns, rows);
    EXPECT_FALSE(InterpolatedMeasuredField(s.design, s.Compared())) << columns << " x " << rows;
  }
  LinearSheet unmeasured(3, 3);
  for (auto& v : unmeasured.sheet.measured) v.reset();
  EXPECT_FALSE(InterpolatedMeasuredField(unmeasured.design, unmeasured.Compared()));
}

}  // namespace
}  // namespace veltaro
