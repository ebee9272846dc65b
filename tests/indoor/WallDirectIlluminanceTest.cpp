#include "engine/indoor/WallDirectIlluminance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/photometry/PointIlluminance.h"
#include "engine/photometry/PointQuantities.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

constexpr double kIntensity = 1000.0;  // the uniform source's candelas
constexpr double kWorkPlane = 0.8;
constexpr double kCeiling = 3.0;

// The mean over a wall of I a / D^3, the light of a point source a in front of it on its plane,
// by the midpoint rule on a fine grid: `along` is the source's place along the wall of `length`,
// the wall running from the work plane to the ceiling and lit only below the source.
double WallMean(double a, double along, double length, double sourceHeight) {
  constexpr int kSteps = 800;
  double sum = 0.0;
  for (int i = 0; i < kSteps; ++i) {
    const double s = (i + 0.5) * length / kSteps;
    for (int k = 0; k < kSteps; ++k) {
      const double z = kWorkPlane + (k + 0.5) * (kCeiling - kWorkPlane) / kSteps;
      if (z >= sourceHeight) continue;
      const double d2 = a * a + (s - along) * (s - along) + (z - sourceHeight) * (z - sourceHeight);
      sum += kIntensity * a / (d2 * std::sqrt(d2));
    }
  }
  return sum / (double{kSteps} * kSteps);
}

struct Room {
  std::unique_ptr<PhotometrySlots> slots = std::make_unique<PhotometrySlots>();
  std::vector<LuminairePlacement> luminaires;

  IndoorGridInput Input(float maintenance = 1.0f) const {
    IndoorGridInput in;
    in.Luminaires = luminaires;
    in.Slots = slots.get();
    in.Options = {maintenance, false};
    in.CeilingHeight = kCeiling;
    in.WorkPlaneHeight = kWorkPlane;
    return in;
  }
};

std::array<double, 4> Walls(const IndoorGridInput& input, double width, double length,
                            int threads = 0) {
  std::array<double, 4> walls{};
  NoProgress progress;
  EXPECT_TRUE(ComputeWallDirectIlluminance(input, width, length, walls, progress, threads));
  return walls;
}

// One 1000 cd source in the middle of a 4 m square room, 2.9 m up: every wall alike, each the
// mean of I a / D^3 over it; the maintenance factor scales them all.
TEST(WallDirectIlluminance, ASourceInTheMiddleLightsTheFourWallsAlike) {
  Room room;
  (*room.slots)[1] = testing::UniformSource();
  room.luminaires = {testing::Lum(2.0f, 2.0f, 2.9f, 1)};
  const std::array<double, 4> walls = Walls(room.Input(), 4.0, 4.0);
  const double expected = WallMean(2.0, 2.0, 4.0, 2.9);
  for (double w : walls) {
    EXPECT_NEAR(w, expected, 2e-3 * expected);
    EXPECT_NEAR(w, walls[0], 1e-6 * expected);
  }
  const std::array<double, 4> maintained = Walls(room.Input(0.8f), 4.0, 4.0);
  EXPECT_NEAR(maintained[2], 0.8 * walls[2], 1e-6 * walls[2]);
}

// Moved to x = 1 in a 4 m x 6 m room: the left wall (x = 0), 1 m away, takes more than the right,
// 3 m away; the top and the bottom wall, 2 m and 4 m away, differ likewise; each is its mean.
TEST(WallDirectIlluminance, TheNearerWallTakesMore) {
  Room room;
  (*room.slots)[1] = testing::UniformSource();
  room.luminaires = {testing::Lum(1.0f, 2.0f, 2.5f, 1)};
  const std::array<double, 4> walls = Walls(room.Input(), 4.0, 6.0);
  const double top = WallMean(2.0, 1.0, 4.0, 2.5);     // y = 0
  const double bottom = WallMean(4.0, 1.0, 4.0, 2.5);  // y = 6
  const double left = WallMean(1.0, 2.0, 6.0, 2.5);    // x = 0
  const double right = WallMean(3.0, 2.0, 6.0, 2.5);   // x = 4
  EXPECT_NEAR(walls[0], top, 2e-3 * top);
  EXPECT_NEAR(walls[1], bottom, 2e-3 * bottom);
  EXPECT_NEAR(walls[2], left, 2e-3 * left);
  EXPECT_NEAR(walls[3], right, 2e-3 * right);
  EXPECT_GT(walls[2], walls[3]);
  EXPECT_GT(walls[0], walls[1]);
}

