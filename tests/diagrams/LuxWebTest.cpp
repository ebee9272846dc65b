#include "engine/diagrams/LuxWeb.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/RecordingCanvas.h"
#include "tests/support/ResultFixture.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::MakeResult;
using testing::MakeUniformResult;
using testing::RecordingCanvas;

TEST(WebStepTest, StrideGrowsEverySeventyPoints) {
  struct Case {
    int n;
    int step;
  };
  const Case cases[] = {{10, 1},  {69, 1},  {70, 2},  {139, 2}, {140, 3},
                        {209, 3}, {210, 4}, {499, 4}, {500, 4}};
  for (const Case& c : cases) EXPECT_EQ(WebStep(c.n), c.step) << c.n;
}

// 600 x 450: Hs = round(382.5) = 382 (to even), Ws = 510, X0 = 60, Y0 = 45. A square area
// puts L and R at 45 + 191 * 1.5 = 331.5, B 0.25 Hs above them and F 0.25 Hs below.
TEST(LuxWebFrameTest, SquareAreaCorners) {
  const LuxWebFrame f = ScreenLuxWebFrame(600, 450, 10.0, 10.0);
  EXPECT_DOUBLE_EQ(f.hs, 382.0);
  EXPECT_DOUBLE_EQ(f.ws, 510.0);
  EXPECT_DOUBLE_EQ(f.L.x, 60.0);
  EXPECT_DOUBLE_EQ(f.L.y, 331.5);
  EXPECT_DOUBLE_EQ(f.B.x, 315.0);
  EXPECT_DOUBLE_EQ(f.B.y, 236.0);
  EXPECT_DOUBLE_EQ(f.F.x, 315.0);
  EXPECT_DOUBLE_EQ(f.F.y, 427.0);
  EXPECT_DOUBLE_EQ(f.R.x, 570.0);
  EXPECT_DOUBLE_EQ(f.R.y, 331.5);
}

TEST(LuxWebFrameTest, WideAreaSlopesAlmostAcrossTheWholeWidth) {
  const LuxWebFrame f = ScreenLuxWebFrame(600, 450, 99.0, 1.0);
  // L to F spans 0.99 Ws and drops 0.495 Hs.
  EXPECT_NEAR(f.F.x - f.L.x, 0.99 * 510, 1e-9);
  EXPECT_NEAR(f.F.y - f.L.y, 0.495 * 382, 1e-9);
}

// The floor grid starts with the line of constant x from L to B and up the back wall by 191, then
// the wall line over L-B down to L and the floor line of constant y from L to F.
TEST(LuxWebTest, FloorGridStartsAtTheLeftCorner) {
  RecordingCanvas canvas(600, 450);
  ASSERT_TRUE(DrawLuxWeb(canvas, MakeUniformResult(10, 10, 10.0f, 10.0f, 1.0f)));
  std::vector<CanvasCall> lines;
  for (const CanvasCall& c : canvas.Calls()) {
    if (c.kind == CanvasCall::Kind::MoveTo || c.kind == CanvasCall::Kind::LineTo) {
      lines.push_back(c);
    }
  }
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0].points[0], (Point{60, 332}));   // round(331.5) to even
  EXPECT_EQ(lines[1].points[1], (Point{315, 236}));  // B
  EXPECT_EQ(lines[2].points[1], (Point{315, 45}));   // the top of the wall over B
  EXPECT_EQ(lines[3].points[0], (Point{60, 140}));   // 191 above L: round(140.5) to even
  EXPECT_EQ(lines[4].points[1], (Point{60, 332}));   // down to L
  EXPECT_EQ(lines[5].points[1], (Point{315, 427}));  // F
  EXPECT_EQ(lines[0].pen.colour, colours::kBlack);
}

// Level lines at fifths of 100 lx; font 10 (5 per character) so "20.0" ends 5 left of L.x = 60;
// each label is centred on its line: y = round(331.5 - 38.2 i - 5).
TEST(LuxWebTest, LevelLabelsEndLeftOfTheLeftCorner) {
  RecordingCanvas canvas(600, 450);
  ASSERT_TRUE(DrawLuxWeb(canvas, MakeUniformResult(10, 10, 10.0f, 10.0f, 100.0f)));
  struct Expected {
    const char* text;
    Point at;
  };
  const Expected expected[] = {{"20.0", {35, 288}},
                               {"40.0", {35, 250}},
                               {"60.0", {35, 212}},
                               {"80.0", {35, 174}},
                               {"100", {40, 136}}};
  const auto texts = canvas.Texts();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].points[0], expected[i].at) << expected[i].text;
    EXPECT_EQ(texts[i].font.colour, colours::kBlue);
    EXPECT_EQ(texts[i].background, TextBackground::Opaque);
  }
}

