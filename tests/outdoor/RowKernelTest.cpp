// The roadway and wall grids evaluate a luminaire over a whole row with vector kernels; every
// point must agree with the literal routines, and with the evaluator's single point and every
// vector width with each other bit for bit.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/outdoor/RoadwayEvaluator.h"
#include "engine/outdoor/RoadwayPointIlluminance.h"
#include "engine/outdoor/WallEvaluator.h"
#include "engine/outdoor/WallPointIlluminance.h"
#include "tests/photometry/LaneWidths.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::AngleRange;
using testing::Lum;
using testing::MakeTable;

// Every table shape the kernels branch on: each symmetry code, a single plane, even and uneven
// steps, and Type B.
std::vector<SlotPhotometry> Tables() {
  const auto shape = [](double h, double v) { return 200.0 + 2.0 * h + 0.02 * v * v; };
  return {
      testing::CompassTable(),
      testing::RotationalTable(85),
      MakeTable(AngleRange(0, 90, 2.5), AngleRange(0, 90, 15), shape),
      MakeTable(AngleRange(0, 180, 5), AngleRange(90, 270, 22.5), shape),
      MakeTable(AngleRange(0, 90, 10), AngleRange(0, 180, 10), shape),
      MakeTable({0, 1, 3, 7, 15, 30, 45, 60, 75, 90, 120, 180}, {0, 10, 45, 100, 200, 300, 360},
                shape),
      testing::FloodTable(60, 7.5),
      MakeTable({-72, -20, -5, 0, 2, 12, 40, 80}, {-80, -33, -10, 0, 10, 33, 80}, shape, true, 0),
  };
}

// Row lengths that leave partial lanes and partial blocks.
constexpr int kRowLengths[] = {1, 3, 7, 69, 130};

TEST(RoadwayEvaluator, RowsMatchTheLiteralRoutine) {
  const std::vector<SlotPhotometry> tables = Tables();
  int lit = 0;
  for (size_t t = 0; t < tables.size(); ++t)
    for (float orientation : {0.0f, 180.0f, 90.0f, -90.0f, 45.0f})
      for (float tilt : {0.0f, 10.0f, 25.0f})
        for (bool cie : {false, true})
          for (int count : kRowLengths) {
            const IlluminanceOptions options{0.8, cie};
            const LuminairePlacement lum = Lum(3.0f, 2.0f, 8.0f, orientation, tilt);
            const RoadwayEvaluator evaluator(tables[t], lum, options);
            // Points from 30 m behind the luminaire to past it, one of them straight under it.
            std::vector<double> xs(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i)
              xs[static_cast<size_t>(i)] = 3.0 + (i - count / 2) * 0.5;
            for (double dy : {-11.0, -2.0, 0.0, 3.5, 20.0}) {
              const std::vector<float> row = testing::AtEveryLaneWidth(count, [&](float* out) {
                evaluator.EvaluateRow(xs.data(), count, -3.0, dy, out);
              });
              for (int i = 0; i < count; ++i) {
                const double dx = xs[static_cast<size_t>(i)] - 3.0;
                ASSERT_EQ(row[static_cast<size_t>(i)], evaluator.Evaluate(dx, dy));
                const float expected = RoadwayPointIlluminance(tables[t], lum, dx, dy, options);
                ASSERT_NEAR(row[static_cast<size_t>(i)], expected, 1e-5 * expected)
                    << "table " << t << ", orientation " << orientation << ", tilt " << tilt
                    << ", CIE " << cie << ", at " << xs[static_cast<size_t>(i)] << ", " << dy;
                lit += expected > 0.0f;
              }
            }
          }
  EXPECT_GT(lit, 0);
}

TEST(WallEvaluator, RowsMatchTheLiteralRoutine) {
  const std::vector<SlotPhotometry> tables = Tables();
  int lit = 0;
  // Orientations straight at the wall, turned either way, across it, and one beyond a turn.
  for (size_t t = 0; t < tables.size(); ++t)
    for (float orientation : {0.0f, 30.0f, -45.0f, 90.0f, 400.0f})
      for (float tilt : {0.0f, 20.0f, 60.0f})
        for (bool cie : {false, true})
          for (int count : kRowLengths) {
            const IlluminanceOptions options{0.8, cie};
            const LuminairePlacement lum = Lum(6.0f, 3.0f, 1.0f, orientation, tilt);
            const WallEvaluator evaluator(tables[t], lum, options);
            // Points along the wall through the luminaire's own position.
            std::vector<double> us(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i)
              us[static_cast<size_t>(i)] = 6.0 + (i - count / 2) * 0.25;
            for (double v : {0.0, 1.0, 4.5, 17.0}) {
              const std::vector<float> row = testing::AtEveryLaneWidth(
                  count, [&](float* out) { evaluator.EvaluateRow(us.data(), count, v, out); });
              for (int i = 0; i < count; ++i) {
                const double u = us[static_cast<size_t>(i)];
                ASSERT_EQ(row[static_cast<size_t>(i)], evaluator.Evaluate(u, v));
                const float expected = WallPointIlluminance(tables[t], lum, u, v, options);
                ASSERT_NEAR(row[static_cast<size_t>(i)], expected, 1e-5 * expected)
                    << "table " << t << ", orientation " << orientation << ", tilt " << tilt
                    << ", CIE " << cie << ", at " << us[static_cast<size_t>(i)] << ", " << v;
                lit += expected > 0.0f;
              }
            }
          }
  EXPECT_GT(lit, 0);
}

}  // namespace
}  // namespace veltaro