// Many luminaires over rows that the threads share: the same bits on one thread as on four; a
// room with its ceiling at the work plane has no walls to light.
TEST(WallDirectIlluminance, TheSameOnAnyNumberOfThreads) {
  Room room;
  (*room.slots)[1] = testing::AsymmetricLuminaire(1.2f, 0.3f);
  (*room.slots)[2] = testing::UniformSource();
  for (int k = 0; k < 12; ++k)
    room.luminaires.push_back(testing::Lum(0.5f + 0.7f * k, 1.0f + 0.4f * k, 2.7f,
                                           static_cast<std::uint8_t>(1 + k % 2), 30.0f * k));
  const std::array<double, 4> one = Walls(room.Input(), 9.0, 7.0, 1);
  const std::array<double, 4> four = Walls(room.Input(), 9.0, 7.0, 4);
  for (size_t w = 0; w < 4; ++w) {
    EXPECT_GT(one[w], 0.0);
    EXPECT_EQ(one[w], four[w]);
  }
  IndoorGridInput flat = room.Input();
  flat.CeilingHeight = kWorkPlane;
  for (double w : Walls(flat, 9.0, 7.0)) EXPECT_EQ(w, 0.0);
}

// An asymmetric luminaire turned 30 degrees, whole or split into two or four part sources: each
// wall is the mean over its cells of I cos(theta) / D^2 from the plain intensity lookup, whichever
// way the wall runs (the kernels sweep the walls at x = const in a turned frame).
TEST(WallDirectIlluminance, EveryWallAgreesWithThePlainFormula) {
  struct Case {
    float length, width;  // the opening; a split takes 0.2 x (3.0 - 0.8) = 0.44 m and more
    int sources;
  };
  const Case cases[] = {{0.0f, 0.0f, 1}, {1.2f, 0.3f, 2}, {0.3f, 1.2f, 2}, {0.6f, 0.6f, 4}};
  const double width = 4.0, length = 6.0, mf = 0.9;
  for (const Case& c : cases) {
    Room room;
    (*room.slots)[1] = testing::AsymmetricLuminaire(c.length, c.width);
    const LuminairePlacement lum = testing::Lum(1.3f, 2.2f, 2.8f, 1, 30.0f);
    room.luminaires = {lum};
    const IndoorSplit split = SplitLuminaire((*room.slots)[1], lum, kCeiling, kWorkPlane);
    ASSERT_EQ(split.sources, c.sources);
    const std::array<double, 4> walls = Walls(room.Input(float(mf)), width, length);

    struct Side {
      bool alongX;
      double at, span, nx, ny;
    };
    const Side sides[] = {{true, 0.0, width, 0, 1},
                          {true, length, width, 0, -1},
                          {false, 0.0, length, 1, 0},
                          {false, width, length, -1, 0}};
    const int rows = 22;  // 2.2 m in 0.1 m cells
    for (int w = 0; w < 4; ++w) {
      const Side& side = sides[w];
      const int n = static_cast<int>(std::ceil(side.span / 0.1));
      double sum = 0.0;
      for (int k = 0; k < rows; ++k) {
        const double z = kWorkPlane + (k + 0.5) * 0.1;
        for (int i = 0; i < n; ++i) {
          const double s = (i + 0.5) * side.span / n;
          const double x = side.alongX ? s : side.at;
          const double y = side.alongX ? side.at : s;
          // The part sources lie at the plan offsets (X -/+ P, Y -/+ Q) as in the grid.
          const double px[4] = {-split.dX, -split.dX, split.dX, split.dX};
          const double py[4] = {-split.dY, split.dY, -split.dY, split.dY};
          for (int part = 0; part < 4; ++part) {
            if (split.sources == 1 && part > 0) break;
            if (split.sources == 2 && (split.dX != 0.0 ? part % 2 == 1 : part > 1)) continue;
            const double X = x - lum.x + px[part];
            const double Y = lum.y - y + py[part];
            const double h = lum.MountingHeight - z;
            const double I =
                IntensityTowardPoint((*room.slots)[1], lum, X, Y, h, false, {1.0f, false});
            // From the point to the source in the offsets' frame; the normal turned into it.
            sum += split.weight * mf * FacingPlaneIlluminance(I, -X, -Y, h, side.nx, -side.ny, 0.0);
          }
        }
      }
      const double expected = sum / (double(rows) * n);
      EXPECT_GT(expected, 0.0);
      EXPECT_NEAR(walls[static_cast<size_t>(w)], expected, 1e-5 * expected)
          << "wall " << w << ", opening " << c.length << " x " << c.width;
    }
  }
}

}  // namespace
}  // namespace veltaro
