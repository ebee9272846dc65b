#include "engine/diagrams/IsoLuxDiagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/diagrams/BandColours.h"
#include "engine/diagrams/ContourLevels.h"
#include "engine/diagrams/PixelRounding.h"
#include "engine/diagrams/PlotRect.h"
#include "engine/diagrams/SubPointValue.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/ResultFixture.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::MakeResult;
using testing::MakeUniformResult;
using testing::RecordingCanvas;

const IsoLuxOptions kLines{false, false, {}};
const IsoLuxOptions kShading{true, false, {}};
const IsoLuxOptions kGrey{false, true, {}};

// 10 x 10 points over 9 x 9 m on the default 600 x 450 window picture. The height limits:
// ys = xs = 0.8 * 450 / 27 = 13.333, left = round(330 - 1.5 * 13.333 * 9) = 150,
// top = round(13.5) = 14, right = 150 + 360, bottom = 14 + 360.
constexpr int kWi = 600;
constexpr int kHi = 450;
constexpr int kLeft = 150;
constexpr int kTop = 14;
constexpr int kRight = 510;
constexpr int kBottom = 374;

// Grid columns 0 to 4 at `low`, 5 to 9 at `high`.
CalculationResult StepResult(float low, float high) {
  return MakeResult(10, 10, 9.0f, 9.0f, [=](int, int i) { return i < 5 ? low : high; });
}

std::vector<CanvasCall> TextsInsidePlot(const RecordingCanvas& canvas) {
  std::vector<CanvasCall> inside;
  for (const CanvasCall& t : canvas.Texts()) {
    const Point p = t.points[0];
    if (p.x > kLeft && p.x < kRight && p.y > kTop && p.y < kBottom) inside.push_back(t);
  }
  return inside;
}

TEST(PlotRectTest, FitsTheAreaByWhicheverSideLimits) {
  struct Case {
    const char* name;
    int wi, hi;
    double lx, ly;
    int nx, ny;
    PlotRect expected;
  };
  const Case cases[] = {
      // Ra = 4 > Ri = 420 / 360: xs = 420 / 60 = 7, ys = 1.75, centred on 0.43 * 450 = 193.5.
      {"width limits", 600, 450, 40, 10, 21, 21, {120, 141, 540, 246, 7.0, 1.75}},
      // Ra = 0.5: ys = 360 / 30 = 12, xs = 6, centred on 330; top round(13.5) = 14.
      {"height limits", 600, 450, 10, 20, 11, 11, {240, 14, 420, 374, 6.0, 12.0}},
      // 0.03 * 350 = 10.5 rounds to the even 10; ys = 280 / 30, xs = ys / 2.
      {"height limits, half to even",
       600,
       350,
       10,
       20,
       11,
       11,
       {260, 10, 400, 290, 280.0 / 60.0, 280.0 / 30.0}},
      // Ra = Ri = 7 / 6 counts as the height limiting: ys = 12, xs = 14.
      {"equal aspects", 600, 450, 7, 6, 11, 11, {120, 14, 540, 374, 14.0, 12.0}},
      // Uneven point counts keep the area's shape and stay inside the picture: a square area of
      // 31 x 11 points is 360 x 360 pixels, xs = 360 / 90 and ys = 360 / 30.
      {"uneven counts, height limits", 600, 450, 10, 10, 31, 11, {150, 14, 510, 374, 4.0, 12.0}},
      // 40 x 10 m with 11 x 41 points: 420 x 105 pixels, xs = 420 / 30, ys = 105 / 120.
      {"uneven counts, width limits", 600, 450, 40, 10, 11, 41, {120, 141, 540, 246, 14.0, 0.875}},
  };
  for (const Case& c : cases) {
    const PlotRect p = ComputePlotRect(c.wi, c.hi, c.lx, c.ly, c.nx, c.ny);
    EXPECT_EQ(p.left, c.expected.left) << c.name;
    EXPECT_EQ(p.top, c.expected.top) << c.name;
    EXPECT_EQ(p.right, c.expected.right) << c.name;
    EXPECT_EQ(p.bottom, c.expected.bottom) << c.name;
    EXPECT_NEAR(p.xs, c.expected.xs, 1e-12) << c.name;
    EXPECT_NEAR(p.ys, c.expected.ys, 1e-12) << c.name;
  }
}