std::vector<std::vector<Point>> Faces(const RecordingCanvas& canvas) {
  std::vector<std::vector<Point>> faces;
  for (const CanvasCall& c : canvas.CallsOf(CanvasCall::Kind::Polygon)) faces.push_back(c.points);
  return faces;
}

TEST(LuxWebTest, FacesTouchingZeroOrLessAreLeftOut) {
  const auto full = MakeUniformResult(10, 10, 10.0f, 10.0f, 1.0f);
  RecordingCanvas fullCanvas(600, 450);
  ASSERT_TRUE(DrawLuxWeb(fullCanvas, full));
  const auto all = Faces(fullCanvas);
  ASSERT_EQ(all.size(), 81u);

  // The back corner (0, 0) belongs to the very first face drawn, the front-right corner
  // (9, 9) to the last one; a negative value leaves out the four faces around an inner point.
  const auto holed = MakeResult(10, 10, 10.0f, 10.0f, [](int j, int i) {
    if ((j == 0 && i == 0) || (j == 9 && i == 9)) return 0.0f;
    return j == 4 && i == 4 ? -1.0f : 1.0f;
  });
  RecordingCanvas canvas(600, 450);
  ASSERT_TRUE(DrawLuxWeb(canvas, holed));
  std::vector<std::vector<Point>> expected;
  for (std::size_t n = 0; n < all.size(); ++n) {
    const int row = static_cast<int>(n) / 9;  // faces between grid rows row and row + 1
    const int column = static_cast<int>(n) % 9;
    const bool touchesInner = (row == 3 || row == 4) && (column == 3 || column == 4);
    if (n == 0 || n == 80 || touchesInner) continue;
    expected.push_back(all[n]);
  }
  EXPECT_EQ(Faces(canvas), expected);
  for (const CanvasCall& c : canvas.CallsOf(CanvasCall::Kind::Polygon)) {
    EXPECT_EQ(c.pen.colour, colours::kBlue);
    EXPECT_EQ(c.brush, (Brush{colours::kWhite, BrushStyle::Solid}));
  }
}

// 100 points a side: stride 2, 49 x 49 faces; grid row and column 99 are never read, so zeros
// there leave nothing out. Square 99 x 99 m area: L = (60, 331.5), F - L = (255, 95.5),
// B - L = (255, -95.5), values at Max lift by 191.
TEST(LuxWebTest, StrideDropsTheLastRowAndColumnAndDrawsBackToFront) {
  const auto result = MakeResult(100, 100, 99.0f, 99.0f,
                                 [](int j, int i) { return j == 99 || i == 99 ? 0.0f : 1.0f; });
  RecordingCanvas canvas(600, 450);
  ASSERT_TRUE(DrawLuxWeb(canvas, result));
  const auto faces = Faces(canvas);
  ASSERT_EQ(faces.size(), 49u * 49u);
  // The first face lies on grid row 0 at depth 98 / 99 and row 2 at 96 / 99, columns 2 and 0:
  // (60 + 255 * 100/99, 331.5 - 95.5 * 96/99 - 191), (60 + 255 * 98/99, 331.5 - 95.5 * 94/99 -
  // 191), (60 + 255 * 96/99, 331.5 - 95.5 * 96/99 - 191), (60 + 255 * 98/99, 331.5 - 95.5 * 98/99 -
  // 191).
  EXPECT_EQ(faces.front(), (std::vector<Point>{{318, 48}, {312, 50}, {307, 48}, {312, 46}}));
  // The last face reaches the front edge (depth 0) with grid row 98 at columns 98 and 96.
  // Its second point: (60 + 255 * 98/99, 331.5 + 95.5 * 98/99 - 191).
  EXPECT_EQ(faces.back()[1], (Point{312, 235}));
}

TEST(LuxWebTest, UnlitGridDrawsTheFrameButNoFaces) {
  RecordingCanvas canvas(600, 450);
  ASSERT_TRUE(DrawLuxWeb(canvas, MakeUniformResult(10, 10, 10.0f, 10.0f, 0.0f)));
  EXPECT_TRUE(canvas.CallsOf(CanvasCall::Kind::Polygon).empty());
  EXPECT_FALSE(canvas.CallsOf(CanvasCall::Kind::LineTo).empty());
  const auto texts = canvas.Texts();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(texts[i].text, "0.00");
}

}  // namespace
}  // namespace veltaro
