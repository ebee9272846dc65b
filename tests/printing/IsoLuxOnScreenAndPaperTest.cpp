// The iso-lux diagram says the same on screen and on paper: its contour labels read as its legend
// entries, its bands have the same colours, and a cross road's corners are shown as no part of
// the area.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/diagrams/DiagramKind.h"
#include "engine/diagrams/IsoLuxDiagram.h"
#include "engine/diagrams/PlotRect.h"
#include "engine/printing/DiagramPages.h"
#include "engine/printing/PrintedIsoLux.h"
#include "tests/printing/PrintFixtures.h"
#include "tests/support/ResultFixture.h"
#include "tests/support/TextRectangles.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::RecordingCanvas;

// A pool of light with its peak of 1006.67 lx in the middle: the levels are 906.0, 805.3, 704.7,
// 604.0, 503.3 and 402.7 lx, which three figures give as 906, 805, 705, 604, 503 and 403, and two
// figures (what the labels said before) as 910, 810, 700, 600, 500 and 400.
CalculationResult Pool() {
  return testing::MakeResult(41, 41, 20.0f, 20.0f, [](int r, int c) {
    const double d = std::hypot(r - 20.0, c - 20.0);
    return static_cast<float>(1006.67 * (1.0 - d / 40.0));
  });
}