TEST(IsoLuxDiagramTest, FrameOutlinesThePlotOnceForLinesAndTwiceWhenShaded) {
  const auto result = StepResult(40, 100);
  const std::vector<Point> outer = {
      {kLeft, kBottom}, {kRight, kBottom}, {kRight, kTop}, {kLeft, kTop}};
  for (const IsoLuxOptions& options : {kLines, kShading, kGrey}) {
    RecordingCanvas canvas(kWi, kHi);
    ASSERT_TRUE(DrawIsoLux(canvas, result, options));
    std::vector<Point> frame;
    for (const CanvasCall& c : canvas.CallsOf(CanvasCall::Kind::LineTo)) {
      if (c.pen.colour == colours::kBlack) frame.push_back(c.points[1]);
    }
    const bool doubled = options.IsoLShade || options.IsoLGrey;
    ASSERT_EQ(frame.size(), doubled ? 8u : 4u);
    EXPECT_EQ(std::vector<Point>(frame.begin(), frame.begin() + 4), outer);
    if (doubled) {
      const std::vector<Point> inner = {{kLeft + 1, kBottom - 1},
                                        {kRight - 1, kBottom - 1},
                                        {kRight - 1, kTop + 1},
                                        {kLeft + 1, kTop + 1}};
      EXPECT_EQ(std::vector<Point>(frame.begin() + 4, frame.end()), inner);
    }
  }
}

// Columns 0 to 4 at 125, 5 to 9 at 100 = 0.8 * Max. Between grid columns 4 and 5 the sub-points
// read 125, 116.67 (band 0), 108.33 (band 1), 100 (band 2). Sub-cell s spans x from
// 150 + round(13.333 s); rows near y = 100 hold no label.
TEST(IsoLuxDiagramTest, ValueAtEightTenthsOfMaxIsInBandTwo) {
  const auto result = StepResult(125, 100);
  {
    RecordingCanvas canvas(kWi, kHi);
    ASSERT_TRUE(DrawIsoLux(canvas, result, kShading));
    EXPECT_EQ(canvas.GetPixel(250, 100), colours::kRed);
    EXPECT_EQ(canvas.GetPixel(435, 100), colours::kLime);
  }
  {
    // Lines: the chain on the brighter side of each boundary, red at s = 13 (323 to 336), yellow at
    // s = 14 (337 to 349); the region at 100 is not a boundary of band 1 and stays white.
    RecordingCanvas canvas(kWi, kHi);
    ASSERT_TRUE(DrawIsoLux(canvas, result, kLines));
    EXPECT_EQ(canvas.GetPixel(330, 100), colours::kRed);
    EXPECT_EQ(canvas.GetPixel(343, 100), colours::kYellow);
    EXPECT_EQ(canvas.GetPixel(355, 100), colours::kWhite);
    EXPECT_EQ(canvas.GetPixel(250, 100), colours::kWhite);
  }
}

