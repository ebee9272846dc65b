#include "engine/diagrams/Tabulation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/diagrams/GridInterpolation.h"
#include "engine/diagrams/GridView.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/ResultFixture.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::MakeResult;
using testing::MakeUniformResult;
using testing::RecordingCanvas;

// The window is opened 600 x 350 outside; its picture is smaller. Layout: top0 = 50, left0 = 40,
// row pitch 12, column pitch 27, header offset 18; font 11 (5 per character).
constexpr int kW = 600;
constexpr int kH = 350;

struct Drawn {
  std::vector<CanvasCall> columnHeadings;  // first row, left to right
  std::vector<CanvasCall> rowHeadings;
  std::vector<CanvasCall> values;  // row by row
};

Drawn DrawTable(const CalculationResult& result, RecordingCanvas& canvas) {
  EXPECT_TRUE(DrawTabulation(canvas, result, kW, kH));
  Drawn d;
  for (const CanvasCall& t : canvas.Texts()) {
    if (t.font.pixelHeight != 11) continue;
    const Point p = t.points[0];
    if (p.y < 50 - 3) {
      d.columnHeadings.push_back(t);
    } else if (p.x < 40) {
      d.rowHeadings.push_back(t);
    } else {
      d.values.push_back(t);
    }
  }
  EXPECT_EQ(d.columnHeadings.size(), 20u);
  EXPECT_EQ(d.rowHeadings.size(), 20u);
  EXPECT_EQ(d.values.size(), 400u);
  return d;
}

TEST(TabulationTest, HeadingsOfEvenColumnsRiseFromTenMetres) {
  struct Case {
    float lx;
    bool staggered;
  };
  for (const Case c : {Case{9.9f, false}, Case{10.0f, true}}) {
    RecordingCanvas canvas(584, 311);
    const Drawn d = DrawTable(MakeUniformResult(10, 10, c.lx, 5.0f, 1.0f), canvas);
    for (int j = 0; j < 20; ++j) {
      const int y = c.staggered && j % 2 == 0 ? 50 - 18 - 11 : 50 - 18;
      EXPECT_EQ(d.columnHeadings[j].points[0], (Point{40 + 27 * j, y})) << c.lx << " column " << j;
    }
  }
}

TEST(TabulationTest, HeadingsNameTheCentresOfTwentiethsOfTheArea) {
  RecordingCanvas canvas(kW, kH);
  const Drawn d = DrawTable(MakeUniformResult(40, 40, 20.0f, 10.0f, 1.0f), canvas);
  char expected[16];
  for (int j = 0; j < 20; ++j) {
    // 0.50, 1.50, ... 9.50, then 10.5 ... 19.5: three figures.
    std::snprintf(expected, sizeof expected, j < 10 ? "%.2f" : "%.1f", j + 0.5);
    EXPECT_EQ(d.columnHeadings[j].text, expected);
  }
  for (int i = 0; i < 20; ++i) {
    std::snprintf(expected, sizeof expected, "%.2f", 0.25 + 0.5 * i);  // 0.25 ... 9.75
    EXPECT_EQ(d.rowHeadings[i].text, expected);
    // Four characters, 20 wide, ending 5 left of left0.
    EXPECT_EQ(d.rowHeadings[i].points[0], (Point{15, 50 + 12 * i}));
  }
}

// 10 points along x over 10 m: grid column i lies at x = i + 0.5 and holds 100 + 10 i. The first
// table column (x = 0.25, u = -0.25) extrapolates to 97.5; the last (x = 9.75, u = 9.25) takes
// grid column 9, 190.
TEST(TabulationTest, FirstColumnOfATenPointGridIsExtrapolated) {
  const auto result = MakeResult(10, 10, 10.0f, 10.0f, [](int, int i) { return 100.0f + 10 * i; });
  const GridView grid = *DrawableGrid(result);
  EXPECT_DOUBLE_EQ(InterpolateAt(grid, 0.25, 0.25), 97.5);
  EXPECT_DOUBLE_EQ(InterpolateAt(grid, 9.75, 3.0), 190.0);
  EXPECT_DOUBLE_EQ(InterpolateAt(grid, 1.0, 7.7), 105.0);

  RecordingCanvas canvas(kW, kH);
  const Drawn d = DrawTable(result, canvas);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(d.values[20 * i].text, "97.5");
    EXPECT_EQ(d.values[20 * i].points[0], (Point{40, 50 + 12 * i}));
    EXPECT_EQ(d.values[20 * i + 19].text, "190");
    EXPECT_EQ(d.values[20 * i + 19].points[0], (Point{40 + 27 * 19, 50 + 12 * i}));
  }
}

TEST(TabulationTest, InterpolationReturnsTheLastGridPointExactly) {
  const auto result = MakeResult(10, 20, 10.0f, 20.0f,
                                 [](int j, int i) { return j == 19 && i == 9 ? 777.0f : 1.0f; });
  const GridView grid = *DrawableGrid(result);
  // u = nx - 1 and w = ny - 1 at the last point's centre, and beyond it.
  EXPECT_EQ(InterpolateAt(grid, 9.5, 19.5), 777.0);
  EXPECT_EQ(InterpolateAt(grid, 10.0, 20.0), 777.0);
}

