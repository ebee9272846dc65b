#include "engine/diagrams/MetreFrame.h"

#include <gtest/gtest.h>

namespace veltaro {
namespace {

TEST(MetreFrame, PutsMetresOnTheNearestPixelUpOrDown) {
  // 200 x 100 pixels at (10, 20), 0.5 m per pixel across and 0.25 m down.
  const MetreFrame up{10, 20, 200, 100, 0.5, 0.25, true, true};
  MetreFrame down = up;
  down.yUp = false;
  const struct {
    double metres;
    int x, yUp, yDown;
  } cases[] = {
      {0.0, 10, 120, 20},      {1.0, 12, 116, 24},
      {0.25, 10, 119, 21},   // x: 0.5 pixel goes to the even 0; y: exactly 1 pixel
      {0.75, 12, 117, 23},   // x: 1.5 goes to the even 2
      {0.375, 11, 118, 22},  // y: 1.5 goes to 2
      {100.0, 210, -280, 420},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(up.ToPixelX(c.metres), c.x) << c.metres;
    EXPECT_EQ(up.ToPixelY(c.metres), c.yUp) << c.metres;
    EXPECT_EQ(down.ToPixelY(c.metres), c.yDown) << c.metres;
  }
  EXPECT_EQ(up.Right(), 210);
  EXPECT_EQ(up.Bottom(), 120);
}

TEST(MetreFrame, UpwardStandsOnItsBottomRow) {
  const MetreFrame f = MetreFrame::Upward(10, 700, 0.08);
  EXPECT_TRUE(f.valid);
  EXPECT_EQ(f.ToPixelX(8.0), 110);
  EXPECT_EQ(f.ToPixelY(8.0), 600);
  EXPECT_FALSE(MetreFrame::Upward(0, 0, 0.0).valid);
}

}  // namespace
}  // namespace veltaro