TEST(IsoLuxDiagramTest, EqualGridPaintsNothingAsLinesAndAllRedWhenShaded) {
  const auto result = MakeUniformResult(10, 10, 9.0f, 9.0f, 50.0f);
  {
    RecordingCanvas canvas(kWi, kHi);
    ASSERT_TRUE(DrawIsoLux(canvas, result, kLines));
    EXPECT_TRUE(canvas.CallsOf(CanvasCall::Kind::FillRect).empty());
    EXPECT_TRUE(TextsInsidePlot(canvas).empty());
  }
  {
    RecordingCanvas canvas(kWi, kHi);
    ASSERT_TRUE(DrawIsoLux(canvas, result, kShading));
    // Sub-cells 1 to 26 of each axis, from 150 + 13 = 163 (top 14 + 13 = 27) to the inner frame.
    for (int y = 27; y < kBottom - 1; ++y) {
      for (int x = 163; x < kRight - 1; ++x) {
        ASSERT_EQ(canvas.GetPixel(x, y), colours::kRed) << x << ", " << y;
      }
    }
    // The first sub-cell column and row are never painted.
    EXPECT_EQ(canvas.GetPixel(kLeft + 5, 100), colours::kWhite);
    EXPECT_EQ(canvas.GetPixel(300, kTop + 5), colours::kWhite);
    EXPECT_TRUE(TextsInsidePlot(canvas).empty());
    EXPECT_TRUE(canvas.CallsOf(CanvasCall::Kind::CreateBitmap).empty());
  }
}

TEST(IsoLuxDiagramTest, ZeroGridDrawsWithoutDividingByItsMaximum) {
  const auto result = MakeUniformResult(10, 10, 9.0f, 9.0f, 0.0f);
  for (const IsoLuxOptions& options : {kLines, kShading, kGrey}) {
    RecordingCanvas canvas(kWi, kHi);
    ASSERT_TRUE(DrawIsoLux(canvas, result, options));
    EXPECT_TRUE(TextsInsidePlot(canvas).empty());
    for (int k = 0; k < 6; ++k) {
      const std::string legend = std::string(options.IsoLShade ? "> " : "") + "0.00 lx";
      EXPECT_EQ(canvas.Texts()[10 + k].text, legend);
    }
    EXPECT_NE(canvas.FindText("Max / Min = Undefinable"), nullptr);
    EXPECT_NE(canvas.FindText("Ave / Min = Undefinable"), nullptr);
    const auto fills = canvas.CallsOf(CanvasCall::Kind::FillRect);
    if (options.IsoLShade || options.IsoLGrey) {
      // Everything is in the last band (black), and an unlit grid is black in grey scale too.
      ASSERT_FALSE(fills.empty());
      for (const CanvasCall& f : fills) EXPECT_EQ(f.brush.colour, colours::kBlack);
    } else {
      EXPECT_TRUE(fills.empty());
    }
  }
}

// Columns 0 to 4 at 0, 5 to 9 at 100: along every scan the sub-points read 0, 33.33, 66.67, 100
// at s = 12 to 15. 33.33 -> 66.67 crosses 60 (level 3) at s = 14, 66.67 -> 100 crosses 90
// (level 0) at s = 15; the lower levels are never the highest crossed. The middle row
// (t = 15) is the last scan that crosses, so level 0's label sits at y = round(13.333 * 15) = 200,
// x = 200. Font 450 div 40 = 11: "90.0" and "60.0" are 20 wide, 11 high. Level 3's last crossing,
// x = round(13.333 * 14) = 187 on the same row, would put "60.0" at 177 to 197, over "90.0" at
// 190 to 210, so it goes to its crossing found before: the anti-diagonal (s, 21 - s) at s = 14,
// y = round(13.333 * 7) = 93.
TEST(IsoLuxDiagramTest, LabelsGoToTheLastCrossingWhereTheyHaveRoom) {
  const auto result = StepResult(0, 100);
  RecordingCanvas canvas(kWi, kHi);
  ASSERT_TRUE(DrawIsoLux(canvas, result, kLines));
  const auto labels = TextsInsidePlot(canvas);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "90.0");
  EXPECT_EQ(labels[0].points[0], (Point{kLeft + 200 - 10, kTop + 200 - 5}));
  EXPECT_EQ(labels[1].text, "60.0");
  EXPECT_EQ(labels[1].points[0], (Point{kLeft + 187 - 10, kTop + 93 - 5}));
  for (const CanvasCall& label : labels) {
    EXPECT_EQ(label.font.colour, colours::kBlack);
    EXPECT_EQ(label.brush.colour, colours::kWhite);
    EXPECT_EQ(label.background, TextBackground::Opaque);
  }
}

