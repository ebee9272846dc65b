#include "engine/diagrams/LabelPlacement.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/RecordingCanvas.h"

namespace veltaro {
namespace {

using testing::RecordingCanvas;

// Font 16 on the recording canvas: 8 pixels a character, 16 high; the margin beside a text is
// 16 / 8 = 2 pixels, so two texts side by side keep 4 pixels apart.
RecordingCanvas Canvas16() {
  RecordingCanvas canvas(200, 100);
  canvas.SetFont(ArialFont(16));
  return canvas;
}

TEST(LabelPlacement, TextsSideBySideKeepAMarginAndLinesMayTouch) {
  struct Case {
    const char* what;
    Point second;  // where "370" would go, beside "550" at (50, 30) to (74, 46)
    bool written;
  };
  const Case cases[] = {
      {"touching on the right reads as one number", {74, 30}, false},
      {"three pixels apart is still too close", {77, 30}, false},
      {"four pixels apart is clear", {78, 30}, true},
      {"touching on the left", {26, 30}, false},
      {"four pixels apart on the left", {22, 30}, true},
      {"the line below may touch", {50, 46}, true},
      {"one row into the line below", {50, 45}, false},
      {"the line above may touch", {50, 14}, true},
      {"overlapping", {60, 35}, false},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas = Canvas16();
    LabelPlacement placement({0, 0, 200, 100});
    ASSERT_TRUE(placement.Write(canvas, 50, 30, "550"));
    EXPECT_EQ(placement.Write(canvas, c.second.x, c.second.y, "370"), c.written) << c.what;
    EXPECT_EQ(canvas.Texts().size(), c.written ? 2u : 1u) << c.what;
  }
}

TEST(LabelPlacement, MovesOnToALaterSpotOrLeavesTheTextOut) {
  RecordingCanvas canvas = Canvas16();
  LabelPlacement placement({0, 0, 200, 100});
  ASSERT_TRUE(placement.Write(canvas, 10, 10, "8.0"));
  // "10.0" beside it at 36 is 2 pixels off; moved right 2 at a time, the first clear spot is 38.
  ASSERT_TRUE(placement.WriteMoving(canvas, 36, 10, {2, 0}, 5, "10.0"));
  EXPECT_EQ(canvas.Texts().back().points[0], (Point{38, 10}));
  // With every spot taken or outside, nothing is written.
  const std::vector<Point> spots{{12, 10}, {190, 50}, {40, 12}};
  EXPECT_FALSE(placement.Write(canvas, spots, "42"));
  EXPECT_EQ(canvas.Texts().size(), 2u);
}

TEST(LabelPlacement, StaysInsideItsBoundsAndTheNarrowerOnesAsked) {
  RecordingCanvas canvas = Canvas16();
  LabelPlacement placement({5, 5, 100, 60});
  EXPECT_FALSE(placement.Write(canvas, 4, 10, "1"));     // one pixel left of the bounds
  EXPECT_FALSE(placement.Write(canvas, 77, 10, "123"));  // 77 + 24 = 101
  EXPECT_TRUE(placement.Write(canvas, 76, 10, "123"));
  EXPECT_FALSE(placement.Write(canvas, 10, 45, "1"));  // 45 + 16 = 61
  const Point spot{10, 30};
  EXPECT_FALSE(placement.Find(canvas, "12", {&spot, 1}, {0, 0, 25, 100}).has_value());
  EXPECT_TRUE(placement.Find(canvas, "12", {&spot, 1}, {0, 0, 26, 100}).has_value());
}

TEST(LabelPlacement, AReservedBoxIsKeptClearOfWithTheTextsOwnMargin) {
  RecordingCanvas canvas = Canvas16();
  LabelPlacement placement({0, 0, 200, 100});
  placement.Reserve({50, 0, 60, 100});
  EXPECT_FALSE(placement.Write(canvas, 41, 10, "1"));  // 41 + 8 + 2 reaches into the box
  EXPECT_TRUE(placement.Write(canvas, 40, 10, "1"));
  EXPECT_FALSE(placement.Write(canvas, 61, 50, "1"));
  EXPECT_TRUE(placement.Write(canvas, 62, 50, "1"));
}

}  // namespace
}  // namespace veltaro
