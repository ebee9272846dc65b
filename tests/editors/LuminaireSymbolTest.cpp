#include <gtest/gtest.h>

#include "engine/editors/LuminaireSymbol.h"

namespace veltaro {
namespace {

using Shape = LuminaireSymbol::Shape;

TEST(LuminaireSymbol, UnturnedRectangleRunsItsLengthAcross) {
  // 1.2 m x 0.3 m at 0.02 m per pixel: 60 x 15 pixels, half sizes 30 and 7.5.
  const LuminaireSymbol s = MakeLuminaireSymbol(1.2, 0.3, 0.02, 100, 200, 0.0);
  ASSERT_EQ(s.shape, Shape::Rectangle);
  EXPECT_EQ(s.corners[0], (PixelPoint{130, 208}));  // 7.5 goes to the even 8
  EXPECT_EQ(s.corners[1], (PixelPoint{70, 208}));
  EXPECT_EQ(s.corners[2], (PixelPoint{70, 192}));
  EXPECT_EQ(s.corners[3], (PixelPoint{130, 192}));
  EXPECT_EQ(s.tickEnd, (PixelPoint{100, 188}));
  EXPECT_FALSE(s.labelLeft);
  EXPECT_EQ(s.labelX, 103);
}

TEST(LuminaireSymbol, QuarterTurnStandsTheRectangleUpAndTicksRight) {
  const LuminaireSymbol s = MakeLuminaireSymbol(1.2, 0.4, 0.02, 100, 200, 90.0);
  ASSERT_EQ(s.shape, Shape::Rectangle);
  // (u, v) = (30, 10) turns to (-10, 30): the length now runs up and down.
  EXPECT_EQ(s.corners[0], (PixelPoint{90, 230}));
  EXPECT_EQ(s.corners[2], (PixelPoint{110, 170}));
  EXPECT_EQ(s.tickEnd, (PixelPoint{112, 200}));
  EXPECT_TRUE(s.labelLeft);
  EXPECT_EQ(s.labelX, 97);
}

TEST(LuminaireSymbol, RoundAndPointOpenings) {
  const LuminaireSymbol round = MakeLuminaireSymbol(-0.5, -0.5, 0.02, 50, 50, -45.0);
  EXPECT_EQ(round.shape, Shape::Circle);
  EXPECT_EQ(round.radius, 12);  // 12.5 pixels goes to the even 12
  EXPECT_FALSE(round.labelLeft);
  for (auto [l, w] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}}) {
    const LuminaireSymbol dot = MakeLuminaireSymbol(l, w, 0.02, 50, 50, 0.0);
    EXPECT_EQ(dot.shape, Shape::Dot) << l << " x " << w;
    EXPECT_EQ(dot.radius, 3);
  }
}

}  // namespace
}  // namespace veltaro