TEST(IsoLuxDiagramTest, ShadedLabelsSetOnlyTheirGlyphPixels) {
  const auto result = StepResult(0, 100);
  RecordingCanvas canvas(kWi, kHi);
  ASSERT_TRUE(DrawIsoLux(canvas, result, kShading));
  EXPECT_TRUE(TextsInsidePlot(canvas).empty());
  EXPECT_EQ(canvas.CallsOf(CanvasCall::Kind::CreateBitmap).size(), 2u);
  // "60.0" (level 3) at (327, 102) is white on the black of band 6 (sub-cell 13, x 323 to 336);
  // its glyph cells leave their first row free, where the shading shows through.
  EXPECT_EQ(canvas.GetPixel(333, 105), colours::kWhite);
  EXPECT_EQ(canvas.GetPixel(333, 102), colours::kBlack);
  // "90.0" (level 0) at (340, 209) is black on the green of band 3 (sub-cell 14, x 337 to 349).
  EXPECT_EQ(canvas.GetPixel(341, 212), colours::kBlack);
  EXPECT_EQ(canvas.GetPixel(341, 209), colours::kGreen);
}

TEST(IsoLuxDiagramTest, GreyScaleDrawsNoLabels) {
  RecordingCanvas canvas(kWi, kHi);
  ASSERT_TRUE(DrawIsoLux(canvas, StepResult(0, 100), kGrey));
  EXPECT_TRUE(TextsInsidePlot(canvas).empty());
  EXPECT_TRUE(canvas.CallsOf(CanvasCall::Kind::CreateBitmap).empty());
  // Sub-points at 0, 33.33, 66.67, 100 become grey levels 0, 85, 170, 255.
  EXPECT_EQ(canvas.GetPixel(250, 100), colours::kBlack);
  EXPECT_EQ(canvas.GetPixel(330, 100), Rgb::Grey(85));
  EXPECT_EQ(canvas.GetPixel(343, 100), Rgb::Grey(170));
  EXPECT_EQ(canvas.GetPixel(435, 100), colours::kWhite);
}

// Legend: FL = 450 div 30 = 15, T0 = 14, H0 = 360, entry k at y = 14 + 90 + 30k, its text at
// (45, that + 3), its swatch from (15, y) to (37, y + 22).
TEST(IsoLuxDiagramTest, LegendPrefixesShadedLevelsAndShowsTheirColours) {
  const auto result = StepResult(0, 100);
  const char* values[] = {"90.0 lx", "80.0 lx", "70.0 lx", "60.0 lx", "50.0 lx", "40.0 lx"};
  const Rgb greys[] = {Rgb::Grey(230), Rgb::Grey(204), Rgb::Grey(178),
                       Rgb::Grey(153), Rgb::Grey(128), Rgb::Grey(102)};
  for (const IsoLuxOptions& options : {kLines, kShading, kGrey}) {
    RecordingCanvas canvas(kWi, kHi);
    ASSERT_TRUE(DrawIsoLux(canvas, result, options));
    const auto swatches = canvas.CallsOf(CanvasCall::Kind::Rectangle);
    ASSERT_EQ(swatches.size(), 6u);
    for (int k = 0; k < 6; ++k) {
      const int y = 104 + 30 * k;
      const std::string text = std::string(options.IsoLShade ? "> " : "") + values[k];
      const CanvasCall* legend = canvas.FindText(text);
      ASSERT_NE(legend, nullptr) << text;
      EXPECT_EQ(legend->points[0], (Point{45, y + 3})) << text;
      EXPECT_EQ(swatches[k].points, (std::vector<Point>{{15, y}, {37, y + 22}}));
      EXPECT_EQ(swatches[k].pen.colour, colours::kBlack);
      const Rgb bands[] = {colours::kRed,   colours::kYellow, colours::kLime,
                           colours::kGreen, colours::kBlue,   colours::kNavy};
      EXPECT_EQ(swatches[k].brush.colour, options.IsoLGrey ? greys[k] : bands[k]) << k;
    }
  }
}