struct Box {
  int left, top, right, bottom;
  bool Holds(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

// The texts written inside the plot, and the legend's values with " lx" and a shading "> " cut.
void LabelsAndLegend(const RecordingCanvas& canvas, const Box& plot,
                     std::vector<std::string>& labels, std::set<std::string>& legend) {
  for (const CanvasCall& call : canvas.Texts()) {
    if (plot.Holds(call.points[0])) {
      labels.push_back(call.text);
    } else if (call.text.ends_with(" lx") || call.text.find(" lx  (") != std::string::npos) {
      std::string value = call.text.substr(0, call.text.find(" lx"));
      if (value.starts_with("> ")) value = value.substr(2);
      legend.insert(value);
    }
  }
}

TEST(IsoLuxOnScreenAndPaper, EveryContourLabelReadsAsItsLegendEntry) {
  const CalculationResult result = Pool();
  const std::set<std::string> levels{"906", "805", "705", "604", "503", "403"};

  RecordingCanvas screen(600, 450);
  ASSERT_TRUE(DrawIsoLux(screen, result, IsoLuxOptions{}));
  const PlotRect plot = ComputePlotRect(600, 450, 20.0, 20.0, 41, 41);
  std::vector<std::string> labels;
  std::set<std::string> legend;
  LabelsAndLegend(screen, {plot.left, plot.top, plot.right, plot.bottom}, labels, legend);
  EXPECT_GE(labels.size(), 3u);
  for (const std::string& label : labels) EXPECT_TRUE(levels.contains(label)) << label;
  EXPECT_TRUE(std::includes(legend.begin(), legend.end(), levels.begin(), levels.end()));

  RecordingCanvas paper(testing::kPageWidth, testing::kPageHeight);
  const PrintBox page =
      DiagramPrintBox(DiagramKind::IsoLux, testing::kPageWidth, testing::kPageHeight, 130);
  ASSERT_TRUE(PrintIsoLux(paper, result, page, IsoLuxPageSettings{}).ok);
  const PrintBox fitted = FitPrintBox(page, 20.0, 20.0);
  labels.clear();
  legend.clear();
  LabelsAndLegend(paper,
                  {fitted.Left, fitted.Top, fitted.Left + fitted.Width, fitted.Top + fitted.Height},
                  labels, legend);
  EXPECT_GE(labels.size(), 3u);
  for (const std::string& label : labels) EXPECT_TRUE(levels.contains(label)) << label;
  EXPECT_TRUE(std::includes(legend.begin(), legend.end(), levels.begin(), levels.end()));
}

using Colours = std::vector<std::tuple<int, int, int>>;

Colours SwatchColours(const RecordingCanvas& canvas) {
  Colours colours;
  for (const CanvasCall& call : canvas.CallsOf(CanvasCall::Kind::Rectangle))
    colours.push_back({call.brush.colour.r, call.brush.colour.g, call.brush.colour.b});
  return colours;
}

std::set<std::tuple<int, int, int>> FillColours(const RecordingCanvas& canvas) {
  std::set<std::tuple<int, int, int>> colours;
  for (const CanvasCall& call : canvas.CallsOf(CanvasCall::Kind::FillRect))
    if (call.brush.style == BrushStyle::Solid && !(call.brush.colour == colours::kWhite))
      colours.insert({call.brush.colour.r, call.brush.colour.g, call.brush.colour.b});
  return colours;
}

TEST(IsoLuxOnScreenAndPaper, BandsAndLegendHaveTheSameColoursInBoth) {
  // 100 lx on the left falling to 0 on the right: every band is drawn.
  const CalculationResult result = testing::MakeResult(
      41, 21, 20.0f, 10.0f, [](int, int c) { return 100.0f * (1.0f - c / 40.0f); });
  for (const bool shade : {true, false}) {
    IsoLuxOptions onScreen;
    onScreen.IsoLShade = shade;
    RecordingCanvas screen(600, 450);
    ASSERT_TRUE(DrawIsoLux(screen, result, onScreen));
    IsoLuxPageSettings onPaper;
    onPaper.IsoLShade = shade;
    RecordingCanvas paper(testing::kPageWidth, testing::kPageHeight);
    ASSERT_TRUE(PrintIsoLux(paper, result,
                            DiagramPrintBox(DiagramKind::IsoLux, testing::kPageWidth,
                                            testing::kPageHeight, 130),
                            onPaper)
                    .ok);
    const Colours swatches = SwatchColours(screen);
    ASSERT_EQ(swatches.size(), 6u);
    EXPECT_EQ(swatches, SwatchColours(paper)) << (shade ? "shading" : "lines");
    // Shading paints all seven bands, lines the six above the lowest level: in both, the same.
    const auto fills = FillColours(screen);
    EXPECT_EQ(fills.size(), shade ? 7u : 6u);
    EXPECT_EQ(fills, FillColours(paper)) << (shade ? "shading" : "lines");
  }
}

TEST(IsoLuxOnScreenAndPaper, TheCrossRoadsCornersAreHatchedOnScreenAndHoldNoLabel) {
  // 31 x 31 points over 30 m: the roads are the columns and rows 10 to 20, lit at 20 lx; the
  // corners between them have 0.01 lx.
  const auto onRoad = [](int r, int c) { return (r >= 10 && r <= 20) || (c >= 10 && c <= 20); };
  CalculationResult result = testing::MakeResult(31, 31, 30.0f, 30.0f, [&](int r, int c) {
    return onRoad(r, c) ? 20.0f - 0.1f * std::abs(r - 15) - 0.1f * std::abs(c - 15) : 0.01f;
  });
  result.AreaPoints.xCalcs = 31;
  for (int r = 0; r < 31; ++r)
    for (int c = 0; c < 31; ++c) result.AreaPoints.inside.push_back(onRoad(r, c));

  for (const bool shade : {true, false}) {
    IsoLuxOptions options;
    options.IsoLShade = shade;
    RecordingCanvas canvas(600, 450);
    ASSERT_TRUE(DrawIsoLux(canvas, result, options));
    // The plot is 360 x 360 from (150, 14); a corner reaches 9.5 / 30 of it, 114 pixels.
    const PlotRect plot = ComputePlotRect(600, 450, 30.0, 30.0, 31, 31);
    ASSERT_EQ(plot.Width(), 360);
    const int reach = 114;
    const Box corners[] = {{plot.left, plot.top, plot.left + reach, plot.top + reach},
                           {plot.right - reach, plot.top, plot.right, plot.top + reach},
                           {plot.left, plot.bottom - reach, plot.left + reach, plot.bottom},
                           {plot.right - reach, plot.bottom - reach, plot.right, plot.bottom}};
    for (const Box& corner : corners) {
      // Inside the frame's lines, white with the hatch's black diagonals, nothing of the bands.
      for (int y = corner.top + 2; y < corner.bottom - 2; ++y)
        for (int x = corner.left + 2; x < corner.right - 2; ++x)
          ASSERT_EQ(canvas.GetPixel(x, y), (x + y) % 8 == 0 ? colours::kBlack : colours::kWhite)
              << x << ", " << y << (shade ? " shading" : " lines");
      for (const testing::TextRectangle& text : testing::TextRectangles(canvas))
        EXPECT_FALSE(text.left < corner.right && corner.left < text.right &&
                     text.top < corner.bottom && corner.top < text.bottom)
            << text.Describe();
    }
    // The roads themselves are drawn: their middle is in the top band when shaded.
    if (shade) {
      EXPECT_EQ(canvas.GetPixel(plot.left + 180, plot.top + 180), colours::kRed);
    }
  }
}

}  // namespace
}  // namespace veltaro
