#include "engine/diagrams/GlyphText.h"

#include <gtest/gtest.h>

#include "tests/support/RecordingCanvas.h"

namespace veltaro {
namespace {

using testing::RecordingCanvas;

// The recording canvas draws a 10-pixel font 5 wide per character, each glyph a block from
// column 0 to 3 and row 1 to 8 of its cell.
TEST(DrawGlyphTextTest, CopiesOnlyGlyphPixelsInTheLevelsColour) {
  for (int level : {0, 2, 3, 5}) {
    RecordingCanvas canvas(40, 20);
    canvas.SetBrush({colours::kBlue, BrushStyle::Solid});
    canvas.FillRect(0, 0, 40, 20);
    Font labelFont;
    labelFont.pixelHeight = 17;
    labelFont.bold = true;
    canvas.SetFont(labelFont);

    DrawGlyphText(canvas, level, 10, 4, 6, "A B");

    const Rgb ink = level >= 3 ? colours::kWhite : colours::kBlack;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 40; ++x) {
        const int cx = x - 4;
        const int cy = y - 6;
        const bool inFirst = cx >= 0 && cx < 4 && cy >= 1 && cy < 9;
        const bool inThird = cx >= 10 && cx < 14 && cy >= 1 && cy < 9;
        ASSERT_EQ(canvas.GetPixel(x, y), inFirst || inThird ? ink : colours::kBlue)
            << "level " << level << " at " << x << ", " << y;
      }
    }
    EXPECT_EQ(canvas.GetFont(), labelFont);
  }
}

}  // namespace
}  // namespace veltaro