// The bottom scale reads 0 to 9 m at 150 + 90 i, the right one 0 to 9 m downwards from the top;
// font 11 (5 per character), ticks 5 long. The right scale's last label (rows 355 to 365 of the
// plot's bottom corner) would cover the first row of the bottom scale's last (from 365): it moves
// up a pixel.
TEST(IsoLuxDiagramTest, ScalesStartAtTheTopLeftCorner) {
  RecordingCanvas canvas(kWi, kHi);
  ASSERT_TRUE(DrawIsoLux(canvas, StepResult(0, 100), kLines));
  const auto texts = canvas.Texts();
  const char* values[] = {"0.00", "2.25", "4.50", "6.75", "9.00"};
  for (int i = 0; i < 5; ++i) {
    const CanvasCall& bottom = texts[2 * i];
    const CanvasCall& right = texts[2 * i + 1];
    EXPECT_EQ(bottom.text, values[i]);
    EXPECT_EQ(bottom.points[0], (Point{kLeft + 90 * i - 10, kBottom + 5}));
    EXPECT_EQ(right.text, values[i]);
    EXPECT_EQ(right.points[0], (Point{kRight + 5, kTop + 90 * i - 5 - (i == 4 ? 1 : 0)}));
    EXPECT_EQ(bottom.pen.colour, colours::kBlue);
  }
}

// L0 = 120, B0 = 374, FL = 15 (7 per character). The second column starts after
// "Maximum Illuminance = 100 lx__________", 38 characters.
TEST(IsoLuxDiagramTest, StatisticsAndRatios) {
  RecordingCanvas canvas(kWi, kHi);
  ASSERT_TRUE(DrawIsoLux(canvas, StepResult(40, 100), kLines));
  struct Expected {
    const char* text;
    Point at;
  };
  const Expected expected[] = {
      {"Maximum Illuminance = 100 lx", {120, 404}},  {"Minimum Illuminance = 40.0 lx", {120, 419}},
      {"Average Illuminance = 70.0 lx", {120, 434}}, {"Max / Min = 2.500", {120 + 38 * 7, 404}},
      {"Ave / Min = 1.750", {120 + 38 * 7, 419}},
  };
  for (const Expected& e : expected) {
    const CanvasCall* text = canvas.FindText(e.text);
    ASSERT_NE(text, nullptr) << e.text;
    EXPECT_EQ(text->points[0], e.at) << e.text;
  }
}

// The fill painted literally: one rectangle per painted sub-cell, in order.
void PaintCellByCell(Canvas& canvas, const CalculationResult& result, const IsoLuxOptions& o) {
  const GridView grid = *DrawableGrid(result);
  const double max = result.Statistics.Max;
  const PlotRect p =
      ComputePlotRect(canvas.Width(), canvas.Height(), grid.lx, grid.ly, grid.nx, grid.ny);
  const int sMax = 3 * (grid.nx - 1);
  const int tMax = 3 * (grid.ny - 1);
  const auto byte = [&](int s, int t) {
    const double v = SubPointValue(grid, s, t);
    if (o.IsoLGrey) return max > 0 ? RoundHalfEven(std::min(v * 255 / max, 255.0)) : 0;
    return ContourBand(v, max);
  };
  for (int t = 1; t <= tMax - 1; ++t) {
    for (int s = 1; s <= sMax - 1; ++s) {
      const int b = byte(s, t);
      const bool painted = o.IsoLShade || o.IsoLGrey || b < byte(s + 1, t + 1) ||
                           b < byte(s + 1, t - 1) || b < byte(s - 1, t + 1) ||
                           b < byte(s - 1, t - 1);
      if (!painted) continue;
      canvas.SetBrush({o.IsoLGrey ? Rgb::Grey(static_cast<std::uint8_t>(b)) : kBandColours[b],
                       BrushStyle::Solid});
      const int left = p.left + RoundHalfEven(p.xs * s);
      const int top = p.top + RoundHalfEven(p.ys * t);
      int right = p.left + RoundHalfEven(p.xs * (s + 1));
      int bottom = p.top + RoundHalfEven(p.ys * (t + 1));
      if (top == bottom) ++bottom;
      if (left == right) ++right;
      canvas.FillRect(left, top, right, bottom);
    }
  }
}