// Statistics in font 13: W div 3 = 200, lines at 350 - 58 and 350 - 45.
TEST(TabulationTest, StatisticsAndRatiosOrUndefinable) {
  struct Case {
    float low;
    const char* ratios;
  };
  const Case cases[] = {
      {40.0f, "Max / Min: 2.500         Ave / Min: 1.750"},
      {0.0f, "Max / Min: Undefinable         Ave / Min: Undefinable"},
  };
  for (const Case& c : cases) {
    const auto result =
        MakeResult(10, 10, 9.0f, 9.0f, [&c](int, int i) { return i < 5 ? c.low : 100.0f; });
    RecordingCanvas canvas(kW, kH);
    ASSERT_TRUE(DrawTabulation(canvas, result, kW, kH));
    const CanvasCall* ratios = canvas.FindText(c.ratios);
    ASSERT_NE(ratios, nullptr) << c.ratios;
    EXPECT_EQ(ratios->points[0], (Point{200, 305}));
    EXPECT_EQ(ratios->font.pixelHeight, 13);
  }
  RecordingCanvas canvas(kW, kH);
  ASSERT_TRUE(DrawTabulation(
      canvas, MakeResult(10, 10, 9.0f, 9.0f, [](int, int i) { return i < 5 ? 40.0f : 100.0f; }), kW,
      kH));
  const CanvasCall* line =
      canvas.FindText("Average: 70.0 lx         Maximum: 100 lx         Minimum: 40.0 lx");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->points[0], (Point{200, 292}));
  // "Distance (m)    " is 16 characters of 6 pixels, right-aligned on the outer width.
  const CanvasCall* distance = canvas.FindText("Distance (m)    ");
  ASSERT_NE(distance, nullptr);
  EXPECT_EQ(distance->points[0], (Point{600 - 96, 3}));
  for (const CanvasCall& t : canvas.Texts()) {
    EXPECT_EQ(t.background, TextBackground::Opaque);
    EXPECT_EQ(t.brush.colour, colours::kWhite);
  }
}

// The rule runs from round(600 * 21 / 22) = 573 to left0 - 3 and down to round(287.5) = 288.
TEST(TabulationTest, RuleSeparatesHeadingsFromValues) {
  RecordingCanvas canvas(kW, kH);
  ASSERT_TRUE(DrawTabulation(canvas, MakeUniformResult(10, 10, 9.0f, 9.0f, 1.0f), kW, kH));
  const auto moves = canvas.CallsOf(CanvasCall::Kind::MoveTo);
  const auto lines = canvas.CallsOf(CanvasCall::Kind::LineTo);
  ASSERT_EQ(moves.size(), 1u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(moves[0].points[0], (Point{573, 47}));
  EXPECT_EQ(lines[0].points[1], (Point{37, 47}));
  EXPECT_EQ(lines[1].points[1], (Point{37, 288}));
}

TEST(TabulationTest, SurfaceAveragesOfARadiosityRoomUnderTheRatios) {
  auto result = MakeResult(10, 10, 9.0f, 9.0f, [](int, int i) { return i < 5 ? 40.0f : 100.0f; });
  result.Surfaces = SurfaceIlluminances{33.4, 159.0, 65.3, {70.1, 60.2, 64.0, 66.7}};
  RecordingCanvas canvas(kW, kH);
  ASSERT_TRUE(DrawTabulation(canvas, result, kW, kH));
  const CanvasCall* line = canvas.FindText("Ceiling = 33.4 lx   Walls = 65.3 lx   Floor = 159 lx");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->points[0], (Point{200, 305 + 13}));
}

// The zonal method's averages show as the radiosity's, without a floor, the glare under them; each
// wall has no line here (the iso-lux diagram gives them).
TEST(TabulationTest, ZonalAveragesThenTheGlare) {
  auto result = MakeResult(10, 10, 9.0f, 9.0f, [](int, int i) { return i < 5 ? 40.0f : 100.0f; });
  result.CeilingIlluminance = 33.4;
  result.WallsIlluminance = 65.3;
  result.WallIlluminances = std::array<double, 4>{70.1, 60.2, 64.0, 66.7};
  result.GlareSummary = "UGR: max 19.3 (Top wall 18.1)";
  RecordingCanvas canvas(kW, kH);
  ASSERT_TRUE(DrawTabulation(canvas, result, kW, kH));
  const CanvasCall* averages = canvas.FindText("Ceiling = 33.4 lx   Walls = 65.3 lx");
  const CanvasCall* glare = canvas.FindText("UGR: max 19.3 (Top wall 18.1)");
  ASSERT_TRUE(averages && glare);
  EXPECT_EQ(averages->points[0], (Point{200, 305 + 13}));
  EXPECT_EQ(glare->points[0], (Point{200, 305 + 26}));
  EXPECT_EQ(canvas.FindText(
                "Top wall 70.1 lx, Bottom wall 60.2 lx, Left wall 64.0 lx, Right wall 66.7 lx"),
            nullptr);
}

}  // namespace
}  // namespace veltaro