// The diagram merges and skips fill rectangles; the pixels must be those of the literal fill,
// on pictures where sub-cells are several pixels wide and where many share one pixel.
TEST(IsoLuxDiagramTest, FillMatchesPaintingEverySubCell) {
  const auto hill = MakeResult(40, 25, 16.0f, 10.0f, [](int j, int i) {
    const double dx = i - 14.0;
    const double dy = j - 10.0;
    return static_cast<float>(500.0 / (1.0 + 0.02 * (dx * dx + dy * dy)) + 3 * (i % 4));
  });
  struct Size {
    int w, h;
  };
  for (const Size size : {Size{600, 450}, Size{173, 101}, Size{80, 60}}) {
    for (const IsoLuxOptions& options : {kLines, kShading, kGrey}) {
      RecordingCanvas drawn(size.w, size.h);
      ASSERT_TRUE(DrawIsoLux(drawn, hill, options));
      RecordingCanvas literal(size.w, size.h);
      PaintCellByCell(literal, hill, options);

      // Compare inside the inner frame, away from the labels drawn over the fill.
      std::vector<bool> covered(static_cast<std::size_t>(size.w) * size.h, false);
      const auto cover = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < size.w && y < size.h) covered[y * size.w + x] = true;
      };
      for (const CanvasCall& c : drawn.Calls()) {
        if (c.kind == CanvasCall::Kind::SetPixel) cover(c.points[0].x, c.points[0].y);
        if (c.kind != CanvasCall::Kind::TextOut) continue;
        const int w = static_cast<int>(c.text.size()) * RecordingCanvas::CharWidthOf(c.font);
        for (int y = c.points[0].y; y < c.points[0].y + c.font.pixelHeight; ++y) {
          for (int x = c.points[0].x; x < c.points[0].x + w; ++x) cover(x, y);
        }
      }
      const PlotRect p = ComputePlotRect(size.w, size.h, 16.0, 10.0, 40, 25);
      int compared = 0;
      for (int y = p.top + 2; y < p.bottom - 1; ++y) {
        for (int x = p.left + 2; x < p.right - 1; ++x) {
          if (covered[y * size.w + x]) continue;
          ASSERT_EQ(drawn.GetPixel(x, y), literal.GetPixel(x, y))
              << size.w << " x " << size.h << " shade " << options.IsoLShade << " grey "
              << options.IsoLGrey << " at " << x << ", " << y;
          ++compared;
        }
      }
      EXPECT_GT(compared, p.Width() * p.Height() / 2);
      EXPECT_LT(drawn.CallsOf(CanvasCall::Kind::FillRect).size(),
                literal.CallsOf(CanvasCall::Kind::FillRect).size());
    }
  }
}

class PercentRecorder : public ProgressSink {
 public:
  void Report(std::string_view stage, int percent) override {
    EXPECT_TRUE(stage.empty());
    percents.push_back(percent);
  }
  std::vector<int> percents;
};

// 27 sub-cells a side: 28 rows of levels end at the level share, 26 fill rows go on to 100.
TEST(IsoLuxDiagramTest, ProgressGivesTheLevelsTheirShare) {
  for (const IsoLuxOptions& options : {kLines, kShading}) {
    RecordingCanvas canvas(kWi, kHi);
    PercentRecorder progress;
    ASSERT_TRUE(DrawIsoLux(canvas, StepResult(0, 100), options, &progress));
    ASSERT_EQ(progress.percents.size(), 28u + 26u);
    EXPECT_EQ(progress.percents[27], options.IsoLShade ? 30 : 70);
    // The last fill row is t = 26: round(30 + 70 * 26 / 27) = 97, round(70 + 30 * 26 / 27) = 99.
    EXPECT_EQ(progress.percents.back(), options.IsoLShade ? 97 : 99);
    for (std::size_t i = 1; i < progress.percents.size(); ++i) {
      EXPECT_LE(progress.percents[i - 1], progress.percents[i]);
    }
  }
}

TEST(IsoLuxDiagramTest, RefusesResultsItCannotDraw) {
  auto noGrid = MakeUniformResult(10, 10, 9.0f, 9.0f, 1.0f);
  noGrid.Grid.reset();
  auto onePoint = MakeUniformResult(10, 10, 9.0f, 9.0f, 1.0f);
  onePoint.xCalcs = 1;
  auto tooMany = MakeUniformResult(10, 10, 9.0f, 9.0f, 1.0f);
  tooMany.yCalcs = 502;
  auto flat = MakeUniformResult(10, 10, 9.0f, 9.0f, 1.0f);
  flat.GridHeight = 0.0f;
  for (const CalculationResult* r : {&noGrid, &onePoint, &tooMany, &flat}) {
    RecordingCanvas canvas(kWi, kHi);
    EXPECT_FALSE(DrawIsoLux(canvas, *r, kLines));
    EXPECT_TRUE(canvas.Calls().empty());
  }
  RecordingCanvas empty(0, 0);
  EXPECT_FALSE(DrawIsoLux(empty, StepResult(0, 100), kLines));
}

// Any other quantity names itself in the statistics and above the legend; the horizontal one
// keeps its texts as they were.
TEST(IsoLuxDiagramTest, StatisticsAndLegendNameTheQuantity) {
  CalculationResult result = StepResult(40, 100);
  result.Quantity = ParseQuantity("cylindrical").value();
  RecordingCanvas canvas(kWi, kHi);
  ASSERT_TRUE(DrawIsoLux(canvas, result, kLines));
  std::vector<std::string> texts;
  for (const CanvasCall& call : canvas.Texts()) texts.push_back(call.text);
  const auto has = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_TRUE(has("Maximum Cylindrical Illuminance = 100 lx"));
  EXPECT_TRUE(has("Minimum Cylindrical Illuminance = 40.0 lx"));
  EXPECT_TRUE(has("Cylindrical Illuminance (lx)"));
  EXPECT_FALSE(has("Maximum Illuminance = 100 lx"));
}

// A room by radiosity shows its surfaces' averages under the legend, a line each; others none.
TEST(IsoLuxDiagramTest, SurfaceAveragesOfARadiosityRoom) {
  CalculationResult result = StepResult(40, 100);
  RecordingCanvas plain(kWi, kHi);
  ASSERT_TRUE(DrawIsoLux(plain, result, kLines));
  EXPECT_EQ(plain.FindText("Walls = 245 lx"), nullptr);
  result.Surfaces = SurfaceIlluminances{96.8, 401.0, 245.0, {}};
  RecordingCanvas canvas(kWi, kHi);
  ASSERT_TRUE(DrawIsoLux(canvas, result, kLines));
  const CanvasCall* ceiling = canvas.FindText("Ceiling = 96.8 lx");
  const CanvasCall* walls = canvas.FindText("Walls = 245 lx");
  const CanvasCall* floor = canvas.FindText("Floor = 401 lx");
  ASSERT_TRUE(ceiling && walls && floor);
  EXPECT_EQ(walls->points[0].y - ceiling->points[0].y, 15);
  EXPECT_EQ(floor->points[0].y - walls->points[0].y, 15);
  EXPECT_EQ(ceiling->points[0].x, 15);
}

}  // namespace
}  // namespace veltaro
